#pragma once
// A generated post of any size for the benchmarks of the simulation step and
// for the test that keeps the step's results: closed loops of track, each a
// stadium of two straights and two curves, with two stations of two tracks
// (a facing and a trailing power-operated switch), line blocks with
// automatic block signals, entry light signals, exit semaphores, W4 boards,
// kilometre posts, speed boards, speed sections on the curves and the
// diverging branches, a track circuit, a radar, a sensor and a level
// crossing; loops run alternately anticlockwise and clockwise. The first
// station of every loop has a siding behind a hand-operated switch where a
// shunting engine couples to wagons and leaves them again; the first loop
// holds a turntable with an engine on it.
//
// The dispatcher (TDyzurny) works the post once per step the way an
// interlocking would: block signals follow their sections, entry routes are
// set alternately to both station tracks, trains leave after a dwell, the
// turntable turns, the barriers close and open, the engine on the siding
// couples and uncouples. It only calls the model's public operations, so the
// same script drives the benchmark and the test.

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "core/types.h"
#include "station/srk.h"

namespace gen_post {

constexpr double Pi = 3.14159265358979323846;

// Sizes of one loop, metres.
constexpr double PromienLuku = 300.0;
constexpr int32_t LukiPolkola = 8;
constexpr double DlugoscLinii = 100.0;   // one line piece
constexpr int32_t LiniaPrzed = 4;        // line pieces before a station (anticlockwise)
constexpr int32_t LiniaZa = 10;          // line pieces after it
constexpr double PoczatekStacji = LiniaPrzed * DlugoscLinii;
constexpr double DlugoscStacji = 560.0;  // toe of switch A to toe of switch B
constexpr double DlugoscProstej = PoczatekStacji + DlugoscStacji + LiniaZa * DlugoscLinii;
// Track pieces of one loop (the siding's two pieces included, switches not).
constexpr int32_t OdcinkiPetli = 2 * (LiniaPrzed + LiniaZa + 6) + 2 * LukiPolkola + 2;

inline std::string Liczba(double v)
{
    char buf[48];
    const auto w = std::to_chars(buf, buf + sizeof(buf), v, std::chars_format::fixed, 3);
    return std::string(buf, w.ptr);
}

struct TPkt {
    double x = 0.0;
    double y = 0.0;
};

inline std::string Tekst(TPkt p)
{
    return Liczba(p.x) + " " + Liczba(p.y) + " 0 ";
}

// A straight of a loop: a point at a metres along it and c metres across it
// (towards the inside of the loop).
struct TRama {
    TPkt O;
    TPkt D;
    TPkt N;
    TPkt operator()(double a, double c) const { return {O.x + a * D.x + c * N.x, O.y + a * D.y + c * N.y}; }
};

// The train of the generated post: name, composition and set speed.
struct TPlanPociagu {
    std::string Nazwa;
    std::string Sklad;
    std::string Odcinek;  // track piece of its first axle
    float Polozenie = 0.0f;  // metres from the piece's start
    bool Odwrocony = false;
    bool Stoi = false;
    bool Manewr = false;
    float V = 0.0f;
};

// Names of what the dispatcher works, per block, station and loop.
struct TBlok {
    std::string Sygnal;  // block signal at its entry, empty after a station
    std::string It;
};

struct TStacja {
    std::string Wjazd;      // entry light signal
    std::string ZwrWjazd;   // facing switch of the running direction
    std::string ZwrWyjazd;  // trailing switch
    std::string ItWjazd;    // section of the facing switch
    std::string ItWyjazd;   // section of the trailing switch
    std::string ItTor[2];   // station tracks 1 (main) and 2 (loop)
    std::string Wyjazd[2];  // exit semaphores of the tracks
    int32_t BlokZa = -1;    // index of the block after the station
};

struct TPetla {
    std::vector<TBlok> Bloki;  // in running order
    TStacja Stacje[2];
    std::string Rogatka;
    std::string SygnDrog;
    std::string Lok;     // the shunting engine of the siding, empty when it has none
    std::string Wagony;  // its wagons
    TPkt KoniecBocznicy;  // the dead end of the siding
};

struct TUklad {
    TOUArrayOfString Linie;
    std::vector<TPetla> Petle;
    std::vector<TPlanPociagu> Pociagi;
    std::string Obrotnica;  // name of the turntable's track piece, empty without one
};

namespace detail {

class TBudowa {
public:
    TBudowa(TUklad& U, int32_t Nr, TPkt Poczatek) : u_(U), nr_(Nr), o_(Poczatek)
    {
        p_ = "L" + std::to_string(Nr) + "_";
        przeciwnie_ = Nr % 2 == 1;
    }

