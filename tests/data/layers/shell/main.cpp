#include <QtWidgets/QApplication>
#include "core/base.h"
#include "station/model.h"
#include "trains/draw/step.h"
