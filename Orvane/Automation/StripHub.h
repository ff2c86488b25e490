#pragma once
#include "Orvane/Settings/SettingsPane.h"
#include "Orvane/Automation/StripMode.h"
#include "OrvaneCore/Model/CaptureEvent.h"
#include "OrvaneCore/Model/Lantern.h"
#include "OrvaneCore/Model/LanternList.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace orvane {

class AppEnvironment;

// What the launch, the URL commands and the intents ask of the running strip hub. The hub
// implements it; until one runs, callers answer as they do while the application is starting.
// Every call is made on the main thread.
class StripHub {
public:
    virtual ~StripHub() = default;

    // Sets up everything the running application needs; `done` runs on the main thread once it is.
    virtual void start(std::function<void()> done) = 0;
    virtual AppEnvironment& environment() = 0;

    // The current strip's lit lanterns in strip order, and the basket's lanterns. The strip's are
    // the hub's own, not a copy: the latest capture is asked for many times a second, and a copy
    // of a full strip for each answer was most of the main thread's work at a burst.
    virtual const std::vector<Lantern>& lanterns() const = 0;
    virtual std::vector<Lantern> basket() const = 0;
    // The basket as the hub holds it, for a worker to read without a copy on the main thread.
    virtual LanternList basketList() const { return LanternList(basket()); }

    // Peeking, summoned or hovering.
    virtual bool isStripShown() const = 0;
    virtual void toggleStrip() = 0;
    // Brings the strip out to stay until the user leaves it; a peek under way turns into this.
    virtual void showStrip() = 0;
    virtual bool offersClipboardMode() const = 0;
    virtual void setStripMode(StripMode mode) = 0;
    virtual void beginSearch(std::optional<StripMode> mode) = 0;
    virtual void setSearchQuery(const std::string& query) = 0;
    virtual void runSearch() = 0;

    // Puts the lantern on the clipboard (image and file) and shows "Copied" under it.
    virtual void copyLantern(const Lantern& lantern) = 0;
    virtual void quickLook(const Lantern& lantern) = 0;
    virtual void togglePin(const Lantern& lantern) = 0;
    // Pins as the strip does, mirrored where pins are; throws the store's refusal (too many pins).
    virtual void pin(const Lantern& lantern) = 0;
    virtual void openEditor(const Lantern& lantern, bool beautify) = 0;
    virtual void showBasket(const std::string& searchText) = 0;
    virtual void showRiver(const std::optional<LanternID>& scrollTo) = 0;
    virtual void showSettings(SettingsPane pane) = 0;
    virtual void startScrollingCapture() = 0;
    // Opens the region selection to watch a part of the screen; a hub without it ignores it.
    virtual void watchRegion() {}
    // Starts a paste queue of these lanterns; a hub without one ignores it.
    virtual void pasteInSequence(const std::vector<Lantern>&) {}
    // An invitation link to a shared strip; a hub without shared strips ignores it.
    virtual void openInvitation(const std::string&) {}
    // Stores a Focus's quiet wishes and applies them at once.
    virtual void applyFocusFilter(bool quietStrip, bool pauseClipboard) = 0;

    virtual void revealLantern(const LanternID& id) = 0;
    virtual std::optional<Lantern> hangCapture(const CaptureEvent& event) = 0;
    virtual void hangFiles(const std::vector<std::filesystem::path>& files) = 0;

    // The application lock, and the owner check that ends it: `then` runs only when the owner
    // proved who they are (at once when nothing needs proving).
    virtual bool isLocked() const = 0;
    virtual void authenticate(std::function<void()> then) = 0;

    // A wipe waiting for its undo time, carried out before the application ends.
    virtual bool hasPendingWipe() const = 0;
    virtual void commitWipe(std::function<void()> done) = 0;
    // Empties the sharing folder at termination.
    virtual void removeSharedFiles() = 0;
    // At termination, before keptEverything is asked: capture intake stops, and what it had not
    // finished with is written down for the next start.
    virtual void finishIntake() {}
    // Whether what the run took in is all kept where the next start finds it. When it is not (the
    // captures still to hang, or since when to look back for them, could not be written down),
    // the run ends without its quit line, so
    // the next start looks back over it as after a crash.
    virtual bool keptEverything() const { return true; }
};

// The running hub, for the intents; none until the start sequence made it. Main thread only.
StripHub* currentController();
void setCurrentController(StripHub* hub);

} // namespace orvane
