/*
 * Runs ClipboardWatcher against fake clipboards, a fake front application and a clock set by hand,
 * and checks which texts and images it hands out. Most tests put flavours on FakePasteboard, poll
 * once, run the event loop until the read is over and then drain one of the watcher's two streams.
 * FakePasteboard makes a copy known by its change count, while AnnouncingPasteboard hands each
 * change to a waiting thread. SlowToListenPasteboard covers the time between the two, when
 * announcements are asked for but not yet set up.
 */
#include "OrvaneSystem/Clipboard/ClipboardWatcher.h"

#include "OrvaneCore/Clipboard/ClipText.h"
#include "OrvaneCore/Support/UnicodeText.h"

#include "GuiApplication.h"
#include "Support/ScratchFolder.h"

#include <QBuffer>
#include <QImage>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <fstream>
#include <functional>
#include <mutex>
#include <map>

using namespace orvane;
namespace fs = std::filesystem;

namespace {

// Read on the watcher's reading thread; the test changes it only while no read is under way.
class FakePasteboard final : public Pasteboard {
public:
    std::int64_t changeCount() const override { return count; }
    std::vector<std::string> types() override {
        if (holdTypes) holdTypes();
        std::vector<std::string> out;
        for (const auto& [type, data] : items) out.push_back(type);
        return out;
    }
    // Hands over at most limit bytes but reports the full size, so a cut flavour can be told from
    // a whole one: 10 bytes under a limit of 4 give 4 bytes and an offered size of 10.
    std::optional<PasteboardBytes> data(const std::string& type, std::size_t limit) override {
        const auto it = items.find(type);
        if (it == items.end()) return std::nullopt;
        return PasteboardBytes{it->second.left(qsizetype(limit)), std::uint64_t(it->second.size())};
    }
    // The cut counts bytes and may fall inside a UTF-8 character, so the bytes given are not
    // always valid text.
    std::optional<PasteboardText> string(std::size_t limit) override {
        const auto text = data("text/plain", limit);
        if (!text) return std::nullopt;
        return PasteboardText{text->bytes.toStdString(), text->offeredSize, text->offeredSize > limit};
    }
    std::vector<fs::path> fileURLs() override { return files; }

    void copy(std::map<std::string, QByteArray> flavours, std::vector<fs::path> urls = {}) {
        items = std::move(flavours);
        files = std::move(urls);
        // A copy of files also lists the type for them, with empty data, since the paths
        // themselves come from fileURLs().
        if (!files.empty()) items["text/uri-list"] = QByteArray();
        // Raised last, once the new contents are in place, because a changed count is what makes a
        // poll start a read.
        ++count;
    }

