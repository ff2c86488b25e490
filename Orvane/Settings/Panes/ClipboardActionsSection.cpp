#include "Orvane/Settings/Panes/ClipboardActionsSection.h"

#include "Orvane/PasteQueue/PasteQueueFeature.h"
#include "Orvane/Settings/AppSettings.h"
#include "Orvane/Settings/Rows/SettingsRow.h"
#include "Orvane/Settings/Rows/SettingsSection.h"
#include "Orvane/Settings/SettingsHub.h"

#include <QCoreApplication>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace orvane {

ClipboardActionsSection::ClipboardActionsSection(ClipboardControls& controller, QWidget* parent)
    : QWidget(parent), controller_(controller), timeline_(new QTimer(this)) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    // Ticks while its window is on screen, also while the section itself shows nothing.
    timeline_->setInterval(1000);
    connect(timeline_, &QTimer::timeout, this, [this] {
        if (window()->isVisible()) refresh();
    });
    timeline_->start();
    refresh();
}

void ClipboardActionsSection::refresh() {
    const AppSettings& settings = controller_.settings();
    const bool history = settings.clipboardHistoryEnabled() || settings.hangCopiedLinks();
    const PasteQueueFeature* feature = controller_.pasteQueue();
    const auto& queue = feature ? feature->queue() : std::nullopt;
    const bool queueRunning = queue && queue->isRunning();
    // The status menu's own words for the same action.
    const QString stopTitle =
        queueRunning ? QCoreApplication::translate("orvane::PasteQueueFeature", "Stop Paste Queue (%1 of %2)")
                           .arg(queue->position())
                           .arg(queue->count())
                     : QString();
    // Rebuilt only when what it shows changed, so a button is not taken from under the pointer.
    const QString drawing = QStringLiteral("%1|%2").arg(history).arg(stopTitle);
    // Set on a placed section only: a section without a parent would open as a window of its own.
    if (parentWidget()) setVisible(history || queueRunning);
    if (drawing == drawn_) return;
    drawn_ = drawing;
    if (content_) {
        content_->hide();
        content_->deleteLater();
    }
    content_ = nullptr;
    open_ = stop_ = nullptr;
    if (!history && !queueRunning) return;

    std::vector<QWidget*> rows;
    QPointer<ClipboardControls> hub(&controller_);
    if (history) {
        open_ = new QPushButton(tr("Open"));
        connect(open_, &QPushButton::clicked, this, [hub] {
            if (!hub || !hub->offersClipboardMode()) return;
            hub->setStripMode(StripMode::clipboard);
            hub->beginSearch(std::nullopt);
        });
        rows.push_back(new SettingsRow(QCoreApplication::translate("orvane::StatusItemController", "Clipboard History"),
                                       std::nullopt, queueRunning, open_));
    }
    if (queueRunning) {
        stop_ = new QPushButton(tr("Stop"));
        connect(stop_, &QPushButton::clicked, this, [hub] {
            if (!hub) return;
            if (PasteQueueFeature* queue = hub->pasteQueue()) queue->stop(PasteQueueStop::stopped);
        });
        rows.push_back(new SettingsRow(stopTitle, std::nullopt, false, stop_));
    }
    content_ = new SettingsSection(std::nullopt, rows, this);
    layout()->addWidget(content_);
}

} // namespace orvane
