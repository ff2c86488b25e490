#pragma once
#include <functional>
#include <memory>

namespace orvane {

// The hub's timers for work that waits seconds or minutes (sync passes), made through one port so
// tests move time by hand. Main thread only; a timer fires on the main thread, and stops when its
// handle goes.
class Timers {
public:
    class Handle {
    public:
        virtual ~Handle() = default;
    };

    virtual ~Timers() = default;
    // Once, `seconds` from now.
    virtual std::unique_ptr<Handle> after(double seconds, std::function<void()> fire) = 0;
    // Every `seconds`, first `seconds` from now; the moment may drift by about `tolerance`.
    virtual std::unique_ptr<Handle> every(double seconds, double tolerance, std::function<void()> fire) = 0;

    // QTimers on the main thread's event loop.
    static std::shared_ptr<Timers> qt();
};

} // namespace orvane
