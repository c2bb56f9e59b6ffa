/*
 * Runs a table of outgoing TCP connections for a caller that polls: public calls connect, send and
 * read by index, while a receive thread per open socket fills that connection's queues. Received
 * bytes go from FRxThread through TMKomOdbiornik, which cuts them into lines or frames, to
 * FAddLine or FAddFrame, and leave through Wez when the caller reads. A thread that ends by itself
 * sets Lost, and the next FConnected call turns that into a close. TCPCltReconnect must be called
 * regularly, since it drives both the log flush and the retries. Log lines, received data and
 * thread ends also raise an event counter on which WaitFor sleeps.
 */
#include "shell/mkom.h"

#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

#include "core/log.h"
#include "core/watchdog.h"

namespace {

// Payload bytes equal to 0x02 or 0x03 are sent unescaped; the reader relies on the length word,
// not on these marks, to find the end of a payload.
constexpr uint8_t kStart = 0x02;
constexpr uint8_t kKoniec = 0x03;

std::string Naglowek(const TMKomTCPClt& Clt) { return "TCPClt " + Clt.Name; }

// The -1 left behind is the closed mark that FConnected and FClose test, and it makes a second
// call on the same variable harmless.
void Zamknij(int& Fd) {
    if (Fd >= 0) ::close(Fd);
    Fd = -1;
}

// Connects a new socket to Host:Port within the time limit; -1 on failure.
int Polacz(const std::string& Host, int32_t Port, int32_t LimitMs) {
    addrinfo wskazowki{};
    wskazowki.ai_family = AF_UNSPEC;
    wskazowki.ai_socktype = SOCK_STREAM;
    addrinfo* adresy = nullptr;
    // The cast keeps the low 16 bits, so 65616 would become port 80.
    const std::string port = std::to_string(static_cast<uint16_t>(Port));
    if (Host.empty() || ::getaddrinfo(Host.c_str(), port.c_str(), &wskazowki, &adresy) != 0) return -1;
    int wynik = -1;
    // Addresses are tried in the resolver's order until one connects; a failed one closes its
    // socket before the next is tried.
    for (const addrinfo* a = adresy; a != nullptr && wynik < 0; a = a->ai_next) {
        int fd = ::socket(a->ai_family, a->ai_socktype | SOCK_CLOEXEC | SOCK_NONBLOCK, a->ai_protocol);
        if (fd < 0) continue;
        bool gotowe = ::connect(fd, a->ai_addr, a->ai_addrlen) == 0;
        // A non-blocking connect normally reports EINPROGRESS, and the outcome comes later.
        if (!gotowe && errno == EINPROGRESS) {
            pollfd p{fd, POLLOUT, 0};
            int blad = 0;
            socklen_t dl = sizeof blad;
            // Poll reports the socket writable after a refused connection too, so SO_ERROR has to
            // be read to tell success from failure.
            gotowe = ::poll(&p, 1, LimitMs) == 1 && ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &blad, &dl) == 0 &&
                     blad == 0;
        }
        if (!gotowe) {
            Zamknij(fd);
            continue;
        }
        // Blocking from here on: reads wait in poll, writes have a time limit.
        ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
        // Split into seconds and microseconds: 5000 ms gives 5 s and 0 us.
        const timeval limit{TMKom::WriteTimeoutMs / 1000, (TMKom::WriteTimeoutMs % 1000) * 1000};
        ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &limit, sizeof limit);
        // Messages are small and each should leave at once.
        const int jeden = 1;
        ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &jeden, sizeof jeden);
        wynik = fd;
    }
    ::freeaddrinfo(adresy);
    return wynik;
}

// Takes the next unread entry of one of Clt's queues; when the last one is
// taken the queue is emptied and its read index set back to 0, so it does
// not grow while the reader keeps up.
template <class T>
bool Wez(TMKomTCPClt& Clt, std::vector<T>& Kolejka, int32_t& Indeks, T& Wynik, bool& Wiecej) {
    const std::lock_guard<std::mutex> blokada(Clt.Lock);
    const auto i = static_cast<std::size_t>(Indeks);
    if (i >= Kolejka.size()) return false;
    Wynik = std::move(Kolejka[i]);
    // The size is taken from Wynik because the queue slot has just been moved from and its size
    // can no longer be relied on.
    Clt.QueuedBytes -= Wynik.size();
    ++Indeks;
    Wiecej = static_cast<std::size_t>(Indeks) < Kolejka.size();
    // With three entries queued, the first two calls leave Wiecej true; the third finds Indeks
    // equal to the size, empties the vector and lets a later overflow be logged again.
    if (!Wiecej) {
        Kolejka.clear();
        Indeks = 0;
        Clt.Overflowed = false;
    }
    return true;
}

}  // namespace

