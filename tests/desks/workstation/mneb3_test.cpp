// The EB3 workstation on the packed demo post JarzebinK_EB3 (model only, no
// windows): window 0 before loading, the post's loading, the register's
// resize rule, the step's clock, console and delayed commands, picking a
// route with the mouse and its menus, the feedback of commands, the saved
// state, and the register's buttons.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "core/console.h"
#include "core/globals.h"
#include "core/log.h"
#include "core/resources.h"
#include "core/state_stream.h"
#include "core/stream.h"
#include "core/text_pl.h"
#include "desks/relay/linie_pulpitu.h"
#include "desks/workstation/mneb3.h"
#include "field/tlbl.h"
#include "station/srk.h"

namespace mneb3_test {

// Path without an extension, under the ORVA_BUILD_DATA macro. PlikPostu is compared with this same
// string, and the state test loads its second desk from it.
std::string Post() { return std::string(ORVA_BUILD_DATA) + "/post/JarzebinK_EB3"; }

// Runs the station (srk), the field model (lbl) and the desk (d) together on invented time. Tests
// move time only through Krok and act on the desk by clicking computed window points, as a user
// would.
class MNEB3 : public ::testing::Test {
protected:
    // The tick source captures this and reads tick, so it must not outlive the fixture; the
    // destructor removes it.
    MNEB3() { SetSRKTickSource([this] { return tick; }); }
    // The desk goes first, while the station, the field model, the tick source and GAppDir it was
    // set up with are still in place. GAppDir is a process-wide global, so its old value is put
    // back for the tests that follow.
    ~MNEB3() override
    {
        d.reset();
        SetSRKTickSource(nullptr);
        GAppDir = appDir_;
    }
    void SetUp() override
    {
        // Saved before anything can fail: if the layout does not load, SetUp returns early and the
        // destructor still restores the right directory.
        appDir_ = GAppDir;
        GAppDir = std::string(ORVA_BUILD_DATA) + "/";
        TOUArrayOfString uklad;
        ASSERT_TRUE(LoadResourceText(std::string(ORVA_BUILD_DATA) + "/post", "JarzebinK_EB3.ors",
                                     "JarzebinK_EB3.utr", false, 0, uklad));
        srk.WczytajUklad(uklad);
        srk.Tempo = 1.0f;
        // Aligns the station's last tick with the invented clock, 1000 at the start. The first
        // step then raises tick to 1100, a difference of 100 ms.
        srk.FOstatniTick = tick;
        for (int32_t g = 0; g < srk.LiczbaNN(); ++g) srk.WlaczNN(g);
        lbl = std::make_unique<TLBL>();
        d = std::make_unique<TMNEB3>();
        d->Folder = std::string(ORVA_BUILD_DATA) + "/app";
        d->WczytajPost(Post());
        d->Podlacz(&srk, lbl.get());
        OdswiezOdcinkiPola(d->GetIntfUZ());
        // The geometry window 0 is drawn with.
        d->PKW.PrzeliczGeometrie(true, d->PKW.SkalaBazowa() * d->Obrazy[0].Zoom);
    }
    // Ms is the time on the tick clock, run in steps of 100 and rounded up: 250 gives three steps.
    // dt is the simulated time of each step, so dt = 0 is a pause in which tick still runs but
    // czas stands still.
    void Krok(int32_t Ms, int32_t dt = 100)
    {
        // The station and the field model step before the desk, so the desk's step sees their
        // state for the same moment. czas is counted in days, hence the division by the 86400000
        // ms of a day.
        for (int32_t t = 0; t < Ms; t += 100) {
            tick += 100;
            srk.Krok();
            lbl->Krok(dt, 100);
            czas += dt / 86400000.0;
            d->Krok(dt, 100, czas);
        }
    }
    // The window-0 point of the centre of a diagram rectangle.
    TPoint Punkt(const TRect& r) const
    {
        // The rectangles are already in scaled diagram units, so only a shift is missing. Asking
        // EkranX and EkranY for coordinate 0 gives the place of the diagram's origin in the
        // window's bitmap, which is added to the centre.
        const TOknoMon& o = d->Okna[0];
        const TObrazMon& p = d->Obrazy[0];
        const float zoom = d->PKW.SkalaBazowa() * p.Zoom;
        return {(r.Left + r.Right) / 2 + TPKW::EkranX(static_cast<uint16_t>(o.BmpSzer), 0.0f, p.X, zoom),
                (r.Top + r.Bottom) / 2 + TPKW::EkranY(static_cast<uint16_t>(o.BmpWys), 0.0f, p.Y, zoom)};
    }
    // Button 1 is the left one and 2 the right one. The assertion guards the cast of a negative
    // index, but it leaves only this helper: the calling test goes on without the click.
    void KlikSygnal(const std::string& Nazwa, int32_t Przycisk)
    {
        const int32_t i = d->PKW.SygnZnajdz(Nazwa);
        ASSERT_GE(i, 0) << Nazwa;
        const TPoint p = Punkt(d->PKW.Sygnaly()[static_cast<std::size_t>(i)].ProstCaly);
        d->OknoMouseDown(0, Przycisk, p.X, p.Y);
    }
    // Works as KlikSygnal does, but aims at the centre of ProstGeom, where signals use ProstCaly.
    void KlikZwrotnica(const std::string& Nazwa, int32_t Przycisk)
    {
        const int32_t i = d->PKW.ZwrZnajdz(Nazwa);
        ASSERT_GE(i, 0) << Nazwa;
        const TPKWZwr& z = d->PKW.Zwrotnice()[static_cast<std::size_t>(i)];
        const TPoint p = Punkt(z.ProstGeom);
        d->OknoMouseDown(0, Przycisk, p.X, p.Y);
    }
    // The menu's items from the first code on.
    TOUArrayOfString Kody() const
    {
        // The first two items are the title and a "-" line: {"D1", "-", "POC"} gives {"POC"}. The
        // size check keeps begin() + 2 inside the vector when no menu has been built.
        return d->Menu.size() > 2 ? TOUArrayOfString(d->Menu.begin() + 2, d->Menu.end()) : TOUArrayOfString();
    }
    // Looks for the exact text in the whole register, whatever its object or time, so a match does
    // not prove when the event came or in what order.
    bool JestZdarzenie(const std::string& Tekst) const
    {
        for (const TMNBazEBZdarzenie& z : d->Zdarzenia)
            if (z.Zdarzenie == Tekst) return true;
        return false;
    }
    // MenuKlik counts from the title, so the index is passed on unshifted: the first code is 2.
    // Starting there also keeps a title with the same text from being taken for a code.
    void Wybierz(const std::string& Kod)
    {
        for (std::size_t i = 2; i < d->Menu.size(); ++i)
            if (d->Menu[i] == Kod) return d->MenuKlik(static_cast<int32_t>(i));
        ADD_FAILURE() << "no " << Kod;
    }

