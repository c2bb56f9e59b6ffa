// The editor's traffic diagram drawn into its frame: shaded past, time grid,
// point lines, current-time line, the selected train's highlight, the train
// lines and their minute and number labels.
//
// The style's pens are (colour, width, tick length in Styl, pen style in
// Opcja: 0 solid, 1 dashed); its parameters are the hour subdivisions of the
// three time-line pens and of the labels; Kolor is the past's colour,
// Liczba the labels' gap from the frame, Znacznik keeps the train pen's own
// colour, Bajty[2] makes the numbers bold.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "core/draw/canvas.h"
#include "core/text_pl.h"
#include "core/utils.h"
#include "timetable/mrj.h"

namespace {

int32_t Zaokr(double v) { return static_cast<int32_t>(std::nearbyint(v)); }

enum TPioro : std::size_t { kGodzina = 0, k10Minut = 1, k5Minut = 2, kBiezacy = 3, kZapow = 4, kInny = 5, kPociag = 7 };

struct TEtykietaMinut {
    int32_t X = 0;
    int32_t Y = 0;
    std::string Tekst;
    bool FlagaX = false;
    bool FlagaY = false;
};

// A number label: its segment from the end it is measured from (A) to the
// other (B); the label's place is one third of the way.
struct TEtykietaNumeru {
    TPoint A;
    TPoint B;
    TColor Kolor = 0;
    std::string Tekst;
};

// The minute of the hour of a time, without a leading zero.
std::string Minuta(double t)
{
    const std::string hm = TimeToHM(t);
    return std::to_string(StrToIntDef(hm.substr(3, 2), 0));
}

class TRysunek {
public:
    TRysunek(TOUCanvas& C, const TRect& R, double Od, double Do, const TMRJStylWyciagu& S, const TMRJWykresOpcje& O)
        : c(C), r(R), od(Od), doo(Do), s(S), o(O)
    {
    }

    // A line across the frame at relative position p: parallel to the top
    // edge (Poziomo) or to the left edge, with the pen and the label. The
    // labels are kept (Waga: which wins a place, lower first) for
    // EtykietyRamki. Wyrownanie -1 or 1 puts the label of a line parallel to
    // the left edge with its left (or right) end at the line instead of
    // centred on it, and that of a line parallel to the top edge with its
    // top (or bottom) there: the window's edges label inwards.
    void Linia(double p, const TMRJPioro& Pioro, const std::string& Etykieta, bool Poziomo, int32_t Waga = 2,
               int32_t Wyrownanie = 0)
    {
        if (Pioro.Grubosc <= 0) return;
        c.Pen = TOUPen{Pioro.Kolor, Pioro.Grubosc, Pioro.Opcja == 1 ? psDash : psSolid};
        const int32_t tick = Pioro.Styl;
        const int32_t a = std::abs(tick);
        const int32_t odstep = s.Liczba;
        const int32_t wys = c.TextHeight("AZ09");
        const int32_t szer = Etykieta.empty() ? 0 : c.TextWidth(Etykieta);
        if (Poziomo) {
            const int32_t y = r.Top + Zaokr(p * (r.Bottom - r.Top));
            if (tick >= 0) Odcinek(r.Left, y, r.Right, y);
            if (tick != 0) {
                Odcinek(r.Left - a, y, r.Left, y);
                Odcinek(r.Right, y, r.Right + a, y);
            }
            if (Etykieta.empty()) return;
            const int32_t ty = Wyrownanie < 0 ? y : Wyrownanie > 0 ? y - wys : y - wys / 2;
            if (o.EtykietyLewo) Etykiety.push_back({Waga, r.Left - szer - odstep, ty, Etykieta});
            if (o.EtykietyPrawo) Etykiety.push_back({Waga, r.Right + odstep, ty, Etykieta});
        } else {
            const int32_t x = r.Left + Zaokr(p * (r.Right - r.Left));
            if (tick >= 0) Odcinek(x, r.Top, x, r.Bottom);
            if (tick != 0) {
                Odcinek(x, r.Top - a, x, r.Top);
                Odcinek(x, r.Bottom, x, r.Bottom + a);
            }
            if (Etykieta.empty()) return;
            const int32_t tx = Wyrownanie < 0 ? x : Wyrownanie > 0 ? x - szer : x - szer / 2;
            if (o.EtykietyGora) Etykiety.push_back({Waga, tx, r.Top - wys - odstep, Etykieta});
            if (o.EtykietyDol) Etykiety.push_back({Waga, tx, r.Bottom + odstep, Etykieta});
        }
    }

