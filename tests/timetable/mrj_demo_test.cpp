// The demo timetable of Jarzębin from the build's data root: what it holds,
// a Monday of planned starts, and the automatic route setting of the demo
// post receiving a timetable train through the timetable's adapter.

#include <gtest/gtest.h>

#include <cstdint>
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
#include "timetable/mrj.h"
#include "timetable/mrj_anp.h"

namespace mrj_demo_test {

// Reads the demo timetable from the build data and checks its contents, the announcements of a
// simulated Monday and the extract for one post. A second fixture builds on the first and adds a
// station model, fake line blocks and a TANP that sees the timetable through an adapter. Its test
// puts a train before A and follows it through one cycle to the log entries and the route command.
// The console queue, the tick source and two globals outlive a test, so that fixture drains,
// replaces and restores them.
const std::string kKatalog = std::string(ORVA_BUILD_DATA) + "/";
// Day indexes in the tests count from this date: 0 is Monday, 2 is 25 December, 5 is Saturday.
const int32_t kPoniedzialek = static_cast<int32_t>(EncodeDate(2024, 12, 23));

double Hm(int32_t h, int32_t m) { return (h * 60 + m) / 1440.0; }

// Each test gets a freshly read timetable in m. If the load fails, the ASSERT leaves SetUp and
// GoogleTest skips the test body.
class MRJDemo : public ::testing::Test {
protected:
    void SetUp() override
    {
        TOUArrayOfString linie;
        ASSERT_TRUE(LoadResourceText(kKatalog + "roz", "", "Jarzebin.srj", false, 0, linie));
        // The 120 comes back as the last argument of OnUruchomPlan in the Monday test.
        m.UstawDateWyprz(kPoniedzialek, 120);
        m.WczytajPlik(linie);
        // The session's own post: its name and its code.
        m.DodajPost({"Jarzębin", "Jarzebin"});
        m.DodajAliasy();
    }

    int32_t Trasa(const std::string& Numer) const { return m.IndeksTrasy(Numer, kMRJBrakDnia); }

