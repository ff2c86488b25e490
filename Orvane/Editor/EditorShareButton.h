#pragma once
#include "Orvane/Privacy/OwnerGate.h"

#include <QPushButton>

#include <filesystem>
#include <functional>

namespace orvane {

class EditorDocument;

// The editor's "Share" button: writes the final image into its scratch folder (emptied first, so it
// holds only the latest share) and offers that one file in a menu of the desktop's ways to pass it
// on. A failure to write is shown and nothing is offered.
class EditorShareButton final : public QPushButton {
    Q_OBJECT
public:
    // What the menu's entries do with the written file; an entry whose action is missing is left out.
    struct Actions {
        std::function<void(const std::filesystem::path&)> openWith;
        std::function<bool(const std::filesystem::path&)> mail;
        std::function<void(const std::filesystem::path&)> reveal;
        std::function<void()> copy;
        std::function<void(const QString&)> alert;
        // Asked before the file is written and before each entry hands it on.
        OwnerGate owner;
    };

    EditorShareButton(EditorDocument& document, std::filesystem::path directory, Actions actions, QWidget* parent = nullptr);

    // Draws the final image and writes the file away from the main thread, then opens the menu
    // under the button. Nothing while a share is being made.
    void share();
    // The file of the last share, once written.
    const std::filesystem::path& sharedFile() const { return sharedFile_; }
    QMenu* lastMenu() const { return menu_; }

signals:
    // The file was written and its menu is open.
    void offered();
    // A share began to be made, or ended (offered, failed or with nothing to offer).
    void busyChanged(bool busy);

private:
    void write();
    void offer(const std::filesystem::path& file);
    // A menu entry that runs through the owner gate.
    void addEntry(const QString& title, std::function<void()> action);

    EditorDocument& document_;
    std::filesystem::path directory_;
    Actions actions_;
    std::filesystem::path sharedFile_;
    QMenu* menu_ = nullptr;
    bool busy_ = false;
};

} // namespace orvane
