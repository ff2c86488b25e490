/*
 * Keeps timer records in a list against a clock that is moved by hand. A one-shot and a repeating
 * timer are added the same way, and the caller's handle shares the record with the list.
 * Destroying the handle stops the timer, so whoever wants it to fire has to hold on to the handle.
 */
#pragma once
#include "Orvane/Hub/Timers.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace orvane::testing {

// Timers whose time moves only when a test advances it; due timers fire in time order.
class ManualTimers final : public Timers {
public:
    struct Timer {
        double due = 0;
        double interval = 0;
        bool repeats = false;
        bool alive = true;
        std::function<void()> fire;
    };

    std::unique_ptr<Handle> after(double seconds, std::function<void()> fire) override {
        return add(seconds, false, std::move(fire));
    }
    // The second number is ignored: repeats fall exactly on the interval.
    std::unique_ptr<Handle> every(double seconds, double, std::function<void()> fire) override {
        return add(seconds, true, std::move(fire));
    }

    // Fires every timer due within the next `seconds`, each at its moment.
    void advance(double seconds) {
        const double until = now + seconds;
        // The list is swept and searched again after each callback, since a callback may set or
        // stop timers, and one it sets within the span still fires in this call. With a timer
        // every 2 seconds, advance(5) from 0 fires at 2 and 4, then leaves now at 5 and the next
        // one due in 1. A repeating interval has to be above zero, or the loop never gets past the
        // end of the span.
        while (true) {
            std::erase_if(timers_, [](const auto& timer) { return !timer->alive; });
            const auto next = std::min_element(timers_.begin(), timers_.end(),
                                               [](const auto& a, const auto& b) { return a->due < b->due; });
            if (next == timers_.end() || (*next)->due > until) break;
            // A shared copy, because a callback that adds a timer can move the list's storage and
            // leave the iterator dangling.
            const auto timer = *next;
            now = timer->due;
            // Settled before the callback runs, so that the callback sees itself rescheduled or no
            // longer pending.
            if (timer->repeats) timer->due += timer->interval;
            else timer->alive = false;
            auto fire = timer->fire;
            fire();
        }
        now = until;
    }
    // Timers set and not yet fired or stopped, and when the next one is due.
    std::size_t pending() const {
        return std::count_if(timers_.begin(), timers_.end(), [](const auto& t) { return t->alive; });
    }
    std::vector<double> dueTimes() const {
        std::vector<double> times;
        for (const auto& timer : timers_)
            if (timer->alive) times.push_back(timer->due - now);
        std::sort(times.begin(), times.end());
        return times;
    }

    double now = 0;

private:
    struct Stop final : Handle {
        explicit Stop(std::shared_ptr<Timer> timer) : timer(std::move(timer)) {}
        // The record stays in the list until the next advance, which is why the counts look at
        // alive.
        ~Stop() override { timer->alive = false; }
        std::shared_ptr<Timer> timer;
    };
    std::unique_ptr<Handle> add(double seconds, bool repeats, std::function<void()> fire) {
        auto timer = std::make_shared<Timer>(Timer{now + seconds, seconds, repeats, true, std::move(fire)});
        timers_.push_back(timer);
        return std::make_unique<Stop>(timer);
    }
    std::vector<std::shared_ptr<Timer>> timers_;
};

} // namespace orvane::testing
