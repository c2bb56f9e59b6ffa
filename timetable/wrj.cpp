// The timetable extract's table: cell texts, scale and layout.

#include "timetable/wrj.h"

#include <cmath>
#include <string>

#include "core/text_pl.h"
#include "core/utils.h"

namespace {

// Shares of the table width; the last column takes what is left.
constexpr std::array<double, kWRJKolumny> kUdzialy = {0.08, 0.08, 0.04, 0.12, 0.12, 0.06, 0.04, 0.04,
                                                      0.04, 0.04, 0.04, 0.04, 0.06, 0.10, 0.10};

// In the default rounding mode halves go to the even neighbour: 12.5 gives 12 and 13.5 gives 14.
int32_t ZaokrWyciagu(double v) { return static_cast<int32_t>(std::nearbyint(v)); }

// The two-digit hour and minute of a time of day.
std::string Godzina(double t) { return TimeToHM(t).substr(0, 2); }
// Needs at least three characters from TimeToHM, since substr throws beyond the end of the text.
std::string Minuta(double t) { return TimeToHM(t).substr(3, 2); }

}  // namespace

std::string TekstMinut(float Minuty)
{
    // A negative value stands for no time and leaves the cell blank; zero still prints "0".
    if (Minuty < 0.0f) return std::string();
    const double m = Minuty;
    // The fraction itself is tested, not the distance to the nearest whole number: 4.05 becomes
    // "4", while 4.95 goes to the decimal form.
    if (m - std::floor(m) < 0.1) return std::to_string(static_cast<int64_t>(std::nearbyint(m)));
    return FloatToStrPt(1, m);
}

bool NumerParzysty(const std::string& Numer)
{
    // Searches from the end past letters and other signs, so "1234a" is judged by its 4 and counts
    // as even.
    for (auto i = Numer.rbegin(); i != Numer.rend(); ++i) {
        if (*i >= '0' && *i <= '9') return (*i - '0') % 2 == 0;
    }
    return false;
}

// Only stores the data; the cells and the layout stay as they were until Odswiez runs.
void TWRJ::UstawDane(const TMRJWyciag& Rows, const TOUArrayOfString& Remarks)
{
    Wiersze = Rows;
    LinieUwag = Remarks;
}

// Changes no member, so the screen table and the export can ask for different styles
// independently.
std::vector<TWRJWiersz> TWRJ::WypelnijSiatke(int32_t AStyl) const
{
    std::vector<TWRJWiersz> wynik;
    wynik.reserve(Wiersze.size());
    for (const TMRJWyciagElem& r : Wiersze) {
        TWRJWiersz c;
        const std::string p = AStyl != 0 ? r.RodzPrzyj + " " : std::string();
        c[NumerParzysty(r.NumerPrzyj) ? 1 : 0] = p + r.NumerPrzyj;
        if (!r.NumerOdj.empty()) {
            const std::string q = AStyl != 0 ? (r.RodzOdj.empty() ? r.RodzPrzyj : r.RodzOdj) + " " : std::string();
            std::string& k = c[NumerParzysty(r.NumerOdj) ? 1 : 0];
            // A departure number of the same parity finds the cell taken and is left out. Arrival
            // 1234 with departure 1235 fills both columns, 1 and 0.
            if (k.empty()) k = q + r.NumerOdj;
        }
        // A negative time means the row has no such arrival or departure, and the cells that
        // depend on it stay blank. Midnight, 0.0, counts as a time.
        const bool przyjazd = r.Prz >= 0.0;
        const bool odjazd = r.Odj >= 0.0;
        if (przyjazd) c[2] = r.Tor;
        c[3] = r.StacjaPocz;
        c[4] = r.StacjaKonc;
        c[5] = TekstMinut(r.CzasJazdyPoprz);
        if (przyjazd) {
            c[6] = Godzina(r.Prz);
            c[7] = Minuta(r.Prz);
        }
        if (przyjazd && odjazd) c[8] = TekstMinut(r.Postoj);
        if (odjazd) {
            c[9] = Godzina(r.Odj);
            c[10] = Minuta(r.Odj);
            c[11] = r.TorOdj.empty() ? r.Tor : r.TorOdj;
        }
        c[12] = TekstMinut(r.CzasJazdyNast);
        c[13] = r.Dni;
        c[14] = r.Uwagi;
        // Done last, when the text of the time is known: the post is added only to a time and
        // never stands alone in the cell.
        if (AStyl != 0 && !c[5].empty() && !r.PostPoprz.empty()) c[5] = r.PostPoprz + " / " + c[5];
        if (AStyl != 0 && !c[12].empty() && !r.PostNast.empty()) c[12] = r.PostNast + " / " + c[12];
        wynik.push_back(std::move(c));
    }
    return wynik;
}

