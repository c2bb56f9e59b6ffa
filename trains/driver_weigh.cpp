// Weighing what lies ahead: the driver reads the swept list the way the
// rules and the train's permissions tell him. Items are never removed (but
// for the shunting horizon): a code of -1 makes later rules pass over them.

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <type_traits>

#include "core/utils.h"
#include "station/srk.h"
#include "trains/driver_pass.h"

using namespace przebieg1;

namespace {

using TStan = TSRK::TPrzebieg1Stan;

// The kilometre posts taken out of L (S.Slupki) that lay before item j.
std::size_t SlupkiPrzed(const TStan& S, std::size_t j)
{
    return S.SlupkiPrzed != nullptr ? static_cast<std::size_t>((*S.SlupkiPrzed)[j]) : 0;
}

// Items j and j + 1 of L were neighbours (no post between them).
bool Sasiednie(const TStan& S, std::size_t j)
{
    return SlupkiPrzed(S, j + 1) == SlupkiPrzed(S, j);
}

// Something (an item or a post still in the list) follows item j.
bool MaNastepny(const TStan& S, const TSRKTablRekordSyg& L, std::size_t j)
{
    return j + 1 < L.size() || S.SlupkiWLiscie > SlupkiPrzed(S, j);
}

// L ends after item j: so do the posts.
void KoniecPo(TStan& S, TSRKTablRekordSyg& L, std::size_t j)
{
    L.resize(j + 1);
    S.SlupkiWLiscie = std::min(S.SlupkiWLiscie, SlupkiPrzed(S, j));
}

// The hysteresis counter of one direction: 10 while a signal of the kind
// is seen with an active train right behind it, held at 10 while one is
// seen, else counting down.
void Histereza(uint8_t& Licznik, bool Widziany, bool Zablokowany)
{
    if (Zablokowany) {
        Licznik = 10;
    } else if (Licznik != 0) {
        Licznik = Widziany ? 10 : static_cast<uint8_t>(Licznik - 1);
    }
}

// Block H: the first stop-capable item of each kind and whether an active
// train stands less than 100 m behind it. The last item of the list (posts
// included) is not looked at.
void BlokH(TSRKSklad& p, const TStan& S, const TSRKTablRekordSyg& L)
{
    const int8_t d = S.d;
    bool tarczaWidziana = false;
    bool tarczaZabl = false;
    bool sygWidziany = false;
    bool sygZabl = false;
    const std::size_t n = L.size();
    auto zablokowany = [&](std::size_t j) {
        return j + 1 < n && Sasiednie(S, j) && Rodzaj(L[j + 1]) == Tekst::TRNA && L[j + 1].Odl - L[j].Odl < 100.0f;
    };
    // One scan looks for both: the first item coded 0 or from 800 up, and
    // the first coded 0 to 360 or 400. Every item but the last has one after
    // it: the posts decide only for the last.
    bool tarczaSzukana = true;
    bool sygSzukany = true;
    const std::size_t koniec = n > 0 && !MaNastepny(S, L, n - 1) ? n - 1 : n;
    for (std::size_t j = 0; j < koniec && (tarczaSzukana || sygSzukany); ++j) {
        const int32_t k = L[j].Kod;
        if (k < 0) continue;
        if (tarczaSzukana && (k == 0 || k >= 800)) {
            tarczaSzukana = false;
            if (k >= 801) {
                tarczaWidziana = true;
                tarczaZabl = zablokowany(j);
            }
        }
        if (sygSzukany && (k <= 360 || k == 400)) {
            sygSzukany = false;
            if (k >= 1 && k <= 360) {
                sygWidziany = true;
                sygZabl = zablokowany(j);
            }
        }
    }
    Histereza(d == 1 ? p.mstopP : p.mstopT, tarczaWidziana, tarczaZabl);
    Histereza(d == 1 ? p.pstopP : p.pstopT, sygWidziany, sygZabl);
}

// Block I on the neighbours a (item k) and b: a stop signal just beyond
// (or just before) a shunting disc at proceed belongs to the same place and
// does not stop a shunting move.
void BlokI(const TStan& S, TSRKRekordSyg& a, TSRKRekordSyg& b, std::size_t k)
{
    if (KodMiedzy(a, 801, 860) && b.Kod == 0 && !JestPociagiem(b) && b.Odl - a.Odl <= 10.0f) {
        if (Sasiednie(S, k)) b.Kod = -1;
    } else if (a.Kod == 0 && !JestPociagiem(a) && KodMiedzy(b, 801, 860) && b.Odl - a.Odl <= 2.0f) {
        if (Sasiednie(S, k)) a.Kod = -1;
    }
}

// An inactive train lies within 10 m.
bool PociagBlisko(const TSRKRekordSyg& r)
{
    return Rodzaj(r) == Tekst::TRN && std::fabs(r.Odl) < 10.0f;
}

// Simulated time of day minus the departure time, in days, folded into
// -0.25 .. 0.75.
double RoznicaOdjazdu(double Czas, float Odj)
{
    double t = (Czas - std::floor(Czas)) - static_cast<double>(Odj);
    if (t > 0.75) t -= 1.0;
    if (t < -0.25) t += 1.0;
    return t;
}

// Blocks L to O, in one pass: each block takes an item once the blocks
// before it are done with it (none of them reads an item after it, or what
// a later block changes).
// L: everything behind the first stop is wiped, and proceed speeds never
// rise along the list. Of the posts taken out, those behind it go.
// M: the W4 boards of the train's stop reached. Every item is tested: a
// board within 100 m is reached whatever lies beyond it.
// N: far items of some kinds do not concern the driver yet.
// O: a W5 board with a stopping distance stops the train that far before
// it, short of its length.
// Gives the place of the first item these blocks leave with a code from 780
// up but for 790 and 800 (a shunting or hump signal for block Q), or the
// list's length.
// Tarcze false: no item has a code from 780 up.
template <bool Tarcze>
std::size_t BlokiLO(TSRKSklad& p, TStan& S, TSRKTablRekordSyg& L)
{
    const bool manewr = p.manewr;
    const bool idw4 = !p.idw4.empty();  // an empty list holds no number
    const bool w5 = p.kier == S.d;
    const float dlugosc = 5.0f * static_cast<float>(p.osie.size());
    bool poStop = false;
    bool poW5 = false;
    bool poJezdzie = false;
    bool poZwyklej = false;
    int32_t najnizsza = -1;
    bool blisko = false;
    const std::size_t n = L.size();
    TSRKRekordSyg* const l = L.data();
    std::size_t tarcza = n;
    for (std::size_t j = 0; j < n; ++j) {
        TSRKRekordSyg& r = l[j];
        // L.
        const bool jezdny = KodMiedzy(r, 1, 360);
        const bool zostaje = (!poStop || (manewr && Rodzaj(r) == Tekst::wW5) || r.Kod == 0) &&
                             (!poW5 || ((Rodzaj(r) != Tekst::SBL || r.Kod == 400) && (!manewr || !jezdny))) &&
                             (!poJezdzie || ((!Tarcze || !KodMiedzy(r, 801, 860)) && Rodzaj(r) != Tekst::ZWR)) &&
                             (!poZwyklej || Rodzaj(r) != Tekst::wW5);
        if (!zostaje) {
            // A wiped item has no tag or code: nothing below acts on it.
            Przetrzyj(r);
            continue;
        }
        // Nor on another item coded -1 but a W5 board (block N would only
        // code it -1 again).
        if (r.Kod == -1 && Rodzaj(r) != Tekst::wW5) continue;

        if (r.Kod == 0 || r.Kod == 400) {
            if (!poStop) S.SlupkiWLiscie = std::min(S.SlupkiWLiscie, SlupkiPrzed(S, j));
            poStop = true;
        } else if (Rodzaj(r) == Tekst::wW5) {
            poW5 = true;
        } else if (KodMiedzy(r, 1, 360) && !(r.Kod == 40 && Par1Sz(r))) {
            poZwyklej = true;
        }
        if (KodMiedzy(r, 1, 360)) {
            poJezdzie = true;
            if (najnizsza < 0 || r.Kod < najnizsza) {
                najnizsza = r.Kod;
            } else {
                r.Kod = static_cast<int16_t>(najnizsza);
            }
        }

        // M.
        const Tekst::TKod t = Rodzaj(r);
        if (idw4 && r.Kod == 400 && t == Tekst::wW4 && r.Odl < 100.0f && NaLiscie(ZaokrTekst(r.Par1), p.idw4)) {
            p.ddw4 = true;
            if (p.v == 0.0f && r.Par1 < 7.0f) p.gotow = static_cast<int8_t>(Zaokr(r.Par1));
        }

        // N (no W5 board), O (W5 boards only; it changes no code).
        if (t != Tekst::wW5) {
            if ((t == Tekst::WE4 && r.Odl > 50.0f) || (t == Tekst::WK && r.Odl > 100.0f) ||
                ((t == Tekst::TRN || t == Tekst::TRNA) && r.Odl > p.v + 100.0f) ||
                (t == Tekst::ENDTR && r.Odl > 200.0f)) {
                r.Kod = -1;
            }
        }
        if (Tarcze && r.Kod >= 780 && r.Kod != 790 && r.Kod != 800 && tarcza == n) tarcza = j;
        if (t != Tekst::wW5) continue;
        if (!w5 || r.Kod == -1 || r.Par2 == 0.0f) continue;
        const float s = std::fabs(r.Par2) - dlugosc - 10.0f;
        if (!(s > 0.0f && s < r.Odl)) continue;
        if (!blisko && r.Odl - s < 20.0f) blisko = true;
        if (!p.ddw5) {
            r.Odl -= s;
            if (r.Odl < 20.0f && p.vZad == 0.0f) p.ddw5 = true;
        }
    }
    if (w5 && p.ddw5 && !blisko) {
        for (const TSRKRekordSyg& r : L) {
            if (Rodzaj(r) == Tekst::wW5 && r.Kod != -1 && r.Odl > 50.0f) {
                p.ddw5 = false;
                break;
            }
        }
    }
    return tarcza;
}

// Cuts L after its first item whose code satisfies Warunek.
template <class F>
void Obetnij(TStan& S, TSRKTablRekordSyg& L, F Warunek)
{
    for (std::size_t k = 0; k < L.size(); ++k) {
        if (Warunek(L[k].Kod)) {
            KoniecPo(S, L, k);
            return;
        }
    }
}

}  // namespace

