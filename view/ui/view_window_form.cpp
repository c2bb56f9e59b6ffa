/*
 * Puts one view window on screen and keeps it in step with its record, which is looked up by index
 * at each use and may be missing. User input goes to the view's handlers or straight into the
 * record; the view answers through Zmieniono, which copies the record into the controls. While
 * that copying runs, wypelnianie_ mutes the control signals, so a refresh is not taken for a
 * user's action. Resizing closes the loop: the record gets the new size, decides what fits, and
 * the layout then reports the picture size back.
 */
#include "view/ui/view_window_form.h"

#include <QCloseEvent>
#include <QCursor>
#include <QMouseEvent>
#include <QPainter>
#include <QTime>
#include <QWheelEvent>

#include "core/draw/qt_text.h"
#include "view/situation_view.h"

namespace {

// The consist chooser: its list being dropped down holds back the step's
// refresh of the list.
class TComboSklad : public QComboBox {
public:
    TComboSklad(TPSTeren& teren, int32_t indeks, QWidget* parent) : QComboBox(parent), teren_(teren), indeks_(indeks)
    {
    }
    void showPopup() override
    {
        // The flag goes up before the list opens, so no refresh can replace the entries under the
        // user's hand. sSkladClick adds a hold of 5000 ms, which outlasts the popup's closing.
        if (TPSTOkno* o = teren_.Okno(indeks_)) o->cbSkladRozwiniety = true;
        teren_.sSkladClick(indeks_);
        QComboBox::showPopup();
    }
    void hidePopup() override
    {
        if (TPSTOkno* o = teren_.Okno(indeks_)) o->cbSkladRozwiniety = false;
        QComboBox::hidePopup();
    }

protected:
    void keyPressEvent(QKeyEvent* e) override
    {
        teren_.sSkladClick(indeks_);
        QComboBox::keyPressEvent(e);
    }

private:
    TPSTeren& teren_;
    int32_t indeks_;
};

TPSTeren::TPrzycisk Przycisk(Qt::MouseButton b)
{
    // Buttons other than left and right, extra side buttons included, count as the middle one.
    if (b == Qt::LeftButton) return TPSTeren::TPrzycisk::Lewy;
    if (b == Qt::RightButton) return TPSTeren::TPrzycisk::Prawy;
    return TPSTeren::TPrzycisk::Srodkowy;
}

}  // namespace

TPSTObrazWidget::TPSTObrazWidget(TPSTeren& teren, int32_t indeks, QWidget* parent)
    : QWidget(parent), teren_(teren), indeks_(indeks)
{
    // Without tracking Qt reports moves only while a button is down. sObrazMouseMove needs the
    // others too, to keep its last point current for the next drag.
    setMouseTracking(true);
    // Qt does not clear the background before painting, which saves flicker but means that the
    // drawn image has to cover the whole widget.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TPSTObrazWidget::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.drawImage(0, 0, Obraz.Obraz().Image());
}

void TPSTObrazWidget::mousePressEvent(QMouseEvent* e)
{
    const QPoint p = e->position().toPoint();
    teren_.sObrazMouseDown(indeks_, p.x(), p.y());
}

void TPSTObrazWidget::mouseMoveEvent(QMouseEvent* e)
{
    const QPoint p = e->position().toPoint();
    teren_.sObrazMouseMove(indeks_, p.x(), p.y());
}

void TPSTObrazWidget::mouseReleaseEvent(QMouseEvent* e)
{
    const QPoint p = e->position().toPoint();
    // The menu waits for the release, because only then is it known whether a right press was a
    // click or a zooming drag.
    teren_.MenuObiektu(indeks_, Przycisk(e->button()), p.x(), p.y());
}

void TPSTObrazWidget::wheelEvent(QWheelEvent* e)
{
    teren_.sObrazMouseWheel(indeks_, e->angleDelta().y());
    e->accept();
}

