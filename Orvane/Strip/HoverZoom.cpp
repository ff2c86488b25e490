/*
 * Turns a resting pointer into one floating preview at a time. hover() starts the wait, the timer
 * calls show(), and show() either presents a note straight away or has showPicture() make the
 * image on a background thread and come back to the main one. Both ways end in present(), which
 * builds the window and puts it in panel_. hide() undoes whatever stage has been reached, and
 * hover() calls it before it starts a new wait. generation_ ties the stages together: a picture
 * that comes back with an older number is dropped.
 */
#include "Orvane/Strip/HoverZoom.h"
#include "Orvane/Layers/WindowShape.h"

#include "Orvane/Notes/NoteRenderer.h"
#include "Orvane/Strip/FadeWindow.h"
#include "Orvane/Tools/BackgroundWork.h"
#include "OrvaneSystem/Desktop/MotionPreferences.h"
#include "OrvaneSystem/Desktop/X11Windows.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <QTextDocument>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace orvane {

namespace {

constexpr double fadeInSeconds = 0.16;
constexpr double fadeOutSeconds = 0.12;
// Handed to the renderer for clips of kind text only; the other kinds go through renderPlain,
// which takes no limit.
constexpr std::size_t zoomNoteLimit = 4000;

double rounded(double value) { return std::round(value); }

// The picture with rounded corners and a faint edge.
class PicturePreview final : public QWidget {
public:
    explicit PicturePreview(QImage image, QWidget* parent) : QWidget(parent), image_(std::move(image)) {}

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
        QPainterPath shape;
        shape.addRoundedRect(QRectF(rect()), 12, 12);
        painter.setClipPath(shape);
        painter.drawImage(QRectF(rect()), image_);
        // The clip comes off before the edge is drawn, or it would cut away the outer half of the
        // line around the corners.
        painter.setClipping(false);
        painter.setPen(QPen(QColor(255, 255, 255, 64), 0.5));
        painter.drawPath(shape);
    }

private:
    QImage image_;
};

// The copied text as a note on a popover-like card; what does not fit is cut at the bottom.
class NotePreview final : public QWidget {
public:
    NotePreview(const ClipText& clip, QWidget* parent) : QWidget(parent) {
        // Lightness runs from 0 to 255, so a window colour in the darker half counts as dark.
        const bool dark = palette().color(QPalette::Window).lightness() < 128;
        const QColor ink = palette().color(QPalette::WindowText);
        const NoteRenderer::Style style{15, ink, palette().color(QPalette::PlaceholderText),
                                        palette().color(QPalette::Link),
                                        QColor(ink.red(), ink.green(), ink.blue(), 15), dark, 1.4};
        document_ = clip.kind == ClipTextKind::text ? NoteRenderer::render(clip, style, zoomNoteLimit)
                                                    : NoteRenderer::renderPlain(clip.text, style);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QPainterPath shape;
        // Drawn in by half the pen's width of 0.5, so the whole edge line lies inside the widget.
        shape.addRoundedRect(QRectF(rect()).adjusted(0.25, 0.25, -0.25, -0.25), 14, 14);
        painter.fillPath(shape, palette().color(QPalette::Window));
        painter.setPen(QPen(palette().color(QPalette::Mid), 0.5));
        painter.drawPath(shape);
        // Margins of 18 at the sides and 16 above and below: a card of 520 × 380 leaves 484 × 348
        // for the text.
        const QRectF text(18, 16, width() - 36, height() - 32);
        // Lines wrap to the width the widget has now. The rectangle given to drawContents is in
        // the document's own coordinates, hence the translation first; it is what cuts off text
        // that runs too long.
        document_->setTextWidth(text.width());
        painter.translate(text.topLeft());
        document_->drawContents(&painter, QRectF(QPointF(), text.size()));
    }

private:
    std::unique_ptr<QTextDocument> document_;
};

} // namespace

