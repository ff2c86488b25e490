#pragma once
#include "OrvaneCore/Brand/BrandWallpaper.h"

#include <QImage>
#include <QPointer>

#include <array>
#include <atomic>
#include <functional>
#include <optional>
#include <vector>

class QObject;

namespace orvane {

// The small pictures of the eight landscapes that the Paintings pane shows. Each is painted once
// for the whole run, away from the main thread, always at seed 1 so a landscape's swatch looks the
// same in every look, and kept until the application ends. A painting that fails is not kept: the
// next request paints again. Main thread only, except `paint`.
class WallpaperThumbnails final {
public:
    // Pixels: 110 × 62 points at twice the scale, the height of a painting swatch.
    static constexpr int width = 220, height = 124;

    static WallpaperThumbnails& shared();

    // The kept picture; none while it is not painted.
    const std::optional<QImage>& cached(BrandWallpaper wallpaper) const;
    // Gives the picture to `done` on the main thread while `receiver` lives: at once when kept,
    // else once painted. Requests that meet a painting under way wait for it instead of painting
    // again.
    void request(BrandWallpaper wallpaper, QObject* receiver, std::function<void(const QImage&)> done);
    // How many times the landscape was painted in this run.
    int paintings(BrandWallpaper wallpaper) const;

    // The landscape at seed 1 on a 220 × 124 premultiplied RGBA bitmap; none when the bitmap
    // cannot be made. Any thread.
    static std::optional<QImage> paint(BrandWallpaper wallpaper);

private:
    struct Waiter {
        QPointer<QObject> receiver;
        std::function<void(const QImage&)> done;
    };
    struct Entry {
        std::optional<QImage> image;
        bool painting = false;
        std::vector<Waiter> waiters;
        std::atomic<int> paintings{0};
    };
    static std::size_t index(BrandWallpaper wallpaper);
    void finished(BrandWallpaper wallpaper, std::optional<QImage> image);

    std::array<Entry, 8> entries_;
};

} // namespace orvane
