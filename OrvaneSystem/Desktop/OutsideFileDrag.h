#pragma once
#include <cstdint>
#include <memory>

namespace orvane {

class X11Display;

// Whether another application is dragging files with the left button, so that the strip can open
// itself to the drop. X11 has no drag pasteboard whose changes could be counted: every drag begins
// with its source taking the XdndSelection, and XFixes reports each take from the moment the watch
// starts. The count of takes is remembered whenever it is asked with no button down; a drag is
// under way while the left button is down, the count has moved on since, and the source offers files (text/uri-list in its XdndTypeList; a
// source that lists no types there is taken at its word, and the drop refuses what is no file).
// Main thread only.
class OutsideFileDrag {
public:
    // On the default display; inert without an X server.
    static OutsideFileDrag& shared();
    explicit OutsideFileDrag(std::shared_ptr<X11Display> display);
    ~OutsideFileDrag();
    OutsideFileDrag(const OutsideFileDrag&) = delete;
    OutsideFileDrag& operator=(const OutsideFileDrag&) = delete;

    bool isActive();

private:
    void countTakes();
    bool offersFiles();

    std::shared_ptr<X11Display> display_;
    std::uint8_t fixesEvent_ = 0;
    std::uint32_t selection_ = 0;
    std::uint64_t takes_ = 0;
    std::uint64_t remembered_ = 0;
};

} // namespace orvane
