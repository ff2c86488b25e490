#pragma once
#include <QByteArray>

#include <chrono>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace orvane {

class X11Display;

// Reads the CLIPBOARD selection over an X connection of its own, each request bounded in time:
// an owner that never answers, or answers late, costs the reading thread its patience and no
// other thread anything. Large copies come in increments (INCR) and are read to their end, so the
// owner is never left waiting, but only their first `limit` bytes are kept. One thread at a time.
// Where the server has XFixes it also hears every change of owner, in order, each with the window
// that took the clipboard and the moment it did: a copy is read as of that moment, so an owner that
// came later refuses rather than answers for an earlier one.
class X11ClipboardReader final {
public:
    struct Bytes {
        QByteArray bytes;             // at most the limit asked for
        std::uint64_t offeredSize = 0; // what the owner sent
    };
    // One change of the clipboard's owner as the server announced it.
    struct Change {
        std::uint32_t owner = 0; // none when the clipboard was let go of
        std::uint32_t time = 0;  // when the owner took it, in the server's time
    };
    // What names the application behind a window: the WM_CLASS and _NET_WM_PID found on it, on
    // the window that leads it, or on a window of the same process the window manager lists.
    struct Application {
        std::vector<std::string> windowClass;
        std::optional<std::uint32_t> pid;
    };

    // An empty name means $DISPLAY. `patience` bounds each answer (and each increment) awaited.
    explicit X11ClipboardReader(std::string displayName = {},
                                std::chrono::milliseconds patience = std::chrono::milliseconds(2000));
    ~X11ClipboardReader();
    X11ClipboardReader(const X11ClipboardReader&) = delete;
    X11ClipboardReader& operator=(const X11ClipboardReader&) = delete;

    // The targets the owner offers, by name; none when nothing owns the clipboard, the owner
    // refused or did not answer in time, or no X server answers.
    std::optional<std::vector<std::string>> targets();
    // The target's bytes; none as above.
    std::optional<Bytes> read(const std::string& target, std::size_t limit);

    // Asks the server to announce every change of owner from now on; false without XFixes or an
    // X server, and then changes can only be looked for.
    bool announceChanges();
    // The next announced change (those that came during reads first, in order), waiting at most
    // `patience`; none when none came or `wake` was called. From then on reads ask as of that
    // change's moment, until `readCurrent`. With no patience, every change the server made before
    // the call is among those it may return.
    std::optional<Change> awaitChange(std::chrono::milliseconds patience);
    // Ends an awaitChange under way at once; safe from any thread.
    void wake();
    // Reads ask for whatever the clipboard holds now.
    void readCurrent() { readTime_ = 0; }
    // The window that owns the clipboard now; none when nobody does or no X server answers.
    std::optional<std::uint32_t> owner();
    // What names the application behind the window.
    Application application(std::uint32_t window);

private:
    bool connect();
    bool selectChanges();
    // Asks the owner to convert into a property of our window and waits for its answer: the
    // property it wrote, none otherwise.
    std::optional<std::uint32_t> convert(std::uint32_t target);
    std::optional<Bytes> take(std::uint32_t property, std::size_t limit);
    std::optional<Bytes> takeIncrements(std::uint32_t property, std::size_t limit);
    std::string atomName(std::uint32_t atom);

    std::string displayName_;
    std::chrono::milliseconds patience_;
    std::shared_ptr<X11Display> display_;
    std::uint32_t window_ = 0;
    std::vector<std::uint32_t> properties_;
    std::size_t nextProperty_ = 0;
    std::map<std::uint32_t, std::string> names_;
    // XFixes' first event number, once changes are announced.
    std::optional<std::uint8_t> fixesEvents_;
    // Changes announced while a read waited for its answer.
    std::deque<Change> announced_;
    std::uint32_t readTime_ = 0; // 0: the current time
    int wakeDescriptor_ = -1;
};

} // namespace orvane
