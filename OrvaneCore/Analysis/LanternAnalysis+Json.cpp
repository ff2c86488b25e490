// The JSON forms of the analysis values. `lines` and `codes` are stored in this form by the
// analysis index, so the shapes here are a file format: [[x,y],[w,h]] boxes, fields written
// in declaration order, every listed key required, unknown keys ignored.
#include "OrvaneCore/Analysis/LanternAnalysis.h"
#include "OrvaneCore/Analysis/SensitiveKind.h"
#include "OrvaneCore/Support/Json.h"

namespace orvane {

namespace {

using json::Json;
// Writers keep the fields in declaration order, so nlohmann's ordered flavour writes.
using Ordered = nlohmann::ordered_json;

// Writes compact JSON with non-ASCII text kept as UTF-8. Bytes that are not valid UTF-8 become the
// replacement character, where nlohmann's default would throw; reading the text back does not
// restore them.
std::string dump(const Ordered& value) { return value.dump(-1, ' ', false, Ordered::error_handler_t::replace); }

// Position first, then size: x 0.1, y 0.2, width 0.3, height 0.4 gives [[0.1,0.2],[0.3,0.4]]. The
// numbers must be finite, since nlohmann writes NaN and infinity as null, which readPair()
// refuses.
Ordered writeBox(const Rect& box) {
    return Ordered::array({Ordered::array({box.x, box.y}), Ordered::array({box.width, box.height})});
}

std::optional<std::pair<double, double>> readPair(const Json& value) {
    // Extra numbers are ignored; fewer than two, or anything but numbers, fails.
    if (!value.is_array() || value.size() < 2 || !value[0].is_number() || !value[1].is_number())
        return std::nullopt;
    // Whole numbers pass the check above too and are converted, so [0,1] reads as 0.0 and 1.0.
    return std::pair{value[0].get<double>(), value[1].get<double>()};
}

std::optional<Rect> readBoxValue(const Json& value) {
    // The size is checked before indexing because operator[] on a constant array does no bounds
    // check.
    if (!value.is_array() || value.size() < 2) return std::nullopt;
    auto origin = readPair(value[0]);
    auto size = readPair(value[1]);
    if (!origin || !size) return std::nullopt;
    return Rect{origin->first, origin->second, size->first, size->second};
}

std::optional<Rect> readBox(const Json& object) {
    auto it = object.find("box");
    if (it == object.end()) return std::nullopt;
    return readBoxValue(*it);
}

// A missing list is none; one that is not a list of boxes fails.
std::optional<std::vector<Rect>> readWords(const Json& object) {
    auto it = object.find("words");
    // encodeLine() leaves the key out when a line has no words, so its absence has to read back as
    // an empty list.
    if (it == object.end()) return std::vector<Rect>{};
    if (!it->is_array()) return std::nullopt;
    std::vector<Rect> words;
    for (const auto& value : *it) {
        auto box = readBoxValue(value);
        // One bad box fails the list, and through decodeLine() the whole line.
        if (!box) return std::nullopt;
        words.push_back(*box);
    }
    return words;
}

std::optional<std::string> readString(const Json& object, const char* key) {
    auto it = object.find(key);
    // A missing key and a value of another type give the same result; an empty string is a valid
    // value.
    if (it == object.end() || !it->is_string()) return std::nullopt;
    return it->get<std::string>();
}

Ordered encodeLine(const TextLine& line) {
    // ordered_json keeps insertion order, so the order of these assignments is the order in the
    // stored text.
    Ordered o = Ordered::object();
    o["text"] = line.text;
    o["box"] = writeBox(line.box);
    if (!line.words.empty()) {
        Ordered words = Ordered::array();
        for (const Rect& word : line.words) words.push_back(writeBox(word));
        o["words"] = std::move(words);
    }
    return o;
}

std::optional<TextLine> decodeLine(const Json& value) {
    if (!value.is_object()) return std::nullopt;
    auto text = readString(value, "text");
    auto box = readBox(value);
    auto words = readWords(value);
    // `words` is empty-handed only when the key holds something malformed; a missing key has
    // already become an empty list.
    if (!text || !box || !words) return std::nullopt;
    return TextLine{std::move(*text), *box, std::move(*words)};
}

Ordered encodeCode(const DetectedCode& code) {
    Ordered o = Ordered::object();
    o["payload"] = code.payload;
    o["symbology"] = code.symbology;
    o["box"] = writeBox(code.box);
    return o;
}

std::optional<DetectedCode> decodeCode(const Json& value) {
    if (!value.is_object()) return std::nullopt;
    auto payload = readString(value, "payload");
    auto symbology = readString(value, "symbology");
    auto box = readBox(value);
    if (!payload || !symbology || !box) return std::nullopt;
    return DetectedCode{std::move(*payload), std::move(*symbology), *box};
}

std::optional<ContentTag> decodeTag(const Json& value) {
    // The type is checked first because get_ref throws on a value that is not a string.
    if (!value.is_string()) return std::nullopt;
    return fromRaw<ContentTag>(value.get_ref<const std::string&>());
}

template <class T, class F> Ordered encodeArray(const std::vector<T>& values, F one) {
    // Starts as an explicit array so that no values give []; a default value would stay null,
    // which decodeArray() refuses.
    Ordered array = Ordered::array();
    for (const auto& v : values) array.push_back(one(v));
    return array;
}

// One element that does not decode fails the whole array.
template <class T, class F> std::optional<std::vector<T>> decodeArray(const Json& value, F one) {
    if (!value.is_array()) return std::nullopt;
    std::vector<T> out;
    out.reserve(value.size());
    for (const auto& item : value) {
        auto decoded = one(item);
        if (!decoded) return std::nullopt;
        out.push_back(std::move(*decoded));
    }
    return out;
}

// Parses, then hands the value to `decode`; the caller cannot tell text that is not JSON from JSON
// of the wrong shape. T appears in no parameter, so each call has to name it.
template <class T, class F> std::optional<T> decodeText(std::string_view text, F decode) {
    auto value = json::parse(text);
    if (!value) return std::nullopt;
    return decode(*value);
}

} // namespace

std::string toJson(const TextLine& line) { return dump(encodeLine(line)); }
std::string toJson(const std::vector<TextLine>& lines) { return dump(encodeArray(lines, encodeLine)); }
std::optional<TextLine> textLineFromJson(std::string_view text) { return decodeText<TextLine>(text, decodeLine); }
std::optional<std::vector<TextLine>> textLinesFromJson(std::string_view text) {
    // The lambda fixes the element type and its decoder, leaving the one-argument callable that
    // decodeText() expects.
    return decodeText<std::vector<TextLine>>(text, [](const Json& v) { return decodeArray<TextLine>(v, decodeLine); });
}

std::string toJson(const DetectedCode& code) { return dump(encodeCode(code)); }
std::string toJson(const std::vector<DetectedCode>& codes) { return dump(encodeArray(codes, encodeCode)); }
std::optional<DetectedCode> detectedCodeFromJson(std::string_view text) {
    return decodeText<DetectedCode>(text, decodeCode);
}
std::optional<std::vector<DetectedCode>> detectedCodesFromJson(std::string_view text) {
    return decodeText<std::vector<DetectedCode>>(text,
                                                 [](const Json& v) { return decodeArray<DetectedCode>(v, decodeCode); });
}

// The result is a JSON string on its own, quotes included, not the bare raw name.
std::string toJson(ContentTag tag) { return dump(Ordered(std::string(toRaw(tag)))); }
std::optional<ContentTag> contentTagFromJson(std::string_view text) { return decodeText<ContentTag>(text, decodeTag); }

std::string toJson(SensitiveKind kind) { return dump(Ordered(std::string(toRaw(kind)))); }
std::optional<SensitiveKind> sensitiveKindFromJson(std::string_view text) {
    // The return type is spelled out because the two returns have different types, which a lambda
    // cannot deduce.
    return decodeText<SensitiveKind>(text, [](const Json& v) -> std::optional<SensitiveKind> {
        if (!v.is_string()) return std::nullopt;
        return fromRaw<SensitiveKind>(v.get_ref<const std::string&>());
    });
}

std::string toJson(const LanternAnalysis& analysis) {
    Ordered o = Ordered::object();
    o["lanternID"] = analysis.lanternID.rawValue.text();
    o["lines"] = encodeArray(analysis.lines, encodeLine);
    o["codes"] = encodeArray(analysis.codes, encodeCode);
    Ordered tags = Ordered::array();
    // The tags come out in the set's order, so equal sets give the same text however they were
    // filled.
    for (auto tag : analysis.tags) tags.push_back(std::string(toRaw(tag)));
    o["tags"] = std::move(tags);
    o["analyzedAt"] = analysis.analyzedAt.secondsSince1970;
    return dump(o);
}

std::optional<LanternAnalysis> lanternAnalysisFromJson(std::string_view text) {
    auto value = json::parse(text);
    if (!value || !value->is_object()) return std::nullopt;
    const Json& o = *value;
    auto idText = readString(o, "lanternID");
    auto id = idText ? Uuid::parse(*idText) : std::nullopt;
    // All keys are confirmed before the lookups below: `o` is constant, and operator[] on a
    // constant object is undefined for a missing key. A missing or unreadable lanternID fails here
    // as well.
    if (!id || !o.contains("lines") || !o.contains("codes") || !o.contains("tags") || !o.contains("analyzedAt"))
        return std::nullopt;
    auto lines = decodeArray<TextLine>(o["lines"], decodeLine);
    auto codes = decodeArray<DetectedCode>(o["codes"], decodeCode);
    auto tags = decodeArray<ContentTag>(o["tags"], decodeTag);
    // So far analyzedAt is only known to exist; its type is checked here because get<double>
    // throws on a value such as a string.
    if (!lines || !codes || !tags || !o["analyzedAt"].is_number()) return std::nullopt;
    return LanternAnalysis{LanternID{*id}, std::move(*lines), std::move(*codes),
                           std::set<ContentTag>(tags->begin(), tags->end()),
                           Date{o["analyzedAt"].get<double>()}};
}

} // namespace orvane
