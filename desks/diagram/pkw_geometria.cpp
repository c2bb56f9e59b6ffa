// The screen geometry of a diagram: when it is rebuilt, the order of its
// passes, and the geometry of tracks (body line, end pieces cut at points,
// joints between track circuits, outline polygons, double lines and mark
// lines, the area mark and circle of the label point, label and bounding
// rectangles). Screen points are whole pixels, y down, relative to the
// model origin; sizes given for view zoom 1 are multiplied by KZ.

#include "desks/diagram/pkw.h"

#include <algorithm>
#include <cmath>

#include "desks/diagram/pkw_pomocnicze.h"

using pkw::Margines;
using pkw::Podloga;
using pkw::Poprawny;
using pkw::PoszerzLinia;
using pkw::PoszerzRogami;
using pkw::Sufit;
using pkw::Zaokr;

namespace {

// A band of width w split into the half widths left (A) and right (B) of the
// line: the odd pixel of an even width goes to the left.
void PolSzerokosci(float w, float& A, float& B)
{
    const int32_t r = Zaokr(w);
    if (r % 2 != 0) {
        A = B = static_cast<float>((r - 1) / 2);
    } else {
        A = static_cast<float>(r / 2);
        B = static_cast<float>(r / 2 - 1);
    }
    A = std::max(A, 1.0f);
    B = std::max(B, 1.0f);
}

// The track is drawn from right to left on the screen; the end piece line
// runs from the track's end inwards.
bool WLewo(const TPKWTor& t)
{
    if (t.LiniaCiala.size() >= 2)
        return t.LiniaCiala.front().X > t.LiniaCiala.back().X;
    if (t.LiniaPocz.size() >= 2)
        return t.LiniaPocz.front().X > t.LiniaPocz.back().X;
    if (t.LiniaKon.size() >= 2)
        return t.LiniaKon.front().X <= t.LiniaKon.back().X;
    return false;
}

double Dlugosc(TPoint a, TPoint b)
{
    return std::hypot(static_cast<double>(b.X) - a.X, static_cast<double>(b.Y) - a.Y);
}

void Kierunek(TPoint a, TPoint b, float& ux, float& uy)
{
    const double l = Dlugosc(a, b);
    ux = l > 0 ? static_cast<float>((static_cast<double>(b.X) - a.X) / l) : 0.0f;
    uy = l > 0 ? static_cast<float>((static_cast<double>(b.Y) - a.Y) / l) : 0.0f;
}

// One offset point at a cap, with the second point of a two-point rule.
struct TPKWPktKonca {
    TPoint p;
    bool Drugi = false;
    TPoint q;
};

void UstawWarstwe(TPKWKontekstPrzes& k, int32_t Warstwa)
{
    k = TPKWKontekstPrzes{};
    k.Warstwa1 = Warstwa == 1;
    k.Warstwa2 = Warstwa == 2;
    k.Warstwa3 = Warstwa == 3;
}

void UstawKoniec(TPKWKontekstPrzes& k, bool Wierzch, bool Korzen, int32_t W)
{
    k.Wierzch = Wierzch;
    k.Korzen = Korzen;
    k.SzerZlacza = W;
    k.Przerwa = false;
}

void UstawNaroze(TPKWKontekstPrzes& k)
{
    UstawKoniec(k, false, false, 0);
}

}  // namespace

TPoint TPKW::FEkran(const TPKWPnt2& p) const
{
    return {Zaokr(FZoom * p.x), -Zaokr(FZoom * p.y)};
}

