#include "OrvaneSystem/Capture/FolderCaptureSource.h"

#include "OrvaneCore/Model/FileCompleteness.h"
#include "OrvaneCore/Model/LanternKind.h"
#include "OrvaneSystem/Capture/ScreenCaptureAttributes.h"
#include "OrvaneSystem/Imaging/ImageDecoding.h"
#include "OrvaneSystem/Support/ThreadWatchQueue.h"

#include <algorithm>
#include <limits>
#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace orvane {

namespace fs = std::filesystem;

namespace {

const SystemClock systemClock;

fs::path standardized(const fs::path& folder) {
    std::string text = folder.lexically_normal().string();
    while (text.size() > 1 && text.back() == '/') text.pop_back();
    return text;
}

// Names in the folder that do not begin with "."; none when it cannot be listed.
std::optional<std::vector<std::string>> visibleNames(const fs::path& folder) {
    DIR* directory = ::opendir(folder.c_str());
    if (!directory) return std::nullopt;
    std::vector<std::string> names;
    while (const dirent* entry = ::readdir(directory))
        if (entry->d_name[0] != '.') names.emplace_back(entry->d_name);
    ::closedir(directory);
    return names;
}

// Status without following a symbolic link; the birth time where the file system keeps one,
// else the last modification.
struct Status {
    bool regular;
    Date created;
};

std::optional<Status> fileStatus(const fs::path& path) {
    struct statx info {};
    if (::statx(AT_FDCWD, path.c_str(), AT_SYMLINK_NOFOLLOW, STATX_TYPE | STATX_BTIME | STATX_MTIME, &info) != 0) return std::nullopt;
    const statx_timestamp& stamp = (info.stx_mask & STATX_BTIME) ? info.stx_btime : info.stx_mtime;
    return Status{S_ISREG(info.stx_mode), Date{static_cast<double>(stamp.tv_sec) + stamp.tv_nsec / 1e9}};
}

std::string extensionOf(const fs::path& file) {
    std::string extension = file.extension().string();
    return extension.empty() ? extension : extension.substr(1);
}

// A screenshot-folder file as one look finds it: its size, its last change, and whether it is
// settled: not empty, and where its kind ends in a mark of its own, either whole by that mark or
// a picture that decodes all the same (a tool may write bytes after the end chunk of a PNG).
struct Look {
    std::int64_t size;
    Date modified;
    bool settled;
};

std::optional<Look> lookAt(const fs::path& file) {
    struct statx info {};
    if (::statx(AT_FDCWD, file.c_str(), AT_SYMLINK_NOFOLLOW, STATX_TYPE | STATX_SIZE | STATX_MTIME, &info) != 0 ||
        !S_ISREG(info.stx_mode))
        return std::nullopt;
    const auto size = static_cast<std::int64_t>(info.stx_size);
    Look look{size, Date{static_cast<double>(info.stx_mtime.tv_sec) + info.stx_mtime.tv_nsec / 1e9}, size > 0};
    const std::string extension = extensionOf(file);
    if (!look.settled || !FileCompleteness::hasEndMark(extension)) return look;
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return look;
    look.settled = FileCompleteness::isComplete(extension, size, std::nullopt, [fd](std::int64_t offset, std::int64_t length) {
        std::vector<std::uint8_t> bytes;
        if (offset < 0 || length <= 0) return bytes;
        bytes.resize(static_cast<std::size_t>(length));
        const ssize_t got = ::pread(fd, bytes.data(), bytes.size(), offset);
        bytes.resize(got > 0 ? static_cast<std::size_t>(got) : 0);
        return bytes;
    });
    ::close(fd);
    // Only a file without its end mark costs a decode, and on the watch queue, not the main thread.
    if (!look.settled) look.settled = decodeFullImage(file).has_value();
    return look;
}

} // namespace

FolderCaptureSource::FolderCaptureSource(fs::path folder, Options options, Date startedAt, OriginFor originFor,
                                         AlreadyTaken alreadyTaken)
    : FolderCaptureSource(std::move(folder), options, startedAt, std::move(originFor), std::move(alreadyTaken),
                          std::make_shared<ThreadWatchQueue>("folder-watch"), systemClock) {}

FolderCaptureSource::FolderCaptureSource(fs::path folder, Options options, Date startedAt, OriginFor originFor,
                                         AlreadyTaken alreadyTaken, std::shared_ptr<WatchQueue> queue,
                                         const Clock& clock)
    : folder_(standardized(folder)), options_(options), startedAt_(startedAt), originFor_(std::move(originFor)),
      alreadyTaken_(std::move(alreadyTaken)), queue_(std::move(queue)), clock_(clock), listedAt_(startedAt) {
    firstStream_.emplace(publisher_.subscribe());
}

