// Extra trains and shunting starts: the configuration lines, the two
// dialogs' choices and actions, the proposed numbers and the cancelled
// starts.

#include "timetable/uruchpoc.h"

#include <cmath>
#include <string>

#include "core/log.h"
#include "core/messages.h"
#include "core/text_file.h"
#include "core/text_pl.h"
#include "core/utils.h"
#include "timetable/mrj.h"

namespace {

constexpr double kGodzina = 1.0 / 24.0;
constexpr double kMinuta = 1.0 / 1440.0;
// The number proposed from a pattern without (usable) digits.
constexpr int64_t kNumerDomyslny = 335001;
// A number of more digits than this is no number: 64 bits hold 18.
constexpr std::size_t kCyfryMax = 18;

// A plain range test on one byte: the bytes of a Polish letter in UTF-8 all lie outside '0' to
// '9', so none of them passes for a digit.
bool Cyfra(char c) { return c >= '0' && c <= '9'; }

// A time of day "hh:mm" in days; -1 for a text that is no time.
double CzasZTekstu(const std::string& Tekst)
{
    // A text without a single digit, the empty one included, gives -1 before ParseDayTime is
    // asked. Callers test the result for < 0 and turn it into an error message.
    bool cyfra = false;
    for (char c : Tekst) cyfra = cyfra || Cyfra(c);
    return cyfra ? ParseDayTime(Tekst, -1.0) : -1.0;
}

// The next full or half hour at or after T (days). A margin of a fraction
// of a millisecond keeps a time that is exactly on the half hour there.
double NaPelnaLubPol(double T)
{
    // A day has 48 half hours: 10:10 is 20.33 of them, goes up to 21 and comes back as 10:30.
    // Without the margin a 10:30 stored a hair too high would count as just over 21 and jump to
    // 11:00.
    return std::ceil(T * 48.0 - 1e-7) / 48.0;
}

// Each text once, in order.
void DodajRaz(TOUArrayOfString& Lista, const std::string& Tekst)
{
    if (!ContainsStr(Lista, Tekst, false)) Lista.push_back(Tekst);
}

// Returns nothing, so that a handler can report and leave in one statement, "return Blad(...)".
// The dialog stays open then, with its texts as entered.
void Blad(const std::string& Tekst)
{
    MsgBox("Błąd", Tekst, MB_ICONERROR);
}

// The attributes every extra train gets.
void AtrybutyStale(TMRJ& R, int32_t n)
{
    R.UstawAtrTrasy(n, "typpoc", "Pociąg dodatkowy");
    R.UstawAtrTrasy(n, "rodzajrj", "Indywidualny");
    R.UstawAtrTrasy(n, "ppur", "0");
    R.UstawAtrTrasy(n, "wwrj", "0");
    R.UstawAtrTrasy(n, "dod", "1");
    R.UstawAtrTrasy(n, "ruruch", "1");
}

// The day of a time of day T entered at Czas: today, or tomorrow when T is
// earlier than the time of day; the warning when it is earlier by less than
// an hour (the user probably meant today).
int32_t DzienOdjazdu(double Czas, double T, std::string& Ostrzezenie)
{
    const double dzis = std::floor(Czas);
    const double pora = Czas - dzis;
    int32_t d = static_cast<int32_t>(dzis);
    // At 12:00 on day 10, "08:00" gives day 11 without a warning, "11:30" gives day 11 with one,
    // and "12:30" stays on day 10. A time equal to the present one counts as today.
    if (T < pora) {
        ++d;
        if (pora - T < kGodzina) {
            Ostrzezenie = "Podano godzinę wcześniejszą od aktualnej - pociąg zostanie uruchomiony w następny dzień.";
        }
    }
    return d;
}

}  // namespace

std::string TUPLista::Tekst() const
{
    // No choice (-1) and an index past the end both read as the empty text, so callers can compare
    // the result without checking the index first.
    if (Indeks < 0 || static_cast<std::size_t>(Indeks) >= Pozycje.size()) return "";
    return Pozycje[static_cast<std::size_t>(Indeks)];
}

