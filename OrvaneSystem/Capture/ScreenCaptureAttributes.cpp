#include "OrvaneSystem/Capture/ScreenCaptureAttributes.h"

#include "OrvaneSystem/Capture/PropertyListReader.h"
#include "OrvaneSystem/Imaging/HeifImage.h"
#include "OrvaneSystem/Imaging/ImageBounds.h"
#include "OrvaneSystem/Imaging/ImageDecoding.h"

#include <QRegularExpression>

#include <exiv2/exiv2.hpp>
#include <exiv2/webpimage.hpp>

#include <cmath>
#include <fstream>
#include <mutex>
#include <sys/xattr.h>

namespace orvane {

namespace fs = std::filesystem;

std::optional<PropertyListValue> ScreenCaptureAttributes::propertyListAttribute(const std::string& name, const fs::path& file) {
    ssize_t size = ::getxattr(file.c_str(), name.c_str(), nullptr, 0);
    if (size < 1) return std::nullopt;
    std::string bytes(static_cast<std::size_t>(size), '\0');
    if (::getxattr(file.c_str(), name.c_str(), bytes.data(), bytes.size()) != size) return std::nullopt;
    return PropertyListReader::parse(bytes);
}

bool ScreenCaptureAttributes::isScreenCapture(const fs::path& file) {
    if (auto value = propertyListAttribute(isScreenCaptureAttribute, file)) {
        // A stored false is final: the EXIF comment is not asked.
        if (auto flag = value->boolValue()) return *flag;
        if (value->isNumber()) return value->numberValue() != 0;
    }
    return exifUserComment(file) == "Screenshot";
}

namespace {

// What the metadata is read from, at most: tools write it near the start, and a file that claims
// gigabytes (or holds a hole as large) costs no more than this to ask.
constexpr std::size_t metadataLimit = 16 << 20;

// Exiv2 walks a PNG's chunks to the end of the file, and any other file as far as it says: a PNG is
// read from its chunks before the picture data, where screenshot tools put their EXIF, and a larger
// file of another kind from its first bytes.
Exiv2::Image::AutoPtr openBounded(const fs::path& file, std::string& bytes) {
    if (auto head = ImageBounds::pngHead(file, metadataLimit)) {
        bytes = std::move(*head);
    } else {
        std::error_code error;
        const std::uintmax_t size = fs::file_size(file, error);
        if (error) return Exiv2::Image::AutoPtr();
        if (size <= metadataLimit) return Exiv2::ImageFactory::open(file.string());
        bytes.resize(metadataLimit);
        std::ifstream in(file, std::ios::binary);
        if (!in.read(bytes.data(), std::streamsize(bytes.size()))) return Exiv2::Image::AutoPtr();
    }
    return Exiv2::ImageFactory::open(reinterpret_cast<const Exiv2::byte*>(bytes.data()), long(bytes.size()));
}

// The kinds Exiv2 reads the comment of here. Its readers of recordings (QuickTime, RIFF, Matroska)
// take any file of boxes, a HEIF picture too, and loop for ever on a damaged one; a HEIF file's
// EXIF comes through libheif instead.
bool isStillImage(int type) {
    return type == Exiv2::ImageType::jpeg || type == Exiv2::ImageType::png || type == Exiv2::ImageType::tiff ||
           type == Exiv2::ImageType::webp;
}

std::optional<std::string> userComment(const Exiv2::ExifData& exif) {
    auto it = exif.findKey(Exiv2::ExifKey("Exif.Photo.UserComment"));
    if (it == exif.end()) return std::nullopt;
    if (auto comment = dynamic_cast<const Exiv2::CommentValue*>(&it->value())) return comment->comment();
    return it->toString();
}

std::optional<std::string> heifUserComment(const fs::path& file) {
    const auto metadata = HeifImage::metadata(file);
    if (!metadata) return std::nullopt;
    for (const std::string& tiff : metadata->exif) {
        Exiv2::ExifData exif;
        Exiv2::ExifParser::decode(exif, reinterpret_cast<const Exiv2::byte*>(tiff.data()), uint32_t(tiff.size()));
        if (auto comment = userComment(exif)) return comment;
    }
    return std::nullopt;
}

} // namespace

std::optional<std::string> ScreenCaptureAttributes::exifUserComment(const fs::path& file) {
    static std::once_flag quiet;
    // Exiv2 otherwise prints a warning for every file it cannot make sense of.
    std::call_once(quiet, [] { Exiv2::LogMsg::setLevel(Exiv2::LogMsg::mute); });
    try {
        if (HeifImage::isHeif(file)) return heifUserComment(file);
        std::string bytes;
        auto image = openBounded(file, bytes);
        if (image.get() == nullptr || !isStillImage(image->imageType())) return std::nullopt;
        image->readMetadata();
        return userComment(image->exifData());
    } catch (...) {
        return std::nullopt;
    }
}

std::optional<Rect> ScreenCaptureAttributes::captureRect(const fs::path& file) {
    auto value = propertyListAttribute(globalRectAttribute, file);
    if (!value || !value->arrayValue() || value->arrayValue()->size() != 4) return std::nullopt;
    const auto& items = *value->arrayValue();
    for (const auto& item : items)
        if (!item.isNumber()) return std::nullopt;
    Rect rect{items[0].numberValue(), items[1].numberValue(), items[2].numberValue(), items[3].numberValue()};
    if (std::fabs(rect.width) == 0 || std::fabs(rect.height) == 0) return std::nullopt;
    return rect;
}

Rect ScreenCaptureAttributes::appKitRect(const Rect& rect, double height) {
    return Rect{rect.minX(), height - rect.maxY(), rect.absWidth(), rect.absHeight()};
}

std::optional<ScreenCaptureAttributes::PixelSize> ScreenCaptureAttributes::pixelSize(const fs::path& file) {
    const auto size = storedPixelSize(file);
    if (!size) return std::nullopt;
    return PixelSize{size->width(), size->height()};
}

bool ScreenCaptureAttributes::hasScreenshotDateName(const fs::path& file) {
    static const QRegularExpression dateAndTime(R"(\d{4}-\d{2}-\d{2}.*\d{1,2}[.:]\d{2}[.:]\d{2})",
                                                QRegularExpression::UseUnicodePropertiesOption);
    return dateAndTime.match(QString::fromStdString(file.stem().string())).hasMatch();
}

} // namespace orvane
