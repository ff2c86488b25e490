#include "OrvaneSystem/Media/MicrophoneCapture.h"

#include "OrvaneSystem/Media/AacFileWriter.h"

#include <QAudioSource>
#include <QMediaDevices>

#include <algorithm>

namespace orvane {

namespace {

QAudioFormat voiceFormat() {
    QAudioFormat format;
    format.setSampleRate(AacFileWriter::sampleRate);
    format.setChannelCount(AacFileWriter::channels);
    format.setSampleFormat(QAudioFormat::Int16);
    return format;
}

// Opening a stream on an input the audio server no longer has never returns, so only inputs
// the server lists now are opened.
bool isListed(const QAudioDevice& device) {
    const auto inputs = QMediaDevices::audioInputs();
    return std::any_of(inputs.begin(), inputs.end(), [&](const QAudioDevice& d) { return d.id() == device.id(); });
}

} // namespace

MicrophoneCapture::MicrophoneCapture() = default;

MicrophoneCapture::MicrophoneCapture(QAudioDevice device) : chosen_(std::move(device)) {}

MicrophoneCapture::~MicrophoneCapture() { stop(); }

void MicrophoneCapture::start(Samples samples) {
    stop();
    const QAudioDevice device = chosen_.value_or(QMediaDevices::defaultAudioInput());
    if (device.isNull() || !isListed(device)) throw VoiceRecorderError("No microphone is available.");
    if (!device.isFormatSupported(voiceFormat()))
        throw VoiceRecorderError("The microphone cannot record mono sound at 44,100 Hz.");
    auto source = std::make_unique<QAudioSource>(device, voiceFormat());
    QIODevice* input = source->start();
    if (!input || source->error() != QAudio::NoError) throw VoiceRecorderError("The microphone could not be opened.");
    samples_ = std::move(samples);
    QObject::connect(input, &QIODevice::readyRead, input, [this, input] {
        partial_ += input->readAll();
        const auto whole = partial_.size() / qsizetype(sizeof(std::int16_t));
        if (whole == 0) return;
        const QByteArray chunk = partial_.left(whole * qsizetype(sizeof(std::int16_t)));
        partial_.remove(0, chunk.size());
        // The receiver may stop the capture from inside the call.
        if (const Samples deliver = samples_) deliver(reinterpret_cast<const std::int16_t*>(chunk.constData()), std::size_t(whole));
    });
    source_ = std::move(source);
}

void MicrophoneCapture::stop() {
    samples_ = nullptr;
    partial_.clear();
    if (!source_) return;
    source_->stop();
    // Stopping may come from inside the input's own signal, so it goes once that is over.
    source_.release()->deleteLater();
}

} // namespace orvane
