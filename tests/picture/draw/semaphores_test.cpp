// Semaphores and disc signals: arms turning with the arm value, the arm pen,
// the cross turning with the upper arm, the Sz lamp, W24 plates and light
// distant lamps of the kind tables, distant discs turning edge-on, the discs
// "tz", "tm", "tr" and "ptr", the distant-signal mast plate, the gantry
// mounting, the selection and the label, and the demo post's semaphores.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <numbers>
#include <string>
#include <vector>

#include "picture/texts.h"
#include "tests/picture/draw/signal_support.h"

namespace semaphores_test {

namespace {

using namespace picture_test;

constexpr TColor kZielony = 0x80FF00;
constexpr TColor kPomaranczowy = 0x00A0FF;
constexpr TColor kPomaranczowyTarczy = 0x0080FF;
constexpr TColor kNiebieski = 0xFF8000;
constexpr TColor kSzaryElementu = 0x808080;  // on the dark background
constexpr double kPi = std::numbers::pi;

using TSemafory = TScenaSygnalow;

// A gantry on which the symbol's point (0, 5.3) of a semaphore with
// "bramkap" 0 lies at (0, 5.3): the semaphore is anchored at (0, 0) heading
// north, as one beside the track.
void BramkaNadKotwica(TSemafory& s)
{
    s.Bramka(0.0, 0.0, kPi / 2, 0.0, 5.3);
}

// The point (p, q) of an arm frame turned by Kat about (0, Os).
TPoint PunktRamienia(const TSemafory& s, double Os, double Kat, double p, double q)
{
    return s.Ekran(p * std::cos(Kat) - q * std::sin(Kat), p * std::sin(Kat) + q * std::cos(Kat) + Os);
}

bool Blisko(const TPoint& A, const TPoint& B)
{
    return std::abs(A.X - B.X) <= 1 && std::abs(A.Y - B.Y) <= 1;
}

// ---- Arms ----

struct RamieCase {
    const char* Nazwa;
    uint8_t Typ;
    float Ramie;
    std::vector<std::array<double, 2>> Biale;  // inside an arm
    std::vector<std::array<double, 2>> Tlo;    // where an arm is not
};

class SemaphoreArms : public ::testing::TestWithParam<RamieCase> {};

TEST_P(SemaphoreArms, WhiteInsideWhereTheArmStands)
{
    const RamieCase& c = GetParam();
    TSemafory s(20.0f, 7.0, 400);
    s.Semafor(c.Typ, 0.0f, c.Ramie);
    s.Rysuj();
    for (const auto& p : c.Biale) EXPECT_EQ(s.Piksel(p[0], p[1]), kBialy) << c.Nazwa << " " << p[0] << "," << p[1];
    for (const auto& p : c.Tlo) EXPECT_EQ(s.Piksel(p[0], p[1]), kTloCiemne) << c.Nazwa << " " << p[0] << "," << p[1];
}

INSTANTIATE_TEST_SUITE_P(
    Semaphores, SemaphoreArms,
    ::testing::Values(
        // Across the mast at 8.8, pointing right of the heading, at stop.
        RamieCase{"OneArmStop", 0, 0.0f, {{1.2, 8.8}, {2.56, 8.8}}, {{0.85, 9.65}}},
        // Raised by 45 degrees at +1; -1 shows the same on one arm.
        RamieCase{"OneArmRaised", 0, 1.0f, {{0.85, 9.65}}, {{1.2, 8.8}}},
        RamieCase{"OneArmMinusOne", 0, -1.0f, {{0.85, 9.65}}, {{1.2, 8.8}}},
        // Half way: 22.5 degrees.
        RamieCase{"OneArmMoving", 0, 0.5f, {{1.386, 9.374}}, {{1.2, 8.6}, {0.85, 9.65}}},
        // The lower arm lies folded along the mast from 5.3 up to 7.86.
        RamieCase{"TwoArmStop", 1, 0.0f, {{1.2, 8.8}, {0.12, 6.5}, {0.12, 7.7}}, {{0.85, 6.15}, {0.12, 8.4}}},
        RamieCase{"TwoArmUpperOnly", 1, 1.0f, {{0.85, 9.65}, {0.12, 6.5}}, {{0.85, 6.15}, {1.2, 8.8}}},
        // Both at 45 degrees.
        RamieCase{"TwoArmBoth", 1, -1.0f, {{0.85, 9.65}, {0.85, 6.15}}, {{0.12, 6.5}, {1.2, 8.8}}},
        // -0.5: the upper arm at 22.5 degrees, the lower at 67.5.
        RamieCase{"TwoArmBothMoving", 1, -0.5f, {{1.386, 9.374}, {0.459, 6.409}}, {{0.12, 6.9}}},
        // The tall mast: upper pivot 10.8, lower folded from 7.3 to 9.86.
        RamieCase{"TallTwoArmStop", 3, 0.0f, {{1.2, 10.8}, {0.12, 8.5}}, {{1.2, 8.8}}},
        RamieCase{"TallOneArmStop", 2, 0.0f, {{1.2, 10.8}}, {{0.12, 8.5}, {1.2, 8.8}}}),
    [](const auto& Info) { return std::string(Info.param.Nazwa); });

struct PioroCase {
    float Zoom;
    int32_t Szerokosc;
};

class SemaphoreArmPen : public ::testing::TestWithParam<PioroCase> {};

// Arms and their discs: red pen of round(0.1 zoom) pixels, white brush; the
// disc at the arm's tip in floor and ceil of 0.4 zoom.
TEST_P(SemaphoreArmPen, RedRoundedTenthOfTheZoom)
{
    const PioroCase& c = GetParam();
    TSemafory s(c.Zoom, 7.0, 400);
    s.Semafor(1, 0.0f, 0.0f);
    s.Rysuj();
    const std::vector<TOUCanvasCall> ramiona = s.Wywolania(TOUCanvasCall::ckPolygon);
    ASSERT_EQ(ramiona.size(), 2u);
    for (const TOUCanvasCall& r : ramiona) {
        EXPECT_EQ(r.Pen.Color, kCzerwony);
        EXPECT_EQ(r.Pen.Width, c.Szerokosc);
        EXPECT_EQ(r.Brush.Color, kBialy);
    }
    const std::vector<TOUCanvasCall> tarcze = s.Wywolania(TOUCanvasCall::ckEllipse);
    ASSERT_EQ(tarcze.size(), 2u);
    const TPoint czubek = s.Ekran(2.56, 8.8);
    const double r = 0.4 * c.Zoom;
    const auto f = static_cast<int32_t>(std::floor(r));
    const auto g = static_cast<int32_t>(std::ceil(r));
    EXPECT_EQ(tarcze[0].Points, (std::vector<TPoint>{{czubek.X - f, czubek.Y - f}, {czubek.X + g + 1, czubek.Y + g + 1}}));
    EXPECT_EQ(tarcze[0].Pen.Width, c.Szerokosc);
    // The lower arm's disc at its folded tip, 2.56 up from its pivot.
    EXPECT_TRUE(Blisko(s.Lampy()[1], s.Ekran(0.0, 5.3 + 2.56)));
    EXPECT_EQ(s.C.Pen.Width, 1);
    EXPECT_EQ(s.C.Pen.Color, kBialy);
}

INSTANTIATE_TEST_SUITE_P(Semaphores, SemaphoreArmPen,
                         ::testing::Values(PioroCase{5.0f, 0}, PioroCase{15.0f, 2}, PioroCase{20.0f, 2},
                                           PioroCase{35.0f, 4}));

TEST(SemaphoreCross, TurnsWithTheUpperArm)
{
    for (const float ramie : {0.0f, 1.0f, -1.0f}) {
        TSemafory s(20.0f, 7.0, 400);
        s.Semafor(101, 0.0f, ramie);
        s.Rysuj();
        std::vector<TOUCanvasCall> krzyz;
        for (const TOUCanvasCall& l : s.Wywolania(TOUCanvasCall::ckLine))
            if (l.Pen.Color == kCzarny) krzyz.push_back(l);
        ASSERT_EQ(krzyz.size(), 2u) << ramie;
        const double kat = kPi / 4 * std::fabs(ramie);
        EXPECT_TRUE(Blisko(krzyz[0].Points[0], PunktRamienia(s, 8.8, kat, 0.4, 0.5))) << ramie;
        EXPECT_TRUE(Blisko(krzyz[0].Points[1], PunktRamienia(s, 8.8, kat, 2.4, -0.5))) << ramie;
        EXPECT_TRUE(Blisko(krzyz[1].Points[0], PunktRamienia(s, 8.8, kat, 0.4, -0.5))) << ramie;
        EXPECT_TRUE(Blisko(krzyz[1].Points[1], PunktRamienia(s, 8.8, kat, 2.4, 0.5))) << ramie;
        EXPECT_EQ(krzyz[0].Pen.Width, 2);
    }
}

// ---- Lamps and plates of the arm kinds ----

struct SzCase {
    const char* Nazwa;
    uint8_t Typ;
    double Wzdluz;  // the Sz lamp
};

class SemaphoreSzLamp : public ::testing::TestWithParam<SzCase> {};

// Lit white or dark: flashing white lights in its phase; any other colour,
// or a white lamp during its change, shows the element grey.
TEST_P(SemaphoreSzLamp, WhiteOrGrey)
{
    const SzCase& c = GetParam();
    TSemafory s(20.0f, 5.0, 400);
    BramkaNadKotwica(s);
    TSRKSygnKs& k = s.Semafor(c.Typ, 4.0f, 0.0f);
    k.NrNosnika = 0;
    k.Lampy[0] = 9;
    k.FazaSz = 200;
    s.Milisekunda(450);
    s.Rysuj();
    EXPECT_EQ(s.Piksel(0.0, c.Wzdluz), kBialy) << c.Nazwa;
    s.Milisekunda(100);
    s.Rysuj();
    EXPECT_EQ(s.Piksel(0.0, c.Wzdluz), kSzaryElementu) << c.Nazwa;
    k.Lampy[0] = 1;
    s.Rysuj();
    EXPECT_EQ(s.Piksel(0.0, c.Wzdluz), kSzaryElementu) << c.Nazwa;
    k.Lampy[0] = 8;
    k.CzasZmiany[0] = 200;
    s.Rysuj();
    EXPECT_EQ(s.Piksel(0.0, c.Wzdluz), kSzaryElementu) << c.Nazwa;
    k.CzasZmiany[0] = 0;
    s.Rysuj();
    EXPECT_EQ(s.Piksel(0.0, c.Wzdluz), kBialy) << c.Nazwa;
    // A variant the reader cannot make: above 3 it still has the Sz lamp.
    k.KonfLamp = 9.0f;
    s.Rysuj();
    EXPECT_EQ(s.Piksel(0.0, c.Wzdluz), kBialy) << c.Nazwa;
    k.KonfLamp = 3.0f;
    s.Rysuj();
    EXPECT_NE(s.Piksel(0.3, c.Wzdluz), kBialy) << c.Nazwa;
}

INSTANTIATE_TEST_SUITE_P(Semaphores, SemaphoreSzLamp,
                         ::testing::Values(SzCase{"OneArm", 0, 3.8}, SzCase{"TwoArm", 1, 3.8},
                                           SzCase{"Tall", 2, 5.8}, SzCase{"TallTwoArm", 3, 5.8},
                                           SzCase{"Gantry", 4, 6.3}, SzCase{"GantryTwoArm", 5, 6.3}),
                         [](const auto& Info) { return std::string(Info.param.Nazwa); });

struct W24Case {
    const char* Nazwa;
    uint8_t Typ;
    float Wariant;
    double Dol;  // the plate's lower edge
    int32_t Lampa;
};

class SemaphoreW24 : public ::testing::TestWithParam<W24Case> {};

// The stroke is white only for the code 10 of its lamp.
TEST_P(SemaphoreW24, StrokeWhiteOnlyForCodeTen)
{
    const W24Case& c = GetParam();
    for (const uint8_t kod : {uint8_t{8}, uint8_t{10}}) {
        TSemafory s(40.0f, c.Dol, 400);
        BramkaNadKotwica(s);
        TSRKSygnKs& k = s.Semafor(c.Typ, c.Wariant, 0.0f);
        k.NrNosnika = 0;
        k.Lampy[static_cast<size_t>(c.Lampa - 1)] = kod;
        s.Rysuj();
        EXPECT_EQ(s.Piksel(0.0, c.Dol + 0.4), kod == 10 ? kBialy : kSzaryElementu) << c.Nazwa << " " << int(kod);
        EXPECT_EQ(s.Piksel(-0.3, c.Dol + 0.1), kCzarny) << c.Nazwa;
        EXPECT_EQ(s.Piksel(0.3, c.Dol + 0.7), kCzarny) << c.Nazwa;
        EXPECT_NE(s.Piksel(-0.5, c.Dol + 0.4), kCzarny) << c.Nazwa;
        EXPECT_NE(s.Piksel(0.3, c.Dol - 0.1), kCzarny) << c.Nazwa;
    }
}

INSTANTIATE_TEST_SUITE_P(Semaphores, SemaphoreW24,
                         ::testing::Values(W24Case{"OneArm", 0, 1.0f, 3.4, 1}, W24Case{"OneArmSz", 0, 5.0f, 1.9, 2},
                                           W24Case{"TwoArmSz", 1, 5.0f, 1.9, 2}, W24Case{"Tall", 2, 1.0f, 5.4, 1},
                                           W24Case{"TallSz", 3, 5.0f, 3.9, 2}, W24Case{"Gantry", 4, 1.0f, 5.9, 1},
                                           W24Case{"GantrySz", 5, 5.0f, 4.4, 2}),
                         [](const auto& Info) { return std::string(Info.param.Nazwa); });

TEST(SemaphoreW24, GantryPlateBelowTheBeamHangsOnAShortLine)
{
    TSemafory s(20.0f, 5.0, 400);
    BramkaNadKotwica(s);
    s.Semafor(4, 5.0f, 0.0f).NrNosnika = 0;
    s.Rysuj();
    std::vector<std::vector<TPoint>> linie;
    for (const TOUCanvasCall& l : s.Wywolania(TOUCanvasCall::ckLine)) linie.push_back(l.Points);
    const std::vector<TPoint> wieszak = {s.Ekran(0.0, 5.3), s.Ekran(0.0, 5.03)};
    EXPECT_EQ(std::count(linie.begin(), linie.end(), wieszak), 1);
    // Kind 0 has no such line.
    TSemafory z(20.0f, 5.0, 400);
    z.Semafor(0, 5.0f, 0.0f);
    z.Rysuj();
    for (const TOUCanvasCall& l : z.Wywolania(TOUCanvasCall::ckLine)) EXPECT_NE(l.Points, wieszak);
}

struct OdlegleCase {
    const char* Nazwa;
    uint8_t Typ;
    float Wariant;
    TColor Gorna;  // at 4.3; the background when there is no lamp
    TColor Dolna;  // at 3.1
    bool Tablica;  // the distant-signal mast plate
};

class SemaphoreDistantLamps : public ::testing::TestWithParam<OdlegleCase> {};

// Lamps 1 to 3 show red, green and orange: the light distant signal of the
// tall kinds takes lamps 1 and 2, or 2 and 3 after the Sz lamp.
TEST_P(SemaphoreDistantLamps, InTheirOwnColours)
{
    const OdlegleCase& c = GetParam();
    TSemafory s(20.0f, 5.0, 400);
    TSRKSygnKs& k = s.Semafor(c.Typ, c.Wariant, 0.0f);
    k.Lampy = {1, 3, 5};
    s.Rysuj();
    EXPECT_EQ(s.Piksel(0.45, 4.3), c.Gorna) << c.Nazwa;
    EXPECT_EQ(s.Piksel(0.45, 3.1), c.Dolna) << c.Nazwa;
    // The plate's white left triangle at the foot.
    EXPECT_EQ(s.Piksel(-0.4, 1.05) == kBialy, c.Tablica) << c.Nazwa;
}

INSTANTIATE_TEST_SUITE_P(
    Semaphores, SemaphoreDistantLamps,
    ::testing::Values(OdlegleCase{"OneLamp", 2, 2.0f, kCzerwony, kTloCiemne, true},
                      OdlegleCase{"TwoLamps", 2, 3.0f, kCzerwony, kZielony, true},
                      OdlegleCase{"SzOneLamp", 3, 6.0f, kZielony, kTloCiemne, true},
                      OdlegleCase{"SzTwoLamps", 2, 7.0f, kZielony, kPomaranczowy, true},
                      // Normal masts carry no light distant signal, but the plate.
                      OdlegleCase{"NormalMast", 0, 3.0f, kTloCiemne, kTloCiemne, true},
                      OdlegleCase{"NormalMastSz", 1, 7.0f, kTloCiemne, kTloCiemne, true},
                      OdlegleCase{"W24Only", 2, 1.0f, kTloCiemne, kTloCiemne, false}),
    [](const auto& Info) { return std::string(Info.param.Nazwa); });

// ---- The distant-signal mast plate ----

struct TablicaCase {
    const char* Nazwa;
    uint8_t Typ;
    float Wariant;
    double Wzdluz;  // the plate's base; below 0 none
};

class SemaphoreMastPlate : public ::testing::TestWithParam<TablicaCase> {};

TEST_P(SemaphoreMastPlate, BlackAndWhiteFieldsWhereTheKindHasOne)
{
    const TablicaCase& c = GetParam();
    TSemafory s(40.0f, std::max(c.Wzdluz, 0.0) + 1.0, 400);
    BramkaNadKotwica(s);
    TSRKSygnKs& k = s.Semafor(c.Typ, c.Wariant, 0.0f);
    k.NrNosnika = 0;
    s.Rysuj();
    if (c.Wzdluz >= 0.0) {
        SprawdzTabliceOstrzegawcza(s, 0.0, c.Wzdluz, c.Nazwa);
        return;
    }
    for (const TOUCanvasCall& w : s.Wywolania(TOUCanvasCall::ckPolygon))
        EXPECT_FALSE(w.Brush.Color == kCzarny && w.Points.size() == 4 && w.Pen.Color == kCzarny &&
                     w.Points[0] == s.Ekran(-0.6, 0.2))
            << c.Nazwa;
    EXPECT_NE(s.Piksel(-0.4, 1.05), kBialy) << c.Nazwa;
}

INSTANTIATE_TEST_SUITE_P(Semaphores, SemaphoreMastPlate,
                         ::testing::Values(TablicaCase{"DistantDisc", 6, 0.0f, 0.0},
                                           TablicaCase{"InvalidatedDistantDisc", 106, 0.0f, 0.0},
                                           TablicaCase{"ThreePositionDisc", 7, 0.0f, 0.0},
                                           TablicaCase{"SemaphoreWithDistantLamp", 1, 6.0f, 0.0},
                                           TablicaCase{"DiscOnAGantry", 8, 0.0f, 5.8},
                                           TablicaCase{"GantrySemaphoreSz", 5, 6.0f, -1.0},
                                           TablicaCase{"GantrySemaphoreDistant", 4, 2.0f, -1.0},
                                           TablicaCase{"SemaphoreW24", 0, 1.0f, -1.0},
                                           TablicaCase{"DiscTz", 10, 0.0f, -1.0}),
                         [](const auto& Info) { return std::string(Info.param.Nazwa); });

// ---- Discs ----

struct TarczaCase {
    const char* Nazwa;
    uint8_t Typ;
    float Ramie;
    double Bok;
    double Wzdluz;
    TColor Kolor;
};

class SemaphoreDiscs : public ::testing::TestWithParam<TarczaCase> {};

TEST_P(SemaphoreDiscs, FaceAndBarAsTheArmValueTurnsThem)
{
    const TarczaCase& c = GetParam();
    TSemafory s(20.0f, 5.0, 400);
    BramkaNadKotwica(s);
    s.Semafor(c.Typ, 0.0f, c.Ramie).NrNosnika = 0;
    s.Rysuj();
    EXPECT_EQ(s.Piksel(c.Bok, c.Wzdluz), c.Kolor) << c.Nazwa;
}

INSTANTIATE_TEST_SUITE_P(
    Semaphores, SemaphoreDiscs,
    ::testing::Values(
        // Distant discs: orange inside a black ring and a white rim, facing
        // the viewer up to 0, squeezed along the mast as they turn.
        TarczaCase{"DistantFacing", 6, 0.0f, 0.0, 5.0, kPomaranczowyTarczy},
        TarczaCase{"DistantRim", 6, 0.0f, 0.92, 5.0, kBialy},
        TarczaCase{"DistantOrangeHigh", 6, 0.0f, 0.0, 5.7, kPomaranczowyTarczy},
        TarczaCase{"DistantHalfTurnedRim", 6, 0.5f, 0.0, 5.64, kBialy},
        TarczaCase{"DistantHalfTurnedCentre", 6, 0.5f, 0.0, 5.45, kPomaranczowyTarczy},
        TarczaCase{"DistantEdgeOn", 6, 1.0f, 0.0, 5.5, kTloCiemne},
        TarczaCase{"ThreePosition", 7, 0.0f, 0.0, 6.0, kPomaranczowyTarczy},
        // Its arm hangs along the mast below the disc, tilting at -1.
        TarczaCase{"ThreePositionArmHangs", 7, 0.0f, 0.1, 3.0, kBialy},
        TarczaCase{"ThreePositionArmTilted", 7, -1.0f, 0.566, 3.134, kBialy},
        TarczaCase{"ThreePositionArmGone", 7, -1.0f, 0.1, 3.0, kTloCiemne},
        TarczaCase{"OnAGantry", 8, 0.0f, 0.0, 4.1, kPomaranczowyTarczy},
        TarczaCase{"ThreePositionOnAGantry", 9, 0.0f, 0.0, 1.5, kPomaranczowyTarczy},
        TarczaCase{"ThreePositionOnAGantryArm", 9, 0.0f, 0.1, 3.6, kBialy},
        // "tz": a black plate, a white window and a black bar.
        TarczaCase{"TzWindow", 10, 0.0f, 0.0, 5.35, kBialy},
        TarczaCase{"TzPlate", 10, 0.0f, 0.6, 5.6, kCzarny},
        TarczaCase{"TzBarLevel", 10, 0.0f, 0.35, 4.9, kCzarny},
        TarczaCase{"TzBarTurned", 10, 1.0f, 0.3, 5.3, kCzarny},
        TarczaCase{"TzWindowBesideTheTurnedBar", 10, 1.0f, 0.35, 4.9, kBialy},
        TarczaCase{"TzMinusOneLevel", 10, -1.0f, 0.35, 4.9, kCzarny},
        // "tm": a blue diamond with a white rim, edge-on at 1.
        TarczaCase{"TmBlue", 11, 0.0f, 0.0, 5.5, kNiebieski},
        TarczaCase{"TmRim", 11, 0.0f, 0.0, 6.1, kBialy},
        TarczaCase{"TmEdgeOn", 11, 1.0f, 0.0, 5.5, kTloCiemne},
        // "tr": a black round plate with a white bar, level, at 45 degrees,
        // upright.
        TarczaCase{"TrLevel", 12, 0.0f, 1.2, 9.0, kBialy},
        TarczaCase{"TrPlate", 12, 0.0f, 0.0, 9.6, kCzarny},
        TarczaCase{"TrHalf", 12, 1.0f, 0.6, 9.6, kBialy},
        TarczaCase{"TrUpright", 12, 2.0f, 0.1, 10.2, kBialy},
        TarczaCase{"TrUprightLevelGone", 12, 2.0f, 1.2, 9.0, kTloCiemne},
        TarczaCase{"PtrUpright", 13, 2.0f, 0.1, 10.2, kBialy}),
    [](const auto& Info) { return std::string(Info.param.Nazwa); });

TEST(SemaphoreDiscs, SamePictureForEquivalentValues)
{
    const auto obraz = [](uint8_t Typ, float Ramie) {
        TSemafory s(20.0f, 5.0, 400);
        s.Semafor(Typ, 0.0f, Ramie);
        s.Rysuj();
        return s.C.Image().copy();
    };
    // Two-position discs and the "tz" and "tm" discs show -1 as 0.
    EXPECT_EQ(obraz(6, -1.0f), obraz(6, 0.0f));
    EXPECT_EQ(obraz(10, -1.0f), obraz(10, 0.0f));
    EXPECT_EQ(obraz(11, -1.0f), obraz(11, 0.0f));
    EXPECT_NE(obraz(7, -1.0f), obraz(7, 0.0f));
    // "tr" and "ptr" are drawn alike.
    EXPECT_EQ(obraz(12, 1.5f), obraz(13, 1.5f));
    // One arm shows -1 as +1.
    EXPECT_EQ(obraz(0, -1.0f), obraz(0, 1.0f));
}

TEST(SemaphoreDiscs, EdgeOnRingIsOnePixelWide)
{
    for (const float ramie : {1.0f, 0.999f}) {
        TSemafory s(20.0f, 5.0, 400);
        s.Semafor(106, 0.0f, ramie);
        s.Rysuj();
        const std::vector<TOUCanvasCall> w = s.Wywolania(TOUCanvasCall::ckPolygon);
        ASSERT_GE(w.size(), 2u);
        EXPECT_EQ(w[1].Brush.Color, kPomaranczowyTarczy);
        EXPECT_EQ(w[1].Points.size(), 36u);
        EXPECT_EQ(w[1].Pen.Width, ramie == 1.0f ? 1 : 2);
        // The cross, flattened with the disc, in the same pen.
        std::vector<TOUCanvasCall> krzyz;
        for (const TOUCanvasCall& l : s.Wywolania(TOUCanvasCall::ckLine))
            if (l.Pen.Color == kCzarny) krzyz.push_back(l);
        ASSERT_EQ(krzyz.size(), 2u);
        const double h = 0.5 * std::cos(ramie * kPi / 2);
        EXPECT_TRUE(Blisko(krzyz[0].Points[0], s.Ekran(-1.0, 5.0 + h)));
        EXPECT_TRUE(Blisko(krzyz[0].Points[1], s.Ekran(1.0, 5.0 - h)));
        EXPECT_EQ(krzyz[0].Pen.Width, w[1].Pen.Width);
    }
}

struct KrzyzTarczyCase {
    const char* Nazwa;
    uint8_t Typ;
    float Ramie;
    double Os;
    double Kat;
    int32_t Szerokosc;
};

class DiscCross : public ::testing::TestWithParam<KrzyzTarczyCase> {};

// The cross of "tz", "tr" and "ptr" turns with the bar; that of "tm"
// flattens with the diamond and is one pixel wide edge-on.
TEST_P(DiscCross, TurnsOrFlattensWithTheDisc)
{
    const KrzyzTarczyCase& c = GetParam();
    TSemafory s(20.0f, 5.0, 400);
    s.Semafor(static_cast<uint8_t>(c.Typ + 100), 0.0f, c.Ramie);
    s.Rysuj();
    std::vector<TOUCanvasCall> krzyz;
    for (const TOUCanvasCall& l : s.Wywolania(TOUCanvasCall::ckLine))
        if (l.Pen.Color == kCzarny) krzyz.push_back(l);
    ASSERT_EQ(krzyz.size(), 2u) << c.Nazwa;
    const double splaszczenie = c.Typ == 11 ? std::cos(std::max(0.0f, c.Ramie) * kPi / 2) : 1.0;
    const double h = 0.5 * splaszczenie;
    EXPECT_TRUE(Blisko(krzyz[0].Points[0], PunktRamienia(s, c.Os, c.Kat, -1.0, h))) << c.Nazwa;
    EXPECT_TRUE(Blisko(krzyz[0].Points[1], PunktRamienia(s, c.Os, c.Kat, 1.0, -h))) << c.Nazwa;
    EXPECT_TRUE(Blisko(krzyz[1].Points[0], PunktRamienia(s, c.Os, c.Kat, -1.0, -h))) << c.Nazwa;
    EXPECT_TRUE(Blisko(krzyz[1].Points[1], PunktRamienia(s, c.Os, c.Kat, 1.0, h))) << c.Nazwa;
    EXPECT_EQ(krzyz[0].Pen.Width, c.Szerokosc) << c.Nazwa;
    EXPECT_EQ(s.C.Pen.Width, 1);
}

INSTANTIATE_TEST_SUITE_P(Semaphores, DiscCross,
                         ::testing::Values(KrzyzTarczyCase{"TzLevel", 10, 0.0f, 5.0, 0.0, 2},
                                           KrzyzTarczyCase{"TzTurned", 10, 1.0f, 5.0, kPi / 4, 2},
                                           KrzyzTarczyCase{"TmFacing", 11, 0.0f, 5.0, 0.0, 2},
                                           KrzyzTarczyCase{"TmHalf", 11, 0.5f, 5.0, 0.0, 2},
                                           KrzyzTarczyCase{"TmEdgeOn", 11, 1.0f, 5.0, 0.0, 1},
                                           KrzyzTarczyCase{"TrUpright", 12, 2.0f, 9.0, kPi / 2, 2},
                                           KrzyzTarczyCase{"PtrTurning", 13, 1.5f, 9.0, 3 * kPi / 8, 2}),
                         [](const auto& Info) { return std::string(Info.param.Nazwa); });

// ---- Gantry mounting ----

struct BramkaCase {
    const char* Nazwa;
    uint8_t Typ;
    double X;
    double Y;
    double Kat;
    double Szer;
    float Bramkap;
    // The symbol's point on the beam, the unit vector of its heading, and
    // where its mast runs along that heading from the beam.
    double BelkaX;
    double BelkaY;
    double KierX;
    double KierY;
    double MasztOd;
    double MasztDo;
};

class SemaphoreGantry : public ::testing::TestWithParam<BramkaCase> {};

// The symbol's point (0, 5.3) lies on the beam |bramkap| from the post on
// the beam's side; the symbol faces the gantry's heading, or is turned by
// half a turn for a negative "bramkap".
TEST_P(SemaphoreGantry, MastAboutTheBeam)
{
    const BramkaCase& c = GetParam();
    TSemafory s(10.0f, 0.0);
    s.Bramka(c.X, c.Y, c.Kat, c.Szer);  // beam 12 up
    TSRKSygnKs& k = s.Semafor(c.Typ, 0.0f, 0.0f);
    k.NrNosnika = 0;
    k.D = c.Bramkap;
    s.Rysuj();
    const std::vector<TOUCanvasCall> linie = s.Wywolania(TOUCanvasCall::ckLine);
    ASSERT_GE(linie.size(), 4u);
    const TOUCanvasCall& maszt = linie[3];  // after the gantry's foot, leg and beam
    EXPECT_EQ(maszt.Points[0], s.Ekran(c.BelkaX + c.MasztOd * c.KierX, c.BelkaY + c.MasztOd * c.KierY)) << c.Nazwa;
    EXPECT_EQ(maszt.Points[1], s.Ekran(c.BelkaX + c.MasztDo * c.KierX, c.BelkaY + c.MasztDo * c.KierY)) << c.Nazwa;
}

INSTANTIATE_TEST_SUITE_P(
    Semaphores, SemaphoreGantry,
    ::testing::Values(
        // Heading north, the beam 12 up running left (west): 4 units along
        // it. The mast of kind 4 runs from the beam 5.5 units on.
        BramkaCase{"NorthLeftAbove", 4, 3.0, -10.0, kPi / 2, 8.0, 4.0f, -1.0, 2.0, 0.0, 1.0, 0.0, 5.5},
        BramkaCase{"NorthLeftBelow", 4, 3.0, -10.0, kPi / 2, 8.0, -4.0f, -1.0, 2.0, 0.0, -1.0, 0.0, 5.5},
        // Kind 9: the disc's mast from 1.5 to 6, from 3.8 below the beam to
        // 0.7 beyond it.
        BramkaCase{"DiscBelow", 9, 3.0, -10.0, kPi / 2, 8.0, -4.0f, -1.0, 2.0, 0.0, -1.0, -3.8, 0.7}),
    [](const auto& Info) { return std::string(Info.param.Nazwa); });

// ---- Selection ----

TEST(SemaphoreSelection, GantryKindsOnTheGantrysLevelTheOthersOnTheTracks)
{
    TSemafory s(10.0f, 0.0);
    s.Uklad({"odc a 0 -100 0 0 -50 0 0 50 0 0 100 0", "odc b 20 -100 0 20 -50 0 20 50 0 20 100 0 z=1"});
    s.Bramka(5.0, -10.0, kPi / 2, 4.0).Poziom = 1;
    s.Semafor(6, 0.0f, 0.0f, -5.0);     // level 0
    s.Semafor(104, 0.0f, 0.0f).NrNosnika = 0;  // on the gantry, level 1
    s.Semafor(0, 0.0f, 0.0f, 5.0);      // level 0
    s.Rysuj(true, true, false);
    EXPECT_TRUE(s.Wywolania(TOUCanvasCall::ckPolygon).empty());
    s.Rysuj();
    std::vector<TColor> kolejnosc;  // the brushes of the discs and arms, in order
    for (const TOUCanvasCall& c : s.Wywolania(TOUCanvasCall::ckPolygon))
        if (c.Pen.Color == kCzerwony || c.Brush.Color == kPomaranczowyTarczy) kolejnosc.push_back(c.Brush.Color);
    EXPECT_EQ(kolejnosc, (std::vector<TColor>{kPomaranczowyTarczy, kBialy, kBialy}));
    // The gantry semaphore is the last, on level 1: its arm turns about
    // (5, 2 - 5.3 + 10.8).
    const std::vector<TOUCanvasCall> w = s.Wywolania(TOUCanvasCall::ckPolygon);
    EXPECT_TRUE(Blisko(w.back().Points[0], s.Ekran(5.0 - 0.14, 7.5 + 0.25)));
}

TEST(SemaphoreSelection, MissingGantrySkipsTheWholeElement)
{
    for (const uint8_t typ : {uint8_t{4}, uint8_t{5}, uint8_t{108}, uint8_t{9}}) {
        TSemafory s(10.0f, 0.0);
        s.Semafor(typ, 4.0f, 0.0f).NrNosnika = -1;
        s.Rysuj();
        EXPECT_EQ(s.Zapis.size(), 1u) << int(typ);  // the fill only
    }
}

TEST(SemaphoreSelection, CulledByTheTrackAnchorAtTheViewsSidePlusThirty)
{
    // 200 / 10 = 20 units: drawn closer than 50 units from the centre.
    for (const float dy : {49.9f, 50.0f}) {
        TSemafory s(10.0f, 0.0);
        s.Semafor(0, 0.0f, 0.0f).Dy = dy;
        s.Rysuj();
        EXPECT_EQ(s.Zapis.size() == 1u, dy >= 50.0f) << dy;
    }
}

TEST(SemaphoreSelection, KindAboveThirteenGetsOnlyItsLabel)
{
    TSemafory s(10.0f, 0.0);
    s.Semafor(14, 7.0f, 1.0f);
    s.Rysuj();
    ASSERT_EQ(s.Zapis.size(), 2u);
    const TPoint p = s.Ekran(0.0, 0.0);
    const TPolozenieTekstu t = PolozenieEtykiety(s.C.TextWidth("k1"), kPi / 2, p.X, p.Y);
    EXPECT_EQ(s.Tekst("k1").Points[0], (TPoint{t.X, t.Y}));
    EXPECT_EQ(s.Tekst("k1").Brush.Color, kTloCiemne);
}

// ---- Labels ----

TEST(SemaphoreLabels, AboveZoomThreeAndTheDebugText)
{
    for (const float zoom : {3.0f, 3.01f}) {
        TSemafory s(zoom, 0.0);
        s.Semafor(0, 0.0f, 0.0f);
        s.Rysuj();
        EXPECT_EQ(s.Teksty().empty(), zoom <= 3.0f) << zoom;
    }
    TSemafory s;
    s.Semafor(0, 0.0f, 0.0f, -20.0);
    TSRKSygnKs& k = s.Semafor(1, 5.0f, 0.0f);
    k.Nazwa = "D1";
    k.VMax = -40.0f;
    k.KodSyg = 7;
    TSRKSygnKs& t = s.Semafor(10, 0.0f, 0.0f, 10.0);
    t.Nazwa = "T";
    t.KodSyg = -2;
    s.m.Debugmode = true;
    s.Rysuj();
    s.Tekst("D1 [1] p1=5 p2=-40 sign=7");
    s.Tekst("T [2] p1=0 p2=0 sign=-2");
}

struct EtykietaCase {
    const char* Nazwa;
    uint8_t Typ;
    float Bramkap;
    double X;  // the label's point, world
    double Y;
    double Kurs;
};

class SemaphoreLabelPoint : public ::testing::TestWithParam<EtykietaCase> {};

// Semaphore 0 stands at (0, 0); a gantry's beam 5.3 up from (0, 0) holds the
// point (0, 5.3) of a gantry kind, which with a negative "bramkap" is
// anchored at (0, 10.6) heading south.
TEST_P(SemaphoreLabelPoint, ByTheLabelRuleAboutItsPoint)
{
    const EtykietaCase& c = GetParam();
    TSemafory s(10.0f, 0.0);
    BramkaNadKotwica(s);
    TSRKSygnKs& k = s.Semafor(c.Typ, 0.0f, 0.0f);
    k.NrNosnika = 0;
    k.D = c.Bramkap;
    s.Rysuj();
    const TPoint p = s.Ekran(c.X, c.Y);
    const TPolozenieTekstu t = PolozenieEtykiety(s.C.TextWidth("k1"), c.Kurs, p.X, p.Y);
    EXPECT_EQ(s.Tekst("k1").Points[0], (TPoint{t.X, t.Y})) << c.Nazwa;
}

INSTANTIATE_TEST_SUITE_P(Semaphores, SemaphoreLabelPoint,
                         ::testing::Values(EtykietaCase{"OneArm", 0, 0.0f, 0.0, 0.0, kPi / 2},
                                           EtykietaCase{"Disc", 12, 0.0f, 0.0, 0.0, kPi / 2},
                                           EtykietaCase{"GantryOneArm", 4, 0.0f, 0.0, 5.3, kPi / 2},
                                           EtykietaCase{"GantryTwoArmTurned", 5, -1.0f, 0.0, 5.3, 3 * kPi / 2},
                                           EtykietaCase{"GantryDisc", 8, 0.0f, 0.0, 3.1, kPi / 2},
                                           EtykietaCase{"GantryThreePositionDisc", 9, 0.0f, 0.0, 0.6, kPi / 2},
                                           EtykietaCase{"GantryDiscTurned", 9, -1.0f, 0.0, 10.0, 3 * kPi / 2}),
                         [](const auto& Info) { return std::string(Info.param.Nazwa); });

// ---- The demo post ----

TEST(SemaphoreDemo, SemaphoresAndTheDistantDiscDrawAtTheDemoView)
{
    trains_test::TDaneBudowy dane;
    TOUArrayOfString linie;
    ASSERT_TRUE(trains_test::TDaneBudowy::Jarzebin(linie));
    TScena s(800, 600, 0.0, 0.0, 20.0f);
    s.m.WczytajUklad(linie);
    // D1 and D2 are one- and two-arm semaphores, OB a two-position distant
    // disc.
    for (const char* nazwa : {"D1", "D2", "OB"}) {
        const int32_t n = s.m.NrSygnKs(nazwa);
        ASSERT_GE(n, 0) << nazwa;
        const TSRKSygnKs& k = *s.m.FSygnKs[static_cast<size_t>(n)];
        double x = 0.0, y = 0.0, kurs = 0.0;
        s.m.FPolozenieNaTorze(k.PolOdc, x, y, kurs);
        x += k.D * std::sin(kurs) + k.Dy * std::cos(kurs);
        y += -k.D * std::cos(kurs) + k.Dy * std::sin(kurs);
        s.Widok(x, y, 20.0f);
        s.Rysuj();
        const std::string typ = nazwa;
        const auto punkt = [&](double Bok, double Wzdluz) {
            return s.Piksel(x + Wzdluz * std::cos(kurs) + Bok * std::sin(kurs),
                            y + Wzdluz * std::sin(kurs) - Bok * std::cos(kurs));
        };
        if (typ == "OB") {
            // The disc faces the viewer, 5 along the heading from the anchor.
            EXPECT_EQ(punkt(0.0, 5.0), kPomaranczowyTarczy) << nazwa;
            continue;
        }
        // At stop the upper arm stands across the mast at 8.8, pointing to
        // the right of the heading; the lower arm of a two-arm semaphore
        // lies folded along the mast above 5.3.
        EXPECT_EQ(punkt(1.2, 8.8), kBialy) << nazwa;
        EXPECT_EQ(punkt(0.12, 6.5) == kBialy, typ != "D1") << nazwa;
    }
}

}  // namespace

}  // namespace semaphores_test
