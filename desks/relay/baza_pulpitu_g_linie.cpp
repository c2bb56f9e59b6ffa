// The route-interlocking desk's line blocks and level crossings: their
// buttons, the block windows and alarm flags, the line state exchanged with
// the interlocking, the barrier monitoring with its bell, and the coupling of
// the "uzssp_" dependency modules with the automatic crossing systems.

#include <algorithm>

#include "core/utils.h"
#include "desks/relay/baza_pulpitu_g.h"
#include "field/tlbl.h"

// ---- Line blocks ----

int32_t TMNBazPG::FKoniecBL(int32_t nz) const { return FIntf->ObjListaB(uzBlokada, nz, 0); }

// A text counts as taken once it names a block, even if the field has no such block and nothing is
// done. K stays cut after a match, so later block names are compared with the remaining key.
bool TMNBazPG::FKlawiszBL(const std::string& Nazwa, TRuchPrzycisku Ruch)
{
    // Keys containing "_dzer" react only to a press. Their pull and release return false here,
    // before a block is looked up.
    if (Ruch != RuchWcisniecie && Nazwa.find("_dzer") != std::string::npos) return false;
    TMZG& m = *FMZG;
    std::string K = Nazwa;
    bool wziety = false;
    // Every block whose name and "_" begin the text takes the rest as its key.
    for (int32_t i = 0; i < m.FLiczbaBLin(); ++i) {
        const std::string B = m.FNazwaBLin(i);
        if (K.compare(0, B.size() + 1, B + "_") != 0) continue;
        K.erase(0, B.size() + 1);
        wziety = true;
        const int32_t nz = FIntf->ObjZnajdzNazwa2(uzBlokada, B);
        if (nz >= 0) KlawiszBlokady(*FIntf, PulpitNast(), nz, FKoniecBL(nz), B, K, Ruch);
    }
    return wziety;
}

bool TMNBazPG::BLWcisn(const std::string& Nazwa) { return FKlawiszBL(Nazwa, RuchWcisniecie); }
bool TMNBazPG::BLWyc(const std::string& Nazwa) { return FKlawiszBL(Nazwa, RuchWyciagniecie); }
bool TMNBazPG::BLZwoln(const std::string& Nazwa) { return FKlawiszBL(Nazwa, RuchZwolnienie); }

// Only the end of the line that this desk works gets an answer. The other end gets false and
// leaves LBLObsluzono untouched, while a question about the desk's own end sets that flag whether
// or not the button is down.
bool TMNBazPG::FSprPrzycisk(int32_t nz, int32_t ns, const std::string& Klawisz, bool Wyciagniety)
{
    if (ns != FKoniecBL(nz)) return false;
    TPulpit& p = PulpitNast();
    const int32_t b = p.NrPrz(FIntf->ObjNazwa2(uzBlokada, nz) + Klawisz);
    LBLObsluzono = true;
    return Wyciagniety ? p.PrzWyciagniety(b) : p.PrzWcisniety(b);
}

void TMNBazPG::FUstawStanBL(int32_t nz, const TAlarmyBloku& Nowy)
{
    if (nz < 0 || static_cast<std::size_t>(nz) >= StanBL.size()) return;
    TAlarmyBloku& s = StanBL[nz];
    const bool zmiana = !(s == Nowy);
    s = Nowy;
    if (zmiana) FAlarmyBL();
}

// Each desk flag is the OR of one flag over all blocks, so it must be recomputed from the whole
// list: when one of two ringing blocks falls silent, AlarmBL has to stay on. With no blocks all
// three flags are false.
void TMNBazPG::FAlarmyBL()
{
    auto ktorys = [this](bool TAlarmyBloku::*Flaga) {
        return std::any_of(StanBL.begin(), StanBL.end(), [Flaga](const TAlarmyBloku& s) { return s.*Flaga; });
    };
    AlarmBL = ktorys(&TAlarmyBloku::Dzw);
    DzwonekBL = ktorys(&TAlarmyBloku::DzwBP);
    LampaBL = ktorys(&TAlarmyBloku::Przetw);
}

