#pragma once
#include "OrvaneCore/Model/LanternID.h"
#include "OrvaneCore/Support/Date.h"

#include <QObject>
#include <QPointer>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QTimer;

namespace orvane {

class AppSettings;
class LanternStore;
struct Lantern;

// Private captures: the mark by hand (a private one loses it only after the owner confirmed), and
// the burn that sends them to the trash once they were private for the set lifetime, on a timer
// that wakes for the next one due. Main thread only.
class PrivateCaptures final : public QObject {
    Q_OBJECT

public:
    // The pause after a burn the store refused.
    static constexpr double burnRetrySeconds = 60;

    struct Context {
        AppSettings* settings = nullptr;
        std::shared_ptr<LanternStore> store;
        std::function<Date()> now;
        // Whether the store's river is in since the start: the burn waits until then.
        std::function<bool()> riverIn;
        // Runs a job on the removals worker.
        std::function<void(std::function<void()>)> onRemovalsWorker;
        // Lets go of the cached thumbnails of files about to go; on the worker.
        std::function<void(const std::vector<std::filesystem::path>&)> discardThumbnails;
        // The burnt captures are gone: the pictures kept of them go too.
        std::function<void(const std::vector<LanternID>&)> burnt;
        // Captures just marked private: what was made from them goes, and the copy nobody asked for.
        std::function<void(const std::vector<LanternID>&)> madePrivate;
        // The owner's check, then `then`.
        std::function<void(std::function<void()> then)> authenticate;
        std::function<void(const std::string&)> logError;
    };

    explicit PrivateCaptures(Context context);
    ~PrivateCaptures() override;

    // The first lantern decides: a public one makes them all private at once, a private one makes
    // them all public, but only after the owner confirmed.
    void togglePrivate(const std::vector<Lantern>& lanterns);
    // The store's mark, then what follows a mark that held: what was made from newly private
    // captures is forgotten. The burn is rescheduled either way.
    void setPrivate(const std::vector<LanternID>& ids, bool isPrivate);
    // Burns what is due now and sets the timer for the next deadline.
    void rescheduleBurn();
    QTimer* burnTimer() const { return burnTimer_.data(); }
    // A burn's files are going on a worker; the next is planned once it is done.
    bool isBurning() const { return burning_; }

private:
    void burn(double lifetime);
    // The burn timer set for the next deadline (the pause after a refusal when `failed`).
    void plan(double lifetime, std::optional<Date> deadline, bool failed);

    Context context_;
    QPointer<QTimer> burnTimer_;
    bool burning_ = false;
    // A burn the store refused is tried again after a pause, and said once until one succeeds.
    bool burnFailed_ = false;
};

} // namespace orvane
