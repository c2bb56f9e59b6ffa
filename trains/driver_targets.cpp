// Speed targets from what lies ahead: the driver's starts (a pending speed
// after a reaction time) and braking decisions (the set speed at once).

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <numeric>
#include <vector>

#include "core/utils.h"
#include "station/srk.h"
#include "station/srk_indeksy.h"
#include "trains/driver_pass.h"

using namespace przebieg1;

namespace {

int32_t KlasaKodu(int32_t Kod)
{
    return Kod >= 400 && Kod <= 760 ? Kod - 400 : Kod;
}

// A braking decision: the set speed at once, the pending command dropped.
void Hamuj(TSRKSklad& p, float v)
{
    p.vZad = v;
    p.tPolec = -1;
    p.vPolec = 0.0f;
}

bool JestPrzed(const TSRKTablRekordSyg& L, Tekst::TKod Znacznik, float Odl)
{
    return std::any_of(L.begin(), L.end(),
                       [&](const TSRKRekordSyg& r) { return Rodzaj(r) == Znacznik && r.Odl < Odl; });
}

// A W5 board towards a line with automatic block (negative Par2) while the
// written order does not cover the automatic block: the substitute signal
// then holds the train at 20 km/h.
bool SzNaSzlakSBL(const TSRKSklad& p, const TSRKTablRekordSyg& L)
{
    if (Wystepuje("SBL", p.RozS + "," + p.RozSOczek)) return false;
    return std::any_of(L.begin(), L.end(),
                       [](const TSRKRekordSyg& r) { return Rodzaj(r) == Tekst::wW5 && r.Par2 < 0.0f; });
}

}  // namespace

void TSRK::FP1SortujKod(TSRKTablRekordSyg& L)
{
    SortujStabilnie(L, [](const TSRKRekordSyg& r) { return KlasaKodu(r.Kod); });
}

void TSRK::FP1KolejnoscKod(const TSRKTablRekordSyg& L, std::vector<int32_t>& Kolejnosc)
{
    KolejnoscKodu(L, Kolejnosc, false);
}

