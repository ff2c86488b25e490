/*
 * Lanterns here leave or return by a condition: a snooze until a date or an app, a wake, or an
 * expiry. The store is never seen to act by itself; callers ask for the next time or for what is
 * due, passing the moment in, so the tests can probe exact limits. Changes on another strip are
 * saved without being announced as changes to the current one.
 */
#include "OrvaneCore/Store/StoreFixture.h"

using namespace orvane;
using namespace orvane::testing;

using ErrorKind = LanternStoreError::Kind;

TEST_F(StoreTest, SnoozingHidesALitUnpinnedLantern) {
    auto a = hang("a.png"), p = hang("p.png"), other = hang("o.png", 25, StripID("B"));
    store->pin(p.id, 20);
    EXPECT_EQ(errorKind([&] { store->snooze(p.id, WakeCondition::app("x")); }), ErrorKind::cannotSnoozePinned);
    EXPECT_EQ(errorKind([&] { store->snooze(LanternID::make(), WakeCondition::app("x")); }), ErrorKind::unknownLantern);
    drain();
    store->snooze(a.id, WakeCondition::date(clock->now().adding(60)));
    EXPECT_EQ(changes(), (std::vector<StripChange>{StripChange::extinguished({a.id}, ExtinguishReason::snoozed)}));
    // A snoozed lantern is no longer lit, so it gets the same answer as an id that does not exist.
    EXPECT_EQ(errorKind([&] { store->snooze(a.id, WakeCondition::app("x")); }), ErrorKind::unknownLantern);
    store->snooze(other.id, WakeCondition::app("com.x"));
    EXPECT_TRUE(drain().empty());
    EXPECT_TRUE(store->lanterns("B").empty());
    EXPECT_EQ(repository->row(other.id)->wake, WakeCondition::app("com.x"));
    // Snoozed lanterns are kept apart from the basket, although hiding one is announced as an
    // extinguishing.
    EXPECT_TRUE(store->basket().empty());
}

TEST_F(StoreTest, WakeOrderAndDueness) {
    auto byApp = hang("app.png"), late = hang("late.png"), early = hang("early.png"), none = hang("none.png");
    const Date t = clock->now();
    EXPECT_FALSE(store->nextWake());
    store->snooze(byApp.id, WakeCondition::app("com.Example"));
    // Waiting for an app gives no time to wake at, so there is still nothing to schedule.
    EXPECT_FALSE(store->nextWake());
    store->snooze(late.id, WakeCondition::date(t.adding(200)));
    store->snooze(early.id, WakeCondition::date(t.adding(100)));
    // Dated ones come first, by date, and those waiting for an app follow, even though byApp was
    // snoozed first.
    EXPECT_EQ(ids(store->snoozed()), (std::vector<LanternID>{early.id, late.id, byApp.id}));
    EXPECT_EQ(store->nextWake(), t.adding(100));
    EXPECT_EQ(store->dueToWake(t.adding(100), std::nullopt), (std::vector<LanternID>{early.id}));
    EXPECT_EQ(store->dueToWake(t.adding(99), "com.Example"), (std::vector<LanternID>{byApp.id}));
    // App names are matched with their case.
    EXPECT_TRUE(store->dueToWake(t.adding(99), "com.example").empty());
    EXPECT_EQ(store->dueToWake(t.adding(500), "com.Example"), (std::vector<LanternID>{early.id, late.id, byApp.id}));
    (void)none;
}

