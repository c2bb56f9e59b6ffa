/*
 * Builds the written-order dialogs and the archive window and binds their controls to the models.
 * The base constructor lays out the shared controls, then a derived one adds its own through
 * helpers that also register the editable ones in the base's lists. Zmieniono walks those lists to
 * copy model to screen, while signal handlers copy edits the other way; FWypelnianie mutes these
 * handlers during the first copy. The dialogs keep raw pointers into their model, so it must
 * outlive them: UzyjOkienQt runs each dialog inside the call that received the model.
 */
#include "timetable/ui/mroz_okna.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPalette>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>

#include "core/draw/canvas.h"
#include "core/draw/fonts.h"
#include "core/draw/qt_text.h"
#include "core/text_pl.h"
#include "core/ui/scaling.h"
#include "timetable/draw/mroz_pasek.h"

namespace {

// Height of a line edit. Lista adds 2 for a combo box, giving 23, so controls placed 24 pixels
// apart do not overlap.
constexpr int32_t KWysEdycji = 21;

// The designer's font size, which the windows' places are laid out for;
// controls made after it inherit it.
void CzcionkaFormy(QWidget& Okno) { SetFontHeightDeep(&Okno, PtToFontHeight(8)); }

// The paper look: a white sheet with black text; buttons keep theirs.
void BialyArkusz(QWidget& Okno)
{
    // Starts from the window's own palette, so roles not set here, such as Button, keep their
    // colours; the child controls inherit the result.
    QPalette p = Okno.palette();
    for (const QPalette::ColorRole r : {QPalette::Window, QPalette::Base}) p.setColor(r, Qt::white);
    for (const QPalette::ColorRole r : {QPalette::WindowText, QPalette::Text}) p.setColor(r, Qt::black);
    Okno.setPalette(p);
    Okno.setAutoFillBackground(true);
}

}  // namespace

// Qt calls this for any loss of focus, switching to another window included, so PoWyjsciu can run
// many times while the dialog is open and must bear repetition.
void TMemoRoz::focusOutEvent(QFocusEvent* e)
{
    QPlainTextEdit::focusOutEvent(e);
    // PoWyjsciu is empty until Memo sets it, and calling an empty std::function throws.
    if (PoWyjsciu) PoWyjsciu();
}

// ---- The forms ----

