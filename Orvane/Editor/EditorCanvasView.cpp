/*
 * Paints the edited image with its marks and turns mouse and key input into changes of the
 * document. Painting picks one of two set-ups through lookGeometry: the bare image with shadow and
 * crop overlay, or the image clipped into a look, and imageTransform gives the matching mapping
 * for drawing and, inverted, for the mouse. A press starts a gesture, moves reshape its draft, and
 * the release writes the result to the document and clears the gesture. Costly bitmaps are made on
 * a background pool and handed back by queued calls that store them and ask for a repaint.
 */
#include "Orvane/Editor/EditorCanvasView.h"

#include "Orvane/Brand/BrandRenderer.h"
#include "Orvane/Editor/EditorColors.h"
#include "Orvane/Editor/EditorDocument.h"
#include "Orvane/Editor/EditorRendering.h"
#include "Orvane/Editor/EditorTextMeasuring.h"
#include "Orvane/Tools/BackgroundWork.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QTimer>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace orvane {

namespace {

// The longest side a backdrop bitmap gets, whatever the screen.
constexpr double backdropLongestSide = 2400;

QRectF layoutRect(const Rect& r) { return {r.minX(), r.minY(), r.absWidth(), r.absHeight()}; }

// Channels are held to 0..1 before the conversion, so a component of 1.2 becomes 1 instead of
// leaving the range of an ordinary RGB colour.
QColor lookColor(const BrandColor& c) {
    const auto channel = [](double v) { return float(std::clamp(v, 0.0, 1.0)); };
    return QColor::fromRgbF(channel(c.red), channel(c.green), channel(c.blue), channel(c.alpha));
}

// An image drawn upright into a rectangle of a y-up coordinate system.
void drawImageUpright(QPainter& painter, const QRectF& rect, const QImage& image) {
    painter.save();
    // In y-up coordinates bottom() is the edge that shows at the top. The origin moves there and y
    // is flipped again, so the image's first row lands at the top instead of the picture standing
    // on its head.
    painter.translate(rect.left(), rect.bottom());
    painter.scale(1, -1);
    const QRectF target(0, 0, rect.width(), rect.height());
    // A picture made for the pixels it fills (the backdrop, the shown copy of the capture) is drawn
    // by its nearest pixels: smoothing it one pixel for one changes nothing that shows, and cost a
    // filtered pass over every pixel of the canvas, 5 to 30 ms a paint in a large window.
    const QTransform device = painter.deviceTransform();
    // The size is compared in device pixels, so both the widget's scale and the screen's are
    // counted. Turned or sheared transforms are left out because their bounding box says nothing
    // about a pixel-for-pixel match. The changed hint ends with the restore below.
    const QRectF filled = device.mapRect(target);
    if (device.type() <= QTransform::TxScale && std::abs(filled.width() - image.width()) <= 1 &&
        std::abs(filled.height() - image.height()) <= 1)
        painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawImage(target, image);
    painter.restore();
}

// The shortest text that reads back as the same double.
std::string shortestDecimal(double value) {
    // The longest shortest form of a double takes 24 characters, as in -2.2250738585072014e-308,
    // so 32 leave room. to_chars ignores the locale and always writes a point, which keeps the
    // comma free as a separator in openTextField.
    char buffer[32];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    return std::string(buffer, end);
}

// Accepts a text only when the number fills it entirely: "12.5" gives 12.5, while "12.5x", " 12.5"
// and an empty text give nullopt.
std::optional<double> readDecimal(const std::string& text) {
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

// Strips spaces and tabs only; other white space stays. A text of nothing but blanks moves first
// up to last and comes back empty, which commitText takes as no text.
QString withoutOuterBlanks(const QString& text) {
    qsizetype first = 0, last = text.size();
    const auto blank = [](QChar c) { return c == u' ' || c == u'\t'; };
    while (first < last && blank(text[first])) ++first;
    while (last > first && blank(text[last - 1])) --last;
    return text.mid(first, last - first);
}

} // namespace

EditorCanvasView::EditorCanvasView(EditorDocument& document, QWidget* parent) : QWidget(parent), document_(document) {
    setFocusPolicy(Qt::StrongFocus);
    // Qt no longer clears the widget before a paint, so paintEvent has to fill the whole rectangle
    // itself or old pixels would stay.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Moves arrive only while a button is held.
    setMouseTracking(false);
    watchDocument();
}

EditorCanvasView::~EditorCanvasView() = default;

void EditorCanvasView::watchDocument() {
    // A change is drawn on the next turn of the event loop, once whatever made it has finished.
    const auto later = [this] { QTimer::singleShot(0, this, [this] { update(); }); };
    // The braced list deduces a single type, so a signal added here must have the same signature
    // as the others.
    for (auto signal : {&EditorDocument::stateChanged, &EditorDocument::selectionChanged, &EditorDocument::toolChanged,
                        &EditorDocument::previewLookChanged, &EditorDocument::assetsChanged, &EditorDocument::marginsChanged,
                        &EditorDocument::paletteChanged})
        connect(&document_, signal, this, later);
}

void EditorCanvasView::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    QPointer<EditorCanvasView> self(this);
    // Focus is asked for on the next turn of the event loop, after the show event has been
    // handled, so that keys reach the canvas without a click.
    QTimer::singleShot(0, this, [self] {
        if (self) self->setFocus(Qt::OtherFocusReason);
    });
}

