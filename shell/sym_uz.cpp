/*
 * Builds a panel of labels and small buttons for causing and clearing faults of the station's
 * elements, and carries each click into the station model. Inicjuj lays the groups out on a grid
 * of cells, sorted by name, and ends with the level crossing of the posts that have one. FElement
 * stores every button with its element's kind and number, a parameter and the index of its label.
 * Klik takes a button's index, calls the model according to these values and colours the label.
 * Labels and buttons therefore have to be rebuilt together, and the model must outlive the panel's
 * use of it.
 */
#include "shell/sym_uz.h"
#include "core/colors.h"

#include <algorithm>
#include <functional>

#include "core/text_pl.h"
#include "station/srk.h"

namespace {

// A cell's size in pixels. Two buttons 32 pixels apart fit in one cell; a light signal's four
// start at 8, 40, 72 and 104 and need two cells, 144 pixels.
constexpr int32_t kKomorkaX = 72;
constexpr int32_t kKomorkaY = 56;

struct TPrzyciskRodzaju {
    const char* Tekst;
    // Its meaning depends on the kind: the lamp's index in kLampy or 3 for all lamps, a sensor's
    // direction -1 or 1, otherwise 0 to set the fault and 1 to clear it.
    int32_t Parametr;
};

std::vector<TPrzyciskRodzaju> PrzyciskiRodzaju(int32_t Rodzaj) {
    switch (Rodzaj) {
        case suzOdcinek:
            return {{"Z", 0}, {"W", 1}};
        case suzCzujnik:
            return {{"<", -1}, {">", 1}};
        case suzSemafor:
            return {{"PZ", 0}, {"PP", 1}, {"PC", 2}, {"oP", 3}};
        case suzSygnDr:
            return {{"PC", 0}, {"oP", 1}};
        // Switches, derailers and barriers share this pair.
        default:
            return {{"BKn", 0}, {"Kn", 1}};
    }
}

// Each count is even, so a light signal, two cells wide, is never split between two rows.
int32_t Kolumny(const std::string& Post) {
    if (Post == "Jn") return 16;
    if (Post == "Gr") return 12;
    if (Post == "Kj") return 6;
    return 10;
}

// Indexes 0..Liczba-1 sorted by their names, case ignored.
TOUArrayOfInteger PoNazwach(int32_t Liczba, const std::function<std::string(int32_t)>& Nazwa) {
    // A negative count gives an empty list instead of a huge size.
    TOUArrayOfInteger n(static_cast<std::size_t>(std::max(Liczba, 0)));
    for (int32_t i = 0; i < Liczba; ++i) n[static_cast<std::size_t>(i)] = i;
    // Names that differ only in case keep the model's order, so the layout is the same each time.
    std::stable_sort(n.begin(), n.end(),
                     [&](int32_t A, int32_t B) { return LowerCasePL(Nazwa(A)) < LowerCasePL(Nazwa(B)); });
    return n;
}

// The lamp letters of the light signal's buttons: "PZ", "PP", "PC", and all
// three for "oP".
const char* const kLampy[] = {"z", "p", "c"};

// One element of a crossing group of the two posts that have one.
struct TElementPrzejazdu {
    const char* Tekst;
    int32_t Kolumna;
    int32_t Wiersz;  // from the group's heading
    int32_t Rodzaj;
    // The element's name in the model, from which its number is looked up.
    const char* Nazwa;
};

// Rows 1 and 4 hold the signals and barriers, rows 2 and 3 the sensors between them; row 0 is the
// heading. Captions and names are numbered differently: "C XIV" is km27059_2_CT1.
const TElementPrzejazdu kEs[] = {
    {"S2", 3, 1, suzSygnDr, "km27059_S2"},          {"N2", 4, 1, suzRogatka, "km27059_N2"},
    {"N1", 5, 4, suzRogatka, "km27059_N1"},         {"S1", 6, 4, suzSygnDr, "km27059_S1"},
    {"C I", 0, 3, suzCzujnik, "km27059_1_CT1"},     {"C II", 3, 3, suzCzujnik, "km27059_1_CT2"},
    {"C III", 6, 3, suzCzujnik, "km27059_1_CT3"},   {"C VI", 9, 3, suzCzujnik, "km27059_1_CT4"},
    {"C XIV", 0, 2, suzCzujnik, "km27059_2_CT1"},   {"C XIII", 3, 2, suzCzujnik, "km27059_2_CT2"},
    {"C XII", 6, 2, suzCzujnik, "km27059_2_CT3"},   {"C XI", 9, 2, suzCzujnik, "km27059_2_CT4"},
};

// The same arrangement with four barriers and four signals, reaching column 11 instead of 9.
const TElementPrzejazdu kGr[] = {
    {"S2", 4, 1, suzSygnDr, "km14608_S2"},          {"N2", 5, 1, suzRogatka, "km14608_N2"},
    {"N4", 6, 1, suzRogatka, "km14608_N4"},         {"S4", 7, 1, suzSygnDr, "km14608_S4"},
    {"S3", 4, 4, suzSygnDr, "km14608_S3"},          {"N3", 5, 4, suzRogatka, "km14608_N3"},
    {"N1", 6, 4, suzRogatka, "km14608_N1"},         {"S1", 7, 4, suzSygnDr, "km14608_S1"},
    {"C I", 0, 3, suzCzujnik, "km14608_1_CT1"},     {"C II", 3, 3, suzCzujnik, "km14608_1_CT2"},
    {"C III", 8, 3, suzCzujnik, "km14608_1_CT3"},   {"C VI", 11, 3, suzCzujnik, "km14608_1_CT4"},
    {"C XIV", 0, 2, suzCzujnik, "km14608_2_CT1"},   {"C XIII", 3, 2, suzCzujnik, "km14608_2_CT2"},
    {"C XII", 8, 2, suzCzujnik, "km14608_2_CT3"},   {"C XI", 11, 2, suzCzujnik, "km14608_2_CT4"},
};

}  // namespace

