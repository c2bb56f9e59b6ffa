// The table interlocking's inputs from the desk, the route conditions, and
// setting, clearing and releasing routes with the held states they give the
// elements.
//
// A route's cell of an element is the entry of its Komorki at the element's
// column. Switch cells ask for a position ("+", "-", with "o" or "d" for the
// two kinds of requirement); track-circuit cells "p" (may be occupied),
// "wp" (free, except for a shunting movement that has entered), "wd" (free,
// held with "do"), "wu" (free, not held), anything else (free, held); a line
// block's "wyj" marks an exit onto the line; NO and NP cells "w" need the
// element's permission; any mark of a crossing needs it closed.

#include <algorithm>
#include <cstdint>
#include <string>

#include "core/utils.h"
#include "interlocking/mzt.h"

namespace {

// Takes in what the desk reports, decides whether a route's conditions hold, and sets, clears and
// releases routes. The input methods store a new state, mark the changed element with Zm and,
// where a route condition depends on it, raise PrzelWar. FWarunkiPrzeb judges a route from these
// states, and UstawSygnPrzeb asks it before it clears a signal. Changes of a route go through
// PoZmianiePrzeb, which ends in AktualizujUtw; that derives the held states of the elements anew
// from the routes. Line block changes are also passed on through callbacks.
bool WymaganyPlus(const std::string& K)
{
    return K == "+" || K == "+o" || K == "+d";
}

bool WymaganyMinus(const std::string& K)
{
    return K == "-" || K == "-o" || K == "-d";
}

}  // namespace

// ---- Switches, crossings, NO and NP elements, line blocks ----

void TMZT::UstawKontrZW(int32_t n, bool Plus, bool Minus)
{
    TMZTZW* z = MZTElement(ZW, n);
    // An unchanged report ends here, so that Zm and PrzelWar signal real changes only.
    if (z == nullptr || (z->Stan.KnP == Plus && z->Stan.KnM == Minus)) return;
    z->Stan.KnP = Plus;
    z->Stan.KnM = Minus;
    z->Zm = true;
    PrzelWar = true;
}

// PrzelWar is not raised, unlike for detection: the route conditions read KnP and KnM but not this
// setting.
void TMZT::UstawNastZW(int32_t n, bool Plus, bool Minus)
{
    TMZTZW* z = MZTElement(ZW, n);
    if (z == nullptr || (z->Stan.NastP == Plus && z->Stan.NastM == Minus)) return;
    z->Stan.NastP = Plus;
    z->Stan.NastM = Minus;
    z->Zm = true;
}

void TMZT::UstawPolozZW(int32_t n, bool Plus, bool Minus)
{
    TMZTZW* z = MZTElement(ZW, n);
    if (z == nullptr || (z->Stan.PolP == Plus && z->Stan.PolM == Minus)) return;
    z->Stan.PolP = Plus;
    z->Stan.PolM = Minus;
    z->Zm = true;
}

void TMZT::UstawAlarmZW(int32_t n, bool Alarm)
{
    TMZTZW* z = MZTElement(ZW, n);
    if (z == nullptr || z->Stan.Alarm == Alarm) return;
    z->Stan.Alarm = Alarm;
    z->Zm = true;
}

void TMZT::UstawPrzej(int32_t n, bool Zamk, bool Otw)
{
    TMZTPrzej* p = MZTElement(Przej, n);
    if (p == nullptr || (p->Stan.ZamkKn == Zamk && p->Stan.OtwKn == Otw)) return;
    p->Stan.ZamkKn = Zamk;
    p->Stan.OtwKn = Otw;
    p->Zm = true;
    PrzelWar = true;
}

void TMZT::UstawNO(int32_t n, bool Wartosc)
{
    TMZTNONP* e = MZTElement(NO, n);
    // An element taken by a cleared signal or an Sz cannot be given again.
    if (e == nullptr || (Wartosc && (e->Uzyty || e->UzytySz))) return;
    e->W = Wartosc;
    PrzelWar = true;
}

void TMZT::UstawNP(int32_t n, bool Wartosc)
{
    TMZTNONP* e = MZTElement(NP, n);
    if (e == nullptr) return;
    e->W = Wartosc;
    PrzelWar = true;
}

