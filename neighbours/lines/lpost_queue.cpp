// TLPost's start queue: the timetable trains that reach the player's post
// from a neighbouring station are run or cancelled when the timetable
// announces them, get a random delay, are handed to their start station's
// departure queue shortly before they leave, and have the times of the
// points outside the player's area entered as the clock passes them. Trains
// of a circulation wait for their predecessor's arrival.

#include <algorithm>
#include <cmath>

#include "core/log.h"
#include "core/text_pl.h"
#include "core/utils.h"
#include "neighbours/lines/lpost.h"
#include "telephony/mltr.h"
#include "timetable/mrj.h"

namespace {

// Times are kept in days, so a delay in minutes is multiplied by this before it is added to a
// point's time or compared with FCzasPoprz.
constexpr double kMinutaDnia = 1.0 / 1440.0;

// Under the default rounding mode halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4. A
// delay of half a minute therefore counts as 0 and is left out of the log texts.
int32_t ZaokrMinuty(double minuty) { return static_cast<int32_t>(std::nearbyint(minuty)); }

double Liczba(const std::string& tekst, double domyslna) { return StrToFloatAny(tekst, domyslna); }

// The priority by the beginning of the train's kind.
int32_t PriorytetRodzaju(const std::string& rodz) {
    // The first matching beginning wins, so "TK" has to stand before "T": "TKE" gives 1 and "TLE"
    // gives 2, while the reverse order would give 2 for both. The thresholds "above 3" in
    // WprowadzCzas and KrokKolejki rest on this scale.
    static const std::pair<const char*, int32_t> kRodzaje[] = {{"Z", 0}, {"TK", 1}, {"T", 2}, {"L", 3}, {"P", 3},
                                                               {"R", 4}, {"A", 4},  {"M", 5}, {"E", 6}};
    for (const auto& [poczatek, p] : kRodzaje)
        if (rodz.starts_with(poczatek)) return p;
    // An empty or unlisted kind ranks with R and A, so it falls among the trains whose large
    // delays are telephoned.
    return 4;
}

}  // namespace

// ---- Lookups ----

int32_t TLPost::WpisPociagu(int32_t k) const {
    // The position found here is the handle that the queue methods pass to each other, and
    // PoprzedniWpis stores it for the length of a circulation wait. Removing or reordering entries
    // would make those stored positions point at other trains.
    for (size_t i = 0; i < FKolejka.size(); ++i)
        if (FKolejka[i].Pociag == k) return static_cast<int32_t>(i);
    return -1;
}

std::string TLPost::NumerWPunkcie(int32_t n, int32_t p) const {
    // A train may change its number along the route. PrzekazDoStacji gives the station this number
    // and RuchPociaguPostR compares the reported one with the same source; if the two differed,
    // the departure would not find its entry.
    std::string numer = FMRJ->AtrPunktu(n, p, "numer", true);
    if (numer.empty()) numer = FMRJ->NumerTrasy(n);
    return numer;
}

double TLPost::CzasPunktu(int32_t n, int32_t p, bool przyjazd) const {
    // The result is a fraction of a day without the date, so callers add DzienPociagu to it. A
    // route or point out of range gives -1, which NadrobPostep skips and KrokKolejki does not let
    // a train pass.
    if (n < 0 || n >= FMRJ->LiczbaTras() || p < 0 || p >= FMRJ->LiczbaPunktow(n)) return -1.0;
    const TMRJTrPunkt& t = FMRJ->Trasy()[static_cast<size_t>(n)].Punkty[static_cast<size_t>(p)];
    return przyjazd ? t.Prz : t.Odj;
}

bool TLPost::JestPostem(const std::string& nazwa) const {
    return SameTextPL(nazwa, FNazwaPost) || SameTextPL(nazwa, FIdPost);
}

// ---- Run or cancel ----

