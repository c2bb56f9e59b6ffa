/*
 * Turns the records of the station layout into the model's track pieces, switches, sections and
 * derailers. Each Czytaj calls CzytajBaz first, because the attribute getters look only at the
 * element's own Atr, which that call fills. Curves are then measured as they stand in the record,
 * and afterwards their inner control points are evened out by PoprawRamie. A TSRKOddanieAtrybutow
 * object and CzytajBaz work together through one file-level pointer, which decides whether
 * attributes are moved or copied.
 */
#include "station/elements.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <string_view>
#include <utility>

#include "core/base_obj.h"
#include "core/text_pl.h"
#include "core/utils.h"
#include "station/utr_records.h"

using namespace std::string_view_literals;

namespace {

constexpr double PromienMax = 10000.0;
constexpr int32_t CieciwyDlugosci = 50;

double Odleglosc(const TNXMPoint2D& a, const TNXMPoint2D& b)
{
    return std::hypot(b.x - a.x, b.y - a.y);
}

// Straightens the arm of a curve from its end point Koniec to its inner
// control point Wewn (Drugi is the curve's other end): an arm that collapsed
// onto its end gets its inner point at one third of the chord, and with
// Skaluj an arm whose length differs from L by more than 5 per cent is
// scaled about its end to length L. An arm of length 0 (both ends of the
// curve in one point) has no direction and keeps its point.
void PoprawRamie(const TNXMPoint2D& Koniec, TNXMPoint2D& Wewn, const TNXMPoint2D& Drugi, double L, bool Skaluj)
{
    double a = Odleglosc(Koniec, Wewn);
    // With Koniec (0, 0) and Drugi (9, 0) a collapsed arm gets its inner point at (3, 0). The
    // length is measured again because the scaling below divides by it.
    if (a < 0.001) {
        Wewn.x = (2.0 * Koniec.x + Drugi.x) / 3.0;
        Wewn.y = (2.0 * Koniec.y + Drugi.y) / 3.0;
        a = Odleglosc(Koniec, Wewn);
    }
    if (!Skaluj || a <= 0.0) return;
    // The callers switch Skaluj on only for a nonzero L, so this division is defined. With L = 10
    // an arm of 10.4 stays, while one of 12 gets k = 0.833 and ends up 10 long in its old
    // direction.
    if (std::fabs(a / L - 1.0) > 0.05) {
        const double k = L / a;
        Wewn.x = Koniec.x + k * (Wewn.x - Koniec.x);
        Wewn.y = Koniec.y + k * (Wewn.y - Koniec.y);
    }
}

// Hand-operated kind of a switch or derailer drive from "typn".
int8_t RodzajReczny(const std::string& Typn)
{
    // The match is case-sensitive, and every other text, "e" included, counts as electric.
    if (Typn == "r"sv) return 0;
    if (Typn == "rp"sv) return 1;
    if (Typn == "rm"sv) return 2;
    if (Typn == "ro"sv) return 3;
    return -1;
}

}  // namespace

// ---- TSRKObjBaz ----

int32_t TSRKObjBaz::KodNazwy(const std::string& Tekst, TOUAttrArray& Atrybuty, const std::string& NazwaListy)
{
    if (Tekst.empty()) return 0;
    int32_t liczba = 0;
    // A numeric text is its own code and is returned without entering the list.
    if (TryStrToInt(Tekst, liczba)) return liczba;

    std::string t;
    t.reserve(Tekst.size());
    for (char c : Tekst) {
        // The separator is dropped from the text, since it would split one entry into two: "a|b"
        // is kept as "ab".
        if (c != '|') t += c;
    }
    TOUArrayOfString lista = SplitStr(AttrGetStr(Atrybuty, NazwaListy, "", true), "|", true);
    // New texts go to the end, so numbers given out earlier stay valid: with the list "A|B" the
    // text "C" makes it "A|B|C" and returns 3.
    if (IndexOfStr(lista, t, false, false) < 0) {
        lista.push_back(t);
        AttrSet(Atrybuty, NazwaListy, JoinStr(lista, "|", true), true);
    }
    return 1 + IndexOfStr(lista, t, false, true);
}

