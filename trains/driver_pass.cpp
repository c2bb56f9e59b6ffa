// Pass 1 of the simulation step for one train: the countdowns and timed
// stops, the sweeps of the track on both sides, the kilometre position, and
// the order in which the driver's look at the list is worked through.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

#include "station/srk.h"
#include "station/srk_indeksy.h"
#include "trains/driver_pass.h"

using namespace przebieg1;

namespace {

// Takes the kilometre posts out of the sorted list L into Slupki (in their
// order), and gives in Przed, for each item left and one past the last, how
// many posts lay before it. Only posts whose tag no rule tests go (no tag,
// or a text that is no fixed tag); when L holds any other item of the post
// code, L is left whole and Slupki empty. True when an item is coded above
// the posts' code.
bool OdlozSlupki(TSRKTablRekordSyg& L, TSRKTablRekordSyg& Slupki, std::vector<int32_t>& Przed)
{
    // The list's length and items are read once: writing an item could
    // otherwise be taken to change them.
    const std::size_t n = L.size();
    TSRKRekordSyg* const l = L.data();
    // The counts of a short list are written on the stack and copied once:
    // a vector grown from empty would be filled with zeros first.
    constexpr std::size_t MaksKrotkiej = 64;
    std::array<int32_t, MaksKrotkiej + 1> krotka;  // written before it is read
    if (n > MaksKrotkiej) Przed.resize(n + 1);
    int32_t* const przed = n > MaksKrotkiej ? Przed.data() : krotka.data();
    int32_t odlozone = 0;
    std::size_t w = 0;
    bool zostaja = false;
    bool wyzsze = false;
    for (std::size_t i = 0; i < n; ++i) {
        const TSRKRekordSyg& r = l[i];
        // One test passes the usual items: those coded below the posts.
        if (r.Kod >= KodKm) {
            if (r.Kod != KodKm) {
                wyzsze = true;
            } else if (Rodzaj(r) == Tekst::Pusty || Rodzaj(r) == Tekst::Inny) {
                Slupki.push_back(r);
                ++odlozone;
                continue;
            } else {
                zostaja = true;
            }
        }
        przed[w] = odlozone;
        if (w != i) l[w] = r;
        ++w;
    }
    przed[w] = odlozone;
    if (n > MaksKrotkiej) {
        Przed.resize(w + 1);
    } else {
        Przed.assign(przed, przed + w + 1);
    }
    if (!zostaja || Slupki.empty()) {
        L.resize(w);
        return wyzsze;
    }
    // The posts go back to their places, from the end (an item moves only
    // towards the end, past items already moved).
    std::size_t t = L.size();
    std::size_t k = Slupki.size();
    for (std::size_t i = w; i-- > 0;) {
        while (k > static_cast<std::size_t>(Przed[i])) L[--t] = Slupki[--k];
        L[--t] = L[i];
    }
    while (k > 0) L[--t] = Slupki[--k];
    Slupki.clear();
    Przed.clear();
    return wyzsze;
}

// Counts a positive countdown down by ds, not below 0; true when it has
// just reached 0.
bool OdliczDoZera(int32_t& t, int32_t ds)
{
    if (t < 1) return false;
    t = t > ds ? t - ds : 0;
    return t == 0;
}

}  // namespace

float TSRK::FP1DrogaHam(int32_t n, const TPrzebieg1Stan& S, float VOd, float VDo) const
{
    if (S.DrogaHam) return S.DrogaHam(VOd, VDo);
    return FDrogaHamowania(n, VOd, VDo);
}

