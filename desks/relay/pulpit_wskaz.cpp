// Compound indication orders: one call lights the lamps, slot lamps and
// slot groups of a set of points, a track, a signal or a line block from a
// few flags that the desk module works out. Blinking orders use phase 0.
#include "desks/relay/pulpit.h"

namespace {

// Lamp k steadily on when f, else off.
void Wl(TPulpit& p, int32_t k, bool f)
{
    if (f)
        p.KnWlacz(k);
    else
        p.KnWylacz(k);
}

// Colour-settable lamp k: code 3 when R, else code 1 when Y, else off; a lit
// code blinks when M.
void Kolor(TPulpit& p, int32_t k, bool R, bool Y, bool M)
{
    const int32_t kod = R ? 3 : Y ? 1 : 0;
    if (kod == 0)
        p.KnWylacz(k);
    else if (M)
        p.KnMigajKod(k, kod, 0);
    else
        p.KnUstawKod(k, kod);
}

// Slot lamp s: state 2 when R, else state 1 when Y, else off; a lit state
// blinks when M.
void Szczelina(TPulpit& p, int32_t s, bool R, bool Y, bool M)
{
    const int32_t stan = R ? 2 : Y ? 1 : 0;
    if (stan == 0)
        p.SzWylacz(s);
    else if (M)
        p.SzMigaj(s, stan, 0);
    else
        p.SzUstaw(s, stan);
}

// Slot group g: state 2 when A, else state 1 when B, else off.
void Grupa(TPulpit& p, int32_t g, bool A, bool B)
{
    if (A)
        p.GrSzUstaw(g, 2);
    else if (B)
        p.GrSzUstaw(g, 1);
    else
        p.GrSzWylacz(g);
}

// A slot lamp or (Grupa) a slot group steadily or blinking in a state.
void StanElementu(TPulpit& p, int32_t e, bool JestGrupa, int32_t Stan, bool Miga)
{
    if (JestGrupa) {
        if (Miga)
            p.GrSzMigaj(e, Stan, 0);
        else
            p.GrSzUstaw(e, Stan);
    } else if (Miga) {
        p.SzMigaj(e, Stan, 0);
    } else {
        p.SzUstaw(e, Stan);
    }
}

}  // namespace

void TPulpit::WskazZwr(int32_t G1, int32_t G2, int32_t G3, int32_t E1, int32_t E2, bool F1, bool F2, bool F3,
                       bool F4, bool F5, bool F6, bool F7, bool F8, bool F9, bool F10)
{
    if (F7 || F6) {
        F1 = false;
        F2 = false;
    }
    if (F8) {
        Wl(*this, E1, F1);
        Wl(*this, E2, F2);
    } else {
        for (const auto& [e, P] : {std::pair{E1, F1}, std::pair{E2, F2}}) {
            if (F6)
                SzMigaj(e, 2, 0);
            else if (F7)
                SzMigaj(e, 1, 0);
            else if (!F4 && P)
                SzUstaw(e, 2);
            else if (F5 && P)
                SzUstaw(e, 1);
            else if (P && F10)
                SzMigaj(e, 4, 0);
            else if (P && F3)
                SzUstaw(e, 4);
            else
                SzWylacz(e);
        }
    }
    const std::pair<bool, bool> stany[3] = {{!F4, F5}, {!F4 && F1, F5 && F1}, {!F4 && F2, F5 && F2}};
    const int32_t grupy[3] = {G1, G2, G3};
    for (int32_t k = 0; k < 3; ++k) {
        if (grupy[k] < 0) continue;
        if (F9 && F6)
            GrSzMigaj(grupy[k], 2, 0);
        else
            Grupa(*this, grupy[k], stany[k].first, stany[k].second);
    }
}

void TPulpit::WskazZwrKn(const std::array<TOUArrayOfInteger, 18>& L, const std::array<bool, 8>& F)
{
    const bool F1 = F[0] && !F[5] && !F[4];
    const bool F2 = F[1] && !F[5] && !F[4];
    const bool F3 = F[2], F4 = F[3], F5 = F[4], F6 = F[5], F7 = F[6], F8 = F[7];
    // Per list: the on flag, the blinking flag of its first lamp and that
    // of the others.
    struct TLista {
        bool Wl;
        bool MigaPierwsza;
        bool MigaInne;
    };
    const TLista listy[18] = {
        {!F3, false, false},
        {F3, F5 && F7, F5 && F7},
        {F4, false, false},
        {F3 && !F4, false, false},
        {F3 && F4, false, false},
        {true, false, false},
        {F1 && !F3, F5, F5 && F7},
        {F1 && F3, false, false},
        {F1 && F4, false, false},
        {F1 && F3 && !F4, F6 || (F1 && F8), false},
        {F1 && F3 && F4, false, false},
        {F1, (F5 && L[6].empty()) || (F1 && F8), (F5 && L[6].empty()) || (F1 && F8)},
        {F2 && !F3, F5, F5 && F7},
        {F2 && F3, false, false},
        {F2 && F4, false, false},
        {F2 && F3 && !F4, F6 || (F2 && F8), false},
        {F2 && F3 && F4, false, false},
        // The second half mirrors the first with F2 in place of F1.
        {F2, (F5 && L[12].empty()) || (F2 && F8), (F5 && L[12].empty()) || (F2 && F8)},
    };
    for (size_t n = 0; n < 18; ++n)
        for (size_t j = 0; j < L[n].size(); ++j)
            KnStan(L[n][j], listy[n].Wl, j == 0 ? listy[n].MigaPierwsza : listy[n].MigaInne, 0);
}