namespace {

// The record whose attributes the next CzytajBaz of it takes over.
TORVABaseObj* gOddawanyRekord = nullptr;

}  // namespace

TSRKOddanieAtrybutow::TSRKOddanieAtrybutow(TORVABaseObj& Rekord)
{
    // Only the address is kept, without ownership, so the record has to outlive the reading of its
    // element.
    gOddawanyRekord = &Rekord;
}

TSRKOddanieAtrybutow::~TSRKOddanieAtrybutow()
{
    // Clears the address even when no element was read, so that a later record placed at the same
    // address is not emptied by mistake.
    gOddawanyRekord = nullptr;
}

void TSRKObjBaz::CzytajBaz(const TORVABaseObj& Rekord)
{
    Nazwa = Rekord.UName;
    Nazwa2 = Rekord.RName;
    // The record is recognised by address, not by content. The move goes through the global
    // pointer because Rekord itself is const.
    if (&Rekord == gOddawanyRekord) {
        Atr = std::move(gOddawanyRekord->AttrArray);
        // A moved-from container has an unspecified content, so it is emptied explicitly.
        // Resetting the pointer afterwards makes the handover work once.
        gOddawanyRekord->AttrArray.clear();
        gOddawanyRekord = nullptr;
    } else {
        AttrCopy(Rekord.AttrArray, Atr);
    }
}

std::string TSRKObjBaz::AtrStr(std::string_view Klucz, std::string_view Domyslna) const
{
    return AttrGetStr(Atr, Klucz, Domyslna, true);
}

int32_t TSRKObjBaz::AtrInt(std::string_view Klucz, int32_t Domyslna) const
{
    return AttrGetInt(Atr, Klucz, Domyslna, true);
}

double TSRKObjBaz::AtrFloat(std::string_view Klucz, double Domyslna) const
{
    return AttrGetFloat(Atr, Klucz, Domyslna, true);
}

bool TSRKObjBaz::AtrBool(std::string_view Klucz, bool Domyslna) const
{
    return AttrGetBool(Atr, Klucz, Domyslna, true);
}

bool TSRKObjBaz::AtrJest(std::string_view Klucz) const
{
    return AttrHas(Atr, Klucz, true);
}

TSRKPolOdc TSRKObjBaz::PolOdcZ(const TUTRPolOdc& Pol)
{
    TSRKPolOdc p;
    p.Nr = static_cast<int16_t>(Pol.Nr);
    p.T = static_cast<float>(std::clamp(Pol.T, 0.00001, 0.99999));
    p.Odwr = Pol.Odwr;
    p.Rodzaj = static_cast<uint8_t>(Pol.Rodzaj);
    return p;
}

int64_t TSRKObjBaz::Zaokraglij(double Wartosc)
{
    // NaN would fail both range tests below and reach the cast, where the conversion is undefined.
    if (std::isnan(Wartosc)) return 0;
    const double r = std::nearbyint(Wartosc);
    // 2^63 as a double; every double below it converts exactly.
    constexpr double Granica = 9223372036854775808.0;
    // The largest int64_t has no exact double, so the upper test is against 2^63 itself with >=.
    // The lower end, -2^63, is exact and may pass to the cast, hence the strict <.
    if (r >= Granica) return std::numeric_limits<int64_t>::max();
    if (r < -Granica) return std::numeric_limits<int64_t>::min();
    return static_cast<int64_t>(r);
}

float TSRKObjBaz::PrzyspieszenieSpadku(double Promile)
{
    // The gradient is the tangent of the slope angle, so it is turned into the angle first. 10 per
    // mille gives about 0.0981, and a negative gradient gives a negative result.
    return static_cast<float>(9.81 * std::sin(std::atan(Promile / 1000.0)));
}

