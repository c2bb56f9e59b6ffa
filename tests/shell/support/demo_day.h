#pragma once
// The demo day at Jarzębin, played as its dispatcher plays it: started from
// the start panel with the demo timetable at 06:00 on a Monday, the delay,
// extra-traffic and fault factors 0, the automatic route setting on, factor
// 100, a seeded generator and fixed real milliseconds per step. The
// dispatcher answers the neighbours' telephone calls and makes its own
// (permission asked and given, arrivals reported), dictates the written
// order a train's timetable remark asks for on the radio, and sends the
// trains towards Brzezie from the semaphores D1 and D2, which the automatic
// route setting does not watch: the crossing X closed, the route set, X
// opened behind the train. It hands the block OL_JR to Olszanka with the
// permission it gives, and asks for the direction of the block JR_BZ before
// a train towards Brzezie. The far ends of both blocks are the neighbouring
// stations': Olszanka end-blocks each train that has reached it, Brzezie
// takes and grants the direction of its line.
//
// What the dispatcher does at the switchboard and at the desk depends on
// the post's desk and is the fixture's to give (the hooks at its end); what
// it decides, what the run records and what a day must show are shared.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <deque>
#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/console.h"
#include "core/log.h"
#include "core/utils.h"
#include "telephony/centralka.h"
#include "telephony/formltr.h"
#include "telephony/mltr.h"
#include "timetable/lust.h"
#include "timetable/mroz.h"
#include "timetable/mroz_formy.h"
#include "timetable/usuwust.h"
#include "tests/shell/shell_support.h"

namespace demo_day {

inline constexpr double kSekunda = 1.0 / 86400;
inline constexpr double kMinuta = 1.0 / 1440;
// Real milliseconds per step: 2 s of simulated time at 100x, so that a desk
// key pressed again in every step stays held (a console press lasts 3 s).
inline constexpr int32_t kMsKroku = 20;
inline constexpr uint32_t kZiarno = 109;
// A train leaves at most this long after its timetable time. It waits at the
// entry signal for the automatic route setting's 15 s cycle and the setting
// of its route, and towards Brzezie for the dispatcher's call for permission
// (a minute or two on the telephone), the crossing X closing and the route;
// four minutes cover the slowest of these with room to spare.
inline constexpr double kTolerancja = 4 * kMinuta;
// The neighbours put a train onto the line at its departure from them, and
// the model's line is shorter than the timetable's: it arrives up to the
// timetable's running time from the neighbour (7 to 10 minutes) early.
inline constexpr double kWczesniej = 10 * kMinuta;
// Each closure of a crossing lasts less than this.
inline constexpr double kMaksZamkniecie = 10 * kMinuta;
// The crossing keeper Dąbrowa opens once the train has passed, long before
// the 10 minutes after which it would open for a train it lost.
inline constexpr double kMaksZamkniecieDb = 3 * kMinuta;
// A save and load may move a train by at most this.
inline constexpr double kTolerancjaZapisu = kMinuta;

// Positions along x (metres) of the post's signals and boards.
inline constexpr double kWjazdA = 387.0;
inline constexpr double kWjazdB = 814.0;

// The 06:00 text of a time (days) for messages: "d hh:mm:ss".
inline std::string Godz(double t) {
    const int64_t s = static_cast<int64_t>(std::nearbyint(t * 86400.0));
    char b[32];
    std::snprintf(b, sizeof b, "%lld %02lld:%02lld:%02lld", static_cast<long long>(s / 86400),
                  static_cast<long long>(s / 3600 % 24), static_cast<long long>(s / 60 % 60),
                  static_cast<long long>(s % 60));
    return b;
}

// "hh:mm" as the telephone's time field takes it.
inline std::string HM(double t) {
    const int64_t m = static_cast<int64_t>(std::floor(t * 1440.0 + 1e-6));
    char b[8];
    std::snprintf(b, sizeof b, "%02lld:%02lld", static_cast<long long>(m / 60 % 24), static_cast<long long>(m % 60));
    return b;
}

// Trains towards Brzezie have odd numbers.
inline bool DoBrzezia(const std::string& Numer) { return !Numer.empty() && (Numer.back() - '0') % 2 == 1; }

// The switchboard line to a neighbour, and the line to the other one.
inline std::string LiniaDo(const std::string& Sasiad) { return Sasiad == "Olszanka" ? "LO" : "LB"; }
inline std::string DrugaLinia(const std::string& Linia) { return Linia == "LO" ? "LB" : "LO"; }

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

// A session started from the start panel as the dispatcher starts the day.
class TStartDnia : public ShellTest {
protected:
    // The start panel in the program folder Katalog: the post listed as
    // Posterunek, the demo timetable, 06:00 on Monday; the start state's box
    // (the demo has none) dismissed.
    TOknoGlowne& Start(const std::string& Katalog, const std::string& Posterunek) {
        TOknoGlowne& o = Uruchom(Katalog, {});
        EXPECT_NE(o.FPKonfig, nullptr);
        TKontrolkiPKonfig& c = o.FPKonfig->Kontrolki();
        const auto wybierz = [](TListaPKonfig& l, const std::string& t) {
            const auto i = std::find(l.Pozycje.begin(), l.Pozycje.end(), t);
            ASSERT_NE(i, l.Pozycje.end()) << t;
            l.Indeks = static_cast<int32_t>(i - l.Pozycje.begin());
        };
        wybierz(c.Posterunki, Posterunek);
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
        if (o.FSRK) o.FSRK->FOstatniTick = tick;
        return o;
    }
    // The user's settings, the sliders at position 0 (factor 0): they live
    // in orva.ini beside the program's ORVA-KT.ini in the folder.
    static void UstawieniaBezZaklocen(const std::string& Katalog) {
        std::ofstream(Katalog + "/orva.ini", std::ios::binary)
            << "[Ustawienia]\r\nUsterki=0\r\nOpoznienia=0\r\nRuchDod=0\r\nPotwTel=0\r\n";
    }
};

// The fixture of a day: its start, the dispatcher's part and the records of
// a run, with the post's desk and switchboard left to the hooks.
class TDzienDyzurnego : public TStartDnia {
protected:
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

