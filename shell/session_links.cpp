// What joins the modules of the session: the last state given per field
// element, the line blocks' states in the log and the recorder, the
// crossings' closure times, the automatic commands on the relay desk's
// lamps, the couplings the supervision waits for, the adjacent-track
// dialog, and the debug console's state views and error sound.

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "core/console.h"
#include "core/log.h"
#include "core/sound.h"
#include "core/stream.h"
#include "core/text_pl.h"
#include "core/utils.h"
#include "shell/komunikat.h"
#include "shell/main_window.h"

namespace {

// The states of a line block as the log and the recorder name them.
const char* TekstStanuBlokady(int32_t Kod) {
    // Codes 1 and 2 are the departure direction free and occupied, 11 and 12 the same pair for
    // arrival. An unknown code still gives a text, because ZapiszStanBlokady joins the result into
    // a string and needs a valid pointer.
    switch (Kod) {
    case 0: return "Stan neutralny";
    case 1: return "Kier. odjazd";
    case 2: return "Kier. odjazd, zaj.";
    case 3: return "Kier. odjazd, Pwl";
    case 11: return "Kier. przyjazd";
    case 12: return "Kier. przyjazd, zaj.";
    default: return "?";
    }
}

// Tells whether a stored code carries occupancy, so that a change of direction can keep it: 2
// turns into 12, not into 11.
bool Zajety(int32_t Kod) { return Kod == 2 || Kod == 12; }

// Whether a lamp's output code and blinking match the state text of an
// automatic command's condition; Lampka: an indicator lamp, else a slot
// lamp or a slot group, whose colours are coded differently.
bool StanLampki(const std::string& Stan, int32_t Kod, bool Miga, bool Lampka) {
    // Stays false for a state text that no branch knows, so a condition with such a text is never
    // met.
    bool zgodny = false;
    if (Stan == "0") {
        zgodny = Kod == 0;
    } else if (Stan == "1") {
        zgodny = Kod != 0;
    } else if (Stan == "b" || Stan == "bm") {
        zgodny = Kod == 1;
    } else if (Stan == "c" || Stan == "cm") {
        // The same colour has different codes by lamp kind: "c" asks for 3 on an indicator lamp
        // but for 2 on a slot.
        zgodny = Kod == (Lampka ? 3 : 2);
    } else if (Stan == "y") {
        zgodny = Kod == (Lampka ? 5 : 4);
    } else if (Stan == "z") {
        zgodny = Kod == (Lampka ? 7 : 4);
    } else if (Stan == "n") {
        zgodny = Lampka && Kod == 9;
    }
    // Blinking has to match in both directions. "bm" needs code 1 and blinking, "b" needs code 1
    // and a steady lamp, and "1" is not met by a blinking lamp either.
    return zgodny && Miga == (Stan.find('m') != std::string::npos);
}

// In milliseconds, as is the step dt added to the closure times.
constexpr int32_t kZamkniety5Min = 300000;
constexpr int32_t kZamkniety10Min = 600000;

}  // namespace

