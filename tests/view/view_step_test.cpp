// The view's step: the "PST" console, the consist list window's grid with
// its natural order, filters and kept selection, the list window's and the
// placing dialog's requests, and the rename requests of a remote view for
// colliding names.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/console.h"
#include "tests/view/support/view_support.h"
#include "view/situation_view.h"

namespace view_step_test {

namespace {

using view_test::TLogi;

class ViewStep : public view_test::Jarzebin {
protected:
    void SetUp() override
    {
        Jarzebin::SetUp();
        v.PodlaczSRK(&m);
    }
    // Queues one console command and runs one step, which takes it. At 20 ms such a step need not
    // be a tick, so work that waits for a tick needs a longer step.
    void Polecenie(const std::string& t)
    {
        ConsoleSendCommand("PST", t);
        v.Krok(20, 20, 0.0);
    }
    std::vector<std::string> Kolumna0() const
    {
        std::vector<std::string> w;
        // Row 0 of the grid is the header, so the consists begin at row 1.
        for (std::size_t r = 1; r < v.FFormLista->sgLista.size(); ++r) w.push_back(v.FFormLista->sgLista[r][0]);
        return w;
    }
    std::vector<std::string> Nazwy() const
    {
        std::vector<std::string> w;
        for (int32_t n = 0; n < m.LiczbaPoc(); ++n) w.push_back(m.NazwaPoc(n));
        return w;
    }

