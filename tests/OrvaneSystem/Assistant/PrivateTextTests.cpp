#include "OrvaneSystem/Assistant/ModelServerTest.h"

#include "OrvaneCore/Assistant/BugStepDrafter.h"
#include "OrvaneCore/Assistant/OnDeviceAnswerer.h"
#include "OrvaneCore/Assistant/OnDeviceEventDrafter.h"
#include "OrvaneCore/Assistant/OnDeviceLookDesigner.h"
#include "OrvaneCore/Assistant/OnDeviceSummarizer.h"
#include "OrvaneCore/Assistant/ScreenshotConversation.h"
#include "OrvaneCore/Brand/LookPrompt.h"

#include <QTemporaryDir>

#include <fstream>

namespace orvane {
namespace {

using PrivateText = test::ModelServerTest;

// Text that makes a capture private: a card number, a keyed password, a service token.
const std::string secrets[] = {
    "Visa 4111 1111 1111 1111 exp 09/27",
    "password: Tr0ub4dor&3xyz",
    "export GITHUB_TOKEN=ghp_9fK2LmQ7xR4tV8wZ1aB3cD5eF6gH7iJ0kL2m",
};

TEST_F(PrivateText, NeverReachesTheModelFromAnyService) {
    server.answerContent("{}");
    QTemporaryDir folder;
    const std::filesystem::path image = std::filesystem::path(folder.path().toStdString()) / "Screenshot.png";
    std::ofstream(image) << "png";
    for (const std::string& secret : secrets) {
        const std::string text = "Checkout\nDinner for two at Cafe Central\n" + secret + "\nThank you";
        EXPECT_FALSE(OnDeviceSummarizer::summarize(*model, text, {}, std::nullopt));
        EXPECT_FALSE(OnDeviceAnswerer::answer(*model, "What did I pay with?", "[1] Checkout\nText:\n" + text, 1));
        EXPECT_FALSE(OnDeviceEventDrafter::draft(*model, text, "Friday"));
        EXPECT_FALSE(BugStepDrafter::caption(*model, {text, std::nullopt, std::nullopt, {}, std::nullopt}));
        EXPECT_FALSE(BugStepDrafter::caption(*model, {"Checkout page", std::nullopt, std::nullopt, {}, "I typed " + secret}));
        ScreenshotConversation conversation(model, text, image, std::nullopt);
        EXPECT_FALSE(conversation.ask("What is this?"));
        EXPECT_FALSE(conversation.ask("And now?"));
        EXPECT_EQ(OnDeviceLookDesigner::edit(*model, "dark " + secret, BrandPreset{}),
                  LookPrompt::edit("dark " + secret, BrandPreset{}));
    }
    // Not even the question whether the model takes images went out.
    EXPECT_TRUE(server.requests().empty());
}

} // namespace
} // namespace orvane
