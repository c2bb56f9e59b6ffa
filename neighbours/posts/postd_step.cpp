// The block post's step: the operator's shift, the end of a call, the bell
// countdown that makes unknown trains, and the scheduled actions; then the
// train, crossing and signal phases (postd_trains.cpp).
//
// The operator never answers at once: an operation schedules an action
// (Zaplanuj) and the step raises its event when it falls due. Action keys:
// nn is a track number of two digits at least, d the first digit of a track
// number, p or n the direction (anything but p counts as n).

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "core/text_pl.h"
#include "core/utils.h"
#include "neighbours/posts/postd.h"

namespace {

bool JestCyfra(char c)
{
    return c >= '0' && c <= '9';
}

double Ulamek(double x)
{
    return x - std::trunc(x);
}

// The two leading characters of a signal key as a track number.
bool NumerToruKlucza(const std::string& Klucz, int32_t& nn)
{
    return Klucz.size() >= 2 && TryStrToInt(Klucz.substr(0, 2), nn);
}

}  // namespace

void TPostD::Zaplanuj(int32_t rodzaj, int32_t t, const std::string& klucz1, const std::string& klucz2, bool zastap)
{
    t = std::max(t, 1);
    const std::string k1 = KeepLeft(klucz1, 64);
    const std::string k2 = KeepLeft(klucz2, 64);
    for (TPDOdp& o : Zdarzenia) {
        if (o.Rodzaj == rodzaj && o.Klucz1 == k1 && o.Klucz2 == k2) {
            if (zastap) o.T = t;
            return;
        }
    }
    Zdarzenia.push_back({rodzaj, t, k1, k2});
}

void TPostD::KasujKoniec()
{
    if (TKoniec == -1) TKoniec = -2;
}

void TPostD::UstawKoniec(bool w)
{
    if (!w)
        TKoniec = 4000 + Random(1000);
    else if (TKoniec > 0)
        TKoniec = -2;
}

void TPostD::KasujRozlaczyl()
{
    Rozlaczyl = false;
}

void TPostD::FOdpowiedz(int32_t rodzaj)
{
    Zaplanuj(rodzaj, 3000 + Random(2000), "", "", true);
}

void TPostD::FPrzejazdyZwolnij()
{
    for (size_t i = 0; i < LPoc.size(); ++i) {
        if (LPoc[i] == 10000) continue;
        LPoc[i] = std::max(0, LPoc[i] - 1);
        if (LPoc[i] == 0) Reczne[i] = false;
    }
}

void TPostD::FDodajNieznany(TKier k, const std::string& Opis)
{
    const double opoznienie = k == TKier::P ? OpoznienieP : OpoznienieN;
    TPDZbliz z;
    z.Numer = "nieznany";
    z.T = std::max(1, MsZaokr(opoznienie * 60000.0));
    z.TMax = MsZaokr((opoznienie + 20.0) * 60000.0);
    z.ZDzw = true;
    Lista(k).push_back(z);
    DoZgloszenia = true;
    TZgl = 4000 + Random(2000);
    Log(Opis);
}

int32_t TPostD::MsZaokr(double ms)
{
    return static_cast<int32_t>(std::nearbyint(std::clamp(ms, -2147483648.0, 2147483647.0)));
}

