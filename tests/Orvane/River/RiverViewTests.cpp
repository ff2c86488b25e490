// The river window's page, cards and card control as widgets: what they draw from the model, and
// what each press, drag, key and chip hands back through the model's hooks.
#include "Orvane/Hub/LanternDragData.h"
#include "Orvane/River/RiverCard.h"
#include "Orvane/River/RiverCardControl.h"
#include "Orvane/River/RiverGrid.h"
#include "Orvane/River/RiverModel.h"
#include "Orvane/River/RiverView.h"
#include "Orvane/River/RiverWindow.h"
#include "Orvane/River/RiverWindowController.h"
#include "Orvane/Preview/QuickLookSource.h"
#include "OrvaneCore/Layers/DurationText.h"
#include "Orvane/WidgetApplication.h"
#include "Support/GoldenImage.h"
#include "Support/ServeUntil.h"
#include "Support/TemporaryFolder.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QSettings>

#include <unordered_set>

#include <gtest/gtest.h>

using namespace orvane;
using orvane::test::matchesGolden;
using orvane::test::serveUntil;

namespace {

// Drawn by our own card code once and kept beside the other cards' goldens.
const QString riverGoldens = QStringLiteral(ORVANE_LAYER_GOLDEN_DIR);
const QString riverFailures = QStringLiteral(ORVANE_FAILED_RENDERS);

Lantern riverLantern(const std::string& name, Date createdAt, LanternKind kind = LanternKind::image) {
    Lantern lantern;
    lantern.id = LanternID::make();
    lantern.fileURL = "/Archive/" + name;
    lantern.kind = kind;
    lantern.createdAt = createdAt;
    lantern.state = LanternState::archived;
    return lantern;
}

QImage filled(QSize size, const QColor& colour) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(colour);
    return image;
}

