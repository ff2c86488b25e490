/*
 * Reads the EXIF and XMP of an image file and takes out the entries that the scrub policy names.
 * Reading starts in read(), which hides whether the blocks came through Exiv2 or libheif; scrub()
 * then names each entry through propertyOf and erases what removedByPolicy or isListedXmpPath
 * picks. The result goes back into a file through Exiv2, or out as raw blocks when a HEIF file is
 * to be encoded anew. The helpers throw when a file cannot be read, and the public methods that
 * touch files turn this into none or false.
 */
#include "OrvaneSystem/Imaging/ImageMetadata.h"

#include "OrvaneSystem/Imaging/HeifImage.h"

#include <exiv2/exiv2.hpp>

#include <algorithm>
#include <mutex>

namespace orvane {

namespace {

// Has to run before any other use of Exiv2 here: open() calls it for ordinary files and read() for
// HEIF blocks. Threads that arrive during the first call wait until it is done.
void prepareExiv2() {
    static std::once_flag quiet;
    std::call_once(quiet, [] {
        // Exiv2 otherwise prints a warning for every file it cannot make sense of.
        Exiv2::LogMsg::setLevel(Exiv2::LogMsg::mute);
        // The XMP toolkit's own start-up is not thread-safe; files are read on several threads.
        Exiv2::XmpParser::initialize();
    });
}

// Throws rather than returning null, so callers can use the image at once. The metadata is empty
// until readMetadata has run, which is why it is part of opening.
Exiv2::Image::AutoPtr open(const std::filesystem::path& file) {
    prepareExiv2();
    auto image = Exiv2::ImageFactory::open(file.string());
    if (image.get() == nullptr) throw Exiv2::Error(Exiv2::kerDataSourceOpenFailed);
    image->readMetadata();
    return image;
}

// A file's EXIF and XMP as Exiv2 sees them. The Exiv2 of this system reads no HEIF files: their
// blocks come through libheif and are parsed here.
struct Metadata {
    Exiv2::ExifData exif;
    Exiv2::XmpData xmp;
    Exiv2::IptcData iptc;
    // Kept so that scrubbedHeifBlocks can encode the EXIF in the order it was read in. With
    // several EXIF blocks the last one decides; with none this default stays.
    Exiv2::ByteOrder byteOrder = Exiv2::littleEndian;
};

Metadata read(const std::filesystem::path& file) {
    if (!HeifImage::isHeif(file)) {
        auto image = open(file);
        return {image->exifData(), image->xmpData(), image->iptcData(), image->byteOrder()};
    }
    prepareExiv2();
    const auto blocks = HeifImage::metadata(file);
    if (!blocks) throw Exiv2::Error(Exiv2::kerDataSourceOpenFailed);
    Metadata found;
    for (const std::string& tiff : blocks->exif) {
        Exiv2::ExifData block;
        found.byteOrder = Exiv2::ExifParser::decode(block, reinterpret_cast<const Exiv2::byte*>(tiff.data()),
                                                    static_cast<std::uint32_t>(tiff.size()));
        // add appends without looking for duplicates, so a key found in two blocks is kept twice,
        // and scrub, which walks every entry, judges both.
        for (const auto& datum : block) found.exif.add(datum);
    }
    for (const std::string& packet : blocks->xmp) {
        Exiv2::XmpData block;
        // The XMP parser reports a bad packet by its return value; it becomes an exception so that
        // the whole read fails instead of passing as a file without XMP.
        if (Exiv2::XmpParser::decode(block, packet) != 0) throw Exiv2::Error(Exiv2::kerFailedToReadImageData);
        for (const auto& datum : block) found.xmp.add(datum);
    }
    return found;
}

// Both blocks can state the orientation. One left behind would make a viewer turn pixels that are
// already upright a second time.
void removeOrientation(Exiv2::ExifData& exif, Exiv2::XmpData& xmp) {
    if (auto it = exif.findKey(Exiv2::ExifKey("Exif.Image.Orientation")); it != exif.end()) exif.erase(it);
    if (auto it = xmp.findKey(Exiv2::XmpKey("Xmp.tiff.Orientation")); it != xmp.end()) xmp.erase(it);
}

std::string cameraMake(const Exiv2::ExifData& exif) {
    const auto make = exif.findKey(Exiv2::ExifKey("Exif.Image.Make"));
    return make == exif.end() ? "" : make->toString();
}

// A group is removed whole when the policy lists it. Otherwise only {TIFF} and {Exif} are looked
// at key by key, and an entry of another group stays.
bool removedByPolicy(const std::pair<std::string, std::string>& property) {
    const auto& [group, key] = property;
    if (MetadataScrub::removedDictionaries().contains(group)) return true;
    if (group == "{TIFF}") return MetadataScrub::tiffKeys().contains(key);
    if (group == "{Exif}") return MetadataScrub::exifKeys().contains(key);
    return false;
}

bool isListedXmpPath(const std::string& key) {
    // "Xmp.tiff.Make" is the tag path "tiff:Make".
    if (!key.starts_with("Xmp.")) return false;
    std::string path = key.substr(4);
    const auto dot = path.find('.');
    if (dot == std::string::npos) return false;
    // Only the first dot, between namespace and property, becomes a colon; the rest of the path
    // stays as Exiv2 writes it and is compared whole.
    path[dot] = ':';
    const auto& paths = MetadataScrub::xmpPaths();
    return std::find(paths.begin(), paths.end(), path) != paths.end();
}

void scrub(Exiv2::ExifData& exif, Exiv2::XmpData& xmp) {
    // Read before the loops, since they may erase the make itself while propertyOf still needs it
    // to recognise an Apple maker note.
    const std::string make = cameraMake(exif);
    for (auto it = exif.begin(); it != exif.end();) {
        const auto property = ImageMetadata::propertyOf(it->key(), make);
        // erase returns the entry after the erased one, so the iterator moves on in either case
        // and the loop header must not advance it as well.
        it = property && removedByPolicy(*property) ? exif.erase(it) : std::next(it);
    }
    for (auto it = xmp.begin(); it != xmp.end();) {
        const auto property = ImageMetadata::propertyOf(it->key(), make);
        it = isListedXmpPath(it->key()) || (property && removedByPolicy(*property)) ? xmp.erase(it) : std::next(it);
    }
}

} // namespace

// The first matching prefix wins, so the maker note test has to stand before "Exif.Photo.", which
// would put the note into {Exif}. For XMP GPS keys the test is longer than what is cut off:
// "Xmp.exif.GPSLatitude" loses only "Xmp.exif." and gives {"{GPS}", "GPSLatitude"}.
std::optional<std::pair<std::string, std::string>> ImageMetadata::propertyOf(const std::string& key,
                                                                             const std::string& make) {
    const auto tail = [&](const std::string& prefix) { return key.substr(prefix.size()); };
    if (key.starts_with("Exif.GPSInfo.")) return std::pair("{GPS}", tail("Exif.GPSInfo."));
    if (key.starts_with("Xmp.exif.GPS")) return std::pair("{GPS}", tail("Xmp.exif."));
    if (key.starts_with("Exif.Apple.")) return std::pair("{MakerApple}", tail("Exif.Apple."));
    if (key == "Exif.Photo.MakerNote" && make.starts_with("Apple")) return std::pair("{MakerApple}", "MakerNote");
    if (key.starts_with("Xmp.aux.")) return std::pair("{ExifAux}", tail("Xmp.aux."));
    if (key.starts_with("Exif.Image.")) return std::pair("{TIFF}", tail("Exif.Image."));
    if (key.starts_with("Xmp.tiff.")) return std::pair("{TIFF}", tail("Xmp.tiff."));
    if (key.starts_with("Exif.Photo.")) return std::pair("{Exif}", tail("Exif.Photo."));
    if (key.starts_with("Xmp.exifEX.")) return std::pair("{Exif}", tail("Xmp.exifEX."));
    return std::nullopt;
}

std::optional<ImageProperties> ImageMetadata::properties(const std::filesystem::path& file) {
    try {
        const Metadata metadata = read(file);
        ImageProperties properties;
        const std::string make = cameraMake(metadata.exif);
        // EXIF is added before XMP, so where both hold a property, as with "Exif.Image.Make" and
        // "Xmp.tiff.Make", the XMP value replaces the EXIF one.
        const auto add = [&](const std::string& key, const std::string& value) {
            if (const auto property = propertyOf(key, make)) {
                auto& slot = properties[property->first];
                if (!std::holds_alternative<ImagePropertyGroup>(slot)) slot = ImagePropertyGroup{};
                std::get<ImagePropertyGroup>(slot)[property->second] = value;
            }
        };
        for (const auto& datum : metadata.exif) add(datum.key(), datum.toString());
        for (const auto& datum : metadata.xmp) add(datum.key(), datum.toString());
        return properties;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

bool ImageMetadata::scrubInPlace(const std::filesystem::path& file) {
    try {
        if (HeifImage::isHeif(file)) return false;
        auto image = open(file);
        // These are copies: the file stays as it was until writeMetadata, so a failure while
        // reading or scrubbing changes nothing.
        Exiv2::ExifData exif = image->exifData();
        Exiv2::XmpData xmp = image->xmpData();
        scrub(exif, xmp);
        image->setExifData(exif);
        image->setXmpData(xmp);
        image->writeMetadata();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

// The target must already exist as an image, since only its metadata is replaced. Pass upright
// only when its pixels were turned; an image stored unturned needs its orientation to be shown
// correctly.
bool ImageMetadata::carryOver(const std::filesystem::path& from, const std::filesystem::path& to, bool scrubbing,
                              bool upright) {
    try {
        Metadata source = read(from);
        auto target = open(to);
        Exiv2::ExifData& exif = source.exif;
        Exiv2::XmpData& xmp = source.xmp;
        if (scrubbing) scrub(exif, xmp);
        if (upright) removeOrientation(exif, xmp);
        // Thumbnails embedded in the EXIF block would show the old picture.
        Exiv2::ExifThumb(exif).erase();
        target->setExifData(exif);
        target->setXmpData(xmp);
        target->setIptcData(source.iptc);
        target->writeMetadata();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

std::optional<ImageMetadata::Blocks> ImageMetadata::scrubbedHeifBlocks(const std::filesystem::path& file) {
    try {
        Metadata metadata = read(file);
        scrub(metadata.exif, metadata.xmp);
        removeOrientation(metadata.exif, metadata.xmp);
        Exiv2::ExifThumb(metadata.exif).erase();
        Blocks blocks;
        // An empty EXIF set is not encoded, so the block stays an empty string, which tells the
        // caller there is nothing to write. The XMP below follows the same rule.
        if (!metadata.exif.empty()) {
            Exiv2::Blob tiff;
            Exiv2::ExifParser::encode(tiff, metadata.byteOrder, metadata.exif);
            blocks.exif.assign(tiff.begin(), tiff.end());
        }
        if (!metadata.xmp.empty() && Exiv2::XmpParser::encode(blocks.xmp, metadata.xmp) != 0) return std::nullopt;
        return blocks;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

} // namespace orvane
