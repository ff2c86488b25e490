/*
 * Exercises bug reports from the captures chosen to the text copied out. The gathering tests run a
 * whole Hub: captures become steps through the feature, reached directly or by the menu, and the
 * windows come from the hub's registry or from the feature itself. The window tests need no hub;
 * those that build a view give it a hand-made BugReportModel with held timers. There the model
 * becomes a child of the view, and the timers are declared first so that they outlive both.
 */
#include "BugReportTestSupport.h"

#include "Orvane/App/WindowRegistry.h"
#include "Orvane/BugReport/BugReportFeature.h"
#include "Orvane/BugReport/BugReportView.h"
#include "Orvane/BugReport/GrowingTextEdit.h"
#include "Orvane/Hub/HubFixture.h"
#include "Orvane/Hub/PremiumState.h"
#include "Orvane/Strip/StripView.h"
#include "OrvaneCore/BugReport/BugReportMarkdown.h"
#include "Support/KeyPresses.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>

#include <gtest/gtest.h>

using namespace orvane;
using namespace orvane::testing;
namespace fs = std::filesystem;

namespace {

// The path is made from the new id, so each lantern has its own, and no file is written there.
Lantern reportLantern(LanternKind kind, double createdAt) {
    Lantern lantern;
    lantern.id = LanternID::make();
    lantern.kind = kind;
    lantern.createdAt = Date{createdAt};
    lantern.fileURL = "/captures/" + lantern.id.rawValue.text();
    return lantern;
}

// The slot must already hold a BugReportFeature, as the cast's result is dereferenced unchecked.
BugReportFeature& bugReportFeature(AppController& hub) {
    return *dynamic_cast<BugReportFeature*>(hub.premium().feature(PremiumState::Slot::bugReport));
}

// Keeps the order, so comparing the ids checks the sorting as well as which lanterns were taken.
std::vector<LanternID> lanternIDs(const std::vector<Lantern>& lanterns) {
    std::vector<LanternID> out;
    for (const Lantern& lantern : lanterns) out.push_back(lantern.id);
    return out;
}

} // namespace

TEST(BugReportGathering, TakesTheSelectionOrTheBurstOnlyImagesOldestFirst) {
    Hub world("textRecognitionEnabled=false\nclustersEnabled=true\n");
    AppController& hub = world.started();
    const Lantern a = world.hang("a.png");
    world.clock->advance(30);
    const Lantern b = world.hang("b.png");
    world.clock->advance(30);
    const Lantern c = world.hang("c.png");
    // The burst cases below mean something only if the captures, taken 30 seconds apart, were
    // clustered.
    ASSERT_FALSE(hub.stripClusters().empty());

    const Lantern recording = reportLantern(LanternKind::video, 1);
    const Lantern file = reportLantern(LanternKind::file, 2);
    // `tie` has the same time as `early`, to pin down equal times: they keep the order of the
    // selection, so times 9, 3, 3 come out as early, tie, late.
    const Lantern early = reportLantern(LanternKind::image, 3), late = reportLantern(LanternKind::image, 9), tie = reportLantern(LanternKind::image, 3);
    // Each case holds its name, the lantern clicked, the selection and the ids expected. Several
    // selected lanterns are filtered by kind and sorted by time; with one or none selected, the
    // clicked lantern's burst is taken, or the image alone if it is in no burst.
    const std::vector<std::tuple<std::string, Lantern, std::vector<Lantern>, std::vector<LanternID>>> cases{
        {"selection, mixed kinds", late, {recording, late, early, file, tie}, {early.id, tie.id, late.id}},
        {"selection without images", recording, {recording, file}, {}},
        {"one selected: its burst", b, {b}, {a.id, b.id, c.id}},
        {"nothing selected: its burst", c, {}, {a.id, b.id, c.id}},
        {"an image in no burst", early, {early}, {early.id}},
        {"a recording alone", recording, {recording}, {}},
    };
    for (const auto& [what, clicked, selection, expected] : cases)
        EXPECT_EQ(lanternIDs(bugReportFeature(hub).gatherSteps(clicked, selection)), expected) << what;

    // The menu offers the item only when there is an image to report.
    QMenu images, recordings;
    hub.addFeatureMenuItems(images, c, {c});
    hub.addFeatureMenuItems(recordings, recording, {recording});
    // The voice notes' hint and the brand kit's "Beautify With" come before it.
    ASSERT_EQ(images.actions().size(), 4);
    // The position depends on which features add items and in what order; the size assertion above
    // keeps the index in range.
    EXPECT_EQ(images.actions()[2]->text(), "Create Bug Report…");
    // Searched by text, since other features may still add items for a recording.
    EXPECT_FALSE(std::ranges::any_of(recordings.actions(), [](QAction* a) { return a->text() == "Create Bug Report…"; }));
}

