/*
 * Decodes a whole note into memory and plays it from a buffer through an audio sink. A playback is
 * built up locally and becomes the current one only after the sink has started, so a throw on the
 * way leaves nothing playing. The natural end arrives as a sink state change and is handled later
 * from the event loop, while stopping by hand takes effect at once.
 */
#include "OrvaneSystem/Media/NotePlayer.h"

#include "OrvaneSystem/Media/AudioDecoding.h"

#include <QAudioSink>
#include <QBuffer>
#include <QCoreApplication>
#include <QMediaDevices>

namespace orvane {

// Members are destroyed in reverse order, so the sink goes before the buffer it reads from.
struct NotePlayer::Playback {
    QByteArray samples;
    QBuffer buffer;
    std::unique_ptr<QAudioSink> sink;
};

NotePlayer::NotePlayer() = default;

NotePlayer::~NotePlayer() { stop(); }

void NotePlayer::play(const std::filesystem::path& file) {
    stop();
    auto playback = std::make_unique<Playback>();
    const auto rate = decodeMonoAudio(file, std::nullopt, [&](const std::int16_t* samples, std::size_t count) {
        playback->samples.append(reinterpret_cast<const char*>(samples), qsizetype(count * sizeof(std::int16_t)));
        return true;
    });
    if (!rate) throw NotePlayerError("The note could not be read.");
    const QAudioDevice output = QMediaDevices::defaultAudioOutput();
    if (output.isNull()) throw NotePlayerError("No sound output is available.");
    QAudioFormat format;
    format.setSampleRate(*rate);
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Int16);
    playback->buffer.setData(playback->samples);
    playback->buffer.open(QIODevice::ReadOnly);
    playback->sink = std::make_unique<QAudioSink>(output, format);
    // The sink goes idle once it has played everything the buffer held; an idle sink with sound
    // still to come is only waiting for it.
    QObject::connect(playback->sink.get(), &QAudioSink::stateChanged, playback->sink.get(),
                     [this, buffer = &playback->buffer](QAudio::State state) {
                         if (state == QAudio::IdleState && buffer->atEnd()) finished();
                     });
    playback->sink->start(&playback->buffer);
    // An underrun only means the sink is short of data for the moment, so it does not count as a
    // failure.
    if (playback->sink->error() != QAudio::NoError && playback->sink->error() != QAudio::UnderrunError)
        throw NotePlayerError("The note could not be played.");
    playback_ = std::move(playback);
    playingURL_ = file;
    ++generation_;
}

// Queues the end of the current playback. If playback 3 ends and playback 4 starts before the
// queued call runs, 3 no longer matches `generation_` and the call does nothing.
void NotePlayer::finished() {
    // Later: the sink is still inside its own signal.
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [this, alive = std::weak_ptr<bool>(alive_), ended = generation_] {
            // The weak pointer is tested first, because the player may be gone and its members
            // must not be touched then.
            if (!alive.lock() || generation_ != ended || !playback_) return;
            playback_.reset();
            playingURL_.reset();
            // Called last, with the state already cleared, so the handler may start another note.
            if (onFinish) onFinish();
        },
        Qt::QueuedConnection);
}

void NotePlayer::stop() {
    if (playback_) {
        // Disconnected first, so that no state change caused by stopping reaches the handler.
        playback_->sink->disconnect();
        playback_->sink->stop();
    }
    playback_.reset();
    playingURL_.reset();
}

} // namespace orvane
