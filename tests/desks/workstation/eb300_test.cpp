// The EB300 workstation's model: its windows by the layout rules, the list
// panels' layout and columns, the command panel's history table and F12,
// the demo post loaded (login line, power supply, "kontr", clock), the step
// (day change, console, count-downs, drawing at the blink ticks, the
// acknowledgement of a route command) and the saved state.

#include "desks/workstation/eb300.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/console.h"
#include "core/globals.h"
#include "core/log.h"
#include "core/resources.h"
#include "core/state_stream.h"
#include "core/stream.h"
#include "core/utils.h"
#include "desks/relay/linie_pulpitu.h"
#include "desks/workstation/platforma.h"
#include "field/tlbl.h"
#include "station/srk.h"

namespace eb300_test {

namespace {

std::string Dane() { return std::string(ORVA_BUILD_DATA); }

// Records what the workstation asks of its windows.
struct TWidokTestowy : TMNEB300Widok {
    std::vector<std::string>* Zapis = nullptr;
    void UstawOkno(int32_t Nr, bool Nowe) override { Zapis->push_back((Nowe ? "nowe " : "okno ") + std::to_string(Nr)); }
    void Odswiez() override {}
    void Rysuj(int32_t Nr) override { Zapis->push_back("rysuj " + std::to_string(Nr)); }
    void Pokaz() override { Zapis->push_back("pokaz"); }
};

class EB300 : public ::testing::Test {
protected:
    void SetUp() override
    {
        PlatformaStanowisk().Pulpit = [] { return TRect{0, 0, 1920, 1080}; };
        MNEB300Platforma().Okna = [this](TMNEB300&) {
            auto w = std::make_unique<TWidokTestowy>();
            w->Zapis = &zapis;
            return w;
        };
    }
    void TearDown() override
    {
        d.reset();
        MNEB300Platforma().Okna = nullptr;
        PlatformaStanowisk().Pulpit = nullptr;
        SetKeyStateProvider(nullptr);
        SetSRKTickSource(nullptr);
        if (!appDir.empty()) GAppDir = appDir;
    }
    void Nowy() { d = std::make_unique<TMNEB300>(); }
    // The demo post, linked to its station model, the full state pushed.
    void Demo(const std::string& Operator = "Kowalski")
    {
        SetSRKTickSource([this] { return tick; });
        // The layout's symbols come from the data root's common archive.
        appDir = GAppDir;
        GAppDir = Dane() + "/";
        TOUArrayOfString uklad;
        ASSERT_TRUE(LoadResourceText(Dane() + "/post", "JarzebinK_EB300.ors", "JarzebinK_EB300.utr", false, 0, uklad));
        srk.WczytajUklad(uklad);
        srk.Tempo = 1.0f;
        srk.FOstatniTick = tick;
        for (int32_t g = 0; g < srk.LiczbaNN(); ++g) srk.WlaczNN(g);
        Nowy();
        d->Folder = Dane() + "/app";
        d->UstawOperatora(Operator);
        d->UstawDzien(45000);
        d->WczytajPost(Dane() + "/post/JarzebinK_EB300");
        d->Podlacz(&srk, &lbl);
        OdswiezOdcinkiPola(d->GetIntfUZ());
    }
    void Krok(int32_t Ms, int32_t Co = 100)
    {
        for (int32_t t = 0; t < Ms; t += Co) {
            tick += static_cast<uint64_t>(Co);
            czas += Co / 86400000.0;
            srk.Krok();
            lbl.Krok(Co, Co);
            d->Krok(Co, Co, czas);
        }
    }
    int32_t Opis(const std::string& Nazwa) const { return d->PKW.OpisZnajdz(Nazwa); }
    int32_t Rysunki() const
    {
        int32_t n = 0;
        for (const std::string& z : zapis) n += z.rfind("rysuj", 0) == 0;
        return n;
    }

