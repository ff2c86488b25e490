// Sharing a strip from its tab and joining it from the invitation link, between two installations
// over one cloud: the share window, the question before joining, who shares a strip, stopping and
// leaving, and a strip that cannot be saved.
#include "../Hub/HubFixture.h"
#include "Orvane/Layers/NonModalAlert.h"
#include "Orvane/Shared/SharedStripPickerDelegate.h"
#include "Orvane/Shared/SharedStripsFeature.h"
#include "Orvane/Shared/StripShareWindow.h"
#include "cloud/Database/MemoryCloudDatabase.h"
#include "cloud/Shared/FolderSharedStrips.h"
#include "cloud/Shared/SharedStripsCloud.h"

#include <QLocale>
#include <QMessageBox>
#include <QPushButton>

using namespace orvane;
using namespace orvane::testing;

namespace {

// These ids turn up verbatim in what the tests compare: Anna's as the link's owner and inside Bo's
// share id, "member|" + annaUser + "|Strip-W0RK". The strip id W0RK likewise gives the zone name
// Strip-W0RK, so changing one here means changing the expected strings too.
const std::string annaUser = "A0000000-0000-4000-8000-00000000000A";
const std::string boUser = "B0000000-0000-4000-8000-00000000000B";
const StripID workStrip("W0RK");

// One installation whose clipboard, mail client and strip saves the test records.
struct Side : Hub {
    // Wraps the fixture's services with recorders, hands them to a new hub and starts it. What the
    // wrappers read through this, such as savesFail, can still be changed by a test afterwards;
    // the services themselves are moved into the hub and cannot.
    AppController& start(std::shared_ptr<MemoryCloudDatabase> database) {
        cloud = std::make_shared<CloudAccount>([database] { return database; });
        HubServices s = services();
        s.writePasteboard = [this](const PasteboardContent& content) { copied.push_back(content.text.value_or("")); };
        s.sendMail = [this](const std::vector<std::string>& arguments) {
            mailed.push_back(arguments);
            return true;
        };
        // The fixture's own save is copied out before it is replaced. The wrapper calls that copy;
        // going through s.saveStrip instead would make it call itself.
        auto save = s.saveStrip;
        s.saveStrip = [this, save](const Strip& strip) {
            // Thrown before the count and before the real save, so a failed save leaves both saves
            // and strips as they were.
            if (savesFail) throw std::runtime_error("the database is busy");
            ++saves[strip.id.rawValue];
            save(strip);
        };
        hub = std::make_unique<AppController>(*settings, std::move(s));
        hub->start();
        // Runs events until the hub has applied its first update. The result is not checked, so a
        // hub that never gets there shows up in the test's own expectations.
        serveUntil([&] { return hub->appliedUpdates() > 0; });
        return *hub;
    }
    // Gives a copy of the strip as last saved, so a test must ask again to see a change. Tests
    // that use -> on the result rely on the strip being there; an unknown id gives nullopt.
    std::optional<Strip> strip(const StripID& id) const {
        for (const Strip& s : strips)
            if (s.id == id) return s;
        return std::nullopt;
    }
    // Null while no share window is up, which is how the tests tell that it closed. Needs a
    // started hub.
    StripShareWindow* window() const { return hub->sharedStrips()->picker.data(); }
    // The share window, once its invitation came from the cloud worker.
    StripShareWindow* shownWindow() const {
        // On a timeout this still returns, with null, so callers check the pointer before using
        // it.
        serveUntil([&] { return window() != nullptr; });
        return window();
    }
    // Waits for a pass that is already running and is true at once when there is none. A pass
    // still waiting on a timer is not seen: advance the timers first, then call this.
    bool settled() const { return serveUntil([&] { return !hub->sharedStrips()->isSyncing; }); }

