/*
 * Feeds lines of layout text to TSRKUTRBaz::Odczyt and checks the records, references and messages
 * that come out. The fixture owns eighteen lists and lends them to the reader as raw pointers,
 * swaps the message boxes for a recorder, and points GDataDir at a temporary folder so that the
 * layout log lands there. Lines go in through Czytaj or, for a sample file, CzytajPlik; results
 * are looked up by name through Rek, or collected through Nazwy and Zgloszenia. Several tests read
 * repeatedly into the same lists, which works because a read empties them first, while the
 * recorder keeps its entries until a test clears it.
 */
#include "station/utr_file.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "core/globals.h"
#include "core/log.h"
#include "core/messages.h"
#include "core/resources.h"
#include "core/types.h"
#include "station/utr_records.h"

namespace utr_file_test {

namespace {

namespace fs = std::filesystem;
constexpr double kPi = std::numbers::pi;

// Heading of the renaming report. The tests append one table per kind, such as "\r\n\r\nodc:\r\nA
// -> A_1", and further renamings of that kind follow after a comma and a space.
const std::string kDuplikaty = "Wykryto i skorygowano zdublowane nazwy unikalne obiektów (nie licząc odc_...):";
const std::string kNadpisane = "Nastąpiło nadpisanie zdublowanych atrybutów ogólnych: ";
// The reader closes this message with the offending line itself, so the expected text is this
// prefix plus the line that was fed in.
const std::string kKrotki = "Niedostateczna liczba elementów w wierszu: ";

// Track piece of length 20 along the x axis from the origin.
const std::string kOdcA = "odc A 0 0 0 5 0 0 10 0 0 20 0 0";
// Switch whose main branch runs 10 m from (100, 0).
std::string Zwr(const std::string& Nazwa, const std::string& Attr = "")
{
    // The first four points make a straight of length 10, which turns distance 8 into T = 0.8 on
    // either branch. The last two, (106, 1) and (110, 3), shape the diverging branch. Attributes
    // have to follow the eighteen coordinates, hence the optional tail after a space.
    return "zwr " + Nazwa + " 100 0 0 103 0 0 106 0 0 110 0 0 106 1 0 110 3 0" + (Attr.empty() ? "" : " " + Attr);
}

// The order is relied on elsewhere: the expected counts of the sample layout are listed in the
// same sequence, index 0 must stay LsOdc and index 3 must stay LsWk. Pointers to members let one
// loop visit the lists of whichever TSRKUTRBaz object it is given.
constexpr TORVABaseListOfObj* TSRKUTRBaz::*kListy[18] = {
    &TSRKUTRBaz::LsOdc,    &TSRKUTRBaz::LsZwr,    &TSRKUTRBaz::LsSekc,  &TSRKUTRBaz::LsWk,
    &TSRKUTRBaz::LsBramka, &TSRKUTRBaz::LsSygnSw, &TSRKUTRBaz::LsSygnKs, &TSRKUTRBaz::LsWsk,
    &TSRKUTRBaz::LsCT,     &TSRKUTRBaz::LsTorPoj, &TSRKUTRBaz::LsRg,    &TSRKUTRBaz::LsSygnDr,
    &TSRKUTRBaz::LsSymb,   &TSRKUTRBaz::LsKolo,   &TSRKUTRBaz::LsTekst, &TSRKUTRBaz::LsTlo,
    &TSRKUTRBaz::LsBezier, &TSRKUTRBaz::LsPLinia,
};

// Stands in for the message boxes: it stores what would be shown and answers IDOK at once, so that
// a read which reports something runs on without waiting for a user.
class RecordingBoxes : public TOUMsgBoxProvider {
public:
    int32_t Show(const std::string& Caption, const std::string& Text, int32_t Flags) override
    {
        Shown.push_back(TOUTextMessage{Caption, Text, Flags});
        return IDOK;
    }
    std::vector<TOUTextMessage> Shown;
};

// A parsed layout with its eighteen lists, the data root in a fresh
// temporary folder and the message boxes recorded.
class UTRFile : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Saved before the first assertion, because TearDown runs even when SetUp fails and would
        // otherwise restore an unset value.
        savedDataDir_ = GDataDir;
        std::string pattern = (fs::temp_directory_path() / "orva_utr_XXXXXX").string();
        // mkdtemp overwrites the six X characters in place, so it needs the writable buffer of a
        // local string; the finished name is copied to dir_ afterwards.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
        OUDebugLogToFile("");
        GDataDir = dir_.string() + "/";
        SetMsgBoxProvider(&boxes_);
        for (size_t i = 0; i < 18; ++i) {
            listy_[i] = std::make_unique<TORVABaseListOfObj>();
            // The reader gets a plain pointer; listy_ remains the owner. A list left null here
            // would be created by the reader and would then have to be deleted by the caller, as
            // MissingListsAreCreatedForTheCaller shows.
            baz_.*kListy[i] = listy_[i].get();
        }
    }
    void TearDown() override
    {
        OUDebugLogToFile("");
        // The provider is a raw pointer to a member of this fixture, so it is withdrawn before
        // boxes_ is destroyed.
        SetMsgBoxProvider(nullptr);
        GDataDir = savedDataDir_;
        std::error_code ec;
        // The overload with an error code does not throw on a file system error, so a folder that
        // can't be removed does not fail the test.
        fs::remove_all(dir_, ec);
    }