void przebieg1::KolejnoscKodu(const TSRKTablRekordSyg& L, std::vector<int32_t>& Kolejnosc, bool BezPustych)
{
    // Items of one class keep their order. A short list (the usual one):
    // each item's key, its class above its place (one compare tells both),
    // goes into its place by insertion as the item comes.
    const std::size_t n = L.size();
    constexpr std::size_t MaksKrotkiej = 32;
    if (n <= MaksKrotkiej) {
        std::array<uint32_t, MaksKrotkiej> klucze;  // written before it is read
        std::size_t m = 0;
        for (std::size_t i = 0; i < n; ++i) {
            if (BezPustych && L[i].Kod == -1) continue;
            const auto klucz = static_cast<uint32_t>(KlasaKodu(L[i].Kod) + 32768) << 8 | static_cast<uint32_t>(i);
            std::size_t j = m++;
            for (; j > 0 && klucze[j - 1] > klucz; --j) klucze[j] = klucze[j - 1];
            klucze[j] = klucz;
        }
        Kolejnosc.resize(m);
        for (std::size_t j = 0; j < m; ++j) Kolejnosc[j] = static_cast<int32_t>(klucze[j] & 0xFFu);
        return;
    }
    // A longer list holds items of few classes: each class met gets its
    // count, the classes in their order give each its first place, and the
    // items go to their places in one pass. A list of many items or many
    // classes is sorted by insertion.
    constexpr std::size_t MaksKlas = 16;
    constexpr std::size_t MaksPozycji = 256;
    constexpr uint8_t Pomin = 0xFF;  // the place of an item left out
    std::array<int32_t, MaksKlas> klasy{};
    std::array<uint32_t, MaksKlas> pierwsze{};
    std::array<uint8_t, MaksPozycji> klasaPozycji;  // written before it is read
    std::size_t d = 0;
    bool policzone = n <= MaksPozycji;
    // Neighbouring items are often of one class: the last one is tried first.
    std::size_t c = 0;
    std::size_t m = 0;  // the items taken
    for (std::size_t i = 0; policzone && i < n; ++i) {
        if (BezPustych && L[i].Kod == -1) {
            klasaPozycji[i] = Pomin;
            continue;
        }
        ++m;
        const int32_t k = KlasaKodu(L[i].Kod);
        if (c == d || klasy[c] != k) {
            c = 0;
            while (c < d && klasy[c] != k) ++c;
        }
        if (c == d) {
            if (d == MaksKlas) {
                policzone = false;
                break;
            }
            klasy[d] = k;
            pierwsze[d] = 0;
            ++d;
        }
        ++pierwsze[c];
        klasaPozycji[i] = static_cast<uint8_t>(c);
    }
    if (!policzone) {
        KolejnoscStabilna(L, [](const TSRKRekordSyg& r) { return KlasaKodu(r.Kod); }, Kolejnosc);
        if (BezPustych) {
            std::erase_if(Kolejnosc, [&L](int32_t i) { return L[static_cast<std::size_t>(i)].Kod == -1; });
        }
        return;
    }
    // The classes in their order (by insertion: they are few and distinct).
    std::array<uint8_t, MaksKlas> porzadek{};
    for (std::size_t i = 0; i < d; ++i) {
        std::size_t j = i;
        while (j > 0 && klasy[i] < klasy[porzadek[j - 1]]) {
            porzadek[j] = porzadek[j - 1];
            --j;
        }
        porzadek[j] = static_cast<uint8_t>(i);
    }
    uint32_t miejsce = 0;
    for (std::size_t i = 0; i < d; ++i) {
        const uint32_t liczba = pierwsze[porzadek[i]];
        pierwsze[porzadek[i]] = miejsce;
        miejsce += liczba;
    }
    Kolejnosc.resize(m);
    for (std::size_t i = 0; i < n; ++i) {
        if (klasaPozycji[i] != Pomin) Kolejnosc[pierwsze[klasaPozycji[i]]++] = static_cast<int32_t>(i);
    }
}

void TSRK::FP1Cele(int32_t n, TPrzebieg1Stan& S, TSRKTablRekordSyg& L)
{
    const auto kolejnosc = FIndeksy->Liczby.Wez();
    kolejnosc->resize(L.size());
    std::iota(kolejnosc->begin(), kolejnosc->end(), 0);
    FP1Cele(n, S, L, *kolejnosc);
}

