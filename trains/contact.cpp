// Stages of the substep after the trains have moved: contact between
// trains (buffer contact or collision), the split of derailed trains and the
// automatic-coupling countdowns.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

#include "core/utils.h"
#include "station/srk.h"
#include "station/srk_indeksy.h"
#include "trains/motion.h"

namespace {

constexpr double kPi = std::numbers::pi;
constexpr uint8_t kCzuwanie = 20;

struct TWektor {
    double x = 0.0;
    double y = 0.0;
};

// The velocity of an axle: the train's speed along the axle's heading.
TWektor Predkosc(double v, double Kurs)
{
    return {v * std::cos(Kurs), v * std::sin(Kurs)};
}

double Dlugosc(TWektor w)
{
    return std::hypot(w.x, w.y);
}

double Kierunek(TWektor w)
{
    return std::atan2(w.y, w.x);
}

double Odleglosc(const TSRKOs& a, const TSRKOs& b)
{
    return std::hypot(a.x - b.x, a.y - b.y);
}

// An axle occupies an ellipse 2.5 m long along its heading and 1.5 m
// wide: its reach towards the direction Kat.
double Zasieg(double Kurs, double Kat)
{
    return std::hypot(2.5 * std::cos(Kurs - Kat), 1.5 * std::sin(Kurs - Kat));
}

// The middle of axles k and k + 1 of a group of four (the nearest valid
// axles of a short train).
TWektor PunktGrupy(const TSRKSklad& p, int32_t a)
{
    const auto N = static_cast<int32_t>(p.osie.size());
    const int32_t k = std::max(0, std::min(4 * a, N - 2));
    const int32_t k2 = std::min(k + 1, N - 1);
    const TSRKOs& o1 = p.osie[static_cast<std::size_t>(k)];
    const TSRKOs& o2 = p.osie[static_cast<std::size_t>(k2)];
    return {(o1.x + o2.x) / 2.0, (o1.y + o2.y) / 2.0};
}

// Axle k of train i and axle l of train j are on levels too far apart or
// farther apart than the 5 m within which FStykOsi looks further, or one of
// them is gone: the test would end at once, with nothing done.
bool DalekoOsie(const std::vector<TSRKSklad>& Sklady, std::size_t i, int32_t k, std::size_t j, int32_t l)
{
    if (i >= Sklady.size() || j >= Sklady.size()) return true;
    const std::vector<TSRKOs>& a = Sklady[i].osie;
    const std::vector<TSRKOs>& b = Sklady[j].osie;
    if (static_cast<std::size_t>(k) >= a.size() || static_cast<std::size_t>(l) >= b.size()) return true;
    const TSRKOs& ok = a[static_cast<std::size_t>(k)];
    const TSRKOs& ol = b[static_cast<std::size_t>(l)];
    const double dx = ok.x - ol.x;
    const double dy = ok.y - ol.y;
    if (std::fabs(dx) > 5.0 || std::fabs(dy) > 5.0) return true;
    if (std::abs(static_cast<int32_t>(ok.poziom) - static_cast<int32_t>(ol.poziom)) >= 3) return true;
    // A sum of squares above 25 by far more than its rounding puts the
    // distance above 5 m whatever the distance's own rounding; near 25 the
    // distance decides as in FStykOsi.
    if (dx * dx + dy * dy > 25.000001) return true;
    return Odleglosc(ok, ol) > 5.0;
}

double Ogranicz(double v, double Granica)
{
    return std::max(-Granica, std::min(v, Granica));
}

// The pairs of trains (i < j, in ascending order) that can pass the coarse
// test of the contact pass: the nearest end axles of i and j are closer
// than the two lengths only when the boxes round their end axles, widened
// by their own length (and a metre against rounding), overlap in x and in
// y. A train with an end not at a finite point pairs with every train.
// Kolejnosc is the sweep order the last call left (distinct trains), made
// the boxed trains' order by the x where their boxes begin; Pudelka, Znaki
// and Dowolne are working buffers.
void ParyBliskie(const std::vector<TSRKSklad>& Sklady, std::vector<double>& Pudelka, std::vector<int32_t>& Kolejnosc,
                 std::vector<int32_t>& Znaki, std::vector<int32_t>& Dowolne,
                 std::vector<std::pair<int32_t, int32_t>>& Pary)
{
    // Four numbers per train: x from, x to, y from, y to; a train not boxed
    // has a NaN for x from.
    Pudelka.assign(4 * Sklady.size(), 0.0);
    std::size_t wPudelkach = 0;
    for (std::size_t k = 0; k < Sklady.size(); ++k) {
        const TSRKSklad& p = Sklady[k];
        double* u = &Pudelka[4 * k];
        if (p.osie.empty()) {
            u[0] = std::numeric_limits<double>::quiet_NaN();
            continue;
        }
        const TSRKOs& a = p.osie.front();
        const TSRKOs& b = p.osie.back();
        if (!std::isfinite(a.x) || !std::isfinite(a.y) || !std::isfinite(b.x) || !std::isfinite(b.y)) {
            u[0] = std::numeric_limits<double>::quiet_NaN();
            Dowolne.push_back(static_cast<int32_t>(k));
            continue;
        }
        const double L = 5.0 * static_cast<double>(p.osie.size() - 1) + 1.0;
        u[0] = std::min(a.x, b.x) - L;
        u[1] = std::max(a.x, b.x) + L;
        u[2] = std::min(a.y, b.y) - L;
        u[3] = std::max(a.y, b.y) + L;
        ++wPudelkach;
    }
    const auto u = [&Pudelka](int32_t k, int32_t i) {
        return Pudelka[4 * static_cast<std::size_t>(k) + static_cast<std::size_t>(i)];
    };
    const auto wPudelku = [&](int32_t k) {
        return static_cast<std::size_t>(k) < Sklady.size() && !std::isnan(u(k, 0));
    };
    // The boxed trains of the last order keep their places (a train gone or
    // not boxed now leaves it); the boxed trains it lacks (new ones, or back
    // at a finite point) follow in train order, found by marks only when
    // the counts say some are lacking. The trains move little between
    // substeps, so an insertion sort has little to move.
    std::size_t w = 0;
    for (const int32_t k : Kolejnosc) {
        if (wPudelku(k)) Kolejnosc[w++] = k;
    }
    Kolejnosc.resize(w);
    if (w < wPudelkach) {
        Znaki.assign(Sklady.size(), 0);
        for (const int32_t k : Kolejnosc) Znaki[static_cast<std::size_t>(k)] = 1;
        for (std::size_t k = 0; k < Sklady.size(); ++k) {
            if (Znaki[k] == 0 && wPudelku(static_cast<int32_t>(k))) Kolejnosc.push_back(static_cast<int32_t>(k));
        }
    }
    for (std::size_t i = 1; i < Kolejnosc.size(); ++i) {
        const int32_t a = Kolejnosc[i];
        const double x = u(a, 0);
        std::size_t j = i;
        for (; j > 0 && u(Kolejnosc[j - 1], 0) > x; --j) Kolejnosc[j] = Kolejnosc[j - 1];
        Kolejnosc[j] = a;
    }
    const auto para = [&Pary](int32_t a, int32_t b) { Pary.emplace_back(std::min(a, b), std::max(a, b)); };
    for (std::size_t i = 0; i < Kolejnosc.size(); ++i) {
        const int32_t a = Kolejnosc[i];
        for (std::size_t j = i + 1; j < Kolejnosc.size() && u(Kolejnosc[j], 0) <= u(a, 1); ++j) {
            const int32_t b = Kolejnosc[j];
            if (u(b, 2) <= u(a, 3) && u(a, 2) <= u(b, 3)) para(a, b);
        }
    }
    for (const int32_t d : Dowolne) {
        for (std::size_t k = 0; k < Sklady.size(); ++k) {
            if (static_cast<int32_t>(k) != d && !Sklady[k].osie.empty()) para(d, static_cast<int32_t>(k));
        }
    }
    std::sort(Pary.begin(), Pary.end());
    Pary.erase(std::unique(Pary.begin(), Pary.end()), Pary.end());
}

}  // namespace

