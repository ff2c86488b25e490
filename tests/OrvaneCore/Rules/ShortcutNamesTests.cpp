/*
 * Checks that blank and repeated names are dropped and the rest ordered ignoring case, with digit
 * runs compared as numbers: 2 before 10.
 */
#include "OrvaneCore/Rules/ShortcutNames.h"

#include <gtest/gtest.h>

using namespace orvane;

TEST(ShortcutNames, EmptyAndRepeatedNamesGoAndTheRestSortsAsAFileManagerSortsNames) {
    EXPECT_EQ(sortedShortcutNames({"B", "", "a", "B", "Shortcut 10", "Shortcut 2"}),
              (std::vector<std::string>{"a", "B", "Shortcut 2", "Shortcut 10"}));
    EXPECT_TRUE(sortedShortcutNames({}).empty());
    EXPECT_TRUE(sortedShortcutNames({"", ""}).empty());
}
