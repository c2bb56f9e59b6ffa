// The EB300 workstation's windows on Qt.

#include "desks/workstation/ui/okna_eb300.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QDateTimeEdit>
#include <QHeaderView>
#include <QStyledItemDelegate>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QResizeEvent>
#include <QScrollArea>
#include <QTableWidget>
#include <QWidget>
#include <array>
#include <cmath>
#include <memory>
#include <vector>

#include "core/draw/canvas.h"
#include "core/draw/watermark.h"
#include "core/ui/form_manager_qt.h"
#include "desks/diagram/draw/pkw_rysuj.h"
#include "desks/workstation/draw/eb300_listy_rysunek.h"
#include "desks/workstation/draw/eb300_rysunek.h"
#include "desks/workstation/eb300.h"
#include "desks/workstation/ui/ekran_stanowiska.h"
#include "desks/workstation/ui/panel_eb.h"

namespace {

// The size is passed along with the pointer, so the text is read as UTF-8 up to its full length,
// and a zero byte inside it does not cut it short.
QString QEB300(const std::string& Tekst) { return QString::fromUtf8(Tekst.data(), static_cast<qsizetype>(Tekst.size())); }

// 0x00BBGGRR as a Qt colour.
QColor KolorEB300(TColor k)
{
    // After ColorToRGB the low byte is red and the third byte blue, the reverse of Qt's reading
    // order. Example: 0x0000FF gives QColor(255, 0, 0), pure red, and 0x740000 gives QColor(0, 0,
    // 116), a dark blue.
    const TColor c = ColorToRGB(k);
    return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

// Takes a day count whose day 0 is 30 December 1899 and whose fraction is the time of day.
// Example: 2.25 gives day 2, 1 January 1900, plus 0.25 * 86400000 = 21600000 ms, so 06:00. The
// date fields' handler in FUtworzPanel does the reverse conversion; both must keep the same day 0.
QDateTime DataCzasEB300(double t)
{
    // floor, not a cast, keeps the fraction between 0 and 1 for negative values too: -0.25 becomes
    // day -1 and 0.75, thus 18:00 on 29 December 1899.
    const double dni = std::floor(t);
    // Rounded to the nearest millisecond, as a binary fraction of a day seldom hits a whole one.
    // If rounding reaches 86400000, addMSecs carries over into the next day.
    const auto ms = static_cast<qint64>(std::llround((t - dni) * 86400000.0));
    return QDateTime(QDate(1899, 12, 30).addDays(static_cast<qint64>(dni)), QTime(0, 0)).addMSecs(ms);
}

// Sets two pairs of palette roles because labels and plain widgets draw with WindowText on Window,
// while entry fields and lists draw with Text on Base. Child widgets inherit the palette, so a
// control that needs other colours than its panel must set its own afterwards.
void KolorTekstuEB300(QWidget* w, const QColor& Tekst, const QColor& Tlo)
{
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, Tekst);
    p.setColor(QPalette::Text, Tekst);
    p.setColor(QPalette::Window, Tlo);
    p.setColor(QPalette::Base, Tlo);
    w->setPalette(p);
    // Without this a child widget leaves its background to its parent, and the Window colour set
    // above would not show.
    w->setAutoFillBackground(true);
}

// A panel-like button of the workstation: bounds, colours, frame, corner
// radius and caption, its hover look the normal one.
TMNBazEBPanel* UtworzPanelEB300(QWidget* Rodzic, const char* Podpis, int32_t Promien, int32_t Ramka, TColor Tekst,
                                TColor KolorRamki, TColor Tlo, int32_t Wys, int32_t Szer, int32_t Gora, int32_t Lewo)
{
    // Mind the argument order of the measures: height, width, top, left, the reverse of
    // setGeometry. UstawDomyslne runs once the fields are filled, so a caller that wants a hover
    // colour of its own sets KolorAkt on the returned panel, as the ZDARZENIA button does with
    // 0x444444.
    auto* p = new TMNBazEBPanel(Rodzic);
    p->setGeometry(Lewo, Gora, Szer, Wys);
    p->Kolor = Tlo;
    p->KolorRamki = KolorRamki;
    p->Czcionka.Color = Tekst;
    p->Czcionka.Name = "Arial";
    p->Czcionka.SetSize(8);
    p->Ramka = Ramka;
    p->Promien = Promien;
    p->Podpis = Podpis;
    p->UstawDomyslne();
    return p;
}

// Mouse button as the model numbers it: 1 left, 2 right, 0 other.
int32_t PrzyciskEB300(Qt::MouseButton b) { return b == Qt::LeftButton ? 1 : b == Qt::RightButton ? 2 : 0; }

// The diagram area: paints the window's back buffer and reports the mouse.
class TObszarEB300 : public QWidget {
public:
    explicit TObszarEB300(QWidget* Rodzic) : QWidget(Rodzic)
    {
        // Qt does not clear the background before painting with this attribute, so paintEvent has
        // to cover the whole rectangle itself.
        setAttribute(Qt::WA_OpaquePaintEvent);
        // Makes move events arrive with no button held, so that OnMove reports plain hovering as
        // well as dragging.
        setMouseTracking(true);
        // A click takes the keyboard here: the entry box it may close would
        // hand it on to the next control, the events' date filter.
        setFocusPolicy(Qt::ClickFocus);
    }
    // The area's own copy of the finished picture, set by TOknaEB300::Rysuj. Painting merely
    // copies it, so a repaint by Qt does not redraw the diagram. It is a null image until the
    // first drawing, and the area then stays black.
    QImage Bufor;
    std::function<void(int32_t Przycisk, int32_t X, int32_t Y)> OnDown;
    std::function<void(int32_t Przycisk, int32_t X, int32_t Y)> OnUp;
    std::function<void(int32_t X, int32_t Y)> OnMove;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        // The bitmap can be smaller than the area, for instance after a resize and before the next
        // drawing. The black fill covers the rest.
        p.fillRect(rect(), Qt::black);
        p.drawImage(0, 0, Bufor);
    }
    void mousePressEvent(QMouseEvent* e) override
    {
        // Positions are relative to the area, so the top bar above it is already left out. The
        // handlers may be unset; calling an empty std::function would throw, hence the test here
        // and in the two methods below.
        if (OnDown) OnDown(PrzyciskEB300(e->button()), e->position().toPoint().x(), e->position().toPoint().y());
    }
    void mouseReleaseEvent(QMouseEvent* e) override
    {
        if (OnUp) OnUp(PrzyciskEB300(e->button()), e->position().toPoint().x(), e->position().toPoint().y());
    }
    void mouseMoveEvent(QMouseEvent* e) override
    {
        if (OnMove) OnMove(e->position().toPoint().x(), e->position().toPoint().y());
    }
};

// Hands a watched object's events to a function (true: consumed).
class TFiltrEB300 : public QObject {
public:
    // The parent object owns the filter. The function usually captures the windows object, so the
    // watched control must not outlive that object while events still reach it.
    TFiltrEB300(QObject* Rodzic, std::function<bool(QObject*, QEvent*)> F) : QObject(Rodzic), FF(std::move(F)) {}

protected:
    // A true result stops the event before the watched control sees it. With false the control
    // handles it as usual.
    bool eventFilter(QObject* o, QEvent* e) override { return FF(o, e) || QObject::eventFilter(o, e); }

private:
    std::function<bool(QObject*, QEvent*)> FF;
};

// Enter 13, Escape 27, other keys their Qt code.
int32_t KlawiszEB300(const QKeyEvent* e)
{
    // Qt gives the main Return key and the keypad's Enter different codes; both become 13. The
    // remaining keys keep Qt's code, so a letter arrives as its capital: the A key is 65.
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) return 13;
    if (e->key() == Qt::Key_Escape) return 27;
    return e->key();
}

// Paints a cell through the canvas.
template <class F>
void MalujKomorkeEB300(QPainter* p, const QRect& r, const QFont& Czcionka, F Rysuj)
{
    // Draws into a canvas of the cell's size with its origin at (0, 0) and then copies the image
    // to the cell's place, so Rysuj works in cell coordinates. An empty cell, such as a column
    // dragged to width 0, is skipped before a canvas without pixels is made.
    if (r.width() <= 0 || r.height() <= 0) return;
    TOUCanvas c(r.width(), r.height());
    c.Font.Name = Czcionka.family().toStdString();
    // pointSize is -1 for a font sized in pixels, so the size is held at 1 or more.
    c.Font.SetSize(std::max(Czcionka.pointSize(), 1));
    Rysuj(c, TRect{0, 0, r.width(), r.height()});
    p->drawImage(r.topLeft(), c.Image());
}

