// Another application decides what the clipboard holds and how long it takes to hand it over:
// neither may keep Orvane's main thread waiting, nor leave its memory behind.
#include "e2e/HubWorld.h"
#include "e2e/IntentRoundTrips.h"

#include <QImage>

#include <exiv2/exiv2.hpp>

#include <iostream>
#include <random>

using namespace orvane::e2e;
using namespace std::chrono_literals;

namespace {

// Twice the target (the main thread answers within 50 ms, a copy's included): room for a machine
// busy with other work, none for a stall that comes back.
constexpr auto answerLimit = 100ms;

// The process's resident memory, in MiB.
double residentMiB(pid_t pid) {
    for (const auto& line : lines(readFile("/proc/" + std::to_string(pid) + "/status")))
        if (line.rfind("VmRSS:", 0) == 0) return std::stod(line.substr(6)) / 1024;
    return 0;
}

std::string clipCount(const HubWorld& w) {
    const auto counted = rows(w.database(), "SELECT count(*) FROM clip_text");
    return counted.empty() ? "" : counted.front();
}

} // namespace

TEST(Clipboard, AnOwnerThatNeverAnswersKeepsNoOneWaiting) {
    HubWorld w;
    auto app = w.start();
    ASSERT_TRUE(app);
    IntentRoundTrips trips;
    ASSERT_TRUE(trips.settle());
    const auto ready = w.home() / "owning";
    Process owner({ORVANE_SILENT_CLIPBOARD_OWNER, "15", ready.string()});
    ASSERT_TRUE(waitUntil([&] { return fs::exists(ready); })) << "the silent owner never took the clipboard";
    // Several polls of the clipboard, each finding the owner silent.
    std::this_thread::sleep_for(6s);
    trips.stop();
    std::cout << "Longest intent round trip beside a silent clipboard owner: " << trips.longest().count() << " ms of "
              << trips.answered() << " answered" << std::endl;
    EXPECT_LT(trips.longest(), answerLimit) << trips.slowTrips();
}

TEST(Clipboard, AFiftyMegabyteCopyKeepsItsFirstMegabyteWithoutAStallOrMemoryLeftBehind) {
    HubWorld w("clipboardStorage=encrypted\n");
    // The history is sealed with a key from the Secret Service: its rows show each copy kept.
    Process keyring({"sh", "-c", "printf test | exec gnome-keyring-daemon --foreground --unlock --components=secrets"});
    Process secrets({"gdbus", "wait", "--session", "--timeout", "20", "org.freedesktop.secrets"});
    ASSERT_EQ(secrets.wait(std::chrono::seconds(25)), 0);
    auto app = w.start();
    ASSERT_TRUE(app);
    ASSERT_TRUE(waitUntil([&] { return clipCount(w) == "0"; }));
    ASSERT_TRUE(IntentRoundTrips().settle());
    const double before = residentMiB(app->pid());

    std::string huge;
    while (huge.size() < (50u << 20)) huge += "A copied line of a very long log, numbered " + std::to_string(huge.size()) + ".\n";
    writeBytes(w.home() / "huge.txt", huge);
    {
        IntentRoundTrips trips;
        ASSERT_TRUE(trips.settle());
        auto copy = copyToClipboard(w.home() / "huge.txt", "UTF8_STRING");
        ASSERT_TRUE(waitUntil([&] { return clipCount(w) == "1"; }, 60s));
        trips.stop();
        std::cout << "Longest intent round trip over a 50 MB copy: " << trips.longest().count() << " ms of "
                  << trips.answered() << " answered" << std::endl;
        EXPECT_LT(trips.longest(), answerLimit) << trips.slowTrips();
    }
    EXPECT_TRUE(w.logHas("A copied text of 50.0 MB is kept as its first 1.0 MB"));
    std::this_thread::sleep_for(2s);
    const double after = residentMiB(app->pid());
    std::cout << "Resident memory before the copy " << before << " MiB, after " << after << " MiB" << std::endl;
    EXPECT_LT(after - before, 50);

    writeBytes(w.home() / "word.txt", "lantern");
    IntentRoundTrips trips;
    ASSERT_TRUE(trips.settle());
    auto word = copyToClipboard(w.home() / "word.txt", "UTF8_STRING");
    ASSERT_TRUE(waitUntil([&] { return clipCount(w) == "2"; }));
    trips.stop();
    std::cout << "Longest intent round trip over a one-word copy after it: " << trips.longest().count() << " ms"
              << std::endl;
    EXPECT_LT(trips.longest(), answerLimit) << trips.slowTrips();
}