    void Czytaj(const TOUArrayOfString& Lines) { baz_.Odczyt(Lines); }
    // A failed ASSERT_TRUE leaves just this helper, not the calling test, which then goes on with
    // lists that were not filled. That is why callers still check their pointers before using
    // them.
    void CzytajPlik(const std::string& Name)
    {
        TOUArrayOfString lines;
        ASSERT_TRUE(LoadResourceText(ORVA_TEST_DATA "/station/utr", "", Name, false, 1, lines));
        Czytaj(lines);
    }
    // Gives the message texts in the order they were shown, so comparing with a whole vector
    // checks number, wording and sequence together. Captions and flags are left out.
    std::vector<std::string> Zgloszenia() const
    {
        std::vector<std::string> t;
        for (const TOUTextMessage& m : boxes_.Shown) t.push_back(m.Text);
        return t;
    }
    // Follows the order of Items(), which the tests also use as the order of ids.
    std::vector<std::string> Nazwy(TORVABaseListOfObj* Lista) const
    {
        std::vector<std::string> n;
        for (const TORVABaseObj* o : Lista->Items()) n.push_back(o->UName);
        return n;
    }
    // The cast yields null both for a missing name and for a record of another class. EXPECT_NE
    // records that failure but lets the test continue, so a caller that dereferences the result
    // more than once first asserts on it.
    template <class T>
    T* Rek(TORVABaseListOfObj* Lista, const std::string& Nazwa)
    {
        T* r = dynamic_cast<T*>(Lista->ObjByName(Nazwa, false, false));
        EXPECT_NE(r, nullptr) << Nazwa;
        return r;
    }
    // Binary mode keeps the "\r\n" line ends as they are in the file. A file that can't be opened
    // gives an empty string.
    std::string ReadFile(const std::string& Name) const
    {
        std::ifstream in(dir_ / Name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    fs::path dir_;
    std::string savedDataDir_;
    RecordingBoxes boxes_;
    // Declared before baz_, so the lists are destroyed after it and baz_ does not outlive what it
    // points to.
    std::unique_ptr<TORVABaseListOfObj> listy_[18];
    TSRKUTRBaz baz_;
};

// Compares a resolved position. Rodzaj is 1 for a track piece, 2 for the main branch of a switch
// and 3 for its diverging branch; Nr is the id in the matching list, or -1 if nothing was found. T
// is the distance divided by the length, so 5 on a piece of length 20 is 0.25, and the tolerance
// absorbs the rounding of that division.
void ExpectPol(const TUTRPolOdc& Pol, int32_t Rodzaj, const std::string& Nazwa, int32_t Nr, double T, bool Odwr)
{
    EXPECT_EQ(Pol.Rodzaj, Rodzaj);
    EXPECT_EQ(Pol.Nazwa, Nazwa);
    EXPECT_EQ(Pol.Nr, Nr);
    EXPECT_NEAR(Pol.T, T, 1e-9);
    EXPECT_EQ(Pol.Odwr, Odwr);
}

// ---- The sample layout ----

TEST_F(UTRFile, SampleLayoutListsAndGeneralAttributes)
{
    CzytajPlik("uklad.utr");
    EXPECT_TRUE(boxes_.Shown.empty()) << (boxes_.Shown.empty() ? "" : boxes_.Shown[0].Text);
    // Same order as kListy: three track pieces, two switches, one section, three derailers and so
    // on.
    const int32_t liczby[18] = {3, 2, 1, 3, 1, 2, 2, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
    for (size_t i = 0; i < 18; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ((baz_.*kListy[i])->CountAssigned(), liczby[i]);
    }
    EXPECT_EQ(AttrGetStr(baz_.AttrArray, "nazwa", "", true), "Testowo");
    EXPECT_EQ(AttrGetStr(baz_.AttrArray, "opis", "", true), "stacja testowa");
    EXPECT_EQ(AttrGetStr(baz_.AttrArray, "skala", "", true), "1");
    EXPECT_EQ(AttrGetStr(baz_.AttrArray, "autor", "", true), "utr");
}

TEST_F(UTRFile, SampleLayoutTrackAndCurves)
{
    CzytajPlik("uklad.utr");
    auto* a = Rek<TUTRBezier>(baz_.LsOdc, "A");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->RName, "Tor1");
    EXPECT_EQ(a->NrID, 0);
    EXPECT_EQ(a->GetAttr("poziom"), "1");
    // The tolerance is tight enough to tell the ten decimals of the file from a value rounded to
    // the millimetre, which would be 3.333.
    EXPECT_NEAR(a->P1.x, 3.3333333333, 1e-12);
    // Without a second name in the file, RName takes over the unique name.
    EXPECT_EQ(Rek<TUTRBezier>(baz_.LsOdc, "B")->RName, "B");
    // Track pieces get their y on the millimetre; x and z and drawing curves stay.
    auto* c = Rek<TUTRBezier>(baz_.LsOdc, "C");
    ASSERT_NE(c, nullptr);
    EXPECT_DOUBLE_EQ(c->P0.y, -10.0);
    EXPECT_DOUBLE_EQ(c->P1.y, -10.0);
    EXPECT_DOUBLE_EQ(c->P2.y, -10.0);
    EXPECT_DOUBLE_EQ(c->P3.y, -10.002);
    EXPECT_DOUBLE_EQ(c->P3.x, 3.0);
    auto* kr = Rek<TUTRBezier>(baz_.LsBezier, "Kr1");
    ASSERT_NE(kr, nullptr);
    // Rounding to the millimetre, as done for track pieces, would turn 0.0004 into 0.
    EXPECT_DOUBLE_EQ(kr->P1.y, 0.0004);
    EXPECT_EQ(kr->GetAttr("kolor"), "255");

    // 12b was read first; the pair's shorter name takes the lower id.
    auto* z12 = Rek<TUTRBezierZwr>(baz_.LsZwr, "12");
    auto* z12b = Rek<TUTRBezierZwr>(baz_.LsZwr, "12b");
    ASSERT_TRUE(z12 && z12b);
    EXPECT_EQ(z12->NrID, 0);
    EXPECT_EQ(z12b->NrID, 1);
    EXPECT_EQ(z12->NrPow, 1);
    EXPECT_EQ(z12b->NrPow, 0);
    // The exchange of ids also moves the records within the list, so an id keeps matching the
    // position.
    EXPECT_EQ(baz_.LsZwr->Items()[0], z12);
    EXPECT_DOUBLE_EQ(z12->P5.y, -1.5);
    EXPECT_DOUBLE_EQ(z12b->P4.y, 0.5);  // switches too

    auto* s1 = Rek<TUTRSekc>(baz_.LsSekc, "S1");
    ASSERT_NE(s1, nullptr);
    EXPECT_EQ(s1->Typ, "vogr");
    EXPECT_EQ(s1->RName, "Sekcja1");
    EXPECT_EQ(s1->GetAttr("v"), "40");
    ASSERT_EQ(s1->Segm->CountAssigned(), 2);
    const auto& segm = s1->Segm->Items();
    ExpectPol(static_cast<TUTRSekcSegm*>(segm[0])->Od, 1, "A", 0, 0.25, false);
    ExpectPol(static_cast<TUTRSekcSegm*>(segm[0])->Do, 1, "A", 0, 0.75, false);
    // Resolved on 12 before the exchange of ids, it follows 12 to its new id.
    ExpectPol(static_cast<TUTRSekcSegm*>(segm[1])->Od, 3, "12", z12->NrID, 0.5, true);
    // The section runs from 0.5 down to 0.1 on this branch. A start beyond the end is what sets
    // Odwr, and both ends of the segment carry it.
    ExpectPol(static_cast<TUTRSekcSegm*>(segm[1])->Do, 3, "12", z12->NrID, 0.1, true);

    auto* l1 = Rek<TUTRPLinia>(baz_.LsPLinia, "L1");
    ASSERT_NE(l1, nullptr);
    EXPECT_EQ(l1->RName, "Linia1");
    EXPECT_EQ(l1->GetAttr("grubosc"), "2");
    // An attribute given for a point stays with that point: the first point has kolor, the line
    // itself does not.
    EXPECT_TRUE(l1->GetAttr("kolor").empty());
    ASSERT_EQ(l1->Punkty->CountAssigned(), 2);
    auto* p0 = static_cast<TUTRPLiniaPunkt*>(l1->Punkty->Items()[0]);
    auto* p1 = static_cast<TUTRPLiniaPunkt*>(l1->Punkty->Items()[1]);
    EXPECT_EQ(p0->GetAttr("kolor"), "1");
    EXPECT_TRUE(p1->AttrArray.empty());
    EXPECT_DOUBLE_EQ(p1->Pkt.x, 10.0);
    EXPECT_DOUBLE_EQ(p1->Pkt.y, 5.0);
}

TEST_F(UTRFile, SampleLayoutObjects)
{
    CzytajPlik("uklad.utr");
    // Ids are looked up instead of being written as numbers, because the exchange within a pair
    // can change the id a record got when it was read.
    const int32_t idA = baz_.LsOdc->IDOfName("A");
    const int32_t idB = baz_.LsOdc->IDOfName("B");
    const int32_t id12 = baz_.LsZwr->IDOfName("12");

    auto* wk1 = Rek<TUTRWk>(baz_.LsWk, "Wk1");
    auto* wk2 = Rek<TUTRWk>(baz_.LsWk, "Wk2");
    auto* wk3 = Rek<TUTRWk>(baz_.LsWk, "Wk3");
    ASSERT_TRUE(wk1 && wk2 && wk3);
    ExpectPol(wk1->Pol, 1, "A", idA, 0.5, false);
    ExpectPol(wk2->Pol, 1, "A", idA, 0.6, true);
    ExpectPol(wk3->Pol, 2, "12", id12, 0.2, false);  // placed on a switch: main branch
    EXPECT_EQ(wk1->NrPow, wk2->NrID);
    EXPECT_EQ(wk2->NrPow, wk1->NrID);
    EXPECT_EQ(wk3->NrPow, -1);
    EXPECT_EQ(wk1->GetAttr("objttyp"), "wk");

    auto* br1 = Rek<TUTRObjTor>(baz_.LsBramka, "Br1");
    auto* a1 = Rek<TUTRSygn>(baz_.LsSygnSw, "A1");
    auto* a2 = Rek<TUTRSygn>(baz_.LsSygnSw, "A2");
    auto* b1 = Rek<TUTRSygn>(baz_.LsSygnKs, "B1");
    auto* b2 = Rek<TUTRSygn>(baz_.LsSygnKs, "B2");
    ASSERT_TRUE(br1 && a1 && a2 && b1 && b2);
    // The three fields are alternatives: a signal hangs on a gantry, on the mast of a semaphore
    // from LsSygnSw, or on the mast of a signal from LsSygnKs. -1 marks a carrier that is not
    // used.
    struct {
        TUTRSygn* s;
        int32_t bramka, sw, ks;
    } const sygn[] = {
        {a1, br1->NrID, -1, -1},
        {a2, -1, -1, -1},
        {b1, -1, a2->NrID, -1},
        {b2, -1, -1, b1->NrID},
    };
    for (const auto& s : sygn) {
        SCOPED_TRACE(s.s->UName);
        EXPECT_EQ(s.s->NrBramka, s.bramka);
        EXPECT_EQ(s.s->NrMasztSw, s.sw);
        EXPECT_EQ(s.s->NrMasztKs, s.ks);
    }
    EXPECT_EQ(a2->RName, "A2r");
    EXPECT_EQ(b1->GetAttr("objttyp"), "sygnks");
    ExpectPol(b1->Pol, 1, "A", idA, 0.8, true);

    // The gantry 4 m along B (10..30 on the x axis), 2.5 m to the right.
    double x = 0, y = 0, kat = 1;
    baz_.Polozenie(br1->Pol, AttrGetFloat(br1->AttrArray, "d", 0.0, true), x, y, kat);
    // The gantry's T is 4 / 20 = 0.2, and 10 + 0.2 * 20 gives 14. With the track heading along x,
    // a shift to the right lowers y, hence -2.5.
    EXPECT_NEAR(x, 14.0, 1e-9);
    EXPECT_NEAR(y, -2.5, 1e-9);
    EXPECT_NEAR(kat, 0.0, 1e-9);

    auto* ct = Rek<TUTRObjTor>(baz_.LsCT, "Ct1");
    auto* sh = Rek<TUTRObjTor>(baz_.LsTorPoj, "Sh1");
    auto* w1 = Rek<TUTRObjTor>(baz_.LsWsk, "W1");
    ASSERT_TRUE(ct && sh && w1);
    ExpectPol(sh->Pol, 1, "B", idB, 0.05, true);
    ExpectPol(w1->Pol, 1, "A", idA, 0.1, false);
    EXPECT_EQ(TSRKUTRBaz::UTRNazwaSymbolu(ct->AttrArray), "czujnik_lo.obj");
    EXPECT_EQ(TSRKUTRBaz::UTRNazwaSymbolu(sh->AttrArray), "balisa_p.obj");

    // Kat is expected in radians, so a quarter turn is kPi / 2 and a turn the other way is
    // negative.
    struct {
        TORVABaseListOfObj* lista;
        const char* nazwa;
        const char* typ;
        double x, y, z, kat;
    } const swob[] = {
        {baz_.LsRg, "Rg1", "rg", 5, 5, 0, kPi / 2},
        {baz_.LsSygnDr, "Sd1", "sygndr", 6, 5, 0, kPi},
        {baz_.LsSymb, "Sy1", "symb", 1, 2, 3, kPi / 4},
        {baz_.LsTlo, "T1", "tlo", 0, 0, 0, 0},
        {baz_.LsKolo, "K1", "kolo", 1, 1, 0, 0},
        {baz_.LsTekst, "Tx1", "tekst", 2, 2, 0, -kPi / 2},
    };
    for (const auto& s : swob) {
        SCOPED_TRACE(s.nazwa);
        auto* r = Rek<TUTRObjSwob>(s.lista, s.nazwa);
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(r->GetAttr("objstyp"), s.typ);
        EXPECT_DOUBLE_EQ(r->Pkt.x, s.x);
        EXPECT_DOUBLE_EQ(r->Pkt.y, s.y);
        EXPECT_DOUBLE_EQ(r->Pkt.z, s.z);
        EXPECT_NEAR(r->Kat, s.kat, 1e-12);
    }
    EXPECT_EQ(Rek<TUTRObjSwob>(baz_.LsTekst, "Tx1")->GetAttr("tekst"), "Stacja Testowo");
    EXPECT_EQ(Rek<TUTRObjSwob>(baz_.LsSymb, "Sy1")->GetAttr("symb"), "lampa.obj");
}

// ---- Version line and encoding ----

struct WersjaCase {
    const char* wersja;
    bool zgloszona;
    bool ansi;
};

// Versions 3 and 4 of "utr" are accepted and 5 is reported. Both words are compared in exact case:
// "UTR" is reported, and "ANSI" passes without switching the conversion on. An unfamiliar encoding
// word such as "cokolwiek" raises no message and leaves the bytes alone.
TEST_F(UTRFile, VersionLine)
{
    const WersjaCase cases[] = {
        {"wersja utr 3 utf8", false, false},
        {"wersja utr 4 cokolwiek", false, false},
        {"wersja utr 4 ansi", false, true},
        {"wersja utr 3 ansi", false, true},
        {"wersja utr 4 ANSI", false, false},
        {"wersja utr 5 utf8", true, false},
        {"wersja UTR 4 ansi", true, true},
        {"wersja orva 3 utf8", true, false},
    };
    for (const WersjaCase& c : cases) {
        SCOPED_TRACE(c.wersja);
        boxes_.Shown.clear();
        // With conversion the bytes b3 f3 become "łó"; without it they must come through
        // unchanged. The space after \xf3 is needed, since a hex digit there would be read as part
        // of the escape.
        Czytaj({c.wersja, "odc \xb3\xf3 0 0 0 1 0 0 2 0 0 3 0 0", "odc B 0 0 0 1 0 0 2 0 0 3 0 0"});
        if (c.zgloszona) {
            ASSERT_EQ(boxes_.Shown.size(), 1u);
            EXPECT_EQ(boxes_.Shown[0].Text,
                      std::string("TSRKUTRBaz.Odczyt: Nieobsługiwany format pliku (") + c.wersja + ")");
        } else {
            EXPECT_TRUE(boxes_.Shown.empty());
        }
        // The rest of the file is read in every case.
        EXPECT_EQ(Nazwy(baz_.LsOdc),
                  (std::vector<std::string>{c.ansi ? "łó" : "\xb3\xf3", "B"}));
    }
}

TEST_F(UTRFile, AnsiFileIsConvertedUntilTheNextVersionLine)
{
    CzytajPlik("uklad_ansi.utr");
    EXPECT_TRUE(boxes_.Shown.empty());
    EXPECT_EQ(Nazwy(baz_.LsOdc), (std::vector<std::string>{"Torłączący", "Żak"}));
    EXPECT_EQ(baz_.LsOdc->ObjByID(0)->GetAttr("opis"), "Łódź");
}

// ---- Empty lines, short lines, unknown lines ----

TEST_F(UTRFile, EmptyAndBlankLinesAreSkipped)
{
    Czytaj({"wersja utr 4 utf8", "", kOdcA, "   ", "odc B 0 0 0 1 0 0 2 0 0 3 0 0", ""});
    EXPECT_TRUE(boxes_.Shown.empty());
    EXPECT_EQ(Nazwy(baz_.LsOdc), (std::vector<std::string>{"A", "B"}));
}

// Keywords are matched in exact case, so "ODC" is as unknown as "tor". This silence applies to the
// first word of a line; an unknown type after objt or objs is reported.
TEST_F(UTRFile, UnknownKeywordsAreSkippedSilently)
{
    Czytaj({"wersja utr 4 utf8", "// uwaga", "ODC X 0 0 0 1 0 0 2 0 0 3 0 0", "tor A 1 2", kOdcA});
    EXPECT_TRUE(boxes_.Shown.empty());
    EXPECT_EQ(Nazwy(baz_.LsOdc), (std::vector<std::string>{"A"}));
}

TEST_F(UTRFile, UnknownObjectTypesAreReportedAndSkipped)
{
    Czytaj({kOdcA, "objt semafor S A 1 0", "objs drzewo D 0 0 0 0", "objt Wk W A 1 0", "objt wk W A 1 0"});
    EXPECT_EQ(Zgloszenia(), (std::vector<std::string>{"TSRKUTRBaz.Odczyt: Nierozpoznany typ obiektu objt: semafor",
                                                      "TSRKUTRBaz.Odczyt: Nierozpoznany typ obiektu objs: drzewo",
                                                      "TSRKUTRBaz.Odczyt: Nierozpoznany typ obiektu objt: Wk"}));
    EXPECT_EQ(Nazwy(baz_.LsWk), (std::vector<std::string>{"W"}));
    // Indexes 0 and 3 hold the track piece A and the derailer W; a rejected line must leave no
    // record in the other sixteen lists.
    for (size_t i = 0; i < 18; ++i)
        if (i != 0 && i != 3) {
            EXPECT_EQ((baz_.*kListy[i])->CountAssigned(), 0) << i;
        }
}

// The two flags differ because the check of the minimum merely reports, while the read ends when a
// field is really missing. "sekc vogr S 0" is below the minimum of eight fields but needs nothing
// more, so it is reported and read. "sekc vogr S 3 o A 1 2" has its eight fields, passes the check
// and fails at the second segment.
struct KrotkiCase {
    const char* wiersz;
    bool zgloszony;  // fewer fields than the kind's minimum
    bool przerywa;   // the fields run out: the read ends with the tokenizer's error
};

// For a polyline the minimum grows with the number of points. "plinia P 0" is complete with three
// fields, whereas "plinia P 2 0 0 0 0" has seven of the eleven it needs: three, plus four for each
// of two points.
TEST_F(UTRFile, ShortLinesAreReported)
{
    const KrotkiCase cases[] = {
        {"wersja utr 4", true, true},
        {"odc X 0 0 0 1 0 0", true, true},
        {"bezier X 0 0 0 1 0 0 2 0 0 3 0", true, true},
        {"zwr X 0 0 0 1 0 0 2 0 0 3 0 0 4 0 0", true, true},
        {"objt wk W A 1", true, true},
        {"objs rg R 1 2 3", true, true},
        {"sekc vogr S 1 o A 1", true, true},
        {"sekc vogr S 0", true, false},
        {"sekc vogr S 3 o A 1 2", false, true},  // the minimum holds one segment only
        {"plinia P", true, true},
        {"plinia P 2 0 0 0 0", true, true},
        {"plinia P 0", false, false},
    };
    for (const KrotkiCase& c : cases) {
        SCOPED_TRACE(c.wiersz);
        boxes_.Shown.clear();
        // The good lines around the tested one show how far the read got: A must be there in every
        // case, and Z depends on whether the read was ended.
        const TOUArrayOfString lines = {kOdcA, c.wiersz, "odc Z 0 0 0 1 0 0 2 0 0 3 0 0"};
        if (c.przerywa) {
            EXPECT_THROW(Czytaj(lines), EORVAError);
            // What came before the bad line stays read; nothing after it.
            EXPECT_TRUE(baz_.LsOdc->HasName("A"));
            EXPECT_FALSE(baz_.LsOdc->HasName("Z"));
        } else {
            EXPECT_NO_THROW(Czytaj(lines));
            EXPECT_TRUE(baz_.LsOdc->HasName("Z"));
        }
        if (c.zgloszony) {
            ASSERT_FALSE(boxes_.Shown.empty());
            // The message is recorded before the error is thrown, so the user sees the offending
            // line even though the read stops there.
            EXPECT_EQ(boxes_.Shown[0].Text, kKrotki + c.wiersz);
        } else {
            EXPECT_TRUE(boxes_.Shown.empty());
        }
    }
}

// 2147483647 is the largest int32_t, so a size worked out as count times fields per item would
// overflow in 32 bits. The read has to stop when the fields run out, for segments, for points and
// for the attributes of a single point.
TEST_F(UTRFile, CountsBeyondTheLineNeverReadPastIt)
{
    const char* cases[] = {
        "sekc t S 2147483647 o A 1 2 o A 3 4",
        "plinia P 2147483647 0 0 0 0 0 0 0 0",
        "plinia P 1 0 0 0 2147483647 a=1 b=2 c=3",
    };
    for (const char* c : cases) {
        SCOPED_TRACE(c);
        EXPECT_THROW(Czytaj({kOdcA, c}), EORVAError);
    }
}

TEST_F(UTRFile, NegativeCountsReadNoItems)
{
    // A negative count acts like zero, and the attributes begin right after it. The four
    // attributes bring the section line to eight fields, the minimum for its kind.
    Czytaj({kOdcA, "sekc t S -3 v=1 w=2 x=3 y=4", "plinia P -1 0 0 0 0 0 0 0 0 k=5"});
    auto* s = Rek<TUTRSekc>(baz_.LsSekc, "S");
    auto* p = Rek<TUTRPLinia>(baz_.LsPLinia, "P");
    ASSERT_TRUE(s && p);
    EXPECT_EQ(s->Segm->CountAssigned(), 0);
    EXPECT_EQ(s->GetAttr("y"), "4");
    EXPECT_EQ(p->Punkty->CountAssigned(), 0);
    EXPECT_EQ(p->GetAttr("k"), "5");
}

// ---- Names ----

struct NazwyCase {
    const char* nazwa;
    std::vector<std::string> wiersze;
    TORVABaseListOfObj* TSRKUTRBaz::*lista;
    std::vector<std::string> nazwy;
    std::string raport;  // text of the renaming report; empty: none
};

// A repeated name gets the first free suffix: with A and A_1 present, another A becomes A_2. A
// name that already starts with its kind's prefix is renumbered instead, so a second zwr_1 becomes
// zwr_2 and not zwr_1_1. The prefix is matched in exact case, which is why Odc_1 becomes Odc_1_1.
// Empty names may repeat.
TEST_F(UTRFile, RepeatedNamesAreMadeUnique)
{
    const std::string o = " 0 0 0 1 0 0 2 0 0 3 0 0";
    // The counter case traced: the second odc_7 takes odc_1, the first free number. The odc_1 that
    // the file itself brings next then finds its name taken and becomes odc_2, and the last odc_7
    // becomes odc_3.
    const NazwyCase cases[] = {
        {"plain", {"odc A" + o, "odc A" + o}, &TSRKUTRBaz::LsOdc, {"A", "A_1"}, kDuplikaty + "\r\n\r\nodc:\r\nA -> A_1"},
        {"next free number", {"odc A" + o, "odc A_1" + o, "odc A" + o}, &TSRKUTRBaz::LsOdc, {"A", "A_1", "A_2"},
         kDuplikaty + "\r\n\r\nodc:\r\nA -> A_2"},
        {"kind prefix uses the counter",
         {"odc odc_7" + o, "odc odc_7" + o, "odc odc_1" + o, "odc odc_7" + o},
         &TSRKUTRBaz::LsOdc,
         {"odc_7", "odc_1", "odc_2", "odc_3"},
         ""},
        {"kind prefix skips taken names", {"odc odc_1" + o, "odc odc_5" + o, "odc odc_5" + o}, &TSRKUTRBaz::LsOdc,
         {"odc_1", "odc_5", "odc_2"}, ""},
        {"kind prefix is exact case", {"odc Odc_1" + o, "odc Odc_1" + o}, &TSRKUTRBaz::LsOdc, {"Odc_1", "Odc_1_1"},
         kDuplikaty + "\r\n\r\nodc:\r\nOdc_1 -> Odc_1_1"},
        {"other kind with its prefix", {Zwr("zwr_1"), Zwr("zwr_1")}, &TSRKUTRBaz::LsZwr, {"zwr_1", "zwr_2"},
         kDuplikaty + "\r\n\r\nzwr:\r\nzwr_1 -> zwr_2"},
        {"type word of objt",
         {kOdcA, "objt sygnsw S A 1 0", "objt sygnsw S A 2 0", "objt sygnsw sygnsw_4 A 2 0",
          "objt sygnsw sygnsw_4 A 2 0", "objt sygnsw S A 3 0"},
         &TSRKUTRBaz::LsSygnSw,
         {"S", "S_1", "sygnsw_4", "sygnsw_1", "S_2"},
         kDuplikaty + "\r\n\r\nsygnsw:\r\nS -> S_1, sygnsw_4 -> sygnsw_1, S -> S_2"},
        {"empty names stay", {"odc /X" + o, "odc /X" + o}, &TSRKUTRBaz::LsOdc, {"", ""}, ""},
        {"tables in order of first renaming",
         {"objs tekst T 0 0 0 0", "objs tekst T 0 0 0 0", "odc A" + o, "odc A" + o, "odc odc_2" + o,
          "odc odc_2" + o},
         &TSRKUTRBaz::LsOdc,
         {"A", "A_1", "odc_2", "odc_1"},
         kDuplikaty + "\r\n\r\ntekst:\r\nT -> T_1\r\n\r\nodc:\r\nA -> A_1"},
    };
    for (const NazwyCase& c : cases) {
        SCOPED_TRACE(c.nazwa);
        boxes_.Shown.clear();
        Czytaj(c.wiersze);
        EXPECT_EQ(Nazwy(baz_.*c.lista), c.nazwy);
        // Renamings of names that start with odc_ are left out of the report, so a file with no
        // others shows no box. In the last case odc_2 -> odc_1 is likewise missing from the odc
        // table, although A -> A_1 is listed.
        if (c.raport.empty()) {
            EXPECT_TRUE(boxes_.Shown.empty());
        } else {
            ASSERT_EQ(boxes_.Shown.size(), 1u);
            EXPECT_EQ(boxes_.Shown[0].Caption, "Wczytywanie pliku *.utr");
            EXPECT_EQ(boxes_.Shown[0].Text, c.raport);
        }
    }
}

// A slash separates the unique name from the second one, and "&slash;" puts a slash inside a name.
// With no slash the second name copies the unique name after renaming, so the second B gives B_1
// for both. A slash with nothing behind it, as in "E/", gives an empty second name instead of a
// copy.
TEST_F(UTRFile, SecondNames)
{
    const std::string o = " 0 0 0 1 0 0 2 0 0 3 0 0";
    Czytaj({"odc A/Pierwszy" + o, "odc A/Drugi" + o, "odc B/B" + o, "odc B" + o, "odc C&slash;1/D&slash;2" + o,
            "odc E/" + o});
    const struct {
        int32_t id;
        const char* u;
        const char* r;
    } cases[] = {{0, "A", "Pierwszy"}, {1, "A_1", "Drugi"}, {2, "B", "B"},
                 {3, "B_1", "B_1"},    {4, "C/1", "D/2"},   {5, "E", ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.u);
        EXPECT_EQ(baz_.LsOdc->NameOfID(c.id), c.u);
        EXPECT_EQ(baz_.LsOdc->RNameOfID(c.id), c.r);
    }
}

TEST_F(UTRFile, ReferencesSeeOnlyEarlierRenamings)
{
    // Names are translated while lines are read: W1 stands before the second A and stays on id 0,
    // W2 stands after it and means A_1 with id 1. A section also translates switch names, so Z in
    // S3 becomes Z_1.
    Czytaj({kOdcA, "objt wk W1 A 5 0", "sekc t S1 1 o A 5 10", kOdcA, "objt wk W2 A 5 0", "sekc t S2 1 o A 5 10",
            Zwr("Z"), Zwr("Z"), "sekc t S3 2 zp Z 0 1 zm Z 0 1"});
    EXPECT_EQ(Rek<TUTRWk>(baz_.LsWk, "W1")->Pol.Nr, 0);
    EXPECT_EQ(Rek<TUTRWk>(baz_.LsWk, "W2")->Pol.Nazwa, "A_1");
    EXPECT_EQ(Rek<TUTRWk>(baz_.LsWk, "W2")->Pol.Nr, 1);
    auto segm = [&](const char* s, int i) {
        return static_cast<TUTRSekcSegm*>(Rek<TUTRSekc>(baz_.LsSekc, s)->Segm->Items()[static_cast<size_t>(i)]);
    };
    EXPECT_EQ(segm("S1", 0)->Od.Nazwa, "A");
    EXPECT_EQ(segm("S2", 0)->Od.Nazwa, "A_1");
    EXPECT_EQ(segm("S2", 0)->Do.Nr, 1);
    EXPECT_EQ(segm("S3", 0)->Od.Nazwa, "Z_1");
    EXPECT_EQ(segm("S3", 1)->Do.Nr, 1);
    // An objt names its track piece through the table of track pieces only.
    Czytaj({Zwr("Z"), Zwr("Z"), "objt wk W Z 1 0"});
    // The second Z was renamed in the table of switches, which an objt does not consult. Its Z is
    // left as written and finds the first switch, id 0.
    EXPECT_EQ(Rek<TUTRWk>(baz_.LsWk, "W")->Pol.Nr, 0);
}

// ---- Attributes ----

TEST_F(UTRFile, RecordAttributes)
{
    Czytaj({kOdcA + " x=1 y=2 x= Z=3 z=4 \"opis=dwa słowa\" q=a&equal;b"});
    auto* a = Rek<TUTRBezier>(baz_.LsOdc, "A");
    ASSERT_NE(a, nullptr);
    // The four left are y, z, opis and q. "x=" removes the earlier x, and z=4 replaces Z=3 because
    // keys ignore case. Quotes keep the spaces in opis together, and "&equal;" puts an equals sign
    // into a value.
    EXPECT_EQ(a->AttrArray.size(), 4u);
    EXPECT_TRUE(a->GetAttr("x").empty());
    EXPECT_EQ(a->GetAttr("y"), "2");
    EXPECT_EQ(a->GetAttr("z"), "4");
    EXPECT_EQ(a->GetAttr("opis"), "dwa słowa");
    EXPECT_EQ(a->GetAttr("q"), "a=b");
}

TEST_F(UTRFile, TypeAttributesOverrideTheFile)
{
    Czytaj({kOdcA, "objt ct C A 1 0 objttyp=wk", "objs symb S 0 0 0 0 OBJSTYP=x"});
    EXPECT_EQ(Rek<TUTRObjTor>(baz_.LsCT, "C")->GetAttr("objttyp"), "ct");
    EXPECT_EQ(Rek<TUTRObjSwob>(baz_.LsSymb, "S")->GetAttr("objstyp"), "symb");
    // A size of 1 shows that OBJSTYP from the file and the type set by the reader are one entry:
    // the key is matched without regard to case and replaced, not added again.
    EXPECT_EQ(Rek<TUTRObjSwob>(baz_.LsSymb, "S")->AttrArray.size(), 1u);
}

TEST_F(UTRFile, GeneralAttributesAndOverwrites)
{
    // Left over from before the read; it has to be gone afterwards.
    baz_.AttrArray = {{"stary", "1"}};
    Czytaj({"info a=1 b=1 c=", "wlasc a=2", "info c=5 d=1", "info b= d=2", "wlasc A=3"});
    EXPECT_EQ(AttrGetStr(baz_.AttrArray, "a", "", true), "3");
    EXPECT_FALSE(AttrHas(baz_.AttrArray, "b", true));
    EXPECT_EQ(AttrGetStr(baz_.AttrArray, "c", "", true), "5");
    EXPECT_EQ(AttrGetStr(baz_.AttrArray, "d", "", true), "2");
    EXPECT_FALSE(AttrHas(baz_.AttrArray, "stary", true));
    ASSERT_EQ(boxes_.Shown.size(), 1u);
    EXPECT_EQ(boxes_.Shown[0].Caption, "Wczytywanie pliku *.utr");
    // One entry per overwrite, spelled as in the overwriting line, so the last "A" is listed
    // although "a" already is. Removing b with "b=" counts as an overwrite. Setting c does not,
    // because "c=" had left no value to replace.
    EXPECT_EQ(boxes_.Shown[0].Text, kNadpisane + "a, b, d, A");
}

TEST_F(UTRFile, RenamingReportComesBeforeTheOverwriteReport)
{
    // In the file the overwrite comes before the repeated name. The reverse order of the messages
    // shows that both reports are held back until the lines are read.
    Czytaj({"info a=1", kOdcA, "info a=2", kOdcA});
    EXPECT_EQ(Zgloszenia(), (std::vector<std::string>{kDuplikaty + "\r\n\r\nodc:\r\nA -> A_1", kNadpisane + "a"}));
}

// ---- Positions ----

TEST_F(UTRFile, SegmentPositions)
{
    // A has length 20 and Z has length 10, while all points of N and ZN coincide, so their length
    // is 0.
    Czytaj({kOdcA, Zwr("Z"), "odc N 1 1 0 1 1 0 1 1 0 1 1 0", "zwr ZN 1 1 0 1 1 0 1 1 0 1 1 0 1 1 0 1 1 0",
            "sekc vogr S 9 o A 10 2.5 o A 2.5 10 o A -5 30 o A 0 0 zp Z 2 8 zm Z 8 2 o Z 2 5 zp A 1 2 o Q 1 2",
            "sekc t T 2 o N 1 2 zm ZN 3 4"});
    auto* s = Rek<TUTRSekc>(baz_.LsSekc, "S");
    ASSERT_NE(s, nullptr);
    ASSERT_EQ(s->Segm->CountAssigned(), 9);
    // The first row comes from "o A 10 2.5": 10 / 20 = 0.5 and 2.5 / 20 = 0.125, and the falling
    // distance sets odwr. In the third, -5 counts as 5 and gives 0.25, and 30 is past the end and
    // gives 1. On the branch of Z, distance 8 is divided by 10, the length of the main branch.
    const struct {
        int32_t rodzaj;
        const char* nazwa;
        int32_t nr;
        double od, doo;
        bool odwr;
    } cases[] = {
        {1, "A", 0, 0.5, 0.125, true},
        {1, "A", 0, 0.125, 0.5, false},
        {1, "A", 0, 0.25, 1.0, false},  // distances taken as absolute; beyond the end gives 1
        {1, "A", 0, 0.0, 0.0, false},
        {2, "Z", 0, 0.2, 0.8, false},
        {3, "Z", 0, 0.8, 0.2, true},
        {2, "Z", 0, 0.2, 0.5, false},  // the name decides: a piece kind on a switch is its main branch
        {1, "A", 0, 0.05, 0.1, false},  // and a branch kind on a piece is the piece
        {1, "Q", -1, 0.0, 0.0, false},  // not found: the kind given stays
    };
    for (size_t i = 0; i < 9; ++i) {
        SCOPED_TRACE(i);
        const auto* sg = static_cast<TUTRSekcSegm*>(s->Segm->Items()[i]);
        const auto& c = cases[i];
        // Q was given distances 1 and 2; with no track found, its ends carry T values of -1 and -2
        // and Nr stays -1.
        ExpectPol(sg->Od, c.rodzaj, c.nazwa, c.nr, c.nr < 0 ? -1.0 : c.od, c.odwr);
        ExpectPol(sg->Do, c.rodzaj, c.nazwa, c.nr, c.nr < 0 ? -2.0 : c.doo, c.odwr);
    }
    auto* t = Rek<TUTRSekc>(baz_.LsSekc, "T");
    ASSERT_NE(t, nullptr);
    // The track is found, so Nr is valid, but a division by its zero length would give infinity or
    // NaN. T must be exactly 0. The message comes once for each end, hence the doubled texts
    // below.
    for (TUTRSekcSegm* sg : *t->Segm) {
        EXPECT_GE(sg->Od.Nr, 0);
        EXPECT_EQ(sg->Od.T, 0.0);
        EXPECT_EQ(sg->Do.T, 0.0);
    }
    EXPECT_EQ(Zgloszenia(), (std::vector<std::string>{
                                "TSRKUTRBaz.FOdswPol: Nie znaleziono odcinka Q",
                                "TSRKUTRBaz.FOdswPol: Nie znaleziono odcinka Q",
                                "TSRKUTRBaz.FOdswPol: Odcinek o zerowej długości: N",
                                "TSRKUTRBaz.FOdswPol: Odcinek o zerowej długości: N",
                                "TSRKUTRBaz.FOdswPol: Zwrotnica o zerowej długości: ZN",
                                "TSRKUTRBaz.FOdswPol: Zwrotnica o zerowej długości: ZN",
                            }));
}

TEST_F(UTRFile, UnknownSegmentKindIsDropped)
{
    // The fields of a dropped segment are still consumed; otherwise v=60 would not be reached as
    // an attribute. Kinds are matched in exact case, so "Zp" is as unknown as "x".
    Czytaj({kOdcA, "sekc vogr S/Sekcja 3 o A 1 2 x A 3 4 Zp A 5 6 v=60"});
    auto* s = Rek<TUTRSekc>(baz_.LsSekc, "S");
    ASSERT_NE(s, nullptr);
    ASSERT_EQ(s->Segm->CountAssigned(), 1);
    EXPECT_EQ(s->GetAttr("v"), "60");
    EXPECT_EQ(Zgloszenia(),
              (std::vector<std::string>{
                  "TSRKUTRBaz.Odczyt: Błędny wpis obiektu sekcji S (vogr): nieznany typ segm. = \"x\"",
                  "TSRKUTRBaz.Odczyt: Błędny wpis obiektu sekcji S (vogr): nieznany typ segm. = \"Zp\""}));
}

TEST_F(UTRFile, ObjectsOffTheTrackAreReported)
{
    // A derailer on a missing track keeps Rodzaj 0, unlike a segment, which keeps the kind it was
    // given. Distances outside the track raise no message: 30 on length 20 is cut to 1, and -4
    // counts as 4 and gives 0.2. The last field, 1, makes S face the other way.
    Czytaj({kOdcA, "objt wk W X 1 0", "objt sygnks S A 30 1", "objt ct C A -4 0"});
    auto* w = Rek<TUTRWk>(baz_.LsWk, "W");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->Pol.Nr, -1);
    EXPECT_EQ(w->Pol.Rodzaj, 0);
    ExpectPol(Rek<TUTRSygn>(baz_.LsSygnKs, "S")->Pol, 1, "A", 0, 1.0, true);
    ExpectPol(Rek<TUTRObjTor>(baz_.LsCT, "C")->Pol, 1, "A", 0, 0.2, false);
    EXPECT_EQ(Zgloszenia(), (std::vector<std::string>{"TSRKUTRBaz.FOdswPol: Nie znaleziono odcinka X"}));
}

// ---- Pairs ----

TEST_F(UTRFile, PairedSwitchesExchangeIdsSoTheShorterNameIsLower)
{
    // Ids follow the order of reading, so 12b gets 3 and 12 gets 5. The exchange gives 3 to the
    // shorter name 12 and 5 to 12b, and leaves the unpaired z0, z1, z2 and z4 where they were.
    Czytaj({Zwr("z0"), Zwr("z1"), Zwr("z2"), Zwr("12b", "pow=12"), Zwr("z4"), Zwr("12", "pow=12b"),
            "sekc t S 1 zm 12b 1 2", "objt wk W 12b 5 0"});
    EXPECT_TRUE(boxes_.Shown.empty());
    auto* z12 = Rek<TUTRBezierZwr>(baz_.LsZwr, "12");
    auto* z12b = Rek<TUTRBezierZwr>(baz_.LsZwr, "12b");
    ASSERT_TRUE(z12 && z12b);
    EXPECT_EQ(z12->NrID, 3);
    EXPECT_EQ(z12b->NrID, 5);
    EXPECT_EQ(z12->NrPow, 5);
    EXPECT_EQ(z12b->NrPow, 3);
    EXPECT_EQ(baz_.LsZwr->ObjByID(3), z12);
    EXPECT_EQ(baz_.LsZwr->Items()[3], z12);
    EXPECT_EQ(baz_.LsZwr->Items()[5], z12b);
    EXPECT_EQ(Rek<TUTRBezierZwr>(baz_.LsZwr, "z1")->NrPow, -1);
    // Both the segment (resolved before the exchange) and the derailer
    // (after it) point at 12b.
    const auto* sg = static_cast<TUTRSekcSegm*>(Rek<TUTRSekc>(baz_.LsSekc, "S")->Segm->Items()[0]);
    // When the segment was resolved, 12b still had id 3. The exchange must rewrite ids stored in
    // segments, or this one would now point at 12.
    EXPECT_EQ(sg->Od.Nr, 5);
    EXPECT_EQ(sg->Do.Nr, 5);
    EXPECT_EQ(Rek<TUTRWk>(baz_.LsWk, "W")->Pol.Nr, 5);
}

TEST_F(UTRFile, PairReadShorterNameFirstKeepsIds)
{
    // A is the last line, after the derailers that stand on it, and still no message appears:
    // positions of placed objects are worked out once the lines have been read.
    Czytaj({Zwr("12", "pow=12b"), Zwr("12b", "pow=12"), "objt wk 5b A 1 0 pow=5", "objt wk 5 A 1 0 pow=5b",
            kOdcA});
    EXPECT_TRUE(boxes_.Shown.empty());
    EXPECT_EQ(baz_.LsZwr->IDOfName("12"), 0);
    EXPECT_EQ(Rek<TUTRBezierZwr>(baz_.LsZwr, "12")->NrPow, 1);
    EXPECT_EQ(Rek<TUTRBezierZwr>(baz_.LsZwr, "12b")->NrPow, 0);
    // Double derailers are paired the same way (here the longer name came
    // first, so the two exchange their ids).
    auto* w5 = Rek<TUTRWk>(baz_.LsWk, "5");
    auto* w5b = Rek<TUTRWk>(baz_.LsWk, "5b");
    ASSERT_TRUE(w5 && w5b);
    EXPECT_EQ(w5->NrID, 0);
    EXPECT_EQ(w5b->NrID, 1);
    EXPECT_EQ(w5->NrPow, 1);
    EXPECT_EQ(w5b->NrPow, 0);
}

TEST_F(UTRFile, RepeatedPairsAreRenamedTogether)
{
    // When the second 7 is read, the second 7b does not exist yet, so its pow can't be translated
    // at that point. It must still end as 7b_1; left as 7b, it would name a switch whose own
    // partner is the first 7.
    Czytaj({kOdcA, Zwr("7", "pow=7b"), Zwr("7b", "pow=7"), Zwr("7", "pow=7b"), Zwr("7b", "pow=7"),
            "objt wk W A 1 0 pow=Wp", "objt wk Wp A 1 0 pow=W", "objt wk W A 2 0 pow=Wp", "objt wk Wp A 2 0 pow=W"});
    EXPECT_EQ(Nazwy(baz_.LsZwr), (std::vector<std::string>{"7", "7b", "7_1", "7b_1"}));
    // The pow column is the attribute text after translation, and nrPow is the partner's id. The
    // first pair has ids 0 and 1, the renamed pair 2 and 3.
    const struct {
        TORVABaseListOfObj* lista;
        const char* nazwa;
        const char* pow;
        int32_t nrPow;
    } cases[] = {
        {baz_.LsZwr, "7", "7b", 1},   {baz_.LsZwr, "7b", "7", 0},  {baz_.LsZwr, "7_1", "7b_1", 3},
        {baz_.LsZwr, "7b_1", "7_1", 2}, {baz_.LsWk, "W", "Wp", 1},  {baz_.LsWk, "Wp", "W", 0},
        {baz_.LsWk, "W_1", "Wp_1", 3},  {baz_.LsWk, "Wp_1", "W_1", 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.nazwa);
        TORVABaseObj* o = c.lista->ObjByName(c.nazwa);
        ASSERT_NE(o, nullptr);
        EXPECT_EQ(o->GetAttr("pow"), c.pow);
        const int32_t nrPow =
            c.lista == baz_.LsZwr ? static_cast<TUTRBezierZwr*>(o)->NrPow : static_cast<TUTRWk*>(o)->NrPow;
        EXPECT_EQ(nrPow, c.nrPow);
    }
    EXPECT_EQ(Zgloszenia(), (std::vector<std::string>{kDuplikaty + "\r\n\r\nzwr:\r\n7 -> 7_1, 7b -> 7b_1" +
                                                      "\r\n\r\nwk:\r\nW -> W_1, Wp -> Wp_1"}));
}

TEST_F(UTRFile, BrokenPairsAreReported)
{
    // A pair holds if both sides name each other. P names Q but Q names R, so P is refused, and Q
    // fails on its own because R does not exist. S may not be paired with itself. W3 names W4,
    // which has no pow; W4 itself raises no message.
    Czytaj({kOdcA, Zwr("X", "pow=Y"), Zwr("P", "pow=Q"), Zwr("Q", "pow=R"), Zwr("S", "pow=S"),
            "objt wk W1 A 1 0 pow=W9", "objt wk W2 A 1 0 pow=W3", "objt wk W3 A 1 0 pow=W4", "objt wk W4 A 1 0"});
    // A refused pairing leaves -1 on the records concerned, so there is no link that leads one
    // way.
    for (const char* n : {"X", "P", "Q", "S"}) EXPECT_EQ(Rek<TUTRBezierZwr>(baz_.LsZwr, n)->NrPow, -1) << n;
    for (const char* n : {"W1", "W2", "W3", "W4"}) EXPECT_EQ(Rek<TUTRWk>(baz_.LsWk, n)->NrPow, -1) << n;
    EXPECT_EQ(Zgloszenia(),
              (std::vector<std::string>{
                  "TSRKUTRBaz.FCzytajPowZAttrZwr: Nie znaleziono powiązanej zwrotnicy Rkpd Y dla X",
                  "TSRKUTRBaz.FCzytajPowZAttrZwr: Nieprawidłowe powiązanie zwrotnic Rkpd P i Q",
                  "TSRKUTRBaz.FCzytajPowZAttrZwr: Nie znaleziono powiązanej zwrotnicy Rkpd R dla Q",
                  "TSRKUTRBaz.FCzytajPowZAttrZwr: Nieprawidłowe powiązanie zwrotnic Rkpd S i S",
                  "TSRKUTRBaz.FCzytajPowZAttrWk: Nie znaleziono powiązanej Wk W9 dla Wk podwójnej W1",
                  "TSRKUTRBaz.FCzytajPowZAttrWk: Nieprawidłowe powiązanie Wk podwójnej W2 / W3",
                  "TSRKUTRBaz.FCzytajPowZAttrWk: Nieprawidłowe powiązanie Wk podwójnej W3 / W4",
              }));
}

TEST_F(UTRFile, SignalCarriers)
{
    // The second G and the second M become G_1 and M_1 before the signals are read, so the
    // references bramka=G and maszt=M of later lines meet a renamed record.
    Czytaj({kOdcA, "objt bramka G A 1 0", "objt bramka G A 2 0", "objt sygnsw M A 1 0", "objt sygnsw M A 1 0",
            "objt sygnsw S1 A 1 0 bramka=G", "objt sygnsw S2 A 1 0 maszt=M", "objt sygnks K1 A 1 0 maszt=M",
            "objt sygnks K2 A 1 0 maszt=K1", "objt sygnks K3 A 1 0 bramka=G maszt=M", "objt sygnsw S3 A 1 0 bramka=H",
            "objt sygnks K4 A 1 0 maszt=Nic"});
    // Carriers are given by name and turned into ids in the loop. S2, itself a semaphore, follows
    // the renaming to M_1, while K1 comes from the other list and stays with the first M. K3 names
    // both a gantry and a mast; the gantry wins and no message is shown.
    const struct {
        TORVABaseListOfObj* lista;
        const char* nazwa;
        const char* bramka;
        const char* sw;
        const char* ks;
    } cases[] = {
        {baz_.LsSygnSw, "S1", "G_1", "", ""},  // references take the renaming of earlier lines
        {baz_.LsSygnSw, "S2", "", "M_1", ""},
        {baz_.LsSygnKs, "K1", "", "M", ""},  // a semaphore's mast name is not translated
        {baz_.LsSygnKs, "K2", "", "", "K1"},
        {baz_.LsSygnKs, "K3", "G_1", "", ""},  // a gantry excludes a mast
        {baz_.LsSygnSw, "S3", "", "", ""},
        {baz_.LsSygnKs, "K4", "", "", ""},
        {baz_.LsSygnSw, "M", "", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.nazwa);
        auto* s = Rek<TUTRSygn>(c.lista, c.nazwa);
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->NrBramka, baz_.LsBramka->IDOfName(c.bramka));
        EXPECT_EQ(s->NrMasztSw, baz_.LsSygnSw->IDOfName(c.sw));
        EXPECT_EQ(s->NrMasztKs, baz_.LsSygnKs->IDOfName(c.ks));
    }
    const std::vector<std::string> z = Zgloszenia();
    ASSERT_EQ(z.size(), 3u);  // the renaming report comes last
    EXPECT_EQ(z[0], "TSRKUTRBaz.FCzytajPowZAttrSygn: Nieprawidłowe powiązanie sygnalizatora S3 z bramką H");
    EXPECT_EQ(z[1], "TSRKUTRBaz.FCzytajPowZAttrSygn: Nieprawidłowe powiązanie sygnalizatora K4 z innym "
                    "sygnalizatorem Nic");
}

