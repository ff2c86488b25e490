/*
 * Measures how far each new frame has moved against the last one kept, and paints the strips named
 * by the plan into one long image. `add` crops both frames to their content, builds a coarse
 * profile and exact row hashes of each, and lets ScrollMatcher judge the step. Until a move is
 * found both axes are tried, vertical first; that move then fixes the axis for good. The frame
 * list and the plan grow together, because the plan's pieces refer to frames by index. The private
 * methods expect mutex_ to be held already: it is not recursive, so they must not call the public
 * ones that lock it.
 */
#include "OrvaneSystem/Capture/ScrollStitcher.h"

#include "OrvaneCore/Capture/ScrollMatcher.h"
#include "OrvaneCore/Editor/StitchPlanner.h"

#include <QColorSpace>
#include <QPainter>

#include <cmath>

namespace orvane {

namespace {

int lengthAlong(const QImage& image, ScrollStitcher::Axis axis) {
    return axis == ScrollStitcher::Axis::vertical ? image.height() : image.width();
}

// At least 1, since a side of 0 would make a null image: 300 pixels at a scale of 0.001 round to 0
// and become 1.
int roundedSize(double value) { return std::max(1, static_cast<int>(std::lround(value))); }

// Gray levels a line of the frame must span along the axis to carry content rather than background.
constexpr int contentContrast = 24;

// The lines across the axis (columns for a vertical scroll) that carry content in either frame: those
// that are not one flat colour from end to end. A narrow column of text in a wide region would
// otherwise be averaged into the background of each profile sample, and its movement lost.
std::pair<int, int> contentBand(const QImage& a, const QImage& b, ScrollStitcher::Axis axis) {
    const bool vertical = axis == ScrollStitcher::Axis::vertical;
    const int cross = vertical ? a.width() : a.height();
    // Sized from `a` alone, so both frames must have the same size, which `add` checks first. The
    // range runs over both frames together: a line flat at gray 40 in one and at 200 in the other
    // spans 160 and counts as content.
    std::vector<std::uint8_t> low(cross, 255), high(cross, 0);
    for (const QImage* frame : {&a, &b}) {
        const QImage gray = frame->convertToFormat(QImage::Format_Grayscale8);
        for (int y = 0; y < gray.height(); ++y) {
            const std::uint8_t* line = gray.constScanLine(y);
            for (int x = 0; x < gray.width(); ++x) {
                const int j = vertical ? x : y;
                low[j] = std::min(low[j], line[x]);
                high[j] = std::max(high[j], line[x]);
            }
        }
    }
    int first = 0, last = cross - 1;
    while (first < cross && high[first] - low[first] < contentContrast) ++first;
    while (last > first && high[last] - low[last] < contentContrast) --last;
    // With no content at all `first` runs up to `cross`, one past `last`, and the whole width is
    // compared.
    if (first > last) return {0, cross};
    // A little background either side keeps the edge of the text inside the profile's samples.
    const int margin = 4;
    return {std::max(0, first - margin), std::min(cross, last + 1 + margin)};
}

// Cuts only across the axis, so the length along it stays the same and a shift found in the band
// holds for the whole frame. A band that covers everything returns the frame itself, sharing its
// pixels.
QImage bandOf(const QImage& frame, std::pair<int, int> band, ScrollStitcher::Axis axis) {
    const auto [from, to] = band;
    if (axis == ScrollStitcher::Axis::vertical)
        return from == 0 && to == frame.width() ? frame : frame.copy(from, 0, to - from, frame.height());
    return from == 0 && to == frame.height() ? frame : frame.copy(0, from, frame.width(), to - from);
}

} // namespace

RowProfile ScrollStitcher::profile(const QImage& image, Axis axis) {
    const bool vertical = axis == Axis::vertical;
    const int length = vertical ? image.height() : image.width();
    if (image.isNull() || length <= 0) return {};
    // Only the side across the axis is resampled. One profile row stays one pixel line, so a shift
    // counted in rows is a shift in pixels.
    const QSize size = vertical ? QSize(kProfileWidth, length) : QSize(length, kProfileWidth);
    const QImage gray = image.convertToFormat(QImage::Format_Grayscale8)
                            .scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // A failed scaling gives an image of another size, which the loops below would read past.
    if (gray.size() != size) return {};
    RowProfile rows(length);
    for (int i = 0; i < length; ++i)
        for (int j = 0; j < kProfileWidth; ++j)
            rows[i][j] = vertical ? gray.constScanLine(i)[j] : gray.constScanLine(j)[i];
    return rows;
}

ScrollMatcher::RowSignatures ScrollStitcher::signatures(const QImage& image, Axis axis) {
    if (image.isNull()) return {};
    const QImage gray = image.convertToFormat(QImage::Format_Grayscale8);
    ScrollMatcher::RowSignatures rows;
    if (axis == Axis::vertical) {
        rows.reserve(gray.height());
        // Hashes the width, not the stored line: QImage pads lines to 4 bytes, so a line of 101
        // gray pixels takes 104, and the padding must not affect the hash.
        for (int y = 0; y < gray.height(); ++y)
            rows.push_back(StitchPlanner::rowSignature({gray.constScanLine(y), std::size_t(gray.width())}));
    } else {
        rows.reserve(gray.width());
        // A column is not contiguous in memory, so its pixels are gathered into one buffer, reused
        // for each column.
        std::vector<std::uint8_t> column(gray.height());
        for (int x = 0; x < gray.width(); ++x) {
            for (int y = 0; y < gray.height(); ++y) column[y] = gray.constScanLine(y)[x];
            rows.push_back(StitchPlanner::rowSignature(column));
        }
    }
    return rows;
}

std::optional<ScrollStitcher::Axis> ScrollStitcher::currentAxis() const {
    std::lock_guard lock(mutex_);
    return axis_;
}

ScrollStitcher::Progress ScrollStitcher::add(const QImage& frame, std::optional<int> expectedShift) {
    std::lock_guard lock(mutex_);
    // The first frame has nothing to be compared with. It is kept, but the axis stays open and the
    // plan is not started until something moves.
    if (frames_.empty()) {
        frames_.push_back(frame);
        return progressLocked(ScrollStep::unchanged());
    }
    // The comparison below needs equal sizes. The odd frame is not kept, so the next one is again
    // measured against the last kept.
    if (frame.size() != frames_.back().size()) return progressLocked(ScrollStep::unsure());

    std::vector<Axis> axes = axis_ ? std::vector<Axis>{*axis_} : std::vector<Axis>{Axis::vertical, Axis::horizontal};
    bool someUnsure = false;
    for (Axis axis : axes) {
        // Both frames are summarised over the same lines, so their profiles compare.
        const auto band = contentBand(frames_.back(), frame, axis);
        const QImage previousBand = bandOf(frames_.back(), band, axis), currentBand = bandOf(frame, band, axis);
        const RowProfile previous = profile(previousBand, axis);
        const RowProfile current = profile(currentBand, axis);
        const ScrollMatcher::RowSignatures previousRows = signatures(previousBand, axis);
        const ScrollMatcher::RowSignatures currentRows = signatures(currentBand, axis);
        // The clicks tell a shift only along the axis the page is known to move on.
        const ScrollMatcher::Registration registration{&previousRows, &currentRows,
                                                       axis_ ? expectedShift : std::nullopt};
        // Both edges keep their lines out of the match as fixed; the bottom one also goes to the
        // plan, through `accept`.
        const auto edges = ScrollMatcher::fixedEdges(previous, current, registration);
        const ScrollStep step = ScrollMatcher::match(previous, current, edges.top, edges.bottom, registration);
        if (step.isMoved()) {
            accept(frame, axis, step.shift(), edges.bottom);
            return progressLocked(step);
        }
        // One unsure axis outweighs an unchanged one: unchanged is reported only when every axis
        // tried says so.
        someUnsure = someUnsure || step.kind() == ScrollStep::Kind::unsure;
    }
    return progressLocked(someUnsure ? ScrollStep::unsure() : ScrollStep::unchanged());
}

void ScrollStitcher::accept(const QImage& frame, Axis axis, int shift, int bottom) {
    // The plan can start only now, as the first frame's length depends on the axis: 1200 by 800
    // pixels is 800 long vertically and 1200 horizontally. This must come before the new frame is
    // added, while back() is still the first.
    if (!axis_) {
        axis_ = axis;
        plan_.start(lengthAlong(frames_.back(), axis));
    }
    frames_.push_back(frame);
    plan_.append(lengthAlong(frame, axis), shift, bottom);
}

ScrollStitcher::Progress ScrollStitcher::progress(const ScrollStep& step) const {
    std::lock_guard lock(mutex_);
    return progressLocked(step);
}

ScrollStitcher::Progress ScrollStitcher::progressLocked(const ScrollStep& step) const {
    Progress result;
    result.step = step;
    result.frames = static_cast<int>(frames_.size());
    // Without an axis the height of the first frame stands in for the length.
    result.length = axis_ ? plan_.length() : (frames_.empty() ? 0 : frames_.front().height());
    result.axis = axis_;
    // This only reports the limit; `add` goes on accepting frames, so stopping is up to the
    // caller.
    result.isFull = result.length >= maxLength_;
    return result;
}

QImage ScrollStitcher::image() const {
    std::lock_guard lock(mutex_);
    if (frames_.empty()) return {};
    if (!axis_) return frames_.front();
    return renderLocked(*axis_, 1.0);
}

QImage ScrollStitcher::preview(int largestLength) const {
    std::lock_guard lock(mutex_);
    if (frames_.empty()) return {};
    if (!axis_) return frames_.front();
    // For a limit of 1500, a length of 6000 gives 0.25, while a length of 1000 would give 1.5 and
    // is held at 1. The inner max avoids dividing by zero.
    const double scale = std::min(static_cast<double>(largestLength) / std::max(plan_.length(), 1), 1.0);
    return renderLocked(*axis_, scale);
}

QImage ScrollStitcher::render(Axis axis, double scale) const {
    std::lock_guard lock(mutex_);
    return renderLocked(axis, scale);
}

QImage ScrollStitcher::renderLocked(Axis axis, double scale) const {
    if (frames_.empty()) return {};
    const bool vertical = axis == Axis::vertical;
    const QImage& first = frames_.front();
    const int cross = vertical ? first.width() : first.height();
    const int length = plan_.length();
    const QSize size = vertical ? QSize(roundedSize(cross * scale), roundedSize(length * scale))
                                : QSize(roundedSize(length * scale), roundedSize(cross * scale));
    QImage output(size, QImage::Format_ARGB32_Premultiplied);
    // An image too large to allocate comes out null, and so does the result.
    if (output.isNull()) return {};
    output.setColorSpace(first.colorSpace().isValid() ? first.colorSpace() : QColorSpace(QColorSpace::SRgb));
    output.fill(Qt::transparent);

    QPainter painter(&output);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, scale < 1);
    // Source mode replaces the pixels, alpha included, instead of blending them with the
    // transparent fill.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    // Counted in unscaled pixels and scaled at each use, so rounding does not build up: after a
    // strip of 101 lines at 0.25 the next starts at 25.25, not 25.
    int offset = 0;
    for (const auto& piece : plan_.pieces()) {
        const int u = piece.lines.count();
        if (u <= 0 || piece.frame < 0 || piece.frame >= static_cast<int>(frames_.size())) continue;
        const QImage& frame = frames_[piece.frame];
        // Strips take the frame's full extent across the axis; the content band serves the
        // comparison only.
        if (vertical)
            painter.drawImage(QRectF(0, offset * scale, frame.width() * scale, u * scale), frame,
                              QRectF(0, piece.lines.lower, frame.width(), u));
        else
            painter.drawImage(QRectF(offset * scale, 0, u * scale, frame.height() * scale), frame,
                              QRectF(piece.lines.lower, 0, u, frame.height()));
        offset += u;
    }
    painter.end();
    return output;
}

} // namespace orvane
