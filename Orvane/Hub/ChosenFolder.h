#pragma once
#include <filesystem>
#include <mutex>
#include <optional>

namespace orvane {

// The Inbox folder the user chose, behind a lock: the hub writes it on the main thread while the
// capture services, the termination path and the signal thread read it.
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

private:
    mutable std::mutex lock_;
    std::optional<std::filesystem::path> value_;
};

} // namespace orvane