    // The kept labels around the frame, the lighter first (the points'
    // names, then the window's edges, then the grid's times); one that
    // would meet a label already written is left out.
    void EtykietyRamki()
    {
        std::stable_sort(Etykiety.begin(), Etykiety.end(),
                         [](const TEtykietaRamki& a, const TEtykietaRamki& b) { return a.Waga < b.Waga; });
        for (const TEtykietaRamki& e : Etykiety) {
            const TRect r{e.X, e.Y, e.X + c.TextWidth(e.Tekst), e.Y + c.TextHeight(e.Tekst)};
            if (Zajete(r)) continue;
            c.TextOut(e.X, e.Y, e.Tekst);
            Zajmij(r);
        }
        Etykiety.clear();
    }

    // Whether a text at R would meet one already written (touching side by
    // side counts: such texts read as one).
    bool Zajete(const TRect& R) const
    {
        return std::any_of(zajete.begin(), zajete.end(), [&R](const TRect& z) {
            return R.Left <= z.Right && z.Left <= R.Right && R.Top < z.Bottom && z.Top < R.Bottom;
        });
    }
    void Zajmij(const TRect& R) { zajete.push_back(R); }

    void Odcinek(int32_t x1, int32_t y1, int32_t x2, int32_t y2)
    {
        c.MoveTo(x1, y1);
        c.LineTo(x2, y2);
    }

    // The time coordinate of a time.
    int32_t X(double t) const
    {
        const int32_t dl = o.PoziomaOsT ? r.Right - r.Left : r.Bottom - r.Top;
        return (o.PoziomaOsT ? r.Left : r.Top) + Zaokr((t - od) / (doo - od) * dl);
    }

    struct TEtykietaRamki {
        int32_t Waga = 0;
        int32_t X = 0;
        int32_t Y = 0;
        std::string Tekst;
    };
    std::vector<TEtykietaRamki> Etykiety;

    TOUCanvas& c;
    TRect r;
    double od;
    double doo;
    const TMRJStylWyciagu& s;
    const TMRJWykresOpcje& o;

private:
    std::vector<TRect> zajete;  // the texts written so far
};

}  // namespace

