#pragma once
#include "OrvaneSystem/Capture/ScreenshotApps.h"

#include <QWidget>

#include <functional>
#include <vector>

class QPushButton;
class QVBoxLayout;

namespace orvane {

class CaptureControls;

// The known screenshot apps installed here, with their save folders, so one can be watched in one
// click. The search reads other applications' files, so it runs on the thread pool each time the
// section comes on screen; until it answers, the last list stays (at first none, and no section).
class ScreenshotAppsSection : public QWidget {
    Q_OBJECT

public:
    using FindApps = std::function<std::vector<ScreenshotApp>()>;

    ScreenshotAppsSection(CaptureControls& controller, FindApps findApps, QWidget* parent = nullptr);

    const std::vector<ScreenshotApp>& apps() const { return apps_; }
    // Draws the rows from the apps found and the watched folders now.
    void rebuild();

signals:
    void appsFound();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void search();

    CaptureControls& controller_;
    FindApps findApps_;
    std::vector<ScreenshotApp> apps_;
    QVBoxLayout* column_;
    QWidget* content_ = nullptr;
    int searching_ = 0;
};

// The folders watched besides the system's screenshot folders (at most three), and the screenshot
// apps whose folders can be watched. Every change goes through the hub, which saves the list and
// starts the folder sources afresh.
class FoldersPane : public QWidget {
    Q_OBJECT

public:
    explicit FoldersPane(CaptureControls& controller, ScreenshotAppsSection::FindApps findApps = {},
                         QWidget* parent = nullptr);

    QPushButton* addFolderButton() const { return addFolder_; }
    QWidget* folderSection() const { return folders_; }
    ScreenshotAppsSection* screenshotApps() const { return apps_; }

private:
    void rebuildFolders();

    CaptureControls& controller_;
    QVBoxLayout* column_;
    QWidget* folders_ = nullptr;
    QPushButton* addFolder_ = nullptr;
    ScreenshotAppsSection* apps_ = nullptr;
};

} // namespace orvane
