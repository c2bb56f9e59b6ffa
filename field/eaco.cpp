#include "field/eaco.h"

#include <algorithm>

#include "core/utils.h"

namespace {

constexpr double kCzasPrzekaznika = 1400.0;  // ms for a relay to move fully

// A relay moves up or down by dt over 1400 ms.
void Ruch(float& v, bool DoGory, int32_t dt)
{
    const double krok = dt / kCzasPrzekaznika;
    v = static_cast<float>(DoGory ? std::min(1.0, v + krok) : std::max(0.0, v - krok));
}

bool Wzbudzony(float v) { return v > 0.5f; }

// What a side sends, then its heartbeat (side 1: 22 bytes; side 2: 24 with
// two padding bytes before the heartbeat).
template <class V>
void PolaNadawania(V& v, TEacOStrona& s, int64_t Wypelnienie)
{
    for (bool* b : {&s.NadIc, &s.NadIcWyslany, &s.NadAZ, &s.NadAZWyslany, &s.NadLinia, &s.NadLiniaWyslany})
        v.B(*b);
    for (uint16_t* k : {&s.NadKier, &s.NadKierWyslany, &s.NadOdc, &s.NadOdcWyslany, &s.NadOdcB, &s.NadOdcBWyslany})
        v.U16(*k);
    v.Pomin(Wypelnienie);
    v.I32(s.CzasNadawania);
}

// What a side received, its supervision and the section-code flag.
template <class V>
void PolaOdbioru(V& v, TEacOStrona& s, int64_t Wypelnienie)
{
    v.B(s.OdebIc);
    v.B(s.OdebAZ);
    v.B(s.OdebLinia);
    v.Pomin(Wypelnienie);
    v.U16(s.OdebKier);
    v.U16(s.OdebKlasa);
    v.I32(s.CzasPolaczenia);
    v.B(s.Odcinki);
}

template <class V>
void PolaEacO(V& v, TEacOStan& s)
{
    for (float* f : {&s.Ia, &s.Ib, &s.Id, &s.IcP, &s.IcN, &s.AZP, &s.AZN, &s.CzasZmiany}) v.F32(*f);
    v.B(s.ZP);
    v.B(s.ZN);
    for (bool& b : s.WejP) v.B(b);
    for (bool& b : s.WejN) v.B(b);
    for (uint8_t* a : {&s.AspektP, &s.AspektN, &s.AspektPZgloszony, &s.AspektNZgloszony}) v.U8(*a);
    v.B(s.Odc1Wolny);
    v.B(s.Odc2Wolny);
    PolaNadawania(v, s.Strona1, 0);
    PolaNadawania(v, s.Strona2, 2);
    PolaOdbioru(v, s.Strona1, 1);
    PolaOdbioru(v, s.Strona2, 0);
    v.Pomin(3);
}

}  // namespace

void TEacO::SetWersja(const std::string& Wersja)
{
    FWersja = Wersja;
    FOpcja4st = MaOpcje(Wersja, "4st");
    FOpcjaEa = MaOpcje(Wersja, "ea");
}

void TEacO::Nadaj1(uint16_t Kod)
{
    if (OnTxLinia1) OnTxLinia1(this, Kod);
}

void TEacO::Nadaj2(uint16_t Kod)
{
    if (OnTxLinia2) OnTxLinia2(this, Kod);
}

void TEacO::UstawOdstep(bool K2, bool K3, bool K4)
{
    S.WejP[0] = K2;
    S.WejP[1] = K3;
    S.WejP[2] = K4;
}

void TEacO::UstawOdstep2(bool K2, bool K3, bool K4)
{
    S.WejN[0] = K2;
    S.WejN[1] = K3;
    S.WejN[2] = K4;
}

// ---- Codes ----

