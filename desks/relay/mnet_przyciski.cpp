// The table-interlocking relay desk's buttons: line-block and crossing keys,
// points, routes, substitute signals, NO and NP elements, position buttons,
// the board, the line blocks' questions and the console command "MNET".

#include "core/utils.h"
#include "desks/relay/mnet.h"
#include "field/tlbl.h"

bool TMNET::PrzWcisn(const std::string& Nazwa) const
{
    // PulpitNast() is reached through a const_cast so that this query can stay const; the two
    // calls made on the desk only ask for a number and a position and must remain read-only.
    const TPulpit& p = const_cast<TMNET*>(this)->PulpitNast();
    return p.PrzWcisniety(p.NrPrz(Nazwa));
}

bool TMNET::PrzWyc(const std::string& Nazwa) const
{
    const TPulpit& p = const_cast<TMNET*>(this)->PulpitNast();
    return p.PrzWyciagniety(p.NrPrz(Nazwa));
}

// Item 0 of the block's second list is the end that this desk works. UZSpr, the key handlers and
// the track states sent to the block all rely on it, so the list must be filled in that order.
int32_t TMNET::KoniecBL(int32_t nz) const { return FIntf->ObjListaB(uzBlokada, nz, 0); }

// ---- Line-block keys ----

bool TMNET::KlawiszBlokady(const std::string& Nazwa, TRuchPrzycisku Ruch)
{
    TMZT& m = *FMZT;
    // The copy is needed because K goes in as the whole button name and is afterwards handed on as
    // the key.
    std::string K = Nazwa;
    const int32_t nz = KluczElementu(m.FLiczbaBLin(), [&m](int32_t i) { return m.FNazwaBLin(i); }, K);
    if (nz < 0) return false;
    ::KlawiszBlokady(*FIntf, PulpitNast(), nz, KoniecBL(nz), m.FNazwaBLin(nz), K, Ruch);
    return true;
}

// ---- Crossing keys ----

int32_t TMNET::CzasOstrzezenia(int32_t c) const
{
    // The property counts seconds and the countdown milliseconds: "30" gives 30000. A missing or
    // non-numeric value gives 0, raised to 1 so that the warning time is never zero.
    return std::max(1, StrToIntDef(FMZT->FWlascPrzej(c, "owst"), 0) * 1000);
}

bool TMNET::KlawiszPrzejazdu(const std::string& Nazwa, TRuchPrzycisku Ruch)
{
    TMZT& m = *FMZT;
    std::string K = Nazwa;
    const int32_t c = KluczElementu(m.FLiczbaPrzej(), [&m](int32_t i) { return m.FNazwaPrzej(i); }, K);
    // From here c also indexes FCzasPrzej unchecked, so that list needs an entry for each crossing
    // number the table can yield.
    if (c < 0) return false;
    ::KlawiszPrzejazdu(*FIntf, PulpitNast(), c, m.FNazwaPrzej(c), K, Ruch, FCzasPrzej[static_cast<std::size_t>(c)],
                         CzasOstrzezenia(c), m.FWyjPrzej(c));
    return true;
}

// ---- Points ----

bool TMNET::OtwPlus(int32_t n) const { return FMZT->FWlascZW(n, "otwpl") == "1"; }

// The answer depends on the direction: of the same two switches a different one may lead for plus
// than for minus, so ask again for each throw.
bool TMNET::ZwrWiodaca(int32_t a, int32_t b, bool plus) const
{
    return PierwszaWParze(a, FMZT->FTypZW(a) == 1, OtwPlus(a), b, FMZT->FTypZW(b) == 1, OtwPlus(b), plus);
}

void TMNET::RzucZwr(int32_t x, bool plus) { RzucZwrotnice(*FIntf, x, FMZT->FTypZW(x) == 1, plus); }

