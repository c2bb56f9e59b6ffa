// The route-interlocking relay desk's indications: points (with their
// detection handed back to the interlocking), tracks, release lamps of
// signals and sections, automatic-route lamps, areas, NO elements,
// substitute-signal counters, crossings, track-circuit resets, the signals
// as the field shows them and the points' power groups.

#include <algorithm>

#include "desks/relay/linie_pulpitu.h"
#include "desks/relay/mneg.h"

// ---- Points ----

void TMNEG::MZGZmianaZW(int32_t n, const TMZGStanZW& stan)
{
    TMZG& m = GetMZG();
    TIntfUZ& u = GetIntfUZ();
    TPulpit& p = PulpitNast();
    const int32_t typ = m.FTypZW(n);
    // Type 1 is looked up among points and type 2 among derailers. For another type K is -1 and
    // all six lamp numbers become -1.
    const int32_t K = typ == 1 ? uzZwr : typ == 2 ? uzWk : -1;
    int32_t L[6];
    for (int32_t k = 0; k < 6; ++k) L[k] = K >= 0 ? u.ObjListaA(K, n, k) : -1;

    // Detected: commanded and reported alike without an alarm, for both of
    // a coupled pair.
    const int32_t para = m.FZWSprz(n);
    bool plus = false, minus = false;
    UstalKontroleZW(m, n, stan, plus, minus);

    // A derailer out of its open position shows no route locking (nor, when
    // it shares its coupled points' circuit, their occupancy).
    TMZGStanZW s = stan;
    // The changes below are made on the copy s, for display only; stan keeps the reported state.
    if (typ == 2) {
        // With otwPlus true, a derailer not detected in plus counts as out of its open position,
        // even with no detection at all. With otwPlus false, it is the plus detection that counts
        // as out of it.
        const bool otwPlus = FWkOtwPlus(n);
        if (para >= 0 && (s.It.UtwPoc || s.It.UtwMan || s.It.Zaj) && plus != otwPlus &&
            m.FItZW(n) == m.FItZW(para))
            s.It.UtwPoc = s.It.UtwMan = s.It.Zaj = false;
        // This second test needs no coupled points and hides just the locking; the occupancy stays
        // visible.
        if (plus != otwPlus && (s.It.UtwPoc || s.It.UtwMan)) s.It.UtwPoc = s.It.UtwMan = false;
    }

    const bool w = FPmZW->WarunekWarOb(n);
    // When r holds, both positions are shown at once, since it is added to plus and to minus
    // alike. The plain flags are still used for the knp and knm lamps below.
    const bool r = FPmZW->WarunekRkp(n);
    const bool wolny = !s.It.Zaj;
    const bool zamk = s.It.UtwPoc || s.It.UtwMan;
    p.WskazZwr(L[0], L[1], L[2], L[3], L[4], plus || r, minus || r, true, wolny, zamk, s.Alarm, false, false, FKrMws,
               w);
    if (FJestKnZW) {
        // The eighteen lists come from slots 5 to 22: k = 0 reads slot 5 and k = 17 slot 22.
        for (int32_t k = 0; k < 18; ++k) FRefID->Pobierz(n, 5 + k, FListyZW[static_cast<std::size_t>(k)]);
        p.WskazZwrKn(FListyZW, {plus || r, minus || r, wolny, zamk, s.Alarm, false, FKrMws, w});
    }
    // Without an element at L[3], the position lamps are found by name: points "5" use "5knp" and
    // "5knm".
    if (L[3] < 0) {
        const std::string S = m.FNazwaZW(n);
        UstawLampe(S + "knp", plus, false);
        UstawLampe(S + "knm", minus, false);
    }
    if (L[5] >= 0) {
        if (s.Alarm)
            p.KnWlacz(L[5]);
        else
            p.KnWylacz(L[5]);
    }
    // The bell is worked out again only when this element's alarm has changed. FAlarmZW must be
    // updated first, because ObliczDzwonek searches it.
    if (n >= 0 && static_cast<std::size_t>(n) < FAlarmZW.size() && FAlarmZW[static_cast<std::size_t>(n)] != s.Alarm) {
        FAlarmZW[static_cast<std::size_t>(n)] = s.Alarm;
        ObliczDzwonek();
    }

    // The points whose indication depends on these, one level deep.
    int32_t zal = -1;
    if (FPmZW->Zalezny(n, zal)) {
        // PwOdswPow is raised just around the nested call, to mark it for FPmZW. If Zalezny still
        // answered yes inside it, two points depending on each other would call this method
        // without end.
        FPmZW->PwOdswPow = true;
        MZGZmianaZW(zal, m.FStanZW(zal));
        FPmZW->PwOdswPow = false;
    }

    if (n >= 0 && static_cast<std::size_t>(n) < FLnZW.size() && FLnZW[static_cast<std::size_t>(n)] != stan.Ln) {
        // The new value is stored before the callback, so a repeated report with the same Ln does
        // not call it again.
        FLnZW[static_cast<std::size_t>(n)] = stan.Ln;
        if (OnZWZmianaLn) OnZWZmianaLn(this, n, stan.Ln);
    }
    ZwolnijPrzyciski = true;
}

