// The table-interlocking relay desk's step, its indications of the table,
// the field and the line blocks, the points alarm, the bells and the saved
// state.

#include <algorithm>
#include <array>

#include "core/resources.h"
#include "core/state_stream.h"
#include "core/utils.h"
#include "desks/relay/mnet.h"

namespace {

// The Eac desk record's flags in their order.
std::array<bool, 28> FlagiEac(const TEacSStanPulp& s)
{
    return {s.PrzyjazdKier, s.AdpTrwa,      s.PrzyjazdInd,  s.OdjazdKier,   s.OdjazdZatrz,    s.OdjazdInd,
            s.Odst1Wolny,   s.Odst2Wolny,   s.Odst3Wolny,   s.Odst1BezKier, s.Odst2BezKier,   s.Odst3BezKier,
            s.LiniaWolna,   s.Wbl,          s.Pzk,          s.ZwblTrwa,     s.AOp,            s.ADp,
            s.StronaPrzyjazd, s.StronaOdjazd, s.Wniosek,    s.Pzk2,         s.Stop,           s.ZmianaKier,
            s.Azk,          s.DalTor1,      s.DalTor2,      s.DalItWolny};
}

template <typename T>
T Wpis(const std::vector<T>& Lista, int32_t i, T Brak)
{
    return i >= 0 && static_cast<std::size_t>(i) < Lista.size() ? Lista[static_cast<std::size_t>(i)] : Brak;
}

}  // namespace

int32_t TMNET::CzasPrzej(int32_t c) const { return Wpis(FCzasPrzej, c, 0); }
int32_t TMNET::CzasZW(int32_t n) const { return Wpis(FCzasZW, n, 0); }
bool TMNET::AlarmZW(int32_t n) const { return n >= 0 && static_cast<std::size_t>(n) < FAlarmZW.size() && FAlarmZW[static_cast<std::size_t>(n)]; }

// ---- The step ----

void TMNET::Krok(int32_t dtSim, int32_t dtReal, double Czas)
{
    TMNBazP::Krok(dtSim, dtReal, Czas);
    FMZT->Krok(dtSim);
    FIntf->Krok(dtSim);

    KomendaKonsoli();
    TPulpit& p = PulpitNast();
    if (FCzasWymus > 0) {
        FCzasWymus = std::max(0, FCzasWymus - dtSim);
        if (FCzasWymus == 0) {
            for (int32_t i = 0; i < p.LiczbaPrz(); ++i)
                if (p.StanZdalny(i) != 0) p.WymusPrz(i, 0);
        }
    }

    const bool dzw = FDzwBL || FDzwAlarm;
    if (dzw != FDzwJest) {
        FDzwJest = dzw;
        PlaySoundByName("dzw", dzw, this);
    }
    if (FDzwBPWym != FDzwBPJest) {
        FDzwBPJest = FDzwBPWym;
        PlaySoundByName("dzwbp", FDzwBPWym, this);
    }
    if (FLnKrWe != FLnKrJest) {
        FLnKrJest = FLnKrWe;
        if (FLnKr >= 0) {
            if (FLnKrWe)
                p.LnWlacz(FLnKr);
            else
                p.LnWylacz(FLnKr);
        }
    }
    if (FPrzetwWym != FPrzetwJest) {
        FPrzetwJest = FPrzetwWym;
        if (FKnPrzetw >= 0) {
            if (FPrzetwWym)
                p.KnWlacz(FKnPrzetw);
            else
                p.KnWylacz(FKnPrzetw);
        }
    }

    for (int32_t& c : FCzasPrzej) {
        if (c <= 1) continue;
        c = std::max(1, c - dtSim);
        if (c == 1) ZwolnijPrzyciski = true;
    }
    for (std::size_t n = 0; n < FCzasZW.size(); ++n) {
        int32_t& c = FCzasZW[n];
        if (c <= 0) continue;
        c = std::max(0, c - dtSim);
        if (c == 0 && ZwrBezKontroli(static_cast<int32_t>(n))) {
            FMZT->UstawAlarmZW(static_cast<int32_t>(n), true);
            FMZT->UstawAlarmZW(FMZT->FZWPara(static_cast<int32_t>(n)), true);
        }
    }
    CountdownDec(FOdlDzwPrzej, dtReal);
}

