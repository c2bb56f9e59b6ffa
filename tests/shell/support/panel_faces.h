#pragma once
// The crossing panels' faces as the program has them, for the life of one
// object: their graphics place the panels' buttons, so that a test presses a
// button where a user's mouse would. The graphics are taken away again at
// the end.

#include "crossings/panels/draw/pm_obraz.h"
#include "crossings/panels/pkata.h"
#include "crossings/panels/pmbaz.h"
#include "tests/support/qt_env.h"

struct TLicaPaneli {
    TLicaPaneli()
    {
        EnsureQtApp();
        InstallPanelGraphics();
    }
    ~TLicaPaneli()
    {
        PMPlatforma() = {};
        PKAPlatforma() = {};
    }
    TLicaPaneli(const TLicaPaneli&) = delete;
    TLicaPaneli& operator=(const TLicaPaneli&) = delete;
};
