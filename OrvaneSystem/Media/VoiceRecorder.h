#pragma once
#include "OrvaneSystem/Media/AudioCapture.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

namespace orvane {

class AacFileWriter;
class Clock;

// Records one voice note at a time into an AAC file (.m4a, mono, 44,100 Hz) of at most a minute,
// with the input level for a meter. Lives on the main thread.
class VoiceRecorder {
public:
    enum class Permission { granted, denied };
    using CaptureFactory = std::function<std::unique_ptr<AudioCapture>()>;

    static constexpr double maxDuration = 60;

    // Desktop Linux asks no per-application consent for the microphone: an application the user
    // runs may record when there is an input to record from, and cannot when there is none.
    static Permission permission();

    // The desktop's default microphone and the system clock.
    VoiceRecorder();
    VoiceRecorder(CaptureFactory capture, std::shared_ptr<const Clock> clock);
    ~VoiceRecorder();

    bool isRecording() const;
    // Seconds since the recording started, at most a minute; 0 without one.
    double elapsed() const;
    // The input level from 0 to 1 (-50 dB and below to 0 dB); 0 when not recording.
    double level() const;

    // Ends a recording in progress (keeping its file), creates the file's folder and starts
    // recording into the file. Throws VoiceRecorderError; nothing is recorded then.
    void start(const std::filesystem::path& file);
    // Ends the recording in progress, keeping its file; its length in seconds (0 without one).
    // `onStop` is not called.
    double stop();
    // Ends the recording in progress and deletes its file.
    void cancel();

    // The audio length of a file in seconds; none when it has no readable audio.
    static std::optional<double> duration(const std::filesystem::path& file);

    // Called on the main thread when a recording ends by itself: at the limit, or when the file
    // can take no more. The recording still reads as started until `stop`.
    std::function<void()> onStop;

private:
    void receive(const std::int16_t* samples, std::size_t count);
    void endByItself();

    CaptureFactory makeCapture_;
    std::shared_ptr<const Clock> clock_;
    std::unique_ptr<AudioCapture> capture_;
    std::unique_ptr<AacFileWriter> writer_;
    std::optional<std::filesystem::path> file_;
    std::optional<double> startedAt_;
    std::int64_t recorded_ = 0; // samples written
    double power_ = 0;          // decibels of the latest samples
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

} // namespace orvane
