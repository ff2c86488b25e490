// The Shortcuts pane over a running hub: recording, removing and keeping the global shortcuts, and
// the hot keys following every change.
#include "Orvane/Hub/HubFixture.h"

#include "Orvane/Hub/SettingsHub.h"
#include "Orvane/Settings/Panes/ShortcutRecorder.h"
#include "Orvane/Settings/Panes/ShortcutsPane.h"
#include "Orvane/Settings/Panes/StripPane.h"
#include "Orvane/Settings/Rows/SettingsRow.h"
#include "Orvane/Settings/Rows/SettingsSection.h"
#include "Orvane/Settings/Window/SettingsView.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace orvane;
using namespace orvane::testing;

namespace {

// The settings row a control stands in.
const SettingsRow* recorderRowOf(const QWidget* control) {
    // The walk starts at the control itself, so a control that is a row answers with itself, and
    // the nearest row wins over an outer one.
    for (const QWidget* w = control; w; w = w->parentWidget())
        if (const auto* row = qobject_cast<const SettingsRow*>(w)) return row;
    // Null for a null control or one outside any row. The titles loop below dereferences the
    // result at once, so it may only ask about recorders that stand in a row.
    return nullptr;
}

// A key pressed on this X server: its keysym with the modifiers held.
void pressOnX(QWidget& target, quint32 keysym, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    // Qt sends ShortcutOverride ahead of KeyPress for a real key, and this keeps the same order.
    // The Qt key is Key_unknown and the scan code 0: only the native virtual key carries the
    // keysym, so a recorder reading Qt::Key would recognise nothing here.
    QKeyEvent override(QEvent::ShortcutOverride, Qt::Key_unknown, modifiers, 0, keysym, 0);
    QApplication::sendEvent(&target, &override);
    QKeyEvent event(QEvent::KeyPress, Qt::Key_unknown, modifiers, 0, keysym, 0);
    QApplication::sendEvent(&target, &event);
}

// Letters and digits need no constant: the X keysym of a Latin character is its character code, so
// the tests pass 'k' or '7' directly.
constexpr quint32 keysymF5 = 0xffc2, keysymLeft = 0xff51, keysymBackSpace = 0xff08, keysymDelete = 0xffff,
                  keysymEscape = 0xff1b;

} // namespace

