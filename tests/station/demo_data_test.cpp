// The demo post as the build packs it (data/, packed into the build's data
// root): the containers, the post's configuration, the track layout, the
// symbols it names and the vehicle base, each read by the program's own
// readers from the packed containers.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/attributes.h"
#include "core/base_obj.h"
#include "core/globals.h"
#include "core/log.h"
#include "core/messages.h"
#include "core/resources.h"
#include "core/sim_manager.h"
#include "core/text_file.h"
#include "core/text_pl.h"
#include "core/types.h"
#include "core/utils.h"
#include "station/axle_sections.h"
#include "station/symbols.h"
#include "station/utr_file.h"
#include "station/utr_records.h"
#include "station/vehicles.h"
#include "tests/support/temp_dir.h"

namespace demo_data_test {

namespace {

const std::string kRoot = std::string(ORVA_BUILD_DATA) + "/";
const std::string kPost = "Jarzebin_E";
const std::string kPostFolder = kRoot + "post/";
const std::string kPostArchive = kPost + ".ors";
const std::string kCommonFolder = kRoot + "app/";
const std::string kCommonArchive = "tsrk.ors";

// A member of a packed container; mode 2 never falls back to a loose file.
TOUArrayOfString Member(const std::string& Folder, const std::string& Archive, const std::string& Name)
{
    TOUArrayOfString lines;
    EXPECT_TRUE(LoadResourceText(Folder, Archive, Name, false, 2, lines)) << Archive << " / " << Name;
    return lines;
}

bool EndsWith(const std::string& Text, const std::string& End)
{
    return Text.size() >= End.size() && Text.compare(Text.size() - End.size(), End.size(), End) == 0;
}

class RecordingBoxes : public TOUMsgBoxProvider {
public:
    int32_t Show(const std::string& Caption, const std::string& Text, int32_t Flags) override
    {
        Shown.push_back(TOUTextMessage{Caption, Text, Flags});
        return IDOK;
    }
    std::vector<TOUTextMessage> Shown;
};

TEST(DemoData, ContainersAreCompleteAndSigned)
{
    for (const std::string& file : {kPostFolder + kPostArchive, kCommonFolder + kCommonArchive}) {
        SCOPED_TRACE(file);
        ASSERT_TRUE(std::filesystem::exists(file));
        EXPECT_TRUE(OUORSValidSigFrom(file));
    }
    // The layout builder refuses a common archive of another family; a post
    // signature ending in "_rob" would mark a draft.
    EXPECT_EQ(OUORSReadSigFrom(kCommonFolder + kCommonArchive).rfind("TSRK/", 0), 0u);
    const std::string postSig = OUORSReadSigFrom(kPostFolder + kPostArchive);
    EXPECT_FALSE(postSig.empty());
    EXPECT_FALSE(EndsWith(postSig, "_rob"));

    // The session takes the first member ending in ".cfg" as the post's
    // configuration and the member named after the post as its layout.
    TOUArrayOfString names;
    ASSERT_TRUE(OUORSGetFileListFrom(kPostFolder + kPostArchive, names));
    const auto cfg = std::find_if(names.begin(), names.end(), [](const std::string& n) { return EndsWith(n, ".cfg"); });
    ASSERT_NE(cfg, names.end());
    EXPECT_EQ(*cfg, kPost + ".cfg");
    EXPECT_TRUE(OUORSHasFileFrom(kPostFolder + kPostArchive, kPost + ".utr", false));
}

TEST(DemoData, PostConfigurationNamesThePost)
{
    TOUArrayOfString lines;
    ASSERT_TRUE(TORVASimManager::_LoadTextFile(kPostFolder + kPostArchive, kPost + ".cfg", lines, true, true));
    const TOUAttrArray info = TORVASimManager::_ParseInfoLine(lines);
    EXPECT_EQ(AttrGetStr(info, "postID", "", true), kPost);
    EXPECT_FALSE(AttrGetStr(info, "ver", "", true).empty());
    // The default date and time must be texts the clock accepts.
    EXPECT_GT(ParseDate(AttrGetStr(info, "defDate", "", true), -1, false), 0);
    EXPECT_GT(ParseDayTime(AttrGetStr(info, "defTime", "", true), -1.0), 0.0);
}

constexpr TORVABaseListOfObj* TSRKUTRBaz::*kListy[18] = {
    &TSRKUTRBaz::LsOdc,    &TSRKUTRBaz::LsZwr,    &TSRKUTRBaz::LsSekc,   &TSRKUTRBaz::LsWk,
    &TSRKUTRBaz::LsBramka, &TSRKUTRBaz::LsSygnSw, &TSRKUTRBaz::LsSygnKs, &TSRKUTRBaz::LsWsk,
    &TSRKUTRBaz::LsCT,     &TSRKUTRBaz::LsTorPoj, &TSRKUTRBaz::LsRg,     &TSRKUTRBaz::LsSygnDr,
    &TSRKUTRBaz::LsSymb,   &TSRKUTRBaz::LsKolo,   &TSRKUTRBaz::LsTekst,  &TSRKUTRBaz::LsTlo,
    &TSRKUTRBaz::LsBezier, &TSRKUTRBaz::LsPLinia,
};

// The demo layout read from the packed station archive into a parsed layout,
// with problem reports caught (message boxes recorded, the log under a
// temporary data root).
class DemoLayout : public ::testing::Test {
protected:
    void SetUp() override
    {
        savedDataDir_ = GDataDir;
        OUDebugLogToFile("");
        GDataDir = dir_.Path() + "/";
        SetMsgBoxProvider(&boxes_);
        for (size_t i = 0; i < 18; ++i) {
            listy_[i] = std::make_unique<TORVABaseListOfObj>();
            baz_.*kListy[i] = listy_[i].get();
        }
        baz_.Odczyt(Member(kPostFolder, kPostArchive, kPost + ".utr"));
    }
    void TearDown() override
    {
        OUDebugLogToFile("");
        SetMsgBoxProvider(nullptr);
        GDataDir = savedDataDir_;
    }

