// The EB workstations' diagram side on the demo post (schematic, symbol
// sets, schema and layout from the data): block indicators, route analysis
// and its command text, the element handlers with their event texts, the
// line-block handlers and the train-number fields.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "core/globals.h"
#include "core/resources.h"
#include "core/state_stream.h"
#include "desks/relay/linie_pulpitu.h"
#include "desks/workstation/baza_eb.h"
#include "field/tlbl.h"
#include "station/srk.h"

namespace baza_eb_stany_test {

namespace {

// A file that cannot be opened records a failure and gives an empty list. It has to be EXPECT
// here: the ASSERT macros return without a value, so they do not compile in a function that
// returns one.
TOUArrayOfString Zrodlo(const std::string& Nazwa)
{
    std::ifstream f(std::string(ORVA_TEST_DATA) + "/../../data/" + Nazwa);
    EXPECT_TRUE(f.good()) << Nazwa;
    TOUArrayOfString l;
    for (std::string s; std::getline(f, s);) l.push_back(s);
    return l;
}

// Replaces the line that begins with Poczatek.
void Zamien(TOUArrayOfString& Linie, const std::string& Poczatek, const std::string& Nowa)
{
    // Comparing at position 0 makes this a prefix test, and just the first match is replaced.
    // Prefixes therefore end in a space: "mzw 2 " cannot hit a line for "mzw 20". When nothing
    // matches, ASSERT_NE leaves this helper but not the calling test, which goes on with its lines
    // unchanged.
    const auto it = std::find_if(Linie.begin(), Linie.end(), [&](const std::string& l) { return l.rfind(Poczatek, 0) == 0; });
    ASSERT_NE(it, Linie.end()) << Poczatek;
    *it = Nowa;
}

std::string Post() { return std::string(ORVA_BUILD_DATA) + "/post"; }

// Holds one interlocking, one line-block model and one workstation, all driven from a simulated
// clock, so results do not depend on real time. SetUp prepares the interlocking and the source
// lines; a test may then edit schemat or mzg with Zamien, and Zbuduj reads them, so edits must
// come before it.
class StanyEB : public ::testing::Test {
protected:
    // The tick source captures this fixture, so it must be taken out again before the fixture goes
    // away; the destructor does that.
    StanyEB() { SetSRKTickSource([this] { return tick; }); }
    ~StanyEB() override
    {
        // The workstation goes first, while the clock, the application folder and the objects it
        // was linked to still exist.
        d.reset();
        SetSRKTickSource(nullptr);
        GAppDir = appDir_;
    }
    void SetUp() override
    {
        // Saved before the first ASSERT that could leave SetUp early, so the destructor puts back
        // the real folder even when loading fails.
        appDir_ = GAppDir;
        GAppDir = std::string(ORVA_BUILD_DATA) + "/";
        TOUArrayOfString uklad;
        ASSERT_TRUE(LoadResourceText(Post(), "Jarzebin_E.ors", "Jarzebin_E.utr", false, 0, uklad));
        srk.WczytajUklad(uklad);
        srk.Tempo = 1.0f;
        srk.FOstatniTick = tick;
        for (int32_t g = 0; g < srk.LiczbaNN(); ++g) srk.WlaczNN(g);
        schemat = Zrodlo("diagram/Jarzebin.spw");
        ASSERT_TRUE(LoadResourceText(Post(), "Jarzebin_E.ors", "Jarzebin_E.mzg", false, 0, mzg));
    }
    // The workstation linked as the EB workstations link it; Push steps past
    // the full state push.
    void Zbuduj(bool EB300, bool Push = true)
    {
        // The old workstation was linked to the old TLBL by raw pointer, so it is destroyed before
        // that object is replaced. A test may call Zbuduj repeatedly, but srk and tick are not
        // rebuilt: whatever earlier steps did to the interlocking carries over into the next
        // build.
        d.reset();
        lbl = std::make_unique<TLBL>();
        d = std::make_unique<TMNBazEB>();
        d->EB300 = EB300;
        d->Folder = std::string(ORVA_BUILD_DATA) + "/app";
        d->UstawSymboleEB();
        d->PKW.WczytajPlik(schemat, false, 0, 0);
        TOUArrayOfString pip = Zrodlo("diagram/jr_pip.sym");
        d->PKW.SzSymbWczytaj("jr_pip", pip, 1, 1, 0, 0);
        d->GetMZG().WczytajPlik(mzg);
        d->Podlacz(&srk, lbl.get());
        d->RejestrujElementyPKW();
        TIntfUZ& u = d->GetIntfUZ();
        OdswiezOdcinkiPola(u);
        d->UstalObszary();
        d->UstalToryBLin();
        if (Push) Krok(5000);
    }
    void Krok(int32_t Ms)
    {
        // Time moves in whole steps of 100 ms, so other values round up: Krok(250) makes three
        // steps and 300 ms. The clock advances before the interlocking runs, and the workstation
        // steps last, after both models it is linked to.
        for (int32_t t = 0; t < Ms; t += 100) {
            tick += 100;
            srk.Krok();
            lbl->Krok(100, 100);
            d->Krok(100, 100, 0.25);
        }
    }
    int32_t P(const std::string& Polecenie)
    {
        // Just the numeric result is passed on, the three texts are dropped. The tests take 1 as
        // an accepted command.
        int32_t w = 0;
        std::string k, s, g;
        d->FInterpretuj(Polecenie, w, k, s, g, false);
        return w;
    }
    // The texts registered for an element, oldest first.
    std::vector<std::string> Zdarzenia(const std::string& Obiekt) const
    {
        // Names are compared exactly, and the log holds them in capitals: signal kpOl is looked up
        // as "KPOL" and ToA as "TOA", while the schema lookups use the mixed-case form.
        std::vector<std::string> t;
        for (const TMNBazEBZdarzenie& z : d->Zdarzenia)
            if (z.Obiekt == Obiekt) t.push_back(z.Zdarzenie);
        return t;
    }
    // The element's latest state (the EB300 notes of ended alarms skipped).
    std::string Ostatnie(const std::string& Obiekt) const
    {
        // Walks back from the newest entry. The result is empty when nothing but notes of ended
        // alarms, or nothing at all, was registered.
        const std::vector<std::string> t = Zdarzenia(Obiekt);
        for (auto it = t.rbegin(); it != t.rend(); ++it)
            if (it->rfind("ALARM NIEAKTYWNY - ", 0) != 0) return *it;
        return std::string();
    }
    // Gives the first active alarm of the element or nullptr. The pointer leads into the
    // workstation's own list, so it must not be kept across a handler call, a step or another
    // Zbuduj; the tests ask again each time.
    const TMNBazEBZdarzenie* Alarm(const std::string& Obiekt) const
    {
        for (const TMNBazEBZdarzenie& a : d->Alarmy)
            if (a.Obiekt == Obiekt && a.Aktywny) return &a;
        return nullptr;
    }
    TPKWParaKolorow CzescBloku(int32_t Blok, int32_t Czesc) const
    {
        // A part that was not found has index -1, which turns into a huge std::size_t; at() then
        // throws instead of reading outside the list.
        return d->PKW.BlokStanSymb(Blok).PLinie.at(static_cast<std::size_t>(Czesc)).Wypelnienie;
    }
    std::vector<std::string> Teksty(const std::string& Symbol) const
    {
        std::vector<std::string> t;
        for (const TPKWStanOpis& o : d->PKW.SymbolStanSymb(d->PKW.SymbolZnajdz(Symbol)).Opisy) t.push_back(o.Tekst);
        return t;
    }

