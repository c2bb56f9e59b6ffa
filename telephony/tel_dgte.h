#pragma once
// TSimMdTelDGTE, the one face of the touch-screen dispatcher telephone
// (module type "TelDGTE"): the fixed keys of its console (group calls,
// keypad, release, audio and function keys, tabs, toolbar, dark mode), its
// texts, icons and ring from "TelDGT.ors", the layout of every key on a
// design grid of 1280 x 1024 that scales with the window, and the texts of
// its display band. The painting is telephony/draw/tel_dgte_rysunek.h's.
//
// User-interface thread only.

#include <cstdint>
#include <string>

#include "telephony/tel_dgt.h"

class TSimMdTelDGTE : public TSimMdTelDGTBase {
public:
    // The base, the texts of "textsDGTE.txt", the fixed keys, the face's
    // icons and the looping ring "DGTE".
    TSimMdTelDGTE();
    std::string ClassName() const override { return "TSimMdTelDGTE"; }

    void Update(int32_t dt, int32_t dtr) override;
    // A full repaint lays every key out for the window's size first.
    void Repaint(bool Full) override;

    // The window is narrower than 800 pixels.
    bool Compact() const;
    int32_t Width() const;
    int32_t Height() const;
    // Lays key K out for a W x H picture.
    void LayOut(TDGTButton& K, int32_t W, int32_t H) const;

    // The display band's texts.
    std::string DateText() const;
    std::string StatusText() const;
    // "( ... )" of the missed calls; empty while there are none.
    std::string MissedText() const;
    const std::string& ShownDate() const { return FDate; }

private:
    std::string FDate;
};

// Registers the module type "TelDGTE" with the module factory; the program
// calls it at start.
void RejestrujTelDGTE();
