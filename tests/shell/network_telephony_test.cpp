// The network telephony of a session: "-t v" or "vt" in the network mode
// starts the SIP voice link on its timer, "KSTUrz" the hook-switch
// detector, and the post's switchboard window of the network mode comes
// up; the server's kind 82 reaches the link, kind 81 and the detector's
// hook reach the network switchboard.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <fstream>
#include <numbers>
#include <memory>
#include <string>
#include <vector>

#include "core/stream.h"
#include "telephony/kstel.h"
#include "telephony/pjtel.h"
#include "tests/shell/fake_server.h"
#include "tests/shell/shell_support.h"
#include "tests/telephony/kstel_fakes.h"

namespace network_telephony_test {

struct TAgentSesji {
    std::string Program;
    TOUArrayOfString Argumenty;
    std::string Wyjscie;
    std::string Zapis;
};

class TProcesSesji : public TProcesSIP {
public:
    explicit TProcesSesji(std::shared_ptr<TAgentSesji> A) : a(std::move(A)) {}
    bool Uruchom(const std::string& P, const TOUArrayOfString& Arg) override {
        a->Program = P;
        a->Argumenty = Arg;
        return true;
    }
    bool Dziala() override { return true; }
    std::string Czytaj() override { return std::exchange(a->Wyjscie, std::string()); }
    bool Pisz(const std::string& T) override {
        a->Zapis += T;
        return true;
    }
    void Zakoncz() override {}

private:
    std::shared_ptr<TAgentSesji> a;
};

TOUArrayOfByte Komunikat82(const std::string& Tekst) {
    TOUArrayOfByte b;
    int32_t p = 0;
    BufWriteByte(b, 82, p);
    BufWriteStr(b, Tekst, p);
    return b;
}

class NetworkTelephonyTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        fabryka = PJTelFabrykaProcesu();
        PJTelFabrykaProcesu() = [this] { return std::make_unique<TProcesSesji>(agent); };
        NXWRSetCaptureSystem(system);
        KSTelFabrykaTonu() = [this] { return std::make_unique<kstel_fakes::TTon>(granie); };
    }
    void TearDown() override {
        KSTelFabrykaTonu() = nullptr;
        NXWRSetCaptureSystem(nullptr);
        PJTelFabrykaProcesu() = fabryka;
        ShellTest::TearDown();
    }
    // The demo post started in the network mode with the options; the
    // agent's file lies in the program folder.
    TOknoGlowne& Siec(const std::string& Ustawienia, const TOUArrayOfString& Opcje) {
        KatalogDemo(katalog, "IP=127.0.0.1\r\nPort=" + std::to_string(serwer.Port()) + "\r\n" + Ustawienia);
        std::ofstream(katalog / "orva-sip") << "agent";
        TOUArrayOfString opcje = {"-p", "Jarzebin", "-u", "E"};
        opcje.insert(opcje.end(), Opcje.begin(), Opcje.end());
        TOknoGlowne& o = Uruchom(katalog.Path(), opcje);
        EXPECT_TRUE(serwer.Przyjmij());
        return o;
    }
    void Tik(TOknoGlowne& o) {
        auto* t = dynamic_cast<TSRKTimerReczny*>(o.FPJTelTimer.get());
        ASSERT_NE(t, nullptr);
        t->Fire();
    }

    std::function<std::unique_ptr<TProcesSIP>()> fabryka;
    std::shared_ptr<TAgentSesji> agent = std::make_shared<TAgentSesji>();
    std::shared_ptr<kstel_fakes::TSystem> system = std::make_shared<kstel_fakes::TSystem>();
    std::vector<kstel_fakes::TGranie> granie;
    TempDir katalog;
    TSerwerTestowy serwer;
};

