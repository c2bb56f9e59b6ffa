// The EB300 workstation's screen work on the demo post: picking a signal and
// dragging a route to its end, the menu buttons (availability, tint, at most
// 18), sending and the feedback on the title, in the history table and in
// the register, typed commands, the markers, the menu time-out and the
// warning plates.

#include <gtest/gtest.h>

#include <cmath>
#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/draw/canvas.h"
#include "core/globals.h"
#include "core/mouse_buttons.h"
#include "core/resources.h"
#include "core/utils.h"
#include "desks/relay/linie_pulpitu.h"
#include "desks/workstation/draw/eb300_rysunek.h"
#include "desks/workstation/eb300.h"
#include "desks/workstation/platforma.h"
#include "field/tlbl.h"
#include "station/srk.h"

namespace eb300_ekran_test {

// Runs one workstation against a live station model and drives it only by calls: window mouse
// events, key codes, menu clicks and time steps. The desktop size, pointer, key state and
// millisecond clock come from lambdas that read or write this fixture's fields, so a test decides
// what the workstation sees. Krok moves the clock, the station, the line block and the workstation
// together in that order. The helpers turn signal names and marker frames into window points, and
// read the visible menu and the event register back. The tests of the later namespaces share this
// fixture through using declarations.
class EB300Ekran : public ::testing::Test {
protected:
    // The order matters: the lambdas come first because the loading below may already ask for the
    // clock or the desktop, the station has its layout before the workstation is linked to it, and
    // stepping starts only after Podlacz.
    void SetUp() override
    {
        PlatformaStanowisk().Pulpit = [] { return TRect{0, 0, 1920, 1080}; };
        // Pointer moves are recorded, not carried out, so a test can check how many there were and
        // where each one went. The pointer itself keeps reporting (700, 400).
        PlatformaStanowisk().PrzesunWskaznik = [this](int32_t X, int32_t Y) { wskaznik.push_back({X, Y}); };
        PlatformaStanowisk().Wskaznik = [] { return TPoint{700, 400}; };
        // A pressed key is reported as -32768, the top bit of the 16-bit result, as the Windows
        // key-state calls do. Only the left button can be pressed here, and the field lewy decides
        // it.
        SetKeyStateProvider([this](int32_t k) -> int16_t { return k == VK_LBUTTON && lewy ? int16_t(-32768) : int16_t(0); });
        SetSRKTickSource([this] { return tick; });
        // Saved before the first ASSERT below. TearDown also runs when SetUp fails, and would
        // otherwise put an empty path back into the global.
        appDir = GAppDir;
        const std::string dane = ORVA_BUILD_DATA;
        GAppDir = dane + "/";
        TOUArrayOfString uklad;
        ASSERT_TRUE(LoadResourceText(dane + "/post", "JarzebinK_EB300.ors", "JarzebinK_EB300.utr", false, 0, uklad));
        srk.WczytajUklad(uklad);
        srk.Tempo = 1.0f;
        // The test clock starts at 1000000, so the model's last tick is set to it. The first step
        // then covers 100 ms and not the whole clock value.
        srk.FOstatniTick = tick;
        for (int32_t g = 0; g < srk.LiczbaNN(); ++g) srk.WlaczNN(g);
        d = std::make_unique<TMNEB300>(dane + "/app");
        d->UstawOperatora("Kowalski");
        d->UstawDzien(45000);
        d->WczytajPost(dane + "/post/JarzebinK_EB300");
        d->Podlacz(&srk, &lbl);
        OdswiezOdcinkiPola(d->GetIntfUZ());
        // Fifty steps of 100 ms, so that each test begins with the station running and its states
        // reported, not with the picture as just loaded. The expected menus and availability rest
        // on this.
        Krok(5000);
    }
    void TearDown() override
    {
        // The workstation goes first, while the station, the line block and the platform functions
        // it was linked to still exist. The lambdas capture this fixture, so the globals holding
        // them are reset before it is destroyed.
        d.reset();
        PlatformaStanowisk() = TPlatformaStanowisk{};
        SetKeyStateProvider(nullptr);
        SetSRKTickSource(nullptr);
        GAppDir = appDir;
    }
    void Krok(int32_t Ms)
    {
        // Time passes in whole steps of 100 ms: Krok(30100) makes 301 steps, and a length that is
        // not a multiple of 100 is rounded up. The clock counts milliseconds while czas is a
        // fraction of a day, hence the division by 86400000.
        for (int32_t t = 0; t < Ms; t += 100) {
            tick += 100;
            czas += 100 / 86400000.0;
            srk.Krok();
            lbl.Krok(100, 100);
            // Last in the step, so the workstation works on the field state of the same 100 ms.
            d->Krok(100, 100, czas);
        }
    }
    // Window 0's diagram-area point of the centre of a marker frame.
    TPoint Srodek(int32_t Klasa, int32_t i) const
    {
        // Marker frames are kept relative to the picture, so the picture's origin in window 0 is
        // added to get the point that the mouse handlers expect.
        const TMNEB300PmZaznElem& e = d->Znaczniki[static_cast<std::size_t>(Klasa)][static_cast<std::size_t>(i)];
        const TPoint o = d->PoczatekObrazu(0);
        return {o.X + (e.Left + e.Right) / 2, o.Y + (e.Top + e.Bottom) / 2};
    }
    // Gives the signal's index in the picture, which is also its index in the markers. The
    // route-offer flags use another numbering, taken from GetMZG().FNrSygn, and the two must not
    // be mixed.
    int32_t Sygnal(const std::string& Nazwa) const { return d->PKW.SygnZnajdz(Nazwa); }
    void Klik(int32_t Klasa, int32_t i, int32_t Przycisk = 1)
    {
        const TPoint p = Srodek(Klasa, i);
        d->OknoMouseDown(0, Przycisk, p.X, p.Y);
    }
    // Press on signal Od, drag with the left button to point P, release.
    void Przeciagnij(const std::string& Od, TPoint P)
    {
        Klik(ZnSygn, Sygnal(Od));
        // OknoMouseMove takes no button, so the held left button reaches the workstation only
        // through the key state. It has to be down during the move and up again before the release
        // is reported.
        lewy = true;
        d->OknoMouseMove(0, P.X, P.Y);
        lewy = false;
        d->OknoMouseUp(0, 1, P.X, P.Y);
    }
    TOUArrayOfString Kody() const
    {
        TOUArrayOfString k;
        // The button list also holds hidden buttons, so only the visible ones are taken, in menu
        // order. An empty result means that no menu is shown.
        for (const TMNEB300Przycisk& p : d->Przyciski)
            if (p.Widoczny) k.push_back(p.Kod);
        return k;
    }
    bool JestZdarzenie(const std::string& Tekst) const
    {
        // Compares the whole text, unlike LiczbaZdarzen, so a line with an added object name or
        // ending does not count.
        for (const TMNBazEBZdarzenie& z : d->Zdarzenia)
            if (z.Zdarzenie == Tekst) return true;
        return false;
    }
    int32_t LiczbaZdarzen(const std::string& Poczatek) const
    {
        int32_t n = 0;
        // rfind with position 0 can match only at the start of the text, which makes it a prefix
        // test. The comparison adds 1 or 0 to the count.
        for (const TMNBazEBZdarzenie& z : d->Zdarzenia) n += z.Zdarzenie.rfind(Poczatek, 0) == 0;
        return n;
    }

