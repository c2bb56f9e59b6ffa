// The line-block manager's part of the saved state: the device count, the
// two automata of every record (28 bytes each, linked records included) and
// every device's own record, type by type in array order.

#include "core/state_fields.h"
#include "field/tlbl.h"

namespace {

// 28 bytes: Aktywny, 3 reserved, Stan, StanZas, Czas, the eleven flags, 1
// reserved.
template <class V>
void PolaAutomatu(V& v, TLBLAutomat& a)
{
    v.B(a.Aktywny);
    v.Pomin(3);
    v.I32(a.Stan);
    v.I32(a.StanZas);
    v.I32(a.Czas);
    v.B(a.NadA);
    v.B(a.OdbA);
    v.B(a.NadB);
    v.B(a.OdbB);
    v.B(a.NadC);
    v.B(a.OdbC);
    v.B(a.NadD);
    v.B(a.OdbD);
    v.B(a.NadE);
    v.B(a.NadF);
    v.B(a.OdbF);
    v.Pomin(1);
}

}  // namespace

void TLBL::ZapisStanu(TStream& Strumien) const
{
    TZapisPol v(Strumien);
    int32_t liczba = LiczbaUrzadzen();
    v.I32(liczba);
    for (const TLBLBlokada& b : FBlokady) {
        TLBLAutomat a1 = b.Automat1;
        TLBLAutomat a2 = b.Automat2;
        PolaAutomatu(v, a1);
        PolaAutomatu(v, a2);
    }
    std::apply([&](const auto&... tablica) { (..., [&] { for (const auto& u : tablica) u->ZapisStanu(Strumien); }()); },
               FUrzadzenia);
}

bool TLBL::OdczytStanu(TStream& Strumien)
{
    int32_t liczba = 0;
    try {
        TOdczytPol(Strumien).I32(liczba);
    } catch (const std::exception&) {
        throw EORVAError("TLBL.OdczytStanu: Błąd przy odczycie");
    }
    if (liczba != LiczbaUrzadzen())
        throw EORVAError("TLBL.OdczytStanu: Niezgodna liczba blokad w pliku stanu przy odczycie");
    // The manager's own record is kept and read back when the new one is
    // refused, so that a refusal leaves every block as it was.
    TMemoryStream przed;
    ZapisStanu(przed);
    const auto przywroc = [&] {
        przed.SetPosition(4);
        FCzytajStan(przed);
    };
    try {
        const bool wczytany = FCzytajStan(Strumien);
        if (!wczytany) przywroc();
        return wczytany;
    } catch (const std::exception&) {
        przywroc();
        throw EORVAError("TLBL.OdczytStanu: Błąd przy odczycie");
    }
}

bool TLBL::FCzytajStan(TStream& Strumien)
{
    TOdczytPol v(Strumien);
    for (TLBLBlokada& b : FBlokady) {
        PolaAutomatu(v, b.Automat1);
        PolaAutomatu(v, b.Automat2);
    }
    bool dobrze = true;
    std::apply(
        [&](auto&... tablica) {
            (..., [&] {
                for (auto& u : tablica) {
                    if (!dobrze) return;
                    dobrze = u->OdczytStanu(Strumien);
                }
            }());
        },
        FUrzadzenia);
    return dobrze;
}
