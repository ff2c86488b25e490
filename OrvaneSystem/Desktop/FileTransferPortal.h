#pragma once
#include <QDBusConnection>
#include <QString>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

namespace orvane {

// Files handed to another application through the desktop's document portal
// (org.freedesktop.portal.FileTransfer). A sandboxed application (Flatpak, Snap) cannot open a
// path it was not granted; given the transfer's key instead, it asks the portal, which exports the
// files into its sandbox. The portal is handed open descriptors, read-only, so it exports exactly
// the files written for the drop and nothing else a name might later point at.
class FileTransferPortal {
public:
    // The drag's format that carries the key; GTK 3 knows the portal's files by the older name.
    static const QString transferType;
    static const QString olderTransferType;

    explicit FileTransferPortal(QDBusConnection bus);

    // The portal on the user's session bus.
    static FileTransferPortal& session();

    // Asks, without waiting, whether the portal answers on the bus (the bus may start it); until the
    // answer is in, it counts as absent. A drag's formats are fixed when it starts, so this is
    // asked early rather than at the first drag.
    void look();
    bool available() const { return state_->load() == State::present; }

    // The transfer's key for these files, ended by the portal once a target took them; none where
    // the portal refused, did not answer within the time or a file could not be opened. Blocking:
    // a drop's target waits for its answer in any case, and the wait is bounded.
    std::optional<QString> hand(const std::vector<std::filesystem::path>& files,
                                std::chrono::milliseconds limit = std::chrono::milliseconds(2000)) const;

private:
    enum class State { unknown, looking, present, absent };
    QDBusConnection bus_;
    std::shared_ptr<std::atomic<State>> state_ = std::make_shared<std::atomic<State>>(State::unknown);
};

} // namespace orvane