FolderCaptureSource::~FolderCaptureSource() {
    // Unlike a stop this keeps nothing open: the descriptor is closed and no queued item runs on.
    queue_->sync([this] {
        endWatching();
        *alive_ = false;
    });
    publisher_.finish();
    rewritten_.finish();
    presence_.finish();
}

AsyncStream<CaptureEvent> FolderCaptureSource::events() {
    std::lock_guard lock(streamMutex_);
    if (firstStream_) {
        auto stream = std::move(*firstStream_);
        firstStream_.reset();
        return stream;
    }
    return publisher_.subscribe();
}

AsyncStream<fs::path> FolderCaptureSource::rewrites() { return rewritten_.subscribe(); }

AsyncStream<bool> FolderCaptureSource::presence() { return presence_.subscribe(); }

void FolderCaptureSource::start() {
    queue_->async([this, alive = alive_] {
        if (*alive && !stopped_) beginWatching();
    });
}

void FolderCaptureSource::stop() {
    queue_->sync([this] {
        if (!stopped_) unreportedSince_ = earliestUnreported();
        endWatching();
        stopped_ = true;
    });
    publisher_.finish();
    rewritten_.finish();
    presence_.finish();
}

std::optional<Date> FolderCaptureSource::unreportedSince() const { return unreportedSince_; }

std::optional<Date> FolderCaptureSource::createdAt(const fs::path& file) {
    const auto status = fileStatus(file);
    if (!status) return std::nullopt;
    return status->created;
}

std::optional<Date> FolderCaptureSource::earliestUnreported() const {
    std::optional<Date> earliest;
    const auto take = [&](std::optional<Date> moment) {
        if (moment && (!earliest || *moment < *earliest)) earliest = moment;
    };
    // Never looked at (stopped before its start ran): everything since the start is still to see.
    if (!listedOnce_ && !reportedPresent_) take(startedAt_);
    // Changes came after the last listing; the files they brought were created since it.
    if (folderWatch_ >= 0 && (pending_ || missedWhileScanning_)) take(listedAt_);
    for (const auto& [file, entry] : unfinished_) take(createdAt(file));
    for (const auto& [file, entry] : unsettled_)
        if (!entry.reported) take(createdAt(file));
    return earliest;
}

void FolderCaptureSource::beginWatching() {
    if (descriptor_ >= 0) return;
    int fd = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (fd < 0) return;
    descriptor_ = fd;
    queue_->watch(fd, [this, alive = alive_] {
        if (*alive) readNotifications();
    });
    if (!takeUpFolder()) return lookForFolder();
    report(true);
    scan(startedAt_);
}

void FolderCaptureSource::report(bool present) {
    if (reportedPresent_ == present) return;
    reportedPresent_ = present;
    presence_.publish(present);
}

bool FolderCaptureSource::takeUpFolder() {
    // Tools that write a file in place announce its end with a close-write; the screenshot folder
    // reports files without a completeness check, so there the creation alone does not start a scan.
    std::uint32_t mask = IN_CLOSE_WRITE | IN_MOVED_TO | IN_MOVED_FROM | IN_DELETE | IN_DELETE_SELF | IN_MOVE_SELF | IN_ONLYDIR;
    if (options_.source != LanternSource::screenshotFolder) mask |= IN_CREATE;
    folderWatch_ = ::inotify_add_watch(descriptor_, folder_.c_str(), mask);
    return folderWatch_ >= 0;
}

void FolderCaptureSource::readNotifications() {
    alignas(inotify_event) char buffer[16 * 1024];
    bool changed = false;
    bool lost = false;
    bool lookAgain = false;
    // The name under the watched ancestor that leads to the folder.
    const std::string step = ancestorWatch_ >= 0 ? folder_.lexically_relative(ancestor_).begin()->string() : std::string();
    for (;;) {
        const ssize_t length = ::read(descriptor_, buffer, sizeof buffer);
        if (length <= 0) break;
        for (ssize_t at = 0; at < length;) {
            const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
            at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
            const std::uint32_t mask = event->mask;
            // Events may have been dropped: the folder's state is looked at afresh.
            if (mask & IN_Q_OVERFLOW) {
                changed = true;
                lookAgain = true;
            } else if (folderWatch_ >= 0 && event->wd == folderWatch_) {
                if (mask & (IN_DELETE_SELF | IN_MOVE_SELF | IN_IGNORED | IN_UNMOUNT)) lost = true;
                else changed = true;
                if (event->len > 0 && (mask & (IN_CREATE | IN_CLOSE_WRITE | IN_MOVED_TO)))
                    seenOrder_.try_emplace(event->name, nextSeen_++);
            } else if (ancestorWatch_ >= 0 && event->wd == ancestorWatch_) {
                if ((mask & (IN_DELETE_SELF | IN_MOVE_SELF | IN_IGNORED | IN_UNMOUNT)) ||
                    (event->len > 0 && step == event->name))
                    lookAgain = true;
            }
            // Anything else comes from a watch given up already.
        }
    }
    std::error_code error;
    if (folderWatch_ >= 0 && lookAgain && !fs::is_directory(folder_, error)) lost = true;
    if (lost) return loseFolder();
    if (folderWatch_ < 0) {
        if (lookAgain) lookForFolder();
        return;
    }
    // Whatever the event, the listing decides what is new.
    if (changed) scheduleScan();
}

