// The river through the hub: the feature that follows the store, the window it opens, the search
// and the questions, and the actions of the cards and keys with what each failure tells.
#include "Orvane/Hub/HubFixture.h"

#include "Orvane/App/WindowRegistry.h"
#include "Orvane/Hub/PremiumState.h"
#include "Orvane/Preview/PreviewPanel.h"
#include "Orvane/Ask/AskAnswerCard.h"
#include "Orvane/Privacy/PrivacyLock.h"
#include "Orvane/River/RiverFeature.h"
#include "Orvane/River/RiverModel.h"
#include "Orvane/River/RiverView.h"
#include "Orvane/River/RiverWindow.h"
#include "Orvane/River/RiverWindowController.h"

#include <QAction>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QUrl>

#include <QScopeGuard>
#include <QScrollArea>
#include <QScrollBar>

#include <gtest/gtest.h>

#include <fstream>
#include <future>
#include <numeric>
#include <mutex>

#include <exiv2/exiv2.hpp>

using namespace orvane;
using namespace orvane::testing;

namespace {

struct RiverHub : Hub {
    explicit RiverHub(const std::string& ini = "capacity=5\ntextRecognitionEnabled=false\n") : Hub(ini) {
        settings->setScrubMetadata(false);
    }

    AppController& start() {
        store = std::make_shared<LanternStore>(
            repository, files,
            LanternStore::Configuration({folder / "Incoming"}, folder / "support" / "Pinned", PinnedPlacement::front,
                                        folder / "support" / "Archive"),
            clock);
        HubServices s = services();
        // Asked on a worker, as the real indexes are.
        s.searchLanterns = [this](const std::string& text, bool, const std::vector<LanternID>* among) {
            std::lock_guard lock(searching);
            searched.push_back(text);
            std::unordered_set<LanternID> found(recognised.begin(), recognised.end());
            if (!among) return found;
            // Those listed only, as the indexes answer.
            askedAbout.push_back(among->size());
            std::unordered_set<LanternID> listed;
            for (const auto& id : *among)
                if (found.contains(id)) listed.insert(id);
            return listed;
        };
        s.writePasteboard = [this](const PasteboardContent& content) { written.push_back(content); };
        s.revealFiles = [this](const std::vector<fs::path>& files) { revealed.push_back(files); };
        hub = std::make_unique<AppController>(*settings, std::move(s));
        hub->start();
        serveUntil([&] { return hub->appliedUpdates() > 0; });
        return *hub;
    }
    // Hangs the files one after another, a minute apart, and sends them down the river at once.
    std::vector<Lantern> drift(const std::vector<fs::path>& files) {
        std::vector<Lantern> drifted;
        for (const auto& file : files) {
            clock->advance(60);
            const std::size_t applied = hub->appliedUpdates();
            auto lantern = hub->hangCapture({file, LanternSource::screenshotFolder, CaptureOrigin::unknown(), std::nullopt, std::nullopt});
            EXPECT_TRUE(serveUntil([&] { return hub->appliedUpdates() > applied; }));
            drifted.push_back(*lantern);
        }
        std::vector<LanternID> ids;
        for (const auto& lantern : drifted) ids.push_back(lantern.id);
        store->takeDown(ids, RemovalDisposition::basket, false);
        EXPECT_EQ(store->sendToRiver(ids), static_cast<std::int64_t>(ids.size()));
        const std::size_t expected = hub->river()->lanterns.size() + ids.size();
        EXPECT_TRUE(serveUntil([&] { return hub->river()->lanterns.size() == expected; }));
        for (auto& lantern : drifted) lantern = *store->lantern(lantern.id);
        return drifted;
    }
    std::vector<Lantern> drift(const std::vector<std::string>& names) {
        std::vector<fs::path> files;
        for (const auto& name : names) files.push_back(writeImage(folder / "Incoming", name));
        return drift(files);
    }
    RiverModel& model() const { return hub->river()->window()->model(); }
    RiverWindowController& open() {
        hub->showRiver(std::nullopt);
        EXPECT_TRUE(hub->river()->window());
        return *hub->river()->window();
    }
    std::vector<std::string> shownNames() const {
        std::vector<std::string> out;
        for (const auto& id : model().order()) out.push_back(model().lantern(id)->fileURL.filename().string());
        return out;
    }
    std::unordered_set<LanternID> ids(const std::vector<Lantern>& lanterns, std::initializer_list<int> at) const {
        std::unordered_set<LanternID> out;
        for (int i : at) out.insert(lanterns[static_cast<std::size_t>(i)].id);
        return out;
    }
    // Types the query and waits for the indexes' answer to be shown.
    void search(const std::string& text) {
        model().setQuery(text);
        EXPECT_TRUE(serveUntil([&] { return !hub->river()->searchPending(); })) << text;
    }
    bool key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QKeyEvent event(QEvent::KeyPress, key, modifiers);
        return hub->river()->windowKey(event);
    }