    uint64_t tick = 1000000;
    double czas = 0.25;
    TSRK srk;
    TLBL lbl;
    std::vector<std::string> zapis;
    std::unique_ptr<TMNEB300> d;
    std::string appDir;
};

// ---- Windows ----

TEST_F(EB300, TheDefaultWindowIsCentredFramedAndHostsBothPanels)
{
    Nowy();
    ASSERT_EQ(d->Okna.size(), 1u);
    ASSERT_EQ(d->Uklady.size(), 1u);
    const TOknoMon& u = d->Uklady[0];
    EXPECT_TRUE(u.Wysrodkuj);
    EXPECT_EQ(u.Szer, 1024);
    EXPECT_EQ(u.Wys, 768);
    EXPECT_FALSE(u.BezRamki);
    EXPECT_EQ(u.Podpis, "EbiScreen");
    EXPECT_EQ(u.BmpSzer, 1024);
    EXPECT_EQ(u.BmpWys, 682);
    EXPECT_EQ(d->Okna[0].Flagi, "SZA");
    EXPECT_TRUE(d->Okna[0].Zdarzenia && d->Okna[0].Alarmy);
    EXPECT_TRUE(d->Okna[0].PanelPolecen);
    // Made once, configured again when the panels exist.
    EXPECT_EQ(zapis, (std::vector<std::string>{"nowe 0", "okno 0"}));
    // The alarms panel at the bottom, the events panel above it.
    EXPECT_EQ(d->PanelAl.Gora, 768 - 158 - 1);
    EXPECT_EQ(d->PanelZd.Gora, 768 - 230 - 158 - 1);
    EXPECT_EQ(d->PanelZd.Szerokosc, 1022);
    ASSERT_EQ(d->Obrazy.size(), 1u);
    EXPECT_EQ(d->Obrazy[0], (TMNBazEBObraz{"", 0.0f, 0.0f, 1.0f}));
}

TEST_F(EB300, MonLinesMakeAndConfigureWindowsAndDockThePanels)
{
    Nowy();
    // Window 0 first gives up its default "SZA".
    d->WczytajMon({"okno 0 0 0 800 600 O 0 S", "bmp 800 600 2", "obraz 1 widok 10 20", "okno 1 -1 -1 -1 -1 F 1", "okno 2 1500 900 1024 700 F -1 p",
                   "okno 3 0 0 800 600 O 1 ZA", "okno 4 0 0 800 600 O 1 Z", "okno 9 0 0 800 600 O 1 Z"});
    ASSERT_EQ(d->Okna.size(), 5u);
    const TOknoMon& w1 = d->Uklady[1];
    // The missing size framed the frameless window.
    EXPECT_TRUE(w1.Wysrodkuj);
    EXPECT_EQ(w1.Szer, 1024);
    EXPECT_EQ(w1.Tryb, "O");
    EXPECT_FALSE(w1.BezRamki);
    EXPECT_EQ(w1.Podpis, "EbiScreen (2)");
    EXPECT_EQ(d->Okna[1].Flagi, "S");
    EXPECT_EQ(w1.BmpSzer, 800);
    // Moved into the desktop, it lost its frameless mode.
    const TOknoMon& w2 = d->Uklady[2];
    EXPECT_EQ(w2.X, 1920 - 1024);
    EXPECT_EQ(w2.Y, 1080 - 700);
    EXPECT_EQ(w2.Tryb, "O");
    EXPECT_EQ(w2.Podpis, "EbiScreen (rej.)");
    EXPECT_EQ(d->Okna[2].Flagi, "P");
    EXPECT_FALSE(d->Okna[2].PanelPolecen);
    // The first window with "Z" and the first with "A" host the panels.
    EXPECT_EQ(d->PanelZd.Okno, 3);
    EXPECT_EQ(d->PanelAl.Okno, 3);
    for (std::size_t i = 0; i < d->Okna.size(); ++i) {
        EXPECT_EQ(d->Okna[i].Zdarzenia, i == 3) << i;
        EXPECT_EQ(d->Okna[i].Alarmy, i == 3) << i;
    }
    ASSERT_EQ(d->Obrazy.size(), 2u);
    EXPECT_EQ(d->Obrazy[1], (TMNBazEBObraz{"widok", 10.0f, 20.0f, 2.0f}));
    // An existing window keeps its command panel whatever its new flags.
    d->UstawOkno(0, 0, 0, 800, 600, 800, 600, "o", 0, "p");
    EXPECT_TRUE(d->Okna[0].PanelPolecen);
    EXPECT_EQ(d->Okna[0].Flagi, "P");
}

// The alarm sound is asked for once as "eb300alarm" from the device
// archive, which holds it as 16-bit mono PCM made at build time.
TEST_F(EB300, TheAlarmSoundComesFromTheDeviceArchive)
{
    std::vector<std::string> prosby;
    SoundLoadHook = [&prosby](const std::string& Folder, const std::string& Archiwum, bool Podpis, int32_t Tryb,
                              bool Petla, const std::string& Dzwiek, const std::string& Nazwa) {
        prosby.push_back(Folder + "|" + Archiwum + "|" + Nazwa + "|" + Dzwiek + "|" + std::to_string(Podpis) +
                         std::to_string(Tryb) + std::to_string(Petla));
        return 0;
    };
    { TMNEB300 s(Dane() + "/app"); }
    SoundLoadHook = nullptr;
    EXPECT_EQ(prosby, (std::vector<std::string>{Dane() + "/app|eb300.ors|alarm.wav|eb300alarm|100"}));

    TMemoryStream wav;
    ASSERT_TRUE(LoadResourceStream(Dane() + "/app", "eb300.ors", "alarm.wav", true, 2, wav));
    const std::vector<uint8_t>& b = wav.Bytes();
    ASSERT_GT(b.size(), 44u);
    EXPECT_EQ(std::string(b.begin(), b.begin() + 4), "RIFF");
    EXPECT_EQ(std::string(b.begin() + 8, b.begin() + 12), "WAVE");
    EXPECT_EQ(b[22] | (b[23] << 8), 1);   // mono
    EXPECT_EQ(b[34] | (b[35] << 8), 16);  // bits
}

// ---- List panels ----

TEST_F(EB300, RightAlignedControlsFollowThePanelWidthAndTheCountDown)
{
    struct TPrzypadek {
        int32_t P;
        bool Odliczanie;
        int32_t Wycisz, Zostaw, Liczba, Strona, Odl, Online, Strona0;
    };
    const TPrzypadek przypadki[] = {
        {1918, false, 1295, 1360, 1500, 1620, 1617, 1717, 1802},
        {1598, false, 975, 1040, 1180, 1300, 1297, 1397, 1482},
        {1598, true, 875, 940, 1080, 1200, 1297, 1397, 1482},
    };
    for (const TPrzypadek& p : przypadki) {
        const TMNEB300UkladPanelu u = UkladPaneluEB300(p.P, p.Odliczanie);
        EXPECT_EQ((std::vector<int32_t>{u.Wycisz, u.Zostaw, u.Liczba, u.Strona, u.Odliczanie, u.Online, u.Strony[0],
                                        u.Strony[3], u.SzerokoscListy}),
                  (std::vector<int32_t>{p.Wycisz, p.Zostaw, p.Liczba, p.Strona, p.Odl, p.Online, p.Strona0,
                                        p.Strona0 + 87, p.P - 10}))
            << p.P << " " << p.Odliczanie;
    }
    // A window 1920 wide puts its panels' controls at their design places.
    Nowy();
    d->UstawOkno(0, 0, 0, 1920, 1000, 1920, 965, "O", 0, "");
    EXPECT_EQ(d->PanelZd.Uklad.Wycisz, 1295);
    EXPECT_EQ(d->PanelAl.Uklad.Strony[3], 1889);
}

TEST_F(EB300, TheLastColumnTakesTheRestOrNothing)
{
    Nowy();
    ASSERT_EQ(d->PanelZd.Kolumny.size(), 11u);
    ASSERT_EQ(d->PanelAl.Kolumny.size(), 12u);
    EXPECT_EQ(d->PanelAl.Kolumny[8].Tytul, "Zdarzenie");
    EXPECT_TRUE(d->PanelAl.Kolumny[3].Filtr);
    EXPECT_FALSE(d->PanelZd.Kolumny[6].Filtr);
    EXPECT_EQ(d->ListaZdarzen.Komorka(9, 0), "Źródło");
    // Events: the columns before the last take 1360 pixels.
    d->UstawOkno(0, 0, 0, 1920, 1000, 1920, 965, "O", 0, "");
    EXPECT_EQ(d->PanelZd.Kolumny.back().Szerokosc, 1918 - 10 - 1360);
    d->PanelZd.Kolumny[6].Szerokosc = 2000;  // a border dragged far right
    d->ZmianaKolumn(false);
    EXPECT_EQ(d->PanelZd.Kolumny.back().Szerokosc, 0);
}

TEST_F(EB300, TopBarButtonsToggleThePanels)
{
    Nowy();
    d->PrzelaczPanel(2);
    EXPECT_FALSE(d->PanelAl.Widoczny);
    EXPECT_TRUE(d->PanelZd.Widoczny);
    // Without the alarms panel the events panel goes down to the bottom.
    EXPECT_EQ(d->PanelZd.Gora, 768 - 230 - 1);
    d->PrzelaczPanel(1);
    d->PrzelaczPanel(2);
    EXPECT_FALSE(d->PanelZd.Widoczny);
    EXPECT_TRUE(d->PanelAl.Widoczny);
}

// ---- Command panel ----

TEST_F(EB300, HistoryButtonShowsHidesAndMovesTheTable)
{
    Nowy();
    d->WczytajMon({"okno 1 0 0 800 600 O 0", "okno 2 0 0 800 600 O 0"});
    EXPECT_EQ(d->Historia.Komorka(2, 0), "Przyjęcie");
    EXPECT_TRUE(d->MenuWidoczne);
    d->PokazHistorie(0);
    EXPECT_TRUE(d->HistoriaWidoczna);
    EXPECT_FALSE(d->MenuWidoczne);  // never both in one panel
    d->PokazHistorie(0);
    EXPECT_FALSE(d->HistoriaWidoczna);
    EXPECT_TRUE(d->MenuWidoczne);
    d->PokazHistorie(1);
    d->PokazHistorie(2);
    EXPECT_TRUE(d->HistoriaWidoczna);
    EXPECT_EQ(d->OknoHistorii, 2);
    EXPECT_TRUE(d->MenuWidoczne);  // the menu lies in window 0
}

TEST_F(EB300, F12OpensTheEntryBoxUnlessPaused)
{
    Demo();
    bool f12 = true;
    SetKeyStateProvider([&f12](int32_t k) -> int16_t { return k == VK_F12 && f12 ? int16_t(-32768) : int16_t(0); });
    d->PokazHistorie(0);
    d->Krok(0, 0, czas);  // paused: nothing
    EXPECT_FALSE(d->PoleWidoczne);
    EXPECT_TRUE(d->HistoriaWidoczna);
    d->Okna[0].Tytul = "SES A - Odebrane";
    d->PoleKolor = 0xFF;
    d->Krok(100, 100, czas);
    EXPECT_TRUE(d->PoleWidoczne);
    EXPECT_FALSE(d->HistoriaWidoczna);
    EXPECT_TRUE(d->MenuWidoczne);
    EXPECT_EQ(d->PoleKolor, 0xCDEBFF);
    EXPECT_EQ(d->Okna[0].Tytul, "");  // the interaction was reset
    d->PoleTekst = "ZWM";
    d->Krok(100, 100, czas);  // already open: kept
    EXPECT_EQ(d->PoleTekst, "ZWM");
}

TEST_F(EB300, ARouteCommandIsAcknowledgedByItsWholeStartSignalAtABlinkTick)
{
    Demo();
    Krok(5000);
    struct TPrzypadek {
        const char* Oczekujace;
        bool Przyjete;
    };
    // "POC A" plus further words is A's; "POC AD1 ..." never, a shunting
    // command waits for a shunting route.
    const TPrzypadek przypadki[] = {{"POC AD1 D1", false}, {"MAN A D1", false}, {"POC A D1", true}};
    int32_t w = 0;
    std::string k, s, g;
    d->FInterpretuj("POC A D1", w, k, s, g, false);
    ASSERT_EQ(w, 1);
    Krok(8000);
    ASSERT_TRUE(d->GetMZG().FStanSygn(d->GetMZG().FNrSygn("A")).Poc);
    for (const TPrzypadek& p : przypadki) {
        d->Oczekujace = p.Oczekujace;
        d->Okna[0].Tytul = std::string(p.Oczekujace) + " - Odebrane";
        d->Okna[0].KolorTytulu = 0xFFFFFF;
        d->Krok(100, 100, czas);
        if (d->TMigania != 0) {
            // Only at the blink tick.
            EXPECT_EQ(d->Oczekujace, p.Oczekujace);
            Krok(500);
        }
        EXPECT_EQ(d->Oczekujace.empty(), p.Przyjete) << p.Oczekujace;
        EXPECT_EQ(d->Okna[0].Tytul,
                  std::string(p.Oczekujace) + (p.Przyjete ? " - Odebrane - przyjęte" : " - Odebrane"));
        EXPECT_EQ(d->Okna[0].KolorTytulu, p.Przyjete ? 0x00C000 : 0xFFFFFF);
    }
}

// ---- Post ----

TEST_F(EB300, TheDemoPostShowsTheOperatorThePowerSupplyAndItsWindow)
{
    Demo("Nowak");
    const TPKWStanOpis login = d->PKW.OpisStan(Opis("statuslogin"));
    EXPECT_EQ(login.Tekst, "Zalogowany: Nowak");
    EXPECT_EQ(login.Kolor1.Kolor, 0x00FFFF);
    d->UstawOperatora("Wiśniewska");
    EXPECT_EQ(d->PKW.OpisStan(Opis("statuslogin")).Tekst, "Zalogowany: Wiśniewska");

    const int32_t zasil = d->PKW.SymbolZnajdz("zasilanie");
    ASSERT_GE(zasil, 0);
    const int32_t sz = d->PKW.SymbolNrSzSymb(zasil);
    ASSERT_EQ(sz, d->PKW.SzSymbZnajdz("zasil"));
    const TPKWStanSymb s = d->PKW.SymbolStanSymb(zasil);
    ASSERT_FALSE(s.PLinie.empty());
    for (std::size_t j = 0; j < s.PLinie.size(); ++j)
        EXPECT_EQ(s.PLinie[j].Linia.Kolor, 0x00FF00) << d->PKW.SzSymbNazwaPLinii(sz, static_cast<int32_t>(j));
    for (std::size_t j = 0; j < s.Opisy.size(); ++j) EXPECT_EQ(s.Opisy[j].Kolor1.Kolor, 0x00FF00);

    // The layout: one window 1280 x 1000 at the corner with its bitmap.
    ASSERT_EQ(d->Uklady.size(), 1u);
    EXPECT_EQ((std::vector<int32_t>{d->Uklady[0].X, d->Uklady[0].Y, d->Uklady[0].Szer, d->Uklady[0].Wys,
                                    d->Uklady[0].BmpSzer, d->Uklady[0].BmpWys}),
              (std::vector<int32_t>{0, 0, 1280, 1000, 1280, 965}));
    EXPECT_FALSE(d->Uklady[0].Wysrodkuj);
    EXPECT_EQ(d->Obrazy[0].Skala, 1.2f);
    EXPECT_EQ(d->Obszary, (TOUArrayOfString{"", "Jarzębin"}));
    // Before the interlocking reports: signals show their first state.
    EXPECT_TRUE(d->PKW.SygnDane(d->PKW.SygnZnajdz("A")).StanSkr.s[0]);
    EXPECT_EQ(d->GrupaStopSygn.size(), static_cast<std::size_t>(d->GetMZG().FLiczbaSygn()));
}

TEST_F(EB300, AMissingPostRaises)
{
    Nowy();
    const bool tylko = OUORSArchiveOnly;
    for (bool t : {false, true}) {
        OUORSArchiveOnly = t;
        try {
            d->WczytajPost(Dane() + "/post/Nieznany_EB300");
            ADD_FAILURE() << t;
        } catch (const EORVAError& e) {
            EXPECT_STREQ(e.what(), "TMNEB300.WczytajPost: Brak wymaganych plików posterunku");
        }
    }
    OUORSArchiveOnly = tylko;
    EXPECT_EQ(d->SciezkaPost, "");
}

// ---- Step ----

TEST_F(EB300, ClockDayAndPickers)
{
    Demo();
    czas = 0.999;  // 23:58:33.6
    d->Krok(100, 100, czas);
    EXPECT_EQ(d->PKW.OpisStan(Opis("zegar")).Tekst, TimeToHMS(czas));
    EXPECT_EQ(d->CzasTekst, TimeToHMS(czas));
    // The first day seen switches all four pickers to the date.
    EXPECT_EQ(d->DzienBiezacy, 45000);
    EXPECT_TRUE(d->PanelZd.DataICzas && d->PanelAl.DataICzas);
    EXPECT_DOUBLE_EQ(d->PanelZd.Od, 45000.0);
    EXPECT_DOUBLE_EQ(d->PanelAl.Do, 45000.0 + 1439.0 / 1440.0);
    d->PanelAl.Do = 45000.5;  // a "to" before midnight stays
    d->Krok(100, 100, 1.0001);
    EXPECT_EQ(d->DzienBiezacy, 45001);
    EXPECT_DOUBLE_EQ(d->PanelZd.Do, 45001.0 + 1439.0 / 1440.0);
    EXPECT_DOUBLE_EQ(d->PanelAl.Do, 45000.5);
    EXPECT_DOUBLE_EQ(d->PanelZd.Od, 45000.0);
}

TEST_F(EB300, ConsoleCommandsAndHelp)
{
    Demo();
    Krok(4000);
    // A lower-case command is interpreted in upper case: points 1 go to
    // minus in the field and the interlocking detects them there.
    ConsoleSendCommand("MNEB300", "zwm 1");
    Krok(4000);
    EXPECT_TRUE(srk.FZwrKontrolaMinus(srk.NrZwr("1")));
    EXPECT_TRUE(d->GetMZG().FStanZW(d->GetMZG().FNrZW("1")).KnM);
    ASSERT_FALSE(d->Zdarzenia.empty());
    EXPECT_EQ(d->Zdarzenia.back().Obiekt, "1");
    EXPECT_EQ(d->Zdarzenia.back().Zdarzenie, "położenie MINUS");
    const std::size_t n = OUDebugLog().Items().size();
    ConsoleSendCommand("MNEB300", "?");
    ConsoleSendCommand("MNEB300", "zss");
    d->Krok(100, 100, czas);
    ASSERT_GT(OUDebugLog().Items().size(), n);
    EXPECT_EQ(OUDebugLog().Items()[n].Category, "MNEB300");
    EXPECT_EQ(OUDebugLog().Items()[n].Text, "\"MNEB300 <polecenie>\" - polecenie nastawcze");
    // ZSS stopped every set of points of the group.
    ASSERT_FALSE(d->GrupaStopZW.empty());
    for (const TMNBazEBStopGrupy& s : d->GrupaStopZW) EXPECT_TRUE(s.ZGrupy);
    // A delayed command runs when its time is out.
    d->Opoznione = {{"ZSO", 250}};
    d->Krok(200, 200, czas);
    EXPECT_TRUE(d->GrupaStopZW[0].ZGrupy);
    d->Krok(100, 100, czas);
    EXPECT_FALSE(d->GrupaStopZW[0].ZGrupy);
    EXPECT_TRUE(d->Opoznione.empty());
}

TEST_F(EB300, KontrRunsThroughItsSixteenPhases)
{
    Demo();
    const int32_t k = d->PKW.SymbolZnajdz("kontr");
    ASSERT_GE(k, 0);
    std::set<std::vector<int32_t>> fazy;
    for (int32_t i = 1; i <= 16; ++i) {
        ASSERT_TRUE(d->AnimujKontr());
        EXPECT_EQ(d->Kontr, i % 16);
        const TPKWStanSymb s = d->PKW.SymbolStanSymb(k);
        std::vector<int32_t> f;
        for (int32_t j = 6; j <= 13; ++j) f.push_back(s.PLinie[static_cast<std::size_t>(j)].Wypelnienie.Kolor);
        f.push_back(s.Kola[3].Wypelnienie.Kolor);
        f.push_back(s.PLinie[16].Wypelnienie.Kolor);
        f.push_back(s.PLinie[17].Wypelnienie.Kolor);
        const int32_t c = i % 16;
        EXPECT_EQ(f[static_cast<std::size_t>(c / 2)], 0) << c;  // the black segment
        EXPECT_EQ(f[static_cast<std::size_t>((c / 2 + 1) % 8)], -1) << c;
        EXPECT_EQ(f[8], c % 2 == 0 ? 0x808080 : 0) << c;
        EXPECT_EQ(f[9], (c / 2) % 2 == 0 ? 0x808080 : -1) << c;
        EXPECT_EQ(f[10], (c / 2) % 2 == 1 ? 0x808080 : -1) << c;
        fazy.insert(f);
    }
    EXPECT_EQ(fazy.size(), 16u);
}

TEST_F(EB300, DrawingOnlyAtBlinkTicksUnlessForced)
{
    Demo();
    d->Krok(100, 100, czas);  // the load forces one drawing
    EXPECT_EQ(Rysunki(), 1);
    zapis.clear();
    d->Odswiez = true;
    for (int32_t i = 0; i < 4; ++i) d->Krok(100, 100, czas);
    EXPECT_EQ(Rysunki(), 0);
    d->Krok(100, 100, czas);  // 600 ms since the last tick
    EXPECT_EQ(Rysunki(), 1);
    EXPECT_EQ(d->TMigania, 0);
    d->OdswiezTeraz = true;
    d->Krok(100, 100, czas);
    EXPECT_EQ(Rysunki(), 2);
    // The paused simulation never blinks but a forced drawing still comes.
    const bool faza = d->Miganie;
    d->Odswiez = true;
    for (int32_t i = 0; i < 10; ++i) d->Krok(0, 0, czas);
    EXPECT_EQ(d->Miganie, faza);
    EXPECT_EQ(Rysunki(), 2);
}

TEST_F(EB300, CountDownShowsSecondsAndGoesOnLineAtOne)
{
    Demo();
    d->PanelZd.Odliczanie = 30000;
    d->PanelZd.OdliczanieWidoczne = true;
    d->TrzymajZd = true;
    d->Krok(1000, 1000, czas);
    EXPECT_EQ(d->PanelZd.PodpisOdliczania, "Online in: 30");
    d->Krok(1000, 1000, czas);
    EXPECT_EQ(d->PanelZd.PodpisOdliczania, "Online in: 29");
    for (int32_t i = 0; i < 27; ++i) d->Krok(1000, 1000, czas);
    EXPECT_EQ(d->PanelZd.PodpisOdliczania, "Online in: 2");
    EXPECT_EQ(d->PanelZd.Odliczanie, 1000);
    d->Krok(1000, 1000, czas);  // reaches 1: on line
    EXPECT_EQ(d->PanelZd.Odliczanie, 0);
    EXPECT_FALSE(d->PanelZd.OdliczanieWidoczne);
    EXPECT_FALSE(d->TrzymajZd);
}

// ---- Saved state ----

TEST_F(EB300, TheStateRoundTrips)
{
    Demo();
    Krok(5000);
    d->Historia.UstawKomorke(1, 1, "ZWM 1");
    d->Historia.UstawKomorke(3, 6, "tak");
    d->Tabliczki.push_back({2, 1, 3, "Tor zamknięty", 40, 50, true, false});
    d->Opoznione = {{"ZSS", 700}};
    d->Kontr = 11;
    d->FiltrAl.Dostepne[2] = {"", "Jr", "Ol"};
    d->StronyAl = {true, false, true, false};
    d->Wyciszony = true;
    d->PanelAl.Odliczanie = 12000;
    const TMNBazEBListaZd zd = d->Zdarzenia;
    ASSERT_FALSE(zd.empty());
    TMemoryStream s;
    d->ZapisStanu(s);

    d->Historia.UstawKomorke(1, 1, "");
    d->Tabliczki.clear();
    d->Opoznione.clear();
    d->Kontr = 0;
    d->FiltrAl.Dostepne[2] = {""};
    d->Zdarzenia.clear();
    s.Seek(0, TSeekOrigin::Beginning);
    EXPECT_TRUE(d->OdczytStanu(s));
    EXPECT_EQ(s.Remaining(), 0);
    EXPECT_EQ(d->Historia.Komorka(1, 1), "ZWM 1");
    EXPECT_EQ(d->Historia.Komorka(3, 6), "tak");
    EXPECT_EQ(d->Tabliczki, (std::vector<TMNEB300PmTabl>{{2, 1, 3, "Tor zamknięty", 40, 50, true, false}}));
    EXPECT_EQ(d->Opoznione, (std::vector<TMNEB300Opoznione>{{"ZSS", 700}}));
    EXPECT_EQ(d->Kontr, 11);
    EXPECT_EQ(d->FiltrAl.Dostepne[2], (TOUArrayOfString{"", "Jr", "Ol"}));
    EXPECT_EQ(d->Zdarzenia, zd);
    EXPECT_TRUE(d->Wyciszony);
    EXPECT_TRUE(d->OdswiezTeraz);
    // The list that was off line comes back at the next step.
    EXPECT_EQ(d->PanelAl.Odliczanie, 2);
    d->Krok(100, 100, czas);
    EXPECT_EQ(d->PanelAl.Odliczanie, 0);
}

// The alarms' online button turns dark red for a new alarm only: not after
// a load, nor when an alarm becomes inactive.
TEST_F(EB300, TheAlarmsOnlineButtonFlashesForANewAlarmOnly)
{
    Demo();
    Krok(5000);
    ASSERT_EQ(d->PanelAl.KolorOnline, 0);
    TMemoryStream s;
    d->ZapisStanu(s);
    s.Seek(0, TSeekOrigin::Beginning);
    ASSERT_TRUE(d->OdczytStanu(s));
    Krok(100);
    EXPECT_EQ(d->PanelAl.KolorOnline, 0) << "after a load";
    d->ZmianaStanuAl = true;
    Krok(100);
    EXPECT_EQ(d->PanelAl.KolorOnline, 0) << "after an alarm became inactive";
    d->ZmianaAl = true;
    Krok(100);
    EXPECT_EQ(d->PanelAl.KolorOnline, 0x000080) << "after a new alarm";
}

// The panels' counters show the lists they hold at once after a load, and
// after the time reset empties them: the count and page of the loaded
// register, not of the one before the load.
TEST_F(EB300, TheCountersShowTheListsAfterALoadAndAReset)
{
    Demo();
    Krok(5000);
    TMemoryStream s;
    d->ZapisStanu(s);
    const std::string liczba = d->PanelZd.Liczba;
    const std::string strona = d->PanelZd.Strona;
    ASSERT_EQ(liczba, "Liczba zdarzeń: " + std::to_string(d->Zdarzenia.size()));
    for (int32_t i = 0; i < 20; ++i) d->DodajZdarzenie("Zwykłe zdarzenia", "", "Jarzębin", "", "A", "próba", "", "", "");
    Krok(100);
    ASSERT_NE(d->PanelZd.Liczba, liczba);
    s.Seek(0, TSeekOrigin::Beginning);
    ASSERT_TRUE(d->OdczytStanu(s));
    EXPECT_EQ(d->PanelZd.Liczba, liczba);
    EXPECT_EQ(d->PanelZd.Strona, strona);
    EXPECT_EQ(d->PanelAl.Liczba, "Liczba alarmów: " + std::to_string(d->Alarmy.size()));
    d->KasujZdarzenia();
    EXPECT_EQ(d->PanelZd.Liczba, "Liczba zdarzeń: 0");
    EXPECT_EQ(d->PanelAl.Liczba, "Liczba alarmów: 0");
}

TEST_F(EB300, AForeignOrDamagedStateRaises)
{
    Demo();
    Krok(4000);
    TMemoryStream s;
    d->ZapisStanu(s);
    std::vector<uint8_t> pelny = s.Bytes();
    // Every refused state below leaves the workstation as it was then.
    Krok(1000);
    TMemoryStream przed;
    d->ZapisStanu(przed);

    TMemoryStream obcy;
    StreamWriteStr(obcy, "post/Inny");
    obcy.Seek(0, TSeekOrigin::Beginning);
    try {
        d->OdczytStanu(obcy);
        ADD_FAILURE();
    } catch (const EORVAError& e) {
        EXPECT_STREQ(e.what(), "TMNEB300.OdczytStanu: niezgodny plik posterunku");
    }
    // Cut within the post's name or before it, cut short after the parts of
    // the models, or with a huge plate count.
    for (const std::size_t dlugosc : {std::size_t{1}, std::size_t{6}, pelny.size() - 40}) {
        TMemoryStream krotki(std::vector<uint8_t>(pelny.begin(), pelny.begin() + static_cast<std::ptrdiff_t>(dlugosc)));
        try {
            d->OdczytStanu(krotki);
            ADD_FAILURE() << dlugosc;
        } catch (const EORVAError& e) {
            EXPECT_STREQ(e.what(), "TMNEB300.OdczytStanu: błąd odczytu stanu") << dlugosc;
        }
        TMemoryStream po;
        d->ZapisStanu(po);
        EXPECT_EQ(po.Bytes(), przed.Bytes()) << dlugosc;
    }
}

}  // namespace

}  // namespace eb300_test