    void Buduj()
    {
        const double W = DlugoscProstej;
        const double R = PromienLuku;
        const TRama dol{o_, {1.0, 0.0}, {0.0, 1.0}};
        const TRama gora{{o_.x + W, o_.y + 2.0 * R}, {-1.0, 0.0}, {0.0, -1.0}};

        // Anticlockwise order of blocks: line, station 1, three line blocks,
        // two curve blocks, line, station 2, three line blocks, two curve
        // blocks.
        Prosta(dol, 0);
        Luk({o_.x + W, o_.y + R}, -Pi / 2.0, "P");
        Prosta(gora, 1);
        Luk({o_.x, o_.y + R}, Pi / 2.0, "Q");

        Bloki();
        Wyposazenie(dol);
    }

private:
    // One track piece in the order of the anticlockwise run.
    struct TOdc {
        std::string Nazwa;
        double Dl = 0.0;
        int32_t Blok = -1;  // line block, -1 in a station
    };

    std::string N(const std::string& s) const { return p_ + s; }

    void Odc(const std::string& Nazwa, TPkt a, TPkt b, TPkt c, TPkt d, const std::string& Atr)
    {
        u_.Linie.push_back("odc " + N(Nazwa) + " " + Tekst(a) + Tekst(b) + Tekst(c) + Tekst(d) + Atr);
    }

    void Prosty(const TRama& F, const std::string& Nazwa, double a0, double c0, double a1, double c1,
                const std::string& Atr)
    {
        Odc(Nazwa, F(a0, c0), F(a0 + (a1 - a0) / 3.0, c0 + (c1 - c0) / 3.0),
            F(a0 + 2.0 * (a1 - a0) / 3.0, c0 + 2.0 * (c1 - c0) / 3.0), F(a1, c1), Atr);
    }

    // A line piece that belongs to line block b.
    void Linia(const TRama& F, const std::string& Nazwa, double a0, int32_t b, const std::string& Atr)
    {
        Prosty(F, Nazwa, a0, 0.0, a0 + DlugoscLinii, 0.0, "it=" + N("I" + std::to_string(b)) + Atr);
        kolejnosc_.push_back({Nazwa, DlugoscLinii, b});
    }

    int32_t NowyBlok()
    {
        bloki_.emplace_back();
        return static_cast<int32_t>(bloki_.size()) - 1;
    }

    // A straight: 4 line pieces, the station, 10 line pieces in blocks of 3, 4, 3.
    void Prosta(const TRama& F, int32_t s)
    {
        const std::string q = s == 0 ? "D" : "G";
        int32_t b = NowyBlok();
        for (int32_t k = 0; k < LiniaPrzed; ++k) {
            std::string atr;
            if (k == 1) atr = " otk=" + N(q + "K");
            Linia(F, q + std::to_string(k), k * DlugoscLinii, b, atr);
        }
        Stacja(F, s);
        const int32_t podzial[3] = {3, 4, 3};
        int32_t k = LiniaPrzed;
        for (const int32_t ile : podzial) {
            b = NowyBlok();
            for (int32_t j = 0; j < ile; ++j, ++k) {
                std::string atr;
                if (k == LiniaPrzed + 5) atr = " radarv=" + N(q + "R");
                Linia(F, q + std::to_string(k), PoczatekStacji + DlugoscStacji + (k - LiniaPrzed) * DlugoscLinii, b,
                      atr);
            }
        }
    }

    // A semicircle of 8 arcs from angle a0 anticlockwise, in two blocks.
    void Luk(TPkt C, double a0, const std::string& q)
    {
        const double R = PromienLuku;
        const double krok = Pi / LukiPolkola;
        const double d = 4.0 / 3.0 * std::tan(krok / 4.0) * R;
        int32_t b = -1;
        for (int32_t k = 0; k < LukiPolkola; ++k) {
            if (k % 4 == 0) b = NowyBlok();
            const double t0 = a0 + k * krok;
            const double t1 = t0 + krok;
            const TPkt p0{C.x + R * std::cos(t0), C.y + R * std::sin(t0)};
            const TPkt p3{C.x + R * std::cos(t1), C.y + R * std::sin(t1)};
            const TPkt p1{p0.x - d * std::sin(t0), p0.y + d * std::cos(t0)};
            const TPkt p2{p3.x + d * std::sin(t1), p3.y - d * std::cos(t1)};
            const std::string nazwa = q + std::to_string(k);
            Odc(nazwa, p0, p1, p2, p3, "it=" + N("I" + std::to_string(b)));
            kolejnosc_.push_back({nazwa, R * krok, b});
            // The curve is limited to 80 km/h.
            u_.Linie.push_back("sekc vogr " + N("V" + nazwa) + " 1 o " + N(nazwa) + " 0 " + Liczba(R * krok) +
                               " vogr.v=80");
        }
    }

