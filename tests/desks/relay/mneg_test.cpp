// The route-interlocking relay desk on small posts written to a temporary
// folder: the button names and delays it completes in the schema, its
// tables of numbered lamps, position buttons and counter groups; with a
// small station model the points buttons held 100 and 300 ms, a route set
// from a start button along the present points and released by its release
// button, section release buttons shared by two sections, the automatic
// routes' button, the areas with their consent and its withdrawal,
// track-circuit resets, NO and NP elements, the substitute signal and its
// counter and the console command "MNEG"; the
// indications of the interlocking and the field; the saved-state record.

#include "desks/relay/mneg.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/console.h"
#include "core/globals.h"
#include "core/log.h"
#include "core/resources.h"
#include "core/resources_writer.h"
#include "core/state_stream.h"
#include "core/stream.h"
#include "core/utils.h"
#include "field/tlbl.h"
#include "station/srk.h"
#include "tests/desks/relay/pulpit_stacja.h"
#include "tests/desks/relay/pulpit_wspolne.h"
#include "tests/interlocking/support/mzg_support.h"
#include "tests/support/temp_dir.h"
#include "tests/trains/support/trains_support.h"

namespace mneg_test {

namespace {

using mzgtest::M;

TOUArrayOfByte B(const std::string& s) { return TOUArrayOfByte(s.begin(), s.end()); }

std::string Tekst(const TOUArrayOfString& Linie)
{
    std::string t;
    for (const std::string& l : Linie) t += l + "\n";
    return t;
}

// Signal A leads over points 1 (circuit I1) to K1 on track T1 (plus) or
// K2 on T2 (minus); the signals N and R, off the tracks, have an NO and an
// NP element. R1 is a
// shunting area of the points, R2 one of T2's circuit joined with R1, L1 a
// local-control area of the points.
const TOUArrayOfString kSchemat = {
    M("msygn A", {-1, -1, 1, 1}, "p=1 m=1 sz=1 lnz=lnA"),
    M("mzw 1", {0, 2, 2, 1, 3, 1}, "it=I1 wopl=0 womi=0"),
    M("mtor T1", {1, 2, 4, 1}, "it=IT1"),
    M("mtor T2", {1, 3, 5, 1}, "it=IT2 szl=1"),
    M("msygn K1", {2, 2}, "kp=1 km=1"),
    M("msygn K2", {3, 2}, "kp=1 km=1"),
    M("muzal R1", {}, "rm=1"),
    M("muzal R2", {}, "rm=IT2 rmwewn=R1"),
    M("muzal L1", {}, "ln=1"),
    M("msygn N", {}, "kp=1 no=1 nno=NO1"),
    M("msygn R", {}, "kp=1 np=1 nnp=NP1"),
};

const char* const kUklad =
    "kn 1 1 0 0 0 Ac\n"
    "kn 2 1 0 0 0 Az\n"
    "kn 3 1 0 0 0 Ab\n"
    "kn 4 1 0 0 0 za\n"
    "kn 5 1 0 0 0 kr1\n"
    "kn 6 1 0 0 0 R1_dzrm\n"
    "kn 7 1 0 0 0 R1_zzrm\n"
    "kn 8 1 0 0 0 R2_dzrm\n"
    "kn 9 1 0 0 0 L1_ln\n"
    "kn 10 1 0 0 0 I1_zer\n"
    "kn 11 1 0 0 0 I1_ust\n"
    "kn 12 1 0 0 0 NO1\n"
    "kn 13 1 0 0 0 NP1\n"
    "kn 14 1 0 0 0 G_on\n"
    "kn 15 1 0 0 0 G_pn\n"
    "kn 16 1 0 0 0 G_wn\n"
    "kn 17 1 0 0 0 X1_urg\n"
    "sz 1 3 0 0 0 1knp\n"
    "sz 2 3 0 0 0 1knm\n"
    "sz 3 3 0 0 0 R1_zzrm\n"
    "sz 4 3 0 0 0 G_pn\n"
    "grsz 1 1 5 0 0 0 1w\n"
    "grsz 1 2 5 0 0 0 1p\n"
    "grsz 1 3 5 0 0 0 1m\n"
    "grsz 1 4 5 0 0 0 IT1\n"
    "grsz 1 5 5 0 0 0 IT2\n"
    "mier 10 200 40 40 20 20 15 2 0 0 180 4 -1 0 G_pn\n"
    "ln 1 9 0 0 I1_dzer\n"
    "ln 2 9 0 0 lnA\n"
    "ln 3 9 0 0 NP1\n"
    "ln 4 9 0 0 lnkr\n"
    "prz 1 12 0 0 0 0 sA\n"
    "prz 2 12 0 0 0 0 za\n"
    "prz 3 12 0 0 0 0 sAm\n"
    "prz 4 12 0 0 0 0 szA\n"
    "prz 5 12 0 0 0 0 1\n"
    "prz 6 12 0 0 0 0 kr1\n"
    "prz 7 12 0 0 0 0 R1_dzrm\n"
    "prz 8 12 0 0 0 0 R1_zzrm\n"
    "prz 9 12 0 0 0 0 R1_zwrm\n"
    "prz 10 12 0 0 0 0 R2_dzrm\n"
    "prz 11 12 0 0 0 0 L1_ln\n"
    "prz 12 12 0 0 0 0 I1_dzer\n"
    "prz 13 12 0 0 0 0 NO1\n"
    "prz 14 12 0 0 0 0 NP1\n"
    "prz 15 12 0 0 0 0 dzkr\n";

// Circuit I1 over points 1 (group G), T1 and T2 after it, signal A before
// it and the light signals K1 and K2 at the ends of T1 and T2.
const std::vector<std::string> kModel = {
    "odc pA 0 0 0 10 0 0 20 0 0 30 0 0",
    "zwr 1 30 0 0 40 0 0 50 0 0 60 0 0 50 1 0 60 3 0 it=I1 typn=e nn=G",
    "odc t1 60 0 0 70 0 0 80 0 0 90 0 0 it=IT1",
    "odc t2 60 3 0 70 5 0 80 7 0 90 9 0 it=IT2",
    "objt sygnsw A pA 25 0 typ=sem uk=zpcpb",
    "objt sygnsw K1 t1 25 0 typ=sem uk=zpcpb",
    "objt sygnsw K2 t2 25 0 typ=sem uk=zpcpb",
};

// Posts in a temporary data root: each a station archive with a desk
// picture, a layout and a schema.
class MNEGPosty : public pulpittest::TPulpitZeStacja {
protected:
    void SetUp() override
    {
        appDir_ = GAppDir;
        archiveOnly_ = OUORSArchiveOnly;
        GAppDir = dir.Path() + "/";
        OUORSArchiveOnly = false;
        std::filesystem::create_directories(dir / "post");
        std::string alt;
        while (ConsolePopCommand("MNEG", alt)) {
        }
    }
    void TearDown() override
    {
        d.reset();
        GAppDir = appDir_;
        OUORSArchiveOnly = archiveOnly_;
    }
    std::string Post(const std::string& Nazwa, const TOUArrayOfString& Schemat, const std::string& Uklad)
    {
        TMemoryStream s(OUORSBuild({{Nazwa + ".bmp", B("x")},
                                    {Nazwa + ".spp", B(Uklad)},
                                    {Nazwa + ".mzg", B(Tekst(Schemat))}},
                                   "POST/" + Nazwa));
        s.SaveToFile(dir / ("post/" + Nazwa + ".ors"));
        return dir / ("post/" + Nazwa);
    }
    // A desk of the post, loaded.
    std::unique_ptr<TMNEG> Biurko(const std::string& Sciezka)
    {
        auto b = std::make_unique<TMNEG>();
        b->SetUprPrzShift(true);
        b->SetUprPrzCtrl(true);
        b->WczytajPost(Sciezka);
        return b;
    }

