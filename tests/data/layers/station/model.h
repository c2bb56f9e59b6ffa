#pragma once
#include "core/base.h"
#include "trains/draw/step.h"
