#pragma once
#include <QSize>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

// What a decoder of another program's file may be asked to make, checked before it starts: a few
// hundred bytes must never make it reserve gigabytes for a picture or a chunk the file cannot hold.
namespace orvane::ImageBounds {

// The most pixels a decoder makes of one picture: Qt's allocation limit, at four bytes a pixel.
std::int64_t decodablePixels();

// Why a picture of that size is not decoded, in the words of the decoders' other refusals; none
// when it fits.
std::optional<std::string> sizeProblem(QSize stored);

// Why a PNG file's chunks are not read, found by their headers alone before any decoder allocates
// what one claims: a chunk past the end of the file or past what one chunk may hold, a chunk name
// that is not four letters, or no end. None for a sound PNG, and for a file that is not a PNG.
std::optional<std::string> pngProblem(const std::filesystem::path& file);

// Why a JPEG file's picture is not decoded: stored progressively, it is decoded into coefficients
// for the whole picture at full size (some six bytes a pixel) however small the picture wanted, so
// its stated size is held to what the decoders make. None for a sequential JPEG, whose decoder
// scales as it goes, and for a file that is not a JPEG.
std::optional<std::string> jpegProblem(const std::filesystem::path& file);

// The chunks of a PNG file before its picture data, with the file's signature, closed by an end
// chunk: what its metadata can be read from without walking the rest. None when the file is not
// a PNG, or its chunks before the picture data hold more than `limit` bytes or are not sound.
std::optional<std::string> pngHead(const std::filesystem::path& file, std::size_t limit);

} // namespace orvane::ImageBounds
