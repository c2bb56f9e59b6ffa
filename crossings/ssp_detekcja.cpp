// A crossing's train detection: the detector events of every variant, the
// per-step detection of the track-circuit and axle-counter variants, the
// dead and fault-clearing times of the detector groups, the external
// switch-on of a track and the taking of a track out of service. They set
// the per-track flags that the automaton reads.

#include <algorithm>
#include <utility>

#include "crossings/ssp.h"

namespace {

bool WariantCT(int32_t Typ)
{
    return Typ == kSSP3ct || Typ == kSSP2ct1eon || Typ == kSSP3ctrk || Typ == kSSP4ctrk2p || Typ == kSSP2ctrk1eon;
}

// The track and group of a group key; false for a key outside both tracks'
// four groups.
bool TorGrupa(int32_t Grupa, int32_t& t, int32_t& g)
{
    if (Grupa < 0) return false;
    t = Grupa / 10;
    g = Grupa % 10;
    return t <= 1 && g <= 3;
}

// Axle counts in "4ctlosi": a zone whose count is 1000 is disturbed and
// keeps its count until a reset.
void ZmienOsie(int32_t& Odc, int32_t Zmiana)
{
    if (Odc != 1000) Odc += Zmiana;
}

void Zwolnij(TSSPTor& T, bool& Od)
{
    Od = false;
    T.Zajety = false;
    T.Dzwonek = false;
}

}  // namespace

void TSSP::FStartA(TSSPTor& T)
{
    T.OdA = T.Zajety = T.Dzwonek = true;
    T.WlaczA = false;
}

void TSSP::FStartB(TSSPTor& T)
{
    T.OdB = T.Zajety = T.Dzwonek = true;
    T.WlaczB = false;
}

// The train at the crossing detector: a switch-on pending from a side that
// has no approach detector ends here.
void TSSP::FPrzejazdOsiagniety(int32_t t)
{
    TSSPTor& T = FTory[static_cast<std::size_t>(t)];
    if (NrCzujnikaGr(t * 10) < 0) T.WlaczA = false;
    if (NrCzujnikaGr(t * 10 + (FTyp == kSSP4ctlosi ? 3 : 2)) < 0) T.WlaczB = false;
}

// "3ct" and "2ct1eon": the direction comes from which approach detector is
// hit first; each group then stays deaf to new starts for 5000 ms.
void TSSP::FCzujnikCT(int32_t t, int32_t g, float)
{
    TSSPTor& T = FTory[static_cast<std::size_t>(t)];
    switch (g) {
    case 0:
        if (T.OdB && !T.Zajety) T.OdB = false;  // a train from B leaves through side A
        else if (T.CzasGr[0] == 0 && !T.OdB) FStartA(T);
        T.CzasGr[0] = 5000;
        break;
    case 1:
        FPrzejazdOsiagniety(t);
        T.CzasGr[1] = 5000;
        T.Zajety = true;
        if (T.CzasGr[0] == 0 && T.CzasGr[2] == 0 && !T.Oczekuje()) T.Dzwonek = false;
        break;
    case 2:
        if (T.OdA && !T.Zajety) T.OdA = false;
        else if (T.CzasGr[2] == 0 && !T.OdA) FStartB(T);
        T.CzasGr[2] = 5000;
        break;
    default: break;
    }
}

