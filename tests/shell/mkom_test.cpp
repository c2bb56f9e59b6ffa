// The TCP link against a loopback server of the test: frames and lines both
// ways, the send rules, the queue, framing errors and their log lines, a
// frame split by a read time-out, the reconnection countdown, the log lines
// moved into the program log, and the operations that answer false.

#include "shell/mkom.h"

#include <gtest/gtest.h>

#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "core/log.h"
#include "core/watchdog.h"
#include "tests/shell/fake_server.h"

namespace mkom_test {

namespace {

constexpr std::chrono::milliseconds kLimit{5000};

class MKomTest : public ::testing::Test {
protected:
    void SetUp() override { LogClear(); }

    // The link's lines that reached the program log, without the prefix
    // "TCPClt " + name.
    std::vector<std::string> Linie() {
        kom.FlushLog();
        std::vector<std::string> wynik;
        for (const TOUDebugLogItem& w : OUDebugLog().Items()) {
            if (w.Category == "MKom") wynik.push_back(w.Text);
        }
        return wynik;
    }
    bool Jest(const std::string& Linia) {
        const std::vector<std::string> l = Linie();
        return std::find(l.begin(), l.end(), Linia) != l.end();
    }
    // A binary connection to the server, accepted there.
    int32_t Polaczony(TSerwerTestowy& Serwer, bool KeepOnError, int32_t Tryb = MKom_typ_Bin) {
        const int32_t i = kom.TCPCltInit("S", Tryb, "127.0.0.1", Serwer.Port(), KeepOnError);
        kom.TCPCltConnect(i, 10000);
        EXPECT_TRUE(kom.TCPCltIsConnected(i));
        EXPECT_TRUE(Serwer.Przyjmij());
        return i;
    }
    // The entries of connection i's queue and its read index, read under
    // the connection's lock.
    std::pair<std::size_t, int32_t> Kolejka(int32_t i) {
        TMKomTCPClt& c = *kom.TCPClt(i);
        const std::lock_guard<std::mutex> blokada(c.Lock);
        return c.Mode == MKom_typ_Bin ? std::pair(c.Frames.size(), c.FrameReadIndex)
                                      : std::pair(c.Lines.size(), c.LineReadIndex);
    }
    // Every waiting payload, in order.
    std::vector<TOUArrayOfByte> Ramki(int32_t i) {
        std::vector<TOUArrayOfByte> wynik;
        TOUArrayOfByte r;
        bool wiecej = true;
        while (wiecej && kom.TCPCltReadBin(i, r, wiecej)) wynik.push_back(r);
        return wynik;
    }

