// The demo day on the route-interlocking variant of the demo post, started
// from the start panel with the demo timetable at 06:00 on a Monday, the
// delay, extra-traffic and fault factors 0, the automatic route setting on,
// factor 100, a seeded generator and fixed real milliseconds per step. The
// test plays only the dispatcher at Jarzębin: it answers the neighbours'
// telephone calls and makes its own (permission asked and given, arrivals
// reported), taking and putting down the lines by their keys on the desk
// switchboard and ringing with "PD", dictates the written order a train's
// timetable remark asks for on the radio, and sends the trains towards
// Brzezie from the semaphores D1 and D2, which the automatic route setting
// does not watch: the crossing X closed by its desk key, points 2 thrown by
// their button where the route needs them, the route set by the signal's
// start button, X opened by its key behind the train. At the desk it hands
// the block OL_JR to Olszanka with the permission it gives, and asks for the
// direction of the block JR_BZ before a train towards Brzezie. The far ends
// of both blocks are the neighbouring stations': Olszanka end-blocks each
// train that has reached it, Brzezie takes and grants the direction of its
// line. The state is saved through the menu and a second session started the
// same way loads it and runs on.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "core/console.h"
#include "core/log.h"
#include "core/utils.h"
#include "telephony/centralka_kte.h"
#include "telephony/formltr.h"
#include "shell/rej_stat.h"
#include "telephony/mltr.h"
#include "timetable/lust.h"
#include "timetable/mroz.h"
#include "timetable/mroz_formy.h"
#include "timetable/usuwust.h"
#include "tests/shell/shell_support.h"