void TUruchPoc::Polacz(const std::string& NazwaRJ_, const std::string& NazwaPosterunku_, TUPLinie* Linie_,
                       TMRJ* Rozklad_)
{
    // Linie and Rozklad are kept as plain pointers and not owned here, so both must outlive their
    // use by this object. The connection has to come before the configuration lines: WczytajWpis
    // drops every line while Linie is null.
    NazwaRJ = NazwaRJ_;
    NazwaPosterunku = NazwaPosterunku_;
    Linie = Linie_;
    Rozklad = Rozklad_;
}

void TUruchPoc::UstawCzas(int32_t /*Dt*/, int32_t /*Dtr*/, double Czas_)
{
    // Only the absolute time matters here. The proposed hours, the day of a departure and the
    // search for a start to cancel are all reckoned from it.
    Czas = Czas_;
}

// ---- Configuration lines ----

void TUruchPoc::WczytajWpis(const std::string& Linia)
{
    if (!Linie) return;
    TORVATextFileLineReader r;
    try {
        // A line that cannot be split is dropped like any unknown line, so one bad entry does not
        // stop the reading of the configuration.
        r.SplitLine(Linia);
    } catch (const EORVAError&) {
        return;
    }
    const int32_t n = r.Count();
    if (n == 0) return;
    const std::string slowo = r.Str(0);
    // Shortens the category to the form that OKPrzyslij compares with: "manewr" in the file
    // becomes "man.", which marks a shunting run there.
    const auto kategoria = [&r](int32_t i) { return ReplaceAll(r.Str(i), "manewr", "man."); };
    // Minutes beyond a day either way, or not a number, take the default:
    // the train's times within its day are counted from them.
    const auto liczba = [&r](int32_t i, double Def) {
        // The bound matters to OKPrzyslij, which moves a departure before midnight by one day
        // only. With at most 1440 minutes of travel, an arrival at 0.1 gives a departure no
        // earlier than -0.9, and one added day brings it back to 0.1.
        const double v = r.Float(i, Def);
        return static_cast<float>(std::isfinite(v) && std::fabs(v) <= 1440.0 ? v : Def);
    };
    if (slowo == "przyslij" && n >= 10) {
        TUPPrzyslij p;
        p.Rodzaj = r.Str(1);
        p.Kierunek = r.Str(2);
        p.CzasJazdy = liczba(3, 5);
        p.StacjaP = r.Str(4);
        p.CzasMin = liczba(5, 15);
        p.Kategoria = kategoria(6);
        p.Przewoznik = r.Str(7);
        p.WzorNumeru = r.Str(8);
        p.Sklad = r.Str(9);
        // The station is looked up once, while reading, and its index is stored with the entry.
        // Kierunek keeps the spelling of the line and names the point in the timetable; NazwaKier
        // is what the dialogs list and compare.
        p.NrPostR = Linie->IndeksPostR(p.Kierunek);
        // Leaves before anything is stored, so a line with an unknown station adds neither the
        // request nor its return part.
        if (p.NrPostR < 0) return;
        p.NazwaKier = Linie->NazwaPostR(p.NrPostR);
        // Fields 10 and 11 are the word "powr" and the number pattern of the return; everything
        // else is taken over from the request. The copying has to precede the move of p below. A
        // line with "powr" but no pattern still gives the request alone.
        if (n >= 12 && r.Str(10) == "powr") {
            TUPUruchom u;
            u.Rodzaj = p.Rodzaj;
            u.Kierunek = p.Kierunek;
            u.CzasJazdy = p.CzasJazdy;
            u.Kategoria = p.Kategoria;
            u.Przewoznik = p.Przewoznik;
            u.WzorNumeru = r.Str(11);
            u.NrPostR = p.NrPostR;
            u.NazwaKier = p.NazwaKier;
            Uruchom.push_back(std::move(u));
        }
        Przyslij.push_back(std::move(p));
    } else if (slowo == "uruchom" && n == 6) {
        // Rodzaj stays empty, so Pokaz for a named kind passes this entry over, while
        // PokazUruchomienie, which does not look at the kind, lists it beside the return parts.
        TUPUruchom u;
        u.Kierunek = r.Str(1);
        u.CzasJazdy = liczba(2, 5);
        u.Kategoria = kategoria(3);
        u.Przewoznik = r.Str(4);
        u.WzorNumeru = r.Str(5);
        u.NrPostR = Linie->IndeksPostR(u.Kierunek);
        if (u.NrPostR < 0) return;
        u.NazwaKier = Linie->NazwaPostR(u.NrPostR);
        Uruchom.push_back(std::move(u));
    }
}

