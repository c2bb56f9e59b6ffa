// Route conditions: which switch positions a route kind may use, whether a
// switch can take a position now, whether an element in its current state
// may be passed, whether a signal may start or end a route, and the
// exclusions between signals. The tests of states apply while SprStan is
// set; the callers decide that.

#include <cstdint>
#include <string>
#include <vector>

#include "core/text_pl.h"
#include "core/utils.h"
#include "interlocking/mzg.h"
#include "interlocking/mzg_index.h"

namespace {

}  // namespace

// FPrzebManSzuk tells which kind of route is being searched for; this and the tests below take it
// from there, not from a parameter.
bool TMZG::FSygnRodzaj(int32_t n) const
{
    if (!Poprawny(TabSygn, n)) return false;
    const TMZGSygn& s = TabSygn[static_cast<size_t>(n)];
    return FPrzebManSzuk() ? s.M : s.P;
}

// Judges the fixed permissions of the switch, not its state. Asking for neither position gives
// false; asking for both needs both permitted.
bool TMZG::FZWDozwolona(int32_t n, bool Plus, bool Minus) const
{
    if (!Poprawny(TabZW, n) || (!Plus && !Minus)) return false;
    const TMZGZW& z = TabZW[static_cast<size_t>(n)];
    const bool man = FPrzebManSzuk();
    // Shunting looks at the Mpl flag, a train route at a non-zero Vpl: with Mpl set and Vpl 0 the
    // plus position is open to shunting only.
    if (Plus && (z.ZakazPl || !(man ? z.Mpl : z.Vpl != 0))) return false;
    if (Minus && (z.ZakazMi || !(man ? z.Mmi : z.Vmi != 0))) return false;
    return true;
}

// Reads the current search step, so KrokModul, KrokNr and KrokWej must be set before the call.
// Entry at side 1 asks for the 1-2 permission, at side 2 for 2-1; another entry or module type is
// not restricted.
bool TMZG::FTorKierunek() const
{
    if (FTypModulu(KrokModul) != MZGTypTor || !Poprawny(TabTor, KrokNr)) return true;
    const TMZGTor& t = TabTor[static_cast<size_t>(KrokNr)];
    const bool man = FPrzebManSzuk();
    if (KrokWej == 1) return man ? t.M12 : t.P12;
    if (KrokWej == 2) return man ? t.M21 : t.P21;
    return true;
}

// With Plus and Minus both false only the general state is tested, which FListaZTo uses for its
// first switch. WRejonie lets Rm or Ln pass only together with TrzymRm.
bool TMZG::FZWMozliwa(int32_t n, bool Plus, bool Minus, bool WRejonie) const
{
    if (!Poprawny(TabZW, n)) return false;
    const TMZGZW& z = TabZW[static_cast<size_t>(n)];
    const TMZGStanZW& s = z.Stan;
    if (Awaria(s.Aw)) return false;
    if ((s.Rm || s.Ln) && !(WRejonie && s.TrzymRm)) return false;
    if (s.Alarm || s.BrakKn) return false;
    const TMZGZW* sprz = Poprawny(TabZW, z.NrSprz) ? &TabZW[static_cast<size_t>(z.NrSprz)] : nullptr;
    // A coupled switch fails only on an alarm without loss of detection.
    if (sprz != nullptr && sprz->Stan.Alarm && !sprz->Stan.BrakKn) return false;
    // A switch that cannot be thrown must already lie in the position, and
    // no route being set may want the other one.
    const auto polozenie = [](const TMZGZW& x, bool P) {
        const TMZGStanZW& t = x.Stan;
        // An opposite demand refuses even a movable switch, as the two routes would pull it both
        // ways. Without one, a free switch lying in minus passes for plus, while a held one passes
        // only if KnP is set.
        if (P ? t.ZadM : t.ZadP) return false;
        const bool nieruchoma = t.Trzym || t.Stop || t.It.Zaj || x.Typ == 3;
        return !nieruchoma || (P ? t.KnP : t.KnM);
    };
    for (const bool p : {true, false}) {
        if (!(p ? Plus : Minus)) continue;
        if (!polozenie(z, p)) return false;
        // The coupled switch is asked for the same position as its partner, so a hold or an
        // opposite demand on either refuses both.
        if (sprz != nullptr && !polozenie(*sprz, p)) return false;
    }
    return true;
}

// True means that occupation blocks. With ZajDozw set the answer is false for every circuit.
bool TMZG::FZajItDozw(int32_t c) const
{
    return !ZajDozw && FZajIt(c);
}

