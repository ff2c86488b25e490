#pragma once
#include <QObject>
#include <QStringList>

#include <filesystem>
#include <memory>

class QLocalServer;

namespace orvane {

// One running copy per user. The first copy listens on a local socket in a folder only the user can
// enter ($XDG_RUNTIME_DIR/Orvane); a later copy finds it there and hands it its arguments instead
// of starting. The decision is taken under a file lock, so two copies started together cannot both
// become the running one, and a socket left by a crashed copy is replaced.
class SingleInstance : public QObject {
    Q_OBJECT

public:
    enum class Role { running, forwarded, failed };

    explicit SingleInstance(std::filesystem::path folder = defaultFolder(), QObject* parent = nullptr);
    ~SingleInstance() override;

    // $XDG_RUNTIME_DIR/Orvane, or a folder of the user's own in the temporary folder without it.
    static std::filesystem::path defaultFolder();

    // Becomes the running copy, or hands `arguments` to it (relative file paths made absolute;
    // none asks for the settings window).
    Role claim(const QStringList& arguments);

signals:
    // Arguments a later copy handed over, in its order.
    void argumentsReceived(const QStringList& arguments);

private:
    void acceptConnections();

    std::filesystem::path folder_;
    std::unique_ptr<QLocalServer> server_;
};

} // namespace orvane