// A phone's 12 MP photo copied with orvane://copy-latest and pasted by a real paster: its PNG, made
// on a worker, is tens of megabytes and goes over X in increments, and neither the copy nor the
// serving of both flavours keeps the main thread from answering.
TEST(Clipboard, ATwelveMegapixelPhotoCopiedAndPastedKeepsTheMainThreadAnswering) {
    // Reading the photo's text is not what is measured: a page of grain keeps a reader busy for a
    // minute and more.
    HubWorld w("textRecognitionEnabled=false\n");
    auto app = w.start();
    ASSERT_TRUE(app);
    // Grain as a sensor leaves it: a photo's JPEG of some megabytes, whose PNG needs increments.
    QImage pixels(4000, 3000, QImage::Format_RGB32);
    std::mt19937 grain(12);
    for (int y = 0; y < pixels.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(pixels.scanLine(y));
        for (int x = 0; x < pixels.width(); ++x) {
            const auto r = grain();
            row[x] = qRgb(100 + int(r & 63), 110 + int((r >> 8) & 63), 120 + int((r >> 16) & 63));
        }
    }
    const fs::path plain = w.home() / "Photo.jpg";
    ASSERT_TRUE(pixels.save(QString::fromStdString(plain.string()), "JPEG", 90));
    // Where and with what it was taken, which the copy leaves without.
    auto tagged = Exiv2::ImageFactory::open(plain.string());
    tagged->readMetadata();
    Exiv2::ExifData exif;
    exif["Exif.Image.Make"] = "Canon";
    exif["Exif.GPSInfo.GPSLatitudeRef"] = "N";
    exif["Exif.GPSInfo.GPSLatitude"] = "48/1 8/1 0/1";
    tagged->setExifData(exif);
    tagged->writeMetadata();
    const fs::path photo = w.screenshots() / "Photo.jpg";
    fs::rename(plain, photo);
    ASSERT_TRUE(w.hangs(photo));
    const auto latest = [] {
        return outputOf({"gdbus", "call", "--session", "--dest", "app.orvane.Orvane", "--object-path", "/app/orvane/Orvane",
                         "--method", "app.orvane.Orvane.Intents.GetLatestCapture"})
            .value_or("");
    };
    ASSERT_TRUE(waitUntil([&] { return latest().find("Photo.jpg") != std::string::npos; })) << latest();

    IntentRoundTrips trips;
    ASSERT_TRUE(trips.settle());
    ASSERT_TRUE(run("orvane://copy-latest"));
    ASSERT_TRUE(waitUntil([] { return offers({"image/jpeg", "image/png", "mellix.own"}); }, 60s)) << clipboardTargets();
    const std::string pasted = outputOf({"xclip", "-o", "-selection", "clipboard", "-t", "image/png"}).value_or("");
    const std::string jpeg = outputOf({"xclip", "-o", "-selection", "clipboard", "-t", "image/jpeg"}).value_or("");
    std::this_thread::sleep_for(1s);
    trips.stop();
    std::cout << "Longest intent round trip while a 12 MP photo was copied and pasted as a PNG of " << pasted.size() / 1024
              << " KiB and its JPEG: " << trips.longest().count() << " ms of " << trips.answered() << " answered" << std::endl;
    EXPECT_LT(trips.longest(), answerLimit) << trips.slowTrips();
    // The photo's own bytes, without where and with what it was taken.
    EXPECT_EQ(QImage::fromData(reinterpret_cast<const uchar*>(jpeg.data()), int(jpeg.size()), "JPEG").size(), pixels.size());
    EXPECT_EQ(jpeg.find("Canon"), std::string::npos);
    QImage received;
    ASSERT_TRUE(received.loadFromData(reinterpret_cast<const uchar*>(pasted.data()), int(pasted.size()), "PNG"));
    EXPECT_EQ(received.size(), pixels.size());
    EXPECT_EQ(received.pixel(1234, 2345), QImage(QString::fromStdString(photo.string())).pixel(1234, 2345));
}

// Five texts copied 50 ms apart, each by another application: every one is kept, in order, and
// belongs to the application whose window took the clipboard, whatever window is in front.
TEST(Clipboard, FiveCopiesFiftyMillisecondsApartAreFiveEntriesWithTheirOwners) {
    HubWorld w("clipboardStorage=encrypted\n");
    Process keyring({"sh", "-c", "printf test | exec gnome-keyring-daemon --foreground --unlock --components=secrets"});
    Process secrets({"gdbus", "wait", "--session", "--timeout", "20", "org.freedesktop.secrets"});
    ASSERT_EQ(secrets.wait(std::chrono::seconds(25)), 0);
    const std::vector<std::string> owners{"org.example.Notes", "org.example.Browser", "org.example.Mail",
                                          "org.example.Editor", "org.example.Chat"};
    const fs::path applications = w.home() / "data" / "applications";
    fs::create_directories(applications);
    for (const auto& owner : owners)
        std::ofstream(applications / (owner + ".desktop"))
            << "[Desktop Entry]\nType=Application\nName=" << owner << "\nExec=true\nStartupWMClass=" << owner << "\n";
    auto app = w.start();
    ASSERT_TRUE(app);
    ASSERT_TRUE(waitUntil([&] { return clipCount(w) == "0"; }));
    std::vector<std::string> command{ORVANE_CLIPBOARD_COPIER, "50", "5"};
    for (std::size_t i = 0; i < owners.size(); ++i)
        command.push_back(owners[i] + "=copied text number " + std::to_string(i + 1));
    Process copier(command);
    EXPECT_TRUE(waitUntil([&] { return clipCount(w) == "5"; }, 20s)) << clipCount(w) << " of 5 kept";
    EXPECT_EQ(rows(w.database(), "SELECT source_app FROM clip_text ORDER BY created_at"), owners);
}