// ---- Records supplied by a handler ----

TEST_F(UTRFile, HandlerIsAskedForEveryRecord)
{
    std::vector<TORVABaseListOfObj*> asked;
    // The handler is called with nID at -1. Leaving it there tells the reader to create the record
    // itself.
    baz_.OnZUtwObj = [&](TORVABaseObj* Sender, TORVABaseListOfObj* aLista, int32_t& nID) {
        EXPECT_EQ(Sender, &baz_);
        EXPECT_EQ(nID, -1);
        asked.push_back(aLista);
    };
    Czytaj({kOdcA, Zwr("Z"), "sekc t S 0", "objt sygnks K A 1 0", "objt x Q A 1 0", "objs kolo O 0 0 0 0",
            "bezier B 0 0 0 1 0 0 2 0 0 3 0 0", "plinia P 0", "info a=1"});
    // One call per record, in line order. The unknown type x and the info line create no record,
    // so they do not ask.
    EXPECT_EQ(asked, (std::vector<TORVABaseListOfObj*>{baz_.LsOdc, baz_.LsZwr, baz_.LsSekc, baz_.LsSygnKs,
                                                       baz_.LsKolo, baz_.LsBezier, baz_.LsPLinia}));
}

TEST_F(UTRFile, HandlerMaySupplyTheRecord)
{
    TUTRBezier* wlasny = nullptr;
    baz_.OnZUtwObj = [&](TORVABaseObj*, TORVABaseListOfObj* aLista, int32_t& nID) {
        if (aLista != baz_.LsOdc) return;
        auto r = std::make_unique<TUTRBezier>();
        wlasny = r.get();
        // The list takes ownership and returns the id that tells the reader which record to fill.
        // wlasny is a plain pointer that stays valid as long as the list keeps the record.
        nID = aLista->Add(std::move(r));
    };
    Czytaj({kOdcA + " k=1"});
    ASSERT_EQ(baz_.LsOdc->CountAssigned(), 1);
    EXPECT_EQ(baz_.LsOdc->ObjByName("A"), wlasny);
    EXPECT_DOUBLE_EQ(wlasny->P3.x, 20.0);
    EXPECT_EQ(wlasny->GetAttr("k"), "1");
}