    TMKom kom;
};

TEST_F(MKomTest, FramesGoBothWaysWithinTheSendRules) {
    TSerwerTestowy serwer;
    const int32_t i = Polaczony(serwer, true);

    // Out: one byte, and the longest payload with the length bytes FF FF.
    ASSERT_TRUE(kom.TCPCltSendBin(i, {7}));
    TOUArrayOfByte odebrane;
    ASSERT_TRUE(serwer.Czytaj(5, odebrane));
    EXPECT_EQ(odebrane, (TOUArrayOfByte{0x02, 0x01, 0x00, 0x07, 0x03}));
    TOUArrayOfByte najdluzszy(65535);
    for (std::size_t k = 0; k < najdluzszy.size(); ++k) najdluzszy[k] = static_cast<uint8_t>(k * 7);
    ASSERT_TRUE(kom.TCPCltSendBin(i, najdluzszy));
    ASSERT_TRUE(serwer.Czytaj(3, odebrane));
    EXPECT_EQ(odebrane, (TOUArrayOfByte{0x02, 0xFF, 0xFF}));
    ASSERT_TRUE(serwer.Czytaj(65536, odebrane));
    EXPECT_TRUE(std::equal(najdluzszy.begin(), najdluzszy.end(), odebrane.begin()));
    EXPECT_EQ(odebrane.back(), 0x03);
    // Not sent: nothing, too long, a line on a binary connection.
    EXPECT_FALSE(kom.TCPCltSendBin(i, {}));
    EXPECT_FALSE(kom.TCPCltSendBin(i, TOUArrayOfByte(65536, 1)));
    EXPECT_FALSE(kom.TCPCltSendLine(i, "tekst"));
    std::string linia;
    bool wiecej = true;
    EXPECT_FALSE(kom.TCPCltReadLine(i, linia, wiecej));

    // In: two frames and between them an empty one, which leaves no entry.
    TOUArrayOfByte wejscie = Ramka({1, 2, 3});
    for (const uint8_t b : {0x02, 0x00, 0x00, 0x03}) wejscie.push_back(b);
    const TOUArrayOfByte druga = Ramka(najdluzszy);
    wejscie.insert(wejscie.end(), druga.begin(), druga.end());
    serwer.Wyslij(wejscie);
    ASSERT_TRUE(kom.WaitFor([&] { return Kolejka(i).first == 2; }, kLimit));
    TOUArrayOfByte r;
    ASSERT_TRUE(kom.TCPCltReadBin(i, r, wiecej));
    EXPECT_EQ(r, (TOUArrayOfByte{1, 2, 3}));
    EXPECT_TRUE(wiecej);
    EXPECT_EQ(Kolejka(i), std::pair(std::size_t{2}, 1));
    ASSERT_TRUE(kom.TCPCltReadBin(i, r, wiecej));
    EXPECT_EQ(r, najdluzszy);
    EXPECT_FALSE(wiecej);
    // Taken to the end, the queue is empty with its index back at 0.
    EXPECT_EQ(Kolejka(i), std::pair(std::size_t{0}, 0));
    EXPECT_FALSE(kom.TCPCltHasBin(i));
    r = {9};
    EXPECT_FALSE(kom.TCPCltReadBin(i, r, wiecej));
    EXPECT_EQ(r, TOUArrayOfByte{9}) << "nothing taken, nothing changed";

    EXPECT_EQ(Linie(), (std::vector<std::string>{"TCPClt S Init", "TCPClt S Connect", "TCPClt S Connected"}));
}

TEST_F(MKomTest, TextLinesSkipEmptyOnesAndLineEnds) {
    TSerwerTestowy serwer;
    const int32_t i = Polaczony(serwer, true, MKom_typ_Txt);
    ASSERT_TRUE(kom.TCPCltSendLine(i, "Ala ma kota"));
    TOUArrayOfByte odebrane;
    ASSERT_TRUE(serwer.Czytaj(13, odebrane));
    EXPECT_EQ(std::string(odebrane.begin(), odebrane.end()), "Ala ma kota\r\n");
    EXPECT_FALSE(kom.TCPCltSendLine(i, ""));
    EXPECT_FALSE(kom.TCPCltSendBin(i, {1}));
    EXPECT_FALSE(kom.TCPCltHasBin(i));

    serwer.Wyslij(std::string("AB\r\n\r\nC\n\rD\r"));
    ASSERT_TRUE(kom.WaitFor([&] { return Kolejka(i).first == 3; }, kLimit));
    std::vector<std::string> linie;
    std::string l;
    bool wiecej = true;
    while (wiecej && kom.TCPCltReadLine(i, l, wiecej)) linie.push_back(l);
    EXPECT_EQ(linie, (std::vector<std::string>{"AB", "C", "D"}));
    EXPECT_FALSE(kom.TCPCltHasLine(i));
    EXPECT_EQ(Kolejka(i), std::pair(std::size_t{0}, 0));
}

TEST_F(MKomTest, FramingErrorsAreLoggedAndSkippedOrCloseTheConnection) {
    // A frame whose end byte is 7, then bytes up to a 0x03, then a frame.
    const TOUArrayOfByte strumien = {0x02, 0x02, 0x00, 0x05, 0x06, 0x07, 0x02, 0x09, 0x03,
                                     0x02, 0x01, 0x00, 0x0A, 0x03};
    struct TPrzypadek {
        bool KeepOnError;
        std::vector<std::string> Bledy;
        std::vector<TOUArrayOfByte> Ramki;
        bool Polaczony;
    };
    const TPrzypadek przypadki[] = {
        {true,
         {"ERR! TCPClt S Niepoprawny komunikat MKom_typ_Bin! Dane:  5 6|7",
          "ERR! TCPClt S Zignorowano znak 2 komunikatu MKom_typ_Bin!",
          "ERR! TCPClt S Zignorowano znak 9 komunikatu MKom_typ_Bin!",
          "ERR! TCPClt S Zignorowano znak 3 komunikatu MKom_typ_Bin!"},
         {{0x0A}},
         true},
        // Without KeepOnError the first error closes the connection.
        {false, {"ERR! TCPClt S Niepoprawny komunikat MKom_typ_Bin! Dane:  5 6|7"}, {}, false},
    };
    for (const TPrzypadek& p : przypadki) {
        SCOPED_TRACE(p.KeepOnError);
        LogClear();
        TMKom k;
        TSerwerTestowy serwer;
        const int32_t i = k.TCPCltInit("S", MKom_typ_Bin, "127.0.0.1", serwer.Port(), p.KeepOnError);
        k.TCPCltConnect(i, 10000);
        ASSERT_TRUE(serwer.Przyjmij());
        serwer.Wyslij(strumien);
        if (p.Polaczony) {
            ASSERT_TRUE(k.WaitFor([&] { return k.TCPCltHasBin(i); }, kLimit));
        } else {
            ASSERT_TRUE(k.WaitFor([&] { return !k.TCPCltIsConnected(i); }, kLimit));
            EXPECT_TRUE(serwer.KlientZamknal());
        }
        EXPECT_EQ(k.TCPCltIsConnected(i), p.Polaczony);
        std::vector<TOUArrayOfByte> ramki;
        TOUArrayOfByte r;
        bool wiecej = true;
        while (wiecej && k.TCPCltReadBin(i, r, wiecej)) ramki.push_back(r);
        EXPECT_EQ(ramki, p.Ramki);
        k.FlushLog();
        std::vector<std::string> bledy;
        for (const TOUDebugLogItem& w : OUDebugLog().Items()) {
            if (w.Category == "MKom" && w.Text.find("ERR!") != std::string::npos) bledy.push_back(w.Text);
        }
        EXPECT_EQ(bledy, p.Bledy);
    }
}

TEST_F(MKomTest, AReadTimeOutWithinAFrameKeepsWhatWasRead) {
    TSerwerTestowy serwer;
    kom.ReadTimeoutMs = 5;
    const int32_t i = Polaczony(serwer, true);
    serwer.Wyslij(TOUArrayOfByte{0x02, 0x03, 0x00, 'a'});
    ASSERT_TRUE(kom.WaitFor([&] { return kom.TCPClt(i)->ReadTimeouts >= 2; }, kLimit));
    serwer.Wyslij(TOUArrayOfByte{'b', 'c', 0x03});
    ASSERT_TRUE(kom.WaitFor([&] { return kom.TCPCltHasBin(i); }, kLimit));
    EXPECT_EQ(Ramki(i), (std::vector<TOUArrayOfByte>{{'a', 'b', 'c'}}));

    // A time-out between frames begins a new pass: after a stray byte a
    // frame that follows a pause is recognised.
    serwer.Wyslij(TOUArrayOfByte{0x07});
    const int32_t przerwy = kom.TCPClt(i)->ReadTimeouts;
    ASSERT_TRUE(kom.WaitFor([&] { return kom.TCPClt(i)->ReadTimeouts >= przerwy + 2; }, kLimit));
    serwer.WyslijRamke({0x2A});
    ASSERT_TRUE(kom.WaitFor([&] { return kom.TCPCltHasBin(i); }, kLimit));
    EXPECT_EQ(Ramki(i), (std::vector<TOUArrayOfByte>{{0x2A}}));
}

TEST_F(MKomTest, AFullQueueDropsWhatComesWithOneErrorLine) {
    TSerwerTestowy serwer;
    const int32_t i = Polaczony(serwer, true);
    TOUArrayOfByte wejscie;
    for (std::size_t k = 0; k < TMKom::MaxQueuedEntries + 2; ++k) {
        const TOUArrayOfByte r = Ramka({static_cast<uint8_t>(k)});
        wejscie.insert(wejscie.end(), r.begin(), r.end());
    }
    serwer.Wyslij(wejscie);
    serwer.WyslijRamke({0xEE});
    // A stray end byte after the frames shows that everything was read
    // (and lets the next frame be recognised).
    serwer.Wyslij(TOUArrayOfByte{0x03});
    ASSERT_TRUE(kom.WaitFor([&] { return Jest("ERR! TCPClt S Zignorowano znak 3 komunikatu MKom_typ_Bin!"); },
                            kLimit));
    const std::vector<std::string> l = Linie();
    EXPECT_EQ(std::count(l.begin(), l.end(), "ERR! TCPClt S Przepełniona kolejka odbioru, odrzucono dane"), 1);
    const std::vector<TOUArrayOfByte> ramki = Ramki(i);
    ASSERT_EQ(ramki.size(), TMKom::MaxQueuedEntries);
    EXPECT_EQ(ramki.back(), TOUArrayOfByte{static_cast<uint8_t>(TMKom::MaxQueuedEntries - 1)});

    // Emptied, the queue takes frames again.
    serwer.WyslijRamke({0x11});
    ASSERT_TRUE(kom.WaitFor([&] { return kom.TCPCltHasBin(i); }, kLimit));
    EXPECT_EQ(Ramki(i), (std::vector<TOUArrayOfByte>{{0x11}}));
}

TEST_F(MKomTest, ReconnectionComesOnePeriodAfterTheLossWasFirstSeen) {
    const uint16_t port = TSerwerTestowy::WolnyPort();
    const int32_t i = kom.TCPCltInit("S", MKom_typ_Bin, "127.0.0.1", port, true);
    // Nobody listens: the first attempt fails, the countdown retries.
    kom.TCPCltConnect(i, 1000);
    EXPECT_FALSE(kom.TCPCltIsConnected(i));
    EXPECT_EQ(Linie().back(), "TCPClt S Connect error");
    struct TTakt {
        int32_t Ms;
        const char* Linia;  // the link's last line after the tick
        int32_t Odliczanie;
    };
    const TTakt takty[] = {
        {400, "TCPClt S Connect error", 600},
        {599, "TCPClt S Connect error", 1},
        {1, "TCPClt S Reconnect error", 0},
        // The failed attempt is seen on the next tick, which starts the
        // next period and does nothing else.
        {50, "TCPClt S Reconnect error", 1000},
        {999, "TCPClt S Reconnect error", 1},
    };
    for (const TTakt& t : takty) {
        kom.TCPCltReconnect(t.Ms);
        EXPECT_EQ(WDExecAddr.load(), 214);
        EXPECT_EQ(Linie().back(), t.Linia) << t.Ms;
        EXPECT_EQ(kom.TCPClt(i)->ReconnectCountdown, t.Odliczanie) << t.Ms;
    }

    // Now the server listens: the attempt at the end of the period connects.
    TSerwerTestowy serwer(port);
    kom.TCPCltReconnect(5);
    ASSERT_TRUE(kom.TCPCltIsConnected(i));
    ASSERT_TRUE(serwer.Przyjmij());
    const std::vector<std::string> l = Linie();
    EXPECT_EQ(std::vector<std::string>(l.end() - 2, l.end()),
              (std::vector<std::string>{"TCPClt S Reconnect", "TCPClt S Connected"}));

    // The server goes: the first tick that finds the link down starts the
    // period; the attempt comes when it has run out.
    serwer.ZamknijKlienta();
    ASSERT_TRUE(kom.WaitFor([&] { return kom.TCPClt(i)->Lost.load(); }, kLimit));
    kom.TCPCltReconnect(300);
    EXPECT_EQ(kom.TCPClt(i)->ReconnectCountdown, 1000);
    EXPECT_FALSE(kom.TCPCltIsConnected(i));
    kom.TCPCltReconnect(999);
    EXPECT_FALSE(kom.TCPCltIsConnected(i));
    kom.TCPCltReconnect(1);
    EXPECT_TRUE(kom.TCPCltIsConnected(i));
    ASSERT_TRUE(serwer.Przyjmij());
    EXPECT_TRUE(Jest("TCPClt Unexpected connection lost"));
    EXPECT_TRUE(Jest("TCPClt S Disconnected"));

    // After Disconnect no attempt comes, whatever the ticks.
    kom.TCPCltDisconnect(i);
    EXPECT_FALSE(kom.TCPCltIsConnected(i));
    EXPECT_TRUE(serwer.KlientZamknal());
    const std::size_t ile = Linie().size();
    for (int32_t k = 0; k < 5; ++k) kom.TCPCltReconnect(1000);
    EXPECT_EQ(Linie().size(), ile);
    EXPECT_FALSE(kom.TCPCltIsConnected(i));
    EXPECT_FALSE(kom.TCPClt(i)->AutoReconnect);
}

TEST_F(MKomTest, LogLinesWaitForTheTickAndAreErrorsWithErr) {
    const int32_t i = kom.TCPCltInit("S", MKom_typ_Bin, "127.0.0.1", TSerwerTestowy::WolnyPort(), true);
    EXPECT_EQ(i, 0);
    EXPECT_TRUE(OUDebugLog().Items().empty()) << "not before the tick";
    kom.TCPCltReconnect(0);
    ASSERT_EQ(OUDebugLog().Items().size(), 1u);
    EXPECT_EQ(OUDebugLog().Items()[0].Category, "MKom");
    EXPECT_EQ(OUDebugLog().Items()[0].Text, "TCPClt S Init");
    // A second connection has the next index.
    EXPECT_EQ(kom.TCPCltInit("T", MKom_typ_Txt, "127.0.0.1", 1, false), 1);
}

TEST_F(MKomTest, BadIndexesAndTheWindowMessageLinkAnswerFalse) {
    for (const int32_t i : {-1, 0, 3}) {
        SCOPED_TRACE(i);
        std::string l = "x";
        TOUArrayOfByte b = {1};
        bool wiecej = true;
        EXPECT_FALSE(kom.TCPCltIsConnected(i));
        EXPECT_FALSE(kom.TCPCltSendLine(i, "a"));
        EXPECT_FALSE(kom.TCPCltSendBin(i, {1}));
        EXPECT_FALSE(kom.TCPCltHasLine(i));
        EXPECT_FALSE(kom.TCPCltHasBin(i));
        EXPECT_FALSE(kom.TCPCltReadLine(i, l, wiecej));
        EXPECT_FALSE(wiecej);
        wiecej = true;
        EXPECT_FALSE(kom.TCPCltReadBin(i, b, wiecej));
        EXPECT_FALSE(wiecej);
        EXPECT_EQ(l, "x");
        EXPECT_EQ(b, TOUArrayOfByte{1});
        kom.TCPCltConnect(i, 10);
        kom.TCPCltDisconnect(i);
        EXPECT_EQ(kom.TCPClt(i), nullptr);
    }
    // A connection made but not connected sends nothing.
    const int32_t i = kom.TCPCltInit("S", MKom_typ_Bin, "127.0.0.1", 1, true);
    EXPECT_FALSE(kom.TCPCltSendBin(i, {1}));

    std::string tekst = "t";
    TOUArrayOfByte bajty = {5};
    int32_t nastepny = 7;
    EXPECT_FALSE(kom.EU07SendText(0, "x"));
    EXPECT_FALSE(kom.EU07Send(0, {1}));
    EXPECT_EQ(kom.EU07NextId(), -1);
    EXPECT_FALSE(kom.EU07ReadText(tekst, nastepny));
    EXPECT_EQ(nastepny, -1);
    nastepny = 7;
    EXPECT_FALSE(kom.EU07ReadBin(bajty, nastepny));
    EXPECT_EQ(nastepny, -1);
    EXPECT_EQ(tekst, "t");
    EXPECT_EQ(bajty, TOUArrayOfByte{5});
}

TEST_F(MKomTest, TheEndStopsTheReceiveThreadsAndFlushesTheLog) {
    TSerwerTestowy serwer;
    {
        TMKom k;
        const int32_t i = k.TCPCltInit("S", MKom_typ_Bin, "127.0.0.1", serwer.Port(), true);
        k.TCPCltConnect(i, 10000);
        ASSERT_TRUE(serwer.Przyjmij());
        ASSERT_TRUE(k.TCPCltIsConnected(i));
    }
    EXPECT_TRUE(serwer.KlientZamknal());
    ASSERT_FALSE(OUDebugLog().Items().empty());
    EXPECT_EQ(OUDebugLog().Items().back().Text, "TCPClt S Disconnected");
}

}  // namespace

}  // namespace mkom_test
