#pragma once
// TFormSWDRWprCzas: the dialog "Rzeczywisty czas przyjazdu i odjazdu
// pociągu" of the dispatcher-support screen as a model: the day, hour and
// minute of the arrival and of the departure with their editing aids
// (wrapping hours and minutes within the seven days offered, adding minutes
// to the time the dialog opened with, copying the arrival), the checks
// before saving and the result. The screen (timetable/swdr_forma.h) fills
// it, shows it and takes its result when it closes; the window
// (timetable/ui/swdr_wprczas_okno.h) shows the fields named after its
// controls.
//
// Times are days; the dialog's Teraz carries the calendar offset when the
// date is known. User-interface thread only.

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/colors.h"
#include "core/types.h"

// One row of the dialog: the day box, the hour and minute edits and their
// up-down buttons.
struct TSWDRWierszCzasu {
    TOUArrayOfString cbDzien;  // the seven day items
    int32_t DzienIndeks = 0;
    std::string DzienTekst;  // what the box shows (empty when disabled)
    std::string edtGodz = "0";
    std::string edtMin = "0";
    int32_t udGodz = 0;  // -1 .. 24
    int32_t udMin = 0;   // -1 .. 60
    bool Wlaczony = true;
};

class TFormSWDRWprCzas;

// What the dialog model needs of its window.
class TFormSWDRWprCzasWidok {
public:
    virtual ~TFormSWDRWprCzasWidok() = default;
    virtual void Zmieniono() = 0;
    // The dialog closes (hide it; the model has done the rest).
    virtual void Zamknieto() = 0;
};

class TFormSWDRWprCzas {
public:
    static constexpr const char* kTytul = "Rzeczywisty czas przyjazdu i odjazdu pociągu";
    // The minutes of the add buttons, with their captions; the text buttons.
    static const std::array<int32_t, 16>& MinutyDodawania();
    static const std::array<std::pair<const char*, int32_t>, 4>& TekstyDodawania();

    // ---- State ----
    bool Rozszerzony = false;
    bool StojObecny = false;
    int32_t PoczDzienP = 0, PoczGodzP = 0, PoczMinP = 0;
    int32_t PoczDzienO = 0, PoczGodzO = 0, PoczMinO = 0;
    int32_t Wynik = 0;  // 0 cancel, 1 save, 2 save and reverse the stop order
    double Teraz = 0.0;
    int32_t DzienKalP = 0, DzienKalO = 0;
    std::string Numer;
    int32_t Indeks = -1;
    int32_t DzienUr = 0;
    int32_t DzienP = 0, DzienO = 0;
    bool Otwarty = false;

    // ---- Controls ----
    std::string lblNumerRelacja = "Pociąg: _ / Relacja: _-_";
    TSWDRWierszCzasu P;  // the arrival row
    TSWDRWierszCzasu O;  // the departure row
    bool sbPrzepisz1Enabled = true;
    bool sbPrzepisz1Visible = true;
    bool sbPrzepisz2Enabled = true;
    bool sbPrzepisz2Visible = false;
    std::string sbPrzepisz2 = "";
    std::string btnZapiszPostoj = "Zapisz i wprowadź postój";
    bool btnZapiszPostojEnabled = true;
    bool btnZapiszEnabled = true;
    // The label colours on a dark platform: the train line and the two row
    // titles ("Pociąg przyjechał:", "Pociąg odjechał:"); -1 their own.
    TColor KolorNumerRelacja = -1;
    TColor KolorWierszy = -1;
    // The four groups of add buttons, shown by the extended layout.
    bool GrupyDodawania = false;
    int32_t Szerokosc = 425;
    int32_t Wysokosc = 177;
    // The moves of the extended layout: the time rows to the right, the
    // departure row down, the buttons down.
    int32_t PrzesuniecieWierszy = 0;
    int32_t PrzesuniecieOdjazdu = 0;
    int32_t PrzesuniecieGuzikow = 0;

    // Raised whenever the dialog closes, whatever closed it.
    std::function<void()> OnZamknij;

    void PodlaczWidok(TFormSWDRWprCzasWidok* Widok) { FWidok = Widok; }
    TFormSWDRWprCzasWidok* Widok() const { return FWidok; }

    // The layout from version 2016 on (once).
    void UkladRozszerzony();
    // The checks before saving, with the stop order the save would leave;
    // a refusal shows its message.
    bool Sprawdz(bool Stoj);
    // The arrival's and the departure's time (t(P), t(O)).
    double CzasP() const;
    double CzasO() const;

    // ---- The user's actions ----
    // An up-down button stepped by Krok (+1 or -1).
    void udGodzClick(bool Odjazd, int32_t Krok);
    void udMinClick(bool Odjazd, int32_t Krok);
    void edtGodzChange(bool Odjazd, const std::string& Tekst);
    void edtMinChange(bool Odjazd, const std::string& Tekst);
    void cbDzienChange(bool Odjazd, int32_t Indeks);
    // An add button with its minutes.
    void btnDodajClick(bool Odjazd, int32_t Minuty);
    void sbPrzepiszClick();
    void btnZapiszClick();
    void btnZapiszPostojClick();
    // "Anuluj" or the window's close box.
    void btnAnulujClick();
    // Closes with the result as it is.
    void Zamknij();
    // The day boxes' texts follow their items; the window is told.
    void Zmieniono();

private:

    TFormSWDRWprCzasWidok* FWidok = nullptr;
};
