// The editor's main window, offscreen, with its dialogs and boxes answered by
// the test: set-up, open (from the command line, a missing file, a refused
// file, the companion files), save with its overwrite question, new, the row
// format and the file attributes, the close question; the train list with
// its commands and type-ahead, and the route with its point commands and
// "+N" times; and a user's round: open the demo timetable, change a
// departure, save over the file, read it back as the simulator does.

#include "editor/ui/rj_okno.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDialog>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTranslator>

#include <algorithm>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "core/messages.h"
#include "core/sim_manager.h"
#include "core/ui/attr_gui_intf.h"
#include "core/ui/tlumaczenia_qt.h"
#include "core/utils.h"
#include "editor/ui/rj_dialogi.h"
#include "editor/ui/rj_dialogi_generuj.h"
#include "editor/ui/rj_dialogi_tory.h"
#include "editor/ui/rj_dialogi_wykres.h"
#include "tests/editor/support/rj_dialogi_testowe.h"
#include "tests/support/qt_env.h"
#include "tests/support/temp_dir.h"
#include "timetable/mrj.h"

namespace rj_okno_test {

// Both helpers go through UTF-8, so the Polish letters in this file's literals compare equal to
// what the controls show. A plain Latin-1 conversion would split letters such as "ą" into two
// characters.
QString Q(const char* t) { return QString::fromUtf8(t); }
std::string S(const QString& t) { return t.toStdString(); }

// Sunday 29 December 2024, 12:00.
const double kNiedziela = EncodeDate(2024, 12, 29) + 0.5;

// A test gets a folder of its own with a copy of the demo timetable, a script that answers the
// dialogs and a recorder that answers the message boxes. Answers have to be queued before the
// click that needs them, because the command runs to its end inside that click.
class RJOkno : public ::testing::Test {
protected:
    void SetUp() override
    {
        EnsureQtApp();
        RegisterDefaultTexts();
        // The provider points at a member of the fixture, so TearDown takes it back before that
        // member is destroyed.
        SetMsgBoxProvider(&pudelka);
        demo = k / "Jarzebin.srj";
        // The tests save over this copy, so the timetable among the build data stays as it was for
        // the next test.
        std::filesystem::copy_file(std::string(ORVA_BUILD_DATA) + "/roz/Jarzebin.srj", demo);
    }
    void TearDown() override { SetMsgBoxProvider(nullptr); }

    // Builds a window whose clock stands at kNiedziela. The reference lasts only until the next
    // call: the assignment destroys the window before it, after the new one has been constructed.
    // The script and the box recorder are shared, so their logs run on from one window to the
    // next.
    TfrmMain& Okno(const QStringList& Argumenty = {})
    {
        okno = std::make_unique<TfrmMain>(Argumenty, skrypt, [] { return kNiedziela; });
        // The function reads the member anew when it is called, so a test moves the time on by
        // adding to tiki, without waiting.
        okno->Tiki = [this] { return tiki; };
        return *okno;
    }
    // Finds a control of the current window by its object name. The check is an EXPECT because an
    // ASSERT can leave only a function that returns void; the name is printed so that a renamed
    // control is easy to find. The local k hides the fixture's folder of the same name.
    template <class T>
    T* Kontrolka(const char* Nazwa)
    {
        T* k = okno->findChild<T*>(Nazwa);
        EXPECT_NE(k, nullptr) << Nazwa;
        return k;
    }
    // click() calls the connected handlers directly, so the command and the dialogs it asks for
    // are over when this returns. On a disabled button click() does nothing.
    void Kliknij(const char* Nazwa) { Kontrolka<QPushButton>(Nazwa)->click(); }
    // A cell without an item reads as empty text, so an expected "" matches a missing item as well
    // as an empty one.
    std::string Komorka(QTableWidget* g, int r, int c)
    {
        const QTableWidgetItem* i = g->item(r, c);
        return i ? S(i->text()) : std::string();
    }
    // The train numbers in the order shown, top to bottom. Column 1 holds the number only with the
    // default columns, so this does not fit a test that has chosen others.
    std::vector<std::string> Numery()
    {
        std::vector<std::string> w;
        for (int r = 0; r < okno->sgWykaz->rowCount(); ++r) w.push_back(Komorka(okno->sgWykaz, r, 1));
        return w;
    }
    // The event carries a key code and no text, so what reacts to it must work from the code.
    // sendEvent delivers it before returning, which is why it can live on the stack.
    void Klawisz(QWidget* W, int Kod)
    {
        QKeyEvent d(QEvent::KeyPress, Kod, Qt::NoModifier);
        QApplication::sendEvent(W, &d);
    }
    // Asks the window whether it would close. A close event starts out accepted, and the window
    // refuses by ignoring it. Only the event is sent, close() is not called, so the window stays
    // usable afterwards and a test can go on with it.
    bool Zamyka()
    {
        QCloseEvent e;
        QApplication::sendEvent(okno.get(), &e);
        return e.isAccepted();
    }

