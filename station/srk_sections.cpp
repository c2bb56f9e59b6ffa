// Track-vacancy sections and axle counters of the station model: queries,
// the faults of the fault menu, the forced-occupancy offset, counting axles
// through track sensors and by hand, resetting a counter, and the counter
// commands exchanged with the neighbouring post.

#include <cstdlib>
#include <string>

#include "core/utils.h"
#include "station/srk.h"
#include "station/srk_indeksy.h"

namespace {

// Added to LiczbaOsi while a fault forces the section occupied.
constexpr int32_t Offset = 10000;
// The most axles a section can count: one more would read as the offset.
constexpr int32_t MaksOsi = Offset - 1;

// Axle-counter commands.
constexpr uint8_t KmdWjazd = 0;
constexpr uint8_t KmdWyjazd = 1;
constexpr uint8_t KmdNiedomiar = 2;
constexpr uint8_t KmdZerZJazda = 3;
constexpr uint8_t KmdZerBezJazdy = 4;

// How long a sensor is held after a pass, ms.
constexpr int32_t CzasTrzymCzujnika = 5000;

// Counting by hand.
constexpr int32_t CzujnikReczny = -2;

int32_t Osie(const TSRKIt& It) { return It.LiczbaOsi; }

void UstawOsie(TSRKIt& It, int32_t Wartosc) { It.LiczbaOsi = static_cast<int16_t>(Wartosc); }

// The axles on the section, without the offset.
int32_t OsieBezOffsetu(const TSRKIt& It)
{
    const int32_t l = Osie(It);
    return l >= Offset ? l - Offset : l;
}

// A reset forgets the axles and keeps the offset.
void ZerujLicznik(TSRKIt& It) { UstawOsie(It, Osie(It) >= Offset ? Offset : 0); }

}  // namespace

// ---- Queries ----

int32_t TSRK::LiczbaIt() const { return static_cast<int32_t>(FIt.size()); }

std::string TSRK::NazwaIt(int32_t n) const { return Poprawny(FIt, n) ? FIt[n]->Nazwa : std::string(); }

std::string TSRK::Nazwa2It(int32_t n) const { return Poprawny(FIt, n) ? FIt[n]->Nazwa2 : std::string(); }

bool TSRK::ItWolny(int32_t n) const { return Poprawny(FIt, n) && FIt[n]->LiczbaOsi == 0; }

bool TSRK::ItLicznikOsi(int32_t n) const { return Poprawny(FIt, n) && FIt[n]->LiczbaPunktow > 0; }

bool TSRK::SymZajIt(int32_t n) const { return Poprawny(FIt, n) && FIt[n]->SymZaj; }

bool TSRK::UsterkaLicznikaIt(int32_t n) const { return Poprawny(FIt, n) && FIt[n]->UsterkaLicznika; }

int32_t TSRK::LiczbaCT() const { return static_cast<int32_t>(FCT.size()); }

std::string TSRK::NazwaCT(int32_t n) const { return Poprawny(FCT, n) ? FCT[n]->Nazwa : std::string(); }

// ---- Faults ----

void TSRK::UstawSymZajIt(int32_t n, bool on)
{
    if (!Poprawny(FIt, n)) return;
    FIt[n]->SymZaj = on;
    FAktualizujUsterkiIt(n, false);
}

void TSRK::UstawWykazZajIt(int32_t n, bool on)
{
    if (!Poprawny(FIt, n)) return;
    FIt[n]->WykazZaj = on;
    FAktualizujUsterkiIt(n, false);
}

void TSRK::UstawZajPozostIt(int32_t n, bool on)
{
    if (!Poprawny(FIt, n)) return;
    TSRKIt& it = *FIt[n];
    if (on) {
        it.ZajPozost = true;
        // Armed on an occupied section, the occupancy is held from now on:
        // the recomputation applies the offset only when a free section
        // becomes occupied, so a train leaving would otherwise free it.
        if (!ItWolny(n)) {
            it.ZajPozostJest = true;
            FAktualizujUsterkiIt(n, false);
        }
    } else {
        it.ZajPozost = false;
        it.ZajPozostJest = false;
        FAktualizujUsterkiIt(n, false);
    }
}

void TSRK::UstawUsterkeLicznikaIt(int32_t n, bool on)
{
    if (!ItLicznikOsi(n)) return;
    TSRKIt& it = *FIt[n];
    it.UsterkaLicznika = on;
    it.Zerowany = true;
    FAktualizujUsterkiIt(n, false);
}

void TSRK::UstawMiganieIt(int32_t n, bool on)
{
    if (!Poprawny(FIt, n) || ItLicznikOsi(n)) return;
    TSRKIt& it = *FIt[n];
    CountdownSet(it.Odliczanie, on ? 1 : 0);
    it.Miganie = false;
    if (!on) FAktualizujUsterkiIt(n, false);
}