    std::shared_ptr<FolderFileSystem> files = std::make_shared<FolderFileSystem>(folder / "Trash");
    // What the indexes answer and were asked; changed only while no search runs.
    std::mutex searching;
    std::vector<LanternID> recognised;
    std::vector<std::string> searched;
    // How many lanterns each ask named, when it named them.
    std::vector<std::size_t> askedAbout;
    std::vector<PasteboardContent> written;
    std::vector<std::vector<fs::path>> revealed;
};

// The display order newest first: the lantern drifted last shows first.
std::vector<Lantern> shownOrder(const RiverHub& h) {
    std::vector<Lantern> out;
    for (const auto& id : h.model().order()) out.push_back(*h.model().lantern(id));
    return out;
}

// Waits until released before it reads the river, as a year of river keeps a start reading.
class HeldRiverRepository final : public LanternRepository {
public:
    explicit HeldRiverRepository(std::shared_ptr<LanternRepository> inner) : inner_(std::move(inner)) {}
    std::vector<Lantern> loadAll() override { return inner_->loadAll(); }
    std::vector<Lantern> load(Part part) override {
        if (part == Part::river) released.wait();
        return inner_->load(part);
    }
    void save(const std::vector<Lantern>& lanterns, const std::vector<LanternID>& deleting) override {
        inner_->save(lanterns, deleting);
    }
    std::shared_future<void> released;

private:
    std::shared_ptr<LanternRepository> inner_;
};

} // namespace

TEST(River, TheStartShowsTheStripWhileTheRiverIsReadAndTrimsTheRiverOnceItIsIn) {
    RiverHub earlier("riverDays=90\ntextRecognitionEnabled=false\n");
    earlier.start();
    const auto old = earlier.drift(std::vector<std::string>{"old.png"});
    earlier.clock->advance(100 * 86400.0);
    const auto recent = earlier.drift(std::vector<std::string>{"recent.png"});
    const Lantern lit = earlier.hang("lit.png");
    earlier.hub.reset();

    Hub h("riverDays=90\ntextRecognitionEnabled=false\n");
    h.clock = earlier.clock;
    std::promise<void> release;
    auto held = std::make_shared<HeldRiverRepository>(earlier.repository);
    held->released = release.get_future().share();
    h.store = std::make_shared<LanternStore>(
        held, earlier.files,
        LanternStore::Configuration({earlier.folder / "Incoming"}, earlier.folder / "support" / "Pinned",
                                    PinnedPlacement::front, earlier.folder / "support" / "Archive"),
        h.clock);
    // Released before the hub ends, which waits for its workers, whatever the case found.
    auto releasing = qScopeGuard([&] { release.set_value(); });
    AppController& hub = h.make();
    hub.start();
    ASSERT_TRUE(serveUntil([&] { return hub.appliedUpdates() > 0; }));
    EXPECT_EQ(hub.lanterns().size(), 1u) << "the strip is up before the river is read";
    EXPECT_FALSE(hub.isRiverIn());
    releasing.dismiss();
    release.set_value();
    ASSERT_TRUE(serveUntil([&] { return hub.isRiverIn() && hub.river()->lanterns.size() == 1; }));
    // The river's trim waited for it: the capture past its days is gone, the recent one stays.
    EXPECT_EQ(hub.river()->lanterns.front().id, recent.front().id);
    EXPECT_FALSE(h.store->lantern(old.front().id));
    (void)lit;
}


