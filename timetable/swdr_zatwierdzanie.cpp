// The dispatcher-support screen's time entry: opening the dialog for the
// selected train, taking its result, and confirming a passage, an arrival
// or a departure at the current minute from the context menu.

#include <cmath>
#include <string>

#include "core/messages.h"
#include "core/utils.h"
#include "timetable/swdr_forma.h"

namespace {

// One second expressed in days, the tolerance when times kept as fractions of a day are compared.
constexpr double kSekundaZatw = 1.0 / 86400.0;

// The last record of the list with that number and day; -1 none.
int32_t OstatniRekord(const std::vector<TFSWDRDaneWykaz>& Wykaz, const std::string& Numer, int32_t Dzien)
{
    // Searching from the end makes the later record win when a number and day occur twice.
    for (int32_t i = static_cast<int32_t>(Wykaz.size()) - 1; i >= 0; --i) {
        const TFSWDRDaneWykaz& r = Wykaz[static_cast<std::size_t>(i)];
        if (r.Numer == Numer && r.DzienUr == Dzien) return i;
    }
    return -1;
}


}  // namespace

void TFormSWDR::sbDodajGodzClick()
{
    const int32_t i = IndeksWiersza(sgWykazRow);
    if (i < 0) return;
    // A copy, so the values used below do not depend on the list's storage.
    const TFSWDRDaneWykaz r = Wykaz[static_cast<std::size_t>(i)];
    if (!r.Kursuje) {
        MsgBox("Komunikat", "Pociąg nie został uruchomiony. Brak możliwości modyfikacji.", MB_ICONERROR);
        return;
    }
    TFormSWDRWprCzas& d = WprCzas;
    d.lblNumerRelacja = "Pociąg: " + NumerPelny(r.Numer, r.Numer2) + " / Relacja: " + r.StacjaPocz + "-" + r.StacjaKonc;
    // Both flags must be set before the rows are filled, because wypelnij reads them.
    d.P.Wlaczony = !r.BezPrzyjazdu;
    d.O.Wlaczony = !r.BezOdjazdu;
    d.StojObecny = r.Stoj;
    if (r.Stoj) {
        d.btnZapiszPostoj = d.Rozszerzony ? "Odwołaj postój (pociąg STÓJ)" : "Zapisz i odwołaj postój";
        // While a stop order stands, the compact layout can save only through the button that
        // lifts it; the extended layout keeps the plain save as well.
        d.btnZapiszEnabled = d.Rozszerzony;
    } else {
        d.btnZapiszPostoj = d.Rozszerzony ? "Wprowadź postój (pociąg STÓJ)" : "Zapisz i wprowadź postój";
        d.btnZapiszEnabled = true;
    }
    d.btnZapiszPostojEnabled = !r.BezOdjazdu;
    d.sbPrzepisz1Enabled = d.sbPrzepisz2Enabled = !r.BezPrzyjazdu && !r.BezOdjazdu;

    // The seven days around the actual time (item 3), by date when the date
    // is known, else by weekday; the hour and minute of the actual time.
    const auto wypelnij = [this](TSWDRWierszCzasu& W, double Plan, float Op, int32_t& DzienT, int32_t& DzienKal) {
        // A disabled row gets empty edits and keeps its other fields from before, so later code
        // must test the flags before using them.
        if (!W.Wlaczony) {
            W.edtGodz.clear();
            W.edtMin.clear();
            return;
        }
        // The plan is in days and the deviation in minutes: 2.75 (18:00) plus 45 / 1440 gives
        // 2.78125, which is 18:45.
        double x = Plan + Op / 1440.0;
        // Rounding can leave a midnight just under the whole day; without the snap it would show
        // as 23:59 of the day before.
        if (std::fabs(x - std::nearbyint(x)) < kSekundaZatw) x = std::nearbyint(x);
        DzienT = DzienCzasuSWDR(x);
        // A time more than 10000 days below DataBazowa counts as a relative day and gets the base
        // added; otherwise the day is used as it is. DzienT stays relative to the plan for
        // FWprCzas, DzienKal serves the comparison with Teraz.
        DzienKal = DataBazowa > 0 && DataBazowa > x + 10000 ? DzienT + DataBazowa : DzienT;
        W.cbDzien.clear();
        for (int32_t k = -3; k <= 3; ++k) {
            W.cbDzien.push_back(DataBazowa > 0 && DataBazowa > x + k + 10000
                                    ? FormatDatePL("rrrr-mm-dd", DataBazowa + x + k)
                                    : DayName(DzienCzasuSWDR(x + k), false, false, false));
        }
        W.DzienIndeks = 3;
        // Whole days are added until the time is not negative, so -0.25 becomes 0.75 and decodes
        // as 18:00. It comes after the day items, which need the unshifted value.
        if (x < 0) x += std::ceil(-x);
        int32_t g = 0, m = 0, s = 0, ms = 0;
        DecodeTime(x, g, m, s, ms);
        W.udGodz = g;
        W.udMin = m;
        W.edtGodz = std::to_string(g);
        W.edtMin = std::to_string(m);
    };
    wypelnij(d.P, r.PrzPlan, r.OpPrz, d.DzienP, d.DzienKalP);
    wypelnij(d.O, r.OdjPlan, r.OpOdj, d.DzienO, d.DzienKalO);
    d.Wynik = 0;
    // btnDodajClick counts from these starting values, so they are taken after both rows are
    // filled.
    d.PoczDzienP = d.P.DzienIndeks;
    d.PoczGodzP = d.P.udGodz;
    d.PoczMinP = d.P.udMin;
    d.PoczDzienO = d.O.DzienIndeks;
    d.PoczGodzO = d.O.udGodz;
    d.PoczMinO = d.O.udMin;
    // The number and day identify the train when the dialog closes; the index alone could by then
    // point to another record.
    d.Numer = r.Numer;
    d.Indeks = i;
    d.DzienUr = r.DzienUr;
    // Without this flag Zamknij returns at once and the dialog's result would never be delivered.
    d.Otwarty = true;
    d.Zmieniono();
    if (FWidok != nullptr) FWidok->PokazWprCzas(!OknoNiemodalne);
}

