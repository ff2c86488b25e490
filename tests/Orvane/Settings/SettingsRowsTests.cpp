/*
 * Drives settings rows, switches, chips and the flow layout as real widgets, with no hub behind
 * them. Rows are checked through their size hints, margins and labels. Switches and chips are
 * clicked over a Binding, a getter paired with a setter, so a test sees both the stored value and
 * what the control shows. The flow layout's static arrange is first checked on bare sizes, and its
 * answer then serves as the expected positions for real chips. Tests that build widgets call
 * ensureWidgetApplication first, because Qt needs the application object before any widget.
 */
#include "Orvane/Settings/AppSettings.h"
#include "Orvane/Settings/Panes/FlowLayout.h"
#include "Orvane/Settings/Panes/SensitiveChip.h"
#include "Orvane/Settings/Rows/SettingsRow.h"
#include "Orvane/Settings/Rows/SettingsSection.h"
#include "Orvane/Settings/Rows/SwitchToggle.h"
#include "Orvane/Settings/Rows/ToggleRow.h"
#include "Orvane/WidgetApplication.h"
#include "Support/ScratchFolder.h"

#include <QIcon>
#include <QLabel>
#include <QPixmap>
#include <QLayout>
#include <QPushButton>
#include <QSettings>

#include <gtest/gtest.h>

#include <limits>
#include <memory>

using namespace orvane;
using namespace orvane::testing;

namespace {

// The vertical padding of a row's body: the space above its title.
int topPadding(const SettingsRow& row) {
    // Qt lays out lazily and the row may never have been shown, so pending layout work is done
    // here before the margin is read.
    row.titleLabel()->parentWidget()->layout()->activate();
    return row.titleLabel()->parentWidget()->layout()->contentsMargins().top();
}

} // namespace

TEST(SettingsRows, RowsPadAndWrapAndDrawTheirDividerOnlyWhenAsked) {
    ensureWidgetApplication();
    SettingsRow plain("Lantern size", std::nullopt, false, new QPushButton("Pick"));
    plain.resize(400, plain.sizeHint().height());
    EXPECT_GE(plain.sizeHint().height(), 36);
    EXPECT_EQ(topPadding(plain), 9);
    EXPECT_FALSE(plain.subtitleLabel());
    EXPECT_FALSE(plain.showsDivider());

    const QString longLine = "Rest the pointer on a lantern or a text card to see it large in the middle of the "
                             "screen, and longer still so that it has to wrap in a narrow window.";
    SettingsRow explained("Zoom on hover", longLine, true, new QPushButton("Pick"));
    // A row with a subtitle has 8 above its title, one less than the 9 of a row with a title
    // alone.
    EXPECT_EQ(topPadding(explained), 8);
    EXPECT_TRUE(explained.showsDivider());
    EXPECT_TRUE(explained.subtitleLabel()->wordWrap());
    EXPECT_EQ(explained.subtitleLabel()->text(), longLine) << "never truncated";
    // The same text needs more lines at 260 than at 900, so a height that did not follow the width
    // would fail here.
    const int wide = explained.heightForWidth(900), narrow = explained.heightForWidth(260);
    EXPECT_GT(narrow, wide) << "the subtitle grows the row instead of being cut";

    // An application's icon stands before the title; a theme without it shows nothing there.
    plain.setIcon(QIcon());
    EXPECT_FALSE(plain.iconLabel());
    QPixmap red(64, 64);
    red.fill(Qt::red);
    plain.setIcon(QIcon(red));
    ASSERT_TRUE(plain.iconLabel());
    // The 64-pixel picture is scaled down to 20 points. The size is taken independent of the
    // device, so the check also holds on a high-density screen.
    EXPECT_EQ(plain.iconLabel()->pixmap().deviceIndependentSize().toSize(), QSize(20, 20));
    // Positions mean something only after a layout pass, which showing the row brings about.
    plain.show();
    EXPECT_LT(plain.iconLabel()->geometry().right(), plain.titleLabel()->geometry().left());

    SettingsSection untitled(std::nullopt, {new SettingsRow("A", std::nullopt, false, nullptr)});
    EXPECT_FALSE(untitled.findChild<QLabel*>("SectionTitle")) << "no line is kept for a missing title";
    SettingsSection titled(QString("Appearance"), {new SettingsRow("A", std::nullopt, false, nullptr)});
    ASSERT_TRUE(titled.findChild<QLabel*>("SectionTitle"));
    EXPECT_EQ(titled.findChild<QLabel*>("SectionTitle")->text(), "Appearance");
}

TEST(SettingsRows, ASwitchAndAChipShowTheirBindingAndHandItEveryChange) {
    ensureWidgetApplication();
    bool stored = true;
    int writes = 0;
    // The getter and setter hold references to the locals above, which are declared before the row
    // and so outlive it.
    Binding<bool> binding{[&] { return stored; }, [&](const bool& value) {
                              stored = value;
                              ++writes;
                          }};
    ToggleRow row("Seasonal light", std::nullopt, binding, false);
    EXPECT_TRUE(row.toggle()->isChecked());
    EXPECT_EQ(writes, 0) << "showing the value writes nothing";
    row.toggle()->click();
    EXPECT_FALSE(stored);
    EXPECT_FALSE(row.toggle()->isChecked());
    // A value changed elsewhere shows the next time the row is shown.
    stored = true;
    // Nothing told the row that the variable changed; being shown is what makes it read the
    // binding again.
    row.show();
    EXPECT_TRUE(row.toggle()->isChecked());

    bool on = false;
    SensitiveChip chip("Card numbers", Binding<bool>{[&] { return on; }, [&](const bool& value) { on = value; }});
    EXPECT_FALSE(chip.isChecked());
    chip.click();
    EXPECT_TRUE(on);
    EXPECT_TRUE(chip.isChecked()) << "the selected state follows the binding";
    chip.click();
    EXPECT_FALSE(on) << "two taps leave it as it was";
    EXPECT_FALSE(chip.isChecked());
}

