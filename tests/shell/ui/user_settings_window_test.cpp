// The window "Ustawienia" offscreen, made by the main window for its user
// settings: controls by kind and key on their grid, the settings shown,
// the user's edits, check boxes, sliders and buttons reaching the settings
// and the main window.

#include "shell/ui/user_settings_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>

#include <string>

#include "shell/ui/frm_main.h"
#include "tests/shell/shell_support.h"
#include "tests/support/qt_env.h"

namespace user_settings_window_test {

namespace {

using R = TRodzajKontrolkiUstawien;

class UserSettingsWindowTest : public ShellTest {
protected:
    void SetUp() override {
        EnsureQtApp();
        ShellTest::SetUp();
        AppCmdLine().SetArgs(k / "ORVA-KT", {});
        frm = std::make_unique<TfrmMain>();
        frm->FormCreate();
        // The empty program folder has no post: the start panel's box.
        okienka.Okienka.clear();
        frm->show();
        okno_ = dynamic_cast<TfrmUstawienia*>(Ustawienia().Widok());
        ASSERT_NE(okno_, nullptr);
    }
    void TearDown() override {
        frm.reset();
        ShellTest::TearDown();
    }
    TPUstaw& Ustawienia() { return *frm->Logika().FPUstaw; }
    template <class T>
    T* Kontrolka(R Rodzaj, int32_t Klucz) {
        return dynamic_cast<T*>(okno_->Kontrolka(Rodzaj, Klucz));
    }
    // Types the text over the edit's content, as the user would.
    static void Wpisz(QLineEdit* Edycja, const QString& Tekst) {
        Edycja->selectAll();
        QKeyEvent kasuj(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier);
        QApplication::sendEvent(Edycja, &kasuj);
        for (const QChar c : Tekst) {
            QKeyEvent klawisz(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QApplication::sendEvent(Edycja, &klawisz);
        }
    }

    TempDir k;
    std::unique_ptr<TfrmMain> frm;
    TfrmUstawienia* okno_ = nullptr;
};

TEST_F(UserSettingsWindowTest, AHiddenToolWindowWithItsControlsOnTheGrid) {
    EXPECT_FALSE(okno_->isVisible());
    EXPECT_EQ(okno_->parentWidget(), frm.get());
    EXPECT_TRUE(okno_->windowFlags() & Qt::Tool);
    EXPECT_EQ(okno_->windowTitle(), QStringLiteral("Ustawienia"));
    EXPECT_EQ(okno_->size(), QSize(312, 484));
    EXPECT_EQ(okno_->Etykiety.size(), 14u);
    EXPECT_EQ(okno_->Edycje.size(), 2u);
    EXPECT_EQ(okno_->Pola.size(), 11u);
    EXPECT_EQ(okno_->Suwaki.size(), 4u);
    EXPECT_EQ(okno_->Przyciski.size(), 3u);

    QSlider* glosnosc = Kontrolka<QSlider>(R::Suwak, TPUstaw::kGlosnosc);
    ASSERT_NE(glosnosc, nullptr);
    EXPECT_EQ(glosnosc->geometry(), QRect(156, 370, 125, glosnosc->height()));
    EXPECT_EQ(glosnosc->property("tag").toInt(), 14);
    EXPECT_EQ(glosnosc->maximum(), 10);
    QLineEdit* nazwisko = Kontrolka<QLineEdit>(R::Edycja, TPUstaw::kNazwisko);
    ASSERT_NE(nazwisko, nullptr);
    EXPECT_EQ(nazwisko->geometry().topLeft(), QPoint(136, 9));
    EXPECT_EQ(nazwisko->width(), 160);
    QPushButton* ok = Kontrolka<QPushButton>(R::Przycisk, TPUstaw::kOK);
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(ok->geometry(), QRect(22, 450, 90, 25));
    EXPECT_EQ(Kontrolka<QPushButton>(R::Przycisk, TPUstaw::kZapamietaj)->text(), QString::fromUtf8("Zapamiętaj"));
    EXPECT_EQ(Kontrolka<QCheckBox>(R::Pole, TPUstaw::kWylKoniec)->text(),
              QString::fromUtf8("Pomiń słowo \"Koniec\""));
    EXPECT_EQ(okno_->Kontrolka(R::Pole, TPUstaw::kOK), nullptr) << "a key of another kind";
}

TEST_F(UserSettingsWindowTest, TheUsersChoicesReachTheSettingsAndTheMainWindow) {
    TOknoGlowne& o = frm->Logika();
    Ustawienia().Pokaz();
    EXPECT_TRUE(okno_->isVisible());
    QLineEdit* nazwisko = Kontrolka<QLineEdit>(R::Edycja, TPUstaw::kNazwisko);
    QLineEdit* minuty = Kontrolka<QLineEdit>(R::Edycja, TPUstaw::kZapisCo);
    QCheckBox* zapis = Kontrolka<QCheckBox>(R::Pole, TPUstaw::kZapisCo);
    QSlider* usterki = Kontrolka<QSlider>(R::Suwak, TPUstaw::kUsterki);
    QSlider* glosnosc = Kontrolka<QSlider>(R::Suwak, TPUstaw::kGlosnosc);
    EXPECT_EQ(nazwisko->text(), QStringLiteral("Nowak")) << "the dispatcher of the settings file";
    EXPECT_TRUE(zapis->isChecked());
    EXPECT_EQ(minuty->text(), QStringLiteral("15"));
    EXPECT_EQ(usterki->value(), 5);
    EXPECT_EQ(glosnosc->value(), 10);

    // The volume follows its slider at once; the others wait for OK.
    glosnosc->setValue(3);
    EXPECT_FLOAT_EQ(Ustawienia().Glosnosc, 0.3f);
    usterki->setValue(10);
    EXPECT_FLOAT_EQ(Ustawienia().Usterki, 1.0f);

    Wpisz(nazwisko, QString::fromUtf8("Zając"));
    zapis->click();
    Kontrolka<QPushButton>(R::Przycisk, TPUstaw::kOK)->click();
    EXPECT_FALSE(okno_->isVisible());
    EXPECT_EQ(Ustawienia().Nazwisko, "Zając");
    EXPECT_EQ(o.FNazwaUz, "Zając");
    EXPECT_EQ(Ustawienia().ZapisCo, 0);
    EXPECT_FLOAT_EQ(Ustawienia().Usterki, 8.0f);

    // Shown again: no interval, an empty edit.
    Ustawienia().Pokaz();
    EXPECT_FALSE(zapis->isChecked());
    EXPECT_EQ(minuty->text(), QString());

    // Without a name "Zapamiętaj" refuses; with one it writes the file and
    // the window stays.
    Wpisz(nazwisko, QString());
    QPushButton* zapamietaj = Kontrolka<QPushButton>(R::Przycisk, TPUstaw::kZapamietaj);
    zapamietaj->click();
    ASSERT_EQ(okienka.Okienka.size(), 1u);
    EXPECT_EQ(okienka.Okienka[0].Text, "Należy wprowadzić nazwisko.");
    EXPECT_FALSE(std::filesystem::exists(k / "orva.ini"));
    Wpisz(nazwisko, QStringLiteral("Mazur"));
    zapamietaj->click();
    EXPECT_TRUE(okno_->isVisible());
    EXPECT_EQ(o.FNazwaUz, "Mazur");
    TPUstaw plik(k / "orva.ini");
    plik.Wczytaj();
    EXPECT_EQ(plik.Nazwisko, "Mazur");
    EXPECT_EQ(plik.ZapisCo, 0);

    // Reset puts the defaults into the controls; the volume slider moves
    // and the volume with it.
    glosnosc->setValue(4);
    Kontrolka<QPushButton>(R::Przycisk, TPUstaw::kReset)->click();
    EXPECT_EQ(glosnosc->value(), 10);
    EXPECT_FLOAT_EQ(Ustawienia().Glosnosc, 1.0f);
    EXPECT_EQ(nazwisko->text(), QString());
    EXPECT_TRUE(zapis->isChecked());
    EXPECT_EQ(o.FNazwaUz, "Mazur") << "the main window hears of the rest with OK";

    // Closing only hides the window.
    okno_->close();
    EXPECT_FALSE(okno_->isVisible());
    Ustawienia().Pokaz();
    EXPECT_TRUE(okno_->isVisible());
}

}  // namespace

}  // namespace user_settings_window_test