// Decides between the two ways of painting. The crop tool hides the look, so a crop is always
// dragged on the bare image.
std::optional<EditorCanvasView::LookGeometry> EditorCanvasView::lookGeometry() const {
    if (document_.tool() == EditorTool::crop) return std::nullopt;
    const auto& look = document_.shownLook();
    if (!look) return std::nullopt;
    return LookGeometry{*look, document_.studioGeometry(*look)};
}

// Centres a canvas with at least 20 points free on each side and never enlarges it more than 4
// times. A 1000 by 500 canvas in an 840 by 640 widget gets min(800/1000, 600/500, 4) = 0.8 and
// covers x 20 to 820, y 120 to 520.
QTransform EditorCanvasView::fitTransform(double cw, double ch) const {
    const double w = width(), h = height();
    const double s = std::min({(w - 40) / std::max(cw, 1.0), (h - 40) / std::max(ch, 1.0), 4.0});
    // Reckoned y up, then flipped onto the widget.
    QTransform up;
    up.translate(w / 2 - cw * s / 2, h / 2 - ch * s / 2);
    up.scale(s, s);
    // QTransform products apply the left factor first: fit in y-up coordinates, then y becomes h -
    // y.
    return up * QTransform(1, 0, 0, -1, 0, h);
}

QTransform EditorCanvasView::imageTransform() const {
    if (const auto shown = lookGeometry()) {
        const Size canvas = shown->geometry.layout.canvas;
        // Image pixels go to canvas units first and from there to the widget, so the order of the
        // factors matters.
        return shown->geometry.contentTransform * fitTransform(canvas.width, canvas.height);
    }
    const double w = document_.original().width(), h = document_.original().height();
    const auto& state = document_.state();
    // The remainder of a negative number is negative in C++, so 4 is added before the second
    // remainder: -1 becomes 3.
    const int turns = int(((state.quarterTurns % 4) + 4) % 4);
    // An odd number of quarter turns swaps the sides, and the fit has to use the sides as they
    // show.
    const double shownW = turns % 2 ? h : w, shownH = turns % 2 ? w : h;
    const double s = std::min({(width() - 40) / shownW, (height() - 40) / shownH, 4.0});
    QTransform up;
    // Each call here acts on points before the ones above it. A point is therefore centred on the
    // origin, flipped, turned, scaled and at last moved to the middle of the widget. Flipping
    // after turning would mirror a turned image along its other axis.
    up.translate(width() / 2.0, height() / 2.0);
    up.scale(s, s);
    up.rotate(-90.0 * turns);
    up.scale(state.flipHorizontal ? -1 : 1, state.flipVertical ? -1 : 1);
    up.translate(-w / 2, -h / 2);
    return up * QTransform(1, 0, 0, -1, 0, height());
}

