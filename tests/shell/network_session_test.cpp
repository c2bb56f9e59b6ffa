// The network session on the demo post against a loopback server of the
// test: the network start with its clock, log file and watchdog, the
// registration and the keep-alive, the dispatcher of received kinds, the
// senders, the error and exception forwarding, the link supervision with
// its failure box and closing timer, and the closing by the server.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/log.h"
#include "core/text_pl.h"
#include "core/state_stream.h"
#include "core/stream.h"
#include "tests/shell/fake_server.h"
#include "tests/shell/shell_support.h"
#include "view/dialog_records.h"

namespace network_session_test {

namespace {

constexpr std::chrono::milliseconds kLimit{5000};

// Composes a message as the server writes it.
class TKom {
public:
    explicit TKom(uint8_t Rodzaj) { BufWriteByte(b_, Rodzaj, p_); }
    TKom& T(const std::string& v) {
        BufWriteStr(b_, v, p_);
        return *this;
    }
    TKom& B(uint8_t v) {
        BufWriteByte(b_, v, p_);
        return *this;
    }
    TKom& I(int32_t v) {
        BufWriteInt(b_, v, p_);
        return *this;
    }
    TKom& W(uint16_t v) {
        BufWriteWord(b_, v, p_);
        return *this;
    }
    TKom& S(float v) {
        BufWriteSingle(b_, v, p_);
        return *this;
    }
    TKom& D(double v) {
        const auto* bajty = reinterpret_cast<const uint8_t*>(&v);
        b_.insert(b_.end(), bajty, bajty + sizeof v);
        p_ += static_cast<int32_t>(sizeof v);
        return *this;
    }
    operator const TOUArrayOfByte&() const { return b_; }

private:
    TOUArrayOfByte b_;
    int32_t p_ = 0;
};

// A train-data text of a shunting engine SM42 numbered "EC 5" whose own
// joint item names the joint Styk.
std::string DanePociagu(int32_t Styk) {
    return "pc1 EC_5 " + std::to_string(Styk) +
           " 31 3 40 40 0 -1 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 none none none 0 0 0 -1 0 0 0 0 1 4 1 SM42 123 pc5";
}

class NetworkSessionTest : public ShellTest {
protected:
    // The network start of the demo post against the server, accepted there.
    TOknoGlowne& Siec(const std::string& Dodatkowe = "", const TOUArrayOfString& Opcje = {}) {
        KatalogDemo(katalog, "IP=127.0.0.1\r\nPort=" + std::to_string(serwer.Port()) + "\r\n" + Dodatkowe);
        TOUArrayOfString opcje = {"-p", "Jarzebin", "-u", "E"};
        opcje.insert(opcje.end(), Opcje.begin(), Opcje.end());
        TOknoGlowne& o = Uruchom(katalog.Path(), opcje);
        EXPECT_TRUE(serwer.Przyjmij());
        return o;
    }
    // Connected and registered: two steps; the server has read the
    // registration.
    TOknoGlowne& Zarejestrowany() {
        TOknoGlowne& o = Siec();
        Krok(50);
        Krok(50);
        EXPECT_EQ(Odbierz()[0], 1);
        Listy();
        return o;
    }
    // The size of a state the server has the registered post save as
    // "przed" in zapis/ (made here) before anything else reaches it.
    std::uintmax_t StanNormalny(TOknoGlowne& O) {
        std::filesystem::create_directories(katalog / "zapis");
        O.OdbierzKomunikat(TKom(4).T("przed"));
        return std::filesystem::file_size(katalog / "zapis/przed.sav");
    }
    // The element lists of the registration up to its end (kind 2), which
    // is read; each of them of kind 60 (objects), 80 (switchboard lines) or
    // 41 (line blocks), in this order of kinds.
    std::vector<TOUArrayOfByte> Listy() {
        std::vector<TOUArrayOfByte> listy;
        for (TOUArrayOfByte m = Odbierz(); !m.empty() && m != TOUArrayOfByte{2}; m = Odbierz()) {
            const int32_t kolejnosc[] = {60, 80, 41};
            const auto pozycja = [&](uint8_t r) { return std::find(std::begin(kolejnosc), std::end(kolejnosc), r); };
            EXPECT_NE(pozycja(m[0]), std::end(kolejnosc)) << int(m[0]);
            if (!listy.empty()) {
                EXPECT_GE(pozycja(m[0]), pozycja(listy.back()[0]));
            }
            listy.push_back(m);
        }
        return listy;
    }
    // The next message the server got, keep-alives skipped, and the line
    // blocks' line signals (kind 40) and the desk's telegrams (kind 50),
    // which the post sends as its devices run.
    TOUArrayOfByte Odbierz() {
        TOUArrayOfByte m;
        while (serwer.CzytajRamke(m)) {
            if (!m.empty() && (m[0] == 40 || m[0] == 50)) continue;
            if (m != TOUArrayOfByte{0}) return m;
            ++keepAlive;
        }
        ADD_FAILURE() << "no message";
        return {};
    }
    // The server sends the message; the link has it before the test steps.
    void Nadaj(const TOUArrayOfByte& Komunikat) {
        serwer.WyslijRamke(Komunikat);
        const int32_t i = okno->FNrPolaczenia;
        ASSERT_TRUE(okno->FMKom->WaitFor([&] { return okno->FMKom->TCPCltHasBin(i); }, kLimit));
    }
    // The last entry of the category, or empty.
    std::string Ostatni(const std::string& Kategoria) const {
        const std::vector<std::string> w = Wpisy(Kategoria);
        return w.empty() ? std::string() : w.back();
    }
    int32_t Liczba(const std::string& Kategoria, const std::string& Tekst) const {
        const std::vector<std::string> w = Wpisy(Kategoria);
        return static_cast<int32_t>(std::count(w.begin(), w.end(), Tekst));
    }

