// The RASP-UZK commands: choosing a crossing on the tab bar, selecting a
// command with Ctrl + right click, the warning dialog, executing with
// Enter, the 20 s cancellation, local control, the reset's diagnosis, the
// alarms with their sounds and acknowledgement, the blink cycle and the
// clock text.

#include <algorithm>
#include <cmath>

#include "core/resources.h"
#include "core/utils.h"
#include "crossings/panels/uzkrasp.h"

namespace {

// Turns mouse clicks and polled keys into crossing commands and runs the panel's timers.
// RysunekMouseDown arms a command or opens a warning dialog; Krok, called with the elapsed
// milliseconds, expires armed commands, carries out those confirmed with Enter at the chosen
// crossing, then settles sounds, blink phase and repainting. The two share Wybrany, the Wyb flags
// with their countdowns, the Dialog flags, Potwierdzono, Kwituj and Odswiez. Sensor and reset
// orders leave through ListaSSP, or through the event callbacks when it is null.
constexpr int32_t kCzasWyboru = 20000;
constexpr int32_t kKlawiszEsc = 27;
constexpr int32_t kKlawiszEnter = 13;
constexpr int32_t kLewyCtrl = 162;
constexpr int32_t kPrawyCtrl = 163;

const char* const kLokalne = "ZEZWOLENIE NA STEROWANIE LOKALNE";
const char* const kAutomat = "STEROWANIE AUTOMATYCZNE";
const char* const kWylT1 = "WYŁĄCZENIE CZUJNIKÓW TOR 1";
const char* const kWylT2 = "WYŁĄCZENIE CZUJNIKÓW TOR 2";
const char* const kZalT1 = "ZAŁĄCZENIE CZUJNIKÓW TOR 1";
const char* const kZalT2 = "ZAŁĄCZENIE CZUJNIKÓW TOR 2";
const char* const kZerowanie = "ZEROWANIE PRZEJAZDU";

// Tabs count from 1 and are 87 px apart, 84 px wide: tab 1 starts at x = 13, tab 8 at 13 + 87 * 7
// = 622. The ninth place, 709, is the field that clears the choice.
TRASPPole Zakladka(int32_t k, int32_t H) { return {13 + 87 * (k - 1), H - 42, 84, 31}; }

}  // namespace

void TUZKRASP::RysunekMouseDown(TMysz Przycisk, int32_t X, int32_t Y)
{
    // Krok sets Nieaktywny when its dt is 0, so clicks are dropped while time stands still.
    if (Nieaktywny) return;
    const int32_t W = SzerObrazu();
    const int32_t H = WysObrazu();
    if (Przycisk != mInny && TRASPPole{W - 28, 15, 16, 16}.Zawiera(X, Y) && Wybrany != 0) {
        const TRASPPrzejazd& p = Przejazdy[Wybrany];
        // Only the request is noted; Krok clears the alarms and logs it. An alarm that has run out
        // stays at 1 and can still be acknowledged.
        if (p.AlarmU1 > 0 || p.AlarmU2 > 0) Kwituj = true;
    }
    if (Przycisk == mLewy) {
        if (TRASPPole{709, H - 42, 84, 31}.Zawiera(X, Y)) {
            Wybrany = 0;
            DialogZalT1 = DialogZalT2 = DialogZerowanie = false;
            Odswiez = true;
            PokazDziennikSlotu();
        } else {
            for (int32_t k = 1; k <= 8; ++k) {
                if (Przejazdy[static_cast<std::size_t>(k)].Tytul.empty() || !Zakladka(k, H).Zawiera(X, Y)) continue;
                // The dialog flags carry no crossing number and Krok applies an answer to Wybrany.
                // Left set across a change of tab, they would arm the command at the wrong
                // crossing.
                if (k != Wybrany) DialogZalT1 = DialogZalT2 = DialogZerowanie = false;
                Wybrany = static_cast<uint8_t>(k);
                Odswiez = true;
                PokazDziennikSlotu();
                break;
            }
        }
    }
    // Wybrany 0 means that no crossing is chosen, so there is no target for the commands below.
    if (Przycisk != mPrawy || Wybrany == 0 || !(IsKeyDown(kLewyCtrl) || IsKeyDown(kPrawyCtrl))) return;

    TRASPPrzejazd& p = Przejazdy[Wybrany];
    const bool zajety = p.Zajety() || UwagaOtwarta;
    // Types 2 to 5 are the track commands. Their fields trade places only when a two-track
    // crossing is drawn reversed, so that the click test asks PolePrzycisku for the swapped
    // layout.
    const bool zamiana = p.Odwrocony && p.DwaTory;
    const auto w = [&](int32_t Typ) { return PolePrzycisku(Typ, Typ >= 2 && Typ <= 5 && zamiana).Zawiera(X, Y); };
    // Arms a command. Flag and countdown must be set together: Krok skips a countdown of 0, so a
    // flag without time would never expire.
    const auto wybierz = [&](bool& Flaga, int32_t& Czas, const char* Polecenie) {
        Flaga = true;
        Czas = kCzasWyboru;
        Odswiez = true;
        DodajWpis(Wybrany, 'P', std::string("Wybrano polecenie: ") + Polecenie);
    };
    // At most one dialog flag is set at a time; it tells Krok which command the answer belongs to.
    const auto uwaga = [&](bool& Dialog) {
        DialogZalT1 = DialogZalT2 = DialogZerowanie = false;
        Dialog = true;
        UwagaOtwarta = true;
        if (FOkno) FOkno->PokazUwage();
    };
    if (w(0) && !p.Lokalne && !zajety) wybierz(p.WybLokalne, p.CzasWybLokalne, kLokalne);
    if (w(1) && p.Lokalne && !zajety) wybierz(p.WybAutomat, p.CzasWybAutomat, kAutomat);
    // Switching sensors off is armed directly, while switching them on and the reset go through
    // the warning dialog first.
    if (w(3) && p.CzujnikiT1 && !zajety) wybierz(p.WybWylT1, p.CzasWybWylT1, kWylT1);
    if (w(5) && p.DwaTory && p.CzujnikiT2 && !zajety) wybierz(p.WybWylT2, p.CzasWybWylT2, kWylT2);
    if (w(2) && !p.CzujnikiT1 && !zajety) {
        uwaga(DialogZalT1);
        return;
    }
    if (w(4) && p.DwaTory && !p.CzujnikiT2 && !zajety) {
        uwaga(DialogZalT2);
        return;
    }
    // CzasDiagnostyki is nonzero both in the delay after a reset and during the diagnosis, so a
    // new reset has to wait for both to end.
    if (w(6) && p.CzasDiagnostyki == 0 && !p.WybZerowanie && !zajety) uwaga(DialogZerowanie);
}

