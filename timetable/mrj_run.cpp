// The run-time trains of the timetable: starting them, their attributes and
// delays with the carrying and reconciling of delays along the route, their
// point times, and the per-step check that announces planned starts.

#include <cmath>
#include <string>

#include "core/attributes.h"
#include "core/utils.h"
#include "timetable/mrj.h"

namespace {

// What CzasPktPociagu answers for a missing point or an unknown selector.
constexpr float kBrakCzasu = -100000.0f;

// The delay in force: the real one once the actual time was entered.
float OpPrzWMocy(const TMRJPocPunkt& p) { return p.PPrz != 0 ? p.OpPrzR : p.OpPrzP; }
float OpOdjWMocy(const TMRJPocPunkt& p) { return p.POdj != 0 ? p.OpOdjR : p.OpOdjP; }

}  // namespace

// The pointer leads into the vectors of FPociagi, so it must not be kept across a call that starts
// or removes trains.
const TMRJPocPunkt* TMRJ::FPktPoc(int32_t k, int32_t j) const
{
    if (!FPociagOk(k)) return nullptr;
    const TMRJPociag& p = FPociagi[static_cast<std::size_t>(k)];
    if (j < 0 || j >= static_cast<int32_t>(p.Punkty.size())) return nullptr;
    return &p.Punkty[static_cast<std::size_t>(j)];
}

// Point j of a run-time train belongs to point j of its timetable train. Null when either side
// lacks it, so callers test the result before using planned times.
const TMRJTrPunkt* TMRJ::FPktTrasy(int32_t k, int32_t j) const
{
    if (FPktPoc(k, j) == nullptr) return nullptr;
    const int32_t n = FPociagi[static_cast<std::size_t>(k)].Trasa;
    if (!FPunktOk(n, j)) return nullptr;
    return &FTrasy[static_cast<std::size_t>(n)].Punkty[static_cast<std::size_t>(j)];
}

int32_t TMRJ::UruchomPociag(int32_t n, int32_t d, bool Force)
{
    // Any answer but -1 blocks the start, also the -2 for several matches, so a train does not run
    // twice for one day. Force skips the running-day check below, not this one.
    if (!FTrasaOk(n) || IndeksPociagu(n, d) != -1) return -1;
    if (!Force && !Kursuje(n, d)) return -1;
    TMRJPociag p;
    p.Dzien = d;
    p.Trasa = n;
    // Fixes the number of run-time points at the start; from here on index j must mean the same
    // point in both lists, which is why the editor refuses to reorder or delete points of a
    // started train.
    p.Punkty.resize(static_cast<std::size_t>(LiczbaPunktow(n)));
    FPociagi.push_back(std::move(p));
    // A started train is no longer cancelled, but only for this day; its cancellations for other
    // days stay.
    std::erase_if(FOdwolane, [n, d](const TMRJOdwolany& o) { return o.Trasa == n && o.Dzien == d; });
    Zmiana = true;
    const int32_t k = LiczbaPociagow() - 1;
    if (OnPocUruchom) {
        // Called through a copy, so that a handler which sets OnPocUruchom anew does not replace
        // the one being run. The train is already in the list by then and can be looked up by k.
        const TMRJOnPocUruchom h = OnPocUruchom;
        h(this, k);
    }
    return k;
}

int32_t TMRJ::IndeksPociagu(int32_t n, int32_t d) const
{
    int32_t wynik = -1;
    for (int32_t k = 0; k < LiczbaPociagow(); ++k) {
        const TMRJPociag& p = FPociagi[static_cast<std::size_t>(k)];
        // A day below -99999 matches every day. With train 4 started for days 100 and 101, day 100
        // gives its index, day -100000 gives -2 as ambiguous, and day 102 gives -1.
        if (p.Trasa != n || (d >= -99999 && p.Dzien != d)) continue;
        if (wynik >= 0) return -2;
        wynik = k;
    }
    return wynik;
}

int32_t TMRJ::IndeksPociaguNr(const std::string& Number, int32_t d) const
{
    int32_t wynik = -1;
    for (int32_t k = 0; k < LiczbaPociagow(); ++k) {
        const TMRJPociag& p = FPociagi[static_cast<std::size_t>(k)];
        if (!FTrasaOk(p.Trasa) || FTrasy[static_cast<std::size_t>(p.Trasa)].Numer != Number) continue;
        if (d >= -99999 && p.Dzien != d) continue;
        if (wynik >= 0) return -2;
        wynik = k;
    }
    return wynik;
}

