#pragma once
// The editor's small dialogs - the memo box, the about box and the timetable
// attributes - and the way the main window shows its dialogs: file dialogs,
// modal showings and the one-line input box go through TRJDialogi, which
// tests replace to answer them.

#include <cstdint>
#include <string>

#include <QDialog>

class QFileDevice;
class QHBoxLayout;
class QLabel;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;
class QVBoxLayout;
class QWidget;

// Writes the bytes to the file whole or not at all (the old file stays
// until the new one is complete); raises EORVAError with the reason.
void RJZapiszTekst(const std::string& Plik, const std::string& Tekst);
// The message of a save that failed, with its reason in Polish whatever the
// system's language ("Nie można zapisać pliku <Plik>: <reason>.").
std::string RJBladZapisu(const std::string& Plik, const QFileDevice& Urzadzenie);

// A named regular file exists.
bool PlikIstnieje(const std::string& Plik);

// A button of the editor's dialogs (never a default button).
QPushButton* RJPrzycisk(QWidget* Okno, const char* Nazwa, const char* Tekst);
// The button's smallest width: its whole caption with a little room on
// both sides, so that a crowded row never cuts it.
void RJPodpisCaly(QPushButton* Przycisk);
// Every column of the grid at least as wide as its title, so that no title
// is cut (the grid scrolls to the columns it cannot show).
void RJTytulyKolumnCale(QTableWidget* Siatka);
// The layout of the list editors: the list under its label with "Nowy..."
// and "Usuń" below it, the grid under its label with "Wyczyść" and "Zapisz"
// below it, side by side (the grid Waga times wider); the dialog's main
// layout, to which the caller adds the rest.
QVBoxLayout* RJUkladEdycjiListy(QDialog* Okno, const char* EtykietaListy, QListWidget* Lista, QPushButton* Nowy,
                                QPushButton* Usun, const char* EtykietaSiatki, QTableWidget* Siatka,
                                QPushButton* Wyczysc, QPushButton* Zapisz, int Waga);

// A text in a memo: the row-format lines to edit, the days-of-running help
// to read. "Zapisz" sets Zatwierdzono and closes; "Anuluj" and "Zamknij"
// close.
class TfrmMemoBox : public QDialog {
    Q_OBJECT
public:
    explicit TfrmMemoBox(QWidget* Parent = nullptr);

    bool Zatwierdzono = false;
    QPlainTextEdit* Memo = nullptr;
    QPushButton* btnZapisz = nullptr;
    QPushButton* btnAnuluj = nullptr;
    QPushButton* btnZamknij = nullptr;
};

// "O programie": title, version, author and two usage notices.
class TfrmAbout : public QDialog {
    Q_OBJECT
public:
    explicit TfrmAbout(QWidget* Parent = nullptr);

    QLabel* lblTytul = nullptr;
    QLabel* lblWersja = nullptr;
    QLabel* lblAutor = nullptr;
    QLabel* lblUwagi1 = nullptr;
    QLabel* lblUwagi2 = nullptr;
    QPushButton* btnOK = nullptr;
};

// "Atrybuty rozkładu": the file attributes in a two-column grid, the
// description of the name or value under the pointer below it. "Zapisz" sets
// Zatwierdzono and closes; "Anuluj" closes.
class TfrmRozWlasc : public QDialog {
    Q_OBJECT
public:
    explicit TfrmRozWlasc(QWidget* Parent = nullptr);

    bool Zatwierdzono = false;
    QTableWidget* sgRozWlasc = nullptr;
    QLabel* lblOpis = nullptr;
    QPushButton* btnZapisz = nullptr;
    QPushButton* btnAnuluj = nullptr;
};

// How the editor asks the user.
class TRJDialogi {
public:
    virtual ~TRJDialogi() = default;
    // The open / save file dialog with a filter ("opis (*.srj);;..."),
    // starting from Plik; false when cancelled, else Plik is the chosen file.
    // The save dialog asks nothing about an existing file: the editor asks.
    virtual bool Otworz(QWidget* Rodzic, const std::string& Filtr, std::string& Plik);
    virtual bool Zapisz(QWidget* Rodzic, const std::string& Filtr, std::string& Plik);
    // The image save dialog (filters "*.png", "*.bmp", "*.*"): Filtr is the
    // chosen filter, 1 to 3.
    virtual bool ZapiszObraz(QWidget* Rodzic, std::string& Plik, int32_t& Filtr);
    // Shows one of the editor's dialogs modally, until it is closed.
    virtual void PokazModalnie(QDialog& Okno);
    // The one-line input box with a Cancel button; the answer, or an empty
    // text after Cancel.
    virtual std::string Tekst(const std::string& Tytul, const std::string& Zacheta, const std::string& Domyslny,
                              int32_t Szerokosc);
};
