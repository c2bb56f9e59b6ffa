// The ui tests need a QApplication: it replaces the QGuiApplication that the
// draw tests would otherwise create.

#include <QApplication>

#include "tests/support/qt_env.h"

namespace {

QCoreApplication* MakeWidgetsApp(int& Argc, char** Argv)
{
    return new QApplication(Argc, Argv);
}

[[maybe_unused]] const bool registered = SetQtAppFactory(&MakeWidgetsApp);

}  // namespace
