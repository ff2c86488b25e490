#pragma once
#include "OrvaneCore/Privacy/VeilLevel.h"

#include <QObject>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class QAction;
class QMenu;

namespace orvane {

struct ClipText;
class ClipTextStore;
class StripView;

// What the person does with the copied-text cards: copies them back, opens their links, pins and
// deletes them, floats one as a note or opens it in the editor, from the keys and the context menu.
// The history's store makes the changes and the cards follow what it publishes; whichever gesture
// asked, a sealed text leaves only through the owner. Main thread only.
class CopiedTextActions final : public QObject {
    Q_OBJECT

public:
    struct Context {
        // The history (none: nothing to pin or delete), its texts newest first, and those the strip
        // shows now (every one, or while searching those that match).
        std::shared_ptr<ClipTextStore> clips;
        std::function<const std::vector<ClipText>&()> texts;
        std::function<std::vector<ClipText>()> visibleTexts;
        // Whether the texts are sealed now, and the owner check that runs `then` once confirmed.
        std::function<bool()> sealed;
        std::function<void(std::function<void()>)> authenticate;
        // Onto the desktop's clipboard; none copies nothing.
        std::function<void(const std::vector<ClipText>&)> copyTexts;
        std::function<void(const std::string&)> openURL;
        // The text's note: whether it floats, and closing or floating it; the editor.
        std::function<bool(const ClipText&)> floats;
        std::function<void(const ClipText&)> toggleFloating;
        std::function<void(const ClipText&)> edit;
        // The menu's share entry, its paste-queue entry (with the adding run through `through`), and
        // "Clear History…"; none adds none.
        std::function<QAction*(QMenu&, const std::vector<ClipText>&)> shareItem;
        std::function<void(QMenu&, const std::string& text, std::function<void(std::function<void()>)> through)>
            pasteQueueItem;
        std::function<void()> confirmClearHistory;
        std::function<void(const std::string&)> logError;
        // The strip draws every copied-text card at this level.
        std::function<void(VeilLevel)> showVeil;
    };

    explicit CopiedTextActions(Context context);
    ~CopiedTextActions() override;

    // A clicked text outside the view's selection alone; else the selected texts, newest first.
    std::vector<ClipText> targets(const StripView& view, const ClipText* clicked) const;
    // Plain text joined by a blank line (one styled text as RTF too), with the marker.
    void copy(const std::vector<ClipText>& texts);
    // Only web pages and e-mail drafts open, through the desktop's handler.
    void openLinks(const std::vector<ClipText>& texts);
    // Runs `action` at once, or after the owner while the texts are sealed.
    void withOwner(std::function<void()> action);
    void remove(StripView& view, const std::vector<ClipText>& texts);
    void setPinned(const std::vector<ClipText>& texts, bool pinned);
    // A key on the copied-text side (Mac key code, KeyCombo modifier bits); whether it was handled.
    bool handleKey(StripView& view, std::uint32_t keyCode, std::uint32_t modifiers);
    // The right click's menu of a copied text, built anew for each opening.
    std::shared_ptr<QMenu> menu(StripView& view, const ClipText& clicked);

    // The one level of every copied-text card, as the privacy state last set it; the strip hears
    // of a change only.
    void setVeil(VeilLevel level);
    VeilLevel veil() const { return veil_; }

private:
    Context context_;
    VeilLevel veil_ = VeilLevel::clear;
};

} // namespace orvane
