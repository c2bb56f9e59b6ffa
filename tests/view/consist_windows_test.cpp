// The list window's and the consist control window's models: the requests
// they leave for the view, the command buttons' places and what each
// button sends or carries out.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/view/support/view_support.h"
#include "view/consist_windows.h"

namespace consist_windows_test {

namespace {

// The window carries nothing out itself: a click leaves a number in Zadanie, 1 for showing and 2
// for control, and the chosen consist's name in ZadanieNazwa. Zadanie stays 0 while no request is
// waiting.
TEST(ConsistList, RequestsNeedASelectedDataRow)
{
    TFormPSTLista l;
    // A fresh list holds just the header row, so the consist pushed below gets index 1.
    ASSERT_EQ(l.sgLista.size(), 1u);
    EXPECT_EQ(l.sgLista[0][5], "najbliższy obj.");
    l.sgLista.push_back({"Brzezie / 12", "EU07", "jazda", "40 km/h", "it1", ""});
    l.Wiersz = 0;  // the header
    l.btnKontrolaClick();
    EXPECT_EQ(l.Zadanie, 0);
    l.Wiersz = 1;
    l.btnPokazClick();  // no view window
    EXPECT_EQ(l.Zadanie, 0);
    // Showing needs a target window as well as a data row. Index 0 is a valid window, so the unset
    // value has to be something else.
    l.OknoWidoku = 0;
    l.btnPokazClick();
    EXPECT_EQ(l.Zadanie, 1);
    EXPECT_EQ(l.ZadanieNazwa, "Brzezie / 12");
    l.btnKontrolaClick();
    EXPECT_EQ(l.Zadanie, 2);

    l.UstawFiltrNazwy("12");
    EXPECT_TRUE(l.FiltrZmieniony);
    // Cleared by hand, so that the flag seen after the next click can only come from the button.
    l.FiltrZmieniony = false;
    l.edtFiltrPost = "x";
    l.btnWyczyscClick();
    EXPECT_TRUE(l.FiltrZmieniony);
    // Joining the three filter texts gives an empty string only if each of them is empty.
    EXPECT_EQ(l.edtFiltrPost + l.edtFiltrNazwy + l.edtFiltrOdc, "");
}

// Buttons stand two to a row, 124 pixels apart, with rows 25 pixels apart and 8 more between
// groups. The second group starts at 176 + 5 * 25 + 8 = 309, the third at 309 + 4 * 25 + 8 = 417.
TEST(ConsistControl, CommandButtonsInThreeGroups)
{
    TFormPSTSklad f;
    ASSERT_EQ(f.Przyciski.size(), 20u);
    EXPECT_EQ(f.Przyciski[0].Tekst, "Odłącz przed zazn.");
    EXPECT_EQ(f.Przyciski[0].X, 272);
    EXPECT_EQ(f.Przyciski[0].Y, 176);
    EXPECT_EQ(f.Przyciski[1].X, 396);
    EXPECT_EQ(f.Przyciski[1].Y, 176);
    EXPECT_EQ(f.Przyciski[10].Tekst, "Jazda pociągowa");
    EXPECT_EQ(f.Przyciski[10].Y, 309);  // five rows, then 8 pixels
    // Tag is the command number that sPrzyciskClick takes, not the index in Przyciski: the last
    // index is 19, while the tests below click 20 and 22.
    EXPECT_EQ(f.Przyciski[19].Tag, 23);
    EXPECT_EQ(f.Przyciski[18].Y, 417);  // the last row ends at 442, inside 450
    EXPECT_EQ(f.Id, -1);
    EXPECT_EQ(f.lblNazwa, "-");
}

class ConsistControlOnPost : public view_test::Jarzebin {
protected:
    void SetUp() override
    {
        // gtest calls just this override, so the base part has to be run by hand, and before
        // Utworz places the train.
        view_test::Jarzebin::SetUp();
        ASSERT_EQ(Utworz("P1", "SM42,4,1,wagony,6,0", "t1", 200.0f), 0);
        f.Id = 0;
        f.Nazwa = "P1";
        f.UstawSRK(&m);
    }
    // The window points at the inherited m, which is destroyed after it.
    TFormPSTSklad f;
};

TEST_F(ConsistControlOnPost, LocalCommandsRunOnTheModel)
{
    // Grid row 0 is the header, so row 1 is the first group. Uncoupling in front of row 2 opens
    // coupling 0, between the first two groups.
    f.WierszGrupy = 1;  // the first group: nothing in front of it
    f.sPrzyciskClick(0);
    EXPECT_EQ(m.FSklady[0].sprzegi[0], 0);
    f.WierszGrupy = 2;
    f.sPrzyciskClick(0);
    EXPECT_GT(m.FSklady[0].sprzegi[0], 0);

    // An empty answer to the question counts as giving up: the signal name is not set.
    f.OnZapytaj = [](const std::string&, const std::string&, const std::string&) { return std::string(); };
    f.sPrzyciskClick(20);
    EXPECT_TRUE(m.FSklady[0].minS1.empty());
    // It answers only to this exact caption and prompt, so a changed text fails the check on minS1
    // below.
    f.OnZapytaj = [](const std::string& c, const std::string& p, const std::string&) {
        return c == "Manewr za S1/Ms1" && p == "Nazwa sygnalizatora:" ? std::string("C1") : std::string();
    };
    f.sPrzyciskClick(20);
    EXPECT_EQ(m.FSklady[0].minS1, "C1");

    // After a rename elsewhere the window's name no longer matches.
    m.UstawNazwePoc(0, "P9");
    // A command carries the consist's number and name. Number 0 now holds "P9" while the window
    // still says "P1", so the model refuses instead of acting on a wrong consist.
    f.sPrzyciskClick(8);
    EXPECT_FALSE(m.FSklady[0].STOP);
    EXPECT_EQ(pudelka.Wszystkie(), std::vector<std::string>{"Błąd|PSTPPolecenie: Niezgodna nazwa składu.|16"});

    f.Nazwa = "P9";
    // Removal asks first: with IDCANCEL the consist stays, with IDOK it goes.
    pudelka.Odpowiedz = IDCANCEL;
    f.sPrzyciskClick(7);
    EXPECT_EQ(m.LiczbaPoc(), 1);
    pudelka.Odpowiedz = IDOK;
    f.sPrzyciskClick(7);
    EXPECT_EQ(m.LiczbaPoc(), 0);
}

TEST_F(ConsistControlOnPost, RemoteWindowSendsCommandsAndOrders)
{
    std::vector<TPSTPParamPol> polecenia;
    std::vector<TPSTPParamRoz> rozkazy;
    f.Zdalny = true;
    // The model has no consist 4. A remote window sends its number and name as they are and leaves
    // the checking to the receiver.
    f.Id = 4;
    f.OnPolecenie = [&](TFormPSTSklad*, const TPSTPParamPol& p) { polecenia.push_back(p); };
    f.OnRozkaz = [&](TFormPSTSklad*, const TPSTPParamRoz& p) { rozkazy.push_back(p); };
    f.Ruch = true;
    f.WierszGrupy = 3;
    pudelka.Odpowiedz = IDCANCEL;
    f.sPrzyciskClick(0);
    EXPECT_TRUE(polecenia.empty());
    pudelka.Odpowiedz = IDOK;
    f.sPrzyciskClick(0);
    ASSERT_EQ(polecenia.size(), 1u);
    EXPECT_EQ(polecenia[0].nr, 4);
    EXPECT_EQ(polecenia[0].nazwa, "P1");
    EXPECT_EQ(polecenia[0].tekst, "R");
    // The group is sent counted from 0 without the header: row 3 gives 2.
    EXPECT_EQ(polecenia[0].grupa, 2);
    // The question came up for both clicks; only the answer decided whether a command left.
    EXPECT_EQ(pudelka.Wszystkie(), (std::vector<std::string>{"Potwierdzenie|Skład porusza się, zasymulować rozerwanie?|33",
                                                             "Potwierdzenie|Skład porusza się, zasymulować rozerwanie?|33"}));

    // Adding "x" to the offered text proves that the current name is the default: "P1" comes back
    // as "P1x".
    f.OnZapytaj = [](const std::string&, const std::string&, const std::string& d) { return d + "x"; };
    f.btnZmianaNazwyClick();
    ASSERT_EQ(polecenia.size(), 2u);
    EXPECT_EQ(polecenia[1].polecenie, 30);
    EXPECT_EQ(polecenia[1].tekst, "P1x");

    f.OnPokazRozkaz = [](TFormPSTRozkaz& r) {
        EXPECT_EQ(r.Dane.nazwa, "P1");
        // Filling the form is not enough. Without Potwierdz the order is dropped when the handler
        // returns.
        r.ZmianaSem("D1");
    };
    f.sPrzyciskClick(22);  // not confirmed
    EXPECT_TRUE(rozkazy.empty());
    f.OnPokazRozkaz = [](TFormPSTRozkaz& r) { r.Potwierdz(); };
    f.sPrzyciskClick(22);
    ASSERT_EQ(rozkazy.size(), 1u);
    EXPECT_EQ(rozkazy[0].nr, 4);
    EXPECT_EQ(polecenia.size(), 2u);  // an order is no command
    // The window still has the model from SetUp, but a remote window must not change it.
    EXPECT_EQ(m.FSklady[0].RozSOczek, "");
}

}  // namespace

}  // namespace consist_windows_test
