/*
 * Puts a device's painted picture and its text log into one scroll area, next to a modal warning
 * dialog that is built once and reused. The device supplies sizes, log lines and visibility
 * through the view methods, and the window hands back mouse presses, its size and the dialog's
 * answers. Painting has two stages: Odmaluj draws into the canvas of the picture widget, and the
 * widget's paint event later copies that canvas to the screen.
 */
#include "crossings/panels/ui/okno_rasp.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollBar>

#include "core/utils.h"
#include "crossings/panels/draw/rasp_rysunek.h"

namespace {

// ColorToRGB comes first because a system colour such as clBtnFace is not an RGB value whose
// channels could be read.
QColor Kolor(TColor c)
{
    const TColor k = ColorToRGB(c);
    return QColor(GetRValue(k), GetGValue(k), GetBValue(k));
}

// The dialog's three warning lines in bold red on white.
QPixmap ObrazUwagi()
{
    TOUCanvas c(497, 81);
    c.Brush.Color = 0xFFFFFF;
    c.FillRect({0, 0, 497, 81});
    c.Font.Name = "default";
    c.Font.SetSize(10);
    c.Font.Style = fsBold;
    c.Font.Color = kRASPCzerwony;
    c.Brush.Style = bsClear;
    c.TextOut(10, 10, "Upewnij się, że w strefie działania SSP nie znajduje się żaden pociąg!");
    c.TextOut(10, 30, "Upewnij się, że żaden pociąg nie nadjedzie w przeciągu 2 minut!");
    c.TextOut(10, 50, "Upewnij się, że system nie jest sterowany lokalnie z kontenera!");
    return QPixmap::fromImage(c.Image());
}

}  // namespace

void InstallRASPWindow()
{
    RASPPlatforma().Okno = [](TUZKRASP& RASP) -> std::unique_ptr<TRASPWidok> {
        return std::make_unique<TOknoRASP>(RASP);
    };
}

TObrazRASP::TObrazRASP(TUZKRASP& RASP, QWidget* Parent)
    : QWidget(Parent),
      FRASP(RASP),
      FCanvas(RASP.SzerObrazu(), RASP.WysObrazu())
{
    // Qt no longer erases the background with this attribute, so paintEvent has to cover the
    // widget itself. That relies on canvas and widget having the same size.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TObrazRASP::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    if (FRASP.Gotowy) p.drawImage(0, 0, FCanvas.Image());
    else p.fillRect(rect(), Kolor(kRASPTlo));
}

void TObrazRASP::mousePressEvent(QMouseEvent* Event)
{
    const TUZKRASP::TMysz m = Event->button() == Qt::LeftButton    ? TUZKRASP::mLewy
                              : Event->button() == Qt::RightButton ? TUZKRASP::mPrawy
                                                                   : TUZKRASP::mInny;
    const QPoint p = Event->position().toPoint();
    FRASP.RysunekMouseDown(m, p.x(), p.y());
}

