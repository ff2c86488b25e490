/*
 * Finds the stated resolution from file headers, without decoding pixels, and converts it to dots
 * per inch. The PNG and JFIF readers share one stream and may leave it failed or anywhere in the
 * file, so it is cleared and rewound between them. The EXIF reader opens the file by itself.
 */
#include "OrvaneSystem/Imaging/ImageResolution.h"

#include <exiv2/exiv2.hpp>

#include <array>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <mutex>
#include <string>

namespace orvane {

namespace {

constexpr double centimetresPerInch = 2.54;
constexpr double metresPerInch = 0.0254;

// Takes at most four bytes, most significant first: 00 00 0b 13 gives 2835.
std::uint32_t bigEndian(const unsigned char* p, int bytes) {
    std::uint32_t value = 0;
    for (int i = 0; i < bytes; ++i) value = value << 8 | p[i];
    return value;
}

// The pHYs chunk, which comes before the image data when a PNG has one.
std::optional<double> pngResolution(std::ifstream& in) {
    static constexpr unsigned char signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    unsigned char head[8];
    if (!in.read(reinterpret_cast<char*>(head), 8) || std::memcmp(head, signature, 8) != 0) return std::nullopt;
    while (in.read(reinterpret_cast<char*>(head), 8)) {
        const std::uint32_t length = bigEndian(head, 4);
        const std::string type(reinterpret_cast<char*>(head + 4), 4);
        if (type == "IDAT" || type == "IEND") return std::nullopt;
        if (type == "pHYs" && length == 9) {
            unsigned char body[9];
            // The last byte is the unit, and 1 means metres; any other value gives only the
            // pixels' shape, not a density.
            if (!in.read(reinterpret_cast<char*>(body), 9) || body[8] != 1) return std::nullopt;
            const std::uint32_t perMetre = bigEndian(body, 4);
            if (perMetre == 0) return std::nullopt;
            // For example, 2835 pixels per metre × 0.0254 is about 72 dots per inch.
            return perMetre * metresPerInch;
        }
        // Skips the chunk's data and the four bytes of its checksum, which the length does not
        // count: 17 bytes for a 13-byte IHDR.
        in.seekg(std::streamoff(length) + 4, std::ios::cur);
    }
    return std::nullopt;
}

// The density of a JPEG's JFIF segment, which is its first one when present.
std::optional<double> jfifResolution(std::ifstream& in) {
    unsigned char head[18];
    in.clear();
    in.seekg(0);
    if (!in.read(reinterpret_cast<char*>(head), 18)) return std::nullopt;
    if (head[0] != 0xff || head[1] != 0xd8 || head[2] != 0xff || head[3] != 0xe0 || std::memcmp(head + 6, "JFIF", 5) != 0)
        return std::nullopt;
    const int units = head[13];
    const double density = bigEndian(head + 14, 2);
    // Unit 0 states only an aspect ratio, so it counts as no resolution.
    if (density <= 0 || (units != 1 && units != 2)) return std::nullopt;
    return units == 1 ? density : density * centimetresPerInch;
}

std::optional<double> exifResolution(const std::filesystem::path& file) {
    static std::once_flag quiet;
    std::call_once(quiet, [] { Exiv2::LogMsg::setLevel(Exiv2::LogMsg::mute); });
    try {
        auto image = Exiv2::ImageFactory::open(file.string());
        if (image.get() == nullptr) return std::nullopt;
        image->readMetadata();
        const auto& exif = image->exifData();
        const auto resolution = exif.findKey(Exiv2::ExifKey("Exif.Image.XResolution"));
        if (resolution == exif.end()) return std::nullopt;
        const double value = resolution->toFloat();
        // Written as a negation so that a NaN is refused too.
        if (!(value > 0)) return std::nullopt;
        const auto unit = exif.findKey(Exiv2::ExifKey("Exif.Image.ResolutionUnit"));
        // Unit 3 is centimetres, so 118 becomes about 300; a missing unit is read as inches.
        return unit != exif.end() && unit->toLong() == 3 ? value * centimetresPerInch : value;
    } catch (...) {
        return std::nullopt;
    }
}

} // namespace

std::optional<double> horizontalResolution(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    if (auto png = pngResolution(in)) return png;
    in.clear();
    in.seekg(0);
    std::array<char, 8> start{};
    in.read(start.data(), 8);
    // A PNG without a usable pHYs chunk ends here, before EXIF is tried. The zero-filled buffer
    // keeps the comparison valid for files shorter than eight bytes.
    if (std::memcmp(start.data(), "\x89PNG", 4) == 0) return std::nullopt;
    if (auto exif = exifResolution(file)) return exif;
    return jfifResolution(in);
}

} // namespace orvane
