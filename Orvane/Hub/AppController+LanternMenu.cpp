// The menu of a right click on a lantern, built anew for each opening from the state of that
// moment; every entry acts later on what it captured then. A sealed lantern gets the short menu
// that only opens it with the owner's check or takes it away. Entries of features this build does
// not have (trim, the paste queue, Continuity Camera) are
// left out, never shown to do nothing.
#include "Orvane/Hub/AppController.h"
#include "Orvane/Shared/ShareFeature.h"

#include "Orvane/Brand/BrandKitFeature.h"
#include "Orvane/Floating/FloatingLanterns.h"
#include "Orvane/Hub/HubText.h"
#include "Orvane/Hub/LanternIDs.h"
#include "Orvane/Privacy/PrivacyLock.h"
#include "Orvane/Privacy/PrivateCaptures.h"
#include "Orvane/Snooze/SnoozeFeature.h"
#include "Orvane/Settings/AppSettings.h"
#include "Orvane/Strip/StripView.h"
#include "OrvaneCore/Database/SQLiteAnalysisIndex.h"

#include <QMenu>
#include <QPointer>

#include <algorithm>

namespace orvane {

namespace {

// Builds the right-click menu by asking the clicked lantern's kind, state, seal, selection and
// cluster which entries apply. lanternContextMenu looks the lantern up, turns a sealed one over to
// sealedLanternMenu, and otherwise fixes the targets with menuTargets before adding entries in
// order. Its two local helpers split the work: add runs an action directly, guarded sends it
// through ownerFirst. The entries built here hold copies of ids or lanterns and a QPointer to the
// controller, tested when the entry fires and again after an owner check that may finish much
// later.
QString menuText(const char* english, const char* comment = "Lantern menu", int n = -1) { return hubText(english, comment, n); }

} // namespace

// A right click inside the selection acts on the whole selection, one outside it on the clicked
// lantern alone: with A, B and C selected, a click on B gives all three, a click on D gives just
// D. Walking lanterns_ puts the result in that list's order and drops selected ids it no longer
// holds, so the result can be shorter than the selection.
std::vector<Lantern> AppController::menuTargets(const StripView& view, const Lantern& clicked) const {
    const auto& selection = view.selection();
    if (!selection.contains(clicked.id)) return {clicked};
    std::vector<Lantern> targets;
    std::copy_if(lanterns_.begin(), lanterns_.end(), std::back_inserter(targets),
                 [&](const Lantern& l) { return selection.contains(l.id); });
    return targets;
}

// Files its work under openCaptures, the same kind as Open and Preview, so Combine, Compare and
// Export as Report are judged by the same rule in ownerMustConfirm.
void AppController::withOwnerFor(const std::vector<Lantern>& lanterns, std::function<void()> action) {
    // A selection made before the lock may hold sealed captures: they leave only after the owner's check.
    ownerFirst(GuardedAction::openCaptures, lanterns, std::move(action));
}

// Gives null when the id no longer names a lantern, so the caller must test the result before
// showing it. The view is read during the build and not kept by the entries added here.
std::shared_ptr<QMenu> AppController::lanternContextMenu(StripView& view, const LanternID& id) {
    const auto found = lantern(id);
    if (!found) return nullptr;
    // A copy, because the entries outlive this call and the list behind the lookup can be reloaded
    // while the menu is open.
    const Lantern clicked = *found;
    // Judged before any entry is added, and for the clicked lantern alone. Other sealed lanterns
    // in the selection are caught later, when a guarded entry passes its targets to ownerFirst.
    if (privacyLock_->veilLevel(clicked) == VeilLevel::sealed) return sealedLanternMenu(clicked);
    const auto targets = menuTargets(view, clicked);
    const auto ids = idsOf(targets);
    auto menu = std::make_shared<QMenu>();
    // The caller shares ownership of the menu and may keep it longer than the controller lives;
    // the pointer then reads null and the entries do nothing.
    QPointer<AppController> self(this);
    // Captures the local menu and self by reference, so this helper must not leave the function.
    // The inner lambda copies what it needs, and hands the controller to the action so that
    // entries need not capture it.
    const auto add = [&](const QString& title, std::function<void(AppController&)> action, QKeySequence keys = {}) {
        QAction* item = menu->addAction(title, [self, action] { if (self) action(*self); });
        item->setShortcut(keys);
        return item;
    };
    // A menu opened before the lock, or on a capture made private since, acts only through the
    // owner gate: each entry that hands a capture out or takes one away names itself to it.
    const auto guarded = [&](const QString& title, GuardedAction what, std::function<void(AppController&)> action,
                             QKeySequence keys = {}) {
        // Passes all the targets to the gate, even for entries that act on the clicked lantern
        // alone. If three are selected and one has been sealed since, Open is judged as concerning
        // a sealed capture although the clicked one is not.
        return add(title, [what, targets, action](AppController& hub) {
            // A fresh QPointer is needed here: the test made by add covers the moment of the
            // click, while the action may run after the owner has answered.
            hub.ownerFirst(what, targets, [self = QPointer(&hub), action] { if (self) action(*self); });
        }, keys);
    };

    // Copies all the targets, whereas the extra copy entries that follow for an image take the
    // clicked lantern alone.
    guarded(menuText("Copy"), GuardedAction::copyCaptures, [targets](AppController& hub) { hub.copyLanterns(targets); },
            QKeySequence(Qt::CTRL | Qt::Key_C));
    if (clicked.kind == LanternKind::image) addCopyItems(*menu, clicked);
    guarded(menuText("Open"), GuardedAction::openCaptures, [clicked](AppController& hub) { hub.openInPreview(clicked); }, QKeySequence(Qt::CTRL | Qt::Key_O));
    guarded(menuText("Preview"), GuardedAction::openCaptures, [clicked](AppController& hub) { hub.quickLook(clicked); }, QKeySequence(Qt::Key_Space));
    if (clicked.kind != LanternKind::file) {
        // The title is settled while the menu is built, but the action asks for the panel again
        // when it runs, so it closes or floats according to the state at that time.
        guarded(floating_->panel(clicked.id) ? menuText("Stop Floating") : menuText("Float on Screen"), GuardedAction::openCaptures, [clicked](AppController& hub) {
            if (hub.floating().panel(clicked.id)) hub.floating().close(clicked.id);
            else hub.floatLantern(clicked);
        }, QKeySequence(Qt::Key_F));
    }
    // Shares its shortcut with the video entry below. A lantern has one kind, so the two cannot
    // meet in the same menu.
    if (clicked.kind == LanternKind::image)
        guarded(menuText("Edit Image…"), GuardedAction::openCaptures, [clicked](AppController& hub) { hub.openEditor(clicked, false); },
            QKeySequence(Qt::CTRL | Qt::Key_E));
    if (clicked.kind == LanternKind::video)
        guarded(menuText("Trim…"), GuardedAction::openCaptures, [clicked](AppController& hub) { hub.openTrimWindow(clicked); }, QKeySequence(Qt::CTRL | Qt::Key_E));
    menu->addSeparator();
    guarded(menuText("Show in Folder"), GuardedAction::showInFolder, [clicked](AppController& hub) {
        // The hook is optional and may be empty; calling an empty std::function would throw, so
        // the entry then does nothing.
        if (hub.services_.revealFile) hub.services_.revealFile(clicked.fileURL);
    }, QKeySequence(Qt::CTRL | Qt::Key_R));
    guarded(menuText("Save to Desktop"), GuardedAction::saveCaptures, [clicked](AppController& hub) { hub.saveToDesktop(clicked); });
    // A null item means there is nothing to share for these targets, and the entry is left out.
    if (QAction* share = share_->menuItem(*menu, targets)) menu->addAction(share);
    menu->addSeparator();
    if (clicked.state == LanternState::lit && !clicked.isPinned()) menu->addAction(snoozing_->menuItem(clicked, *menu));
    // Goes through add and not guarded, since pinning neither hands a capture out nor takes it
    // away.
    add(clicked.isPinned() ? menuText("Unpin") : menuText("Pin"), [clicked](AppController& hub) { hub.togglePin(clicked); },
        QKeySequence(Qt::Key_P));
    menu->addAction(privateToggleItem(*menu, targets));
    if (!strips_.empty()) addMoveToStrip(*menu, targets);
    if (clicked.kind == LanternKind::image && targets.size() >= 2)
        add(menuText("Combine %n Images…", "Lantern menu", int(targets.size())),
            [targets](AppController& hub) {
                hub.withOwnerFor(targets, [self = QPointer(&hub), targets] { if (self) self->openCombineWindow(targets); });
            });
    // Exactly two targets, so both indexes used below exist. Their order is that of lanterns_, not
    // the order in which they were selected or which one was clicked.
    if (targets.size() == 2)
        add(menuText("Compare"), [targets](AppController& hub) {
            hub.withOwnerFor(targets, [self = QPointer(&hub), targets] { if (self) self->openCompareWindow(targets[0], targets[1]); });
        });
    const auto& clusters = view.clusters();
    // Takes the first cluster that holds the clicked id. A lantern in no cluster gets neither the
    // report nor the ungroup entry.
    const auto cluster = std::ranges::find_if(clusters, [&](const auto& c) { return std::ranges::count(c, id) > 0; });
    if (cluster != clusters.end()) {
        std::vector<Lantern> members;
        // Keeps the cluster's own order and skips ids without a lantern in lanterns_, so the
        // report may cover fewer members than the cluster lists. Ungroup below works on the full
        // list of ids instead.
        for (const LanternID& member : *cluster)
            if (const auto l = std::ranges::find(lanterns_, member, &Lantern::id); l != lanterns_.end()) members.push_back(*l);
        add(menuText("Export as Report…"), [members](AppController& hub) {
            hub.withOwnerFor(members, [self = QPointer(&hub), members] { if (self) self->exportReport(members); });
        });
        add(menuText("Ungroup"), [ids = *cluster](AppController& hub) {
            // The ids must be in the apart set before the reload, so that the reload already finds
            // them there.
            hub.experience_.apart.insert(ids.begin(), ids.end());
            hub.reloadLanterns();
        });
    }
    menu->addSeparator();
    addFeatureMenuItems(*menu, clicked, targets);
    // The ids can be empty when nothing selected is left in lanterns_, hence the test before the
    // call here and in the next entry.
    add(menuText("Remove from Strip"), [ids](AppController& hub) { if (!ids.empty()) hub.putOut(ids); });
    add(menuText("Move to Trash"), [ids](AppController& hub) { if (!ids.empty()) hub.trash(ids); },
        QKeySequence(Qt::CTRL | Qt::Key_Backspace));
    menu->addSeparator();
    guarded(menuText("Remove All on the Left"), GuardedAction::removeAllBeside, [id](AppController& hub) {
        // A store failure ends here: Qt does not support exceptions that escape from a slot. The
        // id was captured by value, so it stays valid after this function returns.
        try {
            hub.services_.store->takeDownOlder(id);
        } catch (const std::exception&) {
        }
    });
    guarded(menuText("Remove All on the Right"), GuardedAction::removeAllBeside, [id](AppController& hub) {
        try {
            hub.services_.store->takeDownNewer(id);
        } catch (const std::exception&) {
        }
    });
    return menu;
}

// Adds one entry for each strip other than the current one. The submenu is a child of the menu and
// is deleted with it.
void AppController::addMoveToStrip(QMenu& menu, const std::vector<Lantern>& targets) {
    auto* submenu = new QMenu(menuText("Move to Strip"), &menu);
    QPointer<AppController> self(this);
    const auto ids = idsOf(targets);
    for (const Strip& strip : allStrips()) {
        if (strip.id == currentStrip_) continue;
        const QString title = strip.id == StripID::main() ? menuText("Main Strip") : QString::fromStdString(strip.name);
        submenu->addAction(title, [self, targets, ids, to = strip.id] {
            if (!self) return;
            // The gate judges the full lanterns, while the move needs just their ids. The target
            // strip's id was copied as well, because the loop variable is gone by the time the
            // entry fires.
            self->ownerFirst(GuardedAction::moveToStrip, targets, [self, ids, to] {
                if (!self) return;
                try {
                    self->services_.store->move(ids, to);
                } catch (const std::exception&) {
                }
            });
        });
    }
    menu.addMenu(submenu);
}

std::shared_ptr<QMenu> AppController::sealedLanternMenu(const Lantern& lantern) {
    auto menu = std::make_shared<QMenu>();
    QPointer<AppController> self(this);
    // Decides the wording alone; both titles lead to the same authenticate call.
    const bool fingerprint = ownerAvailability() == OwnerAuthenticator::Availability::touchID;
    // No follow-up action is passed, unlike in ownerLets, so a successful check does not go on to
    // open this lantern by itself.
    menu->addAction(fingerprint ? menuText("Open with Fingerprint") : menuText("Open with Password…"), [self] {
        if (self) self->authenticate();
    });
    // A lantern sealed by the lock but not marked private has nothing to unmark, so the entry is
    // left out for it.
    if (lantern.isPrivate()) menu->addAction(privateToggleItem(*menu, {lantern}));
    menu->addSeparator();
    menu->addAction(menuText("Remove from Strip"), [self, id = lantern.id] { if (self) self->putOut({id}); });
    menu->addAction(menuText("Move to Trash"), [self, id = lantern.id] { if (self) self->trash({id}); })
        ->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Backspace));
    return menu;
}

