/*
 * Lays out a small fixed-size tool window whose links are ordinary labels rather than buttons. The
 * constructor places the controls at fixed pixel positions and installs the window as event filter
 * on the three link labels. From then on eventFilter drives them: the pointer entering or leaving
 * changes the colour through UstawKolor, and a mouse release opens the target. FCiemny is the only
 * state behind the colours, so a change of mode has to repaint the links, which UstawCiemny does.
 */
#include "shell/ui/about_box.h"

#include <QEvent>
#include <QFont>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>

#include "core/draw/canvas.h"
#include "core/draw/qt_text.h"
#include "core/ui/scaling.h"
#include "shell/documents.h"

namespace {

constexpr const char* kTytul = "ORVA-KT - symulator dyżurnego ruchu";
constexpr const char* kAutor = "zespół ORVA-KT";
// Both the caption and the target: the click handlers read the address back from the label's text,
// so whatever is shown is what gets opened. The same holds for kKontakt.
constexpr const char* kStrona = "http://orva-kt.example.org";
constexpr const char* kKontakt = "orva-kt@example.org";

// The program's picture: a signal with its lamp lit over a track.
QPixmap Grafika() {
    QPixmap p(110, 110);
    p.fill(QColor(32, 48, 72));
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(QPen(QColor(200, 200, 200), 4));
    g.drawLine(10, 96, 100, 96);
    g.drawLine(55, 96, 55, 40);
    g.setPen(Qt::NoPen);
    g.setBrush(QColor(20, 20, 20));
    g.drawRoundedRect(40, 12, 30, 40, 8, 8);
    g.setBrush(QColor(60, 220, 90));
    g.drawEllipse(QPoint(55, 24), 8, 8);
    g.setBrush(QColor(90, 30, 30));
    g.drawEllipse(QPoint(55, 42), 6, 6);
    return p;
}

}  // namespace

TfrmAbout::TfrmAbout(std::string Katalog, QWidget* Rodzic) : QWidget(Rodzic, Qt::Tool), FKatalog(std::move(Katalog)) {
    setWindowTitle(QStringLiteral("O programie"));
    setFixedSize(401, 209);
    // A label made as a child has no size fitted to its text, so the helper measures it at once;
    // without adjustSize a longer text would be cut off.
    const auto etykieta = [this](const QString& Tekst, int X, int Y) {
        auto* l = new QLabel(Tekst, this);
        l->move(X, Y);
        l->adjustSize();
        return l;
    };
    imgGrafika = new QLabel(this);
    imgGrafika->setGeometry(8, 40, 110, 110);
    imgGrafika->setPixmap(Grafika());
    lblNazwa = etykieta(Q(kTytul), 8, 8);
    QFont tytul(QStringLiteral("Arial"));
    tytul.setPixelSize(19);
    tytul.setBold(true);
    lblNazwa->setFont(tytul);
    // The helper measured the text in the default font; the larger bold one needs a second
    // measuring.
    lblNazwa->adjustSize();
    lblWersjaProgOpis = etykieta(QStringLiteral("wersja programu:"), 128, 40);
    lblWersjaProg = etykieta(QStringLiteral("0000.00.00"), 264, 40);
    lblAutorProgOpis = etykieta(QStringLiteral("autor programu:"), 128, 56);
    lblAutorProg = etykieta(Q(kAutor), 264, 56);
    lblLicencjaOpis = etykieta(QStringLiteral("licencja:"), 128, 92);
    lblLicencja = etykieta(QStringLiteral("otwórz plik"), 264, 92);
    lblStronaWWWOpis = etykieta(QStringLiteral("strona www projektu:"), 128, 120);
    lblStronaWWW = etykieta(Q(kStrona), 264, 120);
    lblKontaktOpis = etykieta(QStringLiteral("kontakt:"), 128, 135);
    lblKontakt = etykieta(Q(kKontakt), 264, 135);
    // Underlining changes the font, hence another adjustSize. FCiemny is still false here, so the
    // links start in the light mode's normal colour.
    for (QLabel* l : {lblLicencja, lblStronaWWW, lblKontakt}) {
        l->setCursor(Qt::PointingHandCursor);
        QFont f = l->font();
        f.setUnderline(true);
        l->setFont(f);
        l->adjustSize();
        l->installEventFilter(this);
        UstawKolor(l, false);
    }
    btnZamknij = new QPushButton(QStringLiteral("Zamknij"), this);
    btnZamknij->setGeometry(152, 172, 96, 25);
    connect(btnZamknij, &QPushButton::clicked, this, [this] { btnZamknijClick(); });
    CenterOnScreen(this);
}

// The low byte is red: 0xC0C0FF, a pointed link in the dark mode, is red 255, green 192, blue 192.
int32_t TfrmAbout::KolorLinku(bool Ciemny, bool Wskazany) {
    if (Wskazany) return Ciemny ? 0xC0C0FF : 0x0000FF;
    return Ciemny ? 0x0000FF : 0x000080;
}

// Changes one role in a copy of the label's own palette, so its other colours stay as they were.
void TfrmAbout::UstawKolor(QLabel* Link, bool Wskazany) {
    QPalette p = Link->palette();
    p.setColor(QPalette::WindowText, ToQColor(KolorLinku(FCiemny, Wskazany)));
    Link->setPalette(p);
}

void TfrmAbout::UstawWersje(const std::string& Wersja) {
    lblWersjaProg->setText(Q(Wersja));
    lblWersjaProg->adjustSize();
}

void TfrmAbout::UstawCiemny(bool Ciemny) {
    FCiemny = Ciemny;
    for (QLabel* l : {lblLicencja, lblStronaWWW, lblKontakt}) UstawKolor(l, false);
}

void TfrmAbout::lblStronaWWWClick() { OtworzDokument(lblStronaWWW->text().toStdString()); }

void TfrmAbout::lblKontaktClick() { OtworzDokument("mailto:" + lblKontakt->text().toStdString()); }

void TfrmAbout::lblLicencjaClick() { OtworzLicencje(FKatalog); }

void TfrmAbout::LinkWejscie(QLabel* Link) { UstawKolor(Link, true); }

void TfrmAbout::LinkWyjscie(QLabel* Link) { UstawKolor(Link, false); }

bool TfrmAbout::eventFilter(QObject* Obiekt, QEvent* Zdarzenie) {
    auto* link = qobject_cast<QLabel*>(Obiekt);
    if (link == nullptr) return QWidget::eventFilter(Obiekt, Zdarzenie);
    switch (Zdarzenie->type()) {
        case QEvent::Enter:
            LinkWejscie(link);
            break;
        case QEvent::Leave:
            LinkWyjscie(link);
            break;
        // The release ends here and does not reach the label, while Enter and Leave are passed on
        // after the recolouring.
        case QEvent::MouseButtonRelease:
            if (link == lblStronaWWW) lblStronaWWWClick();
            if (link == lblKontakt) lblKontaktClick();
            if (link == lblLicencja) lblLicencjaClick();
            return true;
        default:
            break;
    }
    return QWidget::eventFilter(Obiekt, Zdarzenie);
}