void TPKW::PrzeliczGeometrie(bool Wymus, float Zoom)
{
    if ((Zoom == FZoom && !Wymus) || FZmiany)
        return;
    FZoom = Zoom;
    FkZ = FSkalaBazowa != 0 ? Zoom / FSkalaBazowa : 0.0f;
    for (size_t i = 0; i < FTor.size(); ++i)
        FGeomTor(FTor[i], static_cast<int32_t>(i));
    for (int32_t i = 0; i < ZwrLiczba(); ++i)
        FGeomZwr(i);
    // The marks that points copy onto their tracks follow the new end pieces
    // and mark lines.
    for (int32_t i = 0; i < ZwrLiczba(); ++i) {
        const TPKWStanZwr& s = FZwr[i].Stan;
        if (s.Kolor6.Kolor >= 0 || s.Kolor6.Drugi >= 0 || s.Kolor7.Kolor >= 0 || s.Kolor7.Drugi >= 0)
            ZwrUstawStan(i, ZwrStan(i));
    }
    for (TPKWPrzej& p : FPrzej)
        FGeomPrzejLinie(p);
    for (TPKWPLinia& l : FPLinia)
        FGeomPLinia(l);
    if (!FPrzyp.empty())
        FStosujPrzypisania();
    if (!FSzablony.empty())
        FRozwiazSzablony();
    FGeomProstokaty();
}

// ---- Tracks ----

void TPKW::FGeomTor(TPKWTor& t, int32_t i)
{
    if (t.Punkty.size() < 2)
        return;
    const TPKWParametry& p = FParam;
    // Reset and outline mode: drawn as outlines from 3 pixels of width up.
    t.LiniaPocz.clear();
    t.ObrysPocz.clear();
    t.LiniaKon.clear();
    t.ObrysKon.clear();
    t.TrybObrysu = !t.Obwod.empty() ? Zaokr(p.SzerToruObw * FkZ) > 2
                                    : Zaokr(p.SzerToruBezObw * FkZ) > 2 && p.KreskaToruBezObw == 0;
    t.SzerZlaczaPocz = t.SzerZlaczaKon = 0;
    t.BezZlacza.fill(false);

    // Joints between two track circuits and at the root of points.
    if ((p.SzerZlacza1 > 0 || p.SzerZlacza2 > 0) && t.Typ != 7) {
        auto Zlacze = [&](int32_t Sasiad, int32_t Zwr, int32_t& Szer) {
            if (Poprawny(FTor, Sasiad)) {
                const TPKWTor& s = FTor[Sasiad];
                if (!t.Obwod.empty() && s.Typ != 7 && !s.Obwod.empty() && t.Obwod != s.Obwod)
                    Szer = (t.Typ == 6 || s.Typ == 6) ? p.SzerZlacza2 : p.SzerZlacza1;
            }
            if (Poprawny(FZwr, Zwr) && FZwr[Zwr].TorK == i)
                Szer = p.SzerZlacza1;
        };
        Zlacze(t.TorPocz, t.ZwrPocz, t.SzerZlaczaPocz);
        Zlacze(t.TorKon, t.ZwrKon, t.SzerZlaczaKon);
    }

    t.LiniaCiala.resize(t.Punkty.size());
    for (size_t k = 0; k < t.Punkty.size(); ++k)
        t.LiniaCiala[k] = FEkran(t.Punkty[k]);

    FGeomTorKonce(t, i);
    FGeomTorObrys(t, i);
    FGeomTorPasy(t, i);
    FGeomTorObszar(t);
    FGeomTorProstokaty(t);
}

