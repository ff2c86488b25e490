/*
 * Weighs a held left button against two cached facts: how often the XdndSelection was taken and
 * which buttons were last seen down. Each question first drains the queued X events, which raise
 * the count or mark the buttons stale, then asks for the buttons if they are stale, and only then
 * compares the count with the one remembered from a moment without buttons. If the count has
 * grown, the selection owner's type list decides. Without a display or XFixes the answer is no.
 */
#include "OrvaneSystem/Desktop/OutsideFileDrag.h"

#include "OrvaneSystem/Desktop/X11Display.h"

#include <xcb/xfixes.h>
#include <xcb/xinput.h>

#include <algorithm>
#include <cstdlib>

namespace orvane {

OutsideFileDrag& OutsideFileDrag::shared() {
    static OutsideFileDrag probe(X11Display::open());
    return probe;
}

OutsideFileDrag::OutsideFileDrag(std::shared_ptr<X11Display> display) : display_(std::move(display)) {
    if (!display_) return;
    xcb_connection_t* c = display_->connection();
    const xcb_query_extension_reply_t* fixes = xcb_get_extension_data(c, &xcb_xfixes_id);
    if (!fixes || !fixes->present) {
        display_.reset();
        return;
    }
    std::free(xcb_xfixes_query_version_reply(c, xcb_xfixes_query_version(c, 5, 0), nullptr));
    fixesEvent_ = fixes->first_event;
    selection_ = display_->atom("XdndSelection");
    xcb_xfixes_select_selection_input(c, display_->root(), selection_,
                                      XCB_XFIXES_SELECTION_EVENT_MASK_SET_SELECTION_OWNER);
    // The buttons change only with a press or a release of a device, which raw events report
    // whatever window the pointer is over, grabs included, and take from no one.
    const xcb_query_extension_reply_t* input = xcb_get_extension_data(c, &xcb_input_id);
    if (input && input->present) {
        auto* version = xcb_input_xi_query_version_reply(c, xcb_input_xi_query_version(c, 2, 2), nullptr);
        if (version && (version->major_version > 2 || version->minor_version >= 2)) {
            // The header's length of 1 counts the 32-bit mask words that must follow it directly
            // in memory, so both sit in one struct and are sent from the header's address.
            struct {
                xcb_input_event_mask_t head;
                std::uint32_t bits;
            } mask{{XCB_INPUT_DEVICE_ALL_MASTER, 1},
                   XCB_INPUT_XI_EVENT_MASK_RAW_BUTTON_PRESS | XCB_INPUT_XI_EVENT_MASK_RAW_BUTTON_RELEASE};
            xcb_input_xi_select_events(c, display_->root(), 1, &mask.head);
            inputOpcode_ = input->major_opcode;
        }
        std::free(version);
    }
    // xcb only queues requests and polling for events does not send them, so unflushed selections
    // could miss the first takes and presses.
    xcb_flush(c);
}

OutsideFileDrag::~OutsideFileDrag() = default;

void OutsideFileDrag::readEvents() {
    while (xcb_generic_event_t* event = xcb_poll_for_event(display_->connection())) {
        // The top bit only marks an event sent by another client; the rest is the type.
        const int type = event->response_type & ~0x80;
        if (type == fixesEvent_ + XCB_XFIXES_SELECTION_NOTIFY) ++takes_;
        else if (type == XCB_GE_GENERIC && reinterpret_cast<xcb_ge_generic_event_t*>(event)->extension == inputOpcode_)
            buttonsKnown_ = false;
        std::free(event);
    }
    if (!inputOpcode_) buttonsKnown_ = false;
}

bool OutsideFileDrag::offersFiles() {
    xcb_connection_t* c = display_->connection();
    auto* owner = xcb_get_selection_owner_reply(c, xcb_get_selection_owner(c, selection_), nullptr);
    const xcb_window_t source = owner ? owner->owner : xcb_window_t(XCB_WINDOW_NONE);
    std::free(owner);
    if (source == XCB_WINDOW_NONE) return false;
    const auto types = display_->cardinals(source, "XdndTypeList");
    if (!types) return true;
    return std::find(types->begin(), types->end(), display_->atom("text/uri-list")) != types->end();
}

bool OutsideFileDrag::isActive() {
    if (!display_ || display_->hasFailed()) return false;
    readEvents();
    if (!buttonsKnown_) {
        xcb_connection_t* c = display_->connection();
        auto* pointer = xcb_query_pointer_reply(c, xcb_query_pointer(c, display_->root()), nullptr);
        // A failed query counts as no button down and leaves the mask unknown, so the next
        // question asks again.
        buttons_ = pointer ? pointer->mask : 0;
        buttonsKnown_ = pointer != nullptr;
        std::free(pointer);
        ++buttonQueries_;
    }
    const std::uint16_t buttons = buttons_;
    constexpr std::uint16_t anyButton = XCB_KEY_BUT_MASK_BUTTON_1 | XCB_KEY_BUT_MASK_BUTTON_2 |
                                        XCB_KEY_BUT_MASK_BUTTON_3 | XCB_KEY_BUT_MASK_BUTTON_4 | XCB_KEY_BUT_MASK_BUTTON_5;
    // With 3 takes counted while all buttons are up, 3 is remembered; a press that leaves the
    // count at 3 may be a drag on its way, and a take that makes it 4 leaves the answer to
    // offersFiles. The baseline moves only when this runs with no button seen down.
    if (!(buttons & anyButton)) remembered_ = takes_;
    if (!(buttons & XCB_KEY_BUT_MASK_BUTTON_1)) return false;
    // A source takes the selection only once it meets a window that takes drops: until then the
    // held button may be a drag on its way.
    if (takes_ == remembered_) return true;
    return offersFiles();
}

} // namespace orvane