    // Station s of the loop on straight F: switch A (toe towards the start of
    // the straight), main track M1 M2, loop track L1 L2 (on the first station
    // with the hand switch H and the siding between them), switch B.
    void Stacja(const TRama& F, int32_t s)
    {
        const std::string q = "S" + std::to_string(s);
        const double a0 = PoczatekStacji;
        const double a1 = a0 + DlugoscStacji;
        const std::string itA = "it=" + N(q + "A");
        const std::string itB = "it=" + N(q + "B");
        const std::string it1 = "it=" + N(q + "T1");
        const std::string it2 = "it=" + N(q + "T2");
        const std::string nn = " typn=e nn=" + N("G");
        u_.Linie.push_back("zwr " + N(q + "ZA") + " " + Tekst(F(a0, 0)) + Tekst(F(a0 + 10, 0)) + Tekst(F(a0 + 20, 0)) +
                           Tekst(F(a0 + 30, 0)) + Tekst(F(a0 + 20, 0.55)) + Tekst(F(a0 + 30, 1.65)) + itA + nn);
        Odc(q + "CA", F(a0 + 30, 1.65), F(a0 + 43.308, 3.114), F(a0 + 56.612, 5), F(a0 + 70, 5), itA);
        Prosty(F, q + "M1", a0 + 30, 0, a0 + 280, 0, it1);
        Prosty(F, q + "M2", a0 + 280, 0, a1 - 30, 0, it1);
        if (s == 0) {
            Prosty(F, q + "L1", a0 + 70, 5, a0 + 280, 5, it2);
            u_.Linie.push_back("zwr " + N(q + "ZH") + " " + Tekst(F(a0 + 280, 5)) + Tekst(F(a0 + 290, 5)) +
                               Tekst(F(a0 + 300, 5)) + Tekst(F(a0 + 310, 5)) + Tekst(F(a0 + 300, 5.55)) +
                               Tekst(F(a0 + 310, 6.65)) + it2 + " typn=r");
            Prosty(F, q + "L2", a0 + 310, 5, a1 - 70, 5, it2);
            // The siding: without catenary, a dead end.
            const std::string itD = "it=" + N(q + "D") + " el=0";
            Odc(q + "CH", F(a0 + 310, 6.65), F(a0 + 323.308, 8.114), F(a0 + 336.612, 10), F(a0 + 350, 10), itD);
            Prosty(F, q + "DS", a0 + 350, 10, a0 + 500, 10, itD);
        } else {
            Prosty(F, q + "L1", a0 + 70, 5, a0 + 280, 5, it2);
            Prosty(F, q + "L2", a0 + 280, 5, a1 - 70, 5, it2);
        }
        Odc(q + "CB", F(a1 - 70, 5), F(a1 - 56.612, 5), F(a1 - 43.308, 3.114), F(a1 - 30, 1.65), itB);
        u_.Linie.push_back("zwr " + N(q + "ZB") + " " + Tekst(F(a1, 0)) + Tekst(F(a1 - 10, 0)) + Tekst(F(a1 - 20, 0)) +
                           Tekst(F(a1 - 30, 0)) + Tekst(F(a1 - 20, 0.55)) + Tekst(F(a1 - 30, 1.65)) + itB + nn);
        // The diverging branches are limited to 40 km/h.
        for (const char* z : {"ZA", "ZB"}) {
            u_.Linie.push_back("sekc vogr " + N(q + "V" + z) + " 1 zm " + N(q + z) + " 0 30 vogr.v=40");
        }
        kolejnosc_.push_back({"#" + std::to_string(s), 0.0, -1});

        TStacja& st = petla_.Stacje[s];
        const bool wstecz = przeciwnie_;
        st.ZwrWjazd = N(q + (wstecz ? "ZB" : "ZA"));
        st.ZwrWyjazd = N(q + (wstecz ? "ZA" : "ZB"));
        st.ItWjazd = N(q + (wstecz ? "B" : "A"));
        st.ItWyjazd = N(q + (wstecz ? "A" : "B"));
        st.ItTor[0] = N(q + "T1");
        st.ItTor[1] = N(q + "T2");
        st.Wjazd = N(q + "E");
        st.Wyjazd[0] = N(q + "X1");
        st.Wyjazd[1] = N(q + "X2");

        // Exit semaphores 15 m before the end of the tracks, W4 boards 20 m
        // before them, in the running direction.
        const std::string torKoniec[2] = {wstecz ? "M1" : "M2", wstecz ? "L1" : "L2"};
        const double dlKonca[2] = {250.0, 210.0};
        const char* typ[2] = {"sem1r", "sem2r"};
        for (int32_t t = 0; t < 2; ++t) {
            const std::string el = N(q + torKoniec[t]);
            const double dl = (s == 0 && t == 1 && !wstecz) ? 180.0 : dlKonca[t];
            Obiekt("sygnks", st.Wyjazd[t], el, dl, dl - 15.0, "typ=" + std::string(typ[t]) + " vmax=100");
            Obiekt("wsk", N(q + "W4" + std::to_string(t + 1)), el, dl, dl - 35.0, "typ=w4");
        }
    }

