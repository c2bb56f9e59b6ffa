#pragma once
// Automatic route setting: while switched on, TANP looks every 15000 ms of
// simulated time at the signals its definitions ("anp.txt") name; when a
// train stands before one of them at stop, it decides from the timetable
// whether the train is to be received or dispatched and asks the route
// interlocking to set the defined route by a console command "przeb" (or
// "przebm") for the prefix "MZG". Additional definitions set a route for a
// named train after it has waited. It also works the line blocks of the
// post at their end 1: while on, they grant permission by themselves, and
// every cycle it presses their keys where their indications call for it.
//
// TANP never touches the interlocking's model and keeps nothing across saved
// states. It is switched off at start; the console commands "ANP wlacz" and
// "ANP wylacz" switch it on and off. Without a station model nothing is
// done; without a timetable no timetable trains are handled; without a
// line-block manager no block is worked or checked. Logs under "ANP". Used
// from the user-interface thread only.

#include <cstdint>
#include <string>
#include <vector>

#include "core/types.h"
#include "interlocking/anp_services.h"

class TSRK;

// One "przebrj" line: a route for timetable trains.
struct TANPPrzebRJ {
    std::string Z;      // previous post of an arriving train
    std::string Do;     // the train's track here (arrival) or the next post (departure)
    std::string Przeb;  // the route's signals from its start signal on, separated by blanks
    int32_t Sygn = -1;  // the start signal (light signal of the station model); -1, -2 not found
    int32_t BLin = -1;  // line block whose state the route needs
    int32_t It = -1;    // track-vacancy section that must be free
    std::string OstPoc;  // the last train announced for this definition
};

// One "przebdod" line: a route for a named train that has waited.
struct TANPPrzebDod {
    std::string Poc;
    double Czas = -1.0;  // earliest time of day, days; -1 none
    int32_t Czekaj = 0;   // seconds the train must stand at the signal
    int32_t Czekano = 0;  // seconds counted so far
    bool Man = false;     // a shunting route
    std::string Przeb;
    int32_t Sygn = -1;
    int32_t BLin = -1;
    int32_t It = -1;
};

class TANP {
public:
    // The file of definitions, in the folder the caller names.
    static constexpr const char* kPlik = "anp.txt";
    static constexpr int32_t kCykl = 15000;  // ms of simulated time

    TANP();
    TANP(const TANP&) = delete;
    TANP& operator=(const TANP&) = delete;

    bool Wlaczony = false;
    std::string Post;  // the own post's name
    TSRK* SRK = nullptr;
    TANPRozklad* RJ = nullptr;
    TANPBLin* LBL = nullptr;
    int32_t Cykl = kCykl;  // countdown to the next cycle, ms
    std::vector<TANPPrzebRJ> PrzebRJ;
    std::vector<TANPPrzebDod> PrzebDod;
    // The distinct start signals of PrzebRJ in order of first appearance.
    TOUArrayOfInteger SygnObs;

    // Keeps the four references and reads "anp.txt" of Folder ("" the
    // working folder) when the file exists and both the station model and
    // the line-block manager are given; only the definitions of this post
    // count. A "przebdod" line with fewer than seven fields raises the
    // tokenizer's missing-field error.
    void WczytajPlik(const std::string& APost, TSRK* ASRK, TANPRozklad* ARJ, TANPBLin* ALBL,
                     const std::string& Folder);
    // The per-step call: console commands, then the cycle.
    void Krok(int32_t dt, int32_t dtr, double czas);

    // Tries a route: inside its time window (Czas in days, below 0 none),
    // with its section free and its line block ready, the command is logged
    // and queued for "MZG". True when queued.
    bool FNastawPrzeb(const std::string& Przeb, int32_t ItP, bool Man, int32_t BLinP, double Czas);
    // Whether the line block lets a train out; when it could after acting,
    // asks for it and answers false this time.
    bool FSprBLin(int32_t BLinP);

private:
    void Konsola();
    void WykonajCykl();
    void ObsluzBlokady();
    void ObsluzPociagiRJ();
    void ObsluzPrzebiegiDod();
    bool SygnStoj(int32_t Sygn) const;
    // The number of the train standing before the signal; empty when none.
    std::string PociagPrzedSygn(int32_t Sygn) const;
    void Zapowiedz(TANPPrzebRJ& D, const std::string& Tekst, const std::string& Numer, const std::string& Z,
                   const std::string& DoP, const std::string& Tor, const std::string& Odj);

    double czas_ = 0.0;  // the simulated time of the current step
};

// Whether a departure at time of day D0 (days) may be tried at time T: from
// 40 s before it for 0.4 day, the window running on past midnight.
bool ANPOknoOdjazdu(double D0, double T);
