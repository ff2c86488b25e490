#pragma once
#include "OrvaneCore/Model/Lantern.h"

#include <optional>
#include <string>
#include <vector>

namespace orvane {

class StripHub;

// One "orvane:" command: orvane://command or orvane:command, with an optional query item "q".
struct AutomationCommand {
    // The host (or, without one, the path), percent escapes kept, "/" trimmed, lowercased.
    std::string command;
    std::optional<std::string> query;
    friend bool operator==(const AutomationCommand&, const AutomationCommand&) = default;
};

// None for another scheme or a URL without one.
std::optional<AutomationCommand> parseAutomationURL(const std::string& url);
// Whether the command is one of the commands the application answers.
bool isKnownAutomationCommand(const std::string& command);

// Runs the command of a URL against the running hub; an unknown command is logged as a notice.
void handleAutomationURL(const std::string& url, StripHub& hub);

// The newest image or recording: files left out, the latest capture date wins, and of equal dates
// the one nearest the front of the list.
std::optional<Lantern> latestLantern(const std::vector<Lantern>& lanterns);

} // namespace orvane