    int64_t tick = 0;
    std::string appDir_;
    TSRK srk;
    std::unique_ptr<TLBL> lbl;
    TOUArrayOfString schemat;
    TOUArrayOfString mzg;
    // Declared last and so destroyed first, ahead of lbl and srk, which it was given by pointer.
    std::unique_ptr<TMNBazEB> d;
};

// Input numbers count from 1 and the array from 0: Wejscia({2, 10}) sets w[1] and w[9]. Numbers
// must be at least 1, as 0 would index outside the array.
TMNBazEBWejsciaBL Wejscia(std::initializer_list<int> Ustawione)
{
    TMNBazEBWejsciaBL w{};
    for (const int k : Ustawione) w[static_cast<std::size_t>(k - 1)] = true;
    return w;
}

// ---- Post set-up ----

TEST_F(StanyEB, AreasComeInPairsFromTheSchema)
{
    struct TPrzypadek {
        const char* Nazwy;
        TOUArrayOfString Obszary;
    };
    // Names are taken two at a time. With none, or with a lone "Jr", the pair falls back to an
    // empty short name and the post's own name. Four names make two pairs, and a fifth without a
    // partner is dropped.
    const TPrzypadek przypadki[] = {
        {"", {"", "Jarzębin"}},
        {" nazwy=Jr", {"", "Jarzębin"}},
        {" nazwy=Jr,Jarzębin,Ol,Olszanka", {"Jr", "Jarzębin", "Ol", "Olszanka"}},
        {" nazwy=Jr,Jarzębin,Ol,Olszanka,Bz", {"Jr", "Jarzębin", "Ol", "Olszanka"}},
    };
    for (const TPrzypadek& p : przypadki) {
        // Each pass overwrites the line left by the one before; the new text keeps the prefix
        // "wlasc ", so the next pass finds it again.
        Zamien(mzg, "wlasc ", std::string("wlasc nazwa=Jarzębin skrot=Jr") + p.Nazwy);
        Zbuduj(false, false);
        EXPECT_EQ(d->Obszary, p.Obszary) << p.Nazwy;
        EXPECT_EQ(d->SkrotPosterunku, "Jr");
    }
}

// ---- Block indicators ----

TEST_F(StanyEB, TheBlockIndicatorTakesExactlyOneRow)
{
    // A TColor keeps red in its lowest byte and blue in its highest, so 0x0000FF is red, 0x00FFFF
    // yellow and, further down, 0x00C0FF orange.
    constexpr TColor Bialy = 0xFFFFFF, Zolty = 0x00FFFF, Czerwony = 0x0000FF;
    struct TPrzypadek {
        std::vector<int> We;
        bool EB300;
        // The second member of a pair governs blinking: white blinking is {Bialy, -1}, a steady
        // fill has -2 there, and a real colour is a second colour, as in {Bialy, Czerwony}. A
        // first member of -1 means the part has no fill of its own.
        TPKWParaKolorow Stodj, Prodj, Prsr;
    };
    // The set of inputs has to match a row as a whole: {1, 7} and {1, 3} each have one, but their
    // union {1, 3, 7} is not a mixture of the two. The result for input 16 also depends on the
    // variant: white with red on EB300, white blinking otherwise.
    const TPrzypadek przypadki[] = {
        {{}, false, {0xC0C0C0, -2}, {-1, -2}, {0xC0C0C0, -2}},
        {{}, true, {0x808080, -2}, {-1, -2}, {0x808080, -2}},
        {{1, 7}, false, {Zolty, -2}, {Czerwony, -2}, {-1, -2}},
        {{1, 3}, false, {Zolty, -1}, {Zolty, -2}, {-1, -2}},
        // No row has 1, 3 and 7: white blinking.
        {{1, 3, 7}, false, {Bialy, -1}, {-1, -2}, {Bialy, -1}},
        // Input 15 wins over 16 and every row, 16 over the rows.
        {{1, 7, 15, 16}, true, {Bialy, -2}, {-1, -2}, {Bialy, -2}},
        {{1, 7, 16}, true, {Bialy, Czerwony}, {-1, -2}, {Bialy, Czerwony}},
        {{1, 7, 16}, false, {Bialy, -1}, {-1, -2}, {Bialy, -1}},
    };
    for (const TPrzypadek& p : przypadki) {
        Zbuduj(p.EB300, false);
        const int32_t b = d->GetMZG().FNrBLin("OL_JR"), blok = d->PKW.BlokZnajdz("OL_JR");
        ASSERT_GE(b, 0);
        // The block must use the line-block symbol set, since the part numbers checked below
        // belong to that set.
        ASSERT_EQ(d->PKW.BlokNrSzSymb(blok), d->SymbBlin);
        ASSERT_GE(d->PBlinPrsr, 0);
        TMNBazEBWejsciaBL we{};
        for (const int k : p.We) we[static_cast<std::size_t>(k - 1)] = true;
        // Cleared first, so that finding it set at the end shows that UstawStanBlokady itself
        // asked for the redraw.
        d->Odswiez = false;
        d->UstawStanBlokady(blok, b, we);
        EXPECT_EQ(CzescBloku(blok, d->PBlinStodj), p.Stodj) << p.We.size() << p.EB300;
        EXPECT_EQ(CzescBloku(blok, d->PBlinProdj), p.Prodj) << p.We.size() << p.EB300;
        EXPECT_EQ(CzescBloku(blok, d->PBlinPrsr), p.Prsr) << p.We.size() << p.EB300;
        EXPECT_TRUE(d->Odswiez);
    }
}

TEST_F(StanyEB, TheTrainEndPartAndTheArmedBackground)
{
    // The pass without pskp has to come first: Zamien changes mzg for good, and the checks after
    // the loop go on with the workstation built last.
    for (const bool pskp : {false, true}) {
        if (pskp)
            Zamien(mzg, "mblin OL_JR ",
                   "mblin OL_JR 1 2 -1 -1 -1 -1 -1 -1 0 0 1 0 0 semwj=A semwyj=C1,C2 it1=itA it2=iz1 typ=BLC stanzsd=wj "
                   "caly=1 tznazwa=Ol pskp=1");
        Zbuduj(true, false);
        const int32_t b = d->GetMZG().FNrBLin("OL_JR"), blok = d->PKW.BlokZnajdz("OL_JR");
        // The same inputs 2 and 10 serve both passes. The train-end part is steady green in both,
        // while the second part blinks green just when the schema line has pskp=1 and otherwise
        // stays unfilled.
        d->UstawStanBlokady(blok, b, Wejscia({2, 10}));
        EXPECT_EQ(CzescBloku(blok, d->PBlinSzprz), (TPKWParaKolorow{0x00FF00, -2}));
        EXPECT_EQ(CzescBloku(blok, d->PBlinSkp), (pskp ? TPKWParaKolorow{0x00FF00, -1} : TPKWParaKolorow{-1, -2}));
    }
    // The EB300 background is orange while the block's module is armed.
    ASSERT_GE(d->PBlinTlo, 0);
    const int32_t b = d->GetMZG().FNrBLin("OL_JR"), blok = d->PKW.BlokZnajdz("OL_JR");
    // Arming belongs to the module, not to the block, hence the lookup through FModulBLin. One
    // step follows each change before the indicator is drawn again.
    d->GetMZG().UstawModulSpec(d->GetMZG().FModulBLin(b), 1, 5, 30);
    Krok(100);
    d->UstawStanBlokady(blok, b, Wejscia({}));
    EXPECT_EQ(CzescBloku(blok, d->PBlinTlo), (TPKWParaKolorow{0x00C0FF, -2}));
    d->GetMZG().UstawModulSpec(d->GetMZG().FModulBLin(b), 0, 0, 0);
    Krok(100);
    d->UstawStanBlokady(blok, b, Wejscia({}));
    // After disarming, the background must drop back to no fill; without this check an orange that
    // stays on would go unnoticed.
    EXPECT_EQ(CzescBloku(blok, d->PBlinTlo).Kolor, -1);
}

// ---- Route analysis ----

TEST_F(StanyEB, PickedSignalsGiveTheRouteAndItsCommandText)
{
    Zbuduj(false);
    TPKW& k = d->PKW;
    const int32_t A = k.SygnZnajdz("A"), D1 = k.SygnZnajdz("D1"), D2 = k.SygnZnajdz("D2");
    const int32_t z1 = k.ZwrZnajdz("1"), z3 = k.ZwrZnajdz("3");
    // The linking maps the interlocking's elements onto the diagram's.
    const TMZG& m = d->GetMZG();
    // The first argument selects the kind of element: 3 for signals, 1 for points, 2 for those
    // found by WkZnajdz, 10 for line blocks. The second is the interlocking's number, and the
    // result is the element's index on the diagram.
    EXPECT_EQ(d->GetIntfUZ().ObjListaA(3, m.FNrSygn("D1"), 0), D1);
    EXPECT_EQ(d->GetIntfUZ().ObjListaA(1, m.FNrZW("3"), 0), z3);
    EXPECT_EQ(d->GetIntfUZ().ObjListaA(2, m.FNrZW("wk4"), 0), k.WkZnajdz("wk4"));
    EXPECT_EQ(d->GetIntfUZ().ObjListaA(10, m.FNrBLin("JR_BZ"), 0), k.BlokZnajdz("JR_BZ"));
    // The same output variables go through each call, so the checks for empty lists and false
    // flags also show that a call clears what the previous one left.
    TOUArrayOfInteger ofS, ofZ, przeb;
    bool poc = false, man = false;
    d->AnalizaPrzebiegu({A, D1}, {}, ofS, ofZ, przeb, poc, man);
    EXPECT_TRUE(poc);
    EXPECT_EQ(przeb, (TOUArrayOfInteger{A, D1}));
    EXPECT_EQ(d->TekstPrzebiegu({A, D1}, {}, przeb), "A D1");
    // One signal: nothing lies between picked signals, nothing is offered
    // and nothing is complete.
    d->AnalizaPrzebiegu({A}, {}, ofS, ofZ, przeb, poc, man);
    EXPECT_FALSE(poc || man);
    EXPECT_TRUE(ofS.empty() && przeb.empty());
    // A gap (A to the line end kpBz through D1 or D2): the signals in it are
    // offered and the chain, filled by the search, is not complete; picking
    // one of them completes it.
    const int32_t kpBz = k.SygnZnajdz("kpBz");
    d->AnalizaPrzebiegu({A, kpBz}, {}, ofS, ofZ, przeb, poc, man);
    EXPECT_EQ(ofS, (TOUArrayOfInteger{D1, D2}));
    EXPECT_FALSE(poc || man);
    d->AnalizaPrzebiegu({A, kpBz, D2}, {}, ofS, ofZ, przeb, poc, man);
    EXPECT_TRUE(ofS.empty());
    EXPECT_TRUE(poc);
    // The chain comes out in travel order, not picking order: D2 was picked last but stands
    // between A and kpBz.
    EXPECT_EQ(przeb, (TOUArrayOfInteger{A, D2, kpBz}));
    // Points on a variant go between their signals, the others to the end.
    d->AnalizaPrzebiegu({A, D2}, {z1}, ofS, ofZ, przeb, poc, man);
    ASSERT_EQ(przeb, (TOUArrayOfInteger{A, D2}));
    // Points 1 lie on the variant from A to D2 and are written between the two signals. Points 3
    // are not on the way from A to D1, so below they end up behind D1.
    EXPECT_EQ(d->TekstPrzebiegu({A, D2}, {z1}, przeb), "A 1 D2");
    d->AnalizaPrzebiegu({A, D1}, {z3}, ofS, ofZ, przeb, poc, man);
    EXPECT_EQ(d->TekstPrzebiegu({A, D1}, {z3}, przeb), "A D1 3");
    // Unpicked signals follow in picking order.
    EXPECT_EQ(d->TekstPrzebiegu({D2, A}, {}, {}), "D2 A");
}

// ---- Element handlers ----

TEST_F(StanyEB, TheFullPushRegistersEachElementOnceThenOnlyChanges)
{
    Zbuduj(false);
    // Comparing whole lists proves both the text and that the push registered the element exactly
    // once.
    EXPECT_EQ(Zdarzenia("1"), (std::vector<std::string>{"ZW WK - pozycja PLUS"}));
    EXPECT_EQ(Zdarzenia("A"), (std::vector<std::string>{"SE - wyświetla stan podstawowy (szary)"}));
    EXPECT_EQ(Zdarzenia("IT1"), (std::vector<std::string>{"OT - stan wolny"}));
    // Dark end signals of diagram types 11 and 12 are no alarm.
    EXPECT_EQ(Alarm("KPOL"), nullptr);
    ASSERT_EQ(P("POC A D1"), 1);
    // Gives the route 80 steps to throw and lock its points and clear the signal before the latest
    // events are read.
    Krok(8000);
    EXPECT_EQ(Zdarzenia("A").back(), "SE - wyświetla droga wolna dla pociągu (zielony)");
    EXPECT_EQ(Zdarzenia("1").back(), "ZW WK - pozycja PLUS - utwierdzenie");
    const TMNBazEBZdarzenie& z = d->Zdarzenia.back();
    EXPECT_EQ(z.Zrodlo, "PC AB");
    // A route's track shows green on the diagram.
    const int32_t t1 = d->PKW.TorZnajdz("t1");
    EXPECT_EQ(d->PKW.TorStan(t1).Kolor1.Kolor, 0x00FF00);
}

TEST_F(StanyEB, PointsLoseDetectionOnlyAtRestAndAFaultIsLossOfDetection)
{
    Zbuduj(true);
    TMZG& m = d->GetMZG();
    const int32_t n = m.FNrZW("3");
    // A copy: clearing the detection flags changes what the handler is told, not the
    // interlocking's own record. That is why a later part of the test can start afresh from
    // m.FStanZW(n).
    TMZGStanZW s = m.FStanZW(n);
    s.KnP = s.KnM = s.NastP = s.NastM = false;
    d->MZGZmianaZW(n, s);
    ASSERT_NE(Alarm("3"), nullptr);
    EXPECT_EQ(Alarm("3")->Zdarzenie, "utrata kontroli położenia");
    EXPECT_EQ(Alarm("3")->KodAlarmu, 1);
    // The event log puts "ALARM AKTYWNY - " before the text, while the entry in the alarm list
    // carries the text alone.
    EXPECT_EQ(Ostatnie("3"), "ALARM AKTYWNY - utrata kontroli położenia");
    // While the field throws it: no loss of detection.
    d->PrzestawZW(n, false, true, true, false);
    Krok(100);
    // Without this condition the next check would prove nothing: the handler gets the same record
    // as before, and just the movement in the field turns the alarm into a note of throwing.
    ASSERT_TRUE(d->GetIntfUZ().ZwrWRuchu(n));
    d->MZGZmianaZW(n, s);
    EXPECT_EQ(Ostatnie("3"), "w czasie przestawiania (chwilowy brak kontroli)");
    // An own fault with a detected position is loss of detection, shown
    // white blinking.
    s = m.FStanZW(n);
    // Detection is given on purpose, so the alarm can come from the fault flag alone and the fault
    // is seen to outrank a known position.
    s.KnP = true;
    s.Aw.Aw0 = true;
    d->MZGZmianaZW(n, s);
    EXPECT_EQ(Ostatnie("3"), "ALARM AKTYWNY - utrata kontroli położenia");
    EXPECT_TRUE(d->PKW.ZwrStanSkr(d->PKW.ZwrZnajdz("3")).z[3]);
}

TEST_F(StanyEB, AnOccupiedSharedCircuitShowsOnTheLockedPointsOnly)
{
    // Points 2 moved onto points 1's circuit.
    Zamien(mzg, "mzw 2 ", "mzw 2 12 1 10 2 27 2 -1 -1 15 0 1 0 0 it=iz1 vmi=40");
    Zbuduj(false);
    TMZG& m = d->GetMZG();
    const int32_t a = m.FNrZW("1"), b = m.FNrZW("2");
    // The rule concerns points on one circuit, so the edited schema line must really have put both
    // on the same one.
    ASSERT_EQ(m.FItZW(a), m.FItZW(b));
    TMZGStanZW sa = m.FStanZW(a), sb = m.FStanZW(b);
    sa.It.Zaj = sb.It.Zaj = true;
    d->MZGZmianaZW(b, sb);
    // Nothing locked: both show it.
    EXPECT_TRUE(d->PKW.ZwrStanSkr(d->PKW.ZwrZnajdz("2")).t.b[1]);
    ASSERT_EQ(P("POC A D1"), 1);
    Krok(3000);
    // The route through A and D1 must lock points 1 and leave points 2 free, otherwise the two
    // results below could not differ.
    ASSERT_TRUE(m.FStanZW(a).TrzymDroga);
    ASSERT_FALSE(m.FStanZW(b).TrzymDroga);
    // Both records are read again because the route has changed them since; the earlier copies
    // still say that nothing is locked.
    sa = m.FStanZW(a);
    sb = m.FStanZW(b);
    sa.It.Zaj = sb.It.Zaj = true;
    d->MZGZmianaZW(a, sa);
    d->MZGZmianaZW(b, sb);
    EXPECT_TRUE(d->PKW.ZwrStanSkr(d->PKW.ZwrZnajdz("1")).t.b[1]);
    EXPECT_FALSE(d->PKW.ZwrStanSkr(d->PKW.ZwrZnajdz("2")).t.b[1]);
}

TEST_F(StanyEB, ASignalShowingNothingIsLossOfControlExceptEndSignals)
{
    for (const bool eb300 : {false, true}) {
        Zbuduj(eb300);
        TMZG& m = d->GetMZG();
        TMZGStanSygn s = m.FStanSygn(m.FNrSygn("A"));
        // With all four aspects off, the signal shows nothing at all, not even stop.
        s.Stoj = s.Poc = s.Man = s.Sz = false;
        d->MZGZmianaSygn(m.FNrSygn("A"), s);
        ASSERT_NE(Alarm("A"), nullptr);
        EXPECT_EQ(Alarm("A")->Zdarzenie, eb300 ? "utrata kontroli" : "SE - utrata kontroli");
        EXPECT_EQ(Alarm("A")->Kategoria, "Zdarzenia awaryjne");
        // The very record that raised the alarm at A is handed to an end signal, so the different
        // outcome comes from the kind of signal and not from its state.
        d->MZGZmianaSygn(m.FNrSygn("kpOl"), s);
        EXPECT_EQ(Alarm("KPOL"), nullptr);
        // Distant signals: green only without the warning aspect.
        const int32_t to = m.FNrSygn("ToA");
        ASSERT_TRUE(m.FSygnToSp(to));
        s = m.FStanSygn(to);
        // Poc with Poc2 is the warning aspect, Poc alone the clear one. The EB300 texts have no
        // word for the warning and report it as a signal forbidding movement.
        s.Poc = true;
        s.Poc2 = true;
        d->MZGZmianaSygn(to, s);
        EXPECT_EQ(Ostatnie("TOA"), eb300 ? "semafor wyświetla sygnał zabraniający" : "SP TO - wskazuje sygn. ostrzegawczy");
        s.Poc2 = false;
        d->MZGZmianaSygn(to, s);
        EXPECT_EQ(Ostatnie("TOA"),
                  eb300 ? "semafor wyświetla sygnał zezwalający" : "SP TO - wskazuje sygn. zezwalający (zielony)");
    }
}

TEST_F(StanyEB, AutomaticWorkingLightsTheSamSymbol)
{
    Zbuduj(false);
    TMZG& m = d->GetMZG();
    const int32_t sam = d->PKW.SymbolZnajdz("A_sam");
    ASSERT_GE(sam, 0);
    TMZGStanSygn s = m.FStanSygn(m.FNrSygn("A"));
    // The flag is set and then cleared in the same copy, so the symbol has to follow it both ways,
    // from steady green back to steady grey.
    s.Grupa = true;
    d->MZGZmianaSygn(m.FNrSygn("A"), s);
    EXPECT_EQ(d->PKW.SymbolStanSymb(sam).PLinie.at(0).Wypelnienie, (TPKWParaKolorow{0x00FF00, -2}));
    s.Grupa = false;
    d->MZGZmianaSygn(m.FNrSygn("A"), s);
    EXPECT_EQ(d->PKW.SymbolStanSymb(sam).PLinie.at(0).Wypelnienie, (TPKWParaKolorow{0x808080, -2}));
}

TEST_F(StanyEB, CrossingEventsComeFromTheChainHead)
{
    Zbuduj(false);
    TMZG& m = d->GetMZG();
    const int32_t x = m.FNrPrzej("X");
    ASSERT_GE(x, 0);
    // Events are registered under the head of a chain of crossings, so the checks by the name "X"
    // need X to be its own head.
    ASSERT_EQ(m.FPrzejGlowny(x), x);
    TMZGStanPrzej s = m.FStanPrzej(x);
    s.Zamk = true;
    s.Otw = false;
    s.Utw = true;
    d->MZGZmianaPrzej(x, s);
    EXPECT_EQ(Ostatnie("X"), "PD - utwierdzony w przebiegu");
    // The crossing is still closed and locked in this record; the fault must win over the locked
    // text.
    s.Aw.Aw2 = true;
    d->MZGZmianaPrzej(x, s);
    ASSERT_NE(Alarm("X"), nullptr);
    EXPECT_EQ(Alarm("X")->Zdarzenie, "PD - utrata kontroli");
}

// ---- Line blocks ----

TEST_F(StanyEB, OnlyThePostsOwnBlockEndCountsAndBlcTexts)
{
    Zbuduj(false);
    TIntfUZ& u = d->GetIntfUZ();
    const int32_t ol = d->GetMZG().FNrBLin("OL_JR");
    // Tells which end of the block, 1 or 2, belongs to this post. The other end is then 3 -
    // wlasny: 2 for 1 and 1 for 2.
    const int32_t wlasny = u.ObjListaB(10, ol, 0);
    ASSERT_GE(wlasny, 1);
    const std::size_t przed = d->Zdarzenia.size();
    TBLCSStanPulp r{};
    r[1] = true;
    d->UZBLCZmianaPulp(ol, 3 - wlasny, r);
    // A report from the far end must leave the whole log as it was, not just this block's entries.
    EXPECT_EQ(d->Zdarzenia.size(), przed);
    d->UZBLCZmianaPulp(ol, wlasny, r);
    ASSERT_FALSE(Zdarzenia("OL_JR").empty());
    EXPECT_EQ(Zdarzenia("OL_JR").back(), "BL - kierunek ustawiony na wjazd");
    // Entry direction (record flag 11) is input 2: the entry arrow lights.
    r = {};
    r[11] = true;
    r[23] = true;
    d->UZBLCZmianaPulp(ol, wlasny, r);
    EXPECT_EQ(Zdarzenia("OL_JR").back(), "BL - kierunek ustawiony na wyjazd");
    const int32_t blok = d->PKW.BlokZnajdz("OL_JR");
    EXPECT_EQ(CzescBloku(blok, d->PBlinStprz), (TPKWParaKolorow{0x00FFFF, -2}));
    // "_pit1" red while a (flag 22) is clear.
    EXPECT_EQ(d->PKW.TorStan(d->PKW.TorZnajdz("OL_JR_pit1")).Kolor1.Kolor, 0x0000FF);
}

TEST_F(StanyEB, EacSectionsTurnWhiteOnABlockFault)
{
    Zbuduj(true);
    TMZG& m = d->GetMZG();
    const int32_t bz = m.FNrBLin("JR_BZ");
    const int32_t pit1 = d->PKW.TorZnajdz("JR_BZ_pit1");
    ASSERT_GE(pit1, 0);
    TIntfUZ& u = d->GetIntfUZ();
    const int32_t wlasny = u.ObjListaB(10, bz, 0);
    TEacSStanPulp r{};
    r.StronaOdjazd = true;
    d->UZEacZmianaPulp(bz, wlasny, r);
    ASSERT_FALSE(Zdarzenia("JR_BZ").empty());
    EXPECT_EQ(Zdarzenia("JR_BZ").back(), "kierunek ustawiony na wyjazd");
    // Without a block fault the section must not be white.
    EXPECT_NE(d->PKW.TorStan(pit1).Kolor1.Kolor, 0xFFFFFF);
    // The direction stays set in the record, so the stop is added to the direction text after a
    // comma and does not replace it.
    r.Stop = true;
    d->UZEacZmianaPulp(bz, wlasny, r);
    EXPECT_EQ(Zdarzenia("JR_BZ").back(), "kierunek ustawiony na wyjazd, zastopowany");
}

// The full push registers each line block's direction once; the blocks
// report their records again (after a saved state is read, for one) without
// a new event. A free line section is grey whether or not a direction is
// set; an occupied one red.
TEST_F(StanyEB, TheFullPushRegistersTheLineBlocksAndAFreeSectionIsGrey)
{
    for (const bool eb300 : {false, true}) {
        SCOPED_TRACE(eb300 ? "EB300" : "EB3");
        Zbuduj(eb300);
        // The EB300 texts are the same words without the "BL - " in front.
        const std::string bl = eb300 ? "" : "BL - ";
        EXPECT_EQ(Zdarzenia("OL_JR"), std::vector<std::string>{bl + "kierunek ustawiony na wjazd"});
        EXPECT_EQ(Zdarzenia("JR_BZ"), std::vector<std::string>{bl + "kierunek ustawiony na wyjazd"});
        TMZG& m = d->GetMZG();
        const int32_t bz = m.FNrBLin("JR_BZ");
        // Reports the current state a second time; as nothing differs from what the push
        // registered, the count must stay at one.
        d->MZGZmianaBLin(bz, m.FStanBLin(bz));
        EXPECT_EQ(Zdarzenia("JR_BZ").size(), 1u);
        const int32_t pit1 = d->PKW.TorZnajdz("JR_BZ_pit1");
        ASSERT_GE(pit1, 0);
        const TColor szary = eb300 ? 0x808080 : 0xC0C0C0;
        EXPECT_EQ(d->PKW.TorStan(pit1).Kolor1, (TPKWParaKolorow{szary, -2}));
        // The line's section occupied.
        d->GetIntfUZ().BLNadajFlage(bz, 0, false);
        Krok(500);
        d->MZGZmianaBLin(bz, m.FStanBLin(bz));
        EXPECT_EQ(d->PKW.TorStan(pit1).Kolor1, (TPKWParaKolorow{0x0000FF, -2}));
    }
}

// ---- Train-number fields ----

TEST_F(StanyEB, FieldsAreRegisteredLeftToRightWithTheirLabels)
{
    // The pipopis text takes the place of the default label, which is made of the post's short
    // name, "tor" and the track name, as in "Jr tor t1".
    Zamien(schemat, "symbol t2a_pip", "symbol t2a_pip jr_pip 45 2 1 1 0 0 0 pipopis=\"Tor drugi\"");
    Zbuduj(false);
    // Building the workstation alone does not create the fields; UtworzPIP does, so it has to be
    // called before PIP.Pola is read.
    ASSERT_TRUE(d->MaPIP() == false);
    d->UtworzPIP();
    EXPECT_TRUE(d->MaPIP());
    std::vector<std::string> nazwy, opisy;
    for (const TEBPIPPole& p : d->PIP.Pola) {
        nazwy.push_back(p.Nazwa);
        opisy.push_back(p.Opis);
    }
    // t2a and t1 at one x: the upper (larger y) first.
    EXPECT_EQ(nazwy, (std::vector<std::string>{"tOl", "t2a", "t1", "tBz"}));
    EXPECT_EQ(opisy, (std::vector<std::string>{"Jr tor tOl", "Tor drugi", "Jr tor t1", "Jr tor tBz"}));
    // Routes lead from t1's field on to tBz's.
    const TEBPIPPole& t1 = d->PIP.Pola[2];
    // Whether tBz counts as the left or the right neighbour is left open; it has to be in one of
    // the two lists.
    EXPECT_TRUE(std::find(t1.Prawe.begin(), t1.Prawe.end(), "tBz") != t1.Prawe.end() ||
                std::find(t1.Lewe.begin(), t1.Lewe.end(), "tBz") != t1.Lewe.end());
}

TEST_F(StanyEB, AFieldShowsItsNumbersOrStarsAndGoesGreyWhenEmpty)
{
    // With pipodwr=1 the field is shown in the reverse of the order held by the interlocking.
    Zamien(schemat, "symbol t1_pip", "symbol t1_pip jr_pip 45 -2 1 1 0 0 0 pipodwr=1");
    Zbuduj(false);
    TMZG& m = d->GetMZG();
    const int32_t t1 = m.FNrTor("t1");
    const int32_t sym = d->PKW.SymbolZnajdz("t1_pip");
    d->NumerPociaguTor("101", "t1");
    d->NumerPociaguTor("202", "t1");
    Krok(200);
    // The model holds 202 101; reversed on the diagram.
    EXPECT_EQ(m.FNumeryPIP(t1), (TOUArrayOfString{"202", "101"}));
    EXPECT_EQ(Teksty("t1_pip"), (std::vector<std::string>{"101", "202"}));
    EXPECT_EQ(d->PKW.SymbolStanSymb(sym).PLinie.at(0).Linia.Kolor, 0x0000FF);
    d->NumerPociaguTor("303", "t1");
    Krok(200);
    // The symbol has two texts. A third number does not fit, so both turn to stars instead of
    // showing a part of the queue.
    EXPECT_EQ(Teksty("t1_pip"), (std::vector<std::string>{"****", "****"}));
    m.WyczyscPIP(t1);
    Krok(200);
    EXPECT_EQ(Teksty("t1_pip"), (std::vector<std::string>{"", ""}));
    // The outline is red while the field holds numbers and grey once it is empty.
    EXPECT_EQ(d->PKW.SymbolStanSymb(sym).PLinie.at(0).Linia.Kolor, 0x808080);
    // Every placed number was offered.
    std::vector<std::string> oferta;
    for (const TEBPIPNumer& p : d->PIP.Pociagi) oferta.push_back(p.Numer);
    EXPECT_EQ(oferta, (std::vector<std::string>{"101", "202", "303"}));
}

TEST_F(StanyEB, TheQueueWindowReadsAndWritesFieldsInDisplayOrder)
{
    Zamien(schemat, "symbol t1_pip", "symbol t1_pip jr_pip 45 -2 1 1 0 0 0 pipodwr=1");
    Zbuduj(false);
    TMZG& m = d->GetMZG();
    const int32_t t1 = m.FNrTor("t1");
    d->UtworzPIP();
    d->PIPZmienNumeryPola("t1", {"1", "2"});
    // The window's order 1, 2 is stored reversed as 2, 1, and Pokaz reverses it back to 1, 2. If
    // just one direction did so, the queue would flip each time it was opened and saved.
    EXPECT_EQ(m.FNumeryPIP(t1), (TOUArrayOfString{"2", "1"}));
    d->PIP.Pokaz("t1");
    EXPECT_EQ(d->PIP.Kolejka, (TOUArrayOfString{"1", "2"}));
}

TEST_F(StanyEB, ANumberAtASignalEntersItsFieldAndIsOffered)
{
    Zbuduj(false);
    TMZG& m = d->GetMZG();
    // The number stands at the signal: a route from that signal moves it
    // on (the interlocking takes the last number of a field read 1 to 2,
    // else the first), whichever way the field is read.
    const struct {
        const char* Sygnal;
        bool K12;
        const char* Cel;
    } przypadki[] = {{"A", true, "t1"}, {"C1", false, "tOl"}, {"D1", true, "tBz"}};
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.Sygnal);
        const TMZGSygn s = m.FSygn(m.FNrSygn(p.Sygnal));
        ASSERT_GE(s.TorPip, 0);
        ASSERT_EQ(s.PipK12, p.K12);
        const int32_t cel = m.FNrTor(p.Cel);
        // Both fields are emptied because earlier rows leave numbers behind: the first row ends
        // with 77 in t1 and 9, 8 in the field of signal A.
        m.WyczyscPIP(s.TorPip);
        m.WyczyscPIP(cel);
        // Position -1 appends, giving 9, 8. The new number must then go to the signal's end of the
        // field: 9, 8, 77 when it is read 1 to 2, otherwise 77, 9, 8. Either way the move takes 77
        // and leaves 9, 8.
        m.DodajNumerPIP(s.TorPip, -1, "9");
        m.DodajNumerPIP(s.TorPip, -1, "8");
        d->NumerPociaguSygn("77", p.Sygnal);
        EXPECT_EQ(m.FNumeryPIP(s.TorPip).size(), 3u);
        ASSERT_TRUE(m.PrzesunNumerPIP(s.TorPip, cel, s.PipK12, true, false, true, false));
        EXPECT_EQ(m.FNumeryPIP(cel), (TOUArrayOfString{"77"}));
        EXPECT_EQ(m.FNumeryPIP(s.TorPip), (TOUArrayOfString{"9", "8"}));
    }
    // A signal without a field, or no signal: still offered.
    d->NumerPociaguSygn("88", "nieznany");
    // Two and not four: 77 was placed three times but is offered once, and 88 follows it.
    ASSERT_EQ(d->PIP.Pociagi.size(), 2u);
    EXPECT_EQ(d->PIP.Pociagi[1].Numer, "88");
}

