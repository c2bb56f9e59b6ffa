// The EB3 workstation's windows on Qt.

#include "desks/workstation/ui/okna_eb3.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTableWidget>

#include "core/draw/canvas.h"
#include "core/draw/resource_picture.h"
#include "core/ui/form_manager_qt.h"
#include "desks/workstation/draw/mneb3_rysunek.h"
#include "desks/workstation/ui/ekran_stanowiska.h"
#include "desks/workstation/ui/panel_eb.h"

namespace {

QString QEB3(const std::string& t) { return QString::fromUtf8(t.data(), static_cast<qsizetype>(t.size())); }
std::string SEB3(const QString& t) { return t.toStdString(); }

QColor KolorQt(TColor c)
{
    return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

// The application's font at 8 points. The tables draw with it and SzerTekstu measures with it, so
// measured widths fit the text drawn.
QFont Czcionka8()
{
    QFont f = QApplication::font();
    f.setPointSize(8);
    return f;
}

// Widths and titles of the register's columns, matched by index; both need seven entries, the
// number of columns set on the tables.
constexpr int32_t KolumnyRej[7] = {130, 200, 100, 160, 370, 80, 80};
const char* const TytulyRej[7] = {"Czas", "Kategoria", "Stacja", "Obiekt", "Zdarzenie", "Operator", "Notatka"};

// A grid cell as a string grid draws it: the background, then the text 2
// pixels from the cell's left edge, clipped by the cell (not shortened with
// "..."): the columns the workstation sizes hold their texts so.
class TKomorkaEB3 : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* p, const QStyleOptionViewItem& o, const QModelIndex& i) const override
    {
        QStyleOptionViewItem opcje(o);
        initStyleOption(&opcje, i);
        const QString tekst = opcje.text;
        // With its text taken out, the style draws just the background, the selection and the
        // focus; the text follows below by hand, since the style would shorten it.
        opcje.text.clear();
        const QWidget* w = opcje.widget;
        QStyle* styl = w != nullptr ? w->style() : QApplication::style();
        styl->drawControl(QStyle::CE_ItemViewItem, &opcje, p, w);
        // The painter is shared by the cells, so the clip, font and pen set here are undone by
        // restore().
        p->save();
        p->setClipRect(opcje.rect);
        p->setFont(opcje.font);
        const bool wybrana = (opcje.state & QStyle::State_Selected) != 0;
        p->setPen(opcje.palette.color(wybrana ? QPalette::HighlightedText : QPalette::Text));
        p->drawText(opcje.rect.adjusted(LewyMargines, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, tekst);
        p->restore();
    }
    static constexpr int LewyMargines = 2;
};

// The alarm grid's rows: the normal background for rows that must show no
// selection, the state square in column 0.
class TDelegatAlarmow : public TKomorkaEB3 {
public:
    TDelegatAlarmow(TMNEB3& S, QObject* Rodzic) : TKomorkaEB3(Rodzic), S(S) {}
    void paint(QPainter* p, const QStyleOptionViewItem& o, const QModelIndex& i) const override
    {
        // The model counts the titles as row 0, so table row 0 is its row 1.
        const int32_t w = i.row() + 1;
        QStyleOptionViewItem opcje(o);
        // Changes a copy of the option: the row stays selected in the table and is merely drawn as
        // if it were not.
        if (S.AlarmBezZaznaczenia(w)) opcje.state &= ~QStyle::State_Selected;
        TKomorkaEB3::paint(p, opcje, i);
        if (i.column() != 0) return;
        const TColor k = S.AlarmKwadrat(w);
        // A negative colour means no square for this row.
        if (k < 0) return;
        p->fillRect(QRect(o.rect.left() + 3, o.rect.top() + 3, 10, 10), KolorQt(k));
    }

private:
    TMNEB3& S;
};

// Makes a read-only table with low rows and the plain cell delegate; the alarm table gets its own
// delegate later. The table is the delegate's parent and deletes it.
QTableWidget* NowaSiatka(QWidget* Rodzic)
{
    auto* s = new QTableWidget(Rodzic);
    s->setFont(Czcionka8());
    s->setEditTriggers(QAbstractItemView::NoEditTriggers);
    s->verticalHeader()->setVisible(false);
    s->verticalHeader()->setDefaultSectionSize(17);
    s->setItemDelegate(new TKomorkaEB3(s));
    s->setProperty("cellTextMargin", TKomorkaEB3::LewyMargines);
    return s;
}

// The texts of a model grid (row 0 the titles when Naglowek) into a table.
void Pokaz(QTableWidget& t, const TSiatkaTekstow& s, bool Naglowek)
{
    // With titles, a model grid of 21 rows fills 20 table rows and table row 0 shows grid row 1.
    // An empty grid would give -1, which the max turns into 0.
    const int32_t od = Naglowek ? 1 : 0;
    const int32_t wiersze = std::max(0, s.LiczbaWierszy() - od);
    if (t.rowCount() != wiersze) t.setRowCount(wiersze);
    if (t.columnCount() != s.LiczbaKolumn()) t.setColumnCount(s.LiczbaKolumn());
    for (int32_t r = 0; r < wiersze; ++r)
        for (int32_t k = 0; k < s.LiczbaKolumn(); ++k) {
            // Cells whose text has not changed are left alone, so frequent refreshes cause no
            // needless repainting and keep the selection.
            const QString tekst = QEB3(s.Komorka(k, r + od));
            QTableWidgetItem* e = t.item(r, k);
            if (e == nullptr) {
                t.setItem(r, k, new QTableWidgetItem(tekst));
            } else if (e->text() != tekst) {
                e->setText(tekst);
            }
        }
}

// The list is rebuilt only when its texts differ, so an ordinary refresh does not disturb a list
// the user has open. The choice is set afterwards, because clear() loses it.
void PokazListe(QComboBox& c, const TMNEB3Lista& l)
{
    QStringList p;
    for (const std::string& t : l.Pozycje) p << QEB3(t);
    QStringList teraz;
    for (int i = 0; i < c.count(); ++i) teraz << c.itemText(i);
    if (teraz != p) {
        c.clear();
        c.addItems(p);
    }
    if (c.currentIndex() != l.Wybrana) c.setCurrentIndex(l.Wybrana);
}

// The layout gives a window's client height below its menu bar; here the
// menu bar lies inside the window, which is that much taller.
void UmiescOknoEB3(QWidget& Okno, const QMenuBar& Menu, const TOknoMon& Uklad)
{
    // Works on a copy, so the model's layout keeps its client height: 700 in the layout with a
    // menu bar of 22 makes a window 722 high.
    TOknoMon u = Uklad;
    u.Wys += Menu.sizeHint().height();
    UmiescOkno(Okno, u);
}

}  // namespace

