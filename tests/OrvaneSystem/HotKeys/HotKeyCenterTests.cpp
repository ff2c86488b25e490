/*
 * Exercises system-wide key combinations from end to end: a center grabs them on a private X
 * server, xdotool sends key events to that server, and the test pumps the Qt event loop until the
 * handler has run. Each fixture test has its own server, whose display name goes to the center
 * and, through DISPLAY, to xdotool. The last test does without the fixture and names a display
 * where no server is expected.
 */
#include "OrvaneSystem/HotKeys/HotKeyCenter.h"
#include "OrvaneSystem/HotKeys/IdleTime.h"

#include "OrvaneCore/Input/MacKeyCodes.h"
#include "OrvaneSystem/Desktop/X11Display.h"
#include "OrvaneSystem/DesktopSession.h"
#include "Support/SessionBus.h"

#include <QCoreApplication>
#include <QDeadlineTimer>

#include <gtest/gtest.h>
#include <xcb/xcb_keysyms.h>

using namespace orvane;

namespace {

class HotKeys : public ::testing::Test {
protected:
    // A skip or a fatal failure here keeps the test body from running, so the bodies use session
    // without checking it.
    void SetUp() override {
        if (!orvane::testing::toolInstalled("Xvfb") || !orvane::testing::toolInstalled("xdotool"))
            GTEST_SKIP() << "Xvfb or xdotool is not installed";
        session = std::make_unique<DesktopSession>(DesktopSession::Options{.windowManager = false});
        ASSERT_FALSE(session->display().empty()) << "Xvfb did not start";
        ::setenv("DISPLAY", session->display().c_str(), 1); // for xdotool
    }

    // Sends the keys through the X server as a person would (xdotool must finish, or the
    // modifiers it pressed stay down), and lets the event loop run until the condition holds;
    // bounded, in case the key never arrives.
    bool press(const std::string& keys, const std::function<bool()>& arrived) {
        orvane::testing::ChildProcess sender({"xdotool", "key", keys});
        QDeadlineTimer limit(10000);
        while (!(arrived() && sender.finished()) && !limit.hasExpired())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        // Asked again rather than taken from the loop: a key that arrived still counts when
        // xdotool outlasts the ten seconds.
        return arrived();
    }

    // QCoreApplication keeps referring to argc and argv, so they are members declared ahead of it
    // and outlive it; session comes after it and is destroyed first.
    int argc = 1;
    char name[8] = "test";
    char* argv[2] = {name, nullptr};
    QCoreApplication app{argc, argv};
    std::unique_ptr<DesktopSession> session;
};

} // namespace

TEST_F(HotKeys, ARegisteredCombinationReachesItsHandler) {
    HotKeyCenter center(session->display());
    ASSERT_TRUE(center.isAvailable());
    std::vector<int> fired;
    ASSERT_TRUE(center.registerHotKey(KeyCombo::defaultToggle, 1, [&] { fired.push_back(1); }));
    // Key code 0 is the A key, not an absent key, and command is pressed as Super.
    ASSERT_TRUE(center.registerHotKey(KeyCombo{0, KeyCombo::command | KeyCombo::shift}, 2, [&] { fired.push_back(2); }));
    EXPECT_TRUE(press("ctrl+alt+l", [&] { return !fired.empty(); }));
    EXPECT_EQ(fired, std::vector<int>{1});
    EXPECT_TRUE(press("super+shift+a", [&] { return fired.size() == 2; }));
    EXPECT_EQ(fired, (std::vector<int>{1, 2}));

    // Registering the id again drops its old combination; none only clears it.
    ASSERT_TRUE(center.registerHotKey(KeyCombo::defaultClipboard, 1, [&] { fired.push_back(10); }));
    EXPECT_TRUE(press("ctrl+alt+v", [&] { return fired.size() == 3; }));
    EXPECT_EQ(fired.back(), 10);
    EXPECT_TRUE(center.registerHotKey(std::nullopt, 1, [&] { fired.push_back(99); }));
    // fire asks for the id's action without a key press; a count still at 3 shows that neither the
    // old action nor the one passed with no combination runs.
    center.fire(1);
    EXPECT_EQ(fired.size(), 3u) << "a cleared id has no action";
}