TPSTFormaOknaWidoku::TPSTFormaOknaWidoku(TPSTeren& teren, int32_t indeks)
    : QWidget(nullptr), teren_(teren), indeks_(indeks)
{
    // The record must already exist under this index, as its caption and bounds are read at once.
    const TPSTOkno& o = *Rekord();
    setWindowTitle(Q(o.Podpis));
    setMinimumSize(240, 180);
    setGeometry(o.Lewo, o.Gora, o.Szer, o.Wys);

    pnlNarzedzia = new QWidget(this);
    pnlNarzedzia->setFixedHeight(38);
    pbObraz = new TPSTObrazWidget(teren, indeks, this);

    btnLista = new QPushButton(QString::fromUtf8("Lista składów"), pnlNarzedzia);
    btnLista->setGeometry(6, 6, 80, 25);
    btnNowySklad = new QPushButton(QString::fromUtf8("Nowy skład..."), pnlNarzedzia);
    btnNowySklad->setGeometry(86, 6, 80, 25);
    chkOknoNaWierzchu = new QCheckBox("na wierzchu", pnlNarzedzia);
    // The check box overlaps the place of the two buttons; the record's flags decide what is shown
    // there.
    chkOknoNaWierzchu->setGeometry(6, 10, 90, 17);
    pnlPrawy = new QWidget(pnlNarzedzia);
    chkSledzenie = new QCheckBox(QString::fromUtf8("śledzenie składu:"), pnlPrawy);
    chkSledzenie->setGeometry(0, 10, KPSTSzerChkSledzenie, 17);
    cbSklad = new TComboSklad(teren, indeks, pnlPrawy);
    cbSklad->setEditable(true);
    cbSklad->setGeometry(KPSTLewoCbSklad, 8, 120, 22);
    lblPredkosc = new QLabel(pnlPrawy);
    lblPredkosc->setGeometry(KPSTLewoLblPredkosc, 11, 52, 17);
    cbObszar = new QComboBox(pnlPrawy);
    cbObszar->setGeometry(KPSTLewoCbObszar, 8, 120, 22);
    btnPokazObszar = new QPushButton(QString::fromUtf8("Pokaż"), pnlPrawy);
    btnPokazObszar->setGeometry(KPSTLewoBtnPokazObszar, 6, 80, 25);
    Menu = new QMenu(this);

    connect(btnLista, &QPushButton::clicked, this, [this] { teren_.sPrzyciskClick(indeks_, 0); });
    connect(btnNowySklad, &QPushButton::clicked, this, [this] { teren_.sPrzyciskClick(indeks_, 1); });
    connect(chkOknoNaWierzchu, &QCheckBox::toggled, this, [this](bool on) {
        // toggled is also emitted when Zmieniono calls setChecked, hence the test.
        if (!wypelnianie_) teren_.sNaWierzchuChange(indeks_, on);
    });
    connect(chkSledzenie, &QCheckBox::toggled, this, [this](bool on) {
        if (wypelnianie_) return;
        if (TPSTOkno* r = Rekord()) r->chkSledzenie = on;
    });
    connect(cbSklad, &QComboBox::currentTextChanged, this, [this](const QString& t) {
        if (!wypelnianie_) teren_.sSkladChange(indeks_, t.toStdString());
    });
    connect(cbObszar, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (wypelnianie_) return;
        if (TPSTOkno* r = Rekord()) r->cbObszar = i;
    });
    connect(btnPokazObszar, &QPushButton::clicked, this, [this] { teren_.sPokazClick(indeks_); });

    Zmieniono();
}

TPSTFormaOknaWidoku::~TPSTFormaOknaWidoku()
{
    // The record may be gone, or may already point to another screen window, whose pointer must
    // not be cleared.
    if (TPSTOkno* r = Rekord(); r != nullptr && r->Ekran == this) r->Ekran = nullptr;
}

TPSTOkno* TPSTFormaOknaWidoku::Rekord() const
{
    return teren_.Okno(indeks_);
}

void TPSTFormaOknaWidoku::Zmieniono()
{
    const TPSTOkno* o = Rekord();
    if (o == nullptr) return;
    wypelnianie_ = true;
    setWindowTitle(Q(o->Podpis));
    pnlNarzedzia->setVisible(o->pnlNarzedzia);
    btnLista->setVisible(o->btnListaNowy);
    btnNowySklad->setVisible(o->btnListaNowy);
    chkOknoNaWierzchu->setVisible(o->chkOknoNaWierzchu);
    chkOknoNaWierzchu->setChecked(o->chkOknoNaWierzchuZazn);
    chkSledzenie->setVisible(o->SledzenieWidoczne);
    cbSklad->setVisible(o->SledzenieWidoczne);
    lblPredkosc->setVisible(o->SledzenieWidoczne);
    chkSledzenie->setChecked(o->chkSledzenie);
    QStringList lista;
    for (const QString& l : Q(o->cbSkladLista).split("\r\n", Qt::SkipEmptyParts)) lista.push_back(l);
    QStringList dotad;
    for (int i = 0; i < cbSklad->count(); ++i) dotad.push_back(cbSklad->itemText(i));
    // The entries are replaced only when they differ. clear() also empties the edit field, so the
    // typed text is saved and put back, and an unchanged list leaves the user's cursor and
    // selection alone.
    if (lista != dotad) {
        const QString tekst = cbSklad->currentText();
        cbSklad->clear();
        cbSklad->addItems(lista);
        cbSklad->setCurrentText(tekst);
    }
    if (cbSklad->currentText() != Q(o->cbSklad)) cbSklad->setCurrentText(Q(o->cbSklad));
    lblPredkosc->setText(Q(o->lblPredkosc));
    cbObszar->setVisible(o->ObszaryWidoczne);
    btnPokazObszar->setVisible(o->ObszaryWidoczne);
    cbObszar->setEnabled(o->ObszaryWlaczone);
    btnPokazObszar->setEnabled(o->ObszaryWlaczone);
    if (cbObszar->count() != static_cast<int>(o->cbObszarPozycje.size())) {
        cbObszar->clear();
        for (const std::string& n : o->cbObszarPozycje) cbObszar->addItem(Q(n));
    }
    cbObszar->setCurrentIndex(o->cbObszar);
    const bool naWierzchu = (windowFlags() & Qt::WindowStaysOnTopHint) != 0;
    // Changing a window flag makes Qt hide the window, so one that was visible has to be shown
    // again. Doing this only on a real change avoids a flash at each refresh.
    if (naWierzchu != o->NaWierzchuStyl) {
        const bool widoczne = isVisible();
        setWindowFlag(Qt::WindowStaysOnTopHint, o->NaWierzchuStyl);
        if (widoczne) show();
    }
    UstawObrazRozmiar();
    wypelnianie_ = false;
}

