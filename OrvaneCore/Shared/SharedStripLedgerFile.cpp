/*
 * Turns the ledgers, held by strip id text, into JSON text and back. Encoding builds an ordered
 * tree, dumps it compactly and then escapes the slashes. Decoding parses the text, rebuilds each
 * ledger, and turns an exception on the way into an empty result. The member names stand in both
 * encodeLedger and decodeLedger, so a change to one needs the same change to the other.
 */
#include "OrvaneCore/Shared/SharedStripLedgerFile.h"

#include "OrvaneCore/Support/Base64.h"
#include "OrvaneCore/Support/Json.h"

namespace orvane {

namespace {

using Ordered = nlohmann::ordered_json;
using json::Json;

Ordered encodeLedger(const SharedStripLedger& ledger) {
    Ordered object = Ordered::object();
    object["key"] = Ordered{{"zoneName", ledger.key.zoneName}, {"ownerName", ledger.key.ownerName},
                            {"isOwner", ledger.key.isOwner}};
    if (ledger.changeToken) object["changeToken"] = base64Encoded(*ledger.changeToken);
    Ordered known = Ordered::object();
    // decodeLedger reads this text back with Uuid::parse, so the two forms have to agree.
    for (const auto& [name, id] : ledger.known) known[name] = id.description();
    object["known"] = std::move(known);
    object["uploaded"] = Ordered(ledger.uploaded);
    object["seen"] = Ordered(ledger.seen);
    return object;
}

// Throws on any fault; the caller drops the whole file.
std::set<std::string> names(const Json& array) {
    if (!array.is_array()) throw std::invalid_argument("not an array");
    std::set<std::string> result;
    // An element that is not a string makes get throw; a repeated name collapses into one.
    for (const Json& name : array) result.insert(name.get<std::string>());
    return result;
}

SharedStripLedger decodeLedger(const Json& object) {
    const Json& key = object.at("key");
    SharedStripLedger ledger(SharedStripKey(key.at("zoneName").get<std::string>(), key.at("ownerName").get<std::string>(),
                                            key.at("isOwner").get<bool>()));
    // A missing and a null token both leave the ledger without one, as before its first completed
    // fetch.
    if (const auto token = object.find("changeToken"); token != object.end() && !token->is_null()) {
        auto bytes = base64Decoded(token->get<std::string>());
        if (!bytes) throw std::invalid_argument("change token");
        ledger.changeToken = std::move(*bytes);
    }
    const Json& known = object.at("known");
    // items() also walks an array, giving its indexes as keys, so the type has to be checked
    // before the loop.
    if (!known.is_object()) throw std::invalid_argument("known");
    for (const auto& [name, value] : known.items()) {
        const auto id = Uuid::parse(value.get<std::string>());
        if (!id) throw std::invalid_argument("lantern id");
        ledger.known[name] = LanternID{*id};
    }
    ledger.uploaded = names(object.at("uploaded"));
    ledger.seen = names(object.at("seen"));
    return ledger;
}

} // namespace

std::string SharedStripLedgerFile::encode(const std::map<std::string, SharedStripLedger>& ledgers) {
    Ordered root = Ordered::object();
    for (const auto& [strip, ledger] : ledgers) root[strip] = encodeLedger(ledger);
    // With the replace handler, bytes that are not valid UTF-8 become the replacement character;
    // the default handler would throw out of encode.
    const std::string compact = root.dump(-1, ' ', false, nlohmann::detail::error_handler_t::replace);
    // A slash only ever stands inside a string in JSON text, so every one is escaped as the
    // platform's encoder writes it.
    std::string escaped;
    escaped.reserve(compact.size());
    for (const char c : compact) {
        // The text a/b becomes a\/b, which a JSON parser reads back as a/b.
        if (c == '/') escaped += '\\';
        escaped += c;
    }
    return escaped;
}

std::map<std::string, SharedStripLedger> SharedStripLedgerFile::decode(std::string_view text) {
    const auto parsed = json::parse(text);
    if (!parsed || !parsed->is_object()) return {};
    std::map<std::string, SharedStripLedger> ledgers;
    try {
        for (const auto& [strip, value] : parsed->items()) ledgers[strip] = decodeLedger(value);
    } catch (const std::exception&) {
        return {};
    }
    return ledgers;
}

} // namespace orvane
