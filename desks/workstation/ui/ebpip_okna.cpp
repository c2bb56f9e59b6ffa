// The train-number queue window's three windows on Qt.

#include "desks/workstation/ui/ebpip_okna.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>

#include "core/ui/scaling.h"

namespace {

QString QPip(const std::string& Tekst) { return QString::fromUtf8(Tekst.data(), static_cast<qsizetype>(Tekst.size())); }

// A tool window that tells the model when its frame closes it.
class TOknoPip : public QDialog {
public:
    // Without PoZamknieciu closing the frame tells nobody; the two pickers are made so.
    TOknoPip(const char* Tytul, int Szer, int Wys, std::function<void()> PoZamknieciu = {})
        : FPoZamknieciu(std::move(PoZamknieciu))
    {
        setWindowFlags(Qt::Tool);
        setWindowTitle(QString::fromUtf8(Tytul));
        setFixedSize(Szer, Wys);
    }

protected:
    // QDialog does its own closing first, then the callback runs. hide() sends no close event, so
    // a queue window closed by ZamknijKolejke or ZamknijWszystkie does not report back through it.
    void closeEvent(QCloseEvent* Zdarzenie) override
    {
        QDialog::closeEvent(Zdarzenie);
        if (FPoZamknieciu) FPoZamknieciu();
    }

private:
    std::function<void()> FPoZamknieciu;
};

// A button of any of the three windows. Nr is all the model gets: 101 to 105 come from the queue
// window, 201 from the train picker, 301 to 303 from the target picker. P is captured by
// reference, so the model must outlive the windows.
QPushButton* PrzyciskPip(QWidget* Okno, const char* Podpis, int x, int y, int Szer, TEBPIP& P, int32_t Nr)
{
    auto* b = new QPushButton(QString::fromUtf8(Podpis), Okno);
    b->setGeometry(x, y, Szer, 25);
    // In a dialog Qt would otherwise let Enter press a push button that happens to be the default.
    b->setAutoDefault(false);
    QObject::connect(b, &QPushButton::clicked, b, [&P, Nr] { P.Przycisk(Nr); });
    return b;
}

// The train grid's keys: digits and letters search, Enter picks; keys of
// the numeric keypad are ignored.
class TKlawiszeSiatki : public QObject {
public:
    TKlawiszeSiatki(TEBPIP& P, QObject* Rodzic) : QObject(Rodzic), FP(P) {}

protected:
    // Returning true ends the event here, so the table does not start its own keyboard search with
    // the same key. Other keys, such as the arrows, go on to the table and move the row.
    bool eventFilter(QObject* Obiekt, QEvent* Zdarzenie) override
    {
        if (Zdarzenie->type() != QEvent::KeyPress) return QObject::eventFilter(Obiekt, Zdarzenie);
        const auto* k = static_cast<QKeyEvent*>(Zdarzenie);
        const int kod = k->key();
        // Tested before the keypad modifier, because Enter on the keypad carries that modifier and
        // still has to pick.
        if (kod == Qt::Key_Return || kod == Qt::Key_Enter) {
            FP.KlawiszSiatki(13);
            return true;
        }
        if (k->modifiers() & Qt::KeypadModifier) return true;
        if ((kod >= Qt::Key_0 && kod <= Qt::Key_9) || (kod >= Qt::Key_A && kod <= Qt::Key_Z)) {
            // Qt's codes for these keys equal the characters: 48 to 57 for digits, 65 to 90 for
            // capital letters. Key_5 passes 53.
            FP.KlawiszSiatki(kod);
            return true;
        }
        return QObject::eventFilter(Obiekt, Zdarzenie);
    }

private:
    TEBPIP& FP;
};

}  // namespace

void InstallEBPIPWindows()
{
    // Each call builds a new set of windows bound to the given model and hands its ownership to
    // the caller.
    EBPIPOkna() = [](TEBPIP& Pip) { return std::make_unique<TEBPIPOknaQt>(Pip); };
}

