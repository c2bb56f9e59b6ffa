#include "core/colors.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// The desktop scheme behind the system colours, as 0xRRGGBB (read more
// easily than 0xBBGGRR); index 25 has no colour of its own.
constexpr std::array<uint32_t, 31> kSchemeRGB = {
    0xC8C8C8,  // scroll bar
    0x000000,  // desktop background
    0x99B4D1,  // active caption
    0xBFCDDB,  // inactive caption
    0xF0F0F0,  // menu
    0xFFFFFF,  // window
    0x646464,  // window frame
    0x000000,  // menu text
    0x000000,  // window text
    0x000000,  // caption text
    0xB4B4B4,  // active border
    0xF4F7FC,  // inactive border
    0xABABAB,  // application workspace
    0x0078D7,  // highlight
    0xFFFFFF,  // highlight text
    0xF0F0F0,  // button face
    0xA0A0A0,  // button shadow
    0x6D6D6D,  // grey text
    0x000000,  // button text
    0x000000,  // inactive caption text
    0xFFFFFF,  // button highlight
    0x696969,  // 3D dark shadow
    0xE3E3E3,  // 3D light
    0x000000,  // hint text
    0xFFFFE1,  // hint background
    0x000000,  // (none)
    0x0066CC,  // hot-track
    0xB9D1EA,  // gradient of the active caption
    0xD7E4F2,  // gradient of the inactive caption
    0x3399FF,  // menu highlight
    0xF0F0F0,  // menu bar
};

uint8_t ClampChannel(double Value)
{
    return static_cast<uint8_t>(std::clamp(Value, 0.0, 255.0));
}

}  // namespace

TColor ColorToRGB(TColor Color)
{
    if (Color < 0) {
        const uint32_t index = static_cast<uint32_t>(Color) & 0xFF;
        if (index >= kSchemeRGB.size())
            return 0;
        const uint32_t rgb = kSchemeRGB[index];
        return RGBToColor(static_cast<uint8_t>(rgb >> 16), static_cast<uint8_t>(rgb >> 8),
                          static_cast<uint8_t>(rgb));
    }
    return Color & 0xFFFFFF;
}

TColor NXGBlendColor(TColor A, TColor B, float Factor)
{
    const TColor a = ColorToRGB(A);
    const TColor b = ColorToRGB(B);
    const double f = Factor;
    auto channel = [f](int32_t ca, int32_t cb) {
        return ClampChannel(ca + std::nearbyint((cb - ca) * f));
    };
    return RGBToColor(channel(GetRValue(a), GetRValue(b)), channel(GetGValue(a), GetGValue(b)),
                      channel(GetBValue(a), GetBValue(b)));
}