    TMZG& G() { return d->GetMZG(); }
    TIntfUZ& U() { return d->GetIntfUZ(); }
    TPulpit& P() { return d->PulpitNast(); }
    bool Kn(const std::string& n) { return P().OutKn(P().NrKn(n)) != 0; }
    bool Miga(const std::string& n) { return P().MigaKn(P().NrKn(n)); }
    const TPtPrzycisk& Prz(const std::string& n) { return P().Przyciski().at(static_cast<std::size_t>(P().NrPrz(n))); }
    int32_t Licznik(const std::string& n) { return P().Liczniki().at(static_cast<std::size_t>(P().NrLn(n))).Wartosc; }

    TempDir dir;
    std::unique_ptr<TMNEG> d;

private:
    std::string appDir_;
    bool archiveOnly_ = false;
};

// ---- Loading: names, delays and tables ----

// Coupled points 3/4, 5ab/5cd and 7/8 (7 with its own button), single
// points 9; signals of the three kinds; two signals sharing the release
// button zx; a section; a BLC block; numbered lamps of tracks and points.
const TOUArrayOfString kSchematNazw = {
    M("mzw 4", {}, "sprz=3"),
    M("mzw 3", {}, "sprz=4"),
    M("mzw 5ab", {}, "sprz=5cd"),
    M("mzw 5cd", {}, "sprz=5ab"),
    M("mzw 7", {}, "sprz=8 prz=78"),
    M("mzw 8", {}, "sprz=7"),
    M("mzw 9", {}, "it=I9"),
    M("msygn A", {}, "p=1"),
    M("msygn Tm2", {}, "m=1"),
    M("msygn M7", {}, "m=1"),
    M("msygn B", {}, "p=1 sz=1 przs=startB"),
    M("msygn X1", {}, "p=1 przz=zx lnz=lnX"),
    M("msygn X2", {}, "p=1 przz=zx"),
    M("msekc G1"),
    M("mblin Ol", {}, "typ=BLC"),
    M("mtor T7", {}, "it=I7"),
    M("mtor T8", {}, "it=I8"),
    M("mprzej X"),
    M("mzw 11", {}, "sygwarob=12+,+"),
    M("mzw 12"),
    M("mzw W", {}, "typ=wk otwpl=1"),
};

const char* const kUkladNazw =
    "prz 1 1 1 0 0 0 3_4\n"
    "prz 2 1 1 0 0 0 sA\n"
    "prz 3 1 1 0 0 0 za\n"
    "prz 4 1 1 0 0 0 zG1\n"
    "prz 5 1 1 0 0 0 Ol_po\n"
    "prz 6 1 1 0 0 0 zx\n"
    "prz 7 1 1 0 0 0 dzien_pol1\n"
    "prz 8 1 1 0 0 0 dzien_pol12\n"
    "prz 9 1 1 0 0 0 _pol1\n"
    "prz 10 1 1 0 0 0 x_dskp\n"
    "prz 11 1 1 0 0 0 piz9\n"
    "prz 12 1 1 0 0 0 zwykly\n"
    "kn 1 2 0 0 0 I7_lz\n"
    "kn 2 2 0 0 0 I7_lz1\n"
    "kn 3 2 0 0 0 I7_lz2\n"
    "kn 4 2 0 0 0 I7_lu2\n"
    "kn 5 2 0 0 0 I8_lz\n"
    "kn 6 2 0 0 0 I8_lz2\n"
    "kn 7 2 0 0 0 I7_lk\n"
    "kn 8 2 0 0 0 9_lzw\n"
    "kn 9 2 0 0 0 9_lkp1\n"
    "kn 10 2 0 0 0 9_lkp2\n"
    "kn 11 2 0 0 0 zx\n"
    "kn 12 2 0 0 0 X_urg\n"
    "grsz 1 1 5 0 0 0 Ww\n"
    "ln 1 3 0 0 lnX\n"
    "anim 500 40 10 10 0 0 2 0 0 dzien\n";

TEST_F(MNEGPosty, LoadingCompletesTheButtonNamesAndSetsTheirDelays)
{
    d = Biurko(Post("Nazwy", kSchematNazw, kUkladNazw));
    TMZG& m = G();
    const struct {
        const char* ZW;
        const char* Prz;
    } zw[] = {{"3", "3_4"}, {"4", ""}, {"5ab", "5ab_5cd"}, {"5cd", ""}, {"7", "78"}, {"8", ""}, {"9", "9"}};
    for (const auto& z : zw) EXPECT_EQ(m.FWlascZW(m.FNrZW(z.ZW), "prz"), z.Prz) << z.ZW;
    const struct {
        const char* Sygn;
        const char* Klucz;
        const char* Wartosc;
    } sygn[] = {{"A", "przs", "sA"},       {"A", "przz", "za"},     {"A", "przsm", ""},      {"Tm2", "przsm", "sTm2"},
                {"Tm2", "przzm", "ztm2"}, {"Tm2", "przs", ""},     {"M7", "przsm", "sM7m"}, {"M7", "przzm", "zm7m"},
                {"B", "przs", "startB"},  {"B", "przsz", "szB"},   {"A", "przsz", ""}};
    for (const auto& s : sygn) EXPECT_EQ(m.FWlascSygn(m.FNrSygn(s.Sygn), s.Klucz), s.Wartosc) << s.Sygn << " " << s.Klucz;
    EXPECT_EQ(m.FWlascSekc(m.FNrSekc("G1"), "przz"), "zG1");

    const struct {
        const char* Prz;
        int16_t Wcisn, Wyc, ZwWcisn, ZwWyc;
    } czasy[] = {{"3_4", -300, -300, 100, 100}, {"sA", 500, 300, 100, 100}, {"za", 0, 600, 0, 0},
                 {"zG1", 0, 600, 0, 0},         {"zx", 0, 600, 0, 0},       {"Ol_po", 100, 0, 600, 0},
                 {"zwykly", 0, 0, 0, 0}};
    for (const auto& c : czasy) {
        const TPtPrzycisk& p = Prz(c.Prz);
        EXPECT_EQ(p.CzWcisn, c.Wcisn) << c.Prz;
        EXPECT_EQ(p.CzWyc, c.Wyc) << c.Prz;
        EXPECT_EQ(p.CzZwolnWcisn, c.ZwWcisn) << c.Prz;
        EXPECT_EQ(p.CzZwolnWyc, c.ZwWyc) << c.Prz;
    }
    // Click-latching of the "_dskp" and "piz" buttons, set before loading.
    EXPECT_TRUE(Prz("x_dskp").ShiftDozwWcisn);
    EXPECT_FALSE(Prz("zwykly").ShiftDozwWcisn);

    // Classification, the shared release button naming several signals.
    int32_t el = 0;
    TMNEGRodzajPrz r = przBrak;
    d->RozpoznajPrzycisk("zx", el, r);
    EXPECT_EQ(el, -2);
    EXPECT_EQ(r, przZwolnij);
    d->RozpoznajPrzycisk("kr78", el, r);
    EXPECT_EQ(el, m.FNrZW("7"));
    EXPECT_EQ(r, przKrZwr);
    d->RozpoznajPrzycisk("szB", el, r);
    EXPECT_EQ(r, przSz);
    d->RozpoznajPrzycisk("nic", el, r);
    EXPECT_EQ(r, przBrak);
    EXPECT_EQ(el, -1);
    // The counter of the shared button.
    ASSERT_EQ(d->GrLiczniki().size(), 1u);
    EXPECT_EQ(d->GrLiczniki()[0], (TOUArrayOfInteger{P().NrLn("lnX"), P().NrPrz("zx")}));
    // One position button: dzien_pol1.
    ASSERT_EQ(d->Pol().size(), 1u);
    EXPECT_EQ(d->Pol()[0].Przycisk, P().NrPrz("dzien_pol1"));
    EXPECT_EQ(d->Pol()[0].Klatka, 1);
}

TEST_F(MNEGPosty, NumberedFieldLampsFillTheReferenceTable)
{
    d = Biurko(Post("Nazwy", kSchematNazw, kUkladNazw));
    TMZG& m = G();
    TOUArrayOfInteger l;
    auto lampy = [&](int32_t Element, int32_t Wiersz) {
        d->RefID().Pobierz(Element, Wiersz, l);
        return l;
    };
    const int32_t t7 = m.FNrTor("T7"), t8 = m.FNrTor("T8"), z9 = m.FNrZW("9");
    // I7_lz and I7_lz1 share column 0, the later one stays; I7_lz2 column 1.
    EXPECT_EQ(lampy(t7, 0), (TOUArrayOfInteger{P().NrKn("I7_lz1"), P().NrKn("I7_lz2")}));
    EXPECT_EQ(lampy(t7, 2), (TOUArrayOfInteger{P().NrKn("I7_lu2")}));
    // A track has no detection row.
    EXPECT_TRUE(lampy(t7, 5).empty());
    // Without any lamp numbered 1 the search stops: I8_lz2 is not taken.
    EXPECT_EQ(lampy(t8, 0), (TOUArrayOfInteger{P().NrKn("I8_lz")}));
    // Points: the "w" row of "_lz" and the "p" row of "_lk".
    EXPECT_EQ(lampy(z9, 5), (TOUArrayOfInteger{P().NrKn("9_lzw")}));
    EXPECT_EQ(lampy(z9, 16), (TOUArrayOfInteger{P().NrKn("9_lkp1"), P().NrKn("9_lkp2")}));
    EXPECT_TRUE(lampy(z9, 22).empty());
    EXPECT_TRUE(d->JestKnTor());
    EXPECT_TRUE(d->JestKnZW());
}

TEST_F(MNEGPosty, MissingFilesRaiseBeforeAnythingChanges)
{
    TMNEG b;
    OUORSArchiveOnly = true;
    try {
        b.WczytajPost(dir / "post/Brak");
        ADD_FAILURE() << "no error";
    } catch (const EORVAError& e) {
        EXPECT_STREQ(e.what(), "TMNEG.WczytajPost: Brak wymaganych plików posterunku");
    }
    EXPECT_TRUE(b.PlikPostu.empty());
    EXPECT_EQ(b.GetMZG().FLiczbaModulow(), 0);
}

TEST_F(MNEGPosty, SharedReleaseLampsStayLitWhileAnySignalHoldsThem)
{
    d = Biurko(Post("Nazwy", kSchematNazw, kUkladNazw));
    const int32_t x1 = G().FNrSygn("X1"), x2 = G().FNrSygn("X2");
    TMZGStanSygn utw;
    utw.UtwPoc = utw.UtwP = true;
    const TMZGStanSygn wolny;
    G().OnZmianaSygn(&G(), x1, utw);
    G().OnZmianaSygn(&G(), x2, utw);
    EXPECT_TRUE(Kn("zx"));
    G().OnZmianaSygn(&G(), x1, wolny);
    EXPECT_TRUE(Kn("zx"));
    G().OnZmianaSygn(&G(), x2, wolny);
    EXPECT_FALSE(Kn("zx"));
}

TEST_F(MNEGPosty, AChangeOfPointsRefreshesThePointsWhoseIndicationDependsOnThem)
{
    d = Biurko(Post("Nazwy", kSchematNazw, kUkladNazw));
    const int32_t z11 = G().FNrZW("11"), z12 = G().FNrZW("12");
    TMZGStanZW s = DomyslnyStanZW(false);
    s.KnP = false;
    G().TabZW[static_cast<std::size_t>(z11)].Stan = s;
    // A change of 12 shows 11 again: its detection is worked out anew.
    G().OnZmianaZW(&G(), z12, DomyslnyStanZW(false));
    EXPECT_TRUE(G().FStanZW(z11).KnP);
    // 11 has no dependent: a change of it leaves 12 alone.
    G().TabZW[static_cast<std::size_t>(z12)].Stan = s;
    G().OnZmianaZW(&G(), z11, DomyslnyStanZW(false));
    EXPECT_FALSE(G().FStanZW(z12).KnP);
    EXPECT_FALSE(d->PmZW().PwOdswPow);
}

TEST_F(MNEGPosty, ADerailerOutOfItsOpenPositionShowsNoRouteLocking)
{
    d = Biurko(Post("Nazwy", kSchematNazw, kUkladNazw));
    TLBL lbl;
    d->Podlacz(nullptr, &lbl);
    const int32_t w = G().FNrZW("W");
    const int32_t g = P().NrGrSz("Ww");
    ASSERT_EQ(U().ObjListaA(uzWk, w, 0), g);
    // Shown for a state: detected plus (open) or minus, locked or not.
    auto pokaz = [&](bool Plus, bool Zamk) {
        TMZGStanZW s = DomyslnyStanZW(false);
        s.NastP = s.PolP = Plus;
        s.NastM = s.PolM = !Plus;
        s.It.UtwPoc = Zamk;
        G().OnZmianaZW(&G(), w, s);
        return std::make_pair(P().OutGrSz(g), P().MigaGrSz(g));
    };
    EXPECT_NE(pokaz(true, true), pokaz(true, false));
    EXPECT_EQ(pokaz(false, true), pokaz(false, false));
}

TEST_F(MNEGPosty, TheCrossingLampShowsWhileTheInterlockingHoldsIt)
{
    d = Biurko(Post("Nazwy", kSchematNazw, kUkladNazw));
    const int32_t x = G().FNrPrzej("X");
    TMZGStanPrzej s;
    s.Utw = true;
    G().OnZmianaPrzej(&G(), x, s);
    EXPECT_TRUE(Kn("X_urg"));
    s.Utw = false;
    s.Nast = true;
    G().OnZmianaPrzej(&G(), x, s);
    EXPECT_FALSE(Kn("X_urg"));
}

// ---- The desk with a station model ----

class MNEG : public MNEGPosty {
protected:
    void SetUp() override
    {
        MNEGPosty::SetUp();
        ModelProbny(kModel);
        d = Biurko(Post("Test", Schemat(), Uklad()));
        d->Podlacz(&srk, &lbl);
        d->OdswiezOdcinki();
        // Steps of 100 simulated ms.
        Pulpit(*d, 100, false);
        z1 = G().FNrZW("1");
        e1 = U().ObjElemModelu(uzZwr, z1);
        a = G().FNrSygn("A");
    }
    virtual TOUArrayOfString Schemat() const { return kSchemat; }
    virtual std::string Uklad() const { return kUklad; }
    // Button Nazwa held in position Poz for Ms simulated ms, then let go.
    void Trzymaj(const std::string& Nazwa, int8_t Poz, int32_t Ms)
    {
        const int32_t b = P().NrPrz(Nazwa);
        ASSERT_GE(b, 0) << Nazwa;
        P().WymusPrz(b, Poz);
        Krok(Ms / 100);
        P().WymusPrz(b, 0);
        Krok(2);
    }
    // The same with the points' release button pm1 held pulled.
    void ZwrotnicaPlusZwolniona()
    {
        P().WymusPrz(P().NrPrz("pm1"), PozWyciagniety);
        Krok(2);
        ZwrotnicaPlus();
        P().WymusPrz(P().NrPrz("pm1"), 0);
        Krok(2);
    }
    // Points 1 thrown to minus and back: detected in plus.
    void ZwrotnicaPlus()
    {
        Trzymaj("1", PozWyciagniety, 400);
        Krok(60);
        Trzymaj("1", PozWcisniety, 400);
        Krok(60);
    }
    std::vector<std::string> Przebiegi()
    {
        std::vector<std::string> w;
        for (const TMZGPrzebieg& r : G().PrzebZap) w.push_back(G().FNazwaSygn(r.SygnP) + "-" + G().FNazwaSygn(r.SygnK));
        return w;
    }

