/*
 * Decides whether a paste keystroke may be sent, sends it once the modifier keys are up, and words
 * the label for the outcome. `schedulePasteKeystroke` checks `inForce`, waits a first delay and
 * then polls until it can report to `done`. The setting and the replaceable hooks are process-wide
 * state.
 */
#include "Orvane/QuickPaste/QuickPasteKeystroke.h"

#include "OrvaneSystem/Clipboard/PasteKeystroke.h"
#include "OrvaneSystem/HotKeys/KeyComboQt.h"
#include "OrvaneSystem/Log/AppLog.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>

#include <memory>

namespace orvane::QuickPasteKeystroke {

namespace {

bool autoPasteFlag = false;
constexpr int firstDelayMilliseconds = 80, pollMilliseconds = 20;

QString tr(const char* text, const char* comment = nullptr, int n = -1) {
    //: The label at the cursor after quick paste.
    return QCoreApplication::translate("orvane::QuickPasteKeystroke", text, comment, n);
}

// The picker is often chosen from with the shortcut's Ctrl and Alt still down, and Ctrl+Alt+V is no
// paste: the keys are looked at every 20 ms until they are up, or until the patience runs out.
void pasteWhenKeysAreUp(const std::shared_ptr<QElapsedTimer>& waited, const std::function<void(bool)>& done) {
    // Asked before the time limit, so keys released just before the last look still lead to a
    // paste.
    if (!modifiersHeld()()) return done(keystroke()());
    if (waited->elapsed() >= patience()) {
        logNotice("Quick paste did not paste: modifier keys were held all along");
        return done(false);
    }
    // Each look schedules the next, and all share one clock. With keys released after 130 ms, the
    // looks at about 80, 100 and 120 ms find them held and the one at about 140 sends.
    QTimer::singleShot(pollMilliseconds, qApp, [waited, done] { pasteWhenKeysAreUp(waited, done); });
}

} // namespace

bool autoPaste() { return autoPasteFlag; }
void setAutoPaste(bool on) { autoPasteFlag = on; }

std::function<bool()>& trustTest() {
    // Returned by reference, so assigning to the result replaces the test for later calls.
    static std::function<bool()> test = [] { return PasteKeystroke::isAvailable(); };
    return test;
}

std::function<bool()>& keystroke() {
    static std::function<bool()> send = [] {
        const bool sent = PasteKeystroke::send();
        if (!sent) logError("Quick paste could not send the paste keystroke");
        return sent;
    };
    return send;
}

std::function<bool()>& modifiersHeld() {
    static std::function<bool()> held = [] { return PasteKeystroke::modifiersHeld(); };
    return held;
}

int& patience() {
    static int milliseconds = 10000;
    return milliseconds;
}

// The desktop is not asked while the setting is off.
bool inForce() { return autoPasteFlag && trustTest()(); }

QString defaultLabel() { return label(inForce(), std::nullopt); }

QString secretsLabel(int count) { return label(inForce(), count); }

QString label(bool pasted, std::optional<int> hidden) {
    if (hidden)
        return pasted ? tr("Pasted with %n secrets hidden", nullptr, *hidden)
                      : tr("Copied with %n secrets hidden", nullptr, *hidden);
    return pasted ? tr("Pasted") : tr("Copied · %1 to paste").arg(nativeText(QKeySequence::Paste));
}

void schedulePasteKeystroke(std::function<void(bool sent)> done) {
    if (!done) done = [](bool) {};
    // Here `done` runs before this function returns; otherwise it runs later from the event loop.
    if (!inForce()) return done(false);
    auto waited = std::make_shared<QElapsedTimer>();
    waited->start();
    QTimer::singleShot(firstDelayMilliseconds, qApp, [waited, done] { pasteWhenKeysAreUp(waited, done); });
}

} // namespace orvane::QuickPasteKeystroke
