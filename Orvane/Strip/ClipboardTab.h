#pragma once
#include <QString>

#include <optional>
#include <string>

namespace orvane {

// The texts of the copied-text history's own controls under the strip: the pause button, the
// message of an empty text line and the footer that says where the history stays and how many
// copies from password managers were left out.
namespace ClipboardTab {

QString pauseTitle(bool paused);
// None while the text line holds copies.
std::optional<QString> message(int clipCount, bool isSearching, const std::string& query);
// Assembled once and shown as it stands.
QString footer(int skippedSecrets);

} // namespace ClipboardTab
} // namespace orvane
