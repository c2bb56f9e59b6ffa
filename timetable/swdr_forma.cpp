// The dispatcher-support screen's model: its cycle, list, filters,
// selection bar and requests.

#include "timetable/swdr_forma.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "core/messages.h"
#include "core/utils.h"

namespace {

// The time a list row is sorted by: its departure when it starts here, else
// its arrival, each with its delay. What is no number sorts first.
double Klucz(const TFSWDRDaneWykaz& R)
{
    const double k = R.BezPrzyjazdu ? R.OdjPlan + R.OpOdj / 1440.0 : R.PrzPlan + R.OpPrz / 1440.0;
    // A NaN compares false with everything, which would break the strict ordering that
    // std::stable_sort requires.
    return std::isnan(k) ? -INFINITY : k;
}

// Number and day of a train, by which the list finds its trains again.
struct TPociagListy {
    std::string Numer;
    int32_t Dzien = 0;
    // Stays false when there was no train to remember, so that an empty number on day 0 cannot
    // match a row by chance.
    bool Jest = false;
};

int32_t BiezacyRok()
{
    int32_t r = 0, m = 0, d = 0;
    DecodeDate(Now(), r, m, d);
    return r;
}

constexpr double kSekunda = 1.0 / 86400.0;

}  // namespace

int32_t DzienCzasuSWDR(double X)
{
    if (!std::isfinite(X)) return 0;
    // Rounds down, so -0.25 belongs to day -1 and not to day 0. The clamp keeps the value within
    // int32_t, as converting a larger one would be undefined.
    return static_cast<int32_t>(std::clamp(std::floor(X), -1e9, 1e9));
}

void CzyscDaneWykaz(TFSWDRDaneWykaz& Dane) { Dane = TFSWDRDaneWykaz{}; }
void CzyscDaneInfo(TFSWDRDaneInfo& Dane) { Dane = TFSWDRDaneInfo{}; }
void CzyscDaneTrasa(TFSWDRDaneTrasa& Dane) { Dane = TFSWDRDaneTrasa{}; }

std::string NumerPelny(const std::string& A, const std::string& B)
{
    std::string b = B;
    // Numbers of equal length share their common beginning: "1234" and "1235" give "1234/5".
    // Unequal lengths are joined in full, as in "1234/56789". Two equal numbers leave b empty and
    // give the number once.
    if (A.size() == B.size()) {
        std::size_t i = 0;
        while (!b.empty() && i < A.size() && b[0] == A[i]) {
            b.erase(0, 1);
            ++i;
        }
    }
    if (!A.empty() && !b.empty()) return A + "/" + b;
    return A + b;
}

std::string TekstOdchylki(double P, float D)
{
    // The result is the difference between the two times as shown in whole minutes, not the delay
    // itself: 10:00:30 with a delay of 0.5 gives 1, with 0.4 gives 0. The added 0.005 stops a plan
    // lying a rounding error below a full minute from counting as the minute before.
    const double plan = P * 1440.0 + 0.005;
    return std::to_string(static_cast<int64_t>(std::floor(plan + D)) - static_cast<int64_t>(std::floor(plan)));
}

TFormSWDR::TFormSWDR(std::function<int64_t()> ZegarRzeczywisty) : RokWersji(BiezacyRok()), FZegar(std::move(ZegarRzeczywisty))
{
    // Without a clock from the caller a monotonic one in milliseconds is used, which does not jump
    // when the system time is set.
    if (!FZegar) {
        FZegar = [] {
            return std::chrono::duration_cast<std::chrono::milliseconds>(
                       std::chrono::steady_clock::now().time_since_epoch())
                .count();
        };
    }
    OstPompa = FZegar();
    WprCzas.OnZamknij = [this] { FWprCzas(); };
}

// A time is shown with its calendar date only when the date of day 0 is
// known (and the time is no date itself); otherwise with its weekday.
std::string TFormSWDR::TekstCzasuWykazu(double X) const
{
    std::string t = TimeToHM(X);
    if (!chkDaty) return t;
    const bool data = DataBazowa > 0 && X + 10000 < DataBazowa;
    return (data ? FormatDatePL("dd-mm", DataBazowa + X) : DayName(DzienCzasuSWDR(X), false, false, false)) +
           " " + t;
}

