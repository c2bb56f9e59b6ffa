// The train-number queue window's model: fields and offered trains, the
// selector, the queue with its buttons, moving numbers into neighbouring
// fields, confirming, the pickers and the saved offer.

#include "desks/workstation/ebpip.h"

#include <algorithm>
#include <chrono>

#include "core/state_stream.h"
#include "core/text_pl.h"
#include "core/types.h"

namespace {

// Nothing to show: the pickers return at once with nothing chosen.
class TBezOkien : public TEBPIPOkna {
public:
    void PokazKolejke() override {}
    void ZamknijKolejke() override {}
    void ZamknijWszystkie() override {}
    void WybierzPociag() override {}
    void ZamknijWyborPociagu() override {}
    void WybierzCel() override {}
    void ZamknijWyborCelu() override {}
    void Odswiez() override {}
};

bool Zawiera(const TOUArrayOfString& Lista, const std::string& Tekst)
{
    return std::find(Lista.begin(), Lista.end(), Tekst) != Lista.end();
}

// Compares with SameTextPL, while Zawiera demands identical strings.
bool ZawieraPL(const TOUArrayOfString& Lista, const std::string& Tekst)
{
    return std::any_of(Lista.begin(), Lista.end(), [&Tekst](const std::string& s) { return SameTextPL(s, Tekst); });
}

// The arrows are part of the target's text. Przesun recognises the choice by comparing arrow and
// description, so a window must hand the entry back unchanged.
const char* const StrzalkaLewa = "<-   ";
const char* const StrzalkaPrawa = "->   ";

}  // namespace

// Returns a reference, so a program installs its windows by assigning to it. Until then the
// factory is empty and FOkno falls back on TBezOkien.
TEBPIPFabryka& EBPIPOkna()
{
    static TEBPIPFabryka fabryka;
    return fabryka;
}

