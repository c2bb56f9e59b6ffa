#pragma once
// One Qt application object for the whole test program, created on first use
// (offscreen). The draw tests need a QGuiApplication for fonts; the ui tests
// register a factory that makes it a QApplication instead.

#include <string>

class QCoreApplication;

using TQtAppFactory = QCoreApplication* (*)(int& Argc, char** Argv);

// Sets the factory used by EnsureQtApp; call before the first EnsureQtApp
// (a static initializer does).
bool SetQtAppFactory(TQtAppFactory Factory);

// Creates the application object once, with the programs' application font
// (SetApplicationFont); later calls do nothing.
void EnsureQtApp();

// Collects Qt's warnings from now on, but the offscreen platform's own notes
// on what it cannot do, which are not the program's: a window test expects
// none while its windows are up.
void CollectQtWarnings();
// The warnings collected since CollectQtWarnings, one a line (empty when
// there were none); Qt's handler from before is put back.
std::string TakeQtWarnings();
