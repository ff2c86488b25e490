// The owner gate, walked whole under the lock: every action that hands captures out, removes them
// or destroys them, reached from the place a person reaches it (a lantern's menu opened before the
// lock, a strip's tab, a share's own buttons, the settings, the strip's keys, a URL command, an
// intent), asks the owner first, and a refusal leaves everything as it was.
#include "Orvane/Cloud/CloudSyncFeature.h"
#include "../Automation/FakeHub.h"

#include "../Hub/HubFixture.h"
#include "Orvane/Automation/AutomationURL.h"
#include "Orvane/Automation/OrvaneIntentError.h"
#include "Orvane/Automation/OrvaneIntents.h"
#include "Orvane/Cloud/CloudPinsJoin.h"
#include "Orvane/Floating/FloatingLanterns.h"
#include "Orvane/Hub/SettingsHub.h"
#include "Orvane/Layers/NonModalAlert.h"
#include "Orvane/Privacy/PrivacyLock.h"
#include "Orvane/Privacy/PrivateCaptures.h"
#include "Orvane/Security/GuardedAction.h"
#include "OrvaneCore/Privacy/PrivacyScreen.h"
#include "Orvane/Settings/Panes/StripActionsSection.h"
#include "Orvane/Shared/SharedStripsFeature.h"
#include "Orvane/Shared/StripShareWindow.h"
#include "Orvane/Strip/StripView.h"
#include "cloud/Database/MemoryCloudDatabase.h"

#include <QClipboard>
#include <QKeyEvent>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>

#include <gtest/gtest.h>

#include <set>

using namespace orvane;
using namespace orvane::testing;

namespace {

// Captures are moved to this strip and it is the one shared before the walk; the case for the
// tab's own Share Strip… takes the main strip instead, which has no share yet.
const StripID workStrip("W0RK");
const std::string ownerUser = "A0000000-0000-4000-8000-00000000000A";

// A hub with the app lock on whose ways out are counted instead of carried out: pasteboard writes,
// mails and revealed files land in the fields below, where the cases look for them. Call start()
// before anything else here, since lock(), unlock() and the menus all go through the controller it
// makes.
struct GateHub : Hub {
    GateHub() : Hub("appLockEnabled=true\ntextRecognitionEnabled=false\nclustersEnabled=false\nscrubMetadata=false\n") {}