TOknoRASP::TOknoRASP(TUZKRASP& RASP)
    : FRASP(RASP)
{
    setWindowTitle(QString::fromUtf8("Urządzenie zdalnej kontroli RASP-UZK"));
    resize(1024, 720);
    FPrzewijanie = new QScrollArea(this);
    FPrzewijanie->setFrameShape(QFrame::NoFrame);
    // The inner widget keeps the size given by Rozmieszczono, and scroll bars appear when it
    // exceeds the view.
    FPrzewijanie->setWidgetResizable(false);
    QPalette paleta = FPrzewijanie->palette();
    paleta.setColor(QPalette::Window, Kolor(kRASPTlo));
    FPrzewijanie->setPalette(paleta);
    FPrzewijanie->setAutoFillBackground(true);
    // Created without a parent; setWidget below hands it to the scroll area, which then owns it.
    FWnetrze = new QWidget();
    FObraz = new TObrazRASP(RASP, FWnetrze);
    FDziennik = new QPlainTextEdit(FWnetrze);
    FDziennik->setReadOnly(true);
    FDziennik->setLineWrapMode(QPlainTextEdit::NoWrap);
    FDziennik->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    FDziennik->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QFont czcionka(QString::fromUtf8("Courier New"));
    // setPixelSize needs a positive number, hence the change of sign.
    czcionka.setPixelSize(-PtToFontHeight(10.0f));
    FDziennik->setFont(czcionka);
    QPalette memo = FDziennik->palette();
    memo.setColor(QPalette::Base, Kolor(clBtnFace));
    FDziennik->setPalette(memo);
    FPrzewijanie->setWidget(FWnetrze);

    FUwaga = new QDialog(this, Qt::Dialog | Qt::WindowStaysOnTopHint);
    FUwaga->setWindowTitle(QString::fromUtf8("========================= UWAGA ======================="));
    FUwaga->setFixedSize(513, 129);
    auto* obraz = new QLabel(FUwaga);
    obraz->setGeometry(8, 8, 497, 81);
    obraz->setPixmap(ObrazUwagi());
    QFont gruba = FUwaga->font();
    gruba.setBold(true);
    FDalej = new QPushButton(QString::fromUtf8("Dalej"), FUwaga);
    FDalej->setGeometry(128, 96, 121, 25);
    FDalej->setFont(gruba);
    FAnuluj = new QPushButton(QString::fromUtf8("Anuluj"), FUwaga);
    FAnuluj->setGeometry(264, 96, 121, 25);
    FAnuluj->setFont(gruba);
    QObject::connect(FDalej, &QPushButton::clicked, FUwaga, [this] {
        // The answer must reach the device before close, because closing emits finished, which
        // calls UwagaClose. The focus moves to Anuluj for the next showing of the same dialog.
        FRASP.UwagaClick(0);
        FAnuluj->setFocus();
        FUwaga->close();
    });
    QObject::connect(FAnuluj, &QPushButton::clicked, FUwaga, [this] {
        FRASP.UwagaClick(1);
        FUwaga->close();
    });
    // finished is also emitted when the dialog is closed from its frame or with Escape, so the
    // device hears of those endings too, without a UwagaClick.
    QObject::connect(FUwaga, &QDialog::finished, FUwaga, [this](int) { FRASP.UwagaClose(); });
    Rozmieszczono();
}

TOknoRASP::~TOknoRASP() = default;

void TOknoRASP::resizeEvent(QResizeEvent* Event)
{
    QWidget::resizeEvent(Event);
    FPrzewijanie->setGeometry(rect());
    FRASP.OknoResize(FPrzewijanie->width(), FPrzewijanie->height(), height());
}

void TOknoRASP::Rozmieszczono()
{
    if (FWnetrze == nullptr) return;
    const int32_t w = FRASP.SzerObrazu();
    const int32_t h = FRASP.WysObrazu();
    FWnetrze->resize(w, h);
    FObraz->setGeometry(0, 0, w, h);
    FDziennik->setGeometry(11, FRASP.GoraDziennika(), FRASP.SzerDziennika(), std::max(0, FRASP.WysDziennika()));
    FDziennik->setVisible(FRASP.DziennikWidoczny());
}

void TOknoRASP::Odmaluj()
{
    TOUCanvas& c = FObraz->Canvas();
    // The canvas must have the device's current picture size before RysujRASP draws on it.
    if (c.Width() != FRASP.SzerObrazu() || c.Height() != FRASP.WysObrazu())
        c.SetSize(FRASP.SzerObrazu(), FRASP.WysObrazu());
    RysujRASP(FRASP, c);
    FObraz->update();
}

void TOknoRASP::PokazDziennik(bool Widoczny) { FDziennik->setVisible(Widoczny); }

void TOknoRASP::UstawDziennik(const TOUArrayOfString& Linie)
{
    QStringList l;
    for (const std::string& s : Linie) l << QString::fromStdString(s);
    FDziennik->setPlainText(l.join(QChar('\n')));
    // setPlainText goes back to the top, while the newest lines are at the end.
    FDziennik->verticalScrollBar()->setValue(FDziennik->verticalScrollBar()->maximum());
}

void TOknoRASP::DopiszDziennik(const std::string& Linia) { FDziennik->appendPlainText(QString::fromStdString(Linia)); }

// exec runs its own event loop, so UwagaClick and UwagaClose reach the device before this call
// returns.
void TOknoRASP::PokazUwage() { FUwaga->exec(); }

// Embedded in another widget the window counts as active while it is visible; standing alone it
// must be the active window.
bool TOknoRASP::Aktywne() const { return parentWidget() != nullptr ? isVisible() : isActiveWindow(); }

bool TOknoRASP::Widoczne() const { return isVisible(); }
