#pragma once
// What the automatic route setting asks of two services that live in other
// folders: the timetable and the line-block manager. Each interface holds
// exactly the operations TANP calls, under their own names; the timetable
// model and the line-block manager implement them (or an adapter over them
// does), and the tests use fakes.
//
// The desk indication records of the line blocks travel as arrays of their
// Booleans, element i being field i of the device's record, so that the
// interlocking needs nothing of the line-block devices. A block end is 1 or
// 2; TANP works end 1 only.

#include <array>
#include <cstdint>
#include <string>

using TANPStanPulpBLC = std::array<bool, 24>;
using TANPStanPulpEap = std::array<bool, 27>;
using TANPStanPulpEac = std::array<bool, 28>;

// The timetable (TMRJ).
class TANPRozklad {
public:
    virtual ~TANPRozklad() = default;
    // Index of the timetable train of that number running on day d (whole
    // days of the simulated date), with the timetable's fallbacks; below 0
    // when there is none.
    virtual int32_t ZnajdzTrase(const std::string& Numer, int32_t d, bool dayBefore, bool byPointNumber,
                                const std::string& postA, const std::string& postB, bool previousNumber) = 0;
    // The point of the train's route at the named post; -1 none, -2 several.
    virtual int32_t IndeksPunktu(int32_t Trasa, const std::string& Post) = 0;
    // The point's name (the post's first name for a point of a post); empty
    // when the train or the point is out of range.
    virtual std::string NazwaPunktu(int32_t Trasa, int32_t Punkt) = 0;
    // The point's attribute ("tor", "prz", "odj"); without Dziedzicz an
    // empty attribute stays empty.
    virtual std::string AtrPunktu(int32_t Trasa, int32_t Punkt, const std::string& Nazwa, bool Dziedzicz) = 0;
};

// The line-block manager (TLBL). Block numbers out of range give -1, 0,
// false or a cleared record and do nothing. A true spr only asks whether
// the action is possible; false acts.
class TANPBLin {
public:
    virtual ~TANPBLin() = default;
    virtual int32_t BlokLiczba() = 0;
    // The block's kind by its device: 0 BLC end, 1 BLC intermediate, 2 BLC,
    // 3 BLC with intermediate posts, 4 to 7 the same for Eap, 8 Eac end,
    // 9 Eac; -1 out of range.
    virtual int32_t BlokTyp(int32_t nb) = 0;
    // The block of exactly that name; -1.
    virtual int32_t BlokZnajdz(const std::string& Nazwa) = 0;
    // The direction the block's device reports: -1, 0 or 1.
    virtual int8_t Kierunek(int32_t nb) = 0;
    // Whether the end grants permission by itself when the far end asks.
    virtual void UstawAutoPoz(int32_t nb, int32_t ns, bool Wl) = 0;
    virtual void StanPulpBLC(int32_t nb, int32_t ns, TANPStanPulpBLC& Stan) = 0;
    virtual void StanPulpEap(int32_t nb, int32_t ns, TANPStanPulpEap& Stan) = 0;
    virtual void StanPulpEac(int32_t nb, int32_t ns, TANPStanPulpEac& Stan) = 0;
    // The device's departure class; 0: no departure onto the line.
    virtual uint8_t SprMO(int32_t nb, int32_t ns) = 0;
    virtual bool SprMW(int32_t nb, int32_t ns) = 0;
    // Asks the far end of a BLC block for permission.
    virtual void ProsbaOPoz(int32_t nb, int32_t ns) = 0;
    virtual bool SKP(int32_t nb, int32_t ns, bool spr) = 0;
    virtual bool Ko(int32_t nb, int32_t ns, bool spr) = 0;
    virtual bool Po(int32_t nb, int32_t ns, bool spr) = 0;
    virtual bool PrzygotujKo(int32_t nb, int32_t ns, bool spr) = 0;
    virtual bool PozEap(int32_t nb, int32_t ns, bool spr) = 0;
    virtual bool Pzk(int32_t nb, int32_t ns, bool spr) = 0;
    virtual bool Wbl(int32_t nb, int32_t ns, bool spr) = 0;
    virtual bool Zwbl(int32_t nb, int32_t ns, bool spr) = 0;
};