void InstallEB3Windows()
{
    MNEB3Okna() = [](TMNEB3& S) { return std::make_unique<TWidokEB3Qt>(S); };
}

// ---- Paint box ----

TObrazEB3::TObrazEB3(TWidokEB3Qt& Widok, int32_t Nr, QWidget* Rodzic) : QWidget(Rodzic), W(Widok), FNr(Nr)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TObrazEB3::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // The whole area is filled first because the widget is marked opaque; what the bitmap does not
    // cover stays black.
    p.fillRect(rect(), Qt::black);
    if (!Bitmapa.isNull()) p.drawImage(0, 0, Bitmapa);
}

void TObrazEB3::mousePressEvent(QMouseEvent* e)
{
    // The model's button codes: 1 left, 2 right, 0 for another button. The position is that of the
    // bitmap, which is drawn unscaled at (0, 0).
    const int32_t b = e->button() == Qt::LeftButton ? 1 : e->button() == Qt::RightButton ? 2 : 0;
    W.S.OknoMouseDown(FNr, b, static_cast<int32_t>(e->position().x()), static_cast<int32_t>(e->position().y()));
}

// ---- Screen window ----

TOknoEB3::TOknoEB3(TWidokEB3Qt& Widok, int32_t Numer) : Nr(Numer), W(Widok)
{
    // The model must already hold the layout entry Nr when the window is built.
    const TOknoMon& u = W.S.Okna[static_cast<std::size_t>(Nr)];
    setWindowTitle(QEB3(u.Podpis));
    setFont(Czcionka8());
    Menu = new QMenuBar(this);
    if (Nr == 0) {
        for (const char* t : {"System", "Przegląd", "Zdarzenia", "Alarmy", "Dodatki", "Pomoc"})
            Menu->addAction(QString::fromUtf8(t));
    } else {
        Menu->addAction(QString());
    }
    // The upper panel takes the station buttons; the lower one takes the command panel and the
    // status label when PrzeniesPanel moves them here.
    PanelGorny = new QWidget(this);
    PanelGorny->setAutoFillBackground(true);
    PanelDolny = new QWidget(this);
    PanelDolny->setAutoFillBackground(true);
    Linia = new QFrame(PanelDolny);
    Linia->setFrameShape(QFrame::HLine);
    if (u.Obraz >= 0) {
        QPalette p = palette();
        p.setColor(QPalette::Window, Qt::black);
        setPalette(p);
        setAutoFillBackground(true);
        // The furniture keeps the button face: a colour set on it is not
        // taken over from the black window.
        QPalette twarz = QApplication::palette();
        twarz.setColor(QPalette::Window, twarz.color(QPalette::Button));
        // The furniture gets an explicit palette after the window has turned black, so its
        // background stays that of a button.
        for (QWidget* k : {static_cast<QWidget*>(Menu), PanelGorny, PanelDolny}) k->setPalette(twarz);
        Obraz = new TObrazEB3(W, Nr, this);
        Obraz->Bitmapa = QImage(u.BmpSzer, u.BmpWys, QImage::Format_RGB32);
        Obraz->Bitmapa.fill(Qt::black);
    } else {
        // A window without a picture borrows the view's single register panel, which the view's
        // constructor must have built before. setParent hides a widget, hence the show().
        Rejestr = W.PanelRejestru;
        Rejestr->setParent(this);
        Rejestr->show();
    }
    // Placed last, since the resize leads to resizeEvent, which uses the children made above.
    UmiescOknoEB3(*this, *Menu, u);
}