// Sets the demanded position of the switch and its pair and, with drive, starts one motor. The
// second motor of a pair is started later by PrzestawPare, when the first reports its end
// position.
void TMNET::PrzestawZwr(int32_t n, bool plus, bool override, bool drive, bool minus)
{
    TMZT& m = *FMZT;
    TIntfUZ& u = *FIntf;
    const int32_t typ = m.FTypZW(n);
    // Types other than 0 and 1 get -1 here, which leaves nnWl false, so the check below refuses
    // them like a switch without supply.
    const int32_t nn = typ == 0 ? u.NNZwr(n) : typ == 1 ? u.NNWk(n) : -1;
    const bool nnWl = nn >= 0 && u.NNWlaczone(nn);
    // Exactly one direction must be asked for; both or neither is no command.
    if (plus == minus) return;
    const TMZTStanZW s = m.FStanZW(n);
    if (s.Zmk || !nnWl) return;
    // Occupation of either section of the pair blocks the throw, and override lifts only this
    // check, not the lock or the supply check above.
    if ((s.ZajIt || s.ZajItPara) && !override) return;
    const int32_t c = m.FZWPara(n);
    m.UstawNastZW(n, plus, minus);
    if (c >= 0) m.UstawNastZW(c, plus, minus);
    if (!drive) return;
    // Normally the leading switch moves first. The pair is driven directly when it leads, or when
    // n already lies as demanded: with n in plus and its pair still in minus, throwing n to plus
    // would start nothing that could set off the pair.
    if (c >= 0 && (!ZwrWiodaca(n, c, plus) || (plus && s.PolP) || (minus && s.PolM)))
        RzucZwr(c, plus);
    else
        RzucZwr(n, plus);
}

void TMNET::PrzestawPare(int32_t a, int32_t b, bool plus)
{
    // A report from the switch that moves second ends here, otherwise the two would keep starting
    // each other.
    if (!ZwrWiodaca(a, b, plus)) return;
    const TMZTStanZW s = FMZT->FStanZW(b);
    if (plus && !s.PolP)
        RzucZwr(b, true);
    else if (!plus && !s.PolM)
        RzucZwr(b, false);
}

// ---- Button events ----

void TMNET::PulpitWcisn(int32_t n)
{
    TMZT& m = *FMZT;
    TPulpit& p = PulpitNast();
    const std::string N = p.NazwaPrz(n);
    // Block and crossing keys go first; a button they take is not looked up in the table. The
    // tests run left to right, so the crossing is asked only when no block took it.
    if (!KlawiszBlokady(N, RuchWcisniecie) && !KlawiszPrzejazdu(N, RuchWcisniecie)) {
        int32_t el = -1, kod = 0;
        m.FNrElemPulp(N, el, kod);
        switch (kod) {
        case 1: PrzestawZwr(el, true, PrzWyc("piz" + m.FNazwaZW(el)), true, false); break;
        case 10:
            for (int32_t r = 0; r < m.FLiczbaPrzeb(); ++r) {
                // el >= 0 picks that one route; el == -2 picks all routes started by this button,
                // compared by name. Any other negative value skips them all.
                if (el >= 0 ? r != el : (el != -2 || m.FPrzsPrzeb(r) != N)) continue;
                // A route whose conditions fail is passed over, and the loop goes on to the
                // button's other routes.
                if (!m.FWarunkiPrzeb(r)) continue;
                m.UstawPrzeb(r, true);
                m.KasujFlagePrzeb(r);
                m.UstawSygnPrzeb(r, true);
            }
            break;
        case 14: m.UstawSzSygn(el, false); break;
        case 20: m.UstawNO(el, true); break;
        case 21:
            // Acts only on a real change, so pressing a button whose element is already off
            // neither touches the lamps nor requests a release of the buttons.
            if (m.FStanNP(el)) {
                m.UstawNP(el, false);
                p.KnWylacz(p.NrKn(m.FNazwaNP(el)));
                p.LnWylacz(p.NrLn(m.FNazwaNP(el)));
                ZwolnijPrzyciski = true;
            }
            break;
        default: break;
        }
    }
    // Stands outside the branch above because the position of this button inverts the alarm bell
    // in ObliczDzwonek.
    if (N == "dzkr") ObliczDzwonek();
    UstawPolozenia(n);
}

void TMNET::PulpitWcisnS(int32_t n)
{
    int32_t el = -1, kod = 0;
    FMZT->FNrElemPulp(PulpitNast().NazwaPrz(n), el, kod);
    // Without drive only the demanded position changes; the motor stays still.
    if (kod == 1) PrzestawZwr(el, true, PrzWyc("piz" + FMZT->FNazwaZW(el)), false, false);
}

