#include "OrvaneSystem/Assistant/ModelServerTest.h"

#include "OrvaneCore/Assistant/ScreenshotConversation.h"
#include "OrvaneCore/Support/Json.h"
#include "OrvaneSystem/Imaging/PhonePhoto.h"

#include <QByteArray>
#include <QImage>
#include <QTemporaryDir>

#include <exiv2/exiv2.hpp>

#include <fstream>
#include <thread>

namespace orvane {
namespace {

using Conversation = test::ModelServerTest;

const std::string receipt = "Hotel Saigon\nTotal 1.250.000 VND\nPaid 13/05/2025";

struct ConversationWithImage : Conversation {
    ConversationWithImage() {
        // One white pixel: small enough for the golden files to hold it whole.
        const QByteArray png = QByteArray::fromBase64(
            "iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mNk+M9QDwADhgGAWjR9awAAAABJRU5ErkJggg==");
        std::ofstream(image, std::ios::binary).write(png.constData(), png.size());
    }
    QTemporaryDir folder;
    std::filesystem::path image = std::filesystem::path(folder.path().toStdString()) / "Screenshot.png";

    bool carriesAnImage(std::size_t request) const {
        return server.requests().at(request).find("\"image_url\"") != std::string::npos;
    }
};

TEST_F(ConversationWithImage, TheFirstQuestionCarriesTheScreenshotAndFollowUpsTheQuestionAlone) {
    server.answerContent("  The total is 1.250.000 VND.\n");
    ScreenshotConversation conversation(model, receipt, image, "Preview");
    EXPECT_EQ(conversation.ask("  What is the total?\n"), "The total is 1.250.000 VND.");
    EXPECT_EQ(conversation.ask("When was it paid?"), "The total is 1.250.000 VND.");
    // The server was asked once whether its model takes images, then each question went.
    ASSERT_EQ(server.requests().size(), 3u);
    EXPECT_TRUE(carriesAnImage(0));
    expectGolden(1, "conversation-first");
    expectGolden(2, "conversation-follow-up");
    EXPECT_TRUE(notices.empty());
}

// Every image the requests carried, as files a reader can open.
std::vector<std::filesystem::path> sentImages(const test::FakeModelServer& server, const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    for (const std::string& request : server.requests()) {
        const auto body = *json::parse(request);
        for (const auto& message : body["messages"]) {
            if (!message["content"].is_array()) continue;
            for (const auto& part : message["content"]) {
                if (part["type"] != "image_url") continue;
                const std::string url = part["image_url"]["url"].get<std::string>();
                const auto comma = url.find(',');
                const QByteArray bytes = QByteArray::fromBase64(QByteArray::fromStdString(url.substr(comma + 1)));
                files.push_back(folder / ("sent-" + std::to_string(files.size()) + ".img"));
                std::ofstream(files.back(), std::ios::binary).write(bytes.constData(), bytes.size());
            }
        }
    }
    return files;
}

TEST_F(ConversationWithImage, APhotosPositionAndCameraNeverReachTheModelOnlyItsPixels) {
    const std::filesystem::path photo = std::filesystem::path(folder.path().toStdString()) / "Photo.jpg";
    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    picture.save(QString::fromStdString(photo.string()), "JPEG", 95);
    auto meta = Exiv2::ImageFactory::open(photo.string());
    meta->readMetadata();
    Exiv2::ExifData exif;
    exif["Exif.Image.Make"] = "Apple";
    exif["Exif.Image.Model"] = "iPhone 15 Pro";
    exif["Exif.GPSInfo.GPSLatitudeRef"] = "N";
    exif["Exif.GPSInfo.GPSLatitude"] = "48/1 8/1 0/1";
    meta->setExifData(exif);
    meta->writeMetadata();
    ASSERT_TRUE(fixtures::exiftoolTags(photo).contains("GPSLatitude"));

    server.answerContent("A teal square.");
    ScreenshotConversation conversation(model, receipt, photo, std::nullopt);
    ASSERT_TRUE(conversation.ask("What is it?"));
    ASSERT_TRUE(conversation.ask("And its colour?"));
    const auto sent = sentImages(server, folder.path().toStdString());
    ASSERT_GE(sent.size(), 3u) << "the probe's picture, then the photo with the first question and the follow-up";
    for (const auto& file : sent) {
        const auto tags = fixtures::exiftoolTags(file);
        for (const char* gone : {"GPSLatitude", "Make", "Model"}) EXPECT_FALSE(tags.contains(gone)) << gone << " in " << file;
        EXPECT_FALSE(QImage(QString::fromStdString(file.string())).isNull());
    }
    EXPECT_EQ(QImage(QString::fromStdString(sent.back().string())).size(), QSize(40, 30));
}

TEST_F(ConversationWithImage, AModelThatTakesNoImagesHearsTheTextAloneAndThatIsSaidOnce) {
    server.answerContent("It was paid on 13/05/2025.");
    server.refuseImages(400, R"({"error":{"message":"image input is not supported"}})");
    for (int i = 0; i < 2; ++i) {
        ScreenshotConversation conversation(model, receipt, image, std::nullopt);
        EXPECT_EQ(conversation.ask("When was it paid?"), "It was paid on 13/05/2025.");
    }
    ASSERT_EQ(server.requests().size(), 3u);
    EXPECT_TRUE(carriesAnImage(0));
    EXPECT_FALSE(carriesAnImage(1));
    EXPECT_FALSE(carriesAnImage(2));
    EXPECT_EQ(lastPrompt(), "Text recognised in the screenshot:\n" + receipt + "\n\nQuestion: When was it paid?");
    EXPECT_EQ(notices, std::vector<std::string>{"The language model \"tiny\" takes no images: questions about a "
                                                "screenshot are answered from its recognised text alone"});
}

TEST_F(ConversationWithImage, AnImageThatCannotBeReadLeavesTheQuestionToTheText) {
    std::ofstream(image, std::ios::binary) << "not an image";
    server.answerContent("Yes.");
    ScreenshotConversation conversation(model, receipt, image, std::nullopt);
    EXPECT_EQ(conversation.ask("Is it paid?"), "Yes.");
    ASSERT_EQ(server.requests().size(), 2u);
    EXPECT_FALSE(carriesAnImage(1));
    EXPECT_EQ(lastPrompt(), "Text recognised in the screenshot:\n" + receipt + "\n\nQuestion: Is it paid?");
}

TEST_F(Conversation, AFailedFirstQuestionKeepsItsSessionForTheNext) {
    server.answer(500, R"({"error":"model crashed"})");
    ScreenshotConversation conversation(model, receipt, std::nullopt, std::nullopt);
    EXPECT_FALSE(conversation.ask("What is the total?"));
    server.answerContent("Yes.");
    EXPECT_EQ(conversation.ask("Is it paid?"), "Yes.");
    ASSERT_EQ(server.requests().size(), 2u);
    // The failed exchange left nothing in the session, and the screenshot went with it.
    auto request = *json::parse(server.requests().back());
    EXPECT_EQ(request["messages"].size(), 2u);
    EXPECT_EQ(lastPrompt(), "Is it paid?");
    EXPECT_FALSE(request.contains("temperature"));
}

TEST_F(Conversation, QuestionsAskedAtOnceTakeTurns) {
    server.answerContent("Yes.");
    ScreenshotConversation conversation(model, receipt, std::nullopt, std::nullopt);
    std::thread first([&] { conversation.ask("Is it paid?"); });
    std::thread second([&] { conversation.ask("Is it a hotel?"); });
    first.join();
    second.join();
    // One question opened the conversation with the screenshot; the other came after its reply.
    ASSERT_EQ(server.requests().size(), 2u);
    EXPECT_EQ((*json::parse(server.requests()[0]))["messages"].size(), 2u);
    EXPECT_EQ((*json::parse(server.requests()[1]))["messages"].size(), 4u);
}

TEST_F(Conversation, BlankQuestionsAndAMissingModelAskNothing) {
    server.answerContent("Yes.");
    auto none = std::make_shared<OpenAICompatibleLanguageModel>(LanguageModelEndpoint{"", ""});
    EXPECT_FALSE(ScreenshotConversation(none, receipt, std::nullopt, std::nullopt).ask("Is it paid?"));
    ScreenshotConversation conversation(model, receipt, std::nullopt, std::nullopt);
    EXPECT_FALSE(conversation.ask(" \n\t"));
    EXPECT_TRUE(server.requests().empty());
    // The blank question made no session: the first real one still carries the screenshot.
    EXPECT_EQ(conversation.ask("Is it paid?"), "Yes.");
    EXPECT_EQ(lastPrompt(), "Text recognised in the screenshot:\n" + receipt + "\n\nQuestion: Is it paid?");
}

TEST(ScreenshotConversation, FirstPromptLines) {
    auto none = std::make_shared<OpenAICompatibleLanguageModel>(LanguageModelEndpoint{"", ""});
    EXPECT_EQ(ScreenshotConversation(none, "", std::nullopt, std::nullopt).firstPrompt("Why?"),
              "Text recognised in the screenshot:\n(none)\n\nQuestion: Why?");
    EXPECT_EQ(ScreenshotConversation(none, " Hi ", std::nullopt, std::string()).firstPrompt("Why?"),
              "Text recognised in the screenshot:\n Hi \nApp: \n\nQuestion: Why?");
    const std::string long_ = "  " + std::string(3000, 'a');
    EXPECT_EQ(ScreenshotConversation(none, long_, std::nullopt, std::nullopt).firstPrompt("Why?"),
              "Text recognised in the screenshot:\n" + long_.substr(0, 2500) + "\n\nQuestion: Why?");
}

} // namespace
} // namespace orvane
