// The block post's debug picture: the marks of the crossings and signals as
// pixels, the texts and the column wrapping as the canvas recorded them.

#include "neighbours/posts/draw/postd_draw.h"

#include <gtest/gtest.h>

#include "tests/neighbours/posts/support/postd_support.h"
#include "tests/support/qt_env.h"

namespace postd_draw_test {

constexpr TColor kBialy = 0xFFFFFF;
constexpr TColor kCzerwony = 0x0000FF;
constexpr TColor kSrebrny = 0xC0C0C0;
constexpr TColor kZielony = 0x00FF00;
constexpr TColor kZolty = 0x00FFFF;

class PostDDrawTest : public PostDTest {
protected:
    void SetUp() override
    {
        PostDTest::SetUp();
        EnsureQtApp();
        Losy = {0, 99};  // a man on duty
        p.UstawNazwiska({"Kowalski"});
        p.SetTory("1*,2");
        p.SetSygnD("5;6");
        p.SetRogatkiP("7,8");
        p.Sem[0] = 1;
        p.TZP[0] = true;
        p.ZMK[1] = true;
        p.TimSt = {12500, 0};
        p.LPoc = {10002, 1};
        p.Reczne = {true, false};
    }
    // The texts drawn, each with the top left of its cell.
    static std::vector<std::pair<TPoint, std::string>> Teksty(const std::vector<TOUCanvasCall>& Wywolania)
    {
        std::vector<std::pair<TPoint, std::string>> t;
        for (const TOUCanvasCall& w : Wywolania)
            if (w.Kind == TOUCanvasCall::ckText) t.emplace_back(w.Points[0], w.Text);
        return t;
    }
    static bool Jest(const std::vector<std::pair<TPoint, std::string>>& t, TPoint P, const std::string& Tekst)
    {
        return std::find(t.begin(), t.end(), std::make_pair(P, Tekst)) != t.end();
    }
    TPostD p;
};

TEST_F(PostDDrawTest, CrossingMarksAndTheMainCrossingsSignals)
{
    for (const bool lustro : {false, true}) {
        SCOPED_TRACE(lustro);
        TOUCanvas c(800, 500);
        c.Brush.Color = kBialy;
        RysujStan(p, c, "Dąbrowa", lustro);
        EXPECT_EQ(c.Brush.Color, kBialy);  // the marks kept the brush

        // The barrier cycle: red while running (crossing 0, x0 = -10), silver
        // at rest (crossing 1, x0 = 118).
        EXPECT_EQ(c.Pixels(56, 88), kCzerwony);
        EXPECT_EQ(c.Pixels(184, 88), kSrebrny);
        // Track 1 at the main crossing: its arrows and the announcing square.
        const int32_t dx = -10 + c.TextWidth("tor 0");
        EXPECT_EQ(c.Pixels(dx + 52, 20 + 113), lustro ? kSrebrny : kZielony);
        EXPECT_EQ(c.Pixels(dx + 62, 20 + 113), lustro ? kZielony : kSrebrny);
        EXPECT_EQ(c.Pixels(91, 133), kZolty);
        // Track 2 is not signal-worked; crossing 1 is not the main one.
        EXPECT_EQ(c.Pixels(91, 148), kBialy);
        EXPECT_EQ(c.Pixels(128 + 91, 133), kBialy);
    }
}

TEST_F(PostDDrawTest, TextsOfTheColumns)
{
    p.TKoniec = 2500;
    p.AutoZmk = -3000;
    p.ZZPWsz = true;
    p.ZblP = {{"101", 0, 1, 61500, 0, 7900, false, false, false}, {"nieznany", 9, -1, -1, 0, 0, false, false, false}};
    p.ZblN = {{"202", -1, -1, 0, 0, 0, false, false, false}};
    p.Zdarzenia = {{8, 29999, "00p,101", ""}, {2, 900, "", ""}};
    TOUCanvas c(800, 500);
    std::vector<TOUCanvasCall> w;
    c.Recorder = &w;
    RysujStan(p, c, "Dąbrowa", false);
    const auto t = Teksty(w);
    ASSERT_GE(t.size(), 2u);
    EXPECT_EQ(t[0], std::make_pair(TPoint{5, 5}, std::string("Dąbrowa")));
    EXPECT_EQ(t[1].second, " (Kowalski) ZZP koniec=2500 autoZmk=-3000");
    EXPECT_GT(t[1].first.X, 5);

    const std::pair<TPoint, std::string> oczekiwane[] = {
        {{5, 22}, "przejazd 1"},
        {{5, 52}, "2 RgP, 0 RgL, 1 SD"},
        {{5, 82}, "LPoc: 2 z m"},
        {{5, 97}, "timSt: 12"},
        {{5, 127}, "tor 1 TZP"},
        {{5, 142}, "tor 2 ZMK"},
        {{133, 22}, "przejazd 2"},
        {{133, 82}, "LPoc: 1"},
        {{261, 22}, "-> kierunek P"},
        {{261, 52}, "101 tor 1/2 t=61 coz=7"},
        {{261, 67}, "nieznany tor [9] t=-1 coz=0"},
        {{261, 97}, "<- kierunek N"},
        {{261, 127}, "202 tor [-1] t=0 coz=0"},
        {{389, 22}, "zdarzenia"},
        {{389, 52}, "r=8 t=29 n=00p,101"},
        {{389, 67}, "r=2 t=0"},
    };
    for (const auto& o : oczekiwane) EXPECT_TRUE(Jest(t, o.first, o.second)) << o.second;
}

TEST_F(PostDDrawTest, ColumnsWrapAtTheCanvassWidth)
{
    TOUCanvas c(300, 600);
    std::vector<TOUCanvasCall> w;
    c.Recorder = &w;
    RysujStan(p, c, "D", false);
    const auto t = Teksty(w);
    // Two crossing columns fit; the trains start a band 240 lower at the left.
    EXPECT_TRUE(Jest(t, {133, 22}, "przejazd 2"));
    EXPECT_TRUE(Jest(t, {5, 262}, "-> kierunek P"));
    EXPECT_TRUE(Jest(t, {133, 262}, "zdarzenia"));
}

}  // namespace postd_draw_test