void TPostD::Krok(int32_t dt, double czas)
{
    // Staff: a new operator at 06:00 and at 18:00.
    if (Czas != 0.0) {
        const double przed = Ulamek(Czas);
        const double teraz = Ulamek(czas);
        if ((przed < 0.25 && teraz >= 0.25) || (przed < 0.75 && teraz >= 0.75)) LosujDyzurnego();
    }
    Czas = czas;

    // End of call: held open while an answer or a question is near.
    if (TKoniec > 0) {
        bool zajety = TZgl < 0;
        for (const TPDOdp& o : Zdarzenia) {
            const int32_t r = o.Rodzaj;
            if ((r == 1 || r == 2 || r == 3 || r == 4 || r == 7 || r == 18) && o.T < 15000) zajety = true;
        }
        for (const auto* lista : {&ZblP, &ZblN})
            for (const TPDZbliz& z : *lista)
                if (z.TCoZ > 0 && z.TCoZ < 15000) zajety = true;
        if (zajety) {
            TKoniec = 4000 + Random(1000);
        } else {
            TKoniec = std::max(0, TKoniec - dt);
            if (TKoniec == 0) {
                TKoniec = -1;
                if (OnTelKoniec) {
                    OnTelKoniec(this);
                    Rozlaczyl = true;
                }
                // Block requests far ahead come soon after the call.
                for (TPDOdp& o : Zdarzenia)
                    if (o.Rodzaj == 5 && o.T > 7000 && o.T < 50000) o.T = 5000 + Random(2000);
            }
        }
    }

    // Hang-up window: a call within 20 s of the operator hanging up.
    if (Rozlaczyl) {
        TRozlaczyl += dt;
        if (TRozlaczyl > 20000) {
            Rozlaczyl = false;
            TRozlaczyl = 0;
        }
    } else if (TRozlaczyl > 0) {
        TRozlaczyl = 0;
    }

    // Bell countdown.
    if (AutoZmk > 0 && AutoZmk <= 60000) {
        AutoZmk = std::max(0, AutoZmk - dt);
        if (AutoZmk == 0) {
            NieznaneZDzw = true;
            FDodajNieznany(TKier::N, "Nieznany N");
        }
    } else if (AutoZmk < 0) {
        AutoZmk = static_cast<int32_t>(std::min<int64_t>(0, int64_t{AutoZmk} + dt));
        if (AutoZmk == 0) {
            NieznaneZDzw = true;
            FDodajNieznany(TKier::P, "Nieznany P");
        }
    } else if (AutoZmk > 60000) {
        AutoZmk = std::max(60000, AutoZmk - dt);
        if (AutoZmk == 60000) AutoZmk = 0;
    }

    // Scheduled actions, from the last; those added now wait for the next step.
    for (size_t i = Zdarzenia.size(); i-- > 0;) {
        {
            TPDOdp& o = Zdarzenia[i];
            // An acknowledgement waits for a pending answer.
            const bool czeka = o.Rodzaj == 2 && std::any_of(Zdarzenia.begin(), Zdarzenia.end(),
                                                             [](const TPDOdp& x) { return x.Rodzaj == 1; });
            if (!czeka) o.T = std::max(0, o.T - dt);
            // A written order goes out only while telephone announcing is on.
            int32_t nn = 0;
            if (o.Rodzaj == 9 && o.T < 5000 && NumerToruKlucza(o.Klucz1, nn) && TorJest(nn) &&
                !TZP[static_cast<size_t>(nn)])
                o.T = 5000 + Random(5000);
            if (o.T != 0) continue;
        }
        FWykonaj(i);
        if (i < Zdarzenia.size() && Zdarzenia[i].T == 0) FUsun(Zdarzenia, i);
    }

    FDojazdy(dt);
    FLimityCzasu(dt);
    FPytania(dt);
    FRogatki(dt);
    FZgloszenieZamkniecia();
    // The closing report's delay runs towards 0 from either side.
    TZgl = TZgl > 0 ? std::max(0, TZgl - dt) : static_cast<int32_t>(std::min<int64_t>(0, int64_t{TZgl} + dt));
    FNadzorSem();
    if (std::none_of(LPoc.begin(), LPoc.end(), [](int32_t n) { return n > 0; })) {
        for (auto* lista : {&ZblP, &ZblN})
            for (size_t i = lista->size(); i-- > 0;)
                if ((*lista)[i].T == 0) FUsun(*lista, i);
    }
    FZwolnieniaSzlaku();
    FOczekujace();
}