TMKomOdbiornik::TMKomOdbiornik(TOdbiorca& Odbiorca, std::string Nazwa, int32_t Mode, bool KeepOnError)
    : odbiorca_(Odbiorca), naglowek_("TCPClt " + Nazwa), mode_(Mode), keepOnError_(KeepOnError), poprzedni_(kKoniec) {}

// The parsing state lives in the object, so a line or frame may be split over several calls at any
// byte. ZnakLinii returns true for every character, so a false result can come from binary mode
// alone.
bool TMKomOdbiornik::Dodaj(const uint8_t* Dane, std::size_t Ile) {
    for (std::size_t i = 0; i < Ile; ++i) {
        if (mode_ == MKom_typ_Bin ? !BajtRamki(Dane[i]) : !ZnakLinii(static_cast<char>(Dane[i]))) return false;
    }
    return true;
}

// Silence between frames counts as a clean boundary: after a framing error the next 0x02 is then
// accepted without a preceding 0x03. In the middle of a frame nothing changes.
void TMKomOdbiornik::Przerwa() {
    if (stan_ == TStan::Start) poprzedni_ = kKoniec;
}

bool TMKomOdbiornik::ZnakLinii(char Znak) {
    if (Znak == '\r' || Znak == '\n') {
        // For "AB\r\n" the CR delivers "AB" and the LF then finds an empty line, so CR LF does not
        // yield a second entry.
        if (!linia_.empty() && !zaDluga_) odbiorca_.Linia(std::move(linia_));
        // A moved-from string has an unspecified value, so it is cleared before the next line is
        // collected.
        linia_.clear();
        zaDluga_ = false;
        return true;
    }
    if (zaDluga_) return true;
    // A line of exactly 65535 characters is kept; the next character discards it, and the rest is
    // skipped up to the following CR or LF with a single log line.
    if (linia_.size() >= TMKom::MaxLineLength) {
        zaDluga_ = true;
        linia_.clear();
        odbiorca_.Log("ERR! " + naglowek_ + " Zbyt długa linia, odrzucono");
        return true;
    }
    linia_ += Znak;
    return true;
}

// One step of the frame state machine. The bytes 02 03 00 41 42 43 03 pass through Start,
// DlugoscL, DlugoscH, three times Dane and Koniec, and deliver the payload 41 42 43.
bool TMKomOdbiornik::BajtRamki(uint8_t Bajt) {
    switch (stan_) {
        case TStan::Start:
            if (poprzedni_ == kKoniec && Bajt == kStart) {
                stan_ = TStan::DlugoscL;
                return true;
            }
            odbiorca_.Log("ERR! " + naglowek_ + " Zignorowano znak " + std::to_string(Bajt) + " komunikatu MKom_typ_Bin!");
            return Blad(Bajt);
        case TStan::DlugoscL:
            dlugosc_ = Bajt;
            stan_ = TStan::DlugoscH;
            return true;
        case TStan::DlugoscH:
            // The low byte came first: 0x2C then 0x01 gives 44 + 256 = 300.
            dlugosc_ += static_cast<std::size_t>(Bajt) * 256;
            dane_.clear();
            dane_.reserve(dlugosc_);
            // An empty frame must skip Dane, which compares the size after adding a byte and so
            // would not match a length of 0.
            stan_ = dlugosc_ == 0 ? TStan::Koniec : TStan::Dane;
            return true;
        case TStan::Dane:
            dane_.push_back(Bajt);
            if (dane_.size() == dlugosc_) stan_ = TStan::Koniec;
            return true;
        case TStan::Koniec:
            // Set before the end byte is checked, so that both the good and the bad outcome
            // continue with a new frame.
            stan_ = TStan::Start;
            if (Bajt == kKoniec) {
                if (!dane_.empty()) odbiorca_.Ramka(std::move(dane_));
                // The array was handed over by move; a fresh one gives the next frame a known
                // empty state.
                dane_ = TOUArrayOfByte();
                poprzedni_ = kKoniec;
                return true;
            }
            std::string tekst = "ERR! " + naglowek_ + " Niepoprawny komunikat MKom_typ_Bin! Dane: ";
            for (const uint8_t b : dane_) tekst += " " + std::to_string(b);
            tekst += "|" + std::to_string(Bajt);
            odbiorca_.Log(tekst);
            dane_.clear();
            // The wrong end byte becomes the previous byte, so a 0x02 right after it is rejected
            // unless a time-out comes between them.
            return Blad(Bajt);
    }
    return true;
}

