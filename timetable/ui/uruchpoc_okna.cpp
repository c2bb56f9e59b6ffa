// The dialogs "Ustalenie rozkładu jazdy": their controls at the places of
// the design, bound to the module's dialog state.

#include "timetable/ui/uruchpoc_okna.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "core/ui/input_box.h"
#include "core/ui/scaling.h"

namespace {

// Passes the length, so the text doesn't end early at a zero byte.
QString UPQ(const std::string& Tekst)
{
    return QString::fromUtf8(Tekst.data(), static_cast<qsizetype>(Tekst.size()));
}

std::string UPS(const QString& Tekst)
{
    return Tekst.toStdString();
}

// Width in pixels of both dialogs; Linia draws its separators across the whole of it.
constexpr int32_t kUPSzer = 249;

}  // namespace

// A tool window without a parent, of fixed size and not modal, so the other windows stay usable
// while it is open.
TUPOknoBaza::TUPOknoBaza(TUruchPoc& Modul, int32_t Wysokosc) : QDialog(nullptr, Qt::Tool), FModul(Modul)
{
    setWindowTitle(QString::fromUtf8("Ustalenie rozkładu jazdy"));
    setFixedSize(kUPSzer, Wysokosc);
    setModal(false);
}

void TUPOknoBaza::Etykieta(const char* Napis, int32_t X, int32_t Y)
{
    auto* l = new QLabel(QString::fromUtf8(Napis), this);
    l->move(X, Y);
    l->adjustSize();
}

// Ties an edit to a string of the module by address: typing writes to it directly, and Zmieniono
// reads it back through FEdycje. The string must therefore stay at the same address as long as the
// dialog lives. Typing runs no module method and no refresh.
QLineEdit* TUPOknoBaza::Edycja(const char* Nazwa, int32_t X, int32_t Y, int32_t W, std::string& Pole)
{
    auto* e = new QLineEdit(this);
    e->setObjectName(Nazwa);
    e->setGeometry(X, Y, W, 23);
    std::string* p = &Pole;
    connect(e, &QLineEdit::textEdited, this, [this, p](const QString& t) {
        if (!FWypelnianie) *p = UPS(t);
    });
    FEdycje.emplace_back(e, p);
    return e;
}

// Ties a box to a list of the module. The choice isn't written to Model here: Wybierz is called
// with the index, and the refresh then shows what the module made of it.
QComboBox* TUPOknoBaza::Lista(const char* Nazwa, int32_t X, int32_t Y, int32_t W, TUPLista& Model,
                              void (TUruchPoc::*Wybierz)(int32_t))
{
    auto* c = new QComboBox(this);
    c->setObjectName(Nazwa);
    c->setEditable(false);
    c->setGeometry(X, Y, W, 23);
    // activated fires only on a user's choice, also when the same item is picked again.
    connect(c, &QComboBox::activated, this, [this, Wybierz](int i) {
        if (!FWypelnianie) Wykonaj([&] { (FModul.*Wybierz)(i); });
    });
    FListy.emplace_back(c, &Model);
    return c;
}

// Unlike edits and lists, a check box isn't registered for the refresh: the derived class must
// keep the returned pointer and set the box in its FPokazStan.
QCheckBox* TUPOknoBaza::Pole(const char* Nazwa, const char* Napis, int32_t X, int32_t Y, bool& Wartosc)
{
    auto* c = new QCheckBox(QString::fromUtf8(Napis), this);
    c->setObjectName(Nazwa);
    c->move(X, Y);
    c->adjustSize();
    bool* p = &Wartosc;
    connect(c, &QCheckBox::toggled, this, [this, p](bool w) {
        if (!FWypelnianie) *p = w;
    });
    return c;
}

void TUPOknoBaza::Linia(int32_t Y)
{
    auto* f = new QFrame(this);
    f->setFrameShape(QFrame::HLine);
    f->setFrameShadow(QFrame::Sunken);
    f->setGeometry(0, Y, kUPSzer, 6);
}

