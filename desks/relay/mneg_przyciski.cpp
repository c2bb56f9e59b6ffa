// The route-interlocking relay desk's buttons: points, routes from a signal,
// route release, substitute signals, automatic routes, NO and NP elements,
// areas with their consent and its withdrawal, track-circuit resets, points
// release buttons, position buttons and the board; the desk's step with the
// console command "MNEG", the bell, the sounds and the summary elements.

#include <algorithm>

#include "core/resources.h"
#include "core/utils.h"
#include "desks/relay/mneg.h"

// ---- Classification ----

void TMNEG::RozpoznajPrzycisk(const std::string& Nazwa, int32_t& Element, TMNEGRodzajPrz& Rodzaj) const
{
    // GetMZG is not const, so the const_cast lets this const method call it; the body below only
    // reads names and properties.
    TMZG& m = const_cast<TMNEG*>(this)->GetMZG();
    Element = -1;
    Rodzaj = przBrak;
    if (Nazwa.empty()) return;
    // There is no break here, so if two points elements name the same button the last one is kept.
    // A match in this loop also outranks signals, NO, NP and sections, since the method returns
    // before looking at them.
    for (int32_t n = 0; n < m.FLiczbaZW(); ++n) {
        const std::string prz = m.FWlascZW(n, "prz");
        // Points whose "prz" is "5" answer to button "5" as przZwr and to button "kr5" as
        // przKrZwr.
        if (prz == Nazwa) {
            Element = n;
            Rodzaj = przZwr;
        } else if ("kr" + prz == Nazwa) {
            Element = n;
            Rodzaj = przKrZwr;
        }
    }
    if (Rodzaj != przBrak) return;

    // Release and automatic-route buttons may be shared: -2 for several.
    auto wspolny = [&Element](int32_t s) { Element = Element == -1 ? s : -2; };
    for (int32_t s = 0; s < m.FLiczbaSygn(); ++s) {
        if (m.FWlascSygn(s, "przsz") == Nazwa) {
            Element = s;
            Rodzaj = przSz;
        } else if (m.FWlascSygn(s, "przs") == Nazwa) {
            Element = s;
            Rodzaj = przStart;
        } else if (m.FWlascSygn(s, "przz") == Nazwa) {
            // The first match stores the index, the second turns it into -2, and later ones leave
            // it there: signals 3, 7 and 9 on one button give 3, -2, -2. This needs Element to be
            // still -1 when the first match comes. DlaZwolnienia finds the sharers again by name.
            wspolny(s);
            Rodzaj = przZwolnij;
        } else if (m.FWlascSygn(s, "przsm") == Nazwa || m.FWlascSygn(s, "przsmo") == Nazwa) {
            Element = s;
            Rodzaj = przStartM;
        } else if (m.FWlascSygn(s, "przzm") == Nazwa) {
            wspolny(s);
            Rodzaj = przZwolnijM;
        } else if ("sm" + m.FNazwaSygn(s) == Nazwa && m.FWlascSygn(s, "sm") == "1") {
            // The automatic-route button has no property of its own: its name is "sm" plus the
            // signal's name, and it counts just for signals with "sm" set to "1".
            wspolny(s);
            Rodzaj = przSamoczynny;
        }
    }
    if (Rodzaj != przBrak) return;

    // A name known both as NO and as NP is taken as NO, because this test returns first.
    if (m.FNrNO(Nazwa) >= 0) {
        Element = m.FNrNO(Nazwa);
        Rodzaj = przNO;
        return;
    }
    if (m.FNrNP(Nazwa) >= 0) {
        Element = m.FNrNP(Nazwa);
        Rodzaj = przNP;
        return;
    }
    // Sections come last and use the same -1 and -2 rule; Element is still -1 here, as the earlier
    // passes have matched nothing.
    for (int32_t k = 0; k < m.FLiczbaSekc(); ++k) {
        if (m.FWlascSekc(k, "przz") != Nazwa) continue;
        wspolny(k);
        Rodzaj = przZwolnijSekc;
    }
}