struct ZlyTypCase {
    std::string wiersz;
    std::string tekst;
};

TEST_F(UTRFile, RecordOfTheWrongClassIsReportedAndSkipped)
{
    baz_.OnZUtwObj = [](TORVABaseObj*, TORVABaseListOfObj* aLista, int32_t& nID) {
        // TUTRPLiniaPunkt is the wrong class for the seven kinds tried below. The reader must
        // notice this before it writes any fields of the expected class.
        nID = aLista->Add(std::make_unique<TUTRPLiniaPunkt>());
    };
    const std::string p = "TSRKUTRBaz.Odczyt: Niezgodny typ utworzonego obiektu ";
    const ZlyTypCase cases[] = {
        {kOdcA, p + "odcinka A"},
        {Zwr("Z"), p + "zwrotnicy Z"},
        {"sekc t S 1 o A 1 2", p + "sekcji S"},
        {"objt wk W A 1 0", p + "objt W"},
        {"objs rg R 0 0 0 0", p + "objs R"},
        {"bezier B 0 0 0 1 0 0 2 0 0 3 0 0", p + "bezier B"},
        {"plinia P 0", p + "plinia P"},
    };
    for (const ZlyTypCase& c : cases) {
        SCOPED_TRACE(c.wiersz);
        boxes_.Shown.clear();
        Czytaj({c.wiersz});
        EXPECT_EQ(Zgloszenia(), (std::vector<std::string>{c.tekst}));
        // Only the handler's object is in the list, and it was not filled.
        for (size_t i = 0; i < 18; ++i)
            for (const TORVABaseObj* o : (baz_.*kListy[i])->Items()) EXPECT_TRUE(o->UName.empty());
    }
}

