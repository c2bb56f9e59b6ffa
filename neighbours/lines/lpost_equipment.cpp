// The neighbours' equipment on the player's side: a neighbouring station
// works the far end (end 2) of each line track's block, shows its entry
// signal on the station-model signals that stand for it, switches on the
// sensors of a line crossing system and sends trains over the boundary; a
// block post works its crossings, both sides of the blocks through it
// (ends 3 and 4), its block signals and written orders "S".

#include <algorithm>
#include <cmath>
#include <exception>

#include "core/log.h"
#include "core/text_pl.h"
#include "core/utils.h"
#include "crossings/lssp.h"
#include "field/tlbl.h"
#include "neighbours/lines/lpost.h"
#include "station/srk.h"
#include "station/vehicles.h"
#include "telephony/mltr.h"
#include "timetable/mrj.h"

namespace {

// The lamp flags f2 to f9 of a light signal's command (f1 is always set).
struct TLPFlagi {
    // All flags start cleared, so the table below names only those that are set; an empty entry,
    // as for "s1", sets none.
    bool f2 = false, f3 = false, f4 = false, f5 = false, f6 = false, f7 = false, f8 = false, f9 = false;
};

// The flags of an aspect of the station's entry signal (lower case).
TLPFlagi FlagiAspektu(const std::string& a) {
    // The comparison is exact, so the caller must lower the case first. The static table is built
    // once and searched from the top.
    struct TWiersz {
        const char* Aspekt;
        TLPFlagi Flagi;
    };
    static const TWiersz tabela[] = {
        {"s1", {}},
        {"s2", {.f2 = true, .f6 = true}},   {"s3", {.f2 = true, .f7 = true}},   {"s4", {.f2 = true, .f8 = true}},
        {"s5", {.f2 = true}},               {"s6", {.f3 = true, .f6 = true}},   {"s7", {.f3 = true, .f7 = true}},
        {"s8", {.f3 = true, .f8 = true}},   {"s9", {.f3 = true}},               {"s10", {.f5 = true, .f6 = true}},
        {"s11", {.f5 = true, .f7 = true}},  {"s12", {.f5 = true, .f8 = true}},  {"s13", {.f5 = true}},
        {"s10a", {.f4 = true, .f6 = true}}, {"s11a", {.f4 = true, .f7 = true}}, {"s12a", {.f4 = true, .f8 = true}},
        {"s13a", {.f4 = true}},
    };
    for (const TWiersz& w : tabela)
        if (a == w.Aspekt) return w.Flagi;
    // A name missing from the table gets the same flags as "s13".
    return {.f5 = true};
}

bool WGrupie(const std::string& a, std::initializer_list<const char*> grupa) {
    return std::any_of(grupa.begin(), grupa.end(), [&](const char* x) { return a == x; });
}

// The end of a block post's block for the checks MP and MK, dKo and the
// block-signal state record; for the check SZ.
int32_t KoniecD(const TLPPostD& d, bool P) { return (d.kierP == 1) == P ? 4 : 3; }
// The same side gives different ends in the two functions. With kierP 1, side P is end 4 in
// KoniecD and end 1 here; with any other kierP it is 3 and 2. Side N takes the remaining end of
// each pair.
int32_t KoniecSZ(const TLPPostD& d, bool P) { return (d.kierP == 1) == P ? 1 : 2; }

}  // namespace

// Does nothing while no handler is set. Callers use it after a block operation has reported
// success.
void TLPost::ZwolnijTempo() {
    if (FMLTR != nullptr && FMLTR->OnZwolnTempo) FMLTR->OnZwolnTempo(FMLTR);
}

// ---- Signals ----

void TLPost::NastawSygnalSw(int32_t n, const TOUArrayOfInteger& powt, const std::string& aspekt, bool s) {
    if (FSRK == nullptr) return;
    // With s false the aspect is "s1" whatever was asked for, so switching off goes through the
    // same path as any aspect. An n of -1 means that only the repeaters in powt are set.
    std::string a = "s1";
    if (s) {
        a = LowerCasePL(aspekt);
        // The semaphore aspects are mapped to light aspects before the table and the repeater
        // groups are consulted, since neither knows the "sr" names.
        if (a == "sr2") a = "s2";
        if (a == "sr3") a = "s10";
    }
    const auto nastaw = [&](int32_t k, const TLPFlagi& f) {
        FSRK->NastawSygnSw(k, true, f.f2, f.f3, f.f4, f.f5, f.f6, f.f7, f.f8, f.f9, false, false, false, 0, 0);
    };
    // "ms2" and "sz" return early, so the repeaters keep what they showed. Both are reachable only
    // with s true.
    if (a == "ms2") {
        if (n != -1) nastaw(n, {.f9 = true});
        return;
    }
    if (a == "sz") {
        if (n != -1) FSRK->NastawSz(n, s, false, 0);
        return;
    }
    if (n != -1) {
        nastaw(n, FlagiAspektu(a));
        // An ordinary aspect, "s1" included, also puts out a substitute signal still lit from
        // before.
        if (FSRK->SzWlaczony(n)) FSRK->NastawSz(n, false, false, 0);
    }
    // A repeater shows only the class of the main aspect. For "s11" the main signal gets f5 and
    // f7, while each repeater gets f2 and f8. For "s1" no group matches and f2 stands alone.
    TLPFlagi f;
    f.f2 = true;
    f.f6 = WGrupie(a, {"s2", "s3", "s4", "s5"});
    f.f7 = WGrupie(a, {"s6", "s7", "s8", "s9"});
    f.f8 = WGrupie(a, {"s10", "s11", "s12", "s13", "s10a", "s11a", "s12a", "s13a"});
    for (const int32_t r : powt) nastaw(r, f);
}

