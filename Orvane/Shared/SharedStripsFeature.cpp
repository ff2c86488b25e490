/*
 * Holds the ledgers, the participants and the files being hung behind one mutex, so that the main
 * thread and the sync pass can share them. Getters hand out copies, and a change reaches the
 * others only through a setter. start() and stripUpdated() just forward to the callbacks of the
 * context.
 */
#include "Orvane/Shared/SharedStripsFeature.h"
#include "Orvane/Settings/SettingsFileWriter.h"

#include "Orvane/Shared/SharedStripPickerDelegate.h"
#include "Orvane/Shared/StripShareWindow.h"
#include "OrvaneCore/Support/Uuid.h"
#include "cloud/Shared/SharedStripService.h"

#include <QSettings>

namespace orvane {

SharedStripsFeature::SharedStripsFeature(Context context, bool available, std::string id,
                                         std::function<std::shared_ptr<SharedStripService>()> service)
    : isAvailable(available), deviceID(std::move(id)), context_(std::move(context)), makeService_(std::move(service)) {}

// The QPointer is null once the window has deleted itself, and the delete then does nothing.
SharedStripsFeature::~SharedStripsFeature() {
    // Its buttons reach the hub, which goes with the feature.
    delete picker.data();
}

void SharedStripsFeature::start() {
    if (context_.start) context_.start();
}

void SharedStripsFeature::stripUpdated(const StripUpdate& update) {
    if (context_.stripUpdated) context_.stripUpdated(update);
}

// A new id is stored before it is returned, so that later runs find the same one.
std::string SharedStripsFeature::loadDeviceID(QSettings& defaults) {
    constexpr const char* key = "premium.sharedStrips.deviceID";
    if (const QVariant stored = defaults.value(key); stored.typeId() == QMetaType::QString) return stored.toString().toStdString();
    const std::string made = Uuid::random().text();
    defaults.setValue(key, QString::fromStdString(made));
    SettingsFileWriter::sync(defaults);
    return made;
}

// The maker runs under the lock, so two threads cannot make two services. It must not call a
// locking method of this feature, since the mutex is not recursive. A null result is not kept: the
// next call asks again.
std::shared_ptr<SharedStripService> SharedStripsFeature::service() {
    std::lock_guard lock(mutex_);
    if (!service_) service_ = makeService_();
    return service_;
}

std::map<std::string, SharedStripLedger> SharedStripsFeature::ledgers() const {
    std::lock_guard lock(mutex_);
    return ledgers_;
}

std::optional<SharedStripLedger> SharedStripsFeature::ledger(const std::string& strip) const {
    std::lock_guard lock(mutex_);
    const auto found = ledgers_.find(strip);
    if (found == ledgers_.end()) return std::nullopt;
    return found->second;
}

void SharedStripsFeature::setLedger(const std::string& strip, SharedStripLedger ledger) {
    std::lock_guard lock(mutex_);
    ledgers_.insert_or_assign(strip, std::move(ledger));
}

void SharedStripsFeature::removeLedger(const std::string& strip) {
    std::lock_guard lock(mutex_);
    ledgers_.erase(strip);
}

bool SharedStripsFeature::hasLedgers() const {
    std::lock_guard lock(mutex_);
    return !ledgers_.empty();
}

// With A and B in the file and B and C held, the result is the file's A and the held B and C.
void SharedStripsFeature::mergeLoaded(std::map<std::string, SharedStripLedger> loaded) {
    std::lock_guard lock(mutex_);
    for (auto& [strip, ledger] : ledgers_) loaded.insert_or_assign(strip, ledger);
    ledgers_ = std::move(loaded);
}

// Test and set happen under one lock, so of two callers at once only one is told to load.
bool SharedStripsFeature::beginLoading() {
    std::lock_guard lock(mutex_);
    return !std::exchange(ledgersLoaded_, true);
}

std::vector<SharedParticipant> SharedStripsFeature::participants(const StripID& strip) const {
    std::lock_guard lock(mutex_);
    const auto found = participants_.find(strip);
    return found == participants_.end() ? std::vector<SharedParticipant>{} : found->second;
}

void SharedStripsFeature::setParticipants(const StripID& strip, std::vector<SharedParticipant> people) {
    std::lock_guard lock(mutex_);
    participants_[strip] = std::move(people);
}

void SharedStripsFeature::removeParticipants(const StripID& strip) {
    std::lock_guard lock(mutex_);
    participants_.erase(strip);
}

// Paths are compared by their normal form: "a/./b.png" and "a/b.png" are one entry. This works on
// the text alone, so symbolic links are not resolved.
void SharedStripsFeature::addIncoming(const std::filesystem::path& file) {
    std::lock_guard lock(mutex_);
    incoming_.insert(file.lexically_normal());
}

// Looks and removes in one step: when two callers ask about the same file, only one gets true.
bool SharedStripsFeature::takeIncoming(const std::filesystem::path& file) {
    std::lock_guard lock(mutex_);
    return incoming_.erase(file.lexically_normal()) > 0;
}

bool SharedStripsFeature::isIncoming(const std::filesystem::path& file) const {
    std::lock_guard lock(mutex_);
    return incoming_.contains(file.lexically_normal());
}

} // namespace orvane
