#pragma once
// Small layouts for the motion tests, loaded through the layout reader, and
// trains put on them axle by axle, 5 m apart, without the train records'
// own creation.

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/messages.h"
#include "core/types.h"
#include "core/utils.h"
#include "station/srk.h"

namespace motion_test {

// Message boxes of the layout reader are recorded, never shown.
class Pudelka : public TOUMsgBoxProvider {
public:
    int32_t Show(const std::string& Caption, const std::string& Text, int32_t Flags) override
    {
        Pokazane.push_back(Caption + ": " + Text);
        (void)Flags;
        return IDOK;
    }
    std::vector<std::string> Pokazane;
};

// Random draws come from a list (then from its last value); every draw's
// bound is recorded.
class LosowanieZListy {
public:
    explicit LosowanieZListy(std::vector<int32_t> Wartosci) : wartosci_(std::move(Wartosci))
    {
        SetRandomSource([this](int32_t N) {
            Granice.push_back(N);
            int32_t w = wartosci_.empty() ? 0 : wartosci_[std::min(nast_, wartosci_.size() - 1)];
            ++nast_;
            return w < N ? w : N - 1;
        });
    }
    ~LosowanieZListy() { SetRandomSource(nullptr); }
    LosowanieZListy(const LosowanieZListy&) = delete;
    LosowanieZListy& operator=(const LosowanieZListy&) = delete;
    std::vector<int32_t> Granice;

private:
    std::vector<int32_t> wartosci_;
    std::size_t nast_ = 0;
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
inline int16_t Osie(const TSRK& m, const std::string& NazwaIt)
{
    return m.FIt[static_cast<std::size_t>(It(m, NazwaIt))]->LiczbaOsi;
}

// The section of an axle's element, -1 none.
inline int32_t ItOsi(const TSRK& m, const TSRKOs& o)
{
    if (o.Rodzaj == 1) return m.FOdc[static_cast<std::size_t>(o.Nr)]->NrIt;
    if (o.Rodzaj == 2 || o.Rodzaj == 3) return m.FZwr[static_cast<std::size_t>(o.Nr)]->NrIt;
    return -1;
}

// A train of Liczba axles: the first at Metry from the start of piece Odc,
// the others 5 m behind each other (towards the piece's start when the
// axles face along it, towards its end when Odwr). Positions beyond the
// piece are carried to the elements that follow by a placing move of 0 m;
// every axle is counted into its section.
inline int32_t Pociag(TSRK& m, int32_t Odc, double Metry, int32_t Liczba, bool Odwr = false, uint8_t Tryb = 2,
                      float V = 0.0f, const std::string& Nazwa = "P1")
{
    TSRKSklad p;
    p.nazwa = Nazwa;
    p.tryb = Tryb;
    p.v = V;
    p.vZad = V;
    p.kier = 1;
    TSRKPocGrupa g;
    g.opis = "wagon";
    g.liczbaOsi = static_cast<uint8_t>(Liczba);
    g.rodzaj = Tryb >= 2 ? 1 : 0;
    p.grupy.push_back(g);
    const float dl = m.FOdc[static_cast<std::size_t>(Odc)]->Dlugosc;
    for (int32_t i = 0; i < Liczba; ++i) {
        TSRKOs o;
        o.Nr = static_cast<int16_t>(Odc);
        o.Rodzaj = 1;
        o.Odwr = Odwr;
        const double odl = Odwr ? Metry + 5.0 * i : Metry - 5.0 * i;
        o.T = static_cast<float>(odl / dl);
        p.osie.push_back(o);
    }
    m.FSklady.push_back(p);
    const auto n = static_cast<int32_t>(m.FSklady.size()) - 1;
    for (int32_t i = 0; i < Liczba; ++i) {
        TSRKOs& o = m.FSklady[static_cast<std::size_t>(n)].osie[static_cast<std::size_t>(i)];
        // Counted into the piece's section; a placing move beyond the piece
        // moves the count along with the axle.
        const int32_t it = ItOsi(m, o);
        if (it >= 0) ++m.FIt[static_cast<std::size_t>(it)]->LiczbaOsi;
        m.FRuchOsi(o, n, i, 0, 0.0f, false, false, false);
    }
    return n;
}

inline TSRKOs& Os(TSRK& m, int32_t n, int32_t i)
{
    return m.FSklady[static_cast<std::size_t>(n)].osie[static_cast<std::size_t>(i)];
}

// Metres of an axle from the start of its element.
inline double Metry(const TSRK& m, const TSRKOs& o)
{
    if (o.Rodzaj == 1) return o.T * m.FOdc[static_cast<std::size_t>(o.Nr)]->Dlugosc;
    if (o.Rodzaj == 2 || o.Rodzaj == 3) return o.T * m.FZwr[static_cast<std::size_t>(o.Nr)]->Dlugosc;
    return -1.0;
}

}  // namespace motion_test