// After a framing error: reading goes on with the byte as the previous one,
// or the connection closes.
bool TMKomOdbiornik::Blad(uint8_t Bajt) {
    poprzedni_ = Bajt;
    return keepOnError_;
}

TMKom::TMKom() = default;

TMKom::~TMKom() {
    // The threads use the log and event members, which are declared after FClt and so destroyed
    // before it; they must be joined here, in the body. FClose also logs, hence the flush comes
    // last.
    for (const std::unique_ptr<TMKomTCPClt>& c : FClt) FClose(*c);
    FlushLog();
}

TMKomTCPClt* TMKom::TCPClt(int32_t Index) {
    if (Index < 0 || Index >= TCPCltCount()) return nullptr;
    return FClt[static_cast<std::size_t>(Index)].get();
}

int32_t TMKom::TCPCltInit(const std::string& Name, int32_t Mode, const std::string& Host, int32_t Port,
                          bool KeepOnError) {
    // Each record is held by pointer, so its address stays fixed when FClt grows; the receive
    // thread and callers of TCPClt keep references to it.
    auto c = std::make_unique<TMKomTCPClt>();
    c->Name = Name;
    c->Mode = Mode;
    c->Host = Host;
    c->Port = Port;
    c->KeepOnError = KeepOnError;
    FClt.push_back(std::move(c));
    FAddLog("TCPClt " + Name + " Init");
    return TCPCltCount() - 1;
}

void TMKom::TCPCltConnect(int32_t Index, int32_t PeriodMs) {
    TMKomTCPClt* c = TCPClt(Index);
    if (c == nullptr) return;
    c->AutoReconnect = true;
    c->ReconnectPeriod = PeriodMs;
    // Set before the attempt, so a failed connect is retried once PeriodMs has been ticked away.
    c->ReconnectCountdown = PeriodMs;
    FAddLog(Naglowek(*c) + " Connect");
    if (!FConnect(*c)) FAddLog(Naglowek(*c) + " Connect error");
}

void TMKom::TCPCltDisconnect(int32_t Index) {
    TMKomTCPClt* c = TCPClt(Index);
    if (c == nullptr) return;
    c->AutoReconnect = false;
    c->ReconnectCountdown = 0;
    FAddLog(Naglowek(*c) + " Disconnect");
    FClose(*c);
}

// With a period of 1000 and ticks of 400 ms, the tick that finds the loss sets 1000, the next ones
// leave 600 and 200, and the one after goes below zero, is set to 0 and tries to connect. If that
// fails, the following tick starts the countdown again. Lines logged during a tick reach the
// program log at the next flush.
void TMKom::TCPCltReconnect(int32_t ElapsedMs) {
    FlushLog();
    WDExecAddr = 205;
    for (const std::unique_ptr<TMKomTCPClt>& wsk : FClt) {
        TMKomTCPClt& c = *wsk;
        if (!c.AutoReconnect) continue;
        WDExecAddr = 206;
        // FConnected stands first so that a lost connection is closed on this tick even while a
        // countdown is still running.
        if (!FConnected(c) && c.ReconnectCountdown == 0) {
            // The loss is seen: the countdown starts, nothing else this step.
            c.ReconnectCountdown = c.ReconnectPeriod;
        } else if (c.ReconnectCountdown > 0) {
            WDExecAddr = 207;
            c.ReconnectCountdown -= ElapsedMs;
            // A countdown that ends while the connection is up, as after a successful
            // TCPCltConnect, just stops at 0.
            if (c.ReconnectCountdown <= 0) {
                WDExecAddr = 208;
                c.ReconnectCountdown = 0;
                if (!FConnected(c)) {
                    FAddLog(Naglowek(c) + " Reconnect");
                    WDExecAddr = 209;
                    if (!FConnect(c)) FAddLog(Naglowek(c) + " Reconnect error");
                    WDExecAddr = 210;
                }
                WDExecAddr = 211;
            }
            WDExecAddr = 212;
        }
        WDExecAddr = 213;
    }
    WDExecAddr = 214;
}