// The prefix keeps a lantern and a text apart even if their ids read the same. showPicture()
// builds the lantern form itself, so the two must change together.
std::string HoverZoom::Subject::key() const {
    if (const auto* lantern = std::get_if<Lantern>(&value)) return "l" + lantern->id.description();
    return "c" + std::get<ClipText>(value).id.text();
}

HoverZoom::HoverZoom(PictureMaker makePicture) : makePicture_(std::move(makePicture)), pending_(new QTimer(this)) {
    pending_->setSingleShot(true);
    pending_->setInterval(delayMilliseconds);
    connect(pending_, &QTimer::timeout, this, [this] {
        if (waiting_) show(*waiting_, generation_);
    });
}

// The panel has no parent widget to delete it. One that is already fading out has left panel_ and
// is deleted by its own fade.
HoverZoom::~HoverZoom() { delete panel_.data(); }

void HoverZoom::setEnabled(bool enabled) {
    isEnabled_ = enabled;
    if (!enabled) hide();
}

bool HoverZoom::isWaiting() const { return pending_->isActive(); }

void HoverZoom::hover(const std::optional<Subject>& subject) {
    // Only a preview already on screen is kept. While shown_ is still empty, hovering the same
    // card again starts the wait over and discards a picture being made.
    if (subject && shown_ && subject->key() == *shown_) return;
    hide();
    if (!isEnabled_ || !subject) return;
    waiting_ = subject;
    subject_ = subject;
    pending_->start();
}

void HoverZoom::hide() {
    pending_->stop();
    waiting_.reset();
    subject_.reset();
    // Counted up even when there is no panel, because a picture may still be in the making.
    ++generation_;
    shown_.reset();
    if (!panel_) return;
    QPointer<QWidget> panel = panel_;
    // Let go before the fade, so the next preview can take panel_ while the old window is still
    // fading; the fade works on its own pointer.
    panel_.clear();
    fadeWindow(*panel, 0, int(fadeOutSeconds * 1000), [panel] {
        if (panel) panel->deleteLater();
    });
}

// With a visible frame of 1920 × 1080 at the origin and a card ending at 200, the room is 1080 −
// 200 − 48 = 832 and the band runs from 224 to 1056. For a card ending at 950 the room is only 82,
// so the height becomes 160 and the band starts at 896, over the card.
QRectF HoverZoom::band(const QRectF& visibleFrame, const QRectF& card) {
    const double room = visibleFrame.bottom() - card.bottom() - 48;
    const double height = room > 160 ? room : 160;
    return QRectF(visibleFrame.left() + 40, visibleFrame.bottom() - 24 - height, visibleFrame.width() - 80, height);
}

// One factor for both sides keeps the proportions. 4000 × 3000 pixels at scale 2 are 2000 × 1500
// points; in a band of 1840 × 832 the factors are 0.644 and 0.510, so the height decides and the
// result is 1021 × 765. Neither side of `pixels` may be zero, as both are divided by; null
// pictures are turned away before this is called.
QSizeF HoverZoom::pictureSize(QSize pixels, double scale, const QRectF& band) {
    const double width = pixels.width() / scale, height = pixels.height() / scale;
    const double f = std::min({1.0, 0.7 * band.width() / width, 0.92 * band.height() / height});
    return QSizeF(rounded(width * f), rounded(height * f));
}

QSizeF HoverZoom::noteSize(const QRectF& band) {
    return QSizeF(std::min(0.7 * band.width(), 520.0), std::min(0.92 * band.height(), 380.0));
}

// Only the position is rounded here; a fractional size is kept until present() rounds the whole
// rectangle.
QRectF HoverZoom::panelFrame(QSizeF size, const QRectF& visibleFrame, const QRectF& band) {
    return QRectF(rounded(visibleFrame.center().x() - size.width() / 2), rounded(band.center().y() - size.height() / 2),
                  size.width(), size.height());
}

