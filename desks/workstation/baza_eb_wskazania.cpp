// The EB workstations' line-block indicators (a fixed table of input
// patterns, first match wins) and the route analysis behind picking a route
// on the diagram: which routes the picked signals allow, what to offer next
// and the element list of the route command.

#include <algorithm>
#include <array>

#include "core/text_pl.h"
#include "core/utils.h"
#include "desks/workstation/baza_eb.h"
#include "desks/workstation/baza_eb_polecenie.h"
#include "desks/workstation/zestawy_symboli.h"

namespace {

// The ten parts a row colours, in the order of the table's columns.
enum TCzescBL { cStodj, cStprz, cProdj, cPrprz, cPrsr, cSzodj, cSzprz, cSkp, cNp, cNo, LiczbaCzesciBL };
using TWierszBL = std::array<int8_t, LiczbaCzesciBL>;

// A row matches only when its whole mask equals the inputs that are on, so an extra active input
// rejects the row. Each combination that should light normally therefore needs a row of its own,
// such as {2, 7}, {2, 7, 9} and {2, 7, 9, 11}.
struct TWzorBL {
    uint16_t Wejscia;  // bit k - 1 for input k (1 to 14)
    // Colour codes for KolorBL, placed by TCzescBL; a code of 0 leaves the part without a colour.
    TWierszBL Kody;
};

// Builds a row's mask from 1-based input numbers: W({1, 3}) gives 1 | 4 = 5, and W({}) gives 0,
// the pattern with no input on. Numbers must start at 1, because k - 1 is the shift count.
constexpr uint16_t W(std::initializer_list<int> Wejscia)
{
    uint16_t w = 0;
    for (const int k : Wejscia) w = static_cast<uint16_t>(w | (1u << (k - 1)));
    return w;
}

// stodj, stprz, prodj, prprz, prsr, szodj, szprz, skp, np, no.
const TWzorBL TabelaBL[] = {
    {W({}), {1, 1, 0, 0, 1, 0, 0, 0, 0, 0}},
    {W({1, 3}), {-2, 0, 2, 0, 0, 0, 0, 0, 0, 0}},
    {W({1, 5}), {2, 0, -2, 0, 0, 0, 0, 0, 0, 0}},
    {W({1, 6}), {2, 0, -2, 0, 0, 0, 0, 0, 0, 0}},
    {W({1}), {2, 0, 2, 0, 0, 0, 0, 0, 0, 0}},
    {W({1, 13}), {6, 0, 6, 0, 0, 0, 0, 0, 0, 0}},
    {W({1, 13, 14}), {-3, 0, -3, 0, 0, 0, 0, 0, 0, 0}},
    {W({1, 14}), {-3, 0, -3, 0, 0, 0, 0, 0, 0, 0}},
    {W({1, 7}), {2, 0, 3, 0, 0, 0, 0, 0, 0, 0}},
    {W({1, 8}), {3, 0, 3, 0, 0, 0, 0, 0, 0, 0}},
    {W({2, 3}), {0, -2, 0, 2, 0, 0, 0, 0, 0, 0}},
    {W({2, 3, 4}), {0, -2, 0, 2, 0, 0, 2, 0, 0, 0}},
    {W({2, 4}), {0, 2, 0, 2, 0, 0, 2, 0, 0, 0}},
    {W({2, 5}), {0, -2, 0, -2, 0, 0, 0, 0, 0, 0}},
    {W({2, 6}), {0, 2, 0, -2, 0, 0, 0, 0, 0, 0}},
    {W({2}), {0, 2, 0, 2, 0, 0, 0, 0, 0, 0}},
    {W({2, 13}), {0, 6, 0, 6, 0, 0, 0, 0, 0, 0}},
    {W({2, 14}), {0, -3, 0, -3, 0, 0, 0, 0, 0, 0}},
    {W({2, 9}), {0, 2, 0, 2, 0, 0, -2, 0, 0, 0}},
    {W({2, 11}), {0, 2, 0, 2, 0, 0, 0, 4, 0, 0}},
    {W({2, 9, 11}), {0, 2, 0, 2, 0, 0, -2, 4, 0, 0}},
    {W({2, 10}), {0, 2, 0, 2, 0, 0, 4, -4, 0, 0}},
    {W({2, 10, 11}), {0, 2, 0, 2, 0, 0, 4, 4, 0, 0}},
    {W({2, 10, 11, 12}), {0, 2, 0, 2, 0, 0, 4, 4, 0, 0}},
    {W({2, 7}), {0, 2, 0, 3, 0, 0, 0, 0, 0, 0}},
    {W({2, 7, 9}), {0, 2, 0, 3, 0, 0, -2, 0, 0, 0}},
    {W({2, 7, 11}), {0, 2, 0, 3, 0, 0, 0, 4, 0, 0}},
    {W({2, 7, 9, 11}), {0, 2, 0, 3, 0, 0, -2, 4, 0, 0}},
    {W({2, 7, 10}), {0, 2, 0, 3, 0, 0, 4, -4, 0, 0}},
    {W({2, 7, 10, 11}), {0, 2, 0, 3, 0, 0, 4, 4, 0, 0}},
    {W({2, 7, 10, 11, 12}), {0, 2, 0, 3, 0, 0, 4, 4, 0, 0}},
    {W({2, 8}), {0, 3, 0, 3, 0, 0, 0, 0, 0, 0}},
    {W({2, 8, 9}), {0, 3, 0, 3, 0, 0, -2, 0, 0, 0}},
    {W({2, 8, 11}), {0, 3, 0, 3, 0, 0, 0, 4, 0, 0}},
    {W({2, 8, 9, 11}), {0, 3, 0, 3, 0, 0, -2, 4, 0, 0}},
    {W({2, 8, 10}), {0, 3, 0, 3, 0, 0, 4, -4, 0, 0}},
    {W({2, 8, 10, 11}), {0, 3, 0, 3, 0, 0, 4, 4, 0, 0}},
    {W({2, 8, 10, 11, 12}), {0, 3, 0, 3, 0, 0, 4, 4, 0, 0}},
};

// The colour pair of an indicator code: k >= 0 steady, -k colour k blinking
// with nothing, -8 white blinking with red.
TPKWParaKolorow KolorBL(int32_t Kod, bool EB300)
{
    // Values are in blue-green-red byte order, so 0x0000FF is red and 0x00FFFF yellow. Code 0
    // falls to the default, -1.
    auto kolor = [EB300](int32_t k) -> TColor {
        switch (k) {
        case 1: return EB300 ? 0x808080 : 0xC0C0C0;
        case 2: return 0x00FFFF;
        case 3: return 0x0000FF;
        case 4: return 0x00FF00;
        case 5: return 0xFFFF00;
        case 6: return 0xFF00FF;
        case 7: return 0xFFFFFF;
        default: return -1;
        }
    };
    // Must come before the general negative case, which would look up colour 8 and get -1 instead
    // of the white and red pair.
    if (Kod == -8) return {0xFFFFFF, 0x0000FF};
    if (Kod < 0) return {kolor(-Kod), -1};
    return {kolor(Kod), -2};
}

}  // namespace

