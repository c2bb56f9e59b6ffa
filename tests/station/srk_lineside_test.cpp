// Line-side devices and view commands of the station model: barriers, road
// signals and their flash phases, EON objects, joints, polylines, sections
// and train numbers by index; movable D1 boards, brake shoes, the placement
// marker and the heading on a track piece; lamp colours, flashing and the
// bit helpers. The model is filled in code.

#include "station/srk.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <numbers>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "core/utils.h"

namespace srk_lineside_test {

namespace {

// Tests compare headings in radians, so pi appears here as the half turn that reversing a piece
// adds.
constexpr double Pi = std::numbers::pi;
// The road signal tests expect this value in the lit half of a period. Ciemny is the dark colour
// the tests pass in and expect back from an unlit lamp, so it must differ from every lamp colour
// in the tables below.
constexpr int32_t Czerwony = 0x0000FF;
constexpr int32_t Ciemny = 0x101010;

// Sets the clock to a day of the year 2023 and the given millisecond of the day.
void UstawMsDnia(TSRK& M, int64_t MsDnia)
{
    // The day is the whole part and the time its fraction. Near 45000 a double steps by about
    // 0.0006 ms, so a whole millisecond survives the division only if the reader rounds it; the
    // flash tests depend on single milliseconds.
    M.UstawCzas(45000.0 + static_cast<double>(MsDnia) / 86400000.0);
}

// 10:17 and the given millisecond within the minute.
void UstawMsMinuty(TSRK& M, int32_t Ms)
{
    // 10:17 is minute 617, so the minute starts at 37020000 ms. An Ms of 60000 or more would run
    // into the next minute, which is why the alternation test wraps its value first.
    UstawMsDnia(M, (10 * 60 + 17) * 60000LL + Ms);
}

// Tables own their elements through unique_ptr, so the returned reference stays valid when the
// table grows. Tests rely on this when they keep a reference and go on adding elements.
template <class T>
T& Dodaj(TSRKTablica<T>& Tablica, const std::string& Nazwa)
{
    Tablica.push_back(std::make_unique<T>());
    Tablica.back()->Nazwa = Nazwa;
    return *Tablica.back();
}

// The size is read before the piece is added, so the names follow the indexes: o0, o1 and so on.
// Dlugosc is left at its default; a test that needs a length must set it or use DodajProsty.
TSRKOdc& DodajOdc(TSRK& M, TNXMPoint2D P0, TNXMPoint2D P1, TNXMPoint2D P2, TNXMPoint2D P3)
{
    TSRKOdc& o = Dodaj(M.FOdc, "o" + std::to_string(M.FOdc.size()));
    o.P0 = P0;
    o.P1 = P1;
    o.P2 = P2;
    o.P3 = P3;
    return o;
}

// A straight piece from A to B with its control points on the line.
TSRKOdc& DodajProsty(TSRK& M, TNXMPoint2D A, TNXMPoint2D B)
{
    // With the control points at one and two thirds, the cubic runs evenly along the line and T is
    // the share of the length. T 0.25 on a piece from x 0 to 100 is therefore x 25.
    const TNXMPoint2D d{B.x - A.x, B.y - A.y};
    TSRKOdc& o = DodajOdc(M, A, {A.x + d.x / 3, A.y + d.y / 3}, {A.x + 2 * d.x / 3, A.y + 2 * d.y / 3}, B);
    o.Dlugosc = static_cast<float>(std::hypot(d.x, d.y));
    return o;
}

// Builds a train from bare axle positions. An empty list gives a train that has a name but
// occupies no track.
TSRKSklad Pociag(const std::string& Nazwa, std::vector<TSRKPolOdc> Osie)
{
    TSRKSklad s;
    s.nazwa = Nazwa;
    for (const TSRKPolOdc& p : Osie) {
        TSRKOs os;
        // Only the position part of the axle is assigned through the base class; its other fields
        // keep their defaults.
        static_cast<TSRKPolOdc&>(os) = p;
        s.osie.push_back(os);
    }
    return s;
}

// ---- Bad indexes ----

// One element of each kind, all answering non-neutrally at index 0.
class SrkLinesideZlyIndeks : public ::testing::TestWithParam<int32_t> {
protected:
    // Each table gets exactly one element, so index 1 is already out of range everywhere. The
    // values are picked so that a wrong read or write of element 0 shows up as a changed or
    // non-neutral result.
    void SetUp() override
    {
        TSRKRg& r = Dodaj(M.FRg, "R1");
        r.Pol = 0.5f;
        r.Rozkaz = 7;
        r.KontrZamk = true;
        r.KontrOtw = true;
        r.UszBrakKontrOtw = true;
        TSRKSygnDr& s = Dodaj(M.FSygnDr, "D1");
        s.Uklad = 1;
        s.Przepal1 = true;
        s.Przepal2 = true;
        s.Ok1 = 2;
        s.Ok2 = 2;
        Dodaj(M.FEON, "E1").OstPoc = "12345";
        // The joint lies on piece 0 and the only train has no axles, so StykWolny(0) is true and
        // can be told from the neutral false.
        Dodaj(M.FStyk, "S1").NrOdc = 0;
        Dodaj(M.FPLinia, "L1").KolorWyp = 0x111111;
        TSRKSekc& sk = Dodaj(M.FSekc, "K1");
        // The segment covers all of piece 0, so the position at 0.5 used by the getter test lies
        // inside it.
        sk.Segm.push_back({{0, 0.0f, false, 1}, {0, 1.0f, false, 1}});
        M.FSklady.push_back(Pociag("P1", {}));
        // The piece runs along +y to give a heading of about pi/2. Along +x the heading would be
        // 0, the same as the answer for a missing piece, and the comparison would prove nothing.
        DodajProsty(M, {0, 0}, {0, 100});
        Dodaj(M.FWsk, "W").Typ = 2;
        M.FPlozy.push_back({0, 0.5f, false, 1});
    }

