#pragma once
#include "OrvaneCore/Model/LanternKind.h"
#include "OrvaneSystem/Thumbnails/Thumbnail.h"

#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace orvane {

// Makes and keeps the pictures of lantern files: a memory cache of at most `memoryLimit`
// entries and `memoryByteLimit` bytes of pixels, evicted oldest-remembered first, and PNG files of image thumbnails in
// `cacheDirectory` that survive restarts. The memory cache sits behind one mutex; every
// operation is synchronous and safe from any thread (callers run it off the GUI thread). No
// picture is made, read or written under the mutex, so requests from several workers decode
// side by side.
class Thumbnailer {
public:
    static constexpr std::size_t memoryLimit = 160;
    // A strip-sized picture of a screenshot is a quarter of a megabyte to a megabyte, by the
    // screen's scale: the cache keeps the last twenty to seventy, what a full strip and the basket
    // cards in reach ask again, not one for every capture of the day. The hub holds the pictures of the lanterns in reach itself; one asked
    // again later comes from the disk cache.
    static constexpr qsizetype memoryByteLimit = 16 * 1024 * 1024;

    // With a picture program, image thumbnails are made in a process of that program's
    // (PictureProcess); without one, here.
    explicit Thumbnailer(std::filesystem::path cacheDirectory, std::filesystem::path pictureProgram = {});

    // The cached thumbnail of a lantern file, made and cached on a miss.
    std::optional<Thumbnail> thumbnail(const std::filesystem::path& file, LanternKind kind, int maxPixelSize);
    // A fresh thumbnail that touches neither cache; nothing for the kind `file`.
    std::optional<Thumbnail> makeThumbnail(const std::filesystem::path& file, LanternKind kind, int maxPixelSize);
    // Drops the memory entries whose key starts with the file's path (a plain text prefix).
    void forget(const std::filesystem::path& file);
    // Forgets the file's thumbnails and removes those cached on disk at each of these sizes; for a
    // file that is about to go, so no picture of it outlives it.
    void discard(const std::filesystem::path& file, const std::vector<int>& maxPixelSizes);
    void remember(const Thumbnail& thumbnail, const std::string& key);
    std::filesystem::path cacheFileURL(const std::string& key) const;
    std::optional<Thumbnail> diskThumbnail(const std::string& key, const std::filesystem::path& source) const;
    void writeToDisk(const Thumbnail& thumbnail, const std::string& key) const;

    std::unordered_map<std::string, Thumbnail> memory() const;
    std::vector<std::string> order() const;
    // The bytes of pixels the memory cache holds.
    qsizetype memoryBytes() const;
    const std::filesystem::path& cacheDirectory() const { return cacheDirectory_; }

    // "path|modified|size|pixelSize"; none when the file's attributes cannot be read.
    static std::optional<std::string> cacheKey(const std::filesystem::path& file, int maxPixelSize);
    static std::optional<Thumbnail> imageThumbnail(const std::filesystem::path& file, int maxPixelSize);
    static std::optional<Thumbnail> videoThumbnail(const std::filesystem::path& file, int maxPixelSize);
    static std::optional<Thumbnail> fileIcon(const std::filesystem::path& file, int maxPixelSize);
    static std::optional<QSize> pixelSize(const std::filesystem::path& file);

private:
    void rememberLocked(const Thumbnail& thumbnail, const std::string& key);
    std::optional<Thumbnail> madeImage(const std::filesystem::path& file, int maxPixelSize) const;

    const std::filesystem::path cacheDirectory_;
    const std::filesystem::path pictureProgram_;
    mutable std::mutex mutex_;
    std::unordered_map<std::string, Thumbnail> memory_;
    // Each key once, oldest remembered first.
    std::vector<std::string> order_;
    qsizetype memoryBytes_ = 0;
};

} // namespace orvane
