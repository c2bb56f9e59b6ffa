// The written orders' saved state: the record "MRoz" with the module's
// configuration, its numbers and serials and the whole archive.

#include <string>
#include <vector>

#include "core/state_fields.h"
#include "core/state_stream.h"
#include "core/types.h"
#include "timetable/mroz.h"

namespace {

// Everything the record holds, so that a read fills a copy first.
struct TStanMRoz {
    std::string Stacja;
    std::string Posterunek;
    std::string NazwiskoDR;
    bool WskW5 = false;
    bool Szczegolny = false;
    int32_t Nr[6] = {};  // NrRozO, NrRozS, NrRozN, NrDrukuO, NrDrukuS, NrDrukuN
    std::vector<TMRRozO> ArchO;
    std::vector<TMRRozS> ArchS;
    std::vector<TMRRozN> ArchN;
    TOUArrayOfString Linie;
    // Closes the record: written as 0, and a different value on reading makes OdczytStanu return
    // false.
    int32_t Koniec = 0;
};

// Writes or reads a counted list. When reading, n default records are made first and the loop
// fills them in place; when writing, the loop walks the existing ones.
template <class V, class R, class F>
void PolaTablicy(V& v, std::vector<R>& t, int64_t MinRozmiar, F Pola)
{
    const int32_t n = v.Licznik(t.size(), MinRozmiar);
    if constexpr (V::Czyta) t.assign(static_cast<std::size_t>(n), R{});
    for (R& r : t) Pola(v, r);
}

// The record after its leading text.
template <class V>
void PolaStanu(V& v, TStanMRoz& s)
{
    // The order of these calls is the stream layout for both directions, so moving one changes the
    // saved format.
    v.Tekst(s.Stacja);
    v.Tekst(s.Posterunek);
    v.Tekst(s.NazwiskoDR);
    v.B(s.WskW5);
    v.B(s.Szczegolny);
    for (int32_t& n : s.Nr) v.I32(n);
    PolaTablicy(v, s.ArchO, kMinRozmiarRozO, [](V& w, TMRRozO& r) { PolaRozO(w, r); });
    PolaTablicy(v, s.ArchS, kMinRozmiarRozS, [](V& w, TMRRozS& r) { PolaRozS(w, r); });
    PolaTablicy(v, s.ArchN, kMinRozmiarRozN, [](V& w, TMRRozN& r) { PolaRozN(w, r); });
    PolaTablicy(v, s.Linie, 4, [](V& w, std::string& l) { w.Tekst(l); });
    v.I32(s.Koniec);
}

}  // namespace

void TMRoz::ZapisStanu(TStream& Strumien)
{
    // The initializers go by position and must follow the field order of TStanMRoz. The copy is
    // also needed because the field routines take non-const references.
    TStanMRoz s{Stacja,  Posterunek, NazwiskoDR, WskW5,    Szczegolny, {NrRozO, NrRozS, NrRozN, NrDrukuO, NrDrukuS, NrDrukuN},
                FArchRozO, FArchRozS, FArchRozN, FlbArch, 0};
    StreamWriteStr(Strumien, "MRoz");
    TZapisPol z(Strumien);
    PolaStanu(z, s);
}

bool TMRoz::OdczytStanu(TStream& Strumien)
{
    TStanMRoz s;
    try {
        // A different leading text ends the read with false and the module unchanged.
        if (!StreamCheckStr(Strumien, "MRoz")) return false;
        TOdczytPol o(Strumien);
        PolaStanu(o, s);
    } catch (const EStreamError&) {
        // Only the local copy was being filled, so the module still has its former state.
        throw EORVAError("TMRoz.OdczytStanu: błąd odczytu stanu");
    }
    Stacja = std::move(s.Stacja);
    Posterunek = std::move(s.Posterunek);
    NazwiskoDR = std::move(s.NazwiskoDR);
    WskW5 = s.WskW5;
    Szczegolny = s.Szczegolny;
    NrRozO = s.Nr[0];
    NrRozS = s.Nr[1];
    NrRozN = s.Nr[2];
    NrDrukuO = s.Nr[3];
    NrDrukuS = s.Nr[4];
    NrDrukuN = s.Nr[5];
    FArchRozO = std::move(s.ArchO);
    FArchRozS = std::move(s.ArchS);
    FArchRozN = std::move(s.ArchN);
    FlbArch = std::move(s.Linie);
    // The lines were just replaced, so an index into the old ones is dropped.
    FlbArchIndeks = -1;
    FZmieniono();
    return s.Koniec == 0;
}
