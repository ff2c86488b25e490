/*
 * Filters the name byte by byte, strips dots and spaces from its front, then shortens it while
 * trying to keep its extension.
 */
#include "OrvaneCore/Support/SafeFileName.h"

namespace orvane {

namespace {

bool isControl(unsigned char c) { return c < 0x20 || c == 0x7f; }

// Cuts to at most `bytes`, never inside a UTF-8 sequence.
std::string cut(std::string text, std::size_t bytes) {
    if (text.size() <= bytes) return text;
    // text[end] is the first byte dropped; while it continues a sequence, the cut moves back.
    std::size_t end = bytes;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    text.resize(end);
    return text;
}

} // namespace

std::optional<std::string> SafeFileName::make(std::string_view name) {
    std::string clean;
    for (const char c : name)
        if (c != '/' && !isControl(static_cast<unsigned char>(c))) clean += c;
    const auto first = clean.find_first_not_of(". ");
    clean = first == std::string::npos ? "" : clean.substr(first);
    if (clean.size() > maxBytes) {
        const auto dot = clean.rfind('.');
        // An extension counts as one only up to 16 bytes, its dot included. A 300-byte name ending
        // in ".png" keeps at most 236 bytes before those 4, making 240.
        const std::string extension = dot != std::string::npos && clean.size() - dot <= 16 ? clean.substr(dot) : "";
        clean = cut(clean.substr(0, clean.size() - extension.size()), maxBytes - extension.size()) + extension;
    }
    if (clean.empty() || clean == "." || clean == "..") return std::nullopt;
    return clean;
}

} // namespace orvane