int32_t TMRJ::TrasaPociagu(int32_t k) const { return FPociagOk(k) ? FPociagi[static_cast<std::size_t>(k)].Trasa : -1; }

int32_t TMRJ::DzienPociagu(int32_t k) const
{
    return FPociagOk(k) ? FPociagi[static_cast<std::size_t>(k)].Dzien : kMRJBrakDnia;
}

std::string TMRJ::NumerPociagu(int32_t k) const { return NumerTrasy(TrasaPociagu(k)); }

void TMRJ::UstawAtrPociagu(int32_t k, const std::string& Name, const std::string& Value)
{
    if (!FPociagOk(k)) return;
    const std::string nazwa = MRJNazwaAtr(Name);
    if (nazwa == "blank") return;
    AttrSet(FPociagi[static_cast<std::size_t>(k)].Wlasc, nazwa, Value, true);
    Zmiana = true;
}

std::string TMRJ::AtrPociagu(int32_t k, const std::string& Name, bool Fallback) const
{
    if (!FPociagOk(k)) return std::string();
    const std::string nazwa = MRJNazwaAtr(Name);
    if (nazwa == "blank") return std::string();
    const std::string w = AttrGetStr(FPociagi[static_cast<std::size_t>(k)].Wlasc, nazwa, "", true);
    // An empty value counts as not set, so with Fallback it shows the timetable train's attribute
    // instead.
    if (!w.empty() || !Fallback) return w;
    return AtrTrasy(TrasaPociagu(k), nazwa);
}

void TMRJ::UstawAtrPktPociagu(int32_t k, int32_t j, const std::string& Name, const std::string& Value)
{
    if (FPktPoc(k, j) == nullptr) return;
    const std::string nazwa = MRJNazwaAtr(Name);
    if (nazwa == "blank") return;
    TMRJPocPunkt& p = FPociagi[static_cast<std::size_t>(k)].Punkty[static_cast<std::size_t>(j)];
    // The delays are numeric fields, not entries of Wlasc. Setting opprzr or opodjr here leaves
    // PPrz and POdj alone, so a real delay comes into force only once its source byte is non-zero.
    float* opoznienie = nazwa == "opprzp"   ? &p.OpPrzP
                        : nazwa == "opodjp" ? &p.OpOdjP
                        : nazwa == "opprzr" ? &p.OpPrzR
                        : nazwa == "opodjr" ? &p.OpOdjR
                                            : nullptr;
    if (opoznienie != nullptr) {
        *opoznienie = static_cast<float>(StrToFloatAny(Value, 0.0));
        Zmiana = true;
        // The changed delay may push later ones, so the route is settled again from this point on.
        FUzgodnijOpoznienia(k, j);
        return;
    }
    if (nazwa == "pprz" || nazwa == "podj") {
        // A text that is no integer raises the conversion error, as the
        // entry windows expect.
        const auto zrodlo = static_cast<uint8_t>(StrToInt(Value) & 0xFF);
        (nazwa == "pprz" ? p.PPrz : p.POdj) = zrodlo;
    } else if (std::string* pole = MRJPoleTekstu(p, nazwa)) {
        *pole = Value;
    } else {
        AttrSet(p.Wlasc, nazwa, Value, true);
    }
    Zmiana = true;
}

std::string TMRJ::AtrPktPociagu(int32_t k, int32_t j, const std::string& Name, bool InheritPrevious,
                                bool Fallback) const
{
    const TMRJPocPunkt* p = FPktPoc(k, j);
    if (p == nullptr) return std::string();
    const std::string nazwa = MRJNazwaAtr(Name);
    if (nazwa == "blank") return std::string();
    std::string w;
    if (nazwa == "opprzp") {
        w = MRJTekstLiczby(p->OpPrzP);
    } else if (nazwa == "opodjp") {
        w = MRJTekstLiczby(p->OpOdjP);
    } else if (nazwa == "opprzr") {
        w = MRJTekstLiczby(p->OpPrzR);
    } else if (nazwa == "opodjr") {
        w = MRJTekstLiczby(p->OpOdjR);
    } else if (nazwa == "pprz") {
        w = std::to_string(p->PPrz);
    } else if (nazwa == "podj") {
        w = std::to_string(p->POdj);
    } else if (const std::string* pole = MRJPoleTekstu(*p, nazwa)) {
        w = *pole;
    } else {
        w = AttrGetStr(p->Wlasc, nazwa, "", true);
    }
    // Goes back point by point within the run-time train, with Fallback off, so that the timetable
    // is asked only once, at the end and for point j. A value set at an earlier run-time point
    // therefore wins over the timetable's value for this point.
    if (w.empty() && InheritPrevious && j > 0) w = AtrPktPociagu(k, j - 1, nazwa, true, false);
    if (w.empty() && Fallback) w = AtrPunktu(TrasaPociagu(k), j, nazwa, InheritPrevious);
    return w;
}

