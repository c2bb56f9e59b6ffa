// Shunting and local-control areas switched on and off by the operator.

#include <cstdint>
#include <string>
#include <vector>

#include "core/utils.h"
#include "interlocking/mzg.h"
#include "interlocking/mzg_index.h"

// The switch of a required position shows exactly that position.
bool TMZG::FPolozenieOb(const TMZGRejonManOb& Ob) const
{
    if (!Poprawny(TabZW, Ob.ZW)) return true;
    const TMZGStanZW& s = TabZW[static_cast<size_t>(Ob.ZW)].Stan;
    return s.KnP == Ob.Plus && s.KnM == Ob.Minus;
}

// Names is a comma list of variant names; "oob" skips the position checks.
// An area is switched on only while its required positions are taken and
// none of its elements is engaged by routes; it is switched off only while
// the other areas that rely on it have their positions.
bool TMZG::UstawRejonMan(int32_t n, bool Wl, const std::string& Nazwy, bool TylkoSprawdz)
{
    if (!Poprawny(TabRejonMan, n)) return false;
    TMZGRejonMan& a = TabRejonMan[static_cast<size_t>(n)];
    if (a.Wl == Wl) return true;
    const bool bezPolozen = Nazwy == "oob";
    const TOUArrayOfString warianty = FListaNazw(Nazwy);
    const auto wariant = [&](const std::string& Tekst) { return ContainsStr(warianty, Tekst, false); };
    bool wynik = true;
    if (Wl) {
        if (!bezPolozen)
            for (const TMZGRejonManOb& ob : a.Ob) {
                if (wariant(ob.Tekst) || !Poprawny(TabZW, ob.ZW)) continue;
                const TMZGStanZW& s = TabZW[static_cast<size_t>(ob.ZW)].Stan;
                if (!FPolozenieOb(ob) || s.ZadP || s.ZadM) wynik = false;
            }
        for (const int32_t z : a.ZW) {
            if (!Poprawny(TabZW, z)) continue;
            const TMZGStanZW& s = TabZW[static_cast<size_t>(z)].Stan;
            if (s.ZadP || s.ZadM || s.TrzymDroga || s.TrzymDo) wynik = false;
            if (s.TrzymOb) {
                // Held by flank protection only in a position the area requires.
                bool wymagane = false;
                for (const TMZGRejonManOb& ob : a.Ob)
                    if (ob.ZW == z && ob.Plus == s.KnP && ob.Minus == s.KnM) wymagane = true;
                if (!wymagane) wynik = false;
            }
        }
        const auto wolny = [](const TMZGStanIt& s) { return !s.Utw && !s.NastK12 && !s.NastK21 && !s.ItUtw && !s.ItNast; };
        for (const int32_t c : a.It) {
            for (const TMZGZW& e : TabZW)
                if (e.NrIt == c && !wolny(e.Stan.It)) wynik = false;
            for (const TMZGTor& e : TabTor)
                if (e.NrIt == c && !wolny(e.Stan.It)) wynik = false;
            for (const TMZGST& e : TabST)
                if (e.NrIt == c && !wolny(e.Stan.It)) wynik = false;
        }
        for (const int32_t g : a.Sygn) {
            if (!Poprawny(TabSygn, g)) continue;
            const TMZGStanSygn& s = TabSygn[static_cast<size_t>(g)].Stan;
            if (s.UtwP || (s.UtwK && s.UtwPoc)) wynik = false;
        }
    } else if (!bezPolozen) {
        for (size_t j = 0; j < TabRejonMan.size(); ++j) {
            const TMZGRejonMan& inny = TabRejonMan[j];
            if (static_cast<int32_t>(j) == n || wariant(inny.Nazwa)) continue;
            for (const TMZGRejonManOb& ob : inny.Ob)
                if (ob.Rejon == n && !FPolozenieOb(ob)) wynik = false;
        }
    }
    if (wynik && !TylkoSprawdz) {
        a.Wl = Wl;
        a.Zmiana = true;
        PrzeliczStany();
    }
    return wynik;
}

bool TMZG::FStanRejonMan(int32_t n) const
{
    return Poprawny(TabRejonMan, n) && TabRejonMan[static_cast<size_t>(n)].Wl;
}
