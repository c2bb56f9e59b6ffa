// The player's telephone items at the block post. Each operation changes the
// post at once; the operator's answer is a scheduled action that the step
// raises later: 1 picks up, 2 acknowledges, 3 asks which train, 4 which
// track, 18 names the trains not yet passed, 21-24 answer a run to a
// kilometre point, 25 says the track is occupied.
//
// Train numbers and track names lose their blanks and tabs first; a track
// name is looked up ignoring case, the last match winning.

#include <algorithm>
#include <cstdlib>
#include <string>

#include "core/text_pl.h"
#include "core/utils.h"
#include "neighbours/posts/postd.h"

namespace {

// A number that contains "manewr" in any case is a shunting movement.
std::string NumerManewru(const std::string& numer)
{
    return PosTextPL("manewr", numer) > 0 ? std::string("manewr") : numer;
}

}  // namespace

// Unknown trains guessed from bells give way to a train the player reports.
void TPostD::FUsunNieznaneZDzw()
{
    if (!NieznaneZDzw) return;
    for (auto* lista : {&ZblP, &ZblN}) {
        for (size_t i = lista->size(); i-- > 0;) {
            const TPDZbliz& z = (*lista)[i];
            if (z.Numer != "nieznany" || !z.ZDzw) continue;
            if (z.T == 0) FPrzejazdyZwolnij();
            FUsun(*lista, i);
        }
    }
    NieznaneZDzw = false;
}

// ---- Calls ----

void TPostD::Polaczenie()
{
    Zaplanuj(1, 4000 + Random(1000), "", "", true);
}

void TPostD::Polaczenie2()
{
    Zaplanuj(1, 5000 + Random(1000), "", "", true);
}

// A ringing on the second line. At a post with signal-worked tracks the
// operator answers; otherwise, with bell signals, one ring announces a train
// for direction N, two rings within 9 s one for P, and a third ring (or a
// late second one) cancels the guess.
void TPostD::PolaczenieWyw()
{
    NieznaneZDzw = false;
    for (auto* lista : {&ZblP, &ZblN})
        for (TPDZbliz& z : *lista) z.ZDzw = false;
    if (JestTorSem) {
        Zaplanuj(1, 4000 + Random(1000), "", "", true);
        return;
    }
    int32_t a = 10000;
    if (!SygnDzw) {
        Zaplanuj(1, 8500 + Random(2000), "", "", true);
        a = 30000;
    }
    if (AutoZmk == 0) {
        AutoZmk = a;
    } else if (AutoZmk > a - 9000 && AutoZmk <= a) {
        AutoZmk = -a;
        for (TPDOdp& o : Zdarzenia)
            if (o.Rodzaj == 1) o.T = 10000 + Random(1000);
    } else {
        AutoZmk = 70000;
        Zaplanuj(1, 7000 + Random(2000), "", "", true);
    }
}

void TPostD::KoniecRozmowy()
{
    if (TKoniec == -1)
        TKoniec = -2;
    else if (!Rozlaczyl)
        TKoniec = 3000 + Random(1000);
}

void TPostD::TelPrzyjalem()
{
    KasujKoniec();
}

void TPostD::Potwierdz()
{
    AutoZmk = 0;
    FUsunNieznaneZDzw();
    FOdpowiedz(2);
}

// ---- Train reports ----

bool TPostD::ZglosPociagP(const std::string& numer, const std::string& tor, float x, bool dokm, bool odp)
{
    return FZglosPociag(TKier::P, numer, tor, x, dokm, odp);
}

bool TPostD::ZglosPociagN(const std::string& numer, const std::string& tor, float x, bool dokm, bool odp)
{
    return FZglosPociag(TKier::N, numer, tor, x, dokm, odp);
}

