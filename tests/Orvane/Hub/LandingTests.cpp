// A new lantern's arrival: the origin mark, the flight into its slot, the landing and its sound,
// or the fade-in at its place when nothing may fly.
#include "FakeFlyIn.h"
#include "HubFixture.h"
#include "Support/FakeMotionPreferences.h"

#include <algorithm>

using namespace orvane;
using namespace orvane::testing;

namespace {

// Sends captures through a running hub with a fake flyer and a recording strip, then reads what
// happened from their logs. The helper hangs one picture and waits for its landing to finish, so
// the checks after it see a settled state. The hub starts with the first picture, not with the
// fixture, which lets a test change the strip, the flyer or the motion preferences beforehand.
// Call order in the strip's log is what tells a flight from a fade-in.
struct LandingHub {
    explicit LandingHub(const std::string& ini = "") : h(ini) {
        // Handed over before the hub starts, as it is started later from this fixture's fields.
        h.flyer = flyer;
        h.surface->cardRect = QRectF(300, 40, 128, 99);
    }
    // Hangs a picture of that size from that source and origin and waits until it has landed.
    std::optional<Lantern> land(const std::string& name, LanternSource source, CaptureOrigin origin,
                                QSize size = {1600, 1000}) {
        // The file written below is the default 40 by 30 PNG; the size the test wants is
        // registered here under the file's name, before the capture is hung.
        h.pictureSizes[name] = size;
        auto& hub = h.hub ? *h.hub : h.started();
        const auto lantern = hub.hangCapture(
            CaptureEvent{h.writeImage(h.folder / "Incoming", name), source, origin, std::nullopt, std::nullopt});
        if (!lantern) return std::nullopt;
        // A prefix, because a flown landing is logged with more text after the id, as in "land
        // <id> flown sway 12".
        const std::string landed = "land " + lantern->id.description();
        // Waits for both the logged landing and an empty landing list, so no test checks a landing
        // that is still being finished. A refused capture and a timeout both come back as none.
        const bool done = serveUntil([&] {
            return std::any_of(h.surface->calls.begin(), h.surface->calls.end(),
                               [&](const std::string& call) { return call.starts_with(landed); }) &&
                   hub.landing().empty();
        });
        return done ? lantern : std::nullopt;
    }
    test::SharedMotionPreferences motion;
    Hub h;
    std::shared_ptr<FakeFlyIn> flyer = std::make_shared<FakeFlyIn>();
};

} // namespace

TEST(Landing, ACaptureFliesFromWhereItWasTakenIntoItsCardAndLandsSwingingWithItsSound) {
    LandingHub l;
    const auto lantern = l.land("desk.png", LanternSource::watchedFolder, CaptureOrigin::region(10, 20, 300, 200));
    ASSERT_TRUE(lantern);
    const std::string id = lantern->id.description();
    ASSERT_EQ(l.flyer->marks.size(), 1u);
    EXPECT_EQ(l.flyer->marks[0], CaptureOrigin::region(10, 20, 300, 200));
    ASSERT_EQ(l.flyer->flights.size(), 1u);
    const FlyIn::Flight& flight = l.flyer->flights[0];
    EXPECT_EQ(flight.source, QRectF(10, 20, 300, 200));
    EXPECT_EQ(flight.target, QRectF(300, 40, 128, 99));
    EXPECT_FLOAT_EQ(flight.landingDim, 0.275f);
    EXPECT_FALSE(flight.image.isNull());
    // Hidden for the flight, its thread and hook fade in as it sets off, and it takes over the
    // flight's last motion with a swing.
    const auto& calls = l.h.surface->calls;
    const auto begin = std::find(calls.begin(), calls.end(), "begin-landing " + id);
    const auto hang = std::find(calls.begin(), calls.end(), "hang " + id);
    const auto land = std::find(calls.begin(), calls.end(), "land " + id + " flown sway 12");
    // Once this is known to be found, the two comparisons below also prove the other calls exist:
    // a missing one would be the end iterator, which is not less than a found position.
    ASSERT_NE(land, calls.end());
    EXPECT_LT(begin, hang);
    EXPECT_LT(hang, land);
    EXPECT_FALSE(called(calls, "appear " + id));
    EXPECT_EQ(l.h.sounds, (std::vector<std::pair<std::string, double>>{{"Pop", 0.25}}));
    // The picture asked for the flight fills the card's inside (87 of 1000 rows, so 139.2 of
    // 1600 columns), grown by the region's size over the card's: √(300 × 200 ÷ (128 × 99)).
    ASSERT_FALSE(l.h.askedSizes.empty());
    // In numbers: √(60000 ÷ 12672) is about 2.176, and 139.2 × 2.176 is about 302.9, hence 303.
    EXPECT_EQ(l.h.askedSizes.back(), 303);
}