void TMRJ::UstawOpoznienie(int32_t k, int32_t j, int32_t Type, float Delay, bool Carry, uint8_t Source)
{
    if (FPktPoc(k, j) == nullptr) return;
    std::vector<TMRJPocPunkt>& pk = FPociagi[static_cast<std::size_t>(k)].Punkty;
    TMRJPocPunkt& p = pk[static_cast<std::size_t>(j)];
    // Zero means that no time was entered, so a source of 0 is stored as 1; otherwise the real
    // delay would not be in force.
    const uint8_t zrodlo = Source != 0 ? Source : 1;
    switch (Type) {
        case 0: p.OpPrzP = Delay; break;
        case 1: p.OpOdjP = Delay; break;
        case 2:
            p.OpPrzR = Delay;
            p.PPrz = zrodlo;
            break;
        case 3:
            p.OpOdjR = Delay;
            p.POdj = zrodlo;
            break;
        default: break;
    }
    Zmiana = true;
    // Carried forward into the predicted delays up to the first entered time.
    const auto ostatni = static_cast<int32_t>(pk.size()) - 1;
    if (Carry && j < ostatni) {
        bool dalej = true;
        // An arrival delay first passes to the departure of the same point, unless that time was
        // entered, in which case nothing is carried further. A departure delay starts at the next
        // point's arrival.
        if (Type == 0 || Type == 2) {
            if (p.POdj != 0) {
                dalej = false;
            } else {
                p.OpOdjP = Delay;
            }
        }
        // Of four points, with delay 5 set on the departure of point 0 and the departure of point
        // 2 already entered, this fills the arrival and departure of point 1 and the arrival of
        // point 2, then stops. The last point gets an arrival only.
        for (int32_t i = j + 1; dalej && i <= ostatni; ++i) {
            TMRJPocPunkt& q = pk[static_cast<std::size_t>(i)];
            if (q.PPrz != 0) break;
            q.OpPrzP = Delay;
            if (i == ostatni) break;
            if (q.POdj != 0) break;
            q.OpOdjP = Delay;
        }
    }
    // Done with or without Carry. Unlike the carrying, it does not stop at entered times, so it
    // can raise delays beyond them.
    FUzgodnijOpoznienia(k, j);
}

// From point j on: a departure not earlier than the arrival less the planned
// stop, an arrival not earlier than the previous departure plus the planned
// running time less one minute. At each point the arrival is settled before
// the departure, so that a raised arrival carries on along the route.
void TMRJ::FUzgodnijOpoznienia(int32_t k, int32_t j)
{
    std::vector<TMRJPocPunkt>& pk = FPociagi[static_cast<std::size_t>(k)].Punkty;
    const auto ostatni = static_cast<int32_t>(pk.size()) - 1;
    for (int32_t i = j; i <= ostatni; ++i) {
        const TMRJTrPunkt* t = FPktTrasy(k, i);
        if (t == nullptr) return;
        TMRJPocPunkt& p = pk[static_cast<std::size_t>(i)];
        // The arrival at point j itself is taken as given and not checked against the point
        // before.
        if (i > j) {
            const TMRJTrPunkt* tp = FPktTrasy(k, i - 1);
            if (tp == nullptr) return;
            // Plan times are fractions of a day and delays are minutes, hence 1440. Leaving at
            // 10:00 and due at 10:20, with the departure 5 late, the limit is 5 - 20 + 1 = -14:
            // the arrival can be no earlier than 10:06, one minute after the actual departure.
            const float min =
                OpOdjWMocy(pk[static_cast<std::size_t>(i - 1)]) - static_cast<float>((t->Prz - tp->Odj) * 1440.0) + 1.0f;
            // Delays are only raised, never lowered, and the one raised is the one in force, so an
            // entered real delay can change too.
            if (OpPrzWMocy(p) < min) (p.PPrz != 0 ? p.OpPrzR : p.OpPrzP) = min;
        }
        if (i < ostatni) {
            // Due 12:00, leaving 12:10 and arriving 15 late, the limit is 15 - 10 = 5, a departure
            // at 12:15: the stop may shrink to nothing, but the train does not leave before it
            // arrives.
            const float min = OpPrzWMocy(p) - static_cast<float>((t->Odj - t->Prz) * 1440.0) + 0.0f;
            if (OpOdjWMocy(p) < min) (p.POdj != 0 ? p.OpOdjR : p.OpOdjP) = min;
        }
    }
}

