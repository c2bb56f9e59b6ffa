// Hit-testing of the station picture: what lies at a point of the layout.
//
// Every kind of element has a reference point and a search radius; the
// nearest element strictly inside the radius is reported. Positions on the
// track are resolved through FPolozenieNaTorze; an element whose place
// cannot be resolved (a position off the track, a gantry or parent signal
// that does not exist) is skipped rather than measured at a made-up place.

#include "station/srk.h"

#include <cmath>
#include <cstdint>
#include <numbers>

namespace {

constexpr double kPromienElem = 4.0;     // switches, derailers, signals, barriers, boards, shoes
constexpr double kPromienPoc = 2.5;      // trains and their couplings
constexpr double kPromienKonca = 5.0;    // train ends
constexpr double kPromienOdc = 1.5;      // track pieces
constexpr double kOdstepKoncow = 5.0;    // distance of two coupling ends
constexpr double kTolOdstepu = 0.01;
constexpr double kTolKierunku = 0.123;   // radians
constexpr double kMinTOdc = 0.0001;
constexpr double kMaxTOdc = 0.9999;
constexpr int64_t kMaksProbek = 1000000;  // samples of one track piece at most
constexpr uint8_t kTypD1 = 2;

struct TPunkt {
    double x = 0.0;
    double y = 0.0;
};

double Odleglosc(const TPunkt& a, double x, double y) { return std::hypot(a.x - x, a.y - y); }

template <class T>
bool Jest(const TSRKTablica<T>& Tablica, int64_t n)
{
    return n >= 0 && n < static_cast<int64_t>(Tablica.size()) && Tablica[static_cast<size_t>(n)] != nullptr;
}

// The layout point and heading of a track position; false when the
// position names no element.
bool NaTorze(const TSRK& M, const TSRKPolOdc& Pol, TPunkt& P, double& Kurs)
{
    const bool dobry = (Pol.Rodzaj == 1 && Jest(M.FOdc, Pol.Nr)) ||
                       ((Pol.Rodzaj == 2 || Pol.Rodzaj == 3) && Jest(M.FZwr, Pol.Nr));
    if (!dobry) return false;
    double dl = 0.0;
    M.FPolozenieNaTorze(Pol, P.x, P.y, Kurs, dl);
    return true;
}

// A signal beside the track: D across the track (to the right of the
// heading), Dy along it.
bool PunktObokToru(const TSRK& M, const TSRKPolOdc& Pol, float D, float Dy, TPunkt& P)
{
    TPunkt t;
    double h = 0.0;
    if (!NaTorze(M, Pol, t, h)) return false;
    const double prawo = h - std::numbers::pi / 2.0;
    P.x = t.x + D * std::cos(prawo) + Dy * std::cos(h);
    P.y = t.y + D * std::sin(prawo) + Dy * std::sin(h);
    return true;
}

// A signal on gantry Nr: Wys along the gantry's direction, |D| across it
// towards the side that the sign of Szer names.
bool PunktNaBramce(const TSRK& M, int32_t Nr, float D, TPunkt& P)
{
    if (!Jest(M.FBramka, Nr)) return false;
    const TSRKBramka& b = *M.FBramka[static_cast<size_t>(Nr)];
    const double znak = b.Szer > 0.0 ? 1.0 : (b.Szer < 0.0 ? -1.0 : 0.0);
    const double bok = std::fabs(static_cast<double>(D)) * znak;
    P.x = b.X + b.Wys * std::cos(b.Kat) + bok * std::cos(b.Kat + std::numbers::pi / 2.0);
    P.y = b.Y + b.Wys * std::sin(b.Kat) + bok * std::sin(b.Kat + std::numbers::pi / 2.0);
    return true;
}

bool PunktSygnKs(const TSRK& M, const TSRKSygnKs& s, TPunkt& P)
{
    switch (s.Typ) {
    case 4:
    case 5:
    case 8:
    case 9:
        return PunktNaBramce(M, s.NrNosnika, s.D, P);
    default:
        return PunktObokToru(M, s.PolOdc, s.D, s.Dy, P);
    }
}

bool PunktSygnSw(const TSRK& M, const TSRKSygnSw& s, TPunkt& P)
{
    switch (s.Typ % 10) {
    case 6:
        return PunktNaBramce(M, s.NrNosnika, s.D, P);
    case 4:
    case 5: {
        // On the mast of another light signal: at that signal's place.
        if (!Jest(M.FSygnSw, s.NrNosnika)) return false;
        const TSRKSygnSw& r = *M.FSygnSw[static_cast<size_t>(s.NrNosnika)];
        return PunktObokToru(M, r.PolOdc, r.D, r.Dy, P);
    }
    default:
        return PunktObokToru(M, s.PolOdc, s.D, s.Dy, P);
    }
}

// The nearest of Liczba candidates within Promien, taking one only when it
// is strictly nearer than the best so far. Punkt(i, P) gives candidate i's
// point or false to skip it. Wdol: scanned from the last down, so that
// the higher index wins on equal distances.
template <class F>
int32_t Najblizszy(size_t Liczba, double Promien, bool Wdol, double x, double y, F Punkt)
{
    int32_t wynik = -1;
    double najl = Promien;
    for (size_t k = 0; k < Liczba; ++k) {
        const size_t i = Wdol ? Liczba - 1 - k : k;
        TPunkt p;
        if (!Punkt(i, p)) continue;
        const double d = Odleglosc(p, x, y);
        if (d < najl) {
            najl = d;
            wynik = static_cast<int32_t>(i);
        }
    }
    return wynik;
}

TPunkt PunktOsi(const TSRKOs& o) { return {o.x, o.y}; }

TPunkt Srodek(const TPunkt& a, const TPunkt& b) { return {(a.x + b.x) / 2.0, (a.y + b.y) / 2.0}; }

// A train lies at the point: one of its axles, or the middle of two
// neighbouring axles, is within the train radius.
bool PocWPunkcie(const TSRKSklad& p, double x, double y)
{
    for (size_t i = 0; i < p.osie.size(); ++i) {
        if (Odleglosc(PunktOsi(p.osie[i]), x, y) < kPromienPoc) return true;
        if (i + 1 < p.osie.size() &&
            Odleglosc(Srodek(PunktOsi(p.osie[i]), PunktOsi(p.osie[i + 1])), x, y) < kPromienPoc)
            return true;
    }
    return false;
}

// The coupling of train p at the point: the number of vehicles before the
// last boundary whose middle (between the last axle of one vehicle and the
// first of the next) is within the train radius; -1 none.
int32_t SprzegWPunkcie(const TSRKSklad& p, double x, double y)
{
    int32_t wynik = -1;
    size_t pierwsza = 0;  // first axle of vehicle k
    for (size_t k = 0; k + 1 < p.grupy.size(); ++k) {
        const size_t nastepna = pierwsza + p.grupy[k].liczbaOsi;  // first axle of vehicle k + 1
        if (p.grupy[k].liczbaOsi == 0 || nastepna >= p.osie.size()) break;
        const TPunkt s = Srodek(PunktOsi(p.osie[nastepna - 1]), PunktOsi(p.osie[nastepna]));
        if (Odleglosc(s, x, y) < kPromienPoc) wynik = static_cast<int32_t>(k + 1);
        pierwsza = nastepna;
    }
    return wynik;
}

// Axle Os of train T touches the first or the last axle of another train.
bool KoniecStyka(const TSRK& M, size_t T, const TSRKOs& Os)
{
    for (size_t k = 0; k < M.FSklady.size(); ++k) {
        if (k == T || M.FSklady[k].osie.empty()) continue;
        const TSRKSklad& inny = M.FSklady[k];
        for (const TSRKOs* o : {&inny.osie.front(), &inny.osie.back()}) {
            if (TSRK::FKonceStykaja(Os.x, Os.y, Os.kurs, o->x, o->y, o->kurs)) return true;
        }
    }
    return false;
}

// Distance of two angles taken modulo pi, 0 .. pi/2.
double RoznicaModPi(double a, double b)
{
    double r = std::fmod(a - b, std::numbers::pi);
    if (r < 0.0) r += std::numbers::pi;
    return r < std::numbers::pi - r ? r : std::numbers::pi - r;
}

}  // namespace

