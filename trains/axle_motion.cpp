// Axle movement along the track: one axle of one train moved by a signed
// distance over track pieces and switches, with everything the wheel itself
// does on the way (gradient and track-brake sums, brake shoes, derailers,
// track sensors, trailed switches, section axle counts, derailment) and the
// axle's world position recomputed at the end.

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <numbers>
#include <string>

#include "core/geometry.h"
#include "core/utils.h"
#include "station/srk.h"
#include "station/srk_indeksy.h"
#include "trains/motion.h"

namespace {

using ruch::Miniety;

constexpr double Pi = std::numbers::pi;
const std::string KDefekt = " (zdefekt.)";
// Lateral acceleration over g that a curve takes without derailing, at the
// lowest; the clock's seconds raise it by up to a half.
constexpr double LimitBazowy = 0.359;

// The heading for drawing: snapped to -pi, 0, pi or 2 pi when within 0.001.
double KursRysunku(double Kurs)
{
    if (std::fabs(Kurs + Pi) < 0.001) return -Pi;
    if (std::fabs(Kurs) < 0.001) return 0.0;
    if (std::fabs(Kurs - Pi) < 0.001) return Pi;
    if (std::fabs(Kurs - 2.0 * Pi) < 0.001) return 2.0 * Pi;
    return Kurs;
}

// The world position of axle Os from place Pol on the track: point,
// heading, heading for drawing and the level of the element.
// The same for a place on track piece E (Pol.Rodzaj 1, Pol.Nr E's index),
// as FPolozenieNaTorze computes it, without the call.
[[gnu::always_inline]] inline void UstawNaOdcinku(TSRKOs& Os, const TSRKPolOdc& Pol, const TSRKOdc& E)
{
    double kurs = 0.0;
    // A chord along the x axis has the heading 0, pi or 2 pi, which
    // KursRysunku keeps as it is, or -0 (a rise of -0, from zeros of both
    // signs among the control points), which it draws as 0, as adding 0 does.
    if (ruch::PolozenieNaKrzywej(E.P0, E.P1, E.P2, E.P3, Pol.T, Pol.Odwr, Os.x, Os.y, kurs)) {
        Os.kursRys = kurs + 0.0;
    } else {
        Os.kursRys = KursRysunku(kurs);
    }
    Os.kurs = kurs;
    Os.poziom = static_cast<int8_t>(E.Poziom);
}

// The same, the heading left waiting (trains/motion.h): the point alone, the
// curve's point, whose products and sums are those of PolozenieNaKrzywej's
// first point, so the same bits.
[[gnu::always_inline]] inline void UstawPunktNaOdcinku(TSRKOs& Os, const TSRKPolOdc& Pol, const TSRKOdc& E)
{
    const TNXMPoint2D p = NXMCubicBezierPoint(E.P0, E.P1, E.P2, E.P3, Pol.T);
    Os.x = p.x;
    Os.y = p.y;
    Os.kursRys = ruch::MiejsceKursu(Pol);
    Os.kurs = std::bit_cast<double>(ruch::KursCzekaBity);
    Os.poziom = static_cast<int8_t>(E.Poziom);
}

// The same on switch Z's branch (Pol.Rodzaj 2 or 3): the point of the
// curve FPolozenieNaTorze takes, so the same bits.
[[gnu::always_inline]] inline void UstawPunktNaZwrotnicy(TSRKOs& Os, const TSRKPolOdc& Pol, const TSRKZwr& Z)
{
    const TNXMPoint2D* k[4] = {};
    ruch::KrzywaZwrotnicy(Z, Pol.Rodzaj == 3, k);
    const TNXMPoint2D p = NXMCubicBezierPoint(*k[0], *k[1], *k[2], *k[3], Pol.T);
    Os.x = p.x;
    Os.y = p.y;
    Os.kursRys = ruch::MiejsceKursu(Pol);
    Os.kurs = std::bit_cast<double>(ruch::KursCzekaBity);
    Os.poziom = static_cast<int8_t>(Z.Poziom);
}

// A position on piece E may leave its heading waiting (trains/motion.h):
// within a step (Krok), and not on a bridge, whose piece moves within a step.
inline bool KursMozeCzekac(bool Krok, const TSRKOdc& E) { return Krok && E.RodzajObj != 5 && E.RodzajObj != 6; }

void UstawPolozenie(const TSRK& M, TSRKOs& Os, const TSRKPolOdc& Pol)
{
    if (Pol.Rodzaj == 1) {
        if (const TSRKOdc* e = Element(M.FOdc, Pol.Nr)) {
            UstawNaOdcinku(Os, Pol, *e);
            return;
        }
    }
    M.FPolozenieNaTorze(Pol, Os.x, Os.y, Os.kurs);
    Os.kursRys = KursRysunku(Os.kurs);
    if (Pol.Rodzaj == 1) {
        if (const TSRKOdc* e = Element(M.FOdc, Pol.Nr)) Os.poziom = static_cast<int8_t>(e->Poziom);
    } else if (const TSRKZwr* z = Element(M.FZwr, Pol.Nr)) {
        Os.poziom = static_cast<int8_t>(z->Poziom);
    }
}

// The same, within a step (Krok) the point alone on a track piece that is no
// bridge's and on a switch's branch, the heading left waiting.
void UstawPolozenieWKroku(TSRK& M, TSRKOs& Os, const TSRKPolOdc& Pol, bool Krok)
{
    if (Krok) {
        if (Pol.Rodzaj == 1) {
            const TSRKOdc* e = Element(M.FOdc, Pol.Nr);
            if (e != nullptr && KursMozeCzekac(true, *e)) {
                M.FKursyCzekaja = true;
                UstawPunktNaOdcinku(Os, Pol, *e);
                return;
            }
        } else if (Pol.Rodzaj == 2 || Pol.Rodzaj == 3) {
            if (const TSRKZwr* z = Element(M.FZwr, Pol.Nr)) {
                M.FKursyCzekaja = true;
                UstawPunktNaZwrotnicy(Os, Pol, *z);
                return;
            }
        }
    }
    UstawPolozenie(M, Os, Pol);
}

// Computes the waiting positions and empties the list. An axle's Czeka is 2
// where its place was kept within a step, so its heading may wait.
void PoliczOdlozone(TSRK& M, TSRKOdlozonePolozenia& O)
{
    const bool jest = O.PocOsi >= 0 && static_cast<std::size_t>(O.PocOsi) < M.FSklady.size();
    for (std::size_t k = 0; k < O.Czeka.size() && O.Liczba > 0; ++k) {
        const uint8_t czeka = O.Czeka[k];
        if (czeka == 0) continue;
        O.Czeka[k] = 0;
        --O.Liczba;
        if (!jest) continue;
        std::vector<TSRKOs>& osie = M.FSklady[static_cast<std::size_t>(O.PocOsi)].osie;
        if (k < osie.size()) UstawPolozenieWKroku(M, osie[k], O.Miejsca[k], czeka == 2);
    }
    O.Liczba = 0;
}

// Axle i of train n keeps the place it reached instead of its position;
// within a step (Krok) its heading may wait when the position is computed.
inline void OdlozPolozenie(TSRK& M, TSRKOdlozonePolozenia& O, int32_t n, int32_t i, const TSRKPolOdc& Miejsce,
                           bool Krok)
{
    if (O.Liczba > 0 && O.PocOsi != n) PoliczOdlozone(M, O);
    O.PocOsi = n;
    const auto k = static_cast<std::size_t>(i);
    if (k >= O.Czeka.size()) {
        const std::size_t rozmiar = std::max(k + 1, M.FSklady[static_cast<std::size_t>(n)].osie.size());
        O.Czeka.resize(rozmiar, 0);
        O.Miejsca.resize(rozmiar);
    }
    if (O.Czeka[k] == 0) ++O.Liczba;
    O.Czeka[k] = Krok ? 2 : 1;
    O.Miejsca[k] = Miejsce;
}

// Axle i of train n takes its position from its own place; it replaces the
// one the axle waited for. E: the axle's track piece when known; Kurs false:
// the heading waits (E given; else where it may within a step).
[[gnu::always_inline]] inline void PolozenieOsi(TSRK& M, TSRKOdlozonePolozenia& O, TSRKOs& Os, int32_t n, int32_t i,
                                                const TSRKOdc* E = nullptr, bool Kurs = true)
{
    if (E == nullptr) {
        if (Kurs) {
            UstawPolozenie(M, Os, Os);
        } else {
            UstawPolozenieWKroku(M, Os, Os, true);
        }
    } else if (Kurs) {
        UstawNaOdcinku(Os, Os, *E);
    } else {
        UstawPunktNaOdcinku(Os, Os, *E);
    }
    const auto k = static_cast<std::size_t>(i);
    if (O.Liczba > 0 && O.PocOsi == n && k < O.Czeka.size() && O.Czeka[k] != 0) {
        O.Czeka[k] = 0;
        --O.Liczba;
    }
}

// Whether an object at a parameter within Od..Do may lie on the way from t
// over dt (as Miniety takes it); false: none does.
inline bool MozeMinac(float Od, float Do, float t, float dt)
{
    if (dt > 0.0f) return !(Do < t) && !(Od >= t + dt);
    if (dt < 0.0f) return !(Do < t + dt) && !(Od >= t);
    return false;
}

// What a plain move takes from its track piece E (number Nr): the parameter
// step of an axle facing along it and of one facing against it (0 when it
// has no length), an axle's gradient term, and whether the heading waits.
struct TRuchPoOdcinku {
    const TSRKOdc* E = nullptr;
    int16_t Nr = -1;
    float KrokN = 0.0f;
    float KrokW = 0.0f;
    float Udzial = 0.0f;
    bool BezKursu = false;
};

// After a plain move of axle i of train n along piece R.E, the axles that
// follow it in the moving order (Krok +1 or -1, up to Koniec), while each
// stands on that piece, is not the head's axle (Glowa) and stays on the
// piece without taking a curve beyond its lowest limit (the caller asks for
// none on a curve), each moved as FPrzesunOsie moves it there: the gradient
// term, the new parameter, the position or (Czekaj) the place kept. Nothing
// here calls out, and the sums are taken in the same order. Returns the
// number of axles moved.
int32_t PrzesunDalejPoOdcinku(TSRK& M, TSRKOdlozonePolozenia& O, TSRKSklad& P, int32_t n, int32_t i, int32_t Krok,
                              int32_t Koniec, int32_t Glowa, bool Czekaj, const TRuchPoOdcinku& R)
{
    TSRKOs* const osie = P.osie.data();
    const TSRKOdc& e = *R.E;
    const int16_t nr = R.Nr;
    const bool spadek = e.PrzyspSpadku != 0.0f;
    const float udzial = R.Udzial;
    const bool kurs = !R.BezKursu;
    float aacc = P.aacc;
    // The list of waiting positions, kept as OdlozPolozenie and PolozenieOsi
    // keep it, its count held aside. A place kept here is this train's: the
    // list first takes the train (computing another's waiting positions) and
    // the length of its axles.
    if (Czekaj) {
        if (O.Liczba > 0 && O.PocOsi != n) PoliczOdlozone(M, O);
        O.PocOsi = n;
        if (O.Czeka.size() < P.osie.size()) {
            O.Czeka.resize(P.osie.size(), 0);
            O.Miejsca.resize(P.osie.size());
        }
    }
    uint8_t* const czeka = O.Czeka.data();
    TSRKPolOdc* const miejsca = O.Miejsca.data();
    const auto rozmiar = static_cast<int32_t>(O.Czeka.size());
    const bool tegoPociagu = O.PocOsi == n;
    const uint8_t stan = R.BezKursu ? 2 : 1;
    int32_t liczba = O.Liczba;
    // The parameter step and the gradient term of an axle facing along the
    // piece and of one facing against it.
    const float krokN = R.KrokN;
    const float krokW = R.KrokW;
    const float udzialW = -udzial;
    // The run ends at Koniec, or before at the head's axle when it lies
    // between.
    const bool glowaWDrodze = Krok > 0 ? (Glowa > i && Glowa < Koniec) : (Glowa < i && Glowa > Koniec);
    const int32_t stop = glowaWDrodze ? Glowa : Koniec;
    int32_t j = i + Krok;
    for (; j != stop; j += Krok) {
        TSRKOs& os = osie[j];
        if (os.Rodzaj != 1 || os.Nr != nr) break;
        const float t = os.T + (os.Odwr ? krokW : krokN);
        if (t < 0.0f || t > 1.0f) break;
        if (spadek) aacc += os.Odwr ? udzialW : udzial;
        os.T = t;
        if (Czekaj) {
            if (czeka[j] == 0) ++liczba;
            czeka[j] = stan;
            miejsca[j] = os;
        } else {
            if (kurs) {
                UstawNaOdcinku(os, os, e);
            } else {
                UstawPunktNaOdcinku(os, os, e);
            }
            if (liczba > 0 && tegoPociagu && j < rozmiar && czeka[j] != 0) {
                czeka[j] = 0;
                --liczba;
            }
        }
    }
    O.Liczba = liczba;
    P.aacc = aacc;
    return (j - i) * Krok - 1;
}

// Describes track piece Nr in O for the epoch Epoka: whether no derailer or
// sensor lies on it, whether a light signal does, and the range of the
// parameters of its boards' and signals' places on it.
void OpiszOdcinek(const TSRK& M, const TSRKIndeksUkladu& I, int32_t Nr, uint64_t Epoka, TSRKRuchOdc& O)
{
    O.Epoka = Epoka;
    O.BezCzujnikow = I.Wykolejnice(Nr).empty() && I.Czujniki(Nr).empty();
    const TSRKLista sygnaly = I.SygnalySw(Nr);
    O.Swietlne = !sygnaly.empty();
    float od = std::numeric_limits<float>::infinity();
    float az = -od;
    const auto dodaj = [&](const TSRKPolOdc& P) {
        if (P.Rodzaj != 1 || P.Nr != Nr) return;
        od = std::min(od, P.T);
        az = std::max(az, P.T);
    };
    for (const int32_t w : I.Wskazniki(Nr)) dodaj(M.FWsk[static_cast<std::size_t>(w)]->PolOdc);
    for (const int32_t s : I.Semafory(Nr)) dodaj(M.FSygnKs[static_cast<std::size_t>(s)]->PolOdc);
    for (const int32_t s : sygnaly) {
        if (static_cast<std::size_t>(s) < M.FSygnSw.size()) dodaj(M.FSygnSw[static_cast<std::size_t>(s)]->PolOdc);
    }
    O.TOd = od;
    O.TDo = az;
}

// The seconds of the simulation clock (days) modulo 5.
int32_t SekundyMod5(double Czas)
{
    const double ms = std::nearbyint((Czas - std::floor(Czas)) * 86400000.0);
    const auto sek = static_cast<int64_t>(ms) / 1000;
    return static_cast<int32_t>(sek % 5);
}

}  // namespace

