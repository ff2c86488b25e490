#pragma once
#include "OrvaneCore/Support/Date.h"
#include "OrvaneCore/Support/RawEnum.h"

#include <array>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace orvane {

// The application's own record of when it contacted which host and why: one entry per purpose
// and host an hour at most, forgotten after 30 days. Pure; the application keeps the file.
struct NetworkLog {
    // `languageModel`: titles, answers and captions asked of the language model's server.
    enum class Purpose { updates, iCloud, sharedStrips, roadmap, languageModel };

    struct Entry {
        Date date;
        Purpose purpose = Purpose::updates;
        std::string host;
        friend bool operator==(const Entry&, const Entry&) = default;
    };

    static constexpr double retention = 2'592'000; // 30 days
    static constexpr double repeatWindow = 3600;

    std::vector<Entry> entries; // in the order recorded, oldest first

    // Prunes, then adds the contact unless the newest entry of the same purpose and host (host
    // text compared exactly) lies less than `repeatWindow` before it. An entry dated after `date`
    // (a clock set back since) does not count as a repeat, so it cannot hold the log shut.
    void record(Purpose purpose, const std::string& host, Date date);
    // Drops the entries more than `retention` older than `date`; one exactly that old stays.
    void prune(Date date);
    // The entries at most `retention` before `date` (later ones too), newest first; equal dates
    // keep their log order.
    std::vector<Entry> recent(Date date) const;

    // The file's form: {"entries":[{"date":…,"host":…,"purpose":…}]}, compact, the date in seconds
    // since 2001-01-01 00:00:00 UTC. Decoding needs every key and a known purpose, else none.
    std::string encode() const;
    static std::optional<NetworkLog> decode(std::string_view text);

    friend bool operator==(const NetworkLog&, const NetworkLog&) = default;
};

template <> struct RawCases<NetworkLog::Purpose> {
    static constexpr std::array<std::pair<NetworkLog::Purpose, std::string_view>, 5> cases{{
        {NetworkLog::Purpose::updates, "updates"},
        {NetworkLog::Purpose::iCloud, "iCloud"},
        {NetworkLog::Purpose::sharedStrips, "sharedStrips"},
        {NetworkLog::Purpose::roadmap, "roadmap"},
        {NetworkLog::Purpose::languageModel, "languageModel"},
    }};
};

} // namespace orvane

template <> struct std::hash<orvane::NetworkLog::Entry> {
    std::size_t operator()(const orvane::NetworkLog::Entry& entry) const noexcept;
};
template <> struct std::hash<orvane::NetworkLog> {
    std::size_t operator()(const orvane::NetworkLog& log) const noexcept;
};
