// The studio's building blocks as a person meets them: what each shows for its inputs, what a
// click reports, and what assistive technologies read as chosen.
#include "Orvane/Brand/BrandTitles.h"
#include "Orvane/Studio/AnchorGrid.h"
#include "Orvane/Studio/AspectTile.h"
#include "Orvane/Studio/ChoiceRow.h"
#include "Orvane/Studio/StudioSlider.h"
#include "Orvane/Studio/StudioValueLabels.h"
#include "Orvane/Studio/SwatchButton.h"
#include "Orvane/WidgetApplication.h"

#include <QAccessible>
#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QSlider>

#include <gtest/gtest.h>

namespace orvane {
namespace {

// Controls and their accessible interfaces need a running QApplication, so it is made sure of
// before each test body. Callbacks capture locals of the test by reference, so those locals are
// declared before the control that reports into them.
class StudioControls : public ::testing::Test {
protected:
    void SetUp() override { testing::ensureWidgetApplication(); }
};

// Asks Qt's accessibility layer instead of the control's own getter, so a check covers what a
// screen reader is told. A widget without an accessible interface counts as not selected.
bool readAsSelected(QWidget* widget) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
    return face && face->state().selected;
}

TEST_F(StudioControls, TheAnchorGridIsSixtyTwoSquareAndReportsTheClickedCellsAnchor) {
    std::vector<BrandAnchor> reported;
    AnchorGrid grid(BrandAnchor::bottomRight, [&](BrandAnchor a) { reported.push_back(a); });
    grid.show();
    EXPECT_EQ(grid.size(), QSize(62, 62));
    // Cells are addressed by row, then column: (0, 1) is the middle of the top row and (2, 0) the
    // left end of the bottom one.
    grid.cell(0, 1)->click();
    grid.cell(1, 1)->click();
    grid.cell(2, 0)->click();
    EXPECT_EQ(reported, (std::vector<BrandAnchor>{BrandAnchor::top, BrandAnchor::center, BrandAnchor::bottomLeft}));
    EXPECT_EQ(grid.selection(), BrandAnchor::bottomRight) << "the owner moves the mark, not the click";
    EXPECT_EQ(grid.cell(0, 0)->toolTip(), BrandTitles::title(BrandAnchor::topLeft));
    EXPECT_EQ(QAccessible::queryAccessibleInterface(grid.cell(0, 1))->text(QAccessible::Name),
              BrandTitles::title(BrandAnchor::top));
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column)
            EXPECT_EQ(readAsSelected(grid.cell(row, column)), row == 2 && column == 2) << row << "," << column;
    grid.setSelection(BrandAnchor::topLeft);
    EXPECT_TRUE(readAsSelected(grid.cell(0, 0)));
    EXPECT_FALSE(readAsSelected(grid.cell(2, 2)));
    // The last cell ends at 42 + 16 = 58, which leaves 4 to the edge. With the same 4 on the near
    // side, three cells of 16 and two gaps of 3 fill the square: 4 + 48 + 6 + 4 = 62.
    EXPECT_EQ(grid.cell(2, 2)->geometry(), QRect(42, 42, 16, 16));
}