void ruch::PoliczKurs(const TSRK& M, const TSRKOs& Os, double& Kurs, double& KursRys)
{
    const auto b = std::bit_cast<uint64_t>(Os.kursRys);
    TSRKPolOdc pol;
    pol.Nr = static_cast<int16_t>(static_cast<uint16_t>(b & 0xffffu));
    pol.T = std::bit_cast<float>(static_cast<uint32_t>(b >> 16));
    pol.Odwr = ((b >> 48) & 1u) != 0;
    pol.Rodzaj = static_cast<uint8_t>(((b >> 49) & 3u) + 1u);
    TSRKOs o;
    const TSRKOdc* e = pol.Rodzaj == 1 ? Element(M.FOdc, pol.Nr) : nullptr;
    if (e != nullptr) {
        UstawNaOdcinku(o, pol, *e);
    } else {
        UstawPolozenie(M, o, pol);
    }
    Kurs = o.kurs;
    KursRys = o.kursRys;
}

void TSRK::FUstalKursy()
{
    if (!FKursyCzekaja) return;
    FKursyCzekaja = false;
    for (TSRKSklad& p : FSklady) {
        for (TSRKOs& o : p.osie) ruch::UstalKurs(*this, o);
    }
}

void ruch::UzgodnijPolozenia(TSRK& M, TSRKOdlozonePolozenia& O)
{
    O.Poc = -1;
    if (O.Liczba > 0) PoliczOdlozone(M, O);
}