    TempDir katalog;
    TSerwerTestowy serwer;
    int32_t keepAlive = 0;
};

TEST_F(NetworkSessionTest, StartShowsTheClockConnectsLogsToAFileAndRunsTheWatchdog) {
    SetWallClock([] { return EncodeDate(2024, 10, 7) + 0.25; });
    TOknoGlowne& o = Siec();
    EXPECT_TRUE(o.TrybSieciowy);
    EXPECT_TRUE(o.NadzorPociagow);
    const TKontrolkiOknaGlownego& k = o.Kontrolki();
    EXPECT_TRUE(k.pnlCzas);
    EXPECT_FALSE(k.pnlSymInd);
    EXPECT_FALSE(k.pnlSymUKonfig);
    EXPECT_FALSE(k.imgZegar);
    EXPECT_EQ(k.Caption, "ORVA - \"Jarzebin\"");
    EXPECT_TRUE(k.tmTimerWD);
    EXPECT_TRUE(okienka.Okienka.empty());

    ASSERT_NE(o.FSRK, nullptr);
    ASSERT_NE(o.FPSTeren, nullptr);
    EXPECT_TRUE(o.FPSTeren->FSieciowy);
    EXPECT_TRUE(o.FPSTeren->OnTxZdalny);
    EXPECT_TRUE(o.FSRK->OnStykPrzyjazd);
    EXPECT_TRUE(o.FSRK->OnZglosWykol);
    EXPECT_EQ(o.FNrPolaczenia, 0);
    EXPECT_TRUE(o.FMKom->TCPCltIsConnected(0));
    EXPECT_EQ(o.FMKom->TCPClt(0)->Name, "ORVA-KT");
    EXPECT_EQ(o.FMKom->TCPClt(0)->Mode, MKom_typ_Bin);
    EXPECT_TRUE(o.FMKom->TCPClt(0)->KeepOnError);
    EXPECT_EQ(o.FMKom->TCPClt(0)->ReconnectPeriod, 10000);

    EXPECT_EQ(OUDebugLog().FileName(), "log/log_Jarzebin_2024-10-07.txt");
    EXPECT_TRUE(std::filesystem::exists(katalog / "log/log_Jarzebin_2024-10-07.txt"));
    ASSERT_NE(WatchDogThread(), nullptr);
    EXPECT_EQ(WatchDogThread()->Limit, 20);
    EXPECT_EQ(WatchDogThread()->ProcessName, "Jarzebin");
    EXPECT_TRUE(WatchDogThread()->LogToFile);
    EXPECT_FALSE(WatchDogThread()->Restart);

    // The link's lines reach the log at the first step.
    Krok(50);
    EXPECT_EQ(Wpisy("MKom"), (std::vector<std::string>{"TCPClt ORVA-KT Init", "TCPClt ORVA-KT Connect",
                                                        "TCPClt ORVA-KT Connected"}));
}

TEST_F(NetworkSessionTest, ItsOwnFilesGoToTheDataFolderWhateverTheCurrentFolder) {
    SetWallClock([] { return EncodeDate(2024, 10, 7) + 0.25; });
    // Started from another folder, which becomes the current one again
    // while the session runs.
    TempDir inny;
    std::filesystem::current_path(inny.Path());
    TOknoGlowne& o = Siec();
    EXPECT_EQ(o.FKatalog, katalog.Path() + "/");
    std::filesystem::current_path(inny.Path());
    // The log follows every step, and a step across a quarter hour saves
    // automatically; the watchdog writes its line when its count runs out
    // (the kill does nothing in a test).
    std::filesystem::create_directories(katalog / "zapis");
    o.FPUstaw->ZapisCo = 15;
    o.UstawTempo(1.0f);
    o.UstawCzas((6 * 60 + 14) / 1440.0 + 59.0 / 86400);
    Krok(2000);
    o.FAutozapis.Czekaj();
    EXPECT_TRUE(std::filesystem::exists(katalog / "zapis/autozapis/jarzebin_stan0615.sav"));
    ASSERT_NE(WatchDogThread(), nullptr);
    for (int32_t s = 0; s < WatchDogThread()->Limit; ++s) WatchDogThread()->CountSecond();
    const std::filesystem::path log = katalog / "log/log_Jarzebin_2024-10-07.txt";
    ASSERT_TRUE(std::filesystem::exists(log));
    EXPECT_GT(std::filesystem::file_size(log), 0u);
    EXPECT_TRUE(std::filesystem::exists(katalog / "watchdog.log"));
    EXPECT_TRUE(std::filesystem::is_empty(inny.Path())) << "nothing lands in the current folder";
}

TEST_F(NetworkSessionTest, RegistersOnceAfterTheFirstConnectedStepAndKeepsTheLinkAlive) {
    Siec();
    struct TKrok {
        int32_t Ms;
        std::vector<TOUArrayOfByte> Wyslane;
        const char* Uwaga;
    };
    const TKrok kroki[] = {
        {50, {{0}}, "the countdown starts at 1000: a keep-alive; the link is seen up"},
        {50, {{1, 8, 0, 0, 0, 'J', 'a', 'r', 'z', 'e', 'b', 'i', 'n'}}, "registration, its lists and end"},
        {900, {}, "the countdown reaches 0 and is reloaded"},
        {0, {{0}}, "the keep-alive of the reload"},
        {1000, {}, ""},
        {20, {{0}}, "no second registration"},
    };
    for (const TKrok& k : kroki) {
        Krok(k.Ms);
        for (const TOUArrayOfByte& w : k.Wyslane) {
            TOUArrayOfByte m;
            ASSERT_TRUE(serwer.CzytajRamke(m)) << k.Uwaga;
            EXPECT_EQ(m, w) << k.Uwaga;
            if (w[0] == 1) {
                EXPECT_FALSE(Listy().empty());
            }
        }
    }
    EXPECT_TRUE(okno->Polaczono);
    EXPECT_TRUE(okno->Zarejestrowano);
}

TEST_F(NetworkSessionTest, RegistrationReportsThisInstancesOwnLineBlocks) {
    // Of the demo post's two line blocks only "OL_JR" is this instance's line
    // section.
    TOknoGlowne& o = Siec("", {"-s", "OL_JR,Xx"});
    ASSERT_NE(o.FLBL, nullptr);
    ASSERT_EQ(o.FLBL->BlokLiczba(), 2);
    const int32_t ol = o.FLBL->BlokZnajdz("OL_JR");
    ASSERT_GE(ol, 0);
    EXPECT_TRUE(o.OdcinekLokalny("OL_JR"));
    EXPECT_FALSE(o.OdcinekLokalny("JR_BZ"));
    EXPECT_FALSE(o.OdcinekLokalny("ol"));
    Krok(50);
    Krok(50);
    EXPECT_EQ(Odbierz()[0], 1);
    std::vector<TOUArrayOfByte> listy = Listy();
    std::erase_if(listy, [](const TOUArrayOfByte& m) { return m[0] != 41; });
    EXPECT_EQ(listy, std::vector<TOUArrayOfByte>{
                         TKom(41).T("OL_JR").I(ol).I(o.FLBL->BlokTyp(ol)).T(o.FLBL->BlokWersja(ol))});
    // Once per run: the next frame is the keep-alive of the reload.
    Krok(900);
    Krok(0);
    TOUArrayOfByte m;
    ASSERT_TRUE(serwer.CzytajRamke(m));
    EXPECT_EQ(m, TOUArrayOfByte{0});
}

TEST_F(NetworkSessionTest, TheServerSavesAndLoadsTheStateUnderAPlainNameInTheSaveFolder) {
    TOknoGlowne& o = Zarejestrowany();
    std::filesystem::create_directories(katalog / "zapis");
    const std::string zapis = katalog / "zapis/";

    Nadaj(TKom(4).T("stan1"));
    Krok(0);
    ASSERT_TRUE(std::filesystem::exists(zapis + "stan1.sav"));
    Nadaj(TKom(4).T("stan2.txt"));
    Krok(0);
    EXPECT_TRUE(std::filesystem::exists(zapis + "stan2.txt.sav"));

    // A train placed after the save is gone after the load of that file.
    ASSERT_EQ(o.FSRK->DodajPoc("IR 1", "EU07,4,2", "", "", "", false, false, false, false, o.FSRK->NrStyk("OL_JR"),
                               40, 40, -1),
              0);
    Nadaj(TKom(5).T("stan1.sav"));
    Krok(0);
    EXPECT_EQ(o.FSRK->LiczbaPoc(), 0);
    EXPECT_TRUE(okienka.Okienka.empty());

    // Names with a folder, or none, are refused with an error line and
    // touch no file.
    for (const char* nazwa : {"../stan", "a/b", "..", "", "x\\y"}) {
        SCOPED_TRACE(nazwa);
        Nadaj(TKom(4).T(nazwa));
        Krok(0);
        EXPECT_EQ(Ostatni("ORVA-KT"), std::string("ERR! Zapis stanu: niedozwolona nazwa pliku \"") + nazwa + "\"");
        Nadaj(TKom(5).T(nazwa));
        Krok(0);
        EXPECT_EQ(Ostatni("ORVA-KT"), std::string("ERR! Odczyt stanu: niedozwolona nazwa pliku \"") + nazwa + "\"");
    }
    // So are names with control characters, bytes that are no UTF-8, or
    // longer than a file name may be; the error line shows what it can.
    const struct {
        std::string Nazwa;
        const char* WLogu;
    } zle[] = {
        {"a\x01" "b", "a?b"},
        {"\xC5", "?"},
        {"x\xFFy\xC3\xB3", "x?yó"},
        {"a\tb", "a?b"},
        {std::string(201, 'a'), nullptr},
    };
    for (const auto& z : zle) {
        Nadaj(TKom(4).T(z.Nazwa));
        Krok(0);
        const std::string wLogu = z.WLogu != nullptr ? z.WLogu : z.Nazwa.substr(0, 200) + "...";
        EXPECT_EQ(Ostatni("ORVA-KT"), "ERR! Zapis stanu: niedozwolona nazwa pliku \"" + wLogu + "\"");
        Nadaj(TKom(5).T(z.Nazwa));
        Krok(0);
        EXPECT_EQ(Ostatni("ORVA-KT"), "ERR! Odczyt stanu: niedozwolona nazwa pliku \"" + wLogu + "\"");
    }
    // A name of Polish letters is a plain name.
    Nadaj(TKom(4).T("stan Łódź"));
    Krok(0);
    EXPECT_TRUE(std::filesystem::exists(zapis + "stan Łódź.sav"));
    std::filesystem::remove(zapis + "stan Łódź.sav");
    EXPECT_FALSE(std::filesystem::exists(katalog / "stan.sav"));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(katalog / "zapis"), {}), 2);

