// TPostR: the telephone items by which the player and the operator agree on
// trains over the line tracks: permission asked by the player and given by
// the station's line-block procedure, permission given by the player for
// the station's trains and withdrawn, trains held, and the departure and
// arrival reports.

#include <algorithm>
#include <cstdlib>

#include "core/text_pl.h"
#include "core/utils.h"
#include "neighbours/posts/postr.h"

namespace {

// The word sought goes to PosTextPL first and the text second, the reverse of this helper's own
// parameters. A position above zero counts as found.
bool ZawieraPL(const std::string& Tekst, const char* Co)
{
    return PosTextPL(Co, Tekst) > 0;
}

// Matches only the bare word. A number that already carries a track name, such as "manewr2", is
// not matched here and has to be looked for with ZawieraPL.
bool JestManewr(const std::string& Numer)
{
    return LowerCasePL(Numer) == "manewr";
}

}  // namespace

// ---- Shared pieces ----

void TPostR::RegulaManewru(std::string& numer, int32_t slot) const
{
    // On a track whose Nazwa is "2", "manewr" becomes "manewr2". A second pass changes nothing
    // then, because the result is no longer the bare word. An invalid slot leaves the number as it
    // was.
    if (JestManewr(numer) && SlotWazny(slot)) numer = "manewr" + S.TorySzl[static_cast<size_t>(slot)].Nazwa;
}

// True when the number belongs to a train the station itself is to send, whether it still waits in
// the common queue or already stands in the queue of a used track. The player's requests and
// departure reports rely on this to turn such numbers away.
bool TPostR::PociagStacji(const std::string& numer) const
{
    for (const TPRPoc& p : S.KolejkaOdj)
        if (SameTextPL(p.Numer, numer)) return true;
    for (const TPRTor& t : S.TorySzl) {
        if (!t.Uzyty) continue;
        for (const TPRPoc& p : t.Pociagi)
            if (SameTextPL(p.Numer, numer)) return true;
    }
    return false;
}

void TPostR::AktyBlokowe(int32_t n)
{
    const TPRTor& t = S.TorySzl[static_cast<size_t>(n)];
    // Nothing is scheduled without a line block, or when SprMO already holds for the track.
    if (!t.Blok || SprMO(n)) return;
    const std::string slot = std::to_string(n);
    if (t.LiczbaOds < 0) {
        Zaplanuj(8, (2 + Random(2)) * 1000, slot, "", "");
        // Widening before taking the absolute value keeps the lowest int32_t from overflowing, and
        // the product stays in 64 bits until it is clamped. With LiczbaOds -3 the delay is 5 * 3 +
        // 13 = 28 seconds plus the random part, well behind the event of kind 8 above.
        const int64_t ods = std::llabs(static_cast<int64_t>(t.LiczbaOds));
        if (!t.BlokA) Zaplanuj(13, ClampToInt32((5 * ods + 13 + Random(10)) * 1000), slot, "", "");
    } else if (!t.BlokA) {
        Zaplanuj(13, (20 + Random(10)) * 1000, slot, "", "");
    }
}

void TPostR::OdwolajSn(int32_t n, size_t w)
{
    TPRPoc& p = S.TorySzl[static_cast<size_t>(n)].Pociagi[w];
    // The flag makes the recall happen once per announcement. It is cleared even when SnPodpiete()
    // is false, in which case nothing is scheduled.
    if (!p.ZglSn) return;
    const std::string numer = p.Numer;
    p.ZglSn = false;
    if (SnPodpiete()) {
        Log("Odw tfsn " + numer);
        ZaplanujZatrzymanySn(numer);
    }
}

void TPostR::ZatrzymajPociag(int32_t n, size_t w, const std::string& numer)
{
    // Takes back everything that a given permission set on the queue entry. Zatrz and ZadPozw are
    // left to the caller: TelZatrzymac sets both beforehand, while TelStoj leaves them as they
    // are.
    TPRPoc& p = S.TorySzl[static_cast<size_t>(n)].Pociagi[w];
    p.Pozw = false;
    p.OdjZapow = false;
    p.WblZad = false;
    p.NmpZapl = false;
    // The numer argument may refer to the entry's own Numer, as it does when TelStoj calls, so the
    // entry must stay in place until this call is done.
    Zaplanuj(6, 3000 + Random(2000), numer, "", "");
    Zaplanuj(9, (10 + Random(2)) * 1000, std::to_string(n), "", "");
    OdwolajSn(n, w);
}

