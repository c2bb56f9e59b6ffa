#pragma once
// Helpers of the neighbouring station's tests: a recording owner that binds
// every event of a station and answers its queries, random draws driven by
// hand, and a clock that advances the station by whole seconds.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/utils.h"
#include "neighbours/posts/postr.h"

namespace postr_test {

// Every random draw of the program answers Odpowiedz(N) (by default 0, the
// shortest delay) and is counted; the program's generator returns at the end.
class TLosowanie {
public:
    explicit TLosowanie(std::function<int32_t(int32_t)> Odpowiedz = {}) : FOdpowiedz(std::move(Odpowiedz))
    {
        SetRandomSource([this](int32_t N) {
            ++Liczba;
            Zakresy.push_back(N);
            const int32_t w = FOdpowiedz ? FOdpowiedz(N) : 0;
            return w < 0 ? 0 : (w >= N ? N - 1 : w);
        });
    }
    ~TLosowanie() { SetRandomSource(nullptr); }
    TLosowanie(const TLosowanie&) = delete;
    TLosowanie& operator=(const TLosowanie&) = delete;

    void Ustaw(std::function<int32_t(int32_t)> Odpowiedz) { FOdpowiedz = std::move(Odpowiedz); }

    int32_t Liczba = 0;             // draws so far
    std::vector<int32_t> Zakresy;   // N of every draw

private:
    std::function<int32_t(int32_t)> FOdpowiedz;
};

// One event the station raised, with the owner's clock at that moment.
struct TWpis {
    int64_t Sekunda = 0;
    std::string Tekst;
};

inline std::string B(bool b)
{
    return b ? "1" : "0";
}

// The owner: binds every event, writes each as a line of text ("OnBLPo 0",
// "OnWyjazd 0 40 123 ..."), keeps the log lines apart and answers the
// queries with the values set here.
class TWlasciciel {
public:
    explicit TWlasciciel(TPostR& P)
    {
        const auto zapisz = [this](std::string t) { Wpisy.push_back({Sekunda, std::move(t)}); };
        P.OnLog = [this](TPostR*, const std::string& m) { Log.push_back(m); };
        P.OnTelZglos = [zapisz](TPostR*) { zapisz("OnTelZglos"); };
        P.OnTelZrozum = [zapisz](TPostR*) { zapisz("OnTelZrozum"); };
        P.OnTelKoniec = [zapisz](TPostR*) { zapisz("OnTelKoniec"); };
        P.OnTelJakiNr = [zapisz](TPostR*) { zapisz("OnTelJakiNr"); };
        P.OnTelJakiTor = [zapisz](TPostR*) { zapisz("OnTelJakiTor"); };
        P.OnTelCoWyjechalo = [zapisz](TPostR*) { zapisz("OnTelCoWyjechalo"); };
        P.OnTelZPoz = [zapisz](TPostR*, const std::string& nr, const std::string& opis, const std::string& tor,
                               bool dokm) { zapisz("OnTelZPoz " + nr + " [" + opis + "] [" + tor + "] " + B(dokm)); };
        P.OnTelDPoz = [zapisz](TPostR*, const std::string& nr, const std::string& opis, const std::string& tor) {
            zapisz("OnTelDPoz " + nr + " [" + opis + "] [" + tor + "]");
        };
        P.OnTelStoj = [zapisz](TPostR*, const std::string& nr, const std::string& bd) {
            zapisz("OnTelStoj " + nr + " [" + bd + "]");
        };
        P.OnTelNMWypBD = [zapisz](TPostR*, const std::string& nr, const std::string& bd) {
            zapisz("OnTelNMWypBD " + nr + " [" + bd + "]");
        };
        P.OnTelZatrzymac = [zapisz](TPostR*, const std::string& nr, const std::string& bd) {
            zapisz("OnTelZatrzymac " + nr + " [" + bd + "]");
        };
        P.OnTelZatrzymany = [zapisz](TPostR*, const std::string& nr) { zapisz("OnTelZatrzymany " + nr); };
        P.OnTelZatrzymanySn = [zapisz](TPostR*, const std::string& nr) { zapisz("OnTelZatrzymanySn " + nr); };
        P.OnTelCoZ = [zapisz](TPostR*, const std::string& nr) { zapisz("OnTelCoZ " + nr); };
        P.OnSygDzwSn = [zapisz](TPostR*) { zapisz("OnSygDzwSn"); };
        const auto odjazd = [zapisz](std::string nazwa) {
            return [zapisz, nazwa](TPostR*, const std::string& nr, const std::string& opis, bool dokm,
                                   const std::string& godz, const std::string& tor) {
                zapisz(nazwa + " " + nr + " [" + opis + "] " + B(dokm) + " [" + godz + "] [" + tor + "]");
            };
        };
        P.OnTelOdjazdSn = odjazd("OnTelOdjazdSn");
        P.OnTelOdjazd = odjazd("OnTelOdjazd");
        P.OnTelOdjedzie = odjazd("OnTelOdjedzie");
        P.OnTelKoniecSn = [zapisz](TPostR*) { zapisz("OnTelKoniecSn"); };
        P.OnTelPrzyjazd = [zapisz](TPostR*, const std::string& nr, const std::string& opis, const std::string& godz,
                                   const std::string& tor) {
            zapisz("OnTelPrzyjazd " + nr + " [" + opis + "] [" + godz + "] [" + tor + "]");
        };
        P.OnTelPrzejazd = [zapisz](TPostR*, const std::string& nr, const std::string& godz) {
            zapisz("OnTelPrzejazd " + nr + " [" + godz + "]");
        };
        P.OnTelZBlok = [zapisz](TPostR*, const std::string& tor) { zapisz("OnTelZBlok " + tor); };
        P.OnTelNMPWyj = [zapisz](TPostR*, const std::string& nr) { zapisz("OnTelNMPWyj " + nr); };
        P.OnUstawR2K = [zapisz](TPostR*, const std::string& tor, bool wpr, bool dwutor, const std::string& nr,
                                const std::string& godz) {
            zapisz("OnUstawR2K " + tor + " " + B(wpr) + " " + B(dwutor) + " [" + nr + "] [" + godz + "]");
        };
        P.OnSprMW = [this](TPostR*, int32_t) { return MW; };
        P.OnSprMO = [this](TPostR*, int32_t) { return MO; };
        P.OnSprOP = [this](TPostR*, int32_t) { return OP; };
        P.OnSprMP = [this](TPostR*, int32_t) { return MP; };
        P.OnSprSZ = [this](TPostR*, int32_t) { return SZ; };
        P.OnSprMK = [this](TPostR*, int32_t) { return MK; };
        P.OnSemWj = [zapisz](TPostR*, int32_t n, const std::string& nr, bool s) {
            zapisz("OnSemWj " + std::to_string(n) + " [" + nr + "] " + B(s));
        };
        const auto przebieg = [zapisz](std::string nazwa) {
            return [zapisz, nazwa](TPostR*, int32_t n, bool s) {
                zapisz(nazwa + " " + std::to_string(n) + " " + B(s));
            };
        };
        P.OnSemWyj = przebieg("OnSemWyj");
        P.OnUtwWj = przebieg("OnUtwWj");
        P.OnUtwWyj = przebieg("OnUtwWyj");
        const auto blok = [zapisz](std::string nazwa) {
            return [zapisz, nazwa](TPostR*, int32_t n) { zapisz(nazwa + " " + std::to_string(n)); };
        };
        P.OnBLPo = blok("OnBLPo");
        P.OnBLPoz = blok("OnBLPoz");
        P.OnBLWbl = blok("OnBLWbl");
        P.OnBLoWbl = blok("OnBLoWbl");
        P.OnBLZwbl = blok("OnBLZwbl");
        P.OnBLAZK = blok("OnBLAZK");
        P.OnBLKo = [zapisz](TPostR*, int32_t n, const std::string& nr) {
            zapisz("OnBLKo " + std::to_string(n) + " [" + nr + "]");
        };
        P.OnWyjazd = [zapisz](TPostR*, int32_t nt, int32_t v, const std::string& nr, const std::string& zestaw,
                              const std::string& w4, const std::string& sem, const std::string& ogr, bool unsbl,
                              bool pc2, float odj2) {
            zapisz("OnWyjazd " + std::to_string(nt) + " " + std::to_string(v) + " " + nr + " [" + zestaw + "] [" +
                   w4 + "] [" + sem + "] [" + ogr + "] " + B(unsbl) + " " + B(pc2) + " " +
                   FloatToStrPt(-1, static_cast<double>(odj2)));
        };
    }

