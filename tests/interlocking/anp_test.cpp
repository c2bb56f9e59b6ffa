// The automatic route setting: reading "anp.txt", the console, the 15 s
// cycle, the line-block keys and checks, the departure window, and the
// trains before watched signals of the demo post Jarzębin with a fake
// timetable and fake line blocks: arrivals before departures, each train
// announced once, the route tried every cycle as an "MZG" command.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/console.h"
#include "core/globals.h"
#include "core/log.h"
#include "core/resources.h"
#include "core/utils.h"
#include "interlocking/anp.h"
#include "station/srk.h"
#include "tests/interlocking/support/anp_support.h"
#include "tests/support/temp_dir.h"

namespace anp_test {

namespace {

using Teksty = std::vector<std::string>;

// The console queue is global and outlives a test. Draining both categories before and after each
// test keeps a command left by one from switching or routing in the next.
void OproznijKonsole()
{
    std::string a;
    for (const char* p : {"MZG", "ANP"}) {
        while (ConsolePopCommand(p, a)) {
        }
    }
}

// Takes the commands out of the queue, oldest first, so a second call returns just what was sent
// after the first.
Teksty PoleceniaMZG()
{
    Teksty t;
    std::string a;
    while (ConsolePopCommand("MZG", a)) t.push_back(a);
    return t;
}

// A day number with the time as its fraction: 10:00 gives 45572 + 36000 / 86400. Seconds may run
// past 59, so (10, 0, 150) is 10:02:30.
double Godzina(int32_t h, int32_t m, int32_t s = 0)
{
    return EncodeDate(2024, 10, 7) + (h * 3600 + m * 60 + s) / 86400.0;
}

// Joins a TANP to the real station model of the demo post and to a fake timetable and fake line
// blocks. Time moves just as a test says: czas is the clock handed to Krok, tick feeds the station
// model. Results are read in three places: the "MZG" commands on the console, the calls recorded
// in blokady.Wywolania and the "ANP" entries of the log.
class ANPTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        OproznijKonsole();
        SetWallClock([] { return EncodeDate(2024, 10, 7) + 0.25; });
        RandSeed(12345);
        SetSRKTickSource([this] { return tick; });
        // Saved before the assert below can end SetUp: GoogleTest still runs TearDown then, and it
        // writes these values back.
        archiveOnly_ = OUORSArchiveOnly;
        appDir_ = GAppDir;
        OUORSArchiveOnly = true;
        const std::string root = std::string(ORVA_BUILD_DATA) + "/";
        GAppDir = root;
        TOUArrayOfString linie;
        ASSERT_TRUE(LoadResourceText(root + "post", "Jarzebin_E.ors", "Jarzebin_E.utr", false, 0, linie));
        m.WczytajUklad(linie);
        m.UstawCzas(Godzina(10, 0));
        m.Tempo = 1.0f;
        // Starts the model level with the fake tick counter, which begins at 1000000 and not at 0.
        m.FOstatniTick = tick;
        blokady.Bloki = {{"Ol", 2}, {"Bz", 2}};
        // Entries logged up to here, by earlier tests or by loading the post, stay out of the
        // first Dziennik.
        dziennik_ = OUDebugLog().Items().size();
    }
    // The tick source captures this fixture, so it must be taken out before the object dies; the
    // other globals go back to what SetUp found.
    void TearDown() override
    {
        OproznijKonsole();
        OUORSArchiveOnly = archiveOnly_;
        GAppDir = appDir_;
        SetWallClock(nullptr);
        SetSRKTickSource(nullptr);
    }

    void Plik(const std::string& Tresc)
    {
        std::ofstream f(katalog / "anp.txt", std::ios::binary);
        f << Tresc;
    }

    // Plik closes its stream on return, so the text is on disk before the reader opens it.
    void Wczytaj(const std::string& Tresc)
    {
        Plik(Tresc);
        anp.WczytajPlik("Jarzebin", &m, &rozklad, &blokady, katalog.Path());
    }

    // The texts logged under "ANP" since the last call.
    Teksty Dziennik()
    {
        Teksty t;
        const auto& items = OUDebugLog().Items();
        for (std::size_t i = dziennik_; i < items.size(); ++i) {
            if (items[i].Category == "ANP") t.push_back(items[i].Text);
        }
        // Moves past entries of other categories too, so each one is looked at once.
        dziennik_ = items.size();
        return t;
    }

