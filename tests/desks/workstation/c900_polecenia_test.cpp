// The C900 command interpreter: the grammar, the known and special codes,
// and commands on the demo post JarzebinK_C900 with its station model and
// line blocks (layout and schema from the build's packed archives): STOP and
// OSTOP with their register entries, routes from two signals and the
// refused forms, the route releases by what starts, ends and is occupied
// at the signal, the two-stage special commands with their 25 s (the whole
// "OUZ-" family, an initiation of several elements, the bar's "P" and
// "SPEC"), closures, train numbers (and where the diagram shows them),
// empty codes; the diagram's only clock is the bar's.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "core/console.h"
#include "core/globals.h"
#include "core/resources.h"
#include "desks/relay/linie_pulpitu.h"
#include "desks/workstation/c900.h"
#include "field/tlbl.h"
#include "station/srk.h"

namespace c900_polecenia_test {

namespace {

TEST(C900Gramatyka, RozbiorPolecen)
{
    const struct {
        const char* Tekst;
        std::vector<TMNC900UNazwa> Elementy;
        TOUArrayOfString Parametry;
        const char* Kod;
    } Przypadki[] = {
        {"JR,A,STOJ", {{"JR", "A"}}, {}, "STOJ"},
        {"JR,A,JR,D1,POC", {{"JR", "A"}, {"JR", "D1"}}, {}, "POC"},
        {"JR,A,JR, ZDP ", {{"JR", "A"}}, {}, "ZDP"},  // the odd station is dropped
        {"JR,TT1,NPW,12 34", {{"JR", "TT1"}}, {"12 34"}, "NPW"},
        {"JR,TT1,NPZ,1,2", {{"JR", "TT1"}}, {"1", "2"}, "NPZ"},
        {"JR,ZA,NPW,1", {{"JR", "ZA"}}, {}, "1"},  // not a track: plain pairs, "NPW" unpaired
        {"JR,A,", {{"JR", "A"}}, {}, ""},
        {"STOJ", {}, {}, "STOJ"},
        {"", {}, {}, ""},
    };
    for (const auto& p : Przypadki) {
        SCOPED_TRACE(p.Tekst);
        std::vector<TMNC900UNazwa> e;
        TOUArrayOfString par;
        std::string kod;
        TMNC900::RozbierzPolecenie(p.Tekst, e, par, kod);
        EXPECT_EQ(e, p.Elementy);
        EXPECT_EQ(par, p.Parametry);
        EXPECT_EQ(kod, p.Kod);
    }
}

TEST(C900Gramatyka, KodyZnaneISpecjalne)
{
    const struct {
        const char* Kod;
        bool Znany;
        bool Specjalny;
    } Przypadki[] = {
        {"STOP", true, false},  {"ZW", true, true},     {"OUZ-X", true, true}, {"Z-X", true, false},
        {"ZEROLO", true, true}, {"WPS", true, false},   {"DPZ", true, true},   {"PZ", true, false},
        {"NPZ", true, false},   {"XYZ", false, false},  {"", false, false},    {"ZW*", false, false},
        // The opening family is special whatever follows the hyphen.
        {"OUZ-", false, true},  {"OUZ-Y", false, true}, {"OUZ-X*", false, false}, {"Z-", false, false},
    };
    for (const auto& p : Przypadki) {
        SCOPED_TRACE(p.Kod);
        EXPECT_EQ(TMNC900::PolecenieZnane(p.Kod), p.Znany);
        EXPECT_EQ(TMNC900::PolecenieSpecjalne(p.Kod), p.Specjalny);
    }
}

class PoleceniaC900 : public ::testing::Test {
protected:
    PoleceniaC900() { SetSRKTickSource([this] { return tick; }); }
    ~PoleceniaC900() override
    {
        s.reset();
        SetSRKTickSource(nullptr);
        GAppDir = appDir_;
    }
    void SetUp() override
    {
        appDir_ = GAppDir;
        GAppDir = std::string(ORVA_BUILD_DATA) + "/";
        TOUArrayOfString uklad;
        ASSERT_TRUE(LoadResourceText(std::string(ORVA_BUILD_DATA) + "/post", "Jarzebin_E.ors", "Jarzebin_E.utr",
                                     false, 0, uklad));
        srk.WczytajUklad(uklad);
        srk.Tempo = 1.0f;
        srk.FOstatniTick = tick;
        for (int32_t g = 0; g < srk.LiczbaNN(); ++g)
            srk.WlaczNN(g);
        s = std::make_unique<TMNC900>(std::string(ORVA_BUILD_DATA) + "/app");
        s->WczytajPost(std::string(ORVA_BUILD_DATA) + "/post/JarzebinK_C900");
        s->Podlacz(&srk, &lbl);
        OdswiezOdcinkiPola(s->GetIntfUZ());
        Krok(5000);
    }
    void Krok(int32_t Ms)
    {
        for (int32_t t = 0; t < Ms; t += 100) {
            tick += 100;
            czas += 100 / 86400000.0;
            srk.Krok();
            lbl.Krok(100, 100);
            s->Krok(100, 100, czas);
        }
    }
    // One step of Ms simulated ms.
    void KrokMs(int32_t Ms)
    {
        tick += static_cast<uint64_t>(Ms);
        czas += Ms / 86400000.0;
        srk.Krok();
        lbl.Krok(Ms, Ms);
        s->Krok(Ms, Ms, czas);
    }
    // Interprets the command; the answer on "KOM".
    std::string P(const std::string& Polecenie)
    {
        s->UstawTekst("KOM", "-");
        s->FInterpretuj(Polecenie);
        return s->Tekst("KOM");
    }
    static std::string Tak(const std::string& p) { return "Polecenie " + p + " zaakceptowane"; }
    static std::string Nie(const std::string& p) { return "Polecenie " + p + " odrzucone"; }
    TMZGStanSygn Sygnal(const std::string& n) { return s->GetMZG().FStanSygn(s->GetMZG().FNrSygn(n)); }