double EditorCanvasView::pointScale() const {
    const QTransform t = imageTransform();
    // The length of one image pixel's step along x once mapped. m11 alone would not do, since a
    // quarter turn makes it 0 and puts the whole scale in m12.
    return std::hypot(t.m11(), t.m12());
}

QPointF EditorCanvasView::toImage(const QPointF& widgetPoint) const { return imageTransform().inverted().map(widgetPoint); }

QSize EditorCanvasView::backdropPixels(double cw, double ch, double scale, double backingScale) {
    // The smaller factor wins. A 1600 by 900 canvas at scale 0.5 on a screen of 2 gives min(1.5,
    // 1) = 1 and 1600 by 900 pixels; at scale 2 it gives min(1.5, 4) = 1.5 and 2400 by 1350.
    const double k = std::min(backdropLongestSide / std::max(cw, ch), scale * backingScale);
    return {int(std::round(cw * k)), int(std::round(ch * k))};
}

// --- Drawing ---

void EditorCanvasView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (!painter.isActive()) return;
    painter.fillRect(rect(), palette().window());
    const auto shown = lookGeometry();
    painter.save();
    // Leaves its clip on the painter so that the image and marks stay inside the look's window;
    // the restore after the crop overlay takes it off again.
    if (shown) drawLookBackdrop(painter, *shown);
    const QTransform image = imageTransform();
    const double s = pointScale();
    // From here on the painter works in image pixels, y up. Sizes meant in screen points are
    // divided by s.
    painter.setWorldTransform(image, false);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setRenderHint(QPainter::Antialiasing);
    const QImage& original = document_.original();
    const QRectF whole(0, 0, original.width(), original.height());
    if (!shown) {
        // The image lifts off the window on a soft shadow: 12 points of blur, 2 down.
        painter.save();
        painter.setPen(Qt::NoPen);
        // Six rectangles of alpha 12 (12.75 cut to a whole number) are stacked from 12 points of
        // spread down to 2, so the shade builds up toward the image's edge.
        for (int i = 6; i >= 1; --i) {
            const double spread = 2.0 * i / s;
            painter.setBrush(QColor(0, 0, 0, int(0.3 * 255 / 6)));
            painter.drawRoundedRect(whole.adjusted(-spread, -spread - 2 / s, spread, spread - 2 / s), spread, spread);
        }
        painter.restore();
    }
    const QImage& drawn = shownOriginal(s * devicePixelRatioF());
    // Until its smooth copy at this scale arrives, a large picture (or its preview) is drawn by its
    // nearest pixels: smoothing a 5K capture down on the fly held its first paints 20 to 60 ms.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, &drawn == &shownOriginal_ || s * devicePixelRatioF() >= 0.75);
    drawImageUpright(painter, whole, drawn);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const auto& selection = document_.selection();
    for (const Annotation& annotation : document_.state().annotations) {
        const bool selected = selection && annotation.id == *selection;
        // A mark being dragged is drawn as a moved copy. The document keeps the old position until
        // the release, so the whole drag makes one edit.
        const Annotation drawn = selected && moveOffset_ ? annotation.moved(moveOffset_->x(), moveOffset_->y()) : annotation;
        drawAnnotation(drawn, painter, document_.effects());
        if (!selected) continue;
        painter.save();
        QPen outline(palette().highlight().color(), 1.5 / s);
        // Dashes are counted in pen widths. Dividing by the 1.5 point pen gives dashes of 4 points
        // and gaps of 3 at whatever zoom.
        outline.setDashPattern({4 / 1.5, 3 / 1.5});
        painter.setPen(outline);
        painter.setBrush(Qt::NoBrush);
        const double grow = 6 / s;
        painter.drawRect(drawn.bounds(document_.measuring()).adjusted(-grow, -grow, grow, grow));
        painter.restore();
    }
    if (draft_) drawAnnotation(*draft_, painter, document_.effects());
    if (!shown) drawCropOverlay(painter, s);
    painter.restore();
    if (shown) {
        const BrandLayout& layout = shown->geometry.layout;
        painter.save();
        // Overlays are placed in canvas units, not image pixels, and come after the clip is gone,
        // so they can lie over the marks and outside the image.
        painter.setWorldTransform(fitTransform(layout.canvas.width, layout.canvas.height), false);
        const auto& assets = document_.assets();
        drawLookOverlays(shown->look, layout, assets.picture, assets.logo, painter);
        painter.restore();
    }
}

