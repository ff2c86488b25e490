/*
 * Covers key combinations stored as Mac key codes with a modifier mask: which key presses are
 * accepted as a shortcut, how a key is named, and how a combination is written to and read from
 * JSON. The second part checks the table that translates between Mac key codes and X11 keysyms in
 * both directions.
 */
#include "OrvaneCore/Input/KeyCombo.h"
#include "OrvaneCore/Input/MacKeyCodes.h"

#include <gtest/gtest.h>

using namespace orvane;

TEST(KeyCombo, KeyPressNeedsACommandKeyExceptForFunctionAndNavigationKeys) {
    // An empty expected value means the press is refused. Shift alone doesn't qualify a letter, F5
    // needs no modifier, and an arrow needs one. Caps lock is dropped from the stored mask, so
    // 0x11000 becomes 0x1000.
    struct Case { std::uint32_t code, mods; std::optional<KeyCombo> expected; };
    const Case cases[] = {
        {9, KeyCombo::command, KeyCombo{9, 0x100}},                       // ⌘V
        {9, 0, std::nullopt},                                             // V alone
        {9, KeyCombo::shift, std::nullopt},                               // ⇧V
        {96, 0, KeyCombo{96, 0}},                                         // F5 alone
        {123, 0, std::nullopt},                                           // ← alone
        {123, KeyCombo::option, KeyCombo{123, 0x800}},                    // ⌥←
        {0, KeyCombo::control | 0x10000 /* caps lock */, KeyCombo{0, 0x1000}},
    };
    for (const auto& c : cases) EXPECT_EQ(KeyCombo::fromKeyPress(c.code, c.mods), c.expected) << c.code << "/" << c.mods;
}

TEST(KeyCombo, NamesTheSpecialKeysThenTheCharacterInUpperCase) {
    EXPECT_EQ(KeyCombo::keyName(KeyCombo::defaultToggle.keyCode), "L");
    EXPECT_EQ(KeyCombo::keyName(0), "A");
    EXPECT_EQ(KeyCombo::keyName(49), "Space");
    EXPECT_EQ(KeyCombo::keyName(111), "F12");
    EXPECT_EQ(KeyCombo::keyName(27), "-");
    EXPECT_EQ(KeyCombo::keyName(52), "?"); // no key sits there
}

TEST(KeyCombo, KeyEquivalentIsEmptyForSpecialKeys) {
    // Space has a display name but no key equivalent, so the two texts can't stand in for each
    // other.
    EXPECT_EQ((KeyCombo{49, KeyCombo::command}.keyEquivalent()), "");
    EXPECT_EQ(KeyCombo::defaultClipboard.keyEquivalent(), "v");
    EXPECT_EQ(KeyCombo::defaultWipe.keyEquivalent(), "");
}

TEST(KeyCombo, JsonNeedsBothKeysAsUnsignedNumbers) {
    auto wipe = KeyCombo::fromJson(KeyCombo::defaultWipe.json());
    EXPECT_EQ(wipe, KeyCombo::defaultWipe);
    // Key order and extra keys don't matter. The mask 6144 is 0x1800, control 0x1000 plus option
    // 0x800.
    EXPECT_EQ(KeyCombo::fromJson(R"({"modifiers":6144,"keyCode":37,"extra":true})"), KeyCombo::defaultToggle);
    // 4294967296 is one more than 32 unsigned bits can hold; it must be refused, as wrapping would
    // turn it into key code 0, the A key.
    for (const char* bad : {R"({"keyCode":9})", R"({"modifiers":6144})", R"({"keyCode":-1,"modifiers":0})",
                            R"({"keyCode":4294967296,"modifiers":0})", R"({"keyCode":"9","modifiers":0})",
                            R"({"keyCode":9.5,"modifiers":0})", "[9,6144]", "not json", ""})
        EXPECT_FALSE(KeyCombo::fromJson(bad)) << bad;
}

TEST(MacKeyCodes, TableRunsBothWaysAndFoldsShiftedLetters) {
    EXPECT_EQ(keysymForMacKeyCode(37), std::uint32_t('l'));
    EXPECT_EQ(keysymForMacKeyCode(51), 0xff08u); // BackSpace: the Mac's delete
    EXPECT_EQ(keysymForMacKeyCode(117), 0xffffu); // forward delete
    EXPECT_EQ(keysymForMacKeyCode(52), std::nullopt);
    EXPECT_EQ(macKeyCodeForKeysym('L'), 37u);
    EXPECT_EQ(macKeyCodeForKeysym(0xffbe), 122u); // F1
    // The round trip also proves that no two of these codes share a keysym, since the way back
    // could return just one of them.
    for (std::uint32_t code = 0; code < 128; ++code)
        if (auto sym = keysymForMacKeyCode(code)) EXPECT_EQ(macKeyCodeForKeysym(*sym), code) << code;
}
