// The desk control's state telegram (pacing, header, presence bytes, forced
// fields) and its saved-state record (layout, round trip, refused and cut
// records).

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "core/stream.h"
#include "desks/relay/pulpit.h"
#include "tests/desks/relay/pulpit_wspolne.h"

namespace pulpit_stan_test {

namespace {

using TBajty = std::vector<uint8_t>;

std::string UkladTlg()
{
    std::string u;
    for (int32_t i = 0; i < 13; ++i)
        u += "button -" + std::to_string(20 * i + 21) + " -21 0 0 0 0 B" + std::to_string(i) + "\n";
    u += "button -301 -61 3 0 0 0 Pl\n"
         "kn 1 5 0 0 0 K0\nkn 2 5 0 1 0 K1\nkn 3 5 0 0 0 K2\nlk 4 5 0 7 0 K3\n"
         "ln 1 8 0 7 L\n"
         "sz 1 10 0 0 0 S\n"
         "grsz 1 3 10 0 0 0 G\n"
         "mier 300 100 20 20 10 10 8 1 0 0 180 0 -1 0 M\n"
         "anim 350 100 10 10 0 0 3 0 1 A\n"
         "dzwg 400 100 10 10 D\n";
    return u;
}

TBajty Bajty(std::initializer_list<int> b)
{
    TBajty w;
    for (int x : b) w.push_back(static_cast<uint8_t>(x));
    return w;
}

TBajty Real(float v)
{
    TBajty w(4);
    std::memcpy(w.data(), &v, 4);
    return w;
}

class PulpitTelegram : public ::testing::Test {
protected:
    void SetUp() override
    {
        p.WczytajUklad(Linie(UkladTlg()), "", false, false, 0, 0);
        p.OnTxPowt = [this](TPulpit*, const TOUArrayOfByte& d) { tlg.push_back(d); };
        p.UstawPowt(true);
    }
    void Krok(int32_t dtSim = 100, int32_t dtReal = 100) { p.Krok(dtSim, dtReal, 0); }
    // Steps until the first telegrams went out (3000 ms).
    void PoPierwszymOpoznieniu()
    {
        for (int32_t i = 0; i < 30; ++i) Krok();
    }
    std::vector<TBajty> Zabierz()
    {
        std::vector<TBajty> w;
        w.swap(tlg);
        return w;
    }

