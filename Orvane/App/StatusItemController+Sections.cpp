// The status menu's sections: the strip, screenshots, what is copied, privacy, how the strip
// behaves and the application.
#include "Orvane/App/StatusItemController.h"

#include "Orvane/App/StatusMenuHub.h"
#include "Orvane/Settings/AppSettings.h"
#include "Orvane/Settings/LanternSizeTitle.h"
#include "OrvaneCore/Model/CapacitySetting.h"
#include "OrvaneSystem/HotKeys/KeyComboQt.h"

#include <QFileInfo>
#include <QMenu>

namespace orvane {

namespace {

// At most this many folders are watched besides the system's own.
constexpr std::size_t watchedFolderLimit = 3;

// Leaves the item without a shortcut when the setting holds none.
void setKey(QAction* item, const std::optional<KeyCombo>& combo) {
    if (combo) item->setShortcut(keySequence(*combo));
}

// The folder's name as the file manager shows it; a path that is gone still has one.
QString displayName(const std::string& path) {
    // "/data/shots" gives "shots"; "/data/shots/" and "/" have an empty file name, so the whole
    // path is shown instead.
    const QString text = QString::fromStdString(path);
    const QString name = QFileInfo(text).fileName();
    return name.isEmpty() ? text : name;
}

} // namespace

// Builds fresh actions owned by the given menu, with titles and enabled states taken from the hub
// at this moment; rebuildMenu asks for them again each time the menu opens. Without a hub the list
// is empty, header included. The handlers hold only a weak pointer, so the menu does not keep the
// hub alive.
QList<QAction*> StatusItemController::stripItems(QMenu& parent) {
    const auto hub = lockHub();
    if (!hub) return {};
    AppSettings& settings = hub->settings();
    const std::weak_ptr<StatusMenuHub> weak = hub;
    // Wraps a piece of work so that it locks the hub at the click and is skipped if the hub has
    // gone. Capturing the strong pointer taken above would defeat that.
    const auto run = [weak](auto work) {
        return [weak, work] {
            if (const auto hub = weak.lock()) work(*hub);
        };
    };
    QList<QAction*> items{sectionHeader(&parent, tr("Strip"))};

    const bool shown = hub->isStripShown();
    QAction* toggle = actionItem(&parent, shown ? tr("Hide Strip") : tr("Show Strip"),
                                 run([](StatusMenuHub& hub) { hub.toggleStrip(); }));
    setKey(toggle, settings.toggleShortcut());
    items << toggle;

    // Decided at the click, not while building: a running search on a visible strip is ended; in
    // every other case, a hidden strip included, a search begins.
    QAction* search = actionItem(&parent, tr("Search the Strip…"), run([](StatusMenuHub& hub) {
        if (hub.isStripShown() && hub.isSearching())
            hub.endSearch();
        else
            hub.beginSearch(std::nullopt);
    }));
    setKey(search, settings.searchShortcut());
    items << search;

    QAction* putBack = actionItem(&parent, tr("Put Back"), run([](StatusMenuHub& hub) { hub.putBack(); }));
    putBack->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    putBack->setEnabled(hub->canPutBack());
    items << putBack;
    items << actionItem(&parent, tr("Remove All"), run([](StatusMenuHub& hub) { hub.removeAll(); }));
    items << actionItem(&parent, tr("Basket…"), run([](StatusMenuHub& hub) { hub.showBasket({}); }));
    // The hub may return null here, and then nothing is added.
    if (QAction* snoozed = hub->snoozedMenuItem(&parent)) items << snoozed;
    return items;
}

// The actions start out owned by the given menu; submenuItem then moves those of a submenu over to
// it, so they are deleted with that submenu at the next rebuild. Ticks show the values read while
// building.
QList<QAction*> StatusItemController::behaviourItems(QMenu& parent) {
    const auto hub = lockHub();
    if (!hub) return {};
    AppSettings& settings = hub->settings();
    const std::weak_ptr<StatusMenuHub> weak = hub;
    QList<QAction*> items{sectionHeader(&parent, tr("How the Strip Behaves"))};

    // Each flips its setting; the first three reach the reveal at once.
    const auto flip = [&](const QString& title, bool (AppSettings::*get)() const, void (AppSettings::*set)(bool),
                          bool reveal) {
        // The getter is called here for the tick and again at the click, so the flip starts from
        // the value stored by then. The handler captures no reference to this function's locals,
        // which are gone when it runs.
        return toggleItem(&parent, title, (settings.*get)(), [weak, get, set, reveal] {
            const auto hub = weak.lock();
            if (!hub) return;
            AppSettings& settings = hub->settings();
            (settings.*set)(!(settings.*get)());
            if (reveal) hub->applyRevealSettings();
        });
    };
    items << submenuItem(
        parent, tr("Drop Strip When"), {},
        {flip(tr("Pointing at the Top of the Screen"), &AppSettings::revealOnHover, &AppSettings::setRevealOnHover, true),
         flip(tr("A Capture Arrives"), &AppSettings::peekOnNewCapture, &AppSettings::setPeekOnNewCapture, true),
         flip(tr("Even Over Full-Screen Apps"), &AppSettings::revealOverFullScreen,
              &AppSettings::setRevealOverFullScreen, true),
         flip(tr("Swiping Down From the Top of the Screen"), &AppSettings::swipeFromMenuBar, &AppSettings::setSwipeFromMenuBar,
              false)});

    // 0 stands for fitting the screen; any other value is itself the number kept. With 0 stored,
    // "Fit Screen" is both ticked and shown as the submenu's value. A number that equals no fixed
    // choice is still shown there, but nothing is ticked.
    const std::int64_t capacity = settings.capacity();
    const auto keep = [&](const QString& title, std::int64_t count) {
        return toggleItem(&parent, title, capacity == count, [weak, count] {
            if (const auto hub = weak.lock()) {
                hub->settings().setCapacity(count);
                hub->reloadLanterns();
            }
        });
    };
    QList<QAction*> choices{keep(tr("Fit Screen"), 0)};
    for (std::int64_t count : CapacitySetting::fixedChoices()) choices << keep(QString::number(count), count);
    items << submenuItem(parent, tr("Keep on Strip"), capacity == 0 ? tr("Fit Screen") : QString::number(capacity),
                         choices);

    QList<QAction*> sizes;
    for (LanternSize size : allLanternSizes)
        sizes << toggleItem(&parent, lanternSizeTitle(size), settings.lanternSize() == size, [weak, size] {
            if (const auto hub = weak.lock()) {
                hub->settings().setLanternSize(size);
                hub->applyAppearance();
            }
        });
    items << submenuItem(parent, tr("Lantern Size"), lanternSizeTitle(settings.lanternSize()), sizes);

    QList<QAction*> strips;
    for (const Strip& strip : hub->allStrips()) {
        const QString title = strip.id == StripID::main() ? tr("Main Strip") : QString::fromStdString(strip.name);
        // The id is copied into the handler, since the loop's reference to the strip does not
        // outlast the building.
        strips << toggleItem(&parent, title, strip.id == hub->currentStrip(), [weak, id = strip.id] {
            if (const auto hub = weak.lock()) hub->switchStrip(id);
        });
    }
    auto* stripsSeparator = new QAction(&parent);
    stripsSeparator->setSeparator(true);
    strips << stripsSeparator;
    strips << actionItem(&parent, tr("New Strip…"), [weak] {
        if (const auto hub = weak.lock()) hub->promptNewStrip();
    });
    strips << actionItem(&parent, tr("Manage Strips…"), [weak] {
        if (const auto hub = weak.lock()) hub->showSettings(SettingsPane::strip);
    });
    items << submenuItem(parent, tr("Strips"), {}, strips);

    const auto& toggleShortcut = settings.toggleShortcut();
    items << submenuItem(
        parent, tr("Shortcut"), toggleShortcut ? nativeText(*toggleShortcut) : QString(),
        {actionItem(&parent, tr("Change…"),
                    [weak] {
                        if (const auto hub = weak.lock()) hub->showSettings(SettingsPane::shortcuts);
                    }),
         actionItem(&parent, tr("Remove Shortcut"), [weak] {
             if (const auto hub = weak.lock()) {
                 // Cleared before the hot keys are registered again, so that the registration can
                 // go by the empty setting.
                 hub->settings().setToggleShortcut(std::nullopt);
                 hub->registerHotKeys();
             }
         })});

    // Not built with flip, because the hub's live zoom has to be switched and the tray button
    // refreshed as well. The new value is worked out once and handed to both the setting and the
    // hub, so the two agree. Capturing this relies on the controller owning the menu these actions
    // belong to.
    items << toggleItem(&parent, tr("Zoom on Hover"), settings.zoomOnHover(), [this, weak] {
        const auto hub = weak.lock();
        if (!hub) return;
        const bool on = !hub->settings().zoomOnHover();
        hub->settings().setZoomOnHover(on);
        hub->setHoverZoomEnabled(on);
        refreshButton();
    });
    items << flip(tr("Take Off After Dragging Into an App"), &AppSettings::takeDownAfterDrop,
                  &AppSettings::setTakeDownAfterDrop, false);
    items << flip(tr("Sound"), &AppSettings::soundEnabled, &AppSettings::setSoundEnabled, false);
    return items;
}

QList<QAction*> StatusItemController::screenshotItems(QMenu& parent) {
    const auto hub = lockHub();
    if (!hub) return {};
    AppSettings& settings = hub->settings();
    const std::weak_ptr<StatusMenuHub> weak = hub;
    QList<QAction*> items{sectionHeader(&parent, tr("Screenshots"))};

    QAction* keep = toggleItem(&parent, tr("Keep Screenshots"), settings.inboxEnabled(), [weak] {
        if (const auto hub = weak.lock()) hub->setInboxEnabled(!hub->settings().inboxEnabled());
    });
    // A second line of the title: menus here show one line, so it is the item's tip.
    keep->setToolTip(tr("Captures appear at once and stay in Orvane's own folder, not the screenshots folder"));
    items << keep;

    items << actionItem(&parent, tr("Open Captures Folder"), [weak] {
        const auto hub = weak.lock();
        if (!hub) return;
        // The setting is read at the click, so the entry follows a change made since the menu was
        // built: Orvane's captures folder while screenshots are kept, the hub's screenshot folder
        // otherwise.
        hub->openFolder(hub->settings().inboxEnabled() ? hub->capturesFolder() : hub->screenshotFolder());
    });

    QList<QAction*> folders;
    const auto& watched = settings.watchedFolders();
    for (const auto& path : watched) folders << watchedFolderItem(&parent, path);
    // The line is added only below at least one folder, so the submenu does not start with a
    // separator.
    if (!watched.empty()) {
        auto* separator = new QAction(&parent);
        separator->setSeparator(true);
        folders << separator;
    }
    QAction* add = actionItem(&parent, tr("Add Folder…"), [weak] {
        if (const auto hub = weak.lock()) hub->chooseFolderToWatch();
    });
    // With two watched folders a third can be added (2 < 3); with three the entry stays visible
    // but disabled, until a rebuild finds fewer.
    add->setEnabled(watched.size() < watchedFolderLimit);
    folders << add;
    items << submenuItem(parent, tr("Watch More Folders"), {}, folders);

    items << toggleItem(&parent, tr("Copy Each New Screenshot"), settings.copyNewScreenshots(), [weak] {
        if (const auto hub = weak.lock()) hub->settings().setCopyNewScreenshots(!hub->settings().copyNewScreenshots());
    });
    items << actionItem(&parent, tr("Scrolling Capture…"), [weak] {
        if (const auto hub = weak.lock()) hub->startScrollingCapture();
    });
    items << hub->featureStatusItems(&parent);
    return items;
}

// The title shows just the folder's name, while the handler keeps its own copy of the full path,
// which tells folders of the same name apart.
QAction* StatusItemController::watchedFolderItem(QObject* parent, const std::string& path) {
    const std::weak_ptr<StatusMenuHub> weak = hub_;
    return actionItem(parent, tr("Stop Watching “%1”").arg(displayName(path)), [weak, path] {
        if (const auto hub = weak.lock()) hub->unwatchFolder(path);
    });
}

// Serves both the Text and the Links entry, which pass the getter and setter of their own setting.
// The flip comes first, so that the question about clipboard mode and the updates after it meet
// the new value. A strip in any mode other than the clipboard one keeps its mode.
void StatusItemController::toggleCopiedText(bool (AppSettings::*get)() const, void (AppSettings::*set)(bool)) {
    const auto hub = lockHub();
    if (!hub) return;
    AppSettings& settings = hub->settings();
    (settings.*set)(!(settings.*get)());
    // The copied texts leave the strip when nothing offers them any more.
    if (!hub->offersClipboardMode() && hub->stripMode() == StripMode::clipboard) hub->setStripMode(StripMode::images);
    hub->updateClipboardWatcher();
    hub->configureStripOverlay();
    refreshButton();
}

QList<QAction*> StatusItemController::clipboardItems(QMenu& parent) {
    const auto hub = lockHub();
    if (!hub) return {};
    AppSettings& settings = hub->settings();
    const std::weak_ptr<StatusMenuHub> weak = hub;
    QList<QAction*> items{sectionHeader(&parent, tr("Hang What You Copy"))};
    items << toggleItem(&parent, tr("Images"), settings.hangCopiedImages(), [weak] {
        if (const auto hub = weak.lock()) hub->toggleHangCopiedImages();
    });
    // Needs no weak pointer of its own: toggleCopiedText locks the hub and returns if it has gone.
    items << toggleItem(&parent, tr("Text"), settings.clipboardHistoryEnabled(), [this] {
        toggleCopiedText(&AppSettings::clipboardHistoryEnabled, &AppSettings::setClipboardHistoryEnabled);
    });
    items << toggleItem(&parent, tr("Links"), settings.hangCopiedLinks(), [this] {
        toggleCopiedText(&AppSettings::hangCopiedLinks, &AppSettings::setHangCopiedLinks);
    });
    if (hub->offersClipboardMode()) {
        QAction* history = actionItem(&parent, tr("Clipboard History"), [weak] {
            const auto hub = weak.lock();
            // Asked again because the offer can end between building the menu and the click;
            // otherwise the strip would switch to a mode that is no longer offered.
            if (!hub || !hub->offersClipboardMode()) return;
            hub->setStripMode(StripMode::clipboard);
            hub->beginSearch(std::nullopt);
        });
        setKey(history, settings.clipboardShortcut());
        items << history;
    }
    return items;
}

// Returns no header of its own: rebuildMenu puts the "Privacy" label above these items.
QList<QAction*> StatusItemController::privacyItems(QMenu& parent) {
    const auto hub = lockHub();
    if (!hub) return {};
    AppSettings& settings = hub->settings();
    const std::weak_ptr<StatusMenuHub> weak = hub;
    QList<QAction*> items;
    QAction* veil = toggleItem(&parent, tr("Veil Captures"), settings.veilOn(), [weak] {
        if (const auto hub = weak.lock()) hub->toggleVeil();
    });
    setKey(veil, settings.veilShortcut());
    items << veil;
    // At most one of the two is listed: unlocking while locked, locking while the lock is enabled
    // but open, and neither when it is not enabled.
    if (hub->isLocked())
        items << actionItem(&parent, tr("Unlock Orvane…"), [weak] {
            if (const auto hub = weak.lock()) hub->authenticate();
        });
    else if (hub->isLockEnabled())
        items << actionItem(&parent, tr("Lock Orvane Now"), [weak] {
            if (const auto hub = weak.lock()) hub->lockNow();
        });
    QAction* wipe = actionItem(&parent, tr("Wipe Everything"), [weak] {
        // A wipe waiting for its undo time keeps it.
        if (const auto hub = weak.lock(); hub && !hub->hasPendingWipe()) hub->wipe();
    });
    setKey(wipe, settings.wipeShortcut());
    items << wipe;
    return items;
}

QList<QAction*> StatusItemController::appItems(QMenu& parent) {
    const auto hub = lockHub();
    if (!hub) return {};
    const std::weak_ptr<StatusMenuHub> weak = hub;
    // Turns a hub method without arguments or result into a click handler, so the entries below
    // need only name the operation. The method pointer and the weak pointer are copied, which lets
    // the handler outlive this function.
    const auto call = [weak](void (StatusMenuHub::*operation)()) {
        return [weak, operation] {
            if (const auto hub = weak.lock()) ((*hub).*operation)();
        };
    };
    // The same for entries that just open the settings at a given pane, "About Orvane" among them.
    const auto pane = [weak](SettingsPane pane) {
        return [weak, pane] {
            if (const auto hub = weak.lock()) hub->showSettings(pane);
        };
    };
    QList<QAction*> items;
    // The tick comes from the hub, not from the settings object, and the operation is handed no
    // new state, so which way to switch is left to the hub.
    items << toggleItem(&parent, tr("Open at Login"), hub->isOpenAtLogin(), call(&StatusMenuHub::setOpenAtLogin));
    items << actionItem(&parent, tr("Check for Updates…"), call(&StatusMenuHub::checkForUpdates));
    items << actionItem(&parent, tr("Roadmap & Ideas…"), pane(SettingsPane::roadmap));
    items << actionItem(&parent, tr("Report a Problem…"), call(&StatusMenuHub::reportProblem));
    QAction* settings = actionItem(&parent, tr("Settings…"), pane(SettingsPane::strip));
    settings->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Comma));
    items << settings;
    items << actionItem(&parent, tr("About Orvane"), pane(SettingsPane::about));
    return items;
}

} // namespace orvane
