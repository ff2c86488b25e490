#include "Orvane/Clipboard/AutomaticCopies.h"

#include "Orvane/Settings/AppSettings.h"

namespace orvane {

AutomaticCopies::AutomaticCopies(Context context) : context_(std::move(context)) {}

AutomaticCopies::~AutomaticCopies() = default;

void AutomaticCopies::copyNewScreenshot(const Lantern& lantern) {
    if (!context_.settings.copyNewScreenshots() || lantern.source != LanternSource::screenshotFolder ||
        lantern.kind != LanternKind::image)
        return;
    // The newest screenshot is the one on the clipboard, whichever reading ends first: a copy still
    // waiting would put an older capture over it, so none of them goes.
    waiting_.clear();
    if (!awaitsPrivateCheck(lantern)) return write(lantern);
    const LanternID id = lantern.id;
    const double seconds = std::chrono::duration<double>(context_.privateCheckWait).count();
    // The timer goes with the wait, and the wait with this object: the call never outlives it.
    waiting_[id] = context_.after(seconds, [this, id] { outwaited(id); });
}

bool AutomaticCopies::awaitsPrivateCheck(const Lantern& lantern) const {
    // With nothing to read it, or nothing its text could change, the copy has no reason to wait.
    if (!context_.settings.privateFromContent() || !context_.settings.textRecognitionEnabled() ||
        !context_.readsText() || context_.privateCheckWait <= std::chrono::milliseconds(0))
        return false;
    return context_.awaitsReading(lantern.id);
}

void AutomaticCopies::readingEnded(const LanternID& id) {
    if (waiting_.erase(id) == 0) return;
    // Read afresh: the reading may have marked it private a moment ago. One that left the strip
    // while it waited is copied no more.
    const std::optional<Lantern> now = context_.storedLantern(id);
    if (now && now->state == LanternState::lit) write(*now);
}

void AutomaticCopies::outwaited(const LanternID& id) {
    // A copy taken back later would stay with every other clipboard keeper: past its bound, the
    // copy still waits for the check, and goes only once the capture is known not to be private.
    const auto found = waiting_.find(id);
    if (found == waiting_.end() || !found->second) return;
    // The timer is spent; the copy keeps its place in the wait, and the wait is told once.
    found->second.reset();
    if (!context_.logNotice) return;
    const auto lantern = context_.lantern(id);
    context_.logNotice("The copy of " + (lantern ? lantern->fileURL.filename().string() : id.description()) +
                       " waits for its private check, which is taking longer than usual");
}

void AutomaticCopies::write(const Lantern& lantern) {
    // Nobody asked for this copy: a private capture is never handed out by it, not even in the
    // moments after an unlock when it shows. The setting may have gone off while the copy waited.
    if (!context_.settings.copyNewScreenshots() || lantern.isPrivate() ||
        context_.veilLevel(lantern) == VeilLevel::sealed || !context_.writePasteboard)
        return;
    auto item = context_.pasteboardItem(lantern);
    if (!item) return;
    PasteboardContent content{{std::move(*item)}, {}};
    context_.writePasteboard(content);
    last_.emplace(lantern.id, std::move(content));
}

void AutomaticCopies::withdraw(const std::vector<LanternID>& ids) {
    for (const LanternID& id : ids) {
        waiting_.erase(id);
        if (!last_ || last_->first != id) continue;
        const PasteboardContent copy = std::move(last_->second);
        last_.reset();
        if (context_.withdrawPasteboard && context_.withdrawPasteboard(copy) && context_.logNotice)
            context_.logNotice("The copy of " + copy.items.front().imageFile->filename().string() +
                               " went back off the clipboard: the capture turned private");
    }
}

} // namespace orvane
