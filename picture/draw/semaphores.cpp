// Semaphores and disc signals, laid flat beside their track: a foot line
// across the track and a mast pointing along it in the direction the signal
// faces, with red-rimmed white arms that turn about pivots on the mast as the
// arm value moves (0 stop, +1 the upper arm raised 45 degrees, -1 both arms
// at 45 degrees), or a disc that turns edge-on; by the accessory variant a
// substitute-signal lamp, a W24 plate and the lamps of a light distant
// signal; then the distant-signal mast plate and the label. The gantry kinds
// stand on, or hang from, a gantry's beam.
//
// The kind code holds 100 more for a signal that is not valid for trains,
// drawn with a black cross.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <numbers>

#include "picture/draw/families.h"
#include "core/colors.h"
#include "picture/draw/signal_shapes.h"
#include "picture/visibility.h"
#include "trains/motion.h"

namespace {

constexpr TColor kPomaranczowy = 0x0080FF;
constexpr TColor kNiebieski = 0xFF8000;
constexpr int32_t kKodW24 = 10;
constexpr double kCwierc = std::numbers::pi / 4;
// The symbol's point that lies on a gantry's beam.
constexpr double kNaBelce = 5.3;
constexpr double kPromienTarczyRamienia = 0.4;
// Variants: 1 W24 plate; 2, 3 a light distant signal of one or two lamps;
// 4 a substitute-signal (Sz) lamp; 5 Sz and W24; 6, 7 Sz and a distant
// signal of one or two lamps.
constexpr int32_t kWariantW24 = 1;
constexpr int32_t kWariantSzW24 = 5;

// Kinds whose symbol hangs on a gantry.
bool NaBramce(int32_t k) { return k == 4 || k == 5 || k == 8 || k == 9; }

// A semaphore being drawn.
struct TSemafor {
    const TSRKSygnKs& S;
    TRysunekStacji& R;
    TSymbolSygnalu Sym;
    int32_t k = 0;  // kind
    bool Uniew = false;
    int32_t v = 0;  // variant

