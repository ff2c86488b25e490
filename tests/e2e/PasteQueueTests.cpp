// The ways out through the X clipboard: the paste queue, pasted one capture per Ctrl+V into a
// receiving application of the tests' own, and the secret shield's covered copy toward a chat
// application. openbox names the active window, as a desktop does.
#include "e2e/DesktopWindows.h"
#include "e2e/FakeOwner.h"
#include "e2e/HubWorld.h"

#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QUrl>

#include <exiv2/exiv2.hpp>

#include <gtest/gtest.h>

#include <thread>

using namespace orvane::e2e;
using namespace std::chrono_literals;

namespace {

void ensureGui() {
    static int argc = 3;
    static char name[] = "e2e", platform[] = "-platform", offscreen[] = "offscreen";
    static char* argv[] = {name, platform, offscreen, nullptr};
    static QGuiApplication* application = QGuiApplication::instance() ? nullptr : new QGuiApplication(argc, argv);
    (void)application;
}

// Moved in whole, so the folder source never sees it half written.
void writeImage(const fs::path& file, const QImage& image) {
    const auto partial = file.parent_path() / ("." + file.filename().string());
    image.save(QString::fromStdString(partial.string()), "PNG");
    fs::rename(partial, file);
}

void writeColour(const fs::path& file, const QColor& colour) {
    ensureGui();
    QImage image(32, 20, QImage::Format_RGB32);
    image.fill(colour);
    writeImage(file, image);
}

// A window manager and the receiving application in front of it, known to the desktop as `appID`.
class Desk {
public:
    // Without an id the receiver has no desktop entry, and nothing can name it.
    Desk(const HubWorld& hub, const std::optional<std::string>& appID) : out_(hub.home() / "received") {
        const fs::path applications = hub.home() / "data" / "applications";
        fs::create_directories(applications);
        if (appID)
            std::ofstream(applications / (*appID + ".desktop"))
                << "[Desktop Entry]\nType=Application\nName=Receiver\nExec=true\nStartupWMClass=PasteReceiver\n";
        // A window mapped before the manager runs is never given the focus.
        started_ = openWindowManager(manager_);
        receiver_ = std::make_unique<Process>(std::vector<std::string>{ORVANE_PASTE_RECEIVER, out_.string(), "40", "200"});
        started_ = started_ && waitUntil([&] { return !(window_ = windowsTitled("Paste receiver")).empty(); });
    }
    bool ready() const { return started_; }
    void focus() const { Process({"xdotool", "windowactivate", "--sync", window_.front()}).wait(); }
    // Ctrl+V in the receiver; its line about the paste.
    std::string paste() {
        focus();
        Process({"xdotool", "key", "--clearmodifiers", "ctrl+v"}).wait();
        const std::string prefix = "paste " + std::to_string(++pastes_) + " ";
        std::string said;
        waitUntil([&] {
            for (const auto& line : lines(readFile(out_)))
                if (line.starts_with(prefix)) said = line.substr(prefix.size());
            return !said.empty();
        });
        return said;
    }
    QImage pasted(int n) const { return QImage(QString::fromStdString(out_.string() + "." + std::to_string(n) + ".png")); }
    // The local files dropped on the receiver, in order.
    std::vector<fs::path> drops() const {
        std::vector<fs::path> files;
        for (const auto& line : lines(readFile(out_)))
            if (line.starts_with("drop ")) files.push_back(QUrl(QString::fromStdString(line.substr(5))).toLocalFile().toStdString());
        return files;
    }

private:
    fs::path out_;
    std::unique_ptr<Process> manager_, receiver_;
    std::vector<std::string> window_;
    bool started_ = false;
    int pastes_ = 0;
};

bool pillShows(const std::string& heading) { return !windowsTitled(heading).empty(); }

// A read within 0.15 s of an item's placing is the clipboard's business, not a paste: the person
// pressing Ctrl+V is slower than that.
void likeAPerson() { std::this_thread::sleep_for(300ms); }

} // namespace

