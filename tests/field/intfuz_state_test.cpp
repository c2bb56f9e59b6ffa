// The field interface's saved state: its layout, a byte-exact round trip
// into an interface with the same objects and crossings, the refusal of a
// state of another post and of a short stream, and the recomputation of
// every crossing after reading.

#include "field/intfuz.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/stream.h"
#include "tests/field/support/intfuz_support.h"

namespace intfuz_state_test {

namespace {

using intfuz_test::TPost;

std::vector<uint8_t> Stan(const TIntfUZ& u)
{
    TMemoryStream s;
    u.ZapisStanu(s);
    return s.Bytes();
}

// The message of the error the reader raises; empty when it read.
std::string Odczytaj(TIntfUZ& u, std::vector<uint8_t> Bajty)
{
    TMemoryStream s(std::move(Bajty));
    try {
        EXPECT_TRUE(u.OdczytStanu(s));
    } catch (const EORVAError& e) {
        return e.what();
    }
    return "";
}

int32_t Int(const std::vector<uint8_t>& b, size_t i)
{
    return static_cast<int32_t>(b[i] | (b[i + 1] << 8) | (b[i + 2] << 16) | (static_cast<uint32_t>(b[i + 3]) << 24));
}

// The objects and crossings a desk of the small post registers.
void Zarejestruj(TIntfUZ& u, const TSRK& m)
{
    u.ObjDodaj(uzNN, "G", "", m.NrNN("G"), 0, {}, {});
    u.ObjDodaj(uzZwr, "Z", "", m.NrZwr("Z"), 0, {}, {});
    u.ObjDodaj(uzWk, "W", "", m.NrWk("W"), 1, {}, {});
    u.ObjDodaj(uzSygnSw, "S", "", m.NrSygnSw("S"), 0, {}, {});
    u.ObjDodaj(uzTorMZG, "t", "", -1, 0, {}, {});
    u.ObjIndeksuj(-1);
    u.UstawNNWk(1, 0);
    u.PrzejDodaj("P", "J_", "r1", "r2", "d1,d2", 8.0f, 30, true);
    u.PrzejDodaj("Q", "J_", "", "r2", "d3", 8.0f, 10, false);
}

TEST(IntfUZState, TheRecordOfOneObjectAndOneCrossing)
{
    TPost p;
    p.Krok();  // the barriers' detection
    p.U.ObjDodaj(uzIt, "IA", "", 0, 0, {}, {});
    p.U.PrzejDodaj("P", "J_", "r1", "", "", 8.0f, 30, false);
    p.U.PrzejPolecenie(0, true, false, false);
    const std::vector<uint8_t> b = Stan(p.U);
    // Count, Tryb, 3 flags, 5 words, phase and countdown, 18 flags, Rez6,
    // the barrier's state.
    ASSERT_EQ(b.size(), 4u + 4 + 3 + 20 + 8 + 18 + 4 + 4);
    EXPECT_EQ(Int(b, 0), 2);
    EXPECT_EQ(Int(b, 4), 1);
    EXPECT_EQ(Int(b, 31), 1);      // phase: pre-warning
    EXPECT_EQ(Int(b, 35), 30000);  // countdown
    EXPECT_EQ(b[39 + 2], 1);       // Sterowany
    EXPECT_EQ(b[39 + 3], 1);       // ZadZamk
    EXPECT_EQ(Int(b, 61), 1);      // the open barrier
}

TEST(IntfUZState, ARoundTripKeepsEveryByteAndTheCrossingsCarryOn)
{
    std::vector<uint8_t> zapisany;
    {
        TPost p;
        Zarejestruj(p.U, p.M);
        p.Krok();
        // P: closing, its road signals lit (StanSD 2), its right barriers
        // told to close; Q: held in its pre-warning.
        p.U.PrzejPolecenie(0, true, false, true);
        p.Kroki(3);
        p.U.PrzejPolecenie(1, true, false, false);
        p.Krok();
        p.U.PrzejPolecenie(1, false, false, false);
        ASSERT_EQ(p.U.Przej(0)->Faza, 3);
        ASSERT_EQ(p.U.Przej(0)->StanSD, 2);
        ASSERT_TRUE(p.U.Przej(1)->StopL);
        zapisany = Stan(p.U);
    }
    TPost q;
    Zarejestruj(q.U, q.M);
    q.Krok();
    ASSERT_NE(Stan(q.U), zapisany);
    EXPECT_EQ(Odczytaj(q.U, zapisany), "");
    EXPECT_EQ(Stan(q.U), zapisany);
    EXPECT_EQ(q.U.Przej(0)->StanSD, 2);
    EXPECT_EQ(q.U.Przej(1)->Odliczanie, 9700);
    for (int32_t i = 0; i < q.U.PrzejLiczba(); ++i) EXPECT_TRUE(q.U.Przej(i)->Zmiana) << i;

    // Q resumes its pre-warning where it was held.
    q.U.PrzejPolecenie(1, true, false, false);
    q.U.Krok(9699);
    EXPECT_EQ(q.U.Przej(1)->Faza, 1);
    q.U.Krok(1);
    EXPECT_EQ(q.U.Przej(1)->Faza, 3);
}

TEST(IntfUZState, AStateOfAnotherPostIsRefusedBeforeAnythingIsRead)
{
    TPost p;
    Zarejestruj(p.U, p.M);
    p.U.PrzejDodaj("R", "", "", "", "", 8.0f, 0, false);  // one crossing more
    p.U.PrzejPolecenie(0, true, false, false);
    const std::vector<uint8_t> obcy = Stan(p.U);

    TIntfUZ u;
    Zarejestruj(u, p.M);
    const std::vector<uint8_t> przed = Stan(u);
    EXPECT_EQ(Odczytaj(u, obcy), "TIntfUZ.OdczytStanu: Niezgodna liczba obiektów przy odczycie");
    EXPECT_EQ(Stan(u), przed);
}

TEST(IntfUZState, AShortStreamIsAReadErrorAndLeavesTheInterfaceAsItWas)
{
    TPost p;
    Zarejestruj(p.U, p.M);
    p.U.PrzejPolecenie(0, true, false, false);
    std::vector<uint8_t> b = Stan(p.U);
    b.resize(b.size() - 1);

    // Not attached: Tryb 0, which the whole state would make 1.
    TIntfUZ u;
    Zarejestruj(u, p.M);
    ASSERT_EQ(u.Tryb(), 0);
    const std::vector<uint8_t> przed = Stan(u);
    EXPECT_EQ(Odczytaj(u, b), "TIntfUZ.OdczytStanu: Błąd przy odczycie");
    EXPECT_EQ(Stan(u), przed);
    EXPECT_EQ(u.Tryb(), 0);
    EXPECT_EQ(u.Przej(0)->Faza, 0);
    // Cut anywhere after the count, the same.
    for (std::size_t n = 4; n < b.size(); n += 7) {
        EXPECT_EQ(Odczytaj(u, std::vector<uint8_t>(b.begin(), b.begin() + static_cast<std::ptrdiff_t>(n))),
                  "TIntfUZ.OdczytStanu: Błąd przy odczycie")
            << n;
        EXPECT_EQ(Stan(u), przed) << n;
    }
}

TEST(IntfUZState, ATwoInTheRoadSignalByteIsKept)
{
    TPost p;
    p.U.PrzejDodaj("P", "J_", "", "", "d1", 8.0f, 0, false);
    std::vector<uint8_t> b = Stan(p.U);
    // Count, Tryb, flags, then the crossing: phase, countdown, 4 flags,
    // StanSD and StanSDZgl.
    const size_t stanSD = 4 + 4 + 3 + 8 + 4;
    b[stanSD] = 2;
    b[stanSD + 1] = 2;
    EXPECT_EQ(Odczytaj(p.U, b), "");
    EXPECT_EQ(p.U.Przej(0)->StanSD, 2);
    EXPECT_EQ(Stan(p.U), b);
}

}  // namespace

}  // namespace intfuz_state_test
