#include "OrvaneCore/Support/IcuText.h"

#include <unicode/brkiter.h>
#include <unicode/locid.h>

#include <algorithm>
#include <memory>

namespace orvane {

namespace {

// Making a break iterator costs far more than using one, and one iterator must not be shared
// between threads: each thread keeps its own.
icu::BreakIterator* characterIterator() {
    thread_local std::unique_ptr<icu::BreakIterator> iterator = [] {
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<icu::BreakIterator> it(icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
        if (U_FAILURE(status)) it.reset();
        return it;
    }();
    return iterator.get();
}

bool isPlainAscii(const icu::UnicodeString& s) {
    const char16_t* p = s.getBuffer();
    for (int32_t i = 0, n = s.length(); i < n; ++i) {
        // A CR LF pair is one character, so it leaves the fast path too.
        if (p[i] >= 0x80 || (p[i] == u'\r' && i + 1 < n && p[i + 1] == u'\n')) return false;
    }
    return true;
}

} // namespace

IcuText::IcuText(std::string_view utf8)
    : text_(icu::UnicodeString::fromUTF8(icu::StringPiece(utf8.data(), static_cast<int32_t>(utf8.size())))) {
    findCharacters();
}

IcuText::IcuText(icu::UnicodeString text) : text_(std::move(text)) { findCharacters(); }

void IcuText::findCharacters() {
    const int32_t n = text_.length();
    starts_.reserve(static_cast<std::size_t>(n) + 1);
    icu::BreakIterator* it = isPlainAscii(text_) ? nullptr : characterIterator();
    if (!it) {
        // ASCII without CR LF, or no iterator at all: one character per code point.
        for (int32_t i = 0; i < n; i = text_.moveIndex32(i, 1)) starts_.push_back(i);
        starts_.push_back(n);
        return;
    }
    it->setText(text_);
    for (int32_t b = it->first(); b != icu::BreakIterator::DONE; b = it->next()) starts_.push_back(b);
    if (starts_.empty() || starts_.back() != n) starts_.push_back(n);
}

int32_t IcuText::characterFloor(int32_t offset16) const {
    auto it = std::upper_bound(starts_.begin(), starts_.end(), offset16);
    return static_cast<int32_t>(it - starts_.begin()) - 1;
}

int32_t IcuText::characterCeil(int32_t offset16) const {
    auto it = std::lower_bound(starts_.begin(), starts_.end(), offset16);
    return static_cast<int32_t>(it - starts_.begin());
}

std::string IcuText::utf8(int32_t from16, int32_t to16) const {
    std::string out;
    text_.tempSubStringBetween(from16, to16).toUTF8String(out);
    return out;
}

std::string IcuText::characters(int32_t from, int32_t to) const {
    return utf8(offsetOfCharacter(from), offsetOfCharacter(to));
}

} // namespace orvane