void TUPOknoBaza::Przyciski(int32_t Y)
{
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName("btnOK");
    ok->setGeometry(40, Y, 83, 25);
    ok->setDefault(true);
    auto* anuluj = new QPushButton(QStringLiteral("Anuluj"), this);
    anuluj->setObjectName("btnAnuluj");
    anuluj->setGeometry(126, Y, 83, 25);
    connect(ok, &QPushButton::clicked, this, [this] { Wykonaj([this] { FOK(); }); });
    connect(anuluj, &QPushButton::clicked, this, [this] { Wykonaj([this] { FAnuluj(); }); });
}

template <class F>
void TUPOknoBaza::Wykonaj(F&& Akcja)
{
    // While the flag is set, calls of Zmieniono made by the module during the action return at
    // once. The controls are then refilled a single time, from the final state, when the action is
    // over.
    FWDzialaniu = true;
    Akcja();
    FWDzialaniu = false;
    Zmieniono();
}

void TUPOknoBaza::Pokaz()
{
    CenterOnScreen(this);
    // Fills the controls before the window appears, so that it doesn't open with old contents.
    Zmieniono();
    show();
    raise();
}

void TUPOknoBaza::Ukryj()
{
    hide();
}

void TUPOknoBaza::closeEvent(QCloseEvent* e)
{
    // The window never closes itself. The module is asked to cancel, and the refresh that follows
    // hides the window if the module no longer marks the dialog as visible.
    e->ignore();
    Wykonaj([this] { FAnuluj(); });
}

void TUPOknoBaza::Zmieniono()
{
    // Skips the refresh during an action, which ends with its own, and during a refresh already
    // running.
    if (FWDzialaniu || FWypelnianie) return;
    FWypelnianie = true;
    // The lists are rebuilt from scratch each time; the index is set last because clear and
    // addItem change it.
    for (auto& [c, m] : FListy) {
        c->clear();
        for (const std::string& s : m->Pozycje) c->addItem(UPQ(s));
        c->setCurrentIndex(m->Indeks);
    }
    for (auto& [e, p] : FEdycje) {
        // An unchanged text isn't written again, as setText would move the caret of the field
        // being typed in.
        if (UPS(e->text()) != *p) e->setText(UPQ(*p));
    }
    FPokazStan();
    FWypelnianie = false;
    // Only hides; showing the window is left to Pokaz. The test comes after the fill, with the
    // flag already cleared.
    if (!FWidoczny() && isVisible()) hide();
}

// ---- "przyslij" ----

TUPOknoPrzyslij::TUPOknoPrzyslij(TUruchPoc& Modul) : TUPOknoBaza(Modul, 257)
{
    setObjectName("dlgPrzyslij");
    TUPDialogPrzyslij& d = Modul.DlgPrzyslij;
    Etykieta("Przyjazd", 8, 8);
    Etykieta("z kier.:", 8, 32);
    Lista("cbKierPrzyj", 72, 29, 168, d.KierPrzyj, &TUruchPoc::WybierzKierPrzyj);
    Lista("cbKatPrzyj", 8, 56, 60, d.KatPrzyj, &TUruchPoc::WybierzKatPrzyj);
    Edycja("edNumerPrzyj", 72, 56, 60, d.NumerPrzyj);
    Etykieta("godzina:", 140, 59);
    Edycja("edGodzPrzyj", 192, 56, 48, d.GodzPrzyj);
    FZamkTor = Pole("chkZamkTor", "jazda na zamknięty tor nr:", 8, 84, d.ZamkTor);
    Edycja("edNrToru", 192, 83, 48, d.NrToru);
    Linia(113);
    FPowrot = Pole("chkPowrot", "Powrót", 8, 126, d.Powrot);
    Etykieta("w kier.:", 8, 152);
    Lista("cbKierPowr", 72, 149, 168, d.KierPowr, &TUruchPoc::WybierzKierPowr);
    Lista("cbKatPowr", 8, 176, 60, d.KatPowr, &TUruchPoc::WybierzKatPowr);
    // Typing the return number or time ticks "Powrót".
    auto* numer = new QLineEdit(this);
    numer->setObjectName("edNumerPowr");
    numer->setGeometry(72, 176, 60, 23);
    // textChanged fires for setText too, so without the test a mere refresh would count as typing
    // and tick "Powrót". These two edits bypass Edycja because their text must go through a module
    // method, followed by a refresh that shows the changed box.
    connect(numer, &QLineEdit::textChanged, this, [this](const QString& t) {
        if (!FWypelnianie) Wykonaj([&] { FModul.UstawNumerPowr(UPS(t)); });
    });
    Etykieta("godzina:", 140, 179);
    auto* godz = new QLineEdit(this);
    godz->setObjectName("edGodzPowr");
    godz->setGeometry(192, 176, 48, 23);
    connect(godz, &QLineEdit::textChanged, this, [this](const QString& t) {
        if (!FWypelnianie) Wykonaj([&] { FModul.UstawGodzPowr(UPS(t)); });
    });
    // Registered by hand, as Edycja would have done, so that Zmieniono fills them as well.
    FEdycje.emplace_back(numer, &d.NumerPowr);
    FEdycje.emplace_back(godz, &d.GodzPowr);
    Linia(206);
    Przyciski(224);
}

