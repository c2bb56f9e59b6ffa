// The timetable's index by train number, and the session's timetable
// lookups and adaptation to the post.

#include "shell/timetable_trains.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "core/geometry.h"
#include "core/globals.h"
#include "core/text_pl.h"
#include "core/utils.h"
#include "shell/main_window.h"
#include "timetable/mrj.h"

// With FRozklad null, the comparison in FSprawdz cannot match, so the next search builds the index
// again.
void TIndeksRJ::Uniewaznij() {
    FRozklad = nullptr;
    FLiczbaTras = -1;
    FPoNumerze.clear();
    FPoNumerzePunktu.clear();
}

// Runs at the start of each search. An unchanged timetable costs one comparison; otherwise the
// number map is filled at once, while the maps per post wait until a search asks for them.
void TIndeksRJ::FSprawdz(const TMRJ& R) {
    if (FRozklad == &R && FLiczbaTras == R.LiczbaTras()) return;
    Uniewaznij();
    FRozklad = &R;
    FLiczbaTras = R.LiczbaTras();
    for (int32_t i = 0; i < FLiczbaTras; ++i) FPoNumerze[R.NumerTrasy(i)].push_back(i);
}

// Several trains may share a number, so the day decides. With trains 3 and 8 under one number:
// only 8 runs on d, the result is 8; both run, -2; neither, -1. With "any day" the first in
// timetable order is taken without looking at the days.
int32_t TIndeksRJ::FIndeksTrasy(const TMRJ& R, const std::string& Numer, int32_t d) const {
    const auto it = FPoNumerze.find(Numer);
    if (it == FPoNumerze.end()) return -1;
    int32_t wynik = -1;
    for (const int32_t i : it->second) {
        if (d < -99999) return i;
        if (!R.Kursuje(i, d)) continue;
        if (wynik >= 0) return -2;
        wynik = i;
    }
    return wynik;
}

// Relies on FSprawdz having set FLiczbaTras for the same timetable. The map is built at the first
// question for a post and kept, even when it stays empty, so a post without trains is scanned
// once. The reference holds until Uniewaznij clears the maps.
const TIndeksRJ::TMapa& TIndeksRJ::FPoPunkcie(const TMRJ& R, const std::string& Post, bool Poprzedni) {
    const std::string klucz = Poprzedni ? Post + "\x01" : Post;
    const auto it = FPoNumerzePunktu.find(klucz);
    if (it != FPoNumerzePunktu.end()) return it->second;
    TMapa& mapa = FPoNumerzePunktu[klucz];
    for (int32_t i = 0; i < FLiczbaTras; ++i) {
        // A train without points gives -1 here for an empty Post and is skipped, like a train that
        // does not call at the post.
        const int32_t ref = Post.empty() ? R.LiczbaPunktow(i) - 1 : R.IndeksPunktu(i, Post);
        if (ref < 0) continue;
        // A train that starts at the post has no point before it, so its number at the post itself
        // is used.
        const int32_t pkt = Poprzedni && ref > 0 ? ref - 1 : ref;
        mapa[R.AtrPunktu(i, pkt, "numer", true)].push_back(i);
    }
    return mapa;
}

int32_t TIndeksRJ::ZnajdzTrase(const TMRJ& R, const std::string& Numer, int32_t d, bool PoNumerzePunktu,
                               const std::string& Post, bool Poprzedni) {
    FSprawdz(R);
    int32_t n = FIndeksTrasy(R, Numer, d);
    // A train of the day before may still be running after midnight. The -2 of an ambiguous day
    // also leads here, and the answer for d - 1 then replaces it.
    if (n < 0 && d >= -99999) n = FIndeksTrasy(R, Numer, d - 1);
    if (n >= 0 || !PoNumerzePunktu) return n;
    const TMapa& mapa = FPoPunkcie(R, Post, Poprzedni);
    const auto it = mapa.find(Numer);
    if (it == mapa.end()) return n;
    // The last train that runs on the day wins; one of the day before only
    // until a train has been found.
    for (const int32_t i : it->second) {
        if (R.Kursuje(i, d) || (n < 0 && R.Kursuje(i, d - 1))) n = i;
    }
    return n;
}

