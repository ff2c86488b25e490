#pragma once
#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace orvane {

// The Inbox folder the user chose, behind a lock: the hub writes it on the main thread while the
// capture services, the termination path and the signal thread read it. It also serialises the
// changes to the system screenshot settings: every Inbox controller holds `holdSettings` for its
// life and reads the folder inside it, so the restore a termination signal makes never runs in
// the middle of a takeover, and once that restore is done no takeover follows it.
class ChosenFolder {
public:
    std::optional<std::filesystem::path> value() const {
        std::lock_guard guard(lock_);
        return value_;
    }
    void setValue(std::optional<std::filesystem::path> folder) {
        std::lock_guard guard(lock_);
        value_ = std::move(folder);
    }

    // Recursive: a controller made while the same thread holds another (a change that makes the hub
    // look at its folders) must not wait for itself.
    std::unique_lock<std::recursive_mutex> holdSettings() const { return std::unique_lock(settings_); }
    // Called, holding the settings, after the restore that ends the process.
    void endTakeovers() { takeoversEnded_ = true; }
    bool takeoversEnded() const { return takeoversEnded_; }

    // The folder a stored bookmark names (the folder's path: a folder on Linux has no bookmark that
    // follows it when moved), standardized; none without a bookmark, and none, told through
    // `notice`, when the folder is gone.
    static std::optional<std::filesystem::path> resolve(const std::optional<std::vector<std::uint8_t>>& bookmark,
                                                        const std::function<void(const std::string&)>& notice);

private:
    mutable std::mutex lock_;
    std::optional<std::filesystem::path> value_;
    mutable std::recursive_mutex settings_;
    std::atomic<bool> takeoversEnded_{false};
};

} // namespace orvane