void TMNEG::DlaZwolnienia(const std::string& Nazwa, int32_t Element, TMNEGRodzajPrz Rodzaj,
                          const std::function<void(int32_t)>& Akcja)
{
    TMZG& m = GetMZG();
    // Only the three release kinds carry the -2 meaning; for other kinds the action is not called
    // at all.
    if (Rodzaj != przZwolnij && Rodzaj != przZwolnijM && Rodzaj != przZwolnijSekc) return;
    if (Element >= 0) {
        Akcja(Element);
        return;
    }
    // -1 means that nothing was recognised, so it must not start a search through the elements.
    if (Element != -2) return;
    if (Rodzaj == przZwolnijSekc) {
        for (int32_t k = 0; k < m.FLiczbaSekc(); ++k)
            if (m.FWlascSekc(k, "przz") == Nazwa) Akcja(k);
        return;
    }
    // The key must be the one RozpoznajPrzycisk matched. With the wrong key a train-route release
    // button would reach the signals that name it for shunting release, or none.
    const char* klucz = Rodzaj == przZwolnij ? "przz" : "przzm";
    for (int32_t s = 0; s < m.FLiczbaSygn(); ++s)
        if (m.FWlascSygn(s, klucz) == Nazwa) Akcja(s);
}

// ---- Points ----

void TMNEG::PrzestawZwrPrzycisk(int32_t n, bool Plus, bool Minus, bool DoPola)
{
    TPulpit& p = PulpitNast();
    // An index outside FPmZwr counts as points without a release button, the same as a stored -1.
    const int32_t pm = n >= 0 && static_cast<std::size_t>(n) < FPmZwr.size() ? FPmZwr[static_cast<std::size_t>(n)] : -1;
    // Points that have a release button on the desk react to their own button just while the
    // release button is pulled out; otherwise the command is dropped here.
    if (pm >= 0 && !p.PrzWyciagniety(pm)) return;
    // When pm is valid, the line above has already proved it pulled out, so the command is forced.
    // Without one, a pulled-out button named "piz" plus the points' "prz" does the same: for "5"
    // it is "piz5".
    const bool wymus = pm >= 0 || p.PrzWyciagniety(p.NrPrz("piz" + GetMZG().FWlascZW(n, "prz")));
    TMNBazPG::PrzestawZwr(n, Plus, Minus, DoPola, wymus, false);
}

// This path goes straight to the base with every flag true, so the release-button test of
// PrzestawZwrPrzycisk does not apply to it.
void TMNEG::PrzestawZwr(int32_t n, bool Plus, bool Minus) { TMNBazPG::PrzestawZwr(n, Plus, Minus, true, true, true); }

// ---- Areas ----

void TMNEG::WlaczRejon(int32_t r)
{
    // The index r is not checked here; PulpitWcisn passes its own loop index over FRejony, which
    // is in range.
    TMZG& m = GetMZG();
    const TMNEGRejon& rej = FRejony[static_cast<std::size_t>(r)];
    // The group string names the outer area first and then its inner ones: area A holding B and C
    // gives "A,B,C". The same string goes with every call below.
    std::string grupa = m.FNazwaRejonMan(r);
    for (const int32_t w : rej.Wewn) grupa.append(",").append(m.FNazwaRejonMan(w));
    // This first pass, with true as the last argument, asks for every inner area and then the
    // outer one. A single refusal ends the method before the second pass, so the group is not left
    // half switched on.
    for (const int32_t w : rej.Wewn)
        if (!m.UstawRejonMan(w, true, grupa, true)) return;
    if (!m.UstawRejonMan(r, true, grupa, true)) return;
    // The second pass repeats the calls in the same order with false as the last argument. Its
    // answers are not looked at, as the first pass has already obtained consent for the whole
    // group.
    for (const int32_t w : rej.Wewn) m.UstawRejonMan(w, true, grupa, false);
    m.UstawRejonMan(r, true, grupa, false);
}

void TMNEG::ZakonczZabieranie(TMNEGRejon& r)
{
    TPulpit& p = PulpitNast();
    // The flag and the time are cleared together. If the time were left running, Krok would later
    // see it expire and switch off an area whose withdrawal had already been ended.
    r.Zabieranie = false;
    r.CzasZabierania = 0;
    p.KnWylacz(r.KnZabierz);
    p.SzWylacz(r.SzZabierz);
}