TFormRozOkno::TFormRozOkno(TFormRozBaza& Forma, int32_t RzedyTop, bool Zwijany)
    : QDialog(nullptr), FForma(Forma), FZwijany(Zwijany)
{
    // The font has to be set before the first label: Etykieta and Pole measure their text at once
    // with adjustSize, and a later font change would leave those sizes wrong.
    CzcionkaFormy(*this);
    BialyArkusz(*this);
    FNumer = Etykieta("", 8, 8, "lblNumer");

    // The restriction block: headings, "kilometra" under "od:" and "do:",
    // then the rows 24 pixels apart.
    const char* const naglowki[] = {"od:", "do:", "Vmax:", "j.o.", "  dot. czoła", "z powodu:", "kilometra"};
    // The same seven headings carry different object names in the two kinds of form: this row
    // serves the fixed block, the next one the block that can be hidden.
    const char* const nazwyO[] = {"lblOd", "lblDo", "lblVm", "lblJo", "lblDc", "lblPowod", "lblKm"};
    const char* const nazwySN[] = {"lblOOd", "lblODo", "lblOVm", "lblOjo", "lblOdc", "lblOPowod", "lblOKilometra"};
    // Left edges, index by index with the headings. The last one, "kilometra", returns to column 8
    // and is placed 16 pixels lower, under "od:".
    const int32_t kolumny[] = {8, 52, 96, 138, 160, 184, 8};
    for (int32_t i = 0; i < 7; ++i) {
        QLabel* l = Etykieta(naglowki[i], kolumny[i], i == 6 ? RzedyTop + 16 : RzedyTop,
                             Zwijany ? nazwySN[i] : nazwyO[i]);
        // The "dot. czoła" heading has only the 24 pixels between columns 160 and 184, so it wraps
        // into two small lines and starts 4 pixels higher to stay above its check boxes.
        if (i == 4) {
            l->setWordWrap(true);
            l->setGeometry(kolumny[i], RzedyTop - 4, 26, 28);
            // Three quarters of the form's 8 points.
            QFont f = l->font();
            SetFontSizePt(f, 6);
            l->setFont(f);
        }
        FBlok.push_back(l);
    }
    // The rows start 32 pixels below the headings: with RzedyTop 32 the first is at 64 and the
    // second at 88. Object names count from 1, so k = 0 gives "edtOOd1". The controls keep
    // pointers into Wiersze, so its elements must not move while the dialog lives.
    for (std::size_t k = 0; k < Forma.Wiersze.size(); ++k) {
        TFormRozWiersz& w = Forma.Wiersze[k];
        const int32_t y = RzedyTop + 32 + static_cast<int32_t>(k) * kOdstepWierszyOgr;
        const std::string n = std::to_string(k + 1);
        FBlok.push_back(Edycja(("edtOOd" + n).c_str(), 8, y, 40, w.edtOOd));
        FBlok.push_back(Edycja(("edtODo" + n).c_str(), 52, y, 40, w.edtODo));
        FBlok.push_back(Edycja(("edtOVm" + n).c_str(), 96, y, 40, w.edtOVm));
        FBlok.push_back(Pole(("chkOjo" + n).c_str(), "", 142, y + 2, w.chkOjo));
        FBlok.push_back(Pole(("chkOdc" + n).c_str(), "", 162, y + 2, w.chkOdc));
        FBlok.push_back(Edycja(("edtOPowod" + n).c_str(), 184, y, 80, w.edtOPowod));
    }
    // The button sits 32 pixels above the headings, outside FBlok, so it stays visible when the
    // block is hidden. With RzedyTop 416 it is at 384, just under the memo that ends at 377.
    if (Zwijany) {
        FOgraniczenia = new QPushButton(this);
        FOgraniczenia->setObjectName("btnOgraniczenia");
        FOgraniczenia->setGeometry(8, RzedyTop - 32, 100, 25);
        connect(FOgraniczenia, &QPushButton::clicked, this, [this] {
            // The cast is unchecked: Zwijany may be true only for a model derived from
            // TFormRozZBlokiem. Zmieniono has to follow, as the click changes only the model.
            static_cast<TFormRozZBlokiem&>(FForma).btnOgraniczeniaClick();
            Zmieniono();
        });
    }

    // The zero tops and missing captions from here on are filled in by Zmieniono, which takes them
    // from the model.
    FPostGodz = Etykieta("", 8, 0, "lblPostGodz");
    FDyzurny = Etykieta("", 8, 0, "lblDyzurny");
    FOK = new QPushButton(this);
    FOK->setObjectName("btnOK");
    FAnuluj = new QPushButton(Q("Anuluj"), this);
    FAnuluj->setObjectName("btnAnuluj");
    FPasek = new QLabel(this);
    FPasek->setObjectName("imgPasek");
    // The model acts first, then accept ends exec. Closing the window by its own button goes
    // through reject alone, without btnAnulujClick.
    connect(FOK, &QPushButton::clicked, this, [this] {
        FForma.btnOKClick();
        accept();
    });
    connect(FAnuluj, &QPushButton::clicked, this, [this] {
        FForma.btnAnulujClick();
        reject();
    });
}

// Puts the text 3 pixels below Y, so a label and a field given the same Y line up: for Y = 37 the
// label is at 40 and the list at 37. The size fits the text given now; whoever changes the text
// later must call adjustSize again. Without a name the object name stays empty, as for the
// repeated "od:" and "do:".
QLabel* TFormRozOkno::Etykieta(const char* Napis, int32_t X, int32_t Y, const char* Nazwa)
{
    auto* l = new QLabel(Q(Napis), this);
    if (Nazwa != nullptr) l->setObjectName(Nazwa);
    l->move(X, Y + 3);
    l->adjustSize();
    return l;
}

