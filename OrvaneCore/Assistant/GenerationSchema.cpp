/*
 * Writes a schema as JSON Schema text for a model and reads the model's JSON answer back under the
 * same rules. `fieldSchema` and `readField` are two halves: the types, allowed values and list
 * limits stated by one are enforced by the other, so a new field type needs a case in both.
 * Reading throws at the first misfit, so content that is returned holds every field of the schema.
 * The accessors then look a field up by name and type.
 */
#include "OrvaneCore/Assistant/GenerationSchema.h"

#include "OrvaneCore/Support/Json.h"
#include "OrvaneCore/Support/UnicodeText.h"

#include <algorithm>

namespace orvane {
namespace {

using json::Json;

[[noreturn]] void throwSchemaMismatch() { throw LanguageModelError(LanguageModelError::Kind::schemaMismatch); }

Json fieldSchema(const SchemaField& field) {
    Json s;
    switch (field.type) {
    case SchemaFieldType::text:
        s["type"] = "string";
        if (!field.allowedValues.empty()) s["enum"] = field.allowedValues;
        break;
    case SchemaFieldType::boolean:
        s["type"] = "boolean";
        break;
    case SchemaFieldType::integerList:
        s["type"] = "array";
        s["items"] = {{"type", "integer"}};
        break;
    case SchemaFieldType::textList:
        s["type"] = "array";
        s["items"] = {{"type", "string"}};
        if (!field.allowedValues.empty()) s["items"]["enum"] = field.allowedValues;
        break;
    }
    // A count limit on a text or boolean field is ignored here, and `readField` does not check one
    // either.
    if (field.maximumCount && (field.type == SchemaFieldType::integerList || field.type == SchemaFieldType::textList))
        s["maxItems"] = *field.maximumCount;
    s["description"] = field.description;
    return s;
}

bool allowed(const SchemaField& field, const std::string& value) {
    // An empty list allows every value; otherwise the match is exact, letter case included.
    return field.allowedValues.empty() ||
           std::find(field.allowedValues.begin(), field.allowedValues.end(), value) != field.allowedValues.end();
}

void checkCount(const SchemaField& field, std::size_t count) {
    // With a maximum of 3, three elements pass and four throw; the list is not cut to fit.
    if (field.maximumCount && count > static_cast<std::size_t>(*field.maximumCount)) throwSchemaMismatch();
}

// Each case returns the type that the matching `GeneratedContent` accessor asks for. With another
// type the accessor would find no match and answer with its empty value.
GeneratedValue readField(const SchemaField& field, const Json& value) {
    switch (field.type) {
    case SchemaFieldType::text:
        if (!value.is_string() || !allowed(field, value.get<std::string>())) throwSchemaMismatch();
        return value.get<std::string>();
    case SchemaFieldType::boolean:
        if (!value.is_boolean()) throwSchemaMismatch();
        return value.get<bool>();
    case SchemaFieldType::integerList: {
        if (!value.is_array()) throwSchemaMismatch();
        checkCount(field, value.size());
        std::vector<std::int64_t> numbers;
        for (const Json& n : value) {
            if (!n.is_number_integer()) throwSchemaMismatch();
            numbers.push_back(n.get<std::int64_t>());
        }
        return numbers;
    }
    case SchemaFieldType::textList: {
        if (!value.is_array()) throwSchemaMismatch();
        checkCount(field, value.size());
        std::vector<std::string> texts;
        for (const Json& t : value) {
            if (!t.is_string() || !allowed(field, t.get<std::string>())) throwSchemaMismatch();
            texts.push_back(t.get<std::string>());
        }
        return texts;
    }
    }
    throwSchemaMismatch();
}

std::string_view withoutCodeFence(std::string_view text) {
    // At least six characters are needed, or the opening and closing fences would share backticks.
    if (text.substr(0, 3) != "```" || text.size() < 6 || text.substr(text.size() - 3) != "```") return text;
    std::size_t firstLineEnd = text.find('\n');
    if (firstLineEnd == std::string_view::npos) return text;
    // Take a fence line of three backticks and "json", a line "{}" and a closing fence, 14
    // characters in all: 14 - 3 - 8 = 3 characters are taken from index 8, the object and its line
    // feed. The length cannot fall below zero, since the text ends in three backticks and the line
    // feed stands before them.
    return text.substr(firstLineEnd + 1, text.size() - 3 - (firstLineEnd + 1));
}

} // namespace

const char* LanguageModelError::what() const noexcept {
    switch (kind_) {
    case Kind::unavailable: return "the language model is not available";
    case Kind::requestFailed: return "the language model failed the request";
    case Kind::malformedAnswer: return "the language model's answer is malformed";
    case Kind::schemaMismatch: return "the language model's answer does not fit the schema";
    case Kind::unreadableImage: return "the image for the language model cannot be read";
    }
    return "language model error";
}

template <class T> T GeneratedContent::value(std::string_view name) const {
    // An entry with the right name but another type is passed over. When no entry fits, the result
    // is a value-initialised T: empty text, false or an empty list.
    for (const auto& [field, value] : fields)
        if (field == name)
            if (const auto* v = std::get_if<T>(&value)) return *v;
    return {};
}

std::string GeneratedContent::text(std::string_view name) const { return value<std::string>(name); }
bool GeneratedContent::boolean(std::string_view name) const { return value<bool>(name); }
std::vector<std::int64_t> GeneratedContent::integers(std::string_view name) const {
    return value<std::vector<std::int64_t>>(name);
}
std::vector<std::string> GeneratedContent::texts(std::string_view name) const {
    return value<std::vector<std::string>>(name);
}

std::string jsonSchemaText(const GenerationSchema& schema) {
    Json properties = Json::object();
    Json required = Json::array();
    for (const SchemaField& field : schema.fields) {
        properties[field.name] = fieldSchema(field);
        // Every field is required, in step with `decodeGenerated`, which throws when one is
        // absent.
        required.push_back(field.name);
    }
    // Keys are written sorted, which loses the field order; the required list keeps it.
    Json s = {{"type", "object"}, {"properties", properties}, {"required", required}, {"additionalProperties", false}};
    return json::write(s);
}

GeneratedContent decodeGenerated(const GenerationSchema& schema, std::string_view answer) {
    // Trimmed first, because the fence test looks at the very first and last characters, and kept
    // in a variable, because `withoutCodeFence` returns a view into it.
    std::string trimmed = trimmingWhiteSpaceAndNewlines(answer);
    std::optional<Json> parsed = json::parse(trimmingWhiteSpaceAndNewlines(withoutCodeFence(trimmed)));
    // The equal size here and the successful lookup of each field below together rule out unknown
    // fields, provided the schema's names are distinct.
    if (!parsed || !parsed->is_object() || parsed->size() != schema.fields.size()) throwSchemaMismatch();
    GeneratedContent content;
    for (const SchemaField& field : schema.fields) {
        auto it = parsed->find(field.name);
        if (it == parsed->end()) throwSchemaMismatch();
        content.fields.emplace_back(field.name, readField(field, *it));
    }
    return content;
}

} // namespace orvane
