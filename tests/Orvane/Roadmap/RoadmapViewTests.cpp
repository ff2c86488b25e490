/*
 * Checks the roadmap window from the outside: what its labels and buttons show, what the model
 * holds, and what a fake service was sent. The fixture builds a model against that service. A test
 * opens a view over the model and runs the event loop through settle() until an expected state
 * appears, because replies arrive asynchronously. Canned answers are set with service.answer()
 * before the step that requests them. The last two tests need no service and check the rich text
 * and the interest lights on their own.
 */
#include "Orvane/Roadmap/RoadmapView.h"

#include "Orvane/Roadmap/RoadmapFeatureRow.h"
#include "Orvane/Roadmap/RoadmapHeat.h"
#include "Orvane/Roadmap/RoadmapModel.h"
#include "Orvane/Roadmap/RoadmapRichText.h"
#include "Orvane/Roadmap/RoadmapSuggestView.h"
#include "Orvane/WidgetApplication.h"
#include "OrvaneCore/Support/Json.h"
#include "Support/FakeRoadmapService.h"
#include "Support/ServeUntil.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace orvane;
using Failure = RoadmapClient::Failure;
using orvane::test::FakeRoadmapService;
using orvane::test::serveUntil;

namespace {

// Visibility is asked relative to root, so this also works on a view that was never shown. Labels
// hidden themselves or inside a hidden parent are left out.
QStringList labelTexts(const QWidget& root) {
    QStringList out;
    for (const QLabel* label : root.findChildren<QLabel*>())
        if (label->isVisibleTo(&root) && !label->text().isEmpty()) out << label->text();
    return out;
}

// Matches part of a single label, so a phrase inside longer text is found but one split over two
// labels is not.
bool showsText(const QWidget& root, const QString& text) {
    for (const QString& shown : labelTexts(root))
        if (shown.contains(text)) return true;
    return false;
}

// Goes through all the widgets of that name instead of taking the first, since a hidden one may
// share the name with the one on show. Returns null when none is visible.
template <class T = QWidget> T* named(const QWidget& root, const QString& name) {
    for (T* widget : root.findChildren<T*>(name))
        if (widget->isVisibleTo(&root)) return widget;
    return nullptr;
}

// Null has two meanings here: no visible row has exactly this title, or the row has no vote
// button. A test that expects null should first wait until the rows are loaded.
QAbstractButton* voteButtonOf(const QWidget& root, const QString& title) {
    for (auto* row : root.findChildren<RoadmapFeatureRow*>()) {
        if (!row->isVisibleTo(&root)) continue;
        auto* label = row->findChild<QLabel*>("RoadmapFeatureTitle");
        if (label && label->text() == title) return row->voteButton();
    }
    return nullptr;
}

struct RoadmapViewTest : ::testing::Test {
    RoadmapViewTest() {
        // Qt needs an application object before the first widget is made. The service is a member,
        // so it already exists when its address is read on the next line.
        orvane::testing::ensureWidgetApplication();
        model = std::make_unique<RoadmapModel>(RoadmapClient(QUrl(QString::fromStdString(service.address())), "k", "en"),
                                               [](const QUrl&) {});
    }

    // The view keeps working on the fixture's model, so it must be destroyed first. A local in the
    // test body is, because the fixture outlives the body.
    std::unique_ptr<RoadmapView> show() {
        auto view = std::make_unique<RoadmapView>(*model);
        view->resize(600, 900);
        view->show();
        return view;
    }
    bool settle(const std::function<bool()>& condition) { return serveUntil(condition, 20000); }

    // Declared before the model so that it is destroyed after it.
    FakeRoadmapService service;
    // Held by pointer because it can only be built in the constructor's body, once the application
    // exists.
    std::unique_ptr<RoadmapModel> model;
};

} // namespace

