// TLPost as the receiver of its neighbours' events: which events are bound
// when, the log relays, and the handlers of the station model's, the
// conversation model's and the timetable's events. A handler whose sender is
// not one of TLPost's posts does nothing.

#include "core/log.h"
#include "neighbours/lines/lpost.h"

namespace {

// Fills just the key and the number; the other TWzor fields keep their initial values, so a caller
// with more facts sets them afterwards, as the OnTelZBlok handler does with the track.
TLPost::TWzor Wzor(const char* Klucz, const std::string& Numer) {
    TLPost::TWzor w;
    w.wzor = Klucz;
    w.numer = Numer;
    return w;
}

}  // namespace

// Each lambda captures this, so the TLPost must stay alive at the same address for as long as the
// post can raise an event. The lambdas adapt signatures: parameters left unnamed are dropped, and
// constants are added where several events share one handler. The two flags decide on the Sn
// events at the end.
void TLPost::PodlaczPostR(TPostR& p, bool tfsn, bool sygDzw) {
    p.OnLog = [this](TPostR* Sender, const std::string& msg) { sPRLog(Sender, msg); };
    using S = const std::string&;
    p.OnTelZglos = [this](TPostR* x) { sPRTelZglos(x); };
    p.OnTelZrozum = [this](TPostR* x) { sPRTelZrozum(x); };
    p.OnTelKoniec = [this](TPostR* x) { sPRTelKoniec(x); };
    // Questions that carry no facts go to the common PytaniePostR with a phrase key and two empty
    // texts. The keys used here are among those WzorTel recognises; a key it does not know makes
    // it throw.
    p.OnTelJakiNr = [this](TPostR* x) { PytaniePostR(x, "jakinr", "", ""); };
    p.OnTelJakiTor = [this](TPostR* x) { PytaniePostR(x, "jakitor", "", ""); };
    p.OnTelCoWyjechalo = [this](TPostR* x) { PytaniePostR(x, "cowyj", "", ""); };
    p.OnTelOpoznienie = [this](TPostR* x, S numer, int32_t t) { sPRTelOpoznienie(x, numer, t); };
    p.OnTelZPoz = [this](TPostR* x, S numer, S opis, S tor, bool dokm) { sPRTelZPoz(x, numer, opis, tor, dokm); };
    p.OnTelDPoz = [this](TPostR* x, S numer, S opis, S pmtor) { sPRTelDPoz(x, numer, opis, pmtor); };
    // These three fill both texts, the train's number and numerbd, in that order. Both are
    // strings, so swapping them would still compile.
    p.OnTelStoj = [this](TPostR* x, S numer, S numerbd) { PytaniePostR(x, "stoj", numer, numerbd); };
    p.OnTelNMWypBD = [this](TPostR* x, S numer, S numerbd) { PytaniePostR(x, "nmwypbd", numer, numerbd); };
    p.OnTelZatrzymac = [this](TPostR* x, S numer, S numerbd) { PytaniePostR(x, "zatrzmc", numer, numerbd); };
    p.OnTelZatrzymany = [this](TPostR* x, S numer) { sPRTelZatrzymany(x, numer); };
    p.OnTelCoZ = [this](TPostR* x, S numer) { PytaniePostR(x, "coz", numer, ""); };
    // The actual and the announced departure share OdjazdPostR and differ in its last argument,
    // false here and true for OnTelOdjedzie. The bool the event delivers is not passed on in
    // either case.
    p.OnTelOdjazd = [this](TPostR* x, S numer, S opis, bool, S godz, S pmtor) {
        OdjazdPostR(x, numer, opis, godz, pmtor, false);
    };
    p.OnTelOdjedzie = [this](TPostR* x, S numer, S opis, bool, S godz, S pmtor) {
        OdjazdPostR(x, numer, opis, godz, pmtor, true);
    };
    p.OnTelPrzyjazd = [this](TPostR* x, S numer, S opis, S godz, S pmtor) { sPRTelPrzyjazd(x, numer, opis, godz, pmtor); };
    p.OnTelPrzejazd = [this](TPostR* x, S numer, S godz) { sPRTelPrzejazd(x, numer, godz); };
    p.OnTelZBlok = [this](TPostR* x, S tor) { sPRTelZBlok(x, tor); };
    p.OnTelNMPWyj = [this](TPostR* x, S numer) { PytaniePostR(x, "nmpwyj", numer, ""); };
    p.OnUstawR2K = [this](TPostR* x, S tor, bool wpr, bool, S numer, S godz) { sPRUstawR2K(x, tor, wpr, numer, godz); };
    using Z = TLPZdarzenieBL;
    using Q = TLPSprawdzenieBL;
    // The Spr events return a value, so the post gets its answer from the handler directly. Four
    // of the checks use sPRSpr with a selector of the kind; MP goes to a handler of its own.
    p.OnSprMW = [this](TPostR* x, int32_t n) { return sPRSpr(x, n, Q::MW); };
    p.OnSprMO = [this](TPostR* x, int32_t n) { return sPRSpr(x, n, Q::MO); };
    p.OnSprOP = [this](TPostR* x, int32_t n) { return sPRSpr(x, n, Q::OP); };
    p.OnSprMP = [this](TPostR* x, int32_t n) { return sPRSprMP(x, n); };
    p.OnSprSZ = [this](TPostR* x, int32_t n) { return sPRSpr(x, n, Q::SZ); };
    p.OnSprMK = [this](TPostR* x, int32_t n) { return sPRSpr(x, n, Q::MK); };
    p.OnSemWj = [this](TPostR* x, int32_t nt, S numer, bool s) { sPRSemWj(x, nt, numer, s); };
    p.OnSemWyj = [this](TPostR* x, int32_t n, bool) { sPRSemWyj(x, n); };
    // Wj and Wyj end in the same handler, told apart by the last argument: false for Wj, true for
    // Wyj.
    p.OnUtwWj = [this](TPostR* x, int32_t n, bool) { sPRUtw(x, n, false); };
    p.OnUtwWyj = [this](TPostR* x, int32_t n, bool) { sPRUtw(x, n, true); };
    // The seven BL events meet in sPRBL, separated by the TLPZdarzenieBL value. Ko is the one that
    // brings a text; the others pass an empty string in its place.
    p.OnBLPo = [this](TPostR* x, int32_t n) { sPRBL(x, n, Z::Po, ""); };
    p.OnBLKo = [this](TPostR* x, int32_t n, S pmnumer) { sPRBL(x, n, Z::Ko, pmnumer); };
    p.OnBLPoz = [this](TPostR* x, int32_t n) { sPRBL(x, n, Z::Poz, ""); };
    p.OnBLWbl = [this](TPostR* x, int32_t n) { sPRBL(x, n, Z::Wbl, ""); };
    p.OnBLoWbl = [this](TPostR* x, int32_t n) { sPRBL(x, n, Z::OWbl, ""); };
    p.OnBLZwbl = [this](TPostR* x, int32_t n) { sPRBL(x, n, Z::Zwbl, ""); };
    p.OnBLAZK = [this](TPostR* x, int32_t n) { sPRBL(x, n, Z::AZK, ""); };
    // All eleven arguments pass through in unchanged order. Five neighbouring ones are strings, so
    // the compiler would not notice two of them exchanged.
    p.OnWyjazd = [this](TPostR* x, int32_t nt, int32_t vwyj, S numer, S zestaw, S numeryw4, S oznsem, S ogr,
                        bool unsbl, bool pc2, float odj2) {
        sPRWyjazd(x, nt, vwyj, numer, zestaw, numeryw4, oznsem, ogr, unsbl, pc2, odj2);
    };
    // The Sn events are bound only when tfsn is set, and sygDzw counts only inside that case: with
    // tfsn false and sygDzw true, OnSygDzwSn is not assigned. Nothing is cleared here, so a post
    // bound earlier keeps the callbacks it already had.
    if (tfsn) {
        p.OnTelZatrzymanySn = [this](TPostR* x, S numer) { sPRTelZatrzymanySn(x, numer); };
        // Unlike OnTelOdjazd, this one forwards the bool and drops the string that follows it,
        // which is the time there.
        p.OnTelOdjazdSn = [this](TPostR* x, S numer, S opis, bool dokm, S, S pmtor) {
            sPRTelOdjazdSn(x, numer, opis, dokm, pmtor);
        };
        p.OnTelKoniecSn = [this](TPostR* x) { sPRTelKoniecSn(x); };
        if (sygDzw) p.OnSygDzwSn = [this](TPostR* x) { sPRSygDzwSn(x); };
    }
}

