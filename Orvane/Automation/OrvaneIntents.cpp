#include "Orvane/Automation/OrvaneIntents.h"

#include "Orvane/App/AppEnvironment.h"
#include "Orvane/Automation/AutomationURL.h"
#include "Orvane/Automation/OrvaneIntentError.h"
#include "Orvane/Automation/StripHub.h"
#include "Orvane/Security/GuardedAction.h"
#include "Orvane/Tools/CombineImages.h"
#include "OrvaneCore/Database/SQLiteAnalysisIndex.h"
#include "OrvaneCore/Database/SQLiteLanternSearch.h"
#include "OrvaneCore/LanternStore.h"
#include "OrvaneSystem/Imaging/ImageDecoding.h"
#include "OrvaneSystem/Imaging/ImageFiles.h"
#include "OrvaneSystem/Vision/VisionAnalyzer.h"

#include <QImage>

#include <algorithm>
#include <unordered_set>

namespace orvane {
namespace fs = std::filesystem;

namespace {

// Writes under the first free name, so nothing is ever replaced.
fs::path writeUniquePNG(const QImage& image, const std::string& name, const fs::path& folder) {
    fs::create_directories(folder);
    return writeImageUnder(image, name, folder, ImageFileType::png());
}

} // namespace

OrvaneIntents::OrvaneIntents(std::function<StripHub*()> hub, Recognizer recognizer)
    : hub_(std::move(hub)), recognizer_(std::move(recognizer)) {}

StripHub& OrvaneIntents::runningHub(bool startingMeansEmpty) {
    StripHub* hub = hub_ ? hub_() : nullptr;
    if (!hub)
        throw OrvaneIntentError(startingMeansEmpty ? OrvaneIntentError::Kind::nothingOnStrip
                                                   : OrvaneIntentError::Kind::notRunning);
    return *hub;
}

// An intent's caller cannot be the owner at the screen, so where the gate would ask, it refuses.
void OrvaneIntents::refuseWhileLocked(StripHub& hub, GuardedAction action) {
    if (ownerMustConfirm(action, hub.isLocked(), false)) throw OrvaneIntentError(OrvaneIntentError::Kind::locked);
}

Lantern OrvaneIntents::latestForCaller(StripHub& hub) {
    auto latest = latestLantern(hub.lanterns());
    if (!latest) throw OrvaneIntentError(OrvaneIntentError::Kind::nothingOnStrip);
    if (latest->isPrivate()) throw OrvaneIntentError(OrvaneIntentError::Kind::privateCapture);
    return *latest;
}

void OrvaneIntents::toggleStrip() {
    if (StripHub* hub = hub_ ? hub_() : nullptr) hub->toggleStrip();
}

fs::path OrvaneIntents::latestCapture() {
    StripHub& hub = runningHub(true);
    refuseWhileLocked(hub, GuardedAction::copyCaptures);
    return latestForCaller(hub).fileURL;
}

void OrvaneIntents::pinLatest() {
    StripHub& hub = runningHub(true);
    refuseWhileLocked(hub, GuardedAction::actOnLatest);
    Lantern latest = latestForCaller(hub);
    if (latest.isPinned()) return;
    hub.pin(latest);
}

OrvaneIntents::Recognizer OrvaneIntents::visionRecognizer() {
    return [](const fs::path& file, const LanternID& id) {
        // A reading asked for now and then: its engines go as soon as it is done, not with the
        // analysis queue's next rest.
        struct Release {
            ~Release() { VisionAnalyzer::releaseEngines(); }
        } release;
        return VisionAnalyzer{recognitionPixelSize}.analyze(file, id);
    };
}

std::function<std::string()> OrvaneIntents::latestTextReading() {
    StripHub& hub = runningHub(false);
    refuseWhileLocked(hub, GuardedAction::copyCaptures);
    Lantern latest = latestForCaller(hub);
    if (latest.kind != LanternKind::image) throw OrvaneIntentError(OrvaneIntentError::Kind::nothingOnStrip);
    if (!recognizer_) throw std::runtime_error("Text recognition is not available.");
    // The stored analysis is not used: the file may have been edited since it was read.
    return [recognizer = recognizer_, file = latest.fileURL, id = latest.id] { return recognizer(file, id).text(); };
}

std::string OrvaneIntents::recognizeLatestText() { return latestTextReading()(); }

// A failed search is reported, not answered as "nothing found": the caller could not tell the two apart.
std::vector<fs::path> OrvaneIntents::findCaptures(const std::string& text) { return captureSearch(text)(); }

std::function<std::vector<fs::path>()> OrvaneIntents::captureSearch(const std::string& text) {
    StripHub& hub = runningHub(false);
    refuseWhileLocked(hub, GuardedAction::copyCaptures);
    // The search needs nothing of the hub: a search of the database's own and the lists as they are
    // now. Only the strip's and the basket's captures are answered, so the index is asked about them
    // alone, not for a year of matches ranked and then mostly dropped.
    return [database = &hub.environment().database(), strip = LanternList(hub.lanterns()), basket = hub.basketList(),
            text]() mutable {
        std::vector<LanternID> listed;
        for (const LanternList* list : {&strip, &basket})
            for (const auto& lantern : *list) listed.push_back(lantern.id);
        const auto ids = SQLiteLanternSearch(*database).recognizedTextMatching(text, listed);
        std::vector<fs::path> files;
        for (const LanternList* list : {&strip, &basket})
            for (const auto& lantern : *list)
                if (!lantern.isPrivate() && ids.contains(lantern.id)) files.push_back(lantern.fileURL);
        return files;
    };
}

fs::path OrvaneIntents::combineLatest(std::int64_t count) {
    const fs::path file = latestCombination(count)();
    hangCombined(file);
    return file;
}

std::function<fs::path()> OrvaneIntents::latestCombination(std::int64_t count) {
    StripHub& hub = runningHub(false);
    refuseWhileLocked(hub, GuardedAction::copyCaptures);
    count = std::clamp<std::int64_t>(count, 2, 20);
    std::vector<Lantern> images;
    for (const auto& lantern : hub.lanterns())
        if (lantern.kind == LanternKind::image) images.push_back(lantern);
    std::stable_sort(images.begin(), images.end(),
                     [](const Lantern& a, const Lantern& b) { return a.createdAt > b.createdAt; });
    if (static_cast<std::int64_t>(images.size()) > count) images.resize(static_cast<std::size_t>(count));
    if (std::any_of(images.begin(), images.end(), [](const Lantern& l) { return l.isPrivate(); }))
        throw OrvaneIntentError(OrvaneIntentError::Kind::privateCapture);
    std::vector<fs::path> files; // the oldest first
    for (auto it = images.rbegin(); it != images.rend(); ++it) files.push_back(it->fileURL);
    return [files = std::move(files), folder = hub.environment().directories().made()] {
        std::vector<QImage> read;
        for (const fs::path& file : files) {
            QImage image = decodeFullImage(file).value_or(QImage());
            if (!image.isNull()) read.push_back(std::move(image));
        }
        if (read.size() < 2) throw OrvaneIntentError(OrvaneIntentError::Kind::nothingOnStrip);
        // One above the other, the oldest on top, on white, without spacing.
        const std::optional<QImage> combined = combineImages(read, CombineLayout::vertical, Qt::white, 0);
        if (!combined) throw OrvaneIntentError(OrvaneIntentError::Kind::nothingOnStrip);
        return writeUniquePNG(*combined, "Combined.png", folder);
    };
}

void OrvaneIntents::hangCombined(const fs::path& file) {
    CaptureEvent event;
    event.fileURL = file;
    event.source = LanternSource::derived;
    event.origin = CaptureOrigin::unknown();
    runningHub(false).hangCapture(event);
}

void OrvaneIntents::setFocusFilter(bool quietStrip, bool pauseClipboard) {
    runningHub(false).applyFocusFilter(quietStrip, pauseClipboard);
}

} // namespace orvane
