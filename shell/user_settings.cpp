// The user settings: defaults, the settings file, the saved-state record,
// the window's controls and its buttons.

#include "shell/user_settings.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <utility>

#include "core/ini_file.h"
#include "core/messages.h"
#include "core/state_fields.h"
#include "core/utils.h"

namespace {

constexpr const char* kSekcja = "Ustawienia";

// A slider position: rounded (halves to even) and kept within 0..10; a value
// that is no number stands at 0.
int32_t Pozycja(double x) {
    // Must come before the clamp: NaN passes through std::clamp, and converting it to an integer
    // is undefined.
    if (std::isnan(x)) return 0;
    // Limited before the conversion, so an infinite or huge value gives 0 or 10 and cannot
    // overflow the integer.
    return static_cast<int32_t>(std::clamp(std::nearbyint(x), 0.0, 10.0));
}

// A setting of a check box or a slider: its key in the settings file, its
// control, and its field (a Boolean, or a value with the slider's formulas).
struct TPoleUstawien {
    const char* KluczPliku;
    int32_t Klucz;
    // Set for a check box and null for a slider; the loops over kPola choose the kind by this
    // pointer alone. For a slider Wartosc and both functions must therefore be set.
    bool TPUstaw::*Flaga;
    float TPUstaw::*Wartosc;
    float (*ZPozycji)(int32_t);
    int32_t (*Pozycja)(float);
};

// Makes a check box entry; the slider members stay null and are never used for it.
constexpr TPoleUstawien Flaga(const char* KluczPliku, int32_t Klucz, bool TPUstaw::*Pole) {
    return {KluczPliku, Klucz, Pole, nullptr, nullptr, nullptr};
}

// In the order of the settings file, after the surname and the interval.
const TPoleUstawien kPola[] = {
    {"Usterki", TPUstaw::kUsterki, nullptr, &TPUstaw::Usterki, &TPUstaw::UsterkiZPozycji, &TPUstaw::PozycjaUsterek},
    {"Opoznienia", TPUstaw::kOpozn, nullptr, &TPUstaw::Opozn, &TPUstaw::WspolczynnikZPozycji,
     &TPUstaw::PozycjaWspolczynnika},
    {"RuchDod", TPUstaw::kRuchDod, nullptr, &TPUstaw::RuchDod, &TPUstaw::WspolczynnikZPozycji,
     &TPUstaw::PozycjaWspolczynnika},
    Flaga("PrzCtrl", TPUstaw::kPrzCtrl, &TPUstaw::PrzCtrl),
    Flaga("BezzwlUsuwUst", TPUstaw::kBezZwUU, &TPUstaw::BezZwUU),
    Flaga("Rejsrk", TPUstaw::kRejSrk, &TPUstaw::RejSrk),
    Flaga("PotwTel", TPUstaw::kPotwTresc, &TPUstaw::PotwTresc),
    Flaga("GodzDPoz", TPUstaw::kGodzDPoz, &TPUstaw::GodzDPoz),
    Flaga("UzupGodz", TPUstaw::kUzupGodz, &TPUstaw::UzupGodz),
    Flaga("BezTelKoniec", TPUstaw::kWylKoniec, &TPUstaw::WylKoniec),
    Flaga("BezPowtTel", TPUstaw::kNiePowtTel, &TPUstaw::NiePowtTel),
    {"Glosnosc", TPUstaw::kGlosnosc, nullptr, &TPUstaw::Glosnosc, &TPUstaw::GlosnoscZPozycji,
     &TPUstaw::PozycjaGlosnosci},
    Flaga("SygnalRadio", TPUstaw::kSygnRadio, &TPUstaw::SygnRadio),
    Flaga("CiemneTlo", TPUstaw::kCiemneTlo, &TPUstaw::CiemneTlo),
};

}  // namespace

// Only sets the defaults; the file is not read until Wczytaj or Odswiez is called.
TPUstaw::TPUstaw(std::string PlikUstawien) : FPlikUstawien(std::move(PlikUstawien)) { Domyslne(); }

// Takes ownership of the view and destroys the one before. Null is allowed: the code that uses the
// view tests for it.
void TPUstaw::UstawWidok(std::unique_ptr<TPUstawWidok> Widok) { FWidok = std::move(Widok); }

// Changes the fields only and announces nothing, so callers add Zmiana and ZmianaGlosn where the
// change has to take effect.
void TPUstaw::Domyslne() {
    Nazwisko.clear();
    // In minutes; 0 means that the interval is switched off.
    ZapisCo = 15;
    // A factor of 1 is the middle of its slider, position 5.
    Usterki = 1.0f;
    Opozn = 1.0f;
    RuchDod = 1.0f;
    PrzCtrl = false;
    BezZwUU = false;
    RejSrk = true;
    PotwTresc = true;
    GodzDPoz = false;
    UzupGodz = false;
    WylKoniec = false;
    NiePowtTel = false;
    Glosnosc = 1.0f;
    SygnRadio = true;
    CiemneTlo = false;
}

