#pragma once
#include <cstdint>
#include <exception>
#include <filesystem>
#include <vector>

namespace orvane {

// The store's own failures; repository and file-system errors pass through unchanged.
// It carries no message: the application words each case for the user.
class LanternStoreError : public std::exception {
public:
    enum class Kind { trashFailed, tooManyPins, fileMissing, cannotSnoozePinned, unknownLantern };

    static LanternStoreError trashFailed(std::vector<std::filesystem::path> urls) {
        LanternStoreError e(Kind::trashFailed);
        e.urls_ = std::move(urls);
        return e;
    }
    static LanternStoreError tooManyPins(std::int64_t limit) {
        LanternStoreError e(Kind::tooManyPins);
        e.limit_ = limit;
        return e;
    }
    static LanternStoreError fileMissing(std::filesystem::path url) {
        LanternStoreError e(Kind::fileMissing);
        e.urls_ = {std::move(url)};
        return e;
    }
    static LanternStoreError cannotSnoozePinned() { return LanternStoreError(Kind::cannotSnoozePinned); }
    static LanternStoreError unknownLantern() { return LanternStoreError(Kind::unknownLantern); }

    Kind kind() const { return kind_; }
    // The files that could not be trashed (trashFailed).
    const std::vector<std::filesystem::path>& urls() const { return urls_; }
    // The missing file (fileMissing).
    std::filesystem::path url() const { return urls_.empty() ? std::filesystem::path() : urls_.front(); }
    // The pin limit that applied (tooManyPins).
    std::int64_t limit() const { return limit_; }

    const char* what() const noexcept override;

    friend bool operator==(const LanternStoreError& a, const LanternStoreError& b) {
        return a.kind_ == b.kind_ && a.urls_ == b.urls_ && a.limit_ == b.limit_;
    }

private:
    explicit LanternStoreError(Kind kind) : kind_(kind) {}
    Kind kind_;
    std::vector<std::filesystem::path> urls_;
    std::int64_t limit_ = 0;
};

} // namespace orvane