// ---- Numbers ----

std::string TUruchPoc::FNowyNumer(const std::string& Wzor) const
{
    // Splits the pattern into three parts. "AB12-34x" gives the prefix "AB", the digits "1234" and
    // the suffix "-x", hence "AB1234-x": digits after a break still join the one number. Nothing
    // is reserved here; a number enters Numery only when a dialog is confirmed, so a cancelled
    // dialog may propose the same one again.
    std::string przedrostek, cyfry, przyrostek;
    bool poCyfrze = false;
    for (char c : Wzor) {
        if (Cyfra(c)) {
            cyfry += c;
            poCyfrze = true;
        } else if (poCyfrze) {
            przyrostek += c;
        } else {
            przedrostek += c;
        }
    }
    int64_t n = kNumerDomyslny;
    // The length test keeps std::stoll within its range, so it cannot throw. Leading zeros do not
    // survive the conversion: "007" is proposed as "7".
    if (!cyfry.empty() && cyfry.size() <= kCyfryMax) n = std::stoll(cyfry);
    // Captures n by reference, so each call builds the text from the value just raised. With
    // "1234" and "1236" given out, the loop below stops at "1238".
    const auto kandydat = [&] { return przedrostek + std::to_string(n) + przyrostek; };
    // Steps of 2 keep the number's parity (the direction of travel).
    while (ContainsStr(Numery, kandydat(), false)) n += 2;
    if (Rozklad) {
        while (Rozklad->IndeksTrasy(kandydat(), kMRJBrakDnia) != -1) n += 2;
    }
    return kandydat();
}

// Applied to what stands in the dialog at confirmation, typed or proposed. A proposal whose
// pattern has other signs is refused as well: "AB123-" fails on the hyphen, as does a number with
// a Polish letter, whose bytes lie outside both ranges.
bool TUruchPoc::FNumerPoprawny(const std::string& Numer)
{
    bool cyfra = false;
    for (char c : Numer) {
        const bool litera = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        if (!litera && !Cyfra(c)) return false;
        cyfra = cyfra || Cyfra(c);
    }
    return cyfra;
}

// Looks in the same two places as FNowyNumer. The confirmations ask again because the user may
// have typed another number since the proposal.
bool TUruchPoc::FNumerZajety(const std::string& Numer) const
{
    if (ContainsStr(Numery, Numer, false)) return true;
    return Rozklad && Rozklad->IndeksTrasy(Numer, kMRJBrakDnia) != -1;
}

// Needs a timetable: Rozklad is used without a test, so callers check it first. The route gets its
// attributes but no points; the caller adds these through the returned index and then starts the
// train.
int32_t TUruchPoc::FDodajTrase(const std::string& Numer, const std::string& Kategoria, const std::string& StacjaP,
                               const std::string& StacjaK, const std::string& Przewoznik)
{
    const int32_t n = Rozklad->DodajTrase(Numer);
    Rozklad->UstawAtrTrasy(n, "rodz", Kategoria);
    Rozklad->UstawAtrTrasy(n, "stacjap", StacjaP);
    Rozklad->UstawAtrTrasy(n, "stacjak", StacjaK);
    Rozklad->UstawAtrTrasy(n, "przewoznik", Przewoznik);
    AtrybutyStale(*Rozklad, n);
    return n;
}

// ---- The "przyslij" dialog ----

void TUruchPoc::FZmienionoPrzyslij()
{
    if (OknoPrzyslij) OknoPrzyslij->Zmieniono();
}

void TUruchPoc::FZmienionoUruchom()
{
    if (OknoUruchom) OknoUruchom->Zmieniono();
}

