// The basket panel through the hub: opened under the menu bar on the screen under the pointer,
// filled after every store update, the owner asked first while locked, and its four actions
// (restore, drift, empty, search) with what each failure tells.
#include "Orvane/Hub/HubFixture.h"

#include "Orvane/Hub/PrivacyState.h"
#include "Orvane/Privacy/PrivacyLock.h"
#include "Orvane/Veil/VeilPictures.h"

#include "Orvane/App/WindowRegistry.h"
#include "Orvane/Basket/BasketCard.h"
#include "Orvane/Basket/BasketChipButton.h"
#include "Orvane/Basket/BasketGrid.h"
#include "Orvane/Basket/BasketPanel.h"
#include "Orvane/Basket/BasketPanelController.h"
#include "Orvane/Basket/BasketView.h"
#include "Orvane/Strip/StripController.h"
#include "OrvaneSystem/Thumbnails/Thumbnailer.h"

#include <QToolButton>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

#include <gtest/gtest.h>

#include <QScrollArea>
#include <QScrollBar>

#include <condition_variable>
#include <mutex>
#include <set>

using namespace orvane;
using namespace orvane::testing;

namespace {

struct BasketHub : Hub {
    explicit BasketHub(const std::string& ini = "capacity=2\n") : Hub(ini) {}

    // The hub with the recognised-text search answering from `recognised`, the captures' folder its
    // own, and a river folder when asked.
    AppController& start(bool withRiver = false, const std::function<void(HubServices&)>& adjust = {}) {
        store = std::make_shared<LanternStore>(
            repository, files,
            LanternStore::Configuration({folder / "Incoming"}, folder / "support" / "Pinned", PinnedPlacement::front,
                                        withRiver ? std::optional<fs::path>(folder / "support" / "Archive") : std::nullopt),
            clock);
        HubServices s = services();
        // Asked on a worker, as the real index is.
        s.searchRecognizedText = [this](const std::string& text, const std::vector<LanternID>&) {
            std::lock_guard lock(searching);
            searched.push_back(text);
            return std::unordered_set<LanternID>(recognised.begin(), recognised.end());
        };
        if (adjust) adjust(s);
        hub = std::make_unique<AppController>(*settings, std::move(s));
        hub->start();
        serveUntil([&] { return hub->appliedUpdates() > 0; });
        return *hub;
    }
    // Hangs the captures one after another, a second apart, and waits until the strip holds what
    // its capacity allows and the rest is in the basket.
    void hangAll(const std::vector<std::string>& names) {
        const std::size_t before = hub->lanterns().size() + hub->basket().size();
        for (const auto& name : names) {
            clock->advance(1);
            hang(name);
        }
        const auto kept = static_cast<std::size_t>(hub->stripCapacity());
        const std::size_t total = before + names.size();
        EXPECT_TRUE(serveUntil([&] {
            return hub->lanterns().size() == std::min(total, kept) && hub->basket().size() == total - std::min(total, kept);
        }));
    }
    BasketPanelController* basket() const { return hub->windows().basket(); }
    bool shown() const { return basket() && basket()->isShown(); }
    std::vector<std::string> basketNames() const {
        std::vector<std::string> out;
        for (const auto& item : basket()->model().items()) out.push_back(item.lantern.fileURL.filename().string());
        return out;
    }
    std::vector<std::string> stripNames() const {
        std::vector<std::string> out;
        for (const auto& lantern : hub->lanterns()) out.push_back(lantern.fileURL.filename().string());
        return out;
    }

    std::shared_ptr<FolderFileSystem> files = std::make_shared<FolderFileSystem>(folder / "Trash");
    // What the recognised-text index answers, and what it was asked, behind `searching`.
    std::mutex searching;
    std::vector<LanternID> recognised;
    std::vector<std::string> searched;
    void answer(std::vector<LanternID> ids) {
        std::lock_guard lock(searching);
        recognised = std::move(ids);
    }
    std::vector<std::string> asked() {
        std::lock_guard lock(searching);
        return searched;
    }
};

} // namespace

