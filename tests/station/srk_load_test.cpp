// Loading a layout into the station model: the version test of the first
// line, what a load clears, loading twice, symbols by name from the common
// archive, and the pool of driver surnames.

#include "station/srk.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/globals.h"
#include "core/log.h"
#include "core/messages.h"
#include "core/resources.h"
#include "core/resources_writer.h"
#include "core/types.h"
#include "tests/support/temp_dir.h"

namespace srk_load_test {

namespace {

// Stands in for real message boxes, so a load that reports something does not wait for a user. The
// answer is IDOK each time, and the calls stay in order for a test to read afterwards.
class RecordingBoxes : public TOUMsgBoxProvider {
public:
    int32_t Show(const std::string& Caption, const std::string& Text, int32_t Flags) override
    {
        Shown.push_back(TOUTextMessage{Caption, Text, Flags});
        return IDOK;
    }
    std::vector<TOUTextMessage> Shown;
};

TOUArrayOfByte Bajty(const std::string& Tekst)
{
    return TOUArrayOfByte(Tekst.begin(), Tekst.end());
}

// A symbol file with one circle at level Z.
std::string Symbol(int32_t Z)
{
    // Z goes only into the circle line: Symbol(5) ends in "z=5" while the first line stays "wersja
    // obj 2". With a single figure in the file, ZMax must come out equal to Z.
    return "wersja obj 2\nkolo k 0 0 1 z=" + std::to_string(Z) + "\n";
}

// The program's folder in a temporary folder, with the data folder "app";
// message boxes recorded.
class SRKLoad : public ::testing::Test {
protected:
    // The folders and archive switches are globals, so the old values are saved before the first
    // one is overwritten. srk_ is a member and already constructed when this runs.
    void SetUp() override
    {
        appDir_ = GAppDir;
        dataDir_ = GDataDir;
        archiveOnly_ = OUORSArchiveOnly;
        keepLast_ = OUORSKeepLast;
        GAppDir = dir_.Path() + "/";
        GDataDir = dir_.Path() + "/";
        OUORSArchiveOnly = false;
        OUORSKeepLast = false;
        std::filesystem::create_directory(dir_ / "app");
        OUDebugLogToFile("");
        SetMsgBoxProvider(&boxes_);
    }
    // Runs even after a fatal ASSERT in the test body, so a test may change these globals without
    // putting them back. The provider is withdrawn here while boxes_ still exists.
    void TearDown() override
    {
        OUDebugLogToFile("");
        SetMsgBoxProvider(nullptr);
        GAppDir = appDir_;
        GDataDir = dataDir_;
        OUORSArchiveOnly = archiveOnly_;
        OUORSKeepLast = keepLast_;
    }

    std::string ArchivePath() const { return dir_ / "app/tsrk.ors"; }

    // Replaces the whole archive: trunc drops an earlier one, and binary prevents newline
    // translation. The stream closes on return, so the file is complete before a lookup reads it.
    void WriteArchive(const std::vector<TOUORSMember>& Members)
    {
        const TOUArrayOfByte b = OUORSBuild(Members, "TSRK/test");
        std::ofstream f(ArchivePath(), std::ios::binary | std::ios::trunc);
        f.write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
    }

