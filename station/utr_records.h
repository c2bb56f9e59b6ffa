#pragma once
// The parsed track layout: the records read from a layout file, in the file's
// own terms (names, 3-D control points in metres, track positions given by
// element id and curve parameter), kept in eighteen lists, one per kind of
// element. The element classes of the station model read their records from
// here; the parsed layout lives only while a station is being built.
//
// Ownership: TSRKUTRBaz never owns its lists. Whoever creates a list frees it
// (the lists own their records). The item lists of a section and of a
// polyline belong to the record and are freed with it.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <typeinfo>

#include "core/attributes.h"
#include "core/base_obj.h"
#include "core/geometry.h"
#include "core/types.h"

// The object as a record of class T, as dynamic_cast gives it; an object of
// exactly that class (as the reader makes them) is taken without the search
// through the class tree.
template <class T, class O>
T* JakoRekord(O* Obj)
{
    if (Obj != nullptr && typeid(*Obj) == typeid(T)) return static_cast<T*>(Obj);
    return dynamic_cast<T*>(Obj);
}

// A position on a track piece or a switch branch.
struct TUTRPolOdc {
    // 0 not yet resolved, 1 track piece, 2 switch main branch, 3 switch diverging branch.
    int32_t Rodzaj = 0;
    // Name of the track piece or switch (after the reader's renaming).
    std::string Nazwa;
    // NrID of the element in LsOdc (kind 1) or LsZwr (kinds 2, 3); -1 while
    // unresolved or not found.
    int32_t Nr = -1;
    // Curve parameter 0..1 once resolved; before that minus the distance in
    // metres from the element's start.
    double T = 0.0;
    // The object faces, or the segment runs, towards T = 0.
    bool Odwr = false;
};

// Track piece ("odc") or drawing curve ("bezier"): a cubic Bezier curve.
class TUTRBezier : public TORVABaseObj {
public:
    std::string ClassName() const override { return "TUTRBezier"; }

    TNXMPoint3D P0, P1, P2, P3;
};

// Switch: main branch P0, P1, P2, P3; diverging branch P0, P1, P4, P5.
class TUTRBezierZwr : public TORVABaseObj {
public:
    std::string ClassName() const override { return "TUTRBezierZwr"; }

    TNXMPoint3D P0, P1, P2, P3, P4, P5;
    int32_t NrPow = -1;  // id of the paired switch in LsZwr
};

// An object placed on the track.
class TUTRObjTor : public TORVABaseObj {
public:
    std::string ClassName() const override { return "TUTRObjTor"; }

    TUTRPolOdc Pol;
};

// Derailer.
class TUTRWk : public TUTRObjTor {
public:
    std::string ClassName() const override { return "TUTRWk"; }

    int32_t NrPow = -1;  // id of the paired derailer of a double derailer in LsWk
};

// Light signal or semaphore.
class TUTRSygn : public TUTRObjTor {
public:
    std::string ClassName() const override { return "TUTRSygn"; }

    int32_t NrBramka = -1;   // id of its gantry in LsBramka
    int32_t NrMasztSw = -1;  // id of the light signal in LsSygnSw whose mast it shares
    int32_t NrMasztKs = -1;  // id of the semaphore in LsSygnKs whose mast it shares
};

// One segment of a section: both ends on the same element with the same kind.
class TUTRSekcSegm : public TORVABaseObj {
public:
    std::string ClassName() const override { return "TUTRSekcSegm"; }

    TUTRPolOdc Od;
    TUTRPolOdc Do;
};

using TUTRListaSegm = TORVAGenericListOfObj<TUTRSekcSegm>;

// Section: a type text and its segments in file order.
class TUTRSekc : public TORVABaseObj {
public:
    TUTRSekc();
    ~TUTRSekc() override;  // frees the segments

    std::string ClassName() const override { return "TUTRSekc"; }

    std::string Typ;
    std::unique_ptr<TUTRListaSegm> Segm;  // never nil; owns its segments
};

// Free object (barrier, road signal, symbol, background, circle, text).
class TUTRObjSwob : public TORVABaseObj {
public:
    std::string ClassName() const override { return "TUTRObjSwob"; }

