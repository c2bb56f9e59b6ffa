// The diagram object: creation, clearing, batches of changes, the post's
// names and attributes, the default records of every kind and the deep copy
// of symbol states.

#include "desks/diagram/pkw.h"

#include "desks/diagram/pkw_pomocnicze.h"

namespace pkw {

std::string AtrybutOstatni(const TOUAttrArray& Atrybuty, const std::string& Nazwa)
{
    // Searching from the back makes the first hit the last duplicate: with A=1, B=2, A=3, asking
    // for A returns 3 after one comparison.
    for (auto it = Atrybuty.rbegin(); it != Atrybuty.rend(); ++it) {
        if (it->Name == Nazwa)
            return it->Value;
    }
    // An absent attribute and one stored with an empty value look the same to the caller.
    return {};
}

}  // namespace pkw

TPKW::TPKW()
{
    // Must run before any default record is made, because those records copy their colours from
    // FParam.
    ParametryDomyslne(FParam);
}

void TPKW::Wyczysc()
{
    FTor.clear();
    FZwr.clear();
    FWk.clear();
    FSygn.clear();
    FBlok.clear();
    FPrzej.clear();
    FOpis.clear();
    FPLinia.clear();
    FSymbol.clear();
    FNazwaPost.clear();
    FNazwaPost2.clear();
    FAtrybutyPost.clear();
    // The blink flags and the circuit lists refer to elements by index, so they must be marked out
    // of date once the arrays are emptied.
    FZmienioneElementy();
}

void TPKW::RozpocznijZmiany()
{
    // A flag, not a counter: batches do not nest, and the first ZakonczZmiany closes them all.
    FZmiany = true;
}

void TPKW::ZakonczZmiany()
{
    // Cleared first, since both rebuilds below return at once while it is set.
    FZmiany = false;
    BudujTopologie();
    // The zoom passed is the one already held, so without the forced flag the call would change
    // nothing.
    PrzeliczGeometrie(true, FZoom);
}

std::string TPKW::AtrybutPosterunku(const std::string& Nazwa) const
{
    return pkw::AtrybutOstatni(FAtrybutyPost, Nazwa);
}

void TPKW::KopiujStanSymb(const TPKWStanSymb& Zrodlo, TPKWStanSymb& Cel)
{
    // std::string copies its bytes, so the copy shares nothing.
    Cel.PLinie = Zrodlo.PLinie;
    Cel.Kola = Zrodlo.Kola;
    Cel.Opisy = Zrodlo.Opisy;
}

// ---- Default records ----

TPKWStanToru TPKW::StanToruDomyslny() const
{
    // Colours are copied from FParam at the time of the call; a later parameter change does not
    // reach records already made.
    TPKWStanToru s;
    s.Kolor1 = {FParam.KolorDomyslny, -2};
    s.Nazwa = {FParam.OpisNazwyToru.Kolor, FParam.OpisNazwyToru.Tlo, -1};
    s.OpisKolor = {FParam.OpisStanu.Kolor, -2};
    s.OpisTlo = {FParam.OpisStanu.Tlo, -2};
    s.OpisRamka = -1;
    return s;
}

TPKWStanZwr TPKW::StanZwrDomyslny() const
{
    TPKWStanZwr s;
    s.Kolor1 = {FParam.KolorDomyslny, -2};
    s.Kolor3 = {FParam.KolorDomyslny, -2};
    s.Kolor4 = {FParam.KolorDomyslny, -2};
    s.Kolor5 = {FParam.KolorDomyslny, -2};
    s.Nazwa = StanNazwyDomyslny(2);
    return s;
}

TPKWTor TPKW::TorDomyslny() const
{
    TPKWTor t;
    t.KoloryZlaczy.fill(FParam.KolorTla);
    t.Stan = StanToruDomyslny();
    return t;
}

TPKWZwr TPKW::ZwrDomyslny() const
{
    TPKWZwr z;
    z.Stan = StanZwrDomyslny();
    return z;
}

TPKWWk TPKW::WkDomyslny() const
{
    TPKWWk w;
    w.StanNazwy = StanNazwyDomyslny(2);
    return w;
}

TPKWSygn TPKW::SygnDomyslny() const
{
    TPKWSygn s;
    // The general signal kind, as no type is known yet; SygnUstawDane later picks the label kind
    // from the type.
    s.StanNazwy = StanNazwyDomyslny(3);
    return s;
}

TPKWBlok TPKW::BlokDomyslny() const
{
    TPKWBlok b;
    b.StanNazwy = StanNazwyDomyslny(4);
    return b;
}

TPKWPrzej TPKW::PrzejDomyslny() const
{
    TPKWPrzej p;
    p.StanNazwy = StanNazwyDomyslny(5);
    return p;
}

TPKWOpis TPKW::OpisDomyslny() const
{
    return TPKWOpis{};
}

TPKWPLinia TPKW::PLiniaDomyslna() const
{
    return TPKWPLinia{};
}

TPKWSymbol TPKW::SymbolDomyslny() const
{
    return TPKWSymbol{};
}

TPKWTor& TPKW::TorDodaj()
{
    FZmienioneElementy();
    // Appending may reallocate the array, which leaves references from earlier calls dangling. The
    // caches were dropped before the caller fills the record, so set the circuit name before
    // circuits are next asked for.
    return FTor.emplace_back(TorDomyslny());
}

TPKWZwr& TPKW::ZwrDodaj()
{
    FZmienioneElementy();
    return FZwr.emplace_back(ZwrDomyslny());
}

TPKWWk& TPKW::WkDodaj()
{
    FZmienioneElementy();
    return FWk.emplace_back(WkDomyslny());
}

TPKWSygn& TPKW::SygnDodaj()
{
    FZmienioneElementy();
    return FSygn.emplace_back(SygnDomyslny());
}

TPKWBlok& TPKW::BlokDodaj()
{
    FZmienioneElementy();
    return FBlok.emplace_back(BlokDomyslny());
}

TPKWPrzej& TPKW::PrzejDodaj()
{
    FZmienioneElementy();
    return FPrzej.emplace_back(PrzejDomyslny());
}

TPKWOpis& TPKW::OpisDodaj()
{
    FZmienioneElementy();
    return FOpis.emplace_back(OpisDomyslny());
}

TPKWPLinia& TPKW::PLiniaDodaj()
{
    FZmienioneElementy();
    return FPLinia.emplace_back(PLiniaDomyslna());
}

TPKWSymbol& TPKW::SymbolDodaj()
{
    // Also drops the circuit lists, which symbols do not affect; the only cost is building them
    // again.
    FZmienioneElementy();
    return FSymbol.emplace_back(SymbolDomyslny());
}