void TMNBazEB::UstawSymboleEB()
{
    // The symbol set has to be loaded first, since the lookups below search what PKW then holds.
    if (EB300)
        WczytajZestawEB300(PKW, Folder + "/");
    else
        WczytajZestawEB3(PKW, Folder + "/");
    SymbBlin = PKW.SzSymbZnajdz("blin");
    SymbBlinv = PKW.SzSymbZnajdz("blinv");
    const std::pair<int32_t*, const char*> czesci[] = {
        {&PBlinStodj, "stodj"}, {&PBlinStprz, "stprz"}, {&PBlinProdj, "prodj"}, {&PBlinPrprz, "prprz"},
        {&PBlinPrsr, "prsr"},   {&PBlinSzodj, "szodj"}, {&PBlinSzprz, "szprz"}, {&PBlinSkp, "skp"},
        {&PBlinNp, "np"},       {&PBlinNo, "no"},       {&PBlinTlo, "tlo"}};
    // Part numbers are looked up in "blin" only, yet UstawStanBlokady applies them to "blinv" too,
    // so both symbols must keep these parts under the same numbers.
    for (const auto& [pole, nazwa] : czesci) *pole = PKW.SzSymbZnajdzPLinie(SymbBlin, nazwa);
}

// Recolours diagram block d from the inputs of line block b. We[0] to We[13] are inputs 1 to 14 of
// the table; We[14] and We[15] override the table, with We[14] taking precedence.
void TMNBazEB::UstawStanBlokady(int32_t d, int32_t b, const TMNBazEBWejsciaBL& We)
{
    const int32_t sz = PKW.BlokNrSzSymb(d);
    // A negative symbol number is refused before the comparison, so it can't match a symbol field
    // that is itself negative.
    if (sz < 0 || (sz != SymbBlin && sz != SymbBlinv)) return;
    // The parts are changed in this local copy and reach the diagram only through
    // BlokUstawStanSymb at the end.
    TPKWStanSymb s = PKW.BlokStanSymb(d);
    // Gives null for a part the symbol lacks, and callers then skip it. The pointers lead into
    // s.PLinie, so that list must not be resized while they are in use.
    auto czesc = [&s](int32_t p) -> TPKWStanPLinia* {
        return p >= 0 && static_cast<std::size_t>(p) < s.PLinie.size() ? &s.PLinie[static_cast<std::size_t>(p)]
                                                                        : nullptr;
    };
    const TMZG& m = GetMZG();
    if (EB300)
        if (TPKWStanPLinia* t = czesc(PBlinTlo))
            t->Wypelnienie = {m.FStanModulSpec(m.FModulBLin(b)) != 0 ? 0x00C0FF : -1, -2};
    const bool skp = m.FWlascBLin(b, "pskp") == "1";

    TWierszBL kody{};
    // Lights just three parts and leaves the others at 0. Despite the name, the sign of the code
    // decides: 7 is steady white, -7 blinks.
    auto migaj = [&kody](int32_t Kod) { kody[cStodj] = kody[cStprz] = kody[cPrsr] = static_cast<int8_t>(Kod); };
    if (We[14]) {
        migaj(7);
    } else if (We[15]) {
        migaj(EB300 ? -8 : -7);
    } else {
        // We is 0-based, so bit k stands for input k + 1, as in W. With We[0] and We[2] on, the
        // mask is 5 and row {1, 3} gives stodj blinking yellow and prodj steady yellow. Inputs 1
        // and 2 together give 3, which no row has, so the block blinks white.
        uint16_t wzor = 0;
        for (int k = 0; k < 14; ++k)
            if (We[static_cast<std::size_t>(k)]) wzor = static_cast<uint16_t>(wzor | (1u << k));
        const auto it = std::find_if(std::begin(TabelaBL), std::end(TabelaBL),
                                     [wzor](const TWzorBL& w) { return w.Wejscia == wzor; });
        if (it != std::end(TabelaBL))
            kody = it->Kody;
        else
            migaj(-7);
    }
    // Done after the table lookup, so a block without the "pskp" property never shows the skp
    // colour of its row.
    if (!skp) kody[cSkp] = 0;
    // Must follow the order of TCzescBL, because one index c picks both the part and its code.
    const int32_t p[LiczbaCzesciBL] = {PBlinStodj, PBlinStprz, PBlinProdj, PBlinPrprz, PBlinPrsr,
                                       PBlinSzodj, PBlinSzprz, PBlinSkp,   PBlinNp,    PBlinNo};
    for (int c = 0; c < LiczbaCzesciBL; ++c)
        if (TPKWStanPLinia* t = czesc(p[c])) t->Wypelnienie = KolorBL(kody[static_cast<std::size_t>(c)], EB300);
    PKW.BlokUstawStanSymb(d, s);
    Odswiez = true;
}

