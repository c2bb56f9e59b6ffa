// TLPost as the receiver of its neighbours' events: which events are bound
// when, the log relays, and the handlers of the station model's, the
// conversation model's and the timetable's events. A handler whose sender is
// not one of TLPost's posts does nothing.

#include "core/log.h"
#include "neighbours/lines/lpost.h"

namespace {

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
    p.OnTelZglos = nic;
    p.OnTelZrozum = nic;
    p.OnTelKoniec = nic;
    p.OnTelJakiNr = nic;
    p.OnTelJakiTor = nic;
    p.OnTelCoWyjechalo = nic;
    p.OnTelOpoznienie = nic;
    p.OnTelZPoz = nic;
    p.OnTelDPoz = nic;
    p.OnTelStoj = nic;
    p.OnTelNMWypBD = nic;
    p.OnTelZatrzymac = nic;
    p.OnTelZatrzymany = nic;
    p.OnTelCoZ = nic;
    p.OnTelOdjazd = nic;
    p.OnTelOdjedzie = nic;
    p.OnTelPrzyjazd = nic;
    p.OnTelPrzejazd = nic;
    p.OnTelZBlok = nic;
    p.OnTelNMPWyj = nic;
    p.OnUstawR2K = nic;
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
        p.OnTelZatrzymanySn = nic;
        p.OnTelOdjazdSn = nic;
        p.OnTelKoniecSn = nic;
        if (sygDzw) p.OnSygDzwSn = nic;
    }
}

void TLPost::PodlaczPostD(TPostD& p) {
    p.OnLog = [this](TPostD* Sender, const std::string& msg) { sPDLog(Sender, msg); };
    const auto nic = TylkoNadawca<TPostD>(this);
    p.OnTelZglos = nic;
    p.OnTelZrozum = nic;
    p.OnTelKoniec = nic;
    p.OnTelPrzejechalP = nic;
    p.OnTelPrzejechalN = nic;
    p.OnTelNiePrzejechal = nic;
    p.OnTelJakiNr = nic;
    p.OnTelJakiTor = nic;
    p.OnTelCoZ = nic;
}

void TLPost::PodlaczToryLinioweD(TPostD& p) {
    const auto nic = TylkoNadawca<TPostD>(this);
    const auto nie = [this](TPostD* Sender, int32_t) {
        (void)IndeksPostDObiektu(Sender);
        return false;
    };
    p.OnTelStoj = nic;
    p.OnTelDPozMP = nic;
    p.OnTelDPozMN = nic;
    p.OnTelStojMP = nic;
    p.OnTelStojMN = nic;
    p.OnTelZBlok = nic;
    p.OnTelNMPSem = nic;
    p.OnTelAwrSemP = nic;
    p.OnTelAwrSemN = nic;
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
    p.OnTelZamkniety = nic;
    p.OnTelAwrRgSD = nic;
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

void TLPost::sSRKPunktZbl(int32_t, int32_t, bool, bool, bool, bool, float) {}

void TLPost::sSRKZmianaEON(int32_t, bool, bool, bool, bool) {}

void TLPost::sSRKStykPrzyjazd(int32_t, const std::string&, const std::string&, const std::string&) {}

void TLPost::sMLTRWywPost(const std::string&, bool) {}

void TLPost::sMLTRNadTel(const std::string&, int32_t, const std::string&, const std::string&, const std::string&,
                         const std::string&, const std::string&) {}

void TLPost::sMLTRNadTelPost(const std::string&, const std::string&) {}

void TLPost::MRJUruchomPlan(int32_t, int32_t) {}

void TLPost::MRJPocUruchom(int32_t) {}

void TLPost::KrokKolejki(int32_t) {}

void TLPost::UstawStanWjazdu(TLPTorR&, int32_t) {}

bool TLPost::RealizujPrzejscia() { return false; }
