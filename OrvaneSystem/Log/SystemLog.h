#pragma once
#include <memory>
#include <string>
#include <string_view>

namespace orvane {

enum class LogLevel { info, notice, error };

// The system's log, where every message goes unmasked.
class SystemLog {
public:
    virtual ~SystemLog() = default;
    virtual bool isEnabled(LogLevel level) const = 0;
    virtual void write(LogLevel level, std::string_view message) = 0;

    // The journal, under the given identifier with the category as a field of every entry;
    // syslog where no journal runs. A level switched off with setlogmask() is skipped.
    static std::unique_ptr<SystemLog> journal(std::string subsystem, std::string category);
};

} // namespace orvane
