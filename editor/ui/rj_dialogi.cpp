/*
 * Builds the editor's small dialogs in code and wraps the file dialogs, modal showing and text
 * input behind TRJDialogi. The dialogs only hold widgets: the memo and attribute windows report a
 * confirmed edit through Zatwierdzono, and their contents stay in the widgets after closing. Their
 * buttons come from RJPrzycisk, which also fits the width to the caption. Text files are saved
 * through RJZapiszTekst, which takes the wording of a failure from RJBladZapisu.
 */
#include "editor/ui/rj_dialogi.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include <QFileDialog>
#include <QFont>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSaveFile>
#include <QTableWidget>
#include <QVBoxLayout>

#include "core/draw/fonts.h"
#include "core/draw/qt_text.h"
#include "core/messages.h"
#include "core/ui/input_box.h"

namespace {

// A tool window over the editor.
void Narzedziowe(QDialog* Okno) { Okno->setWindowFlags(Qt::Tool | Qt::WindowStaysOnTopHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint); }

}  // namespace

bool PlikIstnieje(const std::string& Plik)
{
    // The error_code form makes a path that cannot be examined count as missing instead of
    // throwing. A folder gives false too.
    std::error_code ec;
    return !Plik.empty() && std::filesystem::is_regular_file(Plik, ec);
}

std::string RJBladZapisu(const std::string& Plik, const QFileDevice& Urzadzenie)
{
    std::string powod;
    // The errors fall into three groups: the new file could not be opened, it could not take the
    // old one's place, or, by default, anything else, such as a failed write.
    switch (Urzadzenie.error()) {
    case QFileDevice::OpenError:
    case QFileDevice::PermissionsError:
        powod = "nie można go utworzyć (nie ma takiego folderu albo nie wolno w nim zapisywać)";
        break;
    case QFileDevice::RenameError:
    case QFileDevice::RemoveError:
    case QFileDevice::CopyError: powod = "nie można nim zastąpić dawnego pliku"; break;
    default: powod = "zapis na dysk się nie udał"; break;
    }
    return "Nie można zapisać pliku " + Plik + ": " + powod + ".";
}

void RJZapiszTekst(const std::string& Plik, const std::string& Tekst)
{
    QSaveFile f(QString::fromStdString(Plik));
    // The order matters: commit runs only after a complete write, and without it QSaveFile drops
    // the new data and leaves the old file alone. The file is not opened in text mode, so CR LF
    // pairs go out unchanged. The error is read from f while it still exists.
    if (!f.open(QIODevice::WriteOnly) ||
        f.write(Tekst.data(), static_cast<qint64>(Tekst.size())) != static_cast<qint64>(Tekst.size()) || !f.commit())
        throw EORVAError(RJBladZapisu(Plik, f));
}

QPushButton* RJPrzycisk(QWidget* Okno, const char* Nazwa, const char* Tekst)
{
    auto* b = new QPushButton(Q(Tekst), Okno);
    b->setObjectName(Nazwa);
    // Buttons in a QDialog are auto-default otherwise, and Enter pressed in a field could click
    // one.
    b->setAutoDefault(false);
    RJPodpisCaly(b);
    return b;
}

void RJPodpisCaly(QPushButton* Przycisk)
{
    // The "&" marking a shortcut letter is not drawn, so it is not measured; text() returns a copy
    // and the caption keeps it. The width is worked out once, so call this again after changing
    // the caption or font.
    Przycisk->setMinimumWidth(Przycisk->fontMetrics().horizontalAdvance(Przycisk->text().remove('&')) + 12);
}

void RJTytulyKolumnCale(QTableWidget* Siatka)
{
    QHeaderView* h = Siatka->horizontalHeader();
    // Columns are only widened: with a title needing 130 pixels, a column of 100 becomes 130 and
    // one of 148 stays. The titles must be set before the call.
    for (int i = 0; i < Siatka->columnCount(); ++i)
        h->resizeSection(i, std::max(h->sectionSize(i), h->sectionSizeHint(i)));
}

