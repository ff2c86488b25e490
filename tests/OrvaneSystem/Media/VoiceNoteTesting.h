#pragma once
// What the voice-note tests share: sound made on the spot, a capture the test feeds by hand, a
// clock it moves, and ffprobe's view of a file.
#include "OrvaneCore/Support/Date.h"
#include "OrvaneSystem/Media/AudioCapture.h"
#include "OrvaneSystem/Media/AudioDecoding.h"

#include <QProcess>
#include <QStringList>

#include <cmath>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace orvane::testing {

using Pcm = std::vector<std::int16_t>;

// The samples of a sound file, mono at 44,100 Hz.
inline Pcm samplesOf(const std::filesystem::path& file) {
    Pcm pcm;
    decodeMonoAudio(file, 44100, [&](const std::int16_t* s, std::size_t n) {
        pcm.insert(pcm.end(), s, s + n);
        return true;
    });
    return pcm;
}

inline Pcm silence(double seconds) { return Pcm(std::size_t(seconds * 44100), 0); }

inline Pcm tone(double seconds, double hertz = 440) {
    Pcm pcm(std::size_t(seconds * 44100));
    for (std::size_t i = 0; i < pcm.size(); ++i) pcm[i] = std::int16_t(12000 * std::sin(2 * M_PI * hertz * double(i) / 44100));
    return pcm;
}

// espeak-ng's American voice saying the words into a WAV file.
inline bool speak(const std::string& words, const std::filesystem::path& wav) {
    return QProcess::execute("espeak-ng", {"-v", "en-us", "-w", QString::fromStdString(wav.string()),
                                           QString::fromStdString(words)}) == 0;
}

// ffprobe's facts of the first audio stream and the file: codec_name, sample_rate, channels, duration.
inline std::map<std::string, std::string> probe(const std::filesystem::path& file) {
    QProcess ffprobe;
    ffprobe.start("ffprobe", {"-v", "error", "-select_streams", "a:0", "-show_entries",
                              "stream=codec_name,sample_rate,channels:format=duration", "-of", "default=nw=1",
                              QString::fromStdString(file.string())});
    ffprobe.waitForFinished();
    std::map<std::string, std::string> facts;
    for (const QString& line : QString::fromUtf8(ffprobe.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts)) {
        const auto eq = line.indexOf('=');
        if (eq > 0) facts[line.left(eq).toStdString()] = line.mid(eq + 1).toStdString();
    }
    return facts;
}

// A capture that hands over whatever the test feeds it.
class FedCapture final : public AudioCapture {
public:
    ~FedCapture() override { *alive_ = false; }
    void start(Samples samples) override { samples_ = std::move(samples); }
    void stop() override { samples_ = nullptr; }
    bool running() const { return samples_ != nullptr; }
    // False once the recorder destroyed this capture, which it may do inside a delivery.
    std::shared_ptr<const bool> alive() const { return alive_; }

    // In chunks of a tenth of a second, as a microphone would; stops when the recorder does. A
    // recorder that stops destroys its capture inside the delivery: nothing of it is read after.
    void feed(const Pcm& pcm) {
        const std::shared_ptr<bool> alive = alive_;
        for (std::size_t at = 0; at < pcm.size() && *alive && samples_; at += 4410) {
            const Samples deliver = samples_;
            deliver(pcm.data() + at, std::min<std::size_t>(4410, pcm.size() - at));
        }
    }

private:
    Samples samples_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

class MovedClock final : public Clock {
public:
    Date now() const override { return Date{seconds}; }
    double seconds = 1000;
};

} // namespace orvane::testing