void TSRK::FP1Wazenie(int32_t n, TPrzebieg1Stan& S, TSRKTablRekordSyg& L)
{
    TSRKSklad& p = FSklady[static_cast<std::size_t>(n)];
    const int8_t d = S.d;
    const float fd = d;
    const float dlugosc = 5.0f * static_cast<float>(p.osie.size());

    // F. Run-through: signals at stop are not obeyed.
    if (p.ignorujStoj) {
        for (TSRKRekordSyg& r : L) {
            if (r.Kod == 0 && !JestPociagiem(r) && Rodzaj(r) != Tekst::WK && Rodzaj(r) != Tekst::ENDTR) Wyczysc(r);
        }
    }

    // G. Stop-at-distance entries of the train.
    if (!FStojWOdl.empty()) FUwzglednijStojWOdl(L, n);

    // H.
    BlokH(p, S, L);

    // Whether an item may have a code from 780 up (blocks F to H give none):
    // without one, block I and the hump rules cannot act, and until a rule
    // gives one (rule 7) neither can what blocks L to Q do with those codes.
    // Most lists have none: their passes go without those tests.
    bool wysokie = S.KodyOd780;

    // I and J in one pass: block I takes an item and the next before block J
    // takes the item, so I reads no item J has changed. The hump rules of J
    // ask whether an inactive train lies within 10 m anywhere in the list:
    // the items after the current one still have the tags and distances
    // block I reads (it changes only codes), so the first hump code looks
    // at the rest of the list.
    // J. Per-item rules. What they read of the train stays through the
    // loop (but for docisk, which rule 4 sets, and the semObs they clear),
    // so it is read once, and a rule the train's state rules out is passed
    // over before the item is looked at; an item's tag stays too.
    const uint8_t licznikM = d == 1 ? p.mstopP : p.mstopT;
    const uint8_t licznikP = d == 1 ? p.pstopP : p.pstopT;
    const bool manewr = p.manewr;
    const bool odrzut = p.odrzut;
    const bool autopol = (p.autopol >= 1 || p.autopol == -1) && p.v == 0.0f &&
                         (p.autopolstr == -1 || (p.autopolstr == 0 && d == 1) || (p.autopolstr == 1 && d == -1));
    const bool minS1 = !p.minS1.empty();
    const bool minW5 = p.minW5;
    const bool wyjazdMozliwy = p.odj >= 0.0f && p.semwyj != "none" && RoznicaOdjazdu(FCzas, p.odj) <= 0.0;
    const bool zatrzymanie = wyjazdMozliwy || p.dykt != 0;
    const bool rozS = !p.RozS.empty();  // an empty list holds no name
    const bool ruszono = p.ruszono;
    const bool innyTor = p.kier != d;
    const bool minsbl = p.v != 0.0f && p.minsbl && d + p.kier != 0;
    const bool idw4 = !p.idw4.empty();  // an empty list holds no number
    const bool spalinowy = p.tryb != 3;
    const bool jedenZestaw = p.grupy.size() == 1;
    bool pociagBlisko = false;
    bool pociagBliskoZnany = false;  // the whole list looked at
    const bool rzadkie = minS1 || minW5 || licznikM != 0 || licznikP != 0 || zatrzymanie || rozS || ruszono;
    bool pierwszyPoj = true;
    bool pierwszyS1 = true;
    bool pierwszyW5 = true;
    const std::size_t nJ = L.size();
    TSRKRekordSyg* const lJ = L.data();
    // Tarcze false: no item has a code from 780 up (the pass goes without
    // block I and the hump rules; rule 7 gives a code block I never reads).
    const auto regulyJ = [&](auto Tarcze) {
        for (std::size_t j = 0; j < nJ; ++j) {
            TSRKRekordSyg& r = lJ[j];
            // I.
            if constexpr (Tarcze) {
                if (j + 1 < nJ) BlokI(S, r, lJ[j + 1], j);
            }

            const Tekst::TKod t = Rodzaj(r);
            const bool poc = t == Tekst::TRN || t == Tekst::TRNA;
            // 1-2: an automatic block signal means nothing to a shunting move;
            // a kicked wagon obeys no stop.
            if (manewr && t == Tekst::SBL && r.Kod != 400) r.Kod = -1;
            if (odrzut && (r.Kod == 0 || r.Kod == 400 || r.Kod == 800)) r.Kod = -1;
            if (poc) {
                // Read before rule 3 moves it (block I and rules 1-2 change
                // codes only).
                if (PociagBlisko(r)) pociagBlisko = true;
                // 3: an approaching train counts 10 m nearer.
                if (r.Par1 < -1.0f) r.Odl -= 10.0f;
                // 4: automatic coupling with a standing consist close ahead.
                if (autopol && !p.docisk && r.Odl < 50.0f &&
                    (p.autopolnp.empty() || SameTextPL(p.autopolnp, NazwaPoc(r.Nr))) && std::fabs(r.Par1) <= 0.0001f) {
                    p.docisk = true;
                    p.tPolec = Random(1000) + 1000;
                    p.vPolec = 5.0f * fd;
                    p.stopr = -15000;
                    if (p.autopol >= 1 && p.autopol <= 9999) p.autopol = 10000;
                }
                // 5: pushing up runs to the buffers of the first vehicle.
                if (pierwszyPoj && p.docisk) {
                    r.Odl += 6.0f;
                    pierwszyPoj = false;
                }
                // 6: an inactive train that runs away faster than this one follows.
                if (t == Tekst::TRN && (((p.v > 0.0f || odrzut) && r.Par1 > p.v - 1.0f) ||
                                        ((p.v < 0.0f || odrzut) && r.Par1 > -p.v - 1.0f))) {
                    r.Kod = -1;
                }
            }
            // 7-13 act only for a train in one of the states they test.
            if (rzadkie) {
                // 7: the signal the shunting move may pass at stop.
                if (minS1 && pierwszyS1 && (r.Kod == 0 || r.Kod == 800) && !poc && t != Tekst::wW5 && t != Tekst::ENDTR &&
                    t != Tekst::WK && t != Tekst::wD1 && SameTextPL(p.minS1, r.Rodzaj)) {
                    r.Kod = 825;
                    pierwszyS1 = false;
                    wysokie = true;  // for the blocks after J
                }
                // 8: the W5 board the train may pass.
                if (minW5 && pierwszyW5 && r.Kod == 800 && t == Tekst::wW5) {
                    r.Kod = -1;
                    pierwszyW5 = false;
                }
                // 9-10: hysteresis: proceed read as stop.
                if (licznikM != 0 && r.Kod >= 801) r.Kod = 800;
                if (licznikP != 0 && KodMiedzy(r, 1, 360)) {
                    r.Kod = 0;
                    p.semObs.clear();
                }
                // 11: the exit signal of the stop before the departure time, or a
                // dictation in progress, holds the train when it can still stop.
                bool obsluzony = false;
                if (zatrzymanie && KodMiedzy(r, 0, 360) && t != Tekst::SBL) {
                    const bool wyjazd = wyjazdMozliwy && NaLiscie(r.Rodzaj, p.semwyj);
                    if (wyjazd || p.dykt != 0) {
                        obsluzony = true;
                        const float u = p.v / 3.6f;
                        if (r.Kod >= 1 && u * u / 2.0f < r.Odl) {
                            r.Kod = 0;
                            p.semObs.clear();
                        }
                    }
                }
                // 12: signals of the written order S.
                if (rozS && !obsluzony && (r.Kod == 0 || r.Kod == 400 || t == Tekst::SBL) && WRamce(r.Rodzaj, p.RozS)) {
                    if (p.jnr && t != Tekst::SBL) {
                        r.Kod = 40;
                        if (!Wystepuje("SBL", p.RozS)) r.Par1 = 1.0f;
                    } else {
                        r.Kod = -1;
                    }
                }
                // 13: a train that was started passes the end-of-train board.
                if (ruszono && r.Kod == 390 && t != Tekst::Pusty) r.Kod = -1;
            }
            // 14-15: automatic block signals of the other track, and one at
            // stop the train may pass.
            if (innyTor && t == Tekst::SBL) r.Kod = -1;
            if (r.Kod == 400) {
                if (t != Tekst::wW4) {
                    if (minsbl) r.Kod = -1;
                } else {
                    // 16: a W4 board with a length: the train stops with its
                    // head so far before it that its length fits the platform.
                    if (r.Par1 > 100.0f) {
                        const double q = static_cast<double>(r.Par1) / 100.0;
                        const double a = std::trunc(q);
                        r.Par1 = static_cast<float>(Zaokr((q - a) * 100.0));
                        const auto A = static_cast<float>(a);
                        if (A - dlugosc < r.Odl) r.Odl = std::min(r.Odl, std::max(0.0f, r.Odl - (A - dlugosc - 10.0f)));
                    }
                    // 17-18: W4 boards of other stops, and the one already passed.
                    const bool swoja = idw4 && NaLiscie(ZaokrTekst(r.Par1), p.idw4);
                    if ((!swoja && r.Par1 != 0.0f) || p.minW4) {
                        r.Kod = -1;
                    } else if (swoja && manewr) {
                        r.Kod = 790;
                    }
                }
            }
            // 19: the end of the catenary stops only electric traction.
            if (spalinowy && r.Kod == 0 && t == Tekst::WE4) r.Kod = -1;
            // 20-24: hump signals.
            if (Tarcze && r.Kod >= 780 && r.Kod <= 784) {
                if (!pociagBliskoZnany) {
                    pociagBlisko = pociagBlisko || std::any_of(lJ + j + 1, lJ + nJ, PociagBlisko);
                    pociagBliskoZnany = true;
                }
                const bool jednaGrupa = jedenZestaw && !pociagBlisko;
                if ((r.Kod == 781 || r.Kod == 782) && r.Odl > 150.0f && !pociagBlisko) r.Kod = 784;
                if (r.Kod == 783 && r.Odl > 150.0f) r.Kod = 780;
                if (r.Kod == 784 && r.Odl < 6.0f) r.Kod = 780;
                if (r.Kod == 780 && jednaGrupa) r.Kod = 790;
                if ((r.Kod == 781 || r.Kod == 782 || r.Kod == 784) && jednaGrupa) r.Kod = 790;
            }
        }
    };
    if (wysokie) {
        regulyJ(std::true_type{});
    } else {
        regulyJ(std::false_type{});
    }

    // K. Flag upkeep.
    if (std::fabs(p.vZad) > 5.0f) p.docisk = false;
    if (p.odrzut && std::fabs(p.v) >= 20.0f) {
        p.odrzut = false;
        p.tPolec = 1;
        p.vPolec = 0.0f;
        p.stopr = 10000;
    }
    if (!p.manewr) {
        p.minS1.clear();
        p.minW5 = false;
    } else {
        p.minsbl = false;
        p.minW4 = false;
    }

    // L. Behind the first stop; M. W4 boards of the train's stop reached;
    // N. Far items; O. W5 boards with a stopping distance.
    std::size_t tarcze = wysokie ? BlokiLO<true>(p, S, L) : BlokiLO<false>(p, S, L);

    // P. Shunting horizon.
    if (p.manewr && wysokie) Obetnij(S, L, [](int32_t k) { return k >= 801; });

    // Q. Holds: a stop-reason hold, a timed stop or the user's STOP turn
    // proceed aspects into stop; a proceed aspect ends shunting, a shunting
    // signal starts it.
    S.PostojAktywny = false;
    for (const TSRKPostoj& s : p.postoj) {
        if (s.vWznowienia != 0.0f) S.PostojAktywny = true;
    }
    const bool trzymaj = p.stopr != 0 || S.PostojAktywny || p.STOP;
    const std::size_t nL = L.size();
    TSRKRekordSyg* const l = L.data();
    // Without a hold or shunting the first loop acts on nothing.
    if (trzymaj || p.manewr) {
        for (std::size_t j = 0; j < nL; ++j) {
            TSRKRekordSyg& r = l[j];
            if (!(KodMiedzy(r, 1, 360) || r.Kod == 400)) continue;
            if (trzymaj && !WRamce(r.Rodzaj, p.RozS)) {
                S.StoprMoze = false;
                r.Kod = 0;
                p.semObs.clear();
                continue;
            }
            if (p.manewr && r.Kod != 400) p.manewr = false;
        }
    }
    // The second loop starts at the first item it acts on: the first loop
    // and the shunting horizon change no code from 780 up (the horizon may
    // have cut the list before it).
    tarcze = std::min(tarcze, nL);
    for (std::size_t j = tarcze; j < nL; ++j) {
        TSRKRekordSyg& r = l[j];
        if (r.Kod < 780 || r.Kod == 790 || r.Kod == 800) continue;
        if (trzymaj) {
            S.StoprMoze = false;
            r.Kod = 800;
        } else if (!p.manewr && (p.v == 0.0f || r.Rodzaj.str().find("Tm") == std::string::npos)) {
            p.manewr = true;
        }
    }
}

void TSRK::FP1HoryzontStop(int32_t n, TPrzebieg1Stan& S, TSRKTablRekordSyg& L)
{
    if (FSklady[static_cast<std::size_t>(n)].manewr) Obetnij(S, L, [](int32_t k) { return k == 800; });
}