void TLPost::MRJUruchomPlan(int32_t nt, int32_t du) {
    if (FMRJ == nullptr || nt < 0 || nt >= FMRJ->LiczbaTras()) return;
    TMRJ& m = *FMRJ;
    // Routes marked ruruch are not decided here; MRJPocUruchom takes them into the queue once they
    // have been started.
    if (m.AtrTrasy(nt, "ruruch") == "1") return;
    // The chance of running, from 0 to 1. It stays 0 when nkrp or nkoz is set, and that cancels
    // the train even against a forced run. A missing ppur means 100 percent and is not scaled;
    // ppur 80 with UWspRuchDod at 0.5 gives 0.4.
    double r = 0.0;
    if (m.AtrTrasy(nt, "nkrp") != "1" && m.AtrTrasy(nt, "nkoz") != "1") {
        r = Liczba(m.AtrTrasy(nt, "ppur"), 100.0) / 100.0;
        if (r < 0.99) r *= UWspRuchDod;
    }
    const bool wymusUruch = ContainsInt(FWymusUruch, nt);
    const bool wymusOdw = ContainsInt(FWymusOdw, nt);
    const std::string numer = m.NumerTrasy(nt);

    // The circulation successor follows this train's decision.
    int32_t s = -1;
    // A successor is needed only where the decision is open or was itself inherited; a certain,
    // unforced train passes nothing on. The timetable's own circulation link comes first, then
    // przejna on the same day and the next, and the search for a route naming this one in przejz
    // is made only when przejna is empty.
    if (r <= 0.99 || wymusUruch || wymusOdw) {
        s = m.NastepnyWObiegu(nt);
        if (s < 0) {
            const std::string przejna = m.AtrTrasy(nt, "przejna");
            if (!przejna.empty()) {
                s = m.IndeksTrasy(przejna, du);
                if (s < 0) s = m.IndeksTrasy(przejna, du + 1);
            } else {
                for (int32_t i = 0; i < m.LiczbaTras(); ++i) {
                    if (i != nt && m.AtrTrasy(i, "przejz") == numer) {
                        s = i;
                        break;
                    }
                }
            }
        }
    }

    // A forced run draws nothing of its own; a forced cancel outweighs it.
    bool odwolany = r <= 0.0;
    // Forcing and chance count only once the queue is ready and the train is not yet known for
    // that day. During the first fill just a chance of 0 cancels, so trains already on their way
    // are not drawn out of existence.
    if (!odwolany && FKolejkaGotowa && m.IndeksPociagu(nt, du) == -1)
        odwolany = wymusOdw || (r <= 0.99 && !wymusUruch && !RandomChance(r));

    if (odwolany) {
        Log("LPost", "Odwołanie uruchomienia " + numer + (FKolejkaGotowa ? "" : " (init)"));
        m.DodajOdwolany(nt, du);
        // The forced mark is used up and handed to the successor, so a cancellation runs down the
        // whole circulation one train at a time. If it were left in the list, the next
        // announcement of the same route would be cancelled too.
        const int32_t i = IndexOfInt(FWymusOdw, nt, false);
        if (i >= 0) DeleteInt(FWymusOdw, i);
        if (s >= 0) FWymusOdw.push_back(s);
        return;
    }
    int32_t k = m.IndeksPociagu(nt, du);
    if (k == -1) {
        k = m.UruchomPociag(nt, du, false);
        const int32_t i = IndexOfInt(FWymusUruch, nt, false);
        if (i >= 0) DeleteInt(FWymusUruch, i);
        if (s >= 0) FWymusUruch.push_back(s);
    }
    // A train that already has an entry is not queued twice. Entries made during the first fill
    // get no delay here; PrzekazDoStacji draws it for those that have yet to leave.
    if (k >= 0 && WpisPociagu(k) < 0) UruchomPociag(k, nt, FKolejkaGotowa);
}

void TLPost::MRJPocUruchom(int32_t k) {
    if (FMRJ == nullptr) return;
    const int32_t n = FMRJ->TrasaPociagu(k);
    // The mirror of the check in MRJUruchomPlan: only ruruch routes are taken, and a train already
    // queued is left as it is.
    if (n < 0 || FMRJ->AtrTrasy(n, "ruruch") != "1" || WpisPociagu(k) >= 0) return;
    const int32_t e = UruchomPociag(k, n, false);
    // Started by another module: never handed to a station.
    if (e >= 0) FKolejka[static_cast<size_t>(e)].Przekazany = true;
}

// ---- Queue entries ----