TEST_F(NetworkTelephonyTest, VoiceModeStartsTheLinkTheDetectorAndTheNetworkSwitchboard) {
    TOknoGlowne& o = Siec("GlosnoscTelMikro=0,5\r\nUrzTelGlosn=1\r\nKSTUrz=Glosnik\r\nKSTFreq=1000\r\n",
                          {"-t", "vt"});
    ASSERT_NE(o.FPJTel, nullptr);
    EXPECT_EQ(agent->Program, katalog.Path() + "/orva-sip");
    EXPECT_EQ(agent->Argumenty, (TOUArrayOfString{"--auto-answer=200", "--max-calls=1", "--log-level=3",
                                                  "--quality=10", "--playback-dev=1", "--auto-loop"}));
    const auto w = Wpisy("PJTel");
    ASSERT_GE(w.size(), 2u);
    EXPECT_EQ(w[0], "Glosnosc 5000 10000");
    EXPECT_EQ(w[1], "Wlacz");
    // The link runs on its own 100 ms timer.
    ASSERT_NE(o.FPJTelTimer, nullptr);
    EXPECT_TRUE(o.FPJTelTimer->Enabled());
    EXPECT_EQ(o.FPJTelTimer->Interval(), 100);
    agent->Wyjscie = "Ready: Success\r\n";
    Tik(o);
    EXPECT_TRUE(o.FPJTel->Gotowy());
    EXPECT_EQ(Wpisy("PJTel").back(), "Uruchomienie OK");

    // The detector: its tone on "KSTUrz" with the settings, a history of 10.
    ASSERT_NE(o.FKSTel, nullptr);
    EXPECT_EQ(o.FKSTel->Historia().size(), 10u);
    ASSERT_EQ(granie.size(), 1u);
    EXPECT_EQ(granie[0].Urzadzenie, "Glosnik");
    EXPECT_EQ(granie[0].Probki, TKSTel::Ton(1000, 0.1f));
    EXPECT_EQ(system->mikrofon->Otwarcia, 1);

    // The switchboard of the network mode; the server's ring reaches it
    // and the lifted handset answers it.
    ASSERT_NE(o.FCentralkaSLKSieci, nullptr);
    EXPECT_TRUE(o.FCentralkaSLKSieci->Zbudowane());
    o.OdbierzKomunikat(KomunikatStanuLinii(0, 2));
    EXPECT_TRUE(o.FCentralkaSLKSieci->Lacza()[0].Dzwoni);
    // The tone in 7 blocks of the last 10 lifts the handset.
    const auto blok = [&] {
        o.FKSTel->Krok();
        for (int32_t i = 0; i < TKSTel::Blok; ++i)
            system->mikrofon->Bufor.push_back(
                static_cast<int16_t>(std::lround(3000 * std::sin(2 * std::numbers::pi * i * 1000 / 44100.0))));
        o.FKSTel->Krok();
    };
    for (int i = 0; i < 6; ++i) blok();
    EXPECT_FALSE(o.FCentralkaSLKSieci->Lacza()[0].Polaczone);
    blok();
    EXPECT_TRUE(o.FKSTel->Podniesiona());
    EXPECT_TRUE(o.FCentralkaSLKSieci->Lacza()[0].Polaczone);
}

TEST_F(NetworkTelephonyTest, TheServersVoiceLinkMessages) {
    TOknoGlowne& o = Siec("", {"-t", "v"});
    ASSERT_NE(o.FPJTel, nullptr);
    EXPECT_EQ(o.FKSTel, nullptr);
    EXPECT_EQ(agent->Argumenty.back(), "--quality=10");
    agent->Wyjscie = "Ready: Success\r\n";
    Tik(o);
    o.OdbierzKomunikat(Komunikat82("orva@127.0.0.1:5062"));
    EXPECT_EQ(Wpisy("PJTel").back(), "Polacz orva@127.0.0.1:5062");
    o.OdbierzKomunikat(Komunikat82("orozl"));
    EXPECT_EQ(Wpisy("PJTel").back(), "ORozl");
    o.OdbierzKomunikat(Komunikat82(""));
    EXPECT_EQ(Wpisy("PJTel").back(), "Rozlacz");
    // What a SIP address cannot hold, or too long a text, never reaches the
    // agent.
    for (const std::string& zly : {std::string("a@b\r\nh"), std::string("a b@c"), std::string("a\"@b"),
                                   std::string(257, 'a')}) {
        o.OdbierzKomunikat(Komunikat82(zly));
        EXPECT_EQ(Wpisy("PJTel").back(), "ERR! Adres SIP odrzucony") << zly;
    }
    o.OdbierzKomunikat(Komunikat82(std::string(256, 'a')));
    EXPECT_EQ(Wpisy("PJTel").back(), "Polacz " + std::string(256, 'a'));
    // A message whose text runs past its end is no empty text: the call is
    // not hung up; an error line names the kind.
    const TOUArrayOfByte orozl = Komunikat82("orozl");
    for (std::size_t dl = 1; dl < orozl.size(); ++dl) {
        o.OdbierzKomunikat(TOUArrayOfByte(orozl.begin(), orozl.begin() + static_cast<std::ptrdiff_t>(dl)));
        EXPECT_EQ(Wpisy("PJTel").back(), "Polacz " + std::string(256, 'a')) << dl;
        EXPECT_EQ(OstatniWpis("ORVA-KT"), "ERR! Odrzucono komunikat rodzaju 82: pola wychodzą poza jego koniec");
    }
}

