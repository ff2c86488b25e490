/*
 * Shows one capture as a framed picture with a glow, a reflection and a caption. setLantern()
 * stores the capture and reload() asks the model for its picture, which comes back through a
 * callback that swaps it in, moves the control over it and asks for a new drawing. The card is
 * drawn into the pixmap body_, and paintEvent() copies that, faded and shrunk by the presence. A
 * change to what the body shows therefore has to go through redraw(); a bare update() would repeat
 * the old one.
 */
#include "Orvane/River/RiverCard.h"

#include "Orvane/Layers/SystemFonts.h"
#include "Orvane/River/RiverCardControl.h"
#include "Orvane/River/RiverModel.h"
#include "LayerKit/Geometry/RoundedRect.h"
#include "OrvaneCore/Layers/DurationText.h"
#include "OrvaneCore/Support/SkeletonDateText.h"

#include <QEnterEvent>
#include <QLinearGradient>
#include <QPainter>
#include <QPointer>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

namespace orvane {

namespace {

constexpr double pictureMaxWidth = 140, pictureMaxHeight = 100, pictureMinWidth = 40, pictureMinHeight = 30;
constexpr int placeholderWidth = 120, placeholderHeight = 90;
constexpr int framePadding = 5;
constexpr double pictureCorner = 6, frameCorner = 10;
constexpr double glowWidth = 190, glowHeight = 130, glowRadius = 80;
constexpr double gonePresenceScale = 0.85;
constexpr double reflectionPictureHeight = 22;

QColor white(double opacity) { return QColor::fromRgbF(1, 1, 1, float(opacity)); }

QColor glow(double opacity) {
    QColor colour = RiverCard::glowColour();
    colour.setAlphaF(float(opacity));
    return colour;
}

// An ellipse of the glow's colour fading to nothing at `radius` from its centre, drawn once for
// each size and pixel ratio: every card of a scroll shows the same two glows.
void drawGlow(QPainter& painter, const QRectF& ellipse, double opacity, double radius) {
    const qreal ratio = painter.device()->devicePixelRatioF();
    static std::map<std::tuple<double, double, double, double, qreal>, QImage> drawn;
    // A new key makes a null image, which is filled in below. Entries are never dropped, which
    // suits the two fixed sizes passed here, 190 × 130 and 130 × 16. The colour is not part of the
    // key, so it has to stay the same while the program runs.
    QImage& glowPicture = drawn[{ellipse.width(), ellipse.height(), opacity, radius, ratio}];
    if (glowPicture.isNull()) {
        glowPicture = QImage((ellipse.size() * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
        glowPicture.setDevicePixelRatio(ratio);
        glowPicture.fill(Qt::transparent);
        QPainter onto(&glowPicture);
        onto.setRenderHint(QPainter::Antialiasing);
        const QRectF local(QPointF(0, 0), ellipse.size());
        // The ellipse may be flatter than the gradient. At 130 × 16 with radius 60, the top edge
        // is 8 / 60 of the way through the fade and still bright, while the sides, 65 from the
        // centre, have faded out.
        QRadialGradient gradient(local.center(), radius);
        gradient.setColorAt(0, glow(opacity));
        gradient.setColorAt(1, glow(0));
        onto.setPen(Qt::NoPen);
        onto.setBrush(gradient);
        onto.drawEllipse(local);
    }
    painter.drawImage(ellipse.topLeft(), glowPicture);
}

} // namespace

RiverCard::RiverCard(RiverModel& model, QWidget* parent)
    : QWidget(parent), model_(model), control_(new RiverCardControl(model, this)) {
    setFixedSize(width, height);
    setAttribute(Qt::WA_Hover);
    revealTimer_.setSingleShot(true);
    revealTimer_.setInterval(revealDelayMs);
    connect(&revealTimer_, &QTimer::timeout, this, [this] {
        // The picture may have changed since the timer started, and reload() starts it without
        // looking whether there is anything to reveal.
        if (!hovering_ || !picture_ || !picture_->reveal) return;
        revealed_ = true;
        // The control is told whenever the picture on show changes, so that it holds the same one
        // the card draws.
        control_->configure(lantern_.id, shownImage());
        redraw();
    });
    // The epoch is part of the key in reload(), so a new one gets past the check there and asks
    // for the picture again.
    connect(&model_, &RiverModel::privacyEpochChanged, this, [this] { reload(); });
}

RiverCard::~RiverCard() {
    // Scrolled past before its picture came: the picture is not made at all.
    if (loading_) model_.dropThumbnail(lantern_.id);
}

// Fits the picture into 140 × 100 with its shape kept, enlarging small ones too, then raises each
// side to its minimum separately. 1920 × 1080 has s = 140 / 1920 and becomes 140 × 79. 2000 × 100
// would be 140 × 7 and is raised to 140 × 30, so drawPicture() crops it. Files and pictures of
// unknown or empty size get the placeholder's 120 × 90.
QSize RiverCard::pictureSize(const std::optional<QSize>& original, LanternKind kind) {
    if (!original || original->width() <= 0 || original->height() <= 0 || kind == LanternKind::file)
        return {placeholderWidth, placeholderHeight};
    const double w = original->width(), h = original->height();
    const double s = std::min(pictureMaxWidth / w, pictureMaxHeight / h);
    return QSizeF(std::max(w * s, pictureMinWidth), std::max(h * s, pictureMinHeight)).toSize();
}

// Groups of a month show the day and month, other groups the time; the dot appears only when there
// is an application name to follow it.
QString RiverCard::captionText(const Lantern& lantern, const RiverGroup::Period& period, const std::string& appName) {
    const Calendar calendar = Calendar::current();
    QString text = QString::fromStdString(period.kind() == RiverGroup::Period::Kind::month
                                              ? skeletonDateText(lantern.createdAt, "dMMM", calendar)
                                              : shortTimeText(lantern.createdAt, calendar));
    if (!appName.empty()) text += QStringLiteral(" · ") + QString::fromStdString(appName);
    return text;
}

void RiverCard::setLantern(const Lantern& lantern, const RiverGroup::Period& period,
                           const std::function<std::string(const std::string&)>& appName) {
    // A refresh hands every card its lantern again: one that did not change draws nothing anew.
    if (lantern == lantern_ && period == period_ && !caption_.isEmpty()) return;
    lantern_ = lantern;
    period_ = period;
    const std::string app = lantern.sourceApp && appName ? appName(*lantern.sourceApp) : std::string();
    caption_ = captionText(lantern, period, app);
    setToolTip(QString::fromStdString(lantern.fileURL.filename().string()));
    control_->configure(lantern_.id, shownImage());
    // Asks for a picture only if the identifier, the private mark or the epoch differs; for any
    // other change the redraw below is enough.
    reload();
    redraw();
}

void RiverCard::setSelected(bool selected) {
    if (selected_ == selected) return;
    selected_ = selected;
    redraw();
}

// The presence is applied while the body is copied, so animating it needs no new drawing of the
// body.
void RiverCard::setPresence(double presence) {
    presence_ = presence;
    update();
}

void RiverCard::redraw() {
    bodyDrawn_ = false;
    update();
}

// Decides which picture is on show, for the card, its reflection and the control alike. None means
// that no picture has come yet or that the model had none.
std::optional<QImage> RiverCard::shownImage() const {
    if (!picture_) return std::nullopt;
    if (revealed_ && picture_->reveal) return picture_->reveal;
    return picture_->thumbnail.image;
}

void RiverCard::reload() {
    // The epoch can change before the card has been given a capture; there is nothing to ask for
    // then.
    if (lantern_.fileURL.empty()) return;
    // Asked once per lantern, private mark and privacy epoch.
    const std::string key = lantern_.id.description() + (lantern_.isPrivate() ? "-true-" : "-false-") +
                            std::to_string(model_.privacyEpoch());
    if (key == loadedKey_) return;
    // Noted when asking, not when the answer comes, so a second call in between does not ask
    // twice. An answer without a picture is not asked for again either until the key changes.
    loadedKey_ = key;
    // Numbers the requests so that a late answer is dropped: if request 1 answers after request 2
    // went out, 1 is not 2, and loading_ stays set for the newer one.
    const std::uint64_t load = ++load_;
    loading_ = true;
    // The card may be gone before the answer comes.
    QPointer<RiverCard> self(this);
    model_.thumbnail(lantern_, [self, load](std::optional<RiverPicture> picture) {
        if (!self || self->load_ != load) return;
        self->loading_ = false;
        self->picture_ = std::move(picture);
        // A new picture starts covered, even if the pointer had revealed the one before it.
        self->revealed_ = false;
        // The frame's size follows the picture's original size, so the control has to move along
        // with the new picture.
        self->placeControl();
        self->control_->configure(self->lantern_.id, self->shownImage());
        self->redraw();
        // The pointer already resting on the card reveals the new picture after its pause.
        if (self->hovering_) self->revealTimer_.start();
    });
    placeControl();
}

// The frame stands on the lower edge of the picture area, centred across the card, with 5 points
// around the picture: 140 × 79 gives a frame of 150 × 89.
QRect RiverCard::frameRect() const {
    const QSize size = pictureSize(picture_ ? std::optional<QSize>(picture_->thumbnail.originalSize) : std::nullopt, lantern_.kind);
    const QSize framed = size + QSize(2 * framePadding, 2 * framePadding);
    return {(width - framed.width()) / 2, pictureAreaHeight - framed.height(), framed.width(), framed.height()};
}

void RiverCard::placeControl() { control_->setGeometry(frameRect().adjusted(framePadding, framePadding, -framePadding, -framePadding)); }

// Entering starts the pause if there is something to reveal; a picture still on its way starts it
// when it arrives. Leaving stops the pause and covers the picture at once. Both redraw, as the
// glow and the frame are stronger under the pointer.
void RiverCard::setHovering(bool hovering) {
    if (hovering_ == hovering) return;
    hovering_ = hovering;
    if (hovering_) {
        if (picture_ && picture_->reveal) revealTimer_.start();
    } else {
        revealTimer_.stop();
        if (revealed_) {
            revealed_ = false;
            control_->configure(lantern_.id, shownImage());
        }
    }
    redraw();
}

void RiverCard::enterEvent(QEnterEvent* event) {
    QWidget::enterEvent(event);
    setHovering(true);
}

void RiverCard::leaveEvent(QEvent* event) {
    QWidget::leaveEvent(event);
    setHovering(false);
}

// Draws past `target` when the shapes differ, so the caller has to set a clip first, as both the
// picture and the reflection do. Without an image it leaves a faint plain area.
void RiverCard::drawPicture(QPainter& painter, const QRectF& target) const {
    const auto image = shownImage();
    if (!image || image->isNull()) {
        painter.fillRect(target, white(0.06));
        return;
    }
    // Fills the frame with its shape kept; what overflows is cut equally on both sides.
    QSizeF drawn = QSizeF(image->size());
    drawn.scale(target.size(), Qt::KeepAspectRatioByExpanding);
    painter.drawImage(QRectF(target.center() - QPointF(drawn.width() / 2, drawn.height() / 2), drawn), *image);
}

void RiverCard::paintEvent(QPaintEvent*) {
    const qreal ratio = devicePixelRatioF();
    // A move to a screen with another pixel ratio needs a new body too, since the old pixmap has
    // the wrong number of pixels.
    if (!bodyDrawn_ || body_.devicePixelRatio() != ratio) drawBody(ratio);
    QPainter painter(this);
    if (presence_ < 1) {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.setOpacity(std::clamp(presence_, 0.0, 1.0));
        // A presence of 0.5 gives opacity 0.5 and scale 0.85 + 0.15 × 0.5 = 0.925.
        const double scale = gonePresenceScale + (1 - gonePresenceScale) * presence_;
        // The two shifts around the scaling make the card shrink towards its centre instead of its
        // top-left corner.
        painter.translate(width / 2.0, height / 2.0);
        painter.scale(scale, scale);
        painter.translate(-width / 2.0, -height / 2.0);
    }
    painter.drawPixmap(0, 0, body_);
}

void RiverCard::drawBody(qreal ratio) {
    // At ratio 2 the pixmap has twice the pixels each way; with the ratio set on it, everything
    // below can still count in points.
    body_ = QPixmap(QSize(width, height) * ratio);
    body_.setDevicePixelRatio(ratio);
    body_.fill(Qt::transparent);
    bodyDrawn_ = true;
    QPainter painter(&body_);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    const QRectF area(0, 0, width, pictureAreaHeight);
    // Set on the painter rather than passed to drawGlow(), so the three states share one stored
    // glow. It multiplies the glow's own 0.42: at rest 0.45 × 0.42 is about 0.19.
    const double glowOpacity = selected_ ? 1 : hovering_ ? 0.8 : 0.45;
    painter.save();
    painter.setOpacity(glowOpacity);
    drawGlow(painter, QRectF(area.center() - QPointF(glowWidth / 2, glowHeight / 2), QSizeF(glowWidth, glowHeight)), 0.42,
             glowRadius);
    painter.restore();

    const QRectF frame = frameRect();
    const QRectF picture = frame.adjusted(framePadding, framePadding, -framePadding, -framePadding);
    const QPainterPath framePath = layerkit::roundedRectPath(frame, frameCorner);
    painter.fillPath(framePath, white(hovering_ ? 0.26 : 0.2));
    painter.save();
    painter.setClipPath(layerkit::roundedRectPath(picture, pictureCorner));
    drawPicture(painter, picture);
    painter.restore();
    // Drawn after the picture's clip has ended, 5 points in from its left and lower edges.
    if (picture_ && picture_->thumbnail.duration) {
        const QFont font = SystemFonts::monospaced(9.5, QFont::DemiBold);
        const QString text = QString::fromStdString(formatDuration(*picture_->thumbnail.duration));
        const QFontMetricsF metrics(font);
        const QSizeF badge(metrics.horizontalAdvance(text) + 10, SystemFonts::lineHeight(font) + 2);
        const QRectF place(picture.left() + 5, picture.bottom() - 5 - badge.height(), badge.width(), badge.height());
        painter.fillPath(layerkit::roundedRectPath(place, 5), QColor::fromRgbF(0, 0, 0, 0.55f));
        painter.setFont(font);
        painter.setPen(Qt::white);
        painter.drawText(place, Qt::AlignCenter, text);
    }
    // A line is centred on its path, so moving in by half its width keeps it inside the frame:
    // 0.25 for this one, 1 for the selection ring.
    const QPainterPath inner = layerkit::roundedRectPath(frame.adjusted(0.25, 0.25, -0.25, -0.25), frameCorner);
    painter.strokePath(inner, QPen(white(0.3), 0.5));
    if (selected_) painter.strokePath(layerkit::roundedRectPath(frame.adjusted(1, 1, -1, -1), frameCorner), QPen(glowColour(), 2));

    // The reflection, as on water: a low glow and the picture upside down, fading downwards.
    const QRectF below(0, pictureAreaHeight, width, reflectionHeight);
    drawGlow(painter, QRectF(below.center().x() - 65, below.top() + 2, 130, 16), 0.32, 60);
    const QRectF mirrored(picture.left(), below.top() + 3, picture.width(), picture.height());
    // Just 22 points high, so it holds no more than the part of the picture nearest the water. It
    // is an image of its own because the fade below must not touch what is already on the card.
    QImage water((QSizeF(std::ceil(picture.width()), reflectionPictureHeight) * ratio).toSize(),
                 QImage::Format_ARGB32_Premultiplied);
    water.setDevicePixelRatio(ratio);
    water.fill(Qt::transparent);
    {
        // The block ends this painter before the image is drawn onto the card.
        QPainter reflection(&water);
        reflection.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
        // Together with the flip, this sends y to height − y: in a picture 79 high the lower edge
        // comes to the top, and the strip shows its rows from 79 up to 57.
        reflection.translate(0, picture.height());
        reflection.scale(1, -1);
        const QRectF local(0, 0, picture.width(), picture.height());
        reflection.setClipPath(layerkit::roundedRectPath(local, pictureCorner));
        drawPicture(reflection, local);
        // The fade is measured from the top of the strip, not in the flipped picture's
        // coordinates.
        reflection.resetTransform();
        // Keeps the picture and multiplies it by the mask's alpha, so the white itself is never
        // seen: full at the top, half at 11 points, nothing at 22.
        reflection.setCompositionMode(QPainter::CompositionMode_DestinationIn);
        QLinearGradient mask(0, 0, 0, reflectionPictureHeight);
        mask.setColorAt(0, Qt::white);
        mask.setColorAt(1, Qt::transparent);
        reflection.fillRect(QRectF(0, 0, std::ceil(picture.width()), reflectionPictureHeight), mask);
    }
    painter.save();
    painter.setOpacity(0.22);
    painter.drawImage(mirrored.topLeft(), water);
    painter.restore();

    const QFont font = SystemFonts::regular(11);
    painter.setFont(font);
    painter.setPen(white(0.6));
    // The caption gets the height left under the reflection; a text wider than the card ends in an
    // ellipsis.
    const QRectF line(0, below.bottom() + 2, width, height - below.bottom() - 2);
    painter.drawText(line, Qt::AlignHCenter | Qt::AlignTop, QFontMetricsF(font).elidedText(caption_, Qt::ElideRight, width));
}

} // namespace orvane
