/*
 * Blurs an image in place with three averaging passes, each run along the rows and then the
 * columns. Bytes are walked one per pixel, so the image needs 8 bits a pixel.
 */
#include "LayerKit/Render/Blur.h"

#include <QImage>

#include <array>
#include <cmath>
#include <vector>

namespace layerkit {

namespace {

// Widths of three box filters whose sequence approximates a Gaussian of this sigma.
std::array<int, 3> boxWidths(double sigma) {
    const double ideal = std::sqrt(12 * sigma * sigma / 3 + 1);
    int lower = static_cast<int>(std::floor(ideal));
    if (lower % 2 == 0) --lower;
    const int upper = lower + 2;
    // Counts the passes that take the smaller odd width. Sigma 2 gives ideal 4.12, lower 3, upper
    // 5 and m 2: widths 3, 3, 5.
    const double m = std::round((12 * sigma * sigma - 3.0 * lower * lower - 12.0 * lower - 9) / (-4.0 * lower - 4));
    std::array<int, 3> widths{};
    for (int i = 0; i < 3; ++i) widths[i] = i < m ? lower : upper;
    return widths;
}

// One running-sum box pass over `count` samples spaced `stride` apart, radius r, edges clear.
void boxPass(std::uint8_t* data, int count, int stride, int r, std::vector<std::uint8_t>& scratch) {
    scratch.resize(count);
    // Samples already overwritten in data must still leave the sum with their old values, hence
    // the copy.
    for (int i = 0; i < count; ++i) scratch[i] = data[i * stride];
    const int width = 2 * r + 1;
    int sum = 0;
    for (int i = 0; i <= r && i < count; ++i) sum += scratch[i];
    for (int i = 0; i < count; ++i) {
        // Dividing by the full width even at the ends counts samples outside as zero; adding half
        // the width rounds to nearest.
        data[i * stride] = static_cast<std::uint8_t>((sum + width / 2) / width);
        const int enter = i + r + 1, leave = i - r;
        if (enter < count) sum += scratch[enter];
        if (leave >= 0) sum -= scratch[leave];
    }
}

} // namespace

void blurAlpha(QImage& alpha, double sigma) {
    if (sigma < 0.3 || alpha.isNull()) return;
    std::vector<std::uint8_t> scratch;
    const int w = alpha.width(), h = alpha.height(), stride = static_cast<int>(alpha.bytesPerLine());
    std::uint8_t* bits = alpha.bits();
    for (int box : boxWidths(sigma)) {
        const int r = (box - 1) / 2;
        if (r <= 0) continue;
        for (int y = 0; y < h; ++y) boxPass(bits + y * stride, w, 1, r, scratch);
        for (int x = 0; x < w; ++x) boxPass(bits + x, h, stride, r, scratch);
    }
}

} // namespace layerkit