void TSRK::FP1Odliczania(int32_t n, TPrzebieg1Stan& S)
{
    TSRKSklad& p = FSklady[static_cast<std::size_t>(n)];
    const int32_t ds = S.ds;

    S.PostojAktywny = false;

    // The driver's reaction time to a pending speed.
    OdliczDoZera(p.tPolec, ds);
    if (p.tPolec == 0) {
        p.vZad = p.vPolec;
        p.tPolec = -1;
        p.vPolec = 0.0f;
    }
    if (p.vZad != 0.0f && p.vZad != p.vOstatnia) p.vOstatnia = p.vZad;

    // A shunting start at 25 km/h that another speed command replaced is dropped.
    if (p.tManewr != 0 && 25.0f * static_cast<float>(Znak(p.tManewr)) != p.vPolec) p.tManewr = 0;
    if (p.tManewr >= 1) {
        if (OdliczDoZera(p.tManewr, ds)) p.manewr = true;
    } else if (p.tManewr < 0) {
        p.tManewr = p.tManewr < -ds ? p.tManewr + ds : 0;
        if (p.tManewr == 0) p.manewr = true;
    }

    // A delayed change applies only while the set speed it replaces holds.
    OdliczDoZera(p.tOdl, ds);
    if (p.tOdl == 0) {
        p.tOdl = -1;
        if (p.vOdlWar == p.vZad) {
            p.tPolec = -1;
            p.vPolec = 0.0f;
            p.vZad = p.vOdl;
        }
    }

    // Timed stops on the line count only while the train stands.
    if (p.v == 0.0f) {
        for (TSRKPostoj& s : p.postoj) {
            if (s.czasPostoju <= 0.0f || s.vWznowienia == 0.0f) continue;
            // Counted in whole milliseconds, so that the minutes kept as a
            // Single do not leave a rounding rest that costs a substep.
            const int64_t reszta = Zaokr(static_cast<double>(s.czasPostoju) * 60000.0) - ds;
            s.czasPostoju = reszta > 0 ? static_cast<float>(static_cast<double>(reszta) / 60000.0) : 0.0f;
            if (s.czasPostoju == 0.0f) {
                s.kmPostoju = -100.0f;
                p.vZad = s.vWznowienia;
                p.kier = static_cast<int8_t>(Znak(s.vWznowienia));
                p.tPolec = -1;
                p.vPolec = 0.0f;
            }
        }
    }
    for (std::size_t k = p.postoj.size(); k-- > 0;) {
        if (p.postoj[k].kmPostoju == -100.0f) {
            p.postoj[k] = p.postoj.back();
            p.postoj.pop_back();
        }
    }

    p.log.clear();
    p.vogr.clear();
    p.ddw4 = false;
    p.powodStop.clear();
    p.tekstOgr.clear();
    p.odlPowodu = 0.0f;
    S.StoprMoze = true;
    S.StopPrzed = false;
    S.WyjazdPrzed = false;
}

void TSRK::FP1Przeglad(int32_t n, TPrzebieg1Stan& S, TSRKTablRekordSyg& L)
{
    TSRKSklad& p = FSklady[static_cast<std::size_t>(n)];
    L.clear();
    const bool przod = p.v >= 0.0f && S.d == 1;
    const bool tyl = p.v <= 0.0f && S.d == -1;
    if ((!przod && !tyl) || p.osie.empty()) return;

    const TSRKOs& os = przod ? p.osie.front() : p.osie.back();
    const bool naprzod = przod ? os.Odwr : !os.Odwr;  // the direction "ahead"
    const bool wstecz = !naprzod;                      // "behind"
    const auto dlugosc = static_cast<float>(5 * p.osie.size());

    // A fresh trace from the start axle.
    auto sledz = [&](float MaxOdl, bool Odwr, bool Przeciwne, bool TylkoSyg, int32_t Poc, bool Zbieraj) {
        FCoPrzed(L, os.Rodzaj, 0.0f, MaxOdl, os.T, static_cast<uint16_t>(os.Nr), Odwr, false, Przeciwne, TylkoSyg,
                 false, Poc, Zbieraj);
    };

    p.hamuj = false;

    // After standing a while the driver looks back along his train at the
    // signals he has passed: a signal at stop that he may pass while
    // shunting, or a substitute signal, stays used up.
    if (p.tPostoj > 15000) {
        const float zasieg = std::min(dlugosc, 30.0f);
        sledz(zasieg, wstecz, true, false, n, false);
        for (TSRKRekordSyg& r : L) {
            if (r.Odl > zasieg || JestPociagiem(r) || Rodzaj(r) == Tekst::ENDTR || Rodzaj(r) == Tekst::WK) {
                Wyczysc(r);
                continue;
            }
            if ((r.Kod == 0 || (r.Kod == 800 && Rodzaj(r) != Tekst::wW5)) && !p.minS1.empty() &&
                SameTextPL(p.minS1, r.Rodzaj)) {
                if (przod) {
                    p.minS1Przod = true;
                } else {
                    p.minS1Tyl = true;
                }
            }
            if (r.Kod == 40 && Par1Sz(r)) p.szMiniety = true;
        }
    }

    // A shunting movement also obeys the signals beside its own length.
    if (p.manewr && (przod ? p.v <= 25.0f : p.v >= -25.0f)) sledz(dlugosc, wstecz, true, true, -1, false);

    // What stands beside the train counts as 1 m ahead.
    for (TSRKRekordSyg& r : L) r.Odl = 1.0f;

    const float zasieg = std::max(FP1DrogaHam(n, S, p.v, 0.0f) + 200.0f, 2000.0f);
    sledz(zasieg, naprzod, false, false, n, true);
}

