/*
 * Keeps one moment as a small JSON object, such as {"since":12.5}, which keep() writes and load()
 * reads back.
 */
#include "Orvane/Hub/IntakeLookBack.h"

#include "OrvaneSystem/Support/AtomicFile.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>
#include <exception>
#include <system_error>

namespace orvane {

std::optional<Date> IntakeLookBack::load() const {
    if (file_.empty()) return std::nullopt;
    QFile in(QString::fromStdString(file_.string()));
    if (!in.open(QIODevice::ReadOnly)) return std::nullopt;
    const QJsonValue since = QJsonDocument::fromJson(in.readAll()).object().value("since");
    // Malformed JSON gives an undefined value here, so it ends as none, just as a missing file
    // does.
    if (!since.isDouble() || !std::isfinite(since.toDouble())) return std::nullopt;
    return Date{since.toDouble()};
}

bool IntakeLookBack::keep(std::optional<Date> since) const {
    if (file_.empty()) return true;
    if (!since) {
        std::error_code error;
        std::filesystem::remove(file_, error);
        // Removing a file that is not there sets no error, so keeping none twice in a row still
        // succeeds.
        return !error;
    }
    const QByteArray json = QJsonDocument(QJsonObject{{"since", since->secondsSince1970}}).toJson(QJsonDocument::Compact);
    try {
        writeFileAtomically(file_, std::string_view(json.constData(), static_cast<std::size_t>(json.size())));
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

} // namespace orvane
