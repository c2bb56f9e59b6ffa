// Reading the dependency table (".mzt") into the table interlocking.
//
// The table is TAB-separated: row 0 gives the kind of every column, row 1
// the names of the elements that have a column, and every later row is a
// route ("przeb"), a per-element setting of the elements' columns (a
// keyword such as "iz" or "tosp") or an attribute row. Cells 0 and 1 of a
// data row hold the row keyword and the route name; cell c (from 2) belongs
// to column c - 2. A header that begins with a blank or a full stop makes
// the whole table compact: runs of TABs separate like one.

#include <cstdint>
#include <string>

#include "core/attributes.h"
#include "core/text_file.h"
#include "core/text_pl.h"
#include "core/types.h"
#include "core/utils.h"
#include "interlocking/mzt.h"

namespace {

// Turns the text lines of a dependency table into linked vectors of switches, signals, track
// circuits, line blocks, crossings and routes that refer to one another by index. WczytajPlik
// works in passes: it strips comments and the property line, cuts rows into equal numbers of
// cells, classifies the columns, creates the elements of row 1, applies the setting rows and
// resolves the route columns after that. TTworca supplies starting states and adds elements that a
// cell names but no column holds. Such additions can grow a vector midway, so links are indices
// rather than pointers. ZbudujIndeksy comes last, when loading adds nothing more.
const std::string kPrefiks = "TMZT.WczytajPlik: ";

// What a column is, by the kind its header gives it.
enum class TRodzajKol {
    Inny,  // an attribute column of the routes
    ZW,
    Sygn,
    WPrzeb,
    BLin,
    NO,
    NP,
    Przej,
    It,
    SygnP,
    SygnK,
    V,
    Przs,
    Przz,
    KolSygn,
    Sdh,
    Lit,
    LitDo,
    LitU,
    LitP,
    LitZw,
    LWPrzeb,
};

// There is one of these for each header cell, so kol[c] describes cell c of the other rows, while
// the Kol stored in an element is c - 2. Element stays -1 for a column that creates no element,
// and the setting rows skip such a column.
struct TKolumna {
    std::string Rodzaj;  // the header's kind, lower case
    TRodzajKol R = TRodzajKol::Inny;
    int32_t TypZW = -1;    // for switch columns
    int32_t Element = -1;  // the element of the column in its list (row 1)
};

// The word must already be in lower case, since the comparison is exact. TypZW is written on both
// ways out: "wk" gives ZW with type 1, while "zw" gives ZW with type -1, which WczytajPlik settles
// later from the switch's name. An unknown word is no error; it makes an attribute column of type
// -1.
TRodzajKol RodzajKolumny(const std::string& Rodzaj, int32_t& TypZW)
{
    static const struct {
        const char* Nazwa;
        TRodzajKol R;
        int32_t Typ;
    } kRodzaje[] = {
        {"zwr", TRodzajKol::ZW, 0},        {"wk", TRodzajKol::ZW, 1},         {"kl", TRodzajKol::ZW, 2},
        {"zw", TRodzajKol::ZW, -1},        {"rg", TRodzajKol::ZW, 3},         {"tm", TRodzajKol::ZW, 4},
        {"tz", TRodzajKol::ZW, 5},         {"sygn", TRodzajKol::Sygn, -1},    {"wprzeb", TRodzajKol::WPrzeb, -1},
        {"blin", TRodzajKol::BLin, -1},    {"no", TRodzajKol::NO, -1},        {"np", TRodzajKol::NP, -1},
        {"przej", TRodzajKol::Przej, -1},  {"it", TRodzajKol::It, -1},        {"sygnp", TRodzajKol::SygnP, -1},
        {"sygnk", TRodzajKol::SygnK, -1},  {"v", TRodzajKol::V, -1},          {"przs", TRodzajKol::Przs, -1},
        {"przz", TRodzajKol::Przz, -1},    {"kol", TRodzajKol::KolSygn, -1},  {"sdh", TRodzajKol::Sdh, -1},
        {"lit", TRodzajKol::Lit, -1},      {"litdo", TRodzajKol::LitDo, -1},  {"litu", TRodzajKol::LitU, -1},
        {"litp", TRodzajKol::LitP, -1},    {"litzw", TRodzajKol::LitZw, -1},  {"lwprzeb", TRodzajKol::LWPrzeb, -1},
    };
    for (const auto& r : kRodzaje) {
        if (Rodzaj == r.Nazwa) {
            TypZW = r.Typ;
            return r.R;
        }
    }
    TypZW = -1;
    return TRodzajKol::Inny;
}

// The cells of one row. A cell of one full stop or one blank is empty.
TOUArrayOfString Komorki(const std::string& Linia, bool Zwarty)
{
    TOUArrayOfString k;
    std::string biezaca;
    for (std::size_t i = 0; i < Linia.size(); ++i) {
        if (Linia[i] != '\t') {
            biezaca += Linia[i];
            continue;
        }
        k.push_back(biezaca);
        biezaca.clear();
        // In a compact table the rest of a TAB run is swallowed, so two TABs in a row do not make
        // an empty cell there. An empty cell has to be written as a full stop: ".", TAB, TAB, "a"
        // gives two cells, the first one empty.
        if (Zwarty) {
            while (i + 1 < Linia.size() && Linia[i + 1] == '\t') ++i;
        }
    }
    // A TAB at the end of a line adds one empty cell in an ordinary table, but none in a compact
    // one, where it may be mere padding.
    if (!(Zwarty && biezaca.empty())) k.push_back(biezaca);
    for (std::string& s : k) {
        if (s == "." || s == " ") s.clear();
    }
    return k;
}

// Names in a cell, separated by commas and blanks.
TOUArrayOfString ListaNazw(const std::string& Komorka)
{
    // Commas become blanks first, so that "a, b" and "a b" both split into the same two names.
    std::string s = Komorka;
    for (char& c : s) {
        if (c == ',') c = ' ';
    }
    return SplitStr(s, " ", true);
}

// Searches from the end, so of several elements with the same name the one added last is found.
template <typename T>
int32_t ZnajdzOstatni(const std::vector<T>& Lista, const std::string& Nazwa)
{
    for (int32_t i = static_cast<int32_t>(Lista.size()) - 1; i >= 0; --i) {
        if (Lista[static_cast<std::size_t>(i)].Nazwa == Nazwa) return i;
    }
    return -1;
}

int32_t Ostatni(std::size_t Rozmiar)
{
    return static_cast<int32_t>(Rozmiar) - 1;
}

// Creating elements with the initial states that StartBezKn chooses, and
// finding an element by name or adding it without a column.
class TTworca {
public:
    explicit TTworca(TMZT& m) : m_(m) {}

