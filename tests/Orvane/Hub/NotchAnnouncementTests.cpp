// A new capture announced in a screen's notch in place of the peek, on a notch the test supplies
// (no X11 screen reports one).
#include "FakeFlyIn.h"
#include "HubFixture.h"
#include "Orvane/Settings/EnglishTexts.h"
#include "LayerKit/Layers/TextLayer.h"
#include "Orvane/Strip/NotchAnnouncer.h"
#include "Orvane/Strip/NotchPanel.h"
#include "Support/FakeMotionPreferences.h"

#include <QGuiApplication>
#include <QScreen>

using namespace orvane;
using namespace orvane::testing;

namespace {

// A notch 200 wide and 37 high at the middle of the screen's top edge. The application has to
// exist before the primary screen can be asked for.
QRectF notchOnPrimary() {
    ensureApplication();
    const QRect frame = QGuiApplication::primaryScreen()->geometry();
    return QRectF(frame.center().x() - 100, frame.top(), 200, 37);
}

struct NotchHub {
    // The case's own settings come after the default line, so the case with the announcement off
    // relies on the later value winning.
    explicit NotchHub(const std::string& ini) : h("notchAnnounce=true\n" + ini) {
        h.flyer = flyer;
        h.notch = notchOnPrimary();
    }
    // The first call starts the hub, so whatever a test changes in the fixture, such as taking the
    // notch away, has to come before it.
    std::optional<Lantern> hang(const std::string& name, LanternSource source) {
        h.pictureSizes[name] = QSize(800, 500);
        auto& hub = h.hub ? *h.hub : h.started();
        return hub.hangCapture(CaptureEvent{h.writeImage(h.folder / "Incoming", name), source,
                                            CaptureOrigin::cursor(300, 300), std::nullopt, std::nullopt});
    }
    // Declared before the hub's fixture, so it is built earlier and destroyed later.
    test::SharedMotionPreferences motion;
    Hub h;
    std::shared_ptr<FakeFlyIn> flyer = std::make_shared<FakeFlyIn>();
};

} // namespace

TEST(NotchAnnouncement, ACaptureWhileTheStripIsAwayFliesIntoTheNotchAndIsAnnouncedInsteadOfAPeek) {
    NotchHub n("");
    useEnglishTexts();
    ASSERT_TRUE(n.hang("desk.png", LanternSource::watchedFolder));
    AppController& hub = *n.h.hub;
    ASSERT_TRUE(serveUntil([&] { return hub.notch().panel() != nullptr; }));
    // The panel is already up here, so a strip that is still hidden means the announcement
    // replaced the peek and did not merely come first.
    EXPECT_EQ(hub.reveal().phase().kind, RevealController::Phase::Kind::hidden);
    EXPECT_FALSE(n.h.surface->shown);
    ASSERT_EQ(n.flyer->flights.size(), 1u);
    // The target is worked out from the same notch the fixture supplied, so the flight ends where
    // the pill appears.
    EXPECT_EQ(n.flyer->flights[0].target, NotchPanel::targetFor(*n.h.notch));
    EXPECT_EQ(n.flyer->flights[0].landingDim, 0);
    EXPECT_EQ(n.flyer->marks.size(), 1u);
    const NotchPanel& panel = *hub.notch().panel();
    EXPECT_EQ(panel.geometry().size(), QSize(440, 99));
    EXPECT_EQ(panel.title()->text(), "Hung on the strip");
    EXPECT_EQ(panel.detail()->text(), "1 lantern");
    EXPECT_EQ(n.h.sounds.size(), 1u);
    // Resting the pointer on the pill opens the strip.
    hub.notch().dismissOnHover(false);
    EXPECT_TRUE(hub.isStripShown());
}

TEST(NotchAnnouncement, TheStripPeeksInsteadWhenTheNotchDoesNotApply) {
    struct Case {
        const char* name;
        std::string ini;
        bool hasNotch = true;
    };
    // Only the first case turns hasNotch off; the other two keep the notch and change a setting
    // instead.
    for (const Case& c : std::vector<Case>{{"no notch", "", false},
                                           {"announcement off", "notchAnnounce=false\n"},
                                           {"a quiet strip", "focusQuietStrip=true\n"}}) {
        SCOPED_TRACE(c.name);
        NotchHub n(c.ini);
        if (!c.hasNotch) n.h.notch.reset();
        const auto lantern = n.hang("shot.png", LanternSource::screenshotFolder);
        ASSERT_TRUE(lantern);
        // It lands on the strip instead.
        ASSERT_TRUE(serveUntil([&] {
            const auto& calls = n.h.surface->calls;
            return std::any_of(calls.begin(), calls.end(), [](const std::string& s) { return s.starts_with("land "); });
        }));
        // Looked at only after the landing, so a missing panel is not just one that has yet to
        // come.
        EXPECT_FALSE(n.h.hub->notch().panel());
        // Only the case without a notch has empty settings, so the peek itself is checked there;
        // the other two check the landing and the missing panel.
        if (c.ini.empty()) {
            EXPECT_EQ(n.h.hub->reveal().phase().kind, RevealController::Phase::Kind::peeking);
        }
    }
}

// With the capture animation off, the panel has to come without any flight or mark to lead to it.
TEST(NotchAnnouncement, WithoutAFlightThePillStillComesWithItsSoundButAScreenshotIsSilent) {
    NotchHub n("captureAnimation=off\n");
    ASSERT_TRUE(n.hang("shot.png", LanternSource::screenshotFolder));
    ASSERT_TRUE(serveUntil([&] { return n.h.hub->notch().panel() != nullptr; }));
    EXPECT_TRUE(n.flyer->flights.empty());
    EXPECT_TRUE(n.flyer->marks.empty());
    // The watched folder's capture in the first test counts one sound; this one from the
    // screenshot folder has to count none.
    EXPECT_TRUE(n.h.sounds.empty());
}
