// TLPost's step: the staff changes, the console commands "LPost", the
// neighbours' own steps, the once-a-second scan of the line blocks and entry
// signals at the neighbours' tracks, the stop memory, and the coupling of
// the stations' line tracks to the sections of the station model.

#include <cmath>

#include "core/console.h"
#include "core/log.h"
#include "core/text_pl.h"
#include "core/utils.h"
#include "field/tlbl.h"
#include "neighbours/lines/lpost.h"
#include "station/srk.h"
#include "timetable/mrj.h"

namespace {

double UlamekDnia(double t) { return t - std::floor(t); }

// The staff changes at 06:00 and at 18:00; a step across midnight changes
// nothing, one across both hours changes once.
bool ZmianaZmiany(double poprz, double teraz) {
    // As fractions of a day 06:00 is 0.25 and 18:00 is 0.75. A step from 0.20 to 0.30 gives true,
    // and so does one from 0.20 to 0.80, as a single change; from 0.80 to 0.10 past midnight both
    // tests fail on a.
    const double a = UlamekDnia(poprz);
    const double b = UlamekDnia(teraz);
    return (a < 0.25 && b >= 0.25) || (a < 0.75 && b >= 0.75);
}

}  // namespace

void TLPost::Krok(int32_t dt, double czas) {
    // OdczytStanu raises this flag. The record just read does not carry FCzasPoprz, so the first
    // step after it skips the comparison and only takes the new time as the basis for the next
    // one.
    if (FPominZmiane) {
        FPominZmiane = false;
    } else if (ZmianaZmiany(FCzasPoprz, czas)) {
        ZmianaDyzurnych();
    }
    // Stored before the commands are run, because "potwprz" takes the day for its train lookup
    // from FCzasPoprz.
    FCzasPoprz = czas;

    std::string polecenie;
    while (ConsolePopCommand("LPost", polecenie)) PolecenieKonsoli(polecenie);

    if (FMRJ != nullptr) KrokKolejki(dt);

    for (TLPPostR& s : FPostyR) s.Post->UstawCzas(czas);
    for (TLPPostD& d : FPostyD) d.Post->Krok(dt, czas);

    if (CountdownTick(FOdliczSkan, dt, 1000) && FLBL != nullptr) Skanuj();

    // Walked from the end because a finished entry is overwritten by the last one. With three
    // entries and entry 0 finished, entry 2 moves to place 0; it has had its tick already, so no
    // entry is counted down twice. The list's order is not kept.
    for (size_t i = FTerazWolna.size(); i-- > 0;) {
        if (CountdownTick(FTerazWolna[i].Odliczanie, dt, 0)) {
            if (i + 1 != FTerazWolna.size()) FTerazWolna[i] = std::move(FTerazWolna.back());
            FTerazWolna.pop_back();
        }
    }
}

