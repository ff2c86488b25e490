/*
 * Brings text to a form in which matchers can compare words without regard to case or accents.
 * Pure ASCII takes a short path that only lowers letters. Other text goes through UTF-16: width if
 * asked, the đ replacement, case folding, decomposition, removal of marks, recomposition and a
 * last lower-casing. If ICU's normalizers fail, the input comes back unfolded.
 */
#include "OrvaneCore/Support/TextFolding.h"

#include <unicode/locid.h>
#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include <algorithm>

namespace orvane {

namespace {

// Each character whose compatibility mapping only says "wide" or "narrow" becomes what it maps to.
icu::UnicodeString widthFolded(const icu::UnicodeString& s) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* nfkd = icu::Normalizer2::getNFKDInstance(status);
    if (U_FAILURE(status)) return s;
    icu::UnicodeString out;
    for (int32_t i = 0; i < s.length(); i = s.moveIndex32(i, 1)) {
        const UChar32 c = s.char32At(i);
        const auto type = u_getIntPropertyValue(c, UCHAR_DECOMPOSITION_TYPE);
        icu::UnicodeString mapped;
        // Checking the type keeps other compatibility characters out of this step: a full-width
        // "Ａ" becomes "A", while a circled "①" stays as it is.
        if ((type == U_DT_WIDE || type == U_DT_NARROW) && nfkd->getDecomposition(c, mapped))
            out.append(mapped);
        else
            out.append(c);
    }
    return out;
}

} // namespace

std::string foldText(std::string_view text, WidthFolding width) {
    // Most recognised text is plain ASCII, where every step below comes down to lower case; ranking
    // folds the text of hundreds of captures for each question.
    if (std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; })) {
        std::string out(text);
        for (char& c : out)
            if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        return out;
    }
    icu::UnicodeString s = icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
    if (width == WidthFolding::fold) s = widthFolded(s);
    s.findAndReplace(icu::UnicodeString(static_cast<UChar32>(0x0111)), icu::UnicodeString(u'd'));
    s.findAndReplace(icu::UnicodeString(static_cast<UChar32>(0x0110)), icu::UnicodeString(u'D'));

    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* nfd = icu::Normalizer2::getNFDInstance(status);
    const icu::Normalizer2* nfc = icu::Normalizer2::getNFCInstance(status);
    if (U_FAILURE(status)) return std::string(text);

    // Decomposing splits a letter from its accents so that the loop below can drop them: "É" folds
    // to "é", splits into "e" and U+0301, and ends as "e".
    icu::UnicodeString decomposed = nfd->normalize(s.foldCase(), status);
    icu::UnicodeString stripped;
    for (int32_t i = 0; i < decomposed.length();) {
        UChar32 c = decomposed.char32At(i);
        // Only non-spacing marks go; spacing combining marks, such as many Indic vowel signs,
        // stay.
        if (u_charType(c) != U_NON_SPACING_MARK) stripped.append(c);
        i += U16_LENGTH(c);
    }
    // Recomposing rejoins what decomposition split without removing anything, such as Hangul
    // syllables.
    icu::UnicodeString folded = nfc->normalize(stripped, status);
    if (U_FAILURE(status)) return std::string(text);
    // The fixed locale keeps the result independent of the process's own, since Turkish rules
    // would lower "I" to a dotless "ı".
    folded.toLower(icu::Locale("en_US_POSIX"));
    std::string out;
    folded.toUTF8String(out);
    return out;
}

} // namespace orvane
