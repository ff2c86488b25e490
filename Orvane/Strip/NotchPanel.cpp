/*
 * Draws the pill as two sibling layers, a black shape and its content, and moves them between the
 * notch and the open panel. The constructor settles the window's frame, the folded transform and
 * the layers; present() and shrink() then set the end state and animate towards it. Only the black
 * shape is scaled. The content is not its child, so the text and picture fade without being
 * squeezed.
 */
#include "Orvane/Strip/NotchPanel.h"

#include "LayerKit/Animation/BasicAnimation.h"
#include "LayerKit/Animation/SpringAnimation.h"
#include "LayerKit/Animation/Transaction.h"
#include "LayerKit/Layers/Layer.h"
#include "LayerKit/Layers/TextLayer.h"
#include "Orvane/Layers/GlowBitmaps.h"
#include "Orvane/Layers/SystemFonts.h"
#include "OrvaneSystem/Desktop/X11Windows.h"

#include <QPropertyAnimation>
#include <QScreen>

#include <algorithm>

namespace orvane {

namespace {

using layerkit::Layer;

constexpr double belowNotch = 62;
constexpr double fadeSeconds = 0.15;

layerkit::SpringAnimation pillSpring(const layerkit::Transform& from, const layerkit::Transform& to) {
    layerkit::SpringAnimation spring(layerkit::KeyPath("transform"), from, to, 0);
    spring.stiffness = 170;
    spring.damping = 22;
    // Read after stiffness and damping are set, since the settling time follows from them.
    spring.duration = spring.settlingDuration();
    return spring;
}

} // namespace

// A notch 200 wide and 32 tall, centred at 960, gives a panel 440 × 94 from x 740 to 1180. Below a
// notch width of 100 the minimum of 340 applies.
QRectF NotchPanel::frameFor(const QRectF& notch, const QRect& screenFrame) {
    const double width = std::max(340.0, notch.width() + 240);
    return QRectF(notch.center().x() - width / 2, screenFrame.top(), width, notch.height() + belowNotch);
}

// Scale only, with no shift: it lands on the notch because build() anchors the pill at the middle
// of its top edge. A notch of 200 × 32 in a panel of 440 × 94 gives about 0.455 × 0.340.
layerkit::Transform NotchPanel::collapsedFor(const QRectF& notch, QSizeF panel) {
    return layerkit::Transform::makeScale(notch.width() / panel.width(), notch.height() / panel.height());
}

// For a notch ending at 32 the target runs from 6 to 50, so it overlaps the notch.
QRectF NotchPanel::targetFor(const QRectF& notch) {
    return QRectF(notch.center().x() - 30, notch.bottom() + 18 - 44, 60, 44);
}

NotchPanel::NotchPanel(QScreen& screen, const QImage& picture, const QString& title, const QString& detail,
                       const QRectF& notch, const QColor& glowColour)
    : LayerView(nullptr) {
    // Input is not switched off, as enterEvent() depends on the pointer reaching this window.
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus |
                   Qt::NoDropShadowWindowHint);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_TranslucentBackground);
    setWindowTitle(QStringLiteral("Orvane notch"));
    const QRectF frame = frameFor(notch, screen.geometry());
    // Must come before build(), which lays the layers out from the window's width and height.
    setGeometry(frame.toAlignedRect());
    collapsed_ = collapsedFor(notch, frame.size());
    build(picture, title, detail, glowColour, notch.height(), screen.devicePixelRatio());
}

NotchPanel::~NotchPanel() = default;

