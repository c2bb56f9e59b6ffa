// The placing dialog: compositions from labels, the vehicle base or raw
// triples; the next free number; placing before a signal, at a point and as
// an arrival with every refusal; the buttons' checks and texts; the point
// marker and the layout after configuration.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "core/text_pl.h"
#include "station/vehicles.h"
#include "tests/view/support/view_support.h"
#include "view/situation_view.h"

namespace placing_dialog_test {

namespace {

// A dialog with the default vehicle table of a new situation view.
TFormPSTUstaw& Dialog(TPSTeren& v)
{
    return v.FormaUstaw();
}

TEST(PlacingComposition, FromLabelsAndRawTriples)
{
    TPSTeren v;
    TFormPSTUstaw& d = Dialog(v);
    struct Przypadek {
        std::string tekst;
        std::string zest;
        float dlugosc;
        bool el, sp, drezyna;
        int32_t lokLuz;
    };
    const std::vector<Przypadek> przypadki = {
        {"EU07", "EU07[p=2000][m=80][vm=125],3,2", 15.0f, true, false, false, 1},
        {"EU07, SM42", "EU07[p=2000][m=80][vm=125],3,2,SM42[p=588][m=70][vm=90][1k],3,1", 30.0f, true, true,
         false, 2},
        // Shorthands of the wagon labels; one wagon group ends the light run.
        {"EU07,wag.p.100m", "EU07[p=2000][m=80][vm=125],3,2,wagony pas.[m=161][vm=200],20,0", 115.0f, true, false,
         false, 0},
        {"WAG.Ł.50m", "wagony[m=71][vm=100][lad=1],10,0", 50.0f, false, false, false, 0},
        {"WM-15A", "WM-15A[p=147][m=20][vm=80][1k],2,1", 10.0f, false, true, true, 0},
        {"*EU07,3,2,wagony,20,0", "EU07,3,2,wagony,20,0", 115.0f, true, false, false, 0},
        {"*EU07,x,2", "EU07,x,2", 10.0f, true, false, false, 0},  // a length that is no number counts 2
        {"*EU07,3", "", 0.0f, false, false, false, 0},            // no whole triple
        {"nieznany,,EU07", "EU07[p=2000][m=80][vm=125],3,2", 15.0f, true, false, false, 1},
    };
    for (const Przypadek& c : przypadki) {
        SCOPED_TRACE(c.tekst);
        const TPSTUZestawienie z = d.Zestawienie(c.tekst);
        EXPECT_EQ(z.zest, c.zest);
        EXPECT_FLOAT_EQ(z.dlugosc, c.dlugosc);
        EXPECT_EQ(z.trakcjaEl, c.el);
        EXPECT_EQ(z.trakcjaSp, c.sp);
        EXPECT_EQ(z.drezyna, c.drezyna);
        EXPECT_EQ(z.lokLuz, c.lokLuz);
    }
}

TEST(PlacingComposition, TheDialogsListWithItsMaximumSpeed)
{
    TPSTeren v;
    TFormPSTUstaw& d = Dialog(v);
    d.DodajPoj("X", "X[p=1],2,1", true, false);
    d.DodajPoj("X", "inna", false, false);  // a label is added once
    EXPECT_EQ(d.Pojazdy().size(), 30u);
    EXPECT_FLOAT_EQ(d.Pojazdy().back().dlugosc, 10.0f);
    d.UstawZestawienie("X,EU07");
    d.chkSkladVmax = true;
    d.edtSkladVmax = "80";
    EXPECT_EQ(d.Zestawienie("").zest, "X[p=1][vm=80],2,1,EU07[p=2000][m=80][vm=125],3,2");
    // A text given to the composition takes no maximum speed from the dialog.
    EXPECT_EQ(d.Zestawienie("X").zest, "X[p=1],2,1");
}

TEST(PlacingComposition, ThroughTheVehicleBase)
{
    TSRKPojazdy baza;
    baza.Wczytaj({"EU07\trodz=LE\tdl=16\tp=2000\tm=80\tvm=125", "wagony pas.\trodz=W\tmj=1.6\tvm=140"});
    TPSTeren v;
    TFormPSTUstaw& d = Dialog(v);
    d.sSRKPojazdy = &baza;
    const TSRKPojazdInfo lok = baza.FElement("EU07");
    const TSRKPojazdInfo wag = baza.FElement("wagony pas.");
    ASSERT_TRUE(lok.L);
    const TPSTUZestawienie z = d.Zestawienie("EU07,wagony pas.");
    EXPECT_EQ(z.zest, lok.Tekst + "," + wag.Tekst);
    EXPECT_FLOAT_EQ(z.dlugosc, lok.Dlugosc + wag.Dlugosc);
    EXPECT_TRUE(z.trakcjaEl);
    EXPECT_EQ(z.lokLuz, 0);
    EXPECT_EQ(d.Zestawienie("EU07").lokLuz, 1);
}

class Placing : public view_test::Jarzebin {
protected:
    void SetUp() override
    {
        view_test::Jarzebin::SetUp();
        v.PodlaczSRK(&m);
        v.FSprKonfiguracja();
    }
    TFormPSTUstaw& D() { return v.FormaUstaw(); }
    TPSTUParamUstaw Rekord(const std::string& nazwa, const std::string& zest = "SM42,3,1")
    {
        TPSTUParamUstaw p;
        p.nazwa = nazwa;
        p.zest = zest;
        p.dlugosc = 15.0f;
        return p;
    }

