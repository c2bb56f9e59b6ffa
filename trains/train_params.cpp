// Train performance derived from the vehicle groups, the per-train variation
// byte and the braking distance.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "core/text_pl.h"
#include "core/utils.h"
#include "station/srk.h"

namespace {

// A group is defective while its description carries the defect mark.
bool GrupaZdefektowana(const TSRKPocGrupa& g)
{
    return g.opis.find("(zdefekt.)") != std::string::npos;
}

// Sum of c + c^2 over the bytes of a text.
uint64_t SumaKodow(const std::string& Tekst)
{
    uint64_t s = 0;
    for (const char ch : Tekst) {
        // The cast through unsigned char makes bytes of Polish letters count as 128 to 255; a
        // signed char would turn them into huge wrapped numbers. "A" (65) adds 65 + 4225 = 4290.
        const uint64_t c = static_cast<unsigned char>(ch);
        s += c + c * c;
    }
    return s;
}

// Day of the year (1 for 1 January) of the wall-clock date.
int32_t DzienRoku()
{
    int32_t r = 0;
    int32_t m = 0;
    int32_t d = 0;
    DecodeDate(Now(), r, m, d);
    // The difference of the two dates is 0 on 1 January, hence the added one: 1 February gives 31
    // + 1 = 32.
    return static_cast<int32_t>(EncodeDate(r, m, d) - EncodeDate(r, 1, 1)) + 1;
}

}  // namespace

// On false wartosc keeps its old value, so a caller that reuses one variable must choose its
// default by the result, not by the value.
bool TSRK::FWartoscAtrPoc(const std::string& nazwa, const std::string& tekst, float& wartosc)
{
    const std::string s = BracketValue(tekst, nazwa);
    if (!IsFloat(s)) return false;
    wartosc = static_cast<float>(StrToFloatAny(s, 0.0));
    return true;
}

// The byte depends on the name, the descriptions of the non-wagon groups and the day, so
// recomputing it on the same day for an unchanged train gives the same value.
void TSRK::FZmiennoscPoc(int32_t n)
{
    if (n < 0 || n >= static_cast<int32_t>(FSklady.size())) return;
    TSRKSklad& p = FSklady[static_cast<std::size_t>(n)];
    uint64_t s = SumaKodow(p.nazwa);
    for (const TSRKPocGrupa& g : p.grupy) {
        if (g.rodzaj != 0) s += SumaKodow(g.opis);
    }
    const auto d = static_cast<uint64_t>(DzienRoku());
    s += d + d * d;
    p.zmiennosc = static_cast<uint8_t>(s % 256);
}

