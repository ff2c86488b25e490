/*
 * Checks the free functions that turn a click or key press in the clipboard history into an
 * action: which clips it applies to, which addresses may be opened, which key does what and
 * whether pinning is offered. The functions get everything they need as arguments, so each test
 * builds its clips with the local helper and compares return values, with no store or window
 * involved.
 */
#include "OrvaneCore/Clipboard/ClipTextActions.h"

#include "OrvaneCore/Input/KeyCombo.h"

#include <gtest/gtest.h>

using namespace orvane;
namespace Actions = ClipTextActions;

namespace {

ClipText clip(const std::string& text, ClipTextKind kind = ClipTextKind::text, bool pinned = false) {
    return ClipText::make(Uuid::random(), text, kind, Date(0), std::nullopt, std::nullopt, pinned);
}

std::vector<std::string> clipTexts(const std::vector<ClipText>& clips) {
    std::vector<std::string> out;
    for (const auto& c : clips) out.push_back(c.text);
    return out;
}

} // namespace

TEST(ClipTextActions, AClickOutsideTheSelectionActsAloneAndInsideOnTheSelectionInHistoryOrder) {
    const std::vector<ClipText> clips{clip("newest"), clip("middle"), clip("oldest"), clip("alone")};
    // The ids go in out of history order, along with one that belongs to no clip. The set carries
    // no order of its own, so the result must follow `clips` and pass over the stray id.
    const std::unordered_set<Uuid> selection{clips[2].id, clips[0].id, clips[1].id, Uuid::random()};
    EXPECT_EQ(clipTexts(Actions::targets(clips, selection, &clips[3])), std::vector<std::string>{"alone"});
    EXPECT_EQ(clipTexts(Actions::targets(clips, selection, &clips[2])), (std::vector<std::string>{"newest", "middle", "oldest"}));
    EXPECT_EQ(clipTexts(Actions::targets(clips, selection, nullptr)), (std::vector<std::string>{"newest", "middle", "oldest"}));
    EXPECT_TRUE(Actions::targets(clips, {}, nullptr).empty());
}

TEST(ClipTextActions, OnlyWebPagesAndMailDraftsOpenFromLinkTexts) {
    // The kind counts as well as the address: the same https text gives nothing when its kind is
    // text. Outer blanks are trimmed, but a line break inside refuses the address.
    const std::vector<std::pair<ClipText, std::optional<std::string>>> cases{
        {clip("  https://example.org/a?b=1 \n", ClipTextKind::link), "https://example.org/a?b=1"},
        {clip("HTTP://example.org", ClipTextKind::link), "HTTP://example.org"},
        {clip("mailto:ann@example.org", ClipTextKind::link), "mailto:ann@example.org"},
        {clip("https://example.org", ClipTextKind::text), std::nullopt},
        {clip("file:///etc/passwd", ClipTextKind::link), std::nullopt},
        {clip("javascript:alert(1)", ClipTextKind::link), std::nullopt},
        {clip("ssh://host", ClipTextKind::link), std::nullopt},
        {clip("mailto:a@b.org\n-x", ClipTextKind::link), std::nullopt},
        {clip("not a url at all", ClipTextKind::link), std::nullopt},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(Actions::openableURL(text), expected) << text.text;
    EXPECT_EQ(Actions::openableURLs({cases[0].first, cases[4].first}).size(), 1u);
}

TEST(ClipTextActions, KeysAnswerOnlyWithTheirModifiersAndSelection) {
    using K = Actions::Key;
    constexpr std::uint32_t cmd = KeyCombo::command, opt = KeyCombo::option;
    // Each row holds key code, modifiers, number of selected clips and expected action. Code 49
    // needs exactly one clip, 8 needs command, 36 refuses it, and 51 works with or without command
    // but not on an empty selection.
    const std::vector<std::tuple<std::uint32_t, std::uint32_t, std::size_t, std::optional<K>>> cases{
        {3, 0, 1, K::toggleFloat},  {49, 0, 1, K::toggleFloat}, {49, 0, 2, std::nullopt}, {49, opt, 1, std::nullopt},
        {8, cmd, 0, K::copy},       {8, 0, 1, std::nullopt},    {36, 0, 0, K::copy},      {36, cmd, 0, std::nullopt},
        {51, 0, 2, K::remove},      {51, cmd, 1, K::remove},    {51, opt, 1, std::nullopt}, {51, 0, 0, std::nullopt},
        {0, 0, 1, std::nullopt},
    };
    for (const auto& [code, modifiers, selected, expected] : cases)
        EXPECT_EQ(Actions::key(code, modifiers, selected), expected) << code << " " << modifiers << " " << selected;
}

TEST(ClipTextActions, PinIsOfferedWhileAnyTargetIsUnpinned) {
    EXPECT_TRUE(Actions::pinsAll({clip("a", ClipTextKind::text, true), clip("b")}));
    EXPECT_FALSE(Actions::pinsAll({clip("a", ClipTextKind::text, true), clip("b", ClipTextKind::text, true)}));
}
