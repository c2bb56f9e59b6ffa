// The view windows as plain records: creation and options, areas, the
// information text and the stop notice, tracking a consist, the mouse
// arithmetic of panning and zooming, the pop-up menu by access level with
// its actions, and the placing dialog's point.

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/mouse_buttons.h"
#include "tests/view/support/view_support.h"
#include "view/situation_view.h"

namespace view_windows_test {

namespace {

// A window on screen that records what the view asked of it.
class TEkranTestowy : public TPSTEkranOkna {
public:
    void Zmieniono() override { ++zmiany; }
    void Pokaz() override { ++pokazania; }
    void Rysuj(const TSRK&, TPSTOkno&) override { ++rysowania; }
    void PokazMenu() override { ++menu; }
    // The wheel handler gets no coordinates, so the view asks the screen for the pointer; a test
    // sets it through kursorX and kursorY.
    void Kursor(int32_t& x, int32_t& y) const override
    {
        x = kursorX;
        y = kursorY;
    }
    int32_t zmiany = 0, pokazania = 0, rysowania = 0, menu = 0;
    int32_t kursorX = 0, kursorY = 0;
};

// Mouse buttons and Ctrl as the test holds them.
class TKlawisze {
public:
    TKlawisze()
    {
        // -32768 is the 16-bit value with just the top bit set, the sign of a key held down; 0
        // means released. Presence in the map decides, and the stored bool is not read.
        SetKeyStateProvider([this](int32_t k) { return wcisniete.count(k) != 0 ? int16_t(-32768) : int16_t(0); });
    }
    // The provider refers to this object, so it is taken out before the object goes; a later key
    // query would otherwise call into a dead one.
    ~TKlawisze() { SetKeyStateProvider(nullptr); }
    std::map<int32_t, bool> wcisniete;
    void Wcisnij(int32_t k) { wcisniete[k] = true; }
    void Pusc(int32_t k) { wcisniete.erase(k); }
};

TOUView Widok(double x, double y, float zoom)
{
    TOUView w;
    w.CX = x;
    w.CY = y;
    w.Zoom = zoom;
    return w;
}

class ViewWindows : public view_test::Jarzebin {
protected:
    void SetUp() override
    {
        Jarzebin::SetUp();
        v.PodlaczSRK(&m);
        v.OnNoweOkno = [this](TPSTOkno& o) {
            // Each window gets its own screen, in order of creation, so Ekran(i) belongs to window
            // i. Held by pointer, the screens stay in place when the vector grows, and the
            // addresses kept by the windows remain valid.
            ekrany.push_back(std::make_unique<TEkranTestowy>());
            o.Ekran = ekrany.back().get();
        };
    }
    // A shown window of the level over the point, 800 x 600 picture.
    int32_t Okno(uint8_t poziom, double x = 0.0, double y = 0.0, float zoom = 5.0f)
    {
        const int32_t i = v.NoweOkno(Widok(x, y, zoom), poziom);
        TPSTOkno& o = *v.Okno(i);
        o.Widoczne = true;
        o.ObrazSzer = 800;
        o.ObrazWys = 600;
        return i;
    }
    TEkranTestowy& Ekran(int32_t i) { return *ekrany.at(static_cast<std::size_t>(i)); }

