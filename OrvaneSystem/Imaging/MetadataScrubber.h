#pragma once
#include <filesystem>
#include <optional>
#include <string>

namespace orvane {

// Whether an image file carries metadata that identifies the person, the camera or the computer,
// and a copy of it without that metadata, under the file's own name and type.
struct MetadataScrubber {
    // False when the file cannot be read as an image. Reads metadata only, never pixels.
    static bool needsScrubbing(const std::filesystem::path& file);
    // Writes `<directory>/<new UUID>/<name or the source's name>`: first by rewriting the metadata
    // alone (the pixels stay exactly as they were), else by encoding the image again at quality 95
    // with the scrubbed metadata; a HEIF file is always encoded again, through libheif, upright.
    // Every copy is checked again before it is handed out. Throws ImageExportError (unreadable
    // before anything is created; unwritable when no way gave a clean copy, leaving its empty
    // folder behind), or the file system's error when the folder cannot be made.
    static std::filesystem::path scrubbedCopy(const std::filesystem::path& source, const std::filesystem::path& directory,
                                              const std::optional<std::string>& name = std::nullopt);
};

} // namespace orvane
