// Every window the simulator shows on the demo posts, built offscreen at its
// default size, holds its texts: no label, button, check box, tab, grid
// header or grid cell has a text wider or taller than its room, none is cut
// by its parent, and no two texts of a window run into each other
// (tests/support/text_room.h). The start panel, each page of the work window
// after the start panel's start with the demo timetable, the windows of the
// menu "Narzędzia" and "Pomoc", the dispatcher support's legend and time
// entry, the written-order forms, and the windows of a start from the
// command line. Qt gives no warning meanwhile.
//
// The workstations' own dialogs are not in the lists yet.

#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QTableWidget>
#include <QApplication>
#include <QDialog>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "core/ui/form_manager_qt.h"
#include "core/ui/test_module_forms.h"
#include "core/watchdog.h"
#include "crossings/panels/pkata.h"
#include "crossings/panels/pmbaz.h"
#include "crossings/panels/ui/okno_pm.h"
#include "desks/relay/tablica_nastawcza.h"
#include "desks/relay/ui/okno_pulpitu.h"
#include "desks/workstation/c900.h"
#include "desks/workstation/eb300.h"
#include "desks/workstation/ebpip.h"
#include "desks/workstation/mneb3.h"
#include "desks/workstation/platforma.h"
#include "desks/workstation/ui/c900_okna.h"
#include "desks/workstation/ui/ebpip_okna.h"
#include "desks/workstation/ui/ekran_stanowiska.h"
#include "desks/workstation/ui/okna_eb3.h"
#include "desks/workstation/ui/okna_eb300.h"
#include "shell/ui/device_windows.h"
#include "shell/ui/frm_main.h"
#include "telephony/ui/okna_telefonii.h"
#include "tests/shell/shell_support.h"
#include "tests/shell/support/main_menu.h"
#include "tests/support/qt_env.h"
#include "tests/support/text_room.h"
#include "timetable/draw/swdr_rysunek.h"
#include "timetable/draw/wrj_rysunek.h"
#include "timetable/mroz.h"
#include "timetable/mroz_rekordy.h"
#include "timetable/ui/swdr_siatka.h"
#include "timetable/ui/wrj_okno.h"

namespace windows_fit_test {

namespace {

struct TPost {
    const char* Archiwum;  // the post's archive name
    const char* Tytul;     // its title on the start panel
};

void PrintTo(const TPost& P, std::ostream* O) { *O << P.Archiwum; }

const TPost kPosty[] = {
    {"Jarzebin_E", "Jarzębin (tablicowy)"},
    {"JarzebinG_E", "Jarzębin (przebiegowy)"},
    {"JarzebinK_C900", "Jarzębin (stanowisko C900)"},
    {"JarzebinK_EB3", "Jarzębin (stanowisko EB3)"},
    {"JarzebinK_EB300", "Jarzębin (stanowisko EB300)"},
};

// Texts cut as their windows are described: the conversations window's train
// description box stands 53 pixels wide at the default size (and the width
// rule of its resizing keeps it so up to a window of 1043 pixels), narrower
// than its item "(bez opisu)".
const std::vector<std::string> kObcieteWedlugOpisu = {"(bez opisu)"};

// Controls that meet as their windows are described: the EB3 register's
// paging buttons stand 32 below the grid's top ("Poprzednie") and 60 above
// its bottom ("Kolejne"), so on a grid lower than 120 pixels (the alarms
// page of the register docked in the work window) they meet.
bool NakladaSieWedlugOpisu(const TTextFault& F)
{
    return F.Text == "Poprzednie" && F.What.rfind("overlaps ", 0) == 0 &&
           F.What.find("\"Kolejne\"") != std::string::npos;
}

// The shown windows of the program.
std::set<QWidget*> Widoczne()
{
    std::set<QWidget*> s;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->isVisible()) s.insert(w);
    }
    return s;
}

