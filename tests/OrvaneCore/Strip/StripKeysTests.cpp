/*
 * Covers the strip's keyboard handling: key codes with modifiers become commands, and arrow steps
 * become a new selection. Both are plain lookups from their arguments, with no state between
 * calls.
 */
#include "OrvaneCore/Strip/StripKeys.h"

#include "OrvaneCore/Input/KeyCombo.h"

#include <gtest/gtest.h>

using namespace orvane;
using C = StripKeys::Command;

TEST(StripKeys, EachKeyAnswersOnlyWithTheModifiersItsRowAsks) {
    constexpr std::uint32_t cmd = KeyCombo::command, shift = KeyCombo::shift, opt = KeyCombo::option;
    // Modifiers must match exactly: 8 with command copies, but adding shift gives nothing. Escape
    // is the exception and answers even with command and option held.
    const std::vector<std::tuple<std::uint32_t, std::uint32_t, std::optional<C>>> cases{
        {3, 0, C::toggleFloat}, {3, cmd, C::search},    {6, cmd, C::putBack},     {6, 0, std::nullopt},
        {8, cmd, C::copy},      {8, cmd | shift, std::nullopt}, {36, 0, C::copy}, {14, cmd, C::edit},
        {15, cmd, C::reveal},   {31, cmd, C::open},     {35, 0, C::togglePin},   {49, 0, C::quickLook},
        {49, opt, std::nullopt}, {51, 0, C::putOut},    {51, cmd, C::trash},     {51, shift, std::nullopt},
        {53, cmd | opt, C::escape}, {123, 0, C::left},  {124, 0, C::right},      {124, shift, std::nullopt},
        {9, 0, std::nullopt},
    };
    for (const auto& [code, modifiers, expected] : cases)
        EXPECT_EQ(StripKeys::command(code, modifiers), expected) << code << " " << modifiers;
}

TEST(StripKeys, ArrowsMoveTheSelectionHeldAtTheEndsAndIntoAClosedClustersTop) {
    const LanternID a = LanternID::make(), b = LanternID::make(), c = LanternID::make(), d = LanternID::make();
    const std::vector<LanternID> order{a, b, c, d};
    EXPECT_EQ(StripKeys::movedSelection(order, {}, 1, {}), a);
    // With nothing selected, the direction picks the end to start from: forwards the first,
    // backwards the last.
    EXPECT_EQ(StripKeys::movedSelection(order, {}, -1, {}), d);
    EXPECT_EQ(StripKeys::movedSelection(order, {d}, 1, {}), d);
    EXPECT_EQ(StripKeys::movedSelection(order, {a}, -1, {}), a);
    EXPECT_EQ(StripKeys::movedSelection(order, {LanternID::make()}, 1, {}), a) << "a selection off the strip is none";
    // b and c stack behind d.
    EXPECT_EQ(StripKeys::movedSelection(order, {a}, 1, {{b, c, d}}), d);
    // Stepping back from the cluster's top goes to c, its neighbour in the order, and does not
    // jump to a.
    EXPECT_EQ(StripKeys::movedSelection(order, {d}, -1, {{b, c, d}}), c);
    EXPECT_EQ(StripKeys::movedSelection({}, {}, 1, {}), std::nullopt);
}