// ---- TSRKOdc ----

void TSRKOdc::Czytaj(const TUTRBezier& Rekord)
{
    CzytajBaz(Rekord);
    P0 = Punkt2D(Rekord.P0);
    P1 = Punkt2D(Rekord.P1);
    P2 = Punkt2D(Rekord.P2);
    P3 = Punkt2D(Rekord.P3);

    Elektr = AtrBool("el", true);
    Poziom = static_cast<uint8_t>(AtrInt("z", 0));
    PrzyspSpadku = PrzyspieszenieSpadku(AtrFloat("i", 0.0));

    Dlugosc = static_cast<float>(NXMCubicBezierLength(P0, P1, P2, P3, CieciwyDlugosci));
    Promien = static_cast<float>(NXMCubicBezierRadius(P0, P1, P2, P3, PromienMax));
    Obrys = CurveCtrlBounds(P0, P1, P2, P3);
    // Half the length as margin leaves room for a straight bridge turned to any angle about its
    // middle. A piece with both attributes is treated as a turntable.
    if (AtrJest("obrotn")) {
        Obrys = InflateRectF(Obrys, Dlugosc / 2.0);
    } else if (AtrJest("przes")) {
        // The larger of the two travels is used on all sides: 10 and 6 give a margin of 12.5.
        Obrys = InflateRectF(Obrys, std::max(AtrFloat("przes.dp", 0.0), AtrFloat("przes.dl", 0.0)) + 2.5);
    }

    // The arms are evened out only after length, radius and box are taken.
    const double L = Dlugosc / 3.0;
    const bool skaluj = L != 0.0;
    PoprawRamie(P0, P1, P3, L, skaluj);
    PoprawRamie(P3, P2, P0, L, skaluj);
}

// ---- TSRKZwr ----

void TSRKZwr::Czytaj(const TUTRBezierZwr& Rekord)
{
    CzytajBaz(Rekord);
    P0 = Punkt2D(Rekord.P0);
    P1 = Punkt2D(Rekord.P1);
    P2 = Punkt2D(Rekord.P2);
    P3 = Punkt2D(Rekord.P3);
    P4 = Punkt2D(Rekord.P4);
    P5 = Punkt2D(Rekord.P5);
    NrPow = static_cast<int16_t>(Rekord.NrPow);

    Elektr = AtrBool("el", true);
    Poziom = static_cast<uint8_t>(AtrInt("z", 0));
    PrzyspSpadku = PrzyspieszenieSpadku(AtrFloat("i", 0.0));
    CzasPrzest = static_cast<int16_t>(Zaokraglij(AtrFloat("tprz", 2000.0)));

    const std::string typn = AtrStr("typn", "e");
    // The attribute counts for the electric type "e" only; with any other type it is ignored.
    Nierozpr = typn == "e"sv ? AtrBool("nierozpr", false) : false;
    RodzajRecz = RodzajReczny(typn);
    if (RodzajRecz >= 0) NrNN = -2;

    Dlugosc = static_cast<float>(NXMCubicBezierLength(P0, P1, P2, P3, CieciwyDlugosci));
    Promien = static_cast<float>(NXMCubicBezierRadius(P0, P1, P2, P3, PromienMax));
    PromienOdg = static_cast<float>(NXMCubicBezierRadius(P0, P1, P4, P5, PromienMax));

    const double a1 = std::atan2(P3.y - P0.y, P3.x - P0.x);
    const double a2 = std::atan2(P5.y - P0.y, P5.x - P0.x);
    // The difference of two atan2 results can leave the range -pi to pi, so it is wrapped before
    // its sign is used. Chords at 170 and -175 degrees differ by -345, which becomes 15: a left
    // turn.
    double d = a2 - a1;
    while (d > std::numbers::pi) d -= 2.0 * std::numbers::pi;
    while (d < -std::numbers::pi) d += 2.0 * std::numbers::pi;
    Prawa = d < 0.0;

    RecznaP = RodzajRecz == 1 || RodzajRecz == 3;
    RecznaM = RodzajRecz == 2 || RodzajRecz == 3;

    Obrys = BoundsOf3Points(P0, P3, P5);

    // All three arms take the main branch's length; a main branch of length
    // 0 gives no length to scale to.
    const double L = Dlugosc / 3.0;
    const bool skaluj = L != 0.0;
    // P1 belongs to both branches, so it is evened once, with P3 as the other end. P2 and P4 are
    // each evened from their own branch end towards P0.
    PoprawRamie(P0, P1, P3, L, skaluj);
    PoprawRamie(P3, P2, P0, L, skaluj);
    PoprawRamie(P5, P4, P0, L, skaluj);
}

