#pragma once
// The content of one written order O, S or N as the dispatcher filled it in,
// with its numbers and its header and footer data. Records are plain values,
// copied between the written-orders module, its forms, its archive, the
// callers that issue orders and the saved state. Every text is kept as typed:
// kilometres and speeds stay texts until the order is delivered.
//
// A record begins with its restriction rows (ten in an order O, three in S
// and N) and ends with the common tail. The saved-state layout of a record is
// its field list below, written and read by one routine.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/state_fields.h"
#include "core/stream.h"

// The restriction rows: from- and to-kilometre, the highest speed, the
// reason, "drive cautiously" (j.o.) and "applies to the head of the train".
template <std::size_t N>
struct TMRRozWiersze {
    static constexpr std::size_t LiczbaWierszy = N;
    std::array<std::string, N> OOd;
    std::array<std::string, N> ODo;
    std::array<std::string, N> OVm;
    std::array<std::string, N> OPowod;
    std::array<bool, N> Ojo{};
    std::array<bool, N> Odc{};
};

// The tail shared by the three kinds (the records' last fields in a stream).
struct TMRRozStopka {
    int32_t NrListy = -1;      // index of the order's line in the archive list; -1 until archived
    int32_t Numer = 0;         // order number
    int32_t NrMaszynisty = 0;  // the driver's own number of the order, set on delivery
    int32_t NrDruku = 0;       // serial number of the blank form
    std::string Pociag;        // train number
    std::string Dyzurny;       // dispatcher's name
    std::string Maszynista;    // driver's name, set on delivery
    std::string Stacja;
    std::string Posterunek;
    std::string Godzina;  // "hh:mm"
    std::string Data;     // "dd.mm.rrrr"
};

// Order O: speed restrictions and caution, entry onto a partly occupied track.
struct TMRRozO : TMRRozWiersze<10>, TMRRozStopka {
    std::string Inne;
    bool ZajetyTorStc = false;
};

// Order S: passing a signal at stop, runs from a track without a signal,
// cancelled block signals, shunting beyond W5, closed or occupied tracks, a
// run to a kilometre and back or a stop on the line.
struct TMRRozS : TMRRozWiersze<3>, TMRRozStopka {
    std::string Sem;
    std::string ZToru;
    std::string KilometrW5;
    std::string Kilometr;
    std::string PowrotDoGodz;
    std::string Inne;
    bool UnSBL = false;
    std::string UnSBLOd;
    std::string UnSBLDo;
    std::string UnSBLTor;
    std::string UnSBLPoc;
    std::string UnSBLPrzybyl;
    std::string UnSBLo;
    bool Wjazd = false;
    bool ManewrZaW5 = false;
    bool TorZamkniety = false;
    bool TorZajety = false;
    bool DoKilometra = false;
    bool PostojNaSzl = false;
    uint8_t PoOtrzymaniu = 0;  // 0: after "Nakaz jazdy"; 1: after this order alone
};

// Order N: a closed track of a double-track line with single-track working
// over the other, and the entry and exit permissions that go with it.
struct TMRRozN : TMRRozWiersze<3>, TMRRozStopka {
    std::string ZmkOd;
    std::string ZmkDo;
    std::string ZmkTor;
    std::string R2KTor;
    std::string Sem;
    std::string ZToru;
    std::string KierWjazd;
    std::string KierWyjazd;
    std::string TorSzl;
    std::string ZToruSzl;
    std::string NaPost;
    std::string Inne;
    bool UnSBL = false;
    std::string UnSBLOd;
    std::string UnSBLDo;
    std::string UnSBLTor;
    std::string UnSBLPoc;
    std::string UnSBLPrzybyl;
    std::string UnSBLo;
    uint8_t PoOtrzymaniu = 0;
    uint8_t NaPostRodzaj = 0;     // 0: a station; 1: a branch post
    uint8_t PoOtrzymaniuSzl = 0;  // what the entry at NaPost waits for
    bool KierWjazdWybrany = false;
    bool ZajetyTorStc = false;
};