// Totals are reset and summed anew from the groups, so the method may run again after any change
// to a description.
void TSRK::FParametryPoc(int32_t n)
{
    if (n < 0 || n >= static_cast<int32_t>(FSklady.size())) return;
    double lw = 0.0;  // wagon length, 5 m per axle
    {
        TSRKSklad& p = FSklady[static_cast<std::size_t>(n)];
        // 1000 is the start for the minimum and also means that no group set a limit; it becomes
        // 120 after the loop.
        p.Vm = 1000.0f;
        p.mocE = 0.0f;
        p.mocS = 0.0f;
        p.masaE = 0.0f;
        p.masaS = 0.0f;
        p.masaW = 0.0f;

        for (const TSRKPocGrupa& g : p.grupy) {
            const double a = g.liczbaOsi;
            const bool zdefekt = GrupaZdefektowana(g);
            float atr = 0.0f;
            if (g.rodzaj == 1 || g.rodzaj == 2) {
                const double vm = FWartoscAtrPoc("vm", g.opis, atr) ? atr : 120.0;
                p.Vm = static_cast<float>(std::min<double>(p.Vm, vm));
                // Without an "m" value the mass grows with the axles and is held within 20 to 120:
                // 2 axles give 20, 4 give 100, 5 give 120.
                const double m = FWartoscAtrPoc("m", g.opis, atr) ? atr : std::max(std::min((a - 1.5) * 40.0, 120.0), 20.0);
                double moc = 0.0;
                // Without a "p" value, more than 6 axles give 1000. For 4 axles, kind 1 gives
                // (2500 - 500) * 0.5 + 500 = 1500 and kind 2 gives (4 + 2) * 500 = 3000.
                if (FWartoscAtrPoc("p", g.opis, atr))
                    moc = atr;
                else if (a > 6)
                    moc = 1000.0;
                else if (g.rodzaj == 1)
                    moc = (ClampFloat((a - 1.5) * 1000.0, 500.0, 5000.0) - 500.0) * 0.5 + 500.0;
                else
                    moc = ClampInt((g.liczbaOsi + 2) * 500, 500, 5000);
                if (zdefekt) moc = moc / 20.0;
                if (g.rodzaj == 1) {
                    p.masaS = static_cast<float>(p.masaS + m);
                    p.mocS = static_cast<float>(p.mocS + moc);
                } else {
                    p.masaE = static_cast<float>(p.masaE + m);
                    p.mocE = static_cast<float>(p.mocE + moc);
                }
            } else {
                double vm = FWartoscAtrPoc("vm", g.opis, atr) ? atr : 1000.0;
                const bool ladowny = BracketValue(g.opis, "lad") == "1";
                if (ladowny) {
                    int32_t vmlad = 0;
                    // A whole "vmlad" replaces the limit even when it is higher; without one the
                    // limit is capped at 80, so 100 becomes 80 and 60 stays.
                    if (TryStrToInt(BracketValue(g.opis, "vmlad"), vmlad))
                        vm = vmlad;
                    else
                        vm = std::min(std::nearbyint(vm), 80.0);
                }
                p.Vm = static_cast<float>(std::min<double>(p.Vm, vm));
                double m = FWartoscAtrPoc("m", g.opis, atr) ? atr : 7.0 * a;
                if (ladowny) {
                    const std::string mlad = BracketValue(g.opis, "mlad");
                    // A loaded wagon without "mlad" weighs 3.5 times its empty mass: 4 axles give
                    // 28, then 98.
                    m = IsFloat(mlad) ? StrToFloatAny(mlad, 0.0) : m * 3.5;
                }
                p.masaW = static_cast<float>(p.masaW + m);
                lw += 5.0 * a;
            }
        }
        if (p.Vm == 1000.0f) p.Vm = 120.0f;
    }

    // Must come before x and y below, which are taken from the byte it stores.
    FZmiennoscPoc(n);

    TSRKSklad& p = FSklady[static_cast<std::size_t>(n)];
    const double x = (p.zmiennosc % 32) / 32.0;
    const double y = p.zmiennosc / 256.0;
    // Without wagon axles there is no load per metre to divide by. With 4 axles (20 m), mass 28
    // gives 1.4 per metre and f = 1, while mass 98 gives 4.9 and f = 0.275, so heavier wagons
    // brake more weakly.
    if (lw != 0.0) {
        const double f = ClampFloat(1.0 - (p.masaW / lw - 2.0) * 0.25, 0.0, 1.0);
        p.opoznienie = static_cast<float>(0.2 * f + 0.3 + 0.2 * x);
        p.opoznienieHam = static_cast<float>(0.8 * f + 0.7 + 0.2 * x);
    } else {
        p.opoznienie = static_cast<float>(0.2 * x + 0.5);
        p.opoznienieHam = static_cast<float>(0.2 * x + 1.5);
    }
    p.aMax = static_cast<float>(0.3 * y + 0.45);
    p.parTrakcji = static_cast<float>(ClampFloat(p.masaW / 500.0, 1.0, 1.5));
}

float TSRK::FDrogaHamowania(int32_t n, float from, float to) const
{
    if (n < 0 || n >= static_cast<int32_t>(FSklady.size())) return 0.0f;
    const TSRKSklad& p = FSklady[static_cast<std::size_t>(n)];
    const float u1 = std::fabs(from) / 3.6f;
    const float u2 = std::fabs(to) / 3.6f;
    // The formula below equals (u1^2 - u2^2) / 2a: from 72 to 36 km/h at 0.5 it is 10 * (10 + 5) /
    // 0.5 = 300 m. A target that is not lower needs no distance.
    const double du = static_cast<double>(u1) - static_cast<double>(u2);
    if (du <= 0.0) return 0.0f;
    // A record whose parameters were never computed has no deceleration:
    // it cannot brake at all, so the distance is endless rather than NaN.
    if (!(p.opoznienie > 0.0f)) return HUGE_VALF;
    return static_cast<float>(du * (u2 + du * 0.5) / p.opoznienie);
}
