// The C900 windows.

#include "desks/workstation/ui/c900_okna.h"

#include <QComboBox>
#include <QCursor>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRegion>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QWidget>
#include <algorithm>
#include <memory>
#include <vector>

#include "core/draw/canvas.h"
#include "core/ui/form_manager_qt.h"
#include "desks/workstation/c900.h"
#include "desks/workstation/draw/c900_rysunek.h"
#include "desks/workstation/ui/ekran_stanowiska.h"

namespace {

// The length is passed on explicitly, so the conversion does not depend on a terminating zero.
QString QC900(const std::string& t) { return QString::fromUtf8(t.data(), static_cast<qsizetype>(t.size())); }

// Unpacks a 0x00BBGGRR value with red in the lowest byte: 0x00FF8000 gives red 0, green 128, blue
// 255.
QColor KolorQ(int c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

}  // namespace

// The platform's virtual key code of a Qt key: Enter 13, Escape 27,
// Backspace 8, digits 48-57, letters 65-90, "," 188, "-" 189, "." 190;
// 0 for any other.
uint16_t KlawiszC900(int Klawisz)
{
    switch (Klawisz) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return 13;
    case Qt::Key_Escape:
        return 27;
    case Qt::Key_Backspace:
        return 8;
    case Qt::Key_Comma:
        return 188;
    case Qt::Key_Minus:
        return 189;
    case Qt::Key_Period:
        return 190;
    default:
        break;
    }
    // Qt numbers its digit keys and its letter keys consecutively, so the offset from the first
    // key gives the code: Key_7 gives 55, Key_C gives 67.
    if (Klawisz >= Qt::Key_0 && Klawisz <= Qt::Key_9)
        return static_cast<uint16_t>(48 + (Klawisz - Qt::Key_0));
    if (Klawisz >= Qt::Key_A && Klawisz <= Qt::Key_Z)
        return static_cast<uint16_t>(65 + (Klawisz - Qt::Key_A));
    return 0;
}

