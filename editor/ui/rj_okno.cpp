// The editor's main window: its set-up and layout, the change flag and the
// file commands.

#include "editor/ui/rj_okno.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <exception>
#include <filesystem>

#include "core/draw/qt_text.h"
#include "core/messages.h"
#include "core/text_pl.h"
#include "core/resources.h"
#include "core/types.h"
#include "core/ui/attr_gui_intf.h"
#include "core/ui/scaling.h"
#include "core/ui/tlumaczenia_qt.h"
#include "core/utils.h"
#include "editor/rj_katalogi.h"
#include "editor/ui/rj_dialogi.h"
#include "editor/ui/rj_dialogi_generuj.h"
#include "editor/ui/rj_dialogi_tory.h"
#include "editor/ui/rj_dialogi_wykres.h"

namespace {

// These texts are passed through Q or on to the dialogs, so the Polish letters depend on the
// source file keeping its encoding.
const char* const kTytul = "ORVA-RJ - edytor rozkładów jazdy";
const char* const kWersja = "wersja: 2024.06.26";
// Qt's filter syntax: entries are separated by ";;". The open and the save dialog share this list.
const char* const kFiltrRozkladow = "*.srj (*.srj);;*.* (*)";
const char* const kPytanieNowy = "Niezapisane zmiany zostaną utracone, kontynuować?";

// The error_code overload makes a path that cannot be examined count as "no file" instead of
// throwing. An empty name and a folder also give false.
bool JestPlikiem(const std::string& Plik)
{
    std::error_code ec;
    return !Plik.empty() && std::filesystem::is_regular_file(Plik, ec);
}

// The file's name without its folder, and its folder with the last "/".
std::string BezFolderu(const std::string& Plik)
{
    // "/dane/a.srj" gives "a.srj" here and "/dane/" from Folder. Without a "/" the whole text is
    // the name and the folder is empty, so folder + name always rebuilds the input.
    const std::size_t p = Plik.rfind('/');
    return p == std::string::npos ? Plik : Plik.substr(p + 1);
}

std::string Folder(const std::string& Plik)
{
    const std::size_t p = Plik.rfind('/');
    return p == std::string::npos ? std::string() : Plik.substr(0, p + 1);
}

}  // namespace