    // A step of zero time handles the command without moving the countdown. The log entries and
    // the UstawAutoPoz calls of switching on are then dropped, so a test sees just what its cycles
    // cause.
    void Wlacz()
    {
        ConsoleSendCommand("ANP", "wlacz");
        anp.Krok(0, 0, czas);
        Dziennik();
        blokady.Wywolania.clear();
    }

    // One cycle at the time Czas.
    void Cykl(double Czas)
    {
        czas = Czas;
        // A whole period makes one cycle due whatever part of the last one is left over. The new
        // czas also stays for later steps that pass it on.
        anp.Krok(TANP::kCykl, TANP::kCykl, czas);
    }

    // The index in FOdc, which is how FUtworzPoc takes a piece of track; -1 when no piece has
    // exactly this name.
    int32_t Odc(const std::string& Nazwa) const
    {
        for (std::size_t i = 0; i < m.FOdc.size(); ++i) {
            if (m.FOdc[i]->Nazwa == Nazwa) return static_cast<int32_t>(i);
        }
        return -1;
    }

    // A train standing with its head Odl metres from the start of a piece,
    // facing against the piece when Odwr.
    int32_t Pociag(const std::string& Numer, const std::string& Sklad, const std::string& NazwaOdc, float Odl,
                   bool Odwr)
    {
        const int32_t n = m.FUtworzPoc(Numer, Sklad, "", "", Odc(NazwaOdc), Odl, Odwr, true, false, 0.0f, 0.0f, -1.0f);
        // EXPECT and not ASSERT, because GoogleTest's fatal checks can't be used in a function
        // that returns a value.
        EXPECT_GE(n, 0) << Numer;
        return n;
    }

    TSRK m;
    TANP anp;
    TRozkladTestowy rozklad;
    TBlokadyTestowe blokady;
    TempDir katalog{"orva-anp"};
    double czas = Godzina(10, 0);
    // Read through the lambda set in SetUp; a test adds to it before m.Krok to let time pass in
    // the station.
    uint64_t tick = 1000000;

private:
    std::size_t dziennik_ = 0;
    bool archiveOnly_ = false;
    std::string appDir_;
};

// ---- Reading ----

TEST_F(ANPTest, ReadsTheDefinitionsOfItsOwnPost)
{
    // Four of the seven przebrj lines count: the keyword may be in capitals, but the post must
    // match in case, so "jarzebin" is passed over like the line of Brzezie. The line without a
    // route is skipped, and so is the unknown keyword.
    Wczytaj("// automatic routes\n"
            "przebrj Jarzebin Olszanka 1 \"A D1\" Bz sBz\n"
            "PRZEBRJ Jarzebin Olszanka 2 \"A  D2\"\n"
            "przebrj Jarzebin - Olszanka \"C1 Ol\"\n"
            "przebrj Jarzebin Brzezie 1 \"B C1\"\n"
            "przebrj Brzezie Olszanka 1 \"A D1\"\n"
            "przebrj Jarzebin Olszanka 1\n"
            "przebrj jarzebin Olszanka 1 \"A D1\"\n"
            "\n"
            "przebdod Jarzebin \"M 12\" 12:30 2 1 \"Tm4 C2\" Ol it4\n"
            "przebdod Jarzebin T2 - x 0 \"\" Xx Yy\n"
            "inne Jarzebin a b c d\n");
    EXPECT_EQ(Dziennik(), (Teksty{"Wczytano 4 definicji przeb. RJ oraz 2 definicji przeb. dod."}));
    const int32_t a = m.NrSygnSw("A");
    const int32_t c1 = m.NrSygnSw("C1");
    ASSERT_GE(a, 0);
    ASSERT_GE(c1, 0);

    ASSERT_EQ(anp.PrzebRJ.size(), 4u);
    const TANPPrzebRJ& d0 = anp.PrzebRJ[0];
    EXPECT_EQ(d0.Z, "Olszanka");
    EXPECT_EQ(d0.Do, "1");
    EXPECT_EQ(d0.Przeb, "A D1");
    EXPECT_EQ(d0.Sygn, a);
    // The position in blokady.Bloki: Ol is 0, Bz is 1.
    EXPECT_EQ(d0.BLin, 1);
    EXPECT_EQ(d0.It, m.NrIt("sBz"));
    EXPECT_GE(d0.It, 0);
    EXPECT_EQ(anp.PrzebRJ[1].Przeb, "A  D2");
    EXPECT_EQ(anp.PrzebRJ[1].Sygn, a);
    EXPECT_EQ(anp.PrzebRJ[1].BLin, -1);
    EXPECT_EQ(anp.PrzebRJ[1].It, -1);
    EXPECT_EQ(anp.PrzebRJ[2].Sygn, c1);
    const int32_t b = m.NrSygnSw("B");
    ASSERT_GE(b, 0);
    EXPECT_EQ(anp.PrzebRJ[3].Sygn, b);
    // In order of first use, each signal once: A, A, C1, B gives three entries. Tm4 is missing
    // because the additional routes do not add to this list.
    EXPECT_EQ(anp.SygnObs, (TOUArrayOfInteger{a, c1, b}));

    ASSERT_EQ(anp.PrzebDod.size(), 2u);
    const TANPPrzebDod& p0 = anp.PrzebDod[0];
    EXPECT_EQ(p0.Poc, "M 12");
    EXPECT_NEAR(p0.Czas, 12.5 / 24.0, 1e-9);
    // The file gives minutes, the field holds seconds: 2 becomes 120.
    EXPECT_EQ(p0.Czekaj, 120);
    EXPECT_TRUE(p0.Man);
    EXPECT_EQ(p0.Przeb, "Tm4 C2");
    EXPECT_EQ(p0.Sygn, m.NrSygnSw("Tm4"));
    EXPECT_EQ(p0.BLin, 0);
    EXPECT_EQ(p0.It, m.NrIt("it4"));
    const TANPPrzebDod& p1 = anp.PrzebDod[1];
    // A dash for the time means no set time, kept as -1, since 0 would be midnight.
    EXPECT_EQ(p1.Czas, -1.0);
    EXPECT_EQ(p1.Czekaj, 0);
    EXPECT_FALSE(p1.Man);
    EXPECT_EQ(p1.Sygn, -1);
    // No block is called Xx; here an unknown name ends as -1, the value a definition without a
    // block has too.
    EXPECT_EQ(p1.BLin, -1);
    EXPECT_EQ(p1.It, -1);
}

