#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>

namespace orvane {

class NotePlayerError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Plays one voice note at a time through the desktop's audio output (Qt Multimedia), the sound
// decoded by FFmpeg. Lives on the main thread.
class NotePlayer {
public:
    NotePlayer();
    ~NotePlayer();

    // Stops what plays and plays the file; throws when it cannot be played (nothing plays then).
    void play(const std::filesystem::path& file);
    // Stops what plays; `onFinish` is not called.
    void stop();

    const std::optional<std::filesystem::path>& playingURL() const { return playingURL_; }

    // Called on the main thread when a note has played to its end, after `playingURL` is cleared.
    std::function<void()> onFinish;

private:
    struct Playback;
    void finished();

    std::unique_ptr<Playback> playback_;
    std::optional<std::filesystem::path> playingURL_;
    std::uint64_t generation_ = 0; // which playback an end belongs to
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

} // namespace orvane