// ---- Recomputations ----

void TMNET::ObliczSygnaly()
{
    FDzwBL = std::any_of(FStanBL.begin(), FStanBL.end(), [](const TStanBL& s) { return s.Dzw; });
    FDzwBPWym = std::any_of(FStanBL.begin(), FStanBL.end(), [](const TStanBL& s) { return s.DzwBP; });
    FPrzetwWym = std::any_of(FStanBL.begin(), FStanBL.end(), [](const TStanBL& s) { return s.Przetw; });
}

void TMNET::ObliczDzwonek()
{
    FDzwAlarm = std::find(FAlarmZW.begin(), FAlarmZW.end(), true) != FAlarmZW.end();
    FLnKrWe = FDzwAlarm;
    if (FPrzDzkr >= 0 && PulpitNast().PrzWyciagniety(FPrzDzkr)) FDzwAlarm = !FDzwAlarm;
    TIntfUZ& u = *FIntf;
    for (int32_t i = 0; i < u.PrzejLiczba(); ++i) {
        bool zmk = false, otw = false;
        u.PrzejStan(i, zmk, otw);
        if (!zmk && !otw && CountdownIsZero(FOdlDzwPrzej) &&
            FMZT->FWlascPrzej(FMZT->FNrPrzej(u.PrzejNazwa(i)), "dzw") == "1")
            FDzwAlarm = true;
    }
}

void TMNET::OdswiezLiczniki()
{
    TPulpit& p = PulpitNast();
    for (const TOUArrayOfInteger& g : FGrLiczniki) {
        const bool wyc = std::any_of(g.begin() + 1, g.end(), [&p](int32_t b) { return p.PrzWyciagniety(b); });
        if (wyc)
            p.LnWlacz(g.front());
        else
            p.LnWylacz(g.front());
    }
}

bool TMNET::ZwrBezKontroli(int32_t n) const
{
    const TMZT& m = *FMZT;
    if (n < 0 || n >= m.FLiczbaZW()) return false;
    const TMZTStanZW s = m.FStanZW(n);
    const int32_t c = m.FZWPara(n);
    if (c < 0) return s.ZajIt && !s.PolP && !s.PolM;
    const TMZTStanZW sc = m.FStanZW(c);
    if (!s.ZajIt && !sc.ZajIt) return false;
    return (!s.PolP && !s.PolM) || (!sc.PolP && !sc.PolM);
}

void TMNET::UzbrojAlarmZW(int32_t n)
{
    if (ZwrBezKontroli(n)) FCzasZW[static_cast<std::size_t>(n)] = 500;
}

// ---- The table's events ----

