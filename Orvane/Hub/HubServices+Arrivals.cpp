#include "Orvane/Hub/HubServices.h"

#include "Orvane/App/AppEnvironment.h"
#include "Orvane/Strip/FlyInAnimator.h"
#include "OrvaneSystem/Media/SoundEffects.h"
#include "OrvaneSystem/Thumbnails/Thumbnailer.h"

namespace orvane {

void HubServices::addArrivals(HubServices& s, AppEnvironment& environment) {
    s.flyer = std::make_shared<FlyInAnimator>();
    // Made the first time a sound plays, in the caches: the application makes them itself.
    auto sounds = std::make_shared<SoundEffects>(environment.directories().caches / "Sounds");
    s.playSound = [sounds](const std::string& name, double volume) { return sounds->play(name, volume); };
    // No screen of an X server reports a camera housing.
    s.notchRect = [](const QScreen&) -> std::optional<QRectF> { return std::nullopt; };
    Thumbnailer* thumbnailer = &environment.thumbnailer();
    s.previewPicture = [thumbnailer](const std::filesystem::path& file, int size) -> std::optional<QImage> {
        const auto made = thumbnailer->makeThumbnail(file, LanternKind::image, size);
        if (!made) return std::nullopt;
        return made->image;
    };
}

} // namespace orvane
