/*
 * Lets the user edit the track lists of posts and add or remove posts, working directly on the
 * vector that Posty points to. Row n of lbPost stands for element n of that vector, so the two
 * must change together. Selecting a post turns its tracks into TAB-separated lines and spreads
 * them over the grid; saving builds the same text from the cells and converts it back. Cell edits
 * stay in the grid until saved, and selecting another post discards them. A new post's names come
 * from the small second dialog, whose edits serve as its result.
 */
#include "editor/ui/rj_dialogi_tory.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <string>

#include "core/draw/qt_text.h"
#include "core/messages.h"
#include "editor/ui/rj_dialogi.h"
#include "core/text_pl.h"
#include "editor/tod_pliki.h"

namespace {

// The file holds TAB-separated lines: a TAB or a line break cannot be kept.
bool ZnakiPliku(const std::string& Tekst) { return Tekst.find_first_of("\t\r\n") != std::string::npos; }

// Shared by the track cells and the new post's names. It just reports; the caller has to stop by
// itself.
void NiedozwoloneZnaki() { MsgBox("", "Tabulator ani koniec wiersza nie mogą być częścią wartości.", MB_ICONERROR); }

}  // namespace

// ---- TfrmNowyPost ----

TfrmNowyPost::TfrmNowyPost(QWidget* Parent) : QDialog(Parent)
{
    setObjectName("frmNowyPost");
    setWindowTitle(Q("Nowy posterunek"));
    setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    edtNazwa = new QLineEdit(this);
    edtNazwa->setObjectName("edtNazwa");
    edtPost = new QLineEdit(this);
    edtPost->setObjectName("edtPost");
    btnOK = RJPrzycisk(this, "btnOK", "OK");
    btnAnuluj = RJPrzycisk(this, "btnAnuluj", "Anuluj");
    auto* uklad = new QVBoxLayout(this);
    uklad->addWidget(new QLabel(Q("Wprowadź opis (nazwę posterunku):"), this));
    uklad->addWidget(edtNazwa);
    uklad->addWidget(new QLabel(Q("Wprowadź skrót posterunku:"), this));
    uklad->addWidget(edtPost);
    auto* przyciski = new QHBoxLayout;
    przyciski->addStretch();
    przyciski->addWidget(btnOK);
    przyciski->addWidget(btnAnuluj);
    uklad->addLayout(przyciski);
    connect(btnOK, &QPushButton::clicked, this, [this] { btnOKClick(); });
    connect(btnAnuluj, &QPushButton::clicked, this, [this] { btnAnulujClick(); });
}

// With the short name "Ab" and no description, both become "Ab". An empty short name is let
// through, and btnNowyClick then adds nothing.
void TfrmNowyPost::btnOKClick()
{
    if (edtNazwa->text().isEmpty()) edtNazwa->setText(edtPost->text());
    close();
}

void TfrmNowyPost::btnAnulujClick()
{
    // The dialog has no result flag: an empty short name is how btnNowyClick learns of the
    // cancelling.
    edtNazwa->clear();
    edtPost->clear();
    close();
}

// ---- TfrmEdycjaWykrTor ----

TfrmEdycjaWykrTor::TfrmEdycjaWykrTor(QWidget* Parent) : QDialog(Parent)
{
    setObjectName("frmEdycjaWykrTor");
    setWindowTitle(Q("Edycja torów wykresu zajętości torów"));
    setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    lbPost = new QListWidget(this);
    lbPost->setObjectName("lbPost");
    btnNowy = RJPrzycisk(this, "btnNowy", "Nowy...");
    btnUsun = RJPrzycisk(this, "btnUsun", "Usuń");
    // The cells start without items, so code reading the grid must allow for a null item. The nine
    // columns follow the order of fields in a track's text line.
    sgToryPost = new QTableWidget(40, 9, this);
    sgToryPost->setObjectName("sgToryPost");
    sgToryPost->verticalHeader()->hide();
    sgToryPost->verticalHeader()->setDefaultSectionSize(20);
    sgToryPost->setHorizontalHeaderLabels({"tor", Q("rząd"), Q("t. utw. wj. [min]"), Q("t. utw. wyj. [min]"),
                                           Q("s. post."), Q("prz. (1/0)"), Q("odj. (1/0)"), Q("t. nast. bl. [min]"),
                                           Q("nr linii")});
    RJTytulyKolumnCale(sgToryPost);
    // Nothing is selected yet, so there is no post the cells could be saved to;
    // lbPostSelectionChange enables the grid and its buttons.
    sgToryPost->setEnabled(false);
    btnWyczysc = RJPrzycisk(this, "btnWyczysc", "Wyczyść");
    btnZapisz = RJPrzycisk(this, "btnZapisz", "Zapisz");
    btnWyczysc->setEnabled(false);
    btnZapisz->setEnabled(false);
    btnZamknij = RJPrzycisk(this, "btnZamknij", "Zamknij");

    QVBoxLayout* uklad = RJUkladEdycjiListy(this, "edytowany posterunek:", lbPost, btnNowy, btnUsun,
                                            "edycja listy torów:", sgToryPost, btnWyczysc, btnZapisz, 4);
    uklad->addWidget(btnZamknij, 0, Qt::AlignRight);
    resize(960, 560);

    connect(lbPost, &QListWidget::itemSelectionChanged, this, [this] { lbPostSelectionChange(); });
    connect(btnNowy, &QPushButton::clicked, this, [this] { btnNowyClick(); });
    connect(btnUsun, &QPushButton::clicked, this, [this] { btnUsunClick(); });
    connect(btnWyczysc, &QPushButton::clicked, this, [this] { btnWyczyscClick(); });
    connect(btnZapisz, &QPushButton::clicked, this, [this] { btnZapiszClick(); });
    connect(btnZamknij, &QPushButton::clicked, this, &QDialog::close);
}