// Makes a line edit bound to a model string. The pointer is kept twice: the handler writes through
// it on each change of text, and FEdycje lets Zmieniono read through it.
QLineEdit* TFormRozOkno::Edycja(const char* Nazwa, int32_t X, int32_t Y, int32_t W, std::string& Pole_)
{
    auto* e = new QLineEdit(this);
    e->setObjectName(Nazwa);
    e->setGeometry(X, Y, W, KWysEdycji);
    std::string* p = &Pole_;
    connect(e, &QLineEdit::textChanged, this, [this, p](const QString& t) {
        // textChanged also fires for setText called by Zmieniono; the flag keeps such changes from
        // being written back.
        if (!FWypelnianie) *p = S(t);
    });
    FEdycje.emplace_back(e, p);
    return e;
}

QCheckBox* TFormRozOkno::Pole(const char* Nazwa, const std::string& Napis, int32_t X, int32_t Y, bool& Wartosc)
{
    auto* c = new QCheckBox(Q(Napis), this);
    c->setObjectName(Nazwa);
    c->move(X, Y);
    c->adjustSize();
    bool* p = &Wartosc;
    connect(c, &QCheckBox::toggled, this, [this, p](bool w) {
        if (!FWypelnianie) *p = w;
    });
    FPola.emplace_back(c, p);
    return c;
}

// Makes a drop-down list bound to a model list. A choice goes through Wybierz and not straight
// into ItemIndex, so the model can react to it.
QComboBox* TFormRozOkno::Lista(const char* Nazwa, int32_t X, int32_t Y, int32_t W, TFormRozLista& Model)
{
    auto* c = new QComboBox(this);
    c->setObjectName(Nazwa);
    c->setEditable(false);
    c->setGeometry(X, Y, W, KWysEdycji + 2);
    TFormRozLista* p = &Model;
    connect(c, &QComboBox::currentIndexChanged, this, [this, p](int i) {
        // Clearing the box in Zmieniono reports index -1; without the flag that would replace the
        // model's choice.
        if (!FWypelnianie) p->Wybierz(i);
    });
    FListy.emplace_back(c, p);
    return c;
}

// Makes a pair of radio buttons for one bool: true selects the first, false the second. Only the
// first needs a handler, because selecting the second switches the first off and so also fires its
// toggled.
void TFormRozOkno::Wybor(const char* Nazwa1, const char* Napis1, const char* Nazwa2, const char* Napis2, int32_t X1,
                         int32_t X2, int32_t Y, bool& Wartosc)
{
    // A group of its own keeps the pair exclusive independently of other radio buttons in the same
    // window.
    auto* grupa = new QButtonGroup(this);
    auto* a = new QRadioButton(Q(Napis1), this);
    auto* b = new QRadioButton(Q(Napis2), this);
    a->setObjectName(Nazwa1);
    b->setObjectName(Nazwa2);
    a->move(X1, Y);
    b->move(X2, Y);
    a->adjustSize();
    b->adjustSize();
    grupa->addButton(a);
    grupa->addButton(b);
    bool* p = &Wartosc;
    connect(a, &QRadioButton::toggled, this, [this, p](bool w) {
        if (!FWypelnianie) *p = w;
    });
    // The second button must be stored directly after the first, with a null pointer: Zmieniono
    // finds it at index i + 1 and knows by the null that it has no field of its own.
    FWybory.emplace_back(a, p);
    FWybory.emplace_back(b, nullptr);
}

// Call at most once per form, as FMemo holds a single memo.
void TFormRozOkno::Memo(int32_t Y)
{
    Etykieta("inne:", 8, Y, "lblInne");
    FMemo = new TMemoRoz(this);
    FMemo->setObjectName("memInne");
    FMemo->setGeometry(48, Y, 217, 49);
    FMemo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    connect(FMemo, &QPlainTextEdit::textChanged, this, [this] {
        // The model keeps line ends as "\r\n" while the control gives "\n", so "a\nb" is stored as
        // "a\r\nb". Zmieniono converts the other way before comparing.
        if (!FWypelnianie) FForma.memInne = ReplaceAll(S(FMemo->toPlainText()), "\n", "\r\n");
    });
    // Runs the model's own leave action, then shows whatever it left in the fields.
    FMemo->PoWyjsciu = [this] {
        FForma.memInneExit();
        Zmieniono();
    };
}

