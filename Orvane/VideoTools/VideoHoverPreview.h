#pragma once
#include "OrvaneCore/Model/LanternID.h"

#include <QMetaObject>

#include <memory>
#include <optional>

class QMediaPlayer;
class QVideoSink;

namespace layerkit {
class Layer;
}

namespace orvane {

struct Lantern;
class LanternLayer;

// Plays the recording the pointer rests on inside its card's picture, silently and in a loop; one
// at a time. Idle, every part is empty; previewing, every part is set. Main thread only.
class VideoHoverPreview {
public:
    VideoHoverPreview();
    ~VideoHoverPreview();
    VideoHoverPreview(const VideoHoverPreview&) = delete;
    VideoHoverPreview& operator=(const VideoHoverPreview&) = delete;

    // The lantern already previewed (or none while none is) changes nothing; any other ends the
    // running preview and, given a card and with motion welcome, plays its file in that card.
    void hover(const std::optional<Lantern>& lantern, LanternLayer* card);
    void stop();

    const std::optional<LanternID>& current() const { return current_; }
    QMediaPlayer* player() const { return player_.get(); }
    // Shows the frames over the card's still picture, cropped to fill it.
    const std::shared_ptr<layerkit::Layer>& playerLayer() const { return playerLayer_; }
    bool isLooping() const { return bool(loopObserver_); }

private:
    void play(const Lantern& lantern, LanternLayer& card);

    std::unique_ptr<QMediaPlayer> player_;
    std::unique_ptr<QVideoSink> sink_;
    std::shared_ptr<layerkit::Layer> playerLayer_;
    std::optional<LanternID> current_;
    QMetaObject::Connection loopObserver_;
};

} // namespace orvane