// The train is looked for first in FKolejka among entries whose next station is i, then in the
// timetable by number and day. An empty "sygwj" gives domyslny, so the caller always gets its
// default back when nothing is planned.
std::string TLPost::SygnalWjazduPociagu(int32_t i, const std::string& numer, const std::string& domyslny) const {
    if (FMRJ == nullptr || i < 0 || i >= LiczbaPostR()) return domyslny;
    std::string w;
    bool znaleziony = false;
    for (const TLPPociag& e : FKolejka) {
        if (e.StacjaNast != i) continue;
        const int32_t tr = FMRJ->TrasaPociagu(e.Pociag);
        if (tr < 0) continue;
        // A number set at the next point comes before the route's own number, as a train may
        // change its number on the way.
        std::string nr = FMRJ->AtrPunktu(tr, e.PunktNast, "numer", true);
        if (nr.empty()) nr = FMRJ->NumerTrasy(tr);
        if (SameTextPL(nr, numer)) {
            w = FMRJ->AtrPunktu(tr, e.PunktNast, "sygwj", false);
            // A match in the queue is final: even with an empty "sygwj" the timetable is not
            // searched, and the default is used.
            znaleziony = true;
            break;
        }
    }
    if (!znaleziony) {
        const TLPPostR& s = FPostyR[static_cast<size_t>(i)];
        // The whole-day part of FCzasPoprz selects the day. Both names of the station are
        // accepted, here and when its point on the route is looked up.
        const int32_t tr = FMRJ->ZnajdzTrase(numer, static_cast<int32_t>(std::floor(FCzasPoprz)), true, true, s.Nazwa,
                                             s.Nazwa2, false);
        if (tr >= 0) {
            int32_t k = FMRJ->IndeksPunktu(tr, s.Nazwa);
            if (k < 0) k = FMRJ->IndeksPunktu(tr, s.Nazwa2);
            if (k >= 0) w = FMRJ->AtrPunktu(tr, k, "sygwj", false);
        }
    }
    return w.empty() ? domyslny : w;
}

// ---- Neighbouring stations ----

bool TLPost::BlokToruPostR(const TPostR* Sender, int32_t n, std::string& rodzaj, int32_t& blok, int32_t& i) const {
    // True promises the callers that FLBL is set, i and n are in range and the track has a block,
    // so they index without further checks. False also covers a valid track with no block, and i
    // may then still be a real station.
    i = IndeksPostRObiektu(Sender);
    blok = -1;
    rodzaj.clear();
    if (i >= 0 && FLBL != nullptr && n >= 0 && n < LiczbaTorowPostR(i)) {
        const TLPTorR& t = FPostyR[static_cast<size_t>(i)].Tory[static_cast<size_t>(n)];
        blok = t.Blok;
        rodzaj = t.blok;
    }
    return blok != -1;
}

// The state is read back from the post, so this must run after the post has changed its entry
// signal or route. Tracks without a block are passed over.
void TLPost::UstawStanWjazdu(int32_t i, int32_t n) {
    if (FLBL == nullptr || i < 0 || n < 0 || n >= LiczbaTorowPostR(i)) return;
    const TLPPostR& s = FPostyR[static_cast<size_t>(i)];
    const TLPTorR& t = s.Tory[static_cast<size_t>(n)];
    if (t.Blok < 0) return;
    TBLStanToru st;
    st.SygnalOtw = s.Post->SemWjToru(n);
    st.Przebieg = s.Post->UtwWjToru(n);
    st.Wskazanie = t.AspektWyj;
    FLBL->UstawStanToru1(t.Blok, 2, st);
}

