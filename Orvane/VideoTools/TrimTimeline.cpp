/*
 * Draws a trim range with two handles and a playhead, and turns mouse positions into times. xAt
 * and timeAt convert between seconds and pixels with the same inset, so painting and hit testing
 * agree. A press near a handle starts a drag, which runs through moveHandle and setRange and then
 * asks for a seek; a press elsewhere only asks for the seek. The mouse never moves the playhead
 * directly: whoever handles seekRequested has to call setPosition.
 */
#include "Orvane/VideoTools/TrimTimeline.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace orvane {

namespace {

constexpr double grip = 10; // how near a handle a press takes it, in points
const QColor trimColour(255, 204, 0);

} // namespace

TrimTimeline::TrimTimeline(QWidget* parent) : QWidget(parent) {
    setMinimumHeight(44);
    setCursor(Qt::PointingHandCursor);
    setAccessibleName(tr("Trim range"));
}

// With a width of 628 the track is 600 wide, so 30 seconds of 60 lie at 14 + 0.5 * 600 = 314.
// Without a duration every time lies at the left end.
double TrimTimeline::xAt(double seconds, double duration, int width) {
    const double track = std::max(1, width - 2 * inset);
    return inset + (duration > 0 ? std::clamp(seconds / duration, 0.0, 1.0) : 0.0) * track;
}

double TrimTimeline::timeAt(double x, double duration, int width) {
    // The track counts as at least 1 wide, so a widget narrower than its two insets does not cause
    // a division by zero.
    const double track = std::max(1, width - 2 * inset);
    return std::clamp((x - inset) / track, 0.0, 1.0) * std::max(0.0, duration);
}

void TrimTimeline::setDuration(double seconds) {
    // A length that is infinite or not a number becomes 0, which turns off presses and leaves only
    // the bare track painted.
    duration_ = std::isfinite(seconds) ? std::max(0.0, seconds) : 0;
    start_ = 0;
    end_ = duration_;
    position_ = 0;
    update();
    emit rangeChanged(start_, end_);
}

void TrimTimeline::setRange(double start, double end) {
    // A recording shorter than the shortest stretch is kept whole: at 0.3 seconds the gap is 0.3,
    // so the range is 0 to 0.3. The start is settled first because the end's lower bound depends
    // on it: in a recording of 10 seconds, a start of 9.8 becomes 9.5 and the end 10.
    const double gap = std::min(shortest, duration_);
    start_ = std::clamp(start, 0.0, std::max(0.0, duration_ - gap));
    end_ = std::clamp(end, start_ + gap, duration_);
    update();
    emit rangeChanged(start_, end_);
}

void TrimTimeline::setPosition(double seconds) {
    position_ = seconds;
    update();
}

void TrimTimeline::mousePressEvent(QMouseEvent* event) {
    if (duration_ <= 0 || event->button() != Qt::LeftButton) return;
    const double x = event->position().x();
    const double toStart = std::abs(x - xAt(start_, duration_, width())), toEnd = std::abs(x - xAt(end_, duration_, width()));
    if (std::min(toStart, toEnd) <= grip) {
        // Handles that meet: the one on the side of the press moves.
        dragging_ = toStart < toEnd || (toStart == toEnd && x < xAt(start_, duration_, width())) ? Handle::start : Handle::end;
        // The handle jumps to the pointer at once, so a press without any movement can already
        // change the range.
        moveHandle(x);
        return;
    }
    emit seekRequested(timeAt(x, duration_, width()));
}

void TrimTimeline::mouseMoveEvent(QMouseEvent* event) {
    if (dragging_ != Handle::none) moveHandle(event->position().x());
}

void TrimTimeline::mouseReleaseEvent(QMouseEvent* event) {
    if (dragging_ != Handle::none) moveHandle(event->position().x());
    dragging_ = Handle::none;
}

void TrimTimeline::moveHandle(double x) {
    const double at = timeAt(x, duration_, width());
    // A start dragged too close to the end pushes the end along: with 2 to 5 of 10 seconds, a
    // start at 8 gives 8 to 8.5. An end dragged towards the start stops at the gap instead, here
    // 2.5.
    if (dragging_ == Handle::start) setRange(at, end_);
    else setRange(start_, std::max(at, start_ + std::min(shortest, duration_)));
    // The seek uses the time setRange settled on, not the pointer's, so the picture matches the
    // handle.
    emit seekRequested(dragging_ == Handle::start ? start_ : end_);
}

void TrimTimeline::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF track(inset, 8, width() - 2 * inset, height() - 16);
    painter.setPen(Qt::NoPen);
    painter.setBrush(palette().color(QPalette::Mid));
    painter.drawRoundedRect(track, 4, 4);
    if (duration_ <= 0) return;
    const double left = xAt(start_, duration_, width()), right = xAt(end_, duration_, width());
    // The stretch that is kept in the trim colour, framed by its two handles.
    const QRectF kept(left, track.top(), right - left, track.height());
    painter.setBrush(QColor(trimColour.red(), trimColour.green(), trimColour.blue(), 70));
    painter.drawRect(kept);
    painter.setPen(QPen(trimColour, 3));
    painter.setBrush(Qt::NoBrush);
    // The inset of 1.5 is half the pen's width, which keeps the stroke inside the kept stretch.
    painter.drawRoundedRect(kept.adjusted(1.5, 1.5, -1.5, -1.5), 3, 3);
    painter.setPen(Qt::NoPen);
    painter.setBrush(trimColour);
    painter.drawRoundedRect(QRectF(left - 5, track.top() - 4, 10, track.height() + 8), 3, 3);
    painter.drawRoundedRect(QRectF(right - 5, track.top() - 4, 10, track.height() + 8), 3, 3);
    // position_ is stored as given; xAt holds the playhead on the track when it lies outside the
    // recording.
    const double playhead = xAt(position_, duration_, width());
    painter.setPen(QPen(palette().color(QPalette::Text), 2));
    painter.drawLine(QPointF(playhead, 2), QPointF(playhead, height() - 2));
}

} // namespace orvane