// ---- Route analysis ----

void TMNBazEB::UstalObszary()
{
    // Obszary is a flat list of pairs. Fewer than two entries are replaced by a single pair with
    // an empty first half; an odd count loses its last entry, so "A,B,C" leaves A and B.
    const TMZG& m = GetMZG();
    SkrotPosterunku = m.FWlasc("skrot");
    Obszary = SplitStr(m.FWlasc("nazwy"), ",", false);
    if (Obszary.size() < 2)
        Obszary = {"", m.FWlasc("nazwa")};
    else if (Obszary.size() % 2 != 0)
        Obszary.pop_back();
}

// Ties each element's number within its type to the diagram element of the same name.
// AnalizaPrzebiegu later reads lists 1 and 3 by that number to get back from a module to the
// diagram.
void TMNBazEB::RejestrujElementyPKW()
{
    const TMZG& m = GetMZG();
    TIntfUZ& u = GetIntfUZ();
    for (int32_t i = 0; i < m.FLiczbaZW(); ++i) {
        if (m.FTypZW(i) == 1) u.ObjListaADodaj(1, i, {PKW.ZwrZnajdz(m.FNazwaZW(i))}, true);
        if (m.FTypZW(i) == 2) u.ObjListaADodaj(2, i, {PKW.WkZnajdz(m.FNazwaZW(i))}, true);
    }
    for (int32_t i = 0; i < m.FLiczbaSygn(); ++i) u.ObjListaADodaj(3, i, {PKW.SygnZnajdz(m.FNazwaSygn(i))}, true);
    for (int32_t i = 0; i < m.FLiczbaBLin(); ++i) u.ObjListaADodaj(10, i, {PKW.BlokZnajdz(m.FNazwaBLin(i))}, true);
}