    uint64_t tick = 1000000;
    double czas = 0.25;
    TSRK srk;
    TLBL lbl;
    std::unique_ptr<TMNC900> s;

private:
    std::string appDir_;
};

TEST_F(PoleceniaC900, StopIOstopZWpisemDoRejestru)
{
    const size_t n = s->Komunikaty().size();
    EXPECT_EQ(P("jr,a,stop"), Tak("JR,A,STOP"));
    EXPECT_TRUE(Sygnal("A").Stop);
    EXPECT_EQ(P("JR,A,STOP"), Nie("JR,A,STOP"));
    EXPECT_EQ(P("JR,A,OSTOP"), Tak("JR,A,OSTOP"));
    EXPECT_FALSE(Sygnal("A").Stop);
    ASSERT_EQ(s->Komunikaty().size(), n + 2);
    const TMNC900Komunikat& k = s->Komunikaty().back();
    EXPECT_EQ(k.Zdarzenie, "OSTOP");
    EXPECT_EQ(k.Element, "JR JR A");
    EXPECT_EQ(k.Stacja, "JR");
    EXPECT_EQ(k.Kolor, 0);
    // Points by "Z" + name; an unknown element and an empty code.
    EXPECT_EQ(P("JR,Z1,STOP"), Tak("JR,Z1,STOP"));
    EXPECT_TRUE(s->GetMZG().FStanZW(s->GetMZG().FNrZW("1")).Stop);
    EXPECT_EQ(P("JR,Q9,STOP"), Nie("JR,Q9,STOP"));
    EXPECT_EQ(P("JR,A,"), Nie("JR,A,"));
    EXPECT_EQ(P("JR,A,WPS"), Nie("JR,A,WPS"));
    // Another station's name is not the own one: its elements are unknown.
    EXPECT_EQ(P("XX,A,STOP"), Nie("XX,A,STOP"));
}

TEST_F(PoleceniaC900, PrzebiegiZDwochSygnalow)
{
    EXPECT_EQ(P("JR,A,POC"), Nie("JR,A,POC"));
    EXPECT_EQ(P("JR,Z1,JR,A,POC"), Nie("JR,Z1,JR,A,POC"));
    EXPECT_EQ(P("JR,A,JR,D1,STOJ"), Nie("JR,A,JR,D1,STOJ"));
    EXPECT_EQ(P("JR,A,JR,D1,POC"), Tak("JR,A,JR,D1,POC"));
    EXPECT_EQ(s->Komunikaty().back().Element, "JR JR A - JR D1");
    Krok(15000);
    EXPECT_TRUE(Sygnal("A").UtwPoc);
    EXPECT_TRUE(Sygnal("A").Poc);
    // STOJ puts it back to stop.
    EXPECT_EQ(P("JR,A,STOJ"), Tak("JR,A,STOJ"));
    Krok(2000);
    EXPECT_FALSE(Sygnal("A").Poc);
}

// The route releases typed on the console, each with its conditions met
// and not met: which routes start or end at the signal and which track
// circuits are occupied. On the demo post A starts the train route to D1
// (over it1) and the shunting route to kz4 (over it2); sOl is A's own
// circuit before it. C2 ends the shunting route from Tm4 (over it4) and,
// once the line block towards Olszanka lets trains out, starts the exit
// there at the same time.
enum class TPoZwolnieniu {
    Brak,       // no route from the signal before or after
    Trwa,       // the route from the signal stays locked, no time release
    Zwolniony,  // the route from the signal is gone
    Czasowe,    // its time release runs; the route goes after its time
};

struct TZwolnienie {
    const char* Nazwa;  // the row's name in the test's name
    std::vector<std::string> Przebiegi;  // the routes set first, in order
    std::vector<std::string> Zajete;     // circuits occupied once they are locked
    const char* Polecenie;
    bool Inicjacja;  // the command's initiation ("*") first
    bool Przyjete;
    TPoZwolnieniu Po;
    const char* Od = "A";  // the signal whose route is watched
};

void PrintTo(const TZwolnienie& z, std::ostream* o) { *o << z.Nazwa; }

const std::vector<std::string> kPocAD1{"JR,A,JR,D1,POC"};
const std::vector<std::string> kManAKz4{"JR,A,JR,KZ4,MAN"};
const std::vector<std::string> kManTm4C2IWyjazdC2{"JR,TM4,JR,C2,MAN", "JR,C2,JR,KPOL,POC"};

class ZwolnieniaC900 : public PoleceniaC900, public ::testing::WithParamInterface<TZwolnienie> {};

TEST_P(ZwolnieniaC900, ZwolnieniePrzebiegu)
{
    const TZwolnienie& z = GetParam();
    TMZG& m = s->GetMZG();
    const auto Konsola = [&](const std::string& Polecenie) {
        s->UstawTekst("KOM", "-");
        ConsoleSendCommand("MNC900", Polecenie);
        Krok(100);
        return s->Tekst("KOM");
    };
    if (z.Przebiegi == kManTm4C2IWyjazdC2) {
        // The line block towards Olszanka lets a train out, as its field
        // would report it.
        const int32_t b = m.FNrBLin("OL_JR");
        m.UstawBLinMP(b, true);
        m.UstawBLinStanSyg(b, 4);
    }
    for (const std::string& p : z.Przebiegi) {
        ASSERT_EQ(Konsola(p), Tak(p));
        Krok(8000);
    }
    ASSERT_EQ(Sygnal(z.Od).UtwP, !z.Przebiegi.empty());
    for (const std::string& c : z.Zajete) {
        ASSERT_GE(m.FNrIt(c), 0) << c;
        m.UstawStanIt(m.FNrIt(c), true, false);
    }
    Krok(1000);
    if (z.Inicjacja) {
        ASSERT_EQ(Konsola(std::string(z.Polecenie) + "*"), "-");
    }
    const size_t Wpisy = s->Komunikaty().size();
    EXPECT_EQ(Konsola(z.Polecenie), z.Przyjete ? Tak(z.Polecenie) : Nie(z.Polecenie));
    EXPECT_EQ(s->Komunikaty().size(), Wpisy + (z.Przyjete ? 1 : 0));

    Krok(5000);
    const TMZGStanSygn od = Sygnal(z.Od);
    EXPECT_EQ(od.UtwP, z.Po == TPoZwolnieniu::Trwa || z.Po == TPoZwolnieniu::Czasowe);
    EXPECT_EQ(od.ZwCzasP, z.Po == TPoZwolnieniu::Czasowe);
    if (z.Po == TPoZwolnieniu::Czasowe) {
        // The interlocking's own time for a train route.
        Krok(m.TZCZ * 1000 - 7000);
        EXPECT_TRUE(Sygnal(z.Od).UtwP) << "before its time";
        Krok(4000);
        EXPECT_FALSE(Sygnal(z.Od).UtwP) << "after its time";
    }
}

INSTANTIATE_TEST_SUITE_P(
    TabelaPolecen, ZwolnieniaC900,
    ::testing::Values(
        // ZDP: a train route from the signal, its own circuit and the route's free.
        TZwolnienie{"ZDP", kPocAD1, {}, "JR,A,ZDP", false, true, TPoZwolnieniu::Zwolniony},
        TZwolnienie{"ZDPBezPrzebiegu", {}, {}, "JR,A,ZDP", false, false, TPoZwolnieniu::Brak},
        TZwolnienie{"ZDPZajetyObwodSygnalu", kPocAD1, {"sOl"}, "JR,A,ZDP", false, false, TPoZwolnieniu::Trwa},
        TZwolnienie{"ZDPZajetyPrzebieg", kPocAD1, {"it1"}, "JR,A,ZDP", false, false, TPoZwolnieniu::Trwa},
        TZwolnienie{"ZDPManewrowy", kManAKz4, {}, "JR,A,ZDP", false, false, TPoZwolnieniu::Trwa},
        TZwolnienie{"ZDPNaKoncu", kPocAD1, {}, "JR,D1,ZDP", false, false, TPoZwolnieniu::Trwa},
        // C2 ends a shunting route and starts a train route: ZDP releases
        // the train route; an occupied circuit of the route ending at C2
        // counts as C2's own.
        TZwolnienie{"ZDPZSygnaluKoncaManewrowego", kManTm4C2IWyjazdC2, {}, "JR,C2,ZDP", false, true,
                    TPoZwolnieniu::Zwolniony, "C2"},
        TZwolnienie{"ZDPZajetyPrzebiegDoSygnalu", kManTm4C2IWyjazdC2, {"it4"}, "JR,C2,ZDP", false, false,
                    TPoZwolnieniu::Trwa, "C2"},
        // ZDM: a shunting route and no train route at the signal, the route
        // free; the signal's own circuit is not asked.
        TZwolnienie{"ZDM", kManAKz4, {}, "JR,A,ZDM", false, true, TPoZwolnieniu::Zwolniony},
        TZwolnienie{"ZDMZajetyObwodSygnalu", kManAKz4, {"sOl"}, "JR,A,ZDM", false, true, TPoZwolnieniu::Zwolniony},
        TZwolnienie{"ZDMZajetyPrzebieg", kManAKz4, {"it2"}, "JR,A,ZDM", false, false, TPoZwolnieniu::Trwa},
        TZwolnienie{"ZDMPociagowy", kPocAD1, {}, "JR,A,ZDM", false, false, TPoZwolnieniu::Trwa},
        TZwolnienie{"ZDMPociagowyZSygnaluKoncaManewrowego", kManTm4C2IWyjazdC2, {}, "JR,C2,ZDM", false, false,
                    TPoZwolnieniu::Trwa, "C2"},
        TZwolnienie{"ZDMBezPrzebiegu", {}, {}, "JR,A,ZDM", false, false, TPoZwolnieniu::Brak},
        // ZCZ: a train route from the signal, its own circuit occupied, the
        // route free: the time release starts.
        TZwolnienie{"ZCZ", kPocAD1, {"sOl"}, "JR,A,ZCZ", false, true, TPoZwolnieniu::Czasowe},
        TZwolnienie{"ZCZWolnyObwodSygnalu", kPocAD1, {}, "JR,A,ZCZ", false, false, TPoZwolnieniu::Trwa},
        TZwolnienie{"ZCZZajetyPrzebieg", kPocAD1, {"sOl", "it1"}, "JR,A,ZCZ", false, false, TPoZwolnieniu::Trwa},
        TZwolnienie{"ZCZManewrowy", kManAKz4, {"sOl"}, "JR,A,ZCZ", false, false, TPoZwolnieniu::Trwa},
        TZwolnienie{"ZCZZajetyPrzebiegDoSygnalu", kManTm4C2IWyjazdC2, {"it4"}, "JR,C2,ZCZ", false, true,
                    TPoZwolnieniu::Czasowe, "C2"},
        TZwolnienie{"ZCZBezPrzebiegu", {}, {"sOl"}, "JR,A,ZCZ", false, false, TPoZwolnieniu::Brak},
        // ZW (special): a route ending at the signal, after its initiation;
        // its circuits are not asked.
        TZwolnienie{"ZW", kPocAD1, {}, "JR,D1,ZW", true, true, TPoZwolnieniu::Zwolniony},
        TZwolnienie{"ZWBezInicjacji", kPocAD1, {}, "JR,D1,ZW", false, false, TPoZwolnieniu::Trwa},
        TZwolnienie{"ZWNaPoczatku", kPocAD1, {}, "JR,A,ZW", true, false, TPoZwolnieniu::Trwa},
        TZwolnienie{"ZWBezPrzebiegu", {}, {}, "JR,D1,ZW", true, false, TPoZwolnieniu::Brak},
        TZwolnienie{"ZWZajetyPrzebieg", kPocAD1, {"it1"}, "JR,D1,ZW", true, true, TPoZwolnieniu::Zwolniony}),
    [](const ::testing::TestParamInfo<TZwolnienie>& i) { return std::string(i.param.Nazwa); });

TEST_F(PoleceniaC900, SpecjalneWDwochEtapach)
{
    const TMZG& m = s->GetMZG();
    const int32_t z1 = m.FNrZW("1");
    EXPECT_EQ(P("JR,Z1,Z-X"), Tak("JR,Z1,Z-X"));
    EXPECT_TRUE(m.FStanZW(z1).It.Zamk);
    EXPECT_EQ(P("JR,Z1,Z-"), Nie("JR,Z1,Z-"));
    // Without an initiation the special command is refused.
    EXPECT_EQ(P("JR,Z1,OUZ-X"), Nie("JR,Z1,OUZ-X"));
    // The initiation shows nothing and arms the switch's module.
    EXPECT_EQ(P("JR,Z1,OUZ-X*"), "-");
    Krok(200);
    EXPECT_EQ(m.FStanModulSpec(m.FModulZW(z1)), 1);
    Krok(10000);
    const size_t n = s->Komunikaty().size();
    EXPECT_EQ(P("JR,Z1,OUZ-X"), Tak("JR,Z1,OUZ-X"));
    EXPECT_FALSE(m.FStanZW(z1).It.Zamk);
    ASSERT_EQ(s->Komunikaty().size(), n + 1);
    EXPECT_EQ(s->Komunikaty().back().Kolor, 1);
    EXPECT_EQ(s->Komunikaty().back().Zdarzenie, "OUZ-X");
    // After 25 s the arming is gone.
    EXPECT_EQ(P("JR,Z1,Z-X"), Tak("JR,Z1,Z-X"));
    EXPECT_EQ(P("JR,Z1,OUZ-X*"), "-");
    Krok(26000);
    EXPECT_EQ(P("JR,Z1,OUZ-X"), Nie("JR,Z1,OUZ-X"));
}

// The arming of a special command lasts 25 s from its initiation: the
// command confirmed 1 ms before that runs, at 25 s it is refused.
TEST_F(PoleceniaC900, SpecjalneUzbrojoneDokladnie25s)
{
    const TMZG& m = s->GetMZG();
    const int32_t z1 = m.FNrZW("1");
    const struct {
        int32_t Ms;  // from the initiation to the confirmation
        bool Przyjete;
    } Przypadki[] = {{24999, true}, {25000, false}};
    for (const auto& p : Przypadki) {
        SCOPED_TRACE(p.Ms);
        if (!m.FStanZW(z1).It.Zamk) {
            ASSERT_EQ(P("JR,Z1,Z-X"), Tak("JR,Z1,Z-X"));
        }
        ASSERT_EQ(P("JR,Z1,OUZ-X*"), "-");
        Krok(p.Ms / 100 * 100);
        if (p.Ms % 100 != 0)
            KrokMs(p.Ms % 100);
        EXPECT_EQ(P("JR,Z1,OUZ-X"), p.Przyjete ? Tak("JR,Z1,OUZ-X") : Nie("JR,Z1,OUZ-X"));
        EXPECT_EQ(m.FStanZW(z1).It.Zamk, !p.Przyjete);
    }
}

TEST_F(PoleceniaC900, RodzinaOUZIInicjacjaWieluElementowZKonsoli)
{
    const TMZG& m = s->GetMZG();
    const int32_t z1 = m.FNrZW("1");
    // Typed on the console as the user would.
    const auto Konsola = [&](const std::string& Polecenie) {
        s->UstawTekst("KOM", "-");
        ConsoleSendCommand("MNC900", Polecenie);
        Krok(200);
        return s->Tekst("KOM");
    };
    for (const char* Kod : {"OUZ-", "OUZ-Y", "OUZ-X"}) {
        SCOPED_TRACE(Kod);
        const std::string Polecenie = std::string("JR,Z1,") + Kod;
        EXPECT_EQ(Konsola("jr,z1,z-"), Tak("JR,Z1,Z-"));
        ASSERT_TRUE(m.FStanZW(z1).It.Zamk);
        // Not without its initiation; with it, once, and registered blue.
        EXPECT_EQ(Konsola(Polecenie), Nie(Polecenie));
        EXPECT_TRUE(m.FStanZW(z1).It.Zamk);
        EXPECT_EQ(Konsola(Polecenie + "*"), "-");
        EXPECT_EQ(m.FStanModulSpec(m.FModulZW(z1)), 1);
        EXPECT_EQ(Konsola(Polecenie), Tak(Polecenie));
        EXPECT_FALSE(m.FStanZW(z1).It.Zamk);
        EXPECT_EQ(s->Komunikaty().back().Kolor, 1);
        EXPECT_EQ(s->Komunikaty().back().Zdarzenie, Kod);
    }

    // With "*" a route is an initiation of a command that is not special:
    // refused, nothing set; a special code arms its first element's module.
    EXPECT_EQ(Konsola("JR,A,JR,D1,POC*"), Nie("JR,A,JR,D1,POC"));
    Krok(15000);
    EXPECT_FALSE(Sygnal("A").UtwPoc);
    EXPECT_FALSE(Sygnal("A").Poc);
    EXPECT_EQ(Konsola("JR,Z1,Z-"), Tak("JR,Z1,Z-"));
    EXPECT_EQ(Konsola("JR,Z1,JR,Z2,OUZ-X*"), "-");
    EXPECT_EQ(m.FStanModulSpec(m.FModulZW(z1)), 1);
}

TEST_F(PoleceniaC900, ZamknieciaToruINumeryPociagow)
{
    const TMZG& m = s->GetMZG();
    const int32_t t1 = m.FNrTor("t1");
    EXPECT_EQ(P("JR,TT1,Z-"), Tak("JR,TT1,Z-"));
    EXPECT_TRUE(m.FStanTor(t1).It.Zamk);
    EXPECT_EQ(P("JR,TT1,NPW,12345"), Tak("JR,TT1,NPW,12345"));
    EXPECT_EQ(s->Komunikaty().back().Element, "JR JR TT1 12345");
    EXPECT_EQ(P("JR,TT1,NPW,678"), Tak("JR,TT1,NPW,678"));
    EXPECT_EQ(m.FNumeryPIP(t1), (TOUArrayOfString{"678", "12345"}));
    EXPECT_EQ(P("JR,TT1,NPZ,678"), Nie("JR,TT1,NPZ,678"));
    EXPECT_EQ(P("JR,TT1,NPZ,678,999"), Tak("JR,TT1,NPZ,678,999"));
    EXPECT_EQ(m.FNumeryPIP(t1), (TOUArrayOfString{"999", "12345"}));
    EXPECT_EQ(P("JR,TT1,NPU,12345"), Tak("JR,TT1,NPU,12345"));
    EXPECT_EQ(m.FNumeryPIP(t1), (TOUArrayOfString{"999"}));
}

// The demo diagram has a place for the numbers of every train-number field
// (a track's state label): a number placed at A shows on the line track
// behind it, one placed at D2 on track 2, where it stays while the points
// beside it are thrown. Its only clock is the bar's: no text of the diagram shows a
// time other than the current one.
TEST_F(PoleceniaC900, NumeryPociagowNaDiagramieIZegarTylkoNaPasku)
{
    const TMZG& m = s->GetMZG();
    const TPKW& d = s->Diagram();
    int32_t Pola = 0;
    for (int32_t t = 0; t < m.FLiczbaTor(); ++t) {
        if (!m.FTorPIP(t))
            continue;
        SCOPED_TRACE(m.FNazwaTor(t));
        ++Pola;
        const TOUArrayOfInteger& Tory = s->ToryDiagramu(t);
        ASSERT_FALSE(Tory.empty());
        ASSERT_GE(Tory[0], 0);
        EXPECT_TRUE(d.Tory()[static_cast<size_t>(Tory[0])].OpisStanu);
    }
    EXPECT_EQ(Pola, 4);  // tOl, t1, t2a, tBz
    s->NumerPociaguSygn("12345", "A");
    Krok(1000);
    const TPKWTor& tOl = d.Tory()[static_cast<size_t>(d.TorZnajdz("JR_tOl"))];
    EXPECT_EQ(tOl.Stan.Opis, "12345");

    // The numbers stay when the points beside their track show a throw.
    s->NumerPociaguSygn("777", "D2");
    Krok(1000);
    const TPKWTor& t2a = d.Tory()[static_cast<size_t>(d.TorZnajdz("JR_t2a"))];
    ASSERT_EQ(t2a.Stan.Opis, "777");
    const int32_t z3 = m.FNrZW("3");
    ASSERT_TRUE(m.FStanZW(z3).KnP);
    EXPECT_EQ(P("JR,Z3,PZ"), Tak("JR,Z3,PZ"));
    Krok(10000);
    ASSERT_TRUE(m.FStanZW(z3).KnM);
    EXPECT_EQ(t2a.Stan.Opis, "777");

    const std::string Czas = s->Tekst("czas");
    ASSERT_EQ(Czas, "06:00:17");
    for (int32_t i = 0; i < d.OpisLiczba(); ++i) {
        const std::string t = d.OpisStan(i).Tekst;
        const bool Godzina = t.size() == 8 && t[2] == ':' && t[5] == ':';
        if (Godzina) {
            EXPECT_EQ(t, Czas) << d.OpisNazwa(i);
        }
    }
}

// On a sound field and a free line no track of the diagram shows a faulty
// circuit (white); the track between ToB and kpBz shows, as tBz does, the
// circuit sBz (the first section of the line towards Brzezie): red with a
// train on it.
TEST_F(PoleceniaC900, WolnaLiniaBezBialychTorowIZajetaNaCzerwono)
{
    const TPKW& d = s->Diagram();
    for (int32_t t = 0; t < d.TorLiczba(); ++t) {
        EXPECT_FALSE(d.Tory()[static_cast<size_t>(t)].StanSkr.b[0]) << d.TorNazwa(t);
    }
    // The diagram tracks at x 90 to 98, between ToB and kpBz, and the one of
    // tBz.
    std::vector<int32_t> Odcinek;
    int32_t TBz = d.TorZnajdz("JR_tBz");
    for (int32_t t = 0; t < d.TorLiczba(); ++t)
        if (d.Tory()[static_cast<size_t>(t)].Obwod == "sBz") Odcinek.push_back(t);
    ASSERT_EQ(Odcinek.size(), 3u);
    ASSERT_GE(TBz, 0);
    int32_t Bz = -1;
    for (size_t i = 0; i < srk.FOdc.size(); ++i)
        if (srk.FOdc[i]->Nazwa == "Bz_szl") Bz = static_cast<int32_t>(i);
    ASSERT_EQ(srk.FUtworzPoc("IR 1234", "EU07,4,2,wagony pas.,8,0", "", "", Bz, 300.0f, false, true, false, 0.0f,
                             0.0f, -1.0f),
              0);
    Krok(2000);
    ASSERT_TRUE(d.Tory()[static_cast<size_t>(TBz)].StanSkr.b[1]) << "tBz red";
    for (int32_t t : Odcinek) {
        EXPECT_TRUE(d.Tory()[static_cast<size_t>(t)].StanSkr.b[1]) << d.TorNazwa(t);
        EXPECT_FALSE(d.Tory()[static_cast<size_t>(t)].StanSkr.b[0]) << d.TorNazwa(t);
    }
}

TEST_F(PoleceniaC900, KonsolaIKolejka)
{
    ConsoleSendCommand("MNC900", "jr,a,stop");
    Krok(100);
    EXPECT_TRUE(Sygnal("A").Stop);
    EXPECT_EQ(s->Tekst("KOM"), Tak("JR,A,STOP"));
    // A queued command of 1000 ms runs in the step that reaches it, also
    // when the step is longer.
    s->DodajPolecenie("JR,A,OSTOP", 1000, {}, {}, false);
    s->DodajPolecenie("JR,B,STOP", 0, {}, {}, false);  // at least 1 ms
    tick += 600;
    srk.Krok();
    s->Krok(600, 600, czas);
    EXPECT_TRUE(Sygnal("A").Stop);
    EXPECT_TRUE(Sygnal("B").Stop);
    EXPECT_EQ(s->Kolejka.size(), 2u);
    s->Krok(1500, 1500, czas);
    EXPECT_FALSE(Sygnal("A").Stop);
    EXPECT_TRUE(s->Kolejka.empty());
}


// The middle of a diagram signal's symbol in window 0's bitmap.
TPoint PunktSygnalu(TMNC900& s, const std::string& Nazwa)
{
    const float Zoom = s.Diagram().SkalaBazowa() * s.Obrazy()[0].Zoom;
    const TRect r = s.Diagram().SygnDane(s.Diagram().SygnZnajdz(Nazwa)).ProstGeom;
    const TOknoMon& w = s.Okna()[0].Okno;
    return {TPKW::EkranX(static_cast<uint16_t>(w.BmpSzer), 0, s.Obrazy()[0].X, Zoom) + (r.Left + r.Right) / 2,
            TPKW::EkranY(static_cast<uint16_t>(w.BmpWys), 0, s.Obrazy()[0].Y, Zoom) + (r.Top + r.Bottom) / 2};
}

// A line block's symbol clicked on the diagram starts a command that names
// the block: its element resolves to the block, and the command it makes is
// carried out. The symbol's label reads the block's name.
TEST_F(PoleceniaC900, BlokadyKliknieciemNaDiagramie)
{
    const float Zoom = s->Diagram().SkalaBazowa() * s->Obrazy()[0].Zoom;
    s->Diagram().PrzeliczGeometrie(false, Zoom);
    const TPKW& d = s->Diagram();
    const TMZG& m = s->GetMZG();
    const TOknoMon& w = s->Okna()[0].Okno;
    const struct {
        const char* Blok;
        const char* Wiersz;
    } Przypadki[] = {
        {"OL_JR", "OL,JR,PO"},
        {"JR_BZ", "JR,BZ,STOP"},
    };
    for (const auto& p : Przypadki) {
        SCOPED_TRACE(p.Blok);
        int32_t b = -1;
        for (int32_t i = 0; i < d.BlokLiczba(); ++i)
            if (d.BlokNazwa(i).ends_with(p.Blok)) b = i;
        ASSERT_GE(b, 0);
        EXPECT_EQ(d.BlokNazwa(b), p.Blok) << "the label";
        const TRect r = d.BlokDane(b).ProstGeom;
        const int32_t x =
            TPKW::EkranX(static_cast<uint16_t>(w.BmpSzer), 0, s->Obrazy()[0].X, Zoom) + (r.Left + r.Right) / 2;
        const int32_t y =
            TPKW::EkranY(static_cast<uint16_t>(w.BmpWys), 0, s->Obrazy()[0].Y, Zoom) + (r.Top + r.Bottom) / 2;
        s->KasujWiersz();
        s->OknoMouseDown(0, true, false, x, y);
        EXPECT_EQ(s->Wiersz, p.Wiersz);
        std::vector<TMNC900UNazwa> e;
        TOUArrayOfString par;
        std::string kod;
        TMNC900::RozbierzPolecenie(s->Wiersz, e, par, kod);
        ASSERT_EQ(e.size(), 1u);
        EXPECT_EQ(s->RozpoznajElement(e[0], false), (TMNC900Obj{m.FNrBLin(p.Blok), 10}));
    }
    // The Eac block's STOP from the click is carried out.
    s->Wykonaj();
    Krok(1000);
    EXPECT_EQ(s->Tekst("KOM"), Tak("JR,BZ,STOP"));
}

TEST_F(PoleceniaC900, AsystentKonceIPodglad)
{
    const TMZG& m = s->GetMZG();
    auto Koniec = [&](const char* n) { return s->WyswSygn[static_cast<size_t>(m.FNrSygn(n))].Koniec; };
    s->Wiersz = "JR,A,STOJ";
    s->PrzejmijWiersz(-1, false, false);
    EXPECT_TRUE(Koniec("D1"));
    EXPECT_TRUE(Koniec("D2"));
    EXPECT_FALSE(Koniec("B"));
    EXPECT_FALSE(Koniec("A"));
    // Typed: a chain without a code stays so; taken over from a click it
    // gets "POC" and the route is previewed.
    s->Wiersz = "JR,A,JR,D1,";
    s->PrzejmijWiersz(-1, false, false);
    EXPECT_EQ(s->Wiersz, "JR,A,JR,D1,");
    EXPECT_FALSE(Koniec("D2")) << "the ends are marked for a lone start signal only";
    s->Wiersz = "JR,A,STOJ";
    s->PrzejmijWiersz(-1, false, false);
    s->Wiersz = "JR,A,JR,D1,";
    s->PrzejmijWiersz(-1, true, false);
    EXPECT_EQ(s->Wiersz, "JR,A,JR,D1,POC");
    EXPECT_EQ(s->Tekst("WE"), "JR,A,JR,D1,POC");
    EXPECT_EQ(s->PrzebiegSygnaly().size(), 2u);
    EXPECT_TRUE(s->WyswTor[static_cast<size_t>(m.FNrTor("t1"))].PodgladPoc);
    EXPECT_FALSE(s->WyswTor[static_cast<size_t>(m.FNrTor("t2a"))].PodgladPoc);
    // A first element that is not a signal marks and previews nothing.
    s->Wiersz = "JR,Z1,STOP";
    s->PrzejmijWiersz(-1, true, false);
    EXPECT_FALSE(Koniec("D1"));
    EXPECT_FALSE(s->WyswTor[static_cast<size_t>(m.FNrTor("t1"))].PodgladPoc);
}

TEST_F(PoleceniaC900, PrzebiegKliknieciami)
{
    const float Zoom = s->Diagram().SkalaBazowa();
    s->Diagram().PrzeliczGeometrie(false, Zoom);
    const_cast<TPKW&>(*s->Okna()[0].Pasek).PrzeliczGeometrie(false, Zoom);
    const TPoint a = PunktSygnalu(*s, "JR_A");
    const TPoint d1 = PunktSygnalu(*s, "JR_D1");
    s->OknoMouseDown(0, true, false, a.X, a.Y);
    EXPECT_EQ(s->Wiersz, "JR,A,STOJ");
    s->OknoMouseDown(0, true, false, d1.X, d1.Y);
    EXPECT_EQ(s->Wiersz, "JR,A,JR,D1,POC");
    s->Wykonaj();
    EXPECT_EQ(s->Tekst("KOM"), "Polecenie JR,A,JR,D1,POC wysłane...");
    ASSERT_EQ(s->Kolejka.size(), 1u);
    EXPECT_EQ(s->Kolejka[0].PrzebSygn.size(), 2u);
    // The queued route stays previewed until it runs.
    s->Wiersz.clear();
    s->PrzejmijWiersz(-1, false, false);
    const TMZG& m = s->GetMZG();
    EXPECT_TRUE(s->WyswTor[static_cast<size_t>(m.FNrTor("t1"))].PodgladPoc);
    Krok(1000);
    EXPECT_EQ(s->Tekst("KOM"), "Polecenie JR,A,JR,D1,POC zaakceptowane");
    Krok(15000);
    EXPECT_TRUE(Sygnal("A").Poc);
    const TPKW& d = s->Diagram();
    EXPECT_TRUE(d.Tory()[static_cast<size_t>(d.TorZnajdz("JR_t1"))].StanSkr.b[3]) << "green";
}

// The middle of the bar button Nazwa in window 0's bitmap.
TPoint PunktKlawisza(TMNC900& s, const std::string& Nazwa)
{
    const float Zoom = s.Diagram().SkalaBazowa();
    const TPKW& Pasek = *s.Okna()[0].Pasek;
    const TRect r = Pasek.SymbolDane(Pasek.SymbolZnajdz(Nazwa)).ProstCaly;
    const TOknoMon& w = s.Okna()[0].Okno;
    return {TPKW::EkranX(static_cast<uint16_t>(w.BmpSzer), 0, 0.5f * s.SzerPaska(), Zoom) + (r.Left + r.Right) / 2,
            TPKW::EkranY(static_cast<uint16_t>(w.BmpWys), 0, 0.5f * s.WysPaska(), Zoom) + (r.Top + r.Bottom) / 2};
}

TEST_F(PoleceniaC900, SpecjalnePrzyciskamiPISPEC)
{
    const TMZG& m = s->GetMZG();
    const int32_t z1 = m.FNrZW("1");
    EXPECT_EQ(P("JR,Z1,Z-X"), Tak("JR,Z1,Z-X"));
    const float Zoom = s->Diagram().SkalaBazowa();
    s->Diagram().PrzeliczGeometrie(false, Zoom);
    const_cast<TPKW&>(*s->Okna()[0].Pasek).PrzeliczGeometrie(false, Zoom);
    const TPKW& Pasek = *s->Okna()[0].Pasek;
    const int32_t potwierdz = Pasek.SymbolZnajdz("SPEC");
    ASSERT_GE(potwierdz, 0);
    s->Wiersz = "JR,Z1,OUZ-X";
    s->PrzejmijWiersz(-1, false, false);
    EXPECT_TRUE(Pasek.SymbolUkryty(potwierdz));
    // "P" sends the initiation; once it has armed the switch's module the
    // bar offers "SPEC", whose click sends the command itself.
    const TPoint p = PunktKlawisza(*s, "P");
    s->OknoMouseDown(0, true, false, p.X, p.Y);
    EXPECT_EQ(s->Tekst("KOM"), "Wymagane potwierdzenie polecenia specjalnego");
    Krok(2000);
    ASSERT_FALSE(Pasek.SymbolUkryty(potwierdz));
    EXPECT_EQ(Pasek.SymbolStanSymb(potwierdz).Opisy[0].Tekst, "SPEC");
    const TPoint k = PunktKlawisza(*s, "SPEC");
    s->OknoMouseDown(0, true, false, k.X, k.Y);
    EXPECT_EQ(s->Tekst("KOM"), "Polecenie JR,Z1,OUZ-X wysłane...");
    Krok(1000);
    EXPECT_EQ(s->Tekst("KOM"), Tak("JR,Z1,OUZ-X"));
    EXPECT_FALSE(m.FStanZW(z1).It.Zamk);
}

}  // namespace

}  // namespace c900_polecenia_test
