// The panel window base: the row layout with its alignments, the window
// size for a number of columns and the layout setter.

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "crossings/panels/pmbaz.h"

namespace pmbaz_test {

// A base with panels of given sizes (no platform: no graphics, no window).
class TBaza : public TPMBaz {
public:
    void Dodaj(int32_t Szer, int32_t Wys) { NowyPulpit().UstawRozmiar(Szer, Wys); }
    // Joins the positions as "x,y" pairs in the order the panels were added, so one string
    // comparison checks a whole layout; with no panels the result is empty.
    std::string Polozenia() const
    {
        std::string t;
        for (int32_t i = 0; i < LiczbaPulpitow(); ++i)
            t += (t.empty() ? "" : " ") + std::to_string(Polozenie(i).X) + "," + std::to_string(Polozenie(i).Y);
        return t;
    }
};

// In WyrX and WyrY, -1 means left or top and 1 means right or bottom; other values centre the
// block of panels.
struct PrzypadekUkladu {
    const char* Opis;
    std::vector<std::pair<int32_t, int32_t>> Pulpity;
    int32_t Szer, Wys, WyrX, WyrY;
    const char* Polozenia;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of the
// struct; without it a failing case would be printed as raw bytes.
void PrintTo(const PrzypadekUkladu& c, std::ostream* os) { *os << c.Opis; }

class PMBazRozmiesc : public ::testing::TestWithParam<PrzypadekUkladu> {};

TEST_P(PMBazRozmiesc, PanelsGoInRowsPlacedByTheAlignments)
{
    const PrzypadekUkladu& c = GetParam();
    TBaza b;
    for (const auto& [w, h] : c.Pulpity) b.Dodaj(w, h);
    b.WyrX = c.WyrX;
    b.WyrY = c.WyrY;
    b.UstawRozmiarOkna(c.Szer, c.Wys);
    EXPECT_EQ(b.Polozenia(), c.Polozenia) << c.Opis;
}

// The default margins and gaps are 16. Two panels of 100 make a block of 216, so right alignment
// in 400 starts at 400 - 16 - 216 = 168 and centring at (400 - 216) / 2 = 92.
INSTANTIATE_TEST_SUITE_P(
    Przypadki, PMBazRozmiesc,
    ::testing::Values(
        PrzypadekUkladu{"three panels, the third in the second row", {{100, 50}, {100, 50}, {100, 50}}, 260, 400, -1,
                        -1, "16,16 132,16 16,82"},
        PrzypadekUkladu{"a panel wider than the window stands alone in its row", {{300, 40}, {50, 40}}, 260, 400, -1,
                        -1, "16,16 16,72"},
        PrzypadekUkladu{"right and bottom", {{100, 50}, {100, 50}}, 400, 300, 1, 1, "168,234 284,234"},
        PrzypadekUkladu{"any other alignment centres", {{100, 50}, {100, 50}}, 400, 300, 0, 2, "92,125 208,125"},
        PrzypadekUkladu{"a centred block larger than the window gets a negative origin", {{500, 50}}, 400, 300, 5, 0,
                        "-50,125"},
        PrzypadekUkladu{"the row height is the highest panel's", {{100, 30}, {100, 70}, {100, 10}}, 260, 400, -1, -1,
                        "16,16 132,16 16,102"}));

TEST(PMBaz, TheWindowSizeForColumnsAndTheLayoutSetter)
{
    TBaza pusta;
    int32_t w = 0, h = 0;
    pusta.ObliczRozmiar(3, w, h);
    EXPECT_EQ(w, 32);
    EXPECT_EQ(h, 32);
    pusta.UstawRozmiarOkna(100, 100);
    EXPECT_EQ(pusta.Polozenia(), "");

    TBaza b;
    for (int32_t i = 0; i < 5; ++i) b.Dodaj(100, 50);
    b.ObliczRozmiar(2, w, h);
    // Five panels in two columns take three rows, the last one half filled.
    EXPECT_EQ(w, 100 + 16 + 100 + 32);
    EXPECT_EQ(h, 3 * 50 + 2 * 16 + 32);
    // A column count below 1 counts as 1.
    for (const int32_t k : {0, -3}) {
        b.ObliczRozmiar(k, w, h);
        EXPECT_EQ(w, 100 + 32);
        EXPECT_EQ(h, 5 * 50 + 4 * 16 + 32);
    }

    // Margins 11, gaps 22 and 11, centred across, at the bottom.
    TBaza c;
    c.Dodaj(100, 50);
    c.Dodaj(100, 50);
    c.UstawRozmiarOkna(400, 300);
    // Called after the window size is set, so the new layout must show without another
    // UstawRozmiarOkna: the block is 222 wide, giving (400 - 222) / 2 = 89 across and 300 - 11 -
    // 50 = 239 down.
    c.UstawUklad(11, 11, 22, 11, 0, 1);
    EXPECT_EQ(c.OdstX, 22);
    EXPECT_EQ(c.Polozenia(), "89,239 211,239");
}

}  // namespace pmbaz_test
