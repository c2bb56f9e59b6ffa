// Signals and line-side devices: defaults and reading from layout records
// built in code.

#include "station/elements_signals.h"

#include <gtest/gtest.h>

#include <memory>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

#include "core/base_obj.h"
#include "core/messages.h"
#include "station/utr_records.h"

namespace elements_signals_test {

namespace {

using TAtrybuty = std::vector<std::pair<std::string, std::string>>;

void UstawAtr(TORVABaseObj& Rekord, const TAtrybuty& Atr)
{
    for (const auto& [nazwa, wartosc] : Atr) Rekord.SetAttr(nazwa, wartosc);
}

// Signal record with a gantry number of 6 and a mast number of 8. They differ so that the carrier
// tests can tell from NrNosnika which one the reader picked, or 0 if it picked neither.
std::unique_ptr<TUTRSygn> Sygnal(const std::string& Nazwa, const TAtrybuty& Atr)
{
    auto r = std::make_unique<TUTRSygn>();
    r->UName = Nazwa;
    r->RName = Nazwa;
    r->Pol.Rodzaj = 1;
    r->Pol.Nr = 3;
    r->Pol.T = 0.25;
    r->NrBramka = 6;
    r->NrMasztSw = 8;
    UstawAtr(*r, Atr);
    return r;
}

// Record for an object placed on the track. Pol.Nr 0 matches the first segment in the list that
// the gantry fixture builds, so those tests need no further setup.
std::unique_ptr<TUTRObjTor> ObiektTor(const TAtrybuty& Atr, double T = 0.5, bool Odwr = false)
{
    auto r = std::make_unique<TUTRObjTor>();
    r->UName = "ob";
    r->Pol.Rodzaj = 1;
    r->Pol.Nr = 0;
    r->Pol.T = T;
    r->Pol.Odwr = Odwr;
    UstawAtr(*r, Atr);
    return r;
}

// The coordinates and angle are exact in binary, so the tests can compare them without a
// tolerance.
std::unique_ptr<TUTRObjSwob> ObiektSwob(const TAtrybuty& Atr)
{
    auto r = std::make_unique<TUTRObjSwob>();
    r->UName = "sw";
    r->Pkt = TNXMPoint3D{12.5, -4.0, 1.0};
    r->Kat = 0.75;
    UstawAtr(*r, Atr);
    return r;
}

// Message boxes shown while reading.
class TZapisOkien : public TOUMsgBoxProvider {
public:
    // Records the call and answers IDOK at once, so a test that triggers a message neither blocks
    // nor needs a window.
    int32_t Show(const std::string& Caption, const std::string& Text, int32_t Flags) override
    {
        Okna.push_back({Caption, Text, Flags});
        return IDOK;
    }
    std::vector<TOUTextMessage> Okna;
};

// Swaps in the recording provider for the length of one test. Derive from it, or use TEST_F with
// it, wherever reading may report something or where silence has to be proved.
class ElementySygnKsOkna : public ::testing::Test {
protected:
    void SetUp() override { SetMsgBoxProvider(&zapis); }
    // The provider is set for the whole program while zapis dies with the fixture, so the pointer
    // must be cleared here or later messages would go to a destroyed object.
    void TearDown() override { SetMsgBoxProvider(nullptr); }
    TZapisOkien zapis;
};

// ---- TSRKSygnSw ----

TEST(ElementySygnSw, RunFieldDefaults)
{
    const TSRKSygnSw s;
    // Lampy starts at 255 and LampyZad at 0, so the two arrays differ in a new object.
    for (uint8_t l : s.Lampy) EXPECT_EQ(l, 255);
    for (uint8_t l : s.LampyZad) EXPECT_EQ(l, 0);
    for (int16_t c : s.CzasZmiany) EXPECT_EQ(c, 0);
    EXPECT_TRUE(s.NZapal);
    EXPECT_FALSE(s.NJazda);
    EXPECT_EQ(s.FazaZad, -1);
    EXPECT_EQ(s.FazaSzZad, -1);
    EXPECT_EQ(s.Faza, 0);
    EXPECT_EQ(s.KodSyg, 0);
    EXPECT_EQ(s.NrNosnika, 0);
    EXPECT_TRUE(s.Powtarzacze.empty());
}

struct TPrzypadekTypSw {
    TAtrybuty Atr;
    uint8_t Typ;
};

class ElementySygnSwTyp : public ::testing::TestWithParam<TPrzypadekTypSw> {};

TEST_P(ElementySygnSwTyp, TypeCodeFromKindAndConstruction)
{
    // A new, empty set of general attributes for each case keeps crossing numbers handed out in
    // one case from affecting another.
    TOUAttrArray ogolne;
    auto r = Sygnal("A", GetParam().Atr);
    TSRKSygnSw s;
    s.Czytaj(*r, ogolne);
    EXPECT_EQ(s.Typ, GetParam().Typ);
}

// The code is a base for the kind plus a digit for the construction. "SBL" with "WYSL" is 10 + 4 =
// 14, and "to" with "karz" is 30 + 7 = 37. A missing or unknown kind counts as "sem" with base 0,
// and an unknown construction counts as digit 1. "ukryty" makes the digit 0, so "wz" gives 20. The
// crossing kinds "topp" and "topl" start at 61 and 62 and gain 10 on a gantry. "uniew" adds 100 at
// the end: 71 becomes 171.
INSTANTIATE_TEST_SUITE_P(
    Przypadki, ElementySygnSwTyp,
    ::testing::Values(TPrzypadekTypSw{{{"typ", "sem"}}, 1}, TPrzypadekTypSw{{{"typ", "sem"}, {"ukryty", "1"}}, 0},
                      TPrzypadekTypSw{{}, 1}, TPrzypadekTypSw{{{"typ", "nieznany"}, {"konstr", "odchp"}}, 3},
                      TPrzypadekTypSw{{{"typ", "SBL"}, {"konstr", "WYSL"}}, 14},
                      TPrzypadekTypSw{{{"typ", "wz"}, {"konstr", "inna"}}, 21},
                      TPrzypadekTypSw{{{"typ", "wz"}, {"konstr", "inna"}, {"ukryty", "1"}}, 20},
                      TPrzypadekTypSw{{{"typ", "to"}, {"konstr", "karz"}}, 37},
                      TPrzypadekTypSw{{{"typ", "w3"}, {"konstr", "wysp"}}, 45},
                      TPrzypadekTypSw{{{"typ", "sp"}, {"konstr", "prosty"}}, 41},
                      TPrzypadekTypSw{{{"typ", "tm"}, {"konstr", "bramka"}}, 56},
                      TPrzypadekTypSw{{{"typ", "topp"}}, 61},
                      TPrzypadekTypSw{{{"typ", "topl"}, {"konstr", "odchl"}}, 62},
                      TPrzypadekTypSw{{{"typ", "topp"}, {"konstr", "bramka"}}, 71},
                      TPrzypadekTypSw{{{"typ", "topl"}, {"konstr", "bramka"}}, 72},
                      TPrzypadekTypSw{{{"typ", "tr"}, {"konstr", "karz"}}, 81},
                      TPrzypadekTypSw{{{"typ", "ptr"}, {"konstr", "bramka"}}, 82},
                      TPrzypadekTypSw{{{"typ", "to"}, {"uniew", "1"}}, 131},
                      TPrzypadekTypSw{{{"typ", "topp"}, {"konstr", "bramka"}, {"uniew", "1"}}, 171}));

struct TPrzypadekNosnik {
    TAtrybuty Atr;
    // Number of the gantry or mast that carries the signal, or 0 when it stands on its own.
    int16_t NrNosnika;
    float D;
};

class ElementySygnSwNosnik : public ::testing::TestWithParam<TPrzypadekNosnik> {};

TEST_P(ElementySygnSwNosnik, CarrierAndLateralOffset)
{
    TOUAttrArray ogolne;
    auto r = Sygnal("A", GetParam().Atr);
    TSRKSygnSw s;
    s.Czytaj(*r, ogolne);
    EXPECT_EQ(s.NrNosnika, GetParam().NrNosnika);
    EXPECT_FLOAT_EQ(s.D, GetParam().D);
}

// A signal on its own takes its offset from "d", 2.5 if absent. On a carrier "d" is ignored: the
// bracket row with "d" 4 and "masztp" 1.5 expects 1.5, and without "masztp" the offset is 0, not
// 2.5.
INSTANTIATE_TEST_SUITE_P(
    Przypadki, ElementySygnSwNosnik,
    ::testing::Values(TPrzypadekNosnik{{}, 0, 2.5f}, TPrzypadekNosnik{{{"d", "-3,5"}, {"konstr", "odchl"}}, 0, -3.5f},
                      // On a bracket: the mast's light signal and "masztp".
                      TPrzypadekNosnik{{{"d", "4"}, {"konstr", "wysl"}, {"masztp", "1.5"}}, 8, 1.5f},
                      TPrzypadekNosnik{{{"d", "4"}, {"konstr", "wysp"}}, 8, 0.0f},
                      // On a gantry: the gantry and "bramkap", also for crossing signals.
                      TPrzypadekNosnik{{{"konstr", "bramka"}, {"bramkap", "-2"}}, 6, -2.0f},
                      TPrzypadekNosnik{{{"typ", "topp"}, {"konstr", "bramka"}}, 6, 0.0f}));

TEST(ElementySygnSw, PositionAndVerticalOffset)
{
    TOUAttrArray ogolne;
    auto r = Sygnal("A", {{"dy", "0.75"}});
    // The position is kept just inside the segment, so 1.0 becomes 0.99999. The reversed flag does
    // not mirror it, otherwise the result would lie near 0.
    r->Pol.T = 1.0;
    r->Pol.Odwr = true;
    TSRKSygnSw s;
    s.Czytaj(*r, ogolne);
    EXPECT_EQ(s.Nazwa, "A");
    EXPECT_EQ(s.PolOdc.Nr, 3);
    EXPECT_EQ(s.PolOdc.Rodzaj, 1);
    EXPECT_TRUE(s.PolOdc.Odwr);
    EXPECT_FLOAT_EQ(s.PolOdc.T, 0.99999f);
    EXPECT_FLOAT_EQ(s.Dy, 0.75f);
}

struct TPrzypadekUklad {
    TAtrybuty Atr;
    std::string Uklad;
    // Head shape code for signals with a lamp layout. The same field holds the crossing number for
    // "topp" and "topl", as the crossing test below shows.
    float KodUkladu;
};

class ElementySygnSwUklad : public ::testing::TestWithParam<TPrzypadekUklad> {};

TEST_P(ElementySygnSwUklad, LampLayoutAndHeadShape)
{
    TOUAttrArray ogolne;
    auto r = Sygnal("A", GetParam().Atr);
    TSRKSygnSw s;
    s.Czytaj(*r, ogolne);
    EXPECT_EQ(s.Uklad, GetParam().Uklad);
    EXPECT_FLOAT_EQ(s.KodUkladu, GetParam().KodUkladu);
}

// In these rows the code is the number of letters before the dash less one, plus an amount for the
// part after it. "zpc-w" is 2 + 30 = 32, "zpc-zw" is 2 + 40 = 42, "zc-p" is 1 + 10 = 11 and
// "zpc-b" adds nothing. An empty layout counts as -1, hence 29 for "-w". The W24 lamp is appended
// as "-w", or as a bare "w" if a dash is already there.
INSTANTIATE_TEST_SUITE_P(
    Przypadki, ElementySygnSwUklad,
    ::testing::Values(TPrzypadekUklad{{{"uk", "zpc"}, {"w24", "1"}}, "zpc-w", 32},
                      TPrzypadekUklad{{{"uk", "zpc"}}, "zpc", 2},
                      TPrzypadekUklad{{{"uk", "zpcpb-zp"}}, "zpcpb-zp", 24},
                      TPrzypadekUklad{{{"uk", "zpc-pz"}}, "zpc-pz", 22},
                      TPrzypadekUklad{{{"uk", "zpc-z"}, {"w24", "1"}}, "zpc-zw", 42},
                      TPrzypadekUklad{{{"uk", "zc-p"}}, "zc-p", 11},
                      TPrzypadekUklad{{{"uk", "zpc-b"}}, "zpc-b", 2},
                      // A layout that already has its W24 lamp gets none appended.
                      TPrzypadekUklad{{{"uk", "pcw"}, {"w24", "1"}}, "pcw", 2},
                      TPrzypadekUklad{{}, "", -1}, TPrzypadekUklad{{{"w24", "1"}}, "-w", 29},
                      // Kinds above 50 have no lamp layout.
                      TPrzypadekUklad{{{"typ", "tr"}, {"uk", "bbb"}}, "", 0},
                      TPrzypadekUklad{{{"typ", "tm"}, {"uk", "nb"}}, "nb", 1}));

struct TPrzypadekVMax {
    TAtrybuty Atr;
    float VMax;
};

class ElementySygnSwVMax : public ::testing::TestWithParam<TPrzypadekVMax> {};

TEST_P(ElementySygnSwVMax, SpeedOfMainSignalsOnly)
{
    TOUAttrArray ogolne;
    auto r = Sygnal("A", GetParam().Atr);
    TSRKSygnSw s;
    s.Czytaj(*r, ogolne);
    EXPECT_FLOAT_EQ(s.VMax, GetParam().VMax);
}

// The sign of "vmax" is dropped, so "-60" reads as 60. A negative result comes from "szlsbl"
// instead and marks that flag on the speed, which means users of VMax must take its absolute value
// to get the number.
INSTANTIATE_TEST_SUITE_P(Przypadki, ElementySygnSwVMax,
                         ::testing::Values(TPrzypadekVMax{{{"vmax", "100"}}, 100},
                                           TPrzypadekVMax{{{"vmax", "-60"}}, 60},
                                           TPrzypadekVMax{{{"vmax", "60"}, {"szlsbl", "1"}}, -60},
                                           TPrzypadekVMax{{{"typ", "sbl"}, {"vmax", "120"}}, 120},
                                           TPrzypadekVMax{{{"typ", "wz"}, {"vmax", "40"}}, 40},
                                           TPrzypadekVMax{{{"typ", "to"}, {"vmax", "100"}}, 0},
                                           TPrzypadekVMax{{{"typ", "ptr"}, {"vmax", "100"}}, 0}));

// ---- Crossing numbers shared by warning signals and crossing indicators ----

TEST(ElementyNumeryPrzejazdow, WarningSignalsAndIndicatorsShareTheList)
{
    // One attribute set for the whole test, because the list of crossing names lives in it. The
    // calls below depend on their order: each new name takes the next place in the list.
    TOUAttrArray ogolne;
    // Returns the number a signal gets for a crossing name. It captures ogolne by reference, so
    // names added by one call are seen by the next.
    const auto sygnalKm = [&](const std::string& nazwap, const std::string& typ) {
        auto r = Sygnal("T", {{"typ", typ}, {"nazwap", nazwap}});
        TSRKSygnSw s;
        s.Czytaj(*r, ogolne);
        return s.KodUkladu;
    };
    const auto wskaznikKm = [&](const std::string& nazwap) {
        auto r = ObiektTor({{"typ", "przej"}, {"nazwap", nazwap}, {"vmax", "30"}});
        TSRKWsk w;
        w.Czytaj(*r, ogolne);
        EXPECT_EQ(w.Typ, 8);
        EXPECT_FLOAT_EQ(w.Wart2, 30.0f);
        return w.Wart1;
    };
    EXPECT_FLOAT_EQ(sygnalKm("A", "topp"), 1);
    EXPECT_FLOAT_EQ(sygnalKm("A", "topl"), 1);
    EXPECT_FLOAT_EQ(wskaznikKm("A"), 1);
    // "B" is new and enters the list through the indicator as number 2. The signal on the next
    // line has to find it there and not add it again.
    EXPECT_FLOAT_EQ(wskaznikKm("B"), 2);
    EXPECT_FLOAT_EQ(sygnalKm("B", "topp"), 2);
    // A name that is itself a number is used directly, without a look at the list.
    EXPECT_FLOAT_EQ(sygnalKm("7", "topp"), 7);
    EXPECT_EQ(AttrGetStr(ogolne, "nazwypkm", "", true), "A|B") << "a number does not enter the list";
    // The number is limited to 1..32; a missing name counts as "1".
    EXPECT_FLOAT_EQ(sygnalKm("40", "topp"), 32);
    EXPECT_FLOAT_EQ(sygnalKm("0", "topp"), 1);
    EXPECT_FLOAT_EQ(wskaznikKm("-5"), 1);
    auto r = Sygnal("T", {{"typ", "topp"}});
    TSRKSygnSw s;
    s.Czytaj(*r, ogolne);
    EXPECT_FLOAT_EQ(s.KodUkladu, 1);
    EXPECT_EQ(s.Uklad, "") << "crossing signals have no lamp layout";
}

// ---- TSRKSygnKs ----

TEST(ElementySygnKs, RunFieldDefaults)
{
    const TSRKSygnKs s;
    for (uint8_t l : s.Lampy) EXPECT_EQ(l, 1);
    for (uint8_t l : s.LampyZad) EXPECT_EQ(l, 0);
    EXPECT_EQ(s.CzasRuchu, 1500);
    // RamieZad starts at -2 while Ramie starts at 0, so the two are not equal in a new object.
    EXPECT_EQ(s.RamieZad, -2);
    EXPECT_EQ(s.FazaZad, -1);
    EXPECT_EQ(s.FazaSzZad, -1);
    EXPECT_EQ(s.Ramie, 0.0f);
    // The opposite of TSRKSygnSw, where the field of the same name starts as true.
    EXPECT_FALSE(s.NZapal);
}

struct TPrzypadekTypKs {
    std::string Typ;
    // Expected codes by construction; Inna covers both an empty and an unrecognised one.
    uint8_t Bramka, Wysoki, Inna;
};

class ElementySygnKsTyp : public ::testing::TestWithParam<TPrzypadekTypKs> {};

TEST_P(ElementySygnKsTyp, TypeCodeForEachConstruction)
{
    const TPrzypadekTypKs& c = GetParam();
    // "WYSOKI" is in capitals to check that the construction is matched in any case. The empty
    // text and "prosty" must both fall into the last column.
    const std::pair<std::string, uint8_t> kolumny[] = {
        {"bramka", c.Bramka}, {"WYSOKI", c.Wysoki}, {"", c.Inna}, {"prosty", c.Inna}};
    for (const auto& [konstr, typ] : kolumny) {
        auto r = Sygnal("S", {{"typ", c.Typ}, {"konstr", konstr}});
        TSRKSygnKs s;
        s.Czytaj(*r);
        EXPECT_EQ(s.Typ, typ) << c.Typ << " " << konstr;
        // Only gantry semaphores of types up to 9 sit on their gantry.
        const bool naBramce = konstr == "bramka" && typ <= 9;
        // For "tz" on "bramka" the code is 10, so the signal keeps carrier 0 and offset 2.5 in
        // spite of its construction. The unknown kind "sem" has code 0 and does sit on gantry 6.
        EXPECT_EQ(s.NrNosnika, naBramce ? 6 : 0) << c.Typ << " " << konstr;
        EXPECT_FLOAT_EQ(s.D, naBramce ? 0.0f : 2.5f) << c.Typ << " " << konstr;
    }
}

// "sem1r" takes 0, 2 or 4 by construction and "sem2r" is one higher each time. "to2st" and "to3st"
// tell just the gantry apart, adding 2 for it. The remaining kinds have one code whatever the
// construction, and an unknown kind gives 0 throughout.
INSTANTIATE_TEST_SUITE_P(Przypadki, ElementySygnKsTyp,
                         ::testing::Values(TPrzypadekTypKs{"sem1r", 4, 2, 0}, TPrzypadekTypKs{"SEM2R", 5, 3, 1},
                                           TPrzypadekTypKs{"to2st", 8, 6, 6}, TPrzypadekTypKs{"to3st", 9, 7, 7},
                                           TPrzypadekTypKs{"tz", 10, 10, 10}, TPrzypadekTypKs{"tm", 11, 11, 11},
                                           TPrzypadekTypKs{"tr", 12, 12, 12}, TPrzypadekTypKs{"ptr", 13, 13, 13},
                                           TPrzypadekTypKs{"sem", 0, 0, 0}));

struct TPrzypadekKonf {
    TAtrybuty Atr;
    float KonfLamp;
    float VMax;
};

// Joins the message-recording fixture with test parameters. WithParamInterface is used because
// TestWithParam would bring in a second ::testing::Test base.
class ElementySygnKsLampy : public ElementySygnKsOkna, public ::testing::WithParamInterface<TPrzypadekKonf> {};

TEST_P(ElementySygnKsLampy, LampConfigurationAndSpeed)
{
    // A copy, since the parameter is const and the kind and construction still have to be added.
    // They are the same for all rows, which fixes the type at 3.
    TAtrybuty atr = GetParam().Atr;
    atr.emplace_back("typ", "sem2r");
    atr.emplace_back("konstr", "wysoki");
    auto r = Sygnal("S", atr);
    TSRKSygnKs s;
    s.Czytaj(*r);
    EXPECT_EQ(s.Typ, 3);
    EXPECT_FLOAT_EQ(s.KonfLamp, GetParam().KonfLamp);
    EXPECT_FLOAT_EQ(s.VMax, GetParam().VMax);
    // No row combines a disc with W24, so none may raise a message.
    EXPECT_TRUE(zapis.Okna.empty());
}

// The configuration is a sum: W24 is 1, disc "1k" is 2, disc "2k" is 3, and "sz" adds 4. So "sz"
// with "2k" gives 4 + 3 = 7. An unknown disc such as "3k" counts as none.
INSTANTIATE_TEST_SUITE_P(
    Przypadki, ElementySygnKsLampy,
    ::testing::Values(TPrzypadekKonf{{}, 0, 0}, TPrzypadekKonf{{{"w24", "1"}}, 1, 0},
                      TPrzypadekKonf{{{"tosw", "1K"}}, 2, 0}, TPrzypadekKonf{{{"tosw", "2k"}}, 3, 0},
                      TPrzypadekKonf{{{"sz", "1"}}, 4, 0}, TPrzypadekKonf{{{"sz", "1"}, {"w24", "1"}}, 5, 0},
                      TPrzypadekKonf{{{"sz", "1"}, {"tosw", "1k"}}, 6, 0},
                      TPrzypadekKonf{{{"sz", "1"}, {"tosw", "2k"}}, 7, 0},
                      TPrzypadekKonf{{{"tosw", "3k"}}, 0, 0}, TPrzypadekKonf{{{"vmax", "-40"}}, 0, 40},
                      TPrzypadekKonf{{{"vmax", "40"}, {"szlsbl", "1"}}, 0, -40}));

TEST_F(ElementySygnKsOkna, SemaphoreWithDiscAndW24IsReportedAndReadWithTheDisc)
{
    auto r = Sygnal("B12", {{"typ", "sem1r"}, {"tosw", "2k"}, {"w24", "1"}});
    TSRKSygnKs s;
    s.Czytaj(*r);
    // The same value as "2k" alone: the disc wins and W24 is left out.
    EXPECT_FLOAT_EQ(s.KonfLamp, 3);
    ASSERT_EQ(zapis.Okna.size(), 1u);
    EXPECT_EQ(zapis.Okna[0].Caption, "Sygnalizator kształtowy");
    EXPECT_EQ(zapis.Okna[0].Text,
              "Jednoczesne umieszczenie wskaźnika W24 i tarczy ostrzegawczej na semaforze kształtowym B12 "
              "nieobsługiwane.");
    EXPECT_EQ(zapis.Okna[0].Flags, MB_ICONERROR);

    // Types above 5 carry no lamps: nothing is read or reported.
    auto t = Sygnal("T1", {{"typ", "to2st"}, {"tosw", "2k"}, {"w24", "1"}, {"vmax", "40"}});
    TSRKSygnKs u;
    u.Czytaj(*t);
    // Still the single message from B12, so reading T1 added none.
    EXPECT_EQ(zapis.Okna.size(), 1u);
    EXPECT_FLOAT_EQ(u.KonfLamp, 0);
    EXPECT_FLOAT_EQ(u.VMax, 0);
}

TEST(ElementySygnKs, NotValidForTrainsAddsOneHundred)
{
    auto r = Sygnal("S", {{"typ", "to3st"}, {"konstr", "bramka"}, {"uniew", "1"}});
    TSRKSygnKs s;
    s.Czytaj(*r);
    // Code 9 for "to3st" on a gantry plus 100. The limit of 9 for sitting on a gantry applies to
    // the code before the addition, which is why the carrier below is still 6.
    EXPECT_EQ(s.Typ, 109);
    EXPECT_EQ(s.NrNosnika, 6);
}

// ---- TSRKBramka ----

class ElementyBramka : public ::testing::Test {
protected:
    // Lays out one straight segment along the x axis, 10 long. The inner control points sit at its
    // thirds, which makes x grow evenly with T, so T = 0.5 falls on x = 5.
    void SetUp() override
    {
        auto odc = std::make_unique<TUTRBezier>();
        odc->UName = "o1";
        odc->P1 = TNXMPoint3D{10.0 / 3, 0, 0};
        odc->P2 = TNXMPoint3D{20.0 / 3, 0, 0};
        odc->P3 = TNXMPoint3D{10, 0, 0};
        // The index must be 0 because ObiektTor refers to that number. A failure here is fatal, so
        // the test body would not run against a wrong layout.
        ASSERT_EQ(odcinki.Add(std::move(odc)), 0);
        uklad.LsOdc = &odcinki;
    }

