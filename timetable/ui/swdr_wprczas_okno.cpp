/*
 * Builds the controls of the real-time dialog once, then copies the model's state into them each
 * time Zmieniono runs. Clicks, day choices and typed text go straight to FModel with a flag
 * telling the departure row from the arrival row; the widgets decide nothing themselves. The model
 * answers through the view interface: Zmieniono redraws everything, Zamknieto closes the dialog.
 * FWypelnia is set while Zmieniono fills the controls, so that the fill isn't taken for a user's
 * choice.
 */
#include "timetable/ui/swdr_wprczas_okno.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

#include <string>

#include "core/draw/canvas.h"
#include "core/draw/qt_text.h"
#include "timetable/ui/swdr_legenda_okno.h"

namespace {

// Writes only a text that differs. setText moves the caret to the end and drops the selection, so
// rewriting the same text after each keystroke would disturb someone typing in the middle of the
// field.
void UstawPole(QLineEdit* e, const std::string& t)
{
    if (e->text() != Q(t)) e->setText(Q(t));
}

void Pogrub(QWidget* w)
{
    QFont f = w->font();
    f.setBold(true);
    w->setFont(f);
}

// A colour of -1 means none was set by the model, and the label takes Zwykly; other values are
// converted and used as they are.
void Kolor(QLabel* l, TColor Kolor, const QColor& Zwykly)
{
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, Kolor == -1 ? Zwykly : ToQColor(Kolor));
    l->setPalette(p);
}

}  // namespace

TFormSWDRWprCzasOkno::TFormSWDRWprCzasOkno(TFormSWDRWprCzas& Model, QWidget* Parent) : QDialog(Parent), FModel(Model)
{
    setObjectName(QStringLiteral("FormSWDRWprCzas"));
    setFont(CzcionkaOknaSWDR());
    setWindowTitle(QString::fromUtf8(TFormSWDRWprCzas::kTytul));
    setWindowFlags(windowFlags() | Qt::WindowStaysOnTopHint);
    lblNumerRelacja = new QLabel(this);
    lblNumerRelacja->setObjectName(QStringLiteral("lblNumerRelacja"));
    lblNumerRelacja->setAlignment(Qt::AlignHCenter);
    Pogrub(lblNumerRelacja);
    ZbudujWiersz(P, false, "Pociąg przyjechał:", "P");
    ZbudujWiersz(O, true, "Pociąg odjechał:", "O");
    sbPrzepisz1 = new QPushButton(QStringLiteral("↓"), this);
    sbPrzepisz1->setObjectName(QStringLiteral("sbPrzepisz1"));
    sbPrzepisz2 = new QPushButton(this);
    sbPrzepisz2->setObjectName(QStringLiteral("sbPrzepisz2"));
    // Both copy buttons call the same model method; they differ only in place and caption, and the
    // model shows or hides each one.
    for (QPushButton* b : {sbPrzepisz1, sbPrzepisz2}) connect(b, &QPushButton::clicked, this, [this] { FModel.sbPrzepiszClick(); });
    btnZapiszPostoj = new QPushButton(this);
    btnZapiszPostoj->setObjectName(QStringLiteral("btnZapiszPostoj"));
    btnZapisz = new QPushButton(QStringLiteral("Zapisz"), this);
    btnZapisz->setObjectName(QStringLiteral("btnZapisz"));
    btnAnuluj = new QPushButton(QStringLiteral("Anuluj"), this);
    btnAnuluj->setObjectName(QStringLiteral("btnAnuluj"));
    for (QPushButton* b : {btnZapiszPostoj, btnZapisz, btnAnuluj}) {
        Pogrub(b);
        // Takes these three buttons out of the dialog's choice of a button for Enter, so pressing
        // Enter in an edit doesn't save or cancel through them.
        b->setAutoDefault(false);
    }
    connect(btnZapiszPostoj, &QPushButton::clicked, this, [this] { FModel.btnZapiszPostojClick(); });
    connect(btnZapisz, &QPushButton::clicked, this, [this] { FModel.btnZapiszClick(); });
    connect(btnAnuluj, &QPushButton::clicked, this, [this] { FModel.btnAnulujClick(); });
    FModel.PodlaczWidok(this);
    // Fills the controls for the first time. It touches the widgets of both rows and all the
    // buttons, so it must come after they are all created.
    Zmieniono();
}

