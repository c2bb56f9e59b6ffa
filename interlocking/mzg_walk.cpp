// The graph walk: from a module and one of its ends, module by module
// along the joins, running at each module the step of the walk's mode. The
// step picks the end the walk leaves by (-1 stops it after this module),
// may start nested walks into a switch's other leg and records what its
// mode collects. The search (mode 0) and its backward confirmation (modes 4
// and 12), the recording of the found route (5), the flank-protection walk
// (1) and the two overlap walks (2, 3) are here.

#include <cstdint>
#include <string>

#include "core/log.h"
#include "core/text_pl.h"
#include "core/types.h"
#include "core/utils.h"
#include "interlocking/mzg.h"
#include "interlocking/mzg_index.h"

namespace {

// More steps than this along one chain of walks is a loop in the schema.
constexpr int32_t kMaksKrokow = 1000;

// The other end of a plain module's path: 1-2, 3-4.
int32_t Przeciwny(int32_t Koniec)
{
    switch (Koniec) {
    case 1: return 2;
    case 2: return 1;
    case 3: return 4;
    case 4: return 3;
    default: return -1;
    }
}

}  // namespace

// One call's own state: where it is, and for the route search the pending
// track and whether a final track was met.
struct TMZG::TMZGSciezka {
    int32_t Tryb = 0;
    int32_t Modul = -1;
    int32_t Nr = -1;
    int32_t Typ = 0;
    int32_t Wej = -1;
    int32_t Wyj = -1;
    bool Stop = false;
    int32_t Licznik = 0;
    int32_t TorOczek = -1;  // pending track (module) and the end it was entered by
    int32_t TorOczekWej = -1;
    bool TorKonc = false;     // a final track was met (this step's included)
    bool TorKoncWcz = false;  // a final track was met at an earlier step
    bool SwiezyOczek = false; // the track became pending at this step
    // Recording: the last three circuits met (newest first), the release
    // flags and the pending sekc element with its direction.
    int32_t Obw[3] = {-1, -1, -1};
    bool Zw1 = false;
    bool Zw2 = false;
    int32_t SekcOczek = -1;
    bool SekcK12 = false;
};

void TMZG::FSciezka(int32_t Modul, int32_t Koniec, int32_t Tryb, bool Pomin, int32_t Licznik)
{
    // The step context is the caller's again when this walk returns.
    struct TPrzywroc {
        TMZG& m;
        int32_t Modul, Nr, Wej, Start;
        ~TPrzywroc()
        {
            m.KrokModul = Modul;
            m.KrokNr = Nr;
            m.KrokWej = Wej;
            m.KrokStart = Start;
        }
    } przywroc{*this, KrokModul, KrokNr, KrokWej, KrokStart};
    if (Licznik == 0) KrokStart = Modul;

    TMZGSciezka w;
    w.Tryb = Tryb;
    w.Modul = Modul;
    w.Wyj = Koniec;
    w.Licznik = Licznik;
    while (!w.Stop) {
        if (w.Wej != -1 || !Pomin) {
            w.Typ = FTypModulu(w.Modul);
            w.Nr = FNrWTypie(w.Modul);
            KrokModul = w.Modul;
            KrokNr = w.Nr;
            KrokWej = w.Wej;
            // Plain modules leave by the other end of the entered path.
            if (w.Typ != MZGTypZW && w.Wej != -1) w.Wyj = Przeciwny(w.Wej);
            switch (Tryb) {
            case 0: FKrok0(w); break;
            case 1: FKrok1(w); break;
            case 2: FKrok2(w); break;
            case 3: FKrok3(w); break;
            case 4: FKrok4(w, false); break;
            case 5: FKrok5(w); break;
            case 12: FKrok4(w, true); break;
            case 6:
            case 7:
            case 8:
            case 9:
            case 11: FKrokRola(w); break;
            default: w.Wyj = -1; break;
            }
        }
        if (!w.Stop) {
            int32_t cel = -1;
            int32_t celKoniec = -1;
            if (w.Wyj >= 1) FPolaczenie(w.Modul, w.Wyj, cel, celKoniec);
            if (cel < 0 || celKoniec < 0) {
                w.Stop = true;
                if (Tryb == 5 && w.Wyj >= 1) Log("MZG", "FSciezka/MZG_TS_Przeb: Nie znaleziono poprawnego końca");
            } else {
                w.Modul = cel;
                w.Wej = celKoniec;
                w.Wyj = -1;
            }
        }
        if (++w.Licznik > kMaksKrokow) throw EORVAError("TMZG.FSciezka: Zapętlenie w procedurze FSciezka");
    }
}

// The pending track of a shunting route, checked now (leniently where the
// route ends) with the end it was entered by; cleared.
bool TMZG::FSprawdzOczek(TMZGSciezka& w, bool Lagodnie)
{
    if (w.TorOczek < 0) return true;
    const int32_t modul = KrokModul;
    const int32_t nr = KrokNr;
    const int32_t wej = KrokWej;
    KrokModul = w.TorOczek;
    KrokNr = FNrWTypie(w.TorOczek);
    KrokWej = w.TorOczekWej;
    const bool wolny = FElemWolny(w.TorOczek, Lagodnie);
    KrokModul = modul;
    KrokNr = nr;
    KrokWej = wej;
    w.TorOczek = -1;
    return wolny;
}

