#pragma once
#include "OrvaneCore/Model/CaptureEvent.h"
#include "OrvaneCore/Model/StripID.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace orvane {

// Captures the store refused (a full disk, a read-only or busy database), in the order they came,
// kept until they hang or their file is gone. The list is also kept in a file of its own, so a
// quit in between loses none of them. The wait before the next try grows with every failed try.
class RefusedCaptures {
public:
    struct Entry {
        CaptureEvent event;
        // The strip it was meant for, when one was chosen.
        std::optional<StripID> strip;
        friend bool operator==(const Entry&, const Entry&) = default;
    };

    static constexpr int firstDelayMilliseconds = 1000;
    static constexpr int longestDelayMilliseconds = 60000;

    // Runs `write` (which answers what went wrong, or nothing) away from the caller's thread, in the
    // order asked, then `written` with its answer back on the caller's thread.
    using WriteAside = std::function<void(std::function<std::string()> write, std::function<void(const std::string&)> written)>;

    // An empty `file` keeps the list in memory only. `logNotice` hears once a run that the file
    // cannot be written. The file is written where `writeAside` runs it (each write is flushed to
    // the disk, which a busy disk can take a second to do), or at once without one.
    RefusedCaptures(std::filesystem::path file, std::function<void(const std::string&)> logNotice,
                    WriteAside writeAside = {});

    // Adds what an earlier run left in the file (where on screen they were taken is not kept).
    void load();
    // False when a capture of that file is in the list already.
    bool add(Entry entry);
    void remove(const std::filesystem::path& file);
    const std::vector<Entry>& entries() const { return entries_; }
    bool empty() const { return entries_.empty(); }

    // While one lives, the list is written once when it ends instead of at each change: a batch of
    // captures set aside or settled costs one write, not one for each.
    class Deferred {
    public:
        explicit Deferred(RefusedCaptures& list) : list_(list) { ++list_.deferred_; }
        ~Deferred() {
            if (--list_.deferred_ == 0 && list_.changed_) list_.save();
        }
        Deferred(const Deferred&) = delete;
        Deferred& operator=(const Deferred&) = delete;

    private:
        RefusedCaptures& list_;
    };

    // How long to wait before the next try: 1 s, then twice as long each time, at most a minute.
    int nextDelayMilliseconds();
    // A try went through: the next wait is short again.
    void resetDelay() { delay_ = firstDelayMilliseconds; }
    // Whether the file holds the list as it stands (always, for a list in memory only): when it
    // does not, or a write of it is still under way, the next start must look for these captures itself.
    bool isKept() const { return kept_ && writing_ == 0; }

private:
    void save();
    void written(const std::string& problem);

    std::filesystem::path file_;
    std::function<void(const std::string&)> logNotice_;
    WriteAside writeAside_;
    int writing_ = 0;
    int deferred_ = 0;
    bool changed_ = false;
    std::vector<Entry> entries_;
    int delay_ = firstDelayMilliseconds;
    bool toldUnsaved_ = false;
    bool kept_ = true;
};

} // namespace orvane