void TPostR::KasujPozwolenie(int32_t n, const std::string& numer, int32_t T30, const std::string& Klucz30)
{
    const std::string slot = std::to_string(n);
    // Kinds 11 and 12 are matched by their first key against the train number, kind 14 by the slot
    // number. A kind 14 key that does not parse as a number is kept.
    UsunZdarzeniaGdy([&](const TPROdp& z) {
        if (z.Rodzaj == 11 || z.Rodzaj == 12) return SameTextPL(z.Klucz1, numer);
        int32_t k = -1;
        return z.Rodzaj == 14 && TryStrToInt(z.Klucz1, k) && k == n;
    });
    // Clearing the state and the timer together stops DrugiAutomat, which acts only while TTrybP
    // is above zero. Without this the station would still carry the old request through.
    TPRTor& t = S.TorySzl[static_cast<size_t>(n)];
    t.NumerPoz.clear();
    t.TrybP = 0;
    t.TTrybP = 0;
    // An entry under way is called off.
    if (t.Tryb >= 8 && t.Tryb <= 10) Zaplanuj(30, T30, slot, Klucz30, "");
}

bool TPostR::KontrolaKolizji(int32_t s, std::string& X)
{
    // With ZMK set there is no conflict, no train is held and X keeps the value it came with.
    if (S.TorySzl[static_cast<size_t>(s)].ZMK) return false;
    bool zatrzymany = false;
    // Trains of the station holding permission on this track are held.
    std::vector<std::string> doZatrzymania;
    // The numbers are copied out first, because TelZatrzymac below changes the very entries this
    // loop reads.
    for (const TPRPoc& p : S.TorySzl[static_cast<size_t>(s)].Pociagi)
        if (p.Pozw) doZatrzymania.push_back(p.Numer);
    for (const std::string& numer : doZatrzymania) {
        TelZatrzymac(numer);
        zatrzymany = true;
    }
    const TPRTor& t = S.TorySzl[static_cast<size_t>(s)];
    // X names the train already on the line. It may come out empty although the result is true,
    // when the only conflict was a permission that has just been withdrawn.
    X = !t.NumerWj.empty() ? t.NumerWj : t.NumerP;
    return zatrzymany || !t.NumerWj.empty() || !t.NumerP.empty();
}

// ---- The player asks permission ----