// The speed lowered for passing switch z facing in that leg; a pending
// minus speed of a trailing "rkvm" switch counts only when the route goes
// on in plus.
void TMZG::FObnizZW(int32_t z, bool Plus)
{
    const TMZGZW& zw = TabZW[static_cast<size_t>(z)];
    if (VOczek != -1) {
        if (Plus) {
            ObnizV(zw.Vpl);
            ObnizV(VOczek);
        }
        VOczek = -1;
        return;
    }
    ObnizV(Plus ? zw.Vpl : zw.Vmi);
}

// The direction and state checks of a module the route search or the
// recording enters: the track's direction, then (with SprStan) the
// element's state; a shunting route's track is left pending until the next
// track, switch or st element, or checked leniently where the route ends.
bool TMZG::FSprawdzWej(TMZGSciezka& w)
{
    const bool man = FPrzebManSzuk();
    w.TorKoncWcz = w.TorKonc;
    w.SwiezyOczek = false;
    if (!FTorKierunek()) return false;
    if (w.Typ == MZGTypTor && Poprawny(TabTor, w.Nr)) {
        // A final track: the attribute of the entered end says for which
        // route kinds.
        const std::string klucz = w.Wej == 1 ? "tork12" : w.Wej == 2 ? "tork21" : "";
        const std::string v = klucz.empty() ? std::string() : FWlascTor(w.Nr, klucz);
        const bool koncowy = v == "1" || (v == "P" && !man) || (v == "M" && man);
        if (koncowy) w.TorKonc = true;
        if (!SprStan) return true;
        if (man && (koncowy || w.TorKonc)) {
            if (koncowy) w.TorOczek = -1;
            return FElemWolny(w.Modul, true);
        }
        if (man) {
            w.TorOczek = w.Modul;
            w.TorOczekWej = w.Wej;
            w.SwiezyOczek = true;
            return true;
        }
        return FElemWolny(w.Modul, false);
    }
    return !SprStan || FElemWolny(w.Modul, false);
}

// After the step's rules: a pending track is checked strictly at the next
// track, switch or st element, not at the step that made it pending.
void TMZG::FSprawdzOczekPo(TMZGSciezka& w)
{
    if (w.TorOczek >= 0 && !w.SwiezyOczek && (w.Typ == MZGTypTor || w.Typ == MZGTypZW || w.Typ == MZGTypST)) {
        if (!FSprawdzOczek(w, false)) {
            w.Wyj = -1;
            w.Stop = true;
        }
    }
}

// Mode 0: the search forward from the start signal, exploring every leg of
// every facing switch.
void TMZG::FKrok0(TMZGSciezka& w)
{
    const bool man = FPrzebManSzuk();
    if (w.Wej == -1 && w.Typ == MZGTypSygn && Poprawny(TabSygn, w.Nr) && TabSygn[static_cast<size_t>(w.Nr)].ZnStart) {
        if (!FSygnRodzaj(w.Nr) || (SprStan && !FWarSygnP(w.Nr))) {
            w.Wyj = -1;
            w.Stop = true;
            return;
        }
    }
    if (!FSprawdzWej(w)) {
        w.Wyj = -1;
        w.Stop = true;
        return;
    }
    if (Poprawny(Moduly, w.Modul) && Moduly[static_cast<size_t>(w.Modul)].ZnWym) ++LiczWym;

    if (w.Typ == MZGTypZW && Poprawny(TabZW, w.Nr)) {
        TMZGZW& z = TabZW[static_cast<size_t>(w.Nr)];
        const auto mozna = [&](bool Plus) {
            return FZWDozwolona(w.Nr, Plus, !Plus) &&
                   (!SprStan ||
                    (FZWMozliwa(w.Nr, Plus, !Plus, false) && FOchrBoczna(w.Modul, Plus ? 3 : 2, true, false, false)));
        };
        if (w.Wej == 1) {
            const bool pierwszyPlus = !z.Wzmi;
            w.Wyj = -1;
            if (mozna(pierwszyPlus)) {
                const int32_t liczWym = LiczWym;
                const int32_t vSzuk = VSzuk;
                const int32_t liczKon = LiczKon;
                const int32_t vOczek = VOczek;
                FObnizZW(w.Nr, pierwszyPlus);
                FSciezka(w.Modul, pierwszyPlus ? 2 : 3, 0, true, w.Licznik);
                LiczWym = liczWym;
                VSzuk = vSzuk;
                LiczKon = liczKon;
                VOczek = vOczek;
            }
            if (mozna(!pierwszyPlus)) {
                FObnizZW(w.Nr, !pierwszyPlus);
                w.Wyj = pierwszyPlus ? 3 : 2;
            }
        } else if (w.Wej == 2 || w.Wej == 3) {
            const bool plus = w.Wej == 2;
            if (!FZWDozwolona(w.Nr, plus, !plus) || (SprStan && !FZWMozliwa(w.Nr, plus, !plus, false))) {
                w.Wyj = -1;
                w.Stop = true;
                return;
            }
            if (z.ZnLicz < LiczWym) {
                if (SprStan && !FOchrBoczna(w.Modul, plus ? 3 : 2, true, false, false)) {
                    w.Wyj = -1;
                    w.Stop = true;
                    return;
                }
                z.ZnLicz = LiczWym;
                z.ZnZ2 = plus;
                z.ZnZ3 = !plus;
                if (!plus && FWlascZW(w.Nr, "rkvm") == "1") VOczek = z.Vmi;
                else ObnizV(plus ? z.Vpl : z.Vmi);
                w.Wyj = 1;
            } else {
                // Already passed trailing on a branch with as many via modules.
                if (LiczKon > 0) (plus ? z.ZnZ2 : z.ZnZ3) = true;
                w.Wyj = -1;
                w.Stop = true;
                return;
            }
        }
    } else if (w.Typ == MZGTypST && SprStan) {
        const bool tor12 = w.Wej == 1 || w.Wej == 2;
        if (!FOchrBoczna(w.Modul, tor12 ? 3 : 1, true, false, false) ||
            !FOchrBoczna(w.Modul, tor12 ? 4 : 2, false, false, false)) {
            w.Wyj = -1;
            w.Stop = true;
            return;
        }
    } else if (w.Typ == MZGTypSygn && FSygnKonczy(w.Nr)) {
        w.Wyj = -1;
        if (SprStan && !FWarSygnK(w.Nr)) return;
        if (!FSprawdzOczek(w, true) || !FDrOchr(w.Modul)) {
            w.Stop = true;
            return;
        }
        TMZGSygn& g = TabSygn[static_cast<size_t>(w.Nr)];
        if (LiczKon > 0 && w.Modul != ModK) {
            // A multi-end search lists this end and goes on beyond it.
            const int32_t modP = ModP;
            ModP = w.Modul;
            const bool dalej = FSygnRodzaj(w.Nr) && (!SprStan || FWarSygnP(w.Nr)) && (man || g.Pbz);
            if (!dalej) {
                ModP = modP;
                w.Stop = true;
                return;
            }
            g.ZnKolej = -LiczKon;
            if (static_cast<int32_t>(ModyKon.size()) < LiczKon) ModyKon.push_back(w.Modul);
            ++LiczKon;
            w.Wyj = 2;
        } else {
            g.ZnKon = true;
            if (PierwszyKon == -1) PierwszyKon = w.Nr;
        }
    }
    FSprawdzOczekPo(w);
}

