// The block post's record in the saved state: its byte layout, a round trip,
// and the records it refuses without changing anything.

#include <gtest/gtest.h>

#include <cstring>

#include "core/stream.h"
#include "neighbours/posts/postd.h"
#include "tests/neighbours/posts/support/postd_support.h"

namespace postd_state_test {

using PostDStateTest = PostDTest;

void Konfiguruj(TPostD& p)
{
    p.OpoznienieP = 2.5f;
    p.OpoznienieN = 3.0f;
    p.SetTory("1*,2**,3");
    p.SetRogatkiL("10;11,12");
    p.SetRogatkiP("20");
    p.SetSygnD("30;31");
}

std::vector<uint8_t> Bajty(const TPostD& p)
{
    TMemoryStream s;
    p.ZapisStanu(s);
    std::vector<uint8_t> b(static_cast<size_t>(s.Size()));
    s.SetPosition(0);
    s.ReadBuffer(b.data(), s.Size());
    return b;
}

int32_t Int(const std::vector<uint8_t>& b, size_t o)
{
    int32_t v = 0;
    std::memcpy(&v, b.data() + o, 4);
    return v;
}

// A post in the middle of its work: trains, actions, crossings closed, a
// call running, texts to repeat.
void Zapelnij(TPostD& p)
{
    p.ZglosPociagP("12345", "1", 1.0f, false, true);
    p.ZglosPociagN("manewr 2", "3", 0.0f, false, true);
    p.UstawOpisPociagu("12345", "osobowy");
    p.DodajPowtTel("12345", "odj12345");
    p.DodajPowtTel("Przyjąłem", "");
    p.TelZamknij("11", 2);
    p.Polaczenie();
    p.Krok(5000, 45000.3);
    p.ZblizenieP("12345", 0);
    p.Krok(1000, 45000.31);
    p.AutoZmk = -7000;
    p.Sem[0] = -1;
    p.ZajEonN[0] = true;
    p.Zwolniony[2] = "999";
    p.Wstrzymane = "1,2";
    p.TKoniec = 3500;
    p.Rozlaczyl = true;
    p.TRozlaczyl = 1200;
    p.ZZPWsz = true;
    p.NumeryP.push_back({"77", 1, 500});
    p.Zaplanuj(9, 20000, "00p,12345", "", true);
}

TEST_F(PostDStateTest, EmptyPostRecordHasTheDocumentedSize)
{
    TPostD p;
    // 24 bytes of checks, 103 of single values, 8 list counts and 340 bytes
    // of heard numbers.
    EXPECT_EQ(Bajty(p).size(), 495u);
    p.SetTory("1");       // + 75 per track
    p.SetRogatkiL(" ");   // + 9 per crossing
    EXPECT_EQ(Bajty(p).size(), 495u + 75u + 9u);
}

TEST_F(PostDStateTest, ApproachEntryAndActionKeepTheirByteLayout)
{
    TPostD p;
    const std::vector<uint8_t> pusty = Bajty(p);
    p.ZglosPociagP("ABC", "", 0.0f, false, false);  // no tracks: the track stays -1
    p.Zaplanuj(7, 1234, "klucz", "drugi", true);
    const std::vector<uint8_t> b = Bajty(p);
    ASSERT_EQ(b.size(), pusty.size() + 92u + 140u);

    // ZblP follows the single values and the two empty lists (24 + 103 + 8).
    const size_t z = 24 + 103 + 8 + 4;
    EXPECT_EQ(Int(b, z - 4), 1);
    EXPECT_EQ(b[z], 3);
    EXPECT_EQ(std::string(b.begin() + z + 1, b.begin() + z + 4), "ABC");
    EXPECT_EQ(Int(b, z + 68), -1);                 // Tor
    EXPECT_EQ(Int(b, z + 72), -1);                 // Tor2
    EXPECT_EQ(Int(b, z + 76), p.ZblP[0].T);        // T
    EXPECT_EQ(Int(b, z + 84), p.ZblP[0].TCoZ);     // TCoZ
    EXPECT_EQ(b[z + 89], 1);                       // DoZgl

    // Zdarzenia after ZblN, the heard numbers and no crossings.
    const size_t o = z + 92 + 4 + 340 + 4;
    EXPECT_EQ(Int(b, o - 4), 1);
    EXPECT_EQ(Int(b, o), 7);
    EXPECT_EQ(Int(b, o + 4), 1234);
    EXPECT_EQ(b[o + 8], 5);
    EXPECT_EQ(b[o + 73], 5);
    EXPECT_EQ(std::string(b.begin() + o + 74, b.begin() + o + 79), "drugi");
}

TEST_F(PostDStateTest, StateRoundTripsIntoAPostOfTheSameConfiguration)
{
    TPostD a;
    Konfiguruj(a);
    Zapelnij(a);
    ASSERT_FALSE(a.ZblP.empty());
    ASSERT_FALSE(a.Zdarzenia.empty());
    TMemoryStream s;
    a.ZapisStanu(s);

    TPostD b;
    Konfiguruj(b);
    b.NumeryP.push_back({"kept", 0, 0});  // a pair goes only into an entry that exists
    s.SetPosition(0);
    ASSERT_TRUE(b.OdczytStanu(s));
    EXPECT_EQ(s.Position(), s.Size());
    EXPECT_EQ(Bajty(b), Bajty(a));
    EXPECT_EQ(b.ZblP[0].Numer, "12345");
    EXPECT_EQ(b.Sem[0], -1);
    EXPECT_EQ(b.Czas, 45000.31);
    EXPECT_EQ(b.OpisPociagu("12345"), "osobowy");
    EXPECT_EQ(b.NumeryP[0].Numer, "kept");
    EXPECT_EQ(b.NumeryP[0].T, 500);
    // The configuration's flags are not part of the record.
    EXPECT_TRUE(b.StalaTZP[1]);
    EXPECT_TRUE(b.TorSem[0]);
}

TEST_F(PostDStateTest, RecordOfAnotherConfigurationIsRefused)
{
    TPostD a;
    Konfiguruj(a);
    Zapelnij(a);
    TMemoryStream s;
    a.ZapisStanu(s);

    struct Przypadek {
        const char* Opis;
        void (*Zmien)(TPostD&);
        int64_t Pozycja;  // where the reader stops: after the first value that differs
    };
    const Przypadek przypadki[] = {
        {"delay P", [](TPostD& p) { p.OpoznienieP = 2.0f; }, 4},
        {"delay N", [](TPostD& p) { p.OpoznienieN = 1.0f; }, 8},
        {"left barriers", [](TPostD& p) { p.SetRogatkiL("10;11"); }, 12},
        {"right barriers", [](TPostD& p) { p.SetRogatkiP("20,21"); }, 16},
        {"road signals", [](TPostD& p) { p.SetSygnD("30"); }, 20},
        {"tracks", [](TPostD& p) { p.SetTory("1*,2**"); }, 24},
    };
    for (const Przypadek& c : przypadki) {
        SCOPED_TRACE(c.Opis);
        TPostD b;
        Konfiguruj(b);
        c.Zmien(b);
        const std::vector<uint8_t> przed = Bajty(b);
        s.SetPosition(0);
        EXPECT_FALSE(b.OdczytStanu(s));
        EXPECT_EQ(s.Position(), c.Pozycja);
        EXPECT_EQ(Bajty(b), przed);
    }
}

TEST_F(PostDStateTest, BrokenRecordLeavesThePostAsItWas)
{
    TPostD a;
    Konfiguruj(a);
    Zapelnij(a);
    const std::vector<uint8_t> caly = Bajty(a);

    TPostD b;
    Konfiguruj(b);
    b.ZglosPociagN("555", "2", 0.0f, false, true);
    const std::vector<uint8_t> przed = Bajty(b);

    // Cut anywhere after the checks; and a short text with a length above 64.
    std::vector<std::vector<uint8_t>> zepsute;
    for (size_t n : {size_t{30}, caly.size() / 2, caly.size() - 1}) zepsute.emplace_back(caly.begin(), caly.begin() + n);
    zepsute.push_back(caly);
    zepsute.back()[24 + 4 + 1 + 4 + 8 + 4 + 1 + 1 + 4] = 65;  // the length byte of Wstrzymane
    // A list count beyond the bytes that remain.
    zepsute.push_back(caly);
    std::memset(zepsute.back().data() + 24 + 103, 0x7F, 4);
    for (const std::vector<uint8_t>& z : zepsute) {
        SCOPED_TRACE(z.size());
        TMemoryStream s(z);
        EXPECT_FALSE(b.OdczytStanu(s));
        EXPECT_EQ(Bajty(b), przed);
    }
}

}  // namespace postd_state_test