// A train is reported running towards the post in direction k; x extra
// minutes, dokm a run only to a kilometre point and back, odp answer by
// telephone. False when the track is missing or occupied.
bool TPostD::FZglosPociag(TKier k, const std::string& numer, const std::string& tor, float x, bool dokm, bool odp)
{
    const bool p = k == TKier::P;
    auto& lista = Lista(k);
    auto& inna = Lista(p ? TKier::N : TKier::P);
    const int32_t b = Random(100);
    const int32_t w = Random(2000);
    KasujKoniec();
    const std::string nr = KeepLeft(UsunOdstepy(NumerManewru(numer)), 64);
    std::string nazwa = UsunOdstepy(tor);
    AutoZmk = 0;
    FUsunNieznaneZDzw();

    // The same train expected from the other side was a wrong guess of its
    // direction.
    if (nr != "manewr" && !dokm) {
        for (size_t i = inna.size(); i-- > 0;) {
            if (!SameTextPL(inna[i].Numer, nr) || inna[i].T < 0) continue;
            if (inna[i].T == 0) FPrzejazdyZwolnij();
            const std::string stary = inna[i].Numer;
            FUsun(inna, i);
            Log("KorK " + stary);
            break;
        }
    }

    const std::string& domyslny = p ? DomyslnyTorP : DomyslnyTorN;
    if (nazwa.empty()) {
        if (!domyslny.empty())
            nazwa = domyslny;
        else if (LiczbaTorow() == 1)
            nazwa = NazwyTorow[0];
    }
    const int32_t s = FIndeksToruPL(nazwa);
    dokm = dokm && TorSemToru(s, true);
    if (s == -1 && (JestTorSem || WymogPodaniaToru)) {
        if (odp) Zaplanuj(4, w + 3000, "", "", true);
        return false;
    }

    int32_t e = -1;
    for (size_t i = lista.size(); i-- > 0;) {
        if (SameTextPL(lista[i].Numer, nr)) {
            e = static_cast<int32_t>(i);
            break;
        }
    }
    const std::string kier = p ? " P" : " N";
    if (e < 0) {
        Log("Dod " + nr + kier + (dokm ? " dokm" : ""));
        TPDZbliz z;
        z.T = dokm ? -3 : 1;
        z.Numer = nr;
        z.DoZgl = true;
        lista.push_back(z);
        DodajOstatniNumer(nr);
        e = static_cast<int32_t>(lista.size()) - 1;
        TZgl = w + Random(1000) + 5000;
    }
    {
        TPDZbliz& z = lista[static_cast<size_t>(e)];
        z.Tor = s;
        if (z.T > 0) {
            const double opoznienie = p ? OpoznienieP : OpoznienieN;
            const int32_t t = MsZaokr((b / 1000.0 + double{x} + opoznienie) * 60000.0);
            z.T = std::max(t, 8000 + Random(2000));
        }
        z.TCoZ = MsZaokr(static_cast<double>(z.T) + Random(300000) + 1080000.0);
    }

    // A signal-worked track already holding another train.
    std::string r;
    if (TorSemToru(s, true) && odp) {
        for (size_t i = lista.size(); i-- > 0;) {
            if (static_cast<int32_t>(i) != e && lista[i].Tor == s && lista[i].T != -2) {
                r = lista[i].Numer;
                break;
            }
        }
        for (size_t i = inna.size(); i-- > 0;) {
            if (inna[i].Tor == s) {
                r = inna[i].Numer;
                break;
            }
        }
        if (TorJest(s) && ZMK[static_cast<size_t>(s)]) r.clear();
    }
    if (!r.empty())
        Zaplanuj(25, w + 3000, r, nr, true);
    else if (odp)
        Zaplanuj(2, w + 3000, "", "", true);
    return r.empty();
}

// The train arrived at the neighbouring station.
bool TPostD::TelPrzyjazd(const std::string& numer, bool odp)
{
    if (PosTextPL("manewr", numer) > 0) return SzukajPociagu("manewr", true);
    KasujKoniec();
    AutoZmk = 0;
    FUsunNieznaneZDzw();
    const std::string nr = UsunOdstepy(numer);
    for (auto* lista : {&ZblP, &ZblN}) {
        for (size_t i = lista->size(); i-- > 0;) {
            if (!SameTextPL((*lista)[i].Numer, nr)) continue;
            FUsun(*lista, i);
            if (odp) FOdpowiedz(2);
            return true;
        }
    }
    const bool zwolniony = std::any_of(Zwolniony.begin(), Zwolniony.end(),
                                       [&](const std::string& z) { return SameTextPL(z, nr); });
    if (odp) FOdpowiedz(zwolniony ? 2 : 3);
    return true;
}

// The train is to be forgotten; false when the post does not know it.
bool TPostD::SzukajPociagu(const std::string& numer, bool odp)
{
    const std::string zm = NumerManewru(numer);
    KasujKoniec();
    AutoZmk = 0;
    FUsunNieznaneZDzw();
    const std::string nr = UsunOdstepy(zm);
    for (auto* lista : {&ZblP, &ZblN}) {
        for (size_t i = lista->size(); i-- > 0;) {
            const TPDZbliz& z = (*lista)[i];
            if (!SameTextPL(z.Numer, nr) || !(z.T >= 0 || z.T == -3)) continue;
            if (z.T == 0) FPrzejazdyZwolnij();
            FUsun(*lista, i);
            if (odp) FOdpowiedz(2);
            return true;
        }
    }
    const bool slyszany = std::any_of(OstatnieNumery.begin(), OstatnieNumery.end(),
                                      [&](const std::string& n) { return SameTextPL(n, nr); });
    if (!slyszany && odp) FOdpowiedz(3);
    return false;
}

