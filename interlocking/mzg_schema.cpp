// Reading the ".mzg" schema: header, properties, module lines with their
// joins and attributes, and the route table ("przebieg", "sekcja",
// "drochr", "wykl").

#include <algorithm>
#include <set>
#include <string>
#include <utility>

#include "core/concat.h"
#include "core/text_file.h"
#include "core/text_pl.h"
#include "core/types.h"
#include "core/utils.h"
#include "interlocking/mzg.h"

namespace {

// Put in front of each message this file throws, so a refused schema can be told from other
// EORVAError cases in a log.
const std::string kBlad = "TMZG.WczytajPlik: ";

// Pairs one kind word of the schema text with the module kind it stands for.
struct TSlowoTypu {
    const char* Slowo;
    int32_t Typ;
};

// Both TypSlowaModulu, which expects a prefix, and FTypSlowa, which takes the bare word, search
// this table. No word may be another one with a "z" put in front: "mzw" is read as "m" + "zw", and
// a new word "w" would claim the same text as "mz" + "w".
constexpr TSlowoTypu kSlowaTypow[] = {
    {"sygn", MZGTypSygn}, {"tor", MZGTypTor}, {"blin", MZGTypBLin},  {"do", MZGTypDo},
    {"war", MZGTypWar},   {"sekc", MZGTypSekc}, {"zw", MZGTypZW},    {"st", MZGTypST},
    {"przej", MZGTypPrzej}, {"uzal", MZGTypUzal},
};

// Kind of a module keyword: "m" or "mz" followed by a kind word; 0 for none.
int32_t TypSlowaModulu(const std::string& Slowo)
{
    for (const TSlowoTypu& t : kSlowaTypow) {
        const std::string s = t.Slowo;
        // Both prefixes give the same kind, so "mtor" and "mztor" are both MZGTypTor. The whole
        // word must match, so "mtorx" falls through to 0 and the loader refuses it.
        if (Slowo == "m" + s || Slowo == "mz" + s) return t.Typ;
    }
    return 0;
}

bool ZaczynaSie(const std::string& Tekst, const char* Przedrostek)
{
    // rfind with start position 0 can match only at the front of the text, so the rest is not
    // scanned.
    return Tekst.rfind(Przedrostek, 0) == 0;
}

// A Boolean attribute: present and not "0".
bool WartoscLog(const std::string& Wartosc)
{
    // Only the exact text "0" and an empty value are false; "00" or "false" would count as true.
    return !Wartosc.empty() && Wartosc != "0";
}

// A speed: "vm" in any case is no limit (-2), otherwise whole km/h.
int32_t WartoscV(const std::string& Wartosc)
{
    if (LowerCasePL(Wartosc) == "vm") return -2;
    return StrToInt(Wartosc);
}

TOUArrayOfString WartoscLista(const std::string& Wartosc)
{
    return TMZG::FListaNazw(Wartosc);
}

// Appends the speed steps of an "sdh" value, four items to a step; empty
// items do not count.
void DodajSdh(std::vector<TMZGSDH>& Sdh, const std::string& Wartosc)
{
    const TOUArrayOfString el = TMZG::FListaNazw(Wartosc);
    // A last step that is cut short is still kept: nine items give two full steps and a third with
    // only Nr1 set, the other fields staying at their defaults. Hence the size check before each
    // further item.
    for (size_t i = 0; i < el.size(); i += 4) {
        TMZGSDH s;
        s.Nr1 = StrToInt(el[i]);
        if (i + 1 < el.size()) s.Nr2 = StrToInt(el[i + 1]);
        if (i + 2 < el.size()) s.Tekst = el[i + 2];
        if (i + 3 < el.size()) s.Wl = el[i + 3] != "0";
        // Steps are appended, so a second "sdh" attribute on the same signal adds to the first
        // instead of replacing it.
        Sdh.push_back(std::move(s));
    }
}

// Stores one attribute of a signal line. The result tells FCzytajModul whether the key was known;
// on false the attribute is kept among the module's general properties. The other Ustaw functions
// follow the same contract.
bool UstawSygn(TMZGSygn& e, const std::string& k, const std::string& w)
{
    struct TPole {
        const char* Klucz;
        bool TMZGSygn::*Pole;
    };
    // Plain yes/no keys map straight to member pointers, so a new flag needs only a row here. A
    // key that has a row never reaches the chain of comparisons below.
    static constexpr TPole kLog[] = {
        {"p", &TMZGSygn::P},         {"m", &TMZGSygn::M},     {"sz", &TMZGSygn::Sz},   {"w19", &TMZGSygn::W19},
        {"w20", &TMZGSygn::W20},     {"w24", &TMZGSygn::W24}, {"kp", &TMZGSygn::Kp},   {"km", &TMZGSygn::Km},
        {"ttosp", &TMZGSygn::TToSp}, {"bto", &TMZGSygn::Bto}, {"no", &TMZGSygn::NO},   {"np", &TMZGSygn::NP},
        {"pbz", &TMZGSygn::Pbz},     {"kol", &TMZGSygn::Kol}, {"knit", &TMZGSygn::Knit}, {"wygit", &TMZGSygn::WygIt},
    };
    for (const TPole& p : kLog)
        if (k == p.Klucz) {
            e.*p.Pole = WartoscLog(w);
            return true;
        }
    // Here "vm" is a key, while WartoscV also knows "vm" as a value: "vm=vm" stores -2 and "vm=40"
    // stores 40.
    if (k == "vm") e.Vm = WartoscV(w);
    else if (k == "vbdo") e.Vbdo = WartoscV(w);
    else if (k == "pip") e.Pip = w;
    else if (k == "pipm") e.Pipm = w;
    else if (k == "ztopl") e.ZToPl = WartoscLista(w);
    else if (k == "ztomi") e.ZToMi = WartoscLista(w);
    else if (k == "ztodow") e.ZToDow = WartoscLista(w);
    else if (k == "sdh") DodajSdh(e.Sdh, w);
    else return false;
    return true;
}

// Follows the contract of UstawSygn for a track. "it" and "pip" differ in type: the first keeps
// the text, the second is read as yes or no, unlike the signal's "pip", which is text.
bool UstawTor(TMZGTor& e, const std::string& k, const std::string& w)
{
    if (k == "it") e.It = w;
    else if (k == "p12") e.P12 = WartoscLog(w);
    else if (k == "p21") e.P21 = WartoscLog(w);
    else if (k == "m12") e.M12 = WartoscLog(w);
    else if (k == "m21") e.M21 = WartoscLog(w);
    else if (k == "wmpk") e.Wmpk = WartoscLog(w);
    else if (k == "knzm") e.Knzm = WartoscLog(w);
    else if (k == "pip") e.Pip = WartoscLog(w);
    else return false;
    return true;
}

bool UstawSekc(TMZGGrSekc& e, const std::string& k, const std::string& w)
{
    if (k == "p12") e.P12 = WartoscLog(w);
    else if (k == "p21") e.P21 = WartoscLog(w);
    else if (k == "m12") e.M12 = WartoscLog(w);
    else if (k == "m21") e.M21 = WartoscLog(w);
    else return false;
    return true;
}

// "zp", "zm", "i", "s" after a list prefix: the lists of a TMZGIOB.
bool UstawIob(TMZGIOB& iob, const std::string& Przyrostek, const std::string& w)
{
    // Each list is replaced as a whole, so when a key is repeated the last value wins.
    if (Przyrostek == "zp") iob.Zp = WartoscLista(w);
    else if (Przyrostek == "zm") iob.Zm = WartoscLista(w);
    else if (Przyrostek == "i") iob.I = WartoscLista(w);
    else if (Przyrostek == "s") iob.S = WartoscLista(w);
    else return false;
    return true;
}

// Takes the flags from a table, then the keys with a value of their own, then the two prefixed
// list families. An unknown suffix after "iobp" or "iobm" makes the result false, and the
// attribute goes to the general properties under its full key.
bool UstawZW(TMZGZW& e, const std::string& k, const std::string& w)
{
    struct TPole {
        const char* Klucz;
        bool TMZGZW::*Pole;
    };
    static constexpr TPole kLog[] = {
        {"mpl", &TMZGZW::Mpl},   {"mmi", &TMZGZW::Mmi},   {"wopl", &TMZGZW::Wopl},     {"womi", &TMZGZW::Womi},
        {"popl", &TMZGZW::Popl}, {"pomi", &TMZGZW::Pomi}, {"wzmi", &TMZGZW::Wzmi},     {"wzdomi", &TMZGZW::Wzdomi},
        {"nkdo", &TMZGZW::Nkdo}, {"kndo", &TMZGZW::Kndo},
    };
    for (const TPole& p : kLog)
        if (k == p.Klucz) {
            e.*p.Pole = WartoscLog(w);
            return true;
        }
    // A word other than these three leaves Typ as it was, yet the key still counts as taken, so
    // the text is not kept among the general properties.
    if (k == "typ") {
        if (w == "zwr") e.Typ = 1;
        else if (w == "wk") e.Typ = 2;
        else if (w == "kl") e.Typ = 3;
    } else if (k == "sprz") {
        e.Sprz = w;
    } else if (k == "it") {
        e.It = w;
    } else if (k == "vpl") {
        e.Vpl = WartoscV(w);
    } else if (k == "vmi") {
        e.Vmi = WartoscV(w);
    } else if (ZaczynaSie(k, "iobp")) {
        // The first four characters select the plus or minus side and the rest selects the list:
        // "iobpzm" sets IobPl.Zm and "iobms" sets IobMi.S.
        return UstawIob(e.IobPl, k.substr(4), w);
    } else if (ZaczynaSie(k, "iobm")) {
        return UstawIob(e.IobMi, k.substr(4), w);
    } else {
        return false;
    }
    return true;
}

bool UstawST(TMZGST& e, const std::string& k, const std::string& w)
{
    if (k == "it") {
        e.It = w;
        return true;
    }
    // The order must match the numbers in the keys, since j serves both this array and e.Iob:
    // "ob3" sets Ob3, and "iob3zp" sets Iob[2].Zp.
    bool* ob[4] = {&e.Ob1, &e.Ob2, &e.Ob3, &e.Ob4};
    for (int32_t j = 0; j < 4; ++j) {
        const std::string nr = std::to_string(j + 1);
        if (k == "ob" + nr) {
            *ob[j] = WartoscLog(w);
            return true;
        }
        const std::string przedrostek = "iob" + nr;
        // Once the prefix matches, the suffix decides the result alone; the remaining numbers are
        // not tried, as no other prefix could fit the key.
        if (ZaczynaSie(k, przedrostek.c_str()))
            return UstawIob(e.Iob[j], k.substr(przedrostek.size()), w);
    }
    return false;
}

bool UstawDo(TMZGDo& e, const std::string& k, const std::string& w)
{
    if (k != "v") return false;
    // The value stays as text; unlike the speeds of signals and switches it does not pass through
    // WartoscV.
    e.V = w;
    return true;
}

// The number after an option's prefix ("gwob3"), -1 when it is none.
int32_t LiczbaPoPrzedrostku(const std::string& Opcja, size_t Dlugosc)
{
    // Dlugosc must not exceed the option's length, or substr throws; callers make sure of it by
    // testing the prefix first. "gwob" alone leaves an empty rest and gives -1.
    return StrToIntDef(Opcja.substr(Dlugosc), -1);
}

}  // namespace