void TPostR::TelZadaniePoz(const std::string& numer, const std::string& tor, bool toKm)
{
    KasujKoniec();
    UsunZdarzeniaGdy([](const TPROdp& z) { return z.Rodzaj == 4 || z.Rodzaj == 10 || z.Rodzaj == 24; });
    std::string nr = UsunOdstepy(numer);
    const std::string nazwa = UsunOdstepy(tor);
    // The player cannot ask permission for a train the station is to send, so such a number is
    // questioned just like an empty one.
    if (nr.empty() || PociagStacji(nr)) {
        PytajNumer();
        return;
    }
    // When only one track is in use, ZMK does not rule it out below, as there is no other track to
    // choose.
    const bool jedenTor = LiczbaUzytych() == 1;
    const int32_t n = RozwiazTor(nazwa, [](const TPRTor&) { return true; },
                                 [jedenTor](const TPRTor& t) { return !t.KierW && (!t.ZMK || jedenTor); });
    if (n < 0) {
        PytajTor();
        return;
    }
    // The track name can be appended only once the slot is known. The cut to 64 comes after that,
    // so the limit covers the appended name too.
    RegulaManewru(nr, n);
    UstawNumerPoz2(n, "");
    nr = KeepLeft(nr, 64);

    TPRTor& t = S.TorySzl[static_cast<size_t>(n)];
    // A number already recorded on this track marks a repeated request: it passes several of the
    // refusals below and is not entered a second time.
    const bool naLiscie = std::find(t.Numery.begin(), t.Numery.end(), nr) != t.Numery.end() || t.NumerSzl == nr;
    const bool zajety = std::any_of(t.Pociagi.begin(), t.Pociagi.end(), [](const TPRPoc& p) { return p.Pozw; });
    // The order of the tests matters. A station's train holding permission refuses even under ZMK,
    // and ZMK then accepts before the line's state is looked at.
    const auto decyzja = [&]() {
        if (!t.Uzyty || zajety) return false;
        if (t.ZMK) return true;
        if (t.Tryb >= 1 && t.Tryb <= 4 && !naLiscie) return false;
        if (!t.NumerWj.empty() || !t.NumerP.empty()) return false;
        // A run to a km point keeps others off the track, except a repeat of itself, or a second
        // such run when both numbers contain "rob".
        if (!t.NumerSzl.empty() && !naLiscie && !(toKm && ZawieraPL(t.NumerSzl, "rob") && ZawieraPL(nr, "rob")))
            return false;
        // LiczbaOds is the number of trains that fit, at least one. With 2, a second train is
        // accepted while one is listed; a third needs state 12, where the first is about to leave
        // the list through Przyjazd. A negative value counts as 1 here but may still pass further
        // down, so with -3 a second train can follow.
        const size_t ods = static_cast<size_t>(std::max(1, t.LiczbaOds));
        if (ods > t.Numery.size() || (ods == t.Numery.size() && t.Tryb == 12)) return true;
        if (naLiscie) return true;
        if (t.LiczbaOds >= 0 || t.TZP) return false;
        return !t.R2K || !t.Blok1Kier;
    };

    if (decyzja()) {
        if (toKm) {
            // A run to a km point is kept apart from the trains in Numery, and one already
            // recorded there is not overwritten.
            if (t.NumerSzl.empty()) t.NumerSzl = nr;
        } else if (!naLiscie) {
            t.Numery.push_back(nr);
        }
        t.NumerPrzej.clear();
        t.GodzPrzej.clear();
        // These three fields start DrugiAutomat: when the timer runs out, state 1 gives the spoken
        // answer and state 2 the block permission.
        t.NumerPoz = nr;
        t.TrybP = 1;
        t.TTrybP = (4 + Random(3)) * 1000;
        // On an automatic block the station sends AZK ahead of its answer.
        if (t.Blok && t.LiczbaOds < 0 && SprSZ(n, 0) && SprOP(n))
            Zaplanuj(14, S.TorySzl[static_cast<size_t>(n)].TTrybP - 2000, std::to_string(n), "", "");
        return;
    }
    // Refused because of the train in the way.
    std::string bd = !t.NumerWj.empty()    ? t.NumerWj
                     : !t.NumerSzl.empty() ? t.NumerSzl
                     : !t.NumerP.empty()   ? t.NumerP
                     : !t.Numery.empty()   ? t.Numery.front()
                                           : std::string();
    // Last resort for the name: a station's train holding permission, the last such in the queue
    // if there are several. The name may still stay empty, and the refusal is scheduled all the
    // same.
    if (bd.empty())
        for (const TPRPoc& p : t.Pociagi)
            if (p.Pozw) bd = p.Numer;
    Zaplanuj(7, 3000 + Random(2000), nr, bd, "");
}

// ---- The player gives and withdraws permission ----

