#pragma once
#include "OrvaneCore/Model/LanternID.h"
#include "OrvaneCore/Shared/SharedStripKey.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <unordered_set>
#include <vector>

namespace orvane {

// What this device knows of one shared strip, so that a pass can be repeated without duplicates:
// where the last fetch left off, which record stands for which lantern, what was posted from here
// and which records were handled. Every name in `uploaded` is in `seen` and in `known` (until
// forget), and `seen` only grows.
struct SharedStripLedger {
    SharedStripKey key;
    // Opaque to everyone but the cloud; none until the first fetch completed.
    std::optional<std::vector<std::uint8_t>> changeToken;
    std::map<std::string, LanternID> known;
    std::set<std::string> uploaded;
    std::set<std::string> seen;

    SharedStripLedger() = default;
    explicit SharedStripLedger(SharedStripKey key, std::optional<std::vector<std::uint8_t>> changeToken = std::nullopt,
                               std::map<std::string, LanternID> known = {}, std::set<std::string> uploaded = {},
                               std::set<std::string> seen = {})
        : key(std::move(key)), changeToken(std::move(changeToken)), known(std::move(known)),
          uploaded(std::move(uploaded)), seen(std::move(seen)) {}

    // The lantern's capture was posted under its id's text.
    void markUploaded(const LanternID& lantern);
    // An incoming record was handled; without a lantern an earlier mapping stays.
    void markSeen(const std::string& recordName, const std::optional<LanternID>& lantern);
    // The record was deleted from the zone; it stays seen, so a later report of it brings nothing.
    void forget(const std::string& recordName);
    // Keeps a mapping while its record is posted from here or its lantern is still in the store.
    void prune(const std::unordered_set<LanternID>& keeping);

    friend bool operator==(const SharedStripLedger&, const SharedStripLedger&) = default;
};

} // namespace orvane

template <> struct std::hash<orvane::SharedStripLedger> {
    std::size_t operator()(const orvane::SharedStripLedger& ledger) const noexcept;
};
