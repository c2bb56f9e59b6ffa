#pragma once
// The busiest hour of the demo timetable on the route-interlocking demo
// post, worked by a whole session: the record test and the benchmarks run
// the same steps.
//
// A program folder of its own holds copies of the demo data root's common
// archives, the post, the timetable and the automatic route-setting
// definitions. A first session, started from the start panel, is moved to
// 20 minutes before the hour, runs them at factor 100 with the automatic
// route setting on and saves the start state the start panel offers for
// the hour. The session of the hour is started from the panel with that
// state, again at factor 100 with the automatic route setting on; each step
// is 50 ms of real time, 5 s of simulated time, 720 steps an hour. After
// each step the dispatcher gives the neighbouring stations the permissions
// they asked for and asks Olszanka for the trains that wait to go there,
// as on the telephone; a call that slowed the time down is followed by
// factor 100 again. Nothing else is worked by hand.

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "core/console.h"
#include "core/globals.h"
#include "core/messages.h"
#include "core/utils.h"
#include "neighbours/lines/lpost.h"
#include "neighbours/posts/postr.h"
#include "shell/main_window.h"
#include "shell/start_catalogue.h"
#include "station/srk.h"
#include "timetable/mrj.h"

namespace busy_hour {

inline constexpr const char* kPost = "Jarzębin (przebiegowy)";
inline constexpr const char* kPlikPosterunku = "JarzebinG_E";
inline constexpr const char* kSkrot = "JarzebinG";
inline constexpr const char* kRozklad = "Jarzebin.srj";
inline constexpr const char* kNazwaPostu = "Jarzębin";
inline constexpr uint64_t kMsKroku = 50;
inline constexpr int32_t kKrokiGodziny = 720;
inline constexpr int32_t kKrokiPrzed = 240;
inline constexpr int32_t kPozycjaTempa100 = 8;
// The step clock's readings when the program of each session starts: the
// program seeds its random numbers from it, so both must be these for the
// steps to repeat.
inline constexpr uint64_t kTickPierwszej = 1000000;
inline constexpr uint64_t kTickGodziny = kTickPierwszej + kKrokiPrzed * kMsKroku;

// A program folder in Katalog from the data root Dane: the common archives,
// the post, the demo timetable, the route-setting definitions, a settings
// file without settings and the writable folders.
inline void PrzygotujKatalog(const std::filesystem::path& Dane, const std::filesystem::path& Katalog)
{
    namespace fs = std::filesystem;
    for (const char* f : {"app", "post", "roz", "log", "zapis"}) fs::create_directories(Katalog / f);
    for (const fs::directory_entry& e : fs::directory_iterator(Dane / "app")) {
        if (e.is_regular_file()) fs::copy_file(e.path(), Katalog / "app" / e.path().filename());
    }
    const std::string post = std::string("post/") + kPlikPosterunku + ".ors";
    fs::copy_file(Dane / post, Katalog / post);
    fs::copy_file(Dane / "roz" / kRozklad, Katalog / "roz" / kRozklad);
    fs::copy_file(Dane / "anp.txt", Katalog / "anp.txt");
    std::ofstream(Katalog / "ORVA-KT.ini", std::ios::binary) << "[Ustawienia]\r\n";
}

// The start (time of day in days, at a whole 10 minutes) of the 60 minutes
// in which most trains of the timetable have a time at the post (arrival or
// departure), the earliest of equal ones.
inline double NajruchliwszaGodzina(const TMRJ& M, const std::string& Post)
{
    std::vector<int32_t> minuty;  // each train's minutes of the day at the post
    std::vector<int32_t> pociag;
    for (int32_t n = 0; n < M.LiczbaTras(); ++n) {
        const int32_t k = M.IndeksPunktu(n, Post);
        if (k < 0) continue;
        const TMRJTrPunkt p = M.Punkt(n, k);
        for (const double t : {p.Prz, p.Odj}) {
            if (t < 0.0) continue;
            minuty.push_back(static_cast<int32_t>(std::nearbyint(std::fmod(t, 1.0) * 1440.0)));
            pociag.push_back(n);
        }
    }
    int32_t najlepszy = 0;
    int32_t ile = -1;
    for (int32_t od = 0; od < 1440; od += 10) {
        std::vector<int32_t> w;
        for (std::size_t i = 0; i < minuty.size(); ++i) {
            if (minuty[i] >= od && minuty[i] < od + 60) w.push_back(pociag[i]);
        }
        std::sort(w.begin(), w.end());
        const auto n = static_cast<int32_t>(std::unique(w.begin(), w.end()) - w.begin());
        if (n > ile) {
            ile = n;
            najlepszy = od;
        }
    }
    return najlepszy / 1440.0;
}

// The hour and the minute of a time of day as "hh" and "mm".
inline std::string GodzinaMinuta(double Czas, const char* Miedzy)
{
    const auto m = static_cast<int32_t>(std::nearbyint(Czas * 1440.0));
    const auto dwie = [](int32_t v) {
        return std::string(1, static_cast<char>('0' + v / 10)) + static_cast<char>('0' + v % 10);
    };
    return dwie(m / 60) + Miedzy + dwie(m % 60);
}

// The start list's entry of a time of day on Monday ("hh:mm (Pn)").
inline std::string WpisStartu(double Czas) { return GodzinaMinuta(Czas, ":") + " (Pn)"; }

// The start state's file the start panel offers for that entry.
inline std::string PlikStanu(double Czas)
{
    return std::string("roz/Jarzebin_start_") + kSkrot + "_pn" + GodzinaMinuta(Czas, "") + ".sav";
}

// The start panel's choice: the post, the demo timetable and the start
// entry Start; then "Start". False when an entry is missing or no session
// started.
inline bool StartZPanelu(TOknoGlowne& O, const std::string& Start)
{
    if (!O.FPKonfig) return false;
    TPKonfig& c = *O.FPKonfig;
    TKontrolkiPKonfig& k = c.Kontrolki();
    const auto wybierz = [](TListaPKonfig& Lista, const std::string& Tekst) {
        const auto i = std::find(Lista.Pozycje.begin(), Lista.Pozycje.end(), Tekst);
        if (i == Lista.Pozycje.end()) return false;
        Lista.Indeks = static_cast<int32_t>(i - Lista.Pozycje.begin());
        return true;
    };
    if (!wybierz(k.Posterunki, kPost)) return false;
    c.PostZmiana();
    std::string tytul;
    for (const TPKonfigRJ& r : c.Rozklady()) {
        if (r.Plik == kRozklad) tytul = r.Tytul;
    }
    if (tytul.empty() || !wybierz(k.Rozklady, tytul)) return false;
    c.RJZmiana();
    if (!wybierz(k.StartOd, Start)) return false;
    c.StartOdZmiana();
    O.btnPKonfigStartClick();
    return O.FSRK != nullptr;
}

// Factor 100 and the automatic route setting on, as the user sets them.
inline void UstawPrace(TOknoGlowne& O)
{
    O.UstawPozycjeTempa(kPozycjaTempa100);
    ConsoleSendCommand("ANP", "wlacz");
}

// One step of the session after kMsKroku of real time. A call that slowed
// the time down is followed by the factor put back, as the user does.
inline void Krok(TOknoGlowne& O, uint64_t& Tick)
{
    if (O.Kontrolki().tbrSymTempo != kPozycjaTempa100) O.UstawPozycjeTempa(kPozycjaTempa100);
    Tick += kMsKroku;
    O.FSRK->WykonajKrok();
}

// The dispatcher's part, after a step: every permission a neighbouring
// station asked for its train is given, as on the telephone; a train that
// stands in the station and goes on to Olszanka (the even numbers) is
// asked for there once, so that Olszanka hands over the line block and the
// automatic route setting sends the train.
inline void Dyzurny(TOknoGlowne& O)
{
    if (!O.FLPost) return;
    for (int32_t n = 0; n < O.FLPost->LiczbaPostR(); ++n) {
        TPostR* p = O.FLPost->PostR(n);
        if (p == nullptr) continue;
        std::vector<std::string> numery;
        for (const TPRTor& t : p->Stan().TorySzl) {
            for (const TPRPoc& w : t.Pociagi) {
                if (w.ZadPozw && !w.Pozw) numery.push_back(w.Numer);
            }
        }
        for (const std::string& nr : numery) p->TelDaniePoz(nr, true);
    }
    TPostR* ol = O.FLPost->PostR(O.FLPost->IndeksPostR("Olszanka"));
    if (ol == nullptr || !O.FSRK) return;
    for (const TSRKSklad& s : O.FSRK->FSklady) {
        if (s.osie.empty() || s.v != 0.0f || s.nazwa.empty() || (s.nazwa.back() - '0') % 2 != 0) continue;
        if (s.osie[0].x < 395 || s.osie[0].x > 800) continue;
        bool zapytany = false;
        for (const TPRTor& t : ol->Stan().TorySzl)
            zapytany = zapytany || std::find(t.Numery.begin(), t.Numery.end(), s.nazwa) != t.Numery.end();
        if (!zapytany) ol->TelZadaniePoz(s.nazwa, "1", false);
    }
}

// The first session: started at 06:00, moved to 20 minutes before the hour,
// run up to it and saved as the hour's start state. Tick is the tick source's
// value. False when it could not be made.
inline bool ZapiszStanPrzed(TOknoGlowne& O, double Godzina, uint64_t& Tick)
{
    if (!StartZPanelu(O, "06:00 (Pn)")) return false;
    O.UstawCzas(Godzina - kKrokiPrzed * 5.0 / 86400.0);
    O.FSRK->FOstatniTick = Tick;
    UstawPrace(O);
    for (int32_t i = 0; i < kKrokiPrzed; ++i) {
        Krok(O, Tick);
        Dyzurny(O);
    }
    O.ZapiszPlikStanu(O.FKatalog + PlikStanu(Godzina));
    return std::filesystem::is_regular_file(O.FKatalog + PlikStanu(Godzina));
}

// Exact shortest text of a number.
inline std::string Liczba(double v)
{
    char buf[64];
    const auto w = std::to_chars(buf, buf + sizeof(buf), v);
    return std::string(buf, w.ptr);
}

// What the hour did: every train's appearance, stops, starts and
// disappearance at the post (simulated time of the step), then the end
// state of every train (first axle's place, speed).
class TZapisGodziny {
public:
    void Po(const TOknoGlowne& O)
    {
        const TSRK& m = *O.FSRK;
        const std::string czas = TimeToHMS(m.Czas());
        std::map<std::string, bool> teraz;
        for (const TSRKSklad& s : m.FSklady) {
            const bool stoi = s.v == 0.0f;
            teraz[s.nazwa] = stoi;
            const auto b = FStoi.find(s.nazwa);
            if (b == FStoi.end())
                Tekst += czas + " " + s.nazwa + (stoi ? " pojawia się, stoi\n" : " pojawia się, jedzie\n");
            else if (b->second != stoi)
                Tekst += czas + " " + s.nazwa + (stoi ? " staje\n" : " rusza\n");
        }
        for (const auto& [nazwa, stoi] : FStoi) {
            if (teraz.count(nazwa) == 0) Tekst += czas + " " + nazwa + " znika\n";
        }
        FStoi = std::move(teraz);
    }
    void Koniec(const TOknoGlowne& O)
    {
        const TSRK& m = *O.FSRK;
        Tekst += "koniec " + TimeToHMS(m.Czas()) + "\n";
        for (const TSRKSklad& s : m.FSklady) {
            Tekst += s.nazwa + " x=" + Liczba(s.osie.empty() ? 0.0 : s.osie[0].x) +
                     " y=" + Liczba(s.osie.empty() ? 0.0 : s.osie[0].y) + " v=" + Liczba(s.v) + "\n";
        }
    }
    std::string Tekst;

private:
    std::map<std::string, bool> FStoi;
};

}  // namespace busy_hour