void TSRK::FRuchOsi(TSRKOs& os, int32_t n, int32_t i, int32_t Przekaz, float d, bool Ruch, bool Sumuj, bool Podazaj)
{
    if (n < 0 || static_cast<std::size_t>(n) >= FSklady.size()) return;
    // The train record is read anew after every event: a handler may reach
    // the model.
    const auto poc = [this, n]() -> TSRKSklad& { return FSklady[static_cast<std::size_t>(n)]; };
    const auto liczbaOsi = [&]() { return static_cast<int32_t>(poc().osie.size()); };
    const auto modulV = [&]() { return std::fabs(poc().v); };

    // A move that stays on its piece and meets nothing may leave the axle's
    // position waiting (FRuchPoc allows it for all but a substep's last
    // move); before anything else runs the waiting positions are computed.
    TSRKOdlozonePolozenia& odlozone = FIndeksy->Odlozone;
    const auto uzgodnij = [&]() __attribute__((always_inline)) {
        odlozone.Poc = -1;
        if (odlozone.Liczba > 0) ruch::UzgodnijPolozenia(*this, odlozone);
    };

    // The distance along the axle's own direction, kept for the motion off
    // the track, which follows the axle's heading.
    const float dOsi = d;
    if (os.Odwr) d = -d;

    // An axle leaves the counter of section It.
    const auto opuscIt = [&](int32_t It) {
        if (TSRKIt* s = Element(FIt, It)) --s->LiczbaOsi;
    };
    // The section of the element an axle stands on, -1 none.
    const auto itPod = [&](const TSRKOs& o) -> int32_t {
        if (o.Rodzaj == 1) {
            if (const TSRKOdc* e = Element(FOdc, o.Nr)) return e->NrIt;
        } else if (o.Rodzaj == 2 || o.Rodzaj == 3) {
            if (const TSRKZwr* z = Element(FZwr, o.Nr)) return z->NrIt;
        }
        return -1;
    };
    // An axle goes off the track where it stands, leaving its section.
    const auto wykolej = [&](TSRKOs& o) {
        if (o.Rodzaj != 0) {
            const int32_t it = itPod(o);
            if (it >= 0) {
                opuscIt(it);
                FAktualizujIt(it, true);
            }
        }
        o.T = -1.0f;
        o.Odwr = false;
        o.Rodzaj = 0;
        FZmienionoPociagi();
    };
    // The gradient share of this axle.
    const auto dodajSpadek = [&](float Przysp) {
        const float udzial = Przysp / static_cast<float>(std::max(liczbaOsi(), 1));
        poc().aacc += os.Odwr ? -udzial : udzial;
    };
    // Curve test on radius R: true when the axle (and its neighbours) left
    // the track; the axle then runs d off the track. Inlined where it is
    // used: as a closure of its own it would be built in every move.
    const auto zaSzybko = [&](float R) __attribute__((always_inline)) -> bool {
        if (!Ruch || R == 0.0f) return false;
        const int32_t nOs = liczbaOsi();
        if (!((i >= 4 && i < nOs - 4) || i == nOs / 2)) return false;
        const double v = poc().v / 3.6;
        const double przysp = v * v / R / 9.81;
        // The limit is never below its base, so a curve taken within the
        // base needs no clock.
        if (przysp <= LimitBazowy) return false;
        const double limit = (1.0 + 0.125 * SekundyMod5(FCzas)) * LimitBazowy;
        if (przysp <= limit) return false;
        uzgodnij();
        for (int32_t k = i - 1; k <= i + 1; ++k) {
            if (k < 0 || k >= liczbaOsi()) continue;
            TSRKOs& o = k == i ? os : poc().osie[static_cast<std::size_t>(k)];
            wykolej(o);
        }
        FRuchOsi(os, n, i, Przekaz, dOsi, Ruch, false, Podazaj);
        return true;
    };
    // The axle's world position from its element (kind above 0).
    // A position of its own replaces the one the axle waited for.
    const auto polozenie = [&]() { PolozenieOsi(*this, odlozone, os, n, i); };

    // ---- Off the track ----
    if (os.Rodzaj == 0) {
        uzgodnij();
        ruch::UstalKurs(*this, os);
        if (Ruch) os.kurs += static_cast<double>(Random(21) - 10) * d / 500.0;
        os.x += std::cos(os.kurs) * d;
        os.y += std::sin(os.kurs) * d;
        os.poziom = 0;
        const int32_t nOs = liczbaOsi();
        if (nOs > 1) {
            const int32_t sasiad = i == nOs - 1 ? i - 1 : i + 1;
            if (sasiad >= 0 && sasiad < nOs) {
                const TSRKOs& s = poc().osie[static_cast<std::size_t>(sasiad)];
                os.kursRys = std::atan2(s.y - os.y, s.x - os.x);
            }
        }
        return;
    }

    // Where the axle runs off its element: the remainder, the exit point,
    // the entry side for the next element and the end just left.
    float reszta = 0.0f;
    TNXMPoint2D wyjscie{};
    bool wejscieOdwr = false;
    int32_t opuszczonyEl = -1;  // element left
    int32_t opuszczonyKoniec = -1;  // 0 first point / toe, 1 last point / main end, 2 diverging end
    bool opuszczonyZwr = false;
    int32_t itOpuszczony = -1;

    if (os.Rodzaj == 1) {
        TSRKOdc* odc = Element(FOdc, os.Nr);
        if (odc == nullptr) return;
        const int32_t nrOdc = os.Nr;
        const float L = odc->Dlugosc;
        const float t = os.T;
        const float dt = L > 0.0f ? d / L : 0.0f;

        // 1. Curve.
        if (zaSzybko(odc->Promien)) return;

        // 2. Gradient.
        if ((Ruch || Sumuj) && odc->PrzyspSpadku != 0.0f) dodajSpadek(odc->PrzyspSpadku);

        // 3. Track brakes and radars.
        if ((Ruch || Sumuj) && odc->RodzajObj == 3) {
            for (const int32_t k : FIndeksUkladu().HamulceTorowe(nrOdc)) {
                TSRKHamTor* h = FHamTor[static_cast<std::size_t>(k)].get();
                if (h->NrOdc != nrOdc) continue;
                poc().aOpor += h->Opozn * h->StanA / static_cast<float>(std::max(liczbaOsi(), 1));
                if (Ruch) h->StanB = poc().v;
            }
        }
        if (Ruch && odc->RodzajObj == 7) {
            for (const int32_t k : FIndeksUkladu().Radary(nrOdc)) {
                TSRKRadar& r = *FRadar[static_cast<std::size_t>(k)];
                if (r.NrOdc == nrOdc) r.V = poc().v;
            }
        }

        if (Ruch) {
            // 4. Brake shoes, from the last to the first.
            for (int32_t k = static_cast<int32_t>(FPlozy.size()) - 1; k >= 0; --k) {
                if (static_cast<std::size_t>(k) >= FPlozy.size()) continue;
                const TSRKPolOdc& pl = FPlozy[static_cast<std::size_t>(k)];
                if (pl.Nr != nrOdc || pl.Rodzaj != 1 || !Miniety(pl.T, t, dt)) continue;
                uzgodnij();
                TSRKSklad& p = poc();
                if (p.tryb == 0) {
                    p.tryb = 1;
                } else if (p.tryb >= 2) {
                    p.tPolec = Random(2000) + 3000;
                    p.vPolec = 0.0f;
                    p.tWstrzym = 15000;
                    p.stopr = 10000;
                    p.tPloz = static_cast<uint16_t>(Random(15000) + 1000);
                }
                UsunPloz(k);
            }

            // 5. Derailers on the rail derail the axle. The piece's list is
            // looked up for every derailer: the events may change the arrays.
            bool wykolejona = false;
            for (std::size_t j = 0; !wykolejona; ++j) {
                const TSRKLista lista = FIndeksUkladu().Wykolejnice(nrOdc);
                if (j >= static_cast<std::size_t>(lista.end() - lista.begin())) break;
                const auto k = static_cast<std::size_t>(lista.begin()[j]);
                if (k >= FWk.size()) continue;
                TSRKWk& w = *FWk[k];
                if (w.PolOdc.Rodzaj != 1 || w.PolOdc.Nr != nrOdc || !(w.Pol < 0.8f) ||
                    !Miniety(w.PolOdc.T, t, dt))
                    continue;
                uzgodnij();
                wykolejona = true;
                if (odc->NrIt >= 0) {
                    opuscIt(odc->NrIt);
                    FAktualizujIt(odc->NrIt, true);
                }
                os.T = -1.0f;
                os.Odwr = false;
                os.Rodzaj = 0;
                FZmienionoPociagi();
                const bool kierWk = w.PolOdc.Odwr;
                const bool strona = (w.Strona & 1u) != 0;
                const bool odejmij = kierWk && ((!strona && d <= 0.0f) || (strona && d > 0.0f));
                ruch::UstalKurs(*this, os);
                os.kurs += (odejmij ? -0.2 : 0.2) + static_cast<double>(Random(21) - 10) * d / 30.0;
                FRuchOsi(os, n, i, Przekaz, dOsi, Ruch, false, Podazaj);

                const auto nrWk = static_cast<int32_t>(k);
                const int32_t prow = FPierwszyZPary(nrWk, w.NrPow);
                const float v = static_cast<float>(modulV());
                const float s = ((d < 0.0f && kierWk) || (d > 0.0f && !kierWk)) ? v : -v;
                if (OnPrzejWk) OnPrzejWk(this, prow, s);

                // The lever may be bent by the wheels.
                TSRKWk* wk = Element(FWk, nrWk);
                if (wk == nullptr) continue;
                if (static_cast<double>(Random(10)) >
                    7.0 - modulV() / 20.0 - 10.0 * static_cast<double>(wk->Pol)) {
                    if (wk->Pol == 0.0f) {
                        wk->Pol = 0.01f;
                    } else {
                        const int32_t r = Random(4);
                        if (r >= 2) {
                            wk->Pol = std::min(wk->Pol + 0.01f, 1.0f);
                        } else {
                            wk->Pol = std::max(wk->Pol - 0.01f, 0.0f);
                        }
                    }
                    if (TSRKWk* para = Element(FWk, wk->NrPow)) para->Pol = wk->Pol;
                    if (const TSRKWk* pw = Element(FWk, prow)) {
                        const float p = pw->OtwPl ? 1.0f - pw->Pol : pw->Pol;
                        if (OnRuchWk) OnRuchWk(this, prow, p, true);
                    }
                }
            }

            // 6. Track sensors, the piece's list looked up for each.
            for (std::size_t j = 0;; ++j) {
                const TSRKLista lista = FIndeksUkladu().Czujniki(nrOdc);
                if (j >= static_cast<std::size_t>(lista.end() - lista.begin())) break;
                const auto k = static_cast<std::size_t>(lista.begin()[j]);
                if (k >= FCT.size()) continue;
                const TSRKCT& c = *FCT[k];
                if (c.PolOdc.Rodzaj != 1 || c.PolOdc.Nr != nrOdc || !Miniety(c.PolOdc.T, t, dt)) continue;
                uzgodnij();
                const auto nrCt = static_cast<int32_t>(k);
                const float v = static_cast<float>(modulV());
                const float s = ((d < 0.0f && c.PolOdc.Odwr) || (d > 0.0f && !c.PolOdc.Odwr)) ? v : -v;
                ZglosCzujnik(nrCt, s);
                if (OnJazda && static_cast<std::size_t>(nrCt) < FCT.size()) {
                    TSRKCT& ct = *FCT[k];
                    const std::string nazwa = PocTekst64(poc().nazwa);
                    if (ct.OstPoc != nazwa || ct.OstKier != (s > 0.0f)) {
                        ct.OstPoc = nazwa;
                        ct.OstKier = s > 0.0f;
                        OnJazda(this, nrCt, s, poc().nazwa);
                    }
                }
            }

            // 7. What the train's head passes.
            const TSRKSklad& p = poc();
            if (p.tryb >= 2 && ((i == 0 && p.v > 0.0f) || (i == liczbaOsi() - 1 && p.v < 0.0f))) {
                // Finding what the head passed reads no positions; only the
                // report of a dark light signal calls out. The reaction to
                // what was passed may reach anything.
                if ((odlozone.Poc >= 0 || odlozone.Liczba > 0) && OnCiemny &&
                    !FIndeksUkladu().SygnalySw(nrOdc).empty())
                    uzgodnij();
                const auto lista = FIndeksy->Listy.Wez();
                FMinietePrzezCzoloDo(*lista, n, nrOdc, t, d);
                if (!lista->empty()) uzgodnij();
                FReakcjaNaMiniete(n, *lista);
            }

            if (wykolejona) return;
        }

        // 8. Along the piece.
        odc = Element(FOdc, nrOdc);
        if (odc == nullptr) return;
        os.T = t + dt;
        if (os.T < 0.0f) {
            reszta = -os.T * L;
            wyjscie = odc->P0;
            wejscieOdwr = !os.Odwr;
            opuszczonyKoniec = 0;
        } else if (os.T > 1.0f) {
            if (odc->RodzajObj == 1) {
                // The train runs out of the model here.
                polozenie();
                return;
            }
            reszta = (os.T - 1.0f) * L;
            wyjscie = odc->P3;
            wejscieOdwr = os.Odwr;
            opuszczonyKoniec = 1;
        } else if (odlozone.Poc == n && Ruch) {
            OdlozPolozenie(*this, odlozone, n, i, os, FIndeksy->GlebokoscKroku > 0);
            return;
        } else {
            const bool bezKursu = KursMozeCzekac(FIndeksy->GlebokoscKroku > 0, *odc);
            if (bezKursu) FKursyCzekaja = true;
            PolozenieOsi(*this, odlozone, os, n, i, odc, !bezKursu);
            return;
        }
        opuszczonyEl = nrOdc;
        itOpuszczony = odc->NrIt;
        opuscIt(itOpuszczony);
    } else {
        uzgodnij();
        TSRKZwr* zwr = Element(FZwr, os.Nr);
        if (zwr == nullptr) return;
        const int32_t nrZwr = os.Nr;
        const bool glowny = os.Rodzaj == 2;
        const float L = zwr->Dlugosc;

        // 1. Curve, parameter, gradient.
        if (zaSzybko(glowny ? zwr->Promien : zwr->PromienOdg)) return;
        os.T = os.T + (L > 0.0f ? d / L : 0.0f);
        if (Ruch && zwr->PrzyspSpadku != 0.0f) dodajSpadek(zwr->PrzyspSpadku);

        // 2. Trailing through a switch set for the other branch.
        const float t = os.T;
        const bool rozpruwa = glowny ? (t < zwr->Pol && zwr->Pol != 0.0f) : (t < 1.0f - zwr->Pol && zwr->Pol != 1.0f);
        if (Ruch && rozpruwa) {
            const int32_t prow = FPierwszyZPary(nrZwr, zwr->NrPow);
            TSRKZwr* L0 = Element(FZwr, prow);
            if (L0->Rozkaz != BrakRozkazu) {
                L0->Rozkaz = BrakRozkazu;
                if (L0->Nastawiana && OnStopZw) OnStopZw(this, prow);
                if (OnBlokZw) OnBlokZw(this, prow);
            }
            const float pol = glowny ? std::max(t, 0.0f) : 1.0f - std::max(t, 0.0f);
            zwr = Element(FZwr, nrZwr);
            zwr->Pol = pol;
            if (TSRKZwr* para = Element(FZwr, zwr->NrPow)) para->Pol = pol;
            if (OnRuchZw) OnRuchZw(this, prow, pol, true);
            L0 = Element(FZwr, prow);
            if (!L0->Zablokowana) {
                L0->Zablokowana = true;
                if (OnRozpMZw) OnRozpMZw(this, prow);
            }
            zwr = Element(FZwr, nrZwr);
            const bool nierozpruwalna = zwr->Nierozpr || zwr->RecznaP || zwr->RecznaM;
            if (nierozpruwalna && !Element(FZwr, prow)->UszMech) {
                UstawUszkMechZwr(nrZwr, true);
                if (OnUszkodzenieZw) OnUszkodzenieZw(this, nrZwr);
            }
        }

        // 3. Off either end.
        zwr = Element(FZwr, nrZwr);
        if (os.T < 0.0f) {
            reszta = -os.T * L;
            wyjscie = zwr->P0;
            wejscieOdwr = !os.Odwr;
            opuszczonyKoniec = 0;
            opuscIt(zwr->NrIt);
            if (OnPrzejZw) OnPrzejZw(this, nrZwr, -static_cast<float>(modulV()));
        } else if (os.T > 1.0f) {
            reszta = (os.T - 1.0f) * L;
            wyjscie = glowny ? zwr->P3 : zwr->P5;
            wejscieOdwr = os.Odwr;
            opuszczonyKoniec = glowny ? 1 : 2;
            opuscIt(zwr->NrIt);
        } else {
            // Within a step the heading waits.
            PolozenieOsi(*this, odlozone, os, n, i, nullptr, FIndeksy->GlebokoscKroku == 0);
            return;
        }
        opuszczonyEl = nrZwr;
        opuszczonyZwr = true;
        zwr = Element(FZwr, nrZwr);
        itOpuszczony = zwr != nullptr ? zwr->NrIt : -1;
    }

    // ---- Into the next element ----
    // The first track piece with an end at the exit point (not the end just
    // left), else the first switch, as a scan of the pieces and then the
    // switches meets them; a facing switch is entered only in an end
    // position (a placement takes a branch).
    int32_t nowyEl = -1;
    uint8_t nowyRodzaj = 0;
    bool odPoczatku = true;  // entered at T 0 (else at T 1)
    {
        const TSRKKonce konce =
            FIndeksUkladu().KonceUKonca(*this, opuszczonyZwr, opuszczonyEl, static_cast<uint8_t>(opuszczonyKoniec),
                                        wyjscie, FIndeksy->Konce);
        for (const TSRKKoniecToru* k = konce.begin(); k != konce.end() && nowyEl < 0; ++k) {
            const TSRKKoniecToru e = *k;
            const bool ten = e.Zwr == opuszczonyZwr && e.Nr == opuszczonyEl && e.Koniec == opuszczonyKoniec;
            if (ten) continue;
            if (!e.Zwr) {
                nowyEl = e.Nr;
                nowyRodzaj = 1;
                odPoczatku = e.Koniec == 0;
            } else if (e.Koniec == 0) {
                const TSRKZwr& z = *FZwr[static_cast<std::size_t>(e.Nr)];
                if (Ruch) {
                    if (z.Pol == 0.0f) {
                        nowyRodzaj = 2;
                    } else if (z.Pol == 1.0f) {
                        nowyRodzaj = 3;
                    }
                } else {
                    nowyRodzaj = (z.Pol != 0.0f && Podazaj) ? 3 : 2;
                }
                if (nowyRodzaj != 0) {
                    nowyEl = e.Nr;
                    odPoczatku = true;
                }
            } else {
                nowyEl = e.Nr;
                nowyRodzaj = e.Koniec == 1 ? 2 : 3;
                odPoczatku = false;
            }
        }
    }

    // The distance left, signed along the axle's direction.
    const auto wzdluzOsi = [](float Wzdluz, bool Odwr) { return Odwr ? -Wzdluz : Wzdluz; };

    if (nowyEl < 0) {
        // A dead end, or a facing switch between its end positions: the
        // axle derails where it ran off and goes on off the track.
        const float wzdluz = opuszczonyKoniec == 0 ? -reszta : reszta;
        const float dalej = wzdluzOsi(wzdluz, os.Odwr);
        uzgodnij();
        os.x = wyjscie.x;
        os.y = wyjscie.y;
        os.Nr = 0;
        os.T = -1.0f;
        os.Odwr = false;
        os.Rodzaj = 0;
        FZmienionoPociagi();
        FRuchOsi(os, n, i, Przekaz, dalej, Ruch, false, Podazaj);
        return;
    }

    const int32_t nrPrzed = os.Nr;
    const uint8_t rodzajPrzed = os.Rodzaj;
    os.Nr = static_cast<int16_t>(nowyEl);
    os.Rodzaj = nowyRodzaj;
    os.T = odPoczatku ? 0.0f : 1.0f;
    os.Odwr = odPoczatku ? wejscieOdwr : !wejscieOdwr;
    FOsPrzeszla(n, i, nrPrzed, rodzajPrzed, nowyEl, nowyRodzaj);
    if (static_cast<std::size_t>(n) < FSklady.size()) {
        // The elements under the train stay the same when the axle entered
        // one that an axle next to it stands on and left one that the other
        // stands on; else what the section limit kept of them goes.
        const std::vector<TSRKOs>& osie = poc().osie;
        const auto ui = static_cast<std::size_t>(i);
        const auto na = [&osie](std::size_t k, int32_t Nr, uint8_t Rodzaj) {
            return k < osie.size() && osie[k].Nr == Nr && osie[k].Rodzaj == Rodzaj;
        };
        if (!((na(ui - 1, nowyEl, nowyRodzaj) || na(ui + 1, nowyEl, nowyRodzaj)) &&
              (na(ui - 1, nrPrzed, rodzajPrzed) || na(ui + 1, nrPrzed, rodzajPrzed)))) {
            std::vector<TSRKOgrSekcjiPoc>& ogr = FIndeksy->OgrSekcji;
            if (static_cast<std::size_t>(n) < ogr.size()) ogr[static_cast<std::size_t>(n)].Epoka = 0;
        }
    }
    int32_t itNowy = -1;
    if (nowyRodzaj == 1) {
        itNowy = FOdc[static_cast<std::size_t>(nowyEl)]->NrIt;
    } else {
        itNowy = FZwr[static_cast<std::size_t>(nowyEl)]->NrIt;
        if (Ruch && odPoczatku && OnPrzejZw) {
            uzgodnij();
            OnPrzejZw(this, nowyEl, static_cast<float>(modulV()));
        }
    }
    if (TSRKIt* s = Element(FIt, itNowy)) ++s->LiczbaOsi;
    if (Ruch) {
        if (itNowy != itOpuszczony) FAktualizujIt(itNowy, true);
        FAktualizujIt(itOpuszczony, true);
    }

    // Hidden track: a defect that stopped the train is cleared there.
    if (nowyRodzaj == 1 && static_cast<int8_t>(FOdc[static_cast<std::size_t>(nowyEl)]->Poziom) < 0) {
        TSRKSklad& p = poc();
        for (auto& g : p.grupy) {
            if (g.rodzaj == 0 || g.opis.find(KDefekt) == std::string::npos) continue;
            if (!(p.vZad == 0.0f || (p.vPolec == 0.0f && p.tPolec >= 0))) continue;
            std::string::size_type k;
            while ((k = g.opis.find(KDefekt)) != std::string::npos) g.opis.erase(k, KDefekt.size());
            if (p.vZad == 0.0f) {
                p.tPolec = 1;
                p.vPolec = static_cast<float>(p.kier) * 40.0f;
                p.stopr = -15000;
            } else if (p.vPolec == 0.0f) {
                p.tPolec = -1;
                p.stopr = -15000;
            }
        }
    }

    FRuchOsi(os, n, i, Przekaz, wzdluzOsi(odPoczatku ? reszta : -reszta, os.Odwr), Ruch, false, Podazaj);
}

