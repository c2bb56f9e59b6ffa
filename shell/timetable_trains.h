#pragma once
// The timetable's trains looked up by number without scanning the whole
// timetable: TIndeksRJ keeps, per train number, the timetable trains of
// that number, and per post the trains by the number in force at their
// point there. Its search gives the same result as TMRJ::ZnajdzTrase with
// the day before allowed and the post as the only post name.
//
// The index follows the timetable it was built for; it is rebuilt when the
// timetable object or its train count changes, and must be dropped
// (Uniewaznij) when a timetable is read anew with the same count. User-
// interface thread only.

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

class TMRJ;

class TIndeksRJ {
public:
    // The timetable train of that number on day d (below -99999: any day):
    // the plain search, then the day before, then (PoNumerzePunktu) the
    // trains whose number in force at their point at Post (or, for an empty
    // Post, at their last point) is Numer, with Poprzedni the number at the
    // point before that one. -1 none, -2 several on that day.
    int32_t ZnajdzTrase(const TMRJ& R, const std::string& Numer, int32_t d, bool PoNumerzePunktu,
                        const std::string& Post, bool Poprzedni);
    void Uniewaznij();

private:
    using TMapa = std::unordered_map<std::string, std::vector<int32_t>>;
    void FSprawdz(const TMRJ& R);
    int32_t FIndeksTrasy(const TMRJ& R, const std::string& Numer, int32_t d) const;
    const TMapa& FPoPunkcie(const TMRJ& R, const std::string& Post, bool Poprzedni);

    const TMRJ* FRozklad = nullptr;
    int32_t FLiczbaTras = -1;
    TMapa FPoNumerze;
    // Key: the post's name and "\x01" for Poprzedni.
    std::unordered_map<std::string, TMapa> FPoNumerzePunktu;
};

// The digit of the weekday of simulated day Dzien as the timetable's
// day-dependent attributes name it: "1" Monday .. "7" Sunday, also past the
// first week and before day 0.
char CyfraDniaTygodnia(int32_t Dzien);
