// The simulated neighbouring post: one automaton per block end whose far
// end nobody plays. It answers the codes this post's end sends as the far
// end's equipment would, carries out the neighbour operator's commands (each
// takes a few seconds, during which further commands are refused) and, for
// the Eap and Eac families, keeps sending the indication codes its state
// implies. Its codes enter the block exactly like codes from the network.

#include "field/tlbl.h"

namespace {

// Block types grouped by the code set they speak. Brak marks types without automaton rules; for
// these, commands are refused and codes ignored.
enum class TRodzina { Brak, BLC, Eap, Eac };

// The two types of a family share one set of rules and differ in wiring: type 4 has one automaton,
// type 5 one for each side, yet both give Eap. Type 2, for example, gives Brak.
TRodzina RodzinaTypu(int32_t Typ)
{
    switch (Typ) {
    case 0:
    case 1: return TRodzina::BLC;
    case 4:
    case 5: return TRodzina::Eap;
    case 8: return TRodzina::Eac;
    default: return TRodzina::Brak;
    }
}

// ASCII letters only; Polish letters stay as they are.
std::string MaleLitery(std::string Tekst)
{
    for (char& c : Tekst)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return Tekst;
}

}  // namespace

// Any Nr other than 2 selects Automat1. nb is used as an index unchecked, so callers must have
// validated it.
TLBLAutomat* TLBL::FAutomat(int32_t nb, int32_t Nr)
{
    return Nr == 2 ? &FBlokady[nb].Automat2 : &FBlokady[nb].Automat1;
}

// Types 0, 4 and 8 into end 1; types 1 and 5: Automat1 into side 3,
// Automat2 into side 4.
void TLBL::FNadajAutomat(int32_t nb, int32_t Nr, uint16_t kod)
{
    const int32_t typ = FBlokady[nb].Typ;
    if (typ == 1 || typ == 5) OdbierzKod(nb, Nr == 2 ? 4 : 3, kod);
    else OdbierzKod(nb, 1, kod);
}

void TLBL::UstawAutomat(int32_t nb, int32_t ns, bool wl)
{
    // Blokada gives null for a block it does not know; the indexing of FBlokady below relies on
    // this check.
    const TLBLBlokada* b = Blokada(nb);
    if (!b) return;
    switch (b->Typ) {
    case 0:
    case 4:
    case 8:
        // One far end only, so ns is ignored here. Only Aktywny is switched: Stan, Czas and the
        // remembered codes keep their values while the automaton is off.
        FBlokady[nb].Automat1.Aktywny = wl;
        // The Eac line end must see a present far end.
        if (wl && b->Typ == 8) {
            OdbierzKod(nb, 1, 16);
            OdbierzKod(nb, 1, 38);
        }
        break;
    case 1:
    case 5:
        if (ns == 1) FBlokady[nb].Automat1.Aktywny = wl;
        else if (ns == 2) FBlokady[nb].Automat2.Aktywny = wl;
        break;
    default: break;
    }
}

bool TLBL::PolecenieAutomatu(int32_t nb, int32_t ns, const std::string& klucz)
{
    if (!Blokada(nb) || FUsterka(nb)) return false;
    const std::string k = MaleLitery(klucz);
    // UstawAutomat switches Automat2 on only for types 1 and 5, and it takes just the commands for
    // end 2. What it does not take falls through to Automat1 if that is on.
    if (FBlokady[nb].Automat2.Aktywny && ns == 2) return FAutomatPosterunku(nb, 2, k);
    if (FBlokady[nb].Automat1.Aktywny) return FAutomatPosterunku(nb, 1, k);
    return false;
}

