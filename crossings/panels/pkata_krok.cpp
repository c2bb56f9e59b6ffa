// The category-A crossing automaton: buttons and key switches become
// requests, field reports light the lamps, and each step turns requests,
// timers and reports into barrier, road-signal and bell commands, the
// crossing's state report and the panel sounds.

#include <algorithm>

#include "core/log.h"
#include "core/resources.h"
#include "crossings/panels/pkata.h"

namespace {

// Presses and releases only set request flags; commands are sent by the step, which works out what
// each group, the road signals and the bells should do and fires an event when that differs from
// the Ster... flag last sent. Field reports update StanL and StanP, which end a movement, release
// the next group and close the cycle. TZamk carries the cycle from idle through pre-warning to the
// main phase, and TOpozn delays or forces the closing within it. The panel steps before the
// automaton, so a press takes effect in the same step.
bool KonczySie(const std::string& Tekst, const std::string& Koniec)
{
    return Tekst.size() >= Koniec.size() && Tekst.compare(Tekst.size() - Koniec.size(), Koniec.size(), Koniec) == 0;
}

bool WszystkieZamkniete(const TPKAPrzejazd& p) { return p.StanP == 1 && (p.StanL == 1 || !p.GrupaL); }
bool WszystkieOtwarte(const TPKAPrzejazd& p) { return p.StanP == 2 && (p.StanL == 2 || !p.GrupaL); }
// False while barriers move or the groups disagree, such as right closed (1) and left open (2);
// this drives the buzzer and the lamp "lpp".
bool WspolneKrancowe(const TPKAPrzejazd& p) { return p.StanP != 0 && (!p.GrupaL || p.StanL == p.StanP); }
// Pre-warning has run out and no hold-back is left; a negative TOpozn counts as the main phase
// too.
bool FazaGlowna(const TPKAPrzejazd& p) { return p.TZamk == 1 && p.TOpozn <= 0; }
bool ZadanieZamkniecia(const TPKAPrzejazd& p) { return p.ZadZL || p.ZadZP || p.AwZ || p.AwZL || p.AwZP; }

}  // namespace

// ---- Buttons and switches ----

void TPKatA::PulpitWcisn(TPulpit* Sender, int32_t k)
{
    const int32_t i = Indeks(Sender);
    if (i < 0) return;
    TPKAPrzejazd& p = Przejazdy[static_cast<std::size_t>(i)];
    const std::string nazwa = Sender->NazwaPrz(k);
    int32_t pozycja = 0;
    if (KonczySie(nazwa, "_pol1")) pozycja = 1;
    else if (KonczySie(nazwa, "_pol2") || KonczySie(nazwa, "_poln")) pozycja = 2;
    else if (KonczySie(nazwa, "_pol3")) pozycja = 3;
    if (pozycja > 0) {
        // All four suffixes are five characters long: "awz_pol2" gives switch "awz", position 2,
        // frame 1.
        const std::string przelacznik = nazwa.substr(0, nazwa.size() - 5);
        const int32_t a = Sender->NrAnim(przelacznik);
        if (a >= 0) Sender->AnimUstaw(a, pozycja - 1);
        Przelacznik(i, przelacznik, pozycja);
        return;
    }
    const bool eab = p.Typ == pkaEab7;
    if (nazwa == "zrgl") {
        p.ZadZL = true;
    } else if (nazwa == "zrgp") {
        p.ZadZP = true;
    } else if (nazwa == "zrg") {
        // On "eab7" a closing asked for during an opening first waits 8 s: while TOpozn is above 0
        // the main phase is off, so the request gives no closing command unless WWO is set.
        if (eab && (p.ZadOL || p.ZadOP)) {
            p.ZadOL = p.ZadOP = false;
            p.TOpozn = 8000;
        }
        p.Stop = false;
        p.ZadZL = p.ZadZP = true;
    } else if (nazwa == "orgl") {
        p.ZadOL = true;
    } else if (nazwa == "orgp") {
        p.ZadOP = true;
    } else if (nazwa == "org") {
        // Opening needs a running cycle, no emergency closing and no route lock, unless emergency
        // opening is on. The separate "orgl" and "orgp" are not filtered here; the step applies
        // the lock to them.
        if (p.TZamk > 0 && !p.AwZ && (!p.Urg || p.AwO)) {
            // Requests on this panel stay set after release, so the opposite one must be dropped
            // or both would be active.
            if (eab) p.ZadZL = p.ZadZP = false;
            p.Stop = false;
            p.ZadOL = p.ZadOP = true;
        }
    } else if (nazwa == "stop") {
        if (eab && (p.ZadZL || p.ZadOL || p.ZadZP || p.ZadOP)) {
            // Must be read before the flags are cleared below: only a stopped opening starts the 8
            // s wait, a stopped closing does not.
            if (p.ZadOL || p.ZadOP) p.TOpozn = 8000;
            p.Stop = true;
            p.ZadZL = p.ZadOL = p.ZadZP = p.ZadOP = false;
        }
    } else if (nazwa == "f1" || nazwa == "f2" || nazwa == "f3" || nazwa == "f4") {
        if (eab) KlawiszTerminala(i);
    } else if (nazwa == "awz") {
        p.AwZ = true;
        UstawLampke(i, "awz", 0, 0);
    }
}