TEST(Basket, OpensOnceUnderTheMenuBarWithEveryPutOutImageAndReopensOnANewSearch) {
    BasketHub h;
    auto& hub = h.start();
    h.hangAll({"1.png", "2.png", "3.png", "4.png", "5.png"});
    ASSERT_EQ(hub.basket().size(), 3u);
    EXPECT_TRUE(hub.stripIsFull());

    hub.showBasket("PNG");
    ASSERT_TRUE(serveUntil([&] { return h.shown(); }));
    BasketPanelController* basket = h.basket();
    // The 800 × 600 test screen: 760 wide, centred, 8 under the fallback menu bar; one day, one row.
    EXPECT_EQ(basket->panel().geometry(), QRect(20, 32, 760, 310));
    EXPECT_EQ(h.basketNames(), (std::vector<std::string>{"3.png", "2.png", "1.png"}));
    EXPECT_TRUE(basket->model().stripIsFull());
    EXPECT_EQ(basket->model().retentionDays(), 7);
    EXPECT_EQ(basket->model().query(), "PNG");
    EXPECT_TRUE(serveUntil([&] { return h.asked() == std::vector<std::string>{"PNG"}; }));
    EXPECT_TRUE(basket->model().leadsToRiver()) << "the river is on unless turned off";
    EXPECT_TRUE(basket->model().offersRiver());
    EXPECT_FALSE(basket->view().banner().isHidden());
    EXPECT_EQ(basket->view().grid().cards().size(), 3u);

    // Escape hides it; the next opening (from the status menu, with no search) shows the same panel.
    basket->model().onClose()();
    EXPECT_FALSE(h.shown());
    h.settings->setRiverEnabled(false);
    h.settings->setBasketDays(90);
    hub.showBasket("");
    ASSERT_TRUE(serveUntil([&] { return h.shown(); }));
    EXPECT_EQ(h.basket(), basket);
    EXPECT_EQ(basket->model().query(), "");
    EXPECT_FALSE(basket->model().textMatches());
    EXPECT_FALSE(basket->model().leadsToRiver());
    EXPECT_FALSE(basket->model().offersRiver()) << "no river images and the river off";
    EXPECT_EQ(basket->model().retentionDays(), 30);
    EXPECT_EQ(basket->view().subtitleText(), "3 images · each goes to the Trash after 30 days");

    // A capture that goes out meanwhile reaches the open panel with the store's update.
    h.hangAll({"6.png"});
    ASSERT_TRUE(serveUntil([&] { return basket->model().items().size() == 4; }));
    EXPECT_EQ(h.basketNames().front(), "4.png");
}