void TMZT::UstawBLinMP(int32_t n, bool Wartosc)
{
    TMZTBLin* b = MZTElement(BLin, n);
    if (b == nullptr) return;
    b->MP = Wartosc;
    PrzelWar = true;
}

void TMZT::UstawBLinStanSyg(int32_t n, uint8_t Wartosc)
{
    TMZTBLin* b = MZTElement(BLin, n);
    if (b == nullptr) return;
    b->StanSyg = Wartosc;
    // PrzelWar is needed because a train route with "wyj" fails its conditions while StanSyg is 0.
    PrzelWar = true;
    // The signals cleared onto the line announce the next signal anew.
    for (const TMZTPrzeb& p : Przeb) {
        if (!p.SygnWol || Komorka(p, b->Kol) != "wyj") continue;
        if (TMZTSygn* s = MZTElement(Sygn, p.SygnP)) s->Zm = true;
    }
}

// ---- Track circuits and signals ----

void TMZT::UstawZajIt(int32_t n, bool Zaj)
{
    TMZTIt* t = MZTElement(It, n);
    if (t == nullptr || t->Zaj == Zaj) return;
    t->Zaj = Zaj;
    t->Zm = true;
    // The mark set by the loader spares a search through the switches for circuits that no switch
    // uses.
    if (t->Iz) {
        for (TMZTZW& z : ZW) {
            if (z.Iz != n) continue;
            z.Stan.ZajIt = Zaj;
            z.Zm = true;
            // The partner keeps its own copy of this occupancy in ZajItPara, so it has to be told
            // separately.
            if (TMZTZW* para = MZTElement(ZW, z.Para)) {
                para->Stan.ZajItPara = Zaj;
                para->Zm = true;
            }
        }
    }
    PrzelWar = true;
    for (std::size_t i = 0; i < BLin.size(); ++i) {
        if (BLin[i].It1 != n) continue;
        const auto b = static_cast<int32_t>(i);
        Zglos(OnBLinZmianaZajOdc, b, Zaj);
        Zglos(OnZmianaBLin, b);
        // The train has passed from the first approach circuit to the second.
        const TMZTIt* it2 = MZTElement(It, BLin[i].It2);
        // Reported at the moment the first circuit becomes free while the second is occupied. If
        // the second is free as well, there is no such report.
        if (!Zaj && it2 != nullptr && it2->Zaj) Zglos(OnBLinStw, b);
    }
}

void TMZT::UstawSygnWysw(int32_t n, int32_t Kod)
{
    TMZTSygn* s = MZTElement(Sygn, n);
    if (s == nullptr || s->Wysw == Kod) return;
    s->Wysw = Kod;
    ZaznaczZalezneOdWysw(n);
    for (std::size_t i = 0; i < BLin.size(); ++i) {
        if (BLin[i].SemWj != n) continue;
        Zglos(OnBLinZmianaSygnWj, static_cast<int32_t>(i), Kod);
        Zglos(OnZmianaBLin, static_cast<int32_t>(i));
    }
}

// Marks the signals whose display may depend on signal n: those cleared for a route ending at n,
// and those in its ToSp list. The index must be valid, since Sygn is read directly; UstawSygnWysw
// has checked it.
void TMZT::ZaznaczZalezneOdWysw(int32_t n)
{
    for (const TMZTPrzeb& p : Przeb) {
        if (!p.SygnWol || p.SygnK != n) continue;
        if (TMZTSygn* poczatek = MZTElement(Sygn, p.SygnP)) poczatek->Zm = true;
    }
    for (const int32_t k : Sygn[static_cast<std::size_t>(n)].ToSp) {
        if (TMZTSygn* powt = MZTElement(Sygn, k)) powt->Zm = true;
    }
    PrzelWar = true;
}

// Works on the time CzasSz and leaves Sz itself as it is. Switching off sets the time of the whole
// group to 0, not just that of this signal.
void TMZT::UstawSzSygn(int32_t n, bool Wl)
{
    TMZTSygn* s = MZTElement(Sygn, n);
    if (s == nullptr || s->Sz == Wl) return;
    const std::string grupa = s->GrSz;
    if (Wl) {
        // A signal of a group gets the time its group still has.
        int32_t czas = 90000;
        if (!grupa.empty()) {
            for (const TMZTSygn& inny : Sygn) {
                if (inny.GrSz == grupa && inny.CzasSz > 0) czas = std::min(czas, inny.CzasSz);
            }
        }
        s->CzasSz = czas;
        return;
    }
    s->CzasSz = 0;
    if (grupa.empty()) return;
    for (TMZTSygn& inny : Sygn) {
        if (inny.GrSz == grupa) inny.CzasSz = 0;
    }
}

