/*
 * Holds the editor's decisions as free functions over texts and a TMRJ, plus the small key buffer
 * of TRJSzukanie. Both sorts build one key per train and pass them to Sortuj, which finds the
 * stable order and lets Uporzadkuj carry it out by exchanging trains in the model. Moving and
 * duplicating trains rest on neighbour exchanges too, so an index held by a caller may name
 * another train afterwards. The field checks only judge a text; converting it is left to separate
 * functions.
 */
#include "editor/rj_reguly.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <vector>

#include "core/resources.h"
#include "core/text_pl.h"
#include "core/utils.h"

namespace {

std::string AsciiDuze(std::string Tekst)
{
    // Only the bytes a to z change, so the bytes of multi-byte letters stay intact.
    for (char& c : Tekst) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return Tekst;
}

// Puts the trains into the order Kolejnosc (old indexes, new order) by
// exchanges, so that the model's references follow them.
void Uporzadkuj(TMRJ& M, const std::vector<int32_t>& Kolejnosc)
{
    const auto n = static_cast<int32_t>(Kolejnosc.size());
    std::vector<int32_t> gdzie(static_cast<std::size_t>(n));  // old index -> its place now
    std::vector<int32_t> co(static_cast<std::size_t>(n));     // place -> the old index there
    std::iota(gdzie.begin(), gdzie.end(), 0);
    std::iota(co.begin(), co.end(), 0);
    // After step p the places 0 to p are final. Kolejnosc must hold each index from 0 to n - 1
    // once. For {2, 0, 1} the first step exchanges places 0 and 2, the second places 1 and 2, and
    // the third finds its train already in place.
    for (int32_t p = 0; p < n; ++p) {
        const int32_t stary = Kolejnosc[static_cast<std::size_t>(p)];
        const int32_t teraz = gdzie[static_cast<std::size_t>(stary)];
        if (teraz == p) continue;
        M.EdZamienTrasy(p, teraz);
        // Both tables must follow the exchange at once: a later step looks up trains that were
        // pushed aside here, and a stale entry would exchange the wrong ones.
        const int32_t inny = co[static_cast<std::size_t>(p)];
        co[static_cast<std::size_t>(teraz)] = inny;
        gdzie[static_cast<std::size_t>(inny)] = teraz;
        co[static_cast<std::size_t>(p)] = stary;
        gdzie[static_cast<std::size_t>(stary)] = p;
    }
}

// The stable order of the trains by a key.
template <typename K, typename Mniej>
void Sortuj(TMRJ& M, const std::vector<K>& Klucze, Mniej&& Przed)
{
    // Indexes are sorted rather than trains, so the keys still belong to the old indexes while the
    // model is rearranged.
    std::vector<int32_t> kolejnosc(Klucze.size());
    std::iota(kolejnosc.begin(), kolejnosc.end(), 0);
    std::stable_sort(kolejnosc.begin(), kolejnosc.end(), [&](int32_t a, int32_t b) {
        return Przed(Klucze[static_cast<std::size_t>(a)], Klucze[static_cast<std::size_t>(b)]);
    });
    Uporzadkuj(M, kolejnosc);
}

}  // namespace

// ---- Row format ----

std::string RJWierszFormatu(const std::string& Wiersz)
{
    // Separators become blanks before the pairs are joined, so "a, b" first turns into "a" and "b"
    // with two blanks between, then into "a b". Three blanks in a row leave two.
    std::string s = Wiersz;
    std::replace(s.begin(), s.end(), '\t', ' ');
    std::replace(s.begin(), s.end(), ',', ' ');
    return TrimSpaces(ReplaceAll(s, "  ", " "));
}

TOUArrayOfString RJFormatZWierszy(const TOUArrayOfString& Wiersze)
{
    TOUArrayOfString wynik;
    for (const std::string& w : Wiersze) {
        std::string s = RJWierszFormatu(w);
        if (!s.empty()) wynik.push_back(std::move(s));
    }
    return wynik;
}

