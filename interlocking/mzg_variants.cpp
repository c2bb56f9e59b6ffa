// Route variants: the routes between two signals listed from the route
// table or enumerated by searches (both positions of the start signal's
// forced switches, the alternative overlap, every combination of the
// branching switches), their names and descriptions, and the two queries
// on the route table.

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>

#include "core/attributes.h"
#include "core/log.h"
#include "core/text_pl.h"
#include "core/types.h"
#include "core/utils.h"
#include "interlocking/mzg.h"
#include "interlocking/mzg_index.h"

// The inputs of one variant listing that its nested searches share.
struct TMZG::TMZGWarKontekst {
    // Start, Koniec and Do hold module numbers, while PierwszyWym below is an index into TabZW. Do
    // stays at -1 when the caller asks for no particular overlap.
    int32_t Start = -1;
    int32_t Koniec = -1;
    int32_t Do = -1;
    bool Man = false;
    // SprSt and BezSygnalu are copied into the members SprStan and ZajDozw before each search, so
    // nested searches run under the same conditions as the first one.
    bool SprSt = false;
    bool Wszystkie = false;
    bool Opisz = false;
    bool BezSygnalu = false;
    // Points at the caller's list and is not owned here. Nested searches append to it, so a
    // reference to one of its elements must not be kept across a search.
    TMZGTablicaPrzeb* Warianty = nullptr;
    // The next variant number. It runs on through nested searches and through both forced passes:
    // if the plus pass stores variants 0 to 2, the minus pass begins at 3.
    int32_t Licznik = 0;
    // The forced switches by name and the pass: 0 none, 1 plus, 2 minus.
    int32_t PierwszyWym = -1;
    int32_t Przebieg = 0;
};

namespace {

// Counts the overlap's switches as well as the sections' ones, and also entries without Droga,
// unlike the "warpref" count in the variants' ordering.
int32_t LiczZW(const TMZGPrzebieg& r, bool TylkoMinus)
{
    int32_t n = 0;
    const auto sekcja = [&](const TMZGSekcja& s) {
        for (const TMZGZWPrzeb& e : s.ZW)
            if (!TylkoMinus || e.Minus) ++n;
    };
    for (const TMZGSekcja& s : r.Sekcje) sekcja(s);
    sekcja(r.DrOchr);
    return n;
}

// The module names a digit 1 to 9 after its last "_".
bool NumerToru(const std::string& Nazwa)
{
    // Without any "_" the whole name is tested. "It_12a" and "3" pass; "It_01" fails on its
    // leading zero, and a name ending in "_" fails because nothing is left.
    const size_t p = Nazwa.rfind('_');
    const std::string reszta = p == std::string::npos ? Nazwa : Nazwa.substr(p + 1);
    return !reszta.empty() && reszta[0] >= '1' && reszta[0] <= '9';
}

// Keeps the order of first insertion. A coupled pair whose two switches are both named by the
// signal would otherwise enter the forced list twice.
void DodajRaz(TOUArrayOfInteger& Lista, int32_t m)
{
    if (!ContainsInt(Lista, m)) Lista.push_back(m);
}

}  // namespace

// Wraps the real listing so that an EORVAError thrown by a search does not reach the caller. The
// forced lists and the overlap-building state are members that outlive the call, so they are reset
// here, and the caller gets an empty list rather than a partial one. Other exception types pass
// through.
void TMZG::FWariantyPrzeb(int32_t Start, int32_t Koniec, const TOUArrayOfInteger& Przez, int32_t Do, bool Man,
                          bool SprSt, bool Wszystkie, bool Opisz, TMZGTablicaPrzeb& Warianty, bool BezSygnalu)
{
    try {
        FWariantyPrzebWew(Start, Koniec, Przez, Do, Man, SprSt, Wszystkie, Opisz, Warianty, BezSygnalu);
    } catch (const EORVAError& e) {
        OdrzucPetle("FWariantyPrzeb", e);
        WymPlus.clear();
        WymMinus.clear();
        BudowaWarDo = false;
        WarDoIdx = -1;
        WarDoOpis.clear();
        Warianty.clear();
    }
}