char CyfraDniaTygodnia(int32_t Dzien) {
    // The remainder of a negative day is negative in C++, hence the added 7: day -1 gives -1, then
    // 6, so "7"; day 8 gives 1, so "2".
    return static_cast<char>('1' + ((Dzien % 7) + 7) % 7);
}

// ---- The session's lookups ----

namespace {

// The layout attribute's name begins with the prefix, letters compared
// ignoring case.
bool NazwaZaczynaSie(const std::string& Nazwa, const std::string& Przedrostek) {
    // The prefix has to be given in lower case, as only the name's letters are converted.
    if (Nazwa.size() < Przedrostek.size()) return false;
    for (std::size_t i = 0; i < Przedrostek.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(Nazwa[i])) != Przedrostek[i]) return false;
    }
    return true;
}

}  // namespace

// Fills in what the timetable leaves open at the points of each post that a "pertor" attribute of
// the layout names. Track, stop type and line are set only where still empty, and stop times only
// where they have one part, so a second run does not add to them again.
void TOknoGlowne::DostosujRozklad() {
    if (!FMRJ || !FSRK) return;
    TMRJ& R = *FMRJ;
    int32_t rok = 0, miesiac = 0, dzien = 0;
    DecodeDate(static_cast<double>(GSimDay), rok, miesiac, dzien);
    const std::string separator = rok >= 2011 ? "," : ":";
    for (const TOUAttribute& a : FSRK->AtrybutyOgolne()) {
        if (!NazwaZaczynaSie(a.Name, "pertor")) continue;
        // "pertor.Abc" serves the post "Abc": the name starts after the 7 characters of "pertor.".
        // Without the dot the attribute serves the session's own post, which the timetable may
        // call by either of its two names.
        const bool wlasny = !NazwaZaczynaSie(a.Name, "pertor.");
        const std::string post = wlasny ? FPost : a.Name.substr(7);
        const TOUArrayOfString zamiany = SplitStr(a.Value, ",", false);
        for (int32_t n = 0; n < R.LiczbaTras(); ++n) {
            const int32_t ile = R.LiczbaPunktow(n);
            for (int32_t k = 0; k < ile; ++k) {
                const std::string nazwa = R.AtrPunktu(n, k, "nazwa", false);
                if (nazwa != post && !(wlasny && nazwa == FPostOpis)) continue;
                // The track the post's layout gives the timetable's track.
                const std::string tor = R.AtrPunktu(n, k, "tor", false);
                if (!tor.empty() && R.AtrPunktu(n, k, "pertor", false).empty()) {
                    std::string nowy;
                    // The value lists pairs of timetable track and platform text: with "1,I,3,II"
                    // track "3" becomes "II 3". A last item without a partner is ignored, and of
                    // repeated tracks the last pair counts.
                    for (std::size_t i = 0; i + 1 < zamiany.size(); i += 2) {
                        if (zamiany[i] == tor) nowy = zamiany[i + 1] + " " + tor;
                    }
                    if (!nowy.empty()) R.UstawAtrPunktu(n, k, "pertor", nowy);
                }
                // A stopping passenger train stops at the platform.
                std::string rodz = R.AtrPunktu(n, k, "rodz", false);
                // The kind given at the point goes before that of the whole train.
                if (rodz.empty()) rodz = R.AtrTrasy(n, "rodz");
                if (!rodz.empty() && R.AtrPunktu(n, k, "typpost", false).empty() &&
                    R.AtrPunktu(n, k, "odj", false) != R.AtrPunktu(n, k, "prz", false) &&
                    std::string("AEMR").find(rodz[0]) != std::string::npos)
                    R.UstawAtrPunktu(n, k, "typpost", kMRJPostojPasazerski);
                // The line towards the next point's neighbouring station.
                if (FLPost && k + 1 < ile && R.AtrPunktu(n, k, "linia", false).empty()) {
                    const std::string nastepny = R.AtrPunktu(n, k + 1, "nazwa", false);
                    for (int32_t s = 0; s < FLPost->LiczbaPostR(); ++s) {
                        // The loop runs on after a match, so among several matching stations the
                        // last with a line number decides.
                        if (FLPost->Nazwa2PostR(s) != nastepny && FLPost->NazwaPostR(s) != nastepny) continue;
                        const std::string linia = FLPost->NrLiniiPostR(s);
                        if (!linia.empty()) R.UstawAtrPunktu(n, k, "linia", linia);
                    }
                }
                for (const char* atr : {"postzam", "postobl"}) {
                    const std::string w = R.AtrPunktu(n, k, atr, false);
                    // A stop time with a single part gets a zero second part: "5" becomes "5,0"
                    // from 2011 on and "5:0" before. A value that already holds either separator
                    // stays.
                    if (!w.empty() && w.find_first_of(",:") == std::string::npos)
                        R.UstawAtrPunktu(n, k, atr, w + separator + "0");
                }
            }
        }
    }
    // The changes above leave the train count as it was, so the index would not notice them by
    // itself.
    FIndeksRJ.Uniewaznij();
}

