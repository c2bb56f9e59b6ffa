// Building the station model from a layout: the element arrays, joined
// track ends, objects on track pieces, vacancy sections, NN groups,
// counting points, repeaters, section chains, symbols and their bindings,
// areas, the top drawing level and the test of the common archive.

#include "station/srk.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <numbers>
#include <random>
#include <string>
#include <vector>

#include "core/globals.h"
#include "core/log.h"
#include "core/messages.h"
#include "core/resources.h"
#include "core/resources_writer.h"
#include "core/types.h"
#include "tests/support/temp_dir.h"

namespace srk_build_test {

namespace {

// Tests how a TSRK model is built from layout lines. The fixture tests write a symbol archive to a
// temporary folder and send text through WczytajUklad. The plain tests put pieces, switches and
// sections into the model's arrays with the Dodaj helpers and call one step directly, such as
// FPolaczKonce, FItLicznika or FBudujSekcje. Elements refer to each other by array index, so the
// expected numbers follow from the order in which lines or helper calls appear. The fixture
// changes process-wide settings and the message box provider, saving the settings in SetUp and
// putting them back in TearDown.
constexpr double kPi = std::numbers::pi;

// Stands in for real message boxes so that a load can neither stop and wait for a user nor lose a
// message: texts are kept in the order shown, where a test can examine them.
class RecordingBoxes : public TOUMsgBoxProvider {
public:
    int32_t Show(const std::string& Caption, const std::string& Text, int32_t Flags) override
    {
        Shown.push_back(TOUTextMessage{Caption, Text, Flags});
        // The caller gets the answer a user pressing OK would give, so code that asks continues
        // along that path.
        return IDOK;
    }
    std::vector<TOUTextMessage> Shown;
};

TOUArrayOfByte Bajty(const std::string& Tekst)
{
    return TOUArrayOfByte(Tekst.begin(), Tekst.end());
}

// A symbol file with one circle at level Z.
TOUArrayOfByte Symbol(int32_t Z)
{
    // Z becomes the circle's level inside the symbol. The tests of FMaxZ add it to the level of
    // the element that uses the symbol, so changing a level in SetUp changes their expected sums.
    return Bajty("wersja obj 2\nkolo k 0 0 1 z=" + std::to_string(Z) + "\n");
}

// The program's folder in a temporary folder, its data folder "app" holding
// a common archive with the symbols the layouts name; message boxes recorded.
class SRKBuild : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The old values have to be saved before the assignments below, because these are globals
        // shared by all tests of the process and TearDown restores them from here.
        appDir_ = GAppDir;
        dataDir_ = GDataDir;
        archiveOnly_ = OUORSArchiveOnly;
        keepLast_ = OUORSKeepLast;
        GAppDir = dir_.Path() + "/";
        GDataDir = dir_.Path() + "/";
        OUORSArchiveOnly = false;
        OUORSKeepLast = false;
        // The folder must exist before WriteArchive runs, since opening an ofstream creates a file
        // but not its directory.
        std::filesystem::create_directory(dir_ / "app");
        OUDebugLogToFile("");
        SetMsgBoxProvider(&boxes_);
        // The levels differ on purpose: lampa at 4 and the sensors at 2 and 1 give distinguishable
        // sums, while wysoki at 200 is high enough to pass 255 when a placed symbol adds its own
        // level.
        WriteArchive({{"czujnik_lo.obj", Symbol(2)},
                      {"czujnik_mp.obj", Symbol(1)},
                      {"shp.obj", Symbol(0)},
                      {"lampa.obj", Symbol(4)},
                      {"wysoki.obj", Symbol(200)}},
                     "TSRK/test");
    }
    void TearDown() override
    {
        OUDebugLogToFile("");
        // The provider is held by address, so it is taken away here, while boxes_ still exists;
        // fixture members are destroyed only after TearDown.
        SetMsgBoxProvider(nullptr);
        GAppDir = appDir_;
        GDataDir = dataDir_;
        OUORSArchiveOnly = archiveOnly_;
        OUORSKeepLast = keepLast_;
    }

    // The signature is a parameter so that a test can also write an archive that is well formed
    // but belongs to something else.
    void WriteArchive(const std::vector<TOUORSMember>& Members, const std::string& Sig)
    {
        WriteFile(OUORSBuild(Members, Sig));
    }
    // Takes finished bytes rather than members, which lets a test alter an archive after it was
    // built. Truncation makes each write replace the archive left by the previous one.
    void WriteFile(const TOUArrayOfByte& b)
    {
        std::ofstream f(dir_ / "app/tsrk.ors", std::ios::binary | std::ios::trunc);
        f.write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
    }

    // Loads the lines after a version line.
    void Load(const TOUArrayOfString& Lines)
    {
        // The version line has to come first, so callers pass only element lines. Table tests call
        // Load repeatedly on the same srk_ and count its elements afterwards, so they rely on a
        // load replacing the previous model instead of adding to it.
        TOUArrayOfString l{"wersja utr 4 utf8"};
        l.insert(l.end(), Lines.begin(), Lines.end());
        srk_.WczytajUklad(l);
    }
    void LoadFile(const std::string& Name)
    {
        TOUArrayOfString lines;
        // ASSERT_TRUE returns from the function it stands in, which is why this helper is void and
        // why the model is left untouched when the file can't be read.
        ASSERT_TRUE(LoadResourceText(ORVA_TEST_DATA "/station/build", "", Name, false, 1, lines));
        srk_.WczytajUklad(lines);
    }

    // Declared before the model and the boxes, so it is destroyed after them and the folder
    // outlives what was loaded from it.
    TempDir dir_{"orva_build"};
    RecordingBoxes boxes_;
    TSRK srk_;

private:
    std::string appDir_, dataDir_;
    bool archiveOnly_ = false, keepLast_ = false;
};

// The tolerance covers rounding in the averaged coordinates. It is far below the 5 cm joining
// distance, so an end that wrongly moved or stayed still fails.
void ExpectPoint(const TNXMPoint2D& p, double x, double y)
{
    EXPECT_NEAR(p.x, x, 1e-9);
    EXPECT_NEAR(p.y, y, 1e-9);
}

// ---- A whole layout ----

TEST_F(SRKBuild, BuildsEveryElementArrayOfTheLayout)
{
    LoadFile("stacja.utr");
    // The streamed text is evaluated only when the expectation fails, so front() is not called on
    // an empty list.
    EXPECT_TRUE(boxes_.Shown.empty()) << boxes_.Shown.front().Text;

    EXPECT_EQ(srk_.FOdc.size(), 5u);
    EXPECT_EQ(srk_.FZwr.size(), 1u);
    EXPECT_EQ(srk_.FSekc.size(), 1u);
    EXPECT_EQ(srk_.FWk.size(), 1u);
    EXPECT_EQ(srk_.FSygnSw.size(), 3u);
    EXPECT_EQ(srk_.FSygnKs.size(), 1u);
    EXPECT_EQ(srk_.FBramka.size(), 1u);
    EXPECT_EQ(srk_.FWsk.size(), 1u);
    EXPECT_EQ(srk_.FCT.size(), 2u);
    EXPECT_EQ(srk_.FTorPoj.size(), 1u);
    EXPECT_EQ(srk_.FRg.size(), 1u);
    EXPECT_EQ(srk_.FSygnDr.size(), 1u);
    EXPECT_EQ(srk_.FSymb.size(), 5u);
    EXPECT_EQ(srk_.FBezier.size(), 1u);
    EXPECT_EQ(srk_.FPLinia.size(), 1u);
    EXPECT_EQ(srk_.FKolo.size(), 1u);
    EXPECT_EQ(srk_.FTekst.size(), 1u);
    EXPECT_EQ(srk_.FStyk.size(), 1u);
    EXPECT_EQ(srk_.FEON.size(), 1u);
    EXPECT_TRUE(srk_.FHamTor.empty());
    EXPECT_TRUE(srk_.FOSK.empty());
    ASSERT_EQ(srk_.FIt.size(), 3u);
    ASSERT_EQ(srk_.FNN.size(), 1u);
    EXPECT_EQ(AttrGetStr(srk_.FAtrybuty, "nazwa", "", true), "Budowo");
    // Circle, sensor on level 1 with a symbol of level 2, placed symbol on
    // level 2 with a symbol of level 4.
    EXPECT_EQ(srk_.FMaxZ, 6);
}

TEST_F(SRKBuild, JoinsTrackEndsOfTheLayout)
{
    LoadFile("stacja.utr");
    const TSRKOdc& a = *srk_.FOdc[0];
    const TSRKOdc& b = *srk_.FOdc[1];
    const TSRKZwr& z = *srk_.FZwr[0];
    ExpectPoint(a.P3, 30.015, 0.01);
    ExpectPoint(b.P0, 30.015, 0.01);
    ExpectPoint(a.P0, 0.0, 0.0);
    ExpectPoint(b.P1, 40.0, 0.0);  // inner control points stay
    ExpectPoint(b.P3, 60.0, 0.0);
    ExpectPoint(z.P0, 60.0, 0.0);
    // The last two pieces begin at the far side of the switch, 5 m apart, so each keeps its own
    // end instead of being drawn to the other.
    ExpectPoint(srk_.FOdc[2]->P0, 90.0, 0.0);
    ExpectPoint(srk_.FOdc[3]->P0, 90.0, 5.0);
}

