// The brand kit in the running application: presets made in the Tools pane of the settings window,
// "Beautify & Copy" from a card's menu putting the beautified PNG on the real X clipboard, a
// missing file only logged, and a Shift drag handing the beautified copy to the tests' receiver.
#include "e2e/DesktopWindows.h"
#include "e2e/HubWorld.h"
#include "e2e/ScreenWords.h"
#include "e2e/StripWorld.h"

#include <QImageReader>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSettings>

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

using namespace orvane::e2e;
using namespace std::chrono_literals;

namespace {

void xdotool(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), "xdotool");
    Process(arguments).wait();
}

void moveTo(QPoint point) {
    xdotool({"mousemove", "--sync", std::to_string(point.x()), std::to_string(point.y())});
}

QImage screen(const std::string& name) {
    const fs::path file = fs::path(ORVANE_E2E_GRABS) / (name + ".png");
    fs::create_directories(file.parent_path());
    Process({"import", "-window", "root", file.string()}).wait();
    return QImage(QString::fromStdString(file.string()));
}

// The middle of the place where the screen shows this colour, if it does.
std::optional<QPoint> findColour(const QImage& shot, const std::function<bool(QRgb)>& is) {
    QRect found;
    for (int y = 0; y < shot.height(); y += 2)
        for (int x = 0; x < shot.width(); x += 2)
            if (is(shot.pixel(x, y))) found |= QRect(x, y, 1, 1);
    if (found.isEmpty()) return std::nullopt;
    return found.center();
}

bool isRed(QRgb pixel) {
    return qRed(pixel) > 200 && qGreen(pixel) < 60 && qBlue(pixel) < 60;
}

// The stored settings, as another program reads them.
QVariant stored(const HubWorld& w, const char* key) {
    QSettings settings(QString::fromStdString(w.config().string()), QSettings::IniFormat);
    return settings.value(key);
}

QJsonArray storedKit(const HubWorld& w) {
    return QJsonDocument::fromJson(stored(w, "brandPresetsJSON").toString().toUtf8()).array();
}

// The screen's words with where they stand, and a click on the first line that reads `first`
// followed by `second`.
bool clickWords(const std::string& grab, const std::string& first, const std::string& second = "") {
    const auto found = words(screen(grab), grab);
    for (std::size_t i = 0; i < found.size(); ++i) {
        if (found[i].text != first) continue;
        if (!second.empty() && (i + 1 >= found.size() || found[i + 1].text != second)) continue;
        clickAt(found[i].box.center());
        return true;
    }
    return false;
}

// "New Preset" sits at the right end of the row that counts the presets; the text engine does not
// read the words on the button itself, so it is pressed beside the count it reads.
// Turns the wheel over the right of the settings window: the brand kit is the Tools pane's last
// section, below the fold of a window of the default size.
void scrollSettingsDown() {
    const auto settings = windowsTitled("Orvane Settings");
    if (settings.empty()) return;
    const QRect place = placeOf(settings.front());
    Process({"xdotool", "mousemove", "--sync", std::to_string(place.right() + 1 - 200), std::to_string(place.center().y())}).wait();
    Process({"xdotool", "click", "--repeat", "5", "5"}).wait();
}

bool clickNewPreset(const std::string& grab) {
    const auto settings = windowsTitled("Orvane Settings");
    if (settings.empty()) return false;
    const int right = placeOf(settings.front()).right() + 1;
    const auto found = words(screen(grab), grab);
    for (std::size_t i = 0; i + 1 < found.size(); ++i)
        if (found[i].text == "of" && found[i + 1].text.starts_with("6") && i + 2 < found.size() &&
            found[i + 2].text == "presets") {
            clickAt({right - 60, found[i + 2].box.center().y() + 5});
            return true;
        }
    return false;
}

std::string allWords(const std::string& grab) {
    std::string text;
    for (const auto& word : words(screen(grab), grab))
        text += word.text + " ";
    return text;
}

// Shows the strip and answers where the red card is once the strip has come to rest: the strip
// drops in, so a card seen on its way is not where it stays.
std::optional<QPoint> restingRedCard(const std::string& grab) {
    Process(orvaneCommand({"orvane://show"})).wait();
    std::optional<QPoint> last, now;
    waitUntil([&] {
        now = findColour(screen(grab), isRed);
        const bool still = now && now == last;
        last = now;
        return still;
    });
    return now && now == last ? now : std::nullopt;
}

// A right click on the card showing red, then its menu's "Beautify & Copy".
bool beautifyAndCopyFromMenu(const std::string& grab) {
    const std::optional<QPoint> card = restingRedCard(grab + "-strip");
    if (!card) return false;
    moveTo(*card);
    xdotool({"click", "3"});
    // "Beautify With" is the submenu: the entry is the "Beautify" followed by "&" or "Copy".
    return waitUntil([&] {
        const auto found = words(screen(grab), grab);
        for (std::size_t i = 0; i + 1 < found.size(); ++i)
            if (found[i].text == "Beautify" && (found[i + 1].text == "&" || found[i + 1].text == "Copy")) {
                clickAt(found[i].box.center());
                return true;
            }
        return false;
    });
}

} // namespace

