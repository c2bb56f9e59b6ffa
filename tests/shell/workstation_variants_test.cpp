// The demo post's three workstation variants (EB3, EB300, C900) played as a
// dispatcher meets them. Started as "-p" starts them, a quiet start raises
// no alarm, and every route of the post set from the workstation's own
// command line and released again leaves the alarm list empty (the crossing
// X closed for the exits over it as each workstation's user closes it: by
// command on the EB workstations, from its panel on the C900). Each has the
// relay post's telephones: started from the start panel with the demo
// timetable and the automatic route setting on, the neighbours call on the
// switchboard for the morning's first trains, the dispatcher gives them the
// way, and the trains come in to the station; and the whole demo day runs on
// each, the dispatcher of the relay post's day test working the variant's
// own workstation and switchboard.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <ostream>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "core/console.h"
#include "core/resources.h"
#include "core/utils.h"
#include "crossings/panels/pkata.h"
#include "desks/relay/pulpit.h"
#include "desks/workstation/c900.h"
#include "desks/workstation/eb300.h"
#include "desks/workstation/mneb3.h"
#include "telephony/centralka_slk.h"
#include "telephony/formltr.h"
#include "telephony/mltr.h"
#include "tests/shell/shell_support.h"
#include "tests/shell/support/demo_day.h"
#include "tests/shell/support/panel_faces.h"

namespace workstation_variants_test {

namespace {

using demo_day::kMinuta;
using demo_day::kWjazdA;
using demo_day::kWjazdB;

// The variants: their post, the title the start panel lists them by.
struct TWariant {
    const char* Post;
    const char* Tytul;
};
void PrintTo(const TWariant& W, std::ostream* Os) { *Os << W.Post; }
const TWariant kWarianty[] = {
    {"JarzebinK_EB3", "Jarzębin (stanowisko EB3)"},
    {"JarzebinK_EB300", "Jarzębin (stanowisko EB300)"},
    {"JarzebinK_C900", "Jarzębin (stanowisko C900)"},
};

// A route of the post: its start and end signal, shunting or train.
struct TTrasa {
    const char* Poczatek;
    const char* Koniec;
    bool Manewrowa;
};

// Every route the post's schema has: the entries from A and B onto tracks 1
// and 2, the exits towards Brzezie and Olszanka, and the two shunting
// routes of siding 4. An entry onto track 2 throws the hand-operated points
// 3 and derailer wk4 for its flank; the shunting routes throw them the
// other way. An exit towards Olszanka takes the line block OL_JR with
// Olszanka's permission, which goes with the first signal cleared onto it:
// the second exit is set in a session of its own.
const TTrasa kTrasy[] = {
    {"A", "D1", false},   {"A", "D2", false},   {"B", "C1", false},    {"B", "C2", false},
    {"D1", "KPBZ", false}, {"D2", "KPBZ", false}, {"C1", "KPOL", false}, {"TM4", "C2", true},
    {"A", "KZ4", true},
};
const TTrasa kDrugieWyjscie = {"C2", "KPOL", false};

// The session's workstation: one of the EB ones or the C900.
struct TStanowisko {
    TMNBazEB* EB = nullptr;
    TMNC900* C900 = nullptr;
};
TStanowisko Stanowisko(const TOknoGlowne& o)
{
    if (!o.FStanowisko) return {};
    return {dynamic_cast<TMNBazEB*>(&o.FStanowisko->Baza()), dynamic_cast<TMNC900*>(&o.FStanowisko->Baza())};
}

// A command typed on the workstation's command line and sent as the
// dispatcher sends it: the EB3's line and "Wykonaj", the EB300's box opened
// and Enter, the C900's line and "P"; each runs a second later.
void PolecenieStanowiska(const TStanowisko& s, const std::string& Tekst)
{
    if (auto* eb3 = dynamic_cast<TMNEB3*>(s.EB)) {
        eb3->ZmianaLinii(Tekst);
        eb3->Wykonaj();
    } else if (auto* eb300 = dynamic_cast<TMNEB300*>(s.EB)) {
        eb300->PoleWidoczne = true;
        eb300->PoleTekst = Tekst;
        eb300->PolecenieKeyDown(13);
    } else if (s.C900 != nullptr) {
        s.C900->Wiersz = Tekst;
        s.C900->PrzejmijWiersz(-1, false, true);
        s.C900->Wykonaj();
    }
}

// The alarms the workstation lists, as "object: text".
std::vector<std::string> AlarmyStanowiska(const TStanowisko& s)
{
    std::vector<std::string> w;
    if (s.EB != nullptr) {
        for (const TMNBazEBZdarzenie& a : s.EB->Alarmy) w.push_back(a.Obiekt + ": " + a.Zdarzenie);
    } else if (s.C900 != nullptr) {
        const auto& k = s.C900->Komunikaty();
        for (const TMNC900Alarm& a : s.C900->Alarmy()) {
            const bool wpis = a.Wpis >= 0 && static_cast<std::size_t>(a.Wpis) < k.size();
            w.push_back(wpis ? k[static_cast<std::size_t>(a.Wpis)].Element + ": " +
                                   k[static_cast<std::size_t>(a.Wpis)].Zdarzenie
                             : "?");
        }
    }
    return w;
}

// A panel's button named Nazwa pressed (Dol) or let go with the mouse at its
// middle; false when the panel has no such button.
bool MyszPrzycisk(TPulpit& Panel, const std::string& Nazwa, bool Dol)
{
    for (int32_t i = 0; i < Panel.LiczbaPrz(); ++i) {
        if (Panel.NazwaPrz(i) != Nazwa) continue;
        int32_t x = 0;
        int32_t y = 0;
        Panel.SrodekPrz(i, x, y);
        if (Dol) {
            Panel.MyszDol(TPtMysz::Lewy, false, false, x, y);
        } else {
            Panel.MyszGora(TPtMysz::Lewy, false, false, x, y);
        }
        return true;
    }
    return false;
}

class WorkstationVariants : public demo_day::TStartDnia, public ::testing::WithParamInterface<TWariant> {
protected:
    // The start panel: the variant, the demo timetable, 06:00 on Monday,
    // the user's settings without faults, delays or extra traffic.
    TOknoGlowne& StartZPanelu()
    {
        UstawieniaBezZaklocen(KatalogSesji(DaneDemo()));
        TOknoGlowne& o = TStartDnia::Start(DaneDemo(), GetParam().Tytul);
        EXPECT_NE(o.FStanowisko, nullptr);
        return o;
    }