    TPulpit p;
    std::vector<TBajty> tlg;
};

TEST_F(PulpitTelegram, HeaderAndFirstRound)
{
    // 4 lamps * 3 + 14 buttons * 2 + counter 4 + slot 5 + group 6 + gauge 7
    // + animation 8 + lever 9.
    EXPECT_EQ(p.SygnaturaUkladu(), 79);
    for (int32_t i = 0; i < 29; ++i) Krok();
    EXPECT_TRUE(Zabierz().empty());  // nothing before 3000 ms
    Krok();
    // The header, then only what differs from the layout: lamp K1 of colour
    // 1 shows its dark code 2.
    EXPECT_EQ(Zabierz(), (std::vector<TBajty>{Bajty({0, 79, 0}), Bajty({3, 1, 0, 0, 1, 2, 0, 0})}));
    // Nothing changes, nothing is sent, at any pace.
    for (int32_t i = 0; i < 20; ++i) Krok();
    EXPECT_TRUE(Zabierz().empty());
}

TEST_F(PulpitTelegram, HeldButtonsGoOutAtOnce)
{
    PoPierwszymOpoznieniu();
    Zabierz();
    // Button 12, centre (260, 20), held pressed: its telegram in the next step.
    p.MyszDol(TPtMysz::Lewy, false, false, 260, 20);
    EXPECT_TRUE(Zabierz().empty());
    Krok();
    EXPECT_EQ(Zabierz(), std::vector<TBajty>{Bajty({1, 12, 0, 1, 1, 0})});
    p.MyszGora(TPtMysz::Lewy, false, false, 260, 20);
    Krok();
    EXPECT_EQ(Zabierz(), std::vector<TBajty>{Bajty({1, 12, 0, 1, 0, 0})});
    // Pressed and released between two steps: nothing.
    p.MyszDol(TPtMysz::Lewy, false, false, 260, 20);
    p.MyszGora(TPtMysz::Lewy, false, false, 260, 20);
    for (int32_t i = 0; i < 6; ++i) Krok();
    EXPECT_TRUE(Zabierz().empty());
    // A broken seal: the sealed field of button 13.
    p.MyszDol(TPtMysz::Prawy, false, true, 300, 60);
    Krok();
    EXPECT_EQ(Zabierz(), std::vector<TBajty>{Bajty({1, 13, 0, 1, 2, 1, 0})});
}

TEST_F(PulpitTelegram, BlinkingCarriesTheCode)
{
    PoPierwszymOpoznieniu();
    Zabierz();
    p.KnMigajKod(3, 5, 250);
    for (int32_t i = 0; i < 5; ++i) Krok();  // the next periodic round
    EXPECT_EQ(Zabierz(), std::vector<TBajty>{Bajty({3, 3, 0, 1, 1, 1, 5, 1, 0xFA, 0, 0})});
    // Steady with the same code: blinking 0 with the code, phase absent.
    p.KnUstawKod(3, 5);
    for (int32_t i = 0; i < 5; ++i) Krok();
    EXPECT_EQ(Zabierz(), std::vector<TBajty>{Bajty({3, 3, 0, 1, 0, 1, 5, 0, 0})});
    // A slot's pending order is published as its waiting state; a group's
    // state; a counter's count and input; an animation's rate with its frame.
    p.SzUstaw(0, 2);
    p.GrSzUstaw(0, 1);
    p.LnWlacz(0);
    p.AnimMiganie(0, true, 300);
    for (int32_t i = 0; i < 5; ++i) Krok();
    const auto w = Zabierz();
    TBajty anim = {7, 0, 0, 1};
    for (uint8_t b : Real(2.0f)) anim.push_back(b);
    const TBajty reszta = {1, 1, 1, 0x2C, 0x01};
    anim.insert(anim.end(), reszta.begin(), reszta.end());
    ASSERT_EQ(w.size(), 4u);
    EXPECT_EQ(w[0], Bajty({2, 0, 0, 0, 1, 1}));
    EXPECT_EQ(w[1], Bajty({4, 0, 0, 0, 1, 2, 0, 0}));
    EXPECT_EQ(w[2], Bajty({5, 0, 0, 0, 1, 1, 0, 0}));
    // The animation's frame follows the blinking: whatever it is at the
    // round, the frame field is forced.
    ASSERT_EQ(w[3].size(), anim.size());
    EXPECT_EQ(TBajty(w[3].begin(), w[3].begin() + 8), TBajty(anim.begin(), anim.begin() + 8));
    EXPECT_EQ(w[3][8], 1);  // frame present
}

TEST_F(PulpitTelegram, GaugeTargetsAndPacing)
{
    // A target set during the first delay goes out with the first round.
    p.MierUstaw(0, 0.5f);
    EXPECT_TRUE(Zabierz().empty());
    PoPierwszymOpoznieniu();
    auto w = Zabierz();
    TBajty m = {6, 0, 0, 1};
    for (uint8_t b : Real(0.5f)) m.push_back(b);
    ASSERT_EQ(w.size(), 3u);
    EXPECT_EQ(w[2], m);
    // Afterwards at once.
    p.MierUstaw(0, 1.0f);
    ASSERT_EQ(Zabierz().size(), 1u);

    // The period counts simulated time, but at least real time and at most
    // three times real time: steps until a change goes out.
    struct TTempo {
        int32_t dtSim, dtReal, Krokow;
    };
    const TTempo tempa[] = {{1000, 100, 2}, {50, 100, 5}, {200, 100, 3}, {0, 100, 5}};
    bool wl = false;
    auto przelacz = [&] {
        wl = !wl;
        if (wl)
            p.KnWlacz(0);
        else
            p.KnWylacz(0);
    };
    for (const TTempo& t : tempa) {
        // A change goes out with the next round, which starts the period anew.
        przelacz();
        while (Zabierz().empty()) Krok(100, 100);
        przelacz();
        int32_t n = 0;
        do {
            Krok(t.dtSim, t.dtReal);
            ++n;
        } while (Zabierz().empty() && n < 20);
        EXPECT_EQ(n, t.Krokow) << t.dtSim << "/" << t.dtReal;
    }
}

TEST(PulpitTelegramWlaczanie, OnEmptyDeskAndWithoutHandler)
{
    // Switched on without elements: silent; a layout read later starts it.
    TPulpit p;
    std::vector<TBajty> tlg;
    p.OnTxPowt = [&tlg](TPulpit*, const TOUArrayOfByte& d) { tlg.push_back(d); };
    p.UstawPowt(true);
    EXPECT_TRUE(p.PowtWlaczone());
    for (int32_t i = 0; i < 40; ++i) p.Krok(100, 100, 0);
    EXPECT_TRUE(tlg.empty());
    p.WczytajUklad(Linie("kn 1 1 0 1 0 K"), "", false, false, 0, 0);
    for (int32_t i = 0; i < 40; ++i) p.Krok(100, 100, 0);
    EXPECT_EQ(tlg, (std::vector<TBajty>{Bajty({0, 3, 0}), Bajty({3, 0, 0, 0, 1, 2, 0, 0})}));
    // Never with no handler bound: the first delay does not even count.
    TPulpit q;
    q.WczytajUklad(Linie("kn 1 1 0 1 0 K"), "", false, false, 0, 0);
    q.UstawPowt(true);
    for (int32_t i = 0; i < 40; ++i) q.Krok(100, 100, 0);
    q.OnTxPowt = [&tlg](TPulpit*, const TOUArrayOfByte& d) { tlg.push_back(d); };
    tlg.clear();
    q.Krok(100, 100, 0);
    EXPECT_TRUE(tlg.empty());
}

// ---- Saved state ----

TBajty Zapisz(TPulpit& p)
{
    TMemoryStream s;
    p.ZapisStanu(s);
    return s.Bytes();
}

bool Wczytaj(TPulpit& p, const TBajty& b)
{
    TMemoryStream s(b);
    return p.OdczytStanu(s);
}

class PulpitZapis : public ::testing::Test {
protected:
    void SetUp() override
    {
        p.UstawRozmiar(600, 400);
        p.WczytajUklad(Linie(UkladTlg()), "", false, false, 0, 0);
        p.Krok(10, 10, 45000.25);
    }
    // A desk with something in every part of the record.
    void Zmien(TPulpit& q)
    {
        q.MyszDol(TPtMysz::Lewy, true, false, 20, 20);
        q.MyszGora(TPtMysz::Lewy, true, false, 20, 20);  // latched
        q.WymusPrz(3, PozWyciagniety);
        q.Krok(10, 10, 45000.5);
        q.KnMigaj(1, 250);
        q.KnUstawKod(3, 5);
        q.PrzepalKn(2, 1);
        q.LnWlacz(0);
        q.SzUstaw(0, 2);  // pending for 30 ms
        q.GrSzMigaj(0, 1, 100);
        q.MierUstaw(0, 0.75f);
        q.AnimUstaw(0, 2);
        q.DodajTabl(200, 300, 1);
        q.DodajTabl(KotwPrzycisk, 5, 11);
        q.DodajOpis(300, 200, "Uwaga\\n0123456789012345678901234567890123", 0xFFFFFF, 0, "Arial", 9, 3, true, true);
    }