// "3ctrk", "4ctrk2p" and "2ctrk1eon": the sign of the value gives the
// direction; a train backing out over its approach detector is forgotten.
void TSSP::FCzujnikCTrk(int32_t t, int32_t g, float v)
{
    TSSPTor& T = FTory[static_cast<std::size_t>(t)];
    const auto przejazd = [&] {
        FPrzejazdOsiagniety(t);
        T.CzasGr[1] = 5000;
        T.Zajety = true;
        if (T.CzasGr[0] == 0 && T.CzasGr[2] == 0 && !T.Oczekuje()) T.Dzwonek = false;
    };
    const auto daleki = [&] {
        if (v < 0 && T.CzasGr[2] == 0) {
            FStartB(T);
            T.CzasGr[2] = 5000;
        } else if (v > 0) {
            if (T.OdA && !T.Zajety) T.OdA = false;
            if (T.OdB) Zwolnij(T, T.OdB);
        }
    };
    switch (g) {
    case 0:
        if (v > 0 && T.CzasGr[0] == 0) {
            FStartA(T);
            T.CzasGr[0] = 5000;
        } else if (v < 0) {
            if (T.OdB && !T.Zajety) T.OdB = false;
            if (T.OdA) Zwolnij(T, T.OdA);
        }
        break;
    case 1:
        if (FTyp != kSSP4ctrk2p || v <= 0) przejazd();
        break;
    case 2:
        // In "4ctrk2p" group 2 ends the approach from A; group 3 is the far detector.
        if (FTyp == kSSP4ctrk2p) {
            if (v > 0) przejazd();
        } else {
            daleki();
        }
        break;
    case 3: daleki(); break;
    default: break;
    }
}

// "4ctlosi": axles counted into and out of zone A (groups 0 to 1), the
// crossing section (1 to 2) and zone B (2 to 3); the flags follow from the
// counts at the next step.
void TSSP::FCzujnikLosi(int32_t t, int32_t g, float v)
{
    TSSPTor& T = FTory[static_cast<std::size_t>(t)];
    const int32_t z = v > 0 ? 1 : v < 0 ? -1 : 0;
    switch (g) {
    case 0:
        if (v > 0) T.WlaczA = false;
        ZmienOsie(T.Odc[0], z);
        break;
    case 1:
    case 2:
        FPrzejazdOsiagniety(t);
        ZmienOsie(T.Odc[static_cast<std::size_t>(g)], z);
        ZmienOsie(T.Odc[static_cast<std::size_t>(g - 1)], -z);
        break;
    case 3:
        if (v < 0) T.WlaczB = false;
        ZmienOsie(T.Odc[2], -z);
        break;
    default: break;
    }
}

void TSSP::ZdarzenieCzujnika(int32_t Nr, float Wartosc)
{
    const int32_t i = FZnajdzCzujnik(kKlasaCT, Nr);
    int32_t t = 0;
    int32_t g = 0;
    if (i >= 0 && TorGrupa(FCzujniki[static_cast<std::size_t>(i)].Grupa, t, g) &&
        FTory[static_cast<std::size_t>(t)].Czynny) {
        if (FTyp == kSSP3ct || FTyp == kSSP2ct1eon) FCzujnikCT(t, g, Wartosc);
        else if (FTyp == kSSP3ctrk || FTyp == kSSP4ctrk2p || FTyp == kSSP2ctrk1eon) FCzujnikCTrk(t, g, Wartosc);
        else if (FTyp == kSSP4ctlosi) FCzujnikLosi(t, g, Wartosc);
    }
    Krok(0);
}

// "3eon": a train is recognised by the order in which the two halves of the
// approach EONs are occupied.
void TSSP::FEON3(TSSPTor& T, int32_t g, bool StaryA, bool StaryB, bool A, bool B)
{
    const bool bylWolny = StaryA && StaryB;
    const bool wolny = A && B;
    const bool zajety = !A && !B;
    const bool zAdoB = !StaryA && StaryB && zajety;  // occupation spreads from the A half to the B half
    const bool zBdoA = StaryA && !StaryB && zajety;
    const bool zwolnil = !bylWolny && wolny;
    switch (g) {
    case 0:
        if (zAdoB) FStartA(T);
        if (zBdoA) {
            if (T.OdB && !T.Zajety) T.OdB = false;
            if (T.OdA) Zwolnij(T, T.OdA);
        }
        if (zwolnil && T.Odc[2] == 0 && T.Odc[1] > 0) T.Dzwonek = false;
        break;
    case 1:
        if (bylWolny && !wolny) {
            T.Zajety = true;
            if (T.Odc[0] == 0 && T.Odc[2] == 0 && !T.Oczekuje()) T.Dzwonek = false;
        }
        if (zwolnil && !T.Oczekuje()) T.Dzwonek = T.Zajety = false;
        break;
    case 2:
        if (zBdoA) FStartB(T);
        if (zAdoB) {
            if (T.OdA && !T.Zajety) T.OdA = false;
            if (T.OdB) Zwolnij(T, T.OdB);
        }
        if (zwolnil && T.Odc[0] == 0 && T.Odc[1] > 0) T.Dzwonek = false;
        break;
    default: break;
    }
}

