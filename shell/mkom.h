#pragma once
// The TCP client link of the simulator (TMKom): a table of outgoing TCP
// connections, each exchanging text lines ended by CR LF (MKom_typ_Txt) or
// binary frames (MKom_typ_Bin: 0x02, the payload length as a 16-bit
// little-endian word, the payload, 0x03), an automatic reconnection that the
// simulation step ticks, and a queue of the link's log lines that the step
// moves into the program log under the category "MKom".
//
// A connection is addressed by its index in the table (0 = the first one
// made). Every operation given an index outside the table does nothing and
// answers false (or nothing).
//
// Threads. Every operation runs on the user-interface thread, which alone
// connects, writes and closes. Each connected connection has exactly one
// receive thread: it reads the socket and appends the complete lines or
// frames to its connection's queue under the connection's lock, and adds
// log lines under the log's lock; it never connects, writes or closes.
// When the peer closes, a read fails, or a framing error is met on a
// connection that is not kept open after errors, the thread marks the
// connection lost and ends; the user-interface thread closes the socket and
// joins the thread at its next look at the connection (the connected test,
// the reconnection tick, a send). A read time-out between two bytes of a
// line or frame keeps what was read. The destructor stops and joins every
// thread before anything else goes.

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "core/types.h"

// Connection modes.
inline constexpr int32_t MKom_typ_Txt = 0;
inline constexpr int32_t MKom_typ_Bin = 1;

// One connection. The fixed fields are set by TCPCltInit; the queues and
// their read indexes only under Lock.
struct TMKomTCPClt {
    std::string Name;  // in every log line: "TCPClt " + Name + ...
    int32_t Mode = MKom_typ_Txt;
    // A framing error in received data is logged and skipped; without it the
    // connection is also closed.
    bool KeepOnError = false;
    std::string Host;
    int32_t Port = 0;  // used as a 16-bit TCP port
    bool AutoReconnect = false;
    int32_t ReconnectPeriod = 0;     // ms
    int32_t ReconnectCountdown = 0;  // ms; 0 = not counting

    std::mutex Lock;
    int32_t LineReadIndex = 0;
    int32_t FrameReadIndex = 0;
    TOUArrayOfString Lines;
    std::vector<TOUArrayOfByte> Frames;
    // Bytes held by the unread entries of both queues.
    std::size_t QueuedBytes = 0;
    // The queue overflowed and said so; cleared when the reader empties it.
    bool Overflowed = false;

    // ---- The socket and its receive thread (user-interface thread) ----
    int Socket = -1;
    // The pipe whose write end wakes the receive thread to stop.
    int WakeRead = -1;
    int WakeWrite = -1;
    std::thread RxThread;
    // Set by the receive thread when it ends on its own (peer closed, read
    // error, framing error without KeepOnError).
    std::atomic<bool> Lost{false};
    // Read time-outs the receive threads met.
    std::atomic<int32_t> ReadTimeouts{0};
};

// The reader of one connection's received bytes, as its receive thread
// feeds them: text lines ended by CR or LF (empty lines skipped, a line
// longer than TMKom::MaxLineLength dropped with an "ERR!" line) or binary
// frames. A pass reads one item; the previous byte of a frame's start is
// 0x03 at the beginning of each pass, so after a framing error the next
// frame is recognised only at a 0x02 that directly follows a 0x03. A read
// time-out between items begins a new pass; one within an item keeps what
// was read. An empty frame is read and dropped.
class TMKomOdbiornik {
public:
    // Where the reader's findings go.
    class TOdbiorca {
    public:
        virtual void Linia(std::string Linia) = 0;
        virtual void Ramka(TOUArrayOfByte Dane) = 0;
        // A framing error's log line ("ERR! TCPClt <name> ...").
        virtual void Log(const std::string& Linia) = 0;

    protected:
        ~TOdbiorca() = default;
    };

    // Name: the connection's, for the log lines.
    TMKomOdbiornik(TOdbiorca& Odbiorca, std::string Nazwa, int32_t Mode, bool KeepOnError);
    // Takes the bytes; false when a framing error closes the connection
    // (without KeepOnError); the bytes after it are not read.
    bool Dodaj(const uint8_t* Dane, std::size_t Ile);
    // A read time-out.
    void Przerwa();

private:
    enum class TStan { Start, DlugoscL, DlugoscH, Dane, Koniec };
    bool ZnakLinii(char Znak);
    bool BajtRamki(uint8_t Bajt);
    bool Blad(uint8_t Bajt);

    TOdbiorca& odbiorca_;
    std::string naglowek_;
    int32_t mode_;
    bool keepOnError_;
    TStan stan_ = TStan::Start;
    uint8_t poprzedni_;
    std::size_t dlugosc_ = 0;
    TOUArrayOfByte dane_;
    std::string linia_;
    bool zaDluga_ = false;
};

class TMKom {
public:
    // Longest wait for a connection to be accepted, ms; the watchdog would
    // end a program whose user-interface thread waited much longer.
    static constexpr int32_t ConnectTimeoutMs = 3000;
    // Longest wait for a write the peer does not take, ms; then the write
    // fails and the connection closes.
    static constexpr int32_t WriteTimeoutMs = 5000;
    // Most unread entries and bytes a connection's queue holds; what comes
    // beyond is dropped, with one "ERR!" line until the reader catches up.
    static constexpr std::size_t MaxQueuedEntries = 10000;
    static constexpr std::size_t MaxQueuedBytes = 16u << 20;
    // Longest text line kept; a longer one is dropped with an "ERR!" line.
    static constexpr std::size_t MaxLineLength = 65535;

