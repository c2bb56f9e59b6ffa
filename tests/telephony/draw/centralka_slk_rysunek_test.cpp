// The switchboard window painted: key colours, the tag's red frame, the
// bevel, and where the labels go.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/draw/canvas.h"
#include "core/draw/fonts.h"
#include "telephony/centralka_slk.h"
#include "telephony/draw/centralka_slk_rysunek.h"
#include "tests/support/qt_env.h"

namespace centralka_slk_rysunek_test {

class CentralkaSLKRysunekTest : public ::testing::Test {
protected:
    void SetUp() override {
        EnsureQtApp();
        c.UtworzOkno("", 0, true, true, true, true, false);
        c.WczytajKonfig({"lacze A a 0 0", "lacze B \"Brzezie&br;szlak\" 1 0",
                         "lacze C \"Bardzo długi opis linii telefonicznej\" 2 0"});
        c.ZmienRozmiar(400, 300);
        // Running, so that the tag menu opens.
        c.Krok(10, 10, 0.5);
    }
    TOUCanvas Maluj() {
        TOUCanvas k(400, 300);
        RysujCentralkeSLK(k, c, kTlo, QImage(), QImage());
        return k;
    }
    static constexpr TColor kTlo = RGBToColor(240, 240, 240);
    TCentralkaSLK c;
};

TEST_F(CentralkaSLKRysunekTest, KeysShowTheirStateColourWithARaisedBevel) {
    c.Wywolaj(0, false);
    const TOUCanvas k = Maluj();
    const TObszarTel& p = c.Lacza()[0].Panel;
    EXPECT_EQ(k.Pixels(p.Lewo + 2, p.Gora + 2), SLKCzerwony);
    // Light top-left edge, shadow bottom-right edge.
    EXPECT_EQ(k.Pixels(p.Lewo + 5, p.Gora), RGBToColor(255, 255, 255));
    EXPECT_EQ(k.Pixels(p.Lewo + 5, p.Gora + p.Wys - 1), RGBToColor(128, 128, 128));
    // An empty cell's key in the background colour of the switchboard.
    const TObszarTel& e = c.Lacza()[3].Panel;
    EXPECT_EQ(k.Pixels(e.Lewo + 2, e.Gora + 2), c.KolorTla());
    // Outside the keys: the window's colour.
    EXPECT_EQ(k.Pixels(2, 2), kTlo);
}

TEST_F(CentralkaSLKRysunekTest, ATaggedKeyIsARedFrameRoundItsStateColour) {
    c.MenuTabliczek(0, true);
    c.WybierzTabliczke(0);
    c.PrzyciskLacza(0);
    const TOUCanvas k = Maluj();
    const TSLKLacze& l = c.Lacza()[0];
    const TObszarTel& p = l.Panel;
    EXPECT_EQ(k.Pixels(p.Lewo + 2, p.Gora + 2), SLKCzerwony);
    EXPECT_EQ(k.Pixels(p.Lewo + l.KsztaltTabliczki.Lewo + 5, p.Gora + l.KsztaltTabliczki.Gora + 5), SLKZolty);
}

TEST_F(CentralkaSLKRysunekTest, LabelsAreCentredFittedAndTheTimerSitsTopRight) {
    TOUCanvas k(400, 300);
    const TSLKLacze& b = c.Lacza()[1];
    const TEtykietySLK e = UlozEtykietySLK(k, b);
    // Two lines: the first above the middle, the second from it.
    EXPECT_EQ(e.Opis2.Y, b.Panel.Wys / 2);
    EXPECT_LT(e.Opis1.Y, e.Opis2.Y);
    EXPECT_EQ(e.Opis1.X, (b.Panel.Szer - k.TextWidth(b.Opis1)) / 2);
    // A long description shrinks until it fits the key less 10 pixels or
    // the font is 8 pixels high.
    const TSLKLacze& d = c.Lacza()[2];
    const TEtykietySLK f = UlozEtykietySLK(k, d);
    k.Font.Height = f.Wysokosc;
    EXPECT_TRUE(k.TextWidth(d.Opis1) <= d.Panel.Szer - 10 || k.TextHeight(d.Opis1) <= 8);
    // The timer, 8 points, right-aligned 4 pixels from the edge.
    SetFontSizePt(k.Font, 8);
    EXPECT_EQ(f.Czas.X, d.Panel.Szer - k.TextWidth("0:00 s") - 4);
    EXPECT_EQ(f.Czas.Y, 4);

    std::vector<TOUCanvasCall> wywolania;
    TOUCanvas m(400, 300);
    m.Recorder = &wywolania;
    RysujCentralkeSLK(m, c, kTlo, QImage(), QImage());
    std::vector<std::string> teksty;
    for (const TOUCanvasCall& w : wywolania) {
        if (w.Kind == TOUCanvasCall::ckText) teksty.push_back(w.Text);
    }
    EXPECT_EQ(teksty, (std::vector<std::string>{"a", "0:00 s", "Brzezie", "szlak", "0:00 s",
                                                "Bardzo długi opis linii telefonicznej", "0:00 s"}));
}

}  // namespace centralka_slk_rysunek_test