    int32_t DodajZW(const std::string& Nazwa, int32_t Kol, int32_t Typ)
    {
        TMZTZW z;
        z.Nazwa = Nazwa;
        z.Kol = Kol;
        z.Typ = Typ;
        // Index -1 names no switch, so FStanZW answers with the starting state, which depends on
        // StartBezKn. That flag must therefore be set before the table is loaded.
        z.Stan = m_.FStanZW(-1);
        m_.ZW.push_back(std::move(z));
        return Ostatni(m_.ZW.size());
    }
    int32_t DodajSygn(const std::string& Nazwa, int32_t Kol)
    {
        TMZTSygn s;
        s.Nazwa = Nazwa;
        s.Kol = Kol;
        // With StartBezKn the signal starts at -1 instead of 0, and stays there until
        // UstawSygnWysw reports another code.
        s.Wysw = m_.StartBezKn ? -1 : 0;
        m_.Sygn.push_back(std::move(s));
        return Ostatni(m_.Sygn.size());
    }
    int32_t DodajIt(const std::string& Nazwa, int32_t Kol)
    {
        TMZTIt t;
        t.Nazwa = Nazwa;
        t.Kol = Kol;
        t.Zaj = m_.StartBezKn;
        m_.It.push_back(std::move(t));
        return Ostatni(m_.It.size());
    }
    int32_t DodajPrzej(const std::string& Nazwa, int32_t Kol)
    {
        TMZTPrzej p;
        p.Nazwa = Nazwa;
        p.Kol = Kol;
        p.Stan.OtwKn = !m_.StartBezKn;
        m_.Przej.push_back(std::move(p));
        return Ostatni(m_.Przej.size());
    }
    static int32_t DodajNONP(std::vector<TMZTNONP>& Lista, const std::string& Nazwa, int32_t Kol)
    {
        TMZTNONP e;
        e.Nazwa = Nazwa;
        e.Kol = Kol;
        Lista.push_back(std::move(e));
        return Ostatni(Lista.size());
    }

