// The automatic route setting's step: its console commands, then, every
// 15000 ms of simulated time while it is on, one cycle: the line blocks'
// keys, the timetable trains before the watched signals, and the additional
// definitions.

#include "interlocking/anp.h"

#include <cmath>
#include <cstdint>
#include <string>

#include "core/console.h"
#include "core/log.h"
#include "core/utils.h"
#include "station/srk.h"

namespace {

constexpr double kSekunda = 1.0 / 86400.0;
constexpr float kZasieg = 2000.0f;  // how far before a signal a train counts

bool JestBLC(int32_t Typ)
{
    return Typ == 0 || Typ == 2 || Typ == 3;
}

bool JestEap(int32_t Typ)
{
    return Typ == 4 || Typ == 6 || Typ == 7;
}

bool JestEac(int32_t Typ)
{
    return Typ == 8 || Typ == 9;
}

}  // namespace

bool ANPOknoOdjazdu(double D0, double T)
{
    // Compared in whole milliseconds of the day, so that a window opens
    // exactly 40 s before the departure and not a rounding error earlier.
    constexpr int64_t kDzien = 86400000;
    auto msDnia = [](double Dni) {
        const int64_t ms = std::llround((Dni - std::floor(Dni)) * static_cast<double>(kDzien));
        return ms % kDzien;
    };
    int64_t odOtwarcia = msDnia(T) - msDnia(D0 - 40.0 * kSekunda);
    if (odOtwarcia < 0) odOtwarcia += kDzien;
    return odOtwarcia > 0 && odOtwarcia < kDzien * 4 / 10;
}

TANP::TANP()
{
    CountdownSet(Cykl, kCykl);
}

void TANP::Krok(int32_t dt, int32_t /*dtr*/, double czas)
{
    czas_ = czas;
    Konsola();
    if (!Wlaczony || SRK == nullptr) return;
    if (CountdownTick(Cykl, dt, kCykl)) WykonajCykl();
}

void TANP::Konsola()
{
    std::string polecenie;
    while (ConsolePopCommand("ANP", polecenie)) {
        if (polecenie != "wlacz" && polecenie != "wylacz") continue;
        Wlaczony = polecenie == "wlacz";
        if (LBL != nullptr) {
            for (int32_t nb = 0; nb < LBL->BlokLiczba(); ++nb) LBL->UstawAutoPoz(nb, 1, Wlaczony);
        }
        Log("ANP", Wlaczony ? "Włączono" : "Wyłączono");
    }
}

void TANP::WykonajCykl()
{
    ObsluzBlokady();
    ObsluzPociagiRJ();
    ObsluzPrzebiegiDod();
}

// Keys of the line blocks at end 1, pressed where the desk indication calls
// for them: Poz of an Eap block, Pzk of an Eac block, the train-end
// confirmation with Ko or Po of a BLC block, the confirmation with Ko
// prepared of an Eap block.
void TANP::ObsluzBlokady()
{
    if (LBL == nullptr) return;
    for (int32_t nb = 0; nb < LBL->BlokLiczba(); ++nb) {
        const int32_t typ = LBL->BlokTyp(nb);
        if (JestEap(typ)) {
            TANPStanPulpEap s{};
            LBL->StanPulpEap(nb, 1, s);
            if (s[12] && s[14]) LBL->PozEap(nb, 1, false);
        } else if (JestEac(typ)) {
            TANPStanPulpEac s{};
            LBL->StanPulpEac(nb, 1, s);
            if (s[18] && s[20]) LBL->Pzk(nb, 1, false);
        } else if (JestBLC(typ)) {
            TANPStanPulpBLC s{};
            LBL->StanPulpBLC(nb, 1, s);
            if (s[4]) {
                LBL->SKP(nb, 1, false);
                LBL->Ko(nb, 1, false);
            } else if (s[3]) {
                LBL->Po(nb, 1, false);
            }
        }
        if (JestEap(typ)) {
            TANPStanPulpEap s{};
            LBL->StanPulpEap(nb, 1, s);
            if (s[8]) {
                LBL->SKP(nb, 1, false);
                LBL->PrzygotujKo(nb, 1, false);
            }
        }
    }
}

bool TANP::SygnStoj(int32_t Sygn) const
{
    TSRKStanSygSw s;
    SRK->StanSygnSw(Sygn, s);
    return s.Stoj;
}

std::string TANP::PociagPrzedSygn(int32_t Sygn) const
{
    int32_t poc = -1;
    float v = 0.0f, odl = 0.0f;
    SRK->PocZblizajacy(0, Sygn, poc, v, odl, kZasieg);
    if (poc < 0 || !(odl < kZasieg) || !(v >= 0.0f)) return std::string();
    return SRK->NazwaPoc(poc);
}