TEST(Basket, ThePanelShowsAtOnceAndItsPicturesComeFromWorkersNearestFirstOnlyForCardsInReach) {
    BasketHub h("capacity=1\n");
    h.start();
    std::vector<std::string> names;
    for (int i = 1; i <= 41; ++i) names.push_back("shot " + std::to_string(i) + ".png");
    for (const auto& name : names) h.pictureSizes[name] = {1920, 1080};
    h.hangAll(names);
    // The pictures wait behind a gate the test opens, as a slow decoder of real screenshots would.
    // The fake owns the gate with what it saw: a worker of the hub may still ask it after this case's
    // own variables are gone, since the hub outlives them.
    struct Gate {
        std::mutex mutex;
        std::condition_variable opened;
        bool shut = true;
        std::vector<std::string> madeFor;
        std::set<std::string> outside;
    };
    const auto gate = std::make_shared<Gate>();
    for (const auto& lantern : h.hub->basket()) gate->outside.insert(lantern.fileURL.filename().string());
    HubServices s = h.services();
    s.thumbnail = [gate, made = s.thumbnail](const fs::path& file, LanternKind kind, int size) {
        if (gate->outside.contains(file.filename().string())) {
            std::unique_lock lock(gate->mutex);
            gate->madeFor.push_back(file.filename().string());
            gate->opened.wait(lock, [&] { return !gate->shut; });
        }
        return made(file, kind, size);
    };
    const auto open = [gate] {
        std::lock_guard lock(gate->mutex);
        gate->shut = false;
        gate->opened.notify_all();
    };
    // However the case ends, the workers are let through before the hub waits for them.
    const std::shared_ptr<void> letThrough(nullptr, [open](void*) { open(); });
    h.hub.reset();
    h.hub = std::make_unique<AppController>(*h.settings, std::move(s));
    h.hub->start();
    ASSERT_TRUE(serveUntil([&] { return h.hub->basket().size() == 40; }));
    const auto asked = [gate] {
        std::lock_guard lock(gate->mutex);
        return gate->madeFor;
    };

    h.hub->showBasket("");
    // On screen in the same turn, every card with its file's icon while no picture is made.
    ASSERT_TRUE(h.shown());
    const auto& items = h.basket()->model().items();
    EXPECT_TRUE(std::ranges::none_of(items, [](const BasketModel::Item& item) { return item.thumbnail.has_value(); }));
    // Two workers take the two nearest cards: the first of the top row, most recently put out first.
    ASSERT_TRUE(serveUntil([&] { return asked().size() == 2; }));
    const auto firstTwo = asked();
    EXPECT_EQ(std::set<std::string>(firstTwo.begin(), firstTwo.end()),
              (std::set<std::string>{items[0].lantern.fileURL.filename().string(), items[1].lantern.fileURL.filename().string()}));
    open();
    ASSERT_TRUE(serveUntil([&] { return h.basket()->model().items().front().thumbnail.has_value(); }));
    BasketGrid& grid = h.basket()->view().grid();
    const auto pictured = [&](const LanternID& id) {
        return std::ranges::any_of(h.basket()->model().items(),
                                   [&](const BasketModel::Item& item) { return item.lantern.id == id && item.thumbnail; });
    };
    ASSERT_TRUE(serveUntil([&] {
        return std::ranges::all_of(grid.cards(), [&](const auto& card) { return pictured(card.first); });
    }));
    // The cards below reach have no picture made, and none was asked.
    const std::string last = items.back().lantern.fileURL.filename().string();
    EXPECT_LT(asked().size(), items.size());
    EXPECT_EQ(std::ranges::count(asked(), last), 0);

    // Scrolled to the end, the last cards are made and their pictures follow.
    QScrollBar* bar = h.basket()->view().scrollArea().verticalScrollBar();
    bar->setValue(bar->maximum());
    EXPECT_TRUE(serveUntil([&] { return h.basket()->model().items().back().thumbnail.has_value(); }));
    EXPECT_EQ(std::ranges::count(asked(), last), 1) << "asked once";
}

TEST(Basket, ScrolledThroughTheBasketKeepsThePicturesOfAFewScreensTheNewestFirstAndMakesThemAgainOnTheWayBack) {
    BasketHub h("capacity=1\n");
    auto& hub = h.start();
    std::vector<std::string> names;
    for (int i = 1; i <= 201; ++i) names.push_back("shot " + std::to_string(i) + ".png");
    for (const auto& name : names) h.pictureSizes[name] = {1920, 1080};
    h.hangAll(names);
    hub.showBasket("");
    ASSERT_TRUE(h.shown());
    BasketModel& model = h.basket()->model();
    const auto pictured = [&](std::size_t index) { return model.items()[index].thumbnail.has_value(); };
    ASSERT_TRUE(serveUntil([&] { return pictured(0); }));
    QScrollBar* bar = h.basket()->view().scrollArea().verticalScrollBar();
    const auto picturesMade = [&] {
        return std::ranges::count_if(model.items(), [](const BasketModel::Item& item) { return item.thumbnail.has_value(); });
    };
    std::size_t most = 0;
    for (int at = 0; at <= bar->maximum(); at += bar->pageStep()) {
        bar->setValue(at);
        serveUntil([] { return false; }, 30);
        most = std::max(most, static_cast<std::size_t>(picturesMade()));
        // 120 kept at most beside those in reach (some 30 on this screen), and the strip's own.
        EXPECT_LE(hub.thumbnails().size(), 160u) << at;
    }
    bar->setValue(bar->maximum());
    ASSERT_TRUE(serveUntil([&] { return pictured(model.items().size() - 1); }));
    EXPECT_GT(most, 20u) << "every screen had its pictures";
    EXPECT_LE(picturesMade(), 160) << "a few screens' worth, not the whole basket";
    // The oldest put out go first: the top of the basket, where it opens, keeps its pictures.
    EXPECT_TRUE(pictured(0));
    EXPECT_FALSE(pictured(145)) << "a card scrolled past lost its picture";
    bar->setValue(bar->maximum() * 145 / 200);
    EXPECT_TRUE(serveUntil([&] { return pictured(145); })) << "and has it again on the way back";
}