    TempDir dir_{"orva_load"};
    RecordingBoxes boxes_;
    TSRK srk_;

private:
    std::string appDir_, dataDir_;
    bool archiveOnly_ = false, keepLast_ = false;
};

// A layout of two track pieces, one light signal and one joint.
const TOUArrayOfString kUklad = {
    "odc A 0 0 0 10 0 0 20 0 0 30 0 0 styk=J1",
    "odc B 30 0 0 40 0 0 50 0 0 60 0 0",
    "objt sygnsw S1 A 5 0 uk=zcp",
    "info autor=test",
};

// Puts a first line in front of the layout. With kUklad as the rest, an accepted load gives two
// elements in FOdc, one in FSygnSw, and one in FStyk from styk=J1.
TOUArrayOfString Z(const std::string& Pierwsza, const TOUArrayOfString& Reszta = kUklad)
{
    TOUArrayOfString l{Pierwsza};
    l.insert(l.end(), Reszta.begin(), Reszta.end());
    return l;
}

struct TWersja {
    const char* pierwsza;
    bool przyjeta;
};

TEST_F(SRKLoad, OnlyTheBeginningOfTheFirstLineSelectsTheVersion)
{
    // The match is exact from the first byte: a leading space or a capital W is enough for
    // refusal, while "wersja utr 40 utf8" passes because it begins with "wersja utr 4".
    const TWersja przypadki[] = {
        {"wersja utr 4 utf8", true},
        {"wersja utr 4 ansi", true},
        {"wersja utr 3 utf8", true},
        {"wersja utr 40 utf8", true},  // a plain test of the beginning
        {" wersja utr 4", false},
        {"Wersja utr 4", false},
        {"wersja utr 5 utf8", false},
        {"wersja utr", false},
        {"", false},
    };
    for (const TWersja& p : przypadki) {
        SCOPED_TRACE(p.pierwsza);
        TSRK srk;
        if (p.przyjeta) {
            srk.WczytajUklad(Z(p.pierwsza));
            EXPECT_EQ(srk.FOdc.size(), 2u);
            EXPECT_EQ(srk.FSygnSw.size(), 1u);
        } else {
            try {
                srk.WczytajUklad(Z(p.pierwsza));
                // Reached only when the load returned normally. ADD_FAILURE records the failure
                // and goes on, so the remaining rows are still tried.
                ADD_FAILURE() << "no exception";
            } catch (const EORVAError& e) {
                EXPECT_STREQ(e.what(), "Niewspierana wersja pliku *.utr");
            }
            EXPECT_TRUE(srk.FOdc.empty());
        }
    }
}

// Here the first line is "odc A ...", so the valid version line in last place must not help. An
// empty list has no first line to test and must raise the same exception type.
TEST_F(SRKLoad, AVersionLineFurtherDownOrAnEmptyListIsRefused)
{
    TOUArrayOfString l = kUklad;
    l.push_back("wersja utr 4 utf8");
    EXPECT_THROW(srk_.WczytajUklad(l), EORVAError);
    EXPECT_THROW(srk_.WczytajUklad({}), EORVAError);
    EXPECT_TRUE(srk_.FOdc.empty());
}

// A refused load still costs the old model. The fields set by hand cover state beyond the elements
// read from kUklad, such as the trains and the running timer.
TEST_F(SRKLoad, ARefusedLoadLeavesTheModelCleared)
{
    srk_.WczytajUklad(Z("wersja utr 4 utf8"));
    srk_.FCzas = 2.5;
    srk_.Tempo = 3.0f;
    srk_.FMaxZ = 7;
    srk_.FSklady.resize(2);
    srk_.FPlozy.resize(1);
    srk_.FPunktyZbl.resize(3);
    srk_.FStojWOdl.resize(1);
    ASSERT_TRUE(srk_.FTimeouty);
    srk_.FTimeouty->StartStr("stary", 1000);

    EXPECT_THROW(srk_.WczytajUklad(Z("wersja utr 9 utf8")), EORVAError);

    EXPECT_EQ(srk_.FCzas, 0.0);
    EXPECT_EQ(srk_.Tempo, 0.0f);
    EXPECT_EQ(srk_.FMaxZ, 0);
    EXPECT_TRUE(srk_.FOdc.empty());
    EXPECT_TRUE(srk_.FSygnSw.empty());
    EXPECT_TRUE(srk_.FStyk.empty());
    EXPECT_TRUE(srk_.FSklady.empty());
    EXPECT_TRUE(srk_.FPlozy.empty());
    EXPECT_TRUE(srk_.FPunktyZbl.empty());
    EXPECT_TRUE(srk_.FStojWOdl.empty());
    EXPECT_TRUE(srk_.FAtrybuty.empty());
    // Checked again because a load ran in between and could have exchanged the object. Either way
    // the timer "stary" must be gone.
    ASSERT_TRUE(srk_.FTimeouty);
    EXPECT_FALSE(srk_.FTimeouty->Active(0, "stary"));
}

// The second layout has no signal and no styk=, and its one piece has a new name, so a remnant of
// the first load shows as a wrong count or name.
TEST_F(SRKLoad, ASecondLoadLeavesNothingOfTheFirst)
{
    srk_.WczytajUklad(Z("wersja utr 4 utf8"));
    ASSERT_EQ(srk_.FStyk.size(), 1u);
    srk_.FSklady.resize(1);

    srk_.WczytajUklad({"wersja utr 3 utf8", "odc C 0 0 0 1 0 0 2 0 0 3 0 0", "info inny=1"});

    ASSERT_EQ(srk_.FOdc.size(), 1u);
    EXPECT_EQ(srk_.FOdc[0]->Nazwa, "C");
    EXPECT_TRUE(srk_.FSygnSw.empty());
    EXPECT_TRUE(srk_.FStyk.empty());
    EXPECT_TRUE(srk_.FSklady.empty());
    // One entry, not two: autor=test from the first layout is dropped before inny=1 is stored.
    ASSERT_EQ(srk_.FAtrybuty.size(), 1u);
    EXPECT_EQ(srk_.FAtrybuty[0].Name, "inny");
    EXPECT_TRUE(srk_.FOSK.empty());
}

TEST_F(SRKLoad, ASymbolIsReadOnceWithOrWithoutItsExtension)
{
    // Two symbols are packed but only one is asked for, so the final count of 1 also shows that
    // the other member is not read along with it.
    WriteArchive({{"czujnik_lo.obj", Bajty(Symbol(2))}, {"semafor.sym", Bajty(Symbol(5))}});

    const int32_t id = srk_.FNrSymb("czujnik_lo.obj");
    ASSERT_GE(id, 0);
    TSRKRysSymb* s = srk_.FSymbole->ObjByID(id);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->UName, "czujnik_lo");
    EXPECT_EQ(s->ZMax, 2);