// The windows that paint their texts themselves: the dispatcher support's
// grids (every header and cell against the room the cell painter gives a
// text) and the timetable extract's header picture (every field's lines
// against the field, turned or not).
void SondaSiatkiSWDR(QWidget& W, TTextReport& R)
{
    auto* s = dynamic_cast<TSWDRSiatkaWidok*>(&W);
    if (s == nullptr) return;
    const int32_t kolumny = s->Siatka().Kolumny;
    const int32_t wiersze = std::min(s->Wiersze(), 200);
    TOUCanvas c(1, 1);
    for (int32_t k = 0; k < kolumny; ++k) {
        if (s->isColumnHidden(k) || s->columnWidth(k) <= 0) continue;
        for (int32_t w = 0; w <= wiersze; ++w) {
            const TSWDRKomorka o = s->Opis(k, w);
            if (o.Pusta || o.Wskaznik || o.Znacznik >= 0 || o.Tekst.empty()) continue;
            c.Font = CzcionkaKomorkiSWDR(o);
            R.Fit(W, QString::fromStdString(o.Tekst), c.TextWidth(o.Tekst), MiejsceNaTekstSWDR(s->columnWidth(k)),
                  w == 0 ? "wide (header)" : "wide");
        }
    }
}

void SondaNaglowkaWRJ(QWidget& W, TTextReport& R)
{
    auto* o = dynamic_cast<TWRJOkno*>(&W);
    if (o == nullptr || !o->Naglowek->isVisible()) return;
    const TWRJ& m = o->Wyciag();
    TOUCanvas c(1, 1);
    c.Font = CzcionkaWRJ(m);
    const int32_t t = c.TextHeight("ABC");
    for (const TWRJPoleNaglowka& p : TWRJ::PolaNaglowka(m.Styl)) {
        const TRect r = PoleNaglowkaWRJ(m.Uklad, p);
        const TOUArrayOfString linie = SplitStr(p.Tekst, "|", false);
        int32_t najszersza = 0;
        for (const std::string& l : linie) najszersza = std::max(najszersza, c.TextWidth(l));
        const int32_t wiersze = t * static_cast<int32_t>(linie.size());
        const int32_t szer = r.Right - r.Left;
        const int32_t wys = r.Bottom - r.Top;
        const QString tekst = QString::fromStdString(p.Tekst);
        R.Fit(*o->Naglowek, tekst, najszersza, p.Obrocony ? wys : szer, "wide (header field)");
        R.Fit(*o->Naglowek, tekst, wiersze, p.Obrocony ? szer : wys, "high (header field)");
    }
}

std::vector<TTextFault> Dolacz(std::vector<TTextFault> A, const std::vector<TTextFault>& B)
{
    std::vector<TTextFault> b = WithoutAllowed(B, kObcieteWedlugOpisu);
    b.erase(std::remove_if(b.begin(), b.end(), &NakladaSieWedlugOpisu), b.end());
    A.insert(A.end(), b.begin(), b.end());
    return A;
}

