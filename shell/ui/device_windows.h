#pragma once
// The windows of the session's devices: each kind's window layer is made
// the one its objects draw in (the relay desks, the workstation screen, the
// C900's, EB PIP's, EB3's and EB300's windows, the crossing panels and the
// telephony's windows). User-interface thread only.

// Installs every device kind's windows; the program calls it at start,
// before its main window is made.
void InstallDeviceWindows();