// Each step is kept 50 pixels below its width once reached.
float TWRJ::SkalaAutomatyczna(int32_t Szerokosc) const
{
    // The second condition of each step keeps small width changes from switching the scale to and
    // fro. At 1460 pixels a current scale of 1.25 stays, but 1.0 does not grow, because that needs
    // 1500.
    const int32_t w = Szerokosc;
    if (w >= 1800 || (w >= 1750 && Skala >= 1.5f)) return 1.5f;
    if (w >= 1500 || (w >= 1450 && Skala >= 1.25f)) return 1.25f;
    if (w >= 1200 || (w >= 1150 && Skala >= 1.0f)) return 1.0f;
    return 0.9f;
}

// Sets only the row height and the font size; Skala is left to the callers. A scale of 1.25 gives
// 30 pixels and 12 points, 0.9 gives 22 and 9.
void TWRJ::UstawSkale(float ASkala)
{
    WysWiersza = ZaokrWyciagu(ASkala * 24.0);
    RozmiarCzcionki = ZaokrWyciagu(ASkala * 10.0);
}

// The scroll box is shown before its width is read, and cells, colour and sizes are set before
// OdswiezSiatke announces them. RysujNaglowek comes last because it needs the row height and
// UdzialyKolumn.
void TWRJ::Odswiez(int32_t AStyl, TColor Kolor, float ASkala, int32_t AMinSzerokosc)
{
    if (Wiersze.empty()) return;
    if (FWidok != nullptr) FWidok->PokazPrzewijanie();
    MinSzerokosc = AMinSzerokosc;
    Komorki = WypelnijSiatke(AStyl);
    KolorSiatki = Kolor;
    SkalaAuto = ASkala <= 0.0f;
    if (SkalaAuto) {
        // Without a window the width counts as 0, which selects the smallest scale, 0.9.
        ASkala = SkalaAutomatyczna(FWidok != nullptr ? FWidok->SzerokoscPrzewijania() : 0);
        Skala = ASkala;
    }
    UstawSkale(ASkala);
    UdzialyKolumn.assign(kUdzialy.begin(), kUdzialy.end());
    Styl = AStyl;
    if (FWidok != nullptr) FWidok->OdswiezSiatke();
    RysujNaglowek();
}

void TWRJ::Pokaz(int32_t X, int32_t Y)
{
    if (FWidok != nullptr) FWidok->PokazOkno(X, Y);
}

void TWRJ::RysujNaglowek()
{
    if (Wiersze.empty()) return;
    if (SkalaAuto) {
        const float s = SkalaAutomatyczna(FWidok != nullptr ? FWidok->SzerokoscPrzewijania() : 0);
        // The grid is refreshed again only when the step changed. The row height must be settled
        // here, since the layout below is computed from it.
        if (s != Skala) {
            Skala = s;
            UstawSkale(s);
            if (FWidok != nullptr) FWidok->OdswiezSiatke();
        }
    }
    TWRJUklad& u = Uklad;
    const int32_t klient = FWidok != nullptr ? FWidok->SzerokoscKlientaPrzewijania() : 0;
    // 40 pixels of the client width stay free, but the table never gets narrower than
    // MinSzerokosc: a client width of 1300 gives 1260, one of 900 gives the default 1000.
    u.Szerokosc = std::max(MinSzerokosc, klient - 40);
    const int32_t h = WysWiersza;
    // At a row height of 24 these are 42, 54, 24, 24 and 18 pixels, so the header is 164 high and
    // the frame starts at 184.
    u.WierszeNaglowka = {ZaokrWyciagu(1.75 * h), ZaokrWyciagu(2.25 * h), h, h, ZaokrWyciagu(0.75 * h)};
    u.WysokoscNaglowka = 2;
    for (const int32_t w : u.WierszeNaglowka) u.WysokoscNaglowka += w;
    u.GoraRamki = 20 + u.WysokoscNaglowka;
    u.WysokoscRamki = static_cast<int32_t>(Wiersze.size()) * h + 1;
    u.SzerokoscSiatki = u.Szerokosc - 3;
    u.WysokoscSiatki = u.WysokoscRamki - 1;
    // Separately rounded shares need not add up to the grid width, so the difference ends up in
    // the last column. For a table 1000 wide the grid has 997, the first 14 columns take 900 and
    // the last gets 97.
    int32_t reszta = u.SzerokoscSiatki;
    for (int32_t i = 0; i + 1 < kWRJKolumny; ++i) {
        const double udzial = static_cast<std::size_t>(i) < UdzialyKolumn.size() ? UdzialyKolumn[static_cast<std::size_t>(i)] : 0.0;
        u.Kolumny[static_cast<std::size_t>(i)] = ZaokrWyciagu(u.SzerokoscSiatki * udzial);
        reszta -= u.Kolumny[static_cast<std::size_t>(i)];
    }
    u.Kolumny[kWRJKolumny - 1] = reszta;
    u.GoraUwag = u.GoraRamki + u.WysokoscRamki;
    if (FWidok != nullptr) FWidok->Rozmiesc();
}

