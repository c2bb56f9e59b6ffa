// The pop-up menu of the view windows: which entries a train, a switch or
// free track gets at each access level and whether they are enabled, the
// refresh of the standing-train entries by the step, and what the entries
// do to the station model.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/view/support/view_support.h"
#include "timetable/mroz.h"
#include "view/situation_view.h"

namespace view_menu_test {

namespace {

class TEkranMenu : public TPSTEkranOkna {
public:
    void Zmieniono() override {}
    void Pokaz() override {}
    void Rysuj(const TSRK&, TPSTOkno&) override {}
    void PokazMenu() override { ++menu; }
    void Kursor(int32_t& x, int32_t& y) const override { x = y = 0; }
    int32_t menu = 0;
};

// The menu as "tag+" (enabled) and "tag-" entries, "|" for a separator.
std::string Opis(const std::vector<TPSTPozycjaMenu>& menu)
{
    std::string t;
    for (const TPSTPozycjaMenu& p : menu) {
        if (!t.empty()) t += " ";
        // A separator is known by the text "-", and its tag and enabled flag are dropped. A
        // separator, 121 enabled and 135 disabled give "| 121+ 135-".
        t += p.Tekst == "-" ? std::string("|") : std::to_string(p.Tag) + (p.Wlaczona ? "+" : "-");
    }
    return t;
}

class ViewMenu : public view_test::Jarzebin {
protected:
    void SetUp() override
    {
        Jarzebin::SetUp();
        v.PodlaczSRK(&m);
        v.OnNoweOkno = [this](TPSTOkno& o) { o.Ekran = &ekran; };
    }
    // Opens the menu with a right click at the middle of consist n in a new
    // window of the level.
    int32_t KliknijPoc(int32_t n, uint8_t poziom)
    {
        double x = 0.0;
        double y = 0.0;
        m.PolozeniePoc(x, y, n, 4);
        return KliknijPunkt(x, y, poziom);
    }
    // Each call opens a further window and leaves the earlier ones open; the result is the new
    // index. The entries go to FMenu of the view, so a test reads the menu of its latest click
    // there.
    int32_t KliknijPunkt(double x, double y, uint8_t poziom)
    {
        TOUView w;
        w.CX = x;
        w.CY = y;
        w.Zoom = 5.0f;
        const int32_t i = v.NoweOkno(w, poziom);
        // The size must be set before the click: pixels are measured from the middle of the
        // picture, so (400, 300) of 800 x 600 is the point (CX, CY) at any scale.
        v.Okno(i)->ObrazSzer = 800;
        v.Okno(i)->ObrazWys = 600;
        v.MenuObiektu(i, TPSTeren::TPrzycisk::Prawy, 400, 300);
        return i;
    }
    // The point at fraction t of track piece nazwa.
    void Punkt(const std::string& nazwa, float t, double& x, double& y)
    {
        double kurs = 0.0;
        m.FPolozenieNaTorze(TSRKPolOdc{static_cast<int16_t>(Odc(nazwa)), t, false, 1}, x, y, kurs);
    }

