#pragma once
// Qt first: moc reads the model's headers only after Qt's.
#include <QWidget>

#include "OrvaneCore/Clipboard/ClipText.h"

#include <chrono>
#include <functional>

class QTextBrowser;
class QToolButton;

namespace orvane {

// One copied text floating as a note: a small rounded panel above every window on every desktop,
// the text rendered as a note (its rich flavour, its Markdown or plain), read-only, scrolled and
// zoomed from 0.6 to 3 times. Escape or Ctrl+W closes it, Ctrl+= and Ctrl+- zoom, Ctrl+0 resets.
// Links open only as web pages or e-mail drafts: the text came from any application's clipboard.
// Main thread only.
class FloatingNotePanel final : public QWidget {
    Q_OBJECT

public:
    static constexpr double minimumZoom = 0.6, maximumZoom = 3, zoomStep = 1.15;
    static constexpr QSize minimumNoteSize{180, 120};

    FloatingNotePanel(const ClipText& item, const QRect& frame);

    const Uuid& itemID() const { return itemID_; }
    const ClipText& item() const { return item_; }
    std::chrono::steady_clock::time_point openedAt() const { return openedAt_; }
    // What closing the note does; nothing until the manager sets it.
    std::function<void()> onClose = [] {};

    // Keeps the text and renders it again, in the light or dark look the panel has now.
    void render(const ClipText& item);
    double zoom() const { return zoom_; }
    QTextBrowser& textView() const { return *text_; }
    // Whether a link of the note may open: http, https and mailto only.
    static bool opensLink(const QUrl& url);

public slots:
    void closeNote();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    // The note's keys; false for a key it leaves to the standard handling.
    bool handleKey(const QKeyEvent& event);
    void setZoom(double zoom);
    void renderText();

    const Uuid itemID_;
    ClipText item_;
    const std::chrono::steady_clock::time_point openedAt_ = std::chrono::steady_clock::now();
    double zoom_ = 1;
    bool translucent_;
    QPoint grab_;
    QTextBrowser* text_;
    QToolButton* close_;
};

} // namespace orvane