// The order of the steps matters. The pages are built first, because the binders and bitmaps below
// use their grids and paint boxes; the reference day is set before the first drawing, and a file
// from the command line is opened last, when every control and dialog exists. Dialogi is moved
// from only when it is not null.
TfrmMain::TfrmMain(const QStringList& Argumenty, std::shared_ptr<TRJDialogi> Dialogi, std::function<double()> Teraz)
    : FMRJ(std::make_unique<TMRJ>()), FDialogi(Dialogi ? std::move(Dialogi) : std::make_shared<TRJDialogi>())
{
    RegisterDefaultTexts();
    // Qt's own dialogues and buttons speak Polish, as in the simulator.
    ZainstalujTlumaczeniaPolskie();
    setObjectName("frmMain");
    setWindowTitle(Q(kTytul));
    setMinimumSize(900, 650);
    // A steady clock does not jump when the system time is changed. Only differences between two
    // readings mean anything, as its zero point is arbitrary.
    Tiki = [] {
        return std::chrono::duration_cast<std::chrono::milliseconds>(
                   std::chrono::steady_clock::now().time_since_epoch())
            .count();
    };
    if (!Teraz) Teraz = [] { return Now(); };

    // The timetable with its change flag clear; no train or point selected.
    FZmieniono = false;
    // Saving writes with FormatPliku, not with the timetable's own list, so the copy must be taken
    // again whenever FMRJ is replaced.
    FormatPliku = FMRJ->Formaty();
    KolumnyWykazu = SplitStr("rodz,numer,stacjap,stacjak,odjp,przk,przewoznik", ",", false);
    KolumnyTrasy = SplitStr("nazwa,prz,odj,postobl,tor,numer", ",", false);

    pcMain = new QTabWidget(this);
    pcMain->setObjectName("pcMain");
    setCentralWidget(pcMain);
    for (const char* tytul : {"Wykaz pociągów", "Trasa pociągu", "Wykres ruchu", "Wykres zajętości torów"}) {
        auto* strona = new QWidget(pcMain);
        pcMain->addTab(strona, Q(tytul));
    }
    // The indexes follow the order of the titles in the loop above; a page moved there must be
    // moved here and in the Zbuduj calls too.
    pcMain->widget(0)->setObjectName("tsWykaz");
    pcMain->widget(1)->setObjectName("tsTrasa");
    pcMain->widget(2)->setObjectName("tsWykres");
    pcMain->widget(3)->setObjectName("tsZajetosc");
    ZbudujWykaz(pcMain->widget(0));
    ZbudujTrase(pcMain->widget(1));
    ZbudujWykres(pcMain->widget(2));
    ZbudujZajetosc(pcMain->widget(3));
    pcMain->setCurrentIndex(0);

    lblStatus0 = new QLabel(Q(RJLiczbaPociagow(0)), this);
    lblStatus0->setObjectName("lblStatus0");
    lblStatus0->setFixedWidth(150);
    lblStatus1 = new QLabel(this);
    lblStatus1->setObjectName("lblStatus1");
    lblStatus1->setFixedWidth(100);
    statusBar()->addWidget(lblStatus0);
    statusBar()->addWidget(lblStatus1);

    // The dialogs are made once, with the window as parent, and reused by the commands. Whatever a
    // command finds in them may come from an earlier use, so it sets what it needs before showing
    // one.
    frmMemoBox = new TfrmMemoBox(this);
    frmAbout = new TfrmAbout(this);
    frmRozWlasc = new TfrmRozWlasc(this);
    frmTrGeneruj = new TfrmTrGeneruj(this);
    frmAutoUzup = new TfrmAutoUzup(this);
    frmEdycjaWykr = new TfrmEdycjaWykr(this);
    // The dialog gets a pointer to the window's own sections, not a copy, so its edits act on them
    // directly.
    frmEdycjaWykr->Odcinki = &Odcinki;
    // Input goes through FDialogi, so a TRJDialogi handed to the constructor also answers the
    // questions asked from inside this dialog.
    frmEdycjaWykr->Tekst = [this](const std::string& Tytul, const std::string& Zacheta, const std::string& Domyslny,
                                  int32_t Szerokosc) { return FDialogi->Tekst(Tytul, Zacheta, Domyslny, Szerokosc); };
    frmZapiszWykres = new TfrmZapiszWykres(this);
    frmNowyPost = new TfrmNowyPost(this);
    frmEdycjaWykrTor = new TfrmEdycjaWykrTor(this);
    frmEdycjaWykrTor->Posty = &PostyWykrTor;
    frmEdycjaWykrTor->NowyPost = frmNowyPost;
    frmEdycjaWykrTor->PokazModalnie = [this](QDialog& Okno) { FDialogi->PokazModalnie(Okno); };

    // The grids' binders and their catalogues; the file attributes' binder
    // comes with the first use of its dialog.
    AtrPociagu = new TOUAttrGUIIntf(this);
    AtrPociagu->SetStringGrid(sgPocWlasc);
    AtrPociagu->SetDescrLabel(lblPocOpis);
    AtrPunktu = new TOUAttrGUIIntf(this);
    AtrPunktu->SetStringGrid(sgPktWlasc);
    AtrPunktu->SetDescrLabel(lblPktOpis);
    // Needs both binders above, since it sets the catalogues of both grids.
    UstawOpisyAtrybutow();

    // The reference day: the Monday of this week, handed to the timetable.
    const double teraz = Teraz();
    const int32_t wstecz = RJDniOdPoniedzialku(teraz);
    // Times are day counts with the time of day as the fraction. With teraz = 1000.75 and wstecz =
    // 2, FDzienOdn is 998 and both CzasSrodka and CzasBiezacy become 2.75, that is 18:00 two days
    // after the reference Monday.
    FDzienOdn = static_cast<int32_t>(std::floor(teraz)) - wstecz;
    FMRJ->UstawDateWyprz(FDzienOdn, 0);
    CzasSrodka = (teraz - std::floor(teraz)) + wstecz;
    CzasBiezacy = teraz - FDzienOdn;

    // The diagram: its bitmap with "Arial", the clock, the dark background
    // when the system's windows are dark, the first drawing.
    BmpWykres.Font.Name = "Arial";
    // The paint box may have no size yet, so the bitmap is kept at least 1 x 1.
    BmpWykres.SetSize(std::max(pbxWykres->width(), 1), std::max(pbxWykres->height(), 1));
    BmpWykresTor.Font.Name = "Arial";
    BmpWykresTor.SetSize(std::max(pbxWykresTor->width(), 1), std::max(pbxWykresTor->height(), 1));
    OstatniTik = Tiki();
    // The red part of the window colour stands for its brightness: 50 ticks the dark background,
    // 240 leaves it off.
    chkWykrCiemneTlo->setChecked(palette().color(QPalette::Window).red() <= 96);
    // Negative coordinates mean that no train is to be picked, only drawn.
    OdswiezWykres(false, -1, -1);

    CenterOnScreen(this);

    // A first argument that names no existing file is passed over without a message and the window
    // starts empty. The load runs through Polecenie, because no button's wrapper would catch its
    // exceptions here.
    if (!Argumenty.isEmpty() && JestPlikiem(Argumenty.front().toStdString())) {
        PlikOtwierany = Argumenty.front().toStdString();
        Polecenie([this] { btnPlikWczytajClick(false); });
    }
}