void TMZG::FWariantyPrzebWew(int32_t Start, int32_t Koniec, const TOUArrayOfInteger& Przez, int32_t Do, bool Man,
                             bool SprSt, bool Wszystkie, bool Opisz, TMZGTablicaPrzeb& Warianty, bool BezSygnalu)
{
    Warianty.clear();
    PrzeliczJesliZmiana();
    // A full listing drops the caller's intermediate modules and overlap, because the enumeration
    // has to start from an unconstrained route.
    const TOUArrayOfInteger przez = Wszystkie ? TOUArrayOfInteger{} : Przez;
    if (Wszystkie) Do = -1;
    if (TylkoTabPrzeb) {
        TOUArrayOfInteger indeksy;
        // The table mode returns copies of stored routes and runs no search, so the forced
        // switches play no part in it. BezSygnalu is handed over as IgnStop.
        FSzukajWTab(Start, Koniec, przez, {}, {}, Do, Man, SprSt, BezSygnalu, indeksy);
        for (const int32_t i : indeksy) Warianty.push_back(TabPrzeb[static_cast<size_t>(i)]);
    } else {
        TMZGWarKontekst k;
        k.Start = Start;
        k.Koniec = Koniec;
        k.Do = Do;
        k.Man = Man;
        k.SprSt = SprSt;
        k.Wszystkie = Wszystkie;
        k.Opisz = Opisz;
        k.BezSygnalu = BezSygnalu;
        k.Warianty = &Warianty;
        SprStan = SprSt;
        ZajDozw = BezSygnalu;
        TOUArrayOfInteger wymuszone;
        const int32_t sp = FNrWTypie(Start);
        if (FTypModulu(Start) == MZGTypSygn && Poprawny(TabSygn, sp)) {
            TOUArrayOfString nazwy = TabSygn[static_cast<size_t>(sp)].ZToDow;
            // The shunting list "ztodowm" is only a fallback: a signal with a ZToDow list uses
            // that list for shunting routes too.
            if (Man && nazwy.empty()) nazwy = FListaNazw(FWlascSygn(sp, "ztodowm"));
            for (const std::string& n : nazwy) {
                const int32_t z = FNrZW(BezO(n));
                if (z < 0) continue;
                // Only the first name that resolves to a switch is remembered, and only for the
                // description. The forcing itself covers all the resolved ones.
                if (k.PierwszyWym < 0) k.PierwszyWym = z;
                DodajRaz(wymuszone, FModulZW(z));
                // The coupled switch is forced to the same position as its partner, so both must
                // be in the list.
                const int32_t sprz = TabZW[static_cast<size_t>(z)].NrSprz;
                if (Poprawny(TabZW, sprz)) DodajRaz(wymuszone, FModulZW(sprz));
            }
        }
        // The plus pass comes first, and it is the only one unless all variants are wanted. With
        // no forced switches Przebieg stays 0 and a single free search is made.
        if (!wymuszone.empty()) {
            WymPlus = wymuszone;
            k.Przebieg = 1;
        }
        FTabPrzebZapisz(k, przez, {}, {}, -1);
        if (Wszystkie && !wymuszone.empty()) {
            // Plus must be emptied before minus is filled, or the same switches would be demanded
            // in both positions at once.
            WymPlus.clear();
            WymMinus = wymuszone;
            k.Przebieg = 2;
            FTabPrzebZapisz(k, przez, {}, {}, -1);
        }
        // These lists are not arguments of the search, so entries left here would carry the
        // forcing beyond this listing.
        WymPlus.clear();
        WymMinus.clear();
        KasujZnaczniki();
    }

    if (Opisz) {
        // A lone variant has nothing to be told apart from, so its variant text is blanked. Among
        // several, number 0 carries no numeral in its name and gets "_z" instead.
        if (Warianty.size() == 1) AttrSet(Warianty[0].Wlasc, "opiswar", "", false);
        else if (Warianty.size() > 1 && Warianty[0].Wariant == 0) Warianty[0].Nazwa += "_z";
    }

    // Three or more searched variants of one route: the preferred first.
    if (Warianty.size() < 3) return;
    const TMZGPrzebieg& p = Warianty[0];
    for (size_t i = 1; i < Warianty.size(); ++i) {
        const TMZGPrzebieg& r = Warianty[i];
        // One route with another end, start or kind, or a later one numbered below 1, leaves the
        // whole list in the order found.
        if (r.SygnP != p.SygnP || r.SygnK != p.SygnK || FPrzebMan(r) != FPrzebMan(p) || r.Wariant < 1) return;
    }
    const auto pref = [this](const TMZGPrzebieg& r) {
        int32_t n = 0;
        const auto sekcja = [&](const TMZGSekcja& s) {
            for (const TMZGZWPrzeb& e : s.ZW)
                if (e.Droga && FWlascZW(e.ZW, "warpref") == "1") ++n;
        };
        for (const TMZGSekcja& s : r.Sekcje) sekcja(s);
        sekcja(r.DrOchr);
        return n;
    };
    // With equal V, more "warpref" switches win, then fewer minus positions, then fewer switches.
    // With different V, -2 goes ahead of the rest and otherwise the larger V goes first. A pair
    // containing -4 is never exchanged, so V values 40, -4, 100 stay in that order.
    const auto przed = [&](const TMZGPrzebieg& a, const TMZGPrzebieg& b) {
        // b (the later one) goes before a.
        if (a.V == b.V) {
            const int32_t pa = pref(a), pb = pref(b);
            if (pb != pa) return pb > pa;
            const int32_t ma = LiczZW(a, true), mb = LiczZW(b, true);
            if (mb != ma) return mb < ma;
            return LiczZW(b, false) < LiczZW(a, false);
        }
        if (a.V == -4 || b.V == -4) return false;
        if (b.V == -2) return a.V != -2;
        return a.V != -2 && b.V > a.V;
    };
    // The rules do not always form an order (speeds against switch counts),
    // so the passes are bounded; an order needs at most as many passes as
    // there are variants.
    bool zamiana = true;
    for (size_t przejscie = 0; zamiana && przejscie <= Warianty.size(); ++przejscie) {
        zamiana = false;
        for (size_t i = 0; i + 1 < Warianty.size(); ++i) {
            TMZGPrzebieg& a = Warianty[i];
            TMZGPrzebieg& b = Warianty[i + 1];
            if (!przed(a, b)) continue;
            std::swap(a, b);
            // Number and name are swapped back, so they belong to the place in the list and not to
            // the route. The first place keeps its number and "_z" name, while the descriptions in
            // Wlasc move with the route.
            std::swap(a.Wariant, b.Wariant);
            std::swap(a.Nazwa, b.Nazwa);
            zamiana = true;
        }
    }
}