TEST(BugReportGathering, EachChoiceOpensItsOwnWindowOfTheRightSize) {
    // Clusters are off, so the two rows found later come from the selection and not from a burst.
    Hub world("textRecognitionEnabled=false\nclustersEnabled=false\n");
    AppController& hub = world.started();
    const Lantern a = world.hang("a.png");
    world.clock->advance(5);
    const Lantern b = world.hang("b.png");
    QMenu menu;
    hub.addFeatureMenuItems(menu, b, {a, b});
    const QList<QAction*> items = menu.actions();
    const auto report = std::ranges::find(items, QString("Create Bug Report…"), &QAction::text);
    ASSERT_NE(report, items.end());
    (*report)->trigger();
    (*report)->trigger();
    // The second trigger opened another window instead of bringing back the first.
    ASSERT_EQ(hub.windows().tools().size(), 2u);
    auto* view = qobject_cast<BugReportView*>(hub.windows().tools()[0].data());
    ASSERT_TRUE(view);
    EXPECT_NE(hub.windows().tools()[1].data(), view);
    EXPECT_EQ(view->windowTitle(), "Bug Report");
    EXPECT_EQ(view->size(), QSize(760, 720));
    EXPECT_EQ(view->minimumSize(), QSize(640, 560));
    const auto rows = view->findChildren<BugStepRow*>();
    EXPECT_EQ(rows.size(), 2);
    // A copy, so that whatever the hub does to its own list as a window closes cannot disturb the
    // loop.
    const auto open = hub.windows().tools();
    for (QWidget* window : open) window->close();
}

TEST(BugReportWindow, PicturesKeepTheirProportionsInTheirColumn) {
    test::ensureGuiApplication();
    // The picture is fitted into 180 by 130: 1000 by 500 is bound by the width (times 0.18, giving
    // 180 by 90), 500 by 1000 by the height (times 0.13, giving 65 by 130). No image and a null
    // image both get the 180 by 112 placeholder.
    const std::vector<std::pair<std::optional<QImage>, QSize>> cases{
        {QImage(1000, 500, QImage::Format_RGB32), {180, 90}},
        {QImage(500, 1000, QImage::Format_RGB32), {65, 130}},
        {QImage(400, 400, QImage::Format_RGB32), {130, 130}},
        {std::nullopt, {180, 112}},
        {QImage(), {180, 112}},
    };
    for (const auto& [image, size] : cases) EXPECT_EQ(BugStepThumbnail::pictureSize(image), size);
}

TEST(BugReportWindow, TypingEditsTheModelAndDraftedTextNeverReplacesIt) {
    test::ensureGuiApplication();
    TemporaryFolder folder;
    HeldTimers timers;
    BugReportStep::Facts facts;
    facts.appName = "Files";
    facts.time = "9:05:07 AM";
    facts.context = CaptureContext(LanternID::make(), "", "https://www.example.org/x", "");
    facts.note = "Said <b>bold</b>";
    // The second step has no facts and its file does not exist, which covers a report with nothing
    // but a time of capture.
    auto* model = new BugReportModel({stepFor(writeShot(folder / "a.png", {64, 48}, Qt::white), 1, facts),
                                      stepFor(folder / "gone.png", 2)},
                                     heldPreparation(timers));
    BugReportView view(*model, {});
    model->setParent(&view);
    BugReportStep& step = *model->steps()[0];
    EXPECT_EQ(BugStepRow::header(step, 1), "Step 1 · 9:05:07 AM · Files · example.org");
    EXPECT_EQ(BugStepRow::header(*model->steps()[1], 2), "Step 2 · ");

    test::typeText(*view.titleField(), "Crash");
    EXPECT_EQ(model->title(), "Crash");
    auto* caption = view.findChildren<BugStepRow*>()[0]->findChild<GrowingTextEdit*>();
    ASSERT_TRUE(caption);
    // The caption starts as the note, so the typed text has to go after it. The tags must come
    // back as the plain characters they were, not as formatting.
    caption->moveCursor(QTextCursor::End);
    test::typeText(*caption, "Mine");
    EXPECT_EQ(step.caption(), "Said <b>bold</b>Mine");
    EXPECT_TRUE(step.edited());
    // A caption set by the model shows without marking the step as edited.
    BugReportStep& other = *model->steps()[1];
    other.setCaption("Drafted");
    EXPECT_EQ(view.findChildren<BugStepRow*>()[1]->findChild<GrowingTextEdit*>()->toPlainText(), "Drafted");
    EXPECT_FALSE(other.edited());

    // The change switch shows once there are changes, and turning it off only hides the boxes.
    auto* marks = view.findChildren<BugStepRow*>()[0]->findChild<QCheckBox*>();
    ASSERT_TRUE(marks);
    // The view is not shown in this test, so isVisible() would be false either way; isHidden()
    // tells the box's own state.
    EXPECT_TRUE(marks->isHidden());
    step.setChanges({{0.2, 0.2, 0.3, 0.3}});
    EXPECT_FALSE(marks->isHidden());
    marks->click();
    EXPECT_FALSE(step.marksChanges());
    EXPECT_EQ(step.changes().size(), 1u);

    // While an export runs the buttons wait; the form stays editable.
    model->setExporting(true);
    for (const char* title : {"Copy Markdown", "Save Folder…", "Save HTML…", "Save PDF…"}) {
        ASSERT_TRUE(view.button(title)) << title;
        EXPECT_FALSE(view.button(title)->isEnabled()) << title;
    }
    EXPECT_TRUE(view.titleField()->isEnabled());
    model->setExporting(false);
    EXPECT_TRUE(view.button("Save PDF…")->isEnabled());
}