int32_t TLPost::UruchomPociag(int32_t k, int32_t n, bool losuj) {
    if (FMRJ == nullptr || n < 0 || n >= FMRJ->LiczbaTras()) return -1;
    TMRJ& m = *FMRJ;
    TLPPociag q;
    q.Pociag = k;
    q.LiczbaPunktow = m.LiczbaPunktow(n);
    // The last station before the post starts the train, the first after it
    // takes it over.
    for (int32_t d = 0; d < q.LiczbaPunktow; ++d) {
        const std::string nazwa = m.NazwaPunktu(n, d);
        if (JestPostem(nazwa)) {
            q.PunktWlasny = d;
            continue;
        }
        for (size_t i = 0; i < FPostyR.size(); ++i) {
            const TLPPostR& s = FPostyR[i];
            if (!SameTextPL(nazwa, s.Nazwa) && !SameTextPL(nazwa, s.Nazwa2)) continue;
            // Points are walked in running order. Before the post a later match overwrites an
            // earlier one, and after it the test for -1 keeps the first. For stations at points 0,
            // 1, 3 and 4 with the post at 2, the start is point 1 and the next station point 3.
            if (q.PunktWlasny == -1) {
                q.PunktStart = d;
                q.StacjaStart = static_cast<int32_t>(i);
            } else if (q.PunktNast == -1) {
                q.PunktNast = d;
                q.StacjaNast = static_cast<int32_t>(i);
            }
        }
    }
    if (q.PunktWlasny == -1 && q.PunktStart != -1) {
        q.PunktStart = -1;
        q.StacjaStart = -1;
    }
    // Planned departure with its date, without any delay. It is -1 for a train with no start
    // station, and the code that uses it for the hand-over or the telephone first checks that
    // there is one.
    q.Odjazd = q.PunktStart < 0 ? -1.0 : m.DzienPociagu(k) + CzasPunktu(n, q.PunktStart, false);
    // A route is accepted when it passes the post and has a known station on at least one side.
    // The refusal comes before the push, so a -1 leaves the queue untouched.
    if (q.PunktWlasny == -1 || (q.PunktStart == -1 && q.PunktNast == -1)) return -1;

    FKolejka.push_back(q);
    const auto e = static_cast<int32_t>(FKolejka.size()) - 1;
    if (losuj && q.PunktStart >= 0) LosujOpoznienie(e, FWyprzedzenie);

    static const std::pair<const char*, const char*> kZnaki[] = {{"twr", "pptwr"}, {"tn", "pptn"}, {"psk", "pppsk"}};
    for (const auto& [atr, prawd] : kZnaki) {
        // A sign set on the route is certain; otherwise its percentage is drawn. The outcome is
        // stored on the train, not on the route, and PrzekazDoStacji reads it from there to build
        // the description for the station.
        const double p = m.AtrTrasy(n, atr) == "1" ? 1.0 : Liczba(m.AtrTrasy(n, prawd), 0.0) / 100.0;
        if (p > 0.0 && RandomChance(p)) m.UstawAtrPociagu(k, atr, "1");
    }

    // An explicit prior wins. Failing that the kind is taken at the start station, or at the next
    // station for a train beginning at the post, and the route's kind is the last resort.
    int32_t prior = StrToIntDef(m.AtrTrasy(n, "prior"), -1);
    if (prior == -1) {
        std::string rodz;
        if (q.PunktStart >= 0) {
            rodz = m.AtrPunktu(n, q.PunktStart, "rodz", true);
        } else if (q.PunktNast >= 0) {
            rodz = m.AtrPunktu(n, q.PunktNast, "rodz", true);
        }
        if (rodz.empty()) rodz = m.AtrTrasy(n, "rodz");
        prior = PriorytetRodzaju(rodz);
    }
    FKolejka[static_cast<size_t>(e)].Priorytet = prior;

    // During the first fill a predecessor may still be missing from the queue, so KrokKolejki
    // links the circulations after all entries have been made.
    if (FKolejkaGotowa) SprawdzPrzejscie(e);

    // The local q was copied into the queue before the delay was drawn and the circulation
    // checked, so the log has to read the stored entry.
    const TLPPociag& w = FKolejka[static_cast<size_t>(e)];
    std::string tekst = "Uruchomienie " + m.NumerTrasy(n) + " (jazda";
    if (w.PunktStart >= 0) tekst += " z " + m.NazwaPunktu(n, w.PunktStart) + " odj. " + TimeToHM(w.Odjazd);
    if (w.PunktNast >= 0) tekst += " w kier. " + m.NazwaPunktu(n, w.PunktNast);
    tekst += ")";
    if (ZaokrMinuty(w.Opoznienie) != 0) tekst += " op=" + std::to_string(ZaokrMinuty(w.Opoznienie));
    if (!FKolejkaGotowa) tekst += " (init)";
    Log("LPost", tekst);
    return e;
}

