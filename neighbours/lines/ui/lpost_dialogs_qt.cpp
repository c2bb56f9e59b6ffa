/*
 * Builds the two modal Qt windows over dialog models owned by the caller and hooks them, with the
 * confirm and text prompts, into TLPost's question handlers. Widgets are filled from the model
 * first and connected afterwards; from then on each handler changes the model, and the hold window
 * redraws its boxes from it. Both buttons close their window the same way, so the answer travels
 * through the model's Tag and not through the result of exec.
 */
#include "neighbours/lines/ui/lpost_dialogs_qt.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "core/draw/qt_text.h"
#include "core/messages.h"
#include "core/ui/input_box.h"

namespace {

// Klik is captured by value because the parameter refers to a temporary that is gone once this
// function returns. The button belongs to Okno, which deletes it. Klik runs before accept, so the
// model has its answer by the time exec returns.
QPushButton* Przycisk(QDialog& Okno, const char* Tekst, int32_t x, int32_t y, const std::function<void()>& Klik) {
    auto* b = new QPushButton(QString::fromUtf8(Tekst), &Okno);
    b->setGeometry(x, y, 65, 25);
    // Auto-default buttons in a QDialog react to Enter; switching this off keeps Enter in a text
    // field from pressing one.
    b->setAutoDefault(false);
    QObject::connect(b, &QPushButton::clicked, &Okno, [Klik, &Okno] {
        Klik();
        Okno.accept();
    });
    return b;
}

}  // namespace

bool PokazDialogUsterki(TLPDialogUsterki& Dialog) {
    QDialog okno;
    okno.setWindowTitle(QString::fromUtf8("Usterka urz. przej."));
    okno.setFixedSize(145, 121);
    auto* etykieta = new QLabel(QString::fromUtf8("urządzenia przej. w km.:"), &okno);
    etykieta->move(8, 8);
    auto* lista = new QListWidget(&okno);
    lista->setGeometry(8, 24, 129, 57);
    for (const std::string& s : Dialog.Lista) lista->addItem(Q(s));
    // The row is set before the signal is connected, so showing the stored choice does not write
    // back to the model. A negative Wybrany sets no row.
    if (Dialog.Wybrany >= 0) lista->setCurrentRow(Dialog.Wybrany);
    QObject::connect(lista, &QListWidget::currentRowChanged, &okno, [&Dialog](int r) { Dialog.Wybrany = r; });
    // Clears the answer of an earlier showing. Closing the window by its frame or with Esc calls
    // no Przycisk, so Tag stays 0 and the function returns false.
    Dialog.Tag = 0;
    Dialog.Zamkniety = false;
    Przycisk(okno, "OK", 40, 88, [&Dialog] { Dialog.Przycisk(1); });
    okno.exec();
    return Dialog.Tag == 1;
}

bool PokazDialogWstrzymania(TLPDialogWstrzymania& Dialog) {
    QDialog okno;
    okno.setWindowTitle(QString::fromUtf8("Wstrzymanie wyprawiania"));
    okno.setFixedSize(193, 177);
    const auto pole = [&okno](const char* Tekst, int32_t y) {
        auto* c = new QCheckBox(QString::fromUtf8(Tekst), &okno);
        c->move(8, y);
        return c;
    };
    QCheckBox* wszystkie = pole("wszystkich pociągów", 8);
    QCheckBox* poTorze = pole("po torze:", 40);
    QCheckBox* jadaceDo = pole("poc. jadących do:", 64);
    QCheckBox* konczace = pole("poc. kończących bieg", 88);
    QCheckBox* towarowe = pole("pociągów towarowych", 112);
    auto* tor = new QLineEdit(Q(Dialog.Tor), &okno);
    tor->setGeometry(124, 39, 61, tor->sizeHint().height());
    auto* cele = new QComboBox(&okno);
    cele->setEditable(false);
    cele->setGeometry(124, 63, 61, cele->sizeHint().height());
    for (const std::string& s : Dialog.Cele) cele->addItem(Q(s));
    // Adding the first item to an empty combo box selects it, so the model's index has to be set
    // after the loop. The signal is still unconnected here, and ZmianaCelu is not called for it.
    cele->setCurrentIndex(Dialog.Cel);
    // The boxes show the model after every change the user makes.
    const auto pokaz = [&] {
        // Signals stay blocked until pokaz returns, so writing the model's values into the boxes
        // cannot look like a change made by the user.
        const QSignalBlocker b1(wszystkie), b2(poTorze), b3(jadaceDo), b4(konczace), b5(towarowe);
        wszystkie->setChecked(Dialog.Wszystkie);
        poTorze->setChecked(Dialog.PoTorze);
        jadaceDo->setChecked(Dialog.JadaceDo);
        konczace->setChecked(Dialog.Konczace);
        towarowe->setChecked(Dialog.Towarowe);
    };
    pokaz();
    const auto klik = [&](QCheckBox* c, void (TLPDialogWstrzymania::*Regula)()) {
        // Regula is a parameter of klik and must be copied, since klik has returned long before a
        // click arrives. Dialog and pokaz can be held by reference because they outlive exec.
        QObject::connect(c, &QCheckBox::clicked, &okno, [&, Regula] {
            (Dialog.*Regula)();
            pokaz();
        });
    };
    klik(wszystkie, &TLPDialogWstrzymania::KlikWszystkie);
    klik(poTorze, &TLPDialogWstrzymania::KlikPoTorze);
    klik(jadaceDo, &TLPDialogWstrzymania::KlikJadaceDo);
    klik(konczace, &TLPDialogWstrzymania::KlikKonczace);
    klik(towarowe, &TLPDialogWstrzymania::KlikTowarowe);
    // pokaz rewrites only the check boxes, so typing neither moves the cursor nor triggers this
    // handler again.
    QObject::connect(tor, &QLineEdit::textChanged, &okno, [&](const QString& t) {
        Dialog.ZmianaToru(t.toStdString());
        pokaz();
    });
    QObject::connect(cele, &QComboBox::currentIndexChanged, &okno, [&](int i) {
        Dialog.ZmianaCelu(i);
        pokaz();
    });
    Dialog.Tag = 0;
    Dialog.Zamkniety = false;
    Przycisk(okno, "OK", 32, 144, [&Dialog] { Dialog.Przycisk(1); });
    Przycisk(okno, "Anuluj", 97, 144, [&Dialog] { Dialog.Przycisk(2); });
    okno.exec();
    return Dialog.Tag == 1;
}

void UstawPytaniaOkien(TLPost& LP) {
    LP.Pytania.Potwierdz = [](const std::string& Podpis, const std::string& Tresc) {
        return ConfirmBox(Podpis, Tresc, 33);
    };
    LP.Pytania.Usterka = PokazDialogUsterki;
    LP.Pytania.Wstrzymanie = PokazDialogWstrzymania;
    LP.Pytania.Tekst = [](const std::string& Podpis, const std::string& Pytanie, std::string& Tekst,
                          int32_t Szerokosc) {
        // A marker that is not ordinary typed text stands for a cancelled prompt, so an empty
        // entry still counts as an answer.
        const std::string anuluj = "\x01";
        std::string wynik;
        InputBoxStr(Podpis, Pytanie, Tekst, wynik, anuluj, false, Szerokosc, true);
        // On cancel Tekst keeps its old value; otherwise it takes the entry, even an empty one.
        if (wynik == anuluj) return false;
        Tekst = wynik;
        return true;
    };
}