    // Records whose text begins with Poczatek.
    std::vector<TWpis> Z(const std::string& Poczatek) const
    {
        std::vector<TWpis> r;
        for (const TWpis& w : Wpisy)
            if (w.Tekst.compare(0, Poczatek.size(), Poczatek) == 0) r.push_back(w);
        return r;
    }
    // The texts of all records, in order.
    std::vector<std::string> Teksty() const
    {
        std::vector<std::string> r;
        for (const TWpis& w : Wpisy) r.push_back(w.Tekst);
        return r;
    }
    bool JestLog(const std::string& Linia) const
    {
        for (const std::string& l : Log)
            if (l == Linia) return true;
        return false;
    }

    std::vector<TWpis> Wpisy;
    std::vector<std::string> Log;
    int64_t Sekunda = 0;
    bool MW = false, MO = false, OP = false, SZ = false, MK = false;
    int32_t MP = 0;
};

// Tuesday 10:00 of the simulated week: far from the staff changes at 06:00
// and 18:00 and from the week's wrap.
constexpr double kStart = 1.0 + 10.0 / 24.0;
// The clock's second, a hair short of one: a whole second in days does not
// survive the sums exactly and would now and then be cut into two
// sub-steps; this one is always one step of 1000 ms.
constexpr double kSekunda = (1.0 - 1e-9) / 86400.0;

// A station with a recording owner and a clock in whole seconds from kStart.
class TStacja : public ::testing::Test {
protected:
    TStacja() : W(P) { P.UstawCzas(kStart); }

