/*
 * Speaks the X selection protocol directly through xcb. A read runs through connect, then convert,
 * which has the owner write into a property of a private window, then take, which fetches that
 * property in pieces or hands over to takeIncrements. Owner changes arrive on the same connection:
 * whichever wait is under way queues them in announced_, and awaitChange hands them out oldest
 * first. Taking one sets readTime_, which convert sends with the requests that follow. When a
 * connection has failed, connect builds a new one and drops the window, properties and atom names
 * tied to the old.
 */
#include "OrvaneSystem/Clipboard/X11ClipboardReader.h"

#include "OrvaneSystem/Desktop/X11Display.h"

#include <xcb/xcb.h>
#include <xcb/xfixes.h>

#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <functional>

namespace orvane {

namespace {

using ReaderClock = std::chrono::steady_clock;

// xcb allocates replies and events with malloc and leaves them to the caller, so they are released
// with free; a null reply is held without calling it.
template <class Reply> using ReplyOf = std::unique_ptr<Reply, decltype(&std::free)>;
template <class Reply> ReplyOf<Reply> freedLater(Reply* reply) { return ReplyOf<Reply>(reply, &std::free); }

// Read in pieces this large: a picture of tens of megabytes never needs one reply of its size.
constexpr std::uint32_t pieceBytes = 4u << 20;
// More targets than any owner offers; what comes after is not looked at.
constexpr std::size_t mostTargets = 256;
// A transfer this long is no copy anyone made: it is abandoned rather than read for ever.
constexpr std::uint64_t longestTransfer = std::uint64_t(1) << 30;

// The top bit marks an event sent by another client, as an owner's SelectionNotify is: 159 becomes
// 31, the plain event number.
int responseType(const xcb_generic_event_t& event) { return event.response_type & 0x7F; }

// The first event the test accepts, or none once the deadline passed, the connection broke or the
// wake descriptor (when given) was written. Announcements of a new owner are kept for their turn;
// every other event is dropped: the connection is this reader's alone.
ReplyOf<xcb_generic_event_t> awaitEvent(xcb_connection_t* connection, ReaderClock::time_point deadline,
                                      const std::function<bool(const xcb_generic_event_t&)>& wanted,
                                      std::optional<std::uint8_t> fixesEvents,
                                      std::deque<X11ClipboardReader::Change>& announced, int wake = -1) {
    for (;;) {
        // The queue is emptied before the connection and the deadline are checked, so an event
        // that has already arrived is found even with a deadline of now.
        while (xcb_generic_event_t* event = xcb_poll_for_event(connection)) {
            auto held = freedLater(event);
            // Queued before the test runs, because awaitChange's test looks at the queue and not
            // at the event.
            if (fixesEvents && responseType(*held) == *fixesEvents + XCB_XFIXES_SELECTION_NOTIFY) {
                const auto& notice = reinterpret_cast<const xcb_xfixes_selection_notify_event_t&>(*held);
                announced.push_back({notice.owner, notice.selection_timestamp});
            }
            if (wanted(*held)) return held;
        }
        if (xcb_connection_has_error(connection)) break;
        // Whole milliseconds, rounded down: with less than one left the wait is over.
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - ReaderClock::now()).count();
        if (left <= 0) break;
        // Sleeps at most a second at a time; the loop then checks the connection and the deadline
        // again.
        pollfd descriptors[2]{{xcb_get_file_descriptor(connection), POLLIN, 0}, {wake, POLLIN, 0}};
        ::poll(descriptors, wake >= 0 ? 2 : 1, static_cast<int>(std::min<long long>(left, 1000)));
        if (wake >= 0 && (descriptors[1].revents & POLLIN)) {
            // Reading sets the counter back to zero, so several wakes before this point end one
            // wait and leave nothing behind for the next.
            eventfd_t ignored;
            ::eventfd_read(wake, &ignored);
            break;
        }
    }
    return freedLater<xcb_generic_event_t>(nullptr);
}

} // namespace