// ---- Slider positions ----

float TPUstaw::UsterkiZPozycji(int32_t p) {
    // Cubic scale with 1 in the middle: position 0 gives 0, 1 gives 0.008, 5 gives 1 and 10 gives
    // 8.
    const float x = static_cast<float>(p) / 5.0f;
    return x * x * x;
}

// The inverse, rounded to a whole position, so values between positions shift: 0.5 gives 0.794 * 5
// = 3.97, position 4, which stands for 0.512.
int32_t TPUstaw::PozycjaUsterek(float v) { return Pozycja(std::cbrt(static_cast<double>(v)) * 5.0); }

float TPUstaw::WspolczynnikZPozycji(int32_t p) {
    // Square scale: position 0 gives 0, 5 gives 1 and 10 gives 4.
    const float x = static_cast<float>(p) / 5.0f;
    return x * x;
}

// The value 2 gives 1.414 * 5 = 7.07, position 7, which stands for 1.96. A negative value has no
// real root and ends at position 0.
int32_t TPUstaw::PozycjaWspolczynnika(float v) { return Pozycja(std::sqrt(static_cast<double>(v)) * 5.0); }

float TPUstaw::GlosnoscZPozycji(int32_t p) { return static_cast<float>(p) / 10.0f; }

// 0.25 gives 2.5 and is rounded to the even position 2, that is 0.2.
int32_t TPUstaw::PozycjaGlosnosci(float v) { return Pozycja(static_cast<double>(v) * 10.0); }

// ---- Settings file ----

void TPUstaw::Wczytaj() {
    const TIniFile ini(FPlikUstawien);
    // The current value is passed as the default, so a key missing from the file leaves its
    // setting alone. Here and below nothing is announced; Odswiez does that.
    Nazwisko = ini.ReadString(kSekcja, "Nazwisko", Nazwisko);
    ZapisCo = ini.ReadInteger(kSekcja, "ZapisujCo", ZapisCo);
    for (const TPoleUstawien& p : kPola) {
        if (p.Flaga != nullptr) {
            this->*p.Flaga = ini.ReadBool(kSekcja, p.KluczPliku, this->*p.Flaga);
            continue;
        }
        // A slider's value changes only with a position in the file, so a
        // missing key keeps the value as it is, not rounded to a position.
        constexpr int32_t kBrak = INT32_MIN;
        const int32_t pozycja = ini.ReadInteger(kSekcja, p.KluczPliku, kBrak);
        if (pozycja != kBrak) this->*p.Wartosc = p.ZPozycji(pozycja);
    }
}

void TPUstaw::Zapisz() {
    TIniFile ini(FPlikUstawien);
    ini.CacheUpdates = true;
    ini.WriteString(kSekcja, "Nazwisko", Nazwisko);
    ini.WriteInteger(kSekcja, "ZapisujCo", ZapisCo);
    for (const TPoleUstawien& p : kPola) {
        if (p.Flaga != nullptr) {
            ini.WriteBool(kSekcja, p.KluczPliku, this->*p.Flaga);
        } else {
            // The file holds the position and not the value, so a value between two positions
            // comes back rounded after the next reading.
            ini.WriteInteger(kSekcja, p.KluczPliku, p.Pozycja(this->*p.Wartosc));
        }
    }
    ini.UpdateFile();
}

void TPUstaw::Odswiez(const std::string& Nazwa) {
    Wczytaj();
    // Comes after the reading, which would otherwise replace the given name. An empty name keeps
    // the one from the file.
    if (!Nazwa.empty()) Nazwisko = Nazwa;
    Zmiana();
    ZmianaGlosn();
}

// Like Odswiez but from the defaults; the settings file is neither read nor written.
void TPUstaw::UstawDomyslne(const std::string& Nazwa) {
    Domyslne();
    if (!Nazwa.empty()) Nazwisko = Nazwa;
    Zmiana();
    ZmianaGlosn();
}

// ---- Saved state ----