TEST(Basket, RestoringHangsTheImageAgainAndPutsOutTheStripsOldestOrSaysTheFileIsGone) {
    BasketHub h;
    auto& hub = h.start();
    h.hangAll({"1.png", "2.png", "3.png", "4.png"});
    hub.showBasket("");
    ASSERT_TRUE(serveUntil([&] { return h.shown(); }));
    const Date before = h.clock->now();
    h.clock->advance(10);
    const LanternID first = named(hub.basket().toVector(), "1.png").id;
    h.basket()->view().grid().card(first)->restoreButton().click();
    // The strip lists its oldest first: 3.png made room for 1.png, which hangs as the newest.
    ASSERT_TRUE(serveUntil([&] { return h.stripNames() == std::vector<std::string>{"4.png", "1.png"}; }));
    const auto restored = *h.store->lantern(first);
    EXPECT_EQ(restored.state, LanternState::lit);
    EXPECT_GT(restored.createdAt, before);
    EXPECT_FALSE(restored.extinguishedAt);
    // The panel follows with the store's next update.
    EXPECT_TRUE(serveUntil([&] { return h.basketNames() == std::vector<std::string>{"3.png", "2.png"}; }));
    EXPECT_TRUE(h.alerts.empty());

    // A file removed by hand: the one message, and the card leaves with the next update.
    const Lantern two = named(hub.basket().toVector(), "2.png");
    fs::remove(two.fileURL);
    h.basket()->model().onRestore()(two.id);
    EXPECT_EQ(h.alerts, std::vector<std::string>{"The file of this image is gone."});
    EXPECT_TRUE(h.errors.empty()) << "a missing file is what the message says";
    ASSERT_TRUE(serveUntil([&] { return h.basketNames() == std::vector<std::string>{"3.png"}; }));

    // Any other failure reads the same to the user; the log keeps its own words.
    h.basket()->model().onRestore()(first);
    EXPECT_EQ(h.alerts.size(), 2u);
    EXPECT_EQ(h.alerts.back(), "The file of this image is gone.");
    ASSERT_EQ(h.errors.size(), 1u);
    EXPECT_TRUE(h.errors.front().starts_with("Restoring from the basket failed: ")) << h.errors.front();
}

TEST(Basket, ADriftThatMovedNothingIsToldAndOneThatMovedPutsTheImageOnTheRiver) {
    {
        BasketHub h;
        auto& hub = h.start(/*withRiver=*/false);
        h.hangAll({"1.png", "2.png", "3.png"});
        hub.showBasket("");
        ASSERT_TRUE(serveUntil([&] { return h.shown(); }));
        const LanternID out = hub.basket().front().id;
        h.basket()->view().grid().card(out)->driftButton().click();
        EXPECT_EQ(h.alerts, std::vector<std::string>{"This image could not be moved to the river."});
        EXPECT_EQ(h.store->lantern(out)->state, LanternState::basket);
        EXPECT_EQ(h.errors.size(), 1u);
    }
    BasketHub h;
    auto& hub = h.start(/*withRiver=*/true);
    h.hangAll({"1.png", "2.png", "3.png"});
    hub.showBasket("");
    ASSERT_TRUE(serveUntil([&] { return h.shown(); }));
    const LanternID out = hub.basket().front().id;
    h.basket()->model().onDrift()(out);
    EXPECT_TRUE(h.alerts.empty());
    const auto drifted = *h.store->lantern(out);
    EXPECT_EQ(drifted.state, LanternState::archived);
    EXPECT_EQ(drifted.fileURL.parent_path(), h.folder / "support" / "Archive");
    ASSERT_TRUE(serveUntil([&] { return h.basket()->model().items().empty(); }));
    EXPECT_EQ(h.basket()->view().message().text(), "The basket is empty.");
}