// The codes both sides take alike: Strona is the side the code came from,
// Nadaj sends on that side, NadajDalej on the other; Druga is the other side.
// False for the numbered codes (1000 and above), which each side routes.
bool TEacO::OdbierzWspolny(TEacOStrona& Strona, const TEacOStrona& Druga, uint16_t Kod,
                           void (TEacO::*Nadaj)(uint16_t), void (TEacO::*NadajDalej)(uint16_t),
                           const TBLOnPolaczenie& OnPolaczenie)
{
    if (Kod >= 1 && Kod <= 4) Strona.OdebKier = Kod;
    else if (Kod >= 5 && Kod <= 10) Strona.OdebKlasa = Kod;
    else if (Kod == 11 || Kod == 12) Strona.OdebIc = Kod == 12;
    else if (Kod == 13 || Kod == 14) Strona.OdebAZ = Kod == 14;
    else if (Kod == 15 || Kod == 16) Strona.OdebLinia = Kod == 16;
    else if (Kod == 20) {
        if (Strona.CzasPolaczenia == 0) {
            (this->*Nadaj)(21);
            if (OnPolaczenie) OnPolaczenie(this, true);
        }
        Strona.CzasPolaczenia = kCzasPolaczenia;
    } else if (Kod == 21 || Kod == 22) {
        if (Kod == 21) {
            Strona.NadIcWyslany = false;
            Strona.NadAZWyslany = false;
            Strona.NadLiniaWyslany = false;
            Strona.NadKierWyslany = 1;
        }
        // The reports go out again; the request travels on away from the
        // element that asked, where section codes came from.
        Strona.NadOdcWyslany = 0;
        Strona.NadOdcBWyslany = 0;
        if (Druga.Odcinki) (this->*NadajDalej)(22);
    } else if (Kod >= 900 && Kod <= 999) {
        (this->*NadajDalej)(Kod);
        if (Kod == 901) StanZasadniczy();
    } else return Kod < 1000;
    return true;
}

void TEacO::OdbierzKod1(uint16_t Kod)
{
    if (OdbierzWspolny(S.Strona1, S.Strona2, Kod, &TEacO::Nadaj1, &TEacO::Nadaj2, OnPolaczenie1)) return;
    const int32_t nr = NumerPost;
    const int32_t n = Kod % 100;
    if (Kod <= 1999) {
        if (n < std::max(0, nr - 1)) Nadaj2(Kod);
        return;
    }
    // Reports travel towards the station beyond the section they tell of,
    // and this point tells of its own section itself.
    if (n >= nr + 1) return;
    if (PIt2b && (Kod == nr + 2000 || Kod == nr + 2100 || Kod == nr + 2200)) return;
    S.Strona1.Odcinki = true;
    Nadaj2(Kod);
}

void TEacO::OdbierzKod2(uint16_t Kod)
{
    if (OdbierzWspolny(S.Strona2, S.Strona1, Kod, &TEacO::Nadaj2, &TEacO::Nadaj1, OnPolaczenie2)) return;
    const int32_t nr = NumerPost;
    const int32_t n = Kod % 100;
    if (Kod <= 1999) {
        if (n > nr + 1) Nadaj1(Kod);
        return;
    }
    const int32_t k = nr + 1;
    if (n <= nr) return;
    if (PIt1b && (Kod == k + 2000 || Kod == k + 2100 || Kod == k + 2200)) return;
    S.Strona2.Odcinki = true;
    Nadaj1(Kod);
}

// ---- Step ----

uint16_t TEacO::Raport(int32_t k, bool Wolny) const
{
    if (!Wolny) return static_cast<uint16_t>(2200 + k);
    if ((!S.ZP && !S.ZN) || S.CzasZmiany > 0) return static_cast<uint16_t>(2100 + k);
    return static_cast<uint16_t>(2000 + k);
}

// The aspect of the signal of one direction: Z the direction established,
// Ic its request relay, KlasaDalej the class of the next signal ahead.
uint8_t TEacO::Aspekt(bool Z, float Ic, uint16_t KlasaDalej, bool PrzedStc, bool OdcWolny) const
{
    const bool ia = S.Ia > 0.4f, ib = S.Ib > 0.4f, id = S.Id > 0.4f;
    if (Z) {
        if ((ia || ib || id) && Ic > 0.4f && !FOpcjaEa) return 5;
        if (ib && id) return 2;
        if (ia && id) return FOpcja4st ? 3 : 2;
        if (ia && KlasaDalej == 8) return 3;
        if (ia && KlasaDalej == 7) return 4;
        if (ia) return 5;
        return 1;
    }
    // Without the direction only the signal before a station works, from
    // the class of that station's entry signal.
    if (!PrzedStc) return 0;
    if (OdcWolny) {
        switch (KlasaDalej) {
        case 9: return FOpcja4st ? 3 : 2;
        case 10: return 2;
        case 8: return 3;
        case 7: return 4;
        case 6: return 5;
        default: break;
        }
    }
    return 1;
}