// Searches one route under the given constraints, appends it and then calls itself for routes
// derived from it. A call with Do set adds at most one variant, since both recursive parts need Do
// below 0. A failed search ends its branch, so nothing is derived from it.
void TMZG::FTabPrzebZapisz(TMZGWarKontekst& k, const TOUArrayOfInteger& Przez, const TOUArrayOfInteger& Plus,
                           const TOUArrayOfInteger& Minus, int32_t Do)
{
    KasujZnaczniki();
    SprStan = k.SprSt;
    ZajDozw = k.BezSygnalu;
    // Either value may be -1 for none, and the maximum then yields the one that is set.
    const int32_t doEf = std::max(Do, k.Do);
    std::string slad = FNazwaModulu(k.Start) + "-" + FNazwaModulu(k.Koniec);
    for (const int32_t m : Przez) slad.append(" ").append(FNazwaModulu(m));
    for (const int32_t m : Plus) slad.append(" ").append(FNazwaModulu(m)).append("+");
    for (const int32_t m : Minus) slad.append(" ").append(FNazwaModulu(m)).append("-");
    if (doEf >= 0) slad += " Do:" + FNazwaModulu(doEf);
    if (k.Man) slad += " man";

    if (!FWyznaczPrzeb(k.Start, k.Koniec, Przez, Plus, Minus, doEf, k.Man)) {
        if (k.Opisz) Log("MZG", "FTabPrzebZapisz: nie można wyznaczyć " + slad);
        return;
    }
    if (!FZapiszPrzeb(k.Start, k.Man)) {
        if (k.Opisz) Log("MZG", "FTabPrzebZapisz: nie można zapisać " + slad);
        return;
    }
    // An empty route returns before the counter moves, so it leaves no gap in the variant numbers.
    if (PrzebRob.Sekcje.empty()) return;
    PrzebRob.Wariant = k.Licznik++;
    TMZGTablZwrKier rozgalezne;
    // Collected into a local list now, because the nested searches below rebuild PrzebRob.
    FZWRozgalezne(rozgalezne);

    if (k.Opisz) {
        TMZGPrzebieg& r = PrzebRob;
        r.Nazwa = FNazwaPrzeb(r, true);
        std::string opis, cel, opisSekc, opisWar;
        FOpisPrzeb(r, opis, cel, opisSekc);
        // Names the forced pass first, for example the switch name with "+" in pass 1 and "-" in
        // pass 2, unless "oopiswar" is "1" for that switch. The branching switches follow,
        // separated by commas.
        if (k.Przebieg != 0 && k.PierwszyWym >= 0 && FWlascZW(k.PierwszyWym, "oopiswar") != "1")
            opisWar = FNazwaZW(k.PierwszyWym) + (k.Przebieg == 1 ? "+" : "-");
        for (const TMZGZwrKier& z : rozgalezne) {
            if (FWlascZW(z.ZW, "oopiswar") == "1") continue;
            if (!opisWar.empty()) opisWar += ", ";
            opisWar += FNazwaZW(z.ZW) + (z.Plus ? "+" : z.Minus ? "-" : "");
        }
        if (BudowaWarDo && Do >= 0) {
            std::string dow = FWlascSygn(r.SygnK, "opisdow");
            if (dow.empty()) dow = "skr. Do";
            if (!opisWar.empty()) opisWar += ", ";
            opisWar += dow;
            // This text is meant for the base variant, not for the one being built. It is left in
            // a member for the calling level to append after the nested search returns.
            WarDoOpis = FWlascSygn(r.SygnK, "opisdoz");
        }
        AttrSet(r.Wlasc, "opis", opis, false);
        AttrSet(r.Wlasc, "cel", cel, false);
        AttrSet(r.Wlasc, "opiswar", opisWar, false);
        AttrSet(r.Wlasc, "opissekc", opisSekc, false);
    }
    k.Warianty->push_back(PrzebRob);
    // A copy, since the nested search for the alternative overlap overwrites PrzebRob.
    const TMZGPrzebieg dodany = PrzebRob;

    if (Do < 0) {
        const int32_t sk = dodany.SygnK;
        const int32_t alt = FNrModulu(FWlascSygn(sk, "warsdo"), MZGTypDo);
        // V of 61 or more, or -2, is enough to try the alternative overlap. V of 60 or less needs
        // "warsdok" set to "1", and -4 rules it out altogether.
        if (dodany.V != -4 && (dodany.V > 60 || dodany.V == -2 || FWlascSygn(sk, "warsdok") == "1") && alt >= 0) {
            BudowaWarDo = true;
            WarDoOpis.clear();
            // An index and not a reference: the nested search appends to the same vector, which
            // may move its elements.
            WarDoIdx = static_cast<int32_t>(k.Warianty->size()) - 1;
            FTabPrzebZapisz(k, Przez, Plus, Minus, alt);
            BudowaWarDo = false;
            if (!WarDoOpis.empty() && Poprawny(*k.Warianty, WarDoIdx)) {
                TOUAttrArray& w = (*k.Warianty)[static_cast<size_t>(WarDoIdx)].Wlasc;
                std::string t = AttrGetStr(w, "opiswar", "", false);
                AttrSet(w, "opiswar", t.empty() ? WarDoOpis : t + ", " + WarDoOpis, false);
            }
            WarDoOpis.clear();
            WarDoIdx = -1;
        }
    }

    if (Do < 0 && k.Wszystkie) {
        // Every combination of the branching switches' positions, once.
        TOUArrayOfInteger plusy, minusy;
        for (const TMZGZwrKier& z : rozgalezne) {
            const int32_t m = FModulZW(z.ZW);
            TOUArrayOfInteger& przeciwna = z.Plus ? minusy : plusy;
            // Each step flips one switch while those before it stay pinned as found. From A+ B+ it
            // searches A-, then A+ B-. The nested call for A- adds A- B- if A is reported there
            // with Wymus, since such a switch is pinned but not flipped again. Dropping the
            // pinning would list combinations repeatedly.
            if (!z.Wymus) {
                przeciwna.push_back(m);
                FTabPrzebZapisz(k, {}, plusy, minusy, -1);
                przeciwna.pop_back();
            }
            (z.Plus ? plusy : minusy).push_back(m);
        }
    }
}

