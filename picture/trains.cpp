/*
 * Derives from a train record, with no canvas, whether the train can be drawn, its level, its end
 * lamps and its label texts. PocDoRysowania is the gate: the level and lamp code takes the first
 * and last axle or group unchecked, so a record that fails it must not get there. Lamps are worked
 * out in stages, first the indicators, then the traction of the end groups, then the parted state,
 * each stage changing what the one before left. No state is kept between calls.
 */
#include "picture/trains.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "core/concat.h"
#include "core/text_pl.h"
#include "picture/texts.h"
#include "picture/visibility.h"

namespace {

// Indicator values beyond this count as set.
constexpr int16_t kWskazanie = 1000;
// The lamp timer must pass this (ms) before end lamps show.
constexpr int32_t kCzasSwiatel = 9000;

// A float rounded to a whole number (halves to even) as an integer text; a
// value that is no finite number prints as 0.
std::string TekstZaokr(double V)
{
    // Infinity and NaN pass through the rounding unchanged, so testing the result catches both.
    const double r = std::nearbyint(V);
    if (!std::isfinite(r)) return "0";
    // Casting a double outside the int64_t range is undefined; 9.0e18 lies just inside it.
    return TekstLiczby(static_cast<int64_t>(std::clamp(r, -9.0e18, 9.0e18)));
}

bool Zawiera(const std::string& Tekst, const char* Co)
{
    return Tekst.find(Co) != std::string::npos;
}

// Shunting: one white lamp at an end, on the side its end vehicle's marker
// names ("[1k]" right, "[-1k]" left); without a marker, when the direction
// indicator is set, on the right for wskk at least 0 and on the left below.
void LampaManewrowa(const std::string& Opis, bool WskkUjemne, bool WskkUstawione, int32_t& Prawa, int32_t& Lewa)
{
    const bool prawy = Zawiera(Opis, "[1k]");
    // The bracket is part of the search, so "[-1k]" does not also count as "[1k]".
    const bool lewy = Zawiera(Opis, "[-1k]");
    // With both markers the sign of wskk decides which one counts.
    if (prawy && (WskkUjemne || !lewy))
        Prawa = KLampaBiala;
    else if (lewy)
        Lewa = KLampaBiala;
    else if (WskkUstawione)
        (WskkUjemne ? Lewa : Prawa) = KLampaBiala;
}

// A vehicle without traction shows no white end lamps unless it is a
// push-pull control vehicle; a red pair stays.
void BezTrakcji(const TSRKPocGrupa& G, int32_t& Prawa, int32_t& Lewa)
{
    const bool zapalona = Prawa != KLampaBrak || Lewa != KLampaBrak;
    // Only a full red pair is spared: a mixed pair, one white and one red, goes dark as a whole.
    const bool czerwone = Prawa == KLampaCzerwona && Lewa == KLampaCzerwona;
    if (zapalona && !czerwone && G.rodzaj == 0 && !Zawiera(G.opis, "push-pull")) Prawa = Lewa = KLampaBrak;
}

void BezCzerwonejPary(int32_t& Prawa, int32_t& Lewa)
{
    // A single red lamp beside a white one stays lit.
    if (Prawa == KLampaCzerwona && Lewa == KLampaCzerwona) Prawa = Lewa = KLampaBrak;
}

}  // namespace

bool PocDoRysowania(const TSRKSklad& P)
{
    return !P.osie.empty() && !P.grupy.empty();
}

int32_t PoziomPoc(const TSRK& Model, const TSRKSklad& P)
{
    int32_t poziom = -1;
    for (const TSRKOs& os : P.osie) poziom = std::max<int32_t>(poziom, os.poziom);
    // No neighbour gives 255, which reads as -1 and cannot raise the maximum. A train on level 0
    // whose end axle nears an element of level 1 is already drawn on level 1.
    poziom = std::max(poziom, PoziomZnak(FPoziomSasiada(Model, P.osie.front())));
    return std::max(poziom, PoziomZnak(FPoziomSasiada(Model, P.osie.back())));
}

