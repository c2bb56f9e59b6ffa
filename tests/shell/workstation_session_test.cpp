// The session's shared path of the computer-interlocking workstations, on a
// post made for the test with a workstation of the test's own kind: made by
// its kind's row, its post loaded, this instance's line blocks set, linked,
// shown, stepped, and given every section's state once the model runs; a
// kind without a row makes no desk.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/console.h"
#include "core/globals.h"
#include "core/resources.h"
#include "crossings/panels/pkata.h"
#include "desks/relay/pulpit.h"
#include "desks/workstation/c900.h"
#include "desks/workstation/eb300.h"
#include "desks/workstation/mneb3.h"
#include "tests/shell/shell_support.h"
#include "tests/shell/support/panel_faces.h"

namespace workstation_session_test {

namespace {

// A workstation that loads the post's schema into its interlocking (whose
// elements start occupied) and counts what the session asks of it.
class TStanowiskoProbne : public TMNBazG {
public:
    TStanowiskoProbne()
    {
        GetMZG().StartBezKn = true;
        const TIUZOnZmianaIt bazy = GetIntfUZ().OnZmianaIt;
        GetIntfUZ().OnZmianaIt = [this, bazy](TIntfUZ* u, int32_t nz, bool wolny, bool zer) {
            ++Odcinki;
            bazy(u, nz, wolny, zer);
        };
    }
    void WczytajPost(const std::string& Sciezka)
    {
        Sciezki.push_back(Sciezka);
        const std::filesystem::path p(Sciezka);
        const std::string post = p.filename().string();
        TOUArrayOfString linie;
        ASSERT_TRUE(LoadResourceText(p.parent_path().string(), post + ".ors", post + ".mzg", false, 0, linie));
        GetMZG().WczytajPlik(linie);
    }
    void PokazOkna() { ++Pokazania; }
    // Its windows as the window manager sees them.
    struct TOkna {
        std::vector<TORVAForm*> Lista;
        std::vector<TORVAForm*> Formy() { return Lista; }
    };
    TOkna* Widok() { return &Okna; }
    TOkna Okna;
    void Krok(int32_t dt, int32_t /*dtr*/, double /*Czas*/)
    {
        ++Kroki;
        GetMZG().Krok(dt);
        GetIntfUZ().Krok(dt);
    }

    std::vector<std::string> Sciezki;
    int32_t Pokazania = 0;
    int32_t Kroki = 0;
    int32_t Odcinki = 0;
};

class WorkstationSessionTest : public ShellTest {
protected:
    // The post Nazwa: the demo's layout and interlocking schema.
    void Posterunek(const TempDir& k, const std::string& Nazwa)
    {
        PrzygotujPosterunek(k, Nazwa,
                            {Czlonek(Nazwa + ".cfg", {"info postID=" + Nazwa + " ver=1"}),
                             Czlonek(Nazwa + ".kfp", {"post Testowo"}),
                             Czlonek(Nazwa + ".utr", CzlonekDemo("Jarzebin_E.utr")),
                             Czlonek(Nazwa + ".mzg", CzlonekDemo("Jarzebin_E.mzg"))},
                            "POST/" + Nazwa);
    }
    // The off-line start of the post with the test's kind "TEST" known.
    TOknoGlowne& Start(const TempDir& k, const std::string& Nazwa)
    {
        TOknoGlowne& o = UruchomOffline(k.Path());
        o.FRodzajeStanowisk.push_back({"TEST", [this](TOknoGlowne&) {
                                           auto s = std::make_unique<TStanowiskoProbne>();
                                           s->Okna.Lista = oknaStanowiska;
                                           stanowisko = s.get();
                                           return std::make_unique<TStanowiskoSesjiZ<TStanowiskoProbne>>(std::move(s));
                                       }});
        o.Kontrolki().cbUKonfigPost = Nazwa;
        o.btnUKonfigStartClick();
        return o;
    }

