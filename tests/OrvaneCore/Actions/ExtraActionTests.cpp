/*
 * Checks which single action, if any, is offered for an analysed capture, and which URLs may be
 * opened at all. analysis() builds the input from plain strings, ExtraAction::decide picks the
 * action, and mayOpen is tested on its own by scheme.
 */
#include "OrvaneCore/Actions/ExtraAction.h"

#include <gtest/gtest.h>

using namespace orvane;
using Kind = ExtraAction::Kind;

namespace {

LanternAnalysis analysis(std::vector<std::string> lines, std::vector<std::string> codes = {}) {
    LanternAnalysis a;
    for (auto& line : lines) a.lines.push_back({std::move(line), {}});
    for (auto& code : codes) a.codes.push_back({std::move(code), "QR", {}});
    return a;
}

} // namespace

TEST(ExtraAction, CodesComeFirstThenTheFirstTextItemThatMayBeOpened) {
    struct Case {
        const char* name;
        std::optional<LanternAnalysis> analysis;
        std::optional<ExtraAction> action;
    };
    // In the second case both text and code hold a link and the code's wins, its capitals kept. In
    // the fifth the address in the first line beats the web link in the second and gains
    // "mailto:".
    const std::vector<Case> cases{
        {"no analysis", std::nullopt, std::nullopt},
        {"a web link in a code", analysis({"see https://a.example"}, {"HTTPS://shop.example/x"}),
         ExtraAction{Kind::openCodeLink, "HTTPS://shop.example/x"}},
        {"a code of another scheme is copied", analysis({}, {"javascript:alert(1)"}),
         ExtraAction{Kind::copyCode, "javascript:alert(1)"}},
        {"a file URL in a code is copied", analysis({}, {"file:///etc/passwd"}), ExtraAction{Kind::copyCode, "file:///etc/passwd"}},
        {"the first item only", analysis({"write to anna@example.org", "or https://example.org"}),
         ExtraAction{Kind::writeEmail, "mailto:anna@example.org"}},
        {"a link", analysis({"docs at https://example.org/guide"}), ExtraAction{Kind::openLink, "https://example.org/guide"}},
        {"nothing detected", analysis({"plain words"}), std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(ExtraAction::decide(c.analysis), c.action) << c.name;

    for (const char* url : {"http://a.example", "https://a.example", "MAILTO:a@b.example"})
        EXPECT_TRUE(ExtraAction::mayOpen(url)) << url;
    // Even tel: is refused, so a detected item of such a scheme must not be opened.
    for (const char* url : {"tel:+4930123", "file:///etc/passwd", "javascript:alert(1)", "smb://host/share", "x-terminal:sh"})
        EXPECT_FALSE(ExtraAction::mayOpen(url)) << url;
}
