// The EB command interpreter's line blocks, level crossings and route
// commands (setting routes, the manual emergency release with its
// initiation on the EB300 workstation).

#include <algorithm>

#include "core/text_pl.h"
#include "desks/workstation/baza_eb.h"
#include "desks/workstation/baza_eb_polecenie.h"

namespace {

using TOperacjaBL = bool (TIntfUZ::*)(int32_t, int32_t, bool);

// One code of a block family: a plain operation, a completion of a special
// command of value k, or its initiation (tested with the operation).
struct TWpisBL {
    // Codes are compared exactly as written here, so a lower-case word matches no row.
    const char* Kod;
    enum { Zwykly, Zakonczenie, Inicjacja } Rola;
    // The value that ties an initiation to its completion through the block module's special
    // state. Plain codes carry 0 and do not look at it.
    int32_t K;
    TOperacjaBL Operacja;
};

// DPOI arms the module with 1 and DPO on the EB300 then looks for that 1. Both rows of a pair name
// the same operation, so the initiation tests exactly what the completion will run. A row changed
// on one side must be changed on the other.
const TWpisBL BlokiBLC[] = {
    {"BPZ", TWpisBL::Zwykly, 0, &TIntfUZ::BLPoz},
    {"BPO", TWpisBL::Zwykly, 0, &TIntfUZ::BLPo},
    {"BKO", TWpisBL::Zwykly, 0, &TIntfUZ::BLKo},
    {"DPO", TWpisBL::Zakonczenie, 1, &TIntfUZ::BLDPoImpuls},
    {"DKO", TWpisBL::Zakonczenie, 2, &TIntfUZ::BLDKo},
    {"DKP", TWpisBL::Zakonczenie, 3, &TIntfUZ::BLSKP},
    {"DPW", TWpisBL::Zakonczenie, 5, &TIntfUZ::BLDPoz},
    {"DPOI", TWpisBL::Inicjacja, 1, &TIntfUZ::BLDPoImpuls},
    {"DKOI", TWpisBL::Inicjacja, 2, &TIntfUZ::BLDKo},
    {"DKPI", TWpisBL::Inicjacja, 3, &TIntfUZ::BLSKP},
    {"DPWI", TWpisBL::Inicjacja, 5, &TIntfUZ::BLDPoz},
};

// The same code can mean another operation than in the BLC table: DPO is BLDPo here and
// BLDPoImpuls there. DPW has no row, so on an Eap block it ends without a result being set.
const TWpisBL BlokiEap[] = {
    {"BLW", TWpisBL::Zwykly, 0, &TIntfUZ::BLWbl},
    {"BLO", TWpisBL::Zwykly, 0, &TIntfUZ::BLOWbl},
    {"POZ", TWpisBL::Zwykly, 0, &TIntfUZ::BLPozEap},
    {"BLZ", TWpisBL::Zwykly, 0, &TIntfUZ::BLPrzygotujKo},
    {"DPO", TWpisBL::Zakonczenie, 1, &TIntfUZ::BLDPo},
    {"DKO", TWpisBL::Zakonczenie, 2, &TIntfUZ::BLDKo},
    {"DKP", TWpisBL::Zakonczenie, 3, &TIntfUZ::BLSKP},
    {"DPOI", TWpisBL::Inicjacja, 1, &TIntfUZ::BLDPo},
    {"DKOI", TWpisBL::Inicjacja, 2, &TIntfUZ::BLDKo},
    {"DKPI", TWpisBL::Inicjacja, 3, &TIntfUZ::BLSKP},
};

// BLZ is the plain BLZwbl here, while on an Eap block it is BLPrzygotujKo with the train-end step
// in front of it.
const TWpisBL BlokiEac[] = {
    {"BLW", TWpisBL::Zwykly, 0, &TIntfUZ::BLWbl},
    {"BLO", TWpisBL::Zwykly, 0, &TIntfUZ::BLOWbl},
    {"BLZ", TWpisBL::Zwykly, 0, &TIntfUZ::BLZwbl},
    {"BLP", TWpisBL::Zwykly, 0, &TIntfUZ::BLPzk},
    {"BLS", TWpisBL::Zwykly, 0, &TIntfUZ::BLStop},
    {"BLA", TWpisBL::Zakonczenie, 4, &TIntfUZ::BLAZK},
    {"BLAI", TWpisBL::Inicjacja, 4, &TIntfUZ::BLAZK},
};

// The array length is deduced, so tables of different sizes share one search. The result points
// into a constant table and stays valid; nullptr means that the block type does not know the code.
template <std::size_t N>
const TWpisBL* Znajdz(const TWpisBL (&Tabela)[N], const std::string& Kod)
{
    for (const TWpisBL& w : Tabela)
        if (Kod == w.Kod) return &w;
    return nullptr;
}

}  // namespace