void FolderCaptureSource::loseFolder() {
    ::inotify_rm_watch(descriptor_, folderWatch_);
    folderWatch_ = -1;
    if (pending_) queue_->cancel(*pending_);
    if (recheck_) queue_->cancel(*recheck_);
    pending_.reset();
    recheck_.reset();
    // Its files went with it: a folder made again under the name lists anew.
    known_.clear();
    unfinished_.clear();
    unsettled_.clear();
    lookForFolder();
}

void FolderCaptureSource::lookForFolder() {
    if (ancestorWatch_ >= 0) ::inotify_rm_watch(descriptor_, ancestorWatch_);
    ancestorWatch_ = -1;
    // The ancestor is watched before the folder is tried again, so a folder made in between is
    // seen one way or the other.
    for (fs::path candidate = folder_.parent_path(); ancestorWatch_ < 0; candidate = candidate.parent_path()) {
        const int watch = ::inotify_add_watch(descriptor_, candidate.c_str(),
                                              IN_CREATE | IN_MOVED_TO | IN_DELETE_SELF | IN_MOVE_SELF | IN_ONLYDIR);
        if (watch >= 0) {
            ancestorWatch_ = watch;
            ancestor_ = candidate;
        }
        if (candidate == candidate.parent_path()) break;
    }
    if (!takeUpFolder()) return report(false);
    if (ancestorWatch_ >= 0) ::inotify_rm_watch(descriptor_, ancestorWatch_);
    ancestorWatch_ = -1;
    report(true);
    scan(listedAt_);
}

void FolderCaptureSource::scheduleScan() {
    if (scanning_) {
        missedWhileScanning_ = true;
        return;
    }
    // Each change puts the scan off again, but never past `longestDelay` after the burst's first
    // change: a steady stream of files (or a crash in the middle of one) must not leave them unscanned.
    const Date now = clock_.now();
    if (pending_) queue_->cancel(*pending_);
    else burstStartedAt_ = now;
    const double left = longestDelay - now.secondsSince(burstStartedAt_);
    pending_ = queue_->after(std::clamp(left, 0.0, debounceInterval), [this, alive = alive_] {
        if (!*alive) return;
        pending_.reset();
        scan(std::nullopt);
    });
}

void FolderCaptureSource::scan(std::optional<Date> createdSince) {
    scanning_ = true;
    // Compared with file times, which the kernel writes from the system's clock, a tick behind:
    // a second's margin costs nothing, as what hung already is claimed by `alreadyTaken_`.
    const Date listing = systemClock.now().adding(-1);
    auto listed = visibleNames(folder_);
    if (!listed) {
        scanning_ = false;
        if (missedWhileScanning_) {
            missedWhileScanning_ = false;
            scheduleScan();
        }
        return;
    }
    listedAt_ = listing;
    listedOnce_ = true;
    std::set<std::string> names(listed->begin(), listed->end());
    std::vector<std::string> fresh;
    std::set_difference(names.begin(), names.end(), known_.begin(), known_.end(), std::back_inserter(fresh));
    known_ = std::move(names);

    std::vector<std::pair<Date, fs::path>> kept;
    for (const auto& name : fresh) {
        fs::path file = folder_ / name;
        auto info = fileStatus(file);
        if (!info || !info->regular) continue;
        if (createdSince && info->created < *createdSince) continue;
        if (!accepts(file)) continue;
        if (createdSince && alreadyTaken_ && alreadyTaken_(file, info->created)) continue;
        kept.emplace_back(info->created, file);
    }
    // The kernel stamps files from a clock that moves in ticks of milliseconds: files made in one
    // tick share their time, and then the order their events came in is the order they were made.
    const auto seen = [&](const fs::path& file) {
        const auto found = seenOrder_.find(file.filename().string());
        return found == seenOrder_.end() ? std::numeric_limits<std::uint64_t>::max() : found->second;
    };
    std::stable_sort(kept.begin(), kept.end(), [&](const auto& a, const auto& b) {
        return a.first < b.first || (a.first == b.first && seen(a.second) < seen(b.second));
    });
    seenOrder_.clear();
    for (const auto& [created, file] : kept) consider(file);
    scheduleRecheck();
    revisitUnsettled();
    // A scan's files go out together, so the hub takes a burst in batches as large as it came.
    for (auto& event : gathered_) publisher_.publish(std::move(event));
    gathered_.clear();

    scanning_ = false;
    if (missedWhileScanning_) {
        missedWhileScanning_ = false;
        scheduleScan();
    }
}

