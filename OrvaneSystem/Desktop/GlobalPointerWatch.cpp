/*
 * Listens on an X connection of its own for raw input on the root window and turns it into click,
 * motion, scroll, held-button and workspace callbacks. The constructor selects the events first,
 * then learns the scroll axes, then starts a socket notifier whose signal drains the queue in
 * readEvents. Wheel presses and smooth-axis motion take separate paths that meet in scrolled,
 * where one single-shot timer shapes them into gestures. A second source, a native event filter on
 * Qt's connection, feeds the same motion callback.
 */
#include "OrvaneSystem/Desktop/GlobalPointerWatch.h"

#include "OrvaneSystem/Desktop/X11Display.h"
#include "OrvaneSystem/Log/AppLog.h"

#include <QAbstractNativeEventFilter>
#include <QGuiApplication>
#include <QSocketNotifier>
#include <QTimer>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xinput.h>

#include <cstdlib>

namespace orvane {

namespace {

// Joins the 32.32 fixed-point halves: integral 1 with frac 2147483648 gives 1.5. The integral part
// carries the sign and the fraction is added upwards, so -1.5 arrives as -2 and one half.
double value(const xcb_input_fp3232_t& fixed) { return fixed.integral + fixed.frac / 4294967296.0; }

// The pointer's events on this application's own windows, as Qt's connection receives them: the
// crossings and motions of a warp over them, which make no raw motion.
class OwnWindowsPointer final : public QAbstractNativeEventFilter {
public:
    // Needs a living application object, since the filter is installed on it at once. An opcode of
    // 0 means Qt's connection has no XInput, and then just the core events count.
    OwnWindowsPointer(std::uint8_t inputOpcode, std::function<void()> moved)
        : inputOpcode_(inputOpcode), moved_(std::move(moved)) {
        QCoreApplication::instance()->installNativeEventFilter(this);
    }
    ~OwnWindowsPointer() override {
        // The application object may be gone before this filter is, so it is asked for again.
        if (QCoreApplication* application = QCoreApplication::instance()) application->removeNativeEventFilter(this);
    }

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override {
        if (eventType != "xcb_generic_event_t") return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        // The top bit marks an event sent by another client; masking it off leaves the plain type.
        switch (event->response_type & 0x7f) {
        case XCB_MOTION_NOTIFY:
        case XCB_ENTER_NOTIFY:
        case XCB_LEAVE_NOTIFY: moved_(); break;
        case XCB_GE_GENERIC: {
            const auto* generic = reinterpret_cast<const xcb_ge_generic_event_t*>(event);
            // Extension events share one response type, and their event_type numbers have meaning
            // only within the extension named by the opcode, so both are compared.
            if (inputOpcode_ && generic->extension == inputOpcode_ &&
                (generic->event_type == XCB_INPUT_MOTION || generic->event_type == XCB_INPUT_ENTER ||
                 generic->event_type == XCB_INPUT_LEAVE))
                moved_();
            break;
        }
        default: break;
        }
        // False lets Qt go on handling the event: the filter listens and consumes nothing.
        return false;
    }

private:
    std::uint8_t inputOpcode_;
    std::function<void()> moved_;
};

} // namespace

GlobalPointerWatch::GlobalPointerWatch(std::function<void()> onClick, std::function<void(const GlobalScroll&)> onScroll,
                                       std::function<void()> onMotion, std::function<void()> onWorkspaceChange,
                                       const std::string& display)
    : display_(X11Display::open(display)), onClick_(std::move(onClick)), onScroll_(std::move(onScroll)),
      onMotion_(std::move(onMotion)), onWorkspaceChange_(std::move(onWorkspaceChange)) {
    // Returning here leaves notifier_ null, which is what isAvailable reports; no timer, axis or
    // event filter is set up either.
    if (!display_ || !selectRawEvents()) {
        logNotice("Clicks and swipes at the top of the screen are not seen: the X server offers no XInput 2.2");
        return;
    }
    learnScrollAxes();
    gestureEnd_ = std::make_unique<QTimer>();
    // Each scroll step restarts this timer, so it fires once, 150 ms after the last one. Steps at
    // 0, 100 and 200 ms make one gesture that ends at 350 ms.
    gestureEnd_->setSingleShot(true);
    gestureEnd_->setInterval(gestureGap);
    // The closing event has no travel and repeats the precision of the gesture's last step, kept
    // in gesturePrecise_ for this purpose.
    QObject::connect(gestureEnd_.get(), &QTimer::timeout, [this] {
        if (onScroll_) onScroll_({GlobalScroll::Phase::ended, gesturePrecise_, false, 0, 0});
    });
    notifier_ = std::make_unique<QSocketNotifier>(xcb_get_file_descriptor(display_->connection()), QSocketNotifier::Read);
    // The queued first read below has the notifier as its context, so it is dropped if the watch
    // is destroyed before the event loop runs it.
    QObject::connect(notifier_.get(), &QSocketNotifier::activated, [this] { readEvents(); });
    // Events that came in with the replies above wait in the connection's queue, not the socket.
    QMetaObject::invokeMethod(notifier_.get(), [this] { readEvents(); }, Qt::QueuedConnection);
    if (onMotion_) followOwnWindows();
}

void GlobalPointerWatch::followOwnWindows() {
    // Under another platform, or with no GUI application, there is no X11 interface; the watch
    // then goes on with raw motion alone.
    const auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!x11 || !x11->connection()) return;
    // Qt asked for the extension as it started: its answer is kept, and this asks the server nothing.
    const xcb_query_extension_reply_t* input = xcb_get_extension_data(x11->connection(), &xcb_input_id);
    // Held as shared_ptr<void>, which remembers how to delete the real type, so the header need
    // not know the class. The callback calls onMotion_ unchecked because the constructor comes
    // here only when it is set.
    ownWindows_ = std::make_shared<OwnWindowsPointer>(input && input->present ? input->major_opcode : 0,
                                                      [this] { onMotion_(); });
}