TEST_F(UTRFile, HandlerIdNotInTheListIsReported)
{
    baz_.OnZUtwObj = [](TORVABaseObj*, TORVABaseListOfObj*, int32_t& nID) { nID = 42; };
    Czytaj({kOdcA, "objs rg R 0 0 0 0"});
    // An id that leads to no record gets the same message as a wrong class, and the reader does
    // not fall back on creating a record of its own.
    EXPECT_EQ(baz_.LsOdc->CountAssigned(), 0);
    EXPECT_EQ(Zgloszenia(), (std::vector<std::string>{"TSRKUTRBaz.Odczyt: Niezgodny typ utworzonego obiektu odcinka A",
                                                      "TSRKUTRBaz.Odczyt: Niezgodny typ utworzonego obiektu objs R"}));
}

TEST_F(UTRFile, PlacedObjectOfAPlainClassIsReportedAndRead)
{
    // TUTRObjTor holds the common part of a placed object. That is enough for ct, so no class
    // message appears for it, whereas wk and sygnsw expect more specific classes.
    baz_.OnZUtwObj = [](TORVABaseObj*, TORVABaseListOfObj* aLista, int32_t& nID) {
        nID = aLista->Add(std::make_unique<TUTRObjTor>());
    };
    Czytaj({"objt wk W1 A 1 1 pow=W2", "objt sygnsw S A 1 0", "objt ct C A 1 0"});
    baz_.OnZUtwObj = nullptr;
    // Class messages come while the lines are read and the position messages after them. The three
    // missing tracks are due to the input having no odc line. The pow=W2 of a record that is not a
    // TUTRWk raises no message.
    EXPECT_EQ(Zgloszenia(), (std::vector<std::string>{
                                "TSRKUTRBaz.Odczyt: Niezgodny typ utworzonego obiektu wk W1",
                                "TSRKUTRBaz.Odczyt: Niezgodny typ utworzonego obiektu sygnsw S",
                                "TSRKUTRBaz.FOdswPol: Nie znaleziono odcinka A",
                                "TSRKUTRBaz.FOdswPol: Nie znaleziono odcinka A",
                                "TSRKUTRBaz.FOdswPol: Nie znaleziono odcinka A",
                            }));
    auto* w = Rek<TUTRObjTor>(baz_.LsWk, "W1");
    ASSERT_NE(w, nullptr);
    // The last field of the line was stored, so a record reported for its class is still filled
    // with the common data.
    EXPECT_TRUE(w->Pol.Odwr);
    EXPECT_EQ(w->GetAttr("objttyp"), "wk");
    EXPECT_NE(Rek<TUTRObjTor>(baz_.LsSygnSw, "S"), nullptr);
}