TEST_F(RoadmapViewTest, TheRoadmapShowsItsSectionsAndAVoteShowsAtOnceAndIsUndoneWhenVotingHasClosed) {
    auto view = show();
    // No events have been run since show(), so the reply cannot have been handled yet and the
    // loading state is still there to see.
    EXPECT_TRUE(named(*view, "RoadmapLoading")) << "a first load shows its progress";
    EXPECT_FALSE(view->findChild<QToolButton*>("RoadmapReload")->isEnabled());
    ASSERT_TRUE(settle([&] { return showsText(*view, "Planned"); }));
    EXPECT_TRUE(view->findChild<QToolButton*>("RoadmapReload")->isEnabled());
    for (const char* text : {"Planned", "Recently Shipped", "Sticky Notes Beside Captures", "Planned for 3.0", "Shipped in 2.0"})
        EXPECT_TRUE(showsText(*view, text)) << text;
    EXPECT_EQ(voteButtonOf(*view, "Dark Strip"), nullptr) << "a shipped feature nobody here voted for takes no vote";

    QAbstractButton* vote = voteButtonOf(*view, "Sticky Notes Beside Captures");
    ASSERT_TRUE(vote);
    EXPECT_EQ(vote->text(), "Vote");
    vote->click();
    // The button is looked up again instead of reusing the old pointer, so the test does not
    // depend on the row surviving the update.
    ASSERT_TRUE(settle([&] { return model->pendingVotes().empty() && voteButtonOf(*view, "Sticky Notes Beside Captures"); }));
    EXPECT_EQ(voteButtonOf(*view, "Sticky Notes Beside Captures")->text(), "Voted");
    // Compared as parsed JSON, so the order of the keys does not matter. That the vote is the
    // latest request also shows no reload has followed it so far, unlike the refused vote below.
    EXPECT_EQ(*json::parse(service.requests().back().body),
              (json::Json{{"feature", 42}, {"vote", true}, {"key", "k"}, {"language", "en"}}));

    service.answer("/roadmap/vote", 409, "{}");
    voteButtonOf(*view, "Faster Search")->click();
    ASSERT_TRUE(settle([&] { return model->pendingVotes().empty() && showsText(*view, "Voting has closed for this feature."); }));
    // The notice and the reloaded rows need not appear together, so the row is waited for
    // separately before its text is read.
    ASSERT_TRUE(settle([&] { return voteButtonOf(*view, "Faster Search") != nullptr; }));
    EXPECT_EQ(voteButtonOf(*view, "Faster Search")->text(), "Vote");
    EXPECT_EQ(service.requests().back().path, "/roadmap") << "a closed vote reloads the roadmap";
}

