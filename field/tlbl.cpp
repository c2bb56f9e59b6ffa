// The line-block manager: adding blocks and pairing their entries, the
// block queries, the address mapping of linked records and the step.

#include "field/tlbl.h"

#include <cmath>

// Builds the list of line blocks and the devices behind them, resolves block numbers and ends, and
// advances the simulation. Adding a block checks the name, then either links the entry to a
// waiting counterpart or creates a device, sets its properties and appends a record. Records refer
// to devices by type and index, so two linked records can share one device. The address methods
// translate between such a pair for calls and for events. The step runs over the device arrays
// first and then over the records' automata.
void TLBLAutomatInit(TLBLAutomat& A) { A = TLBLAutomat{}; }

TLBL::TLBL() = default;
TLBL::~TLBL() = default;

// ---- Adding blocks ----

void TLBL::FSprawdzNazwe(const char* Operacja, const std::string& nazwa) const
{
    if (nazwa.empty()) throw EORVAError(std::string(Operacja) + ": Pusta nazwa");
    // Names must be unique because BlokZnajdz and the pairing return the first match. Both adders
    // make this check before they create a device, so a refused name leaves nothing behind.
    if (BlokZnajdz(nazwa) >= 0)
        throw EORVAError(std::string(Operacja) + ": Nazwa \"" + nazwa + "\" jest już zajęta");
}

int32_t TLBL::FZnajdzPare(const std::string& nazwa, const std::string& nazwas) const
{
    if (nazwas.empty()) return -1;
    for (int32_t i = 0; i < BlokLiczba(); ++i) {
        const TLBLBlokada& b = FBlokady[i];
        // The names must point at each other: a record "A" with counterpart "B" matches only a new
        // entry "B" that names "A". A record that already has a partner is passed over.
        if (b.Nazwa == nazwas && b.NazwaS == nazwa && b.Partner == -1) return i;
    }
    return -1;
}

template <std::size_t T>
TUrzadzenieTypu<T>& TLBL::FNoweUrzadzenie()
{
    auto& tablica = std::get<T>(FUrzadzenia);
    tablica.push_back(std::make_unique<TUrzadzenieTypu<T>>());
    // The record does not exist yet, so the current count is the index it will get. Nothing may be
    // added to FBlokady between this call and FDodajRekord.
    tablica.back()->Tag = BlokLiczba();
    return *tablica.back();
}

template <std::size_t T>
int32_t TLBL::FDodajRekord(const std::string& nazwa, const std::string& nazwas, const std::string& wersja,
                           int32_t StanZas1, int32_t StanZas2)
{
    auto& tablica = std::get<T>(FUrzadzenia);
    // Takes the last device of type T, so FNoweUrzadzenie of the same type must come just before.
    // The events are bound after the caller has set the properties.
    FPodlacz(*tablica.back());
    TLBLBlokada b;
    b.Nazwa = nazwa;
    b.NazwaS = nazwas;
    b.Typ = static_cast<int32_t>(T);
    b.Wersja = wersja;
    b.NrUrz = static_cast<int32_t>(tablica.size()) - 1;
    b.Automat1.StanZas = b.Automat1.Stan = StanZas1;
    b.Automat2.StanZas = b.Automat2.Stan = StanZas2;
    FBlokady.push_back(std::move(b));
    return BlokLiczba() - 1;
}

// Creates no device. If "A" is record 0 and "B" joins it as record 1, both hold the same NrUrz,
// record 1 gets Partner 0 and record 0 gets Partner 1.
int32_t TLBL::FDolacz(const std::string& nazwa, int32_t i)
{
    TLBLBlokada b;
    b.Nazwa = nazwa;
    b.NazwaS = FBlokady[i].Nazwa;
    b.Typ = FBlokady[i].Typ;
    b.Wersja = FBlokady[i].Wersja;
    b.NrUrz = FBlokady[i].NrUrz;
    b.Partner = i;
    b.Dolaczony = true;
    FBlokady.push_back(std::move(b));
    // Goes through the index again because push_back may have moved the records.
    FBlokady[i].Partner = BlokLiczba() - 1;
    return BlokLiczba() - 1;
}