// Accepts a kind word or its number, so "tor" gives MZGTypTor and "5" gives 5. Text that is
// neither gives -1. CzytajElement uses it for the part after "mod".
int32_t TMZG::FTypSlowa(const std::string& Slowo)
{
    for (const TSlowoTypu& t : kSlowaTypow)
        if (Slowo == t.Slowo) return t.Typ;
    return StrToIntDef(Slowo, -1);
}

// Replaces the current schema with the one in Linie. Lines are handled strictly in order: the
// version line sets the encoding of those after it, and route lines look up modules already read.
// Joins are checked only after the last line, because a module may name one further down. A wrong
// format, an unknown or repeated module, or a bad join ends the load with EORVAError.
void TMZG::WczytajPlik(TOUArrayOfString& Linie)
{
    Wyczysc();
    std::string wersja = "2";
    // Holds until a "wersja" line says otherwise, so a text without such a line is read as UTF-8.
    std::string kodowanie = "utf8";
    bool tabela = false;
    TORVATextFileLineReader r;
    // Names already read per kind: a repeated name of the same kind is refused.
    std::set<std::pair<int32_t, std::string>> nazwy;

    for (std::string& linia : Linie) {
        // The conversion writes into the caller's array. It starts with the line after the version
        // line, since the encoding is known only from there.
        if (kodowanie == "ansi") linia = Cp1250ToUTF8(linia);
        r.SplitLine(linia);
        // Blank lines and lone keywords are dropped here, so the code below can rely on a field 1.
        if (r.Count() < 2) continue;
        const std::string slowo = r.Str(0);
        if (slowo == "wersja") {
            if (!SameTextPL(r.Str(1), "mzg")) throw EORVAError(kBlad + "Niepoprawny format: " + r.Str(1));
            wersja = LowerCasePL(r.Str(2));
            kodowanie = LowerCasePL(r.Str(3));
            continue;
        }
        if (slowo == "wlasc") {
            for (int32_t i = 1; i < r.Count(); ++i) AttrSet(Wlasc, r.Name(i), r.Value(i), true);
            continue;
        }
        // Anything that is neither a module line nor a route table line is passed over without an
        // error, while an unknown word starting with "m" is refused below.
        if (slowo[0] != 'm') {
            if (slowo == "przebieg" || slowo == "sekcja" || slowo == "drochr" || slowo == "wykl") {
                // Route lines name track circuits and NO/NP elements, which
                // exist only once the roles are resolved.
                if (!tabela) {
                    tabela = true;
                    UstalRole(true);
                }
                FCzytajTabele(r);
            }
            continue;
        }
        const std::string klucz = LowerCasePL(slowo);
        const int32_t typ = TypSlowaModulu(klucz);
        if (typ == 0) throw EORVAError(kBlad + "Błąd podczas wczytywania schematu - nieznany typ modułu: " + klucz);
        // The kind is part of the key, so a track and a signal may share a name, but "mtor" and
        // "mztor" lines may not, as both are of one kind.
        if (!nazwy.emplace(typ, r.Str(1)).second)
            throw EORVAError(kBlad + "Błąd podczas wczytywania schematu - powtórzona nazwa modułu: " + r.Str(1));
        FCzytajModul(r, typ);
    }

    // The joins are verified before the final role pass, and the schema's settings are taken over
    // before it too, so that pass runs with them in place.
    FSprawdzPolaczenia();
    FPrzejmijWlasc();
    UstalRole(false);
}