// Binds the basic telephone events and the log. Track, SKP and crossing events have their own
// binding methods below, so a post can be given just the groups it needs.
void TLPost::PodlaczPostD(TPostD& p) {
    p.OnLog = [this](TPostD* Sender, const std::string& msg) { sPDLog(Sender, msg); };
    using S = const std::string&;
    p.OnTelZglos = [this](TPostD* x) { sPDTelZglos(x); };
    p.OnTelZrozum = [this](TPostD* x) { sPDTelZrozum(x); };
    p.OnTelKoniec = [this](TPostD* x) { sPDTelKoniec(x); };
    // P and N variants of an event share a handler, with true for P and false for N as the last
    // argument. The same convention holds in the other binding methods for this type of post.
    p.OnTelPrzejechalP = [this](TPostD* x, S numer, S opis, S godz, S pmtor) {
        PrzejechalPostD(x, numer, opis, godz, pmtor, true);
    };
    p.OnTelPrzejechalN = [this](TPostD* x, S numer, S opis, S godz, S pmtor) {
        PrzejechalPostD(x, numer, opis, godz, pmtor, false);
    };
    // ZdaniePostD takes a whole TWzor rather than a bare key, so the number travels inside the
    // phrase data.
    p.OnTelNiePrzejechal = [this](TPostD* x, S numer) { ZdaniePostD(x, Wzor("nieprzej", numer), false); };
    p.OnTelJakiNr = [this](TPostD* x) { PytanieLiniiD(x, "jakinr"); };
    p.OnTelJakiTor = [this](TPostD* x) { PytanieLiniiD(x, "jakitor"); };
    p.OnTelCoZ = [this](TPostD* x, S numer) { ZdaniePostD(x, Wzor("coz", numer), false); };
}