TEST(PasteQueue, EachCtrlVPastesTheNextCaptureUntilACopiedTextEndsTheQueue) {
    HubWorld hub;
    auto app = hub.start();
    ASSERT_TRUE(app);
    const std::vector<std::pair<std::string, QColor>> shots = {{"Red.png", Qt::red}, {"Green.png", Qt::green}, {"Blue.png", Qt::blue}};
    for (const auto& [name, colour] : shots) {
        writeColour(hub.screenshots() / name, colour);
        ASSERT_TRUE(hub.hangs(hub.screenshots() / name)) << name;
    }
    Desk desk(hub, "org.example.Editor");
    ASSERT_TRUE(desk.ready());

    ASSERT_TRUE(run("orvane://paste-queue?q=3"));
    ASSERT_TRUE(waitUntil([] { return pillShows("Paste queue 1/3"); }));
    EXPECT_TRUE(offers({"image/png", "text/uri-list", "mellix.own", "org.nspasteboard.TransientType",
                        "org.nspasteboard.ConcealedType"}))
        << clipboardTargets();
    grab("root", fs::path(ORVANE_E2E_GRABS) / "paste-queue-pill.png");

    // Oldest first, one capture per Ctrl+V; the reads of one paste settle into one step.
    likeAPerson();
    EXPECT_EQ(desk.paste().substr(0, 5), "image");
    EXPECT_EQ(desk.pasted(1).pixelColor(5, 5), QColor(Qt::red));
    ASSERT_TRUE(waitUntil([] { return pillShows("Paste queue 2/3"); }));
    likeAPerson();
    desk.paste();
    EXPECT_EQ(desk.pasted(2).pixelColor(5, 5), QColor(Qt::green));
    ASSERT_TRUE(waitUntil([] { return pillShows("Paste queue 3/3"); }));

    // A text copied elsewhere ends the queue: the pill goes and the text stays on the clipboard.
    const fs::path text = hub.home() / "note.txt";
    writeBytes(text, "copied elsewhere");
    auto copied = copyToClipboard(text);
    EXPECT_TRUE(waitUntil([] { return !pillShows("Paste queue 3/3"); }));
    likeAPerson();
    EXPECT_EQ(outputOf({"xclip", "-o", "-selection", "clipboard"}), "copied elsewhere");
}

TEST(PasteQueue, TwentyOneCapturesAreMoreThanAQueueHoldsAndTheLockStopsARunningOne) {
    HubWorld hub("appLockEnabled=true\n");
    FakeOwner owner(hub.home() / "pam");
    auto app = hub.start();
    ASSERT_TRUE(app);
    // Pinned, all 21 stay on the strip whatever its room (the 21st is the one left unpinned).
    for (int i = 1; i <= 21; ++i) {
        const fs::path shot = hub.screenshots() / ("Shot " + std::to_string(i) + ".png");
        writeColour(shot, QColor(10 * i, 0, 0));
        ASSERT_TRUE(hub.hangs(shot)) << i;
        if (i == 1) {
            ASSERT_TRUE(run("orvane://pin-latest"));
            ASSERT_TRUE(FakeOwner::answer(password));
        } else if (i <= 20) {
            ASSERT_TRUE(run("orvane://pin-latest"));
        }
    }
    ASSERT_TRUE(waitUntil([&] {
        return rows(hub.database(), "SELECT count(*) FROM lantern WHERE pinned_at IS NOT NULL").at(0) == "20";
    }));
    ASSERT_TRUE(run("orvane://paste-queue?q=21"));
    std::vector<std::string> alerts;
    ASSERT_TRUE(waitUntil([&] { return !(alerts = windowsTitled("Orvane")).empty(); }));
    grab(alerts.front(), fs::path(ORVANE_E2E_GRABS) / "paste-queue-limit-alert.png");
    EXPECT_FALSE(pillShows("Paste queue 1/21"));
    Process({"xdotool", "windowfocus", "--sync", alerts.front()}).wait();
    Process({"xdotool", "key", "Return"}).wait();
    ASSERT_TRUE(waitUntil([] { return windowsTitled("Orvane").empty(); }));

    ASSERT_TRUE(run("orvane://paste-queue?q=3"));
    ASSERT_TRUE(waitUntil([] { return pillShows("Paste queue 1/3"); }));
    ASSERT_TRUE(waitUntil([] { return offers({"image/png", "org.nspasteboard.ConcealedType"}); }));

    // The session's screen saver locks Orvane: the queue stops and its sealed capture stays in.
    ASSERT_EQ(Process({"dbus-send", "--session", "--type=signal", "/org/freedesktop/ScreenSaver",
                       "org.freedesktop.ScreenSaver.ActiveChanged", "boolean:true"})
                  .wait(),
              0);
    EXPECT_TRUE(waitUntil([] { return !pillShows("Paste queue 1/3"); }));
    EXPECT_EQ(outputOf({"xclip", "-o", "-selection", "clipboard", "-t", "image/png"}).value_or(""), "");
}

