#pragma once
// Stalls of the application's main thread as a person feels them: an intent over D-Bus, answered
// on the main thread, asked every 20 ms on a thread and a bus connection of the test's own; the
// longest round trip is the longest the application kept someone waiting. Each case holds it to a
// limit of its own, twice the target of what it does: room for a machine busy with other work,
// none for a stall that comes back.
// GLib names a structure field "signals", which Qt defines as a keyword.
#pragma push_macro("signals")
#undef signals
#include <gio/gio.h>
#pragma pop_macro("signals")

#include <atomic>
#include <chrono>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace orvane::e2e {

class IntentRoundTrips {
public:
    IntentRoundTrips() {
        gchar* address = g_dbus_address_get_for_bus_sync(G_BUS_TYPE_SESSION, nullptr, nullptr);
        if (address)
            bus_ = g_dbus_connection_new_for_address_sync(
                address, GDBusConnectionFlags(G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT |
                                              G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION),
                nullptr, nullptr, nullptr);
        g_free(address);
        if (bus_) thread_ = std::thread([this] { run(); });
    }
    ~IntentRoundTrips() {
        stop();
        if (bus_) g_object_unref(bus_);
    }
    IntentRoundTrips(const IntentRoundTrips&) = delete;
    IntentRoundTrips& operator=(const IntentRoundTrips&) = delete;

    void stop() {
        running_ = false;
        if (thread_.joinable()) thread_.join();
    }
    // Answered round trips so far, and the longest of them.
    int answered() const { return answered_; }
    std::chrono::milliseconds longest() const { return std::chrono::milliseconds(longestMilliseconds_.load()); }
    // Waits until every round trip was prompt (under 100 ms) for three seconds in a row: what the
    // start and its first capture set off has run its course. Then counts afresh.
    bool settle() {
        const auto quiet = [this] {
            return answered_ > 0 && std::chrono::steady_clock::now() - lastSlow() > std::chrono::seconds(3);
        };
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (!quiet() && std::chrono::steady_clock::now() < deadline) std::this_thread::sleep_for(std::chrono::milliseconds(50));
        const bool settled = quiet();
        answered_ = 0;
        longestMilliseconds_ = 0;
        {
            std::lock_guard lock(slowMutex_);
            slow_.clear();
            counting_ = std::chrono::steady_clock::now();
        }
        return settled;
    }
    // Time since counting began, on the clock `slowTrips` reads: a case names its steps' moments by it.
    long sinceCounting() const {
        std::lock_guard lock(slowMutex_);
        return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - counting_).count();
    }
    // The round trips of 50 ms or more since counting began, as "at 1234 ms: 87 ms", so that a case
    // held past its limit says when, which tells one step of it from another.
    std::string slowTrips() const {
        std::lock_guard lock(slowMutex_);
        std::ostringstream out;
        out << slow_.size() << " round trips of 50 ms or more";
        for (const auto& trip : slow_) out << "; at " << trip.at << " ms: " << trip.took << " ms";
        return out.str();
    }

private:
    void run() {
        while (running_) {
            const auto asked = std::chrono::steady_clock::now();
            GError* error = nullptr;
            GVariant* reply = g_dbus_connection_call_sync(bus_, "app.orvane.Orvane", "/app/orvane/Orvane",
                                                          "app.orvane.Orvane.Intents", "GetLatestCapture", nullptr,
                                                          nullptr, G_DBUS_CALL_FLAGS_NONE, 30000, nullptr, &error);
            const auto took = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - asked);
            // The application's own refusal (nothing on the strip shown, a lock) came from its main
            // thread as an answer does; the bus's errors (no such name, no reply in time) did not.
            const bool answered = reply || (error && fromApplication(error));
            if (reply) g_variant_unref(reply);
            if (error) g_error_free(error);
            if (answered) {
                ++answered_;
                if (took.count() > longestMilliseconds_) longestMilliseconds_ = took.count();
                if (took >= std::chrono::milliseconds(50)) {
                    std::lock_guard lock(slowMutex_);
                    slow_.push_back({std::chrono::duration_cast<std::chrono::milliseconds>(asked - counting_).count(),
                                     took.count()});
                }
            }
            if (!answered || took >= std::chrono::milliseconds(100)) lastSlowTicks_ = asked.time_since_epoch().count();
            std::this_thread::sleep_until(asked + std::chrono::milliseconds(20));
        }
    }

    static bool fromApplication(const GError* error) {
        if (!g_dbus_error_is_remote_error(error)) return false;
        gchar* name = g_dbus_error_get_remote_error(error);
        const bool ours = name && g_str_has_prefix(name, "app.orvane.");
        g_free(name);
        return ours;
    }

    std::chrono::steady_clock::time_point lastSlow() const {
        return std::chrono::steady_clock::time_point(std::chrono::steady_clock::duration(lastSlowTicks_.load()));
    }

    struct SlowTrip {
        long at;
        long took;
    };
    mutable std::mutex slowMutex_;
    std::vector<SlowTrip> slow_;
    std::chrono::steady_clock::time_point counting_ = std::chrono::steady_clock::now();

    GDBusConnection* bus_ = nullptr;
    std::atomic<std::chrono::steady_clock::rep> lastSlowTicks_{std::chrono::steady_clock::now().time_since_epoch().count()};
    std::atomic<bool> running_{true};
    std::atomic<int> answered_{0};
    std::atomic<long> longestMilliseconds_{0};
    std::thread thread_;
};

} // namespace orvane::e2e
