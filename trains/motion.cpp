// Movement of a train along the track in the second pass of the step: the
// axle spacing check, the run of the substep in pieces of at most 5 m, the
// pending distance correction, the detection of a train running out through
// a boundary joint, and the counting of a train's axles into the sections
// that axle-counter sections name.

#include <algorithm>
#include <cmath>
#include <vector>

#include "station/srk.h"
#include "station/srk_indeksy.h"
#include "trains/motion.h"

namespace {


// The longest run of one move: no axle jumps over a switch, a sensor or a
// section border.
constexpr float MaksOdcinek = 5.0f;
constexpr double Rozstaw = 5.0;
constexpr double TolerancjaRozstawu = 0.15;
// Squared distances that lie well inside the tolerance (a micrometre in):
// for them the exact distance need not be taken.
constexpr double KwadratOd = (Rozstaw - TolerancjaRozstawu + 1e-6) * (Rozstaw - TolerancjaRozstawu + 1e-6);
constexpr double KwadratDo = (Rozstaw + TolerancjaRozstawu - 1e-6) * (Rozstaw + TolerancjaRozstawu - 1e-6);

}  // namespace

void TSRK::FSprawdzRozstawOsi(int32_t n)
{
    if (n < 0 || static_cast<std::size_t>(n) >= FSklady.size()) return;
    const std::size_t liczba = FSklady[static_cast<std::size_t>(n)].osie.size();
    // The pairs well within the tolerance change nothing: they are passed
    // over in one run up to the first pair that needs a closer look.
    std::size_t j = 0;
    {
        const TSRKOs* o = FSklady[static_cast<std::size_t>(n)].osie.data();
        for (; j + 1 < liczba; ++j) {
            const double dx = o[j].x - o[j + 1].x;
            const double dy = o[j].y - o[j + 1].y;
            const double kwadrat = dx * dx + dy * dy;
            if (!(kwadrat > KwadratOd && kwadrat < KwadratDo)) break;
        }
    }
    for (; j + 1 < liczba; ++j) {
        if (static_cast<std::size_t>(n) >= FSklady.size()) return;
        auto& osie = FSklady[static_cast<std::size_t>(n)].osie;
        if (j + 1 >= osie.size()) return;
        const TSRKOs& a = osie[j];
        const TSRKOs& b = osie[j + 1];
        const double dx = a.x - b.x;
        const double dy = a.y - b.y;
        const double kwadrat = dx * dx + dy * dy;
        if (kwadrat > KwadratOd && kwadrat < KwadratDo) continue;
        const double odl = std::hypot(dx, dy);
        if (std::fabs(odl - Rozstaw) <= TolerancjaRozstawu) continue;
        if (a.Rodzaj != 1) continue;
        const TSRKOdc* odc = Element(FOdc, a.Nr);
        if (odc == nullptr || odc->RodzajObj == 1) continue;

        // A torn consist: both axles leave the track.
        for (std::size_t k = j; k <= j + 1; ++k) {
            if (static_cast<std::size_t>(n) >= FSklady.size()) return;
            auto& o = FSklady[static_cast<std::size_t>(n)].osie;
            if (k >= o.size()) return;
            if (o[k].Rodzaj == 0) continue;
            int32_t it = -1;
            if (o[k].Rodzaj == 1) {
                if (const TSRKOdc* e = Element(FOdc, o[k].Nr)) it = e->NrIt;
            } else if (const TSRKZwr* z = Element(FZwr, o[k].Nr)) {
                it = z->NrIt;
            }
            if (TSRKIt* s = Element(FIt, it)) {
                --s->LiczbaOsi;
                FAktualizujIt(it, true);
            }
            if (static_cast<std::size_t>(n) >= FSklady.size()) return;
            auto& o2 = FSklady[static_cast<std::size_t>(n)].osie;
            if (k >= o2.size()) return;
            o2[k].Rodzaj = 0;
            o2[k].Odwr = false;
            o2[k].T = -1.0f;
            FZmienionoPociagi();
        }
        if (static_cast<std::size_t>(n) >= FSklady.size()) return;
        auto& o = FSklady[static_cast<std::size_t>(n)].osie;
        if (j + 1 >= o.size()) return;
        ruch::UstalKurs(*this, o[j]);
        ruch::UstalKurs(*this, o[j + 1]);
        const double h0 = o[j].kurs;
        const double h1 = o[j + 1].kurs;
        const double kurs =
            std::atan2(10.0 * std::sin(h1) + 10.0 * std::sin(h0), 10.0 * std::cos(h1) + 10.0 * std::cos(h0));
        o[j].kurs = kurs;
        o[j + 1].kurs = kurs;
    }
}