    // Members are destroyed from the last to the first: the window goes before the ticks, the
    // recorder and the script it uses, and the folder with its files goes last. Keep okno at the
    // end.
    TempDir k{"orva-rj"};
    std::string demo;
    std::shared_ptr<TRJSkrypt> skrypt = std::make_shared<TRJSkrypt>();
    TRJPudelka pudelka;
    int64_t tiki = 1000000;
    std::unique_ptr<TfrmMain> okno;
};

TEST_F(RJOkno, StartsEmptyOnTheMondayOfTheWeek)
{
    TfrmMain& o = Okno();
    EXPECT_EQ(o.minimumSize(), QSize(900, 650));
    ASSERT_EQ(o.pcMain->count(), 4);
    const char* tytuly[] = {"Wykaz pociągów", "Trasa pociągu", "Wykres ruchu", "Wykres zajętości torów"};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(o.pcMain->tabText(i), Q(tytuly[i]));
    EXPECT_EQ(o.pcMain->currentIndex(), 0);
    EXPECT_EQ(S(o.lblStatus0->text()), "0 pociągów");
    EXPECT_EQ(o.lblStatus0->width(), 150);
    EXPECT_EQ(S(o.lblStatus1->text()), "");
    EXPECT_EQ(S(o.lblPlikNazwa->text()), "brak");
    EXPECT_EQ(S(o.lblTrPociag->text()), "-");
    EXPECT_EQ(o.sgWykaz->rowCount(), 0);
    EXPECT_EQ(o.sgWykaz->columnCount(), 7);
    EXPECT_EQ(S(o.sgWykaz->horizontalHeaderItem(4)->text()), "odjp");
    EXPECT_EQ(S(o.sgTrasa->horizontalHeaderItem(3)->text()), "postobl");
    EXPECT_EQ(o.FormatPliku, (TOUArrayOfString{"format pociag numer wlasc", "format punkt nazwa prz odj wlasc"}));
    EXPECT_EQ(o.WybranyPociag(), -1);
    // The train grid shows the whole catalogue, no value set.
    EXPECT_EQ(S(o.sgPocWlasc->item(0, 0)->text()), "rodz");
    EXPECT_EQ(S(o.cbOpisWlasc->currentText()), "wszystko");
    // Sunday: the Monday six days before, the centre six days and a half on.
    EXPECT_EQ(o.DzienOdniesienia(), static_cast<int32_t>(EncodeDate(2024, 12, 23)));
    EXPECT_EQ(o.MRJ().Data(), o.DzienOdniesienia());
    // Times are in days counted from DzienOdniesienia: noon on 29 December less midnight on 23
    // December is 6.5. Without a timetable the centre of the view and the current time are the
    // same.
    EXPECT_DOUBLE_EQ(o.CzasSrodka, 6.5);
    EXPECT_DOUBLE_EQ(o.CzasBiezacy, 6.5);
    // Nothing has been changed, so the window agrees to close. It still exists after that, and the
    // about box below is opened from it.
    EXPECT_TRUE(Zamyka());

    // The about box.
    Kliknij("btnInfo");
    EXPECT_EQ(skrypt->Pokazane.back(), "O programie");
    EXPECT_EQ(S(o.frmAbout->lblWersja->text()), "wersja: 2024.06.26");
    EXPECT_EQ(o.frmAbout->lblTytul->text(), o.windowTitle());
}

TEST_F(RJOkno, QtsOwnDialogsAndButtonsSpeakPolish)
{
    // Qt's Polish translations come with the system's Qt
    // (qt6-translations-l10n, installed by scripts/setup-deps).
    QTranslator t;
    // The translator is a local declared before the boxes below, so it outlives them. Qt removes a
    // translator from the application when it is destroyed, so the Polish texts do not reach the
    // other tests.
    ASSERT_TRUE(ZaladujTlumaczeniaQt(t));
    Okno();
    // The file and colour dialogues, the text fields' context menu.
    const std::pair<const char*, const char*> teksty[] = {
        {"QFileDialog", "Look in:"}, {"QFileDialog", "File &name:"}, {"QColorDialog", "Select Color"},
        {"QLineEdit", "&Undo"},      {"QLineEdit", "Select All"},
    };
    // translate() hands back the source text when it finds no translation, so a result that
    // differs from the English text shows that one was found. Context and text must match Qt's own
    // spelling, the "&" included.
    for (const auto& [kontekst, tekst] : teksty)
        EXPECT_NE(QCoreApplication::translate(kontekst, tekst), Q(tekst)) << kontekst << " " << tekst;
    // The buttons of the message boxes and of the input boxes.
    QMessageBox pudelko;
    pudelko.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
    EXPECT_EQ(pudelko.button(QMessageBox::Cancel)->text(), Q("Anuluj"));
    QDialogButtonBox przyciski(QDialogButtonBox::Open | QDialogButtonBox::Save | QDialogButtonBox::Cancel);
    EXPECT_EQ(przyciski.button(QDialogButtonBox::Cancel)->text(), Q("Anuluj"));
    EXPECT_NE(przyciski.button(QDialogButtonBox::Save)->text(), Q("&Save"));
}

// The controls of the window's page, or of a dialog, whose caption does not
// fit them whole, grids' column titles included: "name: text (width <
// needed)".
std::vector<std::string> UcieteNapisy(QWidget* Okno)
{
    // The list stays empty when all the captions fit. The callers compare it with an empty vector
    // rather than return a bool, so that a failure prints the captions at fault with their widths.
    std::vector<std::string> w;
    for (QWidget* k : Okno->findChildren<QWidget*>()) {
        // isVisibleTo leaves out what would not be seen even with the window shown, such as the
        // controls on the tab pages behind the current one. The caller therefore has to go through
        // the pages and call this again for them.
        if (!k->isVisibleTo(Okno)) continue;
        QString tekst;
        // What the caption needs: a push button its text and a little
        // room on both sides (its style's wider minimum is no need), the
        // others what they ask for.
        int potrzeba = k->sizeHint().width();
        // This has to come before QAbstractButton: a push button is one too, and would otherwise
        // be measured by its size hint, with the style's minimum in it.
        if (auto* b = qobject_cast<QPushButton*>(k)) {
            tekst = b->text();
            // The "&" marks the shortcut letter and is not drawn, so it is taken out of the
            // measured text. remove() changes the string it is called on, hence the copy. A text
            // 60 pixels wide needs a button of 72.
            potrzeba = b->fontMetrics().horizontalAdvance(QString(tekst).remove('&')) + 12;
        } else if (auto* p = qobject_cast<QAbstractButton*>(k)) {
            tekst = p->text();
        } else if (auto* l = qobject_cast<QLabel*>(k)) {
            // A label that wraps can be narrower than its size hint and still show its whole text,
            // and one with a picture has no caption to cut.
            if (l->wordWrap() || !l->pixmap().isNull()) continue;
            tekst = l->text();
        } else if (auto* c = qobject_cast<QComboBox*>(k)) {
            tekst = c->currentText();
        } else if (auto* g = qobject_cast<QTableWidget*>(k)) {
            // A grid's column titles, each in its column (the grid may
            // scroll to it).
            const QHeaderView* h = g->horizontalHeader();
            // With the header hidden the loop ends at once, as no title is on show.
            for (int i = 0; i < g->columnCount() && !h->isHidden(); ++i) {
                const QTableWidgetItem* t = g->horizontalHeaderItem(i);
                // A column may have no header item; there is then no title text to report, and the
                // null must not be read. The section's size hint is the width the title asks for.
                if (t != nullptr && h->sectionSize(i) < h->sectionSizeHint(i))
                    w.push_back(S(g->objectName()) + ": " + S(t->text()) + " (" +
                                std::to_string(h->sectionSize(i)) + " < " + std::to_string(h->sectionSizeHint(i)) +
                                ")");
            }
            // The grid has no caption of its own, so the check of the control's width below does
            // not apply to it.
            continue;
        } else {
            continue;
        }
        if (tekst.isEmpty()) continue;
        // The position is worked out in the window's coordinates, since the control may lie
        // several parents deep. right() is left + width - 1: in a window 900 wide, a control at
        // 800 that is 100 wide ends at 899 and fits, one that is 101 wide ends at 900 and is
        // reported. The bottom edge is not looked at.
        const QRect r(k->mapTo(Okno, QPoint(0, 0)), k->size());
        if (k->width() < potrzeba || r.right() >= Okno->width())
            w.push_back(S(k->objectName()) + ": " + S(tekst) + " (" + std::to_string(k->width()) + " < " +
                        std::to_string(potrzeba) + ")");
    }
    return w;
}

TEST_F(RJOkno, EveryCaptionIsReadWholeAtTheSmallestSize)
{
    // With the demo timetable loaded, the labels and the grids are measured with real texts in
    // them and not empty.
    TfrmMain& o = Okno({QString::fromStdString(demo)});
    o.resize(o.minimumSize());
    o.show();
    for (int i = 0; i < o.pcMain->count(); ++i) {
        o.pcMain->setCurrentIndex(i);
        // Showing the page leaves its layout to be worked out by queued events. Measured before
        // they run, the controls could still have their former sizes.
        QApplication::processEvents();
        EXPECT_EQ(UcieteNapisy(&o), std::vector<std::string>{}) << S(o.pcMain->tabText(i));
    }
    // The two "Ustaw..." of each diagram page say which time they set.
    for (const auto& [wykresu, biezacy] : {std::pair{"btnUstawDate", "btnWykrCzasBiez"},
                                           std::pair{"btnWykrTorUstawDate", "btnWykrTorCzasBiez"}}) {
        EXPECT_EQ(S(Kontrolka<QPushButton>(wykresu)->toolTip()), "Ustaw czas wykresu (środek widoku)");
        EXPECT_EQ(S(Kontrolka<QPushButton>(biezacy)->toolTip()), "Ustaw czas bieżący");
    }
    // The dialogs at the size they open with.
    for (QDialog* d : std::initializer_list<QDialog*>{o.frmMemoBox, o.frmAbout, o.frmRozWlasc, o.frmTrGeneruj,
                                                      o.frmAutoUzup, o.frmEdycjaWykr, o.frmZapiszWykres,
                                                      o.frmNowyPost, o.frmEdycjaWykrTor}) {
        // show() returns at once, where exec() would wait for an answer, so nothing has to be
        // queued in the script here.
        d->show();
        QApplication::processEvents();
        EXPECT_EQ(UcieteNapisy(d), std::vector<std::string>{}) << S(d->windowTitle());
        d->hide();
    }
}

TEST_F(RJOkno, TheCommandLineOpensTheTimetable)
{
    TfrmMain& o = Okno({QString::fromStdString(demo)});
    EXPECT_TRUE(skrypt->Pokazane.empty()) << "no dialog";
    EXPECT_EQ(S(o.lblPlikNazwa->text()), "Jarzebin.srj");
    EXPECT_EQ(S(o.lblStatus0->text()), "24 pociągów");
    EXPECT_EQ(S(o.lblStatus1->text()), "");
    ASSERT_EQ(o.sgWykaz->rowCount(), 24);
    const char* wiersz[] = {"R", "31101", "Olszanka", "Brzezie", "06:20:00", "06:38:00", "Przewoźnik A"};
    // The cells follow the default columns: rodz, numer, stacjap, stacjak, odjp, przk, przewoznik.
    for (int c = 0; c < 7; ++c) EXPECT_EQ(Komorka(o.sgWykaz, 0, c), wiersz[c]);
    // Loading selects the first train, and that selection is what fills the fields, the attribute
    // grid and the route checked below.
    EXPECT_EQ(o.WybranyPociag(), 0);
    EXPECT_EQ(S(o.edPocNumer->text()), "31101");
    EXPECT_EQ(S(o.edPocDni->text()), "1-5");
    EXPECT_EQ(S(o.sgPocWlasc->item(0, 0)->text()), "rodz");
    EXPECT_EQ(S(o.sgPocWlasc->item(0, 1)->text()), "R");
    EXPECT_EQ(S(o.lblTrPociag->text()), "R 31101 (1/24)");
    ASSERT_EQ(o.sgTrasa->rowCount(), 3);
    const char* punkt[] = {"Jarzębin", "06:27:00", "06:30:00", "3,0", "1", ""};
    // The fourth column is the stop in minutes, written with a decimal comma: from 06:27:00 to
    // 06:30:00 is "3,0".
    for (int c = 0; c < 6; ++c) EXPECT_EQ(Komorka(o.sgTrasa, 1, c), punkt[c]);
    EXPECT_EQ(S(o.edPktNazwa->text()), "Olszanka");
    EXPECT_EQ(S(o.edPktLinia->text()), "999");
    EXPECT_EQ(o.PlikZapisywany, demo);
    EXPECT_EQ(o.FormatPliku, o.MRJ().Formaty());

    // A name that names no file opens nothing and says nothing.
    TfrmMain& p = Okno({QString::fromStdString(k / "brak.srj")});
    EXPECT_EQ(p.MRJ().LiczbaTras(), 0);
    // The recorder is shared by both windows, so the empty log speaks for the first one as well.
    // The reference o is dead by now, as its window was replaced.
    EXPECT_TRUE(pudelka.Log.empty());
}

TEST_F(RJOkno, OpeningAMissingOrRefusedFileChangesNothing)
{
    TfrmMain& o = Okno({QString::fromStdString(demo)});
    // The answer for the next file dialog. It is used up by that dialog, so the tests set it again
    // before the next one.
    skrypt->Pliki = {k / "nie_ma.srj"};
    Kliknij("btnPlikWczytaj");
    // An entry holds the dialog's title, its filters and the path it starts from, here the file
    // that is open.
    EXPECT_EQ(skrypt->Pokazane.back(), "Otworz|*.srj (*.srj);;*.* (*)|" + demo);
    // An entry of the box log is title, text and flags, joined with "|". Comparing the whole log
    // also proves that no other box came up.
    EXPECT_EQ(pudelka.Log, (std::vector<std::string>{"Błąd|Wybrany plik nie istnieje.|16"}));

    const std::string zly = k / "zly.srj";
    // The header is well formed but names another format. The train below it must not get into the
    // document, which keeps its 24.
    RJZapiszPlik(zly, "wersja xyz 1 utf8 tab 0\r\npociag\t1\r\n");
    skrypt->Pliki = {zly};
    Kliknij("btnPlikWczytaj");
    EXPECT_EQ(pudelka.Log.back(), "Błąd|Nie można wczytać rozkładu jazdy z pliku \"zly.srj\":\nwiersz 1: nieznany "
                                  "format pliku \"xyz\" (oczekiwano \"mrj\")|16");
    EXPECT_EQ(o.MRJ().LiczbaTras(), 24);
    EXPECT_EQ(S(o.lblPlikNazwa->text()), "Jarzebin.srj");
    EXPECT_EQ(o.PlikZapisywany, demo);

    // What is no timetable: the box names the file and the fault in
    // Polish, the document stays.
    struct TZly {
        const char* Nazwa;
        // A std::string and not a const char*, because the picture's entry has null bytes in the
        // middle; its length of 16 is given so that they are kept.
        std::string Tekst;
        const char* Blad;
    };
    const TZly zle[] = {
        {"pusty.srj", "", "plik jest pusty"},
        {"obraz.srj", std::string("\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16),
         "wiersz 1: plik nie jest plikiem tekstowym (tekst niezgodny z kodowaniem UTF-8)"},
        {"bajty.srj", "pociag\t1\r\nA\t10:00\r\nB\xFF\xFE\t10:10\r\n",
         "wiersz 3: plik nie jest plikiem tekstowym (tekst niezgodny z kodowaniem UTF-8)"},
        {"tekst.srj", "Lista zakupów\r\n", "plik nie zawiera nagłówka ani żadnego pociągu"},
    };
    for (const TZly& z : zle) {
        RJZapiszPlik(k / z.Nazwa, z.Tekst);
        skrypt->Pliki = {k / z.Nazwa};
        Kliknij("btnPlikWczytaj");
        EXPECT_EQ(pudelka.Log.back(), "Błąd|Nie można wczytać rozkładu jazdy z pliku \"" + std::string(z.Nazwa) +
                                          "\":\n" + z.Blad + "|16");
        // Checked after every file, so that a document emptied before the fault was found would
        // show up with the file that did it.
        EXPECT_EQ(o.MRJ().LiczbaTras(), 24) << z.Nazwa;
        EXPECT_EQ(o.PlikZapisywany, demo) << z.Nazwa;
    }

    // Cancel in the dialog ends the command.
    skrypt->Pliki = {""};
    pudelka.Log.clear();
    Kliknij("btnPlikWczytaj");
    EXPECT_TRUE(pudelka.Log.empty());
    EXPECT_EQ(o.MRJ().LiczbaTras(), 24);
}

TEST_F(RJOkno, AFileReadNotWholeIsOpenedWithAWarningOfItsLines)
{
    TfrmMain& o = Okno({QString::fromStdString(demo)});
    pudelka.Log.clear();
    // The demo timetable cut off in the middle of a line, with a line that
    // lost its fields in between.
    std::string tekst = RJCzytajPlik(demo);
    // The stray line goes in just before the heading of train 31102, where a new train would
    // begin. It has to be inserted before the cut below, whose position is looked up in the
    // changed text.
    tekst.insert(tekst.find("pociag\t31102"), "Jarz\r\n");
    // "pociag" and the tab are 7 characters, so 9 leave the file ending in "pociag" and a tab with
    // "31" after it: half a number and no line end.
    tekst.resize(tekst.find("pociag\t31106") + 9);
    const std::string plik = k / "uciety.srj";
    RJZapiszPlik(plik, tekst);
    skrypt->Pliki = {plik};
    Kliknij("btnPlikWczytaj");
    ASSERT_EQ(pudelka.Log.size(), 1u);
    // The lines by their number in the file.
    const auto wiersz = [&](std::size_t Pozycja) {
        const auto koniec = tekst.begin() + static_cast<std::ptrdiff_t>(Pozycja);
        return std::to_string(std::count(tekst.begin(), koniec, '\n') + 1);
    };
    // Two lines are counted, and the notes follow in the order of the file. The train that was cut
    // off is reported as possibly incomplete, not as skipped.
    EXPECT_EQ(pudelka.Log[0], "Uwaga|Plik \"uciety.srj\" wczytano, ale nie w całości. Liczba wierszy pominiętych lub "
                              "odczytanych niepełnie: 2\n\nwiersz " + wiersz(tekst.find("Jarz\r\n")) +
                                  ": pominięty: tylko jedno pole \"Jarz\"\nwiersz " + wiersz(tekst.size()) +
                                  ": plik kończy się bez znaku końca wiersza, ostatni wiersz mógł zostać ucięty|48");
    EXPECT_EQ(S(o.lblPlikNazwa->text()), "uciety.srj") << "what was read is the document";
    std::size_t pociagi = 0;
    // The line end in the pattern keeps the search to the beginnings of lines. The heading that
    // was cut short is counted too, since it is read as a train, so the expected number includes
    // it.
    for (std::size_t i = tekst.find("\npociag\t"); i != std::string::npos; i = tekst.find("\npociag\t", i + 1))
        ++pociagi;
    EXPECT_EQ(o.MRJ().LiczbaTras(), static_cast<int32_t>(pociagi));

    // Two times of one line that do not read: one line, two notes.
    const std::string dwa = k / "dwa.srj";
    RJZapiszPlik(dwa, "wersja mrj 1 utf8 tab 0\r\npociag\t1\r\nA\tabc\txyz\r\n");
    skrypt->Pliki = {dwa};
    pudelka.Log.clear();
    Kliknij("btnPlikWczytaj");
    ASSERT_EQ(pudelka.Log.size(), 1u);
    EXPECT_EQ(pudelka.Log[0], "Uwaga|Plik \"dwa.srj\" wczytano, ale nie w całości. Liczba wierszy pominiętych lub "
                              "odczytanych niepełnie: 1\n\nwiersz 3: nieczytelny czas \"abc\" w kolumnie prz, przyjęto "
                              "brak czasu\nwiersz 3: nieczytelny czas \"xyz\" w kolumnie odj, przyjęto brak czasu|48");
}

TEST_F(RJOkno, UnsavedChangesAreAskedAboutOnlyWithTrains)
{
    TfrmMain& o = Okno();
    // The flag is set by hand, so a question could come only from the flag. With no train in the
    // document there is nothing to lose and the dialog opens directly.
    o.UstawZmieniono(true);
    EXPECT_EQ(S(o.lblStatus1->text()), "zmieniono");
    skrypt->Pliki = {demo};
    Kliknij("btnPlikWczytaj");
    EXPECT_TRUE(pudelka.Log.empty()) << "no train, no question";
    EXPECT_EQ(o.MRJ().LiczbaTras(), 24);
    EXPECT_FALSE(o.Zmieniono());

    o.UstawZmieniono(true);
    // The answer to the next box. When none is queued the recorder answers so that the command
    // goes on, as the second "Nowy" below shows.
    pudelka.Odpowiedzi = {IDCANCEL};
    Kliknij("btnPlikNowy");
    EXPECT_EQ(pudelka.Log.back(), "Nowy|Niezapisane zmiany zostaną utracone, kontynuować?|33");
    EXPECT_EQ(o.MRJ().LiczbaTras(), 24);
    pudelka.Odpowiedzi = {IDCANCEL};
    // Refusing means that the window ignores the close event; the train list is untouched.
    EXPECT_FALSE(Zamyka());
    EXPECT_EQ(pudelka.Log.back(), "Zamknij|Niezapisane zmiany zostaną utracone, na pewno zamknąć?|33");
    pudelka.Odpowiedzi = {IDCANCEL};
    skrypt->Pliki = {demo};
    Kliknij("btnPlikWczytaj");
    EXPECT_EQ(pudelka.Log.back(), "Wczytaj|Niezapisane zmiany zostaną utracone, kontynuować?|33");
    // The only entry is the dialog of the first load. The cancelled command never got as far as
    // its own, although an answer for it was queued.
    EXPECT_EQ(skrypt->Pokazane.size(), 1u) << "the dialog comes after the question";

    // Copied before the command, because a new document keeps the row formats of the one before
    // it.
    const TOUArrayOfString formaty = o.MRJ().Formaty();
    Kliknij("btnPlikNowy");
    EXPECT_EQ(o.MRJ().LiczbaTras(), 0);
    EXPECT_EQ(S(o.lblPlikNazwa->text()), "");
    // The two paths part here: the name to save under is cleared, so that the new document is not
    // tied to the old file, while the path last opened stays.
    EXPECT_EQ(o.PlikZapisywany, "");
    EXPECT_EQ(o.PlikOtwierany, demo);
    EXPECT_EQ(S(o.lblStatus0->text()), "0 pociągów");
    EXPECT_EQ(o.MRJ().Formaty(), formaty);
    EXPECT_FALSE(o.Zmieniono());
    EXPECT_TRUE(Zamyka());
}

TEST_F(RJOkno, SavingWritesTheFileAndAsksBeforeOverwriting)
{
    TfrmMain& o = Okno({QString::fromStdString(demo)});
    const std::string nowy = k / "kopia.srj";
    skrypt->Pliki = {nowy};
    o.UstawZmieniono(true);
    Kliknij("btnPlikZapisz");
    EXPECT_EQ(skrypt->Pokazane.back(), "Zapisz|*.srj (*.srj);;*.* (*)|" + demo);
    EXPECT_TRUE(pudelka.Log.empty());
    EXPECT_EQ(RJCzytajPlik(nowy), RJCzytajPlik(demo)) << "the demo timetable comes back byte for byte";
    EXPECT_EQ(S(o.lblPlikNazwa->text()), "kopia.srj");
    // Saving under a new name moves the document to it: the name shown and the path change with
    // it, and the flag is cleared.
    EXPECT_EQ(o.PlikOtwierany, nowy);
    EXPECT_FALSE(o.Zmieniono());

    // The second save to that name asks; Cancel writes nothing.
    o.MRJ().UstawAtrTrasy(0, "numer", "99");
    skrypt->Pliki = {nowy};
    pudelka.Odpowiedzi = {IDCANCEL};
    Kliknij("btnPlikZapisz");
    EXPECT_EQ(pudelka.Log, (std::vector<std::string>{"Zapisz|Plik istnieje, nadpisać?|33"}));
    EXPECT_EQ(RJCzytajPlik(nowy), RJCzytajPlik(demo));
    skrypt->Pliki = {nowy};
    Kliknij("btnPlikZapisz");
    // No answer is queued this time, so the box lets the save go on. The tab after the 99 makes
    // sure that the whole number is matched.
    EXPECT_NE(RJCzytajPlik(nowy).find("pociag\t99\t"), std::string::npos);

    // A folder that does not exist: an error box, nothing else changes.
    skrypt->Pliki = {k / "brak/x.srj"};
    // Set first, so that the check below can tell whether a failed save leaves the flag alone.
    o.UstawZmieniono(true);
    Kliknij("btnPlikZapisz");
    EXPECT_EQ(pudelka.Log.back(), "Błąd|Nie można zapisać pliku " + (k / "brak/x.srj") +
                                      ": nie można go utworzyć (nie ma takiego folderu albo nie wolno w nim "
                                      "zapisywać).|16")
        << "the reason in Polish";
    EXPECT_TRUE(o.Zmieniono());
    EXPECT_EQ(o.PlikOtwierany, nowy);
}

TEST_F(RJOkno, CompanionFilesAndTheDiagramHourComeWithTheTimetable)
{
    // Written before the window is built, because they are looked for while the timetable is
    // loaded. The space in the line's name stands as an underscore in the file names. One letter
    // is enough inside, as only the paths are checked.
    RJZapiszPlik(k / "Jarzębin_Wschód.owr", "x");
    RJZapiszPlik(k / "Jarzębin_Wschód.owt", "x");
    const std::string plik = k / "l.srj";
    RJZapiszPlik(plik, "wersja mrj 1 utf8 tab 0\r\ninfo\tlinia=Jarzębin Wschód\tdgodzp=06:00\r\n");
    TfrmMain& o = Okno({QString::fromStdString(plik)});
    EXPECT_EQ(o.PlikOdcinkow, k / "Jarzębin_Wschód.owr");
    EXPECT_EQ(o.PlikTorow, k / "Jarzębin_Wschód.owt");
    // The diagram starts at 06:00, which is 6/24 of a day, and its centre comes out one hour
    // later, at 7/24.
    EXPECT_DOUBLE_EQ(o.CzasSrodka, 7.0 / 24.0);

    // A "post" naming another folder is not followed.
    RJZapiszPlik(k / "poza.owr", "x");
    std::filesystem::create_directories(k / "pod");
    // Seen from the folder pod, "../poza" leads to a file that does exist. The path stays empty
    // because it leaves the timetable's folder, not because the file is absent.
    RJZapiszPlik(k / "pod/m.srj", "wersja mrj 1 utf8 tab 0\r\ninfo\tpost=../poza\r\n");
    TfrmMain& p = Okno({QString::fromStdString(k / "pod/m.srj")});
    EXPECT_EQ(p.PlikOdcinkow, "");
}

TEST_F(RJOkno, TheRowFormatIsCleanedAndCheckedBeforeItIsKept)
{
    TfrmMain& o = Okno();
    // A function in Modalne stands in for the user while the dialog is open. The cast is not
    // checked, so the queued functions have to match the dialogs in the order they are opened.
    skrypt->Modalne = {[](QDialog& d) {
        auto& m = static_cast<TfrmMemoBox&>(d);
        EXPECT_EQ(S(m.Memo->toPlainText()), "format pociag numer wlasc\nformat punkt nazwa prz odj wlasc");
        // isHidden tells whether a button was hidden on purpose, whether or not the dialog is on
        // the screen. The same box serves the help on the days further below, with the buttons and
        // the read-only state the other way round.
        EXPECT_FALSE(m.btnZapisz->isHidden());
        EXPECT_TRUE(m.btnZamknij->isHidden());
        EXPECT_FALSE(m.Memo->isReadOnly());
        // Commas and tabs come out as spaces and the empty line is dropped. A comma with one space
        // after it leaves one space, with two spaces it leaves two, hence the wide gap in the
        // second expected row.
        m.Memo->setPlainText("format, pociag,numer\tdni wlasc\n\nformat,  punkt nazwa prz odj wlasc\n");
        m.btnZapisz->click();
    }};
    Kliknij("btnPlikFormat");
    EXPECT_EQ(skrypt->Pokazane.back(), "Definicja formatu wierszy pliku rozkładu");
    EXPECT_EQ(o.FormatPliku,
              (TOUArrayOfString{"format pociag numer dni wlasc", "format  punkt nazwa prz odj wlasc"}));
    EXPECT_TRUE(o.Zmieniono());

    // Anuluj keeps it; a layout the writer cannot write is refused.
    o.UstawZmieniono(false);
    skrypt->Modalne = {[](QDialog& d) {
        auto& m = static_cast<TfrmMemoBox&>(d);
        m.Memo->setPlainText("x");
        m.btnAnuluj->click();
    }};
    Kliknij("btnPlikFormat");
    skrypt->Modalne = {[](QDialog& d) {
        auto& m = static_cast<TfrmMemoBox&>(d);
        m.Memo->setPlainText("format pociag wlasc numer\nformat punkt nazwa");
        m.btnZapisz->click();
    }};
    Kliknij("btnPlikFormat");
    EXPECT_EQ(pudelka.Log.back(), "Błąd|Format wierszy nie został zmieniony: kolumna wlasc nie jest ostatnią kolumną "
                                  "wiersza formatu: \"format pociag wlasc numer\"|16");
    // This is the format kept by the first dialog, so the refusal drops both rows, including the
    // second one, which has no fault of its own named.
    EXPECT_EQ(o.FormatPliku,
              (TOUArrayOfString{"format pociag numer dni wlasc", "format  punkt nazwa prz odj wlasc"}));
    EXPECT_FALSE(o.Zmieniono());
}

TEST_F(RJOkno, FileAttributesAreShownAgainUntilTheyPass)
{
    TfrmMain& o = Okno({QString::fromStdString(demo)});
    EXPECT_EQ(o.AtrPliku, nullptr);
    // Both queued functions are copies of one lambda, but they hold this counter by reference, so
    // the second showing knows that it is the second.
    int pokazanie = 0;
    const auto dialog = [&](QDialog& d) {
        auto& r = static_cast<TfrmRozWlasc&>(d);
        QTableWidget* g = r.sgRozWlasc;
        ++pokazanie;
        if (pokazanie == 1) {
            // The catalogue's rows with the file's values on top.
            EXPECT_EQ(S(g->item(0, 0)->text()), "post");
            EXPECT_EQ(S(g->item(0, 1)->text()), "Jarzębin");
            // A second row for "post", in capitals. It is reported as a duplicate, so the names
            // are compared without regard to case.
            g->setItem(10, 0, new QTableWidgetItem("POST"));
            g->setItem(10, 1, new QTableWidgetItem("X"));
        } else {
            EXPECT_EQ(S(g->item(10, 1)->text()), "X") << "the entries stay";
            // The added row is emptied, name and value, which ends the clash, and row 0 gets the
            // value that is to be stored.
            g->item(10, 0)->setText("");
            g->item(10, 1)->setText("");
            g->item(0, 1)->setText("Lipowa");
        }
        r.btnZapisz->click();
    };
    skrypt->Modalne = {dialog, dialog};
    Kliknij("btnPlikAtr");
    EXPECT_EQ(pokazanie, 2);
    // One box for two showings: the second set of entries passed.
    EXPECT_EQ(pudelka.Log, (std::vector<std::string>{"Błąd|Wprowadzone atrybuty zawierają błędy:\n\nZdublowany "
                                                     "atrybut post|64"}));
    EXPECT_EQ(o.MRJ().AtrPliku("post"), "Lipowa");
    EXPECT_EQ(o.MRJ().AtrPliku("tytul"), "Jarzębin, rozkład przykładowy");
    EXPECT_TRUE(o.Zmieniono());

    // Closed without Zapisz: nothing changes.
    o.UstawZmieniono(false);
    // The value is typed but no button is pressed, so the dialog ends without saving.
    skrypt->Modalne = {[](QDialog& d) { static_cast<TfrmRozWlasc&>(d).sgRozWlasc->item(0, 1)->setText("Y"); }};
    Kliknij("btnPlikAtr");
    EXPECT_EQ(o.MRJ().AtrPliku("post"), "Lipowa");
    EXPECT_FALSE(o.Zmieniono());
}

TEST_F(RJOkno, TrainsAreAddedDuplicatedMovedDeletedAndSorted)
{
    TfrmMain& o = Okno();
    // Nothing selected: the new train goes first.
    o.edPocNumer->setText("2");
    // The value cell may have no item yet while no value is set, so one is made when needed.
    // Either way the first attribute, rodz, gets "R".
    o.sgPocWlasc->item(0, 1) ? o.sgPocWlasc->item(0, 1)->setText("R")
                             : o.sgPocWlasc->setItem(0, 1, new QTableWidgetItem("R"));
    Kliknij("btnPocNowy");
    EXPECT_EQ(Numery(), (std::vector<std::string>{"2"}));
    EXPECT_EQ(o.MRJ().AtrTrasy(0, "rodz"), "R");
    EXPECT_TRUE(o.Zmieniono());
    EXPECT_EQ(S(o.lblStatus0->text()), "1 pociągów");
    // With the last train selected the new one goes last.
    o.edPocNumer->setText("10");
    Kliknij("btnPocNowy");
    EXPECT_EQ(Numery(), (std::vector<std::string>{"2", "10"}));
    EXPECT_EQ(o.WybranyPociag(), 1);
    o.sgWykaz->setCurrentCell(0, 0);
    // Typed after the row is selected, since the selection fills the fields with that train's
    // values and would overwrite the number.
    o.edPocNumer->setText("1");
    Kliknij("btnPocNowy");
    EXPECT_EQ(Numery(), (std::vector<std::string>{"2", "1", "10"}));

    // Duplicate: the copy right after its train, selected.
    o.MRJ().DodajPunkt(0, "A", -1, 0.25);
    o.sgWykaz->setCurrentCell(0, 0);
    Kliknij("btnPocPowiel");
    EXPECT_EQ(Numery(), (std::vector<std::string>{"2", "2", "1", "10"}));
    EXPECT_EQ(o.WybranyPociag(), 1);
    EXPECT_EQ(o.MRJ().LiczbaPunktow(1), 1);

    // Move down and up; at the ends nothing happens.
    o.sgWykaz->setCurrentCell(2, 0);
    Kliknij("btnPocWDol");
    EXPECT_EQ(Numery(), (std::vector<std::string>{"2", "2", "10", "1"}));
    EXPECT_EQ(o.WybranyPociag(), 3);
    Kliknij("btnPocWDol");
    EXPECT_EQ(Numery(), (std::vector<std::string>{"2", "2", "10", "1"}));
    Kliknij("btnPocWGore");
    EXPECT_EQ(o.WybranyPociag(), 2);
    EXPECT_EQ(Numery(), (std::vector<std::string>{"2", "2", "1", "10"}));

    // Sort by kind and number, then by time (the trains with a point last).
    Kliknij("btnPocSortR");
    EXPECT_EQ(Numery(), (std::vector<std::string>{"1", "10", "2", "2"}));
    Kliknij("btnPocSortT");
    EXPECT_EQ(Numery(), (std::vector<std::string>{"1", "10", "2", "2"}));
    EXPECT_EQ(o.MRJ().LiczbaPunktow(2), 1);

    // Delete asks first.
    o.sgWykaz->setCurrentCell(1, 0);
    pudelka.Odpowiedzi = {IDCANCEL};
    Kliknij("btnPocUsun");
    EXPECT_EQ(pudelka.Log.back(), "Usuń|Na pewno usunąć trasę 10?|33");
    EXPECT_EQ(o.MRJ().LiczbaTras(), 4);
    // The same row is still selected after the cancelled question, and with no answer queued the
    // box now lets the deletion go on.
    Kliknij("btnPocUsun");
    EXPECT_EQ(Numery(), (std::vector<std::string>{"1", "2", "2"}));

    // No train: duplicate and delete say so, the moves say nothing.
    Kliknij("btnPlikNowy");
    // Drops the question that "Nowy" has just asked about the unsaved changes, so that the log
    // holds only what the four clicks below add.
    pudelka.Log.clear();
    Kliknij("btnPocPowiel");
    Kliknij("btnPocUsun");
    Kliknij("btnPocWGore");
    Kliknij("btnTrNowy");
    // Three boxes for four clicks: duplicate, delete and the new route point complain, the move
    // does not. The round brackets make a vector of three equal entries.
    EXPECT_EQ(pudelka.Log, (std::vector<std::string>(3, "Błąd|Niepoprawne zaznaczenie.|16")));
}

TEST_F(RJOkno, TrainFieldsAreStoredOnlyWhenTheAttributesPass)
{
    TfrmMain& o = Okno({QString::fromStdString(demo)});
    o.edPocNumer->setText("31199");
    o.edPocDni->setText("6,7");
    // The attribute is already in the catalogue, so a second row for it is one fault and the value
    // -1 another; both are listed in a single box. The number and the days come from fields of
    // their own and are stored all the same.
    o.sgPocWlasc->setItem(49, 0, new QTableWidgetItem("obieglp"));
    o.sgPocWlasc->setItem(49, 1, new QTableWidgetItem("-1"));
    Kliknij("btnPocZapisz");
    EXPECT_EQ(pudelka.Log.back(), "Błąd|Nie można zapisać atrybutów, wprowadzone atrybuty zawierają błędy:\n\n"
                                  "Zdublowany atrybut obieglp\nNieprawidłowa wartość atrybutu obieglp|64");
    EXPECT_EQ(o.MRJ().NumerTrasy(0), "31199");
    EXPECT_EQ(o.MRJ().AtrTrasy(0, "dni"), "6,7");
    EXPECT_EQ(o.MRJ().AtrTrasy(0, "obieglp"), "");
    EXPECT_EQ(Komorka(o.sgWykaz, 0, 1), "31199");
    EXPECT_TRUE(o.Zmieniono());

    // "Wyczyść" leaves the catalogue rows without values; storing then
    // removes the attributes.
    Kliknij("btnPocWyczysc");
    EXPECT_EQ(S(o.edPocNumer->text()), "");
    EXPECT_EQ(S(o.sgPocWlasc->item(0, 0)->text()), "rodz");
    EXPECT_EQ(S(o.sgPocWlasc->item(0, 1)->text()), "");
    o.edPocNumer->setText("31101");
    Kliknij("btnPocZapisz");
    // Storing replaces the train's attributes with what the grid holds, so rows without values
    // remove them, and the emptied days field removes the days.
    EXPECT_TRUE(o.MRJ().EdAtrybutyTrasy(0).empty());
    EXPECT_EQ(o.MRJ().AtrTrasy(0, "dni"), "");

    // The days help.
    Kliknij("btnPocDniOpis");
    // Open after the click has returned and with nothing queued in the script: the help does not
    // hold up the window as the format editor does.
    EXPECT_TRUE(o.frmMemoBox->isVisible());
    EXPECT_EQ(S(o.frmMemoBox->windowTitle()), "Opis formatu dni uruchomienia");
    EXPECT_TRUE(o.frmMemoBox->Memo->isReadOnly());
    EXPECT_TRUE(o.frmMemoBox->btnZapisz->isHidden());
    EXPECT_FALSE(o.frmMemoBox->btnZamknij->isHidden());
    // A block is one line of the text, so this number has to change with the help text.
    EXPECT_EQ(o.frmMemoBox->Memo->document()->blockCount(), 22);
    o.frmMemoBox->btnZamknij->click();
    EXPECT_FALSE(o.frmMemoBox->isVisible());
}

TEST_F(RJOkno, TypeAheadSelectsByTheNumbersBeginning)
{
    TfrmMain& o = Okno({QString::fromStdString(demo)});
    Klawisz(o.sgWykaz, Qt::Key_4);
    EXPECT_EQ(Komorka(o.sgWykaz, o.WybranyPociag(), 1), "441001");
    // Not yet a pause: the keys below carry on from the first 4, and together they spell 441005.
    // Had the search started again, they would spell 4 1 0 0 5 after a new first 4, and the first
    // key would be lost.
    tiki += 1500;
    Klawisz(o.sgWykaz, Qt::Key_4);
    Klawisz(o.sgWykaz, Qt::Key_1);
    Klawisz(o.sgWykaz, Qt::Key_0);
    Klawisz(o.sgWykaz, Qt::Key_0);
    Klawisz(o.sgWykaz, Qt::Key_5);
    EXPECT_EQ(Komorka(o.sgWykaz, o.WybranyPociag(), 1), "441005");
    // rfind from position 0 can match only at the beginning, so this is a test of the prefix.
    EXPECT_EQ(S(o.lblTrPociag->text()).rfind("TMS 441005", 0), 0u);
    // No match: the selection stays; after a pause the search starts again.
    Klawisz(o.sgWykaz, Qt::Key_9);
    EXPECT_EQ(Komorka(o.sgWykaz, o.WybranyPociag(), 1), "441005");
    // A gap of 1500 ticks kept the typed text, 2001 drops it. Then 3 and 8 make "38", which passes
    // over the numbers that start with 31.
    tiki += 2001;
    Klawisz(o.sgWykaz, Qt::Key_3);
    Klawisz(o.sgWykaz, Qt::Key_8);
    EXPECT_EQ(Komorka(o.sgWykaz, o.WybranyPociag(), 1), "38101");
}

TEST_F(RJOkno, ColumnsAreChosenByTheirKeys)
{
    TfrmMain& o = Okno({QString::fromStdString(demo)});
    // Spaces around a key are ignored, and the empty entry between the commas still makes a
    // column. That gives four: numer, obiegn, one without a key, and dni in column 3.
    skrypt->Teksty = {"numer, obiegn,,dni"};
    Kliknij("btnPocKolumny");
    EXPECT_EQ(skrypt->Pokazane.back(),
              "Wyświetlane kolumny wykazu|Podaj nazwy atrybutów dla kolejnych kolumn, rozdzielone przecinkami:|"
              "rodz, numer, stacjap, stacjak, odjp, przk, przewoznik|400");
    ASSERT_EQ(o.sgWykaz->columnCount(), 4);
    EXPECT_EQ(S(o.sgWykaz->horizontalHeaderItem(1)->text()), "obiegn");
    EXPECT_EQ(Komorka(o.sgWykaz, 0, 3), "1-5");
    skrypt->Teksty = {""};
    Kliknij("btnPocKolumny");
    EXPECT_EQ(o.sgWykaz->columnCount(), 4);

    skrypt->Teksty = {"nazwa,km"};
    Kliknij("btnTrKolumny");
    EXPECT_EQ(skrypt->Pokazane.back().rfind("Wyświetlane kolumny trasy|", 0), 0u);
    ASSERT_EQ(o.sgTrasa->columnCount(), 2);
    EXPECT_EQ(Komorka(o.sgTrasa, 2, 1), "22.1");
}

TEST_F(RJOkno, RoutePointsAreEditedWithPlusTimes)
{
    TfrmMain& o = Okno({QString::fromStdString(demo)});
    o.pcMain->setCurrentIndex(1);
    Kliknij("btnTrNast");
    EXPECT_EQ(S(o.lblTrPociag->text()), "R 31102 (2/24)");
    Kliknij("btnTrPoprz");
    // The second click finds the first train selected and changes nothing.
    Kliknij("btnTrPoprz");
    EXPECT_EQ(S(o.lblTrPociag->text()), "R 31101 (1/24)");

    // A point added after the first one: "+3" after its departure 06:20.
    o.sgTrasa->setCurrentCell(0, 0);
    o.edPktNazwa->setText("Wierzbno");
    o.edPktPrz->setText("+3");
    // Counts from the arrival just worked out: 06:20 and 3 minutes is 06:23, one more is 06:24, so
    // the stop is "1,0". The next point keeps its 06:27.
    o.edPktOdj->setText("+1");
    o.edPktTor->setText("2");
    o.edPktTMin->setText("1");
    Kliknij("btnTrNowy");
    ASSERT_EQ(o.sgTrasa->rowCount(), 4);
    EXPECT_EQ(o.WybranyPunkt(), 1);
    EXPECT_EQ(Komorka(o.sgTrasa, 1, 0), "Wierzbno");
    EXPECT_EQ(Komorka(o.sgTrasa, 1, 1), "06:23:00");
    EXPECT_EQ(Komorka(o.sgTrasa, 1, 2), "06:24:00");
    EXPECT_EQ(Komorka(o.sgTrasa, 1, 3), "1,0");
    EXPECT_EQ(Komorka(o.sgTrasa, 2, 1), "06:27:00");
    EXPECT_EQ(o.MRJ().AtrPunktu(0, 1, "tmin", false), "1");
    EXPECT_EQ(o.MRJ().AtrPunktu(0, 1, "tor", false), "2");
    // The field shows the time that was stored in place of the "+3" that was typed, so storing the
    // point again does not add the minutes a second time.
    EXPECT_EQ(S(o.edPktPrz->text()), "06:23:00");
    EXPECT_TRUE(o.Zmieniono());

    // "+0" is the arrival's time for the departure only; typed into the
    // arrival it is read as a time of day, as on the first point.
    o.edPktPrz->setText("+0");
    o.edPktOdj->setText("+0");
    Kliknij("btnTrZapisz");
    EXPECT_EQ(o.MRJ().AtrPunktu(0, 1, "prz", false), "00:00:00");
    EXPECT_EQ(o.MRJ().AtrPunktu(0, 1, "odj", false), "00:00:00");
    o.edPktPrz->setText("06:23");
    o.edPktOdj->setText("+0");
    Kliknij("btnTrZapisz");
    EXPECT_EQ(o.MRJ().AtrPunktu(0, 1, "odj", false), "06:23:00");
    EXPECT_EQ(S(o.edPktOdj->text()), "06:23:00");
    o.sgTrasa->setCurrentCell(0, 0);
    o.edPktOdj->setText("+5");
    Kliknij("btnTrZapisz");
    EXPECT_EQ(o.MRJ().AtrPunktu(0, 0, "odj", false), "05:00:00") << "stored as typed: five o'clock";
    EXPECT_EQ(Komorka(o.sgWykaz, 0, 4), "05:00:00") << "the first point refreshes the list";

    // Moving and deleting points.
    o.sgTrasa->setCurrentCell(1, 0);
    Kliknij("btnTrWDol");
    EXPECT_EQ(Komorka(o.sgTrasa, 2, 0), "Wierzbno");
    EXPECT_EQ(o.WybranyPunkt(), 2);
    pudelka.Odpowiedzi = {IDCANCEL};
    Kliknij("btnTrUsun");
    EXPECT_EQ(pudelka.Log.back(), "Usuń|Na pewno usunąć punkt Wierzbno trasy 31101?|33");
    EXPECT_EQ(o.sgTrasa->rowCount(), 4);
    Kliknij("btnTrUsun");
    EXPECT_EQ(o.sgTrasa->rowCount(), 3);
    // The first point cannot go higher, so the click changes nothing.
    o.sgTrasa->setCurrentCell(0, 0);
    Kliknij("btnTrWGore");
    EXPECT_EQ(Komorka(o.sgTrasa, 0, 0), "Olszanka");

    // "Wyczyść" on the route leaves the train's grid alone.
    Kliknij("btnTrWyczysc");
    EXPECT_EQ(S(o.edPktNazwa->text()), "");
    EXPECT_EQ(S(o.sgPocWlasc->item(0, 1)->text()), "R");
    EXPECT_EQ(S(o.sgPktWlasc->item(0, 0)->text()), "numer");
}

TEST_F(RJOkno, TimeAndNumberFieldsRefuseWhatIsNoTimeOrNumber)
{
    TfrmMain& o = Okno({QString::fromStdString(demo)});
    o.pcMain->setCurrentIndex(1);
    o.sgTrasa->setCurrentCell(1, 0);
    ASSERT_EQ(S(o.edPktNazwa->text()), "Jarzębin");
    // The kilometre's row of the point's attribute grid.
    int km = -1;
    for (int r = 0; r < o.sgPktWlasc->rowCount(); ++r) {
        if (o.sgPktWlasc->item(r, 0) != nullptr && S(o.sgPktWlasc->item(r, 0)->text()) == "km") km = r;
    }
    ASSERT_GE(km, 0);
    const std::string czas = "Czas podaje się jako hh:mm lub hh:mm:ss (godziny od 0 do 23), \"+N\" (minuty po "
                             "poprzednim czasie) albo \"-\" (brak czasu).";
    // One kind of entry serves the edit fields and the grid cell alike: it knows how to type a
    // text into its control and how to read back what the control shows.
    struct TPrzypadek {
        std::function<void(const QString&)> Wpisz;
        std::function<std::string()> Pokazane;
        const char* Tekst;
        std::string Komunikat;  // empty: taken
        const char* Uwaga;
    };
    const auto pole = [](QLineEdit* e) {
        return std::make_pair([e](const QString& t) { e->setText(t); }, [e] { return S(e->text()); });
    };
    const auto [prz, przPokaz] = pole(o.edPktPrz);
    const auto [odj, odjPokaz] = pole(o.edPktOdj);
    const auto [tmin, tminPokaz] = pole(o.edPktTMin);
    // The item is fetched again at each call rather than kept, because a refresh of the grid may
    // put a new item in its place.
    const auto kmWpisz = [&](const QString& t) { o.sgPktWlasc->item(km, 1)->setText(t); };
    const auto kmPokaz = [&] { return S(o.sgPktWlasc->item(km, 1)->text()); };
    // The number with twenty digits does not fit in 64 bits, so it tests the reading of the number
    // itself and not only the limit of 23 hours.
    const TPrzypadek przypadki[] = {
        {odj, odjPokaz, "25:99", "Niepoprawny czas odjazdu: \"25:99\". " + czas, "no hour 25"},
        {odj, odjPokaz, "10:60", "Niepoprawny czas odjazdu: \"10:60\". " + czas, "no minute 60"},
        {prz, przPokaz, "abc", "Niepoprawny czas przyjazdu: \"abc\". " + czas, "no time at all"},
        {prz, przPokaz, "+abc", "Niepoprawny czas przyjazdu: \"+abc\". " + czas, "a plus and no number"},
        {prz, przPokaz, "99999999999999999999", "Niepoprawny czas przyjazdu: \"99999999999999999999\". " + czas,
         "an hour too large to hold"},
        {tmin, tminPokaz, "abc", "Niepoprawny minimalny postój: \"abc\". Postój podaje się w minutach, liczbą.",
         "a stop that is no number"},
        {kmWpisz, kmPokaz, "abc", "Niepoprawny kilometr: \"abc\". Kilometr podaje się liczbą, np. 14,6.",
         "a kilometre that is no number"},
    };
    for (const TPrzypadek& p : przypadki) {
        SCOPED_TRACE(p.Uwaga);
        // Read before the wrong text is typed. As the refusal puts this value back, the next case
        // starts with a single wrong field and gets a single box.
        const std::string przed = p.Pokazane();
        pudelka.Log.clear();
        p.Wpisz(Q(p.Tekst));
        Kliknij("btnTrZapisz");
        // An ASSERT, because the next line reads the first entry of the log.
        ASSERT_EQ(pudelka.Log.size(), 1u);
        EXPECT_EQ(pudelka.Log[0], "Błąd|" + p.Komunikat + "|16");
        EXPECT_EQ(p.Pokazane(), przed) << "the old value is shown again";
        EXPECT_FALSE(o.Zmieniono());
    }
    // Nothing of the point changed: its stop stays.
    EXPECT_EQ(o.MRJ().AtrPunktu(0, 1, "prz", false), "06:27:00");
    EXPECT_EQ(o.MRJ().AtrPunktu(0, 1, "odj", false), "06:30:00");
    EXPECT_EQ(o.MRJ().AtrPunktu(0, 1, "km", false), "14.6");
    EXPECT_EQ(Komorka(o.sgTrasa, 1, 3), "3,0");

    // A new point with a time that is none is not added.
    const int punkty = o.sgTrasa->rowCount();
    // Midnight at the end of the day is refused as well, as the hours go from 0 to 23.
    o.edPktOdj->setText("24:00");
    Kliknij("btnTrNowy");
    EXPECT_EQ(o.sgTrasa->rowCount(), punkty);
    EXPECT_EQ(pudelka.Log.back().rfind("Błąd|Niepoprawny czas odjazdu: \"24:00\".", 0), 0u);

    // What is a time, a number or "-" is taken.
    pudelka.Log.clear();
    // The spaces around it are dropped, one digit will do for the hour and a dot may stand for the
    // colon: 06:28:00. In the departure below the half second is cut off, which leaves 06:31:30.
    o.edPktPrz->setText(" 6.28 ");
    o.edPktOdj->setText("06:31:30.5");
    o.edPktTMin->setText("1,5");
    // Unlike the shortest stop, which is stored as "1.5", the kilometre keeps the comma it was
    // typed with.
    kmWpisz("14,75");
    Kliknij("btnTrZapisz");
    // The text after "<<" is evaluated only when the check fails, and then the log has a first
    // entry to show.
    EXPECT_TRUE(pudelka.Log.empty()) << pudelka.Log.front();
    EXPECT_EQ(o.MRJ().AtrPunktu(0, 1, "prz", false), "06:28:00");
    EXPECT_EQ(o.MRJ().AtrPunktu(0, 1, "odj", false), "06:31:30");
    EXPECT_EQ(o.MRJ().AtrPunktu(0, 1, "tmin", false), "1.5");
    EXPECT_EQ(o.MRJ().AtrPunktu(0, 1, "km", false), "14,75");
    o.edPktOdj->setText("-");
    Kliknij("btnTrZapisz");
    EXPECT_EQ(o.MRJ().Punkt(0, 1).Odj, o.MRJ().Punkt(0, 1).Prz) << "no departure: a middle point's is its arrival";
    EXPECT_TRUE(pudelka.Log.empty());
}

TEST_F(RJOkno, TheGroupOfDescriptionsKeepsTheTypedValues)
{
    TfrmMain& o = Okno({QString::fromStdString(demo)});
    auto wartosc = [&](const char* Nazwa) {
        return o.AtrPociagu->GetValue(Nazwa);
    };
    // Put into a row of the grid without pressing "Zapisz", so the value exists only among the
    // typed entries when the group changes.
    o.sgPocWlasc->setItem(45, 0, new QTableWidgetItem("wswdr"));
    o.sgPocWlasc->setItem(45, 1, new QTableWidgetItem("1"));
    // One box narrows both catalogues, to 11 attributes for the train and 6 for the point. What
    // was typed has to survive this and the change to the larger group after it.
    o.cbOpisWlasc->setCurrentIndex(0);
    EXPECT_EQ(wartosc("wswdr"), "1");
    EXPECT_EQ(o.AtrPociagu->Catalog.Dict.size(), 11u);
    EXPECT_EQ(o.AtrPunktu->Catalog.Dict.size(), 6u);
    EXPECT_EQ(wartosc("rodz"), "R");
    o.cbOpisWlasc->setCurrentIndex(3);
    EXPECT_EQ(o.AtrPociagu->Catalog.Dict.size(), 40u);
    EXPECT_EQ(wartosc("wswdr"), "1");
}

TEST_F(RJOkno, AUsersRoundReachesTheSimulator)
{
    TfrmMain& o = Okno({QString::fromStdString(demo)});
    o.pcMain->setCurrentIndex(1);
    o.sgTrasa->setCurrentCell(1, 0);
    EXPECT_EQ(S(o.edPktOdj->text()), "06:30:00");
    o.edPktOdj->setText("06:31");
    Kliknij("btnTrZapisz");
    EXPECT_EQ(Komorka(o.sgTrasa, 1, 2), "06:31:00");
    // From 06:27 to 06:31 the stop is four minutes.
    EXPECT_EQ(Komorka(o.sgTrasa, 1, 3), "4,0");
    EXPECT_EQ(S(o.lblStatus1->text()), "zmieniono");
    skrypt->Pliki = {demo};
    Kliknij("btnPlikZapisz");
    EXPECT_EQ(pudelka.Log, (std::vector<std::string>{"Zapisz|Plik istnieje, nadpisać?|33"}));
    EXPECT_FALSE(o.Zmieniono());

    // The session reads the timetable file as it is.
    TOUArrayOfString linie;
    // The check goes through the loader and a fresh TMRJ, with nothing taken from the window, so
    // it sees only what reached the file.
    ASSERT_TRUE(TORVASimManager::_LoadTextFile(demo, "", linie, false, false));
    TMRJ m;
    m.WczytajPlik(linie);
    EXPECT_EQ(m.LiczbaTras(), 24);
    EXPECT_EQ(m.AtrPunktu(0, 1, "odj", false), "06:31:00");
    EXPECT_EQ(m.AtrPunktu(0, 1, "uwagieksp", false), "krzyżowanie z poc. 31102");
    EXPECT_EQ(m.AtrPliku("tytul"), "Jarzębin, rozkład przykładowy");
    const std::string tekst = RJCzytajPlik(demo);
    // The whole line is compared: only the departure differs from the demo timetable, and the
    // other fields, the order of the attributes and the line end are as before.
    EXPECT_NE(tekst.find("Jarzębin\t06:27:00\t06:31:00\tuwagieksp=krzyżowanie z poc. 31102\tkm=14.6\t"
                        "komunikat=Do pociągu 31101 wsiada grupa szkolna: odjazd dopiero na sygnał kierownika "
                        "pociągu\ttor=1\r\n"),
              std::string::npos)
        << "the point's attributes keep their order";
}

TEST_F(RJOkno, AnEditAndItsUndoingLeaveTheFileAsItWas)
{
    // Each on train 31103 (Olszanka 08:20, Jarzębin 08:27-08:30, Brzezie
    // 08:38), in a window of its own, saved into a new file.
    const auto punkt = [](TfrmMain& o, int r) { o.sgTrasa->setCurrentCell(r, 0); };
    // The kilometre typed into its row, or as a new row into the first row
    // without a name.
    const auto wartoscKm = [](TfrmMain& o, const char* v) {
        // The first row without a name is only remembered and the search goes on, because a "km"
        // row further down has to be used when there is one. A second row of that name would be
        // refused as a duplicate.
        int wolny = -1;
        for (int r = 0; r < o.sgPktWlasc->rowCount(); ++r) {
            QTableWidgetItem* n = o.sgPktWlasc->item(r, 0);
            const std::string nazwa = n != nullptr ? S(n->text()) : std::string();
            if (nazwa == "km") {
                o.sgPktWlasc->item(r, 1)->setText(Q(v));
                return;
            }
            if (nazwa.empty() && wolny < 0) wolny = r;
        }
        ASSERT_GE(wolny, 0);
        o.sgPktWlasc->setItem(wolny, 0, new QTableWidgetItem("km"));
        o.sgPktWlasc->setItem(wolny, 1, new QTableWidgetItem(Q(v)));
    };
    struct TPrzypadek {
        const char* Nazwa;
        std::function<void(TfrmMain&)> Zrob;
    };
    const TPrzypadek przypadki[] = {
        {"a point added after the last one and deleted",
         [&](TfrmMain& o) {
             punkt(o, 2);
             Kliknij("btnTrNowy");
             // The new point stands after the selected one and is itself selected, so the delete
             // below removes it and not one of the demo's points. An ASSERT here leaves only this
             // lambda.
             ASSERT_EQ(o.WybranyPunkt(), 3);
             Kliknij("btnTrUsun");
         }},
        {"a point added after a middle one and deleted",
         [&](TfrmMain& o) {
             punkt(o, 1);
             Kliknij("btnTrNowy");
             ASSERT_EQ(o.WybranyPunkt(), 2);
             Kliknij("btnTrUsun");
         }},
        {"a point added after the last one, that one stored as it is, the added one deleted",
         [&](TfrmMain& o) {
             punkt(o, 2);
             Kliknij("btnTrNowy");
             // For the moment the former last point is a middle one, and a middle point without a
             // departure takes its arrival for it. Once the added point is gone, nothing of that
             // may be left in the file.
             punkt(o, 2);
             Kliknij("btnTrZapisz");
             punkt(o, 3);
             Kliknij("btnTrUsun");
         }},
        {"the last point deleted and added again",
         [&](TfrmMain& o) {
             punkt(o, 2);
             Kliknij("btnTrUsun");
             // Selects the point that is now last, so that the new one goes after it. The fields
             // are cleared next, or that point's values would go into the new one.
             punkt(o, 1);
             Kliknij("btnTrWyczysc");
             o.edPktNazwa->setText("Brzezie");
             o.edPktPrz->setText("08:38");
             wartoscKm(o, "22.1");
             Kliknij("btnTrNowy");
         }},
        {"a middle point moved down and up again",
         [&](TfrmMain& o) {
             punkt(o, 1);
             // The selection follows the point, so the click up moves the same one back.
             Kliknij("btnTrWDol");
             Kliknij("btnTrWGore");
         }},
        {"a departure changed and changed back",
         [&](TfrmMain& o) {
             punkt(o, 1);
             o.edPktOdj->setText("08:31");
             Kliknij("btnTrZapisz");
             // Typed with seconds this time and without them before; both forms must be written to
             // the file alike.
             o.edPktOdj->setText("08:30:00");
             Kliknij("btnTrZapisz");
         }},
        {"a track changed and changed back",
         [&](TfrmMain& o) {
             punkt(o, 1);
             o.edPktTor->setText("3");
             Kliknij("btnTrZapisz");
             o.edPktTor->setText("1");
             Kliknij("btnTrZapisz");
         }},
        {"a kilometre changed and changed back",
         [&](TfrmMain& o) {
             punkt(o, 1);
             wartoscKm(o, "14.7");
             Kliknij("btnTrZapisz");
             wartoscKm(o, "14.6");
             Kliknij("btnTrZapisz");
         }},
        {"the last point stored as it is",
         [&](TfrmMain& o) {
             punkt(o, 2);
             Kliknij("btnTrZapisz");
         }},
        {"the train stored as it is",
         [&](TfrmMain& o) {
             o.pcMain->setCurrentIndex(0);
             Kliknij("btnPocZapisz");
         }},
        {"the train duplicated and the copy deleted",
         [&](TfrmMain& o) {
             o.pcMain->setCurrentIndex(0);
             Kliknij("btnPocPowiel");
             // The copy of row 2 is in row 3 and selected, so the deletion takes the copy and
             // leaves the train.
             ASSERT_EQ(o.WybranyPociag(), 3);
             Kliknij("btnPocUsun");
         }},
    };
    // Read once: the cases save into files of their own, so the demo stays the same for all of
    // them.
    const std::string oryginal = RJCzytajPlik(demo);
    int i = 0;
    for (const TPrzypadek& p : przypadki) {
        SCOPED_TRACE(p.Nazwa);
        TfrmMain& o = Okno({QString::fromStdString(demo)});
        o.sgWykaz->setCurrentCell(2, 0);
        o.pcMain->setCurrentIndex(1);
        ASSERT_EQ(S(o.lblTrPociag->text()), "R 31103 (3/24)");
        p.Zrob(o);
        // The flag tells that commands were carried out, not that the content differs; here it is
        // set although the file comes out the same.
        EXPECT_TRUE(o.Zmieniono());
        // A new name for each case, so that no question about overwriting gets into the log
        // counted at the end.
        const std::string plik = k / ("po" + std::to_string(i++) + ".srj");
        skrypt->Pliki = {plik};
        Kliknij("btnPlikZapisz");
        EXPECT_EQ(RJCzytajPlik(plik), oryginal);
    }
    // The four cases that delete a point and the one that deletes the copied train ask once each.
    // The recorder serves all the windows of the loop, so a box raised in any case would change
    // the number.
    EXPECT_EQ(pudelka.Log.size(), 5u) << "only the delete questions";
}

}  // namespace rj_okno_test
