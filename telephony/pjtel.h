#pragma once
// TPJTel, the voice link between players of a networked session: it starts
// an outside console SIP agent as a child process with pipes and drives it
// by its console lines ("m" and "sip:" + address to call, "h" to hang up,
// "V" and two levels, "dq" to ask the call's state), reading its output for
// "Ready: Success", "Call ... state changed to CONFIRMED", "Call ... is
// DISCONNECTED" and "No current call". It keeps its own picture of the call
// (wanted and confirmed), paces its lines so that the agent is never
// flooded, holds requests while a call settles, retries hang-ups, polls the
// state while the two pictures disagree and logs everything under "PJTel".
//
// The agent is reached through a replaceable process (POSIX spawn and pipes
// by default). Krok runs on a 100 ms wall-clock timer of the caller's; all
// countdowns are milliseconds of it. User-interface thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "core/types.h"

// A child process with its standard input and output as pipes.
class TProcesSIP {
public:
    virtual ~TProcesSIP() = default;
    // Starts the program (an absolute path) with the arguments; false when
    // it cannot be started.
    virtual bool Uruchom(const std::string& Program, const TOUArrayOfString& Argumenty) = 0;
    virtual bool Dziala() = 0;
    // What the process wrote and was not read yet (without waiting).
    virtual std::string Czytaj() = 0;
    // False when the bytes cannot be written.
    virtual bool Pisz(const std::string& Tekst) = 0;
    // Ends the process (SIGTERM, then SIGKILL).
    virtual void Zakoncz() = 0;
};

// The process of the link: POSIX (posix_spawn, pipes, no shell) unless a
// test puts another factory here.
std::function<std::unique_ptr<TProcesSIP>()>& PJTelFabrykaProcesu();
std::unique_ptr<TProcesSIP> NowyProcesPosix();

// The device lists of "Wlacz" (wave-in then wave-out names); replaceable
// for tests.
std::function<TOUArrayOfString()>& PJTelUrzadzeniaWejscia();
std::function<TOUArrayOfString()>& PJTelUrzadzeniaWyjscia();

class TPJTel {
public:
    static constexpr int32_t Okres = 100;  // ms of the timer

    TPJTel();
    // Ends the agent when it runs.
    ~TPJTel();
    TPJTel(const TPJTel&) = delete;
    TPJTel& operator=(const TPJTel&) = delete;

    // Starts the agent with its arguments; "ERR! TPJTel.Wlacz: warunki
    // niespełnione - anulowano" when it runs already or the file is missing.
    void Wlacz(const std::string& Program, const std::string& PlikNagrania, bool AutoPetla,
               const std::string& UrzWejscia, const std::string& UrzWyjscia);
    void Polacz(const std::string& Adres);
    void Rozlacz();
    // Hangs up at once, whatever is pending.
    void WRozl();
    // The other side hung up.
    void ORozl();
    void Glosnosc(float Mikrofon, float Glosnik);
    // One timer tick.
    void Krok();

    bool Gotowy() const { return FGotowy; }
    bool Chciane() const { return FChciane; }
    bool Potwierdzone() const { return FPotwierdzone; }
    const std::string& Oczekujace() const { return FOczekujace; }
    const std::string& Biezacy() const { return FBiezacy; }
    const TOUArrayOfString& Kolejka() const { return FKolejka; }
    int32_t Uspokojenie() const { return FUspokojenie; }
    bool Dziala() const;

private:
    void Linia(const std::string& L);
    void Zakolejkuj(const std::string& L) { FKolejka.push_back(L); }

    std::unique_ptr<TProcesSIP> FProces;
    bool FWidzianoDzialanie = false;
    bool FWidzianoWyjscie = false;
    bool FGotowy = false;
    std::string FOczekujace;
    bool FChciane = false;
    bool FPotwierdzone = false;
    std::string FBiezacy;
    float FMikrofon = 1.0f;
    float FGlosnik = 1.0f;
    std::string FResztka;  // a line not ended yet
    TOUArrayOfString FKolejka;
    int32_t FCzekanieWejscia = 0;
    int32_t FUspokojenie = 0;
    int32_t FStraz = 0;
    int32_t FCzekanieZapytania = 0;
    int32_t FPonowienieRozl = 0;
    int32_t FZapytania = 0;
    bool FEcho = false;
};
