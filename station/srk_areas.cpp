// Areas, general attributes, the track scan and the approach points of the
// station model.

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

#include "core/geometry.h"
#include "core/utils.h"
#include "station/srk.h"

namespace {

// Answers where a point or a train lies on the station model and reports trains nearing chosen
// points. The track scan walks joined sections and switches over a given length, noting obstacles
// and listing trains by their axles. For approach points, a step with the elapsed time asks
// FCoPrzed for what lies ahead of an element, picks the nearest train there, and compares it with
// the state the point kept from the previous step. Reports go out through FWywolajOnPunktZbl,
// spaced by countdowns held in each point. A point must be added before it takes part, and its
// index is the number passed in its reports.
bool TeSamePunkty(const TNXMPoint2D& a, double x, double y) { return a.x == x && a.y == y; }

// Quiet time after a report: 25 to 44 s.
int32_t CzasKontroli() { return (25 + Random(20)) * 1000; }

}  // namespace

// ---- Areas ----

bool TSRK::ObszarPunktu(const std::string& Nazwa, std::string& PodNazwa, float x, float y) const
{
    PodNazwa.clear();
    // The dot keeps unrelated names apart: asking for "A" accepts "A" and "A.B" but not "AB".
    const std::string przedrostek = Nazwa + ".";
    const TSRKObszar* wybrany = nullptr;
    const TSRKObszar* najblizszy = nullptr;
    double najmniejsza = 0.0;
    for (const TSRKObszar& a : FObszary) {
        if (a.Nazwa != Nazwa && !a.Nazwa.starts_with(przedrostek)) continue;
        // Edges count as inside, and the first containing area in FObszary order wins, even if a
        // later one is smaller.
        if (x >= a.X1 && x <= a.X2 && y >= a.Y1 && y <= a.Y2) {
            wybrany = &a;
            break;
        }
        // Outside the box, the squared distance to the centre ranks the areas. It is only
        // compared, so no root is needed.
        const double dx = x - (static_cast<double>(a.X1) + a.X2) / 2.0;
        const double dy = y - (static_cast<double>(a.Y1) + a.Y2) / 2.0;
        const double odl = dx * dx + dy * dy;
        if (najblizszy == nullptr || odl < najmniejsza) {
            najblizszy = &a;
            najmniejsza = odl;
        }
    }
    // The result tells only about true containment. A miss still goes on with the nearest area, so
    // PodNazwa can be filled although false is returned.
    const bool wynik = wybrany != nullptr;
    if (!wynik) wybrany = najblizszy;
    // For "A", a hit in "A.B" gives "B", while a hit in "A" itself leaves PodNazwa empty. The cut
    // cannot run past the end, because every candidate other than the exact name starts with the
    // prefix.
    if (wybrany != nullptr && wybrany->Nazwa != Nazwa) PodNazwa = wybrany->Nazwa.substr(przedrostek.size());
    return wynik;
}

// Drops the sub-area name and keeps the containment result, so merely being nearest to an area
// does not count.
bool TSRK::PunktWObszarze(const std::string& Nazwa, float x, float y) const
{
    std::string pod;
    return ObszarPunktu(Nazwa, pod, x, y);
}

// ---- General attributes ----

std::string TSRK::AtrybutOgolny(const std::string& Klucz) const { return AttrGetStr(FAtrybuty, Klucz, "", true); }

TOUAttrArray TSRK::AtrybutyOgolne() const
{
    TOUAttrArray kopia;
    AttrCopy(FAtrybuty, kopia);
    return kopia;
}

// ---- Track geometry and the track scan ----