    // One entry for each write to the clipboard, empty when the content had no text, so comparing
    // the whole vector also shows that nothing was copied twice.
    std::vector<std::string> copied;
    std::vector<std::vector<std::string>> mailed;
    // Successful saves counted by the strip's raw id, to tell one save from two that wrote the
    // same thing.
    std::map<std::string, int> saves;
    bool savesFail = false;
};

// Two installations that share nothing yet, unlike a fixture that starts with a joined strip: each
// test sets its strips, then starts the sides with their cloud. The order of the members matters,
// as the server lives in a folder of side a and both databases are built on the server.
struct TwoSides {
    TwoSides() {
        server->setName(annaUser, "Anna", "Berg");
        // Bo has no family name, so the tests also cover a name made of one part: he is listed as
        // "Bo", Anna as "Anna Berg".
        server->setName(boUser, "Bo", "");
    }
    // Runs before the members are destroyed, so both hubs are still there while the alerts close.
    // The loop goes over a copy of the list, since closing an alert may change the open ones.
    ~TwoSides() {
        // Left open by a failed expectation, an alert would meet the next test.
        for (NonModalAlert* alert : std::vector(NonModalAlert::open())) alert->box().done(0);
    }
    Side a, b;
    std::shared_ptr<MemoryCloudServer> server = std::make_shared<MemoryCloudServer>(a.folder / "server");
    std::shared_ptr<MemoryCloudDatabase> annaCloud = std::make_shared<MemoryCloudDatabase>(server, annaUser);
    std::shared_ptr<MemoryCloudDatabase> boCloud = std::make_shared<MemoryCloudDatabase>(server, boUser);
};

// Serves events until an open alert has exactly this text, and gives null if none comes in time.
// With several alike the last in the list wins, so a test that expects the same text twice closes
// the first alert before asking for the second.
NonModalAlert* alertSaying(const std::string& message) {
    NonModalAlert* found = nullptr;
    serveUntil([&] {
        for (NonModalAlert* alert : NonModalAlert::open())
            if (alert->box().text().toStdString() == message) found = alert;
        return found != nullptr;
    });
    return found;
}

// Sorted, so a comparison does not hang on the order in which the box lists its buttons. The
// expected titles must be written in sorted order as well.
std::vector<std::string> buttonsOf(NonModalAlert& alert) {
    std::vector<std::string> titles;
    for (QAbstractButton* button : alert.box().buttons()) titles.push_back(button->text().toStdString());
    std::sort(titles.begin(), titles.end());
    return titles;
}

// Clicks the first button with exactly this title, the ellipsis included: "Leave Strip…" opens a
// question and "Leave Strip" answers it. A missing button is reported as a failure, but the test
// runs on.
void press(NonModalAlert& alert, const std::string& title) {
    for (QAbstractButton* button : alert.box().buttons())
        if (button->text().toStdString() == title) return button->click();
    ADD_FAILURE() << "no button " << title;
}

// Anna shares "Work" from its tab and copies the link; the link is what she hands Bo.
std::string shareWork(Side& side, AppController& hub) {
    hub.toggleStrip();
    EXPECT_TRUE(hub.stripOverlay().canShareStrips());
    hub.stripOverlay().onShareStrip(workStrip);
    StripShareWindow* window = side.shownWindow();
    // ASSERT_TRUE cannot be used in a function that returns a value, so the failure is added by
    // hand and an empty link returned for the caller to notice.
    if (!window) {
        ADD_FAILURE() << "no share window";
        return {};
    }
    // Read before the click, because copying closes the window and the pointer must not be used
    // after that.
    const std::string link = window->link().toStdString();
    window->copyButton()->click();
    // Both are waited for: the window going does not by itself show that the strip was saved with
    // its share id.
    EXPECT_TRUE(serveUntil([&] { return side.window() == nullptr && side.strip(workStrip)->shareID; }));
    return link;
}

} // namespace

