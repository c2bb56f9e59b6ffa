// The window "Lista usterek" offscreen: its pages and controls at their
// places, a check box and a push button clicked, the mixed state of a box,
// the status line, the status word drawn in red, the buttons at the foot.

#include "timetable/ui/lust_okno.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include "core/utils.h"
#include "tests/support/qt_env.h"
#include "timetable/lust.h"

namespace lust_okno_test {

QString Q(const char* t) { return QString::fromUtf8(t); }

class LUstOknoQt : public ::testing::Test {
protected:
    void SetUp() override
    {
        EnsureQtApp();
        L.WersjaP = true;
        Zw = L.DodajTypObj("Zwrotnice, wykolejnice", false);
        L.DodajTypUst(Zw, "brak pracy napędu", false, false, false, false);
        L.DodajTypUst(Zw, "zablokowanie iglic", false, false, false, false);
        L.DodajTypUst(Zw, "Sygnalizacja rozprucia", true, false, false, false);
        L.UstawPoleObiektow(Zw, -1, -1, 1);
        L.DodajObiekt(Zw, "Z1", 0, 0);
        L.DodajObiekt(Zw, "Z2", 1, 0);
        Og = L.DodajTypObj("Stany i zdarzenia ogólne", true);
        L.DodajTypUst(Og, "Przepalenie losowej żarówki pulpitu", true, false, false, false);
        L.DodajObiekt(Og, "og", 0, -1);
        L.OnUsterka = [this](TLUst*, int32_t t, int32_t o, int32_t u, bool w, bool, bool&) {
            Zdarzenia.push_back(std::to_string(t) + "/" + std::to_string(o) + "/" + std::to_string(u) +
                                (w ? " +" : " -"));
        };
        UzyjOknaLUst(L);
        L.Pokaz(-1, -1, -1, -1);
        Okno = dynamic_cast<TLUstOknoQt*>(L.Okno());
        ASSERT_NE(Okno, nullptr);
    }
    template <class T>
    T* K(const QString& Nazwa)
    {
        T* k = Okno->findChild<T*>(Nazwa);
        EXPECT_NE(k, nullptr) << Nazwa.toStdString();
        return k;
    }