void TMNET::MZTZmianaZW(int32_t n, const TMZTStanZW& stan)
{
    TMZT& m = *FMZT;
    TPulpit& p = PulpitNast();
    const int32_t c = m.FZWPara(n);
    auto wykryte = [](const TMZTStanZW& s, bool& kp, bool& km) {
        kp = kp && s.NastP && s.PolP && !s.Alarm;
        km = km && s.NastM && s.PolM && !s.Alarm;
    };
    bool kp = true, km = true;
    wykryte(stan, kp, km);
    if (c >= 0) wykryte(m.FStanZW(c), kp, km);
    m.UstawKontrZW(n, kp, km);
    if (c >= 0) m.UstawKontrZW(c, kp, km);

    const int32_t typ = m.FTypZW(n);
    if (typ != 0 && typ != 1) return;
    const int32_t rodzaj = typ == 0 ? uzZwr : uzWk;
    bool itWPrzeb = stan.UtwIt;
    bool zaj = stan.ZajIt;
    if (typ == 1 && kp != OtwPlus(n)) {
        itWPrzeb = false;
        if (c >= 0 && m.FZWPowiaz(c) == m.FZWPowiaz(n)) zaj = false;
    }
    const TIntfUZ& u = *FIntf;
    auto a = [&u, rodzaj, n](int32_t k) { return u.ObjListaA(rodzaj, n, k); };
    p.WskazZwr(a(0), a(1), a(2), a(3), a(4), kp, km, true, !zaj, itWPrzeb && (stan.Utw || stan.UtwPara), stan.Alarm,
               false, false, false, false);
    const std::string S = m.FNazwaZW(n);
    if (p.NrSz(S + "knp") == -1) {
        UstawLampe(S + "knp", kp, false);
        UstawLampe(S + "knm", km, false);
    }
    if (stan.Alarm)
        p.KnWlacz(a(5));
    else
        p.KnWylacz(a(5));
    if (static_cast<std::size_t>(n) < FAlarmZW.size() && stan.Alarm != FAlarmZW[static_cast<std::size_t>(n)]) {
        FAlarmZW[static_cast<std::size_t>(n)] = stan.Alarm;
        ObliczDzwonek();
    }
}

void TMNET::MZTZmianaIt(int32_t n, bool zaj, bool utw, bool, bool iz)
{
    if (iz) return;
    const int32_t g = FIntf->ObjListaA(uzIt, n, 0);
    if (g >= 0) PulpitNast().WskazTorGrSz(g, !zaj, utw);
}

void TMNET::MZTSterSygn(int32_t n, int32_t v1, int32_t v2, bool w19, bool w20, bool w24)
{
    auto zaokraglij = [](int32_t v) { return v > 100 ? 100 : v > 60 ? 60 : 40; };
    if (v1 > 40 && v1 != 60 && v1 != 100) {
        FIntf->UstawW21(n, v1 / 10, true);
        v1 = zaokraglij(v1);
    }
    if (v2 > 40 && v2 != 60 && v2 != 100) v2 = zaokraglij(v2);
    FIntf->UstawSygnal(n, true, v1 == -2, v1 == 100, v1 == 60, v1 == 40, v2 == -2, v2 == 100, v2 == 40 || v2 == 60,
                       v1 == -4, w19, w20, w24, 0, 0);
    if (!FPods) return;
    TMZT& m = *FMZT;
    for (int32_t r = 0; r < m.FLiczbaPrzeb(); ++r)
        if (m.FPrzebZad(r) && !m.FSygnPrzeb(r)) m.UstawPrzeb(r, false);
}

void TMNET::MZTZmianaPrzeb(int32_t n, bool, bool utw)
{
    TMZT& m = *FMZT;
    TPulpit& p = PulpitNast();
    const std::string z = m.FPrzzPrzeb(n);
    const int32_t k = p.NrKn(z);
    if (k < 0) return;
    bool wl = utw;
    for (int32_t r = 0; r < m.FLiczbaPrzeb() && !wl; ++r) wl = m.FPrzzPrzeb(r) == z && m.FPrzebZad(r);
    if (wl)
        p.KnWlacz(k);
    else
        p.KnWylacz(k);
}

void TMNET::MZTZmianaNO(int32_t n, bool w)
{
    TPulpit& p = PulpitNast();
    const std::string nazwa = FMZT->FNazwaNO(n);
    if (w)
        p.KnWlacz(p.NrKn(nazwa));
    else
        p.KnWylacz(p.NrKn(nazwa));
    LnUstaw(nazwa, w);
}

void TMNET::MZTZmianaPrzej(int32_t n, const TMZTStanPrzej& stan)
{
    UstawLampe(FMZT->FNazwaPrzej(n) + "_urg", stan.Utw, false);
}

// ---- The field's events ----

