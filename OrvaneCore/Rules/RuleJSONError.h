#pragma once
#include <exception>
#include <string>

namespace orvane {

// Why a rule's stored JSON could not be read, or a rule could not be written as JSON.
class RuleJSONError : public std::exception {
public:
    enum class Kind {
        // Not JSON at all (ill-formed UTF-8 included).
        notJSON,
        // A condition, action or wake object names no case, or more than one.
        invalidKeyCount,
        // A key the rule or a case needs is absent.
        missingKey,
        // A value is of another JSON type than its key needs.
        wrongType,
        // A text names no case of its enumeration, or an id is no UUID.
        unknownValue,
        // A text of the rule is not well-formed UTF-8, so it has no JSON form.
        notUTF8,
    };

    RuleJSONError(Kind kind, std::string key) : kind_(kind), key_(std::move(key)) { describe(); }

    Kind kind() const { return kind_; }
    // The key or text concerned; empty where none is.
    const std::string& key() const { return key_; }
    const char* what() const noexcept override { return description_.c_str(); }

private:
    void describe();

    Kind kind_;
    std::string key_;
    std::string description_;
};

} // namespace orvane
