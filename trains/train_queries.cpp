// Questions about one train and setters of single items of its record.

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>

#include "core/text_pl.h"
#include "core/utils.h"
#include "station/srk.h"

namespace {

// The top bit of the level is the hidden flag: 0x85 is hidden, 0x05 is not.
bool Ukryty(uint8_t poziom) { return (poziom & 0x80u) != 0; }

}  // namespace

// An unknown number gives false, so false does not prove that the train exists or is active.
bool TSRK::PocNieaktywny(int32_t n) const
{
    return n >= 0 && static_cast<std::size_t>(n) < FSklady.size() && FSklady[static_cast<std::size_t>(n)].tryb == 0;
}

bool TSRK::PocMaWagony(int32_t n) const
{
    if (n < 0 || static_cast<std::size_t>(n) >= FSklady.size()) return false;
    const auto& grupy = FSklady[static_cast<std::size_t>(n)].grupy;
    return std::any_of(grupy.begin(), grupy.end(), [](const TSRKPocGrupa& g) { return g.rodzaj == 0; });
}

// True for a train that Stan would call "pociąg" if nothing ranks above it, but stricter: wskm
// must be below -1000, not just at most 1000, and wskk must be out of the band that Ruch reports
// as a change of direction.
bool TSRK::PocWskmMinus(int32_t n) const
{
    if (n < 0 || static_cast<std::size_t>(n) >= FSklady.size()) return false;
    const TSRKSklad& p = FSklady[static_cast<std::size_t>(n)];
    return p.tryb > 1 && p.aktywnosc > 9000 && p.wskm < -1000 && std::abs(static_cast<int32_t>(p.wskk)) > 1000;
}

bool TSRK::PocWskmMinus2(int32_t n) const { return PocWskmMinus(n); }

bool TSRK::IstniejePoc(const std::string& nazwa) const
{
    return std::any_of(FSklady.begin(), FSklady.end(),
                       [&nazwa](const TSRKSklad& p) { return SameTextPL(p.nazwa, nazwa); });
}

// For an unknown train, a train without axles or an unknown rodzaj, x and y stay untouched, so the
// caller must set them beforehand.
void TSRK::PolozeniePoc(double& x, double& y, int32_t n, int32_t rodzaj) const
{
    if (n < 0 || static_cast<std::size_t>(n) >= FSklady.size()) return;
    const TSRKSklad& p = FSklady[static_cast<std::size_t>(n)];
    if (p.osie.empty()) return;
    const std::size_t ostatnia = p.osie.size() - 1;
    switch (rodzaj) {
    case 0:
        x = p.osie.front().x;
        y = p.osie.front().y;
        break;
    case 1:
        x = p.osie.back().x;
        y = p.osie.back().y;
        break;
    case 2: {
        // The sign of wskk tells which end leads: the first axle from 0 up, the last one below 0.
        // Case 3 takes the opposite end.
        const TSRKOs& o = p.wskk >= 0 ? p.osie.front() : p.osie.back();
        x = o.x;
        y = o.y;
        break;
    }
    case 3: {
        const TSRKOs& o = p.wskk < 0 ? p.osie.front() : p.osie.back();
        x = o.x;
        y = o.y;
        break;
    }
    case 4: {
        // With 5 axles both indices are 2, so the middle axle itself is taken; with 4 they are 1
        // and 2, and the point lies halfway between them.
        const TSRKOs& a = p.osie[ostatnia / 2];
        const TSRKOs& b = p.osie[(ostatnia + 1) / 2];
        x = (a.x + b.x) / 2.0;
        y = (a.y + b.y) / 2.0;
        break;
    }
    default:
        break;
    }
}

float TSRK::VZadanaPoc(int32_t n) const
{
    // PocAktywny stands in for the range check here: n indexes the array only after a true answer.
    return PocAktywny(n) ? FSklady[static_cast<std::size_t>(n)].vOstatnia : 0.0f;
}