QVBoxLayout* RJUkladEdycjiListy(QDialog* Okno, const char* EtykietaListy, QListWidget* Lista, QPushButton* Nowy,
                                QPushButton* Usun, const char* EtykietaSiatki, QTableWidget* Siatka,
                                QPushButton* Wyczysc, QPushButton* Zapisz, int Waga)
{
    // The inner layouts start without a parent and get their owner when added to an outer one. The
    // widgets passed in become children of Okno once the whole is installed on it.
    auto* lewy = new QVBoxLayout;
    lewy->addWidget(new QLabel(Q(EtykietaListy), Okno));
    lewy->addWidget(Lista, 1);
    auto* pod = new QHBoxLayout;
    pod->addWidget(Nowy);
    pod->addWidget(Usun);
    lewy->addLayout(pod);
    auto* prawy = new QVBoxLayout;
    prawy->addWidget(new QLabel(Q(EtykietaSiatki), Okno));
    prawy->addWidget(Siatka, 1);
    auto* pod2 = new QHBoxLayout;
    pod2->addStretch();
    pod2->addWidget(Wyczysc);
    pod2->addWidget(Zapisz);
    prawy->addLayout(pod2);
    auto* gora = new QHBoxLayout;
    gora->addLayout(lewy, 1);
    // With Waga 3 the list gets about a quarter of the width and the grid three quarters.
    gora->addLayout(prawy, Waga);
    // Installs itself as the dialog's main layout, so Okno must not have a layout yet.
    auto* uklad = new QVBoxLayout(Okno);
    uklad->addLayout(gora, 3);
    return uklad;
}

TfrmMemoBox::TfrmMemoBox(QWidget* Parent) : QDialog(Parent)
{
    setObjectName("frmMemoBox");
    setWindowTitle("frmMemoBox");
    // Replaces all window flags, which hides a window already shown, so it belongs in the
    // constructor.
    Narzedziowe(this);
    Memo = new QPlainTextEdit(this);
    Memo->setObjectName("Memo");
    Memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    Memo->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    btnZapisz = RJPrzycisk(this, "btnZapisz", "Zapisz");
    btnAnuluj = RJPrzycisk(this, "btnAnuluj", "Anuluj");
    btnZamknij = RJPrzycisk(this, "btnZamknij", "Zamknij");
    // An explicitly hidden button stays hidden when the dialog is shown; a memo meant only for
    // reading has to show it itself.
    btnZamknij->hide();
    auto* przyciski = new QHBoxLayout;
    przyciski->addStretch();
    for (QPushButton* b : {btnZapisz, btnAnuluj, btnZamknij}) przyciski->addWidget(b);
    auto* uklad = new QVBoxLayout(this);
    uklad->addWidget(Memo);
    uklad->addLayout(przyciski);
    resize(520, 360);
    connect(btnZapisz, &QPushButton::clicked, this, [this] {
        // The flag is the only sign of a confirmed edit: close() ends a QDialog as rejected, just
        // as "Anuluj" does. Nothing here clears it, so a dialog shown again needs it reset first.
        Zatwierdzono = true;
        close();
    });
    connect(btnAnuluj, &QPushButton::clicked, this, &QDialog::close);
    connect(btnZamknij, &QPushButton::clicked, this, &QDialog::close);
}

TfrmAbout::TfrmAbout(QWidget* Parent) : QDialog(Parent)
{
    setObjectName("frmAbout");
    setWindowTitle(Q("O programie"));
    Narzedziowe(this);
    const auto etykieta = [this](const char* Nazwa, const char* Tekst) {
        auto* l = new QLabel(Q(Tekst), this);
        l->setObjectName(Nazwa);
        l->setAlignment(Qt::AlignHCenter);
        l->setWordWrap(true);
        return l;
    };
    // The title and version start empty and are to be filled from outside.
    lblTytul = etykieta("lblTytul", "");
    // font() gives a copy, so the changes take effect only with setFont below.
    QFont f = lblTytul->font();
    f.setBold(true);
    // The window font's 8 points and 3 more.
    SetFontSizePt(f, 11);
    lblTytul->setFont(f);
    lblWersja = etykieta("lblWersja", "");
    lblAutor = etykieta("lblAutor", "autor: zespół ORVA-KT");
    lblUwagi1 = etykieta("lblUwagi1", "Program edytuje rozkłady jazdy (pliki .srj), które czyta symulator ORVA-KT.");
    lblUwagi2 = etykieta("lblUwagi2",
                         "Zmiany zapisuje dopiero polecenie \"Zapisz...\"; przed zapisem warto zachować kopię pliku.");
    btnOK = RJPrzycisk(this, "btnOK", "OK");
    auto* uklad = new QVBoxLayout(this);
    for (QLabel* l : {lblTytul, lblWersja, lblAutor, lblUwagi1, lblUwagi2}) uklad->addWidget(l);
    uklad->addWidget(btnOK, 0, Qt::AlignHCenter);
    resize(380, 220);
    connect(btnOK, &QPushButton::clicked, this, &QDialog::close);
}

