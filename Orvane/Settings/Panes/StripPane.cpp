/*
 * Builds the page of strip settings from top to bottom once, in the constructor, and keeps its
 * controls in step with the stored values afterwards. Switches and the shortcut recorder reach the
 * settings through bindings, while the size segments and the two pickers write to them in their
 * own click handlers. Where a change has to show on the strip, the hub is called right after the
 * value is stored. In the other direction, change signals of the settings lead to showChoices,
 * which selects the stored size, capacity and effect without writing anything back.
 */
#include "Orvane/Settings/Panes/StripPane.h"

#include "Orvane/Hub/HotKeyID.h"
#include "Orvane/Settings/AppSettings.h"
#include "Orvane/Settings/LanternSizeTitle.h"
#include "Orvane/Settings/Panes/ShortcutRecorder.h"
#include "Orvane/Settings/Panes/StripActionsSection.h"
#include "Orvane/Settings/Panes/StripPreview.h"
#include "Orvane/Settings/Panes/StripsSection.h"
#include "Orvane/Settings/Panes/UnavailablePane.h"
#include "Orvane/Settings/Rows/SettingsRow.h"
#include "Orvane/Settings/Rows/SettingsSection.h"
#include "Orvane/Settings/Rows/ToggleRow.h"
#include "Orvane/Settings/SettingsHub.h"
#include "Orvane/Settings/Window/SettingsStyle.h"
#include "Orvane/Strip/HoverZoom.h"
#include "OrvaneCore/Model/CapacitySetting.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace orvane {

namespace {

// A switch bound to one flag of the settings: stored first, then `apply` runs on the hub.
Binding<bool> flag(QPointer<StripControls> hub, const SettingRef<bool>& setting,
                   std::function<void(StripControls&)> apply) {
    // The hub must be alive while the row is built, as its settings are read here; later calls
    // check the pointer. An empty `apply` is allowed and means that storing the value is all there
    // is to do.
    return bindSetting(hub->settings(), setting, [hub, apply = std::move(apply)] {
        if (hub && apply) apply(*hub);
    });
}

void applyReveal(StripControls& hub) { hub.applyRevealSettings(); }
// The hub lays its lanterns out afresh, for the capacity too, as it applies its appearance.
void applyLook(StripControls& hub) { hub.applyAppearance(); }

} // namespace

StripPane::StripPane(StripControls* controller, QWidget* parent) : QWidget(parent), preview_(new StripPreview(this)) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(14);
    column->addWidget(preview_);
    // Without a hub the sections below are not built: the accessors for their controls return null
    // and sizeSegments() is empty, so callers have to check.
    if (!controller) {
        column->addWidget(new UnavailablePane(this));
        return;
    }
    // From here on the order of the calls is the order of the sections on the page.
    actions_ = new StripActionsSection(*controller, this);
    column->addWidget(actions_);
    column->addWidget(showingSection(*controller));
    column->addWidget(appearanceSection(*controller));
    auto* footnote = SettingsStyle::label(
        tr("With animations off in the desktop's settings, captures appear at their hook and nothing swings. "
           "With the power saver profile on, the strip stays still unless you touch it."),
        SettingsStyle::font(11), SettingsStyle::secondaryText(), this);
    footnote->setWordWrap(true);
    footnote->setContentsMargins(6, 0, 0, 0);
    column->addWidget(footnote);
    strips_ = new StripsSection(*controller, this);
    column->addWidget(strips_);

    AppSettings& settings = controller->settings();
    // The list takes its type from its elements, so a signal added here must have the same
    // signature as the other three. The connections are made after appearanceSection has built the
    // controls that showChoices uses.
    for (auto changed : {&AppSettings::lanternSizeChanged, &AppSettings::capacityChanged,
                         &AppSettings::captureAnimationChanged})
        connect(&settings, changed, this, [this, controller] { showChoices(*controller); });
}

