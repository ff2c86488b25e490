#pragma once
#include "Orvane/Roadmap/RoadmapAccess.h"

#include <QPointer>
#include <QWidget>

#include <functional>

namespace orvane {

class AppSettings;
class RoadmapModel;

// The settings window's Roadmap pane as the hub has it: what is missing without a roadmap service, a
// wait while the keyring is asked for the identity key, a message with "Try Again" when it gave
// none, else the roadmap view. It follows the hub's answer as it comes, so the pane shows at once
// however long the keyring takes.
class RoadmapPane final : public QWidget {
    Q_OBJECT
public:
    struct Context {
        AppSettings* settings = nullptr;
        std::function<RoadmapAccess()> access;
        // The model while the access is ready.
        std::function<RoadmapModel*()> model;
        // Asks the keyring again, after it gave no key.
        std::function<void()> askKey;
        // Runs `changed` after each change of the access, for as long as `receiver` lives.
        std::function<void(QObject* receiver, std::function<void()> changed)> whenChanged;
    };

    explicit RoadmapPane(Context context, QWidget* parent = nullptr);

private:
    void rebuild();
    QWidget* unavailable();
    QWidget* waiting();
    QWidget* noKey();

    Context context_;
    QPointer<QWidget> body_;
};

} // namespace orvane