TLampyPoc LampyPoc(const TSRKSklad& P)
{
    TLampyPoc l;
    const std::string& przod = P.grupy.front().opis;
    const std::string& tyl = P.grupy.back().opis;
    if (P.tryb > 1 && P.aktywnosc > kCzasSwiatel) {
        // The limits are strict: wskm from -1000 to 1000 lights nothing here, and neither does
        // wskk in that range when running as a train.
        if (P.wskm < -kWskazanie) {
            if (P.wskk < -kWskazanie) {
                l.PrzodP = l.PrzodL = KLampaCzerwona;
                l.TylP = l.TylL = KLampaBiala;
                // Sides are named by the train's heading, so the rear right lamp here and the
                // front left one below are both on the left for someone facing outward from that
                // end.
                if (P.JednoCzerwone) l.TylP = KLampaCzerwona;
            } else if (P.wskk > kWskazanie) {
                l.PrzodP = l.PrzodL = KLampaBiala;
                l.TylP = l.TylL = KLampaCzerwona;
                if (P.JednoCzerwone) l.PrzodL = KLampaCzerwona;
            }
        } else if (P.wskm > kWskazanie) {
            const bool ujemne = P.wskk < 0;
            const bool ustawione = std::abs(static_cast<int32_t>(P.wskk)) > kWskazanie;
            // Both ends get the same sign: without markers, wskk = 1500 lights the right lamp
            // front and rear, -1500 the left ones.
            LampaManewrowa(przod, ujemne, ustawione, l.PrzodP, l.PrzodL);
            LampaManewrowa(tyl, ujemne, ustawione, l.TylP, l.TylL);
        }
    }
    BezTrakcji(P.grupy.front(), l.PrzodP, l.PrzodL);
    BezTrakcji(P.grupy.back(), l.TylP, l.TylL);
    // Applies even when the indicators lit nothing: an uncrewed train with rozerwany 2 still shows
    // the red pair at its rear.
    switch (P.rozerwany) {
    case 1:
        BezCzerwonejPary(l.PrzodP, l.PrzodL);
        BezCzerwonejPary(l.TylP, l.TylL);
        break;
    case 2:
        l.TylP = l.TylL = KLampaCzerwona;
        break;
    case 3:
        l.PrzodP = l.PrzodL = KLampaCzerwona;
        break;
    default:
        break;
    }
    return l;
}

std::string OpisGrupyDebug(const TSRKPocGrupa& G, int32_t Nr)
{
    // Indexed by rodzaj; a new kind needs both an entry here and a higher bound in the test below.
    static const char* const kTyp[] = {" typ=W", " typ=NE", " typ=E"};
    return Concat("[", TekstLiczby(Nr), "] ", G.opis, G.rodzaj < 3 ? kTyp[G.rodzaj] : " typ=?");
}