// ---- TSRKSekc ----

void TSRKSekc::Czytaj(const TUTRSekc& Rekord)
{
    CzytajBaz(Rekord);
    Typ = Rekord.Typ;
    Dlugosc = -1.0f;

    // Unlike PolOdcZ this keeps T unclamped, so a segment may begin or end exactly at 0 or 1.
    const auto pozycja = [](const TUTRPolOdc& p) {
        TSRKPolOdc w;
        w.Nr = static_cast<int16_t>(p.Nr);
        w.T = static_cast<float>(p.T);
        w.Odwr = p.Odwr;
        w.Rodzaj = static_cast<uint8_t>(p.Rodzaj);
        return w;
    };
    Segm.clear();
    // A record without a segment list gives a section with no segments, and list entries of
    // another type are skipped.
    if (Rekord.Segm) {
        for (const TORVABaseObj* obj : Rekord.Segm->Items()) {
            const auto* s = dynamic_cast<const TUTRSekcSegm*>(obj);
            if (s == nullptr) continue;
            TSRKSekcSegm segm;
            segm.Od = pozycja(s->Od);
            segm.Do = pozycja(s->Do);
            Segm.push_back(segm);
        }
    }

    if (Typ == "vogr"sv) {
        VOgr = AtrInt("vogr.v", 0);
        Czolo = AtrBool("vogr.czolo", false);
        Jednokier = AtrBool("vogr.jednokier", false);
        Man = AtrBool("vogr.man", false);
        LMin = AtrInt("vogr.lmin", 0);
        LMax = AtrInt("vogr.lmax", 0);
    }
}

// ---- TSRKWk ----

void TSRKWk::Czytaj(const TUTRWk& Rekord)
{
    CzytajBaz(Rekord);
    PolOdc = PolOdcZ(Rekord.Pol);

    // Case is folded here, so "PP" equals "pp"; a missing or unknown text falls through to side 0.
    const std::string typ = LowerCasePL(AtrStr("typ", ""));
    if (typ == "l"sv) {
        Strona = 1;
    } else if (typ == "pp"sv) {
        Strona = 2;
    } else if (typ == "lp"sv) {
        Strona = 3;
    } else {
        Strona = 0;
    }
    OtwPl = AtrBool("otwpl", false);
    CzasPrzest = static_cast<int16_t>(Zaokraglij(AtrFloat("tprz", 2000.0)));
    RodzajRecz = RodzajReczny(AtrStr("typn", "e"));
    if (RodzajRecz >= 0) NrNN = -2;
    NrPow = static_cast<int16_t>(Rekord.NrPow);

    // The derailer starts in its plus end position, and the two flags follow the number of that
    // position: with OtwPl set, Pol is 1 and NastMinus is true.
    Pol = OtwPl ? 1.0f : 0.0f;
    NastMinus = OtwPl;
    NastPlus = !OtwPl;

    RecznaP = RodzajRecz == 1 || RodzajRecz == 3;
    RecznaM = RodzajRecz == 2 || RodzajRecz == 3;
}