// The members, among them Odcinki and the bitmaps, are destroyed before the child widgets, which
// the base class deletes afterwards. A child's destructor must therefore not touch them.
TfrmMain::~TfrmMain() = default;

void TfrmMain::ZbudujPlik(QWidget* Strona)
{
    auto* wiersz = new QHBoxLayout;
    wiersz->addWidget(new QLabel("plik:", Strona));
    lblPlikNazwa = new QLabel("brak", Strona);
    lblPlikNazwa->setObjectName("lblPlikNazwa");
    lblPlikNazwa->setMinimumWidth(140);
    wiersz->addWidget(lblPlikNazwa);
    Przycisk(Strona, wiersz, "btnPlikWczytaj", "Wczytaj...", &TfrmMain::btnPlikWczytajZPrzycisku);
    Przycisk(Strona, wiersz, "btnPlikZapisz", "Zapisz...", &TfrmMain::btnPlikZapiszClick);
    Przycisk(Strona, wiersz, "btnPlikNowy", "Nowy", &TfrmMain::btnPlikNowyClick);
    Przycisk(Strona, wiersz, "btnPlikFormat", "Format...", &TfrmMain::btnPlikFormatClick);
    Przycisk(Strona, wiersz, "btnPlikAtr", "Atrybuty...", &TfrmMain::btnPlikAtrClick);
    Przycisk(Strona, wiersz, "btnAutoUzup", "Autouzup. ...", &TfrmMain::btnAutoUzupClick);
    Przycisk(Strona, wiersz, "btnWyciag", "Wyciąg...", &TfrmMain::btnPlikWyciagClick);
    Przycisk(Strona, wiersz, "btnInfo", "Info...", &TfrmMain::btnInfoClick);
    wiersz->addStretch();
    // The cast is unchecked: the caller must already have given Strona a QVBoxLayout.
    static_cast<QVBoxLayout*>(Strona->layout())->addLayout(wiersz);
}

// The method pointer is captured by value and called inside Polecenie, so button commands may
// throw freely.
void TfrmMain::Podlacz(QPushButton* Przycisk, void (TfrmMain::*Dzialanie)())
{
    connect(Przycisk, &QPushButton::clicked, this,
            [this, Dzialanie] { Polecenie([this, Dzialanie] { (this->*Dzialanie)(); }); });
}

// For commands that need arguments and so cannot be given as a plain method pointer. The
// connection keeps its own copy of Dzialanie; anything it captures by reference must outlive the
// button.
QPushButton* TfrmMain::PrzyciskZ(QWidget* Rodzic, QBoxLayout* Uklad, const char* Nazwa, const char* Tekst,
                                 std::function<void()> Dzialanie)
{
    auto* b = new QPushButton(Q(Tekst), Rodzic);
    b->setObjectName(Nazwa);
    RJPodpisCaly(b);
    Uklad->addWidget(b);
    connect(b, &QPushButton::clicked, this, [this, Dzialanie] { Polecenie(Dzialanie); });
    return b;
}

QPushButton* TfrmMain::Przycisk(QWidget* Rodzic, QBoxLayout* Uklad, const char* Nazwa, const char* Tekst,
                                void (TfrmMain::*Dzialanie)())
{
    auto* b = new QPushButton(Q(Tekst), Rodzic);
    b->setObjectName(Nazwa);
    RJPodpisCaly(b);
    Uklad->addWidget(b);
    if (Dzialanie != nullptr) {
        Podlacz(b, Dzialanie);
    } else {
        b->setEnabled(false);
    }
    return b;
}

// Exceptions must not travel through Qt's event loop, so they stop here. Only types derived from
// std::exception are caught. What a command changed before throwing stays changed, which is why
// the file commands update their state last.
void TfrmMain::Polecenie(const std::function<void()>& Dzialanie)
{
    try {
        Dzialanie();
    } catch (const std::exception& e) {
        MsgBox("", e.what(), MB_ICONERROR);
    }
}

void TfrmMain::UstawZmieniono(bool Value)
{
    FZmieniono = Value;
    lblStatus1->setText(Value ? "zmieniono" : "");
}