// Reads one module line by position: field 1 is the name, 2 to 9 the four joins, 10 to 14 the
// position, flags and orientation, and from 15 on come named attributes in any order.
void TMZG::FCzytajModul(const TORVATextFileLineReader& r, int32_t Typ)
{
    TMZGModulZal m;
    m.Typ = Typ;
    m.Nazwa = r.Str(1);
    for (int32_t k = 0; k < 4; ++k) {
        // Each join takes two neighbouring fields, the other module's index and its end number:
        // for k = 2 these are fields 6 and 7.
        m.PolModul[k] = r.Int(2 + 2 * k, 0);
        m.PolKon[k] = r.Int(3 + 2 * k, 0);
    }
    m.X = static_cast<float>(r.Float(10, 0));
    m.Y = static_cast<float>(r.Float(11, 0));
    m.Flaga1 = r.Bool(12);
    m.Flaga2 = r.Bool(13);
    m.Orient = r.Int(14, 0);
    Moduly.push_back(std::move(m));
    const int32_t i = static_cast<int32_t>(Moduly.size()) - 1;
    // Must come after the push and before the attributes: it gives the module its entry in the
    // table of its kind, and NrWTypie, read next, is the index of that entry.
    DodajElemModulu(i);
    const auto nr = static_cast<size_t>(Moduly[static_cast<size_t>(i)].NrWTypie);

    for (int32_t p = 15; p < r.Count(); ++p) {
        const std::string k = r.Name(p);
        if (k.empty()) continue;
        const std::string w = r.Value(p);
        bool wzieta = false;
        // The typed table gets the first say on each attribute. Kinds without a case here, such as
        // MZGTypPrzej or MZGTypUzal, keep all their attributes in Wlasc.
        switch (Typ) {
        case MZGTypSygn: wzieta = UstawSygn(TabSygn[nr], k, w); break;
        case MZGTypTor: wzieta = UstawTor(TabTor[nr], k, w); break;
        case MZGTypDo: wzieta = UstawDo(TabDo[nr], k, w); break;
        case MZGTypSekc: wzieta = UstawSekc(TabSekc[nr], k, w); break;
        case MZGTypZW: wzieta = UstawZW(TabZW[nr], k, w); break;
        case MZGTypST: wzieta = UstawST(TabST[nr], k, w); break;
        default: break;
        }
        if (!wzieta) AttrSet(Moduly[static_cast<size_t>(i)].Wlasc, k, w, true);
    }
}