void TSRK::FPolozenieNaTorze(const TSRKPolOdc& Pol, double& x, double& y, double& Kurs, double& Dlugosc) const
{
    // Zeroed first, so an unknown kind or element number yields zeros rather than the caller's old
    // values.
    x = 0.0;
    y = 0.0;
    Kurs = 0.0;
    Dlugosc = 0.0;
    if (Pol.Rodzaj == 1) {
        const TSRKOdc* o = Element(FOdc, Pol.Nr);
        if (o == nullptr) return;
        Dlugosc = o->Dlugosc;
    } else if (Pol.Rodzaj == 2 || Pol.Rodzaj == 3) {
        const TSRKZwr* z = Element(FZwr, Pol.Nr);
        if (z == nullptr) return;
        Dlugosc = z->Dlugosc;
    } else {
        return;
    }
    FPolozenieNaTorze(Pol, x, y, Kurs);
}

void TSRK::FSkanujTor(int32_t Nr, bool Odwr, float T, uint8_t Rodzaj, float Dlugosc, bool& Wolny,
                      TOUArrayOfInteger& Poc) const
{
    // Poc and Wolny are separate answers: a train found does not clear Wolny, and an obstacle does
    // not stop the walk, so trains beyond it are still listed.
    Poc.clear();
    Wolny = true;

    int32_t nr = Nr;
    bool odwr = Odwr;
    double t = T;
    uint8_t rodzaj = Rodzaj;
    double pokryte = 0.0;
    int32_t ostatni = -1;  // the train found last

    // On a closed loop of track an endless (or absurdly long) length would
    // never be covered: the walk ends after a few turns of the whole layout.
    const std::size_t limit = 4 * (FOdc.size() + FZwr.size()) + 4;
    // With 10 sections and 5 switches the limit is 64 steps. If it runs out, Wolny and Poc keep
    // what was found so far.
    for (std::size_t krok = 0; krok < limit; ++krok) {
        double dl = 0.0;
        if (rodzaj == 1 && Element(FOdc, nr) != nullptr) {
            dl = FOdc[static_cast<std::size_t>(nr)]->Dlugosc;
        } else if ((rodzaj == 2 || rodzaj == 3) && Element(FZwr, nr) != nullptr) {
            dl = FZwr[static_cast<std::size_t>(nr)]->Dlugosc;
        } else {
            // A track element that does not exist cannot be vouched for, so the way is not free.
            Wolny = false;
            return;
        }

        // The parameter span still to cover on this element.
        const double reszta = static_cast<double>(Dlugosc) - pokryte;
        // The span is in units of T and may exceed 1. With 150 to cover from T 0.5 on a section
        // 100 long it is 1.5, giving 0.5 to 2.0, so the whole rest of the section is in range. An
        // element of zero length gets an endless span, and a negative remainder gets an empty one.
        double rozpiecie = 0.0;
        if (dl > 0.0)
            rozpiecie = reszta / dl;
        else
            rozpiecie = reszta >= 0.0 ? std::numeric_limits<double>::infinity() : -1.0;
        const double od = odwr ? t - rozpiecie : t;
        const double doo = odwr ? t : t + rozpiecie;
        auto wZakresie = [&](double v) { return v >= od && v <= doo; };

        if (rodzaj == 1) {
            for (std::size_t i = 0; i < FWk.size(); ++i) {
                const TSRKWk& w = *FWk[i];
                if (w.PolOdc.Rodzaj != 1 || w.PolOdc.Nr != nr || !wZakresie(w.PolOdc.T)) continue;
                // A double derailer keeps its position in its leading member.
                const TSRKWk& prow = *FWk[static_cast<std::size_t>(FPierwszyZPary(static_cast<int32_t>(i), w.NrPow))];
                // A derailer blocks unless its position has fully reached 1.
                if (prow.Pol < 1.0f) Wolny = false;
            }
        } else if (rodzaj == 2) {
            // The switch must lie for the route being walked: kind 2 needs plus, kind 3 needs
            // minus.
            if (!FZwrPlus(nr)) Wolny = false;
        } else {
            if (!FZwrMinus(nr)) Wolny = false;
        }

        // Trains with an axle on this element within the span, nearest first.
        std::vector<std::pair<double, int32_t>> znalezione;
        for (std::size_t k = 0; k < FSklady.size(); ++k) {
            const int32_t nrPoc = static_cast<int32_t>(k);
            // A train standing across a joint has axles on both elements. Skipping the one found
            // last keeps it from being listed again on the next element.
            if (nrPoc == ostatni) continue;
            bool jest = false;
            double najblizej = 0.0;
            for (const TSRKOs& os : FSklady[k].osie) {
                if (os.Nr != nr || os.Rodzaj < 1 || os.Rodzaj > 3) continue;
                // Only section against switch is compared, so an axle on either leg of a switch
                // counts for both kinds 2 and 3.
                if ((os.Rodzaj == 1) != (rodzaj == 1)) continue;
                if (!wZakresie(os.T)) continue;
                // The difference in T times the length gives a distance from where the walk
                // entered this element. It ranks trains within the element only.
                const double odl = std::fabs(static_cast<double>(os.T) - t) * dl;
                if (!jest || odl < najblizej) najblizej = odl;
                jest = true;
            }
            if (jest) znalezione.emplace_back(najblizej, nrPoc);
        }
        // Trains at equal distance stay in index order.
        std::stable_sort(znalezione.begin(), znalezione.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        for (const auto& z : znalezione) Poc.push_back(z.second);
        if (!znalezione.empty()) ostatni = znalezione.back().second;

        pokryte += dl * (odwr ? t : 1.0 - t);
        // Exact coverage does not end the walk. Covering 50 from T 0.5 on a section 100 long
        // leaves a remainder of 0, so the next element is still checked at its entry point.
        if (pokryte > Dlugosc) return;

        // The element that continues where this one is left.
        TSRKPolOdc koniec;
        koniec.Nr = static_cast<int16_t>(nr);
        // The walk leaves at the end it was heading for: T 0 when reversed, T 1 otherwise.
        koniec.T = odwr ? 0.0f : 1.0f;
        koniec.Rodzaj = rodzaj;
        double px = 0.0, py = 0.0, kurs = 0.0, dlk = 0.0;
        FPolozenieNaTorze(koniec, px, py, kurs, dlk);

        bool dalej = false;
        for (std::size_t i = 0; i < FOdc.size() && !dalej; ++i) {
            const int32_t n = static_cast<int32_t>(i);
            if (rodzaj == 1 && n == nr) continue;
            const TSRKOdc& o = *FOdc[i];
            // Joints are found by exact equality, so neighbouring elements must share identical
            // end coordinates. Even a tiny gap ends the walk with Wolny false. Entering at P0 runs
            // T upwards, entering at P3 runs it downwards.
            if (TeSamePunkty(o.P0, px, py)) {
                nr = n;
                t = 0.0;
                odwr = false;
                rodzaj = 1;
                dalej = true;
            } else if (TeSamePunkty(o.P3, px, py)) {
                nr = n;
                t = 1.0;
                odwr = true;
                rodzaj = 1;
                dalej = true;
            }
        }
        // A switch, never the one just left: its own ends must not turn the
        // walk back onto it.
        for (std::size_t i = 0; i < FZwr.size() && !dalej; ++i) {
            const int32_t n = static_cast<int32_t>(i);
            if (rodzaj != 1 && n == nr) continue;
            const TSRKZwr& z = *FZwr[i];
            // Entering at P0 leaves the route open, so the leading member's position picks it: 0.3
            // gives kind 2, 0.5 or more gives kind 3. Entering at P3 or P5 fixes the kind by the
            // leg, and the next step checks whether the switch lies that way.
            if (TeSamePunkty(z.P0, px, py)) {
                const TSRKZwr& prow = *FZwr[static_cast<std::size_t>(FPierwszyZPary(n, z.NrPow))];
                rodzaj = prow.Pol >= 0.5f ? 3 : 2;
                t = 0.0;
                odwr = false;
                dalej = true;
            } else if (TeSamePunkty(z.P3, px, py)) {
                rodzaj = 2;
                t = 1.0;
                odwr = true;
                dalej = true;
            } else if (TeSamePunkty(z.P5, px, py)) {
                rodzaj = 3;
                t = 1.0;
                odwr = true;
                dalej = true;
            }
            if (dalej) nr = n;
        }
        // The track ends before the length is covered, which counts as not free.
        if (!dalej) {
            Wolny = false;
            return;
        }
    }
}

// ---- Trains seen by the approach points ----

bool TSRK::PocAktywny(int32_t n) const
{
    return n >= 0 && static_cast<std::size_t>(n) < FSklady.size() && FSklady[static_cast<std::size_t>(n)].tryb > 1;
}

bool TSRK::PocWskmPlus(int32_t n) const
{
    return PocAktywny(n) && FSklady[static_cast<std::size_t>(n)].wskm > 1000;
}

// Zero speed alone is not enough: gotow must be non-negative or ddw4 set. The stop report uses the
// negation to pick out other halts.
bool TSRK::FPocStoi(int32_t n) const
{
    if (n < 0 || static_cast<std::size_t>(n) >= FSklady.size()) return false;
    const TSRKSklad& p = FSklady[static_cast<std::size_t>(n)];
    return p.v == 0.0f && (p.gotow >= 0 || p.ddw4);
}

void TSRK::PocZblizajacy(uint8_t RodzajElem, int32_t NrElem, int32_t& Poc, float& V, float& Odl, float MaxOdl)
{
    // These values mean no train, and every early return leaves them in place.
    Poc = -1;
    V = 0.0f;
    Odl = 0.0f;

    // The trace starts at the element and looks the way a train comes from.
    TSRKPolOdc start;
    switch (RodzajElem) {
    case 0:
    case 1:
    case 2: {
        const TSRKPolOdc* pol = nullptr;
        if (RodzajElem == 0) {
            if (const auto* s = Element(FSygnSw, NrElem)) pol = &s->PolOdc;
        } else if (RodzajElem == 1) {
            if (const auto* s = Element(FSygnKs, NrElem)) pol = &s->PolOdc;
        } else {
            if (const auto* w = Element(FWsk, NrElem)) pol = &w->PolOdc;
        }
        if (pol == nullptr) return;
        start = *pol;
        start.Odwr = !start.Odwr;
        break;
    }
    case 3:
    case 4: {
        const TSRKEON* e = Element(FEON, NrElem);
        if (e == nullptr) return;
        // The view leads out of the section: kind 3 starts at T 0 and looks backwards, kind 4
        // starts at T 1 and looks forwards.
        start.Nr = e->NrOdc;
        start.T = RodzajElem == 3 ? 0.0f : 1.0f;
        start.Odwr = RodzajElem == 3;
        start.Rodzaj = 1;
        break;
    }
    default:
        return;
    }
    if (start.Nr < 0) return;

    TSRKTablRekordSyg lista;
    FCoPrzed(lista, start.Rodzaj, 0.0f, MaxOdl, start.T, static_cast<uint16_t>(start.Nr), start.Odwr, false, true,
             false, true, -1, false);
    // The train's end nearer to the element carries the bare train index;
    // the farther end carries the index plus 0.3.
    const TSRKRekordSyg* poc = nullptr;
    for (const TSRKRekordSyg& w : lista) {
        if (w.Rodzaj != "TRN" && w.Rodzaj != "TRNA") continue;
        if (!(w.Odl >= 0.0f && w.Odl <= MaxOdl)) continue;
        const double nrPoc = w.Par2;
        // An index of 3.0 passes and 3.3 is dropped. The negated range test also rejects a value
        // that is not a number, before it is ever cast to an index.
        if (!(nrPoc >= 0.0 && nrPoc < static_cast<double>(FSklady.size())) || nrPoc != std::floor(nrPoc)) continue;
        if (poc == nullptr || w.Odl < poc->Odl) poc = &w;
    }
    if (poc == nullptr) return;
    // A stop item between the element and the train: the train does not
    // come through.
    for (const TSRKRekordSyg& w : lista) {
        if (w.Kod == 0 && w.Odl > 1.0f && w.Odl < poc->Odl) return;
    }
    Poc = static_cast<int32_t>(poc->Par2);
    Odl = poc->Odl;
    // The sign is turned so that callers see positive speed as approaching and negative as moving
    // away.
    V = -poc->Par1;
}

// ---- Approach points ----

int32_t TSRK::DodajPunktZbl(const std::string& Nazwa, int32_t NrElem, int32_t RodzajElem, int32_t Odleglosc,
                            float Rozrzut, bool NaWskm, bool NaNieaktywny, bool NaStoj, bool Ponawiaj,
                            bool ZglOddal, bool ZglZatrz)
{
    TSRKPunktZbl p;
    p.Nazwa = Nazwa;
    p.NrElem = NrElem;
    p.RodzajElem = RodzajElem;
    p.Odleglosc = Odleglosc;
    // A spread that is not a number would spoil the watch distance.
    p.Rozrzut = std::isnan(Rozrzut) ? 0.0f : std::clamp(Rozrzut, 0.0f, 1.0f);
    p.NaWskm = NaWskm;
    p.NaNieaktywny = NaNieaktywny;
    p.NaStoj = NaStoj;
    p.Ponawiaj = Ponawiaj;
    p.ZglOddal = ZglOddal;
    p.ZglZatrz = ZglZatrz;
    p.OstPoc = -1;
    p.OstNazwa.clear();
    p.OstOdl = 0.0f;
    p.OstV = 0.0f;
    p.Zblizony = false;
    p.Ponowiony = false;
    p.Zatrzymany = false;
    p.Cofal = false;
    CountdownClear(p.CzasPonow);
    CountdownClear(p.CzasKontr);
    // Each point draws its own share of the spread, from 0 to 999 thousandths.
    p.Los = Random(1000);
    FPunktyZbl.push_back(std::move(p));
    return static_cast<int32_t>(FPunktyZbl.size()) - 1;
}

void TSRK::FAktualizujPunktyZbl(int32_t dt)
{
    // Without a receiver nothing advances, countdowns included.
    if (!OnPunktZbl && FLstPunktZbl.empty()) return;

    // The handlers may append points (the array may move), so the point is
    // looked up again after every call out; points appended now take part
    // from the next step.
    const std::size_t liczba = FPunktyZbl.size();
    for (std::size_t i = 0; i < liczba; ++i) {
        if (i >= FPunktyZbl.size()) return;
        const int32_t n = static_cast<int32_t>(i);
        auto P = [this, i]() -> TSRKPunktZbl& { return FPunktyZbl[i]; };

        CountdownDec(P().CzasKontr, dt);

        // With Odleglosc 1000, Rozrzut 0.2 and Los 500 the range is 900. The spread only ever
        // shortens the distance.
        const float zasieg = static_cast<float>(
            (1.0 - static_cast<double>(P().Los) * P().Rozrzut / 1000.0) * static_cast<double>(P().Odleglosc));
        int32_t poc = -1;
        float v = 0.0f;
        float d = 0.0f;
        PocZblizajacy(static_cast<uint8_t>(P().RodzajElem), P().NrElem, poc, v, d, zasieg);
        if (i >= FPunktyZbl.size()) return;
        // A filtered train is treated as no train at all, so one that becomes inactive also resets
        // the point below.
        if (poc >= 0 && ((!P().NaNieaktywny && !PocAktywny(poc)) || (!P().NaWskm && PocWskmPlus(poc)))) poc = -1;
        if (poc < 0) {
            poc = -1;
            v = 0.0f;
            d = 0.0f;
        }
        // Copied by value, because handlers called later may change the trains. The name, not the
        // index, identifies a train between steps.
        const std::string nazwa = poc >= 0 ? FSklady[static_cast<std::size_t>(poc)].nazwa : std::string();

        if (P().Zblizony) {
            // With dt in ms and speed in km/h, dt * v / 3600 is the metres travelled, and twice
            // that is allowed. At 72 km/h a step of 500 ms gives 20 m. A new name within the
            // margin is taken as the same train renamed, so it is not reported afresh.
            const double margines = std::max(10.0, 2.0 * dt * static_cast<double>(P().OstV) / 3600.0);
            if (poc < 0 ||
                (nazwa != P().OstNazwa && std::fabs(static_cast<double>(d) - P().OstOdl) > margines)) {
                // CzasKontr is left running, so the next train also waits out the quiet time. Los
                // is redrawn, so its range differs.
                TSRKPunktZbl& p = P();
                p.Zblizony = false;
                p.Ponowiony = false;
                p.Zatrzymany = false;
                p.Cofal = false;
                CountdownClear(p.CzasPonow);
                p.Los = Random(1000);
            }
        }

        if (poc >= 0) {
            // Approach.
            if (!P().Zblizony && (v > 0.0f || (v == 0.0f && P().NaStoj && !P().Cofal)) &&
                CountdownIsZero(P().CzasKontr)) {
                // An active timeout for the name mutes the report, yet the point is still marked
                // as approached. It therefore does not report late when the timeout ends, and no
                // repeat is scheduled.
                const bool zglos = !(FTimeouty && FTimeouty->ActiveStr(nazwa));
                if (zglos) {
                    FWywolajOnPunktZbl(n, poc, true, false, false, false, d);
                    if (i >= FPunktyZbl.size()) return;
                }
                TSRKPunktZbl& p = P();
                p.Zblizony = true;
                CountdownSet(p.CzasKontr, CzasKontroli());
                // The repeat comes after 240000 to 419820 ms, about 4 to 7 minutes.
                if (zglos && p.Ponawiaj && !p.Ponowiony) CountdownSet(p.CzasPonow, 240000 + Random(1000) * 180);
            }

            if (v < 0.0f) P().Cofal = true;

            // Moving away.
            if (P().Zblizony && v < 0.0f && P().ZglOddal && CountdownIsZero(P().CzasKontr)) {
                FWywolajOnPunktZbl(n, poc, false, true, false, false, d);
                if (i >= FPunktyZbl.size()) return;
                TSRKPunktZbl& p = P();
                // Clearing the mark lets the same train be reported again if it returns, after the
                // new quiet time.
                p.Zblizony = false;
                CountdownClear(p.CzasPonow);
                CountdownSet(p.CzasKontr, CzasKontroli());
            }

            // Repeat for a train still standing.
            if (CountdownTick(P().CzasPonow, dt, 0) && v == 0.0f && !P().Ponowiony) {
                if (CountdownIsZero(P().CzasKontr)) {
                    P().Ponowiony = true;
                    FWywolajOnPunktZbl(n, poc, true, false, true, false, d);
                    if (i >= FPunktyZbl.size()) return;
                    CountdownSet(P().CzasKontr, CzasKontroli());
                } else {
                    // The repeat is put off to the end of the quiet time plus up to 10 s: with
                    // 8000 ms left it is set to 8000 to 17999 ms.
                    CountdownSet(P().CzasPonow, Random(10000) + P().CzasKontr);
                }
            }

            // Stop near the point.
            if (v == 0.0f && P().ZglZatrz && !P().Zatrzymany && d < 100.0f && !FPocStoi(poc)) {
                // Set before the call, so a halt is reported once until the point resets. This
                // does not depend on Zblizony.
                P().Zatrzymany = true;
                FWywolajOnPunktZbl(n, poc, false, false, false, true, d);
                if (i >= FPunktyZbl.size()) return;
            }
        }

        // Stored last, because the comparison above needs the values of the previous step.
        TSRKPunktZbl& p = P();
        p.OstPoc = poc;
        p.OstNazwa = nazwa;
        p.OstOdl = d;
        p.OstV = v;
    }
}