// ---- Track-circuit resets ----

bool TMNEG::ZerujItWyc(const std::string& Nazwa)
{
    // The first entry with this button wins. The true answer tells PulpitWyc that the button is
    // taken, so it is not classified further.
    for (const TMNEGZerIt& z : FZerIt) {
        if (z.Przycisk != Nazwa) continue;
        GetIntfUZ().ItZeruj(z.It, false);
        PulpitNast().LnWlacz(z.Ln);
        return true;
    }
    return false;
}

bool TMNEG::ZerujItZwoln(const std::string& Nazwa)
{
    // Releasing the button just switches off the counter that ZerujItWyc switched on; the track
    // circuit itself is not touched again.
    for (const TMNEGZerIt& z : FZerIt) {
        if (z.Przycisk != Nazwa) continue;
        PulpitNast().LnWylacz(z.Ln);
        return true;
    }
    return false;
}

// ---- Button events ----

void TMNEG::PulpitWcisn(int32_t n)
{
    TMZG& m = GetMZG();
    TPulpit& p = PulpitNast();
    const std::string N = p.NazwaPrz(n);
    // The crossings are asked only if the line blocks did not take the button, since || stops at
    // the first true.
    const bool wziety = BLWcisn(N) || PrzejWcisn(N);

    bool rejonowy = false;
    int32_t czas = -1;  // one draw per press, the same for every area
    for (std::size_t i = 0; i < FRejony.size(); ++i) {
        TMNEGRejon& r = FRejony[i];
        // An area button is still classified below even when a line block or crossing has taken
        // the press.
        if (n == r.PrzZgoda || n == r.PrzZabierz || n == r.PrzZwolnij) rejonowy = true;
        // Pressing the consent button of an area that is already on does nothing, so the group is
        // not requested twice.
        if (n == r.PrzZgoda && !m.FStanRejonMan(static_cast<int32_t>(i))) WlaczRejon(static_cast<int32_t>(i));
        // A second press during a running withdrawal does not restart its time or draw a new one.
        if (n == r.PrzZabierz && !r.Zabieranie) {
            // czas stays -1 until an area needs it. If Random gives 3500, each area started by
            // this press gets 11500, so areas sharing the button run out together.
            if (czas < 0) czas = 8000 + Random(12000);
            r.Zabieranie = true;
            r.CzasZabierania = czas;
            p.KnMigaj(r.KnZabierz, 0);
            p.SzMigaj(r.SzZabierz, 1, 0);
        }
    }

    int32_t el = -1;
    TMNEGRodzajPrz rodzaj = przBrak;
    if (!wziety || rejonowy) RozpoznajPrzycisk(N, el, rodzaj);
    // el is a signal's index just for the signal kinds, so s has a meaning only in their cases.
    const TMZGStanSygn s = m.FStanSygn(el);
    switch (rodzaj) {
    case przZwr: PrzestawZwrPrzycisk(el, true, false, true); break;
    case przStart:
        // The order matters: an active FPN takes the press before the signal does. Otherwise a
        // signal with a set train route goes through StojSygn with true, and one without such a
        // route starts setting one.
        if (FPN->Czynny())
            FPN->Wcisniecie();
        else if (s.UtwP && s.UtwPoc)
            m.StojSygn(m.FModulSygn(el), true);
        else
            m.NastawPrzebZSygn(m.FModulSygn(el), false, false, false);
        break;
    case przStartM:
        if (FPN->CzynnyManewrowe())
            FPN->Wcisniecie();
        else if (s.UtwP && s.UtwMan && !s.UtwPoc)
            m.StojSygn(m.FModulSygn(el), true);
        else
            m.NastawPrzebZSygn(m.FModulSygn(el), true, false, false);
        break;
    case przSz: m.UstawSzSygn(el, false, false); break;
    case przNO: m.UstawNO(el, true); break;
    case przNP:
        // Pressing switches an NP element off and pulling switches it on, in PulpitWyc. Testing
        // the state first makes a repeated press harmless to the lamps and the counter.
        if (m.FStanNP(el)) {
            m.UstawNP(el, false);
            const std::string np = m.FNazwaNP(el);
            p.KnWylacz(p.NrKn(np));
            p.SzWylacz(p.NrSz(np));
            p.LnWylacz(p.NrLn(np));
            ZwolnijPrzyciski = true;
        }
        break;
    case przSamoczynny: m.ZwolnijOdSygn(m.FModulSygn(el), true, true, true, false, false); break;
    default: break;
    }
    // Buttons taken by a line block or crossing reach this point as well, because their kind was
    // left at przBrak.
    if (rodzaj == przBrak) FPN->Wcisniecie();
    if (n == FPrzDzkr) ObliczDzwonek();

    UstawPolozenia(n);
    // The suffix is cut to get the board element's name: "abc_on" calls with "abc" and false,
    // while "abc_wn" in PulpitWyc calls with "abc" and true.
    if (rodzaj == przBrak && N.ends_with("_on")) TablNast().UstawBNWgNazwy(N.substr(0, N.size() - 3), false);
}

