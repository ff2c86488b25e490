/*
 * Builds HEIC photos with phone-like metadata and lists the tags found in a file. Writing encodes
 * the picture first, then attaches an EXIF block and an XMP packet to the resulting image handle,
 * and finally writes the whole context to disk. Reading goes through the exiftool command instead
 * of the libraries used for writing, so the two directions do not depend on the same code.
 */
#include "PhonePhoto.h"

#include <exiv2/exiv2.hpp>
#include <libheif/heif.h>

#include <cstdio>
#include <cstring>
#include <stdexcept>
#include <string>

namespace orvane::fixtures {

namespace {

// Encodes the tags as a big-endian TIFF structure. The string serves as a byte container: it may
// hold zero bytes, so its size must be used and not a terminator.
std::string exifBlock() {
    Exiv2::ExifData exif;
    exif["Exif.Image.Make"] = "Apple";
    exif["Exif.Image.Model"] = "iPhone 15 Pro";
    exif["Exif.Image.Software"] = "17.4.1";
    exif["Exif.Photo.DateTimeOriginal"] = "2024:05:01 14:05:00";
    exif["Exif.Photo.LensModel"] = "iPhone 15 Pro back triple camera 6.765mm f/1.78";
    exif["Exif.GPSInfo.GPSLatitudeRef"] = "N";
    exif["Exif.GPSInfo.GPSLatitude"] = "48/1 8/1 0/1";
    exif["Exif.GPSInfo.GPSLongitudeRef"] = "E";
    exif["Exif.GPSInfo.GPSLongitude"] = "11/1 34/1 0/1";
    exif["Exif.GPSInfo.GPSAltitude"] = Exiv2::URational(520, 1);
    Exiv2::Blob tiff;
    Exiv2::ExifParser::encode(tiff, Exiv2::bigEndian, exif);
    return std::string(tiff.begin(), tiff.end());
}

std::string xmpPacket() {
    Exiv2::XmpParser::initialize();
    Exiv2::XmpData xmp;
    // Degrees, then decimal minutes and the hemisphere: the same 48°8′ N as in the EXIF block. A
    // scrubber has to remove both.
    xmp["Xmp.exif.GPSLatitude"] = "48,8.0N";
    xmp["Xmp.xmp.CreatorTool"] = "17.4.1";
    xmp["Xmp.dc.title"] = "Marienplatz";
    std::string packet;
    Exiv2::XmpParser::encode(packet, xmp);
    return packet;
}

// Turns libheif's error values into exceptions, so a fixture that cannot be built fails at once
// with the library's message.
void check(heif_error error) {
    if (error.code != heif_error_Ok) throw std::runtime_error(std::string("libheif: ") + error.message);
}

} // namespace

void writeHeicPhoto(const std::filesystem::path& file, const QImage& picture) {
    heif_init(nullptr);
    // Three bytes per pixel without alpha, matching the interleaved RGB layout requested from
    // libheif below.
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB888);
    heif_context* context = heif_context_alloc();
    heif_encoder* encoder = nullptr;
    check(heif_context_get_encoder_for_format(context, heif_compression_HEVC, &encoder));
    heif_encoder_set_lossy_quality(encoder, 95);
    heif_image* image = nullptr;
    check(heif_image_create(rgb.width(), rgb.height(), heif_colorspace_RGB, heif_chroma_interleaved_RGB, &image));
    check(heif_image_add_plane(image, heif_channel_interleaved, rgb.width(), rgb.height(), 8));
    int stride = 0;
    std::uint8_t* plane = heif_image_get_plane(image, heif_channel_interleaved, &stride);
    // Rows are copied one at a time because both sides may pad them differently. At 64 pixels
    // wide, 192 bytes are copied while the target advances by its own stride.
    for (int y = 0; y < rgb.height(); ++y) std::memcpy(plane + y * stride, rgb.constScanLine(y), std::size_t(rgb.width()) * 3);
    heif_image_handle* handle = nullptr;
    // Encoding yields the handle to which metadata is attached, so it must come before the two
    // metadata calls, and those before the file is written.
    check(heif_context_encode_image(context, image, encoder, nullptr, &handle));
    const std::string exif = exifBlock(), xmp = xmpPacket();
    check(heif_context_add_exif_metadata(context, handle, exif.data(), int(exif.size())));
    check(heif_context_add_XMP_metadata(context, handle, xmp.data(), int(xmp.size())));
    check(heif_context_write_to_file(context, file.c_str()));
    heif_image_handle_release(handle);
    heif_image_release(image);
    heif_encoder_release(encoder);
    heif_context_free(context);
}

std::set<std::string> exiftoolTags(const std::filesystem::path& file) {
    std::set<std::string> tags;
    FILE* pipe = ::popen(("exiftool -S -a -n '" + file.string() + "'").c_str(), "r");
    if (!pipe) return tags;
    char line[4096];
    // Only the part before the first colon is kept, so a line such as "GPSLatitude: 48.13" adds
    // "GPSLatitude". The set folds repeated names from different groups into one.
    while (std::fgets(line, sizeof line, pipe))
        if (const char* colon = std::strchr(line, ':')) tags.emplace(line, std::size_t(colon - line));
    ::pclose(pipe);
    return tags;
}

} // namespace orvane::fixtures