void TMZT::UstawBzpSygn(int32_t n, bool Poc, bool Man)
{
    TMZTSygn* s = MZTElement(Sygn, n);
    if (s == nullptr) return;
    s->BzpPoc = Poc;
    s->BzpMan = Man;
}

// ---- Route conditions ----

bool TMZT::WarunkiZWPrzeb(const TMZTPrzeb& P) const
{
    for (const TMZTZW& z : ZW) {
        const std::string& k = Komorka(P, z.Kol);
        if (WymaganyPlus(k) && !z.Stan.KnP) return false;
        if (WymaganyMinus(k) && !z.Stan.KnM) return false;
    }
    for (const TMZTWPrzeb& x : WPrzeb) {
        if (Komorka(P, x.Kol).empty()) continue;
        const TMZTPrzeb* wykl = MZTElement(Przeb, x.Przeb);
        if (wykl != nullptr && wykl->Zmk) return false;
    }
    for (const int32_t k : P.LWPrzeb) {
        const TMZTPrzeb* wykl = MZTElement(Przeb, k);
        if (wykl != nullptr && wykl->Zmk) return false;
    }
    return true;
}

bool TMZT::FWarunkiPrzeb(int32_t n) const
{
    const TMZTPrzeb* p = MZTElement(Przeb, n);
    if (p == nullptr || !WarunkiZWPrzeb(*p)) return false;
    const bool manewr = p->V == kMZTManewr;

    // Track circuits. A shunting movement whose signal is cleared keeps its
    // route once it has entered its first section.
    bool zajete = false;
    // Set by an occupied "wp" circuit or by the first circuit of Lit. With a cleared shunting
    // signal it excuses the other occupied circuits too, so a movement that covers its first and
    // second circuit does not lose the route.
    bool wyjatekMan = false;
    for (const TMZTIt& t : It) {
        const std::string& k = Komorka(*p, t.Kol);
        if (!t.Zaj || k.empty() || k == "p") continue;
        zajete = true;
        if (k == "wp") wyjatekMan = true;
    }
    for (std::size_t i = 0; i < p->Lit.size(); ++i) {
        const TMZTIt* t = MZTElement(It, p->Lit[i]);
        if (t == nullptr || !t->Zaj) continue;
        zajete = true;
        if (i == 0) wyjatekMan = true;
    }
    // Occupancy here counts against the route but does not by itself open the shunting exception.
    for (const TOUArrayOfInteger* lista : {&p->LitU, &p->LitDo}) {
        for (const int32_t k : *lista) {
            const TMZTIt* t = MZTElement(It, k);
            if (t != nullptr && t->Zaj) zajete = true;
        }
    }
    if (zajete && !(manewr && p->SygnWol && wyjatekMan)) return false;

    // Shunting movements do not need the line: neither the exit state nor MP is asked of them.
    if (!manewr) {
        for (const TMZTBLin& b : BLin) {
            if (Komorka(*p, b.Kol) == "wyj" && b.StanSyg == 0) return false;
            // The test for SemWj >= 0 keeps a line block without an entry signal from matching a
            // route without a start signal, as both would hold -1.
            if (b.SemWj >= 0 && b.SemWj == p->SygnP && !b.MP) return false;
        }
    }

    for (const TMZTNONP& e : NO) {
        // Clearing the signal uses up W, so a cleared route must not be asked for it again, or it
        // would fail at once. NP elements are not used up and are checked throughout.
        if (Komorka(*p, e.Kol) == "w" && !e.W && !p->SygnWol) return false;
    }
    for (const TMZTNONP& e : NP) {
        if (Komorka(*p, e.Kol) == "w" && !e.W) return false;
    }

    for (const TMZTPrzej& x : Przej) {
        if (!Komorka(*p, x.Kol).empty() && !x.Stan.ZamkKn) return false;
    }

    // A route with a special end instead of a signal passes over this. Otherwise the end signal
    // must show a code above 0 or one of the two named codes; 0 and an unknown -1 both fail.
    if (p->KolSygn && p->SygnK >= 0) {
        const TMZTSygn* k = MZTElement(Sygn, p->SygnK);
        const int32_t w = k != nullptr ? k->Wysw : -1;
        if (!(w > 0 || w == kMZTVMax || w == kMZTDrugiZezw)) return false;
    }
    return true;
}