    TPSTeren v;
    TEkranMenu ekran;
};

TEST_F(ViewMenu, TrainMenuByLevelForAStandingAndAMovingTrain)
{
    const int32_t stoi = Utworz("Os 1", "SM42,3,1", "t1", 200.0f);
    const int32_t jedzie = m.FUtworzPoc("Os 2", "SM42,3,1", "", "", Odc("t2b"), 100.0f, false, false, false,
                                        30.0f, 30.0f, -1.0f);
    ASSERT_GE(stoi, 0);
    ASSERT_GE(jedzie, 0);
    ASSERT_TRUE(m.PocAktywny(stoi));
    ASSERT_TRUE(m.PocAktywny(jedzie));
    ASSERT_GT(m.PredkoscPoc(jedzie), 0.0f);

    const std::string reczne = "| 121+ 122+ 123+ 124+ 125+ 126+";
    const std::string dalsze = "128+ 129+ 130+";
    struct Przypadek {
        bool ruch;
        uint8_t poziom;
        std::string menu;
        const char* uwaga;
    };
    // Reading the rows against each other gives the rules: level 5 enables 101 and shows 110 and
    // 112 disabled, level 6 adds 113, 114 and 127, level 7 adds 102. Movement turns 135 off at
    // level 5 but not at level 7.
    const Przypadek przypadki[] = {
        {false, 4, "101- " + reczne + " " + dalsze + " 135+ 131+", "level 4 may not rename"},
        {false, 5, "101+ | 110- 112- " + reczne + " " + dalsze + " 135+ 131+", "no end or coupling near"},
        {false, 6, "101+ | 110- 112- 113- 114- " + reczne + " 127+ " + dalsze + " 135+ 131+", "level 6 adds Rm5"},
        {false, 7, "101+ 102+ | 110- 112- 113- 114- " + reczne + " 127+ " + dalsze + " 135+ 131+", "full rights"},
        {true, 5, "101+ | 110- 112- " + reczne + " " + dalsze + " 135- 131+", "a moving train takes no order"},
        {true, 7, "101+ 102+ | 110- 112- 113- 114- " + reczne + " 127+ " + dalsze + " 135+ 131+",
         "level 7 gives orders while moving"},
    };
    for (const Przypadek& p : przypadki) {
        KliknijPoc(p.ruch ? jedzie : stoi, p.poziom);
        EXPECT_EQ(Opis(v.FMenu), p.menu) << p.uwaga;
        EXPECT_EQ(v.FMenuRuch, p.ruch) << p.uwaga;
    }
    EXPECT_EQ(ekran.menu, 6);
}

TEST_F(ViewMenu, NoMenuBelowLevelTwoOrOnWagonsAlone)
{
    const int32_t wagony = Utworz("W 1", "wagony,6,0", "t1", 200.0f);
    // Level 7 gives a train its fullest menu, so the refusal here comes from the consist and not
    // from the rights.
    KliknijPoc(wagony, 7);
    EXPECT_EQ(Opis(v.FMenu), "") << "wagons only: no train menu, and a train was hit";
    EXPECT_EQ(ekran.menu, 0);
    const int32_t n = Utworz("Os 1", "SM42,3,1", "t2b", 100.0f);
    KliknijPoc(n, 1);
    EXPECT_EQ(ekran.menu, 0);
    // Level 2 already gets a menu on free track, so a count of 0 at level 3 shows that the click
    // does not fall through the train to the track below it.
    KliknijPoc(n, 3);
    EXPECT_EQ(ekran.menu, 0) << "level 3 has no train menu, and the train hides the track";
}

TEST_F(ViewMenu, FreeTrackMenuByLevelAndItsActions)
{
    double x = 0.0;
    double y = 0.0;
    Punkt("t1", 0.5f, x, y);
    struct Przypadek {
        uint8_t poziom;
        const char* menu;
    };
    // Higher levels append entries: 303 and 304 are there at 6, 305 at 7. With no board at the
    // point, 301 is enabled and 302 is not.
    const Przypadek przypadki[] = {
        {2, "301+ 302-"},
        {6, "301+ 302- | 303+ 304-"},
        {7, "301+ 302- | 303+ 304- | 305+"},
    };
    for (const Przypadek& p : przypadki) {
        KliknijPunkt(x, y, p.poziom);
        EXPECT_EQ(Opis(v.FMenu), p.menu) << int(p.poziom);
    }
    const int32_t tarcze = static_cast<int32_t>(m.FWsk.size());
    v.sMenuClick(301);
    ASSERT_EQ(static_cast<int32_t>(m.FWsk.size()), tarcze + 1);
    // A new click is needed, as the menu is built from what the click hits; now that is the new
    // board, and the enabled entries swap.
    KliknijPunkt(x, y, 7);
    EXPECT_EQ(Opis(v.FMenu), "301- 302+ | 303- 304- | 305-") << "the board is hit";
    v.sMenuClick(302);
    EXPECT_EQ(static_cast<int32_t>(m.FWsk.size()), tarcze);

    v.sMenuClick(305);
    EXPECT_GE(v.FormaUstaw().PunktOdc(), 0) << "the placing dialog got the point";
    EXPECT_TRUE(v.FormaUstaw().Widoczny());
}

TEST_F(ViewMenu, TheStepRefreshesTheStandingEntries)
{
    const int32_t n = Utworz("Os 1", "SM42,3,1", "t1", 200.0f);
    KliknijPoc(n, 5);
    // "135+ 131+" has 9 characters, so a find at size - 9 means that 135 is enabled and followed
    // by 131 as the last entry.
    ASSERT_EQ(Opis(v.FMenu).find("135+"), Opis(v.FMenu).size() - 9);
    m.FSklady[static_cast<std::size_t>(n)].v = 20.0f;
    // The menu is not opened again: the step alone has to turn 135 off, and back on below when the
    // speed is 0 again.
    v.Krok(20, 20, 0.0);
    EXPECT_TRUE(v.FMenuRuch);
    EXPECT_NE(Opis(v.FMenu).find("135-"), std::string::npos);
    m.FSklady[static_cast<std::size_t>(n)].v = 0.0f;
    v.Krok(20, 20, 0.0);
    EXPECT_NE(Opis(v.FMenu).find("135+"), std::string::npos);
}

TEST_F(ViewMenu, RenamingFromTheTitle)
{
    const int32_t n = Utworz("Os 1", "SM42,3,1", "t1", 200.0f);
    Utworz("Os 2", "SM42,3,1", "t2b", 100.0f);
    std::string odpowiedz;
    // Answers in place of the input dialog, reading odpowiedz by reference when the command runs.
    // The proposed name is "Os 1" in each row because just the last row changes it, so that row
    // has to stay last.
    v.OnZapytaj = [&](const std::string& tytul, const std::string& pytanie, const std::string& domyslny) {
        EXPECT_EQ(tytul, "Zmiana nazwy");
        EXPECT_EQ(pytanie, "Nowa nazwa składu:");
        EXPECT_EQ(domyslny, "Os 1");
        return odpowiedz;
    };
    // A null pudelko means that no message box may appear. An empty answer and the train's own
    // name change nothing silently; a name held by another train is refused with a box.
    const struct {
        const char* odpowiedz;
        const char* nazwa;
        const char* pudelko;
    } przypadki[] = {
        {"", "Os 1", nullptr},
        {"Os 2", "Os 1", "Błąd|Nazwa Os 2 jest już zajęta.|16"},
        {"Os 1", "Os 1", nullptr},
        {"Os 9", "Os 9", nullptr},
    };
    for (const auto& p : przypadki) {
        KliknijPoc(n, 5);
        odpowiedz = p.odpowiedz;
        v.sMenuClick(101);
        EXPECT_EQ(m.NazwaPoc(n), p.nazwa) << p.odpowiedz;
        // Reading the boxes must also empty the record, or the third row would still find the box
        // of the second.
        const std::vector<std::string> pokazane = pudelka.Wszystkie();
        if (p.pudelko == nullptr) {
            EXPECT_TRUE(pokazane.empty()) << p.odpowiedz;
        } else {
            EXPECT_EQ(pokazane, std::vector<std::string>{p.pudelko});
        }
    }
}

TEST_F(ViewMenu, HandSignalStartsTheTrainAndTheHitIsForgotten)
{
    const int32_t n = Utworz("Os 1", "SM42,3,1", "t1", 200.0f);
    const int32_t i = KliknijPoc(n, 5);
    // The order works on the train kept from the click and then drops it, so one click serves one
    // order.
    v.sMenuClick(121);
    EXPECT_EQ(v.FMenuObiekt.Poc, -1);
    EXPECT_NE(m.FSklady[static_cast<std::size_t>(n)].vPolec, 0.0f) << "Rd1 gives the driver a speed";
    v.sMenuClick(122);  // the train was forgotten: nothing
    (void)i;
}

TEST_F(ViewMenu, SwitchMenuFollowsTheDrive)
{
    // A point of switch 1 of the demo post (between x 405 and 435 on y 0).
    TSRK::TSRKWynikObiekt h;
    double x = 405.0;
    // The increment still runs after a hit, so x ends one past it: a switch found at 410 leaves
    // 411, and the click below uses x - 1.0. The search starts because a fresh result holds a
    // negative Zwr.
    for (; x <= 435.0 && h.Zwr < 0; x += 1.0) m.ObiektWPunkcie(h, static_cast<float>(x), 0.0f);
    ASSERT_GE(h.Zwr, 0);
    KliknijPunkt(x - 1.0, 0.0, 5);
    const int32_t z = v.FMenuObiekt.Zwr;
    ASSERT_EQ(z, h.Zwr);
    const uint8_t k = m.RodzajNapeduZwr(z);
    // The expectation is derived from the switch's own state, so it does not depend on the drive
    // the station has there. With k equal to 2 it reads "201- 202- | 203+ 204+ 205+ 206+ 207+".
    const bool reczna = k == 0 && !m.ZwrRp(z) && !m.ZwrRm(z);
    const std::string r = reczna ? "+" : "-";
    const std::string korb = k == 2 ? "+" : "-";
    EXPECT_EQ(Opis(v.FMenu), "201" + r + " 202" + r + " | 203" + korb + " 204" + korb + " 205+ 206+ 207+");
    EXPECT_EQ(v.FMenuObiekt.Wk, -1);
}

TEST_F(ViewMenu, WrittenOrdersFromTheMenuOfAStandingTrain)
{
    const int32_t stoi = Utworz("Os 1", "SM42,3,1", "t1", 200.0f);
    const int32_t jedzie = m.FUtworzPoc("Os 2", "SM42,3,1", "", "", Odc("t2b"), 100.0f, false, false, false,
                                        30.0f, 30.0f, -1.0f);
    ASSERT_GE(stoi, 0);
    ASSERT_GE(jedzie, 0);
    // As in a session: the clock counts from the simulation date, here
    // Tuesday 12:00 of the week that began on Monday 30.09.2024.
    m.DataP = EncodeDate(2024, 9, 30);
    m.UstawCzas(1.5);
    TMRoz rozkazy;
    rozkazy.ArchiwumSzczegolnych("Jarzębin", "Jz", "Nowak", true, false);
    // With the orders attached the menu offers 132, 133 and 134 and drops 135, which the tests
    // without them do see.
    v.PodlaczMRoz(&rozkazy);
    std::vector<std::string> formy;
    // Plays the user inside the menu command: the texts are noted first, then the signal is filled
    // in and OK is pressed, so the results can be checked as soon as sMenuClick returns.
    rozkazy.PokazFormeS = [&](TFormRozS& f) {
        formy.push_back(f.Caption + "|" + f.lblNumer + "|" + f.lblPostGodz + "|" + f.lblDyzurny);
        f.edtSem = "A";
        f.btnOKClick();
    };
    rozkazy.PokazFormeO = [&](TFormRozO& f) {
        formy.push_back(f.Caption);
        f.btnAnulujClick();
    };

    KliknijPoc(stoi, 5);
    const std::string menu = Opis(v.FMenu);
    EXPECT_NE(menu.find("130+ 132+ 133+ 134+ 131+"), std::string::npos) << menu;
    EXPECT_EQ(menu.find("135"), std::string::npos) << menu;
    // Taken before the order is issued, since issuing moves the number on by one.
    const int32_t nr = rozkazy.NrRozS;
    v.sMenuClick(133);
    ASSERT_EQ(formy.size(), 1u);
    EXPECT_EQ(formy[0], "Rozkaz pisemny „S” nr " + std::to_string(nr) +
                            "|dla pociągu nr Os 1|Jarzębin, Jz, godz. 12:00|dyżurny ruchu Nowak");
    EXPECT_EQ(rozkazy.lbArch(),
              TOUArrayOfString{"R-305/" + std::to_string(nr) + " dla poc. Os 1, 01.10.2024 12:00"});
    EXPECT_EQ(rozkazy.NrRozS, nr + 1);
    EXPECT_EQ(m.FSklady[static_cast<std::size_t>(stoi)].RozSOczek, ",A,") << "the train may pass A";
    EXPECT_FALSE(rozkazy.ArchRozS()[0].Maszynista.empty());

    // A cancelled order delivers nothing.
    KliknijPoc(stoi, 5);
    v.sMenuClick(132);
    EXPECT_EQ(formy.size(), 2u);
    EXPECT_EQ(rozkazy.lbArch().size(), 1u);

    // A moving train gets the entries at level 7, but no order.
    KliknijPoc(jedzie, 7);
    EXPECT_NE(Opis(v.FMenu).find("133+"), std::string::npos);
    // An enabled entry does not mean that the order is issued: the command itself refuses the
    // moving train before a form appears.
    v.sMenuClick(133);
    EXPECT_EQ(formy.size(), 2u);
    EXPECT_EQ(rozkazy.lbArch().size(), 1u);
}

}  // namespace

}  // namespace view_menu_test