TEST_F(SRKBuild, DerivesSectionsGroupsAndObjectsOfTheLayout)
{
    LoadFile("stacja.utr");

    // Vacancy sections: "it" of A and B, of Z1, then the counting points.
    EXPECT_EQ(srk_.FIt[0]->Nazwa, "IA");
    EXPECT_EQ(srk_.FIt[0]->Nazwa2, "Peron");
    // PktL and PktP span both pieces of the section: A starts at x = 0 and B ends at x = 60, with
    // their shared end near 30 inside.
    ExpectPoint(srk_.FIt[0]->PktL, 0.0, 0.0);
    ExpectPoint(srk_.FIt[0]->PktP, 60.0, 0.0);
    EXPECT_EQ(srk_.FOdc[0]->NrIt, 0);
    EXPECT_EQ(srk_.FOdc[1]->NrIt, 0);
    // -1 marks a piece that belongs to no vacancy section; indices into FIt start at 0.
    EXPECT_EQ(srk_.FOdc[2]->NrIt, -1);
    EXPECT_EQ(srk_.FIt[1]->Nazwa, "IZ");
    EXPECT_EQ(srk_.FZwr[0]->NrIt, 1);
    EXPECT_EQ(srk_.FIt[2]->Nazwa, "LA");
    // Each of the two sensors refers to LA once, and each reference adds one counting point.
    EXPECT_EQ(srk_.FIt[2]->LiczbaPunktow, 2);
    EXPECT_EQ(srk_.FIt[2]->NrStyk, 0);  // the joint on B, the first joint piece of LA
    EXPECT_EQ(srk_.FCT[0]->ItWyjazd, (TOUArrayOfInteger{2}));
    EXPECT_TRUE(srk_.FCT[0]->ItWjazd.empty());
    EXPECT_EQ(srk_.FCT[1]->ItWjazd, (TOUArrayOfInteger{2}));

    // One NN group for the switch and the derailer.
    EXPECT_EQ(srk_.FNN[0]->Nazwa, "N1");
    EXPECT_EQ(srk_.FNN[0]->Nazwa2, "Grupa");
    EXPECT_EQ(srk_.FZwr[0]->NrNN, 0);
    EXPECT_EQ(srk_.FWk[0]->NrNN, 0);

    // The joint and the EON object.
    EXPECT_EQ(srk_.FOdc[1]->RodzajObj, 1);
    EXPECT_EQ(srk_.FStyk[0]->Nazwa, "J1");
    EXPECT_EQ(srk_.FStyk[0]->NrOdc, 1);
    EXPECT_TRUE(srk_.FStyk[0]->CalaDs);
    EXPECT_FLOAT_EQ(srk_.FStyk[0]->D, 1.5f);
    EXPECT_EQ(srk_.FOdc[4]->RodzajObj, 8);
    EXPECT_EQ(srk_.FEON[0]->Nazwa, "E1");
    EXPECT_EQ(srk_.FEON[0]->NrOdc, 4);
    // An index into the signals. An EON object that names no signal has -1 here instead.
    EXPECT_EQ(srk_.FEON[0]->NrSygn, 0);

    // Areas: only the one with four numbers.
    ASSERT_EQ(srk_.FObszary.size(), 1u);
    EXPECT_EQ(srk_.FObszary[0].Nazwa, "obszPeron");
    EXPECT_FLOAT_EQ(srk_.FObszary[0].X1, 2.0f);
    EXPECT_FLOAT_EQ(srk_.FObszary[0].Y1, 5.0f);
    EXPECT_FLOAT_EQ(srk_.FObszary[0].X2, 10.0f);
    EXPECT_FLOAT_EQ(srk_.FObszary[0].Y2, 8.0f);
}

TEST_F(SRKBuild, PlacesSensorsAndGantriesOnTheirTrack)
{
    LoadFile("stacja.utr");
    const TSRKCT& ct1 = *srk_.FCT[0];
    EXPECT_NEAR(ct1.X, 10.0, 1e-3);
    EXPECT_NEAR(ct1.Y, 0.0, 1e-9);
    // Track running along the x axis gives -90 degrees. Y and Kat hold to 1e-9 although joining
    // lifts the far end of A to y = 0.01, so the sensor's place comes from the piece as it was
    // read, before its end moved.
    EXPECT_NEAR(ct1.Kat, -kPi / 2.0, 1e-9);
    EXPECT_EQ(ct1.Poziom, 1);
    const TSRKCT& ct2 = *srk_.FCT[1];
    EXPECT_NEAR(ct2.X, 100.0, 1e-3);
    EXPECT_EQ(ct2.Poziom, 0);
    const TSRKTorPoj& sh = *srk_.FTorPoj[0];
    EXPECT_NEAR(sh.X, 45.0, 0.1);
    EXPECT_NEAR(sh.Kat, -kPi / 2.0, 1e-3);
    // The gantry takes the level byte of its hidden piece.
    EXPECT_EQ(srk_.FBramka[0]->Poziom, 255);
    // Symbols by their attributes.
    EXPECT_EQ(srk_.FSymbole->ObjByID(ct1.NrSymb)->UName, "czujnik_lo");
    EXPECT_EQ(srk_.FSymbole->ObjByID(sh.NrSymb)->UName, "shp");
}

