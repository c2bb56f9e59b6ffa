// What a train's head passes: the indicator boards, semaphores and light
// signals that the leading axle of an active train runs past in one move,
// and the simulated driver's reaction to each of them.

#include <cmath>
#include <cstdlib>
#include <string>

#include "core/text_pl.h"
#include "core/utils.h"
#include "station/srk.h"
#include "trains/signal_records.h"
#include "station/srk_indeksy.h"
#include "trains/motion.h"

namespace {

using ruch::Miniety;

bool TypSBL(int32_t Typ) { return Typ >= 10 && Typ <= 17; }

bool TypPrzejazdowy(int32_t Typ) { return Typ == 61 || Typ == 62 || Typ == 71 || Typ == 72; }

// X in list L: "," + X + "," occurs in L, ignoring case.
bool NaLiscie(const std::string& X, const std::string& L) { return PosTextPL("," + X + ",", L) > 0; }

// Deletes X from list L (the name after the found comma), then collapses
// doubled commas; a list left as a single comma becomes empty.
void UsunZListy(const std::string& X, std::string& L)
{
    // PosTextPL counts from 1, so p used as a 0-based index is the first character of the name:
    // for "B" in ",A,B,C," p is 3, and the erasure leaves ",A,,C,", then ",A,C,". Only the first
    // occurrence goes, and a name without a comma on both sides is not found.
    const int32_t p = PosTextPL("," + X + ",", L);
    if (p <= 0) return;
    L.erase(static_cast<std::size_t>(p), X.size());
    std::string::size_type k;
    while ((k = L.find(",,")) != std::string::npos) L.erase(k, 1);
    if (L == ",") L.clear();
}

int32_t Zaokr(float x) { return static_cast<int32_t>(std::nearbyint(x)); }

const TSRKTekstSyg TekstOwW5 = TSRKTekstSyg::Trwaly("owW5");

}  // namespace

TSRKTablRekordSyg TSRK::FMinietePrzezCzolo(int32_t n, int32_t Odc, float T, float d)
{
    TSRKTablRekordSyg lista;
    FMinietePrzezCzoloDo(lista, n, Odc, T, d);
    return lista;
}

