// The timetable editor's export of a post's extract: tab-separated text
// lines and an XHTML page, both built from the table's cell texts.

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "core/colors.h"
#include "core/text_pl.h"
#include "timetable/wrj.h"

// The text with "&", "<", ">" and the double quote as character references.
std::string WRJTekstHTML(const std::string& Tekst)
{
    // The text is walked once and the result goes to a new string, so an inserted ampersand is not
    // escaped a second time. The bytes of Polish letters in UTF-8 match none of the four cases and
    // pass unchanged.
    std::string w;
    w.reserve(Tekst.size());
    for (const char c : Tekst) {
        switch (c) {
        case '&': w += "&amp;"; break;
        case '<': w += "&lt;"; break;
        case '>': w += "&gt;"; break;
        case '"': w += "&quot;"; break;
        default: w += c;
        }
    }
    return w;
}

namespace {

using THtmlAtrybuty = std::vector<std::pair<const char*, const char*>>;

// "<name attr="value" ...>" + content + "</name>".
std::string HtmlElement(const char* Nazwa, const THtmlAtrybuty& Atrybuty, const std::string& Tresc)
{
    std::string w = std::string("<") + Nazwa;
    for (const auto& [a, v] : Atrybuty) w += std::string(" ") + a + "=\"" + v + "\"";
    return w + ">" + Tresc + "</" + Nazwa + ">";
}

// Tekst is inserted as markup, because some headings carry soft hyphen references; escaping it
// would make those references visible on the page.
struct THtmlKomorkaNaglowka {
    const char* Tekst;
    THtmlAtrybuty Atrybuty;
};

// Each row lists only the cells that start in it. The first adds up to 2+1+2+1+5+1+1+1+1 = 15
// columns; in the second, 9 new columns join the 6 held by cells spanning four rows. A changed
// span must be balanced in every row it reaches.
const std::vector<std::vector<THtmlKomorkaNaglowka>>& HtmlWierszeNaglowka()
{
    // Built on the first call and kept for the rest of the run, so the returned reference stays
    // valid.
    static const std::vector<std::vector<THtmlKomorkaNaglowka>> w = {
        {{"Numer pociągu", {{"colspan", "2"}}},
         {"Przyj&shy;muje się na tor", {{"rowspan", "4"}, {"width", "4%"}}},
         {"Pociąg kursuje pomiędzy:", {{"colspan", "2"}}},
         {"Czas jazdy z ... min.", {{"rowspan", "4"}, {"width", "6%"}}},
         {"Czas", {{"colspan", "5"}}},
         {"Wypra&shy;wia się z toru nr:", {{"rowspan", "4"}, {"width", "4%"}}},
         {"Czas jazdy do ... min.", {{"rowspan", "4"}, {"width", "6%"}}},
         {"Termin kursowania pociągu", {{"rowspan", "4"}, {"width", "10%"}}},
         {"Uwagi: (np. krzyżowanie z pociągiem nr, wyprzedzanie przez pociąg nr)",
          {{"rowspan", "4"}, {"width", "10%"}}}},
        {{"nieparzysty", {{"rowspan", "3"}, {"width", "8%"}}},
         {"parzysty", {{"rowspan", "3"}, {"width", "8%"}}},
         {"stacja początkowa", {{"rowspan", "3"}, {"width", "12%"}}},
         {"stacja końcowa", {{"rowspan", "3"}, {"width", "12%"}}},
         {"przyjazdu", {{"colspan", "2"}}},
         {"postoju", {}},
         {"odjazdu", {{"colspan", "2"}}}},
        {{"na własnym posterunku ruchu", {{"colspan", "5"}}}},
        {{"godz.", {{"width", "4%"}}},
         {"min.", {{"width", "4%"}}},
         {"min.", {{"width", "4%"}}},
         {"godz.", {{"width", "4%"}}},
         {"min.", {{"width", "4%"}}}},
    };
    return w;
}

}  // namespace

std::string TWRJ::KolorHTML(TColor Kolor)
{
    const TColor c = ColorToRGB(Kolor);
    // Room for the hash sign, six hexadecimal digits and the terminating zero.
    char b[8];
    std::snprintf(b, sizeof b, "#%02X%02X%02X", GetRValue(c), GetGValue(c), GetBValue(c));
    return b;
}