void TSRK::FRuchPoc(int32_t n, int32_t ds)
{
    if (n < 0 || static_cast<std::size_t>(n) >= FSklady.size()) return;
    const auto poc = [this, n]() -> TSRKSklad& { return FSklady[static_cast<std::size_t>(n)]; };
    const auto jest = [this, n]() { return static_cast<std::size_t>(n) < FSklady.size(); };

    // The axles' positions may wait between the moves of one substep (the
    // next move replaces them); they are all computed when the substep's
    // moves end, however they end.
    TSRKOdlozonePolozenia& odlozone = FIndeksy->Odlozone;
    struct TKoniecRuchu {
        TSRK& M;
        TSRKOdlozonePolozenia& O;
        ~TKoniecRuchu() { ruch::UzgodnijPolozenia(M, O); }
    } koniecRuchu{*this, odlozone};

    // Every axle once by s: from the first when s is positive, else from
    // the last. Czekaj: a move along a piece may leave the position waiting.
    const auto przesun = [&](float s, bool OdPierwszej, bool Czekaj) { FPrzesunOsie(n, ds, s, OdPierwszej, Czekaj); };

    {
        TSRKSklad& p = poc();
        float s = static_cast<float>(ds) * p.v / 3600.0f;
        if (s > 0.0f) p.kier = 1;
        if (s < 0.0f) p.kier = -1;
        if (p.km != -100.0f) p.km = p.kmKier ? p.km - s / 1000.0f : p.km + s / 1000.0f;
        p.aacc = 0.0f;
        p.aOpor = 0.0f;

        if (std::fabs(s) <= MaksOdcinek) {
            przesun(s, s > 0.0f, false);
        } else {
            const auto c = static_cast<int32_t>(std::ceil(std::fabs(s) / MaksOdcinek));
            s = s / static_cast<float>(c);
            for (int32_t k = 0; k < c && jest(); ++k) {
                // The objects' report may reach anything.
                if (!FEON.empty()) ruch::UzgodnijPolozenia(*this, odlozone);
                FAktualizujEON();
                if (!jest()) return;
                przesun(s, s > 0.0f, k + 1 < c);
            }
            ruch::UzgodnijPolozenia(*this, odlozone);
        }
    }
    if (!jest()) return;

    // The pending correction, at the speed that covers it in this substep.
    if (poc().korektaDrogi != 0.0f && ds > 0) {
        const float korekta = poc().korektaDrogi;
        const float v = poc().v;
        const float h = static_cast<float>(ds) / 3600.0f;
        poc().v = (h * v + korekta) / h;
        przesun(korekta, true, false);
        if (!jest()) return;
        poc().v = v;
        poc().korektaDrogi = 0.0f;
    }

    // Running out through a boundary joint.
    const TSRKSklad& p = poc();
    if (p.osie.empty()) return;
    const TSRKOs& pierwsza = p.osie.front();
    const TSRKOs& ostatnia = p.osie.back();
    const auto naStyku = [this](const TSRKOs& o) {
        if (o.Rodzaj != 1) return false;
        const TSRKOdc* e = Element(FOdc, o.Nr);
        return e != nullptr && e->RodzajObj == 1;
    };
    const auto kuKoncowi = [&p](const TSRKOs& o) { return (!o.Odwr && p.v > 0.0f) || (o.Odwr && p.v < 0.0f); };
    const bool glowa = naStyku(pierwsza) && kuKoncowi(pierwsza);
    const bool ogon = naStyku(ostatnia) && kuKoncowi(ostatnia);
    if (!glowa && !ogon) return;
    const int32_t odc = glowa ? pierwsza.Nr : ostatnia.Nr;
    int32_t styk = -1;
    for (std::size_t k = 0; k < FStyk.size(); ++k) {
        if (FStyk[k]->NrOdc == odc) styk = static_cast<int32_t>(k);
    }
    if (styk < 0) return;
    const TSRKStyk& s = *FStyk[static_cast<std::size_t>(styk)];
    const bool pierwszaNa = pierwsza.Rodzaj == 1 && pierwsza.Nr == s.NrOdc;
    const bool ostatniaNa = ostatnia.Rodzaj == 1 && ostatnia.Nr == s.NrOdc;
    const float dl = FOdc[static_cast<std::size_t>(s.NrOdc)]->Dlugosc;
    TSRKSklad& w = poc();
    if (s.CalaDs) {
        if (pierwszaNa && ostatniaNa) w.stykWyjazdu = static_cast<int16_t>(styk);
    } else if (pierwszaNa && !pierwsza.Odwr && w.v > 0.0f) {
        w.stykWyjazdu = static_cast<int16_t>(styk);
        w.odlZaStykiem = pierwsza.T * dl;
    } else if (ostatniaNa && ostatnia.Odwr && w.v < 0.0f) {
        w.stykWyjazdu = static_cast<int16_t>(styk);
        w.odlZaStykiem = ostatnia.T * dl;
    }
}

