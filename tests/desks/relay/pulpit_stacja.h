#pragma once
// A fixture for relay desk tests with a station model: the model, the
// line-block manager and the desk stepped together on a hand-driven clock.
// The model is a small layout of the test, or the layout of a demo post
// read from the build's packed data root, which the fixture then takes as
// the data root (archives only) at the demo post's date, 2024-10-07 06:00.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/console.h"
#include "core/globals.h"
#include "core/resources.h"
#include "core/types.h"
#include "core/utils.h"
#include "desks/relay/baza_pulpitu.h"
#include "field/tlbl.h"
#include "station/srk.h"
#include "tests/trains/support/trains_support.h"

namespace pulpittest {

// The build's packed data root, with a trailing "/".
inline std::string Korzen() { return std::string(ORVA_BUILD_DATA) + "/"; }

class TPulpitZeStacja : public ::testing::Test {
protected:
    TPulpitZeStacja() { SetSRKTickSource([this] { return tick; }); }
    // The desk of the derived fixture is gone by now; the model's clock and
    // whatever the demo post changed are put back.
    ~TPulpitZeStacja() override
    {
        SetSRKTickSource(nullptr);
        SetRandomSource(nullptr);
        if (!demo_) return;
        GAppDir = appDir_;
        OUORSArchiveOnly = archiveOnly_;
        SetWallClock(nullptr);
    }

    // A small layout (lines after the version line), its NN groups on.
    void ModelProbny(const std::vector<std::string>& Linie)
    {
        trains_test::Wczytaj(srk, Linie);
        srk.Tempo = 1.0f;
        srk.FOstatniTick = tick;
        for (int32_t g = 0; g < srk.LiczbaNN(); ++g) srk.WlaczNN(g);
    }
    // The layout of demo post Post ("Jarzebin_E", ...) from its archive, the
    // model's time the post's date; the random generator seeded; console
    // commands of Modul left over from earlier tests dropped.
    void ModelDemo(const std::string& Post, const std::string& Modul)
    {
        demo_ = true;
        appDir_ = GAppDir;
        archiveOnly_ = OUORSArchiveOnly;
        GAppDir = Korzen();
        OUORSArchiveOnly = true;
        SetWallClock([] { return EncodeDate(2024, 10, 7) + 0.25; });
        RandSeed(12345);
        TOUArrayOfString linie;
        ASSERT_TRUE(LoadResourceText(Korzen() + "post", Post + ".ors", Post + ".utr", false, 0, linie));
        srk.WczytajUklad(linie);
        srk.UstawCzas(EncodeDate(2024, 10, 7) + 0.25);
        srk.Tempo = 1.0f;
        srk.FOstatniTick = tick;
        std::string stara;
        while (ConsolePopCommand(Modul, stara)) {
        }
        modul_ = Modul;
    }
    // The desk stepped with the model: steps of Ms simulated ms, the desk
    // given the model's time (CzasModelu) or 0.
    void Pulpit(TMNBazP& d, int32_t Ms, bool CzasModelu)
    {
        pulpit_ = &d;
        ms_ = Ms;
        czasModelu_ = CzasModelu;
    }

    // Steps of the model, the line blocks and the desk.
    void Krok(int32_t Razy = 1)
    {
        for (int32_t i = 0; i < Razy; ++i) {
            tick += static_cast<uint64_t>(ms_);
            srk.Krok();
            lbl.Krok(ms_, ms_);
            pulpit_->Krok(ms_, ms_, czasModelu_ ? srk.Czas() : 0.0);
        }
    }
    // A button worked as the demo post's console command does it (Jak 'w'
    // pressed, 'o' pulled), held four steps, then let go for two.
    void PrzyciskKonsoli(char Jak, const std::string& Nazwa)
    {
        ASSERT_GE(pulpit_->PulpitNast().NrPrz(Nazwa), 0) << Nazwa;
        ConsoleSendCommand(modul_, std::string(1, Jak) + " " + Nazwa);
        Krok(4);
        ConsoleSendCommand(modul_, "z " + Nazwa);
        Krok(2);
    }

    bool Kn(const std::string& Nazwa) { return pulpit_->PulpitNast().OutKn(pulpit_->PulpitNast().NrKn(Nazwa)) != 0; }
    // The lamps of the model's light signal of that name.
    TSRKStanSygSw Sygnal(const std::string& Nazwa)
    {
        TSRKStanSygSw s;
        srk.StanSygnSw(srk.NrSygnSw(Nazwa), s);
        return s;
    }

    uint64_t tick = 1000000;
    TSRK srk;
    TLBL lbl;

private:
    TMNBazP* pulpit_ = nullptr;
    int32_t ms_ = 100;
    bool czasModelu_ = false;
    std::string modul_;
    bool demo_ = false;
    std::string appDir_;
    bool archiveOnly_ = false;
};

}  // namespace pulpittest