// Checks that every join is returned: if end 2 of module 5 names end 1 of module 8, then end 1 of
// module 8 must name end 2 of module 5. Throws at the first module with a bad join.
void TMZG::FSprawdzPolaczenia() const
{
    const int32_t liczba = static_cast<int32_t>(Moduly.size());
    for (int32_t c = 0; c < liczba; ++c) {
        const TMZGModulZal& m = Moduly[static_cast<size_t>(c)];
        std::string etykieta;
        for (int32_t k = 1; k <= 4; ++k) {
            const int32_t t = m.PolModul[k - 1];
            // -1 marks an end that is joined to nothing.
            if (t == -1) continue;
            // A module outside the list is refused like a join that is not returned.
            if (t < -1 || t >= liczba) {
                etykieta = Concat("n", std::to_string(k));
                continue;
            }
            const int32_t e = m.PolKon[k - 1];
            // Ends are numbered from 1 while the arrays start at 0. This test keeps e - 1 inside
            // the arrays, and such a join is not compared.
            if (e < 1 || e > 4) continue;
            const TMZGModulZal& cel = Moduly[static_cast<size_t>(t)];
            // A later bad end overwrites the label, so the message names the highest numbered bad
            // end of the module.
            if (cel.PolModul[e - 1] != c || cel.PolKon[e - 1] != k) etykieta = Concat("n", std::to_string(k));
        }
        if (!etykieta.empty())
            throw EORVAError(kBlad + "Nieprawidłowe połączenie " + etykieta + " modułu " + m.Nazwa);
    }
}

