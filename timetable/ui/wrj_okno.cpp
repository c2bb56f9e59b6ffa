/*
 * Shows the timetable extract as one scrolled page: a drawn header, a table in a black frame and
 * drawn remarks. The model holds the texts, colours and measures, and the window copies them into
 * its widgets when the model calls OdswiezSiatke and Rozmiesc. In the other direction, a resize or
 * a show sets off the model's RysujNaglowek, and the model can read the scroll box's widths
 * through the view interface.
 */
#include "timetable/ui/wrj_okno.h"

#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QPixmap>
#include <QResizeEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableWidget>

#include "core/draw/canvas.h"
#include "core/draw/fonts.h"
#include "timetable/draw/wrj_rysunek.h"

namespace {

QColor Kolor(TColor c) { return ToQColor(c); }

}  // namespace

TWRJOkno::TWRJOkno(TWRJ& Model, QWidget* Parent) : QWidget(Parent), FModel(Model)
{
    setObjectName(QStringLiteral("Okno"));
    setWindowTitle(QString::fromUtf8(TWRJ::kTytul));
    resize(800, 600);
    Przewijanie = new QScrollArea(this);
    Przewijanie->setObjectName(QStringLiteral("Przewijanie"));
    Przewijanie->setFrameShape(QFrame::NoFrame);
    Przewijanie->setWidgetResizable(false);
    // The page is laid out to the scroll box's client width; a vertical bar
    // that came only after the layout would take its room and make the page
    // scroll across. A day's extract is longer than any window.
    Przewijanie->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Przewijanie->setGeometry(rect());
    // Stays hidden until the model calls PokazPrzewijanie.
    Przewijanie->hide();
    // Created without a parent; setWidget below hands it to the scroll area, which then owns it
    // with everything on it.
    Tresc = new QWidget;
    Naglowek = new QLabel(Tresc);
    Naglowek->setObjectName(QStringLiteral("Naglowek"));
    Ramka = new QFrame(Tresc);
    Ramka->setObjectName(QStringLiteral("Ramka"));
    Ramka->setFrameShape(QFrame::NoFrame);
    Ramka->setAutoFillBackground(true);
    QPalette czarna = Ramka->palette();
    czarna.setColor(QPalette::Window, Qt::black);
    Ramka->setPalette(czarna);
    Siatka = new QTableWidget(Ramka);
    Siatka->setObjectName(QStringLiteral("Siatka"));
    Siatka->setFrameShape(QFrame::NoFrame);
    Siatka->horizontalHeader()->hide();
    Siatka->verticalHeader()->hide();
    Siatka->setSelectionMode(QAbstractItemView::SingleSelection);
    Siatka->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Siatka->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Siatka->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Qt's own minimum section size would otherwise widen or heighten sections that the model
    // wants smaller.
    Siatka->verticalHeader()->setMinimumSectionSize(1);
    Siatka->horizontalHeader()->setMinimumSectionSize(1);
    ObrazUwag = new QLabel(Tresc);
    ObrazUwag->setObjectName(QStringLiteral("ObrazUwag"));
    Przewijanie->setWidget(Tresc);
    // Attached last, because the view methods the model may call use the widgets created above.
    FModel.PodlaczWidok(this);
}

TWRJOkno::~TWRJOkno()
{
    // Detaches only while this window is still the attached view, so a later one keeps its place.
    if (FModel.Widok() == this) FModel.PodlaczWidok(nullptr);
}

int32_t TWRJOkno::SzerokoscPrzewijania() const { return Przewijanie->width(); }

int32_t TWRJOkno::SzerokoscKlientaPrzewijania() const { return Przewijanie->viewport()->width(); }

void TWRJOkno::PokazPrzewijanie() { Przewijanie->show(); }

void TWRJOkno::OdswiezSiatke()
{
    const auto wiersze = static_cast<int32_t>(FModel.Komorki.size());
    Siatka->setColumnCount(kWRJKolumny);
    Siatka->setRowCount(wiersze);
    QFont f = MakeQFont("default", CzcionkaWRJ(FModel).Height, 0, true);
    Siatka->setFont(f);
    QPalette p = Siatka->palette();
    p.setColor(QPalette::Base, Kolor(FModel.KolorSiatki));
    Siatka->setPalette(p);
    Siatka->verticalHeader()->setDefaultSectionSize(FModel.WysWiersza);
    setAutoFillBackground(true);
    QPalette o = palette();
    o.setColor(QPalette::Window, Kolor(FModel.KolorSiatki));
    setPalette(o);
    for (int32_t r = 0; r < wiersze; ++r) {
        // Wiersze may be shorter than Komorki: rows beyond its end are written in black. With 10
        // rows of cells and 8 entries in Wiersze, rows 8 and 9 are black.
        const QColor tekst = r < static_cast<int32_t>(FModel.Wiersze.size())
                                 ? Kolor(FModel.Wiersze[static_cast<std::size_t>(r)].Kolor)
                                 : QColor(Qt::black);
        Siatka->setRowHeight(r, FModel.WysWiersza);
        for (int32_t k = 0; k < kWRJKolumny; ++k) {
            QTableWidgetItem* it = Siatka->item(r, k);
            // Items are created once and reused by later refreshes, which only change their text
            // and colour.
            if (it == nullptr) {
                it = new QTableWidgetItem;
                Siatka->setItem(r, k, it);
            }
            it->setText(QString::fromStdString(FModel.Komorki[static_cast<std::size_t>(r)][static_cast<std::size_t>(k)]));
            it->setForeground(tekst);
        }
    }
}

void TWRJOkno::Rozmiesc()
{
    const TWRJUklad& u = FModel.Uklad;
    Naglowek->setGeometry(20, 20, u.Szerokosc, u.WysokoscNaglowka);
    Naglowek->setPixmap(QPixmap::fromImage(RysujNaglowekWRJ(FModel)));
    Ramka->setGeometry(20, u.GoraRamki, u.Szerokosc, u.WysokoscRamki);
    // The table starts 2 pixels from the frame's left edge, and the frame's black shows wherever
    // the table doesn't cover it.
    Siatka->setGeometry(2, 0, u.SzerokoscSiatki, u.WysokoscSiatki);
    for (int32_t k = 0; k < kWRJKolumny; ++k) Siatka->setColumnWidth(k, u.Kolumny[static_cast<std::size_t>(k)]);
    const QImage uwagi = RysujUwagiWRJ(FModel);
    // The remarks take the size of their drawn image, not one from Uklad, so the image has to be
    // made before the page's height is known.
    ObrazUwag->setGeometry(20, u.GoraUwag, uwagi.width(), uwagi.height());
    ObrazUwag->setPixmap(QPixmap::fromImage(uwagi));
    // The scroll area doesn't resize the page, so it is done here, with a margin of 20 on each
    // side: a Szerokosc of 700 gives a page 740 wide.
    Tresc->resize(20 + u.Szerokosc + 20, u.GoraUwag + uwagi.height() + 20);
}

void TWRJOkno::PokazOkno(int32_t X, int32_t Y)
{
    // Only -1 for both keeps the current position; X = -1 with Y = 50 does move the window.
    if (X != -1 || Y != -1) move(X, Y);
    show();
}

void TWRJOkno::resizeEvent(QResizeEvent* Event)
{
    QWidget::resizeEvent(Event);
    // The scroll box must have its new size before the model is called, as its width is what the
    // model can ask for.
    Przewijanie->setGeometry(rect());
    FModel.RysujNaglowek();
}

void TWRJOkno::showEvent(QShowEvent* Event)
{
    QWidget::showEvent(Event);
    FModel.RysujNaglowek();
}