    TPSTeren v;
};

TEST_F(ViewStep, HelpAndCheckLines)
{
    std::string nic;
    ConsolePopCommand("PST", nic);  // registers the prefix
    TLogi logi;
    Polecenie("spr");
    EXPECT_TRUE(logi.Teksty().empty()) << "empty lists write nothing";
    Polecenie("?");
    const std::vector<std::string> pomoc = logi.Teksty();
    ASSERT_EQ(pomoc.size(), 7u);
    EXPECT_EQ(pomoc[0], "\"PST usun <nazwa>\" - usunięcie składu (lokalnie w TSRK)");
    EXPECT_EQ(pomoc[6], "\"PST ustaw (<post>) <nazwa> *<sklad> <sygn> <odl>\" - ustawienie składu (\"_\" = spacja; "
                        "<post> - tylko dla ORVA-MS, <sklad> - pełny wpis zestawienia)");
    Utworz("Os 1", "SM42,3,1", "t1", 200.0f);
    v.Krok(20, 500, 0.0);  // a tick takes the consist into the list
    TLogi spr;
    Polecenie("spr");
    EXPECT_EQ(spr.Teksty(), (std::vector<std::string>{"FPocInfo[0] n=0 nazwa=Os 1"}));
}

TEST_F(ViewStep, RemovingByNameAndAll)
{
    Utworz("A", "SM42,3,1", "t1", 200.0f);
    Utworz("B", "SM42,3,1", "t2b", 100.0f);
    // Names may repeat in the model. The numbers are 0 A, 1 B, 2 A; removing number 2 leaves A, B,
    // while removing 0 would leave B, A.
    Utworz("A", "SM42,3,1", "t4", 10.0f);
    Polecenie("usun A");
    EXPECT_EQ(Nazwy(), (std::vector<std::string>{"A", "B"})) << "only the higher-numbered A goes";
    Polecenie("usun \"B\"");
    EXPECT_EQ(Nazwy(), (std::vector<std::string>{"A"}));
    Polecenie("usun C");
    EXPECT_EQ(Nazwy(), (std::vector<std::string>{"A"}));
    // Two consists are there again, so the asterisk is seen to clear more than one.
    Utworz("B", "SM42,3,1", "t2b", 100.0f);
    Polecenie("usun *");
    EXPECT_TRUE(Nazwy().empty());
}

TEST_F(ViewStep, PlacingFromTheConsole)
{
    Polecenie("ustaw Os_7 SM42 C1 dalej");
    EXPECT_EQ(Nazwy(), (std::vector<std::string>{"Os 7"})) << "underscores become spaces; a bad distance is 10";
    Polecenie("ustaw  Os_8  *SM42,3,1 C2 20");
    EXPECT_EQ(Nazwy(), (std::vector<std::string>{"Os 7", "Os 8"}));
    Polecenie("ustaw Os 9");  // three words: ignored
    EXPECT_EQ(m.LiczbaPoc(), 2);
    // Checked before the bare command, which does open the dialog: too few words neither place a
    // consist nor open it.
    EXPECT_FALSE(v.FormaUstaw().Widoczny());
    Polecenie("ustaw");
    EXPECT_TRUE(v.FormaUstaw().Widoczny());
}

TEST_F(ViewStep, ControlWindowFromTheConsoleHasFullButtons)
{
    std::vector<TPSTOkno*> nowe;
    v.OnNoweOkno = [&](TPSTOkno& o) { nowe.push_back(&o); };
    Polecenie("kontrola");
    ASSERT_EQ(v.LiczbaOkien(), 1);
    EXPECT_EQ(v.Okno(0)->Uprawnienia, 3);
    EXPECT_EQ(v.Okno(0)->WidokAkt.Zoom, 5.0f);
}

TEST_F(ViewStep, ListInNaturalOrderWithFiltersAndKeptSelection)
{
    // The consists stand on one track at 50, 70, 90 and 110 and get the numbers 0 to 3 in this
    // order.
    for (const char* n : {"a", "B", "12", "3"}) Utworz(n, "SM42,3,1", "t1", 50.0f + 20.0f * float(m.LiczbaPoc()));
    v.Krok(20, 20, 0.0);  // the first step is a tick
    // Runs of digits compare as numbers, so 3 precedes 12, which plain text order would reverse.
    // Letters keep their case order: B comes before a.
    EXPECT_EQ(Kolumna0(), (std::vector<std::string>{"3", "12", "B", "a"}));
    for (std::size_t i = 0; i < v.FPocInfo.size(); ++i) EXPECT_EQ(v.FPocInfo[i].nr, int32_t(i)) << "kept by number";
    EXPECT_EQ(v.FFormLista->sgLista[1][3], "0 km/h");
    EXPECT_EQ(v.FFormLista->sgLista[1][4], "it1");

    v.FFormLista->Wiersz = 3;  // "B"
    // The filter ignores case: "b" finds "B". Row 3 becomes row 1, so the selection has to follow
    // the consist and not the row number.
    v.FFormLista->UstawFiltrNazwy("b");
    v.Krok(20, 20, 0.0);  // a filter change refreshes at once
    EXPECT_EQ(Kolumna0(), (std::vector<std::string>{"B"}));
    EXPECT_EQ(v.FFormLista->Wiersz, 1) << "the chosen consist stays chosen";
    v.FFormLista->btnWyczyscClick();
    v.Krok(20, 20, 0.0);
    EXPECT_EQ(Kolumna0().size(), 4u);
    EXPECT_EQ(v.FFormLista->Wiersz, 3);
}

TEST_F(ViewStep, ListRequestsFollowOrOpenTheConsist)
{
    v.OnNoweOkno = [](TPSTOkno&) {};
    Utworz("Os 1", "SM42,3,1", "t1", 200.0f);
    TOUView w;
    v.NoweOkno(w, 5);
    v.Krok(20, 20, 0.0);
    TFormPSTLista& l = *v.FFormLista;
    l.OknoWidoku = 5;  // beyond the last window: window 0
    l.Wiersz = 1;
    // The button just leaves a request in Zadanie and ZadanieNazwa. The next step carries it out
    // on the view and clears both, so the window does not change before Krok.
    l.btnPokazClick();
    v.Krok(20, 20, 0.0);
    EXPECT_EQ(l.Zadanie, 0);
    EXPECT_TRUE(l.ZadanieNazwa.empty());
    EXPECT_EQ(v.Okno(0)->cbSklad, "Os 1");
    EXPECT_TRUE(v.Okno(0)->chkSledzenie);

    l.btnKontrolaClick();
    v.Krok(20, 20, 0.0);
    ASSERT_EQ(v.FFormySkladu.size(), 1u);
    EXPECT_EQ(v.FFormySkladu[0]->Id, 0);
    EXPECT_EQ(v.FFormySkladu[0]->OknoWidoku, 0);

    // A request for a name of no consist is dropped in the same step.
    l.ZadanieNazwa = "nikt";
    // The fields are set by hand because the list has no row for a name without a consist.
    l.Zadanie = 2;
    v.Krok(20, 20, 0.0);
    EXPECT_EQ(l.Zadanie, 0);
    EXPECT_EQ(v.FFormySkladu.size(), 1u);
}

TEST_F(ViewStep, PlacingDialogRequestIsLookedForTenTimes)
{
    v.FormaUstaw().ZadanieOkna = "Os 5";
    v.Krok(20, 20, 0.0);  // a tick: looked for at once
    // The request starts with ten lookups and each tick uses one: 9 are left after the first step,
    // 6 after three more ticks.
    EXPECT_EQ(v.FProbyOkna, 9);
    for (int i = 0; i < 3; ++i) v.Krok(20, 500, 0.0);
    EXPECT_EQ(v.FProbyOkna, 6);
    Utworz("Os 5", "SM42,3,1", "t1", 200.0f);
    v.Krok(20, 500, 0.0);
    EXPECT_EQ(v.FFormySkladu.size(), 1u) << "found at the next tick";
    EXPECT_TRUE(v.FormaUstaw().ZadanieOkna.empty());
    EXPECT_EQ(v.FProbyOkna, 0);

    v.FormaUstaw().ZadanieOkna = "nikt";
    // Nine ticks use nine of the ten lookups. The 20 ms step below is no tick and uses none, so
    // the tenth lookup comes with the last step.
    for (int i = 0; i < 9; ++i) v.Krok(20, 500, 0.0);
    EXPECT_FALSE(v.FormaUstaw().ZadanieOkna.empty());
    v.Krok(20, 20, 0.0);  // no tick: no lookup
    EXPECT_FALSE(v.FormaUstaw().ZadanieOkna.empty());
    v.Krok(20, 500, 0.0);
    EXPECT_TRUE(v.FormaUstaw().ZadanieOkna.empty()) << "dropped after the tenth lookup";
}

TEST_F(ViewStep, RemoteViewAsksToRenameCollidingNames)
{
    TPSTeren z;
    // This view has no model attached; the test fills its list FPocInfo by hand and reads the
    // requests it sends.
    z.Konfiguruj(true, false, "", 100, nullptr);
    std::vector<view_test::TWyslane> wyslane;
    view_test::Nagrywaj(z, wyslane);
    const auto wpis = [](int32_t nr, const std::string& nazwa) {
        TSRKPocInfo i;
        i.nr = nr;
        i.nazwa = nazwa;
        i.post = "P";
        return i;
    };
    // Names that differ just in case collide, and the later entry is to be renamed. For os100 the
    // number is counted up: 101 is taken by Os101, so 102 is used. Bez collides with nothing and
    // sends nothing.
    z.FPocInfo = {wpis(0, "Os100"), wpis(1, "os100"), wpis(2, "Os101"), wpis(3, "Bez")};
    z.Krok(20, 20, 0.0);
    ASSERT_EQ(wyslane.size(), 1u);
    // Byte 0 holds the kind of the message, so the fields are read from position 1.
    int32_t pos = 1;
    TPSTPParamPol p;
    ASSERT_EQ(wyslane[0].dane[0], 7);
    ASSERT_TRUE(OdczytajParamPol(wyslane[0].dane, pos, p));
    EXPECT_EQ(p.nr, 1);
    EXPECT_EQ(p.nazwa, "os100");
    EXPECT_EQ(p.polecenie, 30);
    EXPECT_EQ(p.tekst, "os102") << "os101 is taken";
    EXPECT_EQ(wyslane[0].post, "P");

    wyslane.clear();
    z.FPocInfo = {wpis(0, "Bez"), wpis(1, "BEZ")};
    z.Krok(20, 500, 0.0);
    ASSERT_EQ(wyslane.size(), 1u);
    pos = 1;
    ASSERT_TRUE(OdczytajParamPol(wyslane[0].dane, pos, p));
    EXPECT_EQ(p.tekst, "BEZ1") << "a name without digits counts from 1";
}

}  // namespace

}  // namespace view_step_test