void TSymUZ::Inicjuj(const std::string& Post, TSRK* SRK) {
    FSRK = SRK;
    FEtykiety.clear();
    FPrzyciski.clear();
    // The smallest size of the panel. FNaglowek and FElement only enlarge it, so it has to be
    // reset before a new layout.
    FSzerokosc = 296;
    FWysokosc = 64;
    // Without a model the panel stays empty, and Klik ignores every index.
    if (FSRK == nullptr) return;
    const int32_t kolumny = Kolumny(Post);
    int32_t wiersz = 0;

    // A group of elements, each in one cell (Komorki 1) or two.
    struct TPozycja {
        int32_t Rodzaj;
        int32_t Nr;
        std::string Tekst;
    };
    const auto grupa = [&](const std::string& Naglowek, const std::vector<TPozycja>& Elementy, int32_t Komorki) {
        // An empty group takes no rows, not even one for its heading.
        if (Elementy.empty()) return;
        FNaglowek(Naglowek, 0, wiersz);
        ++wiersz;
        const auto ile = static_cast<int32_t>(Elementy.size());
        for (int32_t i = 0; i < ile; ++i) {
            const TPozycja& e = Elementy[static_cast<std::size_t>(i)];
            FElement(e.Tekst, (Komorki * i) % kolumny, wiersz + (Komorki * i) / kolumny, e.Rodzaj, e.Nr);
        }
        // Moves to the first free row. With 23 elements of one cell in 10 columns the last has
        // index 22 and lies in row 22 / 10 = 2 of the group, so 3 rows are added.
        wiersz += (Komorki * (ile - 1)) / kolumny + 1;
    };

    std::vector<TPozycja> odcinki;
    for (const int32_t n : PoNazwach(FSRK->LiczbaIt(), [&](int32_t i) { return FSRK->NazwaIt(i); }))
        odcinki.push_back({suzOdcinek, n, ReplaceAll(FSRK->Nazwa2It(n), "_", "/")});
    grupa("odcinki izolowane", odcinki, 1);

    std::vector<TPozycja> zwrotnice;
    for (const int32_t n : PoNazwach(FSRK->LiczbaZwr(), [&](int32_t i) { return FSRK->NazwaZwr(i); })) {
        if (FSRK->RodzajNapeduZwr(n) == 2) zwrotnice.push_back({suzZwrotnica, n, FSRK->NazwaZwr(n)});
    }
    // Derailers are sorted on their own and follow the switches under the same heading.
    for (const int32_t n : PoNazwach(FSRK->LiczbaWk(), [&](int32_t i) { return FSRK->NazwaWk(i); })) {
        if (FSRK->RodzajNapeduWk(n) == 2) zwrotnice.push_back({suzWykolejnica, n, FSRK->NazwaWk(n)});
    }
    grupa("zwrotnice/wykolejnice", zwrotnice, 1);

    std::vector<TPozycja> semafory;
    for (const int32_t n : PoNazwach(FSRK->LiczbaSygnSw(), [&](int32_t i) { return FSRK->NazwaSygnSw(i); })) {
        if (FSRK->TypSygnSw(n) <= 17) semafory.push_back({suzSemafor, n, FSRK->Nazwa2SygnSw(n)});
    }
    grupa("semafory", semafory, 2);

    FPrzejazd(Post, wiersz);
}

void TSymUZ::FPrzejazd(const std::string& Post, int32_t Wiersz) {
    if (Post != "Es" && Post != "Gr") return;
    const bool es = Post == "Es";
    FNaglowek(es ? "SSP km 27.059" : "SSP km 14.608", 0, Wiersz);
    // The two tables differ in length, 12 and 16 elements, so they are copied into one type for
    // the loop.
    const auto elementy = es ? std::vector<TElementPrzejazdu>(std::begin(kEs), std::end(kEs))
                             : std::vector<TElementPrzejazdu>(std::begin(kGr), std::end(kGr));
    for (const TElementPrzejazdu& e : elementy) {
        // Each kind has its own numbering in the model, so the lookup must match the kind.
        int32_t nr = -1;
        if (e.Rodzaj == suzSygnDr) nr = FSRK->NrSygnDr(e.Nazwa);
        if (e.Rodzaj == suzRogatka) nr = FSRK->NrRg(e.Nazwa);
        if (e.Rodzaj == suzCzujnik) nr = FSRK->NrCT(e.Nazwa);
        FElement(e.Tekst, e.Kolumna, Wiersz + e.Wiersz, e.Rodzaj, nr);
    }
}