TEST(StripSharing, SharedFromItsTabAndJoinedFromTheLinkTheStripBringsItsCapturesOnce) {
    TwoSides s;
    s.a.strips = {Strip{workStrip, "Work", 1, {}, std::nullopt}};
    auto& annaHub = s.a.start(s.annaCloud);
    // Hung before the strip is shared, so the share has to take along what was already there and
    // not just what is lit later.
    s.a.store->ingest(s.a.capture("first.png"), 25, workStrip);
    s.a.store->ingest(s.a.capture("second.png"), 25, workStrip);

    annaHub.toggleStrip();
    annaHub.stripOverlay().onShareStrip(workStrip);
    StripShareWindow* window = s.a.shownWindow();
    ASSERT_TRUE(window);
    EXPECT_EQ(window->windowTitle(), "Share “Work”");
    const std::string link = window->link().toStdString();
    // Compared by its beginning, because the link goes on with the strip's key, which the test
    // cannot know beforehand.
    EXPECT_TRUE(link.starts_with("orvane://join?container=iCloud.mellix.mac&owner=" + annaUser + "&zone=Strip-W0RK&title=Work"))
        << link;
    // Showing the window shares nothing.
    EXPECT_FALSE(s.a.strip(workStrip)->shareID);
    EXPECT_FALSE(FolderSharedStrips(s.annaCloud).existingShare(SharedStripKey(workStrip, SharedStripsCloud::currentUserName)));

    window->copyButton()->click();
    ASSERT_TRUE(serveUntil([&] { return s.a.window() == nullptr && s.a.strip(workStrip)->shareID; }));
    EXPECT_EQ(s.a.copied, std::vector<std::string>{link});
    // A share id reads role|owner|zone. The owner's side holds the placeholder for the current
    // user, where the member's id, checked further down, holds Anna's real one.
    EXPECT_EQ(*s.a.strip(workStrip)->shareID, "owner|__defaultOwner__|Strip-W0RK");
    // The pass is let through before the counting below, so that a second save or ledger would
    // have had its chance to appear.
    ASSERT_TRUE(s.a.settled());
    // The window's report and the share's own both came: one save, one ledger.
    EXPECT_EQ(s.a.saves["W0RK"], 1);
    EXPECT_EQ(annaHub.sharedStrips()->ledgers().size(), 1u);
    EXPECT_TRUE(annaHub.stripOverlay().stripChoices().back().isShared);
    EXPECT_TRUE(s.a.errors.empty());

    auto& boHub = s.b.start(s.boCloud);
    boHub.openSharedStripInvitation(link);
    NonModalAlert* question = alertSaying("Join “Work” shared by Anna Berg?");
    ASSERT_TRUE(question);
    EXPECT_EQ(buttonsOf(*question), (std::vector<std::string>{"Cancel", "Join"}));
    EXPECT_TRUE(s.b.strips.empty()) << "nothing joined before the answer";
    press(*question, "Join");
    ASSERT_TRUE(serveUntil([&] { return s.b.strips.size() == 1; }));
    const Strip joined = s.b.strips.front();
    EXPECT_EQ(joined.name, "Work");
    EXPECT_EQ(joined.position, 1);
    EXPECT_EQ(joined.shareID, "member|" + annaUser + "|Strip-W0RK");
    // No timer is advanced here, so the captures must arrive through the joining itself and not
    // through the minute's pass.
    ASSERT_TRUE(serveUntil([&] { return s.b.store->lanterns(joined.id).size() == 2; }));
    ASSERT_TRUE(s.b.settled());
    EXPECT_EQ(boHub.currentStrip(), joined.id);
    // Captures carry the given name alone, though the question before joining showed "Anna Berg".
    for (const Lantern& lantern : s.b.store->lanterns(joined.id)) EXPECT_EQ(lantern.sharedBy, "Anna");

    // The same link again switches to the strip: no question, no second strip.
    boHub.switchStripTapped(StripID::main());
    // Bo must really be on the main strip first. Otherwise the wait after opening the link would
    // hold at once and prove nothing.
    ASSERT_TRUE(serveUntil([&] { return boHub.currentStrip() == StripID::main(); }));
    boHub.openSharedStripInvitation(link);
    ASSERT_TRUE(serveUntil([&] { return boHub.currentStrip() == joined.id; }));
    EXPECT_TRUE(NonModalAlert::open().empty());
    EXPECT_EQ(s.b.strips.size(), 1u);
}