void TSRK::FPrzebieg3(int32_t ds)
{
    // A section report inside a collision may reach outside code: the
    // records are looked up by index throughout. Pairs that cannot pass the
    // coarse test are passed over while the trains stay as they were.
    const auto dPary = FIndeksy->Pary.Wez();
    // The points of train j's groups (x, y), for a train of up to 32
    // groups; filled as needed.
    double punktyJ[2 * 32];
    std::vector<std::pair<int32_t, int32_t>>& pary = *dPary;
    {
        const auto dPudelka = FIndeksy->Wspolrzedne.Wez();
        const auto dZnaki = FIndeksy->Liczby.Wez();
        const auto dDowolne = FIndeksy->Liczby.Wez();
        ParyBliskie(FSklady, *dPudelka, FIndeksy->KolejnoscStyku, *dZnaki, *dDowolne, pary);
    }
    const uint64_t zmiany = FIndeksy->ZmianyPociagow;
    const std::size_t liczba = FSklady.size();
    std::size_t c = 0;
    for (std::size_t i = 0; i < FSklady.size(); ++i) {
        for (std::size_t j = i + 1; j < FSklady.size(); ++j) {
            if (FIndeksy->ZmianyPociagow == zmiany && FSklady.size() == liczba) {
                const auto ii = static_cast<int32_t>(i);
                const auto jj = static_cast<int32_t>(j);
                while (c < pary.size() && (pary[c].first < ii || (pary[c].first == ii && pary[c].second < jj))) ++c;
                if (c == pary.size() || pary[c].first != ii) break;
                j = static_cast<std::size_t>(pary[c].second);
            }
            {
                const TSRKSklad& pi = FSklady[i];
                const TSRKSklad& pj = FSklady[j];
                if (pi.licznikUspok == 0 && pj.licznikUspok == 0) continue;
                const auto Ni = static_cast<int32_t>(pi.osie.size());
                const auto Nj = static_cast<int32_t>(pj.osie.size());
                if (Ni == 0 || Nj == 0) continue;

                // Coarse test: the nearest ends against the two lengths.
                const double D = std::min({Odleglosc(pi.osie.front(), pj.osie.front()),
                                           Odleglosc(pi.osie.front(), pj.osie.back()),
                                           Odleglosc(pi.osie.back(), pj.osie.front()),
                                           Odleglosc(pi.osie.back(), pj.osie.back())});
                if (!(D < 5.0 * (Ni - 1) + 5.0 * (Nj - 1))) continue;
            }

            // Groups of four axles near each other; their windows of four
            // axles are tested pairwise.
            const auto Ni = static_cast<int32_t>(FSklady[i].osie.size());
            const auto Nj = static_cast<int32_t>(FSklady[j].osie.size());
            const int32_t Gi = std::max(2, (Ni + 1) / 4 + 1);
            const int32_t Gj = std::max(2, (Nj + 1) / 4 + 1);
            // The groups' points hold until a contact test goes past its
            // first checks (its events may move anything): group a's, and
            // those of train j's groups, made at once when first needed.
            const bool trzymajJ = Gj <= 32;
            bool gbAktualne = false;
            for (int32_t a = 0; a < Gi; ++a) {
                TWektor ga;
                bool gaAktualny = false;
                for (int32_t b = 0; b < Gj; ++b) {
                    if (j >= FSklady.size() || FSklady[i].osie.size() != static_cast<std::size_t>(Ni) ||
                        FSklady[j].osie.size() != static_cast<std::size_t>(Nj)) {
                        break;
                    }
                    if (!gaAktualny) {
                        ga = PunktGrupy(FSklady[i], a);
                        gaAktualny = true;
                    }
                    if (trzymajJ && !gbAktualne) {
                        for (int32_t g = 0; g < Gj; ++g) {
                            const TWektor p = PunktGrupy(FSklady[j], g);
                            punktyJ[2 * g] = p.x;
                            punktyJ[2 * g + 1] = p.y;
                        }
                        gbAktualne = true;
                    }
                    const TWektor gb = trzymajJ ? TWektor{punktyJ[2 * b], punktyJ[2 * b + 1]} : PunktGrupy(FSklady[j], b);
                    // The distance is never below either coordinate's
                    // difference, so a difference of 12.5 m decides alone;
                    // a sum of squares far from 12.5 squared, beyond its
                    // rounding, decides without the distance.
                    const double gx = ga.x - gb.x;
                    const double gy = ga.y - gb.y;
                    if (std::fabs(gx) >= 12.5 || std::fabs(gy) >= 12.5) continue;
                    const double kwadrat = gx * gx + gy * gy;
                    if (kwadrat > 156.25 * 1.000001) continue;
                    if (!(kwadrat < 156.25 * 0.999999) && !(std::hypot(gx, gy) < 12.5)) continue;
                    const int32_t sa = std::max(0, std::min(4 * a - 1, Ni - 4));
                    const int32_t sb = std::max(0, std::min(4 * b - 1, Nj - 4));
                    const int32_t ka = std::min(sa + 3, Ni - 1);
                    const int32_t kb = std::min(sb + 3, Nj - 1);
                    for (int32_t k = sa; k <= ka; ++k) {
                        for (int32_t l = sb; l <= kb; ++l) {
                            if (DalekoOsie(FSklady, i, k, j, l)) continue;
                            gaAktualny = false;
                            gbAktualne = false;
                            FStykOsi(static_cast<int32_t>(i), k, static_cast<int32_t>(j), l, ds);
                        }
                    }
                }
            }
        }
    }
}

