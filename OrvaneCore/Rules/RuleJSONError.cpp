/*
 * Builds the sentence that what() returns for a rule that could not be read or written. The
 * constructor runs describe() once both fields it reads are set, and the stored text keeps what()
 * free of allocation.
 */
#include "OrvaneCore/Rules/RuleJSONError.h"

namespace orvane {

void RuleJSONError::describe() {
    switch (kind_) {
    case Kind::notJSON: description_ = "The rule is not valid JSON."; break;
    case Kind::invalidKeyCount: description_ = "Invalid number of keys found, expected one."; break;
    case Kind::missingKey: description_ = "No value associated with key \"" + key_ + "\"."; break;
    case Kind::wrongType: description_ = "The value of \"" + key_ + "\" has the wrong type."; break;
    case Kind::unknownValue: description_ = "Cannot read \"" + key_ + "\"."; break;
    case Kind::notUTF8: description_ = "A text of the rule is not valid UTF-8."; break;
    }
}

} // namespace orvane