float TSRK::PredkoscPoc(int32_t n) const
{
    if (n < 0 || static_cast<std::size_t>(n) >= FSklady.size()) return 0.0f;
    // The sign of v carries the direction of travel, so it is dropped for a plain speed.
    return std::fabs(FSklady[static_cast<std::size_t>(n)].v);
}

int32_t TSRK::LiczbaGrupPoc(int32_t n) const
{
    // The zero for an unknown train also guards the group methods: they test i against this count,
    // so no i passes when n is out of range.
    if (n < 0 || static_cast<std::size_t>(n) >= FSklady.size()) return 0;
    return static_cast<int32_t>(FSklady[static_cast<std::size_t>(n)].grupy.size());
}

int32_t TSRK::LiczbaOsiPoc(int32_t n) const
{
    if (n < 0 || static_cast<std::size_t>(n) >= FSklady.size()) return 0;
    return static_cast<int32_t>(FSklady[static_cast<std::size_t>(n)].osie.size());
}

void TSRK::GrupaPoc(int32_t n, int32_t i, bool zRelacja, TSRKPocGrupa& grupa) const
{
    // Reset first, so that a wrong train or group number yields a default group and not the
    // caller's old data.
    grupa = TSRKPocGrupa{};
    if (i < 0 || i >= LiczbaGrupPoc(n)) return;
    grupa = FSklady[static_cast<std::size_t>(n)].grupy[static_cast<std::size_t>(i)];
    if (zRelacja) {
        std::string opis;
        FOpisRelacji(grupa.opis, true, opis);
        grupa.opis = PocTekst64(opis);
    }
}

void TSRK::OpisGrupyPoc(int32_t n, int32_t i, const std::string& nazwa, std::string& wartosc) const
{
    wartosc.clear();
    if (i < 0 || i >= LiczbaGrupPoc(n)) return;
    wartosc = BracketValue(FSklady[static_cast<std::size_t>(n)].grupy[static_cast<std::size_t>(i)].opis, nazwa);
}

void TSRK::DanePostojuPoc(int32_t n, std::string& idw4, std::string& semwyj, float& odj) const
{
    if (n < 0 || static_cast<std::size_t>(n) >= FSklady.size()) {
        // All three outputs are written for an unknown train too. Its odj is 0, which differs from
        // the -1 that InfoPoc reads as no departure time.
        idw4.clear();
        semwyj.clear();
        odj = 0.0f;
        return;
    }
    const TSRKSklad& p = FSklady[static_cast<std::size_t>(n)];
    idw4 = p.idw4;
    semwyj = p.semwyj;
    odj = p.odj;
}

// Decided by the levels of the axles, not by the kinds of the groups: one axle at level 0 or above
// makes it false. An unknown train and one without axles give true.
bool TSRK::PocBezNapedu(int32_t n) const
{
    if (n < 0 || static_cast<std::size_t>(n) >= FSklady.size()) return true;
    const auto& osie = FSklady[static_cast<std::size_t>(n)].osie;
    if (osie.empty()) return true;
    int32_t najwyzszy = -128;
    for (const TSRKOs& o : osie) najwyzszy = std::max<int32_t>(najwyzszy, o.poziom);
    return najwyzszy <= -1;
}

bool TSRK::OdcUkryty(int32_t i) const
{
    // A section that does not exist counts as hidden.
    if (i < 0 || static_cast<std::size_t>(i) >= FOdc.size()) return true;
    return Ukryty(FOdc[static_cast<std::size_t>(i)]->Poziom);
}

float TSRK::DlugoscOdc(int32_t i) const
{
    if (i < 0 || static_cast<std::size_t>(i) >= FOdc.size()) return 0.0f;
    return FOdc[static_cast<std::size_t>(i)]->Dlugosc;
}