// Copies the schema's properties into the switches of the object. A property that is absent or
// empty leaves its switch unchanged, "0" turns it off and any other text turns it on.
void TMZG::FPrzejmijWlasc()
{
    struct TUstawienie {
        const char* Klucz;
        bool TMZG::*Pole;  // null: RNONP, through its setter
    };
    static const TUstawienie kUstawienia[] = {
        {"sekcjeit", &TMZG::SekcjeIt}, {"rnonp", nullptr},           {"manwygitp", &TMZG::ManWygItP},
        {"mannpt", &TMZG::ManNPT},     {"manbkn", &TMZG::ManBKN},     {"manbzs", &TMZG::ManBZS},
        {"manbws", &TMZG::ManBWS},     {"obman", &TMZG::OBMan},       {"obmanus", &TMZG::OBManUs},
        {"obknit", &TMZG::OBKnIt},     {"obknsygn", &TMZG::OBKnSygn}, {"doob", &TMZG::DoOB},
        {"tylkotab", &TMZG::TylkoTabPrzeb},
    };
    for (const TUstawienie& u : kUstawienia) {
        const std::string w = FWlasc(u.Klucz);
        if (w.empty()) continue;
        if (u.Pole == nullptr) UstawRNONP(w != "0");
        else this->*u.Pole = w != "0";
    }
}

// ---- The route table ----