void TMRJ::RysujWykres(TOUCanvas& Canvas, const TRect& Ramka, const std::vector<TMRJWykresPkt>& Punkty, double Od,
                       double Do, double Biezacy, int32_t, const TMRJStylWyciagu& Styl, const TMRJWykresOpcje& Opcje,
                       const TMRJWykresZazn& Zazn) const
{
    // A frame without width or height, or a window without a time, shows
    // only what the caller painted.
    if (Ramka.Width() <= 0 || Ramka.Height() <= 0 || !std::isfinite(Od) || !std::isfinite(Do)) return;
    TOUCanvas& c = Canvas;
    c.Font.SetSize(10);
    const TColor kolorTekstu = c.Font.Color;
    for (int32_t i = 0; i < 1000 && Do <= Od; ++i) Do += 1.0;
    if (Do <= Od) return;
    TMRJWykresOpcje opcje = Opcje;
    if (!opcje.Wykonywane) opcje.Strzalki = false;
    const TOUArrayOfString obiegi = opcje.TrybKoloru == 2 ? EdListaObiegow() : TOUArrayOfString();
    TRysunek rys(c, Ramka, Od, Do, Styl, opcje);
    const bool poziomo = opcje.PoziomaOsT;

    // The frame's background with the past shaded.
    const TOUBrush pedzel = c.Brush;
    c.Brush = TOUBrush{Biezacy >= Do ? Styl.Kolor : Styl.KolorTla, bsSolid};
    c.FillRect(Ramka);
    if (Od < Biezacy && Biezacy < Do) {
        c.Brush.Color = Styl.Kolor;
        const int32_t x = rys.X(Biezacy);
        c.FillRect(poziomo ? TRect{Ramka.Left, Ramka.Top, x, Ramka.Bottom} : TRect{Ramka.Left, Ramka.Top, Ramka.Right, x});
    }
    c.Brush = pedzel;

    // The edges, the time lines, the current time and the points.
    rys.Linia(0.0, Styl.Piora[kGodzina], TimeToHM(Od), !poziomo, 1, -1);
    rys.Linia(1.0, Styl.Piora[kGodzina], TimeToHM(Do), !poziomo, 1, 1);
    const auto podzial = [](int32_t v) { return v >= 1 ? v : 0; };
    const int32_t pa = podzial(Styl.Parametry[0]);
    const int32_t pb = podzial(Styl.Parametry[1]);
    const int32_t pc = podzial(Styl.Parametry[2]);
    const int32_t n = std::max({pa, pb, pc});
    if (n > 0) {
        const auto co = [n](int32_t v) { return std::max(1, Zaokr(static_cast<double>(n) / v)); };
        // A tolerance far below a second keeps a line that lies exactly on a
        // window edge.
        const auto od = static_cast<int64_t>(std::ceil(24.0 * n * Od - 1e-6));
        const auto doo = static_cast<int64_t>(std::floor(24.0 * n * Do + 1e-6));
        for (int64_t i = od; i <= doo && i - od < 100000; ++i) {
            const double t = static_cast<double>(i) / (24.0 * n);
            const TMRJPioro* pioro = nullptr;
            if (pa > 0 && i % co(pa) == 0) {
                pioro = &Styl.Piora[kGodzina];
            } else if (pb > 0 && i % co(pb) == 0) {
                pioro = &Styl.Piora[k10Minut];
            } else if (pc > 0 && i % co(pc) == 0) {
                pioro = &Styl.Piora[k5Minut];
            }
            if (pioro == nullptr) continue;
            const bool etykieta = Styl.Parametry[3] >= 1 && i % co(Styl.Parametry[3]) == 0;
            rys.Linia((t - Od) / (Do - Od), *pioro, etykieta ? TimeToHM(t) : std::string(), !poziomo);
        }
    }
    if (Od <= Biezacy && Biezacy <= Do) rys.Linia((Biezacy - Od) / (Do - Od), Styl.Piora[kBiezacy], "", !poziomo);
    for (const TMRJWykresPkt& p : Punkty)
        rys.Linia(p.Pozycja, Styl.Piora[p.Zapowiadajacy ? kZapow : kInny], p.Oznaczenie, poziomo, 0);
    rys.EtykietyRamki();

    std::vector<TMRJWykresTrasa> trasy;
    WykresRuchu(Ramka, Punkty, Od, Do, opcje, trasy);
    const int32_t ostatniPkt = static_cast<int32_t>(Punkty.size()) - 1;

    // The selected train's highlight lies under the lines.
    if (Zazn.Trasa >= 0) {
        c.Pen = TOUPen{0xFF * 65536 + 192 * 256, 1, psSolid};
        for (const TMRJWykresTrasa& tr : trasy) {
            if (tr.Trasa != Zazn.Trasa) continue;
            for (const TMRJWykresOdcinek& l : tr.Odcinki) {
                const int32_t x1 = l.A.X, y1 = l.A.Y, x2 = l.B.X, y2 = l.B.Y;
                if (l.Postoj) {
                    const int32_t dx = poziomo ? 0 : 3;
                    const int32_t dy = poziomo ? 3 : 0;
                    rys.Odcinek(x1 - dx, y1 - dy, x2 - dx, y2 - dy);
                    rys.Odcinek(x1 + dx, y1 + dy, x2 + dx, y2 + dy);
                    continue;
                }
                if (poziomo) {
                    const int32_t s = y1 < y2 ? 1 : -1;
                    rys.Odcinek(x1 + s, y1 - 3, x2 + s, y2 - 3);
                    rys.Odcinek(x1 - s, y1 + 3, x2 - s, y2 + 3);
                } else {
                    const int32_t s = x1 < x2 ? 1 : -1;
                    rys.Odcinek(x1 - 3, y1 + s, x2 - 3, y2 + s);
                    rys.Odcinek(x1 + 3, y1 - s, x2 + 3, y2 - s);
                }
                const auto trojkat = [&c](std::initializer_list<TPoint> Punkty3) {
                    std::vector<TPoint> w(Punkty3);
                    w.push_back(w.front());
                    c.Polyline(w);
                };
                if (Zazn.PunktOdj == l.Punkt) {
                    if (poziomo) {
                        trojkat({{x1, y1 + 9}, {x1 + 9, y1}, {x1, y1 - 9}});
                    } else {
                        trojkat({{x1 + 9, y1}, {x1, y1 + 9}, {x1 - 9, y1}});
                    }
                }
                if (Zazn.PunktPrz == l.Punkt + 1) {
                    if (poziomo) {
                        trojkat({{x2, y2 - 9}, {x2 - 9, y2}, {x2, y2 + 9}});
                    } else {
                        trojkat({{x2 - 9, y2}, {x2, y2 - 9}, {x2 + 9, y2}});
                    }
                }
            }
        }
    }

    // The trains, with their labels collected for the end.
    std::vector<TEtykietaMinut> minuty;
    std::vector<TEtykietaNumeru> numery;
    const TMRJPioro& pioroPociagu = Styl.Piora[kPociag];
    for (const TMRJWykresTrasa& tr : trasy) {
        const int32_t t = tr.Trasa;
        const TColor kolorLinii = KolorTrasy(t, true, opcje.TrybKoloru, -1, obiegi, Styl);
        const TColor kolorEtykiet = KolorTrasy(t, false, opcje.TrybKoloru, -1, obiegi, Styl);
        c.Pen = TOUPen{Styl.Znacznik != 0 ? pioroPociagu.Kolor : kolorLinii, pioroPociagu.Grubosc,
                       pioroPociagu.Opcja == 1 ? psDash : psSolid};
        c.Font.Color = kolorEtykiet >= 0 ? kolorEtykiet : c.Pen.Color;
        const int32_t ostatni = LiczbaPunktow(t) - 1;
        bool pierwszy = true;
        std::string poprzedni;
        for (const TMRJWykresOdcinek& l : tr.Odcinki) {
            rys.Odcinek(l.A.X, l.A.Y, l.B.X, l.B.Y);
            if (l.Postoj) continue;
            if (opcje.Numery) {
                std::string tekst = AtrPunktu(t, l.Punkt, "numer", true);
                if (tekst.empty()) tekst = NumerTrasy(t);
                const bool cztery = l.T == 0 || l.T == ostatniPkt || l.Punkt == 0 || l.ObcietyA || pierwszy;
                const bool poczatek = cztery || tekst != poprzedni;
                const bool koniec =
                    !cztery && (l.U == 0 || l.U == ostatniPkt || l.Punkt + 1 == ostatni || l.ObcietyB);
                const bool tenSamCzas = poziomo ? l.A.X == l.B.X : l.A.Y == l.B.Y;
                if (poczatek) numery.push_back({l.A, l.B, c.Font.Color, tekst});
                if (koniec) {
                    if (tenSamCzas) {
                        numery.push_back({l.B, l.A, c.Font.Color, tekst});
                    } else {
                        numery.push_back({l.A, l.B, c.Font.Color, tekst});
                    }
                }
                poprzedni = tekst;
            }
            pierwszy = false;
            if (opcje.Minuty) {
                const TMRJTrPunkt& p1 = FTrasy[static_cast<std::size_t>(t)].Punkty[static_cast<std::size_t>(l.Punkt)];
                const TMRJTrPunkt& p2 = FTrasy[static_cast<std::size_t>(t)].Punkty[static_cast<std::size_t>(l.Punkt + 1)];
                if (!l.ObcietyA) {
                    minuty.push_back({l.A.X, l.A.Y, Minuta(p1.Odj), poziomo ? false : l.B.X < l.A.X,
                                      poziomo ? l.B.Y < l.A.Y : false});
                }
                if (!l.ObcietyB) {
                    minuty.push_back({l.B.X, l.B.Y, Minuta(p2.Prz), poziomo ? true : l.A.X < l.B.X,
                                      poziomo ? l.A.Y < l.B.Y : true});
                }
            }
        }
    }

    // Minute labels beside the line ends, then the numbers on an opaque
    // background of the brush colour. No label is written over another: a
    // minute that would meet one goes to another side of its line end, a
    // number further along its segment; one that finds no free place is
    // left out.
    c.Font.Color = kolorTekstu;
    c.Brush.Style = bsClear;
    c.Font.SetSize(7);
    const int32_t w = c.TextWidth("00");
    const int32_t h = c.TextHeight("00");
    const double kx = poziomo ? 2.5 : 1.2;
    const double ky = poziomo ? 1.2 : 2.0;
    const auto s = [](bool Flaga) { return Flaga ? -0.5 : 0.5; };
    for (const TEtykietaMinut& e : minuty) {
        const int32_t tw = c.TextWidth(e.Tekst);
        const int32_t th = c.TextHeight(e.Tekst);
        for (int32_t zmiana = 0; zmiana < 4; ++zmiana) {
            const bool fx = (zmiana & 1) != 0 ? !e.FlagaX : e.FlagaX;
            const bool fy = (zmiana & 2) != 0 ? !e.FlagaY : e.FlagaY;
            const int32_t x = e.X + Zaokr(s(fx) * w * kx) - tw / 2;
            const int32_t y = e.Y + Zaokr(s(fy) * h * ky) - th / 2;
            const TRect r{x, y, x + tw, y + th};
            if (rys.Zajete(r)) continue;
            c.TextOut(x, y, e.Tekst);
            rys.Zajmij(r);
            break;
        }
    }
    c.Brush.Style = bsSolid;
    c.Font.SetSize(10);
    if (Styl.Bajty[2] != 0) c.Font.Style = fsBold;
    // From one third of the way (the usual place) towards the middle, then
    // nearer the ends.
    const double czesci[] = {1.0 / 3, 1.0 / 2, 1.0 / 4, 2.0 / 3, 1.0 / 6, 3.0 / 4, 5.0 / 6};
    for (const TEtykietaNumeru& e : numery) {
        c.Font.Color = e.Kolor;
        const int32_t tw = c.TextWidth(e.Tekst);
        const int32_t th = c.TextHeight(e.Tekst);
        for (const double f : czesci) {
            const int32_t x = Zaokr(e.A.X + f * (e.B.X - e.A.X)) - tw / 2;
            const int32_t y = Zaokr(e.A.Y + f * (e.B.Y - e.A.Y)) - th / 2;
            const TRect r{x, y, x + tw, y + th};
            if (rys.Zajete(r)) continue;
            c.TextOut(x, y, e.Tekst);
            rys.Zajmij(r);
            break;
        }
    }
    c.Font.Color = kolorTekstu;
    c.Font.Style = 0;
}
