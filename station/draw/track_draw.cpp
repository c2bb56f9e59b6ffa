#include "station/draw/track_draw.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <unordered_map>

#include "core/colors.h"
#include "core/draw/fonts.h"
#include "station/draw/symbol_draw.h"

namespace {

constexpr TColor KolorWyroznienia = 255;  // red
constexpr double PolRozstawu = 0.7175;    // half the standard gauge of 1.435
constexpr double PolPodkladu = 1.3;       // half the length of a sleeper
constexpr double PodkladyNaMetr = 1.5;
constexpr int32_t CieciwyDlugosci = 10;    // chords that measure a piece's length

// ---- Settings kept by a list for one restore ----

struct TZachowane;

// The kept settings of each list. Each entry is owned by its list (given
// to InsertAsOwned), so it goes when the list goes and takes itself out of
// here. Never freed itself, so that a list freed at exit still finds it.
std::unordered_map<const TSRKRysListaSymb*, TZachowane*>& Rejestr()
{
    static auto* rejestr = new std::unordered_map<const TSRKRysListaSymb*, TZachowane*>();
    return *rejestr;
}

struct TZachowane {
    const TSRKRysListaSymb* Lista = nullptr;
    TOUCanvas* Canvas = nullptr;  // the canvas the settings were taken from
    bool MaPioro = false;
    TSRKRysPioroPedzel Pioro;
    bool MaCzcionke = false;
    TSRKRysCzcionka Czcionka{0, "Arial", PtToFontHeight(13.0f), 0};

    TZachowane() = default;
    TZachowane(const TZachowane&) = delete;
    TZachowane& operator=(const TZachowane&) = delete;
    ~TZachowane() { Rejestr().erase(Lista); }
};

TZachowane& ZachowaneListy(TSRKRysListaSymb& Lista)
{
    auto& rejestr = Rejestr();
    const auto it = rejestr.find(&Lista);
    if (it != rejestr.end())
        return *it->second;
    auto nowe = std::make_unique<TZachowane>();
    nowe->Lista = &Lista;
    TZachowane* z = Lista.InsertAsOwned(std::move(nowe));
    rejestr[&Lista] = z;
    return *z;
}

// ---- Geometry ----

TNXMPoint2D Plus(const TNXMPoint2D& A, const TNXMPoint2D& V, double K)
{
    return TNXMPoint2D{A.x + K * V.x, A.y + K * V.y};
}

// The unit normal to the right of the direction from A to B (world y up);
// zero when A and B coincide.
TNXMPoint2D Nrm(const TNXMPoint2D& A, const TNXMPoint2D& B)
{
    const double dx = B.x - A.x;
    const double dy = B.y - A.y;
    const double d = std::hypot(dx, dy);
    if (d == 0.0)
        return TNXMPoint2D{};
    return TNXMPoint2D{dy / d, -dx / d};
}

bool Zerowy(const TNXMPoint2D& V)
{
    return V.x == 0.0 && V.y == 0.0;
}

// The normal at the start of a curve. When the first control point lies on
// the start, the curve leaves towards the second one (then the end).
TNXMPoint2D NrmPoczatku(const TNXMPoint2D& P0, const TNXMPoint2D& P1, const TNXMPoint2D& P2,
                        const TNXMPoint2D& P3)
{
    TNXMPoint2D n = Nrm(P0, P1);
    if (Zerowy(n))
        n = Nrm(P0, P2);
    if (Zerowy(n))
        n = Nrm(P0, P3);
    return n;
}

// The normal at the end of a curve, with the same fallback from the end.
TNXMPoint2D NrmKonca(const TNXMPoint2D& P0, const TNXMPoint2D& P1, const TNXMPoint2D& P2,
                     const TNXMPoint2D& P3)
{
    TNXMPoint2D n = Nrm(P2, P3);
    if (Zerowy(n))
        n = Nrm(P1, P3);
    if (Zerowy(n))
        n = Nrm(P0, P3);
    return n;
}

using TKrzywa = std::array<TNXMPoint2D, 4>;

// The curve moved sideways by D: the start and first control point along
// Ns, the second control point and end along Ne.
TKrzywa Przesun(const TKrzywa& K, const TNXMPoint2D& Ns, const TNXMPoint2D& Ne, double D)
{
    return TKrzywa{Plus(K[0], Ns, D), Plus(K[1], Ns, D), Plus(K[2], Ne, D), Plus(K[3], Ne, D)};
}

void RysujKrzywa(TOUCanvas& Canvas, const TOUMatrix2D& M, const TKrzywa& K)
{
    RysujBezier(Canvas, TransformPoint(K[0], M), TransformPoint(K[1], M), TransformPoint(K[2], M),
                TransformPoint(K[3], M), 0.0f, 0.0f);
}

void RysujKreske(TOUCanvas& Canvas, const TOUMatrix2D& M, const TNXMPoint2D& A, const TNXMPoint2D& B)
{
    RysujOdcinek(Canvas, TransformPoint(A, M), TransformPoint(B, M), 0.0f, 0.0f);
}

// Sleepers between curves A and B at the same parameter, about 1.5 per
// metre of Dlugosc, in the intermediate grey blended towards the background.
void RysujPodklady(const TSRKRysListaSymb& Lista, TOUCanvas& Canvas, const TOUMatrix2D& M, const TKrzywa& A,
                   const TKrzywa& B, double Dlugosc)
{
    const TColor kolor = Canvas.Pen.Color;
    Canvas.Pen.Color = NXGBlendColor(Lista.RolaPosr, Lista.RolaTlo, 0.3f);
    const double k = PodkladyNaMetr * Dlugosc;
    // A hair's tolerance so that a length measured as 9.999999999 m still
    // ends with its sleeper at the end.
    const int64_t n = static_cast<int64_t>(std::floor(k + 1e-9));
    for (int64_t i = 0; i <= n; ++i) {
        const double t = k > 0.0 ? static_cast<double>(i) / k : 0.0;
        RysujKreske(Canvas, M, NXMCubicBezierPoint(A[0], A[1], A[2], A[3], t),
                    NXMCubicBezierPoint(B[0], B[1], B[2], B[3], t));
    }
    Canvas.Pen.Color = kolor;
}

}  // namespace