// ---- Companion files ----

// The blanks and Polish letters are replaced in the file's own name only: a
// folder holding either still holds the file.
std::string RJPlikOdcinkow(const std::string& Folder, const std::string& Wartosc,
                           const std::function<bool(const std::string&)>& Istnieje)
{
    if (!OUIsPlainName(Wartosc)) return std::string();
    std::string nazwa = Wartosc + ".owr";
    // Each fallback works on the result of the one before, so a name can end up with both
    // underscores and plain letters.
    if (!Istnieje(Folder + nazwa) && nazwa.find(' ') != std::string::npos)
        std::replace(nazwa.begin(), nazwa.end(), ' ', '_');
    if (!Istnieje(Folder + nazwa)) nazwa = RemovePolishDiacritics(nazwa);
    return Folder + nazwa;
}

std::string RJPlikTorow(const std::string& PlikOdcinkow)
{
    // Only the part after the last "/" is changed: "a.owr/b.owr" becomes "a.owr/b.owt". Without a
    // "/" the whole text is the name.
    const std::size_t p = PlikOdcinkow.rfind('/');
    const std::size_t poczatek = p == std::string::npos ? 0 : p + 1;
    return PlikOdcinkow.substr(0, poczatek) + ReplaceAll(PlikOdcinkow.substr(poczatek), ".owr", ".owt");
}

// ---- Type-ahead ----

bool TRJSzukanie::Klawisz(int32_t Kod, int64_t Ms)
{
    if (!((Kod >= '0' && Kod <= '9') || (Kod >= 'A' && Kod <= 'Z'))) return false;
    // A gap of exactly 2000 ms still continues the text. Refused keys have returned above, so they
    // do not prolong the wait.
    if (Ms - FCzas > 2000) FBufor.clear();
    FCzas = Ms;
    FBufor += static_cast<char>(Kod);
    return true;
}

void TRJSzukanie::Wyczysc()
{
    FBufor.clear();
    FCzas = 0;
}

int32_t RJZnajdzPociag(const TMRJ& M, const std::string& Poczatek)
{
    for (int32_t n = 0; n < M.LiczbaTras(); ++n) {
        // rfind with position 0 tests the beginning only. Poczatek is not converted, so it must
        // already be in upper case, as Klawisz collects it; an empty one matches the first train.
        if (AsciiDuze(M.NumerTrasy(n)).rfind(Poczatek, 0) == 0) return n;
    }
    return -1;
}

// ---- Times ----

std::string RJCzasPlus(const std::string& Pole, bool PierwszyPunkt, const std::string& Baza, int32_t MinN)
{
    if (PierwszyPunkt || Pole.empty() || Pole[0] != '+') return Pole;
    // Unreadable text gives -1, which the next line refuses even for a negative MinN, and the
    // field comes back unchanged. Base "10:00" with "+5" gives "10:05:00".
    const int32_t n = StrToIntDef(Pole.substr(1), -1);
    if (n < MinN || n < 0) return Pole;
    return TimeToHMS(ParseDayTime(Baza, 0.0) + n / 1440.0);
}

double RJCzasPola(const std::string& Pole)
{
    // -1.0 stands for no time because 0.0 is a real one, midnight.
    if (Pole.empty() || Pole == "-") return -1.0;
    return ParseDayTime(Pole, 0.0);
}

bool RJCzasDoby(const std::string& Tekst)
{
    const std::string t = TrimSpaces(Tekst);
    static const int32_t kNajwiecej[4] = {23, 59, 59, 999};
    int32_t grupa = 0;
    std::size_t i = 0;
    while (true) {
        // Each pass takes one digit group, from i up to k. "7.30" passes as 7 and 30; "24:00"
        // fails on the hour limit; "7:" fails because the group after the separator is empty.
        std::size_t k = i;
        while (k < t.size() && t[k] >= '0' && t[k] <= '9') ++k;
        int32_t v = 0;
        // The group count is tested before kNajwiecej is indexed, which keeps a fifth group from
        // reading past the table.
        if (k == i || k - i > 3 || grupa >= 4 || !TryStrToInt(t.substr(i, k - i), v) || v > kNajwiecej[grupa])
            return false;
        ++grupa;
        if (k == t.size()) return true;
        if (t[k] != ':' && t[k] != '.') return false;
        i = k + 1;
    }
}