TEST_F(NetworkTelephonyTest, TheNetworkSwitchboardReportsItsLinesAndAReleaseHangsUp) {
    TOknoGlowne& o = Siec("", {"-t", "v"});
    agent->Wyjscie = "Ready: Success\r\n";
    Tik(o);
    ASSERT_NE(o.FCentralkaSLKSieci, nullptr);
    TCentralkaSLK& c = *o.FCentralkaSLKSieci;
    // Connected and registered: what comes next is the switchboard's.
    Krok(50);
    Krok(50);
    const auto nastepny = [&] {
        TOUArrayOfByte m;
        while (serwer.CzytajRamke(m)) {
            // Keep-alives and the registration with its element lists
            // (objects 60, switchboard lines 80, line blocks 41) are skipped.
            if (m[0] != 0 && m[0] != 1 && m[0] != 2 && m[0] != 60 && m[0] != 80 && m[0] != 41) return m;
        }
        ADD_FAILURE() << "no message";
        return TOUArrayOfByte{};
    };
    const auto rozlaczenia = [&] {
        const auto w = Wpisy("PJTel");
        return std::count(w.begin(), w.end(), std::string("WRozl"));
    };
    struct TPrzypadek {
        std::function<void()> Akcja;
        TOUArrayOfByte Komunikat;  // empty: none
        long Rozlaczenia;          // the voice link's hang-ups so far
        const char* Uwaga;
    };
    const TPrzypadek przypadki[] = {
        {[&] { c.Wywolaj(1, true); c.PrzyciskLacza(1); }, KomunikatStanuLinii(1, 0), 0, "an answered ring connects"},
        {[&] { c.PrzyciskLacza(1); }, KomunikatStanuLinii(1, 1), 1, "a release hangs up"},
        {[&] { c.PrzyciskPaska(1); }, {}, 2, "releasing all with none connected: line -1, no message"},
        {[&] { c.OnWywolanie(&c, 2, true); }, KomunikatStanuLinii(2, 2), 2, "ringing"},
        {[&] { c.OnWywolanie(&c, -3, false); }, KomunikatStanuLinii(-3, 3), 2, "a negative line still rings"},
    };
    for (const TPrzypadek& p : przypadki) {
        p.Akcja();
        if (!p.Komunikat.empty()) {
            EXPECT_EQ(nastepny(), p.Komunikat) << p.Uwaga;
        }
        EXPECT_EQ(rozlaczenia(), p.Rozlaczenia) << p.Uwaga;
    }
    // The server's line state cut short (a ring without its state, a
    // release without its line) changes no line.
    ASSERT_FALSE(c.Lacza()[0].Dzwoni);
    for (const TOUArrayOfByte& m : {KomunikatStanuLinii(0, 2), KomunikatStanuLinii(0, 1)}) {
        for (std::size_t dl = 1; dl < m.size(); ++dl)
            o.OdbierzKomunikat(TOUArrayOfByte(m.begin(), m.begin() + static_cast<std::ptrdiff_t>(dl)));
    }
    EXPECT_FALSE(c.Lacza()[0].Dzwoni);
    EXPECT_EQ(rozlaczenia(), 2);
    EXPECT_EQ(OstatniWpis("ORVA-KT"), "ERR! Odrzucono komunikat rodzaju 81: pola wychodzą poza jego koniec");
    o.OdbierzKomunikat(KomunikatStanuLinii(0, 2));
    EXPECT_TRUE(c.Lacza()[0].Dzwoni);
}

TEST_F(NetworkTelephonyTest, NoVoiceModeNoNetworkTelephony) {
    TOknoGlowne& o = Siec("KSTUrz=Glosnik\r\n", {});
    EXPECT_EQ(o.FPJTel, nullptr);
    EXPECT_EQ(o.FKSTel, nullptr);
    EXPECT_EQ(o.FCentralkaSLKSieci, nullptr);
    EXPECT_TRUE(granie.empty());
    // Kind 82 without the link is ignored.
    o.OdbierzKomunikat(Komunikat82("a@b"));
    EXPECT_TRUE(Wpisy("PJTel").empty());
}

TEST_F(NetworkTelephonyTest, TheVoiceModeNeedsTheNetworkMode) {
    TOknoGlowne& o = Uruchom(DaneDemo(), {"-p", "Jarzebin_E", "-t", "v"});
    EXPECT_EQ(o.FPJTel, nullptr);
    EXPECT_EQ(o.FCentralkaSLKSieci, nullptr);
}

}  // namespace network_telephony_test
