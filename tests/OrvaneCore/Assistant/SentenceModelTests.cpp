/*
 * Exercises the assistant's helpers for text and voice: word vectors with their mean and cosine
 * similarity, the loudness meter and the clean-up of transcripts. The sentence helper embeds a
 * text and averages its word vectors, so that whole phrases can be compared. Each test builds its
 * own inputs and shares no state with the others.
 */
#include "OrvaneCore/Assistant/CharacterNGramModel.h"
#include "OrvaneCore/Assistant/SentenceVector.h"
#include "OrvaneCore/Assistant/Transcript.h"
#include "OrvaneCore/Assistant/VoiceLevel.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace orvane;

namespace {

SentenceVector::Vector sentence(const std::string& text) {
    CharacterNGramModel model;
    std::vector<SentenceVector::Vector> tokens;
    const auto embedded = model.embed(text, std::nullopt);
    for (const auto& t : *embedded) tokens.emplace_back(t.begin(), t.end());
    return SentenceVector::mean(tokens).value_or(SentenceVector::Vector{});
}

} // namespace

TEST(CharacterNGramModel, OneUnitVectorPerLatinWordAndNoneForOtherScripts) {
    CharacterNGramModel model;
    EXPECT_EQ(model.identifier() + "#" + std::to_string(model.revision()), "OrvaneCharacterNGrams#1");
    // Four tokens: Hóa, đơn, 2024 and paid. A number counts as a word and punctuation does not.
    const auto tokens = *model.embed("Hóa đơn 2024, paid!", std::nullopt);
    ASSERT_EQ(tokens.size(), 4u);
    for (const auto& t : tokens) {
        ASSERT_EQ(t.size(), std::size_t(CharacterNGramModel::dimension));
        double norm = 0;
        for (double x : t) norm += x * x;
        EXPECT_NEAR(norm, 1, 1e-9);
    }
    // Text without Latin words gives an empty list, not a missing one, so the result can still be
    // dereferenced.
    EXPECT_TRUE(model.embed("你好世界 Привет", std::nullopt)->empty());
    EXPECT_TRUE(model.embed(" ,.; ", std::nullopt)->empty());
}

TEST(CharacterNGramModel, TextsSharingWordsLieCloserThanUnrelatedOnes) {
    const auto invoice = sentence("Invoice for the hotel booking in Hanoi");
    // Case and diacritics are folded as every matcher folds them.
    EXPECT_NEAR(SentenceVector::cosine(sentence("hóa đơn"), sentence("HOA DON")), 1, 1e-6);
    EXPECT_GT(SentenceVector::cosine(invoice, sentence("hotel invoices Hanoi")),
              SentenceVector::cosine(invoice, sentence("kernel panic stack trace")) + 0.3);
}

TEST(VoiceLevel, MeterIsLinearInDecibelsFromMinusFifty) {
    EXPECT_EQ(VoiceLevel::meter(-60), 0);
    EXPECT_EQ(VoiceLevel::meter(-50), 0);
    // The range from -50 to 0 dB maps to 0 to 1, so -25 gives (-25 + 50) / 50 = 0.5; input beyond
    // either end is held there.
    EXPECT_DOUBLE_EQ(VoiceLevel::meter(-25), 0.5);
    EXPECT_EQ(VoiceLevel::meter(0), 1);
    EXPECT_EQ(VoiceLevel::meter(3), 1);
    const std::int16_t full[] = {32767, -32768, 32767, -32768};
    EXPECT_NEAR(VoiceLevel::averagePower(full, 4), 0, 0.01);
    const std::int16_t silent[] = {0, 0};
    // Zeros have no finite level in decibels and an empty buffer has no average, so both give the
    // fixed silence value.
    EXPECT_EQ(VoiceLevel::averagePower(silent, 2), VoiceLevel::silenceDecibels);
    EXPECT_EQ(VoiceLevel::averagePower(nullptr, 0), VoiceLevel::silenceDecibels);
}

TEST(Transcript, WordsAreJoinedBySingleSpaces) {
    EXPECT_EQ(Transcript::normalized("hello\n   world"), "hello world");
    EXPECT_EQ(Transcript::normalized("\t hello\u2003world \u00a0"), "hello world");
    EXPECT_EQ(Transcript::normalized(" \n\t \u3000"), std::nullopt);
    EXPECT_EQ(Transcript::normalized(""), std::nullopt);
}