// A key switch turned to a position (1..3).
void TPKatA::Przelacznik(int32_t i, const std::string& Nazwa, int32_t Pozycja)
{
    TPKAPrzejazd& p = Przejazdy[static_cast<std::size_t>(i)];
    const bool druga = Pozycja == 2;
    if (Nazwa == "awz" || Nazwa == "awzl" || Nazwa == "awzp") {
        bool& flaga = Nazwa == "awz" ? p.AwZ : Nazwa == "awzl" ? p.AwZL : p.AwZP;
        flaga = druga;
        // The lamp is lit in the normal position and dark while the emergency closing is on.
        UstawLampke(i, Nazwa, flaga ? 0 : 1, 0);
        // A latched opening would otherwise resume once the switch is turned back.
        if (Nazwa == "awz" && p.Typ == pkaEab7 && p.AwZ) p.ZadOL = p.ZadOP = false;
    } else if (Nazwa == "awsw") {
        p.AwSW = druga;
    } else if (Nazwa == "awsg") {
        p.AwSG = druga;
    } else if (Nazwa == "awsgw") {
        // Three positions: 1 forces the road signals off, 2 is normal, 3 forces them on.
        p.AwSG = Pozycja == 1;
        p.AwSW = Pozycja == 3;
    } else if (Nazwa == "wwo") {
        p.WWO = druga;
    } else if (Nazwa == "awo") {
        p.AwO = druga;
    } else if (Nazwa == "awdzw") {
        p.BezDzw = druga;
    }
}

void TPKatA::PulpitZwoln(TPulpit* Sender, int32_t k)
{
    const int32_t i = Indeks(Sender);
    if (i < 0) return;
    TPKAPrzejazd& p = Przejazdy[static_cast<std::size_t>(i)];
    const std::string nazwa = Sender->NazwaPrz(k);
    const bool eab = p.Typ == pkaEab7;
    if (KonczySie(nazwa, "_poln")) {
        // A spring-return switch goes back to its normal position.
        const std::string przelacznik = nazwa.substr(0, nazwa.size() - 5);
        const int32_t a = Sender->NrAnim(przelacznik);
        if (a >= 0) Sender->AnimUstaw(a, 0);
        // The spring return clears only the emergency closing flags; for any other switch just the
        // picture goes back.
        if (przelacznik == "awz" || przelacznik == "awzl" || przelacznik == "awzp") {
            (przelacznik == "awz" ? p.AwZ : przelacznik == "awzl" ? p.AwZL : p.AwZP) = false;
            UstawLampke(i, przelacznik, 1, 0);
        }
    } else if (nazwa == "zrgl") {
        p.ZadZL = false;
    } else if (nazwa == "zrgp") {
        p.ZadZP = false;
    } else if (nazwa == "orgl") {
        p.ZadOL = false;
    } else if (nazwa == "orgp") {
        p.ZadOP = false;
    } else if (nazwa == "zrg") {
        // On "eab7" the request outlives the button until the barriers reach their end position,
        // "stop" is pressed or an opposite request replaces it. Elsewhere it lasts only while the
        // button is held.
        if (!eab) p.ZadZL = p.ZadZP = false;
    } else if (nazwa == "org") {
        if (!eab) p.ZadOL = p.ZadOP = false;
    } else if (nazwa == "awz") {
        p.AwZ = false;
        UstawLampke(i, "awz", 1, 0);
    }
}

