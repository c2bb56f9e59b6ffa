// The demo day on the route-interlocking variant of the demo post, started
// from the start panel with the demo timetable at 06:00 on a Monday, the
// delay, extra-traffic and fault factors 0, the automatic route setting on,
// factor 100, a seeded generator and fixed real milliseconds per step. The
// test plays the dispatcher: it answers the neighbours' telephone calls and
// makes its own (permission asked and given, arrivals reported), and it
// sends the trains towards Brzezie from the semaphores D1 and D2, which the
// automatic route setting does not watch: the crossing X closed by its desk
// key, the route set by the route interlocking's console command, X opened
// by its key behind the train. The line blocks' far ends have no player of
// their own (the neighbours work their lines by telephone): the test works
// Olszanka's end of the block Ol at the adjacent-track dialog, and hands the
// block to Olszanka at the desk with the permission it gives. The state is
// saved through the menu and a second session started the same way loads it
// and runs on.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "core/console.h"
#include "core/log.h"
#include "core/utils.h"
#include "telephony/centralka.h"
#include "telephony/formltr.h"
#include "telephony/mltr.h"
#include "timetable/lust.h"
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
    bool Stal = false;
    bool Wykolejony = false;
};

// What a run gives: the trains in the order they left, their records, the
// crossing closures and the line blocks' directions seen.
struct TWynikDnia {
    std::vector<std::string> Kolejnosc;
    std::map<std::string, TPociagDnia> Pociagi;
    // Crossing -> its closures: when the barriers left open, how long.
    std::map<std::string, std::vector<std::pair<double, double>>> Zamkniecia;
    std::set<std::string> Kierunki;                         // "Ol odjazd", ...
    std::vector<std::string> StanyOl;                       // the block Ol as it went: "odjazd, zaj.", ...
    std::vector<std::string> WKoncu;                        // trains in the model at the end
    std::vector<bool> Rogatki;                              // rg1 to rg4 open at the end
    std::vector<bool> Usterka;                              // points 2's fault as it went
    double Koniec = 0;
};

