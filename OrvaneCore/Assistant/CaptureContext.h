#pragma once
#include "OrvaneCore/Model/LanternID.h"

#include <optional>
#include <string>
#include <string_view>

namespace orvane {

// Where a capture was taken: the front window's title, the browser tab's address and the open
// document's path. A missing one is the empty text, never absent.
struct CaptureContext {
    LanternID lanternID;
    std::string windowTitle;
    std::string url;
    std::string documentPath;

    // Trims white space and line breaks from the ends of all three texts, and turns a
    // "file://" address given as the document path into the plain, decoded path, so stored
    // and fresh contexts read alike. Later writes to the fields are kept as they are.
    CaptureContext(LanternID lanternID, std::string_view windowTitle, std::string_view url,
                   std::string_view documentPath);

    // No title, no address and no document: nothing worth keeping.
    bool isEmpty() const { return windowTitle.empty() && url.empty() && documentPath.empty(); }
    // "file://" and the document's path with its reserved characters percent-encoded; none
    // without a document.
    std::optional<std::string> documentURL() const;
    // The title, then the address or else the document's path, joined by " — "; none when
    // there is neither.
    std::optional<std::string> summaryLine() const;

    // Texts compare as Unicode text: canonically equivalent spellings are equal.
    friend bool operator==(const CaptureContext& a, const CaptureContext& b);
};

} // namespace orvane

template <> struct std::hash<orvane::CaptureContext> {
    std::size_t operator()(const orvane::CaptureContext& c) const noexcept;
};