std::string TFormSWDR::TekstDatyTrasy(double X) const
{
    // The same test as for the list, but the date or weekday is given whatever chkDaty says, and
    // without the hour.
    if (DataBazowa > 0 && X + 10000 < DataBazowa) return FormatDatePL("dd-mm-rr", DataBazowa + X);
    return DayName(DzienCzasuSWDR(X), false, false, false);
}

void TFormSWDR::Zmieniono()
{
    if (FWidok != nullptr) FWidok->Zmieniono();
}

std::string TFormSWDR::Post() const
{
    // Raised to 0 before use because a negative index would turn into a huge unsigned one; the
    // unselected case itself is caught on the next line. Item 1 reads Stacje[3], the second text
    // of the second pair.
    const auto i = static_cast<std::size_t>(std::max(cbStacjaIndex, 0));
    if (Stacje.empty() || cbStacjaIndex < 0 || 2 * i + 1 >= Stacje.size()) return std::string();
    return Stacje[2 * i + 1];
}

void TFormSWDR::UstawWersje()
{
    cbStacjaItems.clear();
    if (Stacje.empty()) {
        cbStacjaVisible = false;
    } else {
        // Item i must stay the label of Stacje[2 * i], since Post finds the post name from the
        // item's index.
        for (std::size_t i = 0; i < Stacje.size(); i += 2) cbStacjaItems.push_back(Stacje[i]);
        cbStacjaIndex = 0;
    }
    if (!WprowadzanieCzasow) sbDodajGodzEnabled = false;
    if (!TrasaDostepna) tabTrasaPocVisible = false;
    if (RokWersji >= 2016) WprCzas.UkladRozszerzony();
    SiatkaWykazu = ZbudujSiatke(KolumnyWykazu(RokWersji), RokWersji, kSWDRKolWykazu, 14);
    SiatkaTrasy = ZbudujSiatke(KolumnyTrasy(RokWersji, TrasaSkrocona), RokWersji, kSWDRKolTrasy, 16);
    UstawWersjeUklad();
    Zmieniono();
}

// The pointer leads into Wykaz and is void once the list is refilled or sorted, so it must not be
// kept between steps.
const TFSWDRDaneWykaz* TFormSWDR::RekordWiersza(int32_t Row) const
{
    const int32_t i = IndeksWiersza(Row);
    return i >= 0 ? &Wykaz[static_cast<std::size_t>(i)] : nullptr;
}

int32_t TFormSWDR::IndeksWiersza(int32_t Row) const
{
    // Row 0 is the heading, so row 1 is Widoczne[0].
    if (Row < 1 || Row > static_cast<int32_t>(Widoczne.size())) return -1;
    const int32_t i = Widoczne[static_cast<std::size_t>(Row - 1)];
    // Widoczne can be out of date: after a request has refilled Wykaz, WypelnijWykaz calls this
    // before it rebuilds the filter, and an old index may lie beyond the new end.
    return i >= 0 && i < static_cast<int32_t>(Wykaz.size()) ? i : -1;
}