const QImage& EditorCanvasView::shownOriginal(double scale) {
    const QImage& original = document_.original();
    if (scale >= 0.75) return original;
    // The cache is matched by scale alone, which relies on the document keeping the same original
    // image.
    if (!shownOriginal_.isNull() && std::abs(shownScale_ - scale) <= 1e-6) return shownOriginal_;
    // Scaling a large capture down takes tens of milliseconds: it is done on the pool while this
    // frame, and any until it is ready, draw the preview (or the full image) scaled on the fly.
    if (!scaling_ || std::abs(*scaling_ - scale) > 1e-6) {
        // Remembers the scale asked for, so that repaints at the same scale do not start the work
        // again. Another scale replaces it, and the earlier result is then dropped on arrival.
        scaling_ = scale;
        QPointer<EditorCanvasView> self(this);
        // The worker holds its own QImage copy, which shares the pixels, and does not touch the
        // view. Members are read and written only in the queued call, on the application's thread.
        runInBackground([self, original, scale] {
            // Sides are rounded up and kept at 1 or more, so a thin image does not vanish: 5001
            // pixels at 0.25 give 1251, and 2 pixels at 0.1 give 1.
            QImage scaled = original.scaled(QSize(std::max(1, int(std::ceil(original.width() * scale))),
                                                  std::max(1, int(std::ceil(original.height() * scale)))),
                                            Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            QMetaObject::invokeMethod(qApp, [self, scaled = std::move(scaled), scale]() mutable {
                // A later scale asked for meanwhile makes this one stale.
                if (!self || !self->scaling_ || std::abs(*self->scaling_ - scale) > 1e-6) return;
                // Cleared together with storing the copy, so the repaint asked for below finds a
                // matching cache.
                self->scaling_.reset();
                self->shownScale_ = scale;
                self->shownOriginal_ = std::move(scaled);
                self->update();
            }, Qt::QueuedConnection);
        });
    }
    return document_.preview().isNull() ? original : document_.preview();
}

void EditorCanvasView::drawCropOverlay(QPainter& painter, double s) {
    // A crop being dragged takes precedence over the one stored in the document.
    const std::optional<QRectF> crop = cropDraft_ ? cropDraft_ : document_.state().crop;
    if (!crop) return;
    const QImage& original = document_.original();
    // A drag to the left or down gives negative sizes, which are turned positive before drawing.
    const QRectF kept = crop->normalized();
    QPainterPath dimmed;
    // With the odd-even rule the area inside both rectangles counts as outside, so the kept part
    // stays clear while the rest of the image is dimmed.
    dimmed.setFillRule(Qt::OddEvenFill);
    dimmed.addRect(QRectF(0, 0, original.width(), original.height()));
    dimmed.addRect(kept);
    painter.save();
    painter.fillPath(dimmed, QColor(0, 0, 0, 128));
    painter.setPen(QPen(Qt::white, 1.5 / s));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(kept);
    painter.restore();
}

// Paints what lies behind the image and prepares the painter for it. On return the transform is
// reset but the clip remains, so the caller must have saved the painter and must set its own
// transform.
void EditorCanvasView::drawLookBackdrop(QPainter& painter, const LookGeometry& shown) {
    const BrandLayout& layout = shown.geometry.layout;
    const double cw = layout.canvas.width, ch = layout.canvas.height;
    const QTransform fit = fitTransform(cw, ch);
    const double s = std::hypot(fit.m11(), fit.m12());
    painter.save();
    painter.setWorldTransform(fit, false);
    ensureBackdrop(shown, s);
    if (backdrop_) {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        drawImageUpright(painter, QRectF(0, 0, cw, ch), backdrop_->second);
    } else {
        // The look's own colour stands in until its background and shadow arrive: blurring the
        // shadow on every frame would cost more than a frame has.
        painter.fillRect(QRectF(0, 0, cw, ch), lookColor(shown.look.background.color));
        painter.setRenderHint(QPainter::Antialiasing);
        painter.fillPath(windowPath(layout), Qt::white);
    }
    painter.restore();
    painter.setWorldTransform(fit, false);
    painter.setClipPath(contentClipPath(layout));
    // The margin colour goes down before the clip narrows to keptRect; filled afterwards, it could
    // not reach the image area outside that rectangle.
    if (shown.geometry.preparation.inset > 0)
        painter.fillRect(layoutRect(layout.image), lookColor(document_.margins().color));
    painter.setClipRect(shown.geometry.keptRect, Qt::IntersectClip);
    // Only the transform is reset; the clip keeps its place on the device.
    painter.resetTransform();
}

// Starts a render when the cached backdrop does not match what is to be shown. At most one runs at
// a time: changes made meanwhile start nothing, but the repaint at its end comes back here,
// compares again and renders the latest state. Dragging a slider thus skips steps instead of
// queueing them.
void EditorCanvasView::ensureBackdrop(const LookGeometry& shown, double fitScale) {
    const BrandLayout& layout = shown.geometry.layout;
    const double cw = layout.canvas.width, ch = layout.canvas.height;
    // Without a native window the screen's ratio is not known yet, so 2 is assumed.
    const double backing = window() && window()->windowHandle() ? devicePixelRatioF() : 2;
    BackdropKey key;
    key.background = shown.look.background;
    key.texture = shown.look.texture;
    key.layout = layout;
    key.pixels = backdropPixels(cw, ch, fitScale, backing);
    const auto& picture = document_.assets().picture;
    key.picture = picture ? picture->cacheKey() : 0;
    // The palette enters the key only where the background uses it, so palette changes leave other
    // backdrops valid.
    if (shown.look.background.kind == BrandBackground::Kind::matching) key.palette = document_.palette();
    if ((backdrop_ && backdrop_->first == key) || rendersBackdrop_) return;
    rendersBackdrop_ = true;
    ++backdropRenders_;
    QPointer<EditorCanvasView> self(this);
    // The worker gets copies of the key and the picture and reads nothing from the view or the
    // document, which may change while it paints.
    runInBackground([self, key, picture] {
        // Rounding can give a side of 0, and a QImage of that size would be null.
        const QSize pixels(std::max(key.pixels.width(), 1), std::max(key.pixels.height(), 1));
        QImage bitmap(pixels, QImage::Format_RGBA8888_Premultiplied);
        std::optional<QImage> made;
        if (!bitmap.isNull()) {
            bitmap.fill(Qt::transparent);
            QPainter painter(&bitmap);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setTransform(canvasTransform(key.layout, pixels));
            const Size size = key.layout.canvas;
            drawLookBackground(key.background, picture, key.palette, painter, size);
            drawTexture(key.texture, key.background, painter, size);
            // The last argument is bitmap pixels per canvas unit: 2400 pixels for a canvas 1600
            // wide give 1.5.
            drawContentShadow(key.layout, painter, pixels.width() / size.width);
            // Painting has to end before the bitmap is moved away, since the painter still refers
            // to it.
            painter.end();
            made = std::move(bitmap);
        }
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [self, key, made = std::move(made)] {
                if (!self) return;
                self->rendersBackdrop_ = false;
                // The key stored is the one the bitmap was made for, not the current one, so a
                // change during the render shows up as a mismatch on the next paint.
                if (made) self->backdrop_ = std::pair(key, *made);
                self->update();
            },
            Qt::QueuedConnection);
    });
}