void TMNBazPG::FZmianaBLin(int32_t n, const TMZGStanBLin& s)
{
    const int32_t koniec = FKoniecBL(n);
    TBLStanToru wj, wyj;
    StanyToruBloku(s, wj, wyj);
    FIntf->BLUstawStanToru1(n, koniec, wj);
    FIntf->BLUstawStanToru2(n, koniec, wyj);
}

// ZwolnijPrzyciski is only raised here. A change that needs no release must not clear a request
// left by an earlier one.
void TMNBazPG::FZmObwS(int32_t nz, int32_t ns)
{
    if (ZmianaObwoduBloku(*FIntf, *FMZG, nz, ns, FKoniecBL(nz))) ZwolnijPrzyciski = true;
}

// ---- Level crossings ----

int32_t TMNBazPG::PrzejPola(int32_t i) const
{
    // Goes from the interlocking's crossing index to the field's through the main crossing's name,
    // as the two lists are numbered separately. A crossing without a main one gives -1.
    const int32_t glowny = FMZG->FPrzejGlowny(i);
    return glowny < 0 ? -1 : FIntf->PrzejZnajdz(FMZG->FNazwaPrzej(glowny));
}

bool TMNBazPG::FKlawiszPrzej(const std::string& Nazwa, TRuchPrzycisku Ruch)
{
    TMZG& m = *FMZG;
    std::string K = Nazwa;
    bool wziety = false;
    for (int32_t i = 0; i < m.FLiczbaPrzej(); ++i) {
        const std::string C = m.FNazwaPrzej(i);
        if (K.compare(0, C.size() + 1, C + "_") != 0) continue;
        K.erase(0, C.size() + 1);
        wziety = true;
        // A crossing without a timer slot still counts as taken, so its text does not go on to the
        // sensor buttons below.
        if (static_cast<std::size_t>(i) >= CzasPrzej.size()) continue;
        const TMZGStanPrzej s = m.FStanPrzej(i);
        // The property is multiplied by 1000 to match the timers, so "5" gives 5000. A missing or
        // unreadable value gives 0, which is raised to 1 to keep the time positive.
        const int32_t owst = std::max(1, StrToIntDef(m.FWlascPrzej(i, "owst"), 0) * 1000);
        KlawiszPrzejazdu(*FIntf, PulpitNast(), PrzejPola(i), C, K, Ruch, CzasPrzej[i], owst, s.Utw || s.Nast);
    }
    // Texts that no crossing took may belong to the sensor buttons, which know only pulling and
    // releasing, so a press is not passed on.
    if (!wziety && Ruch != RuchWcisniecie) wziety = FPrzyciskSSP(Nazwa, Ruch);
    return wziety;
}

bool TMNBazPG::PrzejWcisn(const std::string& Nazwa) { return FKlawiszPrzej(Nazwa, RuchWcisniecie); }
bool TMNBazPG::PrzejWyc(const std::string& Nazwa) { return FKlawiszPrzej(Nazwa, RuchWyciagniecie); }
bool TMNBazPG::PrzejZwoln(const std::string& Nazwa) { return FKlawiszPrzej(Nazwa, RuchZwolnienie); }

// Shows the state of barrier n, then works out the bell from all crossings, since another one may
// still need it. DzwPrzejZmiana is raised only when the bell changes.
void TMNBazPG::FPrzejKnRg(int32_t n, bool zmkl, bool zmkp, bool otwl, bool otwp)
{
    TIntfUZ& u = *FIntf;
    TMZG& m = *FMZG;
    const int32_t c = m.FNrPrzej(u.PrzejNazwa(n));
    const int32_t czas = c >= 0 && static_cast<std::size_t>(c) < CzasPrzej.size() ? CzasPrzej[c] : -1;
    WskazRogatki(*this, u, n, czas, zmkl, zmkp, otwl, otwp);
    bool dzw = false;
    // During the start delay the loop does not run, so the bell is off whatever the barriers
    // report. After it, a crossing with "dzw" set to 1 rings while it is neither fully closed nor
    // fully open.
    for (int32_t i = 0; i < u.PrzejLiczba() && OpoznStartu <= 0; ++i) {
        bool zmk = false, otw = false;
        u.PrzejStan(i, zmk, otw);
        if (!zmk && !otw && m.FWlascPrzej(m.FNrPrzej(u.PrzejNazwa(i)), "dzw") == "1") dzw = true;
    }
    if (dzw != DzwPrzej) {
        DzwPrzej = dzw;
        DzwPrzejZmiana = true;
    }
    ZwolnijPrzyciski = true;
}