// Divides the window into menu bar, upper panel of 30, middle and lower panel of 86. With a height
// of 800 and a menu bar of 22 the middle starts at 52, is 662 high and ends at 714, where the
// lower panel begins.
void TOknoEB3::resizeEvent(QResizeEvent*)
{
    const int mh = Menu->sizeHint().height();
    Menu->setGeometry(0, 0, width(), mh);
    PanelGorny->setGeometry(0, mh, width(), 30);
    PanelDolny->setGeometry(0, height() - 86, width(), 86);
    Linia->setGeometry(0, 86 - 21, width(), 21);
    const QRect srodek(0, mh + 30, width(), height() - mh - 30 - 86);
    if (Obraz != nullptr) Obraz->setGeometry(srodek);
    if (Rejestr != nullptr) {
        Rejestr->setGeometry(srodek);
        // Called after setGeometry because UlozRejestr lays the register out by the panel's new
        // width and height.
        W.UlozRejestr();
    }
}

// ---- The view ----

TWidokEB3Qt::TWidokEB3Qt(TMNEB3& Stanowisko) : S(Stanowisko)
{
    const QFont f8 = Czcionka8();
    // Built without a parent: the command panel moves between windows, and the view deletes it
    // itself in the destructor.
    PanelPolecen = new QWidget();
    PanelPolecen->setFont(f8);
    PanelPolecen->setAutoFillBackground(true);
    Separator = new QFrame(PanelPolecen);
    Separator->setFrameShape(QFrame::VLine);
    Separator->setGeometry(526, 2, 2, 59);
    LiniaPolecen = new QComboBox(PanelPolecen);
    LiniaPolecen->setEditable(true);
    // Enter must not add the typed line to the list, whose entries come from the model's history
    // in Odswiez.
    LiniaPolecen->setInsertPolicy(QComboBox::NoInsert);
    LiniaPolecen->setGeometry(4, 4, 360, 24);
    RamkaPodpisu = new QFrame(PanelPolecen);
    RamkaPodpisu->setFrameShape(QFrame::StyledPanel);
    RamkaPodpisu->setGeometry(4, 32, 518, 27);
    PodpisElementu = new QLabel(RamkaPodpisu);
    PodpisElementu->setGeometry(2, 4, 518 - 5, 27 - 7);
    Wykonaj = new QPushButton(QStringLiteral("Wykonaj"), PanelPolecen);
    Wykonaj->setGeometry(372, 4, 70, 24);
    Wykonaj->setEnabled(false);
    Wyczysc = new QPushButton(QString::fromUtf8("Wyczyść"), PanelPolecen);
    Wyczysc->setGeometry(452, 4, 70, 24);
    Wyczysc->setEnabled(false);
    Status = new QLabel();
    Status->setFont(f8);
    Potwierdzenia = NowaSiatka(PanelPolecen);
    Potwierdzenia->horizontalHeader()->setVisible(false);
    Potwierdzenia->setColumnCount(3);
    Potwierdzenia->setRowCount(20);
    Logo = new QLabel(PanelPolecen);
    // A black pixel stands in as the picture that LoadResourcePicture is given to fill.
    QImage logo(1, 1, QImage::Format_RGB32);
    logo.fill(Qt::black);
    LoadResourcePicture(S.Folder, "eb3.ors", "logo.bmp", false, false, 0, logo);
    QImage tlo(100, 55, QImage::Format_RGB32);
    tlo.fill(Qt::white);
    {
        // The block ends the painter before the image is turned into a pixmap.
        QPainter p(&tlo);
        p.drawImage(8, 15, logo);
    }
    Logo->setPixmap(QPixmap::fromImage(tlo));
    MenuElementu = new QMenu(PanelPolecen);
    // Moving over a menu entry sends its tool tip to the model as the hint; closing the menu sends
    // an empty one.
    QObject::connect(MenuElementu, &QMenu::hovered, [this](QAction* a) { S.Podpowiedz(SEB3(a->toolTip())); });
    QObject::connect(MenuElementu, &QMenu::aboutToHide, [this] { S.Podpowiedz(""); });

    QObject::connect(LiniaPolecen, &QComboBox::editTextChanged, [this](const QString& t) {
        // Texts that Odswiez puts into the line come from the model and are not reported back to
        // it.
        if (FOdswiezanie) return;
        S.ZmianaLinii(SEB3(t));
    });
    QObject::connect(LiniaPolecen->lineEdit(), &QLineEdit::returnPressed, [this] { S.Wykonaj(); });
    QObject::connect(Wykonaj, &QPushButton::clicked, [this] { S.Wykonaj(); });
    QObject::connect(Wyczysc, &QPushButton::clicked, [this] { S.KasujZaznaczenie(true); });

    // The register panel.
    PanelRejestru = new QWidget();
    PanelRejestru->setFont(f8);
    const char* const etykiety[4] = {"Stacja:", "Typ Obiektu:", "Obiekt:", "Kategoria:"};
    const int32_t lewe[4] = {16, 198, 380, 562};
    const char* const strony[4] = {"Początek", "Poprzednie", "Kolejne", "Koniec"};
    // Index 0 is the page of events, index 1 the page of alarms, here and wherever Strony is used.
    for (int32_t s = 0; s < 2; ++s) {
        TStronaEB3& st = Strony[s];
        st.Strona = new QWidget(PanelRejestru);
        st.Filtry = new QGroupBox(QStringLiteral("Filtry"), st.Strona);
        st.Filtry->setGeometry(16, 4, 800, 76);
        for (int32_t k = 0; k < 4; ++k) {
            st.Etykiety[k] = new QLabel(QString::fromUtf8(etykiety[k]), st.Filtry);
            st.Etykiety[k]->move(lewe[k], 4 + 10);
            st.Listy[k] = new QComboBox(st.Filtry);
            st.Listy[k]->setGeometry(lewe[k], 28 + 10, 170, 22);
            st.Listy[k]->addItem(QStringLiteral("Wszystko"));
            // activated is sent for a choice by the user and not for setCurrentIndex, so
            // PokazListe can set the lists without a guard flag.
            QObject::connect(st.Listy[k], &QComboBox::activated, [this, s, k](int i) { S.WybierzFiltr(s, k, i); });
        }
        st.Siatka = NowaSiatka(st.Strona);
        st.Siatka->setColumnCount(7);
        for (int32_t k = 0; k < 7; ++k) {
            st.Siatka->setHorizontalHeaderItem(k, new QTableWidgetItem(QEB3(TytulyRej[k])));
            st.Siatka->setColumnWidth(k, KolumnyRej[k]);
        }
        QPalette p = st.Siatka->palette();
        const bool jasna = p.color(QPalette::Base).red() > 128;
        // The stripe is a light or a dark grey according to how bright the table's base colour is.
        p.setColor(QPalette::AlternateBase, jasna ? QColor(0xE0, 0xE0, 0xE0) : QColor(0x20, 0x20, 0x20));
        st.Siatka->setPalette(p);
        st.Siatka->setAlternatingRowColors(true);
        for (int32_t k = 0; k < 4; ++k) {
            st.Strony[k] = new QPushButton(QString::fromUtf8(strony[k]), st.Strona);
            st.Strony[k]->resize(128, 28);
            st.Strony[k]->setEnabled(false);
            // s and k are captured by value, as the loop variables are gone when a click comes. k
            // runs from 0, first page, to 3, last page.
            QObject::connect(st.Strony[k], &QPushButton::clicked, [this, s, k] {
                if (s == 0)
                    S.StronaZdarzen(k);
                else
                    S.StronaAlarmow(k);
            });
        }
    }
    const char* const alarmowe[3] = {"Potwierdź", "Potwierdź wszystkie", "Kasuj alarm(y)"};
    for (int32_t k = 0; k < 3; ++k) {
        Alarmowe[k] = new QPushButton(QString::fromUtf8(alarmowe[k]), Strony[1].Strona);
        // The three buttons stand 184 apart, at x = 16, 200 and 384, 8 pixels below the filter
        // box.
        Alarmowe[k]->setGeometry(16 + k * (176 + 8), 4 + 76 + 8, 176, 28);
        Alarmowe[k]->setEnabled(false);
        QObject::connect(Alarmowe[k], &QPushButton::clicked, [this, k] { S.AlarmPrzycisk(k); });
    }
    QTableWidget* al = Strony[1].Siatka;
    al->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Replaces the plain delegate from NowaSiatka, so that alarm rows get their state squares.
    al->setItemDelegate(new TDelegatAlarmow(S, al));
    QObject::connect(al, &QTableWidget::itemSelectionChanged, [this, al] {
        if (FOdswiezanie) return;
        // The smallest and the largest selected row, counted from 1 as in the model, or -1 when
        // nothing is selected. Table rows 2 to 4 and 7 give 3 and 8; the rows between are not told
        // apart.
        int32_t g = -1, d = -1;
        for (const QTableWidgetSelectionRange& r : al->selectedRanges()) {
            g = g < 0 ? r.topRow() + 1 : std::min(g, r.topRow() + 1);
            d = std::max(d, r.bottomRow() + 1);
        }
        S.SiatkaAlGora = g;
        S.SiatkaAlDol = d;
        S.AlarmyWybor(0, g);
        // The delegate asks the model which rows show no selection, so the rows are drawn again
        // once the model has the new choice.
        al->viewport()->update();
    });
    // Lets the model measure texts in the font the tables use. It captures this view, so the
    // destructor clears it.
    S.SzerTekstu = [this](const std::string& t) { return QFontMetrics(Czcionka8()).horizontalAdvance(QEB3(t)); };
}

