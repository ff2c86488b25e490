#pragma once
#include "Orvane/Hub/AskCard.h"
#include "Orvane/Automation/StripMode.h"
#include "Orvane/Strip/StripChoice.h"
#include "OrvaneCore/Analysis/ContentTag.h"
#include "OrvaneCore/Clipboard/ClipText.h"
#include "OrvaneCore/Model/LanternID.h"

#include <QObject>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace orvane {

// The state the strip's controls show and the callbacks through which they report what the user
// did. The hub writes the state and installs the callbacks; the controls read and call them. It
// holds no logic: a write of an equal value changes nothing and notifies nobody, a different value
// emits the property's signal. Main thread only.
class StripOverlayModel final : public QObject {
    Q_OBJECT

public:
    explicit StripOverlayModel(QObject* parent = nullptr) : QObject(parent) {}

    StripMode mode() const { return mode_; }
    void setMode(StripMode value);
    // The current strip has no lit lantern; on the images side it brings up the empty-strip message.
    bool isEmpty() const { return isEmpty_; }
    void setEmpty(bool value);
    bool isSearching() const { return isSearching_; }
    void setSearching(bool value);
    const std::string& query() const { return query_; }
    void setQuery(const std::string& value);
    int matchCount() const { return matchCount_; }
    void setMatchCount(int value);
    int clipMatchCount() const { return clipMatchCount_; }
    void setClipMatchCount(int value);
    std::optional<ClipTextKind> clipKindFilter() const { return clipKindFilter_; }
    void setClipKindFilter(std::optional<ClipTextKind> value);
    std::optional<ContentTag> tagFilter() const { return tagFilter_; }
    void setTagFilter(std::optional<ContentTag> value);
    bool includeBasket() const { return includeBasket_; }
    void setIncludeBasket(bool value);
    int clipCount() const { return clipCount_; }
    void setClipCount(int value);
    bool hasClips() const { return hasClips_; }
    void setHasClips(bool value);
    const std::string& clipboardShortcut() const { return clipboardShortcut_; }
    void setClipboardShortcut(const std::string& value);
    bool offersTextTab() const { return offersTextTab_; }
    void setOffersTextTab(bool value);
    bool clipboardPaused() const { return clipboardPaused_; }
    void setClipboardPaused(bool value);
    // Copies skipped because they held secrets.
    int skippedSecrets() const { return skippedSecrets_; }
    void setSkippedSecrets(int value);
    // The menu bar is dark; written together with the strip's theme.
    bool isDark() const { return isDark_; }
    void setDark(bool value);
    // Each increase asks the controls to put the keyboard focus into the search field.
    int focusRequest() const { return focusRequest_; }
    void setFocusRequest(int value);
    bool showsModeSwitch() const { return showsModeSwitch_; }
    void setShowsModeSwitch(bool value);
    bool offersStrips() const { return offersStrips_; }
    void setOffersStrips(bool value);
    // The picker's rows in order; equal rows in every field are no change.
    const std::vector<StripChoice>& stripChoices() const { return stripChoices_; }
    void setStripChoices(const std::vector<StripChoice>& value);
    bool isDraggingLanterns() const { return isDraggingLanterns_; }
    void setDraggingLanterns(bool value);
    bool canShareStrips() const { return canShareStrips_; }
    void setCanShareStrips(bool value);
    const std::optional<AskCard>& askCard() const { return askCard_; }
    // Replacing the card is always a change.
    void setAskCard(std::optional<AskCard> value);
    // Changes the card in place (when there is one); observers hear of it once, after the change.
    void modifyAskCard(const std::function<void(AskCard&)>& change);

    // What the controls call; each does nothing until the hub installs it.
    std::function<void(const std::string&)> onQueryChange = [](const std::string&) {};
    std::function<void(const std::string&)> onSubmitQuery = [](const std::string&) {};
    std::function<void(const LanternID&)> onAskSource = [](const LanternID&) {};
    std::function<void()> onFilterChange = [] {};
    std::function<void()> onCloseSearch = [] {};
    std::function<void(StripMode)> onModeChange = [](StripMode) {};
    std::function<void()> onPauseClipboard = [] {};
    std::function<void()> onBeginSearch = [] {};
    std::function<void()> onDismiss = [] {};
    std::function<void(const StripID&)> onSwitchStrip = [](const StripID&) {};
    // Something was dropped on a strip's row; answers whether the drop was taken.
    std::function<bool(const StripID&)> onDropOnStrip = [](const StripID&) { return false; };
    std::function<void()> onNewStrip = [] {};
    std::function<void(const StripID&)> onRenameStrip = [](const StripID&) {};
    std::function<void(const StripID&)> onDeleteStrip = [](const StripID&) {};
    std::function<void(const StripID&)> onShareStrip = [](const StripID&) {};
    // A strip tab's menu opened (true) or closed: the strip stays while it is open.
    std::function<void(bool)> onTabMenu = [](bool) {};

signals:
    void modeChanged();
    void emptyChanged();
    void searchingChanged();
    void queryChanged();
    void matchCountChanged();
    void clipMatchCountChanged();
    void clipKindFilterChanged();
    void tagFilterChanged();
    void includeBasketChanged();
    void clipCountChanged();
    void hasClipsChanged();
    void clipboardShortcutChanged();
    void offersTextTabChanged();
    void clipboardPausedChanged();
    void skippedSecretsChanged();
    void darkChanged();
    void focusRequestChanged();
    void showsModeSwitchChanged();
    void offersStripsChanged();
    void stripChoicesChanged();
    void draggingLanternsChanged();
    void canShareStripsChanged();
    void askCardChanged();

private:
    StripMode mode_ = StripMode::images;
    bool isEmpty_ = false;
    bool isSearching_ = false;
    std::string query_;
    int matchCount_ = 0;
    int clipMatchCount_ = 0;
    std::optional<ClipTextKind> clipKindFilter_;
    std::optional<ContentTag> tagFilter_;
    bool includeBasket_ = false;
    int clipCount_ = 0;
    bool hasClips_ = false;
    std::string clipboardShortcut_ = "Ctrl+Alt+V";
    bool offersTextTab_ = true;
    bool clipboardPaused_ = false;
    int skippedSecrets_ = 0;
    bool isDark_ = true;
    int focusRequest_ = 0;
    bool showsModeSwitch_ = false;
    bool offersStrips_ = false;
    std::vector<StripChoice> stripChoices_;
    bool isDraggingLanterns_ = false;
    bool canShareStrips_ = false;
    std::optional<AskCard> askCard_;
};

} // namespace orvane
