/*
 * Finds and strips the listed metadata in an image's property groups. Some groups go whole, while
 * the TIFF and Exif groups lose only certain keys. The check and the removal read the same lists,
 * so a change to a list reaches both.
 */
#include "OrvaneCore/Privacy/MetadataScrub.h"

#include <algorithm>

namespace orvane {

namespace {

constexpr const char* tiffGroup = "{TIFF}";
constexpr const char* exifGroup = "{Exif}";

// Null both when the name is absent and when it holds a plain text instead of a group, so callers
// need only one test.
const ImagePropertyGroup* group(const ImageProperties& properties, const std::string& name) {
    const auto found = properties.find(name);
    if (found == properties.end()) return nullptr;
    return std::get_if<ImagePropertyGroup>(&found->second);
}

bool holdsAny(const ImagePropertyGroup* group, const std::set<std::string>& keys) {
    return group && std::any_of(group->begin(), group->end(), [&](const auto& entry) { return keys.contains(entry.first); });
}

void removeKeys(ImageProperties& properties, const std::string& name, const std::set<std::string>& keys) {
    const auto found = properties.find(name);
    if (found == properties.end()) return;
    auto* entries = std::get_if<ImagePropertyGroup>(&found->second);
    if (!entries) return;
    // This changes only the inner map, so `found` still points at the group and can be erased
    // below.
    std::erase_if(*entries, [&](const auto& entry) { return keys.contains(entry.first); });
    // A group left without entries goes too: "{TIFF}" holding only "Make" disappears, while one
    // that also holds "Orientation" stays with that entry.
    if (entries->empty()) properties.erase(found);
}

} // namespace

const std::set<std::string>& MetadataScrub::removedDictionaries() {
    static const std::set<std::string> names{"{GPS}", "{MakerApple}", "{ExifAux}"};
    return names;
}

const std::set<std::string>& MetadataScrub::tiffKeys() {
    static const std::set<std::string> keys{"Make", "Model", "Software", "HostComputer", "Artist"};
    return keys;
}

const std::set<std::string>& MetadataScrub::exifKeys() {
    static const std::set<std::string> keys{"LensMake", "LensModel", "LensSerialNumber", "BodySerialNumber",
                                            "CameraOwnerName"};
    return keys;
}

// Neither `needsScrubbing` nor `scrubbed` reads this list. It repeats the TIFF keys under "tiff:"
// and the Exif keys under "exifEX:", so a key added to those sets must be added here as well to be
// covered in XMP.
const std::vector<std::string>& MetadataScrub::xmpPaths() {
    static const std::vector<std::string> paths{
        "tiff:Make",          "tiff:Model",           "tiff:Software",      "tiff:HostComputer",
        "tiff:Artist",        "exifEX:LensMake",      "exifEX:LensModel",   "exifEX:LensSerialNumber",
        "exifEX:BodySerialNumber", "exifEX:CameraOwnerName", "aux:SerialNumber", "aux:Lens",
        "aux:LensID",         "aux:LensSerialNumber", "aux:OwnerName",      "xmp:CreatorTool"};
    return paths;
}

bool MetadataScrub::needsScrubbing(const ImageProperties& properties) {
    // An empty group is no reason to scrub, though `scrubbed` drops it as well.
    for (const auto& name : removedDictionaries())
        if (const auto* entries = group(properties, name); entries && !entries->empty()) return true;
    return holdsAny(group(properties, tiffGroup), tiffKeys()) || holdsAny(group(properties, exifGroup), exifKeys());
}

// Works on its own copy, so the caller's properties stay as they were unless moved in. Names that
// are absent are passed over.
ImageProperties MetadataScrub::scrubbed(ImageProperties properties) {
    for (const auto& name : removedDictionaries()) properties.erase(name);
    removeKeys(properties, tiffGroup, tiffKeys());
    removeKeys(properties, exifGroup, exifKeys());
    return properties;
}

} // namespace orvane