TEST(SecretShield, ACaptureCopiedTowardAChatApplicationPastesWithItsKeyCovered) {
    // A capture holding a key would be made private and ask for the owner: not what is looked at here.
    HubWorld hub("redactionStyle=black\nprivateFromContent=false\n");
    auto app = hub.start();
    ASSERT_TRUE(app);
    Desk desk(hub, "org.telegram.desktop");
    ASSERT_TRUE(desk.ready());

    ensureGui();
    QImage picture(900, 190, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.setPen(Qt::black);
    QFont font("DejaVu Sans");
    font.setPixelSize(40);
    painter.setFont(font);
    painter.drawText(40, 100, "sk-proj-Xy7Qw3Er9Ty2Ui5Op8As");
    painter.end();
    const fs::path shot = hub.screenshots() / "Key.png";
    writeImage(shot, picture);
    ASSERT_TRUE(hub.hangs(shot));
    const std::string id = hub.lantern(shot, "id").at(0);
    ASSERT_TRUE(waitUntil([&] { return !rows(hub.database(), "SELECT text FROM analysis WHERE lantern_id = '" + id + "'").empty(); },
                          40s));

    desk.focus();
    ASSERT_TRUE(run("orvane://copy-latest"));
    ASSERT_TRUE(waitUntil([] { return offers({"image/png", "mellix.own"}); })) << clipboardTargets();
    for (const char* absent : {"text/uri-list", "image/jpeg", "org.nspasteboard.TransientType"})
        EXPECT_FALSE(offers({absent})) << clipboardTargets();
    desk.paste();
    const QImage pasted = desk.pasted(1);
    ASSERT_EQ(pasted.size(), picture.size());
    // Where the key was drawn is covered; the margin before it stays white.
    int covered = 0, inked = 0;
    for (int x = 60; x < 600; x += 4) {
        covered += pasted.pixelColor(x, 88) == QColor(Qt::black);
        inked += picture.pixelColor(x, 88) == QColor(Qt::black);
    }
    EXPECT_GT(covered, 120) << inked;
    EXPECT_EQ(pasted.pixelColor(10, 10), QColor(Qt::white));
    fs::create_directories(ORVANE_E2E_GRABS);
    pasted.save(QString::fromStdString((fs::path(ORVANE_E2E_GRABS) / "secret-shield-pasted.png").string()));
}

TEST(SecretShield, AKeyATerminalShowsIsCoveredWholeThoughItIsReadWithSpacesAndSignalIsAChat) {
    HubWorld hub("redactionStyle=black\nprivateFromContent=false\n");
    auto app = hub.start();
    ASSERT_TRUE(app);

    // A terminal's line: light monospace on a dark background.
    ensureGui();
    const QColor background(30, 30, 30);
    QImage picture(1000, 110, QImage::Format_RGB32);
    picture.fill(background);
    QPainter painter(&picture);
    painter.setPen(QColor(212, 212, 212));
    QFont font("DejaVu Sans Mono");
    font.setPixelSize(22);
    painter.setFont(font);
    const QString prompt = "$ export OPENAI_API_KEY=", key = "sk-proj-4f9Kx7Yb2LmQ9vR3tZ8wP1sDqE6";
    painter.drawText(20, 64, prompt + key);
    const QFontMetricsF metrics(font);
    const double keyStart = 20 + metrics.horizontalAdvance(prompt), keyEnd = keyStart + metrics.horizontalAdvance(key);
    painter.end();
    const fs::path shot = hub.screenshots() / "Terminal.png";
    writeImage(shot, picture);
    ASSERT_TRUE(hub.hangs(shot));
    const std::string id = hub.lantern(shot, "id").at(0);
    std::vector<std::string> text;
    ASSERT_TRUE(waitUntil([&] { return !(text = rows(hub.database(), "SELECT text FROM analysis WHERE lantern_id = '" + id + "'")).empty(); },
                          40s));
    // The text engine reads the key with a space inside it, as it does on a real terminal's screenshot.
    EXPECT_EQ(text.front().find(key.toStdString()), std::string::npos) << text.front();

    // Signal as the Debian package names its desktop entry; in front only now, after the
    // screenshot (a capture taken while a messenger is in front would be private).
    Desk desk(hub, "signal-desktop");
    ASSERT_TRUE(desk.ready());
    desk.focus();
    ASSERT_TRUE(run("orvane://copy-latest"));
    ASSERT_TRUE(waitUntil([] { return offers({"image/png", "mellix.own"}); })) << clipboardTargets();
    EXPECT_FALSE(offers({"text/uri-list"})) << clipboardTargets();
    desk.paste();
    const QImage pasted = desk.pasted(1);
    ASSERT_EQ(pasted.size(), picture.size());
    fs::create_directories(ORVANE_E2E_GRABS);
    pasted.save(QString::fromStdString((fs::path(ORVANE_E2E_GRABS) / "secret-shield-terminal-pasted.png").string()));
    // Every column of the key is covered, from its first letter to its last; the prompt is not.
    int uncovered = 0;
    for (int x = int(keyStart) + 2; x < int(keyEnd) - 2; ++x) uncovered += pasted.pixelColor(x, 56) != QColor(Qt::black);
    EXPECT_EQ(uncovered, 0);
    EXPECT_EQ(pasted.pixelColor(8, 56).rgb(), background.rgb());
}

namespace {

// A phone's photo: large, grainy (so its file is heavy, as a photo's is), with a position.
void writeHeavyPhoto(const fs::path& file) {
    ensureGui();
    QImage pixels(4000, 3000, QImage::Format_RGB32);
    std::uint32_t seed = 1;
    for (int y = 0; y < pixels.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(pixels.scanLine(y));
        for (int x = 0; x < pixels.width(); ++x) line[x] = 0xff000000u | ((seed = seed * 1664525u + 1013904223u) >> 8);
    }
    ASSERT_TRUE(pixels.save(QString::fromStdString(file.string()), "JPEG", 90));
    ASSERT_GT(fs::file_size(file), 4'200'000u) << "heavy enough to go as JPEG";
    auto image = Exiv2::ImageFactory::open(file.string());
    image->readMetadata();
    Exiv2::ExifData exif;
    exif["Exif.Image.Make"] = "Canon";
    exif["Exif.GPSInfo.GPSLatitudeRef"] = "N";
    exif["Exif.GPSInfo.GPSLatitude"] = "48/1 8/1 0/1";
    image->setExifData(exif);
    image->writeMetadata();
}

bool hasPosition(const fs::path& file) {
    auto image = Exiv2::ImageFactory::open(file.string());
    image->readMetadata();
    const auto& exif = image->exifData();
    return std::any_of(exif.begin(), exif.end(), [](const Exiv2::Exifdatum& d) { return d.key().starts_with("Exif.GPSInfo"); });
}

// Presses the source, drags over the receiver and lets go there, Alt held at the end when asked.
void dragOntoReceiver(bool alt) {
    Process({"xdotool", "mousemove", "500", "270"}).wait();
    Process({"xdotool", "mousedown", "1"}).wait();
    for (int x = 480; x >= 120; x -= 30) Process({"xdotool", "mousemove", std::to_string(x), "280"}).wait();
    if (alt) Process({"xdotool", "keydown", "alt"}).wait();
    // Resting over the receiver long enough for the label to follow.
    for (int i = 0; i < 8; ++i) Process({"xdotool", "mousemove", std::to_string(150 + i % 2), "280"}).wait();
    likeAPerson();
    Process({"xdotool", "mouseup", "1"}).wait();
    if (alt) Process({"xdotool", "keyup", "alt"}).wait();
}

std::string label(const fs::path& out, std::size_t n) {
    const auto said = lines(readFile(out));
    return said.size() >= n ? said[n - 1].substr(std::string("label ").size()) : "";
}

} // namespace

TEST(SmartDrop, ALargePhotoDraggedOntoAChatApplicationArrivesAsASmallJPEGWithoutItsPositionAndAltSendsTheFile) {
    HubWorld hub;
    Desk desk(hub, "org.telegram.desktop");
    ASSERT_TRUE(desk.ready());
    const fs::path photo = hub.home() / "Holiday.jpg", out = hub.home() / "labels", drops = hub.home() / "cache" / "Drops";
    writeHeavyPhoto(photo);
    Process source({ORVANE_SMART_DRAG_SOURCE, photo.string(), out.string(), "400", "200", drops.string()});
    ASSERT_TRUE(waitUntil([] { return !windowsTitled("Smart drag source").empty(); }));

    dragOntoReceiver(false);
    ASSERT_TRUE(waitUntil([&] { return desk.drops().size() == 1 && !label(out, 1).empty(); }));
    EXPECT_EQ(label(out, 1), "Receiver · JPEG · up to 2400 px · no metadata");
    const fs::path copy = desk.drops().front();
    EXPECT_EQ(copy.parent_path().parent_path(), drops);
    EXPECT_EQ(copy.filename(), "Holiday.jpg");
    QImageReader reader(QString::fromStdString(copy.string()));
    EXPECT_EQ(reader.format(), "jpeg");
    EXPECT_EQ(reader.size(), QSize(2400, 1800));
    EXPECT_FALSE(hasPosition(copy));
    EXPECT_TRUE(hasPosition(photo)) << "the capture's own file keeps it";

    dragOntoReceiver(true);
    ASSERT_TRUE(waitUntil([&] { return desk.drops().size() == 2 && !label(out, 2).empty(); }));
    EXPECT_EQ(desk.drops().back(), photo);
    EXPECT_EQ(label(out, 2), "Receiver · original file");
}

// A window no desktop entry names may belong to anything that passes a file on: a photo dropped
// there arrives without its position and its camera, its pixels as they were.
TEST(SmartDrop, APhotoDroppedOnAWindowNothingCanNameArrivesWithoutItsPositionOrCamera) {
    HubWorld hub;
    Desk desk(hub, std::nullopt);
    ASSERT_TRUE(desk.ready());
    ensureGui();
    const fs::path photo = hub.home() / "Beach.jpg", out = hub.home() / "labels", drops = hub.home() / "cache" / "Drops";
    QImage pixels(640, 480, QImage::Format_RGB32);
    pixels.fill(QColor(40, 120, 200));
    ASSERT_TRUE(pixels.save(QString::fromStdString(photo.string()), "JPEG", 92));
    auto image = Exiv2::ImageFactory::open(photo.string());
    image->readMetadata();
    Exiv2::ExifData exif;
    exif["Exif.Image.Make"] = "Apple";
    exif["Exif.Image.Model"] = "iPhone 6";
    exif["Exif.GPSInfo.GPSLatitudeRef"] = "N";
    exif["Exif.GPSInfo.GPSLatitude"] = "50/1 52/1 1750/100";
    image->setExifData(exif);
    image->writeMetadata();
    Process source({ORVANE_SMART_DRAG_SOURCE, photo.string(), out.string(), "400", "200", drops.string()});
    ASSERT_TRUE(waitUntil([] { return !windowsTitled("Smart drag source").empty(); }));

    dragOntoReceiver(false);
    ASSERT_TRUE(waitUntil([&] { return desk.drops().size() == 1 && !lines(readFile(out)).empty(); }));
    const fs::path copy = desk.drops().front();
    EXPECT_EQ(copy.parent_path().parent_path(), drops);
    EXPECT_EQ(copy.filename(), "Beach.jpg");
    for (const fs::path& folder : {copy.parent_path(), drops})
        EXPECT_EQ(fs::status(folder).permissions() & fs::perms::all, fs::perms::owner_all) << folder;
    EXPECT_FALSE(hasPosition(copy));
    auto dropped = Exiv2::ImageFactory::open(copy.string());
    dropped->readMetadata();
    EXPECT_EQ(dropped->exifData().findKey(Exiv2::ExifKey("Exif.Image.Model")), dropped->exifData().end());
    EXPECT_EQ(QImageReader(QString::fromStdString(copy.string())).size(), QSize(640, 480));
    EXPECT_TRUE(hasPosition(photo)) << "the capture's own file keeps it";
}