void TLPost::LosujOpoznienie(int32_t e, int32_t limit) {
    if (FMRJ == nullptr || e < 0 || e >= static_cast<int32_t>(FKolejka.size())) return;
    TLPPociag& q = FKolejka[static_cast<size_t>(e)];
    // One draw per train: a second call must not replace a delay that is already counting down or
    // entered. An entry with no chance of deviating leaves this flag unset and simply returns
    // again.
    if (q.Wylosowany) return;
    TMRJ& m = *FMRJ;
    const int32_t n = m.TrasaPociagu(q.Pociag);
    double pOp = Liczba(m.AtrTrasy(n, "ppop"), 0.0) / 100.0 * UWspOpozn;
    double maxOp = std::fabs(Liczba(m.AtrTrasy(n, "maxop"), 0.0));
    double pWyp = Liczba(m.AtrTrasy(n, "ppwyp"), 0.0) / 100.0 * UWspOpozn;
    double maxWyp = std::fabs(Liczba(m.AtrTrasy(n, "maxwyp"), 0.0));

    // The timetable's defaults by train kind: "kind,p,max[,pEarly,maxEarly];...".
    const std::string defop = m.AtrPliku("defop");
    const std::string rodz = m.AtrTrasy(n, "rodz");
    // The defaults apply only when the route states none of the four values. The loop does not
    // stop at a match, so a later entry overrides an earlier one: with "T,30,20;TL,50,10" a "TLE"
    // train gets 50 percent and 10 minutes. Entries with fewer than three fields are skipped.
    if (UWspOpozn > 0.01 && pOp == 0.0 && maxOp == 0.0 && pWyp == 0.0 && maxWyp == 0.0 && !defop.empty() &&
        !rodz.empty()) {
        for (const std::string& pozycja : SplitStr(defop, ";", false)) {
            const TOUArrayOfString p = SplitStr(pozycja, ",", false);
            if (p.size() < 3 || !rodz.starts_with(p[0])) continue;
            pOp = Liczba(p[1], 0.0) / 100.0 * UWspOpozn;
            maxOp = Liczba(p[2], 0.0);
            if (p.size() >= 5) {
                pWyp = Liczba(p[3], 0.0) / 100.0 * UWspOpozn;
                maxWyp = Liczba(p[4], 0.0);
            }
        }
    }
    // A train cannot be earlier than the time still left before its departure, so the caller
    // passes that lead as the limit. A negative limit means no cap.
    if (limit >= 0 && maxWyp > limit) maxWyp = limit;

    const double suma = pOp + pWyp;
    if (suma <= 0.0) return;
    // Chances that add up to more than 1 are scaled down in proportion: 0.9 and 0.6 become 0.6 and
    // 0.4.
    if (suma > 1.0) {
        pOp /= suma;
        pWyp /= suma;
    }
    // Whole minutes from 0 up to the rounded-up maximum, both ends included: a maximum of 4.5
    // gives 0 to 5. A draw of 0 is possible and leaves the train on time.
    const auto losuj = [](double maks) {
        return static_cast<float>(Random(static_cast<int32_t>(std::ceil(std::max(0.0, maks))) + 1));
    };
    if (RandomChance(pOp)) {
        q.Opoznienie = losuj(maxOp);
    } else if (RandomChance(pWyp)) {
        q.Opoznienie = -losuj(maxWyp);
    }
    q.Wylosowany = true;
    if (q.Opoznienie == 0.0f) return;
    if (FKolejkaGotowa) {
        // The delay becomes known 15 to 25 minutes before the departure
        // (earlier still for an early train).
        const int32_t mm = 15 + Random(11);
        // Milliseconds until the delay is announced. For a departure in 40 minutes and mm of 20, a
        // late train is announced in 20 minutes (1200000) and one that is 5 minutes early in 15
        // (900000).
        const double ms = (q.Odjazd - FCzasPoprz) * 86400000.0 -
                          (mm + std::max(0.0, -static_cast<double>(q.Opoznienie))) * 60000.0;
        // The lower bound of 1 keeps a countdown running even when the announcement is already
        // due, since 0 stands for none; the upper bound keeps the cast within int32_t.
        q.Odliczanie = static_cast<int32_t>(std::clamp(std::nearbyint(ms), 1.0, 2147483647.0));
    } else {
        m.UstawOpoznienie(q.Pociag, 0, 1, q.Opoznienie, true, 0);
        q.Odliczanie = 0;
    }
}

void TLPost::WprowadzCzas(int32_t e, int32_t p) {
    if (FMRJ == nullptr || e < 0 || e >= static_cast<int32_t>(FKolejka.size())) return;
    TLPPociag& q = FKolejka[static_cast<size_t>(e)];
    TMRJ& m = *FMRJ;
    const int32_t n = m.TrasaPociagu(q.Pociag);
    Log("LPost", "Wpr. czasu " + m.NumerPociagu(q.Pociag) + " post=" + m.NazwaPunktu(n, p) +
                     " op=" + std::to_string(ZaokrMinuty(q.Opoznienie)));
    bool przyjazd = false;
    bool odjazd = false;
    // The first point has no arrival and the last no departure. On a route of 5 points, point 0
    // gets a departure, point 4 an arrival, and points 1 to 3 both.
    if (p > 0 && p <= q.LiczbaPunktow - 1) {
        m.UstawOpoznienie(q.Pociag, p, 2, q.Opoznienie, true, 2);
        przyjazd = true;
    }
    if (p >= 0 && p < q.LiczbaPunktow - 1) {
        // Trains of the higher priorities do not leave up to 2 minutes early
        // unless the timetable lets them.
        const std::string ppwyp = m.AtrTrasy(n, "ppwyp");
        // The reset is kept in the entry, so later points are entered on time as well. A train 1.5
        // minutes early has its arrival here entered at -1.5 and its departure at 0.
        if (q.Opoznienie < 0.0f && q.Opoznienie >= -2.0f && q.Priorytet > 3 && (ppwyp.empty() || ppwyp == "0"))
            q.Opoznienie = 0.0f;
        m.UstawOpoznienie(q.Pociag, p, 3, q.Opoznienie, true, 2);
        odjazd = true;
        // The departure now fixes the delay, so a pending announcement is dropped instead of being
        // entered on top of it.
        q.Odliczanie = 0;
    }
    if ((przyjazd || odjazd) && OnOpoznPoc)
        OnOpoznPoc(this, q.Pociag, p, ZaokrMinuty(q.Opoznienie), przyjazd, odjazd);
}

// ---- Trains at the neighbouring stations ----

