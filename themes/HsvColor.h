#pragma once

#include <QtGlobal>

// A colour in the hue/saturation/value model: hue in degrees 0…360, saturation, value and alpha
// 0…1. The conversions are the plain hexcone ones with our own rounding: every 8-bit channel is
// rounded to the nearest step, a hue of 360 paints like 0, a grey has hue 0 and saturation 0.
struct HsvColor {
    double hue = 0;
    double saturation = 0;
    double value = 0;
    double alpha = 1;

    static HsvColor fromArgb(quint32 argb);
    quint32 toArgb() const;

    friend bool operator==(const HsvColor &, const HsvColor &) = default;
};
