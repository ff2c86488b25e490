/*
 * Checks the decisions behind sharing a strip: what to upload, withdraw and download, whose name
 * to show, and which ledgers have outlived their strip. The plan functions take lanterns,
 * captures, participants and a ledger and return lists or names, so the tests need no store or
 * network. The ledger ties the directions together, since what it holds as posted or received is
 * not sent or fetched again. The helpers build small inputs in which one property at a time
 * differs.
 */
#include "OrvaneCore/Shared/SharedStripPlan.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace orvane;

namespace {

const SharedStripKey planKey("Strip-S", "u1", true);

// Pads n with zeros to the UUID's twelve last digits, so 7 gives an id ending in 000000000007.
// Equal numbers give equal ids, and n must not exceed twelve digits.
Lantern lantern(int n, double createdAt, LanternKind kind = LanternKind::image) {
    Lantern l;
    l.id = LanternID{*Uuid::parse("00000000-0000-4000-8000-" + std::string(12 - std::to_string(n).size(), '0') + std::to_string(n))};
    l.fileURL = "/data/" + std::to_string(n) + ".png";
    l.kind = kind;
    l.createdAt = Date{createdAt};
    return l;
}

// The default device differs from the "ME" the tests ask with, so a capture counts as someone
// else's unless a test says otherwise.
SharedCapture capture(const std::string& name, double createdAt, std::optional<std::string> device = "OTHER") {
    return SharedCapture(name, name + ".png", LanternKind::image, Date{createdAt}, std::nullopt, std::nullopt, device);
}

std::vector<std::string> recordNames(const std::vector<SharedCapture>& captures) {
    std::vector<std::string> names;
    for (const auto& c : captures) names.push_back(c.recordName);
    return names;
}

// Both ends are included: numbered(9, 20) gives twelve names, C9 to C20.
std::vector<std::string> numbered(int from, int to) {
    std::vector<std::string> names;
    for (int i = from; i <= to; ++i) names.push_back("C" + std::to_string(i));
    return names;
}

SharedParticipant participant(std::optional<std::string> user, std::optional<std::string> nickname, bool current = false) {
    SharedParticipant p;
    p.userRecordName = std::move(user);
    p.nickname = std::move(nickname);
    p.isCurrentUser = current;
    return p;
}

} // namespace

TEST(SharedStripPlan, UploadsOnlyLitImagesAndRecordingsNotPostedNorReceivedOldestFirst) {
    Lantern file = lantern(1, 10, LanternKind::file);
    Lantern fromPeer = lantern(2, 11);
    // This lantern is lit, an image and unknown to the ledger; having sharedBy set is all that
    // keeps it from being sent back.
    fromPeer.sharedBy = "";
    Lantern posted = lantern(3, 12);
    Lantern received = lantern(4, 13);
    Lantern snoozed = lantern(5, 14);
    snoozed.state = LanternState::snoozed;
    const Lantern late = lantern(6, 30, LanternKind::video), early = lantern(7, 20), tieA = lantern(8, 25), tieB = lantern(9, 25);
    SharedStripLedger ledger(planKey);
    ledger.markUploaded(posted.id);
    // Received under the record name "R", this lantern is found through the ledger's mapping to
    // its id, not by its own name.
    ledger.markSeen("R", received.id);

    // The dates 20, 25, 25, 30 set the order. tieB is handed in before tieA, and equal dates keep
    // the order they came in.
    const auto chosen = SharedStripPlan::uploads({file, fromPeer, posted, received, snoozed, late, tieB, early, tieA}, ledger);
    std::vector<LanternID> ids;
    for (const auto& l : chosen) ids.push_back(l.id);
    EXPECT_EQ(ids, (std::vector<LanternID>{early.id, tieB.id, tieA.id, late.id}));
}