    // A demo workstation post started off-line: the window's logic and the
    // workstation as an EB base or as a C900 (nullptr O when it did not
    // start).
    struct TDemo {
        TOknoGlowne* O = nullptr;
        TMNBazEB* EB = nullptr;
        TMNC900* C900 = nullptr;
    };
    TDemo StartDemo(const char* Post)
    {
        TOknoGlowne& o = UruchomOffline(DaneDemo());
        o.Kontrolki().cbUKonfigPost = Post;
        o.btnUKonfigStartClick();
        if (!o.FStanowisko) return {};
        TDemo d{&o, dynamic_cast<TMNBazEB*>(&o.FStanowisko->Baza()),
                dynamic_cast<TMNC900*>(&o.FStanowisko->Baza())};
        if (d.EB == nullptr && d.C900 == nullptr) d.O = nullptr;
        return d;
    }
    // One entry into the workstation's register; the register's entries.
    static void DodajWpis(const TDemo& D)
    {
        if (D.EB != nullptr) {
            D.EB->DodajZdarzenie("Zdarzenia", "", "JR", "", "A", "próba", "", "", "");
        } else {
            D.C900->DodajKomunikat("", "", "A", "próba", "JR", 0);
        }
    }
    static std::size_t Wpisy(const TDemo& D)
    {
        return D.EB != nullptr ? D.EB->Zdarzenia.size() : D.C900->Komunikaty().size();
    }
    static constexpr const char* kPostyDemo[] = {"JarzebinK_EB3", "JarzebinK_EB300", "JarzebinK_C900"};

