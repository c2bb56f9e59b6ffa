// The neighbouring station's saved-state record: its size, the round trip
// byte for byte, and records that are refused or broken.

#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "core/stream.h"
#include "neighbours/posts/postr.h"
#include "tests/neighbours/posts/support/postr_support.h"

namespace postr_state_test {

using Bajty = std::vector<uint8_t>;

Bajty Zapisz(const TPostR& P)
{
    TMemoryStream m;
    P.ZapisStanu(m);
    return m.Bytes();
}

bool Wczytaj(TPostR& P, const Bajty& B, int64_t* Pozycja = nullptr)
{
    TMemoryStream m(B);
    const bool ok = P.OdczytStanu(m);
    if (Pozycja != nullptr) *Pozycja = m.Position();
    return ok;
}

class PostRStanTest : public postr_test::TStacja {
protected:
    // A station with something in every list.
    void Zbuduj()
    {
        P.SetTory("1,0,1,1,1;2,1,2,2,1;3,3,1,0,0");
        W.MW = W.MO = W.OP = W.MK = true;
        P.ZZPoz = true;
        P.DodajPociag("1", false, false, "101", 3, 3, 40, "EN57,13,2", "W4", "", "", "none", "a [z]b [o]c");
        P.DodajPociag("2,1", true, false, "102", 30, 2, 60, "ST44", "", "", "", "Ol", "");
        P.TelZadaniePoz("201", "2", false);
        P.TelUsterkaPrzej("12 12 -20", "1");
        P.DodajPowtTel("201", "dpoz201");
        P.DodajOpisPoc("201", "z wagonem", true, false, false, true, 4);
        P.UstawKoniec(false);
        Sekundy(30);
    }
};

TEST(PostRStanRozmiar, SizesOfTheRecord)
{
    postr_test::TLosowanie r;
    TPostR P;
    EXPECT_EQ(Zapisz(P).size(), 68u);  // an empty station
    P.SetTory("1,1,1,1,1");
    EXPECT_EQ(Zapisz(P).size(), 68u + 2 * 880u);  // slots not in use count
    P.DodajPociag("1", false, false, "101", 3, 3, 40, "EN57", "", "", "", "none", "");
    EXPECT_EQ(Zapisz(P).size(), 68u + 2 * 880u + 285u + 4u + 4u);
    P.Zaplanuj(7, 1000, "101", "", "");
    EXPECT_EQ(Zapisz(P).size(), 68u + 2 * 880u + 285u + 4u + 4u + 396u);
}

TEST_F(PostRStanTest, RoundTripByteForByte)
{
    Zbuduj();
    const Bajty a = Zapisz(P);
    ASSERT_FALSE(P.Stan().Zdarzenia.empty());
    ASSERT_FALSE(P.Stan().OpisyPoc.empty());
    ASSERT_FALSE(Tor(1).Numery.empty());

    postr_test::TLosowanie r;
    TPostR Q;
    postr_test::TWlasciciel O(Q);
    Q.SetTory(P.Tory());
    Q.PrOp = 7;
    int64_t poz = 0;
    ASSERT_TRUE(Wczytaj(Q, a, &poz));
    EXPECT_EQ(poz, static_cast<int64_t>(a.size()));
    EXPECT_EQ(Zapisz(Q), a);
    EXPECT_EQ(Q.PrOp, 100);
    EXPECT_EQ(Q.Stan().TorySzl, P.Stan().TorySzl);
    EXPECT_EQ(Q.Stan().KolejkaOdj, P.Stan().KolejkaOdj);
    EXPECT_EQ(Q.Stan().Czas, P.Stan().Czas);

    // Both go on alike.
    O.MW = O.MO = O.OP = O.MK = true;
    for (int i = 1; i <= 120; ++i) {
        const double t = P.Stan().Czas + postr_test::kSekunda;
        P.UstawCzas(t);
        Q.UstawCzas(t);
    }
    EXPECT_EQ(Zapisz(Q), Zapisz(P));
}

TEST_F(PostRStanTest, RecordOfAnotherStationIsRefused)
{
    Zbuduj();
    const Bajty a = Zapisz(P);
    TPostR Q;
    Q.SetTory("1,0,1,1,1");
    const Bajty przed = Zapisz(Q);
    int64_t poz = 0;
    EXPECT_FALSE(Wczytaj(Q, a, &poz));
    EXPECT_EQ(poz, 8);  // the two counts
    EXPECT_EQ(Zapisz(Q), przed);

    Bajty b = a;
    b[0] = 1;  // the reserved list is never saved with entries
    EXPECT_FALSE(Wczytaj(P, b, &poz));
    EXPECT_EQ(poz, 4);
    EXPECT_EQ(Zapisz(P), a);
}

TEST_F(PostRStanTest, BrokenRecordLeavesTheStationUnchanged)
{
    Zbuduj();
    const Bajty a = Zapisz(P);
    TPostR Q;
    Q.SetTory(P.Tory());
    Q.UstawNazwiska({"Nowak"});
    const Bajty przed = Zapisz(Q);
    for (size_t dl : {size_t{8}, size_t{60}, a.size() / 3, a.size() / 2, a.size() - 1}) {
        SCOPED_TRACE(dl);
        const Bajty b(a.begin(), a.begin() + static_cast<std::ptrdiff_t>(dl));
        EXPECT_FALSE(Wczytaj(Q, b));
        EXPECT_EQ(Zapisz(Q), przed);
    }
}

// A record of one empty slot: the counts, then the slot from offset 64.
class PostRStanPolaTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        P.SetTory("1,0,1,1,1");
        Rekord = Zapisz(P);
        ASSERT_EQ(Rekord.size(), 68u + 880u);
    }
    postr_test::TLosowanie R;
    TPostR P;
    Bajty Rekord;
};

