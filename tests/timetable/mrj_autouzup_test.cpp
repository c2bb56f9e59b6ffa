// The editor's automatic completion: carriers by kind prefix, train type and
// timetable kind, computed stop, stop type, platform and track, track only,
// the transfers of a circulation; only empty values filled, one-point trains
// untouched, a second run changing nothing.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "timetable/mrj.h"

namespace mrj_autouzup_test {

// Runs EdAutouzupelnij on small hand-built timetables and checks which attributes it fills in.
// Pociag builds a three-point train and returns its index; the tests preset some attributes, run
// the completion, then read values singly or through Stan, which flattens each train into one
// string. The first two arguments are the carrier and platform tables, and a non-empty table takes
// effect even with all six flags false. Of the flags, the first turns on the bare track and the
// last the transfers. Every test has its own TMRJ, so nothing carries over between them.
double Hm(int32_t h, int32_t m) { return (h * 60 + m) / 1440.0; }

// Parts alternate between a comma list of kind prefixes and the carrier for them. The order of
// entries matters, since several prefixes can fit one kind.
const char* const kPrzewoznicy =
    "E,I,MM,MH;PKP INTERCITY S.A.;R,M,A,P;Przewozy Regionalne;T,LM,LT;PKP CARGO - towarowe;Z,L;UN - PKP PLK";

// A train of that kind through Jw (start, track 3), Ab (a stop or a pass)
// and Cd (end, track 1).
int32_t Pociag(TMRJ& m, const std::string& Numer, const std::string& Rodz, bool Postoj)
{
    const int32_t n = m.DodajTrase(Numer);
    if (!Rodz.empty()) m.UstawAtrTrasy(n, "rodz", Rodz);
    // -1 marks the missing arrival at the first point and the missing departure at the last. Times
    // are fractions of a day: 8:00 is 480 / 1440 = 0.333.
    m.DodajPunkt(n, "Jw", -1, Hm(8, 0));
    // Equal arrival and departure make Ab a pass; otherwise the train stands there from 8:10 to
    // 8:12.
    m.DodajPunkt(n, "Ab", Hm(8, 10), Postoj ? Hm(8, 12) : Hm(8, 10));
    m.DodajPunkt(n, "Cd", Hm(8, 20), -1);
    m.UstawAtrPunktu(n, 0, "tor", "3");
    m.UstawAtrPunktu(n, 1, "tor", "2");
    m.UstawAtrPunktu(n, 2, "tor", "1");
    return n;
}

// Everything the completion may write, train by train.
std::vector<std::string> Stan(const TMRJ& m)
{
    // A bar closes each value, even an empty one, so the position tells the attribute: a
    // three-point train has 3 + 3 * 4 = 15 bars, a one-point train 7.
    std::vector<std::string> w;
    for (int32_t n = 0; n < m.LiczbaTras(); ++n) {
        std::string s;
        for (const char* a : {"przewoznik", "typpoc", "rodzajrj"}) s += m.AtrTrasy(n, a) + "|";
        for (int32_t k = 0; k < m.LiczbaPunktow(n); ++k) {
            for (const char* a : {"postobl", "typpost", "pertor", "uwagipkt"}) s += m.AtrPunktu(n, k, a, false) + "|";
        }
        w.push_back(s);
    }
    return w;
}

TEST(MRJAutouzup, CarrierOfTheFirstEntryWithAPrefixOfTheKind)
{
    struct TPrzypadek {
        const char* Rodz;
        const char* Przewoznik;
    };
    // MH also fits the M of the second entry, but the first entry wins. M alone is too short for
    // MM and MH and falls through to the second. LTE is caught by LT before L is reached. Case
    // counts, so mh finds nothing.
    const std::vector<TPrzypadek> przypadki = {
        {"MH", "PKP INTERCITY S.A."},   {"M", "Przewozy Regionalne"}, {"EC", "PKP INTERCITY S.A."},
        {"LTE", "PKP CARGO - towarowe"}, {"L", "UN - PKP PLK"},        {"X", ""},
        {"", ""},                        {"mh", ""},
    };
    TMRJ m;
    // Trains are added in table order, so case i is train i; the check loop relies on this.
    for (const TPrzypadek& p : przypadki) Pociag(m, p.Rodz, p.Rodz, false);
    const int32_t swoj = Pociag(m, "9", "R", false);
    // Kind R would give Przewozy Regionalne, so this shows that a carrier already set is kept.
    m.UstawAtrTrasy(swoj, "przewoznik", "Własny");
    m.EdAutouzupelnij(kPrzewoznicy, "", false, false, false, false, false, false);
    for (std::size_t i = 0; i < przypadki.size(); ++i)
        EXPECT_EQ(m.AtrTrasy(static_cast<int32_t>(i), "przewoznik"), przypadki[i].Przewoznik) << przypadki[i].Rodz;
    EXPECT_EQ(m.AtrTrasy(swoj, "przewoznik"), "Własny");
    EXPECT_EQ(m.AtrTrasy(0, "typpoc"), "") << "options off";
}

TEST(MRJAutouzup, MalformedTablesPairTheirPartsInOrder)
{
    TMRJ m;
    const int32_t r = Pociag(m, "1", "R", true);
    const int32_t t = Pociag(m, "2", "TM", true);
    const int32_t a = Pociag(m, "3", "A", true);
    // Separator runs count as one; the odd last part is dropped; a line
    // without ": " pairs with the next one's parts.
    m.EdAutouzupelnij(";;R,,T;Jeden;;A;Dwa;Trzy", ";Jw;3,I,3,II,1;", false, false, false, false, false, false);
    EXPECT_EQ(m.AtrTrasy(r, "przewoznik"), "Jeden");
    EXPECT_EQ(m.AtrTrasy(t, "przewoznik"), "Jeden");
    EXPECT_EQ(m.AtrTrasy(a, "przewoznik"), "Dwa");
    EXPECT_EQ(m.AtrPunktu(r, 0, "pertor", false), "II 3") << "the last matching pair stays";
}

TEST(MRJAutouzup, TypesStopsPlatformsAndTracks)
{
    TMRJ m;
    const int32_t pas = Pociag(m, "1", "R", true);
    const int32_t tow = Pociag(m, "2", "TC", true);
    const int32_t przelot = Pociag(m, "3", "MP", false);
    const int32_t zam = Pociag(m, "4", "EC", false);
    // Ab has equal times here, so only the ordered stop makes it count as a stop.
    m.UstawAtrPunktu(zam, 1, "postzam", "1,5");
    const int32_t zero = Pociag(m, "5", "R", false);
    // An ordered stop of zero counts as none, and the train remains a pass.
    m.UstawAtrPunktu(zero, 1, "postzam", "0,0");
    const int32_t bez = Pociag(m, "6", "", true);
    // The table below would give II 1 for this point.
    m.UstawAtrPunktu(pas, 2, "pertor", "V 9");
    m.UstawAtrTrasy(tow, "typpoc", "Inny");

    // Building the trains may already have set the flag; clearing it ties the final check to the
    // completion alone.
    m.Zmiana = false;
    m.EdAutouzupelnij("", "Jw;3,I,1,I;Cd;1,II;Ab;2,III", false, true, true, true, true, false);
    EXPECT_EQ(m.AtrTrasy(pas, "typpoc"), "Stałego kursowania");
    EXPECT_EQ(m.AtrTrasy(pas, "rodzajrj"), "Roczny");
    EXPECT_EQ(m.AtrTrasy(tow, "typpoc"), "Inny");
    EXPECT_EQ(m.AtrTrasy(pas, "przewoznik"), "") << "an empty carrier table";

    // Stop type at the intermediate point only; a passenger stop also gets
    // its platform there, the freight train none anywhere.
    EXPECT_EQ(Stan(m)[static_cast<std::size_t>(pas)], "|Stałego kursowania|Roczny|||I 3|||ph|III 2||||V 9||");
    // Three train values come first, then four for each point, so the lone pt is the stop type of
    // Ab. Inny was set beforehand and stays.
    EXPECT_EQ(Stan(m)[static_cast<std::size_t>(tow)], "|Inny|Roczny||||||pt|||||||");
    // A pass without an ordered stop: no stop type; the ends still qualify.
    EXPECT_EQ(Stan(m)[static_cast<std::size_t>(przelot)], "|Stałego kursowania|Roczny|||I 3||||||||II 1||");
    // An ordered stop at equal times: computed stop and stop type.
    EXPECT_EQ(m.AtrPunktu(zam, 1, "postobl", false), "1,5");
    EXPECT_EQ(m.AtrPunktu(zam, 1, "typpost", false), "ph");
    EXPECT_EQ(m.AtrPunktu(zero, 1, "postobl", false), "");
    EXPECT_EQ(m.AtrPunktu(zero, 1, "typpost", false), "");
    EXPECT_EQ(m.AtrPunktu(bez, 1, "typpost", false), "") << "no kind";
    EXPECT_EQ(m.AtrPunktu(bez, 0, "pertor", false), "") << "no kind, no passenger train";
    EXPECT_TRUE(m.Zmiana);
}

TEST(MRJAutouzup, TrackOnlyFillsEveryPointLeftEmpty)
{
    TMRJ m;
    const int32_t pas = Pociag(m, "1", "R", true);
    const int32_t tow = Pociag(m, "2", "T", true);
    m.UstawAtrPunktu(pas, 1, "typpost", "pt");
    m.UstawAtrPunktu(tow, 2, "tor", "");

    // Without a platform table the option does nothing.
    m.EdAutouzupelnij("", "", true, false, false, false, false, false);
    // The preset pt is the only text: the eight bars before it make it the second value of Ab.
    EXPECT_EQ(Stan(m), (std::vector<std::string>{"||||||||pt|||||||", "|||||||||||||||"}));

    // Track 3 at Jw becomes I 3 for the passenger train but a bare 3 for the freight train at the
    // same point.
    m.EdAutouzupelnij("", "Jw;3,I,1,I", true, false, false, false, false, false);
    EXPECT_EQ(m.AtrPunktu(pas, 0, "pertor", false), "I 3");
    EXPECT_EQ(m.AtrPunktu(pas, 1, "pertor", false), "2") << "a \"pt\" stop is not a passenger stop";
    EXPECT_EQ(m.AtrPunktu(pas, 2, "pertor", false), "1") << "Cd is not in the table";
    EXPECT_EQ(m.AtrPunktu(tow, 0, "pertor", false), "3");
    EXPECT_EQ(m.AtrPunktu(tow, 1, "pertor", false), "2");
    EXPECT_EQ(m.AtrPunktu(tow, 2, "pertor", false), "") << "no track";
}

TEST(MRJAutouzup, TransfersWithinACirculation)
{
    TMRJ m;
    const int32_t a = m.DodajTrase("101");
    m.DodajPunkt(a, "X", -1, Hm(6, 0));
    m.DodajPunkt(a, "Y", Hm(7, 0), -1);
    const int32_t b = m.DodajTrase("102");
    m.DodajPunkt(b, "Y", -1, Hm(7, 30));
    m.DodajPunkt(b, "Z", Hm(8, 0), -1);
    const int32_t c = m.DodajTrase("103");
    m.DodajPunkt(c, "Z", -1, Hm(9, 0));
    m.DodajPunkt(c, "W", Hm(9, 30), -1);
    // The shared obieg value links the trains: 101 reaches Y at 7:00 and 102 leaves it at 7:30,
    // and 102 and 103 meet likewise at Z.
    for (const int32_t n : {a, b, c}) m.UstawAtrTrasy(n, "obieg", "o1");
    // Fills only one side of the link between 102 and 103; the remark at the end of 102 must still
    // be written.
    m.UstawAtrPunktu(c, 0, "uwagipkt", "własna");

    m.EdAutouzupelnij("", "", false, false, false, false, false, true);
    EXPECT_EQ(m.AtrPunktu(a, 0, "uwagipkt", false), "") << "no train before 101";
    EXPECT_EQ(m.AtrPunktu(a, 1, "uwagipkt", false), "skład przechodzi na pociąg 102");
    EXPECT_EQ(m.AtrPunktu(b, 0, "uwagipkt", false), "skład z pociągu 101");
    EXPECT_EQ(m.AtrPunktu(b, 1, "uwagipkt", false), "skład przechodzi na pociąg 103");
    EXPECT_EQ(m.AtrPunktu(c, 0, "uwagipkt", false), "własna");
    EXPECT_EQ(m.AtrPunktu(c, 1, "uwagipkt", false), "");
    const std::vector<std::string> po = Stan(m);
    m.EdAutouzupelnij("", "", false, false, false, false, false, true);
    EXPECT_EQ(Stan(m), po);
}

TEST(MRJAutouzup, OnePointTrainsUntouchedAndASecondRunChangesNothing)
{
    TMRJ m;
    Pociag(m, "1", "R", true);
    Pociag(m, "2", "TC", false);
    const int32_t jeden = m.DodajTrase("3");
    m.UstawAtrTrasy(jeden, "rodz", "R");
    m.DodajPunkt(jeden, "Jw", -1, Hm(5, 0));
    // Kind R and track 3 at Jw would earn a carrier and I 3 in a longer train, so the empty result
    // below is due to the single point.
    m.UstawAtrPunktu(jeden, 0, "tor", "3");

    m.EdAutouzupelnij(kPrzewoznicy, "Jw;3,I", true, true, true, true, true, true);
    const std::vector<std::string> po = Stan(m);
    EXPECT_EQ(po[0], "Przewozy Regionalne|Stałego kursowania|Roczny|||I 3|||ph|2||||1||");
    EXPECT_EQ(po[2], "|||||||") << "the one-point train";
    m.EdAutouzupelnij(kPrzewoznicy, "Jw;3,I", true, true, true, true, true, true);
    // Compares all the trains, including the second one, whose values are not spelled out above.
    EXPECT_EQ(Stan(m), po);
}

}  // namespace mrj_autouzup_test
