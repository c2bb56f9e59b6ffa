#pragma once
#include "station/model.h"
#include "step_local.h"