// A list's header: the workstation's header cells, hover reported.
class TNaglowekEB300 : public QHeaderView {
public:
    TNaglowekEB300(TMNEB300& s, bool Al, QWidget* Rodzic) : QHeaderView(Qt::Horizontal, Rodzic), S(s), FAl(Al)
    {
        setMouseTracking(true);
    }

protected:
    void paintSection(QPainter* p, const QRect& r, int k) const override
    {
        const TMNEB300PanelListy& m = FAl ? S.PanelAl : S.PanelZd;
        // The header has as many sections as the text grid has columns, while titles and filter
        // marks come from Kolumny. A section beyond that list is left unpainted instead of reading
        // past its end.
        if (k < 0 || static_cast<std::size_t>(k) >= m.Kolumny.size()) return;
        const TMNEB300Kolumna& kol = m.Kolumny[static_cast<std::size_t>(k)];
        MalujKomorkeEB300(p, r, font(), [&](TOUCanvas& c, const TRect& R) {
            // Title, filter mark and hover are read from the model at paint time, so a change
            // there needs just a repaint. The last argument marks the rightmost column: of 9
            // columns it is true for k = 8.
            RysujNaglowekEB300(c, R, kol.Tytul, kol.Filtr, S.NaglowekPodswietlony(FAl, k),
                               k + 1 == static_cast<int>(m.Kolumny.size()));
        });
    }
    void mouseMoveEvent(QMouseEvent* e) override
    {
        QHeaderView::mouseMoveEvent(e);
        // Row 0 stands for the header in the model's hover; data rows count from 1. Beyond the
        // last section logicalIndexAt gives -1. The base class is called first because it handles
        // dragging of the section borders.
        if (S.UstawHover(FAl, logicalIndexAt(e->position().toPoint()), 0)) viewport()->update();
    }
    void leaveEvent(QEvent* e) override
    {
        QHeaderView::leaveEvent(e);
        if (S.KoniecHover(FAl)) viewport()->update();
    }

private:
    TMNEB300& S;
    bool FAl;
};

// A list's data cells: backgrounds, selection and the alarm icons.
class TKomorkaEB300 : public QStyledItemDelegate {
public:
    TKomorkaEB300(TMNEB300& s, bool Al, QObject* Rodzic) : QStyledItemDelegate(Rodzic), S(s), FAl(Al) {}
    void paint(QPainter* p, const QStyleOptionViewItem& o, const QModelIndex& i) const override
    {
        // The table's rows are one behind the text grid's, whose row 0 holds the captions: table
        // row 0 shows grid row 1. The same shift of one appears wherever the list and the model
        // exchange row numbers.
        const int32_t w = i.row() + 1;
        const int32_t k = i.column();
        const TSiatkaTekstow& g = FAl ? S.ListaAlarmow : S.ListaZdarzen;
        // WierszeAl maps a grid row to an index into Alarmy. The result is -1 for the events list
        // and for rows past the map, and such a cell gets neither selection nor icon.
        const int32_t a = FAl && w >= 0 && static_cast<std::size_t>(w) < S.WierszeAl.size()
                              ? S.WierszeAl[static_cast<std::size_t>(w)]
                              : -1;
        // The selection painted is the model's, not the one Qt keeps in the option's state. Both
        // ends belong to it: WyborGora = 2 and WyborDol = 4 mark grid rows 2, 3 and 4, which are
        // table rows 1 to 3.
        const bool wybrana = a >= 0 && !S.WyborUkryty && w >= S.WyborGora && w <= S.WyborDol;
        MalujKomorkeEB300(p, o.rect, o.font, [&](TOUCanvas& c, const TRect& R) {
            RysujKomorkeListyEB300(c, R, w, g.Komorka(k, w), wybrana, S.MenuAlarmow);
            // The mapped index is checked against the alarms held now, so a row that points past
            // the end of the list is drawn without an icon.
            if (a >= 0 && static_cast<std::size_t>(a) < S.Alarmy.size()) {
                const TMNBazEBZdarzenie& z = S.Alarmy[static_cast<std::size_t>(a)];
                RysujIkoneAlarmuEB300(c, R, k, z.Aktywny, z.Potwierdzony);
            }
        });
    }

private:
    TMNEB300& S;
    bool FAl;
};

// The command history table's cells, drawn by the workstation.
class TKomorkaPolecenEB300 : public QStyledItemDelegate {
public:
    TKomorkaPolecenEB300(const TMNEB300& s, QObject* Rodzic) : QStyledItemDelegate(Rodzic), S(s) {}
    void paint(QPainter* p, const QStyleOptionViewItem& o, const QModelIndex& i) const override
    {
        MalujKomorkeEB300(p, o.rect, o.font, [&](TOUCanvas& c, const TRect& R) {
            // The history grid has no caption row, so the row number is used without the shift the
            // two lists need.
            RysujKomorkePolecen(c, R, i.row(), S.Historia.Komorka(i.column(), i.row()));
        });
    }

private:
    const TMNEB300& S;
};

class TOknaEB300;

// One screen window.
class TOknoEB300 : public QWidget {
public:
    // Nr is the index of this window in FOkna and equally in the model's Okna and Uklady. The
    // controls below are children of the window or of its command panel and are deleted with them.
    TOknoEB300(TOknaEB300& Okna, int32_t Nr) : FOkna(Okna), FNr(Nr) {}
    TObszarEB300* Obszar = nullptr;
    TMNBazEBPanel* PanelPolecen = nullptr;
    QLabel* Tytul = nullptr;
    TMNBazEBPanel* Historia = nullptr;
    TMNBazEBPanel* Alarmy = nullptr;

protected:
    // Defined after TOknaEB300, because it calls that class and needs its full definition.
    void resizeEvent(QResizeEvent* Zdarzenie) override;

private:
    TOknaEB300& FOkna;
    int32_t FNr;
};

// The events panel or the alarms panel.
struct TPanelEB300 {
    // Parent of the controls below, which go with it when it is docked into another window or
    // deleted.
    QWidget* Panel = nullptr;
    TMNBazEBPanel* TytulP = nullptr;
    QDateTimeEdit* Od = nullptr;
    QDateTimeEdit* Do = nullptr;
    // Ostrzezenie and Wycisz are created for the alarms panel and stay null for the events panel,
    // so code shared by both panels must test them first.
    QLabel* Ostrzezenie = nullptr;
    TMNEB300Chk* Wycisz = nullptr;
    TMNEB300Chk* Zostaw = nullptr;
    QLabel* Liczba = nullptr;
    QLabel* Strona = nullptr;
    TMNBazEBPanel* Odliczanie = nullptr;
    TMNBazEBPanel* Online = nullptr;
    std::array<TMNBazEBPanel*, 4> Strony{};
    QTableWidget* Lista = nullptr;
};

// Stands between the model S and the Qt controls. A user's action calls a method of S or writes
// one of its fields; Odswiez then copies the model back into the controls. Since setting a control
// can emit the same signal as a user's action, several flags mark the times when the code itself
// does the setting.
class TOknaEB300 : public TMNEB300Widok {
public:
    // No window exists yet: the shared controls and both list panels are made without a parent,
    // and UstawOkno adds the windows and docks them later. The model's lists, plate kinds and
    // panel heights are read here, so they have to be filled before.
    explicit TOknaEB300(TMNEB300& s) : S(s)
    {
        FUtworzWspolne();
        FUtworzPanel(FZd, false);
        FUtworzPanel(FAl, true);
    }
    ~TOknaEB300() override
    {
        // The shared controls and the panels go with their current parents;
        // the filter panel too, once a list has shown it on its panel.
        for (auto& o : FOkna) o.reset();
        // The QPointer turns null when a window destroyed above took the filter panel with it, and
        // deleting null does nothing. Otherwise the panel is freed here.
        delete FFiltr.data();
    }

    std::vector<TORVAForm*> Formy() override
    {
        std::vector<TORVAForm*> formy;
        for (const auto& o : FOkna) formy.push_back(QtForm(o.get()));
        return formy;
    }

    // FUtworzOkno appends to FOkna, so new windows must come in number order: a window announced
    // as new must have Nr equal to the current count, or the lookup below finds a different window
    // or none.
    void UstawOkno(int32_t Nr, bool Nowe) override
    {
        if (Nowe) FUtworzOkno(Nr);
        TOknoEB300& o = *FOkna[static_cast<std::size_t>(Nr)];
        const TOknoMon& u = S.Uklady[static_cast<std::size_t>(Nr)];
        // Placing the window sends it a resize event, which leads to Rozmiar. Without the flag
        // Rozmiar would write into the very layout entry that u refers to and start another layout
        // in the middle of this one.
        FUkladanie = true;
        UmiescOkno(o, u);
        FUkladanie = false;
        o.setWindowTitle(QEB300(u.Podpis));
        // Docking: the panels go into their hosting windows.
        if (Nr < static_cast<int32_t>(FOkna.size())) {
            // A panel whose host window has not been created yet stays where it is and is docked
            // by a later call, once that window exists.
            for (auto [p, okno] : {std::pair{&FZd, S.PanelZd.Okno}, std::pair{&FAl, S.PanelAl.Okno}})
                if (okno >= 0 && okno < static_cast<int32_t>(FOkna.size()) && p->Panel->parentWidget() != FOkna[static_cast<std::size_t>(okno)].get()) {
                    // setParent hides the panel and moves it to (0, 0). The Odswiez at the end
                    // restores its place and visibility through FOdswiezPanel.
                    p->Panel->setParent(FOkna[static_cast<std::size_t>(okno)].get());
                }
        }
        Odswiez();
    }

