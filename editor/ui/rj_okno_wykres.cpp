// The editor's page "Wykres ruchu": the line sections with their file and
// editor, the traffic diagram drawn into the page's bitmap, its time and
// scale controls, the clock, the mouse (drag, Ctrl-click selection, wheel
// move and zoom, Ctrl+wheel retiming) and the image export.

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSaveFile>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "core/messages.h"
#include "core/draw/qt_text.h"
#include "core/resources.h"
#include "core/text_pl.h"
#include "core/utils.h"
#include "editor/draw/rj_naglowek.h"
#include "editor/rj_wykres.h"
#include "editor/ui/rj_dialogi.h"
#include "editor/ui/rj_dialogi_wykres.h"
#include "editor/ui/rj_okno.h"

namespace {

// Draws the traffic diagram into BmpWykres, which pbxWykres shows, and builds the controls of both
// the traffic and the track occupancy page. The two pages share the time at the centre,
// CzasSrodka, and the scale, Skala. Buttons, wheel, mouse and timer change these or the timetable
// and then call OdswiezWykres, which draws only the page in view. A Ctrl-click goes the same way
// with coordinates and chooses a train instead of drawing at once. The image export borrows the
// screen bitmap, draws into it at another size and then gives it back its screen size.
const char* const kFiltrOdcinkow = "*.owr (*.owr);;*.* (*)";
// Positions of the two diagram pages in pcMain. They have to match the order in which the tabs are
// added, since OdswiezWykres compares them with the current index.
constexpr int32_t kStronaWykresu = 2;
constexpr int32_t kStronaZajetosci = 3;

// The initial state is set before the callers connect the toggled signal, so building the page
// does not start a redraw.
QCheckBox* Pole(QWidget* Rodzic, QBoxLayout* Uklad, const char* Nazwa, const char* Tekst, bool Zaznaczone)
{
    auto* c = new QCheckBox(Q(Tekst), Rodzic);
    c->setObjectName(Nazwa);
    c->setChecked(Zaznaczone);
    Uklad->addWidget(c);
    return c;
}

// Adding entries to an empty box makes the first one current. As with the check boxes, this
// happens before any signal is connected.
QComboBox* Lista(QWidget* Rodzic, QBoxLayout* Uklad, const char* Nazwa, const QStringList& Pozycje)
{
    auto* c = new QComboBox(Rodzic);
    c->setObjectName(Nazwa);
    c->addItems(Pozycje);
    Uklad->addWidget(c);
    return c;
}

// Both pages use this list and its index is what the drawing gets as the colour mode: the fourth
// entry, for example, is passed as 3. Reordering the texts would change their meaning.
const QStringList kKolory = {"auto", "wg atr.", "obieg", Q("wył.")};
// The two "Ustaw..." buttons say which time they set.
const char* const kPodpowiedzCzasuWykresu = "Ustaw czas wykresu (środek widoku)";
const char* const kPodpowiedzCzasuBiezacego = "Ustaw czas bieżący";

}  // namespace

// ---- Layout ----