    // Without the archive, only the symbols already read are found.
    std::filesystem::remove(ArchivePath());
    EXPECT_EQ(srk_.FNrSymb("czujnik_lo"), id);
    EXPECT_EQ(srk_.FNrSymb("czujnik_lo.obj"), id);
    EXPECT_EQ(srk_.FSymbole->CountAssigned(), 1);
}

// The four requests give four entries: "semafor", "czujnik_lo.OBJ", "czujnik_lo" and "Semafor".
// The search in the archive ignores case but the comparison of keys does not, so one member can be
// stored under two keys.
TEST_F(SRKLoad, OnlyLowerCaseExtensionsAreCutOff)
{
    WriteArchive({{"czujnik_lo.obj", Bajty(Symbol(2))}, {"semafor.sym", Bajty(Symbol(5))}});

    const int32_t a = srk_.FNrSymb("semafor.sym");
    const int32_t b = srk_.FNrSymb("czujnik_lo.OBJ");  // the member is found ignoring case
    const int32_t c = srk_.FNrSymb("czujnik_lo.obj");
    EXPECT_EQ(srk_.FSymbole->ObjByID(a)->UName, "semafor");
    EXPECT_EQ(srk_.FSymbole->ObjByID(a)->ZMax, 5);
    EXPECT_EQ(srk_.FSymbole->ObjByID(b)->UName, "czujnik_lo.OBJ");
    EXPECT_EQ(srk_.FSymbole->ObjByID(c)->UName, "czujnik_lo");
    EXPECT_NE(b, c);
    // Keys compare exactly: another spelling is another symbol.
    const int32_t d = srk_.FNrSymb("Semafor.sym");
    EXPECT_NE(d, a);
    EXPECT_EQ(srk_.FSymbole->CountAssigned(), 4);
}

TEST_F(SRKLoad, AMissingSymbolRaisesWithItsNameAsGiven)
{
    WriteArchive({{"czujnik_lo.obj", Bajty(Symbol(2))}});
    // The third name is a path to the archive itself, which exists, and must still not count as a
    // symbol. For the empty name the message ends right after the space.
    const std::string nazwy[] = {"brak.obj", "brak", "../app/tsrk.ors", ""};
    for (const std::string& n : nazwy) {
        SCOPED_TRACE(n);
        try {
            srk_.FNrSymb(n);
            ADD_FAILURE() << "no exception";
        } catch (const EORVAError& e) {
            EXPECT_EQ(std::string(e.what()), "TSRK.FNrSymb: nie znaleziono symbolu " + n);
        }
    }
    // A failed lookup must leave no entry behind.
    EXPECT_EQ(srk_.FSymbole->CountAssigned(), 0);
}

TEST_F(SRKLoad, SymbolsComeFromTheDataFolderNamedByKatalog)
{
    std::filesystem::create_directory(dir_ / "inne");
    const TOUArrayOfByte b = OUORSBuild({{"lampa.obj", Bajty(Symbol(3))}}, "TSRK/inne");
    std::ofstream(dir_ / "inne/tsrk.ors", std::ios::binary)
        .write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));

    // This test writes no archive into "app", so the lookup fails. The same name succeeds once
    // Katalog is changed, so the failure is not remembered and the folder is taken at the time of
    // the lookup.
    EXPECT_THROW(srk_.FNrSymb("lampa.obj"), EORVAError);
    srk_.Katalog = "inne";
    EXPECT_EQ(srk_.FSymbole->ObjByID(srk_.FNrSymb("lampa.obj"))->ZMax, 3);
}