// End pieces: a branch track of points loses its first pixels at the
// vertex to a short piece of its own (a root track never does).
void TPKW::FGeomTorKonce(TPKWTor& t, int32_t i)
{
    auto Tnij = [&](int32_t Zwr, bool Pocz) {
        if (!Poprawny(FZwr, Zwr))
            return;
        const std::string Niesc = ZwrAtrybut(Zwr, "niesc");
        if (!Niesc.empty() && Niesc != "0")
            return;
        if (FZwr[Zwr].Tor1 != i && FZwr[Zwr].Tor2 != i)
            return;
        TPKWLiniaP& L = t.LiniaCiala;
        if (L.size() < 2)
            return;
        const TPoint P0 = Pocz ? L[0] : L[L.size() - 1];
        const TPoint P1 = Pocz ? L[1] : L[L.size() - 2];
        const double Dl = Dlugosc(P0, P1);
        float tt = 0.0f;
        if (Dl != 0) {
            const int32_t Odc = (P0.X == P1.X || P0.Y == P1.Y) ? FParam.DlOdcProsty : FParam.DlOdcUkosny;
            tt = static_cast<float>(Odc * FkZ / Dl);
        }
        TPoint C = P1;
        if (tt < 1) {
            C = {Zaokr(static_cast<double>(P0.X) + Zaokr(static_cast<float>(P1.X - P0.X) * tt)),
                 Zaokr(static_cast<double>(P0.Y) + Zaokr(static_cast<float>(P1.Y - P0.Y) * tt))};
        }
        if (!(tt > 0))
            return;
        (Pocz ? t.LiniaPocz : t.LiniaKon) = {P0, C};
        if (tt < 1) {
            (Pocz ? L.front() : L.back()) = C;
        } else if (L.size() < 3) {
            L.clear();
        } else if (Pocz) {
            L.erase(L.begin());
        } else {
            L.pop_back();
        }
    };
    Tnij(t.ZwrPocz, true);
    Tnij(t.ZwrKon, false);
}

namespace {

// Adds a cap point to a polygon: the second point of a two-point rule lies
// before the first (Przed) or after it; returns the index of the first.
int32_t DodajKoniec(TPKWLiniaP& L, const TPKWPktKonca& k, bool Przed)
{
    if (k.Drugi && Przed)
        L.push_back(k.q);
    L.push_back(k.p);
    const int32_t n = static_cast<int32_t>(L.size()) - 1;
    if (k.Drugi && !Przed)
        L.push_back(k.q);
    return n;
}

}  // namespace

