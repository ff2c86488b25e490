/*
 * Tells a finished file from one still being written by looking at its structure through the
 * caller's reader. isComplete picks a check by the lowercased extension: an end mark for PNG, JPEG
 * and GIF, the declared length for WebP, a walk over the boxes for HEIC, HEIF and AVIF. Whatever
 * has no such check counts as finished once its size is the same at two looks.
 */
#include "OrvaneCore/Model/FileCompleteness.h"

#include <algorithm>
#include <array>
#include <string>

namespace orvane {

namespace {

using Bytes = std::vector<std::uint8_t>;

std::uint64_t bigEndian(const Bytes& b, std::size_t at, std::size_t count) {
    std::uint64_t v = 0;
    for (std::size_t i = 0; i < count; ++i) v = (v << 8) | b[at + i];
    return v;
}

// With no previous size this answers false, so a file judged this way needs at least two looks.
bool unchanged(std::int64_t size, std::optional<std::int64_t> previousSize) {
    return previousSize && *previousSize == size;
}

// The last 12 bytes must be the whole IEND chunk: zero length, type and checksum. A shorter file
// fails on the size test before `b.end() - 12` is formed.
bool pngComplete(std::int64_t size, std::int64_t tail, const FileCompleteness::Reader& read) {
    static constexpr std::array<std::uint8_t, 12> endChunk{0x00, 0x00, 0x00, 0x00, 0x49, 0x45,
                                                           0x4E, 0x44, 0xAE, 0x42, 0x60, 0x82};
    Bytes b = read(size - tail, tail);
    return b.size() >= endChunk.size() && std::equal(endChunk.begin(), endChunk.end(), b.end() - 12);
}

// The end marker FF D9 may stand anywhere in the tail, so a few bytes after it do no harm.
bool jpegComplete(std::int64_t size, std::int64_t tail, const FileCompleteness::Reader& read) {
    Bytes b = read(size - tail, tail);
    for (std::size_t i = 0; i + 1 < b.size(); ++i)
        if (b[i] == 0xFF && b[i + 1] == 0xD9) return true;
    return false;
}

bool gifComplete(std::int64_t size, const FileCompleteness::Reader& read) {
    Bytes b = read(size - 1, 1);
    return b.size() == 1 && b[0] == 0x3B;
}

bool webpComplete(std::int64_t size, const FileCompleteness::Reader& read) {
    Bytes b = read(0, 8);
    if (b.size() != 8 || b[0] != 'R' || b[1] != 'I' || b[2] != 'F' || b[3] != 'F') return false;
    // Computed in 64 bits: a size field near 2^32 must not wrap round and pass a short file.
    std::uint64_t riffSize = std::uint64_t(b[4]) | std::uint64_t(b[5]) << 8 | std::uint64_t(b[6]) << 16 |
                             std::uint64_t(b[7]) << 24;
    // The field leaves out the 8 bytes read here: a value of 100 needs a file of at least 108
    // bytes.
    return std::uint64_t(size) >= riffSize + 8;
}

// The top-level boxes of an ISO base media file must end exactly at the file's size.
bool boxesComplete(std::int64_t size, std::optional<std::int64_t> previousSize,
                   const FileCompleteness::Reader& read) {
    static constexpr int maxBoxes = 10'000;
    std::int64_t position = 0;
    for (int boxes = 0;;) {
        if (position == size) return true;
        if (size - position < 8) return false;
        // Sixteen bytes cover the short header and the 64-bit length; a small last box may give
        // fewer, so 16 are required only when the length is 1.
        Bytes b = read(position, 16);
        if (b.size() < 8) return false;
        std::uint64_t length = bigEndian(b, 0, 4);
        std::int64_t boxSize;
        if (length == 1) {
            if (b.size() < 16) return false;
            boxSize = static_cast<std::int64_t>(bigEndian(b, 8, 8));
        } else if (length == 0) {
            // Length 0 means the box runs to the end of the file, so only a steady size can tell.
            return unchanged(size, previousSize);
        } else {
            boxSize = static_cast<std::int64_t>(length);
        }
        // A 64-bit length too large for the signed type turns negative and fails here. Comparing
        // with the bytes left avoids an overflowing sum, and the minimum of 8 makes each step move
        // forward.
        if (boxSize < 8 || boxSize > size - position) return false;
        position += boxSize;
        if (++boxes == maxBoxes) return false;
    }
}

std::string lowercased(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

} // namespace

bool FileCompleteness::hasEndMark(std::string_view pathExtension) {
    const std::string ext = lowercased(pathExtension);
    return ext == "png" || ext == "jpg" || ext == "jpeg" || ext == "gif" || ext == "webp";
}

bool FileCompleteness::isComplete(std::string_view pathExtension, std::int64_t size,
                                  std::optional<std::int64_t> previousSize, const Reader& read) {
    // The checks below rely on at least one byte, as `size - 1` must be a valid offset.
    if (size <= 0) return false;
    const std::string ext = lowercased(pathExtension);
    std::int64_t tail = std::min<std::int64_t>(size, 32);
    if (ext == "png") return pngComplete(size, tail, read);
    if (ext == "jpg" || ext == "jpeg") return jpegComplete(size, tail, read);
    if (ext == "gif") return gifComplete(size, read);
    if (ext == "webp") return webpComplete(size, read);
    if (ext == "heic" || ext == "heif" || ext == "avif") return boxesComplete(size, previousSize, read);
    return unchanged(size, previousSize);
}

} // namespace orvane
