#pragma once
#include "Orvane/Hub/Feature.h"
#include "Orvane/Hub/Timers.h"
#include "OrvaneCore/Model/Lantern.h"
#include "OrvaneCore/Privacy/VeilLevel.h"
#include "OrvaneSystem/Clipboard/PasteboardContent.h"

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace orvane {

class AppSettings;

// The automatic copies of new screenshots, when the settings ask for them: the newest screenshot
// goes to the clipboard, but while its text may still make it private the copy waits for the
// reading to end, however long (past `privateCheckWait` the wait is logged, once); the last copy
// put on the clipboard is taken back should its capture be marked private later. A private or
// sealed capture is never handed out this way. Main thread only.
class AutomaticCopies final : public Feature {
public:
    struct Context {
        AppSettings& settings;
        // Whether anything reads a capture's text at all, and how long a copy waits before the
        // wait is told as long; whether the reading of this lantern is still to come.
        std::function<bool()> readsText;
        std::chrono::milliseconds privateCheckWait{0};
        std::function<bool(const LanternID&)> awaitsReading;
        std::function<std::unique_ptr<Timers::Handle>(double seconds, std::function<void()>)> after;
        // The lantern as the store holds it now (none when it cannot be read), and as the strip has it.
        std::function<std::optional<Lantern>(const LanternID&)> storedLantern;
        std::function<std::optional<Lantern>(const LanternID&)> lantern;
        std::function<VeilLevel(const Lantern&)> veilLevel;
        // The lantern's picture and file as one clipboard item; none when it cannot be made.
        std::function<std::optional<PasteboardItem>(const Lantern&)> pasteboardItem;
        std::function<void(const PasteboardContent&)> writePasteboard;
        // Takes a copy back when the clipboard still holds it; true when it did.
        std::function<bool(const PasteboardContent&)> withdrawPasteboard;
        std::function<void(const std::string&)> logNotice;
    };

    explicit AutomaticCopies(Context context);
    ~AutomaticCopies() override;

    // A capture that has just hung on the strip: a new screenshot is copied, now or once read.
    void copyNewScreenshot(const Lantern& lantern);
    // The lantern's reading ended: its copy, if it waited, goes now unless it turned private or
    // left the strip meanwhile.
    void readingEnded(const LanternID& id);
    // These lanterns turned private: a copy still waiting goes no more, and the last one made is
    // taken back off the clipboard if it is still there.
    void withdraw(const std::vector<LanternID>& ids);

private:
    bool awaitsPrivateCheck(const Lantern& lantern) const;
    void outwaited(const LanternID& id);
    void write(const Lantern& lantern);

    Context context_;
    // The copies that wait for their reading, each with the timer past which the wait is told as
    // long (spent once told).
    std::unordered_map<LanternID, std::unique_ptr<Timers::Handle>> waiting_;
    std::optional<std::pair<LanternID, PasteboardContent>> last_;
};

} // namespace orvane