    // A file that is not there is an error line; the session goes on.
    Nadaj(TKom(5).T("brak"));
    Krok(0);
    EXPECT_EQ(Ostatni("ORVA-KT").rfind("ERR! Odczyt stanu " + zapis + "brak.sav: ", 0), 0u) << Ostatni("ORVA-KT");
    // A folder that cannot be written: an error line, no file.
    std::filesystem::remove_all(katalog / "zapis");
    Nadaj(TKom(4).T("stan3"));
    Krok(0);
    EXPECT_EQ(Ostatni("ORVA-KT").rfind("ERR! Zapis stanu " + zapis + "stan3.sav: ", 0), 0u) << Ostatni("ORVA-KT");
    EXPECT_FALSE(std::filesystem::exists(zapis + "stan3.sav"));
}

TEST_F(NetworkSessionTest, DispatcherHandsEachKindToItsModule) {
    TOknoGlowne& o = Zarejestrowany();

    // Tempo and time, sent back byte for byte; a NaN tempo stops the clock.
    const TOUArrayOfByte tempo = TKom(3).S(1.5f).D(2.25);
    Nadaj(tempo);
    Krok(0);
    EXPECT_FLOAT_EQ(o.FSRK->Tempo, 1.5f);
    EXPECT_FLOAT_EQ(GSimTempo, 1.5f);
    EXPECT_DOUBLE_EQ(o.FSRK->Czas(), 2.25);
    EXPECT_EQ(Odbierz(), tempo);
    // A tempo or a time out of range (a NaN tempo would stop the clock, a
    // time that is no number would stop it for good) refuses the message
    // whole: the clock stays, nothing goes back, an error line names it.
    for (const TOUArrayOfByte& zly :
         {TOUArrayOfByte(TKom(3).S(std::numeric_limits<float>::quiet_NaN()).D(3.5)),
          TOUArrayOfByte(TKom(3).S(1.0f).D(std::numeric_limits<double>::infinity())),
          TOUArrayOfByte(TKom(3).S(100.5f).D(3.5)), TOUArrayOfByte(TKom(3).S(1.0f).D(-1.0))}) {
        Nadaj(zly);
        Krok(0);
        EXPECT_FLOAT_EQ(o.FSRK->Tempo, 1.5f);
        EXPECT_DOUBLE_EQ(o.FSRK->Czas(), 2.25);
        EXPECT_DOUBLE_EQ(GSimTime, 2.25);
        EXPECT_EQ(Ostatni("ORVA-KT"), "ERR! Odrzucono komunikat rodzaju 3: wartość poza zakresem");
        Krok(0);
        EXPECT_EQ(Odbierz(),
                  TOUArrayOfByte(TKom(7).T("ORVA-KT ERR! Odrzucono komunikat rodzaju 3: wartość poza zakresem")))
            << "the error line goes to the server, the message does not come back";
    }

    // Remote console commands, logged under "CMD".
    Nadaj(TKom(7).T("XYZ ab cd"));
    Krok(0);
    EXPECT_EQ(Ostatni("CMD"), "Zdalne polecenie: \"XYZ ab cd\"");
    std::string polecenie;
    EXPECT_TRUE(ConsolePopCommand("XYZ", polecenie));
    EXPECT_EQ(polecenie, "ab cd");
    Nadaj(TKom(7).T("QQQ"));
    Krok(0);
    EXPECT_EQ(Ostatni("CMD"), "Zdalne polecenie: \"QQQ QQQ\"");
    EXPECT_TRUE(ConsolePopCommand("QQQ", polecenie));
    EXPECT_EQ(polecenie, "QQQ");

    // A train at a joint of that name; an unknown name places nothing, even
    // when the text names a joint of this post.
    const int32_t styk = o.FSRK->NrStyk("OL_JR");
    ASSERT_GE(styk, 0);
    Nadaj(TKom(20).T("XX").T(DanePociagu(styk)));
    Krok(0);
    EXPECT_EQ(o.FSRK->LiczbaPoc(), 0);
    Nadaj(TKom(20).T("OL_JR").T(DanePociagu(-1)));
    Krok(0);
    ASSERT_EQ(o.FSRK->LiczbaPoc(), 1);
    EXPECT_EQ(o.FSRK->NazwaPoc(0), "EC 5");

    // The situation view: a placing request without a name, or with a blank
    // one, is refused back through the server; one cut short is refused as
    // a damaged record, and the kind is named in an error line; a watch
    // request names the consist.
    for (const char* nazwa : {"", "  "}) {
        TPSTUParamUstaw u;
        u.nazwa = nazwa;
        TOUArrayOfByte m = TKom(21).B(1);
        int32_t p = static_cast<int32_t>(m.size());
        ZapiszParam(m, u, p);
        Nadaj(m);
        Krok(0);
        EXPECT_EQ(Odbierz(), TOUArrayOfByte(TKom(21).B(4).T("Nie wprowadzono nazwy składu.")))
            << '"' << nazwa << '"';
    }
    Nadaj(TKom(21).B(1));
    Krok(0);
    EXPECT_EQ(Odbierz(), TOUArrayOfByte(TKom(21).B(4).T("TFormPSTUstaw.Ustaw: Niepoprawne parametry.")));
    EXPECT_EQ(Ostatni("ORVA-KT"), "ERR! Odrzucono komunikat rodzaju 21: pola wychodzą poza jego koniec");
    Krok(0);
    EXPECT_EQ(Odbierz(), TOUArrayOfByte(TKom(7).T("ORVA-KT ERR! Odrzucono komunikat rodzaju 21: pola wychodzą poza "
                                                  "jego koniec")));
    Nadaj(TKom(21).B(6).I(0).B(1));
    Krok(0);
    EXPECT_EQ(o.FPSTeren->FKontrolowane, TOUArrayOfInteger{0});

    // Unknown kinds, an empty message and a short axle-counter command
    // change nothing but the silence.
    for (const TOUArrayOfByte& m :
         {TOUArrayOfByte(TKom(99).I(5)), TOUArrayOfByte{}, TOUArrayOfByte(TKom(36).T("OL_JR"))}) {
        o.CiszaLacza = 3000;
        o.OdbierzKomunikat(m);
        EXPECT_EQ(o.CiszaLacza, 0);
    }
    EXPECT_EQ(o.FSRK->LiczbaPoc(), 1);
    EXPECT_TRUE(okienka.Okienka.empty());
}