TEST_F(StoreTest, WakingLightsOnTheCurrentStripOrForgetsAVanishedFile) {
    auto a = hang("a.png", 2), b = hang("b.png", 2), s = hang("s.png", 2, StripID("B"));
    store->snooze(s.id, WakeCondition::app("x"));
    drain();
    EXPECT_EQ(errorKind([&] { store->wake(a.id, 2); }), ErrorKind::unknownLantern);
    clock->advance(5);
    // Strip B's lantern returns to the current strip, which already holds its two, so a is put out
    // to make room.
    store->wake(s.id, 2);
    EXPECT_EQ(changes(), (std::vector<StripChange>{StripChange::extinguished({a.id}, ExtinguishReason::capacity),
                                                   StripChange::restored(s.id)}));
    auto woken = *store->lantern(s.id);
    EXPECT_EQ(woken.stripID, StripID::main());
    EXPECT_FALSE(woken.wake);
    EXPECT_EQ(ids(store->lanterns()), (std::vector<LanternID>{b.id, s.id}));

    store->snooze(b.id, WakeCondition::app("x"));
    fs::remove(b.fileURL);
    drain();
    // The call throws and still changes the store: the record of the vanished file is dropped and
    // the basket update sent.
    EXPECT_EQ(errorKind([&] { store->wake(b.id, 2); }), ErrorKind::fileMissing);
    EXPECT_EQ(changes(), (std::vector<StripChange>{StripChange::basketChanged()}));
    EXPECT_FALSE(store->lantern(b.id));
}

TEST_F(StoreTest, ExpiryPutsOutDueUnpinnedLanterns) {
    auto a = hang("a.png"), p = hang("p.png"), other = hang("o.png", 25, StripID("B")), out = hang("out.png");
    const Date t = clock->now();
    store->takeDown({out.id}, RemovalDisposition::basket, false);
    int saves = repository->saves;
    // A lantern in the basket takes no expiry, and the call does not even save.
    store->setExpiry({out.id}, t);
    EXPECT_EQ(repository->saves, saves);
    store->pin(p.id, 20);
    store->setExpiry({a.id, p.id}, t.adding(10));
    store->setExpiry({other.id}, t.adding(20));
    EXPECT_EQ(store->lantern(p.id)->expiresAt, t.adding(10));
    EXPECT_EQ(store->nextExpiry(), t.adding(10));
    drain();

    // Due means at or after the time: 9.9 is too early, 10 is enough. The pinned p has the same
    // time and is left alone.
    EXPECT_TRUE(store->expireDue(t.adding(9.9)).empty());
    EXPECT_EQ(store->expireDue(t.adding(10)), (std::vector<LanternID>{a.id}));
    EXPECT_EQ(changes(), (std::vector<StripChange>{StripChange::extinguished({a.id}, ExtinguishReason::expired)}));
    auto expired = *store->lantern(a.id);
    EXPECT_EQ(expired.state, LanternState::basket);
    EXPECT_FALSE(expired.expiresAt);
    EXPECT_EQ(store->nextExpiry(), t.adding(20)); // the pinned one does not count
    EXPECT_EQ(store->expireDue(t.adding(30)), (std::vector<LanternID>{other.id}));
    // other was on strip B, so the current strip loses nothing and just the basket is reported.
    EXPECT_EQ(changes(), (std::vector<StripChange>{StripChange::basketChanged()}));
    // The pin held the expiry back without clearing it, so p is due as soon as it is unpinned.
    store->unpin(p.id, 25);
    EXPECT_EQ(store->expireDue(t.adding(30)), (std::vector<LanternID>{p.id}));
}

TEST_F(StoreTest, SharingMarksSaveOnlyChanges) {
    auto a = hang("a.png"), out = hang("out.png");
    store->takeDown({out.id}, RemovalDisposition::basket, false);
    drain();
    store->setSharedBy("Ann", a.id);
    EXPECT_EQ(changes(), (std::vector<StripChange>{StripChange::updated({a.id})}));
    int saves = repository->saves;
    // Neither the same name again nor an unknown id may cost a save, and the unknown id does not
    // throw.
    store->setSharedBy("Ann", a.id);
    store->setSharedBy("Ann", LanternID::make());
    EXPECT_EQ(repository->saves, saves);
    // A basket lantern is still marked and saved, but no update goes out for it.
    store->setSharedBy("Bo", out.id);
    EXPECT_TRUE(drain().empty());
    EXPECT_EQ(repository->row(out.id)->sharedBy, "Bo");
    store->setSharedBy(std::nullopt, a.id);
    EXPECT_FALSE(repository->row(a.id)->sharedBy);
}
