#include "Orvane/Watch/WatchPanel.h"

#include "Orvane/Watch/WatchView.h"
#include "OrvaneSystem/Desktop/CompositingManager.h"
#include "OrvaneSystem/Desktop/X11Windows.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QWindow>

#include <algorithm>
#include <cmath>

namespace orvane {

namespace {

constexpr double pictureMinWidth = 220, pictureMaxWidth = 320, pictureMaxHeight = 260, pictureMinHeight = 70;
constexpr double regionGap = 12, panelMargin = 18, panelTopMargin = 32;

} // namespace

QSize WatchPanel::pictureSize(double w, double h) {
    const double aspect = h > 1 ? w / h : w;
    double width = std::clamp(w, pictureMinWidth, pictureMaxWidth);
    double height = width / aspect;
    if (height > pictureMaxHeight) {
        height = pictureMaxHeight;
        width = std::clamp(pictureMaxHeight * aspect, pictureMinWidth, pictureMaxWidth);
    } else {
        height = std::max(height, pictureMinHeight);
    }
    // The card's whole height is what is rounded, so the picture keeps the rest.
    return {int(std::round(width)), int(std::round(height + 114)) - 114};
}

QPointF WatchPanel::placement(QSizeF panel, const QRectF& region, const QRectF& visible) {
    const double pw = panel.width(), ph = panel.height();
    // The card's top is level with the region's top; the panel reaches 32 points higher for the hook.
    double x = region.right() + regionGap - panelMargin;
    double y = region.top() - panelTopMargin;
    if (x + pw > visible.right()) x = region.left() - regionGap - pw + panelMargin;
    if (x < visible.left()) {
        x = region.center().x() - pw / 2;
        y = region.bottom() + regionGap - panelMargin;
    }
    x = std::min(std::max(x, visible.left()), visible.right() - pw);
    y = std::max(std::min(y, visible.bottom() - ph), visible.top());
    return {x, y};
}

WatchPanel::WatchPanel(const QRectF& region, const QRectF& visible)
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::NoDropShadowWindowHint |
                           Qt::WindowDoesNotAcceptFocus) {
    setAttribute(Qt::WA_ShowWithoutActivating);
    if (compositingManagerRuns()) setAttribute(Qt::WA_TranslucentBackground);
    setWindowTitle(tr("Watched screen region"));
    setAccessibleName(tr("Watched screen region"));
    view_ = new WatchView(pictureSize(region.width(), region.height()), this);
    setFixedSize(view_->size());
    move(placement(view_->size(), region, visible).toPoint());
    // The view is part of the panel: its reports stop with it.
    view_->onClose = [this] { onClose(); };
    view_->onConditions = [this](const WatchConditions& conditions) { onConditions(conditions); };
    view_->textField()->installEventFilter(this);
}

WatchPanel::~WatchPanel() = default;

void WatchPanel::orderFront() {
    show();
    raise();
}

void WatchPanel::showEvent(QShowEvent* event) {
    X11Windows::keepAboveOnEveryDesktop(static_cast<X11Windows::WindowID>(winId()));
    QWidget::showEvent(event);
}

void WatchPanel::keyPressEvent(QKeyEvent* event) {
    const auto modifiers = event->modifiers() & ~Qt::KeypadModifier;
    if (event->key() == Qt::Key_Escape || (event->key() == Qt::Key_W && modifiers == Qt::ControlModifier)) {
        onClose();
        return;
    }
    QWidget::keyPressEvent(event);
}

bool WatchPanel::eventFilter(QObject* watched, QEvent* event) {
    // The panel takes the keyboard only for typing in its field, and lets it go when typing ends.
    if (event->type() == QEvent::MouseButtonPress) allowKeyboard(true);
    else if (event->type() == QEvent::FocusOut) allowKeyboard(false);
    return QWidget::eventFilter(watched, event);
}

void WatchPanel::allowKeyboard(bool allow) {
    Qt::WindowFlags flags = windowFlags();
    if (flags.testFlag(Qt::WindowDoesNotAcceptFocus) == !allow) {
        if (allow && !isActiveWindow()) activateWindow();
        return;
    }
    flags.setFlag(Qt::WindowDoesNotAcceptFocus, !allow);
    overrideWindowFlags(flags);
    if (QWindow* window = windowHandle()) window->setFlags(flags);
    if (allow) {
        activateWindow();
        view_->textField()->setFocus(Qt::MouseFocusReason);
    }
}

} // namespace orvane
