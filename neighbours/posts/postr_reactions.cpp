// TPostR: what the owner asks about a line track (its settings, signals and
// trains) and what it tells the station about the player's side: the line
// block's indications, the track circuits beyond the line, trains entering
// or approaching the line, and a late train.

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "core/text_pl.h"
#include "core/utils.h"
#include "neighbours/posts/postr.h"

namespace {

// The slot a named flag query reads: the last slot of that name, used or
// not; without a name the only used slot.
int32_t SlotFlagi(const std::vector<TPRTor>& Tory, const std::string& Nazwa)
{
    int32_t r = -1;
    for (size_t i = 0; i < Tory.size(); ++i) {
        if (!Nazwa.empty()) {
            if (SameTextPL(Tory[i].Nazwa, Nazwa)) r = static_cast<int32_t>(i);
        } else if (Tory[i].Uzyty) {
            if (r != -1) return -1;
            r = static_cast<int32_t>(i);
        }
    }
    return r;
}

}  // namespace

// ---- Queries ----

bool TPostR::TZPToru(const std::string& tor) const
{
    const int32_t n = SlotFlagi(S.TorySzl, UsunOdstepy(tor));
    return n >= 0 && S.TorySzl[static_cast<size_t>(n)].TZP;
}

bool TPostR::R2KToru(const std::string& tor) const
{
    const int32_t n = SlotFlagi(S.TorySzl, UsunOdstepy(tor));
    return n >= 0 && S.TorySzl[static_cast<size_t>(n)].R2K;
}

bool TPostR::ZMKToru(const std::string& tor) const
{
    const int32_t n = SlotFlagi(S.TorySzl, UsunOdstepy(tor));
    return n >= 0 && S.TorySzl[static_cast<size_t>(n)].ZMK;
}

bool TPostR::SemWjToru(int32_t n) const
{
    return SlotUzyty(n) && S.TorySzl[static_cast<size_t>(n)].SemWj;
}

bool TPostR::SemWyjToru(int32_t n) const
{
    return SlotUzyty(n) && S.TorySzl[static_cast<size_t>(n)].SemWyj;
}

bool TPostR::UtwWjToru(int32_t n) const
{
    return SlotUzyty(n) && S.TorySzl[static_cast<size_t>(n)].UtwWj;
}

bool TPostR::UtwWyjToru(int32_t n) const
{
    return SlotUzyty(n) && S.TorySzl[static_cast<size_t>(n)].UtwWyj;
}

bool TPostR::DoKmToru(int32_t n) const
{
    if (!SlotUzyty(n)) return false;
    const TPRTor& t = S.TorySzl[static_cast<size_t>(n)];
    return !t.NumerP.empty() || !t.NumerSzl.empty() ||
           std::any_of(t.Pociagi.begin(), t.Pociagi.end(), [](const TPRPoc& p) { return p.Pozw && p.DoKm; });
}

bool TPostR::TorZajety(int32_t n) const
{
    if (!SlotUzyty(n)) return false;
    const TPRTor& t = S.TorySzl[static_cast<size_t>(n)];
    // The station's own train out on the line, or one allowed out to a km
    // point of it. A train that only holds its permission to leave is not
    // on the line yet: the station asks for the direction of an automatic
    // block ("Wbl") for just that train.
    return !t.NumerWj.empty() || !t.NumerP.empty() ||
           std::any_of(t.Pociagi.begin(), t.Pociagi.end(), [](const TPRPoc& p) { return p.Pozw && p.DoKm; });
}

bool TPostR::JestNumer(const std::string& numer) const
{
    for (const TPRTor& t : S.TorySzl) {
        if (!t.Uzyty) continue;
        if (SameTextPL(t.NumerP, numer) || SameTextPL(t.NumerSzl, numer)) return true;
        for (const TPRPoc& p : t.Pociagi)
            if (p.Pozw && p.DoKm && SameTextPL(p.Numer, numer)) return true;
    }
    return false;
}

std::string TPostR::TorNumeru(const std::string& numer) const
{
    std::string nazwa;
    for (const TPRTor& t : S.TorySzl) {
        if (!t.Uzyty) continue;
        const bool jest = SameTextPL(t.NumerWj, numer) || SameTextPL(t.NumerP, numer) ||
                          SameTextPL(t.NumerSzl, numer) ||
                          std::any_of(t.Numery.begin(), t.Numery.end(),
                                      [&numer](const std::string& x) { return SameTextPL(x, numer); });
        if (jest) nazwa = t.Nazwa;
    }
    return nazwa;
}

