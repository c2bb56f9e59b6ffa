// Station model: loading a post's track layout, the vector symbols by name
// from the common archive, and the pool of driver surnames.

#include <memory>
#include <string>

#include "core/globals.h"
#include "core/resources.h"
#include "core/timeouts.h"
#include "core/types.h"
#include "station/srk.h"
#include "station/symbols.h"

namespace {

bool ZaczynaSie(const std::string& Tekst, const std::string& Poczatek)
{
    return Tekst.compare(0, Poczatek.size(), Poczatek) == 0;
}

bool KonczySie(const std::string& Tekst, const std::string& Koniec)
{
    return Tekst.size() >= Koniec.size() &&
           Tekst.compare(Tekst.size() - Koniec.size(), Koniec.size(), Koniec) == 0;
}

}  // namespace

void TSRK::WczytajUklad(const TOUArrayOfString& Linie)
{
    FCzas = 0.0;
    Tempo = 0.0f;
    Czysc();
    FSklady.clear();
    FZmienionoPociagi();
    FZmienionoUklad();
    FPlozy.clear();
    FPunktyZbl.clear();
    // The previous countdown list goes at once; only the new one is used.
    FTimeouty = std::make_unique<TOUTimeoutItemList>();
    FStojWOdl.clear();
    AttrClear(FAtrybuty);
    FMaxZ = 0;

    // Only the first line tells the version; both versions build alike.
    int32_t wersja = 0;
    if (!Linie.empty()) {
        if (ZaczynaSie(Linie[0], "wersja utr 4"))
            wersja = 4;
        else if (ZaczynaSie(Linie[0], "wersja utr 3"))
            wersja = 3;
    }
    if (wersja == 0) throw EORVAError("Niewspierana wersja pliku *.utr");
    FBudujUklad(Linie);
}

void TSRK::UstawNazwiska(const TOUArrayOfString& Nazwiska)
{
    FNazwiska = Nazwiska;
}

int32_t TSRK::FNrSymb(const std::string& Nazwa)
{
    std::string klucz = Nazwa;
    if (KonczySie(Nazwa, ".obj") || KonczySie(Nazwa, ".sym")) klucz = Nazwa.substr(0, Nazwa.size() - 4);

    const int32_t id = FSymbole->IDOfName(klucz, false, false);
    if (id >= 0) return id;

    // The loader refuses a member name that would leave the data folder.
    TOUArrayOfString linie;
    if (!LoadResourceText(GAppDir + Katalog, "tsrk.ors", Nazwa, false, 0, linie))
        throw EORVAError("TSRK.FNrSymb: nie znaleziono symbolu " + Nazwa);

    auto symbol = std::make_unique<TSRKRysSymb>();
    symbol->Wczytaj(linie);
    symbol->UName = klucz;
    return FSymbole->Add(std::move(symbol));
}