bool FolderCaptureSource::accepts(const fs::path& file) const {
    auto kind = lanternKindOfFile(file);
    if (!kind) return false;
    if (*kind == LanternKind::video) {
        if (!options_.includeRecordings) return false;
        return !options_.requireScreenCaptureAttribute || ScreenCaptureAttributes::hasScreenshotDateName(file);
    }
    return !options_.requireScreenCaptureAttribute || ScreenCaptureAttributes::isScreenCapture(file);
}

void FolderCaptureSource::consider(const fs::path& file) {
    if (options_.source == LanternSource::screenshotFolder) {
        const auto look = lookAt(file);
        if (!look) return;
        if (look->settled) return yield(file);
        // Made empty or cut short, to be filled in place: it hangs at its next close.
        unsettled_.insert_or_assign(file, Unsettled{look->size, look->modified, clock_.now(), false});
        return;
    }
    std::error_code error;
    auto size = fs::file_size(file, error);
    if (error) {
        unfinished_.erase(file);
        return;
    }
    std::optional<Unfinished> previous;
    if (auto it = unfinished_.find(file); it != unfinished_.end()) previous = it->second;

    bool complete = false;
    int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd >= 0) {
        auto read = [fd](std::int64_t offset, std::int64_t length) {
            std::vector<std::uint8_t> bytes;
            if (offset < 0 || length <= 0) return bytes;
            bytes.resize(static_cast<std::size_t>(length));
            ssize_t got = ::pread(fd, bytes.data(), bytes.size(), offset);
            bytes.resize(got > 0 ? static_cast<std::size_t>(got) : 0);
            return bytes;
        };
        complete = FileCompleteness::isComplete(extensionOf(file), static_cast<std::int64_t>(size),
                                                previous ? std::optional(previous->size) : std::nullopt, read);
        ::close(fd);
    }
    if (complete) {
        unfinished_.erase(file);
        yield(file);
        return;
    }
    Date now = clock_.now();
    if (previous && now.secondsSince(previous->since) > FileCompleteness::giveUpAge) {
        unfinished_.erase(file);
        return;
    }
    unfinished_.insert_or_assign(file, Unfinished{static_cast<std::int64_t>(size), previous ? previous->since : now});
}

void FolderCaptureSource::scheduleRecheck() {
    if (unfinished_.empty() || recheck_) return;
    recheck_ = queue_->after(FileCompleteness::recheckInterval, [this, alive = alive_] {
        if (*alive) recheckUnfinished();
    });
}

void FolderCaptureSource::recheckUnfinished() {
    recheck_.reset();
    std::vector<std::pair<Date, fs::path>> files;
    for (const auto& [file, entry] : unfinished_) files.emplace_back(entry.since, file);
    std::stable_sort(files.begin(), files.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [since, file] : files) consider(file);
    scheduleRecheck();
}

// Every scan follows a change in the folder, a close among them: each unsettled file that has
// other bytes since it was last seen was written again.
void FolderCaptureSource::revisitUnsettled() {
    const Date now = clock_.now();
    for (auto it = unsettled_.begin(); it != unsettled_.end();) {
        auto& [file, entry] = *it;
        const auto look = lookAt(file);
        if (!look || now.secondsSince(entry.since) > FileCompleteness::giveUpAge) {
            it = unsettled_.erase(it);
            continue;
        }
        if (look->size == entry.size && look->modified == entry.modified) {
            ++it;
            continue;
        }
        if (entry.reported) rewritten_.publish(file);
        else yield(file);
        if (look->settled) {
            it = unsettled_.erase(it);
            continue;
        }
        entry = Unsettled{look->size, look->modified, entry.since, true};
        ++it;
    }
}

void FolderCaptureSource::endWatching() {
    if (pending_) queue_->cancel(*pending_);
    if (recheck_) queue_->cancel(*recheck_);
    pending_.reset();
    recheck_.reset();
    unfinished_.clear();
    unsettled_.clear();
    if (descriptor_ >= 0) {
        queue_->unwatch(descriptor_);
        ::close(descriptor_);
    }
    descriptor_ = -1;
    folderWatch_ = -1;
    ancestorWatch_ = -1;
}

void FolderCaptureSource::yield(const fs::path& file) {
    CaptureEvent event{file, options_.source, originFor_(file), std::nullopt, std::nullopt};
    if (scanning_) gathered_.push_back(std::move(event));
    else publisher_.publish(std::move(event));
}

} // namespace orvane
