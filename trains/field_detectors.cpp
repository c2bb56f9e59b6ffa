// Track detectors in the simulation step: the speeds measured at track
// brakes and radars, how far the nearest axle stands into each track circuit,
// the flicker fault of the vacancy sections, the release of the track
// sensors and the axle-counter commands sent to the peer that mirrors a
// section. The axle movement fills what is read here (the measured speeds,
// the axle counts, the sensors' release countdowns).
//
// Field meanings used here: TSRKHamTor::StanB and TSRKRadar::V the measured
// speed (km/h, 0 none); TSRKObwTorK::Dlugosc the occupied-from fraction of
// its track piece (1.0 free); TSRKIt::Odliczanie the flicker countdown and
// Miganie its one-shot flag, LiczbaOsiZgl the count sent, NrStyk the counter
// key; TSRKCT::CzasTrzym the release countdown.

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <vector>

#include "core/utils.h"
#include "station/srk.h"
#include "station/srk_indeksy.h"

namespace {

// km/h to the m/s the radar events carry.
constexpr float KmhNaMs = 0.278f;
// Axles in a section while a fault forces it occupied are counted from here.
constexpr int32_t Offset = 10000;
// Flicker phases, ms: free Random(1750) + 250, occupied Random(4750) + 250.
constexpr int32_t FazaWolnaZakres = 1750;
constexpr int32_t FazaZajetaZakres = 4750;
constexpr int32_t FazaMin = 250;

constexpr uint8_t KmdWjazd = 0;
constexpr uint8_t KmdWyjazd = 1;

void WywolajNV(TSRK* Model, const TSRKOnNV& Zdarzenie, int32_t n, float v)
{
    if (!Zdarzenie) return;
    const TSRKOnNV h = Zdarzenie;
    h(Model, n, v);
}

}  // namespace

void TSRK::FKrokHamTorRadar(int32_t)
{
    for (std::size_t n = 0; n < FHamTor.size(); ++n) {
        const float v = FHamTor[n]->StanB;
        if (v == 0.0f) continue;
        WywolajNV(this, OnRadarHam, static_cast<int32_t>(n), v * KmhNaMs);
        if (n < FHamTor.size()) FHamTor[n]->StanB = 0.0f;
    }
    for (std::size_t n = 0; n < FRadar.size(); ++n) {
        const float v = FRadar[n]->V;
        if (v == 0.0f) continue;
        WywolajNV(this, OnRadar, static_cast<int32_t>(n), v * KmhNaMs);
        if (n < FRadar.size()) FRadar[n]->V = 0.0f;
    }
}

void TSRK::FKrokObwTorK(int32_t)
{
    if (FObwTorK.empty()) return;
    const auto dPoprzednie = FIndeksy->Ulamki.Wez();
    std::vector<float>& poprzednie = *dPoprzednie;
    poprzednie.resize(FObwTorK.size());
    for (std::size_t n = 0; n < FObwTorK.size(); ++n) {
        poprzednie[n] = FObwTorK[n]->Dlugosc;
        FObwTorK[n]->Dlugosc = 1.0f;
    }
    const TSRKIndeksPociagow& indeks = FIndeksPociagow();
    for (std::size_t p = 0; p < FSklady.size(); ++p) {
        if (indeks.OsieNa(p).Obwod == 0) continue;
        // The axles of a train lie in runs on one piece: a piece found
        // without a circuit is not looked up again for the next axle.
        int32_t bezObwodu = -1;
        for (const TSRKOs& os : FSklady[p].osie) {
            if (os.Rodzaj != 1 || os.Nr == bezObwodu || os.Nr < 0 || static_cast<std::size_t>(os.Nr) >= FOdc.size())
                continue;
            if (FOdc[static_cast<std::size_t>(os.Nr)]->RodzajObj != TSRKIndeksPociagow::OdcZObwodem) {
                bezObwodu = os.Nr;
                continue;
            }
            for (const int32_t k : FIndeksUkladu().ObwodyTorowe(os.Nr)) {
                TSRKObwTorK& o = *FObwTorK[static_cast<std::size_t>(k)];
                if (o.NrOdc == os.Nr && os.T < o.Dlugosc) o.Dlugosc = os.T;
            }
        }
    }
    for (std::size_t n = 0; n < FObwTorK.size() && n < poprzednie.size(); ++n) {
        const TSRKObwTorK& o = *FObwTorK[n];
        if (o.Dlugosc == poprzednie[n]) continue;
        const float dlugosc = o.NrOdc >= 0 && static_cast<std::size_t>(o.NrOdc) < FOdc.size()
                                  ? FOdc[static_cast<std::size_t>(o.NrOdc)]->Dlugosc
                                  : 0.0f;
        if (OnZajTorK) {
            const TSRKOnZajTorK h = OnZajTorK;
            h(this, static_cast<int32_t>(n), o.Dlugosc * dlugosc);
        }
    }
}

void TSRK::FKrokMigotanie(int32_t ds)
{
    for (std::size_t n = 0; n < FIt.size(); ++n) {
        TSRKIt& it = *FIt[n];
        // Most sections have no flicker running.
        if (it.Odliczanie <= 0 || !CountdownTick(it.Odliczanie, ds, 0)) continue;
        if (it.LiczbaOsi >= Offset) {
            // The free phase; a one-shot flicker ends after it began.
            CountdownSet(it.Odliczanie, Random(FazaWolnaZakres) + FazaMin);
            FAktualizujUsterkiIt(static_cast<int32_t>(n), false);
            if (n < FIt.size() && FIt[n]->Miganie) {
                FIt[n]->Miganie = false;
                FIt[n]->Odliczanie = 0;
            }
        } else {
            CountdownSet(it.Odliczanie, Random(FazaZajetaZakres) + FazaMin);
            FAktualizujUsterkiIt(static_cast<int32_t>(n), true);
        }
    }
}

void TSRK::FKrokCzujnikow(int32_t ds)
{
    for (std::size_t n = 0; n < FCT.size(); ++n) {
        TSRKCT& c = *FCT[n];
        if (c.CzasTrzym < 1) continue;
        c.CzasTrzym = std::max(c.CzasTrzym - ds, 0);
        if (c.CzasTrzym == 0) FWywolajOnCzujnikZw(static_cast<int32_t>(n));
    }
}

// The count sent is stored before the command goes out: a peer answering at
// once would otherwise have the same difference reported to it again.
void TSRK::FKrokLicznikow()
{
    for (std::size_t n = 0; n < FIt.size(); ++n) {
        TSRKIt& it = *FIt[n];
        if (it.NrStyk < 0 || it.LiczbaOsi == it.LiczbaOsiZgl) continue;
        const int32_t osie = it.LiczbaOsi;
        const int32_t zgl = it.LiczbaOsiZgl;
        it.LiczbaOsiZgl = it.LiczbaOsi;
        FWyslijKomendeLicznika(static_cast<int32_t>(n), osie > zgl ? KmdWjazd : KmdWyjazd,
                               static_cast<uint16_t>(std::abs(osie - zgl)));
    }
}