// The first row of the family whose key and condition hold is carried out.
bool TLBL::FAutomatPosterunku(int32_t nb, int32_t Nr, const std::string& k)
{
    TLBLAutomat& a = *FAutomat(nb, Nr);
    // Czas is nonzero while an earlier command or a state's own delay runs. A false result
    // therefore means busy as well as no matching row.
    if (a.Czas != 0) return false;
    const auto ustaw = [&a](int32_t Stan, int32_t Czas) {
        a.Stan = Stan;
        a.Czas = Czas;
    };
    switch (RodzinaTypu(FBlokady[nb].Typ)) {
    case TRodzina::BLC:
        // BLC commands send their first code at once. "poz" sends 1 and waits in state 30; with dt
        // = 500 the sixth step uses up the 3000, and FKrokAutomatu then sends 3 and enters state
        // 1.
        if (k == "po" && a.Stan == -1) {
            FNadajAutomat(nb, Nr, 5);
            a.Czas = 4000;
        } else if (k == "ko" && a.Stan == 1) {
            FNadajAutomat(nb, Nr, 7);
            a.Czas = 4000;
        } else if (k == "poz" && a.Stan == -1) {
            FNadajAutomat(nb, Nr, 1);
            ustaw(30, 3000);
        } else {
            return false;
        }
        return true;
    case TRodzina::Eap:
        // Eap commands only change the state; FKrokAutomatu derives the codes from it. "owbl"
        // stands in three rows told apart by the state: from 20 it returns to 0, from 1 it starts
        // release 24, from -1 it goes to 29 without a delay.
        if (k == "wbl" && a.Stan == 0) ustaw(20, 3000);
        else if (k == "owbl" && a.Stan == 20) ustaw(0, 3000);
        else if ((k == "po" || k == "wyj") && a.Stan == -1) ustaw(21, 10000);
        else if (k == "dpo" && a.Stan == -1) ustaw(22, 3000);
        else if (k == "poz" && a.Stan == 0 && a.OdbA) ustaw(1, 3000);
        else if (k == "ko" && a.Stan == 23) ustaw(24, 5000);
        else if (k == "owbl" && a.Stan == 1 && a.OdbA) ustaw(24, 5000);
        else if (k == "owbl" && a.Stan == -1) a.Stan = 29;
        else return false;
        return true;
    case TRodzina::Eac:
        if (k == "wbl" && a.Stan == 0) a.Stan = 10;
        else if (k == "owbl" && a.Stan == 10) a.Stan = 0;
        else if ((k == "poz" || k == "pzk") && a.Stan == 0 && a.OdbA) ustaw(1, 3000);
        else if (k == "zwbl" && a.Stan == 1) ustaw(12, 10000);
        else if ((k == "azk" || k == "a") && a.Stan >= -1 && a.Stan <= 1) {
            // The state is set before code 14 goes out, because FOdbierzAutomat treats an incoming
            // 14 differently when it finds state 14.
            ustaw(14, 10000);
            FNadajAutomat(nb, Nr, 14);
        } else {
            return false;
        }
        return true;
    case TRodzina::Brak: return false;
    }
    return false;
}

// A code this post's end sent; taken even while Czas runs.
void TLBL::FOdbierzAutomat(int32_t nb, int32_t Nr, uint16_t kod)
{
    TLBLAutomat& a = *FAutomat(nb, Nr);
    switch (RodzinaTypu(FBlokady[nb].Typ)) {
    case TRodzina::BLC:
        switch (kod) {
        // Each code handled here is answered with the next number, such as 5 with 6 or 900 with
        // 901, and restarts Czas. A code 3 arriving in state 30 sets -1, so the pending "poz" is
        // never completed.
        case 1: FNadajAutomat(nb, Nr, 2); break;
        case 3:
            FNadajAutomat(nb, Nr, 4);
            a.Stan = -1;
            break;
        case 5:
            FNadajAutomat(nb, Nr, 6);
            a.Stan = 1;
            break;
        case 7:
            FNadajAutomat(nb, Nr, 8);
            a.Stan = -1;
            break;
        case 900:
            FNadajAutomat(nb, Nr, 901);
            a.Stan = a.StanZas;
            break;
        // Other codes must not reach the Czas assignment below, or they would block commands.
        default: return;
        }
        a.Czas = 4000;
        return;
    case TRodzina::Eap:
        switch (kod) {
        case 900: FNadajAutomat(nb, Nr, 901); break;
        case 20: FNadajAutomat(nb, Nr, 20); break;
        // In the flag pairs the even code sets and the odd one clears.
        case 1:
        case 2: a.OdbA = kod == 2; break;
        case 3:
        case 4: a.OdbC = kod == 4; break;
        case 5:
            a.OdbD = false;
            // State 23 is the one from which "ko" is accepted.
            if (a.Stan == 1) a.Stan = 23;
            break;
        case 6: a.OdbD = true; break;
        case 9:
        case 10: a.OdbF = kod == 10; break;
        default: break;
        }
        return;
    case TRodzina::Eac:
        switch (kod) {
        case 900: FNadajAutomat(nb, Nr, 901); break;
        case 20: FNadajAutomat(nb, Nr, 20); break;
        case 2:
        case 3:
        case 4: a.OdbB = true; break;
        case 1: a.OdbB = false; break;
        case 11:
        case 12: a.OdbA = kod == 12; break;
        case 14:
            // Both sides have sent 14: answer 13 now. Leaving state 14 keeps the expiry in
            // FKrokAutomatu from sending 13 a second time.
            if (a.Stan == 14) FNadajAutomat(nb, Nr, 13);
            a.Stan = -1;
            a.Czas = 15000;
            break;
        default: break;
        }
        return;
    case TRodzina::Brak: return;
    }
}

