// The SIP voice link: its start and arguments, the pacing of its console
// lines, the call picture with settle and pending requests, hang-up retries
// and polls, the start watch, the console commands; the POSIX child
// process against a fake agent, the agent orva-sip against a fake baresip,
// and one call between two orva-sip over the loopback with real baresip.

#include <gtest/gtest.h>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "core/console.h"
#include "core/log.h"
#include "telephony/pjtel.h"

namespace pjtel_test {

// The agent as the test plays it.
struct TAgent {
    bool Uruchomiony = false;
    bool Dziala = false;
    bool Udany = true;
    std::string Program;
    TOUArrayOfString Argumenty;
    std::string Wyjscie;  // what the next read returns
    std::string Zapis;    // everything written
    std::vector<std::string> Zapisy;
};

class TProcesTestowy : public TProcesSIP {
public:
    explicit TProcesTestowy(std::shared_ptr<TAgent> A) : a(std::move(A)) {}
    bool Uruchom(const std::string& P, const TOUArrayOfString& Arg) override {
        a->Uruchomiony = true;
        a->Program = P;
        a->Argumenty = Arg;
        a->Dziala = a->Udany;
        return a->Udany;
    }
    bool Dziala() override { return a->Dziala; }
    std::string Czytaj() override { return std::exchange(a->Wyjscie, std::string()); }
    bool Pisz(const std::string& T) override {
        if (!a->Dziala) return false;
        a->Zapis += T;
        a->Zapisy.push_back(T);
        return true;
    }
    void Zakoncz() override { a->Dziala = false; }

private:
    std::shared_ptr<TAgent> a;
};

// An existing file to start (the check of Wlacz looks for it).
std::string Program() { return std::string(ORVA_BUILD_DATA) + "/orva-sip"; }

class PJTelTest : public ::testing::Test {
protected:
    void SetUp() override {
        LogClear();
        while (ConsolePopCommand("PJTel", polecenie)) {
        }
        fabryka = PJTelFabrykaProcesu();
        PJTelFabrykaProcesu() = [this] { return std::make_unique<TProcesTestowy>(agent); };
        wej = PJTelUrzadzeniaWejscia();
        wyj = PJTelUrzadzeniaWyjscia();
        PJTelUrzadzeniaWejscia() = [] { return TOUArrayOfString{"Mikrofon (USB Audio)", "Wejście liniowe"}; };
        PJTelUrzadzeniaWyjscia() = [] { return TOUArrayOfString{"Głośniki (USB Audio)"}; };
    }
    void TearDown() override {
        PJTelFabrykaProcesu() = fabryka;
        PJTelUrzadzeniaWejscia() = wej;
        PJTelUrzadzeniaWyjscia() = wyj;
    }
    // Started and ready, nothing queued and every countdown at 0.
    void Gotowy() {
        tel.Wlacz(Program(), "", false, "", "");
        agent->Wyjscie = "Ready: Success\r\n";
        Tiki(40);
        ASSERT_TRUE(tel.Gotowy());
        ASSERT_EQ(tel.Uspokojenie(), 0);
        agent->Zapisy.clear();
        LogClear();
    }
    // Ticks; the numbers (from 1) of the ticks that wrote.
    std::vector<int> Tiki(int N) {
        std::vector<int> w;
        for (int i = 1; i <= N; ++i) {
            const auto przed = agent->Zapisy.size();
            tel.Krok();
            if (agent->Zapisy.size() != przed) w.push_back(i);
        }
        return w;
    }
    TOUArrayOfString Dziennik() const {
        TOUArrayOfString w;
        for (const auto& i : OUDebugLog().Items())
            if (i.Category == "PJTel") w.push_back(i.Text);
        return w;
    }
    bool WDzienniku(const std::string& T) const {
        const auto d = Dziennik();
        return std::find(d.begin(), d.end(), T) != d.end();
    }