TEST_F(ANPTest, WithoutTheFileOrTheModelsNothingIsRead)
{
    const std::string tresc = "przebrj Jarzebin Olszanka 1 \"A D1\"\n";
    Plik(tresc);
    struct Przypadek {
        const char* Opis;
        bool SRK, LBL;
        std::string Folder;
    };
    const Przypadek przypadki[] = {
        {"no station model", false, true, katalog.Path()},
        {"no line blocks", true, false, katalog.Path()},
        {"no file", true, true, katalog.Path() + "/brak"},
    };
    for (const Przypadek& p : przypadki) {
        TANP a;
        a.WczytajPlik("Jarzebin", p.SRK ? &m : nullptr, &rozklad, p.LBL ? &blokady : nullptr, p.Folder);
        EXPECT_TRUE(a.PrzebRJ.empty()) << p.Opis;
        EXPECT_TRUE(a.SygnObs.empty()) << p.Opis;
        // The timetable is stored even when reading gives up, so the pointers are taken before the
        // checks.
        EXPECT_EQ(a.RJ, &rozklad) << p.Opis;
    }
    EXPECT_TRUE(Dziennik().empty());
    // The name is found ignoring case when the exact one is missing.
    std::filesystem::rename(katalog / "anp.txt", katalog / "ANP.TXT");
    // Runs without a timetable as well: unlike the station and the blocks, it is not needed for
    // reading.
    anp.WczytajPlik("Jarzebin", &m, nullptr, &blokady, katalog.Path());
    EXPECT_EQ(anp.PrzebRJ.size(), 1u);
}

TEST_F(ANPTest, AShortPrzebdodLineIsRefused)
{
    // The route is missing. A przebrj line lacking its route is skipped, but this kind throws and
    // the caller has to expect it.
    Plik("przebdod Jarzebin T1 - 2 1\n");
    EXPECT_THROW(anp.WczytajPlik("Jarzebin", &m, &rozklad, &blokady, katalog.Path()), EORVAError);
}

// ---- Console and cycle ----