// One step sends codes for the present state, then makes at most one condition-driven change, then
// counts time. Codes for a state entered here go out in the next step, while its Czas already
// loses dt in this one. Condition-driven changes do not wait for Czas.
void TLBL::FKrokAutomatu(int32_t nb, int32_t Nr, int32_t dt)
{
    TLBLAutomat& a = *FAutomat(nb, Nr);
    const TRodzina rodzina = RodzinaTypu(FBlokady[nb].Typ);
    // A pair of codes follows a condition: sent when it differs from what
    // was last sent.
    const auto wyjscie = [&](bool& Nad, bool Wartosc, uint16_t KodTak, uint16_t KodNie) {
        if (Wartosc == Nad) return;
        Nad = Wartosc;
        FNadajAutomat(nb, Nr, Wartosc ? KodTak : KodNie);
    };
    const auto ustaw = [&a](int32_t Stan, int32_t Czas) {
        a.Stan = Stan;
        a.Czas = Czas;
    };

    if (rodzina == TRodzina::Eac) {
        // Example from state 1, with 3 already sent: "zwbl" enters 12 and sends 12; after 10000
        // state 13 sends 11; once OdbA is set the state becomes 0 and the next step sends 1.
        wyjscie(a.NadA, a.Stan == 10 || (a.Stan == 11 && !a.OdbA) || a.Stan == 12, 12, 11);
        wyjscie(a.NadB, a.Stan == 1 || a.Stan == 12 || a.Stan == 13, 3, 1);
        if (a.Stan == 10 && a.OdbB) ustaw(-1, 3000);
        else if (a.Stan == -1 && a.OdbB && a.OdbA) ustaw(11, 3000);
        else if (a.Stan == 11 && !a.OdbB) ustaw(0, 3000);
        else if (a.Stan == 13 && a.OdbA) ustaw(0, 3000);
    } else if (rodzina == TRodzina::Eap) {
        // Fixed before the first send, so that all five pairs are judged by the same state even if
        // a send changes a.Stan.
        const int32_t s = a.Stan;
        wyjscie(a.NadA, ((s == 20 || s == 24) && !a.OdbA) || s == 28 || (s == 29 && a.OdbC), 2, 1);
        wyjscie(a.NadC, s == 1, 4, 3);
        wyjscie(a.NadD, (s == -1 || s == 21 || s == 29) && a.OdbC, 6, 5);
        wyjscie(a.NadE, s == 21 && a.OdbC, 8, 7);
        wyjscie(a.NadF, s == 24 || s == 25 || s == 26, 10, 9);
        // Two ways lead back to 0. Release runs 24, 25, then 26 once OdbA is set. From -1, 21, 22
        // or 29, OdbA leads to 27, and its clearing to 28, which holds code 2 for a 500 delay.
        // Entering 27 with zero Czas drops any count still running.
        if (a.Stan == 20 && a.OdbC) ustaw(-1, 3000);
        else if (a.Stan == 25 && a.OdbA) ustaw(26, 3000);
        else if ((a.Stan == 21 || a.Stan == 22 || a.Stan == 29 || a.Stan == -1) && a.OdbA) ustaw(27, 0);
        else if (a.Stan == 27 && !a.OdbA) ustaw(28, 500);
    }

    if (a.Czas <= 0) return;
    a.Czas -= dt;
    if (a.Czas > 0) return;
    // Overshoot is cut off: 200 left and dt = 500 would give -300, and FAutomatPosterunku, which
    // tests for nonzero, would refuse every later command.
    a.Czas = 0;
    switch (a.Stan) {
    case 30:
        FNadajAutomat(nb, Nr, 3);
        ustaw(1, 4000);
        break;
    case 12: ustaw(13, 10000); break;
    case 14:
        ustaw(1, 3000);
        FNadajAutomat(nb, Nr, 13);
        break;
    case 21: a.Stan = 22; break;
    case 24: a.Stan = 25; break;
    case 26:
    case 28: ustaw(0, 3000); break;
    // Other states stay as they are; the end of their time only lets commands in again.
    default: break;
    }
}