namespace {

// The kilometre position of train n from the nearest kilometre post (null:
// none), and the expiry of its written orders O.
void KmZeSlupka(TSRK& M, int32_t n, const TSRK::TPrzebieg1Stan& S, const TSRKRekordSyg* slupek)
{
    if (slupek == nullptr) return;
    TSRKSklad& p = M.FSklady[static_cast<std::size_t>(n)];
    if (slupek->Par1 == -100.0f) {
        p.km = -100.0f;
        return;
    }
    // The reach is the braking distance and 200 m, at least 500 m: a post
    // nearer than 500 m is within it whatever the braking distance.
    const float odl = std::fabs(slupek->Odl);
    if (!(odl < 500.0f) && odl >= std::max(M.FP1DrogaHam(n, S, p.v, 0.0f) + 200.0f, 500.0f)) return;

    // Kilometres in double, stored as the record's Single.
    const double k = slupek->Par1;
    const double s = slupek->Odl / 1000.0;
    const double a = 5.0 * static_cast<double>(p.osie.size()) / 1000.0;
    const bool rosnie = slupek->Par2 != 1.0f;
    if (S.d == 1) {
        p.km = static_cast<float>(rosnie ? k + s : k - s);
        p.kmKier = rosnie;
    } else {
        p.km = static_cast<float>(rosnie ? k + s + a : k - s - a);
        p.kmKier = !rosnie;
    }

    // Orders O: a restriction the train has left, or (outside shunting, when
    // moving on) a passing permission without a speed.
    for (std::size_t k2 = p.RozO.size(); k2-- > 0;) {
        const TSRKRozO& o = p.RozO[k2];
        const bool opuszczone = o.bylWZasiegu && !o.wZasiegu && o.vOgr > 0.0f &&
                                std::fabs(p.km - o.kmOd) > 1.0f && std::fabs(p.km - o.kmDo) > 1.0f;
        const bool zbedne = !opuszczone && !p.manewr && p.vZad != 0.0f && o.vOgr == 0.0f;
        if (opuszczone || zbedne) {
            p.RozO[k2] = p.RozO.back();
            p.RozO.pop_back();
        }
    }
}

}  // namespace

void TSRK::FP1Km(int32_t n, const TPrzebieg1Stan& S, const TSRKTablRekordSyg& L)
{
    const TSRKRekordSyg* slupek = nullptr;
    for (const TSRKRekordSyg& r : L) {
        if (r.Kod == KodKm && (slupek == nullptr || r.Odl < slupek->Odl)) slupek = &r;
    }
    KmZeSlupka(*this, n, S, slupek);
}

void TSRK::FP1SortujOdl(TSRKTablRekordSyg& L)
{
    SortujStabilnie(L, [](const TSRKRekordSyg& r) { return r.Odl; });
}