TEST(StripSharing, TheShareWindowClosedWithoutCopyingSharesNothingAndAMailMakesTheShare) {
    TwoSides s;
    s.a.strips = {Strip{workStrip, "Work", 1, {}, std::nullopt}};
    auto& hub = s.a.start(s.annaCloud);

    // The strip withdrew meanwhile: the window is a window of its own and opens all the same.
    hub.stripOverlay().onShareStrip(workStrip);
    ASSERT_TRUE(s.a.shownWindow());
    s.a.window()->close();
    ASSERT_TRUE(serveUntil([&] { return hub.sharedStrips()->pickerDelegate->closed; }));
    EXPECT_FALSE(hub.isStripShown());

    hub.toggleStrip();
    hub.stripOverlay().onShareStrip(workStrip);
    ASSERT_TRUE(s.a.shownWindow());
    s.a.window()->close();
    // A condition that never holds keeps events running for the whole time given, so anything the
    // closing set off could arrive before the checks that nothing did.
    serveUntil([&] { return false; }, 200);
    EXPECT_FALSE(s.a.window());
    EXPECT_FALSE(s.a.strip(workStrip)->shareID);
    EXPECT_FALSE(FolderSharedStrips(s.annaCloud).existingShare(SharedStripKey(workStrip, SharedStripsCloud::currentUserName)));
    EXPECT_TRUE(hub.isStripShown()) << "the strip stayed out under the window and after it";

    hub.stripOverlay().onShareStrip(workStrip);
    ASSERT_TRUE(s.a.shownWindow());
    ASSERT_TRUE(s.a.window()->mailButton());
    const std::string link = s.a.window()->link().toStdString();
    s.a.window()->mailButton()->click();
    ASSERT_TRUE(serveUntil([&] { return s.a.strip(workStrip)->shareID.has_value(); }));
    ASSERT_EQ(s.a.mailed.size(), 1u);
    const auto& mail = s.a.mailed.front();
    // Two options with a value each: the subject's text is at 1, the body's at 3.
    ASSERT_EQ(mail.size(), 4u);
    EXPECT_EQ(mail[0], "--subject");
    EXPECT_EQ(mail[2], "--body");
    // The link holds the strip's key: no argument of the mail program carries it, or any part of
    // it, where every account here could read it; it waits on the clipboard to be pasted in.
    const auto at = link.find("key=");
    // From "key=" to the end of the link. Were the link to have no such part, substr would throw
    // on npos, so the whole link is looked for instead.
    const std::string key = at == std::string::npos ? link : link.substr(at);
    for (const std::string& argument : mail) EXPECT_EQ(argument.find(key), std::string::npos) << argument;
    EXPECT_EQ(s.a.copied, std::vector<std::string>{link});
    EXPECT_FALSE(s.a.window()) << "sent, the window went";
    EXPECT_TRUE(FolderSharedStrips(s.annaCloud).existingShare(SharedStripKey(workStrip, SharedStripsCloud::currentUserName)));
    ASSERT_TRUE(s.a.settled());
}

TEST(StripSharing, AStripThatCannotBeSavedIsNeitherSharedNorJoinedAndKeepsNoLedger) {
    TwoSides s;
    s.a.strips = {Strip{workStrip, "Work", 1, {}, std::nullopt}};
    auto& annaHub = s.a.start(s.annaCloud);
    // Set once the hub runs, as the wrapped save looks at the flag on each call. From here on
    // every save of Anna's throws.
    s.a.savesFail = true;
    annaHub.toggleStrip();
    annaHub.stripOverlay().onShareStrip(workStrip);
    ASSERT_TRUE(s.a.shownWindow());
    const std::string link = s.a.window()->link().toStdString();
    s.a.window()->copyButton()->click();
    ASSERT_TRUE(serveUntil([&] { return !s.a.alerts.empty(); }));
    // The thrown text reaches both places, behind a sentence for the user in the alert and behind
    // a shorter one among the errors.
    EXPECT_EQ(s.a.alerts.front(), "Orvane could not share this strip. the database is busy");
    EXPECT_NE(std::find(s.a.errors.begin(), s.a.errors.end(), "Sharing a strip failed: the database is busy"), s.a.errors.end());
    EXPECT_FALSE(s.a.strip(workStrip)->shareID);
    EXPECT_TRUE(annaHub.sharedStrips()->ledgers().empty());
    EXPECT_FALSE(annaHub.sharedStripsInPlay());

    auto& boHub = s.b.start(s.boCloud);
    s.b.savesFail = true;
    boHub.openSharedStripInvitation(link);
    NonModalAlert* question = alertSaying("Join “Work” shared by Anna Berg?");
    ASSERT_TRUE(question);
    press(*question, "Join");
    ASSERT_TRUE(serveUntil([&] { return !s.b.alerts.empty(); }));
    EXPECT_EQ(s.b.alerts.front(), "Orvane could not join this shared strip. the database is busy");
    EXPECT_NE(std::find(s.b.errors.begin(), s.b.errors.end(), "Could not join a shared strip: the database is busy"),
              s.b.errors.end());
    EXPECT_TRUE(s.b.strips.empty());
    EXPECT_TRUE(boHub.sharedStrips()->ledgers().empty());
}

