/*
 * Holds the overlay's state and tells observers about changes through signals without arguments,
 * so they read the new value back from the model. Nearly all setters go through assign, which
 * stays silent when the value is the same. The ask card is the exception: setting or modifying it
 * signals without a comparison.
 */
#include "Orvane/Strip/StripOverlayModel.h"

namespace orvane {

namespace {

// Stores the value and tells the observers, only when it differs.
template <class T, class Signal> void assign(StripOverlayModel* model, T& field, T value, Signal signal) {
    // This check also ends loops between the model and its views: a view that writes back the
    // value it was just told about causes no second signal.
    if (field == value) return;
    field = std::move(value);
    // The signal comes after the value is stored, because directly connected observers run inside
    // this call and read the field at once.
    emit (model->*signal)();
}

} // namespace

void StripOverlayModel::setMode(StripMode value) { assign(this, mode_, value, &StripOverlayModel::modeChanged); }
void StripOverlayModel::setEmpty(bool value) { assign(this, isEmpty_, value, &StripOverlayModel::emptyChanged); }
void StripOverlayModel::setSearching(bool value) {
    assign(this, isSearching_, value, &StripOverlayModel::searchingChanged);
}
void StripOverlayModel::setQuery(const std::string& value) {
    assign(this, query_, value, &StripOverlayModel::queryChanged);
}
void StripOverlayModel::setMatchCount(int value) {
    assign(this, matchCount_, value, &StripOverlayModel::matchCountChanged);
}
void StripOverlayModel::setClipMatchCount(int value) {
    assign(this, clipMatchCount_, value, &StripOverlayModel::clipMatchCountChanged);
}
// An empty optional means no filter, and clearing a filter that is already clear sends no signal.
void StripOverlayModel::setClipKindFilter(std::optional<ClipTextKind> value) {
    assign(this, clipKindFilter_, value, &StripOverlayModel::clipKindFilterChanged);
}
void StripOverlayModel::setTagFilter(std::optional<ContentTag> value) {
    assign(this, tagFilter_, value, &StripOverlayModel::tagFilterChanged);
}
void StripOverlayModel::setIncludeBasket(bool value) {
    assign(this, includeBasket_, value, &StripOverlayModel::includeBasketChanged);
}
void StripOverlayModel::setClipCount(int value) {
    assign(this, clipCount_, value, &StripOverlayModel::clipCountChanged);
}
void StripOverlayModel::setHasClips(bool value) { assign(this, hasClips_, value, &StripOverlayModel::hasClipsChanged); }
void StripOverlayModel::setClipboardShortcut(const std::string& value) {
    assign(this, clipboardShortcut_, value, &StripOverlayModel::clipboardShortcutChanged);
}
void StripOverlayModel::setOffersTextTab(bool value) {
    assign(this, offersTextTab_, value, &StripOverlayModel::offersTextTabChanged);
}
void StripOverlayModel::setClipboardPaused(bool value) {
    assign(this, clipboardPaused_, value, &StripOverlayModel::clipboardPausedChanged);
}
void StripOverlayModel::setSkippedSecrets(int value) {
    assign(this, skippedSecrets_, value, &StripOverlayModel::skippedSecretsChanged);
}
void StripOverlayModel::setDark(bool value) { assign(this, isDark_, value, &StripOverlayModel::darkChanged); }
// Just a different number counts as a new request: going from 3 to 4 signals, while setting 3
// again does not.
void StripOverlayModel::setFocusRequest(int value) {
    assign(this, focusRequest_, value, &StripOverlayModel::focusRequestChanged);
}
void StripOverlayModel::setShowsModeSwitch(bool value) {
    assign(this, showsModeSwitch_, value, &StripOverlayModel::showsModeSwitchChanged);
}
void StripOverlayModel::setOffersStrips(bool value) {
    assign(this, offersStrips_, value, &StripOverlayModel::offersStripsChanged);
}
// The lists are compared whole and in order, so the same choices in another order count as a
// change.
void StripOverlayModel::setStripChoices(const std::vector<StripChoice>& value) {
    assign(this, stripChoices_, value, &StripOverlayModel::stripChoicesChanged);
}
void StripOverlayModel::setDraggingLanterns(bool value) {
    assign(this, isDraggingLanterns_, value, &StripOverlayModel::draggingLanternsChanged);
}
void StripOverlayModel::setCanShareStrips(bool value) {
    assign(this, canShareStrips_, value, &StripOverlayModel::canShareStripsChanged);
}

// Passing an empty optional takes the card away, and observers are told even if there was none.
void StripOverlayModel::setAskCard(std::optional<AskCard> value) {
    askCard_ = std::move(value);
    emit askCardChanged();
}

// Edits the stored card in place, so a caller can change one part without building a new card.
// Without a card, change is not called and no signal is sent. The signal follows once change has
// returned, so several edits made in one call reach observers together.
void StripOverlayModel::modifyAskCard(const std::function<void(AskCard&)>& change) {
    if (!askCard_) return;
    change(*askCard_);
    emit askCardChanged();
}

} // namespace orvane
