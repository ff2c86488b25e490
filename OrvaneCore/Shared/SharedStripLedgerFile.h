#pragma once
#include "OrvaneCore/Shared/SharedStripLedger.h"

#include <map>
#include <string>
#include <string_view>

namespace orvane {

// The form of "shared-strips.json": one object whose members are strip ids and whose values are
// ledgers {"key":{…},"changeToken":"<base64>","known":{name:uuid},"uploaded":[…],"seen":[…]}.
struct SharedStripLedgerFile {
    // Compact, keys in field order, "/" written as "\/"; no "changeToken" member without a token.
    static std::string encode(const std::map<std::string, SharedStripLedger>& ledgers);
    // Any fault anywhere (a missing member, a wrong type, a bad UUID or Base64) gives no ledgers at
    // all, so every strip starts over as on its first sync rather than from a half-read ledger.
    static std::map<std::string, SharedStripLedger> decode(std::string_view text);
};

} // namespace orvane
