#pragma once
// The written orders on screen: the three order forms as modal dialogs over
// their models (timetable/mroz_formy.h) and the archive window over the
// written-orders module (timetable/mroz.h). The windows hold no state of
// their own: every control shows a field of its model, every edit writes
// it back at once, and the buttons call the model's actions. Controls carry
// their designer names as object names.

#include <functional>
#include <string>
#include <vector>

#include <QDialog>
#include <QPlainTextEdit>
#include <QWidget>

#include "timetable/mroz.h"
#include "timetable/mroz_formy.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

// The memo "inne:"; leaving it calls PoWyjsciu.
class TMemoRoz : public QPlainTextEdit {
public:
    using QPlainTextEdit::QPlainTextEdit;
    std::function<void()> PoWyjsciu;

protected:
    void focusOutEvent(QFocusEvent* e) override;
};

// What the three forms share: the number label, the restriction rows, the
// memo, the labels and buttons at the foot, the strip.
class TFormRozOkno : public QDialog {
public:
    // Shows the model's state: captions, contents, read-only state, the
    // restriction block and the places of the controls below it.
    void Zmieniono();

protected:
    // RzedyTop: the top of the restriction headings; Zwijany: the block can
    // be hidden (S and N).
    // The window's own close button rejects the dialog: the form stays
    // unconfirmed.
    TFormRozOkno(TFormRozBaza& Forma, int32_t RzedyTop, bool Zwijany);

    QLabel* Etykieta(const char* Napis, int32_t X, int32_t Y, const char* Nazwa = nullptr);
    QLineEdit* Edycja(const char* Nazwa, int32_t X, int32_t Y, int32_t W, std::string& Pole);
    QCheckBox* Pole(const char* Nazwa, const std::string& Napis, int32_t X, int32_t Y, bool& Wartosc);
    QComboBox* Lista(const char* Nazwa, int32_t X, int32_t Y, int32_t W, TFormRozLista& Model);
    // Two radio buttons of one choice; the first is selected when Wartosc.
    void Wybor(const char* Nazwa1, const char* Napis1, const char* Nazwa2, const char* Napis2, int32_t X1,
               int32_t X2, int32_t Y, bool& Wartosc);
    // The memo "inne:" with its label.
    void Memo(int32_t Y);
    // Shows the kind's own texts that Zmieniono cannot know (a caption).
    virtual void FZmieniono() {}

private:
    TFormRozBaza& FForma;
    bool FZwijany;
    bool FWypelnianie = false;
    std::vector<std::pair<QLineEdit*, std::string*>> FEdycje;
    std::vector<std::pair<QCheckBox*, bool*>> FPola;
    std::vector<std::pair<QComboBox*, TFormRozLista*>> FListy;
    std::vector<std::pair<QRadioButton*, bool*>> FWybory;
    std::vector<QWidget*> FBlok;  // the restriction headings and rows
    QLabel* FNumer = nullptr;
    QLabel* FPostGodz = nullptr;
    QLabel* FDyzurny = nullptr;
    QPushButton* FOK = nullptr;
    QPushButton* FAnuluj = nullptr;
    QPushButton* FOgraniczenia = nullptr;
    QLabel* FPasek = nullptr;
    TMemoRoz* FMemo = nullptr;
};

class TFormRozOOkno : public TFormRozOkno {
public:
    explicit TFormRozOOkno(TFormRozO& Forma);
};

class TFormRozSOkno : public TFormRozOkno {
public:
    explicit TFormRozSOkno(TFormRozS& Forma);

protected:
    void FZmieniono() override;

private:
    TFormRozS& FS;
    QCheckBox* FManewr = nullptr;
};

class TFormRozNOkno : public TFormRozOkno {
public:
    explicit TFormRozNOkno(TFormRozN& Forma);
};

// The archive window "Archiwum rozkazów pisemnych".
class TMRozArchOkno : public QWidget, public TMRozOknoArch {
public:
    explicit TMRozArchOkno(TMRoz& Modul);

    void Pokaz() override;
    void Ukryj() override { hide(); }
    void Zmieniono() override;

    QListWidget* lbArch = nullptr;
    QPushButton* btnPokaz = nullptr;
    QPushButton* btnWyczysc = nullptr;
    QPushButton* btnZamknij = nullptr;

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    TMRoz& FModul;
    bool FWypelnianie = false;
};

// Binds the module's forms and archive window to these windows.
void UzyjOkienQt(TMRoz& Modul);
