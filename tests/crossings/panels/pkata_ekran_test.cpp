// The SPR-2 terminal of the "eab7" panels: its states, status lines and
// lamps, the faults found from the field reports after a second of quiet
// real time, their screens, keys and pages, the fault lamp and the alarm;
// and the module's saved state.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/stream.h"
#include "core/types.h"
#include "tests/crossings/panels/pkata_support.h"

namespace pkata_ekran_test {

using pkata_support::TPKA;

const std::string kKreski(40, '-');

// The terminal's content key at scale 1.
std::string Ekran(const std::string& Linia1, const std::string& Linia2) { return Linia1 + Linia2 + "2"; }

// Steps of simulated time only: the real clock stands.
void KrokiSym(TPKA& d, int32_t Ms, int32_t Razy)
{
    for (int32_t k = 0; k < Razy; ++k) {
        d.T += Ms / 86400000.0;
        d.m.Krok(Ms, Ms, d.T);
    }
}

// An "eab7" crossing without pre-warning (crossing i) closed through a
// whole cycle with its road signals lit; its right barrier 2 then reports
// open.
void ZamknietyZOtwartym(TPKA& d, const std::string& Nazwa = "X", int32_t i = 0)
{
    d.Dodaj(pkaEab7, "", true, 0, 2, Nazwa);
    const int32_t n = d.C(i).Nr;
    d.Wcisnij("zrg", i);
    d.Kroki(100, 2);
    d.m.PokazSD(n, true, -1);
    d.m.PokazRogatkiP(n, true, false, -1);
    d.Kroki(100);
    d.m.PokazRogatkiL(n, true, false, -1);
    d.Kroki(100);
    d.m.PokazRogatkiP(n, false, true, 1);
}

// Steps until crossing i has a fault, at most 20; how many it took.
int32_t DoUsterki(TPKA& d, int32_t i = 0)
{
    int32_t k = 0;
    while (d.C(i).Usterki.empty() && k < 20) {
        d.Kroki(100);
        ++k;
    }
    return k;
}

TEST(PKatAEkran, TheTerminalShowsTheStateWithItsLamps)
{
    TPKA d;
    d.Dodaj(pkaEab7);
    d.Kroki(100);
    EXPECT_EQ(d.C().StanEkr, 0);
    EXPECT_EQ(d.C().EkrTekst, Ekran("  przejazd otwarty", kKreski));
    EXPECT_NE(d.Lampa("org"), 0);
    EXPECT_EQ(d.Lampa("zrg"), 0);
    d.Wcisnij("zrg");
    d.Kroki(100);
    EXPECT_EQ(d.C().StanEkr, 1);
    EXPECT_EQ(d.C().EkrTekst, Ekran("  ostrzeganie wstępne", kKreski));
    EXPECT_TRUE(d.P().MigaKn(d.P().NrKn("zrg")));
    EXPECT_EQ(d.Lampa("org"), 0);
    // The emergency road-signal switch marks the status line.
    d.Wcisnij("awsw_pol2");
    d.Kroki(100);
    EXPECT_EQ(d.C().EkrTekst, Ekran("  ostrzeganie wstępne (*)", kKreski));
    // Emergency closing.
    d.Wcisnij("awz_pol2");
    d.Kroki(100);
    EXPECT_EQ(d.C().StanEkr, 8);
    EXPECT_EQ(TPKatA::LiniaStanu(4), "  przejazd zamknięty  UTW.");
    EXPECT_EQ(TPKatA::TekstUsterki(13), "sygnalizator S3A i S4A");
    EXPECT_EQ(TPKatA::TekstUsterki(5), "");
}

TEST(PKatAEkran, ABarrierOutOfPlaceIsAFaultAfterASecondOfQuiet)
{
    panels_test::TDzwieki dzwieki;
    TPKA d;
    ZamknietyZOtwartym(d);
    // No fault while the real clock stands, however long the simulation runs.
    KrokiSym(d, 100, 50);
    EXPECT_TRUE(d.C().Usterki.empty());
    EXPECT_EQ(d.C().StanEkr, 3);
    // Within 0.9 s of real time still none; then on the next check (every
    // second of simulated time).
    d.Kroki(100, 8);
    EXPECT_TRUE(d.C().Usterki.empty());
    EXPECT_LE(DoUsterki(d), 10);
    EXPECT_EQ(d.C().Usterki, (TOUArrayOfInteger{2}));
    EXPECT_EQ(d.C().Strona, -2);
    d.Kroki(100);
    EXPECT_EQ(d.C().EkrTekst, Ekran("          Pojawiła się usterka", "      [ naciśnij dowolny klawisz ]"));
    EXPECT_EQ(dzwieki.Grane.back(), "ebac on");
    // Any key: the first page.
    d.Wcisnij("f3");
    d.Kroki(100);
    EXPECT_EQ(d.C().Strona, 0);
    EXPECT_EQ(d.C().EkrTekst, Ekran("  przejazd zamknięty", "Usterka 1/1 = położenie drąga nap.N2"));
    EXPECT_EQ(dzwieki.Grane.back(), "ebac off");
    // A key while paging does nothing; the single page stays.
    const int32_t strona = d.C().TStrona;
    d.Wcisnij("f1");
    EXPECT_EQ(d.C().TStrona, strona);
    d.Kroki(100, 25);
    EXPECT_EQ(d.C().Strona, 0);
    // The barrier closes: the fault goes, the fewer-faults screen, the lamp dark.
    d.m.PokazRogatkiP(0, true, false, 1);
    d.Kroki(100, 11);
    EXPECT_TRUE(d.C().Usterki.empty());
    EXPECT_EQ(d.C().Strona, -3);
    EXPECT_EQ(d.Lampa("awaria"), 0);
    d.Kroki(100);
    EXPECT_EQ(d.C().EkrTekst, Ekran("     Zmniejszyła się liczba usterek", "      [ naciśnij dowolny klawisz ]"));
    d.Wcisnij("f2");
    EXPECT_EQ(d.C().Strona, -1);
}

TEST(PKatAEkran, TheFaultLampBlinksAndALockedCrossingKeepsItsFaults)
{
    TPKA d;
    ZamknietyZOtwartym(d);
    DoUsterki(d);
    ASSERT_EQ(d.C().Usterki, (TOUArrayOfInteger{2}));
    // On from 334 ms of the 667 ms cycle, off again after it.
    std::vector<int32_t> lampa;
    for (int32_t i = 0; i < 7; ++i) {
        d.Kroki(100);
        lampa.push_back(d.Lampa("awaria") != 0 ? 1 : 0);
    }
    EXPECT_EQ(lampa, (std::vector<int32_t>{0, 0, 1, 1, 1, 0, 0}));
    // Locked by a route and closed again: the fault is neither cleared nor
    // raised anew.
    d.m.UstawUrg(0, true);
    d.m.PokazRogatkiP(0, true, false, 1);
    d.Kroki(100, 30);
    EXPECT_EQ(d.C().StanEkr, 4);
    EXPECT_EQ(d.C().Usterki, (TOUArrayOfInteger{2}));
}

TEST(PKatAEkran, RoadSignalFaultsWatchOnlyTheSignalsThereAre)
{
    TPKA d;
    d.Dodaj(pkaEab7, "", true, 8, 2);
    d.Wcisnij("zrg");
    // The first step only starts the real clock: the quiet second ends at
    // the 11th step, the check after it comes at the 20th.
    d.Kroki(100, 19);
    EXPECT_TRUE(d.C().Usterki.empty());
    d.Kroki(100);
    // During the cycle the unlit pair of group A and of group B; no 13, 14.
    EXPECT_EQ(d.C().Usterki, (TOUArrayOfInteger{11, 12}));
    d.m.PokazSD(0, true, -1);
    d.Kroki(100, 10);
    EXPECT_TRUE(d.C().Usterki.empty());
}

// A saved state may hold the terminal's timers and counters anywhere in
// their range: a step keeps the check timer within its second, turns the
// page over to the first fault and keeps the lamp's phase within its cycle
// instead of overflowing them.
TEST(PKatAEkran, TimersNearTheLimitStepWithoutOverflow)
{
    TPKA d;
    ZamknietyZOtwartym(d);
    DoUsterki(d);
    ASSERT_EQ(d.C().Usterki.size(), 1u);
    d.C().TSpr = INT32_MIN;
    d.C().TStrona = INT32_MIN;
    d.C().Strona = INT32_MAX;
    d.C().FazaAw = INT32_MAX;
    d.Kroki(100);
    EXPECT_GT(d.C().TSpr, 0);
    EXPECT_LE(d.C().TSpr, 1000);
    EXPECT_EQ(d.C().TStrona, 2000);
    EXPECT_EQ(d.C().Strona, 0);
    EXPECT_EQ(d.C().FazaAw, static_cast<int32_t>((static_cast<int64_t>(INT32_MAX) + 100) % 667));
}

TEST(PKatAEkran, TheSavedStateReadsBackAndABadOneIsRefused)
{
    TPKA d;
    d.Dodaj(pkaDef);
    ZamknietyZOtwartym(d, "Y", 1);
    DoUsterki(d, 1);
    ASSERT_FALSE(d.C(1).Usterki.empty());
    TMemoryStream zapis;
    d.m.ZapisStanu(zapis);

    TPKA e;
    e.Dodaj(pkaDef);
    e.Dodaj(pkaEab7, "", true, 0, 2, "Y");
    zapis.SetPosition(0);
    ASSERT_TRUE(e.m.OdczytStanu(zapis));
    EXPECT_EQ(e.C(1).Usterki, d.C(1).Usterki);
    EXPECT_EQ(e.C(1).RgP, d.C(1).RgP);
    EXPECT_EQ(e.C(1).TZamk, 1);
    EXPECT_EQ(e.m.CzasSym, d.m.CzasSym);
    TMemoryStream ponownie;
    e.m.ZapisStanu(ponownie);
    EXPECT_EQ(ponownie.Bytes(), zapis.Bytes());

    // Another number of crossings: refused after the count.
    TPKA f;
    f.Dodaj(pkaDef);
    zapis.SetPosition(0);
    EXPECT_FALSE(f.m.OdczytStanu(zapis));
    // A wrong end mark; a short record; a fault count beyond the bytes.
    std::vector<uint8_t> b = zapis.Bytes();
    b[b.size() - 4] = 1;
    TMemoryStream koniec(b);
    EXPECT_FALSE(e.m.OdczytStanu(koniec));
    for (const std::size_t dlugosc : {zapis.Bytes().size() - 1, std::size_t{20}}) {
        TMemoryStream krotki(std::vector<uint8_t>(zapis.Bytes().begin(), zapis.Bytes().begin() + dlugosc));
        try {
            e.m.OdczytStanu(krotki);
            FAIL() << dlugosc;
        } catch (const EORVAError& x) {
            EXPECT_EQ(std::string(x.what()), "TPKatA.OdczytStanu: błąd odczytu stanu");
        }
    }
    std::vector<uint8_t> c = zapis.Bytes();
    const std::size_t licznik = c.size() - 4 - 2 - 12 - 4 * d.C(1).Usterki.size() - 4;
    c[licznik + 3] = 0x7F;
    TMemoryStream duzo(c);
    EXPECT_THROW(e.m.OdczytStanu(duzo), EORVAError);

    // Each of them leaves panels of another state as they were.
    TPKA g;
    g.Dodaj(pkaDef);
    g.Dodaj(pkaEab7, "", true, 0, 2, "Y");
    TMemoryStream przed;
    g.m.ZapisStanu(przed);
    for (const std::vector<uint8_t>& r : {b, std::vector<uint8_t>(zapis.Bytes().begin(), zapis.Bytes().end() - 1), c}) {
        TMemoryStream s(r);
        try {
            EXPECT_FALSE(g.m.OdczytStanu(s));
        } catch (const EORVAError&) {
        }
        TMemoryStream po;
        g.m.ZapisStanu(po);
        EXPECT_EQ(po.Bytes(), przed.Bytes());
    }
}

}  // namespace pkata_ekran_test
