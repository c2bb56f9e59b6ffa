#include "desks/relay/mneg_pmzw.h"

#include <cstddef>
#include <string>

#include "core/text_pl.h"
#include "interlocking/mzg.h"

namespace {

// Detected in the position asked: plus detection or minus detection.
bool Wykryta(const TMZGStanZW& s, bool Plus)
{
    return Plus ? s.KnP : s.KnM;
}

}  // namespace

void TMNEGPmZW::FZapiszPierwszy(std::vector<int32_t>& Indeks, int32_t n, int32_t Wpis)
{
    if (n < 0) return;
    const auto i = static_cast<size_t>(n);
    if (Indeks.size() <= i) Indeks.resize(i + 1, -1);
    if (Indeks[i] < 0) Indeks[i] = Wpis;
}

int32_t TMNEGPmZW::FPierwszy(const std::vector<int32_t>& Indeks, int32_t n)
{
    return n >= 0 && static_cast<size_t>(n) < Indeks.size() ? Indeks[static_cast<size_t>(n)] : -1;
}

void TMNEGPmZW::Podlacz(TMZG* mzg)
{
    if (mzg == nullptr) return;
    FMZG = mzg;
    const int32_t liczba = mzg->FLiczbaZW();
    for (int32_t i = 0; i < liczba; ++i) {
        const std::string warOb = mzg->FWlascZW(i, "sygwarob");
        if (!warOb.empty()) {
            const TOUArrayOfString czesci = SplitStr(warOb, ",", true);
            if (czesci.size() == 2 && !czesci[0].empty()) {
                // The last character of the first part is the other points'
                // position, the rest their name.
                const std::string& inne = czesci[0];
                TMNEGWarOb w;
                w.ZW = i;
                w.Inne = mzg->FNrZW(inne.substr(0, inne.size() - 1));
                w.InnePlus = inne.back() == '+';
                w.ZnakWlasny = czesci[1] == "+";
                const auto nr = static_cast<int32_t>(FListaWarOb.size());
                FListaWarOb.push_back(w);
                FZapiszPierwszy(FWarObWlasne, w.ZW, nr);
                FZapiszPierwszy(FWarObInne, w.Inne, nr);
            }
        }
        const std::string rkp = mzg->FWlascZW(i, "sygrkp");
        const std::string nazwa = mzg->FNazwaZW(i);
        if (!rkp.empty() && !nazwa.empty() && nazwa.back() == 'a') {
            const TOUArrayOfString czesci = SplitStr(rkp, ",", true);
            const int32_t b = mzg->FNrZW(nazwa.substr(0, nazwa.size() - 1) + "b");
            if (czesci.size() == 2 && b >= 0) {
                const TMNEGRkp r{i, b, czesci[0] == "+", czesci[1] == "+"};
                const auto nr = static_cast<int32_t>(FListaRkp.size());
                FListaRkp.push_back(r);
                FZapiszPierwszy(FRkpPara, r.A, nr);
                FZapiszPierwszy(FRkpPara, r.B, nr);
            }
        }
    }
}

bool TMNEGPmZW::Zalezny(int32_t n, int32_t& m) const
{
    m = -1;
    if (PwOdswPow) return false;
    // An entry whose named points are absent (-1) is never reported: a bad
    // n finds no entry.
    const int32_t w = FPierwszy(FWarObInne, n);
    if (w >= 0) {
        m = FListaWarOb[static_cast<size_t>(w)].ZW;
        return true;
    }
    const int32_t r = FPierwszy(FRkpPara, n);
    if (r >= 0) {
        const TMNEGRkp& p = FListaRkp[static_cast<size_t>(r)];
        m = p.A == n ? p.B : p.A;
        return true;
    }
    return false;
}

bool TMNEGPmZW::WarunekWarOb(int32_t n) const
{
    const int32_t w = FPierwszy(FWarObWlasne, n);
    if (w < 0 || FMZG == nullptr) return false;
    const TMNEGWarOb& e = FListaWarOb[static_cast<size_t>(w)];
    // Named points that do not exist read as the model's default state.
    // The other points must lie in a locked section of a train route (the
    // flag at byte 21 of the points' state); the own points must be neither
    // held (byte 13) nor held through their coupled points (byte 18).
    const TMZGStanZW inne = FMZG->FStanZW(e.Inne);
    const TMZGStanZW wlasne = FMZG->FStanZW(n);
    return inne.It.UtwPoc && !wlasne.Trzym && !wlasne.SprzTrzym && Wykryta(inne, e.InnePlus) &&
           Wykryta(wlasne, !e.ZnakWlasny);
}

bool TMNEGPmZW::WarunekRkp(int32_t n) const
{
    const int32_t r = FPierwszy(FRkpPara, n);
    if (r < 0 || FMZG == nullptr) return false;
    const TMNEGRkp& p = FListaRkp[static_cast<size_t>(r)];
    return Wykryta(FMZG->FStanZW(p.A), p.APlus) && Wykryta(FMZG->FStanZW(p.B), p.BPlus);
}
