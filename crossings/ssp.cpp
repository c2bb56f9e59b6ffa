// A crossing's configuration: its variant, its element lists parsed from
// their texts, and the look-ups on them.

#include "crossings/ssp.h"

#include <utility>

#include "core/text_pl.h"
#include "core/utils.h"

// Builds a crossing's element lists from comma-separated texts and answers look-ups by name,
// number, position or group; the state record's flags can also be read by index, with false for an
// index that has none. A text setter ignores an unchanged text, otherwise it rebuilds the whole
// list through FBudujPare and DodajElementy. Detectors of all classes share one list, and
// FKlasyfikuj sets their class from the variant and the group. A rebuild creates fresh elements,
// so numbers given through the UstawNr methods have to be set again after a text changes.
bool TSSPStanUZK::operator[](std::size_t i) const
{
    switch (i) {
    case 0: return Ostrzeganie;
    case 1: return RgZamykanie;
    case 2: return RgOtwieranie;
    case 3: return Zamkniety;
    case 4:
    case 5:
    // Indices 4 to 6 map to sections 0 to 2 of track 1, and 7 to 9 to those of track 2: index 5 is
    // Tor1Odc[1], index 9 is Tor2Odc[2].
    case 6: return Tor1Odc[i - 4];
    case 7:
    case 8:
    case 9: return Tor2Odc[i - 7];
    case 10: return Tor1WlaczA;
    case 11: return Tor1WlaczB;
    case 12: return Tor2WlaczA;
    case 13: return Tor2WlaczB;
    case 14: return Tor1Wylaczony;
    case 15: return Tor2Wylaczony;
    case 40: return Usterka1;
    case 41: return Usterka2;
    case 42: return UsterkaWym;
    default: return false;
    }
}

int32_t KodWariantuSSP(const std::string& Wariant)
{
    // Two names, 3eonsnk and 3eonlp, share one code, so the name cannot be recovered from the
    // code. The match is exact, including letter case, and an unknown name gives -1.
    static const std::pair<const char*, int32_t> kWarianty[] = {
        {"3ct", kSSP3ct},         {"2ct1eon", kSSP2ct1eon}, {"3ctrk", kSSP3ctrk},     {"4ctrk2p", kSSP4ctrk2p},
        {"2ctrk1eon", kSSP2ctrk1eon}, {"3eon", kSSP3eon},   {"3eonsnk", kSSP3eonsnk}, {"3eonlp", kSSP3eonsnk},
        {"3it", kSSP3it},         {"4ctlosi", kSSP4ctlosi},
    };
    for (const auto& [nazwa, kod] : kWarianty) {
        if (Wariant == nazwa) return kod;
    }
    return -1;
}

TSSP::TSSP() = default;