// --- Gestures ---

void EditorCanvasView::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return QWidget::mousePressEvent(event);
    setFocus(Qt::MouseFocusReason);
    // An open text field is finished before the new gesture begins, so its text is added first and
    // openTextField finds no field still open.
    commitText();
    const QPointF p = toImage(event->position());
    dragStart_ = p;
    const double s = pointScale();
    switch (document_.tool()) {
    case EditorTool::select: {
        std::optional<Uuid> hit;
        const auto& marks = document_.state().annotations;
        const double grow = 8 / s;
        // Later marks are painted over earlier ones, so the search runs backwards and the topmost
        // mark under the pointer wins. The 8 points of slack, converted to image pixels, make thin
        // marks easier to hit.
        for (auto it = marks.rbegin(); it != marks.rend(); ++it)
            if (it->bounds(document_.measuring()).adjusted(-grow, -grow, grow, grow).contains(p)) {
                hit = it->id;
                break;
            }
        document_.setSelection(hit);
        // A zero offset means a mark is held and may be dragged; no offset means the press hit
        // nothing, and moves are then ignored.
        moveOffset_ = hit ? std::optional(QPointF(0, 0)) : std::nullopt;
        break;
    }
    case EditorTool::pen:
        // The stroke starts with the pressed point, so a click without a move already leaves a
        // draft that the release keeps.
        draft_ = Annotation{Uuid::random(), Annotation::Stroke{{p}}, document_.color(), document_.lineWidth()};
        break;
    case EditorTool::highlighter:
        draft_ = Annotation{Uuid::random(), Annotation::Highlight{{p}}, EditorColors::systemYellow, document_.lineWidth()};
        break;
    case EditorTool::text:
        openTextField(event->position(), p);
        break;
    case EditorTool::counter: {
        // A counter is complete on the press and is added at once. It leaves no draft, so the
        // release adds nothing more.
        const Annotation counter{Uuid::random(), Annotation::Counter{document_.nextCounterNumber(), p}, document_.color(),
                                 document_.lineWidth()};
        document_.edit([counter](EditorDocument::State& state) { state.annotations.push_back(counter); });
        break;
    }
    // The other tools start their draft on the first move, so a plain click with them makes
    // nothing.
    default:
        break;
    }
    update();
}

