// Station model: the chains of section segments. For every section the
// builder measures its segments, finds which segment ends meet, adds short
// stubs on the other branch of a switch that the section enters at its
// common point, and places each segment along the section; then every
// track piece and switch learns the sections that run over it.

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <utility>
#include <vector>

#include "core/geometry.h"
#include "core/view.h"
#include "station/srk.h"

// One join of two segments of a section: SegmA meets SegmB, each with its
// start (PoczA / PoczB) or its end.
struct TSRKPolSegm {
    int32_t SegmA = 0;
    int32_t SegmB = 0;
    bool PoczA = false;
    bool PoczB = false;
};

namespace {

constexpr float kKoniecElementu = 0.0001f;
constexpr double kTolerancjaSegm = 0.01;
constexpr float kDlugoscKikuta = 0.5f;

bool NaKoncu(float T)
{
    return T < kKoniecElementu || T > 1.0f - kKoniecElementu;
}

bool Znany(const TSRKSekcSegm& s)
{
    return s.Pozycja > -0.5f;
}

}  // namespace

void TSRK::FBudujSekcje()
{
    const auto odc = [this](int32_t n) -> TSRKOdc* {
        return n >= 0 && static_cast<size_t>(n) < FOdc.size() ? FOdc[static_cast<size_t>(n)].get() : nullptr;
    };
    const auto zwr = [this](int32_t n) -> TSRKZwr* {
        return n >= 0 && static_cast<size_t>(n) < FZwr.size() ? FZwr[static_cast<size_t>(n)].get() : nullptr;
    };
    // The element's length: a track piece's, or a switch's main branch.
    const auto dlugoscElementu = [&](const TSRKPolOdc& p) -> float {
        if (p.Rodzaj == 1) {
            if (const TSRKOdc* o = odc(p.Nr)) return o->Dlugosc;
        } else if (p.Rodzaj == 2 || p.Rodzaj == 3) {
            if (const TSRKZwr* z = zwr(p.Nr)) return z->Dlugosc;
        }
        return 0.0f;
    };
    // The element's end points in the segment's direction: first the one at
    // the segment's start side.
    const auto punktyKoncow = [&](const TSRKSekcSegm& s, TNXMPoint2D& Pocz, TNXMPoint2D& Kon) {
        Pocz = TNXMPoint2D{0.0, 0.0};
        Kon = TNXMPoint2D{0.0, 0.0};
        if (s.Od.Rodzaj == 1) {
            if (const TSRKOdc* o = odc(s.Od.Nr)) {
                Pocz = o->P0;
                Kon = o->P3;
            }
        } else if (s.Od.Rodzaj == 2 || s.Od.Rodzaj == 3) {
            if (const TSRKZwr* z = zwr(s.Od.Nr)) {
                Pocz = z->P0;
                Kon = s.Od.Rodzaj == 2 ? z->P3 : z->P5;
            }
        }
        if (s.Od.T > s.Do.T) std::swap(Pocz, Kon);
    };

    std::vector<TSRKPolSegm> polaczenia;
    for (auto& sekcja : FSekc) {
        std::vector<TSRKSekcSegm>& sg = sekcja->Segm;

        // 1. Lengths.
        sekcja->Dlugosc = 0.0f;
        for (TSRKSekcSegm& s : sg) {
            s.WolnyOd = true;
            s.WolnyDo = true;
            s.Dlugosc = std::fabs(s.Do.T - s.Od.T) * dlugoscElementu(s.Od);
            sekcja->Dlugosc += s.Dlugosc;
        }

        // 2. Joins of segment ends that lie at element ends.
        polaczenia.clear();
        for (size_t a = 0; a + 1 < sg.size(); ++a) {
            if (!NaKoncu(sg[a].Od.T) && !NaKoncu(sg[a].Do.T)) continue;
            for (size_t b = a + 1; b < sg.size(); ++b) {
                if (!NaKoncu(sg[b].Od.T) && !NaKoncu(sg[b].Do.T)) continue;
                // Two segments on one switch meet only through the switch.
                if (sg[a].Od.Rodzaj != 1 && sg[b].Od.Rodzaj != 1 && sg[a].Od.Nr == sg[b].Od.Nr) continue;
                TNXMPoint2D pa[2], pb[2];
                punktyKoncow(sg[a], pa[0], pa[1]);
                punktyKoncow(sg[b], pb[0], pb[1]);
                const float ta[2] = {sg[a].Od.T, sg[a].Do.T};
                const float tb[2] = {sg[b].Od.T, sg[b].Do.T};
                // (start, start), (end, start), (start, end), (end, end).
                for (int32_t k = 0; k < 4; ++k) {
                    const int32_t ka = k % 2;
                    const int32_t kb = k / 2;
                    if (!NaKoncu(ta[ka]) || !NaKoncu(tb[kb])) continue;
                    if (!SamePoint(pa[ka], pb[kb], kTolerancjaSegm)) continue;
                    (ka == 0 ? sg[a].WolnyOd : sg[a].WolnyDo) = false;
                    (kb == 0 ? sg[b].WolnyOd : sg[b].WolnyDo) = false;
                    polaczenia.push_back(TSRKPolSegm{static_cast<int32_t>(a), static_cast<int32_t>(b), ka == 0, kb == 0});
                    break;
                }
            }
        }

        // 3. Stubs on the other branch of a switch entered at its common point.
        if (sg.size() >= 2) {
            for (size_t i = sg.size() - 1; i >= 1; --i) {
                const TSRKSekcSegm s = sg[i];
                const TSRKZwr* z = (s.Od.Rodzaj == 2 || s.Od.Rodzaj == 3) ? zwr(s.Od.Nr) : nullptr;
                if (z == nullptr) continue;
                const bool odPolaczony = s.Od.T < kKoniecElementu && !s.WolnyOd;
                const bool doPolaczony = s.Do.T < kKoniecElementu && !s.WolnyDo;
                if (!odPolaczony && !doPolaczony) continue;

                bool drugaGalaz = false;
                for (size_t j = 0; j < sg.size() && !drugaGalaz; ++j) {
                    drugaGalaz = j != i && (sg[j].Od.Rodzaj == 2 || sg[j].Od.Rodzaj == 3) && sg[j].Od.Nr == s.Od.Nr &&
                                 (sg[j].Od.T < kKoniecElementu || sg[j].Do.T < kKoniecElementu);
                }
                if (drugaGalaz) break;

                TSRKSekcSegm kikut = s;
                const uint8_t rodzaj = s.Od.Rodzaj == 2 ? 3 : 2;
                kikut.Od.Rodzaj = rodzaj;
                kikut.Do.Rodzaj = rodzaj;
                // Half a metre of the branch; a switch of no length gives the whole branch.
                const float t = z->Dlugosc > 0.0f ? kDlugoscKikuta / z->Dlugosc : 1.0f;
                if (kikut.Od.T < kKoniecElementu) {
                    kikut.Do.T = t;
                    kikut.WolnyDo = true;
                } else {
                    kikut.Od.T = t;
                    kikut.WolnyOd = true;
                }
                kikut.Dlugosc = kDlugoscKikuta;
                kikut.Pozycja = -1.0f;
                sg.push_back(kikut);
                const int32_t nk = static_cast<int32_t>(sg.size()) - 1;
                const int32_t ni = static_cast<int32_t>(i);

                // The stub meets what segment i meets at that end.
                for (size_t j = 0; j < polaczenia.size(); ++j) {
                    const TSRKPolSegm p = polaczenia[j];
                    if (p.SegmA == ni && (p.PoczA ? odPolaczony : doPolaczony)) {
                        polaczenia.push_back(TSRKPolSegm{nk, p.SegmB, p.PoczA, p.PoczB});
                        break;
                    }
                    if (p.SegmB == ni && (p.PoczB ? odPolaczony : doPolaczony)) {
                        polaczenia.push_back(TSRKPolSegm{nk, p.SegmA, p.PoczB, p.PoczA});
                        break;
                    }
                }
            }
        }

        // 4. The first free start is the section's origin.
        for (TSRKSekcSegm& s : sg) s.Pozycja = -1.0f;
        for (TSRKSekcSegm& s : sg) {
            if (s.WolnyOd) {
                s.Pozycja = 0.0f;
                break;
            }
        }

        // 5. Positions travel over end-to-start joins until nothing changes.
        // Placing a segment before a known one shifts everything known so
        // that no position is negative.
        const auto przesun = [&sg](size_t Nowy, float Pozycja) {
            if (Pozycja < 0.0f) {
                for (size_t j = 0; j < sg.size(); ++j) {
                    if (j != Nowy && Znany(sg[j])) sg[j].Pozycja -= Pozycja;
                }
                Pozycja = 0.0f;
            }
            sg[Nowy].Pozycja = Pozycja;
        };
        // Koniec's end meets Pocz's start.
        const auto przenies = [&](size_t Koniec, size_t Pocz) {
            if (!Znany(sg[Pocz]) && Znany(sg[Koniec])) {
                sg[Pocz].Pozycja = sg[Koniec].Pozycja + sg[Koniec].Dlugosc;
                return true;
            }
            if (!Znany(sg[Koniec]) && Znany(sg[Pocz])) {
                przesun(Koniec, sg[Pocz].Pozycja - sg[Koniec].Dlugosc);
                return true;
            }
            return false;
        };
        for (bool zmiana = true; zmiana;) {
            zmiana = false;
            for (const TSRKPolSegm& p : polaczenia) {
                const size_t a = static_cast<size_t>(p.SegmA);
                const size_t b = static_cast<size_t>(p.SegmB);
                if (!p.PoczA && p.PoczB)
                    zmiana = przenies(a, b) || zmiana;
                else if (p.PoczA && !p.PoczB)
                    zmiana = przenies(b, a) || zmiana;
            }
        }

        // 6. Whatever no join reached starts at 0.
        for (TSRKSekcSegm& s : sg) {
            if (!Znany(s)) s.Pozycja = 0.0f;
        }
    }

    // The sections of every track piece and switch, once per segment.
    for (size_t k = 0; k < FSekc.size(); ++k) {
        for (const TSRKSekcSegm& s : FSekc[k]->Segm) {
            const bool wolny = s.WolnyOd || s.WolnyDo;
            if (s.Od.Rodzaj == 1) {
                if (TSRKOdc* o = odc(s.Od.Nr)) {
                    o->Sekcje.push_back(static_cast<int32_t>(k));
                    if (wolny) o->WSekcji = true;
                }
            } else if (s.Od.Rodzaj > 1) {
                if (TSRKZwr* z = zwr(s.Od.Nr)) {
                    z->Sekcje.push_back(static_cast<int32_t>(k));
                    if (wolny) z->WSekcji = true;
                }
            }
        }
    }
}