void TLPost::RuchPociaguPostR(int32_t i, const std::string& numer, bool przyjazd, bool odjazd) {
    if (FMRJ == nullptr || i < 0) return;
    TMRJ& m = *FMRJ;
    const double teraz = FCzasPoprz;
    if (!odjazd && !przyjazd) return;

    // The entry whose planned time lies nearest; under 2 minutes counts as 0.
    int32_t wpis = -1;
    double odchylka = 0.0;
    for (size_t e = 0; e < FKolejka.size(); ++e) {
        const TLPPociag& q = FKolejka[e];
        // A departure is looked for at the start station and an arrival at the next one; if both
        // flags are set, the departure counts. Entries that have already made this move are passed
        // over.
        const int32_t stacja = odjazd ? q.StacjaStart : q.StacjaNast;
        const int32_t punkt = odjazd ? q.PunktStart : q.PunktNast;
        if (stacja != i || (odjazd ? q.Odjechal : q.Przyjechal)) continue;
        const int32_t n = m.TrasaPociagu(q.Pociag);
        if (!SameTextPL(NumerWPunkcie(n, punkt), numer)) continue;
        // Positive is late, negative early. The same number may be queued for two days: a train 3
        // minutes late today beats tomorrow's entry at -1437 minutes. On a tie the earlier entry
        // stays.
        double d = teraz - (m.DzienPociagu(q.Pociag) + CzasPunktu(n, punkt, !odjazd));
        if (std::fabs(d) < 2.0 * kMinutaDnia) d = 0.0;
        if (wpis < 0 || std::fabs(d) < std::fabs(odchylka)) {
            wpis = static_cast<int32_t>(e);
            odchylka = d;
        }
    }

    // An arrival of a train that starts at the player's post and was never
    // queued: it is started now, today's or tomorrow's, when it was due to
    // leave the post within half a day.
    if (wpis < 0 && !odjazd) {
        if (i >= LiczbaPostR()) return;
        const TLPPostR& s = FPostyR[static_cast<size_t>(i)];
        const auto dzis = static_cast<int32_t>(std::floor(teraz));
        // Tomorrow is tried as well because the clock may stand just before midnight: at 23:55 a
        // train due to leave the post at 0:10 belongs to the next day.
        for (int32_t dzien = dzis; dzien <= dzis + 1 && wpis < 0; ++dzien) {
            const int32_t n = m.IndeksTrasy(numer, dzien);
            if (n < 0 || m.LiczbaPunktow(n) < 2 || !JestPostem(m.NazwaPunktu(n, 0))) continue;
            int32_t j = -1;
            for (int32_t d = 1; d < m.LiczbaPunktow(n); ++d) {
                const std::string nazwa = m.NazwaPunktu(n, d);
                if (SameTextPL(nazwa, s.Nazwa) || SameTextPL(nazwa, s.Nazwa2)) j = d;
            }
            if (j < 0) continue;
            const double wyjazd = dzien + CzasPunktu(n, 0, false);
            if (!(wyjazd > teraz && wyjazd < teraz + 0.5)) continue;
            const int32_t k = m.UruchomPociag(n, dzien, false);
            if (k < 0) continue;
            // A train started elsewhere may have been queued by the start itself.
            wpis = WpisPociagu(k);
            if (wpis < 0) wpis = UruchomPociag(k, n, false);
            // The deviation is measured at the arrival point, not at the post: at 23:55 an arrival
            // planned for 0:20 gives -25 minutes.
            if (wpis >= 0) odchylka = teraz - (dzien + CzasPunktu(n, j, true));
        }
    }
    if (wpis < 0) return;

    TLPPociag& q = FKolejka[static_cast<size_t>(wpis)];
    // The real deviation replaces whatever delay was drawn, and WprowadzCzas below enters it, so
    // this assignment must come first. The reference is taken only after the branch above, which
    // may have appended to the queue and moved its entries.
    q.Opoznienie = static_cast<float>(odchylka * 1440.0);
    if (odjazd) {
        WprowadzCzas(wpis, q.PunktStart);
        q.Odjechal = true;
        q.Postep = q.PunktStart + 1;
    } else {
        WprowadzCzas(wpis, q.PunktNast);
        q.Przyjechal = true;
        q.Postep = q.PunktNast + 1;
        // If the next station is also the last point of the route, this arrival completes the
        // train and may release the one waiting for it.
        RealizujPrzejscia();
    }
}

void TLPost::sSRKStykPrzyjazd(int32_t n, const std::string& nazwa, const std::string&, const std::string&) {
    if (n < 0) return;
    for (size_t i = 0; i < FPostyR.size(); ++i) {
        for (size_t k = 0; k < FPostyR[i].Tory.size(); ++k) {
            if (FPostyR[i].Tory[k].Styk != n) continue;
            // The station learns of the train on its track k first, then the queue records the
            // arrival for the same station. The other two names passed by the event are not used.
            FPostyR[i].Post->PociagWjechal(nazwa, static_cast<int32_t>(k));
            RuchPociaguPostR(static_cast<int32_t>(i), nazwa, true, false);
        }
    }
}

// ---- Circulations ----

double TLPost::ZapasPrzejscia(const TLPPociag& q, const TLPPociag& e) const {
    const int32_t t = FMRJ->TrasaPociagu(q.Pociag);
    const int32_t p = FMRJ->TrasaPociagu(e.Pociag);
    // Planned minutes between the end of e's route and the beginning of q's, delays left out.
    // Arrival at 10:00 and departure at 10:12 give 12; a negative result means q leaves before e
    // arrives.
    const double odjazd = FMRJ->DzienPociagu(q.Pociag) + CzasPunktu(t, 0, false);
    const double przyjazd = FMRJ->DzienPociagu(e.Pociag) + CzasPunktu(p, FMRJ->LiczbaPunktow(p) - 1, true);
    return (odjazd - przyjazd) * 1440.0;
}

