/*
 * Checks how axle-counter sections are built from counting points by walking the track, and how
 * the walk finds the next element at the end of the current one. The layouts are mostly written as
 * text lines in the tests; one comes from a data file. The fixture reads them into a parsed
 * layout, runs the generator on it and turns the resulting segments into short strings, which are
 * compared with expected ones in order. Reading has to come before generating, because the walk
 * starts from the sensor records and writes into the section list of the same layout.
 */
#include "station/axle_sections.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/globals.h"
#include "core/log.h"
#include "core/messages.h"
#include "core/resources.h"
#include "core/types.h"
#include "core/utils.h"
#include "station/utr_records.h"

namespace axle_sections_test {

namespace {

namespace fs = std::filesystem;

// Pointers to members let SetUp attach a list to each field in one loop. The length 18 is repeated
// in that loop and in listy_, so all three have to change together.
constexpr TORVABaseListOfObj* TSRKUTRBaz::*kListy[18] = {
    &TSRKUTRBaz::LsOdc,    &TSRKUTRBaz::LsZwr,    &TSRKUTRBaz::LsSekc,  &TSRKUTRBaz::LsWk,
    &TSRKUTRBaz::LsBramka, &TSRKUTRBaz::LsSygnSw, &TSRKUTRBaz::LsSygnKs, &TSRKUTRBaz::LsWsk,
    &TSRKUTRBaz::LsCT,     &TSRKUTRBaz::LsTorPoj, &TSRKUTRBaz::LsRg,    &TSRKUTRBaz::LsSygnDr,
    &TSRKUTRBaz::LsSymb,   &TSRKUTRBaz::LsKolo,   &TSRKUTRBaz::LsTekst, &TSRKUTRBaz::LsTlo,
    &TSRKUTRBaz::LsBezier, &TSRKUTRBaz::LsPLinia,
};

// Stands in for real message boxes: it answers IDOK at once, so a problem report cannot hold up a
// test, and keeps the text for TearDown to check.
class RecordingBoxes : public TOUMsgBoxProvider {
public:
    int32_t Show(const std::string&, const std::string& Text, int32_t) override
    {
        Shown.push_back(Text);
        return IDOK;
    }
    std::vector<std::string> Shown;
};

// Serves both the layout lines and the expected strings, so a number such as 0.25 is spelled the
// same way in both.
std::string Liczba(double V) { return FloatToStrPt(-1, V); }

// A straight track piece from (x0, y) to (x1, y).
std::string Odc(const std::string& Nazwa, double x0, double x1, double y = 0)
{
    std::string s = "odc " + Nazwa;
    // The four control points are evenly spaced, which makes T proportional to distance along the
    // piece. For x from 0 to 20 they lie at 0, 6.67, 13.33 and 20, so a sensor 5 from the start
    // has T = 5/20 = 0.25.
    for (int i = 0; i < 4; ++i) s += " " + Liczba(x0 + (x1 - x0) * i / 3.0) + " " + Liczba(y) + " 0";
    return s;
}

// The line A (0..20), B (20..40), C (40..60) along the x axis.
const TOUArrayOfString kProsta = {"wersja utr 4 utf8", Odc("A", 0, 20), Odc("B", 20, 40), Odc("C", 40, 60)};

// A parsed layout with its eighteen lists read from lines; problems of the
// layout would show up in the recorded boxes (the data root is a fresh
// temporary folder for the reader's log).
class LOsiSekcGen : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Saved before the ASSERT below, because TearDown runs even after a fatal failure in SetUp
        // and puts this value back.
        savedDataDir_ = GDataDir;
        std::string pattern = (fs::temp_directory_path() / "orva_losi_XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        // mkdtemp replaces the six X characters in place, so pattern holds the real folder name
        // only after the call.
        dir_ = pattern;
        OUDebugLogToFile("");
        GDataDir = dir_.string() + "/";
        SetMsgBoxProvider(&boxes_);
        for (size_t i = 0; i < 18; ++i) {
            // listy_ owns the lists and baz_ gets plain pointers. Members are destroyed in reverse
            // order of declaration, so baz_ goes before the lists it points to.
            listy_[i] = std::make_unique<TORVABaseListOfObj>();
            baz_.*kListy[i] = listy_[i].get();
        }
    }
    void TearDown() override
    {
        // The message part is evaluated only when the check fails, so front() is never called on
        // an empty vector.
        EXPECT_TRUE(boxes_.Shown.empty()) << boxes_.Shown.front();
        OUDebugLogToFile("");
        // The provider is a member of this fixture, so it is unregistered before the fixture is
        // destroyed.
        SetMsgBoxProvider(nullptr);
        GDataDir = savedDataDir_;
        // With an error code, remove_all reports a failure there instead of throwing out of
        // TearDown.
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }

    // May be called repeatedly in one test. The table test reads every case into the same lists
    // and compares all section names, so it relies on a new read dropping the earlier records.
    void Czytaj(const TOUArrayOfString& Lines) { baz_.Odczyt(Lines); }
    void Generuj()
    {
        TSRKUTRLOsiSekcGen gen;
        gen.Generuj(baz_);
    }

    // "kind:element Od.T->Do.T", with " R" when the segment runs towards
    // T = 0; both ends must lie on one element with one kind and direction.
    std::string Opis(const TUTRSekcSegm& S)
    {
        EXPECT_EQ(S.Od.Rodzaj, S.Do.Rodzaj);
        EXPECT_EQ(S.Od.Nr, S.Do.Nr);
        EXPECT_EQ(S.Od.Odwr, S.Do.Odwr);
        // Indexed by Rodzaj: 1 is a track piece from LsOdc, 2 the main branch and 3 the diverging
        // branch of a switch. Kinds 2 and 3 share the list LsZwr, so the prefix is what tells the
        // branches apart.
        const char* rodzaje[] = {"?", "o", "zp", "zm"};
        std::string nazwa = "?";
        if (S.Od.Rodzaj == 1) nazwa = baz_.LsOdc->NameOfID(S.Od.Nr);
        if (S.Od.Rodzaj == 2 || S.Od.Rodzaj == 3) nazwa = baz_.LsZwr->NameOfID(S.Od.Nr);
        // Rounding to four decimals hides small errors from turning distances into T: 0.249999
        // becomes 2500/10000 and prints as 0.25.
        const auto t = [](double T) { return Liczba(std::round(T * 10000) / 10000); };
        // A kind outside 0..3 is shown as "?" instead of indexing past the array.
        return std::string(rodzaje[S.Od.Rodzaj >= 0 && S.Od.Rodzaj <= 3 ? S.Od.Rodzaj : 0]) + ":" + nazwa + " " +
               t(S.Od.T) + "->" + t(S.Do.T) + (S.Od.Odwr ? " R" : "");
    }
    std::vector<std::string> Segmenty(const std::string& Sekcja)
    {
        std::vector<std::string> r;
        auto* s = dynamic_cast<TUTRSekc*>(baz_.LsSekc->ObjByName(Sekcja, false, false));
        EXPECT_NE(s, nullptr) << Sekcja;
        // ASSERT macros need a void function, so a missing section is reported by EXPECT and an
        // empty result is returned before s is used.
        if (s == nullptr) return r;
        for (const TUTRSekcSegm* g : *s->Segm) r.push_back(Opis(*g));
        return r;
    }
    std::vector<std::string> Sekcje()
    {
        std::vector<std::string> r;
        for (const TORVABaseObj* o : baz_.LsSekc->Items()) r.push_back(o->UName);
        return r;
    }
    const TUTRSekc* Sekcja(const std::string& Nazwa)
    {
        return dynamic_cast<const TUTRSekc*>(baz_.LsSekc->ObjByName(Nazwa, false, false));
    }