// Keeps the last state per element and passes on only changes. k picks the table in the order
// UtworzTabliceStanow fills them: 0 to 2 points, "Wk" elements and signals, 3 sections, 4 line
// blocks, 5 crossings. A kind or index outside the tables is dropped, which also covers calls made
// before the tables are sized.
void TOknoGlowne::PowtSRK(int32_t k, int32_t i, int32_t s, const std::string& t) {
    if (k < 0 || k >= static_cast<int32_t>(FStanyElem.size()) || i < 0) return;
    TOUArrayOfInteger& stany = FStanyElem[static_cast<std::size_t>(k)];
    const auto n = static_cast<std::size_t>(i);
    if (n >= stany.size()) return;
    int32_t v = s;
    bool innePociagi = false;
    if (k == 3) {
        // A section's value also sums the bytes of its train list (after
        // the first ":", the ":" themselves left out). The sum alone misses
        // a train replaced by one whose number has the same bytes ("12" by
        // "21"), so the set of trains is compared as well; trains that only
        // swap places change neither.
        TOUArrayOfString pociagi;
        const std::size_t p = t.find(':');
        if (p != std::string::npos) {
            for (std::size_t j = p + 1; j < t.size(); ++j) {
                // With s = 1 and the text "x:12;7" the value is 1 + 49 + 50 + 59 + 55 = 214; the
                // semicolon counts, the name before the colon does not.
                if (t[j] != ':') v += static_cast<uint8_t>(t[j]);
            }
            for (const std::string& poc : SplitStr(t.substr(p + 1), ";", false)) {
                if (!poc.empty()) pociagi.push_back(poc);
            }
        }
        // Sorted so that the comparison below ignores the order of the trains.
        std::sort(pociagi.begin(), pociagi.end());
        // Brought to the size of the state table, against which n was checked above, so the index
        // below is valid.
        if (FPociagiOdcinkow.size() < stany.size()) FPociagiOdcinkow.resize(stany.size());
        innePociagi = FPociagiOdcinkow[n] != pociagi;
        if (innePociagi) FPociagiOdcinkow[n] = std::move(pociagi);
    }
    if (v == stany[n] && !innePociagi) return;
    // Stored in the individual mode too, since the line block handlers work out their next code
    // from table 4.
    stany[n] = v;
    if (!TrybSieciowy) return;
    // The telegram carries the plain state s cut to one byte, not the sum v, which only serves to
    // detect a change; the trains travel in the text t.
    WyslijKomunikat(TKomunikat(35).Bajt(static_cast<uint8_t>(k)).Tekst(t).Bajt(static_cast<uint8_t>(s)).Dane());
}

// Direction event of a line block: 1 is departure, -1 arrival, anything else neutral. Occupancy is
// taken over from the stored code, so 12 with k = 1 becomes 2, while neutral drops it. The size
// check also holds back events that come before the tables exist, as the blocks are created
// earlier.
void TOknoGlowne::sLBLLogKier(int32_t nb, int8_t k) {
    if (!FLBL || nb < 0 || static_cast<std::size_t>(nb) >= FStanyElem[4].size()) return;
    const int32_t poprzedni = FStanyElem[4][static_cast<std::size_t>(nb)];
    int32_t kod = 0;
    if (k == 1) kod = Zajety(poprzedni) ? 2 : 1;
    if (k == -1) kod = Zajety(poprzedni) ? 12 : 11;
    ZapiszStanBlokady(nb, kod);
}

// Occupancy event of a line block. It brings no direction, so that comes from the stored code: 11
// becomes 12 when occupied and 11 again when freed. A neutral block stays 0 whatever z says.
void TOknoGlowne::sLBLLogZaj1(int32_t nb, int32_t /*ns*/, bool z) {
    if (!FLBL || nb < 0 || static_cast<std::size_t>(nb) >= FStanyElem[4].size()) return;
    const int32_t poprzedni = FStanyElem[4][static_cast<std::size_t>(nb)];
    int32_t kod = 0;
    if (poprzedni == 1 || poprzedni == 2) kod = z ? 2 : 1;
    if (poprzedni == 11 || poprzedni == 12) kod = z ? 12 : 11;
    ZapiszStanBlokady(nb, kod);
}

// Needs FLBL, which both callers check. They also read the previous code before calling, because
// PowtSRK overwrites it here. PowtSRK swallows an unchanged state, but the log and the recorder
// get a line for each call; a nonzero CiszaRejestratora mutes the recorder alone.
void TOknoGlowne::ZapiszStanBlokady(int32_t nb, int32_t Kod) {
    const std::string tekst = "Blokada " + FLBL->BlokNazwa(nb) + " " + TekstStanuBlokady(Kod);
    PowtSRK(4, nb, Kod, FLBL->BlokNazwa(nb));
    Log("LBL", tekst);
    if (FRejStat && CiszaRejestratora == 0) FRejStat->Dodaj(tekst);
}

void TOknoGlowne::sIntfUZPrzejKnSD(int32_t n, bool /*ok*/, bool on) {
    if (FIntfUZ == nullptr) return;
    if (FPKatA) FPKatA->PokazSD(FPKatA->PrzejZnajdz(FIntfUZ->PrzejNazwa(n)), on, -1);
    if (n < 0 || static_cast<std::size_t>(n) >= CzasZamknieciaPrzej.size()) return;
    int32_t& czas = CzasZamknieciaPrzej[static_cast<std::size_t>(n)];
    if (!on) {
        // Zero means the clock stands. Clearing it also ends the state at the ten-minute ceiling,
        // so the next closure is timed and reported afresh.
        czas = 0;
    } else if (czas == 0) {
        // One millisecond marks a running clock, as CzasyZamknieciaPrzejazdow skips zero. A
        // repeated closing signal finds a nonzero time and does not restart it.
        czas = 1;
    }
}