TEST(River, OneWindowFollowsTheStoreAndTheStatusMenuOffersItOnlyWithCapturesOrTheRiverOn) {
    RiverHub h("capacity=5\ntextRecognitionEnabled=false\nriverEnabled=false\n");
    auto& hub = h.start();
    QObject parent;
    EXPECT_EQ(hub.river()->statusItem(&parent), nullptr) << "an empty river that is off";
    h.settings->setRiverEnabled(true);
    QAction* item = hub.river()->statusItem(&parent);
    ASSERT_TRUE(item);
    EXPECT_EQ(item->text(), "River…");
    h.settings->setRiverEnabled(false);
    h.drift(std::vector<std::string>{"a.png", "b.png"});
    ASSERT_TRUE(hub.river()->statusItem(&parent)) << "a river that holds captures, though off";

    RiverWindowController& window = h.open();
    EXPECT_EQ(h.shownNames(), (std::vector<std::string>{"b.png", "a.png"}));
    EXPECT_EQ(window.view().subtitleLabel().text(), "2 images");
    EXPECT_FALSE(window.view().banner().isHidden());
    EXPECT_TRUE(window.window().isVisible());
    hub.showRiver(std::nullopt);
    EXPECT_EQ(hub.river()->window(), &window) << "a second call raises the same window";

    // Turn On: the river is on and the window drops its banner.
    window.view().turnOnButton().click();
    EXPECT_TRUE(h.settings->riverEnabled());
    EXPECT_TRUE(window.view().banner().isHidden());
    EXPECT_EQ(window.view().subtitleLabel().text(), "2 images · each goes to the Trash after a year");

    // A capture that drifts down meanwhile reaches the open window with the store's update.
    h.drift(std::vector<std::string>{"c.png"});
    EXPECT_EQ(h.model().lanterns().size(), 3u);

    // Closing forgets the window and the question; the next call makes a new one.
    hub.river()->askedQuery = "what?";
    window.window().close();
    EXPECT_FALSE(hub.river()->askedQuery);
    ASSERT_TRUE(serveUntil([&] { return !hub.river()->window(); }));
    h.open();
    EXPECT_EQ(h.model().lanterns().size(), 3u);
}

TEST(River, ShowingALanternTheSearchHidesDropsTheSearchAndSelectsIt) {
    RiverHub h;
    auto& hub = h.start();
    const auto drifted = h.drift(std::vector<std::string>{"invoice.png", "holiday.png"});
    h.open();
    h.search("invoice");
    ASSERT_EQ(h.shownNames(), std::vector<std::string>{"invoice.png"});
    const LanternID holiday = drifted[1].id;
    hub.showRiver(holiday);
    EXPECT_EQ(h.model().query(), "");
    EXPECT_FALSE(h.model().matches());
    EXPECT_EQ(h.model().selection(), std::unordered_set<LanternID>{holiday});
    EXPECT_EQ(h.shownNames().size(), 2u);
    // An id the river does not hold only brings the window forward.
    hub.showRiver(LanternID::make());
    EXPECT_EQ(h.model().selection(), std::unordered_set<LanternID>{holiday});
    // Revealing a river lantern opens the river on it.
    h.model().setSelection({});
    hub.revealLantern(drifted[0].id);
    EXPECT_EQ(h.model().selection(), std::unordered_set<LanternID>{drifted[0].id});
}

