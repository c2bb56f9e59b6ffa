/*
 * Checks where a track position lands in the plane, which symbol an attribute list selects, and
 * which records own their parts. The position cases share a fixture that builds two lists and a
 * layout pointing at them, pass a TUTRPolOdc through Polozenie and read back point and heading.
 * The symbol rules need attributes alone. The remaining cases settle default values, the agreement
 * of JakoRekord with dynamic_cast, and lifetime: a layout leaves its lists alone, while a section
 * or polyline destroys its items.
 */
#include "station/utr_records.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

namespace utr_records_test {

namespace {

constexpr double kPi = std::numbers::pi;

TNXMPoint3D P(double x, double y) { return TNXMPoint3D{x, y, 0.0}; }

// A parsed layout with a straight track piece (0,0)-(10,0) at id 0 and a
// switch at id 0 whose main branch runs (20,0)-(30,0) and whose diverging
// branch runs from (20,0) to (30,6) with its last control points above.
class PolozenieTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        baz_.LsOdc = &odc_;
        baz_.LsZwr = &zwr_;
        auto odc = std::make_unique<TUTRBezier>();
        odc->UName = "A";
        // Control points at thirds of a straight line make the curve linear in T: x is 10 times T,
        // so 0.25 gives 2.5.
        odc->P0 = P(0, 0);
        odc->P1 = P(10.0 / 3, 0);
        odc->P2 = P(20.0 / 3, 0);
        odc->P3 = P(10, 0);
        odc->P1.z = 7.0;  // heights play no part in the plane
        ASSERT_EQ(odc_.Add(std::move(odc)), 0);
        auto zwr = std::make_unique<TUTRBezierZwr>();
        zwr->UName = "1";
        zwr->P0 = P(20, 0);
        zwr->P1 = P(20 + 10.0 / 3, 0);
        zwr->P2 = P(20 + 20.0 / 3, 0);
        zwr->P3 = P(30, 0);
        // P4 and P5 take the place of P2 and P3 on the diverging branch, which shares P0 and P1
        // with the main one.
        zwr->P4 = P(20 + 20.0 / 3, 6);
        zwr->P5 = P(30, 6);
        ASSERT_EQ(zwr_.Add(std::move(zwr)), 0);
    }

    TORVABaseListOfObj odc_;
    TORVABaseListOfObj zwr_;
    // Declared after the lists it points to, so it is destroyed before them.
    TSRKUTRBaz baz_;
};

// Rodzaj picks the curve: 1 a track piece, 2 the main and 3 the diverging branch of a switch. A
// kat of NaN means that the heading is not compared.
struct PolozenieCase {
    const char* name;
    int32_t rodzaj;
    int32_t nr;
    double t;
    bool odwr;
    double d;
    double x, y, kat;
};