// No connection is made here; connect does that on first use. The descriptor is non-blocking, so
// reading it cannot stall a wait. If it could not be created it is -1, and waits then run to their
// deadline.
X11ClipboardReader::X11ClipboardReader(std::string displayName, std::chrono::milliseconds patience)
    : displayName_(std::move(displayName)), patience_(patience),
      wakeDescriptor_(::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {}

X11ClipboardReader::~X11ClipboardReader() {
    // The connection sits behind a shared pointer, so its closing cannot be counted on to remove
    // the window. The flush sends the request, which xcb would otherwise keep in its buffer.
    if (display_ && window_) xcb_destroy_window(display_->connection(), window_);
    if (display_) xcb_flush(display_->connection());
    if (wakeDescriptor_ >= 0) ::close(wakeDescriptor_);
}

// Every public request passes through here first, so a lost connection is replaced at the next
// call. A healthy one is returned untouched, along with its window and caches.
bool X11ClipboardReader::connect() {
    if (display_ && !display_->hasFailed()) return true;
    display_ = X11Display::open(displayName_);
    window_ = 0;
    properties_.clear();
    names_.clear();
    // Remembered before the reset: the event number belongs to the old connection, but the wish to
    // hear changes has to outlive it.
    const bool announcing = fixesEvents_.has_value();
    fixesEvents_.reset();
    if (!display_) return false;
    xcb_connection_t* connection = display_->connection();
    window_ = xcb_generate_id(connection);
    // Unmapped and never shown: it only receives what owners convert for it.
    const std::uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
    // The event mask is given at creation because takeIncrements depends on property notices to
    // learn that the next increment is there.
    xcb_create_window(connection, XCB_COPY_FROM_PARENT, window_, display_->root(), 0, 0, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK, &events);
    // A property per request in turn: a late answer to an earlier request lands in another one.
    for (const char* name : {"ORVANE_CLIPBOARD_0", "ORVANE_CLIPBOARD_1", "ORVANE_CLIPBOARD_2", "ORVANE_CLIPBOARD_3"})
        properties_.push_back(display_->atom(name));
    xcb_flush(connection);
    // A new connection hears nothing by itself: a reader that was told of changes asks again.
    if (announcing) selectChanges();
    return !display_->hasFailed();
}

// Needs an open connection and window_, which is why connect calls it last. On failure
// fixesEvents_ stays empty, and announceChanges reports false.
bool X11ClipboardReader::selectChanges() {
    xcb_connection_t* connection = display_->connection();
    const xcb_query_extension_reply_t* fixes = xcb_get_extension_data(connection, &xcb_xfixes_id);
    if (!fixes || !fixes->present) return false;
    // XFixes expects a client to state its version before other requests; selection events exist
    // from version 1.
    auto version = freedLater(xcb_xfixes_query_version_reply(connection, xcb_xfixes_query_version(connection, 1, 0), nullptr));
    if (!version) return false;
    // The first mask reports a new owner, the other two a clipboard let go of because the owner's
    // window or its whole client went away.
    xcb_xfixes_select_selection_input(connection, window_, display_->atom("CLIPBOARD"),
                                      XCB_XFIXES_SELECTION_EVENT_MASK_SET_SELECTION_OWNER |
                                          XCB_XFIXES_SELECTION_EVENT_MASK_SELECTION_WINDOW_DESTROY |
                                          XCB_XFIXES_SELECTION_EVENT_MASK_SELECTION_CLIENT_CLOSE);
    xcb_flush(connection);
    // Events are numbered from a base the server assigns, so awaitEvent adds this base to the
    // notice's own offset. Setting it last means it is present only after the selection was
    // requested.
    fixesEvents_ = fixes->first_event;
    return true;
}

bool X11ClipboardReader::announceChanges() {
    if (fixesEvents_ && display_ && !display_->hasFailed()) return true;
    // After a reconnect, connect may have selected the changes already; asking again is then
    // skipped.
    return connect() && (fixesEvents_ || selectChanges());
}

std::optional<X11ClipboardReader::Change> X11ClipboardReader::awaitChange(std::chrono::milliseconds patience) {
    if (!announceChanges()) return std::nullopt;
    // The event itself is ignored: awaitEvent has queued any notice before calling this, so a
    // filled queue is the whole condition.
    const auto announcement = [this](const xcb_generic_event_t&) { return !announced_.empty(); };
    // Asked for what came already: one round trip, and every change the server made before it
    // (which other clients may have heard of) has been announced on this connection too.
    if (announced_.empty() && patience <= std::chrono::milliseconds(0)) {
        xcb_connection_t* connection = display_->connection();
        // The answer is thrown away. Waiting for it makes xcb read the events sent ahead of it
        // into its queue, where the wait with a deadline of now finds them.
        freedLater(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
    }
    if (announced_.empty())
        awaitEvent(display_->connection(), ReaderClock::now() + patience, announcement, fixesEvents_, announced_,
                   wakeDescriptor_);
    // Woken: an announcement that came meanwhile is still taken.
    if (announced_.empty()) awaitEvent(display_->connection(), ReaderClock::now(), announcement, fixesEvents_, announced_);
    if (announced_.empty()) return std::nullopt;
    const Change change = announced_.front();
    announced_.pop_front();
    // Ties the following reads to this change. If one owner took the clipboard at 1000 and another
    // at 1500, reads after the first change carry 1000, which lets the second owner refuse them.
    readTime_ = change.time;
    return change;
}

// The counter holds a wake that comes before the wait, so the next awaitChange that gets as far as
// polling ends at once. Only the descriptor is touched, not the connection, which belongs to the
// reading thread.
void X11ClipboardReader::wake() {
    if (wakeDescriptor_ >= 0) ::eventfd_write(wakeDescriptor_, 1);
}

// Asks the server directly instead of using the last announcement, so a change not yet taken from
// the queue already shows here.
std::optional<std::uint32_t> X11ClipboardReader::owner() {
    if (!connect()) return std::nullopt;
    xcb_connection_t* connection = display_->connection();
    auto reply = freedLater(xcb_get_selection_owner_reply(
        connection, xcb_get_selection_owner(connection, display_->atom("CLIPBOARD")), nullptr));
    if (!reply || reply->owner == XCB_NONE) return std::nullopt;
    return reply->owner;
}

X11ClipboardReader::Application X11ClipboardReader::application(std::uint32_t window) {
    Application found;
    if (!connect() || window == XCB_NONE) return found;
    X11Display& display = *display_;
    // Owners often take the clipboard with a hidden window of their own: its group's leader
    // carries the names the visible windows do.
    std::vector<xcb_window_t> candidates{window};
    if (const auto leader = display.cardinal(window, "WM_CLIENT_LEADER"); leader && *leader != window)
        candidates.push_back(*leader);
    // The window's own values win; the leader fills in what is still lacking. The process id and
    // the class may therefore come from different windows.
    for (const xcb_window_t candidate : candidates) {
        if (!found.pid) found.pid = display.cardinal(candidate, "_NET_WM_PID");
        if (found.windowClass.empty()) found.windowClass = display.windowClass(candidate);
    }
    // The search below needs a process id and is needed only without a class. A listed window that
    // states no process id yields none, which cannot equal the known one.
    if (!found.windowClass.empty() || !found.pid) return found;
    // Only the process is known: a window of it that the window manager lists names it.
    for (const xcb_window_t client : display.clientsFrontToBack())
        if (display.cardinal(client, "_NET_WM_PID") == found.pid)
            if (auto names = display.windowClass(client); !names.empty()) {
                // The first match wins, which is the frontmost window of the process that has a
                // class.
                found.windowClass = std::move(names);
                break;
            }
    return found;
}

// Waits at most patience_ for the answer. A timeout, a broken connection and a refusal all give
// none, so callers cannot tell them apart.
std::optional<std::uint32_t> X11ClipboardReader::convert(std::uint32_t target) {
    xcb_connection_t* connection = display_->connection();
    const xcb_atom_t selection = display_->atom("CLIPBOARD");
    // Takes the four properties in turn, 0, 1, 2, 3 and then 0 again.
    const xcb_atom_t property = properties_[nextProperty_++ % properties_.size()];
    // Clears what an earlier transfer may have left, so that old content is not taken for this
    // answer.
    xcb_delete_property(connection, window_, property);
    xcb_convert_selection(connection, window_, selection, target, property, readTime_);
    xcb_flush(connection);
    auto event = awaitEvent(connection, ReaderClock::now() + patience_, [&](const xcb_generic_event_t& e) {
        if (responseType(e) != XCB_SELECTION_NOTIFY) return false;
        const auto& notify = reinterpret_cast<const xcb_selection_notify_event_t&>(e);
        // An answer naming another property belongs to an earlier request and is passed over. No
        // property at all is how an owner refuses.
        return notify.requestor == window_ && notify.selection == selection && notify.target == target &&
               (notify.property == property || notify.property == XCB_ATOM_NONE);
    }, fixesEvents_, announced_);
    if (!event) return std::nullopt;
    const auto& notify = reinterpret_cast<const xcb_selection_notify_event_t&>(*event);
    if (notify.property == XCB_ATOM_NONE) return std::nullopt;
    return property;
}

// Reads the property convert returned and deletes it at the end. Content past the limit is not
// kept, but offeredSize still gives the full size, which lets a caller see that the bytes were
// cut.
std::optional<X11ClipboardReader::Bytes> X11ClipboardReader::take(std::uint32_t property, std::size_t limit) {
    xcb_connection_t* connection = display_->connection();
    // A length of zero brings no content, just the type and, in bytes_after, the full size.
    auto head = freedLater(xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, window_, property, XCB_GET_PROPERTY_TYPE_ANY, 0, 0), nullptr));
    if (!head || head->type == XCB_ATOM_NONE) return std::nullopt;
    // With this type the property holds an announcement instead of the content, so its size must
    // not be taken for the copy's.
    if (head->type == display_->atom("INCR")) return takeIncrements(property, limit);
    Bytes out;
    out.offeredSize = head->bytes_after;
    const std::uint64_t wanted = std::min<std::uint64_t>(out.offeredSize, limit);
    // For 10 MiB offered and a limit of 5 MiB, the first round keeps 4 MiB and the second asks
    // from unit 1048576 and keeps 1 MiB.
    while (static_cast<std::uint64_t>(out.bytes.size()) < wanted) {
        // Offsets and lengths count 32-bit units; `wanted` bounds what is kept, not what is asked.
        const auto offset = static_cast<std::uint32_t>(out.bytes.size() / 4);
        auto piece = freedLater(xcb_get_property_reply(
            connection,
            xcb_get_property(connection, 0, window_, property, XCB_GET_PROPERTY_TYPE_ANY, offset, pieceBytes / 4),
            nullptr));
        if (!piece) return std::nullopt;
        const int length = xcb_get_property_value_length(piece.get());
        // Without this, a property that became shorter or vanished between requests would keep the
        // loop running without progress.
        if (length <= 0) break;
        const auto* value = static_cast<const char*>(xcb_get_property_value(piece.get()));
        // The offset rounds down to a whole unit, so bytes already held may come again: with 6
        // held, the piece starts at byte 4 and 2 are skipped.
        const qsizetype skip = out.bytes.size() - static_cast<qsizetype>(offset) * 4;
        out.bytes.append(value + skip, std::min<qsizetype>(length - skip, static_cast<qsizetype>(wanted) - out.bytes.size()));
    }
    // Done after the last piece, as the pieces are read without deleting; it frees the server's
    // copy and tells the owner that the transfer is over.
    xcb_delete_property(connection, window_, property);
    xcb_flush(connection);
    return out;
}

