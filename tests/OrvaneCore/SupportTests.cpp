#include "OrvaneCore/Support/Json.h"
#include "OrvaneCore/Support/TextFolding.h"
#include "OrvaneCore/Support/Uuid.h"

#include <gtest/gtest.h>

using namespace orvane;

TEST(Uuid, ParsesEitherCaseAndRejectsMalformedText) {
    auto u = Uuid::parse("3f2504e0-4f89-11d3-9a0c-0305e82c3301");
    ASSERT_TRUE(u);
    EXPECT_EQ(u->text(), "3F2504E0-4F89-11D3-9A0C-0305E82C3301");
    for (const char* bad : {"", "3F2504E0-4F89-11D3-9A0C-0305E82C330", "3F2504E0X4F89-11D3-9A0C-0305E82C3301",
                            "3F2504E0-4F89-11D3-9A0C-0305E82C330G", "{3F2504E0-4F89-11D3-9A0C-0305E82C3301}"})
        EXPECT_FALSE(Uuid::parse(bad)) << bad;
}

TEST(TextFolding, FoldsCaseDiacriticsAndTheVietnameseD) {
    struct Case { const char* in; const char* out; };
    const Case cases[] = {{"Hôm qua", "hom qua"}, {"ĐÀ NẴNG", "da nang"}, {"đường", "duong"},
                          {"Crème Brûlée", "creme brulee"}, {"Straße", "strasse"}, {"", ""}, {"abc123", "abc123"}};
    for (const auto& c : cases) EXPECT_EQ(foldText(c.in), c.out) << c.in;
}

TEST(Json, StringListsRoundTripAndRejectOtherShapes) {
    EXPECT_EQ(json::writeStrings({"b", "a"}), R"(["b","a"])");
    EXPECT_EQ(json::readStrings(R"(["x","y"])"), (std::vector<std::string>{"x", "y"}));
    EXPECT_FALSE(json::readStrings("[1]"));
    EXPECT_FALSE(json::readStrings("{"));
    EXPECT_EQ(json::write(json::Json{{"b", 1}, {"a", 2}}), R"({"a":2,"b":1})");
}
