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

TEST(PrivacyRules, TheDefaultPrivateAppsGoByTheirDesktopEntriesWhereTheyHaveALinuxBuild) {
    // Password managers, the system's password and keychain applications, messengers; those with
    // no Linux build (the phone's Messages) are not offered at all.
    EXPECT_EQ(PrivacyRules::defaultPrivateApps(),
              (std::vector<std::string>{"1password", "bitwarden", "com.bitwarden.desktop", "org.keepassxc.KeePassXC",
                                        "keepassxc", "org.gnome.World.Secrets", "org.gnome.seahorse.Application",
                                        "seahorse", "org.kde.kwalletmanager5", "org.kde.kwalletmanager",
                                        "signal-desktop", "org.signal.Signal",
                                        "com.github.eneshecan.WhatsAppForLinux", "com.rtosta.zapzap"}));
}

TEST(PrivacyRules, AnAppIsPrivateOnlyByItsExactID) {
    const std::set<std::string> apps{"org.keepassxc.KeePassXC"};
    EXPECT_FALSE(PrivacyRules::isPrivateApp(std::nullopt, {}));
    EXPECT_FALSE(PrivacyRules::isPrivateApp(std::nullopt, apps));
    EXPECT_TRUE(PrivacyRules::isPrivateApp("org.keepassxc.KeePassXC", apps));
    EXPECT_FALSE(PrivacyRules::isPrivateApp("org.keepassxc.keepassxc", apps));
}

TEST(PrivacyRules, LifetimesAreWholeMinutesAndNoneBelowOne) {
    EXPECT_EQ(PrivacyRules::lifetimeChoices, (std::array<std::int64_t, 4>{0, 15, 60, 1440}));
    EXPECT_FALSE(PrivacyRules::lifetime(0));
    EXPECT_FALSE(PrivacyRules::lifetime(-3));
    EXPECT_EQ(PrivacyRules::lifetime(15), 900.0);
    EXPECT_EQ(PrivacyRules::lifetime(1440), 86'400.0);
}