namespace {

// A picture window: its bitmap drawn at (0, 0); clicks and keys go to the
// workstation.
class TC900OknoObrazu : public QWidget {
public:
    // n is the window's index in TMNC900::Okna() and goes to the workstation with each click.
    // Plotno is held by reference, so the canvas must outlive this widget and keep its address.
    TC900OknoObrazu(TMNC900& s, int32_t n, TOUCanvas& Plotno) : FS(s), FN(n), FPlotno(Plotno)
    {
        // Qt no longer clears the widget before painting, so paintEvent has to cover the whole
        // area itself.
        setAttribute(Qt::WA_OpaquePaintEvent);
        // Without this policy a click or Tab would not give the widget the focus and keyPressEvent
        // would get no keys.
        setFocusPolicy(Qt::StrongFocus);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        const QImage& Obraz = FPlotno.Image();
        p.drawImage(0, 0, Obraz);
        // A window larger than its picture (a page of the work window) shows
        // the workstation's background beyond it, not what was there before.
        const QRegion Reszta = QRegion(rect()) - QRegion(0, 0, Obraz.width(), Obraz.height());
        // For a window of 800 x 600 with a picture of 800 x 500 the loop fills one strip, 800 x
        // 100 at y = 500. When the picture covers the window the region is empty and nothing is
        // filled.
        for (const QRect& r : Reszta)
            p.fillRect(r, KolorQ(FS.KolorTla()));
    }
    void mousePressEvent(QMouseEvent* e) override
    {
        // The picture is drawn unscaled at (0, 0), so widget coordinates are also picture
        // coordinates. A button other than left or right arrives with both flags false.
        const QPoint p = e->position().toPoint();
        FS.OknoMouseDown(FN, e->button() == Qt::LeftButton, e->button() == Qt::RightButton, p.x(), p.y());
    }
    void keyPressEvent(QKeyEvent* e) override
    {
        const uint16_t k = KlawiszC900(e->key());
        // Keys without a code (0) are dropped here and never reach the workstation.
        if (k != 0)
            FS.OknoKeyDown(k, (e->modifiers() & Qt::ControlModifier) != 0);
    }

private:
    TMNC900& FS;
    int32_t FN;
    TOUCanvas& FPlotno;
};

// The register window's content.
class TC900Rejestr : public QWidget {
public:
    explicit TC900Rejestr(TMNC900& s) : FS(s)
    {
        auto* l = new QVBoxLayout(this);
        l->setContentsMargins(7, 7, 7, 7);
        auto* Naglowek = new QWidget(this);
        Naglowek->setFixedHeight(36);
        auto* ln = new QHBoxLayout(Naglowek);
        QFont f("Arial");
        f.setPointSize(13);
        FData = new QLabel(Naglowek);
        auto* Tytul = new QLabel(QString::fromUtf8("Rejestr zdarzeń"), Naglowek);
        FStrona = new QLabel(Naglowek);
        for (QLabel* e : {FData, Tytul, FStrona})
            e->setFont(f);
        ln->addWidget(FData);
        ln->addStretch();
        ln->addWidget(Tytul);
        ln->addStretch();
        ln->addWidget(FStrona);
        l->addWidget(Naglowek);

        FSiatka = new QTableWidget(this);
        FSiatka->setColumnCount(6);
        FSiatka->verticalHeader()->hide();
        FSiatka->setShowGrid(false);
        FSiatka->setSelectionBehavior(QAbstractItemView::SelectRows);
        FSiatka->setEditTriggers(QAbstractItemView::NoEditTriggers);
        // Widths in pixels of the six columns; the count must match setColumnCount above and the
        // loops over k in Odswiez.
        const int Szer[6] = {160, 50, 50, 430, 430, 100};
        for (int k = 0; k < 6; ++k)
            FSiatka->setColumnWidth(k, Szer[k]);
        int Tlo = 0;
        int Naprzem = 0;
        // The window's own base colour decides between the light and the dark pair, so the grid
        // follows the platform's theme.
        KoloryRejestruC900(palette().color(QPalette::Base), Tlo, Naprzem);
        QPalette p = FSiatka->palette();
        p.setColor(QPalette::Base, KolorQ(Tlo));
        p.setColor(QPalette::AlternateBase, KolorQ(Naprzem));
        FSiatka->setPalette(p);
        FSiatka->setAlternatingRowColors(true);
        FSiatka->setFont(f);
        l->addWidget(FSiatka, 1);

        auto* Przyciski = new QWidget(this);
        Przyciski->setFixedHeight(44);
        auto* lp = new QHBoxLayout(Przyciski);
        // Builds one button of the bottom row. The click handler outlives the constructor, so it
        // captures Tag by value and reaches the rest through this.
        auto Przycisk = [&](const char* t, int Tag) {
            auto* b = new QPushButton(QString::fromUtf8(t), Przyciski);
            b->setFixedSize(100, 30);
            QObject::connect(b, &QPushButton::clicked, this, [this, Tag] {
                // The workstation handles the button first; only then is GornyWiersz read. It
                // counts from 1 while the table counts from 0, so GornyWiersz 28 puts table row 27
                // at the top.
                FS.PrzyciskRejestru(Tag, Widoczne());
                FSiatka->scrollToItem(FSiatka->item(std::max(0, FS.GornyWiersz - 1), 0),
                                      QAbstractItemView::PositionAtTop);
            });
            return b;
        };
        lp->addWidget(Przycisk("w górę", 1));
        lp->addWidget(Przycisk("w dół", 2));
        lp->addWidget(new QLabel(QString::fromUtf8("Filtr stacji:"), Przyciski));
        FFiltrStacji = new QComboBox(Przyciski);
        FFiltrStacji->setFixedSize(100, 25);
        lp->addWidget(FFiltrStacji);
        lp->addWidget(new QLabel(QString::fromUtf8("Filtr koloru:"), Przyciski));
        FFiltrKoloru = new QComboBox(Przyciski);
        FFiltrKoloru->setFixedSize(100, 25);
        // The colours are added before the signal is connected below, so the first entry becoming
        // current does not set a filter in the model.
        for (const char* k : {"wszystkie", "czarny", "niebieski", "czerwony", "zielony"})
            FFiltrKoloru->addItem(QString::fromUtf8(k));
        lp->addWidget(FFiltrKoloru);
        lp->addStretch();
        lp->addWidget(Przycisk("Drukuj", 3));
        lp->addWidget(Przycisk("Zamknij", 4));
        l->addWidget(Przyciski);
        // The filter goes to the model before Odswiez reads the grid back, so the table shows the
        // filtered entries.
        QObject::connect(FFiltrStacji, &QComboBox::currentTextChanged, this, [this](const QString& t) {
            if (!FWypelnianie)
                FS.UstawFiltrStacji(t.toStdString());
            Odswiez();
        });
        QObject::connect(FFiltrKoloru, &QComboBox::currentTextChanged, this, [this](const QString& t) {
            FS.UstawFiltrKoloru(t.toStdString());
            Odswiez();
        });
        Odswiez();
    }