    TSRK M;
};

TEST_P(SrkLinesideZlyIndeks, GettersGiveNeutralValues)
{
    const int32_t n = GetParam();
    // Every getter is first asked for index 0 and has to answer true there. Without that, a getter
    // that simply returned false would pass for the bad index.
    const std::vector<std::pair<const char*, std::function<bool(int32_t)>>> logiczne = {
        {"RgZamknieta", [&](int32_t i) { return M.RgZamknieta(i); }},
        {"RgOtwarta", [&](int32_t i) { return M.RgOtwarta(i); }},
        {"UsterkaRg", [&](int32_t i) { return M.UsterkaRg(i); }},
        {"PrzepalenieSygnDr", [&](int32_t i) { return M.PrzepalenieSygnDr(i); }},
        {"Przepalenie2SygnDr", [&](int32_t i) { return M.Przepalenie2SygnDr(i); }},
        {"StykWolny", [&](int32_t i) { return M.StykWolny(i); }},
        {"FPolozenieWSekc", [&](int32_t i) { return M.FPolozenieWSekc(i, {0, 0.5f, false, 1}, true, true); }},
    };
    for (const auto& [nazwa, f] : logiczne) {
        SCOPED_TRACE(nazwa);
        EXPECT_TRUE(f(0));
        EXPECT_FALSE(f(n));
    }
    const std::vector<std::pair<const char*, std::function<std::string(int32_t)>>> teksty = {
        {"NazwaRg", [&](int32_t i) { return M.NazwaRg(i); }},
        {"NazwaSygnDr", [&](int32_t i) { return M.NazwaSygnDr(i); }},
        {"NazwaEON", [&](int32_t i) { return M.NazwaEON(i); }},
        {"OstPocEON", [&](int32_t i) { return M.OstPocEON(i); }},
        {"NazwaStyk", [&](int32_t i) { return M.NazwaStyk(i); }},
        {"NazwaPoc", [&](int32_t i) { return M.NazwaPoc(i); }},
    };
    for (const auto& [nazwa, f] : teksty) {
        SCOPED_TRACE(nazwa);
        EXPECT_FALSE(f(0).empty());
        EXPECT_EQ(f(n), "");
    }
    EXPECT_EQ(M.PolozenieRg(n), 0.0f);
    // From T 0.1 on the 100 m piece the train starts at 10 m and needs 10 m plus one spare metre,
    // so it ends at 21 m, well inside the piece.
    EXPECT_TRUE(M.MiejsceWolne(0, false, 0.1f, 10.0f));
    EXPECT_FALSE(M.MiejsceWolne(n, false, 0.1f, 10.0f));
    EXPECT_NE(M.KierunekNaOdc(0, false, 0.5f), 0.0f);
    EXPECT_EQ(M.KierunekNaOdc(n, false, 0.5f), 0.0f);
    EXPECT_EQ(M.KierunekNaOdc(n, true, 0.5f), 0.0f);

    // The outputs of StanSygnDr stay as the caller set them.
    bool w[4] = {false, true, false, true};
    // Element 0 would report true in all four places. The entries preset to false reveal a read of
    // it, and those preset to true reveal a reset to false.
    M.StanSygnDr(n, w[0], w[1], w[2], w[3]);
    EXPECT_FALSE(w[0]);
    EXPECT_TRUE(w[1]);
    EXPECT_FALSE(w[2]);
    EXPECT_TRUE(w[3]);
}

TEST_P(SrkLinesideZlyIndeks, CommandsDoNothing)
{
    const int32_t n = GetParam();
    M.ZamknijRg(n);
    M.OtworzRg(n);
    M.KasujRozkazRg(n);
    // The arguments are the opposite of what element 0 holds, true for the first flag and false
    // for the second, so a command that strayed to it would be seen below.
    M.UstawBrakKontrOtwRg(n, false);
    M.UstawBrakKontrZamkRg(n, true);
    M.KasujUsterkiRg(n);
    M.NastawSygnDr(n, false, false, false);
    M.UstawPrzepalenieSygnDr(n, -1);
    M.KasujPrzepalenieSygnDr(n);
    M.UstawKolorPLinii(n, 0x222222);
    M.UsunTarczeD1(n);
    M.UsunPloz(n);
    // Odc is a track piece index like any other.
    M.PostawTarczeD1(n, 0.5f);
    M.PodlozPloz(n, 0.5f);

    const TSRKRg& r = *M.FRg[0];
    EXPECT_EQ(r.Rozkaz, 7);
    EXPECT_TRUE(r.UszBrakKontrOtw);
    EXPECT_FALSE(r.UszBrakKontrZamk);
    const TSRKSygnDr& s = *M.FSygnDr[0];
    EXPECT_TRUE(s.Przepal1);
    EXPECT_TRUE(s.Przepal2);
    EXPECT_EQ(M.FPLinia[0]->KolorWyp, 0x111111);
    EXPECT_EQ(M.FWsk.size(), 1u);
    EXPECT_EQ(M.FPlozy.size(), 1u);
}

TEST_P(SrkLinesideZlyIndeks, MarkerOnAMissingPieceIsHidden)
{
    // The marker is placed on the valid piece first. Otherwise the final check would also pass if
    // the second call did nothing at all.
    M.UstawZnacznik(0, true, 0.25f);
    ASSERT_TRUE(M.FZnacznikJest);
    M.UstawZnacznik(GetParam(), false, 0.75f);
    EXPECT_FALSE(M.FZnacznikJest);
}

// -1 lies just below the range and 1 equals the size of each table, which catches an off-by-one
// check. 40000 does not fit a signed 16-bit index and INT32_MIN is the lowest 32-bit value.
INSTANTIATE_TEST_SUITE_P(SrkLineside, SrkLinesideZlyIndeks, ::testing::Values(-1, 1, 40000, INT32_MIN));

// ---- Barriers ----

TEST(SrkLinesideRg, CommandsAndDetection)
{
    TSRK M;
    Dodaj(M.FRg, "Rg1");
    TSRKRg& r = Dodaj(M.FRg, "Rg2");
    EXPECT_EQ(M.LiczbaRg(), 2);
    EXPECT_EQ(M.NazwaRg(1), "Rg2");

    // The order matters: every command changes the value left by the one before, so none of them
    // can pass by doing nothing. 255 stands for no command, 1 for close and 0 for open.
    const std::pair<std::function<void()>, uint8_t> rozkazy[] = {
        {[&] { M.ZamknijRg(1); }, 1},
        {[&] { M.KasujRozkazRg(1); }, 255},
        {[&] { M.OtworzRg(1); }, 0},
        {[&] { M.ZamknijRg(1); }, 1},
    };
    for (const auto& [rozkaz, oczek] : rozkazy) {
        rozkaz();
        EXPECT_EQ(r.Rozkaz, oczek);
        // The first barrier keeps the 255 it was created with, which shows that the commands reach
        // only the index they are given.
        EXPECT_EQ(M.FRg[0]->Rozkaz, 255);
    }

    // 0.625 is exact in binary, so the float can be compared for equality.
    r.Pol = 0.625f;
    r.KontrZamk = true;
    EXPECT_EQ(M.PolozenieRg(1), 0.625f);
    EXPECT_TRUE(M.RgZamknieta(1));
    EXPECT_FALSE(M.RgOtwarta(1));
    // The two detection flags are swapped to show that each getter follows its own flag and not
    // the position, which stays at 0.625 throughout.
    r.KontrZamk = false;
    r.KontrOtw = true;
    EXPECT_FALSE(M.RgZamknieta(1));
    EXPECT_TRUE(M.RgOtwarta(1));
}

TEST(SrkLinesideRg, Faults)
{
    struct Przyp {
        bool Otw, Zamk;
    };
    for (const Przyp c : {Przyp{false, false}, Przyp{true, false}, Przyp{false, true}, Przyp{true, true}}) {
        SCOPED_TRACE(testing::Message() << c.Otw << c.Zamk);
        TSRK M;
        TSRKRg& r = Dodaj(M.FRg, "Rg");
        M.UstawBrakKontrOtwRg(0, c.Otw);
        M.UstawBrakKontrZamkRg(0, c.Zamk);
        EXPECT_EQ(r.UszBrakKontrOtw, c.Otw);
        EXPECT_EQ(r.UszBrakKontrZamk, c.Zamk);
        // Either missing detection alone is enough for a fault; only the row with both flags false
        // expects none.
        EXPECT_EQ(M.UsterkaRg(0), c.Otw || c.Zamk);
        M.KasujUsterkiRg(0);
        EXPECT_FALSE(r.UszBrakKontrOtw);
        EXPECT_FALSE(r.UszBrakKontrZamk);
        EXPECT_FALSE(M.UsterkaRg(0));
    }
}

// ---- Road signals ----

struct PrzypNastawy {
    const char* Opis;
    // In the rows below, layouts 1 and 4 drive two lamps. Layouts 0, 2 and 3 drive lamp 1 only:
    // lamp 2 ends up off whatever the command says, and its phase is kept.
    uint8_t Uklad;
    int32_t Migniec;
    bool Wlacz1, Wlacz2;  // before
    // Rows about keeping phases start from 7 and 8, which the clock times used there could not
    // produce, so an untouched phase is easy to recognise. The fields are signed 16-bit and can
    // hold a negative number for a late phase.
    int16_t Faza1, Faza2;  // before
    int32_t Ms;            // millisecond within the minute
    bool L1, L2, Przem;    // the command
    bool OczWlacz1, OczWlacz2;
    int16_t OczFaza1, OczFaza2;
};

class SrkLinesideNastawSygnDr : public ::testing::TestWithParam<PrzypNastawy> {};

TEST_P(SrkLinesideNastawSygnDr, LampsAndPhases)
{
    const PrzypNastawy& c = GetParam();
    TSRK M;
    TSRKSygnDr& s = Dodaj(M.FSygnDr, "Sd");
    s.Uklad = c.Uklad;
    s.Migniec = c.Migniec;
    s.Wlacz1 = c.Wlacz1;
    s.Wlacz2 = c.Wlacz2;
    s.Faza1 = c.Faza1;
    s.Faza2 = c.Faza2;
    // The clock has to be set before the command, because a lamp that goes from off to on takes
    // its phase from the current millisecond of the minute.
    UstawMsMinuty(M, c.Ms);
    M.NastawSygnDr(0, c.L1, c.L2, c.Przem);
    EXPECT_EQ(s.Wlacz1, c.OczWlacz1);
    EXPECT_EQ(s.Wlacz2, c.OczWlacz2);
    EXPECT_EQ(s.Faza1, c.OczFaza1);
    EXPECT_EQ(s.Faza2, c.OczFaza2);
}

// A lamp being switched on gets the clock plus half a period, 30000 / Migniec rounded: 12345 + 500
// = 12845. When two lamps alternate, lamp 2 gets the bare clock, 12345. In the wrapping row 59000
// + 30000 = 89000 is stored as 23464, and 59000 as -6536. Lamps already lit, and lamps switched
// off, keep their phases.
INSTANTIATE_TEST_SUITE_P(
    SrkLineside, SrkLinesideNastawSygnDr,
    ::testing::Values(
        // 60 flashes a minute: half a period is 500 ms.
        PrzypNastawy{"both on together", 1, 60, false, false, 7, 7, 12345, true, true, false, true, true, 12845,
                     12845},
        PrzypNastawy{"both on alternating", 4, 60, false, false, 7, 7, 12345, true, true, true, true, true, 12845,
                     12345},
        PrzypNastawy{"lamps on keep phases", 1, 60, true, true, 7, 8, 12345, true, true, true, true, true, 7, 8},
        PrzypNastawy{"off keeps phases", 1, 60, true, true, 7, 8, 12345, false, false, false, false, false, 7, 8},
        PrzypNastawy{"one lamp layout", 0, 60, false, true, 7, 8, 100, true, true, true, true, false, 600, 8},
        PrzypNastawy{"layout 2 lamp 2", 2, 60, false, true, 7, 8, 100, false, true, false, false, false, 7, 8},
        PrzypNastawy{"layout 3 lamp 2", 3, 60, false, false, 7, 8, 100, true, true, false, true, false, 600, 8},
        // 45 a minute: 30000 / 45 = 666.67 rounds to 667.
        PrzypNastawy{"45 a minute", 1, 45, false, false, 0, 0, 1000, true, true, false, true, true, 1667, 1667},
        // The phases are 16-bit: 59000 + 30000 keeps its low 16 bits.
        PrzypNastawy{"wraps", 1, 1, false, false, 0, 0, 59000, true, true, true, true, true,
                     static_cast<int16_t>(89000 - 65536), static_cast<int16_t>(59000 - 65536)},
        // Without a flash rate the phase is the clock's millisecond.
        PrzypNastawy{"no rate", 1, 0, false, false, 0, 0, 2500, true, true, false, true, true, 2500, 2500}),
    [](const testing::TestParamInfo<PrzypNastawy>& i) { return "c" + std::to_string(i.index); });

// Lamps switched on together alternately flash in opposite halves of the
// period, wherever the minute stands (also where the 16-bit phase turns
// negative).
TEST(SrkLinesideSygnDr, AlternatingLampsFlashInTurn)
{
    // These rates give periods of 1000, 1500 and 800 ms. Each divides 60000 evenly, so the
    // flashing runs on without a jump when the sampled time wraps into the start of the minute.
    for (const int32_t migniec : {60, 40, 75}) {
        // 32300 passes the signed 16-bit limit only after half a period is added, at 60 a minute
        // 32300 + 500 = 32800. 32767 sits on the limit itself, and from 59800 both phases are
        // stored as negative numbers.
        for (const int32_t start : {0, 12345, 32300, 32767, 59800}) {
            SCOPED_TRACE(testing::Message() << migniec << " " << start);
            TSRK M;
            TSRKSygnDr& s = Dodaj(M.FSygnDr, "Sd");
            s.Uklad = 1;
            s.Migniec = migniec;
            UstawMsMinuty(M, start);
            M.NastawSygnDr(0, true, true, true);
            int32_t czerwone1 = 0;
            // 429 samples cover 3 seconds. The step of 7 ms does not divide the half periods of
            // 500, 750 and 400 ms, so the samples drift through the period instead of hitting the
            // same points.
            for (int32_t d = 0; d < 3000; d += 7) {
                UstawMsMinuty(M, (start + d) % 60000);
                // The cast undoes the 16-bit wrap: a phase of 60300 is stored as -5236 and read
                // back as 60300. Passing the signed value on unchanged would shift the flashing.
                const bool c1 = M.FMiganie(static_cast<uint16_t>(s.Faza1), s.Migniec, Ciemny) == Czerwony;
                const bool c2 = M.FMiganie(static_cast<uint16_t>(s.Faza2), s.Migniec, Ciemny) == Czerwony;
                EXPECT_NE(c1, c2) << d;
                czerwone1 += c1 ? 1 : 0;
            }
            // Each lamp should be red for about half of the 429 samples, near 214. The wide limits
            // allow for the incomplete last period at 75 a minute and still catch a lamp that is
            // always on or always off.
            EXPECT_GT(czerwone1, 150);
            EXPECT_LT(czerwone1, 280);
        }
    }
}

TEST(SrkLinesideSygnDr, StateForTheDesk)
{
    struct Przyp {
        // A value of 0 reports the lamp as not working, 1 as working but dark and 2 as working and
        // lit. Layout 0 copies lamp 1 to both outputs only while Ok1 is not 0; with 0 and 2 the
        // outputs stay separate.
        uint8_t Uklad, Ok1, Ok2;
        bool ok1, ok2, sw1, sw2;
    };
    const Przyp przyp[] = {
        {1, 0, 0, false, false, false, false}, {1, 1, 1, true, true, false, false},
        {1, 2, 1, true, true, true, false},    {1, 1, 2, true, true, false, true},
        {1, 0, 2, false, true, false, true},   {4, 2, 0, true, false, true, false},
        // A single lamp is reported for both.
        {0, 2, 0, true, true, true, true},     {0, 1, 0, true, true, false, false},
        {0, 0, 0, false, false, false, false}, {0, 0, 2, false, true, false, true},
        {2, 2, 0, true, false, true, false},
    };
    for (const Przyp& c : przyp) {
        SCOPED_TRACE(testing::Message() << int(c.Uklad) << " " << int(c.Ok1) << " " << int(c.Ok2));
        TSRK M;
        TSRKSygnDr& s = Dodaj(M.FSygnDr, "Sd");
        s.Uklad = c.Uklad;
        s.Ok1 = c.Ok1;
        s.Ok2 = c.Ok2;
        // The outputs start as the opposite of what is expected, so one that StanSygnDr leaves
        // unwritten fails the check.
        bool w[4] = {!c.ok1, !c.ok2, !c.sw1, !c.sw2};
        M.StanSygnDr(0, w[0], w[1], w[2], w[3]);
        EXPECT_EQ(w[0], c.ok1);
        EXPECT_EQ(w[1], c.ok2);
        EXPECT_EQ(w[2], c.sw1);
        EXPECT_EQ(w[3], c.sw2);
    }
}

class SrkLinesidePrzepalenie : public ::testing::Test {
protected:
    // The random source set by the test captures locals of a loop pass by reference. It has to be
    // removed before anything else draws, also when a check has failed.
    void TearDown() override { SetRandomSource(nullptr); }
};

TEST_F(SrkLinesidePrzepalenie, BurnsTheChosenLamp)
{
    struct Przyp {
        uint8_t Uklad;
        int32_t Lampa;
        int32_t Los;  // the random draw for lamp -1
        bool P1, P2;
    };
    // Lamp 2 can burn out only in the two-lamp layouts, here 1 and 4. Numbers other than 1, 2 and
    // -1 are ignored. For -1 a draw of 0 picks lamp 1 and a draw of 1 picks lamp 2, so in layout 3
    // a draw of 1 burns nothing.
    const Przyp przyp[] = {
        {1, 1, -1, true, false}, {1, 2, -1, false, true}, {4, 2, -1, false, true}, {0, 2, -1, false, false},
        {2, 2, -1, false, false}, {1, 0, -1, false, false}, {1, 3, -1, false, false}, {1, -2, -1, false, false},
        {1, -1, 0, true, false},  {1, -1, 1, false, true},  {3, -1, 1, false, false},
    };
    for (const Przyp& c : przyp) {
        SCOPED_TRACE(testing::Message() << int(c.Uklad) << " " << c.Lampa << " " << c.Los);
        std::vector<int32_t> losowania;
        // Each request is recorded with its upper limit, so the test can check both that a draw
        // took place and that it was between two values.
        SetRandomSource([&](int32_t N) {
            losowania.push_back(N);
            return c.Los < 0 ? 0 : c.Los;
        });
        TSRK M;
        TSRKSygnDr& s = Dodaj(M.FSygnDr, "Sd");
        s.Uklad = c.Uklad;
        M.UstawPrzepalenieSygnDr(0, c.Lampa);
        EXPECT_EQ(s.Przepal1, c.P1);
        EXPECT_EQ(s.Przepal2, c.P2);
        EXPECT_EQ(M.PrzepalenieSygnDr(0), c.P1);
        EXPECT_EQ(M.Przepalenie2SygnDr(0), c.P2);
        // Only lamp -1 draws, from two equal chances.
        EXPECT_EQ(losowania, c.Lampa == -1 ? std::vector<int32_t>{2} : std::vector<int32_t>{});
        M.KasujPrzepalenieSygnDr(0);
        EXPECT_FALSE(s.Przepal1);
        EXPECT_FALSE(s.Przepal2);
    }
}

TEST_F(SrkLinesidePrzepalenie, KeepsTheOtherLamp)
{
    TSRK M;
    TSRKSygnDr& s = Dodaj(M.FSygnDr, "Sd");
    s.Uklad = 1;
    // Each call adds its own lamp and does not clear the other; only KasujPrzepalenieSygnDr resets
    // both.
    M.UstawPrzepalenieSygnDr(0, 2);
    M.UstawPrzepalenieSygnDr(0, 1);
    EXPECT_TRUE(s.Przepal1);
    EXPECT_TRUE(s.Przepal2);
    EXPECT_EQ(M.LiczbaSygnDr(), 1);
    EXPECT_EQ(M.NazwaSygnDr(0), "Sd");
}

// ---- EON objects, joints, polylines, sections, trains ----

TEST(SrkLinesideInne, NamesAndLastTrain)
{
    TSRK M;
    Dodaj(M.FEON, "E1");
    Dodaj(M.FEON, "E2").OstPoc = "64012";
    Dodaj(M.FStyk, "S1");
    Dodaj(M.FStyk, "S2");
    M.FSklady.push_back(Pociag("12345", {}));
    M.FSklady.push_back(Pociag("M 7", {}));
    EXPECT_EQ(M.NazwaEON(1), "E2");
    EXPECT_EQ(M.OstPocEON(0), "");
    EXPECT_EQ(M.OstPocEON(1), "64012");
    EXPECT_EQ(M.NazwaStyk(1), "S2");
    EXPECT_EQ(M.LiczbaPoc(), 2);
    EXPECT_EQ(M.NazwaPoc(0), "12345");
    EXPECT_EQ(M.NazwaPoc(1), "M 7");
}

TEST(SrkLinesideInne, JointFreeOnlyWithoutAxlesOnItsPiece)
{
    struct Przyp {
        const char* Opis;
        std::vector<std::vector<TSRKPolOdc>> Pociagi;
        bool Wolny;
    };
    const Przyp przyp[] = {
        {"no trains", {}, true},
        {"axles elsewhere", {{{2, 0.5f, false, 1}, {4, 0.1f, false, 1}}}, true},
        {"axle on the piece", {{{2, 0.5f, false, 1}, {3, 0.99f, true, 1}}}, false},
        {"any place along it", {{{3, 0.0f, false, 1}}}, false},
        {"switch 3 is not piece 3", {{{3, 0.5f, false, 2}, {3, 0.5f, false, 3}}}, true},
        {"off the track", {{{3, -1.0f, false, 0}}}, true},
        {"second train", {{{1, 0.5f, false, 1}}, {{0, 0.5f, false, 1}, {3, 0.2f, false, 1}}}, false},
    };
    for (const Przyp& c : przyp) {
        SCOPED_TRACE(c.Opis);
        TSRK M;
        // Neither joint lies on the piece that shares its index. A lookup that took joint 1 for
        // piece 1 would miss the axle on piece 3 and report the joint free.
        Dodaj(M.FStyk, "S0").NrOdc = 1;
        Dodaj(M.FStyk, "S1").NrOdc = 3;
        for (const auto& osie : c.Pociagi) M.FSklady.push_back(Pociag("P", osie));
        // An axle occupies the joint when its Nr equals the joint's NrOdc and its Rodzaj is 1. The
        // same number with Rodzaj 2 or 3 means a branch of a switch, and the position along the
        // piece plays no part.
        EXPECT_EQ(M.StykWolny(1), c.Wolny);
    }
}

TEST(SrkLinesideInne, PolylineFillColour)
{
    TSRK M;
    for (const char* n : {"a", "b", "c"}) {
        TSRKPLinia& l = Dodaj(M.FPLinia, n);
        l.Kolor = 0x010203;
        l.KolorWyp = 0x808080;
    }
    M.UstawKolorPLinii(1, 0xFFFFFF);
    // -1 is stored like any colour. The untouched first polyline and the unchanged Kolor values
    // show that only the fill of the given index is written.
    M.UstawKolorPLinii(2, -1);
    EXPECT_EQ(M.FPLinia[0]->KolorWyp, 0x808080);
    EXPECT_EQ(M.FPLinia[1]->KolorWyp, 0xFFFFFF);
    EXPECT_EQ(M.FPLinia[2]->KolorWyp, -1);
    for (const auto& l : M.FPLinia) EXPECT_EQ(l->Kolor, 0x010203);
}

TEST(SrkLinesideInne, PositionInSection)
{
    TSRK M;
    M.FSekc.push_back(std::make_unique<TSRKSekc>());
    TSRKSekc& s = *M.FSekc[0];
    // Piece 5 from 0.2 to 0.6 (written backwards); all of piece 6 against
    // its direction (parameters at the ends within rounding); switch 5 main
    // branch from 0.3.
    s.Segm.push_back({{5, 0.6f, false, 1}, {5, 0.2f, false, 1}});
    // T 0.0 lies just outside 0.000005 and T 1.0 just outside 0.999995, yet both must count as
    // inside. A strict comparison would leave tiny gaps at the ends of the piece.
    s.Segm.push_back({{6, 0.999995f, true, 1}, {6, 0.000005f, true, 1}});
    s.Segm.push_back({{5, 0.3f, false, 2}, {5, 0.5f, false, 2}});

    struct Przyp {
        TSRKPolOdc Pol;
        // Zgodnie admits segments whose Odwr equals that of the position, Przeciwnie those where
        // it differs. With both false no segment can match, even for a position within the range.
        bool Zgodnie, Przeciwnie;
        bool Wynik;
    };
    // The range is ordered before comparing and its ends belong to it: on piece 5, 0.2 and 0.6 are
    // inside, while 0.19 and 0.61 are outside.
    const Przyp przyp[] = {
        {{5, 0.4f, false, 1}, true, false, true},
        {{5, 0.2f, false, 1}, true, false, true},
        {{5, 0.6f, false, 1}, true, false, true},
        {{5, 0.19f, false, 1}, true, false, false},
        {{5, 0.61f, false, 1}, true, true, false},
        // The direction picks the segments.
        {{5, 0.4f, true, 1}, true, false, false},
        {{5, 0.4f, true, 1}, false, true, true},
        {{5, 0.4f, false, 1}, false, true, false},
        {{5, 0.4f, false, 1}, false, false, false},
        // Ends within rounding cover the whole piece.
        {{6, 0.0f, true, 1}, true, false, true},
        {{6, 1.0f, true, 1}, true, false, true},
        {{6, 0.5f, false, 1}, false, true, true},
        {{6, 0.5f, false, 1}, true, false, false},
        // Element and kind must both match.
        {{5, 0.35f, false, 2}, true, false, true},
        {{5, 0.25f, false, 2}, true, false, false},
        {{5, 0.4f, false, 3}, true, true, false},
        {{7, 0.4f, false, 1}, true, true, false},
    };
    for (const Przyp& c : przyp) {
        SCOPED_TRACE(testing::Message() << c.Pol.Nr << " " << c.Pol.T << " " << c.Pol.Odwr << " "
                                        << int(c.Pol.Rodzaj) << " " << c.Zgodnie << c.Przeciwnie);
        EXPECT_EQ(M.FPolozenieWSekc(0, c.Pol, c.Zgodnie, c.Przeciwnie), c.Wynik);
    }
}

// ---- Commands of the situation view ----

TEST(SrkLinesideWidok, PlacesAMovableD1Board)
{
    TSRK M;
    DodajProsty(M, {0, 0}, {100, 0});
    DodajProsty(M, {100, 0}, {200, 0});
    // A board already in the table shows that the new one is appended at slot 1 and leaves the
    // existing index alone.
    Dodaj(M.FWsk, "W4").Typ = 0;
    M.PostawTarczeD1(1, 0.375f);
    ASSERT_EQ(M.FWsk.size(), 2u);
    const TSRKWsk& w = *M.FWsk[1];
    EXPECT_EQ(w.PolOdc.Nr, 1);
    EXPECT_EQ(w.PolOdc.T, 0.375f);
    EXPECT_FALSE(w.PolOdc.Odwr);
    EXPECT_EQ(w.PolOdc.Rodzaj, 1);
    EXPECT_EQ(w.Typ, 2);
    EXPECT_EQ(w.Znacznik, "wD1");
    EXPECT_EQ(w.KodSyg, 0);
    EXPECT_EQ(w.D, 0.0f);
    EXPECT_EQ(w.Wart1, 0.0f);
    EXPECT_EQ(w.Wart2, 0.0f);
    // The rest as a board read without attributes.
    const TSRKWsk nowa;
    // Comparing with a default-built board, not with literal numbers, keeps this test valid if the
    // defaults change.
    EXPECT_EQ(w.Dy, nowa.Dy);
    EXPECT_EQ(w.LMin, nowa.LMin);
    EXPECT_EQ(w.LMax, nowa.LMax);
    EXPECT_EQ(w.SzlBl2k, nowa.SzlBl2k);
}

TEST(SrkLinesideWidok, RemovesOnlyTrailingD1Boards)
{
    struct Przyp {
        std::vector<uint8_t> Typy;
        int32_t n;
        std::string Wynik;  // the boards' names in order, each named by its first index
    };
    // A board goes only if it and all boards after it have Typ 2. The last board then moves into
    // the freed slot: from 0123, removing 1 gives 032. In 0, 2, 5, 2 the board of Typ 5 blocks
    // removing 1 but not 3. A refused call leaves the table as it was.
    const Przyp przyp[] = {
        {{0, 2, 2, 2}, 1, "032"},  // slot 1 takes the last
        {{0, 2, 2, 2}, 3, "012"},
        {{0, 2, 2, 2}, 0, "0123"},
        {{0, 2, 5, 2}, 1, "0123"},  // a board of another type follows
        {{0, 2, 5, 2}, 3, "012"},
        {{2, 2}, 0, "1"},
        {{2}, 0, ""},
        {{2, 0}, 0, "01"},
    };
    for (const Przyp& c : przyp) {
        SCOPED_TRACE(testing::Message() << c.n << " of " << c.Typy.size());
        TSRK M;
        // Each board is named after its starting index, so the joined names show both which boards
        // are left and in what order.
        for (size_t i = 0; i < c.Typy.size(); ++i) Dodaj(M.FWsk, std::to_string(i)).Typ = c.Typy[i];
        M.UsunTarczeD1(c.n);
        std::string nazwy;
        for (const auto& w : M.FWsk) nazwy += w->Nazwa;
        EXPECT_EQ(nazwy, c.Wynik);
    }
}

TEST(SrkLinesideWidok, PlacedBoardsCanBeRemovedAgain)
{
    TSRK M;
    DodajProsty(M, {0, 0}, {100, 0});
    Dodaj(M.FWsk, "W5").Typ = 1;
    M.PostawTarczeD1(0, 0.25f);
    M.PostawTarczeD1(0, 0.5f);
    M.PostawTarczeD1(0, 0.75f);
    // Slot 1 holds the board at 0.25. The last one, at 0.75, takes its place, so the remaining
    // boards are no longer in the order they were placed and old indexes to the last board are
    // stale.
    M.UsunTarczeD1(1);
    ASSERT_EQ(M.FWsk.size(), 3u);
    EXPECT_EQ(M.FWsk[1]->PolOdc.T, 0.75f);
    EXPECT_EQ(M.FWsk[2]->PolOdc.T, 0.5f);
    M.UsunTarczeD1(0);  // the layout's W5 stays
    EXPECT_EQ(M.FWsk.size(), 3u);
}

// One call of the renumbering handler: shoe z becomes number na, and an na of -1 means that the
// shoe is gone.
struct Zdarzenie {
    int32_t z, na;
    // EXPECT_EQ on vectors of events needs this comparison.
    bool operator==(const Zdarzenie&) const = default;
};

// GoogleTest finds this function by argument-dependent lookup and prints the two numbers when a
// check fails, where it would otherwise print raw bytes.
void PrintTo(const Zdarzenie& z, std::ostream* os)
{
    *os << "(" << z.z << ", " << z.na << ")";
}

TEST(SrkLinesideWidok, BrakeShoes)
{
    struct Przyp {
        int32_t n;
        std::vector<Zdarzenie> Zdarzenia;
        std::vector<float> Pozostale;  // the T of the shoes left, in order
    };
    // The last shoe fills the gap. Removing 0 of 0.1, 0.2, 0.3 first reports (0, -1), then (2, 0),
    // and leaves 0.3, 0.2. Removing the last shoe moves nothing, so there is only one event.
    const Przyp przyp[] = {
        {0, {{0, -1}, {2, 0}}, {0.3f, 0.2f}},
        {1, {{1, -1}, {2, 1}}, {0.1f, 0.3f}},
        {2, {{2, -1}}, {0.1f, 0.2f}},
    };
    for (const Przyp& c : przyp) {
        SCOPED_TRACE(c.n);
        TSRK M;
        DodajProsty(M, {0, 0}, {100, 0});
        DodajProsty(M, {100, 0}, {200, 0});
        for (const float t : {0.1f, 0.2f, 0.3f}) M.PodlozPloz(1, t);
        ASSERT_EQ(M.FPlozy.size(), 3u);
        for (const TSRKPolOdc& p : M.FPlozy) {
            EXPECT_EQ(p.Nr, 1);
            EXPECT_FALSE(p.Odwr);
            EXPECT_EQ(p.Rodzaj, 1);
        }
        std::vector<Zdarzenie> zdarzenia;
        // Whoever stores shoe numbers must follow these calls in order: first drop the removed
        // number, then rename the last one. In the other order the moved shoe would be dropped as
        // well.
        M.OnZmianaNrPl = [&](TSRK* Sender, int32_t z, int32_t na) {
            EXPECT_EQ(Sender, &M);
            // The shoes are renumbered after the handler has heard of it.
            EXPECT_EQ(M.FPlozy.size(), 3u);
            zdarzenia.push_back({z, na});
        };
        M.UsunPloz(c.n);
        EXPECT_EQ(zdarzenia, c.Zdarzenia);
        std::vector<float> t;
        for (const TSRKPolOdc& p : M.FPlozy) t.push_back(p.T);
        // The values are stored and moved but never calculated with, so the floats can be compared
        // exactly.
        EXPECT_EQ(t, c.Pozostale);
    }
}

TEST(SrkLinesideWidok, BrakeShoeRemovalSurvivesItsHandler)
{
    TSRK M;
    DodajProsty(M, {0, 0}, {100, 0});
    M.PodlozPloz(0, 0.5f);
    M.PodlozPloz(0, 0.6f);
    // Without a handler the shoe goes all the same.
    M.UsunPloz(0);
    ASSERT_EQ(M.FPlozy.size(), 1u);
    EXPECT_EQ(M.FPlozy[0].T, 0.6f);
    // A handler that empties the shoes leaves nothing to move.
    M.OnZmianaNrPl = [&](TSRK*, int32_t, int32_t) { M.FPlozy.clear(); };
    // One shoe is left and the handler clears the table during the call. The removal has to look
    // at the table again afterwards, since taking an element from an empty container is undefined.
    M.UsunPloz(0);
    EXPECT_TRUE(M.FPlozy.empty());
}

TEST(SrkLinesideWidok, HeadingOnTrackPiece)
{
    struct Przyp {
        const char* Opis;
        TNXMPoint2D P0, P1, P2, P3;
        float T;
        bool Odwr;
        // The heading is the angle of a short chord in the direction of rising T, with pi added
        // when reversed. It is not brought back into one turn: reversing a piece that runs towards
        // -x gives 2 pi, not 0.
        double Kurs;
    };
    const Przyp przyp[] = {
        {"towards +x", {0, 0}, {30, 0}, {70, 0}, {100, 0}, 0.5f, false, 0.0},
        {"reversed", {0, 0}, {30, 0}, {70, 0}, {100, 0}, 0.5f, true, Pi},
        {"towards -x", {100, 0}, {70, 0}, {30, 0}, {0, 0}, 0.5f, false, Pi},
        {"towards -x reversed", {100, 0}, {70, 0}, {30, 0}, {0, 0}, 0.5f, true, 2 * Pi},
        {"towards +y", {5, 0}, {5, 10}, {5, 20}, {5, 30}, 0.2f, false, Pi / 2},
        {"towards -y", {5, 30}, {5, 20}, {5, 10}, {5, 0}, 0.2f, false, -Pi / 2},
        // Beyond the end the curve runs on.
        {"at the end", {0, 0}, {0, 10}, {0, 20}, {0, 30}, 1.0f, false, Pi / 2},
        // A curve that leaves along +y and arrives along +x.
        {"curve start", {0, 0}, {0, 10}, {10, 20}, {20, 20}, 0.0f, false, Pi / 2},
        {"curve end", {0, 0}, {0, 10}, {10, 20}, {20, 20}, 0.99f, false, 0.0},
    };
    for (const Przyp& c : przyp) {
        SCOPED_TRACE(c.Opis);
        TSRK M;
        // Piece 0 points at 45 degrees, a heading that no row expects, so using the wrong piece
        // would fail.
        DodajProsty(M, {0, 0}, {1, 1});
        // At the start of the curve the chord from T 0 to 0.01 ends near (0.003, 0.300), about
        // 0.01 rad away from +y. That is why the check below allows 0.03 instead of asking for the
        // exact tangent.
        DodajOdc(M, c.P0, c.P1, c.P2, c.P3);
        // The chord over 0.01 of a curve bends a little from its tangent.
        EXPECT_NEAR(M.KierunekNaOdc(1, c.Odwr, c.T), c.Kurs, 0.03);
    }
}

TEST(SrkLinesideWidok, PlacementMarker)
{
    TSRK M;
    for (int i = 0; i < 3; ++i) DodajProsty(M, {100.0 * i, 0}, {100.0 * (i + 1), 0});
    M.UstawZnacznik(2, true, 0.25f);
    EXPECT_TRUE(M.FZnacznikJest);
    EXPECT_EQ(M.FZnacznikOdc, 2);
    EXPECT_EQ(M.FZnacznikPol, 0.25f);
    EXPECT_TRUE(M.FZnacznikKier);
    // A second call replaces piece, position and direction together, and there is still only one
    // marker.
    M.UstawZnacznik(0, false, 0.5f);
    EXPECT_TRUE(M.FZnacznikJest);
    EXPECT_EQ(M.FZnacznikOdc, 0);
    EXPECT_EQ(M.FZnacznikPol, 0.5f);
    EXPECT_FALSE(M.FZnacznikKier);
    // A bad index clears only the visible flag. The true and 0.9 passed with it are dropped, so
    // FZnacznikJest must be checked before the other marker fields are used.
    M.UstawZnacznik(-1, true, 0.9f);
    EXPECT_FALSE(M.FZnacznikJest);
    // Hiding keeps the last place.
    EXPECT_EQ(M.FZnacznikOdc, 0);
    EXPECT_EQ(M.FZnacznikPol, 0.5f);
}

TEST(SrkLinesideWidok, PlaceForATrain)
{
    struct Przyp {
        const char* Opis;
        int32_t Odc;
        bool Odwr;
        // The place where the train starts. It extends from there towards rising T, or towards
        // falling T when Odwr is true.
        float T;
        float Dlugosc;
        TSRKPolOdc Os;  // an axle of a train, Nr -1 none
        float PolWk;    // the derailer on piece 1 at 0.5, -1 none
        bool Wolne;
    };
    // Two pieces of 100 m in a row, from x 0 to 200; the track ends at both.
    const Przyp przyp[] = {
        {"short", 0, false, 0.1f, 50.0f, {-1, 0, false, 0}, -1.0f, true},
        {"onto the next piece", 0, false, 0.1f, 150.0f, {-1, 0, false, 0}, -1.0f, true},
        {"past the end", 0, false, 0.1f, 200.0f, {-1, 0, false, 0}, -1.0f, false},
        // One metre more than the train is needed.
        {"metre to spare", 0, false, 0.0f, 198.5f, {-1, 0, false, 0}, -1.0f, true},
        {"no metre to spare", 0, false, 0.0f, 199.5f, {-1, 0, false, 0}, -1.0f, false},
        {"backwards", 1, true, 0.5f, 120.0f, {-1, 0, false, 0}, -1.0f, true},
        {"backwards past the end", 1, true, 0.5f, 149.5f, {-1, 0, false, 0}, -1.0f, false},
        {"train ahead", 0, false, 0.5f, 100.0f, {1, 0.3f, false, 1}, -1.0f, false},
        {"train beyond the length", 0, false, 0.5f, 70.0f, {1, 0.3f, false, 1}, -1.0f, true},
        {"train behind", 1, false, 0.5f, 30.0f, {0, 0.3f, false, 1}, -1.0f, true},
        {"derailer on the track", 0, false, 0.5f, 100.0f, {-1, 0, false, 0}, 0.0f, false},
        {"derailer off the track", 0, false, 0.5f, 100.0f, {-1, 0, false, 0}, 1.0f, true},
    };
    // On this track x is 100 * (Nr + T). From 0 a train of 198.5 m needs 199.5 m and fits in 200,
    // while 199.5 m needs 200.5 and does not. Backwards from x 150, 149.5 m needs 150.5. From x 50
    // an axle at 130 is 80 m ahead: it blocks 100 m but not 70 m.
    for (const Przyp& c : przyp) {
        SCOPED_TRACE(c.Opis);
        TSRK M;
        DodajProsty(M, {0, 0}, {100, 0});
        DodajProsty(M, {100, 0}, {200, 0});
        if (c.Os.Nr >= 0) M.FSklady.push_back(Pociag("P", {c.Os}));
        if (c.PolWk >= 0.0f) {
            TSRKWk& w = Dodaj(M.FWk, "Wk");
            w.PolOdc = {1, 0.5f, false, 1};
            // The derailer stands at x 150. A train of 100 m from x 50 reaches 151 with its spare
            // metre, so Pol 0 blocks it and Pol 1 lets it through.
            w.Pol = c.PolWk;
        }
        EXPECT_EQ(M.MiejsceWolne(c.Odc, c.Odwr, c.T, c.Dlugosc), c.Wolne);
    }
}

// ---- Lamp colours ----

TEST(SrkLinesideKolory, SteadyLamps)
{
    // Codes 10 to 13 come back as their own number instead of a fixed colour. Codes outside the
    // known set, negative ones included, give the dark colour.
    const std::pair<int32_t, int32_t> przyp[] = {
        {1, 0x0000FF}, {3, 0x80FF00}, {5, 0x00A0FF}, {7, 0xFF8000}, {8, 0xFFFFFF}, {10, 10}, {11, 11},
        {12, 12},      {13, 13},      {14, 0xFFFFFF}, {0, Ciemny},  {15, Ciemny},  {-1, Ciemny}, {255, Ciemny},
    };
    TSRK M;
    // Three moments within one second show that these lamps ignore the phase: a flashing lamp with
    // phase 200 would be dark at 0 and 999 and lit at 250.
    for (const int32_t ms : {0, 250, 999}) {
        UstawMsDnia(M, 5000000 + ms);
        for (const auto& [kod, kolor] : przyp) {
            SCOPED_TRACE(testing::Message() << kod << " at " << ms);
            EXPECT_EQ(M.FKolorLampy(kod, 200, 200, false, Ciemny), kolor);
            // With the fourth argument true the result is dark for every code, also for 10 to 13.
            EXPECT_EQ(M.FKolorLampy(kod, 200, 200, true, Ciemny), Ciemny);
        }
    }
}

TEST(SrkLinesideKolory, FlashingLamps)
{
    struct Przyp {
        int32_t Faza;
        int32_t Ms;  // millisecond within the second
        bool Swieci;
    };
    // A lamp is lit strictly between its phase and 500 ms later, counted within the second. Phase
    // 200 is lit from 201 to 699, dark at 200 and 700. 1200 acts like 200, and -300 like 700: lit
    // from 701 across the second's end to 199.
    const Przyp przyp[] = {
        {200, 200, false}, {200, 201, true},  {200, 450, true},   {200, 699, true},  {200, 700, false},
        {200, 0, false},   {200, 999, false}, {0, 0, false},      {0, 1, true},      {0, 499, true},
        {0, 500, false},   {1200, 201, true}, {1200, 200, false}, {1200, 700, false}, {1400, 401, true},
        {1400, 899, true}, {1400, 900, false}, {1400, 300, false}, {-300, 0, true},  {-300, 200, false},
        {700, 100, true},  {700, 200, false}, {700, 701, true},   {700, 999, true},  {1700, 699, false},
        {1700, 701, true},
    };
    const std::pair<int32_t, int32_t> migajace[] = {{2, 0x0000FF}, {4, 0x80FF00}, {6, 0x00A0FF}, {9, 0xFFFFFF}};
    TSRK M;
    for (const Przyp& c : przyp) {
        UstawMsDnia(M, 12 * 3600000LL + 37000 + c.Ms);
        for (const auto& [kod, kolor] : migajace) {
            SCOPED_TRACE(testing::Message() << "code " << kod << " phase " << c.Faza << " ms " << c.Ms);
            // Code 9 follows the second phase, the others the first.
            const int32_t f1 = kod == 9 ? c.Faza + 333 : c.Faza;
            // The phase that should not be used is 333 ms off. Reading the wrong one changes the
            // result in some rows, for example phase 200 at 201 ms, where 533 would be dark.
            const int32_t f2 = kod == 9 ? c.Faza : c.Faza + 333;
            EXPECT_EQ(M.FKolorLampy(kod, f1, f2, false, Ciemny), c.Swieci ? kolor : Ciemny);
            EXPECT_EQ(M.FKolorLampy(kod, f1, f2, true, Ciemny), Ciemny);
        }
    }
}

TEST(SrkLinesideKolory, RoadSignalFlashing)
{
    struct Przyp {
        uint16_t Faza;
        int32_t Migniec;
        int32_t Ms;  // millisecond within the minute
        bool Czerwony;
    };
    // The lamp is red while (Ms + Faza) modulo the period is below half of it. With phase 300 at
    // 60 a minute, 100 ms gives 400 and red, 200 gives 500 and dark, 700 gives 1000, that is 0,
    // and red. Rates of 0 or less, and those so high that half a period rounds to 0 ms, give
    // steady red.
    const Przyp przyp[] = {
        {0, 60, 0, true},        {0, 60, 499, true},     {0, 60, 500, false},     {0, 60, 999, false},
        {0, 60, 58000, true},    {300, 60, 100, true},   {300, 60, 200, false},   {300, 60, 700, true},
        {0, 40, 749, true},      {0, 40, 750, false},    {0, 40, 1499, false},    {0, 40, 1500, true},
        {65535, 60, 0, false},   {65535, 60, 465, true}, {40000, 60, 59999, false},
        {0, 0, 700, true},       {0, -5, 700, true},     {0, 120000, 700, true},  {0, 200000, 700, true},
    };
    TSRK M;
    for (const Przyp& c : przyp) {
        SCOPED_TRACE(testing::Message() << c.Faza << " " << c.Migniec << " " << c.Ms);
        UstawMsMinuty(M, c.Ms);
        EXPECT_EQ(M.FMiganie(c.Faza, c.Migniec, Ciemny), c.Czerwony ? Czerwony : Ciemny);
    }
}

// ---- Bits ----

TEST(SrkLinesideBity, Test)
{
    struct Przyp {
        uint32_t Maska;
        uint8_t k;
        bool Wynik;
    };
    // Bits are numbered from 1, the lowest, to 32. 5 is binary 101, so bits 3 and 1 are set and 2
    // is not. Bit 0 counts as set even in an empty mask, and numbers above 32 never do.
    const Przyp przyp[] = {
        {5, 3, true},           {5, 2, false},           {5, 1, true},          {0, 0, true},
        {0xFFFFFFFF, 0, true},  {0x80000000, 32, true},  {0x7FFFFFFF, 32, false}, {0xFFFFFFFF, 33, false},
        {0xFFFFFFFF, 255, false}, {0x00010000, 17, true}, {0x00010000, 16, false},
    };
    for (const Przyp& c : przyp) {
        SCOPED_TRACE(testing::Message() << c.Maska << " " << int(c.k));
        EXPECT_EQ(TSRK::FBit(c.Maska, c.k), c.Wynik);
    }
}

TEST(SrkLinesideBity, SetAndClear)
{
    struct Przyp {
        int32_t Maska;
        uint8_t k;
        int32_t PoUstaw, PoKasuj;
    };
    // Bit 32 is the sign bit: setting it in 0 gives INT32_MIN, and clearing it in -1 gives
    // INT32_MAX. For 0 and for numbers above 32 both helpers leave the mask as it is.
    const Przyp przyp[] = {
        {5, 3, 5, 1},
        {5, 2, 7, 5},
        {0, 1, 1, 0},
        {0, 32, INT32_MIN, 0},
        {-1, 32, -1, INT32_MAX},
        {-1, 1, -1, -2},
        {6, 0, 6, 6},
        {6, 33, 6, 6},
        {0, 200, 0, 0},
    };
    for (const Przyp& c : przyp) {
        SCOPED_TRACE(testing::Message() << c.Maska << " " << int(c.k));
        int32_t m = c.Maska;
        TSRK::FUstawBit(m, c.k);
        EXPECT_EQ(m, c.PoUstaw);
        // The helpers change the mask in place, so it is restored before the second one; otherwise
        // clearing would start from the result of setting.
        m = c.Maska;
        TSRK::FKasujBit(m, c.k);
        EXPECT_EQ(m, c.PoKasuj);
        // Setting then clearing a bit from 1 to 32 leaves it clear.
        if (c.k >= 1 && c.k <= 32) {
            m = c.Maska;
            TSRK::FUstawBit(m, c.k);
            TSRK::FKasujBit(m, c.k);
            EXPECT_FALSE(TSRK::FBit(static_cast<uint32_t>(m), c.k));
        }
    }
}

}  // namespace

}  // namespace srk_lineside_test