// Defined here, where QTimer and QSocketNotifier are complete types, as unique_ptr needs to delete
// them. Members go in reverse order of declaration, so the notifier is gone before the watch lets
// go of display_.
GlobalPointerWatch::~GlobalPointerWatch() = default;

bool GlobalPointerWatch::selectRawEvents() {
    auto* connection = display_->connection();
    const xcb_query_extension_reply_t* extension = xcb_get_extension_data(connection, &xcb_input_id);
    if (!extension || !extension->present) return false;
    // Kept for readEvents, which recognises XInput's events by this number; the server assigns it,
    // so it cannot be a constant.
    opcode_ = extension->major_opcode;
    // A client has to announce its XInput version before it uses the version 2 requests. The reply
    // is malloc'ed by xcb and freed by the caller, and may be null.
    auto* version = xcb_input_xi_query_version_reply(connection, xcb_input_xi_query_version(connection, 2, 2), nullptr);
    const bool recent = version && (version->major_version > 2 || version->minor_version >= 2);
    std::free(version);
    if (!recent) return false;
    // The request expects the mask words directly behind the header, so both sit in one struct;
    // the 1 in the header is the number of 32-bit words that follow.
    struct {
        xcb_input_event_mask_t head;
        std::uint32_t bits;
    } mask{{XCB_INPUT_DEVICE_ALL_MASTER, 1},
           XCB_INPUT_XI_EVENT_MASK_RAW_BUTTON_PRESS | XCB_INPUT_XI_EVENT_MASK_RAW_BUTTON_RELEASE |
               XCB_INPUT_XI_EVENT_MASK_RAW_MOTION};
    xcb_input_xi_select_events(connection, display_->root(), 1, &mask.head);
    currentDesktopAtom_ = display_->atom("_NET_CURRENT_DESKTOP");
    // Our own event mask on the root: other clients' selections are untouched.
    const std::uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
    // Property changes on the root bring the news of _NET_CURRENT_DESKTOP, which readEvents picks
    // out by its atom.
    xcb_change_window_attributes(connection, display_->root(), XCB_CW_EVENT_MASK, &events);
    // Neither selection waits for a reply, so they could otherwise stay in xcb's output buffer.
    xcb_flush(connection);
    return true;
}

void GlobalPointerWatch::learnScrollAxes() {
    auto* connection = display_->connection();
    // Asks for all devices, not just the masters: rawMotion looks axes up by the source device of
    // an event. This runs once, at construction.
    auto* reply = xcb_input_xi_query_device_reply(connection,
                                                  xcb_input_xi_query_device(connection, XCB_INPUT_DEVICE_ALL), nullptr);
    if (!reply) return;
    for (auto device = xcb_input_xi_query_device_infos_iterator(reply); device.rem; xcb_input_xi_device_info_next(&device)) {
        for (auto kind = xcb_input_xi_device_info_classes_iterator(device.data); kind.rem;
             xcb_input_device_class_next(&kind)) {
            if (kind.data->type != XCB_INPUT_DEVICE_CLASS_TYPE_SCROLL) continue;
            const auto* scroll = reinterpret_cast<const xcb_input_scroll_class_t*>(kind.data);
            const double increment = value(scroll->increment);
            // An increment of 0 becomes 1, because rawMotion divides by it.
            axes_[device.data->deviceid].push_back(
                {scroll->number, increment != 0 ? increment : 1, scroll->scroll_type == XCB_INPUT_SCROLL_TYPE_HORIZONTAL});
        }
    }
    std::free(reply);
}

