#pragma once
// The timetable as the automatic route setting asks it
// (interlocking/anp_services.h): every call goes to the timetable's
// operation of the same name. The timetable must outlive the adapter.

#include <cstdint>
#include <string>

#include "interlocking/anp_services.h"
#include "timetable/mrj.h"

class TMRJDlaANP : public TANPRozklad {
public:
    explicit TMRJDlaANP(TMRJ& MRJ) : FMRJ(MRJ) {}

    int32_t ZnajdzTrase(const std::string& Numer, int32_t d, bool dayBefore, bool byPointNumber,
                        const std::string& postA, const std::string& postB, bool previousNumber) override
    {
        return FMRJ.ZnajdzTrase(Numer, d, dayBefore, byPointNumber, postA, postB, previousNumber);
    }
    int32_t IndeksPunktu(int32_t Trasa, const std::string& Post) override { return FMRJ.IndeksPunktu(Trasa, Post); }
    std::string NazwaPunktu(int32_t Trasa, int32_t Punkt) override { return FMRJ.NazwaPunktu(Trasa, Punkt); }
    std::string AtrPunktu(int32_t Trasa, int32_t Punkt, const std::string& Nazwa, bool Dziedzicz) override
    {
        return FMRJ.AtrPunktu(Trasa, Punkt, Nazwa, Dziedzicz);
    }

private:
    TMRJ& FMRJ;
};
