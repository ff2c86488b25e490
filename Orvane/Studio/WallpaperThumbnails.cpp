/*
 * Paints one small picture per wallpaper in the background, keeps it, and hands it to those who
 * asked. A request is answered at once from the stored image, or it waits on the entry and starts
 * a painting if none is running; finished then stores the result and calls the waiters.
 */
#include "Orvane/Studio/WallpaperThumbnails.h"

#include "Orvane/Studio/WallpaperPainter.h"
#include "Orvane/Tools/BackgroundWork.h"

#include <QCoreApplication>
#include <QPainter>

namespace orvane {

WallpaperThumbnails& WallpaperThumbnails::shared() {
    static WallpaperThumbnails thumbnails;
    return thumbnails;
}

// Gives the wallpaper's position in the list of cases, which is also its slot in entries_; a value
// not listed falls back to slot 0.
std::size_t WallpaperThumbnails::index(BrandWallpaper wallpaper) {
    for (std::size_t i = 0; i < RawCases<BrandWallpaper>::cases.size(); ++i)
        if (RawCases<BrandWallpaper>::cases[i].first == wallpaper) return i;
    return 0;
}

const std::optional<QImage>& WallpaperThumbnails::cached(BrandWallpaper wallpaper) const {
    return entries_[index(wallpaper)].image;
}

int WallpaperThumbnails::paintings(BrandWallpaper wallpaper) const { return entries_[index(wallpaper)].paintings; }

void WallpaperThumbnails::request(BrandWallpaper wallpaper, QObject* receiver, std::function<void(const QImage&)> done) {
    Entry& entry = entries_[index(wallpaper)];
    if (entry.image) {
        if (done) done(*entry.image);
        return;
    }
    // Queued before the check below, so a request made during a painting shares its result.
    entry.waiters.push_back({receiver, std::move(done)});
    if (entry.painting) return;
    entry.painting = true;
    ++entry.paintings;
    // Behind whatever the user waits for: the swatches show their flat colour meanwhile.
    runInBackground(
        [this, wallpaper] {
            std::optional<QImage> image = paint(wallpaper);
            // Posted to the application object's thread, so the worker itself never touches the
            // entries.
            QMetaObject::invokeMethod(
                QCoreApplication::instance(), [this, wallpaper, image = std::move(image)] { finished(wallpaper, image); },
                Qt::QueuedConnection);
        },
        -1);
}

void WallpaperThumbnails::finished(BrandWallpaper wallpaper, std::optional<QImage> image) {
    Entry& entry = entries_[index(wallpaper)];
    entry.painting = false;
    entry.image = std::move(image);
    // Taken out before any callback runs, so a callback that makes a new request can't disturb the
    // loop.
    std::vector<Waiter> waiters = std::move(entry.waiters);
    entry.waiters.clear();
    if (!entry.image) return; // the swatches keep their flat colour; the next request paints again
    for (Waiter& waiter : waiters)
        if (waiter.receiver && waiter.done) waiter.done(*entry.image);
}

std::optional<QImage> WallpaperThumbnails::paint(BrandWallpaper wallpaper) {
    QImage image(width, height, QImage::Format_RGBA8888_Premultiplied);
    if (image.isNull()) return std::nullopt;
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // The painter draws with y up, from the ground edge to the top of the sky.
    painter.translate(0, height);
    // Together with the shift, this puts y = 0 on the bottom edge and y = height on the top.
    painter.scale(1, -1);
    paintWallpaper(wallpaper, 1, painter, width, height);
    painter.end();
    return image;
}

} // namespace orvane