TFormSWDRWprCzasOkno::~TFormSWDRWprCzasOkno()
{
    // Detaches only if this dialog is still the model's view; a view attached later must not be
    // cut off by the end of this one.
    if (FModel.Widok() == this) FModel.PodlaczWidok(nullptr);
}

// Creates one row's controls without placing them, as PokazWiersz does that on each refresh.
// Odjazd is captured by value in the handlers and tells the model which row is meant. Sufiks ends
// the object names: "P" gives cbDzienP, edtGodzP and so on.
void TFormSWDRWprCzasOkno::ZbudujWiersz(TWiersz& W, bool Odjazd, const char* Tytul, const char* Sufiks)
{
    const QString s = QString::fromLatin1(Sufiks);
    W.Tytul = new QLabel(QString::fromUtf8(Tytul), this);
    W.Tytul->setObjectName(Odjazd ? QStringLiteral("lblOdjechal") : QStringLiteral("lblPrzyjechal"));
    Pogrub(W.Tytul);
    W.cbDzien = new QComboBox(this);
    W.cbDzien->setObjectName(QStringLiteral("cbDzien") + s);
    W.edtGodz = new QLineEdit(this);
    W.edtGodz->setObjectName(QStringLiteral("edtGodz") + s);
    W.edtMin = new QLineEdit(this);
    W.edtMin->setObjectName(QStringLiteral("edtMin") + s);
    W.lblS = new QLabel(QStringLiteral(":"), this);
    const auto strzalka = [this](Qt::ArrowType Kierunek) {
        auto* b = new QToolButton(this);
        b->setArrowType(Kierunek);
        return b;
    };
    W.udGodzW = strzalka(Qt::UpArrow);
    W.udGodzN = strzalka(Qt::DownArrow);
    W.udMinW = strzalka(Qt::UpArrow);
    W.udMinN = strzalka(Qt::DownArrow);
    W.udGodzW->setObjectName(QStringLiteral("udGodz") + s);
    W.udMinW->setObjectName(QStringLiteral("udMin") + s);
    connect(W.udGodzW, &QToolButton::clicked, this, [this, Odjazd] { FModel.udGodzClick(Odjazd, 1); });
    connect(W.udGodzN, &QToolButton::clicked, this, [this, Odjazd] { FModel.udGodzClick(Odjazd, -1); });
    connect(W.udMinW, &QToolButton::clicked, this, [this, Odjazd] { FModel.udMinClick(Odjazd, 1); });
    connect(W.udMinN, &QToolButton::clicked, this, [this, Odjazd] { FModel.udMinClick(Odjazd, -1); });
    // currentIndexChanged also fires when the code refills the box or sets its index, hence the
    // FWypelnia test; without it a refresh would call back into the model.
    connect(W.cbDzien, &QComboBox::currentIndexChanged, this, [this, Odjazd](int i) {
        if (!FWypelnia) FModel.cbDzienChange(Odjazd, i);
    });
    // textEdited fires only for the user's typing, not for setText, so the two edits need no
    // FWypelnia test.
    connect(W.edtGodz, &QLineEdit::textEdited, this,
            [this, Odjazd](const QString& t) { FModel.edtGodzChange(Odjazd, t.toStdString()); });
    connect(W.edtMin, &QLineEdit::textEdited, this,
            [this, Odjazd](const QString& t) { FModel.edtMinChange(Odjazd, t.toStdString()); });
    // The add buttons: minutes in two rows of eight, the texts two by two.
    W.gbDodaj = new QGroupBox(Odjazd ? QStringLiteral("Dodaj do czasu odjazdu") : QStringLiteral("Dodaj do czasu przyjazdu"),
                              this);
    W.gbDodaj->setObjectName(Odjazd ? QStringLiteral("gbDodajOdj") : QStringLiteral("gbDodajPrz"));
    int32_t i = 0;
    for (const int32_t m : TFormSWDRWprCzas::MinutyDodawania()) {
        auto* b = new QPushButton(QString::number(m) + QStringLiteral(" min."), W.gbDodaj);
        // Eight buttons to a row, placed relative to the group box. The tenth button (i = 9)
        // stands in column 1 of row 1, at x = 6 + 57 = 63 and y = 18 + 28 = 46.
        b->setGeometry(6 + (i % 8) * 57, 18 + (i / 8) * 28, 55, 26);
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, [this, Odjazd, m] { FModel.btnDodajClick(Odjazd, m); });
        ++i;
    }
    W.gbDodajTxt = new QGroupBox(Odjazd ? QString::fromUtf8("Dodaj do czasu odjazdu - teksty")
                                        : QString::fromUtf8("Dodaj do czasu przyjazdu - teksty"),
                                 this);
    W.gbDodajTxt->setObjectName(Odjazd ? QStringLiteral("gbDodajOdjTxt") : QStringLiteral("gbDodajPrzTxt"));
    i = 0;
    for (const auto& [tekst, m] : TFormSWDRWprCzas::TekstyDodawania()) {
        auto* b = new QPushButton(QString::fromUtf8(tekst), W.gbDodajTxt);
        // Two buttons to a row: i = 3 gives x = 6 + 230 = 236 and y = 18 + 26 = 44.
        b->setGeometry(6 + (i % 2) * 230, 18 + (i / 2) * 26, 226, 24);
        b->setAutoDefault(false);
        // A plain copy for the lambda, since a structured binding can't be captured before C++20.
        const int32_t minuty = m;
        connect(b, &QPushButton::clicked, this, [this, Odjazd, minuty] { FModel.btnDodajClick(Odjazd, minuty); });
        ++i;
    }
}