TEST(BugReportGathering, CopyMarkdownInTheWindowPutsTheReportsMarkdownOnTheClipboard) {
    Hub world("textRecognitionEnabled=false\nclustersEnabled=false\n");
    std::vector<PasteboardContent> written;
    HubServices services = world.services();
    // Records what would go to the clipboard. Services are handed over when the controller is
    // built, so the hub is made and started by hand here instead of by started().
    services.writePasteboard = [&](const PasteboardContent& content) { written.push_back(content); };
    world.hub = std::make_unique<AppController>(*world.settings, std::move(services));
    world.hub->start();
    // Waits until the new hub has applied an update before a capture is hung in it.
    ASSERT_TRUE(serveUntil([&] { return world.hub->appliedUpdates() > 0; }));
    const Lantern shot = world.hang("a.png");

    auto* view = qobject_cast<BugReportView*>(bugReportFeature(*world.hub).openReport({shot}));
    ASSERT_TRUE(view);
    auto* model = view->findChild<BugReportModel*>();
    ASSERT_TRUE(model);
    test::typeText(*view->titleField(), "Crash");
    view->button("Copy Markdown")->click();
    ASSERT_EQ(written.size(), 1u);
    EXPECT_TRUE(written[0].items.empty()) << "the text alone, no picture or file";
    // Shows that the button copies what the renderer makes of this model; the literal text in the
    // next check is needed as well, since this one would pass whatever the renderer wrote.
    EXPECT_EQ(written[0].text, BugReportMarkdown::render(model->makeReport(), model->labels()));
    EXPECT_TRUE(written[0].text->starts_with("# Crash\n\n## Steps\n\n### 1.\n\n![01.png](01.png)\n\n"));
    EXPECT_EQ(model->status(), "Markdown copied");
    view->close();
}

TEST(BugReportWindow, ALongStepHeaderIsCutRatherThanWideningTheForm) {
    test::ensureGuiApplication();
    HeldTimers timers;
    BugReportStep::Facts facts;
    facts.time = "9:05:07 AM";
    // Far wider than the form at its minimum width, so the header cannot fit uncut.
    facts.appName = std::string(400, 'W');
    auto* model = new BugReportModel({stepFor("/nowhere/a.png", 1, facts)}, heldPreparation(timers));
    BugReportView view(*model, {});
    model->setParent(&view);
    view.resize(BugReportView::minimumWidth, BugReportView::minimumHeight);
    // Widths are settled only once the view is shown and its pending events have run, so both must
    // come before the measuring.
    view.show();
    QCoreApplication::processEvents();
    auto* scroll = view.findChild<QScrollArea*>();
    ASSERT_TRUE(scroll && scroll->widget());
    // The form must fit its viewport, with nothing to scroll sideways. The window's own width is
    // checked too, because a long header could also stretch the window and so still fit.
    EXPECT_LE(scroll->widget()->width(), scroll->viewport()->width());
    EXPECT_EQ(view.width(), BugReportView::minimumWidth);
}
