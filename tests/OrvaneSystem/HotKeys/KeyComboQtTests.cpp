/*
 * Checks both directions between stored combinations, which hold Mac key codes and modifiers, and
 * Qt: a combination becomes a key sequence or display text, and an X keysym with Qt modifiers
 * becomes a combination or nothing. Control, option and command stand for Ctrl, Alt and Meta
 * throughout.
 */
#include "OrvaneSystem/HotKeys/KeyComboQt.h"
#include "OrvaneSystem/GuiApplication.h"

#include <gtest/gtest.h>

using namespace orvane;

TEST(KeyComboQt, MenusShowTheKeysAsTheyArePressed) {
    EXPECT_EQ(keySequence(KeyCombo::defaultToggle), QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_L));
    EXPECT_EQ(keySequence(KeyCombo::defaultWipe), QKeySequence(Qt::CTRL | Qt::ALT | Qt::META | Qt::Key_Backspace));
    EXPECT_EQ(keySequence(KeyCombo{0, KeyCombo::shift | KeyCombo::command}), QKeySequence(Qt::SHIFT | Qt::META | Qt::Key_A));
    EXPECT_EQ(keySequence(KeyCombo{122, 0}), QKeySequence(Qt::Key_F1));
    EXPECT_EQ(keySequence(KeyCombo{27, KeyCombo::control}), QKeySequence(Qt::CTRL | Qt::Key_Minus));
    // With no Qt key for code 52 the whole sequence is empty, not one made of Ctrl alone.
    EXPECT_TRUE(keySequence(KeyCombo{52, KeyCombo::control}).isEmpty());
}

TEST(KeyComboQt, CombinationsReadAsTheDesktopWritesThem) {
    // The desktop's key bindings come from the platform.
    orvane::test::ensureGuiApplication();
    EXPECT_EQ(nativeText(KeyCombo{4, KeyCombo::control | KeyCombo::option}), "Ctrl+Alt+H");
    EXPECT_EQ(nativeText(KeyCombo{30, KeyCombo::control | KeyCombo::option}), "Ctrl+Alt+]");
    EXPECT_EQ(nativeText(KeyCombo{0, KeyCombo::shift | KeyCombo::command}), "Meta+Shift+A");
    EXPECT_EQ(nativeText(KeyCombo{122, 0}), "F1");
    // A key Qt cannot name keeps its stored name rather than showing nothing, after the modifiers
    // as the desktop writes them.
    const KeyCombo unnamed{52, KeyCombo::control | KeyCombo::command};
    EXPECT_EQ(nativeText(unnamed).toStdString(), "Meta+Ctrl+" + KeyCombo::keyName(52));
    EXPECT_EQ(nativeText(QKeySequence::Paste), "Ctrl+V");
}

TEST(KeyComboQt, RecorderTakesOnlyAcceptablePresses) {
    EXPECT_EQ(keyComboFromKeyPress('v', Qt::MetaModifier), (KeyCombo{9, KeyCombo::command}));
    // Upper and lower case give the same key code 9, and the keypad modifier is dropped.
    EXPECT_EQ(keyComboFromKeyPress('V', Qt::ControlModifier | Qt::ShiftModifier | Qt::KeypadModifier),
              (KeyCombo{9, KeyCombo::control | KeyCombo::shift}));
    // Shift alone does not make a letter acceptable, while F5 passes below with no modifier at
    // all.
    EXPECT_EQ(keyComboFromKeyPress('v', Qt::ShiftModifier), std::nullopt);
    EXPECT_EQ(keyComboFromKeyPress(0xffc2 /* F5 */, Qt::NoModifier), (KeyCombo{96, 0}));
    EXPECT_EQ(keyComboFromKeyPress(0xff51 /* Left */, Qt::NoModifier), std::nullopt);
    // Ctrl is held here, so it is the key that gets the press refused.
    EXPECT_EQ(keyComboFromKeyPress(0x10000e9 /* a keysym with no Mac key */, Qt::ControlModifier), std::nullopt);
}