void TPSTFormaOknaWidoku::UstawObrazRozmiar()
{
    const TPSTOkno* o = Rekord();
    if (o == nullptr) return;
    // The panel takes 38 pixels at the bottom or none. In a window 600 high the picture gets 562
    // with the panel and 600 without it.
    const int panel = o->pnlNarzedzia ? 38 : 0;
    pnlNarzedzia->setGeometry(0, height() - panel, width(), panel);
    pnlPrawy->setGeometry(width() - o->pnlPrawySzer, 0, o->pnlPrawySzer, 38);
    pbObraz->setGeometry(0, 0, width(), height() - panel);
    if (TPSTOkno* r = Rekord()) {
        // PunktModelu and UstawSkale take the middle of the picture from these two fields, so they
        // must follow each change of layout.
        r->ObrazSzer = pbObraz->width();
        r->ObrazWys = pbObraz->height();
    }
}

void TPSTFormaOknaWidoku::Pokaz()
{
    if (isMinimized()) showNormal();
    show();
    raise();
    activateWindow();
}

void TPSTFormaOknaWidoku::Rysuj(const TSRK& model, TPSTOkno& okno)
{
    // The last argument is true in even seconds and false in odd ones, so it alternates from
    // second to second.
    pbObraz->Obraz.Komponuj(model, okno, QTime::currentTime().second() % 2 == 0);
    pbObraz->update();
}

void TPSTFormaOknaWidoku::PokazMenu()
{
    // Clearing deletes the actions the menu owns, and their connections go with them, so old
    // entries cannot fire.
    Menu->clear();
    for (const TPSTPozycjaMenu& p : teren_.FMenu) {
        if (p.Tekst == "-") {
            Menu->addSeparator();
            continue;
        }
        QAction* a = Menu->addAction(Q(p.Tekst));
        a->setEnabled(p.Wlaczona);
        a->setData(p.Tag);
        // The tag is copied into the handler because FMenu may be refilled before the user picks
        // an entry.
        const int32_t tag = p.Tag;
        connect(a, &QAction::triggered, this, [this, tag] { teren_.sMenuClick(tag); });
    }
    // popup returns at once. The choice arrives later through sMenuClick, which works on the
    // object the view has stored.
    Menu->popup(QCursor::pos());
}

void TPSTFormaOknaWidoku::Kursor(int32_t& x, int32_t& y) const
{
    // With the cursor outside the picture the result can be negative or beyond its size.
    const QPoint p = pbObraz->mapFromGlobal(QCursor::pos());
    x = p.x();
    y = p.y();
}

void TPSTFormaOknaWidoku::Granice(int32_t& lewo, int32_t& gora, int32_t& szer, int32_t& wys) const
{
    lewo = x();
    gora = y();
    szer = width();
    wys = height();
}

void TPSTFormaOknaWidoku::UstawGranice(int32_t lewo, int32_t gora, int32_t szer, int32_t wys)
{
    // A minimized or maximized window is brought back first, so that the given bounds apply to its
    // normal state.
    if (isMinimized() || isMaximized()) showNormal();
    setGeometry(lewo, gora, szer, wys);
}

void TPSTFormaOknaWidoku::Minimalizuj() { showMinimized(); }

void TPSTFormaOknaWidoku::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    // The record gets the size before the layout, since it decides from the width which controls
    // fit.
    teren_.sOknoResize(indeks_, width(), height());
    UstawObrazRozmiar();
}

void TPSTFormaOknaWidoku::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    if (TPSTOkno* r = Rekord()) r->Widoczne = true;
}

void TPSTFormaOknaWidoku::hideEvent(QHideEvent* e)
{
    QWidget::hideEvent(e);
    if (TPSTOkno* r = Rekord()) r->Widoczne = false;
}

void TPSTFormaOknaWidoku::changeEvent(QEvent* e)
{
    QWidget::changeEvent(e);
    if (e->type() != QEvent::WindowStateChange) return;
    if (TPSTOkno* r = Rekord()) r->Zminimalizowane = isMinimized();
}

void TPSTFormaOknaWidoku::closeEvent(QCloseEvent* e)
{
    // Windows stay with their index; closing only hides.
    e->ignore();
    // The ignored event keeps the widget from being closed; hiding then clears Widoczne through
    // hideEvent.
    hide();
}
