// Trains: outlines that follow the axles through curves and switches, with
// dividers between vehicles and coupling notices; end lamps; vehicle labels
// and, on the highest level, the train's number (in debug mode its debug
// label with the physics log and the speed limits below it).
//
// Three passes over the trains, outlines, lamps, labels, so that every label
// lies over every train of the level. A train stands on the level of the
// highest element under it or just ahead of its ends (picture/trains.h).

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

#include "picture/draw/families.h"
#include "core/colors.h"
#include "picture/trains.h"

namespace {

// The outline reaches this far (units) beyond the end axles and is twice
// kPolSzer wide.
constexpr double kZaOsia = 2.5;
constexpr double kPolSzer = 1.5;
// End lamps stand this far (units) either side of the middle.
constexpr double kLampaBok = 0.75;

// World point of an axle moved Bok units to the right of its heading.
TNXMPoint2D Obok(const TSRKOs& Os, double Bok)
{
    return TNXMPoint2D{Os.x + Bok * std::sin(Os.kursRys), Os.y - Bok * std::cos(Os.kursRys)};
}

TNXMPoint2D Srodek(const TNXMPoint2D& A, const TNXMPoint2D& B)
{
    return TNXMPoint2D{(A.x + B.x) / 2, (A.y + B.y) / 2};
}

TPoint Przes(const TRysunekStacji& R, const TSRKOs& Os, double Bok, double Wzdluz)
{
    return R.EkranPrzes(Os.x, Os.y, Os.kursRys, Bok, Wzdluz);
}

// The train is drawn on the current level: on its level and near enough to
// the view. A train's first or last axle must lie within the view's larger
// side, and at least 1500 units, of the view centre.
bool NaTymPoziomie(const TRysunekStacji& R, const TSRKSklad& P, int32_t Poziom)
{
    if (Poziom != R.Poziom) return false;
    const double granica = std::max(1500.0, R.Zasieg());
    const TSRKOs& a = P.osie.front();
    const TSRKOs& z = P.osie.back();
    return R.WZasiegu(a.x, a.y, granica) || R.WZasiegu(z.x, z.y, granica);
}

// Index of the first axle of the group after group g; -1 when that boundary
// lies beyond the train's axles (its groups count more axles than it has).
int32_t OsGranicy(const TSRKSklad& P, std::size_t g)
{
    std::size_t k = 0;
    for (std::size_t i = 0; i <= g; ++i) k += P.grupy[i].liczbaOsi;
    return k >= 1 && k < P.osie.size() ? static_cast<int32_t>(k) : -1;
}

void RysujObrys(TRysunekStacji& R, const TSRKSklad& P, std::vector<TPoint>& Obrys)
{
    const TSRKOs& a = P.osie.front();
    const TSRKOs& z = P.osie.back();
    Obrys.clear();
    Obrys.push_back(Przes(R, a, kPolSzer, kZaOsia));
    for (const TSRKOs& os : P.osie) Obrys.push_back(Przes(R, os, kPolSzer, 0.0));
    Obrys.push_back(Przes(R, z, kPolSzer, -kZaOsia));
    Obrys.push_back(Przes(R, z, -kPolSzer, -kZaOsia));
    for (auto os = P.osie.rbegin(); os != P.osie.rend(); ++os) Obrys.push_back(Przes(R, *os, -kPolSzer, 0.0));
    Obrys.push_back(Przes(R, a, -kPolSzer, kZaOsia));
    R.Canvas.Pen.Color = P.wykolejony ? clRed : R.KolorPierwszy;
    R.Canvas.Brush.Color = R.Ciemne ? 0x808080 : 0xE0E0E0;
    R.Canvas.Polygon(Obrys);

    if (R.Ciemne)
        R.Canvas.Pen.Color = P.wykolejony ? 0xC0C0FF : 0xC0C0C0;
    else
        R.Canvas.Pen.Color = P.wykolejony ? 0x8080FF : 0xA0A0A0;
    R.Canvas.Brush.Color = R.KolorTla;
    for (std::size_t g = 0; g + 1 < P.grupy.size(); ++g) {
        const int32_t k = OsGranicy(P, g);
        if (k < 0) continue;
        const TSRKOs& przed = P.osie[static_cast<std::size_t>(k - 1)];
        const TSRKOs& za = P.osie[static_cast<std::size_t>(k)];
        R.Linia(R.Ekran(Srodek(Obok(przed, -kPolSzer), Obok(za, -kPolSzer))),
                R.Ekran(Srodek(Obok(przed, kPolSzer), Obok(za, kPolSzer))));
        if (R.Zoom <= 4.0f) continue;
        const int16_t stan = g < P.sprzegi.size() ? P.sprzegi[g] : 0;
        if (stan == 0) continue;
        const std::string tekst = stan > 0 ? "rozłączanie..." : "łączenie...";
        R.Canvas.Font.SetSize(7);
        const TPoint p = R.Ekran(Srodek(Obok(przed, 0.0), Obok(za, 0.0)));
        R.Canvas.TextOut(p.X - R.Canvas.TextWidth(tekst) / 2, p.Y - R.Canvas.TextHeight(tekst) / 2, tekst);
        R.Canvas.Font.SetSize(8);
    }
}

void RysujLampe(TRysunekStacji& R, int32_t Kolor, const TPoint& P)
{
    if (Kolor == KLampaBrak) return;
    if (Kolor == KLampaBiala) {
        R.Canvas.Brush.Color = 0xC0FFFF;
        R.Canvas.Pen.Color = 0x80E0FF;
    } else {
        R.Canvas.Brush.Color = Kolor;
        R.Canvas.Pen.Color = Kolor;
    }
    const double r = R.Zoom / 3.0;
    R.Canvas.Ellipse(static_cast<int32_t>(std::nearbyint(P.X - r)), static_cast<int32_t>(std::nearbyint(P.Y - r)),
                     static_cast<int32_t>(std::ceil(P.X + r)), static_cast<int32_t>(std::ceil(P.Y + r)));
}

void RysujLampy(TRysunekStacji& R, const TSRKSklad& P)
{
    const TLampyPoc l = LampyPoc(P);
    const TSRKOs& a = P.osie.front();
    const TSRKOs& z = P.osie.back();
    RysujLampe(R, l.PrzodP, Przes(R, a, kLampaBok, kZaOsia));
    RysujLampe(R, l.PrzodL, Przes(R, a, -kLampaBok, kZaOsia));
    RysujLampe(R, l.TylP, Przes(R, z, kLampaBok, -kZaOsia));
    RysujLampe(R, l.TylL, Przes(R, z, -kLampaBok, -kZaOsia));
}

// Each group's description centred over the middle of its axles.
void RysujOpisyGrup(TRysunekStacji& R, const TSRKSklad& P)
{
    std::size_t a = 0;
    for (std::size_t g = 0; g < P.grupy.size(); ++g) {
        const TSRKPocGrupa& grupa = P.grupy[g];
        const std::size_t b = a + grupa.liczbaOsi;  // one past the group's last axle
        const std::size_t od = a;
        a = b;
        if (grupa.liczbaOsi == 0 || b > P.osie.size()) continue;
        // The middle axle, or the two either side of the middle.
        const std::size_t m1 = (od + b - 1) / 2;
        const std::size_t m2 = (od + b) / 2;
        const std::string tekst = R.Debug ? OpisGrupyDebug(grupa, static_cast<int32_t>(g))
                                          : R.Model.FOpisRelacji(grupa.opis, true);
        R.NapisNad(tekst, R.Ekran(Srodek(Obok(P.osie[m1], 0.0), Obok(P.osie[m2], 0.0))));
    }
}

// The train's number, or in debug mode its debug label, 1.5 units and 14
// pixels above the middle axle; in debug mode the physics log and the speed
// limits below it.
void RysujNumer(TRysunekStacji& R, const TSRKSklad& P, int32_t Nr)
{
    const TSRKOs& m = P.osie[(P.osie.size() - 1) / 2];
    const TPoint s = R.Ekran(m.x, m.y);
    const std::string tekst = R.Debug ? OpisDebugPoc(P, Nr) : P.nazwa;
    R.Canvas.TextOut(s.X - R.Canvas.TextWidth(tekst) / 2,
                     s.Y - static_cast<int32_t>(std::nearbyint(1.5 * R.Zoom)) - 14, tekst);
    if (!R.Debug) return;
    int32_t wiersz = 0;
    for (const std::string& linia : P.log) R.Canvas.TextOut(s.X - 20, s.Y + 10 + 15 * wiersz++, linia);
    for (const ogrPrzed& o : P.vogr) R.Canvas.TextOut(s.X - 20, s.Y + 20 + 15 * wiersz++, OpisOgraniczenia(o));
}

}  // namespace