// Outline polygons of the body and the end pieces (layer 1).
void TPKW::FGeomTorObrys(TPKWTor& t, int32_t i)
{
    const TPKWParametry& p = FParam;
    float A = 0, B = 0;
    PolSzerokosci((!t.Obwod.empty() ? p.SzerToruObw : p.SzerToruBezObw) * FkZ, A, B);
    if (A != B && WLewo(t))
        std::swap(A, B);
    UstawWarstwe(FKont, 1);

    // Computes a point, and a rule's second point on request.
    auto Koniec = [this](TPoint P, TPoint Q, float d) {
        TPKWPktKonca k;
        k.p = PunktKonca(P, Q, d);
        if (FKont.ZadanieDrugiego) {
            FKont.DrugiPrzebieg = true;
            k.q = PunktKonca(P, Q, d);
            FKont.DrugiPrzebieg = false;
            k.Drugi = true;
        }
        return k;
    };
    auto Naroze = [this](TPKWLiniaP& L, TPoint a, TPoint b, TPoint c, float d) {
        const TPoint p1 = PunktNaroza(a, b, c, d);
        if (!FKont.ZadanieDrugiego) {
            L.push_back(p1);
            return;
        }
        const bool Odwr = FKont.Odwrocona;
        FKont.DrugiPrzebieg = true;
        const TPoint p2 = PunktNaroza(a, b, c, d);
        FKont.DrugiPrzebieg = false;
        L.push_back(Odwr ? p2 : p1);
        L.push_back(Odwr ? p1 : p2);
    };
    auto Korzen = [this, i](int32_t Zwr) { return Poprawny(FZwr, Zwr) && FZwr[Zwr].TorK == i; };

    const TPKWLiniaP& L = t.LiniaCiala;
    const size_t n = L.size();
    if (n >= 2) {
        TPKWLiniaP& O = t.ObrysCiala;
        O.clear();
        UstawNaroze(FKont);
        for (size_t k = 1; k + 1 < n; ++k)
            Naroze(O, L[k - 1], L[k], L[k + 1], -A);

        UstawKoniec(FKont, false, Korzen(t.ZwrKon),
                    t.TrybObrysu ? (t.LiniaKon.empty() ? t.SzerZlaczaKon : p.SzerZlaczaOdc) : 0);
        t.ZlaczeCialaKon[0] = DodajKoniec(O, Koniec(L[n - 1], L[n - 2], A), true);
        t.ZlaczeCialaKon[1] = DodajKoniec(O, Koniec(L[n - 1], L[n - 2], -B), false);
        if (FKont.Przerwa)
            t.BezZlacza[t.LiniaKon.empty() ? zlCialoKon : zlKonCiecie] = true;

        UstawNaroze(FKont);
        for (size_t k = n - 2; k >= 1; --k)
            Naroze(O, L[k + 1], L[k], L[k - 1], -B);

        UstawKoniec(FKont, false, Korzen(t.ZwrPocz),
                    t.TrybObrysu ? (t.LiniaPocz.empty() ? t.SzerZlaczaPocz : p.SzerZlaczaOdc) : 0);
        const TPKWPktKonca Lewy = Koniec(L[0], L[1], -A);
        const int32_t Wstaw = Lewy.Drugi ? 2 : 1;
        O.insert(O.begin(), Lewy.p);
        if (Lewy.Drugi)
            O.insert(O.begin() + 1, Lewy.q);
        t.ZlaczeCialaKon[0] += Wstaw;
        t.ZlaczeCialaKon[1] += Wstaw;
        t.ZlaczeCialaPocz[0] = 0;
        t.ZlaczeCialaPocz[1] = DodajKoniec(O, Koniec(L[0], L[1], B), true);
        if (FKont.Przerwa)
            t.BezZlacza[t.LiniaPocz.empty() ? zlCialoPocz : zlPoczCiecie] = true;
    } else {
        // The end pieces took the whole body: no outline of another zoom
        // stays behind.
        t.ObrysCiala.clear();
    }

    // The end pieces: the cap at the cut point and the cap at the points
    // vertex. The start piece runs along the track, the end piece against it,
    // so the offsets of its left and right change sign.
    const int32_t W = t.TrybObrysu ? p.SzerZlaczaOdc : 0;
    auto Odcinek = [&](const TPKWLiniaP& Linia, bool Pocz, TPKWLiniaP& O, TPKWZlacze& ZlWierzch,
                       TPKWZlacze& ZlCiecie, TPKWMiejsceZlacza MWierzch, TPKWMiejsceZlacza MCiecie) {
        if (Linia.size() != 2)
            return;
        const TPoint V = Linia[0];
        const TPoint C = Linia[1];
        const float s = Pocz ? -1.0f : 1.0f;
        UstawKoniec(FKont, false, false, W);
        const TPKWPktKonca CL = Koniec(C, V, -s * A);
        const TPKWPktKonca CR = Koniec(C, V, s * B);
        if (FKont.Przerwa)
            t.BezZlacza[MCiecie] = true;
        UstawKoniec(FKont, true, false, W);
        const TPKWPktKonca VL = Koniec(V, C, s * A);
        const TPKWPktKonca VR = Koniec(V, C, -s * B);
        if (FKont.Przerwa)
            t.BezZlacza[MWierzch] = true;
        // Start piece [vertex left, cut left, cut right, vertex right]; the
        // end piece the same from the right.
        const TPKWPktKonca& V1 = Pocz ? VL : VR;
        const TPKWPktKonca& C1 = Pocz ? CL : CR;
        const TPKWPktKonca& C2 = Pocz ? CR : CL;
        const TPKWPktKonca& V2 = Pocz ? VR : VL;
        O.clear();
        ZlWierzch[0] = DodajKoniec(O, V1, false);
        ZlCiecie[0] = DodajKoniec(O, C1, true);
        ZlCiecie[1] = DodajKoniec(O, C2, false);
        ZlWierzch[1] = DodajKoniec(O, V2, true);
    };
    Odcinek(t.LiniaPocz, true, t.ObrysPocz, t.ZlaczePoczWierzch, t.ZlaczePoczCiecie, zlPoczWierzch, zlPoczCiecie);
    Odcinek(t.LiniaKon, false, t.ObrysKon, t.ZlaczeKonWierzch, t.ZlaczeKonCiecie, zlKonWierzch, zlKonCiecie);
}