void TfrmMain::ZbudujWykres(QWidget* Strona)
{
    auto* uklad = new QVBoxLayout(Strona);
    auto* w1 = new QHBoxLayout;
    w1->addWidget(new QLabel(Q("odcinek:"), Strona));
    cbOdcinek = new QComboBox(Strona);
    cbOdcinek->setObjectName("cbOdcinek");
    cbOdcinek->setMinimumWidth(160);
    cbOdcinek->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    w1->addWidget(cbOdcinek);
    Przycisk(Strona, w1, "btnOdcEdytuj", "Edytuj...", &TfrmMain::btnOdcEdytujClick);
    // The argument true makes the handler ask for a file. With false it loads the file already
    // held in PlikOdcinkow.
    PrzyciskZ(Strona, w1, "btnOdcWczytaj", "Wczytaj...", [this] { btnOdcWczytajClick(true); });
    Przycisk(Strona, w1, "btnOdcZapisz", "Zapisz...", &TfrmMain::btnOdcZapiszClick);
    w1->addSpacing(12);
    PrzyciskZ(Strona, w1, "btnWykrZapiszObraz", "Zapisz wykres...", [this] { btnWykrZapiszObrazClick(false); });
    w1->addStretch();
    uklad->addLayout(w1);

    // The time and the scale in a row of their own, so that every caption
    // can be read at the window's smallest size.
    auto* wc = new QHBoxLayout;
    // The position in this table is the tag by which btnWykrCzasClick picks its step, so the order
    // must follow kKroki there: "+1h" is entry 3 and moves the view by 1/24 of a day.
    const char* czasy[][2] = {{"btnWykrCzasM1d", "-1d"}, {"btnWykrCzasM6h", "-6h"}, {"btnWykrCzasM30m", "-1h"},
                              {"btnWykrCzasP30m", "+1h"}, {"btnWykrCzasP6h", "+6h"}, {"btnWykrCzasP1d", "+1d"}};
    for (int32_t tag = 0; tag < 6; ++tag)
        PrzyciskZ(Strona, wc, czasy[tag][0], czasy[tag][1], [this, tag] { btnWykrCzasClick(tag); });
    wc->addSpacing(12);
    // The two "Ustaw..." buttons share one handler: 0 sets the time at the centre of the view, 1
    // the current time.
    PrzyciskZ(Strona, wc, "btnUstawDate", "Ustaw...", [this] { btnUstawDateClick(0); })
        ->setToolTip(Q(kPodpowiedzCzasuWykresu));
    PrzyciskZ(Strona, wc, "btnWykrCzasBiez", "Ustaw...", [this] { btnUstawDateClick(1); })
        ->setToolTip(Q(kPodpowiedzCzasuBiezacego));
    wc->addSpacing(12);
    wc->addWidget(new QLabel(Q("skala czasu:"), Strona));
    PrzyciskZ(Strona, wc, "btnWykrZakresM", "-", [this] { btnWykrZakresClick(0); });
    PrzyciskZ(Strona, wc, "btnWykrZakresP", "+", [this] { btnWykrZakresClick(1); });
    wc->addStretch();
    uklad->addLayout(wc);

    auto* w2 = new QHBoxLayout;
    chkWykrCzasBiez = Pole(Strona, w2, "chkWykrCzasBiez", "czas bieżący", false);
    chkWykrCiemneTlo = Pole(Strona, w2, "chkWykrCiemneTlo", "ciemne tło", false);
    chkCzOdc = Pole(Strona, w2, "chkCzOdc", "część od", false);
    edtCzOdcOd = new QLineEdit(Strona);
    edtCzOdcOd->setObjectName("edtCzOdcOd");
    w2->addWidget(edtCzOdcOd);
    w2->addWidget(new QLabel("do", Strona));
    edtCzOdcDo = new QLineEdit(Strona);
    edtCzOdcDo->setObjectName("edtCzOdcDo");
    w2->addWidget(edtCzOdcDo);
    chkWykrCzasPoziom = Pole(Strona, w2, "chkWykrCzasPoziom", "pozioma oś t", true);
    chkWykrNumery = Pole(Strona, w2, "chkWykrNumery", "numery", true);
    chkWykrMinuty = Pole(Strona, w2, "chkWykrMinuty", "minuty", true);
    w2->addWidget(new QLabel(Q("kolor:"), Strona));
    cbWykrKolor = Lista(Strona, w2, "cbWykrKolor", kKolory);
    lblWykresPrzesun = new QLabel(Q("przesuń:"), Strona);
    lblWykresPrzesun->setObjectName("lblWykresPrzesun");
    w2->addWidget(lblWykresPrzesun);
    // The index chosen here is passed to RJPrzesunCzasy as the kind of shift, so the order of the
    // entries matters. The box is read only when the wheel is turned, which is why its changes are
    // not connected to a redraw.
    cbWykresPrzesun = Lista(Strona, w2, "cbWykresPrzesun", {Q("całość"), "szlak", "odc.b.z.", "punkt"});
    // The choice of shift makes sense only with a train selected. RysujWykresRuchu decides after
    // each Ctrl-click whether to show these two.
    lblWykresPrzesun->hide();
    cbWykresPrzesun->hide();
    w2->addStretch();
    uklad->addLayout(w2);

    pbxWykres = new TRJPoleWykresu(Strona);
    // The widget holds a pointer to the canvas's image and not a copy of it. pbxWykresResize sets
    // it again whenever the bitmap changes size.
    pbxWykres->Obraz = &BmpWykres.Image();
    uklad->addWidget(pbxWykres, 1);
    pbxWykres->OnResize = [this] { Polecenie([this] { pbxWykresResize(); }); };
    // The press only records a position, so it is called directly. The handlers that redraw or
    // change the timetable are run through Polecenie.
    pbxWykres->OnMouseDown = [this](int32_t x, int32_t y) { pbxWykresMouseDown(x, y); };
    pbxWykres->OnMouseUp = [this](int32_t x, int32_t y, bool Ctrl) {
        Polecenie([this, x, y, Ctrl] { pbxWykresMouseUp(x, y, Ctrl); });
    };
    pbxWykres->OnWheel = [this](int32_t Delta, bool Ctrl, bool Shift, bool Prawy) {
        Polecenie([this, Delta, Ctrl, Shift, Prawy] { pbxWykresMouseWheel(Delta, Ctrl, Shift, Prawy); });
    };

    // Makes a slot that remembers its sender. WykresChange needs to know which control changed to
    // bring its twin on the other page into line.
    const auto zmiana = [this](QObject* Nadawca) { return [this, Nadawca] { Polecenie([this, Nadawca] { WykresChange(Nadawca); }); }; };
    for (QCheckBox* c : {chkWykrCzasBiez, chkWykrCiemneTlo, chkCzOdc, chkWykrCzasPoziom, chkWykrNumery, chkWykrMinuty})
        connect(c, &QCheckBox::toggled, this, zmiana(c));
    for (QLineEdit* e : {edtCzOdcOd, edtCzOdcDo}) connect(e, &QLineEdit::textChanged, this, zmiana(e));
    for (QComboBox* c : {cbOdcinek, cbWykrKolor}) connect(c, &QComboBox::currentIndexChanged, this, zmiana(c));
    // Only the page in view is drawn, so the other one may be out of date. Switching tabs redraws
    // the page that appears.
    connect(pcMain, &QTabWidget::currentChanged, this, zmiana(pcMain));

    tmTimer = new QTimer(this);
    tmTimer->setObjectName("tmTimer");
    // The timer ticks each second, but tmTimerTimer acts only once more than five seconds have
    // gathered.
    tmTimer->setInterval(1000);
    connect(tmTimer, &QTimer::timeout, this, [this] { Polecenie([this] { tmTimerTimer(); }); });
    tmTimer->start();
}

