#pragma once
#include "Orvane/QuickPaste/QuickPasteItem.h"

#include <QWidget>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace orvane {

class QuickPasteView;
class X11Display;

// The picker's window: a transparent frameless 660 × 200 window at the pointer, above every other
// window and on every workspace. It takes the keyboard only to hear its own keys; losing it (a
// click into another window) cancels. Without a compositing manager nothing of it can be seen
// through: it then draws the cards on an opaque glass plate around them and the pointer, and the
// rest of the window is cut away, so the window under it stays in view.
class QuickPastePanel final : public QWidget {
    Q_OBJECT

public:
    // `mouse` in global screen coordinates.
    QuickPastePanel(std::vector<QuickPasteItem> items, bool reduceMotion, QPointF mouse);
    ~QuickPastePanel() override;

    std::function<void(const LanternID&)> onChoose = [](const LanternID&) {};
    std::function<void()> onCancel = [] {};

    QuickPasteView& arc() const { return *arc_; }
    bool isBelow() const { return below_; }
    bool isTranslucent() const { return translucent_; }
    // Where the opaque window keeps its plate (panel coordinates); the cards at rest, grown a little
    // for the chosen card and the badges, and the pointer they fly out from.
    QRectF plate() const { return plate_; }

    void present();
    // Cards fly back to the pointer, then the window hides and deletes itself; losing the keyboard
    // then is no cancel. The keyboard goes back at once to the window that held it before, so a
    // paste sent while the cards still fly reaches that window.
    void close();

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void giveBackKeyboard();

    std::shared_ptr<X11Display> display_;
    std::optional<std::uint32_t> previousFocus_;
    QuickPasteView* arc_ = nullptr;
    bool below_ = false;
    bool translucent_ = true;
    QRectF plate_;
    bool reduceMotion_ = false;
    bool observesResign_ = false;
};

} // namespace orvane