class DemoDay : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        KatalogDemo(k, "Usterki=0\r\nOpoznienia=0\r\nRuchDod=0\r\nPotwTel=0\r\n");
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

    TCentralkaLacza* Centralka() {
        if (okno->FCentralkaKTE) return okno->FCentralkaKTE.get();
        return okno->FCentralkaSLK.get();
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
    void Telefon(double teraz) {
        TMLTR& m = *okno->FMLTR;
        TCentralkaLacza* c = Centralka();
        const TLogRozmow& log = m.Okno().Log(false);
        if (logi_ > log.size()) logi_ = 0;
        static const std::regex zpoz("(Olszanka|Brzezie): Czy droga dla poci\\S* (\\S+) .*jest wolna");
        static const std::regex dpoz("(Olszanka|Brzezie): (?:Teraz d|D)la poci\\S* (\\S+) droga jest wolna");
        static const std::regex stoj("(Olszanka|Brzezie): St\\S* poci\\S* (\\S+?)[.,]");
        static const std::regex raport("(Olszanka|Brzezie): Poci\\S* (\\S+) (odjecha|przyjecha)");
        static const std::regex komplet("Olszanka: Poci\\S* (\\S+) przyjecha");
        for (; logi_ < log.size(); ++logi_) {
            const std::string l = log[logi_].Calosc();
            Rozmowy.push_back(l);
            std::smatch w;
            // Olszanka's end of its line block is the user's: a train
            // Olszanka reports arrived is end-blocked there with "Ko".
            if (std::regex_search(l, w, komplet)) koOl_.push_back(w[1]);
            if (lacze_ < 0) continue;
            if (std::regex_search(l, w, zpoz)) {
                odpowiedzi_.push_back({5, w[2], ""});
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
        for (auto i = ponow_.begin(); i != ponow_.end();) {
            if (teraz < i->second.first) {
                ++i;
                continue;
            }
            if (!Pozwolenia.count(i->first) && okno->FSRK->NrPoc(i->first, false) >= 0)
                ZadanieTel(i->second.second, {3, i->first, ""});
            i = ponow_.erase(i);
        }
        if (czekaj_ > 0) {
            --czekaj_;
            return;
        }
        if (lacze_ >= 0) {
            std::deque<TZadanieTel>& z = zadania_[c->NazwaLacza(lacze_)];
            if (!odpowiedzi_.empty()) {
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
                c->OnPolaczenie(c, lacze_, false);
                lacze_ = -1;
                czekaj_ = 3;
            }
            return;
        }
        for (int32_t i = 0; i < c->LiczbaLaczy(); ++i) {
            const std::string nazwa = c->NazwaLacza(i);
            const bool dzwoni = !m.StanLacza(nazwa).KolejkaPusta;
            if (!dzwoni && zadania_[nazwa].empty()) continue;
            c->OnPolaczenie(c, i, true);
            lacze_ = i;
            koniec_ = false;
            if (dzwoni) {
                Pozycja({1, "", ""});
                czekaj_ = 8;
            } else {
                // The dispatcher's call-out; the operator answers.
                c->OnWywolanie(c, i, false);
                czekaj_ = 8;
            }
            return;
        }
    }
    bool TelefonWolny() {
        if (lacze_ >= 0 || czekaj_ > 0 || !ponow_.empty()) return false;
        for (const auto& [l, z] : zadania_)
            if (!z.empty()) return false;
        return true;
    }
    void ZadanieTel(const std::string& Lacze, TZadanieTel z) { zadania_[Lacze].push_back(std::move(z)); }
    void NowyDyzur() {
        logi_ = 0;
        lacze_ = -1;
        koniec_ = false;
        czekaj_ = 0;
        odpowiedzi_.clear();
        zadania_.clear();
        ponow_.clear();
        Pozwolenia.clear();
        zgloszone_.clear();
        wyprawiane_.clear();
        przejazd_ = {};
        koOl_.clear();
        pozOl_ = 0;
    }

    // ---- The neighbour's end of the line block ----

    // The user plays Olszanka's end of the block Ol at the adjacent-track
    // dialog (the neighbour works its line by telephone only): a train that
    // Olszanka reported arrived is end-blocked with "Ko".
    void KoniecOl() {
        if (pozOl_ > 0) Przycisk(--pozOl_ > 0 ? 'w' : 'z', "Ol_poz");
        if (koOl_.empty()) return;
        TOknoGlowne& o = *okno;
        o.btnTorySzlClick();
        const auto& pozycje = o.FKnTorSzl->Pozycje();
        const auto poz = std::find(pozycje.begin(), pozycje.end(), "Ol");
        ASSERT_NE(poz, pozycje.end());
        o.FKnTorSzl->Wybierz(static_cast<int32_t>(poz - pozycje.begin()));
        o.FKnTorSzl->KliknijPrzycisk(1);
        KoOl.push_back(koOl_.front());
        koOl_.pop_front();
    }

    // ---- The dispatcher at the desk ----

    // A desk button pressed (w) or released (z) through the console.
    void Przycisk(char Jak, const std::string& Nazwa) {
        ConsoleSendCommand("MNEG", std::string(1, Jak) + " " + Nazwa);
    }
    bool XZamkniety() {
        const TMZG& m = okno->FMNEG->GetMZG();
        return m.FStanPrzej(m.FNrPrzej("X")).Zamk;
    }
    // Departures towards Brzezie from the semaphores: once permission is
    // given and the time has come, X is closed by its key and the route set;
    // X is opened by its key once the train has passed it.
    void Wyprawianie(double teraz, std::map<std::string, TPociagDnia>& Pociagi) {
        // A key is held until the crossing shows what it asks (at most a
        // minute), as the keys are worked.
        if (przejazd_.Zwolnij > 0) {
            const bool gotowe = przejazd_.Klawisz == "X_zrg" ? XZamkniety() : !XZamkniety();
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
            if (XZamkniety()) {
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
            ConsoleSendCommand("MZG", std::string("przeb ") + (x > 740 ? "D1" : "D2") + " kpBz");
        }
    }

    // Steps until Do (or until Warunek holds after Do), playing the
    // dispatcher and recording into w.
    void Przebieg(double Do, TWynikDnia& w, const std::function<bool()>& Warunek = nullptr) {
        TOknoGlowne& o = *okno;
        std::size_t logi = OUDebugLog().Items().size();
        std::map<std::string, double> zamkniete;
        int32_t kroki = 0;
        while (kroki < 100000) {
            const double teraz0 = o.FSRK->Czas();
            if (teraz0 >= Do && (!Warunek || Warunek())) break;
            if (o.Kontrolki().tbrSymTempo != 8) o.UstawPozycjeTempa(8);
            Krok(kMsKroku);
            ++kroki;
            const double teraz = o.FSRK->Czas();
            Telefon(teraz);
            KoniecOl();
            Wyprawianie(teraz, w.Pociagi);
            ShowQueuedMsgBoxes();
            for (const TOUTextMessage& b : okienka.Okienka) Okienka.push_back(Godz(teraz) + " " + b.Caption + ": " + b.Text);
            okienka.Okienka.clear();
            const auto& it = OUDebugLog().Items();
            if (logi > it.size()) logi = 0;
            for (; logi < it.size(); ++logi) {
                static const std::regex kier("Blokada (Ol|Bz) Kier\\. (odjazd|przyjazd)");
                std::smatch m;
                if (it[logi].Category == "LBL" && std::regex_search(it[logi].Text, m, kier)) {
                    w.Kierunki.insert(std::string(m[1]) + " " + std::string(m[2]));
                    if (m[1] == "Ol") w.StanyOl.push_back(std::string(m[2]) + m.suffix().str());
                }
            }
            // The crossings: X by its barrier rg1, Lipowa by rg3.
            for (const auto& [nazwa, rg] : {std::pair<const char*, const char*>{"X", "rg1"}, {"Lipowa", "rg3"}}) {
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
                if (p.Wejscie < 0) p.Wejscie = teraz;
                p.Wykolejony = p.Wykolejony || t.wykolejony;
                const bool wStacji = x > kWjazdA + 30 && x < kWjazdB - 30;
                if (wStacji && t.v == 0.0f && !p.Stal) {
                    p.Stal = true;
                    p.Przyjazd = teraz;
                    p.PozycjaPostoju = x;
                }
                // The departure: the last moment it stood in the station.
                if (p.Stal && wStacji && t.v == 0.0f) p.Odjazd = teraz;
                if (!p.Stal && p.Przyjazd < 0 && x > 590 && x < 620) p.Przyjazd = p.Odjazd = teraz;
                // The arrival reported to the neighbour it came from and
                // the permission asked of the next.
                if (wStacji && !zgloszone_.count(t.nazwa)) {
                    zgloszone_.insert(t.nazwa);
                    const bool doBz = DoBrzezia(t.nazwa);
                    ZadanieTel(doBz ? "LO" : "LB", {8, t.nazwa, HM(teraz)});
                    ZadanieTel(doBz ? "LB" : "LO", {3, t.nazwa, ""});
                }
            }
            for (auto& [n, p] : w.Pociagi) {
                if (sa.count(n) || p.Wyjscie >= 0 || p.Wejscie < 0) continue;
                p.Wyjscie = teraz;
                w.Kolejnosc.push_back(n);
            }
        }
        for (const auto& [nazwa, od] : zamkniete) w.Zamkniecia[nazwa].push_back({od, o.FSRK->Czas() - od});
        w.WKoncu.clear();
        for (const TSRKSklad& t : o.FSRK->FSklady) w.WKoncu.push_back(t.nazwa);
        w.Koniec = o.FSRK->Czas();
        w.Rogatki.clear();
        for (const char* rg : {"rg1", "rg2", "rg3", "rg4"}) w.Rogatki.push_back(o.FSRK->RgOtwarta(o.FSRK->NrRg(rg)));
    }

    TempDir k;
    std::set<std::string> Pozwolenia;
    std::vector<std::string> Rozmowy;
    std::vector<std::string> Okienka;
    std::vector<std::string> KoOl;  // trains end-blocked at Olszanka's end

private:
    std::deque<std::string> koOl_;
    int32_t pozOl_ = 0;  // steps the key Ol_poz is still held
    std::size_t logi_ = 0;
    int32_t lacze_ = -1;
    bool koniec_ = false;
    int32_t czekaj_ = 0;
    std::deque<TZadanieTel> odpowiedzi_;
    std::map<std::string, std::deque<TZadanieTel>> zadania_;
    std::map<std::string, std::pair<double, std::string>> ponow_;  // train -> when, line
    std::set<std::string> zgloszone_;
    std::map<std::string, double> wyprawiane_;
    struct {
        std::string Pociag;   // the train the crossing X is closed for
        std::string Klawisz;  // the key held
        int32_t Zwolnij = 0;  // steps until it is released
    } przejazd_;
};

// The first crossing of the day: 31101 from Olszanka and 31102 from
// Brzezie meet at Jarzębin at 06:26 to 06:31 and go on; a fault at the quiet
// hour after them. The scene runs to 07:30; at 06:25, both trains standing
// at their platforms, the state is saved through the menu and a second
// session runs on from it.
TEST_F(DemoDay, TheFirstCrossingAndAFaultRunAsPlannedAndASavedMiddleGivesTheSameEnd) {
    TOknoGlowne& o = Start();
    ASSERT_NE(o.FSRK, nullptr);
    ASSERT_NE(o.FMNEG, nullptr);
    EXPECT_EQ(o.FPost, "JarzebinG");
    const double start = o.FSRK->Czas();
    EXPECT_NEAR(start, 0.25, 1e-9);
    const double zapis = std::floor(start) + 6.0 / 24 + 25 * kMinuta;
    const double scena = std::floor(start) + 7.0 / 24;
    const double koniec = std::floor(start) + 8.5 / 24;
    // After the save: the trains run out; at the quiet 06:40 points 2 fail
    // ("brak pracy napędu"), the dispatcher clears the fault in the list at
    // 06:45, which sends the crew, and the crew repairs it before 07:30.
    const double usterka = std::floor(start) + 6.0 / 24 + 40 * kMinuta;
    const double usuniecie = usterka + 5 * kMinuta;
    const auto Reszta = [&](TWynikDnia& w) {
        Przebieg(usterka, w);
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
    a.Pociagi = Plan(start, scena);
    std::set<std::string> plan;
    for (const auto& [n, p] : a.Pociagi) plan.insert(n);
    ASSERT_EQ(plan, (std::set<std::string>{"31101", "31102"}));
    for (const auto& [n, p] : a.Pociagi) EXPECT_TRUE(p.Postoj && !p.Tor.empty()) << n;

    // Saved through the menu with the telephone at rest.
    Przebieg(zapis, a, [this] { return TelefonWolny(); });
    const std::string plik = k / "zapis/rano.sav";
    widok.WybranyPlik = plik;
    o.MenuKlik(3);
    ASSERT_TRUE(std::filesystem::is_regular_file(plik));
    const double zapisano = o.FSRK->Czas();
    TWynikDnia b = a;  // the second session starts from what was seen here
    RandSeed(kZiarno);
    Reszta(a);

    // Each train entered from its neighbour, stopped on its timetable track
    // and left to the other neighbour within the tolerance.
    for (const std::string& n : plan) {
        const TPociagDnia& p = a.Pociagi[n];
        SCOPED_TRACE(n + " planned " + Godz(p.PlanPrz) + " / " + Godz(p.PlanOdj));
        EXPECT_FALSE(p.Wykolejony);
        ASSERT_GE(p.Wejscie, 0) << "never entered";
        ASSERT_TRUE(p.Stal) << "never stopped at the post";
        EXPECT_GE(p.Przyjazd, p.PlanPrz - kWczesniej) << Godz(p.Przyjazd);
        EXPECT_LE(p.Przyjazd, p.PlanPrz + kTolerancja) << Godz(p.Przyjazd);
        // Track 1 lies along y 0, track 2 along y 5; the stop is between the
        // W4 board and the exit signal of the train's direction.
        const bool tor1 = p.Tor == "1";
        if (DoBrzezia(n)) {
            EXPECT_GE(p.PozycjaPostoju, tor1 ? 725 - 5 : 685 - 5) << p.Tor;
            EXPECT_LE(p.PozycjaPostoju, tor1 ? 755 : 715) << p.Tor;
        } else {
            EXPECT_LE(p.PozycjaPostoju, tor1 ? 475 + 5 : 513 + 5) << p.Tor;
            EXPECT_GE(p.PozycjaPostoju, tor1 ? 445 : 483) << p.Tor;
        }
        EXPECT_GE(p.Odjazd, p.PlanOdj - 40 * kSekunda) << "left before its time: " << Godz(p.Odjazd);
        EXPECT_LE(p.Odjazd, p.PlanOdj + kTolerancja) << Godz(p.Odjazd);
        EXPECT_GE(p.Wyjscie, p.Odjazd) << "still in the model";
    }
    for (const std::string& n : plan)
        EXPECT_TRUE(std::find(a.WKoncu.begin(), a.WKoncu.end(), n) == a.WKoncu.end()) << n;
    // The neighbours asked for and gave permission on the telephone (for
    // the scene's trains and the next ones).
    for (const std::string& n : plan) EXPECT_TRUE(Pozwolenia.count(n)) << n;
    for (const char* d : {"Dla pociągu 31101 droga jest wolna.", "Dla pociągu 31102 droga jest wolna."})
        EXPECT_TRUE(std::any_of(Rozmowy.begin(), Rozmowy.end(),
                                [&](const std::string& l) { return l.find("JarzebinG: " + std::string(d)) != std::string::npos; }))
            << d;
    // The line block towards Olszanka turned for the departure of 31102;
    // the one towards Brzezie let 31101 out.
    EXPECT_TRUE(a.Kierunki.count("Ol przyjazd") && a.Kierunki.count("Ol odjazd")) << ::testing::PrintToString(a.Kierunki);
    EXPECT_TRUE(a.Kierunki.count("Bz odjazd")) << ::testing::PrintToString(a.Kierunki);
    // Olszanka reported 31102 arrived and its end of the block Ol was worked
    // with "Ko": the block, taken by 31102, is free again, and it is handed
    // back to Olszanka with the permission for 441001 at 07:40.
    EXPECT_EQ(KoOl, std::vector<std::string>{"31102"});
    const auto zajety = std::find(a.StanyOl.begin(), a.StanyOl.end(), "odjazd, zaj.");
    ASSERT_NE(zajety, a.StanyOl.end()) << ::testing::PrintToString(a.StanyOl);
    EXPECT_EQ(std::vector<std::string>(zajety, a.StanyOl.end()),
              (std::vector<std::string>{"odjazd, zaj.", "odjazd", "przyjazd"}));
    // Before the fault X closed once, for 31101, by its key before its
    // route could be set, and opened by its key once the route let it go;
    // Lipowa closed for both trains by its detection and opened again, each
    // of its closures short.
    const auto wScenie = [&](const char* x) {
        std::vector<double> d;
        for (const auto& [od, ile] : a.Zamkniecia[x])
            if (od < usterka) d.push_back(ile);
        return d;
    };
    EXPECT_EQ(wScenie("X").size(), 1u);
    for (const double z : wScenie("X")) EXPECT_LT(z, kMaksZamkniecie) << z * 1440 << " min";
    EXPECT_EQ(wScenie("Lipowa").size(), 2u);
    for (const double z : wScenie("Lipowa")) EXPECT_LT(z, kMaksZamkniecie) << z * 1440 << " min";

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
    EXPECT_EQ(b.Rogatki, a.Rogatki);
    EXPECT_EQ(b.Usterka, a.Usterka);
}

}  // namespace demo_day_test