bool TMKom::TCPCltIsConnected(int32_t Index) {
    TMKomTCPClt* c = TCPClt(Index);
    return c != nullptr && FConnected(*c);
}

bool TMKom::TCPCltSendLine(int32_t Index, const std::string& Text) {
    TMKomTCPClt* c = TCPClt(Index);
    if (c == nullptr || c->Mode != MKom_typ_Txt || Text.empty() || !FConnected(*c)) return false;
    const std::string linia = Text + "\r\n";
    return FWrite(*c, reinterpret_cast<const uint8_t*>(linia.data()), linia.size());
}

bool TMKom::TCPCltHasLine(int32_t Index) {
    TMKomTCPClt* c = TCPClt(Index);
    if (c == nullptr || c->Mode != MKom_typ_Txt) return false;
    const std::lock_guard<std::mutex> blokada(c->Lock);
    return static_cast<std::size_t>(c->LineReadIndex) < c->Lines.size();
}

bool TMKom::TCPCltReadLine(int32_t Index, std::string& Line, bool& More) {
    More = false;
    TMKomTCPClt* c = TCPClt(Index);
    if (c == nullptr || c->Mode != MKom_typ_Txt) return false;
    return Wez(*c, c->Lines, c->LineReadIndex, Line, More);
}

bool TMKom::TCPCltSendBin(int32_t Index, const TOUArrayOfByte& Bytes) {
    TMKomTCPClt* c = TCPClt(Index);
    // The length word has 16 bits, which sets the 65535 limit.
    if (c == nullptr || c->Mode != MKom_typ_Bin || Bytes.empty() || Bytes.size() > 65535 || !FConnected(*c))
        return false;
    TOUArrayOfByte ramka;
    ramka.reserve(Bytes.size() + 4);
    ramka.push_back(kStart);
    // Low byte first: 300 bytes are announced as 0x2C, 0x01.
    ramka.push_back(static_cast<uint8_t>(Bytes.size() & 0xFF));
    ramka.push_back(static_cast<uint8_t>(Bytes.size() >> 8));
    ramka.insert(ramka.end(), Bytes.begin(), Bytes.end());
    ramka.push_back(kKoniec);
    return FWrite(*c, ramka.data(), ramka.size());
}

bool TMKom::TCPCltHasBin(int32_t Index) {
    TMKomTCPClt* c = TCPClt(Index);
    if (c == nullptr || c->Mode != MKom_typ_Bin) return false;
    const std::lock_guard<std::mutex> blokada(c->Lock);
    return static_cast<std::size_t>(c->FrameReadIndex) < c->Frames.size();
}

bool TMKom::TCPCltReadBin(int32_t Index, TOUArrayOfByte& Bytes, bool& More) {
    More = false;
    TMKomTCPClt* c = TCPClt(Index);
    if (c == nullptr || c->Mode != MKom_typ_Bin) return false;
    return Wez(*c, c->Frames, c->FrameReadIndex, Bytes, More);
}

void TMKom::FlushLog() {
    WDExecAddr = 201;
    const std::lock_guard<std::mutex> blokada(FLogLock);
    WDExecAddr = 202;
    // Log runs with FLogLock held, so it must not lead back into FAddLog: the mutex is not
    // recursive.
    for (const std::string& l : FLogLines) Log("MKom", l);
    WDExecAddr = 203;
    FLogLines.clear();
    WDExecAddr = 204;
}

bool TMKom::EU07SendText(int32_t /*Id*/, const std::string& /*Text*/) { return false; }

bool TMKom::EU07Send(int32_t /*Id*/, const TOUArrayOfByte& /*Bytes*/) { return false; }

int32_t TMKom::EU07NextId() { return -1; }

