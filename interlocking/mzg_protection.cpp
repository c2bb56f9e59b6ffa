// Flank protection and the overlap: the elements that protect a route from
// the side and the stretch beyond its end signal, found by the walks of
// modes 1, 2 and 3 and collected into the Zb... lists until PrzeniesZb moves
// them into a section.

#include <algorithm>
#include <cstdint>
#include <string>

#include "core/attributes.h"
#include "core/text_pl.h"
#include "interlocking/mzg.h"
#include "interlocking/mzg_index.h"

namespace {

bool ZawieraIt(const std::vector<TMZGItPrzeb>& Lista, int32_t c)
{
    return std::any_of(Lista.begin(), Lista.end(), [c](const TMZGItPrzeb& e) { return e.It == c; });
}

}  // namespace

// Empties the lists the walks share. NrDoZnal is left alone, since PrzeniesZb reads it after this
// call.
void TMZG::KasujZb()
{
    ZbZW.clear();
    ZbST.clear();
    ZbIt.clear();
    ZbTor.clear();
    ZbSygn.clear();
    ZbMod.clear();
}

// True means "no objection", not "collected": with flank circuits switched off, in a manual search
// without OBMan, or for an invalid circuit nothing is added. Wymus overrides OBKnIt but not the
// manual exemption.
bool TMZG::FOchrIt(int32_t c, bool Wymus)
{
    if ((FPrzebManSzuk() && !OBMan) || !(OBKnIt || Wymus) || !Poprawny(TabIt, c)) return true;
    if (SprStan) {
        const TMZGIt& it = TabIt[static_cast<size_t>(c)];
        if ((it.Zaj && !ZajDozw) || it.StanyAw.Aw0 || it.StanyAw.Aw2) return false;
    }
    TMZGItPrzeb e = NowyItPrzeb(c, -1);
    e.Ob = true;
    ZbIt.push_back(e);
    return true;
}

// A circuit the flank walk passes, collected once.
bool TMZG::FOchrItKrok(int32_t c)
{
    // The order matters: FOchrIt adds an entry, so it may run only once the circuit is known not
    // to be in the list.
    return c < 0 || ZawieraIt(ZbIt, c) || FOchrIt(c, false);
}

bool TMZG::FOchrSygn(int32_t s)
{
    if ((FPrzebManSzuk() && !OBMan) || !OBKnSygn) return true;
    // Unlike an invalid circuit in FOchrIt, an unknown signal is a failure, because the protection
    // it should give is missing.
    if (!Poprawny(TabSygn, s)) return false;
    if (SprStan) {
        const TMZGSygn& g = TabSygn[static_cast<size_t>(s)];
        const TMZGStanSygn& st = g.Stan;
        if (st.Poc || st.Man || st.Sz || g.SzWl || st.NastP || st.Aw.Aw0 || st.Aw.Aw2) return false;
    }
    ZbSygn.push_back(NowySygnPrzeb(s, -1));
    return true;
}

bool TMZG::FOchrZW(const std::string& Nazwa, bool Plus, bool Minus, bool Ob, bool Du)
{
    const int32_t z = FNrZW(Nazwa);
    if (z < 0) return false;
    // Tested before the entry is made, so a switch that cannot take the position does not get into
    // ZbZW.
    if (SprStan && !FZWMozliwa(z, Plus, Minus, true)) return false;
    TMZGZWPrzeb e = NowyZWPrzeb(z, -1, Plus, Minus);
    e.Ob = Ob;
    e.Du = Du;
    // Set only in a manual search with OBManUs on and OBMan off, and not for switches taken from
    // the Du lists.
    e.Us = Ob && !Du && FPrzebManSzuk() && OBManUs && !OBMan;
    ZbZW.push_back(e);
    return true;
}