// The exit state goes through UstawStanToru2, while the entry state uses UstawStanToru1, both for
// end 2. Wskazanie is derived from the signal here, not taken from AspektWyj.
void TLPost::UstawStanWyjazdu(int32_t i, int32_t n) {
    if (FLBL == nullptr || i < 0 || n < 0 || n >= LiczbaTorowPostR(i)) return;
    const TLPPostR& s = FPostyR[static_cast<size_t>(i)];
    const TLPTorR& t = s.Tory[static_cast<size_t>(n)];
    if (t.Blok < 0) return;
    TBLStanToru st;
    st.SygnalOtw = s.Post->SemWyjToru(n);
    st.Przebieg = s.Post->UtwWyjToru(n);
    st.Wskazanie = st.SygnalOtw ? -2 : 0;
    FLBL->UstawStanToru2(t.Blok, 2, st);
}

// A line block out of order is reported once, while telephone announcing
// is off on the track.
void TLPost::ZglosAwarieBLPostR(int32_t i, int32_t n) {
    const TLPPostR& s = FPostyR[static_cast<size_t>(i)];
    const TLPTorR& t = s.Tory[static_cast<size_t>(n)];
    // AwariaBLNowa comes first, so it is called even while telephone announcing is on. The indexes
    // are not checked; the caller must have them from BlokToruPostR.
    if (!AwariaBLNowa(t.Element) || s.Post->TZPToru(t.Nazwa)) return;
    TWzor w;
    w.wzor = "awrbl";
    MowPostR(i, w, TMowa::Wywolanie());
}

// The text in the track's blok field decides which operations apply, and every one of them works
// on end 2. In most cases a faulty block leads to a spoken report instead of the operation, and a
// successful one ends the fault by AwariaBLKoniec.
void TLPost::sPRBL(TPostR* Sender, int32_t n, TLPZdarzenieBL z, const std::string& pmnumer) {
    std::string r;
    int32_t b = -1;
    int32_t i = -1;
    if (!BlokToruPostR(Sender, n, r, b, i)) return;
    TLPPostR& s = FPostyR[static_cast<size_t>(i)];
    const TLPTorR& t = s.Tory[static_cast<size_t>(n)];
    const bool sprawny = !FLBL->FUsterka(b);
    switch (z) {
        case TLPZdarzenieBL::Po:
            if (r == "pr") {
                if (sprawny) {
                    // When SprMO is nonzero, DPo and DPoZwolnij must run before Po. The "pz" and
                    // "pa" kinds do only the DPo step and do not look at the fault.
                    if (FLBL->SprMO(b, 2) != 0) {
                        FLBL->DPo(b, 2, false);
                        FLBL->DPoZwolnij(b, 2);
                    }
                    FLBL->Po(b, 2, false);
                    AwariaBLKoniec(t.Element);
                } else {
                    ZglosAwarieBLPostR(i, n);
                }
            } else if ((r == "pz" || r == "pa") && FLBL->SprMO(b, 2) != 0) {
                FLBL->DPo(b, 2, false);
            }
            break;
        case TLPZdarzenieBL::Poz:
            if (r == "pr") {
                if (sprawny) {
                    FLBL->Poz(b, 2, false);
                    AwariaBLKoniec(t.Element);
                } else if (FLBL->SprMO(b, 2) != 0) {
                    ZglosAwarieBLPostR(i, n);
                }
            } else {
                // Kinds other than "pr" get all three operations in this order, whether or not the
                // block is faulty.
                FLBL->PozEap(b, 2, false);
                FLBL->Poz(b, 2, false);
                FLBL->Pzk(b, 2, false);
            }
            break;
        case TLPZdarzenieBL::Ko:
            // The empty test protects r[0]. Only kinds starting with "p" take part.
            if (r.empty() || r[0] != 'p') break;
            if (!sprawny) {
                // The report is also withheld on a closed track and for the train already stored
                // in OstatniZgloszony. The track is marked by OznaczTor in either case.
                if (AwariaBLNowa(t.Element) && !s.Post->TZPToru(t.Nazwa) && !s.Post->ZMKToru(t.Nazwa) &&
                    pmnumer != s.OstatniZgloszony) {
                    TWzor w;
                    w.wzor = "awrblko";
                    w.godz = TimeToHM(FCzasPoprz);
                    w.numer = pmnumer;
                    MowPostR(i, w, TMowa::Wywolanie());
                }
                s.Post->OznaczTor(t.Nazwa);
            } else {
                FLBL->SKP(b, 2, false);
                // Both results are stored before they are joined. Writing the calls inside the
                // "or" would skip Ko whenever PrzygotujKo returned true.
                const bool a = FLBL->PrzygotujKo(b, 2, false);
                const bool k = FLBL->Ko(b, 2, false);
                if (t.liczbaOds == 1 && (a || k)) ZwolnijTempo();
                AwariaBLKoniec(t.Element);
            }
            break;
        case TLPZdarzenieBL::Wbl:
            if (r == "pz") {
                if (sprawny) {
                    if (FLBL->Wbl(b, 2, false)) ZwolnijTempo();
                    AwariaBLKoniec(t.Element);
                } else {
                    ZglosAwarieBLPostR(i, n);
                }
            } else if (r == "sz" && !s.Post->TorZajety(n)) {
                if (FLBL->Wbl(b, 2, false)) ZwolnijTempo();
            }
            break;
        case TLPZdarzenieBL::OWbl:
            if (r == "pz" || r == "pa" || r == "sz" || r == "sa") {
                // The call stands first in the condition so that it runs for all four kinds; only
                // "pz" and "pa" go on to release the tempo.
                if (FLBL->OWbl(b, 2, false) && (r == "pz" || r == "pa")) ZwolnijTempo();
            }
            break;
        case TLPZdarzenieBL::Zwbl:
            if (!r.empty() && r[0] == 's') FLBL->Zwbl(b, 2, false);
            break;
        case TLPZdarzenieBL::AZK:
            if (!r.empty() && r[0] == 's') FLBL->AZK(b, 2, false);
            break;
    }
}