void TSRK::FPrzesunOsie(int32_t n, int32_t Przekaz, float d, bool OdPierwszej, bool Czekaj)
{
    if (n < 0 || static_cast<std::size_t>(n) >= FSklady.size()) return;
    TSRKOdlozonePolozenia& odlozone = FIndeksy->Odlozone;
    const auto liczba = static_cast<int32_t>(FSklady[static_cast<std::size_t>(n)].osie.size());

    // A move that stays on a piece with nothing on it that acts (no sensor,
    // derailer, brake shoe, track brake or radar), by an axle that does not
    // take the curve beyond its lowest limit, does only what FRuchOsi does on
    // such a move: the gradient term, for the head's axle on a piece with
    // boards or signals what the head passes and the reaction to it (unless a
    // dark light signal might be reported there), the new parameter and the
    // position (or its place kept). It is done here without the call.
    // What it reads of the train and the layout is taken anew after a move
    // that took the full way and reached a handler or changed the trains
    // or the layout otherwise (its own changes, the move's train's sums and
    // positions, the brake shoes run over, are read where used).
    // The position of a plain move may leave its heading waiting.
    const bool wKroku = FIndeksy->GlebokoscKroku > 0;
    bool znane = false;
    TSRKSklad* p = nullptr;
    const TSRKIndeksUkladu* indeks = nullptr;
    // What is kept of the pieces within the epoch (TSRKRuchOdc), taken anew
    // with the layout index.
    TSRKRuchOdc* opisy = nullptr;
    uint64_t epoka = 0;
    int32_t nOs = 0;
    int32_t glowa = -1;  // the head's axle: its move checks what the head passes
    double v = 0.0;      // the speed in m/s for the curve test
    // The piece met last, whether a move along it may be plain, and whether
    // the head's may too; the parameter step of a move along it (against it
    // the same negated: -d / L is -(d / L) to the bit), whether its curve is
    // taken beyond the lowest limit, and an axle's gradient term.
    int32_t nrOdc = -1;
    const TSRKOdc* odc = nullptr;
    TSRKRuchOdc* opis = nullptr;
    bool odcProsty = false;
    // The head's move along the piece: 0 the full way, 1 plain, 2 plain with
    // the head's check; -1 until the head's axle meets the piece. The check
    // is made only for a move that may pass one of the piece's boards and
    // signals, whose parameters lie within tOd..tDo (a move that passes none
    // finds nothing and its reaction does nothing).
    int8_t odcGlowy = -1;
    float tOd = 0.0f;
    float tDo = 0.0f;
    float krokN = 0.0f;
    float krokW = 0.0f;
    bool luk = false;
    float udzial = 0.0f;
    bool bezKursu = false;

    for (int32_t k = 0; k < liczba; ++k) {
        const int32_t i = OdPierwszej ? k : liczba - 1 - k;
        if (!znane) {
            // Only a move the full way may have removed the train.
            if (static_cast<std::size_t>(n) >= FSklady.size()) return;
            p = &FSklady[static_cast<std::size_t>(n)];
            nOs = static_cast<int32_t>(p->osie.size());
            glowa = -1;
            if (p->tryb >= 2) {
                if (p->v > 0.0f) {
                    glowa = 0;
                } else if (p->v < 0.0f) {
                    glowa = nOs - 1;
                }
            }
            v = p->v / 3.6;
            indeks = &FIndeksUkladu();
            epoka = FIndeksy->EpokaElementow(FOdc.size(), FZwr.size(), indeks->Wersja());
            opisy = FIndeksy->RuchOdc.data();
            nrOdc = -1;
            znane = true;
        }
        if (i >= nOs) continue;
        TSRKOs& os = p->osie[static_cast<std::size_t>(i)];

        if (os.Rodzaj == 1) {
            if (os.Nr != nrOdc) {
                nrOdc = os.Nr;
                odc = Element(FOdc, nrOdc);
                odcProsty = odc != nullptr && odc->RodzajObj != 3 && odc->RodzajObj != 7;
                if (odcProsty) {
                    opis = &opisy[nrOdc];
                    if (opis->Epoka != epoka) OpiszOdcinek(*this, *indeks, nrOdc, epoka, *opis);
                    odcProsty = opis->BezCzujnikow;
                }
                for (std::size_t j = 0; odcProsty && j < FPlozy.size(); ++j) {
                    if (FPlozy[j].Nr == nrOdc && FPlozy[j].Rodzaj == 1) odcProsty = false;
                }
                odcGlowy = -1;
                if (odcProsty) {
                    const float L = odc->Dlugosc;
                    const bool dlugi = L > 0.0f;
                    krokN = dlugi ? d / L : 0.0f;
                    krokW = dlugi ? -krokN : 0.0f;
                    const float R = odc->Promien;
                    luk = R != 0.0f && !(v * v / R / 9.81 <= LimitBazowy);
                    udzial = odc->PrzyspSpadku / static_cast<float>(std::max(nOs, 1));
                    bezKursu = KursMozeCzekac(wKroku, *odc);
                    if (bezKursu) FKursyCzekaja = true;
                }
            }
            if (odcProsty && i == glowa && odcGlowy < 0) {
                tOd = opis->TOd;
                tDo = opis->TDo;
                if (OnCiemny && opis->Swietlne) {
                    odcGlowy = 0;
                } else {
                    odcGlowy = tOd <= tDo ? 2 : 1;
                }
            }
            if (odcProsty && (i != glowa || odcGlowy > 0)) {
                const float dt = os.Odwr ? krokW : krokN;
                const float t = os.T + dt;
                const bool szybko = luk && ((i >= 4 && i < nOs - 4) || i == nOs / 2);
                if (!szybko && !(t < 0.0f) && !(t > 1.0f)) {
                    if (odc->PrzyspSpadku != 0.0f) p->aacc += os.Odwr ? -udzial : udzial;
                    bool czekaj = Czekaj;
                    if (i == glowa && odcGlowy == 2 && MozeMinac(tOd, tDo, os.T, dt)) {
                        // Nothing here calls out: the train and the layout stay
                        // as they were read. What was passed is reacted to with
                        // every position computed.
                        const auto lista = FIndeksy->Listy.Wez();
                        FMinietePrzezCzoloDo(*lista, n, nrOdc, os.T, os.Odwr ? -d : d);
                        if (!lista->empty()) {
                            ruch::UzgodnijPolozenia(*this, odlozone);
                            czekaj = false;
                        }
                        FReakcjaNaMiniete(n, *lista);
                    }
                    os.T = t;
                    if (czekaj) {
                        OdlozPolozenie(*this, odlozone, n, i, os, bezKursu);
                    } else {
                        PolozenieOsi(*this, odlozone, os, n, i, odc, !bezKursu);
                    }
                    // The axles after it on the same piece, in a loop of their own.
                    if (!luk) {
                        const int32_t koniec = OdPierwszej ? std::min(liczba, nOs) : -1;
                        k += PrzesunDalejPoOdcinku(*this, odlozone, *p, n, i, OdPierwszej ? 1 : -1, koniec, glowa,
                                                   Czekaj, TRuchPoOdcinku{odc, static_cast<int16_t>(nrOdc), krokN,
                                                                          krokW, udzial, bezKursu});
                    }
                    continue;
                }
            }
        }

        odlozone.Poc = Czekaj ? n : -1;
        const uint64_t wywolania = FWywolania;
        const uint64_t zmianyPociagow = FIndeksy->ZmianyPociagow;
        const uint64_t wersjaOgniw = FIndeksy->WersjaOgniw;
        FRuchOsi(os, n, i, Przekaz, d, true, false, false);
        odlozone.Poc = -1;
        if (FWywolania != wywolania || FIndeksy->ZmianyPociagow != zmianyPociagow ||
            FIndeksy->WersjaOgniw != wersjaOgniw)
            znane = false;
    }
}