TOURectF UstawWidok(const TOUView& Widok)
{
    return BoundsOf4Points(ViewScreenXYToWorld(0, 0, Widok), ViewScreenXYToWorld(Widok.Width, 0, Widok),
                           ViewScreenXYToWorld(0, Widok.Height, Widok),
                           ViewScreenXYToWorld(Widok.Width, Widok.Height, Widok));
}

bool Przecina(const TOURectF& A, const TOURectF& B)
{
    return A.Left < B.Right && A.Right > B.Left && A.Top < B.Bottom && A.Bottom > B.Top;
}

void UstawPioro(TSRKRysListaSymb& Lista, TOUCanvas& Canvas, const TOUView& Widok, float Grubosc,
                int32_t KolorPiora, int32_t KolorPedzla, bool Wyroznienie)
{
    TZachowane& z = ZachowaneListy(Lista);
    if (z.MaCzcionke && z.Canvas != &Canvas)
        z.MaCzcionke = false;
    z.Canvas = &Canvas;
    z.Pioro.Zachowaj(Canvas);
    z.MaPioro = true;

    // A value that names no colour (-1, or a role that does not exist)
    // leaves the brush or pen clear.
    const int32_t pedzel = KolorRoli(Lista, KolorPedzla);
    if (pedzel == KolorBrak) {
        Canvas.Brush.Style = bsClear;
    } else {
        Canvas.Brush.Style = bsSolid;
        Canvas.Brush.Color = pedzel;
    }

    const double skala = Widok.Zoom;
    const int32_t pioro = Wyroznienie ? KolorWyroznienia : KolorRoli(Lista, KolorPiora);
    if (pioro == KolorBrak || (!Wyroznienie && Grubosc == 0.0f && skala < 3.0)) {
        Canvas.Pen.Style = psClear;
        return;
    }
    Canvas.Pen.Style = psSolid;
    Canvas.Pen.Color = pioro;
    double w = 0.0;
    if (Grubosc > 0.0f)
        w = std::nearbyint(Grubosc * skala);
    else
        w = std::nearbyint(std::fabs(Grubosc));
    if (w == 0.0)
        w = 1.0;
    Canvas.Pen.Width = static_cast<int32_t>(std::min(w, 1.0e8));
}