TEST_F(ANPTest, TheConsoleSwitchesItAndTheBlocksGrantPermissionMeanwhile)
{
    Wczytaj("");
    Dziennik();
    ConsoleSendCommand("ANP", "Wlacz");
    ConsoleSendCommand("ANP", "wlacz");
    ConsoleSendCommand("ANP", "x");
    // Three commands wait for this step, yet the result is a single switching on: one call for
    // each block and one log entry.
    anp.Krok(0, 0, czas);
    EXPECT_TRUE(anp.Wlaczony);
    EXPECT_EQ(blokady.Wywolania, (Teksty{"UstawAutoPoz 0 1 1", "UstawAutoPoz 1 1 1"}));
    EXPECT_EQ(Dziennik(), (Teksty{"Włączono"}));
    blokady.Wywolania.clear();
    ConsoleSendCommand("ANP", "wylacz");
    anp.Krok(0, 0, czas);
    EXPECT_FALSE(anp.Wlaczony);
    EXPECT_EQ(blokady.Wywolania, (Teksty{"UstawAutoPoz 0 1 0", "UstawAutoPoz 1 1 0"}));
    EXPECT_EQ(Dziennik(), (Teksty{"Wyłączono"}));
}

TEST_F(ANPTest, ACycleRunsEveryFifteenSecondsWhileOn)
{
    Wczytaj("");
    blokady.Bloki[0].BLC[3] = true;  // asks for Po in every cycle
    // More than a period passes while off. It neither runs a cycle nor counts later, as the 14999
    // after switching on shows.
    anp.Krok(20000, 20000, czas);
    EXPECT_TRUE(blokady.Wywolania.empty());
    Wlacz();
    anp.Krok(14999, 14999, czas);
    EXPECT_TRUE(blokady.Wywolania.empty());
    anp.Krok(1, 1, czas);
    EXPECT_EQ(blokady.Wywolania, (Teksty{"Po 0 1 0"}));
    // The overshoot counts towards the next cycle.
    anp.Krok(15500, 15500, czas);
    // The step before had 500 ms to spare, so 500 + 14499 is 14999, one short; the next
    // millisecond brings the third call.
    anp.Krok(14499, 14499, czas);
    EXPECT_EQ(blokady.Wywolania.size(), 2u);
    anp.Krok(1, 1, czas);
    EXPECT_EQ(blokady.Wywolania.size(), 3u);
    // Off: the countdown stands.
    anp.Krok(14000, 14000, czas);
    ConsoleSendCommand("ANP", "wylacz");
    anp.Krok(0, 0, czas);
    anp.Krok(100000, 100000, czas);
    blokady.Wywolania.clear();
    Wlacz();
    // 14000 ms were counted before switching off and the 100000 in between do not count, so 999
    // more make 14999.
    anp.Krok(999, 999, czas);
    EXPECT_TRUE(blokady.Wywolania.empty());
    anp.Krok(1, 1, czas);
    EXPECT_EQ(blokady.Wywolania, (Teksty{"Po 0 1 0"}));
    // Without a station model nothing runs.
    TANP bez;
    bez.WczytajPlik("Jarzebin", nullptr, nullptr, &blokady, katalog.Path());
    ConsoleSendCommand("ANP", "wlacz");
    bez.Krok(0, 0, czas);
    blokady.Wywolania.clear();
    bez.Krok(30000, 30000, czas);
    EXPECT_TRUE(blokady.Wywolania.empty());
}

TEST_F(ANPTest, TheBlocksKeysArePressedByKindAndIndication)
{
    struct Przypadek {
        int32_t Typ;
        std::vector<int32_t> Pola;  // indication fields set
        Teksty Wywolania;
    };
    // Each row names the fields that are lit and the calls expected, in order. In type 3 field 4
    // wins over field 3, so Po is not sent beside Ko. In type 6 field 12 alone does nothing, while
    // 12 with 14 gives PozEap, and 8 adds its two calls after it. Types 1, 5 and -1 get no call
    // even with fields lit.
    const Przypadek przypadki[] = {
        {0, {4}, {"SKP 0 1 0", "Ko 0 1 0"}},
        {2, {3}, {"Po 0 1 0"}},
        {3, {3, 4}, {"SKP 0 1 0", "Ko 0 1 0"}},
        {1, {3, 4}, {}},
        {4, {12, 14}, {"PozEap 0 1 0"}},
        {6, {12}, {}},
        {7, {8}, {"SKP 0 1 0", "PrzygotujKo 0 1 0"}},
        {6, {8, 12, 14}, {"PozEap 0 1 0", "SKP 0 1 0", "PrzygotujKo 0 1 0"}},
        {5, {8, 12, 14}, {}},
        {8, {18, 20}, {"Pzk 0 1 0"}},
        {9, {18}, {}},
        {-1, {3, 4, 8, 12, 14, 18, 20}, {}},
    };
    Wczytaj("");
    Wlacz();
    for (const Przypadek& p : przypadki) {
        TBlokadyTestowe::TBlok b;
        b.Typ = p.Typ;
        for (const int32_t k : p.Pola) {
            // The same field is lit in all three sets, so a row need not say which set its type
            // reads. The limits keep the index inside the shorter sets.
            if (k < 24) b.BLC[static_cast<std::size_t>(k)] = true;
            if (k < 27) b.Eap[static_cast<std::size_t>(k)] = true;
            b.Eac[static_cast<std::size_t>(k)] = true;
        }
        blokady.Bloki = {b};
        blokady.Wywolania.clear();
        Cykl(czas);
        EXPECT_EQ(blokady.Wywolania, p.Wywolania) << p.Typ;
    }
}