// Turns a drag into a band across the whole image, along the direction that was dragged further; a
// tie gives rows. The band is cut to the image: from y -20 to 300 in an image 1000 high it covers
// 0 to 300. A drag wholly outside gives a size of 0, which the release turns away.
Annotation EditorCanvasView::cutOutBand(const QPointF& a, const QPointF& q) const {
    const double w = document_.original().width(), h = document_.original().height();
    Annotation::CutOut band;
    if (std::abs(q.y() - a.y()) >= std::abs(q.x() - a.x())) {
        const double y = std::max(std::min(a.y(), q.y()), 0.0);
        band.rect = QRectF(0, y, w, std::max(std::min(std::max(a.y(), q.y()), h) - y, 0.0));
        band.columns = false;
    } else {
        const double x = std::max(std::min(a.x(), q.x()), 0.0);
        band.rect = QRectF(x, 0, std::max(std::min(std::max(a.x(), q.x()), w) - x, 0.0), h);
        band.columns = true;
    }
    return Annotation{Uuid::random(), band, EditorColors::systemRed, document_.lineWidth()};
}

void EditorCanvasView::mouseMoveEvent(QMouseEvent* event) {
    if (!dragStart_) return QWidget::mouseMoveEvent(event);
    const QPointF start = *dragStart_;
    const QPointF q = toImage(event->position());
    const QPointF d = q - start;
    // Width and height keep the sign of the drag, so they are negative when it runs left or down.
    const QRectF dragged(start, QSizeF(d.x(), d.y()));
    const auto make = [&](Annotation::Shape shape, QColor color, double lineWidth) {
        // The id is kept through the drag, so the draft stays the same mark while its shape is
        // replaced on each move.
        const Uuid id = draft_ ? draft_->id : Uuid::random();
        draft_ = Annotation{id, std::move(shape), std::move(color), lineWidth};
    };
    switch (document_.tool()) {
    case EditorTool::select:
        if (moveOffset_) moveOffset_ = d;
        break;
    case EditorTool::pen:
        if (draft_)
            if (auto* stroke = std::get_if<Annotation::Stroke>(&draft_->shape)) stroke->points.push_back(q);
        break;
    case EditorTool::highlighter:
        if (draft_)
            if (auto* line = std::get_if<Annotation::Highlight>(&draft_->shape)) line->points.push_back(q);
        break;
    case EditorTool::arrow: make(Annotation::Arrow{start, q}, document_.color(), document_.lineWidth()); break;
    case EditorTool::rectangle: make(Annotation::Rectangle{dragged}, document_.color(), document_.lineWidth()); break;
    case EditorTool::ellipse: make(Annotation::Ellipse{dragged}, document_.color(), document_.lineWidth()); break;
    case EditorTool::redact: make(Annotation::Redact{dragged}, document_.color(), document_.lineWidth()); break;
    case EditorTool::blur:
    case EditorTool::pixelate:
        // Only an outline while dragging: the treatment itself is made once, on release.
        make(Annotation::Rectangle{dragged}, EditorColors::secondaryLabel, std::max(document_.lineWidth() * 0.5, 1.0));
        break;
    case EditorTool::crop:
        if (const auto ratio = document_.cropRatio()) {
            // With a fixed ratio the width decides and the vertical movement gives only the
            // direction. At 16:9, a drag of -160 by -10 becomes -160 by -90.
            const double height = std::abs(d.x()) / *ratio;
            cropDraft_ = QRectF(start, QSizeF(d.x(), d.y() < 0 ? -height : height));
        } else {
            cropDraft_ = dragged;
        }
        break;
    case EditorTool::cutOut: draft_ = cutOutBand(start, q); break;
    case EditorTool::text:
    case EditorTool::counter: break;
    }
    update();
}