template <class TPola>
void TPUstaw::PolaStanu(TPola& P) {
    // One list of fields serves both writing and reading, so the two cannot drift apart. The order
    // and types here are the format of the record: moving, adding or removing a field makes older
    // records unreadable. Volume, radio sound and dark background are not part of it.
    P.Tekst(Nazwisko);
    P.I32(ZapisCo);
    P.F32(Usterki);
    P.F32(Opozn);
    P.F32(RuchDod);
    for (bool* b : {&PrzCtrl, &BezZwUU, &RejSrk, &PotwTresc, &GodzDPoz, &UzupGodz, &WylKoniec, &NiePowtTel}) P.B(*b);
}

void TPUstaw::ZapisStanu(TStream& Strumien) {
    TZapisPol pola(Strumien);
    PolaStanu(pola);
}

void TPUstaw::OdczytStanu(TStream& Strumien) {
    // The fields are read in place; a record that breaks off puts back the
    // settings as they were.
    TMemoryStream przed;
    // The copy is made before the first field is read, with the same list of fields, so it covers
    // everything that reading can change.
    ZapisStanu(przed);
    try {
        TOdczytPol pola(Strumien);
        PolaStanu(pola);
    } catch (const EStreamError&) {
        // Writing left the position at the end of the copy; it must go back to the start before
        // the fields are read again.
        przed.SetPosition(0);
        TOdczytPol pola(przed);
        PolaStanu(pola);
        // The caller learns of the failure only after the old settings are back. A successful
        // reading calls neither Zmiana nor ZmianaGlosn.
        throw EORVAError("TPUstaw.OdczytStanu: błąd odczytu stanu");
    }
}

// ---- The window ----

const std::vector<TKontrolkaUstawien>& TPUstaw::UkladOkna() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const std::vector<TKontrolkaUstawien> uklad = [] {
        using R = TRodzajKontrolkiUstawien;
        std::vector<TKontrolkaUstawien> t;
        // Controls sit on a grid of 8-pixel columns and 10-pixel rows.
        const auto etykieta = [&t](int32_t Kolumna, int32_t Wiersz, const char* Tekst) {
            // Width and height 0 leave the size to the window. Column 23, row 4 gives x = 184, y =
            // 42.
            t.push_back({R::Etykieta, 0, Tekst, 8 * Kolumna, 10 * Wiersz + 2, 0, 0});
        };
        const auto edycja = [&t](int32_t Klucz, int32_t Kolumna, int32_t Wiersz, int32_t Kolumny) {
            t.push_back({R::Edycja, Klucz, "", 8 * Kolumna, 10 * Wiersz - 1, 8 * Kolumny, 0});
        };
        const auto pole = [&t](int32_t Klucz, int32_t Wiersz, const char* Tekst) {
            t.push_back({R::Pole, Klucz, Tekst, 8, 10 * Wiersz, 0, 0});
        };
        // Adds four controls: the caption, the slider from x = 156 to 281, and the labels of its
        // two ends at x = 136 and 280.
        const auto suwak = [&](int32_t Klucz, int32_t Wiersz, const char* Tekst, const char* Dol) {
            etykieta(1, Wiersz, Tekst);
            t.push_back({R::Suwak, Klucz, "", 156, 10 * Wiersz, 125, 0});
            etykieta(17, Wiersz, Dol);
            etykieta(35, Wiersz, "max");
        };
        const auto przycisk = [&t](int32_t Klucz, int32_t Left, const char* Tekst) {
            t.push_back({R::Przycisk, Klucz, Tekst, Left, 450, 90, 25});
        };
        etykieta(1, 1, "Dyżurny ruchu:");
        edycja(kNazwisko, 17, 1, 20);
        pole(kZapisCo, 4, "Zapisuj stan co:");
        // Shares its key with the check box before it; that works because each kind of control has
        // its own values.
        edycja(kZapisCo, 17, 4, 5);
        etykieta(23, 4, "min");
        suwak(kUsterki, 8, "Usterki:", "wył.");
        suwak(kOpozn, 11, "Opóźnienia:", "wył.");
        suwak(kRuchDod, 14, "Ruch pociągów dod.:", "brak");
        pole(kPrzCtrl, 18, "Obsługa plombowanych przycisków pulpitu z Ctrl");
        pole(kBezZwUU, 20, "Bezzwłoczne usuwanie usterek");
        pole(kRejSrk, 22, "Rejestrowanie stanów urządzeń srk");
        pole(kPotwTresc, 25, "Okno potwierdzenia telefonogramu");
        pole(kGodzDPoz, 27, "Podawanie godziny dania pozwolenia");
        pole(kUzupGodz, 29, "Ciągłe uzupełnianie pola godziny");
        pole(kWylKoniec, 31, "Pomiń słowo \"Koniec\"");
        pole(kNiePowtTel, 33, "Pomiń powtarzanie telefonogramów");
        suwak(kGlosnosc, 37, "Głośność:", "wył.");
        pole(kSygnRadio, 40, "Dźwięk przy radiotelefonogramie");
        pole(kCiemneTlo, 42, "Ciemne tło podglądu");
        przycisk(kOK, 22, "OK");
        przycisk(kZapamietaj, 112, "Zapamiętaj");
        przycisk(kReset, 202, "Reset");
        return t;
    }();
    return uklad;
}

