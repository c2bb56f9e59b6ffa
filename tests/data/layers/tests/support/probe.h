#pragma once
#include "core/text.h"
#include "station/model.h"
