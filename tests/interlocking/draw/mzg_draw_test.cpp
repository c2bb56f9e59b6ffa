// The route interlocking's state view: the cell geometry, fills by state,
// joins drawn once, the texts of signals, train numbers and locked routes,
// checked by pixels and by the recorded drawing calls.

#include "interlocking/draw/mzg_draw.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "core/colors.h"
#include "interlocking/mzg.h"
#include "tests/interlocking/support/mzg_support.h"
#include "tests/support/qt_env.h"

namespace mzg_draw_test {

namespace {

using mzgtest::M;
using mzgtest::Wczytaj;

// White and black have the same value whichever byte holds red, so plain literals do here; the
// other colours in these tests go through RGBToColor.
constexpr TColor Bialy = 0xFFFFFF;
constexpr TColor Czarny = 0;

// A module line at grid (x, y) with its flags and orientation.
std::string Modul(const std::string& SlowoNazwa, std::initializer_list<int> Pol, int x, int y, int f1, int Orient,
                  const std::string& Atrybuty = "")
{
    // The fields are positional: name, eight join numbers, x, y, the first flag, a zero, the
    // orientation, then the attributes. Modul("mtor M2", {0, 2}, 0, 2, 0, 0) gives "mtor M2 0 2 -1
    // -1 -1 -1 -1 -1 0 2 0 0 0". The join numbers go in pairs of module index and end, the first
    // pair for end 1 and the second for end 2.
    std::string linia = SlowoNazwa;
    int liczba = 0;
    for (const int p : Pol) {
        linia += " " + std::to_string(p);
        ++liczba;
    }
    // Fewer than eight numbers are filled up with -1, no join, or the coordinates would be read as
    // joins. A list longer than eight is not cut and would shift every later field.
    for (; liczba < 8; ++liczba) linia += " -1";
    linia += " " + std::to_string(x) + " " + std::to_string(y) + " " + std::to_string(f1) + " 0 " +
             std::to_string(Orient);
    if (!Atrybuty.empty()) linia += " " + Atrybuty;
    return linia;
}

// Each test loads modules into mzg, sets their state fields directly, calls Narysuj and then reads
// either the pixels of c or the calls kept in wywolania. With cell 24 and the centre at pixel 120,
// a grid point (x, y) falls at (120 + 24x, 120 - 24y), so y grows upwards: grid (0, 2) is pixel
// (120, 72).
class MZGDraw : public ::testing::Test {
protected:
    void SetUp() override { EnsureQtApp(); }

    // Draws on a white 240 x 240 picture with a black pen, cell 24, centre
    // at grid (0, 0).
    void Narysuj(bool Miganie = true)
    {
        // A new canvas for each drawing keeps the pixels of an earlier case out of the next one.
        // The assignment replaces the whole canvas, so brush, pen and recorder have to be set
        // after it. The white brush is also the background that the paler fills are mixed with.
        c = TOUCanvas(240, 240);
        c.Brush.Color = Bialy;
        c.Pen.Color = Czarny;
        wywolania.clear();
        c.Recorder = &wywolania;
        Rysuj(mzg, c, 0, 0, 24, Miganie);
        // The recorder is a plain pointer to a member of the fixture; detaching it limits the list
        // to the calls made by Rysuj.
        c.Recorder = nullptr;
    }
    std::vector<std::string> Teksty() const
    {
        // The texts keep their drawing order and include the module names, so comparing the whole
        // list also proves that nothing else was written.
        std::vector<std::string> t;
        for (const TOUCanvasCall& w : wywolania)
            if (w.Kind == TOUCanvasCall::ckText) t.push_back(w.Text);
        return t;
    }
    bool JestTekst(const std::string& t, TPoint Gdzie) const
    {
        for (const TOUCanvasCall& w : wywolania)
            if (w.Kind == TOUCanvasCall::ckText && w.Text == t && w.Points[0] == Gdzie) return true;
        return false;
    }
    // Lines drawn between the two points, in either direction.
    int Linie(TPoint a, TPoint b) const
    {
        // A count and not a yes or no, because a join drawn from both of its modules would give 2
        // and must fail the test.
        int n = 0;
        for (const TOUCanvasCall& w : wywolania)
            if (w.Kind == TOUCanvasCall::ckLine &&
                ((w.Points[0] == a && w.Points[1] == b) || (w.Points[0] == b && w.Points[1] == a)))
                ++n;
        return n;
    }