TEST_F(StudioControls, AspectTilesDrawEachShapeInTheTwentyTwoPointBandAndTheSocialSizesUnderTheName) {
    // The longer side fills 22 and the other follows from the ratio: wide is 22 × 9 / 16 = 12.375
    // high, portrait is 22 × 4 / 5 = 17.6 wide. The natural aspect has no preview, and an empty
    // pixels text means no pixel line.
    struct Case {
        BrandAspect aspect;
        std::optional<QSizeF> preview;
        QString pixels;
    } cases[] = {
        {BrandAspect::natural, std::nullopt, ""},
        {BrandAspect::square, QSizeF(22, 22), ""},
        {BrandAspect::wide, QSizeF(22, 12.375), ""},
        {BrandAspect::classic, QSizeF(22, 16.5), ""},
        {BrandAspect::portrait, QSizeF(17.6, 22), ""},
        {BrandAspect::story, QSizeF(12.375, 22), ""},
        {BrandAspect::link, QSizeF(22, 22 / 1.91), ""},
        {BrandAspect::xPost, QSizeF(22, 12.375), "1600 × 900"},
        {BrandAspect::linkedIn, QSizeF(22, 22 * 627.0 / 1200), "1200 × 627"},
        {BrandAspect::openGraph, QSizeF(22, 22 * 630.0 / 1200), "1200 × 630"},
        {BrandAspect::productHunt, QSizeF(22, 22 * 760.0 / 1270), "1270 × 760"},
        {BrandAspect::instagram, QSizeF(22 * 1080.0 / 1350, 22), "1080 × 1350"},
        {BrandAspect::dribbble, QSizeF(22, 16.5), "1600 × 1200"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(toRaw(c.aspect)));
        const auto preview = AspectTile::previewSize(c.aspect);
        // ASSERT ends the test when just one side has a preview, so the reads through c.preview
        // below happen with both present.
        ASSERT_EQ(preview.has_value(), c.preview.has_value());
        if (preview) {
            EXPECT_NEAR(preview->width(), c.preview->width(), 1e-9);
            EXPECT_NEAR(preview->height(), c.preview->height(), 1e-9);
        }
        EXPECT_EQ(AspectTile::pixelLine(c.aspect), c.pixels);
    }
    EXPECT_NEAR(AspectTile::previewSize(BrandAspect::link)->height(), 11.52, 0.005);

    int clicks = 0;
    AspectTile social(BrandAspect::xPost, true, [&] { ++clicks; });
    AspectTile plain(BrandAspect::wide, false, nullptr);
    social.click();
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(readAsSelected(&social));
    EXPECT_FALSE(readAsSelected(&plain));
    EXPECT_GT(social.sizeHint().height(), plain.sizeHint().height()) << "only the social tile has the pixel line";
    EXPECT_EQ(social.text(), "X");
}

TEST_F(StudioControls, ValueLabelsRoundHalvesAwayFromZeroAndWriteOneDecimalInTheLocale) {
    // Halves move away from zero on both sides, 7.5 to 8 and -0.5 to -1, while -0.4 becomes a
    // plain 0 without a minus sign.
    struct Whole {
        double value;
        const char* text;
    } wholes[] = {{7.5, "8"}, {59.6, "60"}, {0, "0"}, {-0.5, "-1"}, {-0.4, "0"}, {12, "12"}, {7.34, "7"}};
    for (const Whole& w : wholes) EXPECT_EQ(StudioValueLabels::wholeNumber(w.value), w.text) << w.value;

    // A default-built QLocale copies the process-wide default, which is replaced twice below. The
    // checks in between are EXPECTs, which carry on after a failure, so the restoring call is
    // still reached and later tests keep their locale.
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_EQ(StudioValueLabels::oneDecimal(1.6), "1.6");
    EXPECT_EQ(StudioValueLabels::oneDecimal(12), "12.0");
    EXPECT_EQ(StudioValueLabels::oneDecimal(0), "0.0");
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(StudioValueLabels::oneDecimal(1.6), "1,6") << "follows a later change of the locale";
    QLocale::setDefault(before);
}

