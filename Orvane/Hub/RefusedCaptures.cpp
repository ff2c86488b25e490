/*
 * Keeps the list in memory as the one that counts and mirrors it to disk: add and remove change it
 * and call save, which turns the whole list into JSON and writes it, at once or through the aside
 * writer. The outcome comes back to written, which settles what isKept answers. load sends saved
 * entries through add again, so duplicates are dropped on the way in as well.
 */
#include "Orvane/Hub/RefusedCaptures.h"

#include "OrvaneSystem/Support/AtomicFile.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <exception>
#include <system_error>

namespace orvane {

namespace {

QString qt(const std::string& text) { return QString::fromStdString(text); }
QString qt(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

QJsonObject encoded(const RefusedCaptures::Entry& entry) {
    QJsonObject object{{"file", qt(entry.event.fileURL.string())}, {"source", qt(toRaw(entry.event.source))}};
    if (entry.event.kind) object["kind"] = qt(toRaw(*entry.event.kind));
    if (entry.event.sourceApp) object["sourceApp"] = qt(*entry.event.sourceApp);
    if (entry.strip) object["strip"] = qt(entry.strip->rawValue);
    return object;
}

// None for an entry this build cannot read: it is left out rather than hung wrongly.
std::optional<RefusedCaptures::Entry> decoded(const QJsonObject& object) {
    const auto file = object["file"].toString().toStdString();
    const auto source = fromRaw<LanternSource>(object["source"].toString().toStdString());
    if (file.empty() || !source) return std::nullopt;
    RefusedCaptures::Entry entry{{std::filesystem::path(file), *source, CaptureOrigin::unknown(), std::nullopt, std::nullopt},
                                 std::nullopt};
    // A missing kind is fine, since encoded leaves it out when unset; one that is present but
    // unknown rejects the entire entry.
    if (object.contains("kind")) {
        entry.event.kind = fromRaw<LanternKind>(object["kind"].toString().toStdString());
        if (!entry.event.kind) return std::nullopt;
    }
    if (object.contains("sourceApp")) entry.event.sourceApp = object["sourceApp"].toString().toStdString();
    if (object.contains("strip")) entry.strip = StripID(object["strip"].toString().toStdString());
    return entry;
}

} // namespace

RefusedCaptures::RefusedCaptures(std::filesystem::path file, std::function<void(const std::string&)> logNotice,
                                 WriteAside writeAside)
    : file_(std::move(file)), logNotice_(std::move(logNotice)), writeAside_(std::move(writeAside)) {}

void RefusedCaptures::load() {
    if (file_.empty()) return;
    QFile in(qt(file_.string()));
    if (!in.open(QIODevice::ReadOnly)) return;
    // Each add below asks for a save, and this folds them into one. When nothing is added, the
    // file stays untouched.
    const Deferred once(*this);
    for (const auto& item : QJsonDocument::fromJson(in.readAll()).array())
        if (auto entry = decoded(item.toObject())) add(std::move(*entry));
}

bool RefusedCaptures::add(Entry entry) {
    const auto& file = entry.event.fileURL;
    if (std::any_of(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.event.fileURL == file; }))
        return false;
    entries_.push_back(std::move(entry));
    save();
    return true;
}

void RefusedCaptures::remove(const std::filesystem::path& file) {
    if (std::erase_if(entries_, [&](const Entry& e) { return e.event.fileURL == file; }) == 0) return;
    // With nothing left to try, the next refusal begins again at the first delay.
    if (entries_.empty()) resetDelay();
    save();
}

// Answers the present delay and doubles the stored one: 1000, 2000, 4000 and so on to 32000, then
// 60000, as 64000 is cut to the longest.
int RefusedCaptures::nextDelayMilliseconds() {
    const int delay = delay_;
    delay_ = std::min(delay_ * 2, longestDelayMilliseconds);
    return delay;
}

void RefusedCaptures::save() {
    if (file_.empty()) return;
    // Under a Deferred this only marks the list as changed; its destructor calls again with the
    // count at zero, which clears the mark and writes.
    changed_ = deferred_ > 0;
    if (changed_) return;
    std::optional<std::string> json;
    if (!entries_.empty()) {
        QJsonArray list;
        for (const auto& entry : entries_) list.append(encoded(entry));
        const QByteArray bytes = QJsonDocument(list).toJson();
        json = std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    }
    // Owns copies of the path and the text, so it can run on another thread while the list
    // changes. No text stands for an empty list, whose file is removed; a file already absent is
    // no error.
    auto write = [file = file_, json = std::move(json)]() -> std::string {
        if (!json) {
            std::error_code error;
            std::filesystem::remove(file, error);
            return error ? error.message() : std::string();
        }
        // Written, flushed to the disk and closed, each step checked: a full disk can accept the
        // writes and refuse only the flush, and a list that looks kept but is empty would hide
        // these captures from the next start.
        try {
            writeFileAtomically(file, *json);
        } catch (const std::exception& error) {
            return error.what();
        }
        return {};
    };
    if (!writeAside_) return written(write());
    // Counted before the hand-over, so isKept stays false until every write has answered. The
    // answer uses this object, which must still exist when it arrives.
    ++writing_;
    writeAside_(std::move(write), [this](const std::string& problem) {
        --writing_;
        written(problem);
    });
}

void RefusedCaptures::written(const std::string& problem) {
    kept_ = problem.empty();
    // Often the disk that refused the capture: the list in memory still serves this run.
    if (!kept_ && !toldUnsaved_ && logNotice_) {
        toldUnsaved_ = true;
        logNotice_("The captures still to hang cannot be kept for the next start: " + problem);
    }
}

} // namespace orvane