    // The colour lamp n (1 to 3) shows now, dark while its change time runs.
    TColor Kolor(int32_t n) const
    {
        const auto i = static_cast<std::size_t>(n - 1);
        return R.Model.FKolorLampy(S.Lampy[i], S.Faza, S.FazaSz, S.CzasZmiany[i] != 0, R.SzaryElementu);
    }
    void PioroRamienia(TColor Kolor) const
    {
        R.Canvas.Pen.Color = Kolor;
        R.Canvas.Pen.Width = GruboscRamienia(R);
    }
    // The foot line across the track, for the kinds that stand on the
    // ground, and the mast on the axis.
    void Maszt(bool Stopka, double Od, double Do) const
    {
        if (Stopka) Sym.Linia(-0.5, 0, 0.5, 0);
        Sym.Linia(0, Od, 0, Do);
    }
};

// ---- Arm signals, kinds 0 to 5 ----

// The numbers of an arm signal's kind, along its mast.
struct TRodzajRamienny {
    bool Stopka;
    double MasztOd;
    double MasztDo;
    double OsGorna;   // pivot of the upper arm, at the mast's top
    double OsDolna;   // pivot of the lower arm; 0 for one-arm kinds
    double Sz;        // the substitute-signal lamp
    double W24;       // the W24 plate's lower edge, variant 1
    double W24Sz;     // the same, variant 5
    double TosGorna;  // the light distant signal's lamps; 0 none
    double TosDolna;
};

constexpr std::array<TRodzajRamienny, 6> kRodzajeRamienne = {{
    {true, 0.0, 8.8, 8.8, 0.0, 3.8, 3.4, 1.9, 0.0, 0.0},
    {true, 0.0, 8.8, 8.8, 5.3, 3.8, 3.4, 1.9, 0.0, 0.0},
    {true, 0.0, 10.8, 10.8, 0.0, 5.8, 5.4, 3.9, 4.3, 3.1},
    {true, 0.0, 10.8, 10.8, 7.3, 5.8, 5.4, 3.9, 4.3, 3.1},
    {false, kNaBelce, 10.8, 10.8, 0.0, 6.3, 5.9, 4.4, 0.0, 0.0},
    {false, kNaBelce, 10.8, 10.8, 7.3, 6.3, 5.9, 4.4, 0.0, 0.0},
}};

// An arm 2.7 long and 0.5 wide reaching 0.14 behind its pivot, with the
// disc at its tip, in the current pen and brush.
void RysujRamie(const TSemafor& s, double Os, double Kat)
{
    s.Sym.Prostokat(Os, Kat, -0.14, 2.56, 0.25, -0.25);
    s.Sym.Kolo(s.Sym.PRamienia(Os, Kat, 2.56, 0.0), kPromienTarczyRamienia);
}

// A lamp of the light distant signal on the mast.
void RysujLampe(const TSemafor& s, double Wzdluz, int32_t n)
{
    s.R.Canvas.Brush.Color = s.Kolor(n);
    s.Sym.Lampa(0.0, Wzdluz, kPromienLampy);
}

void RysujRamienny(const TSemafor& s)
{
    const TRodzajRamienny& r = kRodzajeRamienne[static_cast<std::size_t>(s.k)];
    const TSymbolSygnalu& S = s.Sym;
    TOUCanvas& c = s.R.Canvas;
    s.Maszt(r.Stopka, r.MasztOd, r.MasztDo);

    // At 0 the upper arm stands across the mast and the lower one lies
    // folded along it; +1 raises the upper arm, -1 both.
    const double ramie = s.S.Ramie;
    const double katGorny = kCwierc * std::fabs(ramie);
    s.PioroRamienia(clRed);
    RysujRamie(s, r.OsGorna, katGorny);
    if (r.OsDolna > 0.0) RysujRamie(s, r.OsDolna, std::numbers::pi / 2 - kCwierc * std::max(0.0, -ramie));
    c.Pen.Color = s.R.KolorPierwszy;
    if (s.Uniew) {
        // Over the upper arm, turning with it.
        s.PioroRamienia(clBlack);
        RysujKrzyz(S, r.OsGorna, katGorny, 1.4);
        c.Pen.Color = s.R.KolorPierwszy;
    }
    c.Pen.Width = 1;

    // The Sz lamp shows only lit white or dark.
    if (s.v > 3) {
        c.Brush.Color = s.Kolor(1) == clWhite ? clWhite : s.R.SzaryElementu;
        S.Lampa(0.0, r.Sz, kPromienLampy);
    }
    if (s.v == kWariantW24) {
        RysujTabliceW24(S, r.W24, s.S.Lampy[0] == kKodW24);
    } else if (s.v == kWariantSzW24) {
        // On a gantry the plate hangs from the beam on its other side.
        if (!r.Stopka) S.Linia(0, kNaBelce, 0, 5.03);
        RysujTabliceW24(S, r.W24Sz, s.S.Lampy[1] == kKodW24);
    } else if (r.TosGorna > 0.0) {
        // The distant lamps follow the Sz lamp's number when there is one.
        const int32_t pierwsza = s.v == 2 || s.v == 3 ? 1 : s.v == 6 || s.v == 7 ? 2 : 0;
        if (pierwsza > 0) RysujLampe(s, r.TosGorna, pierwsza);
        if (pierwsza > 0 && (s.v == 3 || s.v == 7)) RysujLampe(s, r.TosDolna, pierwsza + 1);
    }
}

// ---- Distant discs, kinds 6 to 9 ----

// The numbers of a distant disc's kind, along its mast.
struct TRodzajTarczy {
    bool Stopka;
    double MasztOd;
    double MasztDo;
    double Tarcza;  // the disc's centre
    double Ramie;   // the arm's pivot on the three-position kinds; 0 none
};

constexpr std::array<TRodzajTarczy, 4> kRodzajeTarcz = {{
    {true, 0.0, 5.0, 5.0, 0.0},
    {true, 0.0, 6.0, 6.0, 3.7},
    {false, 4.1, 6.0, 4.1, 0.0},
    {false, 1.5, 6.0, 1.5, 4.0},
}};

constexpr int32_t kPunktyTarczy = 36;

// A disc of radius Promien about (0, Srodek) whose height along the mast is
// scaled by Splaszczenie as it turns edge-on: 36 points, the last one
// repeating the first.
void RysujTarcze(const TSymbolSygnalu& S, double Srodek, double Promien, double Splaszczenie)
{
    std::array<TPoint, kPunktyTarczy> w{};
    for (int32_t k = 0; k < kPunktyTarczy; ++k) {
        const double a = 2.0 * std::numbers::pi * k / (kPunktyTarczy - 1);
        w[static_cast<std::size_t>(k)] =
            S.P(Promien * std::cos(a), Srodek + Promien * std::sin(a) * Splaszczenie);
    }
    S.R.Canvas.Polygon(w);
}

void RysujTarczeOstrzegawcza(const TSemafor& s)
{
    const TRodzajTarczy& r = kRodzajeTarcz[static_cast<std::size_t>(s.k - 6)];
    const TSymbolSygnalu& S = s.Sym;
    TOUCanvas& c = s.R.Canvas;
    const float ramie = s.S.Ramie;
    // Facing the viewer for 0 and below, edge-on at 1.
    const double obrot = std::max(0.0, ramie * std::numbers::pi / 2);
    const double splaszczenie = std::cos(obrot);
    s.Maszt(r.Stopka, r.MasztOd, r.MasztDo);

    // Orange inside a black ring and a white rim; edge-on its ring stays
    // one pixel wide.
    c.Brush.Color = clWhite;
    c.Pen.Color = clBlack;
    RysujTarcze(S, r.Tarcza, 1.0, splaszczenie);
    c.Brush.Color = kPomaranczowy;
    if (ramie != 1.0f) c.Pen.Width = GruboscRamienia(s.R);
    RysujTarcze(S, r.Tarcza, 0.8, splaszczenie);
    if (s.Uniew) RysujKrzyz(S, r.Tarcza, 0.0, 0.0, splaszczenie);

    if (r.Ramie > 0.0) {
        // The arm hangs along the mast for 0 and above and tilts by 45
        // degrees at -1.
        c.Brush.Color = clWhite;
        s.PioroRamienia(clRed);
        const double kat = -kCwierc * std::min(0.0f, ramie);
        const std::array<TPoint, 5> w = {
            S.PRamienia(r.Ramie, kat, -0.2, 1.0), S.PRamienia(r.Ramie, kat, 0.2, 1.0),
            S.PRamienia(r.Ramie, kat, 0.2, -1.0), S.PRamienia(r.Ramie, kat, 0.0, -1.2),
            S.PRamienia(r.Ramie, kat, -0.2, -1.0)};
        c.Polygon(w);
    }
    c.Pen.Width = 1;
}

// ---- Disc kinds 10 to 13 ----

// A diamond 2 Pol wide about (0, Srodek), its height scaled as it turns.
void RysujRomb(const TSymbolSygnalu& S, double Srodek, double Pol, double Splaszczenie)
{
    const std::array<TPoint, 4> w = {S.P(-Pol, Srodek), S.P(0, Srodek + Pol * Splaszczenie), S.P(Pol, Srodek),
                                     S.P(0, Srodek - Pol * Splaszczenie)};
    S.R.Canvas.Polygon(w);
}

// "tz": a black square plate with a white window and a black bar that
// turns up to 45 degrees.
void RysujTz(const TSemafor& s)
{
    const TSymbolSygnalu& S = s.Sym;
    TOUCanvas& c = s.R.Canvas;
    const double kat = kCwierc * std::max(0.0f, s.S.Ramie);
    s.Maszt(true, 0.0, 4.3);
    c.Pen.Color = clBlack;
    c.Brush.Color = clBlack;
    S.Skrzynka(0.0, 0.7, 4.3, 5.7);
    c.Brush.Color = clWhite;
    S.Kolo(S.P(0, 5.0), 0.5);
    c.Brush.Color = clBlack;
    S.Prostokat(5.0, kat, 0.6, -0.6, 0.15, -0.15);
    if (s.Uniew) {
        c.Pen.Width = GruboscRamienia(s.R);
        RysujKrzyz(S, 5.0, kat, 0.0);
    }
    c.Pen.Width = 1;
}

// "tm": a blue diamond with a white rim that turns edge-on.
void RysujTm(const TSemafor& s)
{
    const TSymbolSygnalu& S = s.Sym;
    TOUCanvas& c = s.R.Canvas;
    const float ramie = s.S.Ramie;
    const double splaszczenie = std::cos(std::max(0.0, ramie * std::numbers::pi / 2));
    s.Maszt(true, 0.0, 5.0);
    c.Pen.Color = clBlack;
    c.Brush.Color = clWhite;
    RysujRomb(S, 5.0, 1.2, splaszczenie);
    c.Brush.Color = kNiebieski;
    RysujRomb(S, 5.0, 1.0, splaszczenie);
    if (s.Uniew) {
        if (ramie != 1.0f) c.Pen.Width = GruboscRamienia(s.R);
        RysujKrzyz(S, 5.0, 0.0, 0.0, splaszczenie);
    }
    c.Pen.Width = 1;
}

// "tr" and "ptr": a black round plate with a white bar that turns from level
// (0) through 45 degrees (1) to upright (2).
void RysujTr(const TSemafor& s)
{
    const TSymbolSygnalu& S = s.Sym;
    TOUCanvas& c = s.R.Canvas;
    const double kat = kCwierc * std::max(0.0f, s.S.Ramie);
    s.Maszt(true, 0.0, 8.15);
    c.Pen.Color = clBlack;
    c.Brush.Color = clBlack;
    S.Kolo(S.P(0, 9.0), 0.85);
    c.Pen.Width = GruboscRamienia(s.R);
    c.Brush.Color = clWhite;
    S.Prostokat(9.0, kat, 1.5, -1.5, 0.25, -0.25);
    if (s.Uniew) RysujKrzyz(S, 9.0, kat, 0.0);
    c.Pen.Width = 1;
}

// ---- Plate and label ----

// The distant-signal mast plate: at the foot of a semaphore that carries a
// light distant signal and of a distant disc, on the mast stub above the
// beam for a distant disc on a gantry.
void RysujTabliceMasztu(const TSemafor& s)
{
    const bool tos = s.v == 2 || s.v == 3 || s.v == 6 || s.v == 7;
    if ((s.k <= 3 && tos) || s.k == 6 || s.k == 7) RysujTabliceOstrzegawcza(s.Sym, 0.0, 0.0);
    if (s.k == 8 || s.k == 9) RysujTabliceOstrzegawcza(s.Sym, 0.0, 5.8);
}

// Where the label stands: where a gantry semaphore meets the beam, below a
// gantry disc, at the anchor otherwise.
TPoint PunktEtykiety(const TSemafor& s)
{
    if (s.k == 4 || s.k == 5) return s.Sym.P(0, kNaBelce);
    if (s.k == 8) return s.Sym.P(0, 3.1);
    if (s.k == 9) return s.Sym.P(0, 0.6);
    return s.R.Ekran(s.Sym.K.X, s.Sym.K.Y);
}

}  // namespace