void TSRK::FStykOsi(int32_t i, int32_t k, int32_t j, int32_t l, int32_t ds)
{
    const auto liczba = static_cast<int32_t>(FSklady.size());
    if (i < 0 || j < 0 || i >= liczba || j >= liczba || i == j || k < 0 || l < 0 ||
        k >= static_cast<int32_t>(FSklady[static_cast<std::size_t>(i)].osie.size()) ||
        l >= static_cast<int32_t>(FSklady[static_cast<std::size_t>(j)].osie.size())) {
        return;
    }
    TSRKSklad& pi = FSklady[static_cast<std::size_t>(i)];
    TSRKSklad& pj = FSklady[static_cast<std::size_t>(j)];
    TSRKOs& ok = pi.osie[static_cast<std::size_t>(k)];
    TSRKOs& ol = pj.osie[static_cast<std::size_t>(l)];
    const auto Ni = static_cast<int32_t>(pi.osie.size());
    const auto Nj = static_cast<int32_t>(pj.osie.size());

    if (std::abs(static_cast<int32_t>(ok.poziom) - static_cast<int32_t>(ol.poziom)) >= 3) return;
    // Each reach is at most 2.5 m: axles farther apart than 5 m do not
    // touch, whatever their headings (the contact pass leaves out the pairs
    // that end here before the call).
    const double d = Odleglosc(ok, ol);
    if (d > 5.0) return;
    ruch::UstalKurs(*this, ok);
    ruch::UstalKurs(*this, ol);
    const double ang = std::atan2(ok.y - ol.y, ok.x - ol.x);
    const double R = Zasieg(ok.kurs, ang) + Zasieg(ol.kurs, ang);
    if (!(d < R - 0.01)) return;

    pi.licznikUspok = kCzuwanie;
    pj.licznikUspok = kCzuwanie;

    const TWektor vk = Predkosc(pi.v, ok.kurs);
    const TWektor vl = Predkosc(pj.v, ol.kurs);
    const double rel = Dlugosc({vk.x - vl.x, vk.y - vl.y});
    const bool konK = k == 0 || k == Ni - 1;
    const bool konL = l == 0 || l == Nj - 1;
    const double roznicaKursow = ok.kurs - ol.kurs;
    const bool zderzenie =
        rel > 30.0 || !konK || !konL || (roznicaKursow > 0.1 && roznicaKursow < kPi - 0.1);

    if (zderzenie) {
        // The touching axles leave the track and their sections.
        for (const auto& [t, o] : {std::pair<int32_t, int32_t>{i, k}, {j, l}}) {
            if (t >= static_cast<int32_t>(FSklady.size()) ||
                o >= static_cast<int32_t>(FSklady[static_cast<std::size_t>(t)].osie.size())) {
                return;
            }
            TSRKOs& os = FSklady[static_cast<std::size_t>(t)].osie[static_cast<std::size_t>(o)];
            if (os.Rodzaj == 0) continue;
            const int32_t it = FItOsi(os);
            os.Rodzaj = 0;
            os.Odwr = false;
            os.T = -1.0f;
            FZmienionoPociagi();
            if (it >= 0) {
                --FIt[static_cast<std::size_t>(it)]->LiczbaOsi;
                FAktualizujIt(it, true);
            }
        }
        if (i >= static_cast<int32_t>(FSklady.size()) || j >= static_cast<int32_t>(FSklady.size()) ||
            k >= static_cast<int32_t>(FSklady[static_cast<std::size_t>(i)].osie.size()) ||
            l >= static_cast<int32_t>(FSklady[static_cast<std::size_t>(j)].osie.size())) {
            return;
        }
        // FAktualizujIt reports through events: the records are reached anew.
        TSRKSklad& qi = FSklady[static_cast<std::size_t>(i)];
        TSRKSklad& qj = FSklady[static_cast<std::size_t>(j)];
        TSRKOs& qk = qi.osie[static_cast<std::size_t>(k)];
        TSRKOs& ql = qj.osie[static_cast<std::size_t>(l)];
        // A handler that moved trains may have left headings waiting again.
        ruch::UstalKurs(*this, qk);
        ruch::UstalKurs(*this, ql);
        // Momentum exchanged between the two trains.
        const TWektor w{vl.x - vk.x, vl.y - vk.y};
        const double m = Dlugosc(w);
        const double phi = Kierunek(w);
        const double granica = 0.4 * ds;
        const double suma = static_cast<double>(Ni + Nj);
        const double dvi = Ogranicz(m * (0.003 * ds) * std::cos(phi - qk.kurs) * Nj / suma, granica);
        qi.v = static_cast<float>(qi.v + dvi);
        const double dvj = Ogranicz(0.003 * ds * m * std::cos(phi - ql.kurs + kPi) * Ni / suma, granica);
        qj.v = static_cast<float>(qj.v + dvj);
        // The derailed axles turn a little at random.
        qk.kurs += (Random(21) - 10) * (ds * static_cast<double>(qi.v) * 0.001) / 500.0;
        ql.kurs += (Random(21) - 10) * (ds * static_cast<double>(qj.v) * 0.001) / 500.0;
        return;
    }

    // Buffer contact: pushed apart to buffer distance, a common speed.
    const double ov = R - d;
    const double korI = k == 0 ? -ov / 2.0 : ov / 2.0;
    const double korJ = l == 0 ? -ov / 2.0 : ov / 2.0;
    if (pi.tryb != 0 && pj.tryb == 0 && rel < 1.0) {
        pj.v = static_cast<float>(Dlugosc(vk) * std::cos(ol.kurs - Kierunek(vk)));
    } else if (pi.tryb == 0 && pj.tryb != 0 && rel < 1.0) {
        pi.v = static_cast<float>(Dlugosc(vl) * std::cos(ok.kurs - Kierunek(vl)));
    } else {
        const double suma = static_cast<double>(Ni + Nj);
        const TWektor c{(Ni * vk.x + Nj * vl.x) / suma, (Ni * vk.y + Nj * vl.y) / suma};
        pi.v = static_cast<float>(Dlugosc(c) * std::cos(ok.kurs - Kierunek(c)));
        pj.v = static_cast<float>(Dlugosc(c) * std::cos(ol.kurs - Kierunek(c)));
    }
    const double maksKor = 0.005 * ds;
    if (korI != 0.0) pi.korektaDrogi = static_cast<float>(Ogranicz(korI, maksKor));
    if (korJ != 0.0) pj.korektaDrogi = static_cast<float>(Ogranicz(korJ, maksKor));

    // A train closing up stops; the consist it touched is held.
    if (pi.docisk) pj.tWstrzym = 5000;
    if (pj.docisk) pi.tWstrzym = 5000;
    for (TSRKSklad* p : {&pi, &pj}) {
        if (!p->docisk) continue;
        p->docisk = false;
        p->vZad = 0.0f;
        p->vPolec = 0.0f;
    }

    // An armed automatic coupling accepts the touch on its side.
    const auto przyjmij = [this](TSRKSklad& p, TSRKSklad& inny, bool pierwsza, int32_t nrInnego, bool kasujInny) {
        if (!(p.autopol > 0 || p.autopol == -1)) return;
        const bool strona = p.autopolstr == -1 || (p.autopolstr == 0 && pierwsza) || (p.autopolstr == 1 && !pierwsza);
        if (!strona) return;
        if (!p.autopolnp.empty() && p.autopolnp != NazwaPoc(nrInnego)) return;
        p.autopol = pierwsza ? -1000 : -2000;
        if (kasujInny && inny.autopol != 0) inny.autopol = 0;
    };
    przyjmij(pi, pj, k == 0, j, true);
    przyjmij(pj, pi, l == 0, i, false);
}