TEST_F(SRKBuild, LightSignalsGetInitialLampsAndRepeaters)
{
    LoadFile("stacja.utr");
    const TSRKSygnSw& s1 = *srk_.FSygnSw[0];
    // The basic lit aspect of "zcp": red on the middle lamp.
    EXPECT_EQ(s1.LampyZad, (std::array<uint8_t, 9>{0, 1, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(srk_.FSygnSw[2]->Typ, 81);
    EXPECT_EQ(srk_.FSygnSw[2]->LampyZad, (std::array<uint8_t, 9>{0, 0, 8, 8, 8, 0, 0, 0, 0}));
    // The link is stored on the main signal, as the index of its repeater. The repeater itself,
    // signal 1, keeps an empty list.
    EXPECT_EQ(s1.Powtarzacze, (TOUArrayOfInteger{1}));
    EXPECT_EQ(srk_.FSygnSw[1]->Nazwa2, "Glowny");
    EXPECT_TRUE(srk_.FSygnSw[1]->Powtarzacze.empty());
}

TEST_F(SRKBuild, PlacedSymbolsTakeTheirSymbolStateAndBinding)
{
    LoadFile("stacja.utr");
    const TSRKSymb& w19 = *srk_.FSymb[0];
    const TSRKRysSymb* lampa = srk_.FSymbole->ObjByID(w19.NrSymb);
    ASSERT_NE(lampa, nullptr);
    EXPECT_EQ(lampa->UName, "lampa");
    EXPECT_FLOAT_EQ(w19.Stan.SkalaX, 2.0f);
    EXPECT_FLOAT_EQ(w19.Stan.SkalaY, 3.0f);
    EXPECT_FLOAT_EQ(w19.Stan.RozciagX, 0.0f);
    EXPECT_FLOAT_EQ(w19.Stan.RozciagY, 0.0f);
    // Each placed symbol carries its own state with one entry per circle of the symbol, starting
    // equal to the symbol's own. The drawing itself is shared through NrSymb.
    ASSERT_EQ(w19.Stan.Kola.size(), 1u);
    EXPECT_EQ(w19.Stan.Kola[0], lampa->Kola[0].Stan);
    // Every placed symbol of one symbol shares it.
    for (const auto& s : srk_.FSymb) EXPECT_EQ(s->NrSymb, w19.NrSymb);

    // Kind of binding and index of the bound element, in the order of FSymb. An empty kind with -1
    // stands for a symbol that is bound to nothing.
    const std::pair<std::string, int32_t> powiazania[] = {
        {"W19", 0}, {"W21k", 0}, {"LnZwr", 0}, {"KlWk", 0}, {"", -1}};
    for (size_t i = 0; i < srk_.FSymb.size(); ++i) {
        SCOPED_TRACE(srk_.FSymb[i]->Nazwa);
        EXPECT_EQ(srk_.FSymb[i]->RodzajPowiaz, powiazania[i].first);
        EXPECT_EQ(srk_.FSymb[i]->NrPowiaz, powiazania[i].second);
    }
}

TEST_F(SRKBuild, ChainsTheGeneratedAxleCounterSection)
{
    LoadFile("stacja.utr");
    const TSRKSekc& la = *srk_.FSekc[0];
    EXPECT_EQ(la.Typ, "losi");
    EXPECT_EQ(la.Nazwa, "LA");
    ASSERT_EQ(la.Segm.size(), 6u);
    // The walk: A from the sensor, B, both branches of Z1, D, then C to the sensor.
    const std::pair<uint8_t, int16_t> miejsca[] = {{1, 0}, {1, 1}, {2, 0}, {3, 0}, {1, 3}, {1, 2}};
    for (size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(la.Segm[i].Od.Rodzaj, miejsca[i].first) << i;
        EXPECT_EQ(la.Segm[i].Od.Nr, miejsca[i].second) << i;
    }
    // Lengths are taken from the model, so the expected positions stay right if the layout's
    // curves change; only the 20 m from the sensor at 10 to the end of A at 30 is a fixed number.
    const float dlB = srk_.FOdc[1]->Dlugosc;
    const float dlZ = srk_.FZwr[0]->Dlugosc;
    EXPECT_NEAR(la.Segm[0].Dlugosc, 20.0f, 0.01f);
    // Both branches of the switch start at the same distance, and the pieces behind them start one
    // switch length later. Positions therefore measure distance along the track, not the running
    // total of the list.
    const float pozycje[] = {0.0f, la.Segm[0].Dlugosc, la.Segm[0].Dlugosc + dlB, la.Segm[0].Dlugosc + dlB,
                             la.Segm[0].Dlugosc + dlB + dlZ, la.Segm[0].Dlugosc + dlB + dlZ};
    for (size_t i = 0; i < 6; ++i) EXPECT_NEAR(la.Segm[i].Pozycja, pozycje[i], 1e-3f) << i;
    // The total adds up the segments, so the switch counts twice, once per branch, and both pieces
    // behind it count as well. It is larger than the distance from the first point to the farthest
    // one.
    EXPECT_NEAR(la.Dlugosc, la.Segm[0].Dlugosc + dlB + 2 * dlZ + 30.0f + 10.0f, 0.01f);

    EXPECT_EQ(srk_.FOdc[0]->Sekcje, (TOUArrayOfInteger{0}));
    EXPECT_TRUE(srk_.FOdc[0]->WSekcji);
    EXPECT_FALSE(srk_.FOdc[1]->WSekcji);  // joined at both ends
    // One entry per segment, not per section: the main and the diverging branch each record
    // section 0.
    EXPECT_EQ(srk_.FZwr[0]->Sekcje, (TOUArrayOfInteger{0, 0}));
    EXPECT_FALSE(srk_.FZwr[0]->WSekcji);
    EXPECT_TRUE(srk_.FOdc[3]->WSekcji);  // D runs to a track end
    EXPECT_TRUE(srk_.FOdc[4]->Sekcje.empty());
}

// ---- End-point joining ----

struct TPunkty {
    // Offset of the second point from the first in metres, and whether the two are expected to
    // meet.
    double dx, dy;
    bool laczy;
};

TEST(SRKBuildJoin, PointsWithin5cmMeetAtTheirMidpoint)
{
    // The limit holds for each axis separately. The offset (0.04, 0.04) is about 0.057 long, more
    // than 5 cm, yet the points join because neither coordinate differs by more than 0.05.
    const TPunkty przypadki[] = {
        {0.04, 0.04, true}, {-0.04, 0.03, true}, {0.0, 0.0, true}, {0.06, 0.0, false}, {0.0, -0.06, false},
    };
    for (const TPunkty& p : przypadki) {
        SCOPED_TRACE(std::to_string(p.dx) + " " + std::to_string(p.dy));
        TNXMPoint2D a{10.0, 20.0};
        TNXMPoint2D b{10.0 + p.dx, 20.0 + p.dy};
        // Both points are passed by reference and rewritten in place. Points too far apart must
        // come back exactly as they were.
        TSRK::FPolaczPunkty(a, b);
        if (p.laczy) {
            ExpectPoint(a, 10.0 + p.dx / 2.0, 20.0 + p.dy / 2.0);
            ExpectPoint(b, 10.0 + p.dx / 2.0, 20.0 + p.dy / 2.0);
        } else {
            ExpectPoint(a, 10.0, 20.0);
            ExpectPoint(b, 10.0 + p.dx, 20.0 + p.dy);
        }
    }
}

// Adds a straight piece. The control points lie at thirds of the way, so the curve parameter grows
// evenly with distance and a part from 0.25 to 1 of a 20 m piece is exactly 15 m long.
TSRKOdc& DodajOdc(TSRK& m, double x0, double y0, double x3, double y3)
{
    auto o = std::make_unique<TSRKOdc>();
    o->P0 = {x0, y0};
    o->P1 = {x0 + (x3 - x0) / 3.0, y0 + (y3 - y0) / 3.0};
    o->P2 = {x0 + 2.0 * (x3 - x0) / 3.0, y0 + 2.0 * (y3 - y0) / 3.0};
    o->P3 = {x3, y3};
    // Stored once from the given ends. The tests that compare lengths use this value directly.
    o->Dlugosc = static_cast<float>(std::hypot(x3 - x0, y3 - y0));
    m.FOdc.push_back(std::move(o));
    // The reference stays usable while more pieces are added: FOdc holds pointers, so its growth
    // moves the pointers and not the pieces. Removing the piece would end that.
    return *m.FOdc.back();
}

// C becomes the common end P0, M the main end P3 and D the diverging end P5. The diverging branch
// borrows its inner point from the main one, which is enough here because the tests look at ends
// and lengths.
TSRKZwr& DodajZwr(TSRK& m, TNXMPoint2D C, TNXMPoint2D M, TNXMPoint2D D)
{
    auto z = std::make_unique<TSRKZwr>();
    z->P0 = C;
    z->P1 = {C.x + (M.x - C.x) / 3.0, C.y + (M.y - C.y) / 3.0};
    z->P2 = {C.x + 2.0 * (M.x - C.x) / 3.0, C.y + 2.0 * (M.y - C.y) / 3.0};
    z->P3 = M;
    z->P4 = z->P2;
    z->P5 = D;
    // Only the main branch is measured. Section segments on the diverging branch use this same
    // length, so with C to M of 20 m both branches count as 20 m.
    z->Dlugosc = static_cast<float>(std::hypot(M.x - C.x, M.y - C.y));
    m.FZwr.push_back(std::move(z));
    return *m.FZwr.back();
}

TEST(SRKBuildJoin, TrackPiecesAndSwitchesShareTheirEnds)
{
    TSRK m;
    TSRKOdc& a = DodajOdc(m, 0.0, 0.0, 10.0, 0.0);
    TSRKOdc& b = DodajOdc(m, 10.04, 0.02, 20.0, 0.0);
    TSRKOdc& c = DodajOdc(m, 20.02, 0.0, 30.0, 0.0);  // meets the switch's common point
    TSRKOdc& d = DodajOdc(m, 40.0, 5.03, 50.0, 5.0);  // meets its diverging end
    TSRKOdc& e = DodajOdc(m, 10.3, 10.0, 20.0, 10.0);  // meets nothing
    TSRKZwr& z = DodajZwr(m, {30.0, 0.0}, {40.0, 0.0}, {40.0, 5.0});
    TSRKZwr& z2 = DodajZwr(m, {40.02, -0.02}, {50.0, 0.0}, {50.0, -5.0});  // meets z's main end
    // A copy, not a reference, since b refers to the live piece and a moved P1 would otherwise be
    // compared with itself.
    const TNXMPoint2D b1 = b.P1;

    m.FPolaczKonce();

    // The midpoint of (10, 0) and (10.04, 0.02). The pair is met again with the roles swapped, but
    // equal ends average to themselves, so the second visit changes nothing.
    ExpectPoint(a.P3, 10.02, 0.01);
    ExpectPoint(b.P0, 10.02, 0.01);
    ExpectPoint(b.P1, b1.x, b1.y);
    ExpectPoint(b.P3, 20.01, 0.0);
    ExpectPoint(c.P0, 20.01, 0.0);
    ExpectPoint(c.P3, 30.0, 0.0);
    ExpectPoint(z.P0, 30.0, 0.0);
    // Joined in y only: 5.03 and 5 meet at 5.015. The switch's main end lies 5 m away and isn't
    // drawn in.
    ExpectPoint(d.P0, 40.0, 5.015);
    ExpectPoint(z.P5, 40.0, 5.015);
    ExpectPoint(z.P3, 40.01, -0.01);
    ExpectPoint(z2.P0, 40.01, -0.01);
    ExpectPoint(e.P0, 10.3, 10.0);
}

TEST(SRKBuildJoin, ALaterPairSeesPointsMovedByAnEarlierOne)
{
    // Three ends at 0, 0.04 and 0.06: a and c lie too far apart until a
    // has moved towards b.
    TSRK m;
    TSRKOdc& a = DodajOdc(m, -10.0, 0.0, 0.0, 0.0);
    TSRKOdc& b = DodajOdc(m, 0.04, 0.0, 10.0, 0.0);
    // Runs downwards so that its far end lies 10 m from the other pieces; only the three ends near
    // x = 0 take part.
    TSRKOdc& c = DodajOdc(m, 0.06, 0.0, 0.06, -10.0);
    // The joining is a single pass and is not repeated until the ends agree, so a cluster can
    // finish with slightly different coordinates, here 0.0325 and 0.03375. Changing the order of
    // the pairs would change these numbers.
    m.FPolaczKonce();
    // (a, b) at 0.02, (a, c) at 0.04, (b, a) at 0.03, (b, c) at 0.035,
    // (c, a) at 0.0325, (c, b) at 0.03375.
    ExpectPoint(a.P3, 0.0325, 0.0);
    ExpectPoint(b.P0, 0.03375, 0.0);
    ExpectPoint(c.P0, 0.03375, 0.0);
}

// Every ordered pair of pieces, then pieces with switches, then switches
// with each other, each pair's ends in order: the rule the joining keeps,
// written out as the plain loops.
void PolaczKazdaPare(TSRK& m)
{
    // Runs over ordered pairs, so (i, j) and (j, i) are both visited. The second visit matters
    // when either end has moved in between, as then the two no longer coincide and are averaged
    // again.
    for (std::size_t i = 0; i < m.FOdc.size(); ++i) {
        for (std::size_t j = 0; j < m.FOdc.size(); ++j) {
            if (i == j) continue;
            TSRKOdc& a = *m.FOdc[i];
            TSRKOdc& b = *m.FOdc[j];
            // Pointers to the ends let each join write into the model, so the next pair already
            // sees the moved point.
            for (TNXMPoint2D* p : {&a.P0, &a.P3}) {
                for (TNXMPoint2D* q : {&b.P0, &b.P3}) TSRK::FPolaczPunkty(*p, *q);
            }
        }
    }
    // Comes after all pairs of pieces, so a switch meets ends in the places those joins left them.
    // Each piece and switch are visited once, not in both orders.
    for (auto& o : m.FOdc) {
        for (auto& z : m.FZwr) {
            for (TNXMPoint2D* p : {&o->P0, &o->P3}) {
                for (TNXMPoint2D* q : {&z->P0, &z->P3, &z->P5}) TSRK::FPolaczPunkty(*p, *q);
            }
        }
    }
    for (std::size_t i = 0; i < m.FZwr.size(); ++i) {
        for (std::size_t j = 0; j < m.FZwr.size(); ++j) {
            if (i == j) continue;
            TSRKZwr& a = *m.FZwr[i];
            TSRKZwr& b = *m.FZwr[j];
            for (TNXMPoint2D* p : {&a.P0, &a.P3, &a.P5}) {
                for (TNXMPoint2D* q : {&b.P0, &b.P3, &b.P5}) TSRK::FPolaczPunkty(*p, *q);
            }
        }
    }
}

TEST(SRKBuildJoin, DenseClustersJoinAsEveryPairInOrderWould)
{
    // Ends scattered round a few points, closer and farther than 5 cm, so
    // that joins chain and moved points reach new partners; some not a
    // number. The points lie near whole metres plus the offset: whole metres,
    // where the joining's grid cells meet (0.375), and where a point comes
    // near enough to a cell's side to look beyond it (0.275, 0.475).
    for (const uint32_t ziarno : {1u, 2u, 3u, 4u}) {
        for (const double przesuniecie : {0.0, 0.375, 0.275, 0.475}) {
            SCOPED_TRACE(std::to_string(ziarno) + " " + std::to_string(przesuniecie));
            // A fixed seed gives the same points in each run, so a failure can be repeated from
            // the two numbers in the trace.
            std::mt19937 los(ziarno);
            std::uniform_int_distribution<int> skupienie(0, 5);
            std::uniform_real_distribution<double> rozrzut(-0.07, 0.07);
            // Values 0 to 5 choose one of six clusters, three across and two up: 4 gives (1, 1)
            // plus the offset. A scatter of 7 cm either way puts ends of one cluster up to 14 cm
            // apart on an axis, so some meet and others don't. Even seeds turn cluster 5 into
            // points whose x is not a number.
            const auto punkt = [&]() -> TNXMPoint2D {
                const int k = skupienie(los);
                if (k == 5 && ziarno % 2 == 0) return {std::nan(""), 0.0};
                return {static_cast<double>(k % 3) + przesuniecie + rozrzut(los),
                        static_cast<double>(k / 3) + przesuniecie + rozrzut(los)};
            };
            TSRK a;
            TSRK b;
            std::vector<TNXMPoint2D> poczatki;
            for (int i = 0; i < 120; ++i) {
                // Drawn into named values first and then given to both models, so a and b start
                // identical. Calling punkt inside the argument lists would leave the order of the
                // draws open and give the models different points.
                const TNXMPoint2D p = punkt();
                const TNXMPoint2D q = punkt();
                DodajOdc(a, p.x, p.y, q.x, q.y);
                DodajOdc(b, p.x, p.y, q.x, q.y);
                poczatki.push_back(p);
            }
            for (int i = 0; i < 25; ++i) {
                const TNXMPoint2D c = punkt();
                const TNXMPoint2D g = punkt();
                const TNXMPoint2D o = punkt();
                DodajZwr(a, c, g, o);
                DodajZwr(b, c, g, o);
            }
            a.FPolaczKonce();
            PolaczKazdaPare(b);
            // Compares exactly, without tolerance: the fast joining has to make the same averages
            // in the same order as the plain loops. Two values that are not a number count as
            // equal here, since == would reject them; only x can be one.
            const auto rowne = [](const TNXMPoint2D& p, const TNXMPoint2D& q) {
                return (p.x == q.x || (std::isnan(p.x) && std::isnan(q.x))) && p.y == q.y;
            };
            // Counts how many of the 120 piece starts left their first position. Without this
            // check the comparison would also pass if neither side joined anything.
            int32_t przesuniete = 0;
            for (std::size_t i = 0; i < a.FOdc.size(); ++i) {
                EXPECT_TRUE(rowne(a.FOdc[i]->P0, b.FOdc[i]->P0)) << "piece " << i;
                EXPECT_TRUE(rowne(a.FOdc[i]->P3, b.FOdc[i]->P3)) << "piece " << i;
                przesuniete += rowne(a.FOdc[i]->P0, poczatki[i]) ? 0 : 1;
            }
            for (std::size_t i = 0; i < a.FZwr.size(); ++i) {
                EXPECT_TRUE(rowne(a.FZwr[i]->P0, b.FZwr[i]->P0)) << "switch " << i;
                EXPECT_TRUE(rowne(a.FZwr[i]->P3, b.FZwr[i]->P3)) << "switch " << i;
                EXPECT_TRUE(rowne(a.FZwr[i]->P5, b.FZwr[i]->P5)) << "switch " << i;
            }
            // Most ends did join.
            EXPECT_GT(przesuniete, 60);
        }
    }
}

TEST(SRKBuildJoin, AnEndPulledStepByStepReachesAnEndItWasFarFromAtFirst)
{
    // The end of piece 0 starts 11.5 cm from the end of piece 4; the joins
    // with pieces 1, 2 and 3 pull it within 5 cm of it, across a whole
    // metre plus 0.375 (a side of the joining's grid cells).
    const auto uklad = [](TSRK& m) {
        // The end at 5.485 is averaged in turn with 5.445 to give 5.465, with 5.42 to give 5.4425
        // and with 5.395 to give 5.41875. It is then 0.04875 from 5.37, just within reach, and
        // both go to 5.394375. A search that looked up neighbours only for the first position
        // would miss piece 4.
        DodajOdc(m, 0.0, 20.0, 5.485, 10.875);
        DodajOdc(m, 5.445, 10.875, 5.445, 30.0);
        DodajOdc(m, 5.42, 10.875, 5.42, 40.0);
        DodajOdc(m, 5.395, 10.875, 5.395, 50.0);
        DodajOdc(m, 5.37, 10.875, 5.37, 60.0);
    };
    TSRK a;
    TSRK b;
    uklad(a);
    uklad(b);
    a.FPolaczKonce();
    PolaczKazdaPare(b);
    for (std::size_t i = 0; i < a.FOdc.size(); ++i) {
        // Exact equality again, and x alone is enough: the ends that meet share y = 10.875 from
        // the start.
        EXPECT_EQ(a.FOdc[i]->P0.x, b.FOdc[i]->P0.x) << i;
        EXPECT_EQ(a.FOdc[i]->P3.x, b.FOdc[i]->P3.x) << i;
    }
    // (0, 4) joined in the first round: piece 4's end moved.
    EXPECT_NE(a.FOdc[4]->P0.x, 5.37);
}

// ---- Objects on track pieces ----

struct TObiektOdc {
    // Attributes appended to the second piece, the RodzajObj expected on it, and further checks on
    // the loaded model.
    const char* atrybuty;
    uint8_t rodzaj;
    std::function<void(const TSRK&)> sprawdz;
};

TEST_F(SRKBuild, TheFirstPresentAttributeDecidesTheObjectOfATrackPiece)
{
    // The cases with two object names fix the precedence: styk before ht, eon before ht, obrotn
    // before przes. The losing name creates no element at all. The number 2,5 shows that a decimal
    // comma is accepted.
    const TObiektOdc przypadki[] = {
        {"styk=J styk.calads=1 styk.d=2,5", 1,
         [](const TSRK& m) {
             ASSERT_EQ(m.FStyk.size(), 1u);
             EXPECT_EQ(m.FStyk[0]->Nazwa, "J");
             EXPECT_EQ(m.FStyk[0]->NrOdc, 1);
             EXPECT_TRUE(m.FStyk[0]->CalaDs);
             EXPECT_FLOAT_EQ(m.FStyk[0]->D, 2.5f);
         }},
        {"styk=J ht=H", 1,
         [](const TSRK& m) {
             EXPECT_EQ(m.FStyk.size(), 1u);
             EXPECT_TRUE(m.FHamTor.empty());
             EXPECT_FALSE(m.FStyk[0]->CalaDs);
         }},
        {"ht=H ht.u=-2", 3, [](const TSRK& m) { EXPECT_FLOAT_EQ(m.FHamTor.at(0)->Opozn, 0.0f); }},
        {"ht=H ht.u=1", 3,
         [](const TSRK& m) {
             EXPECT_FLOAT_EQ(m.FHamTor.at(0)->Opozn, 9.81f);
             EXPECT_EQ(m.FHamTor.at(0)->Nazwa, "H");
             EXPECT_EQ(m.FHamTor.at(0)->NrOdc, 1);
         }},
        {"eon=E ht=H", 8,
         [](const TSRK& m) {
             EXPECT_EQ(m.FEON.size(), 1u);
             EXPECT_TRUE(m.FHamTor.empty());
             EXPECT_EQ(m.FEON[0]->NrSygn, -1);
         }},
        {"otk=O", 4, [](const TSRK& m) { EXPECT_FLOAT_EQ(m.FObwTorK.at(0)->Dlugosc, m.FOdc[1]->Dlugosc); }},
        {"radarv=R", 7, [](const TSRK& m) { EXPECT_EQ(m.FRadar.at(0)->Nazwa, "R"); }},
        {"obrotn=T przes=P", 5,
         [](const TSRK& m) {
             EXPECT_EQ(m.FObrotn.size(), 1u);
             EXPECT_TRUE(m.FPrzes.empty());
         }},
        {"przes=P przes.dl=5 przes.dp=3", 6,
         [](const TSRK& m) {
             // The left distance is stored with its sign turned, 5 becoming -5, while the right
             // one keeps its sign.
             EXPECT_FLOAT_EQ(m.FPrzes.at(0)->Dl, -5.0f);
             EXPECT_FLOAT_EQ(m.FPrzes.at(0)->Dp, 3.0f);
         }},
        {"styk.d=2", 0,
         [](const TSRK& m) {
             EXPECT_TRUE(m.FStyk.empty());
             EXPECT_TRUE(m.FEON.empty());
         }},
    };
    for (const TObiektOdc& p : przypadki) {
        SCOPED_TRACE(p.atrybuty);
        // Piece A carries no attributes and must stay without an object. B comes second, which is
        // why the checks expect NrOdc to be 1.
        Load({"odc A 0 0 0 1 0 0 2 0 0 3 0 0", std::string("odc B 3 0 0 4 0 0 5 0 0 6 0 0 ") + p.atrybuty});
        EXPECT_EQ(srk_.FOdc[0]->RodzajObj, 0);
        EXPECT_EQ(srk_.FOdc[1]->RodzajObj, p.rodzaj);
        // Summing over the object arrays catches an element created in the wrong array, or a
        // second one beside the right one, which a check of a single array would not notice.
        const size_t obiekty = srk_.FStyk.size() + srk_.FEON.size() + srk_.FHamTor.size() + srk_.FObwTorK.size() +
                               srk_.FRadar.size() + srk_.FObrotn.size() + srk_.FPrzes.size();
        EXPECT_EQ(obiekty, p.rodzaj == 0 ? 0u : 1u);
        p.sprawdz(srk_);
    }
}

// ---- Vacancy sections and NN groups ----

TEST_F(SRKBuild, PiecesNamingOneSectionShareItAndWidenItsEnds)
{
    Load({
        "odc A 10 0 0 11 0 0 12 0 0 13 0 0 it=X/Opis",
        "odc B 5 1 0 4 1 0 3 1 0 2 1 0 it=X",       // runs leftwards
        "odc C 13 0 0 14 0 0 15 0 0 20 2 0 it=X",   // right of A
        "odc D 0 0 0 1 0 0 2 0 0 3 0 0 it=Y",       // no second name
        "odc E 0 9 0 1 9 0 2 9 0 3 9 0 it=none",
        "odc F 0 8 0 1 8 0 2 8 0 3 8 0 it=none",
        "odc G 0 7 0 1 7 0 2 7 0 3 7 0 it=/Bez",
        "odc H 0 6 0 1 6 0 2 6 0 3 6 0 it=/Bez",
    });
    ASSERT_EQ(srk_.FIt.size(), 6u);
    EXPECT_EQ(srk_.FIt[0]->Nazwa, "X");
    EXPECT_EQ(srk_.FIt[0]->Nazwa2, "Opis");
    // The ends are chosen by x and bring their own y along. B runs leftwards, so its last point
    // (2, 1) becomes the left end, and C supplies (20, 2) on the right. The direction of a piece
    // has no influence.
    ExpectPoint(srk_.FIt[0]->PktL, 2.0, 1.0);
    ExpectPoint(srk_.FIt[0]->PktP, 20.0, 2.0);
    EXPECT_EQ(srk_.FIt[1]->Nazwa, "Y");
    EXPECT_EQ(srk_.FIt[1]->Nazwa2, "");
    // Pieces A, B and C share X. The name "none" and an empty name before the slash don't share: E
    // and F, like G and H, each get a section of their own even though the texts are the same.
    const int16_t nrIt[] = {0, 0, 0, 1, 2, 3, 4, 5};
    for (size_t i = 0; i < 8; ++i) EXPECT_EQ(srk_.FOdc[i]->NrIt, nrIt[i]) << i;
    EXPECT_EQ(srk_.FIt[2]->Nazwa, "none");
    EXPECT_EQ(srk_.FIt[4]->Nazwa, "");
    EXPECT_EQ(srk_.FIt[4]->Nazwa2, "Bez");
}

TEST_F(SRKBuild, ASectionNamedOnlyAsSecondNameOfTwoGetsItsOwn)
{
    // "W" is the second name of P and Q: the lookup is ambiguous.
    Load({
        "odc A 0 0 0 1 0 0 2 0 0 3 0 0 it=P/W",
        "odc B 0 5 0 1 5 0 2 5 0 3 5 0 it=Q/W",
        "odc C 0 9 0 1 9 0 2 9 0 3 9 0 it=W",
        "odc D 0 7 0 1 7 0 2 7 0 3 7 0 it=W",
    });
    ASSERT_EQ(srk_.FIt.size(), 3u);
    // C finds two sections with the second name W, joins neither and opens a section whose first
    // name is W. D then finds that one by its first name, so both end up in index 2.
    EXPECT_EQ(srk_.FIt[2]->Nazwa, "W");
    EXPECT_EQ(srk_.FOdc[2]->NrIt, 2);
    EXPECT_EQ(srk_.FOdc[3]->NrIt, 2);
}

TEST_F(SRKBuild, SwitchesAndDerailersOfOneNNGroupShareIt)
{
    // Begins and ends with a space so that it fits between the name and the attributes. The shape
    // is the same for all six switches, since only their NN attributes matter.
    const std::string zwr = " 0 0 0 1 0 0 2 0 0 3 0 0 2 0.5 0 3 1 0 ";
    Load({
        "odc T 3 0 0 4 0 0 5 0 0 6 0 0",
        "zwr Z1" + zwr + "nn=G/Grupa typn=e it=IZ",
        "zwr Z2" + zwr + "nn=G typn=e it=IZ",
        "zwr Z3" + zwr + "nn=G typn=r",
        "zwr Z4" + zwr + "nn=G",
        "zwr Z5" + zwr + "nn=none typn=e",
        "zwr Z6" + zwr + "nn=none typn=e",
        "objt wk W1 T 1 0 nn=G typn=e",
        "objt wk W2 T 2 0 typn=e",
    });
    ASSERT_EQ(srk_.FNN.size(), 3u);
    EXPECT_EQ(srk_.FNN[0]->Nazwa, "G");
    EXPECT_EQ(srk_.FNN[0]->Nazwa2, "Grupa");
    EXPECT_EQ(srk_.FNN[1]->Nazwa, "none");
    // Joining a group takes both nn and typn=e. Z3 has another typn and Z4 none, so both stay at
    // -1, and "none" gives Z5 and Z6 a separate group each.
    const int16_t nn[] = {0, 0, -1, -1, 1, 2};
    for (size_t i = 0; i < 6; ++i) EXPECT_EQ(srk_.FZwr[i]->NrNN, nn[i]) << srk_.FZwr[i]->Nazwa;
    EXPECT_EQ(srk_.FWk[0]->NrNN, 0);
    // The reverse case: typn=e without nn gives the derailer no group.
    EXPECT_EQ(srk_.FWk[1]->NrNN, -1);
    // A switch does not widen its section.
    ASSERT_EQ(srk_.FIt.size(), 1u);
    EXPECT_EQ(srk_.FZwr[0]->NrIt, 0);
    EXPECT_EQ(srk_.FZwr[1]->NrIt, 0);
    ExpectPoint(srk_.FIt[0]->PktL, 0.0, 0.0);
    ExpectPoint(srk_.FIt[0]->PktP, 0.0, 0.0);
}

// ---- Counting points ----

TSRKSekcSegm Segm(uint8_t Rodzaj, int16_t Nr, float Od, float Do)
{
    // Describes a run along one element from Od to Do. Rodzaj 1 is a track piece, 2 the main
    // branch of a switch and 3 its diverging branch; Nr is the index in FOdc or FZwr, and T runs
    // from 0 to 1.
    TSRKSekcSegm s;
    s.Od.Rodzaj = Rodzaj;
    s.Od.Nr = Nr;
    s.Od.T = Od;
    s.Do = s.Od;
    s.Do.T = Do;
    // The direction follows from the two parameters and is marked on both ends: from 1 to 0 is
    // reversed, from 0 to 1 is not.
    s.Od.Odwr = s.Do.Odwr = Do < Od;
    return s;
}

TSRKSekc& DodajSekc(TSRK& m, const std::string& Typ, const std::string& Nazwa,
                    const std::vector<TSRKSekcSegm>& Segmenty)
{
    // Only type, name and segments are set. Lengths, positions, free ends and any stub segments
    // are left for FBudujSekcje to work out.
    auto s = std::make_unique<TSRKSekc>();
    s->Typ = Typ;
    s->Nazwa = Nazwa;
    s->Segm = Segmenty;
    m.FSekc.push_back(std::move(s));
    return *m.FSekc.back();
}

void DodajStyk(TSRK& m, int16_t NrOdc)
{
    auto s = std::make_unique<TSRKStyk>();
    s->NrOdc = NrOdc;
    m.FStyk.push_back(std::move(s));
    // The mark on the piece goes together with the entry in FStyk, as it does after loading. NrOdc
    // must be the index of a piece already added.
    m.FOdc[static_cast<size_t>(NrOdc)]->RodzajObj = 1;
}

TEST(SRKBuildCounting, TheFirstReferenceBindsTheJointLaterOnesCount)
{
    TSRK m;
    for (int i = 0; i < 4; ++i) DodajOdc(m, 10.0 * i, 0.0, 10.0 * i + 10.0, 0.0);
    DodajZwr(m, {40.0, 0.0}, {50.0, 0.0}, {50.0, 5.0});
    DodajStyk(m, 3);
    DodajStyk(m, 2);
    DodajStyk(m, 2);
    DodajSekc(m, "vogr", "L", {Segm(1, 3, 0.0f, 1.0f)});  // not an axle-counter section
    // Piece 0 is no joint, then a switch segment of index 2, then piece 2.
    DodajSekc(m, "losi", "L", {Segm(1, 0, 0.5f, 1.0f), Segm(2, 2, 0.0f, 1.0f), Segm(1, 2, 0.0f, 1.0f)});

    EXPECT_EQ(m.FItLicznika("L/Opis"), 0);
    ASSERT_EQ(m.FIt.size(), 1u);
    EXPECT_EQ(m.FIt[0]->Nazwa2, "Opis");
    EXPECT_EQ(m.FIt[0]->LiczbaPunktow, 1);
    EXPECT_EQ(m.FIt[0]->NrStyk, 1);  // the first joint on piece 2

    // Found again now, the joint would be index 0.
    m.FStyk.erase(m.FStyk.begin());
    // The stored joint index stays 1 although the erased entry shifted the list. The joint is
    // looked up when the section is first created; later references only raise the counter.
    EXPECT_EQ(m.FItLicznika("L"), 0);
    EXPECT_EQ(m.FIt[0]->LiczbaPunktow, 2);
    EXPECT_EQ(m.FIt[0]->NrStyk, 1);

    // Without a "/" the second name is the whole text.
    EXPECT_EQ(m.FItLicznika("M"), 1);
    // This differs from a section made by a piece: there it=Y leaves the second name empty, here a
    // bare name fills both.
    EXPECT_EQ(m.FIt[1]->Nazwa2, "M");
    EXPECT_EQ(m.FIt[1]->NrStyk, -1);
}

TEST(SRKBuildCounting, OnlyTheFirstAxleCounterSectionOfTheNameIsSearched)
{
    TSRK m;
    DodajOdc(m, 0.0, 0.0, 10.0, 0.0);
    DodajOdc(m, 10.0, 0.0, 20.0, 0.0);
    DodajStyk(m, 1);
    DodajSekc(m, "losi", "L", {Segm(1, 0, 0.0f, 1.0f)});
    DodajSekc(m, "losi", "L", {Segm(1, 1, 0.0f, 1.0f)});
    m.FItLicznika("L");
    // The first section named L has no joint, and the search does not go on to the second one, so
    // -1 remains although a joint on piece 1 exists.
    EXPECT_EQ(m.FIt[0]->NrStyk, -1);
}

TEST_F(SRKBuild, SensorListsCountEveryItemInOrder)
{
    Load({
        "odc A 0 0 0 10 0 0 20 0 0 30 0 0",
        "objt ct C1 A 5 0 lo1=P,,Q/Opis, lo2=R",
        "objt ct C2 A 25 0 lo1=R lo2=Q",
    });
    ASSERT_EQ(srk_.FIt.size(), 3u);
    // Items are numbered as they first appear: P is 0, Q is 1 and R, from lo2, is 2. The empty
    // item between the commas and the one after the last comma are skipped and add neither a
    // section nor a point.
    EXPECT_EQ(srk_.FCT[0]->ItWjazd, (TOUArrayOfInteger{0, 1}));
    EXPECT_EQ(srk_.FCT[0]->ItWyjazd, (TOUArrayOfInteger{2}));
    EXPECT_EQ(srk_.FCT[1]->ItWjazd, (TOUArrayOfInteger{2}));
    EXPECT_EQ(srk_.FCT[1]->ItWyjazd, (TOUArrayOfInteger{1}));
    EXPECT_EQ(srk_.FIt[1]->Nazwa2, "Opis");
    // P is named by one sensor; Q and R are named by both, whichever list they stand in, so they
    // have two points each.
    const int32_t punkty[] = {1, 2, 2};
    for (size_t i = 0; i < 3; ++i) EXPECT_EQ(srk_.FIt[i]->LiczbaPunktow, punkty[i]) << i;
    EXPECT_EQ(srk_.FSymbole->ObjByID(srk_.FCT[0]->NrSymb)->UName, "czujnik_lo");
}

// ---- Section chains ----

TEST(SRKBuildChains, ASingleSegmentStartsAtZeroWithoutStub)
{
    TSRK m;
    DodajOdc(m, 0.0, 0.0, 20.0, 0.0);
    DodajZwr(m, {20.0, 0.0}, {30.0, 0.0}, {30.0, 5.0});
    DodajSekc(m, "vogr", "S", {Segm(1, 0, 0.25f, 1.0f)});
    DodajSekc(m, "vogr", "T", {Segm(2, 0, 0.0f, 1.0f)});
    m.FBudujSekcje();
    const TSRKSekc& s = *m.FSekc[0];
    ASSERT_EQ(s.Segm.size(), 1u);
    // From 0.25 to 1 of a 20 m piece leaves three quarters, 15 m.
    EXPECT_FLOAT_EQ(s.Dlugosc, 15.0f);
    EXPECT_FLOAT_EQ(s.Segm[0].Dlugosc, 15.0f);
    EXPECT_FLOAT_EQ(s.Segm[0].Pozycja, 0.0f);
    EXPECT_TRUE(s.Segm[0].WolnyOd);
    EXPECT_TRUE(s.Segm[0].WolnyDo);
    // A switch in the section is not enough for a stub. With no second segment there is no join at
    // the common point.
    EXPECT_EQ(m.FSekc[1]->Segm.size(), 1u);
    EXPECT_EQ(m.FOdc[0]->Sekcje, (TOUArrayOfInteger{0}));
    EXPECT_TRUE(m.FOdc[0]->WSekcji);
    EXPECT_EQ(m.FZwr[0]->Sekcje, (TOUArrayOfInteger{1}));
}

TEST(SRKBuildChains, HeadToTailSegmentsFollowEachOther)
{
    TSRK m;
    DodajOdc(m, 0.0, 0.0, 10.0, 0.0);
    DodajOdc(m, 10.0, 0.0, 30.0, 0.0);
    DodajOdc(m, 30.0, 0.0, 35.0, 0.0);
    // Listed out of order, the last piece run backwards from its far end.
    DodajSekc(m, "vogr", "S", {Segm(1, 1, 0.0f, 1.0f), Segm(1, 0, 0.5f, 1.0f), Segm(1, 2, 0.0f, 1.0f)});
    DodajSekc(m, "vogr", "R", {Segm(1, 2, 1.0f, 0.0f), Segm(1, 1, 1.0f, 0.0f)});
    m.FBudujSekcje();

    const TSRKSekc& s = *m.FSekc[0];
    EXPECT_FLOAT_EQ(s.Dlugosc, 30.0f);
    // Positions follow the track, not the list. The second entry starts at 0 with its half piece
    // of 5 m, the first follows at 5 and is 20 m long, and the third begins at 25. The total is 5
    // + 20 + 5 = 30.
    EXPECT_FLOAT_EQ(s.Segm[1].Pozycja, 0.0f);
    EXPECT_FLOAT_EQ(s.Segm[0].Pozycja, 5.0f);
    EXPECT_FLOAT_EQ(s.Segm[2].Pozycja, 25.0f);
    EXPECT_FALSE(s.Segm[0].WolnyOd);
    EXPECT_FALSE(s.Segm[0].WolnyDo);
    EXPECT_TRUE(s.Segm[1].WolnyOd);
    EXPECT_FALSE(s.Segm[1].WolnyDo);
    EXPECT_TRUE(s.Segm[2].WolnyDo);

    const TSRKSekc& r = *m.FSekc[1];
    EXPECT_FLOAT_EQ(r.Segm[0].Pozycja, 0.0f);
    // Travelling backwards, the 5 m piece comes first, so the next segment begins at 5. Its start
    // is the piece's geometric end.
    EXPECT_FLOAT_EQ(r.Segm[1].Pozycja, 5.0f);

    EXPECT_EQ(m.FOdc[1]->Sekcje, (TOUArrayOfInteger{0, 1}));
    EXPECT_TRUE(m.FOdc[1]->WSekcji);  // joined at both ends in S, free at its start in R
    EXPECT_EQ(m.FOdc[0]->Sekcje, (TOUArrayOfInteger{0}));
    EXPECT_TRUE(m.FOdc[0]->WSekcji);
}

TEST(SRKBuildChains, StartToStartJoinsCarryNoPosition)
{
    TSRK m;
    DodajOdc(m, 0.0, 0.0, 10.0, 0.0);
    DodajOdc(m, 0.0, 0.0, -10.0, 0.0);
    // Both segments leave the point (0, 0) in opposite directions. The second section turns them
    // round, so that they meet with their ends instead.
    DodajSekc(m, "vogr", "S", {Segm(1, 0, 0.0f, 1.0f), Segm(1, 1, 0.0f, 1.0f)});
    DodajSekc(m, "vogr", "E", {Segm(1, 0, 1.0f, 0.0f), Segm(1, 1, 1.0f, 0.0f)});
    m.FBudujSekcje();
    for (const auto& s : m.FSekc) {
        SCOPED_TRACE(s->Nazwa);
        EXPECT_FLOAT_EQ(s->Segm[0].Pozycja, 0.0f);
        EXPECT_FLOAT_EQ(s->Segm[1].Pozycja, 0.0f);
    }
    // The touching ends no longer count as free even though the join gives no order: being joined
    // and passing on a position are separate results.
    EXPECT_FALSE(m.FSekc[0]->Segm[0].WolnyOd);
    EXPECT_FALSE(m.FSekc[0]->Segm[1].WolnyOd);
    EXPECT_FALSE(m.FSekc[1]->Segm[0].WolnyDo);
    EXPECT_FALSE(m.FSekc[1]->Segm[1].WolnyDo);
}

TEST(SRKBuildChains, ASegmentPlacedBeforeTheOriginShiftsTheOthers)
{
    TSRK m;
    DodajOdc(m, 0.0, 0.0, 10.0, 0.0);    // from the origin to the fork point
    DodajOdc(m, 10.0, 0.0, 20.0, 0.0);   // on from the fork
    DodajOdc(m, -5.0, 0.0, 10.0, 0.0);   // also ending at the fork
    DodajSekc(m, "vogr", "S", {Segm(1, 0, 0.0f, 1.0f), Segm(1, 1, 0.0f, 1.0f), Segm(1, 2, 0.0f, 1.0f)});
    m.FBudujSekcje();
    const TSRKSekc& s = *m.FSekc[0];
    // The third segment is 15 m long and ends where the second begins, at 10, which puts it at -5.
    // All positions are then raised by 5 so that the smallest becomes 0: 0, 10 and -5 turn into 5,
    // 15 and 0.
    EXPECT_FLOAT_EQ(s.Segm[0].Pozycja, 5.0f);
    EXPECT_FLOAT_EQ(s.Segm[1].Pozycja, 15.0f);
    EXPECT_FLOAT_EQ(s.Segm[2].Pozycja, 0.0f);
}

TEST(SRKBuildChains, AJoinAtASwitchCommonPointAddsAStubOnTheOtherBranch)
{
    TSRK m;
    DodajOdc(m, 0.0, 0.0, 10.0, 0.0);
    DodajZwr(m, {10.0, 0.0}, {30.0, 0.0}, {30.0, 5.0});
    DodajSekc(m, "vogr", "S", {Segm(1, 0, 0.0f, 1.0f), Segm(2, 0, 0.0f, 1.0f)});
    // Entered from the main end and left through the common point.
    DodajSekc(m, "vogr", "R", {Segm(2, 0, 1.0f, 0.0f), Segm(1, 0, 1.0f, 0.0f)});
    m.FBudujSekcje();

    const TSRKSekc& s = *m.FSekc[0];
    // Only the segments given count towards the length, 10 + 20. The half metre of the stub is not
    // added.
    EXPECT_FLOAT_EQ(s.Dlugosc, 30.0f);
    ASSERT_EQ(s.Segm.size(), 3u);
    const TSRKSekcSegm& k = s.Segm[2];
    EXPECT_EQ(k.Od.Rodzaj, 3);
    EXPECT_EQ(k.Do.Rodzaj, 3);
    EXPECT_EQ(k.Od.Nr, 0);
    EXPECT_FLOAT_EQ(k.Od.T, 0.0f);
    // The parameter is a share of the branch: 0.5 m of 20 m is 0.025.
    EXPECT_FLOAT_EQ(k.Do.T, 0.5f / 20.0f);
    EXPECT_FALSE(k.WolnyOd);
    EXPECT_TRUE(k.WolnyDo);
    EXPECT_FLOAT_EQ(k.Dlugosc, 0.5f);
    EXPECT_FLOAT_EQ(k.Pozycja, 10.0f);  // through the join copied from the main branch
    EXPECT_FLOAT_EQ(s.Segm[1].Pozycja, 10.0f);
    // The switch records section 0 twice, for the main branch and for the added stub, and then
    // section 1 for its segment in R.
    EXPECT_EQ(m.FZwr[0]->Sekcje, (TOUArrayOfInteger{0, 0, 1}));
    EXPECT_TRUE(m.FZwr[0]->WSekcji);

    // The segment leaving through the common point is the first one: never examined.
    EXPECT_EQ(m.FSekc[1]->Segm.size(), 2u);
    EXPECT_FLOAT_EQ(m.FSekc[1]->Segm[0].Pozycja, 0.0f);
    EXPECT_FLOAT_EQ(m.FSekc[1]->Segm[1].Pozycja, 20.0f);
}

TEST(SRKBuildChains, AStubJoinsWhatTheBranchJoinsAtItsEnd)
{
    TSRK m;
    DodajOdc(m, 0.0, 0.0, 10.0, 0.0);
    DodajZwr(m, {10.0, 0.0}, {30.0, 0.0}, {30.0, 5.0});
    DodajOdc(m, 40.0, 0.0, 30.0, 5.0);
    // The diverging branch run backwards, the piece leading in after it.
    DodajSekc(m, "vogr", "S", {Segm(1, 1, 0.0f, 1.0f), Segm(3, 0, 1.0f, 0.0f), Segm(1, 0, 1.0f, 0.0f)});
    m.FBudujSekcje();
    const TSRKSekc& s = *m.FSekc[0];
    ASSERT_EQ(s.Segm.size(), 4u);
    const TSRKSekcSegm& k = s.Segm[3];
    EXPECT_EQ(k.Od.Rodzaj, 2);
    // The branch is run backwards here, so the stub on the other branch is too. It starts half a
    // metre out, at 0.025, and ends at the common point, which is therefore its joined end.
    EXPECT_FLOAT_EQ(k.Od.T, 0.5f / 20.0f);
    EXPECT_FLOAT_EQ(k.Do.T, 0.0f);
    EXPECT_TRUE(k.WolnyOd);
    EXPECT_FALSE(k.WolnyDo);
    // The stub ends where the piece starts: placed before it.
    const float dlOdg = s.Segm[1].Dlugosc;
    EXPECT_FLOAT_EQ(s.Segm[0].Pozycja, 0.0f);
    EXPECT_FLOAT_EQ(s.Segm[1].Pozycja, s.Segm[0].Dlugosc);
    EXPECT_FLOAT_EQ(s.Segm[2].Pozycja, s.Segm[0].Dlugosc + dlOdg);
    EXPECT_FLOAT_EQ(k.Pozycja, s.Segm[0].Dlugosc + dlOdg - 0.5f);
}

TEST(SRKBuildChains, BothBranchesFromTheCommonPointGetNoStub)
{
    TSRK m;
    DodajOdc(m, 0.0, 0.0, 10.0, 0.0);
    DodajZwr(m, {10.0, 0.0}, {30.0, 0.0}, {30.0, 5.0});
    DodajSekc(m, "vogr", "S", {Segm(1, 0, 0.0f, 1.0f), Segm(2, 0, 0.0f, 1.0f), Segm(3, 0, 0.0f, 1.0f)});
    m.FBudujSekcje();
    const TSRKSekc& s = *m.FSekc[0];
    // The other branch is already part of the section, so there is nothing left for a stub to
    // cover and the count stays at three.
    ASSERT_EQ(s.Segm.size(), 3u);
    // The two branches meet only through the piece, not with each other.
    EXPECT_FALSE(s.Segm[1].WolnyOd);
    EXPECT_FALSE(s.Segm[2].WolnyOd);
    EXPECT_TRUE(s.Segm[1].WolnyDo);
    EXPECT_TRUE(s.Segm[2].WolnyDo);
    EXPECT_FLOAT_EQ(s.Segm[1].Pozycja, 10.0f);
    EXPECT_FLOAT_EQ(s.Segm[2].Pozycja, 10.0f);
}

TEST(SRKBuildChains, BothBranchesOfALaterSwitchEndTheStubsOfTheWholeSection)
{
    TSRK m;
    DodajOdc(m, 0.0, 0.0, 10.0, 0.0);
    DodajZwr(m, {10.0, 0.0}, {30.0, 0.0}, {30.0, 5.0});
    DodajOdc(m, 30.0, 0.0, 40.0, 0.0);
    DodajZwr(m, {40.0, 0.0}, {60.0, 0.0}, {60.0, 5.0});
    // The first switch alone would get a stub; the second switch, examined
    // first, has both branches in the section.
    DodajSekc(m, "vogr", "S",
              {Segm(1, 0, 0.0f, 1.0f), Segm(2, 0, 0.0f, 1.0f), Segm(1, 1, 0.0f, 1.0f), Segm(2, 1, 0.0f, 1.0f),
               Segm(3, 1, 0.0f, 1.0f)});
    // The same track without the second switch. It shows that the first switch does get its stub
    // on the diverging branch, so the missing stub in S is due to the second switch alone.
    DodajSekc(m, "vogr", "T", {Segm(1, 0, 0.0f, 1.0f), Segm(2, 0, 0.0f, 1.0f), Segm(1, 1, 0.0f, 1.0f)});
    m.FBudujSekcje();
    EXPECT_EQ(m.FSekc[0]->Segm.size(), 5u);
    ASSERT_EQ(m.FSekc[1]->Segm.size(), 4u);
    EXPECT_EQ(m.FSekc[1]->Segm[3].Od.Rodzaj, 3);
    EXPECT_EQ(m.FSekc[1]->Segm[3].Od.Nr, 0);
}

TEST(SRKBuildChains, ASwitchOfNoLengthGetsAStubOfTheWholeBranch)
{
    TSRK m;
    DodajOdc(m, 0.0, 0.0, 10.0, 0.0);
    DodajZwr(m, {10.0, 0.0}, {10.0, 0.0}, {10.0, 0.0});
    DodajSekc(m, "vogr", "S", {Segm(1, 0, 0.0f, 1.0f), Segm(2, 0, 0.0f, 1.0f)});
    m.FBudujSekcje();
    ASSERT_EQ(m.FSekc[0]->Segm.size(), 3u);
    // Half a metre divided by a length of zero has no usable result, so the parameter is held at
    // 1, the end of the branch.
    EXPECT_FLOAT_EQ(m.FSekc[0]->Segm[2].Do.T, 1.0f);
}

// ---- Bindings of placed symbols ----

TEST_F(SRKBuild, PlacedSymbolsBindByTheEndOfTheirNames)
{
    const std::string zwr = " 10 0 0 11 0 0 12 0 0 13 0 0 12 0.5 0 13 1 0";
    Load({
        "odc T 0 0 0 3 0 0 6 0 0 9 0 0",
        "zwr Z" + zwr,
        "objt sygnsw A T 1 0",
        "objt sygnsw D1/Dup T 2 0",
        "objt sygnsw D2/Dup T 3 0",
        "objt sygnks B T 4 0",
        "objt wk W T 5 0",
        "objs symb A_W19 0 0 0 0 symb=lampa.obj",
        "objs symb A_W20 0 0 0 0 symb=lampa.obj",
        "objs symb A_W19To 0 0 0 0 symb=lampa.obj",
        "objs symb A_W21 0 0 0 0 symb=lampa.obj",
        "objs symb B_W21 0 0 0 0 symb=lampa.obj",
        "objs symb B_W19 0 0 0 0 symb=lampa.obj",
        "objs symb Z_ln 0 0 0 0 symb=lampa.obj",
        "objs symb Z_kl 0 0 0 0 symb=lampa.obj",
        "objs symb W_ln 0 0 0 0 symb=lampa.obj",
        "objs symb W_kl 0 0 0 0 symb=lampa.obj",
        "objs symb Q_ln 0 0 0 0 symb=lampa.obj",
        "objs symb Dup_W19 0 0 0 0 symb=lampa.obj",
        "objs symb A_w19 0 0 0 0 symb=lampa.obj",
        "objs symb _W19 0 0 0 0 symb=lampa.obj",
    });
    // The ending picks the kind and the part before it must name an element. W21 becomes W21k when
    // that element is a sygnks signal, and W19 is not bound to one. Endings are matched with their
    // case, so A_w19 stays unbound, as does _W19 with no name before it. Dup is the second name of
    // two signals, and -2 tells this ambiguous case from -1, nothing found.
    const std::pair<const char*, int32_t> wyniki[] = {
        {"W19", 0},  {"W20", 0}, {"W19To", 0}, {"W21", 0}, {"W21k", 0}, {"", -1}, {"LnZwr", 0},
        {"KlZwr", 0}, {"LnWk", 0}, {"KlWk", 0}, {"", -1},   {"", -2},   {"", -1}, {"", -1},
    };
    // Must stop the test on a mismatch, because the loop indexes the expected table with positions
    // of FSymb.
    ASSERT_EQ(srk_.FSymb.size(), std::size(wyniki));
    for (size_t i = 0; i < srk_.FSymb.size(); ++i) {
        SCOPED_TRACE(srk_.FSymb[i]->Nazwa);
        EXPECT_EQ(srk_.FSymb[i]->RodzajPowiaz, wyniki[i].first);
        EXPECT_EQ(srk_.FSymb[i]->NrPowiaz, wyniki[i].second);
    }
}

// ---- Areas ----

TEST_F(SRKBuild, AreasComeFromGeneralAttributesWithFourNumbers)
{
    // Only names starting with "obsz" in small letters count, which leaves out Obsz and xobsz.
    // obszB has three numbers, and the semicolons of obszC don't separate, so both are dropped
    // without an error.
    Load({
        "info obsz1=10,5,2,8 obszB=1,2,3 Obsz=1,2,3,4 obszC=1;2;3;4",
        "info \"obszD= 1 , -2,,3,4.5\" obszE=a,b,c,d xobsz=1,2,3,4",
    });
    ASSERT_EQ(srk_.FObszary.size(), 3u);
    // The x values are put in order, so 10 and 2 become X1 = 2 and X2 = 10. Empty items are
    // skipped, which leaves obszD with four numbers, and text that isn't a number reads as 0, as
    // in obszE.
    const TSRKObszar oczekiwane[] = {{"obsz1", 2, 5, 10, 8}, {"obszD", 1, -2, 3, 4.5f}, {"obszE", 0, 0, 0, 0}};
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(oczekiwane[i].Nazwa);
        EXPECT_EQ(srk_.FObszary[i].Nazwa, oczekiwane[i].Nazwa);
        EXPECT_FLOAT_EQ(srk_.FObszary[i].X1, oczekiwane[i].X1);
        EXPECT_FLOAT_EQ(srk_.FObszary[i].Y1, oczekiwane[i].Y1);
        EXPECT_FLOAT_EQ(srk_.FObszary[i].X2, oczekiwane[i].X2);
        EXPECT_FLOAT_EQ(srk_.FObszary[i].Y2, oczekiwane[i].Y2);
    }
}

// ---- The top drawing level ----

struct TPoziom {
    // Name of the case for the trace, the layout lines, and the FMaxZ expected after loading them.
    const char* opis;
    TOUArrayOfString linie;
    int32_t maxZ;
};

TEST_F(SRKBuild, FMaxZIsTheHighestLevelWithSymbols)
{
    // Levels below zero never lower the result under 0. A symbol adds its own level: the plain
    // sensor gives 3 + 1 = 4, the one with lo1 on a hidden piece -1 + 2 = 1, and lampa 2 + 4 = 6.
    // The last case would reach 127 + 200 = 327 and is held at 255.
    const TPoziom przypadki[] = {
        {"only below 0",
         {"odc A 0 0 0 1 0 0 2 0 0 3 0 0 z=-3", "bezier K 0 0 0 1 0 0 2 0 0 3 0 0 z=-1",
          "objs kolo C 0 0 0 0 r=1 z=-2"},
         0},
        {"a track piece", {"odc A 0 0 0 1 0 0 2 0 0 3 0 0 z=4", "odc B 3 0 0 4 0 0 5 0 0 6 0 0 z=2"}, 4},
        {"a switch", {"zwr Z 0 0 0 1 0 0 2 0 0 3 0 0 2 1 0 3 1 0 z=5"}, 5},
        {"a text", {"objs tekst T 0 0 0 0 tekst=x z=9"}, 9},
        {"a sensor adds its symbol",
         {"odc A 0 0 0 1 0 0 2 0 0 3 0 0 z=3", "objt ct C A 1 0"},
         4},
        {"a sensor on a hidden piece", {"odc A 0 0 0 1 0 0 2 0 0 3 0 0 z=-1", "objt ct C A 1 0 lo1=X"}, 1},
        {"a placed symbol", {"objs symb S 0 0 0 0 symb=lampa.obj z=2"}, 6},
        {"held at 255", {"objs symb S 0 0 0 0 symb=wysoki.obj z=127"}, 255},
    };
    for (const TPoziom& p : przypadki) {
        SCOPED_TRACE(p.opis);
        // The maximum has to start afresh with each load; otherwise the 9 of the text case would
        // still stand when the sensor case expects 4.
        Load(p.linie);
        EXPECT_EQ(srk_.FMaxZ, p.maxZ);
    }
}

// ---- The common archive and failures ----

TEST_F(SRKBuild, WhenOnlyArchivesAreReadTheCommonArchiveMustBeOurs)
{
    const TOUArrayOfString uklad = {"odc A 0 0 0 1 0 0 2 0 0 3 0 0", "info obsz=0,0,1,1"};
    // This flag turns on the test of the common archive. The first load runs with the valid
    // archive from SetUp and shows that the same layout is accepted.
    OUORSArchiveOnly = true;
    Load(uklad);
    EXPECT_EQ(srk_.FObszary.size(), 1u);

    struct TArchiwum {
        // The case's name, a step that spoils the archive on disk, and the exact message expected
        // from the load.
        const char* opis;
        std::function<void()> przygotuj;
        const char* blad;
    };
    const TArchiwum przypadki[] = {
        {"missing", [&] { std::filesystem::remove(dir_ / "app/tsrk.ors"); }, "Brak pliku tsrk.ors"},
        {"foreign signature", [&] { WriteArchive({{"shp.obj", Symbol(0)}}, "POST/x"); }, "Niepoprawny plik tsrk.ors"},
        {"damaged",
         [&] {
             // Well formed and with a fitting signature, so nothing but the changed last byte can
             // be the reason for refusing it.
             TOUArrayOfByte b = OUORSBuild({{"shp.obj", Symbol(0)}}, "TSRK/x");
             b.back() ^= 0xFF;  // the check value
             WriteFile(b);
         },
         "Niepoprawny plik tsrk.ors"},
    };
    for (const TArchiwum& p : przypadki) {
        SCOPED_TRACE(p.opis);
        p.przygotuj();
        // A fresh model for each case, so the single piece counted below can only come from the
        // load that failed.
        TSRK m;
        TOUArrayOfString l{"wersja utr 4 utf8"};
        l.insert(l.end(), uklad.begin(), uklad.end());
        try {
            m.WczytajUklad(l);
            // Reached only when the load returns normally. Without it a missing exception would go
            // unnoticed if the catch block is never entered.
            ADD_FAILURE() << "no exception";
        } catch (const EORVAError& e) {
            EXPECT_STREQ(e.what(), p.blad);
        }
        // The elements built so far stay; the areas come later.
        EXPECT_EQ(m.FOdc.size(), 1u);
        EXPECT_TRUE(m.FObszary.empty());
    }

    // Loose files and other archives do not matter while archives are not required.
    OUORSArchiveOnly = false;
    // The damaged archive of the last case is still on disk. The layout names no symbols, so
    // nothing in it is needed and the load goes through.
    Load(uklad);
    EXPECT_EQ(srk_.FObszary.size(), 1u);
}

TEST_F(SRKBuild, AMissingSymbolStopsTheBuilding)
{
    try {
        // The three lines belong to successive stages. The piece and its section are built before
        // the symbol is looked up, while bindings and areas come after it, so the failure divides
        // the model at that point.
        Load({"odc A 0 0 0 1 0 0 2 0 0 3 0 0 it=I", "objs symb S 0 0 0 0 symb=brak.obj", "info obsz=0,0,1,1"});
        ADD_FAILURE() << "no exception";
    } catch (const EORVAError& e) {
        EXPECT_STREQ(e.what(), "TSRK.FNrSymb: nie znaleziono symbolu brak.obj");
    }
    EXPECT_EQ(srk_.FOdc.size(), 1u);
    EXPECT_EQ(srk_.FIt.size(), 1u);
    // The placed symbol is already in the array when its lookup fails, so an element without a
    // usable symbol can remain after the exception.
    EXPECT_EQ(srk_.FSymb.size(), 1u);
    EXPECT_EQ(srk_.FSymb[0]->RodzajPowiaz, "");
    EXPECT_TRUE(srk_.FObszary.empty());
}

TEST_F(SRKBuild, LinesTheReaderRefusesReachTheCaller)
{
    // A section announcing more segments than it has runs out of fields.
    EXPECT_THROW(Load({"odc A 0 0 0 1 0 0 2 0 0 3 0 0", "sekc vogr S 3 o A 0 1 o A 1 2"}), EORVAError);
    // The piece on the first line is valid, yet it was not built: the lines are read in full
    // before the element arrays are filled. A failure while building, as with a missing symbol,
    // does leave elements behind.
    EXPECT_TRUE(srk_.FOdc.empty());
}

}  // namespace

}  // namespace srk_build_test
