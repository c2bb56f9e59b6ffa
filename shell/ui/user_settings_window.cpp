/*
 * Turns the control table of the settings object into Qt widgets and keeps the two in step. User
 * input goes from the widget signals into the settings object's control values, or to its slider
 * and button handlers. In the other direction KontrolkiZmienione copies those values into the
 * widgets with their signals blocked. The key in each widget's tag links it to its value, so a key
 * must be a valid index there.
 */
#include "shell/ui/user_settings_window.h"

#include <QCheckBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QSlider>
#include <QVariant>

#include <exception>
#include <string>

#include "core/draw/qt_text.h"
#include "core/messages.h"

namespace {

int32_t Tag(const QWidget* W) { return W->property("tag").toInt(); }

// The last control of the list whose tag is the key.
template <class T>
T* Szukaj(const std::vector<T*>& Lista, int32_t Klucz) {
    // Searched from the end. Labels all have key 0 in the table, so asking for label 0 gives the
    // last one made, the "max" beside the volume slider.
    for (auto it = Lista.rbegin(); it != Lista.rend(); ++it) {
        if (Tag(*it) == Klucz) return *it;
    }
    return nullptr;
}

}  // namespace

TfrmUstawienia::TfrmUstawienia(TPUstaw& Ustawienia, QWidget* Rodzic)
    : QWidget(Rodzic, Qt::Tool), FUstawienia(Ustawienia) {
    setWindowTitle(QString::fromUtf8(TPUstaw::Podpis));
    setFixedSize(TPUstaw::SzerokoscOkna, TPUstaw::WysokoscOkna);
    UtworzKontrolki();
    hide();
}

void TfrmUstawienia::UtworzKontrolki() {
    using R = TRodzajKontrolkiUstawien;
    for (const TKontrolkaUstawien& k : TPUstaw::UkladOkna()) {
        QWidget* w = nullptr;
        // A copy for the handlers below, which capture it by value.
        const int32_t klucz = k.Klucz;
        switch (k.Rodzaj) {
            case R::Etykieta: {
                auto* l = new QLabel(Q(k.Tekst), this);
                Etykiety.push_back(l);
                w = l;
                break;
            }
            case R::Edycja: {
                auto* e = new QLineEdit(this);
                // textEdited comes only from typing, not from setText.
                connect(e, &QLineEdit::textEdited, this,
                        [this, klucz](const QString& t) { FUstawienia.Kontrolki().Edycja[klucz] = S(t); });
                Edycje.push_back(e);
                w = e;
                break;
            }
            case R::Pole: {
                auto* c = new QCheckBox(Q(k.Tekst), this);
                // toggled also comes from setChecked, which is why KontrolkiZmienione blocks
                // signals.
                connect(c, &QCheckBox::toggled, this,
                        [this, klucz](bool on) { FUstawienia.Kontrolki().Pole[klucz] = on; });
                Pola.push_back(c);
                w = c;
                break;
            }
            case R::Suwak: {
                auto* s = new QSlider(Qt::Horizontal, this);
                // The same range to which the settings object limits its slider positions.
                s->setRange(0, 10);
                s->setPageStep(1);
                s->setTickPosition(QSlider::TicksBelow);
                s->setTickInterval(1);
                connect(s, &QSlider::valueChanged, this,
                        [this, klucz](int v) { FUstawienia.SuwakZmieniony(klucz, v); });
                Suwaki.push_back(s);
                w = s;
                break;
            }
            case R::Przycisk: {
                auto* b = new QPushButton(Q(k.Tekst), this);
                connect(b, &QPushButton::clicked, this, [this, klucz] {
                    // An exception must not pass through Qt's event loop, so it ends here as an
                    // error box.
                    try {
                        FUstawienia.PrzyciskKlik(klucz);
                    } catch (const std::exception& e) {
                        MsgBox(TPUstaw::Podpis, e.what(), MB_ICONERROR);
                    }
                });
                Przyciski.push_back(b);
                w = b;
                break;
            }
        }
        w->setProperty("tag", klucz);
        const QSize naturalny = w->sizeHint();
        // A size of 0 in the table means the widget's natural size: a slider is 125 wide as given
        // and as high as its size hint.
        w->setGeometry(k.Left, k.Top, k.Width > 0 ? k.Width : naturalny.width(),
                       k.Height > 0 ? k.Height : naturalny.height());
    }
}

QWidget* TfrmUstawienia::Kontrolka(TRodzajKontrolkiUstawien Rodzaj, int32_t Klucz) const {
    using R = TRodzajKontrolkiUstawien;
    switch (Rodzaj) {
        case R::Etykieta:
            return Szukaj(Etykiety, Klucz);
        case R::Edycja:
            return Szukaj(Edycje, Klucz);
        case R::Pole:
            return Szukaj(Pola, Klucz);
        case R::Suwak:
            return Szukaj(Suwaki, Klucz);
        case R::Przycisk:
            return Szukaj(Przyciski, Klucz);
    }
    return nullptr;
}

void TfrmUstawienia::Pokaz() {
    if (QScreen* ekran = QGuiApplication::primaryScreen()) {
        const QRect r = ekran->availableGeometry();
        // Centred anew on each call in the area free of task bars, so a position chosen by the
        // user is not kept.
        move(r.center() - rect().center());
    }
    show();
    raise();
    activateWindow();
}

void TfrmUstawienia::KontrolkiZmienione() {
    const TPUstaw::TKontrolki& k = FUstawienia.Kontrolki();
    for (QLineEdit* e : Edycje) {
        // Without the blocker, filling the window would look like user input and run the handlers
        // again.
        const QSignalBlocker cisza(e);
        e->setText(Q(k.Edycja[Tag(e)]));
    }
    for (QCheckBox* c : Pola) {
        const QSignalBlocker cisza(c);
        c->setChecked(k.Pole[Tag(c)]);
    }
    for (QSlider* s : Suwaki) {
        const QSignalBlocker cisza(s);
        s->setValue(k.Suwak[Tag(s)]);
    }
}
