// Light signals, laid flat beside their track: a foot line across the track,
// a mast pointing along it in the direction the signal faces and a column of
// round lamps at its end, each in the colour its lamp slot shows now; dwarf
// signals have no mast, signals on a bracket or a gantry hang from their
// carrier. Then the light strips and the W24 plate below the head, the
// warning plate of warning signals and the name label.
//
// The type code holds three digits: the construction u (units), the kind t
// (tens) and 1 in the hundreds for a signal that is not valid for trains
// (drawn with a black cross). The lamp-layout value holds the number of
// head lamps minus 1 (units, n) and the accessories below the head (tens,
// x); the head takes the lamp slots 0 (its top) to n, the accessories those
// after it.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>

#include "picture/draw/families.h"
#include "core/colors.h"
#include "picture/draw/lamp.h"
#include "picture/draw/signal_shapes.h"
#include "picture/visibility.h"
#include "trains/motion.h"

namespace {

constexpr TColor kSzaryCiemny = 0x808080;
constexpr TColor kPomaranczowyTop = 0x0080FF;  // the crossing warning's own orange
constexpr int32_t kSloty = 9;
constexpr int32_t kKodW24 = 10;
constexpr double kRozstawLamp = 1.2;
// The symbol's point that lies on a gantry's beam.
constexpr double kNaBelce = 11.5;

// Constructions (units digit of the type code).
enum : int32_t {
    kUkryty = 0,
    kProsty = 1,
    kOdchLewy = 2,
    kOdchPrawy = 3,
    kWysiegLewy = 4,
    kWysiegPrawy = 5,
    kNaBramce = 6,
    kKarzel = 7,
};
// Kinds (tens digit) with heads and accessories of their own.
constexpr int32_t kTo = 3;
constexpr int32_t kTop = 6;
constexpr int32_t kTopNaBramce = 7;
constexpr int32_t kTr = 8;

int32_t Calkowita(float v) { return static_cast<int32_t>(std::nearbyint(v)); }

// A light signal being drawn, with the digits of its codes and the symbol
// whose anchor its head leaves for what follows.
struct TSygnal {
    const TSRKSygnSw& S;
    TRysunekStacji& R;
    TSymbolSygnalu Sym;
    int32_t u = 0;  // construction
    int32_t t = 0;  // kind
    bool Uniew = false;
    int32_t n = 0;  // head lamps minus 1
    int32_t x = 0;  // accessories