// Builds start, "_" and end in lower case, with "m" after the start for shunting unless it already
// begins with "tm". Variant 0 adds no numeral; higher ones add the Roman number and "w".
std::string TMZG::FNazwaPrzeb(const TMZGPrzebieg& Przeb, bool Unikalna) const
{
    std::string nazwa = LowerCasePL(FNazwaSygn(Przeb.SygnP));
    if (FPrzebMan(Przeb) && nazwa.rfind("tm", 0) != 0) nazwa += "m";
    nazwa += "_" + LowerCasePL(FNazwaSygn(Przeb.SygnK));
    if (Przeb.Wariant > 0) nazwa += "_" + IntToRoman(Przeb.Wariant) + "w";
    if (Unikalna && FNrPrzebNazwa(nazwa) >= 0) {
        // Names are compared with the route table only, not with variants listed so far. If "a_b"
        // and "a_b_1" are each in the table once, the result is "a_b_2".
        int32_t n = 1;
        while (FNrPrzebNazwa(nazwa + "_" + std::to_string(n)) >= 0) ++n;
        nazwa += "_" + std::to_string(n);
    }
    return nazwa;
}

int32_t TMZG::FNrPrzebNazwa(const std::string& Nazwa) const
{
    int32_t wynik = -1;
    for (size_t i = 0; i < TabPrzeb.size(); ++i) {
        if (TabPrzeb[i].Nazwa != Nazwa) continue;
        // Two routes with the same name give -2, distinct from -1 for none, so a caller cannot
        // take either of them by mistake.
        if (wynik >= 0) return -2;
        wynik = static_cast<int32_t>(i);
    }
    return wynik;
}