void TMNET::UZKnZw(int32_t nz, bool pl, bool mi, bool Wykolejnica)
{
    FMZT->UstawPolozZW(nz, pl, mi);
    const bool wRuchu = Wykolejnica ? FIntf->WkWRuchu(nz) : FIntf->ZwrWRuchu(nz);
    const int32_t c = FMZT->FZWPara(nz);
    if (!wRuchu)
        UzbrojAlarmZW(nz);
    else if (c >= 0 && pl != mi)
        PrzestawPare(nz, c, pl);
}

void TMNET::UZKnSygnSw(int32_t nz, const TSRKStanSygSw& s)
{
    TIntfUZ& u = *FIntf;
    if (u.ObjListaBLiczba(uzSygnSw, nz) >= 3) {
        const int32_t blok = u.ObjListaB(uzSygnSw, nz, 0), odst = u.ObjListaB(uzSygnSw, nz, 1);
        if (u.ObjListaB(uzSygnSw, nz, 2) == 1)
            u.BLUstawOdstep(blok, odst, s.Stoj, s.SamoP, s.SamoZ);
        else
            u.BLUstawOdstep2(blok, odst, s.Stoj, s.SamoP, s.SamoZ);
    }
    TMZT& m = *FMZT;
    if (nz < 0 || nz >= m.FLiczbaSygn()) return;
    PulpitNast().WskazSygn(u.ObjListaA(uzSygnSw, nz, 0), u.ObjListaA(uzSygnSw, nz, 1), u.ObjListaA(uzSygnSw, nz, 2), 0,
                           s.Stoj || s.SamoOstrz, s.Zezwala, s.Biale, s.BialeMig);
    const bool R = m.FJestToSp(nz);
    int32_t w = 255;
    if ((R && s.SamoOstrz) || (!R && s.SamoP && s.GrVMax))
        w = 253;
    else if (s.GrVMax)
        w = 254;
    else if (s.GrV100)
        w = 100;
    else if (s.GrV60)
        w = 60;
    else if (s.GrV40)
        w = 40;
    else if (s.Stoj)
        w = 0;
    else if (s.Biale && !R)
        w = 252;
    m.UstawSygnWysw(nz, w);
    ZwolnijPrzyciski = true;
}

void TMNET::UZZmianaIt(int32_t nz, bool wolny)
{
    TIntfUZ& u = *FIntf;
    TMZT& m = *FMZT;
    if (u.ObjListaBLiczba(uzIt, nz) == 2)
        u.BLNadajFlage(u.ObjListaB(uzIt, nz, 0), u.ObjListaB(uzIt, nz, 1), wolny);
    if (nz >= 0 && nz < m.FLiczbaIt()) m.UstawZajIt(nz, !wolny);
    if (wolny) return;
    for (int32_t n = 0; n < m.FLiczbaZW(); ++n)
        if (m.FZWPowiaz(n) == nz) UzbrojAlarmZW(n);
}

void TMNET::UZZmianaPN(int32_t nz, int32_t i)
{
    TIntfUZ& u = *FIntf;
    TPulpit& p = PulpitNast();
    const int32_t kn = u.ObjListaA(uzNN, nz, 1), sz = u.ObjListaA(uzNN, nz, 2);
    if (i > 0) {
        p.KnWlacz(kn);
        p.SzWlacz(sz);
    } else {
        p.KnWylacz(kn);
        p.SzWylacz(sz);
    }
    p.MierUstaw(u.ObjListaA(uzNN, nz, 3), std::clamp(static_cast<float>(i) / 40.0f, 0.0f, 1.0f));
}

void TMNET::UZZmianaNN(int32_t nz, bool nn)
{
    TIntfUZ& u = *FIntf;
    TPulpit& p = PulpitNast();
    if (nn) {
        p.KnWylacz(u.ObjListaA(uzNN, nz, 0));
        p.KnWlacz(u.ObjListaA(uzNN, nz, 4));
    } else {
        p.KnWlacz(u.ObjListaA(uzNN, nz, 0));
        p.KnWylacz(u.ObjListaA(uzNN, nz, 4));
    }
    FTablNast->UstawStan(nz, nn);
}

