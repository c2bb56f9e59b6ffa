// Placeholder until this stage is built; replaced by its own code.
#include "station/srk.h"
void TSRK::FKrokSygnDrog(int32_t) {}
void TSRK::FKrokRogatek(int32_t) {}