// Copies the whole model to the screen. Derived constructors call it after adding their controls,
// since only registered controls are filled, and because a call from the base constructor would
// not reach their FZmieniono.
void TFormRozOkno::Zmieniono()
{
    const TFormRozBaza& f = FForma;
    // Must stay set until the last control is filled, FZmieniono included, or half-shown values
    // would be written into the model.
    FWypelnianie = true;
    setWindowTitle(Q(f.Caption));
    setFixedSize(kSzerFormyRoz, f.ClientHeight);
    FNumer->setText(Q(f.lblNumer));
    FNumer->adjustSize();
    FPostGodz->setText(Q(f.lblPostGodz));
    FPostGodz->adjustSize();
    FPostGodz->move(8, f.lblPostGodzTop);
    // The dispatcher's and the driver's names may not fit the sheet's width
    // on one line: the second goes under the first, above the buttons.
    FDyzurny->setText(Q(f.lblDyzurny));
    // Wrapping and text come before the height: heightForWidth gives a useful value only for a
    // wrapping label and depends on its text. The width leaves 8 pixels on both sides.
    FDyzurny->setWordWrap(true);
    FDyzurny->setFixedWidth(kSzerFormyRoz - 16);
    FDyzurny->setFixedHeight(FDyzurny->heightForWidth(kSzerFormyRoz - 16));
    FDyzurny->move(8, f.lblDyzurnyTop);
    FOK->setText(Q(f.btnOK));
    FOK->setGeometry(f.btnOKLeft, f.btnOKTop, 64, 25);
    FAnuluj->setGeometry(136, f.btnOKTop, 64, 25);
    FAnuluj->setVisible(f.btnAnulujVisible);

    TOUCanvas pasek(kSzerFormyRoz, kWysPaskaRoz);
    RysujPasekRoz(pasek, f.Pasek);
    FPasek->setPixmap(QPixmap::fromImage(pasek.Image()));
    FPasek->setGeometry(0, f.imgPasekTop, kSzerFormyRoz, kWysPaskaRoz);

    for (auto& [e, p] : FEdycje) {
        // setText moves the cursor to the end and drops the undo history, so a field that already
        // shows the right text is left alone.
        if (e->text() != Q(*p)) e->setText(Q(*p));
        e->setReadOnly(f.TylkoOdczyt);
    }
    for (auto& [c, p] : FPola) {
        c->setChecked(*p);
        c->setEnabled(!f.TylkoOdczyt);
    }
    for (auto& [c, l] : FListy) {
        QStringList pozycje;
        for (const std::string& t : l->Items) pozycje.push_back(Q(t));
        QStringList teraz;
        for (int i = 0; i < c->count(); ++i) teraz.push_back(c->itemText(i));
        // The items are rebuilt only when they differ. The index is set afterwards in both cases,
        // as clear and addItems change the current one.
        if (teraz != pozycje) {
            c->clear();
            c->addItems(pozycje);
        }
        c->setCurrentIndex(l->ItemIndex);
        c->setEnabled(!f.TylkoOdczyt);
    }
    // For a pair at 0 and 1, step 0 sets both buttons and step 1 only enables the second.
    for (std::size_t i = 0; i < FWybory.size(); ++i) {
        auto& [r, p] = FWybory[i];
        if (p != nullptr) {
            r->setChecked(*p);
            // An exclusive group refuses to uncheck its checked button, so for a false value the
            // line above may do nothing; checking the second button is what moves the selection.
            FWybory[i + 1].first->setChecked(!*p);
        }
        r->setEnabled(!f.TylkoOdczyt);
    }
    if (FMemo != nullptr) {
        const QString t = Q(ReplaceAll(f.memInne, "\r\n", "\n"));
        if (FMemo->toPlainText() != t) FMemo->setPlainText(t);
        FMemo->setReadOnly(f.TylkoOdczyt);
    }
    // Only a collapsible block follows BlokOgrWidoczny; in the other form the rows stay shown.
    if (FZwijany) {
        const auto& z = static_cast<const TFormRozZBlokiem&>(f);
        FOgraniczenia->setText(Q(z.btnOgraniczenia));
        for (QWidget* w : FBlok) w->setVisible(z.BlokOgrWidoczny());
    }
    FZmieniono();
    FWypelnianie = false;
}

