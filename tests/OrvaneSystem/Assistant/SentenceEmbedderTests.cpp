#include "OrvaneSystem/Assistant/SentenceEmbedder.h"

#include "OrvaneCore/Assistant/SentenceModel.h"
#include "OrvaneCore/Assistant/SentenceVector.h"

#include <gtest/gtest.h>

using namespace orvane;

namespace {

// A model that records what reaches it and answers two token vectors per text.
class RecordingModel final : public SentenceModel {
public:
    int sequenceLength = 50;
    std::vector<std::string> listed = {"en"};
    bool assets = true;
    bool loads = true;
    std::function<void(bool)> assetRequest; // held until the test answers it
    int loadCalls = 0;
    std::vector<std::pair<std::string, std::optional<std::string>>> embedded;

    std::string identifier() const override { return "Recording"; }
    int revision() const override { return 2; }
    int maximumSequenceLength() const override { return sequenceLength; }
    std::vector<std::string> languages() const override { return listed; }
    bool hasAssets() const override { return assets; }
    void requestAssets(std::function<void(bool)> done) override { assetRequest = std::move(done); }
    bool load() override {
        ++loadCalls;
        return loads;
    }
    std::optional<TokenVectors> embed(const std::string& text, const std::optional<std::string>& language) override {
        embedded.emplace_back(text, language);
        return TokenVectors{{1, 2, 3}, {3, 4, 5}};
    }
};

// Names English for anything with an English word, Vietnamese otherwise.
std::optional<std::string> detect(std::string_view text) {
    return text.find("the") != std::string_view::npos ? "en" : "vi";
}

struct Embedder {
    std::shared_ptr<RecordingModel> model = std::make_shared<RecordingModel>();
    SentenceEmbedder embedder{model, detect};
};

} // namespace

TEST(SentenceEmbedder, ABlankTextNeverReachesTheModel) {
    Embedder e;
    for (const char* blank : {"", "   ", " \n\t\r\n "}) EXPECT_FALSE(e.embedder.vector(blank)) << '"' << blank << '"';
    EXPECT_EQ(e.model->loadCalls, 0);
    EXPECT_TRUE(e.model->embedded.empty());
}

TEST(SentenceEmbedder, TextIsTrimmedAndCutToFourCharactersATokenButNeverBelow256) {
    const std::string body(3000, 'a');
    const struct {
        int sequenceLength;
        std::size_t cut;
    } cases[] = {{50, 256}, {64, 256}, {65, 260}, {512, 2048}, {1000, 3000}};
    for (const auto& c : cases) {
        Embedder e;
        e.model->sequenceLength = c.sequenceLength;
        ASSERT_TRUE(e.embedder.vector("  \n" + body + "\n "));
        ASSERT_EQ(e.model->embedded.size(), 1u);
        EXPECT_EQ(e.model->embedded[0].first, std::string(c.cut, 'a')) << c.sequenceLength;
    }
    Embedder vietnamese;
    // Characters are what a reader sees: "ệ" stays whole however it is spelled in bytes.
    const std::string accented = [] {
        std::string s;
        for (int i = 0; i < 300; ++i) s += "e\xcc\x82\xcc\xa3"; // e + circumflex + dot below
        return s;
    }();
    ASSERT_TRUE(vietnamese.embedder.vector(accented));
    EXPECT_EQ(vietnamese.model->embedded[0].first, accented.substr(0, 256 * 5));
}

TEST(SentenceEmbedder, TheLanguageHintIsGivenOnlyForALanguageTheModelLists) {
    Embedder e;
    ASSERT_TRUE(e.embedder.vector("the minutes of the meeting"));
    ASSERT_TRUE(e.embedder.vector("biên bản cuộc họp"));
    ASSERT_EQ(e.model->embedded.size(), 2u);
    EXPECT_EQ(e.model->embedded[0].second, "en");
    EXPECT_EQ(e.model->embedded[1].second, std::nullopt);
}

