#pragma once
// Helpers that the train-simulation tests share: an injected random source
// that records its draws, small layouts loaded through the layout reader,
// the demo post read from the build's packed archives, vehicle groups and
// the axles of a train placed 5 m apart on a track piece.

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "core/globals.h"
#include "core/messages.h"
#include "core/resources.h"
#include "core/types.h"
#include "core/utils.h"
#include "station/srk.h"

namespace trains_test {

inline int32_t Najwiekszy(int32_t N)
{
    return N - 1;
}

inline int32_t Najmniejszy(int32_t)
{
    return 0;
}

// Replaces the program's random source while it lives. The bound N of every
// draw Random(N) is recorded in Granice; the draw is answered by Wynik(N)
// (by default the largest value, N - 1).
class TLosowanie {
public:
    using TWynik = std::function<int32_t(int32_t)>;

    explicit TLosowanie(TWynik Wynik = Najwiekszy) : wynik_(std::move(Wynik))
    {
        SetRandomSource([this](int32_t N) {
            Granice.push_back(N);
            return wynik_(N);
        });
    }
    ~TLosowanie() { SetRandomSource(nullptr); }
    TLosowanie(const TLosowanie&) = delete;
    TLosowanie& operator=(const TLosowanie&) = delete;

    void Ustaw(TWynik Wynik) { wynik_ = std::move(Wynik); }

    std::vector<int32_t> Granice;

private:
    TWynik wynik_;
};

// Answers the values of the list in turn, then its last value again (0 for
// an empty list), each limited to N - 1.
inline TLosowanie::TWynik ZListy(std::vector<int32_t> Wartosci)
{
    std::size_t nast = 0;
    return [Wartosci = std::move(Wartosci), nast](int32_t N) mutable {
        const int32_t w = Wartosci.empty() ? 0 : Wartosci[std::min(nast, Wartosci.size() - 1)];
        ++nast;
        return w < N ? w : N - 1;
    };
}

// Message boxes of the layout reader are recorded, never shown.
class Pudelka : public TOUMsgBoxProvider {
public:
    int32_t Show(const std::string& Caption, const std::string& Text, int32_t) override
    {
        Pokazane.push_back(Caption + ": " + Text);
        return IDOK;
    }
    std::vector<std::string> Pokazane;
};

// Loads the layout lines after the version line; no problem may be reported.
inline void Wczytaj(TSRK& m, const std::vector<std::string>& Linie)
{
    Pudelka p;
    SetMsgBoxProvider(&p);
    TOUArrayOfString l{"wersja utr 4 utf8"};
    l.insert(l.end(), Linie.begin(), Linie.end());
    m.WczytajUklad(l);
    SetMsgBoxProvider(nullptr);
    EXPECT_TRUE(p.Pokazane.empty()) << p.Pokazane.front();
}

// The index of the element named Nazwa in an array of the model; a failure
// and -1 when there is none.
template <class T>
int32_t Indeks(const TSRKTablica<T>& Tablica, const std::string& Nazwa)
{
    for (std::size_t i = 0; i < Tablica.size(); ++i) {
        if (Tablica[i]->Nazwa == Nazwa) return static_cast<int32_t>(i);
    }
    ADD_FAILURE() << "no element " << Nazwa;
    return -1;
}

inline int32_t Odc(const TSRK& m, const std::string& Nazwa) { return Indeks(m.FOdc, Nazwa); }
inline int32_t Zwr(const TSRK& m, const std::string& Nazwa) { return Indeks(m.FZwr, Nazwa); }
inline int32_t It(const TSRK& m, const std::string& Nazwa) { return Indeks(m.FIt, Nazwa); }

// While it lives, the program's data root is the build's one and files are
// read from its packed archives only, as a session of the demo post has
// them; restored after.
class TDaneBudowy {
public:
    TDaneBudowy() : appDir_(GAppDir), archiveOnly_(OUORSArchiveOnly)
    {
        GAppDir = Korzen();
        OUORSArchiveOnly = true;
    }
    ~TDaneBudowy()
    {
        GAppDir = appDir_;
        OUORSArchiveOnly = archiveOnly_;
    }
    TDaneBudowy(const TDaneBudowy&) = delete;
    TDaneBudowy& operator=(const TDaneBudowy&) = delete;

    static std::string Korzen() { return std::string(ORVA_BUILD_DATA) + "/"; }

    // The layout lines of the demo post Jarzębin; false when unreadable.
    static bool Jarzebin(TOUArrayOfString& Linie)
    {
        return LoadResourceText(Korzen() + "post", "Jarzebin_E.ors", "Jarzebin_E.utr", false, 0, Linie);
    }

private:
    std::string appDir_;
    bool archiveOnly_;
};

// A group of vehicles.
inline TSRKPocGrupa Grupa(const std::string& Opis, uint8_t Osie, uint8_t Rodzaj)
{
    TSRKPocGrupa g;
    g.opis = Opis;
    g.liczbaOsi = Osie;
    g.rodzaj = Rodzaj;
    return g;
}

inline int32_t LiczbaOsi(const std::vector<TSRKPocGrupa>& Grupy)
{
    int32_t osie = 0;
    for (const auto& g : Grupy) osie += g.liczbaOsi;
    return osie;
}

// Axle i of a train whose first axle stands Metry from the start of piece
// Odc (Dlugosc metres long): 5 i metres behind it, towards the piece's
// start when the axles face along the piece, towards its end when Odwr.
// Only its place on the piece is set.
inline TSRKOs OsPociagu(int16_t Odc, float Dlugosc, double Metry, bool Odwr, int32_t i)
{
    TSRKOs os;
    os.Nr = Odc;
    os.Rodzaj = 1;
    os.Odwr = Odwr;
    const double odl = Odwr ? Metry + 5.0 * i : Metry - 5.0 * i;
    os.T = static_cast<float>(odl / Dlugosc);
    return os;
}

// Whether two lists hold the same items, bit for bit.
inline bool TeSame(const TSRKTablRekordSyg& a, const TSRKTablRekordSyg& b)
{
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const TSRKRekordSyg& x = a[i];
        const TSRKRekordSyg& y = b[i];
        if (x.Rodzaj.str() != y.Rodzaj.str() || x.Wartosc.str() != y.Wartosc.str() || x.Nr != y.Nr ||
            x.Kod != y.Kod || std::bit_cast<uint32_t>(x.Odl) != std::bit_cast<uint32_t>(y.Odl) ||
            std::bit_cast<uint32_t>(x.Par1) != std::bit_cast<uint32_t>(y.Par1) ||
            std::bit_cast<uint32_t>(x.Par2) != std::bit_cast<uint32_t>(y.Par2))
            return false;
    }
    return true;
}

// Runs F inside a step of M (from its timer event, while the step keeps
// what it reads of the elements between calls); no time passes.
inline void WKroku(TSRK& M, const std::function<void()>& F)
{
    M.Tempo = 0.0f;
    M.OnTimer = [&F](TSRK*, int32_t, int32_t, double) { F(); };
    M.Krok();
    M.OnTimer = nullptr;
}

}  // namespace trains_test