TEST(SharedStripPlan, WithdrawsPostsWhoseLanternIsNoLongerLitHere) {
    const Lantern stays = lantern(1, 1), snoozed = [] { auto l = lantern(2, 2); l.state = LanternState::snoozed; return l; }();
    // Left out of the lanterns passed in below, so it stands for one that has been removed
    // entirely.
    const Lantern gone = lantern(3, 3);
    SharedStripLedger ledger(planKey);
    for (const auto& l : {stays, snoozed, gone}) ledger.markUploaded(l.id);
    // A posted name whose mapping was lost goes too.
    ledger.uploaded.insert("ORPHAN");
    ledger.seen.insert("ORPHAN");
    EXPECT_EQ(SharedStripPlan::remoteDeletions({stays, snoozed}, ledger),
              (std::vector<std::string>{snoozed.id.description(), gone.id.description(), "ORPHAN"}));
    // An unposted lantern gives nothing to withdraw: the ledger's posted names decide, not the
    // lanterns at hand.
    EXPECT_TRUE(SharedStripPlan::remoteDeletions({stays}, SharedStripLedger(planKey)).empty());
}

TEST(SharedStripPlan, AFirstFetchBringsTheNewestTwelveAndLaterFetchesBringAll) {
    std::vector<SharedCapture> twenty;
    // Given newest first: the plan orders by age, not by the fetch's order.
    for (int i = 20; i >= 1; --i) twenty.push_back(capture("C" + std::to_string(i), i));
    const SharedStripLedger fresh(planKey);
    struct Case {
        int count;
        bool firstFetch;
        std::vector<std::string> expected;
    };
    // Of 20 the first fetch drops C1 to C8; 12 fit exactly; 13 reach from C20 down to C8, and C8
    // is the one too many. The result runs oldest first in each case.
    for (const Case& c : std::vector<Case>{{20, true, numbered(9, 20)},
                                           {12, true, numbered(9, 20)},
                                           {13, true, numbered(9, 20)},
                                           {20, false, numbered(1, 20)}}) {
        // Since the list runs from newest to oldest, its first c.count entries are the newest
        // ones.
        const std::vector<SharedCapture> given(twenty.begin(), twenty.begin() + c.count);
        EXPECT_EQ(recordNames(SharedStripPlan::downloads(given, fresh, "ME", c.firstFetch)), c.expected)
            << c.count << (c.firstFetch ? " first" : " later");
    }
}

TEST(SharedStripPlan, NeverDownloadsOwnSeenOrPostedCaptures) {
    SharedStripLedger ledger(planKey);
    ledger.markSeen("SEEN", std::nullopt);
    // Put into uploaded directly, because markUploaded would add the name to seen too and the
    // posted check would not be tested by itself.
    ledger.uploaded.insert("POSTED");
    // A capture without a device cannot be matched to "ME" and is fetched like a peer's.
    const auto chosen = SharedStripPlan::downloads(
        {capture("MINE", 1, "ME"), capture("SEEN", 2), capture("POSTED", 3), capture("NODEVICE", 4, std::nullopt), capture("PEER", 5)},
        ledger, "ME", true);
    EXPECT_EQ(recordNames(chosen), (std::vector<std::string>{"NODEVICE", "PEER"}));
    // With an empty ledger, the device name alone has to keep one's own capture out.
    EXPECT_TRUE(SharedStripPlan::downloads({capture("MINE", 1, "ME")}, SharedStripLedger(planKey), "ME", true).empty());
}