TEBPIP::TEBPIP()
    : Zegar([] {
          using namespace std::chrono;
          // Milliseconds of a clock that never runs backwards, as KlawiszSiatki needs for
          // measuring pauses.
          return static_cast<uint64_t>(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
      })
{
}

TEBPIP::~TEBPIP() = default;

// Creates the window on first use and keeps it, so a factory installed after that has no effect on
// this object. It always has something to return, which is why callers need no null check.
TEBPIPOkna& TEBPIP::FOkno()
{
    if (!FOkna && EBPIPOkna()) FOkna = EBPIPOkna()(*this);
    if (!FOkna) FOkna = std::make_unique<TBezOkien>();
    return *FOkna;
}

void TEBPIP::FOdswiez()
{
    // Refreshing does not create a window; before first use there is nothing to redraw.
    if (FOkna) FOkna->Odswiez();
}

// The selected field is known by its description; an empty string means no selection.
std::string TEBPIP::TekstWyboru() const
{
    return WyborIndeks >= 0 && static_cast<std::size_t>(WyborIndeks) < Wybor.size()
               ? Wybor[static_cast<std::size_t>(WyborIndeks)]
               : std::string();
}

std::string TEBPIP::KomorkaSiatki(int32_t Kolumna, int32_t Wiersz) const
{
    static const char* const Tytuly[KolumnySiatki] = {"Pociąg:", "Lokalizacja:", "Uzupełnienie:", "Typ pociągu:",
                                                       "Opis:", ""};
    if (Kolumna < 0 || Kolumna >= KolumnySiatki || Wiersz < 0 || Wiersz >= WierszeSiatki()) return std::string();
    // The number stands in the column titled "Pociąg:", the description in
    // the one titled "Typ pociągu:".
    if (Wiersz == 0) return Tytuly[Kolumna];
    // Row 0 holds the titles, so row 1 is the first train.
    const TEBPIPNumer& p = Pociagi[static_cast<std::size_t>(Wiersz - 1)];
    return Kolumna == 0 ? p.Numer : Kolumna == 3 ? p.Opis : std::string();
}

// ---- Fields and offered trains ----

void TEBPIP::DodajPole(const std::string& Nazwa, const std::string& Opis, const TOUArrayOfString& Lewe,
                       const TOUArrayOfString& Prawe)
{
    // The selector finds fields by description and the events by name, so each of the two must be
    // unique. The first field added stays.
    for (const TEBPIPPole& p : Pola)
        if (p.Nazwa == Nazwa || p.Opis == Opis) return;
    Pola.push_back({StrUpToUnderscore(Nazwa, true), Nazwa, Opis, Lewe, Prawe});
}

void TEBPIP::DodajPociag(const std::string& Numer, const std::string& Opis)
{
    // A repeated number is ignored, and the description given first stays.
    for (const TEBPIPNumer& p : Pociagi)
        if (p.Numer == Numer) return;
    Pociagi.push_back({Numer, Opis});
    FOdswiez();
}

void TEBPIP::KasujPociagi()
{
    Pociagi.clear();
    // Row 0 is the title row, so no train is selected.
    WierszPociagu = 0;
    FOdswiez();
}

// ---- The queue window ----

void TEBPIP::Pokaz(const std::string& Nazwa)
{
    const TEBPIPPole* k = nullptr;
    for (const TEBPIPPole& p : Pola)
        if (p.Nazwa == Nazwa) k = &p;
    if (k == nullptr) return;
    // Offers the fields with the same prefix and the neighbours, whichever of the two names the
    // other. The field itself is included through its own prefix.
    Powiazane.clear();
    for (const TEBPIPPole& p : Pola) {
        if (p.Prefiks == k->Prefiks || Zawiera(k->Lewe, p.Nazwa) || Zawiera(k->Prawe, p.Nazwa) ||
            Zawiera(p.Lewe, k->Nazwa) || Zawiera(p.Prawe, k->Nazwa))
            Powiazane.push_back(p.Opis);
    }
    // OdswiezWybor reloads only when the selection's text changes. Here the wanted field is set as
    // the previous one, so without this flag its numbers would not be fetched.
    Wymus = true;
    PoleDoWybrania = k->Opis;
    OdswiezWybor();
    Wymus = false;
    KolejkaWidoczna = true;
    FOkno().PokazKolejke();
}

// Rebuilds the selector's list and keeps the selected field if it is still there.
void TEBPIP::OdswiezWybor()
{
    // While this is set, ZmianaWyboru moves the index without loading the queue.
    Odswiezanie = true;
    std::string poprzedni = TekstWyboru();
    // A field requested by Pokaz replaces the remembered one, for this one call.
    if (!PoleDoWybrania.empty()) {
        poprzedni = PoleDoWybrania;
        PoleDoWybrania.clear();
    }
    if (Wszystkie) {
        Wybor.clear();
        for (const TEBPIPPole& p : Pola) Wybor.push_back(p.Opis);
    } else {
        Wybor = Powiazane;
    }
    const auto it = std::find(Wybor.begin(), Wybor.end(), poprzedni);
    WyborIndeks = it == Wybor.end() ? -1 : static_cast<int32_t>(it - Wybor.begin());
    Odswiezanie = false;
    // An unchanged selection is not reloaded, as that would throw away edits and moves not yet
    // confirmed.
    if (TekstWyboru() != poprzedni || Wymus) WczytajWybrane();
    FOdswiez();
}

void TEBPIP::ZmianaWszystkie(bool Zaznaczone)
{
    Wszystkie = Zaznaczone;
    OdswiezWybor();
}

// An index out of range clears the selection, and loading then leaves the queue empty.
void TEBPIP::ZmianaWyboru(int32_t Indeks)
{
    WyborIndeks = Indeks >= 0 && static_cast<std::size_t>(Indeks) < Wybor.size() ? Indeks : -1;
    if (!Odswiezanie) WczytajWybrane();
}

// Drops the queue and the pending moves, then asks for the field's numbers through the event. They
// come back by a call to UstawNumery.
void TEBPIP::WczytajWybrane()
{
    Kolejka.clear();
    KolejkaIndeks = -1;
    Przeniesienia.clear();
    const std::string tekst = TekstWyboru();
    if (!tekst.empty() && OnSprNumeryPola) {
        for (const TEBPIPPole& p : Pola)
            if (p.Opis == tekst) OnSprNumeryPola(this, p.Nazwa);
    }
    FOdswiez();
}

// Receives a field's numbers for two purposes: filling the queue when that field is selected, and
// completing a pending move while Zatwierdz is collecting.
void TEBPIP::UstawNumery(const std::string& Nazwa, const TOUArrayOfString& Numery)
{
    const std::string tekst = TekstWyboru();
    for (std::size_t i = 0; i < Pola.size(); ++i) {
        if (Pola[i].Nazwa != Nazwa || Pola[i].Opis != tekst) continue;
        // A list given new items loses its selection.
        Kolejka = Numery;
        KolejkaIndeks = Kolejka.empty() ? -1 : 0;
        // Numbers already queued join the offered trains, without a description.
        for (const std::string& n : Numery) DodajPociag(n, "");
        Przeniesienia.clear();
    }
    if (Zbieranie) {
        for (TEBPIPPrzeniesienie& p : Przeniesienia) {
            if (p.Cel != Nazwa || p.Numer.empty()) continue;
            p.Numery.clear();
            // The moved number goes before or after those already in the target: C moved into A, B
            // gives C, A, B at the front or A, B, C at the end.
            if (p.Przod) p.Numery.push_back(p.Numer);
            p.Numery.insert(p.Numery.end(), Numery.begin(), Numery.end());
            if (!p.Przod) p.Numery.push_back(p.Numer);
            // An empty Numer marks the move as answered; Zatwierdz waits until none is left.
            p.Numer.clear();
            break;
        }
        // Carries on with the confirming. When the answer arrives inside Zatwierdz itself, its
        // guard makes this call return at once.
        Zatwierdz();
    }
    FOdswiez();
}

// Works in two stages. It first asks each target field for its current numbers, and once all are
// there it writes the targets, then the selected field's queue, and closes the window.
void TEBPIP::Zatwierdz()
{
    // The event may answer at once through UstawNumery, which calls this method again.
    if (Zatwierdzanie) return;
    Zatwierdzanie = true;
    // The questions are sent once; calls made while collecting skip to the check below.
    if (!Przeniesienia.empty() && !Zbieranie) {
        for (std::size_t i = 0; i < Przeniesienia.size(); ++i) {
            // This move was already joined to an earlier one with the same target.
            if (Przeniesienia[i].Numer.empty()) continue;
            Zbieranie = true;
            if (OnSprNumeryPola) OnSprNumeryPola(this, Przeniesienia[i].Cel);
            // Later moves into the same target join this one's numbers.
            for (std::size_t j = i + 1; j < Przeniesienia.size(); ++j) {
                TEBPIPPrzeniesienie& p = Przeniesienia[j];
                if (p.Cel != Przeniesienia[i].Cel || p.Numer.empty()) continue;
                TOUArrayOfString& n = Przeniesienia[i].Numery;
                // Moves are applied in the order they were made: with A, B in the target, C and
                // then D moved to the front give D, C, A, B.
                if (p.Przod)
                    n.insert(n.begin(), p.Numer);
                else
                    n.push_back(p.Numer);
                p.Numer.clear();
            }
        }
    }
    if (Zbieranie) {
        Zbieranie = std::any_of(Przeniesienia.begin(), Przeniesienia.end(),
                                [](const TEBPIPPrzeniesienie& p) { return !p.Numer.empty(); });
        if (!Zbieranie && OnZmienNumeryPola) {
            // Moves joined to another have no numbers of their own, so each such target is written
            // through the move that gathered them.
            for (const TEBPIPPrzeniesienie& p : Przeniesienia)
                if (!p.Numery.empty()) OnZmienNumeryPola(this, p.Cel, p.Numery);
        }
    }
    // Closing calls OnZamknieto, so it is put off until the guard has been released.
    bool zamknij = false;
    if (!Zbieranie) {
        const std::string tekst = TekstWyboru();
        for (const TEBPIPPole& p : Pola) {
            if (p.Opis != tekst) continue;
            if (OnZmienNumeryPola) OnZmienNumeryPola(this, p.Nazwa, Kolejka);
            Przeniesienia.clear();
            zamknij = true;
            break;
        }
    }
    Zatwierdzanie = false;
    if (zamknij) FZamknijKolejke();
}

// The flag is lowered before the window is closed. If the window then reports its closing through
// Zamknieto, that call finds it lowered and OnZamknieto is not raised twice.
void TEBPIP::FZamknijKolejke()
{
    const bool byla = KolejkaWidoczna;
    KolejkaWidoczna = false;
    if (FOkna) FOkna->ZamknijKolejke();
    if (byla && OnZamknieto) OnZamknieto(this);
}

// Moves the selected number into a neighbouring field. The move is only noted here; the other
// field is written when Zatwierdz runs.
void TEBPIP::Przesun()
{
    if (KolejkaIndeks < 0 || static_cast<std::size_t>(KolejkaIndeks) >= Kolejka.size()) return;
    // Kept for the check after the picker, during which the queue may change.
    const std::string sel = Kolejka[static_cast<std::size_t>(KolejkaIndeks)];
    const std::string tekst = TekstWyboru();
    const auto cur = std::find_if(Pola.begin(), Pola.end(), [&tekst](const TEBPIPPole& p) { return p.Opis == tekst; });
    if (cur == Pola.end()) return;
    const TEBPIPPole biezace = *cur;
    TOUArrayOfString lewe = biezace.Lewe, prawe = biezace.Prawe;
    // A field already listed on either side is not added again, so the current field's own lists
    // take precedence over what others say about it.
    auto dodaj = [&lewe, &prawe](TOUArrayOfString& Do, const std::string& Nazwa) {
        if (!Zawiera(lewe, Nazwa) && !Zawiera(prawe, Nazwa)) Do.push_back(Nazwa);
    };
    // A field that has the current one on its left lies on its right.
    for (const TEBPIPPole& p : Pola) {
        if (ZawieraPL(p.Lewe, biezace.Nazwa)) dodaj(prawe, p.Nazwa);
        if (ZawieraPL(p.Prawe, biezace.Nazwa)) dodaj(lewe, p.Nazwa);
    }
    Cele.clear();
    for (const auto& [Lista, Strzalka] : {std::pair{&lewe, StrzalkaLewa}, std::pair{&prawe, StrzalkaPrawa}}) {
        for (const std::string& n : *Lista) {
            // Neighbour names that match no known field are left out.
            for (const TEBPIPPole& p : Pola)
                if (p.Nazwa == n) {
                    Cele.push_back(std::string(Strzalka) + p.Opis);
                    break;
                }
        }
    }
    if (Cele.empty()) return;
    WybranyCel.clear();
    CeleIndeks = -1;
    // The picker is expected to return when it is closed, with WybranyCel set or still empty.
    // Without windows it returns at once and nothing moves.
    FOkno().WybierzCel();
    if (WybranyCel.empty() || KolejkaIndeks < 0 || static_cast<std::size_t>(KolejkaIndeks) >= Kolejka.size() ||
        Kolejka[static_cast<std::size_t>(KolejkaIndeks)] != sel)
        return;
    for (const TEBPIPPole& p : Pola) {
        if (WybranyCel != StrzalkaLewa + p.Opis && WybranyCel != StrzalkaPrawa + p.Opis) continue;
        // A move to the right goes to the front of the target's queue and one to the left to its
        // end, unless the target's own lists place the current field, which then decides.
        bool przod = WybranyCel.rfind(StrzalkaPrawa, 0) == 0;
        if (Zawiera(p.Lewe, biezace.Nazwa))
            przod = true;
        else if (Zawiera(p.Prawe, biezace.Nazwa))
            przod = false;
        Przeniesienia.push_back({sel, p.Nazwa, przod, {}});
        Kolejka.erase(Kolejka.begin() + KolejkaIndeks);
        // Removing the last of three leaves index 1; removing the only one leaves -1, no
        // selection.
        if (KolejkaIndeks >= static_cast<int32_t>(Kolejka.size())) KolejkaIndeks = static_cast<int32_t>(Kolejka.size()) - 1;
        break;
    }
    FOdswiez();
}

void TEBPIP::Przycisk(int32_t Nr)
{
    switch (Nr) {
    case 101:
        if (Pociagi.empty()) return;
        // Cleared first, so that an empty value after the picker means it was cancelled.
        WybranyPociag.clear();
        FOkno().WybierzPociag();
        if (WybranyPociag.empty()) return;
        Kolejka.push_back(WybranyPociag);
        // An existing selection stays; only a queue without one selects the added number.
        if (KolejkaIndeks == -1) KolejkaIndeks = static_cast<int32_t>(Kolejka.size()) - 1;
        FOdswiez();
        return;
    case 102:
        if (KolejkaIndeks < 0 || static_cast<std::size_t>(KolejkaIndeks) >= Kolejka.size()) return;
        Kolejka.erase(Kolejka.begin() + KolejkaIndeks);
        if (KolejkaIndeks >= static_cast<int32_t>(Kolejka.size())) KolejkaIndeks = static_cast<int32_t>(Kolejka.size()) - 1;
        FOdswiez();
        return;
    case 103: Przesun(); return;
    // Closes without writing anything, unlike 105, which confirms.
    case 104: FZamknijKolejke(); return;
    case 105: Zatwierdz(); return;
    case 201: FOkno().ZamknijWyborPociagu(); return;
    case 302:
    case 303:
        // With no valid row the choice stays empty, and Przesun takes that as cancelled.
        if (CeleIndeks >= 0 && static_cast<std::size_t>(CeleIndeks) < Cele.size())
            WybranyCel = Cele[static_cast<std::size_t>(CeleIndeks)];
        FOkno().ZamknijWyborCelu();
        return;
    case 301: FOkno().ZamknijWyborCelu(); return;
    default: return;
    }
}

void TEBPIP::WybierzWiersz()
{
    // Row 0 is the titles and cannot be chosen.
    if (WierszPociagu < 1 || WierszPociagu >= WierszeSiatki()) return;
    WybranyPociag = Pociagi[static_cast<std::size_t>(WierszPociagu - 1)].Numer;
    FOkno().ZamknijWyborPociagu();
}

// Enter chooses the row; digits and letters build up a search text. "4" and then "5" within two
// seconds look for the first number beginning with "45".
void TEBPIP::KlawiszSiatki(int32_t Kod)
{
    if (Kod == 13) {
        WybierzWiersz();
        return;
    }
    char znak = 0;
    if (Kod >= 48 && Kod <= 57) znak = static_cast<char>('0' + Kod - 48);
    if (Kod >= 65 && Kod <= 90) znak = static_cast<char>('A' + Kod - 65);
    if (znak == 0) return;
    const uint64_t teraz = Zegar ? Zegar() : 0;
    // A pause of more than two seconds starts a new search.
    if (teraz - OstatniKlawisz > 2000) Szukane.clear();
    OstatniKlawisz = teraz;
    Szukane += znak;
    for (std::size_t i = 0; i < Pociagi.size(); ++i) {
        // Typed letters are collected as capitals, so the number is raised to capitals too. With
        // no match the row stays where it was.
        if (UpperCasePL(Pociagi[i].Numer).rfind(Szukane, 0) == 0) {
            WierszPociagu = static_cast<int32_t>(i) + 1;
            break;
        }
    }
    FOdswiez();
}

// For a window that was closed on its own side; does nothing if the closing came from
// FZamknijKolejke.
void TEBPIP::Zamknieto()
{
    if (!KolejkaWidoczna) return;
    KolejkaWidoczna = false;
    if (OnZamknieto) OnZamknieto(this);
}

// ---- Saved state ----

void TEBPIP::ZapisStanu(TStream& Strumien) const
{
    // The count comes first, then number and description for each train, the order OdczytStanu
    // relies on. Fields, queue and pending moves are not saved.
    StreamWriteInt(Strumien, static_cast<int32_t>(Pociagi.size()));
    for (const TEBPIPNumer& p : Pociagi) {
        StreamWriteStr(Strumien, p.Numer);
        StreamWriteStr(Strumien, p.Opis);
    }
}

bool TEBPIP::OdczytStanu(TStream& Strumien)
{
    if (FOkna) FOkna->ZamknijWszystkie();
    KolejkaWidoczna = false;
    // Collecting and unconfirmed moves belong to the state being replaced, so they are dropped.
    Zbieranie = false;
    Przeniesienia.clear();
    // Read into a separate list, so that a failed read leaves the offered trains as they were.
    std::vector<TEBPIPNumer> pociagi;
    try {
        int32_t n = 0;
        // The count is checked before memory is reserved for it: 10 trains need at least 80 bytes
        // left in the stream. The product is taken in 64 bits so that a large count cannot
        // overflow.
        StreamReadInt(Strumien, n);
        // Every train takes two lengths at least.
        if (n < 0 || static_cast<int64_t>(n) * 8 > Strumien.Size() - Strumien.Position()) throw EORVAError("");
        pociagi.resize(static_cast<std::size_t>(n));
        for (TEBPIPNumer& p : pociagi) {
            StreamReadStr(Strumien, p.Numer);
            StreamReadStr(Strumien, p.Opis);
        }
    } catch (const std::exception&) {
        // Whatever failed while reading, the caller gets this one error.
        throw EORVAError("TEBPIP.OdczytStanu: błąd odczytu stanu");
    }
    Pociagi = std::move(pociagi);
    WierszPociagu = 0;
    FOdswiez();
    return true;
}
