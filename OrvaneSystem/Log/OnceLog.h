#pragma once
#include <functional>
#include <mutex>
#include <set>
#include <string>

namespace orvane {

// Hands each distinct line to the log once: a cause that repeats with every attempt (a full disk,
// a missing key) leaves one line, not one an attempt. Any thread.
class OnceLog {
public:
    explicit OnceLog(std::function<void(const std::string&)> log) : log_(std::move(log)) {}

    void operator()(const std::string& line) {
        {
            std::lock_guard guard(lock_);
            if (!told_.insert(line).second) return;
        }
        if (log_) log_(line);
    }

private:
    std::function<void(const std::string&)> log_;
    std::mutex lock_;
    std::set<std::string> told_;
};

} // namespace orvane