TFormRozOOkno::TFormRozOOkno(TFormRozO& F) : TFormRozOkno(F, 32, false)
{
    Pole("chkZajetyTorStc", "jazda na częściowo zajęty tor stacyjny", 8, 312, F.chkZajetyTorStc);
    Memo(336);
    // Comes after the last control is added, and before centring, because it sets the window's
    // final size.
    Zmieniono();
    CenterOnScreen(this);
}

TFormRozSOkno::TFormRozSOkno(TFormRozS& F) : TFormRozOkno(F, 416, true), FS(F)
{
    Etykieta("zezwalam po otrzym.", 8, 37, "lblZezwalam");
    Lista("cbPoOtrzymaniu", 125, 37, 140, F.cbPoOtrzymaniu);
    Etykieta("przejechać obok wsk. sygn. „Stój” sem.:", 8, 64, "lblPrzejechac");
    Edycja("edtSem", 209, 64, 56, F.edtSem);
    Etykieta("jazdę z nieposiadającego sem. toru nr:", 8, 88, "lblJazde");
    Edycja("edtZToru", 209, 88, 56, F.edtZToru);
    Wybor("rbWjazd", "wjazd", "rbWyjazd", "wyjazd", 8, 80, 112, F.rbWjazd);
    Pole("chkUnSBL", "unieważnienie wskazań sbl:", 8, 136, F.chkUnSBL);
    Etykieta("od:", 8, 155);
    Edycja("edtUnSBLOd", 30, 155, 60, F.edtUnSBLOd);
    Etykieta("do:", 96, 155);
    Edycja("edtUnSBLDo", 118, 155, 60, F.edtUnSBLDo);
    Etykieta("tor nr:", 184, 155);
    Edycja("edtUnSBLTor", 225, 155, 40, F.edtUnSBLTor);
    Etykieta("poc.:", 8, 179);
    Edycja("edtUnSBLPoc", 38, 179, 52, F.edtUnSBLPoc);
    Etykieta("przybył do:", 96, 179);
    Edycja("edtUnSBLPrzybyl", 163, 179, 55, F.edtUnSBLPrzybyl);
    Etykieta("o:", 222, 179);
    Edycja("edtUnSBLo", 235, 179, 30, F.edtUnSBLo);
    // This caption belongs to the model and can change, so the box is kept for FZmieniono. It must
    // be assigned before Zmieniono runs, which uses it without a null test.
    FManewr = Pole("chkManewrZaW5", F.chkManewrZaW5Napis, 8, 204, F.chkManewrZaW5);
    Edycja("edtKilometrW5", 209, 203, 56, F.edtKilometrW5);
    Etykieta("jazda na tor:", 8, 226, "lblJazda");
    Pole("chkTorZamkniety", "zamknięty", 96, 229, F.chkTorZamkniety);
    Pole("chkTorZajety", "zajęty", 184, 229, F.chkTorZajety);
    Pole("chkDoKilometra", "jazda do kilometra na szlaku i z powrotem:", 8, 250, F.chkDoKilometra);
    Pole("chkPostojNaSzl", "postój na szlaku:", 8, 272, F.chkPostojNaSzl);
    Etykieta("kilometr:", 150, 270, "lblKilometr");
    Edycja("edtKilometr", 209, 270, 56, F.edtKilometr);
    Etykieta("powrót do godz.:", 8, 296, "lblPowrot");
    Edycja("edtPowrotDoGodz", 209, 296, 56, F.edtPowrotDoGodz);
    Memo(328);
    Zmieniono();
    CenterOnScreen(this);
}

