#pragma once
#include "OrvaneSystem/Clipboard/Pasteboard.h"

#include <QObject>

namespace orvane {

// The desktop's CLIPBOARD selection through QClipboard. X11 keeps no change count, so this counts
// every change Qt reports (its own writes included). KDE's password-manager hint
// ("x-kde-passwordManagerHint" holding "secret") is offered as the concealed marker type.
class SystemPasteboard final : public QObject, public Pasteboard {
public:
    static constexpr const char* concealedType = "org.nspasteboard.ConcealedType";
    static constexpr const char* kdePasswordHintType = "x-kde-passwordManagerHint";

    explicit SystemPasteboard(QObject* parent = nullptr);

    std::int64_t changeCount() const override { return changeCount_; }
    std::vector<std::string> types() const override;
    std::optional<QByteArray> data(const std::string& type) const override;
    std::optional<std::string> string() const override;
    std::vector<std::filesystem::path> fileURLs() const override;

private:
    std::int64_t changeCount_ = 0;
};

} // namespace orvane
