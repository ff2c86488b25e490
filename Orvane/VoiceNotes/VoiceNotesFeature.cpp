#include "Orvane/VoiceNotes/VoiceNotesFeature.h"

#include "OrvaneSystem/Media/NotePlayer.h"
#include "OrvaneSystem/Media/VoiceRecorder.h"

#include <QThreadPool>
#include <QTimer>

namespace orvane {

VoiceNotesFeature::VoiceNotesFeature(Context context, std::unique_ptr<VoiceRecorder> recorder,
                                     std::unique_ptr<NotePlayer> player)
    : recorder(std::move(recorder)), player(std::move(player)), context_(std::move(context)),
      storing_(std::make_unique<QThreadPool>()) {
    storing_->setMaxThreadCount(1);
}

VoiceNotesFeature::~VoiceNotesFeature() {
    // A note being stored finishes before the application goes: its file and row stay together.
    storing_->waitForDone();
}

bool VoiceNotesFeature::handleKey(const QKeyEvent&, const std::optional<LanternID>& target) {
    if (!context_.startNote || !target) return false;
    // The press after a repeat's release: the key is still held.
    if (releaseTimer && releaseTimer->isActive()) {
        releaseTimer->stop();
        return true;
    }
    context_.startNote(*target, true);
    return true;
}

void VoiceNotesFeature::addMenuItems(QMenu& menu, const Lantern& lantern, const std::vector<Lantern>&) {
    if (context_.menuItems) context_.menuItems(menu, lantern);
}

} // namespace orvane