void EditorCanvasView::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return QWidget::mouseReleaseEvent(event);
    if (dragStart_) {
        const QPointF start = *dragStart_;
        const QPointF q = toImage(event->position());
        const QRectF r = QRectF(start, q).normalized();
        const double s = pointScale();
        // Measured on screen; the small allowance keeps a drag of exactly 3 points from rounding under.
        const bool tiny = r.width() * s < 3 - 1e-6 && r.height() * s < 3 - 1e-6;
        const auto append = [this](const Annotation& mark) {
            document_.edit([mark](EditorDocument::State& state) { state.annotations.push_back(mark); });
        };
        switch (document_.tool()) {
        case EditorTool::select:
            // A click that did not move the mark has a zero offset and makes no edit, which keeps
            // empty steps out of the undo history.
            if (const auto& selected = document_.selection(); selected && moveOffset_ && !moveOffset_->isNull()) {
                const QPointF offset = *moveOffset_;
                document_.edit([id = *selected, offset](EditorDocument::State& state) {
                    // The mark is looked up by id in the state being edited; when it is no longer
                    // there, nothing changes.
                    const auto it = std::ranges::find(state.annotations, id, &Annotation::id);
                    if (it != state.annotations.end()) *it = it->moved(offset.x(), offset.y());
                });
            }
            break;
        case EditorTool::blur:
            if (!tiny) append(Annotation{Uuid::random(), Annotation::Blur{r}, document_.color(), document_.lineWidth()});
            break;
        case EditorTool::pixelate:
            if (!tiny) append(Annotation{Uuid::random(), Annotation::Pixelate{r}, document_.color(), document_.lineWidth()});
            break;
        case EditorTool::crop:
            // The limit is 4 image pixels on each side, whatever the zoom, and the signs are
            // ignored because the draft may run left or down.
            if (cropDraft_ && std::abs(cropDraft_->width()) > 4 && std::abs(cropDraft_->height()) > 4)
                document_.cropTo(*cropDraft_);
            break;
        case EditorTool::cutOut: {
            // The band is reckoned anew from the release point and must be at least 2 image pixels
            // thick. A drag that missed the image ends here with a thickness of 0.
            const Annotation band = cutOutBand(start, q);
            const QRectF bounds = band.bounds(document_.measuring());
            if (bounds.width() >= 2 && bounds.height() >= 2) append(band);
            break;
        }
        default: {
            // Pen and highlighter keep a mere click as a dot; other drafts need a drag that is not
            // tiny.
            const bool keepsClicks = document_.tool() == EditorTool::pen || document_.tool() == EditorTool::highlighter;
            if (draft_ && (!tiny || keepsClicks)) append(*draft_);
            break;
        }
        }
    }
    // Cleared on each left release, whether or not something was added, so no part of a gesture
    // carries over into the next.
    dragStart_.reset();
    draft_.reset();
    moveOffset_.reset();
    cropDraft_.reset();
    update();
}

