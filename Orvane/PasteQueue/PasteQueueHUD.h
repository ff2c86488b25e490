#pragma once
#include <QObject>
#include <QPointer>

#include <functional>
#include <optional>
#include <string>

class QImage;

namespace orvane {

class PasteQueuePanel;

// What the paste queue shows while it runs: at most one pill, refreshed in place while the
// pointer stays on its screen, replaced by a new one on another screen. There is no camera
// housing on this desktop, so the pill is always the corner capsule; and any X client may read
// the screen, so it cannot be kept out of screen sharing. Main thread only.
class PasteQueueHUD final : public QObject {
    Q_OBJECT

public:
    explicit PasteQueueHUD(QObject* parent = nullptr);
    ~PasteQueueHUD() override;

    // Called when the user presses the ×.
    std::function<void()> onStop = [] {};

    void show(int position, int count, const std::optional<QImage>& picture, const std::string& detail);
    void hide();
    PasteQueuePanel* panel() const;

private:
    QPointer<PasteQueuePanel> panel_;
};

} // namespace orvane