void TWRJ::ZapiszCSV(TOUArrayOfString& Linie, int32_t Tryb, char Separator) const
{
    // The list is emptied first, so Linie must not be this table's own LinieUwag, which is still
    // read below.
    Linie.clear();
    const std::string sep(1, Separator);
    for (const TWRJWiersz& w : WypelnijSiatke(Tryb)) {
        std::string l;
        for (std::size_t i = 0; i < w.size(); ++i) {
            if (i > 0) l += sep;
            // There is no quoting, so a separator inside a cell would shift the later columns:
            // with ";" the text "a;b" becomes "ab". Empty cells still get their separator, which
            // gives every row 14 of them.
            l += ReplaceAll(w[i], sep, "");
        }
        Linie.push_back(std::move(l));
    }
    if (LinieUwag.empty()) return;
    Linie.emplace_back();
    Linie.emplace_back("uwagi:");
    for (const std::string& u : LinieUwag) Linie.push_back(u);
}

void TWRJ::ZapiszHTML(TOUArrayOfString& Linie, int32_t Tryb, bool BezStylu, TColor Tlo, const std::string& Stopka,
                      const std::string& Naglowek, const std::string& DodatekHead, const std::string& Tytul) const
{
    Linie.clear();
    Linie.emplace_back("<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Strict//EN\" "
                       "\"http://www.w3.org/TR/xhtml1/DTD/xhtml1-strict.dtd\">");
    Linie.emplace_back("<html xmlns=\"http://www.w3.org/1999/xhtml\" lang=\"pl\" xml:lang=\"pl\">");
    Linie.emplace_back("<head>");
    Linie.push_back("<title>" + (Tytul.empty() ? std::string(kTytul) : Tytul) + "</title>");
    Linie.emplace_back("<meta http-equiv=\"content-type\" content=\"text/html; charset=UTF-8\">");
    // Without the style sheet the row colours remain, since they are written into the rows
    // themselves.
    if (!BezStylu) {
        Linie.emplace_back("<style type=\"text/css\">");
        Linie.emplace_back("<!--");
        // The colour is resolved before the comparison, so a system colour that comes out white
        // adds no background either. The text begins with a semicolon because it continues the
        // font-size declaration in the body rule.
        const std::string tlo = ColorToRGB(Tlo) == 0xFFFFFF ? std::string()
                                                             : "; background-color: " + KolorHTML(Tlo);
        Linie.push_back("body{font-family: Arial; font-size: 10pt" + tlo + "}");
        Linie.emplace_back("table{border: 2px solid black; border-collapse: collapse; width: 100%}");
        Linie.emplace_back("td,th{border: 1px solid black; padding: 3px}");
        Linie.emplace_back(".nrkol{font-size: 8pt}");
        Linie.emplace_back("-->");
        Linie.emplace_back("</style>");
    }
    // Placed after the style sheet, so style rules given here win over equally specific ones
    // above.
    if (!DodatekHead.empty()) Linie.push_back(DodatekHead);
    Linie.emplace_back("</head><body>");
    if (!Naglowek.empty()) Linie.push_back(Naglowek);
    Linie.emplace_back("<table>");
    for (const auto& wiersz : HtmlWierszeNaglowka()) {
        std::string l = "<tr>";
        for (const THtmlKomorkaNaglowka& k : wiersz) l += HtmlElement("th", k.Atrybuty, k.Tekst);
        Linie.push_back(l + "</tr>");
    }
    // The column numbers form a fifth heading row, like the last header row of PolaNaglowka.
    std::string numery = "<tr>";
    for (int32_t i = 1; i <= kWRJKolumny; ++i) numery += HtmlElement("th", {{"class", "nrkol"}}, std::to_string(i));
    Linie.push_back(numery + "</tr>");
    const std::vector<TWRJWiersz> komorki = WypelnijSiatke(Tryb);
    for (std::size_t r = 0; r < komorki.size(); ++r) {
        // WypelnijSiatke returns one row per element of Wiersze in the same order, so index r
        // finds the colour belonging to these cells; an index out of range would fall back to
        // colour 0.
        const std::string styl = "color: " + KolorHTML(r < Wiersze.size() ? Wiersze[r].Kolor : 0);
        std::string l = "<tr style=\"" + styl + "\">";
        for (const std::string& c : komorki[r]) l += "<td>" + WRJTekstHTML(c) + "</td>";
        Linie.push_back(l + "</tr>");
    }
    Linie.emplace_back("</table>");
    // The remarks are taken as stored, without the wrapping of ZawinUwagi, because the browser
    // breaks long lines itself.
    if (!LinieUwag.empty()) {
        Linie.emplace_back("<br>Uwagi:<br>");
        for (const std::string& u : LinieUwag) Linie.push_back(WRJTekstHTML(u) + "<br>");
    }
    if (!Stopka.empty()) Linie.push_back(Stopka);
    Linie.emplace_back("</body></html>");
}