    bool JestSlot(int32_t k) const { return k >= 0 && k < kSloty; }
    // The colour lamp slot k shows now: its code's colour (flashing on the
    // simulation clock), dark while its change countdown runs. Only nine
    // slots exist; a layout that names more gets dark lamps there.
    TColor Kolor(int32_t k) const
    {
        if (!JestSlot(k)) return R.SzaryElementu;
        const auto i = static_cast<std::size_t>(k);
        return R.Model.FKolorLampy(S.Lampy[i], S.Faza, S.FazaSz, S.CzasZmiany[i] != 0, R.SzaryElementu);
    }
    uint8_t Kod(int32_t k) const { return JestSlot(k) ? S.Lampy[static_cast<std::size_t>(k)] : 0; }
    void Lampa(double Bok, double Wzdluz, int32_t Slot) const
    {
        const TPoint p = Sym.P(Bok, Wzdluz);
        FRysujLampe(R.Canvas, p.X, p.Y, static_cast<float>(kPromienLampy * R.Zoom), static_cast<float>(Sym.K.Kurs),
                    Kolor(Slot));
    }
    // The black invalidation cross about (Bok, Wzdluz); the pen stays black.
    void Krzyz(double Bok, double Wzdluz, TColor Kolor = clBlack) const
    {
        R.Canvas.Pen.Color = Kolor;
        R.Canvas.Pen.Width = GruboscRamienia(R);
        RysujKrzyz(Sym, Wzdluz, 0.0, Bok);
        R.Canvas.Pen.Width = 1;
    }
};

// ---- Heads of the kinds 0 to 5, by construction ----

// A column of lamp slots Od to Do on the side place Bok, slot Do lowest at
// along Dol, each further slot one pitch above.
struct TKolumna {
    double Bok = 0.0;
    double Dol = 0.0;
    int32_t Od = 0;
    int32_t Do = -1;
};

// The numbers of one head: foot line, mast or stem, bracket, lamp columns
// and the centre of the invalidation cross.
struct TGlowica {
    double Stopka = 0.0;  // half the foot line; 0 none
    double MasztOd = 0.0;
    double MasztDo = 0.0;  // no mast when equal to MasztOd
    double Wysiegnik = 0.0;  // side of the bracket's column; 0 none
    std::array<TKolumna, 2> Kolumny{};
    double KrzyzBok = 0.0;
    double KrzyzWzdluz = 0.0;
};

TGlowica Glowica(int32_t u, int32_t n)
{
    TGlowica g;
    // The lowest lamp touches the mast's top; the cross marks the head's middle.
    const double srodek = 4.6 + 0.6 * n;
    switch (u) {
    case kProsty:
        g.Stopka = 0.5;
        g.MasztDo = 4.0;
        g.Kolumny[0] = {0.0, 4.6, 0, n};
        g.KrzyzWzdluz = srodek;
        break;
    case kOdchLewy:
    case kOdchPrawy:
    case kWysiegLewy:
    case kWysiegPrawy: {
        const double bok = u == kOdchLewy || u == kWysiegLewy ? -0.85 : 0.85;
        // A bracket head stands on its carrier's mast and has neither foot
        // nor mast; an offset head's mast runs on beside four or more lamps
        // up to the top lamp's far edge.
        if (u == kOdchLewy || u == kOdchPrawy) {
            g.Stopka = 0.5;
            g.MasztDo = n < 3 ? 4.0 : 5.2 + kRozstawLamp * n;
        }
        g.Wysiegnik = bok;
        g.Kolumny[0] = {bok, 4.6, 0, n};
        g.KrzyzBok = bok;
        g.KrzyzWzdluz = srodek;
        break;
    }
    case kNaBramce:
        // A stem from the beam; the lamps hang below it, slot 0 nearest.
        g.MasztOd = 10.0;
        g.MasztDo = kNaBelce;
        g.Kolumny[0] = {0.0, 9.4 - kRozstawLamp * n, 0, n};
        g.KrzyzWzdluz = 9.4 - 0.6 * n;
        break;
    case kKarzel:
        if (n < 3) {
            g.Stopka = 0.6;
            g.Kolumny[0] = {0.0, 0.6, 0, n};
            g.KrzyzWzdluz = 0.6 + 0.6 * n;
        } else {
            // Two columns filling upwards from the foot, the right one
            // holding as many lamps as the left or more.
            const int32_t lewa = n < 5 ? 1 : 2;
            g.Stopka = 1.2;
            g.Kolumny[0] = {-0.6, 0.6, 0, lewa};
            g.Kolumny[1] = {0.6, 0.6, lewa + 1, n};
            g.KrzyzWzdluz = 0.6 + 0.6 * (n / 2);
        }
        break;
    default:
        break;
    }
    return g;
}

void RysujGlowice(const TSygnal& s)
{
    const TGlowica g = Glowica(s.u, s.n);
    const TSymbolSygnalu& S = s.Sym;
    if (g.Stopka > 0.0) S.Linia(-g.Stopka, 0, g.Stopka, 0);
    if (g.MasztDo != g.MasztOd) S.Linia(0, g.MasztOd, 0, g.MasztDo);
    if (g.Wysiegnik != 0.0) {
        S.Linia(0, 3.4, g.Wysiegnik, 3.4);
        S.Linia(g.Wysiegnik, 3.4, g.Wysiegnik, 4.0);
    }
    for (const TKolumna& k : g.Kolumny)
        for (int32_t j = k.Od; j <= k.Do; ++j) s.Lampa(k.Bok, k.Dol + kRozstawLamp * (k.Do - j), j);
    if (s.Uniew) s.Krzyz(g.KrzyzBok, g.KrzyzWzdluz);
}

// A hidden signal, in debug mode only: dotted foot and mast and one empty
// circle, whatever its lamps show.
void RysujUkryty(const TSygnal& s)
{
    if (!s.R.Debug) return;
    const TSymbolSygnalu& S = s.Sym;
    s.R.Canvas.Pen.Style = psDot;
    S.Linia(-0.5, 0, 0.5, 0);
    S.Linia(0, 0, 0, 4.0);
    S.Kolo(S.P(0, 4.6), kPromienLampy);
    s.R.Canvas.Pen.Style = psSolid;
}

// ---- Crossing warning and hump signal heads ----

// Crossing warning lamps light only in their own colours: slots 0 and 1
// white for code 8, slots 2 and 3 orange for code 5, else dark.
TColor KolorLampyTop(const TSygnal& s, int32_t Slot)
{
    if (Slot < 2) return s.Kod(Slot) == 8 ? clWhite : s.R.SzaryElementu;
    return s.Kod(Slot) == 5 ? kPomaranczowyTop : s.R.SzaryElementu;
}

// The crossing warning signal on its own mast (lamps beside it on a
// bracket) or hanging from a gantry; its column to the left for "topp",
// to the right for "topl". The crossing's number's units digit moves the
// cross.
void RysujTop(const TSygnal& s)
{
    const TSymbolSygnalu& S = s.Sym;
    const double bok = s.u == 1 ? -1.2 : 1.2;
    // Along places of the lamps of slots 0 to 2 in the column and of slot 3
    // on the axis, and of the cross's middle.
    double gora = 7.0;
    double krzyz = 6.4;
    if (s.t == kTop) {
        S.Linia(-0.5, 0, 0.5, 0);
        S.Linia(0, 0, 0, 4.0);
        S.Linia(0, 3.4, bok, 3.4);
        S.Linia(bok, 3.4, bok, 4.0);
    } else {
        gora = 10.3;
        krzyz = 8.5;
        S.Linia(bok, kNaBelce, bok, 10.9);
        S.Linia(0, kNaBelce, 0, 8.5);
        S.Linia(bok, 7.3, bok, 6.7);
        S.Linia(bok, 6.7, 0, 6.7);
        S.Linia(0, 6.7, 0, 7.3);
    }
    const std::array<std::array<double, 2>, 4> lampy = {{
        {bok, gora},
        {bok, gora - kRozstawLamp},
        {bok, gora - 2 * kRozstawLamp},
        {0.0, gora - 2 * kRozstawLamp},
    }};
    for (int32_t k = 0; k < 4; ++k) {
        s.R.Canvas.Brush.Color = KolorLampyTop(s, k);
        S.Lampa(lampy[static_cast<std::size_t>(k)][0], lampy[static_cast<std::size_t>(k)][1], kPromienLampy);
    }
    if (s.Uniew) s.Krzyz(bok, krzyz + 0.6 * (s.n / 2));
}

// The hump signal: a black octagon on a tall mast with seven small lamps
// that light only white.
void RysujTr(const TSygnal& s)
{
    const TSymbolSygnalu& S = s.Sym;
    TOUCanvas& c = s.R.Canvas;
    S.Linia(-0.5, 0, 0.5, 0);
    S.Linia(0, 0, 0, 7.8);
    c.Pen.Color = clBlack;
    c.Brush.Color = clBlack;
    const std::array<TPoint, 8> osmiokat = {S.P(-0.6, 7.8), S.P(0.6, 7.8),  S.P(1.2, 8.4),  S.P(1.2, 9.6),
                                            S.P(0.6, 10.2), S.P(-0.6, 10.2), S.P(-1.2, 9.6), S.P(-1.2, 8.4)};
    c.Polygon(osmiokat);
    constexpr std::array<std::array<double, 2>, 7> lampy = {{
        {0.0, 9.77},
        {0.6, 9.6},
        {-0.77, 9.0},
        {0.0, 9.0},
        {0.77, 9.0},
        {-0.6, 8.4},
        {0.0, 8.23},
    }};
    for (int32_t k = 0; k < 7; ++k) {
        c.Brush.Color = s.Kolor(k) == clWhite ? clWhite : kSzaryCiemny;
        const auto& l = lampy[static_cast<std::size_t>(k)];
        S.Kolo(S.P(l[0], l[1]), 0.25);
    }
    if (s.Uniew) {
        s.Krzyz(0.0, 9.0, clWhite);
        c.Pen.Color = clBlack;
    }
}

void RysujGlowiceSpecjalna(const TSygnal& s)
{
    if ((s.t == kTop || s.t == kTopNaBramce) && (s.u == 1 || s.u == 2)) RysujTop(s);
    if (s.t == kTr && (s.u == 1 || s.u == 2)) RysujTr(s);
}

// ---- Light strips and W24 plates ----

void RysujPasek(const TSygnal& s, int32_t Slot, double A1, double A2)
{
    s.R.Canvas.Brush.Color = s.Kolor(Slot);
    s.Sym.Skrzynka(0.0, 0.6, A1, A2);
}

// The W24 plate lights only for the code 10 of its slot, whatever the
// change countdown.
void RysujW24(const TSygnal& s, double Dol)
{
    RysujTabliceW24(s.Sym, Dol, s.Kod(s.n + s.x - 2) == kKodW24);
}

// Strips for the main and block signals on a mast or a gantry, the W24
// plate also on dwarfs; the accessory digit x: 1 one strip, 2 two, 3 the
// plate, 4 one strip and the plate, 5 two strips and the plate.
void RysujAkcesoria(const TSygnal& s)
{
    s.R.Canvas.Pen.Color = s.R.KolorPierwszy;
    const bool pasek1 = s.x == 1 || s.x == 2 || s.x == 4 || s.x == 5;
    const bool pasek2 = s.x == 2 || s.x == 5;
    const bool w24 = s.x >= 3 && s.x <= 5;
    const bool glowny = s.t == 0 || s.t == 1;
    const double n = s.n;
    if (glowny && (s.u == kProsty || s.u == kOdchLewy || s.u == kOdchPrawy)) {
        if (pasek1) RysujPasek(s, s.n + 1, 3.2, 3.6);
        if (pasek2) RysujPasek(s, s.n + 2, 2.7, 3.1);
        if (w24) RysujW24(s, s.x == 3 ? 2.4 : s.x == 4 ? 2.0 : 1.5);
    } else if (glowny && s.u == kNaBramce) {
        // The strips hang below the lowest lamp, each on a short line.
        if (pasek1) {
            s.Sym.Linia(0, 8.8 - 1.2 * n, 0, 8.4 - 1.2 * n);
            RysujPasek(s, s.n + 1, 8.0 - 1.2 * n, 8.4 - 1.2 * n);
        }
        if (pasek2) {
            s.Sym.Linia(0, 8.0 - 1.2 * n, 0, 7.9 - 1.2 * n);
            RysujPasek(s, s.n + 2, 7.5 - 1.2 * n, 7.9 - 1.2 * n);
        }
        // Above the head, over the line it hangs on.
        if (w24) RysujW24(s, 10.35);
    } else if (s.u == kKarzel && s.x >= 3) {
        RysujW24(s, s.n + 1 <= 3 ? 1.2 * (s.n + 1) : 1.2 * std::min(s.n - 1, 3));
    }
}

// ---- Warning plate and label ----

void RysujTabliceOstrzegawcza(const TSygnal& s)
{
    const bool maszt = s.u == kProsty || s.u == kOdchLewy || s.u == kOdchPrawy;
    if (s.t == kTo && maszt) RysujTabliceOstrzegawcza(s.Sym, 0.0, 0.0);
    if (s.t == kTo && s.u == kNaBramce) RysujTabliceOstrzegawcza(s.Sym, 0.0, 11.2);
    if (s.t == kTop && (s.u == 1 || s.u == 2)) RysujTabliceOstrzegawcza(s.Sym, 0.0, 0.0);
    if (s.t == kTopNaBramce && s.u == 1) RysujTabliceOstrzegawcza(s.Sym, -0.6, 11.2);
    if (s.t == kTopNaBramce && s.u == 2) RysujTabliceOstrzegawcza(s.Sym, 0.6, 11.2);
}

// Where the label stands: below the lowest strip or lamp of a gantry head,
// beside a bracket head, at the anchor otherwise.
TPoint PunktEtykiety(const TSygnal& s)
{
    const TSymbolSygnalu& S = s.Sym;
    const double n = s.n;
    if (s.t == kTopNaBramce && s.u == 1) return S.P(-0.6, 6.6);
    if (s.t == kTopNaBramce && s.u == 2) return S.P(0.6, 6.6);
    if (s.t < kTop && s.u == kNaBramce) {
        if (s.x == 1 || s.x == 4) return S.P(0, 8.0 - 1.2 * n);
        if (s.x == 2 || s.x == 5) return S.P(0, 7.5 - 1.2 * n);
        return S.P(0, 8.9 - 1.2 * n);
    }
    if (s.u == kWysiegLewy) return S.P(-1, 0);
    if (s.u == kWysiegPrawy) return S.P(1, 0);
    return s.R.Ekran(S.K.X, S.K.Y);
}

}  // namespace

