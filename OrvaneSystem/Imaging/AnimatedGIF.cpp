/*
 * Turns a list of images into the bytes of a looping GIF through gd. Each image is first reduced
 * to a palette frame of its own; gd's begin, add and end calls then each return a block of bytes,
 * and the blocks are joined in that order. A frame that cannot be made, or a block that is missing
 * or empty, gives up the whole result.
 */
#include "OrvaneSystem/Imaging/AnimatedGIF.h"

#include <gd.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <unordered_map>

namespace orvane::AnimatedGIF {

namespace {

struct GdImageFree {
    void operator()(gdImagePtr image) const { gdImageDestroy(image); }
};
using GdImage = std::unique_ptr<gdImage, GdImageFree>;

// Blocks that gd allocates go back through gdFree, not the caller's own free.
struct GdBytesFree {
    void operator()(void* bytes) const { gdFree(bytes); }
};
using GdBytes = std::unique_ptr<void, GdBytesFree>;

// The image as a frame of at most 256 colours of its own: its very colours when it has no more,
// else the quantizer's nearest ones. GIF has no partial transparency: a pixel less than half
// opaque is clear, the others opaque. None when gd cannot hold it.
GdImage paletteFrame(const QImage& image) {
    // Straight 32-bit pixels let each row be read as QRgb and give a half-transparent pixel its
    // own colour, not one darkened by its alpha.
    const QImage straight = image.convertToFormat(QImage::Format_ARGB32);
    const int width = straight.width(), height = straight.height();
    const auto clearAt = [](QRgb pixel) { return qAlpha(pixel) < 128; };
    bool clear = false;
    // Keyed by colour with alpha forced to full, so pixels that differ only in alpha share an
    // entry. It stops growing at 257 entries, enough to show that no palette can hold them all.
    std::unordered_map<QRgb, int> colours;
    for (int y = 0; y < height; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(straight.constScanLine(y));
        for (int x = 0; x < width; ++x) {
            if (clearAt(line[x])) clear = true;
            else if (colours.size() <= 256) colours.try_emplace(line[x] | 0xff000000u, 0);
        }
    }
    // The clear pixels take one entry of the palette.
    const int room = clear ? 255 : 256;
    GdImage frame;
    // With clear pixels present, 255 colours are still kept exactly, while 256 go to the
    // quantizer.
    if (int(colours.size()) <= room) {
        frame.reset(gdImageCreate(width, height));
        if (!frame) return nullptr;
        for (auto& [colour, index] : colours) index = gdImageColorAllocate(frame.get(), qRed(colour), qGreen(colour), qBlue(colour));
        for (int y = 0; y < height; ++y) {
            const auto* line = reinterpret_cast<const QRgb*>(straight.constScanLine(y));
            for (int x = 0; x < width; ++x)
                if (!clearAt(line[x])) gdImageSetPixel(frame.get(), x, y, colours.at(line[x] | 0xff000000u));
        }
    } else {
        GdImage truecolor(gdImageCreateTrueColor(width, height));
        if (!truecolor) return nullptr;
        for (int y = 0; y < height; ++y) {
            const auto* line = reinterpret_cast<const QRgb*>(straight.constScanLine(y));
            for (int x = 0; x < width; ++x)
                gdImageSetPixel(truecolor.get(), x, y, gdTrueColor(qRed(line[x]), qGreen(line[x]), qBlue(line[x])));
        }
        // No dithering, and at most `room` colours, so that an entry stays free for the clear
        // pixels.
        frame.reset(gdImageCreatePaletteFromTrueColor(truecolor.get(), 0, room));
        if (!frame) return nullptr;
    }
    if (clear) {
        // Allocating makes a new entry even if the palette already has black, so opaque black
        // pixels stay opaque.
        const int transparent = gdImageColorAllocate(frame.get(), 0, 0, 0);
        gdImageColorTransparent(frame.get(), transparent);
        for (int y = 0; y < height; ++y) {
            const auto* line = reinterpret_cast<const QRgb*>(straight.constScanLine(y));
            for (int x = 0; x < width; ++x)
                if (clearAt(line[x])) gdImageSetPixel(frame.get(), x, y, transparent);
        }
    }
    return frame;
}

} // namespace

std::optional<QByteArray> encode(const std::vector<QImage>& frames, double delaySeconds) {
    // The logical screen holds the largest frame; each frame keeps its own size at its top-left.
    int width = 0, height = 0;
    for (const auto& image : frames) {
        width = std::max(width, image.width());
        height = std::max(height, image.height());
    }
    const GdImage screen(gdImageCreate(width, height));
    if (!screen) return std::nullopt;
    QByteArray bytes;
    // Takes ownership of the block at once, so it is freed on the failing path too.
    const auto append = [&](void* written, int size) {
        const GdBytes owned(written);
        if (!owned || size <= 0) return false;
        bytes.append(static_cast<const char*>(owned.get()), size);
        return true;
    };
    int size = 0;
    constexpr int noGlobalPalette = 0, loopForEver = 0, ownPalette = 1;
    void* begun = gdImageGifAnimBeginPtr(screen.get(), &size, noGlobalPalette, loopForEver);
    if (!append(begun, size)) return std::nullopt;
    // 0.125 s is 12.5 hundredths and rounds to 13.
    const int delay = int(std::lround(delaySeconds * 100)); // hundredths of a second
    for (const auto& image : frames) {
        const GdImage frame = paletteFrame(image);
        if (!frame) return std::nullopt;
        // No previous frame is passed, so gd writes each frame whole. Restoring the background
        // afterwards keeps a larger frame from showing around a smaller one or through its clear
        // pixels.
        void* added = gdImageGifAnimAddPtr(frame.get(), &size, ownPalette, 0, 0, delay, gdDisposalRestoreBackground, nullptr);
        if (!append(added, size)) return std::nullopt;
    }
    void* ended = gdImageGifAnimEndPtr(&size);
    if (!append(ended, size)) return std::nullopt;
    return bytes;
}

} // namespace orvane::AnimatedGIF
