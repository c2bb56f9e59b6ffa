#pragma once
// Shared fixtures of the desk control tests: layouts from short texts, the
// test desk file, and a graphics that records what the control asks to draw.

#include <cstdint>
#include <string>
#include <vector>

#include "core/resources.h"
#include "core/text_pl.h"
#include "desks/relay/pulpit.h"

// The lines of a layout written as one text.
inline TOUArrayOfString Linie(const std::string& Tekst)
{
    return SplitStr(Tekst, "\n", false);
}

// The hand-written test desk under tests/data.
inline TOUArrayOfString UkladProbny()
{
    TOUArrayOfString linie;
    LoadResourceText(ORVA_TEST_DATA "/desks/relay", "", "probny.spp", false, 1, linie);
    return linie;
}

// Records every drawing call as a short text ("Kn 3", "Sz 1,8 s2", ...)
// and measures texts at 6 x 10 pixels per character.
class TGrafikaZapis : public TPulpitGrafika {
public:
    std::vector<std::string> Wywolania;

    void RysujKn(int32_t i) override { Wywolania.push_back("Kn " + std::to_string(i)); }
    void RysujSz(const TPtSzczelina& Sz, int32_t Stan) override
    {
        Wywolania.push_back("Sz " + std::to_string(Sz.X) + "," + std::to_string(Sz.Y) + " s" +
                            std::to_string(Stan));
    }
    void RysujLn(int32_t i) override { Wywolania.push_back("Ln " + std::to_string(i)); }
    void RysujKlatke(int32_t a, int32_t f) override
    {
        Wywolania.push_back("Klatka " + std::to_string(a) + " " + std::to_string(f));
    }
    void RysujMiernik(int32_t m) override { Wywolania.push_back("Mier " + std::to_string(m)); }
    void ZapamietajTloMiernika(int32_t m) override { Wywolania.push_back("TloMier " + std::to_string(m)); }
    void MieszajPlombe(int32_t i) override { Wywolania.push_back("Mieszaj " + std::to_string(i)); }
    void RysujPlombe(int32_t i) override { Wywolania.push_back("Plomba " + std::to_string(i)); }
    void WymazPlombe(int32_t i) override { Wywolania.push_back("Wymaz " + std::to_string(i)); }
    void RysujReke(int32_t i, bool Wcisniety) override
    {
        Wywolania.push_back("Reka " + std::to_string(i) + (Wcisniety ? " w" : " p"));
    }
    void RozmiarTekstu(const std::string&, int32_t Punkty, bool, const std::string& Tekst, int32_t& Szer,
                       int32_t& Wys) override
    {
        Szer = 6 * static_cast<int32_t>(Tekst.size()) * Punkty / 9;
        Wys = 10 * Punkty / 9;
    }
    // The calls since the last look, then forgets them.
    std::vector<std::string> Zabierz()
    {
        std::vector<std::string> w;
        w.swap(Wywolania);
        return w;
    }
};
