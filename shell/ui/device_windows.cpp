/*
 * Runs eight window-layer installers in a fixed sequence; a further device kind joins by including
 * its header and adding its installer call here, so that it is ready before the main window.
 */
#include "shell/ui/device_windows.h"

#include "crossings/panels/ui/okno_pm.h"
#include "desks/relay/ui/okno_pulpitu.h"
#include "desks/workstation/ui/c900_okna.h"
#include "desks/workstation/ui/ebpip_okna.h"
#include "desks/workstation/ui/ekran_stanowiska.h"
#include "desks/workstation/ui/okna_eb3.h"
#include "desks/workstation/ui/okna_eb300.h"
#include "telephony/ui/okna_telefonii.h"

void InstallDeviceWindows() {
    InstallRelayDeskWindows();
    InstallWorkstationScreen();
    InstallC900Windows();
    InstallEBPIPWindows();
    InstallPanelWindows();
    InstallEB3Windows();
    InstallEB300Windows();
    InstallTelephonyWindows();
}