// ---- Lists ----

TEST_F(UTRFile, MissingListsAreCreatedForTheCaller)
{
    TSRKUTRBaz baz;
    TORVABaseListOfObj odc;
    baz.LsOdc = &odc;
    baz.Odczyt({kOdcA, "objt wk W A 1 0", "plinia P 0"});
    // Lists created by the reader belong to the caller, and this vector deletes them at the end of
    // the test. baz keeps only plain pointers to them.
    std::vector<std::unique_ptr<TORVABaseListOfObj>> utworzone;
    // Starts at 1 because index 0 is LsOdc, a local object here that must not be handed to a
    // unique_ptr.
    for (size_t i = 1; i < 18; ++i) {
        ASSERT_NE(baz.*kListy[i], nullptr) << i;
        utworzone.emplace_back(baz.*kListy[i]);
    }
    EXPECT_EQ(baz.LsOdc, &odc);
    EXPECT_EQ(odc.CountAssigned(), 1);
    EXPECT_EQ(baz.LsWk->CountAssigned(), 1);
    EXPECT_EQ(baz.LsPLinia->CountAssigned(), 1);
}

TEST_F(UTRFile, ASecondReadStartsAfresh)
{
    Czytaj({"info a=1", kOdcA, kOdcA, "objt wk W A 1 0"});
    Czytaj({"info b=1", "odc B 0 0 0 1 0 0 2 0 0 3 0 0", kOdcA});
    // A keeps its name although the first read had renamed a second A, and ids start again from 0.
    EXPECT_EQ(Nazwy(baz_.LsOdc), (std::vector<std::string>{"B", "A"}));
    EXPECT_EQ(baz_.LsOdc->IDOfName("B"), 0);
    EXPECT_EQ(baz_.LsOdc->IDOfName("A"), 1);
    EXPECT_EQ(baz_.LsWk->CountAssigned(), 0);
    EXPECT_FALSE(AttrHas(baz_.AttrArray, "a", true));
    EXPECT_TRUE(AttrHas(baz_.AttrArray, "b", true));
    // The renaming tables belong to one read: the second has nothing to report.
    EXPECT_EQ(boxes_.Shown.size(), 1u);
}