    // How many rows fit in the visible part of the table, used as the page for the scroll buttons.
    // A viewport of 620 pixels with rows of 30 gives 20; the result is at least 1, even before the
    // table has a usable height.
    int Widoczne() const
    {
        const int h = FSiatka->verticalHeader()->defaultSectionSize();
        return h > 0 ? std::max(1, FSiatka->viewport()->height() / h) : 1;
    }

    // The view follows the model's grid and labels.
    void Odswiez()
    {
        FData->setText(QC900(FS.EtykietaDaty()));
        FStrona->setText(QC900(FS.EtykietaStrony()));
        const TOUArrayOfString& Stacje = FS.StacjeFiltru();
        if (FFiltrStacji->count() != static_cast<int>(Stacje.size())) {
            FWypelnianie = true;
            for (size_t i = static_cast<size_t>(FFiltrStacji->count()); i < Stacje.size(); ++i)
                FFiltrStacji->addItem(QC900(Stacje[i]));
            FWypelnianie = false;
        }
        const TSiatkaTekstow& g = FS.Rejestr();
        for (int k = 0; k < 6; ++k)
            FSiatka->setHorizontalHeaderItem(k, new QTableWidgetItem(QC900(g.Komorka(k, 0))));
        // Row 0 of the model's grid holds the titles, which went to the table's header above. From
        // here on grid row r is table row r - 1.
        const int Wiersze = g.LiczbaWierszy() - 1;
        const bool Zmiana = Wiersze != FSiatka->rowCount() ||
                            (Wiersze > 0 && FSiatka->item(Wiersze - 1, 4) != nullptr &&
                             FSiatka->item(Wiersze - 1, 4)->text() != QC900(g.Komorka(4, Wiersze)));
        if (Zmiana) {
            FSiatka->setRowCount(Wiersze);
            const QColor Tekst = palette().color(QPalette::WindowText);
            for (int r = 1; r <= Wiersze; ++r) {
                const int32_t w = FS.WpisWiersza(r);
                // A negative WpisWiersza means that no entry stands behind the row; it then gets
                // colour 0, which below means the plain text colour.
                const uint8_t Kolor = w >= 0 ? FS.Komunikaty()[static_cast<size_t>(w)].Kolor : 0;
                for (int k = 0; k < 6; ++k) {
                    auto* e = new QTableWidgetItem(QC900(g.Komorka(k, r)));
                    // The entry's colour applies to columns 0 to 4; the last column keeps the
                    // window's text colour whatever the entry.
                    if (k < 5 && Kolor != 0)
                        e->setForeground(KolorQ(TMNC900::KolorWpisu(Kolor, 0)));
                    else
                        e->setForeground(Tekst);
                    // A page ends under every 27th row.
                    if (TMNC900::KoniecStrony(r)) {
                        QFont f = e->font();
                        f.setUnderline(true);
                        e->setFont(f);
                    }
                    FSiatka->setItem(r - 1, k, e);
                }
            }
            // BiezacyWiersz counts from 1. A value outside the rows now shown leaves the table's
            // current cell as it is.
            if (FS.BiezacyWiersz >= 1 && FS.BiezacyWiersz <= Wiersze)
                FSiatka->setCurrentCell(FS.BiezacyWiersz - 1, 0);
        }
        // The model gets the page height and the top row back at each refresh, also after the user
        // has scrolled the table by hand.
        FS.WidoczneWiersze = Widoczne();
        // rowAt(0) is the row at the top edge of the viewport, or -1 when no row lies there, as in
        // an empty table; the model then gets row 1.
        const int Gora = FSiatka->rowAt(0);
        FS.GornyWiersz = Gora >= 0 ? Gora + 1 : 1;
    }

private:
    TMNC900& FS;
    QLabel* FData = nullptr;
    QLabel* FStrona = nullptr;
    QTableWidget* FSiatka = nullptr;
    QComboBox* FFiltrStacji = nullptr;
    QComboBox* FFiltrKoloru = nullptr;
    // True while the station filter is being filled from the model, so that the combo's own change
    // signal does not set the model's filter.
    bool FWypelnianie = false;
};

// The view of one workstation. Entry n of the layout, of FOkna and of FPlotna is the same window,
// so the three must stay in step. The model calls back through function objects set in the
// constructor, and Odswiez brings the pictures and the register up to date.
class TC900Okna : public TMNC900Widok {
public:
    explicit TC900Okna(TMNC900& s) : FS(s)
    {
        FLogo = LogoC900(s.Folder, s.KolorTla());
        for (size_t n = 0; n < s.Okna().size(); ++n) {
            const TMNC900FormElem& o = s.Okna()[n];
            std::unique_ptr<QWidget> w;
            // A window without a picture number is the register window.
            if (o.Obraz < 0) {
                auto r = std::make_unique<TC900Rejestr>(s);
                FRejestr = r.get();
                w = std::move(r);
                // An empty place keeps the canvas indices equal to the window indices; Odswiez
                // skips it.
                FPlotna.push_back(nullptr);
            } else {
                // The canvas is allocated on its own because the widget refers to it: growing the
                // vector moves the pointer, not the canvas.
                FPlotna.push_back(std::make_unique<TOUCanvas>(o.Okno.BmpSzer, o.Okno.BmpWys));
                w = std::make_unique<TC900OknoObrazu>(s, static_cast<int32_t>(n), *FPlotna.back());
                QPalette p = w->palette();
                p.setColor(QPalette::Window, KolorQ(s.KolorTla()));
                w->setPalette(p);
            }
            w->setWindowTitle(QC900(o.Okno.Podpis));
            UmiescOkno(*w, o.Okno);
            FOkna.push_back(std::move(w));
        }
        // The function objects set from here on capture this view or serve it; the destructor must
        // take them back.
        s.OnOdswiezOkna = [this](TMNC900&) { Odswiez(); };
        // Turns a point of window n into screen coordinates in place. For an unknown or hidden
        // window it returns false and leaves p unchanged.
        s.NaEkran = [this](int32_t n, TPoint& p) {
            if (n < 0 || static_cast<size_t>(n) >= FOkna.size() || !FOkna[static_cast<size_t>(n)]->isVisible())
                return false;
            const QPoint g = FOkna[static_cast<size_t>(n)]->mapToGlobal(QPoint(p.X, p.Y));
            p = {g.x(), g.y()};
            return true;
        };
        s.PolozenieWskaznika = [] {
            const QPoint g = QCursor::pos();
            return TPoint{g.x(), g.y()};
        };
    }
    // Clears the model's callbacks before the windows go, so the model cannot call into a
    // destroyed view.
    ~TC900Okna() override
    {
        FS.OnOdswiezOkna = nullptr;
        FS.NaEkran = nullptr;
        FS.PolozenieWskaznika = nullptr;
    }