void RysujSygnSw(TRysunekStacji& R)
{
    // Lamps change all the time: light signals belong to the changing layer.
    if (!R.WWarstwie(true)) return;
    const TSRK& m = R.Model;
    for (std::size_t i = 0; i < m.FSygnSw.size(); ++i) {
        const TSRKSygnSw& sw = *m.FSygnSw[i];
        const int32_t u = sw.Typ % 10;
        const int32_t t = sw.Typ / 10 % 10;
        // A head hangs on a gantry for the construction "bramka" and the
        // crossing warnings made for one; on a bracket it stands on the mast
        // of another light signal. A carrier that is missing from the model
        // carries nothing: the signal gets only its label, at its track.
        const bool naBramce = u == kNaBramce || t == kTopNaBramce;
        const bool naWysiegniku = !naBramce && (u == kWysiegLewy || u == kWysiegPrawy);
        const TSRKBramka* bramka = naBramce ? Element(m.FBramka, sw.NrNosnika) : nullptr;
        const TSRKSygnSw* maszt = naWysiegniku ? Element(m.FSygnSw, sw.NrNosnika) : nullptr;

        if (u == kNaBramce && bramka != nullptr) {
            if (PoziomZnak(bramka->Poziom) != R.Poziom) continue;
        } else if (!R.NaPoziomieToru(sw.PolOdc)) {
            continue;
        }
        // Culled by the place beside the track, also for a head drawn on
        // its carrier.
        const TKotwicaSygnalu kotwica = KotwicaNaTorze(m, sw.PolOdc, sw.D, sw.Dy);
        if (!SygnalWZasiegu(R, kotwica)) continue;
        R.Canvas.Pen.Color = R.KolorPierwszy;
        R.Canvas.Brush.Color = R.KolorTla;

        const int32_t uklad = Calkowita(sw.KodUkladu);
        TSygnal s{sw, R, TSymbolSygnalu{R, kotwica}, u, t, sw.Typ / 100 == 1, uklad % 10, uklad / 10 % 10};
        const bool nosnik = (!naBramce || bramka != nullptr) && (!naWysiegniku || maszt != nullptr);
        if (bramka != nullptr) s.Sym.K = KotwicaNaBramce(*bramka, sw.D, kNaBelce);
        // The head stands p units up the carrier's mast, p its "masztp".
        if (maszt != nullptr) s.Sym.K = KotwicaNaTorze(m, maszt->PolOdc, maszt->D, maszt->Dy + sw.D);

        if (nosnik) {
            if (t >= kTop)
                RysujGlowiceSpecjalna(s);
            else if (u == kUkryty)
                RysujUkryty(s);
            else
                RysujGlowice(s);
            RysujAkcesoria(s);
            RysujTabliceOstrzegawcza(s);
        }

        R.Canvas.Pen.Color = R.KolorPierwszy;
        R.Canvas.Brush.Color = R.KolorTla;
        // A hidden signal is labelled in debug mode only.
        if (u == kUkryty && !R.Debug) continue;
        const TPoint p = nosnik ? PunktEtykiety(s) : R.Ekran(kotwica.X, kotwica.Y);
        RysujEtykieteSygnalu(R, sw, i, sw.KodUkladu, sw.VMax, sw.KodSyg, p, s.Sym.K.Kurs);
    }
}
