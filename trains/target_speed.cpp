// The speed a powered train is driven towards: the caps of the set speed,
// the holds that keep a train from starting, the restrictions ahead, the
// section limits under the train, written-order restrictions and timed
// stops at kilometre points.

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <vector>

#include "station/srk.h"
#include "core/utils.h"
#include "station/srk_indeksy.h"

namespace {


// x keeps its sign, its size at most limit.
float Ogranicz(float x, float limit)
{
    return Znak(x) * std::min(std::fabs(x), limit);
}

constexpr float KBrakKm = -100.0f;

}  // namespace

void TSRK::FOgraniczVZadPoc(int32_t n)
{
    if (n < 0 || n >= static_cast<int32_t>(FSklady.size())) return;
    TSRKSklad& p = FSklady[static_cast<std::size_t>(n)];
    if (p.vmsz != 0.0f && std::fabs(p.vZad) > std::fabs(p.vmsz)) p.vZad = Znak(p.vZad) * std::fabs(p.vmsz);
    if (p.zaj20 && std::fabs(p.vZad) > 20.0f) p.vZad = Znak(p.vZad) * 20.0f;
    if (p.zaj30 && std::fabs(p.vZad) > 30.0f) p.vZad = Znak(p.vZad) * 30.0f;
}

float TSRK::FPredkoscDocelowaPoc(int32_t n)
{
    if (n < 0 || n >= static_cast<int32_t>(FSklady.size())) return 0.0f;

    float vT = 0.0f;
    {
        TSRKSklad& p = FSklady[static_cast<std::size_t>(n)];
        vT = p.vZad > 0.0f ? std::min(p.vZad, p.Vm) : std::max(p.vZad, -p.Vm);

        // A standing train waits for its brake test, a shunting unit for
        // its number and every train for the end of a coupling.
        // The name is read only for a train that would start.
        if ((!p.manewr || p.tPoPolaczeniu > 0) && vT != 0.0f && p.v == 0.0f) {
            const bool manewrowy = FPocManewrowy(p.nazwa);
            if (p.probaHam < 30000 || manewrowy || p.tPoPolaczeniu > 0) {
                vT = 0.0f;
                if (p.tWprNumer == 0 && !p.manewr && manewrowy) p.tWprNumer = 5000;
            }
        }
        if (p.STOP) vT = 0.0f;
        if (p.v == 0.0f && std::any_of(p.sprzegi.begin(), p.sprzegi.end(), [](int16_t c) { return c != 0; }))
            vT = 0.0f;
        if (p.aktywnosc < 15000) vT = 0.0f;
        if (std::abs(p.wskk) < 3000 || std::abs(p.wskm) < 3000) vT = 0.0f;

        // Limits ahead often repeat a value: its braking distance is taken
        // again while the next limit has the same value. A target of +0 stays
        // +0 under any of them.
        if (std::bit_cast<uint32_t>(vT) != 0u) {
            float vOstatni = 0.0f;
            float drogaOstatnia = 0.0f;
            bool policzona = false;
            for (const ogrPrzed& o : p.vogr) {
                if (!policzona || o.vOgr != vOstatni) {
                    vOstatni = o.vOgr;
                    drogaOstatnia = FDrogaHamowania(n, p.v, o.vOgr);
                    policzona = true;
                }
                if (drogaOstatnia + 10.0f > o.odleglosc) vT = Ogranicz(vT, o.vOgr);
            }
        }
    }

    // A target of +0 stays +0 under any limit: the section limit is not asked.
    const int32_t ogrSekcji = std::bit_cast<uint32_t>(vT) == 0u ? 0 : FOgrSekcjiPoc(n);
    if (n >= static_cast<int32_t>(FSklady.size())) return 0.0f;
    TSRKSklad& p = FSklady[static_cast<std::size_t>(n)];
    if (ogrSekcji > 0) vT = Ogranicz(vT, static_cast<float>(ogrSekcji));

    const float L = 0.005f * static_cast<float>(p.osie.size());  // train length, km

    if (!p.RozO.empty() && p.km != KBrakKm) {
        for (TSRKRozO& r : p.RozO) {
            r.wZasiegu = false;
            const float B = FDrogaHamowania(n, p.v, r.vOgr);
            const float M = (B + 10.0f) / 1000.0f;
            const bool czolo = r.rodzajRozO;
            // The leading end's km and the ends ordered in the direction of
            // travel along the kilometres.
            bool stosuj = false;
            if (p.v > 0.0f && !p.kmKier) {
                if (r.kmOd > r.kmDo) std::swap(r.kmOd, r.kmDo);
                stosuj = p.km > r.kmOd - M && (czolo ? p.km < r.kmDo : p.km < r.kmDo + L);
            } else if (p.v > 0.0f && p.kmKier) {
                if (r.kmOd < r.kmDo) std::swap(r.kmOd, r.kmDo);
                stosuj = p.km < r.kmOd + M && (czolo ? p.km > r.kmDo : p.km > r.kmDo - L);
            } else if (p.v < 0.0f && p.kmKier) {
                if (r.kmOd > r.kmDo) std::swap(r.kmOd, r.kmDo);
                stosuj = p.km + L > r.kmOd - M && (czolo ? p.km + L < r.kmDo : p.km < r.kmDo);
            } else if (p.v < 0.0f && !p.kmKier) {
                if (r.kmOd < r.kmDo) std::swap(r.kmOd, r.kmDo);
                stosuj = p.km - L < r.kmOd + M && (czolo ? p.km - L > r.kmDo : p.km > r.kmDo);
            }
            if (stosuj) {
                vT = Ogranicz(vT, r.vOgr);
                r.bylWZasiegu = true;
                r.wZasiegu = true;
                if (r.vOgr == 0.0f) p.vZad = 0.0f;
            }
        }
    }

    if (!p.postoj.empty() && p.km != KBrakKm && p.vZad != 0.0f) {
        const float B0 = FDrogaHamowania(n, p.v, 0.0f) / 1000.0f;
        for (TSRKPostoj& s : p.postoj) {
            if (s.kmPostoju == KBrakKm || s.vWznowienia != 0.0f) continue;
            const float k = s.kmPostoju;
            bool tu = false;
            if (p.v > 0.0f && !p.kmKier)
                tu = k - B0 < p.km && p.km < k + 0.05f;
            else if (p.v > 0.0f && p.kmKier)
                tu = k + B0 > p.km && p.km > k - 0.05f;
            else if (p.v < 0.0f && p.kmKier)
                tu = k - B0 < p.km + L && p.km + L < k + 0.05f;
            else if (p.v < 0.0f && !p.kmKier)
                tu = k + B0 > p.km - L && p.km - L > k - 0.05f;
            if (!tu) continue;
            if (s.czasPostoju >= 0.0f) {
                s.vWznowienia = p.vZad;
            } else {
                s.vWznowienia = -p.vZad;
                s.czasPostoju = -s.czasPostoju;
            }
            p.tPolec = -1;
            p.vPolec = 0.0f;
            p.vZad = 0.0f;
        }
    }
    return vT;
}