// ---- Line blocks ----

bool TMNBazEB::FBlokady(TPolecenie& p)
{
    // Returning true means the command belonged here, even when it was refused; false passes it on
    // to the next section. A refusal that sets no result leaves Wynik as the caller had it.
    const std::string& k = p.Kod;
    // On the EB3 this stays false, and as these codes are missing from the second list too, they
    // are passed on as not belonging to the blocks.
    const bool tylkoEB300 = EB300 && JedenZ(k, {"DPOI", "DKOI", "DKPI", "BLAI", "DPWI", "OPS"});
    if (!tylkoEB300 &&
        !JedenZ(k, {"DPO", "DKP", "DKO", "DPW", "BPO", "BKO", "BPZ", "BLZ", "BLW", "BLO", "BLP", "POZ", "BLA", "BLS"}))
        return false;
    TIntfUZ& u = GetIntfUZ();
    const int32_t b = u.ObjZnajdzPL(uzBlokada, p.Slowa[1]);
    // The EB300's own codes on a word that names no block go on to the
    // crossings.
    if (b < 0) return !tylkoEB300;
    TMZG& m = GetMZG();
    // The element is noted before any of the refusals below, so an early return still tells the
    // caller which block was meant. Kind 4 is the number FBlokada registers block events under.
    p.Rodzaj = 4;
    p.Indeks = b;
    p.Grupa = "Blokada liniowa";
    p.Stacja = FObszar(m.FNazwaBLin(b));
    const int32_t modul = m.FModulBLin(b);
    const int32_t stanFunkcji = m.FStanModulSpec(modul);
    const std::string typ = m.FWlascBLin(b, "typ");
    const TWpisBL* w = typ == "BLC" ? Znajdz(BlokiBLC, k) : typ == "Eap" ? Znajdz(BlokiEap, k)
                       : typ == "Eac" ? Znajdz(BlokiEac, k) : nullptr;
    const bool zmieniaj = !p.Sprawdz;
    // OPS stands in none of the tables, so it has to be dealt with before the missing row ends the
    // command. It needs something armed: a module state of 0 leaves it without a result.
    if (k == "OPS") {
        if (stanFunkcji == 0 || (typ != "BLC" && typ != "Eap" && typ != "Eac")) return true;
        p.Kategoria = KategoriaPolecenSpecjalnych;
        if (zmieniaj) FUzbroj(modul, 0);
        p.Wynik = 1;
        return true;
    }
    if (w == nullptr) return true;
    // Sets the result on success alone; a refused operation leaves Wynik untouched.
    auto op = [&](TOperacjaBL o, bool Test) {
        if ((u.*o)(b, 1, Test)) p.Wynik = 1;
    };
    if (w->Rola == TWpisBL::Zakonczenie) {
        // The EB3 arms no blocks: its completions need no initiation.
        if (EB300 && stanFunkcji != w->K && stanFunkcji != -w->K) return true;
        p.Kategoria = KategoriaPolecenSpecjalnych;
        // A negative state gives result 4 instead of running the operation. For DKO with value 2:
        // state 2 runs it, -2 gives 4, and 0 or 1 has already been turned away on the EB300.
        if (stanFunkcji == -w->K) {
            p.Wynik = 4;
            return true;
        }
        op(w->Operacja, p.Sprawdz);
        // Disarmed whether or not the operation succeeded, so another attempt needs a new
        // initiation. A mere check leaves the block armed.
        if (EB300 && zmieniaj) FUzbroj(modul, 0);
        return true;
    }
    if (w->Rola == TWpisBL::Inicjacja) {
        // One special command at a time: while another is armed on the post, the initiation is
        // refused with 2.
        if (p.Oczekuje) {
            p.Wynik = 2;
            return true;
        }
        // The operation is called in test mode even when the command is really carried out,
        // because an initiation arms the block and changes nothing else.
        if (!(u.*(w->Operacja))(b, 1, true)) return true;
        // An emergency change of direction starts only towards the exit.
        if (p.Sprawdz && k == "BLAI" && !u.BLStanPulpEac(b, 1).StronaOdjazd) return true;
        if (zmieniaj) FUzbroj(modul, w->K);
        p.Wynik = 1;
        p.Kategoria = KategoriaPolecenSpecjalnych;
        return true;
    }
    // The block keys BKO (BLC) and BLZ (Eap) confirm the train's end first
    // unless it is confirmed by hand.
    const bool koniecPoc = (typ == "BLC" && k == "BKO") || (typ == "Eap" && k == "BLZ");
    const bool pskp = m.FWlascBLin(b, "pskp") == "1";
    // The confirmation must come before the operation it makes way for. It acts on the block, so
    // it is left out of a check.
    if (koniecPoc && !p.Sprawdz && !pskp) u.BLSKP(b, 1, false);
    op(w->Operacja, p.Sprawdz);
    // A check has not run the confirmation, so the operation's test can refuse what execution
    // would accept after it. The desk flag, 16 for BLC or 19 for Eap, then still gives result 1.
    if (koniecPoc && p.Sprawdz && p.Wynik != 1 && !pskp) {
        const bool flaga = typ == "BLC" ? u.BLStanPulpBLC(b, 1)[16] : u.BLStanPulpEap(b, 1)[19];
        if (flaga) p.Wynik = 1;
    }
    return true;
}