// All the elements named must pass. The first failure ends the work, and entries collected before
// it stay in the lists.
bool TMZG::FOchrIOB(const TMZGIOB& Iob)
{
    for (const std::string& n : Iob.Zp)
        if (!FOchrZW(n, true, false, true, false)) return false;
    for (const std::string& n : Iob.Zm)
        if (!FOchrZW(n, false, true, true, false)) return false;
    for (const std::string& n : Iob.I) {
        const int32_t c = FNrIt(n);
        // Forced, so a circuit named explicitly is collected even when OBKnIt is off.
        if (c < 0 || !FOchrIt(c, true)) return false;
    }
    for (const std::string& n : Iob.S) {
        const int32_t s = FNrSygn(n);
        if (s < 0 || !FOchrSygn(s)) return false;
    }
    return true;
}

// Handles the attribute of one leg of a switch: empty or "0" asks for nothing, "i" for the circuit
// beyond the leg, "z" or "1" for the neighbouring switch and, failing that, the circuit. Another
// value gives false.
bool TMZG::FIzUkr(int32_t m, int32_t k)
{
    const int32_t z = FNrWTypie(m);
    if (FTypModulu(m) != MZGTypZW || !Poprawny(TabZW, z)) return true;
    const std::string wartosc = LowerCasePL(FWlascModulu(m, k == 2 ? "izukrp" : "izukrm"));
    if (wartosc.empty() || wartosc == "0") return true;
    const int32_t wlasny = TabZW[static_cast<size_t>(z)].NrIt;

    // Up to five modules beyond the leg, through overlap, variant and st
    // elements, to a track or a switch.
    int32_t obwod = -1;
    int32_t obwodST = -1;
    int32_t sasiad = -1;
    int32_t sasiadWej = -1;
    int32_t modul = -1;
    int32_t koniec = -1;
    FPolaczenie(m, k, modul, koniec);
    for (int32_t i = 0; i < 5 && modul >= 0; ++i) {
        const int32_t typ = FTypModulu(modul);
        const int32_t nr = FNrWTypie(modul);
        if (typ == MZGTypTor && Poprawny(TabTor, nr)) {
            obwod = TabTor[static_cast<size_t>(nr)].NrIt;
            break;
        }
        if (typ == MZGTypZW && Poprawny(TabZW, nr)) {
            obwod = TabZW[static_cast<size_t>(nr)].NrIt;
            // Only a switch entered by a leg can be turned away from this one; entered by its
            // common end, it contributes just its circuit.
            if (koniec == 2 || koniec == 3) {
                sasiad = nr;
                sasiadWej = koniec;
            }
            break;
        }
        if (typ == MZGTypST && Poprawny(TabST, nr) && obwodST < 0 && TabST[static_cast<size_t>(nr)].NrIt != wlasny)
            obwodST = TabST[static_cast<size_t>(nr)].NrIt;
        if (typ != MZGTypDo && typ != MZGTypWar && typ != MZGTypST) break;
        // Leaves by the opposite end: 1 and 2 belong together, and so do 3 and 4.
        const int32_t dalej = koniec == 1 ? 2 : koniec == 2 ? 1 : koniec == 3 ? 4 : 3;
        // FPolaczenie writes its result into modul, so the starting module is passed as a copy.
        const int32_t z0 = modul;
        FPolaczenie(z0, dalej, modul, koniec);
    }
    // A differing circuit met on an st element on the way is nearer than the track or switch found
    // later, so it takes precedence.
    if (obwodST >= 0) obwod = obwodST;

    bool przezZW = false;
    if (wartosc == "i") {
        if (obwod < 0) return false;
    } else if (wartosc == "z" || wartosc == "1") {
        przezZW = sasiad >= 0;
        if (!przezZW && obwod < 0) return false;
    } else {
        return false;
    }
    if (przezZW) {
        // The neighbouring switch must lead away from the joint.
        const bool plus = sasiadWej == 3;
        // A switch already collected in the same position is marked rather than added a second
        // time.
        for (TMZGZWPrzeb& e : ZbZW)
            if (e.ZW == sasiad && e.Plus == plus && e.Minus == !plus) {
                e.Ukr = true;
                e.Us = false;
                return true;
            }
        TMZGZWPrzeb e = NowyZWPrzeb(sasiad, -1, plus, !plus);
        e.Ob = e.Ukr = true;
        ZbZW.push_back(e);
        return !SprStan || FZWMozliwa(sasiad, plus, !plus, true);
    }
    // The same circuit on both sides leaves nothing further to collect.
    if (obwod == wlasny) return true;
    if (ZawieraIt(ZbIt, obwod)) return true;
    TMZGItPrzeb e = NowyItPrzeb(obwod, -1);
    e.Ukr = true;
    ZbIt.push_back(e);
    return !SprStan || !FZajIt(obwod);
}