void NotchPanel::build(const QImage& picture, const QString& title, const QString& detail, const QColor& glowColour,
                       double notchHeight, double scale) {
    fitRootLayer();
    const double w = width(), h = height();
    // Below the notch: the row's 40 points sit 11 from the panel's bottom.
    const double row = h - 11 - 40;
    pill_ = Layer::make();
    // Anchored at the top centre, so scaling keeps the pill's top edge against the top of the
    // screen.
    pill_->setAnchorPoint({0.5, 0});
    pill_->setBounds({0, 0, w, h});
    pill_->setPosition({w / 2, 0});
    pill_->setBackgroundColor(Qt::black);
    pill_->setCornerRadius(22);
    pill_->setMaskedCorners(layerkit::bottomLeftCorner | layerkit::bottomRightCorner);
    content_ = Layer::make();
    content_->setFrame({0, 0, w, h});

    auto glow = Layer::make();
    glow->setFrame(QRectF(22, row, 54, 40).adjusted(-34, -26, 34, 26));
    // Without a glow image the layer stays empty and the rest looks the same.
    if (const auto image = GlowBitmaps::glowImage(glowColour)) glow->setContents(*image);
    glow->setOpacity(0.95);
    thumbnail_ = Layer::make();
    thumbnail_->setFrame({22, row, 54, 40});
    thumbnail_->setContents(picture);
    thumbnail_->setContentsGravity(layerkit::ContentsGravity::resizeAspectFill);
    thumbnail_->setCornerRadius(7);
    thumbnail_->setMasksToBounds(true);
    thumbnail_->setBorderWidth(0.5);
    thumbnail_->setBorderColor(QColor(255, 255, 255, 77));
    thumbnail_->setBackgroundColor(QColor::fromRgbF(0.2f, 0.2f, 0.2f));
    // Half the height below the notch. The text offsets count up from the panel's bottom and are
    // turned into downward ones: with h 94 and a notch of 32, middle is 31, the title runs from 45
    // to 62 and the detail from 64 to 79. The width of w − 112 leaves 22 free on the right.
    const double middle = (h - notchHeight) / 2;
    title_ = std::make_shared<layerkit::TextLayer>();
    title_->setFrame({90, h - (middle + 1) - 17, w - 112, 17});
    title_->setFont(SystemFonts::regular(13, QFont::DemiBold));
    title_->setFontSize(13);
    title_->setForegroundColor(Qt::white);
    title_->setText(title);
    detail_ = std::make_shared<layerkit::TextLayer>();
    detail_->setFrame({90, h - (middle - 16) - 15, w - 112, 15});
    detail_->setFont(SystemFonts::regular(11));
    detail_->setFontSize(11);
    detail_->setForegroundColor(QColor(255, 255, 255, 153));
    detail_->setText(detail);

    // The order matters: the glow is added before the thumbnail so that it lies behind it.
    for (const auto& layer : {pill_, content_, glow, thumbnail_, std::shared_ptr<Layer>(title_),
                              std::shared_ptr<Layer>(detail_)}) {
        layer->setContentsScale(scale);
        if (layer != pill_ && layer != content_) content_->addSublayer(layer);
    }
    rootLayer()->addSublayer(pill_);
    rootLayer()->addSublayer(content_);
}

void NotchPanel::present(bool reduceMotion) {
    {
        layerkit::Transaction transaction;
        // The layers hold their final values from the start and the animations only play on top,
        // so the pill stays open when they end. Under Reduce Motion these values are all that is
        // set.
        pill_->setTransform(layerkit::Transform::identity());
        content_->setOpacity(1);
        if (!reduceMotion) {
            pill_->addAnimation(pillSpring(collapsed_, layerkit::Transform::identity()), "grow");
            // The content waits until the pill has opened a little.
            layerkit::BasicAnimation show(layerkit::KeyPath("opacity"), 0.0, 1.0, 0.18);
            show.beginTime = layerkit::Transaction::time() + 0.12;
            // Keeps the content at opacity 0 during the 0.12 s wait; without it the value of 1 set
            // above would show until the fade begins.
            show.fillMode = layerkit::FillMode::backwards;
            content_->addAnimation(show, "show");
        }
    }
    X11Windows::keepAboveOnEveryDesktop(static_cast<X11Windows::WindowID>(winId()));
    if (reduceMotion) {
        // Set before show(), so the first picture on screen is already clear and the fade has
        // somewhere to start.
        setWindowOpacity(0);
        show();
        fadeWindow(1, {});
        return;
    }
    show();
}

void NotchPanel::shrink(bool reduceMotion, std::function<void()> completion) {
    if (reduceMotion) {
        fadeWindow(0, std::move(completion));
        return;
    }
    layerkit::Transaction transaction;
    // One completion for both animations, so it waits for the pill's spring as well as the shorter
    // fade of the content.
    transaction.setCompletion(std::move(completion));
    content_->setOpacity(0);
    pill_->setTransform(collapsed_);
    content_->addAnimation(layerkit::BasicAnimation(layerkit::KeyPath("opacity"), 1.0, 0.0, 0.12), "hide");
    auto spring = pillSpring(layerkit::Transform::identity(), collapsed_);
    // Capped at half a second, so the window is not kept waiting for the last small movements of
    // the spring.
    spring.duration = std::min(spring.duration, 0.5);
    pill_->addAnimation(spring, "shrink");
}

// No start value is given, so the fade begins at the opacity the window has at that moment. The
// animation deletes itself when it stops, and `completion` is dropped if the panel is deleted
// first.
void NotchPanel::fadeWindow(double to, std::function<void()> completion) {
    auto* fade = new QPropertyAnimation(this, "windowOpacity", this);
    fade->setDuration(int(fadeSeconds * 1000));
    fade->setEndValue(to);
    if (completion) connect(fade, &QPropertyAnimation::finished, this, std::move(completion));
    fade->start(QAbstractAnimation::DeleteWhenStopped);
}

void NotchPanel::enterEvent(QEnterEvent* event) {
    LayerView::enterEvent(event);
    // Called last, since the handler may start taking this pill away.
    if (onHover) onHover();
}

} // namespace orvane