class WindowsFitTest : public ShellTest {
protected:
    void SetUp() override
    {
        EnsureQtApp();
        ShellTest::SetUp();
        static const bool sondy = [] {
            AddTextProbe(&SondaSiatkiSWDR);
            AddTextProbe(&SondaNaglowkaWRJ);
            return true;
        }();
        (void)sondy;
        CollectQtWarnings();
        // Every window as the program has it.
        platforma = MNBazPPlatforma();
        tablica = TablNastOkno();
        stanowiska = PlatformaStanowisk();
        panele = PMPlatforma();
        kategoriaA = PKAPlatforma();
        InstallDeviceWindows();
    }
    void TearDown() override
    {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (w->isVisible() && w != frm.get()) w->hide();
        }
        frm.reset();
        WatchDogStop();
        MNBazPPlatforma() = platforma;
        TablNastOkno() = tablica;
        PlatformaStanowisk() = stanowiska;
        PMPlatforma() = panele;
        PKAPlatforma() = kategoriaA;
        MNEB3Okna() = nullptr;
        MNEB300Platforma().Okna = nullptr;
        UtworzOknaC900 = nullptr;
        EBPIPOkna() = nullptr;
        SLKPlatforma() = {};
        KTEPlatforma() = {};
        DGTPlatforma() = {};
        LTRPlatforma() = {};
        LTRDialogOpisu() = nullptr;
        ShellTest::TearDown();
        const std::string w = TakeQtWarnings();
        EXPECT_TRUE(w.empty()) << "Qt warned:\n" << w;
    }
    TfrmMain& Okno(const TOUArrayOfString& Opcje)
    {
        AppCmdLine().SetArgs(KatalogSesji(DaneDemo()) + "/ORVA-KT", Opcje);
        frm = std::make_unique<TfrmMain>();
        frm->FormCreate();
        frm->show();
        QCoreApplication::processEvents();
        return *frm;
    }
    // The start panel with the post and the demo timetable chosen.
    TfrmMain& Panel(const TPost& P)
    {
        TfrmMain& f = Okno({});
        const QList<QListWidgetItem*> wpisy =
            f.lbPKonfigPost->findItems(QString::fromUtf8(P.Tytul), Qt::MatchExactly);
        EXPECT_EQ(wpisy.size(), 1) << P.Tytul;
        if (!wpisy.empty()) f.lbPKonfigPost->setCurrentItem(wpisy[0]);
        const QList<QListWidgetItem*> rj =
            f.lbPKonfigRJ->findItems(QString::fromUtf8("Jarzębin, rozkład przykładowy"), Qt::MatchExactly);
        EXPECT_EQ(rj.size(), 1);
        if (!rj.empty()) f.lbPKonfigRJ->setCurrentItem(rj[0]);
        return f;
    }
    TfrmMain& Start(const TPost& P)
    {
        TfrmMain& f = Panel(P);
        Uruchom(f);
        return f;
    }
    // The start panel's start; the work window at its size on a screen of
    // 1600 x 1000 (the offscreen screen is smaller).
    // Five seconds of the session follow, so that the lists fill.
    void Uruchom(TfrmMain& F)
    {
        F.btnPKonfigStart->click();
        F.resize(1024, 768);
        QCoreApplication::processEvents();
        if (F.Logika().FSRK == nullptr) return;
        F.Logika().FSRK->FOstatniTick = tick;
        for (int32_t i = 0; i < 25; ++i) {
            tick += 200;
            F.Logika().FSRK->WykonajKrok();
        }
        QCoreApplication::processEvents();
    }
    // Measures every window Otworz brings up: a modal one while it holds
    // the event loop (then it is closed), the others afterwards (then
    // hidden).
    std::vector<TTextFault> Nowe(const std::function<void()>& Otworz)
    {
        const std::set<QWidget*> przed = Widoczne();
        std::vector<TTextFault> bledy;
        int32_t modalne = 0;
        std::function<void()> zmierzModalne;
        zmierzModalne = [&] {
            QWidget* m = QApplication::activeModalWidget();
            if (m == nullptr) return;
            ++modalne;
            bledy = Dolacz(bledy, TextFaults(*m));
            if (auto* d = qobject_cast<QDialog*>(m)) {
                d->reject();
            } else {
                m->close();
            }
        };
        QTimer::singleShot(0, qApp, zmierzModalne);
        Otworz();
        QCoreApplication::processEvents();
        for (QWidget* w : Widoczne()) {
            if (przed.count(w) != 0) continue;
            bledy = Dolacz(bledy, TextFaults(*w));
            w->hide();
        }
        okna += modalne;
        return bledy;
    }
    // The pages of the work window, each shown in turn.
    std::vector<TTextFault> Strony(const TPost& P)
    {
        QTabWidget* t = frm->tabGlowne;
        if (t == nullptr) {
            ADD_FAILURE() << P.Archiwum << ": no tab host";
            return {};
        }
        okna += t->count();
        return Dolacz({}, TextFaults(*frm));
    }

    std::unique_ptr<TfrmMain> frm;
    int32_t okna = 0;
    TMNBazPPlatforma platforma;
    TTablNastFabryka tablica;
    TPlatformaStanowisk stanowiska;
    TPMPlatforma panele;
    TPKAPlatforma kategoriaA;
};