    // Strips and cloud account are put in place before the services are gathered and the
    // controller is made. It returns with the first update applied and the lock open, so a test
    // can hang captures and open menus straight away.
    AppController& start() {
        strips = {Strip{workStrip, "Work", 1, {}, std::nullopt}};
        auto server = std::make_shared<MemoryCloudServer>(folder / "server");
        auto database = std::make_shared<MemoryCloudDatabase>(server, ownerUser);
        // The account gets the same database however often it asks for one, so what was stored
        // earlier in the test is still there.
        cloud = std::make_shared<CloudAccount>([database] { return database; });
        HubServices s = services();
        s.writePasteboard = [this](const PasteboardContent& content) { ++pasteboardWrites; };
        s.revealFile = [this](const fs::path& file) { revealed.push_back(file); };
        // The comma counts the mail first and then reports it as sent.
        s.sendMail = [this](const std::vector<std::string>&) { return ++mails, true; };
        hub = std::make_unique<AppController>(*settings, std::move(s));
        hub->start();
        serveUntil([&] { return hub->appliedUpdates() > 0; });
        unlock();
        return *hub;
    }
    void lock() { hub->privacyLock().lock(LockTrigger::of(LockTrigger::Kind::manual)); }
    // authenticate() only raises the owner's question; the lock opens once answerOwner(true)
    // settles it. With the lock already open it does nothing, so the walk can call it at the head
    // of each turn without raising a question that would upset the count.
    void unlock() {
        if (!hub->privacyLock().isLocked()) return;
        hub->authenticate();
        answerOwner(true);
    }
    // Searches depth first and takes the first exact match, looking at an entry before its own
    // submenu. "Copy" therefore never finds "Copy as File", but it can be found at two levels,
    // which is why menuEntry() takes the name of a submenu too.
    QAction* entry(const QMenu& menu, const std::string& title) const {
        for (QAction* a : menu.actions()) {
            if (a->text().toStdString() == title) return a;
            if (QMenu* sub = a->menu())
                if (QAction* found = entry(*sub, title)) return found;
        }
        return nullptr;
    }
    // A lantern's menu opened while the strip was open, to be chosen from after the lock came.
    std::function<void()> menuEntry(const Lantern& clicked, const std::string& title, const std::string& within = "") {
        auto menu = hub->lanternContextMenu(view, clicked.id);
        // The function returned below holds a bare pointer to an action the menu owns, so the menu
        // is kept here until the fixture goes; otherwise it could be gone before the choice is
        // made.
        menus.push_back(menu);
        QAction* sub = menu && !within.empty() ? entry(*menu, within) : nullptr;
        // With `within` given, the title is looked for in that submenu alone: ("Copy", "Share")
        // finds the entry "Share" first and then "Copy" inside it, not the menu's own Copy.
        QAction* action = !menu ? nullptr : sub ? (sub->menu() ? entry(*sub->menu(), title) : nullptr) : entry(*menu, title);
        // A missing entry is reported here by its title, and the function returned then does
        // nothing instead of following a null pointer.
        EXPECT_TRUE(action) << title;
        return [action] { if (action) action->trigger(); };
    }
    // Looks the lantern up again by its id, because the values the tests hold are copies from the
    // moment of hanging and show neither a move nor a removal. Nothing comes back once it has left
    // the strip.
    std::optional<Lantern> now(const Lantern& l) const {
        for (const auto& lit : hub->lanterns())
            if (lit.id == l.id) return lit;
        return std::nullopt;
    }
    // Serves events until an open alert carries a button with exactly this text, so "Stop Sharing"
    // does not match the earlier alert's "Stop Sharing…". If several match, the last one is
    // returned; if none comes in time, null, which press() accepts.
    NonModalAlert* alertWithButton(const std::string& title) const {
        NonModalAlert* found = nullptr;
        serveUntil([&] {
            for (NonModalAlert* alert : NonModalAlert::open())
                for (QAbstractButton* button : alert->box().buttons())
                    if (button->text().toStdString() == title) found = alert;
            return found != nullptr;
        });
        return found;
    }
    static void press(NonModalAlert* alert, const std::string& title) {
        if (!alert) return;
        // Returns with the first click, since the click may close the alert whose buttons are
        // being walked.
        for (QAbstractButton* button : alert->box().buttons())
            if (button->text().toStdString() == title) return button->click();
    }
    ~GateHub() {
        // Open alerts are listed for the whole process, so one left behind would be found by the
        // next test's alertWithButton(). The loop runs over a copy because closing an alert may
        // change that list.
        for (NonModalAlert* alert : std::vector(NonModalAlert::open())) alert->box().done(0);
    }

    StripView view;
    std::vector<std::shared_ptr<QMenu>> menus;
    int pasteboardWrites = 0, mails = 0;
    std::vector<fs::path> revealed;
};

// One way a person reaches a guarded action: `offer` runs while the strip is open and returns the
// choice that is made once the lock came; `happened` tells whether the action took effect.
struct Reach {
    // Noted in `reached` after the case has run, so the check at the end of the walk knows which
    // actions have a case.
    GuardedAction action;
    std::string where;
    // Two functions in one: the outer does what must come before the lock, such as opening a menu,
    // and the inner is the choice itself. Where nothing needs preparing, the outer just returns
    // the inner.
    std::function<std::function<void()>()> offer;
    // Must be false before the choice is made, as the walk only checks that it is false
    // afterwards. Some cases serve events here first, to give a late effect time to show.
    std::function<bool()> happened;
};

} // namespace