    std::int64_t count = 7;
    std::map<std::string, QByteArray> items;
    std::vector<fs::path> files;
    // Runs on the reading thread before the types are given: an owner taking its time.
    std::function<void()> holdTypes;
};

class FakeFront final : public FrontApplication {
public:
    std::optional<std::string> frontmost() override { return app; }
    void observeActivations(std::function<void(std::optional<std::string>)> h) override { handler = std::move(h); }
    // The new application is stored before the handler runs, so frontmost() already agrees with
    // what the handler is told.
    void activate(std::optional<std::string> next) {
        app = next;
        if (handler) handler(next);
    }
    std::optional<std::string> app = "org.gnome.TextEditor";
    // There is room for one handler: a later registration replaces the earlier one.
    std::function<void(std::optional<std::string>)> handler;
};

class SettableClock final : public Clock {
public:
    Date now() const override { return at; }
    // Starts at the real time, since the files the tests write carry real times too, and then
    // stands still until a test moves it.
    Date at{double(::time(nullptr))};
};

// Encodes a one-coloured picture in memory. The format can be chosen so that a very large picture
// may use one byte for each pixel instead of four.
QByteArray png(int width, int height, QColor color, QImage::Format format = QImage::Format_RGB32) {
    QImage image(width, height, format);
    image.fill(color);
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return data;
}

class WatcherTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A failure here ends SetUp and skips the test body, which would otherwise use a watcher
        // that was never made.
        ASSERT_TRUE(orvane::testing::guiApplication());
        ClipboardWatcher::Configuration configuration;
        configuration.captureImages = configuration.captureText = configuration.captureLinks = true;
        // The folder is not created here; the watcher has to make it, and a test below checks the
        // permissions it gets.
        configuration.imageDirectory = folder / "data/Orvane/Clipboard";
        ClipboardWatcher::Environment environment;
        environment.mouseLocation = [] { return CaptureOrigin::Cursor{12, 34}; };
        // Reads the fixture's flag at each call, so a test can switch secure input on after the
        // watcher has started.
        environment.secureInputActive = [this] { return secureInput; };
        environment.clock = clock;
        watcher = std::make_unique<ClipboardWatcher>(pasteboard, front, configuration, environment);
        watcher->setOnIgnored([this] { ++ignored; });
        watcher->start();
    }

    // Polls once and waits for the read of the clipboard it started.
    void poll() {
        watcher->poll();
        // Goes on as soon as the read is over; the 15 seconds are an upper bound for a slow
        // machine.
        orvane::testing::processEventsUntil([&] { return !watcher->isReading(); }, 15000);
    }
    // Polls once and lets the read, conversions and writes on other threads come back.
    std::vector<CaptureEvent> images(std::size_t expected) {
        // The read is over after this, but pictures may still be converted and written on other
        // threads, so the stream is drained again and again until enough have come. Events beyond
        // the expected number that are already there are returned too, which lets the size checks
        // notice duplicates.
        poll();
        std::vector<CaptureEvent> out;
        orvane::testing::processEventsUntil([&] {
            while (auto e = watcher->images().tryNext()) out.push_back(*e);
            return out.size() >= expected;
        }, expected ? 15000 : 300);
        return out;
    }
    std::vector<ClipboardWatcher::CopiedText> texts(std::size_t expected) {
        poll();
        std::vector<ClipboardWatcher::CopiedText> out;
        orvane::testing::processEventsUntil([&] {
            while (auto t = watcher->texts().tryNext()) out.push_back(*t);
            return out.size() >= expected;
        }, expected ? 15000 : 300);
        return out;
    }

    fs::path freshImageFile(const std::string& name) {
        fs::create_directories(folder / "shots");
        const fs::path file = folder / "shots" / name;
        const QByteArray data = png(4, 4, Qt::red);
        // The temporary stream closes at the end of this statement, so the file is complete before
        // its path is handed to anyone.
        std::ofstream(file, std::ios::binary).write(data.constData(), data.size());
        return file;
    }

    orvane::testing::ScratchFolder folder;
    std::shared_ptr<FakePasteboard> pasteboard = std::make_shared<FakePasteboard>();
    std::shared_ptr<FakeFront> front = std::make_shared<FakeFront>();
    std::shared_ptr<SettableClock> clock = std::make_shared<SettableClock>();
    // Declared after the folder and the fakes, so it is destroyed before they are and the folder
    // outlasts it.
    std::unique_ptr<ClipboardWatcher> watcher;
    bool secureInput = false;
    int ignored = 0;
};

} // namespace

TEST_F(WatcherTest, TextsAreTakenOnceAndOwnCopiesNever) {
    pasteboard->copy({{"text/plain", "before start"}});
    // SetUp has already started the watcher, so it is started anew to make this copy older than
    // its start.
    watcher->stop();
    watcher->start();
    EXPECT_TRUE(texts(0).empty()); // copied before the watcher started
    pasteboard->copy({{"text/plain", " hello "}});
    const auto got = texts(1);
    ASSERT_EQ(got.size(), 1u);
    // The blanks around the text are kept: a copied text is handed on as it was.
    EXPECT_EQ(got[0], (ClipboardWatcher::CopiedText{" hello ", "org.gnome.TextEditor", std::nullopt, std::nullopt,
                                                     ClipTextKind::text}));
    EXPECT_TRUE(texts(0).empty()); // no change, nothing new

    // The marker type is enough with empty data; neither the text nor the picture beside it is
    // taken.
    pasteboard->copy({{"text/plain", "ours"}, {"mellix.own", ""}, {"image/png", png(2, 2, Qt::blue)}});
    EXPECT_TRUE(texts(0).empty());
    EXPECT_TRUE(images(0).empty());
}