TEST(SettingsRows, ARowBoundByNamingASettingStoresEachFlipBeforeItIsAppliedAndGoesInertWithTheSettings) {
    ensureWidgetApplication();
    ScratchFolder folder;
    QSettings store(QString::fromStdString((folder / "Orvane.conf").string()), QSettings::IniFormat);
    // Held by pointer so that the settings can be destroyed below while the row lives on.
    auto settings = std::make_unique<AppSettings>(store);
    std::vector<bool> applied; // the stored value each time the change is applied
    ToggleRow row("Seasonal light", std::nullopt,
                  bindSetting(*settings, Setting::seasonalLight, [&] { applied.push_back(settings->seasonalLight()); }),
                  false);
    // The store is new and empty, so this is the setting's default: on.
    EXPECT_TRUE(row.toggle()->isChecked());
    row.toggle()->click();
    EXPECT_FALSE(settings->seasonalLight());
    EXPECT_EQ(store.value("seasonalLight").toBool(), false);
    // The callback reads the setting back, so a recorded false proves the flip was stored before
    // it was applied. Applied first, it would have recorded true.
    EXPECT_EQ(applied, std::vector<bool>{false});
    settings->setSeasonalLight(true);
    row.hide();
    row.show();
    EXPECT_TRUE(row.toggle()->isChecked()) << "a value changed elsewhere shows when the row is shown";

    // The callback reads through this pointer, so from here on it must not run.
    settings.reset();
    row.toggle()->click();
    // The one entry is from the first click. Neither setting the value directly nor clicking after
    // the settings were gone added another.
    EXPECT_EQ(applied.size(), 1u) << "nothing is stored or applied once the settings are gone";
    row.hide();
    row.show();
    // The last stored value was true, yet the switch reads off: without its settings the binding
    // answers false.
    EXPECT_FALSE(row.toggle()->isChecked());
}

TEST(FlowLayout, WrapsStrictlyPastTheLimitAndNeverBeforeARowsFirstItem) {
    const qreal infinite = std::numeric_limits<qreal>::infinity();
    using Origins = std::vector<QPointF>;
    struct Case {
        const char* what;
        std::vector<QSizeF> sizes;
        qreal limit;
        Origins origins;
        QSizeF size;
    };
    // Worked with the spacing of 6: 40 + 6 + 54 is exactly 100 and stays, while 40 + 6 + 55 is 101
    // and wraps. The wrapped item starts at 16, the first row's height of 10 plus 6, and the total
    // height is 16 + 12 = 28. A hidden item still gets an origin, the place where the next item
    // goes, so origins keep matching sizes by index.
    const std::vector<Case> cases{
        {"nothing needs nothing", {}, 100, {}, {0, 0}},
        {"an item that exactly fills the row stays", {{40, 10}, {54, 12}}, 100, {{0, 0}, {46, 0}}, {100, 12}},
        {"one point more wraps", {{40, 10}, {55, 12}}, 100, {{0, 0}, {0, 16}}, {55, 28}},
        {"too wide stands alone", {{150, 10}, {20, 10}}, 100, {{0, 0}, {0, 16}}, {150, 26}},
        {"without a width one row", {{40, 10}, {55, 12}, {70, 8}}, infinite, {{0, 0}, {46, 0}, {107, 0}}, {177, 12}},
        {"the widest row without its trailing spacing", {{30, 10}, {30, 10}, {80, 10}}, 70, {{0, 0}, {36, 0}, {0, 16}},
         {80, 26}},
        // A hidden widget measures nothing and takes no spacing: the row starts at its next.
        {"a hidden item takes no room", {{0, 0}, {40, 10}, {0, 0}, {30, 10}}, 100, {{0, 0}, {0, 0}, {46, 0}, {46, 0}},
         {76, 10}},
    };
    for (const auto& c : cases) {
        const auto arrangement = FlowLayout::arrange(c.sizes, c.limit, 6);
        EXPECT_EQ(arrangement.origins, c.origins) << c.what;
        EXPECT_EQ(arrangement.size, c.size) << c.what;
    }
}

TEST(FlowLayout, PlacesChipsAtTheirArrangedOrigins) {
    ensureWidgetApplication();
    QWidget holder;
    auto* flow = new FlowLayout(6, &holder);
    std::vector<QWidget*> chips;
    for (const char* title : {"Email addresses", "Card numbers", "Phone numbers", "Tokens", "Secrets", "Faces"}) {
        bool on = false;
        // The flag is captured by value because it ends with each turn of the loop, while the chip
        // keeps its getter.
        chips.push_back(new SensitiveChip(title, Binding<bool>{[on] { return on; }, [](const bool&) {}}));
        flow->addWidget(chips.back());
    }
    const int width = 260;
    holder.resize(width, flow->heightForWidth(width));
    // The holder is never shown, so the layout is given its rectangle by hand.
    flow->setGeometry(QRect(0, 0, width, flow->heightForWidth(width)));
    std::vector<QSizeF> sizes;
    for (QWidget* chip : chips) sizes.emplace_back(chip->sizeHint());
    const auto arrangement = FlowLayout::arrange(sizes, width, 6);
    for (std::size_t i = 0; i < chips.size(); ++i) EXPECT_EQ(QPointF(chips[i]->pos()), arrangement.origins[i]) << i;
    // Makes sure the comparison above covered a wrapped row and not just a single line.
    EXPECT_GT(arrangement.origins.back().y(), 0) << "six chips wrap in 260 points";
}