// Mode 4, backward from the end signal along the marks to the start signal,
// marking the route's modules and facing legs; mode 12 marks the legs that
// lead towards the route from a switch passed trailing.
void TMZG::FKrok4(TMZGSciezka& w, bool Tryb12)
{
    if (w.Typ == MZGTypZW && Poprawny(TabZW, w.Nr)) {
        TMZGZW& z = TabZW[static_cast<size_t>(w.Nr)];
        if (w.Wej == 1) {
            if (Tryb12) {
                FSciezka(w.Modul, 2, 12, true, w.Licznik);
                w.Wyj = 3;
            } else if (z.ZnZ2 && z.ZnZ3 && LiczKon > 0) {
                FSciezka(w.Modul, 2, 4, true, w.Licznik);
                w.Wyj = 3;
            } else if (z.ZnZ2 || z.ZnZ3) {
                w.Wyj = z.ZnZ2 ? 2 : 3;
                FSciezka(w.Modul, z.ZnZ2 ? 3 : 2, 12, true, w.Licznik);
            } else {
                w.Wyj = -1;
            }
        } else if (w.Wej == 2 || w.Wej == 3) {
            if (w.Wej == 2) {
                if (!Tryb12) z.ZnN2 = true;
                z.ZnP2 = true;
            } else {
                if (!Tryb12) z.ZnN3 = true;
                z.ZnP3 = true;
            }
            w.Wyj = 1;
        }
    } else if (w.Typ == MZGTypSygn && w.Wej == 2 && Poprawny(TabSygn, w.Nr)) {
        TMZGSygn& g = TabSygn[static_cast<size_t>(w.Nr)];
        if (Tryb12) {
            if (g.P || (g.M && FPrzebManSzuk())) w.Stop = true;
        } else if (g.ZnStart) {
            w.Stop = true;
            PoczZnal = w.Modul;
        } else if (LiczKon > 0 && g.ZnKolej < 0) {
            g.ZnKolej = -g.ZnKolej;
        }
    } else if (Tryb12 && w.Typ == MZGTypBLin) {
        w.Stop = true;
    }
    if (!Tryb12 && Poprawny(Moduly, w.Modul)) {
        TMZGModulZal& m = Moduly[static_cast<size_t>(w.Modul)];
        ((w.Wej == 3 || w.Wyj == 3) ? m.ZnPrzej2 : m.ZnPrzej1) = true;
    }
}

