#pragma once
#include "OrvaneCore/Clipboard/ClipText.h"
#include "OrvaneCore/Layers/LanternPill.h"
#include "OrvaneCore/Model/LanternID.h"
#include "OrvaneCore/Support/Uuid.h"

#include <QtCore/qnamespace.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QKeyEvent;
class QMenu;
class QMimeData;
class QPoint;

namespace orvane {

class StripView;

// What the strip view hands to the hub: the view decides which gesture happened and on which
// card, the hub what it does. Every hand-over but the basket does nothing until the hub takes it
// on. Main thread only.
class StripViewDelegate {
public:
    virtual ~StripViewDelegate() = default;

    // The strip was pulled past its start far enough to open the basket, with this search.
    virtual void showBasket(const std::string& searchText) = 0;

    // A press on a sealed card: the owner is asked to unlock; the view has nothing to run afterwards.
    virtual void authenticate(std::function<void()> /*then*/ = {}) {}
    // Ctrl (the Mac's Command) or Shift select; a plain click copies.
    virtual void clickLantern(StripView&, const LanternID&, Qt::KeyboardModifiers) {}
    virtual void openInPreview(const LanternID&) {}
    virtual void editLantern(const LanternID&) {}
    virtual void pressLanternButton(LanternPill, const LanternID&) {}
    // The context menus, which act on the view's selection when it holds the clicked card; none shows nothing.
    virtual std::shared_ptr<QMenu> lanternContextMenu(StripView&, const LanternID&) { return nullptr; }
    virtual std::shared_ptr<QMenu> clipTextMenu(StripView&, const ClipText&) { return nullptr; }
    // A context menu of the strip opens or closes: the strip stays out while it is open.
    virtual void contextMenuOpen(bool) {}
    // Lanterns of the strip dropped on another one of its lanterns.
    virtual void compareDropped(const std::vector<LanternID>&, const LanternID&) {}
    // Files of another application dropped on the strip.
    virtual void shelveDroppedFiles(const std::vector<std::filesystem::path>&) {}

    // Hover: the lantern or copied text under the pointer changed; every press hides the preview.
    virtual void hoverChanged(const std::optional<LanternID>&) {}
    virtual void hoverClipChanged(const std::optional<ClipText>&) {}
    virtual void hideHoverZoom() {}

    // Drag out: the data the dragged lanterns hand over, owned by the caller (none starts no drag),
    // and the end of the drag with what the receiver did and the pointer's place on the screen. The view
    // maps the drop action onto the outcome: nothing (cancelled), the files taken to the Trash,
    // moved away, or a copy taken. X drops report no Trash of their own: a file manager's Trash
    // takes the files as a move.
    enum class DragOutcome { cancelled, trashed, moved, dropped };
    // Shift held at the start keeps the captures as they are, past smart drop.
    virtual QMimeData* dragData(const std::vector<LanternID>&, bool /*shift*/) { return nullptr; }
    virtual void finishDrag(const std::vector<LanternID>&, DragOutcome, const QPoint&) {}

    // Copied-text cards.
    // Ctrl (the Mac's Command) or Shift select; a plain click copies.
    virtual void clickClipText(StripView&, const ClipText&, Qt::KeyboardModifiers) {}
    virtual void editClipText(const ClipText&) {}
    virtual void openClipLinks(const std::vector<ClipText>&) {}

    // Keys: a press the hub took goes no further; letting V go ends a voice note held with it.
    virtual bool handleStripKey(StripView&, const QKeyEvent&) { return false; }
    virtual void releaseVoiceKey() {}
};

} // namespace orvane
