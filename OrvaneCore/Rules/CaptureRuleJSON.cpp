/*
 * Turns a rule into its stored JSON text and back. Writing builds a Json tree in which each
 * condition, action and wake is wrapped in an object keyed by its case name, then dumps and
 * escapes it. Reading parses the text, picks each case by its key and rebuilds the value through
 * the factories of RuleCondition, RuleAction and RuleWake. Both sides spell the case names and
 * inner keys on their own, so a change to one needs the same change in the other, and rules
 * already stored keep the old spelling.
 */
#include "OrvaneCore/Rules/CaptureRuleJSON.h"

#include "OrvaneCore/Rules/RuleJSONError.h"
#include "OrvaneCore/Support/Json.h"

#include <algorithm>
#include <optional>

namespace orvane::CaptureRuleJSON {

namespace {

using json::Json;
using Error = RuleJSONError;

// --- Writing ---

Json caseObject(std::string_view name, Json inner = Json::object()) {
    // A case without data still gets an empty object, as in {"pin":{}}, because oneCase accepts
    // nothing but an object under a case name.
    Json out = Json::object();
    out[std::string(name)] = std::move(inner);
    return out;
}

// A text condition for "x" gets the inner object {"_0":"x"} here, and caseObject makes it
// {"textContains":{"_0":"x"}}.
Json valueObject(Json value, const char* key = "_0") {
    Json inner = Json::object();
    inner[key] = std::move(value);
    return inner;
}

template <class E> Json rawTexts(const std::vector<E>& values) {
    Json out = Json::array();
    for (E value : values) out.push_back(std::string(toRaw(value)));
    return out;
}

Json wakeJSON(const RuleWake& wake) {
    if (const std::string* app = wake.appID()) return caseObject("app", valueObject(*app, "bundleID"));
    // The dereference relies on a wake without an app id holding a choice, whose raw name becomes
    // the key. wakeFrom must list that same name.
    return caseObject(toRaw(*wake.choice()));
}

Json conditionJSON(const RuleCondition& condition) {
    using C = RuleCondition;
    if (const auto* c = condition.as<C::App>()) return caseObject("app", valueObject(c->bundleIDs, "bundleIDs"));
    if (const auto* c = condition.as<C::TextContains>()) return caseObject("textContains", valueObject(c->text));
    if (const auto* c = condition.as<C::Tag>()) return caseObject("tag", valueObject(std::string(toRaw(c->tag))));
    if (const auto* c = condition.as<C::Source>()) return caseObject("source", valueObject(rawTexts(c->sources)));
    if (const auto* c = condition.as<C::Kind>()) return caseObject("kind", valueObject(rawTexts(c->kinds)));
    // HasSecret is the one alternative left here. A new alternative without its own line above
    // would be written as hasSecret as well.
    return caseObject("hasSecret");
}

Json actionJSON(const RuleAction& action) {
    using A = RuleAction;
    if (const auto* a = action.as<A::MoveToStrip>()) return caseObject("moveToStrip", valueObject(a->strip.rawValue));
    if (action.as<A::Pin>()) return caseObject("pin");
    if (const auto* a = action.as<A::CopyToFolder>()) return caseObject("copyToFolder", valueObject(a->path));
    if (const auto* a = action.as<A::Expire>()) return caseObject("expire", valueObject(std::string(toRaw(a->expiry))));
    if (const auto* a = action.as<A::Snooze>()) return caseObject("snooze", valueObject(wakeJSON(a->wake)));
    if (const auto* a = action.as<A::RunShortcut>()) return caseObject("runShortcut", valueObject(a->name));
    // As with conditions, this takes whatever has no line above, which is now just DontHang.
    return caseObject("dontHang");
}

// --- Reading ---

const Json& member(const Json& object, const char* key) {
    // The reference returned points into the parsed document, so it is good only while that
    // document lives; read holds it until it returns. Callers have already checked that `object`
    // is an object.
    const auto found = object.find(key);
    if (found == object.end()) throw Error(Error::Kind::missingKey, key);
    return *found;
}

// The caller makes the type test and passes its result; `key` serves only to label the error.
const Json& typed(const Json& value, bool ok, const char* key) {
    if (!ok) throw Error(Error::Kind::wrongType, key);
    return value;
}

std::string stringMember(const Json& object, const char* key) {
    const Json& value = member(object, key);
    return typed(value, value.is_string(), key).get<std::string>();
}

const Json& arrayMember(const Json& object, const char* key) {
    const Json& value = member(object, key);
    return typed(value, value.is_array(), key);
}

template <class E> E rawValue(const Json& value, const char* key) {
    typed(value, value.is_string(), key);
    const auto text = value.get<std::string>();
    const auto parsed = fromRaw<E>(text);
    // A value of the wrong type is reported by its key, but a string that names no case is
    // reported by its own text, which tells more about what was stored.
    if (!parsed) throw Error(Error::Kind::unknownValue, text);
    return *parsed;
}

template <class E> std::vector<E> rawValues(const Json& array, const char* key) {
    // An empty array gives an empty list without an error. Such a condition can be read, but
    // isComplete then keeps its rule from running.
    std::vector<E> out;
    for (const Json& item : array) out.push_back(rawValue<E>(item, key));
    return out;
}

std::vector<std::string> strings(const Json& array, const char* key) {
    std::vector<std::string> out;
    for (const Json& item : array) out.push_back(typed(item, item.is_string(), key).get<std::string>());
    return out;
}

// The one key of an enumeration's object that names a case, and the object it holds. Keys that
// name no case are left alone; none or several that do make the value unreadable.
std::pair<std::string, const Json*> oneCase(const Json& object, std::initializer_list<std::string_view> cases) {
    if (!object.is_object()) throw Error(Error::Kind::wrongType, "");
    std::optional<std::pair<std::string, const Json*>> found;
    for (auto it = object.begin(); it != object.end(); ++it) {
        // With the action cases, {"pin":{},"note":1} reads as pin, {"note":1} finds nothing and
        // throws below, and {"pin":{},"dontHang":{}} throws at the second match.
        if (std::find(cases.begin(), cases.end(), it.key()) == cases.end()) continue;
        if (found) throw Error(Error::Kind::invalidKeyCount, "");
        // The pointer goes into `object`, so the result must not outlive it.
        found.emplace(it.key(), &it.value());
    }
    if (!found) throw Error(Error::Kind::invalidKeyCount, "");
    // Checked here so that callers can look up members of the inner object directly. {"pin":null}
    // throws wrongType with "pin" as its key.
    typed(*found->second, found->second->is_object(), found->first.c_str());
    return *found;
}

RuleWake wakeFrom(const Json& object) {
    const auto [name, inner] = oneCase(object, {"inAnHour", "thisEvening", "tomorrowMorning", "nextWeek", "app"});
    if (name == "app") return RuleWake::app(stringMember(*inner, "bundleID"));
    // The result of fromRaw is dereferenced directly because oneCase lets through just the listed
    // names. Each name in that list other than "app" must therefore stay a raw name of
    // SnoozeChoice.
    return RuleWake::preset(*fromRaw<SnoozeChoice>(name));
}

RuleCondition conditionFrom(const Json& object) {
    const auto [name, inner] = oneCase(object, {"app", "textContains", "tag", "source", "kind", "hasSecret"});
    if (name == "app") return RuleCondition::app(strings(arrayMember(*inner, "bundleIDs"), "bundleIDs"));
    if (name == "textContains") return RuleCondition::textContains(stringMember(*inner, "_0"));
    if (name == "tag") return RuleCondition::tag(rawValue<ContentTag>(member(*inner, "_0"), "_0"));
    if (name == "source") return RuleCondition::source(rawValues<RuleSource>(arrayMember(*inner, "_0"), "_0"));
    if (name == "kind") return RuleCondition::kind(rawValues<RuleKind>(arrayMember(*inner, "_0"), "_0"));
    // hasSecret is the remaining name. Its inner object is not looked into, so keys inside it are
    // ignored.
    return RuleCondition::hasSecret();
}

RuleAction actionFrom(const Json& object) {
    const auto [name, inner] =
        oneCase(object, {"moveToStrip", "pin", "copyToFolder", "expire", "snooze", "runShortcut", "dontHang"});
    if (name == "moveToStrip") return RuleAction::moveToStrip(StripID(stringMember(*inner, "_0")));
    if (name == "copyToFolder") return RuleAction::copyToFolder(stringMember(*inner, "_0"));
    if (name == "expire") return RuleAction::expire(rawValue<RuleExpiry>(member(*inner, "_0"), "_0"));
    // A wake is a second case object inside the first: for
    // {"snooze":{"_0":{"app":{"bundleID":"x"}}}} the value of "_0" goes to wakeFrom, whose own
    // oneCase finds "app".
    if (name == "snooze") return RuleAction::snooze(wakeFrom(member(*inner, "_0")));
    if (name == "runShortcut") return RuleAction::runShortcut(stringMember(*inner, "_0"));
    if (name == "pin") return RuleAction::pin();
    return RuleAction::dontHang();
}

} // namespace

std::string write(const CaptureRule& rule) {
    // Both arrays keep the rule's order, which must survive storage because the first strip,
    // expiry and wake win when actions merge.
    Json conditions = Json::array(), actions = Json::array();
    for (const RuleCondition& condition : rule.conditions) conditions.push_back(conditionJSON(condition));
    for (const RuleAction& action : rule.actions) actions.push_back(actionJSON(action));
    Json object = Json::object();
    object["actions"] = std::move(actions);
    object["conditions"] = std::move(conditions);
    object["enabled"] = rule.enabled;
    object["id"] = rule.id.text();
    object["name"] = rule.name;

    std::string text;
    try {
        // Objects keep their keys sorted; the strict handler refuses ill-formed UTF-8 instead of
        // storing a changed text.
        text = object.dump(-1, ' ', false, Json::error_handler_t::strict);
    } catch (const Json::type_error&) {
        // Translated so that callers meet the same error type from writing as from reading.
        throw Error(Error::Kind::notUTF8, "");
    }
    // Outside strings compact JSON has no "/", so every one found is inside a string.
    std::string escaped;
    // Room for the text without escapes; each "/" adds one byte more, and the string grows if
    // needed.
    escaped.reserve(text.size());
    for (char c : text) {
        // "a/b" is stored as "a\/b", a standard JSON escape that the parser turns back into "/",
        // so read has no step to undo it. Going byte by byte is sound because no byte of a
        // multi-byte UTF-8 character equals "/".
        if (c == '/') escaped += '\\';
        escaped += c;
    }
    return escaped;
}

CaptureRule read(std::string_view text) {
    const auto parsed = json::parse(text);
    if (!parsed) throw Error(Error::Kind::notJSON, "");
    // `object` and the references taken from it below point into `parsed`, which therefore has to
    // stay in scope to the end.
    const Json& object = typed(*parsed, parsed->is_object(), "");

    CaptureRule rule;
    // All five members are required, and other keys are ignored. They are checked before any
    // single condition or action is read, so a missing name is reported ahead of a bad condition.
    const Json& actions = arrayMember(object, "actions");
    const Json& conditions = arrayMember(object, "conditions");
    const Json& enabled = member(object, "enabled");
    rule.enabled = typed(enabled, enabled.is_boolean(), "enabled").get<bool>();
    const std::string id = stringMember(object, "id");
    const auto uuid = Uuid::parse(id);
    if (!uuid) throw Error(Error::Kind::unknownValue, id);
    rule.id = *uuid;
    rule.name = stringMember(object, "name");
    // Completeness is not tested here: a rule with an empty condition list is read without an
    // error, and it is RuleEngine::activeRules that passes over it.
    for (const Json& condition : conditions) rule.conditions.push_back(conditionFrom(condition));
    for (const Json& action : actions) rule.actions.push_back(actionFrom(action));
    return rule;
}

} // namespace orvane::CaptureRuleJSON
