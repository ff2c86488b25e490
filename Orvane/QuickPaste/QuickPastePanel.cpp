/*
 * Puts the picker's window at the pointer, lends it the keyboard and takes it away again. The
 * constructor settles placement, plate and window shape once, then gives the items to the arc
 * view, whose choice and cancel calls go on to the panel's own callbacks. present() notes which
 * window had the focus, shows the panel and starts the cards; close() gives the focus back before
 * the cards fly home, and the panel goes when they are done.
 */
#include "Orvane/QuickPaste/QuickPastePanel.h"

#include "Orvane/QuickPaste/QuickPasteLayout.h"
#include "Orvane/QuickPaste/QuickPasteView.h"
#include "Orvane/Layers/GlassBackground.h"
#include "OrvaneSystem/Desktop/CompositingManager.h"
#include "OrvaneSystem/Desktop/X11Display.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QPropertyAnimation>
#include <QScreen>

#include <optional>

namespace orvane {

namespace {

std::optional<QRectF> visibleArea(QPointF mouse) {
    QScreen* screen = QGuiApplication::screenAt(mouse.toPoint());
    // A pointer on no screen falls back to the primary one; with no screen at all the panel is
    // placed unclamped.
    if (!screen) screen = QGuiApplication::primaryScreen();
    if (!screen) return std::nullopt;
    return QRectF(screen->availableGeometry());
}

constexpr double plateMargin = 14;
constexpr double plateCorner = 16;

// With no items the plate is the pointer's 1 × 1 square grown by 14 on each side: 29 × 29, unless
// the panel's edge cuts it.
QRectF plateAround(const std::vector<QuickPasteItem>& items, QPointF cursor, bool below) {
    std::vector<double> aspects;
    for (const auto& item : items) aspects.push_back(item.aspect);
    const std::vector<QPointF> centres = QuickPasteLayout::targets(aspects, cursor, below);
    // The size must not be zero: a union ignores a null rectangle, and the pointer could then fall
    // outside the plate.
    QRectF united(cursor, QSizeF(1, 1));
    for (std::size_t i = 0; i < centres.size(); ++i) {
        const QSizeF card(QuickPasteLayout::cardWidth(aspects[i]), QuickPasteLayout::cardHeight);
        united |= QRectF(centres[i] - QPointF(card.width() / 2, card.height() / 2), card);
    }
    const QRectF panel(QPointF(), QuickPasteLayout::panelSize);
    return united.adjusted(-plateMargin, -plateMargin, plateMargin, plateMargin) & panel;
}

} // namespace

QuickPastePanel::QuickPastePanel(std::vector<QuickPasteItem> items, bool reduceMotion, QPointF mouse)
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::X11BypassWindowManagerHint),
      reduceMotion_(reduceMotion) {
    const QuickPasteLayout::Placement placement = QuickPasteLayout::place(mouse, visibleArea(mouse));
    below_ = placement.below;
    translucent_ = compositingManagerRuns();
    plate_ = plateAround(items, placement.cursor, below_);
    if (translucent_) {
        setAttribute(Qt::WA_TranslucentBackground);
    } else {
        QPainterPath rounded;
        rounded.addRoundedRect(plate_, plateCorner, plateCorner);
        setMask(QRegion(rounded.toFillPolygon().toPolygon()));
    }
    setAttribute(Qt::WA_DeleteOnClose, false);
    setWindowTitle(QStringLiteral("Quick paste"));
    setGeometry(QRect(placement.origin.toPoint(), QuickPasteLayout::panelSize.toSize()));
    // The items are moved away here, so the plate has to be worked out before.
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
    // Asked before show(), since activating the panel moves the focus.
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
    // Cleared before the focus moves: giving it back can deactivate this window, which would
    // otherwise count as a cancel.
    observesResign_ = false;
    giveBackKeyboard();
    QPointer<QuickPastePanel> self(this);
    arc_->animateOut([self] {
        if (!self) return;
        self->hide();
        // Deferred, because this runs inside a call from the arc view, which the panel owns.
        self->deleteLater();
    });
}

void QuickPastePanel::giveBackKeyboard() {
    // Only while the picker holds it: after a click into another window that window keeps it.
    if (!display_ || !previousFocus_ || display_->inputFocus() != xcb_window_t(winId())) return;
    display_->setInputFocus(*previousFocus_);
}

void QuickPastePanel::paintEvent(QPaintEvent*) {
    if (translucent_) return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    GlassBackground::paint(painter, plate_, plateCorner, false);
}

bool QuickPastePanel::event(QEvent* event) {
    // The base class still uses the panel after onCancel(), so a handler must not delete it on the
    // spot; close() defers that.
    if (event->type() == QEvent::WindowDeactivate && observesResign_) onCancel();
    return QWidget::event(event);
}

} // namespace orvane
