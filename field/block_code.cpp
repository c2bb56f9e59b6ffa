/*
 * Supplies the rules and record handling that the block devices build on: aspect numbers become
 * line codes, records are cleared, compared, saved and loaded, and state changes are passed to
 * event handlers. Loading has to follow the order used for saving. The functions hold no state of
 * their own; the last reported values live with the caller and are updated through references.
 */
#include "field/block_code.h"

#include "core/concat.h"
#include "core/state_stream.h"
#include "core/text_pl.h"

int32_t KlasaWskazania(int32_t Wskazanie)
{
    if (Wskazanie == 0) return 921;
    if (Wskazanie == -2) return 922;
    if (Wskazanie == -3) return 923;
    // The 100 test must come before the 40 test: 120 gives 924 and 99 gives 925, while 39 and -1
    // fall through to 920.
    if (Wskazanie >= 100) return 924;
    if (Wskazanie >= 40) return 925;
    return 920;
}

uint8_t KlasaOdjazduPs(int32_t DalKlasa)
{
    switch (DalKlasa) {
    case 922:
    case 923: return 2;
    case 924: return 3;
    case 925: return 4;
    default: return 5;
    }
}

bool MaOpcje(const std::string& Wersja, const std::string& Opcja)
{
    // The framing commas let only whole entries match, so "po" is not found in ",pozit,". Just the
    // list is lower-cased; Opcja has to come in lower case already.
    return Concat(",", LowerCasePL(Wersja), ",").find(Concat(",", Opcja, ",")) != std::string::npos;
}

void BLStanToruInit(TBLStanToru& Stan) { Stan = TBLStanToru{}; }

bool BLStanToruRozne(const TBLStanToru& A, const TBLStanToru& B)
{
    return A.SygnalOtw != B.SygnalOtw || A.Przebieg != B.Przebieg || A.SygnalZast != B.SygnalZast ||
           A.Wskazanie != B.Wskazanie;
}

void BLStanToruZapisz(const TBLStanToru& Stan, TStream& Strumien)
{
    ZapiszPola(Strumien, Stan, [](auto& v, TBLStanToru& s) { PolaStanuToru(v, s); });
}

bool BLStanToruOdczytaj(TBLStanToru& Stan, TStream& Strumien)
{
    return OdczytajPola(Strumien, Stan, [](auto& v, TBLStanToru& s) { PolaStanuToru(v, s); });
}

void TBLCSStanPulpInit(TBLCSStanPulp& Stan) { Stan.fill(false); }
bool TBLCSStanPulpRozne(const TBLCSStanPulp& A, const TBLCSStanPulp& B) { return A != B; }
void TEapSStanPulpInit(TEapSStanPulp& Stan) { Stan.fill(false); }
bool TEapSStanPulpRozne(const TEapSStanPulp& A, const TEapSStanPulp& B) { return A != B; }

void ZapiszCzesci(TStream& Strumien, std::initializer_list<bool> Lacza,
                  std::initializer_list<const TBLUrzadzenie*> Czesci)
{
    for (bool l : Lacza) StreamWriteBool(Strumien, l);
    for (const TBLUrzadzenie* c : Czesci) c->ZapisStanu(Strumien);
}

bool OdczytajCzesci(TStream& Strumien, std::initializer_list<bool*> Lacza,
                    std::initializer_list<TBLUrzadzenie*> Czesci)
{
    // A flag reports a short stream by exception, a part by its return value, so the catch covers
    // the flag loop alone.
    try {
        for (bool* l : Lacza) StreamReadBool(Strumien, *l);
    } catch (const EStreamError&) {
        return false;
    }
    for (TBLUrzadzenie* c : Czesci)
        if (!c->OdczytStanu(Strumien)) return false;
    return true;
}

void ZglosObwodS(const TBLOnZdarzenie& OnZmObwS, TBLUrzadzenie* Sender, uint8_t SprMO, bool SprMP,
                 uint8_t& OstatniSprMO, bool& OstatniSprMP, bool Wymus)
{
    if (!OnZmObwS || (SprMO == OstatniSprMO && SprMP == OstatniSprMP && !Wymus)) return;
    // Stored before the call, so a handler that leads back here with the same values is not called
    // again unless Wymus is set.
    OstatniSprMO = SprMO;
    OstatniSprMP = SprMP;
    OnZmObwS(Sender);
}

void ZglosKierunekIZajetosc(const TBLOnLogZaj& OnLogZaj, const TBLOnLogKier& OnLogKier, TBLUrzadzenie* Sender,
                            bool Zaj, int8_t Kier, bool& OstZaj, int8_t& OstKier)
{
    if (Zaj != OstZaj && OnLogZaj) {
        OstZaj = Zaj;
        OnLogZaj(Sender, Zaj);
    }
    if (Kier != OstKier && OnLogKier) {
        OstKier = Kier;
        OnLogKier(Sender, Kier);
    }
}