// ---- Forced occupancy and recomputation ----

void TSRK::FAktualizujIt(int32_t n, bool zPoc)
{
    if (!Poprawny(FIt, n)) return;
    bool zmiana = true;
    {
        TSRKIt& it = *FIt[n];
        if (it.Wolny && it.LiczbaOsi != 0) {
            it.Wolny = false;
            if (it.ZajPozost && !it.ZajPozostJest) {
                it.ZajPozostJest = true;
                FAktualizujUsterkiIt(n, false);
            }
        } else if (!it.Wolny && it.LiczbaOsi == 0) {
            it.Wolny = true;
        } else if (it.Zerowany) {
            it.Zerowany = false;
        } else {
            zmiana = false;
        }
    }
    // The section is looked up again after each call out: a handler may
    // have changed the model.
    if (zmiana && Poprawny(FIt, n)) {
        // The handlers may read the axles' positions: none may wait.
        ruch::UzgodnijPolozenia(*this, FIndeksy->Odlozone);
        FWywolajOnZmianaIt(n, FIt[n]->Wolny, FIt[n]->ZerWstepne);
    }
    // The trains standing in the section. Most calls come as an axle
    // crosses and find the list as it was, one train or none before and
    // after, which needs no ordering of the lists.
    if (zPoc && Poprawny(FIt, n)) {
        const auto& teraz = FIndeksPociagow().PociagiSekcji(n);
        const TOUArrayOfInteger& lista = FIt[n]->Poc;
        const bool bezZmian = teraz.size() == lista.size() && teraz.size() <= 1 &&
                              (teraz.empty() || teraz.front().Poc == lista.front());
        if (!bezZmian) FListaPocIt(n);
    }
}

void TSRK::FAktualizujUsterkiIt(int32_t n, bool extra)
{
    if (!Poprawny(FIt, n)) return;
    TSRKIt& it = *FIt[n];
    const bool wymuszone = it.SymZaj || it.WykazZaj || it.ZajPozostJest || it.UsterkaLicznika || extra ||
                           it.Niedomiar || it.ZerWstepne;
    if (wymuszone) {
        if (Osie(it) >= Offset) return;
        UstawOsie(it, Osie(it) + Offset);
        if (Osie(it) == Offset) FAktualizujIt(n, true);
    } else {
        if (Osie(it) < Offset) return;
        UstawOsie(it, Osie(it) - Offset);
        if (Osie(it) == 0) FAktualizujIt(n, true);
    }
}

void TSRK::FKasujUsterkiItPoZerowaniu(int32_t n)
{
    if (!ItLOdZerKasujeUstIt || !Poprawny(FIt, n)) return;
    if (FIt[n]->WykazZaj) UstawWykazZajIt(n, false);
    if (FIt[n]->ZajPozost) UstawZajPozostIt(n, false);
}

// ---- Counting ----

void TSRK::FWyslijKomendeLicznika(int32_t n, uint8_t cmd, uint16_t arg)
{
    if (!Poprawny(FIt, n)) return;
    const int32_t styk = FIt[n]->NrStyk;
    if (styk < 0 || !OnItLOStykTxCmd) return;
    const TSRKOnItLOStykTxCmd h = OnItLOStykTxCmd;
    h(this, styk, cmd, arg);
}

void TSRK::FLiczOsIt(int32_t Czujnik, int32_t n, bool wjazd)
{
    if (!Poprawny(FIt, n)) return;
    TSRKIt& it = *FIt[n];
    if (wjazd) {
        if (OsieBezOffsetu(it) < MaksOsi) UstawOsie(it, Osie(it) + 1);
        if (it.ZerWstepne) it.CzujZer = Czujnik;
    } else if (OsieBezOffsetu(it) > 0) {
        UstawOsie(it, Osie(it) - 1);
        if (OsieBezOffsetu(it) == 0 && it.ZerWstepne && (Czujnik != it.CzujZer || it.LiczbaPunktow == 1)) {
            // The test run after a reset is complete.
            it.ZerWstepne = false;
            it.CzujZer = -1;
            it.Zerowany = true;
            FAktualizujUsterkiIt(n, false);
            FKasujUsterkiItPoZerowaniu(n);
            it.LiczbaOsiZgl = it.LiczbaOsi;
            FWyslijKomendeLicznika(n, KmdZerBezJazdy, 0);
        }
    } else {
        // An axle counted out of a section without axles (the offset alone
        // is no axle): the counter is disturbed.
        if (!it.Niedomiar) FWyslijKomendeLicznika(n, KmdNiedomiar, 0);
        it.Niedomiar = true;
        FAktualizujUsterkiIt(n, false);
        it.LiczbaOsiZgl = it.LiczbaOsi;
    }
    FAktualizujIt(n, false);
}

