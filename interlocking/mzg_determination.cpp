// Route determination: whether the layout holds a route between two
// signals, found by the search forward and confirmed by the walk back. It
// only marks the graph; the recording walk reads the marks.

#include <cstdint>
#include <string>

#include "core/log.h"
#include "core/types.h"
#include "interlocking/mzg.h"
#include "interlocking/mzg_index.h"

bool TMZG::FWyznaczPrzeb(int32_t Start, int32_t Koniec, const TOUArrayOfInteger& Przez, const TOUArrayOfInteger& Plus,
                         const TOUArrayOfInteger& Minus, int32_t Do, bool Man)
{
    if (TylkoTabPrzeb) throw EORVAError("MZG: Niedozwolone wywołanie FWyznaczPrzeb");
    bool wynik = false;
    const bool poprawny = FTypModulu(Start) == MZGTypSygn && (Koniec == -1 || FTypModulu(Koniec) == MZGTypSygn);
    if (poprawny) {
        TMZGSygn& p = TabSygn[static_cast<size_t>(FNrWTypie(Start))];
        p.ZnStart = true;
        LiczWym = 1;
        VSzuk = Man ? -4 : p.Vm;
        ModP = Start;
        ModK = Koniec;
        if (Koniec >= 0) {
            for (const int32_t m : Przez)
                if (Poprawny(Moduly, m)) Moduly[static_cast<size_t>(m)].ZnWym = true;
            for (const int32_t m : Plus)
                if (FTypModulu(m) == MZGTypZW) TabZW[static_cast<size_t>(FNrWTypie(m))].ZakazMi = true;
            for (const int32_t m : Minus)
                if (FTypModulu(m) == MZGTypZW) TabZW[static_cast<size_t>(FNrWTypie(m))].ZakazPl = true;
            if (FTypModulu(Do) == MZGTypDo) Moduly[static_cast<size_t>(Do)].ZnWym = true;
        }
        FSciezka(Start, 2, 0, false, 0);
        if (Koniec >= 0 && TabSygn[static_cast<size_t>(FNrWTypie(Koniec))].ZnKon) {
            FSciezka(Koniec, 1, 4, false, 0);
            wynik = PoczZnal == Start;
        }
        // Every via module lies on the route found.
        if (wynik)
            for (const TMZGModulZal& m : Moduly)
                if (m.ZnWym && !m.ZnPrzej1 && !m.ZnPrzej2) wynik = false;
    }
    if (Koniec >= 0 && !wynik)
        Log("MZG", "FWyznaczPrzeb " + FNazwaModulu(Start) + "-" + FNazwaModulu(Koniec) + ": Odrzucono");
    return wynik;
}