// Goes from diagram index to name, to list number, to module; -1 means the signal isn't in list 3.
int32_t TMNBazEB::FModulSygnPKW(int32_t i) const
{
    const int32_t n = GetIntfUZ().ObjZnajdzPL(3, PKW.SygnNazwa(i));
    return n >= 0 ? GetMZG().FModulSygn(n) : -1;
}

int32_t TMNBazEB::FModulZWPKW(int32_t i) const
{
    const int32_t n = GetIntfUZ().ObjZnajdzPL(1, PKW.ZwrNazwa(i));
    return n >= 0 ? GetMZG().FModulZW(n) : -1;
}

void TMNBazEB::AnalizaPrzebiegu(const TOUArrayOfInteger& Sygnaly, const TOUArrayOfInteger& Zwrotnice,
                                TOUArrayOfInteger& OfSygnaly, TOUArrayOfInteger& OfZwrotnice,
                                TOUArrayOfInteger& SygnalyPrzeb, bool& Pociagowy, bool& Manewrowy)
{
    // The outputs are emptied before the inputs are read, so a caller must not pass one vector as
    // both.
    OfSygnaly.clear();
    OfZwrotnice.clear();
    SygnalyPrzeb.clear();
    Pociagowy = Manewrowy = false;
    TMZG& m = GetMZG();
    const TIntfUZ& u = GetIntfUZ();
    TOUArrayOfInteger sygn, zw;
    for (const int32_t i : Sygnaly)
        if (const int32_t mod = FModulSygnPKW(i); mod >= 0) sygn.push_back(mod);
    for (const int32_t i : Zwrotnice)
        if (const int32_t mod = FModulZWPKW(i); mod >= 0) zw.push_back(mod);
    // Drops negative indices and duplicates, since both passes below add to the same lists.
    auto dodaj = [](TOUArrayOfInteger& Lista, int32_t v) {
        if (v >= 0 && !ContainsInt(Lista, v)) Lista.push_back(v);
    };
    // The train pass runs first, then the shunting one. Offers from both are merged, and both
    // flags may end up true.
    for (const bool man : {false, true}) {
        TOUArrayOfInteger posrednie, zwWyboru, lancuch;
        bool pelny = false;
        const bool jest = m.FSzukajPrzeb(sygn, zw, man, false, true, true, posrednie, zwWyboru, lancuch, pelny);
        for (const int32_t mod : posrednie)
            if (m.FTypModulu(mod) == 1) dodaj(OfSygnaly, u.ObjListaA(3, m.FNrWTypie(mod), 0));
        for (const int32_t mod : zwWyboru)
            if (m.FTypModulu(mod) == 7) dodaj(OfZwrotnice, u.ObjListaA(1, m.FNrWTypie(mod), 0));
        // Goes through neighbouring pairs of the chain: three signals give pairs 0-1 and 1-2.
        // Writing k + 1 < size keeps an empty chain from wrapping the unsigned bound.
        if (EB300 && pelny) {
            for (std::size_t k = 0; k + 1 < lancuch.size(); ++k) {
                TOUArrayOfInteger sel;
                m.FWarPrzebZW(lancuch[k], lancuch[k + 1], zw, -1, false, man, false, false, true, false, sel);
                for (const int32_t mod : sel)
                    if (m.FTypModulu(mod) == 7) dodaj(OfZwrotnice, u.ObjListaA(1, m.FNrWTypie(mod), 0));
            }
        }
        // The shunting chain is used only if the train pass left SygnalyPrzeb empty.
        if (jest && !lancuch.empty() && SygnalyPrzeb.empty())
            for (const int32_t mod : lancuch) SygnalyPrzeb.push_back(u.ObjListaA(3, m.FNrWTypie(mod), 0));
        if (pelny) (man ? Manewrowy : Pociagowy) = true;
    }
}