// ---- Reactions ----

void TPostR::OznaczTor(const std::string& tor)
{
    const std::string nazwa = UsunOdstepy(tor);
    for (TPRTor& t : S.TorySzl)
        if (nazwa.empty() || SameTextPL(t.Nazwa, nazwa)) t.PytCoWyj = true;
}

void TPostR::ReakcjaBlokady1(int32_t n)
{
    if (!SlotUzyty(n)) return;
    TPRTor& t = S.TorySzl[static_cast<size_t>(n)];
    // While a train of the station's own has the way on the track, the
    // block's request is the station turning the block for it, not the
    // player asking.
    if (std::any_of(t.Pociagi.begin(), t.Pociagi.end(), [](const TPRPoc& p) { return p.Pozw; })) return;
    if (t.NumerSzl.empty() && t.Numery.empty() && !t.KierN) {
        // Permission asked on the block for no train the station knows.
        Zaplanuj(4, (8 + Random(4)) * 1000, t.Nazwa, "", "");
        t.Wbl = true;
    } else if (t.TrybP == 1) {
        t.Wbl = true;
    } else {
        t.TrybP = 2;
        const int64_t ods = std::llabs(static_cast<int64_t>(t.LiczbaOds));
        t.TTrybP = ClampToInt32((std::max<int64_t>(ods + 2, 9) + Random(3)) * 1000);
    }
}

void TPostR::ReakcjaBlokady2(int32_t n)
{
    if (!SlotUzyty(n)) return;
    if (!SprMW(n) && !SprMO(n)) Zaplanuj(9, (9 + Random(3)) * 1000, std::to_string(n), "", "");
    const std::string nazwa = S.TorySzl[static_cast<size_t>(n)].Nazwa;
    UsunZdarzeniaGdy([&nazwa](const TPROdp& z) { return z.Rodzaj == 4 && SameTextPL(z.Klucz1, nazwa); });
}

void TPostR::UstawItToru(int32_t n, bool obaWolne)
{
    if (!SlotUzyty(n)) return;
    TPRTor& t = S.TorySzl[static_cast<size_t>(n)];
    if (t.Tryb == 4 && t.ItZajete && obaWolne) {
        // The departed train has passed the watched sections: the track rests.
        t.Tryb = 0;
        t.TTryb = 10000;
        t.Szl = false;
    }
    t.ItZajete = !obaWolne;
}

void TPostR::WjazdNaSzlak(const std::string& /*numer*/, int32_t n)
{
    if (!SlotUzyty(n)) return;
    TPRTor& t = S.TorySzl[static_cast<size_t>(n)];
    if (t.Tryb != 9 && t.Tryb != 10) return;
    t.Tryb = 11;
    t.TTryb = (5 + Random(6)) * 1000;
}

void TPostR::PierwszyZNumerow(const std::string& numer, int32_t n)
{
    std::vector<std::string>& v = S.TorySzl[static_cast<size_t>(n)].Numery;
    const auto i = std::find_if(v.begin(), v.end(), [&numer](const std::string& x) { return SameTextPL(x, numer); });
    if (i != v.end()) std::rotate(v.begin(), i, i + 1);
}

void TPostR::Zblizenie(const std::string& numer, int32_t n)
{
    Log("Zbl " + numer + " tor=" + std::to_string(n));
    if (!SlotWazny(n)) return;
    S.TorySzl[static_cast<size_t>(n)].PytCoWyj = false;
    if (SlotUzyty(n)) PierwszyZNumerow(UsunOdstepy(numer), n);
    PrzygotujWjazd(numer, n, true);
}

void TPostR::PociagWjechal(const std::string& numer, int32_t n)
{
    if (!SlotUzyty(n)) return;
    const std::string nr = UsunOdstepy(numer);
    if (nr.empty()) return;
    PierwszyZNumerow(nr, n);
    WjazdNaSzlak(nr, n);
}

void TPostR::ZglosOpoznienie(const std::string& numer, int32_t minuty)
{
    if (!OnTelOpoznienie || minuty <= 10) return;
    const int32_t piatki = ClampToInt32(static_cast<int64_t>(std::nearbyint(static_cast<double>(minuty) / 5.0)) * 5);
    Mow([&] { OnTelOpoznienie(this, numer, piatki); });
}
