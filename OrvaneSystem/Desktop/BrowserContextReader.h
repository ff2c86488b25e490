#pragma once
#include "OrvaneSystem/Desktop/DesktopEntries.h"

#include <future>
#include <optional>
#include <string>

namespace orvane {

// The front tab of a web browser: its address and title.
struct BrowserTab {
    std::string url;
    std::string title;
    friend bool operator==(const BrowserTab&, const BrowserTab&) = default;
};

// Asks a browser for its front tab. Browsers are the desktop entries in the WebBrowser
// category. Nothing is read from a browser without the user's consent, and this system
// has no consent list for it yet, so every query answers none without contacting the
// browser.
class BrowserContextReader {
public:
    explicit BrowserContextReader(DesktopEntries entries) : entries_(std::move(entries)) {}

    bool supports(const std::string& desktopID) const { return entries_.isWebBrowser(desktopID); }
    std::future<std::optional<BrowserTab>> frontTab(const std::string& desktopID) const;

private:
    DesktopEntries entries_;
};

} // namespace orvane
