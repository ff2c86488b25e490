// The watcher on a real X clipboard: copies made by xclip on a private Xvfb.
#include "OrvaneSystem/Clipboard/ClipboardWatcher.h"
#include "OrvaneSystem/Clipboard/SystemPasteboard.h"
#include "OrvaneCore/Clipboard/ClipText.h"

#include "../DesktopSession.h"
#include "GuiApplication.h"

#include <QClipboard>
#include <QTimer>
#include <QImage>
#include <QMimeData>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <fstream>

using namespace orvane;
namespace fs = std::filesystem;

namespace {

class XclipClipboard : public ::testing::Test {
protected:
    void SetUp() override {
        if (std::system("command -v xclip >/dev/null 2>&1") != 0) GTEST_SKIP() << "xclip is not installed";
        // The application connects to one display for its life; a process that already has one
        // (all tests run in one process) cannot follow this test's private server.
        if (QCoreApplication::instance()) GTEST_SKIP() << "needs a process of its own, as CTest runs it";
        ASSERT_FALSE(session.display().empty()) << "Xvfb did not start";
        const char* platform = std::getenv("QT_QPA_PLATFORM");
        previousPlatform = platform ? platform : "";
        ::setenv("QT_QPA_PLATFORM", "xcb", 1);
        ::setenv("DISPLAY", session.display().c_str(), 1);
        static int argc = 1;
        static char name[] = "OrvaneSystemTests";
        static char* argv[] = {name, nullptr};
        app = std::make_unique<QGuiApplication>(argc, argv);
        pasteboard = std::make_shared<SystemPasteboard>();
        ClipboardWatcher::Configuration configuration;
        configuration.captureImages = configuration.captureText = configuration.captureLinks = true;
        configuration.imageDirectory = session.folder() / "data/Orvane/Clipboard";
        ClipboardWatcher::Environment environment;
        environment.mouseLocation = [] { return CaptureOrigin::Cursor{1, 2}; };
        watcher = std::make_unique<ClipboardWatcher>(pasteboard, nullptr, configuration, environment);
        watcher->setOnIgnored([this] { ++ignored; });
        watcher->start();
    }

    void TearDown() override {
        watcher.reset();
        pasteboard.reset();
        app.reset(); // before the server goes
        if (!previousPlatform.empty()) ::setenv("QT_QPA_PLATFORM", previousPlatform.c_str(), 1);
    }

    // Copies the file's bytes as `type` with xclip, which keeps serving them until the test ends,
    // and waits until the clipboard reports the change.
    void xclip(const std::string& type, const std::string& content) {
        const fs::path file = session.folder() / ("copy" + std::to_string(++copies));
        std::ofstream(file, std::ios::binary) << content;
        const auto before = pasteboard->changeCount();
        ASSERT_GT(session.start({"xclip", "-selection", "clipboard", "-quiet", "-t", type, "-i", file.string()}), 0);
        ASSERT_TRUE(orvane::testing::processEventsUntil([&] { return pasteboard->changeCount() > before; }))
            << "the clipboard never changed";
    }

    // Waits for the read the last poll started, then for what it yields. Where changes are
    // announced the poll starts none, and an announced change may not be under way yet: a case
    // waits for what that change is to yield.
    template <class T> std::vector<T> drain(AsyncStream<T>& stream, std::size_t expected) {
        EXPECT_TRUE(orvane::testing::processEventsUntil([&] { return !watcher->isReading(); }, 15000))
            << "a read never ended";
        std::vector<T> out;
        orvane::testing::processEventsUntil([&] {
            while (auto value = stream.tryNext()) out.push_back(*value);
            return out.size() >= expected;
        }, expected ? 15000 : 500);
        return out;
    }

    DesktopSession session{DesktopSession::Options{640, 480, false}};
    std::string previousPlatform;
    std::unique_ptr<QGuiApplication> app;
    std::shared_ptr<SystemPasteboard> pasteboard;
    std::unique_ptr<ClipboardWatcher> watcher;
    int ignored = 0;
    int copies = 0;
};

} // namespace

TEST_F(XclipClipboard, CopiedTextReachesTheWatcherOnce) {
    xclip("UTF8_STRING", "Tiếng Việt, copied with xclip");
    watcher->poll();
    const auto texts = drain(watcher->texts(), 1);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, "Tiếng Việt, copied with xclip");
    watcher->poll();
    watcher->poll();
    EXPECT_TRUE(drain(watcher->texts(), 0).empty());
}