// Mode 1, the flank-protection walk away from the protected leg or end: it
// ends protected at a switch that can lead away or at a signal facing the
// route, and collects the circuits it passes.
void TMZG::FKrok1(TMZGSciezka& w)
{
    const auto stop = [&w] {
        w.Wyj = -1;
        w.Stop = true;
    };
    switch (w.Typ) {
    case MZGTypZW: {
        if (!Poprawny(TabZW, w.Nr)) return stop();
        const TMZGZW& z = TabZW[static_cast<size_t>(w.Nr)];
        if (w.Wej == 1) {
            // A facing switch protects when both its legs are protected.
            if (!FOchrItKrok(z.NrIt)) return stop();
            bool ochr = FOchrBoczna(w.Modul, 2, false, false, false);
            ochr = ochr && FOchrBoczna(w.Modul, 3, false, false, false);
            OchrZnal = ochr;
            return stop();
        }
        if ((w.Wej == 2 && z.Popl) || (w.Wej == 3 && z.Pomi)) {
            if (!FOchrItKrok(z.NrIt)) return stop();
            w.Wyj = 1;
            return;
        }
        // The protecting switch: it must lead away from the route.
        const bool plus = w.Wej == 3;
        if (SprStan && !FZWMozliwa(w.Nr, plus, !plus, true)) return stop();
        TMZGZWPrzeb e = NowyZWPrzeb(w.Nr, -1, plus, !plus);
        e.Ob = true;
        e.Us = FPrzebManSzuk() && OBManUs && !OBMan;
        ZbZW.push_back(e);
        OchrZnal = true;
        return stop();
    }
    case MZGTypTor:
        if (Poprawny(TabTor, w.Nr) && !FOchrItKrok(TabTor[static_cast<size_t>(w.Nr)].NrIt)) stop();
        return;
    case MZGTypST:
        if (Poprawny(TabST, w.Nr) && !FOchrItKrok(TabST[static_cast<size_t>(w.Nr)].NrIt)) stop();
        return;
    case MZGTypSygn:
        if (w.Wej == 2 && Poprawny(TabSygn, w.Nr) && !TabSygn[static_cast<size_t>(w.Nr)].TToSp) {
            OchrZnal = FOchrSygn(w.Nr);
            stop();
        }
        return;
    default:
        return;
    }
}

// Mode 2, from a required overlap element away from the route: marks the
// leg by which each switch is reached trailing, within 11 modules.
void TMZG::FKrok2(TMZGSciezka& w)
{
    if (w.Typ == MZGTypZW && Poprawny(TabZW, w.Nr)) {
        TMZGZW& z = TabZW[static_cast<size_t>(w.Nr)];
        if (w.Wej == 1) {
            FSciezka(w.Modul, 3, 2, true, w.Licznik);
            w.Wyj = 2;
        } else {
            z.ZnDo2 = w.Wej == 2;
            z.ZnDo3 = w.Wej == 3;
            w.Wyj = -1;
            w.Stop = true;
        }
    } else if (w.Typ == MZGTypSygn && Poprawny(TabSygn, w.Nr) && TabSygn[static_cast<size_t>(w.Nr)].Kp) {
        w.Wyj = -1;
        w.Stop = true;
    }
    if (w.Licznik >= 11) w.Stop = true;
}