// Called with t of -1 for switches and ST elements: no track is then found, the strict branch
// applies and FTorWPrzebMan gives false.
bool TMZG::FStanItWolny(const TMZGStanIt& s, int32_t t, bool Lagodnie) const
{
    const bool man = FPrzebManSzuk();
    // With ManBKN on, a shunting search treats an occupied element as free.
    const bool zaj = s.Zaj && !(man && ManBKN);
    const TMZGTor* tor = Poprawny(TabTor, t) ? &TabTor[static_cast<size_t>(t)] : nullptr;
    // A train route locked or pending here bars both kinds of search, before any leniency.
    if (s.Zamk || Awaria(s.Aw) || s.Rm || s.Ln || s.UtwPoc || s.NastPoc) return false;
    if (tor != nullptr && Lagodnie && man) {
        // Where a shunting route ends the track may be occupied, unless it
        // is a track that must be free.
        if (zaj && !ZajDozw && tor->Knzm) return false;
        if (tor->Wmpk && (s.NastMan || FTorWPrzebMan(t))) return false;
    } else {
        if (zaj && !ZajDozw) return false;
        if (s.NastMan || FTorWPrzebMan(t)) return false;
    }
    // On the overlap of another route only in that overlap's direction.
    const bool st = FTypModulu(KrokModul) == MZGTypST;
    // The entry side gives the direction of travel. On an ST element 3 counts like 1 and 4 like 2;
    // elsewhere 3 counts like 2 in the UtwDo test. With K12 set and K21 clear, entry at 1 passes
    // and entry at 2 is refused.
    const int32_t e = KrokWej;
    if (s.UtwDo) {
        if (e == 1 || (st && e == 3)) {
            if (s.K21) return false;
        } else if (e == 2 || e == 3 || (st && e == 4)) {
            if (s.K12) return false;
        }
    }
    if (s.NastDo) {
        if (e == 1 || (st && e == 3)) return !s.NastK21;
        return (e == 2 || (st && e == 4)) && !s.NastK12;
    }
    return true;
}

// Entries 1 and 2 use track 12, entries 3 and 4 track 34; an entry outside these meets no
// conflict.
bool TMZG::FSTWolny(int32_t x) const
{
    if (!Poprawny(TabST, x)) return false;
    const TMZGStanST& s = TabST[static_cast<size_t>(x)].Stan;
    const bool tor12 = KrokWej == 1 || KrokWej == 2;
    const bool tor34 = KrokWej == 3 || KrokWej == 4;
    // A lying position conflicts only while Blok is set, but a demand for the other track
    // conflicts even without it.
    if (s.Blok && ((s.Poz12 && tor34) || (s.Poz34 && tor12))) return false;
    return !((s.Zad12 && tor34) || (s.Zad34 && tor12));
}

// Tells whether route r still claims circuit c. TylkoD narrows this to entries marked D in the
// sections and leaves the overlap out.
bool TMZG::FItWPrzeb(int32_t c, const TMZGPrzebieg& r, bool TylkoD) const
{
    if (c < 0) return false;
    // A pending route claims all its sections, although none need be on yet; otherwise a section
    // that is no longer on has given up its circuits.
    const bool nast = r.CzasNast != 0;
    for (const TMZGSekcja& s : r.Sekcje) {
        if (!nast && !DelayStateOn(s.Stan)) continue;
        for (const TMZGItPrzeb& e : s.It)
            if (e.It == c && (!TylkoD || e.D)) return true;
    }
    // In the overlap only circuits marked D count, so its other circuits remain free for other
    // routes.
    if (!TylkoD && (nast || DelayStateOn(r.DrOchr.Stan)))
        for (const TMZGItPrzeb& e : r.DrOchr.It)
            if (e.It == c && e.D) return true;
    return false;
}

// Routes ending at module m are passed over, so that a search starting there can continue from the
// route that leads to it. A negative m makes no exception.
bool TMZG::FItWolnyOdPrzeb(int32_t c, int32_t m) const
{
    for (const TMZGPrzebieg& r : PrzebZap)
        if ((m < 0 || FModulSygn(r.SygnK) != m) && FItWPrzeb(c, r, false)) return false;
    return true;
}

// The counterpart for D entries: here m excuses the routes that start at it, not those that end
// there.
bool TMZG::FItWolnyOdPrzebD(int32_t c, int32_t m) const
{
    for (const TMZGPrzebieg& r : PrzebZap)
        if ((m < 0 || FModulSygn(r.SygnP) != m) && FItWPrzeb(c, r, true)) return false;
    return true;
}

