#pragma once
// The dialogs of the train generation ("Generuj rozkład jazdy pociągu") and
// of the automatic completion ("Autouzupełnienie pól rozkładu jazdy"). Their
// rules are the window-free functions of editor/rj_generuj.h; the dialogs
// hold the grid, the options and the flag telling the caller to go on.

#include <cstdint>

#include <QDialog>

#include "core/types.h"
#include "editor/rj_generuj.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTableWidget;
class TMRJ;

// The grid lists the points (name, minimum stop, running time to the next
// row); "Generuj" computes the times from the departure at the first point
// or back from the arrival at the last and writes the points into the
// train. The timetable changes only through a successful "Generuj".
class TfrmTrGeneruj : public QDialog {
    Q_OBJECT
public:
    explicit TfrmTrGeneruj(QWidget* Parent = nullptr);

    void UstawMRJ(TMRJ* MRJ) { FMRJ = MRJ; }
    bool Zatwierdzono() const { return FZatwierdzono; }
    // Fills the dialog from train n: the first departure, a row per point,
    // at least the minimum number of rows and one empty row more.
    void PokazTrase(int32_t n);
    // The grid's data rows as the rules read them.
    TRJSiatkaGen Wiersze() const;
    // One more row; the minimum row count grows with it.
    void btnDodajPunktClick();
    // Typing into the last row adds a row below it.
    void sgRozkladSetEditText(int32_t Wiersz);
    // The empty running times completed from the other trains, when
    // "uzupełniaj czasy jazdy" is checked.
    void sgRozkladEditingDone();
    void btnGenerujClick();
    void btnAnulujClick();

    QRadioButton* rbCzasOdj = nullptr;
    QRadioButton* rbCzasPrz = nullptr;
    QLineEdit* edtCzasOdj = nullptr;
    QLineEdit* edtCzasPrz = nullptr;
    QCheckBox* chkUzupCzas = nullptr;
    QTableWidget* sgRozklad = nullptr;
    QPushButton* btnDodajPunkt = nullptr;
    QCheckBox* chkZaokraglaj = nullptr;
    QPushButton* btnGeneruj = nullptr;
    QPushButton* btnAnuluj = nullptr;

protected:
    // The release of V (also after Ctrl+V) in the grid completes the times.
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    // The grid's row count (heading row included, as the minimum counts it).
    void UstawWiersze(int32_t Wierszy);
    void DodajWiersz();
    void Wpisz(int32_t Wiersz, int32_t Kolumna, const std::string& Tekst);

    TMRJ* FMRJ = nullptr;
    int32_t FTrasa = -1;
    bool FZatwierdzono = false;
    int32_t FMinWierszy = 10;
    bool FWpisywanie = false;  // the dialog itself writes cells
};

// The options of the completion: the carrier and platform tables in memos
// and the rules to apply; "Uzupełnij" sets Zatwierdzono and closes.
class TfrmAutoUzup : public QDialog {
    Q_OBJECT
public:
    explicit TfrmAutoUzup(QWidget* Parent = nullptr);

    // The memo's lines as the model's table text (empty when its check box
    // is off).
    std::string TekstPrzewoznikow() const;
    std::string TekstPeronow() const;

    bool Zatwierdzono = false;
    QCheckBox* chkPrzewoznik = nullptr;
    QPlainTextEdit* memPrzewoznik = nullptr;
    QLabel* lblPrzewoznik = nullptr;
    QCheckBox* chkPerTor = nullptr;
    QPlainTextEdit* memPerTor = nullptr;
    QLabel* lblPerTor = nullptr;
    QCheckBox* chkPerTorT = nullptr;
    QCheckBox* chkTypPoc = nullptr;
    QCheckBox* chkRodzRJ = nullptr;
    QCheckBox* chkTypPost = nullptr;
    QCheckBox* chkPostOblZam = nullptr;
    QCheckBox* chkPrzejscia = nullptr;
    QLabel* lblUwaga = nullptr;
    QPushButton* Button1 = nullptr;
    QPushButton* Button2 = nullptr;
};
