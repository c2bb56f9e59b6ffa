#pragma once
// TMNEGPmZW, the dependencies between sets of points that the
// route-interlocking relay desk shows on its points lamps, read from two
// attributes of the points' module lines in the interlocking schema:
// - "sygwarob" ("<other points><+ or another sign>,<+ or another text>"):
//   the indication of these points depends on the state of the other ones;
// - "sygrkp" ("<+ or not>,<+ or not>", on points whose name ends with "a"):
//   the pair "...a" and "...b" has a combined indication while both are
//   detected in the positions given.
//
// The desk builds the lists once after loading the post (Podlacz) and, in
// its handler of a change of points n, reads the two conditions of n and
// asks Zalezny which points depend on n; it refreshes those with PwOdswPow
// set, so a refresh never chains beyond one dependent. Points are the
// indices of the interlocking's points-kind list; a bad index finds no entry.
// The lists are not part of the saved state. User-interface thread only.

#include <cstdint>
#include <vector>

class TMZG;

// A "sygwarob" dependency.
struct TMNEGWarOb {
    int32_t ZW = -1;          // the points carrying the attribute
    int32_t Inne = -1;        // the points named; -1 when absent
    bool InnePlus = false;    // the other points are asked in plus (else minus)
    bool ZnakWlasny = false;  // the second part is "+": the own points are asked in minus
};

// A "sygrkp" pair.
struct TMNEGRkp {
    int32_t A = -1;
    int32_t B = -1;
    bool APlus = false;  // a is asked in plus (else minus)
    bool BPlus = false;  // b is asked in plus (else minus)
};

class TMNEGPmZW {
public:
    TMNEGPmZW() = default;

    // Keeps the model (not owned; it must outlive this object) and appends
    // the entries of its points in index order to both lists; lists built
    // by an earlier call stay. A null model does nothing. Malformed
    // attributes (not two parts after splitting at "," with repeated commas
    // taken as one) are skipped silently.
    void Podlacz(TMZG* mzg);

    // The points whose indication depends on points n: the points of the
    // first "sygwarob" entry naming n, else the other points of the first
    // "sygrkp" pair holding n. False (m = -1) while PwOdswPow is set, and
    // for n without dependents.
    bool Zalezny(int32_t n, int32_t& m) const;
    // The "sygwarob" condition of points n (its first entry): the other
    // points detected in their asked position and in a locked section of a
    // train route, points n detected in theirs, neither held nor held
    // through their coupled points. False without an entry.
    bool WarunekWarOb(int32_t n) const;
    // The "sygrkp" condition of the pair holding points n (its first
    // entry): both detected in their asked positions. False without one.
    bool WarunekRkp(int32_t n) const;

    // Set by the owner while it refreshes a dependent set of points.
    bool PwOdswPow = false;

    TMZG* ModelMZG() const { return FMZG; }
    const std::vector<TMNEGWarOb>& ListaWarOb() const { return FListaWarOb; }
    const std::vector<TMNEGRkp>& ListaRkp() const { return FListaRkp; }

private:
    // The first entry of the lists for each points index; -1 none.
    static void FZapiszPierwszy(std::vector<int32_t>& Indeks, int32_t n, int32_t Wpis);
    static int32_t FPierwszy(const std::vector<int32_t>& Indeks, int32_t n);

    TMZG* FMZG = nullptr;
    std::vector<TMNEGWarOb> FListaWarOb;
    std::vector<TMNEGRkp> FListaRkp;
    std::vector<int32_t> FWarObWlasne;  // first "sygwarob" entry of the points
    std::vector<int32_t> FWarObInne;    // first "sygwarob" entry naming the points
    std::vector<int32_t> FRkpPara;      // first "sygrkp" pair holding the points
};