    TMRJ m;
};

TEST_F(MRJDemo, TheTimetableReads)
{
    // Whole: no line skipped, no value that did not read; and so as a file.
    EXPECT_TRUE(m.UwagiPliku().empty()) << MRJOpisUwag(m.UwagiPliku(), 5);
    TMRJ plik;
    ASSERT_TRUE(plik.WczytajPlikRJ(kKatalog + "roz", "Jarzebin.srj"));
    EXPECT_TRUE(plik.UwagiPliku().empty()) << MRJOpisUwag(plik.UwagiPliku(), 5);
    EXPECT_EQ(plik.LiczbaTras(), 24);
    EXPECT_EQ(m.LiczbaTras(), 24);
    EXPECT_EQ(m.LiczbaPostow(), 3);
    EXPECT_EQ(m.AtrPliku("tytul"), "Jarzębin, rozkład przykładowy");
    EXPECT_EQ(m.AtrPliku("post"), "Jarzębin");
    for (int32_t n = 0; n < m.LiczbaTras(); ++n) {
        EXPECT_EQ(m.LiczbaPunktow(n), 3) << m.NumerTrasy(n);
        // Looks the point up by the spelling without the accent, although the point itself is
        // named Jarzębin; the post added in SetUp carries both forms.
        const int32_t k = m.IndeksPunktu(n, "Jarzebin");
        EXPECT_EQ(k, 1) << m.NumerTrasy(n);
        EXPECT_FALSE(m.AtrPunktu(n, k, "tor", false).empty()) << m.NumerTrasy(n);
        EXPECT_EQ(m.AtrPunktu(n, 2, "linia", true), "999");
    }
    const int32_t r = Trasa("31103");
    EXPECT_EQ(m.AtrTrasy(r, "rodz"), "R");
    EXPECT_EQ(m.AtrTrasy(r, "przewoznik"), "Przewoźnik A");
    EXPECT_EQ(m.NazwaPunktu(r, 0), "Olszanka");
    EXPECT_EQ(m.NazwaPunktu(r, 1), "Jarzębin");
    EXPECT_DOUBLE_EQ(m.Punkt(r, 1).Prz, Hm(8, 27));
    EXPECT_DOUBLE_EQ(m.Punkt(r, 1).Odj, Hm(8, 30));
    EXPECT_EQ(m.AtrPunktu(r, 1, "uwagieksp", false), "krzyżowanie z poc. 31104");
    EXPECT_EQ(m.AtrPunktu(r, 2, "km", false), "22.1");
    // Past midnight the times run on into the next day.
    EXPECT_DOUBLE_EQ(m.Punkt(Trasa("441005"), 2).Prz, 1.0 + Hm(0, 9));
    // Days of running: the workday R pair, the freight train's holiday.
    const struct {
        const char* Numer;
        int32_t Dzien;
        bool Kursuje;
    } dni[] = {{"31101", 0, true}, {"31101", 5, false}, {"31103", 6, true}, {"441001", 1, true},
               {"441001", 2, false}, {"441002", 2, true}, {"441003", 6, false}, {"38104", 6, true}};
    // On day 2, the holiday, 441001 does not run but 441002 does.
    for (const auto& d : dni) EXPECT_EQ(m.Kursuje(Trasa(d.Numer), d.Dzien), d.Kursuje) << d.Numer << " " << d.Dzien;
}

TEST_F(MRJDemo, AMondayAnnouncesEveryTrainOnce)
{
    std::vector<std::string> ogloszone;
    // The handler refers to a local list, so m must not be stepped after the test body ends.
    m.OnUruchomPlan = [&](TMRJ*, int32_t nt, int32_t du, float wyp) {
        EXPECT_EQ(du, 0);
        EXPECT_EQ(wyp, 120.0f);
        ogloszone.push_back(m.NumerTrasy(nt));
    };
    // One step is a minute: 60000 / 86400000 = 1/1440 of a day. The condition is checked before
    // the addition, so the first call gets 00:01 and the last a time at or just past the end of
    // the day.
    for (double t = 0.0; t < 1.0;) {
        t += 60000 / 86400000.0;
        m.Krok(60000, 60000, t);
    }
    // Must be fatal, because front and back are undefined on an empty list.
    ASSERT_EQ(ogloszone.size(), 24u);
    EXPECT_EQ(ogloszone.front(), "31102");
    EXPECT_EQ(ogloszone.back(), "441005");
}

TEST_F(MRJDemo, TheExtractOfJarzebinListsEveryTrainWithItsCrossing)
{
    TMRJWyciag w;
    TOUArrayOfString przypisy;
    m.Wyciag("Jarzębin", w, przypisy, "", 10, 10);
    ASSERT_EQ(w.size(), 24u);
    EXPECT_EQ(w.front().NumerPrzyj, "31102");
    EXPECT_EQ(w.back().NumerPrzyj, "441005");
    for (std::size_t i = 1; i < w.size(); ++i) EXPECT_LE(w[i - 1].Prz, w[i].Prz) << w[i].NumerPrzyj;
    int32_t krzyzowania = 0;
    for (const TMRJWyciagElem& r : w) {
        const std::string numer = r.NumerPrzyj;
        if (numer.rfind("311", 0) != 0) continue;
        ++krzyzowania;
        // Odd numbers run from Olszanka to Brzezie on track 1, even ones the other way on track 2.
        // For 31103 the stop of 3 minutes is 8:27 to 8:30.
        const bool wschod = (numer.back() - '0') % 2 == 1;
        EXPECT_EQ(r.Tor, wschod ? "1" : "2") << numer;
        EXPECT_EQ(r.PostPoprz, wschod ? "Olszanka" : "Brzezie") << numer;
        EXPECT_EQ(r.PostNast, wschod ? "Brzezie" : "Olszanka") << numer;
        EXPECT_FLOAT_EQ(r.Postoj, wschod ? 3.0f : 5.0f) << numer;
        // The remark is a footnote: "krzyżowanie z poc. " and the pair's other train.
        const int32_t przypis = StrToIntDef(r.Uwagi.substr(0, r.Uwagi.size() - 1), 0);
        // An empty or non-numeric remark has become 0 and stops here, before przypis - 1 serves as
        // an index.
        ASSERT_GE(przypis, 1) << numer;
        ASSERT_LE(przypis, static_cast<int32_t>(przypisy.size())) << numer;
        // Crossing trains are numbered odd then even: 31103 gives 31104, and 31104 gives 31103.
        const std::string para = std::to_string(std::stoi(numer) + (wschod ? 1 : -1));
        EXPECT_EQ(przypisy[static_cast<std::size_t>(przypis - 1)], r.Uwagi + " krzyżowanie z poc. " + para);
    }
    EXPECT_EQ(krzyzowania, 16);
    EXPECT_EQ(przypisy.size(), 18u) << "16 pairs' remarks, the freight train waiting for 38102, the days of 441001";
    int32_t dni = 0;
    // The bracket ends the footnote number, so the days must follow it directly.
    for (const std::string& t : przypisy) dni += t.find(") 1-5;-25.12.2024") != std::string::npos ? 1 : 0;
    EXPECT_EQ(dni, 1);
}

// The automatic route setting of the demo post, on its station model, with
// the timetable behind the adapter and fake line blocks.
class MRJDemoANP : public MRJDemo {
protected:
    void SetUp() override
    {
        MRJDemo::SetUp();
        std::string a;
        // A command left in the queue would later be popped in place of the expected route
        // command.
        while (ConsolePopCommand("MZG", a)) {
        }
        // The lambda reads tick_ through this, so TearDown has to remove the source before the
        // fixture is destroyed.
        SetSRKTickSource([this] { return tick_; });
        // Both globals are saved ahead of the ASSERT below, because TearDown runs even after a
        // failed SetUp and writes these copies back.
        archiveOnly_ = OUORSArchiveOnly;
        appDir_ = GAppDir;
        OUORSArchiveOnly = true;
        GAppDir = kKatalog;
        TOUArrayOfString uklad;
        ASSERT_TRUE(LoadResourceText(kKatalog + "post", "Jarzebin_E.ors", "Jarzebin_E.utr", false, 0, uklad));
        srk.WczytajUklad(uklad);
        srk.Tempo = 1.0f;
        // Equal to what the tick source returns, so the difference between the two starts at zero.
        srk.FOstatniTick = tick_;
        blokady.Bloki = {{"Ol", 2}, {"Bz", 2}};
        // The neighbouring stations as the session registers them: by their
        // abbreviation first.
        m.DodajPost({"Ol", "Olszanka"});
        m.DodajPost({"Bz", "Brzezie"});
    }
    void TearDown() override
    {
        std::string a;
        while (ConsolePopCommand("MZG", a)) {
        }
        OUORSArchiveOnly = archiveOnly_;
        GAppDir = appDir_;
        SetSRKTickSource(nullptr);
    }

