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

namespace orvane {

namespace {

constexpr double pictureMaxWidth = 140, pictureMaxHeight = 100, pictureMinWidth = 40, pictureMinHeight = 30;
constexpr int placeholderWidth = 120, placeholderHeight = 90;
constexpr int framePadding = 5;
constexpr double pictureCorner = 6, frameCorner = 10;
constexpr double glowWidth = 190, glowHeight = 130, glowRadius = 80;
constexpr double gonePresenceScale = 0.85;

QColor white(double opacity) { return QColor::fromRgbF(1, 1, 1, float(opacity)); }

QColor glow(double opacity) {
    QColor colour = RiverCard::glowColour();
    colour.setAlphaF(float(opacity));
    return colour;
}

// An ellipse of the glow's colour fading to nothing at `radius` from its centre.
void drawGlow(QPainter& painter, const QRectF& ellipse, double opacity, double radius) {
    QRadialGradient gradient(ellipse.center(), radius);
    gradient.setColorAt(0, glow(opacity));
    gradient.setColorAt(1, glow(0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(gradient);
    painter.drawEllipse(ellipse);
}

} // namespace

RiverCard::RiverCard(RiverModel& model, QWidget* parent)
    : QWidget(parent), model_(model), control_(new RiverCardControl(model, this)) {
    setFixedSize(width, height);
    setAttribute(Qt::WA_Hover);
    revealTimer_.setSingleShot(true);
    revealTimer_.setInterval(revealDelayMs);
    connect(&revealTimer_, &QTimer::timeout, this, [this] {
        if (!hovering_ || !picture_ || !picture_->reveal) return;
        revealed_ = true;
        control_->configure(lantern_.id, shownImage());
        update();
    });
    connect(&model_, &RiverModel::privacyEpochChanged, this, [this] { reload(); });
}

QSize RiverCard::pictureSize(const std::optional<QSize>& original, LanternKind kind) {
    if (!original || original->width() <= 0 || original->height() <= 0 || kind == LanternKind::file)
        return {placeholderWidth, placeholderHeight};
    const double w = original->width(), h = original->height();
    const double s = std::min(pictureMaxWidth / w, pictureMaxHeight / h);
    return QSizeF(std::max(w * s, pictureMinWidth), std::max(h * s, pictureMinHeight)).toSize();
}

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
    const bool same = lantern == lantern_ && period == period_;
    lantern_ = lantern;
    period_ = period;
    if (!same || caption_.isEmpty()) {
        const std::string app = lantern.sourceApp && appName ? appName(*lantern.sourceApp) : std::string();
        caption_ = captionText(lantern, period, app);
        setToolTip(QString::fromStdString(lantern.fileURL.filename().string()));
    }
    control_->configure(lantern_.id, shownImage());
    reload();
    update();
}

void RiverCard::setSelected(bool selected) {
    if (selected_ == selected) return;
    selected_ = selected;
    update();
}

void RiverCard::setPresence(double presence) {
    presence_ = presence;
    update();
}

std::optional<QImage> RiverCard::shownImage() const {
    if (!picture_) return std::nullopt;
    if (revealed_ && picture_->reveal) return picture_->reveal;
    return picture_->thumbnail.image;
}

void RiverCard::reload() {
    if (lantern_.fileURL.empty()) return;
    // Asked once per lantern, private mark and privacy epoch.
    const std::string key = lantern_.id.description() + (lantern_.isPrivate() ? "-true-" : "-false-") +
                            std::to_string(model_.privacyEpoch());
    if (key == loadedKey_) return;
    loadedKey_ = key;
    const std::uint64_t load = ++load_;
    QPointer<RiverCard> self(this);
    model_.thumbnail(lantern_, [self, load](std::optional<RiverPicture> picture) {
        if (!self || self->load_ != load) return;
        self->picture_ = std::move(picture);
        self->revealed_ = false;
        self->placeControl();
        self->control_->configure(self->lantern_.id, self->shownImage());
        self->update();
        // The pointer already resting on the card reveals the new picture after its pause.
        if (self->hovering_) self->revealTimer_.start();
    });
    placeControl();
}

QRect RiverCard::frameRect() const {
    const QSize size = pictureSize(picture_ ? std::optional<QSize>(picture_->thumbnail.originalSize) : std::nullopt, lantern_.kind);
    const QSize framed = size + QSize(2 * framePadding, 2 * framePadding);
    return {(width - framed.width()) / 2, pictureAreaHeight - framed.height(), framed.width(), framed.height()};
}

void RiverCard::placeControl() { control_->setGeometry(frameRect().adjusted(framePadding, framePadding, -framePadding, -framePadding)); }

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
    update();
}

void RiverCard::enterEvent(QEnterEvent* event) {
    QWidget::enterEvent(event);
    setHovering(true);
}

void RiverCard::leaveEvent(QEvent* event) {
    QWidget::leaveEvent(event);
    setHovering(false);
}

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
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    if (presence_ < 1) {
        painter.setOpacity(std::clamp(presence_, 0.0, 1.0));
        const double scale = gonePresenceScale + (1 - gonePresenceScale) * presence_;
        painter.translate(width / 2.0, height / 2.0);
        painter.scale(scale, scale);
        painter.translate(-width / 2.0, -height / 2.0);
    }
    const QRectF area(0, 0, width, pictureAreaHeight);
    const double glowOpacity = selected_ ? 1 : hovering_ ? 0.8 : 0.45;
    painter.save();
    painter.setOpacity(painter.opacity() * glowOpacity);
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
    const QPainterPath inner = layerkit::roundedRectPath(frame.adjusted(0.25, 0.25, -0.25, -0.25), frameCorner);
    painter.strokePath(inner, QPen(white(0.3), 0.5));
    if (selected_) painter.strokePath(layerkit::roundedRectPath(frame.adjusted(1, 1, -1, -1), frameCorner), QPen(glowColour(), 2));

    // The reflection, as on water: a low glow and the picture upside down, fading downwards.
    const QRectF below(0, pictureAreaHeight, width, reflectionHeight);
    drawGlow(painter, QRectF(below.center().x() - 65, below.top() + 2, 130, 16), 0.32, 60);
    const QRectF mirrored(picture.left(), below.top() + 3, picture.width(), picture.height());
    QImage water(QSize(int(std::ceil(picture.width())), 22), QImage::Format_ARGB32_Premultiplied);
    water.fill(Qt::transparent);
    {
        QPainter reflection(&water);
        reflection.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
        reflection.translate(0, picture.height());
        reflection.scale(1, -1);
        const QRectF local(0, 0, picture.width(), picture.height());
        reflection.setClipPath(layerkit::roundedRectPath(local, pictureCorner));
        drawPicture(reflection, local);
        reflection.resetTransform();
        reflection.setCompositionMode(QPainter::CompositionMode_DestinationIn);
        QLinearGradient mask(0, 0, 0, water.height());
        mask.setColorAt(0, Qt::white);
        mask.setColorAt(1, Qt::transparent);
        reflection.fillRect(water.rect(), mask);
    }
    painter.save();
    painter.setOpacity(painter.opacity() * 0.22);
    painter.drawImage(mirrored.topLeft(), water);
    painter.restore();

    const QFont font = SystemFonts::regular(11);
    painter.setFont(font);
    painter.setPen(white(0.6));
    const QRectF line(0, below.bottom() + 2, width, height - below.bottom() - 2);
    painter.drawText(line, Qt::AlignHCenter | Qt::AlignTop, QFontMetricsF(font).elidedText(caption_, Qt::ElideRight, width));
}

} // namespace orvane