void TSRK::FLiczOsiePoc(int32_t n, int32_t Os, bool Dodaj)
{
    if (n < 0 || static_cast<std::size_t>(n) >= FSklady.size()) return;
    const std::vector<TSRKOs> osie = FSklady[static_cast<std::size_t>(n)].osie;
    std::vector<TSRKOs> wybrane;
    if (Os == -1) {
        wybrane = osie;
    } else if (Os >= 0 && static_cast<std::size_t>(Os) < osie.size()) {
        wybrane.push_back(osie[static_cast<std::size_t>(Os)]);
    } else {
        return;
    }

    // The pieces and switches under the axles, then their sections.
    std::vector<int32_t> odcinki, zwrotnice, sekcje;
    const auto dodaj = [](std::vector<int32_t>& v, int32_t x) {
        if (std::find(v.begin(), v.end(), x) == v.end()) v.push_back(x);
    };
    for (const TSRKOs& o : wybrane) {
        if (o.Rodzaj == 1 && Element(FOdc, o.Nr) != nullptr) dodaj(odcinki, o.Nr);
        if ((o.Rodzaj == 2 || o.Rodzaj == 3) && Element(FZwr, o.Nr) != nullptr) dodaj(zwrotnice, o.Nr);
    }
    for (const int32_t k : odcinki) {
        for (const int32_t s : FOdc[static_cast<std::size_t>(k)]->Sekcje) dodaj(sekcje, s);
    }
    for (const int32_t k : zwrotnice) {
        for (const int32_t s : FZwr[static_cast<std::size_t>(k)]->Sekcje) dodaj(sekcje, s);
    }

    for (const int32_t s : sekcje) {
        const TSRKSekc* sekc = Element(FSekc, s);
        if (sekc == nullptr || sekc->Typ != "losi") continue;
        const int32_t it = NrIt(sekc->Nazwa);
        TSRKIt* tor = Element(FIt, it);
        if (tor == nullptr) continue;
        bool liczono = false;
        for (const TSRKOs& o : wybrane) {
            if (!FPolozenieWSekc(s, o, true, true)) continue;
            tor->LiczbaOsi = static_cast<int16_t>(tor->LiczbaOsi + (Dodaj ? 1 : -1));
            liczono = true;
        }
        if (liczono) FAktualizujIt(it, true);
    }
}
