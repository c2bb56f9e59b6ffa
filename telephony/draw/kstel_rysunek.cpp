// The hook-switch detector's debug view.

#include "telephony/draw/kstel_rysunek.h"

#include <algorithm>
#include <cmath>

#include "core/utils.h"

void RysujStanKST(TKSTel& KST, TOUCanvas& Canvas) {
    KST.WlaczDebug();
    // Kept for lines with neither flag and put back after the list, so the axis texts use it too.
    const TColor tekst = Canvas.Font.Color;
    const TOUArrayOfString& linie = KST.LinieDebug();
    for (std::size_t i = 0; i < linie.size(); ++i) {
        // The leading space keeps a longer name that ends in "s" from matching.
        const bool s = linie[i].find(" s=1") != std::string::npos;
        const bool stan = linie[i].find(" stan=1") != std::string::npos;
        // Colours as 0x00BBGGRR.
        Canvas.Font.Color = s && stan ? 0x00E000 : s ? 0x0000FF : stan ? 0xFF4040 : tekst;
        Canvas.TextOut(5, 5 + 15 * static_cast<int32_t>(i), linie[i]);
    }
    Canvas.Font.Color = tekst;

    Canvas.Brush.Style = bsClear;
    Canvas.Pen.Color = 0xC0C0C0;
    Canvas.Rectangle(200, 20, 456, 121);
    Canvas.Pen.Color = 0x00E000;
    const auto& widmo = KST.WidmoDebug();
    // Values up to 0.01 are neither drawn nor considered for the peak, so a silent block reports 0
    // at 0 Hz. Of equal peaks the first one wins.
    float najwieksza = 0.0f;
    int32_t indeks = 0;
    for (int32_t j = 0; j < 256; ++j) {
        const float v = widmo[static_cast<std::size_t>(j)];
        if (v <= 0.01f) continue;
        if (v > najwieksza) {
            najwieksza = v;
            indeks = j;
        }
        Canvas.MoveTo(200 + j, 120);
        // A value of 1 is 100 pixels high: 0.25 reaches y = 95, and larger values than 1 stop at
        // the frame's top, y = 20.
        Canvas.LineTo(200 + j, std::max(20, 120 - RoundClamp(100.0 * v, -1000000, 1000000)));
    }
    Canvas.Brush.Style = bsClear;
    Canvas.TextOut(186, 115, "0");
    Canvas.TextOut(186, 14, "1");
    Canvas.TextOut(197, 125, "0");
    Canvas.TextOut(425, 125, "22050 Hz");
    // Index 255 stands for 22050 Hz, so a peak at index 51 reads 4410 Hz.
    Canvas.TextOut(250, 125, "max: h=" + FloatToStrPt(4, najwieksza) +
                                 " f=" + std::to_string(RoundClamp(indeks / 255.0 * 22050, 0, 22050)) + " Hz");
}