    // Copies the model into the controls and can be called at any time, since most setters are
    // guarded by a comparison or a flag. The filter comes last: its place depends on the height
    // the list panel has just been given, and it must be raised above that panel's controls.
    void Odswiez() override
    {
        // Bounded by both counts, because while the windows are being created the model may
        // already know more of them than exist here.
        for (std::size_t i = 0; i < FOkna.size() && i < S.Okna.size(); ++i) FOdswiezOkno(static_cast<int32_t>(i));
        // The shared controls lie in the command panels the model names.
        FPrzenies(FTabela, S.OknoHistorii);
        // Visibility is set after FPrzenies, because a change of parent hides the control.
        FTabela->setVisible(S.HistoriaWidoczna);
        FPrzenies(FMenu, S.OknoMenu);
        FMenu->setVisible(S.MenuWidoczne);
        FPole->setVisible(S.PoleWidoczne);
        FOdswiezMenu();
        FOdswiezTabliczki();
        FTabliczka->setVisible(S.TabliczkaWidoczna);
        FOk->setVisible(S.TabliczkaWidoczna);
        FAnuluj->setVisible(S.TabliczkaWidoczna);
        for (int32_t k = 0; k < KolumnyHistorii; ++k)
            for (int32_t w = 0; w < WierszeHistorii; ++w) FTekst(FTabela, w, k, S.Historia.Komorka(k, w));
        FOdswiezPanel(FZd, S.PanelZd, S.ListaZdarzen);
        FOdswiezPanel(FAl, S.PanelAl, S.ListaAlarmow);
        FOdswiezFiltr();
    }

    void Rysuj(int32_t Nr) override
    {
        // A drawing request for a window that does not exist yet, or for a negative number, is
        // ignored.
        if (Nr < 0 || static_cast<std::size_t>(Nr) >= FOkna.size()) return;
        TOknoEB300& o = *FOkna[static_cast<std::size_t>(Nr)];
        const TOknoMon& u = S.Uklady[static_cast<std::size_t>(Nr)];
        // The picture is found through the layout entry, not through the window number; the two
        // numbers need not agree.
        const TMNBazEBObraz& b = S.Obrazy[static_cast<std::size_t>(u.Obraz)];
        // One canvas serves every window in turn and is resized just when the bitmap size differs
        // from the last one drawn.
        if (FPlotno.Width() != u.BmpSzer || FPlotno.Height() != u.BmpWys) FPlotno.SetSize(u.BmpSzer, u.BmpWys);
        ::Rysuj(S.PKW, FPlotno, S.Miganie && S.PKW.JestMiganie(), b.X, b.Y, S.PKW.SkalaBazowa() * b.Skala, true,
                S.OpcjeRys);
        // The order decides what lies on top: the diagram, then the selection marks, the grey
        // frame and last the watermark.
        RysujZaznaczenieEB300(S, Nr, FPlotno);
        // The frame follows the visible area, not the bitmap. With an area of 1920 by 1045 its
        // right edge is at x = 1919 and its bottom edge at y = 1044.
        const int32_t W = o.Obszar->width();
        const int32_t H = o.Obszar->height();
        FPlotno.Pen.Color = 0x808080;
        FPlotno.Pen.Width = 1;
        FPlotno.MoveTo(0, 0);
        FPlotno.LineTo(W - 1, 0);
        FPlotno.MoveTo(0, 0);
        FPlotno.LineTo(0, H - 1);
        FPlotno.MoveTo(W - 1, 0);
        FPlotno.LineTo(W - 1, H - 1);
        FPlotno.MoveTo(0, H - 1);
        FPlotno.LineTo(W - 1, H - 1);
        DrawWatermark(FPlotno);
        // A deep copy, since FPlotno is drawn over for the next window and this area must keep its
        // own pixels for later repaints.
        o.Obszar->Bufor = FPlotno.Image().copy();
        o.Obszar->update();
    }

    void Pokaz() override
    {
        for (auto& o : FOkna) o->show();
    }

    void UstawFokusTabliczki() override
    {
        // Qt remembers a focus request to a hidden control and fulfils it when the control
        // appears, so the test keeps the box from taking the keyboard at some later time.
        if (FTabliczka->isVisible() && FTabliczka->isEnabled()) FTabliczka->setFocus();
    }
    // Numbers below PrzyciskiMenuEB300 mean the menu buttons, any higher one the "Wyślij" button;
    // i must not be negative. The point is in screen coordinates, 10 pixels in from the top right
    // corner, so (38, 10) within a button 48 wide. For a hidden button the result is false and P
    // stays unchanged.
    bool PunktPrzycisku(int32_t i, TPoint& P) const override
    {
        const QWidget* b = i < PrzyciskiMenuEB300 ? FPrzyciski[static_cast<std::size_t>(i)] : FWyslij;
        if (b == nullptr || !b->isVisible()) return false;
        const QPoint g = b->mapToGlobal(QPoint(b->width() - 10, 10));
        P = {g.x(), g.y()};
        return true;
    }
    // Width in pixels of the text in bold Arial, measured without a control. The size is held at 1
    // or more because QFont does not accept zero or a negative point size.
    int32_t SzerokoscTekstu(const std::string& Tekst, int32_t Rozmiar) const override
    {
        QFont f(QStringLiteral("Arial"));
        f.setPointSize(std::max(Rozmiar, 1));
        f.setBold(true);
        return QFontMetrics(f).horizontalAdvance(QEB300(Tekst));
    }
    bool FokusPola() const override { return FPole->hasFocus(); }
    void UstawFokusPola() override
    {
        if (FPole->isVisible() && FPole->isEnabled()) FPole->setFocus();
        // The whole entry is selected so that the next key typed replaces it.
        if (FPole->lineEdit() != nullptr) FPole->lineEdit()->selectAll();
    }

    // A window's resize: the model lays it out with the new size.
    void Rozmiar(int32_t Nr, int32_t W, int32_t H)
    {
        // Handles a resize that did not come from UstawOkno, such as the user dragging the border.
        // The new size goes into the layout entry first, as UlozOkno works on the model and
        // Odswiez then applies its result to the controls.
        if (FUkladanie || static_cast<std::size_t>(Nr) >= S.Uklady.size()) return;
        S.Uklady[static_cast<std::size_t>(Nr)].Szer = W;
        S.Uklady[static_cast<std::size_t>(Nr)].Wys = H;
        S.UlozOkno(Nr);
        Odswiez();
    }

    TMNEB300& S;

private:
    // Builds the top bar, the diagram area and the command panel of one window. Siblings created
    // later lie above earlier ones, so the command panel covers the diagram; FOdswiezTabliczki
    // relies on this when it puts the plates between the two.
    void FUtworzOkno(int32_t Nr)
    {
        auto o = std::make_unique<TOknoEB300>(*this, Nr);
        KolorTekstuEB300(o.get(), Qt::white, Qt::black);
        auto* login = new QLabel(QStringLiteral("Logowanie"), o.get());
        login->move(7, 7);
        KolorTekstuEB300(login, Qt::white, Qt::black);
        login->adjustSize();
        auto* ikona = new QLabel(o.get());
        ikona->setGeometry(69, 5, 19, 19);
        QPixmap obraz(19, 19);
        obraz.fill(Qt::black);
        {
            QPainter p(&obraz);
            p.setPen(QColor(0, 96, 255));
            p.setBrush(QColor(0, 96, 255));
            p.drawEllipse(0, 0, 18, 18);
            QFont f(QStringLiteral("Times New Roman"));
            f.setPointSize(16);
            f.setBold(true);
            p.setFont(f);
            p.setPen(Qt::white);
            p.drawText(QRect(7, -3, 12, 22), Qt::AlignLeft | Qt::AlignTop, QStringLiteral("i"));
        }
        ikona->setPixmap(obraz);
        const TColor szary = 0x808080;
        auto* gotowy = UtworzPanelEB300(o.get(), "Gotowy", 5, 2, 0, szary, 0x30FFAC, 30, 120, 0, 130);
        gotowy->setToolTip(QStringLiteral("System: CL_1\nKomp.: Podstawowy\nStan: Gotowy"));
        auto* rezerwa = UtworzPanelEB300(o.get(), "Rezerwa", 5, 2, 0, szary, 0x00D4FF, 30, 120, 0, 250);
        rezerwa->setToolTip(QStringLiteral("System: CL_1\nKomp.: Rezerwowy\nStan: Rezerwa"));
        auto* zd = UtworzPanelEB300(o.get(), "ZDARZENIA", 5, 2, 0xFFFFFF, szary, 0x202020, 30, 90, 0, 380);
        zd->KolorAkt = 0x444444;
        zd->OnKlik = [this](TMNBazEBPanel*) { S.PrzelaczPanel(1); };
        // The number names the list to switch: 1 for the events, 2 for the alarms.
        o->Alarmy = UtworzPanelEB300(o.get(), "ALARMY", 5, 2, 0xFFFFFF, szary, 0x202020, 30, 90, 0, 470);
        o->Alarmy->KolorAkt = 0x444444;
        o->Alarmy->OnKlik = [this](TMNBazEBPanel*) { S.PrzelaczPanel(2); };

        o->Obszar = new TObszarEB300(o.get());
        // The top bar takes 35 pixels. The same 35 is used for the area's height in FOdswiezOkno
        // and for the plates' limits in FOdswiezTabliczki, so the three places must change
        // together.
        o->Obszar->move(0, 35);
        o->Obszar->OnDown = [this, Nr](int32_t b, int32_t x, int32_t y) {
            S.OknoMouseDown(Nr, b, x, y);
            // A control the click closed handed the keyboard on to the next
            // one (the events' date filter); it comes back to the diagram,
            // unless the click opened a box that takes it.
            QWidget* f = QApplication::focusWidget();
            // The entry box is editable, so the keyboard may be held by a child of it;
            // isAncestorOf covers that case. With no focused control at all, f is null and the
            // area takes the keyboard.
            if (f != FPole && f != FTabliczka && (f == nullptr || !FPole->isAncestorOf(f)))
                FOkna[static_cast<std::size_t>(Nr)]->Obszar->setFocus(Qt::MouseFocusReason);
        };
        o->Obszar->OnUp = [this, Nr](int32_t b, int32_t x, int32_t y) { S.OknoMouseUp(Nr, b, x, y); };
        o->Obszar->OnMove = [this, Nr](int32_t x, int32_t y) { S.OknoMouseMove(Nr, x, y); };

        o->PanelPolecen = UtworzPanelEB300(o.get(), "", 0, 2, 0xFFFFFF, szary, 0, 120, 470, 51, 0);
        o->PanelPolecen->UstawPrzycisk(false);
        o->Tytul = new QLabel(o->PanelPolecen);
        o->Tytul->move(2, 2);
        QFont f = o->Tytul->font();
        f.setPointSize(11);
        f.setBold(true);
        o->Tytul->setFont(f);
        o->Historia = UtworzPanelEB300(o->PanelPolecen, "H", 0, 0, 0xFFFFFF, szary, 0, 20, 20, 2, 446);
        o->Historia->Wypukly = 1;
        o->Historia->OnKlik = [this, Nr](TMNBazEBPanel*) { S.PokazHistorie(Nr); };
        o->PanelPolecen->setVisible(S.Okna[static_cast<std::size_t>(Nr)].PanelPolecen);
        // The handlers above look the window up as FOkna[Nr] when they run, which works once it
        // stands at that index.
        FOkna.push_back(std::move(o));
    }

