#pragma once
// The work window's menu items as a user finds them: by their tag, in the
// menus of the menu bar.

#include <cstdint>

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "shell/ui/frm_main.h"

// The item of the work window's menus whose tag is Tag; nullptr when no
// item has it.
inline QAction* PozycjaMenu(const TfrmMain& F, int32_t Tag)
{
    for (QAction* m : F.mnuGlowne->actions()) {
        for (QAction* a : m->menu()->actions()) {
            if (a->data().toInt() == Tag) return a;
        }
    }
    return nullptr;
}