namespace {

// Appends the entries of one list text. BazaGrupy: -1 for barriers and road
// signals (no group key), 0 or 10 for the first or second text of detectors
// and TOPs. Names take provisional numbers from BazaNr on, so that the two
// texts of a pair do not share one; a text of numbers only keeps them.
void DodajElementy(TSSPListaObj& Lista, const std::string& Tekst, int32_t BazaGrupy, int32_t BazaNr, int32_t Klasa)
{
    const TOUArrayOfString pozycje = SplitStr(Tekst, ",", true);
    // One entry that is neither a number nor "-" makes the whole text a text of names. "3,-,7"
    // gives the numbers 3, -1, 7, while "A,-,B" from base 0 gives 0, -1, 1. An entry such as "3/4"
    // is not an integer, so it also switches to provisional numbers.
    bool liczbowy = true;
    for (const std::string& p : pozycje) {
        if (p != "-" && !IsInteger(p)) liczbowy = false;
    }
    int32_t k = 0;
    for (std::size_t p = 0; p < pozycje.size(); ++p) {
        // Variants divided by "/" become separate elements with the same group, since the group
        // comes from the position in the text. In "A/B,C" with group base 10, A and B get group 10
        // and C gets 11.
        const TOUArrayOfString warianty =
            pozycje[p].find('/') != std::string::npos ? SplitStr(pozycje[p], "/", true) : TOUArrayOfString{pozycje[p]};
        for (const std::string& w : warianty) {
            TSSPObiekt o;
            o.Nazwa = w;
            if (w == "-") o.Nr = -1;
            else if (liczbowy) o.Nr = StrToIntDef(w, -1);
            else o.Nr = BazaNr + k++;
            o.Grupa = BazaGrupy < 0 ? -1 : BazaGrupy + static_cast<int32_t>(p);
            o.Klasa = Klasa;
            Lista.push_back(std::move(o));
        }
    }
}

// Detector class of an entry under variant Typ.
int32_t KlasaCzujnika(int32_t Typ, int32_t Grupa)
{
    // In the two mixed variants the second entry of either text, group 1 or 11, is of the EON
    // class and the rest are CT.
    switch (Typ) {
    case kSSP3it: return kKlasaIT;
    case kSSP3eon:
    case 3:
    case kSSP3eonsnk: return kKlasaEON;
    case kSSP2ct1eon:
    case kSSP2ctrk1eon: return Grupa == 1 || Grupa == 11 ? kKlasaEON : kKlasaCT;
    default: return kKlasaCT;
    }
}

// The class filter of a look-up: detectors by class, other lists take all.
constexpr int32_t kWszystkie = -1;

bool Pasuje(const TSSPObiekt& o, int32_t Klasa) { return Klasa == kWszystkie || o.Klasa == Klasa; }

// The last match wins when several elements have the number; no match gives an empty string.
std::string NazwaWg(const TSSPListaObj& L, int32_t Klasa, int32_t Nr)
{
    std::string wynik;
    for (const TSSPObiekt& o : L) {
        if (o.Nr == Nr && Pasuje(o, Klasa)) wynik = o.Nazwa;
    }
    return wynik;
}

// Gives -1 for no match and -2 as soon as a second element has the name, even if both have the
// same number. An element found may itself hold -1.
int32_t NrWg(const TSSPListaObj& L, int32_t Klasa, const std::string& Nazwa)
{
    int32_t wynik = -1;
    int32_t trafien = 0;
    for (const TSSPObiekt& o : L) {
        if (o.Nazwa != Nazwa || !Pasuje(o, Klasa)) continue;
        if (++trafien > 1) return -2;
        wynik = o.Nr;
    }
    return wynik;
}

// Every element with the name gets the number, including names for which NrWg reports -2.
void UstawNrWg(TSSPListaObj& L, int32_t Klasa, const std::string& Nazwa, int32_t Nr)
{
    for (TSSPObiekt& o : L) {
        if (o.Nazwa == Nazwa && Pasuje(o, Klasa)) o.Nr = Nr;
    }
}

TOUArrayOfString ListaWg(const TSSPListaObj& L, int32_t Klasa)
{
    TOUArrayOfString wynik;
    for (const TSSPObiekt& o : L) {
        // Places marked "-" have the number -1 and are left out, as is any element given a
        // negative number later.
        if (!o.Nazwa.empty() && o.Nr >= 0 && Pasuje(o, Klasa)) wynik.push_back(o.Nazwa);
    }
    return wynik;
}

// The position counts all elements, with "-" places and single "/" variants included, and runs on
// from the first text into the second.
int32_t NrPoz(const TSSPListaObj& L, int32_t i)
{
    if (i < 0 || i >= static_cast<int32_t>(L.size())) return -1;
    return L[static_cast<std::size_t>(i)].Nr;
}

// Variants of one entry share a group, and the last one decides: for "A/B" the result is the
// number of B.
int32_t NrGr(const TSSPListaObj& L, int32_t Grupa)
{
    int32_t wynik = -1;
    for (const TSSPObiekt& o : L) {
        if (o.Grupa == Grupa) wynik = o.Nr;
    }
    return wynik;
}

}  // namespace