void TMNET::UZPrzejKnRg(int32_t n, bool zmkl, bool zmkp, bool otwl, bool otwp)
{
    TIntfUZ& u = *FIntf;
    const std::string C = u.PrzejNazwa(n);
    bool zmk = false, otw = false;
    u.PrzejStan(n, zmk, otw);
    const int32_t czas = CzasPrzej(n);
    if (czas >= 0 && static_cast<std::size_t>(n) < FCzasPrzej.size()) u.SterujSD(n, !otw || czas > 0);
    UstawLampe(C + "_zrg", zmk, false);
    UstawLampe(C + "_org", otw, false);
    UstawLampe(C + "_zrgl", zmkl, false);
    UstawLampe(C + "_zrgp", zmkp, false);
    UstawLampe(C + "_orgl", otwl, false);
    UstawLampe(C + "_orgp", otwp, false);
    ObliczDzwonek();
}

void TMNET::UZPrzejKnSD(int32_t n, bool ok, bool os)
{
    const std::string C = FIntf->PrzejNazwa(n);
    UstawLampe(C + "_knsd", ok && !os, os);
    LnUstaw(C + "_lusd", !(ok || os));
}

// ---- Line blocks ----

void TMNET::WskazPit(const std::string& B, bool a, bool b)
{
    TPulpit& p = PulpitNast();
    p.GrSzUstaw(p.NrGrSz(B + "_pit"), a && b ? 1 : 2);
    p.GrSzUstaw(p.NrGrSz(B + "_pit1"), a ? 1 : 2);
    p.GrSzUstaw(p.NrGrSz(B + "_pit2"), b ? 1 : 2);
}

void TMNET::WskazPw(const std::string& B, bool a, bool b)
{
    TPulpit& p = PulpitNast();
    auto kn = [&p, &B](const char* k, bool wl) {
        const int32_t i = p.NrKn(B + k);
        if (wl)
            p.KnWlacz(i);
        else
            p.KnWylacz(i);
    };
    kn("_pwjz", a);
    kn("_pwjc", !a);
    kn("_pwyjz", b);
    kn("_pwyjc", !b);
    const int32_t sb = p.NrSz(B + "_pwyjsb");
    if (b)
        p.SzWlacz(sb);
    else
        p.SzWylacz(sb);
    p.SzUstaw(p.NrSz(B + "_pwyjsc"), b ? 2 : 0);
}

void TMNET::UstawStanBL(int32_t nz, const TStanBL& Nowy)
{
    if (nz < 0 || static_cast<std::size_t>(nz) >= FStanBL.size()) return;
    TStanBL& s = FStanBL[static_cast<std::size_t>(nz)];
    const bool zmiana = s.Dzw != Nowy.Dzw || s.DzwBP != Nowy.DzwBP || s.Przetw != Nowy.Przetw;
    s = Nowy;
    if (zmiana) ObliczSygnaly();
}

void TMNET::UZBLCZmianaPulp(int32_t nz, const TBLCSStanPulp& r)
{
    TPulpit& p = PulpitNast();
    const std::string B = FIntf->ObjNazwa2(uzBlokada, nz);
    const int32_t po = p.NrSz(B + "_po"), poz = p.NrSz(B + "_poz"), ko = p.NrSz(B + "_ko");
    if (po == -1 && poz == -1 && ko == -1) return;
    const int32_t pwl = p.NrSz(B + "_pwl"), knKo = p.NrKn(B + "_ko");
    p.WskazBLC(po, poz, ko, pwl, knKo, p.NrKn(B + "_dko"), p.NrKn(B + "_skp"), r[0], r[1], r[2], r[3], r[4], r[5],
               r[6]);
    LnUstaw(B + "_dko", r[5]);
    if (pwl == -1) UstawLampe(B + "_pwl", r[3], false);
    if (knKo == -1) UstawLampe(B + "_pko", r[4], false);
    WskazPit(B, r[22], r[23]);
    WskazPw(B, r[19], r[20]);
    TStanBL s = Wpis(FStanBL, nz, TStanBL{});
    s.Przetw = r[7];
    s.DzwBP = r[8] || r[9] || r[10];
    UstawStanBL(nz, s);
    ZwolnijPrzyciski = true;
}

