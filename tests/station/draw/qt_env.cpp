/*
 * Builds one process-wide QGuiApplication on demand; argc and argv are static because Qt keeps
 * referring to them.
 */
#include "tests/station/draw/qt_env.h"

#include <cstdlib>

#include <QCoreApplication>
#include <QGuiApplication>

void EnsureQtApp()
{
    if (QCoreApplication::instance())
        return;
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    static int argc = 1;
    static char name[] = "station_tests";
    static char* argv[] = {name, nullptr};
    new QGuiApplication(argc, argv);
}
