#pragma once
// The windows of TLPost's two dialogs and of its questions: they mirror the
// dialogs' state (neighbours/lines/lpost_dialogs.h), forward every click to
// it and show it modally.

#include "neighbours/lines/lpost.h"

// "Usterka urz. przej."; true when closed with "OK".
bool PokazDialogUsterki(TLPDialogUsterki& Dialog);
// "Wstrzymanie wyprawiania"; true when closed with "OK".
bool PokazDialogWstrzymania(TLPDialogWstrzymania& Dialog);
// The program's windows for TLPost's questions.
void UstawPytaniaOkien(TLPost& LP);