// The session's records as a saved state holds them, with the log emptied
// first (the log is one of them).
std::vector<uint8_t> Rekordy(TOknoGlowne& o) {
    LogClear();
    TMemoryStream s;
    o.ZapiszRekordyStanu(s);
    return s.Bytes();
}

TEST_F(NetworkSessionTest, AMessageCutShortIsRefusedWholeAndTheSessionGoesOn) {
    TOknoGlowne& o = Zarejestrowany();
    std::filesystem::create_directories(katalog / "zapis");
    const auto S = [&](std::size_t Slot) { return o.FTypyUst[Slot]; };
    // The points' fault "no work", set a moment before: a cut "off" must not
    // clear it.
    const TOUArrayOfByte usterka = TKom(61).I(S(0)).I(S(6)).I(0).I(S(15)).B(1);
    o.OdbierzKomunikat(usterka);
    ASSERT_TRUE(o.FSRK->FZwr[0]->UszBrakPracy);
    o.UstawTempo(1.0f);
    o.UstawCzas(1.5);
    // One complete message of each kind (family) the post reads.
    const TOUArrayOfByte przypadki[] = {
        TKom(3).S(20.0f).D(0.25),                           // tempo and time
        TKom(4).T("stan"),                                  // save
        TKom(5).T("stan"),                                  // load
        TKom(7).T("XYZ ab"),                                // console command
        TKom(20).T("OL_JR").T(DanePociagu(-1)),             // a train at a joint
        TKom(21).B(6).I(0).B(1),                            // the view: watch a consist
        TKom(30).T("").T("czL1").S(1.0f),                   // crossing sensor
        TKom(31).T("").T("e1").B(1).B(0),                   // crossing detector
        TKom(36).T("OL_JR").B(3).W(5),                      // axle counter
        TKom(40).T("Ol").W(0x0102),                         // line code
        TKom(43).I(0).T("zgoda"),                           // neighbour's automaton
        TKom(61).I(S(0)).I(S(6)).I(0).I(S(15)).B(0),        // fault off
        TKom(81).I(0).B(2),                                 // telephone line state
        TKom(82).T("orozl"),                                // voice link
        TKom(90).I(1).I(2).B(1),                            // radio call signal
        TKom(91).B(1),                                      // radio network ringing
        TKom(100).T("auto").T("1").T("12|14"),              // field contents
        TKom(101).T("1"),                                   // field request
        TKom(103).T("1").T("12"),                           // field contents, reported on
        TKom(104).T("12").T("opis"),                        // queued train
    };
    for (const TOUArrayOfByte& m : przypadki) {
        const std::string blad =
            "ERR! Odrzucono komunikat rodzaju " + std::to_string(m[0]) + ": pola wychodzą poza jego koniec";
        for (std::size_t dl = 1; dl < m.size(); ++dl) {
            SCOPED_TRACE("kind " + std::to_string(m[0]) + ", " + std::to_string(dl) + " bytes");
            const std::vector<uint8_t> przed = Rekordy(o);
            o.FOdmowy = 0;  // each as the first refusal of the run
            o.OdbierzKomunikat(TOUArrayOfByte(m.begin(), m.begin() + static_cast<std::ptrdiff_t>(dl)));
            EXPECT_EQ(Wpisy("ORVA-KT"), std::vector<std::string>{blad});
            EXPECT_EQ(Rekordy(o), przed);
        }
    }
    // Nothing of them was applied: the clock, the fault, the console, the
    // save folder are as before; nothing went back to the server.
    EXPECT_TRUE(o.FSRK->FZwr[0]->UszBrakPracy);
    EXPECT_FLOAT_EQ(o.FSRK->Tempo, 1.0f);
    EXPECT_DOUBLE_EQ(o.FSRK->Czas(), 1.5);
    EXPECT_DOUBLE_EQ(GSimTime, 1.5);
    std::string polecenie;
    EXPECT_FALSE(ConsolePopCommand("XYZ", polecenie));
    EXPECT_TRUE(std::filesystem::is_empty(katalog / "zapis"));
    EXPECT_EQ(o.FSRK->LiczbaPoc(), 0);
    EXPECT_TRUE(o.FPSTeren->FKontrolowane.empty());

    // The session goes on: whole messages are taken.
    o.OdbierzKomunikat(przypadki[11]);
    EXPECT_FALSE(o.FSRK->FZwr[0]->UszBrakPracy);
    o.OdbierzKomunikat(przypadki[0]);
    EXPECT_FLOAT_EQ(o.FSRK->Tempo, 20.0f);
    EXPECT_DOUBLE_EQ(o.FSRK->Czas(), 0.25);
    o.OdbierzKomunikat(przypadki[4]);
    EXPECT_EQ(o.FSRK->LiczbaPoc(), 1);
    o.OdbierzKomunikat(przypadki[5]);
    EXPECT_EQ(o.FPSTeren->FKontrolowane, TOUArrayOfInteger{0});
    EXPECT_TRUE(Wpisy("ORVA-KT").empty());
}