    uint64_t tick = 1000000;
    // A quarter of a day, that is 06:00.
    double czas = 0.25;
    bool lewy = false;
    std::vector<TPoint> wskaznik;
    TSRK srk;
    TLBL lbl;
    std::unique_ptr<TMNEB300> d;
    std::string appDir;
};

TEST_F(EB300Ekran, APressOnASignalOffersItsCodesAndCirclesItsRouteEnds)
{
    Klik(ZnSygn, Sygnal("A"));
    // A is a train signal with a substitute signal.
    ASSERT_EQ(Kody(), (TOUArrayOfString{"PZW", "SES", "SEO", "SZW", "SZI"}));
    // Indices 3 and 4 are SZW and SZI. It is only required that they differ from the plain button
    // colour, so either the special tint or the grey of a refused code passes.
    for (std::size_t i : {3u, 4u}) EXPECT_NE(d->Przyciski[i].Kolor, clBtnFace) << d->Przyciski[i].Kod;
    EXPECT_EQ(d->Okna[0].Tytul, "A");
    EXPECT_TRUE(d->Okna[0].TytulWidoczny);
    EXPECT_EQ(d->Okna[0].KolorTytulu, 0xFFFFFF);
    EXPECT_TRUE(d->Trafienie);
    EXPECT_TRUE(d->Znaczniki[ZnSygn][static_cast<std::size_t>(Sygnal("A"))].Zaznaczony);
    EXPECT_TRUE(d->Znaczniki[ZnSygn][static_cast<std::size_t>(Sygnal("D1"))].KoniecTrasy);
    // An offered end shows in the base's route-offer flags.
    EXPECT_TRUE(d->OfertaSygn[static_cast<std::size_t>(d->GetMZG().FNrSygn("D1"))]);
    // The menu time in milliseconds, at its full value because no step has run since the press.
    EXPECT_EQ(d->CzasMenu, 60000);
    // The menu was filled where the pointer was.
    EXPECT_EQ(d->PozycjaMyszy, (TPoint{700, 400}));
    // A right click resets everything.
    Klik(ZnSygn, Sygnal("A"), 2);
    EXPECT_TRUE(Kody().empty());
    EXPECT_FALSE(d->ZnacznikiWidoczne);
    EXPECT_FALSE(d->Okna[0].TytulWidoczny);
    EXPECT_FALSE(d->OfertaSygn[static_cast<std::size_t>(d->GetMZG().FNrSygn("D1"))]);
}

// A picked element's menu and markers, or a chosen code waiting for
// "Wyślij", go when 60 s of real time pass without another pick: shown 1 ms
// before, cleared at 60 s, however fast the simulated time runs (also not at
// all). Choosing a code starts the 60 s again.
TEST_F(EB300Ekran, TheMenuAndTheSelectionGoWhenTheMenuTimeRunsOut)
{
    const struct {
        const char* Opis;
        int32_t Tempo;    // simulated ms per real ms
        int32_t KodPoMs;  // real ms after the pick at which a code is chosen; -1 none
    } Przypadki[] = {
        {"running at the normal rate", 1, -1},
        {"paused", 0, -1},
        {"ten times faster", 10, -1},
        {"a code chosen 30 s after the pick", 1, 30000},
    };
    // Steps of Real real ms with Tempo x Real simulated ms; a paused
    // simulation steps only the workstation, as the session does.
    const auto Kroki = [this](int32_t Tempo, int32_t Real, int32_t Ile) {
        for (int32_t i = 0; i < Ile; ++i) {
            const int32_t Sym = Tempo * Real;
            // With a rate of 0 the clock, the station and the line block stand still, yet the
            // workstation still gets the real milliseconds. With a rate of 10, one step of 1000
            // real ms passes 10000 simulated ms. The menu time has to follow the second argument
            // of Krok, the real time.
            if (Sym > 0) {
                tick += static_cast<uint64_t>(Sym);
                czas += Sym / 86400000.0;
                srk.Krok();
                lbl.Krok(Sym, Real);
            }
            d->Krok(Sym, Real, czas);
        }
    };
    const std::size_t a = static_cast<std::size_t>(Sygnal("A"));
    const std::size_t d1 = static_cast<std::size_t>(Sygnal("D1"));
    const std::size_t nD1 = static_cast<std::size_t>(d->GetMZG().FNrSygn("D1"));
    for (const auto& p : Przypadki) {
        SCOPED_TRACE(p.Opis);
        Kroki(1, 100, 1);  // picked while the simulation runs
        Klik(ZnSygn, Sygnal("A"));
        ASSERT_EQ(Kody(), (TOUArrayOfString{"PZW", "SES", "SEO", "SZW", "SZI"}));
        if (p.KodPoMs >= 0) {
            // Thirty steps of 1000 ms, then the choice. If the choice did not start the time
            // again, the menu would go 30 s later and the checks at 59.999 s below would fail.
            Kroki(p.Tempo, 1000, p.KodPoMs / 1000);
            d->MenuKlik(0);
            ASSERT_EQ(d->Okna[0].Tytul, "PZW A");
            ASSERT_TRUE(d->WyslijWidoczny);
        }
        Kroki(p.Tempo, 1000, 59);
        // 59 x 1000 + 999 = 59999 ms since the pick or the chosen code. The single step of 1 ms
        // further down makes it exactly 60000.
        Kroki(p.Tempo, 999, 1);
        // 1 ms before the end.
        EXPECT_TRUE(d->Okna[0].TytulWidoczny);
        EXPECT_TRUE(d->ZnacznikiWidoczne);
        if (p.KodPoMs >= 0) {
            EXPECT_EQ(d->Okna[0].Tytul, "PZW A");
            EXPECT_TRUE(d->WyslijWidoczny);
            // Once a code is chosen the element is marked as the previous selection, not as the
            // selected one. That is why the two branches look at different flags.
            EXPECT_TRUE(d->Znaczniki[ZnSygn][a].Poprzednio);
        } else {
            EXPECT_EQ(Kody(), (TOUArrayOfString{"PZW", "SES", "SEO", "SZW", "SZI"}));
            EXPECT_EQ(d->Okna[0].Tytul, "A");
            EXPECT_TRUE(d->Znaczniki[ZnSygn][a].Zaznaczony);
            EXPECT_TRUE(d->Znaczniki[ZnSygn][d1].KoniecTrasy);
            EXPECT_TRUE(d->OfertaSygn[nD1]);
            EXPECT_TRUE(d->Trafienie);
        }
        Kroki(p.Tempo, 1, 1);
        // At 60 s everything of the interaction is gone.
        EXPECT_TRUE(Kody().empty());
        EXPECT_FALSE(d->WyslijWidoczny);
        EXPECT_FALSE(d->Okna[0].TytulWidoczny);
        EXPECT_FALSE(d->ZnacznikiWidoczne);
        EXPECT_FALSE(d->Znaczniki[ZnSygn][a].Zaznaczony);
        EXPECT_FALSE(d->Znaczniki[ZnSygn][a].Poprzednio);
        EXPECT_FALSE(d->Znaczniki[ZnSygn][d1].KoniecTrasy);
        EXPECT_FALSE(d->OfertaSygn[nD1]);
        // The list of picked signals has to be empty too, or the next case's press would be taken
        // together with the old pick.
        EXPECT_TRUE(d->SygnWyb.empty());
    }
}

TEST_F(EB300Ekran, ADragToARouteEndGivesTheRouteMenuAndSendingAcknowledgesIt)
{
    // Released far from every circle: nothing changes.
    Przeciagnij("A", {2, 2});
    // The press itself had opened A's own menu, and a release off target leaves that menu as it
    // was. The pointer is not moved either.
    EXPECT_EQ(Kody(), (TOUArrayOfString{"PZW", "SES", "SEO", "SZW", "SZI"}));
    EXPECT_TRUE(wskaznik.empty());
    // Drops the pick left by the first drag, so that the second one starts from nothing.
    d->KasujZaznaczenie(true);

    // Released within 25 x scale px of D1's circle (a few pixels off its
    // centre).
    TPoint p = Srodek(ZnSygn, Sygnal("D1"));
    p.X += 5;
    Przeciagnij("A", p);
    const TOUArrayOfString k = Kody();
    ASSERT_FALSE(k.empty());
    EXPECT_EQ(k[0], "POC");
    EXPECT_EQ(d->Okna[0].Tytul, "A D1");
    ASSERT_EQ(wskaznik.size(), 1u);  // onto "POC"
    const TOknoMon& u = d->Uklady[0];
    // The demo window lies at (0, 0) and is 1280 wide, so the expected point is 1280 - 486 + 2 +
    // 48 - 10 = 834 across and 51 + 22 + 10 = 83 down.
    EXPECT_EQ(wskaznik[0], (TPoint{u.X + u.Szer - 486 + 2 + 48 - 10, u.Y + 51 + 22 + 10}));
    EXPECT_EQ(d->Kursor, TKursorEB300::Domyslny);

    d->MenuKlik(0);
    EXPECT_EQ(d->Okna[0].Tytul, "POC A D1");
    EXPECT_TRUE(d->WyslijWidoczny);
    EXPECT_TRUE(Kody().empty());
    EXPECT_EQ(wskaznik.size(), 2u);  // onto "Wyślij"
    EXPECT_TRUE(d->Znaczniki[ZnSygn][static_cast<std::size_t>(Sygnal("A"))].Poprzednio);

    d->Wyslij();
    EXPECT_EQ(d->Okna[0].Tytul, "POC A D1 - Odebrane");
    // Sending does not run the command at once. It waits in the queue with 1000 ms left, and until
    // then the title says only that it was received.
    ASSERT_EQ(d->Opoznione.size(), 1u);
    EXPECT_EQ(d->Opoznione[0].Polecenie, "POC A D1");
    EXPECT_EQ(d->Opoznione[0].Czas, 1000);
    EXPECT_EQ(d->PoleLista, (TOUArrayOfString{"POC A D1"}));
    EXPECT_FALSE(d->WyslijWidoczny);
    EXPECT_EQ(wskaznik.back(), (TPoint{700, 400}));  // back where the menu was filled

    // Ten steps use up the 1000 ms, so the command runs and its result reaches the history table
    // and the register.
    Krok(1000);
    // Cells are addressed as column, then row. Row 0 holds the headings and row 1 the newest
    // command.
    EXPECT_EQ(d->Historia.Komorka(1, 1), "POC A D1");
    EXPECT_EQ(d->Historia.Komorka(2, 1), "Odebrane");
    EXPECT_EQ(d->Historia.Komorka(3, 1), "Przyjęte");
    // The first 11 characters are the ten of the date and the space before the time. The time
    // itself is left out of the comparison.
    EXPECT_EQ(d->Historia.Komorka(0, 1).substr(0, 11), FormatDatePL("rrrr-mm-dd", d->DzienBiezacy) + " ");
    EXPECT_TRUE(JestZdarzenie("Polecenie wysłane : POC"));
    EXPECT_TRUE(JestZdarzenie("Polecenie ruchowe zostało przyjęte : POC"));
    EXPECT_TRUE(JestZdarzenie("Polecenie poprawne : POC"));
    // Accepted route: green only once A shows its route.
    EXPECT_EQ(d->Oczekujace, "POC A D1");
    // Ten more seconds let the route form and signal A show it. Only then is the command taken off
    // the waiting list and the title completed in green.
    Krok(10000);
    EXPECT_EQ(d->Okna[0].Tytul, "POC A D1 - Odebrane - przyjęte");
    EXPECT_EQ(d->Okna[0].KolorTytulu, 0x00C000);
}

TEST_F(EB300Ekran, PointsMenuGreysRefusedCodesTintsSpecialOnesAndShowsAtMost18)
{
    const int32_t z = d->PKW.ZwrZnajdz("1");
    ASSERT_GE(z, 0);
    Klik(ZnZwr, z);
    ASSERT_EQ(Kody(), (TOUArrayOfString{"ZWP", "ZWM", "ITS", "ITO", "ZWS", "ZWO", "ZWB", "ZBP", "ZBM", "ZRI", "ZRK",
                                        "OPS", "WTAB", "KTAB"}));
    int32_t w = 0;
    std::string k, s, g;
    for (const TMNEB300Przycisk& p : d->Przyciski) {
        if (!p.Widoczny) continue;
        // With true as the last argument the command is only judged, not carried out, so going
        // through all the codes leaves the points where they lie. A result of 1 means that it is
        // possible now.
        d->FInterpretuj(p.Kod + " 1", w, k, s, g, true);
        // The two plate commands are offered whatever the interpreter says, because the
        // workstation handles them itself and the interlocking has no part in them.
        const bool dostepny = p.Kod == "WTAB" || p.Kod == "KTAB" || w == 1;
        const bool specjalny = p.Kod == "ZWB" || p.Kod == "ZBP" || p.Kod == "ZBM" || p.Kod == "ZRI" || p.Kod == "ZRK";
        // Grey wins over the tint: a special code that is refused now is grey. Colours are written
        // blue, green, red, so 0x8080FF is a light red.
        EXPECT_EQ(p.Kolor, !dostepny ? 0x808080 : specjalny ? 0x8080FF : clBtnFace) << p.Kod;
        EXPECT_EQ(p.Podpowiedz, d->OpisPolecenia(p.Kod)) << p.Kod;
    }
    // ZWP of points lying plus is refused now; ZWM is possible.
    EXPECT_EQ(d->Przyciski[0].Kolor, 0x808080);
    EXPECT_EQ(d->Przyciski[1].Kolor, clBtnFace);

    std::string dwadziescia;
    // Builds K0 to K19, two more than fit. The first 18 are kept, so the last one shown is K17.
    for (int32_t i = 0; i < 20; ++i) dwadziescia += (i ? ",K" : "K") + std::to_string(i);
    d->PokazMenu(dwadziescia);
    EXPECT_EQ(Kody().size(), 18u);
    EXPECT_EQ(Kody().back(), "K17");
    d->PokazMenu("SSS,SSO,ZSS");
    // Going from 18 codes to 3 has to hide the 15 buttons left from the longer menu.
    EXPECT_EQ(Kody().size(), 3u);
}

TEST_F(EB300Ekran, TypedCommandsAreCheckedBeforeSending)
{
    struct TPrzypadek {
        const char* Tekst;
        bool Wazne;
    };
    // A command fails here for an unknown name or code, an object of the wrong kind (SES for
    // points 1), a missing route end, or an unknown further word. The plate commands are refused
    // in the entry box although the menu offers them.
    const TPrzypadek przypadki[] = {
        {"ZWM 1", true},          {"ZWM 99", false},     {"SES A", true},       {"SES 1", false},
        {"SSS", true},            {"SSS JR", true},      {"SSS XX", false},     {"POC A D1", true},
        {"POC A", false},         {"POC A D1 1", true},  {"POC A D1 XX", false}, {"KTAB 1", false},
        {"WTAB 1 Tor zajęty", false}, {"XYZ", false},
    };
    for (const TPrzypadek& p : przypadki) {
        d->KasujZaznaczenie(true);
        // No step runs in this loop, so an accepted command would stay in the queue and spoil the
        // count for the next case.
        d->Opoznione.clear();
        d->PoleWidoczne = true;
        d->PoleTekst = p.Tekst;
        // 13 is the Enter key. A refused text turns the box red and queues nothing.
        d->PolecenieKeyDown(13);
        EXPECT_EQ(d->PoleKolor, p.Wazne ? 0xCDEBFF : 0x0000FF) << p.Tekst;
        EXPECT_EQ(d->Opoznione.size(), p.Wazne ? 1u : 0u) << p.Tekst;
        if (p.Wazne) {
            EXPECT_EQ(d->Okna[0].Tytul, std::string(p.Tekst) + " - Odebrane");
        }
        // Any key restores the colour.
        d->PolecenieKeyDown('A');
        EXPECT_EQ(d->PoleKolor, 0xCDEBFF);
    }
    // Escape resets and closes the box.
    d->PolecenieKeyDown(27);
    EXPECT_FALSE(d->PoleWidoczne);
}

TEST_F(EB300Ekran, FeedbackOnTitleHistoryAndRegisterByResult)
{
    struct TPrzypadek {
        const char* Polecenie;
        int32_t Wynik;
        const char* Tytul;
        TColor Kolor;
        const char* Realizacja;
        // How many lines the result adds to the event register.
        int32_t Linie;
    };
    const TPrzypadek przypadki[] = {
        {"ZWM 1", 1, "ZWM 1 - Odebrane - przyjęte", 0x00C000, "Przyjęte", 3},
        {"ZWP 1", 3, "ZWP 1 - Odebrane - niemożliwe", 0x0000FF, "Błąd", 2},
        {"SES A", 2, "SES A - Odebrane - niemożliwe", 0x0000FF, "Błąd", 2},
        {"WTAB 1 Tor zajęty", 1, "WTAB 1 Tor zajęty - Odebrane - przyjęte", 0x00C000, "Przyjęte", 1},
    };
    for (const TPrzypadek& p : przypadki) {
        const auto przed = d->Zdarzenia.size();
        // The confirmation adds its ending to the title that is already shown, so the title has to
        // hold this very command with "Odebrane" first.
        d->Okna[0].Tytul = std::string(p.Polecenie) + " - Odebrane";
        d->Okna[0].TytulWidoczny = true;
        d->Potwierdzenie(p.Polecenie, p.Wynik, "Polecenia zwykłe", "Jr", "Zwrotnica/Wk");
        EXPECT_EQ(d->Okna[0].Tytul, p.Tytul);
        EXPECT_EQ(d->Okna[0].KolorTytulu, p.Kolor);
        EXPECT_EQ(d->Historia.Komorka(1, 1), p.Polecenie);
        EXPECT_EQ(d->Historia.Komorka(3, 1), p.Realizacja);
        EXPECT_EQ(d->Zdarzenia.size() - przed, static_cast<std::size_t>(p.Linie)) << p.Polecenie;
    }
    // Results 3 and 2 look the same on the title and in the history table. Only the register tells
    // them apart: impossible to carry out, or rejected.
    EXPECT_TRUE(JestZdarzenie("Błąd! Polecenie niemożliwe do wykonania : ZWP"));
    EXPECT_TRUE(JestZdarzenie("Błąd! Polecenie odrzucone : SES"));
    EXPECT_TRUE(JestZdarzenie("Polecenie poprawne : WTAB Tor zajęty"));
    // The oldest row drops out of a full table.
    for (int32_t i = 0; i < 6; ++i) d->Potwierdzenie("SES A" + std::to_string(i), 2, "Polecenia zwykłe", "", "");
    EXPECT_EQ(d->Historia.Komorka(1, 6), "SES A0");
    EXPECT_EQ(d->Historia.Komorka(1, 1), "SES A5");
    EXPECT_EQ(d->Historia.Komorka(1, 0), "Polecenie");
}

TEST_F(EB300Ekran, PlatesAreSetReplacedFoldedAndRemoved)
{
    const int32_t z = d->PKW.ZwrZnajdz("1");
    const TPoint c = Srodek(ZnZwr, z);
    const auto przed = d->Zdarzenia.size();
    d->Okna[0].Tytul = "WTAB 1 Tor zajęty";
    d->Wyslij();
    ASSERT_EQ(d->Tabliczki.size(), 1u);
    // A new plate hangs 35 pixels below the centre of its element's frame and starts neither
    // folded nor highlighted.
    EXPECT_EQ(d->Tabliczki[0], (TMNEB300PmTabl{0, ZnZwr, z, "Tor zajęty", c.X, c.Y + 35, false, false}));
    EXPECT_TRUE(d->Opoznione.empty());  // carried out at once
    EXPECT_EQ(d->Okna[0].Tytul, "WTAB 1 Tor zajęty - Odebrane - przyjęte");
    EXPECT_EQ(d->Zdarzenia.size() - przed, 1u);
    EXPECT_TRUE(JestZdarzenie("Polecenie poprawne : WTAB Tor zajęty"));

    // The plate keeps the middle of its upper part and not its corner: 100 + 60 / 2 = 130 across
    // and 200 + 10 = 210 down. A new text for the same element replaces the old one and stays at
    // the moved place.
    d->TabliczkaPrzesunieta(0, 100, 200, 60);
    d->Okna[0].Tytul = "WTAB 1 Tor zamknięty";
    d->Wyslij();
    ASSERT_EQ(d->Tabliczki.size(), 1u);
    EXPECT_EQ(d->Tabliczki[0].Tekst, "Tor zamknięty");
    EXPECT_EQ(d->Tabliczki[0].X, 130);
    EXPECT_EQ(d->Tabliczki[0].Y, 210);

    d->TabliczkaDwuklik(0);
    EXPECT_TRUE(d->Tabliczki[0].Zwinieta);
    const TRect r = d->ProstokatTabliczki(d->Tabliczki[0]);
    // A folded plate is a square, whatever the length of its text.
    EXPECT_EQ(r.Width(), r.Height());
    d->TabliczkaDwuklik(0);
    EXPECT_FALSE(d->Tabliczki[0].Zwinieta);

    // The hovered plate frames its element in red.
    d->TabliczkaPodswietlenie(0, true);
    EXPECT_TRUE(d->Znaczniki[ZnZwr][static_cast<std::size_t>(z)].Tabliczka);
    EXPECT_EQ(d->Znaczniki[ZnZwr][static_cast<std::size_t>(z)].OknoTabliczki, 0);

    d->Okna[0].Tytul = "KTAB 1";
    d->Wyslij();
    // The plate was still highlighted when it was removed, so the removal also has to clear the
    // red frame on its element. No pointer event would do that later.
    EXPECT_TRUE(d->Tabliczki.empty());
    EXPECT_FALSE(d->Znaczniki[ZnZwr][static_cast<std::size_t>(z)].Tabliczka);
    EXPECT_EQ(d->Okna[0].Tytul, "KTAB 1 - Odebrane - przyjęte");
}

TEST_F(EB300Ekran, APlateOnAnElementWithoutAFrameIsRefused)
{
    // A track circuit whose only tracks have no marker frame.
    std::string obwod;
    for (int32_t i = 0; i < d->PKW.TorLiczba() && obwod.empty(); ++i) {
        const std::string o = d->PKW.TorObwod(i);
        if (o.empty() || d->GetIntfUZ().ObjZnajdzPL(10, o) >= 0) continue;
        bool ramka = false;
        // Several tracks may belong to one circuit, and one framed track is enough to hang a plate
        // on. So every track of the circuit is looked at before it is chosen.
        for (int32_t j = 0; j < d->PKW.TorLiczba(); ++j)
            ramka = ramka || (d->PKW.TorObwod(j) == o && d->Znaczniki[ZnTor][static_cast<std::size_t>(j)].Ramka());
        if (!ramka) obwod = o;
    }
    ASSERT_FALSE(obwod.empty()) << "the demo has a circuit without a framed track";
    const auto przed = d->Zdarzenia.size();
    const std::string polecenie = "WTAB " + obwod + " Tor zajęty";
    d->Okna[0].Tytul = polecenie;
    d->Wyslij();
    EXPECT_TRUE(d->Tabliczki.empty());
    EXPECT_EQ(d->Okna[0].Tytul, polecenie + " - Odebrane - niemożliwe");
    EXPECT_EQ(d->Historia.Komorka(3, 1), "Błąd");
    // This refusal shows on the title and in the history table but adds nothing to the register,
    // unlike the refused commands that come with a result.
    EXPECT_EQ(d->Zdarzenia.size(), przed);
}

TEST_F(EB300Ekran, HoverMarksOneFrameAndAViewOnlyWindowIgnoresClicks)
{
    const int32_t z = d->PKW.ZwrZnajdz("1");
    const TPoint c = Srodek(ZnZwr, z);
    d->OknoMouseMove(0, c.X, c.Y);
    int32_t n = 0;
    for (const auto& l : d->Znaczniki)
        for (const TMNEB300PmZaznElem& e : l) n += e.Wskazany;
    // Frames in the demo picture may overlap at this point, and then none is marked. So 0 is as
    // good as 1, but never more.
    EXPECT_LE(n, 1);
    // Two overlapping frames under the pointer: no hover at all.
    TMNEB300PmZaznElem& a = d->Znaczniki[ZnZwr][static_cast<std::size_t>(z)];
    TMNEB300PmZaznElem& b = d->Znaczniki[ZnSygn][0];
    // The first signal's frame is laid exactly over that of points 1, so the same pointer position
    // now falls inside both.
    b.Left = a.Left;
    b.Top = a.Top;
    b.Right = a.Right;
    b.Bottom = a.Bottom;
    d->OknoMouseMove(0, c.X, c.Y);
    EXPECT_FALSE(a.Wskazany);
    EXPECT_FALSE(b.Wskazany);

    d->Okna[0].Flagi = "P";
    Klik(ZnZwr, z);
    EXPECT_TRUE(Kody().empty());
    EXPECT_FALSE(a.Zaznaczony);
}

TEST_F(EB300Ekran, MarkersAreDrawnOnTheWindowsBackBuffer)
{
    Klik(ZnSygn, Sygnal("A"));
    const TOknoMon& u = d->Uklady[0];
    TOUCanvas c(u.BmpSzer, u.BmpWys);
    c.Brush.Color = 0;
    c.FillRect({0, 0, u.BmpSzer, u.BmpWys});
    RysujZaznaczenieEB300(*d, 0, c);
    const TMNEB300PmZaznElem& a = d->Znaczniki[ZnSygn][static_cast<std::size_t>(Sygnal("A"))];
    const TPoint o = d->PoczatekObrazu(0);
    // The selected signal's two-pixel frame in (0, 192, 255).
    EXPECT_EQ(ColorToRGB(c.Pixels(o.X + a.Left - 1, o.Y + (a.Top + a.Bottom) / 2)), 0xFFC000);
    EXPECT_EQ(ColorToRGB(c.Pixels(o.X + a.Left, o.Y + (a.Top + a.Bottom) / 2)), 0xFFC000);
    // D1's circle of radius 25 x scale in (0, 96, 128).
    const TPoint s = Srodek(ZnSygn, Sygnal("D1"));
    // Rounded as the radius in pixels: with a picture scale of 1.2 it is 30. The pixel checked
    // below is the topmost point of the circle.
    const int32_t R = static_cast<int32_t>(std::nearbyint(25.0 * d->SkalaObrazu0()));
    EXPECT_EQ(ColorToRGB(c.Pixels(s.X, s.Y - R)), 0x806000);
}

}  // namespace eb300_ekran_test

