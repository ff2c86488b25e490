/*
 * Turns an orvane: URL into a call on the hub. The text is split by hand into a lower-case command
 * and an optional q value, and the command then selects the hub call. Commands that act on
 * existing captures pass through handOut, which may put the owner's confirmation before the
 * action; the others call the hub directly. Text that does not parse is dropped without a word,
 * while an unknown command is logged.
 */
#include "Orvane/Automation/AutomationURL.h"

#include "Orvane/Automation/StripHub.h"
#include "Orvane/Security/GuardedAction.h"
#include "OrvaneCore/Support/UnicodeText.h"
#include "OrvaneSystem/Log/AppLog.h"

#include <QString>
#include <QUrlQuery>

#include <algorithm>
#include <array>
#include <cctype>

namespace orvane {

namespace {

// A letter must come first, then letters, digits, plus, minus or dot. The characters are taken as
// unsigned because the cctype functions are undefined for negative values, which bytes above 127
// could give.
bool isSchemeText(const std::string& scheme) {
    if (scheme.empty() || !std::isalpha(static_cast<unsigned char>(scheme[0]))) return false;
    return std::all_of(scheme.begin(), scheme.end(), [](unsigned char c) {
        return std::isalnum(c) || c == '+' || c == '-' || c == '.';
    });
}

// Strips both ends only: "/a/b/" becomes "a/b", and text made of slashes alone becomes empty.
std::string trimmingSlashes(const std::string& text) {
    auto first = text.find_first_not_of('/');
    if (first == std::string::npos) return "";
    return text.substr(first, text.find_last_not_of('/') - first + 1);
}

// Serves isKnownAutomationCommand only; handleAutomationURL compares against its own literals, so
// a new command has to be added in both places.
constexpr std::array knownCommands = {"show", "hide", "toggle", "clipboard", "search", "copy-latest", "look",
                                      "pin-latest", "beautify-latest", "basket", "river", "settings",
                                      "roadmap", "scroll-capture", "paste-queue", "join", "watch-region"};

// Runs `act` through the owner gate under the action's name: these commands hand captures to
// whoever sent the URL, so a private one counts as sealed whatever the screen shows.
void handOut(StripHub& hub, GuardedAction action, const std::vector<Lantern>& lanterns, std::function<void()> act) {
    const bool anyPrivate = std::any_of(lanterns.begin(), lanterns.end(), [](const Lantern& l) { return l.isPrivate(); });
    if (ownerMustConfirm(action, hub.isLocked(), anyPrivate))
        hub.authenticate(std::move(act));
    else
        act();
}

// A paste queue of the newest `count` captures (2 when the query names none), images and
// recordings only, oldest first. A count above the queue's limit reaches the queue, which says so.
void pasteNewest(StripHub& hub, const std::optional<std::string>& count) {
    int wanted = 2;
    if (count) {
        // Text that is no number, zero and negative counts all end here without a paste. The check
        // also keeps the cast to an unsigned size below valid.
        bool ok = false;
        wanted = QString::fromStdString(*count).toInt(&ok);
        if (!ok || wanted < 1) return;
    }
    std::vector<Lantern> newest;
    for (const Lantern& lantern : hub.lanterns())
        if (lantern.kind != LanternKind::file) newest.push_back(lantern);
    // Newest first, so that the cut below keeps the most recent ones: with a count of 3 and ten
    // captures, the first three stay.
    std::stable_sort(newest.begin(), newest.end(), [](const Lantern& a, const Lantern& b) { return a.createdAt > b.createdAt; });
    if (newest.size() > std::size_t(wanted)) newest.resize(std::size_t(wanted));
    if (newest.empty()) return;
    // The action may have to wait for the owner's confirmation, so it holds its own copy of the
    // captures. The hub is held by pointer and must still exist when the action runs.
    StripHub* target = &hub;
    handOut(hub, GuardedAction::pasteInSequence, newest, [target, newest] { target->pasteInSequence(newest); });
}

} // namespace

std::optional<AutomationCommand> parseAutomationURL(const std::string& url) {
    auto colon = url.find(':');
    if (colon == std::string::npos || !isSchemeText(url.substr(0, colon))) return std::nullopt;
    if (asciiLowercased(url.substr(0, colon)) != "orvane") return std::nullopt;
    std::string rest = url.substr(colon + 1);
    // The fragment goes first, so a question mark after the # does not start a query.
    std::string fragmentless = rest.substr(0, rest.find('#'));
    auto question = fragmentless.find('?');
    std::string beforeQuery = fragmentless.substr(0, question);
    std::optional<std::string> queryText;
    if (question != std::string::npos) queryText = fragmentless.substr(question + 1);

    std::string host, path = beforeQuery;
    // Only a leading double slash brings a host. In "orvane:show" there is none, and the whole
    // text stays the path.
    if (beforeQuery.rfind("//", 0) == 0) {
        auto slash = beforeQuery.find('/', 2);
        std::string authority = beforeQuery.substr(2, slash == std::string::npos ? std::string::npos : slash - 2);
        path = slash == std::string::npos ? "" : beforeQuery.substr(slash);
        // User info and port are cut from the host: "me@show:80" leaves "show".
        auto at = authority.rfind('@');
        host = at == std::string::npos ? authority : authority.substr(at + 1);
        host = host.substr(0, host.find(':'));
    }
    AutomationCommand command;
    command.command = asciiLowercased(trimmingSlashes(host.empty() ? path : host));
    if (queryText) {
        QUrlQuery query(QString::fromStdString(*queryText));
        // Percent escapes are decoded, so "a%20b" arrives as "a b". Without a q item the query
        // stays unset, which the handler tells apart from a given one.
        if (query.hasQueryItem("q")) command.query = query.queryItemValue("q", QUrl::FullyDecoded).toStdString();
    }
    return command;
}

// The comparison is exact, so the command must already be in lower case, as parseAutomationURL
// returns it.
bool isKnownAutomationCommand(const std::string& command) {
    return std::find(knownCommands.begin(), knownCommands.end(), command) != knownCommands.end();
}

std::optional<Lantern> latestLantern(const std::vector<Lantern>& lanterns) {
    // Copied once: the strip lists oldest first, and a copy at each newer one copied nearly all.
    const Lantern* newest = nullptr;
    for (const auto& lantern : lanterns) {
        if (lantern.kind == LanternKind::file) continue;
        // Strictly newer, so of captures with the same time the first in the list wins.
        if (!newest || lantern.createdAt > newest->createdAt) newest = &lantern;
    }
    return newest ? std::optional<Lantern>(*newest) : std::nullopt;
}

void handleAutomationURL(const std::string& url, StripHub& hub) {
    auto parsed = parseAutomationURL(url);
    if (!parsed) return;
    const std::string& command = parsed->command;
    if (command == "show") {
        hub.showStrip();
    } else if (command == "hide") {
        // The hub is only asked to toggle here, so without this check a hidden strip would be
        // opened by "hide".
        if (hub.isStripShown()) hub.toggleStrip();
    } else if (command == "toggle") {
        hub.toggleStrip();
    } else if (command == "clipboard") {
        if (hub.offersClipboardMode()) {
            hub.setStripMode(StripMode::clipboard);
            hub.beginSearch(std::nullopt);
        }
    } else if (command == "search") {
        hub.beginSearch(StripMode::images);
        // Without q the search is only begun. With it, the text must be set before the run, since
        // runSearch takes none itself.
        if (parsed->query) {
            hub.setSearchQuery(*parsed->query);
            hub.runSearch();
        }
    } else if (command == "copy-latest" || command == "look" || command == "pin-latest" || command == "beautify-latest") {
        auto latest = latestLantern(hub.lanterns());
        if (!latest) return;
        // Copied into each action below, which may run only after the owner has confirmed and this
        // function has returned.
        Lantern lantern = *latest;
        StripHub* target = &hub;
        if (command == "copy-latest")
            handOut(hub, GuardedAction::copyCaptures, {lantern}, [target, lantern] { target->copyLantern(lantern); });
        else if (command == "look")
            handOut(hub, GuardedAction::actOnLatest, {lantern}, [target, lantern] { target->quickLook(lantern); });
        else if (command == "pin-latest")
            handOut(hub, GuardedAction::actOnLatest, {lantern}, [target, lantern] { target->togglePin(lantern); });
        else
            handOut(hub, GuardedAction::actOnLatest, {lantern}, [target, lantern] { target->openEditor(lantern, true); });
    } else if (command == "paste-queue") {
        // Here q carries a count, not search text: "paste-queue?q=3" asks for three captures.
        pasteNewest(hub, parsed->query);
    } else if (command == "basket") {
        hub.showBasket("");
    } else if (command == "river") {
        hub.showRiver(std::nullopt);
    } else if (command == "settings") {
        hub.showSettings(SettingsPane::strip);
    } else if (command == "roadmap") {
        hub.showSettings(SettingsPane::roadmap);
    } else if (command == "scroll-capture") {
        hub.startScrollingCapture();
    } else if (command == "watch-region") {
        hub.watchRegion();
    } else if (command == "join") {
        // An invitation to a shared strip: the hub asks the user before anything is joined.
        hub.openInvitation(url);
    } else {
        // An empty command ends up here too.
        logNotice("Unknown URL command " + command);
    }
}

} // namespace orvane