void RysujSygnKs(TRysunekStacji& R)
{
    // Arms and discs move: semaphores belong to the changing layer.
    if (!R.WWarstwie(true)) return;
    const TSRK& m = R.Model;
    for (std::size_t i = 0; i < m.FSygnKs.size(); ++i) {
        const TSRKSygnKs& sk = *m.FSygnKs[i];
        const bool uniew = sk.Typ >= 100;
        const int32_t k = uniew ? sk.Typ - 100 : sk.Typ;
        // A gantry semaphore whose gantry is missing is not drawn at all.
        const TSRKBramka* bramka = NaBramce(k) ? Element(m.FBramka, sk.NrNosnika) : nullptr;
        if (NaBramce(k)) {
            if (bramka == nullptr || PoziomZnak(bramka->Poziom) != R.Poziom) continue;
        } else if (!R.NaPoziomieToru(sk.PolOdc)) {
            continue;
        }
        // Culled by the place beside the track, also on a gantry.
        const TKotwicaSygnalu kotwica = KotwicaNaTorze(m, sk.PolOdc, sk.D, sk.Dy);
        if (!SygnalWZasiegu(R, kotwica)) continue;
        R.Canvas.Pen.Color = R.KolorPierwszy;
        R.Canvas.Brush.Color = clWhite;

        TSemafor s{sk, R, TSymbolSygnalu{R, kotwica}, k, uniew, static_cast<int32_t>(std::nearbyint(sk.KonfLamp))};
        if (bramka != nullptr) s.Sym.K = KotwicaNaBramce(*bramka, sk.D, kNaBelce);
        if (k <= 5)
            RysujRamienny(s);
        else if (k <= 9)
            RysujTarczeOstrzegawcza(s);
        else if (k == 10)
            RysujTz(s);
        else if (k == 11)
            RysujTm(s);
        else if (k <= 13)
            RysujTr(s);

        RysujTabliceMasztu(s);
        R.Canvas.Brush.Color = R.KolorTla;
        RysujEtykieteSygnalu(R, sk, i, sk.KonfLamp, sk.VMax, sk.KodSyg, PunktEtykiety(s), s.Sym.K.Kurs);
        R.Canvas.Pen.Color = R.KolorPierwszy;
        R.Canvas.Brush.Color = R.KolorTla;
    }
}