namespace {

// The two lines of a band along a polyline, one point per polyline point.
// The caps of the ends carry their root flags and joint widths; a rule's
// second point does not count here.
struct TPasmo {
    float A = 0;  // left half width
    float B = 0;  // right half width
    int32_t WPocz = 0;
    int32_t WKon = 0;
    bool KorzenPocz = false;
    bool KorzenKon = false;
};

}  // namespace

// Double lines (layer 2) and mark lines (layer 3) of the body and the end
// pieces.
void TPKW::FGeomTorPasy(TPKWTor& t, int32_t i)
{
    const TPKWParametry& p = FParam;
    auto Korzen = [this, i](int32_t Zwr) { return Poprawny(FZwr, Zwr) && FZwr[Zwr].TorK == i; };

    auto Linie = [this, &t](const TPasmo& m, std::array<TPKWLiniaP, 2>& Cialo, std::array<TPKWLiniaP, 2>& Pocz,
                            std::array<TPKWLiniaP, 2>& Kon, int32_t WOdc) {
        const TPKWLiniaP& L = t.LiniaCiala;
        const size_t n = L.size();
        if (n >= 2) {
            TPKWLiniaP Lewa(n);
            TPKWLiniaP Prawa(n);
            UstawKoniec(FKont, false, m.KorzenPocz, m.WPocz);
            Lewa[0] = PunktKonca(L[0], L[1], -m.A);
            Prawa[0] = PunktKonca(L[0], L[1], m.B);
            UstawNaroze(FKont);
            for (size_t k = 1; k + 1 < n; ++k) {
                Lewa[k] = PunktNaroza(L[k - 1], L[k], L[k + 1], -m.A);
                Prawa[k] = PunktNaroza(L[k - 1], L[k], L[k + 1], m.B);
            }
            UstawKoniec(FKont, false, m.KorzenKon, m.WKon);
            Lewa[n - 1] = PunktKonca(L[n - 1], L[n - 2], m.A);
            Prawa[n - 1] = PunktKonca(L[n - 1], L[n - 2], -m.B);
            Cialo = {std::move(Lewa), std::move(Prawa)};
        }
        auto Odcinek = [&](const TPKWLiniaP& Linia, bool NaPocz, std::array<TPKWLiniaP, 2>& Wynik) {
            if (Linia.size() != 2)
                return;
            const TPoint V = Linia[0];
            const TPoint C = Linia[1];
            const float s = NaPocz ? -1.0f : 1.0f;
            UstawKoniec(FKont, true, false, WOdc);
            const TPoint VL = PunktKonca(V, C, s * m.A);
            const TPoint VR = PunktKonca(V, C, -s * m.B);
            UstawKoniec(FKont, false, false, WOdc);
            const TPoint CL = PunktKonca(C, V, -s * m.A);
            const TPoint CR = PunktKonca(C, V, s * m.B);
            Wynik = {TPKWLiniaP{VL, CL}, TPKWLiniaP{VR, CR}};
        };
        Odcinek(t.LiniaPocz, true, Pocz);
        Odcinek(t.LiniaKon, false, Kon);
    };

    const bool Lewo = WLewo(t);
    TPasmo Podw;
    PolSzerokosci(p.OdstepPodw * FkZ, Podw.A, Podw.B);
    if (Podw.A != Podw.B && Lewo)
        std::swap(Podw.A, Podw.B);
    Podw.KorzenPocz = Korzen(t.ZwrPocz);
    Podw.KorzenKon = Korzen(t.ZwrKon);
    if (t.TrybObrysu) {
        Podw.WPocz = t.LiniaPocz.empty() ? t.SzerZlaczaPocz : p.SzerZlaczaOdc;
        Podw.WKon = t.LiniaKon.empty() ? t.SzerZlaczaKon : p.SzerZlaczaOdc;
    }
    UstawWarstwe(FKont, 2);
    Linie(Podw, t.PodwCiala, t.PodwPocz, t.PodwKon, t.TrybObrysu ? p.SzerZlaczaOdc : 0);

    // The first mark line lies on the same screen side whatever the
    // track's drawing direction.
    TPasmo Znak;
    PolSzerokosci(p.OdstepZnakow * FkZ, Znak.A, Znak.B);
    if (Lewo) {
        Znak.A = -Znak.A;
        Znak.B = -Znak.B;
    }
    Znak.KorzenPocz = Podw.KorzenPocz;
    Znak.KorzenKon = Podw.KorzenKon;
    UstawWarstwe(FKont, 3);
    Linie(Znak, t.ZnakCiala, t.ZnakPocz, t.ZnakKon, 0);
    t.ZnakWzor = {t.ZnakCiala[0], t.ZnakCiala[1], t.ZnakPocz[0], t.ZnakPocz[1], t.ZnakKon[0], t.ZnakKon[1]};
}