// Builds the occupancy page. Its time and scale buttons call the same handlers as those of the
// traffic page, so moving one diagram moves the other as well; the object names differ so that
// each widget can be found.
void TfrmMain::ZbudujZajetosc(QWidget* Strona)
{
    auto* uklad = new QVBoxLayout(Strona);
    auto* w1 = new QHBoxLayout;
    w1->addWidget(new QLabel(Q("posterunek:"), Strona));
    cbWykrTorPost = new QComboBox(Strona);
    cbWykrTorPost->setObjectName("cbWykrTorPost");
    cbWykrTorPost->setMinimumWidth(140);
    cbWykrTorPost->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    w1->addWidget(cbWykrTorPost);
    PrzyciskZ(Strona, w1, "btnToryEdytuj", "Edytuj...", [this] { btnToryEdytujClick(); });
    PrzyciskZ(Strona, w1, "btnToryWczytaj", "Wczytaj...", [this] { btnToryWczytajClick(true); });
    PrzyciskZ(Strona, w1, "btnToryZapisz", "Zapisz...", [this] { btnToryZapiszClick(); });
    w1->addSpacing(12);
    PrzyciskZ(Strona, w1, "btnWykrTorZapiszObraz", "Zapisz wykres...", [this] { btnWykrZapiszObrazClick(true); });
    w1->addStretch();
    uklad->addLayout(w1);

    auto* wc = new QHBoxLayout;
    const char* czasy[][2] = {{"btnWykrTorCzasM1d", "-1d"}, {"btnWykrTorCzasM6h", "-6h"},
                              {"btnWykrTorCzasM30m", "-1h"}, {"btnWykrTorCzasP30m", "+1h"},
                              {"btnWykrTorCzasP6h", "+6h"},  {"btnWykrTorCzasP1d", "+1d"}};
    for (int32_t tag = 0; tag < 6; ++tag)
        PrzyciskZ(Strona, wc, czasy[tag][0], czasy[tag][1], [this, tag] { btnWykrCzasClick(tag); });
    wc->addSpacing(12);
    PrzyciskZ(Strona, wc, "btnWykrTorUstawDate", "Ustaw...", [this] { btnUstawDateClick(0); })
        ->setToolTip(Q(kPodpowiedzCzasuWykresu));
    PrzyciskZ(Strona, wc, "btnWykrTorCzasBiez", "Ustaw...", [this] { btnUstawDateClick(1); })
        ->setToolTip(Q(kPodpowiedzCzasuBiezacego));
    wc->addSpacing(12);
    wc->addWidget(new QLabel(Q("skala czasu:"), Strona));
    PrzyciskZ(Strona, wc, "btnWykrTorZakresM", "-", [this] { btnWykrZakresClick(0); });
    PrzyciskZ(Strona, wc, "btnWykrTorZakresP", "+", [this] { btnWykrZakresClick(1); });
    wc->addStretch();
    uklad->addLayout(wc);

    auto* w2 = new QHBoxLayout;
    chkWykrTorCzasBiez = Pole(Strona, w2, "chkWykrTorCzasBiez", "czas bieżący", false);
    chkWykrTorCiemneTlo = Pole(Strona, w2, "chkWykrTorCiemneTlo", "ciemne tło", false);
    chkWykrTorNumery = Pole(Strona, w2, "chkWykrTorNumery", "numery", true);
    chkWykrTorMinuty = Pole(Strona, w2, "chkWykrTorMinuty", "minuty", true);
    chkWykrTorKonflikty = Pole(Strona, w2, "chkWykrTorKonflikty", "konflikty", true);
    w2->addWidget(new QLabel(Q("kolor:"), Strona));
    cbWykrTorKolor = Lista(Strona, w2, "cbWykrTorKolor", kKolory);
    w2->addWidget(new QLabel(Q("pokaż przejścia max"), Strona));
    edtWykrTorPrzejscia = new QLineEdit("60", Strona);
    edtWykrTorPrzejscia->setObjectName("edtWykrTorPrzejscia");
    edtWykrTorPrzejscia->setMaximumWidth(60);
    w2->addWidget(edtWykrTorPrzejscia);
    w2->addStretch();
    uklad->addLayout(w2);

    pbxWykresTor = new TRJPoleWykresu(Strona);
    pbxWykresTor->setObjectName("pbxWykresTor");
    pbxWykresTor->Obraz = &BmpWykresTor.Image();
    uklad->addWidget(pbxWykresTor, 1);
    pbxWykresTor->OnResize = [this] { Polecenie([this] { pbxWykresTorResize(); }); };
    pbxWykresTor->OnMouseDown = [this](int32_t x, int32_t y) { pbxWykresTorMouseDown(x, y); };
    pbxWykresTor->OnMouseUp = [this](int32_t x, int32_t y, bool Ctrl) {
        Polecenie([this, x, y, Ctrl] { pbxWykresTorMouseUp(x, y, Ctrl); });
    };
    // Ctrl and Shift are dropped here. On this page the wheel scrolls or zooms and does not change
    // train times.
    pbxWykresTor->OnWheel = [this](int32_t Delta, bool, bool, bool Prawy) {
        Polecenie([this, Delta, Prawy] { pbxWykresTorMouseWheel(Delta, Prawy); });
    };

    const auto zmiana = [this](QObject* Nadawca) {
        return [this, Nadawca] { Polecenie([this, Nadawca] { WykresChange(Nadawca); }); };
    };
    for (QCheckBox* c :
         {chkWykrTorCzasBiez, chkWykrTorCiemneTlo, chkWykrTorNumery, chkWykrTorMinuty, chkWykrTorKonflikty})
        connect(c, &QCheckBox::toggled, this, zmiana(c));
    connect(cbWykrTorKolor, &QComboBox::currentIndexChanged, this, zmiana(cbWykrTorKolor));
    connect(edtWykrTorPrzejscia, &QLineEdit::textChanged, this, zmiana(edtWykrTorPrzejscia));
    // The choice of post has a handler of its own, unlike the other controls, which all lead to
    // WykresChange.
    connect(cbWykrTorPost, &QComboBox::currentIndexChanged, this,
            [this] { Polecenie([this] { cbWykrTorPostChange(); }); });
}