// The second text's provisional numbers start at the size of the list so far: after "A,-,B" a name
// in the second text gets 3. Its groups start 10 higher, so the two texts' groups stay apart only
// while the first has at most ten entries.
void TSSP::FBudujPare(TSSPListaObj& Lista, const std::string& Pierwszy, const std::string& Drugi,
                      int32_t BazaGrupy, int32_t KlasaPierwszego, int32_t KlasaDrugiego)
{
    Lista.clear();
    DodajElementy(Lista, Pierwszy, BazaGrupy, 0, KlasaPierwszego);
    if (!Drugi.empty())
        DodajElementy(Lista, Drugi, BazaGrupy < 0 ? -1 : BazaGrupy + 10, static_cast<int32_t>(Lista.size()),
                      KlasaDrugiego);
}

// Replaces the class 0 that building the list gives to detectors, so it has to follow each rebuild
// as well as a change of variant.
void TSSP::FKlasyfikuj()
{
    for (TSSPObiekt& o : FCzujniki) o.Klasa = KlasaCzujnika(FTyp, o.Grupa);
}

void TSSP::SetTyp(int32_t Typ)
{
    // A new variant changes only the classes; the detectors keep their names, groups and numbers.
    FTyp = Typ;
    FKlasyfikuj();
}

void TSSP::SetRogatkiP(const std::string& Tekst)
{
    // Setting the same text again returns early, which also preserves numbers assigned since the
    // list was built.
    if (Tekst == FRogatkiP) return;
    FRogatkiP = Tekst;
    // Both texts are parsed again although one changed, because the second's provisional numbers
    // depend on the length of the first. The classes 0 and 1 record which text a barrier came
    // from.
    FBudujPare(FRogatki, FRogatkiP, FRogatkiL, -1, 0, 1);
}

void TSSP::SetRogatkiL(const std::string& Tekst)
{
    if (Tekst == FRogatkiL) return;
    FRogatkiL = Tekst;
    FBudujPare(FRogatki, FRogatkiP, FRogatkiL, -1, 0, 1);
}

void TSSP::SetSygnD(const std::string& Tekst)
{
    if (Tekst == FSygnD) return;
    FSygnD = Tekst;
    FBudujPare(FSygnalyD, FSygnD, std::string(), -1, 0, 0);
}

void TSSP::SetCzujniki1(const std::string& Tekst)
{
    if (Tekst == FCzujniki1) return;
    FCzujniki1 = Tekst;
    FBudujPare(FCzujniki, FCzujniki1, FCzujniki2, 0, 0, 0);
    // Without this step the look-ups by class would miss the rebuilt detectors or find them under
    // the wrong class.
    FKlasyfikuj();
}

void TSSP::SetCzujniki2(const std::string& Tekst)
{
    if (Tekst == FCzujniki2) return;
    FCzujniki2 = Tekst;
    FBudujPare(FCzujniki, FCzujniki1, FCzujniki2, 0, 0, 0);
    FKlasyfikuj();
}

void TSSP::SetTOP1(const std::string& Tekst)
{
    if (Tekst == FTOP1) return;
    FTOP1 = Tekst;
    FBudujPare(FTOPy, FTOP1, FTOP2, 0, 0, 0);
}

void TSSP::SetTOP2(const std::string& Tekst)
{
    if (Tekst == FTOP2) return;
    FTOP2 = Tekst;
    FBudujPare(FTOPy, FTOP1, FTOP2, 0, 0, 0);
}

std::string TSSP::NazwaRg(int32_t Nr) const { return NazwaWg(FRogatki, kWszystkie, Nr); }
std::string TSSP::NazwaSD(int32_t Nr) const { return NazwaWg(FSygnalyD, kWszystkie, Nr); }
// The class filter lets a CT and an EON detector carry the same number without being confused.
std::string TSSP::NazwaCT(int32_t Nr) const { return NazwaWg(FCzujniki, kKlasaCT, Nr); }
std::string TSSP::NazwaEON(int32_t Nr) const { return NazwaWg(FCzujniki, kKlasaEON, Nr); }
std::string TSSP::NazwaIT(int32_t Nr) const { return NazwaWg(FCzujniki, kKlasaIT, Nr); }
std::string TSSP::NazwaTOP(int32_t Nr) const { return NazwaWg(FTOPy, kWszystkie, Nr); }