bool RJPoleCzasuPoprawne(const std::string& Pole)
{
    const std::string t = TrimSpaces(Pole);
    if (t.empty() || t == "-") return true;
    int32_t n = 0;
    // A digit must follow the plus directly, so a second sign, as in "+-5", is refused although
    // the number itself might convert.
    if (t[0] == '+') return TryStrToInt(t.substr(1), n) && t.size() > 1 && t[1] >= '0' && t[1] <= '9';
    return RJCzasDoby(t);
}

bool RJPoleLiczbyPoprawne(const std::string& Pole) { return IsBlankText(Pole) || IsFloat(Pole); }

// ---- Train list and route ----

std::string RJLiczbaPociagow(int32_t N) { return std::to_string(N) + " pociągów"; }

std::string RJKomorkaWykazu(TMRJ& M, int32_t n, const std::string& Klucz)
{
    std::string w;
    if (Klucz == "odjp") {
        w = M.AtrPunktu(n, 0, "odj", false);
    } else if (Klucz == "przk") {
        w = M.AtrPunktu(n, M.LiczbaPunktow(n) - 1, "prz", false);
    } else if (Klucz == "obiegp") {
        w = M.NumerTrasy(M.PoprzedniWObiegu(n));
    } else if (Klucz == "obiegn") {
        w = M.NumerTrasy(M.NastepnyWObiegu(n));
    } else {
        w = M.AtrTrasy(n, Klucz);
    }
    // Reached for every key, but point names step in only where the train has no attribute of its
    // own. A name that belongs to no post is shown as it stands.
    if (w.empty() && (Klucz == "stacjap" || Klucz == "stacjak")) {
        w = M.NazwaPunktu(n, Klucz == "stacjap" ? 0 : M.LiczbaPunktow(n) - 1);
        const int32_t p = M.IndeksPostu(w);
        if (p >= 0) w = M.NazwaPostu(p, 1);
    }
    return w;
}

std::string RJKomorkaTrasy(const TMRJ& M, int32_t n, int32_t k, const std::string& Klucz)
{
    std::string w = M.AtrPunktu(n, k, Klucz, false);
    if (!w.empty() || Klucz != "postobl") return w;
    const TMRJTrPunkt p = M.Punkt(n, k);
    // A negative time means none, and without both times no stop can be worked out.
    if (p.Prz < 0.0 || p.Odj < 0.0) return w;
    // Day fractions times 1440 are minutes: 10:00 to 10:02:30 gives "2,5". A whole number that
    // comes without decimals gets ",0" added below.
    w = FloatToStrPt(1, (p.Odj - p.Prz) * 1440.0);
    std::replace(w.begin(), w.end(), '.', ',');
    if (w.find(',') == std::string::npos) w += ",0";
    return w;
}

std::string RJNaglowekTrasy(const TMRJ& M, int32_t n)
{
    if (n < 0 || n >= M.LiczbaTras()) return "-";
    std::string rodz = M.AtrTrasy(n, "rodz");
    if (rodz.empty()) rodz = M.AtrTrasy(n, "rodzaj");
    if (!rodz.empty()) rodz += " ";
    return rodz + M.NumerTrasy(n) + " (" + std::to_string(n + 1) + "/" + std::to_string(M.LiczbaTras()) + ")";
}

TOUArrayOfString RJKolumny(const std::string& Odpowiedz)
{
    if (Odpowiedz.empty()) return {};
    return SplitStr(ReplaceAll(Odpowiedz, ", ", ","), ",", false);
}

