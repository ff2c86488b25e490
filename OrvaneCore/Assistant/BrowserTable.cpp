/*
 * Knows how to ask a browser for the address and title of its front page. dialect maps an
 * application id to one of two ways of asking, script writes the AppleScript for it, and
 * parseAnswer reads what that script returned. script and parseAnswer must agree on the format:
 * the address on the first line, the title after it, and empty text when no page is open.
 */
#include "OrvaneCore/Assistant/BrowserTable.h"

#include "OrvaneCore/Support/UnicodeText.h"

namespace orvane::BrowserTable {

// Ids are matched exactly, including case, so every channel of a browser needs its own entry.
const std::unordered_map<std::string, BrowserDialect>& dialects() {
    static const std::unordered_map<std::string, BrowserDialect> table{
        {"com.apple.Safari", BrowserDialect::safari},
        {"com.apple.SafariTechnologyPreview", BrowserDialect::safari},
        {"com.google.Chrome", BrowserDialect::chromium},
        {"com.google.Chrome.beta", BrowserDialect::chromium},
        {"com.google.Chrome.dev", BrowserDialect::chromium},
        {"com.google.Chrome.canary", BrowserDialect::chromium},
        {"org.chromium.Chromium", BrowserDialect::chromium},
        {"company.thebrowser.Browser", BrowserDialect::chromium},
        {"com.microsoft.edgemac", BrowserDialect::chromium},
        {"com.microsoft.edgemac.Beta", BrowserDialect::chromium},
        {"com.microsoft.edgemac.Dev", BrowserDialect::chromium},
        {"com.microsoft.edgemac.Canary", BrowserDialect::chromium},
        {"com.brave.Browser", BrowserDialect::chromium},
        {"com.brave.Browser.beta", BrowserDialect::chromium},
        {"com.brave.Browser.nightly", BrowserDialect::chromium},
        {"com.vivaldi.Vivaldi", BrowserDialect::chromium},
        {"com.operasoftware.Opera", BrowserDialect::chromium},
        {"com.operasoftware.OperaGX", BrowserDialect::chromium},
        // This desktop's browsers, by their desktop-entry ids as distributions, the vendors' own
        // packages and Flathub name them. Firefox shows its page as the window's document, as
        // Safari does.
        {"firefox-esr", BrowserDialect::safari},
        {"firefox", BrowserDialect::safari},
        {"org.mozilla.firefox", BrowserDialect::safari},
        {"chromium", BrowserDialect::chromium},
        {"chromium-browser", BrowserDialect::chromium},
        {"google-chrome", BrowserDialect::chromium},
        {"brave-browser", BrowserDialect::chromium},
        {"microsoft-edge", BrowserDialect::chromium},
        {"com.microsoft.Edge", BrowserDialect::chromium},
    };
    return table;
}

// Entries must be lower case, because parseAnswer lowercases the address before looking it up. The
// whole address has to match, including a final slash.
const std::unordered_set<std::string>& blankPages() {
    static const std::unordered_set<std::string> pages{
        "about:blank",      "favorites://",   "topsites://",        "chrome://newtab/",  "edge://newtab/",
        "brave://newtab/",  "vivaldi://newtab/", "opera://startpage/", "arc://newtab/",
        // Firefox's new tab, home and private window, and Chrome's new tab as it names it now.
        "about:newtab", "about:home", "about:privatebrowsing", "chrome://new-tab-page/",
    };
    return pages;
}

std::optional<BrowserDialect> dialect(const std::string& applicationID) {
    const auto found = dialects().find(applicationID);
    if (found == dialects().end()) return std::nullopt;
    return found->second;
}

// Only ids that are keys of the table get past the first check, and none of them contains a
// quotation mark, so the id goes into the script without escaping.
std::optional<std::string> script(const std::string& applicationID, int timeoutSeconds) {
    const auto kind = dialect(applicationID);
    if (!kind) return std::nullopt;
    std::string text = "with timeout of " + std::to_string(timeoutSeconds) + " seconds\n";
    text += "    tell application id \"" + applicationID + "\"\n";
    // Chromium browsers are asked for the active tab of the front window, the others for the front
    // document. Returning early when there is none keeps theURL and theTitle from being read
    // before they are set.
    if (*kind == BrowserDialect::chromium) {
        text += "        if (count of windows) is 0 then return \"\"\n"
                "        set theTab to active tab of front window\n"
                "        set theURL to URL of theTab\n"
                "        set theTitle to title of theTab\n";
    } else {
        text += "        if (count of documents) is 0 then return \"\"\n"
                "        set theURL to URL of front document\n"
                "        set theTitle to name of front document\n";
    }
    // A missing value turned into text would read "missing value" and pass for a real address or
    // title, so it is replaced by empty text first.
    text += "    end tell\n"
            "end timeout\n"
            "if theURL is missing value then set theURL to \"\"\n"
            "if theTitle is missing value then set theTitle to \"\"\n"
            "return (theURL as text) & linefeed & (theTitle as text)";
    return text;
}

// Splits at the first line break only; later ones stay in the title. Without a line break the
// whole answer is the address and the title is empty. An answer with only a title is still
// returned, with an empty address.
std::optional<std::pair<std::string, std::string>> parseAnswer(std::string_view answer) {
    const auto feed = answer.find('\n');
    std::string url = trimmingWhiteSpaceAndNewlines(answer.substr(0, feed));
    std::string title = feed == std::string_view::npos ? std::string() : trimmingWhiteSpaceAndNewlines(answer.substr(feed + 1));
    if (url.empty() && title.empty()) return std::nullopt;
    // A blank page gives no result even when it has a title: "about:newtab" followed by "New Tab"
    // returns nothing.
    if (blankPages().contains(asciiLowercased(url))) return std::nullopt;
    return std::pair(std::move(url), std::move(title));
}

} // namespace orvane::BrowserTable