double TLPost::MinPrzejscie(const TLPPociag& q) const {
    // A missing przejtmin means 1 minute, and a negative one counts as 0.
    return std::max(0.0, Liczba(FMRJ->AtrTrasy(FMRJ->TrasaPociagu(q.Pociag), "przejtmin"), 1.0));
}

void TLPost::ZakonczPrzejscie(TLPPociag& q, const TLPPociag& e) {
    // The predecessor's delay is passed on less the spare time: with a minimum of 5, a margin of
    // 12 and a predecessor 10 minutes late, the train leaves 3 minutes late; at 4 minutes late it
    // leaves on time. A delay drawn earlier is overwritten.
    q.Opoznienie = static_cast<float>(std::max(0.0, MinPrzejscie(q) - ZapasPrzejscia(q, e) + e.Opoznienie));
    if (q.Opoznienie != 0.0f) FMRJ->UstawOpoznienie(q.Pociag, 0, 1, q.Opoznienie, true, 0);
    Log("LPost", "Zrealizowano przejście " + FMRJ->NumerPociagu(e.Pociag) + " -> " + FMRJ->NumerPociagu(q.Pociag));
}

void TLPost::SprawdzPrzejscie(int32_t iq) {
    if (FMRJ == nullptr || iq < 0 || iq >= static_cast<int32_t>(FKolejka.size())) return;
    TMRJ& m = *FMRJ;
    TLPPociag& q = FKolejka[static_cast<size_t>(iq)];
    if (q.PunktStart < 0) return;
    const int32_t t = m.TrasaPociagu(q.Pociag);
    const std::string numer = m.NumerTrasy(t);
    // Three sources are tried in turn: the timetable's circulation link, this route's przejz
    // looked up with both names of the start station, and a route that names this one in przejna,
    // searched from the end.
    int32_t p = m.PoprzedniWObiegu(t);
    const std::string przejz = m.AtrTrasy(t, "przejz");
    if (p < 0 && !przejz.empty()) {
        const TLPPostR& s = FPostyR[static_cast<size_t>(q.StacjaStart)];
        p = m.ZnajdzTrase(przejz, static_cast<int32_t>(std::floor(FCzasPoprz)), true, true, s.Nazwa, s.Nazwa2, true);
    }
    if (p < 0) {
        for (int32_t i = m.LiczbaTras(); i-- > 0;) {
            if (m.AtrTrasy(i, "przejna") == numer) {
                p = i;
                break;
            }
        }
    }
    if (p < 0) return;
    for (size_t ie = 0; ie < FKolejka.size() && q.PoprzedniWpis == -1; ++ie) {
        TLPPociag& e = FKolejka[ie];
        if (static_cast<int32_t>(ie) == iq || e.Poprzednik || m.TrasaPociagu(e.Pociag) != p) continue;
        // The predecessor must arrive before this departure, which rules out the same route's
        // entry for a later day. Poprzednik then reserves the entry, so one arrival serves one
        // successor.
        if (ZapasPrzejscia(q, e) < 0.0) continue;
        Log("LPost", "Oczekiwanie na przejście " + m.NumerTrasy(p) + " -> " + numer);
        e.Poprzednik = true;
        q.PoprzedniWpis = static_cast<int32_t>(ie);
        // A predecessor that has passed its last point is not waited for; the transition is
        // completed at once.
        q.Czeka = e.Postep < e.LiczbaPunktow;
        if (!q.Czeka) ZakonczPrzejscie(q, e);
    }
}

bool TLPost::RealizujPrzejscia() {
    if (FMRJ == nullptr) return false;
    bool wynik = false;
    for (TLPPociag& q : FKolejka) {
        if (!q.Czeka || q.PoprzedniWpis < 0 || q.PoprzedniWpis >= static_cast<int32_t>(FKolejka.size())) continue;
        const TLPPociag& e = FKolejka[static_cast<size_t>(q.PoprzedniWpis)];
        // The predecessor is finished when its progress has passed the last point or when the
        // timetable already holds a time there, whichever comes first.
        if (e.Postep < e.LiczbaPunktow && FMRJ->ZapisanoCzas(e.Pociag, e.LiczbaPunktow - 1, false) == 0) continue;
        q.Czeka = false;
        ZakonczPrzejscie(q, e);
        wynik = true;
    }
    return wynik;
}

// ---- The queue step ----