void TUruchPoc::Pokaz(const std::string& Rodzaj)
{
    // Stored before the lists are built, because the four choice methods and OKPrzyslij filter the
    // entries by it.
    RodzajPokaz = Rodzaj;
    TUPDialogPrzyslij& d = DlgPrzyslij;
    d.KierPrzyj = {};
    d.KierPowr = {};
    for (const TUPPrzyslij& p : Przyslij) {
        if (p.Rodzaj == Rodzaj) DodajRaz(d.KierPrzyj.Pozycje, p.NazwaKier);
    }
    for (const TUPUruchom& u : Uruchom) {
        if (u.Rodzaj == Rodzaj) DodajRaz(d.KierPowr.Pozycje, u.NazwaKier);
    }
    // Only a kind with both a request and a return part opens.
    if (d.KierPrzyj.Pozycje.empty() || d.KierPowr.Pozycje.empty()) {
        FZmienionoPrzyslij();
        return;
    }
    d.GodzPrzyj = TimeToHM(NaPelnaLubPol(Czas + 2 * kGodzina));
    d.ZamkTor = false;
    d.NrToru = "1";
    d.Powrot = false;
    UstawGodzPowr(TimeToHM(NaPelnaLubPol(Czas + 4 * kGodzina)));
    // Starts a chain that fills the rest: the first direction picks its first category, which
    // proposes the number and sets the matching return choice. Both direction lists must therefore
    // be complete by now.
    WybierzKierPrzyj(0);
    d.Widoczny = true;
    FZmienionoPrzyslij();
    if (OknoPrzyslij) OknoPrzyslij->Pokaz();
}

void TUruchPoc::WybierzKierPrzyj(int32_t i)
{
    TUPDialogPrzyslij& d = DlgPrzyslij;
    // An index outside the list, such as -1 from a search that found nothing, changes nothing. The
    // other choice methods refuse it the same way.
    if (i < 0 || static_cast<std::size_t>(i) >= d.KierPrzyj.Pozycje.size()) return;
    d.KierPrzyj.Indeks = i;
    const std::string kier = d.KierPrzyj.Tekst();
    // Replaces the items and resets the chosen index to -1, so no index from the former direction
    // is left pointing into the new list.
    d.KatPrzyj = {};
    for (const TUPPrzyslij& p : Przyslij) {
        if (p.Rodzaj == RodzajPokaz && p.NazwaKier == kier) DodajRaz(d.KatPrzyj.Pozycje, p.Kategoria);
    }
    WybierzKatPrzyj(0);
    FZmienionoPrzyslij();
}

void TUruchPoc::WybierzKatPrzyj(int32_t i)
{
    TUPDialogPrzyslij& d = DlgPrzyslij;
    if (i < 0 || static_cast<std::size_t>(i) >= d.KatPrzyj.Pozycje.size()) return;
    d.KatPrzyj.Indeks = i;
    const std::string kier = d.KierPrzyj.Tekst();
    const std::string kat = d.KatPrzyj.Tekst();
    for (const TUPPrzyslij& p : Przyslij) {
        if (p.Rodzaj == RodzajPokaz && p.NazwaKier == kier && p.Kategoria == kat) {
            d.NumerPrzyj = FNowyNumer(p.WzorNumeru);
            break;
        }
    }
    // The return part follows: the same direction, the same category when
    // there is one.
    const TUPUruchom* powrot = nullptr;
    // Kept in case no return train has the chosen category: the first entry of that kind and
    // direction is used then. When the direction has no return entry at all, the return choice
    // stays as it was.
    const TUPUruchom* pierwszy = nullptr;
    for (const TUPUruchom& u : Uruchom) {
        if (u.Rodzaj != RodzajPokaz || u.NazwaKier != kier) continue;
        if (!pierwszy) pierwszy = &u;
        if (u.Kategoria == kat) powrot = &u;
    }
    if (!powrot) powrot = pierwszy;
    if (powrot) {
        const int32_t k = IndexOfStr(d.KierPowr.Pozycje, powrot->NazwaKier, false, false);
        // The direction has to be set before the category: WybierzKierPowr rebuilds KatPowr and
        // picks its first item, which would undo a category chosen earlier. Both calls also put a
        // new proposal over a typed return number.
        WybierzKierPowr(k);
        WybierzKatPowr(IndexOfStr(d.KatPowr.Pozycje, powrot->Kategoria, false, false));
    }
    FZmienionoPrzyslij();
}

