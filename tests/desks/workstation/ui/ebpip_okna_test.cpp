// The queue window's three windows (offscreen): the queue window's controls
// at their places, the train picker run modally and answered by a double
// click and by typing, the target picker's choice, and the frame's close
// reported once.

#include "desks/workstation/ui/ebpip_okna.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QListWidget>
#include <QTableWidget>
#include <QTimer>
#include <map>
#include <memory>

#include "tests/support/qt_env.h"

namespace ebpip_okna_test {

namespace {

// The fixture stands in for the post: numery holds each field's queue, and the two callbacks let
// the model read it and write it back. A number chosen in a picker therefore ends up in the map as
// well as in Kolejka.
class OknaPIP : public ::testing::Test {
protected:
    void SetUp() override
    {
        EnsureQtApp();
        InstallEBPIPWindows();
        p = std::make_unique<TEBPIP>();
        p->DodajPole("a_1", "Pole A", {}, {"b_1"});
        p->DodajPole("b_1", "Pole B", {}, {});
        // operator[] creates a missing entry, so a field without numbers, such as b_1, answers
        // with an empty list.
        p->OnSprNumeryPola = [this](TEBPIP* s, const std::string& n) { s->UstawNumery(n, numery[n]); };
        p->OnZmienNumeryPola = [this](TEBPIP*, const std::string& n, const TOUArrayOfString& v) { numery[n] = v; };
        numery["a_1"] = {"11"};
        p->DodajPociag("205", "osobowy");
        p->DodajPociag("3101", "EIC");
        // Shown after the callbacks and the number 11 are in place, because the first test expects
        // 11 in the list without any further call.
        p->Pokaz("a_1");
        o = dynamic_cast<TEBPIPOknaQt*>(p->Okna());
        ASSERT_NE(o, nullptr);
    }
    void TearDown() override
    {
        // o is a plain pointer got from the model, so nothing may use it after this reset.
        p.reset();
        EBPIPOkna() = nullptr;
    }
    // Runs Akcja once the modal dialog is up.
    void Potem(std::function<void()> Akcja) { QTimer::singleShot(0, std::move(Akcja)); }

    std::unique_ptr<TEBPIP> p;
    TEBPIPOknaQt* o = nullptr;
    std::map<std::string, TOUArrayOfString> numery;
};

TEST_F(OknaPIP, TheQueueWindowShowsTheFieldAtItsPlaces)
{
    QDialog* k = o->Kolejka();
    EXPECT_TRUE(k->isVisible());
    EXPECT_EQ(k->windowTitle().toStdString(), "Kolejki w systemie");
    EXPECT_EQ(k->size(), QSize(275, 255));
    EXPECT_EQ(o->Wybor->geometry().topLeft(), QPoint(12, 40));
    EXPECT_EQ(o->ListaKolejki->geometry(), QRect(12, 72, 170, 109));
    EXPECT_EQ(o->Wybor->currentText().toStdString(), "Pole A");
    ASSERT_EQ(o->ListaKolejki->count(), 1);
    EXPECT_EQ(o->ListaKolejki->item(0)->text().toStdString(), "11");
    // The check box refills the selector through the model.
    o->Wszystkie->setChecked(true);
    EXPECT_TRUE(p->Wszystkie);
    EXPECT_EQ(o->Wybor->count(), 2);
}

TEST_F(OknaPIP, TheTrainPickerAnswersADoubleClickAndTyping)
{
    // Queued before Przycisk(101), which does not return while the modal picker is up; the zero
    // timer fires inside the picker's own event loop.
    Potem([this] {
        ASSERT_TRUE(o->Pociagi()->isVisible());
        EXPECT_EQ(o->Siatka->rowCount(), 4);  // the title, 205, 3101, 11
        EXPECT_EQ(o->Siatka->item(0, 3)->text().toStdString(), "Typ pociągu:");
        EXPECT_EQ(o->Siatka->item(2, 3)->text().toStdString(), "EIC");
        // The title takes row 0 and 205 row 1, so row 2 is 3101, which is then appended behind 11.
        emit o->Siatka->cellDoubleClicked(2, 0);
    });
    p->Przycisk(101);
    EXPECT_EQ(p->Kolejka, (TOUArrayOfString{"11", "3101"}));
    Potem([this] {
        // 205 is the only listed number that begins with 2, so one digit and Return are enough to
        // choose it.
        for (const int k : {Qt::Key_2, Qt::Key_Return}) {
            QKeyEvent e(QEvent::KeyPress, k, Qt::NoModifier);
            QApplication::sendEvent(o->Siatka, &e);
        }
    });
    p->Przycisk(101);
    EXPECT_EQ(p->Kolejka, (TOUArrayOfString{"11", "3101", "205"}));
    EXPECT_FALSE(o->Pociagi()->isVisible());
}

TEST_F(OknaPIP, TheTargetPickerChoosesAndTheFrameClosesOnce)
{
    Potem([this] {
        ASSERT_EQ(o->ListaCelow->count(), 1);
        EXPECT_EQ(o->ListaCelow->item(0)->text().toStdString(), "->   Pole B");
        // The row has to be current before Przycisk(302) confirms the choice, still inside the
        // modal loop.
        o->ListaCelow->setCurrentRow(0);
        p->Przycisk(302);
    });
    // Index 0 is the number 11, the only one queued; moving it to b_1 leaves Kolejka empty and one
    // record in Przeniesienia.
    p->KolejkaIndeks = 0;
    p->Przycisk(103);
    EXPECT_TRUE(p->Kolejka.empty());
    ASSERT_EQ(p->Przeniesienia.size(), 1u);
    EXPECT_EQ(p->Przeniesienia[0].Cel, "b_1");
    int zamkniecia = 0;
    p->OnZamknieto = [&](TEBPIP*) { ++zamkniecia; };
    o->Kolejka()->close();
    EXPECT_EQ(zamkniecia, 1);
    EXPECT_FALSE(p->KolejkaWidoczna);
}

}  // namespace

}  // namespace ebpip_okna_test
