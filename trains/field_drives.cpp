// Placeholder until this stage is built; replaced by its own code.
#include "station/srk.h"
void TSRK::FResetOgrZwr() {}
void TSRK::FOgrZwrOsiami() {}
void TSRK::FKrokKnZwr() {}
void TSRK::FKrokKnWk() {}
void TSRK::FKrokCzasyNapedow(int32_t) {}
void TSRK::FKrokNapedyZwr(int32_t) {}
void TSRK::FKrokNapedyWk(int32_t) {}
void TSRK::FKrokNN(int32_t) {}