TEST_F(WatcherTest, SecretsCallOnIgnoredAndPausesDoNot) {
    pasteboard->copy({{"text/plain", "hunter2"}, {"org.nspasteboard.ConcealedType", ""}});
    EXPECT_TRUE(texts(0).empty());
    EXPECT_EQ(ignored, 1);

    auto configuration = watcher->configuration();
    // The pause ends a minute ahead of a clock that stands still, so it holds until the
    // configuration is changed.
    configuration.pausedUntil = clock->at.adding(60);
    watcher->setConfiguration(configuration);
    pasteboard->copy({{"text/plain", "paused"}});
    EXPECT_TRUE(texts(0).empty());
    // The paused copy was dropped without a report; the count is still the 1 from the concealed
    // text.
    EXPECT_EQ(ignored, 1);

    configuration.pausedUntil.reset();
    configuration.excludedApps = {"org.keepassxc.KeePassXC"};
    watcher->setConfiguration(configuration);
    // The application comes to the front before the copy is made, because the copy is credited to
    // whichever one is there.
    front->activate("org.keepassxc.KeePassXC");
    pasteboard->copy({{"text/plain", "from the vault"}});
    EXPECT_TRUE(texts(0).empty());
    EXPECT_EQ(ignored, 2);

    front->activate("org.gnome.TextEditor");
    secureInput = true;
    pasteboard->copy({{"text/plain", "typed into a password field"}});
    EXPECT_TRUE(texts(0).empty());
    EXPECT_EQ(ignored, 3);
    pasteboard->copy({{"image/png", png(3, 3, Qt::green)}});
    // Secure input is still on here, so it holds back texts but not pictures.
    EXPECT_EQ(images(1).size(), 1u); // images are still taken
}

TEST_F(WatcherTest, CopiesWhileOrvaneIsInFrontBelongToTheAppBefore) {
    front->activate("org.mozilla.firefox");
    // Orvane's own activation must not replace the remembered application, or the link would be
    // credited to Orvane.
    front->activate("orvane");
    pasteboard->copy({{"text/plain", "https://example.com"}});
    const auto got = texts(1);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].sourceApp, "org.mozilla.firefox");
}