TEBPIPOknaQt::TEBPIPOknaQt(TEBPIP& Pip) : P(Pip)
{
    // The queue window.
    FKolejka = std::make_unique<TOknoPip>("Kolejki w systemie", 275, 255, [this] { P.Zamknieto(); });
    QDialog* k = FKolejka.get();
    Wszystkie = new QCheckBox(QString::fromUtf8("Pokaż wszystkie kolejki"), k);
    Wszystkie->move(16, 16);
    Wybor = new QComboBox(k);
    Wybor->setGeometry(12, 40, 170, Wybor->sizeHint().height());
    ListaKolejki = new QListWidget(k);
    ListaKolejki->setGeometry(12, 72, 170, 109);
    PrzyciskPip(k, "Dodaj", 190, 72, 75, P, 101);
    PrzyciskPip(k, "Usuń", 190, 114, 75, P, 102);
    PrzyciskPip(k, "Przesuń", 190, 156, 75, P, 103);
    PrzyciskPip(k, "Anuluj", 48, 204, 75, P, 104);
    PrzyciskPip(k, "OK", 150, 204, 75, P, 105);
    // The handlers with this test pass on changes made by the user; those that Odswiez makes while
    // copying the model into the controls are dropped.
    QObject::connect(Wszystkie, &QCheckBox::toggled, k, [this](bool z) {
        if (!FOdswiezanie) P.ZmianaWszystkie(z);
    });
    QObject::connect(Wybor, &QComboBox::currentIndexChanged, k, [this](int i) {
        if (!FOdswiezanie) P.ZmianaWyboru(i);
    });
    QObject::connect(ListaKolejki, &QListWidget::currentRowChanged, k, [this](int i) {
        if (!FOdswiezanie) P.KolejkaIndeks = i;
    });

    // The train picker.
    FPociagi = std::make_unique<TOknoPip>("Wybierz pociąg do wstawienia", 500, 400);
    FPociagi->setModal(true);
    Siatka = new QTableWidget(FPociagi.get());
    Siatka->setGeometry(12, 8, 476, 344);
    Siatka->setColumnCount(TEBPIP::KolumnySiatki);
    Siatka->horizontalHeader()->hide();
    Siatka->verticalHeader()->hide();
    Siatka->horizontalHeader()->setDefaultSectionSize(76);
    Siatka->verticalHeader()->setDefaultSectionSize(17);
    Siatka->setSelectionBehavior(QAbstractItemView::SelectRows);
    Siatka->setSelectionMode(QAbstractItemView::SingleSelection);
    Siatka->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Siatka->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The table is the filter's parent and deletes it.
    Siatka->installEventFilter(new TKlawiszeSiatki(P, Siatka));
    QObject::connect(Siatka, &QTableWidget::currentCellChanged, Siatka, [this](int w, int, int, int) {
        if (!FOdswiezanie) P.WierszPociagu = w;
    });
    // The clicked row is stored before WybierzWiersz is called, so the model acts on that row and
    // not on an earlier one.
    QObject::connect(Siatka, &QTableWidget::cellDoubleClicked, Siatka, [this](int w, int) {
        P.WierszPociagu = w;
        P.WybierzWiersz();
    });
    PrzyciskPip(FPociagi.get(), "Anuluj", 212, 360, 75, P, 201);

    // The target picker.
    FCele = std::make_unique<TOknoPip>("Wybierz docelową kolejkę", 275, 297);
    FCele->setModal(true);
    ListaCelow = new QListWidget(FCele.get());
    ListaCelow->setGeometry(12, 12, 251, 228);
    QObject::connect(ListaCelow, &QListWidget::currentRowChanged, ListaCelow, [this](int i) {
        if (!FOdswiezanie) P.CeleIndeks = i;
    });
    PrzyciskPip(FCele.get(), "Anuluj", 12, 256, 72, P, 301);
    PrzyciskPip(FCele.get(), "Przesuń", 92, 256, 72, P, 302);
    PrzyciskPip(FCele.get(), "Przesuń i wpisz", 172, 256, 91, P, 303);
}

TEBPIPOknaQt::~TEBPIPOknaQt() = default;

// The controls are filled before the window is shown.
void TEBPIPOknaQt::PokazKolejke()
{
    Odswiez();
    // A window that is already open is not centred again, so it stays where the user has moved it.
    if (!FKolejka->isVisible()) CenterOnScreen(FKolejka.get());
    FKolejka->show();
}

void TEBPIPOknaQt::ZamknijKolejke() { FKolejka->hide(); }

// reject() also ends the exec() of a picker that is open, so WybierzPociag or WybierzCel can
// return to its caller.
void TEBPIPOknaQt::ZamknijWszystkie()
{
    FCele->reject();
    FPociagi->reject();
    FKolejka->hide();
}

// Does not return until the picker closes, by ZamknijWyborPociagu, ZamknijWszystkie or the user.
// Events are still handled meanwhile, so the model can be called during the wait.
void TEBPIPOknaQt::WybierzPociag()
{
    Odswiez();
    CenterOnScreen(FPociagi.get());
    // The key filter sits on the table, so the table needs the focus for the search to work from
    // the first key.
    Siatka->setFocus();
    FPociagi->exec();
}

void TEBPIPOknaQt::ZamknijWyborPociagu() { FPociagi->reject(); }

// Blocks in the same way as WybierzPociag, until the target picker is closed.
void TEBPIPOknaQt::WybierzCel()
{
    Odswiez();
    CenterOnScreen(FCele.get());
    FCele->exec();
}

void TEBPIPOknaQt::ZamknijWyborCelu() { FCele->reject(); }

void TEBPIPOknaQt::Odswiez()
{
    // Without the flag the clear() calls below would report row -1, and KolejkaIndeks, CeleIndeks
    // and the rest would be overwritten before they are read here.
    FOdswiezanie = true;
    Wszystkie->setChecked(P.Wszystkie);
    Wybor->clear();
    for (const std::string& s : P.Wybor) Wybor->addItem(QPip(s));
    Wybor->setCurrentIndex(P.WyborIndeks);
    ListaKolejki->clear();
    for (const std::string& s : P.Kolejka) ListaKolejki->addItem(QPip(s));
    ListaKolejki->setCurrentRow(P.KolejkaIndeks);

    Siatka->setRowCount(P.WierszeSiatki());
    // The first row carries the titles, as the table's own header is hidden; it is a little taller
    // than the default 17.
    Siatka->setRowHeight(0, 20);
    const QColor tytul = QApplication::palette().color(QPalette::Button);
    for (int32_t w = 0; w < P.WierszeSiatki(); ++w)
        for (int32_t c = 0; c < TEBPIP::KolumnySiatki; ++c) {
            auto* e = new QTableWidgetItem(QPip(P.KomorkaSiatki(c, w)));
            if (w == 0) {
                e->setBackground(tytul);
                // Enabled but not selectable, so a click on the titles does not highlight them
                // like a train.
                e->setFlags(Qt::ItemIsEnabled);
            }
            Siatka->setItem(w, c, e);
        }
    // Row 0 is the title row, so 0 or less means that there is no train row to make current.
    if (P.WierszPociagu > 0) Siatka->setCurrentCell(P.WierszPociagu, 0);

    ListaCelow->clear();
    for (const std::string& s : P.Cele) ListaCelow->addItem(QPip(s));
    ListaCelow->setCurrentRow(P.CeleIndeks);
    FOdswiezanie = false;
}
