#pragma once
// TSWDR: the dispatcher-support model behind the screen "VIVA - SWDR"
// (timetable/swdr_forma.h). It owns the screen, answers its requests from
// the timetable (the trains at a station within half a day of now, a
// train's description and route) and applies the times entered on it to the
// run-time trains; without a timetable it passes the requests on to its own
// events. Once a minute of simulated time it moves on the forecast
// departures of trains held by a stop order at its stations.
//
// Times are days from timetable day 0, delays minutes. User-interface
// thread only.

#include <cstdint>
#include <functional>
#include <string>

#include "core/colors.h"
#include "core/types.h"
#include "timetable/mrj.h"
#include "timetable/swdr_forma.h"

class TSWDR {
public:
    // The screen's real-time clock as TFormSWDR takes it.
    explicit TSWDR(std::function<int64_t()> ZegarRzeczywisty = nullptr);
    TSWDR(const TSWDR&) = delete;
    TSWDR& operator=(const TSWDR&) = delete;

    // The requests passed on while there is no timetable.
    TFSWDROnZOdswWykaz OnZOdswWykaz;
    TFSWDROnZOdswInfo OnZOdswInfo;
    TFSWDROnZOdswTrasa OnZOdswTrasa;
    TFSWDROnWprCzas OnWprCzas;

    TMRJ* FMRJ = nullptr;
    bool FWprDoModelu = true;
    bool FUruchamiaj = true;
    bool FSkonfigurowany = false;
    double FCzas = 0.0;
    int32_t FOdliczanie = 60000;
    std::string FOstatniPost;
    std::string FOstatniSkrot;

    TFormSWDR& Okno() { return FOkno; }
    const TFormSWDR& Okno() const { return FOkno; }

    // Writes the screen's settings (year <= 0: this year; stations in pairs,
    // an unpaired last text dropped; a null timetable keeps the earlier one)
    // and applies them.
    void Konfiguruj(int32_t Rok, int32_t Data, const TOUArrayOfString& StacjeSWDR, bool WprowadzanieCzasow,
                    bool TrasaPelna, bool TrasaSkrocona, TMRJ* MRJ, bool WprDoModelu, bool Uruchamiaj,
                    bool PoprawaBezPytania, bool OknoNiemodalne);
    void UstawDate(int32_t Data);
    // The light or the dark colour scheme of the screen.
    void UstawKolory(bool Ciemne);
    // Shows the screen (configured with the defaults when it was not), at
    // (X, Y) unless both are -1.
    void Pokaz(int32_t X, int32_t Y);
    // The screen's step, then the stop-order pass once a minute.
    void Krok(int32_t Ms, int32_t RealMs, double Teraz);
    // After a saved state was loaded: the list is asked for within Ms.
    void UstawPoOdczycie(int32_t Ms);

    // The handlers of the screen's requests.
    void FFZOdswWykaz(TFormSWDR* Sender, const std::string& post);
    void FFZOdswInfo(TFormSWDR* Sender, const std::string& numer, int32_t dzienur, const std::string& post);
    void FFZOdswTrasa(TFormSWDR* Sender, const std::string& numer, int32_t dzienur);
    bool FFZWprCzas(TFormSWDR* Sender, const std::string& post, const std::string& numer, int32_t dzienur,
                    float opprz, float opodj, bool stoj);

private:
    // The timetable train of a number on a day: by its own number, or by a
    // number given at one of its points; -1 none.
    int32_t FZnajdzTrase(const std::string& Numer, int32_t Dzien) const;
    // The last point of train n at the named post; -1 none.
    int32_t FPunktNaPoscie(int32_t n, const std::string& Post) const;
    void FPrzetworzPostoje();
    // The planned stop's texts for a row or route point that has both an
    // arrival and a departure.
    void FPostoj(int32_t f, int32_t n, int32_t l, double Prz, double Odj, std::string& Obl, std::string& Zam,
                 std::string& Typ) const;
    std::string FBezPostoju() const;

    TFormSWDR FOkno;
};
