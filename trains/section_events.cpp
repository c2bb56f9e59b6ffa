// Placeholder until this stage is built; replaced by its own code.
#include "station/srk.h"
void TSRK::FAktualizujEON() {}