void GlobalPointerWatch::readEvents() {
    // Drains the queue completely: xcb may take several events off the socket in one read, and the
    // notifier would not fire again for those already buffered. Each event is owned here and freed
    // at the end of its turn.
    while (xcb_generic_event_t* event = xcb_poll_for_event(display_->connection())) {
        if ((event->response_type & 0x7f) == XCB_PROPERTY_NOTIFY) {
            const auto* change = reinterpret_cast<const xcb_property_notify_event_t*>(event);
            if (change->atom == currentDesktopAtom_ && onWorkspaceChange_) onWorkspaceChange_();
        } else if ((event->response_type & 0x7f) == XCB_GE_GENERIC) {
            const auto* generic = reinterpret_cast<const xcb_ge_generic_event_t*>(event);
            if (generic->extension == opcode_) {
                if (generic->event_type == XCB_INPUT_RAW_BUTTON_PRESS) {
                    // The held state is updated first, so onButtons hears of a press before
                    // onClick does.
                    rawButton(event, true);
                    buttonPressed(event);
                } else if (generic->event_type == XCB_INPUT_RAW_BUTTON_RELEASE) {
                    rawButton(event, false);
                } else if (generic->event_type == XCB_INPUT_RAW_MOTION) {
                    rawMotion(event);
                }
            }
        }
        std::free(event);
    }
}

void GlobalPointerWatch::buttonPressed(const void* event) {
    const auto* raw = static_cast<const xcb_input_raw_button_press_event_t*>(event);
    // Left and right presses are taken before the emulated flag is looked at, so an emulated click
    // still counts as a click.
    if (raw->detail == 1 || raw->detail == 3) {
        if (onClick_) onClick_();
        return;
    }
    // Presses made up from a smooth axis were counted as its motion.
    if (raw->flags & XCB_INPUT_POINTER_EVENT_FLAGS_POINTER_EMULATED) return;
    // Buttons 4 and 5 turn the wheel away from and towards the user, 6 and 7 tilt it left and right.
    switch (raw->detail) {
    case 4: scrolled(-pointsPerStep, 0, false); break;
    case 5: scrolled(pointsPerStep, 0, false); break;
    case 6: scrolled(0, -pointsPerStep, false); break;
    case 7: scrolled(0, pointsPerStep, false); break;
    default: break;
    }
}

void GlobalPointerWatch::rawButton(const void* event, bool pressed) {
    const auto* raw = static_cast<const xcb_input_raw_button_press_event_t*>(event);
    // Only the change between nothing held and something held is handed on. Pressing 1, then 3,
    // then releasing both calls onButtons with true at the first press and false at the last
    // release. Erasing a button that was never recorded changes nothing.
    const bool wasHeld = !held_.empty();
    if (pressed) held_.emplace(raw->sourceid, raw->detail);
    else held_.erase({raw->sourceid, raw->detail});
    if (onButtons_ && wasHeld != !held_.empty()) onButtons_(!held_.empty());
}

void GlobalPointerWatch::rawMotion(const void* event) {
    // Comes before the filters below, so emulated motion and motion from devices without scroll
    // axes are reported too.
    if (onMotion_) onMotion_();
    // Raw motion has the same layout as a raw button press in xcb, so its struct and accessors
    // serve for both.
    const auto* raw = static_cast<const xcb_input_raw_button_press_event_t*>(event);
    // Motion X makes up on a smooth axis from a wheel button was counted as the button's press.
    if (raw->flags & XCB_INPUT_POINTER_EVENT_FLAGS_POINTER_EMULATED) return;
    const auto axes = axes_.find(raw->sourceid);
    if (axes == axes_.end()) return;
    const std::uint32_t* mask = xcb_input_raw_button_press_valuator_mask(raw);
    const int words = xcb_input_raw_button_press_valuator_mask_length(raw);
    const xcb_input_fp3232_t* values = xcb_input_raw_button_press_axisvalues(raw);
    double pointsY = 0, pointsX = 0;
    // Values come one for each set bit of the mask, in the valuators' order.
    int index = 0;
    // With bits 0 and 3 set, values[0] belongs to valuator 0 and values[1] to valuator 3. A value
    // of 60 on an axis with increment 120 is half a step, or 5 points.
    for (int bit = 0; bit < words * 32; ++bit) {
        if (!(mask[bit / 32] & (1u << (bit % 32)))) continue;
        for (const ScrollAxis& axis : axes->second)
            if (bit == axis.valuator) (axis.horizontal ? pointsX : pointsY) += value(values[index]) / axis.increment * pointsPerStep;
        // Advances for every set bit, scroll axis or not; otherwise later values would be read for
        // the wrong valuator.
        ++index;
    }
    scrolled(pointsY, pointsX, true);
}

// `pointsY` and `pointsX` count as X does: positive for a wheel turned towards the user or tilted right.
void GlobalPointerWatch::scrolled(double pointsY, double pointsX, bool precise) {
    // Plain pointer motion arrives here with zero travel and must neither begin a gesture nor
    // prolong one.
    if ((pointsY == 0 && pointsX == 0) || !onScroll_) return;
    // Read before start(), which makes the timer active; afterwards no step would look like the
    // first.
    const bool begins = !gestureEnd_->isActive();
    gestureEnd_->start();
    gesturePrecise_ = precise;
    // Positive X scrolling is a wheel turned towards the user: a negative step, as the travel counts it.
    onScroll_({begins ? GlobalScroll::Phase::began : GlobalScroll::Phase::changed, precise, false, -pointsY, -pointsX});
}

} // namespace orvane