TEST_F(RoadmapViewTest, ARowWithADescriptionOpensAndClosesOnAClickAndOneWithoutDoesNothing) {
    auto view = show();
    ASSERT_TRUE(settle([&] { return showsText(*view, "Sticky Notes Beside Captures"); }));
    auto clickTitle = [&](const QString& title) {
        for (auto* label : view->findChildren<QLabel*>("RoadmapFeatureTitle"))
            if (label->isVisibleTo(view.get()) && label->text() == title) {
                // The events go straight to the label's parent, the widget expected to handle the
                // click, with a position in its own coordinates.
                QWidget* column = label->parentWidget();
                const QPointF at(2, 2);
                QMouseEvent press(QEvent::MouseButtonPress, at, column->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
                // For a release, the button that changed is the left one while the set still held
                // is empty, hence NoButton.
                QMouseEvent release(QEvent::MouseButtonRelease, at, column->mapToGlobal(at), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
                QApplication::sendEvent(column, &press);
                QApplication::sendEvent(column, &release);
                // Stops here because the click may rebuild the rows, and the remaining pointers in
                // the list could then be stale.
                return;
            }
        ADD_FAILURE() << title.toStdString();
    };
    clickTitle("Sticky Notes Beside Captures");
    ASSERT_TRUE(settle([&] { return showsText(*view, "stays with it"); }));
    // 42 is the id of "Sticky Notes Beside Captures", the same one the vote test finds in its
    // request.
    EXPECT_EQ(model->expanded(), std::set<std::int64_t>{42});
    clickTitle("Faster Search");
    EXPECT_EQ(model->expanded(), std::set<std::int64_t>{42}) << "an empty description opens nothing";
    clickTitle("Sticky Notes Beside Captures");
    ASSERT_TRUE(settle([&] { return !showsText(*view, "stays with it"); }));
}

TEST_F(RoadmapViewTest, FailuresShowAsTheFailureViewOrAsANoticeOverContentThatStays) {
    // Set before the view exists, so that the very first load is refused and there is no earlier
    // content to keep.
    service.answer("/roadmap", 403, "{}");
    {
        auto view = show();
        ASSERT_TRUE(settle([&] { return named(*view, "RoadmapFailure") != nullptr; }));
        EXPECT_TRUE(named(*view, "RoadmapWarningSymbol"));
        EXPECT_EQ(named(*view, "RoadmapTryAgain"), nullptr) << "a refusal offers no retry";
    }
    service.answer("/roadmap", 200, FakeRoadmapService::samplePayload);
    // Nothing clicks reload here: opening a new view on the same model is expected to load again
    // after the refusal.
    auto view = show();
    ASSERT_TRUE(settle([&] { return showsText(*view, "Sticky Notes Beside Captures"); }));
    // From here on requests fail to connect, which is a different failure from the 403 answer
    // above.
    service.stop();
    view->findChild<QToolButton*>("RoadmapReload")->click();
    ASSERT_TRUE(settle([&] { return named(*view, "RoadmapNotice") != nullptr; }));
    EXPECT_TRUE(showsText(*view, "Couldn’t reach Orvane’s server. Check your connection and try again."));
    EXPECT_TRUE(showsText(*view, "Sticky Notes Beside Captures")) << "the content stays under the notice";
    model->setTab(RoadmapModel::Tab::suggest);
    ASSERT_TRUE(settle([&] { return named(*view, "RoadmapSuggestView") != nullptr; }));
    EXPECT_TRUE(named(*view, "RoadmapNotice")) << "the notice stands above every tab";

    RoadmapModel fresh(RoadmapClient(QUrl(QString::fromStdString(service.address())), "k", "en"), {});
    // Never shown, which is fine because named() asks for visibility relative to this view. With
    // nothing loaded, the same lost connection fills the view and offers a retry.
    RoadmapView nothingLoaded(fresh);
    ASSERT_TRUE(settle([&] { return named(nothingLoaded, "RoadmapTryAgain") != nullptr; }));
    EXPECT_TRUE(named(nothingLoaded, "RoadmapOfflineSymbol"));
}

TEST_F(RoadmapViewTest, TheSuggestFormCountsScalarsSendsWithCtrlReturnAndListsWhatWasSent) {
    // The four suggestions give one badge case each: linked with a feature, linked without one,
    // pending and declined. Only the first has a reply, and one suggestion is left so that the
    // form can still send.
    service.answer("/roadmap", 200,
                   R"({"features":[],"posts":[],"suggestions":[
                       {"id":1,"text":"A","state":"linked","feature":{"id":4,"title":"Tabs"},"reply":"Coming in 3.0","at":0},
                       {"id":2,"text":"B","state":"linked","at":0},
                       {"id":3,"text":"C","state":"pending","at":0},
                       {"id":4,"text":"D","state":"declined","at":0}],"suggestionsLeft":1})");
    model->setTab(RoadmapModel::Tab::suggest);
    auto view = show();
    ASSERT_TRUE(settle([&] { return named(*view, "RoadmapSuggestView") != nullptr; }));
    QStringList badges;
    for (auto* badge : view->findChildren<QLabel*>("RoadmapSuggestionBadge")) badges << badge->text();
    EXPECT_EQ(badges, (QStringList{"On the roadmap: Tabs", "On the roadmap", "Received", "Not planned for now"}));
    EXPECT_EQ(view->findChildren<QLabel*>("RoadmapSuggestionReply").size(), 1);

    auto* editor = view->findChild<QPlainTextEdit*>("RoadmapDraft");
    auto* send = view->findChild<QPushButton*>("RoadmapSend");
    auto* counter = view->findChild<QLabel*>("RoadmapCounter");
    // None of these can be sent. Spaces and line breaks at the ends are not counted, so the third
    // draft counts 9 of its 13 characters, which is too few, and 1001 is one too many. The flag is
    // four UTF-16 units but two Unicode scalars, so it counts 2.
    const std::pair<QString, QString> drafts[] = {
        {"", "0/1000"}, {" \n  \n", "0/1000"}, {"  123456789  ", "9/1000"}, {QString(1001, 'x'), "1001/1000"},
        {QString::fromUtf8("\U0001F1EB\U0001F1F7"), "2/1000"}};
    for (const auto& [draft, count] : drafts) {
        editor->setPlainText(draft);
        EXPECT_EQ(counter->text(), count);
        EXPECT_FALSE(send->isEnabled()) << count.toStdString();
    }
    // Puts the model in the state after a finished send, without a request, so that the next edit
    // can be seen to leave it.
    model->setSent(true);
    editor->setPlainText("Let captures carry a short note");
    EXPECT_FALSE(model->sent()) << "typing starts a new suggestion";
    EXPECT_TRUE(send->isEnabled());
    // Without this tick the request body checked below carries only the text, key and language.
    view->findChild<QCheckBox*>("RoadmapIncludeVersion")->setChecked(false);

    auto ctrlReturn = [&] {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::ControlModifier);
        QApplication::sendEvent(editor, &press);
    };
    // Nine characters, as in the draft above that could not be sent. It is set through the model,
    // and the check on the editor's text shows that the field follows.
    model->setDraft("too short");
    ctrlReturn();
    EXPECT_FALSE(model->sending()) << "Ctrl+Return sends only what Send would";
    EXPECT_EQ(editor->toPlainText(), "too short") << "and never breaks the line";
    editor->setPlainText("Let captures carry a short note");
    ctrlReturn();
    ASSERT_TRUE(settle([&] { return model->sent() && !model->sending(); }));
    const auto& requests = service.requests();
    // Searched for by path because another request may follow the suggestion, so the last one is
    // not certain to be it.
    const auto sent = std::find_if(requests.begin(), requests.end(), [](const auto& r) { return r.path == "/roadmap/suggest"; });
    ASSERT_NE(sent, requests.end());
    EXPECT_EQ(*json::parse(sent->body), (json::Json{{"text", "Let captures carry a short note"}, {"key", "k"}, {"language", "en"}}));
    ASSERT_TRUE(settle([&] { return named(*view, "RoadmapThanks") != nullptr; }));
    EXPECT_EQ(editor->toPlainText(), "");
    EXPECT_EQ(counter->text(), "0/1000");
}