void TSRK::DodajOsieIt(int32_t n, int32_t k)
{
    if (!ItLicznikOsi(n)) return;
    const bool wjazd = k > 0;
    const int64_t ile = std::llabs(static_cast<int64_t>(k));
    for (int64_t i = 0; i < ile; ++i) FLiczOsIt(CzujnikReczny, n, wjazd);
}

void TSRK::FLiczOsieCzujnika(int32_t n, float v)
{
    if (!Poprawny(FCT, n) || v == 0.0f) return;
    // Copies: counting may run handlers that reach the model.
    const TOUArrayOfInteger wjazd = FCT[n]->ItWjazd;
    const TOUArrayOfInteger wyjazd = FCT[n]->ItWyjazd;
    for (const int32_t it : wjazd) FLiczOsIt(n, it, v < 0.0f);
    for (const int32_t it : wyjazd) FLiczOsIt(n, it, v > 0.0f);
}

void TSRK::ZglosCzujnik(int32_t n, float v)
{
    if (!Poprawny(FCT, n)) return;
    if (OnCzujnik) {
        const TSRKOnNV h = OnCzujnik;
        h(this, n, v);
    }
    FLiczOsieCzujnika(n, v);
    const std::size_t liczba = FLstNV.size();
    for (std::size_t i = 0; i < liczba && i < FLstNV.size(); ++i) {
        const TSRKOnNV s = FLstNV[i];
        if (s) s(this, n, v);
    }
    if (Poprawny(FCT, n)) FCT[n]->CzasTrzym = CzasTrzymCzujnika;
}

// ---- Reset and the neighbouring post ----

void TSRK::ZerujIt(int32_t n, bool bezJazdy)
{
    if (!ItLicznikOsi(n)) return;
    TSRKIt& it = *FIt[n];
    if (Osie(it) == 0) return;
    if (Osie(it) == Offset) {
        const bool mozna = it.Niedomiar || (it.ZerWstepne && bezJazdy) ||
                           ((it.WykazZaj || it.ZajPozost) && ItLOdZerKasujeUstIt);
        if (!mozna) return;
    }
    ZerujLicznik(it);
    it.Niedomiar = false;
    it.ZerWstepne = !bezJazdy;
    it.Zerowany = !bezJazdy;
    FAktualizujUsterkiIt(n, false);
    FAktualizujIt(n, true);
    FKasujUsterkiItPoZerowaniu(n);
    it.LiczbaOsiZgl = it.LiczbaOsi;
    FWyslijKomendeLicznika(n, bezJazdy ? KmdZerBezJazdy : KmdZerZJazda, 0);
}

void TSRK::ZdalnyLicznikIt(int32_t key, uint8_t cmd, uint16_t arg)
{
    // A negative key names no joint; it must not reach the sections that
    // have none.
    if (key < 0) return;
    int32_t n = -1;
    for (std::size_t i = 0; i < FIt.size(); ++i) {
        if (FIt[i]->NrStyk == key) {
            n = static_cast<int32_t>(i);
            break;
        }
    }
    if (n < 0) return;
    TSRKIt& it = *FIt[n];

    // The local change since the last command goes out first.
    const int32_t zgl = it.LiczbaOsiZgl;
    const int32_t osie = Osie(it);
    if (osie != zgl) {
        if (zgl >= osie)
            FWyslijKomendeLicznika(n, KmdWyjazd, static_cast<uint16_t>(zgl - osie));
        else
            FWyslijKomendeLicznika(n, KmdWjazd, static_cast<uint16_t>(osie - zgl));
        it.LiczbaOsiZgl = it.LiczbaOsi;
    }

    switch (cmd) {
    case KmdWjazd:
        DodajOsieIt(n, arg);
        break;
    case KmdWyjazd:
        DodajOsieIt(n, -static_cast<int32_t>(arg));
        break;
    case KmdNiedomiar:
        it.Niedomiar = true;
        FAktualizujUsterkiIt(n, false);
        break;
    case KmdZerZJazda:
    case KmdZerBezJazdy:
        ZerujLicznik(it);
        it.Niedomiar = false;
        it.ZerWstepne = cmd == KmdZerZJazda;
        if (cmd == KmdZerBezJazdy) it.CzujZer = -1;
        it.Zerowany = true;
        FAktualizujUsterkiIt(n, false);
        FAktualizujIt(n, true);
        FKasujUsterkiItPoZerowaniu(n);
        break;
    default:
        return;
    }
    it.LiczbaOsiZgl = it.LiczbaOsi;
}