    // An object on piece El (length Dl) at S metres from its start in the
    // running direction, facing the running direction.
    void Obiekt(const std::string& Typ, const std::string& Nazwa, const std::string& El, double Dl, double S,
                const std::string& Atr)
    {
        const double d = przeciwnie_ ? Dl - S : S;
        u_.Linie.push_back("objt " + Typ + " " + Nazwa + " " + El + " " + Liczba(d) + (przeciwnie_ ? " 1 " : " 0 ") +
                           Atr);
    }

    // Blocks in the running order, their signals, the station entry signals
    // and the kilometre posts and speed boards.
    void Bloki()
    {
        std::vector<TOdc> k = kolejnosc_;
        if (przeciwnie_) std::reverse(k.begin(), k.end());
        const auto n = static_cast<int32_t>(k.size());
        std::vector<int32_t> kolejneBloki;  // line blocks in running order
        for (int32_t i = 0; i < n; ++i) {
            const TOdc& o = k[static_cast<std::size_t>(i)];
            const TOdc& poprz = k[static_cast<std::size_t>((i + n - 1) % n)];
            if (o.Blok >= 0 && o.Blok != poprz.Blok) kolejneBloki.push_back(o.Blok);
        }
        petla_.Bloki.resize(kolejneBloki.size());
        std::vector<int32_t> miejsce(bloki_.size(), -1);
        for (std::size_t b = 0; b < kolejneBloki.size(); ++b) {
            miejsce[static_cast<std::size_t>(kolejneBloki[b])] = static_cast<int32_t>(b);
            petla_.Bloki[b].It = N("I" + std::to_string(kolejneBloki[b]));
        }

        double km = 0.0;
        for (int32_t i = 0; i < n; ++i) {
            const TOdc& o = k[static_cast<std::size_t>(i)];
            const TOdc& poprz = k[static_cast<std::size_t>((i + n - 1) % n)];
            const TOdc& nast = k[static_cast<std::size_t>((i + 1) % n)];
            if (o.Blok < 0) {
                // A station: its entry signal 10 m before the end of the last
                // piece before it; the next block is entered past its exits.
                const int32_t s = o.Nazwa[1] - '0';
                Obiekt("sygnsw", petla_.Stacje[s].Wjazd, N(poprz.Nazwa), poprz.Dl, poprz.Dl - 10.0,
                       "typ=sem uk=zpcpb vmax=100");
                petla_.Stacje[s].BlokZa = miejsce[static_cast<std::size_t>(nast.Blok)];
                continue;
            }
            const std::string el = N(o.Nazwa);
            if (o.Blok != poprz.Blok && poprz.Blok >= 0) {
                TBlok& b = petla_.Bloki[static_cast<std::size_t>(miejsce[static_cast<std::size_t>(o.Blok)])];
                b.Sygnal = N("SBL" + std::to_string(o.Blok));
                Obiekt("sygnsw", b.Sygnal, el, o.Dl, 2.0, "typ=sbl uk=zpc vmax=100");
            }
            if (o.Nazwa[0] == 'D' || o.Nazwa[0] == 'G') {
                Obiekt("wsk", N("KM" + o.Nazwa), el, o.Dl, 50.0, "typ=km km=" + Liczba(km + 0.05));
                // A speed board before a curve.
                if (nast.Nazwa[0] == 'P' || nast.Nazwa[0] == 'Q')
                    Obiekt("wsk", N("ZV" + o.Nazwa), el, o.Dl, 60.0, "typ=zmianav vmax=80");
            }
            km += o.Dl / 1000.0;
        }
    }