    std::string polecenie;
    std::function<std::unique_ptr<TProcesSIP>()> fabryka;
    std::function<TOUArrayOfString()> wej;
    std::function<TOUArrayOfString()> wyj;
    std::shared_ptr<TAgent> agent = std::make_shared<TAgent>();
    TPJTel tel;
};

TEST_F(PJTelTest, ArgumentsInTheirOrder) {
    struct TPrzypadek {
        std::string Nagranie;
        bool Petla;
        std::string Wejscie;
        std::string Wyjscie;
        TOUArrayOfString Dalej;  // after the four fixed ones
    };
    const std::vector<TPrzypadek> przypadki = {
        {"", false, "", "", {}},
        {"", true, "2", "0", {"--capture-dev=2", "--playback-dev=0", "--auto-loop"}},
        {"nagr.wav", false, "", "1", {"--playback-dev=1", "--rec-file=nagr.wav"}},
        {"nagr.wav", true, "", "", {"--auto-loop"}},
        // Names: the index in "Wave mapper", inputs, outputs; equal ignoring
        // case first, else containing, Polish letters made plain; a name
        // matching nothing passes as it reads.
        {"", false, "wejscie LINIOWE", "głośniki", {"--capture-dev=2", "--playback-dev=3"}},
        {"", false, "USB", "Słuchawki", {"--capture-dev=1", "--playback-dev=Sluchawki"}},
    };
    for (const auto& p : przypadki) {
        TPJTel t;
        *agent = TAgent{};
        t.Wlacz(Program(), p.Nagranie, p.Petla, p.Wejscie, p.Wyjscie);
        TOUArrayOfString oczekiwane = {"--auto-answer=200", "--max-calls=1", "--log-level=3", "--quality=10"};
        oczekiwane.insert(oczekiwane.end(), p.Dalej.begin(), p.Dalej.end());
        EXPECT_EQ(agent->Program, Program());
        EXPECT_EQ(agent->Argumenty, oczekiwane) << p.Wejscie << "/" << p.Wyjscie;
        // A recording file queues "cc", "0", "1" for after the start.
        EXPECT_EQ(t.Kolejka(), (p.Nagranie.empty() ? TOUArrayOfString{} : TOUArrayOfString{"cc", "0", "1"}));
    }
    EXPECT_TRUE(WDzienniku("ID 0: Wave mapper"));
    EXPECT_TRUE(WDzienniku("ID 2: Wejscie liniowe"));
    EXPECT_TRUE(WDzienniku("ID 3: Glosniki (USB Audio)"));
    EXPECT_TRUE(WDzienniku("capture-dev: ID = 2"));
    EXPECT_TRUE(WDzienniku("playback-dev: ID = Sluchawki"));
    EXPECT_TRUE(WDzienniku("Wlacz"));
}

TEST_F(PJTelTest, NoStartWithoutTheProgramOrWhenRunning) {
    tel.Wlacz(Program() + ".brak", "", false, "", "");
    EXPECT_FALSE(agent->Uruchomiony);
    EXPECT_EQ(Dziennik(), TOUArrayOfString{"ERR! TPJTel.Wlacz: warunki niespełnione - anulowano"});
    tel.Wlacz(Program(), "", false, "", "");
    EXPECT_TRUE(agent->Uruchomiony);
    agent->Uruchomiony = false;
    tel.Wlacz(Program(), "", false, "", "");
    EXPECT_FALSE(agent->Uruchomiony);
    EXPECT_EQ(Dziennik().back(), "ERR! TPJTel.Wlacz: warunki niespełnione - anulowano");
}

TEST_F(PJTelTest, LevelsWaitForTheReadyLineAndAreWrittenApart) {
    tel.Glosnosc(0.5f, 1.0f);
    EXPECT_EQ(Dziennik(), TOUArrayOfString{"Glosnosc 5000 10000"});
    tel.Wlacz(Program(), "", false, "", "");
    EXPECT_EQ(tel.Kolejka(), (TOUArrayOfString{"V", "0.5", "1"}));
    // Queued before the agent is ready: they wait for it.
    EXPECT_TRUE(Tiki(10).empty());
    agent->Wyjscie = "Ready: Success\r\n";
    // The start's 3000 ms, then one line per tick with at least 100 ms
    // of quiet after each write.
    EXPECT_EQ(Tiki(40), (std::vector<int>{21, 23, 25}));
    EXPECT_EQ(agent->Zapis, "V\r\n0.5\r\n1\r\n");
    EXPECT_TRUE(WDzienniku("Uruchomienie OK"));
    EXPECT_TRUE(WDzienniku("IN: 0.5"));
    // The same levels again write nothing; others while ready do.
    tel.Glosnosc(0.5f, 1.0f);
    EXPECT_TRUE(tel.Kolejka().empty());
    tel.Glosnosc(0.25f, 2.0f);
    EXPECT_EQ(tel.Kolejka(), (TOUArrayOfString{"V", "0.25", "2"}));
}

TEST_F(PJTelTest, OutputHoldsTheNextLineBack) {
    Gotowy();
    tel.Polacz("a@h");
    agent->Wyjscie = "x\r\n";
    // 200 ms of quiet after output: the tick of the output and one more.
    EXPECT_EQ(Tiki(3), std::vector<int>{3});
    // Output on every tick keeps the line back until it stops.
    tel.Rozlacz();
    Tiki(60);
    agent->Zapisy.clear();
    tel.Polacz("b@h");
    for (int i = 0; i < 20; ++i) {
        agent->Wyjscie = "trwa\n";
        EXPECT_TRUE(Tiki(1).empty()) << i;
    }
    EXPECT_EQ(Tiki(3), std::vector<int>{2});
}

TEST_F(PJTelTest, ACallIsTwoLinesWithoutLineBreaksInTheAddress) {
    Gotowy();
    tel.Polacz("ab\r\nh@host");
    EXPECT_EQ(tel.Kolejka(), TOUArrayOfString{"m/sip:ab\r\nh@host"});
    Tiki(1);
    EXPECT_EQ(agent->Zapisy, TOUArrayOfString{"m\r\nsip:abh@host\r\n"});
    EXPECT_TRUE(tel.Chciane());
    EXPECT_EQ(tel.Biezacy(), "ab\r\nh@host");
}

TEST_F(PJTelTest, RequestsBeforeTheReadyLineAreRefused) {
    tel.Wlacz(Program(), "", false, "", "");
    tel.Polacz("a@h");
    tel.Rozlacz();
    tel.WRozl();
    EXPECT_TRUE(tel.Kolejka().empty());
    EXPECT_FALSE(tel.Chciane());
    for (const auto* t : {"ERR! Polacz: nieuruchomiony / błąd", "ERR! Rozlacz: nieuruchomiony / błąd",
                          "ERR! WRozl: nieuruchomiony / błąd"})
        EXPECT_TRUE(WDzienniku(t)) << t;
}

TEST_F(PJTelTest, SettleHoldsOnePendingRequest) {
    Gotowy();
    tel.Polacz("a@h");
    EXPECT_EQ(tel.Uspokojenie(), 3000);
    // A hang-up within the settle is held, a call to the same address
    // again cancels it, another call is ignored while a call is wanted.
    tel.Rozlacz();
    EXPECT_EQ(tel.Oczekujace(), "r");
    tel.Polacz("a@h");
    EXPECT_EQ(tel.Oczekujace(), "");
    tel.Rozlacz();
    tel.Polacz("b@h");
    EXPECT_EQ(tel.Oczekujace(), "r");
    EXPECT_EQ(tel.Biezacy(), "a@h");
    agent->Zapisy.clear();
    Tiki(29);
    EXPECT_TRUE(tel.Chciane());
    Tiki(1);  // the settle ends: the held hang-up
    EXPECT_FALSE(tel.Chciane());
    EXPECT_EQ(tel.Uspokojenie(), 2000);
    Tiki(3);
    EXPECT_EQ(agent->Zapisy.back(), "h\r\n");
    // A call within the hang-up's 2000 ms is held, a hang-up drops it, the
    // last one is placed after the settle.
    tel.Polacz("c@h");
    EXPECT_EQ(tel.Oczekujace(), "c@h");
    tel.Rozlacz();
    EXPECT_EQ(tel.Oczekujace(), "");
    tel.Polacz("b@h");
    EXPECT_EQ(tel.Oczekujace(), "b@h");
    Tiki(16);
    EXPECT_FALSE(tel.Chciane());
    Tiki(1);
    EXPECT_TRUE(tel.Chciane());
    EXPECT_EQ(tel.Biezacy(), "b@h");
    Tiki(3);
    EXPECT_EQ(agent->Zapisy.back(), "m\r\nsip:b@h\r\n");
}

TEST_F(PJTelTest, HangUpRepeatsUntilNoCurrentCall) {
    Gotowy();
    agent->Wyjscie = "Call 0 state changed to CONFIRMED\r\n";
    Tiki(1);
    EXPECT_EQ(Dziennik().back(), "Połączono");
    // An answered call is adopted as wanted.
    EXPECT_TRUE(tel.Chciane());
    Tiki(40);
    agent->Zapisy.clear();
    tel.Rozlacz();
    Tiki(160);
    TOUArrayOfString h;
    for (const auto& z : agent->Zapisy)
        if (z == "h\r\n") h.push_back(z);
    // The first at once, then every 5000 ms.
    EXPECT_EQ(h.size(), 4u);
    agent->Wyjscie = "No current call\n";
    Tiki(1);
    EXPECT_FALSE(tel.Potwierdzone());
    agent->Zapisy.clear();
    Tiki(100);
    for (const auto& z : agent->Zapisy) EXPECT_NE(z, "h\r\n");
}

TEST_F(PJTelTest, PollsWhileThePicturesDisagreeAndAfterTheFarEndHangsUp) {
    Gotowy();
    tel.Polacz("a@h");
    agent->Zapisy.clear();
    // Wanted, not confirmed: "dq" when 2000 ms have passed, then again.
    Tiki(64);
    TOUArrayOfString dq;
    for (const auto& z : agent->Zapisy)
        if (z == "dq\r\n") dq.push_back(z);
    EXPECT_EQ(dq.size(), 3u);
    agent->Wyjscie = "[CONFIRMED] Call 0 state changed to CONFIRMED\r\n";
    Tiki(40);
    agent->Zapisy.clear();
    Tiki(100);
    EXPECT_TRUE(agent->Zapisy.empty());
    // The far end hung up: five polls 3000 ms apart.
    tel.ORozl();
    Tiki(200);
    EXPECT_EQ(agent->Zapisy, TOUArrayOfString(5, "dq\r\n"));
    // The agent's end of the call.
    agent->Wyjscie = "Call 0 is DISCONNECTED\r\n";
    Tiki(1);
    EXPECT_EQ(Dziennik().back(), "Rozłączono");
    EXPECT_FALSE(tel.Chciane());
    EXPECT_EQ(tel.Uspokojenie(), 1900);
}

TEST_F(PJTelTest, WRozlHangsUpAtOnce) {
    Gotowy();
    tel.Polacz("a@h");
    tel.WRozl();
    EXPECT_FALSE(tel.Chciane());
    EXPECT_EQ(tel.Uspokojenie(), 0);
    EXPECT_EQ(tel.Kolejka(), (TOUArrayOfString{"m/sip:a@h", "h"}));
}

TEST_F(PJTelTest, TheStartWatch) {
    tel.Wlacz(Program(), "", false, "", "");
    Tiki(60);
    EXPECT_EQ(Dziennik().back(), "ERR! Aplikacja SIP nie zgłasza się");
    TPJTel t2;
    agent->Wyjscie = "pjsua 2.x\r\n";
    t2.Wlacz(Program(), "", false, "", "");
    t2.WRozl();
    for (int i = 0; i < 60; ++i) t2.Krok();
    EXPECT_EQ(Dziennik().back(), "ERR! Uruchomienie nieudane");
    // Lines still queued when the watch ends unready are dropped.
    tel.ORozl();
    for (int i = 0; i < 20; ++i) tel.Krok();
    EXPECT_EQ(Dziennik().back(), "ERR! FProcess.Input.Write: nieuruchomiony / błąd");
    EXPECT_TRUE(tel.Kolejka().empty());
}

TEST_F(PJTelTest, AnEndedAgentIsReportedOnce) {
    Gotowy();
    agent->Wyjscie = "Call 0 state changed to CONFIRMED\r\n";
    Tiki(1);
    agent->Dziala = false;
    Tiki(3);
    const auto d = Dziennik();
    EXPECT_EQ(std::count(d.begin(), d.end(), "Terminated"), 1);
    EXPECT_FALSE(tel.Chciane());
    EXPECT_FALSE(tel.Potwierdzone());
}

TEST_F(PJTelTest, ConsoleCommands) {
    Gotowy();
    ConsoleSendCommand("PJTel", "?");
    ConsoleSendCommand("PJTel", "input dq\r\nh\tx");
    ConsoleSendCommand("PJTel", "output 1");
    Tiki(1);
    const auto d = Dziennik();
    ASSERT_GE(d.size(), 2u);
    EXPECT_EQ(d[0], "\"PJTel output <0/1>\" - logowanie wyjścia pjsua.exe");
    EXPECT_EQ(d[1], "\"PJTel input <polecenie>\" - polecenie do pjsua.exe");
    // The input is one line: its control characters are removed.
    EXPECT_EQ(agent->Zapisy, TOUArrayOfString{"dqhx\r\n"});
    agent->Wyjscie = "abc\r\n";
    Tiki(1);
    EXPECT_EQ(Dziennik().back(), "OUT: abc");
    ConsoleSendCommand("PJTel", "output 0");
    agent->Wyjscie = "def\r\n";
    Tiki(1);
    EXPECT_EQ(Dziennik().back(), "OUT: abc");
}

// ---- Real processes ----

// Repeats Warunek until it holds or 10 s have passed.
template <typename F>
bool Czekaj(F Warunek) {
    const auto koniec = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!Warunek()) {
        if (std::chrono::steady_clock::now() > koniec) return false;
        std::this_thread::yield();
    }
    return true;
}

