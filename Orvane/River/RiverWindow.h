#pragma once
#include <QPointer>
#include <QWidget>

#include <functional>

class QKeyEvent;
class QSettings;

namespace orvane {

class QuickLookSource;

// The river's own decorated window. Every key press in it goes to the key handler first, unless
// a line edit holds the keyboard (the user is typing in the search); the handler's refusal lets
// the press go on as usual. Main thread only.
class RiverWindow final : public QWidget {
    Q_OBJECT

public:
    // Its place and size are kept in `store` under "River" as they change.
    explicit RiverWindow(QSettings& store, QWidget* parent = nullptr);
    // Puts back the place and size kept from an earlier opening; false when none was kept.
    bool restoreFrame();
    ~RiverWindow() override;

    // The shared files the preview panel pages through while this window controls it.
    QuickLookSource* quickLook() const;
    void setQuickLook(QuickLookSource* source);

    std::function<bool(const QKeyEvent&)> keyHandler = [](const QKeyEvent&) { return false; };

signals:
    void closing();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void saveGeometryLater();

    QSettings& store_;
    QPointer<QuickLookSource> quickLook_;
    // The handler took this key as its shortcut was looked for; its press is already done.
    bool swallowNextPress_ = false;
};

} // namespace orvane