// Takes the dialog's result. A cancelled dialog goes straight to the clearing at the end; a saved
// one is checked against the list as it is now, since it may have changed while the dialog was
// open.
void TFormSWDR::FWprCzas()
{
    TFormSWDRWprCzas& d = WprCzas;
    if (d.Wynik == 1 || d.Wynik == 2) {
        int32_t i = d.Indeks;
        const bool tenSam = i >= 0 && i < static_cast<int32_t>(Wykaz.size()) &&
                            Wykaz[static_cast<std::size_t>(i)].Numer == d.Numer &&
                            Wykaz[static_cast<std::size_t>(i)].DzienUr == d.DzienUr;
        // The remembered index is only a shortcut; if it no longer fits, the train is searched by
        // number and day.
        if (!tenSam) i = OstatniRekord(Wykaz, d.Numer, d.DzienUr);
        bool dalej = true;
        if (i < 0) {
            MsgBox("Błąd", "Brak pociągu w bazie!", MB_ICONERROR);
            dalej = false;
        }
        // A missing train gives an empty record, and dalej keeps the later steps from using it.
        const TFSWDRDaneWykaz r = dalej ? Wykaz[static_cast<std::size_t>(i)] : TFSWDRDaneWykaz{};
        if (dalej && r.StojInna) {
            MsgBox("Komunikat",
                   "Włączona opcja STÓJ! Nie można zatwierdzić godzin na innych stacjach niż stacja wprowadzenia postoju.",
                   MB_ICONERROR);
            dalej = false;
        } else if (dalej && r.PotwDysp && !PoprawaBezPytania) {
            // Before 2016 a confirmed train is refused outright; from 2016 on the user may agree
            // to correct it.
            if (RokWersji < 2016) {
                MsgBox("Komunikat", "Pociąg jest już zatwierdzony.", MB_ICONERROR);
                dalej = false;
            } else {
                dalej = ConfirmBox("Poprawa danych", "Czas został już wprowadzony przez IDDE, czy chcesz poprawić dane?",
                                   MB_OKCANCEL | MB_ICONWARNING);
            }
        }
        if (dalej) {
            double opprz = 0.0;
            double opodj = 0.0;
            // Result 2 reverses the record's stop order, result 1 carries it over.
            const bool stoj = d.Wynik == 2 ? !r.Stoj : r.Stoj;
            if (!r.BezPrzyjazdu) {
                // The relative day is used, in the same scale as the plan. With DzienP = 2, item 3
                // and 18:45 against a plan of 2.75 the difference is 0.03125 day, sent below as 45
                // minutes.
                opprz = (d.P.DzienIndeks + d.DzienP - 3) + (d.P.udGodz + d.P.udMin / 60.0) / 24.0 - r.PrzPlan;
            }
            if (!r.BezOdjazdu) {
                opodj = (d.O.DzienIndeks + d.DzienO - 3) + (d.O.udGodz + d.O.udMin / 60.0) / 24.0 - r.OdjPlan;
            }
            // With no handler attached nothing can be stored, so this counts as a failed save.
            const bool ok = OnWprCzas ? OnWprCzas(this, Post(), d.Numer, d.DzienUr, static_cast<float>(opprz * 1440.0),
                                                  static_cast<float>(opodj * 1440.0), stoj)
                                      : false;
            if (ok) {
                pnlZapisano = true;
                OdlZapisano = 2000;
                OdlOdswiez = 2000;
            } else {
                MsgBox("Błąd", "Błąd zapisu, prawdopodobnie pociąg nie został uruchomiony.", MB_ICONERROR);
            }
        }
    }
    // Cleared on every path, so a later call cannot apply the same result again.
    d.Numer.clear();
    d.Indeks = -1;
    d.DzienUr = 0;
    d.DzienP = 0;
    d.DzienO = 0;
    d.Wynik = 0;
    Zmieniono();
}

