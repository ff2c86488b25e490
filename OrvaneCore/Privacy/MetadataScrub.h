#pragma once
#include <map>
#include <set>
#include <string>
#include <variant>
#include <vector>

namespace orvane {

// An image's metadata as groups of named values: a group ("{GPS}", "{TIFF}", "{Exif}", ...) maps to
// its entries, while a top-level value that is no group stays a plain text.
using ImagePropertyGroup = std::map<std::string, std::string>;
using ImageProperties = std::map<std::string, std::variant<std::string, ImagePropertyGroup>>;

// Which metadata identifies the person, the camera or the computer and must not leave Orvane with
// a copy of an image: the location, maker notes, camera and lens makers, models and serial numbers,
// the owner, the creating software and the host computer. Everything else (orientation, size,
// resolution, dates, exposure) stays with the image.
struct MetadataScrub {
    static const std::set<std::string>& removedDictionaries();
    static const std::set<std::string>& tiffKeys();
    static const std::set<std::string>& exifKeys();
    // The XMP tag paths removed from a file's XMP packet, in order.
    static const std::vector<std::string>& xmpPaths();

    static bool needsScrubbing(const ImageProperties& properties);
    // For every input, needsScrubbing of the result is false.
    static ImageProperties scrubbed(ImageProperties properties);
};

} // namespace orvane
