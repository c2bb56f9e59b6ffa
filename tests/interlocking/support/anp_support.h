/*
 * Answers timetable and line-block queries from vectors that a test fills in directly, and logs
 * searches and key presses as strings it can compare. Trains, points and blocks are addressed by
 * their position in those vectors, so indices handed out earlier go stale when something is
 * inserted or removed before them. The queries by index check the range through private helpers
 * and give an empty or default answer, or -1, when it is wrong. Key presses are only logged: they
 * do not change the indications, so a test that needs a reaction must set the block's fields
 * itself.
 */
#pragma once
// Fakes of the timetable and the line-block manager for the automatic route
// setting: a timetable of trains with named points and their attributes,
// and line blocks with set indications that record every key pressed.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "interlocking/anp_services.h"

class TRozkladTestowy : public TANPRozklad {
public:
    struct TPunkt {
        std::string Nazwa;
        // A missing attribute and one with an empty value look the same to the caller.
        std::map<std::string, std::string> Atr;
    };
    struct TTrasa {
        std::string Numer;
        std::vector<TPunkt> Punkty;
    };

    std::vector<TTrasa> Trasy;
    // Every search as "number day flags posts".
    std::vector<std::string> Szukano;

    // Matches on the number alone, and the first train with it wins. The day, the flags and the
    // posts only go into the log, so a test checks them there: ("101", 3, false, true, false) with
    // posts A and B is logged as "101 3 010 [A|B]". The search is logged even when it finds
    // nothing and returns -1.
    int32_t ZnajdzTrase(const std::string& Numer, int32_t d, bool dayBefore, bool byPointNumber,
                        const std::string& postA, const std::string& postB, bool previousNumber) override
    {
        Szukano.push_back(Numer + " " + std::to_string(d) + " " + (dayBefore ? "1" : "0") + (byPointNumber ? "1" : "0") +
                          (previousNumber ? "1" : "0") + " [" + postA + "|" + postB + "]");
        for (std::size_t i = 0; i < Trasy.size(); ++i) {
            if (Trasy[i].Numer == Numer) return static_cast<int32_t>(i);
        }
        return -1;
    }
    // Returns -1 for an unknown train or post and -2 for a post that occurs more than once. With
    // points X, Y, X, asking for Y gives 1 and asking for X gives -2.
    int32_t IndeksPunktu(int32_t Trasa, const std::string& Post) override
    {
        const TTrasa* t = Wez(Trasa);
        if (t == nullptr) return -1;
        int32_t wynik = -1;
        for (std::size_t i = 0; i < t->Punkty.size(); ++i) {
            if (t->Punkty[i].Nazwa != Post) continue;
            if (wynik >= 0) return -2;
            wynik = static_cast<int32_t>(i);
        }
        return wynik;
    }
    std::string NazwaPunktu(int32_t Trasa, int32_t Punkt) override
    {
        const TPunkt* p = WezPunkt(Trasa, Punkt);
        return p != nullptr ? p->Nazwa : std::string();
    }
    // The last argument is ignored. An unknown train, point or attribute gives an empty string.
    std::string AtrPunktu(int32_t Trasa, int32_t Punkt, const std::string& Nazwa, bool) override
    {
        const TPunkt* p = WezPunkt(Trasa, Punkt);
        if (p == nullptr) return std::string();
        const auto it = p->Atr.find(Nazwa);
        return it != p->Atr.end() ? it->second : std::string();
    }

private:
    // Accepts the -1 of a failed search and returns null for it. The pointer is good only until
    // Trasy is changed.
    const TTrasa* Wez(int32_t n) const
    {
        return n >= 0 && static_cast<std::size_t>(n) < Trasy.size() ? &Trasy[static_cast<std::size_t>(n)] : nullptr;
    }
    const TPunkt* WezPunkt(int32_t n, int32_t p) const
    {
        const TTrasa* t = Wez(n);
        if (t == nullptr || p < 0 || static_cast<std::size_t>(p) >= t->Punkty.size()) return nullptr;
        return &t->Punkty[static_cast<std::size_t>(p)];
    }
};

class TBlokadyTestowe : public TANPBLin {
public:
    struct TBlok {
        std::string Nazwa;
        int32_t Typ = 0;
        int8_t Kier = 0;
        uint8_t MO = 0;
        bool MW = false;
        TANPStanPulpBLC BLC{};
        TANPStanPulpEap Eap{};
        TANPStanPulpEac Eac{};
    };

