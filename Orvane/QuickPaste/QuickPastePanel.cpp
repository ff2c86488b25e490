#include "Orvane/QuickPaste/QuickPastePanel.h"

#include "Orvane/QuickPaste/QuickPasteLayout.h"
#include "Orvane/QuickPaste/QuickPasteView.h"
#include "OrvaneSystem/Desktop/X11Display.h"

#include <QGuiApplication>
#include <QPointer>
#include <QPropertyAnimation>
#include <QScreen>

#include <optional>

namespace orvane {

namespace {

std::optional<QRectF> visibleArea(QPointF mouse) {
    QScreen* screen = QGuiApplication::screenAt(mouse.toPoint());
    if (!screen) screen = QGuiApplication::primaryScreen();
    if (!screen) return std::nullopt;
    return QRectF(screen->availableGeometry());
}

} // namespace

QuickPastePanel::QuickPastePanel(std::vector<QuickPasteItem> items, bool reduceMotion, QPointF mouse)
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::X11BypassWindowManagerHint),
      reduceMotion_(reduceMotion) {
    const QuickPasteLayout::Placement placement = QuickPasteLayout::place(mouse, visibleArea(mouse));
    below_ = placement.below;
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_DeleteOnClose, false);
    setWindowTitle(QStringLiteral("Quick paste"));
    setGeometry(QRect(placement.origin.toPoint(), QuickPasteLayout::panelSize.toSize()));
    arc_ = new QuickPasteView(std::move(items), below_, reduceMotion, placement.cursor, this);
    QPointer<QuickPastePanel> self(this);
    arc_->onChoose = [self](const LanternID& id) {
        if (self) self->onChoose(id);
    };
    arc_->onCancel = [self] {
        if (self) self->onCancel();
    };
}

QuickPastePanel::~QuickPastePanel() = default;

void QuickPastePanel::present() {
    // Off X11 (the tests' off-screen platform) there is no display and nothing to give back.
    if (QGuiApplication::platformName() == QLatin1String("xcb")) display_ = X11Display::open();
    if (display_) previousFocus_ = display_->inputFocus();
    if (reduceMotion_) setWindowOpacity(0);
    show();
    raise();
    activateWindow();
    arc_->setFocus(Qt::ActiveWindowFocusReason);
    arc_->animateIn();
    if (reduceMotion_) {
        auto* fade = new QPropertyAnimation(this, "windowOpacity", this);
        fade->setDuration(120);
        fade->setEndValue(1.0);
        fade->start(QAbstractAnimation::DeleteWhenStopped);
    }
    observesResign_ = true;
}

void QuickPastePanel::close() {
    observesResign_ = false;
    giveBackKeyboard();
    QPointer<QuickPastePanel> self(this);
    arc_->animateOut([self] {
        if (!self) return;
        self->hide();
        self->deleteLater();
    });
}

void QuickPastePanel::giveBackKeyboard() {
    // Only while the picker holds it: after a click into another window that window keeps it.
    if (!display_ || !previousFocus_ || display_->inputFocus() != xcb_window_t(winId())) return;
    display_->setInputFocus(*previousFocus_);
}

bool QuickPastePanel::event(QEvent* event) {
    if (event->type() == QEvent::WindowDeactivate && observesResign_) onCancel();
    return QWidget::event(event);
}

} // namespace orvane