// Builds the "from" and "to" phrases separately, each from the first source that yields text: the
// signal's own attribute, then the line block, the track, and finally a signal name. The section
// text reuses the "to" phrase, so it has to be composed last.
void TMZG::FOpisPrzeb(const TMZGPrzebieg& Przeb, std::string& Opis, std::string& Cel, std::string& OpisSekc) const
{
    Opis.clear();
    Cel.clear();
    OpisSekc.clear();
    const int32_t sp = Przeb.SygnP;
    const int32_t sk = Przeb.SygnK;
    const auto torZa = [this](int32_t s) {
        int32_t m = -1, k = -1;
        // Only the module joined at end 1 of the signal counts, and only a track whose name passes
        // NumerToru. An empty result sends the caller on to its next source.
        FPolaczenie(FModulSygn(s), 1, m, k);
        return FTypModulu(m) == MZGTypTor && NumerToru(FNazwaModulu(m)) ? FNazwaModulu(m) : std::string();
    };
    const auto torSzl = [this](int32_t b) {
        const std::string t = FWlascBLin(b, "tznazwa");
        return t.empty() ? FNazwaBLin(b) : t;
    };

    std::string od = FWlascSygn(sp, "opisp");
    // The block the start signal enters, also when the schema names it.
    int32_t bWj = -1;
    for (int32_t b = 0; b < static_cast<int32_t>(TabBLin.size()) && bWj < 0; ++b)
        if (sp >= 0 && TabBLin[static_cast<size_t>(b)].SygnWj == sp) bWj = b;
    if (!od.empty()) {
    } else if (bWj >= 0) {
        od = FWlascBLin(bWj, "opisp");
        if (od.empty() && !FWlascBLin(bWj, "opis").empty()) od = "z " + FWlascBLin(bWj, "opis");
        if (od.empty()) od = "z toru szl. " + torSzl(bWj);
    } else if (!FWlascSygn(sp, "opistor").empty()) {
        od = "z toru " + FWlascSygn(sp, "opistor");
    } else if (!torZa(sp).empty()) {
        od = "z toru " + torZa(sp);
    } else {
        od = "spod " + FNazwaSygn(sp);
    }

    std::string doT = FWlascSygn(sk, "opisk");
    const int32_t bWyj = Poprawny(TabSygn, sk) ? TabSygn[static_cast<size_t>(sk)].NrBLin : -1;
    const bool naSzlak = FPrzebPoc(Przeb) && bWyj >= 0;
    // The signal's own text is taken as it stands. Cel is still empty in this case and is filled
    // after the chain.
    if (!doT.empty()) {
    } else if (naSzlak) {
        doT = FWlascBLin(bWyj, "opisk");
        if (doT.empty() && !FWlascBLin(bWyj, "opis").empty()) doT = "do " + FWlascBLin(bWyj, "opis");
        if (doT.empty()) doT = "na tor szl. " + torSzl(bWyj);
        Cel = torSzl(bWyj);
    } else if (!FWlascSygn(sk, "opistor").empty()) {
        Cel = FWlascSygn(sk, "opistor");
        doT = "na tor " + Cel;
    } else if (!torZa(sk).empty()) {
        Cel = torZa(sk);
        doT = "na tor " + Cel;
    } else {
        // Beyond the last signal the route passes from behind, unless a
        // facing switch follows it: the route's modules in running order,
        // along the positions it asks of its switches.
        std::string za;
        int32_t m = FModulSygn(sp);
        int32_t k = 2;
        const int32_t koniec = FModulSygn(sk);
        // The number of modules bounds the walk, so a closed loop in the track layout cannot keep
        // it running.
        for (size_t krok = 0; krok < Moduly.size(); ++krok) {
            int32_t n = -1, e = -1;
            FPolaczenie(m, k, n, e);
            if (n < 0 || n == koniec) break;
            const int32_t typ = FTypModulu(n);
            // Arriving at end 2 means the signal is passed from behind. A later one replaces it,
            // so the last one before the end signal remains.
            if (typ == MZGTypSygn && e == 2) za = FNazwaModulu(n);
            if (typ == MZGTypZW && e == 1) {
                // A facing switch makes the signal found before it ambiguous as a destination, so
                // it is forgotten. The walk leaves by end 2 for plus or 3 for minus, and stops if
                // no section lists the switch with Droga.
                za.clear();
                const int32_t z = FNrWTypie(n);
                int32_t noga = -1;
                for (const TMZGSekcja& s : Przeb.Sekcje)
                    for (const TMZGZWPrzeb& x : s.ZW)
                        if (x.ZW == z && x.Droga) noga = x.Plus ? 2 : 3;
                if (noga < 0) break;
                k = noga;
            } else if (typ == MZGTypZW) {
                // Entered from either leg, a switch is always left by end 1, so its position does
                // not matter here.
                k = 1;
            } else {
                // Other modules are crossed straight through: ends 1 and 2 belong together, as do
                // 3 and 4.
                k = e == 1 ? 2 : e == 2 ? 1 : e == 3 ? 4 : 3;
            }
            m = n;
        }
        if (!za.empty()) {
            Cel = za;
            doT = "za " + za;
        }
        if (doT.empty()) {
            Cel = FNazwaSygn(sk);
            doT = "do " + Cel;
        }
    }
    const std::string cel = FWlascSygn(sk, "cel");
    // The "cel" attribute replaces only the destination name. The "to" phrase has been built
    // already and keeps its wording.
    if (!cel.empty()) Cel = cel;
    if (Cel.empty()) Cel = FNazwaSygn(sk);

    // Routes onto a line block put the destination first unless "opisk" is given or "odwrop" is
    // "0"; "odwrop" set to "1" does it for any route. "z toru 1 na tor szl. A" then becomes "na
    // tor szl. A z toru 1".
    const bool odwrotnie = (naSzlak && FWlascSygn(sk, "opisk").empty() && FWlascSygn(sk, "odwrop") != "0") ||
                           FWlascSygn(sk, "odwrop") == "1";
    Opis = odwrotnie ? doT + " " + od : od + " " + doT;

    if (Przeb.Sekcje.size() > 1) {
        const TMZGSekcja& s = Przeb.Sekcje.front();
        std::string t;
        int32_t kol = -1;
        for (const TMZGZWPrzeb& e : s.ZW)
            if (e.Droga && e.Kol > kol) {
                kol = e.Kol;
                t = "od rozjazdu " + FNazwaZW(e.ZW);
            }
        // Continues with the highest Kol found among the switches, so the furthest element of the
        // first section is named. With switches at 2 and 5 and an st element at 4, the switch at 5
        // stays; on a tie the switch wins too.
        for (const TMZGSTPrzeb& e : s.ST)
            if (e.Kol > kol) {
                kol = e.Kol;
                t = "od skrzyżowania " + FNazwaST(e.ST);
            }
        if (!t.empty()) OpisSekc = t + " " + doT;
    }
}