TEST_F(HotKeys, ACombinationAnotherClientHoldsIsReportedAsTaken) {
    auto other = X11Display::open(session->display());
    ASSERT_TRUE(other);
    xcb_key_symbols_t* symbols = xcb_key_symbols_alloc(other->connection());
    xcb_keycode_t* codes = xcb_key_symbols_get_keycode(symbols, *keysymForMacKeyCode(KeyCombo::defaultWipe.keyCode));
    ASSERT_TRUE(codes);
    auto grab = xcb_grab_key_checked(other->connection(), 1, other->root(),
                                     XCB_MOD_MASK_CONTROL | XCB_MOD_MASK_1 | XCB_MOD_MASK_4, codes[0],
                                     XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC);
    // Waiting for the server's answer makes sure the grab is in place before the center asks for
    // the same keys. The grab belongs to this connection, so other has to stay open until then.
    ASSERT_EQ(xcb_request_check(other->connection(), grab), nullptr);
    std::free(codes);
    xcb_key_symbols_free(symbols);

    HotKeyCenter center(session->display());
    EXPECT_FALSE(center.registerHotKey(KeyCombo::defaultWipe, 6, [] {}));
    EXPECT_TRUE(center.registerHotKey(KeyCombo::defaultVeil, 5, [] {}));
    EXPECT_FALSE(center.registerHotKey(KeyCombo::defaultVeil, 7, [] {})) << "id 5 holds it already";
}

TEST_F(HotKeys, AGrabFollowsItsKeyToAnotherKeycodeWhenTheMappingChanges) {
    HotKeyCenter center(session->display());
    int fired = 0;
    ASSERT_TRUE(center.registerHotKey(KeyCombo::defaultToggle, 1, [&] { ++fired; }));

    // Another client swaps the keys of L and Q, as a layout switch moves letters.
    auto other = X11Display::open(session->display());
    ASSERT_TRUE(other);
    auto* c = other->connection();
    const xcb_setup_t* setup = xcb_get_setup(c);
    auto* map = xcb_get_keyboard_mapping_reply(
        c, xcb_get_keyboard_mapping(c, setup->min_keycode, setup->max_keycode - setup->min_keycode + 1), nullptr);
    ASSERT_TRUE(map);
    const int per = map->keysyms_per_keycode;
    const xcb_keysym_t* syms = xcb_get_keyboard_mapping_keysyms(map);
    // The keysyms form one flat table, per entries for each keycode from min_keycode on: with a
    // minimum of 8 and 4 entries each, keycode 46 starts at (46 - 8) * 4 = 152. Only the first,
    // unshifted entry is compared, hence the lower-case letters.
    auto row = [&](xcb_keysym_t wanted) {
        for (int code = setup->min_keycode; code <= setup->max_keycode; ++code)
            if (syms[(code - setup->min_keycode) * per] == wanted) return code;
        return -1;
    };
    const int l = row('l'), q = row('q');
    ASSERT_GT(l, 0);
    ASSERT_GT(q, 0);
    // Copied because syms points into the reply, which is freed before the rows are written back
    // crosswise.
    std::vector<xcb_keysym_t> lRow(syms + (l - setup->min_keycode) * per, syms + (l - setup->min_keycode + 1) * per);
    std::vector<xcb_keysym_t> qRow(syms + (q - setup->min_keycode) * per, syms + (q - setup->min_keycode + 1) * per);
    std::free(map);
    xcb_change_keyboard_mapping(c, 1, static_cast<xcb_keycode_t>(l), static_cast<std::uint8_t>(per), qRow.data());
    xcb_change_keyboard_mapping(c, 1, static_cast<xcb_keycode_t>(q), static_cast<std::uint8_t>(per), lRow.data());
    // No reply is awaited, so without the flush the changes could stay in the client's buffer
    // while xdotool looks up L.
    xcb_flush(c);

    // xdotool now finds L at the keycode that was Q's, which the grab made at registration did not
    // cover.
    EXPECT_TRUE(press("ctrl+alt+l", [&] { return fired == 1; }));
}

TEST_F(HotKeys, IdleTimeCountsFromTheLastInput) {
    auto before = IdleTime::seconds(session->display());
    ASSERT_TRUE(before);
    EXPECT_GE(*before, 0.0);
    HotKeyCenter center(session->display());
    bool fired = false;
    ASSERT_TRUE(center.registerHotKey(KeyCombo{96, 0}, 3, [&] { fired = true; })); // F5 alone
    ASSERT_TRUE(press("F5", [&] { return fired; }));
    auto after = IdleTime::seconds(session->display());
    ASSERT_TRUE(after);
    EXPECT_LT(*after, 5.0);
}

TEST(HotKeysWithoutX, NothingCanBeGrabbedAndIdleTimeIsUnknown) {
    HotKeyCenter center(":4097");
    EXPECT_FALSE(center.isAvailable());
    EXPECT_FALSE(center.registerHotKey(KeyCombo::defaultToggle, 1, [] {}));
    // Clearing an id needs no grab, so it succeeds even without a server.
    EXPECT_TRUE(center.registerHotKey(std::nullopt, 1, [] {}));
    EXPECT_EQ(IdleTime::seconds(":4097"), std::nullopt);
}