    void FUtworzWspolne()
    {
        // There is a single history table and a single element menu for all windows. They start
        // without a parent, and FPrzenies puts them into the command panel of the window the model
        // names. The top of 22 leaves room for the title row of that panel.
        FTabela = new QTableWidget(WierszeHistorii, KolumnyHistorii);
        FTabela->setGeometry(2, 22, 466, 96);
        FTabela->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        FTabela->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        FTabela->verticalHeader()->hide();
        FTabela->horizontalHeader()->hide();
        FTabela->setShowGrid(false);
        FTabela->verticalHeader()->setDefaultSectionSize(12);
        // The first row is 20 pixels high, the others 12. It is set after the default size so that
        // it stays an exception to it.
        FTabela->setRowHeight(0, 20);
        // The widths add up to 462 and so fit the table's 466 pixels; with both scroll bars off,
        // anything wider would be cut.
        const int szer[KolumnyHistorii] = {116, 146, 100, 100};
        for (int k = 0; k < KolumnyHistorii; ++k) FTabela->setColumnWidth(k, szer[k]);
        QFont f = FTabela->font();
        f.setPointSize(8);
        FTabela->setFont(f);
        KolorTekstuEB300(FTabela, Qt::black, QColor(255, 235, 205));
        FTabela->setItemDelegate(new TKomorkaPolecenEB300(S, FTabela));
        FTabela->hide();

        FMenu = new QWidget;
        FMenu->setGeometry(2, 22, 466, 96);
        KolorTekstuEB300(FMenu, Qt::white, Qt::black);
        for (int i = 0; i < PrzyciskiMenuEB300; ++i) {
            // Nine buttons to a row, 48 by 22 pixels each. Example: i = 10 lies in row 10 / 9 = 1
            // and column 10 % 9 = 1, so at top 22 and left 48.
            auto* b = UtworzPanelEB300(FMenu, "", 0, 0, 0, 0, clBtnFace, 22, 48, (i / 9) * 22, (i % 9) * 48);
            b->Wypukly = 2;
            b->hide();
            b->OnKlik = [this, i](TMNBazEBPanel*) { S.MenuKlik(i); };
            FPrzyciski[static_cast<std::size_t>(i)] = b;
        }
        FWyslij = UtworzPanelEB300(FMenu, "Wyślij", 0, 0, 0, 0, clBtnFace, 22, 96, 0, 0);
        FWyslij->Wypukly = 2;
        FWyslij->hide();
        FWyslij->OnKlik = [this](TMNBazEBPanel*) { S.Wyslij(); };
        FPole = new QComboBox(FMenu);
        FPole->setEditable(true);
        FPole->setGeometry(0, 0, 384, 22);
        QFont fp = FPole->font();
        fp.setPointSize(8);
        fp.setBold(true);
        FPole->setFont(fp);
        // Dark text on the light entry box (the element-menu panel's white
        // text would be inherited).
        KolorTekstuEB300(FPole, Qt::black, QColor(255, 235, 205));
        FPole->hide();
        // Turns the entry into capitals as it is typed. setEditText emits this signal again with
        // the capital text, where g equals t, so the nesting ends after one level. It also moves
        // the cursor to the end, hence the saved position: a letter inserted in the middle leaves
        // the cursor behind that letter.
        QObject::connect(FPole, &QComboBox::editTextChanged, FPole, [this](const QString& t) {
            const QString g = t.toUpper();
            if (g != t) {
                const int poz = FPole->lineEdit()->cursorPosition();
                FPole->setEditText(g);
                FPole->lineEdit()->setCursorPosition(poz);
            }
            // The model follows each change at once, so the comparison in FOdswiezMenu finds both
            // texts equal and does not disturb the user's typing.
            S.PoleTekst = g.toStdString();
        });
        FPole->installEventFilter(new TFiltrEB300(FPole, [this](QObject*, QEvent* e) {
            if (e->type() != QEvent::KeyPress) return false;
            const int32_t k = KlawiszEB300(static_cast<QKeyEvent*>(e));
            // The model hears of each key before the box handles it, so PoleTekst still holds the
            // text without that key. Enter and Escape end here; other keys go on to the box.
            S.PolecenieKeyDown(k);
            return k == 13 || k == 27;
        }));
        FTabliczka = new QComboBox(FMenu);
        FTabliczka->setGeometry(0, 0, 208, 22);
        FTabliczka->setFont(fp);
        FTabliczka->setEditable(true);
        FTabliczka->lineEdit()->setMaxLength(30);
        for (const std::string& t : S.RodzajeTabliczek) FTabliczka->addItem(QEB300(t));
        // Adding the first item to an empty combo box selects it, so the choice is cleared again.
        // The signal is connected after this, and the filling therefore does not reach
        // TabliczkaTekst.
        FTabliczka->setCurrentIndex(-1);
        FTabliczka->hide();
        QObject::connect(FTabliczka, &QComboBox::editTextChanged, FTabliczka,
                         [this](const QString& t) { S.TabliczkaTekst = t.toStdString(); });
        FTabliczka->installEventFilter(new TFiltrEB300(FTabliczka, [this](QObject*, QEvent* e) {
            if (e->type() != QEvent::KeyPress) return false;
            const int32_t k = KlawiszEB300(static_cast<QKeyEvent*>(e));
            // Unlike the command entry, this box passes on just Enter and Escape; ordinary typing
            // reaches the model through editTextChanged.
            if (k != 13 && k != 27) return false;
            S.TabliczkaKeyDown(k);
            return true;
        }));
        FOk = UtworzPanelEB300(FMenu, "OK", 0, 0, 0, 0, clBtnFace, 22, 48, 0, 216);
        FOk->Wypukly = 2;
        // 0 confirms the plate, 1 from the button below cancels it.
        FOk->OnKlik = [this](TMNBazEBPanel*) { S.TabliczkaOK(0); };
        FAnuluj = UtworzPanelEB300(FMenu, "Anuluj", 0, 0, 0, 0, clBtnFace, 22, 48, 0, 264);
        FAnuluj->Wypukly = 2;
        FAnuluj->OnKlik = [this](TMNBazEBPanel*) { S.TabliczkaOK(1); };
        FOk->hide();
        FAnuluj->hide();

        // The filter panel has no parent until the lists' filters show it.
        FFiltr = new QWidget;
        FFiltr->resize(152, 200);
        KolorTekstuEB300(FFiltr, Qt::white, Qt::black);
        auto* przewijanie = new QScrollArea(FFiltr);
        przewijanie->setGeometry(5, 27, 140, 168);
        przewijanie->setFrameShape(QFrame::NoFrame);
        przewijanie->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        przewijanie->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        FPrzewijanie = przewijanie;
        KolorTekstuEB300(przewijanie->viewport(), Qt::white, Qt::black);
        FWartosciPanel = new QWidget;
        KolorTekstuEB300(FWartosciPanel, Qt::white, Qt::black);
        // The scroll area takes ownership of the value panel. The check boxes on it are created on
        // demand by FOdswiezFiltr.
        przewijanie->setWidget(FWartosciPanel);
        FWszystkie = new TMNEB300Chk(FFiltr);
        FWszystkie->move(6, 5);
        FWszystkie->UstawEtykiete(QString(), Qt::white);
        QObject::connect(FWszystkie, &QCheckBox::toggled, FWszystkie, [this](bool z) {
            // FOdswiezFiltr clears this box in each refresh. Without the flag, that would count as
            // a user's click and change all the values.
            if (!FUstawianieFiltru) S.FiltrWszystkie(z);
        });
    }

