#pragma once
// A UTF-8 text as ICU sees it (UTF-16) together with its user-perceived character boundaries,
// so that matches found in UTF-16 can be reported as character positions. Pulls in ICU: include
// it only from .cpp files.
#include <unicode/unistr.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace orvane {

class IcuText {
public:
    explicit IcuText(std::string_view utf8);
    explicit IcuText(icu::UnicodeString text);

    const icu::UnicodeString& unicode() const { return text_; }
    int32_t characterCount() const { return static_cast<int32_t>(starts_.size()) - 1; }
    // UTF-16 offset where the character at `index` starts (the length for index == count).
    int32_t offsetOfCharacter(int32_t index) const { return starts_[static_cast<std::size_t>(index)]; }
    // The character holding a UTF-16 offset, and the number of characters that start before it:
    // a range of UTF-16 units widened outward to whole characters is [floor(start), ceil(end)).
    int32_t characterFloor(int32_t offset16) const;
    int32_t characterCeil(int32_t offset16) const;
    // UTF-8 text of the characters [from, to).
    std::string characters(int32_t from, int32_t to) const;
    std::string utf8(int32_t from16, int32_t to16) const;

private:
    void findCharacters();

    icu::UnicodeString text_;
    std::vector<int32_t> starts_;
};

} // namespace orvane