TEST_F(WatcherTest, ImagesBecomePrivatePngFilesOncePerPicture) {
    // Both pictures have the same size, so their contents alone tell them apart.
    const QByteArray red = png(5, 4, Qt::red), blue = png(5, 4, Qt::blue);
    pasteboard->copy({{"image/png", red}});
    const auto first = images(1);
    ASSERT_EQ(first.size(), 1u);
    const CaptureEvent& event = first[0];
    EXPECT_EQ(event.source, LanternSource::clipboard);
    // These are the coordinates that the mouseLocation function in SetUp returns.
    EXPECT_EQ(event.origin, CaptureOrigin::cursor(12, 34));
    EXPECT_EQ(event.fileURL.parent_path(), folder / "data/Orvane/Clipboard");
    EXPECT_TRUE(event.fileURL.filename().string().starts_with("Clipboard "));
    EXPECT_EQ(event.fileURL.extension(), ".png");
    struct stat info {};
    ASSERT_EQ(::stat(event.fileURL.c_str(), &info), 0);
    // File and folder are open to their owner alone: 0600 for the picture, 0700 for the folder it
    // lies in.
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    ASSERT_EQ(::stat(event.fileURL.parent_path().c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700u);
    EXPECT_EQ(QImage(QString::fromStdString(event.fileURL.string())).pixelColor(2, 2), QColor(Qt::red));

    pasteboard->copy({{"image/png", red}});
    EXPECT_TRUE(images(0).empty()); // the same picture again
    pasteboard->copy({{"image/png", blue}});
    EXPECT_EQ(images(1).size(), 1u);
    // The check for repeats looks back no further than the last picture: red after red is dropped,
    // but red after blue is taken again.
    pasteboard->copy({{"image/png", red}});
    EXPECT_EQ(images(1).size(), 1u);

    pasteboard->copy({{"image/png", png(6, 6, Qt::yellow)}, {"text/plain", "caption"}});
    EXPECT_TRUE(images(0).empty()); // an image with a string is a text
    EXPECT_EQ(texts(1).size(), 1u);
}

TEST_F(WatcherTest, ImageLimitsHoldAtTheirEdges) {
    QByteArray padded = png(7, 7, Qt::cyan);
    // A PNG reader stops at the end of the picture, so the padding brings the data to exactly the
    // allowed size without spoiling it.
    padded.append(QByteArray(ClipboardWatcher::maxImageBytes - padded.size(), '\0')); // trailing bytes after the end
    ASSERT_EQ(padded.size(), ClipboardWatcher::maxImageBytes);
    pasteboard->copy({{"image/png", padded}});
    EXPECT_EQ(images(1).size(), 1u);
    padded.append('\0');
    padded.replace(20, 1, "x"); // another picture, so the digest differs
    pasteboard->copy({{"image/png", padded}});
    EXPECT_TRUE(images(0).empty());

    // 80,000,000 pixels are accepted; one more row makes 80,010,000 and is refused.
    EXPECT_TRUE(ClipboardWatcher::pngData(png(10'000, 8'000, Qt::black, QImage::Format_Grayscale8)));
    EXPECT_FALSE(ClipboardWatcher::pngData(png(10'000, 8'001, Qt::black, QImage::Format_Grayscale8)));
    // Data that is no picture gives an empty result rather than an exception.
    EXPECT_FALSE(ClipboardWatcher::pngData("not an image"));
}

TEST_F(WatcherTest, CopiedFilesMustBeFreshAndFew) {
    std::vector<fs::path> ten;
    for (int i = 0; i < 11; ++i) ten.push_back(freshImageFile("shot " + std::to_string(i) + ".png"));
    // The list still holds eleven files at this point, one more than a copy may have.
    pasteboard->copy({}, ten);
    EXPECT_TRUE(images(0).empty()); // eleven files: nothing
    ten.pop_back();
    // Every file is the same picture; different pictures make separate captures.
    for (std::size_t i = 0; i < ten.size(); ++i) {
        // The red part runs from 0 to 180 in steps of 20, which gives ten different pictures;
        // equal ones would be dropped as repeats.
        const QByteArray data = png(4, 4, QColor(int(i) * 20, 0, 0));
        std::ofstream(ten[i], std::ios::binary | std::ios::trunc).write(data.constData(), data.size());
    }
    pasteboard->copy({}, ten);
    EXPECT_EQ(images(10).size(), 10u);

    // With the file manager in front, copying a picture file is ordinary file handling and makes
    // no capture.
    front->activate("com.apple.finder");
    pasteboard->copy({}, {freshImageFile("from the file manager.png")});
    EXPECT_TRUE(images(0).empty());
    front->activate("org.gnome.Nautilus");
    // Moving the clock 31 seconds ahead makes a file written just now look that old.
    clock->at = clock->at.adding(31);
    pasteboard->copy({}, {freshImageFile("stale.png")});
    EXPECT_TRUE(images(0).empty());
    // Put back, so that the files written after this count as new again.
    clock->at = clock->at.adding(-31);

    auto configuration = watcher->configuration();
    configuration.captureImages = false;
    watcher->setConfiguration(configuration);
    pasteboard->copy({{"text/plain", "shot 1.png"}}, {freshImageFile("named.png")});
    EXPECT_TRUE(images(0).empty());
    EXPECT_TRUE(texts(0).empty()); // a copy with files never yields text
}

TEST_F(WatcherTest, RichFlavoursComeFromRtfOrSmallHtml) {
    pasteboard->copy({{"text/plain", "bold move"}, {"text/rtf", "{\\rtf1\\ansi {\\b bold} move}"}});
    auto got = texts(1);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_TRUE(got[0].rich);

    pasteboard->copy({{"text/plain", "https://example.com"}, {"text/html", "<a href='https://example.com'>x</a>"}});
    got = texts(1);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_FALSE(got[0].rich); // links never carry a rich flavour

    QByteArray html = "<b>big</b>";
    // The markup is 10 bytes long, so 524,279 spaces bring it to 524,289, one byte more than 512
    // KiB.
    html.append(QByteArray(524'289 - html.size(), ' '));
    pasteboard->copy({{"text/plain", "big"}, {"text/html", html}});
    got = texts(1);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_FALSE(got[0].rich);
    // Now exactly 524,288 bytes, which is still accepted: the limit itself is allowed.
    html.chop(1);
    pasteboard->copy({{"text/plain", "big"}, {"text/html", html}});
    got = texts(1);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_TRUE(got[0].rich);
}

// The copying application answers on the reading thread: a poll never waits for it, and what it
// gives comes once it answers.
TEST_F(WatcherTest, AnOwnerTakingItsTimeHoldsUpOnlyTheRead) {
    std::mutex mutex;
    std::condition_variable changed;
    bool answer = false;
    // Keeps the reading thread inside types() until the test gives its answer. The lambda refers
    // to locals of this test, so the answer has to come before the test ends.
    pasteboard->holdTypes = [&] {
        std::unique_lock lock(mutex);
        changed.wait(lock, [&] { return answer; });
    };
    pasteboard->copy({{"text/plain", "slow"}});
    watcher->poll();
    EXPECT_TRUE(watcher->isReading());
    // Further changes meanwhile are read once, after it.
    pasteboard->count += 2;
    watcher->poll();
    watcher->poll();
    {
        std::lock_guard lock(mutex);
        // Set under the lock that the waiting thread uses to check it, so the wake-up cannot slip
        // in between its check and its wait.
        answer = true;
    }
    changed.notify_all();
    const auto got = texts(2);
    // One text comes from the read that was held up and one from the single read that covers both
    // later changes and both polls.
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0].text, "slow");
    EXPECT_EQ(got[1].text, "slow");
    EXPECT_TRUE(texts(0).empty());
}

// A copied text keeps at most its first megabyte, cut where a character ends, and says how large
// the copy was; a shorter one comes whole.
TEST_F(WatcherTest, AHugeCopiedTextKeepsItsFirstMegabyte) {
    // Nearly every stretch of this text has characters of two or three bytes, so a cut by bytes
    // can easily land inside one.
    std::string huge = "é";
    while (huge.size() < 3 * ClipText::maximumBytes) huge += "Tiếng Việt ";
    pasteboard->copy({{"text/plain", QByteArray::fromStdString(huge)}});
    auto got = texts(1);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_LE(got[0].text.size(), ClipText::maximumBytes);
    // A UTF-8 character has at most 4 bytes, so going back to where one ends gives up 3 bytes at
    // the most.
    EXPECT_GT(got[0].text.size(), ClipText::maximumBytes - 4);
    EXPECT_TRUE(huge.starts_with(got[0].text));
    EXPECT_TRUE(isValidUTF8(got[0].text));
    // Holds the size of the whole copy, not of the part that was kept.
    EXPECT_EQ(got[0].cutFrom, huge.size());

    // Exactly at the limit nothing is cut, and so no original size is given.
    const std::string whole(ClipText::maximumBytes, 'w');
    pasteboard->copy({{"text/plain", QByteArray::fromStdString(whole)}});
    got = texts(1);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].text, whole);
    EXPECT_FALSE(got[0].cutFrom);
}