// "3eonsnk" and "3eonlp": the EON half order with a count of trains in each
// approach zone, once for trains from A and once mirrored for trains from B.
// A transition that does not fit what was counted marks its group faulty.
void TSSP::FEONsnk(TSSPTor& T, int32_t g, bool StaryA, bool StaryB, bool A, bool B)
{
    for (int32_t kierunek = 0; kierunek < 2; ++kierunek) {
        const bool odB = kierunek == 1;
        const int32_t gr = odB ? 2 - g : g;
        // The near and far side of this direction.
        bool& odBliski = odB ? T.OdB : T.OdA;
        bool& odDalszy = odB ? T.OdA : T.OdB;
        bool& wlaczBliski = odB ? T.WlaczB : T.WlaczA;
        int32_t& strefaBliska = odB ? T.Odc[2] : T.Odc[0];
        int32_t& strefaDalsza = odB ? T.Odc[0] : T.Odc[2];
        bool& ustBliska = odB ? T.UstGr[2] : T.UstGr[0];
        bool& ustDalsza = odB ? T.UstGr[0] : T.UstGr[2];
        const bool staryBliski = odB ? StaryB : StaryA;
        const bool staryDalszy = odB ? StaryA : StaryB;
        const bool bliski = odB ? B : A;
        const bool dalszy = odB ? A : B;
        const bool wjazd = !staryBliski && staryDalszy && !bliski && !dalszy;
        const bool wyjazd = !staryBliski && !staryDalszy && bliski && !dalszy;
        switch (gr) {
        case 0:
            if (!wjazd) break;
            if (!odDalszy) {
                odBliski = true;
                ++strefaBliska;
                T.Zajety = T.Dzwonek = true;
                wlaczBliski = false;
            } else {
                ustBliska = true;
            }
            break;
        case 1:
            if (wjazd) {
                if (!odBliski) T.UstGr[1] = true;
                else if (strefaBliska == 1 && !T.Oczekuje()) T.Dzwonek = false;
            }
            if (wyjazd) {
                if (!odBliski || strefaBliska < 1) {
                    T.UstGr[1] = true;
                } else {
                    --strefaBliska;
                    ++strefaDalsza;
                    if (strefaBliska == 0 && !T.Oczekuje()) T.Zajety = T.Dzwonek = false;
                }
            }
            break;
        case 2:
            if (!wyjazd) break;
            if (strefaDalsza < 1) {
                ustDalsza = true;
            } else {
                --strefaDalsza;
                if (strefaBliska == 0 && strefaDalsza == 0 && (T.OdA || T.OdB) && !T.Oczekuje())
                    T.OdA = T.OdB = T.Zajety = T.Dzwonek = false;
            }
            break;
        default: break;
        }
    }
}