    // The post started as "-p" starts it, at real time.
    void Start()
    {
        TOknoGlowne& o = UruchomOffline(DaneDemo());
        o.Kontrolki().cbUKonfigPost = GetParam().Post;
        o.btnUKonfigStartClick();
        ASSERT_NE(o.FStanowisko, nullptr);
        eb_ = dynamic_cast<TMNBazEB*>(&o.FStanowisko->Baza());
        c900_ = dynamic_cast<TMNC900*>(&o.FStanowisko->Baza());
        ASSERT_TRUE(eb_ != nullptr || c900_ != nullptr);
        o.UstawPozycjeTempa(2);
    }
    void Sekundy(int32_t s)
    {
        for (int32_t i = 0; i < 10 * s; ++i) Krok(100);
    }

    std::vector<std::string> Alarmy() const { return AlarmyStanowiska({eb_, c900_}); }
    void Polecenie(const std::string& Tekst) { PolecenieStanowiska({eb_, c900_}, Tekst); }
    // The grammar of each workstation: route and release commands.
    std::string Przebieg(const TTrasa& t) const
    {
        if (c900_ != nullptr)
            return std::string("JR,") + t.Poczatek + ",JR," + t.Koniec + (t.Manewrowa ? ",MAN" : ",POC");
        return std::string(t.Manewrowa ? "MAN " : "POC ") + t.Poczatek + " " + t.Koniec;
    }
    std::string Zwolnienie(const TTrasa& t) const
    {
        if (c900_ != nullptr) return std::string("JR,") + t.Poczatek + (t.Manewrowa ? ",ZDM" : ",ZDP");
        return std::string("PZW ") + t.Poczatek;
    }