namespace {

// Adds one element field of a "sekcja" or "drochr" line to the section.
// Elements of fewer than three items are skipped without an ordinal.
void CzytajElement(const TMZG& mzg, const std::string& Pole, int32_t& Kol, TMZGSekcja& s)
{
    // The field has the form kind, name, direction, then options. The name's commas are written as
    // "&comma;" and restored only after the split; doing it earlier would cut the name into two
    // items.
    TOUArrayOfString el = TMZG::FListaNazw(Pole);
    if (el.size() < 3) return;
    // The ordinal is taken before the kind is looked at, so an element of an unknown kind uses one
    // up although nothing is stored.
    const int32_t kol = Kol++;
    const std::string& rodzaj = el[0];
    const std::string nazwa = ReplaceAll(el[1], "&comma;", ",");
    const std::string& kier = el[2];
    // Options start at item 3, so a name or direction spelled like an option is not mistaken for
    // one.
    const auto opcje = [&el](const char* Opcja) {
        for (size_t i = 3; i < el.size(); ++i)
            if (el[i] == Opcja) return true;
        return false;
    };
    if (rodzaj == "it") {
        TMZGItPrzeb e = TMZG::NowyItPrzeb(mzg.FNrIt(nazwa), kol);
        e.D = kier == "d";
        e.Ob = kier == "ob";
        e.Ukr = kier == "ukr";
        for (size_t i = 3; i < el.size(); ++i)
            if (ZaczynaSie(el[i], "gwob")) e.Gwob = LiczbaPoPrzedrostku(el[i], 4);
        s.It.push_back(e);
    } else if (rodzaj == "zw" || rodzaj == "zwn" || rodzaj == "zwz") {
        // The first character gives the position and the rest the use: "+" alone sets Plus and
        // Droga, "-ob" sets Minus and Ob, and "+odo" sets Plus with both Ob and Od.
        TMZGZWPrzeb e = TMZG::NowyZWPrzeb(mzg.FNrZW(nazwa), kol, kier[0] == '+', kier[0] == '-');
        e.Zwn = rodzaj == "zwn";
        e.Zwz = rodzaj == "zwz";
        const std::string reszta = kier.substr(1);
        if (reszta.empty()) e.Droga = true;
        else if (reszta == "ob") e.Ob = true;
        else if (reszta == "du") e.Du = true;
        else if (reszta == "od") e.Od = true;
        else if (reszta == "odo") e.Ob = e.Od = true;
        for (size_t i = 3; i < el.size(); ++i) {
            const std::string& o = el[i];
            // The longer prefix has to be tested first: "gwobz3" also begins with "gwob", and that
            // branch would try to read "z3" as a number and store -1.
            if (ZaczynaSie(o, "gwobz")) e.Gwobz = LiczbaPoPrzedrostku(o, 5);
            else if (ZaczynaSie(o, "gwob")) e.Gwob = LiczbaPoPrzedrostku(o, 4);
            else if (o == "us") e.Us = true;
            else if (o == "nk") e.Nk = true;
            else if (o == "kn") e.Kn = true;
        }
        s.ZW.push_back(e);
    } else if (rodzaj == "st") {
        TMZGSTPrzeb e = TMZG::NowySTPrzeb(mzg.FNrST(nazwa), kol);
        // The direction is split into two independent facts: "k43" sets KB and Tor34, "k12" sets
        // KA and Tor12.
        e.KA = kier == "k12" || kier == "k34";
        e.KB = kier == "k21" || kier == "k43";
        e.Tor12 = kier == "k12" || kier == "k21";
        e.Tor34 = kier == "k34" || kier == "k43";
        s.ST.push_back(e);
    } else if (rodzaj == "tor") {
        TMZGTorPrzeb e = TMZG::NowyTorPrzeb(mzg.FNrTor(nazwa), kol, kier == "k12", kier == "k21");
        e.Npt = opcje("npt");
        s.Tor.push_back(e);
    } else if (rodzaj == "sygn") {
        TMZGSygnPrzeb e = TMZG::NowySygnPrzeb(mzg.FNrSygn(nazwa), kol);
        for (size_t i = 3; i < el.size(); ++i)
            if (ZaczynaSie(el[i], "gwob")) e.Gwob = LiczbaPoPrzedrostku(el[i], 4);
        s.Sygn.push_back(e);
    } else if (rodzaj.size() > 3 && ZaczynaSie(rodzaj, "mod")) {
        // A module is found only when both its name and its kind match.
        const int32_t typ = TMZG::FTypSlowa(rodzaj.substr(3));
        const int32_t modul = typ >= 1 ? mzg.FNrModulu(nazwa, typ) : -1;
        // The element is stored even when the module was not found, with -1 in its place, so
        // readers have to allow for that.
        s.Mod.push_back(TMZG::NowyModPrzeb(modul, kol, kier == "k12", kier == "k21", kier == "k13", kier == "k31",
                                           kier == "k34", kier == "k43"));
    }
}

}  // namespace

