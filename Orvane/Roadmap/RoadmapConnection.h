#pragma once
#include "Orvane/Hub/Feature.h"
#include "Orvane/Roadmap/RoadmapAccess.h"

#include <QObject>
#include <QUrl>

#include <functional>
#include <optional>
#include <string>

namespace orvane {

class RoadmapModel;

// The roadmap pane's side of the running application: the service's address as the settings give
// it (refused unless it may carry the identity key), the identity key asked of the keyring once per
// run off the main thread, and the one model kept while the address stays the same. Main thread only.
class RoadmapConnection final : public QObject, public Feature {
    Q_OBJECT

  public:
    struct Context {
        // The service's address as the settings hold it; empty without one.
        std::function<std::string()> serverAddress;
        // Asks the keyring for the identity key; may wait for a prompt as long as the person likes,
        // so it runs only on the keyring's worker. None where there is no keyring.
        std::function<std::optional<std::string>()> identityKey;
        // Runs a job on the keyring's worker.
        std::function<void(std::function<void()>)> onKeyringWorker;
        // The interface language the model asks the service in.
        std::function<std::string()> language;
        // Told of every address the model contacts.
        std::function<void(const QUrl&)> noteContact;
        std::function<void(const std::string&)> logError;
    };

    explicit RoadmapConnection(Context context, QObject* parent = nullptr);
    ~RoadmapConnection() override;

    // What the pane can show. Asking it asks the keyring the first time; it changes by `changed` alone.
    RoadmapAccess access();
    // The model once the key is had, kept for the life of the process while the address stays.
    RoadmapModel* model();
    // Asks the keyring again, after it gave no key.
    void askKey();

  signals:
    // What access() answers changed.
    void changed();

  private:
    std::optional<QUrl> trustedServer();
    // False when an ask runs already, the key is had or there is no keyring to ask.
    bool startKeyAsk();
    void keyArrived(std::optional<std::string> key);

    Context context_;
    // Owned as a child; replaced only by model().
    RoadmapModel* model_ = nullptr;
    std::optional<std::string> key_;
    bool keyAsked_ = false;
    bool keyAsking_ = false;
};

} // namespace orvane