// ---- Trains and points placed ----

void RJPrzesunTrase(TMRJ& M, int32_t n, int32_t Cel)
{
    // An index out of range leaves the order untouched. Moving 1 to 3 exchanges 1 with 2, then 2
    // with 3, so the trains passed shift by one and keep their order among themselves.
    if (n < 0 || n >= M.LiczbaTras() || Cel < 0 || Cel >= M.LiczbaTras()) return;
    for (; n > Cel; --n) M.EdZamienTrasy(n - 1, n);
    for (; n < Cel; ++n) M.EdZamienTrasy(n, n + 1);
}

void RJPrzesunPunkt(TMRJ& M, int32_t n, int32_t k, int32_t Cel)
{
    for (; k > Cel; --k) {
        // The model may refuse an exchange; the point then stays at the place it has reached, and
        // earlier exchanges are not undone.
        if (!M.EdPrzesunPunkt(n, k - 1, k)) return;
    }
    for (; k < Cel; ++k) {
        if (!M.EdPrzesunPunkt(n, k, k + 1)) return;
    }
}

TOUAttrArray RJKolejnoscAtrybutow(const TOUAttrArray& Dawne, const TOUAttrArray& Nowe)
{
    const auto miejsce = [&Dawne](const TOUAttribute& a) {
        for (std::size_t i = 0; i < Dawne.size(); ++i) {
            if (SameTextPL(Dawne[i].Name, a.Name)) return i;
        }
        // One past the last old place, so new names sort behind all old ones. With old A, B and
        // grid X, B, A the result is A, B, X.
        return Dawne.size();
    };
    TOUAttrArray wynik = Nowe;
    std::stable_sort(wynik.begin(), wynik.end(),
                     [&miejsce](const TOUAttribute& a, const TOUAttribute& b) { return miejsce(a) < miejsce(b); });
    return wynik;
}

int32_t RJPowielTrase(TMRJ& M, int32_t Zrodlo)
{
    if (Zrodlo < 0 || Zrodlo >= M.LiczbaTras()) return -1;
    const int32_t c = M.DodajTrase(M.NumerTrasy(Zrodlo));
    M.UstawAtrTrasy(c, "dni", M.AtrTrasy(Zrodlo, "dni"));
    // Through the setter, so that a start lead is kept in its field too.
    for (const TOUAttribute& a : M.EdAtrybutyTrasy(Zrodlo)) M.UstawAtrTrasy(c, a.Name, a.Value);
    for (int32_t k = 0; k < M.LiczbaPunktow(Zrodlo); ++k) {
        const TMRJTrPunkt p = M.Punkt(Zrodlo, k);
        // A time whose PrzUzup or OdjUzup flag is set is passed as -1.0, so its value does not
        // become an entered time of the copy.
        const int32_t kk = M.DodajPunkt(c, p.Nazwa, p.PrzUzup ? -1.0 : p.Prz, p.OdjUzup ? -1.0 : p.Odj);
        for (const char* pole : {"tor", "tmin", "linia", "torszl"})
            M.UstawAtrPunktu(c, kk, pole, M.AtrPunktu(Zrodlo, k, pole, false));
        M.EdUstawAtrybutyPunktu(c, kk, p.Wlasc);
    }
    // The move comes last because c stops naming the copy once trains are exchanged. Zrodlo itself
    // keeps its index, as the copy stops right behind it.
    RJPrzesunTrase(M, c, Zrodlo + 1);
    return Zrodlo + 1;
}

void RJSortujRodzaj(TMRJ& M)
{
    std::vector<std::string> klucze;
    for (int32_t n = 0; n < M.LiczbaTras(); ++n) {
        std::string rodz = M.AtrTrasy(n, "rodz");
        if (rodz.empty()) rodz = M.AtrTrasy(n, "rodzaj");
        // Category and number are joined without a separator and compared as one text; in natural
        // order "R9" comes before "R10".
        klucze.push_back(rodz + M.NumerTrasy(n));
    }
    Sortuj(M, klucze, [](const std::string& a, const std::string& b) { return NaturalLess(a, b, false); });
}