void TFormSWDR::Krok(int32_t dt, int32_t dtr, double teraz)
{
    Teraz = teraz;
    OstPompa = FZegar();
    bool zmiana = false;
    const std::string zegar = TimeToHMS(teraz);
    if (zegar != pnlZegarSWDR) {
        pnlZegarSWDR = zegar;
        zmiana = true;
    }
    // Time entry gets a calendar date when the date of day 0 is known and the time is not one
    // already.
    TerazWprCzas = DataBazowa >= 1 && teraz + 10000 < DataBazowa ? teraz + DataBazowa : teraz;
    WprCzas.Teraz = TerazWprCzas;

    OdlOdswiez = std::max(0, OdlOdswiez - dt);
    if (OdlOdswiez == 0 || OdswZaleg) {
        const bool widoczne = FWidok != nullptr && FWidok->WidoczneNaEkranie();
        // While the screen is hidden a filled list is not asked for; the request stays pending and
        // is tried at each step until the screen is seen. A forced request or an empty list does
        // not wait.
        if (!widoczne && !OdswWymus && !Wykaz.empty()) {
            OdswZaleg = true;
        } else {
            OdswZaleg = false;
            OdswWymus = false;
            if (OnZOdswWykaz) {
                // The bar's train, the one the bar selected and the user's
                // selected train are found again in the new list.
                const auto zapamietaj = [this](int32_t i) {
                    if (i < 0 || i >= static_cast<int32_t>(Wykaz.size())) return TPociagListy{};
                    const TFSWDRDaneWykaz& r = Wykaz[static_cast<std::size_t>(i)];
                    return TPociagListy{r.Numer, r.DzienUr, true};
                };
                const TPociagListy wstega = zapamietaj(WstegaRek);
                const TPociagListy auto_ = zapamietaj(OstAutoRek);
                const TPociagListy wybrany = zapamietaj(IndeksWiersza(sgWykazRow));
                OnZOdswWykaz(this, Post());
                // No repaint yet: the bar and the selection still hold old positions, which are
                // put right below before the grid is drawn.
                WypelnijWykaz(false);
                // A train that has left the list stays at -1 and so loses the bar.
                WstegaRek = -1;
                OstAutoRek = -1;
                const auto ten = [](const TPociagListy& p, const TFSWDRDaneWykaz& r) {
                    return p.Jest && p.Numer == r.Numer && p.Dzien == r.DzienUr;
                };
                for (std::size_t i = 0; i < Wykaz.size(); ++i) {
                    const TFSWDRDaneWykaz& r = Wykaz[i];
                    if (ten(wstega, r)) WstegaRek = static_cast<int32_t>(i);
                    if (ten(auto_, r)) OstAutoRek = static_cast<int32_t>(i);
                    if (ten(wybrany, r)) {
                        // The train may be in the list but filtered out; then the row stays where
                        // WypelnijWykaz put it.
                        const auto w = std::find(Widoczne.begin(), Widoczne.end(), static_cast<int32_t>(i));
                        if (w != Widoczne.end()) sgWykazRow = static_cast<int32_t>(w - Widoczne.begin()) + 1;
                    }
                }
                if (FWidok != nullptr) FWidok->OdmalujWykaz();
                // Makes the test below take the selection as new, so the remarks are renewed and
                // the description and route asked for again even when the train is the same.
                OstWiersz = -1;
                OdlWybor = 1;
                zmiana = true;
            }
        }
    }
    // An empty list is asked for every second in the first minute, any list
    // once a minute.
    if (OdlOdswiez == 0) OdlOdswiez = Wykaz.empty() && OknoStartu > 0 ? 1000 : 60000;
    if (OknoStartu > 0) OknoStartu = std::max(0, OknoStartu - dt);
    if (OdlZapisano > 0) {
        OdlZapisano -= dt;
        if (OdlZapisano <= 0) {
            OdlZapisano = 0;
            pnlZapisano = false;
            zmiana = true;
        }
    }
    // Runs before the selection is compared, since it may move the selection itself. A request for
    // the bar lasts for this one step, whether or not a row was found.
    Wstega();
    WstegaZadanie = false;

    // The description and the route of a train are asked for once the
    // selection has stayed on it for 2 s of real time.
    if (sgWykazRow == OstWiersz) {
        // At 0 the questions have been asked, so they are not repeated while the selection stays.
        if (OdlWybor > 0) {
            OdlWybor = std::max(0, OdlWybor - dtr);
            const int32_t i = IndeksWiersza(sgWykazRow);
            if (OdlWybor == 0 && i >= 0) {
                // A copy, so that the values hold whatever the handlers called below do to the
                // list.
                const TFSWDRDaneWykaz r = Wykaz[static_cast<std::size_t>(i)];
                Info.Numer = r.Numer;
                Info.Numer2 = r.Numer2;
                Info.Przewoznik = r.Przewoznik;
                Info.StacjaPocz = r.StacjaPocz;
                Info.StacjaKonc = r.StacjaKonc;
                Info.UwagiEksp = r.UwagiEksp;
                Info.TN = r.TN;
                // The row's values are written first and the handler may replace them. PokazOpis
                // and PokazTrase have to follow, as both show what Info holds by then.
                if (OnZOdswInfo) OnZOdswInfo(this, r.Numer, r.DzienUr, Post());
                PokazOpis();
                if (TrasaDostepna && OnZOdswTrasa) {
                    OnZOdswTrasa(this, r.Numer, r.DzienUr);
                    PokazTrase();
                }
                zmiana = true;
            }
        }
    } else {
        // The remarks come from the row itself and appear at once; just the requests wait for the
        // 2 s, which start again with each change of row.
        OstWiersz = sgWykazRow;
        OdlWybor = 2000;
        PokazUwagi(sgWykazRow);
        zmiana = true;
    }
    if (zmiana) Zmieniono();
}

