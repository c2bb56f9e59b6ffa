// The dialogs "Ustalenie rozkładu jazdy" offscreen: the proposals shown, a
// choice of direction, the return ticked by typing its number, a refusal
// keeping the dialog open, "OK" and "Anuluj", and the carrier typed in the
// "uruchom" dialog.

#include "timetable/ui/uruchpoc_okna.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "core/messages.h"
#include "core/utils.h"
#include "tests/support/qt_env.h"
#include "timetable/uruchpoc.h"

namespace uruchpoc_okna_test {

// The expected texts hold Polish letters as UTF-8, so they are decoded explicitly before being
// compared with what the widgets return.
QString Q(const char* t) { return QString::fromUtf8(t); }

class TStacjaO : public TUPStacja {
public:
    std::vector<std::string> Numery;
    // Track "1" is the one this station knows; for other names the -1 means there is no such
    // track.
    int32_t IndeksToru(const std::string& Nazwa) const override { return Nazwa == "1" ? 0 : -1; }
    // Keeps the number alone, enough to tell which neighbour received which train.
    void DodajPociag(const std::string&, bool, bool, const std::string& Numer, int32_t, int32_t, int32_t,
                     const std::string&, const std::string&, const std::string&, const std::string&,
                     const std::string&, const std::string&) override
    {
        Numery.push_back(Numer);
    }
};

class TLinieO : public TUPLinie {
public:
    TStacjaO Stacje[2];
    int32_t IndeksPostR(const std::string& Nazwa) const override
    {
        return Nazwa == "Olszanka" ? 0 : Nazwa == "Brzezie" ? 1 : -1;
    }
    std::string NazwaPostR(int32_t n) const override { return n == 0 ? "Olszanka" : "Brzezie"; }
    // The interface is const but hands out a station to be changed, hence the cast; the tests then
    // read the same Stacje entries directly.
    TUPStacja* PostR(int32_t n) const override { return const_cast<TStacjaO*>(&Stacje[n == 0 ? 0 : 1]); }
    std::string ListaTorowPostR(int32_t, bool, bool) const override { return "1"; }
};

// Registers itself as the message box provider for its lifetime and clears the registration on
// destruction. Copying is deleted because a destroyed copy would unregister the one still in use.
class TBledy : public TOUMsgBoxProvider {
public:
    TBledy() { SetMsgBoxProvider(this); }
    ~TBledy() override { SetMsgBoxProvider(nullptr); }
    TBledy(const TBledy&) = delete;
    TBledy& operator=(const TBledy&) = delete;
    int32_t Show(const std::string& Caption, const std::string& Text, int32_t) override
    {
        Teksty.push_back(Caption + "|" + Text);
        // Answering Yes at once means that no box waits for a user and that a question would let
        // the dialog go on.
        return IDYES;
    }
    std::vector<std::string> Teksty;
};

class UPOkna : public ::testing::Test {
protected:
    void SetUp() override
    {
        EnsureQtApp();
        // Must come before the configuration lines, which are ignored while no neighbour lines are
        // connected. There is no timetable here, so a number counts as taken only if it is in
        // M.Numery.
        M.Polacz("Jarzebin", "Jarzębin", &L, nullptr);
        // The part after "powr" also makes a startable train, so this line feeds both dialogs:
        // 70001 as an arrival and 70002 as a start towards Olszanka.
        M.WczytajWpis("przyslij loks Olszanka 7 Olszanka 15 LTS P 70001 SM42 powr 70002");
        M.WczytajWpis("przyslij loks Brzezie 8 Brzezie 15 LTM P 60001 SM42 powr 60002");
        M.WczytajWpis("uruchom Brzezie 8 TMS \"Przewoźnik B\" 441101");
        // Day 45000 at 10:00, from which the dialogs propose 12:00 for an arrival and 11:00 for a
        // start.
        M.UstawCzas(0, 0, 45000 + 10.0 / 24);
        UzyjOkienUruchPoc(M);
    }
    template <class T>
    T* K(QWidget* Okno, const char* Nazwa)
    {
        // Looks the widget up by object name and type. The check is EXPECT because ASSERT cannot
        // be used in a function that returns a value.
        T* k = Okno->findChild<T*>(Nazwa);
        EXPECT_NE(k, nullptr) << Nazwa;
        return k;
    }