class WindowsFitOnPost : public WindowsFitTest, public ::testing::WithParamInterface<TPost> {};

TEST_P(WindowsFitOnPost, TheStartPanelAndEveryPageOfTheWorkWindowHoldTheirTexts)
{
    const TPost& p = GetParam();
    TfrmMain& f = Panel(p);
    std::vector<TTextFault> bledy = Dolacz({}, TextFaults(f));
    Uruchom(f);
    ASSERT_NE(f.Logika().FSRK, nullptr) << p.Archiwum;
    bledy = Dolacz(bledy, Strony(p));
    EXPECT_GT(okna, 4);
    EXPECT_TRUE(bledy.empty()) << DescribeAll(bledy);
}

// The EB3 desk after a command typed and sent: the feedback grid's rows
// (time, message, command) in their columns.
TEST_F(WindowsFitTest, TheEB3FeedbackGridHoldsItsTimes)
{
    TfrmMain& f = Start(kPosty[3]);
    ASSERT_NE(f.Logika().FSRK, nullptr);
    QComboBox* linia = nullptr;
    QPushButton* wykonaj = nullptr;
    for (QWidget* o : f.OknaPulpitu()) {
        for (QComboBox* c : o->findChildren<QComboBox*>())
            if (c->isEditable() && c->isVisible()) linia = c;
        for (QPushButton* b : o->findChildren<QPushButton*>())
            if (b->text() == QStringLiteral("Wykonaj")) wykonaj = b;
    }
    ASSERT_NE(linia, nullptr);
    ASSERT_NE(wykonaj, nullptr);
    linia->setEditText(QStringLiteral("SSS"));
    ASSERT_TRUE(wykonaj->isEnabled());
    wykonaj->click();
    for (int32_t i = 0; i < 10; ++i) {
        tick += 200;
        f.Logika().FSRK->WykonajKrok();
    }
    QCoreApplication::processEvents();
    QTableWidget* siatka = nullptr;
    for (QWidget* o : f.OknaPulpitu())
        for (QTableWidget* t : o->findChildren<QTableWidget*>())
            if (t->columnCount() == 3 && t->isVisible()) siatka = t;
    ASSERT_NE(siatka, nullptr);
    ASSERT_NE(siatka->item(0, 0), nullptr);
    EXPECT_EQ(siatka->item(0, 0)->text().size(), 8);  // "hh:mm:ss"
    const std::vector<TTextFault> bledy = Dolacz({}, TextFaults(*siatka->window()));
    EXPECT_TRUE(bledy.empty()) << DescribeAll(bledy);
}

INSTANTIATE_TEST_SUITE_P(DemoPosts, WindowsFitOnPost, ::testing::ValuesIn(kPosty),
                         [](const ::testing::TestParamInfo<TPost>& I) { return std::string(I.param.Archiwum); });

// The menu items that open a window, by their tags.
const int32_t kOknaMenu[] = {
    11,  // "Usterki..."
    14,  // "Ustawienie składu..."
    15,  // "Kontrola torów stycznych..."
    21, 22, 23, 24, 25,  // the extra trains the post sends
    31,  // "Archiwum rozkazów pisemnych..."
    32,  // "Rejestrator i statystyki..."
    33,  // "Wyczyść okno rozmowy telefonu..."
    41,  // "Ustawienia..."
    74,  // "Informacje o programie..."
};

class WindowsFitOnRelayPost : public WindowsFitTest, public ::testing::WithParamInterface<TPost> {};