TEST_F(ANPTest, TheLineBlockCheckAsksForTheBlockWhenItCouldBeHad)
{
    struct Przypadek {
        int32_t Typ;
        uint8_t MO;
        bool MW;
        int8_t Kier;
        bool Wynik;
        Teksty Wywolania;
    };
    // MO set lets the train go at once. Otherwise the answer is false even when a request goes
    // out, since permission can come in a later cycle at the earliest. With MW set, the type and
    // Kier pick the request: type 9 sends Zwbl for -1 and nothing for 1.
    const Przypadek przypadki[] = {
        {2, 1, false, 0, true, {}},          // departure allowed
        {2, 0, false, 0, false, {}},         // nothing to be had
        {2, 0, true, 0, false, {"ProsbaOPoz 0 1"}},
        {0, 0, true, 1, false, {"ProsbaOPoz 0 1"}},
        {9, 0, true, -1, false, {"Zwbl 0 1 0"}},
        {8, 0, true, 0, false, {"Wbl 0 1 0"}},
        {9, 0, true, 1, false, {}},
        {6, 0, true, 0, false, {"Wbl 0 1 0"}},
        {4, 0, true, -1, false, {}},
    };
    Wczytaj("");
    for (const Przypadek& p : przypadki) {
        TBlokadyTestowe::TBlok b;
        b.Typ = p.Typ;
        b.MO = p.MO;
        b.MW = p.MW;
        b.Kier = p.Kier;
        blokady.Bloki = {b};
        blokady.Wywolania.clear();
        EXPECT_EQ(anp.FSprBLin(0), p.Wynik) << p.Typ << " " << int(p.Kier);
        EXPECT_EQ(blokady.Wywolania, p.Wywolania) << p.Typ << " " << int(p.Kier);
    }
    // A negative number means there is no block to check, so it must not hold the route back.
    EXPECT_TRUE(anp.FSprBLin(-1));
    EXPECT_TRUE(anp.FSprBLin(-2));
    TANP bez;
    // Without line blocks, as before WczytajPlik, even a valid number passes.
    EXPECT_TRUE(bez.FSprBLin(0));
}

TEST(ANPOkno, ADepartureIsTriedFromFortySecondsBeforeItForPointFourDay)
{
    struct Przypadek {
        const char* Odj;
        const char* Teraz;
        bool Otwarte;
    };
    // Both limits are outside the window: 11:59:20 is exactly 40 s before noon and still closed,
    // and 21:36 is 0.4 day, or 9 h 36 min, after it. For 23:00 the end falls at 08:36 the next
    // day; for 00:00:20 the start falls at 23:59:40 the day before.
    const Przypadek przypadki[] = {
        {"12:00", "11:59:20", false}, {"12:00", "11:59:21", true}, {"12:00", "11:00", false},
        {"12:00", "21:35", true},     {"12:00", "21:36", false},
        // Windows that run on past midnight.
        {"23:00", "22:59:30", true},  {"23:00", "23:30", true},     {"23:00", "00:30", true},
        {"23:00", "08:35", true},     {"23:00", "08:37", false},    {"23:00", "22:00", false},
        {"00:00:20", "23:59:50", true}, {"00:00:20", "00:00:10", true}, {"00:00:20", "23:59:30", false},
    };
    for (const Przypadek& p : przypadki) {
        // The departure is a bare time of day while now carries a date, so the window has to work
        // from the fraction of the day.
        const double teraz = 45572.0 + ParseDayTime(p.Teraz, 0.0);
        EXPECT_EQ(ANPOknoOdjazdu(ParseDayTime(p.Odj, 0.0), teraz), p.Otwarte) << p.Odj << " at " << p.Teraz;
    }
}

