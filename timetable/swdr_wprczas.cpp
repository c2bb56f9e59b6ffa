// The actual-time entry dialog of the dispatcher-support screen.

#include "timetable/swdr_wprczas.h"

#include <algorithm>
#include <utility>

#include "core/messages.h"
#include "core/utils.h"

namespace {

// Valid day indexes run from 0 to 6, with item 3 in the middle.
constexpr int32_t kDni = 7;

// Item 3 stands for DzienKal itself, hence the -3. With DzienKal = 100, item 4 and 18:30 the
// result is 101 + 18.5 / 24 = 101.7708.
double Czas(const TSWDRWierszCzasu& W, int32_t DzienKal)
{
    return (W.DzienIndeks + DzienKal - 3) + (W.udGodz + W.udMin / 60.0) / 24.0;
}

// The hour moved by one step past midnight changes the day (within the
// seven items; the hour wraps all the same).
void PrzeniesGodzine(TSWDRWierszCzasu& W)
{
    // The values 24 and -1 exist only between the step and this correction. From 23 on item 3 a
    // step up gives 0 on item 4; on item 6 it gives 0 and the day stays.
    if (W.udGodz == 24) {
        W.udGodz = 0;
        if (W.DzienIndeks < kDni - 1) ++W.DzienIndeks;
    } else if (W.udGodz == -1) {
        W.udGodz = 23;
        if (W.DzienIndeks > 0) --W.DzienIndeks;
    }
    W.edtGodz = std::to_string(W.udGodz);
}

void UstawDzienTekst(TSWDRWierszCzasu& W)
{
    // The range check also covers a box whose items have not been filled yet; the text is then
    // empty.
    W.DzienTekst = W.Wlaczony && W.DzienIndeks >= 0 && W.DzienIndeks < static_cast<int32_t>(W.cbDzien.size())
                       ? W.cbDzien[static_cast<std::size_t>(W.DzienIndeks)]
                       : std::string();
}

}  // namespace

const std::array<int32_t, 16>& TFormSWDRWprCzas::MinutyDodawania()
{
    static const std::array<int32_t, 16> m = {5, 10, 15, 20, 25, 30, 35, 40, 45, 50, 60, 90, 120, 150, 180, 200};
    return m;
}

const std::array<std::pair<const char*, int32_t>, 4>& TFormSWDRWprCzas::TekstyDodawania()
{
    static const std::array<std::pair<const char*, int32_t>, 4> t = {{{"Potrącenie [120 min.]", 120},
                                                                       {"Wypadek na przejeździe [120 min.]", 120},
                                                                       {"Uszkodzenie sieci [70 min.]", 70},
                                                                       {"Defekt lokomotywy [70 min.]", 70}}};
    return t;
}

// The editing actions end here. The day texts are rebuilt before the window is told, so it never
// shows a text from the previous index.
void TFormSWDRWprCzas::Zmieniono()
{
    UstawDzienTekst(P);
    UstawDzienTekst(O);
    if (FWidok != nullptr) FWidok->Zmieniono();
}

void TFormSWDRWprCzas::UkladRozszerzony()
{
    // The size grows by addition, so a second call would enlarge the dialog again; the flag allows
    // one change, from 425 x 177 to 485 x 529.
    if (Rozszerzony) return;
    Rozszerzony = true;
    Szerokosc += 60;
    Wysokosc += 352;
    PrzesuniecieWierszy = 30;
    PrzesuniecieOdjazdu = 184;
    PrzesuniecieGuzikow = 352;
    GrupyDodawania = true;
    sbPrzepisz2 = "Przepisz czas\nprzyjazdu";
    sbPrzepisz2Visible = true;
    sbPrzepisz1Visible = false;
    btnZapiszPostoj = "Wprowadź postój (pociąg STÓJ)";
    Zmieniono();
}

