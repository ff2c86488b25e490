/*
 * Draws and runs the card of one watched region: its picture, the controls that set the
 * conditions, a status line, a pulsing dot and a halo that flares. The picture size given to the
 * constructor fixes the card's layout, which the layers and the child widgets share. An edit of a
 * control sends the full set of conditions out through `onConditions`, while frames, status text
 * and flares come in through the setters. The mouse reveals the close mark, drags the surrounding
 * window, and with the wheel changes that window's opacity.
 */
#include "Orvane/Watch/WatchView.h"

#include "LayerKit/Animation/BasicAnimation.h"
#include "LayerKit/Animation/KeyframeAnimation.h"
#include "LayerKit/Animation/Transaction.h"
#include "LayerKit/Layers/GradientLayer.h"
#include "LayerKit/Layers/ShapeLayer.h"
#include "Orvane/Layers/DarkControls.h"
#include "Orvane/Layers/GlassBackground.h"
#include "Orvane/Layers/SystemFonts.h"
#include "Orvane/Settings/Rows/SwitchToggle.h"
#include "Orvane/Strip/StripTheme.h"
#include "OrvaneSystem/Desktop/CompositingManager.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainterPath>
#include <QPointer>
#include <QTimer>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace orvane {

namespace {

// The margins agree with `panelMargin` and `panelTopMargin` in WatchPanel.cpp, whose placement
// subtracts them to line the card up with the region. Change both together, or the panel stands
// off by the difference.
constexpr double cardMargin = 18, cardTop = 32, cardRadius = 14;
constexpr double closeSide = 20, closeReach = 4;
constexpr int flareResetMs = 1200;

QColor whiteAt(double alpha) { return QColor::fromRgbF(1, 1, 1, float(alpha)); }
QColor blackAt(double alpha) { return QColor::fromRgbF(0, 0, 0, float(alpha)); }

QPainterPath watchCloseCross() {
    QPainterPath cross;
    cross.moveTo(6.5, 6.5);
    cross.lineTo(13.5, 13.5);
    cross.moveTo(13.5, 6.5);
    cross.lineTo(6.5, 13.5);
    return cross;
}

// A curve of 49 values over its duration, linear between them.
layerkit::KeyframeAnimation watchOpacityCurve(double seconds, double (*value)(int k)) {
    layerkit::KeyframeAnimation curve{layerkit::KeyPath("opacity")};
    // Both ends are included, so k / 48 runs from exactly 0 to 1 and an endless curve can close on
    // its first value. The function is a plain pointer: a lambda passed here cannot capture.
    for (int k = 0; k <= 48; ++k) curve.values.emplace_back(value(k));
    curve.duration = seconds;
    curve.calculationMode = layerkit::KeyframeAnimation::Calculation::linear;
    return curve;
}

} // namespace

WatchView::WatchView(QSize picture, QWidget* parent) : LayerView(parent), size_(picture) {
    // 36 is the margin of 18 on both sides; 164 is 32 above the card, 114 of card beyond the
    // picture's height and 18 below. A 320 × 200 picture gives a 356 × 364 view. The size must be
    // set before `buildLayers`, which reads the width and height for the root and the halo.
    resize(picture.width() + 36, picture.height() + 164);
    setMouseTracking(true);
    buildLayers();
    buildControls();
}

WatchView::~WatchView() = default;

QRectF WatchView::cardRect() const { return {cardMargin, cardTop, double(size_.width()), size_.height() + 114.0}; }

// The picture is inset by 6 at the left, top and right. Of the card's extra 114, 6 lie above it
// and 108 below, where the controls stand.
QRectF WatchView::pictureRect() const {
    return {cardMargin + 6, cardTop + 6, size_.width() - 12.0, double(size_.height())};
}

QPainterPath WatchView::opaqueShape() const {
    const QRectF card = cardRect();
    QPainterPath shape;
    shape.addRoundedRect(card, cardRadius, cardRadius);
    // The hook, its dot and the thread above the card.
    shape.addRect(QRectF(card.center().x() - 9, card.top() - 15, 18, 15));
    // The hook's box touches the card's top edge; simplifying joins the two into one outline for
    // the window to be cut to.
    return shape.simplified();
}

QRectF WatchView::closeRect() const { return {cardMargin + 14, cardTop + 14, closeSide, closeSide}; }