void TPUstaw::Pokaz() {
    TKontrolki& k = FKontrolki;
    k.Edycja[kNazwisko] = Nazwisko;
    // An interval of 0 or less shows as an unticked box with an empty field; Pobierz turns that
    // back into 0.
    k.Pole[kZapisCo] = ZapisCo > 0;
    k.Edycja[kZapisCo] = ZapisCo > 0 ? std::to_string(ZapisCo) : std::string();
    for (const TPoleUstawien& p : kPola) {
        if (p.Flaga != nullptr) {
            k.Pole[p.Klucz] = this->*p.Flaga;
        } else {
            // A slider set from here acts as a moved one.
            SuwakZmieniony(p.Klucz, p.Pozycja(this->*p.Wartosc));
        }
    }
    // The control values are filled even without a view.
    if (!FWidok) return;
    // Before the window is shown, so it opens with current values; an open window is refreshed
    // too.
    FWidok->KontrolkiZmienione();
    if (!FWidok->Widoczne()) FWidok->Pokaz();
}

// Copies the control values, filled earlier by Pokaz and changed by the user, into the settings.
// It announces nothing.
void TPUstaw::Pobierz() {
    const TKontrolki& k = FKontrolki;
    Nazwisko = k.Edycja[kNazwisko];
    int32_t minuty = 0;
    // The box must be ticked and the text a number above 0: ticked with "20" gives 20, while
    // unticked, "abc" or "-5" give 0.
    ZapisCo = k.Pole[kZapisCo] && TryStrToInt(k.Edycja[kZapisCo], minuty) && minuty > 0 ? minuty : 0;
    for (const TPoleUstawien& p : kPola) {
        if (p.Flaga != nullptr) {
            this->*p.Flaga = k.Pole[p.Klucz];
        } else {
            // Even an untouched slider writes its position's value back, so 0.5 for Usterki
            // becomes 0.512.
            this->*p.Wartosc = p.ZPozycji(k.Suwak[p.Klucz]);
        }
    }
}

// Looks at the edit field and not at Nazwisko, since it runs before Pobierz; a refusal thus leaves
// the settings unchanged.
bool TPUstaw::NazwiskoPodane() {
    if (!FKontrolki.Edycja[kNazwisko].empty()) return true;
    MsgBox(Podpis, "Należy wprowadzić nazwisko.", MB_ICONERROR);
    return false;
}

void TPUstaw::PrzyciskKlik(int32_t Klucz) {
    switch (Klucz) {
        // Puts the settings into effect and closes the window, but does not write the file.
        case kOK:
            if (!NazwiskoPodane()) return;
            Pobierz();
            Zmiana();
            ZmianaGlosn();
            if (FWidok) FWidok->Zamknij();
            break;
        case kZapamietaj:
            if (!NazwiskoPodane()) return;
            Pobierz();
            Zmiana();
            ZmianaGlosn();
            // Last, so that when the file cannot be written the settings are already in effect;
            // the exception goes on to the caller.
            Zapisz();
            break;
        case kReset:
            // The other settings reach the modules only with OK or
            // "Zapamiętaj"; the volume follows its slider at once.
            Domyslne();
            // Brings the defaults into the controls. The name is now empty, so OK and "Zapamiętaj"
            // refuse until one is entered.
            Pokaz();
            break;
        default:
            break;
    }
}

void TPUstaw::SuwakZmieniony(int32_t Klucz, int32_t Pozycja) {
    // Keys run from 1 to kLiczbaKluczy - 1, and others would index outside the array. An unchanged
    // position ends here, so the volume is not announced twice.
    if (Klucz <= 0 || Klucz >= kLiczbaKluczy || FKontrolki.Suwak[Klucz] == Pozycja) return;
    FKontrolki.Suwak[Klucz] = Pozycja;
    // The other sliders only note their position; Pobierz turns it into a value later.
    if (Klucz != kGlosnosc) return;
    Glosnosc = GlosnoscZPozycji(Pozycja);
    ZmianaGlosn();
}

void TPUstaw::Zmiana() {
    // The handler is optional; without one the change is simply not announced.
    if (OnZmiana) OnZmiana(this);
}

void TPUstaw::ZmianaGlosn() {
    if (OnZmianaGlosn) OnZmianaGlosn(this);
}
