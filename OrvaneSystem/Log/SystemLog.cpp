/*
 * Sends each message to the systemd journal as one structured entry, and through syslog instead
 * when the journal call reports an error. The level check and both routes share one mapping to
 * syslog priorities.
 */
#include "OrvaneSystem/Log/SystemLog.h"

#include <mutex>
#include <syslog.h>
#include <systemd/sd-journal.h>

namespace orvane {
namespace {

int priority(LogLevel level) {
    switch (level) {
    case LogLevel::info: return LOG_INFO;
    case LogLevel::notice: return LOG_NOTICE;
    case LogLevel::error: return LOG_ERR;
    }
    return LOG_NOTICE;
}

class JournalLog final : public SystemLog {
public:
    JournalLog(std::string subsystem, std::string category)
        : subsystem_(std::move(subsystem)), category_(std::move(category)) {}

    // A mask of 0 asks setlogmask() for the current mask without changing it.
    bool isEnabled(LogLevel level) const override { return (::setlogmask(0) & LOG_MASK(priority(level))) != 0; }

    void write(LogLevel level, std::string_view message) override {
        // A string_view need not end in a null character, which both %s formats rely on.
        std::string text(message);
        int sent = sd_journal_send("MESSAGE=%s", text.c_str(), "PRIORITY=%i", priority(level), "SYSLOG_IDENTIFIER=%s",
                                   subsystem_.c_str(), "ORVANE_CATEGORY=%s", category_.c_str(), nullptr);
        if (sent >= 0) return;
        // openlog() keeps the pointer it is given, so subsystem_ must stay unchanged while syslog
        // is in use.
        std::call_once(opened_, [&] { ::openlog(subsystem_.c_str(), LOG_PID, LOG_USER); });
        ::syslog(priority(level), "%s", text.c_str());
    }

private:
    std::string subsystem_;
    std::string category_;
    std::once_flag opened_;
};

} // namespace

std::unique_ptr<SystemLog> SystemLog::journal(std::string subsystem, std::string category) {
    return std::make_unique<JournalLog>(std::move(subsystem), std::move(category));
}

} // namespace orvane
