/*
 * Turns bytes of unknown encoding into UTF-8. Valid UTF-8 comes back untouched; other bytes go to
 * ICU's detector for a character set name, then through a converter for that set into UTF-16, and
 * from there to UTF-8. A failure on the way gives none, not partial text.
 */
#include "OrvaneCore/Support/DetectedText.h"

#include "OrvaneCore/Support/IcuConversion.h"
#include "OrvaneCore/Support/UnicodeText.h"

#include <unicode/ucnv.h>
#include <unicode/ucsdet.h>

#include <climits>
#include <memory>

namespace orvane {

namespace {

struct DetectorCloser {
    void operator()(UCharsetDetector* detector) const { ucsdet_close(detector); }
};

std::optional<std::string> detectedCharset(std::string_view bytes) {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<UCharsetDetector, DetectorCloser> detector(ucsdet_open(&status));
    if (U_FAILURE(status)) return std::nullopt;
    ucsdet_setText(detector.get(), bytes.data(), static_cast<int32_t>(bytes.size()), &status);
    const UCharsetMatch* match = ucsdet_detect(detector.get(), &status);
    if (U_FAILURE(status) || !match) return std::nullopt;
    // The match belongs to the detector, so its name is copied before the detector closes.
    const char* name = ucsdet_getName(match, &status);
    if (U_FAILURE(status) || !name) return std::nullopt;
    return std::string(name);
}

} // namespace

std::optional<std::string> decodedText(std::string_view bytes) {
    if (isValidUTF8(bytes)) return std::string(bytes);
    // ICU takes lengths as int32_t; a larger size would not survive the casts.
    if (bytes.size() > std::size_t(INT32_MAX)) return std::nullopt;
    const auto charset = detectedCharset(bytes);
    if (!charset) return std::nullopt;
    UErrorCode status = U_ZERO_ERROR;
    // A character the set cannot map is no text of that set: the detector guessed wrong.
    UConverter* converter = ucnv_open(charset->c_str(), &status);
    if (U_FAILURE(status)) return std::nullopt;
    // ICU's default would put U+FFFD in place of such bytes and report no failure.
    ucnv_setToUCallBack(converter, UCNV_TO_U_CALLBACK_STOP, nullptr, nullptr, nullptr, &status);
    icu::UnicodeString text(bytes.data(), static_cast<int32_t>(bytes.size()), converter, status);
    ucnv_close(converter);
    if (U_FAILURE(status) || text.isBogus()) return std::nullopt;
    if (text.startsWith(icu::UnicodeString(char16_t(0xFEFF)))) text.remove(0, 1);
    return utf8(text);
}

} // namespace orvane