// Finds the protection for end k of switch or st module m and adds it to the Zb lists; Nowa starts
// them afresh, otherwise earlier entries are kept. An explicit list of elements takes the place of
// the walk.
bool TMZG::FOchrBoczna(int32_t m, int32_t k, bool Nowa, bool DodListy, bool BezSciezki)
{
    if (Nowa) {
        KasujZb();
    }
    const int32_t typ = FTypModulu(m);
    const int32_t nr = FNrWTypie(m);
    const bool zw = typ == MZGTypZW && Poprawny(TabZW, nr);
    const bool st = typ == MZGTypST && Poprawny(TabST, nr) && k >= 1 && k <= 4;
    if (!zw && !st) return false;
    const bool man = FPrzebManSzuk();
    const int32_t wlasny = zw ? TabZW[static_cast<size_t>(nr)].NrIt : TabST[static_cast<size_t>(nr)].NrIt;
    // Remembers the circuits known beforehand and the module's own, so the closing check concerns
    // only those added here.
    std::vector<int32_t> znane;
    for (const TMZGItPrzeb& e : ZbIt) znane.push_back(e.It);
    znane.push_back(wlasny);

    bool potrzebna = !BezSciezki && !(man && !OBMan && !OBManUs);
    const TMZGIOB* lista = nullptr;
    if (zw) {
        const TMZGZW& z = TabZW[static_cast<size_t>(nr)];
        // End 1 (the walk from a switch's common end) has no list of its own.
        lista = k == 2 ? &z.IobPl : k == 3 ? &z.IobMi : nullptr;
        // These conditions only lift the need for flank protection; the joint and the Du lists
        // below are still handled.
        if (z.Typ == 2 || z.Typ == 3) potrzebna = false;
        if (k == 2 && !z.Wopl && !FIobNiepusty(z.IobPl)) potrzebna = false;
        if (k == 3 && !z.Womi && !FIobNiepusty(z.IobMi)) potrzebna = false;
    } else {
        const TMZGST& x = TabST[static_cast<size_t>(nr)];
        // The index is in range because st was accepted only with k from 1 to 4.
        lista = &x.Iob[k - 1];
        const bool ob[4] = {x.Ob1, x.Ob2, x.Ob3, x.Ob4};
        if (!ob[k - 1] && !FIobNiepusty(*lista)) potrzebna = false;
    }

    bool wynik = true;
    if (potrzebna) {
        if (zw && k != 1 && man && OBMan && FWlascModulu(m, k == 2 ? "oobmanp" : "oobmanm") == "1") {
            wynik = true;
        } else if (lista != nullptr && FIobNiepusty(*lista)) {
            wynik = FOchrIOB(*lista);
        } else {
            // The walk reports success through this member, so a result from an earlier walk must
            // be cleared first.
            OchrZnal = false;
            if (FModulPolacz(m, k) < 0) {
                wynik = true;  // an unconnected end needs nothing
            } else {
                FSciezka(m, k, 1, true, 0);
                wynik = OchrZnal;
                if (wynik && OBKnIt) {
                    // A protecting switch's own circuit is not a flank circuit.
                    std::erase_if(ZbIt, [this](const TMZGItPrzeb& c) {
                        return std::any_of(ZbZW.begin(), ZbZW.end(), [&](const TMZGZWPrzeb& e) {
                            return (e.Ob || e.Du) && Poprawny(TabZW, e.ZW) &&
                                   TabZW[static_cast<size_t>(e.ZW)].NrIt == c.It;
                        });
                    });
                }
            }
        }
    }
    if (zw && (k == 2 || k == 3) && (Nowa || DodListy)) {
        if (wynik) wynik = FIzUkr(m, k);
        const bool poc = !man;
        const auto klucz = [&](const std::string& Podst) {
            // The plain attribute comes first; outside a manual search the name with "p" added is
            // read when the plain one is empty.
            std::string w = FWlascModulu(m, Podst);
            if (w.empty() && poc) w = FWlascModulu(m, Podst + "p");
            return w;
        };
        const std::string plusy = klucz(k == 2 ? "dumzp" : "dupzp");
        const std::string minusy = klucz(k == 2 ? "dumzm" : "dupzm");
        // Once something has failed the remaining names are passed over, so the failure is kept.
        for (const std::string& n : FListaNazw(plusy))
            if (wynik) wynik = FOchrZW(n, true, false, false, true);
        for (const std::string& n : FListaNazw(minusy))
            if (wynik) wynik = FOchrZW(n, false, true, false, true);
    }
    if (SprStan && wynik)
        for (const TMZGItPrzeb& e : ZbIt)
            if (std::find(znane.begin(), znane.end(), e.It) == znane.end() && !FItWolnyOdPrzebD(e.It, -1))
                return false;
    return wynik;
}