// ---- Crossing sensors ----

void TMNBazPG::FPodlaczUzSSP()
{
    // Rebuilds the list from nothing, so running times and remembered inputs are lost. FLSSP must
    // be set, as the system names are looked up in it.
    TMZG& m = *FMZG;
    TPulpit& p = PulpitNast();
    UzSSP.clear();
    static const std::string Przedrostek = "uzssp_";
    for (int32_t n = 0; n < m.FLiczbaUzal(); ++n) {
        const std::string nazwa = m.FNazwaUzal(n);
        if (nazwa.compare(0, Przedrostek.size(), Przedrostek) != 0) continue;
        const std::string reszta = nazwa.substr(Przedrostek.size());
        const std::size_t pod = reszta.find('_');
        if (pod == std::string::npos) continue;
        // The first underscore ends the system name, so that name cannot contain one. For
        // "uzssp_abc_t1w2" the system is "abc" and the suffix "t1w2", whose second and fourth
        // characters give Tor 1 and Wariant 2.
        const std::string system = reszta.substr(0, pod), przyrostek = reszta.substr(pod + 1);
        TUzSSP r;
        r.SSP = FLSSP->SSPZnajdz(system);
        if (r.SSP < 0 || przyrostek.size() != 4) continue;
        r.Modul = n;
        r.Tor = StrToIntDef(przyrostek.substr(1, 1), 1);
        r.Wariant = StrToIntDef(przyrostek.substr(3, 1), 1);
        r.Op = StrToIntDef(m.FWlascUzal(n, "op"), -1);
        r.Opm = StrToIntDef(m.FWlascUzal(n, "opm"), -1);
        // A single given time serves for both cases: with only "opm" at 8, Op becomes 8 as well.
        // If both are missing they stay -1.
        if (r.Op == -1) r.Op = r.Opm;
        if (r.Opm == -1) r.Opm = r.Op;
        r.Uzm = m.FWlascUzal(n, "uzm") == "1";
        // A module without times gets its state once, here, because FUstawUzSSP returns at once
        // for a negative Op.
        const uint8_t b = r.Op == -1 ? 1 : 0;
        const int32_t w = TMZG::FKodUzal(b, 1, b, 1);
        m.UstawUzal(n, false, w, w, w);
        const std::string lampa = system + "_awssp" + std::to_string(r.Tor);
        r.Lampa = p.NrKn(lampa);
        if (r.Lampa == -1) r.Lampa = p.NrKn(lampa + "k" + std::to_string(r.Wariant));
        UzSSP.push_back(r);
        FUstawUzSSP(UzSSP.back());
    }
}

// Turns the remembered inputs and times into the module's state. A fault clears both results.
// Otherwise the second one holds when the warning or watch time is on and the warning time has run
// out, or when the module is locked and not occupied. Call it after each change of these fields.
void TMNBazPG::FUstawUzSSP(TUzSSP& r)
{
    if (r.Op < 0) return;
    const bool sprawny = !r.Usterka;
    const int32_t w1 = TMZG::FKodUzal(sprawny, 1, sprawny || !r.Uzm, 1);
    const bool x = sprawny && (((r.Ostrzega || r.CzasCzujn > 0) && r.CzasOstrz == 0) || (!r.WeC && r.WeA));
    const int32_t w2 = TMZG::FKodUzal(x, 1, x || !r.Uzm, 1);
    FMZG->UstawUzal(r.Modul, false, w1, w1, w2);
}

void TMNBazPG::FKrokUzSSP(int32_t dtSim)
{
    for (TUzSSP& r : UzSSP) {
        // Both times stop at exactly 0, which FUstawUzSSP tests for, so the module needs a refresh
        // only in the step where one of them runs out.
        for (int32_t* c : {&r.CzasOstrz, &r.CzasCzujn}) {
            if (*c <= 0) continue;
            *c = std::max(0, *c - dtSim);
            if (*c == 0) FUstawUzSSP(r);
        }
    }
}