// SprMO gives a number and is reduced to yes or no here. A track without a block answers false to
// every question.
bool TLPost::sPRSpr(TPostR* Sender, int32_t n, TLPSprawdzenieBL z) {
    std::string r;
    int32_t b = -1;
    int32_t i = -1;
    if (!BlokToruPostR(Sender, n, r, b, i)) return false;
    switch (z) {
        case TLPSprawdzenieBL::MW:
            return FLBL->SprMW(b, 2);
        case TLPSprawdzenieBL::MO:
            return FLBL->SprMO(b, 2) != 0;
        case TLPSprawdzenieBL::OP:
            return FLBL->SprOP(b, 2);
        case TLPSprawdzenieBL::SZ:
            return FLBL->SprSZ(b, 2);
        case TLPSprawdzenieBL::MK:
            return FLBL->SprMK(b, 2);
    }
    return false;
}

// Three answers: -1 for a block type accepted by TypEac, 1 when clear, 0 when not clear or when
// there is no block. The value must therefore not be read as a plain truth value.
int32_t TLPost::sPRSprMP(TPostR* Sender, int32_t n) {
    std::string r;
    int32_t b = -1;
    int32_t i = -1;
    if (!BlokToruPostR(Sender, n, r, b, i)) return 0;
    if (TLBL::TypEac(FLBL->BlokTyp(b))) return -1;
    const TLPTorR& t = FPostyR[static_cast<size_t>(i)].Tory[static_cast<size_t>(n)];
    // The block's own answer is not enough: the track's ItWolny and IzWolny must hold as well.
    return FLBL->SprMP(b, 2) && t.ItWolny && t.IzWolny ? 1 : 0;
}

void TLPost::sPRUtw(TPostR* Sender, int32_t n, bool wyjazd) {
    std::string r;
    int32_t b = -1;
    int32_t i = -1;
    if (!BlokToruPostR(Sender, n, r, b, i)) return;
    if (wyjazd) {
        UstawStanWyjazdu(i, n);
    } else {
        UstawStanWjazdu(i, n);
    }
}

void TLPost::sPRSemWyj(TPostR* Sender, int32_t n) {
    std::string r;
    int32_t b = -1;
    int32_t i = -1;
    if (BlokToruPostR(Sender, n, r, b, i)) UstawStanWyjazdu(i, n);
    // The station is looked up again because the first test also fails for a track without a
    // block, and such a track can still have crossing sensors.
    i = IndeksPostRObiektu(Sender);
    if (n == -1 || i < 0 || n < 0 || n >= LiczbaTorowPostR(i) || FLSSP == nullptr) return;
    const TLPTorR& t = FPostyR[static_cast<size_t>(i)].Tory[static_cast<size_t>(n)];
    const int32_t k = FLSSP->SSPZnajdz(t.wssp);
    // wsspk 1 sets the first flag and 2 the second; any other value leaves both cleared.
    if (k >= 0) FLSSP->WlaczCzujniki(k, t.wsspt, t.wsspk == 1, t.wsspk == 2);
}