TEST(SentenceEmbedder, TheVectorIsTheMeanOfTheTokenVectorsTaggedWithTheModelsVersion) {
    Embedder e;
    EXPECT_EQ(e.embedder.modelVersion(), "Recording#2");
    EXPECT_EQ(e.embedder.vector("a word"), (std::vector<float>{2, 3, 4}));
    EXPECT_EQ(e.model->loadCalls, 1) << "loaded once";
    EXPECT_TRUE(e.embedder.vector("another"));
    EXPECT_EQ(e.model->loadCalls, 1);

    SentenceEmbedder none(nullptr, detect);
    EXPECT_EQ(none.modelVersion(), std::nullopt);
    EXPECT_EQ(none.status(), SentenceEmbedder::Status::unavailable);
    EXPECT_FALSE(none.vector("a word"));
}

TEST(SentenceEmbedder, AFailedLoadIsTriedAgainOnTheNextText) {
    Embedder e;
    e.model->loads = false;
    EXPECT_FALSE(e.embedder.vector("a word"));
    e.model->loads = true;
    EXPECT_TRUE(e.embedder.vector("a word"));
    EXPECT_EQ(e.model->loadCalls, 2);
}

TEST(SentenceEmbedder, AssetsThatCannotBeHadLeaveItUnavailableForTheRestOfTheRun) {
    Embedder e;
    e.model->assets = false;
    EXPECT_EQ(e.embedder.status(), SentenceEmbedder::Status::preparing);
    EXPECT_FALSE(e.embedder.vector("a word")) << "no assets, no request from here";
    EXPECT_FALSE(e.model->assetRequest);

    std::vector<bool> answers;
    e.embedder.prepare([&](bool usable) { answers.push_back(usable); });
    ASSERT_TRUE(e.model->assetRequest);
    EXPECT_TRUE(answers.empty()) << "answers once the request ends";
    std::exchange(e.model->assetRequest, nullptr)(false);
    EXPECT_EQ(answers, std::vector<bool>{false});

    e.model->assets = true; // even if they turn up later
    EXPECT_EQ(e.embedder.status(), SentenceEmbedder::Status::unavailable);
    e.embedder.prepare([&](bool usable) { answers.push_back(usable); });
    EXPECT_EQ(answers, (std::vector<bool>{false, false}));
    EXPECT_FALSE(e.model->assetRequest) << "not asked again";
    EXPECT_FALSE(e.embedder.vector("a word"));
    EXPECT_TRUE(e.model->embedded.empty());
}

TEST(SentenceEmbedder, ArrivingAssetsMakeItReady) {
    Embedder e;
    e.model->assets = false;
    bool answer = false;
    e.embedder.prepare([&](bool usable) { answer = usable; });
    e.model->assets = true;
    std::exchange(e.model->assetRequest, nullptr)(true);
    EXPECT_TRUE(answer);
    EXPECT_EQ(e.embedder.status(), SentenceEmbedder::Status::ready);
    EXPECT_TRUE(e.embedder.vector("a word"));
}

TEST(SentenceEmbedder, TheSharedEmbedderServesLatinScriptAndNothingElse) {
    SentenceEmbedder& shared = SentenceEmbedder::shared();
    EXPECT_EQ(shared.modelVersion(), "OrvaneCharacterNGrams#1");
    EXPECT_EQ(shared.status(), SentenceEmbedder::Status::ready);
    bool usable = false;
    shared.prepare([&](bool u) { usable = u; });
    EXPECT_TRUE(usable);
    const auto invoice = shared.vector("Invoice for the office chairs, due in March");
    const auto question = shared.vector("which invoice was for chairs?");
    const auto unrelated = shared.vector("Holiday photos from the beach at sunset");
    ASSERT_TRUE(invoice && question && unrelated);
    EXPECT_GT(SentenceVector::cosine(*invoice, *question), SentenceVector::cosine(*unrelated, *question));
    EXPECT_TRUE(shared.vector("Xin chào các bạn")) << "Vietnamese is written in Latin script";
    EXPECT_FALSE(shared.vector("東京の天気")) << "no Latin-script word, no vector";
}
