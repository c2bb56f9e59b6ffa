// Element interface of switches (with derailers and "kl" elements), st
// elements and section elements: the field's detection and positions, the
// operator's flags, whether an element may be thrown, and state copies.

#include <cstdint>
#include <vector>

#include "interlocking/mzg.h"
#include "interlocking/mzg_index.h"

int32_t TMZG::FZWSprz(int32_t n) const
{
    return Poprawny(TabZW, n) ? TabZW[static_cast<size_t>(n)].NrSprz : -1;
}

int32_t TMZG::FItZW(int32_t n) const
{
    return Poprawny(TabZW, n) ? TabZW[static_cast<size_t>(n)].NrIt : -1;
}

int32_t TMZG::FTypZW(int32_t n) const
{
    return Poprawny(TabZW, n) ? TabZW[static_cast<size_t>(n)].Typ : -1;
}

// A switch may be thrown while nothing holds it, it is not faulty, it is
// listed by a switched-on area exactly when the caller acts within one, its
// circuit is free (unless allowed) and no route being set wants the other
// position; a coupled switch must pass as well.
bool TMZG::FMoznaPrzestawic(int32_t n, bool Plus, bool Minus, bool GdyZaj, bool WRejonie) const
{
    if (!Poprawny(TabZW, n)) return false;
    const auto przechodzi = [&](const TMZGStanZW& s) {
        return !s.Trzym && !s.SprzTrzym && !s.Stop && !s.Aw.Aw0 && !s.Aw.Aw2 && (s.Rm || s.Ln) == WRejonie &&
               (!s.It.Zaj || GdyZaj) && !(Plus && s.ZadM) && !(Minus && s.ZadP);
    };
    const TMZGZW& z = TabZW[static_cast<size_t>(n)];
    if (!przechodzi(z.Stan)) return false;
    return !Poprawny(TabZW, z.NrSprz) || przechodzi(TabZW[static_cast<size_t>(z.NrSprz)].Stan);
}

// Detection arriving while loss of detection is declared or about to be
// clears both; otherwise the loss is declared when no detection comes back
// within TBKnZW.
void TMZG::UstawKontrZW(int32_t n, bool Plus, bool Minus)
{
    if (!Poprawny(TabZW, n)) return;
    TMZGZW& z = TabZW[static_cast<size_t>(n)];
    if (z.Stan.KnP == Plus && z.Stan.KnM == Minus) return;
    z.Stan.KnP = Plus;
    z.Stan.KnM = Minus;
    z.Zmiana = true;
    ZmianaStanow = true;
    if ((Plus || Minus) && (z.Stan.BrakKn || z.CzasKn > 0)) {
        z.Stan.BrakKn = false;
        z.CzasKn = 0;
        return;
    }
    const int64_t ms = static_cast<int64_t>(TBKnZW) * 1000;
    z.CzasKn = static_cast<int32_t>(ms > INT32_MAX ? INT32_MAX : ms < INT32_MIN ? INT32_MIN : ms);
}

void TMZG::UstawNastZW(int32_t n, bool Plus, bool Minus)
{
    if (!Poprawny(TabZW, n)) return;
    TMZGZW& z = TabZW[static_cast<size_t>(n)];
    if (z.Stan.NastP == Plus && z.Stan.NastM == Minus) return;
    z.Stan.NastP = Plus;
    z.Stan.NastM = Minus;
    z.Zmiana = true;
}

void TMZG::UstawPolozZW(int32_t n, bool Plus, bool Minus)
{
    if (!Poprawny(TabZW, n)) return;
    TMZGZW& z = TabZW[static_cast<size_t>(n)];
    if (z.Stan.PolP == Plus && z.Stan.PolM == Minus) return;
    z.Stan.PolP = Plus;
    z.Stan.PolM = Minus;
    z.Zmiana = true;
}

void TMZG::UstawAlarmZW(int32_t n, bool Wartosc)
{
    if (!Poprawny(TabZW, n) || TabZW[static_cast<size_t>(n)].Stan.Alarm == Wartosc) return;
    TabZW[static_cast<size_t>(n)].Stan.Alarm = Wartosc;
    TabZW[static_cast<size_t>(n)].Zmiana = true;
    ZmianaStanow = true;
}

// Loss of detection takes effect only while the switch shows none.
void TMZG::UstawBrakKontrZW(int32_t n, bool Wartosc)
{
    if (!Poprawny(TabZW, n)) return;
    TMZGZW& z = TabZW[static_cast<size_t>(n)];
    if (z.Stan.BrakKn == Wartosc || z.Stan.KnP || z.Stan.KnM) return;
    z.Stan.BrakKn = Wartosc;
    z.Zmiana = true;
    ZmianaStanow = true;
}

void TMZG::UstawStopZW(int32_t n, bool Wartosc)
{
    if (!Poprawny(TabZW, n) || TabZW[static_cast<size_t>(n)].Stan.Stop == Wartosc) return;
    TabZW[static_cast<size_t>(n)].Stan.Stop = Wartosc;
    TabZW[static_cast<size_t>(n)].Zmiana = true;
}

void TMZG::UstawZamkZW(int32_t n, bool Wartosc)
{
    if (!Poprawny(TabZW, n) || TabZW[static_cast<size_t>(n)].Stan.It.Zamk == Wartosc) return;
    TabZW[static_cast<size_t>(n)].Stan.It.Zamk = Wartosc;
    TabZW[static_cast<size_t>(n)].Zmiana = true;
    ZmianaStanow = true;
}

TMZGStanZW TMZG::FStanZW(int32_t n) const
{
    return Poprawny(TabZW, n) ? TabZW[static_cast<size_t>(n)].Stan : DomyslnyStanZW(StartBezKn);
}

// ---- St elements ----

int32_t TMZG::FItST(int32_t n) const
{
    return Poprawny(TabST, n) ? TabST[static_cast<size_t>(n)].NrIt : -1;
}

bool TMZG::FMoznaPrzestawicST(int32_t n, bool Tor12, bool Tor34) const
{
    if (!Poprawny(TabST, n)) return false;
    const TMZGStanST& s = TabST[static_cast<size_t>(n)].Stan;
    return !s.Blok && !s.It.Utw && !(Tor12 && s.Zad34) && !(Tor34 && s.Zad12);
}

TMZGStanST TMZG::FStanST(int32_t n) const
{
    return Poprawny(TabST, n) ? TabST[static_cast<size_t>(n)].Stan : DomyslnyStanST(StartBezKn);
}

// ---- Section elements ----

TMZGStanSekc TMZG::FStanSekc(int32_t n) const
{
    return Poprawny(TabSekc, n) ? TabSekc[static_cast<size_t>(n)].Stan : TMZGStanSekc{};
}

TMZGGrSekc TMZG::FGrSekc(int32_t n) const
{
    return Poprawny(TabSekc, n) ? TabSekc[static_cast<size_t>(n)] : TMZGGrSekc{};
}