// A set DzienSym goes before the model's clock, whose whole part is the day number.
int32_t TOknoGlowne::DzienRozkladu() const {
    if (DzienSym >= 0) return DzienSym;
    return FSRK ? static_cast<int32_t>(std::trunc(FSRK->Czas())) : 0;
}

// Trasa can come back as -2 (several trains), and a train found by its plain number need not call
// at the post, which leaves a valid Trasa with a negative Punkt. Callers have to check both.
void TOknoGlowne::ZnajdzPociagRJ(const std::string& Numer, const std::string& Post, bool Flaga, int32_t& Punkt,
                                 int32_t& Trasa) {
    Punkt = -1;
    Trasa = -1;
    if (!FMRJ) return;
    const std::string post = Post.empty() ? FPost : Post;
    Trasa = FIndeksRJ.ZnajdzTrase(*FMRJ, Numer, DzienRozkladu(), true, post, Flaga);
    if (Trasa >= 0) Punkt = FMRJ->IndeksPunktu(Trasa, post);
}

// Starts with the attribute's general value and replaces it by the first variant for the weekday.
// On a Saturday "stojwodl.d67" goes before "stojwodl", on a Friday it does not. The weekday comes
// from the clock, not from DzienSym.
void TOknoGlowne::AtrybutDnia(int32_t Trasa, int32_t Punkt, std::string& Wartosc, const std::string& Nazwa) const {
    Wartosc.clear();
    if (!FMRJ) return;
    Wartosc = FMRJ->AtrPunktu(Trasa, Punkt, Nazwa, false);
    if (Trasa < 0 || Trasa >= FMRJ->LiczbaTras() || Punkt < 0 || Punkt >= FMRJ->LiczbaPunktow(Trasa)) return;
    const double czas = FSRK ? FSRK->Czas() : GSimTime;
    const char cyfra = CyfraDniaTygodnia(static_cast<int32_t>(std::floor(czas)));
    const std::string przedrostek = MRJNazwaAtr(Nazwa) + ".d";
    const TMRJTrPunkt& p = FMRJ->Trasy()[static_cast<std::size_t>(Trasa)].Punkty[static_cast<std::size_t>(Punkt)];
    for (const TOUAttribute& a : p.Wlasc) {
        if (!a.Name.starts_with(przedrostek)) continue;
        // The search starts behind the prefix, so that a digit in the attribute's own name is not
        // taken for a weekday.
        if (a.Name.find(cyfra, przedrostek.size()) == std::string::npos) continue;
        Wartosc = a.Value;
        return;
    }
}

// Two points are opposite corners of a rectangle, in either order: (10,40) and (30,20) cover x 10
// to 30 and y 20 to 40, edges included. With more points the same box only rejects distant
// positions before the polygon test.
bool TOknoGlowne::PunktWObszarze(int32_t Obszar, double x, double y) const {
    if (Obszar < 0 || Obszar >= static_cast<int32_t>(FObszaryLad.size())) return false;
    const auto& punkty = FObszaryLad[static_cast<std::size_t>(Obszar)].Punkty;
    if (punkty.size() < 2) return false;
    double x1 = punkty[0].first, x2 = x1, y1 = punkty[0].second, y2 = y1;
    for (const auto& [px, py] : punkty) {
        x1 = std::min(x1, px);
        x2 = std::max(x2, px);
        y1 = std::min(y1, py);
        y2 = std::max(y2, py);
    }
    if (x < x1 || x > x2 || y < y1 || y > y2) return false;
    if (punkty.size() == 2) return true;
    TNXMArrayOfPoint2D wielokat;
    for (const auto& [px, py] : punkty) wielokat.push_back({px, py});
    return NXMPointInPolygon({x, y}, wielokat);
}
