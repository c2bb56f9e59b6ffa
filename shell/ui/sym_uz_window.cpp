/*
 * Draws the labels and buttons that the logic object lays out, sends each click to it by the
 * button's index, and then repaints the labels in the colours it now holds.
 */
#include "shell/ui/sym_uz_window.h"

#include <QPalette>
#include <QPushButton>

#include "core/draw/canvas.h"
#include "core/ui/scaling.h"

TSymUZOkno::TSymUZOkno(TSymUZ& Logika, QWidget* Rodzic)
    : QWidget(Rodzic, Qt::Tool | Qt::WindowStaysOnTopHint), FLogika(Logika) {
    setWindowTitle(QString::fromUtf8("Symulacja stanu urządzeń zewnętrznych"));
    for (const TSymUZEtykieta& e : FLogika.Etykiety()) {
        auto* l = new QLabel(QString::fromStdString(e.Tekst), this);
        l->move(e.Lewo, e.Gora);
        l->adjustSize();
        Etykiety.push_back(l);
    }
    const auto& przyciski = FLogika.Przyciski();
    for (std::size_t i = 0; i < przyciski.size(); ++i) {
        auto* b = new QPushButton(QString::fromStdString(przyciski[i].Tekst), this);
        b->setGeometry(przyciski[i].Lewo, przyciski[i].Gora, TSymUZ::SzerokoscPrzycisku, TSymUZ::WysokoscPrzycisku);
        b->setProperty("tag", static_cast<int>(i));
        // The index is captured by value and is the button's number in the logic's list; the
        // colours are read only after the click has been handled.
        connect(b, &QPushButton::clicked, this, [this, i] {
            FLogika.Klik(static_cast<int32_t>(i));
            OdswiezKolory();
        });
    }
    setFixedSize(FLogika.Szerokosc(), FLogika.Wysokosc());
    OdswiezKolory();
    CenterOnScreen(this);
}

void TSymUZOkno::Pokaz() {
    // An open window is not shown again, only brought to the front.
    if (isHidden()) show();
    raise();
}

void TSymUZOkno::OdswiezKolory() {
    const auto& etykiety = FLogika.Etykiety();
    // Labels are matched by position, so the logic must keep their order.
    for (std::size_t i = 0; i < etykiety.size() && i < Etykiety.size(); ++i) {
        QPalette p = Etykiety[i]->palette();
        p.setColor(QPalette::WindowText, ToQColor(etykiety[i].Kolor));
        Etykiety[i]->setPalette(p);
    }
}
