#pragma once
#include "OrvaneCore/Clipboard/ClipText.h"
#include "OrvaneSystem/Desktop/ShareApplications.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QObject>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

class QAction;
class QMenu;
class QMimeData;
class QTimer;
class QWidget;

namespace orvane {

// The "Share" menu of lanterns and of copied texts: the services this desktop offers for the
// items ("E-mail…", each application whose entry opens the files' types, "Copy"). Lantern files
// leave as hard links in the sharing folder, never as the stored files, and every service is
// started with an argument vector. While a share runs the strip stays down; a share that never
// ends on its own ends after two minutes. The system's sharing sheet animates from a window laid
// over the card; our menu has no such sheet, so no anchor window is made. Main thread only.
class LanternSharing : public QObject {
    Q_DECLARE_TR_FUNCTIONS(LanternSharing)

public:
    // What the services reach of the desktop; a missing `sendMail` leaves "E-mail…" out.
    struct Desktop {
        std::function<bool(const std::vector<std::string>& arguments)> sendMail;
        std::function<std::vector<DesktopApplication>(const std::vector<std::string>& mimeTypes)> applications;
        std::function<bool(const std::string& id, const std::vector<std::filesystem::path>& files)> openWith;
        std::function<void(QMimeData* data)> copy; // takes the data
        std::function<QDateTime()> now = [] { return QDateTime::currentDateTimeUtc(); };
    };
    // A copied text as it is shared: a link's address alone, else the whole text.
    struct ClipItem {
        bool isURL = false;
        std::string value;

        friend bool operator==(const ClipItem&, const ClipItem&) = default;
    };
    static constexpr int safetySeconds = 120;
    // Links the picker finds older than this go when the next lantern share menu is made.
    static constexpr double oldLinkSeconds = 3600;

    LanternSharing(std::filesystem::path directory, Desktop desktop, QObject* parent = nullptr);

    // Told true when a share starts and false when it ends, never twice alike in a row.
    std::function<void(bool)> onActiveChange = [](bool) {};
    bool isActive() const { return isActive_; }
    const std::filesystem::path& directory() const { return directory_; }
    // The running safety timer; none while no share runs.
    const QTimer* safetyTimer() const { return safety_; }

    // The menu for lanterns whose files are named so (their types choose the applications).
    // `files` is asked only once a service is chosen, and `chosen` runs it: its scrubbed copies
    // are made then, and a sealed lantern can wait for its owner. Owned by `parent`.
    using FilesRun = std::function<void(std::function<void(const std::vector<std::filesystem::path>&)>)>;
    QMenu* picker(QWidget* parent, const std::vector<std::filesystem::path>& names, FilesRun chosen);
    QMenu* picker(QWidget* parent, const std::vector<ClipText>& clips, std::function<void(std::function<void()>)> chosen);
    static std::vector<ClipItem> clipItems(const std::vector<ClipText>& clips);

    // Links in the sharing folder to each file, the file itself where no link can be made.
    std::vector<std::filesystem::path> links(const std::vector<std::filesystem::path>& files) const;
    // Removes what the sharing folder holds that is at least `age` seconds old (everything with
    // 0); an entry whose age cannot be read counts as old. Never fails.
    void removeOldFiles(double age) const;

    void beginSharing();
    void endSharing();

private:
    // Starts a service between the share's start and its end.
    void share(const std::function<bool()>& service);
    void addApplications(QMenu& menu, QAction* before, const std::vector<std::string>& mimeTypes, FilesRun chosen);

    std::filesystem::path directory_;
    Desktop desktop_;
    bool isActive_ = false;
    QTimer* safety_ = nullptr;
};

} // namespace orvane