TEST(SharedStripPlan, TheSenderIsTheCreatorsNameOrItsOwnTextOnlyWhenTheCreatorTakesPart) {
    SharedCapture withText = capture("R", 1);
    // The outer blanks are trimmed before use, which is why the cases below expect "Claimed".
    withText.senderName = " \tClaimed ";
    struct Case {
        const char* what;
        std::optional<std::string> creator;
        std::vector<SharedParticipant> participants;
        std::optional<std::string> expected;
    };
    // The creator's id picks the first participant that carries it. A nickname there wins; without
    // one the capture's own text is used, and the later entry with the same id is not consulted.
    // If no participant matches, the text is ignored, so an outsider cannot choose the name shown.
    const std::vector<Case> cases{
        {"the creator's nickname", "u2", {participant("u2", "Anna")}, "Anna"},
        {"a nameless creator: its own text, even with a later namesake",
         "u2", {participant("u2", std::nullopt), participant("u2", "Later")}, "Claimed"},
        {"the current user is passed over, its text used", "me", {participant("me", "Me", true)}, "Claimed"},
        {"a creator who takes no part cannot name itself", "stranger", {participant("u2", "Anna")}, std::nullopt},
        {"no creator at all", std::nullopt, {participant("u2", "Anna")}, std::nullopt},
    };
    for (const Case& c : cases) {
        SharedCapture incoming = withText;
        incoming.creator = c.creator;
        EXPECT_EQ(SharedStripPlan::senderName(incoming, c.participants), c.expected) << c.what;
    }
    SharedCapture blank = withText;
    blank.creator = "u2";
    // The ideographic space U+3000 counts as blank too, so nothing is left after trimming and
    // there is no name.
    blank.senderName = " \u3000";
    EXPECT_EQ(SharedStripPlan::senderName(blank, {participant("u2", std::nullopt)}), std::nullopt);
}

TEST(SharedStripPlan, OwnNameAndStaleLedgers) {
    EXPECT_EQ(SharedStripPlan::ownName({participant("u2", "Anna"), participant("me", "Me", true)}), "Me");
    EXPECT_EQ(SharedStripPlan::ownName({participant("u2", "Anna")}), std::nullopt);

    // What counts is that a strip has a share ID at all: "c" keeps its ledger although its text
    // cannot be read as a key.
    const std::vector<Strip> strips{{StripID("b"), "B", 1, {}, "owner|u1|Strip-b"},
                                    {StripID("c"), "C", 2, {}, "not a share id"},
                                    {StripID("d"), "D", 3, {}, std::nullopt}};
    std::map<StripID, SharedStripLedger> ledgers;
    for (const char* id : {"d", "b", "c", "a"}) ledgers[StripID(id)] = SharedStripLedger(planKey);
    // "a" has no strip any more and "d" has one that is not shared. The map's key order puts "a"
    // first, though "d" was inserted before it.
    EXPECT_EQ(SharedStripPlan::staleStrips(ledgers, strips), (std::vector<StripID>{StripID("a"), StripID("d")}));
    EXPECT_TRUE(SharedStripPlan::staleStrips({}, strips).empty());
}

TEST(SharedStripPlan, OnlyTheOwnersKeyGoesByTheOwnersNameAndNoParticipantByANameAnotherHolds) {
    SharedParticipant owner = participant("u1", "Anna");
    owner.isOwner = true;
    // Names are compared without regard to case or outer blanks, so "ANNA " clashes with "Anna"
    // and "cleo" with "Cleo".
    const std::vector<SharedParticipant> people{owner, participant("u3", "ANNA "), participant("u4", "Bo"),
                                                participant("me", "Cleo", true), participant("u5", "cleo"),
                                                participant("u6", std::nullopt)};
    // The owner keeps "Anna" although u3 uses it too, while u3 gets no name. The same test covers
    // the capture's text: u6 may not claim "Anna", but "Dana" is free.
    const struct {
        const char* what;
        std::string creator;
        std::optional<std::string> text;
        std::optional<std::string> expected;
    } cases[] = {
        {"the owner, by the owner's key", "u1", std::nullopt, "Anna"},
        {"someone who joined under the owner's name", "u3", std::nullopt, std::nullopt},
        {"someone under this user's own name", "u5", std::nullopt, std::nullopt},
        {"a name nobody else holds", "u4", std::nullopt, "Bo"},
        {"a nameless participant whose text claims the owner's name", "u6", "Anna", std::nullopt},
        {"a nameless participant with a name of its own", "u6", "Dana", "Dana"},
    };
    for (const auto& c : cases) {
        SharedCapture incoming = capture("R", 1);
        incoming.creator = c.creator;
        incoming.senderName = c.text;
        EXPECT_EQ(SharedStripPlan::senderName(incoming, people), c.expected) << c.what;
    }
}