// ---- Reporting ----

TEST_F(UTRFile, ReportsGoToTheLayoutLogAndAnErrorBox)
{
    // The log is not cleared between tests, so the check is for one more entry than before.
    const size_t przed = OUDebugLog().Items().size();
    Czytaj({"objt wk W X 1 0"});
    const std::string tekst = "TSRKUTRBaz.FOdswPol: Nie znaleziono odcinka X";
    ASSERT_EQ(boxes_.Shown.size(), 1u);
    EXPECT_EQ(boxes_.Shown[0].Flags, MB_ICONERROR);
    EXPECT_EQ(boxes_.Shown[0].Caption, GetTextNoParams("App.Error", true));
    ASSERT_EQ(OUDebugLog().Items().size(), przed + 1);
    EXPECT_EQ(OUDebugLog().Items().back().Category, "App");
    EXPECT_EQ(OUDebugLog().Items().back().Text, tekst);
    // The name carries no folder, yet the file is found in dir_ below: it is resolved against
    // GDataDir, which SetUp points there.
    EXPECT_EQ(OUDebugLog().FileName(), kUTRLogFileName);
    const std::string plik = ReadFile(kUTRLogFileName);
    // The fields of a log line are separated by tabs. The search starts at the category, so
    // whatever precedes it in the line is not compared.
    EXPECT_NE(plik.find("\tApp\t" + tekst + "\r\n"), std::string::npos);
}

}  // namespace

}  // namespace utr_file_test