TEST_F(NetworkSessionTest, APeerThatKeepsSendingWhatIsRefusedDoesNotGrowTheLogOrTheState) {
    TOknoGlowne& o = Zarejestrowany();
    const auto normalny = StanNormalny(o);
    const std::filesystem::path zapis = katalog / "zapis";
    const std::size_t dotad = Wpisy("ORVA-KT").size();
    // 5,000 messages cut short, and save names that are refused.
    const TOUArrayOfByte uciety = TKom(3).S(20.0f);
    for (int i = 0; i < 4990; ++i) o.OdbierzKomunikat(uciety);
    for (int i = 0; i < 10; ++i) o.OdbierzKomunikat(TKom(4).T("../x"));
    std::vector<std::string> oczekiwane(20, "ERR! Odrzucono komunikat rodzaju 3: pola wychodzą poza jego koniec");
    oczekiwane.push_back("WRN! Kolejne odrzucone komunikaty są tylko liczone");
    for (const char* n : {"100", "1000"}) oczekiwane.push_back(std::string("ERR! Odrzucono już ") + n + " komunikatów");
    const std::vector<std::string> wpisy = Wpisy("ORVA-KT");
    EXPECT_EQ(std::vector<std::string>(wpisy.begin() + static_cast<std::ptrdiff_t>(dotad), wpisy.end()), oczekiwane);
    o.OdbierzKomunikat(TKom(4).T("po"));
    EXPECT_LT(std::filesystem::file_size(zapis / "po.sav"), normalny + 4096)
        << "the state after the run stays near a normal one";
    // Whole messages are still taken.
    o.OdbierzKomunikat(TKom(3).S(20.0f).D(0.25));
    EXPECT_FLOAT_EQ(o.FSRK->Tempo, 20.0f);
}

TEST_F(NetworkSessionTest, TextsFromTheServerAreBoundedBeforeTheLogOrTheStateTakesThem) {
    TOknoGlowne& o = Zarejestrowany();
    const auto normalny = StanNormalny(o);
    const std::filesystem::path zapis = katalog / "zapis";

    // A hostile run: every text of every kind as long as a frame allows,
    // with bytes that are no text among them.
    const std::string duzy = std::string(65000, 'x') + "\x01\xFF";
    TPSTUParamUstaw u;
    u.nazwa = duzy;
    TOUArrayOfByte ustaw = TKom(21).B(1);
    int32_t p = static_cast<int32_t>(ustaw.size());
    ZapiszParam(ustaw, u, p);
    const TOUArrayOfByte wrogie[] = {
        TKom(7).T("XYZ " + duzy),
        TKom(4).T(duzy),
        TKom(5).T(duzy),
        TKom(20).T("OL_JR").T(ReplaceAll(DanePociagu(-1), "EC_5", duzy)),
        TKom(20).T("OL_JR").T(ReplaceAll(DanePociagu(-1), "SM42", duzy)),
        TKom(20).T(duzy).T(DanePociagu(-1)),
        ustaw,
        TKom(30).T(duzy).T(duzy).S(1.0f),
        TKom(31).T(duzy).T(duzy).B(1).B(0),
        TKom(36).T(duzy).B(3).W(5),
        TKom(40).T(duzy).W(1),
        TKom(43).I(0).T(duzy),
        TKom(82).T(duzy),
        TKom(100).T(duzy).T(duzy).T(duzy),
        TKom(101).T(duzy),
        TKom(103).T("1").T(ReplaceAll(std::string(30000, 'n'), "n", "1|")),
        TKom(104).T(duzy).T(duzy),
    };
    for (const TOUArrayOfByte& m : wrogie) o.OdbierzKomunikat(m);
    std::string polecenie;
    EXPECT_FALSE(ConsolePopCommand("XYZ", polecenie)) << "a command longer than any is refused";
    EXPECT_EQ(o.FSRK->LiczbaPoc(), 0);
    for (const TOUDebugLogItem& w : OUDebugLog().Items()) EXPECT_LE(w.Text.size(), 400u) << w.Text.substr(0, 80);

    o.OdbierzKomunikat(TKom(4).T("po"));
    EXPECT_LT(std::filesystem::file_size(zapis / "po.sav"), normalny + 8192)
        << "the state after the run stays near a normal one";
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(zapis), {}), 2);
}