// ---- Field reports ----

void TPKatA::PokazRogatkiL(int32_t n, bool Zmk, bool Otw, int32_t Nr) { PokazRogatki(n, true, Zmk, Otw, Nr); }
void TPKatA::PokazRogatkiP(int32_t n, bool Zmk, bool Otw, int32_t Nr) { PokazRogatki(n, false, Zmk, Otw, Nr); }

void TPKatA::PokazRogatki(int32_t n, bool Lewe, bool Zmk, bool Otw, int32_t Nr)
{
    const int32_t i = IndeksNr(n);
    if (i < 0) return;
    TPKAPrzejazd& p = Przejazdy[static_cast<std::size_t>(i)];
    std::vector<uint8_t>& rg = Lewe ? p.RgL : p.RgP;
    // The state record reads the configured barriers only: a barrier
    // beyond them is not kept.
    if (Nr < -1 || Nr >= static_cast<int32_t>(rg.size())) return;
    // A barrier cannot be at both ends, so such a report counts as an unknown position.
    if (Zmk && Otw) Zmk = Otw = false;
    const auto s = static_cast<uint8_t>((Zmk ? 1 : 0) + (Otw ? 2 : 0));
    if (Nr == -1) std::fill(rg.begin(), rg.end(), s);
    else rg[static_cast<std::size_t>(Nr)] = s;
    uint8_t& stan = Lewe ? p.StanL : p.StanP;
    stan = s;
    // One report speaks for the group only if the rest agree: with both closed, barrier 0
    // reporting open gives {2, 1} and a common state of 0. A report for -1 has just made them all
    // equal.
    if (Nr >= 0 && std::any_of(rg.begin(), rg.end(), [s](uint8_t b) { return b != s; })) stan = 0;

    const std::string g = Lewe ? "l" : "p";
    UstawLampke(i, "zrg" + g, stan == 1 ? 1 : 0, 0);
    UstawLampke(i, "org" + g, stan == 2 ? 1 : 0, 0);
    // On "eab7" these two lamps follow the terminal's state, so a report must not overwrite them.
    if (p.Typ != pkaEab7) {
        UstawLampke(i, "zrg", WszystkieZamkniete(p) ? 1 : 0, 0);
        UstawLampke(i, "org", WszystkieOtwarte(p) ? 1 : 0, 0);
    }
    for (std::size_t j = 0; j < rg.size(); ++j) {
        const std::string nr = std::to_string(j + 1);
        UstawLampke(i, "zrg" + g + nr, rg[j] == 1 ? 1 : 0, 0);
        UstawLampke(i, "org" + g + nr, rg[j] == 2 ? 1 : 0, 0);
        UstawLampke(i, "rg" + g + nr, rg[j] == 1 ? 3 : rg[j] == 2 ? 7 : 0, 0);
    }
    if (p.Typ == pkaRhr && p.CzasOstrz > 0) {
        const bool mig = !WspolneKrancowe(p);
        if (mig != p.MigLPP) {
            p.MigLPP = mig;
            UstawLampke(i, "lpp", mig ? -1 : 0, Lewe ? -1 : 0);
        }
    }
}