// ---- Line sections ----

void TfrmMain::OdswiezOdcinki()
{
    // Signals are blocked because clearing and refilling would otherwise start a redraw for each
    // change of index. The callers redraw once afterwards. Clearing also forgets the earlier
    // choice, so the first section becomes current.
    cbOdcinek->blockSignals(true);
    cbOdcinek->clear();
    for (const TOdcinek& o : Odcinki) cbOdcinek->addItem(Q(o.Nazwa));
    if (cbOdcinek->currentIndex() < 0 && !Odcinki.empty()) cbOdcinek->setCurrentIndex(0);
    cbOdcinek->blockSignals(false);
}

// Passes the alias lines on to the timetable. It has to be called again after each change of
// Aliasy.
void TfrmMain::ZastosujAliasy() { RJZastosujAliasy(*FMRJ, Aliasy); }

// Loads the line sections and aliases, replacing the present ones. A cancelled dialog, a missing
// file or a failed read returns early and leaves both as they were.
void TfrmMain::btnOdcWczytajClick(bool ZPrzycisku)
{
    if (ZPrzycisku && !FDialogi->Otworz(this, kFiltrOdcinkow, PlikOdcinkow)) return;
    const std::string plik = PlikOdcinkow;
    if (!PlikIstnieje(plik)) return;
    // The path is split for LoadResourceText, with the slash kept in the folder part: "a/b.owr"
    // gives "a/" and "b.owr". A name without a slash gives an empty folder.
    const std::size_t p = plik.rfind('/');
    TOUArrayOfString linie;
    if (!LoadResourceText(p == std::string::npos ? "" : plik.substr(0, p + 1),
                          "", p == std::string::npos ? plik : plik.substr(p + 1), false, 1, linie))
        return;
    RJWczytajOdcinki(linie, Odcinki, Aliasy);
    // Set only after the file has been read, so a failed load does not change the name offered
    // when saving.
    PlikOdcinkowZapis = plik;
    OdswiezOdcinki();
    // Comes before the diagram and the train list are refreshed, so that both are built with the
    // new aliases in force.
    ZastosujAliasy();
    OdswiezWykres(false, -1, -1);
    OdswiezWykaz();
}

void TfrmMain::btnOdcZapiszClick()
{
    std::string plik = PlikOdcinkowZapis;
    if (!FDialogi->Zapisz(this, kFiltrOdcinkow, plik)) return;
    if (PlikIstnieje(plik) && !ConfirmBox("Zapisz", "Plik istnieje, nadpisać?", MB_OKCANCEL | MB_ICONQUESTION)) return;
    RJZapiszTekst(plik, RJTekstPliku(RJZapiszOdcinki(Odcinki, Aliasy)));
    // Both paths are changed only after the write. The next load then starts from the file just
    // saved, and a cancelled save leaves them untouched.
    PlikOdcinkowZapis = plik;
    PlikOdcinkow = plik;
}