// Returns indices into TabPrzeb, not copies. Empty Przez, Plus and Minus lists restrict nothing,
// and neither does a Do of -1.
void TMZG::FSzukajWTab(int32_t Start, int32_t Koniec, const TOUArrayOfInteger& Przez, const TOUArrayOfInteger& Plus,
                       const TOUArrayOfInteger& Minus, int32_t Do, bool Man, bool Spr, bool IgnStop,
                       TOUArrayOfInteger& Indeksy) const
{
    Indeksy.clear();
    for (size_t i = 0; i < TabPrzeb.size(); ++i) {
        const TMZGPrzebieg& r = TabPrzeb[i];
        if (r.Sekcje.empty() || FModulSygn(r.SygnP) != Start || FModulSygn(r.SygnK) != Koniec ||
            FPrzebMan(r) != Man)
            continue;
        // The overlap is tested like a section, so an intermediate module or a wanted position may
        // also be met there.
        const auto zawiera = [&](const auto& Test) {
            for (const TMZGSekcja& s : r.Sekcje)
                if (Test(s)) return true;
            return Test(r.DrOchr);
        };
        const auto przez = [&](int32_t m) {
            return zawiera([&](const TMZGSekcja& s) {
                return std::any_of(s.ZW.begin(), s.ZW.end(),
                                   [&](const TMZGZWPrzeb& e) { return e.Droga && FModulZW(e.ZW) == m; }) ||
                       std::any_of(s.ST.begin(), s.ST.end(), [&](const TMZGSTPrzeb& e) { return FModulST(e.ST) == m; }) ||
                       std::any_of(s.Tor.begin(), s.Tor.end(),
                                   [&](const TMZGTorPrzeb& e) { return FModulTor(e.Tor) == m; }) ||
                       std::any_of(s.Mod.begin(), s.Mod.end(), [&](const TMZGModPrzeb& e) { return e.Modul == m; });
            });
        };
        const auto polozenie = [&](int32_t m, bool Pl) {
            return zawiera([&](const TMZGSekcja& s) {
                return std::any_of(s.ZW.begin(), s.ZW.end(), [&](const TMZGZWPrzeb& e) {
                    return e.Droga && FModulZW(e.ZW) == m && (Pl ? e.Plus : e.Minus);
                });
            });
        };
        if (!std::all_of(Przez.begin(), Przez.end(), przez)) continue;
        if (!std::all_of(Plus.begin(), Plus.end(), [&](int32_t m) { return polozenie(m, true); })) continue;
        if (!std::all_of(Minus.begin(), Minus.end(), [&](int32_t m) { return polozenie(m, false); })) continue;
        if (Do >= 0 && FModulDo(r.DrOchr.Do) != Do) continue;
        if (Spr && !FPrzebWar(r, false, false, true, IgnStop)) continue;
        const auto n = static_cast<int32_t>(i);
        // Only the front is kept lowest; the rest stays in table order. Variants met as 2, 0, 1
        // give 0, 2, 1.
        if (!Indeksy.empty() && r.Wariant < TabPrzeb[static_cast<size_t>(Indeksy.front())].Wariant)
            Indeksy.insert(Indeksy.begin(), n);
        else
            Indeksy.push_back(n);
    }
}