// Sets up something to lose for each kind of action (captures on the strip, one in the basket, a
// copied text, a shared strip), then runs the cases one after another on the same hub. That works
// because a refusal changes nothing: `first` can be moved, removed and trashed in turn, and one
// case that slipped through would disturb those after it.
TEST(OwnerGate, UnderTheLockEveryGuardedActionFromEveryPlaceAsksTheOwnerFirstAndARefusalChangesNothing) {
    GateHub h;
    AppController& hub = h.start();
    const Lantern first = h.hang("first.png");
    const Lantern second = h.hang("second.png");
    const Lantern third = h.hang("third.png");
    // The third capture goes to the basket so that Empty Basket has something to empty.
    EXPECT_FALSE(hub.putOut({third.id}));
    h.clips->add("a copied text", std::nullopt, std::nullopt, false);
    // Both must have arrived before the walk starts: an empty basket or history is exactly what
    // those cases take as the sign that the action went through.
    ASSERT_TRUE(serveUntil([&] { return hub.basket().size() == 1 && h.clips->items().size() == 1; }));
    const auto onStrip = [&](const Lantern& l) { return h.now(l).has_value(); };
    // A lantern that is gone reads as being on the main strip, so a removal is not mistaken for a
    // move to Work.
    const auto stripOf = [&](const Lantern& l) { return h.now(l) ? h.now(l)->stripID : StripID::main(); };

    // Shared before the lock, with its people's alert open on Stop Sharing.
    hub.toggleStrip();
    hub.stripOverlay().onShareStrip(workStrip);
    ASSERT_TRUE(serveUntil([&] { return hub.sharedStrips()->picker != nullptr; }));
    hub.sharedStrips()->picker->copyButton()->click();
    // Read from the fixture's strips, where a share shows as a share id on Work, and asked again
    // by the Stop Sharing case.
    const auto shared = [&] {
        for (const Strip& s : h.strips)
            if (s.id == workStrip) return s.shareID.has_value();
        return false;
    };
    ASSERT_TRUE(serveUntil([&] { return hub.sharedStrips()->picker == nullptr && shared(); }));
    // Sharing copies a link through the same counted pasteboard, so the copy cases compare with
    // this number, not with zero. If sharing wrote once, 1 > 1 is false after a refusal, and a
    // copy that got through would make it 2 > 1.
    const int linksCopied = h.pasteboardWrites;

    // The functions hold the hub, the lanterns and the helpers above by reference, so the list may
    // not outlive this test. A new guarded action needs a row here or a command further down, or
    // the last check fails.
    const std::vector<Reach> reaches = {
        {GuardedAction::copyCaptures, "the lantern menu's Copy", [&] { return h.menuEntry(first, "Copy"); },
         [&] { return h.pasteboardWrites > linksCopied; }},
        {GuardedAction::copyCaptures, "the lantern menu's Copy as File", [&] { return h.menuEntry(first, "Copy as File"); },
         [&] { return h.pasteboardWrites > linksCopied; }},
        {GuardedAction::openCaptures, "the lantern menu's Float on Screen", [&] { return h.menuEntry(first, "Float on Screen"); },
         [&] { return !hub.floating().visible().empty(); }},
        {GuardedAction::shareCaptures, "the lantern menu's Share › Copy", [&] { return h.menuEntry(first, "Copy", "Share"); },
         [&] {
             // This copy is looked for on the desktop's clipboard rather than among the counted
             // writes. The walk clears that clipboard before each offer, so files from an earlier
             // case cannot pass for this one's.
             const QMimeData* copied = QGuiApplication::clipboard()->mimeData();
             return copied && copied->hasUrls();
         }},
        {GuardedAction::saveCaptures, "the lantern menu's Save to Desktop", [&] { return h.menuEntry(first, "Save to Desktop"); },
         [&] { return fs::exists(h.desktop) && !fs::is_empty(h.desktop); }},
        {GuardedAction::showInFolder, "the lantern menu's Show in Folder", [&] { return h.menuEntry(first, "Show in Folder"); },
         [&] { return !h.revealed.empty(); }},
        {GuardedAction::moveToStrip, "the lantern menu's Move to Strip › Work", [&] { return h.menuEntry(first, "Work", "Move to Strip"); },
         [&] { return stripOf(first) == workStrip; }},
        {GuardedAction::moveToStrip, "a drag onto the Work tab",
         [&] {
             // The drag is already under way when the lock comes, and only the drop falls under
             // it. The drag is ended right after the drop, while the owner's question is still
             // open, so no later case finds it.
             h.surface->dragged = {first.id};
             return [&] {
                 hub.dropOnStripTab(workStrip);
                 h.surface->dragged.clear();
             };
         },
         [&] { return stripOf(first) == workStrip; }},
        {GuardedAction::removeFromStrip, "the lantern menu's Remove from Strip",
         [&] { return h.menuEntry(first, "Remove from Strip"); }, [&] { return !onStrip(first); }},
        {GuardedAction::removeFromStrip, "the sealed lantern's menu",
         [&] {
             // Unlike the entries above, this menu is opened after the lock came, so the sealed
             // lantern itself must still offer the removal, and choosing it must still ask.
             return [&] {
                 auto menu = hub.lanternContextMenu(h.view, first.id);
                 if (QAction* a = menu ? h.entry(*menu, "Remove from Strip") : nullptr) a->trigger();
                 else ADD_FAILURE() << "the sealed menu offers no Remove from Strip";
             };
         },
         [&] { return !onStrip(first); }},
        {GuardedAction::moveToTrash, "the lantern menu's Move to Trash", [&] { return h.menuEntry(first, "Move to Trash"); },
         [&] { return !onStrip(first); }},
        {GuardedAction::moveToTrash, "the strip's Ctrl+Backspace",
         [&] {
             return [&] {
                 // Selection and key both come under the lock, and the key goes straight to the
                 // handler, so the case does not depend on which window has the focus.
                 h.view.setSelection({first.id});
                 QKeyEvent key(QEvent::KeyPress, Qt::Key_Backspace, Qt::ControlModifier);
                 hub.handleStripKey(h.view, key);
             };
         },
         [&] { return !onStrip(first); }},
        {GuardedAction::removeAllBeside, "the lantern menu's Remove All on the Left",
         [&] { return h.menuEntry(second, "Remove All on the Left"); }, [&] { return !onStrip(first); }},
        {GuardedAction::removeAllFromStrip, "the settings' Remove All",
         [&] {
             // The returned function shares ownership of the section, so its button still exists
             // when the click comes after the lock.
             auto section = std::make_shared<StripActionsSection>(settingsFaces(hub).strip);
             return [section] { section->removeAllButton()->click(); };
         },
         [&] { return !onStrip(first); }},
        {GuardedAction::emptyBasket, "the basket's Empty Basket", [&] { return [&] { hub.emptyBasket(true); }; },
         [&] { return hub.basket().empty(); }},
        {GuardedAction::clearCopiedTexts, "Clear History…", [&] { return [&] { hub.confirmClearClipboardHistory(); }; },
         [&] { return !h.asked.empty() || h.clips->items().empty(); }},
        {GuardedAction::shareStrip, "the tab's Share Strip…",
         [&] { return [&] { hub.stripOverlay().onShareStrip(StripID::main()); }; },
         [&] {
             // The condition never holds, so events are served for the whole allowance, and a
             // picker that opens late is still seen.
             serveUntil([] { return false; }, 100);
             return hub.sharedStrips()->picker != nullptr;
         }},
        {GuardedAction::stopSharing, "Sharing… › Stop Sharing",
         [&] {
             // Work is already shared, so this opens its people's alert instead of the picker.
             // "Stop Sharing…" leads to a second alert, and both steps are taken before the lock;
             // only the confirming press is left for afterwards.
             hub.stripOverlay().onShareStrip(workStrip);
             GateHub::press(h.alertWithButton("Stop Sharing…"), "Stop Sharing…");
             NonModalAlert* confirm = h.alertWithButton("Stop Sharing");
             return [confirm] { GateHub::press(confirm, "Stop Sharing"); };
         },
         [&] {
             serveUntil([] { return false; }, 100);
             return !shared();
         }},
        {GuardedAction::joinCloudPins, "General › Join Pins in Folder",
         [&] {
             return [&] {
                 // The callback leaves a mark of the test's own in the settings, and its mere
                 // presence tells that the join ran.
                 hub.cloudSync().joinPins(std::nullopt, [&](const CloudPinsJoin&) { h.settings->defaults().setValue("joinTold", true); });
             };
         },
         [&] {
             serveUntil([] { return false; }, 100);
             return h.settings->defaults().contains("joinTold");
         }},
        {GuardedAction::chooseCloudFolder, "General › Cloud folder › Choose…",
         [&] { return [&] { hub.cloudSync().chooseFolder(h.folder / "Another Cloud"); }; },
         [&] { return h.settings->cloudFolder().find("Another Cloud") != std::string::npos; }},
        {GuardedAction::turnOnCloudSync, "General › Sync pinned lanterns through the cloud folder",
         [&] { return [&] { hub.cloudSync().turn(true); }; }, [&] { return h.settings->iCloudSyncEnabled(); }},
        {GuardedAction::wipe, "the wipe's key", [&] { return [&] { hub.askToWipe(); }; }, [&] { return hub.hasPendingWipe(); }},
        {GuardedAction::protectLess, "Privacy › Private captures go to the Trash after 15 minutes",
         [&] {
             return [&] {
                 // Starts from the present choices and changes the lifetime alone, so that is the
                 // one thing judged. The case relies on a lifetime of 0 at the start, as any other
                 // number counts as changed.
                 PrivacyChoices sooner = hub.privacyLock().choices();
                 sooner.privateLifetimeMinutes = 15;
                 hub.privacyLock().change(sooner);
             };
         },
         [&] { return h.settings->privateLifetimeMinutes() != 0; }},
        {GuardedAction::keepLess, "the basket's days made fewer",
         [&] { return [&] { hub.privacyLock().changeKeepingLimit(7, 1, [&] { h.settings->setBasketDays(1); }); }; },
         [&] { return h.settings->basketDays() == 1; }},
    };

    // Filled by the walk and by the URL commands alike, then held against the full table of
    // guarded actions.
    std::set<GuardedAction> reached;
    for (const Reach& r : reaches) {
        SCOPED_TRACE(r.where);
        // The order of a turn matters: the last refusal left the lock closed, so it is opened
        // first, the choice is prepared, and only then does the lock come.
        h.unlock();
        QGuiApplication::clipboard()->clear();
        const auto choose = r.offer();
        h.lock();
        ASSERT_TRUE(hub.privacyLock().isLocked());
        // Counted after the lock and just before the choice, so the question from unlock() is not
        // among those the choice raises.
        const std::size_t asked = h.ownerAsked.size();
        choose();
        // Exactly one more question, and the test stops here if there is none, since the answer
        // below needs a question to settle.
        ASSERT_EQ(h.ownerAsked.size(), asked + 1) << "the owner is asked";
        EXPECT_EQ(h.ownerAsked.back(), "unlock Orvane");
        h.answerOwner(false);
        // An action set going in spite of the refusal may finish later, so events are served for a
        // while before looking.
        serveUntil([] { return false; }, 50);
        EXPECT_FALSE(r.happened()) << "refused, nothing happened";
        reached.insert(r.action);
    }

    // The URL commands and the intents reach the rest; an intent's caller cannot be asked, so it is refused.
    FakeHub locked;
    locked.locked = true;
    locked.ownerProves = false;
    // There is a capture to act on, so a command that does nothing cannot owe that to an empty
    // strip.
    locked.strip = {first};
    for (const auto& [action, command] : std::vector<std::pair<GuardedAction, std::string>>{
             {GuardedAction::copyCaptures, "copy-latest"}, {GuardedAction::actOnLatest, "look"},
             {GuardedAction::actOnLatest, "pin-latest"}, {GuardedAction::actOnLatest, "beautify-latest"},
             {GuardedAction::pasteInSequence, "paste-queue?q=1"}}) {
        locked.calls.clear();
        handleAutomationURL("orvane://" + command, locked);
        // The whole list is compared: asking the owner is the one call made, and no other came
        // before or after it.
        EXPECT_EQ(locked.calls, std::vector<std::string>{"authenticate"}) << command;
        reached.insert(action);
    }
    OrvaneIntents intents([&]() -> StripHub* { return &locked; }, {});
    // Only an intent error of the locked kind counts. An intent that returns gives false, as does
    // one refused for another reason, and an exception of another type fails the test.
    const auto refused = [](auto call) {
        try {
            call();
        } catch (const OrvaneIntentError& error) {
            return error.kind() == OrvaneIntentError::Kind::locked;
        }
        return false;
    };
    EXPECT_TRUE(refused([&] { intents.latestCapture(); }));
    EXPECT_TRUE(refused([&] { intents.pinLatest(); }));
    EXPECT_TRUE(refused([&] { intents.findCaptures("x"); }));
    EXPECT_TRUE(refused([&] { intents.latestCombination(2); }));

    // A guarded action nobody reaches here is one a new place could offer unguarded.
    for (const GuardedActionFacts& facts : guardedActions())
        EXPECT_TRUE(reached.contains(facts.action)) << facts.name << " is reached by no case of this walk";
}

