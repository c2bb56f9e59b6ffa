// The C900 workstation on the demo post's diagram and schema (loose files
// written by the test): construction, windows of the layout file, loading
// with its lookup tables and initial picture, linking, the step (clock and
// date, start-up push, pulsing background, telegram, console, queue,
// time-out), the register (page marks, filters, dates, following the end),
// alarms, the saved state and the element displays.

#include "desks/workstation/c900.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/console.h"
#include "core/log.h"
#include "core/resources.h"
#include "core/stream.h"
#include "core/types.h"
#include "field/tlbl.h"

namespace c900_test {

TOUArrayOfString Plik(const std::string& Nazwa)
{
    std::ifstream f(std::string(ORVA_TEST_DATA) + "/../../data/" + Nazwa);
    EXPECT_TRUE(f.good()) << Nazwa;
    TOUArrayOfString l;
    std::string s;
    while (std::getline(f, s))
        l.push_back(s);
    return l;
}

// Element lines of the diagram whose names take the station prefix.
bool Element(const std::string& l)
{
    for (const char* k : {"tor ", "zwr ", "wk ", "sygn ", "blok ", "przej "})
        if (l.rfind(k, 0) == 0)
            return true;
    return false;
}

// A post folder with the demo's schema, its diagram (names prefixed by
// Pref + "_" when Pref is given, plus Extra lines) and a layout.
std::string Posterunek(const std::string& Nazwa, const std::string& Pref, const TOUArrayOfString& Mon,
                       const TOUArrayOfString& Extra = {})
{
    const std::string Kat = std::string(ORVA_BUILD_DATA) + "/../c900_test";
    std::filesystem::create_directories(Kat);
    const std::string Sciezka = Kat + "/" + Nazwa;
    auto Zapisz = [](const std::string& n, const TOUArrayOfString& l) {
        std::ofstream f(n);
        for (const std::string& s : l)
            f << s << "\n";
    };
    Zapisz(Sciezka + ".mzg", Plik("post/Jarzebin_E/Jarzebin_E.mzg"));
    TOUArrayOfString Spw;
    for (std::string l : Plik("diagram/Jarzebin.spw")) {
        if (l.rfind("post ", 0) == 0)
            l += " w=113.75 h=75.8" + (Pref.empty() ? std::string() : " pref=" + Pref);
        else if (!Pref.empty() && Element(l))
            l.insert(l.find(' ') + 1, Pref + "_");
        Spw.push_back(l);
    }
    Spw.insert(Spw.end(), Extra.begin(), Extra.end());
    Zapisz(Sciezka + ".spw", Spw);
    Zapisz(Sciezka + ".mon", Mon);
    return Sciezka;
}

const TOUArrayOfString kMon = {"bmp 1024 682 1", "obraz 0 cala 49 2", "okno 0 -1 -1 -1 -1 O 0",
                               "okno 1 0 0 800 600 O r", "obraz 1 dwa 10 0", "obraz 2 trzy 20 0",
                               "okno 2 0 0 400 300 F 2"};

std::string Folder() { return std::string(ORVA_BUILD_DATA) + "/app"; }

struct TStanowisko {
    TLBL lbl;
    TMNC900 s{Folder()};
    explicit TStanowisko(const std::string& Pref = "", const TOUArrayOfString& Extra = {}, bool Siec = false,
                         const std::string& Nazwa = "JR")
    {
        s.Ekran.Pulpit = {0, 0, 1600, 1000};
        if (Siec)
            s.TrybSieciowy();
        s.WczytajPost(Posterunek(Nazwa, Pref, kMon, Extra));
        s.Podlacz(nullptr, &lbl);
    }
    // Steps of dt ms until Ms have passed.
    void Kroki(int32_t Ms, int32_t dt = 100, double Od = 0.0)
    {
        for (int32_t t = 0; t < Ms; t += dt)
            s.Krok(dt, dt, Od + (t + dt) / 86400000.0);
    }
};

TEST(C900, KonstrukcjaOknoZeroIUstawienia)
{
    TMNC900 s(Folder());
    ASSERT_EQ(s.Okna().size(), 1u);
    const TOknoMon& o = s.Okna()[0].Okno;
    EXPECT_EQ(s.Okna()[0].Obraz, 0);
    EXPECT_EQ(o.Podpis, "C900");
    EXPECT_TRUE(o.Wysrodkuj);
    EXPECT_FALSE(o.BezRamki);
    EXPECT_EQ(o.BmpSzer, 1024);
    EXPECT_EQ(o.BmpWys, 682);
    ASSERT_EQ(s.Obrazy().size(), 1u);
    EXPECT_EQ(s.Obrazy()[0], (TObrazMon{"", 0, 0, 1}));
    EXPECT_FALSE(s.OpcjeRys().Flaga[12]);
    EXPECT_TRUE(s.OpcjeRys().Flaga[11]);
    EXPECT_GT(s.Diagram().SzSymbLiczba(), 10);  // the C900 set
    EXPECT_EQ(s.KolorTla(), 0x202020);
    EXPECT_EQ(s.OdliczanieStartu(), 3000);
    EXPECT_TRUE(s.Postoj());
    const TMZG& m = s.GetMZG();
    EXPECT_TRUE(m.StartBezKn && m.ManWygItP && m.SekcjeIt && m.OBMan && m.OBKnIt && m.OBKnSygn && m.ManBKN);
    EXPECT_EQ(m.NastMaxCzas, 60);
    EXPECT_EQ(m.NastOpNap, 0.0f);
    EXPECT_EQ(s.TytulKolumny0(), "| Czas");
    EXPECT_EQ(s.Rejestr().Komorka(3, 0), "| Element");
}

TEST(C900, WczytaniePosterunku)
{
    TMNC900 s(Folder());
    EXPECT_THROW(
        {
            try {
                s.WczytajPost(std::string(ORVA_BUILD_DATA) + "/../c900_test/brak");
            } catch (const EORVAError& e) {
                EXPECT_STREQ(e.what(), "TMNC900.WczytajPost: Brak wymaganych plików posterunku");
                throw;
            }
        },
        EORVAError);

    TStanowisko t("JR");
    const auto& Okna = t.s.Okna();
    ASSERT_EQ(Okna.size(), 3u);
    EXPECT_EQ(Okna[1].Obraz, -1);
    EXPECT_EQ(Okna[1].Okno.Podpis, "C900 (rej.)");
    EXPECT_FALSE(Okna[1].Pasek);
    EXPECT_EQ(Okna[2].Okno.Podpis, "C900 (3)");
    EXPECT_TRUE(Okna[2].Okno.BezRamki);
    EXPECT_EQ(t.s.Obrazy()[0].Nazwa, "cala");
    // Every picture window has its function-key bar from c900fn.spw.
    for (size_t i : {0u, 2u}) {
        ASSERT_TRUE(Okna[i].Pasek);
        EXPECT_GE(Okna[i].Pasek->SymbolZnajdz("PZB"), 0);
        EXPECT_GE(Okna[i].Pasek->OpisZnajdz("czas"), 0);
    }
    EXPECT_FLOAT_EQ(t.s.SzerPaska(), 113.75f);
    EXPECT_FLOAT_EQ(t.s.WysPaska(), 75.8f);
    EXPECT_EQ(t.s.StacjaWlasna(), "JR");

    // Lookups through the prefix: interlocking track t1 is diagram track
    // "JR_t1/1"'s index, derailer wk4 bound to its switch.
    const TMZG& m = t.s.GetMZG();
    const TPKW& d = t.s.Diagram();
    EXPECT_EQ(t.s.ToryDiagramu(m.FNrTor("t1")), TOUArrayOfInteger{d.TorZnajdz("JR_t1")});
    ASSERT_EQ(t.s.WiazaniaWk().size(), 1u);
    EXPECT_EQ(t.s.WiazaniaWk()[0].ZW, m.FNrZW("wk4"));
    // Line block Ol has no "lpit1": three sections.
    EXPECT_EQ(t.s.OdcinkiBlokad()[static_cast<size_t>(m.FNrBLin("OL_JR"))].Tory.size(), 3u);
    EXPECT_EQ(t.s.WyswSygn.size(), static_cast<size_t>(m.FLiczbaSygn()));

    // The initial picture: tracks with a circuit white, points and signals
    // shown undetected and dark.
    EXPECT_TRUE(d.Tory()[static_cast<size_t>(d.TorZnajdz("JR_t1"))].StanSkr.b[0]);
    const TPKWStanSkrZW z = d.ZwrStanSkr(d.ZwrZnajdz("JR_1"));
    EXPECT_TRUE(z.z[1] && z.z[2] && z.t.b[0]);
    EXPECT_TRUE(d.Sygnaly()[static_cast<size_t>(d.SygnZnajdz("JR_A"))].StanSkr.s[0]);

    // List A: signal A and points 1 by their prefixed names.
    const TIntfUZ& u = t.s.GetIntfUZ();
    EXPECT_EQ(u.ObjListaA(3, m.FNrSygn("A"), 0), d.SygnZnajdz("JR_A"));
    EXPECT_EQ(u.ObjListaA(1, m.FNrZW("1"), 0), d.ZwrZnajdz("JR_1"));
}

TEST(C900, ListaADwukrotnieNarysowane)
{
    // Derailer wk4 and points 3 drawn twice under their names.
    TStanowisko t("", {"wk wk4 50 8 51 8 0 50 9", "zwr 3 38 4 60 4 42 8 0 37 5"});
    const TMZG& m = t.s.GetMZG();
    const TIntfUZ& u = t.s.GetIntfUZ();
    const int32_t wk = m.FNrZW("wk4");
    ASSERT_EQ(u.ObjListaALiczba(2, wk), 2);
    EXPECT_EQ(u.ObjListaA(2, wk, 0), 0);
    EXPECT_EQ(u.ObjListaA(2, wk, 1), 1);
    EXPECT_EQ(u.ObjListaA(1, m.FNrZW("3"), 0), -2);
}

TEST(C900, KrokZegarDataTloIStart)
{
    TStanowisko t("", {}, true);
    std::vector<TOUArrayOfByte> Telegramy;
    t.s.OnTxPowt = [&](TMNC900* Nadawca, const TOUArrayOfByte& b) {
        EXPECT_EQ(Nadawca, &t.s);
        Telegramy.push_back(b);
    };
    int32_t Odrysowania = 0;
    t.s.OnOdswiezOkna = [&](TMNC900&) { ++Odrysowania; };
    // 2024-10-08 is a Tuesday.
    const int32_t Dzien = 45573;
    t.s.UstawDzien(Dzien);
    t.Kroki(2900, 100, 0.5);
    EXPECT_EQ(t.s.Tekst("czas"), "12:00:02");
    EXPECT_EQ(t.s.Tekst("data"), "WT. 08-PAŹ-2024");
    EXPECT_EQ(t.s.TytulKolumny0(), "| Data Czas");
    EXPECT_EQ(t.s.EtykietaDaty(), "Data: 08.10.2024");
    EXPECT_FALSE(t.s.Postoj());
    EXPECT_TRUE(Telegramy.empty()) << "no telegram in the first 3000 ms";
    EXPECT_GT(Odrysowania, 4);
    const TPKW& d = t.s.Diagram();
    const int32_t t1 = d.TorZnajdz("t1");
    t.Kroki(200, 100, 0.5 + 2900 / 86400000.0);
    EXPECT_EQ(t.s.OdliczanieStartu(), 0);
    // The start-up push shows the interlocking's states: no longer white.
    EXPECT_FALSE(d.Tory()[static_cast<size_t>(t1)].StanSkr.b[0]);
    ASSERT_FALSE(Telegramy.empty()) << "the first repaint after the start-up sends";
    EXPECT_EQ(Telegramy[0].size(), 3u);

    // The background pulses between 32 and 52 over 40 ticks of 500 ms.
    std::vector<int32_t> Szarosci;
    for (int i = 0; i < 40; ++i) {
        t.s.Krok(501, 0, 1);
        const TColor c = t.s.KolorTla();
        EXPECT_EQ(c & 0xFF, (c >> 8) & 0xFF);
        Szarosci.push_back(c & 0xFF);
    }
    EXPECT_EQ(*std::min_element(Szarosci.begin(), Szarosci.end()), 32);
    EXPECT_EQ(*std::max_element(Szarosci.begin(), Szarosci.end()), 52);
    const TColor Przed = t.s.KolorTla();
    t.s.Krok(0, 0, 1);
    EXPECT_EQ(t.s.KolorTla(), Przed);
    EXPECT_TRUE(t.s.Postoj());
}

TEST(C900, KonsolaPomocICzasWiersza)
{
    TStanowisko t;
    ConsoleSendCommand("MNC900", "?");
    const size_t Wpisy = OUDebugLog().Items().size();
    t.s.Krok(100, 100, 0.1);
    ASSERT_GT(OUDebugLog().Items().size(), Wpisy);
    const TOUDebugLogItem& l = OUDebugLog().Items()[Wpisy];
    EXPECT_EQ(l.Category, "MNC900");
    EXPECT_EQ(l.Text, "\"MNC900 <polecenie>\" - polecenie nastawcze (tylko zwykłe)");

    // The command line goes when its time-out runs out.
    t.s.Wiersz = "JR,A";
    t.s.UstawTekst("WE", t.s.Wiersz);
    t.s.CzasWiersza = 300;
    t.s.Krok(200, 0, 0.4);
    EXPECT_EQ(t.s.Tekst("WE"), "JR,A");
    t.s.Krok(0, 0, 0.4);
    EXPECT_EQ(t.s.Tekst("WE"), "JR,A");
    t.s.Krok(200, 0, 0.5);
    EXPECT_EQ(t.s.Wiersz, "");
    EXPECT_EQ(t.s.Tekst("WE"), "");
}

TEST(C900, RejestrStronyFiltryIDaty)
{
    TMNC900 s(Folder());
    s.WidoczneWiersze = 20;
    for (int i = 0; i < 55; ++i)
        s.DodajKomunikat("C900", "1", "A A x", "ZDP", i % 2 ? "A" : "B", static_cast<uint8_t>(i % 4));
    const TSiatkaTekstow& g = s.Rejestr();
    ASSERT_EQ(g.LiczbaWierszy(), 56);
    for (int32_t r = 1; r <= 55; ++r) {
        const std::string Znak = (r == 1 || r == 27) ? "Strona 1" : (r == 28 || r == 54) ? "Strona 2" : (r == 55) ? "Strona 3" : "";
        EXPECT_EQ(g.Komorka(5, r), Znak) << r;
        EXPECT_EQ(TMNC900::KoniecStrony(r), r == 27 || r == 54) << r;
    }
    EXPECT_EQ(s.StacjeFiltru(), (TOUArrayOfString{"wszystkie", "B", "A"}));
    // The view followed the end.
    EXPECT_EQ(s.BiezacyWiersz, 55);
    EXPECT_EQ(s.GornyWiersz, 36);

    s.UstawFiltrKoloru("zielony");
    EXPECT_EQ(g.LiczbaWierszy(), 1 + 13);
    EXPECT_EQ(s.WpisWiersza(1), 3);
    s.UstawFiltrStacji("A");
    EXPECT_EQ(g.LiczbaWierszy(), 1 + 13);  // entries 3, 7, ... are all of "A"
    s.UstawFiltrKoloru("czerwony");
    EXPECT_EQ(g.LiczbaWierszy(), 1);
    s.UstawFiltrStacji("wszystkie");
    s.UstawFiltrKoloru("wszystkie");
    EXPECT_EQ(g.LiczbaWierszy(), 56);
    EXPECT_EQ(s.WpisWiersza(55), 54);

    // Scrolled back, a new entry does not move the view.
    s.GornyWiersz = 1;
    s.BiezacyWiersz = 3;
    s.DodajKomunikat("C900", "1", "x", "y", "B", 0);
    EXPECT_EQ(s.BiezacyWiersz, 3);
    s.PrzyciskRejestru(2, 20);
    EXPECT_EQ(s.GornyWiersz, 21);
    s.PrzyciskRejestru(2, 20);
    s.PrzyciskRejestru(2, 20);
    EXPECT_EQ(s.GornyWiersz, 57 - 20 - 1);
    s.PrzyciskRejestru(1, 50);
    EXPECT_EQ(s.GornyWiersz, 1);

    // Dates with a base day: 1.25 days after day d is d + 1 at 06:00:00.
    TMNC900 z(Folder());
    z.UstawDzien(45573);
    z.Krok(0, 0, 1.25);
    z.DodajKomunikat("C900", "1", "e", "z", "A", 0);
    EXPECT_EQ(z.Rejestr().Komorka(0, 1), "09.10.24 06:00:00");
    TMNC900 b(Folder());
    b.Krok(0, 0, 1.25);
    b.DodajKomunikat("C900", "1", "e", "z", "A", 0);
    EXPECT_EQ(b.Rejestr().Komorka(0, 1), "06:00:00");
}

TEST(C900, Alarmy)
{
    TStanowisko t("JR");
    TMNC900& s = t.s;
    const TMZG& m = s.GetMZG();
    const int32_t A = m.FNrSygn("A");
    s.UstawAlarm("JR_A", "C900", true, 0, A, 1, "Utrata kontroli sygnalizatora", "1");
    EXPECT_TRUE(s.Alarmy().empty()) << "nothing during the start-up";
    t.Kroki(3000, 500);
    s.Krok(0, 0, 0.5);
    // Whatever the start-up raised is acknowledged first.
    for (size_t i = 0; i < s.Alarmy().size(); ++i)
        s.KwitujAlarm();
    EXPECT_EQ(s.Tekst("XX"), "");
    const size_t Przed = s.Alarmy().size();
    const size_t Wpisy = s.Komunikaty().size();
    s.UstawAlarm("JR_A", "C900", true, 0, A, 1, "Utrata kontroli sygnalizatora", "1");
    s.UstawAlarm("JR_A", "C900", true, 0, A, 1, "Utrata kontroli sygnalizatora", "1");
    ASSERT_EQ(s.Alarmy().size(), Przed + 1);
    const TMNC900Komunikat& k = s.Komunikaty()[Wpisy];
    EXPECT_EQ(k.Stacja, "JR");
    EXPECT_EQ(k.Element, "JR JR A");
    EXPECT_EQ(k.Kolor, 2);
    const int32_t Z1 = m.FNrZW("1");
    s.UstawAlarm("JR_1", "C900", true, 1, Z1, 0, "Rozprucie zwrotnicy", "1");
    EXPECT_EQ(s.Komunikaty().back().Element, "JR JR Z1");
    s.UstawAlarm("JR_1", "C900", false, 1, Z1, 0, "Rozprucie zwrotnicy", "1");
    EXPECT_EQ(s.Komunikaty().back().Kolor, 3);
    EXPECT_FALSE(s.Alarmy().back().Aktywny);
    // The oldest unacknowledged is shown; the cleared one stays until
    // acknowledged.
    EXPECT_EQ(s.Tekst("XX"), "12:00 JR JR A: Utrata kontroli sygnalizatora");
    const TPKW& Pasek = *s.Okna()[0].Pasek;
    const auto PZB = [&] { return Pasek.SymbolStanSymb(Pasek.SymbolZnajdz("PZB")).PLinie[0].Wypelnienie; };
    EXPECT_EQ(PZB(), (TPKWParaKolorow{0x0000FF, -1}));
    s.KwitujAlarm();
    EXPECT_EQ(s.Tekst("XX"), "12:00 JR JR Z1: Rozprucie zwrotnicy");
    s.KwitujAlarm();
    EXPECT_EQ(s.Tekst("XX"), "");
    EXPECT_EQ(PZB(), (TPKWParaKolorow{0x000060, -2}));
}

TEST(C900, ZapisIOdczytStanu)
{
    TStanowisko a;
    a.Kroki(3500, 500);
    a.s.DodajKomunikat("C900", "1", "Jr Jr A", "ZDP", "Jr", 1);
    a.s.Kolejka.push_back({"JR,A,ZDP", 700, {1, 2}, {3}, true});
    TMemoryStream m;
    a.s.ZapisStanu(m);

    TStanowisko b;
    m.SetPosition(0);
    ASSERT_TRUE(b.s.OdczytStanu(m));
    EXPECT_EQ(b.s.Komunikaty(), a.s.Komunikaty());
    EXPECT_EQ(b.s.Alarmy(), a.s.Alarmy());
    EXPECT_EQ(b.s.Kolejka, a.s.Kolejka);
    EXPECT_EQ(b.s.Zegar(), a.s.Zegar());
    EXPECT_EQ(b.s.Rejestr().LiczbaWierszy(), a.s.Rejestr().LiczbaWierszy());

    // Another post, and every early end.
    TStanowisko c("", {}, false, "JR2");
    m.SetPosition(0);
    try {
        c.s.OdczytStanu(m);
        ADD_FAILURE() << "another post's state was read";
    } catch (const EORVAError& e) {
        EXPECT_STREQ(e.what(), "TMNC900.OdczytStanu: niezgodny plik posterunku");
    }
    const std::vector<uint8_t> Cale = m.Bytes();
    const size_t Sciezka = 4 + a.s.SciezkaPosterunku().size();
    // b had stepped on before: a cut state leaves it as it was then.
    b.Kroki(1000, 500);
    TMemoryStream Przed;
    b.s.ZapisStanu(Przed);
    for (size_t n : {Sciezka + 1, Cale.size() / 2, Cale.size() - 30, Cale.size() - 1}) {
        SCOPED_TRACE(n);
        TMemoryStream k(std::vector<uint8_t>(Cale.begin(), Cale.begin() + static_cast<std::ptrdiff_t>(n)));
        bool Odczytany = false;
        try {
            Odczytany = b.s.OdczytStanu(k);
        } catch (const EORVAError& e) {
            EXPECT_STREQ(e.what(), "TMNC900.OdczytStanu: błąd odczytu stanu");
        }
        // The base or the diagram may refuse a cut state with false.
        EXPECT_FALSE(Odczytany);
        TMemoryStream Po;
        b.s.ZapisStanu(Po);
        EXPECT_EQ(Po.Bytes(), Przed.Bytes());
    }
}

TEST(C900, KoloryBlokady)
{
    const struct {
        std::vector<int> We;
        std::array<int8_t, 10> Kolory;
    } Przypadki[] = {
        {{}, {1, 1, 0, 0, 1, 0, 0, 0, 0, 0}},
        {{1, 3}, {-2, 0, 2, 0, 0, 0, 0, 0, 0, 0}},
        {{1}, {2, 0, 2, 0, 0, 0, 0, 0, 0, 0}},
        {{2, 10, 11, 12}, {0, 2, 0, 2, 0, 0, 4, -4, 0, 0}},
        {{2, 8, 9, 11}, {0, 3, 0, 3, 0, 0, -2, 4, 0, 0}},
        {{1, 2}, {-7, -7, 0, 0, -7, 0, 0, 0, 0, 0}},  // no rule has both
        {{1, 3, 15}, {7, 7, 0, 0, 7, 0, 0, 0, 0, 0}},
        {{2, 16}, {-7, -7, 0, 0, -7, 0, 0, 0, 0, 0}},
    };
    for (const auto& p : Przypadki) {
        std::array<bool, 17> s{};
        for (int k : p.We)
            s[static_cast<size_t>(k)] = true;
        EXPECT_EQ(KoloryBlokadyC900(s), p.Kolory);
    }
}

TEST(C900, StanyElementow)
{
    TStanowisko t;
    TMNC900& s = t.s;
    TMZG& m = s.GetMZG();
    const TPKW& d = s.Diagram();
    t.Kroki(3000, 500);

    // A track with numbers shows them green, also when closed; an empty
    // closed track a red "X".
    const int32_t T1 = m.FNrTor("t1");
    const int32_t dt1 = d.TorZnajdz("t1");
    TMZGStanTor st = m.FStanTor(T1);
    st.It.Zamk = true;
    st.Numery = false;
    s.MZGZmianaTor(T1, st);
    EXPECT_EQ(d.TorStan(dt1).Opis, "X");
    EXPECT_EQ(d.TorStan(dt1).OpisKolor.Kolor, 0x0000FF);
    ASSERT_TRUE(m.DodajNumerPIP(T1, 1, "12345"));
    ASSERT_TRUE(m.DodajNumerPIP(T1, -1, "678"));
    st.Numery = true;
    s.MZGZmianaTor(T1, st);
    EXPECT_EQ(d.TorStan(dt1).Opis, "12345, 678");
    EXPECT_EQ(d.TorStan(dt1).OpisKolor.Kolor, 0x00FF00);
    st.It.Zaj = true;
    s.MZGZmianaTor(T1, st);
    EXPECT_TRUE(d.Tory()[static_cast<size_t>(dt1)].StanSkr.b[1]);

    // A faulty switch: only the first flag, white legs.
    const int32_t Z1 = m.FNrZW("1");
    TMZGStanZW z = m.FStanZW(Z1);
    z.Aw.Aw1 = true;
    s.MZGZmianaZW(Z1, z);
    const int32_t dz = d.ZwrZnajdz("1");
    const TPKWStanSkrZW sz = d.ZwrStanSkr(dz);
    EXPECT_TRUE(sz.z[0]);
    for (size_t k = 1; k < 8; ++k)
        EXPECT_EQ(sz.z[k], TPKW::ZwrStanSkrDomyslny().z[k]) << k;
    EXPECT_EQ(d.ZwrStan(dz).Kolor3.Kolor, 0xFFFFFF);
    EXPECT_EQ(d.ZwrStan(dz).Kolor4.Kolor, 0xFFFFFF);
    auto Wpis = [&s](const std::string& Zdarzenie, uint8_t Kolor) {
        return std::any_of(s.Komunikaty().begin(), s.Komunikaty().end(), [&](const TMNC900Komunikat& k) {
            return k.Zdarzenie == Zdarzenie && k.Kolor == Kolor;
        });
    };
    EXPECT_TRUE(Wpis("Utrata kontroli zwrotnicy", 2));

    // A signal of diagram type 11 never shows the dark flag nor alarms.
    const int32_t kp = m.FNrSygn("kpOl");
    const size_t Alarmy = s.Alarmy().size();
    TMZGStanSygn ss{};
    ss.Stoj = false;
    ss.Poc2 = false;
    s.MZGZmianaSygn(kp, ss);
    EXPECT_FALSE(d.Sygnaly()[static_cast<size_t>(d.SygnZnajdz("kpOl"))].StanSkr.s[0]);
    EXPECT_EQ(s.Alarmy().size(), Alarmy);
    const int32_t A = m.FNrSygn("A");
    s.MZGZmianaSygn(A, ss);
    EXPECT_TRUE(d.Sygnaly()[static_cast<size_t>(d.SygnZnajdz("A"))].StanSkr.s[0]);
    EXPECT_TRUE(std::any_of(s.Alarmy().begin(), s.Alarmy().end(), [A](const TMNC900Alarm& a) {
        return a.Grupa == 1 && a.Element == A && a.Podrodzaj == 1 && a.Aktywny;
    }));
    EXPECT_TRUE(Wpis("Żarówka światła czerwonego przepalona", 2));

    // A train number for a signal without a train-number track is dropped.
    const TOUArrayOfString Przed = m.FNumeryPIP(T1);
    s.NumerPociaguSygn("999", "ToA");
    EXPECT_EQ(m.FNumeryPIP(T1), Przed);
}

// A number placed at a signal stands at that signal: a route from it moves
// that number on (the interlocking takes the last number of a field read 1
// to 2, else the first), whichever way the field is read.
TEST(C900, NumerPrzySygnaleRuszaPrzebiegiemZTegoSygnalu)
{
    TStanowisko t;
    TMNC900& s = t.s;
    TMZG& m = s.GetMZG();
    const struct {
        const char* Sygnal;
        bool K12;
        const char* Cel;
    } Przypadki[] = {{"A", true, "t1"}, {"C1", false, "tOl"}, {"D1", true, "tBz"}};
    for (const auto& p : Przypadki) {
        SCOPED_TRACE(p.Sygnal);
        const TMZGSygn g = m.FSygn(m.FNrSygn(p.Sygnal));
        ASSERT_GE(g.TorPip, 0);
        ASSERT_EQ(g.PipK12, p.K12);
        const int32_t Cel = m.FNrTor(p.Cel);
        m.WyczyscPIP(g.TorPip);
        m.WyczyscPIP(Cel);
        m.DodajNumerPIP(g.TorPip, -1, "9");
        m.DodajNumerPIP(g.TorPip, -1, "8");
        s.NumerPociaguSygn("77", p.Sygnal);
        EXPECT_EQ(m.FNumeryPIP(g.TorPip).size(), 3u);
        ASSERT_TRUE(m.PrzesunNumerPIP(g.TorPip, Cel, g.PipK12, true, false, true, false));
        EXPECT_EQ(m.FNumeryPIP(Cel), (TOUArrayOfString{"77"}));
        EXPECT_EQ(m.FNumeryPIP(g.TorPip), (TOUArrayOfString{"9", "8"}));
    }
}

}  // namespace c900_test
