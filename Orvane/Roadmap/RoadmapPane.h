#pragma once
#include <QPointer>
#include <QWidget>

namespace orvane {

class AppController;

// The settings window's Roadmap pane as the hub has it: what is missing without a roadmap service, a
// wait while the keyring is asked for the identity key, a message with "Try Again" when it gave
// none, else the roadmap view. It follows the hub's answer as it comes, so the pane shows at once
// however long the keyring takes.
class RoadmapPane final : public QWidget {
    Q_OBJECT
public:
    explicit RoadmapPane(AppController& hub, QWidget* parent = nullptr);

private:
    void rebuild();
    QWidget* unavailable();
    QWidget* waiting();
    QWidget* noKey();

    AppController& hub_;
    QPointer<QWidget> body_;
};

} // namespace orvane