TWidokEB3Qt::~TWidokEB3Qt()
{
    S.SzerTekstu = nullptr;
    // The command panel, the status label and the register panel live in
    // the windows while shown: taken out first, they go once, here.
    for (QWidget* k : {PanelPolecen, static_cast<QWidget*>(Status), PanelRejestru}) k->setParent(nullptr);
    // The station buttons are children of the first window and go with it; here just the pointers
    // are dropped, before they would dangle.
    Stacje.clear();
    Okna.clear();
    delete PanelPolecen;
    delete Status;
    delete PanelRejestru;
}

void TWidokEB3Qt::NoweOkno(int32_t Nr)
{
    // Windows must come in order, each number equal to the count so far, so that index and number
    // agree. A repeated or skipped number is ignored.
    if (static_cast<std::size_t>(Nr) != Okna.size()) return;
    Okna.push_back(std::make_unique<TOknoEB3>(*this, Nr));
    // The command panel starts in the first window.
    if (Nr == 0) PrzeniesPanel(0);
}

void TWidokEB3Qt::ZmienioneOkno(int32_t Nr)
{
    if (Nr < 0 || static_cast<std::size_t>(Nr) >= Okna.size()) return;
    TOknoEB3& o = *Okna[static_cast<std::size_t>(Nr)];
    const TOknoMon& u = S.Okna[static_cast<std::size_t>(Nr)];
    UmiescOknoEB3(o, *o.Menu, u);
    // A new size needs a new bitmap, which is black until RysujOkno paints it. With the size
    // unchanged the old picture stays.
    if (o.Obraz != nullptr && (o.Obraz->Bitmapa.width() != u.BmpSzer || o.Obraz->Bitmapa.height() != u.BmpWys)) {
        o.Obraz->Bitmapa = QImage(u.BmpSzer, u.BmpWys, QImage::Format_RGB32);
        o.Obraz->Bitmapa.fill(Qt::black);
    }
}