namespace {

// The limit under train P of the speed-limited sections Sekcje[0 .. Liczba]
// that apply to it (the lowest of them Min; CaloscPoc: some holds until the
// last axle has left): the lowest of those in which the leading axle stands,
// or any axle of a section for the whole train; 0 none. A section whose
// limit is not below the lowest found yet cannot change it and is not looked
// at.
int32_t OgrZSekcji(const TSRK& M, const TSRKSklad& P, const int32_t* Sekcje, std::size_t Liczba, int32_t Min,
                   bool CaloscPoc)
{
    const bool wstecz = P.v < 0.0f;
    const std::size_t odn = wstecz ? P.osie.size() - 1 : 0;
    int32_t wynik = 0;
    const auto w = [&](const TSRKSekc& sek, int32_t s, const TSRKOs& os) {
        const bool zgodnie = !(wstecz && sek.Jednokier);
        const bool przeciwnie = wstecz || !sek.Jednokier;
        return M.FPolozenieWSekc(s, os, zgodnie, przeciwnie);
    };

    for (std::size_t k = 0; k < Liczba; ++k) {
        const TSRKSekc& sek = *M.FSekc[static_cast<std::size_t>(Sekcje[k])];
        if (wynik != 0 && sek.VOgr >= wynik) continue;
        if (!w(sek, Sekcje[k], P.osie[odn])) continue;
        wynik = sek.VOgr;
        if (wynik == Min) return wynik;
    }
    if (CaloscPoc) {
        for (std::size_t k = 0; k < Liczba; ++k) {
            const TSRKSekc& sek = *M.FSekc[static_cast<std::size_t>(Sekcje[k])];
            if (sek.Czolo || (wynik != 0 && sek.VOgr >= wynik)) continue;
            // From the far end: the head found none, and a section a train
            // leaves holds its rear axles.
            const std::size_t liczba = P.osie.size();
            for (std::size_t j = 0; j < liczba; ++j) {
                const std::size_t i = wstecz ? j : liczba - 1 - j;
                if (i == odn || !w(sek, Sekcje[k], P.osie[i])) continue;
                wynik = sek.VOgr;
                if (wynik == Min) return wynik;
                break;
            }
        }
    }
    return wynik;
}

}  // namespace

