/*
 * Turns text into one vector for each Latin-script word. `embed` splits the text by ICU's root
 * word rules, `isLatinWord` filters the pieces, and `tokenVector` folds a word, adds up its hashed
 * features and scales the sum. Stored vectors depend on all these steps, the salts included.
 */
#include "OrvaneCore/Assistant/CharacterNGramModel.h"

#include "OrvaneCore/Support/TextFolding.h"

#include <unicode/brkiter.h>
#include <unicode/uchar.h>
#include <unicode/uscript.h>
#include <unicode/unistr.h>

#include <cmath>
#include <cstdint>
#include <memory>

namespace orvane {

namespace {

constexpr int gram = 3;

// FNV-1a over the bytes: fixed for ever, since stored vectors depend on it.
std::uint64_t hash(std::string_view bytes, std::uint64_t salt) {
    std::uint64_t h = 14695981039346656037ull ^ salt;
    for (unsigned char c : bytes) {
        h ^= c;
        h *= 1099511628211ull;
    }
    return h;
}

void add(std::vector<double>& vector, std::string_view feature, std::uint64_t salt) {
    const std::uint64_t h = hash(feature, salt);
    // The low 8 bits of the hash pick one of 256 slots and the top bit picks the sign, so features
    // that share a slot may cancel as well as add up.
    vector[h % CharacterNGramModel::dimension] += (h >> 63) ? -1.0 : 1.0;
}

// Letters of the Latin script, digits and the marks that go with them.
bool isLatinWord(const icu::UnicodeString& word) {
    bool hasLetterOrDigit = false;
    for (int32_t i = 0; i < word.length();) {
        const UChar32 c = word.char32At(i);
        i += U16_LENGTH(c);
        UErrorCode status = U_ZERO_ERROR;
        const UScriptCode script = uscript_getScript(c, &status);
        // Only letters are tested for their script: digits and marks pass, but one Cyrillic letter
        // rejects the whole word.
        if (u_isalpha(c) && script != USCRIPT_LATIN) return false;
        if (u_isalnum(c)) hasLetterOrDigit = true;
    }
    return hasLetterOrDigit;
}

std::vector<double> tokenVector(const icu::UnicodeString& word) {
    std::string folded;
    word.toUTF8String(folded);
    folded = foldText(folded);
    std::vector<double> vector(CharacterNGramModel::dimension, 0.0);
    add(vector, folded, 1);
    // The added marks set word starts and ends apart: "cat" becomes "<cat>" with 5 - 3 + 1 = 3
    // trigrams, "<ca", "cat" and "at>". Salt 2 keeps the trigram "cat" distinct from the whole
    // word "cat", which has salt 1.
    const icu::UnicodeString marked = icu::UnicodeString::fromUTF8("<" + folded + ">");
    // The word is never empty, so the marked word has at least one trigram.
    const int32_t trigrams = marked.countChar32() - gram + 1;
    // Moves by code points, so a surrogate pair is not split.
    for (int32_t k = 0, from = 0; k < trigrams; ++k, from = marked.moveIndex32(from, 1)) {
        std::string piece;
        marked.tempSubStringBetween(from, marked.moveIndex32(from, gram)).toUTF8String(piece);
        add(vector, piece, 2);
    }
    double norm = 0;
    for (double x : vector) norm += x * x;
    // Opposite signs can cancel to all zeros, which must not be divided by a zero norm.
    if (norm > 0)
        for (double& x : vector) x /= std::sqrt(norm);
    return vector;
}

} // namespace

std::optional<SentenceModel::TokenVectors> CharacterNGramModel::embed(const std::string& text,
                                                                      const std::optional<std::string>&) {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::BreakIterator> words(icu::BreakIterator::createWordInstance(icu::Locale::getRoot(), status));
    if (U_FAILURE(status)) return std::nullopt;
    const icu::UnicodeString unicode = icu::UnicodeString::fromUTF8(text);
    words->setText(unicode);
    TokenVectors vectors;
    for (int32_t start = words->first(), end = words->next(); end != icu::BreakIterator::DONE;
         start = end, end = words->next()) {
        if (words->getRuleStatus() == UBRK_WORD_NONE) continue;
        const icu::UnicodeString word = unicode.tempSubStringBetween(start, end);
        if (isLatinWord(word)) vectors.push_back(tokenVector(word));
    }
    // Text without a Latin-script word gives an empty list; none means that ICU could not make its
    // iterator.
    return vectors;
}

} // namespace orvane