TEST(Landing, WhereNothingMayFlyTheLanternFadesInAtItsPlaceAndIsStillLit) {
    struct Case {
        const char* name;
        std::string ini;
        bool reduceMotion = false;
        int busy = 0;
        bool clear = true;
        bool clipboard = false;
    };
    // Each row changes one condition and leaves the others at the values that permit a flight, so
    // a failure points at that condition.
    const std::vector<Case> cases{
        {"captureAnimation off", "captureAnimation=off\n"},
        {"Reduce Motion", "", true},
        {"three flights in the air", "", false, 3},
        {"no clear overlay", "", false, 0, false},
        {"copied-text mode", "", false, 0, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh hub for each row; the settings below must be in place before the landing starts
        // it.
        LandingHub l(c.ini);
        l.motion.fake().setReduceMotion(c.reduceMotion);
        l.flyer->busy = c.busy;
        l.flyer->clear = c.clear;
        l.h.surface->mode = c.clipboard ? StripMode::clipboard : StripMode::images;
        const auto lantern = l.land("desk.png", LanternSource::watchedFolder, CaptureOrigin::cursor(50, 60));
        ASSERT_TRUE(lantern);
        const std::string id = lantern->id.description();
        EXPECT_TRUE(l.flyer->flights.empty());
        EXPECT_TRUE(l.flyer->marks.empty());
        const auto& calls = l.h.surface->calls;
        // An exact match this time: a landing without a flight carries no "flown" suffix.
        const auto land = std::find(calls.begin(), calls.end(), "land " + id);
        ASSERT_NE(land, calls.end());
        // The search begins at the landing, so a fade-in logged before it would not count.
        EXPECT_NE(std::find(land, calls.end(), "appear " + id), calls.end());
        EXPECT_EQ(l.h.sounds.size(), 1u);
    }
    // Without a clear overlay the log hears why, once.
    LandingHub l;
    l.flyer->clear = false;
    ASSERT_TRUE(l.land("one.png", LanternSource::watchedFolder, CaptureOrigin::unknown()));
    ASSERT_TRUE(l.land("two.png", LanternSource::watchedFolder, CaptureOrigin::unknown()));
    // Counted by its text, because the hub gives other notices too.
    EXPECT_EQ(std::count_if(l.h.notices.begin(), l.h.notices.end(),
                            [](const std::string& n) { return n.find("compositing manager") != std::string::npos; }),
              1);
}

TEST(Landing, ScreenshotImagesLandSilentlyAndOtherCapturesWithPopOrElseTink) {
    LandingHub l;
    ASSERT_TRUE(l.land("shot.png", LanternSource::screenshotFolder, CaptureOrigin::unknown()));
    EXPECT_TRUE(l.h.sounds.empty());
    l.h.soundNames = {"Tink"};
    ASSERT_TRUE(l.land("copied.png", LanternSource::clipboard, CaptureOrigin::unknown()));
    // The first Pop is the request that found no such sound, and Tink follows as the fallback; the
    // log keeps requests, not what was heard.
    EXPECT_EQ(l.h.sounds, (std::vector<std::pair<std::string, double>>{{"Pop", 0.25}, {"Tink", 0.25}}));
    // Emptied so the last check sees the third capture alone.
    l.h.sounds.clear();
    l.h.settings->setSoundEnabled(false);
    ASSERT_TRUE(l.land("quiet.png", LanternSource::clipboard, CaptureOrigin::unknown()));
    EXPECT_TRUE(l.h.sounds.empty());
}

TEST(Landing, AnUnknownOriginGetsNoMarkAndItsFlightNoSource) {
    LandingHub l;
    ASSERT_TRUE(l.land("shot.png", LanternSource::screenshotFolder, CaptureOrigin::unknown()));
    EXPECT_TRUE(l.flyer->marks.empty());
    ASSERT_EQ(l.flyer->flights.size(), 1u) << ::testing::PrintToString(l.h.surface->calls);
    // The flight still happens; it just has no rectangle to set off from.
    EXPECT_FALSE(l.flyer->flights[0].source);
}

TEST(Landing, AWholeLargeScreenAsksForAFlightPictureOfAtMost1500Pixels) {
    LandingHub l;
    l.h.surface->cardRect = QRectF(300, 40, 400, 300);
    ASSERT_TRUE(l.land("big.png", LanternSource::screenshotFolder, CaptureOrigin::region(0, 0, 5120, 2880), {5120, 2880}));
    // The growth is √(5120 × 2880 ÷ (400 × 300)), about 11.1, so a card picture longer than some
    // 135 pixels would already exceed 1500 without the limit.
    EXPECT_EQ(l.h.askedSizes.back(), 1500);
}

// The veil is what rules out the flight here: the lantern must take the fade-in path instead,
// which the "appear" call shows.
TEST(Landing, APrivateCaptureNeverFliesUnveiled) {
    LandingHub l("veilOn=true\n");
    const auto lantern = l.land("secret.png", LanternSource::watchedFolder, CaptureOrigin::cursor(5, 5));
    ASSERT_TRUE(lantern);
    EXPECT_TRUE(l.flyer->flights.empty());
    EXPECT_TRUE(called(l.h.surface->calls, "appear " + lantern->id.description()));
}

TEST(Landing, WithoutAPeekTheStripDropsForTheLandingAndGoesUpAgain) {
    LandingHub l("peekOnNewCapture=false\n");
    const auto lantern = l.land("desk.png", LanternSource::watchedFolder, CaptureOrigin::unknown());
    ASSERT_TRUE(lantern);
    const auto& calls = l.h.surface->calls;
    const auto show = std::find(calls.begin(), calls.end(), "show");
    const auto land = std::find_if(calls.begin(), calls.end(), [](const std::string& c) { return c.starts_with("land "); });
    ASSERT_NE(show, calls.end());
    // The landing is known to be in the log, since the helper returned a lantern, so this cannot
    // pass by comparing with the end.
    EXPECT_LT(show, land);
    // Searched from the landing onward, so a hide logged earlier cannot satisfy it.
    EXPECT_NE(std::find(land, calls.end(), "hide"), calls.end());
    EXPECT_FALSE(l.h.surface->shown);
}

TEST(Landing, ALanternGoneBeforeItLandsEndsWithARedraw) {
    LandingHub l;
    // The strip reports the lantern as absent, yet a landing is still attempted and logged, which
    // is what the helper waits for.
    l.h.surface->onStrip = false;
    const auto lantern = l.land("desk.png", LanternSource::watchedFolder, CaptureOrigin::unknown());
    ASSERT_TRUE(lantern);
    EXPECT_TRUE(l.h.hub->landing().empty());
    // Searching backwards from position 0 can match just at the start, so this asks whether the
    // last call begins with "layout-overlay".
    EXPECT_EQ(l.h.surface->calls.back().rfind("layout-overlay", 0), 0u);
    EXPECT_TRUE(l.h.sounds.empty());
}