// Mode 3, the overlap beyond the end signal up to an overlap element that
// accepts the route, within 11 modules.
void TMZG::FKrok3(TMZGSciezka& w)
{
    const auto stop = [&w] {
        w.Wyj = -1;
        w.Stop = true;
    };
    const bool k12 = w.Wej == 1 || w.Wej == 3;
    const auto modul = [&] {
        ZbMod.push_back(NowyModPrzeb(w.Modul, -1, w.Wej == 1, w.Wej == 2, false, false, false, false));
    };
    switch (w.Typ) {
    case MZGTypZW: {
        if (!Poprawny(TabZW, w.Nr)) return stop();
        const TMZGZW& z = TabZW[static_cast<size_t>(w.Nr)];
        if (!FDoElemWolny(z.NrIt, z.Stan.It)) return stop();
        if (w.Wej == 1) {
            bool minus;
            if (PlanDo)
                minus = z.Stan.KnM || z.Stan.NastM || z.Stan.ZadM || z.ZakazPl;
            else
                minus = (z.ZnDo3 && !z.ZnDo2) || z.Wzdomi || z.ZakazPl;
            if (minus && z.ZakazMi) {
                if (PlanDo) return stop();
                minus = false;
            }
            const bool plus = !minus;
            if ((plus ? z.Vpl : z.Vmi) == 0) return stop();
            if (!z.Nkdo && SprStan && !FZWMozliwa(w.Nr, plus, minus, false)) return stop();
            const int32_t kol = FNastKol();
            if (!FOchrBoczna(w.Modul, plus ? 3 : 2, false, true, !FObDo(w.Nr, plus))) return stop();
            TMZGZWPrzeb e = NowyZWPrzeb(w.Nr, kol, plus, minus);
            e.Droga = e.Zwn = true;
            e.Kn = z.Kndo;
            e.Nk = z.Nkdo;
            ZbZW.push_back(e);
            ObnizV(AttrGetInt(Moduly[static_cast<size_t>(w.Modul)].Wlasc, plus ? "ovdop" : "ovdom", 40, true));
            w.Wyj = plus ? 2 : 3;
        } else {
            const bool plus = w.Wej == 2;
            if ((plus ? z.Vpl : z.Vmi) == 0 || (plus ? z.ZakazPl : z.ZakazMi)) return stop();
            if (!z.Nkdo && SprStan && !FZWMozliwa(w.Nr, plus, !plus, false)) return stop();
            TMZGZWPrzeb e = NowyZWPrzeb(w.Nr, -1, plus, !plus);
            e.Droga = e.Zwz = true;
            e.Nk = z.Nkdo;
            ZbZW.push_back(e);
            w.Wyj = 1;
        }
        break;
    }
    case MZGTypST: {
        if (!Poprawny(TabST, w.Nr)) return stop();
        const TMZGST& x = TabST[static_cast<size_t>(w.Nr)];
        if (!FDoElemWolny(x.NrIt, x.Stan.It) || (SprStan && !FSTWolny(w.Nr))) return stop();
        const bool tor12 = w.Wej == 1 || w.Wej == 2;
        if (DoOB && (!FOchrBoczna(w.Modul, tor12 ? 3 : 1, false, false, false) ||
                     !FOchrBoczna(w.Modul, tor12 ? 4 : 2, false, false, false)))
            return stop();
        TMZGSTPrzeb e = NowySTPrzeb(w.Nr, -1);
        e.Tor12 = tor12;
        e.Tor34 = !tor12;
        e.KA = k12;
        e.KB = !k12;
        ZbST.push_back(e);
        break;
    }
    case MZGTypTor: {
        if (!Poprawny(TabTor, w.Nr)) return stop();
        const TMZGTor& t = TabTor[static_cast<size_t>(w.Nr)];
        if (!FDoElemWolny(t.NrIt, t.Stan.It)) return stop();
        if ((w.Wej == 1 && !t.P12) || (w.Wej == 2 && !t.P21)) return stop();
        ZbTor.push_back(NowyTorPrzeb(w.Nr, -1, w.Wej == 1, w.Wej != 1));
        break;
    }
    case MZGTypDo:
        // The walk ends at an overlap element entered at end 1, with the
        // overlap found when the element accepts the route.
        if (w.Wej == 1) {
            if (!FDoPrzyjmuje(w.Nr)) return stop();
            NrDoZnal = w.Nr;
            DoZnal = true;
            w.Wyj = -1;
            w.Stop = true;
        }
        break;
    case MZGTypPrzej: {
        if (!Poprawny(TabPrzej, w.Nr)) return stop();
        const TMZGPrzej& p = TabPrzej[static_cast<size_t>(w.Nr)];
        if (SprStan && (!p.Stan.Zamk || p.Wygas) && ((w.Wej == 1 && p.UzP12) || (w.Wej == 2 && p.UzP21)))
            return stop();
        modul();
        break;
    }
    case MZGTypUzal: {
        if (!Poprawny(TabUzal, w.Nr)) return stop();
        const auto slowo = static_cast<uint32_t>(TabUzal[static_cast<size_t>(w.Nr)].Slowo1);
        if (SprStan && (w.Wej == 1 || w.Wej == 2) && ((slowo >> (w.Wej == 1 ? 0 : 8)) & 0xFFu) == 0) return stop();
        modul();
        break;
    }
    case MZGTypSygn: {
        if (!Poprawny(TabSygn, w.Nr)) return stop();
        const TMZGSygn& g = TabSygn[static_cast<size_t>(w.Nr)];
        if (w.Wej == 1 && (g.P || (SprStan && (g.Stan.NastP || g.Stan.UtwP)))) return stop();
        modul();
        break;
    }
    default:
        break;
    }
    if (FModulSygn(SygnDo) == ModK && Poprawny(Moduly, w.Modul)) {
        TMZGModulZal& m = Moduly[static_cast<size_t>(w.Modul)];
        const bool przez3 = w.Wej == 3 || w.Wyj == 3;
        m.ZnPrzej2 = przez3;
        m.ZnPrzej1 = !przez3;
    }
    if (w.Licznik >= 11) w.Stop = true;
}

// The protection switches of the start signal go into the first section:
// "any position" ones in the position the caller forces, else as detected.
void TMZG::FZToSekcja(const TOUArrayOfString& Plus, const TOUArrayOfString& Minus, const TOUArrayOfString& Dow)
{
    TMZGSekcja& s = PrzebRob.Sekcje.front();
    const auto dodaj = [&](const std::string& Nazwa, int Polozenie) {
        const int32_t z = FNrZW(BezO(Nazwa));
        if (z < 0) return;
        bool plus = Polozenie > 0;
        if (Polozenie == 0) {
            const int32_t m = FModulZW(z);
            if (ContainsInt(WymPlus, m)) plus = true;
            else if (ContainsInt(WymMinus, m)) plus = false;
            else plus = TabZW[static_cast<size_t>(z)].Stan.KnP || !TabZW[static_cast<size_t>(z)].Stan.KnM;
        }
        TMZGZWPrzeb e = NowyZWPrzeb(z, -1, plus, !plus);
        e.Od = true;
        e.Ob = FZnacznikO(Nazwa);
        s.ZW.push_back(e);
    };
    for (const std::string& n : Plus) dodaj(n, 1);
    for (const std::string& n : Minus) dodaj(n, -1);
    for (const std::string& n : Dow) dodaj(n, 0);
}

