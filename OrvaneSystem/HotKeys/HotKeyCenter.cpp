/*
 * Grabs key combinations on the X root window and runs an action when one is pressed. Registering
 * turns a combination into a keycode and modifier mask, grabs it, and stores the grab and the
 * action under the same id in two maps. A socket notifier wakes readEvents, which matches key
 * presses against the stored grabs and passes the id to fire. When the keyboard mapping changes,
 * the same loop moves the grabs to their new keycodes.
 */
#include "OrvaneSystem/HotKeys/HotKeyCenter.h"

#include "OrvaneCore/Input/MacKeyCodes.h"
#include "OrvaneSystem/Desktop/X11Display.h"

#include <QSocketNotifier>

#include <cstdlib>

namespace orvane {
namespace {

// Caps Lock and Num Lock must not stop a shortcut, so each grab also covers them.
constexpr std::uint16_t lockMasks[] = {0, XCB_MOD_MASK_LOCK, XCB_MOD_MASK_2, XCB_MOD_MASK_LOCK | XCB_MOD_MASK_2};
constexpr std::uint16_t ignoredMasks = XCB_MOD_MASK_LOCK | XCB_MOD_MASK_2;
constexpr std::uint16_t comboMasks =
    XCB_MOD_MASK_CONTROL | XCB_MOD_MASK_1 | XCB_MOD_MASK_SHIFT | XCB_MOD_MASK_4;

// Control with Shift, for example, gives 4 | 1 = 5, the value readEvents later compares with the
// modifiers held.
std::uint16_t xModifiers(std::uint32_t carbon) {
    std::uint16_t mask = 0;
    if (carbon & KeyCombo::control) mask |= XCB_MOD_MASK_CONTROL;
    if (carbon & KeyCombo::option) mask |= XCB_MOD_MASK_1; // Alt
    if (carbon & KeyCombo::shift) mask |= XCB_MOD_MASK_SHIFT;
    if (carbon & KeyCombo::command) mask |= XCB_MOD_MASK_4; // Super
    return mask;
}

} // namespace

HotKeyCenter& HotKeyCenter::shared() {
    static HotKeyCenter center;
    return center;
}

HotKeyCenter::HotKeyCenter(const std::string& display) : display_(X11Display::open(display)) {
    if (!display_) return;
    notifier_ = std::make_unique<QSocketNotifier>(xcb_get_file_descriptor(display_->connection()),
                                                  QSocketNotifier::Read);
    QObject::connect(notifier_.get(), &QSocketNotifier::activated, [this] { readEvents(); });
}

// Ungrab requests are only buffered by xcb, so the flush sends them. Without a display there are
// no grabs and the loop does nothing.
HotKeyCenter::~HotKeyCenter() {
    for (const auto& [id, grab] : references_) ungrab(grab);
    if (display_) xcb_flush(display_->connection());
}

bool HotKeyCenter::registerHotKey(const std::optional<KeyCombo>& combo, std::uint32_t id, Action action) {
    unregisterHotKey(id);
    // Tested before the display, so clearing an id succeeds even without an X server.
    if (!combo) return true;
    if (!display_ || display_->hasFailed()) return false;
    // The server would accept a second grab of the same keys from this client, so a duplicate
    // under another id has to be caught here.
    for (const auto& [other, grab] : references_)
        if (grab.combo == *combo) return false;
    auto keysym = keysymForMacKeyCode(combo->keyCode);
    auto* connection = display_->connection();
    auto keycode = keysym ? display_->keycode(*keysym) : std::nullopt;
    if (!keycode) return false;

    Grab grab{*keycode, xModifiers(combo->modifiers), *combo};
    // All four requests go out before the first answer is awaited, which saves a round trip for
    // each.
    std::vector<xcb_void_cookie_t> cookies;
    for (auto lock : lockMasks)
        cookies.push_back(xcb_grab_key_checked(connection, 1, display_->root(), grab.modifiers | lock, grab.keycode,
                                               XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC));
    bool taken = false;
    // Runs on after a refusal, so that each request is checked and each error freed.
    for (auto cookie : cookies) {
        if (xcb_generic_error_t* error = xcb_request_check(connection, cookie)) {
            taken = true; // BadAccess: another client holds this combination
            std::free(error);
        }
    }
    // Some of the four lock variants may have been granted although another was refused; they are
    // released together, and nothing is stored for the id.
    if (taken) {
        ungrab(grab);
        xcb_flush(connection);
        return false;
    }
    references_[id] = grab;
    handlers_[id] = std::move(action);
    // Waiting for the grab's answer may have read key events off the socket already; the
    // notifier would not see them, so they are handled on the next turn of the event loop.
    QMetaObject::invokeMethod(notifier_.get(), [this] { readEvents(); }, Qt::QueuedConnection);
    return true;
}

void HotKeyCenter::unregisterHotKey(std::uint32_t id) {
    if (auto found = references_.find(id); found != references_.end()) {
        ungrab(found->second);
        xcb_flush(display_->connection());
        references_.erase(found);
    }
    handlers_.erase(id);
}

void HotKeyCenter::fire(std::uint32_t id) {
    // An empty Action can be registered, and calling it would throw.
    if (auto found = handlers_.find(id); found != handlers_.end() && found->second) {
        Action action = found->second; // the action may register again and replace itself
        action();
    }
}

void HotKeyCenter::ungrab(const Grab& grab) {
    // Ungrabbing what another client holds is harmless: the server only drops this client's grabs.
    for (auto lock : lockMasks)
        xcb_ungrab_key(display_->connection(), grab.keycode, display_->root(), grab.modifiers | lock);
}

// A new keyboard mapping (another layout) may put the grabbed keysyms on other keys.
void HotKeyCenter::followKeyboardMapping() {
    auto* connection = display_->connection();
    for (auto& [id, grab] : references_) {
        auto keysym = keysymForMacKeyCode(grab.combo.keyCode);
        auto keycode = keysym ? display_->keycode(*keysym) : std::nullopt;
        // A key that the new layout lacks keeps its old grab, and one that did not move needs no
        // new requests.
        if (!keycode || *keycode == grab.keycode) continue;
        ungrab(grab);
        grab.keycode = *keycode;
        for (auto lock : lockMasks)
            xcb_grab_key(connection, 1, display_->root(), grab.modifiers | lock, grab.keycode, XCB_GRAB_MODE_ASYNC,
                         XCB_GRAB_MODE_ASYNC);
    }
    xcb_flush(connection);
}

void HotKeyCenter::readEvents() {
    // Drains the queue until xcb has no more events, since one wake-up of the notifier can stand
    // for several.
    while (xcb_generic_event_t* event = xcb_poll_for_event(display_->connection())) {
        // The top bit marks events sent by another client with SendEvent; masking it leaves the
        // event type.
        if ((event->response_type & 0x7f) == XCB_KEY_PRESS) {
            const auto* press = reinterpret_cast<const xcb_key_press_event_t*>(event);
            // Drops the locks and any mouse buttons from the state. Control and Shift with Num
            // Lock on arrive as 4 | 1 | 16 = 21 and become 5, which equals the stored mask.
            const std::uint16_t held = press->state & comboMasks & ~ignoredMasks;
            std::optional<std::uint32_t> hit;
            for (const auto& [id, grab] : references_)
                if (grab.keycode == press->detail && grab.modifiers == held) hit = id;
            // Fired after the loop over the grabs, because the action may register or unregister
            // keys and so change the map being walked.
            if (hit) fire(*hit);
        } else if ((event->response_type & 0x7f) == XCB_MAPPING_NOTIFY &&
                   reinterpret_cast<const xcb_mapping_notify_event_t*>(event)->request == XCB_MAPPING_KEYBOARD) {
            followKeyboardMapping();
        }
        // xcb hands over each event as malloc'ed memory that the caller must free.
        std::free(event);
    }
}

} // namespace orvane