namespace {

// A clipboard that announces each change, as X11 does with XFixes: each copy is on offer only
// until the next one takes the clipboard, and its owner is named with it.
class AnnouncingPasteboard final : public Pasteboard {
public:
    struct Copied {
        std::map<std::string, QByteArray> items;
        std::optional<std::string> owner;
    };

    // Stays the same for good, so a read can be started by an announcement but not by a poll.
    std::int64_t changeCount() const override { return 0; }
    std::vector<std::string> types() override {
        std::vector<std::string> out;
        // Answers from the copy announced last, not from the queue, where later copies may already
        // be waiting.
        for (const auto& [type, data] : reading.items) out.push_back(type);
        return out;
    }
    std::optional<PasteboardBytes> data(const std::string& type, std::size_t limit) override {
        const auto it = reading.items.find(type);
        if (it == reading.items.end()) return std::nullopt;
        return PasteboardBytes{it->second.left(qsizetype(limit)), std::uint64_t(it->second.size())};
    }
    std::optional<PasteboardText> string(std::size_t limit) override {
        const auto text = data("text/plain", limit);
        if (!text) return std::nullopt;
        return PasteboardText{text->bytes.toStdString(), text->offeredSize, false};
    }
    std::vector<fs::path> fileURLs() override { return {}; }
    bool announcesChanges() override { return true; }
    std::optional<PasteboardChange> awaitChange(std::chrono::milliseconds patience) override {
        std::unique_lock lock(mutex);
        // Ends on a copy, a wake or the timeout, and a waiting copy goes first. A wake that came
        // along with it stays set, so the next call with an empty queue returns at once.
        if (!changed.wait_for(lock, patience, [&] { return !queue.empty() || woken; }) || queue.empty()) {
            woken = false;
            return std::nullopt;
        }
        // The earlier copy is gone from here on, as when a new owner takes the clipboard, so the
        // watcher must have read it before asking for the next change.
        reading = queue.front();
        queue.pop_front();
        return PasteboardChange{++count, reading.owner};
    }
    void wake() override {
        std::lock_guard lock(mutex);
        // Ends a wait early, so a watcher that wants to stop need not sit out the whole patience.
        woken = true;
        changed.notify_all();
    }
    // Copies made one after the other faster than anyone looks at a change count.
    void copy(std::vector<Copied> copies) {
        // The lock is held for the whole batch, so the reading thread sees either none of the
        // copies or all of them waiting.
        std::lock_guard lock(mutex);
        for (auto& copied : copies) queue.push_back(std::move(copied));
        changed.notify_all();
    }