    void Pokaz() override
    {
        // The pictures are painted before the windows appear, so the first paint already has its
        // content.
        Odswiez();
        for (auto& w : FOkna)
            w->show();
    }

    // The forms come in layout order; the widgets behind them stay owned by this view.
    std::vector<TORVAForm*> Formy() override
    {
        std::vector<TORVAForm*> formy;
        for (const auto& w : FOkna)
            formy.push_back(QtForm(w.get()));
        return formy;
    }

    void Odswiez()
    {
        for (size_t n = 0; n < FOkna.size(); ++n) {
            if (!FPlotna[n])
                continue;
            // Painting goes to the canvas at once; update() only asks Qt for a later paintEvent,
            // which copies the finished picture to the screen.
            RysujOknoC900(FS, static_cast<int32_t>(n), *FPlotna[n], FLogo);
            FOkna[n]->update();
        }
        if (FRejestr != nullptr)
            FRejestr->Odswiez();
    }

private:
    TMNC900& FS;
    QImage FLogo;
    // Declared before FOkna so that it is destroyed after it: the picture widgets hold references
    // to these canvases.
    std::vector<std::unique_ptr<TOUCanvas>> FPlotna;
    std::vector<std::unique_ptr<QWidget>> FOkna;
    // Points into FOkna, which owns the widget; null when the layout has no register window.
    TC900Rejestr* FRejestr = nullptr;
};

}  // namespace

void KoloryRejestruC900(const QColor& KolorOkna, int& Tlo, int& Naprzemienne)
{
    // Only the red component decides. Red 128 gives the light pair, red 127 the dark one.
    if (KolorOkna.red() >= 128) {
        Tlo = 0xFFFFFF;
        Naprzemienne = 0xE8E8E8;
    } else {
        Tlo = 0x202020;
        Naprzemienne = 0x303030;
    }
}

void InstallC900Windows()
{
    // The class is local to this source, so other code gets it only through this factory, as a
    // TMNC900Widok.
    UtworzOknaC900 = [](TMNC900& s) { return std::make_unique<TC900Okna>(s); };
}