namespace eb300_listy_test {

using eb300_ekran_test::EB300Ekran;

TEST_F(EB300Ekran, CountersPagingOffLineAndTheCountDownBack)
{
    // Events logged while the fixture ran its first 5 s would otherwise add to the 25 made here.
    d->KasujZdarzenia();
    for (int32_t i = 0; i < 25; ++i)
        d->DodajZdarzenie("Zwykłe zdarzenia", "", "Jr", "Tor", "IT" + std::to_string(i), "wolny", "", "", "PC AB");
    d->OdswiezZdarzenia();
    d->PokazLiczniki(false);
    EXPECT_EQ(d->PanelZd.Liczba, "Liczba zdarzeń: 25");
    EXPECT_EQ(d->PanelZd.Strona, "Strona: 1 / 3");
    // The button for older entries has to be enabled, or the paging below would have nothing to
    // do.
    ASSERT_TRUE(d->StronyZd[2]);

    d->StronaListy(false, 2);  // older: off line
    EXPECT_TRUE(d->TrzymajZd);
    EXPECT_EQ(d->PanelZd.PodpisOnline, "Offline");
    EXPECT_TRUE(d->PanelZd.OdliczanieWidoczne);
    EXPECT_EQ(d->PanelZd.Odliczanie, 30000);
    EXPECT_EQ(d->PanelZd.Strona, "Strona: 2 / 3");

    // Lowered by hand so that a restart can be told from a count-down that merely kept its value.
    d->PanelZd.Odliczanie = 12000;
    d->StronaListy(false, 1);  // paging while off line restarts the count-down
    EXPECT_EQ(d->PanelZd.Odliczanie, 30000);
    EXPECT_TRUE(d->TrzymajZd);

    // The online button toggles; a list without entries stays as it is.
    d->PrzelaczOnline(1);
    EXPECT_FALSE(d->TrzymajZd);
    // A position of -1 means that the list follows its newest entries.
    EXPECT_EQ(d->PozZd, -1);
    EXPECT_EQ(d->PanelZd.PodpisOnline, "Online");
    d->PrzelaczOnline(1);
    EXPECT_TRUE(d->TrzymajZd);
    // One step of 100 ms more than the 30000 ms of the count-down.
    Krok(30100);
    EXPECT_FALSE(d->TrzymajZd);
    EXPECT_FALSE(d->PanelZd.OdliczanieWidoczne);
    EXPECT_EQ(d->PozZd, -1);
}

TEST_F(EB300Ekran, AColumnFilterRestrictsAndLiftsWithAllOrNone)
{
    d->KasujZdarzenia();
    const char* stacje[] = {"Jr", "Ol", "Bz", "Jr", ""};
    for (const char* s : stacje) d->DodajZdarzenie("Zwykłe zdarzenia", "", s, "Tor", "IT1", "wolny", "", "", "PC AB");
    d->PokazFiltr(false, 2);  // "Stacja"
    ASSERT_TRUE(d->Filtr.Otwarty);
    std::vector<std::string> wartosci;
    for (const auto& w : d->Filtr.Wartosci) {
        wartosci.push_back(w.first);
        EXPECT_FALSE(w.second) << w.first;  // no restriction: all unchecked
    }
    EXPECT_NE(std::find(wartosci.begin(), wartosci.end(), "- brak -"), wartosci.end());
    // Two entries have "Jr" and one has no station, which the filter lists as "- brak -", so 3 of
    // the 5 remain.
    for (auto& w : d->Filtr.Wartosci) w.second = w.first == "Jr" || w.first == "- brak -";
    d->ZamknijFiltr();
    EXPECT_FALSE(d->Filtr.Otwarty);
    EXPECT_TRUE(d->PanelZd.Kolumny[2].FiltrAktywny);
    EXPECT_EQ(d->PanelZd.Liczba, "Liczba zdarzeń: 3");

    // A second click on the same header closes it; all boxes lift it.
    d->PokazFiltr(false, 2);
    d->PokazFiltr(false, 2);
    EXPECT_FALSE(d->Filtr.Otwarty);
    d->PokazFiltr(false, 2);
    // All boxes checked counts as no restriction, the same as none checked, so the column loses
    // its active mark.
    d->FiltrWszystkie(true);
    d->ZamknijFiltr();
    EXPECT_FALSE(d->PanelZd.Kolumny[2].FiltrAktywny);
    EXPECT_EQ(d->PanelZd.Liczba, "Liczba zdarzeń: 5");
    // A column without values (the time) opens nothing.
    d->PokazFiltr(false, 0);
    EXPECT_FALSE(d->Filtr.Otwarty);
}

TEST_F(EB300Ekran, AlarmsAreAcknowledgedDeletedAndAllAcknowledgedWithCtrl)
{
    // Two alarms: points 1 and 2 reported trailed.
    d->UsterkaZwr("1", true);
    d->UsterkaZwr("2", true);
    Krok(500);
    // Only a lower bound, because the station may have raised alarms of its own by now.
    ASSERT_GE(d->Alarmy.size(), 2u);
    d->OdswiezAlarmy();
    EXPECT_TRUE(d->AlarmyNiepotwierdzone);
    ASSERT_GE(d->WierszeAl[1], 0);
    // Table rows map to indices in the alarm list. The index is kept because the later checks need
    // the same alarm whatever row it is in.
    const int32_t a = d->WierszeAl[1];
    const std::string tekst = d->Alarmy[static_cast<std::size_t>(a)].Zdarzenie;

    ASSERT_TRUE(d->AlarmyPrawyKlik(1));
    EXPECT_FALSE(d->WyborUkryty);
    EXPECT_TRUE(d->MenuAlarmow);
    // Choice 1 deletes and choice 0 acknowledges. Deleting is allowed only after acknowledging, so
    // here nothing may change and nothing may be registered.
    d->AlarmMenuKlik(1);  // not acknowledged: cannot be deleted
    EXPECT_FALSE(d->Alarmy[static_cast<std::size_t>(a)].Skasowany);
    EXPECT_EQ(LiczbaZdarzen("ALARM SKASOWANY - "), 0);

    d->AlarmyPrawyKlik(1);
    d->AlarmMenuKlik(0);
    EXPECT_TRUE(d->Alarmy[static_cast<std::size_t>(a)].Potwierdzony);
    EXPECT_TRUE(JestZdarzenie("ALARM POTWIERDZONY - " + tekst));
    EXPECT_TRUE(d->WyborUkryty);
    EXPECT_TRUE(d->AlarmyNiepotwierdzone);  // the others are not

    // Ctrl + right click on the title acknowledges the rest; a plain right
    // click does nothing.
    d->AlarmyTytulMouseDown(2);
    EXPECT_TRUE(d->AlarmyNiepotwierdzone);
    // Replaces the fixture's key states for the rest of the test, so the left button can no longer
    // be reported as pressed. TearDown removes it.
    SetKeyStateProvider([](int32_t k) -> int16_t { return k == VK_CONTROL ? int16_t(-32768) : int16_t(0); });
    d->AlarmyTytulMouseDown(2);
    EXPECT_FALSE(d->AlarmyNiepotwierdzone);
    // One line for each alarm: the one acknowledged from the menu must not be registered again
    // with the rest.
    EXPECT_EQ(LiczbaZdarzen("ALARM POTWIERDZONY - "), static_cast<int32_t>(d->Alarmy.size()));
}

TEST_F(EB300Ekran, ThePeriodKeepsToAfterFromAndSilenceStopsTheSound)
{
    const double dzien = d->Dzien;
    d->PanelZd.DataICzas = true;
    // The end, 06:00, lies before the start, 12:00, so it is pulled up to the start. The panel
    // keeps full dates while OdZd and DoZd count from the current day, hence 0.5 for both.
    d->Zakres(false, dzien + 0.5, dzien + 0.25);
    EXPECT_EQ(d->PanelZd.Do, dzien + 0.5);
    EXPECT_EQ(d->OdZd, 0.5);
    EXPECT_EQ(d->DoZd, 0.5);

    d->AlarmDzwiek = true;
    d->WyciszZmiana(true);
    EXPECT_TRUE(d->Wyciszony);
    // Silencing also stops a sound that is already on, and lifting the silence does not bring it
    // back by itself.
    EXPECT_FALSE(d->AlarmDzwiek);
    d->WyciszZmiana(false);
    EXPECT_FALSE(d->Wyciszony);
}

}  // namespace eb300_listy_test

