/*
 * Decides what a click or key on the copied texts applies to and does, without carrying it out.
 * These are free functions with no state: targets picks the texts, key names the action, and
 * openableURL and pinsAll answer for the texts handed to them.
 */
#include "OrvaneCore/Clipboard/ClipTextActions.h"

#include "OrvaneCore/Analysis/TextItemDetector.h"
#include "OrvaneCore/Input/KeyCombo.h"

#include <algorithm>
#include <cctype>

namespace orvane::ClipTextActions {

namespace {

constexpr std::uint32_t fKey = 3, cKey = 8, returnKey = 36, spaceKey = 49, deleteKey = 51;

std::string trimmed(const std::string& text) {
    const auto blank = [](unsigned char c) { return std::isspace(c) != 0; };
    const auto first = std::find_if_not(text.begin(), text.end(), blank);
    // base() points just past the last non-blank character. In an all-blank text first is the end
    // and last the beginning, so the comparison fails and the result is empty.
    const auto last = std::find_if_not(text.rbegin(), text.rend(), blank).base();
    return first < last ? std::string(first, last) : std::string();
}

bool isMailDraft(const std::string& text) {
    constexpr std::string_view scheme = "mailto:";
    // A bare "mailto:" with nothing after it is no draft.
    if (text.size() <= scheme.size()) return false;
    for (std::size_t i = 0; i < scheme.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != scheme[i]) return false;
    // White space or a control character anywhere, even a line break in the middle, rejects the
    // address.
    return std::none_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) || std::iscntrl(c); });
}

} // namespace

std::vector<ClipText> targets(const std::vector<ClipText>& clips, const std::unordered_set<Uuid>& selection,
                              const ClipText* clicked) {
    if (clicked && !selection.contains(clicked->id)) return {*clicked};
    std::vector<ClipText> chosen;
    // Filtering clips keeps their order and drops selected ids that are no longer among them.
    std::copy_if(clips.begin(), clips.end(), std::back_inserter(chosen),
                 [&](const ClipText& clip) { return selection.contains(clip.id); });
    return chosen;
}

std::optional<std::string> openableURL(const ClipText& text) {
    if (text.kind != ClipTextKind::link) return std::nullopt;
    std::string address = trimmed(text.text);
    if (auto web = TextItemDetector::webURL(address)) return web;
    if (isMailDraft(address)) return address;
    return std::nullopt;
}

std::vector<std::string> openableURLs(const std::vector<ClipText>& texts) {
    std::vector<std::string> urls;
    for (const auto& text : texts)
        if (auto url = openableURL(text)) urls.push_back(std::move(*url));
    return urls;
}

std::optional<Key> key(std::uint32_t keyCode, std::uint32_t modifiers, std::size_t selected) {
    // Other modifier bits are masked off, so they cannot stop a shortcut from matching.
    const std::uint32_t held = modifiers & (KeyCombo::command | KeyCombo::shift | KeyCombo::option | KeyCombo::control);
    switch (keyCode) {
    case fKey:
    case spaceKey:
        // Both keys need exactly one selected text and no modifier held.
        if (held == 0 && selected == 1) return Key::toggleFloat;
        return std::nullopt;
    case cKey:
        if (held == KeyCombo::command) return Key::copy;
        return std::nullopt;
    case returnKey:
        if (held == 0) return Key::copy;
        return std::nullopt;
    case deleteKey:
        // Delete works alone or with command, but with nothing selected the key stays unhandled.
        if ((held == 0 || held == KeyCombo::command) && selected > 0) return Key::remove;
        return std::nullopt;
    default: return std::nullopt;
    }
}

bool pinsAll(const std::vector<ClipText>& targets) {
    // One unpinned text among pinned ones gives true; an empty list gives false.
    return std::ranges::any_of(targets, [](const ClipText& t) { return !t.isPinned; });
}

} // namespace orvane::ClipTextActions