// The block is told first, then the aspect is chosen, then it is shown on a light signal or on a
// semaphore. The block part works even when there is no station model.
void TLPost::sPRSemWj(TPostR* Sender, int32_t nt, const std::string& numer, bool s) {
    const int32_t i = IndeksPostRObiektu(Sender);
    if (i < 0 || nt < 0 || nt >= LiczbaTorowPostR(i)) return;
    TLPPostR& st = FPostyR[static_cast<size_t>(i)];
    TLPTorR& t = st.Tory[static_cast<size_t>(nt)];
    UstawStanWjazdu(i, nt);
    t.SzPokazany = false;
    // sygWjazd lists the aspects the signal can show. Empty parts are dropped and "S5" stands in
    // for an empty list, so aspekty[0] always exists below.
    TOUArrayOfString aspekty = SplitStr(t.sygWjazd, ",", true);
    aspekty.erase(std::remove(aspekty.begin(), aspekty.end(), std::string()), aspekty.end());
    if (aspekty.empty()) aspekty.push_back("S5");
    std::string aspekt;
    // An occupied track asks for "Sz" before the timetable is consulted, and SzPokazany records it
    // until the next call for this track.
    if (st.Post->TorZajety(nt)) {
        aspekt = "Sz";
        t.SzPokazany = true;
    } else {
        aspekt = SygnalWjazduPociagu(i, numer, aspekty[0]);
    }
    // The chosen aspect must stand in the list exactly once and with the same letter case. With
    // "S2,S5", a planned "S10" becomes S2.
    if (std::count(aspekty.begin(), aspekty.end(), aspekt) != 1) aspekt = aspekty[0];
    if (FSRK == nullptr) return;
    // A light signal takes precedence; the semaphore part runs only for tracks without one.
    if (t.SygnSwWj >= 0) {
        NastawSygnalSw(t.SygnSwWj, t.SygnSwPowt, aspekt, s);
        return;
    }
    if (t.SygnKsWj < 0) return;
    const int32_t ks = t.SygnKsWj;
    const auto ramiona = [&](int32_t pol) {
        FSRK->NastawSygnKs(ks, pol, 0);
        if (t.SygnKsPowt >= 0) FSRK->NastawSygnKs(t.SygnKsPowt, pol, 0);
    };
    if (!s) {
        // The arms drop first and the picture is read afterwards. The remaining state is cleared
        // only if one of its three flags is still shown.
        ramiona(0);
        const TSRKStanSygKsS o = FSRK->ObrazSygnKs(ks);
        if (o.Ostrz || o.Inne || o.Sz) FSRK->NastawSygnKsStan(ks, false, false, false, false, false, false, 0, 0, 0);
    } else if (SameTextPL(aspekt, "Sz")) {
        // For "Sz" the arms, and those of the repeater, are not moved.
        FSRK->NastawSygnKsStan(ks, false, true, false, false, false, false, 0, 0, 0);
    } else {
        // Only "Sr2" sets the arms to 1; every other aspect passes -1. The semaphore repeater gets
        // the same value through ramiona.
        ramiona(SameTextPL(aspekt, "Sr2") ? 1 : -1);
        FSRK->NastawSygnKsStan(ks, true, false, false, false, false, false, 0, 0, 0);
    }
    // Light repeaters may belong to a semaphore; -1 leaves out the main signal.
    if (!t.SygnSwPowt.empty()) NastawSygnalSw(-1, t.SygnSwPowt, aspekt, s);
}

// The train is added to the station model first and its movement recorded afterwards. Without a
// vehicle catalogue the text in zestaw is passed on unchanged.
void TLPost::sPRWyjazd(TPostR* Sender, int32_t nt, int32_t vwyj, const std::string& numer, const std::string& zestaw,
                       const std::string& numeryw4, const std::string& oznsem, const std::string& ogr, bool unsbl,
                       bool pc2, float odj2) {
    const int32_t i = IndeksPostRObiektu(Sender);
    if (i < 0 || FSRK == nullptr || nt < 0 || nt >= LiczbaTorowPostR(i)) return;
    TLPPostR& s = FPostyR[static_cast<size_t>(i)];
    const TLPTorR& t = s.Tory[static_cast<size_t>(nt)];
    std::string sklad = zestaw;
    if (FPojazdy != nullptr) {
        // A consist the catalogue cannot build stops this train only: the
        // rest of the step goes on.
        try {
            sklad = FPojazdy->Zestawienie(zestaw);
        } catch (const std::exception& e) {
            Log("LPost", std::string("ERR! ") + e.what());
            // Leaving here comes before DodajPoc and RuchPociaguPostR, so a failed consist leaves
            // neither a train nor a recorded movement.
            return;
        }
    }
    // A closed track limits both speeds to 30. Otherwise the first is the lower of the two: vwyj
    // 100 with a track value of 80 gives v 80 and v2 80, while vwyj 40 gives 40 and 80.
    const bool zamkniety = s.Post->ZMKToru(s.Post->NazwaToru(nt));
    const float v = zamkniety ? 30.0f : static_cast<float>(std::min(vwyj, t.vWyj));
    const float v2 = zamkniety ? 30.0f : static_cast<float>(t.vWyj);
    FSRK->DodajPoc(numer, sklad, numeryw4, oznsem, ogr, unsbl, zamkniety, pc2, t.man, t.Styk, v, v2, odj2);
    RuchPociaguPostR(i, numer, false, true);
}