TEST_F(StanyEB, NeighbourFieldsReadOneToTwoComeFirst)
{
    // The routes from tOl's field (signal A) end at D1 (field t1) and D2
    // (field t2a); the fields whose end signal reads them 1 to 2 come first.
    const struct {
        bool D1K12, D2K12;
        std::vector<std::string> Prawe;
    } przypadki[] = {{true, false, {"t1", "t2a"}}, {false, true, {"t2a", "t1"}}};
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.D1K12);
        Zbuduj(false);
        TMZG& m = d->GetMZG();
        // The direction flags are changed between Zbuduj and UtworzPIP, because the neighbour
        // lists checked below are filled when the fields are created.
        m.TabSygn[static_cast<std::size_t>(m.FNrSygn("D1"))].PipK12 = p.D1K12;
        m.TabSygn[static_cast<std::size_t>(m.FNrSygn("D2"))].PipK12 = p.D2K12;
        d->UtworzPIP();
        const auto tOl = std::find_if(d->PIP.Pola.begin(), d->PIP.Pola.end(),
                                      [](const TEBPIPPole& f) { return f.Nazwa == "tOl"; });
        ASSERT_NE(tOl, d->PIP.Pola.end());
        EXPECT_EQ(tOl->Prawe, p.Prawe);
    }
}

