#pragma once
#include "Orvane/Hub/Feature.h"
#include "Orvane/Hub/Timers.h"
#include "OrvaneCore/Model/StripID.h"
#include "OrvaneCore/Shared/SharedParticipant.h"
#include "OrvaneCore/Shared/SharedStripLedger.h"

#include <QPointer>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

class QSettings;

namespace orvane {

class SharedStripPickerDelegate;
class SharedStripService;
class StripShareWindow;

// The state of shared strips on this computer, in the shared slot of the hub's features. The
// operations are the hub's (AppController+SharedStrips.cpp). Most state
// is the main thread's; the ledgers, the participants and the files being hung are also read and
// written by the sync pass on its worker, under the lock.
class SharedStripsFeature final : public Feature {
public:
    struct Context {
        // Reads the ledgers on the cloud's worker, then brings the shared strips up to date.
        std::function<void()> start;
        // Notes what a store update means for the shared strips: a pass may have to post it.
        std::function<void(const StripUpdate&)> stripUpdated;
    };

    // `service` makes the shared-strip service on first use.
    SharedStripsFeature(Context context, bool isAvailable, std::string deviceID,
                        std::function<std::shared_ptr<SharedStripService>()> service);
    ~SharedStripsFeature() override;

    void start() override;
    void stripUpdated(const StripUpdate& update) override;

    // This installation's id under "premium.sharedStrips.deviceID", made once; a stored one is
    // used as it stands.
    static std::string loadDeviceID(QSettings& defaults);

    // Whether a cloud was there when the feature was made; fixed for the run.
    const bool isAvailable;
    // Sent with every post, and how one's own posts are known when pulling.
    const std::string deviceID;
    std::shared_ptr<SharedStripService> service();

    // --- Main thread ---
    std::unique_ptr<Timers::Handle> timer;
    std::unique_ptr<Timers::Handle> pendingSync;
    bool isSyncing = false;
    bool needsAnotherSync = false;
    bool tooltips = false;
    bool reportedNoAccount = false;
    // The open share window, and the delegate of the last one, which outlives its window.
    QPointer<StripShareWindow> picker;
    std::shared_ptr<SharedStripPickerDelegate> pickerDelegate;

    // --- Main thread and the pass, each call whole under the lock ---
    std::map<std::string, SharedStripLedger> ledgers() const;
    std::optional<SharedStripLedger> ledger(const std::string& strip) const;
    void setLedger(const std::string& strip, SharedStripLedger ledger);
    void removeLedger(const std::string& strip);
    bool hasLedgers() const;
    // The file's ledgers under those held now: a ledger made meanwhile wins.
    void mergeLoaded(std::map<std::string, SharedStripLedger> loaded);
    // True the first time only: the ledger file is read once a run.
    bool beginLoading();

    std::vector<SharedParticipant> participants(const StripID& strip) const;
    void setParticipants(const StripID& strip, std::vector<SharedParticipant> people);
    void removeParticipants(const StripID& strip);

    // Files the pass is hanging: their lit updates must not start a pass that posts them back.
    void addIncoming(const std::filesystem::path& file);
    bool isIncoming(const std::filesystem::path& file) const;
    // Whether the file was being hung; it is no longer afterwards.
    bool takeIncoming(const std::filesystem::path& file);

private:
    Context context_;
    std::function<std::shared_ptr<SharedStripService>()> makeService_;
    mutable std::mutex mutex_;
    std::shared_ptr<SharedStripService> service_;
    std::map<std::string, SharedStripLedger> ledgers_;
    bool ledgersLoaded_ = false;
    std::unordered_map<StripID, std::vector<SharedParticipant>> participants_;
    std::set<std::filesystem::path> incoming_;
};

} // namespace orvane