void RJSortujCzas(TMRJ& M)
{
    std::vector<double> klucze;
    for (int32_t n = 0; n < M.LiczbaTras(); ++n)
        klucze.push_back(M.LiczbaPunktow(n) > 0 ? M.Punkt(n, 0).Odj : 0.0);
    Sortuj(M, klucze, [](double a, double b) { return a < b; });
}

// ---- Reference day and the saved text ----

int32_t RJDniOdPoniedzialku(double Dzien)
{
    // Day 0 of the scale (30 December 1899) was a Saturday.
    const auto d = static_cast<int64_t>(std::floor(Dzien));
    // Day 0 gives 5, a Saturday, and day 2 gives 0, a Monday. The second modulo serves days before
    // the scale's start, where % is negative: day -6 gives -1, then 6, a Sunday.
    return static_cast<int32_t>(((d + 5) % 7 + 7) % 7);
}

std::string RJTekstPliku(const TOUArrayOfString& Linie)
{
    std::size_t ile = 0;
    // The 2 is for CR LF, so the reserved size is exactly that of the finished text.
    for (const std::string& l : Linie) ile += l.size() + 2;
    std::string tekst;
    tekst.reserve(ile);
    for (const std::string& l : Linie) tekst.append(l).append("\r\n");
    return tekst;
}

// ---- Help text ----

const TOUArrayOfString& RJOpisDniUruchomienia()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. Empty entries are the blank lines between paragraphs.
    static const TOUArrayOfString linie = {
        "Opis dni kursowania składa się z jednego lub kilku zakresów rozdzielonych średnikami, lub średnikami po "
        "których następuje spacja. Zakres może mieć postać:",
        "",
        "- \"<dni>\" - dni tygodnia kursowania niezależnie od daty,",
        "- \"<daty>\" - daty kursowania,",
        "- \"-<daty>\" - daty, w których pociąg nie kursuje,",
        "- \"<daty>:<dni>\" - daty (typowo zakres dat) w połączeniu z dniami kursowania (za dwukropkiem można "
        "umieścić spację),",
        "",
        "gdzie:",
        "",
        "- <dni> - dni kursowania w postaci cyfr rozdzielonych przecinkami, zakresów cyfr z myślnikiem lub ich "
        "kombinacji, gdzie 1 oznacza poniedziałek, 7 - niedzielę; np. \"1-5\", \"1,3,5\", \"1-5,7\",",
        "- <daty> - daty rozdzielone przecinkami, zakresy dat z myślnikiem lub ich kombinacje, daty w formacie "
        "\"rrrr.mm.dd\"; np. \"2017.04.01,2017.04.08,2017.04.15\", \"2017.07.01-2017.08.31\".",
        "",
        "Alternatywnie, zamiast dni i zakresów opis dni kursowania może mieć wartość \"dod\", oznaczającą brak "
        "stałych dni kursowania - uruchamiany tylko jako dodatkowy (wynik funkcji TrasaKursuje zawsze False).",
        "",
        "Uwagi:",
        "",
        "- dni kursowania oznaczają dni uruchomienia pociągu, tzn. odjazdu ze stacji początkowej,",
        "- wynikowy zbiór dni kursowania jest sumą dni wynikających z wszystkich zakresów, z wyłączeniem dni dla "
        "których zdefiniowano brak kursowania (z minusem na początku).",
        "",
        "Przykład wpisu dni z różnymi rodzajami zakresów:",
        "\"6,7; 2017.07.01-2017.08.31: 1-7; 2017.05.01-2017.05.03; -2017.06.15\"",
        "",
    };
    return linie;
}
