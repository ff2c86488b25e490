#pragma once
#include "OrvaneCore/Capture/RowProfile.h"
#include "OrvaneCore/Capture/ScrollMatcher.h"
#include "OrvaneCore/Capture/ScrollStep.h"
#include "OrvaneCore/Capture/ScrollStitchPlan.h"

#include <QImage>

#include <mutex>
#include <optional>
#include <vector>

namespace orvane {

// Joins the frames of a scrolling capture into one long image. It finds the scroll axis
// itself, keeps only frames that moved the content and records in a plan which strip of
// each frame goes where. Frames are compared over the lines that carry content, so a narrow
// column of text in a wide region is followed as well as a full page; where the profiles cannot
// tell near-identical lines apart, the rows themselves, pixel for pixel, tell the shift. Every operation runs whole under one lock, so a preview is
// always drawn from a consistent plan.
class ScrollStitcher {
public:
    enum class Axis { vertical, horizontal };

    struct Progress {
        ScrollStep step = ScrollStep::unchanged();
        int frames = 0;
        int length = 0; // stitched length so far, in pixels along the axis
        std::optional<Axis> axis;
        bool isFull = false;
    };

    explicit ScrollStitcher(int maxLength) : maxLength_(maxLength) {}

    std::optional<Axis> currentAxis() const;
    // `expectedShift`, in pixels, is how far the wheel's clicks since the last frame kept should have
    // moved the page, when that is known; it only chooses among shifts that fit equally well.
    Progress add(const QImage& frame, std::optional<int> expectedShift = std::nullopt);
    // The stitched image at full size; a null image without frames.
    QImage image() const;
    // The stitched image scaled down (never up) so its length fits `largestLength`.
    QImage preview(int largestLength) const;
    Progress progress(const ScrollStep& step) const;
    QImage render(Axis axis, double scale) const;

    // The frame summarised along the axis (kProfileWidth gray samples per pixel row or column).
    static RowProfile profile(const QImage& image, Axis axis);
    // Each pixel row (column) of the frame at full resolution as one hash of its gray levels.
    static ScrollMatcher::RowSignatures signatures(const QImage& image, Axis axis);

private:
    Progress progressLocked(const ScrollStep& step) const;
    QImage renderLocked(Axis axis, double scale) const;
    void accept(const QImage& frame, Axis axis, int shift, int bottom);

    mutable std::mutex mutex_;
    int maxLength_;
    std::vector<QImage> frames_;
    std::optional<Axis> axis_;
    ScrollStitchPlan plan_;
};

} // namespace orvane
