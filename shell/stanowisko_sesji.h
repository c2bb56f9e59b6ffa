#pragma once
// A computer-interlocking workstation as the session works it, whatever its
// kind ("EB3", "EB300", "C900"). The kind's row of the session's table makes
// the workstation with the steps of its own kind (its constructor, the
// network switch, the operator's name, the base day); the session then
// loads the post, sets the line blocks of this instance, links it to the
// station model and the line blocks, shows its windows, steps it and gives
// its field interface every section's state once the model runs. The
// workstation lives until the main window goes. User-interface thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/stream.h"
#include "desks/workstation/baza_g.h"

class TORVAForm;

class TOknoGlowne;

class TStanowiskoSesji {
public:
    virtual ~TStanowiskoSesji() = default;
    // The screen-desk base: the interlocking, the field interface, the board.
    virtual TMNBazG& Baza() = 0;
    // Loads the post's files; Sciezka is the station archive's path without
    // ".ors" (the data root's "post/" and the post's id).
    virtual void WczytajPost(const std::string& Sciezka) = 0;
    // Links the workstation to the station model and the line blocks (its
    // own linking, which may add to the base's).
    virtual void Podlacz(TSRK* SRK, TLBL* LBL) = 0;
    // Shows every window of the workstation.
    virtual void PokazOkna() = 0;
    // The per-step call: the step's simulated and real milliseconds and the
    // simulated time.
    virtual void Krok(int32_t dt, int32_t dtr, double Czas) = 0;
    // The simulation's start day, for the dates the workstation shows; a
    // workstation without dates ignores it.
    virtual void UstawDzien(int32_t Dzien) = 0;
    // Where the workstation's repetition telegrams go (network mode); a
    // workstation without them ignores it.
    virtual void PodlaczTxPowt(std::function<void(const TOUArrayOfByte& Dane)> Odbiorca) = 0;
    // The logged-in operator after a change of the dispatcher's name; a
    // workstation that shows no operator is not told.
    virtual void UstawOperatora(const std::string& Nazwa) = 0;
    // Clears the workstation's event and alarm lists, or its event register.
    virtual void KasujZdarzenia() = 0;
    // The workstation's record of the saved state; the reader raises for a
    // record of another post and answers false for one that does not fit.
    virtual void ZapisStanu(TStream& Strumien) = 0;
    virtual bool OdczytStanu(TStream& Strumien) = 0;
    // The workstation's windows as the window manager sees them, in order;
    // none without the windows layer.
    virtual std::vector<TORVAForm*> Formy() = 0;
};

// The session's operations of a workstation class T that has them under
// these names.
template <class T>
class TStanowiskoSesjiZ final : public TStanowiskoSesji {
public:
    explicit TStanowiskoSesjiZ(std::unique_ptr<T> Stanowisko) : FS(std::move(Stanowisko)) {}
    T& Stanowisko() { return *FS; }
    TMNBazG& Baza() override { return *FS; }
    void WczytajPost(const std::string& Sciezka) override { FS->WczytajPost(Sciezka); }
    void Podlacz(TSRK* SRK, TLBL* LBL) override { FS->Podlacz(SRK, LBL); }
    void PokazOkna() override { FS->PokazOkna(); }
    void Krok(int32_t dt, int32_t dtr, double Czas) override { FS->Krok(dt, dtr, Czas); }
    void UstawDzien(int32_t Dzien) override
    {
        if constexpr (requires(T& t) { t.UstawDzien(Dzien); })
            FS->UstawDzien(Dzien);
    }
    void PodlaczTxPowt(std::function<void(const TOUArrayOfByte& Dane)> Odbiorca) override
    {
        if constexpr (requires(T& t) { t.OnTxPowt; })
            FS->OnTxPowt = [Odbiorca](auto*, const TOUArrayOfByte& Dane) { Odbiorca(Dane); };
    }
    void UstawOperatora(const std::string& Nazwa) override
    {
        if constexpr (requires(T& t) { t.UstawOperatora(Nazwa); })
            FS->UstawOperatora(Nazwa);
    }
    void KasujZdarzenia() override
    {
        if constexpr (requires(T& t) { t.KasujZdarzenia(); })
            FS->KasujZdarzenia();
        else if constexpr (requires(T& t) { t.KasujRejestr(); })
            FS->KasujRejestr();
    }
    void ZapisStanu(TStream& Strumien) override
    {
        if constexpr (requires(T& t) { t.ZapisStanu(Strumien); })
            FS->ZapisStanu(Strumien);
    }
    bool OdczytStanu(TStream& Strumien) override
    {
        if constexpr (requires(T& t) { t.OdczytStanu(Strumien); })
            return FS->OdczytStanu(Strumien);
        else
            return true;
    }
    std::vector<TORVAForm*> Formy() override
    {
        if constexpr (requires(T& t) { t.Widok(); }) {
            if (auto* w = FS->Widok()) return w->Formy();
        }
        return {};
    }

private:
    std::unique_ptr<T> FS;
};

// One kind of workstation post: the post's kind (FUsrk, else the part of
// the post's id after its last "_") and how the session makes its
// workstation.
struct TWierszStanowiska {
    std::string Rodzaj;
    std::function<std::unique_ptr<TStanowiskoSesji>(TOknoGlowne& Okno)> Utworz;
};

// The kinds of workstation this program has, one row each.
std::vector<TWierszStanowiska> RodzajeStanowisk();
