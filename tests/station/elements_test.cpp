// Base element, track position and the track element classes: defaults and
// reading from layout records built in code.

#include "station/elements.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

#include "station/utr_records.h"

namespace elements_test {

namespace {

using TAtrybuty = std::vector<std::pair<std::string, std::string>>;

// Pairs go to SetAttr in the order given, and the tests rely on that order when they index Atr or
// compare whole arrays.
void UstawAtr(TORVABaseObj& Rekord, const TAtrybuty& Atr)
{
    for (const auto& [nazwa, wartosc] : Atr) Rekord.SetAttr(nazwa, wartosc);
}

TNXMPoint3D P3(double x, double y, double z = 0.0)
{
    return TNXMPoint3D{x, y, z};
}

// The caller owns the record. Many tests pass the dereferenced temporary straight to Czytaj, so
// the record dies at the end of that statement and the element can be checked afterwards only if
// it holds its own copies.
std::unique_ptr<TUTRBezier> Odcinek(TNXMPoint3D a, TNXMPoint3D b, TNXMPoint3D c, TNXMPoint3D d,
                                    const TAtrybuty& Atr = {})
{
    auto r = std::make_unique<TUTRBezier>();
    r->UName = "o1";
    r->RName = "tor 1";
    r->P0 = a;
    r->P1 = b;
    r->P2 = c;
    r->P3 = d;
    UstawAtr(*r, Atr);
    return r;
}

// A straight piece from (0, 0) to (10, 0) with its control points at thirds.
std::unique_ptr<TUTRBezier> Prosty(const TAtrybuty& Atr = {})
{
    // Each arm is 10/3 long, a third of the piece's length of 10, so the arm scaling done on
    // reading has nothing to correct and the attribute tests stay independent of it.
    return Odcinek(P3(0, 0), P3(10.0 / 3, 0), P3(20.0 / 3, 0), P3(10, 0), Atr);
}

// Takes the elements' 2D points, not the 3D points of the records, so it measures arms as they
// stand after reading.
double Dl(const TNXMPoint2D& a, const TNXMPoint2D& b)
{
    return std::hypot(b.x - a.x, b.y - a.y);
}

// False as soon as either coordinate is NaN or infinite. The degenerate cases need this because
// they have no exact point to compare with.
bool Skonczony(const TNXMPoint2D& p)
{
    return std::isfinite(p.x) && std::isfinite(p.y);
}

// ---- TSRKObjBaz.KodNazwy ----

TEST(ElementyKodNazwy, NumbersNamesInTheListAndExtendsIt)
{
    // All calls of this test share one list and each builds on the names left by the earlier ones,
    // so their order matters.
    TOUAttrArray atr;
    EXPECT_EQ(TSRKObjBaz::KodNazwy("", atr, "lista"), 0);
    EXPECT_EQ(TSRKObjBaz::KodNazwy("7", atr, "lista"), 7);
    EXPECT_EQ(TSRKObjBaz::KodNazwy("-3", atr, "lista"), -3);
    EXPECT_TRUE(atr.empty()) << "numbers and empty texts leave the list alone";

    EXPECT_EQ(TSRKObjBaz::KodNazwy("A", atr, "lista"), 1);
    EXPECT_EQ(TSRKObjBaz::KodNazwy("Bą", atr, "lista"), 2);
    EXPECT_EQ(TSRKObjBaz::KodNazwy("A", atr, "lista"), 1);
    EXPECT_EQ(AttrGetStr(atr, "lista", "", false), "A|Bą");

    // "|" cannot enter a name of the list.
    EXPECT_EQ(TSRKObjBaz::KodNazwy("C|D", atr, "lista"), 3);
    // The separator is dropped from the name and the rest is kept, so "C|D" is stored as "CD" and
    // takes the third place.
    EXPECT_EQ(AttrGetStr(atr, "lista", "", false), "A|Bą|CD");

    // A name that differs only in case is appended, but numbered as the
    // first element it matches loosely.
    EXPECT_EQ(TSRKObjBaz::KodNazwy("BĄ", atr, "lista"), 2);
    EXPECT_EQ(AttrGetStr(atr, "lista", "", false), "A|Bą|CD|BĄ");
}

TEST(ElementyKodNazwy, ReadsAListWithRunsOfSeparatorsUnderAFoldedName)
{
    TOUAttrArray atr;
    AttrSet(atr, "NazwyPKM", "||X|||Y|", false);
    // Empty pieces between separators do not count: X is number 1 and Y number 2, although a plain
    // split of the text would put Y sixth.
    EXPECT_EQ(TSRKObjBaz::KodNazwy("Y", atr, "nazwypkm"), 2);
    EXPECT_EQ(AttrGetStr(atr, "NazwyPKM", "", false), "||X|||Y|") << "a known name does not rewrite the list";
    // Adding a name rewrites the list without its empty pieces. The size check below shows that
    // the existing attribute was updated under its differently cased name and no second one was
    // added.
    EXPECT_EQ(TSRKObjBaz::KodNazwy("Z", atr, "nazwypkm"), 3);
    ASSERT_EQ(atr.size(), 1u);
    EXPECT_EQ(atr[0].Value, "X|Y|Z");
}

// ---- Common start and positions ----

TEST(ElementyBaza, ReadCopiesNamesAndAttributes)
{
    auto r = Prosty({{"el", "0"}, {"it", "1a/1A"}});
    TSRKOdc o;
    o.Czytaj(*r);
    EXPECT_EQ(o.Nazwa, "o1");
    EXPECT_EQ(o.Nazwa2, "tor 1");
    // ASSERT leaves the test on failure, which keeps the indexing below from reading past the end
    // of a shorter array.
    ASSERT_EQ(o.Atr.size(), 2u);
    EXPECT_EQ(o.Atr[1].Name, "it");
    EXPECT_EQ(o.Atr[1].Value, "1a/1A");
    // A copy: changing the record later does not reach the element.
    r->SetAttr("it", "2");
    EXPECT_EQ(AttrGetStr(o.Atr, "it", "", true), "1a/1A");
}

TEST(ElementyBaza, AHandedOverRecordGivesItsAttributesOnlyToItsOwnElement)
{
    auto r = Prosty({{"el", "0"}, {"it", "1a/1A"}, {"z", "2"}});
    auto inny = Prosty({{"it", "9"}});
    TSRKOdc o;
    TSRKOdc p;
    {
        // The hand-over lasts as long as this object, that is to the end of the inner block.
        // Reading another record first shows that it is tied to r and not simply to the next
        // Czytaj call.
        const TSRKOddanieAtrybutow oddanie(*r);
        // Another record read meanwhile is copied as ever.
        p.Czytaj(*inny);
        o.Czytaj(*r);
    }
    // Elektr and Poziom below come from el and z, so the attributes must take effect during
    // reading as well as end up in the element, even when they are moved out of the record.
    EXPECT_EQ(o.Atr, (TOUAttrArray{{"el", "0"}, {"it", "1a/1A"}, {"z", "2"}}));
    EXPECT_FALSE(o.Elektr);
    EXPECT_EQ(o.Poziom, 2);
    EXPECT_TRUE(r->AttrArray.empty()) << "taken over, not copied";
    EXPECT_EQ(p.Atr, (TOUAttrArray{{"it", "9"}}));
    EXPECT_EQ(inny->AttrArray, (TOUAttrArray{{"it", "9"}}));
    // Once read, or once the hand-over has ended, a record is copied again.
    auto trzeci = Prosty({{"z", "1"}});
    TSRKOdc q;
    q.Czytaj(*trzeci);
    EXPECT_EQ(trzeci->AttrArray, (TOUAttrArray{{"z", "1"}}));
    EXPECT_EQ(q.Atr, trzeci->AttrArray);
}

TEST(ElementyBaza, PositionDefaultsToZeros)
{
    // A const object without an initializer compiles only if the class sets its own members, so
    // this and the other default tests also guard against a field left without a starting value.
    const TSRKPolOdc p;
    EXPECT_EQ(p.Nr, 0);
    EXPECT_EQ(p.T, 0.0f);
    EXPECT_FALSE(p.Odwr);
    EXPECT_EQ(p.Rodzaj, 0);
}

// The first four fields fill the record and the last two are the expected result. Nr and T have
// narrower types in the expectation: int16_t for the number and float for T. Odwr and Rodzaj must
// come through unchanged and need no result fields.
struct TPrzypadekPol {
    int32_t Nr;
    double T;
    bool Odwr;
    int32_t Rodzaj;
    int16_t NrWynik;
    float TWynik;
};

class ElementyPolozenie : public ::testing::TestWithParam<TPrzypadekPol> {};

// T is held between 0.00001 and 0.99999, so a derailer never sits exactly on an end of its piece.
// Sections, tested further down, keep 0 and 1 as they are.
TEST_P(ElementyPolozenie, DerailerTakesItsPositionWithTLimitedInside)
{
    const TPrzypadekPol& c = GetParam();
    TUTRWk r;
    r.Pol.Nr = c.Nr;
    r.Pol.T = c.T;
    r.Pol.Odwr = c.Odwr;
    r.Pol.Rodzaj = c.Rodzaj;
    TSRKWk w;
    w.Czytaj(r);
    EXPECT_EQ(w.PolOdc.Nr, c.NrWynik);
    EXPECT_FLOAT_EQ(w.PolOdc.T, c.TWynik);
    EXPECT_EQ(w.PolOdc.Odwr, c.Odwr);
    EXPECT_EQ(w.PolOdc.Rodzaj, c.Rodzaj);
}

// 0.5 passes untouched, 0 rises to 0.00001 and 1 falls to 0.99999. The value 0.999995 is below 1
// but still above the limit, so it is cut as well. A number of -1 is carried over, not rejected.
INSTANTIATE_TEST_SUITE_P(Przypadki, ElementyPolozenie,
                         ::testing::Values(TPrzypadekPol{4, 0.5, false, 1, 4, 0.5f},
                                           TPrzypadekPol{2, 0.0, true, 2, 2, 0.00001f},
                                           TPrzypadekPol{7, 1.0, false, 3, 7, 0.99999f},
                                           TPrzypadekPol{-1, 0.0, false, 1, -1, 0.00001f},
                                           TPrzypadekPol{3, 0.999995, true, 1, 3, 0.99999f}));

// ---- TSRKOdc ----

TEST(ElementyOdc, DefaultsBeforeReading)
{
    const TSRKOdc o;
    EXPECT_EQ(o.RodzajObj, 0);
    EXPECT_EQ(o.NrIt, -1);
    EXPECT_EQ(o.NrObj, -1);
    EXPECT_EQ(o.Poziom, 0);
    EXPECT_EQ(o.Dlugosc, 0.0f);
    EXPECT_TRUE(o.Sekcje.empty());
    EXPECT_FALSE(o.WSekcji);
}

TEST(ElementyOdc, ReadsGeometryAndAttributes)
{
    TSRKOdc o;
    // All four points share the height 5, so only the plane coordinates matter for the length of 9
    // and for the box.
    o.Czytaj(*Odcinek(P3(1, 2, 5), P3(4, 2, 5), P3(7, 2, 5), P3(10, 2, 5)));
    EXPECT_DOUBLE_EQ(o.P0.x, 1);
    EXPECT_DOUBLE_EQ(o.P0.y, 2);
    EXPECT_DOUBLE_EQ(o.P3.x, 10);
    EXPECT_TRUE(o.Elektr) << "electrified unless el says otherwise";
    EXPECT_EQ(o.Poziom, 0);
    EXPECT_FLOAT_EQ(o.PrzyspSpadku, 0.0f);
    EXPECT_NEAR(o.Dlugosc, 9.0f, 1e-5);
    EXPECT_EQ(o.Promien, 0.0f) << "a straight piece has no radius";
    EXPECT_DOUBLE_EQ(o.Obrys.Left, 1);
    EXPECT_DOUBLE_EQ(o.Obrys.Top, 2);
    EXPECT_DOUBLE_EQ(o.Obrys.Right, 10);
    EXPECT_DOUBLE_EQ(o.Obrys.Bottom, 2);
}

struct TPrzypadekOdcAtr {
    TAtrybuty Atr;
    bool Elektr;
    uint8_t Poziom;
    double Spadek;  // gradient in per mille
};

class ElementyOdcAtrybuty : public ::testing::TestWithParam<TPrzypadekOdcAtr> {};

TEST_P(ElementyOdcAtrybuty, LevelElectrificationAndGradient)
{
    const TPrzypadekOdcAtr& c = GetParam();
    TSRKOdc o;
    o.Czytaj(*Prosty(c.Atr));
    EXPECT_EQ(o.Elektr, c.Elektr);
    EXPECT_EQ(o.Poziom, c.Poziom);
    // 9.81 m/s^2 times the sine of the slope angle.
    const double slope = std::atan(c.Spadek / 1000.0);
    // The tolerance is tight enough to tell the sine from the plain ratio: for 10 per mille the
    // sine gives about 0.098095, while 9.81 * 0.01 is 0.0981, which is off by about 5e-6 and would
    // fail.
    EXPECT_NEAR(o.PrzyspSpadku, 9.81 * std::sin(slope), 1e-6);
}

// Attribute names match in any letter case, as "EL" shows. The level keeps only the low byte: -1
// becomes 255 and 258 becomes 258 - 256 = 2. The gradient accepts a comma as the decimal sign.
INSTANTIATE_TEST_SUITE_P(
    Przypadki, ElementyOdcAtrybuty,
    ::testing::Values(TPrzypadekOdcAtr{{}, true, 0, 0.0}, TPrzypadekOdcAtr{{{"EL", "0"}}, false, 0, 0.0},
                      TPrzypadekOdcAtr{{{"el", "1"}, {"z", "3"}}, true, 3, 0.0},
                      // Bit 7 marks a hidden piece; the level keeps its byte value.
                      TPrzypadekOdcAtr{{{"z", "130"}}, true, 130, 0.0},
                      TPrzypadekOdcAtr{{{"z", "-1"}}, true, 255, 0.0},
                      TPrzypadekOdcAtr{{{"z", "258"}}, true, 2, 0.0},
                      TPrzypadekOdcAtr{{{"i", "10"}}, true, 0, 10.0},
                      TPrzypadekOdcAtr{{{"i", "-10"}}, true, 0, -10.0},
                      TPrzypadekOdcAtr{{{"i", "2,5"}}, true, 0, 2.5}));

// The same element is read twice, so the second record must replace the gradient of the first and
// not add to it. The figures are written out here, independent of the formula used in the table
// test above.
TEST(ElementyOdc, GradientOfTenPerMilleIsAboutOneHundredthG)
{
    TSRKOdc o;
    o.Czytaj(*Prosty({{"i", "10"}}));
    EXPECT_NEAR(o.PrzyspSpadku, 0.0981, 1e-4);
    o.Czytaj(*Prosty({{"i", "-10"}}));
    EXPECT_NEAR(o.PrzyspSpadku, -0.0981, 1e-4);
}

TEST(ElementyOdc, RadiusOfAnArcAndItsLimit)
{
    // A quarter circle of radius 10 about the origin.
    const double k = 10.0 * 0.5522847498;
    TSRKOdc o;
    // The arms are about 5.52 long while a third of the length is about 5.24. That is just over 5
    // per cent apart, so they get scaled on reading; the expected radius of 10 belongs to the
    // curve as given in the record.
    o.Czytaj(*Odcinek(P3(10, 0), P3(10, k), P3(k, 10), P3(0, 10)));
    EXPECT_NEAR(o.Promien, 10.0f, 1e-3);
    EXPECT_NEAR(o.Dlugosc, 10.0 * std::numbers::pi / 2, 0.01);

    // A bend so slight that its radius exceeds 10000 counts as straight.
    TSRKOdc p;
    p.Czytaj(*Odcinek(P3(0, 0), P3(100, 0), P3(200, 0.001), P3(300, 0.002)));
    EXPECT_EQ(p.Promien, 0.0f);
}

struct TPrzypadekObrys {
    TAtrybuty Atr;
    double Margines;
};

class ElementyOdcObrys : public ::testing::TestWithParam<TPrzypadekObrys> {};

// The piece lies flat on the x axis from 0 to 12, so its bare box has no height and the margin can
// be read off separately on each of the four sides.
TEST_P(ElementyOdcObrys, BoxIsWidenedForTurntablesAndTransferTables)
{
    const TPrzypadekObrys& c = GetParam();
    TSRKOdc o;
    o.Czytaj(*Odcinek(P3(0, 0), P3(4, 0), P3(8, 0), P3(12, 0), c.Atr));
    EXPECT_NEAR(o.Obrys.Left, 0 - c.Margines, 1e-6);
    EXPECT_NEAR(o.Obrys.Top, 0 - c.Margines, 1e-6);
    EXPECT_NEAR(o.Obrys.Right, 12 + c.Margines, 1e-6);
    EXPECT_NEAR(o.Obrys.Bottom, 0 + c.Margines, 1e-6);
}

// The transfer table margins fit the larger of przes.dp and przes.dl plus 2.5, with a missing
// value counted as 0: max(3, 5) + 2.5 = 7.5, then 4 + 2.5 = 6.5, then 0 + 2.5. In the last case
// that rule would give 11.5, so the expected 6 proves that obrotn wins.
INSTANTIATE_TEST_SUITE_P(
    Przypadki, ElementyOdcObrys,
    ::testing::Values(TPrzypadekObrys{{}, 0.0},
                      // Half of the piece's length (12) for a turntable.
                      TPrzypadekObrys{{{"obrotn", "T1"}}, 6.0},
                      TPrzypadekObrys{{{"przes", "P1"}, {"przes.dp", "3"}, {"przes.dl", "5"}}, 7.5},
                      TPrzypadekObrys{{{"przes", "P1"}, {"przes.dp", "4"}}, 6.5},
                      TPrzypadekObrys{{{"przes", "P1"}}, 2.5},
                      // The turntable rule comes first.
                      TPrzypadekObrys{{{"przes", "P1"}, {"przes.dp", "9"}, {"obrotn", "T1"}}, 6.0}));

TEST(ElementyOdc, InnerPointsOnTheEndsMoveToThirdsOfTheChord)
{
    TSRKOdc o;
    // The chord is (9, 3), so the inner points go to (3, 1) and (6, 2). The new arms are then
    // exactly a third of the length, and the scaling that follows leaves them in place.
    o.Czytaj(*Odcinek(P3(0, 0), P3(0, 0), P3(9, 3), P3(9, 3)));
    EXPECT_NEAR(o.Dlugosc, std::hypot(9.0, 3.0), 1e-5) << "length taken before the change";
    EXPECT_NEAR(o.P1.x, 3, 1e-9);
    EXPECT_NEAR(o.P1.y, 1, 1e-9);
    EXPECT_NEAR(o.P2.x, 6, 1e-9);
    EXPECT_NEAR(o.P2.y, 2, 1e-9);
    EXPECT_DOUBLE_EQ(o.P0.x, 0);
    EXPECT_DOUBLE_EQ(o.P3.x, 9);
}

TEST(ElementyOdc, ArmsAreScaledToAThirdOfTheLength)
{
    // Arms of 1 and 4 on a straight piece of length 10: both differ from
    // 10 / 3 by more than 5 per cent and are scaled along their direction.
    TSRKOdc o;
    o.Czytaj(*Odcinek(P3(0, 0), P3(1, 0), P3(6, 0), P3(10, 0)));
    // The target is taken from the length the element worked out, not from 10 / 3, so a small
    // error in that length does not upset the comparison of the arms.
    const double L = o.Dlugosc / 3.0;
    EXPECT_NEAR(Dl(o.P0, o.P1), L, 1e-6);
    EXPECT_NEAR(Dl(o.P3, o.P2), L, 1e-6);
    // Distance alone would also accept an arm turned the wrong way, so these checks make sure that
    // both inner points stay on the axis and on the inner side of their ends.
    EXPECT_NEAR(o.P1.y, 0, 1e-12);
    EXPECT_GT(o.P1.x, 0);
    EXPECT_LT(o.P2.x, 10);

    // An arm within 5 per cent of L keeps its point.
    TSRKOdc p;
    // With L of about 3.333 the arms of 3.4 and 3.2 are 2 and 4 per cent off, inside the limit,
    // and must come through to the last digit.
    p.Czytaj(*Odcinek(P3(0, 0), P3(3.4, 0), P3(10 - 3.2, 0), P3(10, 0)));
    EXPECT_DOUBLE_EQ(p.P1.x, 3.4);
    EXPECT_DOUBLE_EQ(p.P2.x, 10 - 3.2);
}

TEST(ElementyOdc, ZeroLengthPieceKeepsItsPoints)
{
    // The point at 5 matters as much as the origin: a wrong fallback to (0, 0) would pass
    // unnoticed with the first value alone.
    for (const double v : {0.0, 5.0}) {
        TSRKOdc o;
        o.Czytaj(*Odcinek(P3(v, v), P3(v, v), P3(v, v), P3(v, v)));
        EXPECT_NEAR(o.Dlugosc, 0.0f, 1e-9);
        for (const TNXMPoint2D& p : {o.P0, o.P1, o.P2, o.P3}) {
            EXPECT_NEAR(p.x, v, 1e-9);
            EXPECT_NEAR(p.y, v, 1e-9);
        }
    }
}

TEST(ElementyOdc, ClosedLoopWithACollapsedArmGetsNoInvalidPoints)
{
    // Both ends in one point and one inner point on them: the arm has no
    // direction to scale along and must not turn into NaN.
    TSRKOdc o;
    // Moving P1 to a third of the chord does not help here, because the chord from P0 to P3 has no
    // length either. The curve itself still has length through P2, so the scaling step is reached
    // with an arm of 0.
    o.Czytaj(*Odcinek(P3(0, 0), P3(0, 0), P3(5, 5), P3(0, 0)));
    EXPECT_GT(o.Dlugosc, 0.0f);
    EXPECT_TRUE(Skonczony(o.P1));
    EXPECT_TRUE(Skonczony(o.P2));
    EXPECT_DOUBLE_EQ(o.P1.x, 0);
    EXPECT_DOUBLE_EQ(o.P1.y, 0);
}

// ---- TSRKZwr ----

std::unique_ptr<TUTRBezierZwr> Zwrotnica(TNXMPoint3D P5, const TAtrybuty& Atr = {},
                                         TNXMPoint3D P3End = P3(30, 0))
{
    auto r = std::make_unique<TUTRBezierZwr>();
    r->UName = "12";
    r->RName = "12";
    r->P0 = P3(0, 0);
    // P1 and P2 lie at thirds of the line to P3, which makes the main branch straight and gives it
    // arms that need no scaling.
    r->P1 = P3(P3End.x / 3, P3End.y / 3);
    r->P2 = P3(2 * P3End.x / 3, 2 * P3End.y / 3);
    r->P3 = P3End;
    // For the ends (30, 0) and (30, -3) this gives (27, -1.5), a point off the main line that
    // draws the diverging branch to its side.
    r->P4 = P3((P3End.x + P5.x) / 2 * 0.9, P5.y * 0.5);
    r->P5 = P5;
    UstawAtr(*r, Atr);
    return r;
}

// Elektr starts false and CzasPrzest starts at 0, yet reading a record without el or tprz yields
// true and 2000. Those values are set by Czytaj, not by the class defaults.
TEST(ElementyZwr, DefaultsBeforeReading)
{
    const TSRKZwr z;
    EXPECT_EQ(z.NrIt, -1);
    EXPECT_EQ(z.NrPow, -1);
    EXPECT_EQ(z.NrNN, -1);
    EXPECT_EQ(z.RodzajRecz, -1);
    EXPECT_EQ(z.MinTPlus, 1.0f);
    EXPECT_EQ(z.MinTMinus, 1.0f);
    EXPECT_EQ(z.LimitPlus, 1.0f);
    EXPECT_EQ(z.LimitMinus, 1.0f);
    EXPECT_EQ(z.Rozkaz, 255);
    EXPECT_TRUE(z.Odmknieta);
    EXPECT_TRUE(z.NastPlus);
    EXPECT_FALSE(z.NastMinus);
    EXPECT_EQ(z.Pol, 0.0f);
    EXPECT_EQ(z.CzasPrzest, 0);
    EXPECT_FALSE(z.Elektr);
}

TEST(ElementyZwr, ReadsGeometryLengthsBoxAndPair)
{
    auto r = Zwrotnica(P3(30, -3), {{"z", "2"}, {"i", "5"}});
    r->NrPow = 3;
    TSRKZwr z;
    z.Czytaj(*r);
    EXPECT_EQ(z.Nazwa, "12");
    EXPECT_EQ(z.NrPow, 3);
    EXPECT_EQ(z.Poziom, 2);
    EXPECT_TRUE(z.Elektr);
    EXPECT_NEAR(z.PrzyspSpadku, 9.81 * std::sin(std::atan(0.005)), 1e-6);
    EXPECT_NEAR(z.Dlugosc, 30.0f, 1e-4) << "the main branch's length";
    EXPECT_EQ(z.Promien, 0.0f);
    EXPECT_GT(z.PromienOdg, 0.0f) << "the diverging branch bends";
    EXPECT_DOUBLE_EQ(z.Obrys.Left, 0);
    // Top holds the smaller y and Bottom the larger one. The main branch lies on y = 0, so the -3
    // shows that the box takes in the diverging end too.
    EXPECT_DOUBLE_EQ(z.Obrys.Top, -3);
    EXPECT_DOUBLE_EQ(z.Obrys.Right, 30);
    EXPECT_DOUBLE_EQ(z.Obrys.Bottom, 0);
    EXPECT_EQ(z.CzasPrzest, 2000);
}

// RodzajRecz is -1 for an electric drive and 0 to 3 for the hand-operated kinds. NrNN goes with
// it: -1 when electric, -2 when hand-operated.
struct TPrzypadekTypn {
    TAtrybuty Atr;
    int8_t RodzajRecz;
    int16_t NrNN;
    bool RecznaP;
    bool RecznaM;
    bool Nierozpr;
};

class ElementyZwrNaped : public ::testing::TestWithParam<TPrzypadekTypn> {};

TEST_P(ElementyZwrNaped, HandOperatedKindsAndTrailability)
{
    const TPrzypadekTypn& c = GetParam();
    TSRKZwr z;
    z.Czytaj(*Zwrotnica(P3(30, 3), c.Atr));
    EXPECT_EQ(z.RodzajRecz, c.RodzajRecz);
    EXPECT_EQ(z.NrNN, c.NrNN);
    EXPECT_EQ(z.RecznaP, c.RecznaP);
    EXPECT_EQ(z.RecznaM, c.RecznaM);
    EXPECT_EQ(z.Nierozpr, c.Nierozpr);

    // A derailer reads its drive the same way.
    TUTRWk w;
    // The derailer gets the same attributes as the switch, so both classes must agree on every
    // row. Nierozpr is checked for the switch only.
    UstawAtr(w, c.Atr);
    TSRKWk wk;
    wk.Czytaj(w);
    EXPECT_EQ(wk.RodzajRecz, c.RodzajRecz);
    EXPECT_EQ(wk.NrNN, c.NrNN);
    EXPECT_EQ(wk.RecznaP, c.RecznaP);
    EXPECT_EQ(wk.RecznaM, c.RecznaM);
}

// The value of typn is compared with its letter case, unlike attribute names: "RP" is no
// hand-operated kind and falls back to electric. A switch is non-trailable only when nierozpr is
// set and typn is missing or exactly "e", so "rp" with nierozpr stays false.
INSTANTIATE_TEST_SUITE_P(
    Przypadki, ElementyZwrNaped,
    ::testing::Values(TPrzypadekTypn{{}, -1, -1, false, false, false},
                      TPrzypadekTypn{{{"nierozpr", "1"}}, -1, -1, false, false, true},
                      TPrzypadekTypn{{{"typn", "e"}, {"nierozpr", "1"}}, -1, -1, false, false, true},
                      TPrzypadekTypn{{{"typn", "r"}}, 0, -2, false, false, false},
                      TPrzypadekTypn{{{"typn", "rp"}, {"nierozpr", "1"}}, 1, -2, true, false, false},
                      TPrzypadekTypn{{{"typn", "rm"}}, 2, -2, false, true, false},
                      TPrzypadekTypn{{{"typn", "ro"}}, 3, -2, true, true, false},
                      // Not exactly "e": electric, but never non-trailable.
                      TPrzypadekTypn{{{"typn", "E"}, {"nierozpr", "1"}}, -1, -1, false, false, false},
                      TPrzypadekTypn{{{"typn", "RP"}}, -1, -1, false, false, false}));

struct TPrzypadekPrawa {
    TNXMPoint3D KoniecGl;
    TNXMPoint3D KoniecOdg;
    bool Prawa;
};

class ElementyZwrStrona : public ::testing::TestWithParam<TPrzypadekPrawa> {};

TEST_P(ElementyZwrStrona, DivergingBranchSide)
{
    const TPrzypadekPrawa& c = GetParam();
    TSRKZwr z;
    z.Czytaj(*Zwrotnica(c.KoniecOdg, {}, c.KoniecGl));
    EXPECT_EQ(z.Prawa, c.Prawa);
}

INSTANTIATE_TEST_SUITE_P(Przypadki, ElementyZwrStrona,
                         ::testing::Values(TPrzypadekPrawa{P3(30, 0), P3(30, -3), true},
                                           TPrzypadekPrawa{P3(30, 0), P3(30, 3), false},
                                           // Heading west: north lies to the right; the
                                           // angle difference crosses pi.
                                           TPrzypadekPrawa{P3(-30, 0), P3(-30, 3), true},
                                           TPrzypadekPrawa{P3(-30, 0), P3(-30, -3), false},
                                           TPrzypadekPrawa{P3(0, 30), P3(3, 30), true},
                                           TPrzypadekPrawa{P3(0, -30), P3(3, -30), false}));

TEST(ElementyZwr, ThrowingTimeRoundsToNearestEven)
{
    // The two halves tell this rounding from the usual one: 1500.5 goes down to 1500 and 1501.5 up
    // to 1502, both even. Either decimal sign is accepted, and -3.5 gives -4, so negative times
    // are not cut to 0.
    const std::pair<const char*, int16_t> przypadki[] = {
        {"1500", 1500}, {"1500.5", 1500}, {"1501,5", 1502}, {"2499.6", 2500}, {"-3.5", -4}};
    for (const auto& [tekst, wynik] : przypadki) {
        TSRKZwr z;
        z.Czytaj(*Zwrotnica(P3(30, 3), {{"tprz", tekst}}));
        EXPECT_EQ(z.CzasPrzest, wynik) << tekst;
        TUTRWk w;
        w.SetAttr("tprz", tekst);
        TSRKWk wk;
        wk.Czytaj(w);
        EXPECT_EQ(wk.CzasPrzest, wynik) << tekst;
    }
}

TEST(ElementyZwr, ArmsOfAllThreeBranchesTakeTheMainLength)
{
    // Collapsed arm at P5 and over-long arm at P3.
    TUTRBezierZwr r;
    // The main length is 30, so every arm should be 10. The arm at P0 already is, the one at P3 is
    // 20, and the one at P5 is 0.
    r.P0 = P3(0, 0);
    r.P1 = P3(10, 0);
    r.P2 = P3(10, 0);
    r.P3 = P3(30, 0);
    r.P4 = P3(30, -15);
    r.P5 = P3(30, -15);
    TSRKZwr z;
    z.Czytaj(r);
    const double L = z.Dlugosc / 3.0;
    EXPECT_NEAR(Dl(z.P0, z.P1), L, 1e-6);
    EXPECT_NEAR(Dl(z.P3, z.P2), L, 1e-6);
    // The diverging arm is measured against the main branch too: its own chord is about 33.5 long,
    // and a third of that would be about 11.2 instead of 10.
    EXPECT_NEAR(Dl(z.P5, z.P4), L, 1e-6);
    // The collapsed arm first points at P0, along the chord from P5.
    const double kierunek = std::atan2(z.P4.y - z.P5.y, z.P4.x - z.P5.x);
    // The arm must take its direction from the chord before it is scaled. Ten units from P5
    // towards P0 put P4 at about (21.06, -10.53).
    EXPECT_NEAR(kierunek, std::atan2(15.0, -30.0), 1e-9);
    // End points stay.
    EXPECT_DOUBLE_EQ(z.P5.x, 30);
    EXPECT_DOUBLE_EQ(z.P5.y, -15);
}

TEST(ElementyZwr, DegenerateSwitchGetsNoInvalidPoints)
{
    // A main branch of length 0 and a diverging end on the common point.
    TUTRBezierZwr r;
    r.P4 = P3(3, 0);
    TSRKZwr z;
    z.Czytaj(r);
    EXPECT_EQ(z.Dlugosc, 0.0f);
    for (const TNXMPoint2D& p : {z.P0, z.P1, z.P2, z.P3, z.P4, z.P5}) EXPECT_TRUE(Skonczony(p));
    EXPECT_DOUBLE_EQ(z.P4.x, 3) << "no length to scale to: the arm stays";

    // A proper main branch but a diverging end on the common point: that
    // arm collapses onto it and has no direction.
    TUTRBezierZwr s;
    s.P1 = P3(3, 0);
    s.P2 = P3(6, 0);
    s.P3 = P3(9, 0);
    TSRKZwr y;
    y.Czytaj(s);
    // A positive length shows that this case gets past the zero-length exit seen above, so P4
    // stays finite because the missing direction is handled and not because scaling was skipped.
    EXPECT_GT(y.Dlugosc, 0.0f);
    EXPECT_TRUE(Skonczony(y.P4));
}

// ---- TSRKSekc ----

std::unique_ptr<TUTRSekc> Sekcja(const std::string& Typ, const TAtrybuty& Atr)
{
    auto r = std::make_unique<TUTRSekc>();
    r->UName = "s1";
    r->Typ = Typ;
    UstawAtr(*r, Atr);
    const struct {
        int32_t Rodzaj, Nr;
        double Od, Do;
        bool Odwr;
    } segmenty[] = {{1, 4, 0.0, 1.0, false}, {3, 2, 0.75, 0.125, true}};
    for (const auto& s : segmenty) {
        auto segm = std::make_unique<TUTRSekcSegm>();
        segm->Od.Rodzaj = s.Rodzaj;
        segm->Od.Nr = s.Nr;
        segm->Od.T = s.Od;
        segm->Od.Odwr = s.Odwr;
        // Do starts as a copy of Od, so this must follow the setting of Rodzaj, Nr and Odwr. Only
        // T is then replaced, and both ends of a segment lie on the same object.
        segm->Do = segm->Od;
        segm->Do.T = s.Do;
        // Ownership passes to the record's list, and segm is empty afterwards.
        r->Segm->Add(std::move(segm));
    }
    return r;
}

// The first segment spans a whole piece, so 0 and 1 must survive exactly. The second runs from
// 0.75 down to 0.125 with Odwr set, and its ends must not be swapped into rising order.
TEST(ElementySekc, SegmentsAreCopiedInOrderWithoutLimitingT)
{
    auto r = Sekcja("losi", {{"vogr.v", "40"}});
    TSRKSekc s;
    s.Czytaj(*r);
    EXPECT_EQ(s.Nazwa, "s1");
    EXPECT_EQ(s.Typ, "losi");
    EXPECT_EQ(s.Dlugosc, -1.0f);
    ASSERT_EQ(s.Segm.size(), 2u);
    EXPECT_EQ(s.Segm[0].Od.Rodzaj, 1);
    EXPECT_EQ(s.Segm[0].Od.Nr, 4);
    EXPECT_EQ(s.Segm[0].Od.T, 0.0f);
    EXPECT_EQ(s.Segm[0].Do.T, 1.0f);
    EXPECT_FALSE(s.Segm[0].Od.Odwr);
    EXPECT_EQ(s.Segm[1].Od.Rodzaj, 3);
    EXPECT_EQ(s.Segm[1].Do.Rodzaj, 3);
    EXPECT_EQ(s.Segm[1].Od.Nr, 2);
    EXPECT_FLOAT_EQ(s.Segm[1].Od.T, 0.75f);
    EXPECT_FLOAT_EQ(s.Segm[1].Do.T, 0.125f);
    EXPECT_TRUE(s.Segm[1].Do.Odwr);
    // Reading leaves the lengths, positions and free-end flags of the segments at their starting
    // values, just as the section's own length is still -1.
    for (const TSRKSekcSegm& g : s.Segm) {
        EXPECT_FALSE(g.WolnyOd);
        EXPECT_FALSE(g.WolnyDo);
        EXPECT_EQ(g.Dlugosc, -1.0f);
        EXPECT_EQ(g.Pozycja, -1.0f);
    }
    EXPECT_EQ(s.VOgr, 0) << "restriction attributes only for vogr";
}

struct TPrzypadekVOgr {
    std::string Typ;
    TAtrybuty Atr;
    int32_t VOgr;
    bool Czolo, Jednokier, Man;
    int32_t LMin, LMax;
};

class ElementySekcVOgr : public ::testing::TestWithParam<TPrzypadekVOgr> {};

TEST_P(ElementySekcVOgr, SpeedRestrictionAttributes)
{
    const TPrzypadekVOgr& c = GetParam();
    auto r = Sekcja(c.Typ, c.Atr);
    TSRKSekc s;
    s.Czytaj(*r);
    EXPECT_EQ(s.VOgr, c.VOgr);
    EXPECT_EQ(s.Czolo, c.Czolo);
    EXPECT_EQ(s.Jednokier, c.Jednokier);
    EXPECT_EQ(s.Man, c.Man);
    EXPECT_EQ(s.LMin, c.LMin);
    EXPECT_EQ(s.LMax, c.LMax);
}

// One name is in capitals on purpose: attribute names match in any case, so Man is still expected
// to be true.
const TAtrybuty PelneVOgr = {{"vogr.v", "60"},       {"vogr.czolo", "1"}, {"vogr.jednokier", "1"},
                             {"VOGR.MAN", "1"},      {"vogr.lmin", "100"}, {"vogr.lmax", "400"}};

// The type, unlike the attribute names, must be exactly "vogr": with "VOGR" the full set of
// attributes is ignored. The right type without attributes gives zeros and false.
INSTANTIATE_TEST_SUITE_P(Przypadki, ElementySekcVOgr,
                         ::testing::Values(TPrzypadekVOgr{"vogr", PelneVOgr, 60, true, true, true, 100, 400},
                                           TPrzypadekVOgr{"vogr", {}, 0, false, false, false, 0, 0},
                                           TPrzypadekVOgr{"VOGR", PelneVOgr, 0, false, false, false, 0, 0},
                                           TPrzypadekVOgr{"sekc", PelneVOgr, 0, false, false, false, 0, 0}));

// ---- TSRKWk ----

TEST(ElementyWk, DefaultsBeforeReading)
{
    // NastPlus is false here while a switch starts with true. For a derailer the setting depends
    // on otwpl and is known only after reading.
    const TSRKWk w;
    EXPECT_EQ(w.NrPow, -1);
    EXPECT_EQ(w.NrNN, -1);
    EXPECT_EQ(w.RodzajRecz, -1);
    EXPECT_EQ(w.Rozkaz, 255);
    EXPECT_TRUE(w.Odmknieta);
    EXPECT_FALSE(w.NastPlus);
    EXPECT_EQ(w.CzasPrzest, 0);
}

struct TPrzypadekWk {
    TAtrybuty Atr;
    uint8_t Strona;
    bool OtwPl;
};

class ElementyWkOdczyt : public ::testing::TestWithParam<TPrzypadekWk> {};

TEST_P(ElementyWkOdczyt, SideAndOpenPlusPosition)
{
    const TPrzypadekWk& c = GetParam();
    TUTRWk r;
    r.UName = "Wk1";
    r.NrPow = 5;
    UstawAtr(r, c.Atr);
    TSRKWk w;
    w.Czytaj(r);
    EXPECT_EQ(w.Nazwa, "Wk1");
    EXPECT_EQ(w.NrPow, 5);
    EXPECT_EQ(w.Strona, c.Strona);
    EXPECT_EQ(w.OtwPl, c.OtwPl);
    // Without otwpl the derailer starts in plus, with Pol 0 and NastPlus set. With it the start is
    // minus, with Pol 1 and NastMinus set, so exactly one of the two flags holds after reading.
    EXPECT_EQ(w.Pol, c.OtwPl ? 1.0f : 0.0f);
    EXPECT_EQ(w.NastPlus, !c.OtwPl);
    EXPECT_EQ(w.NastMinus, c.OtwPl);
    EXPECT_EQ(w.CzasPrzest, 2000);
}

// Strona is 0 for "p", 1 for "l", 2 for "pp" and 3 for "lp", in any letter case. A missing or
// unknown typ counts as "p".
INSTANTIATE_TEST_SUITE_P(Przypadki, ElementyWkOdczyt,
                         ::testing::Values(TPrzypadekWk{{}, 0, false}, TPrzypadekWk{{{"typ", "p"}}, 0, false},
                                           TPrzypadekWk{{{"typ", "L"}}, 1, false},
                                           TPrzypadekWk{{{"typ", "Pp"}, {"otwpl", "1"}}, 2, true},
                                           TPrzypadekWk{{{"typ", "lp"}}, 3, false},
                                           TPrzypadekWk{{{"typ", "x"}, {"otwpl", "0"}}, 0, false}));

// ---- Objects attached by the builder ----

TEST(ElementyDolaczone, DefaultsOfTheAttachedObjects)
{
    const TSRKIt it;
    EXPECT_EQ(it.LiczbaPunktow, 0);
    EXPECT_EQ(it.NrStyk, -1);
    EXPECT_EQ(it.CzujZer, -1);
    EXPECT_EQ(it.LiczbaOsi, 0);
    EXPECT_EQ(it.Odliczanie, 0);
    EXPECT_FALSE(it.Wolny);
    EXPECT_TRUE(it.Poc.empty());
    EXPECT_DOUBLE_EQ(it.PktL.x, 0);
    EXPECT_DOUBLE_EQ(it.PktP.y, 0);

    const TSRKNN nn;
    EXPECT_FALSE(nn.Wlaczone);
    EXPECT_EQ(nn.StanA, 0);

    const TSRKEON eon;
    EXPECT_EQ(eon.NrSygn, -1);
    EXPECT_TRUE(eon.OstPoc.empty());

    const TSRKStyk styk;
    EXPECT_FALSE(styk.CalaDs);
    EXPECT_EQ(styk.D, 0.0f);
    const TSRKPrzes przes;
    EXPECT_EQ(przes.Dl, 0.0f);
    EXPECT_EQ(przes.Pol, 0.0f);
}

}  // namespace

}  // namespace elements_test