    TStanowiskoProbne* stanowisko = nullptr;
    // The windows the test's workstation has.
    std::vector<TORVAForm*> oknaStanowiska;
};

TEST_F(WorkstationSessionTest, AWorkstationIsMadeLinkedSteppedAndGivenTheSectionsOnce)
{
    TempDir k;
    Posterunek(k, "Test_TEST");
    TOknoGlowne& o = Start(k, "Test_TEST");
    ASSERT_NE(stanowisko, nullptr);
    TStanowiskoProbne& s = *stanowisko;
    EXPECT_EQ(o.FMNEG, nullptr);
    EXPECT_EQ(o.FMNET, nullptr);
    EXPECT_EQ(o.FIntfUZ, &s.GetIntfUZ());
    EXPECT_EQ(s.Sciezki, (std::vector<std::string>{o.FKatalog + "post/Test_TEST"}));
    EXPECT_EQ(s.Pokazania, 1);
    // "Pulpit nast." shows every window of the workstation.
    o.btnPulpitClick();
    EXPECT_EQ(s.Pokazania, 2);
    // Linked: the objects are the station model's elements, the line blocks
    // the manager's, this instance's blocks without post sections.
    TIntfUZ& u = s.GetIntfUZ();
    TMZG& m = s.GetMZG();
    EXPECT_EQ(u.Model(), o.FSRK.get());
    EXPECT_EQ(u.ObjElemModelu(uzIt, m.FNrIt("it1")), o.FSRK->NrIt("it1"));
    EXPECT_GE(o.FLBL->BlokZnajdz("JR_BZ"), 0);
    EXPECT_EQ(m.FWlascBLin(m.FNrBLin("JR_BZ"), "lpodss"), "0");
    // The model running, every section the model has was given once: the
    // interlocking's circuits, occupied at the start, are free.
    int32_t zElementem = 0;
    for (int32_t i = 0; i < u.ObjLiczba(uzIt); ++i)
        if (u.ObjElemModelu(uzIt, u.ObjNr(uzIt, i)) >= 0) ++zElementem;
    EXPECT_GT(zElementem, 0);
    EXPECT_EQ(s.Odcinki, zElementem);
    EXPECT_FALSE(m.FZajIt(m.FNrIt("it1")));
    EXPECT_FALSE(m.FZajIt(m.FNrIt("iz1")));
    // Stepped with the desks.
    EXPECT_EQ(s.Kroki, 0);
    Krok(100);
    Krok(100);
    EXPECT_EQ(s.Kroki, 2);
    EXPECT_EQ(s.Odcinki, zElementem);
}

TEST_F(WorkstationSessionTest, TheWorkstationsWindowsAreRegisteredByTheirKindAndIndex)
{
    // A window that has a name keeps it.
    TFormaTestowa okna[3] = {TFormaTestowa(), TFormaTestowa("Wlasna"), TFormaTestowa()};
    oknaStanowiska = {&okna[0], &okna[1], &okna[2]};
    widok.ZMenedzeremOkien = true;
    TempDir k;
    Posterunek(k, "Test_TEST");
    TOknoGlowne& o = Start(k, "Test_TEST");
    ASSERT_NE(stanowisko, nullptr);
    EXPECT_EQ(o.FRodzajStanowiska, "TEST");
    EXPECT_EQ(okna[0].Name, "MNTEST_0");
    EXPECT_EQ(okna[1].Name, "Wlasna");
    EXPECT_EQ(okna[2].Name, "MNTEST_2");
    // The window manager knows them after the registration.
    ASSERT_NE(o.FMenedzerOkien, nullptr);
    TORVAForm* f = nullptr;
    EXPECT_TRUE(o.FMenedzerOkien->FindForm("Ext.MNTEST_2", f));
    EXPECT_EQ(f, &okna[2]);
}

TEST_F(WorkstationSessionTest, AppOdblGivesTheWorkstationsWindowsTheirFramesWithoutAWindowManager)
{
    TFormaTestowa okna[2];
    for (TFormaTestowa& f : okna) f.Sizeable = false;
    oknaStanowiska = {&okna[0], &okna[1]};
    TempDir k;
    Posterunek(k, "Test_TEST");
    TOknoGlowne& o = Start(k, "Test_TEST");
    ASSERT_NE(stanowisko, nullptr);
    ASSERT_EQ(o.FMenedzerOkien, nullptr) << "the windows reach the command through the workstation alone";
    o.PolecenieAPP("odbl");
    EXPECT_TRUE(okna[0].Sizeable);
    EXPECT_TRUE(okna[1].Sizeable);
}

TEST_F(WorkstationSessionTest, AKindWithoutARowMakesNoDesk)
{
    TempDir k;
    Posterunek(k, "Test_EBX");
    TOknoGlowne& o = Start(k, "Test_EBX");
    EXPECT_EQ(stanowisko, nullptr);
    EXPECT_EQ(o.FStanowisko, nullptr);
    EXPECT_EQ(o.FIntfUZ, nullptr);
    // The session runs all the same.
    EXPECT_TRUE(o.FSRK->FTimer->Enabled());
    Krok(100);
}


TEST_F(WorkstationSessionTest, TheDemoPostsC900WorkstationShowsTheFieldAfterItsStartUp)
{
    TOknoGlowne& o = UruchomOffline(DaneDemo());
    o.Kontrolki().cbUKonfigPost = "JarzebinK_C900";
    o.btnUKonfigStartClick();
    auto* w = dynamic_cast<TStanowiskoSesjiZ<TMNC900>*>(o.FStanowisko.get());
    ASSERT_NE(w, nullptr);
    TMNC900& s = w->Stanowisko();
    EXPECT_EQ(o.FIntfUZ, &s.GetIntfUZ());
    EXPECT_EQ(s.Dzien(), GSimDay);
    EXPECT_EQ(s.StacjaWlasna(), "JR");
    const TPKW& d = s.Diagram();
    const size_t t1 = static_cast<size_t>(d.TorZnajdz("JR_t1"));
    EXPECT_TRUE(d.Tory()[t1].StanSkr.b[0]) << "white until the interlocking reports";
    o.UstawPozycjeTempa(2);  // real time
    for (int i = 0; i < 40; ++i)
        Krok(100);
    ASSERT_EQ(s.OdliczanieStartu(), 0);
    // The field's free circuits: neither white nor red.
    EXPECT_FALSE(d.Tory()[t1].StanSkr.b[0]);
    EXPECT_FALSE(d.Tory()[t1].StanSkr.b[1]);
}

TEST_F(WorkstationSessionTest, TheDemoPostsEB300WorkstationShowsTheDispatcherAndTheField)
{
    TOknoGlowne& o = UruchomOffline(DaneDemo());
    o.Kontrolki().cbUKonfigPost = "JarzebinK_EB300";
    o.btnUKonfigStartClick();
    auto* w = dynamic_cast<TStanowiskoSesjiZ<TMNEB300>*>(o.FStanowisko.get());
    ASSERT_NE(w, nullptr);
    TMNEB300& s = w->Stanowisko();
    EXPECT_EQ(o.FIntfUZ, &s.GetIntfUZ());
    EXPECT_EQ(s.Folder, o.FKatalog + "app");
    EXPECT_EQ(s.Dzien, GSimDay);
    EXPECT_EQ(s.Operator, o.FNazwaUz);
    const int32_t login = s.PKW.OpisZnajdz("statuslogin");
    ASSERT_GE(login, 0);
    EXPECT_EQ(s.PKW.OpisStan(login).Tekst, "Zalogowany: " + o.FNazwaUz);
    // Linked with the diagram: points 1's field object names its diagram points.
    const TMZG& m = s.GetMZG();
    EXPECT_EQ(s.GetIntfUZ().ObjListaA(1, m.FNrZW("1"), 0), s.PKW.ZwrZnajdz("1"));
    o.UstawPozycjeTempa(2);  // real time
    for (int i = 0; i < 40; ++i)
        Krok(100);
    // After the full state push the register lists the elements' states.
    EXPECT_FALSE(s.Zdarzenia.empty());
}

TEST_F(WorkstationSessionTest, TheSettingsNameTheOperatorAndTheStartFileStopClearsTheEvents)
{
    const double godzina = 1.0 / 24;
    for (const char* post : kPostyDemo) {
        const TDemo d = StartDemo(post);
        ASSERT_NE(d.O, nullptr) << post;
        // A changed dispatcher's name reaches the EB workstations' operator;
        // the C900 shows none.
        d.O->FPUstaw->Nazwisko = "Zając";
        d.O->sPUstawZmiana();
        if (d.EB != nullptr) {
            EXPECT_EQ(d.EB->Operator, "Zając") << post;
        }
        // An entry in the register, then the start-file stop at 10:30.
        DodajWpis(d);
        ASSERT_GT(Wpisy(d), 0u) << post;
        d.O->ZatrzymanieCzasu = true;
        d.O->UstawCzas(2 + 10 * godzina + (29 + 59.8 / 60) / 1440);
        d.O->FSRK->FOstatniTick = tick;
        d.O->UstawPozycjeTempa(2);
        Krok(1100);
        EXPECT_FALSE(d.O->ZatrzymanieCzasu) << post;
        EXPECT_EQ(Wpisy(d), 0u) << post;
        if (d.EB != nullptr) {
            EXPECT_TRUE(d.EB->Alarmy.empty()) << post;
        }
        okno.reset();
    }
}

TEST_F(WorkstationSessionTest, TheWorkstationsRecordIsInTheSavedState)
{
    for (const char* post : kPostyDemo) {
        const TDemo d = StartDemo(post);
        ASSERT_NE(d.O, nullptr) << post;
        DodajWpis(d);
        const std::size_t zapisane = Wpisy(d);
        const std::string plik = d.O->FKatalog + "zapis/stanowisko.sav";
        d.O->ZapiszPlikStanu(plik);
        DodajWpis(d);
        DodajWpis(d);
        ASSERT_EQ(Wpisy(d), zapisane + 2) << post;
        ASSERT_TRUE(d.O->WczytajPlikStanu(plik, true, false)) << post;
        EXPECT_EQ(Wpisy(d), zapisane) << post << ": the register as it was saved";
        okno.reset();
    }
}

// The C900 demo post as shipped, worked as a user would: a train placed
// with a number from the view's placing command shows it in the field
// behind A and takes it along its routes, set by typed commands; the
// crossing X, worked from its category-A panel, shows closed and open on
// the diagram, and the exit towards Brzezie over it is set once it is
// closed. The C900's command line has no crossing commands.
TEST_F(WorkstationSessionTest, TheDemoPostsC900TakesATrainNumberAlongItsRoutesOverCrossingX)
{
    const TLicaPaneli lica;
    const TDemo d = StartDemo("JarzebinK_C900");
    ASSERT_NE(d.C900, nullptr);
    TOknoGlowne& o = *d.O;
    TMNC900& s = *d.C900;
    ASSERT_NE(o.FPKatA, nullptr) << "the variant's panel for X";
    const int32_t nr = o.FPKatA->PrzejZnajdz("X");
    ASSERT_GE(nr, 0);
    TPulpit* panel = o.FPKatA->PrzejPulpit(nr);
    ASSERT_NE(panel, nullptr);
    const TPKAPrzejazd& px = o.FPKatA->Przejazdy[static_cast<size_t>(nr)];
    const TPKW& diagram = s.Diagram();
    const int32_t dx = diagram.PrzejZnajdz("X");
    ASSERT_GE(dx, 0);
    const auto przejazd = [&] { return diagram.Przejazdy()[static_cast<size_t>(dx)].StanSkr.p; };
    const auto numery = [&](const char* Tor) {
        return diagram.Tory()[static_cast<size_t>(diagram.TorZnajdz(Tor))].Stan.Opis;
    };
    o.UstawPozycjeTempa(2);  // real time
    const auto kroki = [&](int32_t Ms) {
        for (int32_t t = 0; t < Ms; t += 100) Krok(100);
    };
    // Until the condition holds, at most Ms of simulated time.
    const auto az = [&](int32_t Ms, const std::function<bool()>& Warunek) {
        for (int32_t t = 0; t < Ms && !Warunek(); t += 100) Krok(100);
        return Warunek();
    };
    const auto polecenie = [&](const std::string& Tekst) {
        ConsoleSendCommand("MNC900", Tekst);
        kroki(200);
        return s.Tekst("KOM");
    };
    // A panel button held with the mouse until the condition holds.
    const auto trzymaj = [&](const char* Przycisk, const std::function<bool()>& Warunek) {
        int32_t b = -1;
        for (int32_t i = 0; i < panel->LiczbaPrz(); ++i)
            if (panel->NazwaPrz(i) == Przycisk) b = i;
        if (b < 0) return false;
        int32_t x = 0;
        int32_t y = 0;
        panel->SrodekPrz(b, x, y);
        panel->MyszDol(TPtMysz::Lewy, false, false, x, y);
        const bool ok = az(60000, Warunek);
        panel->MyszGora(TPtMysz::Lewy, false, false, x, y);
        kroki(200);
        return ok;
    };
    kroki(4000);
    EXPECT_TRUE(przejazd()[1]) << "X open";
    EXPECT_FALSE(przejazd()[2]);

    ConsoleSendCommand("PST", "ustaw 12345 WM-15A A 50");
    kroki(1000);
    EXPECT_EQ(numery("JR_tOl"), "12345");
    EXPECT_EQ(polecenie("JR,A,JR,D1,POC"), "Polecenie JR,A,JR,D1,POC zaakceptowane");
    ASSERT_TRUE(az(180000, [&] { return numery("JR_t1") == "12345"; }));
    EXPECT_EQ(numery("JR_tOl"), "");

    EXPECT_EQ(polecenie("JR,X,PDZ"), "Polecenie JR,X,PDZ odrzucone");
    // The exit over the open crossing is refused.
    EXPECT_EQ(polecenie("JR,D1,JR,KPBZ,POC"), "Polecenie JR,D1,JR,KPBZ,POC odrzucone");
    // The left barriers, then the right ones, held down.
    ASSERT_TRUE(trzymaj("zrgl", [&] { return px.StanL == 1; }));
    ASSERT_TRUE(trzymaj("zrgp", [&] { return px.StanP == 1; }));
    ASSERT_TRUE(az(2000, [&] { return przejazd()[2]; })) << "X closed on the diagram";
    EXPECT_FALSE(przejazd()[1]);
    EXPECT_EQ(polecenie("JR,D1,JR,KPBZ,POC"), "Polecenie JR,D1,JR,KPBZ,POC zaakceptowane");
    ASSERT_TRUE(az(180000, [&] { return numery("JR_tBz") == "12345"; }));
    EXPECT_EQ(numery("JR_t1"), "");

    // Behind the train, once its route has gone, the barriers up again.
    ASSERT_TRUE(az(300000, [&] { return !s.GetMZG().FStanPrzej(s.GetMZG().FNrPrzej("X")).Utw; }));
    ASSERT_TRUE(trzymaj("orgl", [&] { return px.StanL == 2; }));
    ASSERT_TRUE(trzymaj("orgp", [&] { return px.StanP == 2; }));
    ASSERT_TRUE(az(2000, [&] { return przejazd()[1]; })) << "X open on the diagram";
    EXPECT_FALSE(przejazd()[2]);
}

// The EB3 demo post worked as a user would: linked by its own kind's
// linking, points 1 thrown by "ZWM 1" run to minus and the register says so.
TEST_F(WorkstationSessionTest, TheDemoPostsEB3ThrowsPointsToMinus)
{
    TOknoGlowne& o = UruchomOffline(DaneDemo());
    o.Kontrolki().cbUKonfigPost = "JarzebinK_EB3";
    o.btnUKonfigStartClick();
    auto* w = dynamic_cast<TStanowiskoSesjiZ<TMNEB3>*>(o.FStanowisko.get());
    ASSERT_NE(w, nullptr);
    TMNEB3& s = w->Stanowisko();
    // Linked by the EB3's own linking: the elements know their diagram's.
    EXPECT_EQ(s.GetIntfUZ().ObjListaA(1, s.GetMZG().FNrZW("1"), 0), s.PKW.ZwrZnajdz("1"));
    o.UstawPozycjeTempa(2);  // real time
    for (int i = 0; i < 50; ++i) Krok(100);
    const TMZG& m = s.GetMZG();
    const int32_t n = m.FNrZW("1");
    EXPECT_TRUE(m.FStanZW(n).KnP);
    s.ZmianaLinii("ZWM 1");
    s.Wykonaj();
    for (int i = 0; i < 150; ++i) Krok(100);
    EXPECT_TRUE(m.FStanZW(n).KnM);
    std::vector<std::string> zw1;
    for (const TMNBazEBZdarzenie& z : s.Zdarzenia)
        if (z.Obiekt == "1") zw1.push_back(z.Zdarzenie);
    ASSERT_FALSE(zw1.empty());
    EXPECT_EQ(zw1.back(), "ZW WK - pozycja MINUS");
}

}  // namespace

}  // namespace workstation_session_test
