// Placeholder until this stage is built; replaced by its own code.
#include "station/srk.h"
void TSRK::FPrzebieg2(int32_t, int32_t) {}
