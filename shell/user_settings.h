#pragma once
// The user's personal settings (TPUstaw): the dispatcher's surname, the
// interval of the automatic save, the factors of faults, delays and extra
// trains, the behaviour of desks, telephone messages and the situation view,
// and the master volume. They live in the section "Ustawienia" of the user
// settings file "orva.ini", take part in saved states (all but the volume,
// the radio sound and the dark background) and are edited in the small tool
// window "Ustawienia", whose controls this class lays out and fills; the
// window itself (shell/ui/user_settings_window.h) implements TPUstawWidok,
// mirrors the control values kept here and forwards the user's actions.
//
// The controls are tied to the settings by a key number only (the control
// table below): the edit, check box and slider values are kept per key.
// Slider positions run from 0 to 10; a value computed from a position is not
// limited, a position computed from a value is.
//
// Two events tell the main window: OnZmiana (the settings changed, it passes
// them to the modules) and OnZmianaGlosn (the volume changed).
//
// User-interface thread only.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/stream.h"

class TPUstaw;

using TPUstawEvent = std::function<void(TPUstaw* Sender)>;

// Kinds of the window's controls.
enum class TRodzajKontrolkiUstawien { Etykieta, Edycja, Pole, Suwak, Przycisk };

// One control of the settings window: kind, key (0 for the plain labels),
// caption or text, and its place in pixels of the client area; a width or
// height of 0 leaves the control its natural size.
struct TKontrolkaUstawien {
    TRodzajKontrolkiUstawien Rodzaj;
    int32_t Klucz;
    std::string Tekst;
    int32_t Left;
    int32_t Top;
    int32_t Width;
    int32_t Height;
};

// What the settings need of their window.
class TPUstawWidok {
public:
    virtual ~TPUstawWidok() = default;
    virtual bool Widoczne() const = 0;
    // Shows the window, not modally.
    virtual void Pokaz() = 0;
    // Hides the window; it can be shown again.
    virtual void Zamknij() = 0;
    // The control values of TPUstaw::Kontrolki changed.
    virtual void KontrolkiZmienione() = 0;
};

class TPUstaw {
public:
    // Keys of the interactive controls.
    enum : int32_t {
        kNazwisko = 1,
        kZapisCo = 2,
        kUsterki = 3,
        kOpozn = 4,
        kRuchDod = 5,
        kPrzCtrl = 6,
        kBezZwUU = 7,
        kRejSrk = 8,
        kPotwTresc = 9,
        kGodzDPoz = 10,
        kUzupGodz = 11,
        kWylKoniec = 12,
        kNiePowtTel = 13,
        kGlosnosc = 14,
        kSygnRadio = 15,
        kCiemneTlo = 16,
        kOK = 17,
        kZapamietaj = 18,
        kReset = 19,
        kLiczbaKluczy = 20
    };
    // The window's client size in pixels.
    static constexpr int32_t SzerokoscOkna = 312;
    static constexpr int32_t WysokoscOkna = 484;
    // The window's caption, also of its error box.
    static constexpr const char* Podpis = "Ustawienia";

    // Values of the window's interactive controls, by key.
    struct TKontrolki {
        std::array<std::string, kLiczbaKluczy> Edycja;
        std::array<bool, kLiczbaKluczy> Pole{};
        std::array<int32_t, kLiczbaKluczy> Suwak{};
    };

    // The defaults; PlikUstawien is the user settings file ("orva.ini" in
    // the program folder).
    explicit TPUstaw(std::string PlikUstawien);
    TPUstaw(const TPUstaw&) = delete;
    TPUstaw& operator=(const TPUstaw&) = delete;

    // The window; nullptr for none (the controls are kept all the same).
    void UstawWidok(std::unique_ptr<TPUstawWidok> Widok);
    TPUstawWidok* Widok() const { return FWidok.get(); }

    // Every setting to its default.
    void Domyslne();
    // The settings into the controls, then the window shown when hidden.
    void Pokaz();
    // The controls back into the settings.
    void Pobierz();
    // Reads the settings file; a missing file or key keeps the setting.
    // Shows and fires nothing.
    void Wczytaj();
    // Writes every key to the settings file; raises EFOpenError when the
    // file cannot be written.
    void Zapisz();
    // Wczytaj; a non-empty name becomes Nazwisko; then both events.
    void Odswiez(const std::string& Nazwa);
    // Domyslne; a non-empty name becomes Nazwisko; then both events.
    void UstawDomyslne(const std::string& Nazwa);

    // The settings' record of a saved state.
    void ZapisStanu(TStream& Strumien);
    // Reads that record; a short or broken record raises EORVAError
    // "TPUstaw.OdczytStanu: błąd odczytu stanu" and changes nothing.
    void OdczytStanu(TStream& Strumien);

    // ---- The window's controls ----
    // A button (keys 17 to 19) clicked; other keys do nothing.
    void PrzyciskKlik(int32_t Klucz);
    // A slider moved (by the user or by filling the controls); the volume
    // slider sets Glosnosc and fires OnZmianaGlosn at once. A position that
    // does not change does nothing.
    void SuwakZmieniony(int32_t Klucz, int32_t Pozycja);
    const TKontrolki& Kontrolki() const { return FKontrolki; }
    // The window writes the user's edits and check boxes here.
    TKontrolki& Kontrolki() { return FKontrolki; }

    // The window's controls in the order they are made.
    static const std::vector<TKontrolkaUstawien>& UkladOkna();

    // ---- Slider positions (0..10) and values ----
    static float UsterkiZPozycji(int32_t p);
    static int32_t PozycjaUsterek(float v);
    // Delays and extra trains.
    static float WspolczynnikZPozycji(int32_t p);
    static int32_t PozycjaWspolczynnika(float v);
    static float GlosnoscZPozycji(int32_t p);
    static int32_t PozycjaGlosnosci(float v);

    TPUstawEvent OnZmiana;
    TPUstawEvent OnZmianaGlosn;

    std::string Nazwisko;
    int32_t ZapisCo = 15;  // minutes of simulated time; 0 or less: no automatic save
    float Usterki = 1.0f;
    float Opozn = 1.0f;
    float RuchDod = 1.0f;
    bool PrzCtrl = false;
    bool BezZwUU = false;
    bool RejSrk = true;
    bool PotwTresc = true;
    bool GodzDPoz = false;
    bool UzupGodz = false;
    bool WylKoniec = false;
    bool NiePowtTel = false;
    float Glosnosc = 1.0f;
    bool SygnRadio = true;
    bool CiemneTlo = false;

    const std::string& PlikUstawien() const { return FPlikUstawien; }

private:
    // The settings kept in a saved state, in their order, for both directions.
    template <class TPola>
    void PolaStanu(TPola& P);
    void Zmiana();
    void ZmianaGlosn();
    // OK and "Zapamiętaj" need a surname.
    bool NazwiskoPodane();

    std::string FPlikUstawien;
    TKontrolki FKontrolki;
    std::unique_ptr<TPUstawWidok> FWidok;
};
