// The station model's events: adding subscribers and raising the events that
// have subscriber lists.

#include "core/events.h"
#include "station/srk.h"

// ---- Subscribers ----

void TSRK::DodajOnZmianaIt(const TSRKOnZmianaIt& Handler) { FLstZmianaIt.push_back(Handler); }
void TSRK::DodajOnZmianaItPoc(const TSRKOnZmianaItPoc& Handler) { FLstZmianaItPoc.push_back(Handler); }
// This and the next three functions take the same handler type, TSRKOnKnM, so the compiler cannot
// notice a handler put on the wrong list. When adding or copying such a line, check that its list
// is the one that the raising function of the same event passes on.
void TSRK::DodajOnKnZwM(const TSRKOnKnM& Handler) { FLstKnZwM.push_back(Handler); }
void TSRK::DodajOnKnZwF(const TSRKOnKnM& Handler) { FLstKnZwF.push_back(Handler); }
void TSRK::DodajOnKnWkM(const TSRKOnKnM& Handler) { FLstKnWkM.push_back(Handler); }
void TSRK::DodajOnKnWkF(const TSRKOnKnM& Handler) { FLstKnWkF.push_back(Handler); }
void TSRK::DodajOnKnSygnSw(const TSRKOnKnSygnSw& Handler) { FLstKnSygnSw.push_back(Handler); }
void TSRK::DodajOnZmianaPN(const TSRKOnZmianaPN& Handler) { FLstZmianaPN.push_back(Handler); }
void TSRK::DodajOnZmianaNN(const TSRKOnZmianaNN& Handler) { FLstZmianaNN.push_back(Handler); }
void TSRK::DodajOnKnSygnToP(const TSRKOnKnSygnToP& Handler) { FLstKnSygnToP.push_back(Handler); }
void TSRK::DodajOnKnRg(const TSRKOnKnRg& Handler) { FLstKnRg.push_back(Handler); }
void TSRK::DodajOnKnSygnDrog(const TSRKOnKnSygnDrog& Handler) { FLstKnSygnDrog.push_back(Handler); }
// The list is FLstNV, not one named after the event; FWywolajOnCzujnik raises it with a number and
// a float.
void TSRK::DodajOnCzujnik(const TSRKOnNV& Handler) { FLstNV.push_back(Handler); }
// FLstN likewise belongs to FWywolajOnCzujnikZw, whose handlers get the number alone.
void TSRK::DodajOnCzujnikZw(const TSRKOnN& Handler) { FLstN.push_back(Handler); }

// Returns the new handler's position in the list, counted from 0: the third subscriber gets 2. The
// number stays right only while no earlier entry is taken out of FLstZmianaEON.
int32_t TSRK::DodajOnZmianaEON(const TSRKOnZmianaEON& Handler)
{
    FLstZmianaEON.push_back(Handler);
    return static_cast<int32_t>(FLstZmianaEON.size()) - 1;
}

void TSRK::DodajOnPunktZbl(const TSRKOnPunktZbl& Handler) { FLstPunktZbl.push_back(Handler); }
void TSRK::DodajOnZmianaNrSk(const TSRKOnZmianaNr& Handler) { FLstZmianaNrSk.push_back(Handler); }

// ---- Raising ----

void TSRK::FWywolajOnZmianaIt(int32_t n, bool wolny, bool poWyzer)
{
    // Both the single handler OnZmianaIt and the list go into one call, with this station as the
    // sender; the other events that have lists are raised in the same way.
    WywolajZdarzenie(this, OnZmianaIt, FLstZmianaIt, n, wolny, poWyzer);
}

void TSRK::FWywolajOnZmianaItPoc(int32_t n, const TOUArrayOfInteger& poc)
{
    WywolajZdarzenie(this, OnZmianaItPoc, FLstZmianaItPoc, n, poc);
}

void TSRK::FWywolajOnKnZw(int32_t n, bool pl, bool mi, bool bkn) { WywolajZdarzenie(this, OnKnZw, FLstKnZw, n, pl, mi, bkn); }

void TSRK::FWywolajOnKnWk(int32_t n, bool pl, bool mi, bool bkn) { WywolajZdarzenie(this, OnKnWk, FLstKnWk, n, pl, mi, bkn); }

