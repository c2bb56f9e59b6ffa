#pragma once
// What the station picture's tests share: a model loaded from a short layout
// text, a canvas with the colours the situation view leaves on it, a view
// whose world-to-screen mapping is easy to follow, the drawing call with its
// calls recorded, and pixel probes.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/colors.h"
#include "core/draw/canvas.h"
#include "core/view.h"
#include "picture/draw/picture.h"
#include "station/srk.h"
#include "tests/support/canvas_probe.h"
#include "tests/support/qt_env.h"
#include "tests/trains/support/trains_support.h"

namespace picture_test {

constexpr TColor kTloCiemne = 0x383838;  // a dark window's background
constexpr TColor kBialy = 0xFFFFFF;
constexpr TColor kCzarny = 0x000000;
constexpr TColor kCzerwony = 0x0000FF;
constexpr TColor kSzarySredni = 0xA0A0A0;
constexpr TColor kSzaryBezSekcji = 0xC0C0C0;

// A model, a W x H canvas and a view centred on (CX, CY) at Zoom pixels per
// unit: world (x, y) lands on (W / 2 + Zoom (x - CX), H / 2 - Zoom (y - CY)),
// rounded. The canvas carries a dark window's colours: brush 0x383838, pen
// and font white.
struct TScena {
    TSRK m;
    TOUCanvas C;
    TOUView V;
    std::vector<TOUCanvasCall> Zapis;

    explicit TScena(int32_t W = 200, int32_t H = 200, double CX = 0.0, double CY = 0.0, float Zoom = 10.0f)
        : C(W, H), V(MakeViewRecord(CX, CY, Zoom, 0.0f, 1.0f, W, H))
    {
        EnsureQtApp();
        UstawCiemne();
    }

    void UstawCiemne()
    {
        C.Brush = TOUBrush{kTloCiemne, bsSolid};
        C.Pen = TOUPen{kBialy, 1, psSolid};
        C.Font.Color = kBialy;
    }

    // Layout lines after the version line; no problem may be reported.
    void Uklad(const std::vector<std::string>& Linie) { trains_test::Wczytaj(m, Linie); }

    // The demo post's layout, read from the build's packed archives; false
    // when they cannot be read.
    bool Jarzebin()
    {
        trains_test::TDaneBudowy dane;
        TOUArrayOfString linie;
        if (!trains_test::TDaneBudowy::Jarzebin(linie)) return false;
        m.WczytajUklad(linie);
        return true;
    }

    // Adds to the model's symbol list a symbol of two filled squares 2 units
    // wide: green (0x00FF00) about its origin on its level 0, blue
    // (0xFF0000) from x = 2 to 4 on its level 1; returns its number.
    int32_t SymbolKwadraty()
    {
        return m.FSymbole->DodajSymbol({"wersja obj 2", "plinia z 4 -1 -1 1 -1 1 1 -1 1 c=65280 bc=65280 g=0 zmk=1",
                                        "plinia n 4 2 -1 4 -1 4 1 2 1 c=16711680 bc=16711680 g=0 zmk=1 z=1"},
                                       "kwadraty");
    }

    void Widok(double CX, double CY, float Zoom) { V = MakeViewRecord(CX, CY, Zoom, 0.0f, 1.0f, C.Width(), C.Height()); }

    // One drawing call, its canvas calls recorded into Zapis (emptied first).
    void Rysuj(bool Wypelnij = true, bool Stale = true, bool Zmienne = true)
    {
        Zapis.clear();
        C.Recorder = &Zapis;
        ::Rysuj(m, C, V, Wypelnij, Stale, Zmienne);
        C.Recorder = nullptr;
    }

    // Screen point of a world point, as the picture computes it.
    TPoint Ekran(double X, double Y) const
    {
        return TPoint{TSRK::FEkranX(static_cast<uint16_t>(C.Width()), static_cast<float>(X), static_cast<float>(V.CX),
                                    static_cast<float>(V.CY), V.Zoom),
                      TSRK::FEkranY(static_cast<uint16_t>(C.Height()), static_cast<float>(Y),
                                    static_cast<float>(V.CX), static_cast<float>(V.CY), V.Zoom)};
    }

    TColor Piksel(double X, double Y) const
    {
        const TPoint p = Ekran(X, Y);
        return C.Pixels(p.X, p.Y);
    }

    // The recorded calls of one kind.
    std::vector<TOUCanvasCall> Wywolania(TOUCanvasCall::TKind Rodzaj) const
    {
        std::vector<TOUCanvasCall> w;
        for (const TOUCanvasCall& c : Zapis)
            if (c.Kind == Rodzaj) w.push_back(c);
        return w;
    }

    // The recorded texts, in order.
    std::vector<std::string> Teksty() const
    {
        std::vector<std::string> t;
        for (const TOUCanvasCall& c : Zapis)
            if (c.Kind == TOUCanvasCall::ckText) t.push_back(c.Text);
        return t;
    }

    // The recorded text call with this text; a failure when there is none.
    TOUCanvasCall Tekst(const std::string& T) const
    {
        for (const TOUCanvasCall& c : Zapis)
            if (c.Kind == TOUCanvasCall::ckText && c.Text == T) return c;
        ADD_FAILURE() << "no text \"" << T << "\"";
        return TOUCanvasCall{};
    }
};

// Some pixel within R of (X, Y) has the colour.
inline bool JestW(const TOUCanvas& C, int32_t X, int32_t Y, TColor Kolor, int32_t R = 1)
{
    for (int32_t y = Y - R; y <= Y + R; ++y)
        for (int32_t x = X - R; x <= X + R; ++x)
            if (C.Pixels(x, y) == Kolor) return true;
    return false;
}

}  // namespace picture_test