// Called by Zmieniono while the handlers are muted. The box is resized because it was measured for
// the earlier caption.
void TFormRozSOkno::FZmieniono()
{
    FManewr->setText(Q(FS.chkManewrZaW5Napis));
    FManewr->adjustSize();
}

TFormRozNOkno::TFormRozNOkno(TFormRozN& F) : TFormRozOkno(F, 496, true)
{
    Etykieta("od:", 8, 32);
    Edycja("edtZmkOd", 30, 32, 100, F.edtZmkOd);
    Etykieta("do:", 140, 32);
    Edycja("edtZmkDo", 165, 32, 100, F.edtZmkDo);
    Etykieta("tor nr:", 8, 56);
    Edycja("edtZmkTor", 50, 56, 40, F.edtZmkTor);
    Etykieta("jest zamknięty, ruch jednotorowy", 96, 56, "lblJestZamkniety");
    Etykieta("dwukierunkowy wprowadz. po torze nr:", 8, 80, "lblDwukierunkowy");
    Edycja("edtR2KTor", 225, 80, 40, F.edtR2KTor);
    Etykieta("zezwalam po otrzym.", 8, 109, "lblZezwalam");
    Lista("cbPoOtrzymaniu", 125, 109, 140, F.cbPoOtrzymaniu);
    Etykieta("przejechać obok wsk. sygn. „Stój” sem.:", 8, 136, "lblPrzejechac");
    Edycja("edtSem", 209, 136, 56, F.edtSem);
    Etykieta("jazdę z nieposiadającego sem. toru nr:", 8, 160, "lblJazde");
    Edycja("edtZToru", 209, 160, 56, F.edtZToru);
    Pole("chkZajetyTorStc", "jazda na zajęty tor stacyjny", 8, 184, F.chkZajetyTorStc);
    Wybor("rbKierWjazd", "wjazd z kierunku:", "rbKierWyjazd", "wyjazd w kierunku:", 8, 8, 206, F.rbKierWjazd);
    // Wybor places both buttons on one line, but here they stand one under the other, beside the
    // fields at 204 and 228. The name must match the one passed above, or findChild returns null.
    findChild<QRadioButton*>("rbKierWyjazd")->move(8, 230);
    Edycja("edtKierWjazd", 160, 204, 105, F.edtKierWjazd);
    Edycja("edtKierWyjazd", 160, 228, 105, F.edtKierWyjazd);
    Etykieta("tor szlakowy nr:", 8, 252, "lblTorSzl");
    Edycja("edtTorSzl", 160, 252, 105, F.edtTorSzl);
    Pole("chkUnSBL", "unieważnienie wskazań sbl:", 8, 277, F.chkUnSBL);
    Etykieta("od:", 8, 296);
    Edycja("edtUnSBLOd", 30, 296, 60, F.edtUnSBLOd);
    Etykieta("do:", 96, 296);
    Edycja("edtUnSBLDo", 118, 296, 60, F.edtUnSBLDo);
    Etykieta("tor nr:", 184, 296);
    Edycja("edtUnSBLTor", 225, 296, 40, F.edtUnSBLTor);
    Etykieta("poc.:", 8, 320);
    Edycja("edtUnSBLPoc", 38, 320, 52, F.edtUnSBLPoc);
    Etykieta("przybył do:", 96, 320);
    Edycja("edtUnSBLPrzybyl", 163, 320, 55, F.edtUnSBLPrzybyl);
    Etykieta("o:", 222, 320);
    Edycja("edtUnSBLo", 235, 320, 30, F.edtUnSBLo);
    Etykieta("wj. z toru nr", 8, 352, "lblWjazd");
    Edycja("edtZToruSzl", 80, 352, 30, F.edtZToruSzl);
    Etykieta("na", 114, 352, "lblNa");
    Lista("cbNaPost", 132, 352, 62, F.cbNaPost);
    Edycja("edtNaPost", 198, 352, 67, F.edtNaPost);
    Etykieta("odbędzie się po otrz.:", 8, 376, "lblPoOtrz");
    Lista("cbPoOtrzymaniuSzl", 130, 376, 135, F.cbPoOtrzymaniuSzl);
    Memo(408);
    Zmieniono();
    CenterOnScreen(this);
}