TEST_F(PolozenieTest, PointHeadingAndSideOffset)
{
    // Diverging branch at T 0.5: B(0.5) of (20,0) (23.33,0) (26.67,6) (30,6).
    const double yZm = 0.375 * 6 + 0.125 * 6;
    // A positive d lies to the right of the heading: the result is (x + d sin kat, y - d cos kat).
    // With d = 2.5, heading 0 gives y = -2.5, while Odwr turns the heading to pi and gives y =
    // 2.5. A position that resolves to no curve counts as the origin with heading 0, and reversal
    // and offset still apply to it.
    const PolozenieCase cases[] = {
        {"piece middle", 1, 0, 0.5, false, 0.0, 5.0, 0.0, 0.0},
        {"offset right", 1, 0, 0.5, false, 2.5, 5.0, -2.5, 0.0},
        {"reversed offset", 1, 0, 0.5, true, 2.5, 5.0, 2.5, kPi},
        {"offset left", 1, 0, 0.25, false, -1.0, 2.5, 1.0, 0.0},
        {"piece end continues", 1, 0, 1.0, false, 0.0, 10.0, 0.0, 0.0},
        {"switch main branch", 2, 0, 0.5, false, 0.0, 25.0, 0.0, 0.0},
        {"switch diverging", 3, 0, 0.5, false, 0.0, 25.0, yZm, std::nan("")},
        {"unresolved", 0, -1, 0.5, false, 0.0, 0.0, 0.0, 0.0},
        {"no such id", 1, 5, 0.5, false, 0.0, 0.0, 0.0, 0.0},
        {"switch id missing", 2, 3, 0.5, false, 0.0, 0.0, 0.0, 0.0},
        {"unknown kind", 4, 0, 0.5, false, 0.0, 0.0, 0.0, 0.0},
        {"unresolved reversed", 0, -1, 0.0, true, 0.0, 0.0, 0.0, kPi},
        {"unresolved reversed offset", 0, -1, 0.0, true, 2.0, 0.0, 2.0, kPi},
    };
    for (const PolozenieCase& c : cases) {
        SCOPED_TRACE(c.name);
        TUTRPolOdc pol;
        pol.Rodzaj = c.rodzaj;
        pol.Nr = c.nr;
        pol.T = c.t;
        pol.Odwr = c.odwr;
        // No case expects these values, so an output left unwritten shows up as a mismatch.
        double x = -99, y = -99, kat = -99;
        baz_.Polozenie(pol, c.d, x, y, kat);
        EXPECT_NEAR(x, c.x, 1e-9);
        EXPECT_NEAR(y, c.y, 1e-9);
        if (!std::isnan(c.kat)) {
            EXPECT_NEAR(kat, c.kat, 1e-9);
        }
    }
}

TEST_F(PolozenieTest, DivergingBranchHeadsUpwards)
{
    // At T 0.5 the derivative of this branch is (10, 9), a heading of about 0.73, well inside the
    // bounds below.
    TUTRPolOdc pol;
    pol.Rodzaj = 3;
    pol.Nr = 0;
    pol.T = 0.5;
    double x = 0, y = 0, kat = 0;
    baz_.Polozenie(pol, 0.0, x, y, kat);
    EXPECT_GT(kat, 0.1);
    EXPECT_LT(kat, kPi / 2);
    pol.Rodzaj = 2;
    baz_.Polozenie(pol, 0.0, x, y, kat);
    EXPECT_NEAR(kat, 0.0, 1e-12);
}

TEST_F(PolozenieTest, HeadingBeyondTheEndFollowsTheCurve)
{
    // A quarter-like bend: at T = 1 the heading comes from the continuation
    // of the curve beyond its end, so it is defined and keeps turning.
    auto luk = std::make_unique<TUTRBezier>();
    luk->UName = "L";
    luk->P0 = P(0, 0);
    luk->P1 = P(5, 0);
    luk->P2 = P(10, 5);
    luk->P3 = P(10, 10);
    const int32_t id = odc_.Add(std::move(luk));
    TUTRPolOdc pol;
    pol.Rodzaj = 1;
    pol.Nr = id;
    pol.T = 1.0;
    double x = 0, y = 0, kat = 0;
    baz_.Polozenie(pol, 0.0, x, y, kat);
    EXPECT_NEAR(x, 10.0, 1e-9);
    EXPECT_NEAR(y, 10.0, 1e-9);
    EXPECT_TRUE(std::isfinite(kat));
    // Here x = 15T - 5T^3 and y = 15T^2 - 5T^3, so beyond T = 1 x falls while y still grows, and
    // the heading passes pi/2.
    EXPECT_GT(kat, kPi / 2);  // past the vertical end tangent
}