TEST_F(NetworkSessionTest, SendersComposeTrainEventsJointsAndCounterCommands) {
    TOknoGlowne& o = Zarejestrowany();
    const int32_t styk = o.FSRK->NrStyk("OL_JR");
    ASSERT_EQ(o.FSRK->DodajPoc("IR 1", "EU07,4,2", "", "", "", false, false, false, false, styk, 40, 40, -1), 0);
    // The train on the joint's section OL_JR_It is reported first.
    EXPECT_EQ(Odbierz(), TOUArrayOfByte(TKom(35).B(3).T("OL_JR_It:IR 1").B(1)));

    struct TZdarzenie {
        std::function<void()> Wywolaj;
        const char* Tekst;
    };
    const TZdarzenie zdarzenia[] = {
        {[&] { o.sSRKWygasl(0, "B"); }, "IR 1 sygnał zezwalający na B wygasł"},
        {[&] { o.sSRKCiemny(0, "H1"); }, "IR 1 sygnalizator H1 ciemny"},
        {[&] { o.sSRKZglosRadioStop(0); }, "IR 1 zatrzymany sygnałem ALARM"},
        {[&] { o.sSRKKoniecSieci(0); }, "IR 1 na torze bez sieci trakcyjnej"},
        {[&] { o.sSRKZglosWykol(0); }, "IR 1 wykolejony"},
        {[&] { o.sSRKZWprNumer(0); }, "IR 1 błędna nazwa dla jazdy pociągowej"},
        {[&] { o.KomunikatPociagu("I", "tekst"); }, "tekst"},
    };
    for (const TZdarzenie& z : zdarzenia) {
        z.Wywolaj();
        EXPECT_EQ(Odbierz(), TOUArrayOfByte(TKom(8).T("").T("").T(z.Tekst))) << z.Tekst;
    }

    o.sSRKStykPrzyjazd(styk, "IR 1", "EU07", "dane pociagu");
    EXPECT_EQ(Ostatni("ORVA-KT"), "Przyjazd IR 1 do punktu styku");
    EXPECT_EQ(Odbierz(), TOUArrayOfByte(TKom(20).T("OL_JR;IR 1").T("dane pociagu")));
    o.sSRKItLOStykTxCmd(styk, 3, 0x1234);
    EXPECT_EQ(Odbierz(), TOUArrayOfByte(TKom(36).T("OL_JR").B(3).B(0x34).B(0x12)));
    // The view's bytes go out behind the kind.
    o.FPSTeren->OnTxZdalny(o.FPSTeren.get(), {5, 6, 7}, "post");
    EXPECT_EQ(Odbierz(), (TOUArrayOfByte{21, 5, 6, 7}));

    // A train running out through a boundary joint goes to the server.
    o.UstawTempo(1.0f);
    o.FSRK->FSklady[0].v = -40;
    for (int32_t k = 0; k < 200 && o.FSRK->LiczbaPoc() > 0; ++k) Krok(200);
    ASSERT_EQ(o.FSRK->LiczbaPoc(), 0);
    TOUArrayOfByte m = Odbierz();
    // The view's reports and the joint section's trains go first.
    while (m.size() > 0 && (m[0] == 21 || m[0] == 35)) m = Odbierz();
    ASSERT_FALSE(m.empty());
    EXPECT_EQ(m[0], 20);
    int32_t poz = 1;
    EXPECT_EQ(BufReadStr(m, poz), "OL_JR;IR 1");
    EXPECT_EQ(BufReadStr(m, poz).rfind("pc1 IR_1 ", 0), 0u);
}

TEST_F(NetworkSessionTest, ErrorLinesAndModuleExceptionsGoToTheServer) {
    SetWallClock([] { return EncodeDate(2024, 10, 7) + 0.25; });
    TOknoGlowne& o = Zarejestrowany();
    o.UstawCzas(0.5);
    Log("X", "ERR! pierwszy");
    Krok(12000);
    EXPECT_EQ(Ostatni("ORVA-KT"), "ERR! Długi krok czasowy, 12000 ms");
    EXPECT_EQ(Odbierz(), TOUArrayOfByte(TKom(7).T("X ERR! pierwszy")));
    // The step's own error line goes at the next step.
    Krok(1600);
    EXPECT_EQ(Ostatni("ORVA-KT"), "WRN! Długi krok czasowy, 1600 ms");
    EXPECT_EQ(Odbierz(), TOUArrayOfByte(TKom(7).T("ORVA-KT ERR! Długi krok czasowy, 12000 ms")));

    // A module that fails in its step: the exception log, then kind 9 and
    // the step goes on.
    o.ListaObsluzonych.OnTimeout = [](TOUTimeoutItemList*, int32_t, const std::string&) {
        throw std::runtime_error("awaria listy");
    };
    o.ListaObsluzonych.StartStr("a", 10);
    o.UstawTempo(1.0f);
    o.Odliczanie1000 = 300;
    Krok(100);
    // The line blocks' states (kind 35) that the step reports come first.
    TOUArrayOfByte wyjatek = Odbierz();
    while (!wyjatek.empty() && wyjatek[0] == 35) wyjatek = Odbierz();
    EXPECT_EQ(wyjatek, TOUArrayOfByte(TKom(9).T("awaria listy HelpContext=0 WDExecAddr=8")));
    EXPECT_EQ(o.Odliczanie1000, 200) << "the step went on";
    EXPECT_TRUE(std::filesystem::exists(katalog / "log/exception_Jarzebin_2024-10-07_06-00-00.txt"));
    EXPECT_TRUE(OUDebugLog().NewErrors().empty());
}

TEST_F(NetworkSessionTest, ASilentServerEndsTheSessionWithTheBoxAndTheClosingTimer) {
    TOknoGlowne& o = Zarejestrowany();
    o.UstawCzas(0.5);
    o.CiszaLacza = 0;
    for (int32_t n = 1; n <= 16; ++n) {
        Krok(1200);
        const int32_t cisza = std::min(n, 15) * 1000 + (n == 16 ? 1000 : 0);
        EXPECT_EQ(o.CiszaLacza, cisza) << n;
        EXPECT_EQ(Liczba("ORVA-KT", "WRN! Timeout > 5000 ms"), n >= 6 ? 1 : 0) << n;
        EXPECT_EQ(okienka.Okienka.size(), n == 16 ? 1u : 0u) << n;
    }
    EXPECT_EQ(Ostatni("ORVA-KT"), "ERR! Zamykanie po zaniku komunikacji (timeout)");
    ASSERT_EQ(okienka.Okienka.size(), 1u);
    EXPECT_EQ(okienka.Okienka[0].Caption, "Rozłączenie");
    EXPECT_EQ(okienka.Okienka[0].Text, "Niespodziewane rozłączenie z ORVA-MS. Aplikacja zostanie zamknięta.");
    EXPECT_EQ(okienka.Okienka[0].Flags, MB_ICONERROR);
    EXPECT_EQ(widok.UruchomieniaTimera, std::vector<int32_t>{5000});
    EXPECT_EQ(widok.TimerZamkniecia, 0) << "stopped when the box returned";
    EXPECT_EQ(widok.Zakonczenia, 1);
    // Until the program is gone, no second box.
    Krok(1200);
    EXPECT_EQ(okienka.Okienka.size(), 1u);

    // The timer that ran out closes the box and ends the program.
    widok.UruchomTimerZamkniecia(5000);
    o.ZamknijIZakoncz();
    EXPECT_EQ(widok.TimerZamkniecia, 0);
    EXPECT_EQ(widok.ZamknieteOkna, 1);
    EXPECT_EQ(widok.Zakonczenia, 2);
}