// ---- Trains before watched signals ----

TEST_F(ANPTest, TheDemoPostsLightSignalsStartAtStop)
{
    // The later tests place trains before these signals and count on finding them at stop.
    for (const char* s : {"A", "C1", "C2", "Tm4"}) {
        TSRKStanSygSw st;
        m.StanSygnSw(m.NrSygnSw(s), st);
        EXPECT_TRUE(st.Stoj) << s;
    }
}

TEST_F(ANPTest, AnArrivingTrainIsAnnouncedOnceAndItsRouteTriedEveryCycle)
{
    // The first definition wants track 2 and the timetable says 1, so the second is taken. The
    // third, which names the next post, would be a departure and is not reached.
    Wczytaj("przebrj Jarzebin Olszanka 2 \"A D2\"\n"
            "przebrj Jarzebin Olszanka 1 \"A D1\"\n"
            "przebrj Jarzebin - Brzezie \"A D1 X\"\n");
    rozklad.Trasy = {{"IR 1234",
                      {{"Olszanka", {}}, {"Jarzebin", {{"tor", "1"}, {"prz", "10:00"}, {"odj", "10:02"}}}, {"Brzezie", {}}}}};
    Pociag("IR 1234", "EU07,4,2,wagony pas.,8,0", "Ol_szl", 297.0f, false);
    Wlacz();
    Cykl(Godzina(10, 0));
    EXPECT_EQ(Dziennik(), (Teksty{"Pociąg do przyjęcia: IR 1234 z=Olszanka do=Brzezie tor=1 odj=10:02",
                                  "Próba nastawienia przebiegu: przeb A D1"}));
    EXPECT_EQ(PoleceniaMZG(), (Teksty{"przeb A D1"}));
    EXPECT_EQ(rozklad.Szukano, (Teksty{"IR 1234 45572 101 [|]"}));
    Cykl(Godzina(10, 0, 15));
    // Nothing here carries out the command, so the signal stays at stop and the attempt repeats;
    // the announcement does not.
    EXPECT_EQ(Dziennik(), (Teksty{"Próba nastawienia przebiegu: przeb A D1"}));
    EXPECT_EQ(PoleceniaMZG(), (Teksty{"przeb A D1"}));
}

TEST_F(ANPTest, NoTrainOrNoTimetableTrainGivesNoAttempt)
{
    Wczytaj("przebrj Jarzebin Olszanka 1 \"A D1\"\n");
    rozklad.Trasy = {{"IR 1234", {{"Olszanka", {}}, {"Jarzebin", {{"tor", "1"}}}, {"Jarzebin", {}}}}};
    Wlacz();
    Cykl(czas);
    EXPECT_TRUE(rozklad.Szukano.empty());
    // A train of another number; then the right one, whose route passes the
    // post twice.
    const int32_t n = Pociag("Os 1", "SM42,4,1", "Ol_szl", 297.0f, false);
    Cykl(czas);
    // The lookup is made and finds no such train, so nothing is announced.
    EXPECT_EQ(rozklad.Szukano.size(), 1u);
    m.UstawNazwePoc(n, "IR 1234");
    Cykl(czas);
    // Asked again in this cycle and found, but with the post twice on its route the train is left
    // alone.
    EXPECT_EQ(rozklad.Szukano.size(), 2u);
    EXPECT_TRUE(Dziennik().empty());
    EXPECT_TRUE(PoleceniaMZG().empty());
}

TEST_F(ANPTest, ArrivalsGoBeforeDepartures)
{
    // The departure stands first in the file and fits the train as well, so the order of the lines
    // can't be what makes the arrival win.
    Wczytaj("przebrj Jarzebin X Brzezie \"A D1 X\"\n"
            "przebrj Jarzebin Olszanka 1 \"A D1\"\n");
    rozklad.Trasy = {{"IR 1234", {{"Olszanka", {}}, {"Jarzebin", {{"tor", "1"}}}, {"Brzezie", {}}}}};
    Pociag("IR 1234", "SM42,4,1", "Ol_szl", 297.0f, false);
    Wlacz();
    Cykl(czas);
    EXPECT_EQ(PoleceniaMZG(), (Teksty{"przeb A D1"}));
    // Another track: the arrival does not match, the departure does.
    rozklad.Trasy[0].Punkty[1].Atr["tor"] = "2";
    Cykl(czas);
    // Covers both cycles: the same train is announced once as arriving and once as departing, with
    // the track the timetable gave at that moment.
    EXPECT_EQ(Dziennik(), (Teksty{"Pociąg do przyjęcia: IR 1234 z=Olszanka do=Brzezie tor=1",
                                  "Próba nastawienia przebiegu: przeb A D1",
                                  "Pociąg do wyprawienia: IR 1234 z=Olszanka do=Brzezie tor=2",
                                  "Próba nastawienia przebiegu: przeb A D1 X"}));
    EXPECT_EQ(PoleceniaMZG(), (Teksty{"przeb A D1 X"}));
}

