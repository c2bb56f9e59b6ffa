#pragma once
// Virtual key codes of the mouse buttons for the key-state queries
// (IsKeyDown, core/utils.h): the windows layer answers them from the
// buttons the application last saw held.

#include <cstdint>

constexpr int32_t VK_LBUTTON = 0x01;
constexpr int32_t VK_RBUTTON = 0x02;