    std::mutex mutex;
    std::condition_variable changed;
    std::deque<Copied> queue;
    bool woken = false;
    std::int64_t count = 0;
    Copied reading; // on the reading thread
};

} // namespace

TEST_F(WatcherTest, EveryAnnouncedCopyIsReadInOrderAndBelongsToTheApplicationThatOwnedIt) {
    auto announcing = std::make_shared<AnnouncingPasteboard>();
    ClipboardWatcher::Configuration configuration = watcher->configuration();
    ClipboardWatcher::Environment environment;
    environment.mouseLocation = [] { return CaptureOrigin::Cursor{12, 34}; };
    environment.clock = clock;
    // The new watcher takes the place of the one from SetUp, which is why its configuration was
    // copied out first.
    watcher = std::make_unique<ClipboardWatcher>(announcing, front, configuration, environment);
    watcher->start();
    announcing->copy({{{{"text/plain", "one"}}, "org.gnome.Terminal"},
                      {{{"text/plain", "two"}}, "org.mozilla.firefox"},
                      // An owner that cannot be named: the application in front made it.
                      {{{"text/plain", "three"}}, std::nullopt},
                      {{{"image/png", png(2, 3, Qt::red)}}, "org.gimp.GIMP"},
                      {{{"text/plain", "five"}}, "org.gnome.Terminal"}});
    std::vector<ClipboardWatcher::CopiedText> got;
    std::vector<CaptureEvent> pictures;
    // No poll is needed: the announcements start the reads. Both streams are drained in one loop,
    // because the picture passes through a conversion and may arrive after the text copied behind
    // it.
    orvane::testing::processEventsUntil([&] {
        while (auto t = watcher->texts().tryNext()) got.push_back(*t);
        while (auto e = watcher->images().tryNext()) pictures.push_back(*e);
        return got.size() >= 4 && !pictures.empty();
    }, 15000);
    ASSERT_EQ(got.size(), 4u);
    // Every text names its announced owner, except "three", which had none and falls back to the
    // editor in front.
    const std::vector<std::pair<std::string, std::optional<std::string>>> expected{
        {"one", "org.gnome.Terminal"}, {"two", "org.mozilla.firefox"}, {"three", "org.gnome.TextEditor"},
        {"five", "org.gnome.Terminal"}};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(got[i].text, expected[i].first);
        EXPECT_EQ(got[i].sourceApp, expected[i].second) << got[i].text;
    }
    // A picture followed at once by a text is kept all the same, as the copying application's.
    ASSERT_EQ(pictures.size(), 1u);
    EXPECT_EQ(pictures[0].sourceApp, "org.gimp.GIMP");
    // Nothing looks at the change count where changes are announced.
    watcher->poll();
    EXPECT_FALSE(watcher->isReading());
}