// ---- Block posts ----

bool TLPost::BlokToruPostD(const TPostD* Sender, int32_t n, int32_t& blok, int32_t& j) const {
    // As for stations, true promises that FLBL is set and that j and n are in range. False may
    // still leave a valid j for a track with no block.
    j = IndeksPostDObiektu(Sender);
    blok = -1;
    if (j >= 0 && FLBL != nullptr && n >= 0 && static_cast<size_t>(n) < FPostyD[static_cast<size_t>(j)].Tory.size())
        blok = FPostyD[static_cast<size_t>(j)].Tory[static_cast<size_t>(n)].Blok;
    return blok != -1;
}

// n is an index in FUrzadzenia and rogatka states the kind the caller expects. The device moves
// only if its Rodzaj agrees, 2 with rogatka and 1 without; otherwise nothing happens.
void TLPost::sPDSter(TPostD* Sender, int32_t n, bool zmk, bool rogatka) {
    if (IndeksPostDObiektu(Sender) < 0 || FSRK == nullptr || n < 0 || n >= static_cast<int32_t>(FUrzadzenia.size()))
        return;
    const TLPUrzadzenie& u = FUrzadzenia[static_cast<size_t>(n)];
    if (rogatka && u.Rodzaj == 2) {
        if (zmk) {
            FSRK->ZamknijRg(u.Nr);
        } else {
            FSRK->OtworzRg(u.Nr);
        }
    } else if (!rogatka && u.Rodzaj == 1) {
        FSRK->NastawSygnDr(u.Nr, zmk, zmk, true);
    }
}

// Here n is a crossing of the post, not a device; its Urzadzenia list leads to FUrzadzenia.
// Indexes outside that table are skipped, and the first faulty device settles the answer.
bool TLPost::sPDSprAwrRgSD(TPostD* Sender, int32_t n) const {
    const int32_t j = IndeksPostDObiektu(Sender);
    if (j < 0 || FSRK == nullptr) return false;
    const TLPPostD& d = FPostyD[static_cast<size_t>(j)];
    if (n < 0 || static_cast<size_t>(n) >= d.Przejazdy.size()) return false;
    for (const int32_t k : d.Przejazdy[static_cast<size_t>(n)].Urzadzenia) {
        if (k < 0 || static_cast<size_t>(k) >= FUrzadzenia.size()) continue;
        const TLPUrzadzenie& u = FUrzadzenia[static_cast<size_t>(k)];
        if (u.Rodzaj == 2 && FSRK->UsterkaRg(u.Nr)) return true;
        if (u.Rodzaj == 1 && (FSRK->PrzepalenieSygnDr(u.Nr) || FSRK->Przepalenie2SygnDr(u.Nr))) return true;
    }
    return false;
}

// Side P is served only with kierP 1 and side N only with kierP 2. The track must have both semSkp
// and a block, and the operation goes to end 1.
void TLPost::sPDBLSKP(TPostD* Sender, const std::string& numer, const std::string& pmtor, bool P) {
    const int32_t j = IndeksPostDObiektu(Sender);
    if (j < 0 || FLBL == nullptr || FSRK == nullptr) return;
    const TLPPostD& d = FPostyD[static_cast<size_t>(j)];
    if (d.kierP != (P ? 1 : 2)) return;
    const int32_t t = d.Post->IndeksToru(pmtor);
    if (t < 0 || static_cast<size_t>(t) >= d.Tory.size()) return;
    const TLPTorD& tor = d.Tory[static_cast<size_t>(t)];
    if (tor.semSkp.empty() || tor.Blok < 0) return;
    // Blocks accepted by TypEac are passed over on side P only.
    if (P && TLBL::TypEac(FLBL->BlokTyp(tor.Blok))) return;
    if (FSRK->PocWskmMinus(FSRK->NrPoc(numer, true))) FLBL->SKP(tor.Blok, 1, false);
}

bool TLPost::sPDSpr(TPostD* Sender, int32_t n, TLPSprawdzenieBL z, bool P) {
    int32_t b = -1;
    int32_t j = -1;
    if (!BlokToruPostD(Sender, n, b, j)) return false;
    const TLPPostD& d = FPostyD[static_cast<size_t>(j)];
    switch (z) {
        // These three questions have no meaning for a block post here and answer false even when
        // the track has a block.
        case TLPSprawdzenieBL::MW:
        case TLPSprawdzenieBL::MO:
        case TLPSprawdzenieBL::OP:
            return false;
        case TLPSprawdzenieBL::SZ:
            return FLBL->SprSZ(b, KoniecSZ(d, P));
        case TLPSprawdzenieBL::MK:
            return FLBL->SprMK(b, KoniecD(d, P));
    }
    return false;
}

