#include "OrvaneCore/Analysis/ImageInsights.h"

#include <gtest/gtest.h>

using namespace orvane;

namespace {

LanternAnalysis analysisOf(std::vector<std::string> texts, std::set<ContentTag> tags = {}) {
    LanternAnalysis a;
    double y = 0.9;
    for (auto& t : texts) {
        const double width = 0.01 * double(t.size());
        a.lines.push_back({std::move(t), {0.1, y, width, 0.02}});
        y -= 0.03;
    }
    a.tags = std::move(tags);
    return a;
}

} // namespace

TEST(ImageInsights, CodeOnlyForCodeTaggedAnalyses) {
    auto source = analysisOf({"int main() {", "return 0;", "}"});
    EXPECT_EQ(ImageInsights(source).code, std::nullopt);
    source.tags = {ContentTag::code};
    EXPECT_EQ(ImageInsights(source).code, "int main() {\nreturn 0;\n}");
    EXPECT_EQ(ImageInsights(analysisOf({}, {ContentTag::code})).code, std::string());
}

TEST(ImageInsights, SecretsAreTokensAndSecretsOnly) {
    EXPECT_TRUE(ImageInsights(analysisOf({"mail a@b.co", "card 4111 1111 1111 1111"})).secrets.empty());
    auto insights = ImageInsights(analysisOf({"GITHUB=ghp_abcdefghijklmnopqrstuvwxyz0123", "password: hunter22"}));
    ASSERT_EQ(insights.secrets.size(), 2u);
    EXPECT_EQ(insights.secrets[0].kind, SensitiveKind::token);
    EXPECT_EQ(insights.secrets[1].kind, SensitiveKind::secret);
}

TEST(ImageInsights, EmptyAnalysisAndRepeatability) {
    const ImageInsights empty{LanternAnalysis{}};
    EXPECT_TRUE(empty.secrets.empty());
    EXPECT_FALSE(empty.table);
    EXPECT_FALSE(empty.code);
    auto a = analysisOf({"password: hunter22", "x"}, {ContentTag::code});
    EXPECT_EQ(ImageInsights(a), ImageInsights(a));
    EXPECT_EQ(std::hash<ImageInsights>{}(ImageInsights(a)), std::hash<ImageInsights>{}(ImageInsights(a)));
}
