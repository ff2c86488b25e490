#include "OrvaneSystem/Thumbnails/Thumbnailer.h"
#include "OrvaneCore/Support/OwnerOnly.h"

#include "OrvaneSystem/Imaging/ImageDecoding.h"
#include "OrvaneSystem/Media/VideoFrames.h"
#include "OrvaneSystem/Support/QtPath.h"
#include "OrvaneSystem/Thumbnails/PictureProcess.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QImageReader>
#include <QImageWriter>
#include <QSaveFile>

#include <sys/stat.h>

#include <charconv>

namespace orvane {

namespace {

// The shortest decimal that reads back to the same double, always with a fractional part.
std::string shortestDecimal(double value) {
    char buffer[64];
    auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    if (error != std::errc()) return "0.0";
    std::string text(buffer, end);
    if (text.find('.') == std::string::npos) text += ".0";
    return text;
}

bool startsWith(const std::string& text, const std::string& prefix) { return text.compare(0, prefix.size(), prefix) == 0; }

} // namespace

Thumbnailer::Thumbnailer(std::filesystem::path cacheDirectory, std::filesystem::path pictureProgram)
    : cacheDirectory_(std::move(cacheDirectory)), pictureProgram_([&] {
          // Where the program is missing (a build run without it), pictures are made here.
          std::error_code error;
          return std::filesystem::is_regular_file(pictureProgram, error) ? std::move(pictureProgram)
                                                                         : std::filesystem::path();
      }()) {}

std::optional<Thumbnail> Thumbnailer::madeImage(const std::filesystem::path& file, int maxPixelSize) const {
    if (pictureProgram_.empty()) return imageThumbnail(file, maxPixelSize);
    return PictureProcess::make(pictureProgram_, file, maxPixelSize);
}

std::optional<std::string> Thumbnailer::cacheKey(const std::filesystem::path& file, int maxPixelSize) {
    struct stat info {};
    if (::stat(file.c_str(), &info) != 0) return std::nullopt;
    double modified = double(info.st_mtim.tv_sec) + double(info.st_mtim.tv_nsec) / 1e9;
    return file.string() + "|" + shortestDecimal(modified) + "|" + std::to_string(info.st_size) + "|" +
           std::to_string(maxPixelSize);
}

std::filesystem::path Thumbnailer::cacheFileURL(const std::string& key) const {
    QByteArray digest = QCryptographicHash::hash(QByteArray::fromStdString(key), QCryptographicHash::Sha256);
    return cacheDirectory_ / (digest.toHex().toStdString() + ".png");
}

std::optional<Thumbnail> Thumbnailer::thumbnail(const std::filesystem::path& file, LanternKind kind,
                                                int maxPixelSize) {
    const auto key = cacheKey(file, maxPixelSize);
    {
        std::lock_guard lock(mutex_);
        if (key)
            if (auto hit = memory_.find(*key); hit != memory_.end()) return hit->second;
    }
    // Made outside the lock, so the cards of one list are decoded side by side and a hit never
    // waits behind someone else's screenshot; two requests for one file may then both make it
    // (the later one is kept).
    std::optional<Thumbnail> made;
    switch (kind) {
    case LanternKind::image:
        if (key) made = diskThumbnail(*key, file);
        if (!made) made = madeImage(file, maxPixelSize);
        break;
    case LanternKind::video: made = videoThumbnail(file, maxPixelSize); break;
    case LanternKind::file: {
        // The icon theme is the application's one, not made for workers side by side.
        std::lock_guard lock(mutex_);
        made = fileIcon(file, maxPixelSize);
        break;
    }
    }
    if (!made) return std::nullopt;
    if (key) {
        remember(*made, *key);
        if (kind == LanternKind::image) writeToDisk(*made, *key);
    }
    return made;
}

std::optional<Thumbnail> Thumbnailer::makeThumbnail(const std::filesystem::path& file, LanternKind kind,
                                                    int maxPixelSize) {
    switch (kind) {
    case LanternKind::image: return madeImage(file, maxPixelSize);
    case LanternKind::video: return videoThumbnail(file, maxPixelSize);
    case LanternKind::file: return std::nullopt;
    }
    return std::nullopt;
}

void Thumbnailer::forget(const std::filesystem::path& file) {
    std::string path = file.string();
    std::lock_guard lock(mutex_);
    std::erase_if(memory_, [&](const auto& entry) {
        if (!startsWith(entry.first, path)) return false;
        memoryBytes_ -= entry.second.image.sizeInBytes();
        return true;
    });
    std::erase_if(order_, [&](const std::string& key) { return startsWith(key, path); });
}

void Thumbnailer::discard(const std::filesystem::path& file, const std::vector<int>& maxPixelSizes) {
    forget(file);
    for (const int size : maxPixelSizes) {
        const auto key = cacheKey(file, size);
        if (!key) continue;
        std::error_code ignored;
        std::filesystem::remove(cacheFileURL(*key), ignored);
    }
}

void Thumbnailer::remember(const Thumbnail& thumbnail, const std::string& key) {
    std::lock_guard lock(mutex_);
    rememberLocked(thumbnail, key);
}

void Thumbnailer::rememberLocked(const Thumbnail& thumbnail, const std::string& key) {
    // A key made twice (two workers asked for one file) is remembered once, as the newest: were
    // it twice in the order, its older place would take the fresh picture with it.
    if (const auto kept = memory_.find(key); kept != memory_.end()) {
        memoryBytes_ -= kept->second.image.sizeInBytes();
        std::erase(order_, key);
    }
    memory_[key] = thumbnail;
    memoryBytes_ += thumbnail.image.sizeInBytes();
    order_.push_back(key);
    // By the order of remembering, not of use; the newest stays whatever its size.
    while (order_.size() > 1 && (order_.size() > memoryLimit || memoryBytes_ > memoryByteLimit)) {
        const auto oldest = memory_.find(order_.front());
        memoryBytes_ -= oldest->second.image.sizeInBytes();
        memory_.erase(oldest);
        order_.erase(order_.begin());
    }
}

std::optional<Thumbnail> Thumbnailer::diskThumbnail(const std::string& key, const std::filesystem::path& source) const {
    QImageReader reader(qtPath(cacheFileURL(key)), "png");
    QImage image = reader.read();
    if (image.isNull()) return std::nullopt;
    image = image.convertToFormat(QImage::Format_RGBA8888_Premultiplied);
    // The key carries the source's modification date, size and the pixel size, so the file
    // needs no other check.
    QSize original = pixelSize(source).value_or(image.size());
    return Thumbnail{image, original, std::nullopt};
}

void Thumbnailer::writeToDisk(const Thumbnail& thumbnail, const std::string& key) const {
    OwnerOnly::makeFolders(cacheDirectory_);
    // Written aside and renamed into place: two writers of one key, or a reader meanwhile, never
    // meet half a file. A failed write only costs a decode after the next start: the thumbnail is
    // still in memory.
    QSaveFile target(qtPath(cacheFileURL(key)));
    if (!target.open(QIODevice::WriteOnly)) return;
    QImageWriter writer(&target, "png");
    if (writer.write(thumbnail.image)) target.commit();
}

std::unordered_map<std::string, Thumbnail> Thumbnailer::memory() const {
    std::lock_guard lock(mutex_);
    return memory_;
}

std::vector<std::string> Thumbnailer::order() const {
    std::lock_guard lock(mutex_);
    return order_;
}

qsizetype Thumbnailer::memoryBytes() const {
    std::lock_guard lock(mutex_);
    return memoryBytes_;
}

std::optional<QSize> Thumbnailer::pixelSize(const std::filesystem::path& file) { return storedPixelSize(file); }

std::optional<Thumbnail> Thumbnailer::imageThumbnail(const std::filesystem::path& file, int maxPixelSize) {
    auto image = decodeScaledImage(file, maxPixelSize);
    if (!image) return std::nullopt;
    QSize original = pixelSize(file).value_or(image->size());
    return Thumbnail{*image, original, std::nullopt};
}

std::optional<Thumbnail> Thumbnailer::videoThumbnail(const std::filesystem::path& file, int maxPixelSize) {
    auto frame = readVideoFrame(file, 0.1, maxPixelSize);
    if (!frame) return std::nullopt;
    return Thumbnail{frame->image, frame->naturalSize.value_or(frame->image.size()), frame->duration};
}

} // namespace orvane