void WatchView::buildLayers() {
    const QRectF card = cardRect();
    const QRectF bounds(0, 0, width(), height());
    const double scale = backingScale();
    const QColor warm(255, 200, 130);
    auto& root = rootLayer();
    root->setFrame(bounds);
    // Without a compositing manager the window cannot be see-through: its margins are then drawn
    // in the card's own dark instead of showing black.
    const bool translucent = compositingManagerRuns();
    if (!translucent) root->setBackgroundColor(GlassBackground::fill(false));

    halo_ = layerkit::GradientLayer::make();
    halo_->setFrame(bounds.adjusted(2, 2, -2, -2));
    halo_->setType(layerkit::GradientLayer::Type::radial);
    halo_->setStartPoint({0.5, 0.5});
    halo_->setEndPoint({1, 1});
    QColor lit = warm, dark = warm;
    lit.setAlphaF(0.75f);
    dark.setAlphaF(0);
    halo_->setColors({lit, dark});
    // Dark at rest. `flare` leaves this value alone when it animates, so the halo is dark again
    // once the curve ends.
    halo_->setOpacity(0);
    root->addSublayer(halo_);

    // The card's own shadow: the window casts none.
    shadow_ = layerkit::Layer::make();
    shadow_->setFrame(card);
    shadow_->setCornerRadius(cardRadius);
    shadow_->setBackgroundColor(blackAt(0.01));
    shadow_->setShadowColor(Qt::black);
    shadow_->setShadowOpacity(0.26);
    shadow_->setShadowRadius(12);
    shadow_->setShadowOffset({0, 6});
    QPainterPath rounded;
    // The path is in the shadow layer's own coordinates, so it starts at the origin and not at the
    // card's place in the view.
    rounded.addRoundedRect(QRectF(QPointF(), card.size()), cardRadius, cardRadius);
    shadow_->setShadowPath(rounded);
    root->addSublayer(shadow_);

    glass_ = layerkit::Layer::make();
    glass_->setFrame(card);
    glass_->setCornerRadius(cardRadius);
    glass_->setMasksToBounds(true);
    glass_->setBackgroundColor(GlassBackground::fill(translucent));
    glass_->setBorderWidth(0.5);
    glass_->setBorderColor(whiteAt(0.3));
    root->addSublayer(glass_);

    picture_ = layerkit::Layer::make();
    // Sublayers of the glass are placed from the card's corner, so rectangles in view coordinates
    // are shifted back by it: the picture lands at (6, 6).
    picture_->setFrame(pictureRect().translated(-card.topLeft()));
    picture_->setCornerRadius(9);
    picture_->setMasksToBounds(true);
    // The frame covers the whole picture and the overflow is cut by the mask. This matters where
    // the panel's size limits break the region's shape: a 1000 × 100 region gets a 320 × 70
    // picture, so its sides are cropped.
    picture_->setContentsGravity(layerkit::ContentsGravity::resizeAspectFill);
    picture_->setBackgroundColor(QColor::fromRgbF(0.1f, 0.1f, 0.1f));
    picture_->setContentsScale(scale);
    glass_->addSublayer(picture_);

    closeButton_ = layerkit::Layer::make();
    closeButton_->setFrame(closeRect().translated(-card.topLeft()));
    closeButton_->setCornerRadius(closeSide / 2);
    closeButton_->setBackgroundColor(blackAt(0.6));
    closeButton_->setBorderWidth(0.5);
    closeButton_->setBorderColor(whiteAt(0.35));
    closeButton_->setOpacity(0);
    auto mark = layerkit::ShapeLayer::make();
    mark->setFrame({0, 0, closeSide, closeSide});
    mark->setPath(watchCloseCross());
    mark->setStrokeColor(Qt::white);
    mark->setFillColor(Qt::transparent);
    mark->setLineWidth(1.6);
    mark->setLineCap(Qt::RoundCap);
    mark->setContentsScale(scale);
    closeMark_ = mark;
    closeButton_->addSublayer(mark);
    glass_->addSublayer(closeButton_);

    const double centre = card.center().x();
    thread_ = layerkit::Layer::make();
    thread_->setFrame({centre - 0.25, card.top() - 11, 0.5, 11});
    thread_->setBackgroundColor(whiteAt(0.4));
    root->addSublayer(thread_);

    hook_ = layerkit::Layer::make();
    // Hook and dot share one centre, 10.5 above the card: the hook spans 13 to 8 above it, the dot
    // 13.5 to 7.5. The thread starts 11 above, behind both, and ends at the card's edge.
    hook_->setFrame({centre - 8, card.top() - 8 - 5, 16, 5});
    hook_->setCornerRadius(2.5);
    hook_->setBackgroundColor(whiteAt(0.78));
    root->addSublayer(hook_);

    dot_ = layerkit::Layer::make();
    dot_->setFrame({centre - 3, card.top() - 7.5 - 6, 6, 6});
    dot_->setCornerRadius(3);
    dot_->setBackgroundColor(StripTheme::warmLight());
    dot_->setShadowColor(StripTheme::warmLight());
    dot_->setShadowOpacity(0.9);
    dot_->setShadowRadius(3);
    dot_->setShadowOffset({0, 0});
    root->addSublayer(dot_);
}