bool TMZG::FObDo(int32_t z, bool Plus) const
{
    // "obdop": passing into minus needs the plus leg protected; "obdom" the
    // other way; without the attribute the setting decides.
    std::string w;
    // The indexes are used without a test, so z must be a valid switch with a valid module. An
    // attribute that is present decides even when it is not "1": the answer is then no.
    if (!AttrTryGetStr(Moduly[static_cast<size_t>(TabZW[static_cast<size_t>(z)].Modul)].Wlasc,
                       Plus ? "obdom" : "obdop", w, true))
        return DoOB;
    return w == "1";
}

// Decides whether overlap d suits the signal in SygnDo, which has to be set beforehand. The first
// entry of Pred that fits decides; Sygn = -1 fits any signal.
bool TMZG::FDoPrzyjmuje(int32_t d)
{
    if (!Poprawny(TabDo, d)) return false;
    const TMZGDo& x = TabDo[static_cast<size_t>(d)];
    const bool wym = Poprawny(Moduly, x.Modul) && Moduly[static_cast<size_t>(x.Modul)].ZnWym;
    for (const TMZGDoPred& p : x.Pred) {
        if (p.Sygn != SygnDo && p.Sygn != -1) continue;
        // V = -2 is accepted for any VSzuk. Otherwise VSzuk = 60 accepts an entry of 80 but not
        // one of 40, unless the overlap is the required one.
        bool przyjmuje = p.V == -2 || (VSzuk != -2 && p.V >= VSzuk) || wym;
        // While overlap variants are being built, only the required overlap counts.
        if (BudowaWarDo) przyjmuje = wym;
        if (!przyjmuje) continue;
        // A required overlap is accepted even if its V is too low, and the route pays for it: with
        // VSzuk = 60 and an entry of 40, V is lowered to 40.
        if (wym && p.V != -2 && (VSzuk == -2 || p.V <= VSzuk)) ObnizV(p.V);
        return true;
    }
    return false;
}