float TMRJ::CzasPktPociagu(int32_t k, int32_t j, int32_t Selector) const
{
    const TMRJPocPunkt* p = FPktPoc(k, j);
    const TMRJTrPunkt* t = FPktTrasy(k, j);
    if (p == nullptr || t == nullptr) return kBrakCzasu;
    const double d = FPociagi[static_cast<std::size_t>(k)].Dzien;
    // A date with the time as its fraction: day 10, plan 0.5 and a delay of 72 minutes give 10.55.
    const auto czas = [d](double Plan, float Op) { return static_cast<float>(d + Plan + Op / 1440.0); };
    // Selectors 0 to 3 and 8 to 9 answer delays in minutes, the others moments in days; from 8 on,
    // the delay in force is used.
    switch (Selector) {
        case 0: return p->OpPrzP;
        case 1: return p->OpOdjP;
        case 2: return p->OpPrzR;
        case 3: return p->OpOdjR;
        case 4: return czas(t->Prz, p->OpPrzP);
        case 5: return czas(t->Odj, p->OpOdjP);
        case 6: return czas(t->Prz, p->OpPrzR);
        case 7: return czas(t->Odj, p->OpOdjR);
        case 8: return OpPrzWMocy(*p);
        case 9: return OpOdjWMocy(*p);
        case 10: return czas(t->Prz, OpPrzWMocy(*p));
        case 11: return czas(t->Odj, OpOdjWMocy(*p));
        default: return kBrakCzasu;
    }
}

uint8_t TMRJ::ZapisanoCzas(int32_t k, int32_t j, bool Departure) const
{
    const TMRJPocPunkt* p = FPktPoc(k, j);
    if (p == nullptr) return 0;
    // Zero stands both for a time not entered and for a point that does not exist.
    return Departure ? p->POdj : p->PPrz;
}

// Each planned departure from a train's first point is announced once, in
// the step during which now + lead passes it; the window is the step's own
// length, so a long step loses nothing. Only today and tomorrow are looked at.
void TMRJ::Krok(int32_t Ms, int32_t /*RealMs*/, double Now)
{
    if (!OnUruchomPlan) return;
    const double dzien = std::floor(Now);
    const double okno = Ms / 86400000.0;
    for (int32_t i = 0; i < LiczbaTras(); ++i) {
        const TMRJTrasa& t = FTrasy[static_cast<std::size_t>(i)];
        if (t.Punkty.empty() || t.Punkty[0].Odj == -1.0) continue;
        const double odj = t.Punkty[0].Odj;
        // A negative WypZDur means that the train has no lead of its own and takes the common one.
        const double wyprz = t.WypZDur >= 0.0 ? t.WypZDur : FWypZDur;
        // The lead can reach past midnight: at 23:50 with a lead of 30 minutes, a departure at
        // 00:10 belongs to tomorrow's date.
        for (const double e : {dzien, dzien + 1.0}) {
            const double start = e + odj;
            // Closed below and open above, so that windows of successive steps meet without
            // overlapping. At 100.5 with a lead of 0.25 and a step of 43200 ms (0.0005 day),
            // starts from 100.7495 up to but not including 100.75 are announced.
            if (!(Now + wyprz - okno <= start && start < Now + wyprz)) continue;
            // Converting a double outside the int32 range is undefined, so such a day is skipped
            // before the cast.
            if (!(e >= INT32_MIN && e <= INT32_MAX)) continue;
            const auto d = static_cast<int32_t>(e);
            if (!Kursuje(i, d) || Odwolany(i, d)) continue;
            const TMRJOnUruchomPlan h = OnUruchomPlan;
            h(this, i, d, static_cast<float>(wyprz * 1440.0));
            // The handler may change the timetable, so the index is checked again; after the call
            // the loop uses the copies odj and wyprz and no longer the reference t.
            if (i >= LiczbaTras()) return;
        }
    }
}
