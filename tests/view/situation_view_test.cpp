// The situation view model: creation with the default rolling stock,
// connecting the station model, areas, the one-time configuration, the
// placing dialog's presets and the handlers of renumbered consists and
// brake shoes.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/state_stream.h"
#include "tests/view/support/view_support.h"
#include "view/situation_view.h"

namespace situation_view_test {

namespace {

using view_test::TLogi;
using view_test::TWyslane;

TEST(SituationView, CreationFillsTheDefaultRollingStock)
{
    TPSTeren v;
    const TFormPSTUstaw& d = v.FormaUstaw();
    // Stopping here on a wrong size protects the reads of elements 0 and 28 below, the two ends of
    // the table.
    ASSERT_EQ(d.Pojazdy().size(), 29u);
    EXPECT_EQ(d.lbPojazdy.Pozycje.size(), 29u);
    EXPECT_EQ(d.Pojazdy()[0].etykieta, "EU07");
    EXPECT_EQ(d.Pojazdy()[0].definicja, "EU07[p=2000][m=80][vm=125],3,2");
    EXPECT_EQ(d.Pojazdy()[28].etykieta, "wag.ład.600m");
    EXPECT_FLOAT_EQ(d.Pojazdy()[28].dlugosc, 600.0f);
    std::vector<std::string> lok;
    std::vector<std::string> drezyny;
    // The labels are collected in table order, so the comparisons below fix both which vehicles
    // carry each flag and their sequence.
    for (const TPSTUPoj& p : d.Pojazdy()) {
        if (p.lok) lok.push_back(p.etykieta);
        if (p.drezyna) drezyny.push_back(p.etykieta);
    }
    EXPECT_EQ(lok, (std::vector<std::string>{"EU07", "ET22", "ET41", "EP09", "EU44", "M62", "SM42"}));
    EXPECT_EQ(drezyny, (std::vector<std::string>{"WM-15A", "MITOR"}));
    EXPECT_EQ(d.lbZestawienie.Pozycje, TOUArrayOfString{"WM-15A"});
    EXPECT_EQ(d.lbZestawienie.Indeks, 0);
    EXPECT_TRUE(v.AutoPrzBezZapow);
    EXPECT_TRUE(v.FNieskonfigurowany);
    EXPECT_EQ(v.FMenuObiekt.Poc, -1);
    EXPECT_EQ(v.FMenuObiekt.Ploz, -1);
    EXPECT_FLOAT_EQ(v.FMenuObiekt.OdcT, 0.0f);
}

TEST(SituationView, ConnectingRefusesTakenEvents)
{
    {
        TSRK m;
        m.OnZmianaNrSk = [](TSRK*, int32_t, int32_t) {};
        // The view is declared after the model it points to, so it is destroyed first.
        TPSTeren v;
        try {
            v.PodlaczSRK(&m);
            FAIL() << "no exception";
        } catch (const EORVAError& e) {
            EXPECT_STREQ(e.what(), "PSTeren: zdarzenie TSRK.OnZmianaNrSk wykorzystane!");
        }
        // The refusal comes after the model pointer has been stored but before the second event is
        // touched, so the view keeps FSRK while OnZmianaNrPl stays empty.
        EXPECT_EQ(v.FSRK, &m);
        EXPECT_FALSE(m.OnZmianaNrPl);
        m.OnZmianaNrSk = nullptr;
    }
    {
        TSRK m;
        m.OnZmianaNrPl = [](TSRK*, int32_t, int32_t) {};
        TPSTeren v;
        try {
            v.PodlaczSRK(&m);
            FAIL() << "no exception";
        } catch (const EORVAError& e) {
            EXPECT_STREQ(e.what(), "PSTeren: zdarzenie TSRK.OnZmianaNrPl wykorzystane!");
        }
        // The events are taken one after the other: OnZmianaNrSk was free and is already connected
        // when the second one is refused, and the exception does not undo that.
        EXPECT_TRUE(m.OnZmianaNrSk);
    }
}

TEST(SituationView, AreasAreReplacedByExactName)
{
    TPSTeren v;
    v.DodajObszar("Nastawnia dysp.", MakeViewRecord(0, 0, 5, 0, 1, 800, 600));
    // This name differs only in the case of its first letter, and that is enough to make it a
    // separate area.
    v.DodajObszar("nastawnia dysp.", MakeViewRecord(1, 1, 5, 0, 1, 800, 600));
    v.DodajObszar("Nastawnia dysp.", MakeViewRecord(500, 7, 2, 0, 1, 800, 600));
    // The third call found the first name again and overwrote its view in place: still two areas,
    // with entry 0 now at CX 500 and zoom 2.
    ASSERT_EQ(v.FObszary.size(), 2u);
    EXPECT_EQ(v.FObszary[0].Nazwa, "Nastawnia dysp.");
    EXPECT_DOUBLE_EQ(v.FObszary[0].Widok.CX, 500.0);
    EXPECT_FLOAT_EQ(v.FObszary[0].Widok.Zoom, 2.0f);
}

TEST(SituationView, ConfigurationHappensOnce)
{
    TPSTeren v;
    v.Konfiguruj(false, true, "", 9900, nullptr);
    // Each argument differs from the first call, so any value taken over would show below; the
    // number, for one, would turn from 9900 into 100.
    v.Konfiguruj(true, false, "X", 100, nullptr);
    EXPECT_TRUE(v.FSieciowy);
    EXPECT_FALSE(v.FZdalny);
    EXPECT_EQ(v.FormaUstaw().edtNumer, "9900");
    EXPECT_FALSE(v.FormaUstaw().ZdalnyNadrz);

    TPSTeren w;
    // Showing the dialog before any configuration uses up the one-time setup with the number 100,
    // so the Konfiguruj call that follows has no effect.
    w.PokazUstawSklad(-1, -1, "", "", "");  // configures itself as a local view
    EXPECT_FALSE(w.FNieskonfigurowany);
    EXPECT_EQ(w.FormaUstaw().edtNumer, "100");
    w.Konfiguruj(false, true, "", 9900, nullptr);
    EXPECT_FALSE(w.FSieciowy);
    EXPECT_EQ(w.FormaUstaw().edtNumer, "100");
}

// Connects a view to the demo station, so that changes made through m reach the view's handlers.
// The view belongs to the derived fixture and m to its base, so the view is destroyed before the
// model it points to.
class SituationViewOnPost : public view_test::Jarzebin {
protected:
    void SetUp() override
    {
        view_test::Jarzebin::SetUp();
        v.PodlaczSRK(&m);
    }
    // The reference stays valid while more windows are added, because the list holds pointers and
    // growing it does not move the windows themselves.
    TFormPSTSklad& Okno(int32_t id, const std::string& nazwa)
    {
        v.FFormySkladu.push_back(std::make_unique<TFormPSTSklad>());
        TFormPSTSklad& f = *v.FFormySkladu.back();
        f.Id = id;
        f.Nazwa = nazwa;
        return f;
    }
    TSRKPocInfo Info(int32_t nr, const std::string& nazwa)
    {
        TSRKPocInfo i;
        i.nr = nr;
        i.nazwa = nazwa;
        return i;
    }