    // Builds the events panel or, with Al, the alarms panel. Several handlers keep a reference to
    // p, so p must be a member that lives as long as the controls, as FZd and FAl do, and not a
    // local structure. Places given here are starting values; FOdswiezPanel moves most controls
    // according to the model's layout.
    void FUtworzPanel(TPanelEB300& p, bool Al)
    {
        const TMNEB300PanelListy& m = Al ? S.PanelAl : S.PanelZd;
        p.Panel = new QWidget;
        KolorTekstuEB300(p.Panel, Qt::white, Qt::black);
        p.Panel->setGeometry(1, 0, 1918, m.Wysokosc);
        p.TytulP = UtworzPanelEB300(p.Panel, Al ? "ALARMY" : "ZDARZENIA", 0, 1, 0xFFFFFF, 0x555555,
                                    Al ? 0x000080 : 0x740000, 26, 105, 5, 5);
        for (QDateTimeEdit** e : {&p.Od, &p.Do}) {
            *e = new QDateTimeEdit(p.Panel);
            (*e)->setGeometry(e == &p.Od ? 115 : 240, 5, 120, 26);
            (*e)->setDisplayFormat(QStringLiteral("HH:mm"));
            QFont f = (*e)->font();
            f.setPointSize(8);
            (*e)->setFont(f);
            KolorTekstuEB300(*e, Qt::white, Qt::black);
            // Its up and down buttons dark with light arrows, as the panel.
            QPalette pd = (*e)->palette();
            pd.setColor(QPalette::Button, QColor(0x40, 0x40, 0x40));
            pd.setColor(QPalette::ButtonText, Qt::white);
            (*e)->setPalette(pd);
        }
        if (Al) {
            p.Ostrzezenie = new QLabel(p.Panel);
            p.Ostrzezenie->setGeometry(367, 6, 25, 25);
            QPixmap obraz(25, 25);
            obraz.fill(Qt::black);
            {
                QPainter r(&obraz);
                r.setPen(QColor(208, 0, 0));
                r.setBrush(QColor(208, 0, 0));
                const QPoint pt[] = {{1, 24}, {0, 23}, {0, 22}, {10, 1}, {11, 0}, {13, 0}, {14, 1}, {24, 22}, {24, 23}, {23, 24}};
                r.drawPolygon(pt, 10);
                QFont f(QStringLiteral("Times New Roman"));
                f.setPointSize(16);
                f.setBold(true);
                r.setFont(f);
                r.setPen(Qt::white);
                r.drawText(QRect(9, 3, 16, 22), Qt::AlignLeft | Qt::AlignTop, QStringLiteral("!"));
            }
            p.Ostrzezenie->setPixmap(obraz);
            p.Ostrzezenie->hide();
            p.Wycisz = new TMNEB300Chk(p.Panel);
            p.Wycisz->move(1295, 10);
            p.Wycisz->UstawEtykiete(QStringLiteral("Wycisz"), Qt::white);
            QObject::connect(p.Wycisz, &QCheckBox::toggled, p.Wycisz, [this](bool z) {
                // A refresh sets the box to the model's value, and the comparison then finds
                // nothing to report. Only a real change by the user calls WyciszZmiana.
                if (z != S.PanelAl.Wycisz) S.WyciszZmiana(z);
            });
            FMenuAl = new QMenu(p.Panel);
            // The menu's actions are numbered: 0 acknowledges, 1 deletes. The row they apply to
            // was given to the model before, by AlarmyPrawyKlik in the list's event filter.
            QObject::connect(FMenuAl->addAction(QStringLiteral("Potwierdź")), &QAction::triggered, FMenuAl,
                             [this] { S.AlarmMenuKlik(0); });
            QObject::connect(FMenuAl->addAction(QStringLiteral("Usuń")), &QAction::triggered, FMenuAl,
                             [this] { S.AlarmMenuKlik(1); });
            QObject::connect(FMenuAl, &QMenu::aboutToHide, FMenuAl, [this] { S.AlarmMenuZamkniete(); });
            // Ctrl + right click on the title acknowledges every alarm.
            p.TytulP->installEventFilter(new TFiltrEB300(p.TytulP, [this](QObject*, QEvent* e) {
                // The press is reported but not consumed, so the title panel still handles it
                // itself.
                if (e->type() == QEvent::MouseButtonPress)
                    S.AlarmyTytulMouseDown(PrzyciskEB300(static_cast<QMouseEvent*>(e)->button()));
                return false;
            }));
        }
        p.Zostaw = new TMNEB300Chk(p.Panel);
        p.Zostaw->move(1360, 10);
        // Checked before the signal is connected, so the starting state is not written into the
        // model.
        p.Zostaw->setChecked(true);
        p.Zostaw->UstawEtykiete(QStringLiteral("Zostaw na wierzchu"), Qt::white);
        QObject::connect(p.Zostaw, &QCheckBox::toggled, p.Zostaw,
                         [this, Al](bool z) { (Al ? S.PanelAl : S.PanelZd).ZostawNaWierzchu = z; });
        p.Liczba = new QLabel(p.Panel);
        p.Liczba->move(1500, 11);
        p.Strona = new QLabel(p.Panel);
        p.Strona->move(1620, 11);
        p.Odliczanie = UtworzPanelEB300(p.Panel, "Online in: 30", 0, 1, 0xFFFFFF, 0x555555, 0, 26, 95, 5, 1617);
        p.Odliczanie->KolorAkt = 0x404040;
        p.Odliczanie->hide();
        p.Online = UtworzPanelEB300(p.Panel, "Online", 0, 1, 0xFFFFFF, 0x555555, 0, 26, 80, 5, 1717);
        p.Online->KolorAkt = 0x404040;
        // The two buttons of the two panels share one numbering: countdown 0 and online 1 for the
        // events, countdown 2 and online 3 for the alarms.
        for (TMNBazEBPanel* b : {p.Odliczanie, p.Online})
            b->OnKlik = [this, Al, b, &p](TMNBazEBPanel*) { S.PrzelaczOnline((Al ? 2 : 0) + (b == p.Online ? 1 : 0)); };
        const char* strony[] = {"<<", "<", ">", ">>"};
        // The index goes to StronaListy as the direction: 0 "<<", 1 "<", 2 ">" and 3 ">>". The
        // buttons start at 1802, 1831, 1860 and 1889.
        for (int i = 0; i < 4; ++i) {
            p.Strony[static_cast<std::size_t>(i)] =
                UtworzPanelEB300(p.Panel, strony[i], 0, 1, 0xC0C0C0, 0x555555, 0x222222, 26, 24, 5, 1802 + 29 * i);
            p.Strony[static_cast<std::size_t>(i)]->KolorAkt = 0x404040;
            p.Strony[static_cast<std::size_t>(i)]->OnKlik = [this, Al, i](TMNBazEBPanel*) { S.StronaListy(Al, i); };
        }
        const TSiatkaTekstow& s = Al ? S.ListaAlarmow : S.ListaZdarzen;
        // One row fewer than the text grid, whose row 0 supplies the header captions set below.
        p.Lista = new QTableWidget(s.LiczbaWierszy() - 1, s.LiczbaKolumn(), p.Panel);
        p.Lista->setHorizontalHeader(new TNaglowekEB300(S, Al, p.Lista));
        p.Lista->setItemDelegate(new TKomorkaEB300(S, Al, p.Lista));
        p.Lista->viewport()->setMouseTracking(true);
        p.Lista->setGeometry(5, 35, 1908, m.Wysokosc - 40);
        p.Lista->verticalHeader()->hide();
        p.Lista->verticalHeader()->setDefaultSectionSize(18);
        p.Lista->horizontalHeader()->setFixedHeight(28);
        p.Lista->setShowGrid(false);
        p.Lista->setFrameShape(QFrame::NoFrame);
        p.Lista->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        p.Lista->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        p.Lista->setSelectionBehavior(QAbstractItemView::SelectRows);
        p.Lista->setAlternatingRowColors(true);
        QPalette pl = p.Lista->palette();
        pl.setColor(QPalette::Base, QColor(170, 170, 170));
        pl.setColor(QPalette::AlternateBase, QColor(160, 160, 160));
        p.Lista->setPalette(pl);
        QFont f = p.Lista->font();
        f.setPointSize(8);
        p.Lista->setFont(f);
        for (int k = 0; k < s.LiczbaKolumn(); ++k)
            p.Lista->setHorizontalHeaderItem(k, new QTableWidgetItem(QEB300(s.Komorka(k, 0))));
        // A header put in with setHorizontalHeader is not clickable by default, and without this
        // sectionClicked would not be emitted.
        p.Lista->horizontalHeader()->setSectionsClickable(true);
        QObject::connect(p.Lista->horizontalHeader(), &QHeaderView::sectionClicked, p.Lista, [this, Al, &p](int k) {
            S.PokazFiltr(Al, k);
            if (!S.Filtr.Otwarty) return;
            // Under the header cell, or above it when it does not fit.
            QHeaderView* h = p.Lista->horizontalHeader();
            // The header lies inside the table and the table inside the panel, so the point goes
            // through screen coordinates to become relative to the panel, which will be the
            // filter's parent. It is kept in a member because each refresh places the filter anew.
            const QPoint lg = p.Panel->mapFromGlobal(h->mapToGlobal(QPoint(h->sectionViewportPosition(k), h->height())));
            FFiltrPunkt = lg;
            FFiltrRodzic = p.Panel;
            Odswiez();
        });
        p.Lista->viewport()->installEventFilter(new TFiltrEB300(p.Lista, [this, Al, &p](QObject*, QEvent* e) {
            if (e->type() == QEvent::MouseMove) {
                const QPoint q = static_cast<QMouseEvent*>(e)->position().toPoint();
                const int w = p.Lista->rowAt(q.y());
                const int k = p.Lista->columnAt(q.x());
                // Outside the cells rowAt gives -1, and then both numbers are sent as -1 for no
                // hover. Otherwise the row is raised by one, so table row 3 is reported as 4 and
                // row 0 stays reserved for the header.
                if (S.UstawHover(Al, w < 0 ? -1 : k, w < 0 ? -1 : w + 1)) p.Lista->horizontalHeader()->viewport()->update();
                return false;
            }
            if (e->type() != QEvent::MouseButtonPress) return false;
            auto* mysz = static_cast<QMouseEvent*>(e);
            if (Al && mysz->button() == Qt::RightButton) {
                // Below the last row rowAt gives -1 and w becomes 0, so a right click there opens
                // no menu and falls through to closing the filter.
                const int w = p.Lista->rowAt(mysz->position().toPoint().y()) + 1;
                if (w > 0 && S.AlarmyPrawyKlik(w)) {
                    // exec does not return until the menu closes, so the row the model has just
                    // selected must be shown before it. The press is then consumed, which keeps
                    // the table from making its own selection.
                    Odswiez();
                    FMenuAl->exec(mysz->globalPosition().toPoint());
                    return true;
                }
            }
            // Any other press in the list closes an open value filter, and the table still gets
            // the press for its selection.
            S.ZamknijFiltr();
            return false;
        }));
        if (Al)
            QObject::connect(p.Lista, &QTableWidget::itemSelectionChanged, p.Lista, [this, &p] {
                // Set while FOdswiezPanel clears the table's selection, which is not a choice by
                // the user.
                if (FUstawianieWyboru) return;
                const QList<QTableWidgetSelectionRange> r = p.Lista->selectedRanges();
                if (r.isEmpty()) return;
                // Just the first range is passed on, its rows raised by one: table rows 1 to 3
                // become 2 and 4. An empty selection is ignored above, so the model keeps the one
                // it has.
                S.AlarmyWybor(r.first().topRow() + 1, r.first().bottomRow() + 1);
            });
        for (QDateTimeEdit* e : {p.Od, p.Do})
            QObject::connect(e, &QDateTimeEdit::dateTimeChanged, e, [this, Al, &p](const QDateTime&) {
                if (FUstawianieDat) return;
                const TMNEB300PanelListy& panelListy = Al ? S.PanelAl : S.PanelZd;
                // The reverse of DataCzasEB300. With dates, 06:00 on 1 January 1900 gives 2 + 0.25
                // = 2.25; without them the date is dropped and 18:00 gives 0.75. A change in
                // either field sends both ends of the range.
                auto dni = [&panelListy](const QDateTime& t) {
                    const double czas = t.time().msecsSinceStartOfDay() / 86400000.0;
                    return panelListy.DataICzas ? QDate(1899, 12, 30).daysTo(t.date()) + czas : czas;
                };
                S.Zakres(Al, dni(p.Od->dateTime()), dni(p.Do->dateTime()));
            });
        QObject::connect(p.Lista->horizontalHeader(), &QHeaderView::sectionResized, p.Lista,
                         [this, Al, &p](int k, int, int nowa) {
                             // Column widths set by FOdswiezPanel emit this signal too. Without
                             // the flag they would come back as changes by the user and refresh
                             // the panel from within its own refresh.
                             if (FUstawianieKolumn) return;
                             TMNEB300PanelListy& pm = Al ? S.PanelAl : S.PanelZd;
                             if (k < static_cast<int>(pm.Kolumny.size())) pm.Kolumny[static_cast<std::size_t>(k)].Szerokosc = nowa;
                             // Called after the new width is stored, so the model can work from
                             // it; the refresh of this one panel then applies whatever widths and
                             // places result.
                             S.ZmianaKolumn(Al);
                             FOdswiezPanel(p, pm, Al ? S.ListaAlarmow : S.ListaZdarzen);
                         });
    }