void WatchView::buildControls() {
    const QRectF card = cardRect();
    const double W = size_.width();
    // `yFromCardBottom` is the distance to the widget's lower edge, so the text field at 70 with
    // height 22 fills 70 to 92 above the card's bottom, within the 108 below the picture.
    const auto place = [&](QWidget* widget, double x, double yFromCardBottom, double w, double h) {
        // Rows are told from the card's bottom edge, as the card is laid out from below.
        widget->setGeometry(QRectF(card.left() + x, card.bottom() - yFromCardBottom - h, w, h).toRect());
    };
    const auto smallPalette = [](QWidget* widget) {
        QPalette palette = widget->palette();
        palette.setColor(QPalette::WindowText, Qt::white);
        palette.setColor(QPalette::Text, Qt::white);
        palette.setColor(QPalette::Base, QColor(255, 255, 255, 30));
        palette.setColor(QPalette::PlaceholderText, whiteAt(0.45));
        widget->setPalette(palette);
    };

    textField_ = new QLineEdit(this);
    textField_->setPlaceholderText(tr("Notify when this text appears…"));
    textField_->setFont(SystemFonts::regular(12));
    makeDarkField(*textField_);
    place(textField_, 12, 70, W - 24, 22);
    // Reported on Return or when the field loses focus, not at each key, so a half-typed word is
    // not watched for.
    connect(textField_, &QLineEdit::editingFinished, this, &WatchView::reportConditions);

    changeSwitch_ = new SwitchToggle(this);
    const QSize fitted = changeSwitch_->sizeHint();
    place(changeSwitch_, 12, 44, fitted.width(), fitted.height());
    connect(changeSwitch_, &QAbstractButton::clicked, this, &WatchView::reportConditions);

    changeLabel_ = new QLabel(this);
    changeLabel_->setFont(SystemFonts::regular(12));
    smallPalette(changeLabel_);
    const double switchCentreFromBottom = 44 + fitted.height() / 2.0;
    // The label is 16 high, so taking 8 from the switch's centre lines the two up whatever height
    // the style gives the switch.
    place(changeLabel_, 12 + fitted.width() + 6, switchCentreFromBottom - 8, W - 24 - fitted.width() - 6, 16);
    const QString label = tr("Notify when the region changes");
    changeLabel_->setText(changeLabel_->fontMetrics().elidedText(label, Qt::ElideRight, changeLabel_->width()));
    changeLabel_->setToolTip(label);

    captureBox_ = new QCheckBox(tr("Capture when notifying"), this);
    captureBox_->setFont(SystemFonts::regular(12));
    makeDarkCheckBox(*captureBox_);
    place(captureBox_, 11, 22, W - 24, 18);
    connect(captureBox_, &QAbstractButton::clicked, this, &WatchView::reportConditions);

    status_ = new QLabel(this);
    status_->setFont(SystemFonts::regular(10.5));
    QPalette secondary = status_->palette();
    secondary.setColor(QPalette::WindowText, whiteAt(0.55));
    status_->setPalette(secondary);
    place(status_, 12, 6, W - 24, 14);
}

// Reads all three controls whichever one changed, so a click on the switch also carries text still
// being typed. Repeats are harmless: the session drops conditions equal to those it has.
void WatchView::reportConditions() { onConditions(conditions()); }

WatchConditions WatchView::conditions() const {
    return {textField_->text().toStdString(), changeSwitch_->isChecked(), captureBox_->isChecked()};
}

void WatchView::setStatus(const QString& text) {
    // The full text is kept, since the label holds only what fits its width.
    statusText_ = text;
    status_->setText(status_->fontMetrics().elidedText(text, Qt::ElideRight, status_->width()));
}

void WatchView::setPicture(const QImage& image) {
    // A new frame replaces the old one at once: no transition between frames.
    layerkit::Transaction transaction;
    picture_->setContents(image);
}

