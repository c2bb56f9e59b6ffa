// TLPost as the receiver of its neighbours' events: which events are bound
// when, the log relays, and the handlers of the station model's, the
// conversation model's and the timetable's events. A handler whose sender is
// not one of TLPost's posts does nothing.

#include "core/log.h"
#include "neighbours/lines/lpost.h"

namespace {

TLPost::TWzor Wzor(const char* Klucz, const std::string& Numer) {
    TLPost::TWzor w;
    w.wzor = Klucz;
    w.numer = Numer;
    return w;
}

// A neighbour's event whose reaction is not part of this build: it finds
// its sender and does nothing more.
template <class TPost, class TLP>
auto TylkoNadawca(TLP* LP) {
    return [LP](TPost* Sender, auto&&...) {
        if constexpr (std::is_same_v<TPost, TPostR>) {
            (void)LP->IndeksPostRObiektu(Sender);
        } else {
            (void)LP->IndeksPostDObiektu(Sender);
        }
    };
}

}  // namespace

void TLPost::PodlaczPostR(TPostR& p, bool tfsn, bool sygDzw) {
    p.OnLog = [this](TPostR* Sender, const std::string& msg) { sPRLog(Sender, msg); };
    const auto nic = TylkoNadawca<TPostR>(this);
    using S = const std::string&;
    p.OnTelZglos = [this](TPostR* x) { sPRTelZglos(x); };
    p.OnTelZrozum = [this](TPostR* x) { sPRTelZrozum(x); };
    p.OnTelKoniec = [this](TPostR* x) { sPRTelKoniec(x); };
    p.OnTelJakiNr = [this](TPostR* x) { PytaniePostR(x, "jakinr", "", ""); };
    p.OnTelJakiTor = [this](TPostR* x) { PytaniePostR(x, "jakitor", "", ""); };
    p.OnTelCoWyjechalo = [this](TPostR* x) { PytaniePostR(x, "cowyj", "", ""); };
    p.OnTelOpoznienie = [this](TPostR* x, S numer, int32_t t) { sPRTelOpoznienie(x, numer, t); };
    p.OnTelZPoz = [this](TPostR* x, S numer, S opis, S tor, bool dokm) { sPRTelZPoz(x, numer, opis, tor, dokm); };
    p.OnTelDPoz = [this](TPostR* x, S numer, S opis, S pmtor) { sPRTelDPoz(x, numer, opis, pmtor); };
    p.OnTelStoj = [this](TPostR* x, S numer, S numerbd) { PytaniePostR(x, "stoj", numer, numerbd); };
    p.OnTelNMWypBD = [this](TPostR* x, S numer, S numerbd) { PytaniePostR(x, "nmwypbd", numer, numerbd); };
    p.OnTelZatrzymac = [this](TPostR* x, S numer, S numerbd) { PytaniePostR(x, "zatrzmc", numer, numerbd); };
    p.OnTelZatrzymany = [this](TPostR* x, S numer) { sPRTelZatrzymany(x, numer); };
    p.OnTelCoZ = [this](TPostR* x, S numer) { PytaniePostR(x, "coz", numer, ""); };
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
    // The block queries answer as an unbound query would until the
    // station's equipment answers them.
    const auto nie = [this](TPostR* Sender, int32_t) {
        (void)IndeksPostRObiektu(Sender);
        return false;
    };
    p.OnSprMW = nie;
    p.OnSprMO = nie;
    p.OnSprOP = nie;
    p.OnSprMP = [this](TPostR* Sender, int32_t) {
        (void)IndeksPostRObiektu(Sender);
        return 0;
    };
    p.OnSprSZ = nie;
    p.OnSprMK = [this](TPostR* Sender, int32_t) {
        (void)IndeksPostRObiektu(Sender);
        return true;
    };
    p.OnSemWj = nic;
    p.OnSemWyj = nic;
    p.OnUtwWj = nic;
    p.OnUtwWyj = nic;
    p.OnBLPo = nic;
    p.OnBLKo = nic;
    p.OnBLPoz = nic;
    p.OnBLWbl = nic;
    p.OnBLoWbl = nic;
    p.OnBLZwbl = nic;
    p.OnBLAZK = nic;
    p.OnWyjazd = nic;
    if (tfsn) {
        p.OnTelZatrzymanySn = [this](TPostR* x, S numer) { sPRTelZatrzymanySn(x, numer); };
        p.OnTelOdjazdSn = [this](TPostR* x, S numer, S opis, bool dokm, S, S pmtor) {
            sPRTelOdjazdSn(x, numer, opis, dokm, pmtor);
        };
        p.OnTelKoniecSn = [this](TPostR* x) { sPRTelKoniecSn(x); };
        if (sygDzw) p.OnSygDzwSn = [this](TPostR* x) { sPRSygDzwSn(x); };
    }
}

