// What a quit leaves for the next start: a burst of screenshots whose scan was still to run, or
// whose reports never reached the hub, hangs at the next start after any quit.
#include "Orvane/Hub/HubFixture.h"

#include <ctime>
#include <fstream>

using namespace orvane;
using namespace orvane::testing;

namespace {

Date now() {
    timespec t{};
    ::clock_gettime(CLOCK_REALTIME, &t);
    return Date{static_cast<double>(t.tv_sec) + t.tv_nsec / 1e9};
}

} // namespace

TEST(Quit, ABurstJustBeforeTheQuitHangsAtTheNextStartAndAQuitWithNothingLeftLooksBackNoFurther) {
    Hub h;
    h.launchedAt = now();
    auto& first = h.started();
    std::vector<fs::path> burst;
    for (int i = 0; i < 15; ++i) burst.push_back(h.writeImage(h.screenshots, "Burst " + std::to_string(i) + ".png"));
    // At once, as a SIGTERM at the end of the burst: its scan has not run, or its reports wait
    // for a main thread that never comes back to them.
    first.finishIntake();
    EXPECT_TRUE(first.keptLookBack());
    EXPECT_TRUE(fs::exists(h.directories.support / "intake-look-back.json"));
    h.hub.reset();

    h.launchedAt = now().adding(5);
    h.sourcesSince.clear();
    auto& second = h.started();
    ASSERT_FALSE(h.sourcesSince.empty());
    EXPECT_LT(h.sourcesSince.front(), *h.launchedAt);
    ASSERT_TRUE(serveUntil([&] { return second.lanterns().size() == burst.size(); }, 15000))
        << second.lanterns().size() << " of " << burst.size() << " hung";

    // Everything reported and hung: the next start takes only what comes after it.
    second.finishIntake();
    EXPECT_FALSE(fs::exists(h.directories.support / "intake-look-back.json"));
    h.hub.reset();
    h.launchedAt = now().adding(10);
    h.sourcesSince.clear();
    h.started();
    ASSERT_FALSE(h.sourcesSince.empty());
    EXPECT_EQ(h.sourcesSince.front(), *h.launchedAt);
}

TEST(Quit, ATextCopiedJustBeforeTheQuitGoesIntoTheHistory) {
    Hub h;
    auto& hub = h.started();
    h.clipboard->texts.publish({"copied as the session ends", "org.gnome.Terminal", std::nullopt, std::nullopt});
    // No turn of the event loop between the copy and the quit.
    hub.finishIntake();
    ASSERT_EQ(h.recorded.size(), 1u);
    EXPECT_EQ(h.recorded[0].text, "copied as the session ends");
}