    // The crossing X closed (or opened) as the workstation's user does it:
    // on the EB workstations by the crossing command, on the C900, which
    // has none, from X's category-A panel, its left barriers' button held
    // with the mouse until they report it, then the right ones'.
    void PrzejazdX(bool Zamknij)
    {
        if (c900_ == nullptr) {
            Polecenie(Zamknij ? "PDZ X" : "PDO X");
            Sekundy(Zamknij ? 40 : 15);
            return;
        }
        TPKatA* p = okno->FPKatA.get();
        ASSERT_NE(p, nullptr);
        const int32_t nr = p->PrzejZnajdz("X");
        ASSERT_GE(nr, 0);
        const TPKAPrzejazd& x = p->Przejazdy[static_cast<std::size_t>(nr)];
        const uint8_t stan = Zamknij ? 1 : 2;
        TrzymajPrzycisk(*p->PrzejPulpit(nr), Zamknij ? "zrgl" : "orgl", [&] { return x.StanL == stan; });
        TrzymajPrzycisk(*p->PrzejPulpit(nr), Zamknij ? "zrgp" : "orgp", [&] { return x.StanP == stan; });
        EXPECT_EQ(x.StanL, stan);
        EXPECT_EQ(x.StanP, stan);
        Sekundy(2);
    }
    // A panel's button held down with the mouse until Gotowe holds, a minute
    // at most, then let go.
    void TrzymajPrzycisk(TPulpit& Panel, const std::string& Nazwa, const std::function<bool()>& Gotowe)
    {
        ASSERT_TRUE(MyszPrzycisk(Panel, Nazwa, true)) << Nazwa;
        for (int32_t i = 0; i < 600 && !Gotowe(); ++i) Krok(100);
        MyszPrzycisk(Panel, Nazwa, false);
        Krok(100);
    }

    TMZG& MZG() const { return okno->FStanowisko->Baza().GetMZG(); }
    // A route from the signal is locked.
    bool Ustawiony(const TTrasa& t) const
    {
        const TMZGStanSygn s = MZG().FStanSygn(MZG().FNrSygn(t.Poczatek == std::string("TM4") ? "Tm4" : t.Poczatek));
        return s.UtwPoc || s.UtwMan;
    }

    // Olszanka's permission on the line block OL_JR, asked for on the
    // telephone: the line to Olszanka taken on the switchboard, "Czy droga
    // dla pociągu ... jest wolna?" said, Olszanka's answer heard, the call
    // ended and the line put down.
    void PozwolenieOlszanki()
    {
        TOknoGlowne& o = *okno;
        ASSERT_NE(o.FCentralkaSLK, nullptr);
        const int32_t lo = o.FCentralkaSLK->NrLacza("LO");
        o.FCentralkaSLK->PrzyciskLacza(lo);
        Sekundy(5);
        ASSERT_TRUE(o.FMLTR->Polaczony());
        const std::size_t przed = o.FMLTR->Okno().Log(false).size();
        Powiedz(3, "99123");
        Sekundy(30);
        const TLogRozmow& log = o.FMLTR->Okno().Log(false);
        ASSERT_GT(log.size(), przed);
        const std::string odpowiedz = log.back().Calosc();
        EXPECT_NE(odpowiedz.find("Olszanka: Dla pociągu 99123 droga jest wolna."), std::string::npos) << odpowiedz;
        Powiedz(51, "");
        Sekundy(5);
        o.FCentralkaSLK->PrzyciskLacza(lo);
        Sekundy(5);
    }
    // The route set from its start signal's command, released by the
    // release command; an exit towards Brzezie with X closed before and
    // opened after, one towards Olszanka with its permission asked first.
    // The alarm list stays empty.
    void UstawIZwolnij(const TTrasa& t)
    {
        SCOPED_TRACE(Przebieg(t));
        const bool przezX = std::string(t.Koniec) == "KPBZ";
        if (przezX) PrzejazdX(true);
        if (std::string(t.Koniec) == "KPOL") PozwolenieOlszanki();
        Polecenie(Przebieg(t));
        Sekundy(10);
        EXPECT_TRUE(Ustawiony(t));
        Polecenie(Zwolnienie(t));
        Sekundy(10);
        EXPECT_FALSE(Ustawiony(t)) << "released";
        if (przezX) PrzejazdX(false);
        EXPECT_EQ(Alarmy(), std::vector<std::string>{});
    }

