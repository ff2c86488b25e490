#include "Orvane/VideoTools/VideoHoverPreview.h"

#include "LayerKit/Layers/Layer.h"
#include "Orvane/Layers/LanternLayer.h"
#include "OrvaneCore/Model/Lantern.h"
#include "OrvaneSystem/Desktop/MotionPreferences.h"

#include <QMediaPlayer>
#include <QUrl>
#include <QVideoFrame>
#include <QVideoSink>

namespace orvane {

VideoHoverPreview::VideoHoverPreview() = default;

VideoHoverPreview::~VideoHoverPreview() { stop(); }

void VideoHoverPreview::hover(const std::optional<Lantern>& lantern, LanternLayer* card) {
    const std::optional<LanternID> id = lantern ? std::optional(lantern->id) : std::nullopt;
    if (id == current_) return;
    stop();
    if (!lantern || !card) return;
    if (MotionPreferences::shared().reduceMotion()) return;
    play(*lantern, *card);
}

void VideoHoverPreview::play(const Lantern& lantern, LanternLayer& card) {
    current_ = lantern.id;
    // No audio output is given to the player: the preview is silent.
    player_ = std::make_unique<QMediaPlayer>();
    sink_ = std::make_unique<QVideoSink>();
    player_->setVideoSink(sink_.get());

    const layerkit::Layer& picture = *card.image();
    playerLayer_ = layerkit::Layer::make();
    playerLayer_->setContentsGravity(layerkit::ContentsGravity::resizeAspectFill);
    playerLayer_->setFrame(picture.bounds());
    playerLayer_->setCornerRadius(card.metrics().imageCornerRadius);
    playerLayer_->setMasksToBounds(true);
    card.image()->addSublayer(playerLayer_);

    // An undecodable frame leaves the still picture showing through.
    QObject::connect(sink_.get(), &QVideoSink::videoFrameChanged, sink_.get(),
                     [layer = playerLayer_](const QVideoFrame& frame) { layer->setContents(frame.toImage()); });
    // Restarting from inside the end's own signal makes this player run through its file again at
    // once, over and over without a frame; the restart waits for the next turn of the event loop.
    QMediaPlayer* player = player_.get();
    loopObserver_ = QObject::connect(player, &QMediaPlayer::mediaStatusChanged, player, [player](QMediaPlayer::MediaStatus status) {
        if (status != QMediaPlayer::EndOfMedia) return;
        QMetaObject::invokeMethod(
            player,
            [player] {
                player->setPosition(0);
                player->play();
            },
            Qt::QueuedConnection);
    });
    player_->setSource(QUrl::fromLocalFile(QString::fromStdString(lantern.fileURL.string())));
    player_->play();
}

void VideoHoverPreview::stop() {
    if (player_) player_->pause();
    if (playerLayer_) playerLayer_->removeFromSuperlayer();
    if (loopObserver_) QObject::disconnect(loopObserver_);
    loopObserver_ = {};
    player_.reset();
    sink_.reset();
    playerLayer_.reset();
    current_.reset();
}

} // namespace orvane