void TPostD::TelZadaniePozKmP(const std::string& tor)
{
    FZadaniePozKm(TKier::P, tor);
}

void TPostD::TelZadaniePozKmN(const std::string& tor)
{
    FZadaniePozKm(TKier::N, tor);
}

// A shunting run to a kilometre point on track tor: allowed on a free (or
// closed) track, else the operator says stop.
void TPostD::FZadaniePozKm(TKier k, const std::string& tor)
{
    const bool p = k == TKier::P;
    const std::string nazwa = UsunOdstepy(tor);
    const int32_t s = FIndeksToruPL(nazwa);
    if (s < 0) {
        FOdpowiedz(4);
        return;
    }
    bool wolny = true;
    for (const TPDZbliz& z : Lista(k))
        if (z.Tor == s && z.T != -2) wolny = false;
    for (const TPDZbliz& z : Lista(p ? TKier::N : TKier::P))
        if (z.Tor == s) wolny = false;
    if (wolny || ZMK[static_cast<size_t>(s)]) {
        FZglosPociag(k, "manewr", nazwa, 0.0f, false, false);
        Zaplanuj(p ? 21 : 22, 3000 + Random(4000), nazwa, "", true);
    } else {
        Zaplanuj(p ? 23 : 24, 3000 + Random(4000), nazwa, "", true);
    }
}

// ---- Track settings ----

bool TPostD::UstawTZP(const std::string& tor, bool wlacz, float x, bool potw)
{
    return FUstawFlage(12, TZP, true, tor, wlacz, x, potw);
}

bool TPostD::UstawR2K(const std::string& tor, bool wlacz, float x, bool potw)
{
    return FUstawFlage(13, R2K, false, tor, wlacz, x, potw);
}

bool TPostD::UstawZMK(const std::string& tor, bool wlacz, float x, bool potw)
{
    return FUstawFlage(14, ZMK, false, tor, wlacz, x, potw);
}

// Switches a track flag x minutes from now (action rodzaj). A named track
// must exist (without fixed announcing when pomijajStale); with no name the
// only track whose flag differs is meant.
bool TPostD::FUstawFlage(int32_t rodzaj, std::vector<bool>& flaga, bool pomijajStale, const std::string& tor,
                         bool wlacz, float x, bool potw)
{
    KasujKoniec();
    AutoZmk = 0;
    const std::string nazwa = UsunOdstepy(tor);
    const auto dozwolony = [&](int32_t i) { return !pomijajStale || !StalaTZP[static_cast<size_t>(i)]; };
    int32_t s = -1;
    for (int32_t i = LiczbaTorow() - 1; i >= 0 && s < 0; --i)
        if (dozwolony(i) && SameTextPL(NazwyTorow[static_cast<size_t>(i)], nazwa)) s = i;
    if (nazwa.empty() && s < 0) {
        int32_t ile = 0;
        for (int32_t i = 0; i < LiczbaTorow(); ++i) {
            if (!dozwolony(i) || flaga[static_cast<size_t>(i)] == wlacz) continue;
            ++ile;
            s = i;
        }
        if (ile != 1) s = -1;
    }
    if (s < 0) {
        FOdpowiedz(4);
        return false;
    }
    Zaplanuj(rodzaj, std::max(1, MsZaokr(double{x} * 60000.0)), std::to_string(wlacz ? s + 1 : -(s + 1)), "", true);
    if (potw) FOdpowiedz(2);
    return true;
}

bool TPostD::UstawZZP(const std::string& tor, bool wlacz, float x, bool potw)
{
    KasujKoniec();
    AutoZmk = 0;
    const std::string nazwa = UsunOdstepy(tor);
    const int32_t s = FTorNazwany(nazwa);
    const int32_t t = std::max(1, MsZaokr(double{x} * 60000.0));
    bool wynik = true;
    if (s >= 0) {
        Zaplanuj(15, t, std::to_string(wlacz ? s + 1 : -(s + 1)), "", true);
        if (potw) FOdpowiedz(2);
    } else if (!nazwa.empty()) {
        FOdpowiedz(4);
        wynik = false;
    } else {
        Zaplanuj(16, t, wlacz ? "1" : "0", "", true);
        if (potw) FOdpowiedz(2);
    }
    TZgl = 7000 + Random(1000);
    return wynik;
}

bool TPostD::TZPToru(const std::string& tor) const
{
    const int32_t s = FTorNazwany(UsunOdstepy(tor));
    return s >= 0 && TZP[static_cast<size_t>(s)];
}

bool TPostD::ZMKToru(const std::string& tor) const
{
    const int32_t s = FTorNazwany(UsunOdstepy(tor));
    return s >= 0 && ZMK[static_cast<size_t>(s)];
}

