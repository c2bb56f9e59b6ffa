/*
 * Shows a table whose cells and header are pictures drawn from descriptions fetched through
 * callbacks; the Qt model supplies only counts. Przebuduj takes over the counts and resets that
 * model, while Odmaluj keeps them, corrects the widths and repaints. Both raise FPrzebudowa so
 * that widths set in code are not reported as the user's. In the callbacks row 0 is the header and
 * data starts at row 1.
 */
#include "timetable/ui/swdr_siatka.h"

#include <QAbstractItemDelegate>
#include <QHeaderView>
#include <QPainter>

#include "core/draw/canvas.h"

namespace {

// A cell painted on a picture of its size, then put on the grid.
void Maluj(QPainter* Malarz, const QRect& R, const TSWDRKomorka& K, const TSWDRKontekst& Kontekst)
{
    // A column squeezed to nothing needs no canvas.
    if (R.width() <= 0 || R.height() <= 0) return;
    TOUCanvas c(R.width(), R.height());
    RysujKomorkeSWDR(c, TRect{0, 0, R.width(), R.height()}, K, Kontekst);
    Malarz->drawImage(R.topLeft(), c.Image());
}

}  // namespace

class TSWDRSiatkaWidok::TModel : public QAbstractTableModel {
public:
    explicit TModel(TSWDRSiatkaWidok& W) : QAbstractTableModel(&W), FW(W) {}
    // Gives the stored count, not the live one: Qt must be told of a change through a reset, which
    // Przebuduj does.
    int rowCount(const QModelIndex& Rodzic) const override { return Rodzic.isValid() ? 0 : FW.ZbudowaneWiersze(); }
    int columnCount(const QModelIndex& Rodzic) const override { return Rodzic.isValid() ? 0 : FW.ZbudowaneKolumny(); }
    // Empty for every role, since TDelegat paints the whole cell.
    QVariant data(const QModelIndex&, int) const override { return {}; }
    void Odnow()
    {
        beginResetModel();
        endResetModel();
    }

private:
    TSWDRSiatkaWidok& FW;
};

namespace {

class TDelegat : public QAbstractItemDelegate {
public:
    explicit TDelegat(TSWDRSiatkaWidok& W) : QAbstractItemDelegate(&W), FW(W) {}
    void paint(QPainter* Malarz, const QStyleOptionViewItem& Opcje, const QModelIndex& I) const override
    {
        // View row 0 is asked for as row 1, because 0 means the header.
        Maluj(Malarz, Opcje.rect, FW.Opis(I.column(), I.row() + 1), FW.Kontekst());
    }
    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex& I) const override
    {
        const TSWDRSiatka& s = FW.Siatka();
        const auto c = static_cast<std::size_t>(I.column());
        // A column beyond the width list gets 66 pixels.
        return QSize(c < s.Szerokosci.size() ? s.Szerokosci[c] : 66, 21);
    }

private:
    TSWDRSiatkaWidok& FW;
};

class TNaglowek : public QHeaderView {
public:
    explicit TNaglowek(TSWDRSiatkaWidok& W) : QHeaderView(Qt::Horizontal, &W), FW(W) {}

protected:
    void paintSection(QPainter* Malarz, const QRect& R, int Kolumna) const override
    {
        Maluj(Malarz, R, FW.Opis(Kolumna, 0), FW.Kontekst());
    }
    QSize sizeHint() const override { return QSize(QHeaderView::sizeHint().width(), FW.Siatka().WysNaglowka); }

private:
    TSWDRSiatkaWidok& FW;
};

}  // namespace

TSWDRSiatkaWidok::TSWDRSiatkaWidok(std::function<TSWDRKomorka(int32_t, int32_t)> AOpis,
                                   std::function<const TSWDRSiatka&()> ASiatka, std::function<int32_t()> AWiersze,
                                   std::function<TSWDRKontekst()> AKontekst, QWidget* Parent)
    : QTableView(Parent), Opis(std::move(AOpis)), Siatka(std::move(ASiatka)), Wiersze(std::move(AWiersze)),
      Kontekst(std::move(AKontekst))
{
    // Model, delegate and header are children of the view, which deletes them.
    FModel = new TModel(*this);
    setModel(FModel);
    setItemDelegate(new TDelegat(*this));
    auto* naglowek = new TNaglowek(*this);
    naglowek->setSectionResizeMode(QHeaderView::Interactive);
    naglowek->setMinimumSectionSize(1);
    naglowek->setHighlightSections(false);
    setHorizontalHeader(naglowek);
    verticalHeader()->hide();
    verticalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setDefaultSectionSize(21);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    setShowGrid(false);
    setFrameShape(QFrame::NoFrame);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    // sectionResized also fires for setColumnWidth, so the flag lets only other changes through to
    // OnSzerokosc.
    connect(naglowek, &QHeaderView::sectionResized, this, [this](int Kolumna, int, int Szerokosc) {
        if (!FPrzebudowa && OnSzerokosc) OnSzerokosc(Kolumna, Szerokosc);
    });
}

// The counts are stored before the reset, because it makes the view ask for them again. Widths
// follow it, when the header has its new columns.
void TSWDRSiatkaWidok::Przebuduj()
{
    FPrzebudowa = true;
    const TSWDRSiatka& s = Siatka();
    FWiersze = Wiersze();
    FKolumny = s.Kolumny;
    FModel->Odnow();
    for (int32_t c = 0; c < s.Kolumny && c < static_cast<int32_t>(s.Szerokosci.size()); ++c)
        setColumnWidth(c, s.Szerokosci[static_cast<std::size_t>(c)]);
    horizontalHeader()->setFixedHeight(s.WysNaglowka);
    FPrzebudowa = false;
}

// Does not look at the counts, so a changed number of rows or columns needs Przebuduj first.
void TSWDRSiatkaWidok::Odmaluj()
{
    FPrzebudowa = true;
    const TSWDRSiatka& s = Siatka();
    for (int32_t c = 0; c < s.Kolumny && c < static_cast<int32_t>(s.Szerokosci.size()); ++c) {
        // Only differing widths are set, which avoids needless layout work.
        if (columnWidth(c) != s.Szerokosci[static_cast<std::size_t>(c)]) setColumnWidth(c, s.Szerokosci[static_cast<std::size_t>(c)]);
    }
    FPrzebudowa = false;
    viewport()->update();
    // The header has a viewport of its own, which updating the table's does not repaint.
    horizontalHeader()->viewport()->update();
}