    TNXMPoint3D Pkt;
    double Kat = 0.0;  // radians
};

// One point of a polyline; its own attributes are its AttrArray.
class TUTRPLiniaPunkt : public TORVABaseObj {
public:
    std::string ClassName() const override { return "TUTRPLiniaPunkt"; }

    TNXMPoint3D Pkt;
};

using TUTRListaPunktow = TORVAGenericListOfObj<TUTRPLiniaPunkt>;

// Polyline: its points in file order.
class TUTRPLinia : public TORVABaseObj {
public:
    TUTRPLinia();
    ~TUTRPLinia() override;  // frees the points

    std::string ClassName() const override { return "TUTRPLinia"; }

    std::unique_ptr<TUTRListaPunktow> Punkty;  // never nil; owns its points
};

// Asked by the reader for every new record: a handler may add an object of
// its own to aLista and set nID to its id; leaving -1 lets the reader create
// the record.
using TUTROnZUtwObj = std::function<void(TORVABaseObj* Sender, TORVABaseListOfObj* aLista, int32_t& nID)>;

// The parsed layout. Its AttrArray holds the layout's general attributes.
class TSRKUTRBaz : public TORVABaseObj {
public:
    TSRKUTRBaz();
    // Forgets the lists without freeing them.
    ~TSRKUTRBaz() override;

    std::string ClassName() const override { return "TSRKUTRBaz"; }

    // Fills the lists and the general attributes from the lines of a layout
    // file (station/utr_file.cpp). Creates any missing list (the caller frees
    // it), empties all lists and the general attributes first. Problems are
    // logged to "UTRLog.txt" and shown in an error box; reading goes on.
    void Odczyt(const TOUArrayOfString& Lines);

    // The point (metres) and heading (radians) at a resolved track position,
    // moved sideways by D metres (positive to the right of the heading).
    // An unresolved position gives (0, 0) and heading 0 before the reversal
    // and the offset are applied.
    void Polozenie(const TUTRPolOdc& Pol, double D, double& X, double& Y, double& Kat) const;

    // File name of the symbol that represents an object with these
    // attributes, or the empty text.
    static std::string UTRNazwaSymbolu(const TOUAttrArray& Attr);

    TUTROnZUtwObj OnZUtwObj;

    TORVABaseListOfObj* LsOdc = nullptr;     // "odc": TUTRBezier
    TORVABaseListOfObj* LsZwr = nullptr;     // "zwr": TUTRBezierZwr
    TORVABaseListOfObj* LsSekc = nullptr;    // "sekc": TUTRSekc
    TORVABaseListOfObj* LsWk = nullptr;      // "objt wk": TUTRWk
    TORVABaseListOfObj* LsBramka = nullptr;  // "objt bramka": TUTRObjTor
    TORVABaseListOfObj* LsSygnSw = nullptr;  // "objt sygnsw": TUTRSygn
    TORVABaseListOfObj* LsSygnKs = nullptr;  // "objt sygnks": TUTRSygn
    TORVABaseListOfObj* LsWsk = nullptr;     // "objt wsk": TUTRObjTor
    TORVABaseListOfObj* LsCT = nullptr;      // "objt ct": TUTRObjTor
    TORVABaseListOfObj* LsTorPoj = nullptr;  // "objt torpoj": TUTRObjTor
    TORVABaseListOfObj* LsRg = nullptr;      // "objs rg": TUTRObjSwob
    TORVABaseListOfObj* LsSygnDr = nullptr;  // "objs sygndr": TUTRObjSwob
    TORVABaseListOfObj* LsSymb = nullptr;    // "objs symb": TUTRObjSwob
    TORVABaseListOfObj* LsKolo = nullptr;    // "objs kolo": TUTRObjSwob
    TORVABaseListOfObj* LsTekst = nullptr;   // "objs tekst": TUTRObjSwob
    TORVABaseListOfObj* LsTlo = nullptr;     // "objs tlo": TUTRObjSwob
    TORVABaseListOfObj* LsBezier = nullptr;  // "bezier": TUTRBezier
    TORVABaseListOfObj* LsPLinia = nullptr;  // "plinia": TUTRPLinia
};
