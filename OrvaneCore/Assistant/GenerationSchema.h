#pragma once
#include <cstdint>
#include <exception>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace orvane {

enum class SchemaFieldType { text, boolean, integerList, textList };

// A named, typed field and its guides: the description the model reads, and optionally the values
// it must choose from or the most list elements it may give.
struct SchemaField {
    std::string name;
    SchemaFieldType type = SchemaFieldType::text;
    std::string description;
    std::vector<std::string> allowedValues;
    std::optional<int> maximumCount;
    friend bool operator==(const SchemaField&, const SchemaField&) = default;
};

// A record the model fills, field by field in this order.
struct GenerationSchema {
    std::string name;
    std::vector<SchemaField> fields;
    friend bool operator==(const GenerationSchema&, const GenerationSchema&) = default;
};

using GeneratedValue = std::variant<std::string, bool, std::vector<std::int64_t>, std::vector<std::string>>;

// A complete value of a schema, its fields in the schema's order.
struct GeneratedContent {
    std::vector<std::pair<std::string, GeneratedValue>> fields;

    // The field of that name; empty (false) when there is none or it has another type.
    std::string text(std::string_view name) const;
    bool boolean(std::string_view name) const;
    std::vector<std::int64_t> integers(std::string_view name) const;
    std::vector<std::string> texts(std::string_view name) const;
    friend bool operator==(const GeneratedContent&, const GeneratedContent&) = default;

private:
    template <class T> T value(std::string_view name) const;
};

// Why a request to the model gave no answer.
class LanguageModelError : public std::exception {
public:
    enum class Kind {
        unavailable,     // no model is configured or reachable
        requestFailed,   // the model refused or failed the request
        malformedAnswer, // the answer is not what the protocol promises
        schemaMismatch,  // the answer does not fit the requested schema
        unreadableImage, // an image to send is no image that can be read
    };
    explicit LanguageModelError(Kind kind) : kind_(kind) {}
    Kind kind() const { return kind_; }
    const char* what() const noexcept override;

private:
    Kind kind_;
};

// The schema as a JSON Schema object (text), so the model can be told and held to it.
std::string jsonSchemaText(const GenerationSchema& schema);

// Reads a model's JSON answer into the schema's fields. Anything that does not fit (not an
// object, a missing, unknown or mistyped field, a value outside its allowed list, a list too
// long) throws LanguageModelError(schemaMismatch). A Markdown code fence around the object is
// tolerated, as models often add one.
GeneratedContent decodeGenerated(const GenerationSchema& schema, std::string_view answer);

} // namespace orvane