    fs::path dir_;
    std::string savedDataDir_;
    RecordingBoxes boxes_;
    std::unique_ptr<TORVABaseListOfObj> listy_[18];
    TSRKUTRBaz baz_;
};

// ---- Walks along a straight line ----

struct TSekcjaOczekiwana {
    std::string nazwa;
    // Compared with RName. It equals the section name unless the sensor's list item gives another
    // one after a slash, as in A1/Pierwszy.
    std::string drugaNazwa;
    std::vector<std::string> segmenty;
};

struct TPrzypadekProsta {
    const char* opis;
    TOUArrayOfString czujniki;  // "objt ct" lines on the line A, B, C
    std::vector<TSekcjaOczekiwana> sekcje;
};

// From a sensor at 5 on A (5/20 = 0.25) to one at 15 on C (15/20 = 0.75), with B covered whole.
const std::vector<std::string> kA1Zamknieta = {"o:A 0.25->1", "o:B 0->1", "o:C 0->0.75"};

TEST_F(LOsiSekcGen, WalksAlongAStraightLine)
{
    // A sensor line gives name, piece, distance and direction. With direction 0, lo2 lists the
    // sections walked towards T = 1 and lo1 those towards T = 0; direction 1 swaps them. A walk
    // for a section ends at a sensor whose list facing the walk names that section too. In the
    // Sfar case both sensors on B qualify, and Sfar, listed first, ends the walk at 15/20 = 0.75
    // although Snear at 0.25 is passed earlier.
    const TPrzypadekProsta przypadki[] = {
        {"closed by the counting point at the far end; its own walk adds nothing",
         {"objt ct S1 A 5 0 lo2=A1", "objt ct S2 C 15 0 lo1=A1"},
         {{"A1", "A1", kA1Zamknieta}}},
        {"sensors facing the other way use the other list",
         {"objt ct S1 A 5 1 lo1=A1", "objt ct S2 C 15 1 lo2=A1"},
         {{"A1", "A1", kA1Zamknieta}}},
        {"walking against the track",
         {"objt ct S1 C 15 0 lo1=B1", "objt ct S0 A 5 0 lo2=B1"},
         {{"B1", "B1", {"o:C 0.75->0 R", "o:B 1->0 R", "o:A 1->0.25 R"}}}},
        {"a track end closes the walk",
         {"objt ct S1 A 5 0 lo2=X"},
         {{"X", "X", {"o:A 0.25->1", "o:B 0->1", "o:C 0->1"}}}},
        {"the first closing sensor in list order wins, not the nearest",
         {"objt ct S1 A 5 0 lo2=A1", "objt ct Sfar B 15 0 lo1=A1", "objt ct Snear B 5 0 lo1=A1"},
         {{"A1", "A1", {"o:A 0.25->1", "o:B 0->0.75"}}}},
        {"the nearer sensor listed first",
         {"objt ct S1 A 5 0 lo2=A1", "objt ct Snear B 5 0 lo1=A1", "objt ct Sfar B 15 0 lo1=A1"},
         {{"A1", "A1", {"o:A 0.25->1", "o:B 0->0.25"}}}},
        {"a sensor whose list facing the walk lacks the section lets it pass",
         {"objt ct S1 A 5 0 lo2=A1", "objt ct Sx B 5 0 lo2=A1", "objt ct S2 C 15 0 lo1=A1"},
         {{"A1", "A1", kA1Zamknieta}}},
        {"an item with a second name closes the section",
         {"objt ct S1 A 5 0 lo2=A1/Pierwszy", "objt ct S2 C 15 0 lo1=X,A1/Drugi"},
         {{"A1", "Pierwszy", kA1Zamknieta},
          {"X", "X", {"o:C 0.75->0 R", "o:B 1->0 R", "o:A 1->0 R"}}}},
        {"a longer name does not close",
         {"objt ct S1 A 5 0 lo2=A1", "objt ct S2 C 15 0 lo1=A10"},
         {{"A1", "A1", {"o:A 0.25->1", "o:B 0->1", "o:C 0->1"}},
          {"A10", "A10", {"o:C 0.75->0 R", "o:B 1->0 R", "o:A 1->0 R"}}}},
        {"empty items and nameless items make no section",
         {"objt ct S1 A 5 0 lo1=P, lo2=,,Q,/Z"},
         {{"P", "P", {"o:A 0.25->0 R"}}, {"Q", "Q", {"o:A 0.25->1", "o:B 0->1", "o:C 0->1"}}}},
        {"a sensor without lists", {"objt ct S1 A 5 0"}, {}},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        TOUArrayOfString lines = kProsta;
        lines.insert(lines.end(), p.czujniki.begin(), p.czujniki.end());
        Czytaj(lines);
        Generuj();
        std::vector<std::string> nazwy;
        for (const TSekcjaOczekiwana& s : p.sekcje) nazwy.push_back(s.nazwa);
        // Compares the whole list in order, so an extra section, such as one made from an empty
        // item, fails as well as a missing one.
        EXPECT_EQ(Sekcje(), nazwy);
        for (const TSekcjaOczekiwana& s : p.sekcje) {
            SCOPED_TRACE(s.nazwa);
            const TUTRSekc* sekc = Sekcja(s.nazwa);
            ASSERT_NE(sekc, nullptr);
            // Generated sections get the type "losi", while one read from the file keeps its own,
            // as the next test shows.
            EXPECT_EQ(sekc->Typ, "losi");
            EXPECT_EQ(sekc->RName, s.drugaNazwa);
            EXPECT_EQ(Segmenty(s.nazwa), s.segmenty);
        }
    }
}

TEST_F(LOsiSekcGen, SectionOfTheFileReceivesTheGeneratedSegments)
{
    TOUArrayOfString lines = kProsta;
    // The file's segment on C from 5 to 10 becomes 0.25->0.5. It stays first, and the generated
    // segments are appended after it.
    lines.push_back("sekc vogr A1 1 o C 5 10 v=40");
    // The second name Inna has no effect here, because the section already exists and keeps A1 as
    // its RName.
    lines.push_back("objt ct S1 A 5 0 lo2=A1/Inna");
    Czytaj(lines);
    Generuj();
    EXPECT_EQ(Sekcje(), std::vector<std::string>{"A1"});
    const TUTRSekc* sekc = Sekcja("A1");
    ASSERT_NE(sekc, nullptr);
    EXPECT_EQ(sekc->Typ, "vogr");
    EXPECT_EQ(sekc->RName, "A1");
    // The walk stops at C, where the file's own segment starts.
    EXPECT_EQ(Segmenty("A1"), (std::vector<std::string>{"o:C 0.25->0.5", "o:A 0.25->1", "o:B 0->1"}));
}

// ---- A station with switches ----

TEST_F(LOsiSekcGen, StationThroatsAndTracks)
{
    TOUArrayOfString lines;
    ASSERT_TRUE(LoadResourceText(ORVA_TEST_DATA "/station/axle", "", "stacja.utr", false, 1, lines));
    Czytaj(lines);
    Generuj();
    EXPECT_EQ(Sekcje(), (std::vector<std::string>{"V1", "SzA", "Z1", "T1", "T2", "Z2", "SzB"}));
    EXPECT_EQ(Sekcja("V1")->Typ, "vogr");
    // V1 keeps its single segment. It also lies inside section T1's 0.1->0.9 on the same piece, so
    // segments of another section do not stop a walk; those of the walked section do.
    EXPECT_EQ(Segmenty("V1"), std::vector<std::string>{"o:T1 0.2->0.8"});

    const TSekcjaOczekiwana oczekiwane[] = {
        {"SzA", "SzA", {"o:L1 0.5->0 R"}},
        // Entering Z1 at its common point: the diverging branch is walked
        // first, each branch up to its counting point.
        {"Z1", "Glowica_A", {"o:L1 0.5->1", "zp:Z1 0->1", "zm:Z1 0->1", "o:T2 0->0.1", "o:T1 0->0.1"}},
        {"T1", "T1", {"o:T1 0.1->0.9"}},
        {"T2", "T2", {"o:T2 0.1->0.9"}},
        // Entering Z2 at the end of its main branch: its diverging branch runs
        // against the walk and, closed by no counting point, is stored
        // reversed; track 2, closed by CT5, keeps the walking direction.
        {"Z2", "Glowica_B", {"o:T1 0.9->1", "zp:Z2 1->0 R", "zm:Z2 1->0 R", "o:T2 1->0.9 R", "o:L2 0->0.5"}},
        {"SzB", "SzB", {"o:L2 0.5->1"}},
    };
    for (const TSekcjaOczekiwana& s : oczekiwane) {
        SCOPED_TRACE(s.nazwa);
        const TUTRSekc* sekc = Sekcja(s.nazwa);
        ASSERT_NE(sekc, nullptr);
        EXPECT_EQ(sekc->Typ, "losi");
        EXPECT_EQ(sekc->RName, s.drugaNazwa);
        EXPECT_EQ(Segmenty(s.nazwa), s.segmenty);
    }
}

TEST_F(LOsiSekcGen, ClosedLoopWithoutCountingPointEnds)
{
    // Two pieces forming a ring: the walk comes back to its first piece and
    // stops there.
    Czytaj({"wersja utr 4 utf8", "odc P 0 0 0 10 10 0 20 10 0 30 0 0", "odc Q 30 0 0 20 -10 0 10 -10 0 0 0 0",
            "objt ct S1 P 5 0 lo2=K"});
    Generuj();
    const std::vector<std::string> seg = Segmenty("K");
    // Must be fatal, since the checks below index the vector.
    ASSERT_EQ(seg.size(), 2u);
    // P is curved, so a distance of 5 gives no round T; just the kind and name are compared.
    EXPECT_EQ(seg[0].substr(0, 4), "o:P ");
    EXPECT_EQ(seg[1], "o:Q 0->1");
}

TEST_F(LOsiSekcGen, MissingListsAreTreatedAsEmpty)
{
    TOUArrayOfString lines = kProsta;
    lines.push_back("objt ct S1 A 5 0 lo2=X");
    Czytaj(lines);
    TSRKUTRLOsiSekcGen gen;

    // LsSekc is not set here, so the generator has nowhere to store sections. The other lists are
    // borrowed from baz_.
    TSRKUTRBaz bezSekcji;
    bezSekcji.LsCT = baz_.LsCT;
    bezSekcji.LsOdc = baz_.LsOdc;
    EXPECT_NO_THROW(gen.Generuj(bezSekcji));
    // Also makes sure the first run left nothing in baz_.LsSekc, which the second run below fills.
    EXPECT_TRUE(Sekcje().empty());

    // Without track pieces to walk on, the walk ends with its first segment.
    TSRKUTRBaz bezToru;
    // The sensor got its position on A when the lines were read, so the first segment needs no
    // track list; looking for the neighbour does. Results go to the section list of baz_, where
    // Segmenty can find them.
    bezToru.LsCT = baz_.LsCT;
    bezToru.LsSekc = baz_.LsSekc;
    gen.Generuj(bezToru);
    EXPECT_EQ(Segmenty("X"), std::vector<std::string>{"o:A 0.25->1"});
}

// ---- Neighbours ----

// Pieces and switches meeting at shared points; D, E, F and the switch Y all
// touch (120, 0).
const TOUArrayOfString kSasiedzi = {
    "wersja utr 4 utf8",
    Odc("A", 0, 20),
    Odc("B", 20.04, 40),                            // 0.04 from A's end
    "odc C 40.06 0 0 45 0 0 50 0 0 60 0 0",         // 0.06 from B's end
    "zwr X 40 0 0.06 45 0 0.06 50 0 0.06 60 0 0.06 50 1 0.06 60 3 0.06",  // 0.06 above B's end
    Odc("D", 100, 120),
    Odc("E", 140, 120),
    "odc F 120 0 0 126 3 0 133 7 0 140 10 0",
    "zwr Y 120 0 0 125 -1 0 130 -2 0 140 -5 0 130 -4 0 140 -10 0",
    Odc("G", 160, 140, -5),   // ends at Y's main end
    Odc("H", 140, 160, -10),  // starts at Y's diverging end
    "odc K 200 0 0 220 20 0 180 20 0 200 0 0",  // a ring: its ends meet
};

TEST_F(LOsiSekcGen, NeighbourOfAnElementEnd)
{
    Czytaj(kSasiedzi);

    const struct {
        const char* opis;
        int32_t rodzaj;
        const char* element;
        // Chooses the end that is left: false leaves at T = 1, true at T = 0.
        bool odwr;
        int32_t wRodzaj;  // expected
        const char* wElement;
        // The end at which the neighbour is entered. Entering at T = 1 goes with wOdwr true, since
        // the walk then runs down towards 0.
        double wT;
        bool wOdwr;
    } przypadki[] = {
        {"a gap of 0.04 joins", 1, "A", false, 1, "B", 0, false},
        {"from a start back to the end before", 1, "B", true, 1, "A", 1, true},
        {"gaps of 0.06 in x or z do not join", 1, "B", false, 0, "", 0, false},
        {"track end", 1, "A", true, 0, "", 0, false},
        {"first piece in list order, its end before a later start", 1, "D", false, 1, "E", 1, true},
        {"pieces before switches", 1, "F", true, 1, "D", 1, true},
        {"a switch's common point from its branch", 2, "Y", true, 1, "D", 1, true},
        {"main branch end", 2, "Y", false, 1, "G", 1, true},
        {"diverging branch end", 3, "Y", false, 1, "H", 0, false},
        {"into a switch at its main end", 1, "G", false, 2, "Y", 1, true},
        {"into a switch at its diverging end", 1, "H", true, 3, "Y", 1, true},
        {"an element never neighbours itself", 1, "K", false, 0, "", 0, false},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        TUTRPolOdc pol;
        pol.Rodzaj = p.rodzaj;
        pol.Nazwa = p.element;
        pol.Nr = (p.rodzaj == 1 ? baz_.LsOdc : baz_.LsZwr)->IDOfName(p.element);
        // An unknown name would give a negative number, for which no neighbour is found either, so
        // a misspelt element could pass the cases that expect none.
        ASSERT_GE(pol.Nr, 0);
        // A position in the middle shows that the end is chosen by Odwr and not by the nearness of
        // T.
        pol.T = 0.5;
        pol.Odwr = p.odwr;
        const TUTRPolOdc n = TSRKUTRLOsiSekcGen::FSasiad(baz_, pol);
        EXPECT_EQ(n.Rodzaj, p.wRodzaj);
        // Without a neighbour, only the kind 0 has a meaning to check.
        if (p.wRodzaj == 0) continue;
        TORVABaseListOfObj* lista = p.wRodzaj == 1 ? baz_.LsOdc : baz_.LsZwr;
        EXPECT_EQ(n.Nr, lista->IDOfName(p.wElement));
        EXPECT_EQ(n.Nazwa, p.wElement);
        EXPECT_EQ(n.T, p.wT);
        EXPECT_EQ(n.Odwr, p.wOdwr);
    }
}

TEST_F(LOsiSekcGen, NoNeighbourOfAnUnknownPosition)
{
    Czytaj(kSasiedzi);
    const struct {
        int32_t rodzaj;
        // The pairs cover kinds below and above 1..3 as well as numbers below zero and beyond the
        // end of either list; each has to give kind 0.
        int32_t nr;
    } przypadki[] = {{0, 0}, {1, -1}, {1, 99}, {2, 99}, {3, -1}, {4, 0}};
    for (const auto& p : przypadki) {
        TUTRPolOdc pol;
        pol.Rodzaj = p.rodzaj;
        pol.Nr = p.nr;
        EXPECT_EQ(TSRKUTRLOsiSekcGen::FSasiad(baz_, pol).Rodzaj, 0) << p.rodzaj << " " << p.nr;
    }
}

}  // namespace

}  // namespace axle_sections_test