void TWidokEB3Qt::PoUkladzie()
{
    // These positions depend on widths the model has worked out; the other controls of the command
    // panel keep the places given in the constructor.
    Logo->setGeometry(S.LewyLogo, 4, 100, 55);
    Potwierdzenia->setGeometry(532, 4, S.SzerPotw, 55);
    for (int32_t k = 0; k < 3; ++k) Potwierdzenia->setColumnWidth(k, S.SzerKolumnPotw[static_cast<std::size_t>(k)]);
}

void TWidokEB3Qt::NowePrzyciskiStacji()
{
    // The buttons live on the first window's upper panel, so nothing can be made before that
    // window exists.
    if (Okna.empty()) return;
    for (TMNBazEBPanel* p : Stacje) delete p;
    Stacje.clear();
    for (std::size_t i = 0; i < S.Stacje.size(); ++i) {
        const TMNEB3Przycisk& b = S.Stacje[i];
        auto* p = new TMNBazEBPanel(Okna[0]->PanelGorny);
        p->Podpis = b.Podpis;
        p->Wypukly = 2;
        p->Czcionka.SetSize(8);
        p->setGeometry(b.Lewy, 4, b.Szer, 22);
        // The index is the button's place in S.Stacje. The full rebuild whenever that list changes
        // keeps the two matched.
        p->OnKlik = [this, i](TMNBazEBPanel*) { S.StacjaKlik(static_cast<int32_t>(i)); };
        p->show();
        Stacje.push_back(p);
    }
    // The new buttons have no colours from the model yet; Odswiez sets them.
    Odswiez();
}