void TLPost::PodlaczToryLinioweD(TPostD& p) {
    using S = const std::string&;
    p.OnTelStoj = [this](TPostD* x, S numer, S) { ZdaniePostD(x, Wzor("stoj", numer), false); };
    // The four shunting calls reduce to a key, the track and a number: 2 for the MP variants and 1
    // for the MN variants. Here the pair is coded as 2 and 1, not as true and false.
    p.OnTelDPozMP = [this](TPostD* x, S tor) { sPDTelManewr(x, "dpoz", tor, 2); };
    p.OnTelDPozMN = [this](TPostD* x, S tor) { sPDTelManewr(x, "dpoz", tor, 1); };
    p.OnTelStojMP = [this](TPostD* x, S tor) { sPDTelManewr(x, "stoj", tor, 2); };
    p.OnTelStojMN = [this](TPostD* x, S tor) { sPDTelManewr(x, "stoj", tor, 1); };
    // Wzor has no parameter for a track, so the phrase is built with an empty number and the track
    // is assigned separately.
    p.OnTelZBlok = [this](TPostD* x, S tor) {
        TWzor w = Wzor("zblok", "");
        w.tor = tor;
        ZdaniePostD(x, w, false);
    };
    // The key is "nmpwyj", the same one the station model's OnTelNMPWyj uses, although the events
    // are named differently.
    p.OnTelNMPSem = [this](TPostD* x, S numer) { ZdaniePostD(x, Wzor("nmpwyj", numer), false); };
    p.OnTelAwrSemP = [this](TPostD* x, int32_t n) { AwariaSemPostD(x, n, true); };
    p.OnTelAwrSemN = [this](TPostD* x, int32_t n) { AwariaSemPostD(x, n, false); };
    using Q = TLPSprawdzenieBL;
    p.OnBLPoKoP = [this](TPostD* x, int32_t n, S pmnumer) { PoKoPostD(x, n, pmnumer, true); };
    p.OnBLPoKoN = [this](TPostD* x, int32_t n, S pmnumer) { PoKoPostD(x, n, pmnumer, false); };
    p.OnBLdPoKoP = [this](TPostD* x, int32_t n) { dPoKoPostD(x, n, true); };
    p.OnBLdPoKoN = [this](TPostD* x, int32_t n) { dPoKoPostD(x, n, false); };
    p.OnoWblP = [this](TPostD* x, int32_t n) { oWblPostD(x, n, true); };
    p.OnoWblN = [this](TPostD* x, int32_t n) { oWblPostD(x, n, false); };
    // The checks from here to OnSprMKN, and the OnSprAwrSem pair, return the handler's result to
    // the conversation model, so they must keep their return.
    p.OnSprMPP = [this](TPostD* x, int32_t n) { return sPDSprMP(x, n, true); };
    p.OnSprMPN = [this](TPostD* x, int32_t n) { return sPDSprMP(x, n, false); };
    p.OnSprSZP = [this](TPostD* x, int32_t n) { return sPDSpr(x, n, Q::SZ, true); };
    p.OnSprSZN = [this](TPostD* x, int32_t n) { return sPDSpr(x, n, Q::SZ, false); };
    p.OnSprMKP = [this](TPostD* x, int32_t n) { return sPDSpr(x, n, Q::MK, true); };
    p.OnSprMKN = [this](TPostD* x, int32_t n) { return sPDSpr(x, n, Q::MK, false); };
    p.OnSemOdsP = [this](TPostD* x, int32_t n, bool w) { sPDSemOds(x, n, w, true); };
    p.OnSemOdsN = [this](TPostD* x, int32_t n, bool w) { sPDSemOds(x, n, w, false); };
    p.OnSprAwrSemP = [this](TPostD* x, int32_t n) { return sPDSprAwrSem(x, n, true); };
    p.OnSprAwrSemN = [this](TPostD* x, int32_t n) { return sPDSprAwrSem(x, n, false); };
    // The first number of the event is dropped; the handler receives the second one, nt, together
    // with the P or N flag.
    p.OnRozkazSP = [this](TPostD* x, S numer, int32_t, int32_t nt) { sPDRozkazS(x, numer, nt, true); };
    p.OnRozkazSN = [this](TPostD* x, S numer, int32_t, int32_t nt) { sPDRozkazS(x, numer, nt, false); };
}