// Counts only sections that are on, and neither the overlap nor a pending route. FPrzebWarSekc
// relies on it to tell a track shared by shunting from one otherwise locked.
bool TMZG::FTorWPrzebMan(int32_t t) const
{
    if (t < 0) return false;
    for (const TMZGPrzebieg& r : PrzebZap) {
        if (!FPrzebMan(r)) continue;
        for (const TMZGSekcja& s : r.Sekcje) {
            if (!DelayStateOn(s.Stan)) continue;
            for (const TMZGTorPrzeb& e : s.Tor)
                if (e.Tor == t) return true;
        }
    }
    return false;
}

// Dispatches on the module type; a type or number without a table entry counts as free. The answer
// holds for the current step only, since it depends on KrokWej and KrokStart.
bool TMZG::FElemWolny(int32_t m, bool Lagodnie) const
{
    const int32_t n = FNrWTypie(m);
    const bool man = FPrzebManSzuk();
    const int32_t e = KrokWej;
    switch (FTypModulu(m)) {
    case MZGTypZW: {
        if (!Poprawny(TabZW, n)) return true;
        const TMZGZW& z = TabZW[static_cast<size_t>(n)];
        return FStanItWolny(z.Stan.It, -1, false) && FItWolnyOdPrzeb(z.NrIt, KrokStart);
    }
    case MZGTypST: {
        if (!Poprawny(TabST, n)) return true;
        const TMZGST& x = TabST[static_cast<size_t>(n)];
        return FStanItWolny(x.Stan.It, -1, false) && FItWolnyOdPrzeb(x.NrIt, KrokStart) && FSTWolny(n);
    }
    case MZGTypTor: {
        if (!Poprawny(TabTor, n)) return true;
        const TMZGTor& t = TabTor[static_cast<size_t>(n)];
        return FStanItWolny(t.Stan.It, n, Lagodnie) && FItWolnyOdPrzeb(t.NrIt, KrokStart);
    }
    case MZGTypSygn: {
        // A signal is tested here only when entered at side 2; entry at side 1 is the case
        // FSygnKonczy handles.
        if (!Poprawny(TabSygn, n) || e != 2) return true;
        const TMZGSygn& g = TabSygn[static_cast<size_t>(n)];
        if (!man && FRNONP && g.NP && !FStanNP(g.NrNONP)) return false;
        if (g.Stan.UtwP) return false;
        // With UtwK set but UtwPoc clear, a shunting search passes and a train search is refused.
        return !g.Stan.UtwK || (man && !g.Stan.UtwPoc);
    }
    case MZGTypDo: {
        if (!Poprawny(TabDo, n)) return true;
        const TMZGStanDo& s = TabDo[static_cast<size_t>(n)].Stan;
        // An engaged element of this type stops shunting only; a train search passes it.
        return (!s.Nast && !s.Utw) || !man;
    }
    case MZGTypPrzej: {
        if (!Poprawny(TabPrzej, n)) return true;
        const TMZGPrzej& p = TabPrzej[static_cast<size_t>(n)];
        if (p.Stan.Zamk && !p.Wygas && !Awaria(p.Stan.Aw)) return true;
        if (e == 1) return !(man ? p.UzM12 : p.UzP12);
        if (e == 2) return !(man ? p.UzM21 : p.UzP21);
        return true;
    }
    case MZGTypUzal: {
        if (!Poprawny(TabUzal, n)) return true;
        const TMZGUzal& u = TabUzal[static_cast<size_t>(n)];
        if (Awaria(u.Stan.Aw)) return false;
        if (e != 1 && e != 2) return true;
        // Same byte order as in FPrzebWarSekc, but from Slowo1: shunting entered at side 2 reads
        // byte 2 + 1 = 3, a train entered at side 1 reads byte 0.
        return Bajt(u.Slowo1, (man ? 2 : 0) + (e == 2 ? 1 : 0)) != 0;
    }
    default:
        return true;
    }
}

// Entry must be at side 1. For shunting Km alone decides; NO plays no part.
bool TMZG::FSygnKonczy(int32_t n) const
{
    if (KrokWej != 1 || !Poprawny(TabSygn, n)) return false;
    const TMZGSygn& s = TabSygn[static_cast<size_t>(n)];
    if (FPrzebManSzuk()) return s.Km;
    if (!s.Kp) return false;
    if (!s.NO) return true;
    // A signal with an NO element ends a train route only from a start
    // signal that shows W24.
    const int32_t p = FTypModulu(ModP) == MZGTypSygn ? FNrWTypie(ModP) : -1;
    return Poprawny(TabSygn, p) && (TabSygn[static_cast<size_t>(p)].W24 || FWlascSygn(p, "bw24") == "1");
}

