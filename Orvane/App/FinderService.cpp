/*
 * Sifts the files the person opened with the application, passes the usable ones to a handler, and
 * returns a message when none is usable.
 */
#include "Orvane/App/FinderService.h"

#include "OrvaneCore/Model/LanternKind.h"
#include "OrvaneSystem/Clipboard/OpenedTextFile.h"

#include <QCoreApplication>

namespace orvane {

bool FinderService::canHang(const std::filesystem::path& file) {
    const auto kind = lanternKindOfFile(file);
    return kind == LanternKind::image || kind == LanternKind::video || isOpenedTextFile(file);
}

std::optional<std::string> FinderService::hangOnOrvane(const std::vector<std::filesystem::path>& files) const {
    std::vector<std::filesystem::path> kept;
    for (const auto& file : files)
        if (canHang(file)) kept.push_back(file);
    // A mixed selection still succeeds: unusable files are dropped without a word, and the message
    // appears only when nothing is left.
    if (kept.empty())
        return QCoreApplication::translate("FinderService", "Orvane can only hang images, recordings and text files.")
            .toStdString();
    if (handler)
        (*handler)(kept);
    else
        onUnavailable();
    return std::nullopt;
}

} // namespace orvane