// Runs each key through a recording of its own. A function key, or a key with Control or Alt, ends
// it with a new shortcut; a plain or shifted letter, a digit, a bare arrow and a lone modifier
// leave it running with the setting untouched.
TEST(ShortcutRecorder, OnlyKeysThatMakeAShortcutEndTheRecording) {
    // The first number is a key code of its own, not the keysym: 'k' arrives as its character code
    // and is stored as 40, F5 arrives as 0xffc2 and is stored as 96.
    const KeyCombo ctrlAltK{40, KeyCombo::control | KeyCombo::option};
    const struct {
        quint32 keysym;
        Qt::KeyboardModifiers modifiers;
        bool ends;
        std::optional<KeyCombo> stored; // when it ends
    } cases[] = {
        {keysymF5, Qt::NoModifier, true, KeyCombo{96, 0}},
        {'k', Qt::ControlModifier | Qt::AltModifier, true, ctrlAltK},
        {keysymLeft, Qt::AltModifier, true, KeyCombo{123, KeyCombo::option}},
        {'a', Qt::NoModifier, false, {}},
        {'A', Qt::ShiftModifier, false, {}},
        {'7', Qt::NoModifier, false, {}},
        {keysymLeft, Qt::NoModifier, false, {}},
        {0xffe3 /* Control_L on its own */, Qt::ControlModifier, false, {}},
        // Delete and Forward Delete remove whatever the modifiers; Escape keeps the old one.
        {keysymBackSpace, Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier, true, std::nullopt},
        {keysymDelete, Qt::ControlModifier, true, std::nullopt},
        {keysymEscape, Qt::ShiftModifier, true, KeyCombo::defaultToggle},
    };
    // Hub and pane are built anew for each case, because a case may replace or remove the toggle
    // shortcut and the next one expects the default again.
    for (const auto& c : cases) {
        Hub h;
        auto& hub = h.started();
        ShortcutsPane pane(settingsFaces(hub).hub);
        ShortcutRecorder& recorder = *pane.recorders().front();
        recorder.changeButton()->click();
        ASSERT_TRUE(recorder.isRecording());
        EXPECT_EQ(recorder.label()->text(), "Type a shortcut");
        // The shortcut being replaced is let go while the new one is typed.
        EXPECT_FALSE(h.hotKeys.contains(AppController::toggleKey));
        // The key goes to the pane and not to the recorder, so a running recording has to catch
        // keys addressed to other widgets.
        pressOnX(pane, c.keysym, c.modifiers);
        EXPECT_EQ(recorder.isRecording(), !c.ends) << c.keysym;
        if (!c.ends) {
            // The hot key is gone while recording, yet the stored shortcut must still be the old
            // one: only the end of a recording writes the setting.
            EXPECT_EQ(h.settings->toggleShortcut(), KeyCombo::defaultToggle) << c.keysym;
            continue;
        }
        EXPECT_EQ(h.settings->toggleShortcut(), c.stored) << c.keysym;
        // A removed shortcut has no hot key; a new or kept one is registered again. Escape
        // therefore has to bring back the default that was let go at the start.
        EXPECT_EQ(h.hotKeys.contains(AppController::toggleKey), c.stored.has_value()) << c.keysym;
        if (c.stored) EXPECT_EQ(h.hotKeys.at(AppController::toggleKey).first, *c.stored) << c.keysym;
        EXPECT_EQ(recorder.changeButton()->text(), "Change…");
    }
}

// Goes through three ways out of a recording: a typed shortcut, Cancel, and the pane's
// destruction. After each, the setting or its hot key must be back in place.
TEST(ShortcutRecorder, EveryWayOutOfARecordingRegistersTheHotKeysOnceAndTheWindowsKeysWaitMeanwhile) {
    Hub h;
    auto& hub = h.started();
    // Held by pointer so that the pane can be destroyed in the middle of a recording further down.
    auto pane = std::make_unique<ShortcutsPane>(settingsFaces(hub).hub);
    // Index 4 is the "Veil captures" row, in the order the titles test below pins down.
    ShortcutRecorder& veil = *pane->recorders()[4];
    int fired = 0;
    // A window shortcut on the same keys that are typed into the recorder. The pane owns it, so it
    // goes with the pane.
    auto* close = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_W), pane.get());
    QObject::connect(close, &QShortcut::activated, [&] { ++fired; });

    // "Cancel", then stopping again: the old shortcut comes back once.
    veil.startRecording();
    EXPECT_FALSE(h.hotKeys.contains(AppController::veilKey));
    EXPECT_EQ(veil.changeButton()->text(), "Cancel");
    EXPECT_TRUE(veil.removeButton()->isHidden());
    pressOnX(*pane, 'w', Qt::ControlModifier);
    EXPECT_EQ(fired, 0);
    EXPECT_FALSE(veil.isRecording()) << "Ctrl+W is a shortcut of its own";
    // Ctrl+W was taken as the new veil shortcut, so this combination is the old one that the
    // following steps expect to keep.
    EXPECT_EQ(h.settings->veilShortcut(), (KeyCombo{13, KeyCombo::control}));

    veil.startRecording();
    // While recording, the change button is the Cancel button, so this click already ends it; the
    // stopRecording() after it finds nothing to stop and must change nothing.
    veil.changeButton()->click();
    veil.stopRecording();
    EXPECT_EQ(h.settings->veilShortcut(), (KeyCombo{13, KeyCombo::control}));
    EXPECT_EQ(h.hotKeys.at(AppController::veilKey).first, (KeyCombo{13, KeyCombo::control}));

    // The pane going away mid-recording keeps the shortcut and gives it back its hot key.
    veil.startRecording();
    EXPECT_FALSE(h.hotKeys.contains(AppController::veilKey));
    // This destroys the recorder too: veil refers to nothing from here on and must not be used
    // again.
    pane.reset();
    EXPECT_TRUE(h.hotKeys.contains(AppController::veilKey));
    // With the recorder gone, keys reach nobody's filter.
    QWidget other;
    // Nothing is compared here. The step holds if the key press is delivered without reaching the
    // destroyed recorder.
    pressOnX(other, 'q', Qt::ControlModifier);
}