// Works one way only: a change of the return direction leaves the arrival part as it is, whereas
// WybierzKatPrzyj resets the return part.
void TUruchPoc::WybierzKierPowr(int32_t i)
{
    TUPDialogPrzyslij& d = DlgPrzyslij;
    if (i < 0 || static_cast<std::size_t>(i) >= d.KierPowr.Pozycje.size()) return;
    d.KierPowr.Indeks = i;
    const std::string kier = d.KierPowr.Tekst();
    d.KatPowr = {};
    for (const TUPUruchom& u : Uruchom) {
        if (u.Rodzaj == RodzajPokaz && u.NazwaKier == kier) DodajRaz(d.KatPowr.Pozycje, u.Kategoria);
    }
    WybierzKatPowr(0);
    FZmienionoPrzyslij();
}

void TUruchPoc::WybierzKatPowr(int32_t i)
{
    TUPDialogPrzyslij& d = DlgPrzyslij;
    if (i < 0 || static_cast<std::size_t>(i) >= d.KatPowr.Pozycje.size()) return;
    d.KatPowr.Indeks = i;
    const std::string kier = d.KierPowr.Tekst();
    const std::string kat = d.KatPowr.Tekst();
    for (const TUPUruchom& u : Uruchom) {
        if (u.Rodzaj == RodzajPokaz && u.NazwaKier == kier && u.Kategoria == kat) {
            UstawNumerPowr(FNowyNumer(u.WzorNumeru));
            break;
        }
    }
    FZmienionoPrzyslij();
}

void TUruchPoc::UstawNumerPowr(const std::string& Tekst)
{
    DlgPrzyslij.NumerPowr = Tekst;
    DlgPrzyslij.Powrot = true;
}

void TUruchPoc::UstawGodzPowr(const std::string& Tekst)
{
    DlgPrzyslij.GodzPowr = Tekst;
    DlgPrzyslij.Powrot = true;
}

// Hides the dialog without clearing its fields. OKPrzyslij ends with it too, so the closing steps
// are the same after success and after cancelling.
void TUruchPoc::AnulujPrzyslij()
{
    DlgPrzyslij.Widoczny = false;
    if (OknoPrzyslij) OknoPrzyslij->Ukryj();
}