namespace demo_day_test {

constexpr double kSekunda = 1.0 / 86400;
constexpr double kMinuta = 1.0 / 1440;
// Real milliseconds per step: 2 s of simulated time at 100x, so that a desk
// key pressed again in every step stays held (a console press lasts 3 s).
constexpr int32_t kMsKroku = 20;
constexpr uint32_t kZiarno = 109;
// A train leaves at most this long after its timetable time. It waits at the
// entry signal for the automatic route setting's 15 s cycle and the setting
// of its route, and towards Brzezie for the dispatcher's call for permission
// (a minute or two on the telephone), the crossing X closing and the route;
// four minutes cover the slowest of these with room to spare.
constexpr double kTolerancja = 4 * kMinuta;
// The neighbours put a train onto the line at its departure from them, and
// the model's line is shorter than the timetable's: it arrives up to the
// timetable's running time from the neighbour (7 to 10 minutes) early.
constexpr double kWczesniej = 10 * kMinuta;
// Each closure of a crossing lasts less than this.
constexpr double kMaksZamkniecie = 10 * kMinuta;
// The crossing keeper Dąbrowa opens once the train has passed, long before
// the 10 minutes after which it would open for a train it lost.
constexpr double kMaksZamkniecieDb = 3 * kMinuta;
// A save and load may move a train by at most this.
constexpr double kTolerancjaZapisu = kMinuta;

// Positions along x (metres) of the post's signals and boards.
constexpr double kWjazdA = 387.0;
constexpr double kWjazdB = 814.0;

// The 06:00 text of a time (days) for messages: "d hh:mm:ss".
std::string Godz(double t) {
    const int64_t s = static_cast<int64_t>(std::nearbyint(t * 86400.0));
    char b[32];
    std::snprintf(b, sizeof b, "%lld %02lld:%02lld:%02lld", static_cast<long long>(s / 86400),
                  static_cast<long long>(s / 3600 % 24), static_cast<long long>(s / 60 % 60),
                  static_cast<long long>(s % 60));
    return b;
}

// "hh:mm" as the telephone's time field takes it.
std::string HM(double t) {
    const int64_t m = static_cast<int64_t>(std::floor(t * 1440.0 + 1e-6));
    char b[8];
    std::snprintf(b, sizeof b, "%02lld:%02lld", static_cast<long long>(m / 60 % 24), static_cast<long long>(m % 60));
    return b;
}

// Trains towards Brzezie have odd numbers.
bool DoBrzezia(const std::string& Numer) { return !Numer.empty() && (Numer.back() - '0') % 2 == 1; }

// One telephone item of the dispatcher with its fields.
struct TZadanieTel {
    int32_t Pozycja = 0;
    std::string Numer;
    std::string Godz;
};

// A timetable train of the day at the post: planned times (days from the
// session's first midnight) and what the test saw.
struct TPociagDnia {
    double PlanPrz = -1, PlanOdj = -1;
    bool Postoj = false;  // arrival and departure differ
    std::string Tor;
    double Wejscie = -1;    // appeared on the line
    double Przyjazd = -1;   // stopped on its track, or passed the middle of the station
    double Odjazd = -1;     // started from the stop
    double Wyjscie = -1;    // left the model
    double PozycjaPostoju = -1;
    double X = -1;          // the front's position at the last step
    bool Stal = false;
    bool Wykolejony = false;
    std::string KierBz;     // the block JR_BZ's direction when it entered (from Brzezie) or left (towards it)
    std::string StanOl;     // the block OL_JR as a train from Olszanka entered
};

// What a run gives: the trains in the order they left, their records, the
// crossing closures and the line blocks' directions seen.
struct TWynikDnia {
    std::vector<std::string> Kolejnosc;
    std::map<std::string, TPociagDnia> Pociagi;
    // Crossing -> its closures: when the barriers left open, how long.
    std::map<std::string, std::vector<std::pair<double, double>>> Zamkniecia;
    // Crossing -> since when it is closed, while it is: a closure goes on
    // from one call of Przebieg to the next.
    std::map<std::string, double> ZamknieteOd;
    std::set<std::string> Kierunki;                         // "OL_JR odjazd", ...
    std::set<std::string> Przyjete, Wyprawione;             // announced by the automatic route setting
    std::vector<std::string> StanyOl;                       // the block OL_JR as it went: "odjazd, zaj.", ...
    std::vector<double> KoOl;                               // when Olszanka's end freed OL_JR behind a train
    std::string KierBz = "odjazd";                          // the block Bz's direction: "odjazd", "przyjazd", ""
    std::vector<std::string> WKoncu;                        // trains in the model at the end
    std::vector<bool> Rogatki;                              // rg1 to rg4 open at the end
    std::vector<bool> RogatkiUsterka;                       // rg1 to rg4 open when the fault is set
    std::vector<bool> Usterka;                              // points 2's fault as it went
    double Koniec = 0;
};

class DemoDay : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        KatalogDemo(k, "");
        // The user's settings (the sliders at position 0: factor 0) live in
        // orva.ini beside the program's ORVA-KT.ini.
        std::ofstream(k / "orva.ini", std::ios::binary)
            << "[Ustawienia]\r\nUsterki=0\r\nOpoznienia=0\r\nRuchDod=0\r\nPotwTel=0\r\n";
        std::filesystem::copy_file(DaneDemo() + "post/JarzebinG_E.ors", k / "post/JarzebinG_E.ors");
        std::filesystem::create_directories(k / "roz");
        std::filesystem::create_directories(k / "zapis");
        std::filesystem::copy_file(DaneDemo() + "roz/Jarzebin.srj", k / "roz/Jarzebin.srj");
        std::filesystem::copy_file(DaneDemo() + "anp.txt", k / "anp.txt");
    }

    // Commands the last step left queued go with the session.
    void TearDown() override {
        std::string a;
        while (!ConsoleCmdQueue().Items().empty()) {
            const std::string prefiks = ConsoleCmdQueue().Items().front().Prefix;
            ConsoleCmdQueue().Pop(prefiks, a);
        }
        ShellTest::TearDown();
    }

    // The start panel: the route-interlocking post, the demo timetable,
    // 06:00 on Monday; the start state's box (the demo has none) dismissed.
    TOknoGlowne& Start() {
        TOknoGlowne& o = Uruchom(k.Path(), {});
        EXPECT_NE(o.FPKonfig, nullptr);
        TKontrolkiPKonfig& c = o.FPKonfig->Kontrolki();
        const auto wybierz = [](TListaPKonfig& l, const std::string& t) {
            const auto i = std::find(l.Pozycje.begin(), l.Pozycje.end(), t);
            ASSERT_NE(i, l.Pozycje.end()) << t;
            l.Indeks = static_cast<int32_t>(i - l.Pozycje.begin());
        };
        wybierz(c.Posterunki, "Jarzębin (przebiegowy)");
        o.FPKonfig->PostZmiana();
        wybierz(c.Rozklady, "Jarzębin, rozkład przykładowy");
        o.FPKonfig->RJZmiana();
        wybierz(c.StartOd, "06:00 (Pn)");
        o.FPKonfig->StartOdZmiana();
        o.Kontrolki().edtPKonfigDyzurny = "Zając";
        o.btnPKonfigStartClick();
        EXPECT_NE(o.FSRK, nullptr);
        ShowQueuedMsgBoxes();
        okienka.Okienka.clear();
        o.FSRK->FOstatniTick = tick;
        return o;
    }
    // Automatic route setting on, the generator seeded, 100x.
    void Wlacz() {
        ConsoleSendCommand("ANP", "wlacz");
        RandSeed(kZiarno);
        okno->UstawPozycjeTempa(8);
    }

    // The timetable's trains with a time at the post in [Od, Do).
    std::map<std::string, TPociagDnia> Plan(double Od, double Do) const {
        std::map<std::string, TPociagDnia> w;
        const TMRJ& m = *okno->FMRJ;
        for (int32_t n = 0; n < m.LiczbaTras(); ++n) {
            const int32_t p = m.IndeksPunktu(n, okno->FPostOpis);
            if (p < 0) continue;
            const TMRJTrPunkt& t = m.Trasy()[static_cast<std::size_t>(n)].Punkty[static_cast<std::size_t>(p)];
            const double czas = t.Prz >= 0 ? t.Prz : t.Odj;
            for (int32_t d = static_cast<int32_t>(std::floor(Od)) - 1; d <= static_cast<int32_t>(std::floor(Do)); ++d) {
                if (!m.Kursuje(n, d) || d + czas < Od || d + czas >= Do) continue;
                TPociagDnia x;
                x.PlanPrz = d + (t.Prz >= 0 ? t.Prz : t.Odj);
                x.PlanOdj = d + (t.Odj >= 0 ? t.Odj : t.Prz);
                x.Postoj = t.Prz >= 0 && t.Odj >= 0 && t.Prz != t.Odj;
                x.Tor = m.AtrPunktu(n, p, "tor", false);
                w[m.NumerTrasy(n)] = x;
            }
        }
        return w;
    }

    // The train supervision's stays at the post: train -> arrival and
    // departure (a train passing through: the middle of its passage, both).
    std::map<std::string, std::pair<double, double>> PostojeNadzoru() const {
        std::map<std::string, std::pair<double, double>> w;
        const TMRJ& m = *okno->FMRJ;
        for (const TPostojPoc& r : okno->PostojePoc) {
            if (r.Trasa < 0 || r.Punkt != m.IndeksPunktu(r.Trasa, okno->FPostOpis)) continue;
            w[m.NumerTrasy(r.Trasa)] = {r.Przyjazd, r.Odjazd};
        }
        return w;
    }

    // ---- The fault list ----

    // Points 2's object in the fault list and the kind "brak pracy napędu".
    struct TUsterka {
        int32_t Typ = -1, Obiekt = -1, Rodzaj = -1, Elem = -1;
    };
    TUsterka UsterkaZwrotnicy2() {
        TUsterka u;
        TOknoGlowne& o = *okno;
        u.Typ = o.FTypyUst[suKatZwrotnice];
        u.Rodzaj = o.FTypyUst[suBrakPracyNapedu];
        for (int32_t i = 0; i < o.FLUst->LiczbaObiektow(u.Typ); ++i)
            if (o.FLUst->OpisObiektu(u.Typ, i) == "2") u.Obiekt = i;
        u.Elem = o.FLUst->ElemObiektu(u.Typ, u.Obiekt);
        return u;
    }
    // The dispatcher ticks (or unticks) the kind for points 2 in the list.
    void KliknijUsterke(bool Wlacz) {
        const TUsterka u = UsterkaZwrotnicy2();
        okno->FLUst->Pokaz(-1, -1, u.Typ, u.Obiekt);
        okno->FLUst->OknoKlik(u.Typ * kLUTagMnoznik + u.Rodzaj, Wlacz);
    }
    bool BrakPracy2() {
        const TUsterka u = UsterkaZwrotnicy2();
        return u.Elem >= 0 && okno->FSRK->FZwr[static_cast<std::size_t>(u.Elem)]->UszBrakPracy;
    }

    // ---- The dispatcher at the telephone ----

    // The desk switchboard: a line position's lamp over its key, and the
    // function key "PD" below them.
    TCentralkaKTE& Centralka() { return *okno->FCentralkaKTE; }
    // Line i's lamp blinks: the neighbour calls.
    bool Dzwoni(int32_t i) {
        const int32_t a = Centralka().Lacza()[static_cast<std::size_t>(i)].Lampa;
        return a >= 0 && Centralka().Panel(1)->Animacje()[static_cast<std::size_t>(a)].Miganie > 0;
    }
    // Line i's lamp lit steady: the line is connected to the handset.
    bool Polaczone(int32_t i) {
        const int32_t a = Centralka().Lacza()[static_cast<std::size_t>(i)].Lampa;
        const TPulpit& p = *Centralka().Panel(1);
        return a >= 0 && p.Animacje()[static_cast<std::size_t>(a)].Miganie == 0 && p.AnimKlatka(a) == 1;
    }
    // A key of the switchboard's middle panel pressed with the mouse and
    // held for Kroki steps (the panel sees it in its step).
    void Klawisz(int32_t n, int32_t Kroki) {
        TPulpit& p = *Centralka().Panel(1);
        int32_t x = 0;
        int32_t y = 0;
        p.SrodekPrz(n, x, y);
        p.MyszDol(TPtMysz::Lewy, false, false, x, y);
        klawisz_ = {n, Kroki};
    }
    // The key held is let go when its steps are over; true while it is held.
    bool Trzymany() {
        if (klawisz_.Nr < 0) return false;
        if (--klawisz_.Kroki > 0) return true;
        TPulpit& p = *Centralka().Panel(1);
        int32_t x = 0;
        int32_t y = 0;
        p.SrodekPrz(klawisz_.Nr, x, y);
        p.MyszGora(TPtMysz::Lewy, false, false, x, y);
        klawisz_ = {};
        return true;
    }
    void Pozycja(const TZadanieTel& z) {
        TFormLTR& f = okno->FMLTR->Okno();
        f.cbTelNumer.Tekst = z.Numer;
        f.cbTelOpis.Tekst = "";
        f.edtTelTor.Tekst = "";
        f.edtTelGodz.Tekst = z.Godz;
        okno->FMLTR->sPrzyciskTel(z.Pozycja);
    }
    // One pass each step: the neighbour's words heard, then one item said,
    // a call ended or a ringing or needed line taken.
    void Telefon(double teraz, const std::map<std::string, TPociagDnia>& Pociagi) {
        TMLTR& m = *okno->FMLTR;
        TCentralkaKTE& c = Centralka();
        const TLogRozmow& log = m.Okno().Log(false);
        if (logi_ > log.size()) logi_ = 0;
        static const std::regex zpoz("(Olszanka|Brzezie): Czy droga dla poci\\S* (\\S+) .*jest wolna");
        static const std::regex dpoz("(Olszanka|Brzezie): (?:Teraz d|D)la poci\\S* (\\S+) droga jest wolna");
        static const std::regex stoj("(Olszanka|Brzezie): St\\S* poci\\S* (\\S+?)[.,]");
        static const std::regex raport("(Olszanka|Brzezie): Poci\\S* (\\S+) (odjecha|przyjecha)");
        for (; logi_ < log.size(); ++logi_) {
            const std::string l = log[logi_].Calosc();
            Rozmowy.push_back(Godz(teraz) + " " + l);
            std::smatch w;
            if (lacze_ < 0) continue;
            if (std::regex_search(l, w, zpoz)) {
                odpowiedzi_.push_back({5, w[2], ""});
                // The next neighbour is asked for the train: at once for a
                // train passing through (it comes well before its time, the
                // line being short, and must have the way ahead before it
                // comes), five minutes before its departure for one that
                // stops here (so that one waiting for a crossing lets the
                // other train go first).
                const auto p = Pociagi.find(w[2]);
                const double kiedy = p == Pociagi.end() || !p->second.Postoj
                                         ? teraz
                                         : std::max(teraz, p->second.PlanOdj - 5 * kMinuta);
                if (!pytaj_.count(w[2])) pytaj_[w[2]] = {kiedy, w[1] == "Olszanka" ? "LB" : "LO"};
                // The line block towards Olszanka is handed over with the
                // permission, when it is ours.
                if (w[1] == "Olszanka") pozOl_ = 2;
            } else if (std::regex_search(l, w, dpoz)) {
                Pozwolenia.insert(w[2]);
                odpowiedzi_.push_back({2, "", ""});
            } else if (std::regex_search(l, w, stoj)) {
                // Refused for now: asked again in two minutes.
                ponow_[w[2]] = {teraz + 2 * kMinuta, w[1] == "Olszanka" ? "LO" : "LB"};
                odpowiedzi_.push_back({2, "", ""});
            } else if (std::regex_search(l, w, raport)) {
                odpowiedzi_.push_back({2, "", ""});
            }
        }
        // Asked (again) when its time comes, unless the way is given or the
        // train has left.
        for (auto* lista : {&pytaj_, &ponow_})
            for (auto i = lista->begin(); i != lista->end();) {
                if (teraz < i->second.first || i->second.first < 0) {
                    ++i;
                    continue;
                }
                const auto p = Pociagi.find(i->first);
                if (!Pozwolenia.count(i->first) && (p == Pociagi.end() || p->second.Wyjscie < 0))
                    ZadanieTel(i->second.second, {3, i->first, ""});
                if (lista == &ponow_) {
                    i = ponow_.erase(i);
                } else {
                    i->second.first = -1;  // asked; kept so that it is asked once
                    ++i;
                }
            }
        if (Trzymany()) return;
        if (czekaj_ > 0) {
            --czekaj_;
            return;
        }
        if (lacze_ >= 0) {
            std::deque<TZadanieTel>& z = zadania_[c.NazwaLacza(lacze_)];
            if (!polaczone_) {
                // The line taken: its lamp lit steady.
                if (!Polaczone(lacze_)) return;
                polaczone_ = true;
                if (dzwonil_) {
                    Pozycja({1, "", ""});
                } else {
                    // The dispatcher's call-out: "PD" held rings the far
                    // end, which answers.
                    Klawisz(c.Panel(1)->NrPrz("PD"), 2);
                }
                czekaj_ = 8;
            } else if (!odpowiedzi_.empty()) {
                Pozycja(odpowiedzi_.front());
                odpowiedzi_.pop_front();
                czekaj_ = 5;
            } else if (!z.empty()) {
                Pozycja(z.front());
                z.pop_front();
                czekaj_ = 8;
            } else if (!koniec_) {
                Pozycja({51, "", ""});
                koniec_ = true;
                czekaj_ = 5;
            } else {
                // The line put down: its key pressed again.
                Klawisz(c.Lacza()[static_cast<std::size_t>(lacze_)].Klawisz, 1);
                lacze_ = -1;
                czekaj_ = 3;
            }
            return;
        }
        // A line taken by its key: one whose lamp blinks, or one the
        // dispatcher has something to say on.
        for (int32_t i = 0; i < c.LiczbaLaczy(); ++i) {
            const bool dzwoni = Dzwoni(i);
            if (!dzwoni && zadania_[c.NazwaLacza(i)].empty()) continue;
            Klawisz(c.Lacza()[static_cast<std::size_t>(i)].Klawisz, 1);
            lacze_ = i;
            koniec_ = false;
            polaczone_ = false;
            dzwonil_ = dzwoni;
            return;
        }
    }
    bool TelefonWolny() {
        if (lacze_ >= 0 || czekaj_ > 0 || klawisz_.Nr >= 0 || !ponow_.empty()) return false;
        for (const auto& [n, p] : pytaj_)
            if (p.first >= 0) return false;
        for (const auto& [l, z] : zadania_)
            if (!z.empty()) return false;
        return true;
    }
    void ZadanieTel(const std::string& Lacze, TZadanieTel z) { zadania_[Lacze].push_back(std::move(z)); }
    void NowyDyzur() {
        logi_ = 0;
        lacze_ = -1;
        polaczone_ = false;
        dzwonil_ = false;
        klawisz_ = {};
        koniec_ = false;
        czekaj_ = 0;
        odpowiedzi_.clear();
        zadania_.clear();
        ponow_.clear();
        pytaj_.clear();
        Pozwolenia.clear();
        zgloszone_.clear();
        wyprawiane_.clear();
        przejazd_ = {};
        trasa_ = {};
        rozkaz_ = {};
        radiologi_ = 0;
        pozOl_ = 0;
        bzOdjazd_ = false;
        bzKlawisz_.clear();
        bzCzekaj_ = 0;
    }

    // The telephone log a loaded state brings is not heard again.
    void PoWczytaniu() { logi_ = okno->FMLTR->Okno().Log(false).size(); }

    // ---- The written order ----

    // The timetable's remark asks for a written order O: once the train
    // stands at the post, the dispatcher announces it on the radio, waits
    // for the driver's "można dyktować" and dictates it from the form (the
    // speed restriction the remark names).
    void Rozkaz(double teraz) {
        TMLTR& m = *okno->FMLTR;
        const TLogRozmow& radio = m.Okno().Log(true);
        if (radiologi_ > radio.size()) radiologi_ = 0;
        for (; radiologi_ < radio.size(); ++radiologi_) {
            const std::string l = radio[radiologi_].Calosc();
            Radio.push_back(Godz(teraz) + " " + l);
            if (!rozkaz_.Pociag.empty() && l.find("można dyktować rozkaz dla " + rozkaz_.Pociag) != std::string::npos)
                rozkaz_.Mozna = true;
        }
        if (rozkaz_.Pociag.empty() || rozkaz_.Etap >= 2) return;
        const int32_t n = okno->FSRK->NrPoc(rozkaz_.Pociag, false);
        if (n < 0) return;
        const TSRKSklad* t = nullptr;
        for (const TSRKSklad& x : okno->FSRK->FSklady)
            if (x.nazwa == rozkaz_.Pociag && !x.osie.empty()) t = &x;
        if (t == nullptr || t->v != 0.0f) return;
        if (rozkaz_.Etap == 0) {
            m.Okno().cbRTNumer.Tekst = rozkaz_.Pociag;
            m.sPrzyciskRT(110);
            rozkaz_.Etap = 1;
        } else if (rozkaz_.Mozna) {
            okno->FMRoz->PokazFormeO = [](TFormRozO& f) {
                f.Wiersze[0].edtOOd = "16,0";
                f.Wiersze[0].edtODo = "16,0";
                f.Wiersze[0].edtOVm = "20";
                f.Wiersze[0].edtOPowod = "przejazd";
                f.btnOKClick();
            };
            m.Okno().cbRTNumer.Tekst = rozkaz_.Pociag;
            m.sPrzyciskRT(110);
            rozkaz_.Etap = 2;
        }
    }

    // ---- This end of the line blocks ----

    // The permission Olszanka asks for goes with the block OL_JR: the key
    // OL_JR_poz is held for two steps.
    void KluczPozOl() {
        if (pozOl_ > 0) Przycisk(--pozOl_ > 0 ? 'w' : 'z', "OL_JR_poz");
    }

    // Before a train towards Brzezie the dispatcher asks for the direction
    // of the Eac block JR_BZ at the desk ("Zwbl" pulled while this end
    // holds arrival, then "Wbl" pressed); Brzezie grants it.
    void KierunekBz(TWynikDnia& w) {
        if (!bzKlawisz_.empty()) {
            Przycisk('z', bzKlawisz_);
            bzKlawisz_.clear();
        }
        if (bzCzekaj_ > 0) {
            --bzCzekaj_;
            return;
        }
        if (!bzOdjazd_ || w.KierBz == "odjazd") return;
        bzKlawisz_ = "JR_BZ_" + std::string(w.KierBz == "przyjazd" ? "zwbl" : "wbl");
        Przycisk(w.KierBz == "przyjazd" ? 'o' : 'w', bzKlawisz_);
        bzCzekaj_ = 3;
    }

    // ---- The dispatcher at the desk ----

    // A desk button pressed (w), pulled (o) or released (z) through the
    // console.
    void Przycisk(char Jak, const std::string& Nazwa) {
        ConsoleSendCommand("MNEG", std::string(1, Jak) + " " + Nazwa);
    }
    // A desk lamp (a slot lamp or a lamp of that name) lit or blinking.
    bool Lampa(const std::string& Nazwa) {
        TPulpit& p = okno->FMNEG->PulpitNast();
        const int32_t sz = p.NrSz(Nazwa);
        if (sz >= 0) return p.OutSz(sz) != 0;
        const int32_t kn = p.NrKn(Nazwa);
        return kn >= 0 && p.OutKn(kn) != 0;
    }
    // The lamps over X's keys: "zrg" the barriers are down, "org" they are
    // up.
    bool XZamkniety() { return Lampa("X_zrg"); }
    bool XOtwarty() { return Lampa("X_org"); }
    // Departures towards Brzezie from the semaphores: once permission is
    // given and the time has come, X is closed by its key and the route set;
    // X is opened by its key once the train has passed it.
    void Wyprawianie(double teraz, std::map<std::string, TPociagDnia>& Pociagi, const std::string& KierBz) {
        // A key is held until the crossing shows what it asks (at most a
        // minute), as the keys are worked.
        if (przejazd_.Zwolnij > 0) {
            const bool gotowe = przejazd_.Klawisz == "X_zrg" ? XZamkniety() : XOtwarty();
            if (--przejazd_.Zwolnij == 0 || gotowe) {
                przejazd_.Zwolnij = 0;
                Przycisk('z', przejazd_.Klawisz);
            } else {
                Przycisk('w', przejazd_.Klawisz);
            }
        }
        // X is opened once the train has left the line (its route, which
        // holds the crossing, is then released).
        if (!przejazd_.Pociag.empty() && okno->FSRK->NrPoc(przejazd_.Pociag, false) < 0 && przejazd_.Zwolnij == 0) {
            if (!XOtwarty()) {
                przejazd_.Klawisz = "X_org";
                Przycisk('w', przejazd_.Klawisz);
                przejazd_.Zwolnij = 30;
            } else {
                przejazd_.Pociag.clear();
            }
        }
        for (const TSRKSklad& t : okno->FSRK->FSklady) {
            if (!DoBrzezia(t.nazwa) || t.v != 0.0f || t.osie.empty()) continue;
            const double x = t.osie[0].x;
            if (x < 690 || x > 760) continue;
            const auto p = Pociagi.find(t.nazwa);
            const double odj = p == Pociagi.end() ? -1 : p->second.PlanOdj;
            if (odj >= 0 && teraz < odj - 40 * kSekunda) continue;
            if (!Pozwolenia.count(t.nazwa) || teraz - wyprawiane_[t.nazwa] < 30 * kSekunda) continue;
            // The block Bz turned towards Brzezie first.
            bzOdjazd_ = true;
            if (KierBz != "odjazd") continue;
            wyprawiane_[t.nazwa] = teraz;
            if (!XZamkniety()) {
                if (przejazd_.Zwolnij == 0) {
                    przejazd_.Klawisz = "X_zrg";
                    Przycisk('w', przejazd_.Klawisz);
                    przejazd_.Zwolnij = 30;
                }
                continue;
            }
            przejazd_.Pociag = t.nazwa;
            bzOdjazd_ = false;
            // D1 stands at the end of track 1, D2 of track 2: the train's
            // timetable track, or where it stands (track 2 lies along y 5).
            const bool tor1 = p != Pociagi.end() && !p->second.Tor.empty() ? p->second.Tor == "1" : t.osie[0].y < 2.5;
            if (trasa_.Sygnal.empty()) trasa_ = {tor1 ? "D1" : "D2", 0, 0};
        }
    }

    // The route towards Brzezie set at the desk along the points as they
    // lie: points 2 first thrown by their button where their lamp does not
    // show the position the route needs (pressed to plus for D1 on track 1,
    // pulled to minus for D2 on track 2), held until the lamp shows it;
    // then the signal's start button pressed.
    void Trasa() {
        if (trasa_.Sygnal.empty()) return;
        const bool plus = trasa_.Sygnal == "D1";
        switch (trasa_.Etap) {
        case 0:
            if (Lampa(plus ? "2knp" : "2knm")) {
                trasa_.Etap = 2;
                return Trasa();
            }
            trasa_.Zwolnij = 15;
            trasa_.Etap = 1;
            [[fallthrough]];
        case 1:
            if (Lampa(plus ? "2knp" : "2knm") || --trasa_.Zwolnij <= 0) {
                Przycisk('z', "2");
                trasa_.Etap = 2;
            } else {
                Przycisk(plus ? 'w' : 'o', "2");
            }
            return;
        case 2:
            Przycisk('w', "s" + trasa_.Sygnal);
            trasa_.Etap = 3;
            return;
        default:
            Przycisk('z', "s" + trasa_.Sygnal);
            trasa_ = {};
            return;
        }
    }

    // Steps until Do (or until Warunek holds after Do), playing the
    // dispatcher and recording into w.
    void Przebieg(double Do, TWynikDnia& w, const std::function<bool()>& Warunek = nullptr) {
        TOknoGlowne& o = *okno;
        std::size_t logi = OUDebugLog().Items().size();
        std::map<std::string, double>& zamkniete = w.ZamknieteOd;
        int32_t kroki = 0;
        while (kroki < 100000) {
            const double teraz0 = o.FSRK->Czas();
            if (teraz0 >= Do && (!Warunek || Warunek())) break;
            if (o.Kontrolki().tbrSymTempo != 8) o.UstawPozycjeTempa(8);
            Krok(kMsKroku);
            ++kroki;
            const double teraz = o.FSRK->Czas();
            Telefon(teraz, w.Pociagi);
            KluczPozOl();
            KierunekBz(w);
            Wyprawianie(teraz, w.Pociagi, w.KierBz);
            Trasa();
            ShowQueuedMsgBoxes();
            for (const TOUTextMessage& b : okienka.Okienka) {
                Okienka.push_back(Godz(teraz) + " " + b.Caption + ": " + b.Text);
                static const std::regex rozO("Poc\\. (\\S+): wydać rozkaz pisemny O");
                std::smatch r;
                if (std::regex_search(b.Text, r, rozO)) rozkaz_ = {r[1], 0, false};
            }
            Rozkaz(teraz);
            okienka.Okienka.clear();
            const auto& it = OUDebugLog().Items();
            if (logi > it.size()) logi = 0;
            for (; logi < it.size(); ++logi) {
                    static const std::regex kier("Blokada (OL_JR|JR_BZ) Kier\\. (odjazd|przyjazd)");
                static const std::regex anp("^Pociąg do (przyjęcia|wyprawienia): (\\S+)");
                static const std::regex bz("^Blokada JR_BZ (?:Kier\\. (odjazd|przyjazd)|Stan neutralny)$");
                std::smatch m;
                if (it[logi].Category == "LBL" && std::regex_search(it[logi].Text, m, bz)) w.KierBz = m[1];
                if (it[logi].Category == "ANP" && std::regex_search(it[logi].Text, m, anp))
                    (m[1] == "przyjęcia" ? w.Przyjete : w.Wyprawione).insert(m[2]);
                if (it[logi].Category == "LBL" && std::regex_search(it[logi].Text, m, kier)) {
                    w.Kierunki.insert(std::string(m[1]) + " " + std::string(m[2]));
                    if (m[1] == "OL_JR") {
                        const std::string stan = std::string(m[2]) + m.suffix().str();
                        if (!w.StanyOl.empty() && w.StanyOl.back() == "odjazd, zaj." && stan == "odjazd")
                            w.KoOl.push_back(teraz);
                        w.StanyOl.push_back(stan);
                    }
                }
            }
            // The crossings: X by its barrier rg1, Lipowa by rg3, the crossing
            // keeper Dąbrowa's by Db_P1_rgP.
            for (const auto& [nazwa, rg] : {std::pair<const char*, const char*>{"X", "rg1"},
                                            {"Lipowa", "rg3"},
                                            {"Dąbrowa", "Db_P1_rgP"}}) {
                const bool zam = !o.FSRK->RgOtwarta(o.FSRK->NrRg(rg));
                const auto z = zamkniete.find(nazwa);
                if (zam && z == zamkniete.end()) zamkniete[nazwa] = teraz;
                if (!zam && z != zamkniete.end()) {
                    w.Zamkniecia[nazwa].push_back({z->second, teraz - z->second});
                    zamkniete.erase(z);
                }
            }
            std::set<std::string> sa;
            for (const TSRKSklad& t : o.FSRK->FSklady) {
                if (t.osie.empty()) continue;
                sa.insert(t.nazwa);
                TPociagDnia& p = w.Pociagi[t.nazwa];
                const double x = t.osie[0].x;
                if (p.Wejscie < 0) {
                    p.Wejscie = teraz;
                    if (!DoBrzezia(t.nazwa)) p.KierBz = w.KierBz;
                    if (DoBrzezia(t.nazwa)) p.StanOl = w.StanyOl.empty() ? "" : w.StanyOl.back();
                }
                p.Wykolejony = p.Wykolejony || t.wykolejony;
                const bool wStacji = x > kWjazdA + 30 && x < kWjazdB - 30;
                if (wStacji && t.v == 0.0f && !p.Stal) {
                    p.Stal = true;
                    p.Przyjazd = teraz;
                    p.PozycjaPostoju = x;
                }
                // The departure: the last moment it stood in the station.
                if (p.Stal && wStacji && t.v == 0.0f) p.Odjazd = teraz;
                // Passing through: its front crossed the middle of the station
                // (x 605) since the last step.
                if (!p.Stal && p.Przyjazd < 0 && p.X >= 0 && (p.X < 605) != (x < 605)) p.Przyjazd = p.Odjazd = teraz;
                p.X = x;
                // The arrival reported to the neighbour it came from.
                if (wStacji && !zgloszone_.count(t.nazwa)) {
                    zgloszone_.insert(t.nazwa);
                    ZadanieTel(DoBrzezia(t.nazwa) ? "LO" : "LB", {8, t.nazwa, HM(teraz)});
                }
            }
            for (auto& [n, p] : w.Pociagi) {
                if (sa.count(n) || p.Wyjscie >= 0 || p.Wejscie < 0) continue;
                p.Wyjscie = teraz;
                if (DoBrzezia(n)) p.KierBz = w.KierBz;
                w.Kolejnosc.push_back(n);
            }
        }
        w.WKoncu.clear();
        for (const TSRKSklad& t : o.FSRK->FSklady) w.WKoncu.push_back(t.nazwa);
        w.Koniec = o.FSRK->Czas();
        w.Rogatki = Rogatki();
    }

    // Whether the barriers rg1 to rg4 (X's, then Lipowa's) are open.
    std::vector<bool> Rogatki() const {
        std::vector<bool> r;
        for (const char* rg : {"rg1", "rg2", "rg3", "rg4"}) r.push_back(okno->FSRK->RgOtwarta(okno->FSRK->NrRg(rg)));
        return r;
    }

    TempDir k;
    std::set<std::string> Pozwolenia;
    std::vector<std::string> Radio;  // the radio log as heard
    std::vector<std::string> Rozmowy;
    std::vector<std::string> Okienka;

