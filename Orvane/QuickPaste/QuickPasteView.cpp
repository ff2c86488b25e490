/*
 * Draws the numbered cards, animates them and turns keys and pointer moves into a selection, a
 * choice or a cancel. The animations are mere clocks that ask for a repaint; motionOf() works out
 * a card's place, scale and opacity from whichever clock is set. Painting and hit testing both go
 * through it, so a press finds a card where it is drawn, even in flight. Hovering feeds a pause
 * timer, the timer sets the revealed card, and a third clock fades that card's veil.
 */
#include "Orvane/QuickPaste/QuickPasteView.h"

#include "Orvane/QuickPaste/QuickPasteKeys.h"
#include "Orvane/QuickPaste/QuickPasteLayout.h"
#include "Orvane/Layers/SystemFonts.h"
#include "Orvane/Strip/Springs.h"
#include "Orvane/Strip/StripTheme.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>
#include <QTimer>
#include <QVariantAnimation>

#include <algorithm>

namespace orvane {

namespace {

constexpr double springTime = 0.6;  // the settling time of stiffness 170, damping 22
constexpr double stagger = 0.025;
constexpr double fadeTime = 0.12;
constexpr double closeTime = 0.16;
constexpr double chosenDelay = 0.05;
constexpr double revealDelay = 0.15;

// Counts from 0 to `seconds` at an even pace, calling `tick` on each new value. The caller starts
// it. It belongs to `parent` and stays after its end, so elapsed() can still read it.
QVariantAnimation* clock(QObject* parent, double seconds, std::function<void()> tick) {
    auto* animation = new QVariantAnimation(parent);
    animation->setStartValue(0.0);
    animation->setEndValue(seconds);
    animation->setDuration(int(seconds * 1000));
    QObject::connect(animation, &QVariantAnimation::valueChanged, parent, [tick = std::move(tick)] { tick(); });
    return animation;
}

// A clock that is not running counts as finished and gives its end value, which is what keeps the
// cards at rest once the opening is over. No clock gives 0.
double elapsed(const QVariantAnimation* animation) {
    if (!animation) return 0;
    return animation->state() == QAbstractAnimation::Running ? animation->currentValue().toDouble()
                                                              : animation->endValue().toDouble();
}

void drawPicture(QPainter& painter, const QImage& image, const QRectF& box) {
    // Aspect fill: the picture covers the box and is cut at its sides.
    const QSizeF size = QSizeF(image.size()).scaled(box.size(), Qt::KeepAspectRatioByExpanding);
    // Nothing is clipped here; the caller's clip hides the overflow. A 200 × 100 picture in a 60 ×
    // 60 box is drawn 120 × 60, with 30 too much on either side.
    const QRectF target(box.center() - QPointF(size.width() / 2, size.height() / 2), size);
    painter.drawImage(target, image);
}

} // namespace

struct QuickPasteView::Motion {
    QPointF centre;
    double scale = 1;
    double opacity = 1;
};

QuickPasteView::QuickPasteView(std::vector<QuickPasteItem> items, bool below, bool reduceMotion, QPointF cursor,
                               QWidget* parent)
    : QWidget(parent), items_(std::move(items)), cursor_(cursor), reduceMotion_(reduceMotion) {
    std::vector<double> aspects;
    for (const auto& item : items_) aspects.push_back(item.aspect);
    // Kept parallel to items_, as both are read with the same index. The panel's plate comes from
    // the same layout call, so the cards rest where the plate expects them.
    targets_ = QuickPasteLayout::targets(aspects, cursor_, below);
    setFixedSize(QuickPasteLayout::panelSize.toSize());
    setAttribute(Qt::WA_TranslucentBackground);
    // Without tracking, moves arrive only while a button is held, and hovering would neither
    // select nor reveal.
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(QCoreApplication::translate("QuickPasteView", "Quick paste: press 1 to %1").arg(items_.size()));
}

QuickPasteView::~QuickPasteView() = default;

QRectF QuickPasteView::cardRect(int index) const {
    const double width = QuickPasteLayout::cardWidth(items_[std::size_t(index)].aspect);
    const Motion motion = motionOf(index);
    const QSizeF size(width * motion.scale, QuickPasteLayout::cardHeight * motion.scale);
    return {motion.centre - QPointF(size.width() / 2, size.height() / 2), size};
}

std::optional<int> QuickPasteView::cardIndex(QPointF point) const {
    for (int i = int(items_.size()) - 1; i >= 0; --i)
        if (cardRect(i).contains(point)) return i;
    return std::nullopt;
}

// Closing takes precedence over opening; with neither, or with reduced motion, the card is at its
// target. `index` is not checked and must name a card.
QuickPasteView::Motion QuickPasteView::motionOf(int index) const {
    const QPointF target = targets_[std::size_t(index)];
    Motion motion{target, selected_ == index ? 1.06 : 1, 1};
    if (closing_) {
        // The selected card sets off 0.05 s after the others; until then the clamp holds its t at
        // 0.
        const double start = selected_ == index ? chosenDelay : 0;
        const double t = std::clamp((elapsed(closing_) - start) / closeTime, 0.0, 1.0);
        // Halfway through, t = 0.5 gives 0.25: the card has gone a quarter of the way to the
        // pointer and its opacity is 0.75.
        const double eased = t * t;  // ease-in
        motion.centre = target + (cursor_ - target) * eased;
        motion.scale = motion.scale + (0.3 - motion.scale) * eased;
        motion.opacity = 1 - eased;
    } else if (opening_ && !reduceMotion_) {
        const double t = elapsed(opening_) - stagger * index;
        // The card's turn has not come: the fourth one waits 3 × 0.025 = 0.075 s. It sits at the
        // pointer with opacity 0, and paintCard() skips it.
        if (t <= 0) return {cursor_, 0.3, 0};
        const double rest = solveDampedSpring(t, 1, 0, 170, 22, 1).position;  // 1 at the pointer, 0 at rest
        motion.centre = target + (cursor_ - target) * rest;
        // Runs from 0.3 at the pointer to 1 at rest, meeting the scale a waiting card has, so
        // nothing jumps at the start.
        motion.scale = 1 - 0.7 * rest;
        motion.opacity = std::min(t / fadeTime, 1.0);
    }
    return motion;
}

void QuickPasteView::animateIn() {
    if (reduceMotion_) {
        // The window's opacity is the panel's to fade.
        return;
    }
    // One stagger per card is added so that the last one still gets its full spring time: five
    // cards take 0.6 + 5 × 0.025 = 0.725 s.
    opening_ = clock(this, springTime + stagger * double(items_.size()), [this] { update(); });
    opening_->start();
}

void QuickPasteView::animateOut(std::function<void()> completion) {
    // A pause still running must not lift a veil while the cards fly away.
    delete revealTimer_;
    revealTimer_ = nullptr;
    if (reduceMotion_) {
        // Here the completion runs before this method returns; otherwise it comes after about 0.21
        // s, the time the late selected card needs.
        completion();
        return;
    }
    delete opening_;
    opening_ = nullptr;
    closing_ = clock(this, closeTime + chosenDelay, [this] { update(); });
    connect(closing_, &QVariantAnimation::finished, this, [completion = std::move(completion)] { completion(); });
    closing_->start();
}

void QuickPasteView::select(int index) {
    selected_ = index;
    update();
}

void QuickPasteView::setHovered(std::optional<int> index) {
    // Moves within one card end here and so do not restart its pause.
    if (index == hovered_) return;
    hovered_ = index;
    delete revealTimer_;
    revealTimer_ = nullptr;
    // The pointer has left the revealed card, so its veil falls back at once, without a pause.
    if (revealed_ && index != revealed_) setRevealed(std::nullopt);
    if (!index || !items_[std::size_t(*index)].reveal) return;
    revealTimer_ = new QTimer(this);
    revealTimer_->setSingleShot(true);
    connect(revealTimer_, &QTimer::timeout, this, [this, index] {
        if (hovered_ == index) setRevealed(index);
    });
    revealTimer_->start(int(revealDelay * 1000));
}

void QuickPasteView::setRevealed(std::optional<int> index) {
    const std::optional<int> previous = revealed_;
    revealed_ = index;
    // When covering, the card that fades is the one revealed until now. One fading card is enough:
    // covering takes 0.08 s, less than the 0.15 s pause before another can lift.
    fadingCard_ = index ? index : previous;
    delete veilFade_;
    // The veil lifts a little slower than it falls back.
    const double seconds = index ? 0.12 : 0.08;
    // The tick reads veilFade_, so the clock is started only after it has been assigned. A lift
    // runs 1 to 0: after 0.03 s of its 0.12, t is 0.25 and the veil's opacity 0.75.
    veilFade_ = clock(this, seconds, [this, seconds, lifting = index.has_value()] {
        const double t = elapsed(veilFade_) / seconds;
        veilOpacity_ = lifting ? 1 - t : t;
        update();
    });
    veilFade_->start();
}

void QuickPasteView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    for (int i = 0; i < int(items_.size()); ++i) paintCard(painter, i);
}

