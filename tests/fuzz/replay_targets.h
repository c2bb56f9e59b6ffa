#pragma once
// The fuzz targets linked into the replay program, by name.

#include <cstddef>
#include <cstdint>
#include <vector>

struct TReplayTarget {
    const char* Name;
    int (*One)(const uint8_t* Data, std::size_t Size);
    int (*Init)(int* argc, char*** argv); // null when the target has none
};

const std::vector<TReplayTarget>& ReplayTargets();