    // Returns the index of the first entry of FOdc with that name, or -1 if there is none.
    int32_t Odc(const std::string& Nazwa) const
    {
        for (std::size_t i = 0; i < srk.FOdc.size(); ++i) {
            if (srk.FOdc[i]->Nazwa == Nazwa) return static_cast<int32_t>(i);
        }
        return -1;
    }

    TSRK srk;
    TMRJDlaANP rozklad{m};
    TBlokadyTestowe blokady;
    // Declared last and therefore destroyed first, before the srk, rozklad and blokady whose
    // addresses the test hands to it.
    TANP anp;

private:
    uint64_t tick_ = 1000000;
    bool archiveOnly_ = false;
    std::string appDir_;
};

TEST_F(MRJDemoANP, ATimetableTrainBeforeAIsReceivedOntoItsTrack)
{
    // Monday 08:25: 31103 from Olszanka stands before A, due on track 1.
    const double czas = Hm(8, 25);
    // Two minutes before 31103 is due at 8:27. Both steps below get this same time.
    srk.UstawCzas(czas);
    anp.WczytajPlik("Jarzebin", &srk, &rozklad, &blokady, kKatalog);
    ASSERT_FALSE(anp.PrzebRJ.empty());
    ASSERT_GE(srk.FUtworzPoc("31103", "SM42,4,1", "", "", Odc("Ol_szl"), 297.0f, false, true, false, 0.0f, 0.0f, -1.0f), 0);
    // Takes effect in the step that follows, which passes zero elapsed time so that switching on
    // is kept apart from the full cycle.
    ConsoleSendCommand("ANP", "wlacz");
    anp.Krok(0, 0, czas);
    ASSERT_TRUE(anp.Wlaczony);
    // Entries logged up to this mark, such as those from loading and switching on, stay out of the
    // comparison.
    const std::size_t dziennik = OUDebugLog().Items().size();
    anp.Krok(TANP::kCykl, TANP::kCykl, czas);
    std::vector<std::string> teksty;
    const auto& wpisy = OUDebugLog().Items();
    for (std::size_t i = dziennik; i < wpisy.size(); ++i) {
        if (wpisy[i].Category == "ANP") teksty.push_back(wpisy[i].Text);
    }
    EXPECT_EQ(teksty, (std::vector<std::string>{"Pociąg do przyjęcia: 31103 z=Ol do=Bz tor=1 odj=08:30:00",
                                                "Próba nastawienia przebiegu: przeb A D1"}));
    std::string polecenie;
    // The log only tells of the attempt; the command in the queue shows that the route was really
    // requested.
    ASSERT_TRUE(ConsolePopCommand("MZG", polecenie));
    EXPECT_EQ(polecenie, "przeb A D1");
}

}  // namespace mrj_demo_test