// Only Tag 0 confirms. The answer waits in Potwierdzono until Krok finds the matching dialog flag.
void TUZKRASP::UwagaClick(int32_t Tag)
{
    if (Tag == 0) Potwierdzono = true;
}

void TUZKRASP::PrzelaczTor(int32_t Tor, bool Wl)
{
    const TRASPPrzejazd& p = Przejazdy[Wybrany];
    if (ListaSSP != nullptr) ListaSSP->ZamknijTor(p.NrSSP, Tor, Wl);
    else if (OnWlaczCzujniki) OnWlaczCzujniki(this, p.NrSSP, Tor, Wl);
}

// The order of the sections matters: countdowns run before Enter is looked at, so a command that
// expires in this step is not carried out, and sounds come after the acknowledgement, so they stop
// in the same step.
void TUZKRASP::Krok(int32_t dt, double T)
{
    Nieaktywny = dt == 0;
    // Keys are polled, not received as events, hence the test that the panel's window is active;
    // Enter pressed elsewhere must not execute a command.
    const bool klawiatura = FOkno && FOkno->Aktywne() && !Nieaktywny;
    const bool esc = klawiatura && IsKeyDown(kKlawiszEsc);
    const bool ctrl = klawiatura && (IsKeyDown(kLewyCtrl) || IsKeyDown(kPrawyCtrl));
    const bool enter = klawiatura && IsKeyDown(kKlawiszEnter);

    if (dt != 0) {
        for (int32_t k = 1; k <= 8; ++k) {
            TRASPPrzejazd& p = Przejazdy[static_cast<std::size_t>(k)];
            const std::pair<bool*, int32_t*> wybrane[] = {
                {&p.WybLokalne, &p.CzasWybLokalne}, {&p.WybAutomat, &p.CzasWybAutomat},
                {&p.WybZerowanie, &p.CzasWybZerowanie}, {&p.WybZalT1, &p.CzasWybZalT1},
                {&p.WybZalT2, &p.CzasWybZalT2}, {&p.WybWylT1, &p.CzasWybWylT1}, {&p.WybWylT2, &p.CzasWybWylT2}};
            // The texts must stay in the order of the pairs above, as both are read with the same
            // index.
            const char* const polecenia[] = {kLokalne, kAutomat, kZerowanie, kZalT1, kZalT2, kWylT1, kWylT2};
            for (std::size_t c = 0; c < 7; ++c) {
                int32_t& czas = *wybrane[c].second;
                if (czas <= 0) continue;
                // Esc cancels armed commands at all eight crossings, not just the chosen one. With
                // 300 ms left and dt = 500 the result is max(0, -200) = 0, and the command is
                // cancelled in this step.
                czas = esc ? 0 : std::max(0, czas - dt);
                if (czas != 0) continue;
                *wybrane[c].first = false;
                Odswiez = true;
                DodajWpis(k, 'P', std::string(esc ? "Anulowano polecenie: " : "Automatycznie anulowano polecenie: ") +
                                      polecenia[c]);
            }
            // Local control ends by itself. An armed return to automatic control is dropped with
            // it, having nothing left to switch.
            if (p.CzasLokalne > 0) {
                p.CzasLokalne = std::max(0, p.CzasLokalne - dt);
                if (p.CzasLokalne == 0) {
                    p.Lokalne = false;
                    p.WybAutomat = false;
                    p.CzasWybAutomat = 0;
                    Odswiez = true;
                }
            }
            // Positive values are the diagnosis counting down, negative ones the delay before it
            // counting up. A reset sets -7000; after 7 s the value becomes 30000. This branch
            // stands first so that the fresh 30000 is not shortened in the same step.
            if (p.CzasDiagnostyki > 0) {
                p.CzasDiagnostyki = std::max(0, p.CzasDiagnostyki - dt);
                if (p.CzasDiagnostyki == 0) DodajWpis(k, 'Z', "Koniec diagnostyki błędów systemu po wyzerowaniu");
            }
            if (p.CzasDiagnostyki < 0) {
                p.CzasDiagnostyki = std::min(0, p.CzasDiagnostyki + dt);
                if (p.CzasDiagnostyki == 0) {
                    p.CzasDiagnostyki = 30000;
                    DodajWpis(k, 'Z', "Początek diagnostyki błędów systemu po wyzerowaniu");
                }
            }
            for (int32_t* alarm : {&p.AlarmU1, &p.AlarmU2}) {
                // 0 is no alarm, above 1 a running one, 1 one that ran out without
                // acknowledgement. Stopping at 1 keeps the sound on and logs the expiry once.
                if (*alarm <= 1) continue;
                *alarm = std::max(1, *alarm - dt);
                if (*alarm == 1) DodajWpis(k, 'Z', "Brak potwierdzenia usterki");
            }
        }
    }

    if (Wybrany != 0) {
        const int32_t s = Wybrany;
        TRASPPrzejazd& p = Przejazdy[Wybrany];
        if (p.WybLokalne && enter) {
            Odswiez = true;
            p.WybLokalne = false;
            p.CzasWybLokalne = 0;
            p.Lokalne = true;
            p.CzasLokalne = 60000;
            DodajWpis(s, 'P', std::string("Nadano polecenie: ") + kLokalne);
            DodajWpis(s, 'Z', "Zezwolenie z UZK na pracę lokalną");
        }
        if (p.WybAutomat && enter) {
            p.WybAutomat = false;
            p.CzasWybAutomat = 0;
            p.Lokalne = false;
            Odswiez = true;
            DodajWpis(s, 'P', std::string("Nadano polecenie: ") + kAutomat);
            DodajWpis(s, 'Z', "Włączenie z UZK trybu pracy automatycznej");
        }
        // A selected track command done: the sensors of the track switched.
        const auto przelacz = [&](bool& Wyb, int32_t& Czas, bool& Czujniki, int32_t Tor, bool Wl,
                                  const char* Polecenie, const char* Zdarzenie) {
            Wyb = false;
            Czas = 0;
            // The panel's own record changes at once, without waiting for a report;
            // RysunekMouseDown uses it to decide whether switching on or off is offered.
            Czujniki = Wl;
            PrzelaczTor(Tor, Wl);
            Odswiez = true;
            DodajWpis(s, 'P', std::string("Nadano polecenie: ") + Polecenie);
            DodajWpis(s, 'Z', Zdarzenie);
        };
        if (p.WybWylT1 && enter)
            przelacz(p.WybWylT1, p.CzasWybWylT1, p.CzujnikiT1, 1, false, kWylT1, "TOR 1: czujniki wyłączone");
        if (p.WybWylT2 && enter)
            przelacz(p.WybWylT2, p.CzasWybWylT2, p.CzujnikiT2, 2, false, kWylT2, "TOR 2: czujniki wyłączone");
        const auto potwierdzony = [&](bool& Wyb, int32_t& Czas, const char* Polecenie) {
            // Taken back at once, so one answer arms one command. The command still needs Enter
            // within 20 s.
            Potwierdzono = false;
            Odswiez = true;
            Wyb = true;
            Czas = kCzasWyboru;
            DodajWpis(s, 'P', std::string("Wybrano polecenie: ") + Polecenie);
        };
        if (DialogZalT1 && Potwierdzono) potwierdzony(p.WybZalT1, p.CzasWybZalT1, kZalT1);
        if (p.WybZalT1 && enter)
            przelacz(p.WybZalT1, p.CzasWybZalT1, p.CzujnikiT1, 1, true, kZalT1, "TOR 1: czujniki załączone");
        if (DialogZalT2 && Potwierdzono) potwierdzony(p.WybZalT2, p.CzasWybZalT2, kZalT2);
        if (p.WybZalT2 && enter)
            przelacz(p.WybZalT2, p.CzasWybZalT2, p.CzujnikiT2, 2, true, kZalT2, "TOR 2: czujniki załączone");
        if (DialogZerowanie && Potwierdzono) potwierdzony(p.WybZerowanie, p.CzasWybZerowanie, kZerowanie);
        if (p.WybZerowanie && enter) {
            p.WybZerowanie = false;
            p.CzasWybZerowanie = 0;
            p.Wyzerowano = true;
            p.CzasDiagnostyki = -7000;
            if (ListaSSP != nullptr) ListaSSP->Wyzeruj(p.NrSSP);
            else if (OnZeruj) OnZeruj(this, p.NrSSP);
            Odswiez = true;
            DodajWpis(s, 'P', std::string("Nadano polecenie: ") + kZerowanie);
            DodajWpis(s, 'Z', "System wyzerowany z UZK");
        }
        if ((p.AlarmU1 > 0 || p.AlarmU2 > 0) && ((enter && ctrl) || Kwituj)) {
            Kwituj = false;
            // Back to 0 rather than 1, because ZacznijAlarm starts an alarm only from 0.
            p.AlarmU1 = 0;
            p.AlarmU2 = 0;
            DodajWpis(s, 'Z', "Zaakceptowano !");
        }
    }

    // The category-I alarm silences the category-II one while it sounds.
    bool a1 = false;
    bool a2 = false;
    for (int32_t k = 1; k <= 8; ++k) {
        a1 = a1 || Przejazdy[static_cast<std::size_t>(k)].AlarmU1 > 0;
        a2 = a2 || Przejazdy[static_cast<std::size_t>(k)].AlarmU2 > 0;
    }
    // The sound is ordered only when the state changes; DzwiekA1 holds what was last ordered.
    if (a1 != DzwiekA1) {
        DzwiekA1 = a1;
        PlaySoundByName("rasp_a1", a1, this);
    }
    a2 = !DzwiekA1 && a2;
    if (a2 != DzwiekA2) {
        DzwiekA2 = a2;
        PlaySoundByName("rasp_a2", a2, this);
    }

    const int32_t przed = Pulsacja;
    Pulsacja -= dt;
    // True twice per 1000 ms cycle: on passing 500 and on dropping below 0. From 520 with dt = 40
    // the value is 480, so it holds; in the next step, at 440, it does not.
    const bool polObrotu = Pulsacja < 0 || (Pulsacja < 500 && przed >= 500);
    if (Pulsacja < 0) {
        // A long step still moves the phase by one: 100 - 2500 = -2400 is brought back to 600 by
        // the loop at the end.
        Faza = (Faza + 1) % 6;
        Odswiez = true;
        const std::string godzina = TimeToHMS(T);
        // Whole days in T move the date on. DodajWpis stamps log lines with this same text.
        CzasTekst = DzienDaty == -1 ? godzina : FormatDatePL("rrrr-mm-dd", DzienDaty + std::floor(T)) + " " + godzina;
        bool ostrzega = false;
        for (int32_t k = 1; k <= 8; ++k) ostrzega = ostrzega || Przejazdy[static_cast<std::size_t>(k)].Ostrzeganie;
        if (ostrzega && !Przyspieszenie) PlaySoundByName("rasp_ost", true, nullptr);
        while (Pulsacja < 0) Pulsacja += 1000;
    }

    if (polObrotu) {
        if (Wybrany != 0) {
            const TRASPPrzejazd& p = Przejazdy[Wybrany];
            bool usterka1 = false;
            for (int32_t k = 1; k <= 8; ++k) usterka1 = usterka1 || Przejazdy[static_cast<std::size_t>(k)].Usterka1;
            bool miga = p.Zajety() || (p.Lokalne && p.CzasLokalne > 0) || usterka1;
            for (const TRASPSD& sd : p.SD) miga = miga || (sd.Nr >= 0 && (sd.LampaA || sd.LampaB));
            // A barrier neither open nor closed is between its end positions and blinks; a
            // negative number marks an element that is not there.
            for (const TRASPRg& rg : p.Rg) miga = miga || (rg.Nr >= 0 && !rg.Otwarta && !rg.Zamknieta);
            if (miga) Odswiez = true;
        } else {
            for (int32_t k = 1; k <= 8; ++k) {
                const TRASPPrzejazd& p = Przejazdy[static_cast<std::size_t>(k)];
                if (p.Usterka1 || p.CzasLokalne > 0) Odswiez = true;
            }
        }
    }
    if (Odswiez) {
        // Cleared before drawing, so many requests in a step give one repaint and a request made
        // while drawing is kept for the next step.
        Odswiez = false;
        Rysuj();
    }
}
