// Placeholder until this stage is built; replaced by its own code.
#include "station/srk.h"
void TSRK::FKrokHamTorRadar(int32_t) {}
void TSRK::FKrokObwTorK(int32_t) {}
void TSRK::FKrokMigotanie(int32_t) {}
void TSRK::FKrokCzujnikow(int32_t) {}
void TSRK::FKrokLicznikow() {}