    // Advances the station by n seconds, one call of UstawCzas per second.
    void Sekundy(int64_t n)
    {
        for (int64_t i = 0; i < n; ++i) {
            ++W.Sekunda;
            P.UstawCzas(kStart + static_cast<double>(W.Sekunda) * kSekunda);
        }
    }
    // Advances until the text of some record begins with Poczatek, at most
    // Limit seconds; true when it came.
    bool Czekaj(const std::string& Poczatek, int64_t Limit)
    {
        for (int64_t i = 0; i < Limit; ++i) {
            if (!W.Z(Poczatek).empty()) return true;
            Sekundy(1);
        }
        return !W.Z(Poczatek).empty();
    }
    const TPRTor& Tor(size_t n) const { return P.Stan().TorySzl.at(n); }
    // The pending actions of a kind.
    std::vector<TPROdp> Akcje(int32_t Rodzaj) const
    {
        std::vector<TPROdp> r;
        for (const TPROdp& z : P.Stan().Zdarzenia)
            if (z.Rodzaj == Rodzaj) r.push_back(z);
        return r;
    }
    // A train for the tracks named: number, minutes to departure, priority.
    void Pociag(const std::string& Tory, const std::string& Numer, int32_t Minuty, int32_t Prior = 3,
                bool DoKm = false, bool DlaZMK = false, const std::string& Opis = "")
    {
        P.DodajPociag(Tory, DoKm, DlaZMK, Numer, Minuty, Prior, 40, "EN57,13,2", "W4", "", "", "none", Opis);
    }

    TLosowanie R;
    TPostR P;
    TWlasciciel W;
};

}  // namespace postr_test
