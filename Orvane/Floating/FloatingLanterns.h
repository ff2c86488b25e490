#pragma once
#include "OrvaneCore/Model/LanternID.h"

#include <QImage>
#include <QPointer>
#include <QRectF>

#include <functional>
#include <optional>
#include <vector>

class QScreen;

namespace orvane {

class AppController;
class FloatingLanternPanel;

// The open floating lanterns, oldest first. The hub sets the callbacks: what changes when a panel
// opens or closes, and where a lantern's card is on the screen (a new panel starts under it).
// Main thread only.
class FloatingLanterns {
public:
    FloatingLanterns();
    ~FloatingLanterns();

    std::function<void()> onChange = [] {};
    std::function<std::optional<QRectF>(const LanternID&)> cardFrame = [](const LanternID&) { return std::nullopt; };
    QPointer<AppController> controller;
    // An X server cannot keep a window out of screen recordings: the flag is kept and changes nothing.
    bool hideFromCapture = false;

    // The open panel of a lantern; none when it does not float.
    FloatingLanternPanel* panel(const LanternID& id) const;
    std::size_t count() const { return panels_.size(); }
    // The lanterns whose panels are on screen now, oldest first.
    std::vector<LanternID> visible() const;
    // Opens a panel with the lantern's picture under the lantern's card, or at the top right of the
    // screen, and brings it forward without taking the keyboard.
    FloatingLanternPanel& open(const LanternID& id, const QImage& image, QSize originalSize, QScreen& screen);
    void close(const LanternID& id);
    void closeOldest();

private:
    std::vector<QPointer<FloatingLanternPanel>> panels_;
};

} // namespace orvane