void TMNET::UZEapZmianaPulp(int32_t nz, const TEapSStanPulp& r)
{
    TPulpit& p = PulpitNast();
    const std::string B = FIntf->ObjNazwa2(uzBlokada, nz);
    int32_t e1 = p.NrSz(B + "_prz"), e2 = p.NrSz(B + "_odj"), k0 = -1, k1 = -1;
    bool kolor = false;
    if (e1 == -1 && e2 == -1) {
        e1 = p.NrKn(B + "_przb");
        k0 = p.NrKn(B + "_przc");
        e2 = p.NrKn(B + "_odjb");
        k1 = p.NrKn(B + "_odjc");
        kolor = e1 != -1 || e2 != -1;
    }
    if (e1 == -1 && e2 == -1) return;
    const int32_t pwl = p.NrSz(B + "_pwl"), knKo = p.NrKn(B + "_ko");
    p.WskazEap(k0, e1, pwl, k1, e2, p.NrKn(B + "_poz"), knKo, p.NrKn(B + "_dko"), p.NrKn(B + "_skp"),
               {r[0], r[1], r[2], r[3], r[4], r[5], r[6], r[7], r[8], false, r[9], r[10], kolor});
    LnUstaw(B + "_dko", r[9]);
    if (pwl == -1) UstawLampe(B + "_pwl", r[3], false);
    if (knKo == -1) UstawLampe(B + "_ko", r[8], false);
    WskazPit(B, r[26], r[26]);
    WskazPw(B, r[23], r[24]);
    TStanBL s = Wpis(FStanBL, nz, TStanBL{});
    s.Dzw = r[11];
    UstawStanBL(nz, s);
    ZwolnijPrzyciski = true;
}

void TMNET::UZEacZmianaPulp(int32_t nz, const TEacSStanPulp& stan)
{
    TPulpit& p = PulpitNast();
    const std::string B = FIntf->ObjNazwa2(uzBlokada, nz);
    const int32_t prz = p.NrKn(B + "_prz");
    if (prz == -1) return;
    const std::array<bool, 28> r = FlagiEac(stan);
    // Section element k: its slot group, else its slot lamp.
    auto odcinek = [&p, &B](int32_t k, bool& Grupa) {
        const std::string n = B + "_pit" + std::to_string(k);
        const int32_t g = p.NrGrSz(n);
        Grupa = g != -1;
        return Grupa ? g : p.NrSz(n);
    };
    std::array<bool, 4> grupa{};
    const int32_t e3 = odcinek(1, grupa[1]), e4 = odcinek(2, grupa[2]), e5 = odcinek(3, grupa[3]);
    p.WskazEac(prz, p.NrKn(B + "_odj"), e3, e4, e5, p.NrSz(B + "_ktor"), p.NrKn(B + "_wbl"), p.NrKn(B + "_pzk"),
               p.NrKn(B + "_zwbl"),
               {r[0], r[1], r[2], r[3], r[4], r[5], r[6], r[7], r[8], r[9], r[10], r[11], r[12], r[13], r[14], r[15],
                false, grupa[1], grupa[2], grupa[3]});
    LnUstaw(B + "_zwbl", r[15]);
    const int32_t szPzk = p.NrSz(B + "_pzk");
    if (r[14])
        p.SzWlacz(szPzk);
    else
        p.SzWylacz(szPzk);
    const int32_t lpit1 = Wpis(FLPit1, nz, 0);
    for (int32_t k = 3; lpit1 > 3 && k < lpit1; ++k) {
        bool wolny = false, bezKier = false;
        FIntf->BLStanOdstepu(nz, k, wolny, bezKier);
        bool g = false;
        const int32_t e = odcinek(k, g);
        const int32_t st = wolny ? 1 : 2;
        if (wolny && bezKier) {
            if (g)
                p.GrSzMigaj(e, 1, 0);
            else
                p.SzMigaj(e, 1, 0);
        } else if (g) {
            p.GrSzUstaw(e, st);
        } else {
            p.SzUstaw(e, st);
        }
    }
    LnUstaw(B + "_a", r[17]);
    WskazPw(B, r[25], r[26]);
    TStanBL s = Wpis(FStanBL, nz, TStanBL{});
    s.Dzw = r[16];
    UstawStanBL(nz, s);
    ZwolnijPrzyciski = true;
}

