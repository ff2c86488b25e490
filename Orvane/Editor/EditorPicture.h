#pragma once
#include <QImage>
#include <QString>

#include <cstdint>
#include <filesystem>

namespace orvane {

// The picture an editor window opens, read upright. One larger than the looks' output bound
// (BrandLayout::boundingScale) is edited as a working copy within it, so the canvas, the previews
// and the effects work on a picture of a size they can handle, and the full picture is kept for
// the final render. Past `mostPixels` the editor reads nothing and says why.
struct EditorPicture {
    // A gigabyte of pixels: beyond it the full picture, its render and its file would not fit
    // beside the rest of a desktop's memory.
    static constexpr std::int64_t mostPixels = std::int64_t(16384) * 16384;

    QImage working; // what the window edits; null when nothing could be read
    QImage full;    // the full picture when `working` is a smaller copy of it, else null
    QString problem; // why nothing was read, as the person is told it

    // Reads the file's first image. Decodes and scales: never on the main thread.
    static EditorPicture read(const std::filesystem::path& file);
};

} // namespace orvane