void TfrmMain::btnOdcEdytujClick()
{
    TfrmEdycjaWykr& d = *frmEdycjaWykr;
    d.lbOdcinek->blockSignals(true);
    d.lbOdcinek->clear();
    for (const TOdcinek& o : Odcinki) d.lbOdcinek->addItem(Q(o.Nazwa));
    d.lbOdcinek->blockSignals(false);
    // With the signals on again, choosing the first row lets the dialog load that section. An
    // empty list has no row to choose, so the click handler is called directly to bring the dialog
    // into its empty state.
    if (d.lbOdcinek->count() > 0) {
        d.lbOdcinek->setCurrentRow(0);
    } else {
        d.lbOdcinekClick();
    }
    d.memAliasy->setPlainText(Q(JoinStr(Aliasy, "\n", false)));
    // Read back from the editor and not taken from Aliasy, so that the later comparison is between
    // two texts in the editor's own form.
    const QString aliasy = d.memAliasy->toPlainText();
    FDialogi->PokazModalnie(d);
    // The section box and the diagram are refreshed however the dialog was closed. Only the
    // aliases are compared, and they are applied again only if their text has changed.
    OdswiezOdcinki();
    OdswiezWykres(false, -1, -1);
    if (d.memAliasy->toPlainText() == aliasy) return;
    Aliasy.clear();
    for (const std::string& l : SplitStr(S(d.memAliasy->toPlainText()), "\n", false)) {
        // Empty lines are dropped, so the text "A", an empty line and "B" gives two aliases.
        if (!l.empty()) Aliasy.push_back(l);
    }
    ZastosujAliasy();
}

// ---- Drawing ----

int32_t TfrmMain::DlugoscOsiCzasu() const
{
    // Returns the length of the time axis in pixels. It follows the present size of BmpWykres, so
    // during an export it gives the image's axis and not the screen's. Skala being pixels per
    // hour, 1200 pixels at scale 100 show 12 hours.
    const TRect r = MRJRamkaWykresu(BmpWykres.Width(), BmpWykres.Height());
    return chkWykrCzasPoziom->isChecked() ? r.Width() : r.Height();
}

// Draws the visible page. Coordinates of -1 mean a plain redraw; from 0 up they ask the traffic
// diagram what lies at that pixel. The occupancy page takes no coordinates here.
void TfrmMain::OdswiezWykres(bool DlaObrazu, int32_t x, int32_t y)
{
    if (pcMain->currentIndex() == kStronaWykresu) RysujWykresRuchu(DlaObrazu, x, y);
    if (pcMain->currentIndex() == kStronaZajetosci) RysujWykrTor(DlaObrazu);
}