// Both variants hand over the train's number and pmtor and differ in the final flag alone.
void TLPost::PodlaczSKPD(TPostD& p) {
    using S = const std::string&;
    p.OnBLSKPP = [this](TPostD* x, S numer, S pmtor) { sPDBLSKP(x, numer, pmtor, true); };
    p.OnBLSKPN = [this](TPostD* x, S numer, S pmtor) { sPDBLSKP(x, numer, pmtor, false); };
}

void TLPost::PodlaczPrzejazdyD(TPostD& p) {
    p.OnTelZamkniety = [this](TPostD* x, const std::string& numer) {
        // The crossings are counted when the event fires, not when it is bound, so later changes
        // to Przejazdy are respected. With two crossings the key is "zmkte" (plural wording), with
        // one or none "zmkty". For an unknown sender j is negative, and the short-circuit keeps it
        // from being used as an index.
        const int32_t j = IndeksPostDObiektu(x);
        const bool wiele = j >= 0 && FPostyD[static_cast<size_t>(j)].Przejazdy.size() > 1;
        ZdaniePostD(x, Wzor(wiele ? "zmkte" : "zmkty", numer), false);
    };
    p.OnTelAwrRgSD = [this](TPostD* x, int32_t n) { sPDTelAwrRgSD(x, n); };
    // Both controls share sPDSter; the last argument is true for Rg and false for SD, while zmk is
    // passed on as received.
    p.OnSterRg = [this](TPostD* x, int32_t n, bool zmk) { sPDSter(x, n, zmk, true); };
    p.OnSterSD = [this](TPostD* x, int32_t n, bool zmk) { sPDSter(x, n, zmk, false); };
    p.OnSprUtw = [this](TPostD* x, int32_t) {
        (void)IndeksPostDObiektu(x);
        return false;
    };
    p.OnSprAwrRgSD = [this](TPostD* x, int32_t n) { return sPDSprAwrRgSD(x, n); };
}

// The sender's pointer is turned into an index into FPostyR, and that entry's Nazwa2 is put before
// the message, so entries from several posts can be told apart in one log.
void TLPost::sPRLog(TPostR* Sender, const std::string& msg) {
    const int32_t n = IndeksPostRObiektu(Sender);
    if (n < 0) return;
    Log("PostR", FPostyR[static_cast<size_t>(n)].Nazwa2 + ": " + msg);
}

// The same relay for the other type of post: it searches FPostyD and logs under "PostD", which
// keeps the two sources separate.
void TLPost::sPDLog(TPostD* Sender, const std::string& msg) {
    const int32_t n = IndeksPostDObiektu(Sender);
    if (n < 0) return;
    Log("PostD", FPostyD[static_cast<size_t>(n)].Nazwa2 + ": " + msg);
}
