#include "station/axle_sections.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>
#include <vector>

#include "core/attributes.h"
#include "core/geometry.h"
#include "core/text_pl.h"

namespace {

constexpr double kTolerancjaPunktu = 0.05;  // metres, per coordinate
constexpr double kMarginesT = 0.001;        // a counting point this close to a segment closes it

bool TenSamPunkt(const TNXMPoint3D& A, const TNXMPoint3D& B)
{
    return std::fabs(A.x - B.x) <= kTolerancjaPunktu && std::fabs(A.y - B.y) <= kTolerancjaPunktu &&
           std::fabs(A.z - B.z) <= kTolerancjaPunktu;
}

// The list of a counting point names the section: an item that is the name
// alone, or the name followed by "/" and a second name.
bool ListaZawiera(const std::string& Lista, const std::string& Nazwa)
{
    return ("," + Lista + ",").find("," + Nazwa + ",") != std::string::npos ||
           ("," + Lista).find("," + Nazwa + "/") != std::string::npos;
}

bool MaSegmentOd(TUTRSekc& Sekc, const TUTRPolOdc& Pol)
{
    for (const TUTRSekcSegm* s : *Sekc.Segm)
        if (s->Od.Rodzaj == Pol.Rodzaj && s->Od.Nr == Pol.Nr) return true;
    return false;
}

// The counting points of the segment's element that lie on it close the
// section when the list facing the walk names it; the first such point in
// LsCT order sets the segment's end. True when one did.
bool ZamknijLicznikiem(TSRKUTRBaz& Baz, const TUTRSekc& Sekc, TUTRSekcSegm& Segm)
{
    if (Baz.LsCT == nullptr) return false;
    const TUTRPolOdc& pol = Segm.Od;
    const double lo = std::min(Segm.Od.T, Segm.Do.T);
    const double hi = std::max(Segm.Od.T, Segm.Do.T);
    for (const TORVABaseObj* o : Baz.LsCT->Items()) {
        const auto* ct = dynamic_cast<const TUTRObjTor*>(o);
        if (ct == nullptr) continue;
        if (ct->Pol.Rodzaj != pol.Rodzaj || ct->Pol.Nr != pol.Nr) continue;
        if (!(ct->Pol.T > lo - kMarginesT && ct->Pol.T < hi + kMarginesT)) continue;
        // Walking the sensor's way we come from behind it: its "lo1" faces us.
        const std::string lista = AttrGetStr(ct->AttrArray, ct->Pol.Odwr == pol.Odwr ? "lo1" : "lo2", "", true);
        if (ListaZawiera(lista, Sekc.UName)) {
            Segm.Do.T = ct->Pol.T;
            return true;
        }
    }
    return false;
}

TUTRPolOdc Wejscie(int32_t Rodzaj, const TORVABaseObj& Element, double T, bool Odwr)
{
    TUTRPolOdc p;
    p.Rodzaj = Rodzaj;
    p.Nazwa = Element.UName;
    p.Nr = Element.NrID;
    p.T = T;
    p.Odwr = Odwr;
    return p;
}

}  // namespace

void TSRKUTRLOsiSekcGen::Generuj(TSRKUTRBaz& Baz)
{
    if (Baz.LsCT == nullptr || Baz.LsSekc == nullptr) return;
    for (TORVABaseObj* o : *Baz.LsCT) {
        const auto* ct = dynamic_cast<const TUTRObjTor*>(o);
        if (ct == nullptr) continue;
        for (const bool lo1 : {true, false}) {
            const std::string lista = AttrGetStr(ct->AttrArray, lo1 ? "lo1" : "lo2", "", true);
            for (const std::string& item : SplitStr(lista, ",", false))
                if (!item.empty()) FDodajPunkt(Baz, *ct, lo1, item);
        }
    }
}

void TSRKUTRLOsiSekcGen::FDodajPunkt(TSRKUTRBaz& Baz, const TUTRObjTor& Czujnik, bool Lo1,
                                     const std::string& Pozycja)
{
    if (Baz.LsSekc == nullptr) return;
    const std::string nazwa = SlashPart(Pozycja, 1);
    // An item such as "/B" names no section; a nameless section would match
    // every list that holds an empty item.
    if (nazwa.empty()) return;
    const std::string drugaNazwa = SlashPart(Pozycja, 2);

    std::unique_ptr<TUTRSekc> nowa;
    TUTRSekc* sekc = nullptr;
    if (TORVABaseObj* istniejaca = Baz.LsSekc->ObjByName(nazwa, false, false)) {
        sekc = dynamic_cast<TUTRSekc*>(istniejaca);
        // A record of another class under that name: the name is taken.
        if (sekc == nullptr) return;
    } else {
        nowa = std::make_unique<TUTRSekc>();
        nowa->Typ = "losi";
        nowa->UName = nazwa;
        nowa->RName = drugaNazwa;
        sekc = nowa.get();
    }

    TUTRPolOdc pol = Czujnik.Pol;
    if (Lo1) pol.Odwr = !pol.Odwr;
    FIdz(Baz, *sekc, false, pol);

    if (nowa && !Baz.LsSekc->HasName(nazwa, false, false)) Baz.LsSekc->Add(std::move(nowa));
}