// Works in two modes that share the calculation of points and time range, so that a click is
// judged by the same geometry as the drawing. With coordinates it only looks up the train and then
// calls itself without them to draw the result.
void TfrmMain::RysujWykresRuchu(bool DlaObrazu, int32_t x, int32_t y)
{
    TOUCanvas& c = BmpWykres;
    const bool trafienie = x >= 0 && y >= 0;
    const bool poziomo = chkWykrCzasPoziom->isChecked();
    TMRJStylWyciagu styl;
    TMRJ::StylWyciagu(!chkWykrCiemneTlo->isChecked(), styl);
    styl.Piora[6] = styl.Piora[7];
    // The background is filled before the section is checked, so that with no usable section the
    // page shows an empty background and not the previous diagram. A lookup leaves the bitmap as
    // it is.
    if (!trafienie) {
        c.Brush = TOUBrush{styl.KolorTla, bsSolid};
        c.Pen.Color = styl.Piora[7].Kolor;
        c.Font.Color = styl.Piora[7].Kolor;
        c.FillRect(TRect{0, 0, c.Width(), c.Height()});
    }
    const auto pokaz = [this, DlaObrazu] {
        if (!DlaObrazu) pbxWykres->update();
    };
    // The section is found by its name in the box, not by the box's index. A negative result
    // covers an empty list.
    const int32_t indeks = RJIndeksOdcinka(Odcinki, S(cbOdcinek->currentText()));
    std::vector<TMRJWykresPkt> punkty;
    double dlugosc = 0.0;
    if (indeks < 0 || !RJPunktyWykresu(Odcinki[static_cast<std::size_t>(indeks)], chkCzOdc->isChecked(),
                                       S(edtCzOdcOd->text()), S(edtCzOdcDo->text()), punkty, dlugosc)) {
        pokaz();
        return;
    }
    if (!trafienie) {
        // Kept for the export dialog. Exactly one of the two is set to the section's length,
        // depending on which axis carries the distance, and the other is 0.
        DlugoscOdcinkaPoziomo = poziomo ? dlugosc : 0.0;
        DlugoscOdcinkaPionowo = poziomo ? 0.0 : dlugosc;
    }
    const TRect ramka = MRJRamkaWykresu(c.Width(), c.Height());
    double od = 0.0;
    double doo = 0.0;
    // A range typed in the dialog counts only for an export, and only when its box is ticked and
    // both times can be read. Otherwise the range comes from the centre time and the scale, as on
    // the screen.
    if (!(DlaObrazu && frmZapiszWykres->chkZakres->isChecked() &&
          RJZakresWlasny(S(frmZapiszWykres->edtCzasOd->text()), S(frmZapiszWykres->edtCzasDo->text()), FDzienOdn, od,
                         doo)))
        RJOknoCzasu(CzasSrodka, DlugoscOsiCzasu(), Skala, od, doo);
    // Only a screen drawing updates this range, because the export dialog offers it as the
    // default. An image with a range of its own must not replace it.
    if (!DlaObrazu && !trafienie) {
        ZakresEkranuOd = od;
        ZakresEkranuDo = doo;
    }
    // When the current time is not to be shown, the marker is put 0.1 day (2.4 hours) before the
    // start of the range, which takes it off the diagram.
    const double znacznik = chkWykrCzasBiez->isChecked() ? CzasBiezacy : od - 0.1;

    if (trafienie) {
        Zaznaczenie = FMRJ->WskazNaWykresie(ramka, punkty, od, doo, poziomo, x, y, Zaznaczenie.Trasa, Zaznaczenie.Pociag);
        // These two belong to the previous selection. They are passed to RJPrzesunCzasy by the
        // wheel, so a new selection has to start without them.
        RozszOdj = -1;
        RozszPrz = -1;
        const bool jest = Zaznaczenie.Trasa >= 0;
        // A hit on the train without a particular point is treated as the departure of its first
        // point, so that a later retiming has a place to start from.
        if (jest && Zaznaczenie.PunktOdj < 0 && Zaznaczenie.PunktPrz < 0) Zaznaczenie.PunktOdj = 0;
        // Below a window width of 976 the box stays hidden even with a train selected.
        cbWykresPrzesun->setVisible(jest && width() >= 976);
        // The label follows the box. isVisibleTo tells whether the box would be seen within this
        // window, whether or not the window itself is on the screen.
        lblWykresPrzesun->setVisible(cbWykresPrzesun->isVisibleTo(this));
        if (jest && Zaznaczenie.Trasa < sgWykaz->rowCount()) {
            // The train's row has to be chosen before the point's: it makes the route grid load
            // this train, and the row count tested below refers to that route.
            sgWykaz->setCurrentCell(Zaznaczenie.Trasa, std::max(sgWykaz->currentColumn(), 0));
            // A side that was not hit is -1, so the larger index is the valid one: -1 and 5 give
            // 5. When both are set, the later point is chosen.
            const int32_t k = std::max(Zaznaczenie.PunktOdj, Zaznaczenie.PunktPrz);
            if (k >= 0 && k < sgTrasa->rowCount()) sgTrasa->setCurrentCell(k, std::max(sgTrasa->currentColumn(), 0));
        }
        RysujWykresRuchu(false, -1, -1);
        return;
    }

    RJRysujNaglowekWykresu(c, "odcinek: " + Odcinki[static_cast<std::size_t>(indeks)].Nazwa, false, CzasBiezacy, doo,
                           od, FDzienOdn, chkWykrCzasBiez->isChecked());
    TMRJWykresOpcje opcje = TMRJ::WykresOpcjeDomyslne();
    opcje.PoziomaOsT = poziomo;
    opcje.Numery = chkWykrNumery->isChecked();
    opcje.Minuty = chkWykrMinuty->isChecked();
    opcje.Wykonywane = false;
    // A box with no current entry returns -1, which would turn into 255 in the unsigned byte. It
    // is taken as mode 0 instead.
    opcje.TrybKoloru = static_cast<uint8_t>(std::max(cbWykrKolor->currentIndex(), 0));
    FMRJ->RysujWykres(c, ramka, punkty, od, doo, znacznik, -1, styl, opcje, Zaznaczenie);
    pokaz();
}

// ---- Controls ----

void TfrmMain::WykresChange(QObject* Sender)
{
    for (const auto& [a, b] : {std::pair{chkWykrCzasBiez, chkWykrTorCzasBiez}, std::pair{chkWykrCiemneTlo, chkWykrTorCiemneTlo}}) {
        QCheckBox* nadawca = Sender == a ? a : Sender == b ? b : nullptr;
        if (nadawca == nullptr) continue;
        QCheckBox* blizniak = nadawca == a ? b : a;
        if (blizniak->isChecked() != nadawca->isChecked()) {
            // The twin sends its own signal and comes back here as the sender. The states then
            // agree and the redraw is done on that pass, so returning now avoids drawing twice.
            blizniak->setChecked(nadawca->isChecked());
            return;
        }
    }
    if (Sender == cbWykrKolor || Sender == cbWykrTorKolor) {
        QComboBox* nadawca = static_cast<QComboBox*>(Sender);
        QComboBox* blizniak = Sender == cbWykrKolor ? cbWykrTorKolor : cbWykrKolor;
        if (blizniak->currentIndex() != nadawca->currentIndex()) {
            // The colour boxes are matched the other way: the twin is kept silent and this same
            // call goes on to the redraw.
            blizniak->blockSignals(true);
            blizniak->setCurrentIndex(nadawca->currentIndex());
            blizniak->blockSignals(false);
        }
    }
    OdswiezWykres(false, -1, -1);
}