void TPulpit::WskazTorGrSz(int32_t G, bool F1, bool F2) { Grupa(*this, G, !F1, F2); }

void TPulpit::WskazTorKn(const TOUArrayOfInteger& L1, const TOUArrayOfInteger& L2, const TOUArrayOfInteger& L3,
                         const TOUArrayOfInteger& L4, const TOUArrayOfInteger& L5, bool F1, bool F2)
{
    for (int32_t k : L1) Wl(*this, k, !F1);
    for (int32_t k : L2) Wl(*this, k, F1);
    for (int32_t k : L3) Wl(*this, k, F2);
    for (int32_t k : L4) Wl(*this, k, F1 && !F2);
    for (int32_t k : L5) Wl(*this, k, F1 && F2);
}

void TPulpit::WskazSygn(int32_t K1, int32_t K2, int32_t K3, int32_t Faza, bool F1, bool F2, bool F3, bool F4)
{
    Wl(*this, K1, F1);
    Wl(*this, K2, F2);
    if (F4)
        KnMigaj(K3, Faza);
    else
        Wl(*this, K3, F3);
}

void TPulpit::WskazBLC(int32_t S1, int32_t S2, int32_t S3, int32_t S4, int32_t K1, int32_t K2, int32_t K3, bool F1,
                       bool F2, bool F3, bool F4, bool F5, bool F6, bool F7)
{
    SzUstaw(S1, F1 ? 2 : 1);
    SzUstaw(S2, F2 ? 2 : 1);
    SzUstaw(S3, F3 ? 2 : 1);
    if (F4)
        SzUstaw(S4, 2);
    else
        SzWylacz(S4);
    Wl(*this, K1, F5);
    Wl(*this, K2, F6);
    Wl(*this, K3, F7);
}

void TPulpit::WskazEap(int32_t K0, int32_t E1, int32_t S1, int32_t K1, int32_t E2, int32_t K2, int32_t K3,
                       int32_t K4, int32_t K5, const std::array<bool, 13>& F)
{
    // Each direction: its element E with the flags lit, red and blinking,
    // and in the two-lamp form its red lamp.
    struct TKierunek {
        int32_t E;
        int32_t Czerwona;
        bool Y, R, M;
    };
    const TKierunek kierunki[2] = {{E1, K0, F[0], F[1], F[2]}, {E2, K1, F[4], F[5], F[6]}};
    const bool kontrolki = F[12];
    for (const TKierunek& k : kierunki) {
        if (!kontrolki) {
            Szczelina(*this, k.E, k.R, k.Y, k.M);
        } else if (K0 < 0) {
            Kolor(*this, k.E, k.R, k.Y, k.M);
        } else {
            KnStan(k.Czerwona, k.R, k.R && k.M, 0);
            KnStan(k.E, k.Y && !k.R, k.Y && !k.R && k.M, 0);
        }
    }
    if (F[3])
        SzUstaw(S1, 2);
    else
        SzWylacz(S1);
    Wl(*this, K2, F[7]);
    KnStan(K3, F[8], F[9], 0);
    Wl(*this, K4, F[10]);
    Wl(*this, K5, F[11]);
}

void TPulpit::WskazEac(int32_t E1, int32_t E2, int32_t E3, int32_t E4, int32_t E5, int32_t S1, int32_t K1,
                       int32_t K2, int32_t K3, const std::array<bool, 20>& F)
{
    if (F[16]) {
        Szczelina(*this, E1, F[1], F[0], F[2]);
        Szczelina(*this, E2, F[4], F[3], F[5]);
    } else {
        Kolor(*this, E1, F[1], F[0], F[2]);
        Kolor(*this, E2, F[4], F[3], F[5]);
    }
    StanElementu(*this, E3, F[17], F[6] ? 1 : 2, F[9]);
    StanElementu(*this, E4, F[18], F[7] ? 1 : 2, F[10]);
    StanElementu(*this, E5, F[19], F[8] ? 1 : 2, F[11]);
    SzUstaw(S1, F[12] ? 1 : 2);
    Wl(*this, K1, F[13]);
    Wl(*this, K2, F[14]);
    Wl(*this, K3, F[15]);
}