std::optional<X11ClipboardReader::Bytes> X11ClipboardReader::takeIncrements(std::uint32_t property, std::size_t limit) {
    xcb_connection_t* connection = display_->connection();
    // Deleting the announcement asks for the first increment; deleting each one, for the next.
    xcb_delete_property(connection, window_, property);
    // The wait below only receives, so a deletion left in xcb's buffer would never prompt the
    // owner.
    xcb_flush(connection);
    Bytes out;
    for (;;) {
        // The patience starts anew for each increment, so a long transfer may take far longer than
        // patience_ as long as it keeps moving.
        auto event = awaitEvent(connection, ReaderClock::now() + patience_, [&](const xcb_generic_event_t& e) {
            if (responseType(e) != XCB_PROPERTY_NOTIFY) return false;
            const auto& notify = reinterpret_cast<const xcb_property_notify_event_t&>(e);
            // Our own deletions raise notices for the same property too; the state tells them from
            // a newly written increment.
            return notify.window == window_ && notify.atom == property && notify.state == XCB_PROPERTY_NEW_VALUE;
        }, fixesEvents_, announced_);
        if (!event) return std::nullopt;
        // Fetches and deletes in one request, so the owner can write the next increment as soon as
        // this one is read. The length, in 32-bit units, covers almost 4 GiB, enough to take an
        // increment whole.
        auto piece = freedLater(xcb_get_property_reply(
            connection, xcb_get_property(connection, 1, window_, property, XCB_GET_PROPERTY_TYPE_ANY, 0, UINT32_MAX / 4),
            nullptr));
        xcb_flush(connection);
        if (!piece) return std::nullopt;
        const int length = xcb_get_property_value_length(piece.get());
        // An empty increment ends the transfer.
        if (length <= 0) break;
        // Counts the dropped bytes as well: with a limit of 100 and three increments of 60, the
        // rounds keep 60, 40 and 0, and offeredSize ends at 180.
        out.offeredSize += static_cast<std::uint64_t>(length);
        // Beyond 1 GiB the whole read gives none, including the bytes already kept.
        if (out.offeredSize > longestTransfer) return std::nullopt;
        const auto room = static_cast<qsizetype>(limit) - out.bytes.size();
        if (room > 0)
            out.bytes.append(static_cast<const char*>(xcb_get_property_value(piece.get())), std::min<qsizetype>(room, length));
    }
    return out;
}

