// The simulator ORVA-KT: the application, the main window and the event loop.

#include <QApplication>
#include <QLabel>

#include "core/cmdline.h"
#include "core/draw/fonts.h"
#include "core/messages.h"
#include "core/ui/app_style.h"
#include "core/ui/key_state.h"
#include "core/ui/message_box_qt.h"
#include "core/ui/test_module_forms.h"
#include "shell/ui/device_windows.h"
#include "shell/ui/frm_main.h"
#include "telephony/tel_dgte.h"

int main(int argc, char** argv) {
    // Qt needs the application object before fonts, styles and widgets are used, so it comes first
    // and is destroyed last.
    QApplication aplikacja(argc, argv);
    QApplication::setApplicationName(QStringLiteral("ORVA"));
    SetApplicationFont();
    SetApplicationStyle();
    TOUArrayOfString argumenty;
    for (int i = 1; i < argc; ++i) argumenty.emplace_back(argv[i]);
    // The program's path comes from Qt rather than from argv[0], which the loop above leaves out.
    AppCmdLine().SetArgs(QCoreApplication::applicationFilePath().toStdString(), argumenty);

    TOUQtMsgBoxProvider okienka;
    SetMsgBoxProvider(&okienka);
    TOUKeyStateFilter::Install();
    InstallTestModuleForms();
    InstallDeviceWindows();
    RejestrujTelDGTE();

    int wynik = 0;
    {
        // The inner scope destroys the main window while the message box provider is still
        // registered.
        TfrmMain frmMain;
        frmMain.FormCreate();
        frmMain.show();
        wynik = QApplication::exec();
    }
    // The provider is a local object, so its pointer is withdrawn before it goes out of scope.
    SetMsgBoxProvider(nullptr);
    return wynik;
}