    // Declared before M so that it is destroyed after it, since M was given its address.
    TLinieO L;
    TUruchPoc M;
    TBledy B;
};

TEST_F(UPOkna, TheSendDialog)
{
    M.Pokaz("loks");
    auto* okno = dynamic_cast<TUPOknoPrzyslij*>(M.OknoPrzyslij.get());
    ASSERT_NE(okno, nullptr);
    EXPECT_TRUE(okno->isVisible());
    EXPECT_EQ(okno->windowTitle(), Q("Ustalenie rozkładu jazdy"));
    EXPECT_EQ(okno->size(), QSize(249, 257));
    auto* kier = K<QComboBox>(okno, "cbKierPrzyj");
    EXPECT_EQ(kier->geometry(), QRect(72, 29, 168, 23));
    EXPECT_EQ(kier->count(), 2);
    EXPECT_EQ(K<QLineEdit>(okno, "edNumerPrzyj")->text(), Q("70001"));
    EXPECT_EQ(K<QLineEdit>(okno, "edGodzPrzyj")->text(), Q("12:00"));
    EXPECT_EQ(K<QLineEdit>(okno, "edNrToru")->text(), Q("1"));
    auto* powrot = K<QCheckBox>(okno, "chkPowrot");
    EXPECT_TRUE(powrot->isChecked());
    EXPECT_EQ(K<QPushButton>(okno, "btnAnuluj")->geometry(), QRect(126, 224, 83, 25));

    // Choosing Brzezie: its category, number and return follow.
    kier->setFocus();
    // A real key press, so the change takes the user's path through the widget into the dialog's
    // data and back to the dependent fields.
    QTest::keyClick(kier, Qt::Key_Down);
    EXPECT_EQ(M.DlgPrzyslij.KierPrzyj.Tekst(), "Brzezie");
    EXPECT_EQ(K<QComboBox>(okno, "cbKatPrzyj")->currentText(), Q("LTM"));
    EXPECT_EQ(K<QLineEdit>(okno, "edNumerPrzyj")->text(), Q("60001"));
    EXPECT_EQ(K<QComboBox>(okno, "cbKierPowr")->currentText(), Q("Brzezie"));
    EXPECT_EQ(K<QLineEdit>(okno, "edNumerPowr")->text(), Q("60002"));

    // Unticking the return, then typing its number ticks it again.
    QTest::mouseClick(powrot, Qt::LeftButton, {}, QPoint(5, powrot->height() / 2));
    EXPECT_FALSE(M.DlgPrzyslij.Powrot);
    // The digit lands behind the proposed 60002, which gives 600024.
    QTest::keyClick(K<QLineEdit>(okno, "edNumerPowr"), Qt::Key_4);
    EXPECT_TRUE(M.DlgPrzyslij.Powrot);
    EXPECT_TRUE(powrot->isChecked());
    EXPECT_EQ(M.DlgPrzyslij.NumerPowr, "600024");

    // A bad arrival time is refused and the dialog stays.
    auto* godz = K<QLineEdit>(okno, "edGodzPrzyj");
    // Selecting first makes the typed text replace the old time instead of extending it.
    godz->selectAll();
    QTest::keyClicks(godz, "xx");
    QTest::mouseClick(K<QPushButton>(okno, "btnOK"), Qt::LeftButton);
    EXPECT_EQ(B.Teksty, std::vector<std::string>{"Błąd|Godzina przyjazdu nieprawidłowa."});
    EXPECT_TRUE(okno->isVisible());
    godz->selectAll();
    QTest::keyClicks(godz, "12:30");
    // Fixes the random draw used when a train is handed over; it is reset right after the click so
    // that other tests are not affected.
    SetRandomSource([](int32_t) { return 0; });
    QTest::mouseClick(K<QPushButton>(okno, "btnOK"), Qt::LeftButton);
    SetRandomSource(nullptr);
    EXPECT_FALSE(okno->isVisible());
    // Index 1 is Brzezie. The arriving train is handed over there, while the return, which starts
    // here, is only remembered in M.Numery.
    EXPECT_EQ(L.Stacje[1].Numery, std::vector<std::string>{"60001"});
    EXPECT_EQ(M.Numery, (TOUArrayOfString{"60001", "600024"}));
}

TEST_F(UPOkna, TheStartDialog)
{
    M.PokazUruchomienie();
    auto* okno = dynamic_cast<TUPOknoUruchom*>(M.OknoUruchom.get());
    ASSERT_NE(okno, nullptr);
    EXPECT_TRUE(okno->isVisible());
    EXPECT_EQ(okno->size(), QSize(249, 188));
    EXPECT_EQ(K<QComboBox>(okno, "cbKier")->currentText(), Q("Olszanka"));
    EXPECT_EQ(K<QLineEdit>(okno, "edGodz")->text(), Q("11:00"));
    auto* przewoznik = K<QComboBox>(okno, "cbPrzewoznik");
    EXPECT_TRUE(przewoznik->isEditable());
    // Three startable trains but two carriers: "P" comes from both return parts and is listed
    // once, beside "Przewoźnik B".
    EXPECT_EQ(przewoznik->count(), 2);
    // A carrier of one's own, typed.
    przewoznik->lineEdit()->selectAll();
    QTest::keyClicks(przewoznik->lineEdit(), "Inny");
    EXPECT_EQ(M.DlgUruchom.Przewoznik, "Inny");
    QTest::mouseClick(K<QPushButton>(okno, "btnOK"), Qt::LeftButton);
    EXPECT_TRUE(B.Teksty.empty());
    EXPECT_FALSE(okno->isVisible());
    // The proposal for Olszanka, the first direction, taken from the return part of the first
    // "przyslij" line.
    EXPECT_EQ(M.Numery, TOUArrayOfString{"70002"});
    // "Anuluj" closes without a train.
    M.PokazUruchomienie();
    // Uses the pointer from the first opening, so the test relies on the second one showing the
    // same window object.
    QTest::mouseClick(K<QPushButton>(okno, "btnAnuluj"), Qt::LeftButton);
    EXPECT_FALSE(okno->isVisible());
    EXPECT_FALSE(M.DlgUruchom.Widoczny);
    // Still just 70002: a proposed number is remembered on "OK", not when the dialog is shown.
    EXPECT_EQ(M.Numery.size(), 1u);
}

}  // namespace uruchpoc_okna_test