    // The level crossing, the sensor, the siding's vehicles and the trains'
    // places.
    void Wyposazenie(const TRama& dol)
    {
        const TPkt rg = dol(PoczatekStacji + DlugoscStacji + 450.0, -6.0);
        u_.Linie.push_back("objs rg " + N("RG") + " " + Tekst(rg) + "0 l=3.5");
        u_.Linie.push_back("objs sygndr " + N("SD") + " " + Tekst(dol(PoczatekStacji + DlugoscStacji + 440.0, -7.0)) +
                           "90 typ=2k");
        petla_.Rogatka = N("RG");
        petla_.SygnDrog = N("SD");
        u_.Linie.push_back("objt ct " + N("CT") + " " + N("D7") + " 40 0");

        // On every fourth loop, wagons 20 m short of the dead end of the
        // siding and an engine 20 m short of them: it pushes up, couples,
        // draws back, uncouples and draws back alone.
        if (nr_ % 4 == 0) {
            petla_.Wagony = N("WAG");
            petla_.Lok = N("LOK");
            u_.Pociagi.push_back({petla_.Wagony, "wagony tow.,8,0", N("S0DS"), 130.0f, false, true, false, 0.0f});
            u_.Pociagi.push_back({petla_.Lok, "SM42,4,1", N("S0DS"), 80.0f, false, true, true, 0.0f});
        }
        petla_.KoniecBocznicy = dol(PoczatekStacji + 500.0, 10.0);
        u_.Petle.push_back(petla_);
    }