    TPSTeren v;
    std::string err;
};

TEST_F(Placing, NextFreeNumber)
{
    Utworz("9900", "SM42,3,1", "t1", 100.0f);
    Utworz("9901", "SM42,3,1", "t1", 200.0f);
    Utworz("Os 0101", "SM42,3,1", "t1", 300.0f);
    Utworz("9904", "SM42,3,1", "t2b", 100.0f);
    Utworz("abc", "SM42,3,1", "t2b", 20.0f);
    struct Przypadek {
        std::string base;
        int32_t parzystosc;
        bool raz, inny;
        std::string wynik;
    };
    const std::vector<Przypadek> przypadki = {
        {"9900", 0, false, false, "9902"},
        {"Os 0101", 0, false, false, "Os 0102"},  // prefix and width kept
        {"9900", 1, true, false, "9903"},         // one step to 9901, taken, then by two
        {"9910", 1, true, false, "9911"},
        {"9911", 2, true, false, "9910"},         // an odd number steps down
        {"9910", 1, false, false, "9911"},        // without the allowance it grows by one
        {"9902", 2, false, false, "9902"},
        {"9902", 2, false, true, "9906"},         // not the base, 9904 taken
        {"abc", 0, false, false, "abc 1"},  // no digits: a number after a space
        {"xyz", 0, false, false, "xyz"},
        {"", 0, false, false, ""},
        {"A12b", 0, false, true, "A13b"},
        {"099", 0, false, true, "100"},
    };
    for (const Przypadek& c : przypadki) {
        SCOPED_TRACE(c.base + " " + std::to_string(c.parzystosc));
        EXPECT_EQ(D().WolnyNumer(c.base, c.parzystosc, c.raz, c.inny), c.wynik);
    }
}

TEST_F(Placing, BeforeASignalAtTheDistanceOnTheSignalsSide)
{
    std::vector<std::string> ustawione;
    v.OnUstawiono = [&](TPSTeren* s, const std::string& nazwa, const std::string& sygn, const std::string& tor) {
        EXPECT_EQ(s, &v);
        ustawione.push_back(nazwa + "|" + sygn + "|" + tor);
    };
    struct Przypadek {
        std::string sygn;
        float odl;
    };
    for (const Przypadek& c : std::vector<Przypadek>{{"A", 10.0f}, {"C1", 10.0f}, {"D1", 30.0f}, {"c1", 0.0f}}) {
        SCOPED_TRACE(c.sygn);
        while (m.LiczbaPoc() > 0) m.UsunPoc(0);
        int32_t odc = -1;
        float pol = 0.0f;
        bool kier = false;
        int32_t n = m.NrSygnSw(c.sygn);
        std::string nazwa;
        if (n >= 0) {
            m.PolozenieSygnSw(n, odc, pol, kier);
            nazwa = m.NazwaSygnSw(n);
        } else {
            n = m.NrSygnKs(c.sygn);
            ASSERT_GE(n, 0);
            m.PolozenieSygnKs(n, odc, pol, kier);
            nazwa = m.NazwaSygnKs(n);
        }
        TPSTUParamUstaw p = Rekord("7001");
        p.sygn = c.sygn;
        p.odl = c.odl;
        ASSERT_TRUE(D().Ustaw(p, err)) << err;
        EXPECT_EQ(err, "7002");
        ASSERT_EQ(m.LiczbaPoc(), 1);
        const TSRKOs& os = m.FSklady[0].osie[0];
        EXPECT_EQ(os.Nr, odc);
        EXPECT_EQ(os.Odwr, kier);
        const float oczekiwane = pol + (kier ? 1.0f : -1.0f) * (c.odl + 2.5f);
        EXPECT_NEAR(os.T * m.DlugoscOdc(odc), oczekiwane, 1e-3);
        ASSERT_FALSE(ustawione.empty());
        EXPECT_EQ(ustawione.back(), "7001|" + nazwa + "|");
    }
}

TEST_F(Placing, AtAPointWithoutTheSignalEvent)
{
    bool ustawiono = false;
    v.OnUstawiono = [&](TPSTeren*, const std::string&, const std::string&, const std::string&) { ustawiono = true; };
    TPSTUParamUstaw p = Rekord("Tm 1");
    p.odc = Odc("t2b");
    p.poz = 50.0f;
    p.odwr = true;
    ASSERT_TRUE(D().Ustaw(p, err)) << err;
    EXPECT_EQ(err, "Tm 2");
    const TSRKOs& os = m.FSklady[0].osie[0];
    EXPECT_EQ(os.Nr, p.odc);
    EXPECT_TRUE(os.Odwr);
    EXPECT_NEAR(os.T * m.DlugoscOdc(p.odc), 52.5f, 1e-3);
    EXPECT_EQ(m.FSklady[0].tryb, 2);
    EXPECT_FALSE(ustawiono);
}

TEST_F(Placing, ArrivalGoesThroughTheEventAndProposesTheNextNumberOfItsParity)
{
    std::vector<std::string> przyjazdy;
    v.OnPrzyjazd = [&](TPSTeren*, const std::string& kier, const std::string& tor, const std::string& nazwa,
                       const std::string& zest, const TOUArrayOfString& toralt, float vp, float zwloka,
                       bool manewr, bool nazmk, bool bezzap, const std::string& opis) {
        przyjazdy.push_back(kier + "|" + tor + "|" + nazwa + "|" + zest + "|" + std::to_string(toralt.size()) + "|" +
                            std::to_string(static_cast<int>(vp)) + "|" + std::to_string(static_cast<int>(zwloka)) +
                            "|" + (manewr ? "m" : "") + (nazmk ? "z" : "") + (bezzap ? "b" : "") + "|" + opis);
    };
    std::vector<std::string> ustawione;
    v.OnUstawiono = [&](TPSTeren*, const std::string& nazwa, const std::string& sygn, const std::string& tor) {
        ustawione.push_back(nazwa + "|" + sygn + "|" + tor);
    };
    D().UstawNumer("12345");
    TPSTUParamUstaw p = Rekord("12345");
    p.kier = "OL";
    p.tor = "OL_JR";
    p.toralt = "2,,3";
    p.vp = 0.0f;
    p.zwloka = -2.0f;
    p.opis = "luzem";
    ASSERT_TRUE(D().Ustaw(p, err)) << err;
    EXPECT_EQ(err, "12347");  // odd like 12345, not 12345 itself
    ASSERT_EQ(przyjazdy.size(), 1u);
    // The view starts a train that arrives below 5 km/h at 40 and keeps no negative delay.
    EXPECT_EQ(przyjazdy[0], "OL|OL_JR|12345|SM42,3,1|3|40|0||luzem");
    EXPECT_EQ(ustawione, std::vector<std::string>{"12345||OL_JR"});
    EXPECT_EQ(m.LiczbaPoc(), 0);
}

TEST_F(Placing, ArrivalWithoutAnnouncementStandsAtTheBoundaryJoint)
{
    TPSTUParamUstaw p = Rekord("12345");
    p.tor = "OL_JR";
    p.bezzap = true;
    p.manewr = true;
    ASSERT_TRUE(D().Ustaw(p, err)) << err;
    ASSERT_EQ(m.LiczbaPoc(), 1);
    EXPECT_EQ(m.NazwaPoc(0), "12345");
    EXPECT_FLOAT_EQ(std::fabs(m.FSklady[0].v), 20.0f);  // a shunting start below 5 km/h
    p.nazwa = "12347";
    EXPECT_FALSE(D().Ustaw(p, err));
    EXPECT_EQ(err, "Tor przyjazdu jest zajęty.");
    EXPECT_EQ(m.LiczbaPoc(), 1);

    v.AutoPrzBezZapow = false;
    bool przekazano = false;
    v.OnPrzyjazd = [&](TPSTeren*, const std::string&, const std::string&, const std::string&, const std::string&,
                       const TOUArrayOfString&, float, float, bool, bool, bool, const std::string&) {
        przekazano = true;
    };
    EXPECT_TRUE(D().Ustaw(p, err));
    EXPECT_TRUE(przekazano);
}

TEST_F(Placing, EveryRefusalOfUstaw)
{
    Utworz("Z1", "SM42,3,1", "t2b", 60.0f);
    const int32_t t1 = Odc("t1");
    struct Przypadek {
        std::string opis;
        std::function<void(TPSTUParamUstaw&)> zmiana;
        std::string err;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const std::vector<Przypadek> przypadki = {
        {"no name", [](TPSTUParamUstaw& p) { p.nazwa.clear(); p.sygn = "A"; }, "Nie wprowadzono nazwy składu."},
        {"blank name", [](TPSTUParamUstaw& p) { p.nazwa = " \t"; p.sygn = "A"; }, "Nie wprowadzono nazwy składu."},
        {"taken", [](TPSTUParamUstaw& p) { p.nazwa = "z1"; p.sygn = "A"; }, "Nazwa z1 jest zajęta."},
        {"signal", [](TPSTUParamUstaw& p) { p.sygn = "X99"; }, "Niepoprawna nazwa sygnalizatora."},
        {"no track", [](TPSTUParamUstaw&) {}, "Niepoprawne parametry."},
        {"no handler", [](TPSTUParamUstaw& p) { p.tor = "OL_JR"; },
         "TFormPSTUstaw.Ustaw: Zdarzenie FOnPrzyjazd nieprzypisane."},
        {"no room", [&](TPSTUParamUstaw& p) { p.odc = Odc("t2b"); p.poz = 62.0f; }, "Brak miejsca na ustawienie składu."},
        {"piece", [&](TPSTUParamUstaw& p) { p.odc = static_cast<int32_t>(m.FOdc.size()); }, "Niepoprawne parametry."},
        {"beyond", [&](TPSTUParamUstaw& p) { p.odc = t1; p.poz = 331.0f; }, "Niepoprawne parametry."},
        {"before", [&](TPSTUParamUstaw& p) { p.odc = t1; p.poz = -1.0f; }, "Niepoprawne parametry."},
        {"length", [&](TPSTUParamUstaw& p) { p.odc = t1; p.poz = 100.0f; p.dlugosc = -5.0f; },
         "Niepoprawne parametry."},
        {"nan", [&](TPSTUParamUstaw& p) { p.sygn = "A"; p.vp = nan; }, "Niepoprawne parametry."},
        {"reverse", [&](TPSTUParamUstaw& p) { p.sygn = "A"; p.vp = -10.0f; }, "Niepoprawne parametry."},
        // The station model refuses 300 axles: nothing placed, no success.
        {"axles", [&](TPSTUParamUstaw& p) { p.odc = t1; p.poz = 100.0f; p.zest = "X,300,1"; },
         "Niepoprawne parametry."},
    };
    for (const Przypadek& c : przypadki) {
        SCOPED_TRACE(c.opis);
        D().OnPrzyjazd = nullptr;
        TPSTUParamUstaw p = Rekord("5000");
        c.zmiana(p);
        EXPECT_FALSE(D().Ustaw(p, err));
        EXPECT_EQ(err, c.err);
        EXPECT_EQ(m.LiczbaPoc(), 1);
    }
    // The handler's own refusal comes back as it is.
    D().OnPrzyjazd = [](TFormPSTUstaw*, const std::string&, const std::string&, const std::string&,
                        const std::string&, const TOUArrayOfString&, float, float, bool, bool, bool,
                        const std::string&, std::string& e) { e = "zajęty szlak"; };
    TPSTUParamUstaw p = Rekord("5000");
    p.tor = "OL_JR";
    EXPECT_FALSE(D().Ustaw(p, err));
    EXPECT_EQ(err, "zajęty szlak");

    TPSTeren bezModelu;
    EXPECT_FALSE(bezModelu.FormaUstaw().Ustaw(Rekord("1"), err));
    EXPECT_EQ(err, "TFormPSTUstaw.Ustaw: Niepoprawna konfiguracja modułu.");
    D().ZdalnyNadrz = true;
    EXPECT_FALSE(D().Ustaw(Rekord("1"), err));
    EXPECT_EQ(err, "TFormPSTUstaw.Ustaw: Niepoprawna konfiguracja modułu.");
}

TEST_F(Placing, UstawButtonChecksPlacesAndReports)
{
    D().edtNumer.clear();
    D().btnUstawClick();
    D().UstawNumer("100");
    D().UstawZestawienie("");
    D().btnUstawClick();
    D().UstawZestawienie("SM42");
    D().WybierzSygnal(false);
    D().btnUstawClick();
    EXPECT_EQ(pudelka.Wszystkie(),
              (std::vector<std::string>{"Błąd|Nie wprowadzono nazwy składu.|16", "Błąd|Nie wybrano składu.|16",
                                        "Błąd|Nie wskazano punktu.|16"}));

    D().WybierzSygnal(true);
    D().edtUstawSygn = "A";
    D().edtUstawOdl = "x";  // 10 when not a number
    D().chkOtworzOknoKn = true;
    D().ZapamietanyNumer = "stary";
    D().btnUstawClick();
    EXPECT_EQ(pudelka.Wszystkie(), std::vector<std::string>{"Ustaw|Ustawiono skład 100.|64"});
    ASSERT_EQ(m.LiczbaPoc(), 1);
    EXPECT_EQ(D().edtNumer, "101");
    EXPECT_EQ(D().OstatniUstawiony(), "100");
    EXPECT_EQ(D().ZadanieOkna, "100");
    EXPECT_TRUE(D().ZapamietanyNumer.empty());

    D().UstawNumer("100");
    D().btnUstawClick();
    EXPECT_EQ(pudelka.Wszystkie(), std::vector<std::string>{"Błąd|Nazwa 100 jest zajęta.|16"});

    // At a point: the point is used up by the placing.
    D().UstawNumer("200");
    D().UstawPunkt(Odc("t2b"), 0.5f, false);
    EXPECT_TRUE(m.FZnacznikJest);
    D().btnUstawClick();
    EXPECT_EQ(m.LiczbaPoc(), 2);
    EXPECT_EQ(D().PunktOdc(), -1);
    EXPECT_EQ(D().lblWskaz, "nie wskazano");
    EXPECT_FALSE(m.FZnacznikJest);
}

TEST_F(Placing, RemoteDialogPassesTheRecordOn)
{
    std::vector<TPSTUParamUstaw> wyslane;
    D().ZdalnyNadrz = true;
    D().OnUstawZd = [&](TFormPSTUstaw*, const TPSTUParamUstaw& p) { wyslane.push_back(p); };
    D().UstawNumer("300");
    D().UstawZestawienie("EU07");
    D().edtUstawSygn = "C1";
    D().edtSkladVpocz = "12,5";
    D().chkOtworzOknoKn = true;
    D().btnUstawClick();
    ASSERT_EQ(wyslane.size(), 1u);
    EXPECT_EQ(wyslane[0].nazwa, "300");
    EXPECT_EQ(wyslane[0].sygn, "C1");
    EXPECT_FLOAT_EQ(wyslane[0].odl, 10.0f);
    EXPECT_FLOAT_EQ(wyslane[0].vp, 12.5f);
    EXPECT_EQ(wyslane[0].odc, -1);
    EXPECT_EQ(D().ZadanieOkna, "300");
    EXPECT_EQ(m.LiczbaPoc(), 0);
    EXPECT_TRUE(pudelka.Wszystkie().empty());
}

class Arrivals : public Placing {
protected:
    void SetUp() override
    {
        view_test::Jarzebin::SetUp();
        v.PodlaczSRK(&m);
        // Olszanka: two tracks, the second for even numbers without options
        // and against its direction; Brzezie: odd numbers, track 1 not
        // electrified, track 2 against its direction.
        v.DodajKierunek("", "Olszanka", "OL", "1", "OL_JR", false, false, true, true, true, false);
        v.DodajKierunek("", "Olszanka", "OL", "2", "OL_2", true, false, false, true, false, true);
        v.DodajKierunek("", "Brzezie", "BR", "1", "BR_JR", false, true, true, false, true, false);
        v.DodajKierunek("", "Brzezie", "BR", "2", "BR_2", false, true, true, true, false, true);
        v.Konfiguruj(false, false, "", 9900, nullptr);
        v.AutoPrzBezZapow = false;  // as the session starts it
        v.OnPrzyjazd = [&](TPSTeren*, const std::string& kier, const std::string& tor, const std::string& nazwa,
                           const std::string&, const TOUArrayOfString& toralt, float, float zwloka, bool, bool nazmk,
                           bool bezzap, const std::string& opis) {
            przyjazdy.push_back(kier + "|" + tor + "|" + nazwa + "|" + JoinStr(toralt, ";", false) + "|" +
                                std::to_string(static_cast<int>(zwloka)) + "|" + (nazmk ? "z" : "") +
                                (bezzap ? "b" : "") + "|" + opis);
        };
    }
    std::vector<std::string> przyjazdy;
};

TEST_F(Arrivals, ListsFollowTheChoiceAndTracksKeepTheirOptions)
{
    EXPECT_EQ(D().cbZKier.Pozycje, (TOUArrayOfString{"Olszanka", "Brzezie"}));
    EXPECT_EQ(D().cbZKier.Tekst(), "Olszanka");
    EXPECT_EQ(D().cbPoTorze.Pozycje, (TOUArrayOfString{"1", "2"}));
    EXPECT_EQ(D().cbPoTorze.Tekst(), "1");  // the default track
    EXPECT_TRUE(D().OpcjeWidoczne);
    EXPECT_TRUE(D().btnUsunWidoczny);
    EXPECT_FALSE(D().cbUstawPost.Widoczna);
    EXPECT_EQ(D().edtNumer, "9900");

    D().edtZwloka = "3";
    D().UstawBezZapow(false);
    D().WybierzTor(1);  // track 2: no options, even numbers
    EXPECT_FALSE(D().OpcjeWlaczone);
    EXPECT_TRUE(D().chkBezZapow);
    EXPECT_EQ(D().edtZwloka, "0");
    EXPECT_EQ(D().edtNumer, "9900");
    D().UstawNumer("9901");
    D().WybierzTor(1);
    EXPECT_EQ(D().edtNumer, "9900");  // one step to an even number
    D().WybierzTor(0);
    EXPECT_TRUE(D().OpcjeWlaczone);
    EXPECT_FALSE(D().chkBezZapow);  // put back
    EXPECT_EQ(D().edtZwloka, "3");

    D().WybierzKierunek(1);  // Brzezie: odd numbers
    EXPECT_EQ(D().cbPoTorze.Pozycje, (TOUArrayOfString{"1", "2"}));
    EXPECT_EQ(D().cbPoTorze.Tekst(), "1");
    EXPECT_EQ(D().edtNumer, "9901");

    D().UstawKierunek("", "OL_2");
    EXPECT_EQ(D().cbZKier.Tekst(), "Olszanka");
    EXPECT_EQ(D().cbPoTorze.Tekst(), "2");

    D().UstawNaTorZmk(true);
    D().UstawBezZapow(true);
    EXPECT_FALSE(D().chkNaTorZmk);
    D().UstawNaTorZmk(true);
    EXPECT_FALSE(D().chkBezZapow);
}

TEST_F(Arrivals, ArrivalButtonChecksAndStartsTheArrival)
{
    struct Przypadek {
        std::string numer;
        std::string zest;
        int32_t kierunek, tor;
        std::string box;
    };
    const std::vector<Przypadek> przypadki = {
        {"abc", "SM42", 0, 0, "Błąd|Nie wprowadzono poprawnego numeru.|16"},
        {"9901", "SM42", 0, 1, "Błąd|Nieprawidłowy numer (kierunek parzysty).|16"},
        {"9900", "SM42", 1, 0, "Błąd|Nieprawidłowy numer (kierunek nieparzysty).|16"},
        {"9901", "", 1, 0, "Błąd|Nie wybrano składu.|16"},
        {"9901", "EN57", 1, 0, "Błąd|Tor nie jest zelektryfikowany.|16"},
    };
    for (const Przypadek& c : przypadki) {
        SCOPED_TRACE(c.numer + " " + c.zest);
        D().WybierzKierunek(c.kierunek);
        D().WybierzTor(c.tor);
        D().UstawNumer(c.numer);
        D().UstawZestawienie(c.zest);
        D().btnPrzyjazdClick();
        EXPECT_EQ(pudelka.Wszystkie(), std::vector<std::string>{c.box});
    }
    EXPECT_TRUE(przyjazdy.empty());

    // A multiple unit with a diesel locomotive may arrive on the line without catenary.
    D().UstawZestawienie("EN57,SM42");
    D().btnPrzyjazdClick();
    ASSERT_EQ(przyjazdy.size(), 1u);
    EXPECT_EQ(przyjazdy[0], "BR|BR_JR|9901|2|1||");
    EXPECT_EQ(D().Uzyte(), ",9901,");
    EXPECT_EQ(D().edtNumer, "9903");
    EXPECT_EQ(pudelka.Wszystkie(), std::vector<std::string>{"Ustaw|Zainicjowano przyjazd pociągu 9901.|64"});

    D().UstawNumer("9901");
    D().btnPrzyjazdClick();
    EXPECT_EQ(pudelka.Wszystkie(), std::vector<std::string>{"Błąd|Numer 9901 jest zajęty.|16"});
    EXPECT_EQ(D().WolnyNumer("9901", 0, false, false), "9902");  // given to an arrival

    // Track 1 of Olszanka: the other track is offered as an alternative; a
    // light locomotive runs "luzem".
    D().WybierzKierunek(0);
    D().UstawNumer("Os 9910");
    D().UstawZestawienie("EU07");
    D().btnPrzyjazdClick();
    ASSERT_EQ(przyjazdy.size(), 2u);
    EXPECT_EQ(przyjazdy[1], "OL|OL_JR|Os 9910|2|1||luzem");
    EXPECT_EQ(pudelka.Wszystkie(), std::vector<std::string>{"Ustaw|Zainicjowano przyjazd składu Os 9910.|64"});

    // Track 2 of Olszanka allows no options: no announcement, so no
    // alternatives and no warning although it runs against its direction.
    D().WybierzTor(1);
    D().UstawNumer("9920");
    D().btnPrzyjazdClick();
    ASSERT_EQ(przyjazdy.size(), 3u);
    EXPECT_EQ(przyjazdy[2], "OL|OL_2|9920||0|b|luzem");
    EXPECT_EQ(pudelka.Wszystkie(), std::vector<std::string>{"Ustaw|Zainicjowano przyjazd pociągu 9920.|64"});

    // Track 2 of Brzezie runs against its direction: a warning follows; two
    // light locomotives.
    D().WybierzKierunek(1);
    D().WybierzTor(1);
    EXPECT_EQ(D().edtNumer, "9923");
    D().UstawZestawienie("EU07,SM42");
    D().btnPrzyjazdClick();
    ASSERT_EQ(przyjazdy.size(), 4u);
    EXPECT_EQ(przyjazdy[3], "BR|BR_2|9923|1|1||2 lok. luz.");
    const std::vector<std::string> boxy = pudelka.Wszystkie();
    ASSERT_EQ(boxy.size(), 1u);
    EXPECT_NE(boxy[0].find("Zainicjowano przyjazd pociągu 9923.\r\n\r\nUwaga: przyjazd wybranym torem w kierunku "
                           "przeciwnym do zasadniczego"),
              std::string::npos);
}

TEST_F(Placing, VehicleListButtonsAndRemoval)
{
    D().UstawZestawienie("EU07,SM42");
    D().lbPojazdy.Indeks = 7;  // EN57
    D().btnPojazdyShrClick();
    EXPECT_EQ(D().lbZestawienie.Pozycje, (TOUArrayOfString{"EU07", "SM42", "EN57"}));
    EXPECT_EQ(D().lbZestawienie.Indeks, 2);
    D().btnPojazdyShlClick();
    EXPECT_EQ(D().lbZestawienie.Indeks, 1);
    D().lbZestawienie.Indeks = 0;
    D().btnPojazdyShlClick();
    EXPECT_EQ(D().lbZestawienie.Pozycje, TOUArrayOfString{"SM42"});
    EXPECT_EQ(D().lbZestawienie.Indeks, 0);

    Utworz("A1", "SM42,3,1", "t1", 100.0f);
    D().UstawNumer("a1");
    pudelka.Odpowiedz = IDCANCEL;
    D().btnUsunClick();
    EXPECT_EQ(m.LiczbaPoc(), 1);
    pudelka.Odpowiedz = IDOK;
    D().btnUsunClick();
    EXPECT_EQ(m.LiczbaPoc(), 0);
    EXPECT_EQ(pudelka.Wszystkie(), (std::vector<std::string>{"Usuń|Czy na pewno chcesz usunąć skład a1?|33",
                                                             "Usuń|Czy na pewno chcesz usunąć skład a1?|33"}));

    D().UstawNumer("600");
    D().edtUstawSygn = "A";
    D().btnUstawClick();
    ASSERT_EQ(m.LiczbaPoc(), 1);
    EXPECT_EQ(pudelka.Wszystkie(), std::vector<std::string>{"Ustaw|Ustawiono skład 600.|64"});
    D().btnUsunClick();  // "601" does not exist: the last placed one is offered
    EXPECT_EQ(m.LiczbaPoc(), 0);
    D().btnUsunClick();
    EXPECT_EQ(pudelka.Wszystkie(), (std::vector<std::string>{"Usuń|Skład 601 nie istnieje, czy chcesz usunąć skład 600?|33",
                                                             "Błąd|Skład 601 nie istnieje.|16"}));
}

TEST_F(Placing, PointLabelAndMarker)
{
    D().btnUstawWskazClick();
    EXPECT_EQ(D().lblWskaz, "wskazywanie...");
    D().AnulujWskazywanie();
    EXPECT_EQ(D().lblWskaz, "nie wskazano");
    D().btnUstawWskazClick();
    D().UstawPunkt(Odc("t1"), 0.25f, false);
    EXPECT_EQ(D().lblWskaz, "wskazano");
    EXPECT_TRUE(D().Widoczny());
    EXPECT_TRUE(m.FZnacznikJest);
    EXPECT_FALSE(m.FZnacznikKier);
    D().btnUstawOdwrClick();
    EXPECT_TRUE(D().PunktOdwr());
    EXPECT_TRUE(D().OdwrPref());
    EXPECT_TRUE(m.FZnacznikKier);
    D().WybierzSygnal(true);  // the marker shows only while placing at the point
    EXPECT_FALSE(m.FZnacznikJest);
    D().WybierzSygnal(false);
    EXPECT_TRUE(m.FZnacznikJest);
    D().Zamknij();
    EXPECT_EQ(D().PunktOdc(), -1);
    EXPECT_FALSE(m.FZnacznikJest);
    EXPECT_FALSE(D().Widoczny());
    D().btnUstawOdwrClick();  // no point: nothing flips
    EXPECT_TRUE(D().OdwrPref());
}

TEST(PlacingLayout, ConfigurationAdaptsTheControls)
{
    TPSTeren zdalny;
    zdalny.DodajKierunek("P1", "Olszanka", "OL", "1", "OL_JR", false, false, false, true, true, false);
    zdalny.Konfiguruj(true, true, "P2,,P1", 9900, nullptr);
    const TFormPSTUstaw& d = zdalny.FormaUstaw();
    EXPECT_FALSE(d.WyborPunktuWidoczny);
    EXPECT_FALSE(d.OpcjeWidoczne);
    EXPECT_TRUE(d.pnlPrzyjazdWidoczny);
    EXPECT_TRUE(d.cbUstawPost.Widoczna);
    EXPECT_EQ(d.cbUstawPost.Pozycje, (TOUArrayOfString{"P2", "P1"}));
    EXPECT_EQ(d.cbUstawPost.Indeks, 0);
    EXPECT_TRUE(d.cbPrzyjPost.Widoczna);
    EXPECT_EQ(d.cbPrzyjPost.Tekst(), "P1");
    EXPECT_EQ(d.cbZKier.Tekst(), "Olszanka");
    EXPECT_FALSE(d.btnUsunWidoczny);
    EXPECT_TRUE(d.chkOtworzOknoKnWidoczny);
    EXPECT_TRUE(d.ZdalnyNadrz);
    EXPECT_TRUE(zdalny.FZdalny);
    EXPECT_FALSE(zdalny.FSieciowy);

    TPSTeren bezKierunkow;
    bezKierunkow.FSprKonfiguracja();
    EXPECT_FALSE(bezKierunkow.FormaUstaw().pnlPrzyjazdWidoczny);
    EXPECT_FALSE(bezKierunkow.FormaUstaw().btnUsunWidoczny);  // no station model
    EXPECT_EQ(bezKierunkow.FormaUstaw().edtNumer, "100");
}

}  // namespace

}  // namespace placing_dialog_test