// The station's time (bytes 16 to 23) must lie within the week.
TEST_F(PostRStanPolaTest, ATimeOutsideTheWeekIsRefused)
{
    const auto zCzasem = [this](double Czas) {
        Bajty b = Rekord;
        std::memcpy(b.data() + 16, &Czas, sizeof Czas);
        return b;
    };
    const Bajty przed = Zapisz(P);
    for (const double czas : {-1e144, -0.5, 7.0, 1e300, std::numeric_limits<double>::quiet_NaN(),
                              std::numeric_limits<double>::infinity()}) {
        SCOPED_TRACE(czas);
        EXPECT_FALSE(Wczytaj(P, zCzasem(czas)));
        EXPECT_EQ(Zapisz(P), przed);
    }
    ASSERT_TRUE(Wczytaj(P, zCzasem(3.5)));
    EXPECT_EQ(P.Stan().Czas, 3.5);
}

TEST_F(PostRStanPolaTest, ShortTextsAndCountsAreChecked)
{
    const size_t wstrzymanie = 64 + 3;  // after R2K, TZP, ZMK
    Bajty b = Rekord;
    b[wstrzymanie] = 3;
    std::memcpy(&b[wstrzymanie + 1], "abcxyz", 6);
    ASSERT_TRUE(Wczytaj(P, b));
    EXPECT_EQ(P.Stan().TorySzl[0].Wstrzymanie, "abc");  // the rest of the field is ignored

    const Bajty przed = Zapisz(P);
    b[wstrzymanie] = 33;  // more than the field holds
    EXPECT_FALSE(Wczytaj(P, b));
    EXPECT_EQ(Zapisz(P), przed);

    b = Rekord;
    b[60] = 0xE8;  // 1000 trains in the departure queue: more than the bytes left
    b[61] = 0x03;
    EXPECT_FALSE(Wczytaj(P, b));
    b = Rekord;
    b[60] = 0xFF;  // a negative count
    b[61] = b[62] = b[63] = 0xFF;
    EXPECT_FALSE(Wczytaj(P, b));
    EXPECT_EQ(Zapisz(P), przed);
}

TEST_F(PostRStanPolaTest, StationNeverAdvancedStartsAfresh)
{
    TPostR Q;
    Q.SetTory("1,0,1,1,1");
    ASSERT_TRUE(Wczytaj(Q, Rekord));
    EXPECT_EQ(Q.Stan().Czas, 0.0);
    Q.UstawCzas(2.5);  // a first call: stored, no step
    EXPECT_EQ(Q.Stan().Czas, 2.5);
    EXPECT_EQ(Q.Stan().TOdDzw, 3600000);
}

}  // namespace postr_state_test