void TPKatA::PokazSD(int32_t n, bool Os, int32_t Nr)
{
    const int32_t i = IndeksNr(n);
    if (i < 0) return;
    TPKAPrzejazd& p = Przejazdy[static_cast<std::size_t>(i)];
    // The size of SDA guards the index into SDB as well, so both lists must have equal length.
    if (Nr < -1 || Nr >= static_cast<int32_t>(p.SDA.size())) return;
    for (std::vector<uint8_t>* grupa : {&p.SDA, &p.SDB}) {
        if (Nr == -1) std::fill(grupa->begin(), grupa->end(), Os ? 1 : 0);
        else (*grupa)[static_cast<std::size_t>(Nr)] = Os ? 1 : 0;
    }
    const auto swieci = [](uint8_t b) { return b != 0; };
    const bool jakis =
        std::any_of(p.SDA.begin(), p.SDA.end(), swieci) || std::any_of(p.SDB.begin(), p.SDB.end(), swieci);
    UstawLampke(i, "sd", jakis ? -1 : 0, 0);
    for (std::size_t j = 0; j < p.SDA.size(); ++j) {
        // Neighbouring signals blink in opposition.
        const int32_t faza = j % 4 == 0 || j % 4 == 3 ? -1 : -2;
        // The phases run -1, -2, -2, -1 and repeat, so signals 1 and 4 blink together against 2
        // and 3.
        UstawLampke(i, "sd" + std::to_string(j + 1), p.SDA[j] != 0 || p.SDB[j] != 0 ? -1 : 0, faza);
    }
}

void TPKatA::UstawUrg(int32_t n, bool Urg)
{
    const int32_t i = IndeksNr(n);
    if (i < 0) return;
    Przejazdy[static_cast<std::size_t>(i)].Urg = Urg;
    UstawLampke(i, "urg", Urg ? 1 : 0, 0);
}

// ---- The step ----

void TPKatA::Komenda(TPKAPrzejazd& P)
{
    // Restarting both clocks keeps the fault check from judging equipment that has just been told
    // to move.
    P.TSpr = 1000;
    P.TCisza = 1000;
}

void TPKatA::Krok(int32_t dt, int32_t dtReal, double Czas)
{
    CzasSym = Czas;
    const int64_t teraz = ZegarRzeczywisty ? ZegarRzeczywisty() : 0;
    // The first step and a clock running backwards count as no time. With no clock set the
    // difference stays 0, the quiet time never runs out and no fault check takes place.
    const int64_t uplynelo = FOstatniZegar < 0 ? 0 : std::clamp<int64_t>(teraz - FOstatniZegar, 0, INT32_MAX);
    FOstatniZegar = teraz;
    bool dzw = false, lpp = false, eab = false;
    for (int32_t i = 0; i < PrzejLiczba(); ++i) {
        KrokPrzejazdu(i, dt, dtReal, Czas, static_cast<int32_t>(uplynelo));
        const TPKAPrzejazd& p = Przejazdy[static_cast<std::size_t>(i)];
        eab = eab || (p.Typ == pkaEab7 && p.Strona < -1);
        lpp = lpp || (p.Typ == pkaRhr && p.MigLPP);
        const bool wolne = !p.ZadZL && !p.ZadOL && !p.ZadZP && !p.ZadOP;
        // One crossing is enough to sound the shared buzzer. "def" sounds unless it is switched
        // off, "up1" only while no request is active.
        dzw = dzw || (((p.Typ == pkaDef && !p.BezDzw) || (p.Typ == pkaUp1 && wolne)) && !WspolneKrancowe(p));
    }
    // Cleared after the loop so that every terminal has seen it.
    OdswiezEkrany = false;
    for (auto [chce, gra, nazwa] : {std::tuple{dzw, &DzwGra, "dzw"}, std::tuple{lpp, &LppGra, "lpp"},
                                    std::tuple{eab, &EabGra, "ebac"}}) {
        // Sounds are started or stopped only on a change; without this a playing loop would be
        // requested again on each step.
        if (chce == *gra) continue;
        *gra = chce;
        PlaySoundByName(nazwa, chce, this);
    }
}