bool TFormSWDR::sgWykazMouseUp(bool Prawy, int32_t Wiersz)
{
    if (!Prawy || RokWersji < 2015 || !WprowadzanieCzasow) return false;
    // Emptied first, so a refused row leaves nothing for pmiZatwClick to act on.
    MenuNumer.clear();
    MenuDzien = -1;
    const TFSWDRDaneWykaz* r = RekordWiersza(Wiersz);
    if (r != nullptr && r->Kursuje && !r->Stoj && !r->PotwDysp) {
        MenuNumer = r->Numer;
        MenuDzien = r->DzienUr;
    }
    if (MenuNumer.empty()) return false;
    // The pointer is valid here: MenuNumer is filled only from a found record.
    pmiZatw = "Pociąg nr: " + NumerPelny(r->Numer, r->Numer2);
    return true;
}

// The current minute (seconds dropped) as the actual time: a passage or an
// arrival sets the arrival, a passage or a departure the departure; an
// arrival after the departure moves one of them onto the other.
void TFormSWDR::pmiZatwClick(int32_t Tag)
{
    if (MenuNumer.empty() || Tag <= 0) return;
    const int32_t i = OstatniRekord(Wykaz, MenuNumer, MenuDzien);
    if (i < 0) {
        MsgBox("Błąd", "Brak pociągu w bazie!", MB_ICONERROR);
        return;
    }
    const TFSWDRDaneWykaz r = Wykaz[static_cast<std::size_t>(i)];
    int32_t g = 0, m = 0, s = 0, ms = 0;
    DecodeTime(Teraz, g, m, s, ms);
    // Rebuilt from the whole day, hour and minute, so 14:37:45 counts as 14:37.
    double teraz = std::floor(Teraz) + g / 24.0 + m / 1440.0;
    // Brings relative times onto the calendar scale. Both the current time and the plan pass
    // through it, otherwise their difference could contain the whole base date.
    const auto zData = [this](double x) { return DataBazowa > 0 && x + 10000 < DataBazowa ? x + DataBazowa : x; };
    teraz = zData(teraz);
    // The recorded deviations are the starting point, so the side not being confirmed keeps its
    // value.
    double dp = r.OpPrz / 1440.0;
    double dd = r.OpOdj / 1440.0;
    if (Tag == 1 || Tag == 2) dp = teraz - zData(r.PrzPlan);
    if (Tag == 1 || Tag == 3) dd = teraz - zData(r.OdjPlan);
    if (r.BezPrzyjazdu && (Tag == 1 || Tag == 2)) {
        MsgBox("Komunikat", "Pociąg rozpoczyna bieg.", MB_ICONERROR);
        return;
    }
    if (r.BezOdjazdu && (Tag == 1 || Tag == 3)) {
        MsgBox("Komunikat", "Pociąg kończy bieg.", MB_ICONERROR);
        return;
    }
    if (r.PrzPlan + dp > r.OdjPlan + dd + kSekundaZatw) {
        if (Tag == 3) {
            // The arrival is pulled onto the departure. Planned 10:00 and 10:05, arrival 20
            // minutes late, departure confirmed at 10:15: dd = 10, dp = 10 + 5 = 15, so both fall
            // at 10:15.
            dp = dd - (r.PrzPlan - r.OdjPlan);
        } else {
            // The departure is pushed onto the arrival: with the same plan and an arrival
            // confirmed at 10:12, dp = 12 and dd = 12 - 5 = 7, again 10:12.
            dd = dp + (r.PrzPlan - r.OdjPlan);
        }
    }
    // The stop order is passed as false; sgWykazMouseUp offers the menu only for trains without
    // one.
    if (OnWprCzas) {
        OnWprCzas(this, Post(), MenuNumer, MenuDzien, static_cast<float>(dp * 1440.0), static_cast<float>(dd * 1440.0),
                  false);
    }
    pnlZapisano = true;
    OdlZapisano = 2000;
    OdlOdswiez = 2000;
    // A second click finds no train and does nothing until the menu is opened again.
    MenuNumer.clear();
    MenuDzien = -1;
    Zmieniono();
}