TEST_F(ANPTest, AStoppingTrainDepartsFromFortySecondsBeforeItsTime)
{
    Wczytaj("przebrj Jarzebin Brzezie Olszanka \"C1 X\"\n");
    rozklad.Trasy = {{"R 55", {{"Brzezie", {}}, {"Jarzebin", {{"tor", "1"}, {"prz", "11:50"}, {"odj", "12:00"}}}, {"Olszanka", {}}}},
                     {"R 56", {{"Kraniec", {}}, {"Jarzebin", {{"tor", "1"}, {"prz", "11:50"}, {"odj", "12:00"}}}, {"Olszanka", {}}}}};
    // Before C1 on track 1, facing west.
    const int32_t n = Pociag("R 56", "SM42,4,1", "t1", 60.0f, true);
    Wlacz();
    Cykl(Godzina(11, 59, 0));
    // The announcement does not wait for the time, just the route does.
    EXPECT_EQ(Dziennik(), (Teksty{"Pociąg do wyprawienia: R 56 z=Kraniec do=Olszanka tor=1 odj=12:00"}));
    EXPECT_TRUE(PoleceniaMZG().empty());
    // Exactly 40 s before noon, still closed; at 11:59:35 there are 25 s left and the route goes.
    Cykl(Godzina(11, 59, 20));
    EXPECT_TRUE(PoleceniaMZG().empty());
    Cykl(Godzina(11, 59, 35));
    EXPECT_EQ(PoleceniaMZG(), (Teksty{"przeb C1 X"}));
    Dziennik();
    // A definition from the previous post sets the route without waiting
    // for the time.
    m.UstawNazwePoc(n, "R 55");
    // An hour before departure: R 55 comes from Brzezie, the post the definition names, while R 56
    // came from Kraniec and had to wait.
    Cykl(Godzina(11, 0));
    EXPECT_EQ(PoleceniaMZG(), (Teksty{"przeb C1 X"}));
    // A passing train has no departure time.
    rozklad.Trasy[1].Punkty[1].Atr["odj"] = "11:50";
    // Arrival and departure are now both 11:50, which counts as passing through, so 11:00 is not
    // too early.
    m.UstawNazwePoc(n, "R 56");
    Cykl(Godzina(11, 0));
    EXPECT_EQ(PoleceniaMZG(), (Teksty{"przeb C1 X"}));
    EXPECT_EQ(Dziennik().back(), "Próba nastawienia przebiegu: przeb C1 X");
}

TEST_F(ANPTest, AnOccupiedSectionOrABlockNotReadyStopsTheAttempt)
{
    Wczytaj("przebrj Jarzebin Brzezie Olszanka \"C1 X\" Ol it1\n"
            "przebrj Jarzebin Brzezie Olszanka \"C1 Y\" Ol it2\n");
    rozklad.Trasy = {{"R 55", {{"Brzezie", {}}, {"Jarzebin", {{"tor", "1"}}}, {"Olszanka", {}}}}};
    Pociag("R 55", "SM42,4,1", "t1", 60.0f, true);
    Wlacz();
    // The first definition matches; its section it1 holds the train itself.
    Cykl(czas);
    EXPECT_TRUE(PoleceniaMZG().empty());
    // Points the loaded definition at a section the train does not occupy, leaving the block as
    // the one obstacle.
    anp.PrzebRJ[0].It = m.NrIt("it2");
    blokady.Bloki[0].MW = true;
    Cykl(czas);
    EXPECT_TRUE(PoleceniaMZG().empty());
    // The block could be asked for, so the failed attempt sends the request; once MO is set, the
    // next cycle lets the route through.
    EXPECT_EQ(blokady.Wywolania, (Teksty{"ProsbaOPoz 0 1"}));
    blokady.Bloki[0].MO = 1;
    Cykl(czas);
    EXPECT_EQ(PoleceniaMZG(), (Teksty{"przeb C1 X"}));
}