    TUklad& u_;
    int32_t nr_;
    TPkt o_;
    std::string p_;
    bool przeciwnie_ = false;
    std::vector<TOdc> kolejnosc_;
    std::vector<int32_t> bloki_;
    TPetla petla_;

public:
    // Line pieces in running order where trains may start: not the first
    // piece of a block (its signal) nor the last before a station.
    std::vector<std::pair<std::string, double>> MiejscaPociagow() const
    {
        std::vector<TOdc> k = kolejnosc_;
        if (przeciwnie_) std::reverse(k.begin(), k.end());
        std::vector<std::pair<std::string, double>> w;
        const auto n = k.size();
        for (std::size_t i = 0; i < n; ++i) {
            const TOdc& o = k[i];
            const TOdc& poprz = k[(i + n - 1) % n];
            const TOdc& nast = k[(i + 1) % n];
            if (o.Blok < 0 || o.Nazwa[0] == 'P' || o.Nazwa[0] == 'Q') continue;
            if (o.Blok != poprz.Blok || nast.Blok < 0) continue;
            w.emplace_back(N(o.Nazwa), o.Dl);
        }
        return w;
    }
    bool Przeciwnie() const { return przeciwnie_; }
};

}  // namespace detail

// The layout text and the plans for a post of about Odcinki track pieces
// and Pociagi running trains (besides the engines and wagons of the sidings
// and the turntable). Loops lie in rows of ten.
inline TUklad Generuj(int32_t Odcinki, int32_t Pociagi)
{
    TUklad u;
    u.Linie.push_back("wersja utr 4 utf8");
    const int32_t petle = std::max(1, (Odcinki + OdcinkiPetli / 2) / OdcinkiPetli);
    std::vector<std::vector<std::pair<std::string, double>>> miejsca;
    std::vector<bool> przeciwnie;
    for (int32_t i = 0; i < petle; ++i) {
        const TPkt o{(i % 10) * (DlugoscProstej + 2.0 * PromienLuku + 400.0), (i / 10) * (2.0 * PromienLuku + 400.0)};
        detail::TBudowa b(u, i, o);
        b.Buduj();
        miejsca.push_back(b.MiejscaPociagow());
        przeciwnie.push_back(b.Przeciwnie());
    }

    // The turntable inside the first loop, with two stubs, an engine on it.
    const double cx = DlugoscProstej / 2.0;
    const double cy = PromienLuku;
    u.Linie.push_back("odc OB " + Tekst({cx - 10, cy}) + Tekst({cx - 10.0 / 3.0, cy}) + Tekst({cx + 10.0 / 3.0, cy}) +
                      Tekst({cx + 10, cy}) + "obrotn=OBR");
    u.Linie.push_back("odc OBW " + Tekst({cx - 90, cy}) + Tekst({cx - 63.333, cy}) + Tekst({cx - 36.667, cy}) +
                      Tekst({cx - 10, cy}));
    u.Linie.push_back("odc OBE " + Tekst({cx + 10, cy}) + Tekst({cx + 36.667, cy}) + Tekst({cx + 63.333, cy}) +
                      Tekst({cx + 90, cy}));
    u.Obrotnica = "OBR";
    u.Pociagi.push_back({"OBRLOK", "SM42,4,1", "OB", 17.5f, false, true, true, 0.0f});

    // Running trains spread over the loops in turn, evenly along each loop.
    std::vector<int32_t> naPetli(static_cast<std::size_t>(petle), 0);
    for (int32_t t = 0; t < Pociagi; ++t) ++naPetli[static_cast<std::size_t>(t % petle)];
    int32_t nr = 0;
    for (int32_t i = 0; i < petle; ++i) {
        const auto& m = miejsca[static_cast<std::size_t>(i)];
        // A loop holds at most one train per place.
        const auto ile = std::min<std::size_t>(static_cast<std::size_t>(naPetli[static_cast<std::size_t>(i)]), m.size());
        for (std::size_t k = 0; k < ile; ++k) {
            const std::size_t gdzie = k * m.size() / ile;
            const bool elektr = nr % 3 != 2;
            const double dl = m[gdzie].second;
            const double glowa = 50.0;
            const bool wstecz = przeciwnie[static_cast<std::size_t>(i)];
            TPlanPociagu p;
            p.Nazwa = (elektr ? "IR " : "TLK ") + std::to_string(1000 + nr);
            p.Sklad = elektr ? "EU07,4,2,wagony pas.,8,0" : "SM42,4,1,wagony tow.,12,0";
            p.Odcinek = m[gdzie].first;
            p.Polozenie = static_cast<float>(wstecz ? dl - glowa : glowa);
            p.Odwrocony = wstecz;
            p.V = elektr ? 100.0f : 80.0f;
            p.Stoi = false;
            u.Pociagi.push_back(p);
            ++nr;
        }
    }
    return u;
}

// Creates the planned trains on a model that holds the layout; returns how
// many were made.
inline int32_t UtworzPociagi(TSRK& M, const TUklad& U)
{
    int32_t n = 0;
    for (const TPlanPociagu& p : U.Pociagi) {
        int32_t odc = -1;
        for (std::size_t i = 0; i < M.FOdc.size(); ++i) {
            if (M.FOdc[i]->Nazwa == p.Odcinek) odc = static_cast<int32_t>(i);
        }
        if (odc < 0) continue;
        const int32_t k =
            M.FUtworzPoc(p.Nazwa, p.Sklad, "", "", odc, p.Polozenie, p.Odwrocony, p.Stoi, p.Manewr, 0.0f, p.V, -1.0f);
        if (k < 0) continue;
        if (p.Stoi && M.PocNieaktywny(k)) M.ZahamujOdprzeg(k);
        ++n;
    }
    return n;
}

// The dispatcher of the generated post.
class TDyzurny {
public:
    TDyzurny(TSRK& M, const TUklad& U) : m_(M), u_(U)
    {
        for (const TPetla& p : U.Petle) {
            TPetlaStan s;
            for (const TBlok& b : p.Bloki) s.Bloki.push_back({M.NrSygnSw(b.Sygnal), M.NrIt(b.It)});
            for (int32_t k = 0; k < 2; ++k) {
                const TStacja& st = p.Stacje[k];
                TStacjaStan& ss = s.Stacje[k];
                ss.Wjazd = M.NrSygnSw(st.Wjazd);
                ss.ZwrWjazd = M.NrZwr(st.ZwrWjazd);
                ss.ZwrWyjazd = M.NrZwr(st.ZwrWyjazd);
                ss.ItWjazd = M.NrIt(st.ItWjazd);
                ss.ItWyjazd = M.NrIt(st.ItWyjazd);
                for (int32_t t = 0; t < 2; ++t) {
                    ss.ItTor[t] = M.NrIt(st.ItTor[t]);
                    ss.Wyjazd[t] = M.NrSygnKs(st.Wyjazd[t]);
                }
                ss.ItZa = st.BlokZa >= 0 ? s.Bloki[static_cast<std::size_t>(st.BlokZa)].It : -1;
                ss.Tor = k;  // the first route of each station goes to track 1 or 2
            }
            s.Rogatka = M.NrRg(p.Rogatka);
            s.SygnDrog = M.NrSygnDr(p.SygnDrog);
            petle_.push_back(s);
        }
        for (int32_t g = 0; g < M.LiczbaNN(); ++g) M.WlaczNN(g);
        for (std::size_t i = 0; i < M.FObrotn.size(); ++i) {
            if (M.FObrotn[i]->Nazwa == U.Obrotnica) obrotnica_ = static_cast<int32_t>(i);
        }
    }

    // One step's work, before the model's step.
    void Krok()
    {
        for (std::size_t i = 0; i < petle_.size(); ++i) Petla(petle_[i], u_.Petle[i]);
        Obrotnica();
        ++krok_;
    }