TEST(Basket, EmptyingLeavesRefusedFilesInTheBasketAndNamesThemInTheLog) {
    BasketHub h("capacity=1\n");
    auto& hub = h.start();
    h.hangAll({"1.png", "2.png", "3.png"});
    hub.showBasket("");
    ASSERT_TRUE(serveUntil([&] { return h.shown(); }));
    const Lantern refused = named(hub.basket().toVector(), "1.png");
    h.files->refuseTrash.insert(refused.fileURL);
    h.basket()->model().onEmpty()(false);
    ASSERT_TRUE(serveUntil([&] { return h.basketNames() == std::vector<std::string>{"1.png"} && !h.errors.empty(); }));
    ASSERT_EQ(h.errors.size(), 1u);
    EXPECT_EQ(h.errors.front(), "Emptying the basket left these files in the basket: " + refused.fileURL.string());
    EXPECT_TRUE(h.alerts.empty());
}

TEST(Basket, TheSearchFindsFileNamesAndRecognisedTextButNeverTheTextOfASealedCapture) {
    BasketHub h("capacity=1\n");
    auto& hub = h.start();
    h.hangAll({"receipt.png", "secret.png", "plain.png", "top.png"});
    const auto basket = hub.basket().toVector();
    const LanternID secret = named(basket, "secret.png").id, plain = named(basket, "plain.png").id;
    h.store->markPrivate({secret}, true);
    ASSERT_TRUE(serveUntil([&] { return hub.lantern(secret) && hub.lantern(secret)->isPrivate(); }));
    h.answer({secret, plain});
    const auto matches = [&] { return h.basket()->model().textMatches(); };

    hub.showBasket("total");
    ASSERT_TRUE(serveUntil([&] { return h.shown(); }));
    // The index answers on a worker.
    ASSERT_TRUE(serveUntil([&] { return matches().has_value(); }));
    EXPECT_EQ(matches(), std::unordered_set<LanternID>{plain});
    std::vector<std::string> shown;
    for (const auto& item : h.basket()->model().visibleItems()) shown.push_back(item.lantern.fileURL.filename().string());
    EXPECT_EQ(shown, std::vector<std::string>{"plain.png"});

    // Its file name still finds it; and once private captures are open, its text does too.
    h.answer({});
    h.basket()->model().setQuery("SECRET");
    h.basket()->model().onQuery()("SECRET");
    ASSERT_TRUE(serveUntil([&] { return matches() && matches()->empty(); }));
    ASSERT_EQ(h.basket()->model().visibleItems().size(), 1u);
    EXPECT_EQ(h.basket()->model().visibleItems().front().lantern.id, secret);
    h.answer({secret, plain});
    hub.authenticate();
    h.answerOwner(true);
    h.basket()->model().onQuery()("total");
    EXPECT_TRUE(serveUntil([&] { return matches() == std::unordered_set<LanternID>{plain, secret}; }));
}

TEST(Basket, WhileLockedTheOwnerIsAskedFirstAndARefusalOpensNothing) {
    BasketHub h("capacity=1\nappLockEnabled=true\n");
    auto& hub = h.start();
    ASSERT_TRUE(hub.privacyLock().isLocked());
    hub.showBasket("");
    EXPECT_EQ(h.ownerAsked, std::vector<std::string>{"unlock Orvane"});
    EXPECT_FALSE(h.basket());
    hub.showBasket("");
    EXPECT_EQ(h.ownerAsked.size(), 1u) << "one question at a time";
    h.answerOwner(false);
    serveUntil([] { return false; }, 50);
    EXPECT_FALSE(h.basket());
    EXPECT_TRUE(hub.privacyLock().isLocked());

    hub.showBasket("again");
    h.answerOwner(true);
    ASSERT_TRUE(serveUntil([&] { return h.shown(); }));
    EXPECT_EQ(h.basket()->model().query(), "again");

    // Locking puts the open basket away.
    hub.privacyLock().lock(LockTrigger::of(LockTrigger::Kind::manual));
    EXPECT_FALSE(h.shown());
}