namespace {

// A clipboard that announces its changes only once the listening is set up, which takes its
// time: a copy made meanwhile is announced to no one and found by the change count alone.
class SlowToListenPasteboard final : public Pasteboard {
public:
    std::int64_t changeCount() const override { return count; }
    std::vector<std::string> types() override { return {"text/plain"}; }
    std::optional<PasteboardBytes> data(const std::string&, std::size_t) override {
        return PasteboardBytes{text, std::uint64_t(text.size())};
    }
    std::optional<PasteboardText> string(std::size_t) override {
        return PasteboardText{text.toStdString(), std::uint64_t(text.size()), false};
    }
    std::vector<fs::path> fileURLs() override { return {}; }
    // Blocks until the listening is set up or a wake arrives. It answers false after a mere wake,
    // which lets a watcher stop before any listening began.
    bool announcesChanges() override {
        std::unique_lock lock(mutex);
        changed.wait(lock, [&] { return listening || woken; });
        return listening;
    }
    // Reports no change at all, so a text that reaches the test must have been found through the
    // change count.
    std::optional<PasteboardChange> awaitChange(std::chrono::milliseconds patience) override {
        ++awaited;
        std::unique_lock lock(mutex);
        changed.wait_for(lock, patience, [&] { return woken; });
        woken = false;
        return std::nullopt;
    }
    void wake() override {
        std::lock_guard lock(mutex);
        woken = true;
        changed.notify_all();
    }
    void listen() {
        std::lock_guard lock(mutex);
        listening = true;
        changed.notify_all();
    }

    // Atomic, because the test raises it while the reading thread may be at work.
    std::atomic<std::int64_t> count = 1;
    // Above zero once the reading thread has got past announcesChanges() and begun to wait for
    // changes.
    std::atomic<int> awaited = 0;
    QByteArray text; // set before the read that takes it is asked for
    std::mutex mutex;
    std::condition_variable changed;
    bool listening = false;
    bool woken = false;
};

} // namespace

// A copy made before the listening asked for announcements is found by the change count, whether
// the listening is set up when the poll looks or only later: the poll's read does not wait behind
// the listening, which holds the reading thread for as long as the watcher runs. The copy is
// taken once, and the watcher is reading nothing afterwards.
TEST_F(WatcherTest, ACopyMadeWhileTheListeningIsSetUpIsReadOnce) {
    for (const bool listeningFirst : {false, true}) {
        SCOPED_TRACE(listeningFirst ? "listening when the poll looks" : "listening only after the poll");
        auto late = std::make_shared<SlowToListenPasteboard>();
        ClipboardWatcher::Environment environment;
        environment.mouseLocation = [] { return CaptureOrigin::Cursor{12, 34}; };
        environment.clock = clock;
        // The configuration is read from the old watcher before the assignment destroys it.
        watcher = std::make_unique<ClipboardWatcher>(late, front, watcher->configuration(), environment);
        watcher->start();
        if (listeningFirst) {
            late->listen();
            // Waits until the reading thread really sits in awaitChange(), so the poll below meets
            // a listening that is already running.
            ASSERT_TRUE(orvane::testing::processEventsUntil([&] { return late->awaited > 0; }, 15000));
        }
        late->text = "copied before anything was announced";
        // Raised after the text is set, since the read that this count leads to may begin at once
        // on another thread.
        ++late->count;
        watcher->poll();
        // Changes nothing in the round that listened first; in the other round it releases the
        // reading thread after the poll has asked for its read.
        late->listen();
        std::vector<ClipboardWatcher::CopiedText> got;
        orvane::testing::processEventsUntil([&] {
            while (auto t = watcher->texts().tryNext()) got.push_back(*t);
            // Waits for the read to be over as well as for the text, so a reading state left
            // behind would show in the check below.
            return !got.empty() && !watcher->isReading();
        }, 15000);
        ASSERT_EQ(got.size(), 1u);
        EXPECT_EQ(got[0].text, "copied before anything was announced");
        EXPECT_FALSE(watcher->isReading());
        // The count has not moved since the last read, so this poll must not bring the text a
        // second time.
        watcher->poll();
        orvane::testing::processEventsUntil([&] {
            while (auto t = watcher->texts().tryNext()) got.push_back(*t);
            // Always false, so the loop runs its full 300 milliseconds and gives a second copy
            // time to turn up.
            return false;
        }, 300);
        EXPECT_EQ(got.size(), 1u);
    }
}