// The protection switches of a start signal: those of the plus and minus
// lists must be able to take that position; the first of the any-position
// list must be detected in a position, and the others able to take it.
bool TMZG::FListaZTo(const TOUArrayOfString& Plus, const TOUArrayOfString& Minus, const TOUArrayOfString& Dow) const
{
    // Names that give no switch number are skipped here and in the lists below.
    for (const std::string& nazwa : Plus) {
        const int32_t z = FNrZW(BezO(nazwa));
        if (z >= 0 && !FZWMozliwa(z, true, false, false)) return false;
    }
    for (const std::string& nazwa : Minus) {
        const int32_t z = FNrZW(BezO(nazwa));
        if (z >= 0 && !FZWMozliwa(z, false, true, false)) return false;
    }
    bool pierwszy = true;
    bool plus = false;
    bool minus = false;
    for (const std::string& nazwa : Dow) {
        const int32_t z = FNrZW(BezO(nazwa));
        if (z < 0) continue;
        if (pierwszy) {
            const TMZGStanZW& s = TabZW[static_cast<size_t>(z)].Stan;
            // No position is asked for yet; the general state must be good and some position
            // detected, as it becomes the reference for the rest.
            if (!FZWMozliwa(z, false, false, false) || (!s.KnP && !s.KnM)) return false;
            plus = s.KnP;
            // If the first switch lies in minus, plus is false and minus true, so the remaining
            // ones must be able to take minus. An unknown first name leaves this role to the next
            // switch.
            minus = !s.KnP;
            pierwszy = false;
        } else if (!FZWMozliwa(z, plus, minus, false)) {
            return false;
        }
    }
    return true;
}

// Stop is overlooked while ZajDozw is set, whereas a failure, Rm or Ln always refuses.
bool TMZG::FWarSygnP(int32_t n) const
{
    if (!Poprawny(TabSygn, n)) return false;
    const TMZGSygn& g = TabSygn[static_cast<size_t>(n)];
    const TMZGStanSygn& s = g.Stan;
    if (Awaria(s.Aw) || s.Rm || s.Ln || (s.Stop && !ZajDozw)) return false;
    const bool man = FPrzebManSzuk();
    if (man) {
        if ((s.UtwPoc && s.UtwK) || (s.NastPoc && s.NastK)) return false;
        // Shunting reads its protection lists from the signal's attributes at each call; the train
        // branch uses the lists already held in the signal.
        if (!FListaZTo(FListaNazw(FWlascSygn(n, "ztoplm")), FListaNazw(FWlascSygn(n, "ztomim")),
                       FListaNazw(FWlascSygn(n, "ztodowm"))))
            return false;
    } else {
        if (!g.Pbz && ((s.UtwPoc && !s.UtwMan && s.UtwK) || (s.NastPoc && !s.NastMan && s.NastK))) return false;
        if (!FListaZTo(g.ZToPl, g.ZToMi, g.ZToDow)) return false;
        // Here a number that is not valid skips the test, unlike in FPrzebWar, where a
        // non-negative one refuses.
        if (Poprawny(TabBLin, g.NrBLinWj) && !TabBLin[static_cast<size_t>(g.NrBLinWj)].MP) return false;
    }
    return !FWyklSygn(n, man, true);
}

