#pragma once
#include "OrvaneCore/Analysis/LanternAnalysis.h"
#include "Orvane/Security/GuardedAction.h"
#include "OrvaneCore/Model/Lantern.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace orvane {

class StripHub;

// The application's actions for scripts and the desktop (offered over D-Bus by IntentsService).
// Each finds the running hub through `hub()` (none while the application starts) and throws
// OrvaneIntentError, or the error of the operation it called. Main thread only.
class OrvaneIntents {
public:
    // Reads the text of an image afresh; throws when it cannot.
    using Recognizer = std::function<LanternAnalysis(const std::filesystem::path& file, const LanternID& id)>;
    static constexpr int recognitionPixelSize = 4096;

    // Reads with the image analysis unless told otherwise; without a recognizer, reading text
    // reports that recognition is not available.
    OrvaneIntents(std::function<StripHub*()> hub, Recognizer recognizer = visionRecognizer());

    // The image analysis at no more than recognitionPixelSize on the longer side; the engines it
    // made are released after it.
    static Recognizer visionRecognizer();

    // "Show or Hide the Strip": does nothing while the application starts.
    void toggleStrip();
    // "Get Latest Capture": the newest capture's file.
    std::filesystem::path latestCapture();
    // "Pin Latest Capture": an already pinned capture stays as it is.
    void pinLatest();
    // "Get Text from Latest Capture".
    std::string recognizeLatestText();
    // The same in two halves, so the reading can run off the main thread: this half picks the
    // capture and throws as the intent does; the reading it answers runs on any thread, reads the
    // image afresh and throws when it cannot.
    std::function<std::string()> latestTextReading();
    // "Find Captures with Text": current strip first, then the basket, in their order.
    std::vector<std::filesystem::path> findCaptures(const std::string& text);
    // The same in two halves, so the full-text query, which grows with every capture read, runs off
    // the main thread: this half throws as the intent does and takes the strip and the basket as the
    // hub shows them (shared, not copied); the search it answers runs on any thread and throws when
    // the query fails.
    std::function<std::vector<std::filesystem::path>()> captureSearch(const std::string& text);
    // "Combine Latest Captures": the newest `count` images (2 to 20), oldest on top, hung as a new
    // capture and answered as its file; refused when one of them is private.
    std::filesystem::path combineLatest(std::int64_t count);
    // The same in halves, so reading, combining and writing the images run off the main thread:
    // this half picks the images and throws as the intent does; the job it answers runs on any
    // thread, writes the combined file under a free name and answers it (throwing as the intent
    // does when fewer than two could be read); `hangCombined` then hangs that file as a new capture.
    std::function<std::filesystem::path()> latestCombination(std::int64_t count);
    void hangCombined(const std::filesystem::path& file);
    // The Focus filter: stores and applies the quiet wishes; refused while the application starts,
    // so the caller knows nothing was kept.
    void setFocusFilter(bool quietStrip, bool pauseClipboard);

private:
    StripHub& runningHub(bool startingMeansEmpty);
    // The newest capture, for an outside caller: a private one is refused, never replaced by an
    // older one.
    Lantern latestForCaller(StripHub& hub);
    void refuseWhileLocked(StripHub& hub, GuardedAction action);

    std::function<StripHub*()> hub_;
    Recognizer recognizer_;
};

} // namespace orvane
