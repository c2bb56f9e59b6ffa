// The line-block manager's event relay: every device event it uses is bound
// at creation to a relay that finds the block by the sender's Tag, maps the
// end where a device is shared by two records, and passes the report on to
// the published event and its listeners. Query events are answered by the
// one listener that serves the block (LBLObsluzono), else by the published
// handler.

#include "core/events.h"
#include "field/tlbl.h"

// One plain flag shared by all managers, so queries must not run on two threads at once. RSpr
// clears it on entry; a listener that raises another query itself must set the flag after that
// query, not before.
bool LBLObsluzono = false;

// The Tag must be the block's index. With 3 blocks, Tags 0 to 2 are accepted and 3 gives -1, on
// which each relay drops the report or answers false.
int32_t TLBL::FBlokNadawcy(const TBLUrzadzenie* Sender) const
{
    if (Sender == nullptr || Sender->Tag < 0 || Sender->Tag >= BlokLiczba()) return -1;
    return Sender->Tag;
}

// Each requires test asks whether the device type has that event; if not, the binding is compiled
// out, so one body serves all ten types. A misspelt or renamed event also disappears without an
// error. The lambdas hold this, so the manager must stay at its address as long as devices can
// call them.
template <class T>
void TLBL::FPodlacz(T& U)
{
    if constexpr (requires { U.OnLogKier; })
        U.OnLogKier = [this](TBLUrzadzenie* s, int8_t k) { RLogKier(s, k); };
    // A station end's code goes out as end 0, a post side's as its side.
    if constexpr (requires { U.OnTxLinia; })
        U.OnTxLinia = [this](TBLUrzadzenie* s, uint16_t k) { RTxLinia(s, 0, k); };
    if constexpr (requires { U.OnTxLinia3; })
        U.OnTxLinia3 = [this](TBLUrzadzenie* s, uint16_t k) { RTxLinia(s, 3, k); };
    if constexpr (requires { U.OnTxLinia4; })
        U.OnTxLinia4 = [this](TBLUrzadzenie* s, uint16_t k) { RTxLinia(s, 4, k); };
    if constexpr (requires { U.OnTxPods; })
        U.OnTxPods = [this](TBLUrzadzenie* s, uint16_t k) { RTxPods(s, k); };
    if constexpr (requires { U.OnZmObwS; })
        U.OnZmObwS = [this](TBLUrzadzenie* s) { RZmObwS(s); };
    // Occupation of a whole block's ends is reported by end, not mapped.
    if constexpr (requires { U.OnLogZaj; })
        U.OnLogZaj = [this](TBLUrzadzenie* s, bool z) { RLogZaj(s, 0, z); };
    if constexpr (requires { U.OnLogZaj1; })
        U.OnLogZaj1 = [this](TBLUrzadzenie* s, bool z) { RLogZaj(s, 1, z); };
    if constexpr (requires { U.OnLogZaj2; })
        U.OnLogZaj2 = [this](TBLUrzadzenie* s, bool z) { RLogZaj(s, 2, z); };
    if constexpr (requires { U.OnSprdSKP1; })
        U.OnSprdSKP1 = [this](TBLUrzadzenie* s) { return RSpr(OnSprdSKP1, FLstSprdSKP1, s, 1, false); };
    // All ends publish through the event numbered 1 and are told apart by ns. True asks for the
    // mapping of block and end, which only end 2 uses; sides 3 and 4 keep the sender's own block.
    if constexpr (requires { U.OnSprdSKP2; })
        U.OnSprdSKP2 = [this](TBLUrzadzenie* s) { return RSpr(OnSprdSKP1, FLstSprdSKP1, s, 2, true); };
    // One letter apart from OnSprdSKP1, yet a separate event with its own listeners.
    if constexpr (requires { U.OnSprodSKP1; })
        U.OnSprodSKP1 = [this](TBLUrzadzenie* s) { return RSpr(OnSprodSKP1, FLstSprodSKP1, s, 1, false); };
    if constexpr (requires { U.OnSprodSKP2; })
        U.OnSprodSKP2 = [this](TBLUrzadzenie* s) { return RSpr(OnSprodSKP1, FLstSprodSKP1, s, 2, true); };
    if constexpr (requires { U.OnSprKo1; })
        U.OnSprKo1 = [this](TBLUrzadzenie* s) { return RSpr(OnSprKo1, FLstSprKo1, s, 1, false); };
    if constexpr (requires { U.OnSprKo2; })
        U.OnSprKo2 = [this](TBLUrzadzenie* s) { return RSpr(OnSprKo1, FLstSprKo1, s, 2, true); };
    if constexpr (requires { U.OnSprKo3; })
        U.OnSprKo3 = [this](TBLUrzadzenie* s) { return RSpr(OnSprKo1, FLstSprKo1, s, 3, false); };
    if constexpr (requires { U.OnSprKo4; })
        U.OnSprKo4 = [this](TBLUrzadzenie* s) { return RSpr(OnSprKo1, FLstSprKo1, s, 4, false); };
    // The type of stan selects the RPulp overload, so the same line serves the BLC, Eap and Eac
    // records.
    if constexpr (requires { U.OnZmianaPulp1; })
        U.OnZmianaPulp1 = [this](TBLUrzadzenie* s, const auto& stan) { this->RPulp(s, 1, false, stan); };
    if constexpr (requires { U.OnZmianaPulp2; })
        U.OnZmianaPulp2 = [this](TBLUrzadzenie* s, const auto& stan) { this->RPulp(s, 2, true, stan); };
    if constexpr (requires { U.OnZmianaPulp3; })
        U.OnZmianaPulp3 = [this](TBLUrzadzenie* s, const auto& stan) { this->RPulp(s, 3, false, stan); };
    if constexpr (requires { U.OnZmianaPulp4; })
        U.OnZmianaPulp4 = [this](TBLUrzadzenie* s, const auto& stan) { this->RPulp(s, 4, false, stan); };
    // The Eac lines report their signal conditions by end.
    if constexpr (requires { U.OnZmObwS1; })
        U.OnZmObwS1 = [this](TBLUrzadzenie* s) { RZmObwSKonca(s, 1, false); };
    if constexpr (requires { U.OnZmObwS2; })
        U.OnZmObwS2 = [this](TBLUrzadzenie* s) { RZmObwSKonca(s, 2, true); };
    if constexpr (requires { U.OnSprZwbl1; })
        U.OnSprZwbl1 = [this](TBLUrzadzenie* s) { return RSpr(OnSprZwbl1, FLstSprZwbl1, s, 1, false); };
    if constexpr (requires { U.OnSprZwbl2; })
        U.OnSprZwbl2 = [this](TBLUrzadzenie* s) { return RSpr(OnSprZwbl1, FLstSprZwbl1, s, 2, true); };
    if constexpr (requires { U.OnPowtSygnal; })
        U.OnPowtSygnal = [this](TBLUrzadzenie* s, int32_t k) { RPowtSygnal(s, k); };
    if constexpr (requires { U.OnSygP; })
        U.OnSygP = [this](TBLUrzadzenie* s, int32_t n, int32_t k) { RSyg(OnSygP, FLstSygP, s, n, k); };
    if constexpr (requires { U.OnSygN; })
        U.OnSygN = [this](TBLUrzadzenie* s, int32_t n, int32_t k) { RSyg(OnSygN, FLstSygN, s, n, k); };
    if constexpr (requires { U.OnZmianaOit; })
        U.OnZmianaOit = [this](TBLUrzadzenie* s, bool w) { RZmianaOit(s, w); };
}