void TMZG::FPrzebTabSygn(int32_t Start, bool Man, bool SprNowy, bool SprUtw, bool Sortuj, bool IgnStop,
                         TOUArrayOfInteger& Indeksy) const
{
    Indeksy.clear();
    for (size_t i = 0; i < TabPrzeb.size(); ++i) {
        const TMZGPrzebieg& r = TabPrzeb[i];
        if (r.Sekcje.empty() || FModulSygn(r.SygnP) != Start || FPrzebMan(r) != Man) continue;
        // SprUtw takes precedence, and SprNowy is looked at only without it. With neither set, no
        // condition is checked.
        if (SprUtw ? !FPrzebWar(r, true, false, false, IgnStop)
                   : SprNowy && !FPrzebWar(r, false, false, true, IgnStop))
            continue;
        Indeksy.push_back(static_cast<int32_t>(i));
    }
    if (!Sortuj) return;
    // Bounded as the variants' ordering: the two rules need not agree.
    bool zamiana = true;
    for (size_t przejscie = 0; zamiana && przejscie <= Indeksy.size(); ++przejscie) {
        zamiana = false;
        for (size_t i = 0; i + 1 < Indeksy.size(); ++i) {
            const TMZGPrzebieg& a = TabPrzeb[static_cast<size_t>(Indeksy[i])];
            const TMZGPrzebieg& b = TabPrzeb[static_cast<size_t>(Indeksy[i + 1])];
            // Variant number decides between routes to the same signal, minus positions between
            // routes to different ones. These can form a circle: X variant 1 with no minus goes
            // before Y with one, Y before X variant 0 with two, and that one before X variant 1.
            const bool przed = a.SygnK == b.SygnK ? b.Wariant < a.Wariant : LiczZW(b, true) < LiczZW(a, true);
            if (przed) {
                std::swap(Indeksy[i], Indeksy[i + 1]);
                zamiana = true;
            }
        }
    }
}
