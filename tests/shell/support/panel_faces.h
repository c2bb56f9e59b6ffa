#pragma once
// The crossing panels' faces as the program has them, for the life of one
// object: they place the category-A panels' buttons, so that a test presses
// a button where a user's mouse would; with Obrazy the panels' graphics too
// (their pictures drawn at every step, which a long run can do without).
// Both are taken away again at the end.

#include <memory>

#include "crossings/panels/draw/pkata_lica.h"
#include "crossings/panels/draw/pm_obraz.h"
#include "crossings/panels/pkata.h"
#include "crossings/panels/pmbaz.h"
#include "tests/support/qt_env.h"

struct TLicaPaneli {
    explicit TLicaPaneli(bool Obrazy = true)
    {
        EnsureQtApp();
        if (Obrazy) {
            InstallPanelGraphics();
        } else {
            PKAPlatforma().Lica = []() -> std::unique_ptr<TPKALica> { return std::make_unique<TPKALicaObraz>(); };
        }
    }
    ~TLicaPaneli()
    {
        PMPlatforma() = {};
        PKAPlatforma() = {};
    }
    TLicaPaneli(const TLicaPaneli&) = delete;
    TLicaPaneli& operator=(const TLicaPaneli&) = delete;
};