// True means go on. With no trains the answer is true without a question, even while the change
// flag is set.
bool TfrmMain::MoznaPorzucic(const char* Tytul, const char* Pytanie)
{
    if (FMRJ->LiczbaTras() == 0 || !FZmieniono) return true;
    return ConfirmBox(Tytul, Pytanie, MB_OKCANCEL | MB_ICONQUESTION);
}

// ---- File commands ----

void TfrmMain::btnPlikWczytajClick(bool ZPrzycisku)
{
    // The question comes before the open dialog, so a refusal leaves PlikOtwierany untouched as
    // well.
    if (!MoznaPorzucic("Wczytaj", kPytanieNowy)) return;
    if (ZPrzycisku && !FDialogi->Otworz(this, kFiltrRozkladow, PlikOtwierany)) return;
    const std::string plik = PlikOtwierany;
    if (!JestPlikiem(plik)) {
        MsgBox("", "Wybrany plik nie istnieje.", MB_ICONERROR);
        return;
    }
    // A file the reader refuses leaves the timetable as it was.
    auto nowy = std::make_unique<TMRJ>();
    // The new timetable needs the same reference day as the one it replaces, because the diagram's
    // times are counted from it.
    nowy->UstawDateWyprz(FDzienOdn, 0);
    try {
        // A false result is turned into an exception so that both ways of refusing end in the same
        // message. FMRJ is replaced only after this block.
        if (!nowy->WczytajPlikRJ(Folder(plik), BezFolderu(plik)))
            throw EORVAError("Nie można odczytać pliku " + plik);
    } catch (const EORVAError& e) {
        MsgBox("", "Nie można wczytać rozkładu jazdy z pliku \"" + BezFolderu(plik) + "\":\n" + MRJOpisBledu(e),
               MB_ICONERROR);
        return;
    }
    FMRJ = std::move(nowy);
    FormatPliku = FMRJ->Formaty();
    PlikZapisywany = plik;
    lblPlikNazwa->setText(Q(BezFolderu(plik)));
    UstawZmieniono(false);
    OdswiezWykaz();
    // Must follow the replacement of FMRJ, whose attributes name the companion files.
    WczytajTowarzyszace(plik);
    const std::string godzina = FMRJ->AtrPliku("dgodzp");
    // The view is centred one hour after the file's start time: 06:00 is 0.25 of a day, which
    // gives about 0.2917, or 07:00 on the reference Monday.
    if (!godzina.empty()) CzasSrodka = ParseDayTime(godzina, 0.0) + 1.0 / 24.0;
    // The file read, but not all of it: the user sees where.
    const std::vector<TMRJUwagaPliku>& uwagi = FMRJ->UwagiPliku();
    if (!uwagi.empty()) {
        MsgBox("Uwaga",
               "Plik \"" + BezFolderu(plik) + "\" wczytano, ale nie w całości. Liczba wierszy pominiętych lub "
               "odczytanych niepełnie: " + std::to_string(MRJLiczbaWierszy(uwagi)) + "\n\n" + MRJOpisUwag(uwagi, 10),
               MB_ICONWARNING);
    }
}

// The "post" attribute has priority and "linia" is the fallback. The track file's name is derived
// from the section file's name, so it is tried even when the section file itself does not exist.
void TfrmMain::WczytajTowarzyszace(const std::string& Plik)
{
    std::string nazwa = FMRJ->AtrPliku("post");
    if (nazwa.empty()) nazwa = FMRJ->AtrPliku("linia");
    const std::string odcinki = RJPlikOdcinkow(Folder(Plik), nazwa, JestPlikiem);
    if (odcinki.empty()) return;
    if (JestPlikiem(odcinki)) {
        // The load command called with false reads this member instead of asking, so it must be
        // set first.
        PlikOdcinkow = odcinki;
        btnOdcWczytajClick(false);
    }
    const std::string tory = RJPlikTorow(odcinki);
    if (JestPlikiem(tory)) {
        PlikTorow = tory;
        btnToryWczytajClick(false);
    }
}

void TfrmMain::btnPlikZapiszClick()
{
    // A local copy, so cancelling the dialog or the overwrite question leaves the remembered name
    // alone.
    std::string plik = PlikZapisywany;
    if (!FDialogi->Zapisz(this, kFiltrRozkladow, plik)) return;
    if (JestPlikiem(plik) && !ConfirmBox("Zapisz", "Plik istnieje, nadpisać?", MB_OKCANCEL | MB_ICONQUESTION))
        return;
    TOUArrayOfString linie;
    // The whole text is built in memory before the disk is touched. If this or the write throws,
    // the names below keep their old values and the change flag stays set.
    FMRJ->EdZapiszPlik(linie, '\t', FormatPliku, false, false, false, false, false);
    const std::string tekst = RJTekstPliku(linie);
    // The old file stays whole until the new one is written completely.
    RJZapiszTekst(plik, tekst);
    PlikZapisywany = plik;
    PlikOtwierany = plik;
    lblPlikNazwa->setText(Q(BezFolderu(plik)));
    UstawZmieniono(false);
}