void TEacO::Krok(int32_t dt, int32_t dtr)
{
    dtr = std::min(dtr, kNajdluzszyKrokRzecz);
    const int32_t nr = NumerPost;
    TEacOStrona& s1 = S.Strona1;
    TEacOStrona& s2 = S.Strona2;

    if (S.PierwszyKrokNum) {
        S.PierwszyKrokNum = false;
        s1.NadOdc = static_cast<uint16_t>(nr + 2100);
        s1.NadOdcWyslany = static_cast<uint16_t>(nr + 2200);
        s1.NadOdcB = static_cast<uint16_t>(nr + 2101);
        s1.NadOdcBWyslany = static_cast<uint16_t>(nr + 2201);
        s2.NadOdc = static_cast<uint16_t>(nr + 2101);
        s2.NadOdcWyslany = static_cast<uint16_t>(nr + 2201);
        s2.NadOdcB = static_cast<uint16_t>(nr + 2100);
        s2.NadOdcBWyslany = static_cast<uint16_t>(nr + 2200);
    }
    if (S.PierwszyKrok) {
        S.PierwszyKrok = false;
        if (Wlacz) {
            if (Odwr) S.ZN = true;
            else S.ZP = true;
        }
    }

    const bool odpowiedz = Wzbudzony(S.Ia) || Wzbudzony(S.Ib) || Wzbudzony(S.Id);
    if (!S.ZP && !S.ZN && Wzbudzony(S.IcP) && odpowiedz) S.ZP = true;
    if (!S.ZP && !S.ZN && Wzbudzony(S.IcN) && odpowiedz) S.ZN = true;
    if (S.ZP && Wzbudzony(S.IcP) && !odpowiedz) S.ZP = false;
    if (S.ZN && Wzbudzony(S.IcN) && !odpowiedz) S.ZN = false;

    if (Wzbudzony(S.AZP) && !S.ZP) {
        S.ZN = false;
        S.ZP = true;
        S.CzasZmiany = 1.0f;
    }
    if (Wzbudzony(S.AZN) && !S.ZN) {
        S.ZP = false;
        S.ZN = true;
        S.CzasZmiany = 1.0f;
    }

    S.AspektP = Aspekt(S.ZP, S.IcP, s2.OdebKlasa, PrzedStc2, S.Odc2Wolny);
    S.AspektN = Aspekt(S.ZN, S.IcN, s1.OdebKlasa, PrzedStc1, S.Odc1Wolny);
    if (S.AspektP != S.AspektPZgloszony && OnSygP) {
        S.AspektPZgloszony = S.AspektP;
        OnSygP(this, S.AspektP);
    }
    if (S.AspektN != S.AspektNZgloszony && OnSygN) {
        S.AspektNZgloszony = S.AspektN;
        OnSygN(this, S.AspektN);
    }
    if (S.CzasZmiany > 0) S.CzasZmiany = static_cast<float>(std::max(0.0, S.CzasZmiany - dt / 1000.0));

    // The direction answer sent back: the class the signal displays.
    auto kier = [](bool Z, bool Wolny, const bool (&Wej)[3]) -> uint16_t {
        if (!Z || !Wolny) return 1;
        return Wej[0] ? 2 : Wej[1] ? 3 : Wej[2] ? 4 : 1;
    };
    // The line-free flag passes only while every signal in the established
    // direction shows class 3 or 4, or no direction is established.
    const bool kierunekLinii = (S.ZP && (S.WejP[2] || S.WejP[1])) || (S.ZN && (S.WejN[2] || S.WejN[1])) ||
                               (!S.ZP && !S.ZN);
    const bool obaWolne = S.Odc1Wolny && S.Odc2Wolny;
    s1.NadIc = Wzbudzony(S.IcN) && S.Odc1Wolny;
    s1.NadKier = kier(S.ZP, S.Odc1Wolny, S.WejP);
    s1.NadAZ = Wzbudzony(S.AZP);
    s2.NadLinia = s1.OdebLinia && obaWolne && kierunekLinii;
    if (PIt1) s1.NadOdc = Raport(nr, S.Odc1Wolny);
    if (PIt1b) s1.NadOdcB = Raport(nr + 1, S.Odc2Wolny);
    s2.NadIc = Wzbudzony(S.IcP) && S.Odc2Wolny;
    s2.NadKier = kier(S.ZN, S.Odc2Wolny, S.WejN);
    s2.NadAZ = Wzbudzony(S.AZN);
    s1.NadLinia = s2.OdebLinia && obaWolne && kierunekLinii;
    if (PIt2) s2.NadOdc = Raport(nr + 1, S.Odc2Wolny);
    if (PIt2b) s2.NadOdcB = Raport(nr, S.Odc1Wolny);

    // Each test sees the relays already moved in this step.
    Ruch(S.IcP, s1.OdebIc && S.IcN < 0.5f && S.Odc1Wolny, dt);
    Ruch(S.AZN, s1.OdebAZ && S.AZP < 0.5f, dt);
    Ruch(S.IcN, s2.OdebIc && S.IcP < 0.5f && S.Odc2Wolny, dt);
    Ruch(S.AZP, s2.OdebAZ && S.AZN < 0.5f, dt);

    // The answer of the next signal ahead, in the direction held or asked.
    auto przed = [&](uint16_t c) {
        return (s1.OdebKier == c && S.Odc1Wolny && !S.ZP && (S.ZN || Wzbudzony(S.IcN))) ||
               (s2.OdebKier == c && S.Odc2Wolny && !S.ZN && (S.ZP || Wzbudzony(S.IcP)));
    };
    bool ia = false, ib = false, id = false;
    if (przed(2)) ia = true;
    else if (przed(3)) {
        ia = FOpcja4st;
        ib = !FOpcja4st;
        id = true;
    } else if (przed(4)) {
        ib = true;
        id = true;
    }
    Ruch(S.Ia, ia, dt);
    Ruch(S.Ib, ib, dt);
    Ruch(S.Id, id, dt);

    NadajZmiany(s1, PIt1, PIt1b, &TEacO::Nadaj1);
    NadajZmiany(s2, PIt2, PIt2b, &TEacO::Nadaj2);

    for (auto [s, nadaj] : {std::pair{&s1, &TEacO::Nadaj1}, std::pair{&s2, &TEacO::Nadaj2}}) {
        s->CzasNadawania = CountdownLeft(s->CzasNadawania, dtr);
        if (s->CzasNadawania == 0) {
            (this->*nadaj)(20);
            s->CzasNadawania = kOkresNadawaniaEac;
        }
    }
    // A broken link: the sections behind it are not known any more.
    Nadzor(s1, dtr, 1000 + nr - 1, &TEacO::Nadaj2, OnPolaczenie1);
    Nadzor(s2, dtr, 1000 + nr + 1, &TEacO::Nadaj1, OnPolaczenie2);
}