    TORVABaseListOfObj odcinki;
    // Holds a plain pointer to odcinki. Declared after it, so it is destroyed first and does not
    // outlive the list.
    TSRKUTRBaz uklad;
};

TEST_F(ElementyBramka, PlacedBesideItsTrackPosition)
{
    // A positive "d" moves the gantry towards negative y, so the default 2.5 gives y = -2.5 and
    // "-1" gives 1. Reversing the direction turns the angle by pi and flips the side. The type
    // "PP" is expressed as a negative width: 8 becomes -8.
    struct {
        TAtrybuty Atr;
        bool Odwr;
        double X, Y, Kat, Szer, Wys;
        bool TypC;
    } const przypadki[] = {
        {{}, false, 5, -2.5, 0, 10, 12, false},
        {{}, true, 5, 2.5, std::numbers::pi, 10, 12, false},
        {{{"d", "0"}, {"w", "8"}, {"h", "9"}, {"typ", "PP"}}, false, 5, 0, 0, -8, 9, false},
        {{{"d", "-1"}, {"typ", "c"}}, false, 5, 1, 0, 10, 12, true},
    };
    for (const auto& c : przypadki) {
        auto r = ObiektTor(c.Atr, 0.5, c.Odwr);
        TSRKBramka b;
        b.Czytaj(*r, uklad);
        // Position and angle are computed from the curve, so they get a small tolerance; the sizes
        // are compared as read.
        EXPECT_NEAR(b.X, c.X, 1e-9);
        EXPECT_NEAR(b.Y, c.Y, 1e-9);
        EXPECT_NEAR(b.Kat, c.Kat, 1e-9);
        EXPECT_DOUBLE_EQ(b.Szer, c.Szer);
        EXPECT_DOUBLE_EQ(b.Wys, c.Wys);
        EXPECT_EQ(b.TypC, c.TypC);
        EXPECT_EQ(b.Poziom, 0) << "the level comes from the builder";
    }
}

// ---- TSRKWsk ----

struct TPrzypadekWsk {
    TAtrybuty Atr;
    uint8_t Typ;
    float Wart1, Wart2;
    float D;
    std::string Znacznik;
    int16_t KodSyg;
};

class ElementyWsk : public ::testing::TestWithParam<TPrzypadekWsk> {};

TEST_P(ElementyWsk, TypeValuesTagAndCode)
{
    const TPrzypadekWsk& c = GetParam();
    TOUAttrArray ogolne;
    // Filled in advance so that "Y" is found as number 2 and a missing name can be told apart from
    // it by its 1.
    AttrSet(ogolne, "nazwypw4", "X|Y", true);
    auto r = ObiektTor(c.Atr);
    TSRKWsk w;
    w.Czytaj(*r, ogolne);
    EXPECT_EQ(w.Typ, c.Typ);
    EXPECT_FLOAT_EQ(w.Wart1, c.Wart1);
    EXPECT_FLOAT_EQ(w.Wart2, c.Wart2);
    EXPECT_FLOAT_EQ(w.D, c.D);
    EXPECT_EQ(w.Znacznik, c.Znacznik);
    EXPECT_EQ(w.KodSyg, c.KodSyg);
}

// The first W4 row gives 2 + 100 * 2 = 202. "ukryty" raises the type by 3 for both W4 and W5.
// Distance 5 becomes 4 on the right but stays 5 on the left, and "szlsbl" negates the number. For
// "zmianav" the code is 400 plus the speed rounded with halves to the even side: 60.5 gives 460
// and 61.5 gives 462. "d1" ignores "d", and an unknown kind keeps type 0 with the W4 tag and code
// but no number.
INSTANTIATE_TEST_SUITE_P(
    Przypadki, ElementyWsk,
    ::testing::Values(
        // W4: the name's number in "nazwypw4" (1..9) plus 100 times the distance.
        TPrzypadekWsk{{{"typ", "W4"}, {"nazwap", "Y"}, {"odl", "2"}, {"vodj", "40"}}, 0, 202, 40, 2.5f, "wW4", 400},
        TPrzypadekWsk{{{"typ", "w4"}, {"ukryty", "1"}}, 3, 1, 0, 2.5f, "wW4", 400},
        TPrzypadekWsk{{{"typ", "w4"}, {"nazwap", "12"}}, 0, 9, 0, 2.5f, "wW4", 400},
        // W5: even numbers on the right, odd on the left, at least 2.
        TPrzypadekWsk{{{"typ", "w5"}, {"odl", "5"}, {"vszl", "80"}}, 1, 80, 4, 2.5f, "wW5", 800},
        TPrzypadekWsk{{{"typ", "w5"}, {"odl", "5"}, {"lewy", "1"}}, 1, 0, 5, 2.5f, "wW5", 800},
        TPrzypadekWsk{{{"typ", "w5"}, {"odl", "0.4"}, {"lewy", "1"}}, 1, 0, 1, 2.5f, "wW5", 800},
        TPrzypadekWsk{{{"typ", "w5"}, {"odl", "-2.5"}}, 1, 0, 2, 2.5f, "wW5", 800},
        TPrzypadekWsk{{{"typ", "w5"}, {"odl", "3.5"}, {"szlsbl", "1"}}, 1, 0, -4, 2.5f, "wW5", 800},
        TPrzypadekWsk{{{"typ", "w5"}, {"odl", "6"}, {"ukryty", "1"}}, 4, 0, 6, 2.5f, "wW5", 800},
        TPrzypadekWsk{{{"typ", "d1"}, {"d", "3"}}, 2, 0, 0, 0.0f, "wD1", 0},
        TPrzypadekWsk{{{"typ", "zmianav"}, {"vmax", "60.5"}, {"calyskl", "1"}, {"d", "1"}}, 5, 60.5f, 1, 1.0f,
                      "wzmV", 460},
        TPrzypadekWsk{{{"typ", "zmianav"}, {"vmax", "61.5"}}, 5, 61.5f, 0, 2.5f, "wzmV", 462},
        TPrzypadekWsk{{{"typ", "koniecp"}}, 6, 0, 0, 2.5f, "", 390},
        TPrzypadekWsk{{{"typ", "koniecm"}}, 7, 0, 0, 2.5f, "", 790},
        TPrzypadekWsk{{{"typ", "km"}, {"km", "12,3"}}, 9, 12.3f, 0, 2.5f, "", 770},
        TPrzypadekWsk{{{"typ", "inny"}}, 0, 0, 0, 2.5f, "wW4", 400}));

TEST(ElementyWsk, W4NamesExtendTheirOwnList)
{
    TOUAttrArray ogolne;
    const auto numer = [&](const std::string& nazwa) {
        auto r = ObiektTor({{"typ", "w4"}, {"nazwap", nazwa}});
        TSRKWsk w;
        w.Czytaj(*r, ogolne);
        return w.Wart1;
    };
    EXPECT_FLOAT_EQ(numer("P"), 1);
    EXPECT_FLOAT_EQ(numer("Q"), 2);
    // Asking again for "P" returns its first place and must not lengthen the list, as the "P|Q"
    // check confirms.
    EXPECT_FLOAT_EQ(numer("P"), 1);
    EXPECT_EQ(AttrGetStr(ogolne, "nazwypw4", "", true), "P|Q");
    EXPECT_FALSE(AttrHas(ogolne, "nazwypkm", true));
}

TEST(ElementyWsk, LengthLimitsAndBlockFlag)
{
    TOUAttrArray ogolne;
    // The block flag is on unless "szlbl2k" says "0". The limits are read for other kinds too,
    // here "d1", and their names match in any case.
    const struct {
        TAtrybuty Atr;
        int32_t LMin, LMax;
        bool SzlBl2k;
    } przypadki[] = {
        {{}, 0, 0, true},
        {{{"lmin", "200"}, {"lmax", "650"}, {"szlbl2k", "0"}}, 200, 650, false},
        {{{"typ", "d1"}, {"LMIN", "10"}, {"szlbl2k", "1"}}, 10, 0, true},
    };
    for (const auto& c : przypadki) {
        auto r = ObiektTor(c.Atr);
        TSRKWsk w;
        w.Czytaj(*r, ogolne);
        EXPECT_EQ(w.LMin, c.LMin);
        EXPECT_EQ(w.LMax, c.LMax);
        EXPECT_EQ(w.SzlBl2k, c.SzlBl2k);
    }
}

TEST(ElementyWsk, DefaultsBeforeReading)
{
    const TSRKWsk w;
    EXPECT_TRUE(w.SzlBl2k);
    EXPECT_EQ(w.KodSyg, 0);
    EXPECT_EQ(w.Typ, 0);
    EXPECT_TRUE(w.Znacznik.empty());
}

// ---- TSRKCT, TSRKTorPoj ----

TEST(ElementyCT, PositionVisibilityAndDefaults)
{
    const TSRKCT pusty;
    EXPECT_EQ(pusty.NrSymb, -1);
    EXPECT_EQ(pusty.CzasTrzym, 0);
    // A new object is hidden, yet reading a record without "ukryty" makes it visible, so this
    // default must not be taken for the result of reading.
    EXPECT_FALSE(pusty.Widoczny);

    const std::pair<TAtrybuty, bool> przypadki[] = {{{}, true}, {{{"ukryty", "1"}}, false}, {{{"ukryty", "0"}}, true}};
    for (const auto& [atr, widoczny] : przypadki) {
        // The lower end of the same limit the signal test checks at 1.0: position 0.0 is moved to
        // 0.00001, again without regard to the reversed flag.
        auto r = ObiektTor(atr, 0.0, true);
        r->Pol.Nr = 9;
        TSRKCT c;
        c.Czytaj(*r);
        EXPECT_EQ(c.Widoczny, widoczny);
        EXPECT_EQ(c.PolOdc.Nr, 9);
        EXPECT_FLOAT_EQ(c.PolOdc.T, 0.00001f);
        EXPECT_TRUE(c.PolOdc.Odwr);
        EXPECT_EQ(c.NrSymb, -1);
        // Reading stores just the position on the track; the coordinates stay at 0.
        EXPECT_DOUBLE_EQ(c.X, 0);
    }
}

TEST(ElementyTorPoj, PositionOnly)
{
    auto r = ObiektTor({{"typ", "ETCS"}}, 0.3);
    // Replaces the 1 set by the helper, to show that the kind of position is carried over and not
    // assumed.
    r->Pol.Rodzaj = 2;
    TSRKTorPoj t;
    t.Czytaj(*r);
    EXPECT_EQ(t.Nazwa, "ob");
    EXPECT_EQ(t.PolOdc.Rodzaj, 2);
    EXPECT_FLOAT_EQ(t.PolOdc.T, 0.3f);
    EXPECT_EQ(t.NrSymb, -1);
    EXPECT_EQ(t.Poziom, 0);
}

// ---- TSRKRg ----

TEST(ElementyRg, ArmLengthSideAndClosingTime)
{
    const TSRKRg pusty;
    // The command is 255 in a new object and still 255 after reading, as the loop below checks.
    EXPECT_EQ(pusty.Rozkaz, 255);
    EXPECT_EQ(pusty.CzasZamk, 0);

    // The sign of the length tells the side and comes from "typ" alone: "l" gives a positive
    // value, anything else a negative one. The sign of the attribute itself is dropped, so "-3"
    // gives 3 for "l" and -3 without a type. The length defaults to 2 and the closing time to
    // 8000, although the latter is 0 before reading.
    const struct {
        TAtrybuty Atr;
        float Dlugosc;
        int16_t CzasZamk;
        uint8_t Poziom;
    } przypadki[] = {
        {{}, -2.0f, 8000, 0},
        {{{"typ", "P"}, {"l", "6.5"}}, -6.5f, 8000, 0},
        {{{"typ", "l"}, {"l", "6.5"}, {"tzmk", "12000"}, {"z", "4"}}, 6.5f, 12000, 4},
        {{{"l", "-3"}}, -3.0f, 8000, 0},
        {{{"typ", "l"}, {"l", "-3"}}, 3.0f, 8000, 0},
    };
    for (const auto& c : przypadki) {
        auto r = ObiektSwob(c.Atr);
        TSRKRg g;
        g.Czytaj(*r);
        EXPECT_DOUBLE_EQ(g.X, 12.5);
        EXPECT_DOUBLE_EQ(g.Y, -4.0);
        EXPECT_DOUBLE_EQ(g.Kat, 0.75);
        EXPECT_FLOAT_EQ(g.Dlugosc, c.Dlugosc);
        EXPECT_EQ(g.CzasZamk, c.CzasZamk);
        EXPECT_EQ(g.Poziom, c.Poziom);
        EXPECT_EQ(g.Rozkaz, 255);
        EXPECT_EQ(g.Pol, 0.0f);
    }
}

// ---- TSRKSygnDr ----

TEST(ElementySygnDr, LayoutAndFlashRate)
{
    const TSRKSygnDr pusty;
    EXPECT_EQ(pusty.Migniec, 60);
    EXPECT_EQ(pusty.Ok1, 1);
    EXPECT_EQ(pusty.Ok2, 1);
    EXPECT_EQ(pusty.Swieci1, 0);

    // The layout names match in any case. A missing or unknown one, such as "3k", falls back to 1,
    // the same code as "2K".
    const struct {
        TAtrybuty Atr;
        uint8_t Uklad;
        int32_t Migniec;
    } przypadki[] = {
        {{}, 1, 60},
        {{{"typ", "1k"}, {"f", "45"}}, 0, 45},
        {{{"typ", "2K"}}, 1, 60},
        {{{"typ", "1k1l"}}, 2, 60},
        {{{"typ", "1K1P"}}, 3, 60},
        {{{"typ", "2k2"}, {"z", "7"}}, 4, 60},
        {{{"typ", "3k"}}, 1, 60},
    };
    for (const auto& c : przypadki) {
        auto r = ObiektSwob(c.Atr);
        TSRKSygnDr s;
        s.Czytaj(*r);
        EXPECT_EQ(s.Uklad, c.Uklad);
        EXPECT_EQ(s.Migniec, c.Migniec);
        EXPECT_DOUBLE_EQ(s.X, 12.5);
        EXPECT_DOUBLE_EQ(s.Kat, 0.75);
        EXPECT_EQ(s.Ok1, 1);
    }
}

}  // namespace

}  // namespace elements_signals_test
