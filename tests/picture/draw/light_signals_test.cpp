// Light signals: the heads by construction with their lamps in the colours
// of the lamp slots (flashing on the simulation clock, dark during a change),
// the invalidation cross, the bracket and gantry anchors, the crossing
// warning and hump heads, strips and W24 plates, warning plates and labels,
// the selection by layer, level and distance, and signal A of the demo post.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "picture/texts.h"
#include "tests/picture/draw/signal_support.h"

namespace light_signals_test {

namespace {

using namespace picture_test;

constexpr TColor kZielony = 0x80FF00;
constexpr TColor kPomaranczowy = 0x00A0FF;
constexpr TColor kNiebieski = 0xFF8000;
constexpr TColor kPomaranczowyTop = 0x0080FF;
constexpr TColor kSzaryElementu = 0x808080;  // on the dark background

using TSwiatla = TScenaSygnalow;

// Lamp slot j of a head with the lowest lamp (slot n) at along Dol.
double Wzdluz(double Dol, int32_t n, int32_t j) { return Dol + 1.2 * (n - j); }

// ---- Lamp colours ----

TEST(LightSignalLamps, SlotsOfAStraightHeadInTheirColours)
{
    // Five lamps (n = 4): slot j at 4.6 + 1.2 (4 - j); codes red, green,
    // orange, blue, white.
    TSwiatla s;
    TSRKSygnSw& sw = s.Sygnal(1, 4.0f);
    sw.Lampy = {1, 3, 5, 7, 8, 255, 255, 255, 255};
    s.Rysuj();
    const TColor kolory[] = {kCzerwony, kZielony, kPomaranczowy, kNiebieski, kBialy};
    for (int32_t j = 0; j < 5; ++j) EXPECT_EQ(s.Piksel(0.0, Wzdluz(4.6, 4, j)), kolory[j]) << "slot " << j;
    // A code never set shows the element grey; so do dark and 15.
    for (const uint8_t kod : {uint8_t{255}, uint8_t{0}, uint8_t{15}}) {
        sw.Lampy[0] = kod;
        s.Rysuj();
        EXPECT_EQ(s.Piksel(0.0, Wzdluz(4.6, 4, 0)), kSzaryElementu) << int(kod);
    }
    // White 14 is steady white.
    sw.Lampy[0] = 14;
    s.Rysuj();
    EXPECT_EQ(s.Piksel(0.0, Wzdluz(4.6, 4, 0)), kBialy);
}

struct MiganieCase {
    const char* Nazwa;
    uint8_t Kod;
    int16_t Faza;
    int16_t FazaSz;
    int32_t Ms;
    TColor Kolor;
};

class LightSignalFlashing : public ::testing::TestWithParam<MiganieCase> {};

// Lit for the half second after the phase, on the simulation clock: the
// flashing codes 2, 4 and 6 follow the flash phase, 9 the white one.
TEST_P(LightSignalFlashing, LitAfterItsPhase)
{
    const MiganieCase& c = GetParam();
    TSwiatla s;
    TSRKSygnSw& sw = s.Sygnal(1, 0.0f);
    sw.Lampy[0] = c.Kod;
    sw.Faza = c.Faza;
    sw.FazaSz = c.FazaSz;
    s.Milisekunda(c.Ms);
    s.Rysuj();
    EXPECT_EQ(s.Piksel(0.0, 4.6), c.Kolor);
}

INSTANTIATE_TEST_SUITE_P(
    LightSignals, LightSignalFlashing,
    ::testing::Values(MiganieCase{"RedLit", 2, 200, 0, 450, kCzerwony},
                      MiganieCase{"RedDarkBeforeThePhase", 2, 200, 0, 150, kSzaryElementu},
                      MiganieCase{"RedDarkAfterHalfASecond", 2, 200, 0, 750, kSzaryElementu},
                      MiganieCase{"RedLitAcrossTheSecond", 2, 800, 0, 100, kCzerwony},
                      MiganieCase{"GreenLit", 4, 200, 0, 450, kZielony},
                      MiganieCase{"OrangeDark", 6, 200, 0, 100, kSzaryElementu},
                      MiganieCase{"WhiteOnTheWhitePhase", 9, 700, 200, 450, kBialy},
                      MiganieCase{"WhiteDarkOnTheWhitePhase", 9, 200, 700, 450, kSzaryElementu}),
    [](const auto& Info) { return std::string(Info.param.Nazwa); });

TEST(LightSignalLamps, DarkWhileTheChangeCountdownRuns)
{
    TSwiatla s;
    TSRKSygnSw& sw = s.Sygnal(1, 1.0f);
    sw.Lampy = {1, 1, 255, 255, 255, 255, 255, 255, 255};
    sw.CzasZmiany[0] = 300;
    s.Rysuj();
    EXPECT_EQ(s.Piksel(0.0, Wzdluz(4.6, 1, 0)), kSzaryElementu);
    EXPECT_EQ(s.Piksel(0.0, Wzdluz(4.6, 1, 1)), kCzerwony);
}

// ---- Heads by construction ----

struct GlowicaCase {
    const char* Nazwa;
    uint8_t Typ;
    int32_t n;
    double Bok[9];     // side place of slot j
    double Wzdluz[9];  // along place of slot j
    double Linie[3][2];  // points on the foot, mast or bracket
    double Puste[2];     // a point where this head draws nothing
};

class LightSignalHeads : public ::testing::TestWithParam<GlowicaCase> {};

// Each slot is lit in its own colour and found at its place; foot, mast and
// bracket lines are in the foreground.
TEST_P(LightSignalHeads, LampsAndLinesInPlace)
{
    const GlowicaCase& c = GetParam();
    TSwiatla s(20.0f, 5.0, 400);
    TSRKSygnSw& sw = s.Sygnal(c.Typ, static_cast<float>(c.n));
    const uint8_t kody[] = {1, 3, 5, 7, 8, 1, 3, 5, 7};
    const TColor kolory[] = {kCzerwony, kZielony, kPomaranczowy, kNiebieski, kBialy,
                             kCzerwony, kZielony, kPomaranczowy, kNiebieski};
    std::copy(std::begin(kody), std::end(kody), sw.Lampy.begin());
    s.Rysuj();
    for (int32_t j = 0; j <= c.n; ++j)
        EXPECT_EQ(s.Piksel(c.Bok[j], c.Wzdluz[j]), kolory[j]) << c.Nazwa << " slot " << j;
    EXPECT_EQ(s.Wywolania(TOUCanvasCall::ckEllipse).size(), static_cast<size_t>(c.n + 1));
    for (const auto& p : c.Linie) EXPECT_EQ(s.Piksel(p[0], p[1]), kBialy) << c.Nazwa << " " << p[0] << "," << p[1];
    EXPECT_EQ(s.Piksel(c.Puste[0], c.Puste[1]), kTloCiemne) << c.Nazwa;
}

INSTANTIATE_TEST_SUITE_P(
    LightSignals, LightSignalHeads,
    ::testing::Values(
        // Straight: slot 0 on top at 4.6 + 1.2 n, slot n just above the mast.
        GlowicaCase{"Straight", 1, 2, {0, 0, 0}, {7.0, 5.8, 4.6}, {{0.4, 0}, {0, 2}, {0, 3.8}}, {0, 8.0}},
        // Offset left with three lamps keeps the mast at 4.
        GlowicaCase{"OffsetLeftShortMast",
                    22,
                    2,
                    {-0.85, -0.85, -0.85},
                    {7.0, 5.8, 4.6},
                    {{0, 3.0}, {-0.4, 3.4}, {-0.85, 3.8}},
                    {0, 4.6}},
        // With four lamps it runs on beside the head to 8.8.
        GlowicaCase{"OffsetRightMastRunsOn",
                    13,
                    3,
                    {0.85, 0.85, 0.85, 0.85},
                    {8.2, 7.0, 5.8, 4.6},
                    {{0, 8.6}, {0.4, 3.4}, {0.85, 3.8}},
                    {0, 9.2}},
        // Dwarf: one column for three lamps, slot n touching the foot.
        GlowicaCase{"DwarfOneColumn", 7, 2, {0, 0, 0}, {3.0, 1.8, 0.6}, {{0.55, 0}, {-0.55, 0}, {0.5, 0}}, {0, -0.3}},
        // Two columns of two for four lamps.
        GlowicaCase{"DwarfTwoByTwo",
                    17,
                    3,
                    {-0.6, -0.6, 0.6, 0.6},
                    {1.8, 0.6, 1.8, 0.6},
                    {{1.1, 0}, {-1.1, 0}, {0, 0}},
                    {0, 3.0}},
        // Two on the left, three on the right for five.
        GlowicaCase{"DwarfTwoAndThree",
                    27,
                    4,
                    {-0.6, -0.6, 0.6, 0.6, 0.6},
                    {1.8, 0.6, 3.0, 1.8, 0.6},
                    {{1.1, 0}, {-1.1, 0}, {0, 0}},
                    {-0.6, 3.0}},
        // Three on the left, six on the right for nine.
        GlowicaCase{"DwarfThreeAndSix",
                    7,
                    8,
                    {-0.6, -0.6, -0.6, 0.6, 0.6, 0.6, 0.6, 0.6, 0.6},
                    {3.0, 1.8, 0.6, 6.6, 5.4, 4.2, 3.0, 1.8, 0.6},
                    {{1.1, 0}, {-1.1, 0}, {0, 0}},
                    {-0.6, 4.2}}),
    [](const auto& Info) { return std::string(Info.param.Nazwa); });

struct KrzyzCase {
    const char* Nazwa;
    uint8_t Typ;
    float Uklad;
    double Bok;
    double Wzdluz;
};

class LightSignalCross : public ::testing::TestWithParam<KrzyzCase> {};

// An invalidated signal is drawn as without the 100, with a black cross of
// pen round(0.1 zoom) about the head's middle, after the lamps.
TEST_P(LightSignalCross, BlackCrossAboutTheHeadsMiddle)
{
    const KrzyzCase& c = GetParam();
    TSwiatla s(20.0f, 5.0, 400);
    s.Sygnal(c.Typ, c.Uklad);
    s.Rysuj();
    std::vector<TOUCanvasCall> krzyz;
    bool poLampach = false;
    for (const TOUCanvasCall& w : s.Zapis) {
        if (w.Kind == TOUCanvasCall::ckEllipse) poLampach = true;
        if (w.Kind == TOUCanvasCall::ckLine && w.Pen.Color == kCzarny) {
            EXPECT_TRUE(poLampach || c.Uklad < 0.0f);
            krzyz.push_back(w);
        }
    }
    ASSERT_EQ(krzyz.size(), 2u) << c.Nazwa;
    const double x = c.Bok;
    const double y = c.Wzdluz;
    EXPECT_EQ(krzyz[0].Points, (std::vector<TPoint>{s.Ekran(x - 1, y + 0.5), s.Ekran(x + 1, y - 0.5)})) << c.Nazwa;
    const std::vector<TPoint> druga = {s.Ekran(x - 1, y - 0.5), s.Ekran(x + 1, y + 0.5)};
    EXPECT_TRUE(krzyz[1].Points == druga ||
                krzyz[1].Points == std::vector<TPoint>(druga.rbegin(), druga.rend()))
        << c.Nazwa;
    EXPECT_EQ(krzyz[0].Pen.Width, 2);
    EXPECT_EQ(s.C.Pen.Width, 1);
    // Without the 100 there is no cross.
    s.m.FSygnSw[0]->Typ = static_cast<uint8_t>(c.Typ - 100);
    s.Rysuj();
    for (const TOUCanvasCall& w : s.Wywolania(TOUCanvasCall::ckLine)) EXPECT_NE(w.Pen.Color, kCzarny) << c.Nazwa;
}

INSTANTIATE_TEST_SUITE_P(LightSignals, LightSignalCross,
                         ::testing::Values(KrzyzCase{"StraightThreeLamps", 101, 2.0f, 0.0, 5.8},
                                           KrzyzCase{"OffsetLeft", 122, 1.0f, -0.85, 5.2},
                                           KrzyzCase{"DwarfSixLamps", 107, 5.0f, 0.0, 1.8},
                                           KrzyzCase{"DwarfTwoLamps", 117, 1.0f, 0.0, 1.2},
                                           // No lamps: the cross of n = -1 all the same.
                                           KrzyzCase{"StraightNoLamps", 101, -1.0f, 0.0, 4.0},
                                           // The crossing number's units digit moves it: 12 gives n = 2.
                                           KrzyzCase{"CrossingWarningTwelve", 161, 12.0f, -1.2, 7.0},
                                           KrzyzCase{"CrossingWarningOne", 161, 1.0f, -1.2, 6.4}),
                         [](const auto& Info) { return std::string(Info.param.Nazwa); });

TEST(LightSignalHeads, HiddenSignalDottedAndEmptyInDebugModeOnly)
{
    for (const bool debug : {false, true}) {
        TSwiatla s;
        TSRKSygnSw& sw = s.Sygnal(100, 2.0f);
        sw.Lampy.fill(1);
        s.m.Debugmode = debug;
        s.Rysuj();
        const std::vector<TOUCanvasCall> kola = s.Wywolania(TOUCanvasCall::ckEllipse);
        if (!debug) {
            EXPECT_TRUE(s.Wywolania(TOUCanvasCall::ckLine).empty());
            EXPECT_TRUE(kola.empty());
            EXPECT_TRUE(s.Teksty().empty());
            continue;
        }
        // One circle at (0, 4.6), floor and ceil of 6 px, no lamp colour, and
        // no cross though invalidated.
        ASSERT_EQ(kola.size(), 1u);
        const TPoint p = s.Ekran(0.0, 4.6);
        EXPECT_EQ(kola[0].Points, (std::vector<TPoint>{{p.X - 6, p.Y - 6}, {p.X + 7, p.Y + 7}}));
        EXPECT_EQ(kola[0].Pen.Style, psDot);
        EXPECT_EQ(kola[0].Brush.Color, kTloCiemne);
        EXPECT_EQ(s.Piksel(0.0, 4.6), kTloCiemne);
        for (const TOUCanvasCall& l : s.Wywolania(TOUCanvasCall::ckLine)) {
            EXPECT_EQ(l.Pen.Style, psDot);
            EXPECT_NE(l.Pen.Color, kCzarny);
        }
        EXPECT_EQ(s.C.Pen.Style, psSolid);
        EXPECT_EQ(s.Teksty(), (std::vector<std::string>{"S1 [0] p1=2 p2=0 sign=0"}));
    }
}

// ---- Only nine lamp slots ----

TEST(LightSignalSlots, TenthHeadLampFromTheLayoutReaderIsDark)
{
    // "-z" with no head letter gives the lamp-layout value 9: ten head lamps
    // of which only nine have slots.
    TSwiatla s(10.0f, 8.0);
    s.Uklad({"odc a 0 -100 0 0 -50 0 0 50 0 0 100 0", "objt sygnsw S a 100 0 typ=sem uk=-z d=0"});
    ASSERT_EQ(s.m.FSygnSw.size(), 1u);
    TSRKSygnSw& sw = *s.m.FSygnSw[0];
    ASSERT_EQ(sw.KodUkladu, 9.0f);
    sw.Lampy.fill(1);
    sw.CzasZmiany.fill(0);
    s.Rysuj();
    ASSERT_EQ(s.Wywolania(TOUCanvasCall::ckEllipse).size(), 10u);
    for (int32_t j = 0; j < 9; ++j) EXPECT_EQ(s.Piksel(0.0, Wzdluz(4.6, 9, j)), kCzerwony) << j;
    EXPECT_EQ(s.Piksel(0.0, 4.6), kSzaryElementu);
}

TEST(LightSignalSlots, StripsBeyondTheNinthSlotAreDark)
{
    // Nine head lamps (n = 8) with two strips: the strips would take the
    // slots 9 and 10.
    TSwiatla s(10.0f, 8.0);
    TSRKSygnSw& sw = s.Sygnal(1, 28.0f);
    sw.Lampy.fill(3);
    s.Rysuj();
    EXPECT_EQ(s.Piksel(0.0, Wzdluz(4.6, 8, 0)), kZielony);
    EXPECT_EQ(s.Piksel(0.0, 3.4), kSzaryElementu);
    EXPECT_EQ(s.Piksel(0.3, 2.9), kSzaryElementu);
    // A dwarf whose accessory digit 9 names slot n + 7 draws a dark W24 bar
    // even when slot 8 shows 10.
    TSwiatla k(20.0f, 2.0, 400);
    TSRKSygnSw& karzel = k.Sygnal(7, 92.0f);
    karzel.Lampy.fill(10);
    k.Rysuj();
    std::vector<TColor> paski;
    for (const TOUCanvasCall& l : k.Wywolania(TOUCanvasCall::ckLine))
        if (l.Pen.Width == 3) paski.push_back(l.Pen.Color);
    EXPECT_EQ(paski, (std::vector<TColor>{kSzaryElementu}));
}

// ---- Bracket and gantry anchors ----

struct WysiegnikCase {
    const char* Nazwa;
    uint8_t Typ;
    float Masztp;
    double Bok;  // the lamp column's side place on the carrier's axis
};

class LightSignalBracket : public ::testing::TestWithParam<WysiegnikCase> {};

// The head stands "masztp" units up the carrier's mast, wherever its own
// place is, with the bracket starting on the carrier's axis.
TEST_P(LightSignalBracket, HeadOnTheCarriersMast)
{
    const WysiegnikCase& c = GetParam();
    TSwiatla s(10.0f, 8.0);
    TSRKSygnSw& nosnik = s.Sygnal(1, 0.0f, 0.0);
    nosnik.D = 2.0f;  // the carrier stands at (2, 1)
    nosnik.Dy = 1.0f;
    TSRKSygnSw& sw = s.Sygnal(c.Typ, 1.0f, 5.0);
    sw.NrNosnika = 0;
    sw.D = c.Masztp;
    sw.Lampy = {5, 3, 0, 0, 0, 0, 0, 0, 0};
    s.Rysuj();
    const double os = 1.0 + c.Masztp;
    EXPECT_EQ(s.Piksel(2.0 + c.Bok, os + 5.8), kPomaranczowy) << c.Nazwa;
    EXPECT_EQ(s.Piksel(2.0 + c.Bok, os + 4.6), kZielony) << c.Nazwa;
    const std::vector<TOUCanvasCall> linie = s.Wywolania(TOUCanvasCall::ckLine);
    ASSERT_EQ(linie.size(), 4u);  // the carrier's foot and mast, the bracket
    EXPECT_EQ(linie[2].Points[0], s.Ekran(2.0, os + 3.4));
    EXPECT_EQ(linie[3].Points[1], s.Ekran(2.0 + c.Bok, os + 4.0));
}

INSTANTIATE_TEST_SUITE_P(LightSignals, LightSignalBracket,
                         ::testing::Values(WysiegnikCase{"LeftAtTheFoot", 4, 0.0f, -0.85},
                                           WysiegnikCase{"RightThreeUp", 15, 3.0f, 0.85},
                                           WysiegnikCase{"LeftBelowTheAnchor", 4, -2.0f, -0.85}),
                         [](const auto& Info) { return std::string(Info.param.Nazwa); });

struct BramkaCase {
    const char* Nazwa;
    double X;
    double Y;
    double Kat;
    double Szer;
    float Bramkap;
    // The beam point |bramkap| from the post on the beam's side, and the
    // unit vector from there towards the head.
    double BelkaX;
    double BelkaY;
    double KierX;
    double KierY;
};

class LightSignalGantry : public ::testing::TestWithParam<BramkaCase> {};

// The point (0, 11.5) of the head lies on the beam; slot 0 hangs 2.1 units
// from the beam on the foot's side for a positive "bramkap", on the far side
// for a negative one.
TEST_P(LightSignalGantry, HeadHangsFromTheBeam)
{
    const BramkaCase& c = GetParam();
    TSwiatla s(10.0f, 0.0);
    s.Bramka(c.X, c.Y, c.Kat, c.Szer);
    TSRKSygnSw& sw = s.Sygnal(6, 1.0f, 0.0);
    sw.NrNosnika = 0;
    sw.D = c.Bramkap;
    sw.Lampy = {1, 3, 0, 0, 0, 0, 0, 0, 0};
    s.Rysuj();
    const std::vector<TPoint> lampy = s.Lampy();
    ASSERT_EQ(lampy.size(), 2u);
    EXPECT_EQ(lampy[0], s.Ekran(c.BelkaX + 2.1 * c.KierX, c.BelkaY + 2.1 * c.KierY)) << c.Nazwa;
    EXPECT_EQ(lampy[1], s.Ekran(c.BelkaX + 3.3 * c.KierX, c.BelkaY + 3.3 * c.KierY)) << c.Nazwa;
    // The stem from the beam 1.5 units towards the lamps, the first line
    // after the gantry's own.
    const std::vector<TOUCanvasCall> linie = s.Wywolania(TOUCanvasCall::ckLine);
    ASSERT_GE(linie.size(), 4u);
    const TOUCanvasCall& trzon = linie[linie.size() - 1];
    EXPECT_EQ(trzon.Points[1], s.Ekran(c.BelkaX, c.BelkaY)) << c.Nazwa;
    EXPECT_EQ(trzon.Points[0], s.Ekran(c.BelkaX + 1.5 * c.KierX, c.BelkaY + 1.5 * c.KierY)) << c.Nazwa;
}

INSTANTIATE_TEST_SUITE_P(
    LightSignals, LightSignalGantry,
    ::testing::Values(
        // Heading north, beam 12 up running left (west): 4 units along it.
        BramkaCase{"NorthLeftNear", 3.0, -10.0, std::numbers::pi / 2, 8.0, 4.0f, -1.0, 2.0, 0.0, -1.0},
        BramkaCase{"NorthLeftFar", 3.0, -10.0, std::numbers::pi / 2, 8.0, -4.0f, -1.0, 2.0, 0.0, 1.0}),
    [](const auto& Info) { return std::string(Info.param.Nazwa); });

TEST(LightSignalCarriers, MissingCarrierDrawsOnlyTheLabelAtTheTrack)
{
    for (const uint8_t typ : {uint8_t{4}, uint8_t{6}, uint8_t{31}, uint8_t{71}}) {
        TSwiatla s(10.0f, 0.0);
        TSRKSygnSw& sw = s.Sygnal(typ, 21.0f);
        sw.NrNosnika = typ == 31 ? 0 : -1;  // 31 stands on its own mast
        sw.Dy = 2.0f;
        s.Rysuj();
        if (typ == 31) {
            EXPECT_FALSE(s.Wywolania(TOUCanvasCall::ckLine).empty());
            continue;
        }
        EXPECT_TRUE(s.Wywolania(TOUCanvasCall::ckLine).empty()) << int(typ);
        EXPECT_TRUE(s.Wywolania(TOUCanvasCall::ckEllipse).empty()) << int(typ);
        EXPECT_TRUE(s.Wywolania(TOUCanvasCall::ckPolygon).empty()) << int(typ);
        const TPoint p = s.Ekran(0.0, 2.0);
        const TPolozenieTekstu t = PolozenieEtykiety(s.C.TextWidth("s1"), std::numbers::pi / 2, p.X, p.Y);
        EXPECT_EQ(s.Tekst("s1").Points[0], (TPoint{t.X, t.Y})) << int(typ);
    }
}

// ---- Selection ----

TEST(LightSignalSelection, ChangingLayerAndTheLevelOfTrackOrGantry)
{
    TSwiatla s(10.0f, 0.0);
    s.Uklad({"odc a 0 -100 0 0 -50 0 0 50 0 0 100 0", "odc b 20 -100 0 20 -50 0 20 50 0 20 100 0 z=1"});
    TSRKBramka& g = s.Bramka(5.0, -10.0, std::numbers::pi / 2, 4.0);
    g.Poziom = 1;
    s.Sygnal(1, 0.0f);        // on level 0
    s.Sygnal(6, 0.0f, 3.0);   // hangs from the gantry of level 1
    s.Sygnal(71, 1.0f, 6.0);  // a crossing warning on that gantry, tested on its track
    for (auto& sw : s.m.FSygnSw) sw->NrNosnika = 0;
    s.Rysuj(true, true, false);
    EXPECT_TRUE(s.Wywolania(TOUCanvasCall::ckEllipse).empty());
    s.Rysuj();
    // Level 0 first: the straight head and the crossing warning's four lamps,
    // then the gantry head on level 1, whose stem starts 0.5 above the foot's
    // row at (5, 0.5).
    std::vector<size_t> trzon;
    size_t ile = 0;
    for (const TOUCanvasCall& c : s.Zapis) {
        if (c.Kind == TOUCanvasCall::ckEllipse) ++ile;
        if (c.Kind == TOUCanvasCall::ckLine && c.Points[0] == s.Ekran(5.0, 0.5)) trzon.push_back(ile);
    }
    EXPECT_EQ(ile, 6u);
    EXPECT_EQ(trzon, (std::vector<size_t>{5u}));
}

TEST(LightSignalSelection, CulledByTheTrackAnchorAtTheViewsSidePlusThirty)
{
    // 200 / 10 = 20 units: drawn closer than 50 units from the centre.
    for (const double y : {49.9, 50.0}) {
        TSwiatla s(10.0f, 0.0);
        TSRKSygnSw& sw = s.Sygnal(1, 0.0f);
        sw.Dy = static_cast<float>(y);
        s.Rysuj();
        EXPECT_EQ(s.Wywolania(TOUCanvasCall::ckLine).empty(), y >= 50.0) << y;
        EXPECT_EQ(s.Teksty().empty(), y >= 50.0) << y;
    }
    // A bracket head whose own place is out of reach is not drawn, though its
    // carrier is in view.
    TSwiatla s(10.0f, 0.0);
    s.Sygnal(1, 0.0f);
    s.Sygnal(5, 0.0f, 60.0).NrNosnika = 0;
    s.Rysuj();
    EXPECT_EQ(s.Wywolania(TOUCanvasCall::ckEllipse).size(), 1u);
}

// ---- Crossing warning and hump signals ----

struct TopCase {
    const char* Nazwa;
    uint8_t Typ;
    double Bok;     // the lamp column
    double Gora;    // slot 0
    bool Bramka;
};

class CrossingWarningHeads : public ::testing::TestWithParam<TopCase> {};

// Slots 0 and 1 are white for code 8 only, 2 and 3 orange 0x0080FF for code
// 5 only; the flashing white 9 and other colours are dark, and the change
// countdown is not consulted.
TEST_P(CrossingWarningHeads, OwnWhiteAndOrange)
{
    const TopCase& c = GetParam();
    TSwiatla s(10.0f, 5.0);
    if (c.Bramka) s.Bramka(0.0, 0.0, std::numbers::pi / 2, 0.0, 11.5);  // the symbol's anchor at (0, 0)
    TSRKSygnSw& sw = s.Sygnal(c.Typ, 3.0f);
    sw.NrNosnika = 0;
    sw.Lampy = {8, 9, 5, 6, 0, 0, 0, 0, 0};
    sw.CzasZmiany.fill(400);
    s.Rysuj();
    EXPECT_EQ(s.Piksel(c.Bok, c.Gora), kBialy) << c.Nazwa;
    EXPECT_EQ(s.Piksel(c.Bok, c.Gora - 1.2), kSzaryElementu) << c.Nazwa;
    EXPECT_EQ(s.Piksel(c.Bok, c.Gora - 2.4), kPomaranczowyTop) << c.Nazwa;
    EXPECT_EQ(s.Piksel(0.0, c.Gora - 2.4), kSzaryElementu) << c.Nazwa;
    sw.Lampy = {1, 8, 0, 5, 0, 0, 0, 0, 0};
    s.Rysuj();
    EXPECT_EQ(s.Piksel(c.Bok, c.Gora), kSzaryElementu) << c.Nazwa;
    EXPECT_EQ(s.Piksel(c.Bok, c.Gora - 1.2), kBialy) << c.Nazwa;
    EXPECT_EQ(s.Piksel(0.0, c.Gora - 2.4), kPomaranczowyTop) << c.Nazwa;
}

INSTANTIATE_TEST_SUITE_P(LightSignals, CrossingWarningHeads,
                         ::testing::Values(TopCase{"TopLeft", 61, -1.2, 7.0, false},
                                           TopCase{"TopRight", 62, 1.2, 7.0, false},
                                           TopCase{"OnAGantryLeft", 71, -1.2, 10.3, true},
                                           TopCase{"OnAGantryRight", 72, 1.2, 10.3, true}),
                         [](const auto& Info) { return std::string(Info.param.Nazwa); });

TEST(HumpSignalHead, SevenLampsLitOnlyForExactlyWhite)
{
    for (const bool ciemne : {true, false}) {
        TSwiatla s(20.0f, 5.0, 400);
        if (!ciemne) {
            s.C.Brush.Color = kBialy;
            s.C.Pen.Color = kCzarny;
        }
        TSRKSygnSw& sw = s.Sygnal(82, 0.0f);
        sw.Lampy = {8, 14, 1, 9, 3, 8, 8, 0, 0};
        sw.CzasZmiany[6] = 100;
        sw.FazaSz = 200;  // the white flash is dark at m = 0
        s.Milisekunda(0);
        s.Rysuj();
        const double lampy[7][2] = {{0, 9.77}, {0.6, 9.6}, {-0.77, 9.0}, {0, 9.0}, {0.77, 9.0}, {-0.6, 8.4},
                                    {0, 8.23}};
        const bool jasne[7] = {true, true, false, false, false, true, false};
        for (int k = 0; k < 7; ++k) {
            const TPoint p = s.Ekran(lampy[k][0], lampy[k][1]);
            EXPECT_EQ(s.C.Pixels(p.X, p.Y), jasne[k] ? kBialy : kSzaryElementu) << k;
        }
        // The octagon is black about its lamps.
        EXPECT_EQ(s.Piksel(0.4, 8.0), kCzarny);
        const TPoint p = s.Ekran(0, 9.77);
        EXPECT_EQ(s.Wywolania(TOUCanvasCall::ckEllipse)[0].Points,
                  (std::vector<TPoint>{{p.X - 5, p.Y - 5}, {p.X + 6, p.Y + 6}}));
        // Invalidated, it gets a white cross.
        sw.Typ = 182;
        s.Rysuj();
        std::vector<TOUCanvasCall> krzyz;
        for (const TOUCanvasCall& l : s.Wywolania(TOUCanvasCall::ckLine))
            if (l.Pen.Width == 2) krzyz.push_back(l);
        ASSERT_EQ(krzyz.size(), 2u);
        EXPECT_EQ(krzyz[0].Pen.Color, kBialy);
        EXPECT_EQ(krzyz[0].Points, (std::vector<TPoint>{s.Ekran(-1, 9.5), s.Ekran(1, 8.5)}));
    }
}

// ---- Strips and W24 plates ----

TEST(LightSignalStrips, StripsInTheColoursOfTheirSlots)
{
    // Three head lamps with two strips: slot 3 from 3.2 to 3.6, slot 4 from
    // 2.7 to 3.1.
    TSwiatla s(20.0f, 3.0, 400);
    TSRKSygnSw& sw = s.Sygnal(11, 22.0f);
    sw.Lampy = {1, 1, 1, 3, 6, 0, 0, 0, 0};
    sw.Faza = 200;
    s.Milisekunda(400);
    s.Rysuj();
    EXPECT_EQ(s.Piksel(0.3, 3.4), kZielony);
    EXPECT_EQ(s.Piksel(0.3, 2.9), kPomaranczowy);
    s.Milisekunda(100);
    s.Rysuj();
    EXPECT_EQ(s.Piksel(0.3, 2.9), kSzaryElementu);
    EXPECT_EQ(s.Piksel(0.0, 2.3), kBialy);  // the mast below them
    // A gantry signal with n = 2 and one strip: the line from 6.4 to 6.0 and
    // the strip from 5.6 to 6.0.
    TSwiatla g(20.0f, 0.0, 400);
    g.Bramka(0.0, 0.0, std::numbers::pi / 2, 0.0, 11.5);
    TSRKSygnSw& b = g.Sygnal(16, 12.0f);
    b.Lampy = {0, 0, 0, 5, 0, 0, 0, 0, 0};
    g.Rysuj();
    EXPECT_EQ(g.Piksel(0.3, 5.8), kPomaranczowy);
    EXPECT_EQ(g.Piksel(0.0, 6.2), kBialy);
}

struct W24Case {
    const char* Nazwa;
    uint8_t Typ;
    float Uklad;
    double Dol;  // the plate's lower edge
    int32_t Slot;
};

class LightSignalW24 : public ::testing::TestWithParam<W24Case> {};

// A black plate 0.8 across with a bar, white only for the code 10 of its
// slot.
TEST_P(LightSignalW24, BarWhiteOnlyForCodeTen)
{
    const W24Case& c = GetParam();
    for (const uint8_t kod : {uint8_t{8}, uint8_t{10}}) {
        TSwiatla s(40.0f, c.Dol, 400);
        if (c.Typ % 10 == 6) s.Bramka(0.0, 0.0, std::numbers::pi / 2, 0.0, 11.5);
        TSRKSygnSw& sw = s.Sygnal(c.Typ, c.Uklad);
        sw.Lampy[static_cast<size_t>(c.Slot)] = kod;
        sw.CzasZmiany.fill(300);  // the bar ignores the countdown
        s.Rysuj();
        EXPECT_EQ(s.Piksel(0.0, c.Dol + 0.4), kod == 10 ? kBialy : kSzaryElementu) << c.Nazwa << " " << int(kod);
        EXPECT_EQ(s.Piksel(-0.3, c.Dol + 0.1), kCzarny) << c.Nazwa;
        EXPECT_EQ(s.Piksel(0.3, c.Dol + 0.7), kCzarny) << c.Nazwa;
        EXPECT_NE(s.Piksel(-0.5, c.Dol + 0.4), kCzarny) << c.Nazwa;
        EXPECT_NE(s.Piksel(0.0, c.Dol + 0.9), kCzarny) << c.Nazwa;
        EXPECT_NE(s.Piksel(0.0, c.Dol - 0.1), kCzarny) << c.Nazwa;
    }
}

INSTANTIATE_TEST_SUITE_P(LightSignals, LightSignalW24,
                         ::testing::Values(W24Case{"MastOnly", 1, 32.0f, 2.4, 3},
                                           W24Case{"MastOneStrip", 13, 42.0f, 2.0, 4},
                                           W24Case{"MastTwoStrips", 2, 52.0f, 1.5, 5},
                                           W24Case{"Gantry", 16, 31.0f, 10.35, 2},
                                           W24Case{"DwarfTwoLamps", 37, 31.0f, 2.4, 2},
                                           W24Case{"DwarfFourLamps", 7, 33.0f, 2.4, 4},
                                           W24Case{"DwarfSixLamps", 47, 35.0f, 3.6, 6}),
                         [](const auto& Info) { return std::string(Info.param.Nazwa); });

TEST(LightSignalStrips, OnlyMainAndBlockSignalsOnMastsAndGantriesGetStrips)
{
    // The same layout with two strips and the W24 plate on signals that get
    // none: a bracket, a hidden signal, and a distant signal on a mast.
    for (const uint8_t typ : {uint8_t{4}, uint8_t{5}, uint8_t{0}, uint8_t{21}}) {
        TSwiatla s(10.0f, 0.0);
        s.Sygnal(1, 0.0f, -10.0);
        TSRKSygnSw& sw = s.Sygnal(typ, 52.0f);
        sw.NrNosnika = 0;
        s.m.Debugmode = true;
        s.Rysuj();
        EXPECT_TRUE(s.Wywolania(TOUCanvasCall::ckPolygon).empty()) << int(typ);
    }
}

// ---- Warning plates ----

struct TablicaCase {
    const char* Nazwa;
    uint8_t Typ;
    double Bok;
    double Wzdluz;
};

class LightSignalWarningPlate : public ::testing::TestWithParam<TablicaCase> {};

// A black oblong with white triangles pointing in from its edges.
TEST_P(LightSignalWarningPlate, BlackAndWhiteFields)
{
    const TablicaCase& c = GetParam();
    TSwiatla s(40.0f, c.Wzdluz + 1.0, 400);
    if (c.Wzdluz > 0.0) s.Bramka(0.0, 0.0, std::numbers::pi / 2, 0.0, 11.5);
    s.Sygnal(c.Typ, 1.0f);
    s.Rysuj();
    SprawdzTabliceOstrzegawcza(s, c.Bok, c.Wzdluz, c.Nazwa);
}

INSTANTIATE_TEST_SUITE_P(LightSignals, LightSignalWarningPlate,
                         ::testing::Values(TablicaCase{"DistantOnAMast", 31, 0.0, 0.0},
                                           TablicaCase{"InvalidatedDistant", 133, 0.0, 0.0},
                                           TablicaCase{"DistantOnAGantry", 36, 0.0, 11.2},
                                           TablicaCase{"CrossingWarning", 62, 0.0, 0.0},
                                           TablicaCase{"CrossingWarningGantryLeft", 71, -0.6, 11.2},
                                           TablicaCase{"CrossingWarningGantryRight", 172, 0.6, 11.2}),
                         [](const auto& Info) { return std::string(Info.param.Nazwa); });

TEST(LightSignalWarningPlate, NoneForOtherSignals)
{
    for (const uint8_t typ : {uint8_t{1}, uint8_t{37}, uint8_t{34}, uint8_t{81}}) {
        TSwiatla s(10.0f, 0.0);
        s.Sygnal(1, 0.0f, -10.0);
        s.Sygnal(typ, 1.0f).NrNosnika = 0;
        s.Rysuj();
        size_t czarne = 0;
        for (const TOUCanvasCall& c : s.Wywolania(TOUCanvasCall::ckPolygon))
            if (c.Brush.Color == kCzarny && c.Points.size() == 4) ++czarne;
        EXPECT_EQ(czarne, 0u) << int(typ);
    }
}

// ---- Labels ----

TEST(LightSignalLabels, AboveZoomThreeAndTheDebugText)
{
    for (const float zoom : {3.0f, 3.01f}) {
        TSwiatla s(zoom, 0.0);
        s.Sygnal(1, 0.0f);
        s.Rysuj();
        EXPECT_EQ(s.Teksty().empty(), zoom <= 3.0f) << zoom;
    }
    TSwiatla s;
    for (int i = 0; i < 4; ++i) s.Sygnal(1, 0.0f, -30.0);
    TSRKSygnSw& sw = s.Sygnal(1, 12.0f);
    sw.Nazwa = "S1";
    sw.KodSyg = 40;
    TSRKSygnSw& sbl = s.Sygnal(11, 2.0f, 10.0);
    sbl.Nazwa = "Sbl";
    sbl.VMax = -2.5f;
    sbl.KodSyg = -1;
    sbl.KodUkladu = 0.33333f;
    s.m.Debugmode = true;
    s.Rysuj();
    s.Tekst("S1 [4] p1=12 p2=0 sign=40");
    s.Tekst("Sbl [5] p1=0.3333 p2=-2.5 sign=-1");
}

struct EtykietaCase {
    const char* Nazwa;
    uint8_t Typ;
    float Uklad;
    float D;      // "bramkap" or "masztp"
    double X;     // the label's point, world
    double Y;
    double Kurs;  // the symbol's heading
};

class LightSignalLabelPoint : public ::testing::TestWithParam<EtykietaCase> {};

// Signal 1 stands at (0, 0) on its track; a gantry's beam 11.5 up from
// (0, 0) holds its head's point (0, 11.5), with a negative "bramkap" the
// head is anchored at (0, 23) heading south; a bracket head stands 8 units
// up the mast of signal 0 at (0, -8).
TEST_P(LightSignalLabelPoint, ByTheLabelRuleAboutItsPoint)
{
    const EtykietaCase& c = GetParam();
    TSwiatla s(10.0f, 0.0);
    s.Bramka(0.0, 0.0, std::numbers::pi / 2, 0.0, 11.5);
    s.Sygnal(1, 0.0f, -8.0);
    TSRKSygnSw& sw = s.Sygnal(c.Typ, c.Uklad);
    sw.NrNosnika = 0;
    sw.D = c.D;
    s.Rysuj();
    const TPoint p = s.Ekran(c.X, c.Y);
    const TPolozenieTekstu t = PolozenieEtykiety(s.C.TextWidth("s2"), c.Kurs, p.X, p.Y);
    EXPECT_EQ(s.Tekst("s2").Points[0], (TPoint{t.X, t.Y})) << c.Nazwa;
}

constexpr double kPolnoc = std::numbers::pi / 2;

INSTANTIATE_TEST_SUITE_P(
    LightSignals, LightSignalLabelPoint,
    ::testing::Values(EtykietaCase{"Straight", 1, 4.0f, 0.0f, 0.0, 0.0, kPolnoc},
                      EtykietaCase{"Dwarf", 7, 4.0f, 0.0f, 0.0, 0.0, kPolnoc},
                      EtykietaCase{"BracketLeft", 4, 1.0f, 8.0f, -1.0, 0.0, kPolnoc},
                      EtykietaCase{"BracketRight", 5, 1.0f, 8.0f, 1.0, 0.0, kPolnoc},
                      // Gantry heads with n = 2: below the lowest strip, or lamp.
                      EtykietaCase{"GantryNoStrip", 6, 2.0f, 0.0f, 0.0, 8.9 - 2.4, kPolnoc},
                      EtykietaCase{"GantryOneStrip", 6, 42.0f, 0.0f, 0.0, 8.0 - 2.4, kPolnoc},
                      EtykietaCase{"GantryTwoStrips", 16, 22.0f, 0.0f, 0.0, 7.5 - 2.4, kPolnoc},
                      EtykietaCase{"GantryTurned", 6, 2.0f, -1.0f, 0.0, 23.0 - (8.9 - 2.4), 3 * kPolnoc},
                      EtykietaCase{"CrossingWarningGantryLeft", 71, 1.0f, 0.0f, -0.6, 6.6, kPolnoc},
                      EtykietaCase{"CrossingWarningGantryRight", 172, 1.0f, 0.0f, 0.6, 6.6, kPolnoc}),
    [](const auto& Info) { return std::string(Info.param.Nazwa); });

// ---- The demo post ----

TEST(LightSignalDemo, EntrySignalAShowsTheLandedAspects)
{
    trains_test::TDaneBudowy dane;
    TOUArrayOfString linie;
    ASSERT_TRUE(trains_test::TDaneBudowy::Jarzebin(linie));
    // A stands at x 387 on the line from Olszanka, heading east, 2.5 units
    // to the right of the track; lamps "zpcpb": slot j at along
    // 4.6 + 1.2 (4 - j).
    TScena s(800, 600, 390.0, 0.0, 20.0f);
    s.m.WczytajUklad(linie);
    s.m.UstawCzas(EncodeDate(2024, 10, 7) + 0.25);
    const int32_t nA = s.m.NrSygnSw("A");
    ASSERT_GE(nA, 0);
    const auto lampa = [&](int32_t j) { return s.Piksel(387.0 + 4.6 + 1.2 * (4 - j), -2.5); };
    const auto sprawdz = [&](const char* Stan) {
        const TSRKSygnSw& a = *s.m.FSygnSw[static_cast<size_t>(nA)];
        s.Rysuj();
        for (int32_t j = 0; j < 5; ++j) {
            const auto i = static_cast<size_t>(j);
            const TColor oczekiwany = s.m.FKolorLampy(a.Lampy[i], a.Faza, a.FazaSz, a.CzasZmiany[i] != 0, 0x808080);
            EXPECT_EQ(lampa(j), oczekiwany) << Stan << " slot " << j;
        }
    };
    // Stop: one red lamp, after its change countdown.
    s.m.NastawSygnSw(nA, true, false, false, false, false, false, false, false, false, false, false, false, 1, 0);
    for (int i = 0; i < 10; ++i) s.m.FKrokSygnalow(100);
    sprawdz("stop");
    EXPECT_EQ(lampa(2), kCzerwony);
    // Proceed with the next signal at proceed: green, the red gone.
    s.m.NastawSygnSw(nA, true, true, false, false, false, true, false, false, false, false, false, false, 1, 0);
    for (int i = 0; i < 10; ++i) s.m.FKrokSygnalow(100);
    sprawdz("proceed");
    EXPECT_EQ(lampa(0), kZielony);
    EXPECT_EQ(lampa(2), kSzaryElementu);
}

}  // namespace

}  // namespace light_signals_test