TEST_F(NetworkSessionTest, BeforeTheClockRunsOnlyALongerSilenceEndsTheSession) {
    TOknoGlowne& o = Zarejestrowany();
    o.CiszaLacza = 0;
    Krok(15000);
    EXPECT_TRUE(Wpisy("ORVA-KT").empty()) << "a long step at 0:00 is not logged up to 20000 ms";
    for (int32_t n = 0; n < 24; ++n) Krok(1000);
    EXPECT_EQ(o.CiszaLacza, 25000);
    EXPECT_DOUBLE_EQ(GSimTime, 0.0);
    EXPECT_TRUE(okienka.Okienka.empty());
    Krok(20001);
    EXPECT_EQ(Liczba("ORVA-KT", "ERR! Długi krok czasowy, 20001 ms"), 1);
    EXPECT_EQ(Ostatni("ORVA-KT"), "ERR! Zamykanie po zaniku komunikacji (timeout)");
    EXPECT_EQ(okienka.Okienka.size(), 1u);
}

TEST_F(NetworkSessionTest, AServerThatGoesEndsTheSessionAsADisconnection) {
    TOknoGlowne& o = Zarejestrowany();
    serwer.ZamknijKlienta();
    ASSERT_TRUE(o.FMKom->WaitFor([&] { return o.FMKom->TCPClt(0)->Lost.load(); }, kLimit));
    Krok(100);
    EXPECT_FALSE(o.Polaczono);
    EXPECT_EQ(Ostatni("ORVA-KT"), "ERR! Zamykanie po zaniku komunikacji (rozłączenie)");
    ASSERT_EQ(okienka.Okienka.size(), 1u);
    EXPECT_EQ(okienka.Okienka[0].Caption, "Rozłączenie");
    EXPECT_EQ(widok.Zakonczenia, 1);
}

TEST_F(NetworkSessionTest, ClosingByTheServerStopsKeepAliveAndSupervision) {
    TOknoGlowne& o = Zarejestrowany();
    Nadaj({6});
    o.Odliczanie1000 = 1000;
    Krok(0);
    EXPECT_TRUE(o.ZamknietoPrzezSerwer);
    EXPECT_EQ(Ostatni("ORVA-KT"), "Zamykanie przez serwer");
    EXPECT_EQ(widok.Zakonczenia, 1);
    TOUArrayOfByte m;
    EXPECT_FALSE(serwer.CzytajRamke(m) && m == TOUArrayOfByte{0}) << "no keep-alive after the closing";
    o.UstawCzas(0.5);
    for (int32_t n = 0; n < 20; ++n) Krok(1200);
    EXPECT_TRUE(okienka.Okienka.empty());
    EXPECT_EQ(o.CiszaLacza, 0);
    const std::vector<std::string> mkom = Wpisy("MKom");
    EXPECT_NE(std::find(mkom.begin(), mkom.end(), "TCPClt ORVA-KT Disconnect"), mkom.end());
    EXPECT_EQ(std::find(mkom.begin(), mkom.end(), "TCPClt ORVA-KT Reconnect"), mkom.end());
}

TEST_F(NetworkSessionTest, BadSettingsOrAMissingPostEndTheProgram) {
    struct TPrzypadek {
        const char* Ustawienia;
        const char* Post;
        const char* Tekst;
        bool Sesja;
    };
    const TPrzypadek przypadki[] = {
        {"Port=6000\r\n", "Jarzebin", "Niepoprawne ustawienia w ORVA-KT.ini.", true},
        {"IP=127.0.0.1\r\n", "Jarzebin", "Niepoprawne ustawienia w ORVA-KT.ini.", true},
        {"IP=127.0.0.1\r\nPort=6000\r\n", "Brak", "Nie znaleziono plików posterunku.", false},
        {"IP=127.0.0.1\r\nPort=6000\r\n", "../post/Jarzebin", "Nie znaleziono plików posterunku.", false},
    };
    for (const TPrzypadek& p : przypadki) {
        SCOPED_TRACE(p.Tekst);
        TempDir k;
        KatalogDemo(k, p.Ustawienia);
        okienka.Okienka.clear();
        widok.Zakonczenia = 0;
        TOknoGlowne& o = Uruchom(k.Path(), {"-p", p.Post, "-u", "E"});
        ASSERT_EQ(okienka.Okienka.size(), 1u);
        EXPECT_EQ(okienka.Okienka[0].Caption, "Błąd");
        EXPECT_EQ(okienka.Okienka[0].Text, p.Tekst);
        EXPECT_EQ(widok.Zakonczenia, 1);
        EXPECT_EQ(o.FSRK != nullptr, p.Sesja);
        if (p.Sesja) {
            EXPECT_EQ(o.FNrPolaczenia, -1);
            EXPECT_EQ(o.FMKom->TCPCltCount(), 0);
            // Steps until the program ends do no harm.
            Krok(50);
            Krok(50);
            EXPECT_FALSE(o.Polaczono);
            EXPECT_EQ(okienka.Okienka.size(), 1u);
        }
        okno.reset();
    }
}