void TLPost::PodlaczPostD(TPostD& p) {
    p.OnLog = [this](TPostD* Sender, const std::string& msg) { sPDLog(Sender, msg); };
    using S = const std::string&;
    p.OnTelZglos = [this](TPostD* x) { sPDTelZglos(x); };
    p.OnTelZrozum = [this](TPostD* x) { sPDTelZrozum(x); };
    p.OnTelKoniec = [this](TPostD* x) { sPDTelKoniec(x); };
    p.OnTelPrzejechalP = [this](TPostD* x, S numer, S opis, S godz, S pmtor) {
        PrzejechalPostD(x, numer, opis, godz, pmtor, true);
    };
    p.OnTelPrzejechalN = [this](TPostD* x, S numer, S opis, S godz, S pmtor) {
        PrzejechalPostD(x, numer, opis, godz, pmtor, false);
    };
    p.OnTelNiePrzejechal = [this](TPostD* x, S numer) { ZdaniePostD(x, Wzor("nieprzej", numer), false); };
    p.OnTelJakiNr = [this](TPostD* x) { PytanieLiniiD(x, "jakinr"); };
    p.OnTelJakiTor = [this](TPostD* x) { PytanieLiniiD(x, "jakitor"); };
    p.OnTelCoZ = [this](TPostD* x, S numer) { ZdaniePostD(x, Wzor("coz", numer), false); };
}

void TLPost::PodlaczToryLinioweD(TPostD& p) {
    const auto nic = TylkoNadawca<TPostD>(this);
    const auto nie = [this](TPostD* Sender, int32_t) {
        (void)IndeksPostDObiektu(Sender);
        return false;
    };
    using S = const std::string&;
    p.OnTelStoj = [this](TPostD* x, S numer, S) { ZdaniePostD(x, Wzor("stoj", numer), false); };
    p.OnTelDPozMP = [this](TPostD* x, S tor) { sPDTelManewr(x, "dpoz", tor, 2); };
    p.OnTelDPozMN = [this](TPostD* x, S tor) { sPDTelManewr(x, "dpoz", tor, 1); };
    p.OnTelStojMP = [this](TPostD* x, S tor) { sPDTelManewr(x, "stoj", tor, 2); };
    p.OnTelStojMN = [this](TPostD* x, S tor) { sPDTelManewr(x, "stoj", tor, 1); };
    p.OnTelZBlok = [this](TPostD* x, S tor) {
        TWzor w = Wzor("zblok", "");
        w.tor = tor;
        ZdaniePostD(x, w, false);
    };
    p.OnTelNMPSem = [this](TPostD* x, S numer) { ZdaniePostD(x, Wzor("nmpwyj", numer), false); };
    p.OnTelAwrSemP = [this](TPostD* x, int32_t n) { AwariaSemPostD(x, n, true); };
    p.OnTelAwrSemN = [this](TPostD* x, int32_t n) { AwariaSemPostD(x, n, false); };
    p.OnBLPoKoP = nic;
    p.OnBLPoKoN = nic;
    p.OnBLdPoKoP = nic;
    p.OnBLdPoKoN = nic;
    p.OnoWblP = nic;
    p.OnoWblN = nic;
    p.OnSprMPP = nie;
    p.OnSprMPN = nie;
    p.OnSprSZP = nie;
    p.OnSprSZN = nie;
    p.OnSprMKP = nie;
    p.OnSprMKN = nie;
    p.OnSemOdsP = nic;
    p.OnSemOdsN = nic;
    p.OnSprAwrSemP = nie;
    p.OnSprAwrSemN = nie;
    p.OnRozkazSP = nic;
    p.OnRozkazSN = nic;
}

void TLPost::PodlaczSKPD(TPostD& p) {
    const auto nic = TylkoNadawca<TPostD>(this);
    p.OnBLSKPP = nic;
    p.OnBLSKPN = nic;
}

void TLPost::PodlaczPrzejazdyD(TPostD& p) {
    const auto nic = TylkoNadawca<TPostD>(this);
    const auto nie = [this](TPostD* Sender, int32_t) {
        (void)IndeksPostDObiektu(Sender);
        return false;
    };
    p.OnTelZamkniety = [this](TPostD* x, const std::string& numer) {
        const int32_t j = IndeksPostDObiektu(x);
        const bool wiele = j >= 0 && FPostyD[static_cast<size_t>(j)].Przejazdy.size() > 1;
        ZdaniePostD(x, Wzor(wiele ? "zmkte" : "zmkty", numer), false);
    };
    p.OnTelAwrRgSD = [this](TPostD* x, int32_t n) { sPDTelAwrRgSD(x, n); };
    p.OnSterRg = nic;
    p.OnSterSD = nic;
    p.OnSprUtw = nie;
    p.OnSprAwrRgSD = nie;
}

void TLPost::sPRLog(TPostR* Sender, const std::string& msg) {
    const int32_t n = IndeksPostRObiektu(Sender);
    if (n < 0) return;
    Log("PostR", FPostyR[static_cast<size_t>(n)].Nazwa2 + ": " + msg);
}

void TLPost::sPDLog(TPostD* Sender, const std::string& msg) {
    const int32_t n = IndeksPostDObiektu(Sender);
    if (n < 0) return;
    Log("PostD", FPostyD[static_cast<size_t>(n)].Nazwa2 + ": " + msg);
}

// ---- The other modules' events ----

void TLPost::sSRKStykPrzyjazd(int32_t, const std::string&, const std::string&, const std::string&) {}

void TLPost::MRJUruchomPlan(int32_t, int32_t) {}

void TLPost::MRJPocUruchom(int32_t) {}

void TLPost::KrokKolejki(int32_t) {}

void TLPost::UstawStanWjazdu(TLPTorR&, int32_t) {}

bool TLPost::RealizujPrzejscia() { return false; }