void QuickPasteView::paintCard(QPainter& painter, int index) const {
    const QuickPasteItem& item = items_[std::size_t(index)];
    const Motion motion = motionOf(index);
    if (motion.opacity <= 0) return;
    const double width = QuickPasteLayout::cardWidth(item.aspect);
    painter.save();
    painter.setOpacity(motion.opacity);
    // From here the origin is the card's centre, so scaling leaves the centre in place and the
    // badge and shadow scale along.
    painter.translate(motion.centre);
    painter.scale(motion.scale, motion.scale);
    const QRectF card(-width / 2, -QuickPasteLayout::cardHeight / 2, width, QuickPasteLayout::cardHeight);

    // A soft shadow 6 points under the card.
    for (int step = 0; step < 5; ++step) {
        // Five layers of 0.32 / 5 = 0.064 each overlap near the card and thin out away from it;
        // the last reaches 8 points further, with a corner of 19.
        QPainterPath shadow;
        shadow.addRoundedRect(card.translated(0, 6).adjusted(-step * 2, -step * 2, step * 2, step * 2), 11 + step * 2,
                              11 + step * 2);
        painter.fillPath(shadow, QColor::fromRgbF(0, 0, 0, 0.32f / 5));
    }
    QPainterPath plate;
    plate.addRoundedRect(card, 11, 11);
    painter.fillPath(plate, QColor::fromRgbF(0.13f, 0.13f, 0.13f, 0.92f));
    painter.strokePath(plate, QPen(QColor::fromRgbF(1, 1, 1, 0.35f), 0.5));

    const QRectF pictureBox = card.adjusted(4, 4, -4, -4);
    QPainterPath picture;
    picture.addRoundedRect(pictureBox, 7, 7);
    painter.save();
    painter.setClipPath(picture);
    painter.fillRect(pictureBox, QColor::fromRgbF(0.2f, 0.2f, 0.2f));
    // A card with a reveal picture has that at the bottom; its ordinary image goes on top, over a
    // grey ground, as the veil.
    const std::optional<QImage>& shown = item.reveal ? item.reveal : item.image;
    if (shown && !shown->isNull()) drawPicture(painter, *shown, pictureBox);
    if (item.reveal) {
        const double veil = fadingCard_ == index ? veilOpacity_ : (revealed_ == index ? 0 : 1);
        // setOpacity() replaces the painter's opacity rather than multiplying it, so the card's
        // own has to be counted in again.
        painter.setOpacity(motion.opacity * veil);
        painter.fillRect(pictureBox, QColor::fromRgbF(0.22f, 0.22f, 0.22f));
        if (item.image && !item.image->isNull()) drawPicture(painter, *item.image, pictureBox);
    }
    // Ends the picture's clip and the veil's opacity, which would otherwise cut and fade the ring
    // and the badge.
    painter.restore();

    if (selected_ == index) painter.strokePath(plate, QPen(StripTheme::warmLight(), 2));

    const QRectF badge(card.left() - 6, card.top() - 6, 18, 18);
    QPainterPath disc;
    disc.addRoundedRect(badge, 9, 9);
    painter.fillPath(disc, StripTheme::warmLight());
    painter.setPen(QColor(58, 34, 0));
    painter.setFont(SystemFonts::regular(11, QFont::Bold));
    painter.drawText(badge, Qt::AlignCenter, QString::number(index + 1));
    painter.restore();
}