    // The value filter's panel follows the model's open filter.
    void FOdswiezFiltr()
    {
        if (!S.Filtr.Otwarty) {
            if (FFiltr->isVisible()) FFiltr->hide();
            return;
        }
        const auto& w = S.Filtr.Wartosci;
        // Check boxes are added when a filter has more values than any before, and kept for reuse.
        // Each one is bound to its position n, not to a value, so its handler checks that the
        // filter open at that moment still has such a position.
        while (FWartosci.size() < w.size()) {
            auto* b = new QCheckBox(FWartosciPanel);
            b->setStyleSheet(QStringLiteral("QCheckBox { color: white; background: black; }"));
            const std::size_t n = FWartosci.size();
            QObject::connect(b, &QCheckBox::toggled, b, [this, n](bool z) {
                if (!FUstawianieFiltru && n < S.Filtr.Wartosci.size()) S.Filtr.Wartosci[n].second = z;
            });
            FWartosci.push_back(b);
        }
        // The boxes get the texts and states of the current values below. The flag keeps these
        // changes from being written back into the filter.
        FUstawianieFiltru = true;
        for (std::size_t i = 0; i < FWartosci.size(); ++i) {
            QCheckBox* b = FWartosci[i];
            // Boxes left over from a longer filter are hidden, not deleted.
            b->setVisible(i < w.size());
            if (i >= w.size()) continue;
            b->setGeometry(1, 15 * static_cast<int>(i), 130, 15);
            b->setText(QEB300(w[i].first));
            b->setChecked(w[i].second);
        }
        FWszystkie->setChecked(false);
        FUstawianieFiltru = false;
        // Fifteen pixels per value plus 2, at most 168. Five values give 77 and a filter panel 109
        // high; twenty would need 302, so the visible part stops at 168, the panel at 200, and the
        // rest is reached by scrolling.
        const int wys = std::min(15 * static_cast<int>(w.size()) + 2, 168);
        FWartosciPanel->resize(130, 15 * static_cast<int>(w.size()) + 2);
        FPrzewijanie->resize(140, wys);
        // One filter panel serves both lists and moves to the one last clicked. The change of
        // parent hides it, so show comes at the end.
        if (FFiltrRodzic != nullptr && FFiltr->parentWidget() != FFiltrRodzic) FFiltr->setParent(FFiltrRodzic);
        FFiltr->resize(152, wys + 32);
        const int h = FFiltr->parentWidget() != nullptr ? FFiltr->parentWidget()->height() : 0;
        const int gora = FFiltrPunkt.y() + 28 + FFiltr->height() <= h ? FFiltrPunkt.y() + 28 : FFiltrPunkt.y() - FFiltr->height();
        FFiltr->move(FFiltrPunkt.x(), gora);
        FFiltr->show();
        FFiltr->raise();
    }