TEST_F(NetworkSessionTest, AFailedStartFreesItsModulesClosesTheLinkAndAnotherStartMakesOneSet) {
    // The switchboard's file has a line without its fields: its loader
    // raises after most modules were made.
    KatalogDemo(katalog, "IP=127.0.0.1\r\nPort=" + std::to_string(serwer.Port()) + "\r\n");
    const TOUArrayOfString slk = CzlonekDemo("Jarzebin_E.slk");
    ZmienCzlonekDemo(katalog.Path(), "Jarzebin_E.slk", {"lacze LO"});
    TOknoGlowne& o = Uruchom(katalog.Path(), {"-p", "Jarzebin", "-u", "E"});

    SprawdzBrakSesji(o);
    EXPECT_EQ(widok.ZwolnieniaOkien, 1);
    ASSERT_EQ(okienka.Okienka.size(), 1u);
    EXPECT_EQ(okienka.Okienka[0].Flags, MB_ICONERROR);
    EXPECT_FALSE(okienka.Okienka[0].Text.empty());
    EXPECT_TRUE(Ostatni("ORVA-KT").starts_with("ERR! ")) << Ostatni("ORVA-KT");
    EXPECT_EQ(widok.Zakonczenia, 1);
    EXPECT_EQ(o.Kontrolki().Caption, "ORVA");
    EXPECT_FALSE(o.Kontrolki().tmTimerWD);
    // The link's client is closed and never connects.
    EXPECT_EQ(o.FNrPolaczenia, -1);
    ASSERT_EQ(o.FMKom->TCPCltCount(), 1);
    EXPECT_FALSE(o.FMKom->TCPClt(0)->AutoReconnect);
    EXPECT_FALSE(o.FMKom->TCPCltIsConnected(0));
    o.FMKom->FlushLog();
    EXPECT_EQ(Wpisy("MKom"), (std::vector<std::string>{"TCPClt ORVA-KT Init", "TCPClt ORVA-KT Disconnect"}));

    // Mended, another start makes one set of modules, connects and
    // registers once.
    ZmienCzlonekDemo(katalog.Path(), "Jarzebin_E.slk", slk);
    okienka.Okienka.clear();
    o.StartSieciowy();
    ASSERT_TRUE(serwer.Przyjmij());
    ASSERT_NE(o.FSRK, nullptr);
    EXPECT_TRUE(okienka.Okienka.empty());
    EXPECT_EQ(o.Kontrolki().Caption, "ORVA - \"Jarzebin\"");
    EXPECT_FALSE(o.FWpisyUrzadzen.empty());
    EXPECT_FALSE(Powtorzenia(o.FWpisyUrzadzen));
    EXPECT_FALSE(Powtorzenia(o.FWpisyPost));
    EXPECT_FALSE(Powtorzenia(o.FAliasy));
    EXPECT_EQ(o.FNrPolaczenia, 0);
    EXPECT_EQ(o.FMKom->TCPCltCount(), 1);
    Krok(50);
    Krok(50);
    EXPECT_TRUE(o.Polaczono);
    EXPECT_EQ(Odbierz()[0], 1);
    // The post's elements are announced once.
    std::vector<std::string> listy;
    for (const TOUArrayOfByte& l : Listy()) listy.emplace_back(l.begin(), l.end());
    EXPECT_FALSE(listy.empty());
    EXPECT_FALSE(Powtorzenia(listy));
}

TEST_F(NetworkSessionTest, TheAnalogClockFaceIsABorderlessWindowDraggedByTheFace) {
    TOknoGlowne& o = Siec("ZegarK=1\r\n");
    const TKontrolkiOknaGlownego& k = o.Kontrolki();
    EXPECT_TRUE(k.imgZegar);
    EXPECT_FALSE(k.pnlCzas);
    EXPECT_TRUE(k.BezRamki);
    EXPECT_EQ(k.Szerokosc, 200);
    EXPECT_EQ(k.Wysokosc, 200);
    o.UstawCzas(0.5 + 5.0 / 1440);
    Krok(0);
    ASSERT_FALSE(widok.Zegary.empty());
    EXPECT_EQ(widok.Zegary.back(), (TWidokTestowy::TZegar{12, 5, true}));

    struct TRuch {
        const char* Co;
        bool Lewy;
        int32_t X, Y;
        int32_t PoX, PoY;
    };
    const TRuch ruchy[] = {
        {"move before a press", true, 50, 50, 0, 0},
        {"right press", false, 10, 10, 0, 0},
        {"move", true, 20, 20, 0, 0},
        {"left press", true, 10, 10, 0, 0},
        {"move", true, 15, 18, 5, 8},
        {"move", true, 25, 18, 15, 8},
        {"move without the button", false, 40, 40, 15, 8},
        {"release", true, 0, 0, 15, 8},
        {"move after the release", true, 60, 60, 15, 8},
    };
    for (const TRuch& r : ruchy) {
        const std::string co = r.Co;
        if (co.find("press") != std::string::npos && co.find("before") == std::string::npos) {
            o.imgZegarMouseDown(r.Lewy, r.X, r.Y);
        } else if (co == "release") {
            o.imgZegarMouseUp();
        } else {
            o.imgZegarMouseMove(r.Lewy, r.X, r.Y);
        }
        EXPECT_EQ(widok.PolozenieX, r.PoX) << r.Co;
        EXPECT_EQ(widok.PolozenieY, r.PoY) << r.Co;
    }
}

TEST_F(NetworkSessionTest, TheRadioSendsItsSignalsAndHearsTheOthers) {
    TOknoGlowne& o = Zarejestrowany();
    ASSERT_NE(o.FRTEL, nullptr);
    TRTEL& r = *o.FRTEL;
    EXPECT_EQ(r.Skala, 2.0f);
    EXPECT_FALSE(r.DzwOdbZEW);
    // The KOLIBER's zew 1 on channel 1 goes out as kind 90.
    r.sPtWcisn(&r.Pulpit(0), 1);
    Krok(50);
    EXPECT_EQ(Odbierz(), TOUArrayOfByte(TKom(90).I(1).I(kRTZew1).B(1)));
    // The others' alarm and the forced alarm sound come in as 90 and 91.
    Nadaj(TKom(90).I(1).I(kRTAlarm).B(1));
    Krok(50);
    EXPECT_EQ(r.Radia()[0].Kanaly[0].LiczALARM, 1);
    Nadaj(TKom(91).B(1));
    Krok(50);
    EXPECT_TRUE(r.DzwSieci);
    // No train stops in the network mode: the alarm is the server's.
    EXPECT_TRUE(o.FMLTR->Okno().Log(true).empty());
}

TEST_F(NetworkSessionTest, TheIndividualModeBindsAndSendsNothing) {
    TOknoGlowne& o = Uruchom(DaneDemo(), {"-p", "Jarzebin_E"});
    ASSERT_NE(o.FSRK, nullptr);
    EXPECT_FALSE(o.TrybSieciowy);
    EXPECT_EQ(o.FMKom, nullptr);
    // The joint event is the neighbour lines' alone: a train at a joint
    // sends nothing (checked with the other messages below).
    ASSERT_TRUE(o.FSRK->OnStykPrzyjazd);
    o.FSRK->OnStykPrzyjazd(o.FSRK.get(), 0, "1234", "", "");
    // The demo post's train radio takes the signal event for its drivers'
    // reports; the network handler is not bound.
    EXPECT_TRUE(o.FMLTR->RadioPodlaczone());
    EXPECT_FALSE(o.FPSTeren->OnTxZdalny);
    EXPECT_FALSE(o.FPSTeren->FSieciowy);
    o.KomunikatPociagu("A", "x");
    o.WyslijKomunikat({0});
    o.sSRKZglosWykol(0);
    // Error lines are dropped every step.
    Log("X", "ERR! lokalny");
    Krok(50);
    EXPECT_TRUE(OUDebugLog().NewErrors().empty());
    EXPECT_EQ(o.FKonsola->BytesSent(), 0);
}

}  // namespace

}  // namespace network_session_test
