#include "Orvane/Layers/LayerView.h"

#include "LayerKit/Animation/AnimationEngine.h"
#include "LayerKit/Layers/Layer.h"
#include "LayerKit/Render/FrameClock.h"
#include "LayerKit/Render/LayerRenderer.h"

#include <QGuiApplication>
#include <QLoggingCategory>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <QWindow>

#include <algorithm>
#include <cmath>

#include <malloc.h>

namespace orvane {

namespace {

Q_LOGGING_CATEGORY(frames, "orvane.frames", QtWarningMsg)

} // namespace

LayerView::LayerView(QWidget* parent)
    : QWidget(parent), root_(layerkit::Layer::make()), renderer_(std::make_unique<layerkit::LayerRenderer>()),
      clock_(std::make_unique<layerkit::FrameClock>([this] { frameWanted(); })) {
    // The picture covers every pixel it paints; what is clear in it stays clear.
    setAttribute(Qt::WA_NoSystemBackground);
    clock_->attach(root_);
    rest_.setSingleShot(true);
    rest_.setInterval(restDelay);
    connect(&rest_, &QTimer::timeout, this, &LayerView::rest);
}

LayerView::~LayerView() = default;

double LayerView::backingScale() const {
    if (const QWindow* window = windowHandle()) return window->devicePixelRatio();
    if (const QScreen* screen = QGuiApplication::primaryScreen()) return screen->devicePixelRatio();
    return 2;
}

void LayerView::frameWanted() {
    if (frameQueued_) return;
    frameQueued_ = true;
    // Changes made in one go are drawn together, once control is back in the event loop.
    QMetaObject::invokeMethod(this, &LayerView::drawFrame, Qt::QueuedConnection);
}

void LayerView::drawFrame() {
    frameQueued_ = false;
    if (!isVisible()) {
        frameDeferred_ = true;
        // What changed while hidden (new cards) has its shadows and scaled pictures made off this
        // thread and its text laid out now, so the first frame once shown only puts them together.
        renderer_->prepare(*root_, devicePixelRatioF(), layerkit::mediaTime());
        clock_->skipFrame();
        return;
    }
    frameDeferred_ = false;
    const double scale = devicePixelRatioF();
    const QSize pixels(int(std::ceil(width() * scale)), int(std::ceil(height() * scale)));
    if (!picture_.isNull() && picture_.devicePixelRatio() != scale) {
        renderer_->dropCaches();
        backingScaleChanged(scale);
    }
    if (picture_.size() != pixels || picture_.devicePixelRatio() != scale) {
        picture_ = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
        picture_.fill(Qt::transparent);
        picture_.setDevicePixelRatio(scale);
    }
    ++framesDrawn_;
    const double start = clock_->beginFrame();
    const QRegion damage = renderer_->renderInto(picture_, *root_, start, ground_);
    if (!damage.isEmpty()) {
        // From device pixels to the widget's points, rounded outward.
        QRegion points;
        for (const QRect& rect : damage)
            points += QRectF(rect.x() / scale, rect.y() / scale, rect.width() / scale, rect.height() / scale)
                          .toAlignedRect();
        repaint(points);
    }
    clock_->endFrame();
    // A group drawn stretched from a picture made while it scaled is painted sharp next frame.
    if (renderer_->owesFrame()) frameWanted();
    if (frames().isDebugEnabled()) {
        qint64 area = 0;
        for (const QRect& rect : damage) area += qint64(rect.width()) * rect.height();
        const auto& counts = renderer_->lastCounts();
        qCDebug(frames, "%s frame %.3f ms, %lld pixels, %d layers drawn, %d groups painted, %d reused",
                qPrintable(objectName()), (layerkit::mediaTime() - start) * 1000, area, counts.layersDrawn,
                counts.groupsPainted, counts.groupsReused);
    }
}

void LayerView::setGround(QColor ground) {
    if (ground == ground_) return;
    ground_ = ground;
    setAttribute(Qt::WA_OpaquePaintEvent, ground.alpha() == 255);
    frameWanted();
}

void LayerView::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    const bool opaque = ground_.alpha() == 255;
    // On a screen of another pixel density the picture is drawn again for it.
    if (picture_.isNull() || picture_.devicePixelRatio() != devicePixelRatioF()) {
        frameWanted();
        if (picture_.isNull()) {
            if (opaque) painter.fillRect(event->rect(), ground_);
            return;
        }
    }
    // Over whatever the window has under the view: clear where the window is translucent, its
    // opaque fill where it is not, unless the picture holds that fill already.
    if (opaque) painter.setCompositionMode(QPainter::CompositionMode_Source);
    const double scale = picture_.devicePixelRatio();
    // Qt's raster engine hands a copy of more than about a hundred lines to its thread pool in
    // pieces, from this thread, and for a card's rectangle the hand-offs cost more than the copy:
    // it is copied in bands short enough to stay on this thread.
    const int band = std::max(1, int(64 / scale));
    for (const QRect& rect : event->region())
        for (int top = rect.top(); top <= rect.bottom(); top += band) {
            const QRect part(rect.left(), top, rect.width(), std::min(band, rect.bottom() + 1 - top));
            painter.drawImage(QRectF(part), picture_, QRectF(QPointF(part.topLeft()) * scale, QSizeF(part.size()) * scale));
        }
}

bool LayerView::fitRootLayer() {
    const QRectF frame{QPointF(), QSizeF(size())};
    if (root_->frame() == frame) return false;
    root_->setFrame(frame);
    return true;
}

void LayerView::resizeEvent(QResizeEvent* event) {
    fitRootLayer();
    QWidget::resizeEvent(event);
}

void LayerView::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    rest_.stop();
    if (frameDeferred_) frameWanted();
}

void LayerView::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    rest_.start();
}

void LayerView::rest() {
    if (isVisible()) return;
    // The pictures of groups serve only frames drawn one after another: a window hidden this long
    // (the strip between two drops) paints them afresh anyway once what it shows changed, and
    // holds in them meanwhile more than the frame itself. The picture of the last frame stays,
    // for the first frame once shown, and so do the shadows and pictures made for it.
    renderer_->dropGroupPictures();
    // Most of them were made and freed on pool threads, whose allocator arena keeps freed blocks
    // smaller than its mapping threshold until asked to give them back.
    ::malloc_trim(0);
}


} // namespace orvane
