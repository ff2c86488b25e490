#pragma once
#include "Orvane/Hub/Feature.h"
#include "Orvane/Hub/Timers.h"
#include "OrvaneCore/Model/Lantern.h"

#include <QObject>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace orvane {

class AppSettings;
class CloudAccount;
class LanternStore;
struct CaptureEvent;
struct CloudPinsJoin;

// Pinned lanterns mirrored into the cloud folder, and captures sent there brought onto the strip.
// It follows `iCloudSyncEnabled` and `cloudFolder`; the person's choices that send captures where
// other machines read them (a folder, sync turned on, joining another computer's pins) pass the
// owner gate its Context hands it. Main thread only; the folder is read and written on the cloud
// worker.
class CloudSyncFeature final : public QObject, public Feature {
    Q_OBJECT

  public:
    struct Context {
        AppSettings* settings = nullptr;
        std::shared_ptr<LanternStore> store;
        // "~/" in the setting is this folder.
        std::filesystem::path homeFolder;
        // Where captures that arrive are written before they hang.
        std::filesystem::path madeFolder;
        // The cloud of this hub, and the same as shared, for work off the main thread.
        std::function<CloudAccount&()> account;
        std::function<std::shared_ptr<CloudAccount>()> sharedAccount;
        std::function<Timers&()> timers;
        // Runs a job on the cloud worker; what the second form's job gives back runs on the main thread.
        std::function<void(std::function<void()>)> onCloudWorker;
        std::function<void(std::function<std::function<void()>()>)> onCloudWorkerThen;
        // The owner gate for the three choices that hand captures out.
        std::function<void(std::function<void()>)> ownerForFolder, ownerForSync, ownerForJoin;
        // A strip is shared, or a share is still ending: the user's name may not change then.
        std::function<bool()> sharedStripsInPlay;
        std::function<void(const CaptureEvent&)> hangCapture;
        std::function<void(const std::string&)> showAlert;
        std::function<void(const std::string&)> logError;
    };

    explicit CloudSyncFeature(Context context);
    ~CloudSyncFeature() override;

    // The folder the cloud goes through now, the setting read with "~/" as the home folder; empty
    // when none is set or it names no absolute folder.
    std::filesystem::path folder() const;
    // Stores a folder the user chose as the setting: as "~/…" inside the home folder, so it still
    // holds after the home folder moves, else as it is. Both it and turning sync on send captures
    // where other machines read them, so both pass the owner gate.
    void chooseFolder(const std::filesystem::path& folder);
    void turn(bool on);
    // Makes the cloud folder when it is missing, as the person turning sync on asks; a pass or a
    // pin never makes it, since a missing one is a disk or a sync folder not there now.
    void makeFolder();
    // Follows `iCloudSyncEnabled`: when on, a pass that pushes the current strip's pinned lanterns at
    // once, then a pass every minute that brings in what was sent to this user. Without a cloud
    // folder the setting is turned off and the user told why.
    void update();
    // Mirrors one pin change at once; a failure is silent, since the next push pass writes every pin.
    void push(const Lantern& lantern, bool pinned);
    // One pass, off the main thread; the captures it brings hang as any capture does. A pass asked
    // for while one runs is skipped, so no incoming capture hangs twice.
    void sync(bool pushPinned);
    bool isSyncing() const { return syncing_; }
    bool hasTimer() const { return timer_ != nullptr; }
    // This computer joins the pinned lanterns its person's other computers keep in the cloud folder:
    // it writes as their user from now on, taken from the folder when one user keeps pins there, else
    // `chosen`. Joining puts this computer's pins where that user's installations read them, so it
    // passes the owner gate first. The folder is read on the cloud worker; `told` hears on the main thread.
    void joinPins(const std::optional<std::string>& chosen, std::function<void(const CloudPinsJoin&)> told);

  private:
    Context context_;
    std::unique_ptr<Timers::Handle> timer_;
    bool syncing_ = false;
};

} // namespace orvane
