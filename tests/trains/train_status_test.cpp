// The status report of a train: state and motion texts, notes, sections,
// the signals around the train and the numbers of the full report.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <string>

#include "station/srk.h"
#include "tests/trains/support/records_support.h"

namespace train_status_test {

namespace {

using records_test::Jarzebin;

// Places trains on a small track layout, sets fields of their records directly, and compares the
// report that m.InfoPoc fills in with expected texts and numbers. Info is the common way in: it
// passes a train index and the brief flag and returns the filled report by value. A report is
// therefore a snapshot, and a test has to call Info again after each change to the record. The
// table tests clear m.FSklady and build a new train for each row, so that one row's settings
// cannot reach the next.
class TrainStatus : public Jarzebin {
protected:
    TSRK::TSRKPocInfo Info(int32_t n, bool skrot = false)
    {
        TSRK::TSRKPocInfo info;
        // A leftover name goes in on purpose: the bad index test expects an empty one back, so
        // InfoPoc has to reset the report even when it finds no train.
        info.nazwa = "stale";
        m.InfoPoc(n, skrot, info);
        return info;
    }
};

TEST_F(TrainStatus, BadIndexGivesAnEmptyReport)
{
    Utworz("P", "SM42,4,1", "t1", 200.0f);
    // One train exists, at index 0, so -1 and 1 lie just outside the range on either side.
    for (const int32_t n : {-1, 1}) {
        const auto info = Info(n);
        EXPECT_EQ(info.nr, -1);
        EXPECT_TRUE(info.nazwa.empty());
        EXPECT_TRUE(info.stan.empty());
        EXPECT_FLOAT_EQ(info.dlugosc, 0.0f);
    }
}

TEST_F(TrainStatus, StateText)
{
    struct Przypadek {
        const char* opis;
        std::function<void(TSRKSklad&)> ustaw;
        const char* stan;
    };
    // The rows fix precedence and limits. Activity has to exceed 9000 to count as crewed: 9001
    // gives a moving state, 9000 does not. Above that, wskm 1001 reads as shunting and 1000 as
    // train. With tryb 0 the text is "wagony" even at activity 20000.
    const Przypadek przypadki[] = {
        {"derailed and stopped",
         [](TSRKSklad& p) {
             // Three conditions hold at once and the derailment is the one reported; the next row
             // shows torn winning over STOP.
             p.wykolejony = true;
             p.STOP = true;
             p.rozerwany = 1;
         },
         "wykolejony"},
        {"torn", [](TSRKSklad& p) { p.rozerwany = 2; p.STOP = true; }, "rozerwany"},
        {"stop", [](TSRKSklad& p) { p.STOP = true; }, "STOP"},
        {"defect", [](TSRKSklad& p) { p.grupy[0].opis += " (zdefekt.)"; p.aktywnosc = 20000; }, "defekt"},
        {"defective wagon", [](TSRKSklad& p) { p.grupy[1].opis += " (zdefekt.)"; }, "nieaktywny"},
        {"shunting", [](TSRKSklad& p) { p.aktywnosc = 9001; p.wskm = 1001; }, "manewr"},
        {"train", [](TSRKSklad& p) { p.aktywnosc = 9001; p.wskm = 1000; }, "pociąg"},
        {"uncrewed", [](TSRKSklad& p) { p.aktywnosc = 9000; p.wskm = 3000; }, "nieaktywny"},
        {"wagons", [](TSRKSklad& p) { p.tryb = 0; p.aktywnosc = 20000; }, "wagony"},
        {"standing consist", [](TSRKSklad& p) { p.tryb = 1; }, "wagony"},
    };
    for (const auto& c : przypadki) {
        SCOPED_TRACE(c.opis);
        m.FSklady.clear();
        const int32_t n = Utworz("P", "SM42,4,1,wagony,8,0", "t1", 200.0f);
        c.ustaw(P(n));
        EXPECT_EQ(Info(n).stan, c.stan);
        EXPECT_EQ(Info(n, true).stan, c.stan);
    }
}

TEST_F(TrainStatus, MotionText)
{
    struct Przypadek {
        const char* opis;
        std::function<void(TSRKSklad&)> ustaw;
        const char* ruch;
    };
    // Earlier conditions hide later ones: a positive joint value wins over a negative one, and an
    // unfinished change of ends wins over a speed of 20. Running states compare magnitudes, so -20
    // towards -40 is still gaining speed. A target of the opposite sign gives no text.
    const Przypadek przypadki[] = {
        {"uncoupling first", [](TSRKSklad& p) { p.sprzegi = {-5000, 2000}; }, "rozłączanie..."},
        {"coupling", [](TSRKSklad& p) { p.sprzegi = {0, -2000}; p.wskk = 0; }, "łączenie..."},
        {"changing ends", [](TSRKSklad& p) { p.wskk = 800; }, "zmiana kierunku..."},
        {"changing ends backwards", [](TSRKSklad& p) { p.wskk = -1000; p.v = 20.0f; }, "zmiana kierunku..."},
        {"standing", [](TSRKSklad&) {}, "postój"},
        {"running", [](TSRKSklad& p) { p.v = -40.0f; p.vZad = -40.0f; }, "jazda"},
        {"starting", [](TSRKSklad& p) { p.v = -20.0f; p.vZad = -40.0f; }, "rozruch"},
        {"speeding up", [](TSRKSklad& p) { p.v = 20.0f; p.vZad = 40.0f; p.tryb = 0; }, "przyspieszanie"},
        {"braking", [](TSRKSklad& p) { p.v = 50.0f; p.vZad = 40.0f; }, "hamowanie"},
        {"opposite", [](TSRKSklad& p) { p.v = 40.0f; p.vZad = -40.0f; }, ""},
    };
    for (const auto& c : przypadki) {
        SCOPED_TRACE(c.opis);
        m.FSklady.clear();
        // Three groups are needed because the first rows write two joint values, one for each
        // boundary between groups.
        const int32_t n = Utworz("P", "SM42,4,1,wagony,4,0,wagony,4,0", "t1", 200.0f);
        c.ustaw(P(n));
        EXPECT_EQ(Info(n).ruch, c.ruch);
        EXPECT_EQ(Info(n, true).ruch, "");
    }
}

TEST_F(TrainStatus, Notes)
{
    struct Przypadek {
        const char* opis;
        std::function<void(TSRKSklad&)> ustaw;
        const char* uwagi;
    };
    // RozS and RozSOczek are merged into one list, with empty entries dropped, so lone commas give
    // no note. SBL is taken out of that list and becomes a note of its own.
    const Przypadek przypadki[] = {
        {"none", [](TSRKSklad&) {}, ""},
        {"order S with the block", [](TSRKSklad& p) { p.RozS = "S1,SBL"; },
         "roz. \"S\" na S1, sem. sbl nieważne"},
        {"pending list joined", [](TSRKSklad& p) { p.RozS = "A,"; p.RozSOczek = "B,C"; }, "roz. \"S\" na A, B, C"},
        {"only a comma", [](TSRKSklad& p) { p.RozS = ","; p.RozSOczek = ","; }, ""},
        {"only the block", [](TSRKSklad& p) { p.RozSOczek = "SBL"; }, "sem. sbl nieważne"},
        {"all in order",
         [](TSRKSklad& p) {
             p.ignorujStoj = true;
             p.autopol = -1;
             p.RozS = "S1";
             p.minS1 = "Tm4";
             p.minW5 = true;
             p.postoj = {TSRKPostoj{12.3456f, 2.0f, 0.0f}};
             // Equal kilometres give the "w km" form, a range the "od ... do" form. The start has
             // three decimals, the end does not: 13.25 stays 13.25. Speeds lose their sign and are
             // rounded, 39.6 to 40, while the tie 30.5 goes to 30.
             p.RozO = {TSRKRozO{12.5f, 12.5f, 40.0f}, TSRKRozO{12.5f, 13.25f, 39.6f}, TSRKRozO{1.0f, 2.5f, -30.5f}};
             p.zaj30 = true;
         },
         "zignoruj \"Stój\", połącz, roz. \"S\" na S1, manewr za Tm4, manewr za wsk. W5, postój w km. 12.346, "
         "roz. \"O\": w km 12.500 Vmax=40, od km 12.500 do km 13.25 Vmax=40, od km 1.000 do km 2.5 Vmax=30, "
         "jazda na tor zaj."},
        {"occupied track", [](TSRKSklad& p) { p.zaj20 = true; }, "jazda na tor zaj."},
        {"kilometre in general format", [](TSRKSklad& p) { p.RozO = {TSRKRozO{10.0f, 10.3f, 60.0f}}; },
         "roz. \"O\": od km 10.000 do km 10.3 Vmax=60"},
    };
    for (const auto& c : przypadki) {
        SCOPED_TRACE(c.opis);
        m.FSklady.clear();
        const int32_t n = Utworz("P", "SM42,4,1", "t1", 200.0f);
        c.ustaw(P(n));
        EXPECT_EQ(Info(n).uwagi, c.uwagi);
        EXPECT_EQ(Info(n, true).uwagi, "");
        // Inactive trains have no notes.
        P(n).tryb = 1;
        EXPECT_EQ(Info(n).uwagi, "");
    }
}

TEST_F(TrainStatus, TractionDepartureAndNumbers)
{
    // Groups come as triples of description, axle count and kind. The 4 + 8 + 4 = 16 axles give
    // the length of 80 expected below, 5 m per axle. The wagon group of kind 0 is left out of the
    // traction text.
    const int32_t n = Utworz("IC 1", "EU07 [do=Kraków],4,2,wagony pas.,8,0,ET22,4,2", "t1", 200.0f);
    TSRKSklad& p = P(n);
    p.odj = 0.5f;
    p.powodStop = "sygnał";
    p.tekstOgr = "40";
    p.odlPowodu = 123.0f;
    p.km = 12.5f;
    p.v = -50.0f;
    p.vZad = -80.0f;
    p.aBiez = 0.3f;
    p.Vm = 70.0f;
    p.masaE = 80.0f;
    p.masaS = 0.0f;
    p.masaW = 100.0f;
    p.mocE = 2000.0f;
    p.mocS = 10.0f;

    const auto info = Info(n);
    EXPECT_EQ(info.nr, n);
    EXPECT_EQ(info.nazwa, "IC 1");
    EXPECT_EQ(info.trakcja, m.FOpisRelacji(p.grupy[0].opis, true) + "+" + m.FOpisRelacji(p.grupy[2].opis, true));
    EXPECT_EQ(info.trakcja.rfind("EU07", 0), 0u);
    EXPECT_NE(info.trakcja.find("Kraków"), std::string::npos);
    EXPECT_EQ(info.odjazd, "12:00");
    EXPECT_EQ(info.powod, "sygnał");
    EXPECT_EQ(info.ograniczenie, "40");
    EXPECT_FLOAT_EQ(info.odlPowodu, 123.0f);
    EXPECT_FLOAT_EQ(info.km, 12.5f);
    EXPECT_FLOAT_EQ(info.dlugosc, 80.0f);
    EXPECT_FLOAT_EQ(info.v, 50.0f);
    EXPECT_FLOAT_EQ(info.vmax, 70.0f);
    EXPECT_FLOAT_EQ(info.masa, 180.0f);
    EXPECT_FLOAT_EQ(info.moc, 2010.0f);
    // The sign is relative to the motion: aBiez 0.3 while running at -50 means slowing down, hence
    // -0.3. The same 0.3 at v = 10 is reported as 0.3 further down, and at rest as 0.
    EXPECT_FLOAT_EQ(info.przysp, -0.3f);
    EXPECT_FLOAT_EQ(info.vDoz, 70.0f);
    EXPECT_NEAR(info.x, 635.0f, 0.01f);
    EXPECT_NEAR(info.y, 0.0f, 1e-6f);
    EXPECT_NEAR(info.kursCzola, 0.0f, 1e-6f);

    const auto krotki = Info(n, true);
    // The brief report still carries traction, departure and speed; the figures checked as 0 below
    // are left unfilled.
    EXPECT_EQ(krotki.trakcja, info.trakcja);
    EXPECT_EQ(krotki.odjazd, "12:00");
    EXPECT_FLOAT_EQ(krotki.v, 50.0f);
    EXPECT_FLOAT_EQ(krotki.vmax, 0.0f);
    EXPECT_FLOAT_EQ(krotki.masa, 0.0f);
    EXPECT_FLOAT_EQ(krotki.moc, 0.0f);
    EXPECT_FLOAT_EQ(krotki.przysp, 0.0f);
    EXPECT_FLOAT_EQ(krotki.vDoz, 0.0f);

    // At rest the allowed speed is 0; the lower of Vm and |vZad| otherwise.
    p.v = 0.0f;
    EXPECT_FLOAT_EQ(Info(n).vDoz, 0.0f);
    EXPECT_FLOAT_EQ(Info(n).przysp, 0.0f);
    p.v = 10.0f;
    p.vZad = 30.0f;
    EXPECT_FLOAT_EQ(Info(n).vDoz, 30.0f);
    EXPECT_FLOAT_EQ(Info(n).przysp, 0.3f);

    // Departure rounded to the minute; none at -1.
    struct Odjazd {
        float odj;
        const char* tekst;
    };
    // Times are fractions of a day: 0.75 is 18:00, and 29 s later still rounds down to it, while
    // 31 s goes up to 18:01. Zero is a real departure at midnight, so it must not be taken for
    // "none".
    for (const Odjazd& o : {Odjazd{-1.0f, ""}, Odjazd{0.0f, "00:00"}, Odjazd{0.75f + 29.0f / 86400.0f, "18:00"},
                            Odjazd{0.75f + 31.0f / 86400.0f, "18:01"}}) {
        p.odj = o.odj;
        EXPECT_EQ(Info(n).odjazd, o.tekst) << o.odj;
    }

    const int32_t w = Utworz("W", "wagony,8,0", "t2b", 50.0f);
    EXPECT_EQ(Info(w).trakcja, "-");
}

TEST_F(TrainStatus, FrontFollowsTheDirectionIndicator)
{
    const int32_t n = Utworz("P", "SM42,4,1", "t1", 200.0f);
    P(n).wskk = -3000;
    const auto info = Info(n);
    // The front is now the last axle. Four axles 5 m apart span three gaps, so it lies 15 m behind
    // the first: 635 - 15 = 620, with the heading turned by half a circle.
    EXPECT_NEAR(info.x, 620.0f, 0.01f);
    EXPECT_NEAR(info.kursCzola, static_cast<float>(std::numbers::pi), 1e-6f);
}

// A train over the west switch area (iz1) and station track 2 (it2) with its
// tail on track 2 beyond the crossover.
TEST_F(TrainStatus, SectionsUnderTheTrain)
{
    // First axle on z1a (iz1), the others back over the line piece Ol_szl,
    // which belongs to no track-vacancy section.
    const int32_t n = Utworz("P", "wagony,16,0", "t2a", 20.0f);
    ASSERT_EQ(n, 0);
    // The train stands on t2a (it2) and runs back over p12 (iz1) onto the
    // switch and further west.
    auto info = Info(n);
    EXPECT_EQ(info.sekcjaCzolo, "it2");
    EXPECT_FALSE(info.sekcjaKoniec.empty());
    EXPECT_NE(info.sekcjaKoniec, "it2");

    // Built by hand: axles on t1 (it1), t2b (it2), t4 (it4), t1, t4, t2a.
    TSRKSklad& p = P(n);
    // Front and end sections come from the first and last axles, it1 and it2. Of the middle axles,
    // t2b and the second t1 repeat those two and are left out, and t4 occurs twice but is named
    // once, which leaves "it4".
    const char* const odcinki[] = {"t1", "t2b", "t4", "t1", "t4", "t2a"};
    p.osie.resize(6);
    for (std::size_t i = 0; i < 6; ++i) {
        p.osie[i].Nr = static_cast<int16_t>(Odc(odcinki[i]));
        p.osie[i].Rodzaj = 1;
        p.osie[i].T = 0.5f;
    }
    info = Info(n);
    EXPECT_EQ(info.sekcjaCzolo, "it1");
    EXPECT_EQ(info.sekcjaKoniec, "it2");
    EXPECT_EQ(info.sekcjeSrodek, "it4");
    p.osie[2].Rodzaj = 0;  // off the track: no section
    // This was the second axle on it4. With the other one off the track, no axle is left to name
    // it4, so the middle becomes empty.
    p.osie[4].Nr = static_cast<int16_t>(Odc("Ol_szl"));
    EXPECT_EQ(Info(n).sekcjeSrodek, "");
    p.wskk = -3000;
    info = Info(n);
    EXPECT_EQ(info.sekcjaCzolo, "it2");
    EXPECT_EQ(info.sekcjaKoniec, "it1");
}

// Track 1 has the exit signal C1 at 10 m facing west and the block signal
// D1 at 320 m facing east.
TEST_F(TrainStatus, NearestSignalsAroundTheTrain)
{
    const int32_t n = Utworz("P", "SM42,4,1", "t1", 200.0f);
    auto info = Info(n);
    // At 200 m the train stands between the two signals, so one is found on each side. Below, wskk
    // alone changes and the two names trade places.
    EXPECT_EQ(info.semPrzod, "D1");
    EXPECT_EQ(info.semTyl, "C1");
    P(n).wskk = -3000;
    info = Info(n);
    EXPECT_EQ(info.semPrzod, "C1");
    EXPECT_EQ(info.semTyl, "D1");
    // The brief report names them too.
    EXPECT_EQ(Info(n, true).semPrzod, "C1");
}

}  // namespace

}  // namespace train_status_test