void TMNET::UZSygnalLinii(int32_t nz, int32_t Wpis_, int32_t s, bool Powtarzacz)
{
    TIntfUZ& u = *FIntf;
    const int32_t ile = u.ObjListaBLiczba(uzBlokada, nz);
    if (Powtarzacz) {
        if (ile < 2) return;
        Wpis_ = ile - 1;
    }
    if (Wpis_ < 0 || Wpis_ >= ile) return;
    const int32_t sygnal = u.ObjListaB(uzBlokada, nz, Wpis_);
    u.UstawSygnal(sygnal, s == 1, s > 1, false, false, false, s == 2, !Powtarzacz && s == 3,
                  !Powtarzacz && s == 4, false, false, false, false, 0, 0);
}

void TMNET::UZZmObwS(int32_t nz, int32_t ns)
{
    TIntfUZ& u = *FIntf;
    const int32_t koniec = KoniecBL(nz);
    if (ns != koniec && ns != 0) return;
    FMZT->UstawBLinStanSyg(nz, u.BLSprMO(nz, koniec));
    const int32_t typ = u.BLTyp(nz);
    if (typ != 8 && typ != 9) FMZT->UstawBLinMP(nz, u.BLSprMP(nz, koniec));
    ZwolnijPrzyciski = true;
}

void TMNET::UZTxPods(int32_t nz, uint16_t s)
{
    const int32_t partner = FIntf->ObjListaB(uzBlokada, nz, 1);
    if (FIntf->ObjIstnieje(uzBlokada, partner)) FIntf->BLPrzekazKod(partner, s);
}

void TMNET::MZTZmianaBLin(int32_t n)
{
    TMZT& m = *FMZT;
    const int32_t koniec = KoniecBL(n);
    TBLStanToru t1;
    BLStanToruInit(t1);
    t1.SygnalOtw = m.FSWjBLin(n);
    t1.Przebieg = m.FUtwWjBLin(n);
    t1.SygnalZast = m.FSzWjBLin(n);
    t1.Wskazanie = m.FSygnWjBLin(n);
    FIntf->BLUstawStanToru1(n, koniec, t1);
    TBLStanToru t2;
    BLStanToruInit(t2);
    t2.SygnalOtw = m.FSWyjBLin(n);
    t2.Przebieg = m.FUtwWyjBLin(n);
    t2.SygnalZast = m.FSzWyjBLin(n);
    t2.Wskazanie = t2.SygnalOtw ? -2 : 0;
    FIntf->BLUstawStanToru2(n, koniec, t2);
}

// ---- Saved state ----

