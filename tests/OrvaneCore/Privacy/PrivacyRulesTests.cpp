#include "OrvaneCore/Privacy/PrivacyRules.h"

#include <gtest/gtest.h>

using namespace orvane;

TEST(PrivacyRules, OnlySecretsTokensAndCardNumbersMakeACapturePrivate) {
    auto regions = [](std::vector<SensitiveKind> kinds) {
        std::vector<SensitiveRegion> out;
        for (auto kind : kinds) out.push_back(SensitiveRegion{kind, {}, std::nullopt});
        return out;
    };
    EXPECT_FALSE(PrivacyRules::hasPrivateContent({}));
    EXPECT_FALSE(PrivacyRules::hasPrivateContent(regions({SensitiveKind::email, SensitiveKind::phone, SensitiveKind::face})));
    for (auto kind : {SensitiveKind::secret, SensitiveKind::token, SensitiveKind::cardNumber})
        EXPECT_TRUE(PrivacyRules::hasPrivateContent(regions({SensitiveKind::email, kind}))) << toRaw(kind);
}

TEST(PrivacyRules, TextIsReadLineByLineForPrivateContent) {
    EXPECT_FALSE(PrivacyRules::hasPrivateText("Dinner for two\nTable 4, 19:30\nmail lan@example.com"));
    EXPECT_TRUE(PrivacyRules::hasPrivateText("Dinner for two\r\nVisa 4111 1111 1111 1111\r\nThank you"));
    EXPECT_TRUE(PrivacyRules::hasPrivateText("-----BEGIN OPENSSH PRIVATE KEY-----\nb3BlbnNzaC1rZXktdjEAAAAA\n"
                                             "-----END OPENSSH PRIVATE KEY-----"));
}