void AppController::addCopyItems(QMenu& menu, const Lantern& lantern) {
    QPointer<AppController> self(this);
    // Each copy passes the owner gate as the capture is when it is chosen.
    const auto copying = [self, lantern](std::function<void(AppController&)> copy) {
        return [self, lantern, copy] {
            if (self) self->ownerFirst(GuardedAction::copyCaptures, {lantern}, [self, copy] { if (self) copy(*self); });
        };
    };
    // The two flags choose what the pasteboard item carries: true, false for the image, false,
    // true for the file. Without a writer or an item it returns early, so the pasteboard keeps its
    // content and no HUD claims a copy.
    const auto copyOne = [self, lantern](bool image, bool file) {
        if (!self || !self->services_.writePasteboard) return;
        auto item = self->pasteboardItem(lantern, image, file, true);
        if (!item) return;
        PasteboardContent content;
        content.items.push_back(std::move(*item));
        self->services_.writePasteboard(content);
        self->showCopiedHUD(lantern.id);
    };
    menu.addAction(menuText("Copy as Image"), copying([copyOne](AppController&) { copyOne(true, false); }));
    menu.addAction(menuText("Copy as File"), copying([copyOne](AppController&) { copyOne(false, true); }));
    // Stays false when there is no index, no stored analysis, no recognised line or a failing
    // read, so trouble with the database costs one entry and not the whole menu.
    bool hasLines = false;
    try {
        if (services_.analysis)
            if (const auto analysis = services_.analysis->analysis(lantern.id)) hasLines = !analysis->lines.empty();
    } catch (const std::exception&) {
    }
    if (hasLines) {
        menu.addAction(menuText("Copy Text"), copying([lantern](AppController& hub) { hub.copyText(lantern); }))
            ->setShortcut(QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_C));
    }
    const auto summary = summaries().find(lantern.id);
    // Turning smart titles off hides the entry even if a description is stored. The text is
    // captured now, so the copy gives the description that existed when the menu was built.
    if (summary != summaries().end() && !summary->second.altText.empty() && settings_.smartTitlesEnabled()) {
        menu.addAction(menuText("Copy Description"), copying([lantern, description = summary->second.altText](AppController& hub) {
            hub.copyString(description, lantern.id);
        }));
    }
    // Faces are looked for only once the copy is made: finding them would hold the menu up.
    if (!sensitiveTextRegions(lantern).empty())
        menu.addAction(menuText("Hide & Copy").replace('&', "&&"), copying([lantern](AppController& hub) { hub.copyRedacted(lantern); }));
    if (lantern.kind == LanternKind::image) {
        // Named openCaptures instead of going through copying, because it opens the editor and
        // puts nothing on the pasteboard. The flag true sets it apart from Edit Image…, which
        // passes false.
        menu.addAction(menuText("Beautify…"), [self, lantern] {
            if (self) self->ownerFirst(GuardedAction::openCaptures, {lantern}, [self, lantern] { if (self) self->openEditor(lantern, true); });
        });
        // Doubled, the ampersand is shown rather than taken for a mnemonic.
        menu.addAction(menuText("Beautify & Copy").replace('&', "&&"), copying([lantern](AppController& hub) {
            // The brand choice is read when the copy runs, not when the menu opens.
            hub.brandKit().beautify(lantern, hub.brandKit().choice());
        }));
    }
}

// The first lantern decides the title for the whole group: private first and unmarked second reads
// "Unmark Private". An empty list reads "Mark as Private". The item belongs to the menu but is not
// yet shown in it; the caller has to add it.
QAction* AppController::privateToggleItem(QMenu& menu, const std::vector<Lantern>& lanterns) {
    const bool unmark = !lanterns.empty() && lanterns.front().isPrivate();
    QPointer<AppController> self(this);
    auto* item = new QAction(unmark ? menuText("Unmark Private") : menuText("Mark as Private"), &menu);
    item->setShortcut(QKeySequence(Qt::Key_L));
    connect(item, &QAction::triggered, this, [self, lanterns] { if (self) self->privateCaptures_->togglePrivate(lanterns); });
    return item;
}

} // namespace orvane