// Builds the pane through the settings view, checks the order of its six rows, then removes one
// shortcut and records another.
TEST(ShortcutsPane, RowsNameTheirShortcutsAndRemovingOneKeepsItRemoved) {
    Hub h("wipeShortcut=@ByteArray()\n");
    auto& hub = h.started();
    SettingsView view(SettingsPane::shortcuts, settingsPaneMaker(hub));
    auto* pane = view.detail()->findChild<ShortcutsPane*>();
    ASSERT_TRUE(pane);
    const auto& recorders = pane->recorders();
    // The later steps address recorders by index, so count and order are checked before any of
    // them is used.
    ASSERT_EQ(recorders.size(), 6u);
    QStringList titles;
    for (const ShortcutRecorder* recorder : recorders)
        titles << recorderRowOf(recorder)->titleLabel()->text();
    EXPECT_EQ(titles, (QStringList{"Show or hide the strip", "Open the clipboard tab", "Search the strip",
                                   "Paste a capture at the cursor", "Veil captures", "Wipe everything"}));
    EXPECT_EQ(recorders[0]->label()->text(), "Ctrl+Alt+L");
    // A removed shortcut stays removed: no default comes back.
    EXPECT_EQ(recorders[5]->label()->text(), "\u2014");
    EXPECT_TRUE(recorders[5]->removeButton()->isHidden());
    EXPECT_FALSE(h.hotKeys.contains(AppController::wipeKey));

    ASSERT_FALSE(recorders[1]->removeButton()->isHidden());
    recorders[1]->removeButton()->click();
    EXPECT_EQ(h.settings->clipboardShortcut(), std::nullopt);
    EXPECT_FALSE(h.hotKeys.contains(AppController::clipboardKey));
    EXPECT_EQ(recorders[1]->label()->text(), "\u2014");
    EXPECT_TRUE(recorders[1]->removeButton()->isHidden());

    // The same shortcut on two rows is taken without a word; both rows show it.
    recorders[2]->startRecording();
    // Ctrl+Alt+L already belongs to the first row, whose default this is, and the search row takes
    // it as well.
    pressOnX(*pane, 'l', Qt::ControlModifier | Qt::AltModifier);
    EXPECT_EQ(h.settings->searchShortcut(), KeyCombo::defaultToggle);
    EXPECT_EQ(recorders[2]->label()->text(), "Ctrl+Alt+L");
}

// Two recorders edit the same setting. Only the Strip pane's one is used, so the other label can
// change to F5 only by following the setting.
TEST(ShortcutsPane, TheStripPanesRecorderAndTheRowShowOneShortcut) {
    Hub h;
    auto& hub = h.started();
    StripPane strip(&settingsFaces(hub).strip);
    ShortcutsPane pane(settingsFaces(hub).hub);
    ASSERT_TRUE(strip.toggleRecorder());
    strip.toggleRecorder()->startRecording();
    EXPECT_FALSE(h.hotKeys.contains(AppController::toggleKey));
    pressOnX(strip, keysymF5);
    EXPECT_EQ(h.settings->toggleShortcut(), (KeyCombo{96, 0}));
    EXPECT_EQ(h.hotKeys.at(AppController::toggleKey).first, (KeyCombo{96, 0}));
    EXPECT_EQ(pane.recorders().front()->label()->text(), "F5");
    EXPECT_EQ(strip.toggleRecorder()->label()->text(), "F5");
}