    static std::string Kolory(const TPKWParaKolorow& K)
    {
        return std::to_string(K.Kolor) + "/" + std::to_string(K.Drugi);
    }
    // The workstation's diagram.
    const TPKW& Diagram() const { return eb_ != nullptr ? eb_->PKW : c900_->Diagram(); }
    // What the line blocks show: each block's symbol and its section track,
    // as texts to compare.
    std::vector<std::string> Blokady() const
    {
        const TPKW& d = Diagram();
        std::vector<std::string> w;
        for (const char* b : {"OL_JR", "JR_BZ"}) {
            const int32_t blok = d.BlokZnajdz(b);
            if (blok >= 0) {
                std::string t = b;
                for (const TPKWStanPLinia& l : d.BlokStanSymb(blok).PLinie)
                    t += " " + Kolory(l.Linia) + "," + Kolory(l.Wypelnienie);
                for (const TPKWStanKolo& k : d.BlokStanSymb(blok).Kola)
                    t += " o" + Kolory(k.Linia) + "," + Kolory(k.Wypelnienie);
                w.push_back(t);
            }
            const int32_t tor = d.TorZnajdz(std::string(b) + "_pit1");
            if (tor >= 0) {
                const TPKWStanToru t = d.TorStan(tor);
                w.push_back(std::string(b) + "_pit1 " + Kolory(t.Kolor1));
            }
        }
        return w;
    }
    // The register as texts: time, object and event of every entry.
    std::vector<std::string> Rejestr() const
    {
        std::vector<std::string> w;
        if (eb_ != nullptr) {
            for (const TMNBazEBZdarzenie& z : eb_->Zdarzenia)
                w.push_back(std::to_string(z.Czas) + " " + z.Obiekt + ": " + z.Zdarzenie);
        } else {
            for (const TMNC900Komunikat& k : c900_->Komunikaty())
                w.push_back(std::to_string(k.Czas) + " " + k.Element + ": " + k.Zdarzenie);
        }
        return w;
    }

    // An item of the telephone's list said with the train number.
    void Powiedz(int32_t Pozycja, const std::string& Numer)
    {
        TFormLTR& f = okno->FMLTR->Okno();
        f.cbTelNumer.Tekst = Numer;
        f.cbTelOpis.Tekst = "";
        f.edtTelTor.Tekst = "";
        f.edtTelGodz.Tekst = "";
        okno->FMLTR->sPrzyciskTel(Pozycja);
    }

    // The dispatcher at the switchboard, once a step: a ringing line is
    // taken by its key and answered ("Słucham"), a neighbour asking whether
    // the way is free for a train is told it is ("Danie poz."), a report is
    // acknowledged ("Przyjąłem"); with nothing left to say the call is ended
    // ("Koniec") and the line put down by its key again.
    void Telefon()
    {
        TCentralkaSLK& c = *okno->FCentralkaSLK;
        TMLTR& m = *okno->FMLTR;
        const TLogRozmow& log = m.Okno().Log(false);
        if (logi_ > log.size()) logi_ = 0;
        static const std::regex zpoz("(Olszanka|Brzezie): Czy droga dla poci\\S* (\\S+) .*jest wolna");
        static const std::regex raport("(Olszanka|Brzezie): Poci\\S* (\\S+) (odjecha|przyjecha)");
        for (; logi_ < log.size(); ++logi_) {
            const std::string l = log[logi_].Calosc();
            std::smatch w;
            if (std::regex_search(l, w, zpoz)) {
                Pytania.insert(std::string(w[1]) + " " + std::string(w[2]));
                odpowiedzi_.push_back({5, w[2]});
            } else if (std::regex_search(l, w, raport)) {
                odpowiedzi_.push_back({2, ""});
            }
        }
        if (czekaj_ > 0) {
            --czekaj_;
            return;
        }
        if (lacze_ < 0) {
            for (int32_t i = 0; i < c.LiczbaLaczy(); ++i) {
                if (!c.Lacza()[static_cast<std::size_t>(i)].Dzwoni) continue;
                Dzwonily.insert(c.NazwaLacza(i));
                c.PrzyciskLacza(i);
                lacze_ = i;
                koniec_ = false;
                // The call taken with the post's name.
                odpowiedzi_.insert(odpowiedzi_.begin(), {1, ""});
                czekaj_ = 3;
                return;
            }
            return;
        }
        if (!odpowiedzi_.empty()) {
            Powiedz(odpowiedzi_.front().first, odpowiedzi_.front().second);
            odpowiedzi_.erase(odpowiedzi_.begin());
            czekaj_ = 4;
        } else if (!koniec_) {
            Powiedz(51, "");
            koniec_ = true;
            czekaj_ = 3;
        } else {
            c.PrzyciskLacza(lacze_);
            lacze_ = -1;
            czekaj_ = 2;
        }
    }

