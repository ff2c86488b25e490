#pragma once
#include <QImage>
#include <QString>

#include <cstdint>
#include <filesystem>
#include <optional>

namespace orvane {

// The picture an editor window opens, read upright. One larger than the looks' output bound
// (BrandLayout::boundingScale) is edited as a working copy within it, so the canvas, the previews
// and the effects work on a picture of a size they can handle; the full picture is not kept (at
// 16000 × 16000 it is a gigabyte) but read again by a final render that needs its pixels. Past
// `mostPixels` the editor reads nothing and says why.
struct EditorPicture {
    // A gigabyte of pixels: beyond it the full picture, its render and its file would not fit
    // beside the rest of a desktop's memory.
    static constexpr std::int64_t mostPixels = std::int64_t(16384) * 16384;

    QImage working; // what the window edits; null when nothing could be read
    QSize full;     // the full picture's size when `working` is a smaller copy of it, else empty
    // `working` within the screens' pixels, in the screen's own format, when it is larger: the
    // canvas draws it until its copy at the canvas's scale is made. Drawn in its place, the 15
    // megapixels of a 5K capture held the window's first paint 20 to 40 ms.
    QImage preview;
    QString problem; // why nothing was read, as the person is told it

    // Reads the file's first image, with a preview within `previewBound` (none for an empty
    // bound). Decodes and scales: never on the main thread.
    static EditorPicture read(const std::filesystem::path& file, QSize previewBound = {});
    // The full picture read again, upright, for a final render: none when the file no longer
    // holds a picture of that size. Never on the main thread.
    static std::optional<QImage> readFull(const std::filesystem::path& file, QSize size);
};

} // namespace orvane
