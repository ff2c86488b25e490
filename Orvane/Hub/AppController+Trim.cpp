/*
 * Opens the trim window for a recording and, once a trimmed file is written, puts that file in the
 * recording's place in the store. A short pill on the card then tells how the length changed.
 * Failures are logged, and a failed trim also raises an alert.
 */
#include "Orvane/Hub/AppController.h"

#include "Orvane/App/WindowRegistry.h"
#include "Orvane/Hub/HubText.h"
#include "Orvane/Layers/LanternLayer.h"
#include "Orvane/VideoTools/TrimWindowController.h"

#include <QPointer>
#include <QTimer>

namespace orvane {

namespace {

constexpr int pillDelay = 350;    // milliseconds after the copy hangs
constexpr double pillTime = 2.6;  // seconds the pill shows

} // namespace

void AppController::openTrimWindow(const Lantern& recording) {
    QPointer<AppController> self(this);
    // The recording is captured by value, so the callback still has its id however long the window
    // stays open.
    auto* window = new TrimWindowController(
        recording,
        [self, recording](const std::filesystem::path& file, double full, double trimmed) {
            if (self) self->hangTrimmedCopy(recording, file, full, trimmed);
        },
        [self](const std::string& message) {
            if (!self) return;
            self->logError("A recording could not be trimmed: " + message);
            self->showAlert(hubText("The recording could not be trimmed.", "Alert when a trimmed copy cannot be written")
                                .toStdString());
        });
    windows_->presentTool(window);
}

void AppController::hangTrimmedCopy(const Lantern& recording, const std::filesystem::path& file, double full, double trimmed) {
    Lantern copy;
    // If the store throws, the method ends here with a log entry, and no pill claims a change that
    // did not happen.
    try {
        copy = services_.store->replace(recording.id, file, LanternKind::video);
    } catch (const std::exception& error) {
        logError("The trimmed copy " + file.filename().string() + " did not take its recording's place: " + error.what());
        return;
    }
    const auto change = TrimWindowController::lengthChange(full, trimmed);
    if (!change) return;
    QPointer<AppController> self(this);
    // Once the card has hung.
    QTimer::singleShot(pillDelay, this, [self, id = copy.id, text = *change] {
        if (!self) return;
        if (LanternLayer* card = self->services_.surface->lanternLayer(id)) card->showCopiedPill(text, pillTime);
    });
}

} // namespace orvane
