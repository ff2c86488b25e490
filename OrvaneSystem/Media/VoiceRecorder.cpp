/*
 * Records a voice note by passing microphone samples to an AAC writer until the caller stops it,
 * the length limit is reached or the file takes no more. Having a capture is what counts as
 * recording; the writer, path and start time are kept beside it. A recording that ends by itself
 * drops capture and writer but keeps path and start time, so stop() and cancel() still work
 * afterwards.
 */
#include "OrvaneSystem/Media/VoiceRecorder.h"

#include "OrvaneCore/Assistant/VoiceLevel.h"
#include "OrvaneCore/Support/Date.h"
#include "OrvaneSystem/Media/AacFileWriter.h"
#include "OrvaneSystem/Media/AudioDecoding.h"
#include "OrvaneSystem/Media/MicrophoneCapture.h"

#include <QCoreApplication>
#include <QMediaDevices>
#include <QMetaObject>

#include <algorithm>

namespace orvane {

namespace {
constexpr std::int64_t limitSamples = std::int64_t(VoiceRecorder::maxDuration) * AacFileWriter::sampleRate;
} // namespace

VoiceRecorder::VoiceRecorder()
    : VoiceRecorder([] { return std::make_unique<MicrophoneCapture>(); }, std::make_shared<SystemClock>()) {}

VoiceRecorder::VoiceRecorder(CaptureFactory capture, std::shared_ptr<const Clock> clock)
    : makeCapture_(std::move(capture)), clock_(std::move(clock)) {}

VoiceRecorder::~VoiceRecorder() { stop(); }

VoiceRecorder::Permission VoiceRecorder::permission() {
    return QMediaDevices::audioInputs().isEmpty() ? Permission::denied : Permission::granted;
}

bool VoiceRecorder::isRecording() const { return capture_ != nullptr; }

// Measured by the clock, not by samples written; the clamp keeps a clock set back from giving a
// negative length.
double VoiceRecorder::elapsed() const {
    if (!startedAt_) return 0;
    return std::clamp(clock_->now().secondsSince1970 - *startedAt_, 0.0, maxDuration);
}

double VoiceRecorder::level() const { return isRecording() ? VoiceLevel::meter(power_) : 0; }

void VoiceRecorder::start(const std::filesystem::path& file) {
    stop();
    std::error_code error;
    if (!file.parent_path().empty()) std::filesystem::create_directories(file.parent_path(), error);
    if (error) throw VoiceRecorderError("The folder for the note could not be made: " + error.message());
    // The microphone first: without one, a file already at that place stays as it was.
    try {
        // Samples that arrive before the writer exists are dropped by receive().
        capture_ = makeCapture_();
        capture_->start([this](const std::int16_t* samples, std::size_t count) { receive(samples, count); });
        writer_ = std::make_unique<AacFileWriter>(file);
    } catch (const std::runtime_error& failure) {
        if (capture_) capture_->stop();
        capture_.reset();
        throw VoiceRecorderError(failure.what());
    }
    // Set only once everything has started, so cancel() after a failed start has no file to
    // delete.
    file_ = file;
    startedAt_ = clock_->now().secondsSince1970;
    recorded_ = 0;
    power_ = VoiceLevel::silenceDecibels;
}

void VoiceRecorder::receive(const std::int16_t* samples, std::size_t count) {
    if (!writer_) return;
    // Never negative, because no batch is written beyond it: with 100 samples left, a batch of 160
    // gives 100 and ends the note.
    const auto room = std::size_t(limitSamples - recorded_);
    const std::size_t taken = std::min(count, room);
    power_ = VoiceLevel::averagePower(samples, taken);
    try {
        writer_->write(samples, taken);
        recorded_ += std::int64_t(taken);
        if (recorded_ < limitSamples) return;
        writer_->finish();
    } catch (const AacFileWriterError&) {
        // The file takes no more: what it holds stays, as at the limit.
    }
    // Reached both at the limit and after a failed write.
    endByItself();
}

void VoiceRecorder::endByItself() {
    capture_->stop();
    capture_.reset();
    writer_.reset();
    // Later, on the main thread: the capture may still be inside its own call.
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [this, alive = std::weak_ptr<bool>(alive_)] {
            // The weak pointer is checked first, so a recorder destroyed before this queued call
            // runs is not touched.
            if (alive.lock() && onStop) onStop();
        },
        Qt::QueuedConnection);
}

double VoiceRecorder::stop() {
    // Read before the start time is cleared, after which elapsed() gives 0. The capture then stops
    // before the file is finished, so no samples follow its end.
    const double length = elapsed();
    if (capture_) capture_->stop();
    capture_.reset();
    if (writer_) {
        try {
            writer_->finish();
        } catch (const AacFileWriterError&) {
            // The note ends with what could be written.
        }
    }
    writer_.reset();
    file_.reset();
    startedAt_.reset();
    return length;
}

void VoiceRecorder::cancel() {
    // Copied first, because stop() clears the path.
    const auto file = file_;
    stop();
    std::error_code ignored;
    if (file) std::filesystem::remove(*file, ignored);
}

// Decodes the whole file and counts its samples: 40000 at a rate of 16000 make 2.5 seconds.
std::optional<double> VoiceRecorder::duration(const std::filesystem::path& file) {
    std::int64_t samples = 0;
    const auto rate = decodeMonoAudio(file, std::nullopt, [&](const std::int16_t*, std::size_t count) {
        samples += std::int64_t(count);
        return true;
    });
    if (!rate || *rate <= 0) return std::nullopt;
    return double(samples) / double(*rate);
}

} // namespace orvane