    TLUst L;
    int32_t Zw = -1, Og = -1;
    std::vector<std::string> Zdarzenia;
    TLUstOknoQt* Okno = nullptr;
};

TEST_F(LUstOknoQt, PagesAndControlsWhereTheyBelong)
{
    EXPECT_TRUE(Okno->isVisible());
    EXPECT_EQ(Okno->windowTitle(), Q("Lista usterek"));
    EXPECT_EQ(Okno->size(), QSize(530, 450));
    auto* strony = K<QTabWidget>("pcTypy");
    ASSERT_EQ(strony->count(), 2);
    EXPECT_EQ(strony->tabText(1), Q("Stany i zdarzenia ogólne"));
    auto* lista = K<QListWidget>("lstObiekty0");
    EXPECT_EQ(lista->geometry(), QRect(8, 24, 160, 286));
    EXPECT_EQ(lista->count(), 2);
    EXPECT_TRUE(lista->item(0)->isSelected());
    auto* box1 = K<QCheckBox>("kind1");
    EXPECT_EQ(box1->pos(), QPoint(184, 54));
    EXPECT_EQ(box1->text(), Q("zablokowanie iglic"));
    auto* przycisk = K<QPushButton>("kind2");
    EXPECT_EQ(przycisk->geometry(), QRect(184, 76, 324, 25));
    // The desk's page: no list, its button 500 wide at the left.
    EXPECT_FALSE(K<QListWidget>("lstObiekty1")->isVisibleTo(Okno));
    EXPECT_EQ(K<QPushButton>("kind100")->geometry(), QRect(8, 26, 500, 25));
    EXPECT_EQ(K<QPushButton>("btnLosowa")->geometry(), QRect(213, 52, 104, 25));
    EXPECT_EQ(K<QLabel>("lblStatus")->text(), Q("brak aktywnych usterek"));
}

TEST_F(LUstOknoQt, ClicksSetFaultsAndTheBoxesFollow)
{
    auto* lista = K<QListWidget>("lstObiekty0");
    auto* box = K<QCheckBox>("kind0");
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(5, box->height() / 2));
    EXPECT_EQ(Zdarzenia, std::vector<std::string>{"0/0/0 +"});
    EXPECT_TRUE(L.StanUsterki(Zw, 0, 0));
    EXPECT_EQ(box->checkState(), Qt::Checked);
    EXPECT_EQ(K<QLabel>("lblStatus")->text(), Q("1 aktywna usterka"));
    // Both objects selected: the box shows the mixed state; a click sets the
    // fault where it is missing.
    lista->selectAll();
    EXPECT_EQ(box->checkState(), Qt::PartiallyChecked);
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(5, box->height() / 2));
    EXPECT_EQ(Zdarzenia.back(), "0/1/0 +");
    EXPECT_EQ(box->checkState(), Qt::Checked);
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(5, box->height() / 2));
    EXPECT_FALSE(L.StanUsterki(Zw, 0, -1));
    EXPECT_EQ(box->checkState(), Qt::Unchecked);
    // A push button triggers the momentary kind on the selected objects.
    Zdarzenia.clear();
    QTest::mouseClick(K<QPushButton>("kind2"), Qt::LeftButton);
    EXPECT_EQ(Zdarzenia, (std::vector<std::string>{"0/0/2 +", "0/1/2 +"}));
    // "Zamknij" hides the window; Pokaz with an object shows its page with
    // only that object selected.
    QTest::mouseClick(K<QPushButton>("btnZamknij"), Qt::LeftButton);
    EXPECT_FALSE(Okno->isVisible());
    EXPECT_FALSE(L.OknoWidoczne());
    L.Pokaz(20, 30, Zw, 1);
    EXPECT_TRUE(Okno->isVisible());
    EXPECT_EQ(Okno->pos(), QPoint(20, 30));
    EXPECT_FALSE(lista->item(0)->isSelected());
    EXPECT_TRUE(lista->item(1)->isSelected());
}

TEST_F(LUstOknoQt, TheStatusWordOfAFaultyObjectIsRed)
{
    L.ZmienUsterke(Zw, 1, true, 1);
    auto* lista = K<QListWidget>("lstObiekty0");
    lista->clearSelection();
    const QRect wiersz = lista->visualItemRect(lista->item(1));
    const QImage obraz = lista->viewport()->grab().toImage();
    const auto czerwone = [&](int32_t Od, int32_t Do) {
        int32_t n = 0;
        for (int32_t x = wiersz.left() + Od; x < wiersz.left() + Do && x < obraz.width(); ++x) {
            for (int32_t y = wiersz.top(); y <= wiersz.bottom(); ++y) {
                const QColor c = obraz.pixelColor(x, y);
                if (c.red() > 200 && c.green() < 80 && c.blue() < 80) ++n;
            }
        }
        return n;
    };
    // "usterka" from 78 pixels in, in red; the text before it is not red, and
    // the working object's word is not red either.
    EXPECT_GT(czerwone(78, 150), 5);
    EXPECT_EQ(czerwone(0, 76), 0);
    const QRect pierwszy = lista->visualItemRect(lista->item(0));
    int32_t n = 0;
    for (int32_t x = pierwszy.left() + 78; x < pierwszy.left() + 150; ++x) {
        for (int32_t y = pierwszy.top(); y <= pierwszy.bottom(); ++y) {
            const QColor c = obraz.pixelColor(x, y);
            if (c.red() > 200 && c.green() < 80 && c.blue() < 80) ++n;
        }
    }
    EXPECT_EQ(n, 0);
}

}  // namespace lust_okno_test