    std::vector<TBlok> Bloki;
    // Every action as "Operation nb end [spr|on]"; queries are not recorded.
    std::vector<std::string> Wywolania;

    int32_t BlokLiczba() override { return static_cast<int32_t>(Bloki.size()); }
    // An unknown block gives -1, which differs from the default type 0 of a block that exists.
    int32_t BlokTyp(int32_t nb) override { return B(nb) != nullptr ? B(nb)->Typ : -1; }
    int32_t BlokZnajdz(const std::string& Nazwa) override
    {
        for (std::size_t i = 0; i < Bloki.size(); ++i) {
            if (Bloki[i].Nazwa == Nazwa) return static_cast<int32_t>(i);
        }
        return -1;
    }
    int8_t Kierunek(int32_t nb) override { return B(nb) != nullptr ? B(nb)->Kier : 0; }
    void UstawAutoPoz(int32_t nb, int32_t ns, bool Wl) override { Zapisz("UstawAutoPoz", nb, ns, Wl); }
    // The end ns is ignored, so both ends of a block show the same indications. Stan is
    // overwritten for an unknown block too, with a zeroed state, so nothing old is left in it.
    void StanPulpBLC(int32_t nb, int32_t, TANPStanPulpBLC& Stan) override { Stan = B(nb) != nullptr ? B(nb)->BLC : TANPStanPulpBLC{}; }
    void StanPulpEap(int32_t nb, int32_t, TANPStanPulpEap& Stan) override { Stan = B(nb) != nullptr ? B(nb)->Eap : TANPStanPulpEap{}; }
    void StanPulpEac(int32_t nb, int32_t, TANPStanPulpEac& Stan) override { Stan = B(nb) != nullptr ? B(nb)->Eac : TANPStanPulpEac{}; }
    uint8_t SprMO(int32_t nb, int32_t) override { return B(nb) != nullptr ? B(nb)->MO : 0; }
    bool SprMW(int32_t nb, int32_t) override { return B(nb) != nullptr && B(nb)->MW; }
    // Has no flag, so its entry is one field shorter than the others.
    void ProsbaOPoz(int32_t nb, int32_t ns) override { Wywolania.push_back("ProsbaOPoz " + std::to_string(nb) + " " + std::to_string(ns)); }
    // This and the keys below log spr as the last digit, which tells the two kinds of call apart:
    // Ko(2, 1, true) gives "Ko 2 1 1", Ko(2, 1, false) gives "Ko 2 1 0".
    bool SKP(int32_t nb, int32_t ns, bool spr) override { return Zapisz("SKP", nb, ns, spr); }
    bool Ko(int32_t nb, int32_t ns, bool spr) override { return Zapisz("Ko", nb, ns, spr); }
    bool Po(int32_t nb, int32_t ns, bool spr) override { return Zapisz("Po", nb, ns, spr); }
    bool PrzygotujKo(int32_t nb, int32_t ns, bool spr) override { return Zapisz("PrzygotujKo", nb, ns, spr); }
    bool PozEap(int32_t nb, int32_t ns, bool spr) override { return Zapisz("PozEap", nb, ns, spr); }
    bool Pzk(int32_t nb, int32_t ns, bool spr) override { return Zapisz("Pzk", nb, ns, spr); }
    bool Wbl(int32_t nb, int32_t ns, bool spr) override { return Zapisz("Wbl", nb, ns, spr); }
    bool Zwbl(int32_t nb, int32_t ns, bool spr) override { return Zapisz("Zwbl", nb, ns, spr); }

private:
    TBlok* B(int32_t nb)
    {
        return nb >= 0 && static_cast<std::size_t>(nb) < Bloki.size() ? &Bloki[static_cast<std::size_t>(nb)] : nullptr;
    }
    // Always returns true, even for a block that does not exist, so a refused key cannot be played
    // with this fake.
    bool Zapisz(const char* Op, int32_t nb, int32_t ns, bool Flaga)
    {
        Wywolania.push_back(std::string(Op) + " " + std::to_string(nb) + " " + std::to_string(ns) + " " +
                            (Flaga ? "1" : "0"));
        return true;
    }
};
