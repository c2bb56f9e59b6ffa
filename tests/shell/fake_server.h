#pragma once
// A simulation server for the link tests: it listens on a loopback port,
// takes one client at a time, writes raw bytes or framed messages to it and
// reads what the client sends, every wait bounded by a deadline.

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "core/types.h"

class TSerwerTestowy {
public:
    // The time each wait below allows.
    static constexpr std::chrono::milliseconds Limit{5000};

    // Listens on 127.0.0.1 at the port (0: one the system chooses).
    explicit TSerwerTestowy(uint16_t Port = 0);
    ~TSerwerTestowy();
    TSerwerTestowy(const TSerwerTestowy&) = delete;
    TSerwerTestowy& operator=(const TSerwerTestowy&) = delete;

    uint16_t Port() const { return port_; }
    // A loopback port on which nothing listens (taken and given back).
    static uint16_t WolnyPort();

    // Takes the next client (closing the one before); false when none came.
    bool Przyjmij();
    // Writes the bytes to the client.
    void Wyslij(const TOUArrayOfByte& Bajty);
    void Wyslij(const std::string& Tekst);
    // Writes the payload as one frame: 0x02, its length, it, 0x03.
    void WyslijRamke(const TOUArrayOfByte& Dane);
    // Reads exactly Ile bytes; false when they did not come in time.
    bool Czytaj(std::size_t Ile, TOUArrayOfByte& Bajty);
    // Reads one frame and gives its payload; false (with a failed
    // expectation) when what came is not a whole frame.
    bool CzytajRamke(TOUArrayOfByte& Dane);
    // The client has closed its side (the next read finds the end).
    bool KlientZamknal();
    // Closes the client's connection.
    void ZamknijKlienta();

private:
    int nasluch_ = -1;
    int klient_ = -1;
    uint16_t port_ = 0;
};

// A frame as the link writes it.
TOUArrayOfByte Ramka(const TOUArrayOfByte& Dane);