// The label point on the body (circle centre) and the area polygon: a
// marker rectangle there, or a band along the whole body.
void TPKW::FGeomTorObszar(TPKWTor& t)
{
    const TPKWParametry& p = FParam;
    const TPKWLiniaP& L = t.LiniaCiala;
    const size_t n = L.size();
    if (n < 2)
        return;
    const bool Znacznik = p.DlZnacznikaToru > 0;
    const float DlZn = p.DlZnacznikaToru * FkZ;
    const int32_t SzerZn = Zaokr(p.SzerZnacznikaToru * FkZ);
    auto Prostokat = [&](TPoint Srodek, int32_t Dl, size_t k) {
        float ux = 0, uy = 0;
        Kierunek(L[k], L[k + 1], ux, uy);
        t.Obszar = ProstokatOdcinka(Srodek, Dl, SzerZn, ux, uy);
    };
    auto SrodekOdcinka = [&](size_t k) {
        return TPoint{static_cast<int32_t>((static_cast<int64_t>(L[k].X) + L[k + 1].X) / 2),
                      static_cast<int32_t>((static_cast<int64_t>(L[k].Y) + L[k + 1].Y) / 2)};
    };

    const TPKWPnt2* Kotwica = t.OpisNazwy ? &t.PktNazwy : t.OpisStanu ? &t.PktStanu : t.OpisObwodu ? &t.PktObwodu
                                                                                                   : nullptr;
    if (Kotwica == nullptr) {
        const size_t k = (n - 2) / 2;
        t.Srodek = {Zaokr((static_cast<double>(L[k].X) + L[k + 1].X) / 2),
                    Zaokr((static_cast<double>(L[k].Y) + L[k + 1].Y) / 2)};
        const double Dl = Dlugosc(L[k], L[k + 1]);
        if (Znacznik && Dl > 0) {
            if (Dl < DlZn)
                Prostokat(SrodekOdcinka(k), Zaokr(Dl), k);
            else
                Prostokat(t.Srodek, Zaokr(DlZn), k);
        }
    } else {
        const TPoint K = FEkran(*Kotwica);
        double Najlepsza = 1000.0;
        for (size_t k = 0; k + 1 < n; ++k) {
            float tt = ParametrRzutu(K, L[k], L[k + 1]);
            if (!(tt < 1 || k + 2 == n))
                continue;
            tt = std::clamp(tt, 0.0f, 1.0f);
            const TPoint F{Zaokr(L[k].X + (static_cast<double>(L[k + 1].X) - L[k].X) * tt),
                           Zaokr(L[k].Y + (static_cast<double>(L[k + 1].Y) - L[k].Y) * tt)};
            const double Odl = Dlugosc(K, F);
            if (!(Odl < Najlepsza))
                continue;
            t.Srodek = F;
            Najlepsza = Odl;
            if (Znacznik) {
                const double Dl = Dlugosc(L[k], L[k + 1]);
                if (Dlugosc(F, L[k]) > DlZn / 2 && Dlugosc(F, L[k + 1]) > DlZn / 2)
                    Prostokat(F, Zaokr(DlZn), k);
                else if (Dl > DlZn)
                    Prostokat(SrodekOdcinka(k), Zaokr(DlZn), k);
                else
                    Prostokat(SrodekOdcinka(k), Zaokr(Dl), k);
            }
        }
    }

    if (p.DlZnacznikaToru < 1) {
        // A band of the marker's width along the whole body.
        float A = 0, B = 0;
        PolSzerokosci(p.SzerZnacznikaToru * FkZ, A, B);
        if (A != B && WLewo(t))
            std::swap(A, B);
        UstawWarstwe(FKont, 0);
        TPKWLiniaP O;
        O.reserve(2 * n);
        O.push_back(PunktKonca(L[0], L[1], -A));
        for (size_t k = 1; k + 1 < n; ++k)
            O.push_back(PunktNaroza(L[k - 1], L[k], L[k + 1], -A));
        O.push_back(PunktKonca(L[n - 1], L[n - 2], A));
        O.push_back(PunktKonca(L[n - 1], L[n - 2], -B));
        for (size_t k = n - 2; k >= 1; --k)
            O.push_back(PunktNaroza(L[k + 1], L[k], L[k - 1], -B));
        O.push_back(PunktKonca(L[0], L[1], B));
        t.Obszar = std::move(O);
    }
}

