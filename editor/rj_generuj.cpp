#include "editor/rj_generuj.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <optional>
#include <string>

#include "core/text_pl.h"
#include "core/utils.h"
#include "editor/rj_reguly.h"

namespace {

constexpr double kGenMinuta = 1.0 / 1440.0;

bool GenMaCyfre(const std::string& Tekst)
{
    return std::any_of(Tekst.begin(), Tekst.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// A time text of the grid or the model; nothing without a digit group.
std::optional<double> GenCzas(const std::string& Tekst)
{
    if (!GenMaCyfre(Tekst)) return std::nullopt;
    return ParseDayTime(Tekst, 0.0);
}

// Minutes from one time of day to a later one (the next day when earlier),
// whole (a half to the even neighbour), at least 1. The times come from
// "hh:mm:ss" texts, so the difference is taken in whole seconds first: a
// 10.5-minute run must not become 11 through the days' rounding noise.
int32_t GenMinutyJazdy(double Odj, double Prz)
{
    double d = Prz - Odj;
    while (d < 0.0) d += 1.0;
    const auto sekundy = static_cast<double>(std::llround(d * 86400.0));
    return std::max(1, static_cast<int32_t>(std::nearbyint(sekundy / 60.0)));
}

// The running time of train j from point k to k + 1 by their time texts.
std::optional<int32_t> GenCzasJazdy(const TMRJ& M, int32_t j, int32_t k)
{
    const auto odj = GenCzas(M.AtrPunktu(j, k, "odj", false));
    const auto prz = GenCzas(M.AtrPunktu(j, k + 1, "prz", false));
    if (!odj || !prz) return std::nullopt;
    return GenMinutyJazdy(*odj, *prz);
}

}  // namespace

TRJSiatkaGen RJSiatkaZTrasy(const TMRJ& M, int32_t n, std::string& CzasOdj)
{
    const int32_t ile = M.LiczbaPunktow(n);
    CzasOdj = ile > 0 ? M.AtrPunktu(n, 0, "odj", false) : std::string();
    TRJSiatkaGen w(static_cast<std::size_t>(ile));
    for (int32_t q = 0; q < ile; ++q) {
        TRJWierszGen& r = w[static_cast<std::size_t>(q)];
        r[0] = M.NazwaPunktu(n, q);
        r[1] = M.AtrPunktu(n, q, "tmin", false);
        if (r[1] == "0") r[1].clear();
        if (q + 1 < ile) {
            if (const auto c = GenCzasJazdy(M, n, q)) r[2] = std::to_string(*c);
        }
    }
    return w;
}

void RJUzupelnijCzasyJazdy(const TMRJ& M, const std::string& Rodzaj, TRJSiatkaGen& Wiersze)
{
    for (std::size_t r = 0; r + 1 < Wiersze.size(); ++r) {
        const std::string& a = Wiersze[r][0];
        const std::string& b = Wiersze[r + 1][0];
        if (a.empty() || b.empty() || !Wiersze[r][2].empty()) continue;
        int32_t wynik = -1;  // minutes; -1 none held
        int32_t poziom = 0;
        bool zgodny = false;  // the held direction: the same as A to B
        for (int32_t j = 0; j < M.LiczbaTras(); ++j) {
            const int32_t ile = M.LiczbaPunktow(j);
            if (ile < 2) continue;
            const std::string rodz = M.AtrTrasy(j, "rodz");
            const int32_t p = !Rodzaj.empty() && Rodzaj == rodz                            ? 2
                              : !Rodzaj.empty() && !rodz.empty() && Rodzaj[0] == rodz[0] ? 1
                                                                                          : 0;
            for (int32_t k = 0; k + 1 < ile; ++k) {
                const std::string x = M.NazwaPunktu(j, k);
                const std::string y = M.NazwaPunktu(j, k + 1);
                const bool tak = x == a && y == b;
                if (!tak && !(x == b && y == a)) continue;
                if (p < poziom || (zgodny && !tak && p == poziom)) continue;
                if (p != poziom || tak != zgodny) {
                    wynik = -1;
                    poziom = p;
                    zgodny = tak;
                }
                const auto c = GenCzasJazdy(M, j, k);
                if (!c) continue;
                wynik = wynik < 0 ? *c : std::min(wynik, *c);
            }
        }
        if (wynik >= 0) Wiersze[r][2] = std::to_string(wynik);
    }
}

double RJZaokraglijDoMinuty(double T)
{
    const auto ms = static_cast<int64_t>(std::llround(T * 86400000.0));
    int64_t reszta = ms % 60000;
    if (reszta < 0) reszta += 60000;
    if (reszta == 0) return T;
    const int64_t minuta = ms - reszta;
    return static_cast<double>(reszta < 31000 ? minuta : minuta + 60000) / 86400000.0;
}

bool RJGenerujPunkty(const TRJSiatkaGen& Wiersze, bool OdOdjazdu, const std::string& Czas, bool Zaokraglaj,
                     std::vector<TRJGenPunkt>& Punkty)
{
    // The start time must be a time of day: "25:99" is none.
    if (!RJCzasDoby(Czas)) return false;
    const auto t0 = GenCzas(Czas);
    if (!t0) return false;
    std::size_t ile = 0;
    while (ile < Wiersze.size() && !Wiersze[ile][0].empty()) ++ile;
    if (ile < 2) return false;
    for (std::size_t r = 0; r < ile; ++r) {
        if (!Wiersze[r][1].empty() && StrToFloatAny(Wiersze[r][1], -1.0) < 0.0) return false;
        if (r > 0 && (Wiersze[r - 1][2].empty() || !(StrToFloatAny(Wiersze[r - 1][2], 0.0) > 0.0))) return false;
    }

    std::vector<TRJGenPunkt> p(ile);
    for (std::size_t i = 0; i < ile; ++i) {
        p[i].Nazwa = Wiersze[i][0];
        p[i].Postoj = StrToFloatAny(Wiersze[i][1], 0.0);
        p[i].CzasJazdy = StrToFloatAny(Wiersze[i][2], 0.0);
    }
    const std::size_t ost = ile - 1;
    if (OdOdjazdu) {
        p[0].Odj = *t0;
        for (std::size_t i = 1; i <= ost; ++i) {
            p[i].Prz = p[i - 1].Odj + p[i - 1].CzasJazdy * kGenMinuta;
            if (i < ost) p[i].Odj = p[i].Prz + p[i].Postoj * kGenMinuta;
        }
    } else {
        p[ost].Prz = *t0;
        for (std::size_t i = ost; i-- > 0;) {
            p[i].Odj = p[i + 1].Prz - p[i].CzasJazdy * kGenMinuta;
            if (i > 0) p[i].Prz = p[i].Odj - p[i].Postoj * kGenMinuta;
        }
        // Whole days forward until the first departure is on day 0 or later;
        // the first point has no arrival and the last no departure (a time
        // counted back may itself be -1, so presence goes by position).
        while (p[0].Odj < 0.0) {
            for (std::size_t i = 0; i <= ost; ++i) {
                if (i > 0) p[i].Prz += 1.0;
                if (i < ost) p[i].Odj += 1.0;
            }
        }
    }
    if (Zaokraglaj) {
        for (std::size_t i = 0; i <= ost; ++i) {
            if (i > 0) p[i].Prz = RJZaokraglijDoMinuty(p[i].Prz);
            if (i < ost) p[i].Odj = RJZaokraglijDoMinuty(p[i].Odj);
        }
    }
    Punkty = std::move(p);
    return true;
}

void RJZapiszPunkty(TMRJ& M, int32_t n, const std::vector<TRJGenPunkt>& Punkty)
{
    if (n < 0 || n >= M.LiczbaTras()) return;
    // The editor has no run-time trains, so a deletion is not refused; were
    // it refused, the points beyond stay.
    while (M.LiczbaPunktow(n) > static_cast<int32_t>(Punkty.size())) {
        if (!M.EdUsunPunkt(n, M.LiczbaPunktow(n) - 1)) break;
    }
    const auto tekst = [](double t) { return t == -1.0 ? std::string() : TimeToHMS(t); };
    for (std::size_t i = 0; i < Punkty.size(); ++i) {
        const TRJGenPunkt& q = Punkty[i];
        const auto k = static_cast<int32_t>(i);
        if (k >= M.LiczbaPunktow(n)) {
            M.DodajPunkt(n, q.Nazwa, q.Prz, q.Odj);
        } else {
            M.UstawAtrPunktu(n, k, "nazwa", q.Nazwa);
            M.UstawAtrPunktu(n, k, "prz", tekst(q.Prz));
            M.UstawAtrPunktu(n, k, "odj", tekst(q.Odj));
        }
        M.UstawAtrPunktu(n, k, "tmin", q.Postoj > 0.0 ? FloatToStrPt(-1, q.Postoj) : std::string());
    }
}

const TOUArrayOfString& RJDomyslniPrzewoznicy()
{
    static const TOUArrayOfString w = {"E, I, MM, MH: PKP INTERCITY S.A.", "R, M, A, P: Przewozy Regionalne",
                                       "T, LM, LT: PKP CARGO - towarowe", "Z, L: UN - PKP PLK"};
    return w;
}

std::string RJTekstTabeli(const TOUArrayOfString& Linie)
{
    std::string w;
    for (const std::string& l : Linie) {
        if (l.empty()) continue;
        if (!w.empty()) w += ";";
        w += l;
    }
    w = ReplaceAll(w, ", ", ",");
    w = ReplaceAll(w, "; ", ";");
    return ReplaceAll(w, ": ", ";");
}