// Returns the first element with exactly this name. Throwing on a miss ends the test with the name
// in the report and spares callers a null check. The reference is valid only while the array keeps
// the element.
template <class T>
const T& PoNazwie(const TSRKTablica<T>& Tablica, const std::string& Nazwa)
{
    for (const auto& e : Tablica) {
        if (e->Nazwa == Nazwa) return *e;
    }
    throw std::runtime_error("no element " + Nazwa);
}

// The tolerance applies only to the written coordinates; between the two points the comparison is
// exact. Points at 435.0 and 435.0000001 would both be near enough to 435, yet they count as not
// joined.
void ExpectSamePoint(const TNXMPoint2D& a, const TNXMPoint2D& b, double x, double y)
{
    EXPECT_NEAR(a.x, x, 1e-6);
    EXPECT_NEAR(a.y, y, 1e-6);
    EXPECT_EQ(a.x, b.x);
    EXPECT_EQ(a.y, b.y);
}

// The demo post as the build packs it, loaded as the session does: only
// archives, the common archive in the build's data root.
TEST_F(SRKLoad, LoadsTheDemoPost)
{
    const std::string root = std::string(ORVA_BUILD_DATA) + "/";
    GAppDir = root;
    OUORSArchiveOnly = true;
    TOUArrayOfString linie;
    ASSERT_TRUE(LoadResourceText(root + "post", "Jarzebin_E.ors", "Jarzebin_E.utr", false, 0, linie));

    srk_.WczytajUklad(linie);
    // The streamed text is evaluated only when the check fails, that is when Shown is not empty,
    // so front() is not called on an empty vector.
    EXPECT_TRUE(boxes_.Shown.empty()) << boxes_.Shown.front().Text;

    EXPECT_EQ(srk_.FOdc.size(), 15u);
    EXPECT_EQ(srk_.FZwr.size(), 3u);
    EXPECT_EQ(srk_.FWk.size(), 1u);
    EXPECT_EQ(srk_.FSygnSw.size(), 10u);  // with the TOPs of the crossing Lipowa and the neighbours' entry signals
    EXPECT_EQ(srk_.FSygnKs.size(), 3u);
    EXPECT_EQ(srk_.FCT.size(), 8u);  // with the train-end confirmation sensor skp_OL_JR_100
    EXPECT_EQ(srk_.FTorPoj.size(), 2u);
    EXPECT_EQ(srk_.FRg.size(), 6u);
    EXPECT_EQ(srk_.FSygnDr.size(), 5u);
    EXPECT_EQ(srk_.FSymb.size(), 1u);
    EXPECT_EQ(srk_.FTekst.size(), 1u);
    EXPECT_EQ(srk_.FPLinia.size(), 5u);
    EXPECT_TRUE(srk_.FBramka.empty());
    EXPECT_EQ(srk_.FWsk.size(), 6u);  // four W4 and two W5 boards
    EXPECT_EQ(srk_.FStyk.size(), 2u);
    ASSERT_EQ(srk_.FEON.size(), 1u);  // the crossing keeper's detector
    EXPECT_EQ(srk_.FEON[0]->Nazwa, "Db_OL_JR_P1");
    EXPECT_EQ(srk_.FSekc.size(), 2u);  // the two generated axle-counter sections

    // The joint pieces are the neighbours' arrival sections OL_JR_It and
    // JR_BZ_It.
    const char* odcinki[] = {"OL_JR_It", "itA", "iz1", "it1", "it2", "it4", "iz2", "JR_BZ_It", "sOl", "sBz"};
    // Fatal on a wrong size, because the loop indexes FIt up to the length of the table. The order
    // matters too: the lines below take index 8 as sOl and index 9 as sBz.
    ASSERT_EQ(srk_.FIt.size(), std::size(odcinki));
    for (size_t i = 0; i < std::size(odcinki); ++i) EXPECT_EQ(srk_.FIt[i]->Nazwa, odcinki[i]);
    EXPECT_EQ(srk_.FIt[8]->LiczbaPunktow, 1);
    EXPECT_EQ(srk_.FIt[8]->NrStyk, srk_.NrStyk("OL_JR"));
    EXPECT_EQ(srk_.FIt[9]->NrStyk, srk_.NrStyk("JR_BZ"));
    // NrStyk gives a negative number for a name it cannot resolve, and two such results would
    // compare equal above. This rules that out for JR_BZ.
    EXPECT_GE(srk_.NrStyk("JR_BZ"), 0);
    EXPECT_EQ(PoNazwie(srk_.FCT, "lA").ItWjazd, (TOUArrayOfInteger{srk_.NrIt("sOl")}));
    // Links between elements are held as indexes: it2 is fifth in the table above, so switch 3
    // must hold 4, just as lA must hold a list with the single index 8.
    EXPECT_EQ(PoNazwie(srk_.FZwr, "3").NrIt, srk_.NrIt("it2"));

    // Joined ends, by name.
    const TSRKZwr& z1 = PoNazwie(srk_.FZwr, "1");
    const TSRKZwr& z2 = PoNazwie(srk_.FZwr, "2");
    ExpectSamePoint(PoNazwie(srk_.FOdc, "Ol_db").P0, PoNazwie(srk_.FOdc, "Ol_szl").P0, 30.0, 0.0);
    ExpectSamePoint(PoNazwie(srk_.FOdc, "Ol_szl2").P0, PoNazwie(srk_.FOdc, "Ol_db").P3, 20.0, 0.0);
    ExpectSamePoint(PoNazwie(srk_.FOdc, "Ol_gr").P0, PoNazwie(srk_.FOdc, "Ol_szl2").P3, -480.0, 0.0);
    ExpectSamePoint(PoNazwie(srk_.FOdc, "z1a").P3, z1.P0, 405.0, 0.0);
    ExpectSamePoint(z1.P3, PoNazwie(srk_.FOdc, "t1").P0, 435.0, 0.0);
    // The two points expected at x 435 differ only in y, 0.0 against 1.65, so exchanged branches
    // would show only there.
    ExpectSamePoint(z1.P5, PoNazwie(srk_.FOdc, "p12").P0, 435.0, 1.65);
    ExpectSamePoint(z2.P3, PoNazwie(srk_.FOdc, "t1").P3, 765.0, 0.0);
    ExpectSamePoint(z2.P5, PoNazwie(srk_.FOdc, "p21").P3, 765.0, 1.65);
    ExpectSamePoint(z2.P0, PoNazwie(srk_.FOdc, "z2a").P0, 795.0, 0.0);

    // Symbols from the packed common archive.
    EXPECT_EQ(srk_.FSymbole->ObjByID(PoNazwie(srk_.FCT, "lA").NrSymb)->UName, "czujnik_lo");
    EXPECT_EQ(srk_.FSymbole->ObjByID(PoNazwie(srk_.FCT, "przW").NrSymb)->UName, "czujnik_mp");
    EXPECT_EQ(srk_.FSymbole->ObjByID(srk_.FSymb[0]->NrSymb)->UName, "nastawnia");
    EXPECT_EQ(srk_.FSymbole->ObjByID(PoNazwie(srk_.FTorPoj, "shpB").NrSymb)->UName, "shp");
}

// The call replaces the pool. The single entry of a new model goes, a repeated surname is kept,
// and an empty list leaves the pool empty instead of restoring the first entry.
TEST_F(SRKLoad, UstawNazwiskaTakesTheLinesInOrder)
{
    ASSERT_EQ(srk_.FNazwiska.size(), 1u);
    srk_.UstawNazwiska({"Nowak", "Wiśniewski", "Nowak"});
    EXPECT_EQ(srk_.FNazwiska, (TOUArrayOfString{"Nowak", "Wiśniewski", "Nowak"}));
    srk_.UstawNazwiska({});
    EXPECT_TRUE(srk_.FNazwiska.empty());
}

}  // namespace

}  // namespace srk_load_test
