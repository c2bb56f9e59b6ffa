#pragma once
// The Qt application object of the station test program, created once on
// first use (offscreen): the drawing tests need a QGuiApplication for fonts.

void EnsureQtApp();
