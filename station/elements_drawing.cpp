/*
 * Fills the free drawing elements of the station picture, namely symbols, curves, polylines,
 * circles and texts, from their layout records. Each Czytaj first takes names and attributes
 * through CzytajBaz, then the geometry from the record's own fields and the look from attributes
 * with defaults. Curves, polylines and circles also get their bounding box here, computed last
 * from the finished geometry.
 */
#include "station/elements_drawing.h"

#include "core/text_pl.h"
#include "core/utils.h"
#include "station/utr_records.h"

namespace {

}  // namespace

// ---- TSRKSymb ----

TSRKSymb::TSRKSymb()
{
    // Czytaj sets the scales in Stan but not these two factors, so they get their starting value
    // here.
    Stan.RozciagX = 1.0f;
    Stan.RozciagY = 1.0f;
}

void TSRKSymb::Czytaj(const TUTRObjSwob& Rekord)
{
    CzytajBaz(Rekord);
    X = Rekord.Pkt.x;
    Y = Rekord.Pkt.y;
    Kat = Rekord.Kat;
    Poziom = static_cast<uint8_t>(AtrInt("z", 0));
    Stan.SkalaX = static_cast<float>(AtrFloat("skalax", 1.0));
    Stan.SkalaY = static_cast<float>(AtrFloat("skalay", 1.0));
}

// ---- TSRKBezier ----

void TSRKBezier::Czytaj(const TUTRBezier& Rekord)
{
    CzytajBaz(Rekord);
    P0 = Punkt2D(Rekord.P0);
    P1 = Punkt2D(Rekord.P1);
    P2 = Punkt2D(Rekord.P2);
    P3 = Punkt2D(Rekord.P3);
    Kolor = StrToColorDef(AtrStr("c", "-3"), 0);
    // Under the rule of FGrubosc the default -1 is one pixel at any zoom, while 0.5 would be half
    // a metre.
    Grubosc = static_cast<float>(AtrFloat("g", -1.0));
    Pp = static_cast<float>(AtrFloat("pp", 0.0));
    Pd = static_cast<float>(AtrFloat("pd", 0.0));
    Poziom = static_cast<uint8_t>(AtrInt("z", 0));
    Dlugosc = static_cast<float>(NXMCubicBezierLength(P0, P1, P2, P3, 50));
    // A Bezier curve stays inside the hull of its control points, so their box is enough. The
    // control points are kept as recorded, without the evening done for track pieces.
    Obrys = CurveCtrlBounds(P0, P1, P2, P3);
}

// ---- TSRKPLinia ----

void TSRKPLinia::Czytaj(const TUTRPLinia& Rekord)
{
    CzytajBaz(Rekord);
    Punkty.clear();
    if (Rekord.Punkty) {
        for (const TORVABaseObj* obj : Rekord.Punkty->Items()) {
            const auto* p = dynamic_cast<const TUTRPLiniaPunkt*>(obj);
            if (p != nullptr) Punkty.push_back(Punkt2D(p->Pkt));
        }
    }
    Kolor = StrToColorDef(AtrStr("c", "-3"), 0);
    // Has to follow the reading of "c", because a profile line overrides that colour.
    if (AtrBool("profil", false)) Kolor = -1;
    KolorWyp = StrToColorDef(AtrStr("bc", "-1"), 0);
    Grubosc = static_cast<float>(AtrFloat("g", -1.0));
    Pp = static_cast<float>(AtrFloat("pp", 0.0));
    Pd = static_cast<float>(AtrFloat("pd", 0.0));
    Poziom = static_cast<uint8_t>(AtrInt("z", 0));
    // The first point starts the box afresh and the others widen it: (2, 5) and (7, 1) give 2 to 7
    // by 1 to 5. Without points Obrys is left unchanged.
    for (size_t i = 0; i < Punkty.size(); ++i) ExtendBounds(Obrys, Punkty[i], i == 0);
}

// ---- TSRKKolo ----

void TSRKKolo::Czytaj(const TUTRObjSwob& Rekord)
{
    CzytajBaz(Rekord);
    X = Rekord.Pkt.x;
    Y = Rekord.Pkt.y;
    R = AtrFloat("r", 0.0);
    Kolor = StrToColorDef(AtrStr("c", "-3"), 0);
    KolorWyp = StrToColorDef(AtrStr("bc", "-1"), 0);
    Grubosc = static_cast<float>(AtrFloat("g", -1.0));
    Pp = static_cast<float>(AtrFloat("pp", 0.0));
    Pd = static_cast<float>(AtrFloat("pd", 0.0));
    Poziom = static_cast<uint8_t>(AtrInt("z", 0));
    Obrys = MakeRectF(X - R, Y - R, X + R, Y + R);
}

// ---- TSRKTekst ----

void TSRKTekst::Czytaj(const TUTRObjSwob& Rekord)
{
    CzytajBaz(Rekord);
    X = Rekord.Pkt.x;
    Y = Rekord.Pkt.y;
    Tekst = AtrStr("tekst", "");
    Czcionka = AtrStr("font", "Arial");
    Rozmiar = static_cast<float>(AtrFloat("fs", 13.0));
    const std::string styl = LowerCasePL(AtrStr("styl", ""));
    Styl = 0;
    // Letters are looked for anywhere in the text and in any order, each adding one bit: "BU" is
    // folded to "bu" and gives 1 + 4 = 5.
    if (styl.find('b') != std::string::npos) Styl |= 1;
    if (styl.find('i') != std::string::npos) Styl |= 2;
    if (styl.find('u') != std::string::npos) Styl |= 4;
    if (styl.find('s') != std::string::npos) Styl |= 8;
    Kolor = StrToColorDef(AtrStr("c", "-3"), 0);
    Dy = AtrInt("dy", 0);
    Poziom = static_cast<uint8_t>(AtrInt("z", 0));
    WyrH = static_cast<uint8_t>(AtrInt("ah", 0));
}