    int64_t Kroki() const { return krok_; }

private:
    struct TBlokStan {
        int32_t Sygnal = -1;
        int32_t It = -1;
    };
    struct TStacjaStan {
        int32_t Wjazd = -1, ZwrWjazd = -1, ZwrWyjazd = -1, ItWjazd = -1, ItWyjazd = -1, ItZa = -1;
        int32_t ItTor[2] = {-1, -1};
        int32_t Wyjazd[2] = {-1, -1};
        int32_t Tor = 0;         // the next entry route's track
        int32_t Przebieg = -1;   // entry route set to this track
        int32_t Postoj[2] = {0, 0};  // steps a train has stood on the track
        int32_t WyjazdZ = -1;    // exit route set from this track
    };
    struct TPetlaStan {
        std::vector<TBlokStan> Bloki;
        TStacjaStan Stacje[2];
        int32_t Rogatka = -1;
        int32_t SygnDrog = -1;
        int32_t Faza = 0;  // of the coupling on the siding
        int32_t Czas = 0;  // steps in the phase
    };

    void Swiatlo(int32_t n, bool Jazda, bool V40)
    {
        m_.NastawSygnSw(n, true, Jazda, false, false, Jazda && V40, false, false, false, false, false, false, false, 1,
                        0);
    }

    bool Nastawiona(int32_t Zwr, bool Minus) const { return Minus ? m_.FZwrMinus(Zwr) : m_.FZwrPlus(Zwr); }

    void Nastaw(int32_t Zwr, bool Minus)
    {
        if (Nastawiona(Zwr, Minus)) return;
        if (Minus)
            m_.NastawZwrMinus(Zwr);
        else
            m_.NastawZwrPlus(Zwr);
    }

    void Petla(TPetlaStan& s, const TPetla& p)
    {
        // Block signals show proceed while their block is free.
        for (const TBlokStan& b : s.Bloki) {
            if (b.Sygnal >= 0) Swiatlo(b.Sygnal, m_.ItWolny(b.It), false);
        }
        for (TStacjaStan& st : s.Stacje) Stacja(st);

        // The level crossing closes for a while every 24 steps.
        if (s.Rogatka >= 0) {
            const bool zamknij = krok_ % 24 < 8;
            if (zamknij) {
                m_.ZamknijRg(s.Rogatka);
            } else {
                m_.OtworzRg(s.Rogatka);
            }
            m_.NastawSygnDr(s.SygnDrog, zamknij, zamknij, true);
        }
        if (!p.Lok.empty()) Bocznica(s, p);
    }

    void Stacja(TStacjaStan& st)
    {
        // Entry: a route to the free track, the facing switch set for it,
        // then the signal; back to stop once the train is on the switch.
        if (st.Przebieg < 0) {
            Swiatlo(st.Wjazd, false, false);
            const int32_t t = st.Tor;
            if (m_.ItWolny(st.ItWjazd) && m_.ItWolny(st.ItTor[t]) && st.WyjazdZ != t) {
                st.Przebieg = t;
                st.Tor = 1 - t;
            }
        }
        if (st.Przebieg >= 0) {
            const bool minus = st.Przebieg == 1;
            if (!m_.ItWolny(st.ItWjazd)) {
                Swiatlo(st.Wjazd, false, false);
                st.Przebieg = -1;
            } else {
                Nastaw(st.ZwrWjazd, minus);
                Swiatlo(st.Wjazd, Nastawiona(st.ZwrWjazd, minus), minus);
            }
        }

        // Exit: after a dwell of 6 steps on the track, when the switch and
        // the block after the station are free.
        for (int32_t t = 0; t < 2; ++t) st.Postoj[t] = m_.ItWolny(st.ItTor[t]) ? 0 : st.Postoj[t] + 1;
        if (st.WyjazdZ < 0) {
            for (int32_t t = 0; t < 2 && st.WyjazdZ < 0; ++t) {
                if (st.Postoj[t] >= 6 && st.Przebieg != t && m_.ItWolny(st.ItWyjazd) && m_.ItWolny(st.ItZa))
                    st.WyjazdZ = t;
            }
        }
        for (int32_t t = 0; t < 2; ++t) {
            if (t != st.WyjazdZ) m_.NastawSygnKs(st.Wyjazd[t], 0, 1500);
        }
        if (st.WyjazdZ >= 0) {
            const int32_t t = st.WyjazdZ;
            if (!m_.ItWolny(st.ItWyjazd) || m_.ItWolny(st.ItTor[t])) {
                m_.NastawSygnKs(st.Wyjazd[t], 0, 1500);
                if (!m_.ItWolny(st.ItWyjazd) || st.Postoj[t] == 0) st.WyjazdZ = -1;
            } else {
                Nastaw(st.ZwrWyjazd, t == 1);
                if (Nastawiona(st.ZwrWyjazd, t == 1)) m_.NastawSygnKs(st.Wyjazd[t], 1, 1500);
            }
        }
    }

