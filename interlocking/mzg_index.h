#pragma once
// Index checks shared by the route interlocking's sources: every element
// list is addressed by a 32-bit index, -1 meaning none.

#include <cstdint>
#include <vector>

// n addresses an entry of the list.
template <class T>
bool Poprawny(const std::vector<T>& Tab, int32_t n)
{
    return n >= 0 && n < static_cast<int32_t>(Tab.size());
}
