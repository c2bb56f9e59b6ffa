// The window "Lista usterek": its pages, lists drawn by the window with the
// objects' status words, kind controls, status line and buttons.

#include "timetable/ui/lust_okno.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTabWidget>

#include "core/ui/scaling.h"

namespace {

// The byte length is passed along, so the UTF-8 text is not scanned for a terminating zero.
QString LUstQ(const std::string& Tekst)
{
    return QString::fromUtf8(Tekst.data(), static_cast<qsizetype>(Tekst.size()));
}

constexpr int32_t kLUstSzer = 530;
constexpr int32_t kLUstWys = 450;
// The button panel takes the bottom 84 pixels, leaving 366 of the 450 for the pages.
constexpr int32_t kLUstPanel = 84;

// Draws an object of the list: its text 2 pixels in, its status word 78
// pixels in, red while the object has a fault or was forced open.
class TLUstRysujObiekt : public QStyledItemDelegate {
public:
    TLUstRysujObiekt(TLUst& Lista, int32_t Typ, QObject* Rodzic)
        : QStyledItemDelegate(Rodzic), FLista(Lista), FTyp(Typ)
    {
    }
    void paint(QPainter* p, const QStyleOptionViewItem& o, const QModelIndex& i) const override
    {
        const bool wybrany = (o.state & QStyle::State_Selected) != 0;
        const QPalette& pal = o.palette;
        p->fillRect(o.rect, wybrany ? pal.highlight() : pal.base());
        const QColor tekst = wybrany ? pal.highlightedText().color() : pal.text().color();
        // The row is translated to the object's own number, because the list's order need not
        // follow the numbering.
        const int32_t ob = FLista.ObiektNaPozycji(FTyp, i.row());
        // The background is already painted, so a row without an object appears blank.
        if (ob < 0) return;
        bool czerwone = false;
        const std::string slowo = FLista.SlowoStanu(FTyp, ob, czerwone);
        // The view paints its rows with the same painter, so the font and pen are put back
        // afterwards.
        p->save();
        p->setFont(o.font);
        p->setPen(tekst);
        const QRect r = o.rect;
        p->drawText(r.adjusted(2, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, LUstQ(FLista.OpisObiektu(FTyp, ob)));
        // The red of the status word also overrides the highlighted text colour, so a fault stays
        // visible in a selected row.
        p->setPen(czerwone ? QColor(255, 0, 0) : tekst);
        p->drawText(r.adjusted(78, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, LUstQ(slowo));
        p->restore();
    }

private:
    // Only a reference is held: the list model must outlive the delegate and the window.
    TLUst& FLista;
    int32_t FTyp;
};

}  // namespace

TLUstOknoQt::TLUstOknoQt(TLUst& Lista) : FLista(Lista)
{
    setWindowTitle(QStringLiteral("Lista usterek"));
    setFixedSize(kLUstSzer, kLUstWys);

    auto* panel = new QWidget(this);
    panel->setGeometry(0, kLUstWys - kLUstPanel, kLUstSzer, kLUstPanel);
    FStatus = new QLabel(panel);
    FStatus->setObjectName("lblStatus");
    FStatus->move(8, 8);
    const auto przycisk = [panel](const char* Nazwa, const char* Napis, int32_t X) {
        auto* b = new QPushButton(QString::fromUtf8(Napis), panel);
        b->setObjectName(Nazwa);
        b->setGeometry(X, 52, 104, 25);
        return b;
    };
    // The action goes through FWykonaj, so the window refreshes once when it is finished.
    connect(przycisk("btnUsunWszystkie", "Usuń wszystkie", 109), &QPushButton::clicked, this,
            [this] { FWykonaj([this] { FLista.UsunWszystkie(); }); });
    connect(przycisk("btnLosowa", "Losowa usterka", 213), &QPushButton::clicked, this,
            [this] { FWykonaj([this] { FLista.LosowaUsterka(); }); });
    // Closing is left to the list, the same way closeEvent does it; the button does not hide the
    // window itself.
    connect(przycisk("btnZamknij", "Zamknij", 317), &QPushButton::clicked, this, [this] { FLista.OknoZamknij(); });

    FStrony = new QTabWidget(this);
    FStrony->setObjectName("pcTypy");
    FStrony->setGeometry(0, 0, kLUstSzer, kLUstWys - kLUstPanel);
    // The pages are built before currentChanged is connected, since adding the first tab raises
    // that signal and would report a page change nobody made.
    for (int32_t t = 0; t < FLista.LiczbaTypow(); ++t) FZbudujStrone(t);
    connect(FStrony, &QTabWidget::currentChanged, this, [this](int i) {
        // Zmieniono switches pages too; the flag keeps that from being reported back as a choice
        // of the user.
        if (!FPokazywanie) FLista.OknoStrona(i);
    });

    CenterOnScreen(this);
    // The first refresh brings in the selection, the controls and the status that the model
    // already holds.
    Zmieniono();
}

void TLUstOknoQt::FZbudujStrone(int32_t t)
{
    const TLUTypObj& typ = FLista.Typy()[static_cast<std::size_t>(t)];
    auto* strona = new QWidget();
    FStrony->addTab(strona, LUstQ(typ.Nazwa));
    TStrona s;
    auto* obiekty = new QLabel(QStringLiteral("Obiekty:"), strona);
    obiekty->move(8, 8);
    s.Lista = new QListWidget(strona);
    s.Lista->setObjectName(QStringLiteral("lstObiekty%1").arg(t));
    s.Lista->setGeometry(8, 24, 160, kLUstWys - 164);
    s.Lista->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // The list widget is the delegate's parent and deletes it; the view itself does not take
    // ownership.
    s.Lista->setItemDelegate(new TLUstRysujObiekt(FLista, t, s.Lista));
    // The items in list order, as the list numbered them.
    for (int32_t p = 0;; ++p) {
        const int32_t o = FLista.ObiektNaPozycji(t, p);
        // The first position without an object ends the list.
        if (o < 0) break;
        s.Lista->addItem(LUstQ(FLista.OpisObiektu(t, o)));
    }
    // The lambda needs its own copy of the pointer, since s is local to this method.
    QListWidget* lista = s.Lista;
    connect(lista, &QListWidget::itemSelectionChanged, this, [this, t, lista] {
        // Restoring the selection in Zmieniono raises this signal as well; reporting it would
        // overwrite the model with a half-restored state.
        if (FPokazywanie) return;
        // One flag per row, in list order, the same order in which Zmieniono reads Zaznaczone
        // back.
        std::vector<bool> zaznaczone(static_cast<std::size_t>(lista->count()), false);
        for (int i = 0; i < lista->count(); ++i) zaznaczone[static_cast<std::size_t>(i)] = lista->item(i)->isSelected();
        FWykonaj([&] { FLista.OknoZaznaczenie(t, lista->currentRow(), zaznaczone); });
    });
    auto* stany = new QLabel(QString::fromUtf8("Stany i zdarzenia awaryjne:"), strona);
    const int32_t x = typ.BezListy ? 8 : 184;
    stany->move(x, 8);
    if (typ.BezListy) {
        // The list is hidden, not left out, so Zmieniono can use s.Lista for every type without a
        // null check.
        obiekty->hide();
        s.Lista->hide();
    }
    for (std::size_t j = 0; j < typ.Usterki.size(); ++j) {
        const TLUTypUst& k = typ.Usterki[j];
        // Type and kind share one number, which FKlik splits by division and remainder. This works
        // only while a type has fewer kinds than kLUTagMnoznik.
        const int32_t tag = kLUTagMnoznik * t + static_cast<int32_t>(j);
        const int32_t nr = static_cast<int32_t>(j);
        QAbstractButton* b = nullptr;
        // A momentary event has no lasting state to show, so it gets a push button; the other
        // kinds get a box.
        if (k.Chwilowa) {
            b = new QPushButton(LUstQ(k.Nazwa), strona);
            b->setGeometry(x, 26 + 25 * nr, typ.BezListy ? 500 : 324, 25);
        } else {
            auto* c = new QCheckBox(LUstQ(k.Nazwa), strona);
            // The third state is needed for a mixed selection, set when Stan is 2.
            c->setTristate(true);
            c->move(x, 29 + 25 * nr);
            c->adjustSize();
            b = c;
        }
        b->setObjectName(QStringLiteral("kind%1").arg(tag));
        b->setProperty("tag", tag);
        // The signal clicked is not raised by setCheckState, so a refresh cannot start an action.
        connect(b, &QAbstractButton::clicked, this, [this, tag] { FKlik(tag); });
        // Controls are stored in the order of the kinds; Zmieniono matches them to typ.Kontrolki
        // by index.
        s.Kontrolki.push_back(b);
    }
    FStronyTypow.push_back(s);
}

void TLUstOknoQt::FKlik(int32_t Tag)
{
    const int32_t t = Tag / kLUTagMnoznik;
    const auto j = static_cast<std::size_t>(Tag % kLUTagMnoznik);
    const TLUTypObj& typ = FLista.Typy()[static_cast<std::size_t>(t)];
    // A click on an unchecked or mixed box checks it, on a checked one
    // clears it, whatever the box made of the click itself.
    const bool zaznacz = j >= typ.Kontrolki.size() || typ.Kontrolki[j].Stan != 1;
    // The box has already toggled itself by now; the refresh after the action sets it to the
    // model's state again.
    FWykonaj([&] { FLista.OknoKlik(Tag, zaznacz); });
}

template <class F>
void TLUstOknoQt::FWykonaj(F&& Akcja)
{
    // While the flag is set, Zmieniono returns at once, so an action that reports several changes
    // costs one refresh, the one made below.
    FWDzialaniu = true;
    Akcja();
    FWDzialaniu = false;
    Zmieniono();
}

void TLUstOknoQt::Pokaz(int32_t Left, int32_t Top)
{
    // -1 keeps a coordinate: Pokaz(-1, 40) changes only the height on the screen, and -1 for both
    // leaves the window where it is.
    if (Left != -1 || Top != -1) move(Left != -1 ? Left : x(), Top != -1 ? Top : y());
    show();
    raise();
}

void TLUstOknoQt::Ukryj()
{
    hide();
}

void TLUstOknoQt::closeEvent(QCloseEvent* e)
{
    // Qt must not close the window by itself; the list is told and decides.
    e->ignore();
    FLista.OknoZamknij();
}

void TLUstOknoQt::Zmieniono()
{
    // The second flag stops re-entry: the setters below raise signals that could lead back here.
    if (FWDzialaniu || FPokazywanie) return;
    FPokazywanie = true;
    if (FLista.Strona() >= 0 && FLista.Strona() < FStrony->count()) FStrony->setCurrentIndex(FLista.Strona());
    for (std::size_t t = 0; t < FStronyTypow.size(); ++t) {
        const TLUTypObj& typ = FLista.Typy()[t];
        TStrona& s = FStronyTypow[t];
        for (int i = 0; i < s.Lista->count(); ++i) {
            const auto p = static_cast<std::size_t>(i);
            // A row beyond the model's flags counts as not selected.
            s.Lista->item(i)->setSelected(p < typ.Zaznaczone.size() && typ.Zaznaczone[p]);
        }
        if (typ.Biezacy >= 0 && typ.Biezacy < s.Lista->count()) {
            // NoUpdate moves only the current row; the default would change the selection just
            // restored.
            s.Lista->setCurrentRow(typ.Biezacy, QItemSelectionModel::NoUpdate);
        }
        // The status words are fetched while painting and are not part of the items, so the list
        // would not notice their change without this.
        s.Lista->viewport()->update();
        for (std::size_t j = 0; j < s.Kontrolki.size() && j < typ.Kontrolki.size(); ++j) {
            const TLUKontrolka& k = typ.Kontrolki[j];
            s.Kontrolki[j]->setEnabled(k.Wlaczona);
            // For the push buttons the cast gives null, and only their enabled state is set.
            if (auto* c = qobject_cast<QCheckBox*>(s.Kontrolki[j])) {
                c->setCheckState(k.Stan == 2 ? Qt::PartiallyChecked : k.Stan == 1 ? Qt::Checked : Qt::Unchecked);
            }
        }
    }
    FStatus->setText(LUstQ(FLista.Status()));
    // The label is not in a layout, so it must be resized to the new text or a longer one would be
    // cut off.
    FStatus->adjustSize();
    FPokazywanie = false;
}

void UzyjOknaLUst(TLUst& Lista)
{
    // The model creates its window through this function, so it needs no knowledge of Qt; the
    // window is bound to the list passed in the call.
    Lista.UtworzOkno = [](TLUst& L) { return std::make_unique<TLUstOknoQt>(L); };
}
