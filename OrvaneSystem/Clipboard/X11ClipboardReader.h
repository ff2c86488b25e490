#pragma once
#include <QByteArray>

#include <chrono>
#include <cstdint>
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
class X11ClipboardReader final {
public:
    struct Bytes {
        QByteArray bytes;             // at most the limit asked for
        std::uint64_t offeredSize = 0; // what the owner sent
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

private:
    bool connect();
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
};

} // namespace orvane