// Carries out the due action i. The events it raises may schedule more
// actions, so the entry is read by copy.
void TPostD::FWykonaj(size_t i)
{
    const TPDOdp o = Zdarzenia[i];
    // The answers to the player: the call's end countdown stops while the
    // operator speaks, and a new call may follow at once.
    const auto powiedz = [this](const auto& Zdarzenie, const auto&... Arg) {
        if (!Zdarzenie) return;
        UstawKoniec(true);
        Zdarzenie(this, Arg...);
        KasujRozlaczyl();
    };
    const auto zglos = [this](const auto& Zdarzenie, const auto&... Arg) {
        if (!Zdarzenie) return;
        Zdarzenie(this, Arg...);
        KasujRozlaczyl();
    };
    const auto flagaToru = [&](std::vector<bool>& Flaga) {
        int32_t k = 0;
        if (!TryStrToInt(o.Klucz1, k) || k == 0) return;
        const int64_t n = std::llabs(int64_t{k}) - 1;
        if (n < LiczbaTorow()) Flaga[static_cast<size_t>(n)] = k > 0;
    };
    switch (o.Rodzaj) {
    case 1: powiedz(OnTelZglos); break;
    case 2:
        if (OnTelZrozum) {
            UstawKoniec(false);
            OnTelZrozum(this);
            KasujRozlaczyl();
        }
        break;
    case 3: powiedz(OnTelJakiNr); break;
    case 4: powiedz(OnTelJakiTor); break;
    case 5:
        if (o.Klucz1.size() == 2 && JestCyfra(o.Klucz1[0])) {
            const int32_t d = o.Klucz1[0] - '0';
            const bool p = o.Klucz1[1] == 'p' || o.Klucz1[1] == 'P';
            const TPDOnBLPoKo& e = p ? OnBLPoKoP : OnBLPoKoN;
            if (e) e(this, d, o.Klucz2);
        }
        break;
    case 6:
        if (o.Klucz1.size() == 2 && JestCyfra(o.Klucz1[0])) {
            const int32_t d = o.Klucz1[0] - '0';
            const bool p = o.Klucz1[1] == 'p' || o.Klucz1[1] == 'P';
            const TPDOnN& e = p ? OnoWblP : OnoWblN;
            if (e) e(this, d);
        }
        break;
    case 7: powiedz(OnTelZBlok, o.Klucz1); break;
    case 8:
    case 9:
    case 11: FAkcjaSem(o.Rodzaj, o.Klucz1); break;
    case 10: {
        int32_t k = 0;
        if (!TryStrToInt(o.Klucz1, k) || !PrzejazdJest(k)) break;
        const bool awaria = OnSprAwrRgSD ? OnSprAwrRgSD(this, k) : false;
        if (awaria && !ZglAwrRgSD) {
            powiedz(OnTelAwrRgSD, k);
            ZglAwrRgSD = true;
        }
        break;
    }
    case 12: flagaToru(TZP); break;
    case 13: flagaToru(R2K); break;
    case 14: flagaToru(ZMK); break;
    case 15: flagaToru(ZZP); break;
    case 16:
        ZZPWsz = StrToIntDef(o.Klucz1, 0) == 1;
        if (!ZZPWsz) ZZP.assign(ZZP.size(), false);
        break;
    case 18: powiedz(OnTelNiePrzejechal, o.Klucz1); break;
    case 19:
        if (OnBLSKPP) OnBLSKPP(this, o.Klucz1, o.Klucz2);
        break;
    case 20:
        if (OnBLSKPN) OnBLSKPN(this, o.Klucz1, o.Klucz2);
        break;
    case 21: zglos(OnTelDPozMP, o.Klucz1); break;
    case 22: zglos(OnTelDPozMN, o.Klucz1); break;
    case 23: zglos(OnTelStojMP, o.Klucz1); break;
    case 24: zglos(OnTelStojMN, o.Klucz1); break;
    case 25: zglos(OnTelStoj, o.Klucz1, o.Klucz2); break;
    case 26: zglos(OnTelNMPSem, o.Klucz1); break;
    default: break;
    }
}

// Kinds 8 (signal request), 9 (written order S) and 11 (signal check); the
// key is nn, the direction letter, "," and the train number. A key whose
// track is no longer there does nothing.
void TPostD::FAkcjaSem(int32_t rodzaj, const std::string& klucz1)
{
    int32_t nn = 0;
    if (!NumerToruKlucza(klucz1, nn) || !TorJest(nn)) return;
    if (klucz1.size() <= (rodzaj == 11 ? 3u : 4u)) return;
    const size_t t = static_cast<size_t>(nn);
    const bool p = klucz1[2] == 'p' || klucz1[2] == 'P';
    const std::string nnTekst = klucz1.substr(0, 2);
    const std::string numer = klucz1.size() > 4 ? klucz1.substr(4) : std::string();
    const std::string litera = p ? " P" : " N";
    const TPDOnN& awariaSem = p ? OnTelAwrSemP : OnTelAwrSemN;
    const auto zglosAwarie = [&] {
        if (awariaSem && !TZP[t]) {
            UstawKoniec(true);
            awariaSem(this, nn);
            KasujRozlaczyl();
        }
        Zaplanuj(9, 30000, klucz1, "", true);
    };
    switch (rodzaj) {
    case 8: {
        const bool mozna = p ? SprMPP(nn) : SprMPN(nn);
        const bool zajety = p ? ZajEonP[t] : ZajEonN[t];
        if (mozna && !zajety) {
            Sem[t] = p ? 1 : -1;
            const TPDOnSemOds& e = p ? OnSemOdsP : OnSemOdsN;
            if (e) e(this, nn, true);
            Log("wSem " + nnTekst + litera);
            Zaplanuj(11, 3000 + Random(2000), klucz1, "", true);
        } else {
            Log("Błąd Sem " + nnTekst + litera);
            zglosAwarie();
        }
        break;
    }
    case 9: {
        ++NrRozkazu;
        const TPDOnRozkazS& e = p ? OnRozkazSP : OnRozkazSN;
        if (e) {
            e(this, numer, NrRozkazu, nn);
            Log("RozS " + numer);
            const TPDOnN& d = p ? OnBLdPoKoP : OnBLdPoKoN;
            if (d) d(this, nn);
        }
        break;
    }
    case 11: {
        const TPDOnSpr& e = p ? OnSprAwrSemP : OnSprAwrSemN;
        if (e && e(this, nn)) zglosAwarie();
        break;
    }
    default: break;
    }
}