    TPSTeren v;
    std::vector<std::unique_ptr<TEkranTestowy>> ekrany;
};

TEST(ViewWindowsAlone, NoWindowWithoutAStationModel)
{
    TPSTeren v;
    EXPECT_EQ(v.NoweOkno(TOUView{}, 5), -1);
    EXPECT_EQ(v.LiczbaOkien(), 0);
}

TEST_F(ViewWindows, CreationPlacesWindowsAndOffersToolsByLevel)
{
    v.DodajObszar("Nastawnia dysp.", Widok(10, 20, 5));
    for (int i = 0; i < 4; ++i) Okno(5);
    const int32_t piate = Okno(0);
    // A reference, so the checks after each UstawOpcjeOkna see the changed options.
    const TPSTOkno& o = *v.Okno(piate);
    EXPECT_EQ(o.Lewo, 140);
    EXPECT_EQ(o.Gora, 140);
    EXPECT_EQ(o.Podpis, "Podgląd sytuacji w terenie");
    EXPECT_FALSE(o.pnlNarzedzia) << "level 0 has no tool panel";
    EXPECT_EQ(o.cbObszarPozycje, TOUArrayOfString{"Nastawnia dysp."});
    EXPECT_EQ(o.cbObszar, 0);
    EXPECT_TRUE(o.Krzyz && o.Ramka && o.Sledzenie && o.Obszary && o.ListaNowy);
    EXPECT_FALSE(o.Ciemne || o.Zatrzymana || o.NaWierzchu);
    EXPECT_EQ(o.PauzaMs, 2500);

    // A tool offered makes the panel appear.
    v.UstawOpcjeOkna(piate, false, true, false, false, false, false, false, true);
    EXPECT_TRUE(o.pnlNarzedzia);
    EXPECT_TRUE(o.chkOknoNaWierzchu);
    EXPECT_FALSE(o.SledzenieWidoczne);
    // Just the last flag differs from the call before; with it off no tool is offered and the
    // panel goes again.
    v.UstawOpcjeOkna(piate, false, true, false, false, false, false, false, false);
    EXPECT_FALSE(o.pnlNarzedzia);
    // Bad indices are ignored.
    v.UstawOpcjeOkna(-1, false, false, false, false, false, false, false, false);
    v.UstawOpcjeOkna(99, false, false, false, false, false, false, false, false);
}

TEST_F(ViewWindows, OptionsShareThePanelsLeftPartByLevel)
{
    struct Przypadek {
        uint8_t poziom;
        bool naWierzchu;   // stored
        bool przyciski;    // "Lista składów" and "Nowy skład..." shown
        const char* uwaga;
    };
    const Przypadek przypadki[] = {
        {3, false, true, "level 3: the buttons win over the box"},
        {7, false, true, "level 7 likewise"},
        {5, true, false, "level 5 has no buttons: the box stays"},
    };
    for (const Przypadek& p : przypadki) {
        const int32_t i = Okno(p.poziom);
        // The same flags go to each window, so the differences in the table come from the level
        // alone. The panel's width stays equal, as the box and the buttons take the same place.
        v.UstawOpcjeOkna(i, true, true, false, true, true, true, false, true);
        const TPSTOkno& o = *v.Okno(i);
        EXPECT_EQ(o.NaWierzchu, p.naWierzchu) << p.uwaga;
        EXPECT_EQ(o.chkOknoNaWierzchu, p.naWierzchu) << p.uwaga;
        EXPECT_EQ(o.btnListaNowy, p.przyciski) << p.uwaga;
        EXPECT_EQ(o.pnlPrawySzer, KPSTLewoBtnPokazObszar + 80 + 8) << p.uwaga;
    }
    EXPECT_TRUE(v.FormaUstaw().chkOtworzOknoKnWidoczny) << "a level-3 window offers the box";
}

TEST_F(ViewWindows, AreasDarkBackgroundAndStayOnTop)
{
    v.DodajObszar("A", Widok(100, 200, 2));
    const int32_t i = Okno(5);
    TPSTOkno& o = *v.Okno(i);
    v.UstawObszarOkna(i, "a");  // names compare exactly
    EXPECT_EQ(o.WidokAkt.CX, 0.0);
    v.UstawObszarOkna(i, "A");
    EXPECT_EQ(o.WidokAkt.CX, 100.0);
    EXPECT_EQ(o.WidokAkt.CY, 200.0);
    EXPECT_EQ(o.WidokAkt.Zoom, 2.0f);

    // Cleared first, so that the flag found afterwards was set by the change of the background.
    o.Przerysuj = false;
    v.UstawCiemneTlo(true);
    EXPECT_TRUE(o.Ciemne);
    EXPECT_TRUE(o.Przerysuj);

    v.UstawNaWierzchu(i, true);
    EXPECT_TRUE(o.chkOknoNaWierzchuZazn);
    EXPECT_TRUE(o.NaWierzchuStyl);
    v.UstawNaWierzchu(7, true);
}

TEST_F(ViewWindows, InformationTextRunsOnlyWithTheSimulation)
{
    const int32_t a = Okno(5);
    const int32_t b = Okno(5);
    // Index -1 addresses all windows; the 10 seconds are kept as 10000 ms.
    v.PokazInfo(-1, "Uwaga", 10);
    for (const int32_t i : {a, b}) {
        EXPECT_EQ(v.Okno(i)->InfoTekst, "Uwaga");
        EXPECT_EQ(v.Okno(i)->InfoMs, 10000);
    }
    v.Krok(0, 4000, 0.0);  // no simulated time passed
    EXPECT_EQ(v.Okno(a)->InfoMs, 10000);
    v.Krok(100, 4000, 0.0);
    EXPECT_EQ(v.Okno(a)->InfoMs, 6000);
    // 6000 - 7000 would be negative, so the countdown is held at 0. The text itself stays in
    // InfoTekst; that its time is over shows in InfoMs.
    v.Krok(100, 7000, 0.0);
    EXPECT_EQ(v.Okno(a)->InfoMs, 0);
    v.PokazInfo(b, "Tylko b", 1);
    EXPECT_EQ(v.Okno(a)->InfoTekst, "Uwaga");
    EXPECT_EQ(v.Okno(b)->InfoTekst, "Tylko b");
}

TEST_F(ViewWindows, StopNoticeWaitsAndRearms)
{
    const int32_t i = Okno(5);
    v.UstawOpcjeOkna(i, true, true, false, true, true, true, true, false);
    TPSTOkno& o = *v.Okno(i);
    m.Tempo = 0.0f;
    // Unlike the information text, this countdown runs although no simulated time passes: 2500 -
    // 2000 leaves 500, and the next 600 end it at 0. A step with the simulation running sets it
    // back to 2500.
    v.Krok(0, 2000, 0.0);
    EXPECT_EQ(o.PauzaMs, 500);
    v.Krok(0, 600, 0.0);
    EXPECT_EQ(o.PauzaMs, 0);
    m.Tempo = 1.0f;
    v.Krok(20, 20, 0.0);
    EXPECT_EQ(o.PauzaMs, 2500);
    EXPECT_EQ(Ekran(i).rysowania, 3);
}

TEST_F(ViewWindows, HiddenWindowsAreNotDrawnButKeepTheirLists)
{
    Utworz("Os 1", "SM42,3,1", "t1", 200.0f);
    Utworz("Wagony", "wagony,6,0", "t2b", 100.0f);
    const int32_t i = Okno(5);
    TPSTOkno& o = *v.Okno(i);
    o.Widoczne = false;
    v.Krok(20, 20, 0.0);
    EXPECT_EQ(Ekran(i).rysowania, 0);
    EXPECT_EQ(o.cbSkladLista, "Os 1\r\n") << "consists without a traction vehicle are left out";
    o.Widoczne = true;
    o.Zminimalizowane = true;
    v.Krok(20, 20, 0.0);
    EXPECT_EQ(Ekran(i).rysowania, 0);
    o.Zminimalizowane = false;
    v.Krok(20, 20, 0.0);
    EXPECT_EQ(Ekran(i).rysowania, 1);

    // A dropped-down list is held back while its countdown runs.
    Utworz("Os 2", "SM42,3,1", "t4", 20.0f);
    // The click starts a hold of 5000 ms on the list. After 1000 ms Os 2 is still missing; another
    // 4000 ms use up the rest and the list is filled.
    v.sSkladClick(i);
    o.cbSkladRozwiniety = true;
    v.Krok(20, 1000, 0.0);
    EXPECT_EQ(o.cbSkladLista, "Os 1\r\n");
    v.Krok(20, 4000, 0.0);
    EXPECT_EQ(o.cbSkladLista, "Os 1\r\nOs 2\r\n");
}

TEST_F(ViewWindows, TrackingFollowsTheFrontAndShowsTheSpeed)
{
    const int32_t n = Utworz("Os 1", "SM42,3,1", "t1", 200.0f);
    ASSERT_GE(n, 0);
    const int32_t i = Okno(5, 1.0, 2.0);
    TPSTOkno& o = *v.Okno(i);
    // Makes the view look as already drawn, so that Przerysuj is set later by a real move of the
    // view.
    o.WidokRys = o.WidokAkt;
    o.Przerysuj = false;

    v.sSkladChange(i, "nikt");
    EXPECT_FALSE(o.chkSledzenie) << "a name of no consist does not check the box";
    // Checked by hand, since the unknown name did not do it: tracking now runs with a name it
    // cannot find.
    o.chkSledzenie = true;
    v.Krok(20, 20, 0.0);
    EXPECT_EQ(o.WidokAkt.CX, 1.0) << "an unknown name leaves the view";
    EXPECT_EQ(o.lblPredkosc, "");
    EXPECT_FALSE(o.Przerysuj);

    v.sSkladChange(i, "Os 1");
    EXPECT_TRUE(o.chkSledzenie);
    EXPECT_EQ(o.WstrzymajListeMs, 5000);
    v.Krok(20, 20, 0.0);
    double x = 0.0;
    double y = 0.0;
    m.PolozeniePoc(x, y, n, 2);
    EXPECT_EQ(o.WidokAkt.CX, x);
    EXPECT_EQ(o.WidokAkt.CY, y);
    EXPECT_EQ(o.lblPredkosc, "0 km/h");
    EXPECT_TRUE(o.Przerysuj) << "the moved view redraws the background";
}

TEST_F(ViewWindows, ScaleKeepsTheAnchorPoint)
{
    const int32_t i = Okno(5, 100.0, 50.0, 4.0f);
    // Away from the middle of the picture, where a zoom about the centre would also keep the point
    // and prove nothing.
    Ekran(i).kursorX = 600;
    Ekran(i).kursorY = 150;
    double x0 = 0.0;
    double y0 = 0.0;
    v.PunktModelu(i, 600, 150, x0, y0);
    // Pixel 600 is 200 right of the middle, pixel 150 is 150 above it and y grows upwards: at
    // scale 4 this gives 150 and 87.5.
    EXPECT_DOUBLE_EQ(x0, 100.0 + 200.0 / 4.0);
    EXPECT_DOUBLE_EQ(y0, 50.0 + 150.0 / 4.0);

    v.sObrazMouseWheel(i, 120);
    // One notch of 120 multiplies by 1.2 and -120 divides by it: 4 to 4.8, and below back to 4.
    EXPECT_FLOAT_EQ(v.Okno(i)->WidokAkt.Zoom, 4.8f);
    double x1 = 0.0;
    double y1 = 0.0;
    v.PunktModelu(i, 600, 150, x1, y1);
    EXPECT_NEAR(x1, x0, 1e-5) << "the point under the cursor stays";
    EXPECT_NEAR(y1, y0, 1e-5);

    // With a button held the press point is the anchor.
    v.sObrazMouseDown(i, 100, 500);
    v.PunktModelu(i, 100, 500, x0, y0);
    // The cursor still reports (600, 150), so keeping (100, 500) in place shows that the press
    // point was used.
    v.sObrazMouseWheel(i, -120);
    EXPECT_FLOAT_EQ(v.Okno(i)->WidokAkt.Zoom, 4.0f);
    v.PunktModelu(i, 100, 500, x1, y1);
    EXPECT_NEAR(x1, x0, 1e-5);
    EXPECT_NEAR(y1, y0, 1e-5);

    // Held at the ends; level 0 does not zoom.
    v.UstawSkale(i, true, 99.0f);
    // 99 times 1.2 would be 118.8, beyond the upper end of 100.
    v.sObrazMouseWheel(i, 120);
    EXPECT_FLOAT_EQ(v.Okno(i)->WidokAkt.Zoom, 100.0f);
    const int32_t zero = Okno(0);
    v.sObrazMouseWheel(zero, 120);
    EXPECT_FLOAT_EQ(v.Okno(zero)->WidokAkt.Zoom, 5.0f);
}

TEST_F(ViewWindows, DragsPanAndZoom)
{
    TKlawisze k;
    const int32_t i = Okno(5, 0.0, 0.0, 2.0f);
    TPSTOkno& o = *v.Okno(i);
    o.chkSledzenie = true;

    // Left drag: the picture follows the pointer; tracking ends.
    v.sObrazMouseMove(i, 100, 100);
    k.Wcisnij(VK_LBUTTON);
    v.sObrazMouseDown(i, 100, 100);
    // 20 pixels right and 10 up at scale 2 move the centre by 10 to the left and 5 down. The
    // button's state comes from the key provider, so the key is set before the move.
    v.sObrazMouseMove(i, 120, 90);
    EXPECT_DOUBLE_EQ(o.WidokAkt.CX, -10.0);
    EXPECT_DOUBLE_EQ(o.WidokAkt.CY, -5.0);
    EXPECT_FALSE(o.chkSledzenie);
    // Without the limit the centre would jump by 310 / 2 = 155.
    v.sObrazMouseMove(i, 120, 400);  // a jump of 310 pixels only records the point
    EXPECT_DOUBLE_EQ(o.WidokAkt.CY, -5.0);
    k.Pusc(VK_LBUTTON);
    v.MenuObiektu(i, TPSTeren::TPrzycisk::Lewy, 120, 400);

    // Right drag: 50 pixels up doubles the scale, 100 or more sets 100.
    k.Wcisnij(VK_RBUTTON);
    v.sObrazMouseDown(i, 120, 400);
    // Up by 50 turns 2 into 4; the later 250 is 150 pixels above the press, past the 100 that give
    // the full scale.
    v.sObrazMouseMove(i, 120, 350);
    EXPECT_FLOAT_EQ(o.WidokAkt.Zoom, 4.0f);
    EXPECT_DOUBLE_EQ(o.WidokAkt.CX, -10.0) << "the centre stays";
    v.sObrazMouseMove(i, 120, 250);
    EXPECT_FLOAT_EQ(o.WidokAkt.Zoom, 100.0f);
    k.Pusc(VK_RBUTTON);
    v.MenuObiektu(i, TPSTeren::TPrzycisk::Prawy, 120, 250);
    EXPECT_EQ(Ekran(i).menu, 0) << "the release after a zoom drag opens no menu";
    // The last pointer position is forgotten, so the next move has nothing to measure from and
    // just records its point.
    EXPECT_EQ(v.FMyszX, -1);

    // A right click without movement opens the menu (free track under the
    // centre of the station); the first move after it does not pan.
    o.WidokAkt = Widok(0.0, 0.0, 5.0f);
    const int32_t odc = Odc("t1");
    ASSERT_GE(odc, 0);
    double x = 0.0;
    double y = 0.0;
    double kurs = 0.0;
    m.FPolozenieNaTorze(TSRKPolOdc{static_cast<int16_t>(odc), 0.5f, false, 1}, x, y, kurs);
    o.WidokAkt.CX = x;
    o.WidokAkt.CY = y;
    v.MenuObiektu(i, TPSTeren::TPrzycisk::Prawy, 400, 300);
    EXPECT_EQ(Ekran(i).menu, 1);
    k.Wcisnij(VK_LBUTTON);
    // This move records 410; the next, 10 pixels further at scale 5, moves the centre by 2.
    v.sObrazMouseMove(i, 410, 300);
    EXPECT_DOUBLE_EQ(o.WidokAkt.CX, x);
    v.sObrazMouseMove(i, 420, 300);
    EXPECT_DOUBLE_EQ(o.WidokAkt.CX, x - 2.0);
}

}  // namespace

}  // namespace view_windows_test