// The calendar day is used because Sprawdz compares the result with Teraz, which carries the same
// offset.
double TFormSWDRWprCzas::CzasP() const { return Czas(P, DzienKalP); }
double TFormSWDRWprCzas::CzasO() const { return Czas(O, DzienKalO); }

// The checks stop at the first refusal, so one message appears at a time. Equal times pass: a
// departure may equal the arrival, and both may equal Teraz.
bool TFormSWDRWprCzas::Sprawdz(bool Stoj)
{
    const std::string teraz = "(teraz jest " + TimeToHMS(Teraz) + ").";
    // A disabled row can still hold the values of an earlier train, so each comparison first asks
    // whether its rows are enabled.
    if (P.Wlaczony && O.Wlaczony && CzasP() > CzasO()) {
        MsgBox("Komunikat", "Godzina odjazdu nie może być wcześniejsza niż godzina przyjazdu.", MB_ICONERROR);
        return false;
    }
    if (P.Wlaczony && CzasP() > Teraz) {
        MsgBox("Komunikat", "Nastąpiła próba podania godziny przyjazdu późniejszej niż obecna " + teraz, MB_ICONERROR);
        return false;
    }
    if (!O.Wlaczony || CzasO() <= Teraz) return true;
    // The departure lies in the future: a forecast, asked for, only with a
    // stop order in the extended layout.
    if (Stoj && Rozszerzony) {
        // The user's answer is the result: declining keeps the dialog open with the entered times.
        return ConfirmBox("Prognoza",
                          "Nastąpiła próba wprowadzenia godziny późniejszej, niż obecna. Czy chcesz wprowadzić prognozę?",
                          MB_OKCANCEL | MB_ICONWARNING);
    }
    // With a stop order present, the extended layout gets here only when the save would lift that
    // order, since keeping it led to the question above.
    if (StojObecny && Rozszerzony) {
        MsgBox("Komunikat",
               "Nie można odwołać postoju gdy nadal wprowadzona jest PROGNOZA. Proszę ustawić czas odjazdu pociągu!",
               MB_ICONERROR);
    } else {
        std::string t = "Nastąpiła próba podania godziny odjazdu późniejszej niż obecna " + teraz;
        if (Rozszerzony) t += " Jeżeli chcesz wprowadzić PROGNOZĘ - najpierw wprowadź POSTÓJ.";
        MsgBox("Komunikat", t, MB_ICONERROR);
    }
    return false;
}

void TFormSWDRWprCzas::udGodzClick(bool Odjazd, int32_t Krok)
{
    TSWDRWierszCzasu& w = Odjazd ? O : P;
    // The range is one step wider than the clock on both sides, so PrzeniesGodzine can see that
    // midnight was crossed.
    w.udGodz = std::clamp(w.udGodz + Krok, -1, 24);
    PrzeniesGodzine(w);
    Zmieniono();
}

void TFormSWDRWprCzas::udMinClick(bool Odjazd, int32_t Krok)
{
    TSWDRWierszCzasu& w = Odjazd ? O : P;
    w.udMin = std::clamp(w.udMin + Krok, -1, 60);
    if (w.udMin == 60 || w.udMin == -1) {
        w.udMin = w.udMin == 60 ? 0 : 59;
        // The direction is read from the minute already wrapped: 0 means it passed 59 upwards, 59
        // that it fell below 0. 23:59 on item 3 plus one step becomes 0:00 on item 4.
        w.udGodz += w.udMin == 0 ? 1 : -1;
        PrzeniesGodzine(w);
    }
    w.edtMin = std::to_string(w.udMin);
    Zmieniono();
}

void TFormSWDRWprCzas::edtGodzChange(bool Odjazd, const std::string& Tekst)
{
    TSWDRWierszCzasu& w = Odjazd ? O : P;
    w.edtGodz = Tekst;
    // The edit keeps the text as typed while udGodz takes a usable number: empty or unreadable
    // text gives 0, "99" gives 23.
    const int32_t g = std::clamp(StrToIntDef(Tekst, -1), 0, 23);
    if (g != w.udGodz) w.udGodz = g;
    Zmieniono();
}