    TPulpit p;
};

TEST_F(PulpitZapis, RecordLayout)
{
    // Counts, telegram byte, clock; 14 buttons of 23 bytes, 4 lamps of 6, a
    // counter of 5, a slot of 6, a group of one slot (6) and its own 5, a
    // gauge of 8, an animation of 9; no plates, no labels.
    const TBajty b = Zapisz(p);
    EXPECT_EQ(b.size(), 7u * 4 + 1 + 8 + 14 * 23 + 4 * 6 + 5 + 6 + 6 + 5 + 8 + 9 + 4 + 4);
    EXPECT_EQ(b[0], 14);
    EXPECT_EQ(b[4], 4);
    EXPECT_EQ(b[28], 0);  // telegram off
    double czas = 0;
    std::memcpy(&czas, &b[29], 8);
    EXPECT_EQ(czas, 45000.25);
    // Button 13 (sealed): WzorPl then its flags; Plomba is the 10th flag.
    const size_t pl = 37 + 13 * 23;
    EXPECT_EQ(b[pl + 2 + 9], 1);
}

TEST_F(PulpitZapis, SaveThenLoadReproducesTheDesk)
{
    Zmien(p);
    const TBajty b = Zapisz(p);
    TPulpit q;
    q.UstawRozmiar(600, 400);
    q.WczytajUklad(Linie(UkladTlg()), "", false, false, 0, 0);
    ASSERT_TRUE(Wczytaj(q, b));
    EXPECT_EQ(Zapisz(q), b);  // byte for byte
    EXPECT_TRUE(q.Przyciski()[0].ZatrzShift);
    EXPECT_TRUE(q.Przyciski()[3].ZdalWyc);
    EXPECT_EQ(q.Kontrolki()[2].Spalone, 1);
    EXPECT_EQ(q.Szczeliny()[0].Stan, 2);  // the pending order loads as done
    EXPECT_EQ(q.Szczeliny()[0].Opozn, 0);
    EXPECT_EQ(q.Czas(), 45000.5);
    ASSERT_EQ(q.Opisy().size(), 1u);
    EXPECT_EQ(q.Opisy()[0].Wiersze,
              (TOUArrayOfString{"Uwaga", "01234567890123456789012345678901"}));
    ASSERT_EQ(q.Tabliczki().size(), 2u);
    EXPECT_EQ(q.Tabliczki()[1].Kotw, KotwPrzycisk);
    EXPECT_FLOAT_EQ(q.Mierniki()[0].Docelowa, 0.75f);
}

TEST_F(PulpitZapis, LoadedGaugesAreDrawnAtTheNextStep)
{
    TGrafikaZapis g;
    p.UstawGrafike(&g);
    p.MierUstaw(0, 0.5f);
    p.Krok(10, 10, 0);
    const TBajty b = Zapisz(p);
    g.Zabierz();
    ASSERT_TRUE(Wczytaj(p, b));
    EXPECT_EQ(Zapisz(p), b);  // the pointer as saved, exactly
    p.Krok(10, 10, 0);
    EXPECT_EQ(g.Zabierz(), std::vector<std::string>{"Mier 0"});
    p.Krok(10, 10, 0);
    EXPECT_TRUE(g.Zabierz().empty());
    p.UstawGrafike(nullptr);
}

TEST_F(PulpitZapis, RefusedRecordsChangeNothing)
{
    Zmien(p);
    const TBajty b = Zapisz(p);
    // Another desk: one lamp more.
    TPulpit inny;
    inny.WczytajUklad(Linie(UkladTlg() + "kn 9 9 0 0 0 X"), "", false, false, 0, 0);
    inny.KnWlacz(0);
    EXPECT_FALSE(Wczytaj(inny, b));
    EXPECT_EQ(inny.Kontrolki()[0].Kod, 1);
    EXPECT_EQ(inny.Czas(), 0.0);
    // The telegram on in the record, off here (and the other way round).
    TPulpit q;
    q.WczytajUklad(Linie(UkladTlg()), "", false, false, 0, 0);
    q.UstawPowt(true);
    EXPECT_FALSE(Wczytaj(q, b));
    EXPECT_EQ(q.Czas(), 0.0);
    TPulpit r;
    r.WczytajUklad(Linie(UkladTlg()), "", false, false, 0, 0);
    EXPECT_FALSE(Wczytaj(r, Zapisz(q)));
    // With the telegram on in both, the shadows travel too.
    ASSERT_TRUE(Wczytaj(q, Zapisz(q)));
}

TEST_F(PulpitZapis, RecordsCutShortLeaveTheDeskAsItWas)
{
    Zmien(p);
    const TBajty b = Zapisz(p);
    // Cut inside the labels: nothing before them is taken either.
    TBajty krotki(b.begin(), b.end() - 40);
    TPulpit q;
    q.UstawRozmiar(600, 400);
    q.WczytajUklad(Linie(UkladTlg()), "", false, false, 0, 0);
    q.KnWlacz(1);
    q.DodajTabl(100, 100, 2);
    q.Krok(10, 10, 45000.75);
    const TBajty przed = Zapisz(q);
    EXPECT_FALSE(Wczytaj(q, krotki));
    EXPECT_EQ(Zapisz(q), przed);
    EXPECT_FALSE(q.Przyciski()[0].ZatrzShift);
    EXPECT_EQ(q.Tabliczki().size(), 1u);
    EXPECT_EQ(q.Czas(), 45000.75);
    // A count of labels beyond the bytes that remain is refused before
    // anything is allocated.
    const size_t poOpisach = b.size() - (4 + 10 * 4 + 33 + 2 + 4 + 2 * 33);
    TBajty zly(b.begin(), b.begin() + static_cast<std::ptrdiff_t>(poOpisach + 4));
    const int32_t duzo = 0x7FFFFFFF;
    std::memcpy(&zly[poOpisach], &duzo, 4);
    TPulpit r;
    r.WczytajUklad(Linie(UkladTlg()), "", false, false, 0, 0);
    EXPECT_FALSE(Wczytaj(r, zly));
    EXPECT_TRUE(r.Opisy().empty());
}

TEST_F(PulpitZapis, LatchedButtonsHoldNoSeal)
{
    // Button 13 latched in the record while sealed: it loads without seal.
    TBajty b = Zapisz(p);
    const size_t pl = 37 + 13 * 23;
    b[pl + 2 + 10] = 1;  // ZatrzShift
    b[pl + 2 + 0] = 1;   // TrzWcisn
    TPulpit q;
    TGrafikaZapis g;
    q.UstawGrafike(&g);
    q.WczytajUklad(Linie(UkladTlg()), "", false, false, 0, 0);
    g.Zabierz();
    ASSERT_TRUE(Wczytaj(q, b));
    EXPECT_FALSE(q.Przyciski()[13].Plomba);
    const auto w = g.Zabierz();
    EXPECT_NE(std::find(w.begin(), w.end(), "Wymaz 13"), w.end());
    q.UstawGrafike(nullptr);
}

}  // namespace

}  // namespace pulpit_stan_test
