/*
 * Keeps a list of contacts by purpose and host, folds close repeats into one entry, drops entries
 * past the retention time and turns the list into JSON and back. Entries stand in the order they
 * were recorded, which need not be date order. Only recording prunes the list, so reading applies
 * the retention itself and encoding writes whatever is held.
 */
#include "OrvaneCore/Privacy/NetworkLog.h"

#include "OrvaneCore/Support/HashCombine.h"
#include "OrvaneCore/Support/Json.h"

#include <algorithm>

namespace orvane {

namespace {

// Seconds from 1970-01-01 to 2001-01-01, where the file counts from.
constexpr double referenceDate = 978'307'200;

} // namespace

// An entry exactly `retention` old stays, and so does one dated after `date`, whose age is
// negative.
void NetworkLog::prune(Date date) {
    std::erase_if(entries, [&](const Entry& entry) { return date.secondsSince(entry.date) > retention; });
}

void NetworkLog::record(Purpose purpose, const std::string& host, Date date) {
    prune(date);
    // Searching from the back finds the entry recorded last for this purpose and host.
    const auto same = std::find_if(entries.rbegin(), entries.rend(),
                                   [&](const Entry& entry) { return entry.purpose == purpose && entry.host == host; });
    if (same != entries.rend()) {
        const double since = date.secondsSince(same->date);
        // The stored entry keeps its date, so the window runs from the contact that was recorded,
        // not from the latest repeat; steady traffic therefore still adds a new entry once a
        // window has passed. A negative difference, as after the clock was set back, is recorded
        // as a new entry.
        if (since >= 0 && since < repeatWindow) return;
    }
    entries.push_back({date, purpose, host});
}

std::vector<NetworkLog::Entry> NetworkLog::recent(Date date) const {
    std::vector<Entry> found;
    // The same bound as in `prune`, applied to a copy because this method leaves the log
    // unchanged.
    std::copy_if(entries.begin(), entries.end(), std::back_inserter(found),
                 [&](const Entry& entry) { return date.secondsSince(entry.date) <= retention; });
    // Entries with equal dates keep the order in which they were recorded.
    std::stable_sort(found.begin(), found.end(), [](const Entry& a, const Entry& b) { return a.date > b.date; });
    return found;
}

std::string NetworkLog::encode() const {
    json::Json list = json::Json::array();
    // Dates are shifted to count from 2001: 978307260 seconds since 1970 are written as 60, and
    // `decode` adds the difference back.
    for (const Entry& entry : entries)
        list.push_back({{"date", entry.date.secondsSince1970 - referenceDate},
                        {"purpose", std::string(toRaw(entry.purpose))},
                        {"host", entry.host}});
    return json::write({{"entries", std::move(list)}});
}

std::optional<NetworkLog> NetworkLog::decode(std::string_view text) {
    const auto value = json::parse(text);
    if (!value || !value->is_object() || !value->contains("entries") || !(*value)["entries"].is_array())
        return std::nullopt;
    NetworkLog log;
    for (const auto& item : (*value)["entries"]) {
        // One malformed entry rejects the whole text rather than being skipped, so a caller gets
        // either the full log or none.
        if (!item.is_object()) return std::nullopt;
        const auto date = item.find("date");
        const auto purpose = item.find("purpose");
        const auto host = item.find("host");
        if (date == item.end() || !date->is_number() || purpose == item.end() || !purpose->is_string() ||
            host == item.end() || !host->is_string())
            return std::nullopt;
        // Purposes are stored by raw name, so renaming or dropping one makes logs that contain the
        // old name unreadable.
        const auto known = fromRaw<Purpose>(purpose->get<std::string>());
        if (!known) return std::nullopt;
        log.entries.push_back({Date{date->get<double>() + referenceDate}, *known, host->get<std::string>()});
    }
    // Nothing is pruned on reading; entries past the retention time stay until the next `record`.
    return log;
}

} // namespace orvane

std::size_t std::hash<orvane::NetworkLog::Entry>::operator()(const orvane::NetworkLog::Entry& entry) const noexcept {
    std::size_t seed = 0;
    orvane::hashCombine(seed, entry.date);
    orvane::hashCombine(seed, static_cast<int>(entry.purpose));
    orvane::hashCombine(seed, entry.host);
    return seed;
}

std::size_t std::hash<orvane::NetworkLog>::operator()(const orvane::NetworkLog& log) const noexcept {
    // Entries are mixed in one after the other, starting from their count, in list order.
    std::size_t seed = log.entries.size();
    for (const auto& entry : log.entries) orvane::hashCombine(seed, entry);
    return seed;
}
