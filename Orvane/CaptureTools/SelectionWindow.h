#pragma once
#include <QImage>
#include <QRect>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

class QScreen;

namespace orvane {

// A window over a whole screen, lightly dimmed, in which a rectangle is dragged out with a
// crosshair. It reports once: the rectangle in global coordinates (top-left origin) when the mouse
// goes up over a drag wider and taller than 20 points, else nothing (a click, a small drag,
// Escape). The window manager is bypassed so nothing of the desktop's own sits above it, and the
// keyboard is grabbed while it shows, so Escape reaches it whatever had the focus; hiding it gives
// the keyboard back. It never hides itself: its owner does, once the completion has come.
//
// Without a compositing manager a see-through window shows black, so it then paints a picture
// of the screen taken as it opens under the same dimming. Main thread only.
class SelectionWindow final : public QWidget {
    Q_OBJECT

public:
    using Completion = std::function<void(std::optional<QRect>)>;

    // Strictly more than this in both directions is a selection.
    static constexpr int smallestSide = 20;

    // Builds and shows the window over the screen; none without a screen.
    static std::unique_ptr<SelectionWindow> present(QScreen* screen, Completion completion);

    // Over the given frame (global coordinates), not shown yet; `backdrop`, when not null, is
    // painted under the dimming.
    SelectionWindow(const QRect& frame, QImage backdrop, Completion completion);
    ~SelectionWindow() override;

    // The rectangle being dragged, in the window's coordinates.
    const std::optional<QRect>& current() const { return current_; }

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void finish(std::optional<QRect> chosen);
    void grabTheKeyboard();

    Completion completion_;
    QImage backdrop_;
    std::optional<QPoint> start_;
    std::optional<QRect> current_;
    bool finished_ = false;
    bool grabbing_ = false;
};

} // namespace orvane