private:
    struct {
        std::string Pociag;  // the train a written order O is asked for
        int32_t Etap = 0;    // 0 to announce, 1 announced, 2 dictated
        bool Mozna = false;  // the driver is ready for the dictation
    } rozkaz_;
    std::size_t radiologi_ = 0;
    int32_t pozOl_ = 0;  // steps the key OL_JR_poz is still held
    bool bzOdjazd_ = false;             // a train towards Brzezie needs it
    std::string bzKlawisz_;             // the Bz desk key to let go
    int32_t bzCzekaj_ = 0;
    std::size_t logi_ = 0;
    int32_t lacze_ = -1;     // the line taken (its key pressed)
    bool polaczone_ = false;  // its lamp showed it connected
    bool dzwonil_ = false;    // it was taken to answer a call
    struct {
        int32_t Nr = -1;     // the switchboard key held
        int32_t Kroki = 0;   // steps it is still held
    } klawisz_;
    bool koniec_ = false;
    int32_t czekaj_ = 0;
    std::deque<TZadanieTel> odpowiedzi_;
    std::map<std::string, std::deque<TZadanieTel>> zadania_;
    std::map<std::string, std::pair<double, std::string>> ponow_;  // train -> when, line
    std::map<std::string, std::pair<double, std::string>> pytaj_;  // train -> when (-1 asked), line
    std::set<std::string> zgloszone_;
    std::map<std::string, double> wyprawiane_;
    struct {
        std::string Sygnal;   // "D1" or "D2": the route from it is being set
        int32_t Etap = 0;     // 0 points 2 looked at, 1 thrown, 2 start pressed, 3 released
        int32_t Zwolnij = 0;  // steps the points button is still held at most
    } trasa_;
    struct {
        std::string Pociag;   // the train the crossing X is closed for
        std::string Klawisz;  // the key held
        int32_t Zwolnij = 0;  // steps until it is released
    } przejazd_;
};