void TOknoGlowne::sIntfUZPrzejKn(int32_t n, bool zmk, bool otw) {
    if (FIntfUZ == nullptr || n < 0 || n >= FIntfUZ->PrzejLiczba()) return;
    // State 1 is closed, 0 open and 2 neither of them; closed wins if both flags are set.
    PowtSRK(5, n, zmk ? 1 : (otw ? 0 : 2), FIntfUZ->PrzejNazwa(n));
}

void TOknoGlowne::CzasyZamknieciaPrzejazdow(int32_t dt) {
    for (std::size_t i = 0; i < CzasZamknieciaPrzej.size(); ++i) {
        int32_t& t = CzasZamknieciaPrzej[i];
        // Skips clocks that stand and those at the ceiling, whose last message has already gone
        // out.
        if (t <= 0 || t >= kZamkniety10Min) continue;
        const std::string nazwa = FIntfUZ != nullptr ? FIntfUZ->PrzejNazwa(static_cast<int32_t>(i)) : std::string();
        // Compares the time before and after the step, so the message comes once: 299501 with dt =
        // 1000 gives 300501 and crosses the limit, the next step starts above it. The sum is taken
        // in 64 bits so that it cannot overflow.
        if (TrybSieciowy && t < kZamkniety5Min && t + static_cast<int64_t>(dt) >= kZamkniety5Min)
            KomunikatPociagu("A", nazwa + " zamknięty ponad 5 min");
        // Held at the ceiling, which makes the check at the top of the loop skip this crossing
        // from the next step on and keeps the ten-minute message single.
        t = static_cast<int32_t>(std::min<int64_t>(static_cast<int64_t>(t) + dt, kZamkniety10Min));
        if (TrybSieciowy && t >= kZamkniety10Min) KomunikatPociagu("A", nazwa + " zamknięty ponad 10 min");
    }
}

// UtworzPulpit makes at most one of the two desks, so the order does not matter. Null when the
// post has a workstation or no desk.
TMNBazP* TOknoGlowne::ModulPulpitu() const {
    if (FMNEG) return FMNEG.get();
    return FMNET.get();
}

TPulpit* TOknoGlowne::PulpitPrzekaznikowy() {
    TMNBazP* d = ModulPulpitu();
    return d != nullptr ? &d->PulpitNast() : nullptr;
}

const TPulpit* TOknoGlowne::PulpitPrzekaznikowy() const {
    TMNBazP* d = ModulPulpitu();
    return d != nullptr ? &d->PulpitNast() : nullptr;
}

// The route desk's interlocking or the workstation's; null with the table desk, which has no TMZG.
// The pointer is borrowed and ends with its module in ZwolnijSesje.
TMZG* TOknoGlowne::MZGPulpitu() const {
    if (FMNEG) return &FMNEG->GetMZG();
    return FStanowisko ? &FStanowisko->Baza().GetMZG() : nullptr;
}

// The interlocking and the station model number their elements separately, so the name links them.
// It is looked up among the points first and among the "Wk" elements only if that fails.
void TOknoGlowne::sMNEGZWZmianaLn(TMNEG* Sender, int32_t n, bool lns) {
    if (Sender == nullptr || Sender != FMNEG.get() || !FSRK) return;
    const std::string nazwa = FMNEG->GetMZG().FNazwaZW(n);
    if (nazwa.empty()) return;
    const int32_t z = FSRK->NrZwr(nazwa);
    if (z >= 0) {
        FSRK->UstawLnZwr(z, lns);
        return;
    }
    const int32_t w = FSRK->NrWk(nazwa);
    if (w >= 0) FSRK->UstawLnWk(w, lns);
}