std::string OpisDebugPoc(const TSRKSklad& P, int32_t Nr)
{
    std::string s = Concat("[", TekstLiczby(Nr), "] ", P.nazwa);
    // The three helpers append to s by reference, so the order of the calls below is the order of
    // the fields in the label.
    const auto flaga = [&s](bool Ustawiona, const char* Tekst) {
        if (Ustawiona) s += Tekst;
    };
    const auto liczba = [&s](int64_t Wartosc, const char* Tekst) {
        if (Wartosc != 0) s += Tekst + TekstLiczby(Wartosc);
    };
    const auto napis = [&s](const std::string& Wartosc, const char* Tekst) {
        if (!Wartosc.empty()) s += Tekst + Wartosc;
    };

    Append(s, " tryb=", TekstLiczby(P.tryb));
    Append(s, " v=", TekstZaokr(P.v));
    // Compares the unrounded values, so 39.8 with a target of 40.2 prints "v=40->40".
    if (P.v != P.vZad) Append(s, "->", TekstZaokr(P.vZad));
    // -1 is the idle value, so a tPolec of 0 is still printed. Halves go to even: 2500 prints as
    // 2, 3500 as 4.
    if (P.tPolec != -1) Append(s, " (", TekstZaokr(P.vPolec), " za ", TekstZaokr(P.tPolec / 1000.0), ")");
    // Rounded to hundredths first, since TekstKwoty alone would keep four decimals: 12.3456 prints
    // as 12.35.
    Append(s, " km=", TekstKwoty(static_cast<float>(std::nearbyint(P.km * 100.0) / 100.0)));
    napis(P.minS1, " minS1=");
    flaga(P.minm, " minm");
    flaga(P.minp, " minp");
    liczba(P.mstopT, " mstopT=");
    liczba(P.mstopP, " mstopP=");
    liczba(P.pstopT, " pstopT=");
    liczba(P.pstopP, " pstopP=");
    flaga(P.sz20, " sz20");
    flaga(P.minW5, " minW5");
    flaga(P.minsbl, " minsbl");
    liczba(P.stopr, " stopr=");
    flaga(P.STOP, " STOP");
    // The other autopol fields are printed only while autopol is nonzero.
    if (P.autopol != 0) {
        Append(s, " autopol=", TekstLiczby(P.autopol));
        if (P.autopolstr != -1) Append(s, " autopolstr=", TekstLiczby(P.autopolstr));
        napis(P.autopolnp, " autopolnp=");
        napis(P.autopolnn, " autopolnn=");
    }
    liczba(P.rozerwany, " rozerwany=");
    Append(s, " wskk=", TekstLiczby(P.wskk), " wskm=", TekstLiczby(P.wskm));
    // Both "none" and an empty text are idle here.
    if (P.idw4 != "none") napis(P.idw4, " idw4=");
    if (!P.semwyj.empty() && P.semwyj != "none") Append(s, " semwyj=\"", P.semwyj, "\" odj=", TekstCzasu(P.odj));
    // Zero is a value worth showing here; only negatives are idle.
    if (P.gotow >= 0) Append(s, " gotow=", TekstLiczby(P.gotow));
    if (P.aacc != 0.0f) Append(s, " aacc=", TekstKwoty(P.aacc));
    flaga(P.minW4, " minW4");
    flaga(P.ddw4, " ddw4");
    flaga(P.ddw5, " ddw5");
    napis(P.RozS, " RozS=");
    flaga(P.jnr, " jnr");
    liczba(P.rcount, " rcount=");
    liczba(P.nakazj, " nakazj=");
    liczba(P.dykt, " dykt=");
    liczba(P.confr, " confr=");
    // At most one of these is printed: a nonzero vmsz hides the flags, and zaj20 goes before
    // zaj30.
    if (P.vmsz != 0.0f)
        Append(s, " vmsz=", TekstZaokr(P.vmsz));
    else if (P.zaj20)
        s += " vmax=20 (na zaj.)";
    else if (P.zaj30)
        s += " (vmax=30) (na zaj.)";
    else if (P.zaj30Zatrz)
        s += " vmax=30 (na zaj.)";
    Append(s, " Vm=", TekstKwoty(P.Vm));
    if (P.mocE > 0.0f && P.mocS > 0.0f)
        Append(s, " P=", TekstKwoty(P.mocE), "E+", TekstKwoty(P.mocS), "S");
    else if (P.mocE > 0.0f)
        Append(s, " P=", TekstKwoty(P.mocE), "E");
    else if (P.mocS > 0.0f)
        Append(s, " P=", TekstKwoty(P.mocS), "S");
    s += " m=";
    // Any of the three masses may be absent, so each brings its own plus and the first is stripped
    // afterwards: 80 E and 400 W give "m=+80E+400W", then "m=80E+400W".
    if (P.masaE > 0.0f) Append(s, "+", TekstKwoty(P.masaE), "E");
    if (P.masaS > 0.0f) Append(s, "+", TekstKwoty(P.masaS), "S");
    if (P.masaW > 0.0f) Append(s, "+", TekstKwoty(P.masaW), "W");
    // The first mass term has no sign.
    s = ReplaceAll(s, "m=+", "m=");
    if (!P.RozO.empty()) {
        s += " RozO=[";
        for (std::size_t i = 0; i < P.RozO.size(); ++i) {
            const TSRKRozO& r = P.RozO[i];
            if (i > 0) s += ", ";
            // A set rodzajRozO puts a minus before the speed: 1.5 to 2 at 40 prints "1.5->2 v=-40"
            // instead of "1.5->2 v=40".
            s += TekstKwoty(r.kmOd) + "->" + TekstKwoty(r.kmDo) + (r.rodzajRozO ? " v=-" : " v=") +
                 TekstKwoty(r.vOgr);
        }
        s += "]";
    }
    if (!P.postoj.empty()) {
        s += " postój=[";
        for (std::size_t i = 0; i < P.postoj.size(); ++i) {
            const TSRKPostoj& p = P.postoj[i];
            if (i > 0) s += ", ";
            s += TekstKwoty(p.kmPostoju) + " t=" + TekstKwoty(p.czasPostoju) + " v=" + TekstKwoty(p.vWznowienia);
        }
        s += "]";
    }
    return s;
}

std::string OpisOgraniczenia(const ogrPrzed& O)
{
    // A limit or distance that is not finite prints as 0.
    return "vogr=" + TekstZaokr(O.vOgr) + " d=" + TekstZaokr(O.odleglosc);
}
