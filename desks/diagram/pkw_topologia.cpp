// The topology of a diagram: which elements share points. The schematic
// gives every element only its own coordinates; the links below are found
// from exact coincidence of points (no tolerance) and from directions that
// agree within 0.01 per unit-vector component. Plain nested loops: the
// rebuild runs only after a load or a batch of changes, never while drawing.
//
// Each track end carries at most one link of all five kinds, given by the
// first step that reaches it: points, then signals, derailers, block
// indicators and last neighbour tracks.

#include "desks/diagram/pkw.h"

#include <algorithm>
#include <cmath>

namespace {

bool Rowne(const TPKWPnt2& a, const TPKWPnt2& b)
{
    return a.x == b.x && a.y == b.y;
}

// The direction from P to Q equals the direction from R to S.
bool KierunekRowny(const TPKWPnt2& P, const TPKWPnt2& Q, const TPKWPnt2& R, const TPKWPnt2& S)
{
    const float dx1 = Q.x - P.x;
    const float dy1 = Q.y - P.y;
    const float dx2 = S.x - R.x;
    const float dy2 = S.y - R.y;
    const double l1 = std::hypot(static_cast<double>(dx1), static_cast<double>(dy1));
    const double l2 = std::hypot(static_cast<double>(dx2), static_cast<double>(dy2));
    if (!(l1 > 0.0 && l2 > 0.0))
        return false;
    return std::fabs(dx1 / l1 - dx2 / l2) < 0.01 && std::fabs(dy1 / l1 - dy2 / l2) < 0.01;
}

double Odleglosc(const TPKWPnt2& a, const TPKWPnt2& b)
{
    const float dx = b.x - a.x;
    const float dy = b.y - a.y;
    return std::hypot(static_cast<double>(dx), static_cast<double>(dy));
}

// How far the way A-B-C bends at B: 0 for a straight line, more as the
// angle sharpens; kept as a 32-bit float, which decides the ties.
float Odchylenie(const TPKWPnt2& A, const TPKWPnt2& B, const TPKWPnt2& C)
{
    return static_cast<float>(std::fabs(Odleglosc(A, C) - (Odleglosc(A, B) + Odleglosc(B, C))));
}

bool PoczWolny(const TPKWTor& t)
{
    return t.TorPocz == -1 && t.ZwrPocz == -1 && t.WkPocz == -1 && t.SygnPocz == -1 && t.BlokPocz == -1;
}

bool KonWolny(const TPKWTor& t)
{
    return t.TorKon == -1 && t.ZwrKon == -1 && t.WkKon == -1 && t.SygnKon == -1 && t.BlokKon == -1;
}

bool MaKonce(const TPKWTor& t)
{
    return t.Punkty.size() >= 2;
}

const TPKWPnt2& Pocz(const TPKWTor& t)
{
    return t.Punkty.front();
}

const TPKWPnt2& Kon(const TPKWTor& t)
{
    return t.Punkty.back();
}

// The track's direction from its start (first to second point) or from its
// end (last to second-to-last point), as the two points that give it.
struct TKierToru {
    const TPKWPnt2* Od;
    const TPKWPnt2* Do;
};

TKierToru KierPocz(const TPKWTor& t)
{
    return {&t.Punkty[0], &t.Punkty[1]};
}

TKierToru KierKon(const TPKWTor& t)
{
    const size_t n = t.Punkty.size();
    return {&t.Punkty[n - 1], &t.Punkty[n - 2]};
}

bool KierunekRowny(const TPKWPnt2& P, const TPKWPnt2& Q, const TKierToru& k)
{
    return KierunekRowny(P, Q, *k.Od, *k.Do);
}

// One of the three tracks of a set of points, when the track leaves its
// vertex in the direction k.
bool PolaczZwr(TPKWZwr& z, int32_t j, const TKierToru& k)
{
    if (z.Tor1 == -1 && KierunekRowny(z.P1, z.P2, k)) {
        z.Tor1 = j;
    } else if (z.Tor2 == -1 && KierunekRowny(z.P1, z.P3, k)) {
        z.Tor2 = j;
    } else if (z.TorK == -1 && z.Sprz == -1) {
        z.TorK = j;
    } else {
        return false;
    }
    return true;
}

// The track ahead or behind a signal.
bool PolaczSygn(TPKWSygn& s, int32_t j, const TKierToru& k)
{
    if (s.TorPrzed == -1 && s.SygnGlowny == -1 && s.SygnPara == -1 && KierunekRowny(s.P1, s.P2, k)) {
        s.TorPrzed = j;
    } else if (s.TorZa == -1 && s.SygnGlowny == -1 && s.Blok == -1 && KierunekRowny(s.P2, s.P1, k)) {
        s.TorZa = j;
    } else {
        return false;
    }
    return true;
}

// The first track of a derailer lies in its direction; the second is any.
bool PolaczWk(TPKWWk& w, int32_t j, const TKierToru& k)
{
    if (w.Tor1 == -1 && KierunekRowny(w.P1, w.P2, k)) {
        w.Tor1 = j;
    } else if (w.Tor2 == -1) {
        w.Tor2 = j;
    } else {
        return false;
    }
    return true;
}

bool SygnMaGlowny(int32_t Typ)
{
    return Typ == 2 || Typ == 4 || Typ == 5 || Typ == 6;
}

bool SygnGlowny(int32_t Typ)
{
    return Typ == 0 || Typ == 1;
}

// The best continuation of one end of track i among the tracks after it.
struct TSasiad {
    int32_t Tor = -1;
    float Odchylenie = 0.0f;