bool TMKom::EU07ReadText(std::string& /*Text*/, int32_t& NextId) {
    NextId = -1;
    return false;
}

bool TMKom::EU07ReadBin(TOUArrayOfByte& /*Bytes*/, int32_t& NextId) {
    NextId = -1;
    return false;
}

bool TMKom::WaitFor(const std::function<bool()>& Condition, std::chrono::milliseconds Limit) {
    const auto termin = std::chrono::steady_clock::now() + Limit;
    for (;;) {
        uint64_t znane = 0;
        {
            const std::lock_guard<std::mutex> blokada(FEventLock);
            // The count is read before Condition is tested; an event arriving between the test and
            // the wait then makes the numbers differ, and the wait returns at once.
            znane = FEvents;
        }
        // Tested without FEventLock, because a condition such as TCPCltIsConnected may close a
        // connection and log, which takes that lock.
        if (Condition()) return true;
        std::unique_lock<std::mutex> blokada(FEventLock);
        if (!FEventCv.wait_until(blokada, termin, [&] { return FEvents != znane; })) {
            blokada.unlock();
            return Condition();
        }
    }
}

// Entries still unread from an earlier connection stay in the queues, as nothing here empties
// them.
bool TMKom::FConnect(TMKomTCPClt& Clt) {
    if (FConnected(Clt)) return true;
    const int fd = Polacz(Clt.Host, Clt.Port, ConnectTimeoutMs);
    if (fd < 0) return false;
    int rura[2] = {-1, -1};
    if (::pipe2(rura, O_CLOEXEC) != 0) {
        ::close(fd);
        return false;
    }
    Clt.Socket = fd;
    Clt.WakeRead = rura[0];
    Clt.WakeWrite = rura[1];
    // Cleared before the thread starts; clearing it afterwards could erase a loss the new thread
    // had already reported.
    Clt.Lost = false;
    FAddLog(Naglowek(Clt) + " Connected");
    // The time-out is copied into the thread, so a later change of ReadTimeoutMs takes effect at
    // the next connect.
    Clt.RxThread = std::thread([this, &Clt, limit = ReadTimeoutMs] { FRxThread(Clt, limit); });
    return true;
}

// Must run outside the receive thread, which it joins. A thread that ended by itself is still
// joinable and is joined here too.
void TMKom::FClose(TMKomTCPClt& Clt) {
    if (Clt.Socket < 0) return;
    if (Clt.RxThread.joinable()) {
        const char znak = 1;
        while (::write(Clt.WakeWrite, &znak, 1) < 0 && errno == EINTR) {
        }
        // The join comes before the descriptors are closed, because the thread polls them and a
        // closed number could be reused by another file.
        Clt.RxThread.join();
    }
    Zamknij(Clt.WakeRead);
    Zamknij(Clt.WakeWrite);
    ::shutdown(Clt.Socket, SHUT_RDWR);
    Zamknij(Clt.Socket);
    FAddLog(Naglowek(Clt) + " Disconnected");
}

void TMKom::FCheckLost(TMKomTCPClt& Clt) {
    if (Clt.Socket >= 0 && Clt.Lost) FClose(Clt);
}

bool TMKom::FConnected(TMKomTCPClt& Clt) {
    FCheckLost(Clt);
    return Clt.Socket >= 0;
}

// Send may take part of the data, so the loop moves on by n. A write time-out arrives as a
// negative n and closes the connection, so no new message can follow a half-sent one.
bool TMKom::FWrite(TMKomTCPClt& Clt, const uint8_t* Data, std::size_t Size) {
    while (Size > 0) {
        // MSG_NOSIGNAL turns a write to a closed peer into an error result instead of a SIGPIPE
        // that would end the process.
        const ssize_t n = ::send(Clt.Socket, Data, Size, MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            FClose(Clt);
            return false;
        }
        Data += n;
        Size -= static_cast<std::size_t>(n);
    }
    return true;
}

