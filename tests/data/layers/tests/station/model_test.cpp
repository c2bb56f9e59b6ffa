#include "station/model.h"
#include "tests/support/probe.h"
#include "tests/trains/step_support.h"
#include "shell/main.h"
