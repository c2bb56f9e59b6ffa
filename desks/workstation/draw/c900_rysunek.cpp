// The C900 windows' pictures.

#include "desks/workstation/draw/c900_rysunek.h"

#include <algorithm>

#include "core/draw/resource_picture.h"
#include "core/draw/watermark.h"
#include "core/resources.h"
#include "desks/diagram/draw/pkw_rysuj.h"

QImage LogoC900(const std::string& Folder, TColor Tlo)
{
    QImage Logo;
    // The archive is asked for the file first, so loading is tried only on an entry that exists;
    // when either step fails, the one-pixel image below is built instead.
    if (OUORSHasFileFrom(Folder + "/c900.ors", "logo.bmp", false) &&
        LoadResourcePicture(Folder, "c900.ors", "logo.bmp", false, false, 2, Logo))
        return Logo;
    Logo = QImage(1, 1, QImage::Format_RGB32);
    // TColor keeps red in its low byte, so 0x0070FF becomes qRgb(255, 112, 0).
    Logo.setPixel(0, 0, qRgb(Tlo & 0xFF, (Tlo >> 8) & 0xFF, (Tlo >> 16) & 0xFF));
    return Logo;
}

void RysujOknoC900(TMNC900& s, int32_t n, TOUCanvas& c, const QImage& Logo)
{
    if (n < 0 || static_cast<size_t>(n) >= s.Okna().size())
        return;
    const TMNC900FormElem& o = s.Okna()[static_cast<size_t>(n)];
    // Pasek is dereferenced below, so a window without a bar leaves before anything is painted.
    if (o.Obraz < 0 || static_cast<size_t>(o.Obraz) >= s.Obrazy().size() || !o.Pasek)
        return;
    const TObrazMon& p = s.Obrazy()[static_cast<size_t>(o.Obraz)];
    TPKW& d = s.Diagram();
    const float Zoom = d.SkalaBazowa() * p.Zoom;
    Rysuj(d, c, s.FazaMigania() && d.JestMiganie(), p.X, p.Y, Zoom, true, s.OpcjeRys());
    TPKW& Pasek = *o.Pasek;
    const float bx = 0.5f * s.SzerPaska();
    const float by = 0.5f * s.WysPaska();
    Rysuj(Pasek, c, s.FazaMigania() && Pasek.JestMiganie(), bx, by, Zoom, false, s.OpcjeRys());
    // The clamp keeps the 16-bit size from wrapping: a width of 65536 would otherwise become 0.
    const auto w = static_cast<uint16_t>(std::clamp(c.Width(), 0, 65535));
    const auto h = static_cast<uint16_t>(std::clamp(c.Height(), 0, 65535));
    // The logo's centre lies 11.5 units from the bar's right edge and 6.5 from its bottom,
    // converted with the bar's own centre and zoom so that it follows the bar.
    const int32_t lx = TPKW::EkranX(w, s.SzerPaska() - 11.5f, bx, Zoom);
    const int32_t ly = TPKW::EkranY(h, s.WysPaska() - 6.5f, by, Zoom);
    c.Draw(lx - Logo.width() / 2, ly - Logo.height() / 2, Logo);
    DrawWatermark(c);
}