// ---- Field lists: one routine writes (TZapisPol) and reads (TOdczytPol) ----

template <class V, std::size_t N>
void PolaWierszy(V& v, TMRRozWiersze<N>& r)
{
    for (std::size_t i = 0; i < N; ++i) {
        v.Tekst(r.OOd[i]);
        v.Tekst(r.ODo[i]);
        v.Tekst(r.OVm[i]);
        v.Tekst(r.OPowod[i]);
        v.B(r.Ojo[i]);
        v.B(r.Odc[i]);
    }
}

template <class V>
void PolaStopki(V& v, TMRRozStopka& s)
{
    v.I32(s.NrListy);
    v.I32(s.Numer);
    v.I32(s.NrMaszynisty);
    v.I32(s.NrDruku);
    for (std::string* t : {&s.Pociag, &s.Dyzurny, &s.Maszynista, &s.Stacja, &s.Posterunek, &s.Godzina, &s.Data})
        v.Tekst(*t);
}

template <class V>
void PolaRozO(V& v, TMRRozO& r)
{
    PolaWierszy(v, r);
    v.Tekst(r.Inne);
    v.B(r.ZajetyTorStc);
    PolaStopki(v, r);
}

template <class V>
void PolaRozS(V& v, TMRRozS& r)
{
    PolaWierszy(v, r);
    for (std::string* t : {&r.Sem, &r.ZToru, &r.KilometrW5, &r.Kilometr, &r.PowrotDoGodz, &r.Inne}) v.Tekst(*t);
    v.B(r.UnSBL);
    for (std::string* t : {&r.UnSBLOd, &r.UnSBLDo, &r.UnSBLTor, &r.UnSBLPoc, &r.UnSBLPrzybyl, &r.UnSBLo})
        v.Tekst(*t);
    for (bool* b : {&r.Wjazd, &r.ManewrZaW5, &r.TorZamkniety, &r.TorZajety, &r.DoKilometra, &r.PostojNaSzl})
        v.B(*b);
    v.U8(r.PoOtrzymaniu);
    PolaStopki(v, r);
}

template <class V>
void PolaRozN(V& v, TMRRozN& r)
{
    PolaWierszy(v, r);
    for (std::string* t : {&r.ZmkOd, &r.ZmkDo, &r.ZmkTor, &r.R2KTor, &r.Sem, &r.ZToru, &r.KierWjazd, &r.KierWyjazd,
                           &r.TorSzl, &r.ZToruSzl, &r.NaPost, &r.Inne})
        v.Tekst(*t);
    v.B(r.UnSBL);
    for (std::string* t : {&r.UnSBLOd, &r.UnSBLDo, &r.UnSBLTor, &r.UnSBLPoc, &r.UnSBLPrzybyl, &r.UnSBLo})
        v.Tekst(*t);
    v.U8(r.PoOtrzymaniu);
    v.U8(r.NaPostRodzaj);
    v.U8(r.PoOtrzymaniuSzl);
    v.B(r.KierWjazdWybrany);
    v.B(r.ZajetyTorStc);
    PolaStopki(v, r);
}

// The fewest bytes a record of the kind takes in a stream (every text
// empty): what a count of records read from a stream is checked against.
constexpr int64_t kMinRozmiarStopki = 4 * 4 + 7 * 4;
constexpr int64_t kMinRozmiarRozO = 10 * (4 * 4 + 2) + 4 + 1 + kMinRozmiarStopki;
constexpr int64_t kMinRozmiarRozS = 3 * (4 * 4 + 2) + 6 * 4 + 1 + 6 * 4 + 6 + 1 + kMinRozmiarStopki;
constexpr int64_t kMinRozmiarRozN = 3 * (4 * 4 + 2) + 12 * 4 + 1 + 6 * 4 + 3 + 2 + kMinRozmiarStopki;