void TUPOknoPrzyslij::FPokazStan()
{
    // setChecked emits toggled when the state changes; FWypelnianie, set by Zmieniono around this
    // call, keeps that from being written back.
    FZamkTor->setChecked(FModul.DlgPrzyslij.ZamkTor);
    FPowrot->setChecked(FModul.DlgPrzyslij.Powrot);
}

// ---- "uruchom" ----

TUPOknoUruchom::TUPOknoUruchom(TUruchPoc& Modul) : TUPOknoBaza(Modul, 188)
{
    setObjectName("dlgUruchom");
    TUPDialogUruchom& d = Modul.DlgUruchom;
    Etykieta("Odjazd", 8, 8);
    Etykieta("w kier.:", 8, 32);
    Lista("cbKier", 72, 29, 168, d.Kier, &TUruchPoc::WybierzKier);
    Lista("cbKat", 8, 56, 60, d.Kat, &TUruchPoc::WybierzKat);
    Edycja("edNumer", 72, 56, 60, d.Numer);
    Etykieta("godzina:", 140, 59);
    Edycja("edGodz", 192, 56, 48, d.Godz);
    Etykieta("przewoźnik:", 8, 86);
    // The carrier box offers the known carriers and takes typed text.
    FPrzewoznik = new QComboBox(this);
    FPrzewoznik->setObjectName("cbPrzewoznik");
    FPrzewoznik->setEditable(true);
    FPrzewoznik->setGeometry(84, 83, 156, 23);
    // The test is vital here: clear and addItem in FPokazStan change the text as well, and would
    // overwrite Przewoznik before it is read for setEditText.
    connect(FPrzewoznik, &QComboBox::currentTextChanged, this, [this](const QString& t) {
        if (!FWypelnianie) FModul.DlgUruchom.Przewoznik = UPS(t);
    });
    Etykieta("stacja końc.:", 8, 113);
    Edycja("edStacjaKonc", 84, 110, 156, d.StacjaKonc);
    Przyciski(155);
}

void TUPOknoUruchom::FPokazStan()
{
    FPrzewoznik->clear();
    for (const std::string& s : FModul.DlgUruchom.Przewoznicy) FPrzewoznik->addItem(UPQ(s));
    // Must follow the filling, since the first item added to an empty box becomes current and puts
    // its own text in the edit.
    FPrzewoznik->setEditText(UPQ(FModul.DlgUruchom.Przewoznik));
}

// The dialogs keep a reference to Modul and the addresses of its fields, so Modul must not move
// while they live.
void UzyjOkienUruchPoc(TUruchPoc& Modul)
{
    Modul.OknoPrzyslij = std::make_unique<TUPOknoPrzyslij>(Modul);
    Modul.OknoUruchom = std::make_unique<TUPOknoUruchom>(Modul);
    Modul.PodajTekst = [](const std::string& Caption, const std::string& Prompt) {
        // Starts empty, and is returned as InputBoxStr leaves it; the call's own result isn't
        // looked at.
        std::string wynik;
        InputBoxStr(Caption, Prompt, "", wynik, "", false, 300, true);
        return wynik;
    };
}