std::string CzytajPlik(const std::string& Nazwa) {
    std::ifstream f(Nazwa);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

// A POSIX child whose start returns only once its first output has come,
// so that the link's first tick sees it whatever the machine's speed.
class TProcesPierwszeWyjscie : public TProcesSIP {
public:
    bool Uruchom(const std::string& P, const TOUArrayOfString& Arg) override {
        if (!p->Uruchom(P, Arg)) return false;
        Czekaj([&] {
            bufor += p->Czytaj();
            return !bufor.empty();
        });
        return true;
    }
    bool Dziala() override { return p->Dziala(); }
    std::string Czytaj() override { return std::exchange(bufor, std::string()) + p->Czytaj(); }
    bool Pisz(const std::string& T) override { return p->Pisz(T); }
    void Zakoncz() override { p->Zakoncz(); }

private:
    std::unique_ptr<TProcesSIP> p = NowyProcesPosix();
    std::string bufor;
};

class ProcesTest : public ::testing::Test {
protected:
    void SetUp() override {
        zapis = (std::filesystem::temp_directory_path() /
                 ("pjtel_test_" + std::to_string(getpid()) + "_" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name()))
                    .string();
        std::filesystem::remove(zapis);
        setenv("FAKE_SIP_TRANSCRIPT", zapis.c_str(), 1);
    }
    void TearDown() override {
        unsetenv("FAKE_SIP_TRANSCRIPT");
        unsetenv("FAKE_SIP_MODE");
        std::filesystem::remove(zapis);
    }
    // Reads until the text has come.
    static bool Doczytaj(TProcesSIP& P, std::string& Wyjscie, const std::string& Tekst) {
        return Czekaj([&] {
            Wyjscie += P.Czytaj();
            return Wyjscie.find(Tekst) != std::string::npos;
        });
    }
    std::string zapis;
};

TEST_F(ProcesTest, TheChildGetsItsArgumentsAndLinesAndEnds) {
    auto p = NowyProcesPosix();
    ASSERT_TRUE(p->Uruchom(FAKE_SIP_AGENT, {"--a=1", "b c", "$(x)"}));
    EXPECT_TRUE(p->Dziala());
    std::string wyjscie;
    ASSERT_TRUE(Doczytaj(*p, wyjscie, "Ready: Success\r\n"));
    ASSERT_TRUE(p->Pisz("m\r\nsip:a@h\r\n"));
    ASSERT_TRUE(Doczytaj(*p, wyjscie, "Call 0 state changed to CONFIRMED"));
    p->Zakoncz();
    EXPECT_FALSE(p->Dziala());
    EXPECT_FALSE(p->Pisz("h\r\n"));
    // No shell: the arguments come as they are.
    EXPECT_EQ(CzytajPlik(zapis), "ARGS --a=1 b c $(x)\nIN m\nIN sip:a@h\n");
}

TEST_F(ProcesTest, AChildEndingEarlyAndOneThatCannotStart) {
    setenv("FAKE_SIP_MODE", "exit", 1);
    auto p = NowyProcesPosix();
    ASSERT_TRUE(p->Uruchom(FAKE_SIP_AGENT, {}));
    ASSERT_TRUE(Czekaj([&] { return !p->Dziala(); }));
    // Writing to an ended child fails instead of ending the program.
    EXPECT_TRUE(Czekaj([&] { return !p->Pisz(std::string(70000, 'x')); }));
    auto q = NowyProcesPosix();
    EXPECT_FALSE(q->Uruchom("/nonexistent/agent", {}));
    EXPECT_FALSE(q->Dziala());
    EXPECT_EQ(q->Czytaj(), "");
}

TEST_F(ProcesTest, TheLinkWithTheFakeAgent) {
    const auto fabryka = PJTelFabrykaProcesu();
    PJTelFabrykaProcesu() = [] { return std::make_unique<TProcesPierwszeWyjscie>(); };
    LogClear();
    auto tel = std::make_unique<TPJTel>();
    tel->Wlacz(FAKE_SIP_AGENT, "", false, "", "");
    tel->Krok();
    EXPECT_TRUE(tel->Gotowy());
    for (int i = 0; i < 40; ++i) tel->Krok();
    tel->Polacz("a@h");
    EXPECT_TRUE(Czekaj([&] {
        tel->Krok();
        return tel->Potwierdzone();
    }));
    EXPECT_EQ(CzytajPlik(zapis).rfind("ARGS --auto-answer=200 --max-calls=1 --log-level=3 --quality=10\nIN m\nIN sip:a@h\n", 0),
              0u);
    // The agent ends with the link.
    tel.reset();
    PJTelFabrykaProcesu() = fabryka;
}

TEST_F(ProcesTest, SilentAndUnreadyAgents) {
    const auto fabryka = PJTelFabrykaProcesu();
    for (const auto& [tryb, blad] : std::vector<std::pair<std::string, std::string>>{
             {"silent", "ERR! Aplikacja SIP nie zgłasza się"}, {"noready", "ERR! Uruchomienie nieudane"}}) {
        setenv("FAKE_SIP_MODE", tryb.c_str(), 1);
        // The unready agent's line is there before the first tick.
        if (tryb == "noready") PJTelFabrykaProcesu() = [] { return std::make_unique<TProcesPierwszeWyjscie>(); };
        LogClear();
        TPJTel tel;
        tel.Wlacz(FAKE_SIP_AGENT, "", false, "", "");
        for (int i = 0; i < 49; ++i) tel.Krok();
        EXPECT_EQ(OUDebugLog().Items().back().Text, "Wlacz") << tryb;
        tel.Krok();
        EXPECT_EQ(OUDebugLog().Items().back().Text, blad) << tryb;
    }
    PJTelFabrykaProcesu() = fabryka;
}

// The agent orva-sip with a fake baresip.
TEST_F(ProcesTest, TheAgentDrivesBaresip) {
    setenv("FAKE_SIP_MODE", "baresip", 1);
    const std::string agent = std::string(ORVA_BUILD_DATA) + "/orva-sip";
    auto p = NowyProcesPosix();
    ASSERT_TRUE(p->Uruchom(agent, {"--auto-answer=200", "--max-calls=1", "--log-level=3", "--quality=10",
                                   "--capture-dev=0", "--playback-dev=hw:1", std::string("--baresip=") + FAKE_SIP_AGENT}));
    std::string w;
    ASSERT_TRUE(Doczytaj(*p, w, "Ready: Success\n"));
    // A hang-up asks for the calls too: none left is "No current call".
    ASSERT_TRUE(p->Pisz("V\r\n0.5\r\n1\r\nm\r\nsip:10.0.0.2:5062\r\ndq\r\nh\r\n"));
    ASSERT_TRUE(Doczytaj(*p, w, "No current call\n"));
    EXPECT_EQ(w,
              "Ready: Success\norva-sip: V 0.5\norva-sip: V 1\nCall 0 state changed to CONFIRMED\n"
              "Call 0 is DISCONNECTED\nNo current call\n");
    ASSERT_TRUE(p->Pisz("x\r\n"));
    ASSERT_TRUE(Doczytaj(*p, w, "orva-sip: unknown command x\n"));
    p->Zakoncz();
    const std::string t = CzytajPlik(zapis);
    EXPECT_NE(t.find("IN /dial sip:orva@10.0.0.2:5062\nIN /listcalls\nIN /hangup\nIN /listcalls\n"),
              std::string::npos)
        << t;
    EXPECT_EQ(t.find("IN x"), std::string::npos);
    EXPECT_NE(t.find("audio_player alsa,hw:1\naudio_source alsa,default\n"), std::string::npos) << t;
    EXPECT_NE(t.find(":5060\ncall_max_calls 1\n"), std::string::npos) << t;
    EXPECT_NE(t.find("<sip:orva@localhost>;regint=0;answermode=auto\n"), std::string::npos) << t;
    // The private configuration folder is gone.
    const auto a = t.find("ARGS -f ");
    ASSERT_NE(a, std::string::npos);
    const std::string folder = t.substr(a + 8, t.find('\n', a) - a - 8);
    EXPECT_FALSE(std::filesystem::exists(folder)) << folder;
}

int WolnyPort() {
    const int s = socket(AF_INET, SOCK_DGRAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a);
    socklen_t n = sizeof a;
    getsockname(s, reinterpret_cast<sockaddr*>(&a), &n);
    close(s);
    return ntohs(a.sin_port);
}

// One call over the loopback between two agents with real baresip.
TEST_F(ProcesTest, ACallBetweenTwoAgents) {
    if (!std::filesystem::exists("/usr/bin/baresip")) GTEST_SKIP() << "baresip-core is not installed";
    const std::string agent = std::string(ORVA_BUILD_DATA) + "/orva-sip";
    const int portA = WolnyPort();
    int portB = WolnyPort();
    while (portB >= portA - 1 && portB <= portA + 1) portB = WolnyPort();
    const auto start = [&](int Port) {
        auto p = NowyProcesPosix();
        EXPECT_TRUE(p->Uruchom(agent, {"--auto-answer=200", "--max-calls=1", "--null-audio", "--bound-addr=127.0.0.1",
                                       "--local-port=" + std::to_string(Port)}));
        return p;
    };
    auto a = start(portA);
    auto b = start(portB);
    std::string wa;
    std::string wb;
    ASSERT_TRUE(Doczytaj(*a, wa, "Ready: Success\n"));
    ASSERT_TRUE(Doczytaj(*b, wb, "Ready: Success\n"));
    ASSERT_TRUE(a->Pisz("m\r\nsip:127.0.0.1:" + std::to_string(portB) + "\r\n"));
    EXPECT_TRUE(Doczytaj(*a, wa, "Call 0 state changed to CONFIRMED\n")) << wa;
    EXPECT_TRUE(Doczytaj(*b, wb, "Call 0 state changed to CONFIRMED\n")) << wb;
    ASSERT_TRUE(a->Pisz("h\r\n"));
    EXPECT_TRUE(Doczytaj(*b, wb, "Call 0 is DISCONNECTED\n")) << wb;
    ASSERT_TRUE(a->Pisz("dq\r\n"));
    EXPECT_TRUE(Doczytaj(*a, wa, "No current call\n")) << wa;
}

}  // namespace pjtel_test