// Unlike the station's check, this is a plain yes or no: no block gives false, and neither the
// block type nor other track flags are considered.
bool TLPost::sPDSprMP(TPostD* Sender, int32_t n, bool P) {
    int32_t b = -1;
    int32_t j = -1;
    if (!BlokToruPostD(Sender, n, b, j)) return false;
    return FLBL->SprMP(b, KoniecD(FPostyD[static_cast<size_t>(j)], P));
}

// A line block out of order at a block post is reported once, while the
// track is open and telephone announcing is off on it; true when reported.
bool TLPost::ZglosAwarieBLPostD(int32_t j, int32_t n, const char* wzor, const std::string& numer) {
    const TLPPostD& d = FPostyD[static_cast<size_t>(j)];
    const std::string nazwa = d.Post->NazwaToru(n);
    // The key joins the post's Nazwa2 with the element, so a fault seen here is kept apart from
    // the same element's fault at a station, which uses the element alone.
    if (!AwariaBLNowa(d.Nazwa2 + d.Tory[static_cast<size_t>(n)].Element) || d.Post->TZPToru(nazwa) ||
        d.Post->ZMKToru(nazwa))
        return false;
    TWzor w;
    w.wzor = wzor;
    // Only this pattern carries a time and a train number; the others are spoken without them.
    if (std::string(wzor) == "awrblod") {
        w.godz = TimeToHM(FCzasPoprz);
        w.numer = numer;
    }
    MowPostD(j, w, TMowa::Wywolanie());
    return true;
}

// odStacji is true for side P with kierP 1 and for side N with any other kierP, which is the case
// where KoniecD would give end 4. The operations run in both the faulty and the working state; the
// fault affects only what is said.
void TLPost::PoKoPostD(TPostD* Sender, int32_t n, const std::string& pmnumer, bool P) {
    int32_t b = -1;
    int32_t j = -1;
    if (!BlokToruPostD(Sender, n, b, j)) return;
    const TLPPostD& d = FPostyD[static_cast<size_t>(j)];
    const TLPTorD& t = d.Tory[static_cast<size_t>(n)];
    const bool odStacji = P ? d.kierP == 1 : d.kierP != 1;
    if (FLBL->FUsterka(b)) {
        // The report stands first in the condition so that it is made for either direction. Only
        // its success, together with odStacji, leads on to the station.
        if (ZglosAwarieBLPostD(j, n, "awrblod", pmnumer) && odStacji) {
            TPostR* stacja = nullptr;
            for (TLPPostR& s : FPostyR)
                for (const TLPTorR& st : s.Tory)
                    if (st.Element == t.Element) stacja = s.Post.get();
            if (stacja != nullptr) stacja->SprawdzNumer(pmnumer, false);
        }
    } else {
        AwariaBLKoniec(d.Nazwa2 + t.Element);
    }
    if (odStacji) {
        // The two branches mirror each other: Ko at the end the train has come through, then Po at
        // the opposite one, so 4 then 3 here and 3 then 4 below.
        FLBL->PrzygotujKo(b, 4, false);
        FLBL->Ko(b, 4, false);
        FLBL->Po(b, 3, false);
    } else {
        // Both calls must run, so their results are kept and joined only afterwards. The tempo is
        // released in this branch alone.
        const bool a = FLBL->PrzygotujKo(b, 3, false);
        const bool k = FLBL->Ko(b, 3, false);
        FLBL->Po(b, 4, false);
        if (a || k) ZwolnijTempo();
    }
}

void TLPost::dPoKoPostD(TPostD* Sender, int32_t n, bool P) {
    int32_t b = -1;
    int32_t j = -1;
    if (!BlokToruPostD(Sender, n, b, j)) return;
    const int32_t e = KoniecD(FPostyD[static_cast<size_t>(j)], P);
    // Both operations go to the same end, the Eap one first.
    FLBL->DKoOdsEap(b, e, false);
    FLBL->DKoOds(b, e, false);
}