TEST_F(ANPTest, AnAdditionalRouteWaitsForItsTrain)
{
    Wczytaj("przebdod Jarzebin \"M 12\" - 2 1 \"Tm4 C2\"\n"
            "przebdod Jarzebin \"M 12\" 13:00 0 0 \"Tm4 C1\"\n");
    // Before Tm4 on siding 4, facing west.
    const int32_t n = Pociag("M 12", "SM42,4,1", "t4", 20.0f, true);
    const int32_t tm4 = m.NrSygnSw("Tm4");
    Wlacz();
    std::string proby;
    // Each cycle adds 15 s: the eighth brings the count to 120, and the ninth finds the wait over
    // and sends the first command. The definition for 13:00 stays silent at this hour.
    for (int32_t i = 1; i <= 10; ++i) {
        Cykl(Godzina(10, 0, 15 * i));
        const Teksty p = PoleceniaMZG();
        proby += p.empty() ? "." : p.front();
        // A plus would show a second command in the same cycle; the expected text has none.
        proby += p.size() > 1 ? "+" : "";
        proby += " ";
    }
    EXPECT_EQ(proby, ". . . . . . . . przebm Tm4 C2 przebm Tm4 C2 ");
    // The count stops at the wait asked for instead of growing with further cycles.
    EXPECT_EQ(anp.PrzebDod[0].Czekano, 120);
    // Another train stands there: nothing counts, nothing is reset.
    m.UstawNazwePoc(n, "M 13");
    Cykl(czas);
    EXPECT_TRUE(PoleceniaMZG().empty());
    EXPECT_EQ(anp.PrzebDod[0].Czekano, 120);
    m.UstawNazwePoc(n, "M 12");

    // The signal clears: the count starts again.
    m.NastawSygnSw(tm4, true, false, false, false, false, false, false, false, true, false, false, false, 1, 0);
    // The setting shows in the signal's state after the model has stepped, so the fake ticks must
    // move first; the assert below makes sure the signal really cleared.
    for (int32_t i = 0; i < 3; ++i) {
        tick += 100;
        m.Krok();
    }
    TSRKStanSygSw st;
    m.StanSygnSw(tm4, st);
    ASSERT_FALSE(st.Stoj);
    Cykl(czas);
    EXPECT_EQ(anp.PrzebDod[0].Czekano, 0);
    EXPECT_TRUE(PoleceniaMZG().empty());
    // The second definition waits for 13:00, from 12:59:20 on.
    m.NastawSygnSw(tm4, true, false, false, false, false, false, false, false, false, false, false, false, 1, 0);
    for (int32_t i = 0; i < 3; ++i) {
        tick += 100;
        m.Krok();
    }
    m.StanSygnSw(tm4, st);
    ASSERT_TRUE(st.Stoj);
    Cykl(Godzina(12, 59, 30));
    // The first definition counts again from 0 and has 15 of its 120 s, so it stays back. The
    // second asks for no wait and is inside its window, so it goes in the same cycle, as "przeb"
    // because its manoeuvre field is 0.
    EXPECT_EQ(anp.PrzebDod[0].Czekano, 15);
    EXPECT_EQ(PoleceniaMZG(), (Teksty{"przeb Tm4 C1"}));
}

// ---- The demo data ----

TEST_F(ANPTest, TheDemoDefinitionsRead)
{
    anp.WczytajPlik("Jarzebin", &m, &rozklad, &blokady, ORVA_BUILD_DATA);
    const Teksty d = Dziennik();
    ASSERT_EQ(d.size(), 1u);
    // Just the start of the text is compared, so routes can be added to the demo file without
    // touching this test.
    EXPECT_EQ(d[0].rfind("Wczytano ", 0), 0u);
    ASSERT_FALSE(anp.PrzebRJ.empty());
    ASSERT_EQ(anp.PrzebDod.size(), 1u);
    // Every definition starts at a light signal of the post, and every
    // named section and block exists.
    for (const TANPPrzebRJ& p : anp.PrzebRJ) {
        EXPECT_GE(p.Sygn, 0) << p.Przeb;
        // -1 passes, because a definition need not name a block or a section; -2 is the value
        // refused.
        EXPECT_NE(p.BLin, -2) << p.Przeb;
        EXPECT_NE(p.It, -2) << p.Przeb;
    }
    EXPECT_GE(anp.PrzebDod[0].Sygn, 0);
    EXPECT_TRUE(anp.PrzebDod[0].Man);
}

}  // namespace

}  // namespace anp_test
