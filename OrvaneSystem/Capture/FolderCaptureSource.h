#pragma once
#include "OrvaneCore/Model/CaptureSource.h"
#include "OrvaneCore/Support/Date.h"
#include "OrvaneSystem/Support/WatchQueue.h"

#include <filesystem>
#include <functional>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace orvane {

// Watches one folder and reports each new capture file in it as a CaptureEvent. Changes of the
// folder's entries (inotify) start a debounced rescan of its listing; the new files are the names
// that were not in the previous listing. A steady stream of changes still gets its scan at most
// `longestDelay` after the first of them. Outside the screenshot folder a file is reported only
// once it is completely written, looked at again every 0.5 s and given up 600 s after its first
// incomplete look. In the screenshot folder a file is reported at its first look, unless it is
// empty or cut short (some tools make the file first and fill it in place a moment later): then
// at its next close with other bytes, and each later close with other bytes, until it is whole,
// is reported as a rewrite; it is given up 600 s after its first look. A folder that is missing
// (deleted, moved away, not made yet) is waited for: its nearest existing ancestor is watched
// until the folder is there again, and then the files created in it since the last listing of
// the old one (or since `startedAt`) are new, less those `alreadyTaken` claims. All state lives on
// the source's own serial queue.
class FolderCaptureSource final : public CaptureSource {
public:
    struct Options {
        // Images must carry the screen-capture mark and recordings a date-and-time name.
        bool requireScreenCaptureAttribute = false;
        bool includeRecordings = true;
        // Written into every event; `screenshotFolder` also reports files without waiting for completeness.
        LanternSource source = LanternSource::screenshotFolder;
    };
    // Called on the source's queue once per reported file, just before its event.
    using OriginFor = std::function<CaptureOrigin(const std::filesystem::path& file)>;
    // Whether a file the first scan finds (with its creation time) is already the owner's, so not
    // new; called on the source's queue. Empty: every file created since `startedAt` is new.
    using AlreadyTaken = std::function<bool(const std::filesystem::path& file, Date created)>;

    static constexpr double debounceInterval = 0.2;
    // The most a burst of changes puts its scan off, counted from its first change.
    static constexpr double longestDelay = 1.0;

    // The first scan reports the files created since `startedAt` that `alreadyTaken` does not claim.
    FolderCaptureSource(std::filesystem::path folder, Options options, Date startedAt, OriginFor originFor,
                        AlreadyTaken alreadyTaken = {});
    // With the queue and the clock to use (tests drive both).
    FolderCaptureSource(std::filesystem::path folder, Options options, Date startedAt, OriginFor originFor,
                        AlreadyTaken alreadyTaken, std::shared_ptr<WatchQueue> queue, const Clock& clock);
    ~FolderCaptureSource() override;
    FolderCaptureSource(const FolderCaptureSource&) = delete;
    FolderCaptureSource& operator=(const FolderCaptureSource&) = delete;

    // The stream made with the source on the first call (so nothing found before is lost); a new
    // subscription on later calls.
    AsyncStream<CaptureEvent> events() override;
    AsyncStream<std::filesystem::path> rewrites() override;
    AsyncStream<bool> presence() override;
    // Submits the start of watching to the queue and returns at once. Does nothing once stopped.
    void start() override;
    // Ends watching on the queue, waiting for it (never call it from the queue), then ends `events`.
    // A scan still to run is not run: `unreportedSince` says since when its files were created.
    void stop() override;
    std::optional<Date> unreportedSince() const override;

    // When the file was created, as the scans judge it: its birth time where the file system keeps
    // one, else its last change; none when it cannot be looked at.
    static std::optional<Date> createdAt(const std::filesystem::path& file);

    const std::filesystem::path& folder() const { return folder_; }

private:
    struct Unfinished {
        std::int64_t size;
        Date since;
    };
    // A screenshot-folder file found empty or cut short, as it was last seen.
    struct Unsettled {
        std::int64_t size;
        Date modified;
        Date since;
        bool reported; // hung already, at an earlier close
    };

    void beginWatching();
    void endWatching();
    void readNotifications();
    bool takeUpFolder();
    void report(bool present);
    void loseFolder();
    void lookForFolder();
    void scheduleScan();
    // `createdSince`: a first listing, which takes only the files created since then that
    // `alreadyTaken_` does not claim.
    void scan(std::optional<Date> createdSince);
    bool accepts(const std::filesystem::path& file) const;
    void consider(const std::filesystem::path& file);
    void scheduleRecheck();
    void recheckUnfinished();
    void revisitUnsettled();
    void yield(const std::filesystem::path& file);
    // On the queue, as watching ends.
    std::optional<Date> earliestUnreported() const;

    const std::filesystem::path folder_;
    const Options options_;
    const Date startedAt_;
    const OriginFor originFor_;
    const AlreadyTaken alreadyTaken_;
    std::shared_ptr<WatchQueue> queue_;
    const Clock& clock_;
    AsyncStreamPublisher<CaptureEvent> publisher_;
    AsyncStreamPublisher<std::filesystem::path> rewritten_;
    AsyncStreamPublisher<bool> presence_;
    std::optional<AsyncStream<CaptureEvent>> firstStream_;
    std::mutex streamMutex_;

    // Read and written on the queue only.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    bool stopped_ = false;
    int descriptor_ = -1;
    int folderWatch_ = -1;
    // While the folder is missing: the watch on its nearest existing ancestor, and that ancestor.
    int ancestorWatch_ = -1;
    std::filesystem::path ancestor_;
    std::optional<bool> reportedPresent_;
    // When the folder was last listed: a folder made again takes what was created since.
    Date listedAt_;
    std::set<std::string> known_;
    // The order in which names were first reported since the last scan, which tells apart files
    // created within one tick of the file times.
    std::map<std::string, std::uint64_t> seenOrder_;
    std::uint64_t nextSeen_ = 0;
    std::optional<WatchQueue::Token> pending_;
    // The first change of the burst the pending scan waits for.
    Date burstStartedAt_;
    bool scanning_ = false;
    bool missedWhileScanning_ = false;
    // What the scan under way found, published when it ends.
    std::vector<CaptureEvent> gathered_;
    std::map<std::filesystem::path, Unfinished> unfinished_;
    std::map<std::filesystem::path, Unsettled> unsettled_;
    std::optional<WatchQueue::Token> recheck_;
    bool listedOnce_ = false;
    // Written by `stop` on the queue, read after it.
    std::optional<Date> unreportedSince_;
};

} // namespace orvane