// --- Text entry ---

void EditorCanvasView::openTextField(const QPointF& widgetPoint, const QPointF& imagePoint) {
    auto* field = new QLineEdit(this);
    // The field's bottom-left corner sits at the click.
    field->setGeometry(int(std::round(widgetPoint.x())), int(std::round(widgetPoint.y())) - 24, 220, 24);
    QFont font = field->font();
    font.setPointSizeF(15);
    font.setWeight(QFont::DemiBold);
    field->setFont(font);
    field->setPlaceholderText(tr("Text", "Editor text placeholder"));
    // The field's object name carries the clicked image point as "x,y" for commitText to read
    // back. Image coordinates stay right when the window is resized during typing, and the
    // shortest decimals give back the exact doubles.
    field->setObjectName(QString::fromStdString(shortestDecimal(imagePoint.x()) + "," + shortestDecimal(imagePoint.y())));
    connect(field, &QLineEdit::returnPressed, this, &EditorCanvasView::commitText);
    field->show();
    field->setFocus(Qt::OtherFocusReason);
    textField_ = field;
}

void EditorCanvasView::commitText() {
    QLineEdit* field = textField_;
    if (!field) return;
    // Cleared before the edit and the focus change, so a call arriving during either returns above
    // and cannot add the text twice.
    textField_ = nullptr;
    const QString text = withoutOuterBlanks(field->text());
    std::vector<double> numbers;
    for (const QString& part : field->objectName().split(u','))
        if (const auto number = readDecimal(part.toStdString())) numbers.push_back(*number);
    // The mark needs both text and two readable coordinates; otherwise the field just closes.
    if (!text.isEmpty() && numbers.size() == 2) {
        const Annotation mark{Uuid::random(), Annotation::Text{text, QPointF(numbers[0], numbers[1])}, document_.color(),
                              document_.lineWidth()};
        document_.edit([mark](EditorDocument::State& state) { state.annotations.push_back(mark); });
    }
    field->hide();
    // Return calls this from the field's own signal, so the field must outlive the call and is
    // deleted later by the event loop.
    field->deleteLater();
    // Focus returns to the canvas so that undo and delete keys work again.
    setFocus(Qt::OtherFocusReason);
}

// --- Keys ---

void EditorCanvasView::keyPressEvent(QKeyEvent* event) {
    // Only these four modifiers are compared, so others, such as the keypad flag, cannot spoil the
    // exact matches below.
    const auto modifiers = event->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier | Qt::MetaModifier);
    // Caps Lock is no modifier here: Ctrl+Z undoes with it on, as everywhere on this desktop.
    if (event->key() == Qt::Key_Z) {
        if (modifiers == Qt::ControlModifier) {
            document_.undoManager().undo();
            return event->accept();
        }
        if (modifiers == (Qt::ControlModifier | Qt::ShiftModifier)) {
            document_.undoManager().redo();
            return event->accept();
        }
    }
    if (event->key() == Qt::Key_Backspace || event->key() == Qt::Key_Delete) {
        if (const auto selected = document_.selection()) {
            document_.edit(EditorDocument::removeAnnotation(*selected));
            // The selection is cleared after the removal, or it would go on naming a mark that is
            // gone.
            document_.setSelection(std::nullopt);
        }
        // Taken even with nothing selected, so the key does not travel on to a parent widget.
        return event->accept();
    }
    event->ignore();
    QWidget::keyPressEvent(event);
}

} // namespace orvane
