/*
 * Offers buttons that start a scrolling capture, watch a screen region and stop all watching, with
 * texts that follow the number of watched regions. Clicks only pass the request to the hub; they
 * do not update the row themselves. A one-second timer calls refresh(), which reads the count
 * again and sets title, button texts and states from it.
 */
#include "Orvane/Settings/Panes/CaptureToolsSection.h"

#include "Orvane/Settings/Panes/FlowLayout.h"
#include "Orvane/Settings/Rows/SettingsRow.h"
#include "Orvane/Settings/Rows/SettingsSection.h"
#include "Orvane/Settings/SettingsHub.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace orvane {

namespace {

// The application watches at most this many regions at once.
constexpr int mostWatchedRegions = 3;

} // namespace

CaptureToolsSection::CaptureToolsSection(CaptureControls& controller, QWidget* parent)
    : QWidget(parent), controller_(controller), timeline_(new QTimer(this)) {
    QPointer<CaptureControls> hub(&controller);
    scrolling_ = new QPushButton(tr("Start…"));
    connect(scrolling_, &QPushButton::clicked, this, [hub] {
        if (hub) hub->startScrollingCapture();
    });
    auto* buttons = new QWidget;
    // The two buttons wrap under each other where a language names them too long for one line.
    auto* line = new FlowLayout(8, buttons);
    // Created without a text, as is the row's title below; refresh() gives both their words.
    watch_ = new QPushButton(buttons);
    stopAll_ = new QPushButton(tr("Stop Watching All"), buttons);
    line->addWidget(watch_);
    line->addWidget(stopAll_);
    connect(watch_, &QPushButton::clicked, this, [hub] {
        if (hub) hub->watchRegion();
    });
    connect(stopAll_, &QPushButton::clicked, this, [hub] {
        if (hub) hub->stopWatchingAll();
    });
    watchRow_ = new SettingsRow(QString(), tr("Mirrors part of the screen and tells you when text appears or it changes."),
                                false, buttons);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(new SettingsSection(
        tr("Capture tools"),
        {new SettingsRow(tr("Scrolling Capture…"), tr("Capture a long page by scrolling through it."), true, scrolling_),
         watchRow_},
        this));
    timeline_->setInterval(1000);
    connect(timeline_, &QTimer::timeout, this, [this] {
        // Tests the window and not the section, so ticks go on refreshing while the window is open
        // even if the section itself is hidden. With the window hidden a tick does nothing.
        if (window()->isVisible()) refresh();
    });
    timeline_->start();
    // Fills in the empty texts at once instead of a second later.
    refresh();
}

void CaptureToolsSection::refresh() {
    const int watched = controller_.watchedRegionCount();
    watchRow_->titleLabel()->setText(watched >= 1 ? tr("Watching %n Region(s)", nullptr, watched)
                                                  : tr("Watch a Screen Region…"));
    watch_->setText(watched >= 1 ? tr("Watch Another Region…") : tr("Start…"));
    // With 2 regions watched another can be added; with 3 the button is disabled until one ends.
    watch_->setEnabled(watched < mostWatchedRegions);
    stopAll_->setVisible(watched >= 1);
}

} // namespace orvane