    static std::vector<std::string> Nazwy(const TORVABaseListOfObj* Lista)
    {
        std::vector<std::string> n;
        for (const TORVABaseObj* o : Lista->Items())
            if (o != nullptr) n.push_back(o->UName);
        return n;
    }
    template <class T>
    static std::vector<T*> Rekordy(const TORVABaseListOfObj* Lista)
    {
        std::vector<T*> r;
        for (TORVABaseObj* o : Lista->Items()) {
            T* t = dynamic_cast<T*>(o);
            if (t != nullptr) r.push_back(t);
        }
        return r;
    }

    TempDir dir_{"orva_demo"};
    std::string savedDataDir_;
    RecordingBoxes boxes_;
    std::unique_ptr<TORVABaseListOfObj> listy_[18];
    TSRKUTRBaz baz_;
};

TEST_F(DemoLayout, ReadsWithoutProblemsAndWithTheDocumentedElements)
{
    for (const TOUTextMessage& m : boxes_.Shown) ADD_FAILURE() << m.Caption << ": " << m.Text;
    EXPECT_FALSE(std::filesystem::exists(dir_ / kUTRLogFileName));

    // The names that data/README.md promises, list by list in file order.
    struct Lista {
        TORVABaseListOfObj* TSRKUTRBaz::*Pole;
        std::vector<std::string> Nazwy;
    };
    const Lista oczekiwane[] = {
        {&TSRKUTRBaz::LsOdc,
         {"Ol_gr", "Ol_szl", "z1a", "p12", "t1", "t2a", "t2b", "p34", "t4", "p21", "z2a", "Bz_szl", "Bz_gr", "Ol_db",
          "Ol_szl2"}},
        {&TSRKUTRBaz::LsZwr, {"1", "3", "2"}},
        {&TSRKUTRBaz::LsSekc, {}},
        {&TSRKUTRBaz::LsWk, {"wk4"}},
        {&TSRKUTRBaz::LsBramka, {}},
        {&TSRKUTRBaz::LsSygnSw, {"OA", "A", "C1", "C2", "Tm4", "B", "TOPL1", "TOPL2", "OL_JR_SWj", "JR_BZ_SWj"}},
        {&TSRKUTRBaz::LsSygnKs, {"D1", "D2", "OB"}},
        {&TSRKUTRBaz::LsWsk, {"W4_1p", "W4_1n", "W4_2p", "W4_2n", "W5_Ol", "W5_Bz"}},
        {&TSRKUTRBaz::LsCT, {"lA", "lB", "przW", "przE", "czL1", "czL2", "czL3", "skp_OL_JR_100"}},
        {&TSRKUTRBaz::LsTorPoj, {"shpA", "shpB"}},
        {&TSRKUTRBaz::LsRg, {"rg1", "rg2", "Db_P1_rgP", "Db_P1_rgL", "rg3", "rg4"}},
        {&TSRKUTRBaz::LsSygnDr, {"sd1", "sd2", "Db_P1_sd", "sd3", "sd4"}},
        {&TSRKUTRBaz::LsSymb, {"nastawnia"}},
        {&TSRKUTRBaz::LsKolo, {}},
        {&TSRKUTRBaz::LsTekst, {"napis"}},
        {&TSRKUTRBaz::LsTlo, {}},
        {&TSRKUTRBaz::LsBezier, {}},
        {&TSRKUTRBaz::LsPLinia, {"drogaW", "drogaE", "Db_P1_droga", "drogaL1", "drogaL2"}},
    };
    for (const Lista& l : oczekiwane) EXPECT_EQ(Nazwy(baz_.*l.Pole), l.Nazwy);

    // Every object on the track lies on an element that exists, within it.
    for (TORVABaseListOfObj* TSRKUTRBaz::*pole : {&TSRKUTRBaz::LsWk, &TSRKUTRBaz::LsSygnSw, &TSRKUTRBaz::LsSygnKs,
                                                   &TSRKUTRBaz::LsWsk, &TSRKUTRBaz::LsCT, &TSRKUTRBaz::LsTorPoj}) {
        for (const TUTRObjTor* o : Rekordy<TUTRObjTor>(baz_.*pole)) {
            SCOPED_TRACE(o->UName);
            EXPECT_EQ(o->Pol.Rodzaj, 1);
            EXPECT_GE(o->Pol.Nr, 0);
            EXPECT_GT(o->Pol.T, 0.0);
            EXPECT_LT(o->Pol.T, 1.0);
        }
    }
}

// The crossing keeper that the post configuration declares stands on the
// layout under the names the neighbour lines make of its lines: its track's
// joint, the crossing's detector (second name, joint and crossing) and the
// crossing's devices (second name, crossing and the listed name).
TEST_F(DemoLayout, CrossingKeeperOfTheConfigurationIsOnTheLayout)
{
    std::string drugaNazwa;
    std::vector<std::string> styki;
    std::vector<std::string> detektory;
    std::vector<std::pair<TORVABaseListOfObj*, std::string>> urzadzenia;
    TORVATextFileLineReader r;
    for (const std::string& l : Member(kPostFolder, kPostArchive, kPost + ".kfp")) {
        r.SplitLine(l);
        if (r.Count() < 3) continue;
        const std::string slowo = r.Str(0);
        if (slowo == "postd") drugaNazwa = r.Str(2);
        if (slowo == "postdtor") styki.push_back(r.Str(2));
        if (slowo != "postdprzej") continue;
        const std::string przejazd = r.Str(2);
        for (const std::string& s : styki) detektory.push_back(drugaNazwa + "_" + s + "_" + przejazd);
        for (int32_t i = 3; i < r.Count(); ++i) {
            TORVABaseListOfObj* lista = r.Name(i) == "SD" ? baz_.LsSygnDr : baz_.LsRg;
            if (r.Name(i) != "SD" && r.Name(i) != "RgP" && r.Name(i) != "RgL") continue;
            for (const std::string& n : SplitStr(r.Value(i), ",", true))
                urzadzenia.emplace_back(lista, drugaNazwa + "_" + przejazd + "_" + n);
        }
    }
    EXPECT_EQ(drugaNazwa, "Db");
    ASSERT_EQ(styki, std::vector<std::string>{"OL_JR"});
    ASSERT_EQ(urzadzenia.size(), 3u);

    std::set<std::string> stykiUkladu;
    std::set<std::string> eonUkladu;
    for (const TUTRBezier* o : Rekordy<TUTRBezier>(baz_.LsOdc)) {
        if (!o->GetAttr("styk").empty()) stykiUkladu.insert(o->GetAttr("styk"));
        if (!o->GetAttr("eon").empty()) eonUkladu.insert(o->GetAttr("eon"));
    }
    for (const std::string& s : styki) EXPECT_EQ(stykiUkladu.count(s), 1u) << s;
    EXPECT_EQ(eonUkladu, std::set<std::string>(detektory.begin(), detektory.end()));
    for (const auto& [lista, nazwa] : urzadzenia) EXPECT_NE(lista->ObjByName(nazwa), nullptr) << nazwa;
}

// Track ends meet the way the station model joins them (within 0.05 in x and
// in y): every end has exactly one partner, except the outer end (P3) of each
// boundary joint piece, where the model ends, and the buffer stop of siding 4.
TEST_F(DemoLayout, TrackEndsJoinUp)
{
    struct Koniec {
        std::string Opis;
        TNXMPoint3D P;
    };
    std::vector<Koniec> konce;
    std::set<std::string> wolne;  // ends that must have no partner
    for (const TUTRBezier* o : Rekordy<TUTRBezier>(baz_.LsOdc)) {
        konce.push_back({o->UName + ".P0", o->P0});
        konce.push_back({o->UName + ".P3", o->P3});
        if (!o->GetAttr("styk").empty()) wolne.insert(o->UName + ".P3");
    }
    for (const TUTRBezierZwr* z : Rekordy<TUTRBezierZwr>(baz_.LsZwr)) {
        konce.push_back({"zwr " + z->UName + ".P0", z->P0});
        konce.push_back({"zwr " + z->UName + ".P3", z->P3});
        konce.push_back({"zwr " + z->UName + ".P5", z->P5});
    }
    wolne.insert("t4.P3");
    ASSERT_EQ(wolne.size(), 3u);  // two boundary joints and the buffer stop

    for (const Koniec& a : konce) {
        int32_t partnerzy = 0;
        for (const Koniec& b : konce)
            if (&a != &b && std::fabs(a.P.x - b.P.x) < 0.05 && std::fabs(a.P.y - b.P.y) < 0.05) ++partnerzy;
        EXPECT_EQ(partnerzy, wolne.count(a.Opis) ? 0 : 1) << a.Opis;
    }
}

// The axle-counter sections run from their counting point onto the boundary
// joint piece, so that their counters are tied to the joint that the
// neighbouring post shares; on the way towards Olszanka they take in the
// crossing keeper's piece whole.
TEST_F(DemoLayout, AxleCounterSectionsReachTheBoundaryJoints)
{
    TSRKUTRLOsiSekcGen gen;
    gen.Generuj(baz_);
    const std::vector<TUTRSekc*> sekcje = Rekordy<TUTRSekc>(baz_.LsSekc);
    ASSERT_EQ(Nazwy(baz_.LsSekc), (std::vector<std::string>{"sOl", "sBz"}));

    struct Przypadek {
        std::string Sekcja, Czujnik, Styk;
        std::vector<std::string> Miedzy;  // whole pieces between the counting point's piece and the joint piece
    };
    const Przypadek przypadki[] = {{"sOl", "lA", "Ol_gr", {"Ol_db", "Ol_szl2"}}, {"sBz", "lB", "Bz_gr", {}}};
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.Sekcja);
        const auto* s = dynamic_cast<TUTRSekc*>(baz_.LsSekc->ObjByName(p.Sekcja));
        const auto* czujnik = dynamic_cast<TUTRObjTor*>(baz_.LsCT->ObjByName(p.Czujnik));
        const auto* styk = dynamic_cast<TUTRBezier*>(baz_.LsOdc->ObjByName(p.Styk));
        ASSERT_TRUE(s != nullptr && czujnik != nullptr && styk != nullptr);
        EXPECT_EQ(s->Typ, "losi");
        EXPECT_FALSE(styk->GetAttr("styk").empty());