std::vector<TWRJPoleNaglowka> TWRJ::PolaNaglowka(int32_t AStyl)
{
    // Style 2 gives column 5 one field over header rows 0 to 3, so the "Czas" group starts at
    // column 6. In the other styles the group includes column 5, whose own texts stand in rows 1
    // and 3.
    const bool s2 = AStyl == 2;
    const int32_t czasOd = s2 ? 6 : 5;
    std::vector<TWRJPoleNaglowka> p = {
        {0, 1, 0, 0, "Numer pociągu", false},
        {0, 0, 1, 3, "nieparzysty", true},
        {1, 1, 1, 3, "parzysty", true},
        {2, 2, 0, 3, "Przyjmuje się|na tor", true},
        {3, 4, 0, 0, "Pociąg kursuje|pomiędzy:", false},
        {3, 3, 1, 3, "stacja|początkowa", false},
        {4, 4, 1, 3, "stacja|końcowa", false},
        {czasOd, 10, 0, 0, "Czas", false},
    };
    if (s2) {
        p.push_back({5, 5, 0, 3, "Czas jazdy z|... min", true});
    } else {
        p.push_back({5, 5, 1, 1, "jazdy|z|...", false});
    }
    p.push_back({6, 7, 1, 1, "przyjazdu", false});
    p.push_back({8, 8, 1, 1, "postoju", false});
    p.push_back({9, 10, 1, 1, "odjazdu", false});
    p.push_back({czasOd, 10, 2, 2, "na własnym posterunku ruchu", false});
    if (!s2) p.push_back({5, 5, 3, 3, "min.", false});
    const char* const jednostki[] = {"godz.", "min.", "min.", "godz.", "min."};
    for (int32_t i = 0; i < 5; ++i) p.push_back({6 + i, 6 + i, 3, 3, jednostki[i], false});
    p.push_back({11, 11, 0, 3, "Wyprawia się|z toru nr:", true});
    p.push_back({12, 12, 0, 3, "Czas jazdy do|... min.", true});
    p.push_back({13, 13, 0, 3, "Termin|kursowania|pociągu", false});
    p.push_back({14, 14, 0, 3, "Uwagi:|(np.|krzyżowanie|z pociągiem nr,|wyprzedzanie|przez|pociąg nr)", false});
    for (int32_t i = 0; i < kWRJKolumny; ++i) p.push_back({i, i, 4, 4, std::to_string(i + 1), false});
    return p;
}

// A line narrower than the limit stays whole; a wider one is cut between
// words, each continued line indented by four blanks; a single word wider
// than the limit stays one line.
TOUArrayOfString TWRJ::ZawinUwagi(int32_t Limit, const std::function<int32_t(const std::string&)>& Szerokosc) const
{
    TOUArrayOfString wynik;
    for (const std::string& linia : LinieUwag) {
        if (linia.empty()) continue;
        if (Szerokosc(linia) < Limit) {
            wynik.push_back(linia);
            continue;
        }
        std::string biezaca;
        for (const std::string& slowo : SplitStr(linia, " ", true)) {
            if (biezaca.empty()) {
                biezaca = slowo;
                continue;
            }
            // The measured text includes the indent of a continued line. With a limit of 10 and
            // one unit per character, "aaaa bbbb cccc" gives "aaaa bbbb" (9 units) and then the
            // indented "cccc".
            const std::string dluzsza = biezaca + " " + slowo;
            if (Szerokosc(dluzsza) < Limit) {
                biezaca = dluzsza;
            } else {
                wynik.push_back(biezaca);
                biezaca = "    " + slowo;
            }
        }
        if (!biezaca.empty()) wynik.push_back(biezaca);
    }
    return wynik;
}
