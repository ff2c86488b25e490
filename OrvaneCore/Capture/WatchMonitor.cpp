/*
 * Turns a series of frame signatures into change notifications and requests to read text. Each
 * look is compared with the one before it to time stillness, and separately with a settled
 * reference to decide on a notification. When observe asks for a reading, the caller passes the
 * recognised text to read, or calls readingSkipped if none could run.
 */
#include "OrvaneCore/Capture/WatchMonitor.h"

#include "OrvaneCore/Support/TextFolding.h"
#include "OrvaneCore/Support/UnicodeText.h"

namespace orvane {

bool WatchConditions::hasText() const { return !WatchMonitor::normalize(text).empty(); }

WatchMonitor::WatchMonitor(WatchConditions conditions)
    : conditions_(std::move(conditions)), watchedText_(normalize(conditions_.text)) {}

std::string WatchMonitor::normalize(std::string_view text) {
    std::string joined;
    for (const std::string& piece : splitAtWhiteSpace(foldText(text, WidthFolding::fold))) {
        if (!joined.empty()) joined += ' ';
        joined += piece;
    }
    return joined;
}

bool WatchMonitor::matches(std::string_view recognised, std::string_view watched) {
    const std::string needle = normalize(watched);
    return !needle.empty() && normalize(recognised).find(needle) != std::string::npos;
}

void WatchMonitor::update(WatchConditions conditions) {
    std::string text = normalize(conditions.text);
    // Only a different normalised text restarts the search, so an edit of case alone keeps
    // textPresent_ and does not notify again. Setting lastReading_ to never lets the next look ask
    // for a reading at once.
    if (text != watchedText_) {
        unreadChange_ = true;
        textPresent_ = false;
        lastReading_ = never;
    }
    if (conditions.notifyOnChange && !conditions_.notifyOnChange) reference_.reset();
    conditions_ = std::move(conditions);
    watchedText_ = std::move(text);
}

WatchMonitor::Outcome WatchMonitor::observe(const FrameSignature& signature, double now) {
    Outcome outcome;
    outcome.changed = !previous_ || signature.changedFraction(*previous_, cellThreshold) > changeFraction;
    previous_ = signature;
    if (outcome.changed) {
        lastChange_ = now;
        unreadChange_ = true;
    }
    if (conditions_.notifyOnChange) {
        if (reference_) {
            if (signature.changedFraction(*reference_, cellThreshold) > changeFraction) {
                // Without a reference nothing more is reported until the picture has been still
                // for settlePeriod and a new one is taken.
                reference_.reset();
                outcome.trigger = WatchTrigger::changed();
            }
        } else if (now - lastChange_ >= settlePeriod) {
            reference_ = signature;
        }
    }
    // A change soon after a reading stays unread: read at 10 s, changed at 11 s, it is read at the
    // first look from 12 s on.
    if (!watchedText_.empty() && unreadChange_ && now - lastReading_ >= readingInterval) {
        unreadChange_ = false;
        lastReading_ = now;
        outcome.readText = true;
    }
    return outcome;
}

void WatchMonitor::readingSkipped() { unreadChange_ = true; }

std::optional<WatchTrigger> WatchMonitor::read(std::string_view recognised) {
    if (watchedText_.empty()) return std::nullopt;
    const bool present = normalize(recognised).find(watchedText_) != std::string::npos;
    std::optional<WatchTrigger> trigger;
    // Triggers only on the step from absent to present; the text must be missing from one reading
    // before it can trigger again.
    if (present && !textPresent_) trigger = WatchTrigger::textAppeared(trimmingWhiteSpaceAndNewlines(conditions_.text));
    textPresent_ = present;
    return trigger;
}

} // namespace orvane