void TEacO::NadajZmiany(TEacOStrona& s, bool Odc, bool OdcB, void (TEacO::*Nadaj)(uint16_t))
{
    const auto nadaj = [this, Nadaj](uint16_t k) { (this->*Nadaj)(k); };
    NadajZmiane(s.NadIcWyslany, s.NadIc, 12, 11, nadaj);
    if (s.NadKier != s.NadKierWyslany) nadaj(s.NadKierWyslany = s.NadKier);
    NadajZmiane(s.NadAZWyslany, s.NadAZ, 14, 13, nadaj);
    NadajZmiane(s.NadLiniaWyslany, s.NadLinia, 16, 15, nadaj);
    if (Odc && s.NadOdc != s.NadOdcWyslany) nadaj(s.NadOdcWyslany = s.NadOdc);
    if (OdcB && s.NadOdcB != s.NadOdcBWyslany) nadaj(s.NadOdcBWyslany = s.NadOdcB);
}

// The link supervision of one side; on a loss the side's received
// quantities return to their defaults and, when section codes came from
// there, KodOdcinkow goes out on the other side (NadajDalej).
void TEacO::Nadzor(TEacOStrona& s, int32_t dtr, int32_t KodOdcinkow, void (TEacO::*NadajDalej)(uint16_t),
                   const TBLOnPolaczenie& OnPolaczenie)
{
    if (s.CzasPolaczenia <= 0) return;
    s.CzasPolaczenia = CountdownLeft(s.CzasPolaczenia, dtr);
    if (s.CzasPolaczenia > 0) return;
    s.OdebKier = 1;
    s.OdebKlasa = 5;
    s.OdebIc = false;
    s.OdebAZ = false;
    s.OdebLinia = false;
    if (s.Odcinki) (this->*NadajDalej)(static_cast<uint16_t>(KodOdcinkow));
    if (OnPolaczenie) OnPolaczenie(this, false);
}

void TEacO::StanZasadniczy()
{
    for (float* f : {&S.Ia, &S.Ib, &S.Id, &S.IcP, &S.IcN, &S.AZP, &S.AZN, &S.CzasZmiany}) *f = 0;
    S.ZP = false;
    S.ZN = false;
    S.AspektP = 0;
    S.AspektN = 0;
    S.AspektPZgloszony = 255;
    S.AspektNZgloszony = 255;
    for (TEacOStrona* s : {&S.Strona1, &S.Strona2}) {
        s->NadIc = false;
        s->NadAZ = false;
        s->NadLinia = false;
        s->NadKier = 1;
    }
}

// ---- Saved state ----

void TEacO::ZapisStanu(TStream& Strumien) const
{
    ZapiszPola(Strumien, S, [](auto& v, TEacOStan& s) { PolaEacO(v, s); });
}

bool TEacO::OdczytStanu(TStream& Strumien)
{
    if (!OdczytajPola(Strumien, S, [](auto& v, TEacOStan& s) { PolaEacO(v, s); })) return false;
    S.PierwszyKrok = false;
    return true;
}
