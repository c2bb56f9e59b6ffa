// The demo post Jarzębin's dependency table: it reads from the post's
// archive, names the station model's elements, and runs an entry from
// Olszanka and an exit to Brzezie as the relay desk drives them: commands
// in, expected events out.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/globals.h"
#include "core/resources.h"
#include "interlocking/mzt.h"
#include "station/srk.h"
#include "tests/interlocking/support/mzt_support.h"

namespace mzt_demo_test {

namespace {

using Zdarzenia = std::vector<std::string>;

class MZTDemo : public ::testing::Test {
protected:
    void SetUp() override
    {
        archiveOnly_ = OUORSArchiveOnly;
        OUORSArchiveOnly = true;
        TOUArrayOfString linie;
        ASSERT_TRUE(LoadResourceText(std::string(ORVA_BUILD_DATA) + "/post", "Jarzebin_E.ors", "Jarzebin_E.mzt", false,
                                     0, linie));
        m.WczytajPlik(linie);
        z.Podlacz(m);
        m.Krok(100);
        z.Wez();
    }
    void TearDown() override { OUORSArchiveOnly = archiveOnly_; }

    int32_t Przeb(const std::string& Nazwa) const
    {
        for (int32_t i = 0; i < m.FLiczbaPrzeb(); ++i) {
            if (m.Przeb[static_cast<std::size_t>(i)].Nazwa == Nazwa) return i;
        }
        ADD_FAILURE() << "no route " << Nazwa;
        return -1;
    }
    int32_t It(const std::string& Nazwa) const
    {
        for (int32_t i = 0; i < m.FLiczbaIt(); ++i) {
            if (m.FNazwaIt(i) == Nazwa) return i;
        }
        ADD_FAILURE() << "no circuit " << Nazwa;
        return -1;
    }
    int32_t BLin(const std::string& Nazwa) const
    {
        for (int32_t i = 0; i < m.FLiczbaBLin(); ++i) {
            if (m.FNazwaBLin(i) == Nazwa) return i;
        }
        return -1;
    }

    // What the desk does on a route button: check, lock, clear the signal.
    bool Nastaw(int32_t r)
    {
        if (!m.FWarunkiPrzeb(r)) return false;
        m.UstawPrzeb(r, true);
        m.KasujFlagePrzeb(r);
        m.UstawSygnPrzeb(r, true);
        return m.FSygnPrzeb(r);
    }