    int32_t z1 = -1, e1 = -1, a = -1;
};

TEST_F(MNEG, APointsButtonHeld100msCommandsAndHeld300msDrives)
{
    Krok(5);
    ASSERT_GE(e1, 0);
    ASSERT_TRUE(srk.FZwrPlus(e1));
    // Pulled 200 ms: the hold event sets minus in the interlocking only.
    Trzymaj("1", PozWyciagniety, 200);
    Krok(60);
    EXPECT_TRUE(G().FStanZW(z1).NastM);
    EXPECT_TRUE(srk.FZwrPlus(e1));
    EXPECT_FALSE(G().FStanZW(z1).KnM);
    // Pulled 400 ms: the points move, the field reports minus and the desk
    // hands the detection back; the minus slot lights.
    Trzymaj("1", PozWyciagniety, 400);
    Krok(60);
    EXPECT_TRUE(srk.FZwrMinus(e1));
    EXPECT_TRUE(G().FStanZW(z1).KnM);
    EXPECT_FALSE(G().FStanZW(z1).KnP);
    EXPECT_NE(P().OutSz(P().NrSz("1knm")), 0);
    EXPECT_EQ(P().OutSz(P().NrSz("1knp")), 0);
    // Pressed 400 ms: back to plus.
    Trzymaj("1", PozWcisniety, 400);
    Krok(60);
    EXPECT_TRUE(srk.FZwrPlus(e1));
    EXPECT_TRUE(G().FStanZW(z1).KnP);
    EXPECT_NE(P().OutSz(P().NrSz("1knp")), 0);
}

TEST_F(MNEG, AStartButtonSetsTheRouteAlongThePointsAndItsReleaseButtonReleasesIt)
{
    Krok(5);
    ZwrotnicaPlus();
    // Held 300 ms: too short, nothing.
    Trzymaj("sA", PozWcisniety, 300);
    Krok(5);
    EXPECT_TRUE(Przebiegi().empty());
    // Held 600 ms: the route to K1 along the points in plus; A clears.
    Trzymaj("sA", PozWcisniety, 600);
    Krok(30);
    EXPECT_EQ(Przebiegi(), (std::vector<std::string>{"A-K1"}));
    EXPECT_TRUE(Sygnal("A").Zezwala);
    EXPECT_TRUE(Kn("za"));
    EXPECT_TRUE(Kn("Az"));
    EXPECT_FALSE(Kn("Ac"));
    // The interlocking learns the proceed aspect from the field.
    const int32_t wysw = G().TabSygn[static_cast<std::size_t>(a)].Wysw;
    EXPECT_TRUE(wysw > 0 || wysw == -2 || wysw == -3) << wysw;
    // The start button pulled: A to stop, the route stays; pressed again, A
    // clears again.
    Trzymaj("sA", PozWyciagniety, 400);
    Krok(10);
    EXPECT_FALSE(Sygnal("A").Zezwala);
    EXPECT_EQ(Przebiegi(), (std::vector<std::string>{"A-K1"}));
    Trzymaj("sA", PozWcisniety, 600);
    Krok(30);
    EXPECT_TRUE(Sygnal("A").Zezwala);

    // The release button pulled 300 ms does nothing; 700 ms releases the
    // route, A to stop, its lamp dark, its counter counted.
    const int32_t ln = Licznik("lnA");
    Trzymaj("za", PozWyciagniety, 300);
    Krok(10);
    EXPECT_EQ(Przebiegi(), (std::vector<std::string>{"A-K1"}));
    Trzymaj("za", PozWyciagniety, 700);
    Krok(30);
    EXPECT_TRUE(Przebiegi().empty());
    EXPECT_FALSE(Sygnal("A").Zezwala);
    EXPECT_TRUE(Kn("Ac"));
    EXPECT_FALSE(Kn("za"));
    EXPECT_EQ(Licznik("lnA"), ln + 1);

    // With the points in minus the same button sets the route to K2.
    Trzymaj("1", PozWyciagniety, 400);
    Krok(60);
    Trzymaj("sA", PozWcisniety, 600);
    Krok(30);
    EXPECT_EQ(Przebiegi(), (std::vector<std::string>{"A-K2"}));
}

TEST_F(MNEG, AreasSwitchOnWithTheirJoinedAreasAndConsentIsWithdrawnAfterADelay)
{
    Krok(5);
    trains_test::TLosowanie los(trains_test::ZListy({5000}));
    const int32_t r1 = G().FNrRejonMan("R1"), r2 = G().FNrRejonMan("R2");
    // R2 switches R1 on with it.
    Trzymaj("R2_dzrm", PozWcisniety, 200);
    Krok(2);
    EXPECT_TRUE(G().FStanRejonMan(r1));
    EXPECT_TRUE(G().FStanRejonMan(r2));
    EXPECT_TRUE(Kn("R1_dzrm") && Kn("R2_dzrm"));
    // The release button switches R1 off at once.
    Trzymaj("R1_zwrm", PozWyciagniety, 200);
    Krok(2);
    EXPECT_FALSE(G().FStanRejonMan(r1));
    EXPECT_FALSE(Kn("R1_dzrm"));

    // Withdrawal: 8000 ms plus the draw (one draw of 0..11999).
    Trzymaj("R1_dzrm", PozWcisniety, 200);
    Trzymaj("R1_zzrm", PozWcisniety, 200);
    EXPECT_EQ(std::count(los.Granice.begin(), los.Granice.end(), 12000), 1);
    EXPECT_TRUE(Miga("R1_zzrm"));
    EXPECT_TRUE(P().MigaSz(P().NrSz("R1_zzrm")));
    const int32_t reszta = d->Rejony()[static_cast<std::size_t>(r1)].CzasZabierania;
    EXPECT_EQ(reszta, 13000 - 400);  // four steps since the press
    Krok(reszta / 100 - 1);
    EXPECT_TRUE(G().FStanRejonMan(r1));
    Krok(2);
    EXPECT_FALSE(G().FStanRejonMan(r1));
    EXPECT_FALSE(Miga("R1_zzrm") || Kn("R1_zzrm"));
    EXPECT_FALSE(d->Rejony()[static_cast<std::size_t>(r1)].Zabieranie);

    // Pulling the withdraw button cancels it; the area stays on.
    Trzymaj("R1_dzrm", PozWcisniety, 200);
    Trzymaj("R1_zzrm", PozWcisniety, 200);
    Trzymaj("R1_zzrm", PozWyciagniety, 200);
    Krok(200);
    EXPECT_TRUE(G().FStanRejonMan(r1));
    EXPECT_FALSE(Miga("R1_zzrm"));

    // A withdrawal that runs out over an area switched off meanwhile ends
    // too: its lamps do not blink on.
    Trzymaj("R1_zzrm", PozWcisniety, 200);
    Trzymaj("R1_zwrm", PozWyciagniety, 200);
    EXPECT_FALSE(Miga("R1_zzrm"));
    Trzymaj("R1_dzrm", PozWcisniety, 200);
    Trzymaj("R1_zzrm", PozWcisniety, 200);
    G().UstawRejonMan(r1, false, "", false);
    Krok(200);
    EXPECT_FALSE(Miga("R1_zzrm"));
    EXPECT_FALSE(d->Rejony()[static_cast<std::size_t>(r1)].Zabieranie);
}

TEST_F(MNEG, ALocalControlAreaTellsItsPointsAndTheyThrowOnlyLocally)
{
    Krok(5);
    std::vector<std::string> zgloszenia;
    d->OnZWZmianaLn = [&](TMNEG*, int32_t n, bool lns) {
        zgloszenia.push_back(G().FNazwaZW(n) + (lns ? "+" : "-"));
    };
    Trzymaj("L1_ln", PozWcisniety, 200);
    Krok(3);
    EXPECT_EQ(zgloszenia, (std::vector<std::string>{"1+"}));
    EXPECT_TRUE(Kn("L1_ln"));
    EXPECT_TRUE(d->LnZW(z1));
    // The desk's button does nothing now; the local control throws.
    Trzymaj("1", PozWyciagniety, 400);
    Krok(60);
    EXPECT_TRUE(srk.FZwrPlus(e1));
    d->PrzestawZwr(z1, false, true);
    Krok(60);
    EXPECT_TRUE(srk.FZwrMinus(e1));
    Trzymaj("L1_ln", PozWyciagniety, 200);
    Krok(3);
    EXPECT_EQ(zgloszenia, (std::vector<std::string>{"1+", "1-"}));
    // Outside the area the local control does nothing.
    d->PrzestawZwr(z1, true, false);
    Krok(60);
    EXPECT_TRUE(srk.FZwrMinus(e1));
}

TEST_F(MNEG, ResetsNoNpAndTheConsoleCommand)
{
    Krok(5);
    // The reset button counts one use per pull; the reset lamp blinks
    // while the circuit's reset flag is up, the fault lamp with fault 2.
    const int32_t i1 = G().FNrIt("I1");
    const int32_t ln = Licznik("I1_dzer");
    Trzymaj("I1_dzer", PozWyciagniety, 200);
    EXPECT_EQ(Licznik("I1_dzer"), ln + 1);
    TMZGStanyAw aw;
    aw.Aw2 = true;
    G().OnZmianaIt(&G(), i1, false, true, aw);
    EXPECT_TRUE(Miga("I1_zer") && Miga("I1_ust"));
    G().OnZmianaIt(&G(), i1, false, false, TMZGStanyAw{});
    EXPECT_FALSE(Kn("I1_zer") || Kn("I1_ust"));

    // NO: pressed sets it, the lamp follows the interlocking.
    const int32_t no = G().FNrNO("NO1");
    ASSERT_GE(no, 0);
    Trzymaj("NO1", PozWcisniety, 200);
    Krok(2);
    EXPECT_TRUE(Kn("NO1"));
    Trzymaj("NO1", PozWyciagniety, 200);
    Krok(2);
    EXPECT_FALSE(Kn("NO1"));
    // NP: pulled sets it (lamp and counter input on), pressed clears it.
    const int32_t np = G().FNrNP("NP1");
    ASSERT_GE(np, 0);
    const int32_t lnp = Licznik("NP1");
    Trzymaj("NP1", PozWyciagniety, 200);
    EXPECT_TRUE(G().FStanNP(np));
    EXPECT_TRUE(Kn("NP1"));
    Trzymaj("NP1", PozWcisniety, 200);
    EXPECT_FALSE(G().FStanNP(np));
    EXPECT_FALSE(Kn("NP1"));
    EXPECT_EQ(Licznik("NP1"), lnp + 1);

    // The console: "?" explains, "o 1" pulls the points button (the points
    // go to minus) and frees it 3 s later; an unknown button is ignored.
    const std::size_t od = OUDebugLog().Items().size();
    ConsoleSendCommand("MNEG", "?");
    Krok();
    std::vector<std::string> pomoc;
    for (std::size_t i = od; i < OUDebugLog().Items().size(); ++i)
        if (OUDebugLog().Items()[i].Category == "MNEG") pomoc.push_back(OUDebugLog().Items()[i].Text);
    EXPECT_EQ(pomoc, (std::vector<std::string>{"\"MNEG w <przycisk>\" - wciśnięcie przycisku",
                                              "\"MNEG o <przycisk>\" - wyciśgnięcie przycisku",
                                              "\"MNEG z <przycisk>\" - zwolnienie przycisku (lub samoczynnie po 3 s)"}));
    ConsoleSendCommand("MNEG", "o nic");
    Krok();
    EXPECT_EQ(d->CzasWymus(), 0);
    ConsoleSendCommand("MNEG", "o 1");
    Krok();
    EXPECT_EQ(P().StanZdalny(P().NrPrz("1")), PozWyciagniety);
    Krok(28);
    EXPECT_EQ(P().StanZdalny(P().NrPrz("1")), PozWyciagniety);
    Krok(1);
    EXPECT_EQ(P().StanZdalny(P().NrPrz("1")), 0);
    Krok(60);
    EXPECT_TRUE(srk.FZwrMinus(e1));
}

TEST_F(MNEG, TheSubstituteSignalButtonSwitchesItOnWhenPulledAndOffWhenPressed)
{
    Krok(5);
    const int32_t ea = U().ObjElemModelu(uzSygnSw, a);
    ASSERT_GE(ea, 0);
    Trzymaj("szA", PozWyciagniety, 200);
    Krok(3);
    EXPECT_GT(G().FCzasSzSygn(a), 0);
    EXPECT_TRUE(srk.SzWlaczony(ea));
    Trzymaj("szA", PozWcisniety, 200);
    Krok(3);
    EXPECT_EQ(G().FCzasSzSygn(a), 0);
    EXPECT_FALSE(srk.SzWlaczony(ea));
}

// ---- Indications ----

TEST_F(MNEG, PointsDetectionAlarmAndBell)
{
    Krok(5);
    TMZGStanZW s = G().FStanZW(z1);
    s.NastP = s.PolP = true;
    s.NastM = s.PolM = false;
    s.Alarm = false;
    G().OnZmianaZW(&G(), z1, s);
    EXPECT_TRUE(G().FStanZW(z1).KnP);
    EXPECT_FALSE(Kn("kr1"));
    EXPECT_FALSE(d->AlarmZW(z1));
    // Reported plus while commanded minus: no detection.
    s.NastP = false;
    s.NastM = true;
    G().OnZmianaZW(&G(), z1, s);
    EXPECT_FALSE(G().FStanZW(z1).KnP || G().FStanZW(z1).KnM);
    // The alarm takes the detection away, lights the alarm lamp, rings the
    // bell and feeds the counter "lnkr".
    G().UstawAlarmZW(z1, true);
    Krok(2);
    EXPECT_FALSE(G().FStanZW(z1).KnP || G().FStanZW(z1).KnM);
    EXPECT_TRUE(Kn("kr1"));
    EXPECT_TRUE(d->AlarmZW(z1));
    EXPECT_TRUE(d->DzwAlarm());
    EXPECT_TRUE(P().Liczniki().at(static_cast<std::size_t>(P().NrLn("lnkr"))).Wlaczony);
    // "dzkr" pulled silences the bell; the alarm reset button clears it.
    P().WymusPrz(P().NrPrz("dzkr"), PozWyciagniety);
    Krok(2);
    EXPECT_FALSE(d->DzwAlarm());
    P().WymusPrz(P().NrPrz("dzkr"), 0);
    Trzymaj("kr1", PozWyciagniety, 200);
    Krok(2);
    EXPECT_FALSE(G().FStanZW(z1).Alarm);
    EXPECT_FALSE(Kn("kr1"));
    EXPECT_FALSE(d->AlarmZW(z1));
    EXPECT_FALSE(P().Liczniki().at(static_cast<std::size_t>(P().NrLn("lnkr"))).Wlaczony);
}

TEST_F(MNEG, TracksSignalsAndPowerGroupsAsTheFieldShowsThem)
{
    Krok(5);
    // A track whose "szl" is "1" always shows locked; T1 shows free.
    const int32_t t2 = G().FNrTor("T2"), t1 = G().FNrTor("T1");
    TMZGStanTor wolny = G().FStanTor(t1);
    wolny.It.Zaj = false;
    wolny.It.UtwPoc = wolny.It.UtwMan = false;
    G().OnZmianaTor(&G(), t2, wolny);
    G().OnZmianaTor(&G(), t1, wolny);
    const int32_t g1 = P().OutGrSz(P().NrGrSz("IT1")), g2 = P().OutGrSz(P().NrGrSz("IT2"));
    EXPECT_NE(g1, g2);

    // Aspect codes of the signal as the field shows it.
    struct Przypadek {
        const char* Opis;
        void (*Ustaw)(TSRKStanSygSw& s);
        int32_t Kod;
        bool Ac, Az;
    };
    const Przypadek przypadki[] = {
        {"stop", [](TSRKStanSygSw& s) { s.Stoj = true; }, 0, true, false},
        {"100 before stop", [](TSRKStanSygSw& s) { s.Stoj = s.GrV100 = true; }, 100, true, false},
        {"60", [](TSRKStanSygSw& s) { s.Zezwala = s.GrV60 = true; }, 60, false, true},
        {"no limit", [](TSRKStanSygSw& s) { s.Zezwala = s.GrVMax = true; }, -2, false, true},
        {"second form", [](TSRKStanSygSw& s) { s.Zezwala = s.SamoP = s.GrVMax = true; }, -3, false, true},
        {"shunting", [](TSRKStanSygSw& s) { s.Biale = true; }, -4, false, false},
        {"dark", [](TSRKStanSygSw&) {}, -1, false, false},
    };
    for (const Przypadek& c : przypadki) {
        TSRKStanSygSw s;
        c.Ustaw(s);
        U().OnKnSygnSw(&U(), a, s);
        EXPECT_EQ(G().TabSygn[static_cast<std::size_t>(a)].Wysw, c.Kod) << c.Opis;
        EXPECT_EQ(Kn("Ac"), c.Ac) << c.Opis;
        EXPECT_EQ(Kn("Az"), c.Az) << c.Opis;
    }

    // The power group's voltage: lamps and gauge.
    const int32_t nn = U().ObjZnajdz(uzNN, "G");
    ASSERT_GE(nn, 0);
    U().OnZmianaPN(&U(), nn, 20);
    EXPECT_TRUE(Kn("G_pn"));
    EXPECT_FLOAT_EQ(P().Mierniki().at(static_cast<std::size_t>(P().NrMier("G_pn"))).Docelowa, 0.5f);
    U().OnZmianaPN(&U(), nn, 80);
    EXPECT_FLOAT_EQ(P().Mierniki().at(static_cast<std::size_t>(P().NrMier("G_pn"))).Docelowa, 1.0f);
    U().OnZmianaPN(&U(), nn, 0);
    EXPECT_FALSE(Kn("G_pn"));
    U().OnZmianaNN(&U(), nn, false);
    EXPECT_TRUE(Kn("G_on"));
    EXPECT_FALSE(Kn("G_wn"));
    EXPECT_FALSE(d->TablNast().Stan(nn));
    U().OnZmianaNN(&U(), nn, true);
    EXPECT_FALSE(Kn("G_on"));
    EXPECT_TRUE(Kn("G_wn"));
    EXPECT_TRUE(d->TablNast().Stan(nn));
}

// ---- Saved state ----

TEST_F(MNEG, TheRecordReadsBackAndARefusedRecordLeavesTheDeskAsItWas)
{
    Krok(5);
    ZwrotnicaPlus();
    Trzymaj("sA", PozWcisniety, 600);
    Krok(30);
    ASSERT_EQ(Przebiegi(), (std::vector<std::string>{"A-K1"}));
    Trzymaj("R1_dzrm", PozWcisniety, 200);
    Trzymaj("R1_zzrm", PozWcisniety, 200);
    TMemoryStream s1;
    d->ZapisStanu(s1);
    // The end marks.
    const TOUArrayOfByte bajty = s1.Bytes();
    ASSERT_GE(bajty.size(), 2u);
    EXPECT_EQ(bajty[bajty.size() - 1], 0);
    EXPECT_EQ(bajty[bajty.size() - 2], 0);

    // A second desk of the same post reads it and writes the same bytes.
    TSRK srk2;
    trains_test::Wczytaj(srk2, kModel);
    TLBL lbl2;
    auto d2 = Biurko(dir / "post/Test");
    d2->Podlacz(&srk2, &lbl2);
    TMemoryStream przed;
    d2->ZapisStanu(przed);
    auto jakPrzed = [&] {
        TMemoryStream teraz;
        d2->ZapisStanu(teraz);
        return teraz.Bytes() == przed.Bytes();
    };

    // Refusals leave it as it was: a last end mark other than 0 (false),
    // a record cut short (the read error), another post (its own error).
    TOUArrayOfByte zly = bajty;
    zly[zly.size() - 1] ^= 1;
    TMemoryStream s3(zly);
    EXPECT_FALSE(d2->OdczytStanu(s3));
    EXPECT_TRUE(jakPrzed());
    TOUArrayOfByte krotki = bajty;
    krotki.resize(krotki.size() - 3);
    TMemoryStream s4(krotki);
    try {
        d2->OdczytStanu(s4);
        ADD_FAILURE() << "no error";
    } catch (const EORVAError& e) {
        EXPECT_STREQ(e.what(), "TMNEG.OdczytStanu: błąd odczytu stanu");
    }
    EXPECT_TRUE(jakPrzed());
    TMemoryStream s5;
    StreamWriteStr(s5, "post/Inny");
    s5.SetPosition(0);
    try {
        d2->OdczytStanu(s5);
        ADD_FAILURE() << "no error";
    } catch (const EORVAError& e) {
        EXPECT_STREQ(e.what(), "TMNEG.OdczytStanu: niezgodny plik posterunku");
    }

    s1.SetPosition(0);
    ASSERT_TRUE(d2->OdczytStanu(s1));
    TMemoryStream s2;
    d2->ZapisStanu(s2);
    EXPECT_EQ(s1.Bytes(), s2.Bytes());
    EXPECT_EQ(d2->GetMZG().PrzebZap.size(), 1u);
    EXPECT_TRUE(d2->Rejony()[static_cast<std::size_t>(d2->GetMZG().FNrRejonMan("R1"))].Zabieranie);
}

// ---- The route-setting panel, points release buttons, shunting release ----

// The same post with the route-setting panel ("przebnast"), the shunting
// release ("manzps"), a release button pm1 of points 1, the panel's lamps,
// switch and track buttons, the day and night switch and a fuse button.
class MNEGPanel : public MNEG {
protected:
    TOUArrayOfString Schemat() const override
    {
        TOUArrayOfString s = {"wlasc przebnast=1", "wlasc manzps=1"};
        for (const std::string& l : kSchemat) s.push_back(l);
        s[3] = M("mzw 1", {0, 2, 2, 1, 3, 1}, "it=I1 wopl=0 womi=0 pmzwr=pm1");
        return s;
    }
    std::string Uklad() const override
    {
        return std::string(kUklad) +
               "kn 20 1 0 0 0 pn_wl\n"
               "kn 21 1 0 0 0 pn_zaj\n"
               "kn 22 1 0 0 0 pm1\n"
               "kn 23 1 0 0 0 zam\n"
               "sz 5 3 0 0 0 pm1\n"
               "anim 500 40 10 10 0 0 2 0 0 pn_wl\n"
               "prz 20 12 0 0 0 0 pn_wl_pol1\n"
               "prz 21 12 0 0 0 0 pn_wl_pol0\n"
               "prz 22 12 0 0 0 0 pn_tor_K1\n"
               "prz 23 12 0 0 0 0 pm1\n"
               "prz 24 12 0 0 0 0 1_on\n"
               "prz 25 12 0 0 0 0 1_wn\n"
               "prz 26 12 0 0 0 0 zam\n";
    }
};

TEST_F(MNEGPanel, ThePanelIsAttachedAndSwitchedByItsPositionButtons)
{
    Krok(5);
    EXPECT_TRUE(d->PN().Aktywny);
    EXPECT_FALSE(d->PN().Wlaczony);
    Trzymaj("pn_wl_pol1", PozWcisniety, 200);
    EXPECT_TRUE(d->PN().Wlaczony);
    EXPECT_EQ(P().AnimKlatka(P().NrAnim("pn_wl")), 1);
    EXPECT_TRUE(Kn("pn_wl"));
    // A start button and a track button together set the route.
    ZwrotnicaPlusZwolniona();
    P().WymusPrz(P().NrPrz("sA"), PozWcisniety);
    Krok(6);
    P().WymusPrz(P().NrPrz("pn_tor_K1"), PozWcisniety);
    Krok(2);
    P().WymusPrz(P().NrPrz("sA"), 0);
    P().WymusPrz(P().NrPrz("pn_tor_K1"), 0);
    Krok(30);
    EXPECT_EQ(Przebiegi(), (std::vector<std::string>{"A-K1"}));
    EXPECT_TRUE(Sygnal("A").Zezwala);
    Trzymaj("pn_wl_pol0", PozWcisniety, 200);
    EXPECT_FALSE(d->PN().Wlaczony);
}

TEST_F(MNEGPanel, PointsWithAReleaseButtonMoveOnlyWhileItIsPulled)
{
    Krok(5);
    ASSERT_EQ(d->PmZwr()[static_cast<std::size_t>(z1)], P().NrPrz("pm1"));
    // Marked for click-latching as the desk was loaded with UprPrzShift.
    EXPECT_TRUE(Prz("pm1").ShiftDozwWyc);
    Trzymaj("1", PozWyciagniety, 400);
    Krok(60);
    EXPECT_TRUE(srk.FZwrPlus(e1));
    // Pulled, its lamp and slot lamp light and the points move even with
    // their circuit occupied.
    G().UstawStanIt(G().FNrIt("I1"), true, false);
    P().WymusPrz(P().NrPrz("pm1"), PozWyciagniety);
    Krok(2);
    EXPECT_TRUE(Kn("pm1"));
    EXPECT_NE(P().OutSz(P().NrSz("pm1")), 0);
    Trzymaj("1", PozWyciagniety, 400);
    Krok(60);
    EXPECT_TRUE(srk.FZwrMinus(e1));
    P().WymusPrz(P().NrPrz("pm1"), 0);
    Krok(2);
    EXPECT_FALSE(Kn("pm1"));
    EXPECT_EQ(P().OutSz(P().NrSz("pm1")), 0);
}

TEST_F(MNEGPanel, FuseButtonsSwitchThePointsFuseOffAndOn)
{
    Krok(5);
    EXPECT_TRUE(d->TablNast().Klucz(z1));
    Trzymaj("1_on", PozWcisniety, 200);
    EXPECT_FALSE(U().ZwrOdmknieta(z1));
    Trzymaj("1_wn", PozWyciagniety, 200);
    EXPECT_TRUE(U().ZwrOdmknieta(z1));
}

TEST_F(MNEGPanel, PullingAShuntingStartButtonWithManzpsReleasesTheRoute)
{
    Krok(5);
    ZwrotnicaPlusZwolniona();
    EXPECT_TRUE(G().NastawPrzebZSygn(G().FModulSygn(a), true, false, false));
    Krok(30);
    ASSERT_EQ(Przebiegi(), (std::vector<std::string>{"A-K1"}));
    EXPECT_TRUE(Kn("zam"));
    Trzymaj("sAm", PozWyciagniety, 400);
    Krok(30);
    EXPECT_TRUE(Przebiegi().empty());
    EXPECT_FALSE(Kn("zam"));
}

// Points 1 lead A into two sections of their own, G1 to T1 and G2 to T2,
// which share the release button zG (and its lamp and counter lnG); A may
// run its routes automatically ("sm") and has the substitute-signal
// counter szA.
class MNEGSekcje : public MNEG {
protected:
    TOUArrayOfString Schemat() const override
    {
        TOUArrayOfString s = kSchemat;
        s[0] = M("msygn A", {-1, -1, 1, 1}, "p=1 m=1 sz=1 lnz=lnA sm=1");
        s[1] = M("mzw 1", {0, 2, 11, 1, 12, 1}, "it=I1 wopl=0 womi=0");
        s[2] = M("mtor T1", {11, 2, 4, 1}, "it=IT1");
        s[3] = M("mtor T2", {12, 2, 5, 1}, "it=IT2");
        s.push_back(M("msekc G1", {1, 2, 2, 1}, "przz=zG lnz=lnG"));
        s.push_back(M("msekc G2", {1, 3, 3, 1}, "przz=zG lnz=lnG"));
        return s;
    }
    std::string Uklad() const override
    {
        return std::string(kUklad) +
               "kn 20 1 0 0 0 zG\n"
               "sz 5 3 0 0 0 smA\n"
               "ln 5 9 0 0 lnG\n"
               "ln 6 9 0 0 szA\n"
               "prz 20 12 0 0 0 0 zG\n"
               "prz 21 12 0 0 0 0 smA\n";
    }
    bool Zamkniety(const char* Tor) { return G().FStanTor(G().FNrTor(Tor)).It.UtwPoc; }
    bool Wlaczony(const std::string& n)
    {
        return P().Liczniki().at(static_cast<std::size_t>(P().NrLn(n))).Wlaczony;
    }
};

TEST_F(MNEGSekcje, ASectionReleaseButtonStopsTheSignalAndReleasesItsSection)
{
    Krok(5);
    const int32_t g1 = G().FNrSekc("G1"), g2 = G().FNrSekc("G2");
    ASSERT_GE(g1, 0);
    ASSERT_GE(g2, 0);
    int32_t el = -1;
    TMNEGRodzajPrz rodzaj = przBrak;
    d->RozpoznajPrzycisk("zG", el, rodzaj);
    EXPECT_EQ(rodzaj, przZwolnijSekc);
    EXPECT_EQ(el, -2);
    // Its counter is driven by the button.
    ASSERT_EQ(d->GrLiczniki().size(), 2u);
    EXPECT_EQ(d->GrLiczniki()[1], (TOUArrayOfInteger{P().NrLn("lnG"), P().NrPrz("zG")}));

    ZwrotnicaPlus();
    Trzymaj("sA", PozWcisniety, 600);
    Krok(30);
    ASSERT_EQ(Przebiegi(), (std::vector<std::string>{"A-K1"}));
    EXPECT_TRUE(G().FStanSekc(g1).Utw && G().FStanSekc(g1).Poc);
    EXPECT_FALSE(G().FStanSekc(g2).Utw);
    EXPECT_TRUE(Kn("zG"));
    EXPECT_TRUE(Sygnal("A").Zezwala);
    const int32_t ln = Licznik("lnG");

    // Pulled 300 ms, short of its 600 ms pull: nothing happens.
    Trzymaj("zG", PozWyciagniety, 300);
    Krok(10);
    EXPECT_TRUE(Sygnal("A").Zezwala);
    EXPECT_TRUE(G().FStanSekc(g1).Utw);
    EXPECT_EQ(Licznik("lnG"), ln);
    // With a hold delay (a negative pull delay) the hold event 100 ms into
    // the pull puts A to stop and leaves the section locked.
    const int32_t zG = P().NrPrz("zG");
    P().UstawCzasyPrz(zG, 0, -600, 0, 0);
    Trzymaj("zG", PozWyciagniety, 300);
    Krok(10);
    EXPECT_FALSE(Sygnal("A").Zezwala);
    EXPECT_TRUE(G().FStanSekc(g1).Utw);
    EXPECT_TRUE(Zamkniety("T1"));
    EXPECT_TRUE(Kn("zG"));
    EXPECT_EQ(Licznik("lnG"), ln);
    // Pulled 700 ms: the section G1 and its track released, the points'
    // section before it still locked; the lamp goes dark.
    Trzymaj("zG", PozWyciagniety, 700);
    Krok(30);
    EXPECT_FALSE(G().FStanSekc(g1).Utw);
    EXPECT_FALSE(Zamkniety("T1"));
    EXPECT_TRUE(G().FStanZW(z1).It.UtwPoc);
    EXPECT_FALSE(Kn("zG"));
    EXPECT_EQ(Licznik("lnG"), ln + 1);
}

TEST_F(MNEGSekcje, TheAutomaticRouteButtonTurnsTheRouteGroupOnAndOff)
{
    Krok(5);
    int32_t el = -1;
    TMNEGRodzajPrz rodzaj = przBrak;
    d->RozpoznajPrzycisk("smA", el, rodzaj);
    EXPECT_EQ(rodzaj, przSamoczynny);
    EXPECT_EQ(el, a);
    ZwrotnicaPlus();
    Trzymaj("sA", PozWcisniety, 600);
    Krok(30);
    ASSERT_EQ(Przebiegi(), (std::vector<std::string>{"A-K1"}));
    const int32_t sm = P().NrSz("smA");
    EXPECT_EQ(P().OutSz(sm), 0);
    // Pressed: the route from A runs automatically; its slot lamp shows
    // state 4, or 1 for a signal whose "smk" is "b". Pulled: back to
    // normal, the route stays.
    const struct {
        const char* Smk;
        int32_t Stan;
    } przypadki[] = {{"", 4}, {"b", 1}};
    for (const auto& c : przypadki) {
        G().UstawWlascSygn(a, "smk", c.Smk);
        Trzymaj("smA", PozWcisniety, 200);
        Krok(5);
        EXPECT_TRUE(G().FStanSygn(a).Grupa) << c.Smk;
        EXPECT_EQ(P().OutSz(sm), c.Stan) << c.Smk;
        Trzymaj("smA", PozWyciagniety, 200);
        Krok(5);
        EXPECT_FALSE(G().FStanSygn(a).Grupa) << c.Smk;
        EXPECT_EQ(P().OutSz(sm), 0) << c.Smk;
        EXPECT_EQ(Przebiegi(), (std::vector<std::string>{"A-K1"})) << c.Smk;
    }
}

TEST_F(MNEGSekcje, TheSubstituteSignalCounterCountsEachUseWhenItEnds)
{
    Krok(5);
    const int32_t ln = Licznik("szA");
    EXPECT_FALSE(Wlaczony("szA"));
    Trzymaj("szA", PozWyciagniety, 200);
    Krok(3);
    EXPECT_TRUE(Wlaczony("szA"));
    EXPECT_EQ(Licznik("szA"), ln);
    Trzymaj("szA", PozWcisniety, 200);
    Krok(3);
    EXPECT_FALSE(Wlaczony("szA"));
    EXPECT_EQ(Licznik("szA"), ln + 1);
    // Pressed again while off: nothing to count.
    Trzymaj("szA", PozWcisniety, 200);
    Krok(3);
    EXPECT_EQ(Licznik("szA"), ln + 1);
}

}  // namespace

}  // namespace mneg_test