    void Kandydat(int32_t j, float d)
    {
        if (Tor == -1 || d < Odchylenie) {
            Tor = j;
            Odchylenie = d;
        }
    }
};

// k's free start (tested first) or free end at the point P links back to i.
void PolaczWstecz(TPKWTor& k, int32_t i, const TPKWPnt2& P)
{
    if (PoczWolny(k) && Rowne(Pocz(k), P))
        k.TorPocz = i;
    else if (KonWolny(k) && Rowne(Kon(k), P))
        k.TorKon = i;
}

}  // namespace

void TPKW::BudujTopologie()
{
    if (FZmiany)
        return;

    // Reset.
    for (TPKWTor& t : FTor) {
        t.TorPocz = t.TorKon = t.ZwrPocz = t.ZwrKon = t.WkPocz = t.WkKon = -1;
        t.SygnPocz = t.SygnKon = t.BlokPocz = t.BlokKon = -1;
        t.Przejazdy.clear();
        t.ToryPrzec.clear();
    }
    for (TPKWZwr& z : FZwr)
        z.Sprz = z.TorK = z.Tor1 = z.Tor2 = -1;
    for (TPKWWk& w : FWk)
        w.Tor1 = w.Tor2 = -1;
    for (TPKWSygn& s : FSygn)
        s.TorPrzed = s.TorZa = s.SygnPara = s.Blok = s.SygnGlowny = -1;
    for (TPKWBlok& b : FBlok)
        b.Tor = b.TorKier = b.Sygn = -1;
    for (TPKWPrzej& p : FPrzej)
        p.Tory.clear();

    const int32_t nTor = TorLiczba();
    const int32_t nZwr = ZwrLiczba();
    const int32_t nSygn = SygnLiczba();
    const int32_t nBlok = BlokLiczba();

    // Coupled points: a set couples with the first later set at its vertex.
    for (int32_t i = 0; i < nZwr; ++i) {
        for (int32_t j = i + 1; j < nZwr; ++j) {
            TPKWZwr& a = FZwr[i];
            TPKWZwr& b = FZwr[j];
            if (a.Sprz == -1 && b.Sprz == -1 && Rowne(a.P1, b.P1)) {
                a.Sprz = j;
                b.Sprz = i;
            }
        }
    }

    // Main signals: a signal of type 2, 4, 5 or 6 standing at exactly the
    // points of a signal of type 0 or 1 (the last such one wins).
    for (int32_t i = 0; i < nSygn; ++i) {
        if (!SygnMaGlowny(FSygn[i].Typ))
            continue;
        for (int32_t j = 0; j < nSygn; ++j) {
            if (j != i && SygnGlowny(FSygn[j].Typ) && Rowne(FSygn[i].P1, FSygn[j].P1) &&
                Rowne(FSygn[i].P2, FSygn[j].P2))
                FSygn[i].SygnGlowny = j;
        }
    }

    // Paired signals at one point.
    for (int32_t i = 0; i < nSygn; ++i) {
        for (int32_t j = i + 1; j < nSygn; ++j) {
            TPKWSygn& a = FSygn[i];
            TPKWSygn& b = FSygn[j];
            if (a.SygnGlowny == -1 && b.SygnGlowny == -1 && a.SygnPara == -1 && b.SygnPara == -1 &&
                Rowne(a.P1, b.P1)) {
                a.SygnPara = j;
                b.SygnPara = i;
            }
        }
    }

    // A signal and the block indicator that stands at its point, facing the
    // way the signal looks back.
    for (int32_t i = 0; i < nSygn; ++i) {
        for (int32_t j = 0; j < nBlok; ++j) {
            TPKWSygn& s = FSygn[i];
            TPKWBlok& b = FBlok[j];
            if (s.SygnGlowny == -1 && s.Blok == -1 && b.Sygn == -1 && Rowne(s.P1, b.P1) &&
                KierunekRowny(s.P2, s.P1, b.P1, b.P2)) {
                s.Blok = j;
                b.Sygn = i;
            }
        }
    }

    // Points and tracks. Only one end of a track is examined per pair: the
    // start when it is free and at the vertex, else the end.
    for (int32_t i = 0; i < nZwr; ++i) {
        for (int32_t j = 0; j < nTor; ++j) {
            TPKWTor& t = FTor[j];
            if (!MaKonce(t))
                continue;
            TPKWZwr& z = FZwr[i];
            if (PoczWolny(t) && Rowne(Pocz(t), z.P1)) {
                if (PolaczZwr(z, j, KierPocz(t)))
                    t.ZwrPocz = i;
            } else if (KonWolny(t) && Rowne(Kon(t), z.P1)) {
                if (PolaczZwr(z, j, KierKon(t)))
                    t.ZwrKon = i;
            }
        }
    }

    // Signals and tracks.
    for (int32_t i = 0; i < nSygn; ++i) {
        for (int32_t j = 0; j < nTor; ++j) {
            TPKWTor& t = FTor[j];
            if (!MaKonce(t))
                continue;
            TPKWSygn& s = FSygn[i];
            if (PoczWolny(t) && Rowne(Pocz(t), s.P1)) {
                if (PolaczSygn(s, j, KierPocz(t)))
                    t.SygnPocz = i;
            } else if (KonWolny(t) && Rowne(Kon(t), s.P1)) {
                if (PolaczSygn(s, j, KierKon(t)))
                    t.SygnKon = i;
            }
        }
    }

    // Derailers and tracks.
    for (int32_t i = 0; i < WkLiczba(); ++i) {
        for (int32_t j = 0; j < nTor; ++j) {
            TPKWTor& t = FTor[j];
            if (!MaKonce(t))
                continue;
            TPKWWk& w = FWk[i];
            if (PoczWolny(t) && Rowne(Pocz(t), w.P1)) {
                if (PolaczWk(w, j, KierPocz(t)))
                    t.WkPocz = i;
            } else if (KonWolny(t) && Rowne(Kon(t), w.P1)) {
                if (PolaczWk(w, j, KierKon(t)))
                    t.WkKon = i;
            }
        }
    }

    // Block indicators on the track they face.
    for (int32_t i = 0; i < nTor; ++i) {
        for (int32_t j = 0; j < nBlok; ++j) {
            TPKWTor& t = FTor[i];
            TPKWBlok& b = FBlok[j];
            if (!MaKonce(t) || b.TorKier != -1)
                continue;
            if (PoczWolny(t) && Rowne(Pocz(t), b.P1) && KierunekRowny(b.P1, b.P2, KierPocz(t))) {
                t.BlokPocz = j;
                b.TorKier = i;
            } else if (KonWolny(t) && Rowne(Kon(t), b.P1) && KierunekRowny(b.P1, b.P2, KierKon(t))) {
                t.BlokKon = j;
                b.TorKier = i;
            }
        }
    }

    // Block indicators with neither track nor signal, on any track at their
    // point.
    for (int32_t i = 0; i < nTor; ++i) {
        for (int32_t j = 0; j < nBlok; ++j) {
            TPKWTor& t = FTor[i];
            TPKWBlok& b = FBlok[j];
            if (!MaKonce(t) || b.Tor != -1 || b.Sygn != -1)
                continue;
            if (PoczWolny(t) && Rowne(Pocz(t), b.P1)) {
                t.BlokPocz = j;
                b.Tor = i;
            } else if (KonWolny(t) && Rowne(Kon(t), b.P1)) {
                t.BlokKon = j;
                b.Tor = i;
            }
        }
    }

    // Neighbour tracks: each track picks, among the tracks after it, the
    // straightest continuation of each free end (the earlier candidate on
    // equal deviations); a track before it has already chosen.
    for (int32_t i = 0; i + 1 < nTor; ++i) {
        if (!MaKonce(FTor[i]))
            continue;
        TSasiad SzPocz;
        TSasiad SzKon;
        const TPKWTor& a = FTor[i];
        const size_t na = a.Punkty.size();
        const bool PoczA = PoczWolny(a);
        const bool KonA = KonWolny(a);
        for (int32_t j = i + 1; j < nTor; ++j) {
            const TPKWTor& b = FTor[j];
            if (!MaKonce(b))
                continue;
            const size_t nb = b.Punkty.size();
            if (PoczA) {
                if (PoczWolny(b) && Rowne(Pocz(b), Pocz(a)))
                    SzPocz.Kandydat(j, Odchylenie(a.Punkty[1], Pocz(a), b.Punkty[1]));
                if (KonWolny(b) && Rowne(Kon(b), Pocz(a)))
                    SzPocz.Kandydat(j, Odchylenie(a.Punkty[1], Pocz(a), b.Punkty[nb - 2]));
            }
            if (KonA) {
                if (PoczWolny(b) && Rowne(Pocz(b), Kon(a)))
                    SzKon.Kandydat(j, Odchylenie(a.Punkty[na - 2], Kon(a), b.Punkty[1]));
                if (KonWolny(b) && Rowne(Kon(b), Kon(a)))
                    SzKon.Kandydat(j, Odchylenie(a.Punkty[na - 2], Kon(a), b.Punkty[nb - 2]));
            }
        }
        if (SzPocz.Tor != -1) {
            FTor[i].TorPocz = SzPocz.Tor;
            PolaczWstecz(FTor[SzPocz.Tor], i, Pocz(FTor[i]));
        }
        if (SzKon.Tor != -1) {
            FTor[i].TorKon = SzKon.Tor;
            PolaczWstecz(FTor[SzKon.Tor], i, Kon(FTor[i]));
        }
    }

    // Tracks that cross each other; type 7 takes no part.
    for (int32_t i = 0; i < nTor; ++i) {
        if (FTor[i].Typ == 7)
            continue;
        for (int32_t j = i + 1; j < nTor; ++j) {
            if (FTor[j].Typ != 7 && LiniePrzecinaja(FTor[i].Punkty, FTor[j].Punkty)) {
                FTor[i].ToryPrzec.push_back(j);
                FTor[j].ToryPrzec.push_back(i);
            }
        }
    }

    // Tracks across the areas of level crossings.
    for (int32_t i = 0; i < nTor; ++i) {
        if (FTor[i].Typ == 7)
            continue;
        for (int32_t j = 0; j < PrzejLiczba(); ++j) {
            if (LiniePrzecinaja(FTor[i].Punkty, FPrzej[j].Obszar)) {
                FTor[i].Przejazdy.push_back(j);
                FPrzej[j].Tory.push_back(i);
            }
        }
    }
}