// Flank protection of ends k1 and k2 (k2 0: none) of module m, moved into
// the working route's current section.
bool TMZG::FOchrDoSekcji(int32_t m, int32_t k1, int32_t k2)
{
    if (!FOchrBoczna(m, k1, true, false, false)) return false;
    if (k2 != 0 && !FOchrBoczna(m, k2, false, false, false)) return false;
    PrzeniesZb(PrzebRob.Sekcje.back(), -1);
    return true;
}

// Mode 5: records the route the search marked into the working route:
// sections by track circuit or sekc element, the switches with their flank
// protection, st elements, tracks and other modules with their directions,
// and at the end signal the overlap.
void TMZG::FKrok5(TMZGSciezka& w)
{
    const bool man = FPrzebManSzuk();
    TMZGPrzebieg& r = PrzebRob;
    const auto koniec = [&] {
        w.Wyj = -1;
        if (r.SygnK == -1)
            Log("MZG",
                "FSciezka/MZG_TS_Przeb: Przerwano na " + FNazwaModulu(w.Modul) + " [" + std::to_string(w.Modul) + "]");
    };
    if (r.Sekcje.empty()) {
        if (w.Typ != MZGTypSygn || !FSygnRodzaj(w.Nr) || (SprStan && !FWarSygnP(w.Nr))) return koniec();
        const TMZGSygn& g = TabSygn[static_cast<size_t>(w.Nr)];
        r.SygnP = w.Nr;
        if (!man) VSzuk = g.Vm;
        w.Wyj = 2;
        r.Sekcje.push_back(DomyslnaSekcja());
        if (man)
            FZToSekcja(FListaNazw(FWlascSygn(w.Nr, "ztoplm")), FListaNazw(FWlascSygn(w.Nr, "ztomim")),
                       FListaNazw(FWlascSygn(w.Nr, "ztodowm")));
        else
            FZToSekcja(g.ZToPl, g.ZToMi, g.ZToDow);
        w.Obw[0] = w.Obw[1] = w.Obw[2] = -1;
        w.Zw1 = w.Zw2 = false;
        w.SekcOczek = -1;
        return;
    }
    if (!FSprawdzWej(w)) {
        w.Stop = true;
        return koniec();
    }

    // The module's track circuit.
    int32_t c = -1;
    if (w.Typ == MZGTypTor && Poprawny(TabTor, w.Nr)) {
        if (man || FWlascTor(w.Nr, "knzp") != "0") c = TabTor[static_cast<size_t>(w.Nr)].NrIt;
    } else if (w.Typ == MZGTypST && Poprawny(TabST, w.Nr)) {
        c = TabST[static_cast<size_t>(w.Nr)].NrIt;
    } else if (w.Typ == MZGTypZW && Poprawny(TabZW, w.Nr)) {
        c = TabZW[static_cast<size_t>(w.Nr)].NrIt;
    }
    const bool zwZ = w.Typ == MZGTypZW && (w.Wej == 2 || w.Wej == 3);
    if (c >= 0 && c != w.Obw[0]) {
        w.Zw2 = false;
        if (!w.TorKoncWcz) {
            w.Obw[2] = w.Obw[1];
            w.Obw[1] = w.Obw[0];
            w.Obw[0] = c;
            if (w.Typ == MZGTypTor) {
                w.Zw1 = true;
            } else if (w.Typ == MZGTypZW && man) {
                // A shunting route may be released behind a switch.
                const TMZGZW& z = TabZW[static_cast<size_t>(w.Nr)];
                const char* klucz = w.Wej == 2 ? "torkm21" : w.Wej == 3 ? "torkm31"
                                  : (z.ZnN2 || (!z.ZnN3 && z.Stan.KnP)) ? "torkm12" : "torkm13";
                const std::string v = UpperCasePL(FWlascZW(w.Nr, klucz));
                w.Zw1 = v == "1" || v == "Z" || v == "ZN";
                w.Zw2 = v == "ZN";
            } else {
                w.Zw1 = false;
            }
        }
        if ((SekcjeIt || w.SekcOczek >= 0) && w.Obw[1] >= 0 && !w.TorKoncWcz) {
            r.Sekcje.back().ItZw1 = w.Obw[1];
            r.Sekcje.back().ItZw2 = w.Obw[0];
            r.Sekcje.push_back(DomyslnaSekcja());
            if (w.SekcOczek >= 0) {
                r.Sekcje.back().Grs = w.SekcOczek;
                r.Sekcje.back().Kgrs = w.SekcK12;
                w.SekcOczek = -1;
            }
        }
        if (!man || (!w.TorKonc && !w.Zw2)) {
            const int32_t kol = FNastKol();
            r.Sekcje.back().It.push_back(NowyItPrzeb(c, zwZ ? -1 : kol));
        }
    }

    switch (w.Typ) {
    case MZGTypSekc:
        if (!SekcjeIt && Poprawny(TabSekc, w.Nr)) {
            const TMZGGrSekc& k = TabSekc[static_cast<size_t>(w.Nr)];
            const bool przejezdny = w.Wej == 1 ? (man ? k.M12 : k.P12) : w.Wej == 2 ? (man ? k.M21 : k.P21) : false;
            if (przejezdny) {
                w.SekcOczek = w.Nr;
                w.SekcK12 = w.Wej == 1;
            }
        }
        break;
    case MZGTypZW: {
        if (!Poprawny(TabZW, w.Nr)) return koniec();
        const TMZGZW& z = TabZW[static_cast<size_t>(w.Nr)];
        const bool plus = w.Wej == 1 ? (z.ZnN2 || (!z.ZnN3 && (z.Stan.KnP || !z.Stan.KnM))) : w.Wej == 2;
        if (!FZWDozwolona(w.Nr, plus, !plus) || (SprStan && !FZWMozliwa(w.Nr, plus, !plus, false))) return koniec();
        if (w.Wej != 1) w.Wyj = 1;
        const int32_t kol = FNastKol();
        if (!FOchrDoSekcji(w.Modul, plus ? 3 : 2, 0)) return koniec();
        TMZGZWPrzeb e = NowyZWPrzeb(w.Nr, kol, plus, !plus);
        e.Droga = true;
        (w.Wej == 1 ? e.Zwn : e.Zwz) = true;
        TMZGSekcja& s = r.Sekcje.back();
        s.ZW.push_back(e);
        if (w.Wej == 1) {
            w.Wyj = plus ? 2 : 3;
            FObnizZW(w.Nr, plus);
        } else {
            if (!plus && FWlascZW(w.Nr, "rkvm") == "1") VOczek = z.Vmi;
            else ObnizV(plus ? z.Vpl : z.Vmi);
            // The circuit of a switch passed trailing is numbered after it.
            for (TMZGItPrzeb& i : s.It)
                if (i.Kol == -1) i.Kol = FNastKol();
        }
        break;
    }
    case MZGTypST: {
        const bool tor12 = w.Wej == 1 || w.Wej == 2;
        if (!FOchrDoSekcji(w.Modul, tor12 ? 3 : 1, tor12 ? 4 : 2)) return koniec();
        TMZGSTPrzeb e = NowySTPrzeb(w.Nr, -1);
        e.Tor12 = tor12;
        e.Tor34 = !tor12;
        e.KA = w.Wej == 1 || w.Wej == 3;
        e.KB = w.Wej == 2 || w.Wej == 4;
        r.Sekcje.back().ST.push_back(e);
        break;
    }
    case MZGTypTor: {
        TMZGTorPrzeb e = NowyTorPrzeb(w.Nr, -1, w.Wej == 1, w.Wej != 1);
        e.Npt = man && w.TorKonc && ManNPT && FWlascTor(w.Nr, "mwpt") != "1";
        r.Sekcje.back().Tor.push_back(e);
        break;
    }
    case MZGTypPrzej:
    case MZGTypUzal:
    case MZGTypWar:
    case MZGTypDo:
        if (w.Wej == 1 || w.Wej == 2)
            r.Sekcje.back().Mod.push_back(
                NowyModPrzeb(w.Modul, -1, w.Wej == 1, w.Wej == 2, false, false, false, false));
        break;
    case MZGTypSygn: {
        if (!Poprawny(TabSygn, w.Nr)) break;
        const TMZGSygn& g = TabSygn[static_cast<size_t>(w.Nr)];
        if (w.Wej == 2) {
            r.Sekcje.back().Mod.push_back(NowyModPrzeb(w.Modul, -1, false, true, false, false, false, false));
            if (!man && FRNONP && g.NP) r.NrNP = g.NrNONP;
            break;
        }
        if (!FSygnKonczy(w.Nr)) break;
        w.Wyj = -1;
        if (SprStan && !FWarSygnK(w.Nr)) return koniec();
        if (w.TorOczek >= 0) {
            // A shunting route may end on an occupied track: the circuit of
            // the track it ends on is not its own unless the track must be free.
            const int32_t t = FNrWTypie(w.TorOczek);
            const int32_t tc = Poprawny(TabTor, t) ? TabTor[static_cast<size_t>(t)].NrIt : -1;
            if (SprStan && !FSprawdzOczek(w, true)) {
                w.Stop = true;
                return koniec();
            }
            w.TorOczek = -1;
            TMZGSekcja& s = r.Sekcje.back();
            if (Poprawny(TabTor, t) && !TabTor[static_cast<size_t>(t)].Knzm && !s.It.empty() && s.It.back().It == tc) {
                s.It.pop_back();
                if (ManNPT && !s.Tor.empty()) {
                    TMZGTorPrzeb& ost = s.Tor.back();
                    if (FWlascTor(ost.Tor, "mwpt") != "1" && FItTor(ost.Tor) == tc) ost.Npt = true;
                }
            }
        }
        if (!FDrOchr(w.Modul)) {
            w.Stop = true;
            return koniec();
        }
        PrzeniesZb(r.DrOchr, -1);
        r.SygnK = w.Nr;
        r.V = VSzuk;
        TMZGSekcja& s = r.Sekcje.back();
        s.ItZw1 = w.Obw[1];
        s.ItZw2 = w.Obw[0];
        if (man && !w.Zw1 && w.Obw[1] >= 0) s.ZwMan = true;
        if (!man) {
            if (g.Knit && g.ItNkn >= 0) s.It.push_back(NowyItPrzeb(g.ItNkn, FNastKol()));
            std::string knitd = FWlascSygn(w.Nr, "nknitd");
            if (knitd.empty()) knitd = FWlascSygn(w.Nr, "knitd");
            const int32_t kc = FNrIt(knitd);
            if (kc >= 0) s.It.push_back(NowyItPrzeb(kc, FNastKol()));
        }
        return;
    }
    default:
        break;
    }
    FSprawdzOczekPo(w);
    if (w.Stop || w.Wyj == -1) koniec();
}