// Gives the index in Posty, or -1 when there is nothing to work on; callers test for a negative
// value before indexing.
int32_t TfrmEdycjaWykrTor::Wybrany() const
{
    if (Posty == nullptr) return -1;
    const int r = lbPost->currentRow();
    // A list can keep a current row after its selection is gone, so the row alone does not prove a
    // choice.
    const bool wybrany = r >= 0 && lbPost->item(r)->isSelected();
    return wybrany && r < static_cast<int>(Posty->size()) ? r : -1;
}

void TfrmEdycjaWykrTor::lbPostSelectionChange()
{
    // Clearing comes before the early return, so the tracks of the former post do not linger when
    // nothing is selected.
    btnWyczyscClick();
    const int32_t i = Wybrany();
    sgToryPost->setEnabled(i >= 0);
    btnWyczysc->setEnabled(i >= 0);
    btnZapisz->setEnabled(i >= 0);
    if (i < 0) return;
    const TOUArrayOfString linie = SplitStr(ToryDoTekstu((*Posty)[static_cast<std::size_t>(i)].Tracks), "\r\n", true);
    // One row more than the tracks keeps an empty line for adding: 45 tracks need 46 rows, while 3
    // tracks leave the initial 40. The grid does not shrink.
    if (sgToryPost->rowCount() < static_cast<int>(linie.size()) + 1)
        sgToryPost->setRowCount(static_cast<int>(linie.size()) + 1);
    for (std::size_t n = 0; n < linie.size(); ++n) {
        const TOUArrayOfString pola = SplitStr(linie[n], "\t", false);
        // The table owns the new item and deletes the one it replaces. Fields past the ninth have
        // no column and are not shown.
        for (std::size_t j = 0; j < pola.size() && j < 9; ++j)
            sgToryPost->setItem(static_cast<int>(n), static_cast<int>(j), new QTableWidgetItem(Q(pola[j])));
    }
}

// Empties the texts but keeps rows and items. The post itself keeps its tracks until
// btnZapiszClick runs.
void TfrmEdycjaWykrTor::btnWyczyscClick()
{
    for (int r = 0; r < sgToryPost->rowCount(); ++r) {
        for (int c = 0; c < sgToryPost->columnCount(); ++c) {
            if (QTableWidgetItem* i = sgToryPost->item(r, c)) i->setText(QString());
        }
    }
}

void TfrmEdycjaWykrTor::btnZapiszClick()
{
    const int32_t i = Wybrany();
    if (i < 0) return;
    std::string tekst;
    for (int r = 0; r < sgToryPost->rowCount(); ++r) {
        const QTableWidgetItem* tor = sgToryPost->item(r, 0);
        // With "tor" filled in rows 0, 1 and 3, rows 0 and 1 are saved and row 3 is dropped.
        if (tor == nullptr || tor->text().isEmpty()) break;
        std::string linia;
        for (int c = 0; c < sgToryPost->columnCount(); ++c) {
            const QTableWidgetItem* k = sgToryPost->item(r, c);
            const std::string w = k ? k->text().toStdString() : std::string();
            // A TAB inside a cell would shift the fields after it, and a line break would split
            // the track. The post is assigned after the loop, so returning here keeps its old
            // tracks whole.
            if (ZnakiPliku(w)) {
                NiedozwoloneZnaki();
                return;
            }
            // Empty cells still get their separator, so nine cells give eight TABs and each value
            // keeps its column.
            if (c > 0) linia += "\t";
            linia += w;
        }
        // The same line ending that lbPostSelectionChange splits on.
        tekst += linia + "\r\n";
    }
    (*Posty)[static_cast<std::size_t>(i)].Tracks = ToryZTekstu(tekst);
}

void TfrmEdycjaWykrTor::btnNowyClick()
{
    if (Posty == nullptr || NowyPost == nullptr) return;
    // The same dialog instance serves each new post, so texts from the last use must go.
    NowyPost->edtNazwa->clear();
    NowyPost->edtPost->clear();
    if (PokazModalnie) {
        PokazModalnie(*NowyPost);
    } else {
        NowyPost->exec();
    }
    // The edits outlive the closing of the dialog, so they can be read here.
    const std::string skrot = NowyPost->edtPost->text().toStdString();
    const std::string nazwa = NowyPost->edtNazwa->text().toStdString();
    if (skrot.empty()) return;
    if (ZnakiPliku(skrot) || ZnakiPliku(nazwa)) {
        NiedozwoloneZnaki();
        return;
    }
    // The post starts without tracks.
    Posty->push_back({nazwa, skrot, {}});
    // Blocked so that adding the row cannot start lbPostSelectionChange, which would wipe unsaved
    // cells.
    lbPost->blockSignals(true);
    lbPost->addItem(Q(nazwa));
    lbPost->blockSignals(false);
}

void TfrmEdycjaWykrTor::btnUsunClick()
{
    const int32_t i = Wybrany();
    if (i < 0) return;
    const std::string nazwa = (*Posty)[static_cast<std::size_t>(i)].Name;
    if (!ConfirmBox("Usuń", "Na pewno usunąć posterunek " + nazwa + "?", MB_OKCANCEL | MB_ICONQUESTION)) return;
    Posty->erase(Posty->begin() + i);
    // takeItem hands the item over to the caller, so it must be deleted here.
    delete lbPost->takeItem(i);
}
