#include "themes/HsvColor.h"

#include <algorithm>
#include <cmath>

namespace {
quint32 channel(double fraction)
{
    return quint32(std::lround(std::clamp(fraction, 0.0, 1.0) * 255.0));
}
}

HsvColor HsvColor::fromArgb(quint32 argb)
{
    const double red = double((argb >> 16) & 0xFF) / 255.0;
    const double green = double((argb >> 8) & 0xFF) / 255.0;
    const double blue = double(argb & 0xFF) / 255.0;
    const double max = std::max({red, green, blue});
    const double delta = max - std::min({red, green, blue});

    HsvColor hsv;
    hsv.alpha = double(argb >> 24) / 255.0;
    hsv.value = max;
    hsv.saturation = max == 0 ? 0 : delta / max;
    if (delta == 0)
        hsv.hue = 0;
    else if (max == red)
        hsv.hue = 60.0 * std::fmod((green - blue) / delta + 6.0, 6.0);
    else if (max == green)
        hsv.hue = 60.0 * ((blue - red) / delta + 2.0);
    else
        hsv.hue = 60.0 * ((red - green) / delta + 4.0);
    return hsv;
}

quint32 HsvColor::toArgb() const
{
    const double chroma = value * saturation;
    const double sector = std::fmod(std::clamp(hue, 0.0, 360.0), 360.0) / 60.0;
    const double second = chroma * (1.0 - std::abs(std::fmod(sector, 2.0) - 1.0));
    double red = 0, green = 0, blue = 0;
    switch (int(sector)) {
    case 0: red = chroma; green = second; break;
    case 1: red = second; green = chroma; break;
    case 2: green = chroma; blue = second; break;
    case 3: green = second; blue = chroma; break;
    case 4: red = second; blue = chroma; break;
    default: red = chroma; blue = second; break;
    }
    const double match = value - chroma;
    return channel(alpha) << 24 | channel(red + match) << 16 | channel(green + match) << 8 | channel(blue + match);
}
