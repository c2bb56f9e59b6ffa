// Drawing parameters, base scale, outline-offset rules and view options; the
// blink check and the default name-label colours.

#include "desks/diagram/pkw.h"

namespace {

// The font name of the parameters holds at most this many bytes.
constexpr size_t kDlCzcionki = 32;

}  // namespace

void TPKW::ParametryDomyslne(TPKWParametry& p)
{
    p = TPKWParametry{};
}

void TPKW::UstawParametry(const TPKWParametry& p)
{
    FParam = p;
    // The limit counts bytes, not characters, so a name with Polish letters in UTF-8 reaches it
    // sooner.
    if (FParam.Czcionka.size() > kDlCzcionki)
        FParam.Czcionka.resize(kDlCzcionki);
    // Line widths and spacings are part of the computed geometry, so new parameters need a rebuild
    // even at an unchanged zoom.
    PrzeliczGeometrie(true, FZoom);
}

void TPKW::UstawKolorTla(TColor Kolor)
{
    FParam.KolorTla = Kolor;
}

void TPKW::RegPrzesDodaj(int32_t Kier1X, int32_t Kier1Y, int32_t Kier2X, int32_t Kier2Y, int32_t Przes,
                         int32_t SzerZlacza, bool LustroX, bool LustroY, bool Obrot, bool Warstwa1,
                         bool Warstwa2, bool Warstwa3, bool TylkoWierzch, bool TylkoKorzen, int32_t dx,
                         int32_t dy, bool Drugi, int32_t dx2, int32_t dy2)
{
    // The values fill the rule by position: their order must match the fields of TPKWPunktSzToru,
    // and two swapped integers would still compile.
    FRegPrzes.push_back({Kier1X, Kier1Y, Kier2X, Kier2Y, Przes, SzerZlacza, LustroX, LustroY, Obrot, Warstwa1,
                         Warstwa2, Warstwa3, TylkoWierzch, TylkoKorzen, dx, dy, Drugi, dx2, dy2});
}

void TPKW::RegPrzesWyczysc()
{
    FRegPrzes.clear();
}

void TPKW::WidokDomyslny(TPKWOpcjeRys& Opcje)
{
    Opcje.Flaga.fill(true);
    // Flags 7 and 8 hide signals and tracks when set, unlike the others, which show something.
    Opcje.Flaga[7] = false;
    Opcje.Flaga[8] = false;
}

// ---- Label defaults ----

bool TPKW::SygnTypWyrozniony(int32_t Typ)
{
    return Typ == 4 || Typ == 7 || Typ == 12;
}

// The result is a key for StanNazwyDomyslny: type 12 gives 31 and so OpisSygnWyr, type 5 gives 3
// and so OpisSygn.
int32_t TPKW::RodzajOpisuSygn(int32_t Typ)
{
    if (SygnTypWyrozniony(Typ))
        return 31;
    if (Typ == 2 || Typ == 3)
        return 32;
    if (Typ == 10)
        return 33;
    return 3;
}

TPKWStanNazwy TPKW::StanNazwyDomyslny(int32_t Rodzaj) const
{
    // Kinds without a case, derailers (2) among them, keep this style.
    const TPKWStylOpisu* Styl = &FParam.OpisZwr;
    switch (Rodzaj) {
    case 3: Styl = &FParam.OpisSygn; break;
    case 4: Styl = &FParam.OpisBloku; break;
    case 5: Styl = &FParam.OpisPrzej; break;
    case 31: Styl = &FParam.OpisSygnWyr; break;
    case 32: Styl = &FParam.OpisSygn23; break;
    case 33: Styl = &FParam.OpisSygn10; break;
    default: break;
    }
    // Frame colour -1 draws no frame.
    return {Styl->Kolor, Styl->Tlo, -1};
}