// Fills the list by kind, boards first, then semaphores, then light signals, not by distance along
// the piece; FReakcjaNaMiniete reacts in that order. The list is emptied before the checks, so an
// invalid train or piece gives an empty list, not the previous one.
void TSRK::FMinietePrzezCzoloDo(TSRKTablRekordSyg& lista, int32_t n, int32_t Odc, float T, float d)
{
    lista.clear();
    if (n < 0 || static_cast<std::size_t>(n) >= FSklady.size()) return;
    if (Odc < 0 || static_cast<std::size_t>(Odc) >= FOdc.size()) return;
    const float L = FOdc[static_cast<std::size_t>(Odc)]->Dlugosc;
    // Written as a negation so that a NaN length is refused as well as zero, before the division.
    if (!(L > 0.0f)) return;
    // The move as a signed fraction of the piece: d = -5 on 200 m gives -0.025.
    const float dt = d / L;
    const bool wstecz = d < 0.0f;  // an object faces the head when its flag equals this
    const auto naOdc = [Odc](const TSRKPolOdc& p) { return p.Rodzaj == 1 && p.Nr == Odc; };

    // 1. Indicator boards.
    for (const int32_t nr : FIndeksUkladu().Wskazniki(Odc)) {
        const auto k = static_cast<std::size_t>(nr);
        const TSRKWsk& w = *FWsk[k];
        if (!naOdc(w.PolOdc) || !FWskDotyczyPoc(static_cast<int32_t>(k), n) || !Miniety(w.PolOdc.T, T, dt)) continue;
        const bool czolowo = w.PolOdc.Odwr == wstecz;
        const bool w5 = w.Znacznik == "wW5";
        // A board seen from behind counts only if its code is 370 or it is a "wW5" board.
        if (!czolowo && w.KodSyg != 370 && !w5) continue;
        TSRKRekordSyg r;
        r.Rodzaj.Wskaz(w.Znacznik);
        r.Wartosc = r.Rodzaj;
        r.Nr = static_cast<int32_t>(k);
        r.Kod = w.KodSyg;
        r.Odl = 0.0f;
        r.Par1 = w.Wart1;
        r.Par2 = w.Wart2;
        // A W5 board passed from behind becomes "owW5". Code -1 keeps it out of the reactions
        // chosen by code, so only the "owW5" tests in FReakcjaNaMiniete answer to it; Wartosc
        // still holds the board's own tag.
        if (w5 && !czolowo) {
            r.Rodzaj = TekstOwW5;
            r.Kod = -1;
            r.Par1 = -1.0f;
            r.Par2 = -1.0f;
        }
        lista.push_back(r);
    }

    // 2. Semaphores.
    for (const int32_t nr : FIndeksUkladu().Semafory(Odc)) {
        const auto& s = FSygnKs[static_cast<std::size_t>(nr)];
        if (!naOdc(s->PolOdc) || s->PolOdc.Odwr != wstecz || !Miniety(s->PolOdc.T, T, dt)) continue;
        TSRKRekordSyg r;
        r.Rodzaj.Wskaz(s->Nazwa2);
        r.Wartosc = r.Rodzaj;
        // Nr is an index into FWsk; -1 marks a record that has no board.
        r.Nr = -1;
        r.Kod = s->KodSyg;
        r.Odl = 0.0f;
        r.Par1 = FlagiLamp(s->JestSzBiale, s->JestW24);
        r.Par2 = std::fabs(s->VMax);
        lista.push_back(r);
    }

    // 3. Light signals, and 4. the dark ones reported; the piece's list is
    // looked up for each signal, as a report's handler may change the arrays.
    for (std::size_t j = 0;; ++j) {
        const TSRKLista sygnaly = FIndeksUkladu().SygnalySw(Odc);
        if (j >= static_cast<std::size_t>(sygnaly.end() - sygnaly.begin())) break;
        const auto k = static_cast<std::size_t>(sygnaly.begin()[j]);
        if (k >= FSygnSw.size()) continue;
        const TSRKSygnSw& s = *FSygnSw[k];
        if (!naOdc(s.PolOdc) || s.PolOdc.Odwr != wstecz || !Miniety(s.PolOdc.T, T, dt)) continue;
        const int32_t typ = s.Typ;
        TSRKRekordSyg r;
        r.Wartosc.Wskaz(s.Nazwa2);
        // Types 10 to 17 share the kind "SBL", so their own name is found only in Wartosc.
        r.Rodzaj = TypSBL(typ) ? TekstSBL : r.Wartosc;
        r.Nr = -1;
        r.Kod = s.KodSyg;
        r.Odl = 0.0f;
        r.Par1 = FlagiLamp(s.JestSzBiale, s.JestW24);
        // For the crossing types Par1 carries KodUkladu instead of the lamp flags while
        // JestSzBiale is clear.
        if (TypPrzejazdowy(typ) && !s.JestSzBiale) r.Par1 = s.KodUkladu;
        r.Par2 = std::fabs(s.VMax);
        lista.push_back(r);

        if (!OnCiemny) continue;
        TSRKSklad& p = FSklady[static_cast<std::size_t>(n)];
        // semCiemny holds the name last reported, which keeps the same signal from being reported
        // twice in a row.
        if (p.manewr || s.Nazwa2 == p.semCiemny) continue;
        const std::string listaS = p.RozS + "," + p.RozSOczek;
        if (NaLiscie(s.Nazwa2, listaS)) continue;
        if (TypSBL(typ) && PosTextPL(",SBL,", listaS) > 0) continue;
        // Reported only when all nine lamps are out and at least one is burnt out; a signal that
        // is merely unlit is passed over.
        bool ciemny = true;
        bool przepalona = false;
        for (std::size_t l = 0; l < 9; ++l) {
            if (s.Lampy[l] != 0) ciemny = false;
            if (s.Przepalona[l]) przepalona = true;
        }
        const bool rodzaj = TypSBL(typ) || (typ >= 30 && typ <= 37) || (typ >= 40 && typ <= 47);
        if (!ciemny || !przepalona || !rodzaj) continue;
        // The name is copied and semCiemny set before the call, because the handler may change the
        // arrays that s and p refer into. Neither reference may be used after it returns.
        const std::string nazwa = s.Nazwa2;
        p.semCiemny = PocTekst64(nazwa);
        const TSRKOnZglRadio h = OnCiemny;
        h(this, n, nazwa);
        // The handler may have shortened the list of trains, and the next signal would index
        // FSklady with n again.
        if (static_cast<std::size_t>(n) >= FSklady.size()) break;
    }
}