TEST_F(XclipClipboard, OwnCopiesAndPasswordManagerCopiesYieldNothing) {
    const auto before = pasteboard->changeCount();
    auto* mime = new QMimeData;
    mime->setText("written by Orvane");
    mime->setData(ClipboardWatcher::ownPasteboardType, QByteArray());
    QGuiApplication::clipboard()->setMimeData(mime);
    ASSERT_TRUE(orvane::testing::processEventsUntil([&] { return pasteboard->changeCount() > before; }));
    watcher->poll();
    EXPECT_TRUE(drain(watcher->texts(), 0).empty());

    xclip(SystemPasteboard::kdePasswordHintType, "secret");
    watcher->poll();
    EXPECT_TRUE(orvane::testing::processEventsUntil([&] { return ignored > 0; }, 15000));
    EXPECT_TRUE(drain(watcher->texts(), 0).empty());
    EXPECT_EQ(ignored, 1);
}

TEST_F(XclipClipboard, ACopiedPngBecomesOnePrivateFileWithTheSamePixels) {
    QImage image(31, 17, QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) image.setPixelColor(x, y, QColor(x * 8, y * 15, 200, 255));
    const fs::path source = session.folder() / "source.png";
    ASSERT_TRUE(image.save(QString::fromStdString(source.string()), "PNG"));
    std::ifstream in(source, std::ios::binary);
    xclip("image/png", std::string((std::istreambuf_iterator<char>(in)), {}));
    watcher->poll();
    const auto images = drain(watcher->images(), 1);
    ASSERT_EQ(images.size(), 1u);
    const fs::path file = images[0].fileURL;
    EXPECT_EQ(file.parent_path(), session.folder() / "data/Orvane/Clipboard");
    EXPECT_TRUE(file.filename().string().starts_with("Clipboard "));
    struct stat info {};
    ASSERT_EQ(::stat(file.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    ASSERT_EQ(::stat(file.parent_path().c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700u);
    const QImage stored(QString::fromStdString(file.string()));
    EXPECT_EQ(stored.convertToFormat(QImage::Format_ARGB32), image);
    watcher->poll();
    EXPECT_TRUE(drain(watcher->images(), 0).empty());
}

// A copy larger than one request comes in increments: read to its end, its first megabyte kept.
TEST_F(XclipClipboard, ATwentyMegabyteCopyComesInIncrementsAndKeepsItsFirstMegabyte) {
    std::string big;
    while (big.size() < (20u << 20)) big += "a line of copied text, numbered " + std::to_string(big.size()) + "\n";
    xclip("UTF8_STRING", big);
    watcher->poll();
    const auto texts = drain(watcher->texts(), 1);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_LE(texts[0].text.size(), ClipText::maximumBytes);
    EXPECT_GT(texts[0].text.size(), ClipText::maximumBytes - 64);
    EXPECT_TRUE(big.starts_with(texts[0].text));
    EXPECT_EQ(texts[0].cutFrom, big.size());
}

// An owner that takes the clipboard and never answers holds up the reading thread alone, and
// only for the reader's patience; the next copy is read as ever.
TEST_F(XclipClipboard, AnOwnerThatNeverAnswersHoldsUpOnlyTheRead) {
    const auto before = pasteboard->changeCount();
    ASSERT_GT(session.start({ORVANE_SILENT_CLIPBOARD_OWNER, "60"}), 0);
    ASSERT_TRUE(orvane::testing::processEventsUntil([&] { return pasteboard->changeCount() > before; }))
        << "the silent owner never took the clipboard";
    watcher->poll();
    // Announced to the reading thread, which reads it as soon as it hears of it.
    EXPECT_TRUE(orvane::testing::processEventsUntil([&] { return watcher->isReading(); }, 2000));
    bool ran = false;
    QTimer::singleShot(0, [&] { ran = true; });
    EXPECT_TRUE(orvane::testing::processEventsUntil([&] { return ran; }, 1000)) << "the event loop waited";
    EXPECT_TRUE(drain(watcher->texts(), 0).empty());

    xclip("UTF8_STRING", "after the silence");
    watcher->poll();
    const auto texts = drain(watcher->texts(), 1);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, "after the silence");
}
