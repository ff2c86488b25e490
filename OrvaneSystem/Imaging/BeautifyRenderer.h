#pragma once
#include "OrvaneCore/Editor/BeautifyPreset.h"

#include <QImage>
#include <QRectF>
#include <QSize>
#include <QString>

#include <array>
#include <optional>

// The four built-in beautify looks: the capture on a rounded card with a soft shadow, over a
// gradient, a plain paper colour, as a window with a title bar, or alone on a clear margin.
namespace orvane::BeautifyRenderer {

// Where everything of a look goes, for an image of a given pixel size. Coordinates have their
// origin at the bottom-left corner of the picture, y up; only `output` is rounded.
struct Geometry {
    double padding = 0;
    double titleBar = 0;   // only the window look has one
    QSize output;          // truncated to whole pixels, at least 1 each way
    QRectF card;           // the image and its title bar
    double cornerRadius = 0;
    double shadowOffset = 0; // downward
    double shadowBlur = 0;
    std::array<QRectF, 3> dots{}; // the window look's three buttons, left to right
};

Geometry geometry(BeautifyPreset look, QSize image);

// "Gradient background", "Plain background", "Window", "Rounded with shadow", localized.
QString title(BeautifyPreset look);

// The beautified picture (premultiplied RGBA, sRGB); none when the image is empty or the picture
// cannot be made. Pure: the same image always gives the same bytes. A picture that would pass the
// looks' output bound (BrandLayout::boundingScale) is made from the image scaled down to fit, and
// `reduced`, when given, is told whether that happened.
std::optional<QImage> render(BeautifyPreset look, const QImage& image, bool* reduced = nullptr);

} // namespace orvane::BeautifyRenderer