bool TMZG::FDoElemWolny(int32_t c, const TMZGStanIt& s)
{
    if (SprStan) {
        if ((s.Zaj && !ZajDozw) || s.Zamk || s.Aw.Aw0 || s.Aw.Aw2 || s.Rm || s.Ln) return false;
        const bool st = FTypModulu(KrokModul) == MZGTypST;
        const int32_t e = KrokWej;
        // The end entered gives the direction of travel. End 3 is K12 on an st element but K21 on
        // a switch.
        const bool k12 = e == 1 || (st && e == 3);
        const bool k21 = e == 2 || (!st && e == 3) || (st && e == 4);
        // A locked circuit is no obstacle if it is locked by an overlap, or by a train route
        // running in the same direction.
        if (s.Utw && !s.UtwDo && !(s.UtwPoc && ((k12 && s.K12) || (k21 && s.K21)))) return false;
        if (s.NastMan) return false;
        if (s.NastPoc && !((k12 && s.NastK12) || (k21 && s.NastK21))) return false;
        if (!FItWolnyOdPrzebD(c, KrokStart)) return false;
    }
    if (c >= 0) {
        TMZGItPrzeb e = NowyItPrzeb(c, -1);
        e.D = true;
        ZbIt.push_back(e);
    }
    return true;
}

// Finds the overlap beyond signal module m. On success the elements wait in the Zb lists and
// NrDoZnal holds the overlap found, or -1 when none was needed.
bool TMZG::FDrOchr(int32_t m)
{
    KasujZb();
    NrDoZnal = -1;
    bool wynik = false;
    const int32_t g = FTypModulu(m) == MZGTypSygn ? FNrWTypie(m) : -1;
    if (Poprawny(TabSygn, g)) {
        const int32_t vbdo = TabSygn[static_cast<size_t>(g)].Vbdo;
        // No overlap is needed for a manual route, or when Vbdo is -2 or at least VSzuk; VSzuk =
        // 40 with Vbdo = 40 is enough.
        if (FPrzebManSzuk() || vbdo == -2 || (VSzuk != -2 && vbdo >= VSzuk)) return true;
        // Marks from an earlier search are wiped before the walk of mode 2 from the required
        // overlap, which precedes the main walk of mode 3.
        for (TMZGZW& z : TabZW) z.ZnDo2 = z.ZnDo3 = false;
        int32_t wymagany = -1;
        for (const TMZGDo& d : TabDo)
            if (Poprawny(Moduly, d.Modul) && Moduly[static_cast<size_t>(d.Modul)].ZnWym) wymagany = d.Modul;
        if (wymagany >= 0) FSciezka(wymagany, 1, 2, true, 0);
        SygnDo = g;
        DoZnal = false;
        FSciezka(m, 2, 3, true, 0);
        wynik = DoZnal;
        if (wynik && SprStan && Poprawny(TabDo, NrDoZnal)) {
            wynik = FZWListaMozliwa(FWlascDo(NrDoZnal, "uzkp"));
            if (wynik && BudowaWarDo) wynik = FZWListaMozliwa(FWlascDo(NrDoZnal, "uzkps"));
        }
    }
    if (!wynik && !PlanDo) {
        // Once more with the switches' present positions.
        PlanDo = true;
        wynik = FDrOchr(m);
        PlanDo = false;
    }
    return wynik;
}

void TMZG::PrzeniesZb(TMZGSekcja& s, int32_t Gwob)
{
    // The entries are copied in the loop so that Gwob can be stamped on them.
    for (TMZGZWPrzeb e : ZbZW) {
        e.Gwob = Gwob;
        s.ZW.push_back(e);
    }
    s.ST.insert(s.ST.end(), ZbST.begin(), ZbST.end());
    s.Tor.insert(s.Tor.end(), ZbTor.begin(), ZbTor.end());
    for (TMZGSygnPrzeb e : ZbSygn) {
        e.Gwob = Gwob;
        s.Sygn.push_back(e);
    }
    s.Mod.insert(s.Mod.end(), ZbMod.begin(), ZbMod.end());
    for (TMZGItPrzeb e : ZbIt) {
        // A circuit the section already has keeps its first entry with its flags; the other kinds
        // are appended without such a test.
        if (ZawieraIt(s.It, e.It)) continue;
        e.Gwob = Gwob;
        s.It.push_back(e);
    }
    KasujZb();
    // Without an overlap found, the section keeps the Do it already had.
    if (NrDoZnal >= 0) s.Do = NrDoZnal;
}