// Handles one route table line. "przebieg" opens a new route at the end of TabPrzeb, and the other
// words add to that last route, so the order of lines carries the ownership.
void TMZG::FCzytajTabele(const TORVATextFileLineReader& r)
{
    const std::string slowo = r.Str(0);
    if (slowo == "przebieg") {
        TMZGPrzebieg p = DomyslnyPrzeb();
        p.Nazwa = r.Str(1);
        p.SygnP = FNrSygn(r.Str(2));
        p.SygnK = FNrSygn(r.Str(3));
        const std::string v = LowerCasePL(r.Str(4));
        // "vm" becomes -2 and "m" becomes -4, which the next line takes as the sign of a Man
        // route; a plain "-4" has the same effect. Other text that is not a number gives 0.
        p.V = v == "vm" ? -2 : v == "m" ? -4 : StrToIntDef(r.Str(4), 0);
        p.Man = p.V == -4;
        for (int32_t i = 5; i < r.Count(); ++i) {
            const std::string k = r.Name(i);
            if (k == "wariant") {
                p.Wariant = r.ValueInt(i);
            } else if (k == "opsygn") {
                p.OpSygn = r.ValueInt(i);
            } else if (k == "opzcz") {
                p.OpZcz = r.ValueInt(i);
            } else if (k == "opzdo") {
                p.OpZdo = r.ValueInt(i);
            } else if (k == "np") {
                // Several NP elements of one name name none of them.
                p.NrNP = std::max(-1, FNrNP(r.Value(i)));
            } else if (k == "sygnpowr") {
                p.SygnPowr.clear();
                for (const std::string& nazwa : TMZG::FListaNazw(r.Value(i))) {
                    const int32_t s = FNrSygn(nazwa);
                    // Names that match no signal are dropped from the list, so SygnPowr holds only
                    // valid indices.
                    if (s >= 0) p.SygnPowr.push_back(s);
                }
            } else {
                // Unknown attributes stay with the route as text instead of being refused.
                p.Wlasc.push_back(TOUAttribute{k, r.Value(i)});
            }
        }
        TabPrzeb.push_back(std::move(p));
        return;
    }
    // Section, overlap and exclusion lines belong to the last route.
    if (TabPrzeb.empty()) return;
    TMZGPrzebieg& p = TabPrzeb.back();
    if (slowo == "wykl") {
        for (int32_t i = 1; i < r.Count(); ++i) {
            const TOUArrayOfString el = TMZG::FListaNazw(r.Str(i));
            if (el.empty()) continue;
            TMZGWyklPrzeb w;
            w.Tekst = el[0];
            if (el.size() > 1) w.Nr = StrToIntDef(el[1], 0);
            // The third item onwards goes back into one text: "a,3,x,y" gives Tekst "a", Nr 3 and
            // Reszta "x,y".
            if (el.size() > 2) w.Reszta = JoinStr(CopyStrRange(el, 2, -1), ",", false);
            p.Wykl.push_back(std::move(w));
        }
        return;
    }
    const bool sekcja = slowo == "sekcja";
    TMZGSekcja nowa = DomyslnaSekcja();
    // A "sekcja" line fills a fresh section, pushed at the end, while "drochr" writes straight
    // into the route's overlap. A second "drochr" line therefore adds to the same overlap, with
    // its ordinals starting again at 1.
    TMZGSekcja& s = sekcja ? nowa : p.DrOchr;
    bool elementy = false;
    int32_t kol = 1;
    for (int32_t i = 1; i < r.Count(); ++i) {
        const std::string pole = r.Str(i);
        if (elementy) {
            CzytajElement(*this, pole, kol, s);
            continue;
        }
        // This bare word splits the line: fields before it are attributes and all after it are
        // elements.
        if (pole == "elementy") {
            elementy = true;
            continue;
        }
        const std::string k = r.Name(i);
        const std::string w = r.Value(i);
        if (sekcja) {
            if (k == "itzw1") s.ItZw1 = FNrIt(w);
            else if (k == "itzw2") s.ItZw2 = FNrIt(w);
            else if (k == "zwman") s.ZwMan = w == "1";
            else if (k == "grs") s.Grs = FNrSekc(w);
            else if (k == "kgrs") s.Kgrs = w == "12";
        } else if (k == "do") {
            s.Do = FNrDo(w);
        }
    }
    if (sekcja) p.Sekcje.push_back(std::move(nowa));
}
