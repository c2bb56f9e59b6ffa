#pragma once
// What the build-time tools that draw device archives share of the relay
// desk's devices: the lamp and counter-digit sheet of the desk control and a
// synthesised electric bell.

#include <cstdint>
#include <vector>

#include <QImage>

#include "desks/relay/pulpit_elementy.h"

// The lamp sheet: square cells of RozmKn, column = code (2k dark, 2k + 1
// lit colour k), row = shape; and the counter's drum strip: digits 0..9 side
// by side at (LnZrX, LnZrY), the next digit above each, the previous below,
// light figures on a black drum.
QImage ArkuszLamp(const TPtMetryki& m);

// The sample rate of the synthesised sounds.
constexpr int Probkowanie = 22050;

// An electric bell: Uderzen strikes a second of a hammer on a gong with two
// partials, each strike dying away before the next, one second long so that
// it loops seamlessly.
std::vector<int16_t> Dzwonek(double Ton, int Uderzen);