// Each unknown atom costs a round trip, so names are cached until connect replaces the connection.
// A failed lookup is cached as an empty name, which targets leaves out.
std::string X11ClipboardReader::atomName(std::uint32_t atom) {
    if (const auto found = names_.find(atom); found != names_.end()) return found->second;
    xcb_connection_t* connection = display_->connection();
    auto reply = freedLater(xcb_get_atom_name_reply(connection, xcb_get_atom_name(connection, atom), nullptr));
    // The name comes without a terminating zero, so its length has to be taken from the reply.
    std::string name = reply ? std::string(xcb_get_atom_name_name(reply.get()),
                                           static_cast<std::size_t>(xcb_get_atom_name_name_length(reply.get())))
                             : std::string();
    names_.emplace(atom, name);
    return name;
}

std::optional<std::vector<std::string>> X11ClipboardReader::targets() {
    if (!connect()) return std::nullopt;
    const auto property = convert(display_->atom("TARGETS"));
    if (!property) return std::nullopt;
    // The limit is in bytes and an atom takes four: 256 targets make 1024 bytes.
    const auto list = take(*property, mostTargets * 4);
    if (!list) return std::nullopt;
    std::vector<std::string> names;
    const auto* atoms = reinterpret_cast<const std::uint32_t*>(list->bytes.constData());
    // The division drops an incomplete atom at the end. An owner that lists nothing gives an empty
    // list, unlike the none of a failed request.
    for (qsizetype i = 0; i < list->bytes.size() / 4; ++i)
        if (std::string name = atomName(atoms[i]); !name.empty()) names.push_back(std::move(name));
    return names;
}

std::optional<X11ClipboardReader::Bytes> X11ClipboardReader::read(const std::string& target, std::size_t limit) {
    if (!connect()) return std::nullopt;
    const xcb_atom_t atom = display_->atom(target);
    if (atom == XCB_ATOM_NONE) return std::nullopt;
    // The target is not checked against the owner's list first; one it does not offer is refused,
    // and convert turns that into none.
    const auto property = convert(atom);
    if (!property) return std::nullopt;
    return take(*property, limit);
}

} // namespace orvane