// ---- Setting, clearing and releasing routes ----

void TMZT::ZwolnijNOPrzeb(const TMZTPrzeb& P)
{
    for (TMZTNONP& e : NO) {
        if (e.Kol >= 0 && e.Uzyty && Komorka(P, e.Kol) == "w") e.Uzyty = false;
    }
}

// The index must be valid. W24 tells that the signal has taken NO elements; these are freed, but W
// is not restored, so the permission has to be given anew. SygnByl is left set.
void TMZT::SygnPrzebNaStoj(int32_t n)
{
    TMZTPrzeb& p = Przeb[static_cast<std::size_t>(n)];
    p.SygnWol = false;
    PrzelBLin = true;
    TMZTSygn* s = MZTElement(Sygn, p.SygnP);
    if (s == nullptr) return;
    if (s->W24) {
        s->W24 = false;
        ZwolnijNOPrzeb(p);
    }
    s->Zm = true;
}

// Must follow the change of Zmk and Utw, because the held states are worked out from those flags.
// PrzelWar is raised since other routes may exclude this one.
void TMZT::PoZmianiePrzeb(int32_t n)
{
    TMZTPrzeb& p = Przeb[static_cast<std::size_t>(n)];
    p.Zm = true;
    p.ZwolnZaj1 = false;
    p.ZwolnZaj2 = false;
    p.War = FWarunkiPrzeb(n);
    PrzelWar = true;
    AktualizujUtw();
}

void TMZT::UstawPrzeb(int32_t n, bool Wartosc)
{
    TMZTPrzeb* p = MZTElement(Przeb, n);
    if (p == nullptr) return;
    // The signal goes to stop while the route is still locked. Releasing also drops SygnByl, so
    // that a route set again can have its signal cleared.
    if (p->Zmk && !Wartosc) {
        p->SygnByl = false;
        if (p->SygnWol) SygnPrzebNaStoj(n);
    }
    p->Zmk = Wartosc;
    p->Utw = Wartosc;
    p->ZwolnPelne = Wartosc;
    PoZmianiePrzeb(n);
}

// Changes the hold alone and leaves Zmk as it was, which is how the two can differ.
void TMZT::UstawUtwPrzeb(int32_t n, bool Wartosc)
{
    TMZTPrzeb* p = MZTElement(Przeb, n);
    if (p == nullptr) return;
    p->Utw = Wartosc;
    p->ZwolnPelne = false;
    PoZmianiePrzeb(n);
}

void TMZT::UstawSygnPrzeb(int32_t n, bool Wartosc)
{
    TMZTPrzeb* p = MZTElement(Przeb, n);
    if (p == nullptr || MZTElement(Sygn, p->SygnP) == nullptr || p->SygnWol == Wartosc) return;
    // SygnByl allows one clearing for each setting of the route; KasujFlagePrzeb or a release
    // makes another possible. The conditions are tested before SygnWol is set, because a set
    // SygnWol would waive the NO permissions.
    if (!Wartosc || p->SygnByl || !FWarunkiPrzeb(n)) {
        SygnPrzebNaStoj(n);
        return;
    }
    p->SygnWol = true;
    p->SygnByl = true;
    TMZTSygn& s = Sygn[static_cast<std::size_t>(p->SygnP)];
    // The signal takes the NO permissions its route needs.
    for (TMZTNONP& e : NO) {
        if (e.Kol < 0 || !e.W || Komorka(*p, e.Kol) != "w") continue;
        e.W = false;
        e.Uzyty = true;
        s.W24 = true;
    }
    s.Zm = true;
    PrzelBLin = true;
}

void TMZT::KasujFlagePrzeb(int32_t n)
{
    if (TMZTPrzeb* p = MZTElement(Przeb, n)) p->SygnByl = false;
}

// ---- Held states ----

