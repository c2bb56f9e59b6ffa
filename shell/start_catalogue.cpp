// The start catalogue: posts, timetables, start states, description lines,
// the proposed date and the choice.

#include "shell/start_catalogue.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <set>
#include <system_error>
#include <utility>

#include "core/messages.h"
#include "core/resources.h"
#include "core/text_file.h"
#include "core/text_pl.h"
#include "core/utils.h"

namespace {

// This text is always position 0 of the timetable list, and WybranyRJ takes positions 0 and below
// as no timetable. Any reordering of that list must keep it first.
constexpr const char* kBezRozkladu = "bez rozkładu jazdy";
// Dates travel between methods as text in FKontrolki.Data, written with this format and read back
// by Data, so a format that ParseDate can't read would break the round trip.
constexpr const char* kFormatDaty = "dd.mm.rrrr";
// Day codes of the start states, Monday first.
const char* const kDni[] = {"pn", "wt", "sr", "cz", "pt", "so", "nd"};

// The regular files of the folder whose names end with the extension,
// sorted by name so every run lists them in one order.
std::vector<std::string> Pliki(const std::string& Folder, const std::string& Rozszerzenie) {
    std::vector<std::string> pliki;
    std::error_code ec;
    // The error-code overloads keep a missing or unreadable folder from throwing: the loop then
    // doesn't run, or stops, and the names found so far are returned.
    for (std::filesystem::directory_iterator it(Folder, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code ec2;
        // A separate error code, so that one file whose type can't be read is skipped without
        // ending the whole scan through ec.
        if (!it->is_regular_file(ec2)) continue;
        const std::string nazwa = it->path().filename().string();
        // The strict comparison drops a file named by the extension alone, so callers can cut the
        // extension and still have a name left.
        if (nazwa.size() > Rozszerzenie.size() &&
            nazwa.compare(nazwa.size() - Rozszerzenie.size(), Rozszerzenie.size(), Rozszerzenie) == 0)
            pliki.push_back(nazwa);
    }
    std::sort(pliki.begin(), pliki.end());
    return pliki;
}


// A date text; Def for a text that is no date.
int32_t Data(const std::string& Tekst, int32_t Def) {
    try {
        return ParseDate(Tekst, Def, false);
    } catch (const EConvertError&) {
        return Def;
    }
}

std::string TekstDaty(int32_t Dzien) { return FormatDatePL(kFormatDaty, Dzien); }

int32_t RokDaty(double Dzien) {
    int32_t r = 0;
    int32_t m = 0;
    int32_t d = 0;
    DecodeDate(Dzien, r, m, d);
    return r;
}

// 15 June of the year, or 0 when the year can't be encoded as a date.
int32_t PolowaCzerwca(int32_t Rok) {
    try {
        return static_cast<int32_t>(EncodeDate(Rok, 6, 15));
    } catch (const EConvertError&) {
        return 0;
    }
}

// Appends a part to a description line, after ", " unless the line is empty.
void Dolacz(std::string& Linia, const std::string& Czesc) {
    if (Czesc.empty()) return;
    Linia = Linia.empty() ? Czesc : Linia + ", " + Czesc;
}

// Empty lines move down, the texts up.
void Dosun(std::string (&L)[3]) {
    // The order of the swaps matters. {"", "b", "c"} becomes {"b", "", "c"} by the second and
    // {"b", "c", ""} by the third, which closes the gap the second one left. {"", "", "c"} is
    // settled by the first alone.
    if (L[0].empty() && L[1].empty() && !L[2].empty()) std::swap(L[0], L[2]);
    if (L[0].empty() && !L[1].empty()) std::swap(L[0], L[1]);
    if (L[1].empty() && !L[2].empty()) std::swap(L[1], L[2]);
}

// The title, or with " (n)" for the first n that makes it new among Tytuly.
std::string Unikalny(const std::string& Tytul, std::set<std::string>& Tytuly) {
    // Three posts titled "A" become "A", "A (1)" and "A (2)". The selection is later found again
    // by its title, so two equal titles in one list would make the second entry unreachable.
    std::string t = Tytul;
    for (int32_t n = 1; Tytuly.count(t) != 0; ++n) t = Tytul + " (" + std::to_string(n) + ")";
    Tytuly.insert(t);
    return t;
}

// Titles sorted ignoring the letter case.
TOUArrayOfString Posortowane(TOUArrayOfString Tytuly) {
    // The argument is a copy, so the caller's list keeps its order. The sorted positions therefore
    // don't match the indexes of FPosty or FRozklady.
    std::stable_sort(Tytuly.begin(), Tytuly.end(),
                     [](const std::string& a, const std::string& b) { return LowerCasePL(a) < LowerCasePL(b); });
    return Tytuly;
}

// The value names the post by its short name or its name: in a list
// separated by "," or ", ".
bool NalezyDo(const std::string& Wartosc, const std::string& Nazwa) {
    // The added separators make only whole entries match, so "Ab" isn't found in "Abc". For "Ab,
    // Cd" the first search finds "Ab" and the second finds "Cd", whose leading space the first
    // can't match. The letter case counts.
    return ("," + Wartosc + ",").find("," + Nazwa + ",") != std::string::npos ||
           (", " + Wartosc + ",").find(", " + Nazwa + ",") != std::string::npos;
}

// A date of "okres": a month and year gets its first day; with Koniec the
// last day of that month, since the period ends on its last day.
int32_t DataOkresu(const std::string& Tekst, bool Koniec) {
    // One dot means a month and year: "06.2023" is read as "01.06.2023". Two dots mean a full
    // date, which is used as it stands.
    const bool miesiac = std::count(Tekst.begin(), Tekst.end(), '.') == 1;
    const int32_t d = Data(miesiac ? "01." + Tekst : Tekst, 0);
    if (!miesiac || !Koniec || d <= 0) return d;
    int32_t r = 0;
    int32_t m = 0;
    int32_t dz = 0;
    DecodeDate(d, r, m, dz);
    try {
        // The last day is the day before the first of the next month, which spares a table of
        // month lengths and leap years. "12.2023" takes the January branch: 1 January 2024 less
        // one day is 31 December 2023.
        return static_cast<int32_t>(m == 12 ? EncodeDate(r + 1, 1, 1) : EncodeDate(r, m + 1, 1)) - 1;
    } catch (const EConvertError&) {
        return d;
    }
}

// Counts the bytes that are not UTF-8 continuation bytes (10xxxxxx), so "Śr" is 2 characters
// though it takes 3 bytes.
int32_t ZnakiUTF8(const std::string& Tekst) {
    return static_cast<int32_t>(
        std::count_if(Tekst.begin(), Tekst.end(), [](char c) { return (static_cast<uint8_t>(c) & 0xC0) != 0x80; }));
}

// The first n characters (not bytes) of a UTF-8 text.
std::string PoczatekUTF8(const std::string& Tekst, int32_t N) {
    std::size_t i = 0;
    for (int32_t znaki = 0; i < Tekst.size(); ++i) {
        // Stops at the first byte of character N + 1, so a multi-byte character is never cut in
        // half. For "Śr" and N = 1 the loop passes both bytes of "Ś" and breaks at "r", giving a
        // 2-byte prefix.
        if ((static_cast<uint8_t>(Tekst[i]) & 0xC0) != 0x80 && znaki++ == N) break;
    }
    return Tekst.substr(0, i);
}

}  // namespace

// An error while asking for the file's status counts as "no file" and doesn't throw.
bool JestPlikiem(const std::string& Plik) {
    std::error_code ec;
    return std::filesystem::is_regular_file(Plik, ec);
}

// Gives 1 for Monday to 7 for Sunday, the numbering of DzienTygodnia, and 0 for an unknown code.
// The match is exact, so callers first lower the case and turn "Śr" into "Sr".
int32_t TPKonfig::KodDnia(const std::string& Kod) {
    for (int32_t i = 0; i < 7; ++i) {
        if (Kod == kDni[i]) return i + 1;
    }
    return 0;
}

// An index outside the list, such as -1 for no selection, gives an empty text, so callers need no
// range check of their own.
std::string TListaPKonfig::Tekst() const {
    return Indeks >= 0 && Indeks < static_cast<int32_t>(Pozycje.size()) ? Pozycje[static_cast<std::size_t>(Indeks)]
                                                                        : std::string();
}

bool TPKonfig::OpisPosterunku(const std::string& Katalog, const std::string& Plik, TPKonfigPost& Post) {
    const std::string folder = Katalog + "post";
    const std::string archiwum = Plik + ".ors";
    const std::string opis = ReplaceAll(archiwum, ".ors", ".info");
    // The name is checked before it is joined into a path, and the signature before the
    // description is looked for inside the archive. A post that fails any of these is left out of
    // the catalogue by WczytajPosterunki.
    if (!OUIsPlainName(archiwum) || !OUORSValidSigFrom(folder + "/" + archiwum) ||
        !OUORSHasFileFrom(folder + "/" + archiwum, opis, false))
        return false;
    TOUArrayOfString linie;
    if (!LoadResourceText(folder, archiwum, opis, true, 2, linie)) return false;
    TPKonfigPost p;
    p.Plik = Plik;
    TORVATextFileLineReader r;
    for (const std::string& linia : linie) {
        try {
            r.SplitLine(linia);
        } catch (const std::exception&) {
            continue;
        }
        if (r.Count() != 2) continue;
        const std::string klucz = r.Str(0);
        const std::string wartosc = r.Str(1);
        // The key selects the member to fill; an unknown key gives nullptr and is ignored. A key
        // that occurs twice keeps its last value.
        std::string* tekst = klucz == "tytul"    ? &p.Tytul
                             : klucz == "skrot"  ? &p.Skrot
                             : klucz == "nazwa"  ? &p.Nazwa
                             : klucz == "usrk"   ? &p.Usrk
                             : klucz == "rodz"   ? &p.Rodz
                             : klucz == "autor"  ? &p.Autor
                             : klucz == "wersja" ? &p.Wersja
                             : klucz == "odc"    ? &p.Odc
                             : klucz == "linia"  ? &p.Linia
                                                 : nullptr;
        if (tekst != nullptr) *tekst = wartosc;
        // A value that is not a number becomes -1, which the description lines and the year limits
        // treat as "not given".
        if (klucz == "real") p.Real = StrToIntDef(wartosc, -1);
        if (klucz == "stanod") p.StanOd = StrToIntDef(wartosc, -1);
        if (klucz == "stando") p.StanDo = StrToIntDef(wartosc, -1);
    }
    // Post is written only here, so a failed read leaves the caller's object as it was.
    Post = std::move(p);
    return true;
}

TPKonfig::TPKonfig(std::string Katalog) : FKatalog(std::move(Katalog)) {}

// Day 2 of the date count is a Monday and gives 1; day 1 gives 7. The second "+ 7) % 7" is for
// days below 2, where C++ leaves a negative remainder: day 0 gives (-2 + 7) % 7 + 1 = 6.
int32_t TPKonfig::DzienTygodnia(int32_t Data) { return ((Data - 2) % 7 + 7) % 7 + 1; }

int32_t TPKonfig::DoDniaTygodnia(int32_t DzienTygodnia, int32_t Krok, int32_t Data) {
    // With any other step or weekday the loop below might never end, so the date is returned
    // unchanged. With valid arguments it moves by six days at most: from day 5, a Thursday, to
    // Monday gives 2 with step -1 and 9 with step 1.
    if ((Krok != 1 && Krok != -1) || DzienTygodnia < 1 || DzienTygodnia > 7) return Data;
    while (TPKonfig::DzienTygodnia(Data) != DzienTygodnia) Data += Krok;
    return Data;
}

bool TPKonfig::Inicjuj() {
    FPosty.clear();
    FRozklady.clear();
    return WczytajPosterunki();
}

// Choosing a post that has timetables calls this twice, from RJZmiana and again at the end of
// PostZmiana, so the handler must cope with repeated calls. OnZmiana may be left unset.
void TPKonfig::Zmiana() {
    if (OnZmiana) OnZmiana();
}

bool TPKonfig::WczytajPosterunki() {
    FPosty.clear();
    std::set<std::string> tytuly;
    TOUArrayOfString lista;
    const std::string folder = FKatalog + "post";
    for (const std::string& plik : Pliki(folder, ".ors")) {
        TPKonfigPost p;
        if (!OpisPosterunku(FKatalog, plik.substr(0, plik.size() - 4), p)) continue;
        // The short name is needed later to build the names of start states, and both names to
        // match timetables; an empty one would match wrongly in NalezyDo.
        if (p.Skrot.empty() || p.Nazwa.empty() || p.Usrk.empty()) continue;
        p.Tytul = Unikalny(p.Tytul.empty() ? p.Nazwa : p.Tytul, tytuly);
        lista.push_back(p.Tytul);
        FPosty.push_back(std::move(p));
    }
    if (FPosty.empty()) {
        MsgBox("", "Nie znaleziono żadnych plików posterunków. Aplikacja zostanie zamknięta.", MB_ICONERROR);
        return false;
    }
    FKontrolki.Posterunki.Pozycje = Posortowane(lista);
    // Must follow the filling of the list, because the selection is resolved by the text at this
    // index. It sets off the whole chain: post description, timetables, first timetable, proposed
    // date and start states.
    WybierzPost(0);
    return true;
}

// Indeks is a position in the displayed, sorted list, not in FPosty.
void TPKonfig::WybierzPost(int32_t Indeks) {
    FKontrolki.Posterunki.Indeks = Indeks;
    PostZmiana();
}

void TPKonfig::WybierzRJ(int32_t Indeks) {
    FKontrolki.Rozklady.Indeks = Indeks;
    RJZmiana();
}

// Maps the displayed selection to an index in FPosty by title, since the two are ordered
// differently; -1 means nothing is selected.
int32_t TPKonfig::WybranyPost() const {
    const std::string tekst = FKontrolki.Posterunki.Tekst();
    for (std::size_t i = 0; i < FPosty.size(); ++i) {
        if (FKontrolki.Posterunki.Indeks >= 0 && FPosty[i].Tytul == tekst) return static_cast<int32_t>(i);
    }
    return -1;
}

int32_t TPKonfig::WybranyRJ() const {
    // Tested by position and not by text, so a timetable that happens to bear the title of the "no
    // timetable" entry can still be chosen.
    if (FKontrolki.Rozklady.Indeks <= 0) return -1;
    const std::string tekst = FKontrolki.Rozklady.Tekst();
    for (std::size_t i = 0; i < FRozklady.size(); ++i) {
        if (FRozklady[i].Tytul == tekst) return static_cast<int32_t>(i);
    }
    return -1;
}

void TPKonfig::PostZmiana() {
    std::string l[3];
    const int32_t i = WybranyPost();
    if (i >= 0) {
        const TPKonfigPost& p = FPosty[static_cast<std::size_t>(i)];
        l[0] = p.Rodz == "st" ? "stacja" : p.Rodz == "stw" ? "stacja węzłowa" : p.Rodz == "podg" ? "post. odg." : "";
        // The section number takes precedence over the line number; the line is shown only for a
        // post without a section.
        Dolacz(l[0], !p.Odc.empty() ? "odc. " + p.Odc : !p.Linia.empty() ? "linia " + p.Linia : "");
        l[1] = p.Real == 0 ? "posterunek fikcyjny" : p.Real == 1 ? "posterunek rzeczywisty" : "";
        const std::string od = std::to_string(p.StanOd);
        const std::string doRoku = std::to_string(p.StanDo);
        Dolacz(l[1], p.StanOd != -1 && p.StanDo != -1 ? "stan z lat " + od + " - " + doRoku
                     : p.StanDo != -1                 ? "stan sprzed - " + doRoku
                     : p.StanOd != -1                 ? "stan po - " + od
                                                      : "");
        if (!p.Autor.empty()) l[2] = "autor: " + p.Autor;
        if (!p.Wersja.empty()) Dolacz(l[2], "wer. " + p.Wersja);
        Dosun(l);
        // The current year within the post's period, its mid-June Monday.
        int32_t rok = RokDaty(Now());
        // For a post of 1985 to 1990 the current year is pulled down to 1990, and the Monday on or
        // before 15 June 1990, a Friday, is 11 June. The upper limit is applied last, so it wins
        // if the two contradict each other.
        if (p.StanOd != -1 && p.StanOd > rok) rok = p.StanOd;
        if (p.StanDo != -1 && p.StanDo < rok) rok = p.StanDo;
        FKontrolki.Data = TekstDaty(DoDniaTygodnia(1, -1, PolowaCzerwca(rok)));
        // Comes after the date is set, because RJZmiana falls back on that date for a timetable
        // that has neither a date nor a year.
        WczytajRozklady(i);
    }
    for (int32_t n = 0; n < 3; ++n) UstawOpis(FKontrolki.OpisPost[n], l[n]);
    Zmiana();
}

// Post must be a valid index in FPosty; it isn't checked here.
void TPKonfig::WczytajRozklady(int32_t Post) {
    FRozklady.clear();
    std::set<std::string> tytuly;
    TOUArrayOfString lista;
    const TPKonfigPost& p = FPosty[static_cast<std::size_t>(Post)];
    // Shift held during the scan lists every timetable of the post.
    const bool wszystkie = IsKeyDown(VK_SHIFT);
    const std::string folder = FKatalog + "roz";
    TORVATextFileLineReader r;
    r.Configure("\t", "\"", true, "&lf;", "&cr;", "&br;", "&tab;", "&quot;");
    for (const std::string& plik : Pliki(folder, ".srj")) {
        TOUArrayOfString linie;
        if (!LoadResourceText(folder, "", plik, false, 1, linie)) continue;
        TPKonfigRJ rj;
        rj.Plik = plik;
        bool nalezy = false;
        for (const std::string& linia : linie) {
            // A cheap test that spares splitting every line of the timetable; only the "info"
            // lines matter for the catalogue.
            if (linia.rfind("info\t", 0) != 0) continue;
            try {
                r.SplitLine(linia);
            } catch (const std::exception&) {
                continue;
            }
            if (r.Count() == 0 || r.Str(0) != "info") continue;
            for (int32_t f = 1; f < r.Count(); ++f) {
                const std::string nazwa = r.Name(f);
                const std::string wartosc = r.Value(f);
                if (nazwa == "post") {
                    nalezy = NalezyDo(wartosc, p.Skrot) || NalezyDo(wartosc, p.Nazwa);
                } else if (nazwa == "tytul") {
                    rj.Tytul = wartosc;
                } else if (nazwa == "autor") {
                    rj.Autor = wartosc;
                } else if (nazwa == "wersja") {
                    rj.Wersja = wartosc;
                } else if (nazwa == "ruch") {
                    rj.Ruch = wartosc;
                } else if (nazwa == "opis") {
                    rj.Opis = wartosc;
                } else if (nazwa == "rok") {
                    rj.Rok = StrToIntDef(wartosc, -1);
                } else if (nazwa == "ddatap") {
                    rj.DDataP = Data(wartosc, 0);
                } else if (nazwa == "okres") {
                    // "06.2023-08.2023" gives 1 June 2023 as the start and 31 August 2023 as the
                    // end. Without a "-" the whole text is the start, and the end is read from an
                    // empty text.
                    const std::size_t m = wartosc.find('-');
                    rj.OkresOd = DataOkresu(wartosc.substr(0, m), false);
                    rj.OkresDo = DataOkresu(m == std::string::npos ? std::string() : wartosc.substr(m + 1), true);
                }
            }
        }
        if (!nalezy) continue;
        // A timetable whose year lies outside the post's period is left out: one of 1985 isn't
        // offered for a post valid from 1990. A timetable without a year, or a post without
        // limits, passes.
        if (!wszystkie && rj.Rok != -1 &&
            ((p.StanOd != -1 && p.StanOd > rj.Rok) || (p.StanDo != -1 && p.StanDo < rj.Rok)))
            continue;
        // Done after the filters, so that timetables left out don't use up a title and force a
        // number on those that are shown.
        rj.Tytul = Unikalny(rj.Tytul.empty() ? rj.Plik : rj.Tytul, tytuly);
        lista.push_back(rj.Tytul);
        FRozklady.push_back(std::move(rj));
    }
    FKontrolki.Rozklady.Pozycje = {kBezRozkladu};
    FKontrolki.Rozklady.Indeks = -1;
    // RJZmiana isn't run in this case, so the date proposed by PostZmiana stays.
    if (FRozklady.empty()) {
        for (TOpisPKonfig& o : FKontrolki.OpisRJ) o.Widoczny = false;
        return;
    }
    for (const std::string& t : Posortowane(lista)) FKontrolki.Rozklady.Pozycje.push_back(t);
    // Position 1 is the first real timetable in title order, as position 0 is the "no timetable"
    // entry.
    WybierzRJ(1);
}

void TPKonfig::RJZmiana() {
    // The start list and the files behind it are emptied together before anything else, so
    // choosing "no timetable" leaves no start states of the previous one.
    FKontrolki.StartOd = {};
    FStany.clear();
    std::string l[3];
    const int32_t j = WybranyRJ();
    if (j >= 0) {
        const TPKonfigRJ& rj = FRozklady[static_cast<std::size_t>(j)];
        const bool okres = rj.OkresOd > 0 && rj.OkresDo > 0;
        const std::string od = TekstDaty(rj.OkresOd);
        const std::string doDnia = TekstDaty(rj.OkresDo);
        const std::string rok = std::to_string(rj.Rok);
        // A timetable with its own description needs the second line for it, so validity and
        // traffic are shortened to share the first. Without one, each gets a full sentence on its
        // own line.
        if (!rj.Opis.empty()) {
            l[0] = okres ? "obow. od " + od + " do " + doDnia : rj.Rok != -1 ? "obow. w " + rok : "";
            Dolacz(l[0], rj.Ruch == "w"    ? "wszystkie poc."
                         : rj.Ruch == "pt" ? "poc. tow. przybl."
                         : rj.Ruch == "bt" ? "bez poc. tow."
                                           : "");
            l[1] = rj.Opis;
        } else {
            l[0] = okres ? "rozkład obowiązujący od " + od + " do " + doDnia
                   : rj.Rok != -1 ? "rozkład obowiązujący w " + rok
                                  : "";
            l[1] = rj.Ruch == "w"    ? "odwzorowany ruch wszystkich pociągów"
                   : rj.Ruch == "pt" ? "ruch towarowy odwzorowany w przybliżeniu"
                   : rj.Ruch == "bt" ? "bez odwzorowania ruchu towarowego"
                                     : "";
        }
        if (!rj.Autor.empty()) l[2] = "autor: " + rj.Autor;
        if (!rj.Wersja.empty()) Dolacz(l[2], "wer. " + rj.Wersja);
        Dosun(l);

        // The proposed date within the validity, moved to a Monday.
        int32_t data = rj.DDataP > 0 ? rj.DDataP : rj.Rok != -1 ? PolowaCzerwca(rj.Rok) : Data(FKontrolki.Data, 0);
        // The direction of the search for a Monday follows the limit that was applied. From the
        // period's first day it goes forward and from its last day backward, as the opposite step
        // would leave the period at once.
        int32_t krok = -1;
        if (rj.OkresOd > 0 && data < rj.OkresOd) {
            data = rj.OkresOd;
            krok = 1;
        }
        if (rj.OkresDo > 0 && data > rj.OkresDo) {
            data = rj.OkresDo;
            krok = -1;
        }
        FKontrolki.Data = TekstDaty(DoDniaTygodnia(1, krok, data));

        // The start states "<timetable>_start_<post>_<dd><hhmm>.sav".
        std::string prefiks = ReplaceAll(rj.Plik, ".srj", "") + "_start_";
        const int32_t post = WybranyPost();
        if (post >= 0) prefiks += FPosty[static_cast<std::size_t>(post)].Skrot + "_";
        TOUArrayOfString stany;
        for (const std::string& plik : Pliki(FKatalog + "roz", ".sav")) {
            // The 10 characters after the prefix are the two-letter day, four digits of time and
            // ".sav". The exact length keeps out longer names that merely begin the same way.
            if (plik.size() != prefiks.size() + 10 || plik.rfind(prefiks, 0) != 0) continue;
            const std::string reszta = plik.substr(prefiks.size(), 6);
            const int32_t dzien = KodDnia(reszta.substr(0, 2));
            if (dzien == 0) continue;
            // Only the first letter is raised; KodDnia has just accepted the code, so it is a
            // lowercase ASCII letter and the subtraction holds.
            const std::string kod = std::string(1, static_cast<char>(reszta[0] - 'a' + 'A')) + reszta[1];
            const std::string etykieta =
                ReplaceAll(reszta.substr(2, 2) + ":" + reszta.substr(4, 2) + " (" + kod + ")", "Sr", "Śr");
            // The day digit in front is only a sort key: "106:00 (Pn)" comes before "118:00 (Pn)"
            // and before anything on Tuesday. It is cut off again when the list is filled.
            stany.push_back(std::to_string(dzien) + etykieta);
            // Kept in file order, unlike the sorted labels, so PobierzWybor must look a state up
            // by file name and not by the list's index.
            FStany.push_back(plik);
        }
        std::sort(stany.begin(), stany.end());
        for (const std::string& s : stany) FKontrolki.StartOd.Pozycje.push_back(s.substr(1));
        // Without saved states two plain times are offered; PobierzWybor finds no file for them
        // and passes on the time alone.
        if (stany.empty()) FKontrolki.StartOd.Pozycje = {"06:00 (Pn)", "18:00 (Pn)"};
        FKontrolki.StartOd.Indeks = 0;
    }
    for (int32_t n = 0; n < 3; ++n) UstawOpis(FKontrolki.OpisRJ[n], l[n]);
    Zmiana();
}

void TPKonfig::StartOdZmiana() {
    // "Ś" takes two bytes, so replacing it gives every label "hh:mm (Dd)" the same 10 bytes, on
    // which the length test and the fixed offsets rely.
    const std::string tekst = ReplaceAll(FKontrolki.StartOd.Tekst(), "Śr", "Sr");
    if (tekst.size() != 10) return;
    const int32_t dzien = KodDnia(LowerCasePL(tekst.substr(7, 2)));
    // Going back to Monday first keeps the result in the same Monday-to-Sunday week. With
    // 14.06.2024, a Friday, and "06:00 (Śr)" the date goes to the 10th and then forward to
    // Wednesday the 12th.
    const int32_t poniedzialek = DoDniaTygodnia(1, -1, Data(FKontrolki.Data, 0));
    FKontrolki.Data = TekstDaty(DoDniaTygodnia(dzien, 1, poniedzialek));
    Zmiana();
}

void TPKonfig::UstawOpis(TOpisPKonfig& Opis, const std::string& Tekst) {
    Opis.Tekst = Tekst;
    // Without a measuring function each character is taken as 7 units wide.
    const int32_t szerokosc =
        MiaraTekstu ? MiaraTekstu(Tekst) : 7 * ZnakiUTF8(Tekst);
    if (szerokosc > MaxSzerokoscOpisu) {
        Opis.Podpowiedz = Tekst;
        Opis.PokazPodpowiedz = true;
        // Shortens in proportion to the width, less two characters towards the dots. A text of 100
        // characters that is twice too wide keeps 50 - 2 = 48 of them, and at least 3 are kept
        // however narrow the limit. The full text goes to the hint.
        const double k = std::nearbyint(static_cast<double>(ZnakiUTF8(Tekst)) * MaxSzerokoscOpisu / szerokosc) - 2;
        Opis.Tekst = PoczatekUTF8(Tekst, std::max(3, static_cast<int32_t>(k))) + "...";
    } else {
        Opis.Podpowiedz.clear();
        Opis.PokazPodpowiedz = false;
    }
    Opis.Widoczny = !Tekst.empty();
}

bool TPKonfig::PobierzWybor(TWyborPKonfig& Wybor) {
    // The choice is gathered in a local object and handed over at the end, so a refused choice
    // leaves Wybor untouched.
    const int32_t i = WybranyPost();
    if (i < 0) return false;
    const TPKonfigPost& p = FPosty[static_cast<std::size_t>(i)];
    TWyborPKonfig w;
    w.Nazwa = p.Nazwa;
    w.Skrot = p.Skrot;
    w.Usrk = p.Usrk;
    w.Plik = p.Plik;
    w.Wersja = p.Wersja;
    int32_t d = Data(FKontrolki.Data, 0);
    bool wynik = true;
    const int32_t j = WybranyRJ();
    if (j >= 0) {
        const TPKonfigRJ& rj = FRozklady[static_cast<std::size_t>(j)];
        w.Rozklad = rj.Plik;
        // Checks the date as entered, before it is moved back to Monday, since that Monday may
        // fall before the period begins. A limit of 0 or less counts as not set.
        if ((rj.OkresOd > 0 && rj.OkresOd > d) || (rj.OkresDo > 0 && rj.OkresDo < d)) {
            MsgBox("", "Niepoprawna data.", MB_ICONERROR);
            wynik = false;
        }
    }
    // Splits the date into the Monday of its week and the days since then: a Wednesday gives the
    // Monday two days earlier and adds 2 to the shift.
    while (DzienTygodnia(d) > 1) {
        --d;
        w.PrzesuniecieDni += 1.0;
    }
    w.Poniedzialek = d;
    // The timetable file may have gone since the scan; the choice then continues as one without a
    // timetable or start state.
    if (!w.Rozklad.empty() && JestPlikiem(FKatalog + "roz/" + w.Rozklad)) {
        const std::string tekst = ReplaceAll(FKontrolki.StartOd.Tekst(), "Śr", "Sr");
        if (tekst.size() == 10) {
            // Only a start state the scan found is taken.
            const std::string plik = ReplaceAll(w.Rozklad, ".srj", "") + "_start_" + w.Skrot + "_" +
                                     LowerCasePL(tekst.substr(7, 2)) + tekst.substr(0, 2) + tekst.substr(3, 2) +
                                     ".sav";
            const bool jest = std::find(FStany.begin(), FStany.end(), plik) != FStany.end() &&
                              JestPlikiem(FKatalog + "roz/" + plik);
            // StanPocz holds one of two forms: a path relative to the data folder when the state
            // exists, or a bare time such as "06:00". Whoever reads it must tell them apart.
            w.StanPocz = jest ? "roz/" + plik : tekst.substr(0, 2) + ":" + tekst.substr(3, 2);
        }
    } else {
        w.Rozklad.clear();
        w.StanPocz.clear();
    }
    // The archive may have changed since it was listed, so its signature is checked again at the
    // moment of choice.
    if (!OUORSValidSigFrom(FKatalog + "post/" + p.Plik + ".ors")) {
        MsgBox("", "Niepoprawny plik posterunku, anulowano wczytywanie.", MB_ICONERROR);
        return false;
    }
    if (wynik) Wybor = std::move(w);
    return wynik;
}
