// The simulator ORVA-KT: the application, the main window and the event loop.

#include <QApplication>
#include <QLabel>

#include "core/cmdline.h"
#include "core/draw/fonts.h"
#include "core/messages.h"
#include "core/ui/key_state.h"
#include "core/ui/message_box_qt.h"
#include "core/ui/test_module_forms.h"
#include "crossings/panels/ui/okno_pm.h"
#include "desks/relay/ui/okno_pulpitu.h"
#include "desks/workstation/ui/c900_okna.h"
#include "desks/workstation/ui/ebpip_okna.h"
#include "desks/workstation/ui/ekran_stanowiska.h"
#include "desks/workstation/ui/okna_eb3.h"
#include "desks/workstation/ui/okna_eb300.h"
#include "shell/ui/frm_main.h"
#include "telephony/tel_dgte.h"
#include "telephony/ui/okna_telefonii.h"

int main(int argc, char** argv) {
    QApplication aplikacja(argc, argv);
    QApplication::setApplicationName(QStringLiteral("ORVA"));
    SetApplicationFont();
    TOUArrayOfString argumenty;
    for (int i = 1; i < argc; ++i) argumenty.emplace_back(argv[i]);
    AppCmdLine().SetArgs(QCoreApplication::applicationFilePath().toStdString(), argumenty);

    TOUQtMsgBoxProvider okienka;
    SetMsgBoxProvider(&okienka);
    TOUKeyStateFilter::Install();
    InstallTestModuleForms();
    InstallRelayDeskWindows();
    InstallWorkstationScreen();
    InstallC900Windows();
    InstallEBPIPWindows();
    InstallPanelWindows();
    InstallEB3Windows();
    InstallEB300Windows();
    InstallTelephonyWindows();
    RejestrujTelDGTE();

    int wynik = 0;
    {
        TfrmMain frmMain;
        frmMain.FormCreate();
        frmMain.show();
        wynik = QApplication::exec();
    }
    SetMsgBoxProvider(nullptr);
    return wynik;
}