bool TPostD::ZZPToru(const std::string& tor) const
{
    const int32_t s = FTorNazwany(UsunOdstepy(tor));
    return s >= 0 ? ZZP[static_cast<size_t>(s)] || ZZPWsz : ZZPWsz;
}

bool TPostD::SKPToru(const std::string& tor) const
{
    return ZZPToru(tor);
}

// ---- Crossings ----

// Closes the crossings marked "1" in maska for n more trains. The count of
// trains stays below the 10000 that marks a crossing closed until opened.
void TPostD::TelZamknij(const std::string& maska, int32_t n)
{
    const int64_t ile = std::llabs(int64_t{n});
    AutoZmk = 0;
    FUsunNieznaneZDzw();
    if (maska.size() >= LPoc.size()) {
        for (size_t i = 0; i < LPoc.size(); ++i) {
            if (maska[i] != '1') continue;
            const int32_t zamk = LPoc[i] >= 10000 ? 10000 : 0;
            LPoc[i] = zamk + static_cast<int32_t>(std::min<int64_t>(LPoc[i] - zamk + ile, 9999));
            Reczne[i] = true;
        }
    }
    FOdpowiedz(2);
}

void TPostD::ZamknijWszystkie()
{
    AutoZmk = 0;
    FUsunNieznaneZDzw();
    for (int32_t& n : LPoc)
        if (n < 10000) n += 10000;
    FOdpowiedz(2);
}

// Opens the crossings closed until opened and forgets the unknown and
// timed-out trains; the trains still expected on plain tracks are named to
// the player.
void TPostD::TelOtworz()
{
    AutoZmk = 0;
    FUsunNieznaneZDzw();
    for (int32_t& n : LPoc)
        if (n > 9999) n -= 10000;
    std::string lista;
    for (auto* zbl : {&ZblP, &ZblN}) {
        for (size_t i = zbl->size(); i-- > 0;) {
            const TPDZbliz& z = (*zbl)[i];
            if (z.Numer == "nieznany" || z.TMax > 0) {
                if (z.T == 0) FPrzejazdyZwolnij();
                FUsun(*zbl, i);
            } else if (z.T < 60000 && !TorSemToru(z.Tor, true)) {
                AppendWithSep(lista, ", ", z.Numer);
            }
        }
    }
    const auto naPrzejezdzie = [](const TPDZbliz& z) { return z.T == 0; };
    if (std::none_of(ZblP.begin(), ZblP.end(), naPrzejezdzie) &&
        std::none_of(ZblN.begin(), ZblN.end(), naPrzejezdzie)) {
        LPoc.assign(LPoc.size(), 0);
        Reczne.assign(Reczne.size(), false);
    }
    if (!lista.empty())
        Zaplanuj(18, 3000 + Random(2000), lista, "", true);
    else
        FOdpowiedz(2);
}

void TPostD::PotwierdzZamkniecie()
{
    for (auto* zbl : {&ZblP, &ZblN})
        for (TPDZbliz& z : *zbl)
            if (z.T > 0) z.T = std::max(1, z.T - 10000);
    FOdpowiedz(2);
}

// ---- Repetition records ----

void TPostD::DodajPowtTel(const std::string& tekst, const std::string& klucz)
{
    const std::string k = KeepLeft(klucz, 16);
    for (const TPDPowtTel& r : PowtTel)
        if (SameTextPL(r.Tekst, tekst) && SameTextPL(r.Klucz, k)) return;
    PowtTel.push_back({tekst, k});
}

void TPostD::UsunPowtTel(const std::string& klucz)
{
    if (klucz.empty()) return;
    const std::string k = KeepLeft(klucz, 16);
    for (size_t i = PowtTel.size(); i-- > 0;)
        if (SameTextPL(PowtTel[i].Klucz, k)) FUsun(PowtTel, i);
}

// The numbers (joined by ", "), "|", then the other texts (joined by " "),
// each text once; "|" inside them becomes "&$".
void TPostD::PowtorzTel(std::string& tekst) const
{
    std::vector<std::string> wziete;
    std::string liczby;
    std::string teksty;
    for (const TPDPowtTel& r : PowtTel) {
        if (std::any_of(wziete.begin(), wziete.end(), [&](const std::string& t) { return SameTextPL(t, r.Tekst); }))
            continue;
        wziete.push_back(r.Tekst);
        int32_t n = 0;
        const bool liczba = TryStrToInt(r.Tekst, n) ? n != -1 : IsFloat(r.Tekst) && StrToFloatAny(r.Tekst, -1.0) != -1.0;
        AppendWithSep(liczba ? liczby : teksty, liczba ? ", " : " ", r.Tekst);
    }
    tekst = ReplaceAll(liczby, "|", "&$") + "|" + ReplaceAll(teksty, "|", "&$");
}

void TPostD::KasujPowtTel()
{
    PowtTel.clear();
}