// Applies the records one by one to the train's state, so what one record changes is seen by the
// next. Within a record the order of the steps matters too: permissions such as minS1, minW5 and
// minsbl are read in steps 4 and 5 and used up only afterwards.
void TSRK::FReakcjaNaMiniete(int32_t n, const TSRKTablRekordSyg& Lista)
{
    for (const TSRKRekordSyg& r : Lista) {
        if (n < 0 || static_cast<std::size_t>(n) >= FSklady.size()) return;
        TSRKSklad& p = FSklady[static_cast<std::size_t>(n)];
        const float znak = p.v > 0.0f ? 1.0f : (p.v < 0.0f ? -1.0f : 0.0f);
        const int32_t nOs = static_cast<int32_t>(p.osie.size());
        const int32_t kod = r.Kod;
        const auto jest = [&r](const char* Tekst) { return SameTextPL(r.Rodzaj, Tekst); };
        // Taken once for the whole record, so later steps still see the permission as it was at
        // the start.
        const bool minS1 = !p.minS1.empty() && SameTextPL(p.minS1, r.Rodzaj);
        // Shunting caps the speed at 20 and keeps the direction: -40 becomes -20.
        const auto ograniczManewr = [&p](float v) {
            if (p.manewr && std::fabs(v) > 20.0f) return v < 0.0f ? -20.0f : 20.0f;
            return v;
        };

        // 1. to 3.
        if ((kod == 0 || kod == 400) && !jest("wW4") && p.jnr) p.jnr = false;
        if (kod == 390 && p.ruszono) p.ruszono = false;
        // Codes 0 to 360 are the signal's speed itself, with 0 for stop; the higher codes are
        // handled separately below.
        const bool sygnal = kod >= 0 && kod <= 360;
        if (sygnal) {
            p.radioW5Flaga = false;
            p.tW5 = Random(7000) + 1000;
            if (!p.sz20 && p.vmsz != 0.0f) {
                p.vmsz = 0.0f;
                if (std::fabs(p.vZad) == 20.0f) p.vZad *= 2.0f;
            }
            if (!jest("SBL")) p.tSz = 0;
            // Compared with Wartosc, since Rodzaj is the same "SBL" for every block signal.
            if (SameTextPL(r.Wartosc, p.semObs)) {
                p.semObs.clear();
                p.tWygasl = 0;
            }
        }

        // 4. A signal the driver obeys.
        bool zwolniony = false;
        if (sygnal && !p.odrzut) {
            // Three releases: a stop covered by minS1 (except at "wD1"), a stop named in the order
            // RozS, and any block signal while shunting. A released signal leaves the target speed
            // alone.
            zwolniony = (kod == 0 && minS1 && !jest("wD1")) || (kod == 0 && NaLiscie(r.Rodzaj, p.RozS)) ||
                        (jest("SBL") && p.manewr);
        }
        bool obsluzony = false;
        if (sygnal && !p.odrzut && !zwolniony) {
            obsluzony = true;
            // The permission covers a single stop signal and is spent here; the signal still
            // counts as handled.
            if (kod == 0 && p.ignorujStoj) {
                p.ignorujStoj = false;
            } else {
                // A train whose target speed is 0 is not set going by a signal.
                if (p.vZad != 0.0f) {
                    p.manewr = false;
                    p.tPolec = -1;
                    p.vPolec = 0.0f;
                    // Code 60 passed in reverse gives -60. For a standing train znak is 0 and the
                    // product would wipe out the target, hence the test.
                    if (p.v != 0.0f) p.vZad = znak * static_cast<float>(kod);
                }
                if (kod == 0) {
                    p.tWstrzym = 60000;
                    p.stopr = 10000;
                }
                p.minW4 = false;
                p.sz20 = false;
                if (p.zaj30Zatrz) {
                    p.zaj30 = false;
                    p.zaj30Zatrz = false;
                }
            }
        }

        // 5. The first that fits.
        if (!obsluzony) {
            // A block signal with code 400 stops the train unless minsbl, odrzut or "SBL" in RozS
            // lifts it.
            if (kod == 400 && jest("SBL") && !p.minsbl && !p.odrzut && !NaLiscie("SBL", p.RozS)) {
                p.tWstrzym = 60000;
                p.stopr = 10000;
                p.tPolec = -1;
                p.vPolec = 0.0f;
                p.vZad = 0.0f;
            } else if (kod >= 401 && kod <= 760 && p.vZad != 0.0f) {
                // The speed is the code less 400: 460 gives 60, or 20 while shunting.
                const float nowa = ograniczManewr(znak * static_cast<float>(kod - 400));
                if (jest("wzmV") && r.Par2 == 1.0f) {
                    p.vOdlWar = p.vZad;
                    p.vOdl = nowa;
                    // The new speed waits until the whole train has passed, at 5 m per axle: 40
                    // axles are 200 m, and at 72 km/h 200 * 3600 / 72 = 10000 ms. vZad stays as it
                    // is meanwhile, and vOdlWar records its value at this moment.
                    p.tOdl = static_cast<int32_t>(std::nearbyint(
                        std::max(5.0 * nOs, 0.0) * 3600.0 / std::fabs(static_cast<double>(p.v))));
                } else {
                    p.tPolec = -1;
                    p.vPolec = 0.0f;
                    p.vZad = nowa;
                }
            } else if (kod == 800 && p.manewr && !p.odrzut && !((jest("wW5") && p.minW5) || minS1)) {
                p.tPolec = -1;
                p.vPolec = 0.0f;
                p.vZad = 0.0f;
            } else if (kod == 380) {
                // Par1 names a bit from 1 to 32 that is remembered here until the code 370 board
                // with the same number is passed in step 6.
                const int32_t bit = Zaokr(r.Par1);
                if (bit >= 1 && bit <= 32) FUstawBit(p.maskaPrzejazdow, static_cast<uint8_t>(bit));
            }
        }

        // 6. A crossing board armed by its warning signal.
        if (kod == 370) {
            const int32_t bit = Zaokr(r.Par1);
            // Bit 0 means the board needs no arming. Any other number must have been set by code
            // 380, and it is cleared on use, so one warning serves one board.
            const bool ustawiony =
                bit == 0 || (bit >= 1 && bit <= 32 && FBit(static_cast<uint32_t>(p.maskaPrzejazdow),
                                                            static_cast<uint8_t>(bit)));
            if (ustawiony) {
                if (bit >= 1) FKasujBit(p.maskaPrzejazdow, static_cast<uint8_t>(bit));
                p.vZad = p.v > 0.0f ? r.Par2 : -r.Par2;
            }
        }

        // 7. and 8. Permissions used.
        if ((kod == 0 || (kod == 800 && !jest("wW5"))) && minS1) p.minS1.clear();
        if (kod == 800 && jest("wW5") && p.minW5) p.minW5 = false;

        // 9. to 13.
        const int32_t odlW5 = Zaokr(r.Par2);
        if (p.radioW5 && jest("wW5") && odlW5 % 2 == 0) {
            p.tW5 = -1000 - Random(2000);
        } else if (!p.radioW5 && jest("wW5") && odlW5 % 2 != 0) {
            bool data2020 = false;
            // A DataP of -1 is not decoded, so the year then plays no part and only the board's
            // SzlBl2k flag decides.
            if (DataP != -1.0) {
                int32_t rok = 0, mies = 0, dzien = 0;
                DecodeDate(DataP, rok, mies, dzien);
                data2020 = rok >= 2020;
            }
            const bool bezSzlbl2k = r.Nr >= 0 && static_cast<std::size_t>(r.Nr) < FWsk.size() &&
                                    !FWsk[static_cast<std::size_t>(r.Nr)]->SzlBl2k;
            if (data2020 || bezSzlbl2k) p.radioW5 = true;
        }
        if (p.radioW5 && jest("owW5")) {
            // A set radioW5Flaga absorbs one "owW5" board: it is cleared and tW5 stays unchanged.
            // Passing a signal clears the flag too.
            if (p.radioW5Flaga) {
                p.radioW5Flaga = false;
            } else {
                p.tW5 = -1000 - Random(7000);
            }
        }
        if (jest("owW5") && p.zaj30Zatrz) {
            p.zaj30 = false;
            p.zaj30Zatrz = false;
        }
        if (jest("SBL") && p.minsbl) p.minsbl = false;
        if (kod == 400 && jest("wW4") && p.minW4) p.minW4 = false;

        // 14. Written order S.
        if (NaLiscie(r.Rodzaj, p.RozS) && !jest("SBL")) {
            UsunZListy(r.Rodzaj, p.RozS);
            p.sz20 = false;
        } else if (NaLiscie("SBL", p.RozS)) {
            if (jest("SBL")) {
                p.naSBL = true;
            } else if (kod >= 1 && kod <= 359 && p.naSBL) {
                UsunZListy("SBL", p.RozS);
                p.naSBL = false;
            }
        }

        // 15. W5: the line speed once the train has passed the board.
        if (kod == 800 && jest("wW5") && !p.manewr && r.Par1 != 0.0f && p.vZad != 0.0f) {
            p.vOdlWar = p.vZad;
            p.vOdl = p.v > 0.0f ? r.Par1 : -r.Par1;
            // The distance already covered beyond the board is |Par2|, or 150 m when Par2 is 0.
            const double odl = r.Par2 != 0.0f ? std::fabs(static_cast<double>(r.Par2)) : 150.0;
            // Only the part of the train longer than odl still has to pass: 40 axles are 200 m,
            // less 150 leaves 50 m, and at 36 km/h that takes 5000 ms. A train no longer than odl
            // gets 0.
            p.tOdl = static_cast<int32_t>(
                std::nearbyint(std::max(5.0 * nOs - odl, 0.0) * 3600.0 / std::fabs(static_cast<double>(p.v))));
        }
    }
}