int32_t TSRK::FItOsi(const TSRKOs& Os) const
{
    int32_t it = -1;
    if (Os.Nr < 0) return -1;
    const auto nr = static_cast<std::size_t>(Os.Nr);
    if (Os.Rodzaj == 1) {
        if (nr < FOdc.size() && FOdc[nr]) it = FOdc[nr]->NrIt;
    } else if (Os.Rodzaj == 2 || Os.Rodzaj == 3) {
        if (nr < FZwr.size() && FZwr[nr]) it = FZwr[nr]->NrIt;
    }
    return it >= 0 && static_cast<std::size_t>(it) < FIt.size() && FIt[static_cast<std::size_t>(it)] ? it : -1;
}

void TSRK::FRozdzielWykolejone()
{
    int32_t poc = -1;
    int32_t granica = 0;
    for (std::size_t n = 0; n < FSklady.size(); ++n) {
        TSRKSklad& p = FSklady[n];
        if (!p.wykolejony) continue;
        p.licznikUspok = kCzuwanie;
        std::size_t c = 0;
        for (std::size_t g = 0; g + 1 < p.grupy.size(); ++g) {
            c += p.grupy[g].liczbaOsi;
            if (c == 0 || c >= p.osie.size()) continue;
            if (p.osie[c - 1].Rodzaj == 0 && p.osie[c].Rodzaj == 0) {
                poc = static_cast<int32_t>(n);
                granica = static_cast<int32_t>(g + 1);
            }
        }
    }
    if (poc >= 0 && granica <= 255) FRozlaczPoc(poc, static_cast<uint8_t>(granica), true, false, "", "");
}

