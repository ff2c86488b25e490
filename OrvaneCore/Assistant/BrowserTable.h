#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>

namespace orvane {

// Which vocabulary a browser's front tab is asked in.
enum class BrowserDialect {
    safari,   // through its front document
    chromium, // through the active tab of its front window
};

// The browsers whose front tab a capture may remember, and how a tab's answer reads. On this
// desktop the tab is read from the browser's active document over the accessibility bus; the
// script is the same question written out, kept for the record and sent nowhere.
namespace BrowserTable {

// Application id (bundle identifier or desktop-entry id) to dialect, matched exactly.
const std::unordered_map<std::string, BrowserDialect>& dialects();
// Addresses that show no page (new tabs, start pages), compared with the lower-cased address.
const std::unordered_set<std::string>& blankPages();

// Whether an application counts as a browser is exactly whether it has a dialect.
std::optional<BrowserDialect> dialect(const std::string& applicationID);
// The question for the browser's front tab, answered as "address LF title" within `timeoutSeconds`;
// none for an application that is no browser.
std::optional<std::string> script(const std::string& applicationID, int timeoutSeconds);
// The (address, title) of an answer: cut at its first line feed, both pieces trimmed. None when
// both are empty or the address is a blank page; a title without an address is kept.
std::optional<std::pair<std::string, std::string>> parseAnswer(std::string_view answer);

} // namespace BrowserTable

} // namespace orvane