TEST(OwnerGate, UnlockedRemovingAPrivateCaptureRunsAtOnceAndHandingItOutAsks) {
    GateHub h;
    AppController& hub = h.start();
    const Lantern shot = h.hang("private.png");
    hub.privateCaptures().togglePrivate({shot});
    ASSERT_TRUE(serveUntil([&] { return h.now(shot) && h.now(shot)->isPrivate(); }));
    // The start's unlock opened private captures for a while; past it, this one is sealed.
    h.clock->advance(PrivacyScreen::openWindow + 1);
    // The count both checks share: the removal must add no question and the copy exactly one, so
    // the total below is one more.
    const std::size_t asked = h.ownerAsked.size();
    EXPECT_TRUE(hub.ownerLets(GuardedAction::removeFromStrip, {*h.now(shot)}, {}));
    // `shot` is the copy from before it was made private, so the gate has to look up the capture's
    // present state instead of trusting what it is handed.
    EXPECT_FALSE(hub.ownerLets(GuardedAction::copyCaptures, {shot}, {})) << "judged as it is now: private, so sealed";
    EXPECT_EQ(h.ownerAsked.size(), asked + 1);
    // Settles the question the copy raised, so none is left waiting when the hub is taken down.
    h.answerOwner(false);
}

// Checks the rule by itself, without a hub, for each entry of the table: locked asks, open with
// nothing sealed does not, and open with a sealed capture asks just for the kind that hands out.
TEST(OwnerGate, TheRuleAsksAlwaysWhileLockedAndUnlockedOnlyToHandOutASealedCapture) {
    for (const GuardedActionFacts& facts : guardedActions()) {
        SCOPED_TRACE(std::string(facts.name));
        EXPECT_TRUE(ownerMustConfirm(facts.action, true, false));
        EXPECT_FALSE(ownerMustConfirm(facts.action, false, false));
        EXPECT_EQ(ownerMustConfirm(facts.action, false, true), facts.kind == GuardedActionFacts::Kind::handsOut);
        // Compared by address, so the lookup must give this very entry; if two entries named the
        // same action, one of them would fail here.
        EXPECT_EQ(&factsOf(facts.action), &facts);
    }
}