void TPKatA::KrokPrzejazdu(int32_t i, int32_t dt, int32_t dtReal, double Czas, int32_t dtCisza)
{
    // 1. The panel steps and reports its buttons.
    Pulpit(i).Krok(dt, dtReal, Czas);
    TPKAPrzejazd& p = Przejazdy[static_cast<std::size_t>(i)];
    const int32_t n = p.Nr;
    // 2., 3. Timers.
    if (p.TOpozn > 0) p.TOpozn = std::max(0, p.TOpozn - dt);
    else if (p.TOpozn < 0) p.TOpozn = std::min(0, p.TOpozn + dt);
    if (p.TZamk > 1) {
        // Stops at 1, because 0 would mean idle and end the cycle.
        p.TZamk = std::max(1, p.TZamk - dt);
        // On "up1" the right group is then driven closed for 1.3 s even if the request has been
        // released.
        if (p.TZamk == 1 && p.Typ == pkaUp1) p.TOpozn = -1300;
    }
    // 4. The closing cycle starts and ends.
    if (p.TZamk == 0 && ZadanieZamkniecia(p)) {
        // 8 s of pre-warning give 8000. The minimum of 2 makes a crossing without pre-warning pass
        // through the change to 1 as well, which the "up1" rule above depends on.
        p.TZamk = std::max(p.CzasOstrz * 1000, 2);
    } else if ((p.ZadOL || p.ZadOP || (p.Typ == pkaDef && !p.ZadZL && !p.ZadZP)) && p.TZamk > 0 &&
               WszystkieOtwarte(p)) {
        // Reached only with every group reported open, so the road signals are not released under
        // a lowered barrier. "def" ends the cycle without an opening request, as soon as no
        // closing button is held.
        p.TZamk = 0;
        if (p.Typ == pkaEab7) p.ZadOL = p.ZadOP = false;
    }
    // 5.
    if ((p.ZadZL || p.ZadZP) && WszystkieZamkniete(p)) p.ZadZL = p.ZadZP = false;
    // On "rhr" the right group opens after the left one, the reverse of the closing order.
    const bool otwieraPoLewej = p.StanL == 2 || !p.GrupaL || p.Typ != pkaRhr;
    // 6., 7. The right group.
    const bool zamkP =
        p.StanP != 1 && (p.AwZP || p.AwZ || (p.ZadZP && (FazaGlowna(p) || p.WWO)) || (p.TZamk == 1 && p.TOpozn < 0));
    // The wish drops once the group reports closed, so the same comparison also sends the end of
    // the command. Emergency closing skips the pre-warning; an ordinary request waits for the main
    // phase unless WWO is set.
    if (zamkP != p.SterZP) {
        p.SterZP = zamkP;
        // A closing event also withdraws opening, so the flag is reset; an opening still wanted is
        // then sent again below.
        p.SterOP = false;
        if (OnSterRg) OnSterRg(this, n, zamkP, false, false, true);
        Komenda(p);
    }
    // Emergency closing blocks opening even when the group is already closed and needs no command.
    if (!zamkP && !p.AwZP && !p.AwZ) {
        const bool otwP = p.ZadOP && (!p.Urg || p.AwO) && otwieraPoLewej && p.StanP != 2;
        if (otwP != p.SterOP) {
            p.SterOP = otwP;
            if (OnSterRg) OnSterRg(this, n, false, otwP, false, true);
            Komenda(p);
        }
    }
    // 8. The left group: on "rhr" and "eab7" it closes after the right one.
    if (p.GrupaL) {
        // On the two sequenced types the left group waits for the right one to report closed;
        // emergency closing does not wait.
        const bool poPrawej = p.StanP == 1 || (p.Typ != pkaRhr && p.Typ != pkaEab7);
        const bool zamkL =
            p.StanL != 1 && (p.AwZL || p.AwZ || (p.ZadZL && poPrawej && (FazaGlowna(p) || p.WWO)));
        if (zamkL != p.SterZL) {
            p.SterZL = zamkL;
            p.SterOL = false;
            if (OnSterRg) OnSterRg(this, n, zamkL, false, true, false);
            Komenda(p);
        }
        if (!zamkL && !p.AwZL && !p.AwZ) {
            const bool otwL = p.ZadOL && (!p.Urg || p.AwO) && p.StanL != 2;
            if (otwL != p.SterOL) {
                p.SterOL = otwL;
                if (OnSterRg) OnSterRg(this, n, false, otwL, true, false);
                Komenda(p);
            }
        }
    }
    // 9. Road signals.
    const bool sd = (p.TZamk > 0 || p.AwSW) && !p.AwSG;
    // The signals light from the start of pre-warning until the cycle ends with the barriers open.
    // AwSG overrides both the cycle and AwSW.
    if (sd != p.SterSD) {
        p.SterSD = sd;
        if (OnSterSD) OnSterSD(this, n, sd);
        Komenda(p);
    }
    // 10. Bells: they ring through the cycle until the barriers are closed,
    // an opening is asked for or the cycle ends.
    if ((!ZadanieZamkniecia(p) && !p.AwSW) || p.AwSG) {
        // Releasing the closing button does not silence the bells at once.
        if (WszystkieZamkniete(p) || p.ZadOP || p.ZadOL || p.TZamk == 0) p.Dzwonki = false;
    } else {
        // A held emergency closing keeps them ringing even with the barriers down; an ordinary
        // request was already cleared in stage 5 when they closed.
        p.Dzwonki = true;
    }
    if (p.Dzwonki != p.SterDzw) {
        p.SterDzw = p.Dzwonki;
        if (OnSterDzwon) OnSterDzwon(this, n, p.Dzwonki);
    }
    // 11. The quiet time after a command; the terminal and its faults.
    p.TCisza = std::max(0, p.TCisza - dtCisza);
    // Placed after the commands, so the terminal shows this step's movement, and before the
    // report, so a fault found now is included in it.
    if (p.Typ == pkaEab7) KrokTerminala(i, dt);
    // 12. The state report.
    const bool zmk = WszystkieZamkniete(p);
    // Raised barriers during pre-warning are not reported as open.
    const bool otw = WszystkieOtwarte(p) && p.TZamk == 0;
    const bool utw = zmk && p.Urg && !p.AwO;
    const bool awr = !p.Usterki.empty();
    // Closed, locked and faulty gives 1 + 4 + 8 = 13; a report goes out only when the sum changes.
    const int32_t kod = (zmk ? 1 : 0) + (otw ? 2 : 0) + (utw ? 4 : 0) + (awr ? 8 : 0);
    if (kod != p.KodZm) {
        p.KodZm = kod;
        if (OnZmianaPrzej) OnZmianaPrzej(this, n, zmk, otw, utw, awr);
        std::string t = p.Nazwa + ":";
        if (zmk) t += " Zamknięty";
        if (otw) t += " Otwarty";
        if (!zmk && !otw) t += " Położenie pośrednie";
        if (utw) t += ", utwierdzony";
        if (awr) t += " (usterka)";
        Log("PKATA", t);
    }
}