bool TPostR::TelDaniePoz(const std::string& numer, bool odpowiedz)
{
    KasujKoniec();
    // A collects a station's train that stands in the way and B a train of the player's. They are
    // kept apart because the answers at the end differ.
    std::string A;
    std::string B;
    const int32_t d = 3000 + Random(1000);
    const std::string nr = UsunOdstepy(numer);
    bool wziete = false;
    for (size_t s = 0; s < S.TorySzl.size() && !wziete; ++s) {
        if (!S.TorySzl[s].Uzyty) continue;
        const int32_t n = static_cast<int32_t>(s);
        // The search ends at the first matching entry that can take the permission, so one call
        // grants at most one.
        for (size_t w = 0; w < S.TorySzl[s].Pociagi.size() && !wziete; ++w) {
            if (!SameTextPL(S.TorySzl[s].Pociagi[w].Numer, nr)) continue;
            UstawNumerPoz2(n, "");
            TPRTor& t = S.TorySzl[s];
            if (!t.ZMK) {
                // A later assignment replaces an earlier one.
                if (!t.NumerP.empty()) A = t.NumerP;
                if (!t.NumerSzl.empty()) B = t.NumerSzl;
                // A train of the station's ahead on an automatic block may be followed.
                if (!t.NumerWj.empty() && !(SprMO(n) && t.LiczbaOds < 0 && !t.TZP && (!t.R2K || !t.Blok1Kier)))
                    A = t.NumerWj;
                if (!t.Numery.empty()) B = t.Numery.front();
            }
            // A blocked entry is left untouched, and the names found remain for choosing the
            // answer below.
            if (!A.empty() || !B.empty()) continue;

            TPRPoc& p = S.TorySzl[s].Pociagi[w];
            p.Pozw = true;
            p.Zatrz = false;
            TPRTor& t2 = S.TorySzl[s];
            t2.TPozw = (25 + Random(6)) * 1000;
            t2.NumerPrzyj.clear();
            t2.GodzPrzyj.clear();
            if (t2.Krotki) {
                // A short track: the departure time is announced.
                const double h = S.Czas + (std::max(0.0, -static_cast<double>(p.TOdj)) + 30000.0) / 86400000.0;
                // The delay starts from d, the delay of the plain answer, and adds at least two
                // seconds, so the confirmation comes before the announced time.
                Zaplanuj(p.DoKm ? 29 : 28, d + 2000 + Random(1000), p.Numer, t2.Nazwa, TimeToHM(h));
                p.OdjZapow = true;
            }
            AktyBlokowe(n);
            wziete = true;
            const std::string slot = std::to_string(n);
            // A waiting event of kind 39 for this slot is only ever brought forward. The minimum
            // keeps one that is already due sooner.
            for (TPROdp& z : S.Zdarzenia)
                if (z.Rodzaj == 39 && z.Klucz1 == slot) z.T = std::min(z.T, (8 + Random(5)) * 1000);
        }
    }
    // Permission repeated for a train that is already on the line also counts as success, provided
    // no train of the player's is in the way.
    const bool wynik = wziete || (SameTextPL(nr, A) && B.empty());
    if (odpowiedz) {
        if (wynik) Zaplanuj(2, d, "", "", "");
        else if (!B.empty()) Zaplanuj(33, d, nr, B, "");  // cannot send because of the player's train
        else Zaplanuj(4, d, "", "", "");
    }
    return wynik;
}

void TPostR::TelStoj(const std::string& numer)
{
    KasujKoniec();
    const std::string nr = UsunOdstepy(numer);
    // Runs over all slots, used or not, before the search, since the track concerned is not known
    // yet.
    for (size_t s = 0; s < S.TorySzl.size(); ++s) UstawNumerPoz2(static_cast<int32_t>(s), "");
    for (size_t s = 0; s < S.TorySzl.size(); ++s) {
        if (!S.TorySzl[s].Uzyty) continue;
        for (size_t w = 0; w < S.TorySzl[s].Pociagi.size(); ++w) {
            const TPRPoc& p = S.TorySzl[s].Pociagi[w];
            // Only a train for which permission was requested can be refused. If it had not been
            // granted, a confirmation is enough; otherwise it has to be withdrawn.
            if (!p.ZadPozw || !SameTextPL(p.Numer, nr)) continue;
            if (p.Pozw) ZatrzymajPociag(static_cast<int32_t>(s), w, p.Numer);
            else Potwierdz();
            return;
        }
    }
    PytajNumer();
}

// ---- Held trains ----

