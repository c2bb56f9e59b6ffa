#include "tests/support/qt_env.h"

#include <cstdlib>

#include <QCoreApplication>
#include <QGuiApplication>

#include "core/draw/fonts.h"

namespace {

TQtAppFactory& Factory()
{
    static TQtAppFactory factory = nullptr;
    return factory;
}

}  // namespace

bool SetQtAppFactory(TQtAppFactory F)
{
    Factory() = F;
    return true;
}

void EnsureQtApp()
{
    if (QCoreApplication::instance())
        return;
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    static int argc = 1;
    static char name[] = "orva_tests";
    static char* argv[] = {name, nullptr};
    if (Factory())
        Factory()(argc, argv);
    else
        new QGuiApplication(argc, argv);
    // The windows and the canvas's "default" font measure as in the programs.
    SetApplicationFont();
}
