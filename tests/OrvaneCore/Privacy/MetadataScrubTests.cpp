/*
 * Checks which image properties count as private and what is left after scrubbing. Properties map
 * a name either to a plain string or to a nested group, and both forms appear here.
 * needsScrubbing() only answers the question, while scrubbed() returns a cleaned copy; the tests
 * tie them together by requiring that a cleaned copy never needs another pass.
 */
#include "OrvaneCore/Privacy/MetadataScrub.h"

#include <gtest/gtest.h>

using namespace orvane;

TEST(MetadataScrub, DecidesByTheListedGroupsAndKeysOnly) {
    struct Case {
        const char* name;
        ImageProperties properties;
        bool needs;
    };
    // Presence matters, not content: an empty Make still needs scrubbing. An empty group has no
    // entry to hide, and a plain string under {TIFF} is not searched for keys.
    const std::vector<Case> cases{
        {"nothing listed", {{"{PNG}", ImagePropertyGroup{{"Software", "x"}}}, {"Orientation", "1"}}, false},
        {"an empty GPS group", {{"{GPS}", ImagePropertyGroup{}}}, false},
        {"a GPS position", {{"{GPS}", ImagePropertyGroup{{"Latitude", "48.1"}}}}, true},
        {"Apple's maker note", {{"{MakerApple}", ImagePropertyGroup{{"1", "x"}}}}, true},
        {"a camera make, whatever its value", {{"{TIFF}", ImagePropertyGroup{{"Make", ""}}}}, true},
        {"a lens model", {{"{Exif}", ImagePropertyGroup{{"LensModel", "50mm"}, {"DateTimeOriginal", "d"}}}}, true},
        {"a TIFF value that is no group", {{"{TIFF}", std::string("Make")}}, false},
        {"only an orientation", {{"{TIFF}", ImagePropertyGroup{{"Orientation", "6"}}}}, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(MetadataScrub::needsScrubbing(c.properties), c.needs) << c.name;
        EXPECT_FALSE(MetadataScrub::needsScrubbing(MetadataScrub::scrubbed(c.properties))) << c.name;
    }
}

TEST(MetadataScrub, ScrubbingKeepsEveryEntryItDoesNotName) {
    const ImageProperties plain{{"{PNG}", ImagePropertyGroup{{"Software", "x"}}}, {"DPIWidth", "144"}};
    EXPECT_EQ(MetadataScrub::scrubbed(plain), plain);

    // {TIFF} loses both of its entries and then disappears, since no empty group is kept. The
    // empty {GPS} group goes as well, although it would not call for scrubbing by itself. {Exif}
    // stays because its date is not a listed key.
    const ImageProperties photo{
        {"{GPS}", ImagePropertyGroup{}},
        {"{ExifAux}", ImagePropertyGroup{{"SerialNumber", "1"}}},
        {"{TIFF}", ImagePropertyGroup{{"Make", "Canon"}, {"Model", "R5"}}},
        {"{Exif}", ImagePropertyGroup{{"LensModel", "50mm"}, {"DateTimeOriginal", "2024:01:01 10:00:00"}}},
        {"Orientation", "6"},
    };
    const ImageProperties expected{
        {"{Exif}", ImagePropertyGroup{{"DateTimeOriginal", "2024:01:01 10:00:00"}}},
        {"Orientation", "6"},
    };
    EXPECT_EQ(MetadataScrub::scrubbed(photo), expected);

    // Here Orientation remains, so the {TIFF} group must survive without Make. Losing it could
    // make the picture show rotated.
    const ImageProperties oriented{{"{TIFF}", ImagePropertyGroup{{"Make", "Canon"}, {"Orientation", "6"}}}};
    EXPECT_EQ(MetadataScrub::scrubbed(oriented), (ImageProperties{{"{TIFF}", ImagePropertyGroup{{"Orientation", "6"}}}}));
    EXPECT_EQ(MetadataScrub::xmpPaths().size(), 16u);
    EXPECT_EQ(MetadataScrub::xmpPaths().back(), "xmp:CreatorTool");
}