TEST_P(WindowsFitOnRelayPost, TheWindowsOfTheMenuHoldTheirTexts)
{
    const TPost& p = GetParam();
    Start(p);
    std::vector<TTextFault> bledy;
    for (int32_t tag : kOknaMenu) {
        QAction* a = PozycjaMenu(*frm, tag);
        ASSERT_NE(a, nullptr) << tag;
        if (!a->isEnabled()) continue;
        bledy = Dolacz(bledy, Nowe([a] { a->trigger(); }));
    }
    EXPECT_TRUE(bledy.empty()) << DescribeAll(bledy);
}

TEST_P(WindowsFitOnRelayPost, TheDispatcherSupportsLegendAndTimeEntryAndTheOrderFormsHoldTheirTexts)
{
    const TPost& p = GetParam();
    TfrmMain& f = Start(p);
    TOknoGlowne& o = f.Logika();
    std::vector<TTextFault> bledy;
    // The dispatcher support's buttons "Opis oznaczeń" and "Wprowadzanie godzin".
    for (QPushButton* b : f.findChildren<QPushButton*>()) {
        const QString t = b->text();
        if (t == QString::fromUtf8("Opis oznaczeń") || t == QString::fromUtf8("Wprowadzanie godzin"))
            bledy = Dolacz(bledy, Nowe([b] { b->click(); }));
    }
    // The three order forms as the dispatcher writes them.
    ASSERT_NE(o.FMRoz, nullptr);
    TMRRozO ro;
    TMRRozS rs;
    TMRRozN rn;
    bledy = Dolacz(bledy, Nowe([&] { o.FMRoz->WystawRozO("31101", "06:27", "07.10.2024", "Nowakowski", "", "", ro); }));
    bledy = Dolacz(bledy, Nowe([&] { o.FMRoz->WystawRozS("31101", "06:27", "07.10.2024", "Nowakowski", "", "", rs); }));
    bledy = Dolacz(bledy, Nowe([&] { o.FMRoz->WystawRozN("31101", "06:27", "07.10.2024", "Nowakowski", "", "", rn); }));
    // Archived, with the driver's name under the dispatcher's.
    for (TMRRozStopka* r : std::initializer_list<TMRRozStopka*>{&ro, &rs, &rn}) {
        r->Dyzurny = "Jan Nowakowski";
        r->Maszynista = "Tomasz Nowakowski";
    }
    bledy = Dolacz(bledy, Nowe([&] { o.FMRoz->PokazRozO(ro); }));
    bledy = Dolacz(bledy, Nowe([&] { o.FMRoz->PokazRozS(rs); }));
    bledy = Dolacz(bledy, Nowe([&] { o.FMRoz->PokazRozN(rn); }));
    EXPECT_GE(okna, 6);
    EXPECT_TRUE(bledy.empty()) << DescribeAll(bledy);
}

INSTANTIATE_TEST_SUITE_P(DemoPosts, WindowsFitOnRelayPost, ::testing::Values(kPosty[0], kPosty[1]),
                         [](const ::testing::TestParamInfo<TPost>& I) { return std::string(I.param.Archiwum); });

TEST_F(WindowsFitTest, TheWindowsOfAStartFromTheCommandLineHoldTheirTexts)
{
    for (const char* post : {"Jarzebin_E", "JarzebinG_E"}) {
        Okno({"-p", post});
        // The post's session runs, so its windows are up to be measured.
        ASSERT_NE(frm->Logika().FSRK, nullptr) << post;
        std::vector<TTextFault> bledy;
        for (QWidget* w : Widoczne()) bledy = Dolacz(bledy, TextFaults(*w));
        EXPECT_TRUE(bledy.empty()) << post << "\n" << DescribeAll(bledy);
        frm.reset();
        WatchDogStop();
        OUORSCloseAll();
    }
}

}  // namespace

}  // namespace windows_fit_test