void TMNEG::PolozenieUstawione(const std::string& Anim, const TMNEGPol& Polozenie)
{
    // Other animations are ignored; for "pn_wl" frame 1 switches FPN on and any other frame
    // switches it off.
    if (Anim == "pn_wl") FPN->Wlacz(Polozenie.Klatka == 1);
}

void TMNEG::PulpitWcisnS(int32_t n)
{
    int32_t el = -1;
    TMNEGRodzajPrz rodzaj = przBrak;
    RozpoznajPrzycisk(PulpitNast().NazwaPrz(n), el, rodzaj);
    // Compared with PulpitWcisn, DoPola is false here, and only points buttons react.
    if (rodzaj == przZwr) PrzestawZwrPrzycisk(el, true, false, false);
}

void TMNEG::PulpitWyc(int32_t n)
{
    TMZG& m = GetMZG();
    TPulpit& p = PulpitNast();
    const std::string N = p.NazwaPrz(n);
    // Pulling has a third taker, the track-circuit resets, asked after line blocks and crossings
    // have both declined.
    const bool wziety = BLWyc(N) || PrzejWyc(N) || ZerujItWyc(N);

    bool rejonowy = false;
    for (std::size_t i = 0; i < FRejony.size(); ++i) {
        TMNEGRejon& r = FRejony[i];
        const int32_t a = static_cast<int32_t>(i);
        if (n == r.PrzZgoda || n == r.PrzZabierz || n == r.PrzZwolnij) rejonowy = true;
        // Pulling the consent button switches off only an area with Ln set; without it the area
        // stays on.
        if (n == r.PrzZgoda && r.Ln && m.FStanRejonMan(a)) m.UstawRejonMan(a, false, "", false);
        // Pulling the withdrawal button while the time runs cancels the withdrawal and leaves the
        // area as it is.
        if (n == r.PrzZabierz && r.Zabieranie) ZakonczZabieranie(r);
        // The release button switches the area off at once, without the delay, using the same
        // "oob" argument as the expired countdown in Krok.
        if (n == r.PrzZwolnij) {
            m.UstawRejonMan(a, false, "oob", false);
            if (r.Zabieranie) ZakonczZabieranie(r);
        }
    }

    // Pulling a points release button moves nothing: it lights its lamps and returns. Its effect
    // comes later, when PrzestawZwrPrzycisk asks whether it is pulled out.
    if (JestPmZwr(n)) {
        p.KnWlacz(p.NrKn(N));
        p.SzWlacz(p.NrSz(N));
        ZwolnijPrzyciski = true;
        return;
    }

    int32_t el = -1;
    TMNEGRodzajPrz rodzaj = przBrak;
    if (!wziety || rejonowy) RozpoznajPrzycisk(N, el, rodzaj);
    const TMZGStanSygn s = m.FStanSygn(el);
    switch (rodzaj) {
    // Pulling asks for minus, pressing in PulpitWcisn for plus.
    case przZwr: PrzestawZwrPrzycisk(el, false, true, true); break;
    case przKrZwr:
        // Coupled points raise the alarm as a pair, so it is cleared for the partner too.
        m.UstawAlarmZW(el, false);
        m.UstawAlarmZW(m.FZWSprz(el), false);
        break;
    case przStart:
        if (s.UtwPoc) m.StojSygn(m.FModulSygn(el), false);
        break;
    case przStartM:
        if (s.UtwMan && !s.UtwPoc) {
            m.StojSygn(m.FModulSygn(el), false);
            // With FManZps set, pulling a shunting start button also releases the route after the
            // signal has been put to stop.
            if (FManZps) m.ZwolnijSekc(m.FModulSygn(el), true);
        }
        break;
    case przZwolnij:
        DlaZwolnienia(N, el, rodzaj, [&m](int32_t x) {
            // The state is read anew for each signal, so a shared button releases just those that
            // hold a train route.
            if (m.FStanSygn(x).UtwPoc) m.ZwolnijSekc(m.FModulSygn(x), true);
        });
        break;
    case przZwolnijM:
        DlaZwolnienia(N, el, rodzaj, [&m](int32_t x) {
            const TMZGStanSygn t = m.FStanSygn(x);
            if (t.UtwMan && !t.UtwPoc) m.ZwolnijSekc(m.FModulSygn(x), true);
        });
        break;
    case przZwolnijSekc:
        DlaZwolnienia(N, el, rodzaj, [&m](int32_t x) {
            const TMZGStanSekc t = m.FStanSekc(x);
            // A section is released only when it is both locked and locked for a train.
            if (t.Utw && t.Poc) m.ZwolnijSekc(m.FModulSekc(x), true);
        });
        break;
    case przSz: m.UstawSzSygn(el, true, false); break;
    case przNO: m.UstawNO(el, false); break;
    case przNP:
        if (!m.FStanNP(el)) {
            m.UstawNP(el, true);
            const std::string np = m.FNazwaNP(el);
            p.KnWlacz(p.NrKn(np));
            p.SzWlacz(p.NrSz(np));
            p.LnWlacz(p.NrLn(np));
            ZwolnijPrzyciski = true;
        }
        break;
    case przSamoczynny: m.ZwolnijOdSygn(m.FModulSygn(el), false, true, false, true, false); break;
    default: break;
    }
    if (rodzaj == przBrak && N.ends_with("_wn")) TablNast().UstawBNWgNazwy(N.substr(0, N.size() - 3), true);
    if (n == FPrzDzkr) ObliczDzwonek();
    OdswiezLiczniki();
}

