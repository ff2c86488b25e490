/*
 * Holds the editable state of one captured step. A setter signals only when the stored value
 * differs, so a view can write back what it has just been shown without starting a loop of
 * signals.
 */
#include "Orvane/BugReport/BugReportStep.h"

#include "OrvaneCore/Support/StoreIfChanged.h"

namespace orvane {

// The caption is read from facts_, since the parameter has been moved from by then; facts_ must
// stay declared ahead of caption_.
BugReportStep::BugReportStep(Facts facts, std::optional<QImage> thumbnail, QObject* parent)
    : QObject(parent), facts_(std::move(facts)), thumbnail_(std::move(thumbnail)),
      caption_(facts_.note ? *facts_.note : facts_.title.value_or("")) {}

void BugReportStep::setThumbnail(std::optional<QImage> thumbnail) {
    if (storeIfChanged(thumbnail_, std::move(thumbnail))) emit thumbnailChanged();
}

void BugReportStep::setCaption(std::string caption) {
    if (storeIfChanged(caption_, std::move(caption))) emit captionChanged();
}

void BugReportStep::setEdited(bool edited) {
    if (storeIfChanged(edited_, edited)) emit editedChanged();
}

void BugReportStep::setDrafting(bool drafting) {
    if (storeIfChanged(isDrafting_, drafting)) emit isDraftingChanged();
}

void BugReportStep::setChanges(std::vector<Rect> changes) {
    if (storeIfChanged(changes_, std::move(changes))) emit changesChanged();
}

void BugReportStep::setMarksChanges(bool marks) {
    if (storeIfChanged(marksChanges_, marks)) emit marksChangesChanged();
}

} // namespace orvane