// The next event after now within a day: an arrival, a departure, or a
// passage when a train's actual arrival and departure are less than a
// second apart. Rows held by a stop order here never get the bar; the first
// of equal times keeps it.
void TFormSWDR::Wstega()
{
    // Starting at 1.0 limits the search to events less than a day ahead, and the strict
    // comparisons below let the first of equal times keep the bar.
    double najblizej = 1.0;
    int32_t wiersz = -1;
    int32_t rodzaj = 0;
    for (int32_t i = 0; i < static_cast<int32_t>(Widoczne.size()); ++i) {
        const TFSWDRDaneWykaz* r = RekordWiersza(i + 1);
        if (r == nullptr || r->Stoj) continue;
        // On request just the selected row is considered, even if another train comes sooner.
        if (WstegaZadanie && i + 1 != sgWykazRow) continue;
        const double przyjazd = r->PrzPlan + r->OpPrz / 1440.0;
        const double odjazd = r->OdjPlan + r->OpOdj / 1440.0;
        const bool przejazd = std::fabs(przyjazd - odjazd) < kSekunda;
        if (!r->BezPrzyjazdu) {
            const double e = przyjazd - Teraz;
            if (e > 0.0 && e < najblizej) {
                najblizej = e;
                wiersz = i;
                // 1 is an arrival, 2 a departure, 3 a passage. A train that ends here is an
                // arrival even if its two times coincide. For 10:00 and 10:05 the bar's kind is 1
                // until 10:00 and 2 after it.
                rodzaj = r->BezOdjazdu ? 1 : przejazd ? 3 : 1;
            }
        }
        if (!r->BezOdjazdu) {
            const double e = odjazd - Teraz;
            if (e > 0.0 && e < najblizej) {
                najblizej = e;
                wiersz = i;
                rodzaj = r->BezPrzyjazdu ? 2 : przejazd ? 3 : 2;
            }
        }
    }
    // With no event ahead the bar is left as it was.
    if (wiersz < 0) return;
    const int32_t rek = Widoczne[static_cast<std::size_t>(wiersz)];
    if (WstegaZadanie) {
        WstegaRodzaj = rodzaj;
        WstegaRek = rek;
        if (FWidok != nullptr) FWidok->OdmalujWykaz();
    } else if (rek != OstAutoRek && pgcSWDR == 0) {
        WstegaRodzaj = rodzaj;
        WstegaRek = rek;
        OstAutoRek = rek;
        const int32_t poprzedni = sgWykazRow;
        sgWykazRow = wiersz + 1;
        PrzewinDo(poprzedni);
        if (FWidok != nullptr) FWidok->OdmalujWykaz();
    }
}

void TFormSWDR::WymusOdswiezenie(int32_t Ms)
{
    OdswZaleg = false;
    OdswWymus = true;
    // Brings the refresh forward but never puts it off: with 40000 left, 500 gives 500 and 90000
    // leaves 40000. At least 1 ms remains, so the request is made by the next step that moves time
    // on.
    OdlOdswiez = std::max(std::min(OdlOdswiez, Ms), 1);
    // Opens the first-minute window again, in which an empty list is asked for every second.
    OknoStartu = 60000;
}

bool TFormSWDR::Filtruj(const TFSWDRDaneWykaz& R) const
{
    const bool potw = R.PotwZewn || R.PotwUrzadz || R.PotwDysp;
    if (Potwierdzenie == TSWDRFiltrPotw::Potwierdzone && !potw) return false;
    if (Potwierdzenie == TSWDRFiltrPotw::Niepotwierdzone && potw) return false;
    switch (Pociagi) {
        case TSWDRFiltrPoc::UruchKoncz:
            // Keeps a train that starts or ends here, so just those passing through or stopping on
            // their way are dropped.
            if (!R.BezPrzyjazdu && !R.BezOdjazdu) return false;
            break;
        case TSWDRFiltrPoc::Uruchamiane:
            if (!R.BezPrzyjazdu) return false;
            break;
        case TSWDRFiltrPoc::Konczace:
            if (!R.BezOdjazdu) return false;
            break;
        case TSWDRFiltrPoc::Kursujace:
            if (!R.Kursuje) return false;
            break;
        case TSWDRFiltrPoc::Wszystkie: break;
    }
    // The number has to match in full, as either the first or the second number; an empty filter
    // lets everything through.
    return edtNumerFiltr.empty() || edtNumerFiltr == R.Numer || edtNumerFiltr == R.Numer2;
}

