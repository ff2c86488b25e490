/*
 * Holds the text rules shared by the report's outputs: folding text to one line and choosing the
 * parts of a step's meta line. The folding scans bytes and cuts wherever the break helper returns
 * a length. The meta parts leave all formatting to the two functions passed in, so each output
 * gets the same parts in its own markup.
 */
#include "OrvaneCore/BugReport/BugReportText.h"

#include "OrvaneCore/Assistant/CaptureContextTitle.h"
#include "OrvaneCore/Support/UnicodeText.h"

namespace orvane::BugReportText {

namespace {

// The length of the line break that starts at `at`, 0 when none does. CR LF counts as one.
std::size_t lineBreakLength(std::string_view text, std::size_t at) {
    const auto byte = static_cast<unsigned char>(text[at]);
    if (byte == '\r') return at + 1 < text.size() && text[at + 1] == '\n' ? 2 : 1;
    if (byte == '\n' || byte == '\v' || byte == '\f') return 1;
    const std::string_view rest = text.substr(at);
    // The lengths are UTF-8 bytes: two for U+0085, three for the other two.
    if (rest.starts_with("\u0085")) return 2;
    if (rest.starts_with("\u2028") || rest.starts_with("\u2029")) return 3;
    return 0;
}

} // namespace

// For "a \r\n\n b" the pieces are "a ", an empty one and " b", which give "a b".
std::string singleLine(std::string_view text) {
    std::string line;
    auto addPiece = [&](std::string_view piece) {
        std::string trimmed = trimmingBlanks(piece);
        if (trimmed.empty()) return;
        if (!line.empty()) line += ' ';
        line += trimmed;
    };
    std::size_t start = 0;
    for (std::size_t at = 0; at < text.size();) {
        if (const std::size_t length = lineBreakLength(text, at)) {
            addPiece(text.substr(start, at - start));
            at += length;
            start = at;
        } else {
            ++at;
        }
    }
    // The last piece has no break after it. If the text ends in a break, this piece is empty and
    // dropped.
    addPiece(text.substr(start));
    return line;
}

std::vector<std::string> metaParts(const BugReport::Step& step, const std::function<std::string(const std::string&)>& plain,
                                   const std::function<std::string(const std::string&, const std::string&)>& link) {
    std::vector<std::string> parts;
    if (!step.time.empty()) parts.push_back(plain(step.time));
    if (step.appName && !step.appName->empty()) parts.push_back(plain(*step.appName));
    if (step.context) {
        // The title decides: a context without one adds nothing, and an address only turns the
        // title into a link.
        if (const auto title = contextDisplayTitle(*step.context)) {
            if (const auto address = contextPageURL(*step.context))
                parts.push_back(link(*title, *address));
            else
                parts.push_back(plain(*title));
        }
    }
    return parts;
}

} // namespace orvane::BugReportText