    // Steps of 2 s of simulated time (factor 100) until Do, the dispatcher
    // at the telephone; where each train first stood still in the station.
    void Przebieg(double Do)
    {
        TOknoGlowne& o = *okno;
        for (int32_t n = 0; n < 20000 && o.FSRK->Czas() < Do; ++n) {
            if (o.Kontrolki().tbrSymTempo != 8) o.UstawPozycjeTempa(8);
            Krok(20);
            Telefon();
            ShowQueuedMsgBoxes();
            okienka.Okienka.clear();
            for (const TSRKSklad& t : o.FSRK->FSklady) {
                if (t.osie.empty() || t.v != 0.0f || Postoje.count(t.nazwa)) continue;
                const double x = t.osie[0].x;
                if (x > kWjazdA + 30 && x < kWjazdB - 30) Postoje[t.nazwa] = t.osie[0].y;
            }
        }
    }

    TMNBazEB* eb_ = nullptr;
    TMNC900* c900_ = nullptr;
    std::set<std::string> Dzwonily;          // the lines that rang
    std::set<std::string> Pytania;           // "neighbour train" asked for
    std::map<std::string, double> Postoje;   // train -> y where it stood in the station

private:
    std::size_t logi_ = 0;
    int32_t lacze_ = -1;
    bool koniec_ = false;
    int32_t czekaj_ = 0;
    std::vector<std::pair<int32_t, std::string>> odpowiedzi_;
};

TEST_P(WorkstationVariants, AQuietStartAndEveryRouteSetAndReleasedRaiseNoAlarm)
{
    const TLicaPaneli lica;
    Start();
    Sekundy(10);
    EXPECT_EQ(Alarmy(), std::vector<std::string>{}) << "after the first 10 s";
    for (const TTrasa& t : kTrasy) UstawIZwolnij(t);
    okno.reset();

    Start();
    Sekundy(10);
    UstawIZwolnij(kDrugieWyjscie);
}

// A load restores what was saved: saved with the line blocks as they stand
// after the start, loaded into a fresh session and run on, the blocks show
// what they showed and the register holds what it held, with no event
// stamped at the load.
TEST_P(WorkstationVariants, ALoadRestoresTheLineBlocksAndTheRegister)
{
    Start();
    Sekundy(10);
    const std::vector<std::string> blokady = Blokady();
    const std::vector<std::string> rejestr = Rejestr();
    ASSERT_FALSE(blokady.empty());
    // The lines are free: on the EB screens their sections are not red.
    if (eb_ != nullptr) {
        for (const std::string& b : blokady) {
            if (b.find("_pit1 ") != std::string::npos) {
                EXPECT_EQ(b.find(" 255/"), std::string::npos) << b;
            }
        }
    }
    const std::string plik = okno->FKatalog + "zapis/blokady.sav";
    okno->ZapiszPlikStanu(plik);
    okno.reset();

    Start();
    Sekundy(3);
    ASSERT_TRUE(okno->WczytajPlikStanu(plik, true, false));
    Sekundy(5);
    EXPECT_EQ(Blokady(), blokady);
    EXPECT_EQ(Rejestr(), rejestr);
}

// The situation view's first window shows the dispatcher's area, as the
// relay post's does: the station between the entry signals fills it, not
// the whole layout of the line. Started as "-p" starts it and from the start
// panel.
TEST_P(WorkstationVariants, TheViewsFirstWindowFramesTheStation)
{
    TOknoGlowne& e = UruchomOffline(DaneDemo());
    e.Kontrolki().cbUKonfigPost = "Jarzebin_E";
    e.btnUKonfigStartClick();
    ASSERT_NE(e.FPSTeren->Okno(0), nullptr);
    const TOUView przekaznikowa = e.FPSTeren->Okno(0)->WidokAkt;
    okno.reset();

    for (const bool panel : {false, true}) {
        SCOPED_TRACE(panel ? "start panel" : "-p");
        if (panel) {
            StartZPanelu();
        } else {
            Start();
        }
        const TPSTOkno* w = okno->FPSTeren->Okno(0);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->WidokAkt.CX, przekaznikowa.CX);
        EXPECT_EQ(w->WidokAkt.CY, przekaznikowa.CY);
        EXPECT_EQ(w->WidokAkt.Zoom, przekaznikowa.Zoom);
        // The picture's width in metres holds A to B (x 387 to 814) and is
        // less than half the layout's 1.9 km.
        const double pol = w->ObrazSzer / 2.0 / w->WidokAkt.Zoom;
        EXPECT_LE(w->WidokAkt.CX - pol, kWjazdA);
        EXPECT_GE(w->WidokAkt.CX + pol, kWjazdB);
        EXPECT_LT(2 * pol, 950.0);
        okno.reset();
    }
}

// The switchboard window of every variant is the relay post's: the same
// member in its archive, the same lines in the session.
TEST_P(WorkstationVariants, HasTheRelayPostsSwitchboard)
{
    TOUArrayOfString jr;
    TOUArrayOfString wariant;
    ASSERT_TRUE(LoadResourceText(DaneDemo() + "post", "Jarzebin_E.ors", "Jarzebin_E.slk", false, 0, jr));
    const std::string post = GetParam().Post;
    ASSERT_TRUE(LoadResourceText(DaneDemo() + "post", post + ".ors", post + ".slk", false, 0, wariant));
    EXPECT_EQ(wariant, jr);

    TOknoGlowne& o = StartZPanelu();
    ASSERT_NE(o.FCentralkaSLK, nullptr);
    std::vector<std::string> lacza;
    for (int32_t i = 0; i < o.FCentralkaSLK->LiczbaLaczy(); ++i)
        lacza.push_back(o.FCentralkaSLK->NazwaLacza(i) + " " + o.FCentralkaSLK->OpisLacza(i));
    EXPECT_EQ(lacza, (std::vector<std::string>{"LO Olszanka", "LB Brzezie"}));
    ASSERT_NE(o.FMLTR, nullptr);
    EXPECT_TRUE(o.FMLTR->Powiazany());
}

// The morning's first trains, 31101 from Olszanka (06:27 on track 1) and
// 31102 from Brzezie (06:26 on track 2): each neighbour calls to ask for the
// way, is given it, sends its train, and the automatic route setting takes
// it in onto its track, where it stops.
TEST_P(WorkstationVariants, TheNeighboursCallAndTheFirstTrainsComeIn)
{
    TOknoGlowne& o = StartZPanelu();
    ASSERT_NE(o.FCentralkaSLK, nullptr);
    ConsoleSendCommand("ANP", "wlacz");
    RandSeed(109);
    const double dzien = std::floor(o.FSRK->Czas());
    Przebieg(dzien + 6 * 60 * kMinuta + 29 * kMinuta);
    EXPECT_EQ(Dzwonily, (std::set<std::string>{"LO", "LB"}));
    EXPECT_TRUE(Pytania.count("Olszanka 31101")) << ::testing::PrintToString(Pytania);
    EXPECT_TRUE(Pytania.count("Brzezie 31102")) << ::testing::PrintToString(Pytania);
    // On their timetable tracks: track 1 along y 0, track 2 along y 5.
    ASSERT_TRUE(Postoje.count("31101")) << ::testing::PrintToString(Postoje);
    EXPECT_NEAR(Postoje["31101"], 0.0, 1.0);
    ASSERT_TRUE(Postoje.count("31102")) << ::testing::PrintToString(Postoje);
    EXPECT_NEAR(Postoje["31102"], 5.0, 1.0);
}

INSTANTIATE_TEST_SUITE_P(Warianty, WorkstationVariants, ::testing::ValuesIn(kWarianty),
                         [](const auto& i) { return std::string(i.param.Post).substr(10); });

// The demo day on a workstation variant: the dispatcher of the day test at
// the variant's own desk. At the switchboard window a line's key takes a
// ringing line, calls out on an idle one (the switchboard rings the far end
// itself) and puts the line down; a line rings while its key blinks and is
// connected while it shows green. At the workstation every command is typed
// on its command line: the block OL_JR handed to Olszanka ("BPZ OL_JR", on
// the C900 "JR,OL_JR,POZ"), the direction of JR_BZ released and asked for
// ("BLZ" and "BLW" on the EB workstations, "ZWBL" and "WBL" on the C900),
// the route from D1 or D2 to kpBz, whose points the interlocking throws.
// The crossing X is closed and opened by the crossing commands on the EB
// workstations and from its category-A panel on the C900, whose commands
// have none: the left barriers' button held until they report it, then the
// right ones'. The workstation's diagram shows X closed or open.
class WorkstationDay : public demo_day::TDzienDyzurnego, public ::testing::WithParamInterface<TWariant> {
protected:
    TOknoGlowne& Start()
    {
        UstawieniaBezZaklocen(KatalogSesji(DaneDemo()));
        TOknoGlowne& o = TDzienDyzurnego::Start(DaneDemo(), GetParam().Tytul);
        s_ = Stanowisko(o);
        return o;
    }

