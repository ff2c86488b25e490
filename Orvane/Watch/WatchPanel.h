#pragma once
#include "OrvaneCore/Capture/WatchConditions.h"

#include <QRectF>
#include <QSize>
#include <QWidget>

#include <functional>

namespace orvane {

class WatchView;

// The floating window of one watched region, beside the region on its screen: frameless, above
// normal windows on every desktop, out of the task bar, and never taking the keyboard except
// while its text field is typed in. It only reports back: the conditions changed, or the user
// asked to stop watching (the close mark, Escape, Ctrl+W). Main thread only.
class WatchPanel final : public QWidget {
    Q_OBJECT

public:
    // The picture's size (W × H) for a region of w × h points: the card is 220 to 320 wide and
    // the picture 70 to 260 high, keeping the region's shape where it can.
    static QSize pictureSize(double w, double h);
    // Where the panel of that size stands (top-left, global): beside the region on its right, else
    // on its left, else centred below it, always inside the visible frame of the screen.
    static QPointF placement(QSizeF panel, const QRectF& region, const QRectF& visible);

    // For a region (global coordinates) on a screen whose usable part is `visible`; not shown yet.
    WatchPanel(const QRectF& region, const QRectF& visible);
    ~WatchPanel() override;

    std::function<void()> onClose = [] {};
    std::function<void(const WatchConditions&)> onConditions = [](const WatchConditions&) {};

    WatchView& view() const { return *view_; }
    // Shows the panel in front with the keyboard, for Escape.
    void orderFront();
    // X11 cannot keep a window out of screen captures; the wish is kept for when it can.
    void setHiddenFromCapture(bool hidden) { hiddenFromCapture_ = hidden; }
    bool isHiddenFromCapture() const { return hiddenFromCapture_; }

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void allowKeyboard(bool allow, QWidget* focus);

    WatchView* view_;
    bool hiddenFromCapture_ = false;
};

} // namespace orvane