    // Finds or adds. An added switch has column -1, so no route cell can refer to it, and type -1,
    // to be settled from its name. Adding may move the vector, so references to elements taken
    // before the call must not be used after it; the same holds for the sister methods below and
    // their own vectors.
    int32_t ZW(const std::string& Nazwa)
    {
        const int32_t i = ZnajdzOstatni(m_.ZW, Nazwa);
        return i >= 0 ? i : DodajZW(Nazwa, -1, -1);
    }
    int32_t Sygn(const std::string& Nazwa)
    {
        const int32_t i = ZnajdzOstatni(m_.Sygn, Nazwa);
        return i >= 0 ? i : DodajSygn(Nazwa, -1);
    }
    int32_t It(const std::string& Nazwa)
    {
        const int32_t i = ZnajdzOstatni(m_.It, Nazwa);
        return i >= 0 ? i : DodajIt(Nazwa, -1);
    }
    int32_t NO(const std::string& Nazwa)
    {
        const int32_t i = ZnajdzOstatni(m_.NO, Nazwa);
        return i >= 0 ? i : DodajNONP(m_.NO, Nazwa, -1);
    }
    int32_t LnSz(const std::string& Nazwa)
    {
        const int32_t i = ZnajdzOstatni(m_.LnSz, Nazwa);
        if (i >= 0) return i;
        m_.LnSz.push_back(TMZTLnSz{Nazwa, false});
        return Ostatni(m_.LnSz.size());
    }

private:
    TMZT& m_;
};

// The last route of that name other than route Bez; -1.
int32_t ZnajdzPrzeb(const std::vector<TMZTPrzeb>& Przeb, const std::string& Nazwa, int32_t Bez)
{
    for (int32_t i = Ostatni(Przeb.size()); i >= 0; --i) {
        if (i != Bez && Przeb[static_cast<std::size_t>(i)].Nazwa == Nazwa) return i;
    }
    return -1;
}

[[noreturn]] void BrakWykluczanego(const std::string& Nazwa)
{
    throw EORVAError(kPrefiks + "Nie można znaleźć wykluczanego przebiegu: \"" + Nazwa + "\"");
}

// A positive number is taken as it stands, so "60" gives 60. Words are compared without regard to
// case and give special codes. Anything else throws, including "0", negative numbers and an empty
// cell, so a table with a "v" column must fill it for each route.
int32_t KodV(const TMZTPrzeb& P, const std::string& Komorka)
{
    const std::string s = LowerCasePL(Komorka);
    int32_t v = 0;
    if (TryStrToInt(s, v) && v > 0) return v;
    if (s == "vmax") return kMZTVMax;
    if (s == "m") return kMZTManewr;
    if (s == "s") return -5;
    if (s == "dn") return -6;
    if (s == "dz") return -7;
    throw EORVAError(kPrefiks + "Nieprawidłowa wartość v dla przebiegu " + P.Nazwa + ": \"" + Komorka + "\"");
}

// By this rule "Wk1" and "3_Wk1" are derailers, while "Wk1_3" is not: it begins with "Wk" but is
// composed, and has no "_Wk" inside.
bool JestDrezyna(const std::string& Nazwa)
{
    // A "zw" column names a derailer by "Wk" at the front of a simple name
    // or "_Wk" inside a composed one.
    return (Nazwa.rfind("Wk", 0) == 0 && Nazwa.find('_') == std::string::npos) ||
           Nazwa.find("_Wk") != std::string::npos;
}

void UsunKomentarze(TOUArrayOfString& Linie)
{
    // Going backwards keeps the indices still to be visited valid when a line is erased. A line
    // that held nothing but a comment disappears, whereas one with text before the "//" keeps that
    // text.
    for (std::size_t i = Linie.size(); i-- > 0;) {
        const std::size_t p = Linie[i].find("//");
        if (p == std::string::npos) continue;
        Linie[i].erase(p);
        if (Linie[i].empty()) Linie.erase(Linie.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

}  // namespace

// The caller's Linie is changed as well: comments and the property line are removed from it.
// Errors are reported by throwing EORVAError partway through, after the old routes and switches
// have been cleared, so a failed load leaves the table incomplete.
void TMZT::WczytajPlik(TOUArrayOfString& Linie)
{
    ZW.clear();
    Przeb.clear();
    WPrzeb.clear();
    It.clear();
    TTworca tw(*this);

    UsunKomentarze(Linie);
    // The property line is recognised only as the first line left after the comments are gone. It
    // is erased afterwards so that the header becomes row 0.
    if (!Linie.empty() && Linie[0].rfind("wlasc ", 0) == 0) {
        TORVATextFileLineReader r;
        r.SplitLine(Linie[0]);
        if (r.Count() > 0 && r.Str(0) == "wlasc") {
            for (int32_t i = 1; i < r.Count(); ++i) UstawWlasc(r.Name(i), r.Value(i));
        }
        Linie.erase(Linie.begin());
    }

    // Rows; lines left empty by nothing but their author are skipped.
    TOUArray2OfString wiersze;
    bool zwarty = false;
    for (const std::string& linia : Linie) {
        if (linia.empty()) continue;
        if (wiersze.empty()) zwarty = linia[0] == ' ' || linia[0] == '.';
        wiersze.push_back(Komorki(linia, zwarty));
    }
    const std::size_t nKom = wiersze.empty() ? 0 : wiersze[0].size();
    // Two leading cells and at least one real column are needed. The later passes count on this
    // and on the equal row length made below: they read cells 0 and 1 and start at cell 2 without
    // checking.
    if (nKom < 3) throw EORVAError(kPrefiks + "Zbyt mała liczba kolumn nagłówka");
    for (TOUArrayOfString& w : wiersze) {
        // A row longer than the header has cells with no column and is refused, whereas a shorter
        // one is filled up with empty cells.
        if (w.size() > nKom) throw EORVAError(kPrefiks + "Niezgodna liczba komórek w wierszach tablicy");
        w.resize(nKom);
    }

    // Column kinds: an empty header cell repeats the kind on its left.
    std::vector<TKolumna> kol(nKom);
    for (std::size_t c = 0; c < nKom; ++c) {
        const std::string& h = wiersze[0][c];
        // The kind is carried along a run of empty cells: "zwr", empty, empty, "sygn" makes three
        // switch columns and one signal column. The first cell has nothing on its left and stays
        // without a kind.
        kol[c].Rodzaj = h.empty() ? (c > 0 ? kol[c - 1].Rodzaj : std::string()) : LowerCasePL(h);
        kol[c].R = RodzajKolumny(kol[c].Rodzaj, kol[c].TypZW);
    }

    // Row 1: the elements that have a column.
    if (wiersze.size() > 1) {
        for (std::size_t c = 2; c < nKom; ++c) {
            const std::string& nazwa = wiersze[1][c];
            const int32_t k = static_cast<int32_t>(c) - 2;
            int32_t& e = kol[c].Element;
            switch (kol[c].R) {
            case TRodzajKol::ZW: e = tw.DodajZW(nazwa, k, kol[c].TypZW); break;
            case TRodzajKol::Sygn: e = tw.DodajSygn(nazwa, k); break;
            case TRodzajKol::WPrzeb:
                // The route itself is not known yet, because the data rows are read later. The -1
                // is replaced by its index once the routes are in place.
                WPrzeb.push_back(TMZTWPrzeb{nazwa, k, -1});
                e = Ostatni(WPrzeb.size());
                break;
            case TRodzajKol::BLin:
                BLin.push_back(TMZTBLin{});
                BLin.back().Nazwa = nazwa;
                BLin.back().Kol = k;
                e = Ostatni(BLin.size());
                break;
            case TRodzajKol::NO: e = TTworca::DodajNONP(NO, nazwa, k); break;
            case TRodzajKol::NP: e = TTworca::DodajNONP(NP, nazwa, k); break;
            case TRodzajKol::Przej: e = tw.DodajPrzej(nazwa, k); break;
            case TRodzajKol::It: e = tw.DodajIt(nazwa, k); break;
            default: break;
            }
        }
    }

    // A "zw" column named "a/b" holds two coupled switches; b has no column.
    for (int32_t i = Ostatni(ZW.size()); i >= 0; --i) {
        // The loop runs down from the original end, so switches appended on the way are not
        // visited. A column "3/4" renames its switch to "3" and appends "4" with column -1, each
        // being the other's Para. DodajZW may move the vector, which is why z is not touched after
        // that call and the links are set through indices.
        TMZTZW& z = ZW[static_cast<std::size_t>(i)];
        if (z.Kol < 0 || kol[static_cast<std::size_t>(z.Kol) + 2].Rodzaj != "zw") continue;
        if (z.Nazwa.find('/') == std::string::npos) continue;
        std::string a, b;
        SplitInTwo(z.Nazwa, "/", a, b);
        z.Nazwa = a;
        const int32_t para = tw.DodajZW(b, -1, -1);
        ZW[static_cast<std::size_t>(i)].Para = para;
        ZW[static_cast<std::size_t>(para)].Para = i;
    }

    // Data rows.
    std::string slowo;
    for (std::size_t w = 2; w < wiersze.size(); ++w) {
        const TOUArrayOfString& kom = wiersze[w];
        // An empty first cell continues the keyword above it, so one "przeb" can head a whole
        // block of routes.
        if (!kom[0].empty()) slowo = LowerCasePL(kom[0]);
        if (slowo == "przeb") {
            TMZTPrzeb p;
            p.Nazwa = kom[1];
            // The cells are only stored here. They are interpreted after the last row, since a
            // route may exclude another that stands further down.
            p.Komorki.assign(kom.begin() + 2, kom.end());
            Przeb.push_back(std::move(p));
            continue;
        }
        for (std::size_t c = 2; c < nKom; ++c) {
            const std::string& s = kom[c];
            const int32_t e = kol[c].Element;
            if (s.empty() || e < 0) continue;
            const auto ue = static_cast<std::size_t>(e);
            switch (kol[c].R) {
            case TRodzajKol::ZW:
                if (slowo == "nsprz") {
                    // The partner may be new, so it is found or added before ZW[ue] is indexed.
                    // The link is set on both switches.
                    const int32_t inna = tw.ZW(s);
                    ZW[ue].Para = inna;
                    ZW[static_cast<std::size_t>(inna)].Para = e;
                } else if (slowo == "prz") {
                    ZW[ue].Prz = s;
                } else if (slowo == "iz") {
                    const std::string a = SlashPart(s, 1);
                    // In "a/b" the first circuit belongs to this switch and the second to its
                    // coupled one. The second is dropped when no partner is known yet, so for a
                    // pair made by "nsprz" that row has to come before "iz". The Iz mark on the
                    // circuit makes UstawZajIt look for the switches that depend on it.
                    const std::string b = s.find('/') != std::string::npos ? SlashPart(s, 2) : std::string();
                    if (!a.empty()) {
                        const int32_t t = tw.It(a);
                        It[static_cast<std::size_t>(t)].Iz = true;
                        ZW[ue].Iz = t;
                    }
                    const int32_t para = ZW[ue].Para;
                    if (!b.empty() && para >= 0) {
                        const int32_t t = tw.It(b);
                        It[static_cast<std::size_t>(t)].Iz = true;
                        ZW[static_cast<std::size_t>(para)].Iz = t;
                    }
                } else {
                    AttrSet(ZW[ue].Wlasc, slowo, s, true);
                }
                break;
            case TRodzajKol::Sygn:
                if (slowo == "tosp") {
                    for (const std::string& n : ListaNazw(s)) {
                        const int32_t t = tw.Sygn(n);
                        Sygn[static_cast<std::size_t>(t)].JestToSp = true;
                        Sygn[ue].ToSp.push_back(t);
                    }
                } else if (slowo == "grsz") {
                    Sygn[ue].GrSz = s;
                } else if (slowo == "lnsz") {
                    Sygn[ue].LnSz = tw.LnSz(s);
                } else if (slowo == "lno") {
                    for (const std::string& n : ListaNazw(s)) Sygn[ue].NOSygn.push_back(tw.NO(n));
                } else {
                    AttrSet(Sygn[ue].Wlasc, slowo, s, true);
                }
                break;
            case TRodzajKol::BLin:
                if (slowo == "semwj") {
                    BLin[ue].SemWj = tw.Sygn(s);
                } else if (slowo == "lsemwyj") {
                    for (const std::string& n : ListaNazw(s)) {
                        const int32_t t = tw.Sygn(n);
                        BLin[ue].SemWyj.push_back(t);
                    }
                } else if (slowo == "it1") {
                    BLin[ue].It1 = tw.It(s);
                } else if (slowo == "it2") {
                    BLin[ue].It2 = tw.It(s);
                } else {
                    AttrSet(BLin[ue].Wlasc, slowo, s, true);
                }
                break;
            case TRodzajKol::NO: AttrSet(NO[ue].Wlasc, slowo, s, true); break;
            case TRodzajKol::NP: AttrSet(NP[ue].Wlasc, slowo, s, true); break;
            case TRodzajKol::Przej: AttrSet(Przej[ue].Wlasc, slowo, s, true); break;
            case TRodzajKol::It: AttrSet(It[ue].Wlasc, slowo, s, true); break;
            default: break;
            }
        }
    }

    // Switches of "zw" columns and their button names.
    for (TMZTZW& z : ZW) {
        // This also settles switches that were added without a column, whose type is still -1. The
        // numbers are those of the "wk" and "zwr" columns.
        if (z.Typ == -1) z.Typ = JestDrezyna(z.Nazwa) ? 1 : 0;
    }
    for (TMZTZW& z : ZW) {
        if (!z.Prz.empty()) continue;
        // Coupled switches "1" and "2" get the names "1_2" and "2_1". FNrElemPulp compares desk
        // names with these, so they must be filled in for it to find the switch.
        z.Prz = z.Para >= 0 ? z.Nazwa + "_" + ZW[static_cast<std::size_t>(z.Para)].Nazwa : z.Nazwa;
    }

    // Excluded routes, then the route columns.
    for (TMZTWPrzeb& x : WPrzeb) {
        // Takes the first route of that name, and a name without a route stops the load.
        for (std::size_t i = 0; i < Przeb.size() && x.Przeb < 0; ++i) {
            if (Przeb[i].Nazwa == x.Nazwa) x.Przeb = static_cast<int32_t>(i);
        }
        if (x.Przeb < 0) BrakWykluczanego(x.Nazwa);
    }
    for (std::size_t ip = 0; ip < Przeb.size(); ++ip) {
        for (std::size_t c = 2; c < nKom; ++c) {
            TMZTPrzeb& p = Przeb[ip];
            std::string& s = p.Komorki[c - 2];
            TOUArrayOfInteger* lista = nullptr;
            switch (kol[c].R) {
            case TRodzajKol::SygnP:
                if (!s.empty()) p.SygnP = tw.Sygn(s);
                break;
            case TRodzajKol::SygnK:
                if (s.empty()) break;
                // "vmax" and "blin" are taken as special ends of the route, not as signal names,
                // and would otherwise create signals called that.
                if (LowerCasePL(s) == "vmax") {
                    p.SygnK = kMZTKoniecVMax;
                } else if (s == "blin") {
                    p.SygnK = kMZTKoniecBLin;
                } else {
                    p.SygnK = tw.Sygn(s);
                }
                break;
            case TRodzajKol::V: p.V = KodV(p, s); break;
            case TRodzajKol::Przs: p.Przs = s; break;
            case TRodzajKol::Przz: p.Przz = s; break;
            // Anything but "0" switches the condition on, an empty cell included.
            case TRodzajKol::KolSygn: p.KolSygn = s != "0"; break;
            case TRodzajKol::Sdh: {
                const TOUArrayOfString el = SplitStr(s, ",", false);
                for (std::size_t i = 0; i < el.size(); ++i) {
                    // The list is read in threes: "300,60,1" gives one entry with 300, VMax 60 and
                    // W20 true. A missing third value leaves W20 false, and a missing second
                    // leaves VMax 0.
                    if (i % 3 == 0) {
                        p.Sdh.push_back(TMZTPrzebSdh{StrToInt(el[i]), 0, false});
                    } else if (i % 3 == 1) {
                        p.Sdh.back().VMax = StrToInt(el[i]);
                    } else {
                        p.Sdh.back().W20 = el[i] != "0";
                    }
                }
                break;
            }
            case TRodzajKol::Lit: lista = &p.Lit; break;
            case TRodzajKol::LitDo: lista = &p.LitDo; break;
            case TRodzajKol::LitU: lista = &p.LitU; break;
            case TRodzajKol::LitP: lista = &p.LitP; break;
            case TRodzajKol::LitZw: lista = &p.LitZw; break;
            case TRodzajKol::LWPrzeb:
                for (const std::string& n : ListaNazw(s)) {
                    // The route itself is passed over, so a route can exclude another one that
                    // bears the same name.
                    const int32_t k = ZnajdzPrzeb(Przeb, n, static_cast<int32_t>(ip));
                    if (k < 0) BrakWykluczanego(n);
                    p.LWPrzeb.push_back(k);
                }
                s.clear();
                break;
            default:
                // Element columns come here too, not just attribute columns, and are stored under
                // their kind. The cell itself stays in Komorki, where the route conditions read
                // it.
                if (!kol[c].Rodzaj.empty()) AttrSet(p.Wlasc, kol[c].Rodzaj, s, true);
                break;
            }
            if (lista != nullptr) {
                for (const std::string& n : ListaNazw(s)) lista->push_back(tw.It(n));
                s.clear();
            }
        }
    }

    // Default button names.
    for (TMZTPrzeb& p : Przeb) {
        if (p.SygnP < 0) continue;
        const std::string& nazwa = Sygn[static_cast<std::size_t>(p.SygnP)].Nazwa;
        // This needs V, and the "v" column may stand to the right of "przs", so the defaults wait
        // until the columns of the routes are done. For signal "A" a train route gets "sA" and
        // "za", a shunting route "sAm" and "zam". "Tm1" gives "sTm1" and "ztm1" without a second
        // mark.
        const bool man = p.V == kMZTManewr;
        if (p.Przs.empty()) {
            p.Przs = "s" + nazwa;
            if (man && p.Przs.find("Tm") == std::string::npos) p.Przs += "m";
        }
        if (p.Przz.empty()) {
            p.Przz = "z" + LowerCasePL(nazwa);
            if (man && p.Przz.find("tm") == std::string::npos) p.Przz += "m";
        }
    }

    // Sz lines of their own.
    for (std::size_t i = 0; i < Sygn.size(); ++i) {
        const TMZTSygn& s = Sygn[i];
        const bool wlasna = s.LnSz < 0 && !s.JestToSp && s.Nazwa.find("Tm") == std::string::npos;
        if (!wlasna && s.GrSz.empty()) continue;
        LnSz.push_back(TMZTLnSz{"sz" + s.Nazwa, false});
        Sygn[i].LnSz = Ostatni(LnSz.size());
    }

    // A signal without an "lno" row gets the NO elements its routes need.
    for (std::size_t i = 0; i < Sygn.size(); ++i) {
        if (!Sygn[i].NOSygn.empty()) continue;
        for (const TMZTPrzeb& p : Przeb) {
            if (p.SygnP != static_cast<int32_t>(i)) continue;
            for (std::size_t k = 0; k < NO.size(); ++k) {
                // An element without a column has Kol -1, for which Komorka gives an empty cell,
                // so it is not picked up here.
                if (Komorka(p, NO[k].Kol) == "w") Sygn[i].NOSygn.push_back(static_cast<int32_t>(k));
            }
        }
    }

    for (TMZTZW& z : ZW) {
        // With StartBezKn a switch starts with its partner's circuit read as occupied. UstawZajIt
        // corrects that through the partner, so without one the mark would stay for good.
        if (z.Para < 0) z.Stan.ZajItPara = false;
    }
    ZbudujIndeksy();
}

// A signal that is itself marked JestToSp gets no further one, and a name already listed is not
// added twice. The signals are reached by index after the lookup, since adding one may move the
// vector.
void TMZT::DodajToSp(int32_t n, const std::string& Nazwa)
{
    if (n < 0 || n >= FLiczbaSygn() || Sygn[static_cast<std::size_t>(n)].JestToSp) return;
    const int32_t t = TTworca(*this).Sygn(Nazwa);
    Sygn[static_cast<std::size_t>(t)].JestToSp = true;
    TOUArrayOfInteger& toSp = Sygn[static_cast<std::size_t>(n)].ToSp;
    if (!ContainsInt(toSp, t)) toSp.push_back(t);
}

// Rebuilds, from scratch, the routes starting at each signal and the routes listing each circuit
// in LitZw. It relies on SygnP and LitZw holding valid indices, so the routes must be resolved
// first.
void TMZT::ZbudujIndeksy()
{
    przebOdSygn_.assign(Sygn.size(), {});
    przebZwolnIt_.assign(It.size(), {});
    for (std::size_t i = 0; i < Przeb.size(); ++i) {
        const TMZTPrzeb& p = Przeb[i];
        const auto n = static_cast<int32_t>(i);
        if (p.SygnP >= 0) przebOdSygn_[static_cast<std::size_t>(p.SygnP)].push_back(n);
        // Routes with more than two circuits in LitZw are left out of this index, just like those
        // with none.
        if (p.LitZw.empty() || p.LitZw.size() > 2) continue;
        for (std::size_t k = 0; k < p.LitZw.size(); ++k) {
            TOUArrayOfInteger& lista = przebZwolnIt_[static_cast<std::size_t>(p.LitZw[k])];
            // Routes are visited in rising order, so looking at the last entry is enough to keep a
            // route that lists the same circuit twice, such as {4, 4}, from being entered twice.
            if (lista.empty() || lista.back() != n) lista.push_back(n);
        }
    }
}
