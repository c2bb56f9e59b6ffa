/*
 * Fills attribute catalogues for a train, a point of its route and the timetable file from
 * constant tables. The train and point tables pass through one shared filter that keeps the basic
 * rows and adds those of the chosen group; the file table is copied whole. Each fill empties the
 * catalogue first and adds rows in table order, so a catalogue can be refilled when the choice
 * changes.
 */
#include "editor/rj_katalogi.h"

#include <initializer_list>

namespace {

// Podst rows are offered under every choice; the other two depend on the group asked for, as
// WGrupie decides.
enum TGrupa { Podst, SWDR, ORVA };

// One attribute as a table row. Wartosci and Teksty are parallel lists split by ";": the n-th text
// explains the n-th value, so both must be edited together. Missing lists are written as "" and
// not as null pointers.
struct TPozycja {
    TGrupa Grupa;
    const char* Nazwa;
    const char* Opis;
    const char* Wartosci;
    // May be empty beside a filled Wartosci when the values speak for themselves, as with
    // "typpoc".
    const char* Teksty;
    // Handed to the catalogue as it stands; nothing here interprets the letters.
    const char* Flagi;
};

// Paired by position with kTakNie: "1" goes with "tak" and "0" with "nie". Reversing only one of
// them would swap the meaning of every yes/no attribute.
constexpr const char* kTN = "1;0";
constexpr const char* kTakNie = "tak;nie";

// 40 rows: 11 basic, 14 SWDR and 15 ORVA, so choosing SWDR yields 25 and ORVA 26. In "kolor" the
// commas belong to a single value and only ";" separates, giving five colours for the five texts;
// its text is two adjacent literals joined into one, so the first has to end with ";".
const TPozycja kPociag[] = {
    {Podst, "rodz", "rodzaju pociągu (oznacz. literowe)", "", "", ""},
    {Podst, "nazwa", "nazwa pociągu", "", "", ""},
    {Podst, "stacjap", "relacja - stacja początkowa", "", "", ""},
    {Podst, "stacjak", "relacja - stacja końcowa", "", "", ""},
    {Podst, "przewoznik", "nazwa przewoźnika", "", "", ""},
    {Podst, "uwagieksp", "uwagi eksploatacyjne", "", "", "t"},
    {Podst, "obieg", "nazwa obiegu składu", "", "", ""},
    {Podst, "obieglp", "l.p. trasy w obiegu (od 1)", "", "", "in"},
    {Podst, "obiegz", "ostatnia trasa w obiegu zmk. ", kTN, kTakNie, ""},
    {Podst, "kolor", "kolor wpisu w wyciągu/linii wykresu", "255,0,0;0,192,0;0,0,0;255,0,255;0,96,255",
     "czerwony - pospieszne, ekspresowe;zielony - osobowe aglomeracyjne;czarny - inne pasażerskie;"
     "magenta - służbowe;niebieski - towarowe i pozostałe",
     "c"},
    {Podst, "wwrj", "uwzględniony w wyciągu z RJ", kTN, kTakNie, ""},
    {SWDR, "wswdr", "uwzględniony w VIVA/SWDR", kTN, kTakNie, ""},
    {SWDR, "typpoc", "typ pociągu", "Stałego kursowania;Pociąg katalogowy;Pociąg dodatkowy", "", ""},
    {SWDR, "rodzajrj", "rodzaj rozkładu jazdy", "Roczny;Katalogowy;Dodatkowy;Indywidualny", "", ""},
    {SWDR, "dod", "kursuje jako dodatkowy", kTN, kTakNie, ""},
    {SWDR, "nkrp", "nk - rezygnacja przez przewoźnika", kTN, kTakNie, ""},
    {SWDR, "nkoz", "nk - odwołanie pociągu w zamkn.", kTN, kTakNie, ""},
    {SWDR, "infodod", "informacje dodatkowe", "", "", "t"},
    {SWDR, "ladunek", "opis ładunku", "", "", "t"},
    {SWDR, "uwagiwlasne", "uwagi własne przewoźnika", "", "", "t"},
    {SWDR, "twr", "przewozi towary wysokiego ryzyka", kTN, kTakNie, ""},
    {SWDR, "tn", "przewozi towary niebezpieczne", kTN, kTakNie, ""},
    {SWDR, "psk", "przekroczona skrajnia", kTN, kTakNie, ""},
    {SWDR, "imvp", "intermodalny z prędkością pasażer.", kTN, kTakNie, ""},
    {SWDR, "rozlicz", "podlega rozliczeniu z tytułu jakości", kTN, kTakNie, ""},
    {ORVA, "opistel", "opis przy zapowiadaniu tel.", "", "", "t"},
    {ORVA, "ppur", "prawdopodob. uruchomienia (%)", "", "", ""},
    {ORVA, "ppop", "prawdopodob. opóźnienia (%)", "", "", ""},
    {ORVA, "maxop", "max. wartość opóźnienia (min)", "", "", ""},
    {ORVA, "ppwyp", "prawdopodob. jazdy przed czas. (%)", "", "", ""},
    {ORVA, "maxwyp", "max. wartość wyprzedzenia (min)", "", "", ""},
    {ORVA, "pptwr", "prawdopodob. TWR (%)", "", "", ""},
    {ORVA, "pptn", "prawdopodob. towar. niebezp. (%)", "", "", ""},
    {ORVA, "pppsk", "prawdopodob. przekr. skrajni (%)", "", "", ""},
    {ORVA, "prior", "priorytet wyprawienia", "0;1;2;3;4;5;6",
     "roboczy/gospodarczy;zdawczy;inny towarowy;służbowy/lok. luzem;osobowy;pospieszny;kwalifikowany", ""},
    {ORVA, "sklad", "zestawienie składu (format ORVA)", "", "", "t"},
    {ORVA, "przejz", "przechodzi z ... (alt. do obieg)", "", "", ""},
    {ORVA, "przejna", "przechodzi na ... (alt. do obieg)", "", "", ""},
    {ORVA, "przejtmin", "min. czas na przejście (min)", "", "", ""},
    {ORVA, "idw4", "identyfikatory wsk. W4", "", "", ""},
};

// 27 rows: 6 basic, 10 SWDR and 11 ORVA. Some names, such as "rodz" and "sklad", also occur in the
// train table; the two stay apart because each goes into its own fill. The "o" and "n" of "autozn"
// are the very codes TMdTrackOccDiagram::CollectTrains compares when joining trains, and any other
// text there is taken as a train number, so renaming them here alone would break that link.
const TPozycja kPunkt[] = {
    {Podst, "numer", "nowy numer pociągu (od punktu)", "", "", ""},
    {Podst, "rodz", "nowy rodzaju pociągu (od punktu)", "", "", ""},
    {Podst, "uwagieksp", "uwagi eksploatacyjne (od punktu)", "", "", "t"},
    {Podst, "uwagipkt", "uwagi dotyczące danego punktu", "", "", "t"},
    {Podst, "torodj", "odjazd z toru ... (gdy inny niż prz.)", "", "", ""},
    {Podst, "dni", "dni kurs. dla pkt. (gdy zm. daty)", "", "", ""},
    {SWDR, "postzam", "postój zamówiony w minutach", "", "", ""},
    {SWDR, "postobl", "postój obl. (gdy inny niż wg czasów)", "", "", ""},
    {SWDR, "typpost", "typ postoju", "ph;pn;pm;zd;zp;pt",
     "postój handlowy;postój niehandlowy;prace manewrowe;zmiana drużyny;zmiana pracownicza;postój techniczny", ""},
    {SWDR, "pertor", "peron i tor stacyjny", "", "", ""},
    {SWDR, "seriapl", "seria planowa (od punktu)", "", "", ""},
    {SWDR, "dlpl", "długość planowa (od punktu)", "", "", ""},
    {SWDR, "bruttopl", "brutto planowe (od punktu)", "", "", ""},
    {SWDR, "rczas", "rezerwa czasowa", "", "", ""},
    {SWDR, "vmax", "prędkość maksymalna (za punktem)", "", "", ""},
    {SWDR, "nrzam", "numer zamówienia", "", "", ""},
    {ORVA, "toryszl", "tory szlakowe wypr., rozdz. przec.", "", "", ""},
    {ORVA, "vwypr", "prędkość wyjazdu (km/h)", "", "", ""},
    {ORVA, "wypdokm", "jazda do kilometra i z powrotem", kTN, kTakNie, ""},
    {ORVA, "sklad", "nowe zestawienie od punktu", "", "", "t"},
    {ORVA, "sygwj", "sygnał na sem. wjazd.", "", "", ""},
    {ORVA, "autozn", "auto zmiana numeru", "o;n;<numer>",
     "wg nast. trasy w obiegu (ost.);wg zmienionego numeru (pośr.);dowolny numer", ""},
    {ORVA, "autorozl", "auto rozłączenie (patrz opis w dok.)", "", "", ""},
    {ORVA, "autorozllad", "auto rozł. ład. (patrz opis w dok.)", "", "", ""},
    {ORVA, "autopol", "auto połączenie (patrz opis w dok.)", "", "", ""},
    {ORVA, "komunikat", "komunikat po przyjeździe", "", "", "t"},
    {ORVA, "stojwodl", "stój w odl. od s. (patrz opis w dok.)", "", "", ""},
};

// Name and description only: these attributes have no group, so they are offered whatever the
// choice, and no suggested values.
const char* const kPlik[][2] = {
    {"post", "posterunek/posterunki"},
    {"tytul", "opis pliku w oknie konfiguracji"},
    {"autor", "autor pliku"},
    {"rok", "rok rozkładu jazdy (liczba)"},
    {"okres", "okres obowiąz. (zakres dat)"},
    {"ddatap", "dom. data pocz. tyg. (rrrr.mm.dd)"},
    {"opis", "dod. opis/uwagi do pliku"},
    {"linia", "linia/odcinek"},
    {"ruch", "rodzaj odwzorow. ruchu"},
    {"aliasy", "lista skrótów i pełnych nazw post."},
    {"sklady", "zestawienia składów"},
    {"defop", "domyślne parametry opóźnień"},
};

// A choice matching none of the three constants leaves just the basic rows. A group added to
// TGrupa without a branch here falls through to true and would be shown under every choice.
bool WGrupie(TGrupa g, int32_t Wybor)
{
    if (g == SWDR) return Wybor == RJGrupaSWDR || Wybor == RJGrupaWszystko;
    if (g == ORVA) return Wybor == RJGrupaORVA || Wybor == RJGrupaWszystko;
    return true;
}

// Taking the table by reference to an array lets N follow from its length, so a row can be added
// without updating a count; a plain pointer would not match.
template <std::size_t N>
void Wypelnij(TOUAttrCatalog& Katalog, const TPozycja (&Pozycje)[N], int32_t Grupa)
{
    // Without this, rows of a previously chosen group would remain beside the new ones.
    Katalog.ClearDict();
    for (const TPozycja& p : Pozycje) {
        // Skipped rows leave no gap, so an attribute's position in the catalogue depends on the
        // group; look it up by name rather than by table index.
        if (WGrupie(p.Grupa, Grupa)) Katalog.AddAttrFlags(p.Nazwa, p.Opis, p.Wartosci, p.Teksty, p.Flagi);
    }
}

}  // namespace

void RJKatalogPociagu(TOUAttrCatalog& Katalog, int32_t Grupa) { Wypelnij(Katalog, kPociag, Grupa); }

void RJKatalogPunktu(TOUAttrCatalog& Katalog, int32_t Grupa) { Wypelnij(Katalog, kPunkt, Grupa); }

void RJKatalogPliku(TOUAttrCatalog& Katalog)
{
    // Cleared here as well, since this fill does not go through Wypelnij.
    Katalog.ClearDict();
    // The three empty strings stand for values, texts and flags, which the two-column table does
    // not carry.
    for (const auto& p : kPlik) Katalog.AddAttrFlags(p[0], p[1], "", "", "");
}