void TWidokEB3Qt::RysujOkno(int32_t Nr)
{
    if (Nr < 0 || static_cast<std::size_t>(Nr) >= Okna.size()) return;
    TOknoEB3& o = *Okna[static_cast<std::size_t>(Nr)];
    if (o.Obraz == nullptr) return;
    // The bitmap is moved into a canvas for the drawing and moved back before update(); without
    // the return the paint box would have just black to show.
    TOUCanvas c(std::move(o.Obraz->Bitmapa));
    RysujOknoEB3(S, Nr, c);
    o.Obraz->Bitmapa = std::move(c.Image());
    o.Obraz->update();
}

void TWidokEB3Qt::PokazMenu(int32_t X, int32_t Y)
{
    MenuElementu->clear();
    for (std::size_t i = 0; i < S.Menu.size(); ++i) {
        const QString t = QEB3(S.Menu[i]);
        // Place 1 of the model's menu becomes a separator and its text is not shown. Place 0 has
        // no click handler, so it serves as a heading; from place 2 on a click reports the same
        // index the model uses.
        if (i == 1) {
            MenuElementu->addSeparator();
            continue;
        }
        QAction* a = MenuElementu->addAction(t);
        a->setToolTip(QStringLiteral("EB3:") + t);
        if (i >= 2) QObject::connect(a, &QAction::triggered, [this, i] { S.MenuKlik(static_cast<int32_t>(i)); });
    }
    Odswiez();
    // popup() returns at once and the choice arrives later through MenuKlik. On the offscreen
    // platform the entries are built but the menu is not opened.
    if (QGuiApplication::platformName() != QStringLiteral("offscreen")) MenuElementu->popup(QPoint(X, Y));
}