    TMZT m;
    TZdarzeniaMZT z;

private:
    bool archiveOnly_ = false;
};

TEST_F(MZTDemo, TheTableNamesTheStationsElements)
{
    // No post prefix: the desk finds the station model's elements by the
    // table's own names.
    EXPECT_EQ(m.FWlasc("post"), "");
    EXPECT_EQ(m.FLiczbaZW(), 3);
    EXPECT_EQ(m.FLiczbaSygn(), 9);
    EXPECT_EQ(m.FLiczbaIt(), 8);
    EXPECT_EQ(m.FLiczbaBLin(), 2);
    EXPECT_EQ(m.FLiczbaPrzej(), 1);
    EXPECT_EQ(m.FLiczbaPrzeb(), 10);
    EXPECT_EQ(m.FWlascPrzej(0, "opis"), "przejazd kat. A");

    // Every switch, signal and circuit is one of the station model's.
    const std::string root = std::string(ORVA_BUILD_DATA) + "/";
    const std::string appDir = GAppDir;
    GAppDir = root;
    TOUArrayOfString uklad;
    ASSERT_TRUE(LoadResourceText(root + "post", "Jarzebin_E.ors", "Jarzebin_E.utr", false, 0, uklad));
    TSRK srk;
    srk.WczytajUklad(uklad);
    GAppDir = appDir;
    for (int32_t i = 0; i < m.FLiczbaZW(); ++i) EXPECT_GE(srk.NrZwr(m.FNazwaZW(i)), 0) << m.FNazwaZW(i);
    for (int32_t i = 0; i < m.FLiczbaSygn(); ++i) {
        const std::string s = m.FNazwaSygn(i);
        EXPECT_TRUE(srk.NrSygnSw(s) >= 0 || srk.NrSygnKs(s) >= 0) << s;
    }
    for (int32_t i = 0; i < m.FLiczbaIt(); ++i) EXPECT_GE(srk.NrIt(m.FNazwaIt(i)), 0) << m.FNazwaIt(i);

    // Default buttons, blocks and the repeating signals.
    const int32_t a = m.FNrSygn("A");
    EXPECT_EQ(m.FPrzsPrzeb(Przeb("A_D1")), "sA");
    EXPECT_EQ(m.FPrzsPrzeb(Przeb("Tm4_C2")), "sTm4");
    EXPECT_EQ(m.FPrzzPrzeb(Przeb("A_kz4")), "zam");
    EXPECT_TRUE(m.FJestToSp(m.FNrSygn("OA")));
    EXPECT_EQ(m.BLin[static_cast<std::size_t>(BLin("OL_JR"))].SemWj, a);
    EXPECT_EQ(m.FNazwaIt(m.FZWPowiaz(2)), "it2");
}

TEST_F(MZTDemo, OppositeEntriesOntoOneTrackExcludeEachOther)
{
    m.UstawBLinMP(BLin("OL_JR"), true);
    m.UstawBLinMP(BLin("JR_BZ"), true);
    m.UstawKontrZW(0, false, true);
    m.UstawKontrZW(1, false, true);
    const std::pair<const char*, const char*> pary[] = {{"A_D1", "B_C1"}, {"A_D2", "B_C2"}};
    for (const auto& [wj1, wj2] : pary) {
        const bool tor1 = std::string(wj1) == "A_D1";
        m.UstawKontrZW(0, tor1, !tor1);
        m.UstawKontrZW(1, tor1, !tor1);
        for (const auto& [pierwszy, drugi] : {std::pair{wj1, wj2}, std::pair{wj2, wj1}}) {
            ASSERT_TRUE(m.FWarunkiPrzeb(Przeb(drugi))) << drugi;
            m.UstawPrzeb(Przeb(pierwszy), true);
            EXPECT_FALSE(m.FWarunkiPrzeb(Przeb(drugi))) << drugi << " while " << pierwszy;
            m.UstawPrzeb(Przeb(pierwszy), false);
        }
    }
}

TEST_F(MZTDemo, AnEntryFromOlszankaIsSetAndReleasedBehindTheTrain)
{
    const int32_t a = m.FNrSygn("A");
    const int32_t wj = Przeb("A_D1");
    const std::string sA = std::to_string(a);
    EXPECT_FALSE(m.FWarunkiPrzeb(wj));  // the block gives no permission yet
    m.UstawBLinMP(BLin("OL_JR"), true);
    ASSERT_TRUE(Nastaw(wj));
    EXPECT_EQ(z.Wez(), (Zdarzenia{"BLin UtwWj 0 1", "BLin 0"}));
    m.Krok(100);
    const Zdarzenia zd = z.Wez();
    EXPECT_NE(std::find(zd.begin(), zd.end(), "SterSygn " + sA + " -2 0 000"), zd.end());
    EXPECT_EQ(zd.back(), "BLin 0");
    EXPECT_TRUE(m.FSWjBLin(0));

    // The train on the line before A is no concern of the block's circuits.
    m.UstawZajIt(It("OL_JR_it1"), true);
    m.Krok(100);
    EXPECT_TRUE(m.FSygnPrzeb(wj));
    EXPECT_TRUE(z.Wez("BLin").empty());
    // Past A it enters the arrival section: the block hears it at once,
    // while the signal still shows proceed; the signal falls back behind
    // the train's head in the step.
    m.UstawZajIt(It("itA"), true);
    EXPECT_EQ(z.Wez(), (Zdarzenia{"BLin ZajOdc 0 1", "BLin 0"}));
    m.Krok(100);
    EXPECT_FALSE(m.FSygnPrzeb(wj));
    EXPECT_EQ(z.Wez("BLin"), (Zdarzenia{"BLin SWj 0 0", "BLin 0"}));
    m.UstawZajIt(It("OL_JR_it1"), false);
    m.UstawZajIt(It("iz1"), true);
    m.UstawZajIt(It("itA"), false);
    EXPECT_EQ(z.Wez("BLin"), (Zdarzenia{"BLin ZajOdc 0 0", "BLin 0", "BLin Stw 0"}));
    m.Krok(100);
    EXPECT_EQ(z.Wez("SterSygn"), (Zdarzenia{"SterSygn " + sA + " 0 0 000"}));
    m.UstawZajIt(It("it1"), true);
    m.Krok(100);
    EXPECT_TRUE(m.FPrzebZad(wj));
    m.UstawZajIt(It("iz1"), false);
    m.Krok(100);
    EXPECT_FALSE(m.FPrzebZad(wj));
    EXPECT_FALSE(m.FStanZW(0).Zmk);
    const Zdarzenia zw = z.Wez();
    EXPECT_NE(std::find(zw.begin(), zw.end(), "Przeb " + std::to_string(wj) + " 00"), zw.end());
}

TEST_F(MZTDemo, AnExitToBrzezieNeedsTheLineAndTheCrossing)
{
    const int32_t wyj = Przeb("D1_Bz");
    const int32_t bz = BLin("JR_BZ");
    EXPECT_FALSE(m.FWarunkiPrzeb(wyj));
    m.UstawBLinStanSyg(bz, 3);
    EXPECT_FALSE(m.FWarunkiPrzeb(wyj));  // the crossing is open
    m.UstawPrzej(0, true, false);
    ASSERT_TRUE(Nastaw(wyj));
    EXPECT_EQ(z.Wez(), (Zdarzenia{"BLin UtwWyj 1 1", "BLin 1"}));
    EXPECT_TRUE(m.FWyjPrzej(0));
    m.Krok(100);
    const Zdarzenia zd = z.Wez();
    EXPECT_NE(std::find(zd.begin(), zd.end(), "SterSygn " + std::to_string(m.FNrSygn("D1")) + " 100 100 000"), zd.end());
    EXPECT_NE(std::find(zd.begin(), zd.end(), "Przej 0 101"), zd.end());
    EXPECT_TRUE(m.FSWyjBLin(bz));
}

}  // namespace

}  // namespace mzt_demo_test
