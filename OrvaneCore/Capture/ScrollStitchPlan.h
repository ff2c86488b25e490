#pragma once
#include <vector>

namespace orvane {

// Which strip of each accepted scrolling-capture frame goes where in the stitched
// image: the pieces' strips laid one after the other along the scroll axis.
class ScrollStitchPlan {
public:
    // A half-open range lower ..< upper of pixel rows (columns on the horizontal axis).
    struct Lines {
        int lower = 0;
        int upper = 0;
        int count() const { return upper - lower; }
        bool isEmpty() const { return upper <= lower; }
        friend bool operator==(const Lines&, const Lines&) = default;
    };

    struct Piece {
        int frame = 0; // index into the stitcher's accepted frames
        Lines lines;
        friend bool operator==(const Piece&, const Piece&) = default;
    };

    const std::vector<Piece>& pieces() const { return pieces_; }

    // The plan becomes the whole of frame 0.
    void start(int length);
    // Adds the next frame, which moved by `shift` and shares `bottom` fixed rows with
    // the previous one: the previous footer is dropped, the rows that scrolled in and
    // the footer are taken from the new frame.
    void append(int length, int shift, int bottom);

    // The stitched image's length in pixels.
    int length() const;
    int frameCount() const;

    friend bool operator==(const ScrollStitchPlan&, const ScrollStitchPlan&) = default;

private:
    std::vector<Piece> pieces_;
};

} // namespace orvane