TEST(StripSharing, InvitationsThatAreNotJoined) {
    TwoSides s;
    s.a.strips = {Strip{workStrip, "Work", 1, {}, std::nullopt}};
    auto& annaHub = s.a.start(s.annaCloud);
    const std::string link = shareWork(s.a, annaHub);
    ASSERT_FALSE(link.empty());
    auto& boHub = s.b.start(s.boCloud);

    struct Case {
        std::string name, link;
        // Run just before the link is opened, so that a failure meant for the next cloud call is
        // not used up by an earlier case.
        std::function<void()> arrange;
        std::string alert;
    };
    const std::string refused = "Orvane could not join this shared strip. ";
    // Works on a copy, so the good link stays whole for the last part of the test. The part must
    // occur in the link: find would otherwise give npos and replace would throw. Into "" cuts the
    // part out, as the cases without an owner or a key do.
    const auto changed = [&](const std::string& part, const std::string& into) {
        std::string changed = link;
        return changed.replace(changed.find(part), part.size(), into);
    };
    const std::vector<Case> cases{
        {"another application's container", changed("container=iCloud.mellix.mac", "container=iCloud.example.other"), [] {},
         refused + "The invitation is not for Orvane's shared strips."},
        {"a zone that was never shared", changed("zone=Strip-W0RK", "zone=Strip-NONE"), [] {}, refused + "The share has ended."},
        {"no owner", changed("owner=" + annaUser, ""), [] {}, refused + "The invitation link is incomplete."},
        {"built from the folder's names, without the key", changed(link.substr(link.find("&key=")), ""), [] {},
         refused + "The invitation link is incomplete."},
        {"no account", link,
         [&] { s.server->failNext("fetchShareMetadata", CloudError(CloudError::notAuthenticated, "No account")); },
         "Shared strips need a cloud folder. Choose one under Settings › General › Cloud folder and let a sync service share it to keep them in step."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this the wait below would be met by the alert of the case before, and the
        // comparison would see two.
        s.b.alerts.clear();
        s.server->clearCalls();
        c.arrange();
        boHub.openSharedStripInvitation(c.link);
        ASSERT_TRUE(serveUntil([&] { return !s.b.alerts.empty(); }));
        EXPECT_EQ(s.b.alerts, std::vector<std::string>{c.alert});
        EXPECT_TRUE(NonModalAlert::open().empty()) << "no question asked";
        // The server logs the calls of both sides, hence the clearing before each case. A refused
        // invitation may look the share up but must not accept it.
        for (const std::string& call : s.server->calls()) EXPECT_EQ(call.find("acceptShare"), std::string::npos);
    }

    // Cancelled: nothing written anywhere.
    s.server->clearCalls();
    // The untouched link gets its question again, which also shows that the account failure of the
    // last case held for one call.
    boHub.openSharedStripInvitation(link);
    NonModalAlert* question = alertSaying("Join “Work” shared by Anna Berg?");
    ASSERT_TRUE(question);
    press(*question, "Cancel");
    serveUntil([&] { return false; }, 200);
    EXPECT_TRUE(s.b.strips.empty());
    EXPECT_TRUE(boHub.sharedStrips()->ledgers().empty());
    for (const std::string& call : s.server->calls()) EXPECT_EQ(call.find("acceptShare"), std::string::npos);
}

TEST(StripSharing, WhoSharesAStripAndTheButtonsOfOwnerAndMember) {
    TwoSides s;
    auto& hub = s.a.start(s.annaCloud);
    const Strip strip{workStrip, "Work", 1, {}, std::nullopt};
    // The last argument of the longer form tells owner from member; false here gives the member's
    // buttons. The names in the message come from the people passed in, not from the key.
    const SharedStripKey owner(workStrip, SharedStripsCloud::currentUserName), member("Strip-X", boUser, false);
    const auto person = [](std::optional<std::string> given, bool accepted, bool me = false) {
        SharedParticipant p;
        p.givenName = std::move(given);
        p.hasAccepted = accepted;
        p.isCurrentUser = me;
        return p;
    };
    struct Case {
        std::vector<SharedParticipant> people;
        SharedStripKey key;
        std::string message;
        std::vector<std::string> buttons;
    };
    const std::vector<std::string> ownerButtons{"Done", "Manage People…", "Stop Sharing…"};
    // In the second case Anna is the current user and left out, A has accepted, B has not and gets
    // "(invited)", and the one without a name becomes "Someone". Alone with herself, the owner
    // reads that nobody has joined.
    const std::vector<Case> cases{
        {{person("Anna", true, true)}, owner, "Nobody has joined yet.", ownerButtons},
        {{person("Anna", true, true), person("A", true), person("B", false), person(std::nullopt, true)},
         owner,
         "Shared with A, B (invited), and Someone.",
         ownerButtons},
        {{person("Bo", true, true), person("Anna", true)}, member, "Shared with Anna.", {"Done", "Leave Strip…"}},
    };
    // The list follows the user's language: English here.
    struct Restore {
        // A default QLocale takes the default of the moment, so this must be built before
        // setDefault below. The destructor puts it back even when an ASSERT leaves the test early.
        QLocale before;
        ~Restore() { QLocale::setDefault(before); }
    } restore;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        hub.showParticipantsAlert(strip, c.key, c.people);
        NonModalAlert* alert = alertSaying("“Work” is shared");
        ASSERT_TRUE(alert);
        EXPECT_EQ(alert->box().informativeText().toStdString(), c.message);
        EXPECT_EQ(buttonsOf(*alert), c.buttons);
        press(*alert, "Done");
        // Every case has the same alert text, so the old alert must be gone before the next is
        // looked for.
        ASSERT_TRUE(serveUntil([&] { return NonModalAlert::open().empty(); }));
    }
}

