#pragma once
// The three order forms TFormRozO, TFormRozS and TFormRozN: the paper-like
// sheets on which the dispatcher writes an order O, S or N. These are the
// forms' models: the content of every control, the captions, the places of
// the controls that move, and the user's actions. A form knows nothing of
// the written-orders module, which copies a record into a form and back
// (timetable/mroz.h). The windows on screen are timetable/ui/mroz_okna.h;
// the strip at the foot of a form is painted by timetable/draw/mroz_pasek.h.
//
// A form lives for one modal showing. Its controls are public fields, as a
// window reads and writes them; the operations are the user's actions.

#include <cstdint>
#include <string>
#include <vector>

#include "core/colors.h"

// Width of every form's client area and of its strip.
constexpr int32_t kSzerFormyRoz = 273;
constexpr int32_t kWysPaskaRoz = 17;
// Height of the collapsible restriction block of the S and N forms.
constexpr int32_t kWysBlokuOgr = 104;
// Distance between two restriction rows.
constexpr int32_t kOdstepWierszyOgr = 24;

// One restriction row: its four edits and its two check boxes.
struct TFormRozWiersz {
    std::string edtOOd;
    std::string edtODo;
    std::string edtOVm;
    std::string edtOPowod;
    bool chkOjo = false;  // "j.o."
    bool chkOdc = false;  // "dot. czoła"
};

// A drop-down list: the items and the chosen one (-1 none).
struct TFormRozLista {
    std::vector<std::string> Items;
    int32_t ItemIndex = -1;
    // Chooses item i; an index outside the list chooses none.
    void Wybierz(int32_t i);
    // The chosen index as a record byte: 0 when none is chosen.
    uint8_t Bajt() const;
};

// The strip that imitates the printed foot of the blank form: its fill,
// whether two red bars cross it, the form code written at (5, 2) and the
// form's serial written at (220, 1) (empty until the module writes it).
struct TFormRozPasek {
    TColor Tlo = 0xFFFFFF;
    bool CzerwonePasy = false;
    std::string Napis;
    std::string NrDruku;
};

class TFormRozBaza {
public:
    virtual ~TFormRozBaza() = default;
    TFormRozBaza(const TFormRozBaza&) = delete;
    TFormRozBaza& operator=(const TFormRozBaza&) = delete;

    // The window caption; the designer's is always overwritten.
    std::string Caption;
    int32_t ClientHeight = 0;
    std::string lblNumer = "dla pociągu nr _";
    std::string lblPostGodz = "_, _, godz. _";
    std::string lblDyzurny = "dyżurny _";
    // "OK" at x 72 when editing, "Zamknij" at x 104 when viewing.
    std::string btnOK = "OK";
    int32_t btnOKLeft = 72;
    bool btnAnulujVisible = true;
    // Tops of the controls below the restriction block (btnAnuluj stands
    // beside btnOK); the S and N forms move them with the block.
    int32_t lblPostGodzTop = 0;
    int32_t lblDyzurnyTop = 0;
    int32_t btnOKTop = 0;
    int32_t imgPasekTop = 0;
    // Viewing: every edit and the memo read-only, every check box, radio
    // button and drop-down list disabled.
    bool TylkoOdczyt = false;

    std::vector<TFormRozWiersz> Wiersze;
    std::string memInne;
    TFormRozPasek Pasek;

    // True only after the dispatcher closed the form with "OK".
    bool Zatwierdzono() const { return FZatwierdzono; }
    // The form asked to be closed ("OK" or "Anuluj").
    bool Zamknieta() const { return FZamknieta; }

    void btnOKClick();
    void btnAnulujClick();
    // Leaving the memo flattens it to one line: every CR LF becomes one
    // blank, then one trailing blank is removed.
    void memInneExit();

protected:
    // The look every form shares, the strip painted for the form's kind.
    TFormRozBaza(char Rodzaj, int32_t Wierszy, int32_t Wysokosc, int32_t PostGodzTop);
    void FPrzygotuj(bool TylkoOdczyt_);

private:
    bool FZatwierdzono = false;
    bool FZamknieta = false;
};

// Order O: ten restriction rows always shown.
class TFormRozO : public TFormRozBaza {
public:
    TFormRozO();
    void Przygotuj(bool TylkoOdczyt_) { FPrzygotuj(TylkoOdczyt_); }

    bool chkZajetyTorStc = false;  // "jazda na częściowo zajęty tor stacyjny"
};

// The S and N forms: three restriction rows in a block that the button
// "Ograniczenia" shows and hides; the forms open with it hidden.
class TFormRozZBlokiem : public TFormRozBaza {
public:
    std::string btnOgraniczenia = "Ograniczenia <<";
    bool BlokOgrWidoczny() const { return FBlokWidoczny; }
    // Hides a shown block (the controls under it move up by its height and
    // the form becomes that much lower) or shows a hidden one.
    void btnOgraniczeniaClick();

    // "zezwalam po otrzym.": after "Nakaz jazdy" or after this order alone.
    TFormRozLista cbPoOtrzymaniu;
    std::string edtSem;
    std::string edtZToru;
    bool chkUnSBL = false;
    std::string edtUnSBLOd;
    std::string edtUnSBLDo;
    std::string edtUnSBLTor;
    std::string edtUnSBLPoc;
    std::string edtUnSBLPrzybyl;
    std::string edtUnSBLo;

protected:
    TFormRozZBlokiem(char Rodzaj, int32_t Wysokosc, int32_t PostGodzTop);

private:
    bool FBlokWidoczny = true;
};

class TFormRozS : public TFormRozZBlokiem {
public:
    TFormRozS();
    // Without a W5 indicator at the post the shunting box reads
    // "manewr na szlak, do kilometra:".
    void Przygotuj(bool TylkoOdczyt_, bool WskW5);

    bool rbWjazd = false;  // "wjazd"; "wyjazd" is selected otherwise
    bool chkManewrZaW5 = false;
    std::string chkManewrZaW5Napis = "manewr za W5, do kilometra:";
    std::string edtKilometrW5;
    bool chkTorZamkniety = false;
    bool chkTorZajety = false;
    bool chkDoKilometra = false;
    bool chkPostojNaSzl = false;
    std::string edtKilometr;
    std::string edtPowrotDoGodz;
};

class TFormRozN : public TFormRozZBlokiem {
public:
    TFormRozN();
    // The naming flag chooses the items of cbPoOtrzymaniuSzl.
    void Przygotuj(bool TylkoOdczyt_, bool Szczegolny);

    std::string edtZmkOd;
    std::string edtZmkDo;
    std::string edtZmkTor;
    std::string edtR2KTor;
    bool chkZajetyTorStc = false;
    bool rbKierWjazd = false;  // "wjazd z kierunku:"; "wyjazd w kierunku:" otherwise
    std::string edtKierWjazd;
    std::string edtKierWyjazd;
    std::string edtTorSzl;
    std::string edtZToruSzl;
    TFormRozLista cbNaPost;  // "stację", "p. odg."
    std::string edtNaPost;
    TFormRozLista cbPoOtrzymaniuSzl;
};