// ---- Level crossings ----

bool TMNBazEB::FPrzejazdy(TPolecenie& p)
{
    const std::string& k = p.Kod;
    const bool tylkoEB300 = EB300 && JedenZ(k, {"PDII", "OPS"});
    if (!tylkoEB300 && !JedenZ(k, {"PDZ", "PDO", "PAZ", "PDI"})) return false;
    TMZG& m = GetMZG();
    TIntfUZ& u = GetIntfUZ();
    const std::string& slowo = p.Slowa[1];
    // OPS and PDII naming no crossing known to both sources end here as handled, with no result
    // set.
    if (tylkoEB300 && (m.FNrPrzej(slowo) < 0 || u.PrzejZnajdz(slowo) < 0)) return true;
    // The crossing has a separate index in each source, found by name: w serves the command call,
    // x the state, the module and the registered element.
    int32_t w = -1, x = -1;
    for (int32_t i = 0; i < u.PrzejLiczba(); ++i)
        if (SameTextPL(u.PrzejNazwa(i), slowo)) w = i;
    for (int32_t i = 0; i < m.FLiczbaPrzej(); ++i)
        if (SameTextPL(m.FNazwaPrzej(i), slowo)) x = i;
    // A crossing not worked from the workstation ("ster" 0) is no element.
    if (w < 0 || x < 0 || m.FWlascPrzej(x, "ster") == "0") return true;
    p.Rodzaj = 3;
    p.Indeks = x;
    p.Grupa = "Przejazd kat. A";
    p.Stacja = FObszar(m.FNazwaPrzej(x));
    const int32_t modul = m.FModulPrzej(x);
    const int32_t stanFunkcji = m.FStanModulSpec(modul);
    const TMZGStanPrzej s = m.FStanPrzej(x);
    const bool zmieniaj = !p.Sprawdz;
    // Gives the special category along with acceptance, so a refused PDZ, PDO, PDII or OPS keeps
    // the caller's category. PDI sets it beforehand, for refusals too.
    auto przyjete = [&p] {
        p.Wynik = 1;
        p.Kategoria = KategoriaPolecenSpecjalnych;
    };
    if (k == "PDZ" || k == "PAZ") {
        if (s.Zamk) {
            p.Wynik = 2;
        } else {
            // PDZ and PAZ share their condition and differ in the last argument alone.
            if (zmieniaj) u.PrzejPolecenie(w, true, false, k == "PAZ");
            przyjete();
        }
    } else if (k == "PDO") {
        if (s.Utw || s.Nast || s.Otw) {
            p.Wynik = 2;
        } else {
            if (zmieniaj) u.PrzejPolecenie(w, false, true, false);
            przyjete();
        }
    } else if (k == "PDII") {
        // The initiation is accepted just while the crossing is locked (Utw), the same condition
        // PDI tests again on completion.
        if (p.Oczekuje || !s.Utw) {
            p.Wynik = 2;
        } else {
            if (zmieniaj) FUzbroj(modul, 1);
            przyjete();
        }
    } else if (k == "OPS") {
        if (stanFunkcji == 0) {
            p.Wynik = 2;
        } else {
            if (zmieniaj) FUzbroj(modul, 0);
            przyjete();
        }
    } else {
        p.Kategoria = KategoriaPolecenSpecjalnych;
        // Tested before the arming, since -1 would otherwise fail the test for 1 and give 2
        // instead of 4.
        if (stanFunkcji == -1) {
            p.Wynik = 4;
        } else if ((EB300 && stanFunkcji != 1) || !s.Utw) {
            p.Wynik = 2;
        } else {
            if (zmieniaj) {
                m.KasujPrzej(x);
                if (EB300) FUzbroj(modul, 0);
            }
            p.Wynik = 1;
        }
    }
    return true;
}

