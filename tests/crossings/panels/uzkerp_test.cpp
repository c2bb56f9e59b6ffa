// The ERP-5 panels: panels added from the device archive, the crossing lamp
// idle, warning and on a fault, the control lamp and the fault counter, the
// alarm bell and its switch, the buttons with their resets, and the state.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "core/resources_writer.h"
#include "core/stream.h"
#include "core/text_file.h"
#include "core/utils.h"
#include "crossings/panels/uzkerp.h"
#include "tests/crossings/panels/panels_support.h"
#include "tests/support/temp_dir.h"

namespace uzkerp_test {

using panels_test::Stan;

// A module on the build's archive with one bound crossing (index 3) whose
// idle cycle starts at 0; resets go to OnZeruj.
struct TERP {
    TERP()
    {
        SetRandomSource([](int32_t) { return 0; });
        m.UstawFolder(panels_test::FolderApp(), 1.0f);
        m.DodajPrzejazd("P", 3, "Lipowa/km 14,1", 60);
        SetRandomSource(nullptr);
        m.OnZeruj = [this](TUZKERP*, int32_t n) { Zerowania.push_back(n); };
    }
    TPulpit& P() { return m.Pulpit(0); }
    TERPPrzejazd& E() { return m.Przejazdy[0]; }
    bool Lampa(int32_t i) { return P().OutKn(i) != 0; }
    int32_t Licznik(int32_t i) { return P().Liczniki()[static_cast<std::size_t>(i)].Wartosc; }
    // Steps of Ms from the time Czas on.
    void Kroki(int32_t Ms, int32_t Razy)
    {
        for (int32_t i = 0; i < Razy; ++i) {
            Czas += Ms / 86400000.0;
            m.Krok(Ms, Ms, Czas);
        }
    }
    double Czas = 0.0;
    TUZKERP m;
    std::vector<int32_t> Zerowania;
};

TEST(UZKERP, APanelComesFromTheArchiveWithItsElementsAndLamps)
{
    TERP e;
    ASSERT_EQ(e.m.LiczbaPulpitow(), 1);
    EXPECT_EQ(e.m.Tytul, "Urządzenia zdalnej kontroli ERP-5");
    EXPECT_EQ(e.P().Kontrolki().size(), 3u);
    EXPECT_EQ(e.P().LiczbaPrz(), 5);
    EXPECT_EQ(e.P().Liczniki().size(), 3u);
    EXPECT_EQ(e.P().Animacje().size(), 4u);
    EXPECT_FALSE(e.P().DwaNaraz);
    for (int32_t k = 0; k < 3; ++k) EXPECT_TRUE(e.Lampa(k));
    EXPECT_EQ(e.m.PrzejZnajdz("P"), 3);
    // The same name again adds nothing; a name not looked up answers -1.
    e.m.DodajPrzejazd("P", 5, "", 60);
    EXPECT_EQ(e.m.LiczbaPulpitow(), 1);
    e.m.DodajPrzejazd("Q", -1, "", 60);
    EXPECT_EQ(e.m.Przejazdy[1].NrSSP, -2);
    EXPECT_EQ(e.m.PrzejZnajdz("Q"), -1);
    // Scales other than 1, 1.5 and 2 change nothing.
    e.m.UstawSkale(1.25f);
    e.m.UstawFolder(panels_test::FolderApp(), 1.25f);
    EXPECT_EQ(e.m.Skala, 1.0f);
}

TEST(UZKERP, TheArchiveMustBeThereAndOurs)
{
    TempDir d("uzkerp");
    TUZKERP m;
    m.UstawFolder(d.Path(), 1.0f);
    try {
        m.DodajPrzejazd("P", 0, "", 60);
        FAIL() << "no exception";
    } catch (const EORVAError& e) {
        EXPECT_EQ(std::string(e.what()), "Brak pliku " + d.Path() + "/erp.ors");
    }
    TMemoryStream s(OUORSBuild({{"ERP5a.spp", {}}}, "AC20/ORVA-KT"));
    s.SaveToFile(d / "erp.ors");
    try {
        m.DodajPrzejazd("P", 0, "", 60);
        FAIL() << "no exception";
    } catch (const EORVAError& e) {
        EXPECT_EQ(std::string(e.what()), "Niepoprawny plik " + d.Path() + "/erp.ors");
    }
    EXPECT_EQ(m.LiczbaPulpitow(), 0);
}

TEST(UZKERP, TheCrossingLampIsDarkTwoSecondsInTwoMinutesAndClicks)
{
    panels_test::TDzwieki dzwieki;
    TERP e;
    e.Kroki(1000, 117);
    EXPECT_TRUE(e.Lampa(0));
    e.Kroki(1000, 1);  // 118 000 ms into the cycle
    EXPECT_FALSE(e.Lampa(0));
    e.Kroki(1000, 2);
    EXPECT_EQ(e.E().Cykl, 120000);  // kept until the next step adds to it
    EXPECT_FALSE(e.Lampa(0));
    e.Kroki(1000, 1);
    EXPECT_TRUE(e.Lampa(0));
    EXPECT_EQ(dzwieki.Grane, (std::vector<std::string>{"erp_o on", "erp_w on"}));
    // In fast time the lamp changes without a click.
    e.m.UstawPrzyspieszenie(true);
    e.Kroki(1000, 117);
    EXPECT_FALSE(e.Lampa(0));
    EXPECT_EQ(dzwieki.Grane.size(), 2u);
}

TEST(UZKERP, WhileWarningTheLampFlashesByItsRateFromThePhase)
{
    const struct {
        int32_t Czestotliwosc;
        int32_t Okres;
    } kPrzypadki[] = {{60, 1000}, {120, 500}, {0, 1000}, {-5, 1000}, {100000, 2}};
    for (const auto& c : kPrzypadki) {
        TERP e;
        e.E().Czestotliwosc = c.Czestotliwosc;
        e.m.ZmianaStanuSSP(3, Stan(true));
        EXPECT_EQ(e.E().Faza, 500);  // the millisecond of the time, plus 500
        // Lit while (phase + ms of the minute) mod period < period / 2.
        std::string wzor;
        for (int32_t t = 0; t < 2 * c.Okres; t += std::max(1, c.Okres / 4)) {
            e.Czas = t / 86400000.0;
            e.m.Krok(0, 0, e.Czas);
            wzor += e.Lampa(0) == ((500 + t) % c.Okres < c.Okres / 2) ? '.' : 'x';
        }
        EXPECT_EQ(wzor.find('x'), std::string::npos) << c.Czestotliwosc << " " << wzor;
    }
}

TEST(UZKERP, AFaultDarkensTheLampsCountsAndRingsTheBellUntilTheSwitchTurns)
{
    panels_test::TDzwieki dzwieki;
    TERP e;
    e.m.ZmianaStanuSSP(3, Stan(false, true));
    e.Kroki(1000, 1);
    EXPECT_FALSE(e.Lampa(0));
    e.Kroki(1000, 4);
    EXPECT_TRUE(e.Lampa(1));
    e.Kroki(1000, 1);  // 6 s of fault
    EXPECT_FALSE(e.Lampa(1));
    EXPECT_TRUE(e.P().Liczniki()[1].Wlaczony);
    e.Kroki(1000, 114);  // 120 s of fault
    EXPECT_FALSE(e.m.DzwonekWl);
    e.Kroki(1000, 1);  // over 120 s
    EXPECT_TRUE(e.m.DzwonekWl);
    // The switch turned: silent; the fault clears: counter 1 advances and
    // the turned switch rings until it is set back.
    e.m.PulpitWcisn(&e.P(), 3);
    e.Kroki(1000, 1);
    EXPECT_FALSE(e.m.DzwonekWl);
    EXPECT_EQ(e.P().AnimKlatka(0), 1);
    e.m.ZmianaStanuSSP(3, Stan(false));
    e.Kroki(1000, 1);
    EXPECT_EQ(e.Licznik(1), 1);
    EXPECT_TRUE(e.m.DzwonekWl);
    e.m.PulpitWcisn(&e.P(), 2);
    e.Kroki(1000, 1);
    EXPECT_FALSE(e.m.DzwonekWl);
    EXPECT_EQ(dzwieki.Grane.back(), "erp_dzw off");
    // Lamp 1 stays dark until button 1 with no fault.
    EXPECT_FALSE(e.Lampa(1));
    e.m.PulpitWcisn(&e.P(), 1);
    EXPECT_TRUE(e.Lampa(1));

    // A fault shorter than 6 s counts nothing and leaves lamp 1 lit.
    TERP k;
    k.m.ZmianaStanuSSP(3, Stan(false, false, true));
    k.Kroki(1000, 5);
    k.m.ZmianaStanuSSP(3, Stan(false));
    k.Kroki(1000, 1);
    EXPECT_TRUE(k.Lampa(1));
    EXPECT_EQ(k.Licznik(1), 0);
}

TEST(UZKERP, ButtonsResetAndCount)
{
    TERP e;
    // Button 0 without a fault moves only its animation.
    e.m.PulpitWcisn(&e.P(), 0);
    EXPECT_EQ(e.P().AnimKlatka(1), 1);
    EXPECT_TRUE(e.Zerowania.empty());
    e.m.PulpitZwoln(&e.P(), 0);
    EXPECT_EQ(e.P().AnimKlatka(1), 0);
    // With a fault: a reset, and counter 0 advances once the crossing is
    // neither warning nor faulty.
    e.m.ZmianaStanuSSP(3, Stan(true, true));
    e.m.PulpitWcisn(&e.P(), 0);
    EXPECT_EQ(e.Zerowania, std::vector<int32_t>{3});
    e.Kroki(100, 1);
    EXPECT_EQ(e.Licznik(0), 0);
    e.m.ZmianaStanuSSP(3, Stan(false));
    e.Kroki(100, 1);
    EXPECT_EQ(e.Licznik(0), 1);
    // Button 4 resets in any state; counter 2 advances on its release.
    e.m.PulpitWcisn(&e.P(), 4);
    EXPECT_EQ(e.Zerowania, (std::vector<int32_t>{3, 3}));
    EXPECT_EQ(e.P().AnimKlatka(3), 1);
    e.m.PulpitZwoln(&e.P(), 4);
    EXPECT_EQ(e.Licznik(2), 1);
    // Through a linked list: its reset.
    TLSSP lista;
    TLSSPKonfiguracja k;
    k.Nazwa = "P";
    k.Czujniki1 = "a,b,c";
    lista.DodajSSP(k);
    e.m.PodlaczLSSP(&lista);
    lista.WlaczCzujniki(0, 1, true, false);
    e.E().NrSSP = 0;
    e.m.PulpitWcisn(&e.P(), 4);
    EXPECT_FALSE(lista.SSP(0)->Tor(0).Zajety);
    // Unbound crossings, other senders and negative buttons are ignored.
    e.E().NrSSP = -1;
    e.m.PulpitWcisn(&e.P(), 4);
    TPulpit obcy;
    e.m.PulpitWcisn(&obcy, 4);
    EXPECT_EQ(e.Zerowania.size(), 2u);
}

TEST(UZKERP, TheListBindsByNameAndItsRecordsReachThePanel)
{
    TLSSP lista;
    TLSSPKonfiguracja k;
    k.Nazwa = "P";
    k.Czujniki1 = "a,b,c";
    lista.DodajSSP(k);
    TUZKERP m;
    m.UstawFolder(panels_test::FolderApp(), 1.0f);
    m.DodajPrzejazd("P", -1, "", 60);
    EXPECT_EQ(m.Przejazdy[0].NrSSP, -2);
    m.PodlaczLSSP(&lista);
    EXPECT_EQ(m.Przejazdy[0].NrSSP, 0);
    lista.WlaczCzujniki(0, 1, true, false);
    lista.Krok(100);
    lista.Krok(100);
    EXPECT_TRUE(m.Przejazdy[0].Ostrzeganie);
}

TEST(UZKERP, TheStateReadsBackAndAShortOneRaises)
{
    TERP e;
    e.m.ZmianaStanuSSP(3, Stan(false, true));
    e.Kroki(1000, 7);
    e.m.PulpitWcisn(&e.P(), 3);
    TMemoryStream zapis;
    e.m.ZapisStanu(zapis);

    TERP f;
    zapis.SetPosition(0);
    ASSERT_TRUE(f.m.OdczytStanu(zapis));
    EXPECT_TRUE(f.E().Usterka);
    EXPECT_TRUE(f.E().PrzelDzw);
    EXPECT_EQ(f.E().CzasUsterki, 7000);
    EXPECT_EQ(f.E().Cykl, e.E().Cykl);
    TMemoryStream ponownie;
    f.m.ZapisStanu(ponownie);
    EXPECT_EQ(ponownie.Bytes(), zapis.Bytes());

    TMemoryStream krotki(std::vector<uint8_t>(zapis.Bytes().begin(), zapis.Bytes().end() - 3));
    TERP g;
    TMemoryStream przed;
    g.m.ZapisStanu(przed);
    try {
        g.m.OdczytStanu(krotki);
        FAIL() << "no exception";
    } catch (const EORVAError& ex) {
        EXPECT_EQ(std::string(ex.what()), "TUZKERP.OdczytStanu: błąd odczytu stanu");
    }
    // What was read before the end is not kept.
    TMemoryStream po;
    g.m.ZapisStanu(po);
    EXPECT_EQ(po.Bytes(), przed.Bytes());
}

// A saved state may hold the counters anywhere in their range: the steps
// keep the idle cycle within its two minutes, flash from any phase and
// stop the fault time at its limit instead of overflowing.
TEST(UZKERP, CountersNearTheLimitStepWithoutOverflow)
{
    const int32_t kMax = INT32_MAX;
    TERP e;
    e.E().Cykl = kMax;
    e.Kroki(250, 1);
    EXPECT_EQ(e.E().Cykl, static_cast<int32_t>((static_cast<int64_t>(kMax) + 250 - 1) % 120000 + 1));
    e.E().Cykl = 119900;
    e.Kroki(250, 1);
    EXPECT_EQ(e.E().Cykl, 150);

    TERP w;
    w.m.ZmianaStanuSSP(3, Stan(true));
    for (const int32_t t : {0, 100, 400, 700}) {
        w.E().Faza = kMax;
        w.Czas = t / 86400000.0;
        w.m.Krok(0, 0, w.Czas);
        EXPECT_EQ(w.Lampa(0), (static_cast<int64_t>(kMax) + t) % 1000 < 500) << t;
    }

    TERP u;
    u.m.ZmianaStanuSSP(3, Stan(false, true));
    u.E().CzasUsterki = kMax - 100;
    u.Kroki(250, 2);
    EXPECT_EQ(u.E().CzasUsterki, kMax);
    EXPECT_TRUE(u.m.DzwonekWl);
}

TEST(UZKERP, TheConfigurationLineGivesNameInscriptionAndRate)
{
    TUZKERP m;
    m.UstawFolder(panels_test::FolderApp(), 1.0f);
    TORVATextFileLineReader r;
    r.SplitLine(R"(uzkerp Lipowa "Lipowa/km 14,1")");
    m.DodajLinie(r);
    r.SplitLine("uzkerp Q tekst 90");
    m.DodajLinie(r);
    r.SplitLine("uzkerp R tekst x");
    m.DodajLinie(r);
    ASSERT_EQ(m.Przejazdy.size(), 3u);
    EXPECT_EQ(m.Przejazdy[0].Tekst, "Lipowa/km 14,1");
    EXPECT_EQ(m.Przejazdy[0].Czestotliwosc, 60);
    EXPECT_EQ(m.Przejazdy[1].Czestotliwosc, 90);
    EXPECT_EQ(m.Przejazdy[2].Czestotliwosc, 0);
}

}  // namespace uzkerp_test