void TMNET::ZapisStanu(TStream& Strumien)
{
    StreamWriteStr(Strumien, PlikPostu);
    StreamWriteInt(Strumien, FBezModelu);
    StreamWriteBool(Strumien, ZwolnijPrzyciski);
    PulpitNast().ZapisStanu(Strumien);
    FMZT->ZapisStanu(Strumien);
    FIntf->ZapisStanu(Strumien);
    for (const TStanBL& s : FStanBL) {
        StreamWriteBool(Strumien, s.DzwBP);
        StreamWriteBool(Strumien, s.Dzw);
        StreamWriteBool(Strumien, s.Przetw);
    }
    for (bool a : FAlarmZW) StreamWriteBool(Strumien, a);
    for (int32_t c : FCzasPrzej) StreamWriteInt(Strumien, c);
    for (int32_t c : FCzasZW) StreamWriteInt(Strumien, c);
    StreamWriteByte(Strumien, 0);
}

bool TMNET::OdczytStanu(TStream& Strumien)
{
    std::string post;
    StreamReadStr(Strumien, post);
    if (post != PlikPostu) throw EORVAError("TMNET.OdczytStanu: niezgodny plik posterunku");
    try {
        StreamReadInt(Strumien, FBezModelu);
        StreamReadBool(Strumien, ZwolnijPrzyciski);
        if (!PulpitNast().OdczytStanu(Strumien)) return false;
        if (!FMZT->OdczytStanu(Strumien)) return false;
        if (!FIntf->OdczytStanu(Strumien)) return false;
        std::vector<TStanBL> stanBL(FStanBL.size());
        for (TStanBL& s : stanBL) {
            StreamReadBool(Strumien, s.DzwBP);
            StreamReadBool(Strumien, s.Dzw);
            StreamReadBool(Strumien, s.Przetw);
        }
        std::vector<bool> alarm(FAlarmZW.size());
        for (std::size_t i = 0; i < alarm.size(); ++i) {
            bool a = false;
            StreamReadBool(Strumien, a);
            alarm[i] = a;
        }
        TOUArrayOfInteger czasPrzej(FCzasPrzej.size()), czasZW(FCzasZW.size());
        for (int32_t& c : czasPrzej) StreamReadInt(Strumien, c);
        for (int32_t& c : czasZW) StreamReadInt(Strumien, c);
        uint8_t znak = 1;
        StreamReadByte(Strumien, znak);
        if (znak != 0) return false;
        FStanBL = std::move(stanBL);
        FAlarmZW = std::move(alarm);
        FCzasPrzej = std::move(czasPrzej);
        FCzasZW = std::move(czasZW);

        TMZT& m = *FMZT;
        TIntfUZ& u = *FIntf;
        for (int32_t i = 0; i < m.FLiczbaZW(); ++i) {
            if (m.FTypZW(i) == 0) FTablNast->UstawKlucz(i, u.ZwrOdmknieta(i));
            if (m.FTypZW(i) == 1) FTablNast->UstawKlucz(i, u.WkOdmkniete(i));
        }
        for (int32_t k = 0; k < u.ObjLiczba(uzNN); ++k) {
            const int32_t nz = u.ObjNr(uzNN, k);
            FTablNast->UstawStan(nz, u.NNWlaczone(nz));
        }
        ObliczSygnaly();
        ObliczDzwonek();
        TPulpit& p = PulpitNast();
        for (const TPol& pol : FPol)
            if (p.NazwaAnim(pol.Anim) == "dziennoc" && p.AnimKlatka(pol.Anim) == pol.Klatka) UstawDzienNoc(pol.Klatka);
        return true;
    } catch (const std::exception&) {
        throw EORVAError("TMNET.OdczytStanu: błąd odczytu stanu");
    }
}

void TMNET::UsterkaZwr(const std::string& Nazwa, bool on)
{
    int32_t n = FIntf->ObjZnajdz(uzZwr, Nazwa);
    if (n < 0) n = FIntf->ObjZnajdz(uzWk, Nazwa);
    if (n < 0) return;
    if (!on && ZwrBezKontroli(n)) return;
    FMZT->UstawAlarmZW(n, on);
    FMZT->UstawAlarmZW(FMZT->FZWPara(n), on);
}