        std::vector<TUTRSekcSegm*> segm;
        for (TUTRSekcSegm* g : *s->Segm) segm.push_back(g);
        ASSERT_EQ(segm.size(), 2u + p.Miedzy.size());
        // From the counting point to the end of its piece, then whole pieces
        // up to and including the joint piece.
        EXPECT_EQ(segm[0]->Od.Nr, czujnik->Pol.Nr);
        EXPECT_DOUBLE_EQ(segm[0]->Od.T, czujnik->Pol.T);
        std::vector<int32_t> cale;
        for (const std::string& n : p.Miedzy) cale.push_back(baz_.LsOdc->ObjByName(n)->NrID);
        cale.push_back(styk->NrID);
        for (size_t i = 0; i < cale.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(segm[i + 1]->Od.Nr, cale[i]);
            EXPECT_EQ(segm[i + 1]->Do.Nr, cale[i]);
            EXPECT_DOUBLE_EQ(std::fabs(segm[i + 1]->Do.T - segm[i + 1]->Od.T), 1.0);
        }
    }
}

// Every symbol the layout names (the default symbols of its sensors and
// track-to-train devices, the files of its placed symbols) is a member of
// the common archive and has something to draw; the archive holds no other.
TEST_F(DemoLayout, EverySymbolTheLayoutNamesReads)
{
    std::set<std::string> uzyte;
    for (TORVABaseListOfObj* TSRKUTRBaz::*pole : {&TSRKUTRBaz::LsCT, &TSRKUTRBaz::LsTorPoj, &TSRKUTRBaz::LsSymb}) {
        for (const TORVABaseObj* o : (baz_.*pole)->Items()) {
            const std::string nazwa = TSRKUTRBaz::UTRNazwaSymbolu(o->AttrArray);
            EXPECT_FALSE(nazwa.empty()) << o->UName;
            uzyte.insert(nazwa);
        }
    }
    EXPECT_EQ(uzyte, (std::set<std::string>{"czujnik_lo.obj", "czujnik_mp.obj", "shp.obj", "nastawnia.obj"}));

    for (const std::string& nazwa : uzyte) {
        SCOPED_TRACE(nazwa);
        TSRKRysSymb symbol;
        symbol.Wczytaj(Member(kCommonFolder, kCommonArchive, nazwa));
        EXPECT_GE(symbol.ZMax, 0);
        EXPECT_LT(symbol.MinX, symbol.MaxX);
        EXPECT_LT(symbol.MinY, symbol.MaxY);
    }

    TOUArrayOfString czlonki;
    ASSERT_TRUE(OUORSGetFileListFrom(kCommonFolder + kCommonArchive, czlonki));
    std::set<std::string> symbole;
    for (const std::string& n : czlonki)
        if (EndsWith(n, ".obj") || EndsWith(n, ".sym")) symbole.insert(n);
    EXPECT_EQ(symbole, uzyte);
}