void TPostR::TelZatrzymac(const std::string& numer)
{
    KasujKoniec();
    const std::string nr = UsunOdstepy(numer);
    bool znaleziony = false;
    for (size_t s = 0; s < S.TorySzl.size() && !znaleziony; ++s) {
        if (!S.TorySzl[s].Uzyty) continue;
        const int32_t n = static_cast<int32_t>(s);
        for (size_t w = 0; w < S.TorySzl[s].Pociagi.size(); ++w) {
            if (!SameTextPL(S.TorySzl[s].Pociagi[w].Numer, nr)) continue;
            UstawNumerPoz2(n, "");
            TPRTor& t = S.TorySzl[s];
            // NumerOdj is the train chosen for departure. Only for that one does the track's own
            // state decide how it is stopped.
            const bool wybrany = SameTextPL(t.NumerOdj, nr);
            if (t.Tryb == 1 && wybrany) {
                // The exit route is released.
                t.Tryb = 2;
                // CzasToru carries on from state 2 when this runs out: it moves the track to state
                // 3 and later calls ZatrzymanoOdjazd.
                t.TTryb = (5 + Random(6)) * 1000;
            } else if (!((t.Tryb == 2 || t.Tryb == 3) && wybrany)) {
                // In states 2 and 3 the chosen train is already being stopped and needs nothing
                // more. Any other is marked as held and as still asking, which lets TelStoj find
                // it and a later TelDaniePoz release it.
                TPRPoc& p = t.Pociagi[w];
                p.Zatrz = true;
                p.ZadPozw = true;
                ZatrzymajPociag(n, w, nr);
            }
            znaleziony = true;
        }
        if (znaleziony) break;
        TPRTor& t = S.TorySzl[s];
        if (SameTextPL(t.NumerWj, nr) || SameTextPL(t.NumerP, nr)) {
            // The train has already left.
            Zaplanuj(31, 3000 + Random(2000), nr, t.Nazwa, "");
            znaleziony = true;
        } else if (!t.Numery.empty() && SameTextPL(t.Numery.front(), nr)) {
            // Only the player's train at the head of the list is considered. Its permission is
            // cancelled, but the number stays in Numery; TelZatrzymany is what removes it.
            KasujPozwolenie(n, nr, (5 + Random(3)) * 1000, "1");
            Potwierdz();
            znaleziony = true;
        }
    }
    if (!znaleziony) PytajNumer();
}

bool TPostR::TelZatrzymany(const std::string& numer)
{
    KasujKoniec();
    std::string nr = UsunOdstepy(numer);
    // The bare word stands for whatever shunting run is recorded. If several used tracks hold one,
    // the last track's number is taken.
    if (JestManewr(nr))
        for (const TPRTor& t : S.TorySzl)
            if (t.Uzyty && ZawieraPL(t.NumerSzl, "manewr")) nr = t.NumerSzl;
    bool znaleziony = false;
    for (size_t s = 0; s < S.TorySzl.size(); ++s) {
        if (!S.TorySzl[s].Uzyty) continue;
        TPRTor& t = S.TorySzl[s];
        bool tutaj = false;
        if (SameTextPL(t.NumerSzl, nr)) {
            t.NumerSzl.clear();
            tutaj = true;
        }
        // Counting down lets entries be removed without skipping any, so duplicates go as well. An
        // empty list ends the loop at once.
        for (size_t i = t.Numery.size(); i-- > 0;) {
            if (SameTextPL(t.Numery[i], nr)) {
                UsunPrzenoszac(t.Numery, i);
                tutaj = true;
            }
        }
        // The permission procedure is reset only on a track that held the
        // train, so that another track's procedure goes on.
        if (tutaj) KasujPozwolenie(static_cast<int32_t>(s), nr, (10 + Random(6)) * 1000, "");
        // The search goes on after a match, so the number is cleared from every used track that
        // holds it.
        znaleziony = znaleziony || tutaj;
    }
    if (znaleziony) Potwierdz();
    else PytajNumer();
    return znaleziony;
}

// ---- Arrival of the station's train ----