void TfrmMain::btnWykrCzasClick(int32_t Tag)
{
    // Steps in days, in the order of the buttons: one day, six hours (0.25) and one hour (1/24),
    // first back and then forward.
    static const double kKroki[] = {-1.0, -0.25, -1.0 / 24.0, 1.0 / 24.0, 0.25, 1.0};
    if (Tag >= 0 && Tag < 6) CzasSrodka += kKroki[Tag];
    OdswiezWykres(false, -1, -1);
}

void TfrmMain::btnUstawDateClick(int32_t Tag)
{
    const bool biezacy = Tag == 1;
    const std::string odp = FDialogi->Tekst(biezacy ? "Ustaw czas bieżący" : "Ustaw czas wykresu",
                                            "Format rrrr.mm.dd hh:mm lub rrrr.mm.dd lub hh:mm",
                                            RJTekstCzasu(FDzienOdn, biezacy ? CzasBiezacy : CzasSrodka), 300);
    // An empty answer changes nothing at all; in particular the clock goes on being followed.
    if (odp.empty()) return;
    const double v = RJCzasUstawiony(odp, FDzienOdn, CzasSrodka);
    // A result of 0.0 stands for a text that gave no time, and the old value is then kept.
    if (v != 0.0) {
        (biezacy ? CzasBiezacy : CzasSrodka) = v;
        OdswiezWykres(false, -1, -1);
    }
    // After a time has been entered, the timer moves CzasBiezacy only while the current time box
    // is ticked.
    SledzZegar = false;
}

void TfrmMain::btnWykrZakresClick(int32_t Tag)
{
    // The limit is tested before the step, so the scale can end a little beyond it: 55 is still
    // above 50 and becomes about 45.8.
    if (Tag == 0 && Skala > 50.0) Skala /= 1.2;
    if (Tag == 1 && Skala < 1000.0) Skala *= 1.2;
    OdswiezWykres(false, -1, -1);
}

// Scrolls, or zooms while the right button is held, for both diagram pages. It changes only the
// shared state, so the caller has to redraw.
void TfrmMain::PrzewinWykres(int32_t Delta, bool PrawyPrzycisk)
{
    if (PrawyPrzycisk) {
        if (Delta > 0 && Skala < 1000.0) {
            // The factor is about the square root of 1.2, so two wheel steps zoom as much as one
            // press of the scale button.
            Skala *= 1.09544;
        } else if (Delta < 0 && Skala > 50.0) {
            Skala /= 1.09544;
        }
        return;
    }
    if (pcMain->currentIndex() == kStronaWykresu && !chkWykrCzasPoziom->isChecked()) Delta = -Delta;
    // The shift shrinks as the scale grows, so the picture moves by a similar distance at any
    // zoom. A Delta of 120 at scale 100 moves the centre by 0.012 day, about 17 minutes.
    CzasSrodka += Delta / (Skala * 100.0);
}

void TfrmMain::tmTimerTimer()
{
    const int64_t teraz = Tiki();
    const int64_t uplynelo = teraz - OstatniTik;
    // OstatniTik is left alone here, so the elapsed time goes on adding up over the ticks and none
    // of it is lost.
    if (uplynelo <= 5000) return;
    const double dni = static_cast<double>(uplynelo) / 86400000.0;
    const bool biezacy = chkWykrCzasBiez->isChecked();
    if (SledzZegar || biezacy) {
        CzasBiezacy += dni;
        if (biezacy) {
            // This is 45 percent of the visible range on each side of the centre. With 1200 pixels
            // at scale 100, which is half a day, it gives 0.225 day or 5.4 hours. Within that band
            // the view moves along with the clock; if the user has scrolled further away, it stays
            // where it is.
            const double pol = 0.45 * DlugoscOsiCzasu() / (Skala * 24.0);
            if (CzasSrodka - pol <= CzasBiezacy && CzasBiezacy <= CzasSrodka + pol) CzasSrodka += dni;
        }
    }
    // Updated even when the clock stands still, so that switching it on later does not add the
    // whole idle time in one jump.
    OstatniTik = teraz;
    if (biezacy) OdswiezWykres(false, -1, -1);
}

void TfrmMain::pbxWykresResize()
{
    // The bitmap is at least one pixel in each direction, also while the widget has no size yet.
    // The export calls this method too, to return the bitmap to the screen's size.
    BmpWykres.SetSize(std::max(pbxWykres->width(), 1), std::max(pbxWykres->height(), 1));
    pbxWykres->Obraz = &BmpWykres.Image();
    OdswiezWykres(false, -1, -1);
}

void TfrmMain::pbxWykresMouseDown(int32_t x, int32_t y)
{
    NaciskX = x;
    NaciskY = y;
}

