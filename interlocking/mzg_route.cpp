// Route records: defaults, element makers, copies, the route-kind tests and
// the lock and release timers of a route's sections.

#include <algorithm>
#include <string>

#include "core/utils.h"
#include "interlocking/mzg.h"

TMZGPrzebieg TMZG::DomyslnyPrzeb()
{
    return TMZGPrzebieg{};
}

TMZGSekcja TMZG::DomyslnaSekcja()
{
    return TMZGSekcja{};
}

TMZGZWPrzeb TMZG::NowyZWPrzeb(int32_t ZW, int32_t Kol, bool Plus, bool Minus)
{
    TMZGZWPrzeb e;
    e.ZW = ZW;
    e.Kol = Kol;
    e.Plus = Plus;
    e.Minus = Minus;
    return e;
}

TMZGItPrzeb TMZG::NowyItPrzeb(int32_t It, int32_t Kol)
{
    TMZGItPrzeb e;
    e.It = It;
    e.Kol = Kol;
    return e;
}

TMZGSygnPrzeb TMZG::NowySygnPrzeb(int32_t Sygn, int32_t Kol)
{
    TMZGSygnPrzeb e;
    e.Sygn = Sygn;
    e.Kol = Kol;
    return e;
}

TMZGTorPrzeb TMZG::NowyTorPrzeb(int32_t Tor, int32_t Kol, bool K12, bool K21)
{
    TMZGTorPrzeb e;
    e.Tor = Tor;
    e.Kol = Kol;
    e.K12 = K12;
    e.K21 = K21;
    return e;
}

TMZGSTPrzeb TMZG::NowySTPrzeb(int32_t ST, int32_t Kol)
{
    TMZGSTPrzeb e;
    e.ST = ST;
    e.Kol = Kol;
    return e;
}

TMZGModPrzeb TMZG::NowyModPrzeb(int32_t Modul, int32_t Kol, bool K12, bool K21, bool K13, bool K31, bool K34,
                                bool K43)
{
    TMZGModPrzeb e;
    e.Modul = Modul;
    e.Kol = Kol;
    e.K12 = K12;
    e.K21 = K21;
    e.K13 = K13;
    e.K31 = K31;
    e.K34 = K34;
    e.K43 = K43;
    return e;
}

int32_t TMZG::FNastKol()
{
    return LicznikKol++;
}

void TMZG::KopiujPrzeb(const TMZGPrzebieg& Zrodlo, TMZGPrzebieg& Cel)
{
    // The records own their texts and lists, so assignment copies deeply.
    Cel = Zrodlo;
}

void TMZG::KopiujSekcje(const TMZGSekcja& Zrodlo, TMZGSekcja& Cel)
{
    Cel = Zrodlo;
}

bool TMZG::FPrzebPoc(const TMZGPrzebieg& Przeb)
{
    return Przeb.V != -4;
}

bool TMZG::FPrzebMan(const TMZGPrzebieg& Przeb)
{
    return Przeb.V == -4;
}

std::string TMZG::BezO(const std::string& Nazwa)
{
    return FZnacznikO(Nazwa) ? Nazwa.substr(0, Nazwa.size() - 2) : Nazwa;
}

void TMZG::UstawCzasySekc(TMZGPrzebieg& Przeb, bool Blokada, bool ZSygnalem)
{
    // Every delay is at least 1 ms and restarts one already running. The
    // last section locks first and the first last; release goes the same
    // way, so a released route drops from its end towards its start.
    const int32_t n = static_cast<int32_t>(Przeb.Sekcje.size());
    if (Blokada) {
        if (FPrzebPoc(Przeb)) DelayOn(Przeb.DrOchr.Stan, FMsZSek(OpUtw), true, true);
        for (int32_t k = 0; k < n; ++k)
            DelayOn(Przeb.Sekcje[static_cast<size_t>(k)].Stan,
                    FMsZSek(static_cast<double>(OpUtw) + (n - 1 - k) * static_cast<double>(OpUtwSekc)), true,
                    true);
        if (ZSygnalem) {
            const double s = static_cast<double>(OpUtw) + (n - 1) * static_cast<double>(OpUtwSekc) +
                             std::max(0.0, static_cast<double>(OpWSyg) - static_cast<double>(OpZmSyg));
            Przeb.CzasSygn = std::max(1, FMsZSek(s));
        }
        return;
    }
    // A releasing value must read on: restarting a pick-up as a drop-out
    // would lock it again.
    if (DelayStateOn(Przeb.DrOchr.Stan)) DelayOff(Przeb.DrOchr.Stan, FMsZSek(OpZwUtwR), true, true);
    for (int32_t k = 0; k < n; ++k) {
        TMZGSekcja& s = Przeb.Sekcje[static_cast<size_t>(k)];
        if (DelayStateOn(s.Stan))
            DelayOff(s.Stan, FMsZSek(static_cast<double>(OpZwUtwR) + (n - 1 - k) * static_cast<double>(OpZwUtwRSekc)),
                     true, true);
    }
    if (Przeb.SygnZezw) {
        Przeb.SygnZezw = false;
        OdswiezSygnPrzeb(Przeb);
    }
}