    TMZG mzg;
    TOUCanvas c;
    std::vector<TOUCanvasCall> wywolania;
};

TEST_F(MZGDraw, CellNameAndFillOfAModuleAtTheCentre)
{
    Wczytaj(mzg, {Modul("mtor T1", {}, 0, 0, 0, 0, "it=I1")});
    mzg.TabTor[0].Stan.It.UtwPoc = true;
    Narysuj();
    // The square from (108, 108) to (132, 132), outlined with the pen.
    EXPECT_EQ(c.Pixels(108, 108), Czarny);
    // The right and bottom edges are exclusive: the outline's last pixel is 131, and 132 already
    // belongs to the background.
    EXPECT_EQ(c.Pixels(131, 131), Czarny);
    EXPECT_EQ(c.Pixels(132, 120), Bialy);
    EXPECT_EQ(c.Pixels(107, 120), Bialy);
    // This point is inside the outline and clear of the track line, so it shows the bare fill.
    EXPECT_EQ(c.Pixels(110, 110), RGBToColor(0, 255, 0));  // locked in a train route
    EXPECT_TRUE(JestTekst("T1", {108, 132}));
    // The track: a line 3 pixels wide at the cell's middle.
    EXPECT_EQ(c.Pixels(120, 120), Czarny);
    EXPECT_EQ(c.Pixels(120, 115), RGBToColor(0, 255, 0));
}

TEST_F(MZGDraw, FillsByState)
{
    // The order of these lines fixes the indices used as Modul in the table: 0 signal, 1 switch, 2
    // crossing, 3 overlap element.
    Wczytaj(mzg, {Modul("msygn S1", {}, 0, 0, 0, 0), Modul("mzw Z1", {}, 0, 0, 0, 0, "it=I1"),
                  Modul("mprzej X1", {}, 0, 0, 0, 0), Modul("mdo D1", {}, 0, 0, 0, 0)});
    const TColor tlo = Bialy;
    // Mixes the white background with k channel by channel, t being the share of k. Red at 0.25
    // gives 255, 191, 191, since 255 * 0.75 = 191.25. Halves go to the even number under the
    // default rounding mode: yellow at 0.5 has blue 127.5, which becomes 128.
    const auto odcien = [tlo](TColor k, double t) {
        const auto ch = [t](int a, int b) { return static_cast<uint8_t>(std::nearbyint(a * (1 - t) + b * t)); };
        return RGBToColor(ch(GetRValue(tlo), GetRValue(k)), ch(GetGValue(tlo), GetGValue(k)),
                          ch(GetBValue(tlo), GetBValue(k)));
    };
    struct TPrzypadek {
        const char* Opis;
        int32_t Modul;
        std::function<void(TMZG&)> Stan;
        bool Miganie;
        TColor Fill;
    };
    // Each entry changes just the fields it needs over the default state. Miganie is the blink
    // phase: a state that blinks has a case with the phase off that expects the background, while
    // a switch already in its required position keeps its fill with the phase off.
    const TPrzypadek przypadki[] = {
        {"signal locked and proceed", 0, [](TMZG& m) { m.TabSygn[0].Stan.UtwPoc = m.TabSygn[0].Stan.Poc = true; },
         true, RGBToColor(0, 255, 0)},
        {"signal locked at stop", 0, [](TMZG& m) { m.TabSygn[0].Stan.UtwPoc = true; }, true, RGBToColor(255, 0, 0)},
        {"signal time release", 0, [](TMZG& m) { m.TabSygn[0].Stan.ZwCzasP = true; }, true,
         RGBToColor(255, 0, 255)},
        {"signal end of a route being set, blink on", 0, [](TMZG& m) { m.TabSygn[0].Stan.NastK = true; }, true,
         odcien(RGBToColor(255, 0, 0), 0.25)},
        {"signal end of a route being set, blink off", 0, [](TMZG& m) { m.TabSygn[0].Stan.NastK = true; }, false,
         Bialy},
        {"special function on", 0, [](TMZG& m) { m.Moduly[0].SpecStan = 3; }, true, RGBToColor(255, 128, 0)},
        {"special function in its delay", 0, [](TMZG& m) { m.Moduly[0].SpecStan = -3; }, true,
         odcien(RGBToColor(255, 128, 0), 0.25)},
        {"switch held", 1, [](TMZG& m) { m.TabZW[0].Stan.Trzym = true; }, true, odcien(RGBToColor(255, 255, 0), 0.5)},
        {"switch held, circuit locked", 1,
         [](TMZG& m) { m.TabZW[0].Stan.Trzym = m.TabZW[0].Stan.It.ItUtw = true; }, true,
         odcien(RGBToColor(255, 192, 0), 0.5)},
        {"switch required in minus, not there", 1, [](TMZG& m) { m.TabZW[0].Stan.ZadM = true; }, true,
         odcien(RGBToColor(0, 0, 255), 0.25)},
        {"switch required in minus, not there, blink off", 1, [](TMZG& m) { m.TabZW[0].Stan.ZadM = true; }, false,
         Bialy},
        {"switch required in plus and there", 1, [](TMZG& m) { m.TabZW[0].Stan.ZadP = true; }, false,
         odcien(RGBToColor(0, 0, 255), 0.25)},
        {"switch only its circuit locked", 1, [](TMZG& m) { m.TabZW[0].Stan.It.ItUtw = true; }, true,
         odcien(RGBToColor(128, 0, 0), 0.25)},
        {"crossing open", 2, [](TMZG&) {}, true, RGBToColor(255, 0, 255)},
        {"crossing closed", 2, [](TMZG& m) {
             // The default state has the crossing open, as the case before this one relies on, so
             // closing it takes both assignments.
             m.TabPrzej[0].Stan.Zamk = true;
             m.TabPrzej[0].Stan.Otw = false;
         }, true,
         odcien(RGBToColor(128, 128, 128), 0.5)},
        {"crossing neither, blink on", 2, [](TMZG& m) { m.TabPrzej[0].Stan.Otw = false; }, true,
         RGBToColor(255, 0, 255)},
        {"crossing neither, blink off", 2, [](TMZG& m) { m.TabPrzej[0].Stan.Otw = false; }, false, Bialy},
        {"overlap element held", 3, [](TMZG& m) { m.TabDo[0].Stan.Trzym = true; }, true, RGBToColor(208, 138, 188)},
    };
    for (const TPrzypadek& p : przypadki) {
        // Only the module of the case is placed at the centre.
        for (size_t i = 0; i < mzg.Moduly.size(); ++i) mzg.Moduly[i].X = static_cast<int32_t>(i) == p.Modul ? 0 : 50;
        // All four states go back to their defaults before the case is applied; otherwise a lock
        // or a requirement from an earlier case would still colour the cell. The modules moved to
        // x = 50 lie 1200 pixels to the right, outside the picture.
        mzg.TabSygn[0].Stan = DomyslnyStanSygn(false);
        mzg.TabZW[0].Stan = DomyslnyStanZW(false);
        mzg.TabPrzej[0].Stan = DomyslnyStanPrzej(false);
        mzg.TabDo[0].Stan = {};
        // SpecStan belongs to the module and not to the element state, so the resets above do not
        // reach it.
        for (TMZGModulZal& m : mzg.Moduly) m.SpecStan = 0;
        p.Stan(mzg);
        Narysuj(p.Miganie);
        EXPECT_EQ(c.Pixels(110, 110), p.Fill) << p.Opis;
    }
}

TEST_F(MZGDraw, JoinsAreDrawnOnceBetweenTheTurnedEnds)
{
    // M1 at (0, 0) turned once: its end 2 at the middle of the top edge,
    // joined to end 1 of M2 at (0, 2). M3 mirrored: end 2 at the left edge.
    Wczytaj(mzg, {Modul("mtor M1", {-1, -1, 1, 1}, 0, 0, 0, 1), Modul("mtor M2", {0, 2}, 0, 2, 0, 0),
                  Modul("mtor M3", {}, 3, 0, 1, 0)});
    Narysuj();
    // M2 is not turned, so its end 1 is the middle of its left edge: 120 - 12 = 108 across and 120
    // - 48 = 72 down.
    EXPECT_EQ(Linie({120, 108}, {108, 72}), 1);
    // Mirrored: its track line runs from the right (x 0.3) to the left.
    bool lustro = false;
    // Linie accepts both directions, but here the direction is what is tested. M3 has its centre
    // at 120 + 72 = 192, and 0.3 * 24 = 7.2 to each side gives 199.2 and 184.8, cut to 199 and
    // 184.
    for (const TOUCanvasCall& w : wywolania)
        if (w.Kind == TOUCanvasCall::ckLine && w.Points[0] == TPoint{199, 120} && w.Points[1] == TPoint{184, 120})
            lustro = true;
    EXPECT_TRUE(lustro);
}

TEST_F(MZGDraw, JoinBetweenModulesThreeAndSevenOnce)
{
    TOUArrayOfString linie;
    // Eight modules are loaded so that the number in each name equals the module's index. T3 and
    // T7 name each other in their joins, so both could draw the line; the modules between them
    // have no joins.
    for (int i = 0; i < 8; ++i) {
        const std::string nazwa = "mtor T" + std::to_string(i);
        if (i == 3) linie.push_back(Modul(nazwa, {-1, -1, 7, 1}, i, 0, 0, 0));
        else if (i == 7) linie.push_back(Modul(nazwa, {3, 2}, i, 0, 0, 0));
        else linie.push_back(Modul(nazwa, {}, i, 0, 0, 0));
    }
    Wczytaj(mzg, linie);
    Narysuj();
    // End 2 of T3 at grid (3.5, 0), end 1 of T7 at (6.5, 0).
    EXPECT_EQ(Linie({204, 120}, {276, 120}), 1);
}

TEST_F(MZGDraw, TrainNumbersFollowTheDrawingDirection)
{
    // Turning by 2 reverses the order of the numbers and so does mirroring, so orientation 6 with
    // the mirror flag restores it. At orientation 1 two numbers carry the marks of the ends, (1)
    // and (2), but at orientation 3 a single number stands without them.
    const struct {
        int Orient, Flaga1;
        std::vector<std::string> Numery;
        const char* Tekst;
    } przypadki[] = {
        {0, 0, {"1234", "5678"}, "1234, 5678"}, {2, 0, {"1234", "5678"}, "5678, 1234"},
        {0, 1, {"1234", "5678"}, "5678, 1234"}, {6, 1, {"1234", "5678"}, "1234, 5678"},
        {1, 0, {"1234", "5678"}, "(1)1234, 5678(2)"}, {3, 1, {"1234"}, "1234"}, {0, 0, {}, " _"},
    };
    for (const auto& p : przypadki) {
        // Loading again gives the track its new orientation and drops the numbers of the case
        // before; the last case, which expects " _", depends on that.
        Wczytaj(mzg, {Modul("mtor T1", {}, 0, 0, p.Flaga1, p.Orient, "it=I1 pip=1")});
        for (const std::string& n : p.Numery) mzg.DodajNumerPIP(0, -1, n);
        Narysuj();
        const std::vector<std::string> t = Teksty();
        EXPECT_NE(std::find(t.begin(), t.end(), p.Tekst), t.end()) << p.Orient << " " << p.Flaga1 << " " << p.Tekst;
    }
}

TEST_F(MZGDraw, SignalTexts)
{
    Wczytaj(mzg, {Modul("msygn S1", {}, 0, 0, 0, 0, "sz=1 w24=1")});
    // The text is V1/V2, with -2 written as Vm and -1 as c after the slash. A V1 of -1 or -4
    // replaces the whole text by one word. With V1 at 0 no speed is written, even when V2 is 60,
    // and NSz takes the place of Sz when both are on.
    const struct {
        int32_t V1, V2;
        bool W19, SzWl, NSzWl;
        const char* Tekst;
    } przypadki[] = {
        {40, -2, true, false, false, "40/Vm W19"}, {-1, 0, false, false, false, "ciemny"},
        {-4, 0, false, false, false, "m"},         {100, -1, false, false, false, "100/c"},
        {0, 60, false, true, false, "Sz "},         {0, 0, false, true, true, "NSz "},
        {-2, 0, false, false, false, "Vm/0"},
    };
    for (const auto& p : przypadki) {
        // Every field the table varies is written in each round, so no value carries over.
        TMZGSygn& s = mzg.TabSygn[0];
        s.V1 = p.V1;
        s.V2 = p.V2;
        s.W19Wl = p.W19;
        s.SzWl = p.SzWl;
        s.NSzWl = p.NSzWl;
        Narysuj();
        const std::vector<std::string> t = Teksty();
        EXPECT_NE(std::find(t.begin(), t.end(), p.Tekst), t.end()) << p.Tekst;
    }
    // Nothing while stopped without a substitute signal.
    mzg.TabSygn[0].V1 = mzg.TabSygn[0].V2 = 0;
    mzg.TabSygn[0].SzWl = false;
    Narysuj();
    EXPECT_EQ(Teksty(), std::vector<std::string>{"S1"});
    // A distant signal does not write its own speed.
    mzg.TabSygn[0].TToSp = true;
    // The same speeds gave "Vm/0" in the table above, so the missing text is due to TToSp alone.
    mzg.TabSygn[0].V1 = -2;
    Narysuj();
    EXPECT_EQ(Teksty(), std::vector<std::string>{"S1"});
}

TEST_F(MZGDraw, LockedRoutesAreListedAtTheTopLeft)
{
    Wczytaj(mzg, {Modul("msygn S1", {}, 0, 0, 0, 0), Modul("msygn S2", {}, 1, 0, 0, 0)});
    TMZGPrzebieg r;
    r.SygnP = 0;
    r.SygnK = 1;
    r.CzasNast = 5000;
    // Copied before its own fields are set, so q shares the signals of r; CzasNast is then
    // cleared, or its line would also say Nast.
    TMZGPrzebieg q = r;
    q.Nazwa = "R2";
    q.CzasNast = 0;
    q.SygnZezw = true;
    q.Grupa = 2;
    // The sign is dropped and the time is cut to whole thousands: -1500 is written as 1 and 95500
    // as 95.
    q.CzasDo = -1500;
    q.CzasZwoln = 95500;
    mzg.PrzebZap = {r, q};
    Narysuj();
    EXPECT_TRUE(JestTekst("S1 - S2 Nast", {10, 10}));
    // The lines follow the order of PrzebZap, 15 pixels apart.
    EXPECT_TRUE(JestTekst("S1 - S2 (R2) Syg Sm ZDo 1 ZCZ 95", {10, 25}));
}

}  // namespace

}  // namespace mzg_draw_test
