// The notes' wiring: what floating notes and the "Edit Text" window may reach of the hub, and the
// edited text's save into the copied-text history.
#include "Orvane/Hub/AppController.h"

#include "Orvane/App/WindowRegistry.h"
#include "Orvane/Clipboard/CopiedTextActions.h"
#include "Orvane/Hub/HubText.h"
#include "Orvane/Notes/NotesFeature.h"
#include "Orvane/Settings/AppSettings.h"
#include "OrvaneCore/Clipboard/ClipTextStore.h"
#include "OrvaneCore/Support/UnicodeText.h"
#include "OrvaneSystem/Desktop/MotionPreferences.h"

#include <exception>

namespace orvane {

// Connects floating notes and the text editing window to the hub, and saves edited text back to
// the clipboard history. installNotes hands NotesFeature a set of callbacks, so the feature
// reaches just these parts of the controller. It must run before editClipText, which uses notes_
// without a test. An edit comes back through the save callback into saveEditedClipText, whose
// answer tells the window whether it was stored.
void AppController::installNotes() {
    NotesFeature::Context context;
    context.withOwner = [this](std::function<void()> action) { copiedTexts_->withOwner(std::move(action)); };
    context.cardRect = [this](const Uuid& id) { return services_.surface->clipScreenRect(id); };
    context.showsCapture = [this](QWidget* window) {
        windows_->addCaptureWindow(window, WindowRegistry::AfterUnlock::comesBack);
    };
    // A callback and not a stored value, so a change of the setting counts from the next time it
    // is asked.
    context.hideFromCapture = [this] { return settings_.hideFromScreenSharing(); };
    context.reduceMotion = [] { return MotionPreferences::shared().reduceMotion(); };
    context.save = [this](const Uuid& id, const std::string& text, std::optional<std::vector<std::uint8_t>> rich) {
        return saveEditedClipText(id, text, std::move(rich));
    };
    context.notSaved = [] { return hubText("The text could not be saved.", "Edit Text"); };
    notes_ = std::make_unique<NotesFeature>(std::move(context));
}

void AppController::editClipText(const ClipText& text) { notes_->editClipText(text); }

// An empty result means saved; otherwise the string is the message for the user.
std::optional<QString> AppController::saveEditedClipText(const Uuid& id, const std::string& text,
                                                         std::optional<std::vector<std::uint8_t>> rich) {
    // The history keeps no blank text: said here, so the words typed stay in the window.
    if (trimmingWhiteSpaceAndNewlines(text).empty()) return hubText("An empty text cannot be saved.", "Edit Text");
    if (!services_.clips) return hubText("The text could not be saved.", "Edit Text");
    try {
        // False means that no entry with this id was left to update, which is told apart from a
        // failing store.
        if (!services_.clips->updateText(id, text, std::move(rich)))
            return hubText("This text is no longer in the clipboard history.", "Edit Text");
    } catch (const std::exception& error) {
        // The technical reason goes to the log, while the user gets the general message.
        logError(std::string("An edited copied text was not saved: ") + error.what());
        return hubText("The text could not be saved.", "Edit Text");
    }
    return std::nullopt;
}

} // namespace orvane