// Places one row with its top at Gora and fills it from M. It relies on the caller having set
// FWypelnia, because changing the day box emits signals.
void TFormSWDRWprCzasOkno::PokazWiersz(TWiersz& W, const TSWDRWierszCzasu& M, int32_t Gora)
{
    const int32_t x = FModel.PrzesuniecieWierszy;
    W.Tytul->setGeometry(8 + x, Gora + 2, 130, 20);
    W.cbDzien->setGeometry(140 + x, Gora, 110, 24);
    W.edtGodz->setGeometry(256 + x, Gora, 30, 24);
    W.udGodzW->setGeometry(286 + x, Gora, 16, 12);
    W.udGodzN->setGeometry(286 + x, Gora + 12, 16, 12);
    W.lblS->setGeometry(305 + x, Gora + 2, 6, 20);
    W.edtMin->setGeometry(312 + x, Gora, 30, 24);
    W.udMinW->setGeometry(342 + x, Gora, 16, 12);
    W.udMinN->setGeometry(342 + x, Gora + 12, 16, 12);
    QStringList dni;
    for (const std::string& d : M.cbDzien) dni << Q(d);
    QStringList obecne;
    for (int i = 0; i < W.cbDzien->count(); ++i) obecne << W.cbDzien->itemText(i);
    // The day list is rebuilt only when its texts changed; clear would otherwise empty the box and
    // lose its index on every refresh.
    if (obecne != dni) {
        W.cbDzien->clear();
        W.cbDzien->addItems(dni);
    }
    // A disabled row shows no day at all, whatever DzienIndeks holds.
    W.cbDzien->setCurrentIndex(M.Wlaczony ? M.DzienIndeks : -1);
    UstawPole(W.edtGodz, M.edtGodz);
    UstawPole(W.edtMin, M.edtMin);
    for (QWidget* w : std::initializer_list<QWidget*>{W.cbDzien, W.edtGodz, W.edtMin, W.udGodzW, W.udGodzN, W.udMinW,
                                                     W.udMinN, W.gbDodaj, W.gbDodajTxt}) {
        w->setEnabled(M.Wlaczony);
    }
    // The groups hang below the row: with Gora = 40 they start at y = 70 and y = 152. They are
    // placed even while hidden.
    W.gbDodaj->setGeometry(8, Gora + 30, 470, 80);
    W.gbDodajTxt->setGeometry(8, Gora + 112, 470, 72);
    W.gbDodaj->setVisible(FModel.GrupyDodawania);
    W.gbDodajTxt->setVisible(FModel.GrupyDodawania);
    Kolor(W.Tytul, FModel.KolorWierszy, QColor(0, 0, 128));
}

