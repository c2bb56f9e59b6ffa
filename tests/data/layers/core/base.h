#pragma once
#include <vector>
#include "core/text.h"
#include "station/model.h"
