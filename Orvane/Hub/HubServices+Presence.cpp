// The desktop's forms of what the reveal, the hot keys and several strips use.
#include "Orvane/Hub/HubServices.h"

#include "Orvane/App/TextAlert.h"
#include "OrvaneCore/Database/SQLiteStripRepository.h"
#include "OrvaneSystem/Desktop/EwmhFullScreenDetector.h"
#include "OrvaneSystem/Desktop/MotionPreferences.h"
#include "OrvaneSystem/Desktop/ScreenUtilities.h"
#include "OrvaneSystem/Desktop/X11Display.h"
#include "OrvaneSystem/HotKeys/HotKeyCenter.h"
#include "OrvaneSystem/Log/AppLog.h"

#include <QApplication>

#include <unistd.h>

namespace orvane {

void HubServices::addPresence(HubServices& s, const OrvaneDatabase& database) {
    auto strips = std::make_shared<SQLiteStripRepository>(database);
    s.saveStrip = [strips](const Strip& strip) { strips->save(strip); };
    s.removeStrip = [strips](const StripID& id) { strips->remove(id); };

    if (auto display = X11Display::open()) {
        if (auto detector = EwmhFullScreenDetector::make(display, getpid())) s.fullScreen = std::move(detector);
        // Xvfb and some drivers name their one output unlike the screen: the detector takes a lone
        // monitor for any display asked about.
        s.displayID = [display](const QScreen& screen) {
            return std::optional(ScreenUtilities::displayID(screen, *display).value_or(0));
        };
    }
    // Without an X server no shortcut could be grabbed: that is not another app holding them.
    if (HotKeyCenter::shared().isAvailable()) {
        s.registerHotKey = [](const std::optional<KeyCombo>& combo, std::uint32_t id, std::function<void()> action) {
            return HotKeyCenter::shared().registerHotKey(combo, id, std::move(action));
        };
        s.unregisterHotKey = [](std::uint32_t id) { HotKeyCenter::shared().unregisterHotKey(id); };
    } else {
        orvane::logNotice("Global shortcuts are not available: no X server answers");
    }
    // The watch lives as long as the hub that holds this function.
    auto watch = std::make_shared<std::unique_ptr<GlobalPointerWatch>>();
    s.watchPointer = [watch](std::function<void()> click, std::function<void(const GlobalScroll&)> scroll,
                             std::function<void()> moved, std::function<void(bool)> buttons,
                             std::function<void()> workspaceChanged) {
        *watch = std::make_unique<GlobalPointerWatch>(std::move(click), std::move(scroll), std::move(moved),
                                                      std::move(workspaceChanged));
        (*watch)->setOnButtons(std::move(buttons));
        return (*watch)->isAvailable();
    };
    s.lowPower = [] { return MotionPreferences::shared().lowPower(); };
    s.watchMotion = [](std::function<void()> reduceMotionChanged, std::function<void(bool)> lowPowerChanged) {
        MotionPreferences& motion = MotionPreferences::shared();
        QObject::connect(&motion, &MotionPreferences::reduceMotionChanged, &motion,
                         [reduceMotionChanged](bool) { reduceMotionChanged(); });
        QObject::connect(&motion, &MotionPreferences::lowPowerChanged, &motion, std::move(lowPowerChanged));
    };
    s.askText = TextAlert::askText;
    s.confirm = TextAlert::confirm;
    s.beep = [] { QApplication::beep(); };
}

} // namespace orvane