TEST(StripSharing, TheOwnerStopsSharingForEverybodyAndAMemberWhoLeavesEndsOnlyItsOwnSide) {
    TwoSides s;
    s.a.strips = {Strip{workStrip, "Work", 1, {}, std::nullopt}};
    // A strip Bo already has, so that the joined one has to take position 2 and not 1.
    s.b.strips = {Strip{StripID("OTHER"), "Other", 1, {}, std::nullopt}};
    auto& annaHub = s.a.start(s.annaCloud);
    const std::string link = shareWork(s.a, annaHub);
    auto& boHub = s.b.start(s.boCloud);
    boHub.openSharedStripInvitation(link);
    NonModalAlert* question = alertSaying("Join “Work” shared by Anna Berg?");
    ASSERT_TRUE(question);
    press(*question, "Join");
    ASSERT_TRUE(serveUntil([&] { return s.b.strips.size() == 2; }));
    const Strip joined = s.b.strips.back();
    EXPECT_EQ(joined.position, 2) << "after the strips already there";
    ASSERT_TRUE(s.b.settled());

    // Bo leaves from the tab: his strip goes, Anna's share goes on without him.
    boHub.shareStrip(joined.id);
    NonModalAlert* sharing = alertSaying("“Work” is shared");
    ASSERT_TRUE(sharing);
    EXPECT_EQ(sharing->box().informativeText().toStdString(), "Shared with Anna Berg.");
    press(*sharing, "Leave Strip…");
    NonModalAlert* leave = alertSaying("Leave “Work”?");
    ASSERT_TRUE(leave);
    press(*leave, "Leave Strip");
    ASSERT_TRUE(serveUntil([&] { return s.b.strips.size() == 1; }));
    EXPECT_TRUE(boHub.sharedStrips()->ledgers().empty());
    EXPECT_TRUE(s.a.strip(workStrip)->shareID);
    // Anna herself is the one left: leaving took Bo off the list without ending the share.
    EXPECT_EQ(FolderSharedStrips(s.annaCloud).participants(SharedStripKey(workStrip, SharedStripsCloud::currentUserName)).size(), 1u);

    // Bo joins again, then Anna stops sharing: she keeps her strip, his goes at his next pass.
    boHub.openSharedStripInvitation(link);
    // The link Bo used before he left still works, as the share it names goes on.
    question = alertSaying("Join “Work” shared by Anna Berg?");
    ASSERT_TRUE(question);
    press(*question, "Join");
    ASSERT_TRUE(serveUntil([&] { return s.b.strips.size() == 2; }));
    ASSERT_TRUE(s.b.settled());
    annaHub.shareStrip(workStrip);
    sharing = alertSaying("“Work” is shared");
    ASSERT_TRUE(sharing);
    EXPECT_EQ(sharing->box().informativeText().toStdString(), "Shared with Bo.");
    press(*sharing, "Stop Sharing…");
    NonModalAlert* stop = alertSaying("Stop sharing “Work”?");
    ASSERT_TRUE(stop);
    press(*stop, "Stop Sharing");
    ASSERT_TRUE(serveUntil([&] { return !s.a.strip(workStrip)->shareID; }));
    EXPECT_TRUE(annaHub.sharedStrips()->ledgers().empty());
    // Any pass of Bo's still running is let through first, so the minute advanced next starts a
    // fresh one that meets the ended share.
    ASSERT_TRUE(s.b.settled());
    s.b.timers->advance(60);
    ASSERT_TRUE(serveUntil([&] { return s.b.strips.size() == 1; }));
    NonModalAlert* gone = alertSaying("“Work” is no longer shared with you");
    ASSERT_TRUE(gone);
    press(*gone, "OK");

    // Shared again, the strip goes by a zone of its own, and Bo joins it with the new link.
    const std::string again = shareWork(s.a, annaHub);
    // The "&" on both sides pins the whole zone name, so Strip-W0RK.20 would not pass for
    // Strip-W0RK.2.
    EXPECT_NE(again.find("&zone=Strip-W0RK.2&"), std::string::npos) << again;
    EXPECT_EQ(*s.a.strip(workStrip)->shareID, "owner|__defaultOwner__|Strip-W0RK.2");
    s.a.store->ingest(s.a.capture("again.png"), 25, workStrip);
    ASSERT_TRUE(s.a.settled());
    // A capture hung while a pass runs may miss it, and the pass owed after that comes a second
    // later. So the running one is let through, the second advanced, and the next let through too.
    s.a.timers->advance(1);
    ASSERT_TRUE(s.a.settled());
    ASSERT_EQ(FolderSharedStrips(s.annaCloud).changes(SharedStripKey("Strip-W0RK.2", SharedStripsCloud::currentUserName, true),
                                                      std::nullopt).captures.size(), 1u);
    boHub.openSharedStripInvitation(again);
    question = alertSaying("Join “Work” shared by Anna Berg?");
    ASSERT_TRUE(question);
    press(*question, "Join");
    ASSERT_TRUE(serveUntil([&] { return s.b.strips.size() == 2; }));
    EXPECT_EQ(s.b.strips.back().shareID, "member|" + annaUser + "|Strip-W0RK.2");
    ASSERT_TRUE(serveUntil([&] { return s.b.store->lanterns(s.b.strips.back().id).size() == 1; }));
}