TPoint TWidokEB3Qt::PunktEkranu(int32_t Okno, int32_t X, int32_t Y)
{
    // Without such a window, or for one without a picture, the point comes back unchanged.
    if (Okno < 0 || static_cast<std::size_t>(Okno) >= Okna.size() || Okna[Okno]->Obraz == nullptr) return {X, Y};
    const QPoint p = Okna[static_cast<std::size_t>(Okno)]->Obraz->mapToGlobal(QPoint(X, Y));
    return {p.x(), p.y()};
}

void TWidokEB3Qt::PrzeniesPanel(int32_t Nr)
{
    if (Nr < 0 || static_cast<std::size_t>(Nr) >= Okna.size()) return;
    TOknoEB3& o = *Okna[static_cast<std::size_t>(Nr)];
    // setParent hides the widgets, so both the panel and the label are shown again after the move.
    PanelPolecen->setParent(o.PanelDolny);
    // At least wide enough for the logo, 100 pixels from LewyLogo with 8 to spare, even in a
    // narrower window. The height of 63 leaves the status label its place at y = 68.
    PanelPolecen->setGeometry(0, 0, std::max(o.PanelDolny->width(), S.LewyLogo + 108), 63);
    PanelPolecen->show();
    Status->setParent(o.PanelDolny);
    Status->setGeometry(6, 68, 600, 14);
    Status->show();
}

void TWidokEB3Qt::UlozRejestr()
{
    // The model works out the layout from the panel's size; this method just applies it.
    const TMNEB3UkladRejestru u = S.ZmianaRozmiaruRejestru(PanelRejestru->width(), PanelRejestru->height());
    int32_t gora = 0;
    for (int32_t s = 0; s < 2; ++s) {
        TStronaEB3& st = Strony[s];
        st.Strona->setGeometry(0, gora, PanelRejestru->width(), u.WysStrony[static_cast<std::size_t>(s)]);
        // The pages are stacked: with heights of 300 and 340 the alarms start at y = 300.
        gora += u.WysStrony[static_cast<std::size_t>(s)];
        st.Filtry->resize(u.SzerFiltra[static_cast<std::size_t>(s)], 76);
        st.Siatka->setGeometry(8, u.GoraSiatki[static_cast<std::size_t>(s)], u.SzerSiatki[static_cast<std::size_t>(s)],
                               u.WysSiatki[static_cast<std::size_t>(s)]);
        for (int32_t k = 0; k < 4; ++k)
            st.Strony[k]->move(u.LewyStron, u.GoraStron[static_cast<std::size_t>(s)][static_cast<std::size_t>(k)]);
    }
    // The model redoes both lists for the new layout before Odswiez copies them into the tables.
    S.OdswiezListe(false);
    S.OdswiezListe(true);
    Odswiez();
}

