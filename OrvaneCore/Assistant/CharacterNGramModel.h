#pragma once
#include "OrvaneCore/Assistant/SentenceModel.h"

namespace orvane {

// Orvane's own sentence model, small enough to need no assets: each word of Latin-script text
// (letters and digits, folded as every matcher folds them) becomes the signed, hashed counts of
// its character trigrams and of the whole word in 256 dimensions, scaled to unit length. Words
// that share spellings point the same way, so texts about the same things lie close together;
// it knows no synonyms. Words in other scripts are not read: a text without a Latin-script word
// has no vector. Any change to what it computes must raise its revision, since stored vectors
// are only compared with vectors of the same identifier and revision.
class CharacterNGramModel final : public SentenceModel {
public:
    static constexpr int dimension = 256;

    std::string identifier() const override { return "OrvaneCharacterNGrams"; }
    int revision() const override { return 1; }
    int maximumSequenceLength() const override { return 256; }
    // The trigrams need no language, so the model takes no hint.
    std::vector<std::string> languages() const override { return {}; }

    bool hasAssets() const override { return true; }
    void requestAssets(std::function<void(bool available)> done) override { done(true); }
    bool load() override { return true; }
    std::optional<TokenVectors> embed(const std::string& text, const std::optional<std::string>& language) override;
};

} // namespace orvane
