#pragma once
#include "OrvaneCore/Model/Lantern.h"

#include <QImage>
#include <QObject>
#include <QPointer>
#include <QRectF>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QMenu;
class QScreen;
class QTimer;

namespace orvane {

class FloatingLanternPanel;

// What a floating lantern reaches of the application beyond its own panel: its lantern as the
// store has it now, the clipboard, the translation of its picture and voice notes.
struct FloatingLanternLinks {
    // None once the lantern has left the store.
    std::function<std::optional<Lantern>(const LanternID&)> lantern;
    std::function<void(const std::string&)> copyText;
    // Starts the translation of the panel's picture, or shows the original again.
    std::function<void(FloatingLanternPanel&)> toggleTranslation;
    // The translation's items of the panel's menu, when it has any.
    std::function<void(QMenu&, FloatingLanternPanel&)> addTranslationItems;
    // The microphone: ends the note being recorded, then records one for this lantern unless the
    // note that ended was its own.
    std::function<void(const LanternID&)> toggleVoiceNote;
};

// The open floating lanterns, at most one per lantern, oldest first. It sizes and places each new
// panel, starts its opening and closing motions, and while any is open reads the modifier keys ten
// times a second: Ctrl+Alt held makes every panel click-through, Ctrl or Super held over one turns on
// its loupe. The hub sets the callbacks: what changes when a panel opens or closes, where a
// lantern's card is on the screen and how a lantern is copied. Main thread only.
class FloatingLanterns final : public QObject {
    Q_OBJECT

public:
    static constexpr std::size_t mostOpen = 8;

    FloatingLanterns();
    ~FloatingLanterns() override;

    std::function<void()> onChange = [] {};
    std::function<std::optional<QRectF>(const LanternID&)> cardFrame = [](const LanternID&) { return std::nullopt; };
    std::function<void(const LanternID&)> copy = [](const LanternID&) {};
    // None in a manager of its own, as tests make one: the panels then float their pictures alone.
    std::optional<FloatingLanternLinks> links;
    // An X server cannot keep a window out of screen recordings: the flag is kept and changes nothing.
    bool hideFromCapture = true;
    // The keyboard's modifiers now; the desktop's, unless a test says otherwise.
    std::function<Qt::KeyboardModifiers()> readModifiers;
    std::function<bool()> reduceMotion;

    // The open panel of a lantern; none when it does not float.
    FloatingLanternPanel* panel(const LanternID& id) const;
    std::size_t count() const { return panels_.size(); }
    // The lanterns whose panels are on screen now, oldest first.
    std::vector<LanternID> visible() const;
    bool modifierTimerRuns() const { return modifierTimer_ != nullptr; }

    // A panel's frame for a picture of `pixelSize` on a screen whose available area is `area` and
    // whose device-pixel ratio is `scale`: never enlarged, at most 60 % of the area's longer side
    // and 90 % of each side, at least 80 × 60 points, centred on the area.
    static QRect frameFor(QSize pixelSize, const QRect& area, double scale);

    // Brings an open panel to the front, or makes one, shows it and opens it from the lantern's card.
    FloatingLanternPanel& floatLantern(const LanternID& id, const QImage& image, QScreen& screen, bool reduceMotion,
                                       QSize originalSize);
    void close(const LanternID& id, bool animated = true);
    void closeOldest();
    // Closes the panel toward the lantern's card.
    void returnToCard(const LanternID& id);
    void modifierTick();

private:
    void startModifierTimer();
    // Takes the panel out of the open ones; none when the lantern does not float.
    QPointer<FloatingLanternPanel> take(const LanternID& id);
    void closed();
    bool motionReduced() const { return reduceMotion && reduceMotion(); }

    std::vector<QPointer<FloatingLanternPanel>> panels_;
    std::unique_ptr<QTimer> modifierTimer_;
};

} // namespace orvane
