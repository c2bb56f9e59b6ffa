#pragma once
// Shared by the diagram's fuzz targets: a text measure of fixed advance (the
// painter's own needs a font engine) and a reader that accepts only the
// diagram's own error for a failing line.

#include <cstdint>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "core/types.h"
#include "desks/diagram/pkw.h"
#include "fuzz/fuzz_common.h"

// Every byte is half the font's height wide; a text is as high as the font.
class TFuzzMiaraPKW : public TPKWMiaraTekstu {
public:
    void Mierz(const std::string&, int32_t Wysokosc, bool, const std::string& Tekst, int32_t& Szer,
               int32_t& Wys) override
    {
        const int64_t h = Wysokosc < 0 ? -static_cast<int64_t>(Wysokosc) : Wysokosc;
        Wys = static_cast<int32_t>(h > 1000 ? 1000 : h);
        Szer = static_cast<int32_t>(Tekst.size() > 1000 ? 1000 : Tekst.size()) * Wys / 2;
    }
};

inline void FuzzUzyjMiaryPKW(TPKW& d) { d.UstawMiareTekstu(std::make_shared<TFuzzMiaraPKW>()); }

// An error of a reader of the diagram must start with its own prefix.
inline void FuzzBladPKW(const EORVAError& e, const std::string& Przedrostek)
{
    FUZZ_CHECK(std::string(e.what()).rfind(Przedrostek, 0) == 0);
}

// The lines of a file of the demo's diagram folder.
inline TOUArrayOfString FuzzPlikDiagramu(const std::string& Nazwa)
{
    std::ifstream f(std::string(ORVA_DEMO_DATA) + "/diagram/" + Nazwa, std::ios::binary);
    const std::string tekst((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    return FuzzLines(reinterpret_cast<const uint8_t*>(tekst.data()), tekst.size());
}

// The demo diagram: its two templates and its schematic, with the state
// telegram ready and the geometry of zoom 16.
inline void FuzzDiagramDemo(TPKW& d)
{
    FuzzUzyjMiaryPKW(d);
    for (const char* s : {"jr_pip", "jr_nastawnia"}) {
        TOUArrayOfString l = FuzzPlikDiagramu(std::string(s) + ".sym");
        d.SzSymbWczytaj(s, l, 1.0f, 1.0f, 0, 0);
    }
    TOUArrayOfString l = FuzzPlikDiagramu("Jarzebin.spw");
    d.WczytajPlik(l, false, 0.0f, 0.0f);
    d.OnTxPowt = [](TPKW*, const TOUArrayOfByte&) {};
    d.TxPowtInicjuj();
    d.PrzeliczGeometrie(true, 16.0f);
}
