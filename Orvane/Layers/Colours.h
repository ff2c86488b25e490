#pragma once
#include <QColor>

namespace orvane {

// Colours as the drawing code writes them, each with its opacity from 0 to 1: a grey by its
// lightness from 0 to 1, a colour by its channels from 0 to 255, and white.
inline QColor grey(double lightness, double alpha) {
    return QColor::fromRgbF(float(lightness), float(lightness), float(lightness), float(alpha));
}

inline QColor rgb255(int red, int green, int blue, double alpha = 1) {
    return QColor::fromRgbF(red / 255.f, green / 255.f, blue / 255.f, float(alpha));
}

inline QColor white(double alpha) { return QColor::fromRgbF(1, 1, 1, float(alpha)); }

} // namespace orvane