// The role walks run once after loading: mode 6 finds the signals with a
// W24 substitute signal behind an NO element's signal, mode 7 the nearest
// train-number track, modes 8 and 9 the first track circuit beyond and
// before a signal, mode 11 completes a line block.
void TMZG::FKrokRola(TMZGSciezka& w)
{
    const auto stop = [&w] {
        w.Wyj = -1;
        w.Stop = true;
    };
    const int32_t tryb = w.Tryb;
    const TMZGSygn* g = w.Typ == MZGTypSygn && Poprawny(TabSygn, w.Nr) ? &TabSygn[static_cast<size_t>(w.Nr)] : nullptr;
    if (tryb == 6 || tryb == 11) {
        if (!FTorKierunek()) return stop();
        if (w.Typ == MZGTypZW && Poprawny(TabZW, w.Nr)) {
            if (w.Wej == 1) {
                if (FZWDozwolona(w.Nr, true, false)) FSciezka(w.Modul, 2, tryb, true, w.Licznik);
                w.Wyj = FZWDozwolona(w.Nr, false, true) ? 3 : -1;
            } else {
                w.Wyj = FZWDozwolona(w.Nr, w.Wej == 2, w.Wej == 3) ? 1 : -1;
            }
        }
        if (tryb == 11 && Poprawny(TabBLin, NrBLinWalk)) {
            TMZGBLin& b = TabBLin[static_cast<size_t>(NrBLinWalk)];
            int32_t c = -1;
            if (w.Typ == MZGTypTor && Poprawny(TabTor, w.Nr)) c = TabTor[static_cast<size_t>(w.Nr)].NrIt;
            else if (w.Typ == MZGTypZW && Poprawny(TabZW, w.Nr)) c = TabZW[static_cast<size_t>(w.Nr)].NrIt;
            else if (w.Typ == MZGTypST && Poprawny(TabST, w.Nr)) c = TabST[static_cast<size_t>(w.Nr)].NrIt;
            if (b.SygnWj >= 0 && c >= 0) {
                if (b.It1 == -1) b.It1 = c;
                else if (b.It2 == -1 && c != b.It1) b.It2 = c;
            }
            if (g != nullptr && w.Wej == 1 && (g->P || g->Sz) && b.SygnWj == -1) {
                b.SygnWj = w.Nr;
                TabSygn[static_cast<size_t>(w.Nr)].NrBLinWj = NrBLinWalk;
            }
            if (g != nullptr && w.Wej == 2) {
                if (g->Sz && !ContainsInt(b.SygnWyj, w.Nr)) b.SygnWyj.push_back(w.Nr);
                if (g->Kp && g->Bto && g->NrBLin == -1) TabSygn[static_cast<size_t>(w.Nr)].NrBLin = NrBLinWalk;
            }
        }
        if (tryb == 6 && g != nullptr && w.Wej == 2 && g->Sz && g->W24 && NrNOWalk >= 0 &&
            !ContainsInt(g->NOSz, NrNOWalk))
            TabSygn[static_cast<size_t>(w.Nr)].NOSz.push_back(NrNOWalk);
        if (g != nullptr && w.Wej == 2 && (g->P || g->Sz)) stop();
        return;
    }
    // Modes 7, 8, 9: a short look beyond the start, at most ten modules.
    if (tryb == 7) {
        if (w.Typ == MZGTypZW) return stop();
        if (w.Typ == MZGTypTor && Poprawny(TabTor, w.Nr) && TabTor[static_cast<size_t>(w.Nr)].Pip) {
            ItZnal = w.Nr;
            TorZnalK12 = w.Wej == 1;
            return stop();
        }
        if (g != nullptr && w.Wej == 1 && (g->P || g->Kp)) return stop();
    } else {
        int32_t c = -1;
        bool ma = true;
        if (w.Typ == MZGTypTor && Poprawny(TabTor, w.Nr)) c = TabTor[static_cast<size_t>(w.Nr)].NrIt;
        else if (w.Typ == MZGTypZW && Poprawny(TabZW, w.Nr)) c = TabZW[static_cast<size_t>(w.Nr)].NrIt;
        else if (w.Typ == MZGTypST && Poprawny(TabST, w.Nr)) c = TabST[static_cast<size_t>(w.Nr)].NrIt;
        else ma = false;
        if (ma && !w.TorKonc) {
            // The first track, switch or st element met.
            ItZnal = c;
            w.TorKonc = true;
        }
        if (w.Typ == MZGTypZW) return stop();
        if (g != nullptr && !g->TToSp && w.Wej == (tryb == 8 ? 1 : 2)) return stop();
    }
    if (w.Licznik >= 10) stop();
}