// The template body is visible only in this file, so other files link against these
// instantiations. A new device type needs its own line here.
template void TLBL::FPodlacz<TBLCS>(TBLCS&);
template void TLBL::FPodlacz<TBLCO>(TBLCO&);
template void TLBL::FPodlacz<TBLC>(TBLC&);
template void TLBL::FPodlacz<TBLCOds>(TBLCOds&);
template void TLBL::FPodlacz<TEapS>(TEapS&);
template void TLBL::FPodlacz<TEapO>(TEapO&);
template void TLBL::FPodlacz<TEap>(TEap&);
template void TLBL::FPodlacz<TEapOds>(TEapOds&);
template void TLBL::FPodlacz<TEacP>(TEacP&);
template void TLBL::FPodlacz<TEac>(TEac&);

// ---- Relays ----

void TLBL::RLogKier(TBLUrzadzenie* Sender, int8_t k)
{
    const int32_t nb = FBlokNadawcy(Sender);
    if (nb < 0) return;
    WywolajZdarzenie(this, OnLogKier, FLstLogKier, nb, k);
}

// A switched-on automaton of that end takes the code in place of the
// network: end 0 and side 3 have Automat1, side 4 Automat2.
void TLBL::RTxLinia(TBLUrzadzenie* Sender, int32_t ns, uint16_t s)
{
    const int32_t nb = FBlokNadawcy(Sender);
    if (nb < 0) return;
    const int32_t nrAutomatu = ns == 4 ? 2 : 1;
    // Asked for each code, so switching the automaton takes effect at once. Its answer enters the
    // block before the sender's event returns: 900 from side 4 of a type 5 block goes to Automat2,
    // which calls OdbierzKod(nb, 4, 901). Nothing is published then, even for a code the automaton
    // ignores.
    if (FAutomat(nb, nrAutomatu)->Aktywny) {
        FOdbierzAutomat(nb, nrAutomatu, s);
        return;
    }
    WywolajZdarzenie(this, OnTxLinia1, FLstTxLinia1, nb, ns, s);
}