    void FOdswiezMenu()
    {
        for (int32_t i = 0; i < PrzyciskiMenuEB300; ++i) {
            const TMNEB300Przycisk& m = S.Przyciski[static_cast<std::size_t>(i)];
            TMNBazEBPanel* b = FPrzyciski[static_cast<std::size_t>(i)];
            // The button is touched just when caption or colour differ. UstawDomyslne then brings
            // the hover look in line with the new colour.
            if (b->Podpis != m.Kod || b->Kolor != m.Kolor) {
                b->Podpis = m.Kod;
                b->Kolor = m.Kolor;
                b->UstawDomyslne();
                b->update();
            }
            b->setToolTip(QEB300(m.Podpowiedz));
            b->setVisible(m.Widoczny);
        }
        FWyslij->setVisible(S.WyslijWidoczny);
        const QColor tlo = KolorEB300(S.PoleKolor);
        // The line edit inside the box has a palette of its own and must get the new background
        // too.
        if (FPole->palette().color(QPalette::Base) != tlo) {
            QPalette p = FPole->palette();
            p.setColor(QPalette::Base, tlo);
            FPole->setPalette(p);
            if (FPole->lineEdit() != nullptr) FPole->lineEdit()->setPalette(p);
        }
        if (FPole->count() != static_cast<int>(S.PoleLista.size())) {
            // Clearing and refilling the list also changes the text in the entry, so the text is
            // kept and put back afterwards.
            const QString t = FPole->currentText();
            FPole->clear();
            for (const std::string& k : S.PoleLista) FPole->addItem(QEB300(k));
            FPole->setEditText(t);
        }
        if (FPole->currentText() != QEB300(S.PoleTekst)) FPole->setEditText(QEB300(S.PoleTekst));
        // The model can empty the plate box but does not otherwise write into it. Clearing
        // TabliczkaTekst is thus the way to reset the box.
        if (S.TabliczkaTekst.empty() && !FTabliczka->currentText().isEmpty()) FTabliczka->setEditText(QString());
        const Qt::CursorShape k = S.Kursor == TKursorEB300::Przeciagnij ? Qt::DragMoveCursor
                                  : S.Kursor == TKursorEB300::Zakaz      ? Qt::ForbiddenCursor
                                                                         : Qt::ArrowCursor;
        for (auto& o : FOkna)
            if (o->Obszar->cursor().shape() != k) o->Obszar->setCursor(k);
    }

    // The plates' panels follow the model's list (panel i is plate i).
    void FOdswiezTabliczki()
    {
        // Surplus panels go from the end, since each panel's handlers carry its index. With three
        // plates and the middle one removed, the last panel is deleted and panel 1 takes over the
        // look and place of the plate that moved down to index 1.
        while (FTablice.size() > S.Tabliczki.size()) {
            delete FTablice.back();
            FTablice.pop_back();
        }
        const float r = S.SkalaObrazu0();
        for (std::size_t i = 0; i < S.Tabliczki.size(); ++i) {
            const TMNEB300PmTabl& t = S.Tabliczki[i];
            if (t.Okno < 0 || static_cast<std::size_t>(t.Okno) >= FOkna.size()) continue;
            TOknoEB300& o = *FOkna[static_cast<std::size_t>(t.Okno)];
            if (i == FTablice.size()) {
                auto* p = new TMNBazEBPanel(&o);
                p->Przesuwany = true;
                const auto n = static_cast<int32_t>(i);
                // The handlers pass the plate's number and not a pointer to its data, as the
                // model's list can change between refreshes.
                p->OnPrzesun = [this, n](TMNBazEBPanel* b) { S.TabliczkaPrzesunieta(n, b->x(), b->y(), b->width()); };
                p->OnAktywny = [this, n](TMNBazEBPanel*, bool a) { S.TabliczkaPodswietlenie(n, a); };
                p->installEventFilter(new TFiltrEB300(p, [this, n](QObject*, QEvent* e) {
                    if (e->type() != QEvent::MouseButtonDblClick) return false;
                    S.TabliczkaDwuklik(n);
                    return true;
                }));
                FTablice.push_back(p);
                p->show();
                // Over the diagram, under the command panel and the top bar.
                p->lower();
                // The area is lowered after the plate and so ends up at the very bottom, with the
                // plate right above it. In the opposite order the diagram would cover the plate.
                o.Obszar->lower();
            }
            TMNBazEBPanel* p = FTablice[i];
            // The plate's entry now names another window. The new parent hides the panel and
            // places it above its siblings, so it is shown and lowered again as at its creation.
            if (p->parentWidget() != &o) {
                p->setParent(&o);
                p->show();
                p->lower();
                o.Obszar->lower();
            }
            const TMNEB300WygladTabl w = WygladTabliczkiEB300(t, r);
            const TRect g = S.ProstokatTabliczki(t);
            const TOknoMon& u = S.Uklady[static_cast<std::size_t>(t.Okno)];
            // Limits in window coordinates, so the bitmap's rows are shifted by the top bar: a
            // bitmap of 1920 by 1045 gives left 0, top 35, right 1920 and bottom 1080.
            p->Granice = {0, 35, u.BmpSzer, 35 + u.BmpWys};
            if (p->Podpis != w.Podpis || p->Kolor != w.Kolor || p->Ramka != w.Ramka || p->Czcionka.Color != w.KolorCzcionki) {
                p->Podpis = w.Podpis;
                p->Czcionka.Name = "Arial";
                p->Czcionka.SetSize(w.RozmiarCzcionki);
                p->Czcionka.Style = fsBold;
                p->Czcionka.Color = w.KolorCzcionki;
                p->Kolor = w.Kolor;
                p->KolorRamki = w.KolorRamki;
                p->Ramka = w.Ramka;
                p->Promien = w.Promien;
                p->KolorAkt = w.KolorAkt;
                p->KolorRamkiAkt = w.KolorRamkiAkt;
                p->RamkaAkt = w.RamkaAkt;
                p->update();
            }
            if (p->geometry() != QRect(g.Left, g.Top, g.Width(), g.Height()))
                p->setGeometry(g.Left, g.Top, g.Width(), g.Height());
        }
    }

    void FOdswiezOkno(int32_t Nr)
    {
        TOknoEB300& o = *FOkna[static_cast<std::size_t>(Nr)];
        const TMNEB300FormElem& e = S.Okna[static_cast<std::size_t>(Nr)];
        const int W = o.width();
        const int H = o.height();
        // A window lower than the top bar would give a negative height; it is held at 0.
        if (o.Obszar->width() != W || o.Obszar->height() != H - 35) o.Obszar->resize(W, std::max(H - 35, 0));
        // The panel is 470 wide, which leaves 16 pixels to the right edge: in a window 1920 wide
        // it runs from 1434 to 1904.
        o.PanelPolecen->move(W - 486, 51);
        o.Tytul->setText(QEB300(e.Tytul));
        KolorTekstuEB300(o.Tytul, KolorEB300(e.KolorTytulu), Qt::black);
        // KolorTekstuEB300 has just switched the fill on; without it the command panel's own
        // background shows around the title.
        o.Tytul->setAutoFillBackground(false);
        o.Tytul->adjustSize();
        o.Tytul->setVisible(e.TytulWidoczny);
        const TColor al = S.AlarmyNiepotwierdzone ? 0x0000FF : 0x202020;
        if (o.Alarmy->Kolor != al) {
            o.Alarmy->Kolor = al;
            o.Alarmy->UstawDomyslne();
            // UstawDomyslne above set the hover look to the normal one. The hover colour therefore
            // comes after it: red stays red while alarms wait for acknowledgement, and otherwise
            // the button lightens to 0x444444.
            o.Alarmy->KolorAkt = S.AlarmyNiepotwierdzone ? al : 0x444444;
            o.Alarmy->update();
        }
    }

