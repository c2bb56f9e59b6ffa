// Window tests need a QApplication: every test program with a ui/ folder
// links this file, which replaces the QGuiApplication that the draw tests
// would otherwise create. It has the programs' widget style.

#include <QApplication>

#include "core/ui/app_style.h"
#include "tests/support/qt_env.h"

namespace {

QCoreApplication* MakeWidgetsApp(int& Argc, char** Argv)
{
    auto* app = new QApplication(Argc, Argv);
    SetApplicationStyle();
    return app;
}

[[maybe_unused]] const bool registered = SetQtAppFactory(&MakeWidgetsApp);

}  // namespace
