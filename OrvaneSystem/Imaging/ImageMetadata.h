#pragma once
#include "OrvaneCore/Privacy/MetadataScrub.h"

#include <filesystem>
#include <optional>
#include <string>

namespace orvane {

// An image file's EXIF and XMP metadata through Exiv2 (a HEIF file's blocks read through
// libheif), seen as the property groups the scrub policy speaks of. The one mapping from Exiv2
// keys to groups lives here, so that what is checked and what is removed never drift apart.
struct ImageMetadata {
    // "Exif.GPSInfo.GPSLatitude" → {"{GPS}", "GPSLatitude"}; none for keys of no group.
    static std::optional<std::pair<std::string, std::string>> propertyOf(const std::string& exiv2Key,
                                                                         const std::string& cameraMake);
    // None when the file cannot be opened as an image.
    static std::optional<ImageProperties> properties(const std::filesystem::path& file);
    // Removes what the policy removes (and its XMP tag paths) from the file, leaving the image
    // data as it is. False when Exiv2 cannot rewrite this file.
    static bool scrubInPlace(const std::filesystem::path& file);
    // Gives `to` the metadata of `from`, scrubbed when asked, without an orientation when the
    // pixels were already turned upright. False when either file refuses.
    static bool carryOver(const std::filesystem::path& from, const std::filesystem::path& to, bool scrub,
                          bool upright);
    // A HEIF file's metadata as the blocks of an upright copy: EXIF as TIFF data and an XMP packet,
    // each empty when nothing is left, with what the policy removes, the orientation and the
    // EXIF thumbnail taken out. None when the metadata cannot be read or written.
    struct Blocks {
        std::string exif;
        std::string xmp;
    };
    static std::optional<Blocks> scrubbedHeifBlocks(const std::filesystem::path& file);
};

} // namespace orvane