    const TCentralkaLacza& Lacza() const override { return *okno->FCentralkaSLK; }
    const TSLKLacze& Lacze(int32_t i) const { return okno->FCentralkaSLK->Lacza()[static_cast<std::size_t>(i)]; }
    bool Dzwoni(int32_t i) override { return Lacze(i).Dzwoni; }
    bool Polaczone(int32_t i) override { return Lacze(i).Polaczone && Lacze(i).KolorPanelu == SLKZielony; }
    void KluczLacza(int32_t i) override { okno->FCentralkaSLK->PrzyciskLacza(i); }

    bool C900() const { return s_.C900 != nullptr; }
    void Polecenie(const std::string& Tekst) { PolecenieStanowiska(s_, Tekst); }
    void PozwolenieOl() override { Polecenie(C900() ? "JR,OL_JR,POZ" : "BPZ OL_JR"); }
    void KierunekBzPulpit(bool Zwolnij) override
    {
        if (C900()) {
            Polecenie(Zwolnij ? "JR,JR_BZ,ZWBL" : "JR,JR_BZ,WBL");
        } else {
            Polecenie(Zwolnij ? "BLZ JR_BZ" : "BLW JR_BZ");
        }
    }

    // X on the workstation's diagram.
    const TPKW& Diagram() const { return s_.EB != nullptr ? s_.EB->PKW : s_.C900->Diagram(); }
    bool PrzejazdX(std::size_t Stan) const
    {
        const TPKW& d = Diagram();
        const int32_t x = d.PrzejZnajdz("X");
        return x >= 0 && d.Przejazdy()[static_cast<std::size_t>(x)].StanSkr.p[Stan];
    }
    bool XZamkniety() override { return PrzejazdX(2); }
    bool XOtwarty() override { return PrzejazdX(1); }
    TPulpit* PanelX() const
    {
        const int32_t nr = okno->FPKatA ? okno->FPKatA->PrzejZnajdz("X") : -1;
        return nr >= 0 ? okno->FPKatA->PrzejPulpit(nr) : nullptr;
    }
    const TPKAPrzejazd& StanPaneluX() const
    {
        return okno->FPKatA->Przejazdy[static_cast<std::size_t>(okno->FPKatA->PrzejZnajdz("X"))];
    }
    // The command given, or on the C900 the left barriers' button pressed;
    // a minute at most for the crossing to show it.
    void ZacznijX(bool Zamknij) override
    {
        x_ = {Zamknij, 0, 30};
        if (!C900()) {
            Polecenie(Zamknij ? "PDZ X" : "PDO X");
            return;
        }
        ASSERT_NE(PanelX(), nullptr);
        ASSERT_TRUE(MyszPrzycisk(*PanelX(), Zamknij ? "zrgl" : "orgl", true));
    }
    void KrokX() override
    {
        if (x_.Kroki <= 0) return;
        --x_.Kroki;
        if (!C900()) {
            if (x_.Zamknij ? XZamkniety() : XOtwarty()) x_.Kroki = 0;
            return;
        }
        // The barriers of a group down (or up) as the panel reports them:
        // the button let go, the other group's pressed.
        const uint8_t stan = x_.Zamknij ? 1 : 2;
        const char* lewy = x_.Zamknij ? "zrgl" : "orgl";
        const char* prawy = x_.Zamknij ? "zrgp" : "orgp";
        TPulpit& p = *PanelX();
        if (x_.Grupa == 0 && (StanPaneluX().StanL == stan || x_.Kroki == 0)) {
            MyszPrzycisk(p, lewy, false);
            MyszPrzycisk(p, prawy, true);
            x_.Grupa = 1;
            x_.Kroki = 30;
        } else if (x_.Grupa == 1 && (StanPaneluX().StanP == stan || x_.Kroki == 0)) {
            MyszPrzycisk(p, prawy, false);
            x_.Grupa = 2;
            x_.Kroki = 0;
        }
    }
    bool XWToku() const override { return x_.Kroki > 0; }
    void UstawTrase(const std::string& Sygnal) override
    {
        Polecenie(C900() ? "JR," + Sygnal + ",JR,KPBZ,POC" : "POC " + Sygnal + " KPBZ");
    }

