#pragma once
// The demo post with its timetable on Monday 06:20, the train supervision
// on, and trains put straight onto its tracks: the fixture of the tests of
// the supervision, the stop data, the train-end confirmation and the
// loading operations.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "core/utils.h"
#include "tests/shell/shell_support.h"

inline const int32_t kPoniedzialekPociagow = static_cast<int32_t>(EncodeDate(2024, 12, 23));

class TrainSessionTest : public ShellTest {
protected:
    TOknoGlowne& Sesja() {
        KatalogDemo(k, "");
        std::filesystem::create_directories(k / "roz");
        std::filesystem::copy_file(DaneDemo() + "roz/Jarzebin.srj", k / "roz/Jarzebin.srj");
        TOknoGlowne& o = UruchomOffline(k.Path());
        o.Kontrolki().cbUKonfigPost = "Jarzebin_E";
        o.FRozklad = "Jarzebin.srj";
        o.NadzorPociagow = true;
        GSimDay = kPoniedzialekPociagow;
        o.btnUKonfigStartClick();
        o.FSRK->FOstatniTick = tick;
        // Monday 06:20.
        o.FSRK->UstawCzas(6.0 / 24 + 20.0 / 1440);
        return o;
    }
    // A train on track piece Odc, its first axle Pol metres in, standing
    // or running at 30 km/h.
    int32_t Pociag(TOknoGlowne& o, const std::string& Nazwa, const std::string& Odc, float Pol, bool Stoi,
                   const std::string& Sklad = "EN57,12,2") {
        // The demo layout's track pieces in file order.
        const std::vector<std::string> odcinki = {"Ol_gr", "Ol_szl", "z1a", "p12", "t1", "t2a", "t2b",
                                                  "p34", "t4", "p21", "z2a", "Bz_szl", "Bz_gr", "Ol_db"};
        const auto odc = static_cast<int32_t>(std::find(odcinki.begin(), odcinki.end(), Odc) - odcinki.begin());
        return o.FSRK->FUtworzPoc(Nazwa, Sklad, "", "", odc, Pol, false, Stoi, false, Stoi ? 0.0f : 30.0f,
                                  Stoi ? 0.0f : 30.0f, -1.0f);
    }
    // One supervision pass (the countdown runs out).
    void Przebieg(TOknoGlowne& o) {
        o.OdliczanieNadzoru = 1;
        o.NadzorujPociagi(1, o.FSRK->Czas());
    }
    std::vector<std::string> Okienka() {
        ShowQueuedMsgBoxes();
        std::vector<std::string> t;
        for (const TOUTextMessage& m : okienka.Okienka) t.push_back(m.Text);
        okienka.Okienka.clear();
        return t;
    }
    // The timetable's train of the number and its point at Jarzębin.
    std::pair<int32_t, int32_t> Punkt(TOknoGlowne& o, const std::string& Numer) {
        int32_t t = -1, p = -1;
        o.ZnajdzPociagRJ(Numer, "", true, p, t);
        EXPECT_GE(p, 0) << Numer;
        return {t, p};
    }
    TempDir k;
};