void TMNBazPG::FZmianaUzal(int32_t n, const TMZGStanUzal& s)
{
    if (s.K21 || FLSSP == nullptr) return;
    for (TUzSSP& r : UzSSP) {
        if (r.Modul != n) continue;
        bool a = s.Utw, b = s.UtwMan;
        const bool c = s.ZajIt;
        if (a == r.WeA && c == r.WeC) continue;
        // A shunting lock counts only where the module says so.
        if (b && !r.Uzm) a = b = false;
        if (a && c) {
            FLSSP->WlaczCzujniki(r.SSP, r.Tor, r.Wariant == 1, r.Wariant == 2);
            // Occupation has just begun under an existing lock with no warning on. The watch time
            // keeps the module's result up for 3000, as it would otherwise drop with WeC. The test
            // needs the old inputs, so it comes before they are stored.
            if (r.Op >= 0 && !r.Ostrzega && !r.WeC && r.WeA) r.CzasCzujn = 3000;
        }
        // A shunting lock that comes or goes during the countdown moves the rest by the difference
        // of the two times. With Op 8 and Opm 3, setting it turns 7000 into 2000. The floor of 1
        // leaves the expiry to FKrokUzSSP, which then refreshes the module.
        if (b != r.WeB && r.CzasOstrz > 0 && r.Op != r.Opm)
            r.CzasOstrz = std::max(1, r.CzasOstrz - (b ? 1 : -1) * 1000 * (r.Op - r.Opm));
        r.WeA = a;
        r.WeB = b;
        r.WeC = c;
        FUstawUzSSP(r);
    }
}

void TMNBazPG::FStanSSP(int32_t i, const TSSPStanUZK& s)
{
    const bool ostrzega = s[0] && !s[2];
    for (TUzSSP& r : UzSSP) {
        if (r.SSP != i) continue;
        const bool usterka = s[40] || (r.Tor == 1 && s[14]) || (r.Tor == 2 && s[15]);
        if (ostrzega == r.Ostrzega && usterka == r.Usterka) continue;
        // The countdown starts only as the warning begins, and not for a module locked and
        // unoccupied or with its watch time running. Op 8 gives 8000; under a shunting lock with
        // Opm 3 it is 3000.
        if (r.Op >= 0 && !r.Ostrzega && ostrzega && (!r.WeA || r.WeC) && r.CzasCzujn == 0)
            r.CzasOstrz = (r.WeB && r.Opm != r.Op ? r.Opm : r.Op) * 1000;
        // The lamp goes out at the end of the warning, which shows only while r.Ostrzega still
        // holds the old value.
        if (r.Ostrzega && !ostrzega) PulpitNast().KnWylacz(r.Lampa);
        r.Ostrzega = ostrzega;
        r.Usterka = usterka;
        FUstawUzSSP(r);
    }
}

// The short name without "k" matches every variant of that system and track, so one button may
// switch several modules. The lamp lit by a pull is put out in FStanSSP, not by the release.
bool TMNBazPG::FPrzyciskSSP(const std::string& Nazwa, TRuchPrzycisku Ruch)
{
    if (FLSSP == nullptr) return false;
    TPulpit& p = PulpitNast();
    bool wziety = false;
    for (TUzSSP& r : UzSSP) {
        const std::string n = FLSSP->SSPNazwa(r.SSP) + "_awssp" + std::to_string(r.Tor);
        if (Nazwa != n && Nazwa != n + "k" + std::to_string(r.Wariant)) continue;
        wziety = true;
        if (Ruch == RuchWyciagniecie) {
            FLSSP->WlaczCzujniki(r.SSP, r.Tor, r.Wariant == 1, r.Wariant == 2);
            LicznikUstaw(p, Nazwa, true);
            p.KnWlacz(r.Lampa);
        } else {
            LicznikUstaw(p, Nazwa, false);
        }
    }
    return wziety;
}