// The attribute conditions differ by kind, and Rm or Ln refuses only a train route; the exclusions
// and the failure test at the end apply to both.
bool TMZG::FWarSygnK(int32_t n) const
{
    if (!Poprawny(TabSygn, n)) return false;
    const TMZGSygn& g = TabSygn[static_cast<size_t>(n)];
    const TMZGStanSygn& s = g.Stan;
    const bool man = FPrzebManSzuk();
    if (man) {
        if (FWlascSygn(n, "kolm") == "1" && !s.Man && !Planowanie) return false;
        if (!FZWListaMozliwa(FWlascSygn(n, "uzkpm")) || !FZWListaMozliwa(FWlascSygn(n, "uzkpmd"))) return false;
    } else {
        if ((s.UtwMan && s.UtwP) || (s.NastMan && s.NastP)) return false;
        if (!g.Pbz && ((s.UtwPoc && s.UtwP) || (s.NastPoc && s.NastP))) return false;
        if (g.Kol && !s.Poc && !Planowanie) return false;
        if (s.Rm || s.Ln) return false;
        if (g.Knit && g.ItNkn >= 0 && FZajItDozw(g.ItNkn)) return false;
        std::string knitd = FWlascSygn(n, "nknitd");
        // The nknitd value takes precedence, and knitd is read only when it is empty; with both
        // empty no circuit is tested.
        if (knitd.empty()) knitd = FWlascSygn(n, "knitd");
        if (!knitd.empty() && FZajItDozw(FNrIt(knitd))) return false;
        if (FRNONP) {
            if (g.NO && !(Poprawny(TabNO, g.NrNONP) && TabNO[static_cast<size_t>(g.NrNONP)].Wl)) return false;
            if (g.NP && FStanNP(g.NrNONP)) return false;
        }
        if (Poprawny(TabBLin, g.NrBLin)) {
            const TMZGBLin& b = TabBLin[static_cast<size_t>(g.NrBLin)];
            if (b.StanSyg == 0 || Awaria(b.Stan.Aw)) return false;
        }
        if (!FZWListaMozliwa(FWlascSygn(n, "uzkp"))) return false;
    }
    return !FWyklSygn(n, man, false) && !Awaria(s.Aw);
}

// Signal x, in its role and with its route's kind, names signal y in y's
// role and with y's route kind through one of its "wykls" attributes.
bool TMZG::FWyklNazywa(int32_t x, bool StartX, bool ManX, int32_t y, bool StartY, bool ManY) const
{
    const int32_t m = FModulSygn(x);
    if (!Poprawny(Moduly, m)) return false;
    const auto rodzaj = [](char Litera, bool Man) { return Litera == 'd' || Litera == (Man ? 'm' : 'p'); };
    for (const TOUAttribute& a : Moduly[static_cast<size_t>(m)].Wlasc) {
        // Exactly nine characters are needed for the letters at 5 to 8: the roles of x and y, then
        // their route kinds. "wyklspkmd" applies when x starts a shunting route and y ends a route
        // of either kind.
        if (a.Name.size() != 9) continue;
        const std::string nazwa = LowerCasePL(a.Name);
        if (nazwa.compare(0, 5, "wykls") != 0) continue;
        if (nazwa[5] != (StartX ? 'p' : 'k') || nazwa[6] != (StartY ? 'p' : 'k')) continue;
        if (!rodzaj(nazwa[7], ManX) || !rodzaj(nazwa[8], ManY)) continue;
        for (const std::string& inny : FListaNazw(a.Value))
            if (FNrSygn(inny) == y) return true;
    }
    return false;
}

// True means excluded; a number that is not valid gives no exclusion.
bool TMZG::FWyklSygn(int32_t n, bool Man, bool Start) const
{
    if (!Poprawny(TabSygn, n)) return false;
    for (const TMZGPrzebieg& r : PrzebZap) {
        const bool manR = FPrzebMan(r);
        // The route at n names a signal of this locked route, or this
        // route's signals name n.
        for (const bool startR : {true, false}) {
            // Both signals of the route are tried in both directions, so an exclusion written at
            // only one of the two signals works for both.
            const int32_t o = startR ? r.SygnP : r.SygnK;
            if (!Poprawny(TabSygn, o)) continue;
            if (FWyklNazywa(n, Start, Man, o, startR, manR)) return true;
            if (FWyklNazywa(o, startR, manR, n, Start, Man)) return true;
        }
    }
    return false;
}

// Entries must not be empty, since back() is read at once. "5+" asks switch 5 for plus, while "5-"
// and a plain "5" both ask for minus. A name without a switch is ignored, so an empty list passes.
bool TMZG::FZWListaMozliwa(const std::string& Tekst) const
{
    for (const std::string& pozycja : FListaNazw(Tekst)) {
        std::string nazwa = pozycja;
        bool plus = false;
        if (nazwa.back() == '+' || nazwa.back() == '-') {
            plus = nazwa.back() == '+';
            nazwa.pop_back();
        }
        const int32_t z = FNrZW(nazwa);
        if (z >= 0 && !FZWMozliwa(z, plus, !plus, false)) return false;
    }
    return true;
}

void TMZG::ObnizV(int32_t v)
{
    // Here -4 is final, and -2 stands for no limit: as an argument it changes nothing, as the
    // current value it gives way to whatever comes. Starting from -2, the calls 100, 40 and 60
    // leave 100, 40 and 40.
    if (VSzuk == -4 || v == -2) return;
    if (VSzuk == -2 || VSzuk > v) VSzuk = v;
}
