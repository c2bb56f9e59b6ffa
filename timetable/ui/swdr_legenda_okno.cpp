/*
 * Creates the legend's labels once from the layout's entries and restyles them from the same
 * layout on each Zmieniono. The constructor sorts entries into three groups by name and remembers
 * the labels in Etykiety, through which Zmieniono finds their entries again. The layout is held by
 * reference and must outlive the window.
 */
#include "timetable/ui/swdr_legenda_okno.h"

#include <QGroupBox>
#include <QLabel>

#include "core/draw/canvas.h"
#include "core/draw/fonts.h"
#include "core/draw/qt_text.h"
#include "core/utils.h"

namespace {

// Gives the "#rrggbb" form that style sheets accept.
QString Rgb(TColor c)
{
    const QColor q = ToQColor(c);
    return q.name();
}

}  // namespace

QFont CzcionkaOknaSWDR() { return MakeQFont("Arial", PtToFontHeight(8), 0, true); }

void UstawEtykieteSWDR(QLabel& Etykieta, const TSWDRKontrolka& K)
{
    Etykieta.setGeometry(K.Left, K.Top, K.Width, K.Height);
    Etykieta.setVisible(K.Visible);
    if (Etykieta.text() != Q(K.Caption)) Etykieta.setText(Q(K.Caption));
    QString styl;
    // A colour of -1 means unset and adds nothing to the style. A frame always needs a colour, so
    // with Kolor -1 it is drawn in colour 0.
    if (K.Kolor != -1) styl += QStringLiteral("color: ") + Rgb(K.Kolor) + QStringLiteral(";");
    if (K.Tlo != -1) styl += QStringLiteral("background: ") + Rgb(K.Tlo) + QStringLiteral(";");
    if (K.Ramka) styl += QStringLiteral("border: 2px solid ") + Rgb(K.Kolor == -1 ? 0 : K.Kolor) + QStringLiteral(";");
    if (Etykieta.styleSheet() != styl) Etykieta.setStyleSheet(styl);
    // The font is set outright: a label restyled later would otherwise lose
    // the one it inherits.
    QFont f = CzcionkaOknaSWDR();
    f.setBold(K.Pogrubiona);
    f.setItalic(K.Kursywa);
    // The font height is negative and setPixelSize needs a positive number, hence the minus. A
    // Rozmiar of 0 keeps the 8 points.
    if (K.Rozmiar > 0) f.setPixelSize(-PtToFontHeight(static_cast<float>(K.Rozmiar)));
    if (Etykieta.font() != f) Etykieta.setFont(f);
}

TFormSWDRLegendaOkno::TFormSWDRLegendaOkno(const TSWDRUklad& Legenda, QWidget* Parent)
    : QWidget(Parent, Qt::Tool), FLegenda(Legenda)
{
    setObjectName(QStringLiteral("FormSWDRLegenda"));
    setFont(CzcionkaOknaSWDR());
    gbKolory = new QGroupBox(this);
    gbWstega = new QGroupBox(this);
    gbTypPostoju = new QGroupBox(this);
    // Each label goes into the group its entry belongs to.
    for (const auto& [nazwa, k] : Legenda.Kontrolki()) {
        // These entries describe the window and the group boxes, not labels.
        if (nazwa == "Okno" || nazwa.rfind("gb", 0) == 0) continue;
        QGroupBox* grupa = gbKolory;
        bool wstega = false;
        // A prefix test, so "lblWOdj2" also counts as "lblWOdj".
        for (const char* w : {"lblLWPrzyj", "lblLWOdj", "lblLWPrzejazd", "lblWPrzyj", "lblWOdj", "lblWPrzejazd"})
            wstega = wstega || nazwa.rfind(w, 0) == 0;
        // The stop types are "lblTyp" and their number; "lblTypPost1" is a
        // line of the colour entry "Typ post.".
        const bool typ = nazwa.size() == 7 && nazwa.rfind("lblTyp", 0) == 0 && nazwa[6] >= '1' && nazwa[6] <= '9';
        // "lblTyp3" goes to the stop types; names that fit neither test stay in gbKolory.
        if (wstega) {
            grupa = gbWstega;
        } else if (typ) {
            grupa = gbTypPostoju;
        }
        auto* l = new QLabel(grupa);
        l->setObjectName(Q(nazwa));
        Etykiety[nazwa] = l;
    }
    Zmieniono();
}

void TFormSWDRLegendaOkno::Zmieniono()
{
    // Only the size is taken, so a window the user has moved stays where it is.
    const TSWDRKontrolka& o = FLegenda["Okno"];
    setWindowTitle(Q(o.Caption));
    resize(o.Width, o.Height);
    const auto grupa = [this](QGroupBox* g, const char* Nazwa) {
        const TSWDRKontrolka& k = FLegenda[Nazwa];
        g->setObjectName(QString::fromLatin1(Nazwa));
        g->setTitle(Q(k.Caption));
        g->setGeometry(k.Left, k.Top, k.Width, k.Height);
    };
    grupa(gbKolory, "gbKolory");
    grupa(gbWstega, "gbWstega");
    grupa(gbTypPostoju, "gbTypPostoju");
    // Label positions are relative to the group box, their parent. Entries added to the layout
    // after construction get no label here.
    for (auto& [nazwa, l] : Etykiety) UstawEtykieteSWDR(*l, FLegenda[nazwa]);
}