// Orders the picked elements along the route. With signals {5, 9}, points {2, 4} and route {5, 7,
// 9}, it writes 5, then the points fitting 5-7, then those fitting 7-9, then 9. Signal 7 isn't
// named because it wasn't picked, but it still bounds both sections.
std::string TMNBazEB::TekstPrzebiegu(const TOUArrayOfInteger& Sygnaly, const TOUArrayOfInteger& Zwrotnice,
                                     const TOUArrayOfInteger& SygnalyPrzeb)
{
    std::string tekst;
    std::vector<bool> sUzyty(Sygnaly.size(), false), zUzyty(Zwrotnice.size(), false);
    TMZG& m = GetMZG();
    for (std::size_t r = 0; r < SygnalyPrzeb.size(); ++r) {
        const int32_t s = SygnalyPrzeb[r];
        for (std::size_t k = 0; k < Sygnaly.size(); ++k)
            if (Sygnaly[k] == s && !sUzyty[k]) {
                AppendWithSep(tekst, " ", WielkieAscii(PKW.SygnNazwa(s)));
                sUzyty[k] = true;
                break;
            }
        // The last route signal has no section after it, and once all points are written there is
        // nothing left to place.
        if (r + 1 >= SygnalyPrzeb.size() || std::find(zUzyty.begin(), zUzyty.end(), false) == zUzyty.end()) continue;
        const int32_t a = FModulSygnPKW(s), b = FModulSygnPKW(SygnalyPrzeb[r + 1]);
        if (a < 0 || b < 0) continue;
        // Points on a variant between the two signals, from the last picked.
        for (std::size_t k = Zwrotnice.size(); k-- > 0;) {
            if (zUzyty[k]) continue;
            const int32_t z = FModulZWPKW(Zwrotnice[k]);
            // A point is passed over only when neither variant kind runs through it. Once written
            // it is marked used, so it appears in the first section it fits and not again.
            if (z < 0 || (m.FNrWarZW(a, b, false, z) < 0 && m.FNrWarZW(a, b, true, z) < 0)) continue;
            AppendWithSep(tekst, " ", WielkieAscii(PKW.ZwrNazwa(Zwrotnice[k])));
            zUzyty[k] = true;
        }
    }
    // Whatever the route didn't place is appended in picking order, signals before points. With an
    // empty SygnalyPrzeb this produces the whole text.
    for (std::size_t k = 0; k < Sygnaly.size(); ++k)
        if (!sUzyty[k]) AppendWithSep(tekst, " ", WielkieAscii(PKW.SygnNazwa(Sygnaly[k])));
    for (std::size_t k = 0; k < Zwrotnice.size(); ++k)
        if (!zUzyty[k]) AppendWithSep(tekst, " ", WielkieAscii(PKW.ZwrNazwa(Zwrotnice[k])));
    return tekst;
}
