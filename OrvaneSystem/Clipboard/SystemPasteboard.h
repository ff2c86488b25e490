#pragma once
#include "OrvaneSystem/Clipboard/Pasteboard.h"

#include <QObject>

#include <atomic>
#include <functional>
#include <memory>
#include <string>

namespace orvane {

class X11ClipboardReader;

// The desktop's CLIPBOARD selection. X11 keeps no change count, so this counts every change Qt
// reports (its own writes included). The contents are read over an X connection of the reading
// thread's own (X11ClipboardReader), never through Qt's clipboard, which would wait on the GUI
// thread for as long as the owner takes. With XFixes every change of owner is announced on that
// connection, and the application is named by the window that took the clipboard. KDE's
// password-manager hint ("x-kde-passwordManagerHint" holding "secret") is offered as the
// concealed marker type.
class SystemPasteboard final : public QObject, public Pasteboard {
public:
    static constexpr const char* concealedType = "org.nspasteboard.ConcealedType";
    static constexpr const char* kdePasswordHintType = "x-kde-passwordManagerHint";
    // The desktop-entry id of an application by its window's WM_CLASS names; called on the reading thread.
    using ApplicationNamer = std::function<std::optional<std::string>(const std::vector<std::string>& windowClass)>;

    explicit SystemPasteboard(QObject* parent = nullptr, ApplicationNamer nameApplication = {});
    ~SystemPasteboard() override;

    std::int64_t changeCount() const override { return changeCount_; }
    std::vector<std::string> types() override;
    std::optional<PasteboardBytes> data(const std::string& type, std::size_t limit) override;
    std::optional<PasteboardText> string(std::size_t limit) override;
    std::vector<std::filesystem::path> fileURLs() override;
    bool announcesChanges() override;
    std::optional<PasteboardChange> awaitChange(std::chrono::milliseconds patience) override;
    bool stillHolds(const PasteboardChange& change) override;
    void wake() override;

    // The local files of a text/uri-list, in their order.
    static std::vector<std::filesystem::path> localFiles(const QByteArray& uriList);

private:
    X11ClipboardReader& reader();

    ApplicationNamer nameApplication_;
    std::atomic<std::int64_t> changeCount_ = 0;
    // Made at once, used on the reading thread only (its wake excepted); it connects at its first read.
    std::unique_ptr<X11ClipboardReader> reader_;
    // On the reading thread: how many changes were announced, and the window the last one named.
    std::int64_t announced_ = 0;
    std::uint32_t announcedOwner_ = 0;
    // The targets of the last look, for the text flavour to read.
    std::vector<std::string> targets_;
};

} // namespace orvane
