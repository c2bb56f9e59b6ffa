#pragma once
// What the build-time tools that draw device archives share of the relay
// desk's devices: the lamp and counter-digit sheet of the desk control, its
// seal sheet and a synthesised electric bell.

#include <cstdint>
#include <vector>

#include <QImage>

#include "desks/relay/pulpit_elementy.h"

// The lamp sheet: square cells of RozmKn, column = code (2k dark, 2k + 1
// lit colour k), row r in shape Ksztalty[r] (0 a round lamp, 1 a square,
// 2..5 triangles pointing right, left, up and down, 6 a small round lamp; by
// default row r in shape r, rows 0..6); and the counter's drum strip: digits 0..9 side by side at
// (LnZrX, LnZrY), the next digit above each, the previous below, light
// figures on a black drum.
QImage ArkuszLamp(const TPtMetryki& m, const std::vector<int>& Ksztalty = {0, 1, 2, 3, 4, 5, 6});

// The seal sheet: five seal pictures of SzerPl x WysPl side by side, then
// their five masks (0 shows the seal, 255 the desk under it). The button
// centre lies at (ceil(SzerPl / 2) - 1, PrzesPl) of a cell; the lead disc of
// pictures 0, 1 and 3 hangs below it, that of pictures 2 and 4 aside (they
// are used where a lamp lies below the button).
QImage ArkuszPlomb(int SzerPl, int WysPl, int PrzesPl);

// The sample rate of the synthesised sounds.
constexpr int Probkowanie = 22050;

// An electric bell: Uderzen strikes a second of a hammer on a gong with two
// partials, each strike dying away before the next, one second long so that
// it loops seamlessly.
std::vector<int16_t> Dzwonek(double Ton, int Uderzen);
