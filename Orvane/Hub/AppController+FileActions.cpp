/*
 * Carries out the file commands on lanterns: naming, saving to the Desktop, pinning, removing,
 * trashing and opening their folder, and also clears the copied texts. Guarded commands ask the
 * owner first; most hand ownerLets a callback that repeats the same call and stop when it answers
 * false. Store failures end here, as an alert or, in putOut, as the return value.
 */
#include "Orvane/Hub/AppController.h"
#include "Orvane/Cloud/CloudSyncFeature.h"
#include "Orvane/Hub/HubText.h"

#include "Orvane/Settings/AppSettings.h"
#include "Orvane/SmartDrop/FileExtension.h"
#include "OrvaneCore/Clipboard/ClipTextStore.h"
#include "OrvaneCore/LanternStoreError.h"
#include "OrvaneCore/Support/SafeFileName.h"
#include "OrvaneSystem/UniqueFileName.h"

#include <QCoreApplication>
#include <QUrl>

namespace orvane {

// The fallback keeps the file's own stem and adds the dot itself: shot.png with the extension
// "jpg" becomes "shot.jpg".
std::string AppController::safeFileName(const Lantern& lantern, const std::string& fileExtension) const {
    // A smart title comes from the image's text: it must stay one name inside the folder it goes to.
    return SafeFileName::make(suggestedFileName(lantern, fileExtension))
        .value_or(lantern.fileURL.stem().string() + "." + fileExtension);
}

// The extension comes from the plan rather than the stored file, so the name follows the format
// being exported.
std::string AppController::dropFileName(const Lantern& lantern, const ExportPlan& plan) const {
    return safeFileName(lantern, plan.fileExtension());
}

void AppController::saveToDesktop(const Lantern& lantern) const {
    const std::string name = safeFileName(lantern, extensionOf(lantern.fileURL));
    const auto folder = services_.desktopFolder ? services_.desktopFolder() : std::filesystem::path();
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    // Only the copy's outcome reaches the check below, as this call clears or overwrites the error
    // left by creating the folder. A folder that could not be made still shows up, because the
    // copy into it fails. An existing target is also an error for copy_file, hence the unique
    // name.
    std::filesystem::copy_file(lantern.fileURL, UniqueFileName::url(name, folder), error);
    if (error)
        showAlert(QCoreApplication::translate("AppController", "The image could not be saved to the Desktop.",
                                              "Error")
                      .toStdString());
}

void AppController::togglePin(const Lantern& given) {
    try {
        // The strip's copy can be a turn behind the store (an update still waits for its pictures):
        // a second press then pinned again what the first had pinned. The store says what is now.
        const std::optional<Lantern> current = services_.store->lantern(given.id);
        // A lantern the store no longer returns falls back to the caller's copy.
        const Lantern& lantern = current ? *current : given;
        // Called inside the try block, so a refused pin reaches the pin limit alert below.
        if (!lantern.isPinned()) return pin(lantern);
        services_.store->unpin(lantern.id, stripCapacity());
        // Comes after the store call, which throws on failure, so the sync is not told of an unpin
        // that did not happen. The lantern was read before the change; the flag carries the new
        // state.
        cloudSync_->push(lantern, false);
    } catch (const LanternStoreError& error) {
        if (error.kind() != LanternStoreError::Kind::tooManyPins) return showAlert(error.what());
        showAlert(QCoreApplication::translate("AppController",
                                              "You can pin up to %n lanterns. Unpin one first.",
                                              "Pin limit error", int(error.limit()))
                      .toStdString());
    } catch (const std::exception& error) {
        showAlert(error.what());
    }
}

// Lets the store's exceptions through: callers must catch them, and the sync push is skipped when
// the store throws.
void AppController::pin(const Lantern& lantern) {
    services_.store->pin(lantern.id, LanternStore::pinLimit);
    cloudSync_->push(lantern, true);
}

// Returns true only when the store threw. False covers both a finished removal and one the owner
// check held back.
bool AppController::putOut(const std::vector<LanternID>& ids) {
    if (!ownerLets(GuardedAction::removeFromStrip, {}, [this, ids] { putOut(ids); })) return false;
    try {
        services_.store->takeDown(ids, RemovalDisposition::basket, true);
        return false;
    } catch (const std::exception&) {
        return true;
    }
}

// Follows the same steps as putOut, but with the trash disposition, and it reports a failure
// itself.
void AppController::trash(const std::vector<LanternID>& ids) {
    if (!ownerLets(GuardedAction::moveToTrash, {}, [this, ids] { trash(ids); })) return;
    try {
        services_.store->takeDown(ids, RemovalDisposition::trash, true);
    } catch (const std::exception&) {
        showAlert(QCoreApplication::translate("AppController", "The system refused to move the file to the Trash.",
                                              "Trash error")
                      .toStdString());
    }
}

void AppController::openCapturesFolder(const std::filesystem::path& folder) {
    if (!services_.openURL) return;
    // The callback here is the action itself, not a repeat of this method, and holds copies of the
    // opener and the folder.
    ownerFirst(GuardedAction::showInFolder, {}, [open = services_.openURL, folder] {
        open(QUrl::fromLocalFile(QString::fromStdString(folder.string())).toString(QUrl::FullyEncoded).toStdString());
    });
}

void AppController::confirmClearClipboardHistory() {
    if (!ownerLets(GuardedAction::clearCopiedTexts, {}, [this] { confirmClearClipboardHistory(); })) return;
    const auto tr = [](const char* text, const char* comment) { return hubText(text, comment).toStdString(); };
    // Without a way to ask, nothing is cleared.
    if (!services_.confirm ||
        !services_.confirm(tr("Clear the clipboard history?", "Alert title"),
                           tr("Every copied text is removed from Orvane. This cannot be undone.", "Alert text"),
                           tr("Clear", "Alert button")))
        return;
    removeAllCopiedTexts();
}

} // namespace orvane