void QuickPasteView::keyPressEvent(QKeyEvent* event) {
    // The key's meaning is decided in QuickPasteKey; `index` is read without a check below, so
    // choose and select must come with one.
    const QuickPasteKey key = QuickPasteKey::of(event->key(), selected_, int(items_.size()));
    switch (key.action) {
    case QuickPasteKey::Action::choose:
        // Selected before the callback, so that if it closes the picker this card is the one that
        // leaves last.
        select(*key.index);
        onChoose(items_[std::size_t(*key.index)].id);
        return;
    case QuickPasteKey::Action::cancel:
        onCancel();
        return;
    case QuickPasteKey::Action::select:
        select(*key.index);
        return;
    case QuickPasteKey::Action::ignore:
        return;
    case QuickPasteKey::Action::unhandled:
        // No card under that number, or a key the picker does not know.
        QApplication::beep();
        event->accept();
        return;
    }
}

void QuickPasteView::mouseMoveEvent(QMouseEvent* event) {
    const std::optional<int> card = cardIndex(event->position());
    // Moving off the cards keeps the selection.
    if (card) select(*card);
    // Passed on even when there is no card, so a revealed card is covered as soon as the pointer
    // is beside it.
    setHovered(card);
}

void QuickPasteView::leaveEvent(QEvent*) { setHovered(std::nullopt); }

void QuickPasteView::mousePressEvent(QMouseEvent* event) {
    // The choice is made on the press, not on the release.
    const std::optional<int> card = cardIndex(event->position());
    if (card) onChoose(items_[std::size_t(*card)].id);
    else onCancel();
}

} // namespace orvane