int32_t TLBL::DodajBlok(const std::string& nazwa, const std::string& nazwas, int32_t typ, bool wj, bool pods,
                        const std::string& wersja)
{
    FSprawdzNazwe("TLBL.DodajBlok", nazwa);
    if (!nazwas.empty() && (typ == 0 || typ == 4 || typ == 8)) {
        const int32_t para = FZnajdzPare(nazwa, nazwas);
        if (para >= 0) return FDolacz(nazwa, para);
        // The first entry of a pair finds no partner and becomes the whole block. With type 0, "A"
        // naming "B" is stored as type 2; "B" naming "A" then links to it and takes type 2 as
        // well.
        typ = typ == 0 ? 2 : typ == 4 ? 6 : 9;
    }
    // wj and pods are not used for Eac types. The line starts switched off, so its neighbour state
    // is 0.
    if (TypEac(typ)) return DodajBlokS(nazwa, nazwas, typ, 1, 0, 1, 1, false, false, wersja);

    switch (typ) {
    case 0: {
        TBLCS& u = FNoweUrzadzenie<0>();
        u.SetWersja(wersja);
        u.SetDefPoz(!wj);
        u.SetPods(pods);
        return FDodajRekord<0>(nazwa, nazwas, wersja, wj ? -1 : 1, 0);
    }
    case 1: {
        TBLCO& u = FNoweUrzadzenie<1>();
        u.SetWersja(wersja);
        u.SetOdwr(wj);
        // The two sides of the post start with opposite neighbour states: 1 and -1 with wj, -1 and
        // 1 without.
        return FDodajRekord<1>(nazwa, nazwas, wersja, wj ? 1 : -1, wj ? -1 : 1);
    }
    case 2: {
        TBLC& u = FNoweUrzadzenie<2>();
        u.SetWersja(wersja);
        u.SetOdwr(wj);
        return FDodajRekord<2>(nazwa, nazwas, wersja, 0, 0);
    }
    case 3: {
        TBLCOds& u = FNoweUrzadzenie<3>();
        u.SetWersja(wersja);
        u.SetOdwr(wj);
        return FDodajRekord<3>(nazwa, nazwas, wersja, 0, 0);
    }
    case 4: {
        TEapS& u = FNoweUrzadzenie<4>();
        u.SetWersja(wersja);
        u.SetPods(pods);
        return FDodajRekord<4>(nazwa, nazwas, wersja, 0, 0);
    }
    case 5: FNoweUrzadzenie<5>().SetWersja(wersja); return FDodajRekord<5>(nazwa, nazwas, wersja, 0, 0);
    case 6: FNoweUrzadzenie<6>().SetWersja(wersja); return FDodajRekord<6>(nazwa, nazwas, wersja, 0, 0);
    case 7: FNoweUrzadzenie<7>().SetWersja(wersja); return FDodajRekord<7>(nazwa, nazwas, wersja, 0, 0);
    default: throw EORVAError("TLBL.DodajBlok: Niepoprawny typ " + std::to_string(typ));
    }
}

int32_t TLBL::DodajBlokS(const std::string& nazwa, const std::string& nazwas, int32_t typ, int32_t LOds,
                         int32_t LPostOdsS, int32_t LPIt1, int32_t LPIt2, bool Wlacz, bool Odwr,
                         const std::string& wersja)
{
    FSprawdzNazwe("TLBL.DodajBlokS", nazwa);
    if (!nazwas.empty() && typ == 8) {
        const int32_t para = FZnajdzPare(nazwa, nazwas);
        // A linked entry drops its own line settings and version; those of the first entry's
        // device hold.
        if (para >= 0) return FDolacz(nazwa, para);
        typ = 9;
    }
    // The neighbour of a line switched off stands still; otherwise it
    // starts with the line's basic direction.
    const int32_t stanZas = !Wlacz ? 0 : Odwr ? -1 : 1;
    if (typ == 8) {
        TEacP& u = FNoweUrzadzenie<8>();
        u.SetWersja(wersja);
        u.SetLOds(LOds);
        // Only type 8 takes this count; for type 9 the argument is ignored.
        u.SetLPostOdsS(LPostOdsS);
        u.SetLPIt1(LPIt1);
        u.SetLPIt2(LPIt2);
        u.SetWlacz(Wlacz);
        u.SetOdwr(Odwr);
        return FDodajRekord<8>(nazwa, nazwas, wersja, stanZas, 0);
    }
    if (typ == 9) {
        TEac& u = FNoweUrzadzenie<9>();
        u.SetWersja(wersja);
        u.SetLOds(LOds);
        u.SetLPIt1(LPIt1);
        u.SetLPIt2(LPIt2);
        u.SetWlacz(Wlacz);
        u.SetOdwr(Odwr);
        return FDodajRekord<9>(nazwa, nazwas, wersja, stanZas, 0);
    }
    throw EORVAError("TLBL.DodajBlokS: Niepoprawny typ " + std::to_string(typ));
}

