#pragma once
#include <cstdint>
#include <memory>

namespace orvane {

class X11Display;

// Whether another application may be dragging files with the left button, so that the strip can
// open itself to the drop. X11 has no drag pasteboard whose changes could be counted: a drag's
// source takes the XdndSelection, and XFixes reports each take from the moment the watch starts;
// but a source takes it only once the pointer meets a window that takes drops, which the strip is
// not while it lets the pointer through. So while the left button is down and nothing was taken
// since the buttons were last seen up, a drag may be on its way; once its source took the
// selection, it is a drag of files only when the source offers them (text/uri-list in its
// XdndTypeList; a source that lists no types there is taken at its word, and the drop refuses what
// is no file). Opening the strip to a held button that is no drag changes nothing: the press
// belongs to the window where it began until it is let go. The buttons are asked of the X server
// only after XInput2 reported a press or a release since they were last asked (at every question
// without XInput 2.2): a pointer at rest costs no round trip. Main thread only.
class OutsideFileDrag {
public:
    // On the default display; inert without an X server.
    static OutsideFileDrag& shared();
    explicit OutsideFileDrag(std::shared_ptr<X11Display> display);
    ~OutsideFileDrag();
    OutsideFileDrag(const OutsideFileDrag&) = delete;
    OutsideFileDrag& operator=(const OutsideFileDrag&) = delete;

    bool isActive();
    // How often the buttons were asked of the X server (a round trip each).
    std::uint64_t buttonQueries() const { return buttonQueries_; }

private:
    // Counts the selection's takes and learns whether a button was pressed or let go since last asked.
    void readEvents();
    bool offersFiles();

    std::shared_ptr<X11Display> display_;
    std::uint8_t fixesEvent_ = 0;
    std::uint32_t selection_ = 0;
    std::uint64_t takes_ = 0;
    std::uint64_t remembered_ = 0;
    // XInput2's opcode when raw presses and releases are selected; 0 when they are not.
    std::uint8_t inputOpcode_ = 0;
    bool buttonsKnown_ = false;
    std::uint16_t buttons_ = 0;
    std::uint64_t buttonQueries_ = 0;
};

} // namespace orvane