void TSymUZ::FNaglowek(const std::string& Tekst, int32_t Kolumna, int32_t Wiersz) {
    FEtykiety.push_back({Tekst, kKomorkaX * Kolumna + 8, kKomorkaY * Wiersz + 36, 0});
    FSzerokosc = std::max(FSzerokosc, kKomorkaX * (Kolumna + 1) + 8);
    FWysokosc = std::max(FWysokosc, kKomorkaY * Wiersz + 64);
}

void TSymUZ::FElement(const std::string& Tekst, int32_t Kolumna, int32_t Wiersz, int32_t Rodzaj, int32_t Nr) {
    FEtykiety.push_back({Tekst, kKomorkaX * Kolumna + 8, kKomorkaY * Wiersz + 12, 0});
    // Taken right after the label is added; the buttons below keep it to find their label.
    const auto etykieta = static_cast<int32_t>(FEtykiety.size()) - 1;
    int32_t i = 0;
    for (const TPrzyciskRodzaju& p : PrzyciskiRodzaju(Rodzaj)) {
        // A light signal in column 2, row 1 gets buttons at x 152, 184, 216 and 248 and y 88,
        // under its label at 152, 68.
        FPrzyciski.push_back({p.Tekst, Rodzaj, Nr, p.Parametr, etykieta, kKomorkaX * Kolumna + 32 * i + 8,
                              kKomorkaY * Wiersz + 32});
        ++i;
    }
    // A light signal's four buttons take two cells.
    const int32_t komorki = Rodzaj == suzSemafor ? 2 : 1;
    FSzerokosc = std::max(FSzerokosc, kKomorkaX * (Kolumna + komorki) + 8);
    FWysokosc = std::max(FWysokosc, kKomorkaY * Wiersz + 64);
}

// Tag is the button's index in FPrzyciski; one outside the list does nothing.
void TSymUZ::Klik(int32_t Tag) {
    if (FSRK == nullptr || Tag < 0 || Tag >= static_cast<int32_t>(FPrzyciski.size())) return;
    const TSymUZPrzycisk& p = FPrzyciski[static_cast<std::size_t>(Tag)];
    const bool usterka = p.Parametr == 0;
    bool zmienKolor = true;
    switch (p.Rodzaj) {
        case suzOdcinek:
            FSRK->UstawSymZajIt(p.Nr, usterka);
            break;
        case suzCzujnik:
            FSRK->ZglosCzujnik(p.Nr, static_cast<float>(p.Parametr));
            // A sensor's click reports a single event in one direction and leaves no fault to
            // show, so the label keeps its colour.
            zmienKolor = false;
            break;
        case suzZwrotnica:
            FSRK->UstawChwBrakKontrZwr(p.Nr, usterka);
            break;
        case suzWykolejnica:
            FSRK->UstawChwBrakKontrWk(p.Nr, usterka);
            break;
        case suzSemafor: {
            // Only a lamp that the signal has changes anything, its label too.
            zmienKolor = false;
            for (int32_t l = 0; l < 3; ++l) {
                // "PP" has parameter 1 and passes only for l = 1, the lamp "p", which is set as
                // burnt out. "oP" passes for all three and clears them.
                if (p.Parametr != 3 && p.Parametr != l) continue;
                const int32_t lampa = FSRK->NrLampySygnSw(p.Nr, kLampy[l]);
                if (lampa < 0) continue;
                FSRK->UstawPrzepalenieSygnSw(p.Nr, lampa, p.Parametr != 3);
                zmienKolor = true;
            }
            break;
        }
        case suzRogatka:
            if (!usterka) {
                FSRK->KasujUsterkiRg(p.Nr);
            } else if (FSRK->RgOtwarta(p.Nr)) {
                FSRK->UstawBrakKontrOtwRg(p.Nr, true);
            } else {
                FSRK->UstawBrakKontrZamkRg(p.Nr, true);
            }
            break;
        case suzSygnDr:
            if (usterka) {
                FSRK->UstawPrzepalenieSygnDr(p.Nr, -1);
            } else {
                FSRK->KasujPrzepalenieSygnDr(p.Nr);
            }
            break;
        default:
            zmienKolor = false;
            break;
    }
    if (!zmienKolor) return;
    // The light signal's "oP" (parameter 3) clears; any other parameter 0 sets.
    const bool ustawiono = p.Rodzaj == suzSemafor ? p.Parametr != 3 : usterka;
    // The buttons of one element share the label: it turns red when a fault is set and goes back
    // to 0 when the clearing button is pressed.
    FEtykiety[static_cast<std::size_t>(p.Etykieta)].Kolor = ustawiono ? clRed : 0;
}