// All checks and the question come first; the timetable, the station's queue and Numery are
// touched only after them. Any earlier return therefore leaves no half-entered train behind.
void TUruchPoc::OKPrzyslij()
{
    if (!Linie) return;
    TUPDialogPrzyslij& d = DlgPrzyslij;
    const TUPPrzyslij* p = nullptr;
    const TUPUruchom* r = nullptr;
    for (const TUPPrzyslij& e : Przyslij) {
        if (e.Rodzaj == RodzajPokaz && e.NazwaKier == d.KierPrzyj.Tekst() && e.Kategoria == d.KatPrzyj.Tekst()) p = &e;
    }
    for (const TUPUruchom& e : Uruchom) {
        if (e.Rodzaj == RodzajPokaz && e.NazwaKier == d.KierPowr.Tekst() && e.Kategoria == d.KatPowr.Tekst()) r = &e;
    }
    if (!p || !r) return;
    const std::string numer = d.NumerPrzyj;
    const std::string numerPowr = d.NumerPowr;
    if (!FNumerPoprawny(numer) || FNumerZajety(numer)) return Blad("Numer pociągu nieprawidłowy lub zajęty.");
    double t = CzasZTekstu(d.GodzPrzyj);
    if (t < 0) return Blad("Godzina przyjazdu nieprawidłowa.");
    TUPStacja* stacja = Linie->PostR(p->NrPostR);
    // A closed track must be one the neighbouring station knows, so without a station the choice
    // is refused. The track field is not looked at unless ZamkTor is set.
    if (d.ZamkTor && (!stacja || stacja->IndeksToru(d.NrToru) == -1)) return Blad("Numer toru nieprawidłowy.");
    double tr = 0.0;
    if (d.Powrot) {
        // The comparison with numer is needed because the arriving train's number is not yet in
        // Numery or in the timetable, so FNumerZajety cannot notice the clash.
        if (!FNumerPoprawny(numerPowr) || FNumerZajety(numerPowr) || numerPowr == numer) {
            return Blad("Numer pociągu nieprawidłowy lub zajęty.");
        }
        tr = CzasZTekstu(d.GodzPowr);
        if (tr < 0) return Blad("Godzina odjazdu nieprawidłowa.");
    }

    std::string ostrzezenie;
    int32_t dzien = DzienOdjazdu(Czas, t, ostrzezenie);
    // A return earlier in the day than the arrival belongs to the next day: arrival 23:30 and
    // departure 00:40 give dzien + 1. It is worked out here because dzien and t may both be
    // shifted further down, when the train leaves its first station before midnight.
    const int32_t dzienPowr = dzien + (tr < t ? 1 : 0);
    // The train cannot come sooner than the neighbouring station can send it.
    float minuty = static_cast<float>((dzien + t - Czas) * 1440.0);
    // With CzasMin 15, an arrival wanted in 10 minutes is reckoned as 15. Only the delay for the
    // station's queue changes; the timetable still gets the time entered.
    if (minuty < p->CzasMin) {
        minuty = p->CzasMin;
        AppendWithSep(ostrzezenie, " ", "Przyjazd możliwy najwcześniej za ok. " +
                                            std::to_string(static_cast<int64_t>(std::nearbyint(p->CzasMin))) +
                                            " min.");
    }
    // The station needs the time until departure, so the journey is taken off: 30 minutes to the
    // arrival and a 5-minute run leave 25, plus the random addition. A run longer than the time
    // left would give a negative wait, which becomes 0.
    float zwloka = static_cast<float>(Random(10)) + minuty - p->CzasJazdy;
    if (zwloka < 0.0f) zwloka = 0.0f;
    // Both possible warnings are put in one question. Refusing it keeps the dialog open and enters
    // nothing.
    if (!ostrzezenie.empty() && !ConfirmBox("Przyślij", ostrzezenie + " Kontynuować?", MB_YESNO | MB_ICONQUESTION)) {
        return;
    }

    // A shunting run gets no timetable route, neither for itself nor for its return, but it is
    // still handed to the station and its number is still recorded.
    const bool manewr = p->Kategoria == "man.";
    if (Rozklad && !manewr) {
        const int32_t n = FDodajTrase(numer, p->Kategoria, p->StacjaP, NazwaPosterunku, p->Przewoznik);
        double odjazd = t - p->CzasJazdy * kMinuta;
        // Both times stay within the train's day; the arrival keeps its
        // moment.
        if (odjazd < 0.0) {
            // An arrival at 00:03 after a 5-minute run means a departure at -00:02. Adding a day
            // to both and taking one from dzien gives 23:58 on the day before and an arrival at
            // 24:03, the same moments as before.
            t += 1.0;
            --dzien;
            odjazd += 1.0;
        }
        // The -1.0 stands for the time a point does not have: no arrival where the route begins,
        // no departure where it ends. Points carry NazwaRJ, while the station attributes of the
        // route use NazwaPosterunku.
        Rozklad->DodajPunkt(n, p->Kierunek, -1.0, odjazd);
        Rozklad->DodajPunkt(n, NazwaRJ, t, -1.0);
        Log("UruchPoc", "Zainicjowano przysłanie " + numer + " (odj. " + TimeToHM(odjazd) + " z " + p->Kierunek +
                            ", du=" + std::to_string(dzien) + ")");
        Rozklad->UruchomPociag(n, dzien, true);
        if (d.Powrot) {
            const int32_t m = FDodajTrase(numerPowr, r->Kategoria, NazwaPosterunku, p->StacjaP, r->Przewoznik);
            Rozklad->DodajPunkt(m, NazwaRJ, -1.0, tr);
            // May pass 1.0 for a run over midnight: 23:58 plus 5 minutes is 24:03, still counted
            // from the day of departure, so the day needs no correction.
            Rozklad->DodajPunkt(m, r->Kierunek, tr + r->CzasJazdy * kMinuta, -1.0);
            Log("UruchPoc", "Zainicjowano powrót " + numerPowr + " (odj. " + TimeToHM(tr) +
                                ", du=" + std::to_string(dzienPowr) + ")");
            Rozklad->UruchomPociag(m, dzienPowr, true);
        }
    }
    if (stacja) {
        // A chosen closed track is the only one offered. Otherwise the station gets its list of
        // departure tracks, narrowed for a shunting run.
        const std::string tory = d.ZamkTor ? d.NrToru : Linie->ListaTorowPostR(p->NrPostR, false, manewr);
        const std::string opis = p->Rodzaj == "loke" || p->Rodzaj == "loks" ? "luzem"
                                 : p->Rodzaj == "drez"                      ? "drezyna"
                                                                            : "";
        // Departure speed 40 and priority 3, as for every extra train.
        stacja->DodajPociag(tory, false, d.ZamkTor, numer, static_cast<int32_t>(std::ceil(zwloka)), 3, 40, p->Sklad,
                            "", "", "", "none", opis);
    }
    // Recorded only now, so a refused or declined attempt uses up no number. This also happens
    // without a timetable or a station.
    Numery.push_back(numer);
    if (d.Powrot) Numery.push_back(numerPowr);
    AnulujPrzyslij();
}