TEST_F(StudioControls, ASliderShowsItsBoundValueAtOnceAndWritesEveryStepOfADrag) {
    double stored = 7;
    std::vector<double> written;
    // The binding is a reader and a writer. The writer stores and records in one expression, so a
    // read after a step already gives the new value.
    StudioSlider slider("Margin", {[&] { return stored; }, [&](double v) { written.push_back(stored = v); }}, 0, 30,
                        StudioValueLabels::wholeNumber);
    EXPECT_EQ(slider.valueLabel()->text(), "7");
    EXPECT_EQ(slider.titleLabel()->text(), "Margin");
    EXPECT_TRUE(written.empty()) << "showing writes nothing";
    // The knob has 1000 steps for the range 0 to 30: 7 / 30 × 1000 = 233.3, which lands on 233.
    EXPECT_EQ(slider.slider()->value(), 233);

    slider.slider()->setSliderDown(true);
    for (int at : {300, 450, 666, 1000}) slider.slider()->setValue(at);
    slider.slider()->setSliderDown(false);
    // Each position is written while the knob is still held, not just on release: 300, 450, 666
    // and 1000 become 9, 13.5, 19.98 and 30.
    ASSERT_EQ(written.size(), 4u);
    EXPECT_DOUBLE_EQ(written[1], 13.5);
    EXPECT_DOUBLE_EQ(written.back(), 30);
    EXPECT_EQ(slider.valueLabel()->text(), "30");

    // A value written elsewhere (an undo) moves the knob and the text, and writes nothing back.
    stored = 12.4;
    slider.refresh();
    EXPECT_EQ(slider.valueLabel()->text(), "12");
    // 12.4 / 30 × 1000 = 413.3, so the knob stands at 413 although the label rounds to 12.
    EXPECT_EQ(slider.slider()->value(), 413);
    EXPECT_EQ(written.size(), 4u);
}

TEST_F(StudioControls, AChoiceRowReportsTheClickedChoiceAndMarksOnlyTheOneItIsGiven) {
    std::vector<int> reported;
    ChoiceRow row({"None", "macOS", "Browser"}, 0, [&](int i) { reported.push_back(i); });
    row.choice(2)->click();
    EXPECT_EQ(reported, std::vector<int>{2});
    EXPECT_EQ(row.selection(), 0);
    EXPECT_TRUE(readAsSelected(row.choice(0)));
    EXPECT_FALSE(readAsSelected(row.choice(2)));
    // An index past the three choices is not clamped to the last one; it leaves the row with no
    // mark.
    row.setSelection(7);
    for (int i = 0; i < row.count(); ++i) EXPECT_FALSE(readAsSelected(row.choice(i))) << i;
    EXPECT_EQ(QAccessible::queryAccessibleInterface(row.choice(1))->text(QAccessible::Name), "macOS");
}

TEST_F(StudioControls, ASwatchKeepsItsPlaceWhenChosenAndItsWholeAreaTakesTheClick) {
    int clicks = 0;
    auto fill = [](QPainter& p, const QRectF& r) { p.fillRect(r, Qt::red); };
    SwatchButton bare(false, std::nullopt, 40, fill, [&] { ++clicks; });
    SwatchButton titled(true, QString("Mesh"), 40, fill, nullptr);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(&bare)->text(QAccessible::Name), "");
    EXPECT_EQ(QAccessible::queryAccessibleInterface(&titled)->text(QAccessible::Name), "Mesh");
    EXPECT_TRUE(readAsSelected(&titled));
    const QSize before = bare.sizeHint();
    bare.setSelected(true);
    EXPECT_EQ(bare.sizeHint(), before);
    EXPECT_GT(titled.sizeHint().height(), bare.sizeHint().height()) << "the caption adds its line";
    bare.resize(80, bare.sizeHint().height());
    bare.click();
    EXPECT_EQ(clicks, 1);
    // The swatch keeps 3 free on the left, right and top for the ring: 80 - 2 × 3 = 74 wide, with
    // the height of 40 given at construction.
    EXPECT_EQ(bare.swatchRect(), QRectF(3, 3, 74, 40));
    // The picture: the red swatch inside, the accent ring in the room around it.
    QImage picture(bare.size(), QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    bare.render(&picture);
    EXPECT_EQ(picture.pixelColor(40, 20), QColor(Qt::red));
    // The point at y = 1 lies above the swatch's top edge at 3, so it hits the ring. rgb() leaves
    // the alpha out of the comparison.
    EXPECT_EQ(picture.pixelColor(40, 1).rgb(), bare.palette().color(QPalette::Highlight).rgb());
}

} // namespace
} // namespace orvane