bool TSRK::FKonceStykaja(double x1, double y1, double Kurs1, double x2, double y2, double Kurs2)
{
    const double dx = x2 - x1;
    const double dy = y2 - y1;
    if (!(std::fabs(std::hypot(dx, dy) - kOdstepKoncow) <= kTolOdstepu)) return false;
    const double kierunek = std::atan2(dy, dx);
    return RoznicaModPi(Kurs1, kierunek) <= kTolKierunku && RoznicaModPi(Kurs2, kierunek) <= kTolKierunku;
}

void TSRK::ObiektWPunkcie(TSRKWynikObiekt& wynik, float x, float y) const
{
    wynik = TSRKWynikObiekt{};
    const double px = x;
    const double py = y;

    // Switches at their first point; a pair by its leading member.
    wynik.Zwr = Najblizszy(FZwr.size(), kPromienElem, true, px, py, [&](size_t i, TPunkt& P) {
        if (FZwr[i] == nullptr) return false;
        P = {FZwr[i]->P0.x, FZwr[i]->P0.y};
        return true;
    });
    if (wynik.Zwr >= 0) {
        const int32_t pow = FZwr[static_cast<size_t>(wynik.Zwr)]->NrPow;
        if (Jest(FZwr, pow)) wynik.Zwr = FPierwszyZPary(wynik.Zwr, pow);
    }

    // Derailers at their track position; pairs as switches.
    wynik.Wk = Najblizszy(FWk.size(), kPromienElem, true, px, py, [&](size_t i, TPunkt& P) {
        double h = 0.0;
        return FWk[i] != nullptr && NaTorze(*this, FWk[i]->PolOdc, P, h);
    });
    if (wynik.Wk >= 0) {
        const int32_t pow = FWk[static_cast<size_t>(wynik.Wk)]->NrPow;
        if (Jest(FWk, pow)) wynik.Wk = FPierwszyZPary(wynik.Wk, pow);
    }

    wynik.SygnKs = Najblizszy(FSygnKs.size(), kPromienElem, true, px, py, [&](size_t i, TPunkt& P) {
        return FSygnKs[i] != nullptr && PunktSygnKs(*this, *FSygnKs[i], P);
    });

    wynik.SygnSw = Najblizszy(FSygnSw.size(), kPromienElem, false, px, py, [&](size_t i, TPunkt& P) {
        return FSygnSw[i] != nullptr && PunktSygnSw(*this, *FSygnSw[i], P);
    });

    wynik.SygnDr = Najblizszy(FSygnDr.size(), kPromienElem, true, px, py, [&](size_t i, TPunkt& P) {
        if (FSygnDr[i] == nullptr) return false;
        P = {FSygnDr[i]->X, FSygnDr[i]->Y};
        return true;
    });

    wynik.Rg = Najblizszy(FRg.size(), kPromienElem, true, px, py, [&](size_t i, TPunkt& P) {
        if (FRg[i] == nullptr) return false;
        P = {FRg[i]->X, FRg[i]->Y};
        return true;
    });

    // Trains: the last one at the point, then its coupling and its ends.
    for (size_t i = 0; i < FSklady.size(); ++i) {
        if (PocWPunkcie(FSklady[i], px, py)) wynik.Poc = static_cast<int32_t>(i);
    }
    if (wynik.Poc >= 0) {
        const size_t t = static_cast<size_t>(wynik.Poc);
        const TSRKSklad& poc = FSklady[t];
        wynik.PocSprzeg = SprzegWPunkcie(poc, px, py);
        if (!poc.osie.empty()) {
            const TSRKOs& czolo = poc.osie.front();
            const TSRKOs& koniec = poc.osie.back();
            if (Odleglosc(PunktOsi(czolo), px, py) < kPromienKonca && KoniecStyka(*this, t, czolo))
                wynik.PocKoniec = 0;
            if (Odleglosc(PunktOsi(koniec), px, py) < kPromienKonca && KoniecStyka(*this, t, koniec))
                wynik.PocKoniec = 1;
        }
    }

    // Movable D1 boards: only the boards of type 2 that end the array.
    {
        double najl = kPromienElem;
        for (size_t k = FWsk.size(); k-- > 0;) {
            if (FWsk[k] == nullptr || FWsk[k]->Typ != kTypD1) break;
            TPunkt p;
            double h = 0.0;
            if (!NaTorze(*this, FWsk[k]->PolOdc, p, h)) continue;
            const double d = Odleglosc(p, px, py);
            if (d < najl) {
                najl = d;
                wynik.Wsk = static_cast<int32_t>(k);
            }
        }
    }

    wynik.Ploz = Najblizszy(FPlozy.size(), kPromienElem, false, px, py, [&](size_t i, TPunkt& P) {
        double h = 0.0;
        return NaTorze(*this, FPlozy[i], P, h);
    });

    // Track pieces: sampled ten times per metre, only those with an end
    // near the point.
    double najl = kPromienOdc;
    // A track position holds a 16-bit piece index: pieces beyond it cannot be named.
    for (size_t i = 0; i < FOdc.size() && i <= static_cast<size_t>(INT16_MAX); ++i) {
        if (FOdc[i] == nullptr) continue;
        const TSRKOdc& o = *FOdc[i];
        const double dl = o.Dlugosc;
        if (!std::isfinite(dl) || dl <= 0.0) continue;
        const double zasieg = dl / 2.0 + 2.0;
        if (!(Odleglosc({o.P0.x, o.P0.y}, px, py) <= zasieg || Odleglosc({o.P3.x, o.P3.y}, px, py) <= zasieg))
            continue;
        int64_t r = static_cast<int64_t>(std::nearbyint(std::fmin(10.0 * dl, static_cast<double>(kMaksProbek))));
        if (r < 1) r = 1;
        for (int64_t k = 0; k <= r; ++k) {
            const float t = static_cast<float>(static_cast<double>(k) / static_cast<double>(r));
            const TSRKPolOdc pol{static_cast<int16_t>(i), t, false, 1};
            TPunkt p;
            double h = 0.0;
            if (!NaTorze(*this, pol, p, h)) break;
            const double d = Odleglosc(p, px, py);
            if (d < najl) {
                najl = d;
                wynik.Odc = static_cast<int32_t>(i);
                wynik.OdcT = t < static_cast<float>(kMinTOdc)   ? static_cast<float>(kMinTOdc)
                             : t > static_cast<float>(kMaxTOdc) ? static_cast<float>(kMaxTOdc)
                                                                : t;
            }
        }
    }
}