// ---- Seals ----

bool TPKatA::ZalozPlomby()
{
    // Z is the frame of the unturned switch, Na the frame showing it sealed. For "awsgw" the
    // normal position is the middle one, hence frame 1.
    struct TPlomba {
        const char* Nazwa;
        int32_t Z, Na;
    };
    bool zalozono = false;
    for (int32_t i = 0; i < PrzejLiczba(); ++i) {
        std::vector<TPlomba> lista;
        switch (Przejazdy[static_cast<std::size_t>(i)].Typ) {
        case pkaDef: lista = {{"awz", 0, 2}, {"awsw", 0, 2}, {"awsg", 0, 2}}; break;
        case pkaRhr: lista = {{"awsw", 0, 2}, {"awsg", 0, 2}, {"wwo", 0, 2}}; break;
        case pkaUp1: lista = {{"awzl", 0, 2}, {"awzp", 0, 2}, {"awz", 0, 2}, {"awsgw", 1, 3}}; break;
        default: break;
        }
        TPulpit& pulpit = Pulpit(i);
        for (const TPlomba& pl : lista) {
            const int32_t a = pulpit.NrAnim(pl.Nazwa);
            // Switches that are missing, turned or already sealed are skipped, so a second call in
            // a row returns false.
            if (a < 0 || pulpit.AnimKlatka(a) != pl.Z) continue;
            // Only the picture changes, not the flags; the next turn of the switch sets its own
            // frame over the seal.
            pulpit.AnimUstaw(a, pl.Na);
            zalozono = true;
        }
    }
    return zalozono;
}
