// The diagram's text measure on the canvas: the sizes the painter's canvas
// gets for the same font, height and style.

#include "desks/diagram/draw/pkw_miara.h"

#include <gtest/gtest.h>

#include <memory>

#include "core/draw/canvas.h"
#include "core/utils.h"
#include "tests/support/qt_env.h"

namespace pkw_miara_test {

TEST(PKWMiaraCanvas, JakPlotnoMalarza)
{
    // Qt needs its application object before fonts can be measured.
    EnsureQtApp();
    TPKWMiaraCanvas m;
    TOUCanvas c(10, 10);
    for (bool Grubo : {false, true}) {
        for (int32_t Pt : {8, 10, 14}) {
            SCOPED_TRACE(testing::Message() << Pt << " " << Grubo);
            c.Font.Name = "Tahoma";
            c.Font.Height = PtToFontHeight(static_cast<float>(Pt));
            c.Font.Style = Grubo ? fsBold : 0;
            int32_t w = 0;
            int32_t h = 0;
            // The text's outer spaces and its two-byte letter count in the measured size, so both
            // sides must get exactly the same string.
            m.Mierz("Tahoma", PtToFontHeight(static_cast<float>(Pt)), Grubo, " Jarzębin 12 ", w, h);
            EXPECT_EQ(w, c.TextWidth(" Jarzębin 12 "));
            EXPECT_EQ(h, c.TextHeight(" Jarzębin 12 "));
            // Equality alone would also hold if both sides measured 0.
            EXPECT_GT(w, 0);
            EXPECT_GT(h, 0);
        }
    }
}

TEST(PKWMiaraCanvas, GeometriaMierzyPrzezPlotno)
{
    EnsureQtApp();
    TPKW d;
    // Set before the geometry is computed, so that the label's box comes from this measure.
    d.UstawMiareTekstu(std::make_shared<TPKWMiaraCanvas>());
    TPKWOpis& o = d.OpisDodaj();
    o.Stan.Tekst = "12:00";
    d.PrzeliczGeometrie(true, 16);
    TOUCanvas c(10, 10);
    c.Font.Name = "Arial";
    // The label was given only its text, so this font has to equal a new label's default at zoom
    // 16.
    c.Font.Height = PtToFontHeight(8);
    const int32_t w = c.TextWidth("12:00");
    // The box width is the text width rounded up to even: 31 gives 32, and 32 stays 32.
    EXPECT_EQ(d.OpisDane(0).ProstOpisu.Width(), 2 * ((w + 1) / 2));
}

}  // namespace pkw_miara_test