void TMNEG::PulpitWycS(int32_t n)
{
    // The release buttons here put signals to stop with StojSygn and leave the routes locked;
    // ZwolnijSekc is called from PulpitWyc. The conditions on each element are the same in both
    // methods.
    TMZG& m = GetMZG();
    const std::string N = PulpitNast().NazwaPrz(n);
    int32_t el = -1;
    TMNEGRodzajPrz rodzaj = przBrak;
    RozpoznajPrzycisk(N, el, rodzaj);
    switch (rodzaj) {
    case przZwr: PrzestawZwrPrzycisk(el, false, true, false); break;
    case przZwolnij:
        DlaZwolnienia(N, el, rodzaj, [&m](int32_t x) {
            if (m.FStanSygn(x).UtwPoc) m.StojSygn(m.FModulSygn(x), false);
        });
        break;
    case przZwolnijM:
        DlaZwolnienia(N, el, rodzaj, [&m](int32_t x) {
            const TMZGStanSygn t = m.FStanSygn(x);
            if (t.UtwMan && !t.UtwPoc) m.StojSygn(m.FModulSygn(x), false);
        });
        break;
    case przZwolnijSekc:
        DlaZwolnienia(N, el, rodzaj, [&m](int32_t x) {
            const TMZGStanSekc t = m.FStanSekc(x);
            if (t.Utw && t.Poc) m.StojSygn(m.FModulSekc(x), false);
        });
        break;
    default: break;
    }
}