void TSRK::UstawStopPoc(int32_t n, bool stop)
{
    if (n < 0 || static_cast<std::size_t>(n) >= FSklady.size()) return;
    const bool aktywny = PocAktywny(n);
    TSRKSklad& p = FSklady[static_cast<std::size_t>(n)];
    // For an inactive train the flag is cleared whatever was asked. It is set before ZatrzymajPoc
    // runs; clearing it does not set the train moving again.
    p.STOP = stop && aktywny;
    if (p.STOP && p.v != 0.0f) ZatrzymajPoc(n, false);
}

void TSRK::UstawFlagePoc(int32_t n, bool wlacz)
{
    if (n < 0 || static_cast<std::size_t>(n) >= FSklady.size()) return;
    const bool aktywny = PocAktywny(n);
    // As with STOP, an inactive train cannot hold this flag, and a call for one clears it.
    FSklady[static_cast<std::size_t>(n)].ignorujStoj = wlacz && aktywny;
}

void TSRK::UstawAtrGrupyPoc(int32_t n, int32_t i, const std::string& nazwa, const std::string& wartosc)
{
    if (i < 0 || i >= LiczbaGrupPoc(n)) return;
    TSRKPocGrupa& g = FSklady[static_cast<std::size_t>(n)].grupy[static_cast<std::size_t>(i)];
    // The edit is made on a copy, so that an unchanged text can be told apart and costs no
    // recomputation.
    std::string opis = g.opis;
    SetBracketValue(opis, nazwa, wartosc);
    if (opis == g.opis) return;
    g.opis = PocTekst64(opis);
    // Speed limit, masses, power and braking come from the description, so they would stay at the
    // old values without this call.
    FParametryPoc(n);
}

void TSRK::UstawNazwePoc(int32_t n, const std::string& nazwa)
{
    if (n < 0 || static_cast<std::size_t>(n) >= FSklady.size()) return;
    TSRKSklad& p = FSklady[static_cast<std::size_t>(n)];
    p.nazwa = PocTekst64(nazwa);
    if (!p.manewr) p.tPoPolaczeniu = static_cast<uint16_t>(Random(7000) + 8000);
    // The list in RozS does not pass to the new name; RozSOczek is left as it is.
    p.RozS.clear();
    FOdswiezItPoc(n, true);
    // Called last, so that the handler finds the new name and the refreshed sections.
    if (OnPocZmiana) OnPocZmiana(this, n);
}

void TSRK::UstawSemWyjPoc(int32_t n, const std::string& idw4, const std::string& semwyj, float odj)
{
    if (n < 0 || static_cast<std::size_t>(n) >= FSklady.size()) return;
    TSRKSklad& p = FSklady[static_cast<std::size_t>(n)];
    // Stored before the gotow test below, which searches this list. The commas added there make
    // whole entries match: 1 is not found in "12,3", since ",1," does not occur in ",12,3,".
    p.idw4 = PocTekst64(idw4);
    p.semwyj = semwyj;
    p.odj = odj;
    // The marker the train stands ready at must be one of the new stop's.
    if (PosTextPL("," + std::to_string(p.gotow) + ",", "," + p.idw4 + ",") == 0) p.gotow = -1;
}

// An entry is keyed by the train's name and the element, not by the train's number. A second call
// for the same pair changes the distance and arms the stop again instead of adding an entry.
void TSRK::UstawPostojWOdlPoc(int32_t n, const std::string& element, float odl)
{
    if (n < 0 || static_cast<std::size_t>(n) >= FSklady.size()) return;
    const std::string& nazwa = FSklady[static_cast<std::size_t>(n)].nazwa;
    TSRKStojWOdl* wpis = nullptr;
    for (TSRKStojWOdl& w : FStojWOdl) {
        if (w.nazwa == nazwa && w.element == element) wpis = &w;
    }
    if (wpis == nullptr) {
        FStojWOdl.push_back(TSRKStojWOdl{});
        // The pointer is taken after the insertion, since growing the list may move its entries.
        wpis = &FStojWOdl.back();
        wpis->nazwa = nazwa;
        wpis->element = element;
    }
    wpis->odl = odl;
    wpis->zrealizowany = false;
}