void TSRK::FAutoPolaczenia(int32_t ds)
{
    for (int32_t n = 0; n < static_cast<int32_t>(FSklady.size()); ++n) {
        TSRKSklad& p = FSklady[static_cast<std::size_t>(n)];
        int32_t strona = -1;
        if (p.autopol > 0) {
            if (p.v == 0.0f) p.autopol = std::max(p.autopol - ds, 0);
            continue;
        }
        if (p.autopol < -1000) {
            p.autopol = std::min(p.autopol + ds, -1000);
            if (p.autopol == -1000) strona = 1;
        } else if (p.autopol < -1) {
            p.autopol = std::min(p.autopol + ds, -1);
            if (p.autopol == -1) strona = 0;
        }
        if (strona < 0) continue;

        // Coupling clears the arming; nothing to couple puts it back. The
        // names are moved aside, not copied: an arming that finds nothing to
        // couple is tried again in every substep.
        const int32_t autopol = p.autopol;
        const int32_t autopolstr = p.autopolstr;
        std::string autopolnp = std::move(p.autopolnp);
        std::string autopolnn = std::move(p.autopolnn);
        p.autopol = 0;
        p.autopolstr = -1;
        p.autopolnp.clear();
        p.autopolnn.clear();
        if (!PolaczPoc(n, static_cast<uint8_t>(strona), autopolnn)) {
            TSRKSklad& q = FSklady[static_cast<std::size_t>(n)];
            q.autopol = autopol;
            q.autopolstr = autopolstr;
            q.autopolnp = std::move(autopolnp);
            q.autopolnn = std::move(autopolnn);
        }
    }
}
