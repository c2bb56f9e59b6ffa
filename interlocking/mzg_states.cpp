// Defaults of the element states.

#include "interlocking/mzg_states.h"

// Each default starts from the record's own initialisers and overrides only what depends on
// StartBezKn. Tracks, switches and st elements take their circuit part from here.
TMZGStanIt DomyslnyStanIt(bool StartBezKn)
{
    TMZGStanIt s;
    s.Zaj = StartBezKn;
    return s;
}

TMZGStanTor DomyslnyStanTor(bool StartBezKn)
{
    TMZGStanTor s;
    s.It = DomyslnyStanIt(StartBezKn);
    return s;
}

TMZGStanZW DomyslnyStanZW(bool StartBezKn)
{
    TMZGStanZW s;
    // NastP stays true either way: with StartBezKn plus is commanded but not detected.
    s.KnP = !StartBezKn;
    s.PolP = !StartBezKn;
    s.It = DomyslnyStanIt(StartBezKn);
    return s;
}

TMZGStanST DomyslnyStanST(bool StartBezKn)
{
    TMZGStanST s;
    s.It = DomyslnyStanIt(StartBezKn);
    return s;
}

TMZGStanSygn DomyslnyStanSygn(bool StartBezKn)
{
    TMZGStanSygn s;
    s.Stoj = !StartBezKn;
    s.Poc2 = !StartBezKn;
    return s;
}

TMZGStanPrzej DomyslnyStanPrzej(bool StartBezKn)
{
    TMZGStanPrzej s;
    s.Otw = !StartBezKn;
    return s;
}
