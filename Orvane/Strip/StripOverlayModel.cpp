#include "Orvane/Strip/StripOverlayModel.h"

namespace orvane {

namespace {

// Stores the value and tells the observers, only when it differs.
template <class T, class Signal> void assign(StripOverlayModel* model, T& field, T value, Signal signal) {
    if (field == value) return;
    field = std::move(value);
    emit (model->*signal)();
}

} // namespace

void StripOverlayModel::setMode(StripMode value) { assign(this, mode_, value, &StripOverlayModel::modeChanged); }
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
void StripOverlayModel::setAskCard(std::optional<AskCard> value) {
    askCard_ = std::move(value);
    emit askCardChanged();
}

} // namespace orvane