void TfrmMain::btnPlikNowyClick()
{
    if (!MoznaPorzucic("Nowy", kPytanieNowy)) return;
    FMRJ->EdNowyPlik();
    PlikZapisywany.clear();
    lblPlikNazwa->setText("");
    UstawZmieniono(false);
    OdswiezWykaz();
}

void TfrmMain::btnPlikFormatClick()
{
    if (frmMemoBox->isVisible()) frmMemoBox->close();
    // The memo box is a shared window, so its title, buttons and editing mode are set anew each
    // time.
    frmMemoBox->setWindowTitle(Q("Definicja formatu wierszy pliku rozkładu"));
    frmMemoBox->btnZapisz->show();
    frmMemoBox->btnAnuluj->show();
    frmMemoBox->btnZamknij->hide();
    frmMemoBox->Memo->setReadOnly(false);
    frmMemoBox->Memo->setLineWrapMode(QPlainTextEdit::NoWrap);
    frmMemoBox->Memo->setPlainText(Q(JoinStr(FormatPliku, "\n", false)));
    // Cleared before showing, as a true left from an earlier approval would make a cancelled
    // dialog count as accepted.
    frmMemoBox->Zatwierdzono = false;
    FDialogi->PokazModalnie(*frmMemoBox);
    if (!frmMemoBox->Zatwierdzono) return;
    const TOUArrayOfString format =
        RJFormatZWierszy(SplitStr(frmMemoBox->Memo->toPlainText().toStdString(), "\n", false));
    // Layouts the writer cannot write are refused here already.
    TMRJUkladyZapisu uklady;
    const std::string blad = MRJBladFormatu(format, uklady);
    if (!blad.empty()) {
        MsgBox("", "Format wierszy nie został zmieniony: " + blad, MB_ICONERROR);
        return;
    }
    // The flag is set although no train changed, because the format decides how the rows are
    // written at the next save.
    FormatPliku = format;
    UstawZmieniono(true);
}

void TfrmMain::btnPlikAtrClick()
{
    if (AtrPliku == nullptr) {
        AtrPliku = new TOUAttrGUIIntf(this);
        AtrPliku->SetStringGrid(frmRozWlasc->sgRozWlasc);
        AtrPliku->SetDescrLabel(frmRozWlasc->lblOpis);
        RJKatalogPliku(AtrPliku->Catalog);
    }
    AtrPliku->ShowAttrs(FMRJ->EdAtrybutyPliku());
    frmRozWlasc->Zatwierdzono = false;
    FDialogi->PokazModalnie(*frmRozWlasc);
    TOUArrayOfString bledy;
    // Approved but invalid attributes reopen the dialog. ShowAttrs is not called again, so the
    // grid is not refilled from the timetable. The loop ends with valid input or with a dialog
    // closed without approval, and the test below tells the two apart.
    while (frmRozWlasc->Zatwierdzono && !AtrPliku->Validate(bledy)) {
        MsgBox("Błąd", "Wprowadzone atrybuty zawierają błędy:\n\n" + JoinStr(bledy, "\n", false),
               MB_ICONINFORMATION);
        frmRozWlasc->Zatwierdzono = false;
        FDialogi->PokazModalnie(*frmRozWlasc);
    }
    if (!frmRozWlasc->Zatwierdzono) return;
    TOUAttrArray lista;
    AtrPliku->ReadAttrs(lista);
    FMRJ->EdUstawAtrybutyPliku(RJKolejnoscAtrybutow(FMRJ->EdAtrybutyPliku(), lista));
    UstawZmieniono(true);
}

void TfrmMain::btnInfoClick()
{
    frmAbout->lblWersja->setText(kWersja);
    frmAbout->lblTytul->setText(windowTitle());
    FDialogi->PokazModalnie(*frmAbout);
}

void TfrmMain::closeEvent(QCloseEvent* Event)
{
    // Ignoring the event keeps the window open.
    if (MoznaPorzucic("Zamknij", "Niezapisane zmiany zostaną utracone, na pewno zamknąć?")) {
        Event->accept();
    } else {
        Event->ignore();
    }
}