void TFormSWDRWprCzas::edtMinChange(bool Odjazd, const std::string& Tekst)
{
    TSWDRWierszCzasu& w = Odjazd ? O : P;
    w.edtMin = Tekst;
    const int32_t m = std::clamp(StrToIntDef(Tekst, -1), 0, 59);
    if (m != w.udMin) w.udMin = m;
    Zmieniono();
}

void TFormSWDRWprCzas::cbDzienChange(bool Odjazd, int32_t Indeks)
{
    TSWDRWierszCzasu& w = Odjazd ? O : P;
    // An index outside the items, such as -1 for no choice, leaves the day unchanged.
    if (Indeks >= 0 && Indeks < static_cast<int32_t>(w.cbDzien.size())) w.DzienIndeks = Indeks;
    Zmieniono();
}

// The minutes go to the time the dialog opened with, so that repeated
// clicks do not add up.
void TFormSWDRWprCzas::btnDodajClick(bool Odjazd, int32_t Minuty)
{
    TSWDRWierszCzasu& w = Odjazd ? O : P;
    if (!w.Wlaczony) return;
    int32_t dzien = Odjazd ? PoczDzienO : PoczDzienP;
    int32_t godz = Odjazd ? PoczGodzO : PoczGodzP;
    int32_t min = (Odjazd ? PoczMinO : PoczMinP) + Minuty;
    // Opened at 23:50 on item 3, adding 90 gives 140 minutes: hour 25 and minute 20, then item 4
    // at 1:20.
    godz += min / 60;
    min %= 60;
    dzien += godz / 24;
    godz %= 24;
    if (dzien < static_cast<int32_t>(w.cbDzien.size())) w.DzienIndeks = dzien;
    w.udGodz = godz;
    w.udMin = min;
    w.edtGodz = std::to_string(godz);
    w.edtMin = std::to_string(min);
    Zmieniono();
}

void TFormSWDRWprCzas::sbPrzepiszClick()
{
    // The day is matched by its text, because each box is centred on its own day: the same date
    // can be item 3 for the arrival and item 2 for the departure. Without a match the departure
    // keeps its day.
    const std::string dzien =
        P.DzienIndeks >= 0 && P.DzienIndeks < static_cast<int32_t>(P.cbDzien.size())
            ? P.cbDzien[static_cast<std::size_t>(P.DzienIndeks)]
            : std::string();
    for (int32_t i = static_cast<int32_t>(O.cbDzien.size()) - 1; i >= 0; --i) {
        if (O.cbDzien[static_cast<std::size_t>(i)] == dzien) {
            O.DzienIndeks = i;
            break;
        }
    }
    O.udGodz = P.udGodz;
    O.udMin = P.udMin;
    O.edtGodz = std::to_string(O.udGodz);
    O.edtMin = std::to_string(O.udMin);
    Zmieniono();
}

void TFormSWDRWprCzas::btnZapiszClick()
{
    // A plain save leaves the stop order as it is, so the present state is what gets checked.
    if (!Sprawdz(StojObecny)) return;
    Wynik = 1;
    Zamknij();
}

void TFormSWDRWprCzas::btnZapiszPostojClick()
{
    // Result 2 reverses the stop order, so the check is given the opposite of the present state.
    if (!Sprawdz(!StojObecny)) return;
    Wynik = 2;
    Zamknij();
}

void TFormSWDRWprCzas::btnAnulujClick() { Zamknij(); }

void TFormSWDRWprCzas::Zamknij()
{
    // Makes a repeated close harmless: OnZamknij runs once for each opening. The flag falls before
    // the callbacks, so a call made from inside them returns here.
    if (!Otwarty) return;
    Otwarty = false;
    if (FWidok != nullptr) FWidok->Zamknieto();
    if (OnZamknij) OnZamknij();
}