// The opposite way to sMNEGZWZmianaLn: a setting made in the situation view goes to the route
// desk. wk tells which of the model's two numberings n belongs to.
void TOknoGlowne::sPSTerenZWSterLn(int32_t n, bool wk, bool pl, bool mi) {
    if (!FSRK || !FMNEG) return;
    const std::string nazwa = wk ? FSRK->NazwaWk(n) : FSRK->NazwaZwr(n);
    if (nazwa.empty()) return;
    const int32_t z = FMNEG->GetMZG().FNrZW(nazwa);
    if (z >= 0) FMNEG->PrzestawZwr(z, pl, mi);
}

void TOknoGlowne::PrzyciskiZamknieciaPrzejazdow(int8_t Pozycja) {
    if (FPKatA) {
        for (int32_t i = 0; i < FPKatA->PrzejLiczba(); ++i) {
            TPulpit* p = FPKatA->PrzejPulpit(i);
            if (p == nullptr) continue;
            for (int32_t b = 0; b < p->LiczbaPrz(); ++b) {
                // On the crossing panels the name has to begin with "zrg"; on the route desk
                // below, "_zrg" may stand anywhere in it.
                if (StartsWith(p->NazwaPrz(b), "zrg")) p->WymusPrz(b, Pozycja);
            }
        }
    }
    if (!FMNEG) return;
    TPulpit& p = FMNEG->PulpitNast();
    for (int32_t b = 0; b < p.LiczbaPrz(); ++b) {
        if (p.NazwaPrz(b).find("_zrg") != std::string::npos) p.WymusPrz(b, Pozycja);
    }
}

// A leading "(l)" limits the search to indicator lamps and "(s)" to slots and slot groups; without
// either, the indicator lamp is tried first. A name the desk does not know, or a session without a
// relay desk, makes the condition false.
bool TOknoGlowne::WarunekAuto(const std::string& Nazwa, const std::string& Stan) const {
    const TPulpit* p = PulpitPrzekaznikowy();
    if (p == nullptr) return false;
    std::string nazwa = Nazwa;
    if (!nazwa.empty() && nazwa[0] == '(') nazwa.erase(0, std::min<std::size_t>(3, nazwa.size()));
    // Both marks are looked for in the full name, since the copy has just lost its first three
    // characters: "(s)A1" is searched as "A1".
    const bool szczelina = Nazwa.find("(s)") != std::string::npos;
    const bool lampka = Nazwa.find("(l)") != std::string::npos;
    int32_t i = p->NrKn(nazwa);
    if (i >= 0 && !szczelina) return StanLampki(Stan, p->OutKn(i), p->MigaKn(i), true);
    if (lampka) return false;
    i = p->NrSz(nazwa);
    if (i >= 0) return StanLampki(Stan, p->OutSz(i), p->MigaSz(i), false);
    i = p->NrGrSz(nazwa);
    if (i >= 0) return StanLampki(Stan, p->OutGrSz(i), p->MigaGrSz(i), false);
    return false;
}

void TOknoGlowne::PoleceniaAutomatyczne(int32_t dt) {
    for (TPolecenieAuto& p : PoleceniaAuto) {
        // Time beyond zero is not carried over: an interval of 1000 with steps of 300 runs out at
        // the fourth step, after 1200.
        p.Odliczanie = std::max(0, p.Odliczanie - dt);
        if (p.Odliczanie != 0) continue;
        // Reloaded before the conditions are tested, so a command whose conditions fail waits a
        // whole interval for its next try.
        p.Odliczanie = p.Interwal;
        // A command without conditions never runs.
        bool ok = !p.Warunki.empty();
        for (const auto& [nazwa, stan] : p.Warunki) {
            if (!ok) break;
            ok = WarunekAuto(nazwa, stan);
        }
        if (!ok) continue;
        Log("AUTO", "Wykonanie polecenia: \"" + p.Prefiks + " " + p.Polecenie + "\"");
        ConsoleSendCommand(p.Prefiks, p.Polecenie);
    }
}

void TOknoGlowne::sSRKPocPolaczono(int32_t n) {
    if (!FSRK) return;
    OglosPolaczenie(FSRK->NazwaPoc(n), " został połączony");
}

void TOknoGlowne::sSRKPocRozlaczono(int32_t /*pn*/, const std::string& pnazwa) {
    OglosPolaczenie(pnazwa, " został rozłączony");
}