TEST(PolozenieNoLists, NilListsGiveTheOrigin)
{
    TSRKUTRBaz baz;
    TUTRPolOdc pol;
    pol.Rodzaj = 1;
    pol.Nr = 0;
    pol.T = 0.5;
    // Non-zero starting values show that all three outputs are written even without a list to look
    // in.
    double x = 1, y = 1, kat = 1;
    baz.Polozenie(pol, 0.0, x, y, kat);
    EXPECT_EQ(x, 0.0);
    EXPECT_EQ(y, 0.0);
    EXPECT_EQ(kat, 0.0);
}

struct SymbolCase {
    const char* name;
    TOUAttrArray attr;
    const char* expected;
};

TEST(UTRNazwaSymbolu, Rules)
{
    // A non-empty symb wins; otherwise objttyp decides, refined by lo1 or lo2 for a sensor and by
    // typ and balisap for torpoj. Attribute names match in any case but these type values do not:
    // SYMB counts as symb, while typ=etcs gives shp.obj even with balisap=1.
    const SymbolCase cases[] = {
        {"symb wins over type", {{"objttyp", "ct"}, {"symb", "moj.obj"}}, "moj.obj"},
        {"symb name folded", {{"objttyp", "wk"}, {"SYMB", "x.sym"}}, "x.sym"},
        {"symb on a free object", {{"objstyp", "rg"}, {"symb", "rogatka.obj"}}, "rogatka.obj"},
        {"empty symb falls through", {{"objttyp", "ct"}, {"symb", ""}}, "czujnik_mp.obj"},
        {"sensor plain", {{"objttyp", "ct"}}, "czujnik_mp.obj"},
        {"sensor lo1", {{"objttyp", "ct"}, {"lo1", "it1"}}, "czujnik_lo.obj"},
        {"sensor only lo2", {{"objttyp", "ct"}, {"lo2", "it2"}}, "czujnik_lo.obj"},
        {"sensor empty lo", {{"objttyp", "ct"}, {"lo1", ""}, {"lo2", ""}}, "czujnik_mp.obj"},
        {"type value exact", {{"objttyp", "CT"}}, ""},
        {"etcs default", {{"objttyp", "torpoj"}, {"typ", "ETCS"}}, "balisa_n.obj"},
        {"etcs switchable", {{"objttyp", "torpoj"}, {"typ", "ETCS"}, {"balisap", "1"}}, "balisa_p.obj"},
        {"etcs balisap 0", {{"objttyp", "torpoj"}, {"typ", "ETCS"}, {"balisap", "0"}}, "balisa_n.obj"},
        {"etcs lower case", {{"objttyp", "torpoj"}, {"typ", "etcs"}, {"balisap", "1"}}, "shp.obj"},
        {"shp", {{"objttyp", "torpoj"}, {"typ", "SHP"}}, "shp.obj"},
        {"no typ", {{"objttyp", "torpoj"}}, "shp.obj"},
        {"gantry", {{"objttyp", "bramka"}}, ""},
        {"light signal", {{"objttyp", "sygnsw"}}, ""},
        {"free object", {{"objstyp", "symb"}}, ""},
        {"nothing", {}, ""},
    };
    for (const SymbolCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(TSRKUTRBaz::UTRNazwaSymbolu(c.attr), c.expected);
    }
}

TEST(UTRRecords, Defaults)
{
    const TUTRPolOdc pol;
    EXPECT_EQ(pol.Rodzaj, 0);
    // Ids start at 0, so -1 is what marks a missing object.
    EXPECT_EQ(pol.Nr, -1);
    EXPECT_EQ(pol.T, 0.0);
    EXPECT_FALSE(pol.Odwr);
    EXPECT_TRUE(pol.Nazwa.empty());
    EXPECT_EQ(TUTRBezierZwr().NrPow, -1);
    EXPECT_EQ(TUTRWk().NrPow, -1);
    const TUTRSygn s;
    EXPECT_EQ(s.NrBramka, -1);
    EXPECT_EQ(s.NrMasztSw, -1);
    EXPECT_EQ(s.NrMasztKs, -1);
    EXPECT_EQ(s.Pol.Nr, -1);
    const TUTRSekc sekc;
    ASSERT_NE(sekc.Segm, nullptr);
    EXPECT_EQ(sekc.Segm->CountAssigned(), 0);
    const TUTRPLinia pl;
    ASSERT_NE(pl.Punkty, nullptr);
    EXPECT_EQ(pl.Punkty->CountAssigned(), 0);
    const TSRKUTRBaz baz;
    EXPECT_EQ(baz.LsOdc, nullptr);
    EXPECT_EQ(baz.LsPLinia, nullptr);
    EXPECT_FALSE(baz.OnZUtwObj);
}