// The order may leave out the items coded -1: no rule below acts on them
// but by their tags (the departure and the left-track countdown), and those
// look at them in the list.
void TSRK::FP1Cele(int32_t n, TPrzebieg1Stan& S, TSRKTablRekordSyg& L, const std::vector<int32_t>& Kolejnosc)
{
    // The i-th item in the order.
    const auto R = [&](std::size_t i) -> TSRKRekordSyg& { return L[static_cast<std::size_t>(Kolejnosc[i])]; };
    TSRKSklad& p = FSklady[static_cast<std::size_t>(n)];
    const int8_t d = S.d;
    const float fd = d;
    const int32_t ds = S.ds;

    // X. Departure from the stop's W4 board at its departure speed: the
    // last board of the order counts. The order may leave out the items
    // coded -1: they are looked at (in their order in the list) where their
    // class begins, after any of a lower code. In an order that holds them
    // they come again at once, which changes nothing.
    if (p.minW4 && p.vPolec == 0.0f && d + p.kier != 0 && !S.PostojAktywny && p.stopr == 0 && !p.STOP) {
        float s = 0.0f;
        const auto plyta = [&](const TSRKRekordSyg& r) {
            if (Rodzaj(r) == Tekst::wW4 && r.Odl < 500.0f &&
                (NaLiscie(ZaokrTekst(r.Par1), p.idw4) || r.Par1 == 0.0f)) {
                s = r.Par2;
            }
        };
        std::size_t k = 0;
        for (; k < Kolejnosc.size() && R(k).Kod < -1; ++k) plyta(R(k));
        for (const TSRKRekordSyg& r : L) {
            if (r.Kod == -1) plyta(r);
        }
        for (; k < Kolejnosc.size(); ++k) plyta(R(k));
        if (s != 0.0f) {
            p.tPolec = Random(15000) + 15000;
            p.vPolec = s * fd;
        }
    }

    // Y. Starts. The order ends with the classes above 360, the only ones
    // of codes 390 and 790 (and of 380 and from 781 up, all that the starts
    // at a signal leave to a moving train): they are read from the end.
    const auto powyzej360 = [&](std::size_t k) { return KlasaKodu(R(k).Kod) > 360; };
    bool stopBlisko = false;
    bool koniecBlisko = false;
    bool koniecDaleko = false;
    for (std::size_t k = Kolejnosc.size(); k-- > 0 && powyzej360(k);) {
        const TSRKRekordSyg& r = R(k);
        if ((r.Kod == 390 || r.Kod == 790) && r.Odl < 40.0f) stopBlisko = true;
        if (r.Kod == 390 && r.Odl < 500.0f) koniecBlisko = true;
        if (r.Kod == 390 && r.Odl >= 500.0f) koniecDaleko = true;
    }
    // Whether an axle stands on a switch, asked only by a start at a signal.
    const auto naRozjezdzie = [&p] {
        return std::any_of(p.osie.begin(), p.osie.end(),
                           [](const TSRKOs& os) { return os.Rodzaj == 2 || os.Rodzaj == 3; });
    };
    // A moving train with a set speed passes every start at a signal (the
    // loop changes neither its speeds nor koniecBlisko, and sets minp only):
    // then only the classes above 360 can act.
    const bool jedzie = p.v != 0.0f && p.vZad != 0.0f && (!koniecBlisko || p.minp);
    for (std::size_t k = Kolejnosc.size(); k-- > 0 && (!jedzie || powyzej360(k));) {
        TSRKRekordSyg& r = R(k);
        if (r.Kod == 380 && r.Odl < 20.0f) {
            // The crossing's warning disc passed at Osp1.
            FUstawBit(p.maskaPrzejazdow, static_cast<uint8_t>(std::clamp<int64_t>(Zaokr(r.Par1), 0, 255)));
        } else if (KodMiedzy(r, 801, 860)) {
            if ((std::fabs(p.vZad) < static_cast<float>(r.Kod - 800) || (stopBlisko && !p.minm)) &&
                p.tPolec == -1 && !S.PostojAktywny) {
                p.tPolec = Random(2000) + 3000;
                p.vPolec = static_cast<float>(r.Kod - 800) * fd;
                p.minm = true;
            }
        } else if (KodMiedzy(r, 781, 784)) {
            if (p.tPolec != -1 && p.vPolec / fd <= 15.0f) continue;
            static constexpr float Gorka[] = {3.0f, 5.0f, -25.0f, 15.0f};
            p.vPolec = Gorka[r.Kod - 781] * fd;
            if (p.vZad != p.vPolec) {
                p.tPolec = Random(2000) + 1000;
            } else if (p.tPolec == -1) {
                p.vPolec = 0.0f;
            }
        } else if (KodMiedzy(r, 1, 360)) {
            if (p.v != 0.0f && p.vZad != 0.0f && (!koniecBlisko || p.minp)) continue;
            if (p.tPolec != -1 || S.PostojAktywny) continue;
            if (JestPrzed(L, Tekst::WKO, r.Odl)) continue;
            if (r.Kod == 40 && Par1Sz(r) && !(r.Odl <= 1.0f && p.v != 0.0f) && !koniecDaleko &&
                SzNaSzlakSBL(p, L)) {
                p.sz20 = true;
                p.vmsz = 20.0f;
            }
            p.tPolec = Random(2000) + 8000;
            const auto kod = static_cast<float>(r.Kod);
            if (!naRozjezdzie() && !JestPrzed(L, Tekst::ZWR, r.Odl)) {
                p.vPolec = kod * fd;
            } else {
                p.vPolec = (std::fabs(p.v) <= 40.0f ? std::min(kod, 40.0f) : kod) * fd;
            }
            p.minp = true;
        }
    }

    // Z. Left-track countdown.
    if (p.tW5 >= 1) {
        p.tW5 = p.tW5 > ds ? p.tW5 - ds : 0;
        if (p.tW5 == 0 && !p.manewr) {
            int32_t rok = 0;
            int32_t mies = 0;
            int32_t dzien = 0;
            if (DataP != -1.0) DecodeDate(DataP, rok, mies, dzien);
            // Every W5 board of the list (in any order: each sets the same
            // flags).
            for (const TSRKRekordSyg& r : L) {
                if (Rodzaj(r) != Tekst::wW5) continue;
                const int64_t par2 = Zaokr(r.Par2);
                if (par2 <= 0 || par2 % 2 == 0) continue;
                bool szlbl2k = true;
                if (r.Nr >= 0 && static_cast<std::size_t>(r.Nr) < FWsk.size() && FWsk[static_cast<std::size_t>(r.Nr)])
                    szlbl2k = FWsk[static_cast<std::size_t>(r.Nr)]->SzlBl2k;
                if ((DataP != -1.0 && rok >= 2020) || !szlbl2k) {
                    p.radioW5 = true;
                    p.radioW5Flaga = true;
                }
            }
        }
    } else if (p.tW5 < 0) {
        p.tW5 = p.tW5 < -ds ? p.tW5 + ds : 0;
        if (p.tW5 == 0) p.radioW5 = false;
    }

    // AA. Passing an automatic block signal at stop.
    if (p.minsbl && p.vPolec == 0.0f && d + p.kier != 0 && JestPrzed(L, Tekst::SBL, 150.0f) &&
        !JestPrzed(L, Tekst::TRN, 800.0f) && !JestPrzed(L, Tekst::TRNA, 800.0f)) {
        p.tPolec = Random(2000) + 10000;
        p.vPolec = 20.0f * fd;
        p.vmsz = 20.0f;
    }

    // AB. Start flags.
    if (p.v != 0.0f && (!stopBlisko || !p.manewr)) p.minm = false;
    if (p.v != 0.0f && (!koniecBlisko || p.manewr)) p.minp = false;
    if (p.minW4 && p.v != 0.0f && (!JestPrzed(L, Tekst::wW4, 500.0f) || p.manewr)) p.minW4 = false;

    // AC. Braking targets, the most restrictive item last.
    auto B = [&](float vDo) { return FP1DrogaHam(n, S, p.v, vDo); };
    const float e = static_cast<float>(Znak(std::fabs(p.v) - 7.5f) + 1);
    const float dv = fd * p.v;
    for (std::size_t k = Kolejnosc.size(); k-- > 0;) {
        TSRKRekordSyg& r = R(k);
        if (KodMiedzy(r, 0, 360) || (r.Kod == 390 && !p.minp && !p.minm)) {
            if (JestPociagiem(r)) {
                p.zaj20 = false;
                if (p.zaj30) p.zaj30Zatrz = true;
            }
            if (r.Kod == 390) r.Kod = 0;
            float w = r.Kod;
            if (r.Kod == 40 && Par1Sz(r) && !koniecDaleko && SzNaSzlakSBL(p, L)) w = 20.0f;
            if (dv > w || fd * p.vZad > w) {
                const float b = B(w);
                if (b + 3.5f * e + 3.0f > r.Odl) {
                    if (r.Kod == 40 && w == 20.0f) {
                        p.sz20 = true;
                        p.vmsz = 20.0f;
                    }
                    Hamuj(p, w * fd);
                }
                if (b + 3.5f * e - 2.0f > r.Odl) p.hamuj = true;
            }
        }
        if (KodMiedzy(r, 400, 760) && dv > static_cast<float>(r.Kod - 400)) {
            const auto w = static_cast<float>(r.Kod - 400);
            const float b = B(w);
            if (b + 5.0f > r.Odl) Hamuj(p, w * fd);
            if (b + 3.0f > r.Odl) p.hamuj = true;
        }
        if (r.Kod == 370 && FBit(static_cast<uint32_t>(p.maskaPrzejazdow),
                                 static_cast<uint8_t>(std::clamp<int64_t>(Zaokr(r.Par1), 0, 255))) &&
            dv > 20.0f) {
            const float b = B(20.0f);
            if (b + 20.0f > r.Odl) Hamuj(p, 20.0f * fd);
            if (b + 5.0f > r.Odl) p.hamuj = true;
        }
        if ((r.Kod == 400 || (r.Kod == 790 && p.manewr)) && Rodzaj(r) == Tekst::wW4 && r.Odl < 300.0f && p.v == 0.0f &&
            p.vZad == 0.0f) {
            if (r.Kod == 400) p.minW4 = true;
            if (r.Par1 < 7.0f) p.gotow = static_cast<int8_t>(Zaokr(r.Par1));
        }
        if (r.Kod == 400 && Rodzaj(r) != Tekst::wW4 && r.Odl < 150.0f && p.v == 0.0f &&
            d + p.kier != 0) {
            p.minsbl = true;
        }
        if (KodMiedzy(r, 800, 860) || (r.Kod == 790 && !p.minm)) {
            if (r.Kod == 790) r.Kod = 800;
            const auto w = static_cast<float>(r.Kod - 800);
            if ((dv > w || fd * p.vZad > w) && p.manewr) {
                const float b = B(w);
                if (b + 3.5f * e + 3.0f > r.Odl) Hamuj(p, w * fd);
                if (b + 3.5f * e - 2.0f > r.Odl) p.hamuj = true;
            }
        }
        if (r.Kod == 780 && p.manewr && fd * p.vZad > 0.0f) Hamuj(p, 0.0f);
        if (r.Kod == 784 && p.manewr && fd * p.vZad > 0.0f && B(0.0f) + 5.0f > r.Odl) Hamuj(p, 0.0f);
    }
}