void TLPost::PolecenieKonsoli(const std::string& tekst) {
    if (TrimSpaces(tekst) == "?") {
        Log("LPost", "\"LPost przyjazd <postR> <tor> <numerPoc> (<sklad>)\" - przyjazd nowego pociągu");
        Log("LPost",
            "\"LPost potwprz <numerPoc>\" - potwierdzenie przyjazdu <numerPoc> do nast. post. za własnym (dla "
            "zamknięcia obiegów przy braku jazdy pociągu)");
        return;
    }
    // Only the keyword is matched in lower case; the arguments are cut from the original text and
    // keep their letters.
    const std::string male = LowerCasePL(tekst);
    if (male.rfind("przyjazd ", 0) == 0) {
        TOUArrayOfString w = SplitStr(tekst, " ", true);
        if (w.size() < 4) return;
        // The train's composition may be left out; the four words that must be there are the
        // command, the post, the track and the number.
        if (w.size() == 4) w.push_back("WM15A,2,1");
        for (TLPPostR& s : FPostyR) {
            if (!SameTextPL(s.Nazwa2, w[1]) && !SameTextPL(s.Nazwa, w[1])) continue;
            s.Post->DodajPociag(w[2], false, false, w[3], 2, 4, 40, w[4], "1,2", "", "", "none", "");
        }
        return;
    }
    if (male.rfind("potwprz ", 0) == 0) {
        if (FMRJ == nullptr) return;
        const std::string numer = tekst.substr(8);
        const int32_t k = FMRJ->IndeksPociaguNr(numer, static_cast<int32_t>(std::floor(FCzasPoprz)));
        if (k < 0) return;
        int32_t q = -1;
        // Searched from the end, so when a train has several entries the one nearest the end is
        // taken.
        for (size_t i = FKolejka.size(); i-- > 0;) {
            if (FKolejka[i].Pociag == k) {
                q = static_cast<int32_t>(i);
                break;
            }
        }
        if (q < 0) return;
        TLPPociag& e = FKolejka[static_cast<size_t>(q)];
        const int32_t h = e.PunktNast;
        if (h < 0) return;
        // With h = 2 the calls go to point 0 with 3, point 1 with 3 and 2, and point 2 with 2: the
        // first point gets no 2 and the last no 3.
        for (int32_t p = 0; p <= h; ++p) {
            if (p < h) FMRJ->UstawOpoznienie(k, p, 3, 0.0f, true, 2);
            if (p > 0) FMRJ->UstawOpoznienie(k, p, 2, 0.0f, true, 2);
        }
        e.Odjechal = true;
        e.Przyjechal = true;
        // One past the confirmed point, so 3 when h is 2; it is set before the transitions are
        // carried out.
        e.Postep = h + 1;
        RealizujPrzejscia();
    }
}

// The exit aspect that the entry signal of a station track shows towards
// the player's post, as the code the line block passes on.
int32_t TLPost::KodWyjazdu(const TLPTorR& t) const {
    // FSRK is used here without a test, so the caller must check it, as Skanuj does. The order of
    // the tests decides: GrVMax together with SamoP has to come before GrVMax alone, or -3 would
    // never be returned.
    if (t.SygnSwWj >= 0) {
        TSRKStanSygSw s;
        FSRK->StanSygnSw(t.SygnSwWj, s);
        if (s.GrVMax && s.SamoP) return -3;
        if (s.GrVMax) return -2;
        if (s.GrV100) return 100;
        if (s.Zezwala || s.BialeMig) return 40;
        if (s.Stoj) return 0;
        return -1;
    }
    if (t.SygnKsWj >= 0) {
        const int32_t ramie = FSRK->StanRamieniaSygnKs(t.SygnKsWj);
        if (ramie >= 1) return -2;
        if (ramie < 0) return 40;
        if (FSRK->ObrazSygnKs(t.SygnKsWj).Sz) return 40;
        return 0;
    }
    return -1;
}

