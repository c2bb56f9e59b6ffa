// The shared timetable state of the network mode: "stanroz.tmp", written by
// a program outside this one, read into the timetable now and then.

#include "shell/main_window.h"

void TOknoGlowne::OdczytStanuRozkladu(int32_t dt, int32_t dtr) {
    (void)dt;
    (void)dtr;
}
