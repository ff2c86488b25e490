#pragma once
#include "OrvaneSystem/Media/AudioCapture.h"

#include <QAudioDevice>

#include <memory>
#include <optional>

class QAudioSource;

namespace orvane {

// The desktop's audio input through Qt Multimedia (PulseAudio or PipeWire's PulseAudio server).
class MicrophoneCapture final : public AudioCapture {
public:
    // The desktop's default input at the time of `start`.
    MicrophoneCapture();
    explicit MicrophoneCapture(QAudioDevice device);
    ~MicrophoneCapture() override;

    void start(Samples samples) override;
    void stop() override;

private:
    std::optional<QAudioDevice> chosen_;
    std::unique_ptr<QAudioSource> source_;
    Samples samples_;
    QByteArray partial_; // an odd byte of a sample cut between two reads
};

} // namespace orvane
