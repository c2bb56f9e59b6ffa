// Placeholder until this stage is built; replaced by its own code.
#include "station/srk.h"
void TSRK::FPrzebieg3(int32_t) {}
void TSRK::FRozdzielWykolejone() {}
void TSRK::FAutoPolaczenia(int32_t) {}