TEST(RoadmapRichText, BulletsBecomeRowsAfterADotAndTheServicesTextIsAlwaysEscaped) {
    orvane::testing::ensureWidgetApplication();
    // Four lines give four text blocks, two of them with a bullet label beside them. The heading
    // mark stays as plain text, and the tag in the input is escaped while the double asterisks
    // become real bold.
    RoadmapRichText text("- a\n- b\n# heading\n<b>not bold</b> **bold**", 12);
    QStringList bullets, blocks;
    for (auto* label : text.findChildren<QLabel*>()) {
        if (label->text() == QString::fromUtf8("\u2022")) bullets << label->text();
        else blocks << label->text();
    }
    EXPECT_EQ(bullets.size(), 2);
    ASSERT_EQ(blocks.size(), 4);
    EXPECT_TRUE(blocks[2].contains("# heading"));
    EXPECT_TRUE(blocks[3].contains("&lt;b&gt;not bold&lt;/b&gt; <b>bold</b>")) << blocks[3].toStdString();
    // openLink() reports false for a scheme it does not open.
    EXPECT_FALSE(RoadmapRichText::openLink("file:///etc/passwd"));
    EXPECT_FALSE(RoadmapRichText::openLink("javascript:alert(1)"));
}

TEST(RoadmapHeat, ThreeLightsAtMostTheTooltipAtThreeAndTheNumberItselfInTheName) {
    orvane::testing::ensureWidgetApplication();
    struct Case {
        std::int64_t heat;
        int lit;
        const char* tip;
    };
    // The lights stay within 0 and 3, so -1 lights none and 5 lights three. The accessible name
    // keeps the raw number and reads "Interest: 5 of 3" for the last case.
    for (const Case& c : {Case{-1, 0, "Some interest"}, Case{0, 0, "Some interest"}, Case{1, 1, "Some interest"},
                          Case{2, 2, "Some interest"}, Case{3, 3, "Much requested"}, Case{5, 3, "Much requested"}}) {
        const RoadmapHeat heat(c.heat);
        EXPECT_EQ(RoadmapHeat::litLights(c.heat), c.lit) << c.heat;
        EXPECT_EQ(heat.toolTip(), c.tip) << c.heat;
        EXPECT_EQ(heat.accessibleName(), QString("Interest: %1 of 3").arg(c.heat));
    }
}