    void FOdswiezPanel(TPanelEB300& p, const TMNEB300PanelListy& m, const TSiatkaTekstow& s)
    {
        QWidget* okno = p.Panel->parentWidget();
        // A widget without a parent would appear as a window of its own when shown, so the panel
        // stays hidden until UstawOkno has docked it.
        p.Panel->setVisible(m.Widoczny && okno != nullptr);
        p.Panel->setGeometry(1, m.Gora, std::max(m.Szerokosc, 0), m.Wysokosc);
        const TMNEB300UkladPanelu& u = m.Uklad;
        if (p.Wycisz != nullptr) {
            // The box is moved before its label is set, because UstawEtykiete places the label by
            // the box's current position. The same order holds for Zostaw below.
            p.Wycisz->move(u.Wycisz, 10);
            p.Wycisz->UstawEtykiete(QStringLiteral("Wycisz"), Qt::white);
            if (p.Wycisz->isChecked() != m.Wycisz) p.Wycisz->setChecked(m.Wycisz);
        }
        p.Zostaw->move(u.Zostaw, 10);
        p.Zostaw->UstawEtykiete(QStringLiteral("Zostaw na wierzchu"), Qt::white);
        p.Liczba->setText(QEB300(m.Liczba));
        p.Liczba->adjustSize();
        p.Liczba->move(u.Liczba, 11);
        p.Strona->setText(QEB300(m.Strona));
        p.Strona->adjustSize();
        p.Strona->move(u.Strona, 11);
        p.Odliczanie->move(u.Odliczanie, 5);
        p.Odliczanie->setVisible(m.OdliczanieWidoczne);
        if (p.Odliczanie->Podpis != m.PodpisOdliczania) {
            p.Odliczanie->Podpis = m.PodpisOdliczania;
            p.Odliczanie->update();
        }
        p.Online->move(u.Online, 5);
        if (p.Online->Podpis != m.PodpisOnline) {
            p.Online->Podpis = m.PodpisOnline;
            p.Online->update();
        }
        if (p.Ostrzezenie != nullptr) p.Ostrzezenie->setVisible(S.AlarmyNiepotwierdzone);
        // The model can drop its selection by itself; the table's is then cleared to match, so
        // that a later click on the same row counts as a change again.
        if (&p == &FAl && S.WyborUkryty && !p.Lista->selectedRanges().isEmpty()) {
            FUstawianieWyboru = true;
            p.Lista->clearSelection();
            FUstawianieWyboru = false;
        }
        if (p.Online->Kolor != m.KolorOnline) {
            p.Online->Kolor = m.KolorOnline;
            // Colour 0 is the button's resting state and gets a grey hover; any other colour is
            // kept while hovering.
            p.Online->KolorAkt = m.KolorOnline == 0 ? 0x404040 : m.KolorOnline;
            p.Online->update();
        }
        for (std::size_t i = 0; i < 4; ++i) {
            p.Strony[i]->move(u.Strony[i], 5);
            p.Strony[i]->setEnabled(m.Strony[i]);
        }
        for (QDateTimeEdit* e : {p.Od, p.Do}) {
            const QString format = m.DataICzas ? QStringLiteral("yyyy-MM-dd HH:mm") : QStringLiteral("HH:mm");
            if (e->displayFormat() != format) {
                e->setDisplayFormat(format);
                // A format without a date fixes the date; the full range again.
                e->setDateTimeRange(QDateTime(QDate(1752, 9, 14), QTime(0, 0)),
                                    QDateTime(QDate(9999, 12, 31), QTime(23, 59, 59)));
            }
            const QDateTime t = DataCzasEB300(e == p.Od ? m.Od : m.Do);
            FUstawianieDat = true;
            // Set just when different, since setting would also disturb a field being edited. The
            // flag keeps the model's own range from returning to it as a new one through Zakres.
            if (e->dateTime() != t) e->setDateTime(t);
            FUstawianieDat = false;
        }
        p.Lista->setGeometry(5, 35, std::max(u.SzerokoscListy, 0), m.Wysokosc - 40);
        FUstawianieKolumn = true;
        for (std::size_t k = 0; k < m.Kolumny.size(); ++k)
            if (p.Lista->columnWidth(static_cast<int>(k)) != m.Kolumny[k].Szerokosc)
                p.Lista->setColumnWidth(static_cast<int>(k), m.Kolumny[k].Szerokosc);
        FUstawianieKolumn = false;
        // Starts at grid row 1, as row 0 holds the captions that are already in the header.
        for (int w = 1; w < s.LiczbaWierszy(); ++w)
            for (int k = 0; k < s.LiczbaKolumn(); ++k) FTekst(p.Lista, w - 1, k, s.Komorka(k, w));
        // Selection, alarm icons and hover are read by the delegate and the header while painting
        // and are not part of the item texts, so unchanged texts would cause no repaint.
        p.Lista->viewport()->update();
        p.Lista->horizontalHeader()->viewport()->update();
    }

    // Creates a cell's item at its first use, and the table then owns it. An equal text is not set
    // again, which spares a repaint of the cell in each refresh.
    static void FTekst(QTableWidget* t, int w, int k, const std::string& Tekst)
    {
        QTableWidgetItem* c = t->item(w, k);
        const QString q = QEB300(Tekst);
        if (c == nullptr) {
            t->setItem(w, k, new QTableWidgetItem(q));
        } else if (c->text() != q) {
            c->setText(q);
        }
    }

    void FPrzenies(QWidget* w, int32_t Okno)
    {
        // With no valid window named, the control stays with its present parent.
        if (Okno < 0 || static_cast<std::size_t>(Okno) >= FOkna.size()) return;
        QWidget* cel = FOkna[static_cast<std::size_t>(Okno)]->PanelPolecen;
        if (w->parentWidget() != cel) {
            // setParent moves the control to (0, 0), so its place is saved and put back. It also
            // hides the control; the caller decides on visibility afterwards.
            const QRect g = w->geometry();
            w->setParent(cel);
            w->setGeometry(g);
        }
    }

    // Index i is window i of the model. The destructor clears this first, while the members below
    // still exist for handlers that may run.
    std::vector<std::unique_ptr<TOknoEB300>> FOkna;
    QTableWidget* FTabela = nullptr;
    QWidget* FMenu = nullptr;
    QComboBox* FPole = nullptr;
    QComboBox* FTabliczka = nullptr;
    QMenu* FMenuAl = nullptr;
    QScrollArea* FPrzewijanie = nullptr;
    QWidget* FWartosciPanel = nullptr;
    TMNEB300Chk* FWszystkie = nullptr;
    std::vector<QCheckBox*> FWartosci;
    // The point below the clicked header cell, relative to the list panel in FFiltrRodzic. Both
    // are set by the header's click handler before the refresh that shows the filter.
    QPoint FFiltrPunkt;
    QWidget* FFiltrRodzic = nullptr;
    // This flag, the next two and FUstawianieKolumn are true while a refresh sets controls from
    // the model, and the matching signal handlers then return without calling it. New code that
    // sets one of these controls needs the same flag around it.
    bool FUstawianieFiltru = false;
    bool FUstawianieWyboru = false;
    bool FUstawianieDat = false;
    std::array<TMNBazEBPanel*, PrzyciskiMenuEB300> FPrzyciski{};
    TMNBazEBPanel* FWyslij = nullptr;
    // Panel i shows plate i of the model's list. The panels are children of the windows, but
    // shrinking the list deletes them here.
    std::vector<TMNBazEBPanel*> FTablice;
    TMNBazEBPanel* FOk = nullptr;
    TMNBazEBPanel* FAnuluj = nullptr;
    // Without a parent until a list's filter shows it on that list's panel.
    QPointer<QWidget> FFiltr;
    TPanelEB300 FZd;
    TPanelEB300 FAl;
    TOUCanvas FPlotno{1, 1};
    bool FUkladanie = false;
    bool FUstawianieKolumn = false;
};

void TOknoEB300::resizeEvent(QResizeEvent* Zdarzenie)
{
    QWidget::resizeEvent(Zdarzenie);
    // Qt also sends this event when the program sets the size; Rozmiar tells the two cases apart
    // by FUkladanie.
    FOkna.Rozmiar(FNr, width(), height());
}

}  // namespace

TMNEB300Chk::TMNEB300Chk(QWidget* Rodzic) : QCheckBox(Rodzic)
{
    // Room for the box alone. The caption is a separate label, so it can have the panel's light
    // text while the box keeps dark colours.
    resize(16, 18);
    // The box itself as on a light dialog, white with a black tick: the
    // black panels' colours would leave only the tick to see.
    QPalette p = palette();
    p.setColor(QPalette::Base, Qt::white);
    p.setColor(QPalette::Text, Qt::black);
    p.setColor(QPalette::Button, QColor(0xF0, 0xF0, 0xF0));
    p.setColor(QPalette::ButtonText, Qt::black);
    p.setColor(QPalette::WindowText, Qt::black);
    p.setColor(QPalette::Window, Qt::black);
    setPalette(p);
    // A sibling of the box, not its child, as it lies outside the box's rectangle and must not
    // inherit its palette. It therefore does not move or hide with the box; UstawEtykiete has to
    // be called after such a change.
    FEtykieta = new QLabel(Rodzic);
    FEtykieta->installEventFilter(this);
    FEtykieta->setAttribute(Qt::WA_TransparentForMouseEvents, false);
}

// Brings the label in line with the box: same parent, 19 pixels to the right and 1 down, the given
// text and colour. With the box at (1295, 10) the label lies at (1314, 11).
void TMNEB300Chk::UstawEtykiete(const QString& Podpis, const QColor& Kolor)
{
    if (FEtykieta->parentWidget() != parentWidget()) FEtykieta->setParent(parentWidget());
    FEtykieta->move(x() + 19, y() + 1);
    if (FEtykieta->text() != Podpis) {
        FEtykieta->setText(Podpis);
        FEtykieta->adjustSize();
    }
    QPalette p = FEtykieta->palette();
    p.setColor(QPalette::WindowText, Kolor);
    FEtykieta->setPalette(p);
    // isVisibleTo tells whether the box would show if its parent did. isVisible would be false
    // while the panel is still hidden, and the label would then stay hidden when the panel opens.
    FEtykieta->setVisible(isVisibleTo(parentWidget()));
}

bool TMNEB300Chk::eventFilter(QObject* Obiekt, QEvent* Zdarzenie)
{
    // A click on the caption works like one on the box. The release is consumed, so the label
    // itself does not handle it.
    if (Obiekt == FEtykieta && Zdarzenie->type() == QEvent::MouseButtonRelease) {
        KlikEtykiety();
        return true;
    }
    return QCheckBox::eventFilter(Obiekt, Zdarzenie);
}

void InstallEB300Windows()
{
    // Registers the function that makes the windows for a workstation; it has to run before a
    // workstation asks for them. The caller owns the result, which keeps a reference to s, so s
    // must live longer than its windows.
    MNEB300Platforma().Okna = [](TMNEB300& s) -> std::unique_ptr<TMNEB300Widok> {
        return std::make_unique<TOknaEB300>(s);
    };
}