// ---- The "uruchom" dialog ----

void TUruchPoc::PokazUruchomienie()
{
    TUPDialogUruchom& d = DlgUruchom;
    d.Kier = {};
    d.Przewoznicy.clear();
    // Goes through all startable trains whatever their kind, so return parts of "przyslij" lines
    // can be started here on their own. The carriers are gathered from all entries, not only from
    // those of the chosen direction.
    for (const TUPUruchom& u : Uruchom) {
        DodajRaz(d.Kier.Pozycje, u.NazwaKier);
        DodajRaz(d.Przewoznicy, u.Przewoznik);
    }
    if (d.Kier.Pozycje.empty()) {
        FZmienionoUruchom();
        return;
    }
    d.Godz = TimeToHM(NaPelnaLubPol(Czas + kGodzina));
    WybierzKier(0);
    d.Widoczny = true;
    FZmienionoUruchom();
    if (OknoUruchom) OknoUruchom->Pokaz();
}

void TUruchPoc::WybierzKier(int32_t i)
{
    TUPDialogUruchom& d = DlgUruchom;
    if (i < 0 || static_cast<std::size_t>(i) >= d.Kier.Pozycje.size()) return;
    d.Kier.Indeks = i;
    const std::string kier = d.Kier.Tekst();
    d.Kat = {};
    for (const TUPUruchom& u : Uruchom) {
        if (u.NazwaKier == kier) DodajRaz(d.Kat.Pozycje, u.Kategoria);
    }
    WybierzKat(0);
    // The direction's name is only a proposal for the final station; choosing a direction again
    // replaces whatever was typed there.
    d.StacjaKonc = kier;
    FZmienionoUruchom();
}

void TUruchPoc::WybierzKat(int32_t i)
{
    TUPDialogUruchom& d = DlgUruchom;
    if (i < 0 || static_cast<std::size_t>(i) >= d.Kat.Pozycje.size()) return;
    d.Kat.Indeks = i;
    for (const TUPUruchom& u : Uruchom) {
        if (u.NazwaKier == d.Kier.Tekst() && u.Kategoria == d.Kat.Tekst()) {
            // The first entry of that direction and category supplies both the number and the
            // carrier, replacing typed values.
            d.Numer = FNowyNumer(u.WzorNumeru);
            d.Przewoznik = u.Przewoznik;
            break;
        }
    }
    FZmienionoUruchom();
}

