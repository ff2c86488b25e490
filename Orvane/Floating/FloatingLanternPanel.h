#pragma once
#include "OrvaneCore/Model/LanternID.h"

#include <QImage>
#include <QPointer>
#include <QWidget>

#include <chrono>
#include <functional>
#include <optional>

class QScreen;

namespace layerkit {
struct Transform;
}

namespace orvane {

class FloatingLanterns;
class FloatingLanternView;
struct MacKeyPress;

// One floating lantern: a frameless tool window kept above other windows on every desktop, which
// shows without taking the keyboard and takes it only when clicked. Its keys copy, close and zoom;
// while click-through its input region is empty, so the pointer reaches the windows below. The
// manager sets the three requests and starts the opening and closing motions. Main thread only.
class FloatingLanternPanel final : public QWidget {
    Q_OBJECT

public:
    // The zoom steps of the keys and the smallest width a zoom leaves, in points.
    static constexpr double zoomStep = 1.15;
    static constexpr double smallestWidth = 80;

    // What a key does to a panel that has the keyboard.
    enum class KeyAction { copy, close, zoomIn, zoomOut };
    // Copy and Close only with Ctrl alone (Caps Lock on defeats them), = with Ctrl and maybe Shift,
    // minus with Ctrl alone; Escape and the keypad's signs with any modifiers.
    static std::optional<KeyAction> keyAction(const MacKeyPress& press);

    FloatingLanternPanel(const LanternID& id, const QImage& image, const QRect& frame);
    ~FloatingLanternPanel() override;

    const LanternID& lanternID() const { return id_; }
    std::chrono::steady_clock::time_point openedAt() const { return openedAt_; }
    FloatingLanternView& content() const { return *content_; }
    QPointer<FloatingLanterns> owner;

    std::function<void()> onClose = [] {};
    std::function<void()> onCopy = [] {};
    std::function<void()> onDropOnMenuBar = [] {};

    bool clickThrough() const { return clickThrough_; }
    void setClickThrough(bool flag);
    // Ctrl and Alt held together let clicks through. Not Alt alone: openbox, xfwm4 and most other
    // X11 window managers take Alt+click to move the window under the pointer, so the click would
    // never reach the application below; none of them takes Ctrl+Alt+click.
    static bool clickThroughHeld(Qt::KeyboardModifiers modifiers) {
        return modifiers.testFlag(Qt::ControlModifier) && modifiers.testFlag(Qt::AltModifier);
    }
    // The keys held now: they make it click-through or not, and choose the loupe's tool for a
    // pointer over the shown panel.
    void applyModifiers(Qt::KeyboardModifiers modifiers);
    // Before it closes: a running translation is cancelled, the loupe goes off and its magnifier goes.
    void tearDownExtras();
    // Grows or shrinks by `factor` about the centre: at least 80 points wide, within 90 % of the
    // screen's available area, keeping the aspect and rounded outward to whole points.
    void zoom(double factor);
    // After a drag: a panel whose top reached the menu bar with the pointer in it goes back to its card.
    void checkDropOnMenuBar(QPoint pointer);
    // Whether a panel at `frame` let go with the pointer at `pointer` lies on the menu bar of a
    // screen at `screen` whose bar is `menuBar` points high: its top within 2 points of the bar's
    // lower edge and the pointer within 6.
    static bool dropsOnMenuBar(const QRect& screen, int menuBar, const QRect& frame, QPoint pointer);
    // The frame a zoom by `factor` gives a panel at `frame` on a screen whose available area is `area`.
    static QRect zoomed(const QRect& frame, double factor, const QRect& area);
    // Changes the window's opacity by `delta`, kept within 0.2 and 1.
    void addAlpha(double delta);

    // The opening and closing motions of the card; a card rectangle makes them start from it or
    // end on it. The window closes when the closing motion ends, at once when not animated.
    void animateIn(const std::optional<QRectF>& cardRect, bool reduceMotion);
    void animateOut(const std::optional<QRectF>& cardRect, bool animated, bool reduceMotion);
    // The transform that lays the card, anchored at its centre, over `cardRect` (screen points).
    layerkit::Transform cardTransform(const QRectF& cardRect) const;

    // Shows it without taking the keyboard, on top.
    void orderFront();

    // T (alone) starts or ends the translation; Space held over a shown translation shows the
    // capture itself. False for any other key.
    bool handleTranslationKey(const QKeyEvent& event);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool nativeEvent(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    QScreen* currentScreen() const;
    void applyInputRegion();

    LanternID id_;
    std::chrono::steady_clock::time_point openedAt_;
    FloatingLanternView* content_;
    bool clickThrough_ = false;
    bool closing_ = false;
};

} // namespace orvane
