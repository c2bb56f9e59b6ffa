#pragma once
// One Qt application object for the whole test program, created on first use
// (offscreen). The draw tests need a QGuiApplication for fonts; the ui tests
// register a factory that makes it a QApplication instead.

class QCoreApplication;

using TQtAppFactory = QCoreApplication* (*)(int& Argc, char** Argv);

// Sets the factory used by EnsureQtApp; call before the first EnsureQtApp
// (a static initializer does).
bool SetQtAppFactory(TQtAppFactory Factory);

// Creates the application object once, with the programs' application font
// (SetApplicationFont); later calls do nothing.
void EnsureQtApp();