void TANP::Zapowiedz(TANPPrzebRJ& D, const std::string& Tekst, const std::string& Numer, const std::string& Z,
                     const std::string& DoP, const std::string& Tor, const std::string& Odj)
{
    if (D.OstPoc == Numer) return;
    std::string s = Tekst + Numer;
    if (!Z.empty()) s += " z=" + Z;
    if (!DoP.empty()) s += " do=" + DoP;
    if (!Tor.empty()) s += " tor=" + Tor;
    if (!Odj.empty()) s += " odj=" + Odj;
    Log("ANP", s);
    D.OstPoc = Numer;
}

// A train standing before a watched signal at stop is received when a
// definition leads from its previous post onto its track here, and otherwise
// dispatched when one leads to its next post (a stopping train from 40 s
// before its departure).
void TANP::ObsluzPociagiRJ()
{
    if (RJ == nullptr) return;
    const auto dzien = static_cast<int32_t>(std::trunc(czas_));
    for (const int32_t sygn : SygnObs) {
        if (sygn < 0 || !SygnStoj(sygn)) continue;
        const std::string numer = PociagPrzedSygn(sygn);
        if (numer.empty()) continue;
        const int32_t trasa = RJ->ZnajdzTrase(numer, dzien, true, false, "", "", true);
        if (trasa < 0) continue;
        const int32_t pkt = RJ->IndeksPunktu(trasa, Post);
        if (pkt < 0) continue;
        const std::string z = RJ->NazwaPunktu(trasa, pkt - 1);
        const std::string dalej = RJ->NazwaPunktu(trasa, pkt + 1);
        const std::string tor = RJ->AtrPunktu(trasa, pkt, "tor", false);
        std::string odj;
        if (!dalej.empty() && RJ->AtrPunktu(trasa, pkt, "prz", false) != RJ->AtrPunktu(trasa, pkt, "odj", false))
            odj = RJ->AtrPunktu(trasa, pkt, "odj", false);

        bool przyjety = false;
        for (TANPPrzebRJ& d : PrzebRJ) {
            if (d.Sygn != sygn || d.Z != z || d.Do != tor) continue;
            Zapowiedz(d, "Pociąg do przyjęcia: ", numer, z, dalej, tor, odj);
            FNastawPrzeb(d.Przeb, d.It, false, d.BLin, -1.0);
            przyjety = true;
            break;
        }
        if (przyjety) continue;
        for (TANPPrzebRJ& d : PrzebRJ) {
            if (d.Sygn != sygn || d.Do != dalej) continue;
            Zapowiedz(d, "Pociąg do wyprawienia: ", numer, z, dalej, tor, odj);
            const double czas = d.Z == z || odj.empty() ? -1.0 : ParseDayTime(odj, -1.0);
            FNastawPrzeb(d.Przeb, d.It, false, d.BLin, czas);
            break;
        }
    }
}

// The named train must have stood at the red signal for the definition's
// wait, counted in cycles; the count starts again when the signal clears.
void TANP::ObsluzPrzebiegiDod()
{
    for (TANPPrzebDod& d : PrzebDod) {
        if (d.Sygn < 0 || !SygnStoj(d.Sygn)) {
            if (d.Czekano > 0) d.Czekano = 0;
            continue;
        }
        if (PociagPrzedSygn(d.Sygn) != d.Poc) continue;
        if (d.Czekano < d.Czekaj) {
            d.Czekano += kCykl / 1000;
        } else {
            FNastawPrzeb(d.Przeb, d.It, d.Man, d.BLin, d.Czas);
        }
    }
}

bool TANP::FNastawPrzeb(const std::string& Przeb, int32_t ItP, bool Man, int32_t BLinP, double Czas)
{
    if (Czas >= 0.0 && !ANPOknoOdjazdu(Czas, czas_)) return false;
    if (ItP >= 0 && SRK != nullptr && !SRK->ItWolny(ItP)) return false;
    if (!FSprBLin(BLinP)) return false;
    const std::string polecenie = std::string(Man ? "przebm" : "przeb") + " " + Przeb;
    Log("ANP", "Próba nastawienia przebiegu: " + polecenie);
    ConsoleSendCommand("MZG", polecenie);
    return true;
}

bool TANP::FSprBLin(int32_t BLinP)
{
    if (LBL == nullptr || BLinP < 0) return true;
    if (LBL->SprMO(BLinP, 1) != 0) return true;
    if (!LBL->SprMW(BLinP, 1)) return false;
    // The block could let the train out: ask for it, and try again next cycle.
    const int32_t typ = LBL->BlokTyp(BLinP);
    const int8_t kier = LBL->Kierunek(BLinP);
    if (JestBLC(typ)) {
        LBL->ProsbaOPoz(BLinP, 1);
    } else if (JestEac(typ) && kier == -1) {
        LBL->Zwbl(BLinP, 1, false);
    } else if (kier == 0) {
        LBL->Wbl(BLinP, 1, false);
    }
    return false;
}