void UstawCzcionke(TSRKRysListaSymb& Lista, TOUCanvas& Canvas, int32_t Kolor, const std::string& Nazwa,
                   float Rozmiar, TFontStyles Styl, bool Wyroznienie)
{
    TZachowane& z = ZachowaneListy(Lista);
    if (z.MaPioro && z.Canvas != &Canvas)
        z.MaPioro = false;
    z.Canvas = &Canvas;
    z.Czcionka.Zachowaj(Canvas);
    z.MaCzcionke = true;

    Canvas.Font.Color = Wyroznienie ? KolorWyroznienia : KolorRoli(Lista, Kolor);
    Canvas.Font.Name = Nazwa;
    Canvas.Font.Height = PtToFontHeight(Rozmiar);
    Canvas.Font.Style = Styl;
}

void PrzywrocPioro(TSRKRysListaSymb& Lista)
{
    const auto it = Rejestr().find(&Lista);
    if (it == Rejestr().end())
        return;
    TZachowane& z = *it->second;
    if (z.Canvas != nullptr) {
        if (z.MaPioro)
            z.Pioro.Przywroc(*z.Canvas);
        if (z.MaCzcionke)
            z.Czcionka.Przywroc(*z.Canvas);
    }
    z.MaPioro = false;
    z.MaCzcionke = false;
    z.Canvas = nullptr;
}

float FGrubosc(const TOUView& Widok, float Grubosc)
{
    return Grubosc > 0.0f ? Grubosc * Widok.Zoom : std::fabs(Grubosc);
}

void RysujTor(const TSRKRysListaSymb& Lista, TOUCanvas& Canvas, const TOUView& Widok, const TOUMatrix2D& Macierz,
              const TNXMPoint2D& P0, const TNXMPoint2D& P1, const TNXMPoint2D& P2, const TNXMPoint2D& P3)
{
    const TKrzywa os{P0, P1, P2, P3};
    if (!Lista.RysujSzyny) {
        RysujKrzywa(Canvas, Macierz, os);
        return;
    }
    const TNXMPoint2D ns = NrmPoczatku(P0, P1, P2, P3);
    const TNXMPoint2D ne = NrmKonca(P0, P1, P2, P3);
    if (Widok.Zoom > 2.5f)
        RysujPodklady(Lista, Canvas, Macierz, Przesun(os, ns, ne, PolPodkladu), Przesun(os, ns, ne, -PolPodkladu),
                      NXMCubicBezierLength(P0, P1, P2, P3, CieciwyDlugosci));
    RysujKrzywa(Canvas, Macierz, Przesun(os, ns, ne, PolRozstawu));
    RysujKrzywa(Canvas, Macierz, Przesun(os, ns, ne, -PolRozstawu));
}