    TStanowisko s_;

private:
    struct {
        bool Zamknij = false;
        int32_t Grupa = 0;  // the C900's panel: 0 the left barriers, 1 the right ones, 2 done
        int32_t Kroki = 0;  // steps left to wait for the crossing
    } x_;
};

// The whole day: from 06:00 on Monday to 06:00 on Tuesday every timetable
// train runs between the neighbours through the post by the timetable, the
// dispatcher working the variant's workstation and switchboard; points 2
// fail at the quiet 14:40 and are cleared and repaired. At the end the
// workstation lists no alarm but for points 2.
TEST_P(WorkstationDay, EveryTrainOfTheDayRunsByTheTimetable)
{
    // The C900's dispatcher uses the crossing panel.
    std::optional<TLicaPaneli> lica;
    if (std::string(GetParam().Post).ends_with("C900")) lica.emplace(false);
    TOknoGlowne& o = Start();
    ASSERT_NE(o.FSRK, nullptr);
    ASSERT_NE(o.FCentralkaSLK, nullptr);
    ASSERT_NE(o.FMLTR, nullptr);
    ASSERT_TRUE(s_.EB != nullptr || s_.C900 != nullptr);
    const double start = o.FSRK->Czas();
    EXPECT_NEAR(start, 0.25, 1e-9);
    const double dzien = std::floor(start);
    const double koniec = dzien + 1 + 6.0 / 24;
    const double usterka = dzien + 14.0 / 24 + 40 * kMinuta;
    Wlacz();
    demo_day::TWynikDnia a;
    a.Pociagi = Plan(start, koniec);
    std::vector<std::string> plan;
    for (const auto& [n, p] : a.Pociagi) plan.push_back(n);
    EXPECT_EQ(plan.size(), 24u) << ::testing::PrintToString(plan);
    Przebieg(usterka, a);
    KliknijUsterke(true);
    EXPECT_TRUE(BrakPracy2());
    Przebieg(usterka + 5 * kMinuta, a);
    KliknijUsterke(false);
    Przebieg(koniec, a);
    EXPECT_FALSE(BrakPracy2());
    SprawdzDzien(plan, a);
    EXPECT_EQ(a.Rogatki, std::vector<bool>(4, true));
    const std::vector<std::string> alarmy = AlarmyStanowiska(s_);
    for (const std::string& l : alarmy) EXPECT_EQ(l.rfind("2: ", 0), 0u) << ::testing::PrintToString(alarmy);
}

INSTANTIATE_TEST_SUITE_P(Warianty, WorkstationDay, ::testing::ValuesIn(kWarianty),
                         [](const auto& i) { return std::string(i.param.Post).substr(10); });

}  // namespace

}  // namespace workstation_variants_test