void TMKom::FRxThread(TMKomTCPClt& Clt, int32_t LimitMs) {
    // The reader's findings go into the connection's queues and the log.
    struct TDoKolejki final : TMKomOdbiornik::TOdbiorca {
        TMKom& Kom;
        TMKomTCPClt& Clt;
        TDoKolejki(TMKom& K, TMKomTCPClt& C) : Kom(K), Clt(C) {}
        void Linia(std::string L) override { Kom.FAddLine(Clt, std::move(L)); }
        void Ramka(TOUArrayOfByte D) override { Kom.FAddFrame(Clt, std::move(D)); }
        void Log(const std::string& L) override { Kom.FAddLog(L); }
    } kolejki(*this, Clt);
    // A new reader for each connection, so half a line or frame from before a loss is not joined
    // to new data.
    TMKomOdbiornik odbiornik(kolejki, Clt.Name, Clt.Mode, Clt.KeepOnError);
    uint8_t bufor[4096];
    for (;;) {
        pollfd p[2] = {{Clt.Socket, POLLIN, 0}, {Clt.WakeRead, POLLIN, 0}};
        // Waits on the socket and the wake pipe together, so FClose can end the thread without
        // waiting for the time-out.
        const int r = ::poll(p, 2, LimitMs);
        if (r < 0 && errno == EINTR) continue;
        // Asked to stop: the user-interface thread closes.
        if (r > 0 && p[1].revents != 0) return;
        if (r == 0) {
            odbiornik.Przerwa();
            ++Clt.ReadTimeouts;
            FEvent();
            continue;
        }
        ssize_t n = -1;
        // The socket is in blocking mode; MSG_DONTWAIT keeps a false readiness report from holding
        // the thread where the wake pipe cannot reach it.
        if (r > 0) n = ::recv(Clt.Socket, bufor, sizeof bufor, MSG_DONTWAIT);
        if (n < 0 && r > 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)) continue;
        // Covers a peer that closed (0), a read error and a failed poll, for which n is still -1.
        if (n <= 0) {
            FAddLog("TCPClt Unexpected connection lost");
            break;
        }
        if (!odbiornik.Dodaj(bufor, static_cast<std::size_t>(n))) break;
    }
    // Set before the event, so a waiter woken by it already sees the loss. A requested stop
    // returns earlier and leaves Lost unset.
    Clt.Lost = true;
    FEvent();
}

void TMKom::FAddLog(const std::string& Line) {
    {
        const std::lock_guard<std::mutex> blokada(FLogLock);
        FLogLines.push_back(Line);
    }
    FEvent();
}

bool TMKom::FRoom(TMKomTCPClt& Clt, std::size_t Size) {
    // Entries already read still occupy the vectors until the last is taken, so they are
    // subtracted: 10 lines with a read index of 3 count as 7.
    const std::size_t wpisy = Clt.Lines.size() - static_cast<std::size_t>(Clt.LineReadIndex) + Clt.Frames.size() -
                              static_cast<std::size_t>(Clt.FrameReadIndex);
    if (wpisy < MaxQueuedEntries && Clt.QueuedBytes + Size <= MaxQueuedBytes) return true;
    if (!Clt.Overflowed) {
        Clt.Overflowed = true;
        // Runs under Clt.Lock and takes FLogLock, so code holding FLogLock must not ask for
        // Clt.Lock, or the two threads could deadlock.
        FAddLog("ERR! " + Naglowek(Clt) + " Przepełniona kolejka odbioru, odrzucono dane");
    }
    return false;
}

void TMKom::FAddLine(TMKomTCPClt& Clt, std::string Line) {
    {
        const std::lock_guard<std::mutex> blokada(Clt.Lock);
        if (!FRoom(Clt, Line.size())) return;
        Clt.QueuedBytes += Line.size();
        Clt.Lines.push_back(std::move(Line));
    }
    // Raised after the entry is stored and Clt.Lock released, so a woken condition finds the entry
    // and can take the lock.
    FEvent();
}

void TMKom::FAddFrame(TMKomTCPClt& Clt, TOUArrayOfByte Payload) {
    {
        const std::lock_guard<std::mutex> blokada(Clt.Lock);
        if (!FRoom(Clt, Payload.size())) return;
        Clt.QueuedBytes += Payload.size();
        Clt.Frames.push_back(std::move(Payload));
    }
    FEvent();
}

void TMKom::FEvent() {
    {
        const std::lock_guard<std::mutex> blokada(FEventLock);
        // Counted under the lock, so the change cannot fall between a waiter's check of FEvents
        // and its going to sleep.
        ++FEvents;
    }
    FEventCv.notify_all();
}