    // The shortest distance between the end axles of trains a and b.
    float Odstep(int32_t a, int32_t b, bool* PierwszaBlizej = nullptr) const
    {
        float najm = 1e9f;
        for (int32_t i = 0; i < 2; ++i) {
            double xa = 0.0, ya = 0.0;
            m_.PolozeniePoc(xa, ya, a, i);
            for (int32_t j = 0; j < 2; ++j) {
                double xb = 0.0, yb = 0.0;
                m_.PolozeniePoc(xb, yb, b, j);
                const auto d = static_cast<float>(std::hypot(xa - xb, ya - yb));
                if (d < najm) {
                    najm = d;
                    if (PierwszaBlizej != nullptr) *PierwszaBlizej = i == 0;
                }
            }
        }
        return najm;
    }

    // The distance of the end axle of train n nearer to point P, and
    // whether that is its first axle.
    float DoPunktu(int32_t n, TPkt P, bool& Pierwsza) const
    {
        double x0 = 0.0, y0 = 0.0, x1 = 0.0, y1 = 0.0;
        m_.PolozeniePoc(x0, y0, n, 0);
        m_.PolozeniePoc(x1, y1, n, 1);
        const double d0 = std::hypot(x0 - P.x, y0 - P.y);
        const double d1 = std::hypot(x1 - P.x, y1 - P.y);
        Pierwsza = d0 <= d1;
        return static_cast<float>(std::min(d0, d1));
    }

    // Shunting move of train n at 5 km/h away from point P.
    void Odjedz(int32_t n, TPkt P)
    {
        bool pierwsza = false;
        DoPunktu(n, P, pierwsza);
        m_.FManewr(n, false, pierwsza ? -5.0f : 5.0f, false);
    }

    // The engine on the siding: pushes up to the wagons and couples, draws
    // them back to 20 m from the dead end, uncouples, draws back 12 m
    // alone, stands.
    void Bocznica(TPetlaStan& s, const TPetla& p)
    {
        ++s.Czas;
        const int32_t lok = m_.NrPoc(p.Lok, false);
        const int32_t wag = m_.NrPoc(p.Wagony, false);
        const auto faza = [&s](int32_t f) {
            s.Faza = f;
            s.Czas = 0;
        };
        if (lok < 0) return;
        bool pierwsza = false;
        switch (s.Faza) {
        case 0:
            if (s.Czas >= 4) {
                m_.UstawAutoPolPoc(lok, -1, -1, "", p.Lok);
                m_.ManewrDocisnij(lok, false, static_cast<float>(p.KoniecBocznicy.x),
                                  static_cast<float>(p.KoniecBocznicy.y));
                faza(1);
            }
            break;
        case 1:
            // Coupled when the wagons' record is gone.
            if (wag < 0 && s.Czas >= 2) {
                Odjedz(lok, p.KoniecBocznicy);
                faza(2);
            } else if (s.Czas > 40) {
                faza(0);
            }
            break;
        case 2:
            if (DoPunktu(lok, p.KoniecBocznicy, pierwsza) >= 20.0f || s.Czas > 20) {
                m_.ManewrStoj(lok, false);
                faza(3);
            }
            break;
        case 3:
            if (m_.FSklady[static_cast<std::size_t>(lok)].v == 0.0f && s.Czas >= 2) {
                m_.RozlaczPoc(lok, 1, true, p.Lok, p.Wagony);
                faza(4);
            }
            break;
        case 4:
            if (wag >= 0) {
                // The front part may be the wagons: the names follow the vehicles.
                int32_t l = lok;
                if (m_.LiczbaOsiPoc(lok) != 4) {
                    m_.UstawNazwePoc(lok, p.Wagony + "_");
                    m_.UstawNazwePoc(wag, p.Lok);
                    m_.UstawNazwePoc(lok, p.Wagony);
                    l = wag;
                }
                Odjedz(l, p.KoniecBocznicy);
                faza(5);
            } else if (s.Czas > 20) {
                faza(3);
            }
            break;
        case 5:
            if (wag < 0 || Odstep(lok, wag) >= 12.0f || s.Czas > 20) {
                m_.ManewrStoj(lok, false);
                faza(6);
            }
            break;
        default:
            if (s.Czas >= 4) faza(0);
            break;
        }
    }

    // The turntable turns a quarter every 30 steps.
    void Obrotnica()
    {
        if (obrotnica_ < 0 || krok_ % 30 != 0) return;
        TSRKObrotn& o = *m_.FObrotn[static_cast<std::size_t>(obrotnica_)];
        if (o.Pol == o.StanA) o.StanA = std::fmod(o.Pol + 90.0f, 360.0f);
    }

    TSRK& m_;
    const TUklad& u_;
    std::vector<TPetlaStan> petle_;
    int32_t obrotnica_ = -1;
    int64_t krok_ = 0;
};

}  // namespace gen_post