    TPSTeren v;
};

TEST_F(SituationViewOnPost, PlacingDialogPresets)
{
    // Both directions share the name Olszanka and differ in track and in the fifth text, so only
    // that text can tell the dialog which one to preselect.
    v.DodajKierunek("", "Olszanka", "OL", "1", "OL_JR", false, false, true, true, true, false);
    v.DodajKierunek("", "Olszanka", "OL", "2", "OL_2", false, false, true, true, false, false);
    v.Konfiguruj(false, false, "", 9900, nullptr);
    TFormPSTUstaw& d = v.FormaUstaw();
    // The signal choice is switched off first, so finding rbUstawSygn set afterwards proves that
    // passing "D1" switched it on.
    d.WybierzSygnal(false);
    v.PokazUstawSklad(120, 40, "", "D1", "OL_2");
    EXPECT_TRUE(d.Widoczny());
    EXPECT_EQ(d.Lewo, 120);
    EXPECT_EQ(d.Gora, 40);
    EXPECT_EQ(d.edtUstawSygn, "D1");
    EXPECT_TRUE(d.rbUstawSygn);
    // "OL_2" matches the second direction, whose track "2" is what the box shows.
    EXPECT_EQ(d.cbPoTorze.Tekst(), "2");
    v.PokazUstawSklad(-1, -1, "", "", "");
    EXPECT_EQ(d.Lewo, 120);  // left where it was
}

TEST_F(SituationViewOnPost, RemovedConsistClosesItsWindowsAndRenumbersTheLast)
{
    ASSERT_EQ(Utworz("A", "SM42,3,1", "t1", 100.0f), 0);
    ASSERT_EQ(Utworz("B", "SM42,3,1", "t1", 200.0f), 1);
    ASSERT_EQ(Utworz("C", "SM42,3,1", "t2b", 100.0f), 2);
    TFormPSTSklad& okA = Okno(0, "A");
    TFormPSTSklad& okC = Okno(2, "C");
    v.FMenu = {{"A", 101, true}, {"Plus", 201, true}, {"Połącz", 110, true}};
    // The menu refers to the consist about to be removed. Were this number kept, it would silently
    // point at C once C takes over number 0.
    v.FMenuObiekt.Poc = 0;
    TLogi logi;
    // One removal raises two events in a fixed order: 0 becomes -1, then the last consist moves
    // from 2 to 0. The window of A must be marked under the first event, before C's window also
    // gets Id 0. B keeps its number and causes no event.
    m.UsunPoc(0);
    EXPECT_EQ(logi.Teksty(), (std::vector<std::string>{"ZmianaNrSk 0->-1", "ZmianaNrSk 2->0"}));
    // The window is only marked for closing and stays in the list, so okA can still be read here.
    EXPECT_TRUE(okA.ZnacznikZamkniecia);
    EXPECT_FALSE(okC.ZnacznikZamkniecia);
    EXPECT_EQ(okC.Id, 0);
    EXPECT_EQ(v.FMenuObiekt.Poc, -1);
    EXPECT_FALSE(v.FMenu[0].Wlaczona);
    EXPECT_TRUE(v.FMenu[1].Wlaczona);
    EXPECT_FALSE(v.FMenu[2].Wlaczona);
}

TEST_F(SituationViewOnPost, NetworkedViewTellsRemoteViewsAboutRenumbering)
{
    v.Konfiguruj(false, true, "", 9900, nullptr);
    std::vector<TWyslane> wyslane;
    view_test::Nagrywaj(v, wyslane);
    // The numbers are out of order and 3 is already taken, so renumbering 2 to 3 has to deal with
    // a collision in both the buffer and the watched list.
    v.FBufPocInfo = {Info(0, "A"), Info(3, "D"), Info(2, "C"), Info(1, "B")};
    v.FKontrolowane = {2, 0, 3};
    TLogi logi;

    v.sSRKZmianaNrSk(2, 3);  // an entry 3 is there already: exactly one stays
    ASSERT_EQ(wyslane.size(), 1u);
    // After the leading byte come the old number 2 as four bytes, low byte first, a flag byte of 1
    // and the new number 3 in the same form; the remaining bytes are zero.
    const TOUArrayOfByte oczekiwane{5, 2, 0, 0, 0, 1, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(wyslane[0].dane, oczekiwane);
    EXPECT_EQ(wyslane[0].post, "");
    std::vector<std::string> bufor;
    for (const TSRKPocInfo& b : v.FBufPocInfo) bufor.push_back(std::to_string(b.nr) + b.nazwa);
    // D, the former holder of 3, is gone, and C carries that number now, placed after B.
    EXPECT_EQ(bufor, (std::vector<std::string>{"0A", "1B", "3C"}));
    // The 2 turns into 3 where it stands and the later 3 is dropped, so {2, 0, 3} becomes {3, 0}
    // with no number watched twice.
    EXPECT_EQ(v.FKontrolowane, (TOUArrayOfInteger{3, 0}));  // 3 was watched already

    v.sSRKZmianaNrSk(0, -1);
    ASSERT_EQ(wyslane.size(), 2u);
    // Reading starts behind the leading byte, and each read moves pos on to the next value, so the
    // calls must keep this order.
    int32_t pos = 1;
    EXPECT_EQ(BufReadInt(wyslane[1].dane, pos), 0);
    EXPECT_TRUE(BufReadBool(wyslane[1].dane, pos));
    EXPECT_EQ(BufReadInt(wyslane[1].dane, pos), -1);
    bufor.clear();
    for (const TSRKPocInfo& b : v.FBufPocInfo) bufor.push_back(std::to_string(b.nr) + b.nazwa);
    EXPECT_EQ(bufor, (std::vector<std::string>{"1B", "3C"}));
    EXPECT_EQ(v.FKontrolowane, TOUArrayOfInteger{3});

    // Number 0 was freed by the removal just before, so this renumbering meets no collision.
    v.sSRKZmianaNrSk(3, 0);
    EXPECT_EQ(v.FKontrolowane, TOUArrayOfInteger{0});
    // Each call logs the event and then one line for the buffer. The loss of D in the first call
    // leaves no line of its own.
    EXPECT_EQ(logi.Teksty(),
              (std::vector<std::string>{"ZmianaNrSk 2->3", "Lista: zmiana nr 2->3 (nazwa=C)", "ZmianaNrSk 0->-1",
                                        "Lista: usun n=0 nazwa=A", "ZmianaNrSk 3->0",
                                        "Lista: zmiana nr 3->0 (nazwa=C)"}));
}

TEST_F(SituationViewOnPost, LocalViewSendsNothingOnRenumbering)
{
    v.Konfiguruj(false, false, "", 9900, nullptr);
    std::vector<TWyslane> wyslane;
    view_test::Nagrywaj(v, wyslane);
    v.FBufPocInfo = {Info(2, "C")};
    v.FKontrolowane = {2};
    // A removal would take the entry out of a networked view, as in the test above. Here the
    // buffer and the watched list must both keep number 2.
    v.sSRKZmianaNrSk(2, -1);
    EXPECT_TRUE(wyslane.empty());
    EXPECT_EQ(v.FBufPocInfo.size(), 1u);
    EXPECT_EQ(v.FKontrolowane, TOUArrayOfInteger{2});
}

TEST_F(SituationViewOnPost, RemovedBrakeShoeDisablesItsMenuEntry)
{
    m.PodlozPloz(Odc("t1"), 0.5f);
    m.PodlozPloz(Odc("t1"), 0.6f);
    v.FMenu = {{"Usuń płoz hamulcowy", 304, true}, {"Postaw tarczę D1", 301, true}};
    // The menu refers to the second shoe, which is the one that gets a new number when shoe 0 is
    // taken away.
    v.FMenuObiekt.Ploz = 1;
    m.UsunPloz(0);  // the last shoe moves into place 0
    // The menu follows its shoe from 1 to 0, and the entry stays enabled because that shoe still
    // exists.
    EXPECT_EQ(v.FMenuObiekt.Ploz, 0);
    EXPECT_TRUE(v.FMenu[0].Wlaczona);
    // This time the menu's own shoe goes, so its number becomes -1 and entry 304 is switched off,
    // while 301, which needs no shoe, stays on.
    m.UsunPloz(0);
    EXPECT_EQ(v.FMenuObiekt.Ploz, -1);
    EXPECT_FALSE(v.FMenu[0].Wlaczona);
    EXPECT_TRUE(v.FMenu[1].Wlaczona);
}

}  // namespace

}  // namespace situation_view_test