TEST(UTRRecords, AsARecordOfAClassAsDynamicCastGivesIt)
{
    TUTRObjTor tor;
    TUTRWk wk;
    TUTRSygn sygn;
    TUTRBezier odc;
    TORVABaseObj* const obiekty[] = {&tor, &wk, &sygn, &odc, nullptr};
    for (TORVABaseObj* o : obiekty) {
        // The exact class, a derived one, an unrelated one and none.
        EXPECT_EQ(JakoRekord<TUTRObjTor>(o), dynamic_cast<TUTRObjTor*>(o));
        EXPECT_EQ(JakoRekord<TUTRWk>(o), dynamic_cast<TUTRWk*>(o));
        EXPECT_EQ(JakoRekord<TUTRSygn>(o), dynamic_cast<TUTRSygn*>(o));
        EXPECT_EQ(JakoRekord<TUTRBezier>(o), dynamic_cast<TUTRBezier*>(o));
        const TORVABaseObj* c = o;
        EXPECT_EQ(JakoRekord<const TUTRObjTor>(c), dynamic_cast<const TUTRObjTor*>(c));
    }
    // The loop would also pass if both casts gave null; this pins the derived match to a real
    // address.
    EXPECT_EQ(JakoRekord<TUTRObjTor>(static_cast<TORVABaseObj*>(&wk)), &wk) << "a derived class is still one";
}

TEST(UTRRecords, DestroyingTheLayoutLeavesItsLists)
{
    TORVABaseListOfObj lista;
    lista.Add(std::make_unique<TUTRBezier>());
    {
        auto baz = std::make_unique<TSRKUTRBaz>();
        baz->LsOdc = &lista;
        // With the same list in two fields, a layout that freed its lists would delete this local
        // object twice.
        baz->LsPLinia = &lista;
    }
    EXPECT_EQ(lista.CountAssigned(), 1);
    EXPECT_NE(dynamic_cast<TUTRBezier*>(lista.ObjByID(0)), nullptr);
}

// Counts its own destruction.
template <class T>
class Licz : public T {
public:
    explicit Licz(int* Licznik) : licznik_(Licznik) {}
    // The override compiles only if the destructor of T is virtual, which destruction through a
    // base pointer relies on.
    ~Licz() override { ++*licznik_; }

private:
    int* licznik_;
};

TEST(UTRRecords, SectionAndPolylineFreeTheirItems)
{
    // The counters stand outside the block because the items write to them while being destroyed
    // at its end.
    int segmenty = 0;
    int punkty = 0;
    {
        TUTRSekc sekc;
        for (int i = 0; i < 3; ++i) sekc.Segm->Add(std::make_unique<Licz<TUTRSekcSegm>>(&segmenty));
        TUTRPLinia pl;
        for (int i = 0; i < 2; ++i) pl.Punkty->Add(std::make_unique<Licz<TUTRPLiniaPunkt>>(&punkty));
        int n = 0;
        for (TUTRSekcSegm* s : *sekc.Segm) n += s != nullptr;
        EXPECT_EQ(n, 3);
        EXPECT_EQ(segmenty, 0);
    }
    EXPECT_EQ(segmenty, 3);
    EXPECT_EQ(punkty, 2);
}

}  // namespace

}  // namespace utr_records_test