void TFormSWDR::WypelnijWykaz(bool Odmaluj)
{
    // k is a position in Wykaz, so it finds the same train again when the sort leaves the order as
    // it was, as after a change of filter. After a new list Krok corrects the selection by number
    // and day.
    const int32_t k = IndeksWiersza(sgWykazRow) >= 0 ? Widoczne[static_cast<std::size_t>(sgWykazRow - 1)] : -1;
    // A stable sort keeps rows with equal times in the order they were delivered.
    std::stable_sort(Wykaz.begin(), Wykaz.end(),
                     [](const TFSWDRDaneWykaz& a, const TFSWDRDaneWykaz& b) { return Klucz(a) < Klucz(b); });
    Widoczne.clear();
    for (std::size_t i = 0; i < Wykaz.size(); ++i) {
        if (Filtruj(Wykaz[i])) Widoczne.push_back(static_cast<int32_t>(i));
    }
    sgWykazRowCount = static_cast<int32_t>(Widoczne.size()) + 1;
    lblLPoc = "Ilość pociągów -> " + std::to_string(Widoczne.size());
    if (k != -1) {
        const auto w = std::find(Widoczne.begin(), Widoczne.end(), k);
        if (w != Widoczne.end()) sgWykazRow = static_cast<int32_t>(w - Widoczne.begin()) + 1;
    }
    // With nothing to show the selection falls to row 0, the heading, for which IndeksWiersza
    // gives -1.
    if (sgWykazRow >= sgWykazRowCount) sgWykazRow = sgWykazRowCount - 1;
    if (Odmaluj && FWidok != nullptr) FWidok->OdmalujWykaz();
    if (k != -1) PrzewinDo(sgWykazRow);
    Zmieniono();
}

void TFormSWDR::PrzewinDo(int32_t Row)
{
    const int32_t widoczne = FWidok != nullptr ? FWidok->WierszeWykazuWidoczne() : 0;
    if (sgWykazTopRow < Row && Row < sgWykazTopRow + widoczne) return;
    // Puts the selected row in the middle: row 30 with 10 rows in view makes 25 the top row, and
    // near the start the top stays at 1. Without a view no row counts as visible, and the selected
    // row becomes the top one.
    sgWykazTopRow = std::max(1, sgWykazRow - widoczne / 2);
}

void TFormSWDR::PokazUwagi(int32_t Row)
{
    const TFSWDRDaneWykaz* r = RekordWiersza(Row);
    // A row without a train clears the fields, so the remarks of an earlier selection do not
    // linger.
    edtUwagiWykaz = r != nullptr ? r->UwagiEksp : std::string();
    edtUwagiWlWykaz = r != nullptr ? r->UwagiWlasne : std::string();
    lblInfoDodZ = r != nullptr ? r->StacjaPocz : std::string();
    lblInfoDodDo = r != nullptr ? r->StacjaKonc : std::string();
    lblInfoDodP = r != nullptr ? r->Przewoznik : std::string();
}

void TFormSWDR::PokazOpis()
{
    edtNumer = NumerPelny(Info.Numer, Info.Numer2);
    edtNazwa = Info.Nazwa;
    edtRodzaj = Info.Rodz;
    edtPrzewoznik = Info.Przewoznik;
    edtTyp = Info.TypPoc;
    edtStPocz = Info.StacjaPocz;
    edtStKonc = Info.StacjaKonc;
    edtRodzajRJ = Info.RodzajRJ;
    memInfoDod = Info.InfoDod;
    memLadunek = Info.Ladunek;
    memUwagi = Info.UwagiEksp;
    chkSkrajnia = Info.Skrajnia;
    chkTWR = Info.TWR;
    chkTN = Info.TN;
}

void TFormSWDR::PokazTrase()
{
    lblTrasaOpisPoc = "Pociąg: " + NumerPelny(Info.Numer, Info.Numer2);
    lblTrasaOpisRel = "relacji: " + Info.StacjaPocz + " - " + Info.StacjaKonc;
    // One more than the points, for the heading row.
    sgTrasaRowCount = static_cast<int32_t>(Trasa.size()) + 1;
    if (FWidok != nullptr) FWidok->OdmalujTrase();
}