bool TPostR::SprawdzNumer(const std::string& numer, bool odpowiedz)
{
    KasujKoniec();
    const std::string nr = UsunOdstepy(numer);
    // Freeing a run to a km point also ends the permission procedure, which may still be under way
    // for that run.
    const auto zwolnijSzl = [](TPRTor& t) {
        t.NumerSzl.clear();
        t.NumerPoz.clear();
        t.TrybP = 0;
        t.TTrybP = 0;
    };
    bool znaleziony = false;
    for (TPRTor& t : S.TorySzl) {
        if (!t.Uzyty || znaleziony) continue;
        if (SameTextPL(t.NumerSzl, nr)) {
            zwolnijSzl(t);
            znaleziony = true;
        } else if (SameTextPL(t.NumerP, nr)) {
            t.NumerP.clear();
            znaleziony = true;
        } else if (SameTextPL(t.NumerWj, nr)) {
            // The passing is noted for LiczbaOds above zero, the same rule ZboczaZajetosci follows
            // when the line block releases the train.
            if (t.LiczbaOds > 0) {
                t.NumerPrzej = t.NumerWj;
                t.GodzPrzej = TimeToHM(S.Czas);
            }
            t.NumerWj.clear();
            // A zero timer keeps PytanieCoZ from asking about a train that has now been reported.
            t.TCoZ = 0;
            znaleziony = true;
        }
    }
    // A report of an unknown number frees a run to a km point.
    for (TPRTor& t : S.TorySzl) {
        // Reached only when no track holds the number. The first recorded run is then freed, so at
        // most one track changes.
        if (znaleziony) break;
        if (t.Uzyty && !t.NumerSzl.empty()) {
            zwolnijSzl(t);
            znaleziony = true;
        }
    }
    // Numery2 keeps the last eight trains the line block released by itself. A late report of one
    // of them is confirmed and changes nothing.
    for (const TPRTor& t : S.TorySzl) {
        if (znaleziony) break;
        if (t.Uzyty)
            for (const std::string& z : t.Numery2)
                if (SameTextPL(z, nr)) znaleziony = true;
    }
    if (odpowiedz) {
        if (znaleziony) Potwierdz();
        else PytajNumer();
    }
    return znaleziony;
}

// ---- The player's departure report ----