void TSSP::ZdarzenieEON(int32_t Nr, bool WolnyA, bool WolnyB)
{
    const int32_t i = FZnajdzCzujnik(kKlasaEON, Nr);
    int32_t t = 0;
    int32_t g = 0;
    if (i < 0 || !TorGrupa(FCzujniki[static_cast<std::size_t>(i)].Grupa, t, g) ||
        !FTory[static_cast<std::size_t>(t)].Czynny) {
        Krok(0);
        return;
    }
    const bool staryA = FCzujniki[static_cast<std::size_t>(i)].WolnyA;
    const bool staryB = FCzujniki[static_cast<std::size_t>(i)].WolnyB;
    for (TSSPObiekt& o : FCzujniki) {
        if (o.Klasa != kKlasaEON || o.Nr != Nr) continue;
        o.WolnyA = WolnyA;
        o.WolnyB = WolnyB;
    }
    TSSPTor& T = FTory[static_cast<std::size_t>(t)];
    const bool bylWolny = staryA && staryB;
    const bool wolny = WolnyA && WolnyB;
    const std::size_t gi = static_cast<std::size_t>(g);
    if (FTyp == kSSP2ct1eon || FTyp == kSSP2ctrk1eon) {
        if (g == 1) {
            if (bylWolny && !wolny) {
                FPrzejazdOsiagniety(t);
                T.Zajety = true;
                if (T.Odc[0] == 0 && T.Odc[2] == 0 && !T.Oczekuje()) T.Dzwonek = false;
            }
            if (!bylWolny && wolny && !T.Oczekuje()) T.Dzwonek = T.Zajety = false;
            T.Odc[1] = wolny ? 0 : 1;
        }
    } else if (FTyp == kSSP3eon || FTyp == kSSP3eonsnk) {
        // Zone occupancy; in "3eonsnk" the approach zones count trains instead.
        if (g == 0 && FTyp == kSSP3eon) {
            T.Odc[0] = wolny ? 0 : 1;
            if (!wolny) T.WlaczA = false;
        } else if (g == 1) {
            if (!wolny) FPrzejazdOsiagniety(t);
            T.Odc[1] = wolny ? 0 : 1;
        } else if (g == 2 && FTyp == kSSP3eon) {
            T.Odc[2] = wolny ? 0 : 1;
            if (!wolny) T.WlaczB = false;
        }
        if (FTyp == kSSP3eon) {
            FEON3(T, g, staryA, staryB, WolnyA, WolnyB);
        } else {
            // A faulty group clears 60000 ms after its EON becomes free.
            if (gi < 3 && T.UstGr[gi]) {
                if (!wolny) T.CzasGr[gi] = 0;
                else if (!bylWolny) T.CzasGr[gi] = 60000;
            }
            FEONsnk(T, g, staryA, staryB, WolnyA, WolnyB);
            if (g == 1 && bylWolny && !wolny) FPrzejazdOsiagniety(t);
        }
    }
    Krok(0);
}

// "3it": three track circuits, zone A, the crossing and zone B; the flags
// follow from them at the next step.
void TSSP::ZdarzenieIT(int32_t Nr, bool Wolny)
{
    const int32_t i = FZnajdzCzujnik(kKlasaIT, Nr);
    int32_t t = 0;
    int32_t g = 0;
    if (i >= 0 && TorGrupa(FCzujniki[static_cast<std::size_t>(i)].Grupa, t, g) &&
        FTory[static_cast<std::size_t>(t)].Czynny && FTyp == kSSP3it) {
        TSSPTor& T = FTory[static_cast<std::size_t>(t)];
        if (g == 0) {
            T.Odc[0] = Wolny ? 0 : 1;
            if (!Wolny) T.WlaczA = false;
        } else if (g == 1) {
            if (!Wolny) FPrzejazdOsiagniety(t);
            T.Odc[1] = Wolny ? 0 : 1;
        } else if (g == 2) {
            T.Odc[2] = Wolny ? 0 : 1;
            if (!Wolny) T.WlaczB = false;
        }
    }
    Krok(0);
}

// The detector groups' countdowns: in the CT variants the bells stop once
// the approach detectors' dead times are over while the train is at the
// crossing, and the track is released 5000 ms after the last impulse at the
// crossing detector; in "3eonsnk" they clear the groups' fault flags.
void TSSP::FCzasyGrup(int32_t Ms)
{
    const bool ct = WariantCT(FTyp);
    const bool snk = FTyp == kSSP3eonsnk;
    for (TSSPTor& T : FTory) {
        for (std::size_t g = 0; g < 3; ++g) {
            int32_t& c = T.CzasGr[g];
            if (c <= 0) continue;
            c = std::max(0, c - Ms);
            if (c != 0) continue;
            if (g == 1) {
                if (ct && !T.Oczekuje()) T.Dzwonek = T.Zajety = false;
                if (snk) T.UstGr[1] = false;
                continue;
            }
            const std::size_t drugi = 2 - g;
            if (ct && T.CzasGr[drugi] == 0 && T.CzasGr[1] > 0 && !T.Oczekuje()) T.Dzwonek = false;
            if (snk && T.UstGr[g]) {
                T.UstGr[g] = false;
                if (!T.OdA && !T.OdB && T.Zajety) T.Zajety = T.Dzwonek = false;
            }
        }
    }
}