    // Time a receive thread waits for data before it counts a read time-out
    // (which ends a pass between two items), ms; set before connecting.
    int32_t ReadTimeoutMs = 1000;

    TMKom();
    // Stops and joins every receive thread, closes the sockets, then moves
    // the waiting log lines into the program log.
    ~TMKom();
    TMKom(const TMKom&) = delete;
    TMKom& operator=(const TMKom&) = delete;

    // Appends a connection (not connected, no automatic reconnection) and
    // logs "TCPClt <name> Init"; returns its index. All connections are made
    // before the first one connects.
    int32_t TCPCltInit(const std::string& Name, int32_t Mode, const std::string& Host, int32_t Port,
                       bool KeepOnError);
    // Turns automatic reconnection on with the period (both the period and
    // the countdown), logs "Connect" and connects at once; a failure is
    // logged as "Connect error" and left to the countdown.
    void TCPCltConnect(int32_t Index, int32_t PeriodMs);
    // Turns automatic reconnection off, logs "Disconnect" and closes.
    void TCPCltDisconnect(int32_t Index);
    // The per-step tick with the real milliseconds since the previous step:
    // flushes the log, then counts down and reconnects. A connection found
    // down starts its countdown on that tick; when the countdown runs out
    // and it is still down, "Reconnect" is logged and a connection tried
    // ("Reconnect error" when it fails).
    void TCPCltReconnect(int32_t ElapsedMs);
    // The connection is up (a loss the receive thread saw closes it here).
    bool TCPCltIsConnected(int32_t Index);

    // Text mode, a non-empty text, connected: writes the text and CR LF.
    // Otherwise false and nothing written; a failed write closes.
    bool TCPCltSendLine(int32_t Index, const std::string& Text);
    // Text mode: a received line is waiting.
    bool TCPCltHasLine(int32_t Index);
    // Text mode: takes the oldest waiting line; More tells whether others
    // wait. False (Line unchanged, More false) when none waits.
    bool TCPCltReadLine(int32_t Index, std::string& Line, bool& More);
    // Binary mode, a payload of 1 to 65535 bytes, connected: writes its
    // frame. Otherwise false and nothing written; a failed write closes.
    bool TCPCltSendBin(int32_t Index, const TOUArrayOfByte& Bytes);
    bool TCPCltHasBin(int32_t Index);
    // Binary mode: the oldest waiting payload, as TCPCltReadLine.
    bool TCPCltReadBin(int32_t Index, TOUArrayOfByte& Bytes, bool& More);

    // Moves the waiting log lines, oldest first, into the program log.
    void FlushLog();

    // A window-message link to an outside driving simulator, never opened
    // in this system: the sends answer false, EU07NextId -1, the reads
    // false with NextId -1 and the output unchanged.
    bool EU07SendText(int32_t Id, const std::string& Text);
    bool EU07Send(int32_t Id, const TOUArrayOfByte& Bytes);
    int32_t EU07NextId();
    bool EU07ReadText(std::string& Text, int32_t& NextId);
    bool EU07ReadBin(TOUArrayOfByte& Bytes, int32_t& NextId);

    int32_t TCPCltCount() const { return static_cast<int32_t>(FClt.size()); }
    // The connection record; nullptr outside the table.
    TMKomTCPClt* TCPClt(int32_t Index);

    // Waits until Condition holds, testing it again after every event of a
    // receive thread (an entry, a log line, the end of the thread), at most
    // Limit; answers Condition's last value. For tests and tools.
    bool WaitFor(const std::function<bool()>& Condition, std::chrono::milliseconds Limit);

private:
    // Connects Clt; true when it is up and its receive thread runs.
    bool FConnect(TMKomTCPClt& Clt);
    // Closes Clt's socket after stopping and joining its thread; logs
    // "Disconnected" when it was open.
    void FClose(TMKomTCPClt& Clt);
    // Closes Clt when its receive thread has marked it lost.
    void FCheckLost(TMKomTCPClt& Clt);
    bool FConnected(TMKomTCPClt& Clt);
    // Writes all bytes; a failure closes Clt.
    bool FWrite(TMKomTCPClt& Clt, const uint8_t* Data, std::size_t Size);
    void FRxThread(TMKomTCPClt& Clt, int32_t LimitMs);

    // Adds a log line (either thread) and tells the waiters.
    void FAddLog(const std::string& Line);
    // Appends a received line or payload (receive thread).
    void FAddLine(TMKomTCPClt& Clt, std::string Line);
    void FAddFrame(TMKomTCPClt& Clt, TOUArrayOfByte Payload);
    void FEvent();
    // Whether the queue takes one more entry of Size bytes; logs the first
    // overflow. Caller holds Clt.Lock.
    bool FRoom(TMKomTCPClt& Clt, std::size_t Size);

    std::vector<std::unique_ptr<TMKomTCPClt>> FClt;
    std::mutex FLogLock;
    TOUArrayOfString FLogLines;
    std::mutex FEventLock;
    std::condition_variable FEventCv;
    uint64_t FEvents = 0;
};
