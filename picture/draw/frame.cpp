// The frame of the station picture: set-up, the loop over levels, the order
// of the families within a level and the placement marker.

#include <cstddef>

#include "core/colors.h"
#include "picture/draw/families.h"
#include "picture/draw/frame.h"
#include "picture/draw/picture.h"
#include "picture/texts.h"
#include "picture/visibility.h"
#include "station/draw/symbol_draw.h"
#include "station/draw/track_draw.h"

namespace {


// The families of one level, in drawing order: what comes later covers what
// came before. The full order is: track pieces, switches, sensors and
// track-side objects, brake shoes, derailers, indicator boards, gantries,
// semaphores, light signals, road signals, barriers, placed symbols and
// drawing primitives, trains; a family joins the list at its place.
constexpr TRodzinaRysunku kRodziny[] = {
    RysujOdcinki,
    RysujZwrotnice,
    RysujCzujniki,
    RysujPlozy,
    RysujWykolejnice,
    RysujWskazniki,
    RysujBramki,
    RysujSygnKs,
    RysujSygnSw,
    RysujSygnDr,
    RysujRogatki,
    RysujSymbole,
    RysujPociagi,
};

// The red marker where the situation view will place something: a bar across
// the track, a stem behind the point and an arrow head whose tip lies on the
// point and points in the marker's heading. Pixel sizes.
void RysujZnacznik(TRysunekStacji& R)
{
    const TSRK& m = R.Model;
    if (!m.FZnacznikJest || m.FZnacznikOdc >= m.FOdc.size()) return;
    const TSRKPolOdc pol{static_cast<int16_t>(m.FZnacznikOdc), m.FZnacznikPol, m.FZnacznikKier, 1};
    double x = 0.0, y = 0.0, kurs = 0.0;
    m.FPolozenieNaTorze(pol, x, y, kurs);
    const double k = 1.0 / R.Zoom;
    const auto p = [&](double Bok, double Wzdluz) { return R.EkranPrzes(x, y, kurs, Bok * k, Wzdluz * k); };
    R.Canvas.Pen.Width = 2;
    R.Canvas.Pen.Color = clRed;
    R.Linia(p(8, 0), p(-8, 0));
    R.Linia(p(0, 0), p(0, -80));
    const TPoint grot = p(0, 0);
    R.Linia(p(8, -20), grot);
    R.Linia(grot, p(-8, -20));
    R.Canvas.Pen.Width = 1;
    R.Canvas.Pen.Color = R.KolorPierwszy;
    R.Canvas.Brush.Color = R.KolorTla;
}

}  // namespace

TRysunekStacji::TRysunekStacji(const TSRK& M, TOUCanvas& C, const TOUView& V)
    : Model(M), Canvas(C), Symbole(*M.FSymbole), Widok(V)
{
    Obszar = UstawWidok(Widok);
    Macierz = ViewToMatrix(Widok);
    W = Canvas.Width();
    H = Canvas.Height();
    Zoom = Widok.Zoom;
    CX = Widok.CX;
    CY = Widok.CY;
    KolorTla = ColorToRGB(Canvas.Brush.Color);
    KolorPierwszy = ColorToRGB(Canvas.Pen.Color);
    Ciemne = GetRValue(KolorTla) < 128;
    SzaryElementu = Ciemne ? 0x808080 : 0xC0C0C0;
    Debug = Model.Debugmode;
    CzasSymboli = Model.Czas() * 86400.0;
}

double TRysunekStacji::Zasieg() const
{
    return ZasiegWidoku(W, H, Zoom);
}

bool TRysunekStacji::WZasiegu(double X, double Y, double Granica) const
{
    return BlizejNiz(CX, CY, X, Y, Granica);
}

bool TRysunekStacji::NaPoziomieToru(const TSRKPolOdc& Pol) const
{
    int32_t poziom = 0;
    return PoziomNaTorze(Model, Pol, poziom) && poziom == Poziom;
}