// ---- Routes ----

void TMNBazEB::FPrzebiegi(TPolecenie& p)
{
    const std::string& k = p.Kod;
    TMZG& m = GetMZG();
    TIntfUZ& u = GetIntfUZ();
    const bool zmieniaj = !p.Sprawdz;
    if (k == "POC" || k == "MAN") {
        p.Grupa = "Przebieg";
        p.Stacja = FObszar(p.Slowa[1]);
        TOUArrayOfInteger sygnaly, zwrotnice;
        int32_t pierwszy = -1;
        // A word that names no signal is tried as points on the EB300 and is otherwise skipped
        // silently. With signals A and C and points 12, "POC A 12 C" gives two signals and one set
        // of points there, and just the two signals on the EB3.
        for (std::size_t i = 1; i < p.Slowa.size(); ++i) {
            const int32_t s = u.ObjZnajdzPL(uzSygnSw, p.Slowa[i]);
            if (s >= 0) {
                // The object index is kept because the list takes module numbers, while FStanSygn
                // below needs the index.
                if (pierwszy < 0) pierwszy = s;
                sygnaly.push_back(m.FModulSygn(s));
            } else if (EB300) {
                const int32_t z = u.ObjZnajdzPL(uzZwr, p.Slowa[i]);
                if (z >= 0) zwrotnice.push_back(m.FModulZW(z));
            }
        }
        if (sygnaly.size() < 2) return;
        const bool man = k == "MAN";
        const bool stop = m.FStanSygn(pierwszy).Stop;
        // Check and execution get the same arguments; if they differed, a check could promise a
        // route that the setting then refuses.
        const bool ok = p.Sprawdz ? m.FMoznaNastawic(sygnaly, zwrotnice, -1, man, !EB300, stop)
                                  : m.NastawPrzeb(sygnaly, zwrotnice, -1, man, !EB300, stop);
        p.Wynik = ok ? 1 : 3;
        return;
    }
    const bool pzai = EB300 && k == "PZAI", pzao = EB300 && k == "PZAO", pza = k == "PZA";
    if ((!pzai && !pzao && !pza) || p.Slowa.size() != 3) return;
    p.Grupa = "Przebieg";
    p.Stacja = FObszar(p.Slowa[1]);
    p.Kategoria = KategoriaPolecenSpecjalnych;
    const int32_t s = u.ObjZnajdzPL(uzSygnSw, p.Slowa[1]);
    const int32_t e = u.ObjZnajdzPL(uzSygnSw, p.Slowa[2]);
    // The start signal is noted before the end is examined, so a PZA with an unknown end still
    // names its element.
    if (pza && s >= 0) {
        p.Rodzaj = 1;
        p.Indeks = s;
    }
    if (s < 0 || e < 0) return;
    const int32_t ms = m.FModulSygn(s), me = m.FModulSygn(e);
    const int32_t specS = m.FStanModulSpec(ms), specE = m.FStanModulSpec(me);
    const TMZGStanSygn ss = m.FStanSygn(s), se = m.FStanSygn(e);
    // The two signals must be the ends of one route: the end recorded for the start's module has
    // to be the second signal's module.
    const bool koniec = m.FModulKoncaPrzeb(ms) == me;
    auto wyczysc = [&] {
        FUzbroj(ms, 0);
        FUzbroj(me, 0);
    };
    if (pzai) {
        if (p.Oczekuje || (!ss.UtwP && !se.UtwK) || !koniec) {
            p.Wynik = 2;
        } else {
            if (zmieniaj) {
                // Both ends carry the value 2, and PZAO and the EB300's PZA require it on both.
                // The signal handler shows it as an orange background.
                FUzbroj(ms, 2);
                FUzbroj(me, 2);
            }
            p.Wynik = 1;
        }
        return;
    }
    if (pzao) {
        // Unlike PZA, the cancellation also accepts -2, in any mix with 2 on the two ends.
        if ((specS == 2 || specS == -2) && (specE == 2 || specE == -2)) {
            if (zmieniaj) wyczysc();
            p.Wynik = 1;
        } else {
            p.Wynik = 2;
        }
        return;
    }
    if (specS == -2 || specE == -2) {
        p.Wynik = 4;
        return;
    }
    // The EB3 releases without an initiation.
    if ((specS != 2 || specE != 2) && EB300) {
        p.Wynik = 2;
        return;
    }
    if (!koniec) {
        p.Wynik = 2;
        return;
    }
    // Either end is enough to tell a train route: the start locked as a beginning (UtwP) or the
    // end locked as an end (UtwK).
    if ((ss.UtwPoc && ss.UtwP) || (se.UtwPoc && se.UtwK)) {
        if (zmieniaj) {
            // The timed release applies to a train route when a time is set and the approach or
            // the route is occupied; otherwise the route goes at once, as a shunting route does
            // below.
            if (CzasPZA > 0 && (m.FZajItSygn(s, true, true) || m.FZajPrzeb(ms, me)))
                m.ZwolnijPrzebCzas(ms, me, CzasPZA);
            else
                m.ZwolnijPrzeb(ms, me);
        }
    } else if ((ss.UtwMan && ss.UtwP) || (se.UtwMan && se.UtwK)) {
        if (zmieniaj) m.ZwolnijPrzeb(ms, me);
    } else {
        p.Wynik = 2;
        return;
    }
    // Reached after a release alone. The refusals above return earlier and leave both ends armed.
    if (zmieniaj && EB300) wyczysc();
    p.Wynik = 1;
}