// ---- Queries ----

const TLBLBlokada* TLBL::Blokada(int32_t nb) const
{
    // The pointer leads into FBlokady, so do not keep it across the adding of a block.
    return nb >= 0 && nb < BlokLiczba() ? &FBlokady[nb] : nullptr;
}

std::string TLBL::BlokNazwa(int32_t nb) const
{
    const TLBLBlokada* b = Blokada(nb);
    return b ? b->Nazwa : std::string();
}

int32_t TLBL::BlokZnajdz(const std::string& nazwa) const
{
    for (int32_t i = 0; i < BlokLiczba(); ++i)
        if (FBlokady[i].Nazwa == nazwa) return i;
    return -1;
}

int32_t TLBL::BlokTyp(int32_t nb) const
{
    const TLBLBlokada* b = Blokada(nb);
    return b ? b->Typ : -1;
}

std::string TLBL::BlokWersja(int32_t nb) const
{
    const TLBLBlokada* b = Blokada(nb);
    return b ? b->Wersja : std::string();
}

int32_t TLBL::LiczbaUrzadzen() const
{
    return std::apply([](const auto&... t) { return (static_cast<int32_t>(t.size()) + ...); }, FUrzadzenia);
}

void TLBL::FAdresWywolania(int32_t& nb, int32_t& ns) const
{
    const TLBLBlokada* b = Blokada(nb);
    // For example, if record 1 is linked to record 0, a call to (1, 1) becomes (0, 2). Other ends
    // and unlinked records stay as given.
    if (ns == 1 && b && b->Dolaczony && b->Partner != -1) {
        nb = b->Partner;
        ns = 2;
    }
}

void TLBL::FAdresZdarzenia(int32_t& nb, int32_t& ns) const
{
    const TLBLBlokada* b = Blokada(nb);
    // The reverse way: an end 2 event of record 0 goes out as (1, 1) when record 1 is linked to
    // it, else as (0, 2). The incoming ns is overwritten in both cases.
    if (b && b->Partner != -1) {
        nb = b->Partner;
        ns = 1;
    } else {
        ns = 2;
    }
}

// ---- Step ----

void TLBL::Krok(int32_t dt, int32_t dtr)
{
    // A dt of 2500 gives 3 sub-steps of 833 ms each. A dt of 0 still makes one sub-step. dtr is
    // divided by the same n, so both times advance together.
    const int32_t n = std::max<int32_t>(1, static_cast<int32_t>(std::ceil(dt / 1000.0)));
    if (n > 1) {
        dt = static_cast<int32_t>(std::nearbyint(static_cast<double>(dt) / n));
        dtr = static_cast<int32_t>(std::nearbyint(static_cast<double>(dtr) / n));
    }
    for (int32_t i = 0; i < n; ++i) {
        std::apply(
            [&](auto&... tablica) {
                (
                    [&] {
                        // Walks the devices and not the records, so a device shared by a linked
                        // pair is stepped once per sub-step.
                        for (auto& u : tablica) u->KrokUrzadzenia(dt, dtr);
                    }(),
                    ...);
            },
            FUrzadzenia);
        // The automata run after every device has moved, so they act on the state of this
        // sub-step.
        for (int32_t nb = 0; nb < BlokLiczba(); ++nb) {
            if (FBlokady[nb].Automat1.Aktywny) FKrokAutomatu(nb, 1, dt);
            if (FBlokady[nb].Automat2.Aktywny) FKrokAutomatu(nb, 2, dt);
        }
    }
}