// ---- The archive window ----

TMRozArchOkno::TMRozArchOkno(TMRoz& Modul) : QWidget(nullptr, Qt::Tool), FModul(Modul)
{
    CzcionkaFormy(*this);
    setFixedSize(273, 209);
    lbArch = new QListWidget(this);
    lbArch->setObjectName("lbArch");
    lbArch->setGeometry(8, 8, 257, 161);
    const char* const napisy[] = {"Pokaż", "Wyczyść", "Zamknij"};
    QPushButton** przyciski[] = {&btnPokaz, &btnWyczysc, &btnZamknij};
    // The index is also the action number sent to the module: "Pokaż" 0, "Wyczyść" 1, "Zamknij" 2.
    // Changing the order of the captions changes what a click does. The left edges come out as 39,
    // 104 and 169.
    for (int32_t tag = 0; tag < 3; ++tag) {
        auto* b = new QPushButton(Q(napisy[tag]), this);
        b->setGeometry(39 + 65 * tag, 176, 65, 25);
        connect(b, &QPushButton::clicked, this, [this, tag] { FModul.ArchiwumClick(tag); });
        *przyciski[tag] = b;
    }
    connect(lbArch, &QListWidget::currentRowChanged, this, [this](int i) {
        if (!FWypelnianie) FModul.UstawZaznaczenie(i);
    });
    Zmieniono();
    CenterOnScreen(this);
}

// raise brings the window to the front when it is already open behind others.
void TMRozArchOkno::Pokaz()
{
    show();
    raise();
}

void TMRozArchOkno::Zmieniono()
{
    FWypelnianie = true;
    setWindowTitle(Q(FModul.OknoArchCaption()));
    const TOUArrayOfString& linie = FModul.lbArch();
    // Sizes are compared first, so the loop indexes linie only within its range, and it stops at
    // the first differing line. An unchanged list is not rebuilt.
    bool rowne = lbArch->count() == static_cast<int>(linie.size());
    for (int i = 0; rowne && i < lbArch->count(); ++i) rowne = lbArch->item(i)->text() == Q(linie[static_cast<std::size_t>(i)]);
    if (!rowne) {
        lbArch->clear();
        for (const std::string& l : linie) lbArch->addItem(Q(l));
    }
    // Has to follow the rebuild, which loses the current row, and stay under the flag, so the
    // module is not told of its own selection.
    lbArch->setCurrentRow(FModul.lbArchItemIndex());
    FWypelnianie = false;
}

// Closing by the window frame is reported to the module as the close action, so it learns of it as
// it does from a button click.
void TMRozArchOkno::closeEvent(QCloseEvent* e)
{
    e->accept();
    FModul.ArchiwumClick(kArchZamknij);
}

// The form dialogs live on the stack and exec blocks until they close, so their pointers into F
// end with the call. Edits reach F as they are typed, even if the dialog is then cancelled. The
// archive window is not modal, and its ownership passes to the caller.
void UzyjOkienQt(TMRoz& Modul)
{
    Modul.PokazFormeO = [](TFormRozO& F) {
        TFormRozOOkno okno(F);
        okno.exec();
    };
    Modul.PokazFormeS = [](TFormRozS& F) {
        TFormRozSOkno okno(F);
        okno.exec();
    };
    Modul.PokazFormeN = [](TFormRozN& F) {
        TFormRozNOkno okno(F);
        okno.exec();
    };
    Modul.UtworzOknoArch = [](TMRoz& M) { return std::make_unique<TMRozArchOkno>(M); };
}