void TLBL::RTxPods(TBLUrzadzenie* Sender, uint16_t s)
{
    const int32_t nb = FBlokNadawcy(Sender);
    if (nb < 0) return;
    WywolajZdarzenie(this, OnTxPods, FLstTxPods, nb, s);
}

// Both records of a shared device hear of a change of its signal
// conditions.
void TLBL::RZmObwS(TBLUrzadzenie* Sender)
{
    const int32_t nb = FBlokNadawcy(Sender);
    if (nb < 0) return;
    // End 0 stands for the block as a whole, unlike RZmObwSKonca, which names the end and reports
    // to one record only.
    const int32_t ns = 0;
    WywolajZdarzenie(this, OnZmObwS1, FLstZmObwS1, nb, ns);
    // -1 means the device belongs to this record alone.
    const int32_t partner = FBlokady[nb].Partner;
    if (partner != -1) WywolajZdarzenie(this, OnZmObwS1, FLstZmObwS1, partner, ns);
}

void TLBL::RLogZaj(TBLUrzadzenie* Sender, int32_t ns, bool z)
{
    const int32_t nb = FBlokNadawcy(Sender);
    if (nb < 0) return;
    WywolajZdarzenie(this, OnLogZaj1, FLstLogZaj1, nb, ns, z);
}

// Asks the listeners in order until one sets LBLObsluzono, and returns that one's answer. If none
// does, Handler decides; without a Handler, or with an unknown sender, the answer is false.
bool TLBL::RSpr(const TLBLOnSprBS& Handler, const std::vector<TLBLOnSprBS>& Lista, TBLUrzadzenie* Sender,
                int32_t ns, bool Mapuj)
{
    int32_t nb = FBlokNadawcy(Sender);
    if (nb < 0) return false;
    // Comes after the sender check, as it may replace both nb and ns; listeners and Handler see
    // only the mapped pair.
    if (Mapuj) FAdresZdarzenia(nb, ns);
    // Needed on entry too: a Handler may have left the flag set at the end of an earlier query,
    // and the loop would then ask nobody.
    LBLObsluzono = false;
    bool wynik = false;
    const std::size_t liczba = Lista.size();
    // Listeners may change the list while being asked. Those appended meanwhile wait for the next
    // query, and the second bound stops the loop if the list has shrunk.
    for (std::size_t i = 0; i < liczba && i < Lista.size() && !LBLObsluzono; ++i) {
        // Called through a copy, so that a listener removing itself does not destroy the function
        // being run.
        const TLBLOnSprBS s = Lista[i];
        if (!s) continue;
        const bool r = s(this, nb, ns);
        // An answer without the flag does not count. If the first listener returns true without
        // setting it and the second sets it and returns false, the result is false and Handler is
        // not called.
        if (LBLObsluzono) wynik = r;
    }
    if (LBLObsluzono) {
        LBLObsluzono = false;
        return wynik;
    }
    if (!Handler) return false;
    // Copied for the same reason: the handler may reassign its own event.
    const TLBLOnSprBS h = Handler;
    return h(this, nb, ns);
}