// ---- Tracks ----

void TMNEG::MZGZmianaTor(int32_t n, const TMZGStanTor& stan)
{
    TMZG& m = GetMZG();
    TPulpit& p = PulpitNast();
    // The "nazwagrsz" property overrides the segment group's name; without it, the name of the
    // track's circuit is used.
    std::string nazwa = m.FWlascTor(n, "nazwagrsz");
    if (nazwa.empty()) nazwa = m.FNazwaIt(m.FItTor(n));
    const int32_t g = p.NrGrSz(nazwa);
    const bool wolny = !stan.It.Zaj;
    // A track with "szl" set to "1" is shown as locked whatever its routes are.
    const bool zamk = stan.It.UtwPoc || stan.It.UtwMan || m.FWlascTor(n, "szl") == "1";
    // A segment group with the right name is preferred; the five lamp lists are used only when
    // there is none.
    if (g >= 0) {
        p.WskazTorGrSz(g, wolny, zamk);
    } else if (FJestKnTor) {
        for (int32_t k = 0; k < 5; ++k) FRefID->Pobierz(n, k, FListyTor[static_cast<std::size_t>(k)]);
        p.WskazTorKn(FListyTor[0], FListyTor[1], FListyTor[2], FListyTor[3], FListyTor[4], wolny, zamk);
    }
    ZwolnijPrzyciski = true;
}

// ---- Release lamps, signals and sections ----

void TMNEG::LampaZwolnienia(std::vector<TMNEGLampaZ>& Lista, int32_t r, bool Wl)
{
    if (r < 0 || static_cast<std::size_t>(r) >= Lista.size()) return;
    TMNEGLampaZ& z = Lista[static_cast<std::size_t>(r)];
    if (z.Wl == Wl) return;
    // The flag is stored before the other holders are looked at. If signals 2 and 5 share a lamp
    // and 2 lets go, the flag of 5 keeps it lit; when 5 lets go too, nothing holds it and it goes
    // out.
    z.Wl = Wl;
    // Elements may share one release button: its lamp stays lit while any
    // of them holds it.
    const bool swieci = Wl || std::any_of(Lista.begin(), Lista.end(),
                                          [&z](const TMNEGLampaZ& x) { return &x != &z && x.Kn == z.Kn && x.Wl; });
    TPulpit& p = PulpitNast();
    if (swieci)
        p.KnWlacz(z.Kn);
    else
        p.KnWylacz(z.Kn);
}

void TMNEG::MZGZmianaSygn(int32_t n, const TMZGStanSygn& stan)
{
    // The two conditions exclude each other through UtwPoc, so a signal does not hold its train
    // and its shunting release lamp together.
    LampaZwolnienia(FLampySygn, n, stan.UtwPoc && stan.UtwP);
    LampaZwolnienia(FLampySygnM, n, stan.UtwMan && !stan.UtwPoc && stan.UtwP);
    TMZG& m = GetMZG();
    // The release lamps are already handled above; the rest concerns signals with an automatic
    // route.
    if (m.FWlascSygn(n, "sm") != "1") return;
    TPulpit& p = PulpitNast();
    const int32_t sz = p.NrSz("sm" + m.FNazwaSygn(n));
    if (sz < 0) return;
    if (stan.Grupa)
        p.SzUstaw(sz, m.FWlascSygn(n, "smk") == "b" ? 1 : 4);
    else
        p.SzWylacz(sz);
}