void RysujPociagi(TRysunekStacji& R)
{
    if (!R.WWarstwie(true)) return;
    const std::vector<TSRKSklad>& pociagi = R.Model.FSklady;
    std::vector<TPoint> obrys;
    for (const TSRKSklad& p : pociagi) {
        if (PocDoRysowania(p) && NaTymPoziomie(R, p, PoziomPoc(R.Model, p))) RysujObrys(R, p, obrys);
    }
    for (const TSRKSklad& p : pociagi) {
        if (PocDoRysowania(p) && NaTymPoziomie(R, p, PoziomPoc(R.Model, p))) RysujLampy(R, p);
    }
    R.Canvas.Pen.Color = R.KolorPierwszy;
    R.Canvas.Brush.Color = R.KolorTla;

    // Numbers go on the highest level, over everything, for every train
    // that stands on a level shown outside debug mode, wherever it is.
    const bool numery = R.Poziom == R.Model.FMaxZ && ((R.Zoom > 1.0f && !R.Model.UkryjNrPoc) || R.Debug);
    for (std::size_t i = 0; i < pociagi.size(); ++i) {
        const TSRKSklad& p = pociagi[i];
        if (!PocDoRysowania(p)) continue;
        const int32_t poziom = PoziomPoc(R.Model, p);
        if (R.Zoom > 3.0f && NaTymPoziomie(R, p, poziom)) RysujOpisyGrup(R, p);
        if (numery && poziom >= 0) RysujNumer(R, p, static_cast<int32_t>(i));
    }
}