void TfrmMain::pbxWykresMouseUp(int32_t x, int32_t y, bool Ctrl)
{
    // Both being -1 means that no press was recorded, so a stray release does not move the
    // diagram.
    if (NaciskX < 0 && NaciskY < 0) return;
    const int32_t px = NaciskX;
    const int32_t py = NaciskY;
    NaciskX = -1;
    NaciskY = -1;
    if (Ctrl) {
        // The place of the press is used and not that of the release, so a small slip of the hand
        // does not change which train is meant.
        OdswiezWykres(false, px, py);
        return;
    }
    const double zakres = DlugoscOsiCzasu() / (Skala * 24.0);
    if (chkWykrCzasPoziom->isChecked()) {
        // The diagram follows the pointer: dragging left brings later times into view. With a
        // range of 0.5 day and a bitmap 1300 pixels wide, a drag of 120 pixels to the left moves
        // the centre by 0.05 day, or 72 minutes.
        CzasSrodka += (px - x) * zakres / (BmpWykres.Width() - 100);
    } else {
        CzasSrodka += zakres * (py - y) / (BmpWykres.Height() - 80);
    }
    OdswiezWykres(false, -1, -1);
}

void TfrmMain::pbxWykresMouseWheel(int32_t Delta, bool Ctrl, bool Shift, bool PrawyPrzycisk)
{
    // Retiming needs Ctrl and a selected train. The upper bound is tested because trains may have
    // been deleted since the selection was made; in each of these cases the wheel scrolls or zooms
    // as usual.
    if (!Ctrl || Zaznaczenie.Trasa < 0 || Zaznaczenie.Trasa >= FMRJ->LiczbaTras()) {
        PrzewinWykres(Delta, PrawyPrzycisk);
        OdswiezWykres(false, -1, -1);
        return;
    }
    // Only the direction of the wheel counts, not its size: a Delta of -240 gives -1, or -10 with
    // Shift.
    const int32_t krok = (Delta < 0 ? -1 : Delta > 0 ? 1 : 0) * (Shift ? 10 : 1);
    if (RJPrzesunCzasy(*FMRJ, Zaznaczenie, cbWykresPrzesun->currentIndex(), krok, RozszOdj, RozszPrz) > 0) {
        UstawZmieniono(true);
        // The list and the route show the new times, so that a later store
        // of the route's fields does not put the old ones back.
        OdswiezWykaz();
    }
    OdswiezWykres(false, -1, -1);
}

// ---- Image export ----

void TfrmMain::btnWykrZapiszObrazClick(bool Zajetosc)
{
    TfrmZapiszWykres& d = *frmZapiszWykres;
    // These come from the last traffic diagram drawn, so the dialog can work with the length of
    // the section shown there.
    d.DlugoscPozioma = DlugoscOdcinkaPoziomo;
    d.DlugoscPionowa = DlugoscOdcinkaPionowo;
    // The dialog object is reused, so a confirmation left from an earlier export has to be cleared
    // before it opens.
    d.Zatwierdzono = false;
    d.edtCzasOd->setText(Q(RJTekstCzasu(FDzienOdn, ZakresEkranuOd)));
    d.edtCzasDo->setText(Q(RJTekstCzasu(FDzienOdn, ZakresEkranuDo)));
    for (QWidget* w : std::initializer_list<QWidget*>{d.edtPxPKm, d.lblPxPKm, d.btnPrzelicz}) w->setVisible(!Zajetosc);
    FDialogi->PokazModalnie(d);
    if (!d.Zatwierdzono) return;
    std::string plik;
    int32_t filtr = 1;
    if (!FDialogi->ZapiszObraz(this, plik, filtr)) return;
    // The final file name is settled before the test for an existing file, so the question
    // concerns the file that will really be written.
    plik = RJPlikObrazu(plik, filtr);
    if (PlikIstnieje(plik) && !ConfirmBox("Zapisz", "Plik istnieje, nadpisać?", MB_OKCANCEL | MB_ICONQUESTION)) return;
    int32_t w = 0;
    int32_t h = 0;
    if (!RJRozmiarObrazu(S(d.edtSzer->text()), S(d.edtWys->text()), w, h)) {
        MsgBox("", "Niepoprawny rozmiar.", MB_ICONWARNING);
        return;
    }
    TOUCanvas& bmp = Zajetosc ? BmpWykresTor : BmpWykres;
    // The screen's own bitmap is used for the image. From here on, the code must reach the resize
    // below before it leaves, or the page would keep the image's size.
    bmp.SetSize(w, h);
    // The canvas is asked for its size afterwards, because a very large image may not have been
    // allocated. In that case nothing is drawn or saved.
    const bool zrobiony = bmp.Width() == w && bmp.Height() == h;
    if (zrobiony) OdswiezWykres(true, -1, -1);
    // QImage shares its data and copies it on the next write, so this object keeps the finished
    // picture while the bitmap is resized and redrawn for the screen.
    const QImage obraz = bmp.Image();
    if (Zajetosc) {
        pbxWykresTorResize();
    } else {
        pbxWykresResize();
    }
    if (!zrobiony || obraz.isNull()) {
        MsgBox("", "Niepoprawny rozmiar.", MB_ICONWARNING);
        return;
    }
    // QSaveFile writes to a temporary file and replaces the target only on commit. If opening,
    // encoding or committing fails, an existing file keeps its contents and the error is thrown.
    QSaveFile f(Q(plik));
    if (!f.open(QIODevice::WriteOnly) || !obraz.save(&f, filtr == 1 ? "PNG" : "BMP") || !f.commit())
        throw EORVAError(RJBladZapisu(plik, f));
}