void TMNEG::MZGZmianaSekc(int32_t n, const TMZGStanSekc& stan) { LampaZwolnienia(FLampySekc, n, stan.Utw && stan.Poc); }

// ---- Areas, NO elements, counters, crossings, track circuits ----

void TMNEG::MZGZmianaRm(int32_t n, bool w)
{
    if (n < 0 || static_cast<std::size_t>(n) >= FRejony.size()) return;
    const TMNEGRejon& r = FRejony[static_cast<std::size_t>(n)];
    TPulpit& p = PulpitNast();
    if (w) {
        p.KnWlacz(r.KnZgoda);
        p.SzWlacz(r.SzZgoda);
    } else {
        p.KnWylacz(r.KnZgoda);
        p.SzWylacz(r.SzZgoda);
    }
}

void TMNEG::MZGZmianaNO(int32_t n, bool w)
{
    TPulpit& p = PulpitNast();
    const std::string N = GetMZG().FNazwaNO(n);
    if (w) {
        p.KnWlacz(p.NrKn(N));
        p.SzWlacz(p.NrSz(N));
        p.LnWlacz(p.NrLn(N));
    } else {
        p.KnWylacz(p.NrKn(N));
        p.SzWylacz(p.NrSz(N));
        p.LnWylacz(p.NrLn(N));
    }
    ZwolnijPrzyciski = true;
}

void TMNEG::MZGSterLnSz(int32_t n, bool w) { LicznikUstaw(PulpitNast(), GetMZG().FNazwaLnSz(n), w); }

void TMNEG::MZGZmianaPrzej(int32_t nn, const TMZGStanPrzej& stan)
{
    UstawLampe(GetMZG().FNazwaPrzej(nn) + "_urg", stan.Utw, false);
}

void TMNEG::MZGZmianaIt(int32_t n, bool, bool zer, const TMZGStanyAw& staw)
{
    TPulpit& p = PulpitNast();
    for (const TMNEGZerIt& z : FZerIt) {
        // The loop goes on after a match, so a circuit listed under several reset buttons updates
        // the lamps of each. The two lamps follow separate conditions, zer and Aw2.
        if (z.It != n) continue;
        if (zer)
            p.KnMigaj(z.KnZer, 0);
        else
            p.KnWylacz(z.KnZer);
        if (staw.Aw2)
            p.KnMigaj(z.KnUst, 0);
        else
            p.KnWylacz(z.KnUst);
    }
}

// ---- The field ----

void TMNEG::UZKnSygnSw(int32_t nz, const TSRKStanSygSw& s)
{
    TIntfUZ& u = GetIntfUZ();
    const int32_t blok = u.ObjListaB(uzSygnSw, nz, 0), odst = u.ObjListaB(uzSygnSw, nz, 1);
    // The line block is told before the range check below, so an object numbered beyond the post's
    // signals still passes its state on. A third list entry of 1 picks BLUstawOdstep, any other
    // BLUstawOdstep2.
    if (blok >= 0 && odst >= 0) {
        if (u.ObjListaB(uzSygnSw, nz, 2) == 1)
            u.BLUstawOdstep(blok, odst, s.Stoj, s.SamoP, s.SamoZ);
        else
            u.BLUstawOdstep2(blok, odst, s.Stoj, s.SamoP, s.SamoZ);
    }
    TMZG& m = GetMZG();
    if (nz < 0 || nz >= m.FLiczbaSygn()) return;
    // The code found while lighting the desk is handed on to the interlocking, so the drawing must
    // come before UstawSygnWysw.
    const int32_t kod = WskazSygnalPola(u, PulpitNast(), nz, s, m.FSygnToSp(nz));
    m.UstawSygnZewn(nz, s.BialeMig);
    m.UstawSygnWysw(nz, kod);
    ZwolnijPrzyciski = true;
}

void TMNEG::UZZmianaPN(int32_t nz, int32_t i) { WskazNapiecieNN(GetIntfUZ(), PulpitNast(), nz, i); }

void TMNEG::UZZmianaNN(int32_t nz, bool nn) { WskazWlaczenieNN(GetIntfUZ(), PulpitNast(), TablNast(), nz, nn); }
