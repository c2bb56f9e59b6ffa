/*
 * Creates the test program's one Qt application and gathers Qt's messages for the window tests.
 * The factory, the gathered text and the handler from before sit in function-local statics that
 * the calls share, so CollectQtWarnings and TakeQtWarnings work as a pair.
 */
#include "tests/support/qt_env.h"

#include <cstdlib>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QString>
#include <QtGlobal>

#include "core/draw/fonts.h"

namespace {

TQtAppFactory& Factory()
{
    static TQtAppFactory factory = nullptr;
    return factory;
}

std::string& Warnings()
{
    static std::string warnings;
    return warnings;
}

QtMessageHandler& Previous()
{
    static QtMessageHandler previous = nullptr;
    return previous;
}

void Collect(QtMsgType Type, const QMessageLogContext&, const QString& Text)
{
    if (Type == QtDebugMsg || Type == QtInfoMsg || Text.startsWith(QStringLiteral("This plugin does not support")))
        return;
    Warnings() += Text.toStdString() + "\n";
}

}  // namespace

bool SetQtAppFactory(TQtAppFactory F)
{
    Factory() = F;
    // The result lets the initializer of a namespace-scope constant make this call before main.
    return true;
}

void EnsureQtApp()
{
    if (QCoreApplication::instance())
        return;
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    // Qt refers to argc and argv for as long as the application lives, so they must be static.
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

void CollectQtWarnings()
{
    Warnings().clear();
    Previous() = qInstallMessageHandler(&Collect);
}

std::string TakeQtWarnings()
{
    qInstallMessageHandler(Previous());
    Previous() = nullptr;
    std::string w;
    w.swap(Warnings());
    return w;
}