void TMNEG::PulpitZwoln(int32_t n)
{
    TPulpit& p = PulpitNast();
    const std::string N = p.NazwaPrz(n);
    bool wziety = BLZwoln(N) || PrzejZwoln(N);
    OdswiezLiczniki();
    // The counters are refreshed above whoever took the button, and only then is a track-circuit
    // reset looked for.
    if (!wziety) wziety = ZerujItZwoln(N);
    if (JestPmZwr(n)) {
        p.KnWylacz(p.NrKn(N));
        p.SzWylacz(p.NrSz(N));
        return;
    }
    if (wziety) return;
    int32_t el = -1;
    TMNEGRodzajPrz rodzaj = przBrak;
    RozpoznajPrzycisk(N, el, rodzaj);
    // The points check runs when the "kr" button is let go, while pulling it clears the alarm.
    if (rodzaj == przKrZwr) FKontrolaZwr(el);
}

// ---- Bell and counters ----

void TMNEG::ObliczDzwonek()
{
    FJestAlarm = std::find(FAlarmZW.begin(), FAlarmZW.end(), true) != FAlarmZW.end();
    FDzwAlarm = FJestAlarm;
    // The button's position is compared by exclusive or. With an alarm, pulling it out gives false
    // and silences the bell; once the alarm clears with the button still out, the result turns
    // true and the bell rings until it is pushed back.
    if (FPrzDzkr >= 0) FDzwAlarm = FDzwAlarm != PulpitNast().PrzWyciagniety(FPrzDzkr);
    // The crossing bell is applied last, so the button cannot silence it.
    if (DzwPrzej) FDzwAlarm = true;
}

// ---- The step ----

void TMNEG::Dzwieki()
{
    TPulpit& p = PulpitNast();
    // Jest is the remembered state, passed by reference. The sound is started or stopped only when
    // the wanted state differs from it, not on every step.
    auto dzwiek = [this](const char* Nazwa, bool Wl, bool& Jest) {
        if (Wl == Jest) return;
        Jest = Wl;
        PlaySoundByName(Nazwa, Wl, this);
    };
    // FBuzzer decides whether a line-block alarm sounds as the bell or as the buzzer, so it does
    // not sound as both.
    dzwiek("dzw", (AlarmBL && !FBuzzer) || FDzwAlarm, FDzwJest);
    dzwiek("buzzerBL", AlarmBL && FBuzzer, FBuzzerJest);
    dzwiek("dzwbp", DzwonekBL, FDzwBPJest);
    // This follows FJestAlarm and not FDzwAlarm, so silencing the bell does not move the counter.
    // A second alarm raised while one is standing gives no new change either.
    if (FJestAlarm != FLnKrJest) {
        FLnKrJest = FJestAlarm;
        if (FJestAlarm)
            p.LnWlacz(FLnKr);
        else
            p.LnWylacz(FLnKr);
    }
    if (LampaBL != FPrzetwJest) {
        FPrzetwJest = LampaBL;
        if (LampaBL) {
            p.KnWlacz(FKnPrzetw);
            p.SzWlacz(FSzPrzetw);
        } else {
            p.KnWylacz(FKnPrzetw);
            p.SzWylacz(FSzPrzetw);
        }
    }
}

void TMNEG::Krok(int32_t dtSim, int32_t dtReal, double Czas)
{
    if (ZwolnijPrzyciski) FPN->Krok();
    TMNBazPG::Krok(dtSim, dtReal, Czas);

    KomendaKonsoli("MNEG", dtSim);
    // The bell is worked out before Dzwieki, so a crossing's change is heard in the same step.
    if (DzwPrzejZmiana) {
        ObliczDzwonek();
        DzwPrzejZmiana = false;
    }
    Dzwieki();

    // A withdrawal of consent that has run out switches its area off and
    // always ends, so its lamps never keep blinking over an area that was
    // switched off meanwhile.
    TMZG& m = GetMZG();
    for (std::size_t i = 0; i < FRejony.size(); ++i) {
        TMNEGRejon& r = FRejony[i];
        // The countdown runs on simulation time, and the rest of the loop is reached just in the
        // step where it expires.
        if (!CountdownTick(r.CzasZabierania, dtSim, 0)) continue;
        const int32_t a = static_cast<int32_t>(i);
        if (m.FStanRejonMan(a)) m.UstawRejonMan(a, false, "oob", false);
        if (r.Zabieranie) ZakonczZabieranie(r);
    }
}