void TLBL::RPulp(TBLUrzadzenie* Sender, int32_t ns, bool Mapuj, const TBLCSStanPulp& stan)
{
    int32_t nb = FBlokNadawcy(Sender);
    if (nb < 0) return;
    if (Mapuj) FAdresZdarzenia(nb, ns);
    // stan may refer to the device's live record; the copy keeps the report unchanged if the
    // device alters that record while listeners run.
    const TBLCSStanPulp kopia = stan;
    WywolajZdarzenie(this, OnBLCZmianaPulp1, FLstBLCZmianaPulp1, nb, ns, kopia);
}

// Differs from the BLC overload only in the record and the event it feeds; a change to mapping or
// copying belongs in all three.
void TLBL::RPulp(TBLUrzadzenie* Sender, int32_t ns, bool Mapuj, const TEapSStanPulp& stan)
{
    int32_t nb = FBlokNadawcy(Sender);
    if (nb < 0) return;
    if (Mapuj) FAdresZdarzenia(nb, ns);
    const TEapSStanPulp kopia = stan;
    WywolajZdarzenie(this, OnEapZmianaPulp1, FLstEapZmianaPulp1, nb, ns, kopia);
}

void TLBL::RPulp(TBLUrzadzenie* Sender, int32_t ns, bool Mapuj, const TEacSStanPulp& stan)
{
    int32_t nb = FBlokNadawcy(Sender);
    if (nb < 0) return;
    if (Mapuj) FAdresZdarzenia(nb, ns);
    const TEacSStanPulp kopia = stan;
    WywolajZdarzenie(this, OnEacZmianaPulp1, FLstEacZmianaPulp1, nb, ns, kopia);
}

// Reports one end of one record. The partner is not told separately; for end 2 the mapping decides
// which record hears of it.
void TLBL::RZmObwSKonca(TBLUrzadzenie* Sender, int32_t ns, bool Mapuj)
{
    int32_t nb = FBlokNadawcy(Sender);
    if (nb < 0) return;
    if (Mapuj) FAdresZdarzenia(nb, ns);
    WywolajZdarzenie(this, OnZmObwS1, FLstZmObwS1, nb, ns);
}

void TLBL::RPowtSygnal(TBLUrzadzenie* Sender, int32_t s)
{
    const int32_t nb = FBlokNadawcy(Sender);
    if (nb < 0) return;
    WywolajZdarzenie(this, OnPowtSygnal, FLstPowtSygnal, nb, s);
}

// Shared by OnSygP and OnSygN, with the event and its list passed in by reference. n comes from
// the device and is handed on unmapped, as is the block number.
void TLBL::RSyg(const TLBLOnSyg& Handler, const std::vector<TLBLOnSyg>& Lista, TBLUrzadzenie* Sender, int32_t n,
                int32_t s)
{
    const int32_t nb = FBlokNadawcy(Sender);
    if (nb < 0) return;
    WywolajZdarzenie(this, Handler, Lista, nb, n, s);
}

void TLBL::RZmianaOit(TBLUrzadzenie* Sender, bool wolny)
{
    // As in the other relays, a report whose sender cannot be matched to a block reaches no
    // listener.
    const int32_t nb = FBlokNadawcy(Sender);
    if (nb < 0) return;
    WywolajZdarzenie(this, OnZmianaOit, FLstZmianaOit, nb, wolny);
}
