#include "OrvaneCore/Analysis/ApertiumStream.h"

#include "OrvaneCore/Support/UnicodeText.h"

#include <string_view>

namespace orvane::ApertiumStream {

namespace {

constexpr std::string_view reserved = "\\^$/<>[]{}@";
// What closes a segment as a sentence, so the tagger sees one; it comes back and is taken off.
constexpr std::string_view sentenceEnd = ".[]";

void appendEscaped(std::string& out, std::string_view line) {
    for (char c : line) {
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) {
            out += ' ';
        } else if (c == '~') {
            out += "[~]"; // kept out of the pipeline's hands, as Apertium's own text format does
        } else {
            if (reserved.find(c) != std::string_view::npos) out += '\\';
            out += c;
        }
    }
}

// Escapes undone, the contents of formatting blocks kept, the closing sentence mark dropped.
std::string plainText(std::string_view segment) {
    std::string out;
    bool inBlock = false;
    for (std::size_t i = 0; i < segment.size(); ++i) {
        const char c = segment[i];
        if (c == '\\' && i + 1 < segment.size()) {
            out += segment[++i];
        } else if (!inBlock && c == '[') {
            if (segment.substr(i, 2) == "[]" && !out.empty() && out.back() == '.') out.pop_back();
            inBlock = true;
        } else if (inBlock && c == ']') {
            inBlock = false;
        } else {
            out += c;
        }
    }
    return trimmingWhiteSpaceAndNewlines(out);
}

} // namespace

std::string encode(const std::vector<std::string>& lines) {
    std::string out;
    for (const auto& line : lines) {
        appendEscaped(out, line);
        out += sentenceEnd;
        out += '\0';
    }
    return out;
}

std::vector<LineTranslation::Response> decode(std::string_view output, std::size_t lineCount) {
    std::vector<LineTranslation::Response> responses;
    std::size_t start = 0;
    // A segment without its NUL was cut off and is not a translation.
    for (auto end = output.find('\0'); responses.size() < lineCount && end != std::string_view::npos;
         end = output.find('\0', start)) {
        responses.push_back({std::to_string(responses.size()), plainText(output.substr(start, end - start))});
        start = end + 1;
    }
    return responses;
}

} // namespace orvane::ApertiumStream