// "3it" and "4ctlosi": the flags from the zones' occupancy as it changed
// since the previous step.
void TSSP::FDetekcjaKrokowa()
{
    if (FTyp != kSSP3it && FTyp != kSSP4ctlosi) return;
    const bool losi = FTyp == kSSP4ctlosi;
    for (TSSPTor& T : FTory) {
        std::array<int32_t, 3>& o = T.Odc;
        if (losi) {
            // More axles counted out of a zone than into it: the count is
            // disturbed until a reset, and the crossing stays closed.
            if (o[0] < 0) {
                o[0] = 1000;
                T.UstGr[0] = T.UstGr[1] = true;
                T.Zajety = T.Dzwonek = true;
            }
            if (o[1] < 0) {
                o[1] = 1000;
                T.UstGr[1] = T.UstGr[2] = true;
            }
            if (o[2] < 0) {
                o[2] = 1000;
                T.UstGr[2] = T.UstGr[3] = true;
                T.Zajety = T.Dzwonek = true;
            }
        }
        const auto usterkaPrzejazdu = [&] {
            T.UstGr[1] = true;
            if (losi) T.UstGr[2] = true;
        };
        if (o[0] > 0 && !T.OdcPop[0] && !T.OdB) T.OdA = T.Zajety = T.Dzwonek = true;
        if (T.OdcPop[0] && o[0] == 0) {
            if (T.OdB && !T.Zajety) T.OdB = false;
            else if (T.OdA && o[1] == 0) Zwolnij(T, T.OdA);
        }
        if (o[1] > 0 && !T.OdcPop[1]) {
            if ((o[0] <= 0 && o[2] <= 0) || (!T.OdA && !T.OdB)) {
                usterkaPrzejazdu();
            } else {
                T.Zajety = true;
                if (!T.Oczekuje()) T.Dzwonek = false;
            }
        }
        if (T.OdcPop[1] && o[1] == 0) {
            if (o[0] == 0 && o[2] == 0) usterkaPrzejazdu();
            else if ((o[0] == 0) != (o[2] == 0) && !T.Oczekuje()) T.Zajety = T.Dzwonek = false;
        }
        if (o[2] > 0 && !T.OdcPop[2] && !T.OdA) T.OdB = T.Zajety = T.Dzwonek = true;
        if (T.OdcPop[2] && o[2] == 0) {
            if (T.OdA && !T.Zajety) T.OdA = false;
            else if (T.OdB && o[1] == 0) Zwolnij(T, T.OdB);
        }
        for (std::size_t k = 0; k < 3; ++k) T.OdcPop[k] = o[k] > 0;
    }
}

bool TSSP::WlaczCzujniki(int32_t NrToru, bool StronaA, bool StronaB)
{
    if ((NrToru != 1 && NrToru != 2) || StronaA == StronaB) return false;
    TSSPTor& T = FTory[static_cast<std::size_t>(NrToru - 1)];
    if (!T.Czynny) return false;
    bool wynik;
    if (StronaA) {
        wynik = !T.OdA;
        T.OdA = T.WlaczA = true;
        T.OdB = false;
    } else {
        wynik = !T.OdB;
        T.OdB = T.WlaczB = true;
        T.OdA = false;
    }
    T.Zajety = T.Dzwonek = true;
    return wynik;
}

void TSSP::ZamknijTor(int32_t NrToru, bool Czynny)
{
    if (NrToru == 1 || NrToru == 2) FTory[static_cast<std::size_t>(NrToru - 1)].Czynny = Czynny;
}
