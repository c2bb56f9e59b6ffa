/*
 * Builds a tool window with two tabs over one shared recorder: a read-only memo of its lines and a
 * page of statistics. The constructor makes the fixed labels from tables and enters those with a
 * key in Wartosci, where Odswiez later finds them by that key. Pokaz adds the crossing rows once
 * the recorder has crossings, fills both tabs and shows the window. While the window is visible a
 * timer keeps the memo current, but it leaves the statistics alone. The heights of the boxes come
 * from their labels, so the boxes are stacked after the labels are made.
 */
#include "shell/ui/rej_stat_window.h"

#include "core/draw/qt_text.h"
#include "core/ui/scaling.h"

#include <algorithm>

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QScrollBar>
#include <QVBoxLayout>

namespace {

// Labels of a group box lie on a grid of 8-pixel cells, starting below the
// box's caption (so that the window, 352 by 500 pixels, holds the delay and
// the device boxes with 36 pixels under them).
constexpr int32_t kKomorka = 8;
constexpr int32_t kPodTytulem = 16;
constexpr int32_t kSzerokoscGrupy = 328;
// Two grid cells, to match the step of two rows per crossing in Pokaz; change both together.
constexpr int32_t kWierszPrzejazdu = 16;
// With more crossings than this the list stays 160 pixels high and scrolls.
constexpr int32_t kWidocznePrzejazdy = 10;

// A table row for FEtykieta. Row and column count grid cells, and the row stands first here while
// FEtykieta takes the column first.
struct TWiersz {
    int32_t Wiersz;
    int32_t Kolumna;
    const char* Tekst;
    int32_t Klucz;  // -1: a plain label
};

const TWiersz kNaglowkiPrzejazdow[] = {
    {0, 13, "liczba", -1},  {0, 19, "czas zamknięcia [min:s]", -1}, {2, 13, "zamkn.", -1},
    {2, 19, "min.", -1},    {2, 26, "max.", -1},                     {2, 33, "śr.", -1},
};

// The keys must be unique over all the tables and below 101, where the keys of the crossing rows
// begin: a repeated key would take the place of the earlier label in Wartosci.
const TWiersz kOpoznienia[] = {
    {0, 13, "pasażerskie / towarowe", -1},
    {2, 13, "liczba", -1}, {2, 23, "suma [min]", -1}, {2, 33, "max. [min]", -1},
    {5, 1, "ogółem", -1}, {5, 13, "0/0", 11}, {5, 23, "0/0", 12}, {5, 33, "0/0", 13},
    {7, 1, "powstałe", -1}, {7, 13, "0/0", 21}, {7, 23, "0/0", 22}, {7, 33, "0/0", 23},
    {9, 1, "zredukowane", -1}, {9, 13, "0/0", 31}, {9, 23, "0/0", 32}, {9, 33, "0/0", 33},
    {13, 1, "zatrzymania pod semaforem wjazdowym:", -1}, {13, 33, "0/0", 41},
    {15, 1, "nieplanowe zatrzymania w obrębie posterunku:", -1}, {15, 33, "0/0", 42},
};

const TWiersz kUrzadzenia[] = {
    {1, 1, "przestawienia zwrotnic/Wk:", -1}, {1, 33, "0", 61},
    {3, 1, "nastawienia przebiegów pociągowych:", -1}, {3, 33, "0", 62},
    {5, 1, "nastawienia przebiegów manewrowych:", -1}, {5, 33, "0", 63},
    {7, 1, "wyświetlenia Sz:", -1}, {7, 33, "0", 64},
    {10, 1, "liczba zasymulowanych usterek:", -1}, {10, 33, "0", 71},
    {12, 1, "liczba zerwanych plomb:", -1}, {12, 33, "0", 72},
    {14, 1, "liczba zmian stanu liczników:", -1}, {14, 33, "0", 73},
    {16, 1, "liczba wydanych rozkazów pisemnych O/S/N:", -1}, {16, 33, "0/0/0", 80},
    {19, 1, "liczba wykonanych rozmów tel.:", -1}, {19, 33, "0", 51},
    {21, 1, "łączny czas trwania rozmów tel. [min:s]:", -1}, {21, 33, "0:00", 52},
};

// Only "Yes" gives true; closing the box counts as "No", so nothing is overwritten, cleared or
// reset by dismissing the question.
bool Pytanie(QWidget* Rodzic, const char* Tytul, const char* Tekst) {
    return QMessageBox::question(Rodzic, QString::fromUtf8(Tytul), QString::fromUtf8(Tekst),
                                 QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

}  // namespace

TRejStatOkno::TRejStatOkno(TRejStat& RejStat, QWidget* Rodzic)
    : QWidget(Rodzic, Qt::Tool), FRejStat(RejStat) {
    setWindowTitle(QString::fromUtf8("Rejestrator i statystyki"));
    resize(352, 500);
    auto* uklad = new QVBoxLayout(this);
    uklad->setContentsMargins(0, 0, 0, 0);
    Zakladki = new QTabWidget(this);
    uklad->addWidget(Zakladki);

    // Made without a parent; addTab hands the page to the tab widget, which then owns it.
    auto* rejestr = new QWidget;
    auto* ukladRejestru = new QVBoxLayout(rejestr);
    ukladRejestru->setContentsMargins(0, 0, 0, 0);
    Zapisy = new QPlainTextEdit(rejestr);
    Zapisy->setReadOnly(true);
    Zapisy->setLineWrapMode(QPlainTextEdit::NoWrap);
    Zapisy->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Zapisy->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    ukladRejestru->addWidget(Zapisy);
    auto* panel = new QWidget(rejestr);
    panel->setFixedHeight(40);
    FPrzycisk(panel, QString::fromUtf8("Zapisz..."), 96, 1);
    FPrzycisk(panel, QString::fromUtf8("Wyczyść..."), 176, 2);
    ukladRejestru->addWidget(panel);
    Zakladki->addTab(rejestr, QString::fromUtf8("Rejestrator zdarzeń"));

    auto* statystyki = new QWidget;
    (new QLabel("od:", statystyki))->move(8, 8);
    (new QLabel("do:", statystyki))->move(8, 24);
    lblOd = new QLabel("00.00.0000 00:00:00", statystyki);
    lblOd->move(32, 8);
    lblDo = new QLabel("00.00.0000 00:00:00", statystyki);
    lblDo->move(32, 24);
    FPrzycisk(statystyki, QString::fromUtf8("Odśwież"), 176, 3);
    FPrzycisk(statystyki, QString::fromUtf8("Reset"), 256, 4);

    gbPrzejazdy = new QGroupBox(QString::fromUtf8("Czasy zamknięcia przejazdów"), statystyki);
    gbPrzejazdy->setGeometry(8, 48, kSzerokoscGrupy, 44);
    for (const TWiersz& w : kNaglowkiPrzejazdow) FEtykieta(gbPrzejazdy, QString::fromUtf8(w.Tekst), w.Kolumna, w.Wiersz, w.Klucz);
    sbPrzejazdy = new QScrollArea(gbPrzejazdy);
    // The list starts at 56, under the headings of rows 0 and 2. Its height stays 0 until Pokaz
    // knows the number of crossings.
    sbPrzejazdy->setGeometry(0, kPodTytulem + 40, 317, 0);
    sbPrzejazdy->setFrameShape(QFrame::NoFrame);
    sbPrzejazdy->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Hidden explicitly, because FUlozGrupy asks isHidden to decide whether the box takes up room.
    gbPrzejazdy->hide();

    gbOpoznienia = new QGroupBox(QString::fromUtf8("Opóźnienia pociągów (nie dotyczy poc. gener. ręcznie)"), statystyki);
    // Height 0 is only a start: each label added below lets the box grow.
    gbOpoznienia->setGeometry(8, 48, kSzerokoscGrupy, 0);
    for (const TWiersz& w : kOpoznienia) FEtykieta(gbOpoznienia, QString::fromUtf8(w.Tekst), w.Kolumna, w.Wiersz, w.Klucz);
    gbUrzadzenia =
        new QGroupBox(QString::fromUtf8("Obsługa urządzeń, usterki, łączność telefoniczna"), statystyki);
    gbUrzadzenia->setGeometry(8, 0, kSzerokoscGrupy, 0);
    for (const TWiersz& w : kUrzadzenia) FEtykieta(gbUrzadzenia, QString::fromUtf8(w.Tekst), w.Kolumna, w.Wiersz, w.Klucz);
    Zakladki->addTab(statystyki, QString::fromUtf8("Statystyki dyżuru"));
    // Needs the final heights of the boxes, so it comes after the last label; centring in turn
    // needs the window's final size.
    FUlozGrupy();

    CenterOnScreen(this);
    // The recorder's lines reach the memo while the window is open.
    FOdswiezanie.setInterval(250);
    // The timer also runs while the window is hidden, but then does nothing; Pokaz catches up
    // before showing.
    connect(&FOdswiezanie, &QTimer::timeout, this, [this] {
        if (isVisible()) FOdswiezZapisy();
    });
    FOdswiezanie.start();
}

QLabel* TRejStatOkno::FEtykieta(QWidget* Rodzic, const QString& Tekst, int32_t Kolumna, int32_t Wiersz,
                                int32_t Klucz) {
    auto* l = new QLabel(Tekst, Rodzic);
    auto* grupa = qobject_cast<QGroupBox*>(Rodzic);
    // In a group box the grid begins under the caption, in a plain widget at its top edge. Column
    // 13, row 5 of a box lies at x = 104, y = 16 + 40 = 56.
    l->move(kKomorka * Kolumna, (grupa != nullptr ? kPodTytulem : 0) + kKomorka * Wiersz);
    l->adjustSize();
    // Plain labels stay out of the map, so no refresh can overwrite them.
    if (Klucz >= 0) {
        l->setProperty("tag", Klucz);
        Wartosci[Klucz] = l;
    }
    // The box only grows, so its lowest label decides: row 15 lies at 16 + 120 = 136 and makes the
    // box 180 high.
    if (grupa != nullptr)
        grupa->resize(grupa->width(), std::max(grupa->height(), l->y() + 44));
    return l;
}

QPushButton* TRejStatOkno::FPrzycisk(QWidget* Rodzic, const QString& Tekst, int32_t Lewo, int32_t Klucz) {
    auto* b = new QPushButton(Tekst, Rodzic);
    b->setGeometry(Lewo, 8, 80, 25);
    b->setProperty("tag", Klucz);
    // The key is captured by value, since the handler outlives this call.
    connect(b, &QPushButton::clicked, this, [this, Klucz] { Przycisk(Klucz); });
    return b;
}

// Stacks the visible boxes 8 pixels apart and fits the window to them. QRect::bottom() is the last
// row inside the rectangle, hence the + 1. Without crossings: delays at 48 and 180 high, devices
// at 236 and 228 high, window 464 + 36 = 500.
void TRejStatOkno::FUlozGrupy() {
    int32_t gora = 48;
    // isHidden tells only of an explicit hide. isVisible would be false for every box while the
    // window itself is not shown, and the crossing box would be overlapped.
    if (!gbPrzejazdy->isHidden()) gora = gbPrzejazdy->geometry().bottom() + 1 + 8;
    gbOpoznienia->move(8, gora);
    gbUrzadzenia->move(8, gbOpoznienia->geometry().bottom() + 1 + 8);
    resize(352, gbUrzadzenia->geometry().bottom() + 1 + 36);
}

void TRejStatOkno::Pokaz() {
    const std::vector<TRSPrzej>& przejazdy = FRejStat.Przejazdy();
    // The rows are made once. While the recorder has no crossings the flag stays false, so a later
    // call can still make them; crossings added after that get no row.
    if (!FPrzejazdyGotowe && !przejazdy.empty()) {
        FPrzejazdyGotowe = true;
        auto* wiersze = new QWidget;
        for (std::size_t i = 0; i < przejazdy.size(); ++i) {
            const auto r = static_cast<int32_t>(2 * i);
            // Ten keys are set aside per crossing and four used: the third crossing (i = 2) has
            // 121 to 124.
            const auto k = 101 + 10 * static_cast<int32_t>(i);
            FEtykieta(wiersze, Q(przejazdy[i].Nazwa), 1, r, -1);
            FEtykieta(wiersze, "0", 13, r, k);
            FEtykieta(wiersze, "0:00", 19, r, k + 1);
            FEtykieta(wiersze, "0:00", 26, r, k + 2);
            FEtykieta(wiersze, "0:00", 33, r, k + 3);
        }
        const auto n = static_cast<int32_t>(przejazdy.size());
        // The rows have no layout and their parent is no group box, so nothing else sizes it. The
        // width of 300 leaves 17 of the list's 317 pixels for the scroll bar.
        wiersze->resize(300, kWierszPrzejazdu * n);
        // Set while the box is still hidden, so the rows appear together with it; a widget given
        // to a visible scroll area would need its own show().
        sbPrzejazdy->setWidget(wiersze);
        const int32_t wysokosc = kWierszPrzejazdu * std::min(n, kWidocznePrzejazdy);
        sbPrzejazdy->resize(317, wysokosc);
        sbPrzejazdy->setVerticalScrollBarPolicy(n > kWidocznePrzejazdy ? Qt::ScrollBarAlwaysOn
                                                                        : Qt::ScrollBarAlwaysOff);
        // Three crossings give a list of 48 and a box of 16 + 48 + 68 = 132 pixels.
        gbPrzejazdy->resize(kSzerokoscGrupy, kPodTytulem + wysokosc + 68);
        gbPrzejazdy->show();
        FUlozGrupy();
    }
    // Comes after the rows are made, so that new labels get their values before they are first
    // seen.
    Odswiez();
    FOdswiezZapisy();
    show();
}

void TRejStatOkno::Odswiez() {
    lblOd->setText(Q(FRejStat.TekstOd()));
    lblDo->setText(Q(FRejStat.TekstDo()));
    for (const auto& [klucz, tekst] : FRejStat.Wartosci()) {
        const auto w = Wartosci.find(klucz);
        // A key without a label is passed over, such as that of a crossing whose row is not made
        // yet.
        if (w == Wartosci.end()) continue;
        w->second->setText(Q(tekst));
        // No layout sizes these labels; without this a longer value would be cut off.
        w->second->adjustSize();
    }
}

void TRejStatOkno::FOdswiezZapisy() {
    // The version number spares rebuilding the text on each tick, which would also throw the
    // user's scroll position back to the end every 250 ms.
    if (FRejStat.WersjaLinii() == FWersja) return;
    FWersja = FRejStat.WersjaLinii();
    QStringList linie;
    for (const std::string& l : FRejStat.Linie()) linie << Q(l);
    Zapisy->setPlainText(linie.join('\n'));
    // The maximum is read after the new text is set, because it depends on the number of lines.
    Zapisy->verticalScrollBar()->setValue(Zapisy->verticalScrollBar()->maximum());
}

void TRejStatOkno::Przycisk(int32_t Klucz) {
    switch (Klucz) {
        case 1: {
            const QString plik = QFileDialog::getSaveFileName(this, QString::fromUtf8("Zapisz"), QDir::currentPath(),
                                                              "*.txt;;*.*", nullptr,
                                                              QFileDialog::DontConfirmOverwrite);
            if (plik.isEmpty()) return;
            if (QFileInfo::exists(plik) && !Pytanie(this, "Zapisz", "Plik istnieje, nadpisać?")) return;
            QFile f(plik);
            // Taken after the dialogs have closed, so the file holds what the recorder has at that
            // moment.
            const std::string tekst = FRejStat.TekstPliku();
            // If opening fails the write is not tried; a short write is reported in the same way.
            if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
                f.write(tekst.data(), static_cast<qint64>(tekst.size())) != static_cast<qint64>(tekst.size())) {
                QMessageBox::critical(this, QString::fromUtf8("Zapisz"), f.errorString());
            }
            return;
        }
        case 2:
            if (Pytanie(this, "Wyczyść", "Czy na pewno wyczyścić zapisy rejestratora?")) {
                FRejStat.WyczyscZapisy();
                // Shows the emptied list at once instead of at the next tick.
                FOdswiezZapisy();
            }
            return;
        case 3:
            Odswiez();
            return;
        case 4:
            if (Pytanie(this, "Reset", "Czy na zresetować statystyki?")) {
                FRejStat.Reset();
                // Needed here, as the timer refreshes only the recorder's lines.
                Odswiez();
            }
            return;
        default:
            return;
    }
}