// Works on edges: each condition is compared with its stored state, and the post is told only when
// it becomes true. A fall is just stored, which arms the next reaction. Krok calls this only when
// FLBL is set.
void TLPost::Skanuj() {
    for (size_t i = 0; i < FPostyR.size(); ++i) {
        TLPPostR& s = FPostyR[i];
        for (size_t k = 0; k < s.Tory.size(); ++k) {
            TLPTorR& t = s.Tory[k];
            // A track without a block is left out altogether, its entry signal included.
            if (t.Blok == -1) continue;
            const int32_t typ = FLBL->BlokTyp(t.Blok);
            const int32_t n = static_cast<int32_t>(k);
            if (typ == 4 || typ == 6 || typ == 7) {
                const TEapSStanPulp e = FLBL->StanPulpEap(t.Blok, 2);
                const bool w1 = e[14] && e[12];
                if (w1 != t.Zbocze1) {
                    t.Zbocze1 = w1;
                    if (w1) s.Post->ReakcjaBlokady1(n);
                }
                const bool w2 = e[22] && e[12];
                if (w2 != t.Zbocze2) {
                    t.Zbocze2 = w2;
                    if (w2) s.Post->ReakcjaBlokady2(n);
                }
            } else if (TLBL::TypEac(typ)) {
                const TEacSStanPulp e = FLBL->StanPulpEac(t.Blok, 2);
                const bool w1 = e.Wniosek && e.StronaPrzyjazd;
                if (w1 != t.Zbocze1) {
                    t.Zbocze1 = w1;
                    if (w1) s.Post->ReakcjaBlokady1(n);
                }
            }
            // Done for every block type, also those with no branch above; the state is passed on
            // only when the code differs from the last one.
            if (FSRK != nullptr) {
                const int32_t kod = KodWyjazdu(t);
                if (kod != t.AspektWyj) {
                    t.AspektWyj = kod;
                    UstawStanWjazdu(static_cast<int32_t>(i), n);
                }
            }
        }
    }
    for (TLPPostD& d : FPostyD) {
        if (!d.MaToryLiniowe) continue;
        for (size_t k = 0; k < d.Tory.size(); ++k) {
            TLPTorD& t = d.Tory[k];
            if (t.Blok == -1 || t.rodz == "p") continue;
            const int32_t typ = FLBL->BlokTyp(t.Blok);
            if (typ != 5 && typ != 7) continue;
            const TEapSStanPulp e3 = FLBL->StanPulpEap(t.Blok, 3);
            const TEapSStanPulp e4 = FLBL->StanPulpEap(t.Blok, 4);
            bool wP = e3[22] && e3[12];
            bool wN = e4[22] && e4[12];
            // The swap comes before the comparison, so the stored edges belong to the post's P and
            // N sides and not to the block's ends. With kierP equal to 1, ZboczeP follows end 4
            // and ZboczeN end 3.
            if (d.kierP == 1) std::swap(wP, wN);
            const int32_t n = static_cast<int32_t>(k);
            if (wP != t.ZboczeP) {
                t.ZboczeP = wP;
                if (wP) d.Post->oWblP(n);
            }
            if (wN != t.ZboczeN) {
                t.ZboczeN = wN;
                if (wN) d.Post->oWblN(n);
            }
        }
    }
}

void TLPost::sSRKZmianaIt(int32_t n) {
    if (FSRK == nullptr) return;
    for (size_t i = 0; i < FPostyR.size(); ++i) {
        TLPPostR& s = FPostyR[i];
        for (size_t k = 0; k < s.Tory.size(); ++k) {
            TLPTorR& t = s.Tory[k];
            // A change of either section rereads both, since the post gets their joint state.
            if (t.ItIt != n && t.ItIz != n) continue;
            // A watched section the layout does not have counts as free.
            const bool wolny1 = t.ItIt < 0 || FSRK->ItWolny(t.ItIt);
            const bool wolny2 = t.ItIz < 0 || FSRK->ItWolny(t.ItIz);
            s.Post->UstawItToru(static_cast<int32_t>(k), wolny1 && wolny2);
            if (FLBL != nullptr && t.Blok >= 0) {
                if (TLBL::TypEac(FLBL->BlokTyp(t.Blok))) {
                    FLBL->UstawIt(t.Blok, 2, wolny1);
                } else {
                    // Unlike the branch above, this one passes the section on only when its state
                    // has changed.
                    if (wolny1 != t.ItWolny) FLBL->UstawIt(t.Blok, 2, wolny1);
                    // The block's end takes the train as gone on when it
                    // left It for Iz, or for beyond the model's edge when
                    // the layout has no Iz.
                    const bool dalejZajety = t.ItIz < 0 || !FSRK->ItWolny(t.ItIz);
                    // Needs the old ItWolny, so the fields are updated only afterwards. If the
                    // train leaves It while Iz is occupied, the call is made; if it backs out and
                    // Iz is free, it is not. A later change of Iz finds ItWolny true and does not
                    // repeat it.
                    if (!t.ItWolny && wolny1 && dalejZajety) FLBL->ZwolnienieIt1(t.Blok, 2);
                }
            }
            t.ItWolny = wolny1;
            t.IzWolny = wolny2;
        }
    }
}