bool TPKW::LiniePrzecinaja(const TPKWLinia& A, const TPKWLinia& B)
{
    if (A.size() < 2 || B.size() < 2)
        return false;
    // Lines that meet end to end never cross.
    for (const TPKWPnt2* a : {&A.front(), &A.back()}) {
        if (Rowne(*a, B.front()) || Rowne(*a, B.back()))
            return false;
    }
    for (size_t i = 1; i + 1 < A.size(); ++i) {
        for (size_t j = 1; j + 1 < B.size(); ++j) {
            if (Rowne(A[i], B[j]))
                return true;
        }
    }
    for (size_t i = 0; i + 1 < A.size(); ++i) {
        for (size_t j = 0; j + 1 < B.size(); ++j) {
            if (OdcinkiPrzecinaja(A[i].x, A[i].y, A[i + 1].x, A[i + 1].y, B[j].x, B[j].y, B[j + 1].x,
                                  B[j + 1].y))
                return true;
        }
    }
    return false;
}

namespace {

// The line a·x + b·y + c = 0 through a segment; false for a segment shorter
// than 0.01 in both coordinates.
bool ProstaOdcinka(double x1, double y1, double x2, double y2, double& a, double& b, double& c)
{
    const bool RownyX = std::fabs(x2 - x1) < 0.01;
    const bool RownyY = std::fabs(y2 - y1) < 0.01;
    if (RownyX && RownyY)
        return false;
    if (RownyX) {
        a = 1.0;
        b = 0.0;
        c = -x1;
    } else if (RownyY) {
        a = 0.0;
        b = 1.0;
        c = -y1;
    } else {
        b = 1.0;
        a = (y1 - y2) / (x2 - x1);
        c = -y1 - a * x1;
    }
    return true;
}

bool Pomiedzy(double v, double k1, double k2)
{
    return v >= std::min(k1, k2) && v <= std::max(k1, k2);
}

}  // namespace

bool TPKW::OdcinkiPrzecinaja(float x1, float y1, float x2, float y2, float x3, float y3, float x4, float y4)
{
    double a1 = 0, b1 = 0, c1 = 0, a2 = 0, b2 = 0, c2 = 0;
    if (!ProstaOdcinka(x1, y1, x2, y2, a1, b1, c1) || !ProstaOdcinka(x3, y3, x4, y4, a2, b2, c2))
        return false;
    const double det = a1 * b2 - a2 * b1;
    if (det == 0.0)
        return false;
    const double X = (c2 * b1 - c1 * b2) / det;
    const double Y = (c1 * a2 - c2 * a1) / det;
    return Pomiedzy(X, x1, x2) && Pomiedzy(Y, y1, y2) && Pomiedzy(X, x3, x4) && Pomiedzy(Y, y3, y4);
}
