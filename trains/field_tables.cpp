// Placeholder until this stage is built; replaced by its own code.
#include "station/srk.h"
void TSRK::FKrokObrotnic(int32_t) {}
void TSRK::FKrokPrzesuwnic(int32_t) {}
