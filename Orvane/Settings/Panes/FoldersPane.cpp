/*
 * Shows the watched folders above a list of screenshot apps whose folders can be added to them.
 * The buttons change nothing on screen themselves: they call the hub, and both sections redraw
 * from the stored list when its change signal arrives. The app list comes from a background search
 * started at each show, whose answer is handed back to this thread through a future. Redrawing
 * means building a new section from scratch and deleting the old one later.
 */
#include "Orvane/Settings/Panes/FoldersPane.h"

#include "Orvane/Rules/RuleRows.h"
#include "Orvane/Settings/AppSettings.h"
#include "Orvane/Settings/Rows/SettingsRow.h"
#include "Orvane/Settings/Rows/SettingsSection.h"
#include "Orvane/Settings/SettingsHub.h"
#include "Orvane/Settings/Window/SettingsStyle.h"
#include "Orvane/Tools/BackgroundWork.h"

#include <QDir>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QLabel>
#include <QPointer>
#include <QPromise>
#include <QPushButton>
#include <QVBoxLayout>

#include <memory>

namespace orvane {

namespace {

// The hub watches no more folders of the user's than this.
constexpr std::size_t mostWatchedFolders = 3;

QString shortPath(const std::string& path) { return abbreviatedPath(path, QDir::homePath().toStdString()); }

} // namespace

ScreenshotAppsSection::ScreenshotAppsSection(CaptureControls& controller, FindApps findApps, QWidget* parent)
    : QWidget(parent), controller_(controller), findApps_(std::move(findApps)), column_(new QVBoxLayout(this)) {
    // An empty function stands for the real search, so the background task always has something to
    // call.
    if (!findApps_) findApps_ = [] { return ScreenshotApps::installed(); };
    column_->setContentsMargins(0, 0, 0, 0);
    connect(&controller.settings(), &AppSettings::watchedFoldersChanged, this, &ScreenshotAppsSection::rebuild);
    rebuild();
}

void ScreenshotAppsSection::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Every show starts a fresh search, so an app installed since the last one turns up without a
    // restart.
    search();
}

void ScreenshotAppsSection::search() {
    // Each search keeps its own number. If the section is shown twice quickly, searches 1 and 2
    // run side by side; when the answer to 1 arrives, searching_ is already 2 and that answer is
    // ignored.
    const int searching = ++searching_;
    auto promise = std::make_shared<QPromise<std::vector<ScreenshotApp>>>();
    // The watcher belongs to the section and goes with it, so an answer that comes after the
    // section is gone reaches nobody.
    auto* watcher = new QFutureWatcher<std::vector<ScreenshotApp>>(this);
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher, searching] {
        watcher->deleteLater();
        // An answer overtaken by a later search is dropped.
        if (searching != searching_ || watcher->future().resultCount() == 0) return;
        apps_ = watcher->future().result();
        rebuild();
        emit appsFound();
    });
    // The finished signal is connected before the future is set, so even a very quick answer is
    // not missed.
    watcher->setFuture(promise->future());
    // The task holds its own copy of the search function and a share of the promise. It never
    // touches the section, which may be destroyed while the search still runs.
    runInBackground([promise, find = findApps_] {
        promise->start();
        promise->addResult(find());
        promise->finish();
    });
}