QWidget* StripPane::showingSection(StripControls& controller) {
    QPointer<StripControls> hub(&controller);
    std::vector<QWidget*> rows{
        new ToggleRow(tr("Drop the strip when pointing at the top of the screen"), std::nullopt,
                      flag(hub, Setting::revealOnHover, applyReveal), true),
        new ToggleRow(tr("Drop the strip briefly when a capture arrives"), std::nullopt,
                      flag(hub, Setting::peekOnNewCapture, applyReveal), true)};
    // Asked once, while the page is built; a notched screen connected later adds no row to a page
    // that is already there.
    if (controller.hasNotchedScreen()) {
        notchRow_ = new ToggleRow(
            tr("Announce new captures at the notch"),
            tr("The capture flies into the notch, which shows it for a moment, instead of the strip dropping."),
            flag(hub, Setting::notchAnnounce, applyReveal), true);
        // Only a peek can be announced instead: without it the row keeps its value, greyed.
        const auto follow = [row = notchRow_, hub] { if (hub) row->setEnabled(hub->settings().peekOnNewCapture()); };
        // Run once by hand for the first state, as the signal reports only later changes.
        follow();
        // The row is the context object, so the connection ends with it and the captured pointer
        // is not used after the row is destroyed.
        connect(&controller.settings(), &AppSettings::peekOnNewCaptureChanged, notchRow_, follow);
        rows.push_back(notchRow_);
    }
    // The status menu's button shows these two; the settings' signals refresh it.
    rows.push_back(new ToggleRow(tr("Show even over full-screen apps"), std::nullopt,
                                 flag(hub, Setting::revealOverFullScreen, applyReveal), true));
    // This row and the next pass an empty action: the value is stored and the hub is not told to
    // apply anything.
    rows.push_back(new ToggleRow(tr("Swipe down from the top of the screen to drop the strip"),
                                 tr("Two fingers on the touchpad, with the pointer at the top of the screen; swipe up to raise it."),
                                 flag(hub, Setting::swipeFromMenuBar, {}), true));
    rows.push_back(new ToggleRow(
        tr("Take a lantern off the strip after dragging it into an app"),
        tr("It waits in the basket; %1 hangs it back. Pinned lanterns stay.")
            .arg(QKeySequence(Qt::CTRL | Qt::Key_Z).toString(QKeySequence::NativeText)),
        flag(hub, Setting::takeDownAfterDrop, {}), true));

    // The same recorder as the Shortcuts pane's first row: stored, the hub registers the hot keys afresh.
    toggleRecorder_ = new ShortcutRecorder(
        bindSetting(hub->settings(), Setting::toggleShortcut),
        HotKeys::toggleKey, [hub] { if (hub) hub->registerHotKeys(); },
        [hub](std::uint32_t id) { if (hub) hub->releaseHotKey(id); });
    // The setting can also be changed from outside this recorder, so it redraws whenever the
    // stored shortcut changes.
    connect(&controller.settings(), &AppSettings::toggleShortcutChanged, toggleRecorder_, &ShortcutRecorder::refresh);
    rows.push_back(new SettingsRow(tr("Shortcut to show or hide the strip"), std::nullopt, false, toggleRecorder_));
    return new SettingsSection(tr("Showing the strip"), rows, this);
}

// Makes the three size buttons and adds them to sizeSegments_ as it goes. It must run before
// showChoices can mark one of them.
QWidget* StripPane::sizePicker(StripControls& controller) {
    QPointer<StripControls> hub(&controller);
    auto* picker = new QWidget;
    // At least as wide as in English, wider where a size's name is longer.
    picker->setMinimumWidth(200);
    picker->setAccessibleName(tr("Lantern size"));
    auto* segments = new QHBoxLayout(picker);
    segments->setContentsMargins(0, 0, 0, 0);
    segments->setSpacing(0);
    picker->setStyleSheet(SettingsStyle::segmentsStyleSheet());
    // A button group is exclusive by default, so checking one segment clears the one before it and
    // showChoices has to set only the new one.
    auto* group = new QButtonGroup(picker);
    // The order is relied on by showChoices, which uses 0 for small, 1 for medium and 2 for large
    // as the index into sizeSegments_.
    for (const LanternSize size : {LanternSize::small, LanternSize::medium, LanternSize::large}) {
        auto* segment = new QPushButton(lanternSizeTitle(size), picker);
        segment->setCheckable(true);
        group->addButton(segment);
        segments->addWidget(segment, 1);
        sizeSegments_.push_back(segment);
        // Listens to clicked, which setChecked does not emit, so marking the stored size in
        // showChoices does not store it a second time.
        connect(segment, &QPushButton::clicked, this, [hub, size] {
            if (!hub) return;
            hub->settings().setLanternSize(size);
            hub->applyAppearance();
        });
    }
    return picker;
}