void TLPost::NadrobPostep(int32_t iq) {
    TLPPociag& q = FKolejka[static_cast<size_t>(iq)];
    // A waiting train has no final delay yet; the loop in KrokKolejki comes back to it once it is
    // released.
    if (q.Czeka) return;
    const int32_t n = FMRJ->TrasaPociagu(q.Pociag);
    const double dzien = FMRJ->DzienPociagu(q.Pociag);
    const double op = q.Opoznienie * kMinutaDnia;
    int32_t r = 0;
    for (int32_t b = 0; b < q.LiczbaPunktow; ++b) {
        const bool przyjazd = b == q.LiczbaPunktow - 1 || b == q.PunktNast;
        const double czas = CzasPunktu(n, b, przyjazd);
        if (czas < 0.0) continue;
        const double zapas = !przyjazd && b == q.PunktStart ? 3.0 * kMinutaDnia : 0.0;
        // The last passed point wins, so r ends as the number of points behind the train,
        // including points without a time that lie before it. The start station counts 3 minutes
        // ahead: with a departure at 10:00 and no delay the train is taken as gone from just after
        // 9:57.
        if (FCzasPoprz > dzien + czas - zapas + op) r = b + 1;
    }
    if (r == 0) return;
    q.Postep = r;
    // Beyond the next station the whole way so far is entered. Between the two stations only the
    // points up to the start are, because the stretch through the player's post is not settled by
    // the clock. The flags keep KrokKolejki from handing such a train to its station again.
    if (q.PunktNast >= 0 && q.PunktNast < r) {
        for (int32_t c = 0; c < r; ++c) WprowadzCzas(iq, c);
        TLPPociag& w = FKolejka[static_cast<size_t>(iq)];
        w.Odjechal = w.Przyjechal = w.Przekazany = true;
    } else if (q.PunktStart >= 0) {
        const int32_t start = q.PunktStart;
        const bool wszystkie = r >= q.LiczbaPunktow;
        for (int32_t c = 0; c < r; ++c)
            if (wszystkie || c <= start) WprowadzCzas(iq, c);
        if (start < r) {
            TLPPociag& w = FKolejka[static_cast<size_t>(iq)];
            w.Przekazany = w.Odjechal = true;
        }
    }
}

void TLPost::KrokKolejki(int32_t dt) {
    if (FMRJ == nullptr) return;
    TMRJ& m = *FMRJ;
    const double teraz = FCzasPoprz;
    if (!FKolejkaGotowa) {
        for (int32_t n = 0; n < m.LiczbaTras(); ++n)
            if (!m.AtrTrasy(n, "wypzdur").empty()) m.UstawAtrTrasy(n, "wypzdur", std::to_string(FWyprzedzenie));
        TMRJWykaz lista;
        // The window reaches half a day back, so trains already running at the start are queued
        // and then caught up.
        m.PociagiWOknie(lista, teraz - 0.5, teraz + FWyprzedzenie * kMinutaDnia);
        for (const TMRJWykazElem& e : lista) MRJUruchomPlan(e.Indeks, e.Dzien);
        for (size_t q = 0; q < FKolejka.size(); ++q) SprawdzPrzejscie(static_cast<int32_t>(q));
        // Releasing a successor gives it a delay and lets the next round catch it up, which may
        // finish it and release its own successor. The loop ends because a release clears Czeka
        // and nothing here sets it again.
        do {
            for (size_t q = 0; q < FKolejka.size(); ++q)
                if (FKolejka[q].Postep == 0) NadrobPostep(static_cast<int32_t>(q));
        } while (RealizujPrzejscia());
        FKolejkaGotowa = true;
    }
    // A step without elapsed time may still build the queue, but moves no train.
    if (dt <= 0) return;

    // Entries added while the step runs wait for the next one.
    const size_t liczba = FKolejka.size();
    for (size_t i = 0; i < liczba; ++i) {
        TLPPociag& q = FKolejka[i];
        if (CountdownTick(q.Odliczanie, dt, 0)) m.UstawOpoznienie(q.Pociag, 0, 1, q.Opoznienie, true, 0);
    }
    for (size_t i = 0; i < liczba; ++i) {
        const auto e = static_cast<int32_t>(i);
        if (FKolejka[i].Czeka || FKolejka[i].Postep > FKolejka[i].LiczbaPunktow - 1) continue;
        const int32_t n = m.TrasaPociagu(FKolejka[i].Pociag);
        const double dzien = m.DzienPociagu(FKolejka[i].Pociag);

        // The points outside the player's area pass by the clock.
        {
            const TLPPociag& q = FKolejka[i];
            // Between the start and the next station the clock moves nothing; there the progress
            // comes from the reports in RuchPociaguPostR. Outside that stretch a train passes at
            // most one point in a step.
            const bool przed = q.PunktStart >= 0 && q.Postep < q.PunktStart;
            const bool za = q.PunktNast >= 0 && q.Postep > q.PunktNast;
            if (przed || za) {
                const double czas = CzasPunktu(n, q.Postep, q.Postep == q.LiczbaPunktow - 1);
                if (czas >= 0.0 && teraz > dzien + czas + q.Opoznienie * kMinutaDnia) {
                    WprowadzCzas(e, q.Postep);
                    ++FKolejka[i].Postep;
                    RealizujPrzejscia();
                }
            }
        }

        // A large delay is reported by the start station 4.75 to 10.15
        // minutes before the departure, spread by the entry's index.
        TLPPociag& q = FKolejka[i];
        if (FMLTR != nullptr && FMLTR->UTelOpozn && q.StacjaStart >= 0 && !q.Przekazany && !q.Zgloszony &&
            q.Priorytet > 3 && q.Opoznienie > 10.0f &&
            teraz > q.Odjazd - (10.15 - 0.6 * static_cast<double>(i % 10)) * kMinutaDnia) {
            // Set before the call, so the train is reported once. The spread keeps neighbouring
            // entries from ringing together: index 0 reports from 10.15 minutes before the planned
            // departure, index 3 from 8.35.
            q.Zgloszony = true;
            FPostyR[static_cast<size_t>(q.StacjaStart)].Post->ZglosOpoznienie(NumerWPunkcie(n, q.PunktStart),
                                                                              ZaokrMinuty(q.Opoznienie));
        }
        const TLPPociag& h = FKolejka[i];
        // The hand-over follows the delayed departure: for 10:00 with 5 minutes of delay and
        // FCzasDoStacji of 15, the train goes to the station after 9:50.
        if (h.StacjaStart >= 0 && !h.Przekazany &&
            teraz > h.Odjazd + (h.Opoznienie - static_cast<double>(FCzasDoStacji)) * kMinutaDnia)
            PrzekazDoStacji(e);
    }
}

