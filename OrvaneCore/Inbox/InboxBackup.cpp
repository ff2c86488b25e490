/*
 * Writes a backup of preference values as JSON and reads it back. Each value becomes an object
 * whose one member is named after its kind and holds the payload under "_0". decode walks the same
 * shape from the top, handing the path down for error messages, and throws at the first mismatch,
 * so a partly read backup is never returned.
 */
#include "OrvaneCore/Inbox/InboxBackup.h"

#include "OrvaneCore/Support/Json.h"

#include <array>
#include <cmath>
#include <limits>

namespace orvane {

namespace {

using Json = json::Json;
using DecodingKind = InboxBackupDecodingError::Kind;
// encode indexes this with value.kind() and decodeValue switches on the position, so the order has
// to match both.
constexpr std::array<const char*, 4> caseNames{"string", "bool", "int", "double"};

Json encode(const PreferenceValue& value) {
    Json payload;
    if (auto s = value.stringValue()) payload = *s;
    else if (auto b = value.boolValue()) payload = *b;
    else if (auto i = value.intValue()) payload = *i;
    else {
        // With the three other kinds ruled out, the dereference relies on the value being a
        // double.
        double d = *value.doubleValue();
        // JSON has no spelling for these, and writing null would make the backup unreadable.
        if (!std::isfinite(d)) throw std::invalid_argument("A preference value that is not a finite number cannot be saved.");
        payload = d;
    }
    return Json{{caseNames[static_cast<std::size_t>(value.kind())], Json{{"_0", payload}}}};
}

// The result refers into object, which must outlive it. Callers test is_object first, as otherwise
// a wrong type would be reported as a missing key.
const Json& member(const Json& object, const char* name, const std::string& path) {
    auto it = object.find(name);
    if (it == object.end())
        throw InboxBackupDecodingError(DecodingKind::keyNotFound, "No value associated with key \"" + std::string(name) + "\" at " + path + ".");
    return *it;
}

[[noreturn]] void throwTypeMismatch(const char* expected, const std::string& path) {
    throw InboxBackupDecodingError(DecodingKind::typeMismatch, std::string("Expected to decode ") + expected + " at " + path + ".");
}

PreferenceValue decodeValue(const Json& object, const std::string& path) {
    if (!object.is_object()) throwTypeMismatch("a dictionary", path);
    int found = 0;
    std::size_t which = 0;
    for (std::size_t i = 0; i < caseNames.size(); ++i)
        if (object.contains(caseNames[i])) { ++found; which = i; }
    // Only known names count: "string" beside "int" is refused, while an unknown member beside
    // "string" is ignored.
    if (found != 1) throw InboxBackupDecodingError(DecodingKind::typeMismatch, "Invalid number of keys found, expected one.");
    std::string casePath = path + "." + caseNames[which];
    const Json& wrapper = member(object, caseNames[which], path);
    if (!wrapper.is_object()) throwTypeMismatch("a dictionary", casePath);
    const Json& payload = member(wrapper, "_0", casePath);
    std::string payloadPath = casePath + "._0";
    switch (which) {
    case 0:
        if (!payload.is_string()) throwTypeMismatch("a string", payloadPath);
        return PreferenceValue::string(payload.get<std::string>());
    case 1:
        if (!payload.is_boolean()) throwTypeMismatch("a Boolean", payloadPath);
        return PreferenceValue::boolean(payload.get<bool>());
    case 2:
        // nlohmann parses non-negative integers as unsigned, so 9223372036854775808 counts as an
        // integer but would not fit the signed result; the bound turns it away.
        if (payload.is_number_integer() && !(payload.is_number_unsigned() &&
                                             payload.get<std::uint64_t>() > std::uint64_t(std::numeric_limits<std::int64_t>::max())))
            return PreferenceValue::integer(payload.get<std::int64_t>());
        // This call never returns, which keeps the case from running on into the default.
        throwTypeMismatch("a 64-bit integer", payloadPath);
    default:
        // Whole numbers are accepted too, so a "double" payload of 2 reads as 2.0.
        if (!payload.is_number()) throwTypeMismatch("a number", payloadPath);
        return PreferenceValue::real(payload.get<double>());
    }
}

} // namespace

std::string InboxBackup::encoded() const {
    // Starting from an explicit object makes a backup without values come out as {}; a default
    // Json is null, which decode refuses.
    Json members = Json::object();
    for (const auto& [key, value] : values) members[key] = encode(value);
    // nlohmann keeps object members in a std::map, so the keys come out sorted.
    return Json{{"values", members}}.dump(2);
}

InboxBackup InboxBackup::decode(std::string_view text) {
    auto document = json::parse(text);
    if (!document) throw InboxBackupDecodingError(DecodingKind::dataCorrupted, "The given data was not valid JSON.");
    if (!document->is_object()) throwTypeMismatch("a dictionary", "the top level");
    const Json& members = member(*document, "values", "the top level");
    if (!members.is_object()) throwTypeMismatch("a dictionary", "values");
    InboxBackup backup;
    for (const auto& [key, value] : members.items()) backup.values.emplace(key, decodeValue(value, "values." + key));
    return backup;
}

} // namespace orvane
