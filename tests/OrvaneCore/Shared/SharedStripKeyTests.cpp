/*
 * Checks the text form of a shared strip's key, which joins role, owner and zone with bars, in
 * both directions. Reading is strict about the role word and wants a non-empty owner and zone, but
 * leaves their characters as they are. Because the zone comes last, it may hold bars itself and
 * still survive a round trip.
 */
#include "OrvaneCore/Shared/SharedStripKey.h"

#include <gtest/gtest.h>

using namespace orvane;

TEST(SharedStripKey, ReadsShareIDsSplittingOnlyAtTheFirstTwoBars) {
    struct Case {
        std::string text;
        std::optional<SharedStripKey> key;
    };
    // In "owner|u1||" the first two bars split and the third is left over as the zone "|";
    // "owner|u1|" leaves an empty zone and is refused.
    const std::vector<Case> cases{
        {"owner|u1|Strip-main", SharedStripKey("Strip-main", "u1", true)},
        {"member|u1|Strip-main", SharedStripKey("Strip-main", "u1", false)},
        // The zone piece takes every later bar.
        {"member|u1|Strip-a|b", SharedStripKey("Strip-a|b", "u1", false)},
        {"owner|u1||", SharedStripKey("|", "u1", true)},
        // Nothing is trimmed or folded, and the zone need not be a strip's.
        {"owner| u1 |Zone", SharedStripKey("Zone", " u1 ", true)},
        // Refused forms.
        {"", std::nullopt},
        {"owner", std::nullopt},
        {"owner|u1", std::nullopt},
        {"owner||Strip-main", std::nullopt},
        {"owner|u1|", std::nullopt},
        {"Owner|u1|Strip-main", std::nullopt},
        {" owner|u1|Strip-main", std::nullopt},
        {"|u1|Strip-main", std::nullopt},
        {"guest|u1|Strip-main", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(SharedStripKey::fromShareID(c.text), c.key) << c.text;
}

TEST(SharedStripKey, WritesTheRoleTheOwnerAndTheZoneAndReadsThemBack) {
    // A key made from a strip's id belongs to the owner's side, hence the role "owner" in its
    // share ID.
    const SharedStripKey mine(StripID::main(), "u1");
    EXPECT_EQ(mine, SharedStripKey("Strip-main", "u1", true));
    EXPECT_EQ(mine.shareID(), "owner|u1|Strip-main");
    EXPECT_EQ(SharedStripKey("Strip-main", "u1", false).shareID(), "member|u1|Strip-main");
    for (const SharedStripKey& key : {mine, SharedStripKey("Strip-a|b", "__defaultOwner__", false),
                                      SharedStripKey("Strip-C0FFEE", "7D0A5C4B-0000-4000-8000-000000000001", true)})
        EXPECT_EQ(SharedStripKey::fromShareID(key.shareID()), key) << key.shareID();
}