TPoint TRysunekStacji::Ekran(double X, double Y) const
{
    const auto szer = static_cast<uint16_t>(W);
    const auto wys = static_cast<uint16_t>(H);
    const auto cx = static_cast<float>(CX);
    const auto cy = static_cast<float>(CY);
    return TPoint{TSRK::FEkranX(szer, static_cast<float>(X), cx, cy, Zoom),
                  TSRK::FEkranY(wys, static_cast<float>(Y), cx, cy, Zoom)};
}

TPoint TRysunekStacji::EkranPrzes(double X, double Y, double Kurs, double Bok, double Wzdluz) const
{
    const auto szer = static_cast<uint16_t>(W);
    const auto wys = static_cast<uint16_t>(H);
    const auto x = static_cast<float>(X);
    const auto y = static_cast<float>(Y);
    const auto kurs = static_cast<float>(Kurs);
    const auto bok = static_cast<float>(Bok);
    const auto wzdluz = static_cast<float>(Wzdluz);
    const auto cx = static_cast<float>(CX);
    const auto cy = static_cast<float>(CY);
    return TPoint{TSRK::FEkranXPrzes(szer, bok, wzdluz, x, y, kurs, cx, cy, Zoom),
                  TSRK::FEkranYPrzes(wys, bok, wzdluz, x, y, kurs, cx, cy, Zoom)};
}

void TRysunekStacji::Linia(const TPoint& A, const TPoint& B)
{
    Canvas.MoveTo(A.X, A.Y);
    Canvas.LineTo(B.X, B.Y);
}

void TRysunekStacji::NapisNad(const std::string& Tekst, const TPoint& P)
{
    Canvas.TextOut(P.X - Canvas.TextWidth(Tekst) / 2, P.Y - 6, Tekst);
}

void TRysunekStacji::Etykieta(const std::string& Tekst, const TPoint& P, double Kurs)
{
    const TPolozenieTekstu t = PolozenieEtykiety(Canvas.TextWidth(Tekst), Kurs, P.X, P.Y);
    Canvas.TextOut(t.X, t.Y, Tekst);
}

bool TRysunekStacji::KolorToru(int16_t NrIt, bool Elektr, TColor& Kolor) const
{
    if (!Debug) {
        Kolor = Elektr ? KolorPierwszy : SzarySredni;
        return true;
    }
    if (NrIt < 0) {
        Kolor = 0xC0C0C0;
        return true;
    }
    if (static_cast<std::size_t>(NrIt) >= Model.FIt.size()) return false;
    Kolor = Model.FIt[static_cast<std::size_t>(NrIt)]->LiczbaOsi != 0 ? clRed : KolorPierwszy;
    return true;
}

void Rysuj(const TSRK& Model, TOUCanvas& Canvas, const TOUView& Widok, bool Wypelnij, bool Stale, bool Zmienne)
{
    TRysunekStacji R(Model, Canvas, Widok);
    UstawTlo(R.Symbole, R.Ciemne);
    Canvas.Font.Color = R.KolorPierwszy;
    if (Wypelnij) Canvas.FillRect(TRect{0, 0, R.W, R.H});
    Canvas.Font.Name = "Arial";
    Canvas.Font.SetSize(8);
    if (!Stale && !Zmienne) Stale = Zmienne = true;
    R.Stale = Stale;
    R.Zmienne = Zmienne;

    // The fixed pass draws level 0 only; every element of another level
    // belongs to the changing layer. Negative levels hold hidden elements,
    // shown in debug mode.
    const int32_t najwyzszy = Model.FMaxZ;
    for (int32_t poziom = R.Debug ? -10 : 0; poziom <= najwyzszy; ++poziom) {
        if (poziom != 0 && !Zmienne) continue;
        R.Poziom = poziom;
        for (const TRodzinaRysunku rodzina : kRodziny) rodzina(R);
        // The marker comes after the trains of the highest level, over them.
        // It moves with the pointer, so it belongs to the changing layer: a
        // marker in the fixed layer would stay behind in the background
        // after it is moved or cleared.
        if (poziom == najwyzszy && Zmienne) RysujZnacznik(R);
    }

    Canvas.Brush.Color = R.KolorTla;
    Canvas.Pen.Color = R.KolorPierwszy;
    Canvas.Font.Color = R.KolorPierwszy;
}