TEST(DemoData, VehicleBaseReads)
{
    TSRKPojazdy baza;
    ASSERT_NO_THROW(baza.Wczytaj(Member(kCommonFolder, kCommonArchive, "pojazdy.txt")));
    EXPECT_EQ(baza.CountAssigned(), 8);

    // Series written as a train composition names them: electric, diesel and
    // multiple-unit traction, and wagon groups written with their length.
    struct Przypadek {
        std::string Element;
        std::string Poczatek;  // the normalised element text begins so
        std::string Naped;     // traction code, the triple's last item
    };
    const Przypadek przypadki[] = {
        {"EP07", "EP07[", "2"},
        {"ET22", "ET22[", "2"},
        {"SM42", "SM42[", "1"},
        {"ST44", "ST44[", "1"},
        {"EN57", "EN57[", "2"},
        {"WM15A", "WM15A[", "1"},
        {"wag. pas. 200 m", "wagony pas.[", "0"},
        {"wag. tow. 300 m", "wagony tow.[", "0"},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.Element);
        EXPECT_GE(baza.NrSerii(p.Poczatek.substr(0, p.Poczatek.size() - 1)), 0);
        const std::string t = baza.FElement(p.Element).Tekst;
        EXPECT_EQ(t.rfind(p.Poczatek, 0), 0u) << t;
        EXPECT_TRUE(EndsWith(t, "," + p.Naped)) << t;
    }
}