void TSRK::FWywolajOnKnZwM(int32_t n, bool pl, bool mi) { WywolajZdarzenie(this, OnKnZwM, FLstKnZwM, n, pl, mi); }

void TSRK::FWywolajOnKnZwF(int32_t n, bool pl, bool mi) { WywolajZdarzenie(this, OnKnZwF, FLstKnZwF, n, pl, mi); }

void TSRK::FWywolajOnKnWkM(int32_t n, bool pl, bool mi) { WywolajZdarzenie(this, OnKnWkM, FLstKnWkM, n, pl, mi); }

void TSRK::FWywolajOnKnWkF(int32_t n, bool pl, bool mi) { WywolajZdarzenie(this, OnKnWkF, FLstKnWkF, n, pl, mi); }

void TSRK::FWywolajOnKnSygnSw(int32_t n, const TSRKStanSygSw& syg)
{
    // While FPrzelicz is set nobody is told of the change, neither the single handler nor the
    // list, and the event is not kept for later.
    if (FPrzelicz) return;
    WywolajZdarzenie(this, OnKnSygnSw, FLstKnSygnSw, n, syg);
}

void TSRK::FWywolajOnZmianaPN(int32_t n, int32_t i) { WywolajZdarzenie(this, OnZmianaPN, FLstZmianaPN, n, i); }

void TSRK::FWywolajOnZmianaNN(int32_t n, bool nn) { WywolajZdarzenie(this, OnZmianaNN, FLstZmianaNN, n, nn); }

void TSRK::FWywolajOnKnSygnToP(int32_t n, bool osp1, bool osp2)
{
    // Held back during FPrzelicz, as in FWywolajOnKnSygnSw.
    if (FPrzelicz) return;
    WywolajZdarzenie(this, OnKnSygnToP, FLstKnSygnToP, n, osp1, osp2);
}

void TSRK::FWywolajOnKnSygnTr(int32_t n, bool k1, bool k2, bool k3, bool k4, bool k5, bool k6, bool k7, bool k3p,
                              bool k4p, bool k5p)
{
    // This event has a single handler and no list, so it is called directly and an unset handler
    // has to be ruled out first.
    if (FPrzelicz || !OnKnSygnTr) return;
    // The call goes through a copy, so a handler that replaces or clears OnKnSygnTr while it runs
    // does not change the object being called.
    const TSRKOnKnSygnTr h = OnKnSygnTr;
    h(this, n, k1, k2, k3, k4, k5, k6, k7, k3p, k4p, k5p);
}

void TSRK::FWywolajOnKnRg(int32_t n, bool otw, bool zamkn) { WywolajZdarzenie(this, OnKnRg, FLstKnRg, n, otw, zamkn); }

// There is no FPrzelicz test here, so unlike the two signal events above this one is also raised
// while the flag is set.
void TSRK::FWywolajOnKnSygnDrog(int32_t n, bool ok1, bool ok2, bool os1, bool os2)
{
    WywolajZdarzenie(this, OnKnSygnDrog, FLstKnSygnDrog, n, ok1, ok2, os1, os2);
}

void TSRK::FWywolajOnCzujnik(int32_t n, float v) { WywolajZdarzenie(this, OnCzujnik, FLstNV, n, v); }

void TSRK::FWywolajOnCzujnikZw(int32_t n) { WywolajZdarzenie(this, OnCzujnikZw, FLstN, n); }

void TSRK::FWywolajOnZmianaEON(int32_t n, bool pw1, bool pw2, bool w1, bool w2)
{
    WywolajZdarzenie(this, OnZmianaEON, FLstZmianaEON, n, pw1, pw2, w1, w2);
}

// Four bools follow each other in the arguments, so a swapped pair would still compile; keep their
// order equal to that of TSRKOnPunktZbl.
void TSRK::FWywolajOnPunktZbl(int32_t n, int32_t tn, bool zbl, bool oddal, bool ponow, bool zatrz, float d)
{
    WywolajZdarzenie(this, OnPunktZbl, FLstPunktZbl, n, tn, zbl, oddal, ponow, zatrz, d);
}

void TSRK::FWywolajOnZmianaNrSk(int32_t z, int32_t na) { WywolajZdarzenie(this, OnZmianaNrSk, FLstZmianaNrSk, z, na); }
