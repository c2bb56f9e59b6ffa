/*
 * Plays the server end of a TCP connection on the loopback interface. The constructor opens the
 * listener, Przyjmij then takes one client at a time, and the reads and writes work on that
 * client's socket. Frames are built on the raw Wyslij and Czytaj. Waits for a client or its bytes
 * end after Limit.
 */
#include "tests/shell/fake_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>

namespace {

using Zegar = std::chrono::steady_clock;

// Never negative, because poll takes a negative timeout as waiting without end; a deadline 5 ms
// past gives 0.
int PozostaloMs(Zegar::time_point Termin) {
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(Termin - Zegar::now()).count();
    return ms > 0 ? static_cast<int>(ms) : 0;
}

// Binds without listening; port 0 lets the system choose, so the number is read back with
// getsockname. On failure Wybrany stays as it was; otherwise the caller closes the descriptor.
int Gniazdo(uint16_t Port, uint16_t& Wybrany) {
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return -1;
    const int jeden = 1;
    ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &jeden, sizeof jeden);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    a.sin_port = htons(Port);
    socklen_t dl = sizeof a;
    if (::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 ||
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &dl) != 0) {
        ::close(fd);
        return -1;
    }
    Wybrany = ntohs(a.sin_port);
    return fd;
}

}  // namespace

// The length goes low byte first and fits up to 65535: 300 bytes give 0x2C, 0x01 and a frame of
// 304.
TOUArrayOfByte Ramka(const TOUArrayOfByte& Dane) {
    TOUArrayOfByte r(Dane.size() + 4);
    r[0] = 0x02;
    r[1] = static_cast<uint8_t>(Dane.size() & 0xFF);
    r[2] = static_cast<uint8_t>(Dane.size() >> 8);
    std::copy(Dane.begin(), Dane.end(), r.begin() + 3);
    r.back() = 0x03;
    return r;
}

TSerwerTestowy::TSerwerTestowy(uint16_t Port) {
    nasluch_ = Gniazdo(Port, port_);
    if (nasluch_ < 0 || ::listen(nasluch_, 4) != 0) ADD_FAILURE() << "no loopback listener on port " << Port;
}

TSerwerTestowy::~TSerwerTestowy() {
    ZamknijKlienta();
    if (nasluch_ >= 0) ::close(nasluch_);
}

uint16_t TSerwerTestowy::WolnyPort() {
    uint16_t port = 0;
    const int fd = Gniazdo(0, port);
    if (fd >= 0) ::close(fd);
    return port;
}

bool TSerwerTestowy::Przyjmij() {
    ZamknijKlienta();
    pollfd p{nasluch_, POLLIN, 0};
    if (::poll(&p, 1, static_cast<int>(Limit.count())) != 1) return false;
    klient_ = ::accept4(nasluch_, nullptr, nullptr, SOCK_CLOEXEC);
    return klient_ >= 0;
}

// send may take just part of the bytes, so the loop goes on from there. MSG_NOSIGNAL turns a
// client's close into an error instead of a SIGPIPE that would end the tests.
void TSerwerTestowy::Wyslij(const TOUArrayOfByte& Bajty) {
    std::size_t wyslane = 0;
    while (wyslane < Bajty.size()) {
        const ssize_t n = ::send(klient_, Bajty.data() + wyslane, Bajty.size() - wyslane, MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            ADD_FAILURE() << "the server could not write";
            return;
        }
        wyslane += static_cast<std::size_t>(n);
    }
}

void TSerwerTestowy::Wyslij(const std::string& Tekst) { Wyslij(TOUArrayOfByte(Tekst.begin(), Tekst.end())); }

void TSerwerTestowy::WyslijRamke(const TOUArrayOfByte& Dane) { Wyslij(Ramka(Dane)); }

// One deadline covers the whole read, so bytes that trickle in do not extend it.
bool TSerwerTestowy::Czytaj(std::size_t Ile, TOUArrayOfByte& Bajty) {
    const auto termin = Zegar::now() + Limit;
    Bajty.assign(Ile, 0);
    std::size_t mam = 0;
    while (mam < Ile) {
        pollfd p{klient_, POLLIN, 0};
        if (::poll(&p, 1, PozostaloMs(termin)) != 1) return false;
        const ssize_t n = ::recv(klient_, Bajty.data() + mam, Ile - mam, 0);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        mam += static_cast<std::size_t>(n);
    }
    return true;
}

// Header 02 2C 01 means 44 + 256 = 300 bytes, and one more is read for the end mark.
bool TSerwerTestowy::CzytajRamke(TOUArrayOfByte& Dane) {
    TOUArrayOfByte naglowek;
    if (!Czytaj(3, naglowek)) return false;
    EXPECT_EQ(naglowek[0], 0x02);
    const std::size_t dlugosc = naglowek[1] + 256u * naglowek[2];
    TOUArrayOfByte reszta;
    if (!Czytaj(dlugosc + 1, reszta)) return false;
    EXPECT_EQ(reszta.back(), 0x03);
    Dane.assign(reszta.begin(), reszta.end() - 1);
    return naglowek[0] == 0x02 && reszta.back() == 0x03;
}

// A close makes the socket readable with recv giving 0; a byte still waiting is consumed and gives
// false.
bool TSerwerTestowy::KlientZamknal() {
    pollfd p{klient_, POLLIN, 0};
    if (::poll(&p, 1, static_cast<int>(Limit.count())) != 1) return false;
    uint8_t b = 0;
    return ::recv(klient_, &b, 1, 0) == 0;
}

// The -1 keeps a second call from closing a descriptor number since reused.
void TSerwerTestowy::ZamknijKlienta() {
    if (klient_ >= 0) ::close(klient_);
    klient_ = -1;
}