TEST(BrandKit, PresetsMadeInTheToolsPaneBeautifyACopyOnTheClipboardAndAShiftDrag) {
    std::unique_ptr<Process> manager;
    ASSERT_TRUE(openWindowManager(manager)) << "openbox did not start";
    // The dragged capture stays on the strip for the last step.
    HubWorld w{"clustersEnabled=false\ntakeDownAfterDrop=false\n"};
    auto app = w.start();
    ASSERT_TRUE(app);

    // The Tools pane opens with the brand kit: the built-in look and no presets.
    ASSERT_TRUE(run("orvane://settings"));
    ASSERT_TRUE(waitUntil([] { return !windowsTitled("Orvane Settings").empty(); }));
    ASSERT_TRUE(waitUntil([] { return clickWords("brand-settings-sidebar", "Tools"); }));
    // The intelligence settings above the tools make it a long way down, a few turns at a time.
    std::string pane;
    EXPECT_TRUE(waitUntil([&] {
        pane = allWords("brand-tools-pane");
        if (pane.find("Built-in: Gradient background") != std::string::npos && pane.find("0 of 6 presets") != std::string::npos)
            return true;
        scrollSettingsDown();
        return false;
    }, std::chrono::seconds(60))) << pane;

    // "New Preset" stores "My Preset" and chooses it; a second is "My Preset 2" and leaves the choice.
    ASSERT_TRUE(clickNewPreset("brand-tools-pane"));
    ASSERT_TRUE(waitUntil([&] { return storedKit(w).size() == 1; }));
    const QJsonObject first = storedKit(w).at(0).toObject();
    EXPECT_EQ(first.value("name").toString(), "My Preset");
    EXPECT_EQ(first.keys(), [&] {
        QStringList sorted = first.keys();
        sorted.sort();
        return sorted;
    }());
    const QString id = first.value("id").toString();
    EXPECT_EQ(id, id.toUpper());
    EXPECT_EQ(stored(w, "selectedBrandPreset").toString(), id);
    ASSERT_TRUE(waitUntil([] {
        if (clickNewPreset("brand-tools-pane-one")) return true;
        scrollSettingsDown();
        return false;
    }));
    ASSERT_TRUE(waitUntil([&] { return storedKit(w).size() == 2; }));
    EXPECT_EQ(storedKit(w).at(1).toObject().value("name").toString(), "My Preset 2");
    EXPECT_EQ(stored(w, "selectedBrandPreset").toString(), id);
    screen("brand-tools-pane-two");
    // Out of the way, so the menu's words are the only ones read from now on.
    for (const auto& window : windowsTitled("Orvane Settings")) xdotool({"windowminimize", "--sync", window});

    // "Beautify & Copy" on a 1000 × 600 capture: a 7 % margin around it, as a PNG with its file and
    // Orvane's marker on the clipboard, and no new lantern.
    const fs::path capture = w.screenshots() / "Report.png";
    writeColourShot(capture, Qt::red, {1000, 600});
    ASSERT_TRUE(w.hangs(capture));
    const auto lanterns = rows(w.database(), "SELECT count(*) FROM lantern");
    ASSERT_TRUE(beautifyAndCopyFromMenu("brand-menu"));
    const fs::path made = w.home() / "cache" / "Orvane" / "Beautified" / "Report (beautified).png";
    ASSERT_TRUE(waitUntil([&] {
        return offers({"image/png", "text/uri-list", "mellix.own"});
    })) << clipboardTargets();
    EXPECT_EQ(QImageReader(QString::fromStdString(made.string())).size(), QSize(1140, 740));
    const std::string link =
        outputOf({"xclip", "-o", "-selection", "clipboard", "-t", "text/uri-list"}).value_or("");
    EXPECT_NE(link.find("Report%20(beautified).png"), std::string::npos) << link;
    EXPECT_EQ(rows(w.database(), "SELECT count(*) FROM lantern"), lanterns);

    // A Shift drag of the card hands the receiver the beautified copy.
    const fs::path received = w.home() / "received.txt";
    Process receiver({ORVANE_PASTE_RECEIVER, received.string(), "20", "500"});
    ASSERT_TRUE(waitUntil([&] { return !windowsTitled("Paste receiver").empty(); }));
    fs::remove(made);
    const std::optional<QPoint> card = restingRedCard("brand-drag-strip");
    ASSERT_TRUE(card);
    moveTo(*card);
    xdotool({"keydown", "shift"});
    xdotool({"mousedown", "1"});
    // As a hand drags: with pauses on the way and a rest over the receiver before the button goes
    // up. Released straight after the last move, a busy machine could hand the drag the release
    // before it had told the receiver of itself, and nothing was dropped.
    for (int step = 1; step <= 12; ++step) {
        moveTo(*card + (QPoint(120, 575) - *card) * step / 12);
        std::this_thread::sleep_for(30ms);
    }
    moveTo(QPoint(124, 577));
    std::this_thread::sleep_for(300ms);
    xdotool({"mouseup", "1"});
    xdotool({"keyup", "shift"});
    EXPECT_TRUE(waitUntil([&] {
        return readFile(received).find("drop file://" + made.string()) != std::string::npos;
    })) << readFile(received);
    EXPECT_TRUE(fs::exists(made));

    // A capture whose file no longer reads is only logged, and the clipboard keeps what it had. (A
    // file taken away takes its lantern off the strip; the unit tests beautify one whose file went.)
    const std::string before = clipboardTargets();
    writeBytes(rows(w.database(), "SELECT file_path FROM lantern WHERE file_path LIKE '%Report.png'").at(0),
               "no picture any more");
    ASSERT_TRUE(beautifyAndCopyFromMenu("brand-menu-gone"));
    EXPECT_TRUE(waitUntil([&] { return w.logHas("Could not beautify Report.png"); }));
    EXPECT_EQ(clipboardTargets(), before);
    EXPECT_EQ(outputOf({"xclip", "-o", "-selection", "clipboard", "-t", "text/uri-list"}).value_or(""), link);
}