void TMNET::PulpitWyc(int32_t n)
{
    TMZT& m = *FMZT;
    TPulpit& p = PulpitNast();
    const std::string N = p.NazwaPrz(n);
    if (!KlawiszBlokady(N, RuchWyciagniecie) && !KlawiszPrzejazdu(N, RuchWyciagniecie)) {
        int32_t el = -1, kod = 0;
        m.FNrElemPulp(N, el, kod);
        // Withdraws requests: all those cancelled by this button when Wszystkie is set, else just
        // route el. Routes not requested are left alone.
        auto anuluj = [&m, el, &N](bool Wszystkie) {
            for (int32_t r = 0; r < m.FLiczbaPrzeb(); ++r) {
                if (Wszystkie ? m.FPrzzPrzeb(r) != N : r != el) continue;
                if (m.FPrzebZad(r)) m.UstawPrzeb(r, false);
            }
        };
        switch (kod) {
        case 1: PrzestawZwr(el, false, PrzWyc("piz" + m.FNazwaZW(el)), true, true); break;
        case 4:
            // The alarm is set on both switches of a pair, so it is cleared on both. Releasing the
            // button then arms the check again, and a lasting fault returns.
            m.UstawAlarmZW(el, false);
            m.UstawAlarmZW(m.FZWPara(el), false);
            break;
        case 10:
            for (int32_t r = 0; r < m.FLiczbaPrzeb(); ++r) {
                if (el >= 0 ? r != el : (el != -2 || m.FPrzsPrzeb(r) != N)) continue;
                if (m.FSygnPrzeb(r)) m.UstawSygnPrzeb(r, false);
                // The signal is dropped for each route started here, but the request is withdrawn
                // only where the same button is also the route's cancelling button.
                if (m.FPrzzPrzeb(r) == N && m.FPrzebZad(r)) m.UstawPrzeb(r, false);
            }
            break;
        case 13: anuluj(el == -2); break;
        case 14: m.UstawSzSygn(el, true); break;
        case 20: m.UstawNO(el, false); break;
        case 21:
            if (!m.FStanNP(el)) {
                m.UstawNP(el, true);
                p.KnWlacz(p.NrKn(m.FNazwaNP(el)));
                p.LnWlacz(p.NrLn(m.FNazwaNP(el)));
                ZwolnijPrzyciski = true;
            }
            break;
        default: break;
        }
    }
    if (N == "dzkr") ObliczDzwonek();
    OdswiezLiczniki();
}

void TMNET::PulpitWycS(int32_t n)
{
    TMZT& m = *FMZT;
    const std::string N = PulpitNast().NazwaPrz(n);
    int32_t el = -1, kod = 0;
    m.FNrElemPulp(N, el, kod);
    if (kod == 1) {
        PrzestawZwr(el, false, PrzWyc("piz" + m.FNazwaZW(el)), false, true);
    } else if (kod == 13) {
        // Unlike the plain pull, this drops the signals of the matching routes and leaves their
        // requests standing.
        for (int32_t r = 0; r < m.FLiczbaPrzeb(); ++r) {
            if (el == -2 ? m.FPrzzPrzeb(r) != N : r != el) continue;
            if (m.FSygnPrzeb(r)) m.UstawSygnPrzeb(r, false);
        }
    }
}

void TMNET::PulpitZwoln(int32_t n)
{
    const std::string N = PulpitNast().NazwaPrz(n);
    const bool wziety = KlawiszBlokady(N, RuchZwolnienie) || KlawiszPrzejazdu(N, RuchZwolnienie);
    // Runs before the early return so that counters are refreshed after block and crossing keys
    // too.
    OdswiezLiczniki();
    if (wziety) return;
    int32_t el = -1, kod = 0;
    FMZT->FNrElemPulp(N, el, kod);
    if (kod == 4) UzbrojAlarmZW(el);
}

// ---- The board ----

void TMNET::TablUstawBN(int32_t n, bool wl)
{
    TMZT& m = *FMZT;
    TIntfUZ& u = *FIntf;
    // A pair shares its key, so both switches are switched together; a pair number of -1 and types
    // other than 0 and 1 are skipped.
    for (int32_t x : {n, m.FZWPara(n)})
        if (x >= 0 && (m.FTypZW(x) == 0 || m.FTypZW(x) == 1)) KluczZwrotnicy(u, x, m.FTypZW(x) == 1, wl);
}

void TMNET::TablUstawNN(int32_t n, bool wl)
{
    if (wl)
        FIntf->NNWlacz(n);
    else
        FIntf->NNWylacz(n);
}

// ---- The line blocks' questions ----

bool TMNET::UZSpr(int32_t nz, int32_t ns, const std::string& Klawisz, bool Wyciagniety)
{
    // A question about the other end is left unanswered: LBLObsluzono stays untouched, and is set
    // only for the end worked here.
    if (ns != KoniecBL(nz)) return false;
    const std::string B = FIntf->ObjNazwa2(uzBlokada, nz);
    LBLObsluzono = true;
    return Wyciagniety ? PrzWyc(B + Klawisz) : PrzWcisn(B + Klawisz);
}

