#pragma once
// Helpers of the neighbour-lines tests: the bound events of a neighbour
// counted, a small layout with the elements the neighbour lines look up,
// and a TLPost linked to it.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "field/tlbl.h"
#include "neighbours/lines/lpost.h"
#include "station/srk.h"
#include "tests/trains/support/trains_support.h"

namespace lpost_test {

inline int32_t Podpiete(const TPostR& p) {
    int32_t n = 0;
    const auto l = [&n](const auto& e) { n += e ? 1 : 0; };
    l(p.OnLog), l(p.OnTelZglos), l(p.OnTelZrozum), l(p.OnTelKoniec), l(p.OnTelJakiNr), l(p.OnTelJakiTor);
    l(p.OnTelCoWyjechalo), l(p.OnTelOpoznienie), l(p.OnOpoznienie), l(p.OnKursowanie), l(p.OnNowySklad);
    l(p.OnTelZPoz), l(p.OnTelDPoz), l(p.OnTelStoj), l(p.OnTelNMWypBD), l(p.OnTelZatrzymac), l(p.OnTelZatrzymany);
    l(p.OnTelZatrzymanySn), l(p.OnTelCoZ), l(p.OnSygDzwSn), l(p.OnTelOdjazdSn), l(p.OnTelKoniecSn), l(p.OnTelOdjazd);
    l(p.OnTelOdjedzie), l(p.OnTelPrzyjazd), l(p.OnTelPrzejazd), l(p.OnTelZBlok), l(p.OnTelNMPWyj), l(p.OnUstawR2K);
    l(p.OnSprMW), l(p.OnSprMO), l(p.OnSprOP), l(p.OnSprMP), l(p.OnSprSZ), l(p.OnSprMK), l(p.OnSemWj), l(p.OnSemWyj);
    l(p.OnUtwWj), l(p.OnUtwWyj), l(p.OnBLPo), l(p.OnBLKo), l(p.OnBLPoz), l(p.OnBLWbl), l(p.OnBLoWbl), l(p.OnBLZwbl);
    l(p.OnBLAZK), l(p.OnWyjazd);
    return n;
}

inline int32_t Podpiete(const TPostD& p) {
    int32_t n = 0;
    const auto l = [&n](const auto& e) { n += e ? 1 : 0; };
    l(p.OnLog), l(p.OnSterRg), l(p.OnSterSD), l(p.OnSprUtw), l(p.OnTelZglos), l(p.OnTelZrozum), l(p.OnTelKoniec);
    l(p.OnTelJakiNr), l(p.OnTelJakiTor), l(p.OnTelPrzejechalP), l(p.OnTelPrzejechalN), l(p.OnTelNMPSem);
    l(p.OnBLSKPP), l(p.OnBLSKPN), l(p.OnTelZamkniety), l(p.OnTelZBlok), l(p.OnTelNiePrzejechal), l(p.OnTelCoZ);
    l(p.OnSemOdsP), l(p.OnSemOdsN), l(p.OnRozkazSP), l(p.OnRozkazSN), l(p.OnBLPoKoP), l(p.OnBLPoKoN);
    l(p.OnBLdPoKoP), l(p.OnBLdPoKoN), l(p.OnoWblP), l(p.OnoWblN), l(p.OnSprMPP), l(p.OnSprMPN), l(p.OnSprMKP);
    l(p.OnSprMKN), l(p.OnSprSZP), l(p.OnSprSZN), l(p.OnSprAwrRgSD), l(p.OnTelAwrRgSD), l(p.OnSprAwrSemP);
    l(p.OnSprAwrSemN), l(p.OnTelAwrSemP), l(p.OnTelAwrSemN), l(p.OnTelDPozMP), l(p.OnTelDPozMN), l(p.OnTelStojMP);
    l(p.OnTelStojMN), l(p.OnTelStoj);
    return n;
}

// A line of three pieces: "a" ends at the joint E1 and lies in the section
// E1_It, "b" in E1_Iz with the entry light E1_SWj; the semaphore E2_SWj and
// the repeater light E2_To stand on "a"; "c" carries the crossing detector
// Db_E3_P1 with the crossing's barrier and road signal, and the block
// post's light signal Db_E4_SemP.
inline std::vector<std::string> MalyUklad() {
    return {"odc a 0 0 0 33.3333 0 0 66.6667 0 0 100 0 0 styk=E1 it=E1_It",
            "odc b 100 0 0 133.3333 0 0 166.6667 0 0 200 0 0 it=E1_Iz",
            "odc c 200 0 0 233.3333 0 0 266.6667 0 0 300 0 0 eon=Db_E3_P1",
            "objt sygnsw E1_SWj b 150 0 typ=sem uk=zpcpb",
            "objt sygnks E2_SWj a 50 0 typ=sem1r",
            "objt sygnsw E2_To a 40 0 typ=to uk=pz",
            "objt sygnsw Db_E4_SemP c 280 0 typ=sem uk=zpcpb",
            "objs rg Db_P1_rgP 250 -6 0 90 l=3.5",
            "objs sygndr Db_P1_sd 251 -7 0 90 typ=2k"};
}

// The station model of MalyUklad (or of the layout Linie), the line blocks
// and a TLPost linked to both (and nothing else).
struct TUklad {
    TSRK SRK;
    TLBL LBL;
    TLPost LP;
    explicit TUklad(const std::vector<std::string>& Linie = MalyUklad()) {
        trains_test::Wczytaj(SRK, Linie);
        LP.Polacz("Jarzębin", "Jarzębina", "Jarzębinie", "Jarzebin_E", "Dyżurny", {"Adamski", "Bąk", "Cichy"}, -1,
                  120, 15, &SRK, &LBL, nullptr, nullptr, nullptr, nullptr);
    }
};

}  // namespace lpost_test