// Copies the model's whole state into the controls. FOdswiezanie is set meanwhile, so the command
// line's and the alarm table's handlers do not take these changes for the user's.
void TWidokEB3Qt::Odswiez()
{
    FOdswiezanie = true;
    // Set only when it differs, because setting the text would move the cursor of a user who is
    // typing.
    if (LiniaPolecen->currentText() != QEB3(S.Linia)) LiniaPolecen->setEditText(QEB3(S.Linia));
    QStringList h;
    for (const std::string& t : S.Historia) h << QEB3(t);
    QStringList teraz;
    for (int i = 0; i < LiniaPolecen->count(); ++i) teraz << LiniaPolecen->itemText(i);
    if (teraz != h) {
        LiniaPolecen->clear();
        LiniaPolecen->addItems(h);
        // Filling the list changes the edit text too, so the model's line is put back.
        LiniaPolecen->setEditText(QEB3(S.Linia));
    }
    PodpisElementu->setText(QEB3(S.Podpis));
    Status->setText(QEB3(S.Status));
    Wykonaj->setEnabled(S.WykonajWl);
    Wyczysc->setEnabled(S.WyczyscWl);
    Pokaz(*Potwierdzenia, S.Potwierdzenia, false);
    // Bounded by both lists: the model's stations may have changed before NowePrzyciskiStacji has
    // rebuilt the buttons.
    for (std::size_t i = 0; i < Stacje.size() && i < S.Stacje.size(); ++i) {
        TMNBazEBPanel& p = *Stacje[i];
        const TMNEB3Przycisk& b = S.Stacje[i];
        if (p.Kolor != b.Kolor || p.Czcionka.Color != b.KolorCzcionki) {
            // Both colours are set together, so the button shows the new one straight away.
            p.Kolor = p.KolorAkt = b.Kolor;
            p.Czcionka.Color = b.KolorCzcionki;
            p.update();
        }
    }
    for (int32_t s = 0; s < 2; ++s) {
        TStronaEB3& st = Strony[s];
        for (int32_t k = 0; k < 4; ++k) {
            PokazListe(*st.Listy[k], S.Filtry[static_cast<std::size_t>(s)][static_cast<std::size_t>(k)]);
            st.Strony[k]->setEnabled(S.PrzyciskiStron[static_cast<std::size_t>(s)][static_cast<std::size_t>(k)]);
        }
        Pokaz(*st.Siatka, s == 0 ? S.ListaZdarzen : S.ListaAlarmow, true);
    }
    for (int32_t k = 0; k < 3; ++k) Alarmowe[k]->setEnabled(S.PrzyciskiAlarmow[static_cast<std::size_t>(k)]);
    // Squares and hidden selections come from the model at paint time. A change in them alters no
    // cell text and would otherwise not be drawn.
    Strony[1].Siatka->viewport()->update();
    FOdswiezanie = false;
}

void TWidokEB3Qt::FokusLinii()
{
    if (!LiniaPolecen->hasFocus()) LiniaPolecen->setFocus();
    LiniaPolecen->lineEdit()->selectAll();
    // Selecting the text sends no change signal, so the model is told the current line explicitly.
    S.ZmianaLinii(SEB3(LiniaPolecen->currentText()));
}

void TWidokEB3Qt::FokusPanelu()
{
    PanelPolecen->setFocus();
}

void TWidokEB3Qt::PokazOkna()
{
    for (const auto& o : Okna) o->show();
}

// One form for each window, in window order; the view keeps the windows.
std::vector<TORVAForm*> TWidokEB3Qt::Formy()
{
    std::vector<TORVAForm*> formy;
    for (const auto& o : Okna) formy.push_back(QtForm(o.get()));
    return formy;
}