    uint64_t tick = 1000;
    // A quarter of a day, so the desk's clock starts at 06:00:00.
    double czas = 0.25;
    std::string appDir_;
    // Members are destroyed in reverse order, so srk and lbl must stay declared before d, which is
    // given pointers to both.
    TSRK srk;
    std::unique_ptr<TLBL> lbl;
    std::unique_ptr<TMNEB3> d;
};

// Checks what the constructor alone sets up, with no post, station or step.
TEST(MNEB3Okno, Window0ExistsBeforeLoading)
{
    TMNEB3 d;
    ASSERT_EQ(d.Okna.size(), 1u);
    EXPECT_EQ(d.Okna[0].Obraz, 0);
    EXPECT_EQ(d.Okna[0].BmpSzer, 1024);
    EXPECT_EQ(d.Okna[0].BmpWys, 682);
    EXPECT_TRUE(d.Okna[0].Wysrodkuj);
    ASSERT_EQ(d.Obrazy.size(), 1u);
    EXPECT_EQ(d.Obrazy[0], (TObrazMon{"", 0.0f, 0.0f, 1.0f}));
    EXPECT_EQ(d.Potwierdzenia.LiczbaWierszy(), 20);
    EXPECT_FALSE(d.Opcje.Flaga[12]);
    // The command strip for a 1024 wide window 0.
    EXPECT_EQ(d.LewyLogo, 916);
    // The three columns take 49 + 147 + 147 = 343 of the 376, which leaves 33 beside them.
    EXPECT_EQ(d.SzerPotw, 376);
    EXPECT_EQ(d.SzerKolumnPotw, (std::array<int32_t, 3>{49, 147, 147}));
}

// The alarm sound is asked for once, looping, as "eb3alarm"; the device
// archive made at build time holds it as a second of 16-bit mono PCM.
TEST(MNEB3Okno, AlarmSoundComesFromTheDeviceArchive)
{
    struct TProsba {
        std::string Archiwum, Nazwa, Dzwiek;
        bool Petla;
    };
    std::vector<TProsba> prosby;
    // The hook receives the sound's name before the file's name, while TProsba holds them the
    // other way round; all are strings, so a swap would compile.
    SoundLoadHook = [&prosby](const std::string&, const std::string& Archiwum, bool, int32_t, bool Petla,
                              const std::string& Dzwiek, const std::string& Nazwa) {
        prosby.push_back({Archiwum, Nazwa, Dzwiek, Petla});
        return 0;
    };
    { TMNEB3 d; }
    // The hook refers to the local prosby, so it is removed before the first assertion that could
    // leave the test early.
    SoundLoadHook = nullptr;
    ASSERT_EQ(prosby.size(), 1u);
    EXPECT_EQ(prosby[0].Archiwum, "eb3.ors");
    EXPECT_EQ(prosby[0].Nazwa, "alarm.wav");
    EXPECT_EQ(prosby[0].Dzwiek, "eb3alarm");
    EXPECT_TRUE(prosby[0].Petla);

    TMemoryStream wav;
    ASSERT_TRUE(LoadResourceStream(std::string(ORVA_BUILD_DATA) + "/app", "eb3.ors", "alarm.wav", false, 2, wav));
    // A plain WAV header takes 44 bytes. The fixed offsets below hold only for that layout, with
    // the data chunk right behind the format chunk.
    ASSERT_GT(wav.Size(), 44);
    const std::vector<uint8_t>& b = wav.Bytes();
    // WAV numbers are little-endian. The result is unsigned, so u32 can shift the upper half by 16
    // without overflowing a signed int.
    auto u16 = [&b](std::size_t i) { return static_cast<uint32_t>(b[i] | (b[i + 1] << 8)); };
    auto u32 = [&u16](std::size_t i) { return u16(i) | (u16(i + 2) << 16); };
    EXPECT_EQ(std::string(b.begin(), b.begin() + 4), "RIFF");
    EXPECT_EQ(std::string(b.begin() + 8, b.begin() + 12), "WAVE");
    EXPECT_EQ(u16(20), 1u);  // PCM
    EXPECT_EQ(u16(22), 1u);  // mono
    EXPECT_EQ(u16(34), 16u);  // bits
    // Offset 24 holds the sample rate and 40 the data size. With two bytes a sample, one second at
    // 8000 Hz would be 16000 bytes.
    EXPECT_EQ(u32(40), u32(24) * 2);  // a second of samples
    // Not silent.
    int32_t najw = 0;
    // The cast to int16_t restores the sign, so negative samples do not pass for large ones; only
    // positive peaks count, out of at most 32767. An odd last byte is skipped.
    for (std::size_t i = 44; i + 1 < b.size(); i += 2) najw = std::max<int32_t>(najw, static_cast<int16_t>(u16(i)));
    EXPECT_GT(najw, 10000);
}

TEST(MNEB3Okno, MissingPostFilesRaise)
{
    TMNEB3 d;
    try {
        d.WczytajPost(std::string(ORVA_BUILD_DATA) + "/post/Brak_EB3");
        FAIL();
    } catch (const EORVAError& e) {
        EXPECT_STREQ(e.what(), "TMNEB3.WczytajPost: Brak wymaganych plików posterunku");
    }
    // A failed load must not leave the name behind, or the desk would look as if it had a post.
    EXPECT_TRUE(d.PlikPostu.empty());
}

TEST(MNEB3Okno, RegisterResizeRule)
{
    // One desk takes all three sizes in turn, so the alarm table has to grow from 6 rows to 7 and
    // then shrink to 2. At height 600 the split is 330 and 270, at 100 it is 55 and 45.
    TMNEB3 d;
    struct {
        int32_t Szer, Wys;
        std::array<int32_t, 2> Strony, Wiersze;
    } przypadki[] = {
        // 55 % events; the columns (1120) are wider than the grid: 17 lost.
        {1024, 600, {330, 270}, {12, 6}},
        // Wide enough for every column: no scroll bar.
        {1400, 600, {330, 270}, {13, 7}},
        // Always at least two rows.
        {1024, 100, {55, 45}, {2, 2}},
    };
    for (const auto& p : przypadki) {
        const TMNEB3UkladRejestru u = d.ZmianaRozmiaruRejestru(p.Szer, p.Wys);
        EXPECT_EQ(u.WysStrony, p.Strony) << p.Szer << "x" << p.Wys;
        EXPECT_EQ(u.Wiersze, p.Wiersze) << p.Szer << "x" << p.Wys;
        EXPECT_EQ(d.ListaAlarmow.LiczbaWierszy(), p.Wiersze[1]);
        EXPECT_EQ(d.WierszeAl.size(), static_cast<std::size_t>(p.Wiersze[1]));
        // This position follows the lower edge of the events grid, 28 above it, at every size.
        EXPECT_EQ(u.GoraStron[0][3], u.GoraSiatki[0] + u.WysSiatki[0] - 28);
    }
}

TEST(MNEB3Okno, HintShowsTheCodesDescription)
{
    TMNEB3 d;
    // A known code comes first so that Status holds text; the two hints after it, one without the
    // "EB3:" prefix and one with an unknown code, must then clear it.
    d.Podpowiedz("EB3:ZWP");
    EXPECT_EQ(d.Status, d.OpisPolecenia("ZWP"));
    EXPECT_FALSE(d.Status.empty());
    d.Podpowiedz("ZWP");
    EXPECT_TRUE(d.Status.empty());
    d.Podpowiedz("EB3:XXX");
    EXPECT_TRUE(d.Status.empty());
}

TEST_F(MNEB3, LoadsTheDemoPost)
{
    EXPECT_EQ(d->PlikPostu, Post());
    ASSERT_EQ(d->Okna.size(), 2u);
    // The second window's Obraz is -1, which is no index into Obrazy, unlike the 0 of window 0.
    EXPECT_EQ(d->Okna[1].Obraz, -1);
    EXPECT_EQ(d->Obrazy[0].Nazwa, "Jarzebin");
    // The schema's single station "Jarzębin" behind "Wyłącz" and "System".
    ASSERT_EQ(d->Stacje.size(), 3u);
    EXPECT_EQ(d->Stacje[0].Podpis, "Wyłącz");
    EXPECT_EQ(d->Stacje[1].Podpis, "System");
    EXPECT_EQ(d->Stacje[2].Podpis, "Jarzębin");
    EXPECT_EQ(d->Stacje[2].Lewy, d->Stacje[1].Lewy + d->Stacje[1].Szer);
    // The filter has the same order as the station buttons, with "Wszystko" in the place of
    // "Wyłącz", so a button and its filter entry share one index.
    EXPECT_EQ(d->Filtry[1][0].Pozycje, (TOUArrayOfString{"Wszystko", "System", "Jarzębin"}));
    // Initial short states: white track, points without detection.
    EXPECT_TRUE(d->PKW.ZwrStanSkr(d->PKW.ZwrZnajdz("1")).z[3]);
    EXPECT_EQ(d->GrupaStopSygn.size(), static_cast<std::size_t>(d->GetMZG().FLiczbaSygn()));
    EXPECT_TRUE(d->MaPIP());
}

TEST_F(MNEB3, ClockConsoleAndDelayedCommands)
{
    Krok(1000);
    const int32_t z = d->PKW.OpisZnajdz("zegar");
    ASSERT_GE(z, 0);
    // Ten additions of 100 ms, as fractions of a day, leave a small rounding error in czas; the
    // text must still not fall back to 06:00:00.
    EXPECT_EQ(d->PKW.OpisStan(z).Tekst, "06:00:01");
    EXPECT_EQ(d->CzasTekst, "06:00:01");

    // The log is shared by the whole process, so only entries added from here on are searched;
    // help printed by an earlier test would otherwise count.
    const std::size_t przed = OUDebugLog().Items().size();
    ConsoleSendCommand("MNEB3", "?");
    ConsoleSendCommand("MNEB3", "sss");
    // One step of 100 ms is enough for both console commands, which do not wait the 1000 ms of a
    // typed one.
    Krok(100);
    bool pomoc = false;
    const auto& log = OUDebugLog().Items();
    for (std::size_t i = przed; i < log.size(); ++i)
        pomoc = pomoc || (log[i].Category == "MNEB3" && log[i].Text == "\"MNEB3 <polecenie>\" - polecenie nastawcze");
    EXPECT_TRUE(pomoc);
    // Row 0 is the newest message; column 2 holds the command, in capitals, and column 1 the
    // answer.
    EXPECT_EQ(d->Potwierdzenia.Komorka(2, 0), "SSS");
    EXPECT_EQ(d->Potwierdzenia.Komorka(1, 0), "Polecenie wysłane");

    // A command typed waits 1000 simulated ms, not while paused.
    d->ZmianaLinii("sss");
    EXPECT_EQ(d->Linia, "SSS");
    d->Wykonaj();
    ASSERT_EQ(d->Opoznione.size(), 1u);
    Krok(2000, 0);
    EXPECT_EQ(d->Opoznione.size(), 1u);
    d->Wykonaj();  // paused: nothing queued
    EXPECT_EQ(d->Opoznione.size(), 1u);
    // 900 ms leave 100 of the wait, so the command is still queued; the next step brings it to
    // 1000 and empties the queue. The 2000 ms of pause before counted for nothing.
    Krok(900);
    EXPECT_EQ(d->Opoznione.size(), 1u);
    Krok(100);
    EXPECT_TRUE(d->Opoznione.empty());
}

TEST_F(MNEB3, PickARouteThenSetIt)
{
    Krok(5000);
    KlikSygnal("A", 1);
    EXPECT_TRUE(d->Zaznaczenie);
    // The pick holds indices into the diagram's signals, not names.
    EXPECT_EQ(d->SygnalyPrzeb, (TOUArrayOfInteger{d->PKW.SygnZnajdz("A")}));
    EXPECT_EQ(d->RodzajElem, "Sygnalizator");
    EXPECT_EQ(d->Podpis, "A (Sygnalizator)");
    // A second left click on A changes nothing.
    KlikSygnal("A", 1);
    EXPECT_EQ(d->SygnalyPrzeb.size(), 1u);

    // The right click adds D1 to the pick before the menu is built. With two signals picked the
    // element is a route, "Przebieg", and the command names them in order: "POC A D1".
    KlikSygnal("D1", 2);
    EXPECT_EQ(d->Menu[0], "D1");
    EXPECT_EQ(d->Menu[1], "-");
    ASSERT_FALSE(Kody().empty());
    EXPECT_EQ(Kody()[0], "POC");
    EXPECT_EQ(d->RodzajElem, "Przebieg");
    Wybierz("POC");
    EXPECT_EQ(d->Linia, "POC A D1");
    EXPECT_TRUE(d->WykonajWl);
    d->Wykonaj();
    EXPECT_FALSE(d->Zaznaczenie);
    EXPECT_EQ(d->Linia, "POC A D1");  // texts kept
    // Runs out the 1000 ms wait of a typed command; only then does its message reach the table.
    // The 15 s after it give the route time to be set and the signal to clear.
    Krok(1000);
    EXPECT_EQ(d->Potwierdzenia.Komorka(2, 0), "POC A D1");
    EXPECT_EQ(d->Potwierdzenia.Komorka(1, 0), "Polecenie wysłane");
    Krok(15000);
    EXPECT_TRUE(JestZdarzenie("SE - wyświetla droga wolna dla pociągu (zielony)"));
}

// The candidates are the signals the route search passes between picked
// signals: one signal alone leaves none; A and kpBz leave the gap through
// D1 or D2, offered until one is picked, and only then a route command.
TEST_F(MNEB3, SignalsLeftAcrossAGapAreOfferedAsCandidates)
{
    Krok(5000);
    const int32_t D1 = d->PKW.SygnZnajdz("D1"), D2 = d->PKW.SygnZnajdz("D2");
    KlikSygnal("A", 1);
    EXPECT_TRUE(d->Kandydaci.empty());
    KlikSygnal("kpBz", 1);
    // Both ways round are offered, since either would close the gap between A and kpBz.
    EXPECT_EQ(d->Kandydaci, (TOUArrayOfInteger{D1, D2}));
    EXPECT_EQ(d->NazwaElem, "A KPBZ");
    // The gap is open: no route menu yet.
    KlikSygnal("kpBz", 2);
    EXPECT_TRUE(Kody().empty());
    KlikSygnal("D2", 1);
    EXPECT_TRUE(d->Kandydaci.empty());
    // D2 was clicked last but stands between the two: the names follow the route, not the order of
    // the clicks. The command chosen below relies on this.
    EXPECT_EQ(d->NazwaElem, "A D2 KPBZ");
    KlikSygnal("D2", 2);
    EXPECT_EQ(Kody(), (TOUArrayOfString{"POC"}));
    Wybierz("POC");
    EXPECT_EQ(d->Linia, "POC A D2 KPBZ");
    // Clearing the pick empties the candidates too.
    KlikSygnal("kpBz", 1);
    d->KasujZaznaczenie(true);
    EXPECT_TRUE(d->Kandydaci.empty());
}

TEST_F(MNEB3, SignalPickedLeftThenRightIsNotAppendedTwice)
{
    Krok(5000);
    KlikSygnal("A", 1);
    KlikSygnal("D1", 1);
    ASSERT_EQ(d->SygnalyPrzeb.size(), 2u);
    KlikSygnal("D1", 2);
    EXPECT_EQ(d->SygnalyPrzeb.size(), 2u);
    ASSERT_FALSE(Kody().empty());
    EXPECT_EQ(Kody()[0], "POC");
    // A left click on nothing clears the pick.
    d->OknoMouseDown(0, 1, 2, 2);
    EXPECT_FALSE(d->Zaznaczenie);
    EXPECT_TRUE(d->SygnalyPrzeb.empty());
    EXPECT_TRUE(d->Linia.empty());
}

TEST_F(MNEB3, PointsMenuThrowsToMinus)
{
    Krok(5000);
    KlikZwrotnica("1", 2);
    EXPECT_EQ(d->Menu[0], "1");
    EXPECT_EQ(Kody(), SplitStr("ZWP,ZWM,ZWO,ZWS,ZWB,ZBO,ZRI,ZRK,ITS,ITO,ZBP,ZBM", ",", false));
    EXPECT_EQ(d->Podpis, "1 (Zwrotnica)");
    d->MenuKlik(0);  // the title does nothing
    EXPECT_TRUE(d->Linia.empty());
    Wybierz("ZWM");
    EXPECT_EQ(d->Linia, "ZWM 1");
    d->Wykonaj();
    // Covers the 1 s wait of the command and then the whole movement of the points.
    Krok(15000);
    EXPECT_TRUE(JestZdarzenie("ZWM Polecenie wysłane"));
    // The points move, reach minus and keep it: the register's last entry
    // of points 1 is the end position, and no loss of detection was raised.
    const TMZGStanZW s = d->GetMZG().FStanZW(d->GetMZG().FNrZW("1"));
    EXPECT_TRUE(s.KnM);
    EXPECT_FALSE(s.KnP || s.BrakKn);
    std::vector<std::string> zw1;
    for (const TMNBazEBZdarzenie& z : d->Zdarzenia)
        if (z.Obiekt == "1") zw1.push_back(z.Zdarzenie);
    // Besides asking for a full history, this keeps size() - 2 below from wrapping round on a
    // shorter list.
    ASSERT_GE(zw1.size(), 3u);
    EXPECT_EQ(zw1.back(), "ZW WK - pozycja MINUS");
    EXPECT_EQ(zw1[zw1.size() - 2], "ZW WK - w czasie przestawiania (chwilowy brak kontroli)");
    // A short gap in detection belongs to every throw and has its own text; a real loss would be
    // entered under this one and must not occur.
    EXPECT_EQ(std::count(zw1.begin(), zw1.end(), "ZW WK - utrata kontroli"), 0);
    for (const auto& a : d->Alarmy) EXPECT_NE(a.Obiekt, "1") << a.Zdarzenie;
}

TEST_F(MNEB3, ClicksWhilePausedDoNothing)
{
    Krok(5000);
    // One step with dt 0 is enough to make the desk paused, even after 5 s of running: clicks
    // carry no time of their own and depend on the last step.
    Krok(100, 0);
    KlikSygnal("A", 1);
    EXPECT_FALSE(d->Zaznaczenie);
    EXPECT_TRUE(d->SygnalyPrzeb.empty());
}

TEST_F(MNEB3, FeedbackOfRefusedCommandsKeeps20Rows)
{
    Krok(5000);
    const std::size_t przed = d->Zdarzenia.size();
    // Result 2 means refused and 3 impossible. One call writes two messages, "Polecenie wysłane"
    // and then the error above it, and adds two events to the register.
    d->Potwierdzenie("ZWP 1", 2, KategoriaPolecenZwyklych, "Jarzębin", "Zwrotnica");
    EXPECT_EQ(d->Potwierdzenia.Komorka(1, 0), "Błąd! Polecenie odrzucone");
    EXPECT_EQ(d->Potwierdzenia.Komorka(1, 1), "Polecenie wysłane");
    ASSERT_EQ(d->Zdarzenia.size(), przed + 2);
    EXPECT_EQ(d->Zdarzenia.back().Zdarzenie, "ZWP Błąd! Polecenie odrzucone");
    EXPECT_EQ(d->Zdarzenia.back().Obiekt, "1");
    EXPECT_EQ(d->Zdarzenia.back().Zrodlo, "PC AB");
    d->Potwierdzenie("ZWP 1", 3, KategoriaPolecenZwyklych, "Jarzębin", "Zwrotnica");
    EXPECT_EQ(d->Potwierdzenia.Komorka(1, 0), "Błąd! Polecenie niemożliwe do wykonania");
    for (int32_t i = 0; i < 9; ++i) d->Potwierdzenie("SSS", 2, KategoriaPolecenZwyklych, "", "");
    // 22 messages: the oldest two fell out.
    EXPECT_EQ(d->Potwierdzenia.LiczbaWierszy(), 20);
    // 2 + 2 + 9 * 2 = 22 messages. The pair of the first "ZWP 1" is gone, so the bottom row is the
    // "sent" message of the second one, the call with result 3.
    EXPECT_EQ(d->Potwierdzenia.Komorka(2, 19), "ZWP 1");
    EXPECT_EQ(d->Potwierdzenia.Komorka(1, 19), "Polecenie wysłane");
}

TEST_F(MNEB3, StateRoundTrip)
{
    Krok(5000);
    d->Potwierdzenie("ZWP 1", 2, KategoriaPolecenZwyklych, "Jarzębin", "Zwrotnica");
    d->ZmianaLinii("SSS");
    // No step follows before the state is saved, so the command is stored with its full wait; the
    // loaded desk must show Czas 1000.
    d->Wykonaj();
    d->DodajAlarm(KategoriaZdarzenAwaryjnych, "", "Jarzębin", "Zwrotnica", "1", "Alarm", "", "", "", 0, 0, 1, false);
    d->Filtry[0][0].Wybrana = 2;
    d->FiltrZdarzen(true);
    TMemoryStream s;
    d->ZapisStanu(s);

    // A second workstation of the same post takes it.
    auto e = std::make_unique<TMNEB3>();
    e->Folder = d->Folder;
    e->WczytajPost(Post());
    TSRK srk2;
    TOUArrayOfString uklad;
    ASSERT_TRUE(LoadResourceText(std::string(ORVA_BUILD_DATA) + "/post", "JarzebinK_EB3.ors", "JarzebinK_EB3.utr",
                                 false, 0, uklad));
    srk2.WczytajUklad(uklad);
    TLBL lbl2;
    e->Podlacz(&srk2, &lbl2);
    s.SetPosition(0);
    ASSERT_TRUE(e->OdczytStanu(s));
    // Reading must end exactly where writing did; bytes left over would mean that the two disagree
    // on the format.
    EXPECT_EQ(s.Remaining(), 0);
    for (int32_t k = 0; k < 3; ++k)
        for (int32_t r = 0; r < 20; ++r) EXPECT_EQ(e->Potwierdzenia.Komorka(k, r), d->Potwierdzenia.Komorka(k, r));
    EXPECT_EQ(e->Zdarzenia, d->Zdarzenia);
    EXPECT_EQ(e->Alarmy, d->Alarmy);
    EXPECT_EQ(e->FiltrZd, d->FiltrZd);
    EXPECT_EQ(e->FiltrAl, d->FiltrAl);
    ASSERT_EQ(e->Opoznione.size(), 1u);
    EXPECT_EQ(e->Opoznione[0].Polecenie, "SSS");
    EXPECT_EQ(e->Opoznione[0].Czas, 1000);
    EXPECT_EQ(e->CzasTekst, d->CzasTekst);
    EXPECT_FALSE(e->Zaznaczenie);

    // Another post's state, and a cut one: either leaves e as it was.
    TMemoryStream przed;
    // Saved bytes serve as the picture of e: after all the refused loads it is saved again and
    // must give the same bytes, which covers every saved value at once.
    e->ZapisStanu(przed);
    TMemoryStream obcy;
    // The stream holds nothing but a name, so the mismatch must be found before anything further
    // is read; otherwise the read error would come instead.
    StreamWriteStr(obcy, "post/Inny");
    obcy.SetPosition(0);
    try {
        e->OdczytStanu(obcy);
        FAIL();
    } catch (const EORVAError& x) {
        EXPECT_STREQ(x.what(), "TMNEB3.OdczytStanu: niezgodny plik posterunku");
    }
    TMemoryStream ciety;
    s.SetPosition(0);
    // Here the name fits and reading fails only 40 bytes before the end. e can stay unchanged only
    // if nothing read so far is kept when a later part fails.
    ciety.CopyFrom(s, s.Size() - 40);
    ciety.SetPosition(0);
    try {
        e->OdczytStanu(ciety);
        FAIL();
    } catch (const EORVAError& x) {
        EXPECT_STREQ(x.what(), "TMNEB3.OdczytStanu: błąd odczytu stanu");
    }
    // Cut within the post's name, or before it: the module's error too.
    for (const int64_t dlugosc : {int64_t{1}, int64_t{6}}) {
        TMemoryStream nazwa(std::vector<uint8_t>(s.Bytes().begin(), s.Bytes().begin() + dlugosc));
        try {
            e->OdczytStanu(nazwa);
            ADD_FAILURE() << dlugosc;
        } catch (const EORVAError& x) {
            EXPECT_STREQ(x.what(), "TMNEB3.OdczytStanu: błąd odczytu stanu") << dlugosc;
        }
    }
    TMemoryStream po;
    e->ZapisStanu(po);
    EXPECT_EQ(po.Bytes(), przed.Bytes());
}

TEST_F(MNEB3, AlarmsAcknowledgeClearAndStationButtons)
{
    Krok(5000);
    d->ZmianaRozmiaruRejestru(1024, 600);
    d->KasujZdarzenia();
    d->DodajAlarm(KategoriaZdarzenAwaryjnych, "", "Jarzębin", "Zwrotnica", "1", "Alarm", "", "", "", 0, 0, 1, false);
    Krok(100);
    // Stan is 2 with an unacknowledged alarm, 1 once it is acknowledged and 0 with none; "System"
    // stays at 0 because the alarm belongs to "Jarzębin".
    EXPECT_EQ(d->Stacje[2].Stan, 2);
    EXPECT_EQ(d->Stacje[1].Stan, 0);
    EXPECT_TRUE(d->PrzyciskiAlarmow[1]);  // "Potwierdź wszystkie"
    EXPECT_FALSE(d->PrzyciskiAlarmow[0]);  // hidden selection
    // The user selects row 1: shown, acknowledge enabled.
    d->SiatkaAlGora = d->SiatkaAlDol = 1;
    d->AlarmyWybor(0, 1);
    EXPECT_FALSE(d->AlUkryte);
    EXPECT_TRUE(d->PrzyciskiAlarmow[0]);
    EXPECT_FALSE(d->PrzyciskiAlarmow[2]);
    d->AlarmPrzycisk(0);
    EXPECT_TRUE(d->Alarmy[0].Potwierdzony);
    EXPECT_EQ(d->Zdarzenia.back().Zdarzenie, "Alarm Potwierdzony");
    EXPECT_EQ(d->Stacje[2].Stan, 1);
    EXPECT_EQ(d->Stacje[2].Kolor, 0x0000FF);
    // The row is selected again after the acknowledgement. Clearing, button 2, was disabled while
    // the alarm was unacknowledged and becomes available only now.
    d->AlarmyWybor(0, 1);
    EXPECT_FALSE(d->AlUkryte);
    EXPECT_TRUE(d->PrzyciskiAlarmow[2]);
    d->AlarmPrzycisk(2);
    // A cleared alarm is only marked; its entry stays in Alarmy and can still be read at index 0.
    EXPECT_TRUE(d->Alarmy[0].Skasowany);
    // "Wyłącz" silences; a station button filters the alarms by station.
    d->StacjaKlik(0);
    EXPECT_TRUE(d->Wyciszony);
    // The click changes both the filter's chosen entry and the filter in force, so the list and
    // the box above it cannot disagree.
    d->StacjaKlik(1);
    EXPECT_EQ(d->Filtry[1][0].Tekst(), "System");
    EXPECT_EQ(d->FiltrAl.Wybrane[2], (TOUArrayOfString{"System"}));
}

}  // namespace mneb3_test
