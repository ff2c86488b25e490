/*
 * Watches folder trees through one non-blocking inotify descriptor. watch() starts afresh, adding
 * a watch for each directory of an existing tree and, for a missing folder, one on its nearest
 * existing ancestor. Any watch that cannot be set clears complete_, after which changed() answers
 * true without reading. Otherwise changed() empties the event queue and sorts out what matters.
 */
#include "OrvaneSystem/Desktop/FolderChangeWatch.h"

#include <sys/inotify.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>

namespace orvane {

namespace fs = std::filesystem;

namespace {

constexpr std::uint32_t contentEvents = IN_CREATE | IN_DELETE | IN_MODIFY | IN_CLOSE_WRITE | IN_MOVED_FROM |
                                        IN_MOVED_TO | IN_ATTRIB | IN_DELETE_SELF | IN_MOVE_SELF;
constexpr std::uint32_t arrivalEvents = IN_CREATE | IN_MOVED_TO | IN_DELETE_SELF | IN_MOVE_SELF;

} // namespace

FolderChangeWatch::~FolderChangeWatch() { close(); }

void FolderChangeWatch::close() {
    // Closing the descriptor drops its watches and queued events. The awaited names go too, since
    // watch numbers mean nothing to the next descriptor.
    if (descriptor_ >= 0) ::close(descriptor_);
    descriptor_ = -1;
    complete_ = false;
    awaited_.clear();
}

void FolderChangeWatch::watch(const std::vector<fs::path>& folders) {
    close();
    descriptor_ = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    // complete_ is still false here, so changed() answers true.
    if (descriptor_ < 0) return;
    complete_ = true;
    for (const auto& folder : folders) {
        std::error_code error;
        if (fs::is_directory(folder, error)) watchTree(folder);
        else watchForCreation(folder);
    }
}

void FolderChangeWatch::watchTree(const fs::path& folder) {
    // Set before the walk, so an entry added to this folder meanwhile is queued as an event even
    // if the walk misses it.
    if (::inotify_add_watch(descriptor_, folder.c_str(), contentEvents) < 0) complete_ = false;
    std::error_code error;
    fs::recursive_directory_iterator it(folder, fs::directory_options::follow_directory_symlink, error), end;
    for (; !error && it != end; it.increment(error)) {
        std::error_code typeError;
        // An inotify watch covers one directory, not those below it, so each sub-folder needs its
        // own.
        if (it->is_directory(typeError) && ::inotify_add_watch(descriptor_, it->path().c_str(), contentEvents) < 0)
            complete_ = false;
    }
    if (error) complete_ = false;
}

void FolderChangeWatch::watchForCreation(const fs::path& folder) {
    fs::path missing = folder;
    std::error_code error;
    // For /a/b/c with only /a present, this climbs from /a/b/c to /a/b and stops: /a is watched
    // and "b" is the name awaited.
    while (missing.has_parent_path() && missing.parent_path() != missing && !fs::exists(missing.parent_path(), error))
        missing = missing.parent_path();
    const int watch = ::inotify_add_watch(descriptor_, missing.parent_path().c_str(), arrivalEvents);
    if (watch < 0) {
        complete_ = false;
        return;
    }
    awaited_[watch] = missing.filename().string();
}

bool FolderChangeWatch::changed() {
    if (descriptor_ < 0 || !complete_) return true;
    bool any = false;
    alignas(inotify_event) char buffer[4096];
    for (;;) {
        const ssize_t length = ::read(descriptor_, buffer, sizeof buffer);
        // A read interrupted by a signal is repeated. An empty queue fails too, with another
        // error, and ends the loop.
        if (length < 0 && errno == EINTR) continue;
        if (length <= 0) break;
        for (ssize_t at = 0; at < length;) {
            const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
            // Events vary in length: a 16-byte header with a 16-byte name field moves on by 32.
            at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
            // The parent of a missing folder sees much else come and go; only the folder counts.
            const auto awaited = awaited_.find(event->wd);
            // While "b" is awaited, the arrival of "x" is passed over, but removal or renaming of
            // the watched parent itself still counts.
            const bool other = awaited != awaited_.end() && !(event->mask & (IN_DELETE_SELF | IN_MOVE_SELF)) &&
                               (event->len == 0 || awaited->second != event->name);
            // IN_IGNORED only reports that a watch has ended, which is no change of content.
            if (!other && !(event->mask & IN_IGNORED)) any = true;
            // After an overflow events are lost, so a change must be assumed.
            if (event->mask & IN_Q_OVERFLOW) any = true;
        }
    }
    return any;
}

} // namespace orvane