TEST(Basket, AStripThatStaysFullKeepsPicturesForTheStripAndAFewBasketCardsNotOnePerCapture) {
    // Every capture past the strip's capacity sends one to the basket; a day of them must not
    // hold a thumbnail and a veil for each in memory while the basket is closed.
    BasketHub h("capacity=3\n");
    auto& hub = h.start();
    std::vector<std::string> names;
    for (int i = 1; i <= 200; ++i) names.push_back("shot " + std::to_string(i) + ".png");
    for (const auto& name : names) h.pictureSizes[name] = {1920, 1080};
    h.hangAll(names);
    serveUntil([] { return false; }, 50);
    // The strip's own, and with the panel closed at most 40 of the basket's: the top it opens on.
    const std::size_t bound = 3 + 40;
    EXPECT_LE(hub.thumbnails().size(), bound);
    EXPECT_LE(hub.veilPictures().pictures().size(), bound);
    for (const auto& lantern : hub.lanterns()) EXPECT_TRUE(hub.thumbnails().contains(lantern.id)) << "the strip's own stay";
    for (std::size_t i = 0; i < 40; ++i) EXPECT_TRUE(hub.thumbnails().contains(hub.basket()[i].id)) << "the top stays";
}

TEST(Basket, AStripThatStaysFullHoldsAFewPicturesOfTheCapturesThatLeftNotOneForEach) {
    // The application's own thumbnailer makes the pictures, of screenshots whose strip-sized
    // picture is some half a megabyte. Whoever keeps them (the hub for the lanterns in reach, the
    // thumbnailer for those asked again), a day of captures past a full strip must not leave one
    // in memory for each.
    BasketHub h("capacity=3\n");
    const auto thumbnailer = std::make_shared<Thumbnailer>(h.folder / "Thumbnails");
    auto& hub = h.start(false, [thumbnailer](HubServices& s) {
        s.thumbnail = [thumbnailer](const fs::path& file, LanternKind kind, int size) {
            return thumbnailer->thumbnail(file, kind, size);
        };
        s.pixelSize = [](const fs::path& file) -> std::optional<std::pair<int, int>> {
            const auto size = Thumbnailer::pixelSize(file);
            if (!size) return std::nullopt;
            return std::pair(size->width(), size->height());
        };
    });
    h.captureSize = {800, 500};
    std::vector<std::string> names;
    for (int i = 1; i <= 150; ++i) names.push_back("Screenshot " + std::to_string(i) + ".png");
    h.hangAll(names);
    ASSERT_TRUE(serveUntil([&] {
        return std::ranges::all_of(hub.lanterns(), [&](const Lantern& l) { return hub.thumbnails().contains(l.id); });
    }));
    serveUntil([] { return false; }, 50);

    // The pictures held, each once however many hold it.
    std::set<qint64> held;
    qsizetype pictureBytes = 0;
    for (const auto& [id, thumbnail] : hub.thumbnails()) {
        held.insert(thumbnail.image.cacheKey());
        pictureBytes = std::max(pictureBytes, thumbnail.image.sizeInBytes());
    }
    const std::size_t hubs = held.size();
    for (const auto& [key, thumbnail] : thumbnailer->memory()) held.insert(thumbnail.image.cacheKey());
    ASSERT_GT(pictureBytes, 400'000) << "strip-sized pictures of screenshots";
    EXPECT_LE(hubs, 3u + 120u);
    // The hub's, and the few newest the thumbnailer's memory has room for.
    const auto cached = static_cast<std::size_t>(Thumbnailer::memoryByteLimit / pictureBytes);
    EXPECT_LE(held.size(), hubs + cached) << "of " << names.size() << " captures";
    EXPECT_LT(held.size(), names.size() / 2);
}

TEST(Basket, AShownStripThatStaysFullLetsGoOfThePicturesOfCapturesOutOfReachWhoeverDrewThem) {
    // A picture is shared by every copy of it: the hub's, the strip's cards and what their
    // renderer remembers of them, a card flying in, the basket's waiting update. Each one made is
    // kept here too, so that one held by anyone else is known by its data being shared. Hung in
    // rounds, the shown strip drawing and settling between them, as captures come in a day.
    std::mutex lock;
    std::vector<QImage> made;
    BasketHub h("capacity=4\n");
    auto& hub = h.start(false, [&](HubServices& s) {
        s.surface = std::make_unique<StripController>();
        s.thumbnail = [&](const fs::path&, LanternKind, int) -> std::optional<Thumbnail> {
            QImage image(64, 40, QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::darkCyan);
            std::lock_guard held(lock);
            made.push_back(image);
            return Thumbnail{image, QSize(1920, 1080), std::nullopt};
        };
    });
    hub.showStrip();
    const auto heldElsewhere = [&] {
        std::lock_guard held(lock);
        return std::ranges::count_if(made, [](const QImage& image) { return !image.isDetached(); });
    };
    // The strip's own, the 40 the closed basket opens on, and a few on their way.
    const std::ptrdiff_t bound = 4 + 40 + 8;
    int hung = 0;
    for (int round = 0; round < 8; ++round) {
        std::vector<std::string> names;
        for (int i = 0; i < 25; ++i) names.push_back("shot " + std::to_string(++hung) + ".png");
        for (const auto& name : names) h.pictureSizes[name] = {1920, 1080};
        h.hangAll(names);
        serveUntil([] { return false; }, 300);
        EXPECT_LE(heldElsewhere(), bound) << "after " << hung << " captures";
    }
    EXPECT_LE(hub.thumbnails().size(), 4u + 40u);
    EXPECT_LE(hub.veilPictures().pictures().size(), 4u + 40u);
    for (const auto& lantern : hub.lanterns()) EXPECT_TRUE(hub.thumbnails().contains(lantern.id)) << "the strip's own stay";
}

TEST(Basket, ACaptureBesideTenThousandInTheBasketReadsOnlyWhatCameAndWentNotTheWholeBasket) {
    // Every store update is applied on the main thread: its veils, pictures, analyses and search
    // must follow what the update changed, never walk or copy a basket of thousands.
    constexpr int seeded = 10'000;
    BasketHub h("capacity=2\n");
    const fs::path captures = h.folder / "support" / "Captures";
    const fs::path picture = h.writeImage(captures, "seed.png", {192, 108});
    std::vector<Lantern> basket;
    for (int i = 0; i < seeded; ++i) {
        Lantern lantern;
        lantern.id = LanternID::make();
        lantern.fileURL = captures / ("Screenshot " + std::to_string(i) + ".png");
        fs::create_hard_link(picture, lantern.fileURL);
        lantern.createdAt = h.clock->now().adding(-7200.0 - i);
        lantern.state = LanternState::basket;
        lantern.extinguishedAt = h.clock->now().adding(-60.0 - i);
        basket.push_back(std::move(lantern));
    }
    h.repository->save(basket, {});
    auto& hub = h.start();
    ASSERT_EQ(hub.basket().size(), static_cast<std::size_t>(seeded));
    // Two fill the strip; each after sends the strip's oldest to the basket.
    for (int i = 1; i <= 6; ++i) {
        h.clock->advance(1);
        const std::size_t readBefore = LanternList::lanternsRead();
        h.hang("shot " + std::to_string(i) + ".png");
        serveUntil([] { return false; }, 20);
        const std::size_t read = LanternList::lanternsRead() - readBefore;
        EXPECT_LT(read, 200u) << "capture " << i << " read " << read << " basket lanterns on the main thread";
    }
    EXPECT_EQ(hub.basket().size(), static_cast<std::size_t>(seeded + 4));
    EXPECT_EQ(hub.basket().front().fileURL.filename(), "shot 4.png");
}