TEST_F(StanyEB, AKind104MessageOffersATrainAndABadOneIsDropped)
{
    Zbuduj(false, false);
    // Builds a message as a kind byte followed by two strings, number and description. Each writer
    // moves p on, so the order of the calls is the layout.
    auto wiadomosc = [](const std::string& Numer, const std::string& Opis) {
        TOUArrayOfByte b;
        int32_t p = 0;
        BufWriteByte(b, 104, p);
        BufWriteStr(b, Numer, p);
        BufWriteStr(b, Opis, p);
        return b;
    };
    EXPECT_TRUE(d->OdbierzPociagPIP(wiadomosc("12345", "EIC")));
    TOUArrayOfByte krotka = wiadomosc("777", "x");
    // The last byte of the description is cut off, so the string is shorter than announced.
    krotka.pop_back();
    EXPECT_FALSE(d->OdbierzPociagPIP(krotka));
    TOUArrayOfByte dluga = wiadomosc("778", "");
    // One byte too many is refused as well: a message has to end exactly where its second string
    // ends.
    dluga.push_back(0);
    EXPECT_FALSE(d->OdbierzPociagPIP(dluga));
    TOUArrayOfByte inna = wiadomosc("779", "");
    inna[0] = 103;
    EXPECT_FALSE(d->OdbierzPociagPIP(inna));
    // A number made of a blank counts as missing, just like an empty one.
    for (const char* pusty : {"", " "}) EXPECT_FALSE(d->OdbierzPociagPIP(wiadomosc(pusty, "x"))) << "no number";
    // The five refused messages must leave nothing behind, not even a number that was read before
    // the error was found.
    ASSERT_EQ(d->PIP.Pociagi.size(), 1u);
    EXPECT_EQ(d->PIP.Pociagi[0], (TEBPIPNumer{"12345", "EIC"}));
}

}  // namespace

}  // namespace baza_eb_stany_test
