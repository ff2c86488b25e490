#pragma once
#include <sys/types.h>

#include <chrono>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

namespace orvane {

// Reads which document an application's active window shows, from the AT-SPI
// accessibility bus: the window's first descendant that speaks the Document interface, or
// when that holds documents of its own (a browser's window and its tabs) the showing one
// among them, its "DocURL" (or "URI") attribute. Applications that expose none give the
// empty text.
// One connection to the bus serves every read; it is made again when it was lost.
class AtspiDocuments {
public:
    explicit AtspiDocuments(std::string busAddress);
    ~AtspiDocuments();
    AtspiDocuments(const AtspiDocuments&) = delete;
    AtspiDocuments& operator=(const AtspiDocuments&) = delete;

    // On the accessibility bus the session announces (org.a11y.Bus), asked for at the first read,
    // on the thread that reads: asked while the hub was built, the session bus's answer held the
    // main thread tens of milliseconds. Without one every read finds nothing, and a later read
    // asks again, at most every `busRetry`.
    static std::unique_ptr<AtspiDocuments> onSessionBus();
    static constexpr std::chrono::seconds busRetry{30};

    // A slow or stuck application cannot hold a read longer than this: every request waits at
    // most `requestTimeout`, and none starts after the deadline. Blocks: call it off the main thread.
    static constexpr std::chrono::milliseconds readDeadline{2000};
    static constexpr std::chrono::milliseconds requestTimeout{500};
    // Less time than this left is no time: D-Bus time-outs run on coarse timers that may end a
    // wait a few per cent early, and a request given a sliver of the deadline would only be
    // one more unanswered call.
    static constexpr std::chrono::milliseconds shortestRequest{50};
    std::string document(pid_t process, std::chrono::milliseconds deadline = readDeadline) const;
    // The same document with its name (a browser's page title); none when there is no document.
    struct Page {
        std::string url;
        std::string name;
        friend bool operator==(const Page&, const Page&) = default;
    };
    std::optional<Page> page(pid_t process, std::chrono::milliseconds deadline = readDeadline) const;

private:
    // On the session's bus, whose address is asked for at the first read.
    AtspiDocuments();
    // The bus's address, found from the session bus first when this reader was made without one.
    std::optional<std::string> address() const;

    mutable std::string busAddress_;
    bool fromSession_ = false;
    mutable std::optional<std::chrono::steady_clock::time_point> lastAsked_;
    std::string connectionName_;
    mutable std::mutex connecting_;
};

} // namespace orvane
