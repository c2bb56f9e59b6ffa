#pragma once
// TEBPIP, the train-number queue window of the EB workstations: the list of
// train-number fields with their neighbours, the trains offered for
// insertion, and the queue of one field that the dispatcher edits (add,
// remove, move into a neighbouring field) and confirms. It knows nothing of
// the interlocking: it reads a field's numbers through OnSprNumeryPola
// (answered by UstawNumery) and writes them through OnZmienNumeryPola.
//
// The model holds the state of its three windows' controls (the check box,
// the field selector, the queue list, the train grid's current row, the
// target list) and their actions; the windows themselves come from the
// platform (EBPIPOkna, made on the first showing) and show that state. The
// two pickers are modal: their showing returns once they are closed. The
// type-ahead clock counts milliseconds and can be replaced. User-interface
// thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/stream.h"
#include "core/types.h"

class TEBPIP;

struct TEBPIPPole {
    std::string Prefiks;  // the name up to and including its last "_"
    std::string Nazwa;
    std::string Opis;     // the label the user sees
    TOUArrayOfString Lewe;
    TOUArrayOfString Prawe;
};

struct TEBPIPNumer {
    std::string Numer;
    std::string Opis;
    bool operator==(const TEBPIPNumer&) const = default;
};

struct TEBPIPPrzeniesienie {
    std::string Numer;        // emptied once the target's numbers came
    std::string Cel;
    bool Przod = false;       // the number enters the target at its front
    TOUArrayOfString Numery;  // the target's new numbers
};

using TEBPIPOnSprNumeryPola = std::function<void(TEBPIP* Sender, const std::string& Nazwa)>;
using TEBPIPOnZmienNumeryPola =
    std::function<void(TEBPIP* Sender, const std::string& Nazwa, const TOUArrayOfString& Numery)>;

// What TEBPIP asks of its windows.
class TEBPIPOkna {
public:
    virtual ~TEBPIPOkna() = default;
    // The queue window shown (not modal) or closed.
    virtual void PokazKolejke() = 0;
    virtual void ZamknijKolejke() = 0;
    // Closes whatever of the three windows is open.
    virtual void ZamknijWszystkie() = 0;
    // The train picker, modal: returns once it is closed.
    virtual void WybierzPociag() = 0;
    virtual void ZamknijWyborPociagu() = 0;
    // The target picker over Cele, modal: returns once it is closed.
    virtual void WybierzCel() = 0;
    virtual void ZamknijWyborCelu() = 0;
    // The controls' state changed.
    virtual void Odswiez() = 0;
};
using TEBPIPFabryka = std::function<std::unique_ptr<TEBPIPOkna>(TEBPIP& Pip)>;
TEBPIPFabryka& EBPIPOkna();

class TEBPIP {
public:
    TEBPIP();
    ~TEBPIP();
    TEBPIP(const TEBPIP&) = delete;
    TEBPIP& operator=(const TEBPIP&) = delete;

    TEBPIPOnSprNumeryPola OnSprNumeryPola;
    TEBPIPOnZmienNumeryPola OnZmienNumeryPola;
    std::function<void(TEBPIP* Sender)> OnZamknieto;
    // Milliseconds of the type-ahead's clock.
    std::function<uint64_t()> Zegar;

    // Adds a field unless one of that name or label exists.
    void DodajPole(const std::string& Nazwa, const std::string& Opis, const TOUArrayOfString& Lewe,
                   const TOUArrayOfString& Prawe);
    // Offers a train unless one of that number is offered.
    void DodajPociag(const std::string& Numer, const std::string& Opis);
    void KasujPociagi();
    // Opens the queue window on the field of that name.
    void Pokaz(const std::string& Nazwa);
    // The numbers of field Nazwa, the answer to OnSprNumeryPola.
    void UstawNumery(const std::string& Nazwa, const TOUArrayOfString& Numery);
    // The offered trains: their count, then number and description each.
    void ZapisStanu(TStream& Strumien) const;
    // Closes the windows, drops pending moves and takes the offered trains
    // read; raises EORVAError "TEBPIP.OdczytStanu: błąd odczytu stanu" for
    // a record that does not read (nothing changed then).
    bool OdczytStanu(TStream& Strumien);

    // ---- The controls ----
    std::vector<TEBPIPPole> Pola;
    std::vector<TEBPIPNumer> Pociagi;
    TOUArrayOfString Powiazane;
    std::vector<TEBPIPPrzeniesienie> Przeniesienia;
    bool Odswiezanie = false;
    bool Wymus = false;
    bool Zbieranie = false;
    bool Zatwierdzanie = false;
    std::string WybranyPociag;
    std::string WybranyCel;
    std::string PoleDoWybrania;
    std::string Szukane;
    uint64_t OstatniKlawisz = 0;
    // Queue window.
    bool Wszystkie = false;           // "Pokaż wszystkie kolejki"
    TOUArrayOfString Wybor;           // the field selector's items
    int32_t WyborIndeks = -1;
    TOUArrayOfString Kolejka;         // the queue list's items
    int32_t KolejkaIndeks = -1;
    bool KolejkaWidoczna = false;
    // Train picker: the current row (0 the title row).
    int32_t WierszPociagu = 0;
    // Target picker.
    TOUArrayOfString Cele;
    int32_t CeleIndeks = -1;

    // The field selector's text: its selected item, else empty.
    std::string TekstWyboru() const;
    // The train grid: a title row, then one row per offered train with its
    // number in column 1 and its description in column 4.
    static constexpr int32_t KolumnySiatki = 6;
    int32_t WierszeSiatki() const { return static_cast<int32_t>(Pociagi.size()) + 1; }
    std::string KomorkaSiatki(int32_t Kolumna, int32_t Wiersz) const;

    // ---- The windows' actions ----
    // A button by its number: 101 "Dodaj", 102 "Usuń", 103 "Przesuń",
    // 104 "Anuluj", 105 "OK"; 201 closes the train picker; 301 closes the
    // target picker, 302 "Przesuń" and 303 "Przesuń i wpisz" choose its
    // selected entry.
    void Przycisk(int32_t Nr);
    void ZmianaWszystkie(bool Zaznaczone);
    void ZmianaWyboru(int32_t Indeks);
    // A double click on the train grid, or Enter: the current row's train.
    void WybierzWiersz();
    // A key on the train grid: "0"-"9" (48-57) and "A"-"Z" (65-90) search,
    // Enter (13) picks; others are ignored.
    void KlawiszSiatki(int32_t Kod);
    // The queue window was closed by its own frame (fires OnZamknieto once).
    void Zamknieto();

    TEBPIPOkna* Okna() { return FOkna.get(); }

private:
    void OdswiezWybor();
    void WczytajWybrane();
    void Zatwierdz();
    void Przesun();
    void FZamknijKolejke();
    TEBPIPOkna& FOkno();
    void FOdswiez();

    std::unique_ptr<TEBPIPOkna> FOkna;
};
