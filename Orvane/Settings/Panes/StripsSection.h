#pragma once
#include "OrvaneCore/Model/Strip.h"

#include <QWidget>

#include <vector>

class QPushButton;
class QVBoxLayout;

namespace orvane {

class StripControls;

// The "Strips" section of the Strip pane: the Main Strip and each of the user's strips with its
// image count and the applications whose captures go to it; which strip is on screen, showing
// another, assigning and taking off applications, and renaming, deleting and making strips. It
// holds no logic of its own beyond a copy of the list: every action goes through the hub, the
// strip repository and the store, and the list follows the hub's strips.
class StripsSection : public QWidget {
    Q_OBJECT

public:
    explicit StripsSection(StripControls& controller, QWidget* parent = nullptr);

    const std::vector<Strip>& strips() const { return strips_; }
    // The row's button of that text for the strip (Show, Add App…, Rename…, Delete Strip…, New Strip…);
    // none when the row has no such button.
    QPushButton* button(const StripID& strip, const QString& text) const;

    // Adds the application to the strip, taking it off every other strip first.
    void addApp(const StripID& strip, const std::string& app);
    void removeApp(const StripID& strip, const std::string& app);

private:
    void reload();
    void rebuild();
    QWidget* makeRow(const Strip& strip);
    QWidget* makeAppsLine(const Strip& strip, QWidget* parent);
    void save(const Strip& strip);
    // The hub's list read again from the repository, then its tabs.
    void reloadHub();

    StripControls& controller_;
    std::vector<Strip> strips_;
    QVBoxLayout* layout_;
    QWidget* section_ = nullptr;
};

} // namespace orvane