void TUruchPoc::AnulujUruchom()
{
    DlgUruchom.Widoczny = false;
    if (OknoUruchom) OknoUruchom->Ukryj();
}

void TUruchPoc::OKUruchom()
{
    if (!Linie) return;
    TUPDialogUruchom& d = DlgUruchom;
    const TUPUruchom* u = nullptr;
    for (const TUPUruchom& e : Uruchom) {
        if (e.NazwaKier == d.Kier.Tekst() && e.Kategoria == d.Kat.Tekst()) u = &e;
    }
    if (!u) return;
    const std::string numer = d.Numer;
    if (!FNumerPoprawny(numer) || FNumerZajety(numer)) return Blad("Numer pociągu nieprawidłowy lub zajęty.");
    const double t = CzasZTekstu(d.Godz);
    if (t < 0) return Blad("Godzina odjazdu nieprawidłowa.");
    // The carrier and the final station are free text, so they are checked here and not taken from
    // the chosen entry. A train ending at its own starting post is refused.
    if (d.Przewoznik.empty()) return Blad("Nazwa przewoźnika nieprawidłowa.");
    if (d.StacjaKonc.empty() || d.StacjaKonc == NazwaPosterunku) return Blad("Relacja końcowa nieprawidłowa.");

    std::string ostrzezenie;
    const int32_t dzien = DzienOdjazdu(Czas, t, ostrzezenie);
    if (!ostrzezenie.empty() && !ConfirmBox("Uruchom", ostrzezenie + " Kontynuować?", MB_YESNO | MB_ICONQUESTION)) {
        return;
    }
    if (Rozklad) {
        const int32_t n = FDodajTrase(numer, u->Kategoria, NazwaPosterunku, d.StacjaKonc, d.Przewoznik);
        Rozklad->DodajPunkt(n, NazwaRJ, -1.0, t);
        // Counted from the day of departure and possibly above 1.0, as with the return journey in
        // OKPrzyslij. Unlike there, no station queue is involved: the train starts at this post.
        Rozklad->DodajPunkt(n, u->Kierunek, t + u->CzasJazdy * kMinuta, -1.0);
        Log("UruchPoc", "Zainicjowano uruchomienie " + numer + " (odj. " + TimeToHM(t) +
                            ", du=" + std::to_string(dzien) + ")");
        Rozklad->UruchomPociag(n, dzien, true);
    }
    Numery.push_back(numer);
    AnulujUruchom();
}

// ---- Cancelling a start ----

void TUruchPoc::OdwolajUruchomienie()
{
    // Without an input box the answer is the empty text, which ends the action just as a cancelled
    // question does.
    const std::string numer = PodajTekst ? PodajTekst("Odwołaj uruchomienie", "Podaj numer pociągu:") : "";
    if (numer.empty() || !Rozklad) return;
    int32_t dzien = static_cast<int32_t>(std::floor(Czas));
    int32_t n = Rozklad->IndeksTrasy(numer, dzien);
    // A train whose start lies more than six hours back is looked for
    // tomorrow.
    if (n < 0 || Rozklad->Punkt(n, 0).Odj + dzien + 6 * kGodzina < Czas) {
        ++dzien;
        n = Rozklad->IndeksTrasy(numer, dzien);
    }
    if (n < 0) return Blad("Nie znaleziono pociągu o podanym numerze.");
    // Only the first point counts: a train that merely calls here cannot be cancelled from this
    // post. Either of the post's two names is accepted.
    const std::string pierwszy = Rozklad->NazwaPunktu(n, 0);
    if (pierwszy != NazwaRJ && pierwszy != NazwaPosterunku) return Blad("Pociąg nie jest uruchamiany na tym posterunku.");
    if (Rozklad->Odwolany(n, dzien)) return Blad("Uruchomienie pociągu zostało już odwołane.");
    if (ConfirmBox("Odwołaj uruchomienie", "Na pewno odwołać uruchomienie pociągu " + numer + "?",
                   MB_YESNO | MB_ICONQUESTION)) {
        // Marks that one day only, so the same route on other days is not affected by this call.
        Rozklad->DodajOdwolany(n, dzien);
    }
}
