#pragma once
// Helpers of the crossing tests: a crossing built from its lists, and a
// field that obeys every command of a crossing at once and writes it down
// with the time of the step that gave it.

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "crossings/ssp.h"

namespace ssp_test {

struct TListy {
    int32_t Typ = kSSP3ct;
    std::string SygnD = "s1,s2";
    std::string RogatkiP = "p";
    std::string RogatkiL = "l";
    std::string Czujniki1 = "a,b,c";
    std::string Czujniki2;
    std::string TOP1 = "ta,tb";
    std::string TOP2;
};

// Numbers as the lists give them: s1 0, s2 1; p 0, l 1; a 0, b 1, c 2;
// ta 0, tb 1.
inline void Skonfiguruj(TSSP& S, const TListy& L)
{
    S.Name = "X";
    S.SetTyp(L.Typ);
    S.SetSygnD(L.SygnD);
    S.SetRogatkiP(L.RogatkiP);
    S.SetRogatkiL(L.RogatkiL);
    S.SetCzujniki1(L.Czujniki1);
    S.SetCzujniki2(L.Czujniki2);
    S.SetTOP1(L.TOP1);
    S.SetTOP2(L.TOP2);
}

// Barriers go down and up at once unless stuck; road signals and TOPs show
// what they were told unless a lamp is faulty.
struct TPoleProbne {
    int32_t Czas = 0;
    std::map<int32_t, bool> RgZamk;
    std::map<int32_t, bool> SD;
    std::map<int32_t, int32_t> TOP;
    std::set<int32_t> ZacieteRg;
    std::set<int32_t> UstSDA, UstSDB, UstTOPb, UstTOPp;
    std::vector<std::string> Polecenia;  // "<ms> Rg|SD|Dzw|TOP <n> <value>"
    std::vector<TSSPStanUZK> Rekordy;
    int32_t Zapytania = 0;  // state queries asked

    void Zapisz(const std::string& Co, int32_t n, int32_t Wartosc)
    {
        Polecenia.push_back(std::to_string(Czas) + " " + Co + (n == -100 ? "" : " " + std::to_string(n)) + " " +
                            std::to_string(Wartosc));
    }

    void Podlacz(TSSP& S)
    {
        S.OnSterRg = [this](TSSP*, int32_t n, bool zmk) {
            Zapisz("Rg", n, zmk);
            if (ZacieteRg.count(n) == 0) RgZamk[n] = zmk;
        };
        S.OnSterSD = [this](TSSP*, int32_t n, bool wl) {
            Zapisz("SD", n, wl);
            SD[n] = wl;
        };
        S.OnSterDzw = [this](TSSP*, bool dzw) { Zapisz("Dzw", -100, dzw); };
        S.OnSterTOP = [this](TSSP*, int32_t n, int32_t osp) {
            Zapisz("TOP", n, osp);
            TOP[n] = osp;
        };
        S.OnSprStanRgZmk = [this](TSSP*, int32_t n) {
            ++Zapytania;
            return RgZamk[n];
        };
        S.OnSprStanRgOtw = [this](TSSP*, int32_t n) { return !RgZamk[n]; };
        S.OnSprStanSDA = [this](TSSP*, int32_t n) { return SD[n] && UstSDA.count(n) == 0; };
        S.OnSprStanSDB = [this](TSSP*, int32_t n) { return SD[n] && UstSDB.count(n) == 0; };
        S.OnSprStanTOPb = [this](TSSP*, int32_t n) { return TOP[n] == 2 && UstTOPb.count(n) == 0; };
        S.OnSprStanTOPp = [this](TSSP*, int32_t n) { return TOP[n] == 1 && UstTOPp.count(n) == 0; };
        S.OnSprUsterkaSDA = [this](TSSP*, int32_t n) { return UstSDA.count(n) != 0; };
        S.OnSprUsterkaSDB = [this](TSSP*, int32_t n) { return UstSDB.count(n) != 0; };
        S.OnSprUsterkaTOPb = [this](TSSP*, int32_t n) { return UstTOPb.count(n) != 0; };
        S.OnSprUsterkaTOPp = [this](TSSP*, int32_t n) { return UstTOPp.count(n) != 0; };
        S.OnZmianaUZK = [this](TSSP*, const TSSPStanUZK& s) { Rekordy.push_back(s); };
    }

    // Razy steps of Ms each.
    void Krok(TSSP& S, int32_t Ms, int32_t Razy = 1)
    {
        for (int32_t i = 0; i < Razy; ++i) {
            Czas += Ms;
            S.Krok(Ms);
        }
    }

    // The commands given from Od on.
    std::vector<std::string> Od(std::size_t Od) const
    {
        return std::vector<std::string>(Polecenia.begin() + static_cast<std::ptrdiff_t>(Od), Polecenia.end());
    }
};

}  // namespace ssp_test
