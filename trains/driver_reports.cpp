// The driver's reports from the look-ahead: he asks for the substitute
// signal at a signal at stop, reports a proceed aspect that dropped to stop
// in front of him and a dark signal, and reports his train ready.

#include <cmath>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/utils.h"
#include "station/srk.h"
#include "trains/driver_pass.h"

using namespace przebieg1;

namespace {

// The stop's exit signal before (or within a moment of) the departure time:
// the driver does not ask for the substitute signal there.
bool WyjazdTeraz(const TSRKSklad& p, double Czas, const std::string& Rodzaj)
{
    if (p.semwyj == "none" || p.odj < 0.0f) return false;
    const double dzien = Czas - std::floor(Czas);
    double t = dzien - static_cast<double>(p.odj);
    if (t > 0.75) t -= 1.0;
    if (t < -0.25) t += 1.0;
    const int64_t minuta = (Zaokr(std::floor(dzien * 1440.0)) % 60 + 60) % 60;
    const double granica = static_cast<double>(2 - minuta % 15) / 86400.0;
    return t <= granica && NaLiscie(Rodzaj, p.semwyj);
}

// Nazwa is named in the lists of the train's written orders.
bool WRozkazach(const TSRKSklad& p, const std::string& Nazwa)
{
    return WRamce(Nazwa, p.RozS + "," + p.RozSOczek);
}

}  // namespace

void TSRK::FP1ZadanieSz(int32_t n, TPrzebieg1Stan& S, const TSRKTablRekordSyg& L)
{
    const TSRKSklad& p = FSklady[static_cast<std::size_t>(n)];
    if (p.tSz != 1 || std::fabs(p.v) >= 120.0f) return;
    const float zasieg = FP1DrogaHam(n, S, p.v, 0.0f) + 100.0f;
    for (const TSRKRekordSyg& r : L) {
        const bool wyjazd = WyjazdTeraz(p, FCzas, r.Rodzaj);
        if (!(r.Kod == 0 || (r.Kod >= 801 && wyjazd))) continue;
        if (r.Rodzaj.empty() || JestPociagiem(r) || Rodzaj(r) == Tekst::ENDTR || Rodzaj(r) == Tekst::WK ||
            Rodzaj(r) == Tekst::wD1)
            continue;
        if (!(r.Odl < zasieg || (p.v == 0.0f && r.Odl < 800.0f))) continue;
        if (wyjazd) {
            S.WyjazdPrzed = true;
        } else {
            S.StopPrzed = true;
        }
    }
}

void TSRK::FP1Wygasl(int32_t n, const TSRKTablRekordSyg& L)
{
    TSRKSklad& p = FSklady[static_cast<std::size_t>(n)];
    // The watched aspect shows stop: the report follows unless it returns.
    if (!p.semObs.empty() && p.tWygasl == 0) {
        for (const TSRKRekordSyg& r : L) {
            if (r.Kod == 0 && r.Rodzaj == p.semObs) p.tWygasl = static_cast<uint16_t>(Random(3000) + 5000);
        }
    }
    // With no report pending the driver watches the first proceed aspect near
    // with a name (none: nothing), mostly the one he watches already; with
    // one pending, the watched aspect's return ends it.
    const bool nowy = p.tWygasl == 0;
    // Without orders (the list ",") no name is in them.
    const bool rozkazyPuste = p.RozS.empty() && p.RozSOczek.empty();
    for (const TSRKRekordSyg& r : L) {
        if (!KodMiedzy(r, 1, 360) || r.Odl >= 1000.0f) continue;
        if (!rozkazyPuste && WRozkazach(p, r.Rodzaj)) continue;
        if (nowy) {
            if (r.Rodzaj.str().empty()) continue;
            // At most the record's 64 bytes, as PocTekst64 cuts it.
            const std::string_view nazwa = std::string_view(r.Rodzaj.str()).substr(0, KPocTekstMax);
            if (p.semObs != nazwa) p.semObs.assign(nazwa);
            return;
        }
        if (p.semObs.empty()) {
            p.semObs.assign(r.Rodzaj.str(), 0, KPocTekstMax);
        } else if (p.semObs == r.Rodzaj) {
            p.tWygasl = 0;
            return;
        }
    }
    if (nowy) p.semObs.clear();
}

void TSRK::FP1Ciemny(int32_t n, const TSRKTablRekordSyg& L)
{
    const auto i = static_cast<std::size_t>(n);
    if (FSklady[i].v != 0.0f || !OnCiemny) return;
    const std::string rozkazy = FSklady[i].RozS + "," + FSklady[i].RozSOczek;
    double px = 0.0;
    double py = 0.0;
    PolozeniePoc(px, py, n, 2);
    for (const TSRKRekordSyg& r : L) {
        // The handler may change the trains: the record is looked up anew.
        if (i >= FSklady.size() || !OnCiemny) return;
        if (r.Kod != 0 || r.Odl >= 30.0f || r.Rodzaj == FSklady[i].semCiemny) continue;
        if (WRamce(r.Rodzaj, rozkazy)) continue;
        for (const auto& s : FSygnSw) {
            if (s == nullptr || s->Nazwa2 != r.Rodzaj) continue;
            bool swieci = false;
            bool maLampy = false;
            for (std::size_t k = 0; k < 9; ++k) {
                if (s->Lampy[k] != 0) swieci = true;
                if (s->LampyZad[k] != 0) maLampy = true;
            }
            if (swieci || !maLampy) continue;
            double sx = 0.0;
            double sy = 0.0;
            double kurs = 0.0;
            FPolozenieNaTorze(s->PolOdc, sx, sy, kurs);
            if (std::hypot(sx - px, sy - py) < 30.0) {
                const std::string nazwa = r.Rodzaj;
                OnCiemny(this, n, nazwa);
                if (i >= FSklady.size()) return;
                FSklady[i].semCiemny = PocTekst64(nazwa);
            }
        }
    }
}

void TSRK::FP1KoniecSz(int32_t n, const TPrzebieg1Stan& S)
{
    TSRKSklad& p = FSklady[static_cast<std::size_t>(n)];
    if (!S.StopPrzed || S.WyjazdPrzed) return;
    p.tSz = 0;
    if (p.tryb >= 2 && OnMoznaPodawacSz) OnMoznaPodawacSz(this, n);
}

void TSRK::FP1KoniecGotow(int32_t n)
{
    if (static_cast<std::size_t>(n) >= FSklady.size()) return;
    TSRKSklad& p = FSklady[static_cast<std::size_t>(n)];
    // Ready only in the last 2 s before a start the driver is about to make.
    if (p.vPolec == 0.0f || p.tPolec >= 2000 || p.gotow < 0) return;
    for (const int16_t s : p.sprzegi) {
        if (s != 0) return;
    }
    const bool gotowy = NaLiscie(std::to_string(p.gotow), p.idw4) && !p.manewr && !FPocManewrowy(p.nazwa);
    p.gotow = -1;
    if (gotowy && OnGotow) OnGotow(this, n);
}