TfrmRozWlasc::TfrmRozWlasc(QWidget* Parent) : QDialog(Parent)
{
    setObjectName("frmRozWlasc");
    setWindowTitle(Q("Atrybuty rozkładu"));
    Narzedziowe(this);
    // The cells have no items yet: item() returns null for each until one is set or the user edits
    // the cell.
    sgRozWlasc = new QTableWidget(20, 2, this);
    sgRozWlasc->setObjectName("sgRozWlasc");
    sgRozWlasc->setHorizontalHeaderLabels({"nazwa", Q("wartość")});
    sgRozWlasc->verticalHeader()->hide();
    sgRozWlasc->setColumnWidth(1, 148);
    // Any trigger, including a single click or a typed key, opens a cell for editing.
    sgRozWlasc->setEditTriggers(QAbstractItemView::AllEditTriggers);
    sgRozWlasc->verticalHeader()->setDefaultSectionSize(20);
    sgRozWlasc->setWordWrap(false);
    lblOpis = new QLabel(this);
    lblOpis->setObjectName("lblOpis");
    lblOpis->setWordWrap(true);
    // Keeps room for the description while it is empty, so the grid does not jump when a short one
    // appears.
    lblOpis->setMinimumHeight(32);
    btnZapisz = RJPrzycisk(this, "btnZapisz", "Zapisz");
    btnAnuluj = RJPrzycisk(this, "btnAnuluj", "Anuluj");
    auto* przyciski = new QHBoxLayout;
    przyciski->addStretch();
    przyciski->addWidget(btnZapisz);
    przyciski->addWidget(btnAnuluj);
    auto* uklad = new QVBoxLayout(this);
    uklad->addWidget(sgRozWlasc);
    uklad->addWidget(lblOpis);
    uklad->addLayout(przyciski);
    resize(300, 520);
    connect(btnZapisz, &QPushButton::clicked, this, [this] {
        Zatwierdzono = true;
        close();
    });
    connect(btnAnuluj, &QPushButton::clicked, this, &QDialog::close);
}

// ---- TRJDialogi ----

bool TRJDialogi::Otworz(QWidget* Rodzic, const std::string& Filtr, std::string& Plik)
{
    // Plik serves as the starting choice and is overwritten only after a selection, so a cancelled
    // dialog leaves it as it was.
    const QString p = QFileDialog::getOpenFileName(Rodzic, QString(), QString::fromStdString(Plik),
                                                   QString::fromStdString(Filtr));
    if (p.isEmpty()) return false;
    Plik = p.toStdString();
    return true;
}

bool TRJDialogi::Zapisz(QWidget* Rodzic, const std::string& Filtr, std::string& Plik)
{
    const QString p = QFileDialog::getSaveFileName(Rodzic, QString(), QString::fromStdString(Plik),
                                                   QString::fromStdString(Filtr), nullptr,
                                                   QFileDialog::DontConfirmOverwrite);
    if (p.isEmpty()) return false;
    Plik = p.toStdString();
    return true;
}

bool TRJDialogi::ZapiszObraz(QWidget* Rodzic, std::string& Plik, int32_t& Filtr)
{
    // The order is a contract: the position in this list becomes the filter number that
    // RJPlikObrazu takes. No extension is added to the name here.
    const QStringList filtry = {"*.png (*.png)", "*.bmp (*.bmp)", "*.* (*)"};
    QString wybrany = filtry.front();
    const QString p = QFileDialog::getSaveFileName(Rodzic, QString(), QString::fromStdString(Plik),
                                                   filtry.join(";;"), &wybrany, QFileDialog::DontConfirmOverwrite);
    if (p.isEmpty()) return false;
    Plik = p.toStdString();
    // The dialog leaves the chosen filter's text in wybrany. For "*.bmp (*.bmp)" the index is 1,
    // so Filtr becomes 2.
    Filtr = static_cast<int32_t>(filtry.indexOf(wybrany)) + 1;
    return true;
}

// Returns only when the dialog closes. The result of exec is dropped, since the dialogs report
// through their own fields.
void TRJDialogi::PokazModalnie(QDialog& Okno) { Okno.exec(); }

std::string TRJDialogi::Tekst(const std::string& Tytul, const std::string& Zacheta, const std::string& Domyslny,
                              int32_t Szerokosc)
{
    // Stays empty after Cancel, so the caller cannot tell Cancel from an empty answer.
    std::string wynik;
    InputBoxStr(Tytul, Zacheta, Domyslny, wynik, "", false, Szerokosc, true);
    return wynik;
}