void TSRK::FP1KoniecStopr(int32_t n, const TPrzebieg1Stan& S)
{
    TSRKSklad& p = FSklady[static_cast<std::size_t>(n)];
    const int32_t ds = S.ds;
    if (S.StoprMoze && p.v == 0.0f && p.tWstrzym == 0 && p.mstopT == 0 && p.mstopP == 0 && p.pstopT == 0 &&
        p.pstopP == 0 && !p.STOP && p.stopr >= 1) {
        p.stopr = p.stopr > ds ? p.stopr - ds : 0;
    } else if (p.stopr < 0) {
        if (p.v != 0.0f && p.stopr < -1000) p.stopr = -1000;
        if (!(p.v == 0.0f && p.vZad != p.v && p.stopr >= -1000)) p.stopr = p.stopr < -ds ? p.stopr + ds : 0;
    }

    // Signals passed since the look-back found them are used up.
    if (p.v > 0.0f && p.minS1Przod) {
        p.minS1Przod = false;
        p.sz20 = false;
        p.minS1.clear();
    } else if (p.v < 0.0f && p.minS1Tyl) {
        p.minS1Tyl = false;
        p.sz20 = false;
        p.minS1.clear();
    }
    if (p.v != 0.0f && p.szMiniety) {
        p.szMiniety = false;
        p.sz20 = false;
    }
}
