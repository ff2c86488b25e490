/*
 * Builds the controls for margin, corners, shadow, window, border and texture, and ties them to
 * the look. Sliders work through bindings from the sidebar, while the other controls use callbacks
 * that call the document's changeLook(). refresh() carries values the other way, from look to
 * controls, and ends the constructor so the first display is right. The choice rows deal in
 * positions, which the templates below translate to and from enum values.
 */
#include "Orvane/Studio/StudioFrameTab.h"

#include "Orvane/Brand/BrandTitles.h"
#include "Orvane/Editor/EditorDocument.h"
#include "Orvane/Settings/Rows/SwitchToggle.h"
#include "Orvane/Studio/AnchorGrid.h"
#include "Orvane/Studio/ChoiceRow.h"
#include "Orvane/Studio/StudioHeading.h"
#include "Orvane/Studio/StudioSidebar.h"
#include "Orvane/Studio/StudioStyle.h"
#include "Orvane/Studio/StudioValueLabels.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace orvane {

namespace {

// Titles follow the order of RawCases, which optionIndex() and optionAt() share. Position i in a
// choice row therefore means cases[i] in all three; a row built in another order would set the
// wrong option.
template <class Option> QStringList optionTitles() {
    QStringList titles;
    for (const auto& [option, raw] : RawCases<Option>::cases) titles << BrandTitles::title(option);
    return titles;
}

template <class Option> int optionIndex(Option option) {
    // Gives the option's position in the list, or -1 when it isn't listed.
    for (std::size_t i = 0; i < RawCases<Option>::cases.size(); ++i)
        if (RawCases<Option>::cases[i].first == option) return int(i);
    return -1;
}

// The index must lie within the case list; a row with one title per case keeps to that.
template <class Option> Option optionAt(int index) { return RawCases<Option>::cases[std::size_t(index)].first; }

} // namespace

StudioFrameTab::StudioFrameTab(StudioSidebar& sidebar, QWidget* parent) : QWidget(parent), sidebar_(sidebar) {
    setFont(StudioStyle::font(12));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(14);
    EditorDocument& document = sidebar.document();
    // Turns a change taking a look and a value into a callback taking just the value. Picking
    // anchor a in the light grid, for instance, runs change(look, a) inside changeLook(), which
    // sets look.light. The change is copied into the callback because controls call it after the
    // constructor has returned.
    auto set = [&document](auto change) {
        return [&document, change](auto value) {
            document.changeLook(std::nullopt, [&](BrandPreset& look) { change(look, value); });
        };
    };

    const auto whole = StudioValueLabels::wholeNumber;
    // The order of the push_back calls matters: the header's accessors read margin, corner radius,
    // strength and softness as positions 0 to 3.
    sliders_.push_back(new StudioSlider(tr("Margin", "Studio frame"), sidebar.numberBinding(&BrandPreset::padding, "padding"),
                                        BrandPreset::paddingRange.lower, BrandPreset::paddingRange.upper, whole));
    sliders_.push_back(new StudioSlider(tr("Corner radius", "Studio frame"),
                                        sidebar.numberBinding(&BrandPreset::cornerRadius, "corners"),
                                        BrandPreset::cornerRadiusRange.lower, BrandPreset::cornerRadiusRange.upper,
                                        StudioValueLabels::oneDecimal));
    column->addWidget(sliders_[0]);
    column->addWidget(sliders_[1]);
    column->addWidget(new StudioHeading(tr("Shadow", "Studio frame")));
    sliders_.push_back(new StudioSlider(tr("Strength", "Studio shadow"), sidebar.percentBinding(&BrandPreset::shadow, "shadow"),
                                        0, 100, whole));
    sliders_.push_back(new StudioSlider(tr("Softness", "Studio shadow"),
                                        sidebar.percentBinding(&BrandPreset::shadowSoftness, "softness"), 0, 100, whole));
    column->addWidget(sliders_[2]);
    column->addWidget(sliders_[3]);

    auto* lightRow = new QHBoxLayout;
    auto* lightTitle = new QLabel(tr("Light from", "Studio shadow"));
    lightTitle->setFont(StudioStyle::font(12));
    lightRow->addWidget(lightTitle, 0, Qt::AlignTop);
    lightRow->addStretch(1);
    light_ = new AnchorGrid(sidebar.look().light, set([](BrandPreset& look, BrandAnchor a) { look.light = a; }));
    lightRow->addWidget(light_, 0, Qt::AlignTop);
    column->addLayout(lightRow);

    column->addWidget(new StudioHeading(tr("Window", "Studio frame")));
    auto setWindow = set([](BrandPreset& look, BrandWindow w) { look.window = w; });
    // Position 0 is only a starting value; refresh() below selects the look's own window, and
    // likewise its texture.
    window_ = new ChoiceRow(optionTitles<BrandWindow>(), 0, [setWindow](int i) { setWindow(optionAt<BrandWindow>(i)); });
    column->addWidget(window_);

    auto* hairlineRow = new QHBoxLayout;
    auto* hairlineTitle = new QLabel(tr("Hairline border", "Studio frame"));
    hairlineTitle->setFont(StudioStyle::font(12));
    hairlineRow->addWidget(hairlineTitle);
    hairlineRow->addStretch(1);
    hairline_ = new SwitchToggle;
    hairline_->setAccessibleName(hairlineTitle->text());
    connect(hairline_, &QAbstractButton::toggled, this, set([](BrandPreset& look, bool on) { look.hairline = on; }));
    hairlineRow->addWidget(hairline_);
    column->addLayout(hairlineRow);

    column->addWidget(new StudioHeading(tr("Texture", "Studio frame")));
    auto setTexture = set([](BrandPreset& look, BrandTexture t) { look.texture = t; });
    texture_ = new ChoiceRow(optionTitles<BrandTexture>(), 0, [setTexture](int i) { setTexture(optionAt<BrandTexture>(i)); });
    column->addWidget(texture_);
    refresh();
}

void StudioFrameTab::refresh() {
    const BrandPreset look = sidebar_.look();
    for (StudioSlider* slider : sliders_) slider->refresh();
    light_->setSelection(look.light);
    window_->setSelection(optionIndex(look.window));
    texture_->setSelection(optionIndex(look.texture));
    // Keeps setChecked() from emitting toggled, whose handler would write the shown value back as
    // a new change.
    const QSignalBlocker quiet(hairline_);
    hairline_->setChecked(look.hairline);
}

} // namespace orvane
