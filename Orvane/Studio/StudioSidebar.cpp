/*
 * Builds the studio's side column and ties its controls to the document's look. Controls read
 * through look() or a binding and write through the document's changeLook; the document's
 * stateChanged signal then brings them up to date through refresh(). The tabs are all built once
 * and then shown or hidden, and the pickers and the reset on closing go through the same setTab
 * and setBackgroundTab. The footer stands apart from this: its switch reads and writes the
 * application's settings and not the look.
 */
#include "Orvane/Studio/StudioSidebar.h"

#include "Orvane/Editor/EditorDocument.h"
#include "Orvane/Settings/AppSettings.h"
#include "Orvane/Settings/Rows/SwitchToggle.h"
#include "Orvane/Tools/SegmentedPicker.h"
#include "Orvane/Studio/StudioBackgroundTab.h"
#include "Orvane/Studio/StudioCanvasTab.h"
#include "Orvane/Studio/StudioFrameTab.h"
#include "Orvane/Studio/StudioLooksRow.h"
#include "Orvane/Studio/StudioStyle.h"
#include "Orvane/Brand/BrandKitFeature.h"
#include "Orvane/Brand/BrandTitles.h"

#include <QFrame>
#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

namespace orvane {

namespace {

// The preset name in the settings that stands for the editor's own look. makeFooter both writes it
// and compares against it, so the two uses must stay the same.
constexpr const char* editorChoice = "editor";

} // namespace

StudioSidebar::StudioSidebar(EditorDocument& document, BrandKitFeature& kit, QWidget* parent)
    : QWidget(parent), document_(document), kit_(kit) {
    setObjectName("StudioSidebar");
    setFixedWidth(fixedWidth);
    // The window's background one level down, as a side column is.
    setAutoFillBackground(true);
    QPalette p = palette();
    // Dividing the brightness by 1.06 keeps the column a shade below the window in light and dark
    // themes alike.
    p.setColor(QPalette::Window, p.color(QPalette::Window).darker(106));
    setPalette(p);

    auto* stack = new QVBoxLayout(this);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(0);

    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(14, 14, 14, 14);
    column->setSpacing(16);
    looks_ = new StudioLooksRow(document_, kit_);
    column->addWidget(looks_);
    // The column's width inside its margins.
    constexpr int pickerWidth = fixedWidth - 2 * 14;
    // The labels must stay in the order of the Tab values, because the picked index is cast
    // straight to a Tab. The picker gets 264 - 2 * 14 = 236 of the column's width.
    tabPicker_ = new SegmentedPicker({tr("Background", "Studio tab"), tr("Frame", "Studio tab"), tr("Canvas", "Studio tab")},
                                     pickerWidth);
    tabPicker_->setFont(StudioStyle::font(13));
    connect(tabPicker_, &SegmentedPicker::picked, this, [this](int index) { setTab(Tab(index)); });
    column->addWidget(tabPicker_);

    // The chosen tab's controls, dimmed together while the document has no look.
    tabContent_ = new QWidget;
    auto* tabColumn = new QVBoxLayout(tabContent_);
    tabColumn->setContentsMargins(0, 0, 0, 0);
    tabColumn->setSpacing(0);
    // One effect on the shared parent dims whichever tab shows, so the tabs need no dimming of
    // their own.
    dimming_ = new QGraphicsOpacityEffect(tabContent_);
    tabContent_->setGraphicsEffect(dimming_);

    backgroundTabView_ = new QWidget;
    auto* backgroundColumn = new QVBoxLayout(backgroundTabView_);
    backgroundColumn->setContentsMargins(0, 0, 0, 0);
    backgroundColumn->setSpacing(16);
    // In the order of the BackgroundTab values, for the same cast from index to tab.
    backgroundPicker_ = new SegmentedPicker({tr("Gradients", "Studio background pane"), tr("Paintings", "Studio background pane"),
                                             tr("Colors", "Studio background pane"), tr("Pictures", "Studio background pane")},
                                            pickerWidth);
    backgroundPicker_->setFont(StudioStyle::font(11));
    connect(backgroundPicker_, &SegmentedPicker::picked, this,
            [this](int index) { setBackgroundTab(BackgroundTab(index)); });
    backgroundColumn->addWidget(backgroundPicker_);
    backgroundPanes_ = new QWidget;
    auto* panes = new QVBoxLayout(backgroundPanes_);
    panes->setContentsMargins(0, 0, 0, 0);
    // The tabs receive this sidebar while it is still being built. Members set further down, such
    // as the other tabs and footerSwitch_, are still null in their constructors.
    backgroundPaneView_ = new StudioBackgroundTab(*this);
    panes->addWidget(backgroundPaneView_);
    backgroundColumn->addWidget(backgroundPanes_);
    tabColumn->addWidget(backgroundTabView_);

    frameTab_ = new StudioFrameTab(*this);
    tabColumn->addWidget(frameTab_);
    canvasTab_ = new StudioCanvasTab(*this);
    tabColumn->addWidget(canvasTab_);
    column->addWidget(tabContent_);
    // Takes up spare height, so the controls stay at the top when the window is tall.
    column->addStretch(1);

    scroller_ = new QScrollArea;
    scroller_->setFrameShape(QFrame::NoFrame);
    scroller_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroller_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // The content follows the viewport's width, which the fixed column width bounds; only its
    // height scrolls.
    scroller_->setWidgetResizable(true);
    scroller_->setWidget(content);
    stack->addWidget(scroller_, 1);
    auto* divider = new QFrame;
    divider->setFrameShape(QFrame::HLine);
    divider->setFrameShadow(QFrame::Plain);
    stack->addWidget(divider);
    // Added to the outer stack and not to the scrolled content, so the switch stays in view
    // however far the tabs are scrolled.
    stack->addWidget(makeFooter());

    // An edit from a control, an undo or a change made elsewhere all come back this way, provided
    // the document reports it.
    connect(&document_, &EditorDocument::stateChanged, this, &StudioSidebar::refresh);
    // A new showing of the studio is a new sidebar: it starts over on the first tabs.
    connect(&document_, &EditorDocument::showsStudioChanged, this, [this] {
        if (document_.showsStudio()) return;
        setTab(Tab::background);
        setBackgroundTab(BackgroundTab::gradients);
    });
    // Both calls reach into the tabs, so they come after all of them are made.
    showTab();
    refresh();
}

QWidget* StudioSidebar::makeFooter() {
    auto* footer = new QWidget;
    auto* row = new QHBoxLayout(footer);
    row->setContentsMargins(14, 10, 14, 10);
    row->setSpacing(8);
    footerSwitch_ = new SwitchToggle;
    footerLabel_ = new QLabel(tr("Use for Shift-drag", "Studio footer switch"));
    footerLabel_->setFont(StudioStyle::font(12));
    const QString help = tr("Shift-drag a lantern, or choose “Beautify & Copy”, to use the look you set here.");
    footer->setToolTip(help);
    footerSwitch_->setAccessibleName(footerLabel_->text());
    footerSwitch_->setAccessibleDescription(help);
    row->addWidget(footerSwitch_);
    row->addWidget(footerLabel_);
    row->addStretch(1);
    AppSettings& settings = kit_.settings();
    auto follow = [this, &settings] {
        // Without this, following the settings would write to them. If another preset were chosen
        // there, the switch would go off, its toggled handler would run, and the choice just made
        // would be overwritten.
        const QSignalBlocker quiet(footerSwitch_);
        footerSwitch_->setChecked(settings.selectedBrandPreset() == editorChoice);
    };
    // Sets the starting state before the handler for the user's toggles is connected.
    follow();
    // The brand kit's settings may choose another look meanwhile: the switch follows.
    connect(&settings, &AppSettings::selectedBrandPresetChanged, footerSwitch_, follow);
    connect(footerSwitch_, &QAbstractButton::toggled, this,
            [&settings](bool on) { settings.setSelectedBrandPreset(on ? editorChoice : ""); });
    return footer;
}

// Hands out a copy, so changing the result does not change the document; edits must go through
// changeLook.
BrandPreset StudioSidebar::look() const {
    const std::optional<BrandPreset>& look = document_.state().look;
    return look ? *look : BrandPreset::named("");
}

// The member pointer picks the field, so one method serves any number of the preset. The value is
// fetched from the document at each read and no copy can go stale. Both functions hold this
// sidebar, so the binding must not be used after it is gone.
NumberBinding StudioSidebar::numberBinding(double BrandPreset::*field, std::string mergeKey) const {
    return {[this, field] { return look().*field; },
            [this, field, mergeKey](double value) {
                // The shared key is what lets the many small writes of one drag count as a single
                // change to undo. Controls for different fields therefore need different keys.
                document_.changeLook(mergeKey, [field, value](BrandPreset& look) { look.*field = value; });
            }};
}

// Wraps numberBinding and converts on the way through, so a stored 0.25 is shown as 25 and a 25
// written by the slider is stored as 0.25. The two inner functions are copied into the new ones,
// which do not depend on the local `fraction`.
NumberBinding StudioSidebar::percentBinding(double BrandPreset::*field, std::string mergeKey) const {
    NumberBinding fraction = numberBinding(field, std::move(mergeKey));
    return {[get = fraction.get] { return BrandTitles::percent(get()); },
            [set = fraction.set](double percent) { set(BrandTitles::fraction(percent)); }};
}

ColorBinding StudioSidebar::colorBinding(BrandColor BrandBackground::*field, std::string mergeKey) const {
    // look() returns a temporary, but the lambda returns the colour by value, so it is copied out
    // before the temporary goes.
    return {[this, field] { return look().background.*field; },
            [this, field, mergeKey](const BrandColor& colour) {
                document_.changeLook(mergeKey, [field, colour](BrandPreset& look) { look.background.*field = colour; });
            }};
}

// Serves the user's pick as well as calls from code, which is why it also sets the picker.
void StudioSidebar::setTab(Tab tab) {
    tab_ = tab;
    tabPicker_->setCurrent(int(tab));
    showTab();
}

// Can be called while another main tab shows: the pane is switched inside the hidden tab and is
// there when Background is chosen again.
void StudioSidebar::setBackgroundTab(BackgroundTab tab) {
    backgroundTab_ = tab;
    backgroundPicker_->setCurrent(int(tab));
    backgroundPaneView_->showPane(tab);
}

// tab_ equals one of the three values, so one tab shows at a time. The hidden ones keep their
// widgets and take no room in the column.
void StudioSidebar::showTab() {
    backgroundTabView_->setVisible(tab_ == Tab::background);
    frameTab_->setVisible(tab_ == Tab::frame);
    canvasTab_->setVisible(tab_ == Tab::size);
}

// A disabled effect does not take part in drawing, whatever opacity it holds, so the controls are
// then at full strength.
double StudioSidebar::contentOpacity() const { return dimming_->isEnabled() ? dimming_->opacity() : 1.0; }

void StudioSidebar::refresh() {
    // Dimming changes how the controls are drawn and nothing more; it does not disable them here.
    const bool bare = !document_.state().look;
    dimming_->setOpacity(bare ? dimmedOpacity : 1.0);
    // Without dimming the controls are drawn directly, not through an offscreen copy.
    dimming_->setEnabled(bare);
    // Hidden tabs are refreshed too, so switching to one needs no refresh of its own.
    backgroundPaneView_->refresh();
    frameTab_->refresh();
    canvasTab_->refresh();
}

} // namespace orvane
