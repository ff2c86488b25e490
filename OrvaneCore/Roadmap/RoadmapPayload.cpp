/*
 * Decodes the roadmap service's JSON reply into plain records and shortens their texts for
 * display. decode parses the reply and hands each array item to a record reader, which takes its
 * members through small typed checks; a failed check throws, and decode turns that into no result.
 * Decoding leaves texts at full length, since boundTexts is a separate step for the caller to run
 * on the payload. The rest measures suggestion drafts and marks votes.
 */
#include "OrvaneCore/Roadmap/RoadmapPayload.h"

#include "OrvaneCore/Roadmap/RoadmapJson.h"
#include "OrvaneCore/Support/UnicodeText.h"


namespace orvane {
namespace {

using json::Json;

// Thrown inside the decoder only, so that one bad member anywhere abandons the whole reply.
struct Malformed {};

// Needs an object, which its callers check first. A null member is still returned here and is
// refused by the typed reader around it. The reference points into the parsed tree and lasts only
// as long as that does.
const Json& required(const Json& object, const char* key) {
    auto it = object.find(key);
    if (it == object.end()) throw Malformed{};
    return *it;
}

// A member that may be missing or null.
const Json* optionalMember(const Json& object, const char* key) {
    auto it = object.find(key);
    return it == object.end() || it->is_null() ? nullptr : &*it;
}

std::int64_t integer(const Json& value) {
    if (auto number = roadmapjson::wholeNumber(value)) return *number;
    throw Malformed{};
}

std::string text(const Json& value) {
    if (!value.is_string()) throw Malformed{};
    return value.get<std::string>();
}

bool boolean(const Json& value) {
    if (!value.is_boolean()) throw Malformed{};
    return value.get<bool>();
}

Date date(const Json& value) {
    if (!value.is_number()) throw Malformed{};
    // Dividing as a double keeps fractions of a second: 1500 becomes 1.5.
    return Date::fromSeconds(value.get<double>() / 1000.0);
}

const Json& array(const Json& value) {
    if (!value.is_array()) throw Malformed{};
    return value;
}

// Missing or null gives none, but a value that is not a string still refuses the whole reply.
std::optional<std::string> optionalText(const Json& object, const char* key) {
    const Json* value = optionalMember(object, key);
    return value ? std::optional(text(*value)) : std::nullopt;
}

std::optional<RoadmapFeatureReference> reference(const Json& object) {
    const Json* value = optionalMember(object, "feature");
    if (!value) return std::nullopt;
    // Once present, a reference must be complete: one without its id or title refuses the reply
    // instead of reading as none.
    if (!value->is_object()) throw Malformed{};
    return RoadmapFeatureReference{integer(required(*value, "id")), text(required(*value, "title"))};
}

RoadmapFeature feature(const Json& object) {
    if (!object.is_object()) throw Malformed{};
    RoadmapFeature out;
    out.id = integer(required(object, "id"));
    out.title = text(required(object, "title"));
    out.body = text(required(object, "body"));
    // Only an unknown word falls back: "paused" reads as an idea, while a missing status or the
    // number 5 throws.
    out.status = fromRaw<RoadmapStatus>(text(required(object, "status"))).value_or(RoadmapStatus::idea);
    out.target = optionalText(object, "target");
    out.release = optionalText(object, "release");
    if (const Json* shipped = optionalMember(object, "shippedAt")) out.shippedAt = date(*shipped);
    out.heat = integer(required(object, "heat"));
    out.voted = boolean(required(object, "voted"));
    return out;
}

RoadmapPost post(const Json& object) {
    if (!object.is_object()) throw Malformed{};
    RoadmapPost out;
    out.id = integer(required(object, "id"));
    out.text = text(required(object, "text"));
    out.feature = reference(object);
    out.date = date(required(object, "at"));
    return out;
}

RoadmapSuggestion suggestion(const Json& object) {
    if (!object.is_object()) throw Malformed{};
    RoadmapSuggestion out;
    out.id = integer(required(object, "id"));
    out.text = text(required(object, "text"));
    out.state =
        fromRaw<RoadmapSuggestion::State>(text(required(object, "state"))).value_or(RoadmapSuggestion::State::fresh);
    out.reply = optionalText(object, "reply");
    out.feature = reference(object);
    out.date = date(required(object, "at"));
    return out;
}

} // namespace

namespace {

void cutToBound(std::string& text, std::size_t limit) {
    if (text.size() <= limit) return;
    // The limit covers the kept text and the mark adds three bytes, so a cut title may take 1,003.
    // The new string is built in full before the assignment, because the prefix is taken from the
    // very text being replaced.
    text = std::string(prefixBytes(text, limit)) + "\u2026";
}

void cutToBound(std::optional<std::string>& text, std::size_t limit) {
    if (text) cutToBound(*text, limit);
}

void cutToBound(std::optional<RoadmapFeatureReference>& feature) {
    if (feature) cutToBound(feature->title, RoadmapPayload::maximumTitleBytes);
}

} // namespace

void RoadmapPayload::boundTexts() {
    for (RoadmapFeature& feature : features) {
        cutToBound(feature.title, maximumTitleBytes);
        cutToBound(feature.body, maximumTextBytes);
        cutToBound(feature.target, maximumTitleBytes);
        cutToBound(feature.release, maximumTitleBytes);
    }
    for (RoadmapPost& post : posts) {
        cutToBound(post.text, maximumTextBytes);
        cutToBound(post.feature);
    }
    for (RoadmapSuggestion& suggestion : suggestions) {
        cutToBound(suggestion.text, maximumTextBytes);
        cutToBound(suggestion.reply, maximumTextBytes);
        cutToBound(suggestion.feature);
    }
}

std::optional<RoadmapPayload> RoadmapPayload::decode(std::string_view body) {
    const std::optional<Json> parsed = json::parse(body);
    if (!parsed || !parsed->is_object()) return std::nullopt;
    try {
        // Local to the try block, so a throw partway drops the records read so far and no
        // half-filled payload gets out.
        RoadmapPayload out;
        for (const Json& item : array(required(*parsed, "features"))) out.features.push_back(feature(item));
        for (const Json& item : array(required(*parsed, "posts"))) out.posts.push_back(post(item));
        for (const Json& item : array(required(*parsed, "suggestions"))) out.suggestions.push_back(suggestion(item));
        // Required like the arrays, so the default of 5 never stands in for a count the reply left
        // out.
        out.suggestionsLeft = integer(required(*parsed, "suggestionsLeft"));
        return out;
    } catch (const Malformed&) {
        return std::nullopt;
    } catch (const Json::exception&) {
        return std::nullopt;
    }
}

std::size_t RoadmapSuggestion::trimmedLength(std::string_view draft) {
    const std::string trimmed = trimmingWhiteSpaceAndNewlines(draft);
    // Well-formed UTF-8 has one lead byte per scalar; continuation bytes are 10xxxxxx.
    std::size_t scalars = 0;
    // "añadir" is 7 bytes and counts 6, as the second byte of "ñ" is a continuation.
    for (unsigned char byte : trimmed)
        if ((byte & 0xC0) != 0x80) ++scalars;
    return scalars;
}

bool RoadmapSuggestion::isAcceptable(std::string_view draft) {
    const std::size_t length = trimmedLength(draft);
    // Both ends are allowed: 10 and 1000 pass, 9 and 1001 do not.
    return length >= minimumLength && length <= maximumLength;
}

void setVoted(std::vector<RoadmapFeature>& features, bool voted, std::int64_t id) {
    for (RoadmapFeature& feature : features)
        if (feature.id == id) {
            // The heat stays as it was, so a vote does not reorder sections sorted by interest. On
            // a shipped feature it does move the feature between the newForYou and shipped
            // sections.
            feature.voted = voted;
            return;
        }
}

} // namespace orvane