void TPKW::FGeomTorProstokaty(TPKWTor& t)
{
    const TPKWParametry& p = FParam;
    t.ProstGeom = t.ProstOpisu = t.ProstCaly = TRect{};
    TRect& g = t.ProstGeom;
    const int32_t mTor = Margines(p.SzerToruObw, FkZ);
    for (const TPKWLiniaP* L : {&t.LiniaCiala, &t.LiniaPocz, &t.LiniaKon})
        PoszerzLinia(*L, mTor, g);
    for (const TPKWLiniaP* L : {&t.ObrysCiala, &t.ObrysPocz, &t.ObrysKon})
        PoszerzLinia(*L, 1, g);
    const int32_t mPodw = Margines(p.SzerLiniiPodw, FkZ);
    for (const auto* L : {&t.PodwCiala, &t.PodwPocz, &t.PodwKon}) {
        PoszerzLinia((*L)[0], mPodw, g);
        PoszerzLinia((*L)[1], mPodw, g);
    }
    const int32_t mZnak = Margines(p.SzerZnakow, FkZ);
    for (const auto* L : {&t.ZnakCiala, &t.ZnakPocz, &t.ZnakKon}) {
        PoszerzLinia((*L)[0], mZnak, g);
        PoszerzLinia((*L)[1], mZnak, g);
    }
    PoszerzLinia(t.Obszar, 1, g);
    const int32_t r = Sufit(p.PromienKolaToru * static_cast<double>(FkZ));
    PoszerzProstokat(t.Srodek.X, t.Srodek.Y, r, r, g);

    if (t.OpisNazwy && !t.Nazwa2.empty()) {
        const TPoint a = FEkran(t.PktNazwy);
        RamkaTekstu(a.X, a.Y, p.OpisNazwyToru.Rozmiar, p.OpisNazwyToru.Pogrubiony, p.Czcionka,
                    " " + t.Nazwa2 + " ", 0, t.ProstOpisu);
    }
    if (t.OpisStanu) {
        // Room for a label of six digits, whatever the state shows later.
        const TPoint a = FEkran(t.PktStanu);
        RamkaTekstu(a.X, a.Y, p.OpisStanu.Rozmiar, p.OpisStanu.Pogrubiony, p.Czcionka, " 000000 ", 0,
                    t.ProstOpisu);
    }
    if (t.OpisObwodu && !t.Obwod2.empty()) {
        const TPoint a = FEkran(t.PktObwodu);
        RamkaTekstu(a.X, a.Y, p.OpisObwodu.Rozmiar, p.OpisObwodu.Pogrubiony, p.Czcionka,
                    " " + t.Obwod2 + " ", 0, t.ProstOpisu);
    }
    PoszerzRogami(t.ProstGeom, t.ProstCaly);
    PoszerzRogami(t.ProstOpisu, t.ProstCaly);
}