void WatchView::flare(bool reduceMotion) {
    // Dropping a running flare first makes a second trigger start again from full brightness.
    halo_->removeAnimation("flare");
    if (reduceMotion) {
        halo_->setOpacity(0.5);
        // With reduced motion the halo is simply lit and put out 1.2 seconds later. The view is
        // the timer's context, so nothing fires once the view is gone.
        QTimer::singleShot(flareResetMs, this, [this] { halo_->setOpacity(0); });
        return;
    }
    // An exponential fall: 1 at the start, about 0.11 halfway and 0.01 at the end, close enough to
    // the resting 0 that the last step does not show.
    auto curve = watchOpacityCurve(1.6, [](int k) { return std::exp(-4.48 * k / 48); });
    curve.framesPerSecond = 30;
    halo_->addAnimation(curve, "flare");
}

void WatchView::startWatching(bool reduceMotion) {
    dot_->removeAnimation("watching");
    if (reduceMotion) return;
    // A cosine between 1 and 0.35: full at k = 0, lowest at k = 24 and full again at k = 48, so
    // the endless repeat has no jump.
    auto pulse = watchOpacityCurve(2.6, [](int k) { return 0.35 + 0.65 * (0.5 + 0.5 * std::cos(2 * std::numbers::pi * k / 48)); });
    pulse.repeatCount = layerkit::Animation::endless;
    // A slow breath: a few frames a second keep it smooth without keeping the window busy.
    pulse.framesPerSecond = 15;
    dot_->addAnimation(pulse, "watching");
}

void WatchView::setHovering(bool hovering) {
    // Called on every mouse move; without this return each move would restart the fade.
    if (hovering == hovering_) return;
    hovering_ = hovering;
    // The opacity on screen is read before the new one is set, so a fade reversed halfway runs
    // from about 0.5 and does not jump to an end first.
    const double from = closeButton_->presentation().opacity;
    const double to = hovering ? 1 : 0;
    closeButton_->setOpacity(to);
    layerkit::BasicAnimation fade(layerkit::KeyPath("opacity"), from, to, 0.15);
    closeButton_->addAnimation(fade, "hover");
}

void WatchView::mousePressEvent(QMouseEvent* event) {
    const QPointF at = event->position();
    // `opacity()` is the target and not the faded value, so the mark can be pressed as soon as it
    // begins to appear, and not while hidden. The reach widens the 20-point circle's box to 28 ×
    // 28. Such a press returns without starting a drag.
    if (closeButton_->opacity() > 0 && closeRect().adjusted(-closeReach, -closeReach, closeReach, closeReach).contains(at)) {
        onClose();
        return;
    }
    const QWidget* panel = window();
    dragStart_ = Drag{event->globalPosition().toPoint(), panel != this ? panel->pos() : QPoint()};
}

void WatchView::mouseMoveEvent(QMouseEvent* event) {
    setHovering(cardRect().contains(event->position()));
    if (!dragStart_ || !(event->buttons() & Qt::LeftButton)) return;
    QWidget* panel = window();
    if (panel == this) return;
    // Global positions are used because the view moves along with the window. Each move is
    // reckoned from the press, so no error builds up: a panel at (100, 50), pressed at (400, 300)
    // and dragged to (410, 295), goes to (110, 45).
    panel->move(dragStart_->origin + (event->globalPosition().toPoint() - dragStart_->mouse));
}

void WatchView::mouseReleaseEvent(QMouseEvent*) { dragStart_.reset(); }

void WatchView::leaveEvent(QEvent* event) {
    setHovering(false);
    LayerView::leaveEvent(event);
}

void WatchView::wheelEvent(QWheelEvent* event) {
    QWidget* panel = window();
    if (panel == this) return;
    // Touchpads that report pixels change the opacity by 1 for 300 pixels; otherwise a wheel notch
    // of 120 changes it by 0.05. The floor of 0.2 keeps the panel visible enough to find again.
    const double step = !event->pixelDelta().isNull() ? event->pixelDelta().y() / 300.0 : event->angleDelta().y() / 120.0 / 20.0;
    panel->setWindowOpacity(std::clamp(panel->windowOpacity() + step, 0.2, 1.0));
}

void WatchView::backingScaleChanged(double scale) {
    // The picture and the cross are the two layers given a scale in `buildLayers`; another such
    // layer must be added here too.
    picture_->setContentsScale(scale);
    closeMark_->setContentsScale(scale);
}

} // namespace orvane
