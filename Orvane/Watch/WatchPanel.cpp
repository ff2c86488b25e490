#include "Orvane/Watch/WatchPanel.h"
#include "Orvane/Layers/WindowShape.h"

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
    // Without a compositing manager the margins around the card cannot be clear: the window is cut
    // to the card and its hook instead of showing a dark box around them.
    cutToShapeWithoutCompositor(*this, view_->opaqueShape());
    move(placement(view_->size(), region, visible).toPoint());
    // The view is part of the panel: its reports stop with it.
    view_->onClose = [this] { onClose(); };
    view_->onConditions = [this](const WatchConditions& conditions) { onConditions(conditions); };
    view_->textField()->installEventFilter(this);
    view_->installEventFilter(this);
}

WatchPanel::~WatchPanel() = default;

void WatchPanel::orderFront() {
    // The region was just drawn in Orvane's selection, which held the keyboard: the panel keeps it, so
    // that the "Esc to stop" of its status line works at once.
    allowKeyboard(true, this);
    show();
    raise();
    // Asked every time: Qt's idea of the active window lags the window manager's, and asking an
    // active window to be active again costs nothing.
    activateWindow();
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

void WatchPanel::changeEvent(QEvent* event) {
    // The panel holds the keyboard only while the person works with it: once another window has it,
    // showing or raising the panel never takes it again.
    if (event->type() == QEvent::ActivationChange && !isActiveWindow()) allowKeyboard(false, nullptr);
    QWidget::changeEvent(event);
}

bool WatchPanel::eventFilter(QObject* watched, QEvent* event) {
    // A press anywhere on the card, not only in its field, gives the panel the keyboard for Escape.
    if (event->type() == QEvent::MouseButtonPress)
        allowKeyboard(true, watched == view_->textField() ? view_->textField() : static_cast<QWidget*>(this));
    return QWidget::eventFilter(watched, event);
}

void WatchPanel::allowKeyboard(bool allow, QWidget* focus) {
    Qt::WindowFlags flags = windowFlags();
    if (flags.testFlag(Qt::WindowDoesNotAcceptFocus) == allow) {
        flags.setFlag(Qt::WindowDoesNotAcceptFocus, !allow);
        overrideWindowFlags(flags);
        if (QWindow* window = windowHandle()) window->setFlags(flags);
    }
    setAttribute(Qt::WA_ShowWithoutActivating, !allow);
    if (!allow) return;
    // A hidden panel takes this focus when it is shown and activated.
    focus->setFocus(Qt::MouseFocusReason);
    if (isVisible()) activateWindow();
}

} // namespace orvane