TEST(StripSharing, SharedCapturesAnEarlierRunOpenedInClearGoAtTheStart) {
    TwoSides s;
    // A run killed before its clean-up left a shared capture opened in clear.
    const fs::path opened = s.a.directories.support / "Cloud Keys" / "Opened";
    fs::create_directories(opened / "EARLIER-RUN");
    // The same folder as opened above, written here relative to the fixture's root.
    s.a.folder.write("support/Cloud Keys/Opened/EARLIER-RUN/1.file", "a shared capture");
    s.a.start(s.annaCloud);
    // The earlier run's folder must go but Opened itself must stay: is_empty throws for a path
    // that does not exist.
    EXPECT_TRUE(serveUntil([&] { return fs::is_empty(opened); })) << "nothing was shared or opened this run";
}

TEST(StripSharing, TheSharingWindowSaysWhenFilesOfItsShareInTheCloudFolderWereRefused) {
    TwoSides s;
    s.a.strips = {Strip{workStrip, "Work", 1, {}, std::nullopt}};
    auto& hub = s.a.start(s.annaCloud);
    shareWork(s.a, hub);
    const std::string refused = "Some files of this strip in the cloud folder were refused: nobody on the strip wrote "
                                "them, or they were changed since. Orvane's log names each one.";
    // Another strip's refusal is not this one's.
    hub.refusedCloudEntries().note("Refused " + annaUser + "/Strip-OTHER/x.1.json in the cloud folder: it does not open");
    hub.stripOverlay().onShareStrip(workStrip);
    NonModalAlert* plain = alertSaying("“Work” is shared");
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->box().informativeText().toStdString(), "Nobody has joined yet.");
    // Closed before asking again: the second alert has the same title text, and alertSaying could
    // otherwise return this one.
    plain->box().done(0);
    hub.refusedCloudEntries().note("Refused " + annaUser + "/Strip-W0RK/" + boUser + ".7.asset in the cloud folder: "
                                   "its file is not the one its entry was signed for");
    hub.stripOverlay().onShareStrip(workStrip);
    NonModalAlert* told = alertSaying("“Work” is shared");
    ASSERT_TRUE(told);
    // The notice is added after a blank line and the list of people stays as it was. This alert is
    // left open for the destructor of TwoSides to close.
    EXPECT_EQ(told->box().informativeText().toStdString(), "Nobody has joined yet.\n\n" + refused);
}