namespace eb300_listy_hover_test {

using eb300_ekran_test::EB300Ekran;

TEST_F(EB300Ekran, HeaderHoverAndActiveFiltersHighlight)
{
    // The result tells whether a repaint is needed. Row 0 is the header, and only entering or
    // leaving it changes what is drawn.
    EXPECT_TRUE(d->UstawHover(false, 2, 0));  // onto a header
    EXPECT_TRUE(d->NaglowekPodswietlony(false, 2));
    EXPECT_FALSE(d->NaglowekPodswietlony(false, 3));
    EXPECT_TRUE(d->UstawHover(false, 2, 3));   // header to data row: repaint
    EXPECT_FALSE(d->UstawHover(false, 4, 5));  // data row to data row: none
    EXPECT_FALSE(d->KoniecHover(false));       // leaving from a data row
    d->UstawHover(false, 2, 0);
    EXPECT_TRUE(d->KoniecHover(false));
    EXPECT_EQ(d->HoverZd, (TPoint{-1, -1}));
    d->PanelZd.Kolumny[3].FiltrAktywny = true;  // stays highlighted without the pointer
    EXPECT_TRUE(d->NaglowekPodswietlony(false, 3));
    // The first argument picks the list, false for events and true for alarms. A filter in one
    // must not light the same column of the other.
    EXPECT_FALSE(d->NaglowekPodswietlony(true, 3));
}

}  // namespace eb300_listy_hover_test

namespace eb300_listy_odliczanie_test {

using eb300_ekran_test::EB300Ekran;

TEST_F(EB300Ekran, ACountDownEndsOnLineAlsoForAListWithoutEntries)
{
    d->KasujZdarzenia();
    d->Alarmy.clear();
    d->PanelAl.Odliczanie = 1500;
    d->PanelAl.OdliczanieWidoczne = true;
    d->PanelAl.PodpisOnline = "Offline";
    // The off-line state is set field by field, because the online button leaves an empty list as
    // it is.
    d->TrzymajAl = true;
    // Twenty steps pass the 1500 ms left.
    Krok(2000);
    EXPECT_FALSE(d->TrzymajAl);
    EXPECT_EQ(d->PanelAl.Odliczanie, 0);
    EXPECT_FALSE(d->PanelAl.OdliczanieWidoczne);
    EXPECT_EQ(d->PanelAl.PodpisOnline, "Online");
}

}  // namespace eb300_listy_odliczanie_test