void TLPost::oWblPostD(TPostD* Sender, int32_t n, bool P) {
    int32_t b = -1;
    int32_t j = -1;
    if (!BlokToruPostD(Sender, n, b, j)) return;
    const TLPPostD& d = FPostyD[static_cast<size_t>(j)];
    const TLPTorD& t = d.Tory[static_cast<size_t>(n)];
    const bool odStacji = P ? d.kierP == 1 : d.kierP != 1;
    if (FLBL->FUsterka(b)) {
        // Whether a report was made is not used here: OWbl is tried below in every case.
        ZglosAwarieBLPostD(j, n, "awrbl", "");
    } else {
        AwariaBLKoniec(d.Nazwa2 + t.Element);
    }
    if (odStacji) {
        if (FLBL->OWbl(b, 4, false)) ZwolnijTempo();
    } else if (FLBL->OWbl(b, 3, false)) {
        // After success at end 3, every station track with the same element is told, by its own
        // index at that station. End 4 has no such step.
        for (TLPPostR& s : FPostyR)
            for (size_t k = 0; k < s.Tory.size(); ++k)
                if (s.Tory[k].Element == t.Element) s.Post->ReakcjaBlokady2(static_cast<int32_t>(k));
    }
}

// The side picks a whole set of signals: light, semaphore and their repeaters. The light signal is
// used if there is one, otherwise the semaphore, and the block is told last.
void TLPost::sPDSemOds(TPostD* Sender, int32_t n, bool w, bool P) {
    const int32_t j = IndeksPostDObiektu(Sender);
    if (j < 0 || FSRK == nullptr || n < 0 || static_cast<size_t>(n) >= FPostyD[static_cast<size_t>(j)].Tory.size())
        return;
    const TLPPostD& d = FPostyD[static_cast<size_t>(j)];
    const TLPTorD& t = d.Tory[static_cast<size_t>(n)];
    const int32_t sw = P ? t.SygnSwP : t.SygnSwN;
    const int32_t ks = P ? t.SygnKsP : t.SygnKsN;
    const int32_t ksPowt = P ? t.SygnKsPowtP : t.SygnKsPowtN;
    const TOUArrayOfInteger& powt = P ? t.PowtP : t.PowtN;
    if (sw >= 0) {
        NastawSygnalSw(sw, powt, "S2", w);
    } else if (ks >= 0) {
        FSRK->NastawSygnKs(ks, w ? 1 : 0, 0);
        if (ksPowt >= 0) FSRK->NastawSygnKs(ksPowt, w ? 1 : 0, 0);
        // With w false the repeaters fall to "s1", because NastawSygnalSw ignores the aspect name
        // then.
        if (!powt.empty()) NastawSygnalSw(-1, powt, "S2", w);
    }
    // The block learns the state even when the track has no signal on this side. w stands for both
    // the open signal and the set route.
    if (t.Blok >= 0 && FLBL != nullptr) {
        TBLStanToru st;
        st.SygnalOtw = w;
        st.Przebieg = w;
        st.Wskazanie = w ? -2 : 0;
        FLBL->UstawStanToru1(t.Blok, KoniecD(d, P), st);
    }
}

bool TLPost::sPDSprAwrSem(TPostD* Sender, int32_t n, bool P) const {
    const int32_t j = IndeksPostDObiektu(Sender);
    if (j < 0 || FSRK == nullptr || n < 0 || static_cast<size_t>(n) >= FPostyD[static_cast<size_t>(j)].Tory.size())
        return false;
    const TLPTorD& t = FPostyD[static_cast<size_t>(j)].Tory[static_cast<size_t>(n)];
    const int32_t sw = P ? t.SygnSwP : t.SygnSwN;
    // Only light signals can report a burnt-out lamp; a side with a semaphore or no signal answers
    // false.
    return sw >= 0 && FSRK->PrzepalenieSygnSw(sw);
}

void TLPost::sPDRozkazS(TPostD* Sender, const std::string& numer, int32_t nt, bool P) {
    const int32_t j = IndeksPostDObiektu(Sender);
    if (j < 0 || FSRK == nullptr || nt < 0 || static_cast<size_t>(nt) >= FPostyD[static_cast<size_t>(j)].Tory.size())
        return;
    const TLPTorD& t = FPostyD[static_cast<size_t>(j)].Tory[static_cast<size_t>(nt)];
    const int32_t sw = P ? t.SygnSwP : t.SygnSwN;
    const int32_t ks = P ? t.SygnKsP : t.SygnKsN;
    // The light signal names the order before the semaphore does; with neither, the name is empty
    // and the order is still issued.
    const std::string nazwa = sw >= 0 ? FSRK->Nazwa2SygnSw(sw) : ks >= 0 ? FSRK->Nazwa2SygnKs(ks) : std::string();
    // nr and maszynista are needed only to make the call; their values are not used afterwards.
    int32_t nr = 0;
    std::string maszynista;
    FSRK->RozkazSPoc(FSRK->NrPoc(numer, true), nazwa, false, false, false, false, false, {}, "", false, nr,
                     maszynista);
}