// The text holds the name as a word of its own: no letter, digit or "_"
// next to it (the bytes of Polish letters count as letters).
bool MaSlowo(const std::string& Tekst, const std::string& Slowo)
{
    const auto litera = [](char c) {
        const auto b = static_cast<unsigned char>(c);
        return std::isalnum(b) != 0 || c == '_' || b >= 0x80;
    };
    for (size_t p = Tekst.find(Slowo); p != std::string::npos; p = Tekst.find(Slowo, p + 1)) {
        const size_t k = p + Slowo.size();
        if ((p == 0 || !litera(Tekst[p - 1])) && (k == Tekst.size() || !litera(Tekst[k]))) return true;
    }
    return false;
}

std::string Plik(const std::string& Sciezka)
{
    std::ifstream f(Sciezka, std::ios::binary);
    EXPECT_TRUE(f.good()) << Sciezka;
    return std::string(std::istreambuf_iterator<char>(f), {});
}

// Every demo post has its documentation beside its station archive, made at
// build time from our sources: the post's description, which names every
// signal, points and derailer of the layout (the neighbours' own entry
// signals are theirs), the neighbours, the line blocks and the crossings,
// followed by its desk's part, which names the post's title on the start
// panel.
TEST_F(DemoLayout, EveryPostHasItsDocumentationNamingItsSignalsAndLines)
{
    const std::string zrodla = std::string(ORVA_TEST_DATA) + "/../../data/doku/";
    const std::string opis = Plik(zrodla + "Jarzebin.md");
    std::vector<std::string> nazwy = {"Olszanka", "Brzezie", "Dąbrowa", "Lipowa", "Ol", "Bz", "X", "1", "2", "4"};
    for (TORVABaseListOfObj* TSRKUTRBaz::*pole :
         {&TSRKUTRBaz::LsSygnSw, &TSRKUTRBaz::LsSygnKs, &TSRKUTRBaz::LsZwr, &TSRKUTRBaz::LsWk}) {
        for (const std::string& n : Nazwy(baz_.*pole))
            if (!EndsWith(n, "_SWj")) nazwy.push_back(n);
    }
    for (const std::string& n : nazwy) EXPECT_TRUE(MaSlowo(opis, n)) << n;

    int32_t posty = 0;
    for (const std::filesystem::directory_entry& e : std::filesystem::directory_iterator(kPostFolder)) {
        if (e.path().extension() != ".ors") continue;
        const std::string post = e.path().stem().string();
        SCOPED_TRACE(post);
        ++posty;
        const std::string pdf = Plik(kPostFolder + post + ".pdf");
        EXPECT_EQ(pdf.rfind("%PDF-", 0), 0u);
        EXPECT_NE(pdf.find("%%EOF"), std::string::npos);
        std::string tytul;
        for (const std::string& l : Member(kPostFolder, post + ".ors", post + ".info")) {
            if (l.rfind("tytul ", 0) == 0) tytul = l.substr(6);
        }
        tytul.erase(std::remove(tytul.begin(), tytul.end(), '"'), tytul.end());
        ASSERT_FALSE(tytul.empty());
        EXPECT_NE(Plik(zrodla + post + ".md").find("„" + tytul + "”"), std::string::npos) << tytul;
    }
    EXPECT_EQ(posty, 5);
}

}  // namespace

}  // namespace demo_data_test
