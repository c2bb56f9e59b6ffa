/*
 * Builds the window's controls and ties them to the dialog object, which makes the decisions.
 * Clicks and track choices go out through Qt signals to FDialog; button states come back through
 * UstawPrzyciski. The controls are children of the window, so Qt deletes them with it.
 */
#include "field/ui/adjacent_tracks_window.h"

#include "core/draw/qt_text.h"
#include "core/ui/scaling.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>

namespace {

}  // namespace

TKnTorSzlOkno::TKnTorSzlOkno(TKnTorSzl& Dialog) : FDialog(Dialog)
{
    setWindowTitle(Q("Kontrola torów stycznych"));
    setFixedSize(241, 173);
    CenterOnScreen(this);

    EtykietaToru = new QLabel(Q("tor szlakowy:"), this);
    EtykietaToru->move(8, 12);
    ListaTorow = new QComboBox(this);
    ListaTorow->setEditable(false);
    ListaTorow->setGeometry(83, 9, 67, ListaTorow->sizeHint().height());
    PrzyciskWyjazd = new QPushButton(Q("Wyjazd..."), this);
    PrzyciskWyjazd->setGeometry(158, 8, 75, 25);
    NaWierzchu = new QCheckBox(Q("na wierzchu"), this);
    NaWierzchu->move(158, 44);
    EtykietaBlokady = new QLabel(Q("obsługa blokady liniowej:"), this);
    EtykietaBlokady->move(8, 45);
    for (int32_t k = 0; k < kLiczbaPrzyciskowKTS; ++k) {
        QPushButton* p = new QPushButton(Q(kPrzyciskiKTS[k].Napis), this);
        // Three columns of 75 by 25 pixels: button 7 is in column 1 and row 2, at x 83 and y 115.
        p->setGeometry((k % 3) * 75 + 8, (k / 3) * 25 + 65, 75, 25);
        // Stays disabled until UstawPrzyciski enables it.
        p->setEnabled(false);
        connect(p, &QPushButton::clicked, this, [this, k] { FDialog.KliknijPrzycisk(k); });
        Przyciski[k] = p;
    }
    for (const std::string& pozycja : FDialog.Pozycje()) ListaTorow->addItem(Q(pozycja));

    connect(PrzyciskWyjazd, &QPushButton::clicked, this, [this] { FDialog.KliknijWyjazd(); });
    connect(NaWierzchu, &QCheckBox::toggled, this, [this](bool w) { UstawNaWierzchu(w); });
    // Connected after the list is filled, because adding the first item already changes the
    // current index and would call Wybierz during construction.
    connect(ListaTorow, &QComboBox::currentIndexChanged, this, [this](int i) { FDialog.Wybierz(i); });
}

void TKnTorSzlOkno::UstawPrzyciski(const std::array<bool, kLiczbaPrzyciskowKTS>& Wlaczone)
{
    // Setting the index emits the signal that calls FDialog.Wybierz, so it is done only when the
    // two differ.
    if (ListaTorow->currentIndex() != FDialog.Wybrany()) ListaTorow->setCurrentIndex(FDialog.Wybrany());
    for (int32_t k = 0; k < kLiczbaPrzyciskowKTS; ++k) Przyciski[k]->setEnabled(Wlaczone[k]);
}

void TKnTorSzlOkno::Przesun(int32_t X, int32_t Y) { move(X, Y); }

void TKnTorSzlOkno::Pokaz()
{
    show();
    raise();
}

// Changing the flag hides a shown window; it comes back at once.
void TKnTorSzlOkno::UstawNaWierzchu(bool Wlaczony)
{
    // Read first, since setWindowFlag hides the window; a hidden one stays hidden.
    const bool widoczne = isVisible();
    setWindowFlag(Qt::WindowStaysOnTopHint, Wlaczony);
    if (widoczne) show();
}

void UzyjOknaQt(TKnTorSzl& Dialog)
{
    Dialog.UtworzWidok = [](TKnTorSzl& D) { return std::make_unique<TKnTorSzlOkno>(D); };
}