void TOknoGlowne::OglosPolaczenie(const std::string& Nazwa, const char* Zdarzenie) {
    if (!ListaPolaczen.ActiveStr(Nazwa)) return;
    // Struck off before announcing, so one awaited coupling gives one message; events for names
    // not on the list stay silent.
    ListaPolaczen.CancelStr(Nazwa);
    if (TrybSieciowy) {
        KomunikatPociagu("I", Nazwa + Zdarzenie);
    } else {
        KomunikatInfo("Skład " + Nazwa + Zdarzenie);
    }
}

void TOknoGlowne::sKnTorSzlWyjazd(const TKTSTor& tor) {
    if (FPSTeren) FPSTeren->PokazUstawSklad(-1, -1, tor.Imie, "", tor.NazwaBlokady);
}

void TOknoGlowne::sKnTorSzlBLin(const TKTSTor& tor, const std::string& pol) {
    // End 1 is the far end, the one WlaczAutomatyBlokad hands to the simulated neighbour.
    if (FLBL) FLBL->PolecenieAutomatu(tor.NrBlokady, 1, pol);
}

void TOknoGlowne::sDebugConsoleDrawRequest(const std::string& Nazwa, TOUCanvas& Bmp, int32_t cx, int32_t cy,
                                           bool imp) {
    // In this order, the first that knows the name draws: a line block, a
    // neighbouring station or block post, a crossing system, the desk's
    // interlocking schema, all line blocks, all crossing systems, the
    // hook-switch detector, else the module manager's module.
    if (FLBL) {
        const int32_t nb = FLBL->BlokZnajdz(Nazwa);
        if (nb >= 0) {
            FWidok.RysujBlokade(*FLBL, nb, Bmp);
            return;
        }
    }
    if (FLPost && (FLPost->IndeksPostR(Nazwa) >= 0 || FLPost->IndeksPostD(Nazwa) >= 0)) {
        FWidok.RysujPostSasiedni(*FLPost, Nazwa, Bmp);
        return;
    }
    if (FLSSP) {
        const int32_t i = FLSSP->SSPZnajdz(Nazwa);
        if (i >= 0) {
            FWidok.RysujSSP(*FLSSP, i, Bmp, imp);
            return;
        }
    }
    // The schema on a grid of 24 pixels, moved with the view.
    constexpr int32_t kKomorka = 24;
    if (Nazwa == "MZG" && FMNEG) {
        // Whole cells only: cx = 50 gives column 2, and the remaining 2 pixels are dropped.
        FWidok.RysujMZG(*FMNEG, Bmp, cx / kKomorka, cy / kKomorka, kKomorka, imp);
        return;
    }
    if (Nazwa == "MZG" && FStanowisko) {
        FWidok.RysujMZGStanowiska(FStanowisko->Baza(), Bmp, cx / kKomorka, cy / kKomorka, kKomorka, imp);
        return;
    }
    if (FLBL && Nazwa == "BLin") {
        FWidok.RysujBlokade(*FLBL, -1, Bmp);
        return;
    }
    if (FLSSP && Nazwa == "SSP") {
        FWidok.RysujSSP(*FLSSP, -1, Bmp, imp);
        return;
    }
    if (Nazwa == "KST" && FKSTel) {
        FWidok.RysujKST(*FKSTel, Bmp);
        return;
    }
    if (FMenedzerSym) FMenedzerSym->DrawModuleState(Nazwa, Bmp, cx, cy, imp);
}

void TOknoGlowne::sDebugConsoleERRSound() {
    static const char* const kPlik = "err.wav";
    std::error_code ec;
    // The path is relative to the working directory, which OtworzArchiwumPosterunku sets to the
    // program's folder. With the error code passed in, a failed query counts as no file and does
    // not throw.
    if (!std::filesystem::is_regular_file(kPlik, ec)) return;
    try {
        // Loaded on the first error only; later calls find the sound under its file name and go
        // straight to playing.
        if (WLIndexOfSound(kPlik) < 0) {
            TFileStream f(kPlik, TFileMode::OpenRead);
            if (WLLoadSound(f, kPlik, false, true, 1.0f, 1.0f) < 0) return;
        }
        WLPlay(kPlik, this);
    } catch (const std::exception& e) {
        // A sound that cannot be played stays silent.
        LogApp(std::string("WRN: err.wav: ") + e.what());
    }
}