void TSRK::FP1Kierunek(int32_t n, TPrzebieg1Stan& S, TSRKTablRekordSyg& L)
{
    if (L.empty()) return;
    const bool poKolei = SortujStabilnie(L, [](const TSRKRekordSyg& r) { return r.Odl; });
    // The kilometre posts are taken out of the sorted list: the passes below
    // go over the other items only.
    const auto dSlupki = FIndeksy->Listy.Wez();
    const auto dPrzed = FIndeksy->Liczby.Wez();
    const bool wyzsze = OdlozSlupki(L, *dSlupki, *dPrzed);
    // The kilometre position is read from the posts taken out (all of them,
    // or none when the list stayed whole). The sort keeps the order of equal
    // distances and moves no item past one whose distance is not a number,
    // so the nearest post found in sorted order is the one found in the
    // trace's order; with every distance a number it is the first post.
    const TSRKTablRekordSyg& zeSlupkami = dSlupki->empty() ? L : *dSlupki;
    if (poKolei) {
        const auto slupek = std::find_if(zeSlupkami.begin(), zeSlupkami.end(),
                                         [](const TSRKRekordSyg& r) { return r.Kod == KodKm; });
        KmZeSlupka(*this, n, S, slupek != zeSlupkami.end() ? &*slupek : nullptr);
    } else {
        FP1Km(n, S, zeSlupkami);
    }
    struct TOdlozone {
        TPrzebieg1Stan& S;
        ~TOdlozone()
        {
            S.Slupki = nullptr;
            S.SlupkiPrzed = nullptr;
            S.SlupkiWLiscie = 0;
            S.KodyOd780 = true;
        }
    } odlozone{S};
    S.KodyOd780 = wyzsze;
    if (!dSlupki->empty()) {
        S.Slupki = &*dSlupki;
        S.SlupkiPrzed = &*dPrzed;
        S.SlupkiWLiscie = dSlupki->size();
    }
    FP1PowodStop(n, S, L);
    FP1Wazenie(n, S, L);
    // The stages that act only in some states of the train are called only
    // then (each tests its state first too). The train is read anew for
    // each: a stage's report may change the trains.
    const auto poc = [this, n]() -> const TSRKSklad* {
        return static_cast<std::size_t>(n) < FSklady.size() ? &FSklady[static_cast<std::size_t>(n)] : nullptr;
    };
    if (const TSRKSklad* p = poc(); p != nullptr && p->tSz == 1) FP1ZadanieSz(n, S, L);
    if (const TSRKSklad* p = poc(); p != nullptr && p->manewr) FP1HoryzontStop(n, S, L);
    if (poc() != nullptr) FP1Wygasl(n, L);
    if (const TSRKSklad* p = poc(); p != nullptr && p->v == 0.0f && OnCiemny) FP1Ciemny(n, L);
    if (poc() == nullptr) return;  // removed by a report's handler
    // The log and the targets take the items in the order of their code
    // classes; nothing reads the list after them, so it is not sorted. The
    // log writes no item coded -1 and the targets take those by their tags
    // only, from the list: the order leaves them out. Nothing reads the
    // posts' counts after the weighing and the shunting cut: the order takes
    // their buffer (longer than the order when posts were taken out, so it
    // is not filled from empty).
    S.SlupkiPrzed = nullptr;
    std::vector<int32_t>& kolejnosc = *dPrzed;
    KolejnoscKodu(L, kolejnosc, true);
    FP1Log(n, S, L, kolejnosc);
    FP1Cele(n, S, L, kolejnosc);
}

void TSRK::FPrzebieg1(int32_t n, int32_t ds)
{
    if (n < 0 || static_cast<std::size_t>(n) >= FSklady.size()) return;
    if (FSklady[static_cast<std::size_t>(n)].tryb < 2) return;

    TPrzebieg1Stan S;
    S.ds = ds;
    FP1Odliczania(n, S);

    const auto dL = FIndeksy->Listy.Wez();
    TSRKTablRekordSyg& L = *dL;
    for (const int8_t d : {int8_t{1}, int8_t{-1}}) {
        S.d = d;
        FP1Przeglad(n, S, L);
        FP1Kierunek(n, S, L);
        if (static_cast<std::size_t>(n) >= FSklady.size()) return;
    }

    FP1KoniecSz(n, S);
    if (static_cast<std::size_t>(n) >= FSklady.size()) return;
    FP1KoniecStopr(n, S);
    FP1KoniecGotow(n);
}
