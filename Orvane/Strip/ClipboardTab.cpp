/*
 * Picks and translates short texts from plain values and keeps no state, so a call made after the
 * language changes gives the new wording.
 */
#include "Orvane/Strip/ClipboardTab.h"

#include <QCoreApplication>

namespace orvane::ClipboardTab {

namespace {
// `n` picks the plural form and fills %Ln; -1 means the text has no number.
QString tr(const char* text, const char* comment = nullptr, int n = -1) {
    return QCoreApplication::translate("orvane::ClipboardTab", text, comment, n);
}
} // namespace

QString pauseTitle(bool paused) { return paused ? tr("Resume") : tr("Pause 15 minutes"); }

std::optional<QString> message(int clipCount, bool isSearching, const std::string& query) {
    if (clipCount != 0) return std::nullopt;
    // An open search that has no words yet still invites, it has nothing to miss.
    if (isSearching && !query.empty()) return QCoreApplication::translate("Search", "Nothing matches.");
    return tr("Copy some text, a link or a color, and it hangs here");
}

QString footer(int skippedSecrets) {
    const QString history = tr("history stays on this computer");
    // Without a count the phrase opens the line and gets a capital; after the dot it stays as
    // translated.
    if (skippedSecrets < 1) return history.isEmpty() ? history : history.left(1).toUpper() + history.mid(1);
    return tr("Skipped %Ln items from password managers", nullptr, skippedSecrets) +
           QStringLiteral(" \u00B7 ") + history;
}

} // namespace orvane::ClipboardTab