// The tripwire for the next action of the kind: every place in the application's sources that
// takes captures away, ends a share or mails a link does so right after naming itself to the
// gate, or is one of the few the system does on its own, each listed here with why.
TEST(OwnerGate, EveryCallThatTakesCapturesAwayEndsAShareOrMailsALinkFollowsTheGate) {
    // Four steps up from this file: Security, Orvane, tests, then the root that holds the sources.
    // The test reads them at the path it was compiled from.
    const fs::path root = fs::path(__FILE__).parent_path().parent_path().parent_path().parent_path();
    ASSERT_TRUE(fs::is_directory(root / "Orvane" / "Hub")) << root;
    // Plain text, matched with the opening bracket, so "->takeDown(" does not also match
    // "->takeDownOlder(". Where a name is used elsewhere too, the receiver is part of the text, as
    // in "store->move(".
    const std::vector<std::string> calls{"->takeDown(",  "->takeDownOlder(", "->takeDownNewer(", "->takeDownIfPresent(",
                                         "->clearStrip(", "store->emptyBasket(",  "->stopSharing(",   "->leave(",
                                         "sendMail(",     "store->move(", ".setCloudFolder("};
    // Where the system acts on its own, never on a person's choice.
    const std::set<std::pair<std::string, std::string>> own{
        // The receiver of a drag moved the file away: its lantern follows the file.
        {"AppController+Drag.cpp", "->takeDownIfPresent("},
        // A share that ended elsewhere takes its strip's captures to the basket.
        {"AppController+SharedStrips.cpp", "->takeDown("},
        // A ledger whose strip is gone ends its share.
        {"SharedStripPass.cpp", "->stopSharing("},
        {"SharedStripPass.cpp", "->leave("},
    };
    const std::vector<std::string> gates{"ownerLets(", "ownerFirst(", "guarded(", "copying("};
    std::vector<std::string> unguarded;
    for (const auto& file : fs::recursive_directory_iterator(root / "Orvane")) {
        if (file.path().extension() != ".cpp") continue;
        std::ifstream in(file.path());
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        for (std::size_t i = 0; i < lines.size(); ++i)
            for (const std::string& call : calls) {
                // Skips a line without the call, and one where "//" stands before it. With no "//"
                // at all, find() gives the largest value, which is never less, so the line is
                // kept.
                if (lines[i].find(call) == std::string::npos || lines[i].find("//") < lines[i].find(call)) continue;
                if (own.contains({file.path().filename().string(), call})) continue;
                bool gated = false;
                // Looks for a gate in the thirty lines above the call: for index 45 those are 15
                // to 44, for index 12 they are 0 to 11. A gate further up, or on the call's own
                // line, does not count, so keep the two close together.
                for (std::size_t back = i >= 30 ? i - 30 : 0; back < i && !gated; ++back)
                    gated = std::ranges::any_of(gates, [&](const std::string& g) { return lines[back].find(g) != std::string::npos; });
                if (!gated) unguarded.push_back(file.path().filename().string() + ":" + std::to_string(i + 1) + " " + call);
            }
    }
    // Everything found is gathered first, so one failing run names each place with its file, line
    // and call.
    EXPECT_TRUE(unguarded.empty()) << ::testing::PrintToString(unguarded);
}
