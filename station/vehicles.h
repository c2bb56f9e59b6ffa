#pragma once
// The vehicle base: the catalogue of vehicle series that train compositions
// are made of, read from "pojazdy.txt", and the normalised form of a
// composition that the train simulation reads.
//
// "pojazdy.txt": a line beginning with "//" is a comment; any other line is
// split at TABs (runs count as one, '"' quotes, the usual entities). Field 1
// holds the series names separated by ","; every further field is a
// name=value attribute of the type ("rodz" kind, "dl" length in metres,
// "p" power, "m" mass, "mj" mass per metre of a wagon group, "vm" maximum
// speed; others are kept for the train simulation).
//
// A normalised composition is a comma list of triples: element text (series
// name with optional "[name=value]" groups), length in units of 5 metres (at
// least 2), traction code ("2" electric, "1" diesel or steam, "0" none).

#include <cstdint>
#include <string>

#include "core/base_obj.h"
#include "core/types.h"

// One vehicle type: its series names in file order; everything else about it
// is held in its attributes. UName stays empty; the base gives NrID.
class TSRKTypPojazdu : public TORVABaseObj {
public:
    std::string ClassName() const override { return "TSRKTypPojazdu"; }

    TOUArrayOfString Serie;
};

// The result for one composition element.
struct TSRKPojazdInfo {
    std::string Tekst;     // normalised triple: element text, length units, traction code
    bool D = false;        // the kind begins with "D"
    bool L = false;        // the kind begins with "L"
    float Dlugosc = 0.0f;  // metres, a multiple of 5
};

class TSRKPojazdy : public TORVAGenericListOfObj<TSRKTypPojazdu> {
public:
    std::string ClassName() const override { return "TSRKPojazdy"; }

    // Replaces the base by the types of the file's lines (ids 0, 1, 2 ... in
    // file order). Stops at the first bad line with an EORVAError whose
    // message begins "TSRKPojazdy.Wczytaj: " (a repeated series, a line that
    // fails the checks, no type at all); the types read before it stay.
    void Wczytaj(const TOUArrayOfString& Lines);

    // Id of the type with that series name (compared after LowerCasePL), -1
    // when none.
    int32_t NrSerii(const std::string& Nazwa);

    // One composition element normalised, missing values filled with
    // defaults; never fails.
    TSRKPojazdInfo FElement(const std::string& Element);

    // The composition text normalised: already normalised text comes back
    // unchanged, otherwise every element goes through FElement. An empty
    // text raises EORVAError.
    std::string Zestawienie(const std::string& Sklad);
};
