#pragma once
// Commands and written orders to one consist, carried out on a station
// model: the routines behind the consist control window and the order
// dialog "Rozkaz O/S/N", also run for the records that remote views send.
// Both report a refusal as false with the reason in err; nothing is
// carried out then. Random draws go through the program's generator.

#include <cstdint>
#include <string>

#include "core/types.h"
#include "view/dialog_records.h"

class TSRK;

// Carries out command param.polecenie on the consist that param names:
// its index nr, whose number must be non-empty and equal nazwa, or with
// nr -1 the consist numbered nazwa. True with err empty when done.
bool PSTPPolecenie(TSRK& model, const TPSTPParamPol& param, std::string& err);

// Gives the written order param to the consist it names (as PSTPPolecenie).
bool PSTPRozkaz(TSRK& model, const TPSTPParamRoz& param, std::string& err);

// The speed-restriction lines of an order's three rows (from, to, Vmax;
// "-" before Vmax for a row that applies to the head of the train); rows
// that are not three finite numbers with Vmax above 0 are left out.
TOUArrayOfString PSTPOgraniczenia(const TPSTPParamRoz& param);

// The order dialog "Rozkaz O/S/N": its controls' state, the mark of a
// confirmed dialog and the record it makes. The window shows and edits
// Param; "OK" calls Potwierdz.
class TFormPSTRozkaz {
public:
    // The consist's number, shown under "dla pociągu".
    void UstawNazwe(const std::string& nazwa) { Dane.nazwa = nazwa; }
    // Typing in the signal edit checks its box exactly when the text is
    // not empty.
    void ZmianaSem(const std::string& tekst);
    // "OK": the dialog is confirmed (the window then closes).
    void Potwierdz() { Potwierdzony = true; }

    // The record of the controls, nr -1.
    TPSTPParamRoz Param() const;
    // When confirmed: PSTPRozkaz on the model for consist nr; the result is
    // not reported.
    void Wykonaj(TSRK& model, int32_t nr) const;

    // The controls: lblPoc in nazwa, the check boxes and edits in the rest.
    TPSTPParamRoz Dane;
    bool Potwierdzony = false;
};