void TSRKUTRLOsiSekcGen::FIdz(TSRKUTRBaz& Baz, TUTRSekc& Sekc, bool Odwr, const TUTRPolOdc& Pol)
{
    // Each walk appends its segment before the walks it starts, the other
    // branch of a switch before the neighbour: a depth-first order kept on a
    // stack of its own (last pushed, first walked).
    struct TKrok {
        TUTRPolOdc Pol;
        bool Odwr;
    };
    std::vector<TKrok> stos{{Pol, Odwr}};
    while (!stos.empty()) {
        const TKrok k = std::move(stos.back());
        stos.pop_back();
        if (MaSegmentOd(Sekc, k.Pol)) continue;

        auto segm = std::make_unique<TUTRSekcSegm>();
        segm->Od = k.Pol;
        segm->Do = k.Pol;
        segm->Do.T = k.Pol.Odwr ? 0.0 : 1.0;

        if (!ZamknijLicznikiem(Baz, Sekc, *segm)) {
            const TUTRPolOdc sasiad = FSasiad(Baz, segm->Do);
            if (sasiad.Rodzaj != 0) stos.push_back({sasiad, k.Odwr});
            if (k.Pol.Rodzaj == 2 || k.Pol.Rodzaj == 3) {
                TUTRPolOdc galaz = k.Pol;
                galaz.Rodzaj = k.Pol.Rodzaj == 2 ? 3 : 2;
                galaz.T = 0.0;
                galaz.Odwr = false;
                stos.push_back({galaz, k.Odwr != k.Pol.Odwr});
            }
            if (k.Odwr) {
                std::swap(segm->Od, segm->Do);
                segm->Od.Odwr = !segm->Od.Odwr;
                segm->Do.Odwr = !segm->Do.Odwr;
            }
        }
        Sekc.Segm->Add(std::move(segm));
    }
}

TUTRPolOdc TSRKUTRLOsiSekcGen::FSasiad(TSRKUTRBaz& Baz, const TUTRPolOdc& Pol)
{
    const TUTRPolOdc brak;
    TNXMPoint3D e;
    if (Pol.Rodzaj == 1) {
        if (Baz.LsOdc == nullptr) return brak;
        const auto* odc = dynamic_cast<const TUTRBezier*>(Baz.LsOdc->ObjByID(Pol.Nr));
        if (odc == nullptr) return brak;
        e = Pol.Odwr ? odc->P0 : odc->P3;
    } else if (Pol.Rodzaj == 2 || Pol.Rodzaj == 3) {
        if (Baz.LsZwr == nullptr) return brak;
        const auto* zwr = dynamic_cast<const TUTRBezierZwr*>(Baz.LsZwr->ObjByID(Pol.Nr));
        if (zwr == nullptr) return brak;
        e = Pol.Odwr ? zwr->P0 : (Pol.Rodzaj == 2 ? zwr->P3 : zwr->P5);
    } else {
        return brak;
    }

    if (Baz.LsOdc != nullptr) {
        for (const TORVABaseObj* o : Baz.LsOdc->Items()) {
            const auto* odc = dynamic_cast<const TUTRBezier*>(o);
            if (odc == nullptr || (Pol.Rodzaj == 1 && odc->NrID == Pol.Nr)) continue;
            if (TenSamPunkt(odc->P0, e)) return Wejscie(1, *odc, 0.0, false);
            if (TenSamPunkt(odc->P3, e)) return Wejscie(1, *odc, 1.0, true);
        }
    }
    if (Baz.LsZwr != nullptr) {
        for (const TORVABaseObj* o : Baz.LsZwr->Items()) {
            const auto* zwr = dynamic_cast<const TUTRBezierZwr*>(o);
            if (zwr == nullptr || (Pol.Rodzaj != 1 && zwr->NrID == Pol.Nr)) continue;
            if (TenSamPunkt(zwr->P0, e)) return Wejscie(2, *zwr, 0.0, false);
            if (TenSamPunkt(zwr->P3, e)) return Wejscie(2, *zwr, 1.0, true);
            if (TenSamPunkt(zwr->P5, e)) return Wejscie(3, *zwr, 1.0, true);
        }
    }
    return brak;
}
