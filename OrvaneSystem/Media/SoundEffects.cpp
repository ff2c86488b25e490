#include "OrvaneSystem/Media/SoundEffects.h"
#include "OrvaneCore/Support/OwnerOnly.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QSaveFile>
#include <QSoundEffect>
#include <QUrl>

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <vector>

namespace orvane {

namespace {

// A sound as samples of -1 … 1 over its length in seconds.
struct Synth {
    double seconds;
    std::function<double(double t)> sample;
};

// A soft drop: a sine gliding down from 620 to 190 Hz under a quick decay.
const Synth pop{0.09, [](double t) {
                    const double phase = 2 * std::numbers::pi * (190 * t + (620 - 190) * (1 - std::exp(-t / 0.02)) * 0.02);
                    const double attack = std::min(1.0, t / 0.002);
                    return 0.8 * attack * std::exp(-t / 0.025) * std::sin(phase);
                }};

// A light glass ping: two high partials ringing down.
const Synth tink{0.16, [](double t) {
                     const double attack = std::min(1.0, t / 0.001);
                     const double ring = 0.55 * std::sin(2 * std::numbers::pi * 2637 * t) +
                                         0.25 * std::sin(2 * std::numbers::pi * 3951 * t);
                     return attack * std::exp(-t / 0.035) * ring;
                 }};

// A clear glass struck once: a bright fundamental with a slightly detuned partial beating against
// it, ringing out over half a second. What a watched region sounds when it has news.
const Synth glass{0.6, [](double t) {
                      const double attack = std::min(1.0, t / 0.002);
                      const double ring = 0.5 * std::sin(2 * std::numbers::pi * 1568 * t) +
                                          0.22 * std::sin(2 * std::numbers::pi * 3140 * t) +
                                          0.12 * std::sin(2 * std::numbers::pi * 4715 * t);
                      return 0.8 * attack * std::exp(-t / 0.18) * ring;
                  }};

// A short metallic ping, for when the glass cannot be had.
const Synth ping{0.35, [](double t) {
                     const double attack = std::min(1.0, t / 0.001);
                     return 0.7 * attack * std::exp(-t / 0.09) * std::sin(2 * std::numbers::pi * 1760 * t);
                 }};

void putLittleEndian(QByteArray& out, quint32 value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.append(char((value >> (8 * i)) & 0xff));
}

QByteArray encode(const Synth& synth) {
    const int count = int(std::lround(synth.seconds * SoundEffects::sampleRate));
    QByteArray samples;
    samples.reserve(count * 2);
    for (int i = 0; i < count; ++i) {
        const double value = std::clamp(synth.sample(double(i) / SoundEffects::sampleRate), -1.0, 1.0);
        putLittleEndian(samples, quint32(qint16(std::lround(value * 32767))) & 0xffff, 2);
    }
    QByteArray wav("RIFF");
    putLittleEndian(wav, quint32(36 + samples.size()), 4);
    wav.append("WAVEfmt ");
    putLittleEndian(wav, 16, 4);                          // the format chunk's size
    putLittleEndian(wav, 1, 2);                           // PCM
    putLittleEndian(wav, 1, 2);                           // mono
    putLittleEndian(wav, SoundEffects::sampleRate, 4);
    putLittleEndian(wav, SoundEffects::sampleRate * 2, 4); // bytes a second
    putLittleEndian(wav, 2, 2);                           // bytes a frame
    putLittleEndian(wav, 16, 2);                          // bits a sample
    wav.append("data");
    putLittleEndian(wav, quint32(samples.size()), 4);
    return wav + samples;
}

} // namespace

SoundEffects::SoundEffects(std::filesystem::path folder) : folder_(std::move(folder)) {}

// Qt 6.4's sample cache can hang the process's exit: its end holds the cache's lock while it waits
// for its loading thread, and a sound still being decoded there needs that lock to finish. So the
// sounds finish loading before they go; they are a few kilobytes, and the wait is bounded.
SoundEffects::~SoundEffects() {
    const QDeadlineTimer deadline(loadingWait);
    const auto loading = [this] {
        return std::ranges::any_of(effects_, [](const auto& named) { return named.second->status() == QSoundEffect::Loading; });
    };
    while (loading() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 10);
}

std::optional<QByteArray> SoundEffects::wav(std::string_view name) {
    if (name == "Pop") return encode(pop);
    if (name == "Tink") return encode(tink);
    if (name == "Glass") return encode(glass);
    if (name == "Ping") return encode(ping);
    return std::nullopt;
}

QSoundEffect* SoundEffects::effect(const std::string& name) {
    if (const auto found = effects_.find(name); found != effects_.end()) return found->second;
    const auto data = wav(name);
    if (!data) return nullptr;
    OwnerOnly::makeFolders(folder_);
    const std::filesystem::path file = folder_ / (name + ".wav");
    QSaveFile out(QString::fromStdString(file.string()));
    if (!out.open(QIODevice::WriteOnly) || out.write(*data) != data->size() || !out.commit()) return nullptr;
    auto* effect = new QSoundEffect(this);
    effect->setSource(QUrl::fromLocalFile(QString::fromStdString(file.string())));
    effects_.emplace(name, effect);
    return effect;
}

bool SoundEffects::play(const std::string& name, double volume) {
    QSoundEffect* sound = effect(name);
    if (!sound) return false;
    sound->setVolume(float(std::clamp(volume, 0.0, 1.0)));
    sound->play();
    return true;
}

} // namespace orvane