bool TPostR::TelOdjazd(const std::string& numer, const std::string& tor, bool odpowiedz)
{
    // Holds the slot on which this report newly recorded the train. It stays at -1 when the train
    // was already known there, and then no permission step is started at the end.
    int32_t t = -1;
    KasujKoniec();
    std::string X;
    bool konflikt = false;
    bool ok = false;
    UsunZdarzeniaGdy([](const TPROdp& z) { return z.Rodzaj == 4 || z.Rodzaj == 10 || z.Rodzaj == 24; });
    std::string nr = UsunOdstepy(numer);
    const std::string nazwa = UsunOdstepy(tor);
    // With a track given, its name is appended here, which keeps RegulaManewru from appending it
    // again later. Without one, the recorded shunting run is taken.
    if (JestManewr(nr)) {
        if (!nazwa.empty()) {
            nr += nazwa;
        } else {
            for (const TPRTor& s : S.TorySzl)
                if (s.Uzyty && ZawieraPL(s.NumerSzl, "manewr")) nr = s.NumerSzl;
        }
    }
    nr = KeepLeft(nr, 64);
    const bool wlasny = PociagStacji(nr);

    // Records the train on slot s as going towards the station: in Numery,
    // or as the one run to a km point (Szl 1: when none is recorded yet;
    // Szl 2: in its place).
    const auto zapisz = [&](int32_t s, int Szl) {
        TPRTor& z = S.TorySzl[static_cast<size_t>(s)];
        // With Szl 1 and a run already recorded, the number goes to Numery instead, so the earlier
        // run is not lost.
        if (Szl == 2 || (Szl == 1 && z.NumerSzl.empty())) z.NumerSzl = nr;
        else z.Numery.push_back(nr);
        z.NumerPrzej.clear();
        z.GodzPrzej.clear();
        // State 11 is waiting for a train to appear on the line. The new timer lets PociagNaSzlaku
        // run soon, now that there is one.
        if (z.Tryb == 11) z.TTryb = (7 + Random(4)) * 1000;
        std::string x;
        // The check comes after recording, so the train stays on the track even when there is a
        // conflict. A conflict only holds back the entry and changes the answer.
        if (KontrolaKolizji(s, x)) {
            konflikt = true;
            X = x;
        }
        if (WjazdOdRazu && !konflikt) PrzygotujWjazd(nr, s, false);
    };

    // The track was named, so the report is trusted over earlier records: the number is taken off
    // every other track and entered on this one.
    if (!wlasny && !nazwa.empty()) {
        for (const TPRTor& s : S.TorySzl)
            if (SameTextPL(s.Nazwa, nazwa)) ok = true;
        if (ok) {
            // Recorded on another track: the report corrects it.
            bool toKm = false;
            for (TPRTor& s : S.TorySzl) {
                if (SameTextPL(s.Nazwa, nazwa)) continue;
                // Must be read before NumerSzl is cleared below. It carries over to the new track
                // that the train was a run to a km point.
                if (s.NumerSzl == nr) toKm = true;
                if (SameTextPL(s.NumerSzl, nr)) {
                    Log("KorT " + nr);
                    s.NumerSzl.clear();
                }
                for (size_t i = s.Numery.size(); i-- > 0;) {
                    if (!SameTextPL(s.Numery[i], nr)) continue;
                    Log("KorT " + nr);
                    UsunPrzenoszac(s.Numery, i);
                }
            }
            for (size_t i = 0; i < S.TorySzl.size(); ++i) {
                if (!SameTextPL(S.TorySzl[i].Nazwa, nazwa)) continue;
                const int32_t s = static_cast<int32_t>(i);
                RegulaManewru(nr, s);
                UstawNumerPoz2(s, "");
                const TPRTor& z = S.TorySzl[i];
                const bool znany = SameTextPL(z.NumerSzl, nr) ||
                                   std::any_of(z.Numery.begin(), z.Numery.end(),
                                               [&nr](const std::string& x) { return SameTextPL(x, nr); });
                // A train already recorded on the named track is not entered twice, and no
                // collision check is made for it.
                if (znany) continue;
                t = s;
                zapisz(s, toKm || ZawieraPL(nr, "manewr") ? 1 : 0);
            }
        }
    } else if (!wlasny) {
        for (const TPRTor& s : S.TorySzl) {
            if (SameTextPL(s.NumerSzl, nr)) ok = true;
            for (const std::string& x : s.Numery)
                if (SameTextPL(x, nr)) ok = true;
        }
        // With no track named, a number recorded anywhere is simply accepted. Only an unknown one
        // needs a track found for it, and if none can be settled the player is asked for it.
        if (!ok) {
            const bool jedenTor = LiczbaUzytych() == 1;
            const int32_t s = RozwiazTor("", [](const TPRTor&) { return true; },
                                         [jedenTor](const TPRTor& z) { return !z.KierW && (!z.ZMK || jedenTor); });
            ok = s >= 0;
            if (ok) {
                t = s;
                RegulaManewru(nr, s);
                UstawNumerPoz2(s, "");
                // Here a shunting run replaces whatever run was recorded, unlike in the branch
                // with a named track.
                zapisz(s, ZawieraPL(nr, "manewr") ? 2 : 0);
            }
        }
    }
    // Once the player has reported a departure, the questions scheduled by Przyjazd and by
    // ZboczaZajetosci have no purpose. They are dropped even if the track could not be settled.
    if (!wlasny) UsunZdarzeniaGdy([](const TPROdp& z) { return z.Rodzaj == 10 || z.Rodzaj == 15; });

    if (odpowiedz) {
        if (wlasny) {
            PytajNumer();
        } else if (konflikt) {
            Zaplanuj(7, 3000 + Random(2000), nr, X, "1");  // asks to hold the player's train
        } else if (ok) {
            Potwierdz();
            if (t >= 0) {
                TPRTor& z = S.TorySzl[static_cast<size_t>(t)];
                // An idle procedure enters DrugiAutomat directly at state 2, skipping the spoken
                // answer. With LiczbaOds -12 the wait is 12 + 2 = 14 seconds plus the random part;
                // with -3 the lower limit of 9 applies.
                if (z.Wbl && z.TTrybP == 0) {
                    z.TrybP = 2;
                    const int64_t ods = std::llabs(static_cast<int64_t>(z.LiczbaOds));
                    z.TTrybP = ClampToInt32((std::max<int64_t>(ods + 2, 9) + Random(3)) * 1000);
                }
            }
        } else {
            PytajTor();
        }
    }
    // The result does not depend on odpowiedz, which only controls whether an answer is scheduled.
    return !wlasny && !konflikt && ok;
}
