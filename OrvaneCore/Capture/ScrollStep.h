#pragma once

namespace orvane {

// What matching two frames of a scrolling capture found out.
class ScrollStep {
public:
    enum class Kind { moved, unchanged, unsure };

    // The content moved `rows` (1 or more) towards the top or left: row j of the new
    // frame shows what row j + rows of the previous frame showed.
    static ScrollStep moved(int rows) { return ScrollStep(Kind::moved, rows); }
    static ScrollStep unchanged() { return ScrollStep(Kind::unchanged, 0); }
    static ScrollStep unsure() { return ScrollStep(Kind::unsure, 0); }

    Kind kind() const { return kind_; }
    bool isMoved() const { return kind_ == Kind::moved; }
    // The shift of a move; 0 for the other cases.
    int shift() const { return shift_; }

    friend bool operator==(const ScrollStep&, const ScrollStep&) = default;

private:
    ScrollStep(Kind kind, int shift) : kind_(kind), shift_(shift) {}
    Kind kind_;
    int shift_;
};

} // namespace orvane