// The card drawn on the river's page colour, as the window shows it.
QImage onPage(QWidget& card) {
    QImage image(card.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(QColor(11, 16, 48));
    card.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

void press(QWidget& widget, QEvent::Type type, QPointF at, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
           Qt::MouseButtons held = Qt::LeftButton) {
    QMouseEvent event(type, at, widget.mapToGlobal(at), type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : held, modifiers);
    QApplication::sendEvent(&widget, &event);
}

} // namespace

TEST(RiverCard, PicturesKeepTheirShapeWithinTheFrameAndFilesAndUnknownSizesTakeThePlaceholder) {
    struct Case {
        std::optional<QSize> original;
        LanternKind kind;
        QSize framed;
    };
    const Case cases[] = {
        {QSize(10, 10), LanternKind::image, QSize(100, 100)},   // small ones grow
        {QSize(2000, 200), LanternKind::image, QSize(140, 30)}, // a panorama keeps the least height
        {QSize(1400, 1000), LanternKind::video, QSize(140, 100)},
        {QSize(640, 480), LanternKind::file, QSize(120, 90)},
        {QSize(0, 480), LanternKind::image, QSize(120, 90)},
        {std::nullopt, LanternKind::image, QSize(120, 90)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RiverCard::pictureSize(c.original, c.kind), c.framed)
            << (c.original ? c.original->width() : -1) << "×" << (c.original ? c.original->height() : -1);
    // The badges the cards of recordings carry.
    EXPECT_EQ(formatDuration(3725), "1:02:05");
    EXPECT_EQ(formatDuration(59.6), "1:00");
}

TEST(RiverCard, AVeiledCardRevealsOnlyAfterThePointerRestedAndAPrivacyChangeVeilsItAgain) {
    orvane::testing::ensureWidgetApplication();
    RiverModel model;
    const Lantern lantern = riverLantern("veiled.png", Date{1'700'000'000});
    model.setLanterns({lantern});
    int asked = 0;
    model.thumbnail = [&](const Lantern&, RiverModel::PictureReady ready) {
        ++asked;
        Thumbnail veil{filled({16, 12}, QColor(90, 90, 110)), QSize(160, 120), 3725.0};
        ready(RiverPicture{veil, filled({16, 12}, QColor(220, 60, 40))});
    };
    RiverCard card(model);
    card.setLantern(lantern, RiverGroup::Period::today(), {});
    EXPECT_EQ(asked, 1);
    ASSERT_TRUE(card.picture());
    EXPECT_TRUE(matchesGolden(onPage(card), riverGoldens, "river-card-veiled", riverFailures));

    // Passing over it reveals nothing; resting 0.15 s does. A busy machine can hold the loop past the
    // rest: what was revealed is judged only when the time served was shorter.
    QElapsedTimer rested;
    card.setHovering(true);
    rested.start();
    serveUntil([] { return false; }, 100);
    if (rested.elapsed() < RiverCard::revealDelayMs) EXPECT_FALSE(card.isRevealed());
    card.setHovering(false);
    card.setHovering(true);
    rested.start();
    serveUntil([] { return false; }, 100);
    if (rested.elapsed() < RiverCard::revealDelayMs)
        EXPECT_FALSE(card.isRevealed()) << "the rest starts afresh when the pointer comes back";
    ASSERT_TRUE(serveUntil([&] { return card.isRevealed(); }, 1000));
    EXPECT_EQ(card.shownImage()->pixelColor(0, 0), QColor(220, 60, 40));
    EXPECT_TRUE(matchesGolden(onPage(card), riverGoldens, "river-card-revealed", riverFailures));

    // A privacy change asks again and veils the card, even under the resting pointer for now.
    model.setPrivacyEpoch(1);
    EXPECT_EQ(asked, 2);
    EXPECT_FALSE(card.isRevealed());
    // The same key asks nothing again.
    card.setLantern(lantern, RiverGroup::Period::today(), {});
    EXPECT_EQ(asked, 2);
}

TEST(RiverCard, CaptionsTellTheTimeOrTheDayOfAMonthAndTheApplicationWhenItHasAName) {
    Lantern lantern = riverLantern("a.png", Date{1'700'000'000});
    const QString time = RiverCard::captionText(lantern, RiverGroup::Period::today(), "");
    const QString day = RiverCard::captionText(lantern, RiverGroup::Period::month(Date{1'698'796'800}), "");
    EXPECT_FALSE(time.isEmpty());
    EXPECT_NE(time, day);
    EXPECT_TRUE(day.contains("14") || day.contains("15")) << day.toStdString();
    EXPECT_FALSE(time.contains(QStringLiteral(" · ")));
    EXPECT_EQ(RiverCard::captionText(lantern, RiverGroup::Period::yesterday(), "Text Editor"), time + " · Text Editor");
}

TEST(RiverCardControl, PressesBecomeClicksDoubleClicksOrOneDragPastFourPoints) {
    orvane::testing::ensureWidgetApplication();
    RiverModel model;
    const Lantern lantern = riverLantern("one.png", Date{1'700'000'000});
    model.setLanterns({lantern});
    std::vector<std::string> heard;
    model.onClick = [&](const LanternID&, Qt::KeyboardModifiers modifiers) {
        heard.push_back(modifiers & Qt::ControlModifier ? "click+ctrl" : "click");
    };
    model.onDoubleClick = [&](const LanternID&) { heard.push_back("double"); };
    std::vector<bool> shifts;
    model.dragWriters = [&](const LanternID&, bool shift) {
        shifts.push_back(shift);
        return std::vector<LanternDragData::Producer>{};
    };
    RiverCardControl control(model);
    control.resize(100, 80);
    control.configure(lantern.id, std::nullopt);
    EXPECT_EQ(control.accessibleName(), "one.png");

    // One click, on release, with the release's modifiers.
    press(control, QEvent::MouseButtonPress, {10, 10});
    EXPECT_TRUE(heard.empty());
    press(control, QEvent::MouseButtonRelease, {10, 10}, Qt::ControlModifier);
    EXPECT_EQ(heard, std::vector<std::string>{"click+ctrl"});
    // A double click: the second press opens, its release says nothing, nor does a third quick press.
    heard.clear();
    press(control, QEvent::MouseButtonDblClick, {10, 10});
    press(control, QEvent::MouseButtonRelease, {10, 10});
    press(control, QEvent::MouseButtonPress, {10, 10});
    press(control, QEvent::MouseButtonRelease, {10, 10});
    EXPECT_EQ(heard, std::vector<std::string>{"double"});

    // Four points is still a click; past them a drag is asked for with Shift as it was at the press.
    serveUntil([] { return false; }, QApplication::doubleClickInterval() + 50);
    heard.clear();
    press(control, QEvent::MouseButtonPress, {10, 10});
    press(control, QEvent::MouseMove, {14, 10});
    press(control, QEvent::MouseButtonRelease, {14, 10});
    EXPECT_EQ(heard, std::vector<std::string>{"click"});
    EXPECT_TRUE(shifts.empty());
    heard.clear();
    press(control, QEvent::MouseButtonPress, {10, 10}, Qt::ShiftModifier);
    press(control, QEvent::MouseMove, {15, 10});
    press(control, QEvent::MouseMove, {30, 10});
    press(control, QEvent::MouseButtonRelease, {30, 10});
    EXPECT_EQ(shifts, std::vector<bool>{true}) << "one drag per press, and no writers drags nothing";
    EXPECT_TRUE(heard.empty()) << "a press that began a drag is no click";

    // The accessible actions report through the same hooks, and fail once the model is gone.
    EXPECT_TRUE(control.performPress());
    EXPECT_EQ(heard, std::vector<std::string>{"click"});
    EXPECT_FALSE(control.performShowMenu()) << "no menu";
}

TEST(RiverCardControl, TheDragPictureFillsTheCardCutEquallyAndPilesEachWriterSixPointsOn) {
    QImage wide(200, 50, QImage::Format_ARGB32_Premultiplied);
    wide.fill(Qt::blue);
    for (int y = 0; y < 50; ++y) {
        for (int x = 0; x < 50; ++x) wide.setPixelColor(x, y, Qt::red);      // cut off
        for (int x = 75; x < 125; ++x) wide.setPixelColor(x, y, Qt::green);  // the middle stays
    }
    const QImage drag = RiverCardControl::dragImage(QSize(100, 100), wide);
    ASSERT_EQ(drag.size(), QSize(100, 100));
    // Grown to the card's height, the picture's middle fills it and both ends are cut alike.
    EXPECT_EQ(drag.pixelColor(50, 50), QColor(Qt::green));
    EXPECT_EQ(drag.pixelColor(2, 50), QColor(Qt::green)) << "the red end is cut off";
    EXPECT_EQ(drag.pixelColor(97, 50), QColor(Qt::green)) << "so is as much of the other end";
    EXPECT_EQ(drag.pixelColor(0, 0).alpha(), 0) << "rounded corners";
    EXPECT_EQ(RiverCardControl::dragImage(QSize(100, 80), std::nullopt).pixelColor(50, 40).alpha(), 0);

    const QImage pile = RiverCardControl::pileImage(drag, 3);
    EXPECT_EQ(pile.size(), QSize(112, 112));
    EXPECT_EQ(pile.pixelColor(60, 109), QColor(Qt::green)) << "the third sits 12 points on";
    EXPECT_EQ(pile.pixelColor(3, 105).alpha(), 0);
}

TEST(RiverView, TheHeaderCountsTheWholeRiverAndTellsItsRetention) {
    struct Case {
        std::size_t count;
        std::int64_t keepDays;
        bool drifting;
        const char* text;
    };
    const Case cases[] = {
        {2, 365, true, "2 images · each goes to the Trash after a year"},
        {3, 90, true, "3 images · each goes to the Trash after 3 months"},
        {0, 0, true, "0 images · kept for ever"},
        {4, 30, true, "4 images · each goes to the Trash after 30 days"},
        {5, 365, false, "5 images"},
    };
    for (const auto& c : cases) EXPECT_EQ(RiverView::subtitle(c.count, c.keepDays, c.drifting).toStdString(), c.text);
}

TEST(RiverView, EmptyQuietNothingMatchingAndTheChipsAndFieldCallTheSearchOnChangeOnly) {
    orvane::testing::ensureWidgetApplication();
    RiverModel model;
    int changes = 0;
    std::vector<std::string> submitted;
    model.onQueryChange = [&] { ++changes; };
    model.onSubmit = [&](const std::string& text) { submitted.push_back(text); };
    RiverView view(model, /*reduceMotion=*/true);
    view.resize(980, 680);
    view.show();
    EXPECT_EQ(view.content(), RiverView::Content::quiet);
    EXPECT_TRUE(view.chipRow().isHidden());
    EXPECT_FALSE(view.banner().isHidden()) << "a new model's river is off";
    EXPECT_EQ(view.subtitleLabel().text(), "0 images");
    // The quiet river's text is drawn whole, every wrapped line of it.
    QApplication::processEvents();
    bool sawQuietText = false;
    for (const QLabel* label : view.findChildren<QLabel*>())
        if (label->text().startsWith("Images leaving the basket drift down here")) {
            sawQuietText = true;
            EXPECT_GT(label->heightForWidth(label->width()), QFontMetrics(label->font()).height()) << "wraps";
            EXPECT_GE(label->height(), label->heightForWidth(label->width()));
        }
    EXPECT_TRUE(sawQuietText);

    const Date now{1'700'000'000};
    model.setClock([&] { return now; });
    model.setDrifting(true);
    model.setLanterns({riverLantern("a.png", now.adding(-60)), riverLantern("b.png", now.adding(-120))});
    EXPECT_TRUE(view.banner().isHidden());
    EXPECT_FALSE(view.chipRow().isHidden());
    EXPECT_EQ(view.content(), RiverView::Content::groups);
    EXPECT_EQ(view.grid().titles().size(), 1u);
    EXPECT_EQ(view.grid().titles().front().first, "Today");
    model.setMatches(std::unordered_set<LanternID>{});
    model.apply();
    EXPECT_EQ(view.content(), RiverView::Content::nothingMatches);

    // The chips: Charts then All calls the search twice; the chip already chosen calls nothing.
    view.chip(3).click();
    EXPECT_EQ(model.tagFilter(), ContentTag::chart);
    view.chip(3).click();
    view.chip(0).click();
    EXPECT_EQ(changes, 2);
    EXPECT_FALSE(model.tagFilter());

    // Typing calls it; Escape in an empty field calls nothing, in a full one empties it once.
    changes = 0;
    QLineEdit& field = view.searchField();
    field.setFocus();
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(&field, &escape);
    EXPECT_EQ(changes, 0);
    field.setText("total?");
    emit field.textEdited("total?");
    EXPECT_EQ(model.query(), "total?");
    emit field.returnPressed();
    EXPECT_EQ(submitted, std::vector<std::string>{"total?"});
    QApplication::sendEvent(&field, &escape);
    EXPECT_EQ(model.query(), "");
    EXPECT_EQ(field.text(), "");
    EXPECT_EQ(changes, 2);
}

TEST(RiverView, CardsAreMadeOnlyNearTheVisibleAreaAndTheGridReportsItsWidth) {
    orvane::testing::ensureWidgetApplication();
    RiverModel model;
    const Date now{1'700'000'000};
    model.setClock([&] { return now; });
    std::vector<Lantern> lanterns;
    for (int i = 0; i < 200; ++i) lanterns.push_back(riverLantern("c" + std::to_string(i) + ".png", now.adding(-60.0 * (i + 1))));
    RiverView view(model, /*reduceMotion=*/true);
    view.resize(980, 680);
    view.show();
    model.setLanterns(lanterns);
    ASSERT_TRUE(serveUntil([&] { return model.gridWidth() > 0; }));
    EXPECT_EQ(model.gridWidth(), view.grid().width());
    const int perRow = RiverGrid::columns(view.grid().width());
    EXPECT_EQ(perRow, 5);
    EXPECT_GT(view.grid().cards().size(), 0u);
    EXPECT_LT(view.grid().cards().size(), 60u) << "200 captures, only those near the view are made";

    // Asked to scroll to the last one: it is made, shown, and the request is cleared.
    model.setScrollTarget(lanterns.back().id);
    EXPECT_FALSE(model.scrollTarget());
    ASSERT_TRUE(view.grid().card(lanterns.back().id));
    EXPECT_LT(view.grid().cards().size(), 80u);
    // A target not shown scrolls nothing and is still cleared.
    model.setScrollTarget(LanternID::make());
    EXPECT_FALSE(model.scrollTarget());
}

// The grid works out a card's place from its group and its index there, for the rows near the
// view only: wherever a river of a year is scrolled to, in whichever of its groups, the cards made
// stand at the places the grid gives, in their group's rows, and no others are made; a search that
// keeps a few moves those near the view to their new places.
TEST(RiverView, AYearOfCapturesIsLaidOutByGroupAndOnlyTheCardsNearTheViewAreMade) {
    orvane::testing::ensureWidgetApplication();
    RiverModel model;
    const Date now{1'700'000'000};
    model.setClock([&] { return now; });
    std::vector<Lantern> lanterns;
    // Every 40 minutes over 200 days: today, yesterday, the recent days and whole months.
    for (int i = 0; i < 7200; ++i)
        lanterns.push_back(riverLantern("y" + std::to_string(i) + ".png", now.adding(-2400.0 * (i + 1))));
    RiverView view(model, /*reduceMotion=*/true);
    view.resize(980, 680);
    view.show();
    model.setLanterns(lanterns);
    ASSERT_TRUE(serveUntil([&] { return model.gridWidth() > 0; }));
    const RiverGrid& grid = view.grid();
    ASSERT_GT(model.groups().size(), 30u);
    EXPECT_EQ(grid.titles().size(), model.groups().size());
    EXPECT_EQ(grid.minimumHeight(), grid.heightForWidth(grid.width()));
    const auto standAtTheirPlaces = [&](const std::string& where) {
        for (const auto& [id, card] : grid.cards()) EXPECT_EQ(card->geometry(), grid.place(id)) << where;
    };
    // The newest, one in the middle of the recent days, one of a month, the oldest.
    for (const std::size_t index : {std::size_t{0}, std::size_t{1500}, std::size_t{4000}, lanterns.size() - 1}) {
        const Lantern& target = lanterns[index];
        model.setScrollTarget(target.id);
        const std::string where = "scrolled to capture " + std::to_string(index);
        ASSERT_TRUE(grid.card(target.id)) << where;
        EXPECT_LT(grid.cards().size(), 120u) << where << ": only the cards near the view are made";
        standAtTheirPlaces(where);
        // Its place lies under its group's title, above the next group's.
        const QRect place = grid.place(target.id);
        std::size_t group = 0;
        for (std::size_t g = 0, seen = 0; g < model.groups().size(); seen += model.groups()[g++].lanterns.size())
            if (index < seen + model.groups()[g].lanterns.size()) {
                group = g;
                break;
            }
        EXPECT_GT(place.top(), grid.titles()[group].second.bottom()) << where;
        if (group + 1 < grid.titles().size()) EXPECT_LT(place.bottom(), grid.titles()[group + 1].second.top()) << where;
    }
    // A search keeps every hundredth: those near the view move to their new places.
    std::unordered_set<LanternID> kept;
    for (std::size_t i = 0; i < lanterns.size(); i += 100) kept.insert(lanterns[i].id);
    model.setScrollTarget(lanterns.front().id);
    model.setMatches(kept);
    model.apply();
    ASSERT_EQ(model.order().size(), kept.size());
    EXPECT_FALSE(grid.cards().empty());
    for (const auto& [id, card] : grid.cards()) EXPECT_TRUE(kept.contains(id)) << "a card the search left out stays";
    standAtTheirPlaces("after the search");
}

TEST(RiverWindow, KeysReachTheHandlerUnlessTheSearchHoldsThemAndTheFrameComesBack) {
    orvane::testing::ensureWidgetApplication();
    orvane::testing::TemporaryFolder folder;
    QSettings store(QString::fromStdString((folder / "Orvane.conf").string()), QSettings::IniFormat);
    QuickLookSource source;
    std::vector<int> handled;
    {
        RiverWindowController controller(source, store, true);
        RiverWindow& window = controller.window();
        EXPECT_EQ(window.size(), QSize(980, 680));
        EXPECT_EQ(window.minimumSize(), QSize(600, 420));
        EXPECT_EQ(window.windowTitle(), "River");
        EXPECT_EQ(window.quickLook(), &source);
        window.keyHandler = [&](const QKeyEvent& event) {
            handled.push_back(event.key());
            return event.key() == Qt::Key_Right;
        };
        controller.showAndActivate();
        QKeyEvent right(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier);
        QApplication::sendEvent(&window, &right);
        EXPECT_TRUE(right.isAccepted());
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_Right, Qt::NoModifier);
        QApplication::sendEvent(&window, &release);
        // Typing in the field keeps the arrows for the text.
        controller.view().searchField().setFocus();
        ASSERT_EQ(window.focusWidget(), &controller.view().searchField());
        QKeyEvent left(QEvent::KeyPress, Qt::Key_Left, Qt::NoModifier);
        QApplication::sendEvent(&controller.view().searchField(), &left);
        EXPECT_EQ(handled, std::vector<int>{Qt::Key_Right});

        bool closed = false;
        controller.onClose = [&] { closed = true; };
        window.setGeometry(100, 120, 700, 500);
        window.close();
        EXPECT_TRUE(closed);
    }
    RiverWindowController again(source, store, true);
    EXPECT_EQ(again.window().geometry().size(), QSize(700, 500));
}