int32_t TSSP::NrRg(const std::string& Nazwa) const { return NrWg(FRogatki, kWszystkie, Nazwa); }
int32_t TSSP::NrSD(const std::string& Nazwa) const { return NrWg(FSygnalyD, kWszystkie, Nazwa); }
int32_t TSSP::NrCT(const std::string& Nazwa) const { return NrWg(FCzujniki, kKlasaCT, Nazwa); }
int32_t TSSP::NrEON(const std::string& Nazwa) const { return NrWg(FCzujniki, kKlasaEON, Nazwa); }
int32_t TSSP::NrIT(const std::string& Nazwa) const { return NrWg(FCzujniki, kKlasaIT, Nazwa); }
int32_t TSSP::NrTOP(const std::string& Nazwa) const { return NrWg(FTOPy, kWszystkie, Nazwa); }

void TSSP::UstawNrRg(const std::string& Nazwa, int32_t Nr) { UstawNrWg(FRogatki, kWszystkie, Nazwa, Nr); }
void TSSP::UstawNrSD(const std::string& Nazwa, int32_t Nr) { UstawNrWg(FSygnalyD, kWszystkie, Nazwa, Nr); }
void TSSP::UstawNrCT(const std::string& Nazwa, int32_t Nr) { UstawNrWg(FCzujniki, kKlasaCT, Nazwa, Nr); }
void TSSP::UstawNrEON(const std::string& Nazwa, int32_t Nr) { UstawNrWg(FCzujniki, kKlasaEON, Nazwa, Nr); }
void TSSP::UstawNrIT(const std::string& Nazwa, int32_t Nr) { UstawNrWg(FCzujniki, kKlasaIT, Nazwa, Nr); }
void TSSP::UstawNrTOP(const std::string& Nazwa, int32_t Nr) { UstawNrWg(FTOPy, kWszystkie, Nazwa, Nr); }

TOUArrayOfString TSSP::ListaRg() const { return ListaWg(FRogatki, kWszystkie); }
TOUArrayOfString TSSP::ListaSD() const { return ListaWg(FSygnalyD, kWszystkie); }
TOUArrayOfString TSSP::ListaCT() const { return ListaWg(FCzujniki, kKlasaCT); }
TOUArrayOfString TSSP::ListaEON() const { return ListaWg(FCzujniki, kKlasaEON); }
TOUArrayOfString TSSP::ListaIT() const { return ListaWg(FCzujniki, kKlasaIT); }
TOUArrayOfString TSSP::ListaTOP() const { return ListaWg(FTOPy, kWszystkie); }

int32_t TSSP::NrSDPoz(int32_t i) const { return NrPoz(FSygnalyD, i); }
int32_t TSSP::NrRgPoz(int32_t i) const { return NrPoz(FRogatki, i); }
int32_t TSSP::NrCzujnikaGr(int32_t Grupa) const { return NrGr(FCzujniki, Grupa); }
int32_t TSSP::NrTOPGr(int32_t Grupa) const { return NrGr(FTOPy, Grupa); }

bool TSSP::MaCzujnik(int32_t Klasa, int32_t Nr) const { return FZnajdzCzujnik(Klasa, Nr) >= 0; }

// Negative numbers are refused first, otherwise -1 would match the "-" places. The search runs
// from the end, so among duplicates it finds the same element whose name NazwaWg returns.
int32_t TSSP::FZnajdzCzujnik(int32_t Klasa, int32_t Nr) const
{
    if (Nr < 0) return -1;
    for (std::size_t i = FCzujniki.size(); i-- > 0;) {
        if (FCzujniki[i].Nr == Nr && FCzujniki[i].Klasa == Klasa) return static_cast<int32_t>(i);
    }
    return -1;
}