// Creates both pickers and, through sizePicker, the segments, and fills in the stored values
// before the section is handed back.
QWidget* StripPane::appearanceSection(StripControls& controller) {
    QPointer<StripControls> hub(&controller);
    capacityPicker_ = new QComboBox;
    capacityPicker_->setAccessibleName(tr("Lanterns to keep"));
    // Each item carries the value to store as its data, with 0 for fitting the screen. The handler
    // and showChoices both go by that data, so items can be reordered or renamed freely.
    capacityPicker_->addItem(tr("Fit the screen"), qint64(0));
    for (const std::int64_t count : CapacitySetting::fixedChoices())
        capacityPicker_->addItem(tr("%Ln images", nullptr, int(count)), qint64(count));
    capacityPicker_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    // The activated signal comes only from the user's choice, not from setCurrentIndex, so showing
    // a stored capacity does not write it again or lay the strip out afresh.
    connect(capacityPicker_, &QComboBox::activated, this, [this, hub](int index) {
        if (!hub) return;
        hub->settings().setCapacity(capacityPicker_->itemData(index).toLongLong());
        applyLook(*hub);
    });
    animationPicker_ = new QComboBox;
    animationPicker_->setAccessibleName(tr("Effect when capturing"));
    animationPicker_->addItem(tr("Fly up"), int(CaptureAnimation::fly));
    animationPicker_->addItem(tr("Off"), int(CaptureAnimation::off));
    animationPicker_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    connect(animationPicker_, &QComboBox::activated, this, [this, hub](int index) {
        // The data is the enum's number, cast back here. Nothing is applied afterwards; the choice
        // is only stored.
        if (hub) hub->settings().setCaptureAnimation(CaptureAnimation(animationPicker_->itemData(index).toInt()));
    });
    std::vector<QWidget*> rows{
        new SettingsRow(tr("Lantern size"), std::nullopt, true, sizePicker(controller)),
        new SettingsRow(tr("Lanterns to keep"), std::nullopt, true, capacityPicker_),
        new SettingsRow(tr("Effect when capturing"), std::nullopt, true, animationPicker_),
        // The General pane binds the same setting.
        new ToggleRow(tr("Sound when a capture arrives"), std::nullopt,
                      flag(hub, Setting::soundEnabled, {}), true),
        new ToggleRow(tr("Zoom on hover"),
                      tr("Rest the pointer on a lantern or a text card to see it large in the middle of the screen."),
                      flag(hub, Setting::zoomOnHover,
                           [](StripControls& hub) {
                               // Turning the setting off has to close a zoom that may be open at
                               // that moment, as well as prevent the next one.
                               HoverZoom& zoom = hub.hoverZoom();
                               zoom.setEnabled(hub.settings().zoomOnHover());
                               if (!zoom.isEnabled()) zoom.hide();
                           }),
                      true),
        new ToggleRow(tr("Group captures taken in a burst"),
                      tr("Captures from one app less than 90 seconds apart hang as one; point at it to fan them out."),
                      flag(hub, Setting::clustersEnabled, applyLook), true),
        new ToggleRow(tr("Seasonal light"), tr("A warmer red at Tết, moon yellow at Mid-Autumn"),
                      flag(hub, Setting::seasonalLight, applyLook), false)};
    // Needs the segments and both pickers, so it comes after the rows are made; the pickers are
    // used there without a null check.
    showChoices(controller);
    return new SettingsSection(tr("Appearance"), rows, this);
}

// A stored value no choice names selects none.
void StripPane::showChoices(StripControls& controller) {
    const AppSettings& settings = controller.settings();
    // Anything but small or medium counts as large. For medium this gives 1, the middle segment.
    const std::size_t size = settings.lanternSize() == LanternSize::small    ? 0
                             : settings.lanternSize() == LanternSize::medium ? 1
                                                                              : 2;
    if (size < sizeSegments_.size()) sizeSegments_[size]->setChecked(true);
    // findData returns -1 for a value that no item carries, and setting that index leaves the
    // picker blank. If 7 were stored and not offered, the picker would be empty while the setting
    // stayed 7.
    capacityPicker_->setCurrentIndex(capacityPicker_->findData(qint64(settings.capacity())));
    animationPicker_->setCurrentIndex(animationPicker_->findData(int(settings.captureAnimation())));
}

} // namespace orvane