TEST(River, TheSearchReadsDateWordsOnlyWithSmartTitlesAndNeverTellsWhatASealedCaptureHolds) {
    RiverHub h("capacity=5\ntextRecognitionEnabled=false\nsmartTitlesEnabled=false\n");
    auto& hub = h.start();
    const auto drifted = h.drift(std::vector<std::string>{"receipt.png", "secret.png", "yesterday notes.png"});
    const LanternID receipt = drifted[0].id, secret = drifted[1].id;
    h.store->markPrivate({secret}, true);
    ASSERT_TRUE(serveUntil([&] { return hub.river()->lanterns.size() == 3 && hub.river()->lanterns[1].isPrivate(); }));
    h.open();
    h.recognised = {receipt, secret};

    // A word recognised in the sealed capture leaves its card alone; its file name still finds it.
    h.search("total");
    EXPECT_EQ(h.shownNames(), std::vector<std::string>{"receipt.png"});
    h.recognised = {};
    h.search("SECRET");
    EXPECT_EQ(h.shownNames(), std::vector<std::string>{"secret.png"});

    // With smart titles off a date word is searched as text.
    h.searched.clear();
    h.search("yesterday");
    EXPECT_EQ(h.searched, std::vector<std::string>{"yesterday"});
    EXPECT_EQ(h.shownNames(), std::vector<std::string>{"yesterday notes.png"});
    // With them on it is the day before; nothing here was made then.
    h.settings->setSmartTitlesEnabled(true);
    h.search("");
    h.searched.clear();
    h.search("yesterday");
    EXPECT_TRUE(h.searched.empty());
    EXPECT_TRUE(h.shownNames().empty());
    EXPECT_EQ(h.model().query(), "yesterday");
    // Spaces alone search for nothing: every capture shows.
    h.search("   ");
    EXPECT_EQ(h.shownNames().size(), 3u);
}