int32_t TSRK::FOgrSekcjiPoc(int32_t n)
{
    // A moving active train (PredkoscPoc, PocAktywny).
    if (n < 0 || static_cast<std::size_t>(n) >= FSklady.size()) return 0;
    const TSRKSklad& p = FSklady[static_cast<std::size_t>(n)];
    if (p.v == 0.0f || p.tryb <= 1) return 0;
    if (p.osie.empty()) return 0;

    // Within a step the sections found for the train are kept until the
    // elements under it, the trains or what the sections ask of it change
    // (TSRKOgrSekcjiPoc); only where its axles stand is read anew.
    TSRKIndeksy& I = *FIndeksy;
    TSRKOgrSekcjiPoc* zapis = nullptr;
    const bool wskmPlus = p.wskm > 1000;  // PocWskmPlus of an active train
    if (I.GlebokoscKroku > 0) {
        const uint64_t epoka = I.EpokaElementow(FOdc.size(), FZwr.size(), FIndeksUkladu().Wersja());
        if (I.OgrSekcji.size() < FSklady.size()) I.OgrSekcji.resize(FSklady.size());
        zapis = &I.OgrSekcji[static_cast<std::size_t>(n)];
        if (zapis->Epoka == epoka && zapis->Zmiany == I.ZmianyPociagow && zapis->LiczbaOsi == p.osie.size() &&
            zapis->WskmPlus == wskmPlus) {
            if (zapis->Liczba == 0) return 0;
            return OgrZSekcji(*this, p, zapis->Sekcje, zapis->Liczba, zapis->Min, zapis->CaloscPoc);
        }
        zapis->Epoka = epoka;
        zapis->Zmiany = I.ZmianyPociagow;
        zapis->LiczbaOsi = p.osie.size();
        zapis->WskmPlus = wskmPlus;
        zapis->Liczba = 0;
    }

    // Elements in sections: most trains stand on none, and then no list is
    // needed. The axles before the first that stands on one add nothing.
    const auto wSekcjach = [this](const TSRKOs& o) {
        if (o.Rodzaj == 1 && o.Nr >= 0 && o.Nr < static_cast<int32_t>(FOdc.size()))
            return !FOdc[static_cast<std::size_t>(o.Nr)]->Sekcje.empty();
        if ((o.Rodzaj == 2 || o.Rodzaj == 3) && o.Nr >= 0 && o.Nr < static_cast<int32_t>(FZwr.size()))
            return !FZwr[static_cast<std::size_t>(o.Nr)]->Sekcje.empty();
        return false;
    };
    std::size_t pierwsza = 0;
    {
        const TSRKOs* poprzednia = nullptr;
        for (; pierwsza < p.osie.size(); ++pierwsza) {
            const TSRKOs& o = p.osie[pierwsza];
            if (poprzednia != nullptr && o.Rodzaj == poprzednia->Rodzaj && o.Nr == poprzednia->Nr) continue;
            poprzednia = &o;
            if (wSekcjach(o)) break;
        }
    }
    if (pierwsza == p.osie.size()) return 0;

    // The lists live in the step's reused buffers: no allocation per substep.
    const auto dOdcinki = I.Liczby.Wez();
    const auto dZwrotnice = I.Liczby.Wez();
    const auto dKandydaci = I.Liczby.Wez();
    std::vector<int32_t>& odcinki = *dOdcinki;
    std::vector<int32_t>& zwrotnice = *dZwrotnice;
    // The first axle found on such an element starts its list.
    const TSRKOs* poprzednia = &p.osie[pierwsza];
    (poprzednia->Rodzaj == 1 ? odcinki : zwrotnice).push_back(poprzednia->Nr);
    for (std::size_t i = pierwsza + 1; i < p.osie.size(); ++i) {
        const TSRKOs& o = p.osie[i];
        // An axle on the element of the axle before it adds nothing new.
        if (o.Rodzaj == poprzednia->Rodzaj && o.Nr == poprzednia->Nr) continue;
        poprzednia = &o;
        if (!wSekcjach(o)) continue;
        std::vector<int32_t>& lista = o.Rodzaj == 1 ? odcinki : zwrotnice;
        if (std::find(lista.begin(), lista.end(), o.Nr) == lista.end()) lista.push_back(o.Nr);
    }

    std::vector<int32_t>& kandydaci = *dKandydaci;
    bool caloscPoc = false;  // some candidate holds until the last axle has left
    int32_t m = 0;
    const auto rozwaz = [&](const TOUArrayOfInteger& sekcje) {
        for (const int32_t s : sekcje) {
            if (s < 0 || s >= static_cast<int32_t>(FSekc.size())) continue;
            const TSRKSekc& sek = *FSekc[static_cast<std::size_t>(s)];
            if (sek.VOgr <= 0 || std::find(kandydaci.begin(), kandydaci.end(), s) != kandydaci.end()) continue;
            if (!FSekcDotyczyPoc(s, n)) continue;
            kandydaci.push_back(s);
            if (!sek.Czolo) caloscPoc = true;
            if (m == 0 || sek.VOgr < m) m = sek.VOgr;
        }
    };
    for (const int32_t o : odcinki) rozwaz(FOdc[static_cast<std::size_t>(o)]->Sekcje);
    for (const int32_t z : zwrotnice) rozwaz(FZwr[static_cast<std::size_t>(z)]->Sekcje);
    if (kandydaci.empty()) return 0;

    if (zapis != nullptr) {
        if (kandydaci.size() <= TSRKOgrSekcjiPoc::MaksSekcji) {
            std::copy(kandydaci.begin(), kandydaci.end(), zapis->Sekcje);
            zapis->Liczba = static_cast<uint8_t>(kandydaci.size());
            zapis->Min = m;
            zapis->CaloscPoc = caloscPoc;
        } else {
            zapis->Epoka = 0;
        }
    }
    return OgrZSekcji(*this, p, kandydaci.data(), kandydaci.size(), m, caloscPoc);
}
