/*
 * Builds, classifies, compares and hashes copied texts. Equality, hash and ClipTextKey all work on
 * the NFC form, so canonically equivalent texts agree in all three; a change to one of them must
 * be carried to the others. The classifier trims a text, then tests for a colour, then for inner
 * white space, and only then parses it as an address.
 */
#include "OrvaneCore/Clipboard/ClipText.h"

#include "OrvaneCore/Clipboard/LinkAddress.h"
#include "OrvaneCore/Support/AsciiDigit.h"
#include "OrvaneCore/Support/HashCombine.h"
#include "OrvaneCore/Support/IcuConversion.h"
#include "OrvaneCore/Support/UnicodeText.h"

#include <openssl/evp.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include <algorithm>

namespace orvane {
namespace {

bool isColorText(std::string_view t) {
    if (t.empty() || t.front() != '#') return false;
    const std::string_view digits = t.substr(1);
    // These are the lengths rgba accepts, and both callers trim first, so a text classified as a
    // colour also converts to one.
    if (digits.size() != 3 && digits.size() != 6 && digits.size() != 8) return false;
    return std::all_of(digits.begin(), digits.end(), isHexDigit);
}

bool hasWhiteSpace(std::string_view t) {
    const icu::UnicodeString s = unicode(t);
    // Steps by whole code points, so a surrogate pair is never tested as two halves.
    for (int32_t i = 0; i < s.length(); i = s.moveIndex32(i, 1))
        if (u_isUWhiteSpace(s.char32At(i))) return true;
    return false;
}

std::size_t hashText(std::string_view text) { return std::hash<std::string>{}(nfcNormalized(text)); }

} // namespace

// Identical bytes settle it without normalising either text.
bool sameClipText(std::string_view a, std::string_view b) { return a == b || nfcNormalized(a) == nfcNormalized(b); }

ClipTextKey ClipTextKey::of(std::string_view text) {
    const std::string normalized = nfcNormalized(text);
    ClipTextKey key;
    // Counts the bytes of the normalised text, not of the text passed in.
    key.length = normalized.size();
    unsigned int size = 0;
    EVP_Digest(normalized.data(), normalized.size(), key.digest.data(), &size, EVP_sha256(), nullptr);
    return key;
}

std::string_view ClipText::kept(std::string_view text) { return prefixBytes(text, maximumBytes); }

ClipText ClipText::make(Uuid id, std::string text, std::optional<ClipTextKind> kind, Date createdAt,
                        std::optional<std::string> sourceApp, std::optional<std::vector<std::uint8_t>> rich,
                        bool isPinned) {
    // Classification has to come before the text is moved into the result.
    const ClipTextKind decided = kind ? *kind : ClipTextClassifier::classify(text);
    return ClipText{id, std::move(text), decided, createdAt, std::move(sourceApp), std::move(rich), isPinned};
}

bool operator==(const ClipText& a, const ClipText& b) {
    return a.id == b.id && sameClipText(a.text, b.text) && a.kind == b.kind && a.createdAt == b.createdAt &&
           a.sourceApp == b.sourceApp && a.rich == b.rich && a.isPinned == b.isPinned;
}

namespace ClipTextClassifier {

ClipTextKind classify(std::string_view text) {
    const std::string trimmed = trimmingWhiteSpaceAndNewlines(text);
    if (isColorText(trimmed)) return ClipTextKind::color;
    // An address inside a sentence therefore leaves the whole text as plain text.
    if (hasWhiteSpace(trimmed)) return ClipTextKind::text;
    const auto address = LinkAddress::parse(trimmed);
    if (!address) return ClipTextKind::text;
    static const std::array<std::string_view, 4> schemes{"http", "https", "mailto", "ftp"};
    if (std::find(schemes.begin(), schemes.end(), address->scheme) == schemes.end()) return ClipTextKind::text;
    // An http, https or ftp address without a host falls through to text; only mailto is a link
    // without one.
    if (address->host) return ClipTextKind::link;
    return address->scheme == "mailto" ? ClipTextKind::link : ClipTextKind::text;
}

std::optional<RGBA> rgba(std::string_view hex) {
    std::string digits = trimmingWhiteSpaceAndNewlines(hex);
    if (digits.empty() || digits.front() != '#') return std::nullopt;
    digits.erase(0, 1);
    // Doubles each digit, so "#f80" becomes ff8800 and shares the path of the six-digit form.
    if (digits.size() == 3) digits = {digits[0], digits[0], digits[1], digits[1], digits[2], digits[2]};
    if (digits.size() != 6 && digits.size() != 8) return std::nullopt;
    if (!std::all_of(digits.begin(), digits.end(), isHexDigit)) return std::nullopt;
    // Six or eight checked hex digits are left here, so stoull can neither throw nor overflow.
    const unsigned long long value = std::stoull(digits, nullptr, 16);
    auto byte = [&](int shift) { return static_cast<double>((value >> shift) & 0xFF) / 255.0; };
    if (digits.size() == 6) return RGBA{byte(16), byte(8), byte(0), 1};
    // For "#ff880080" the shifts pick ff, 88, 00 and 80, giving red 1, green 136/255, blue 0 and
    // alpha 128/255.
    return RGBA{byte(24), byte(16), byte(8), byte(0)};
}

} // namespace ClipTextClassifier
} // namespace orvane

std::size_t std::hash<orvane::ClipText>::operator()(const orvane::ClipText& clip) const noexcept {
    using namespace orvane;
    std::size_t seed = 0;
    hashCombine(seed, clip.id);
    // The text's hash is mixed in by hand from its NFC form, because hashing the raw bytes would
    // give equal clips different hashes.
    seed ^= hashText(clip.text) + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2);
    hashCombine(seed, std::string(toRaw(clip.kind)));
    hashCombine(seed, clip.createdAt);
    // Hashing presence first keeps an absent application apart from an empty name.
    hashCombine(seed, clip.sourceApp.has_value());
    if (clip.sourceApp) hashCombine(seed, *clip.sourceApp);
    hashCombine(seed, clip.rich.has_value());
    if (clip.rich) hashCombine(seed, std::string(clip.rich->begin(), clip.rich->end()));
    hashCombine(seed, clip.isPinned);
    return seed;
}