// The whole day: from 06:00 on Monday to 06:00 on Tuesday every timetable
// train runs between the neighbours through the post by the timetable; the
// written order of 441003 is dictated on the radio; points 2 fail at the
// quiet 14:40 and are cleared and repaired. At 12:00 the state is saved
// through the menu and a second session runs on from it to the same end.
TEST_F(DemoDay, EveryTrainOfTheDayRunsByTheTimetableAndASavedNoonGivesTheSameEnd) {
    TOknoGlowne& o = Start();
    ASSERT_NE(o.FSRK, nullptr);
    ASSERT_NE(o.FMNEG, nullptr);
    ASSERT_NE(o.FMLTR, nullptr);
    ASSERT_NE(o.FCentralkaKTE, nullptr);
    ASSERT_TRUE(o.FMLTR->RadioPodlaczone());
    // The user settings took effect: no random faults, delays or extra
    // trains.
    ASSERT_NE(o.FPUstaw, nullptr);
    EXPECT_EQ(o.FPUstaw->Usterki, 0.0f);
    EXPECT_EQ(o.FPUstaw->Opozn, 0.0f);
    EXPECT_EQ(o.FPUstaw->RuchDod, 0.0f);
    EXPECT_FALSE(o.FPUstaw->PotwTresc);
    EXPECT_EQ(o.FLUst->Czestosc(), 0.0);
    EXPECT_EQ(o.FPost, "JarzebinG");
    const double start = o.FSRK->Czas();
    EXPECT_NEAR(start, 0.25, 1e-9);
    const double dzien = std::floor(start);
    const double zapis = dzien + 12.0 / 24;
    const double koniec = dzien + 1 + 6.0 / 24;
    // After the save: at the quiet 14:40 (the trains of 14:26 have gone,
    // the next come at 16:18) points 2 fail ("brak pracy napędu"), the
    // dispatcher clears the fault in the list at 14:45, which sends the
    // crew, and the crew repairs it.
    const double usterka = dzien + 14.0 / 24 + 40 * kMinuta;
    const double usuniecie = usterka + 5 * kMinuta;
    const auto Reszta = [&](TWynikDnia& w) {
        Przebieg(usterka, w);
        w.RogatkiUsterka = Rogatki();
        KliknijUsterke(true);
        w.Usterka.push_back(BrakPracy2());
        Przebieg(usuniecie, w);
        w.Usterka.push_back(BrakPracy2());
        KliknijUsterke(false);
        // The crew takes it; the points stay out of work until it comes.
        w.Usterka.push_back(BrakPracy2());
        w.Usterka.push_back(!okno->FUsuwUst->Kolejka.empty());
        Przebieg(koniec, w);
        w.Usterka.push_back(BrakPracy2());
    };
    Wlacz();
    TWynikDnia a;
    a.Pociagi = Plan(start, koniec);
    std::vector<std::string> plan;
    for (const auto& [n, p] : a.Pociagi) plan.push_back(n);
    // The demo timetable's day: eight pairs of passenger trains crossing
    // here, two pairs of freight trains and the motor trains 441001 to
    // 441005.
    EXPECT_EQ(plan.size(), 24u) << ::testing::PrintToString(plan);
    for (const char* n : {"31101", "31116", "38101", "38104", "441001", "441003", "441005"})
        EXPECT_TRUE(a.Pociagi.count(n)) << n;

    // Saved through the menu at noon, with the telephone at rest.
    Przebieg(zapis, a, [this] { return TelefonWolny(); });
    // Every line the dispatcher took was put down by its key.
    for (const TKTELacze& l : o.FCentralkaKTE->Lacza()) EXPECT_FALSE(l.Polaczone) << l.Nazwa;
    const int32_t rozkazy = o.FRejStat->Liczba(TRejStat::KluczRozkazO);
    const std::string plik = k / "zapis/poludnie.sav";
    widok.WybranyPlik = plik;
    o.MenuKlik(3);
    ASSERT_TRUE(std::filesystem::is_regular_file(plik));
    const double zapisano = o.FSRK->Czas();
    EXPECT_LT(zapisano, zapis + 10 * kMinuta);
    TWynikDnia b = a;  // the second session starts from what was seen here
    RandSeed(kZiarno);
    Reszta(a);

    // Each train entered from its neighbour, stopped on its timetable track
    // (a passenger train between its W4 board and the exit signal) or passed
    // through, and left to the other neighbour within the tolerance.
    std::set<std::string> wszystkie;
    for (const std::string& n : plan) {
        const TPociagDnia& p = a.Pociagi[n];
        SCOPED_TRACE(n + " planned " + Godz(p.PlanPrz) + " / " + Godz(p.PlanOdj));
        EXPECT_FALSE(p.Wykolejony);
        ASSERT_GE(p.Wejscie, 0) << "never entered";
        ASSERT_GE(p.Przyjazd, 0) << "never reached the post";
        EXPECT_GE(p.Przyjazd, p.PlanPrz - kWczesniej) << Godz(p.Przyjazd);
        EXPECT_LE(p.Przyjazd, p.PlanPrz + kTolerancja) << Godz(p.Przyjazd);
        if (p.Postoj) {
            EXPECT_TRUE(p.Stal) << "did not stop";
            // Track 1 lies along y 0, track 2 along y 5.
            const bool tor1 = p.Tor == "1";
            if (DoBrzezia(n)) {
                EXPECT_GE(p.PozycjaPostoju, tor1 ? 725 - 5 : 685 - 5) << p.Tor;
                EXPECT_LE(p.PozycjaPostoju, tor1 ? 755 : 715) << p.Tor;
            } else {
                EXPECT_LE(p.PozycjaPostoju, tor1 ? 475 + 5 : 513 + 5) << p.Tor;
                EXPECT_GE(p.PozycjaPostoju, tor1 ? 445 : 483) << p.Tor;
            }
        }
        // A train that stops does not leave before its time (the exit
        // route is set from 40 s before it); one passing through passes
        // when it comes.
        EXPECT_GE(p.Odjazd, p.PlanOdj - (p.Postoj ? 40 * kSekunda : kWczesniej)) << "left before its time: " << Godz(p.Odjazd);
        EXPECT_LE(p.Odjazd, p.PlanOdj + kTolerancja) << Godz(p.Odjazd);
        ASSERT_GE(p.Wyjscie, p.Odjazd) << "still in the model";
        wszystkie.insert(n);
    }
    // The supervision's stays agree: each train's arrival and departure at
    // the post within the same bounds.
    const auto postoje = PostojeNadzoru();
    for (const std::string& n : plan) {
        const TPociagDnia& p = a.Pociagi[n];
        const auto r = postoje.find(n);
        ASSERT_NE(r, postoje.end()) << n << ": no stay";
        const auto [prz, odj] = r->second;
        EXPECT_GE(prz, p.PlanPrz - kWczesniej) << n << " " << Godz(prz);
        EXPECT_LE(prz, p.PlanPrz + kTolerancja) << n << " " << Godz(prz);
        EXPECT_GE(odj, p.PlanOdj - (p.Postoj ? 40 * kSekunda : kWczesniej)) << n << " " << Godz(odj);
        EXPECT_LE(odj, p.PlanOdj + kTolerancja) << n << " " << Godz(odj);
    }
    // No other train appeared, none is left at the end.
    for (const auto& [n, p] : a.Pociagi) EXPECT_TRUE(wszystkie.count(n)) << "not in the timetable: " << n;
    EXPECT_TRUE(a.WKoncu.empty()) << ::testing::PrintToString(a.WKoncu);
    EXPECT_EQ(a.Kolejnosc.size(), plan.size());
    // Every train was offered to the automatic route setting: it announced
    // it at its entry signal (received onto its track) and, towards
    // Olszanka, at its exit signal.
    for (const std::string& n : plan) {
        EXPECT_TRUE(a.Przyjete.count(n)) << n << " not received by the automatic route setting";
        if (!DoBrzezia(n)) {
            EXPECT_TRUE(a.Wyprawione.count(n)) << n << " not sent by the automatic route setting";
        }
    }
    // The neighbours gave permission for each train, and we for each.
    for (const std::string& n : plan) {
        EXPECT_TRUE(Pozwolenia.count(n)) << n;
        EXPECT_TRUE(std::any_of(Rozmowy.begin(), Rozmowy.end(),
                                [&](const std::string& l) {
                                    return l.find("JarzebinG: Dla pociągu " + n + " droga jest wolna.") !=
                                           std::string::npos;
                                }))
            << n;
    }
    // No train went onto a line before its neighbour gave the way (the
    // neighbour would ask what has left).
    for (const std::string& l : Rozmowy) EXPECT_EQ(l.find("Co wyjechało?"), std::string::npos) << l;
    // The line blocks turned both ways.
    EXPECT_TRUE(a.Kierunki.count("OL_JR przyjazd") && a.Kierunki.count("OL_JR odjazd")) << ::testing::PrintToString(a.Kierunki);
    EXPECT_TRUE(a.Kierunki.count("JR_BZ odjazd") && a.Kierunki.count("JR_BZ przyjazd")) << ::testing::PrintToString(a.Kierunki);
    // Each train from Brzezie came with the block Bz turned towards this
    // post, each train towards Brzezie left with it turned away.
    for (const std::string& n : plan)
        EXPECT_EQ(a.Pociagi[n].KierBz, DoBrzezia(n) ? "odjazd" : "przyjazd") << n;
    std::vector<std::string> doOlszanki;
    for (const std::string& n : a.Kolejnosc)
        if (!DoBrzezia(n)) doOlszanki.push_back(n);
    // Olszanka end-blocked each train that went there ("Ko" at its end of
    // OL_JR, which frees the block) once the train had left the model
    // towards it, and no later than the next train towards it left here.
    EXPECT_EQ(std::count(a.StanyOl.begin(), a.StanyOl.end(), "odjazd, zaj."),
              static_cast<std::ptrdiff_t>(doOlszanki.size()))
        << ::testing::PrintToString(a.StanyOl);
    ASSERT_EQ(a.KoOl.size(), doOlszanki.size()) << ::testing::PrintToString(a.StanyOl);
    for (std::size_t i = 0; i < doOlszanki.size(); ++i) {
        const TPociagDnia& p = a.Pociagi[doOlszanki[i]];
        EXPECT_GE(a.KoOl[i], p.Wyjscie) << doOlszanki[i] << " " << Godz(a.KoOl[i]);
        if (i + 1 < doOlszanki.size()) {
            EXPECT_LT(a.KoOl[i], a.Pociagi[doOlszanki[i + 1]].Odjazd) << doOlszanki[i] << " " << Godz(a.KoOl[i]);
        }
    }
    // Olszanka sent no train into an occupied block: each of its trains
    // entered with OL_JR turned towards this post and free.
    for (const std::string& n : plan)
        if (DoBrzezia(n)) {
            EXPECT_EQ(a.Pociagi[n].StanOl, "przyjazd") << n;
        }
    // The crossings closed for the trains over them and opened again, each
    // closure short: Lipowa (by its detection) for every train, X (by the
    // desk's keys and routes) for every train towards Brzezie, Dąbrowa (its
    // keeper) for every train, both ways, opening behind each.
    EXPECT_TRUE(a.ZamknieteOd.empty()) << "still closed at the end";
    std::size_t doBrzezia = plan.size() - doOlszanki.size();
    EXPECT_EQ(a.Zamkniecia["X"].size(), doBrzezia);
    EXPECT_EQ(a.Zamkniecia["Lipowa"].size(), plan.size());
    EXPECT_EQ(a.Zamkniecia["Dąbrowa"].size(), plan.size());
    for (const char* x : {"X", "Lipowa"})
        for (const auto& [od, ile] : a.Zamkniecia[x])
            EXPECT_LT(ile, kMaksZamkniecie) << x << " at " << Godz(od) << ": " << ile * 1440 << " min";
    for (const auto& [od, ile] : a.Zamkniecia["Dąbrowa"])
        EXPECT_LT(ile, kMaksZamkniecieDb) << "Dąbrowa at " << Godz(od) << ": " << ile * 1440 << " min";

    // The written order O for 441003: announced, dictated and read back by
    // its driver before noon, counted by the recorder.
    EXPECT_EQ(rozkazy, 1);
    EXPECT_TRUE(std::any_of(Radio.begin(), Radio.end(), [](const std::string& l) {
        return l.find("441003: Powtarzam treść rozkazu") != std::string::npos;
    })) << ::testing::PrintToString(Radio);

    // The fault: shown at once, still there when the dispatcher clears it,
    // handed to the crew, repaired by it.
    EXPECT_EQ(a.Usterka, (std::vector<bool>{true, true, true, true, false}));

    // A fresh session started the same way loads the state and runs on.
    okno.reset();
    OUORSCloseAll();
    NowyDyzur();
    TOknoGlowne& n = Start();
    ASSERT_NE(n.FSRK, nullptr);
    widok.WybranyPlik = plik;
    n.MenuKlik(1);
    ShowQueuedMsgBoxes();
    okienka.Okienka.clear();
    n.FSRK->FOstatniTick = tick;
    EXPECT_NEAR(n.FSRK->Czas(), zapisano, 1e-6);
    PoWczytaniu();
    EXPECT_EQ(n.FLUst->Czestosc(), 0.0);
    Wlacz();
    Reszta(b);
    EXPECT_EQ(b.Kolejnosc, a.Kolejnosc);
    for (const auto& [nr, p] : a.Pociagi) {
        const TPociagDnia& q = b.Pociagi[nr];
        EXPECT_NEAR(q.Odjazd, p.Odjazd, kTolerancjaZapisu) << nr;
        EXPECT_NEAR(q.Wyjscie, p.Wyjscie, kTolerancjaZapisu) << nr;
    }
    EXPECT_EQ(b.WKoncu, a.WKoncu);
    EXPECT_EQ(b.StanyOl, a.StanyOl);
    ASSERT_EQ(b.KoOl.size(), a.KoOl.size());
    for (std::size_t i = 0; i < a.KoOl.size(); ++i) EXPECT_NEAR(b.KoOl[i], a.KoOl[i], kTolerancjaZapisu) << i;
    // The barriers: all open at the end, the same in both runs at the fault
    // and at the end; the crossings closed as often in the second run, each
    // closure as short.
    EXPECT_EQ(a.Rogatki, std::vector<bool>(4, true));
    EXPECT_EQ(b.RogatkiUsterka, a.RogatkiUsterka);
    EXPECT_EQ(b.Rogatki, a.Rogatki);
    for (const char* x : {"X", "Lipowa", "Dąbrowa"}) {
        EXPECT_EQ(b.Zamkniecia[x].size(), a.Zamkniecia[x].size()) << x;
        for (const auto& [od, ile] : b.Zamkniecia[x])
            EXPECT_LT(ile, kMaksZamkniecie) << x << " at " << Godz(od) << ": " << ile * 1440 << " min";
    }
    EXPECT_EQ(b.Usterka, a.Usterka);
}

}  // namespace demo_day_test
