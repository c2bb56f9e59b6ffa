// The neighbouring station's debug picture: the header and the settings'
// squares as pixels, the texts and the bands as the canvas recorded them.

#include "neighbours/posts/draw/postr_draw.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "tests/neighbours/posts/support/postr_support.h"
#include "tests/support/canvas_probe.h"
#include "tests/support/qt_env.h"

namespace postr_draw_test {

constexpr TColor kBialy = 0xFFFFFF;
constexpr TColor kCzerwony = 0x0000FF;
constexpr TColor kSrebrny = 0xC0C0C0;
constexpr TColor kZolty = 0x00FFFF;

using TTeksty = std::vector<std::pair<TPoint, std::string>>;

class PostRDrawTest : public postr_test::TStacja {
protected:
    void SetUp() override
    {
        EnsureQtApp();
        R.Ustaw([](int32_t N) { return N == 100 ? 99 : 0; });  // a man on duty
        P.UstawNazwiska({"Kowalski"});
        // Slot 0: two-way running; slot 1: telephone-announced and held;
        // slot 2: closed; slot 3 not in use; slot 4: plain.
        P.SetTory("1,0,1,1,1;2,1,2,2,1;3,2,-3,0,4;5,4,1,1,1");
        P.Zaplanuj(18, 1, "0", "wpr", "");
        P.Zaplanuj(17, 1, "1", "wpr", "");
        P.Zaplanuj(20, 1, "1", "Ol", "1");
        P.Zaplanuj(19, 1, "2", "wpr", "");
        Sekundy(1);
    }
    static TTeksty Teksty(const std::vector<TOUCanvasCall>& Wywolania)
    {
        TTeksty t;
        for (const TOUCanvasCall& w : Wywolania)
            if (w.Kind == TOUCanvasCall::ckText) t.emplace_back(w.Points[0], w.Text);
        return t;
    }
    static bool Jest(const TTeksty& t, TPoint P, const std::string& Tekst)
    {
        return std::find(t.begin(), t.end(), std::make_pair(P, Tekst)) != t.end();
    }
};

TEST_F(PostRDrawTest, HeaderAndTheTracksSettings)
{
    TOUCanvas c(800, 500);
    c.Brush.Color = kBialy;
    RysujStan(P, c, "Olszanka");
    EXPECT_EQ(c.Brush.Color, kBialy);  // the marks kept the brush
    // The title is drawn at (5, 5).
    const TRect napis = InkBox(c, kBialy);
    EXPECT_LE(napis.Left, 7);
    EXPECT_LE(napis.Top, 9);
    // The squares at (x0 + 15, y0 + 108 / 123 / 138), x0 = 128 c - 10, y0 = 20.
    const struct {
        int32_t Kolumna;
        TColor R2K, TZP, ZMK;
    } kolumny[] = {
        {0, kZolty, kSrebrny, kSrebrny},
        {1, kSrebrny, kZolty, kZolty},  // held: yellow
        {2, kSrebrny, kSrebrny, kCzerwony},
        {3, kSrebrny, kSrebrny, kSrebrny},
    };
    for (const auto& k : kolumny) {
        SCOPED_TRACE(k.Kolumna);
        const int32_t x = 128 * k.Kolumna - 10 + 15 + 3;
        EXPECT_EQ(c.Pixels(x, 20 + 108 + 3), k.R2K);
        EXPECT_EQ(c.Pixels(x, 20 + 123 + 3), k.TZP);
        EXPECT_EQ(c.Pixels(x, 20 + 138 + 3), k.ZMK);
    }
}

TEST_F(PostRDrawTest, TextsOfTheColumns)
{
    P.UstawKoniec(false);
    P.TelZadaniePoz("201", "2", false);
    P.DodajPociag("1", false, false, "101", 30, 3, 40, "", "", "", "", "none", "ab [z]cd");
    TOUCanvas c(800, 600);
    std::vector<TOUCanvasCall> w;
    c.Recorder = &w;
    RysujStan(P, c, "Olszanka");
    const TTeksty t = Teksty(w);
    ASSERT_GE(t.size(), 2u);
    EXPECT_EQ(t[0], std::make_pair(TPoint{5, 5}, std::string("Olszanka")));
    EXPECT_EQ(t[1].second, " (Kowalski) koniec=4000");
    EXPECT_GT(t[1].first.X, 5);

    const std::pair<TPoint, std::string> oczekiwane[] = {
        {{5, 22}, "tor 1"},
        {{5, 40}, "lods=1 kw bl"},
        {{15, 125}, "R2K"},
        {{50, 125}, "PostU"},
        {{50, 200}, "PostR"},
        {{65, 140}, "-"},
        {{133, 22}, "tor 2"},
        {{133, 40}, "lods=2 kn bl"},
        {{133, 70}, "trybP=1 t=4"},
        {{133, 100}, "poz: 201"},
        {{193, 185}, "201"},  // the player's trains allowed, from y0 + 165
        {{261, 40}, "lods=-3 bl"},
        {{389, 22}, "tor 5"},
        {{517, 22}, "zdarzenia"},
        {{645, 22}, "odjazd"},
        {{645, 40}, "101 tor=0 obieg=0 t=-30:00"},
    };
    for (const auto& o : oczekiwane) EXPECT_TRUE(Jest(t, o.first, o.second)) << o.second;
    // The descriptions wrap into the next band.
    EXPECT_TRUE(Jest(t, {5, 252}, "opis"));
    EXPECT_TRUE(Jest(t, {5, 270}, "101 [c]\"ab\" [cz]\"cd\""));
}

TEST_F(PostRDrawTest, ColumnsWrapAtTheCanvassWidth)
{
    TOUCanvas c(300, 700);
    std::vector<TOUCanvasCall> w;
    c.Recorder = &w;
    RysujStan(P, c, "O");
    const TTeksty t = Teksty(w);
    // Two columns fit; the third track starts a band 230 lower at the left.
    EXPECT_TRUE(Jest(t, {133, 22}, "tor 2"));
    EXPECT_TRUE(Jest(t, {5, 252}, "tor 3"));
    EXPECT_TRUE(Jest(t, {133, 252}, "tor 5"));
    EXPECT_TRUE(Jest(t, {5, 482}, "zdarzenia"));
}

TEST(PostRFormatCzasu, MinutesAndSeconds)
{
    EXPECT_EQ(TPostR::FormatCzasu(90000), "01:30");
    EXPECT_EQ(TPostR::FormatCzasu(-1800000), "-30:00");
    EXPECT_EQ(TPostR::FormatCzasu(0), "00:00");
    EXPECT_EQ(TPostR::FormatCzasu(-61999), "-01:01");
    EXPECT_EQ(TPostR::TekstLubMyslnik(""), "-");
    EXPECT_EQ(TPostR::TekstLubMyslnik("12"), "12");
}

}  // namespace postr_draw_test
