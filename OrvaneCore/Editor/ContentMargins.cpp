/*
 * Finds the uniform frame around an image and carries its four widths through later edits. detect
 * takes the colour from the corners, then scans rows and afterwards columns inward from the edges
 * until one breaks the match. The other methods in this file read no pixels: each returns a copy
 * with new sides and the same colour, so calls can be chained. Order matters there, since cropped
 * needs sides that belong to the image size it is given, and transformed moves them to other
 * edges.
 */
#include "OrvaneCore/Editor/ContentMargins.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

namespace orvane {
namespace {

using Rgb = std::array<int, 3>;

class Bitmap {
public:
    Bitmap(std::span<const std::uint8_t> bytes, std::int64_t stride) : bytes_(bytes), stride_(stride) {}
    // Does no bounds check; the test at the start of detect keeps the coordinates inside the
    // buffer.
    Rgb at(std::int64_t x, std::int64_t y) const {
        const std::uint8_t* p = bytes_.data() + y * stride_ + x * 4;
        return {p[0], p[1], p[2]};
    }

private:
    std::span<const std::uint8_t> bytes_;
    std::int64_t stride_;
};

bool matches(const Rgb& a, const Rgb& b, int tolerance) {
    for (int i = 0; i < 3; ++i)
        if (std::abs(a[i] - b[i]) > tolerance) return false;
    return true;
}

bool isEmpty(const Rect& r) { return !(r.width > 0) || !(r.height > 0); }

// Rectangles that do not meet give a negative width or height, so check the result with isEmpty
// before using it.
Rect intersection(const Rect& a, const Rect& b) {
    const double x = std::max(a.x, b.x), y = std::max(a.y, b.y);
    return {x, y, std::min(a.maxX(), b.maxX()) - x, std::min(a.maxY(), b.maxY()) - y};
}

} // namespace

ContentMargins ContentMargins::detect(std::span<const std::uint8_t> bytes, std::int64_t w, std::int64_t h,
                                      std::int64_t stride, int tolerance) {
    if (w < 3 || h < 3 || stride < 4 * w || static_cast<std::int64_t>(bytes.size()) < h * stride) return none;
    const Bitmap bitmap(bytes, stride);
    const std::array<Rgb, 4> corners = {bitmap.at(0, 0), bitmap.at(w - 1, 0), bitmap.at(0, h - 1),
                                        bitmap.at(w - 1, h - 1)};
    // The first corner that at least three corners (itself included) agree with gives the colour.
    const Rgb* reference = nullptr;
    // Agreement within a tolerance depends on which corner is asked. With tolerance 10 and corners
    // that differ only in red, at 0, 8, 16 and 40, the first agrees with two and the second with
    // three, so the second gives the colour.
    for (const Rgb& corner : corners) {
        const auto agreeing = std::count_if(corners.begin(), corners.end(),
                                            [&](const Rgb& other) { return matches(other, corner, tolerance); });
        if (agreeing >= 3) {
            reference = &corner;
            break;
        }
    }
    if (!reference) return none;
    // Integer division: a shorter side of 3000 gives step 2, while 2399 still gives 1. The step
    // applies along a scan; the scans themselves move inward one row or column at a time.
    const std::int64_t step = std::min(w, h) >= 1200 ? std::min(w, h) / 1200 : 1;
    const auto border = [&](std::int64_t x, std::int64_t y) { return matches(bitmap.at(x, y), *reference, tolerance); };
    const auto rowIsBorder = [&](std::int64_t y) {
        for (std::int64_t x = 0; x < w; x += step)
            if (!border(x, y)) return false;
        return true;
    };

    ContentMargins m;
    while (m.top < h && rowIsBorder(m.top)) ++m.top;
    // Must come before the bottom scan, whose loop has no bound of its own and stops only because
    // some row is known to break the match.
    if (m.top == h) return none; // all border: nothing to frame
    while (rowIsBorder(h - 1 - m.bottom)) ++m.bottom;
    // Each column scan starts on row m.top, which holds a tested pixel off the border colour, so
    // the left scan ends at that pixel's column at the latest.
    const auto columnIsBorder = [&](std::int64_t x) {
        for (std::int64_t y = m.top; y < h - m.bottom; y += step)
            if (!border(x, y)) return false;
        return true;
    };
    while (m.left < w && columnIsBorder(m.left)) ++m.left;
    while (m.right < w - m.left && columnIsBorder(w - 1 - m.right)) ++m.right;
    m.color = {(*reference)[0] / 255.0, (*reference)[1] / 255.0, (*reference)[2] / 255.0, 1};
    return m;
}

ContentMargins ContentMargins::excess() const {
    ContentMargins m = *this;
    // A top of 10 and a bottom of 30 share 10, which leaves 0 and 20.
    const std::int64_t vertical = std::min(top, bottom), horizontal = std::min(left, right);
    m.top -= vertical;
    m.bottom -= vertical;
    m.left -= horizontal;
    m.right -= horizontal;
    return m;
}

ContentMargins ContentMargins::cropped(const Rect& crop, Size imageSize) const {
    ContentMargins m = *this;
    m.top = m.left = m.bottom = m.right = 0;
    const Rect r = crop.standardized();
    const double minX = std::floor(r.x), minY = std::floor(r.y);
    const Rect outward{minX, minY, std::ceil(r.maxX()) - minX, std::ceil(r.maxY()) - minY};
    const Rect kept = intersection(outward, {0, 0, imageSize.width, imageSize.height});
    if (isEmpty(kept)) return m;
    // Take a 100 by 100 image with sides of 10, cropped from (5, 20) at 50 by 80. The content
    // spans 10 to 90 both ways, so the crop is left with left 5, top 0, right 0 and bottom 10.
    const Rect content{double(left), double(top), std::max(imageSize.width - double(left + right), 0.0),
                       std::max(imageSize.height - double(top + bottom), 0.0)};
    const Rect inside = intersection(content, kept);
    if (isEmpty(inside)) return m;
    m.top = std::int64_t(inside.y - kept.y);
    m.left = std::int64_t(inside.x - kept.x);
    m.bottom = std::int64_t(kept.maxY() - inside.maxY());
    m.right = std::int64_t(kept.maxX() - inside.maxX());
    return m;
}

ContentMargins ContentMargins::transformed(int quarterTurns, bool flipHorizontal, bool flipVertical) const {
    ContentMargins m = *this;
    if (flipHorizontal) std::swap(m.left, m.right);
    if (flipVertical) std::swap(m.top, m.bottom);
    // Keeps the flipped sides, because the assignments below overwrite m while they still need the
    // old values.
    const ContentMargins o = m;
    // The second remainder brings negative turns into 0 to 3: -1 becomes 3, one turn
    // anticlockwise.
    switch (((quarterTurns % 4) + 4) % 4) {
    case 1:
        m.top = o.left, m.right = o.top, m.bottom = o.right, m.left = o.bottom;
        break;
    case 2:
        m.top = o.bottom, m.bottom = o.top, m.left = o.right, m.right = o.left;
        break;
    case 3:
        m.top = o.right, m.left = o.top, m.bottom = o.left, m.right = o.bottom;
        break;
    default: break;
    }
    return m;
}

ContentMargins ContentMargins::scaled(double factor) const {
    ContentMargins m = *this;
    for (std::int64_t* side : {&m.top, &m.left, &m.bottom, &m.right})
        *side = static_cast<std::int64_t>(std::floor(double(*side) * factor));
    return m;
}

} // namespace orvane