void ScreenshotAppsSection::rebuild() {
    // Later: the call may come from a button of the rows being replaced.
    if (content_) {
        // Deletion waits for the event loop, so the old rows are hidden now to keep them from
        // showing beside the new ones.
        content_->hide();
        content_->deleteLater();
    }
    content_ = nullptr;
    if (apps_.empty()) return;
    const std::vector<std::string>& watched = controller_.settings().watchedFolders();
    // The buttons hold a guarded pointer, so a click after the hub is gone does nothing.
    QPointer<CaptureControls> hub(&controller_);
    std::vector<QWidget*> rows;
    for (std::size_t i = 0; i < apps_.size(); ++i) {
        const ScreenshotApp& app = apps_[i];
        QWidget* accessory;
        QString subtitle;
        if (!app.folder) {
            subtitle = tr("Orvane cannot tell where it saves.");
            auto* choose = new QPushButton(tr("Choose Its Folder…"));
            // The name is copied, because apps_ is replaced by the next answer while this button
            // may still exist.
            connect(choose, &QPushButton::clicked, this, [hub, name = app.name] {
                if (hub) hub->chooseCaptureFolder(name);
            });
            accessory = choose;
        } else {
            const std::string path = app.folder->string();
            subtitle = shortPath(path);
            // Watched only when the very same path is in the list.
            if (std::find(watched.begin(), watched.end(), path) != watched.end()) {
                accessory = SettingsStyle::label(tr("Watched"), SettingsStyle::font(13), SettingsStyle::secondaryText(),
                                                 nullptr);
            } else {
                auto* watch = new QPushButton(tr("Watch"));
                connect(watch, &QPushButton::clicked, this, [hub, folder = *app.folder] {
                    if (hub) hub->watchFolder(folder);
                });
                accessory = watch;
            }
        }
        rows.push_back(new SettingsRow(QString::fromStdString(app.name), subtitle, i + 1 < apps_.size(), accessory));
    }
    content_ = new SettingsSection(tr("Screenshot apps on this computer"), rows, this);
    column_->addWidget(content_);
}

FoldersPane::FoldersPane(CaptureControls& controller, ScreenshotAppsSection::FindApps findApps, QWidget* parent)
    : QWidget(parent), controller_(controller), column_(new QVBoxLayout(this)) {
    column_->setContentsMargins(0, 0, 0, 0);
    column_->setSpacing(14);
    // The folders go into the still empty column first, so the apps section added next lands below
    // them.
    rebuildFolders();
    apps_ = new ScreenshotAppsSection(controller, std::move(findApps), this);
    column_->addWidget(apps_);
    connect(&controller.settings(), &AppSettings::watchedFoldersChanged, this, &FoldersPane::rebuildFolders);
    connect(&controller, &CaptureControls::folderPresenceChanged, this, &FoldersPane::rebuildFolders);
}

void FoldersPane::rebuildFolders() {
    QPointer<CaptureControls> hub(&controller_);
    std::vector<QWidget*> rows;
    const std::vector<std::string>& watched = controller_.settings().watchedFolders();
    for (const std::string& path : watched) {
        auto* stop = new QPushButton(tr("Stop Watching"));
        // The path is captured by value: the loop variable refers into the settings' own list,
        // which the click is about to change.
        connect(stop, &QPushButton::clicked, this, [hub, path] {
            if (hub) hub->unwatchFolder(path);
        });
        const QString subtitle =
            controller_.isFolderMissing(path)
                ? tr("%1 — missing; watched again once it is back", "Watched folder whose path holds no folder now")
                      .arg(shortPath(path))
                : shortPath(path);
        rows.push_back(new SettingsRow(QFileInfo(QString::fromStdString(path)).fileName(), subtitle, true, stop));
    }
    addFolder_ = new QPushButton(tr("Add Folder…"));
    // With two folders watched the button still works; with three it is disabled until one is
    // removed.
    addFolder_->setEnabled(watched.size() < mostWatchedFolders);
    connect(addFolder_, &QPushButton::clicked, this, [hub] {
        if (hub) hub->chooseFolderToWatch();
    });
    rows.push_back(new SettingsRow(
        tr("Up to 3 folders, such as Flameshot's or an export folder. Removing a lantern never deletes the file there."),
        std::nullopt, false, addFolder_));
    auto* section = new SettingsSection(std::nullopt, rows, this);
    if (folders_) {
        // Replacing in place keeps the folders above the apps section. The old section is deleted
        // later, since this may run inside a click on one of its own buttons.
        column_->replaceWidget(folders_, section);
        folders_->deleteLater();
    } else {
        column_->insertWidget(0, section);
    }
    folders_ = section;
}

} // namespace orvane