void TFormSWDRWprCzasOkno::Zmieniono()
{
    FWypelnia = true;
    const TFormSWDRWprCzas& m = FModel;
    resize(m.Szerokosc, m.Wysokosc);
    lblNumerRelacja->setGeometry(0, 8, m.Szerokosc, 18);
    lblNumerRelacja->setText(Q(m.lblNumerRelacja));
    Kolor(lblNumerRelacja, m.KolorNumerRelacja, QColor(0, 128, 0));
    PokazWiersz(P, m.P, 40);
    // With no shift from the model the departure row starts at 80, that is 40 below the arrival
    // row. When the add groups are shown, PrzesuniecieOdjazdu has to make room for them.
    PokazWiersz(O, m.O, 80 + m.PrzesuniecieOdjazdu);
    const int32_t x = m.PrzesuniecieWierszy;
    sbPrzepisz1->setGeometry(370 + x, 56, 30, 30);
    sbPrzepisz1->setVisible(m.sbPrzepisz1Visible);
    sbPrzepisz1->setEnabled(m.sbPrzepisz1Enabled);
    sbPrzepisz2->setGeometry(368 + x, 74 + m.PrzesuniecieOdjazdu, 84, 36);
    sbPrzepisz2->setText(Q(m.sbPrzepisz2));
    sbPrzepisz2->setVisible(m.sbPrzepisz2Visible);
    sbPrzepisz2->setEnabled(m.sbPrzepisz2Enabled);
    const int32_t y = 130 + m.PrzesuniecieGuzikow;
    const int32_t szer = m.Rozszerzony ? 24 : 0;
    const int32_t dodatek = m.Rozszerzony ? 30 : 0;
    // In the plain layout the buttons span x = 32 to 202, 214 to 314 and 324 to 414. In the
    // extended one they span 8 to 202, 214 to 344 and 354 to 474: the first grows to the left, the
    // others to the right, and the gaps stay the same.
    btnZapiszPostoj->setGeometry(8 + 24 - szer, y, 170 + szer, 28);
    btnZapisz->setGeometry(190 + 24, y, 100 + dodatek, 28);
    btnAnuluj->setGeometry(300 + 24 + dodatek, y, 90 + dodatek, 28);
    btnZapiszPostoj->setText(Q(m.btnZapiszPostoj));
    btnZapiszPostoj->setEnabled(m.btnZapiszPostojEnabled);
    btnZapisz->setEnabled(m.btnZapiszEnabled);
    FWypelnia = false;
}

void TFormSWDRWprCzasOkno::Zamknieto()
{
    // A dialog already hidden is left alone. done doesn't go through reject, so the model isn't
    // told of a cancel again.
    if (isVisible()) done(0);
}

void TFormSWDRWprCzasOkno::closeEvent(QCloseEvent* Event)
{
    // The model hears of the cancel first. If it hides the dialog through Zamknieto, the base
    // method just accepts the event; on a dialog still visible the base method calls reject.
    FModel.btnAnulujClick();
    QDialog::closeEvent(Event);
}

// Escape arrives here without a close event, so the model has to be told here too.
void TFormSWDRWprCzasOkno::reject()
{
    FModel.btnAnulujClick();
    QDialog::reject();
}
