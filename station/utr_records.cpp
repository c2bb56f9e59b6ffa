/*
 * Turns parsed layout records into what drawing and placement need: a point with heading for a
 * track position, and a symbol file name for an object's attributes. A position is resolved by
 * looking its id up in the list its kind selects, then evaluating that element's cubic curve. The
 * lists are only borrowed here, so they must stay alive while positions are being computed.
 */
#include "station/utr_records.h"

#include <cmath>
#include <numbers>

TUTRSekc::TUTRSekc() : Segm(std::make_unique<TUTRListaSegm>()) {}

TUTRSekc::~TUTRSekc() = default;

TUTRPLinia::TUTRPLinia() : Punkty(std::make_unique<TUTRListaPunktow>()) {}

TUTRPLinia::~TUTRPLinia() = default;

TSRKUTRBaz::TSRKUTRBaz() = default;

TSRKUTRBaz::~TSRKUTRBaz()
{
    // The lists belong to whoever created them.
    LsOdc = LsZwr = LsSekc = LsWk = LsBramka = LsSygnSw = LsSygnKs = LsWsk = LsCT = nullptr;
    LsTorPoj = LsRg = LsSygnDr = LsSymb = LsKolo = LsTekst = LsTlo = LsBezier = LsPLinia = nullptr;
}

namespace {

// Gives null for a missing list, a negative id, an id not found or a record of another class, so
// callers need one test.
template <class T>
T* RekordWLiscie(TORVABaseListOfObj* Lista, int32_t Nr)
{
    if (Lista == nullptr || Nr < 0) return nullptr;
    TORVABaseObj* obj = nullptr;
    if (!Lista->TryObjByID(Nr, obj)) return nullptr;
    return dynamic_cast<T*>(obj);
}

}  // namespace

void TSRKUTRBaz::Polozenie(const TUTRPolOdc& Pol, double D, double& X, double& Y, double& Kat) const
{
    const TNXMPoint3D* p[4] = {nullptr, nullptr, nullptr, nullptr};
    if (Pol.Rodzaj == 1) {
        if (TUTRBezier* odc = RekordWLiscie<TUTRBezier>(LsOdc, Pol.Nr)) {
            p[0] = &odc->P0;
            p[1] = &odc->P1;
            p[2] = &odc->P2;
            p[3] = &odc->P3;
        }
    } else if (Pol.Rodzaj == 2 || Pol.Rodzaj == 3) {
        if (TUTRBezierZwr* zwr = RekordWLiscie<TUTRBezierZwr>(LsZwr, Pol.Nr)) {
            p[0] = &zwr->P0;
            p[1] = &zwr->P1;
            p[2] = Pol.Rodzaj == 2 ? &zwr->P2 : &zwr->P4;
            p[3] = Pol.Rodzaj == 2 ? &zwr->P3 : &zwr->P5;
        }
    }
    X = 0.0;
    Y = 0.0;
    Kat = 0.0;
    // Without control points the position stays at (0, 0) with heading 0.
    if (p[0] != nullptr) {
        // The heading is taken from a point a little further on; neither
        // parameter is clamped, so at the end it follows the continuation.
        const TNXMPoint3D a = NXMCubicBezierPoint3D(*p[0], *p[1], *p[2], *p[3], Pol.T);
        const TNXMPoint3D b = NXMCubicBezierPoint3D(*p[0], *p[1], *p[2], *p[3], Pol.T + 0.01);
        X = a.x;
        Y = a.y;
        Kat = std::atan2(b.y - a.y, b.x - a.x);
    }
    // The reversal must come before the offset, since it swaps the sides: on a curve heading 0, D
    // = 2 moves Y by -2, but reversed by +2.
    if (Pol.Odwr) Kat += std::numbers::pi;
    if (D != 0.0) {
        X += D * std::cos(Kat - std::numbers::pi / 2);
        Y += D * std::sin(Kat - std::numbers::pi / 2);
    }
}

std::string TSRKUTRBaz::UTRNazwaSymbolu(const TOUAttrArray& Attr)
{
    // An explicit symbol overrides the choice by object type.
    const std::string symb = AttrGetStr(Attr, "symb", "", true);
    if (!symb.empty()) return symb;
    const std::string typ = AttrGetStr(Attr, "objttyp", "", true);
    if (typ == "ct") {
        if (AttrHas(Attr, "lo1", true) || AttrHas(Attr, "lo2", true)) return "czujnik_lo.obj";
        return "czujnik_mp.obj";
    }
    if (typ == "torpoj") {
        if (AttrGetStr(Attr, "typ", "", true) == "ETCS")
            return AttrGetBool(Attr, "balisap", false, true) ? "balisa_p.obj" : "balisa_n.obj";
        return "shp.obj";
    }
    return std::string();
}