void TLPost::PrzekazDoStacji(int32_t iq) {
    TMRJ& m = *FMRJ;
    // The cap leaves an early train some minutes at the station: with FCzasDoStacji of 15 it may
    // be at most 10 early. The lower bound of 0 matters, since LosujOpoznienie reads a negative
    // limit as no cap.
    if (!FKolejka[static_cast<size_t>(iq)].Wylosowany) LosujOpoznienie(iq, std::max(0, FCzasDoStacji - 5));
    TLPPociag& q = FKolejka[static_cast<size_t>(iq)];
    const int32_t n = m.TrasaPociagu(q.Pociag);
    const int32_t sp = q.PunktStart;
    const TLPPostR& s = FPostyR[static_cast<size_t>(q.StacjaStart)];

    std::string tory = m.AtrPunktu(n, sp, "toryszl", false);
    if (tory.empty()) tory = ListaTorowPostR(q.StacjaStart, m.AtrPunktu(n, sp, "torszl", false) == "L", false);
    const bool doKm = m.AtrPunktu(n, sp, "wypdokm", false) == "1";
    const std::string numer = NumerWPunkcie(n, sp);
    // Minutes left until the delayed departure, rounded up and not below 0: at 9:50:30, for 10:00
    // with a delay of 5, it is 14.5 and becomes 15.
    const auto minuty = static_cast<int32_t>(
        std::ceil(std::max(0.0, (q.Odjazd - FCzasPoprz) * 1440.0 + static_cast<double>(q.Opoznienie))));

    // When the point gives no vwypr and its arrival equals its departure, the highest vWyj of the
    // station's tracks is taken; if nothing positive comes out, 40 is used.
    int32_t v = StrToIntDef(m.AtrPunktu(n, sp, "vwypr", false), -1);
    if (v < 1 && CzasPunktu(n, sp, true) == CzasPunktu(n, sp, false))
        for (const TLPTorR& t : s.Tory) v = std::max(v, t.vWyj);
    if (v < 1) v = 40;

    std::string sklad = m.AtrPunktu(n, sp, "sklad", true);
    if (sklad.empty()) sklad = m.AtrTrasy(n, "sklad");
    if (sklad.empty()) sklad = "EN57,13,2";
    // The timetable's consist aliases: "alias|consist|alias|consist...".
    const TOUArrayOfString sklady = SplitStr(m.AtrPliku("sklady"), "|", false);
    // An odd number of fields cannot form pairs, so the list is then ignored. The loop goes on
    // after a match, so a consist that is itself a later alias is replaced again.
    if (!sklady.empty() && sklady.size() % 2 == 0)
        for (size_t a = 0; a < sklady.size(); a += 2)
            if (SameTextPL(sklad, sklady[a])) sklad = sklady[a + 1];

    const std::string nast = q.StacjaNast >= 0 ? FPostyR[static_cast<size_t>(q.StacjaNast)].Nazwa2 : "";
    std::string opis = m.AtrTrasy(n, "opistel");
    static const std::pair<const char*, const char*> kOpisy[] = {
        {"twr", "z TWR"}, {"tn", "z TN"}, {"psk", "przekr. skr."}};
    for (const auto& [atr, tekst] : kOpisy)
        if (m.AtrPociagu(q.Pociag, atr, false) == "1") AppendWithSep(opis, ", ", tekst);

    std::string wpis = "Dodanie " + numer + " do kolejki " + s.Nazwa2;
    if (ZaokrMinuty(q.Opoznienie) > 0) wpis += ", op=" + std::to_string(ZaokrMinuty(q.Opoznienie));
    Log("LPost", wpis);
    // Marked before the call, so code run by the station already sees the train as handed over and
    // KrokKolejki does not add it twice.
    q.Przekazany = true;
    s.Post->DodajPociag(tory, doKm, false, numer, minuty, q.Priorytet, v, sklad, m.AtrTrasy(n, "idw4"), "", "",
                        nast, opis);
}