void RysujZwr(const TSRKRysListaSymb& Lista, TOUCanvas& Canvas, const TOUView& Widok, const TOUMatrix2D& Macierz,
              const TNXMPoint2D& P0, const TNXMPoint2D& P1, const TNXMPoint2D& A2, const TNXMPoint2D& A3,
              const TNXMPoint2D& B2, const TNXMPoint2D& B3, float X, bool Zamkniecie1, bool Zamkniecie2)
{
    const double x = X;
    const TNXMPoint2D ns = NrmPoczatku(P0, P1, A2, A3);
    const TNXMPoint2D t0{-ns.y, ns.x};  // the switch's direction at its start
    // Branch 2 ends 3 m to the right of branch 1 (s = -1) or elsewhere (s = +1).
    const TNXMPoint2D prawa = Plus(A3, ns, 3.0);
    const double dx = B3.x - prawa.x;
    const double dy = B3.y - prawa.y;
    const double s = dx * dx + dy * dy > 9.0 ? 1.0 : -1.0;
    const TKrzywa galaz1{P0, P1, A2, A3};
    const TKrzywa galaz2{P0, P1, B2, B3};

    if (!Lista.RysujSzyny) {
        // The set branch starts at P0, the other 0.15 m beside it.
        RysujKrzywa(Canvas, Macierz,
                    TKrzywa{Plus(P0, ns, s * x * 0.15), Plus(P1, ns, s * x * 0.11), A2, A3});
        RysujKrzywa(Canvas, Macierz,
                    TKrzywa{Plus(P0, ns, -s * (1.0 - x) * 0.15), Plus(P1, ns, -s * (1.0 - x) * 0.11), B2, B3});
    } else {
        const TNXMPoint2D na = NrmKonca(P0, P1, A2, A3);
        const TNXMPoint2D nb = NrmKonca(P0, P1, B2, B3);
        if (Widok.Zoom > 2.5f)
            RysujPodklady(Lista, Canvas, Macierz, Przesun(galaz1, ns, na, s * PolPodkladu),
                          Przesun(galaz2, ns, nb, -s * PolPodkladu),
                          NXMCubicBezierLength(P0, P1, A2, A3, CieciwyDlugosci));
        const double z1 = std::clamp(1.5 * x - 0.5 * std::max(s, 0.0), 0.0, 1.0);
        const double z2 = std::clamp(1.5 * x - 0.5 * std::max(-s, 0.0), 0.0, 1.0);
        // Branch 1: the inner rail (the blade) moves with the blade position.
        TKrzywa wew1 = Przesun(galaz1, ns, na, -s * PolRozstawu);
        wew1[0] = Plus(wew1[0], ns, s * z1 * 0.15);
        wew1[1] = Plus(wew1[1], ns, s * z1 * 0.11);
        RysujKrzywa(Canvas, Macierz, wew1);
        RysujKrzywa(Canvas, Macierz, Przesun(galaz1, ns, na, s * PolRozstawu));
        // Branch 2.
        TKrzywa wew2 = Przesun(galaz2, ns, nb, s * PolRozstawu);
        wew2[0] = Plus(wew2[0], ns, -s * (1.0 - z2) * 0.15);
        wew2[1] = Plus(wew2[1], ns, -s * (1.0 - z2) * 0.11);
        RysujKrzywa(Canvas, Macierz, wew2);
        RysujKrzywa(Canvas, Macierz, Przesun(galaz2, ns, nb, -s * PolRozstawu));
    }

    if (!Zamkniecie1 && !Zamkniecie2)
        return;
    // Clamp locks: red ticks at the blade tips.
    const TColor kolor = Canvas.Pen.Color;
    const int32_t szerokosc = Canvas.Pen.Width;
    Canvas.Pen.Color = KolorWyroznienia;
    if (Widok.Zoom > 20.0f)
        Canvas.Pen.Width = 2;
    const bool przyE = (x == 0.0 && Zamkniecie2) || (x == 1.0 && Zamkniecie1);
    const bool przyH = (x == 1.0 && Zamkniecie2) || (x == 0.0 && Zamkniecie1);
    if (Lista.RysujSzyny) {
        const TNXMPoint2D e = Plus(Plus(P0, ns, s * PolRozstawu), t0, 0.3);
        const TNXMPoint2D h = Plus(Plus(P0, ns, -s * PolRozstawu), t0, 0.3);
        if (przyE)
            RysujKreske(Canvas, Macierz, Plus(e, ns, -s * 0.1), Plus(e, ns, s * 0.2));
        if (przyH)
            RysujKreske(Canvas, Macierz, Plus(h, ns, -s * 0.2), Plus(h, ns, s * 0.1));
    } else {
        TNXMPoint2D e = Plus(Plus(P0, ns, s * x * 0.15), t0, 0.3);
        TNXMPoint2D h = Plus(Plus(P0, ns, -s * (1.0 - x) * 0.15), t0, 0.3);
        if (przyE)
            e = Plus(e, ns, s * 0.2);
        if (przyH)
            h = Plus(h, ns, -s * 0.2);
        RysujKreske(Canvas, Macierz, h, e);
    }
    Canvas.Pen.Color = kolor;
    Canvas.Pen.Width = szerokosc;
}