    // An item of the telephone's list said, with its fields.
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
        const TCentralkaLacza& c = Lacza();
        const TLogRozmow& log = m.Okno().Log(false);
        if (logi_ > log.size()) logi_ = 0;
        static const std::regex zpoz("(Olszanka|Brzezie): Czy droga dla poci\\S* (\\S+) .*jest wolna");
        static const std::regex dpoz("(Olszanka|Brzezie): (?:Teraz d|D)la poci\\S* (\\S+) droga jest wolna");
        static const std::regex stoj("(Olszanka|Brzezie): St\\S* poci\\S* (\\S+?)[.,]");
        static const std::regex raport("(Olszanka|Brzezie): Poci\\S* (\\S+) (odjecha|przyjecha)");
        static const std::regex cowyj("(Olszanka|Brzezie): Co wyjecha");
        for (; logi_ < log.size(); ++logi_) {
            const std::string l = log[logi_].Calosc();
            Rozmowy.push_back(Godz(teraz) + " " + l);
            std::smatch w;
            if (lacze_ < 0) continue;
            if (std::regex_search(l, w, zpoz)) {
                const auto o = Odmowione.find(w[2]);
                if (o != Odmowione.end() && teraz < o->second) {
                    // Held for now: the dispatcher gives the way himself
                    // when the time set comes.
                    odpowiedzi_.push_back({6, w[2], ""});
                    dajPoz_[w[2]] = {o->second, LiniaDo(w[1])};
                    continue;
                }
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
                if (!pytaj_.count(w[2]) && !Zapomniane.count(w[2]))
                    pytaj_[w[2]] = {kiedy, DrugaLinia(LiniaDo(w[1]))};
                // The line block towards Olszanka is handed over with the
                // permission, when it is ours.
                if (w[1] == "Olszanka") PozwolenieOl();
            } else if (std::regex_search(l, w, dpoz)) {
                Pozwolenia.insert(w[2]);
                odpowiedzi_.push_back({2, "", ""});
            } else if (std::regex_search(l, w, stoj)) {
                // Refused for now: asked again in two minutes.
                ponow_[w[2]] = {teraz + 2 * kMinuta, LiniaDo(w[1])};
                odpowiedzi_.push_back({2, "", ""});
            } else if (std::regex_search(l, w, raport)) {
                odpowiedzi_.push_back({2, "", ""});
            } else if (std::regex_search(l, w, cowyj)) {
                // A train came to the neighbour unannounced: the one that
                // left here last towards it is reported as departed.
                const bool bz = w[1] == "Brzezie";
                const std::map<std::string, TPociagDnia>::value_type* ostatni = nullptr;
                for (const auto& x : Pociagi)
                    if (DoBrzezia(x.first) == bz && x.second.Odjazd >= 0 &&
                        (ostatni == nullptr || x.second.Odjazd > ostatni->second.Odjazd))
                        ostatni = &x;
                if (ostatni != nullptr) odpowiedzi_.push_back({7, ostatni->first, HM(ostatni->second.Odjazd)});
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
        for (auto i = dajPoz_.begin(); i != dajPoz_.end();) {
            if (teraz < i->second.first) {
                ++i;
                continue;
            }
            ZadanieTel(i->second.second, {5, i->first, ""});
            if (i->second.second == "LO") PozwolenieOl();
            // The neighbour ahead is asked for it at once.
            if (!pytaj_.count(i->first)) pytaj_[i->first] = {teraz, DrugaLinia(i->second.second)};
            i = dajPoz_.erase(i);
        }
        if (PuscKlawisz()) return;
        if (czekaj_ > 0) {
            --czekaj_;
            return;
        }
        if (lacze_ >= 0) {
            std::deque<TZadanieTel>& z = zadania_[c.NazwaLacza(lacze_)];
            if (!polaczone_) {
                // The line taken: shown connected.
                if (!Polaczone(lacze_)) return;
                polaczone_ = true;
                if (dzwonil_) {
                    Pozycja({1, "", ""});
                } else {
                    Wywolaj();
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
                KluczLacza(lacze_);
                lacze_ = -1;
                czekaj_ = 3;
            }
            return;
        }
        // A line taken by its key: one that rings, or one the dispatcher
        // has something to say on.
        for (int32_t i = 0; i < c.LiczbaLaczy(); ++i) {
            const bool dzwoni = Dzwoni(i);
            if (!dzwoni && zadania_[c.NazwaLacza(i)].empty()) continue;
            KluczLacza(i);
            lacze_ = i;
            koniec_ = false;
            polaczone_ = false;
            dzwonil_ = dzwoni;
            return;
        }
    }
    bool TelefonWolny() {
        if (lacze_ >= 0 || czekaj_ > 0 || KlawiszWcisniety() || !ponow_.empty() || !dajPoz_.empty()) return false;
        for (const auto& [n, p] : pytaj_)
            if (p.first >= 0) return false;
        for (const auto& [l, z] : zadania_)
            if (!z.empty()) return false;
        return true;
    }
    void ZadanieTel(const std::string& Lacze, TZadanieTel z) { zadania_[Lacze].push_back(std::move(z)); }
    // A new dispatcher's shift, for a second session: nothing heard, said
    // or begun.
    void NowyDyzur() {
        logi_ = 0;
        lacze_ = -1;
        polaczone_ = false;
        dzwonil_ = false;
        koniec_ = false;
        czekaj_ = 0;
        odpowiedzi_.clear();
        zadania_.clear();
        ponow_.clear();
        pytaj_.clear();
        dajPoz_.clear();
        Pozwolenia.clear();
        zgloszone_.clear();
        wyprawiane_.clear();
        przejazdDla_.clear();
        rozkaz_ = {};
        radiologi_ = 0;
        bzOdjazd_ = false;
        bzCzekaj_ = 0;
        NowyDyzurPulpitu();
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

    // Before a train towards Brzezie the dispatcher asks for the direction
    // of the Eac block JR_BZ (released while this end holds arrival, then
    // asked for); Brzezie grants it.
    void KierunekBz(TWynikDnia& w) {
        if (bzCzekaj_ > 0) {
            --bzCzekaj_;
            return;
        }
        if (!bzOdjazd_ || w.KierBz == "odjazd") return;
        KierunekBzPulpit(w.KierBz == "przyjazd");
        bzCzekaj_ = 3;
    }

    // ---- The departures towards Brzezie ----

    // Once permission is given and the time has come, X is closed and the
    // route from D1 or D2 set; X is opened once the train has passed it.
    void Wyprawianie(double teraz, std::map<std::string, TPociagDnia>& Pociagi, const std::string& KierBz) {
        KrokX();
        // X is opened once the train has left the line (its route, which
        // holds the crossing, is then released).
        if (!przejazdDla_.empty() && okno->FSRK->NrPoc(przejazdDla_, false) < 0 && !XWToku()) {
            if (!XOtwarty()) {
                ZacznijX(false);
            } else {
                przejazdDla_.clear();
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
                if (!XWToku()) ZacznijX(true);
                continue;
            }
            przejazdDla_ = t.nazwa;
            bzOdjazd_ = false;
            // D1 stands at the end of track 1, D2 of track 2: the train's
            // timetable track, or where it stands (track 2 lies along y 5).
            const bool tor1 = p != Pociagi.end() && !p->second.Tor.empty() ? p->second.Tor == "1" : t.osie[0].y < 2.5;
            if (!TrasaWToku()) UstawTrase(tor1 ? "D1" : "D2");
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
            KrokPulpitu();
            KierunekBz(w);
            Wyprawianie(teraz, w.Pociagi, w.KierBz);
            KrokTrasy();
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

    // What a day shows, for the timetable's trains plan and the run a.
    void SprawdzDzien(const std::vector<std::string>& plan, TWynikDnia& a) {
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
            EXPECT_GE(p.Odjazd, p.PlanOdj - (p.Postoj ? 40 * kSekunda : kWczesniej))
                << "left before its time: " << Godz(p.Odjazd);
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
                                        return l.find(okno->FPost + ": Dla pociągu " + n + " droga jest wolna.") !=
                                               std::string::npos;
                                    }))
                << n;
        }
        // No train went onto a line before its neighbour gave the way (the
        // neighbour would ask what has left).
        for (const std::string& l : Rozmowy) EXPECT_EQ(l.find("Co wyjechało?"), std::string::npos) << l;
        // Nor asks which train is meant: every train was named to it.
        for (const std::string& l : Rozmowy) EXPECT_EQ(l.find("Jaki numer?"), std::string::npos) << l;
        // The line blocks turned both ways.
        EXPECT_TRUE(a.Kierunki.count("OL_JR przyjazd") && a.Kierunki.count("OL_JR odjazd"))
            << ::testing::PrintToString(a.Kierunki);
        EXPECT_TRUE(a.Kierunki.count("JR_BZ odjazd") && a.Kierunki.count("JR_BZ przyjazd"))
            << ::testing::PrintToString(a.Kierunki);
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
    }

    // ---- The post's switchboard and desk, the fixture's to give ----

    // The switchboard's lines.
    virtual const TCentralkaLacza& Lacza() const = 0;
    // Line i rings: the neighbour calls.
    virtual bool Dzwoni(int32_t i) = 0;
    // Line i is shown connected to the handset.
    virtual bool Polaczone(int32_t i) = 0;
    // Line i's key pressed: the line taken, or put down when it is.
    virtual void KluczLacza(int32_t i) = 0;
    // On a line taken to call out, the far end rung when the switchboard
    // does not ring it by itself.
    virtual void Wywolaj() {}
    // A switchboard key held over steps: let go when its steps are over;
    // true while it is held. KlawiszWcisniety asks without stepping.
    virtual bool PuscKlawisz() { return false; }
    virtual bool KlawiszWcisniety() const { return false; }
    // Once a step, before the rest of the desk's work: keys held let go.
    virtual void KrokPulpitu() {}
    // The block OL_JR handed to Olszanka with the permission given.
    virtual void PozwolenieOl() = 0;
    // The direction of the block JR_BZ released (this end holds arrival)
    // or asked for.
    virtual void KierunekBzPulpit(bool Zwolnij) = 0;
    // The crossing X as the desk shows it: closed, open.
    virtual bool XZamkniety() = 0;
    virtual bool XOtwarty() = 0;
    // X closed or opened: begun, gone on with once a step, under way.
    virtual void ZacznijX(bool Zamknij) = 0;
    virtual void KrokX() {}
    virtual bool XWToku() const { return false; }
    // The route from D1 or D2 towards Brzezie: begun, gone on with once a
    // step, under way.
    virtual void UstawTrase(const std::string& Sygnal) = 0;
    virtual void KrokTrasy() {}
    virtual bool TrasaWToku() const { return false; }
    // What the desk keeps of the dispatcher's work forgotten (NowyDyzur).
    virtual void NowyDyzurPulpitu() {}

    std::set<std::string> Pozwolenia;
    // Trains the dispatcher forgets to ask the neighbour ahead for, and
    // trains whose requests he answers with "Stój" until the time given
    // here, when he calls and gives the way himself.
    std::set<std::string> Zapomniane;
    std::map<std::string, double> Odmowione;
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
    bool bzOdjazd_ = false;  // a train towards Brzezie needs it
    int32_t bzCzekaj_ = 0;
    std::size_t logi_ = 0;
    int32_t lacze_ = -1;      // the line taken (its key pressed)
    bool polaczone_ = false;  // it was shown connected
    bool dzwonil_ = false;    // it was taken to answer a call
    bool koniec_ = false;
    int32_t czekaj_ = 0;
    std::deque<TZadanieTel> odpowiedzi_;
    std::map<std::string, std::deque<TZadanieTel>> zadania_;
    std::map<std::string, std::pair<double, std::string>> ponow_;  // train -> when, line
    std::map<std::string, std::pair<double, std::string>> pytaj_;  // train -> when (-1 asked), line
    std::map<std::string, std::pair<double, std::string>> dajPoz_;  // train -> when the way is given, line
    std::set<std::string> zgloszone_;
    std::map<std::string, double> wyprawiane_;
    std::string przejazdDla_;  // the train the crossing X is closed for
};

}  // namespace demo_day