// A year of river whose every capture holds the word typed: a key's answer is the newest page of
// matches, asked of the newest stretch of the river only, and older ones come as the window
// scrolls toward the end of its cards. A year of matches handed to the main thread at every key
// held it for tens of milliseconds at a time.
TEST(River, AKeyShowsTheNewestPageOfAYearOfMatchesAndOlderOnesComeAsTheWindowScrolls) {
    RiverHub h;
    constexpr int count = 10'000;
    std::vector<Lantern> year;
    h.clock->advance(400 * 86400.0);
    fs::create_directories(h.folder / "support" / "Archive");
    for (int i = 0; i < count; ++i) {
        Lantern lantern;
        lantern.id = LanternID::make();
        lantern.fileURL = h.folder / "support" / "Archive" / ("capture " + std::to_string(i) + ".png");
        lantern.state = LanternState::archived;
        lantern.createdAt = h.clock->now().adding(-3000.0 * (i + 1));
        lantern.extinguishedAt = lantern.createdAt;
        std::ofstream(lantern.fileURL) << "capture";
        year.push_back(lantern);
        h.recognised.push_back(lantern.id);
    }
    h.repository->save(year, {});
    auto& hub = h.start();
    ASSERT_TRUE(serveUntil([&] { return hub.isRiverIn() && hub.river()->lanterns.size() == count; }, 30'000))
        << hub.isRiverIn() << " " << hub.river()->lanterns.size() << " " << h.clock->now().secondsSince1970;
    RiverWindowController& window = h.open();
    ASSERT_EQ(h.model().order().size(), static_cast<std::size_t>(count));

    h.search("quarterly");
    const std::vector<LanternID> page = h.model().order();
    EXPECT_GE(page.size(), RiverFeature::matchesPage);
    EXPECT_LE(page.size(), 2 * std::size_t{1000}) << "the answer holds the newest matches, not the year's";
    for (std::size_t i = 0; i < std::min(page.size(), year.size()); ++i)
        ASSERT_EQ(page[i], year[i].id) << "the newest first, none left out, at " << i;
    {
        std::lock_guard lock(h.searching);
        ASSERT_FALSE(h.askedAbout.empty());
        EXPECT_LT(std::accumulate(h.askedAbout.begin(), h.askedAbout.end(), std::size_t{0}), std::size_t{count})
            << "the indexes were asked about the newest stretch only";
    }
    EXPECT_TRUE(h.model().moreMatches());

    // Scrolled to the end of its cards, the window asks for the next page, which follows on.
    QScrollBar& bar = *window.view().scrollArea().verticalScrollBar();
    ASSERT_TRUE(serveUntil([&] { return bar.maximum() > 0; }));
    bar.setValue(bar.maximum());
    ASSERT_TRUE(serveUntil([&] { return h.model().order().size() > page.size(); }));
    const auto& more = h.model().order();
    for (std::size_t i = 0; i < more.size(); ++i) ASSERT_EQ(more[i], year[i].id) << i;

    // Scrolled to the end again and again, the whole year comes, and then nothing more is asked.
    ASSERT_TRUE(serveUntil(
        [&] {
            bar.setValue(bar.maximum());
            return !h.model().moreMatches() && h.model().order().size() == static_cast<std::size_t>(count);
        },
        60'000));

    // A key typed since starts again from the newest.
    h.search("quarterly r");
    EXPECT_LE(h.model().order().size(), 2 * std::size_t{1000});
    EXPECT_EQ(h.model().order().front(), year.front().id);

    // A word on three captures of the year: none among the newest foretells few in the rest, which
    // one ask finds at once, the oldest too.
    {
        std::lock_guard lock(h.searching);
        h.recognised = {year[3].id, year[5000].id, year[count - 1].id};
    }
    h.search("zebra");
    EXPECT_EQ(h.model().order(), (std::vector<LanternID>{year[3].id, year[5000].id, year[count - 1].id}));
    EXPECT_FALSE(h.model().moreMatches());
}

TEST(River, AQuestionEditedByOneCharacterDropsItsCardAndALateAnswerIsIgnored) {
    RiverHub h;
    auto& hub = h.start();
    h.drift(std::vector<std::string>{"a.png"});
    h.open();
    h.model().setQuery("what was the total?");
    h.model().onSubmit(h.model().query());
    ASSERT_TRUE(serveUntil([&] { return h.model().askCard() && h.model().askCard()->phase != AskCard::Phase::working; }));
    EXPECT_EQ(h.model().askCard()->phase, AskCard::Phase::notFound);
    EXPECT_FALSE(hub.river()->window()->view().answerCard().isHidden());

    // Asked again, then edited before the answer arrives: the card goes and the answer is dropped.
    h.model().onSubmit(h.model().query());
    h.model().setQuery("what was the total");
    EXPECT_FALSE(h.model().askCard());
    EXPECT_FALSE(hub.river()->askedQuery);
    serveUntil([] { return false; }, 100);
    EXPECT_FALSE(h.model().askCard());
    // Text that reads as no question asks nothing.
    h.model().onSubmit("total");
    serveUntil([] { return false; }, 50);
    EXPECT_FALSE(h.model().askCard());
}

TEST(RiverActions, ClicksSelectByTheirModifiersAndTheKeysMoveByTheGridsColumns) {
    RiverHub h("capacity=12\ntextRecognitionEnabled=false\n");
    auto& hub = h.start();
    std::vector<std::string> names;
    for (int i = 0; i < 10; ++i) names.push_back("c" + std::to_string(i) + ".png");
    h.drift(names);
    h.open();
    const auto shown = shownOrder(h);
    const auto at = [&](std::initializer_list<int> i) { return h.ids(shown, i); };

    struct Click {
        std::unordered_set<LanternID> before;
        int clicked;
        Qt::KeyboardModifiers modifiers;
        std::unordered_set<LanternID> after;
    };
    const Click clicks[] = {
        {{}, 4, Qt::NoModifier, at({4})},
        {at({1, 8}), 4, Qt::ShiftModifier, at({1, 2, 3, 4})},        // from the first selected, the 9th dropped
        {{}, 4, Qt::ShiftModifier, at({4})},
        {at({4}), 4, Qt::ControlModifier, {}},
        {at({4}), 6, Qt::ControlModifier | Qt::ShiftModifier, at({4, 6})},
    };
    for (const auto& c : clicks) {
        h.model().setSelection(c.before);
        hub.river()->click(shown[static_cast<std::size_t>(c.clicked)].id, c.modifiers);
        EXPECT_EQ(h.model().selection(), c.after) << "click on " << c.clicked;
    }

    struct Move {
        double gridWidth;
        int key;
        int from, to;
    };
    const Move moves[] = {{0, Qt::Key_Down, 0, 1}, {330, Qt::Key_Down, 0, 2}, {329, Qt::Key_Down, 0, 1},
                          {330, Qt::Key_Up, 5, 3}, {0, Qt::Key_Right, 9, 9}, {0, Qt::Key_Left, 0, 0}};
    for (const auto& m : moves) {
        h.model().setGridWidth(m.gridWidth);
        h.model().setSelection(at({m.from}));
        EXPECT_TRUE(h.key(m.key));
        EXPECT_EQ(h.model().selection(), at({m.to})) << m.gridWidth << " " << m.from;
    }
    EXPECT_FALSE(h.key(Qt::Key_Down, Qt::ShiftModifier));
    EXPECT_FALSE(h.key(Qt::Key_Left, Qt::AltModifier));

    // Escape clears a selection the search hides; with nothing selected it and Return are declined.
    h.model().setSelection(at({9}));
    h.search("c1");
    ASSERT_EQ(h.model().order().size(), 1u);
    EXPECT_TRUE(h.key(Qt::Key_Escape));
    EXPECT_TRUE(h.model().selection().empty());
    EXPECT_FALSE(h.key(Qt::Key_Escape));
    EXPECT_FALSE(h.key(Qt::Key_Return));
    EXPECT_TRUE(h.key(Qt::Key_Space)) << "Space is the river's even with nothing to look at";
    EXPECT_FALSE(hub.previewPanel() && hub.previewPanel()->isVisible());
    const auto focus = h.model().focusSearch();
    EXPECT_TRUE(h.key(Qt::Key_F, Qt::ControlModifier));
    EXPECT_EQ(h.model().focusSearch(), focus + 1);
}

TEST(RiverActions, LightAgainOfThreeWhoseSecondFileIsGoneRestoresTwoWithOneAlertAndReturnDoesIt) {
    RiverHub h;
    auto& hub = h.start();
    const auto drifted = h.drift(std::vector<std::string>{"one.png", "two.png", "three.png"});
    h.open();
    fs::remove(drifted[1].fileURL);
    hub.lightAgain({drifted[0].id, drifted[1].id, drifted[2].id});
    EXPECT_EQ(h.alerts, std::vector<std::string>{"The file of this image is gone."});
    EXPECT_EQ(h.store->lantern(drifted[0].id)->state, LanternState::lit);
    EXPECT_EQ(h.store->lantern(drifted[2].id)->state, LanternState::lit);
    EXPECT_TRUE(h.errors.empty()) << "a missing file is what the message says";
    ASSERT_TRUE(serveUntil([&] { return h.model().lanterns().empty(); }));

    // Return lights the selected card again; its card leaves.
    const auto more = h.drift(std::vector<std::string>{"four.png"});
    ASSERT_TRUE(serveUntil([&] { return h.model().lanterns().size() == 1; }));
    h.model().setSelection({more[0].id});
    EXPECT_TRUE(h.key(Qt::Key_Return));
    ASSERT_TRUE(serveUntil([&] { return h.model().lanterns().empty(); }));
    EXPECT_EQ(h.store->lantern(more[0].id)->state, LanternState::lit);
}

TEST(RiverActions, TheMenuActsOnItsTargetsAndCopiesLeaveScrubbedWhereAsked) {
    RiverHub h;
    auto& hub = h.start();
    // A photo with a place and a camera in it, and a screenshot.
    const fs::path photoFile = h.folder / "Incoming" / "Photo.jpg";
    fs::create_directories(photoFile.parent_path());
    QImage picture(20, 10, QImage::Format_RGB32);
    picture.fill(Qt::red);
    picture.save(QString::fromStdString(photoFile.string()), "JPEG");
    auto meta = Exiv2::ImageFactory::open(photoFile.string());
    meta->readMetadata();
    Exiv2::ExifData exif;
    exif["Exif.Image.Make"] = "Canon";
    exif["Exif.GPSInfo.GPSLatitudeRef"] = "N";
    meta->setExifData(exif);
    meta->writeMetadata();
    const auto drifted = h.drift(std::vector<fs::path>{photoFile, h.writeImage(h.folder / "Incoming", "Shot.png")});
    const Lantern photo = drifted[0], shot = drifted[1];
    h.open();

    // A right click on an unselected card makes it the selection; the menu acts on it alone.
    h.model().setSelection({photo.id});
    auto menu = hub.river()->menu(shot.id);
    ASSERT_TRUE(menu);
    std::vector<QString> titles;
    for (QAction* action : menu->actions()) {
        if (!action->isSeparator()) titles.push_back(action->text());
        EXPECT_TRUE(action->isEnabled());
    }
    EXPECT_EQ(titles, (std::vector<QString>{"Light Again on Strip", "Preview", "Copy", "Show in Folder", "Move to Trash"}));
    EXPECT_EQ(h.model().selection(), std::unordered_set<LanternID>{shot.id});
    menu->actions()[3]->trigger(); // Copy
    ASSERT_EQ(h.written.size(), 1u);
    ASSERT_EQ(h.written.back().items.size(), 1u);
    EXPECT_TRUE(h.written.back().items[0].imageFile) << "one capture goes as a whole item";

    // Both selected: their files only, the photo's as a copy without its place once scrubbing is on.
    h.settings->setScrubMetadata(true);
    h.model().setSelection({photo.id, shot.id});
    EXPECT_TRUE(h.key(Qt::Key_C, Qt::ControlModifier));
    ASSERT_TRUE(serveUntil([&] { return h.written.size() == 2; }));
    const auto& items = h.written.back().items;
    ASSERT_EQ(items.size(), 2u);
    EXPECT_FALSE(items[0].imageFile);
    EXPECT_FALSE(items[1].imageFile);
    ASSERT_TRUE(items[1].fileURL);
    EXPECT_FALSE(fs::equivalent(*items[1].fileURL, h.store->lantern(photo.id)->fileURL)) << "not the photo itself";
    auto copied = Exiv2::ImageFactory::open(items[1].fileURL->string());
    copied->readMetadata();
    EXPECT_EQ(copied->exifData().findKey(Exiv2::ExifKey("Exif.GPSInfo.GPSLatitudeRef")), copied->exifData().end());

    // Show in Folder hands every target over at once.
    hub.river()->showInFolder({shot.id, photo.id});
    EXPECT_EQ(h.revealed, (std::vector<std::vector<fs::path>>{{shot.fileURL, photo.fileURL}}));
}

TEST(RiverActions, SealedCapturesLeaveByNoRoadBeforeTheOwnerConfirms) {
    RiverHub h;
    auto& hub = h.start();
    const auto drifted = h.drift(std::vector<std::string>{"private.png", "public.png"});
    const LanternID hidden = drifted[0].id;
    h.store->markPrivate({hidden}, true);
    ASSERT_TRUE(serveUntil([&] { return hub.river()->lanterns.size() == 2 && hub.river()->lanterns[1].isPrivate(); }));
    h.open();

    // A drag begun on it drags nothing and asks.
    EXPECT_TRUE(hub.river()->dragWriters(hidden, false).empty());
    EXPECT_EQ(h.ownerAsked.size(), 1u);
    EXPECT_TRUE(hub.river()->dragging.empty());
    h.answerOwner(false);
    // The file manager waits for the owner too; once confirmed it gets the file.
    hub.river()->showInFolder({hidden});
    EXPECT_TRUE(h.revealed.empty());
    ASSERT_EQ(h.ownerAsked.size(), 2u);
    h.answerOwner(true);
    EXPECT_EQ(h.revealed, (std::vector<std::vector<fs::path>>{{drifted[0].fileURL}}));
    // Open now: the drag hands it out.
    EXPECT_EQ(hub.river()->dragWriters(hidden, false).size(), 1u);
    EXPECT_EQ(hub.river()->dragging, std::vector<LanternID>{hidden});
    hub.river()->finishDrag(Qt::IgnoreAction, QPoint());
    EXPECT_TRUE(hub.river()->dragging.empty());
}

TEST(RiverActions, WhileLockedTheRiverOpensAfterTheOwnerAndGoesAwayWithTheNextLock) {
    RiverHub h("capacity=5\ntextRecognitionEnabled=false\nappLockEnabled=true\n");
    auto& hub = h.start();
    ASSERT_TRUE(hub.privacyLock().isLocked());
    hub.showRiver(std::nullopt);
    EXPECT_FALSE(hub.river()->window());
    ASSERT_EQ(h.ownerAsked, std::vector<std::string>{"unlock Orvane"});
    h.answerOwner(false);
    EXPECT_FALSE(hub.river()->window()) << "refused, nothing opens";
    hub.showRiver(std::nullopt);
    h.answerOwner(true);
    ASSERT_TRUE(hub.river()->window());
    const auto drifted = h.drift(std::vector<std::string>{"a.png"});

    // Locked again, the window goes away and a copy asks first; once confirmed it runs.
    hub.privacyLock().lock(LockTrigger::of(LockTrigger::Kind::manual));
    EXPECT_FALSE(hub.river()->window()->window().isVisible());
    hub.river()->copy({drifted[0].id});
    EXPECT_TRUE(h.written.empty());
    EXPECT_EQ(h.ownerAsked.size(), 3u);
    h.answerOwner(true);
    EXPECT_EQ(h.written.size(), 1u);
}

TEST(RiverActions, TwoSelectedCardsDragOutBothFilesAndTheDragsEndLetsThemGo) {
    RiverHub h;
    auto& hub = h.start();
    const auto drifted = h.drift(std::vector<std::string>{"first.png", "second.png"});
    h.open();
    h.model().setSelection({drifted[0].id, drifted[1].id});
    auto producers = hub.river()->dragWriters(drifted[0].id, false);
    ASSERT_EQ(producers.size(), 2u);
    EXPECT_EQ(hub.river()->dragging.size(), 2u);
    LanternDragData data(std::move(producers));
    ASSERT_TRUE(data.hasUrls());
    std::set<std::string> dragged;
    for (const QUrl& url : data.urls()) dragged.insert(url.toLocalFile().toStdString());
    EXPECT_EQ(dragged, (std::set<std::string>{drifted[0].fileURL.string(), drifted[1].fileURL.string()}));
    hub.river()->finishDrag(Qt::CopyAction, QPoint(-5000, -5000));
    EXPECT_TRUE(hub.river()->dragging.empty());
}

TEST(River, RetentionCountsFromTheCaptureSoOneMade100DaysAgoGoesAtTheNextTrimWithThreeMonths) {
    RiverHub h;
    auto& hub = h.start();
    h.settings->setRiverDays(90);
    // Made 100 days ago, it drifts in only now, with a fresh one.
    const Lantern old = h.hang("old.png");
    h.clock->advance(100 * 86400.0);
    h.store->takeDown({old.id}, RemovalDisposition::basket, false);
    ASSERT_EQ(h.store->sendToRiver({old.id}), 1);
    ASSERT_TRUE(serveUntil([&] { return hub.river()->lanterns.size() == 1; }));
    const auto fresh = h.drift(std::vector<std::string>{"fresh.png"});
    ASSERT_EQ(hub.river()->lanterns.size(), 2u);
    hub.trimRiver();
    ASSERT_TRUE(serveUntil([&] { return hub.river()->lanterns.size() == 1; }));
    EXPECT_FALSE(h.store->lantern(old.id));
    EXPECT_TRUE(h.store->lantern(fresh[0].id));
}
