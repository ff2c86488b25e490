#include "OrvaneCore/Analysis/ImageInsights.h"

#include <gtest/gtest.h>

using namespace orvane;

namespace {

const Date insightTime{1740816000};
const Calendar utcCalendar{"UTC", "en_US_POSIX", std::nullopt};

LanternAnalysis analysisOfTexts(std::vector<std::string> texts, std::set<ContentTag> tags = {}) {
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
    auto source = analysisOfTexts({"int main() {", "return 0;", "}"});
    EXPECT_EQ(ImageInsights(source, insightTime, utcCalendar).code, std::nullopt);
    source.tags = {ContentTag::code};
    EXPECT_EQ(ImageInsights(source, insightTime, utcCalendar).code, "int main() {\nreturn 0;\n}");
    EXPECT_EQ(ImageInsights(analysisOfTexts({}, {ContentTag::code}), insightTime, utcCalendar).code, std::string());
}

TEST(ImageInsights, SecretsAreTokensAndSecretsOnly) {
    EXPECT_TRUE(ImageInsights(analysisOfTexts({"mail a@b.co", "card 4111 1111 1111 1111"}), insightTime, utcCalendar).secrets.empty());
    auto insights = ImageInsights(analysisOfTexts({"GITHUB=ghp_abcdefghijklmnopqrstuvwxyz0123", "password: hunter22"}), insightTime, utcCalendar);
    ASSERT_EQ(insights.secrets.size(), 2u);
    EXPECT_EQ(insights.secrets[0].kind, SensitiveKind::token);
    EXPECT_EQ(insights.secrets[1].kind, SensitiveKind::secret);
}

TEST(ImageInsights, EmptyAnalysisAndRepeatability) {
    const ImageInsights empty{LanternAnalysis{}, insightTime, utcCalendar};
    EXPECT_TRUE(empty.secrets.empty());
    EXPECT_FALSE(empty.table);
    EXPECT_FALSE(empty.code);
    EXPECT_TRUE(empty.actions.empty());
    EXPECT_FALSE(empty.primaryAction());
    auto a = analysisOfTexts({"password: hunter22", "x"}, {ContentTag::code});
    EXPECT_EQ(ImageInsights(a, insightTime, utcCalendar), ImageInsights(a, insightTime, utcCalendar));
    EXPECT_EQ(std::hash<ImageInsights>{}(ImageInsights(a, insightTime, utcCalendar)), std::hash<ImageInsights>{}(ImageInsights(a, insightTime, utcCalendar)));
}

TEST(ImageInsights, ActionsAndThePrimaryOne) {
    auto withCode = analysisOfTexts({"Your OTP is 483920", "Meeting 15/03/2025 at 10:30"});
    const ImageInsights insights(withCode, insightTime, utcCalendar);
    ASSERT_EQ(insights.actions.size(), 2u);
    EXPECT_EQ(insights.primaryAction(), SmartAction::oneTimeCode("483920"));
    const ImageInsights dateOnly(analysisOfTexts({"Meeting 15/03/2025 at 10:30"}), insightTime, utcCalendar);
    EXPECT_EQ(dateOnly.actions.size(), 1u);
    EXPECT_FALSE(dateOnly.primaryAction());
}
