#pragma once
#include "OrvaneCore/Analysis/LanternAnalysis.h"

#include <optional>
#include <string>

namespace orvane {

// The third pill of a card, decided from its analysis: a code's payload to copy or its web link
// to open, else the first link, e-mail address or phone number of the recognised text.
struct ExtraAction {
    enum class Kind { copyCode, openCodeLink, openLink, writeEmail, call };
    Kind kind = Kind::copyCode;
    std::string value; // the payload to copy, or the URL to open

    // None without an analysis, or when its first text item has nothing that may be opened.
    static std::optional<ExtraAction> decide(const std::optional<LanternAnalysis>& analysis);
    // Addresses read from an image are opened only when they are web pages or e-mail drafts.
    static bool mayOpen(const std::string& url);

    friend bool operator==(const ExtraAction&, const ExtraAction&) = default;
};

} // namespace orvane