void TMZT::AktualizujUtw()
{
    for (std::size_t i = 0; i < ZW.size(); ++i) {
        TMZTZW& z = ZW[i];
        // A switch without a column is in no route's cells. Its coupled data come from its partner
        // below, and skipping it keeps its own held state unchanged.
        if (z.Kol < 0) continue;
        bool zmk = false, utw = false, zw = false, o = false, d = false;
        for (const TMZTPrzeb& p : Przeb) {
            const std::string& k = Komorka(p, z.Kol);
            if (k.empty()) continue;
            utw = utw || p.Utw;
            if (!p.Zmk) continue;
            zmk = true;
            // For locked routes the second character sorts the requirement: "+o" sets WymO, "-d"
            // sets WymD, and a plain "+" sets WymZw. Several may be set together when more than
            // one locked route uses the switch.
            if (k.size() == 2 && k[1] == 'o') {
                o = true;
            } else if (k.size() == 2 && k[1] == 'd') {
                d = true;
            } else {
                zw = true;
            }
        }
        TMZTStanZW& s = z.Stan;
        if (s.Zmk == zmk && s.Utw == utw && s.WymZw == zw && s.WymO == o && s.WymD == d) continue;
        s.Zmk = zmk;
        s.Utw = utw;
        s.WymZw = zw;
        s.WymO = o;
        s.WymD = d;
        z.Zm = true;
        if (TMZTZW* para = MZTElement(ZW, z.Para)) {
            para->Stan.ZmkPara = zmk;
            para->Stan.UtwPara = utw;
            para->Zm = true;
        }
    }

    for (std::size_t i = 0; i < It.size(); ++i) {
        TMZTIt& t = It[i];
        const auto n = static_cast<int32_t>(i);
        bool utw = false, utwDo = false;
        for (const TMZTPrzeb& p : Przeb) {
            if (!p.Utw) continue;
            const std::string& k = Komorka(p, t.Kol);
            if (k == "wd" || ContainsInt(p.LitDo, n)) utwDo = true;
            // Even a "p" circuit, which may be occupied, is held here. "wu" and LitU hold nothing,
            // and "wd" and LitDo go to UtwDo instead.
            if ((!k.empty() && k != "wd" && k != "wu") || ContainsInt(p.Lit, n) || ContainsInt(p.LitP, n)) utw = true;
        }
        if (t.Utw == utw && t.UtwDo == utwDo) continue;
        t.Utw = utw;
        t.UtwDo = utwDo;
        t.Zm = true;
    }

    // Copies the circuits' held states into the switches lying on them, so it has to come after
    // the loop that brings the circuits up to date.
    for (TMZTZW& z : ZW) {
        const TMZTIt* t = MZTElement(It, z.Iz);
        if (t == nullptr || (z.Stan.UtwIt == t->Utw && z.Stan.UtwDoIt == t->UtwDo)) continue;
        z.Stan.UtwIt = t->Utw;
        z.Stan.UtwDoIt = t->UtwDo;
        z.Zm = true;
    }

    for (TMZTPrzej& x : Przej) {
        bool utw = false;
        for (const TMZTPrzeb& p : Przeb) utw = utw || (p.Utw && !Komorka(p, x.Kol).empty());
        if (x.Stan.Utw == utw) continue;
        x.Stan.Utw = utw;
        x.Zm = true;
    }

    for (std::size_t i = 0; i < BLin.size(); ++i) {
        bool wyj = false, wj = false;
        for (const TMZTPrzeb& p : Przeb) {
            const std::string& k = Komorka(p, BLin[i].Kol);
            if (!p.Utw || k.empty()) continue;
            if (k == "wyj") {
                wyj = true;
            } else if (BLin[i].SemWj >= 0 && p.SygnP == BLin[i].SemWj) {
                wj = true;
            }
        }
        const auto b = static_cast<int32_t>(i);
        // The field is written before the callbacks are called, so a listener that asks the table
        // back gets the new value.
        if (BLin[i].UtwWyj != wyj) {
            BLin[i].UtwWyj = wyj;
            Zglos(OnBLinZmianaUtwWyj, b, wyj);
            Zglos(OnZmianaBLin, b);
        }
        if (BLin[i].UtwWj != wj) {
            BLin[i].UtwWj = wj;
            Zglos(OnBLinZmianaUtwWj, b, wj);
            Zglos(OnZmianaBLin, b);
        }
    }
}