void TFormSWDR::Odswiez()
{
    OstWiersz = -1;
    WstegaRodzaj = 0;
    WstegaRek = -1;
    // Forgetting the last automatic train lets the next step place the bar afresh in the newly
    // filtered list.
    OstAutoRek = -1;
    WypelnijWykaz(true);
}

void TFormSWDR::sbNumerFiltrClick()
{
    if (edtNumerFiltr.empty()) return;
    edtNumerFiltr.clear();
    Odswiez();
}

void TFormSWDR::edtNumerFiltrEnter()
{
    Odswiez();
    if (Widoczne.empty()) MsgBox("Komunikat", "Brak danych.", MB_ICONINFORMATION);
}

void TFormSWDR::cbStacjaChange(int32_t Index)
{
    cbStacjaIndex = Index;
    // Each further change starts the half second again, so running through the stations leads to
    // one request, for the last of them.
    OdlOdswiez = 500;
}

void TFormSWDR::chkInfoChange()
{
    // Puts the boxes back to the train's data, so a click on them changes nothing.
    chkSkrajnia = Info.Skrajnia;
    chkTWR = Info.TWR;
    chkTN = Info.TN;
    Zmieniono();
}

void TFormSWDR::sgWykazSelectCell(int32_t Row)
{
    sgWykazRow = Row;
    // OstWiersz is left as it is, so that the next step sees the new row and starts the 2 s wait.
    if (Row != OstWiersz) PokazUwagi(Row);
    Zmieniono();
}

void TFormSWDR::sgWykazMouseDown()
{
    if (WstegaRodzaj != 0) {
        WstegaRodzaj = 0;
        if (FWidok != nullptr) FWidok->OdmalujWykaz();
    }
    // Leaves the hiding of the message to the next step, which also reports the change to the
    // view.
    if (OdlZapisano > 0) OdlZapisano = 1;
}

void TFormSWDR::pgcSWDRChange(int32_t Page)
{
    pgcSWDR = Page;
    // A request still waiting comes due at the next step instead of after the rest of the 2 s.
    if (OdlWybor > 0) OdlWybor = 1;
    // Back on the list without a bar, the next step looks for an event of the selected train and
    // puts the bar there.
    if (Page == 0 && WstegaRodzaj == 0) WstegaZadanie = true;
}

// Light colours become dark and dark ones light, with their hue kept and
// the saturation raised.
TColor TFormSWDR::KolorCiemny(TColor Kolor)
{
    const TColor c = ColorToRGB(Kolor);
    int32_t r = GetRValue(c), g = GetGValue(c), b = GetBValue(c);
    int32_t m = std::max({r, g, b});
    // Black has no largest channel to divide by, so it is treated as the grey (1, 1, 1).
    if (m == 0) r = g = b = m = 1;
    // Scales the brightest channel to the inverse of the luminance, within 231 steps; the 24 added
    // below makes the range 24 to 255. White ends at (24, 24, 24), black at (254, 254, 254).
    const auto k = static_cast<float>((1.0 / m) * (255.0 - (0.3 * r + 0.59 * g + 0.11 * b)) * 0.9058823529411765);
    const auto czesc = [](double v) { return std::clamp(static_cast<int32_t>(std::nearbyint(v)), 0, 255); };
    int32_t r1 = czesc(r * k + 24), g1 = czesc(g * k + 24), b1 = czesc(b * k + 24);
    int32_t m1 = std::max({r1, g1, b1});
    if (m1 == 0) r1 = g1 = b1 = m1 = 1;
    const auto l = static_cast<float>(0.3 * r1 + 0.59 * g1 + 0.11 * b1);
    // The spread grows as the colour darkens: 1 at a brightest channel of 255, about 2.8 at 24.
    const auto s = static_cast<float>(2.0 * (255 - m1) / 255.0 + 1.0);
    // Moves each channel away from the luminance l, which leaves greys unchanged. Blue (0, 0, 255)
    // is (24, 24, 230) before this step with l = 46.66 and s = 1.196, and ends as (20, 20, 255),
    // the last channel being cut from 266.
    return RGBToColor(static_cast<uint8_t>(czesc(l + (r1 - l) * s)), static_cast<uint8_t>(czesc(l + (g1 - l) * s)),
                      static_cast<uint8_t>(czesc(l + (b1 - l) * s)));
}