void HoverZoom::show(const Subject& subject, int generation) {
    if (!isEnabled_ || isBlocked()) return;
    const auto card = cardFrame(subject);
    if (!card) return;
    QScreen* screen = QGuiApplication::screenAt(card->center().toPoint());
    if (!screen) screen = QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRectF visible = screen->availableGeometry();
    const QRectF area = band(visible, *card);
    if (const auto* lantern = std::get_if<Lantern>(&subject.value)) {
        // A lantern of another kind shows nothing: shown_ stays empty, while subject_ still names
        // the card.
        if (lantern->kind == LanternKind::image) showPicture(*lantern, *screen, area, generation);
        return;
    }
    const QSizeF size = noteSize(area);
    // The radius must match the corners NotePreview paints. The note is made without a parent
    // because present() gives it one, which then owns it.
    present(new NotePreview(std::get<ClipText>(subject.value), nullptr), 14, size, *screen, area);
    shown_ = subject.key();
}

void HoverZoom::showPicture(const Lantern& lantern, QScreen& screen, const QRectF& area, int generation) {
    const double scale = screen.devicePixelRatio();
    // Enough pixels for the largest size pictureSize() can return: in a band of 1840 × 832 at
    // scale 2 the limit is 2 × 1288 = 2576.
    const int maxPixels = int(scale * std::max(0.7 * area.width(), area.height()));
    QPointer<HoverZoom> self(this);
    QPointer<QScreen> heldScreen(&screen);
    const std::string key = "l" + lantern.id.description();
    auto make = makePicture_;
    const std::filesystem::path file = lantern.fileURL;
    // The work captures copies, since the lantern and the area are only references here and the
    // call returns before the picture is made.
    runInBackground([self, heldScreen, make, file, maxPixels, area, scale, key, generation] {
        std::optional<QImage> picture;
        try {
            // A missing maker, an empty result and a standard exception all leave `picture` empty,
            // and then no preview appears.
            picture = make ? make(file, maxPixels) : std::nullopt;
        } catch (const std::exception&) {
        }
        // Queued to the thread this object lives on, because widgets may only be made and changed
        // there.
        QMetaObject::invokeMethod(
            self.data(),
            [self, heldScreen, picture = std::move(picture), area, scale, key, generation] {
                // Things may have changed while the picture was made, so everything is asked
                // again: whether the screen is still there, whether a hide came in between, and
                // whether the hub blocks previews now.
                if (!self || !heldScreen || !picture || picture->isNull() || self->generation_ != generation ||
                    self->shown_ || self->isBlocked())
                    return;
                const QSizeF size = pictureSize(picture->size(), scale, area);
                self->present(new PicturePreview(*picture, nullptr), 12, size, *heldScreen, area);
                self->shown_ = key;
            },
            Qt::QueuedConnection);
    });
}

void HoverZoom::present(QWidget* content, double radius, QSizeF size, QScreen& screen, const QRectF& area) {
    // Letting input through keeps the panel from taking the pointer off the card when it opens
    // beneath it.
    auto* panel = new QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                                           Qt::WindowTransparentForInput | Qt::WindowDoesNotAcceptFocus);
    panel->setAttribute(Qt::WA_ShowWithoutActivating);
    panel->setAttribute(Qt::WA_TranslucentBackground);
    panel->setWindowTitle(QStringLiteral("Orvane preview"));
    panel->setGeometry(panelFrame(size, screen.availableGeometry(), area).toRect());
    cutToRoundedRectWithoutCompositor(*panel, radius);
    // The content is put in before the panel is shown: a child added to a visible widget would
    // stay hidden until shown itself.
    content->setParent(panel);
    content->setGeometry(panel->rect());
    // Clear before it is shown, so the panel does not flash at full strength before the fade in.
    panel->setWindowOpacity(0);
    // winId() creates the native window if there is none yet, so the request can be made before
    // the panel is shown.
    X11Windows::keepAboveOnEveryDesktop(static_cast<X11Windows::WindowID>(panel->winId()));
    panel->show();
    panel_ = panel;
    fadeWindow(*panel, 1, MotionPreferences::shared().reduceMotion() ? 0 : int(fadeInSeconds * 1000));
}

} // namespace orvane
