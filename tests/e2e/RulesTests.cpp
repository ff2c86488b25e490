// Capture rules in the running application: a rule stored by an earlier run acts on the captures of
// the next one.
#include "e2e/DesktopWindows.h"
#include "e2e/HubWorld.h"

#include <csignal>

using namespace orvane::e2e;

namespace {

bool executeSQL(const fs::path& database, const std::string& sql) {
    sqlite3* db = nullptr;
    const bool opened = sqlite3_open_v2(database.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK;
    const bool done = opened && sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_close(db);
    return done;
}

} // namespace

TEST(Rules, AStoredRuleKeepsScreenshotsOffTheStripAndCopiesThemUnderFreeNames) {
    HubWorld w;
    const fs::path watched = w.home() / "Watched";
    fs::create_directories(watched);
    std::ofstream(w.config(), std::ios::app) << "watchedFolders=" << watched.string() << "\n";
    {
        auto first = w.start();
        ASSERT_TRUE(first);
        first->signal(SIGTERM);
        ASSERT_EQ(first->wait(), 0);
    }
    // The rule as the application writes it: keys sorted, compact, "/" escaped.
    const std::string json =
        R"({"actions":[{"copyToFolder":{"_0":"~\/Rule copies"}},{"dontHang":{}}],"conditions":[{"source":{"_0":["screenshot"]}}],)"
        R"("enabled":true,"id":"5A0E4B1C-8C1F-4E55-9C39-3F1D2A7B6E01","name":"Screenshots to Rule copies"})";
    ASSERT_TRUE(executeSQL(w.database(), "INSERT INTO capture_rule (id, position, enabled, json) VALUES "
                                         "('5A0E4B1C-8C1F-4E55-9C39-3F1D2A7B6E01', 0, 1, '" + json + "')"));

    Process app(orvaneCommand());
    ASSERT_TRUE(waitForEnvironment());
    // Screenshots no longer hang, so a capture of a watched folder tells when the sources run.
    bool running = false;
    for (int attempt = 1; attempt <= 20 && !running; ++attempt) {
        const fs::path warmUp = watched / ("warm-up " + std::to_string(attempt) + ".png");
        writeBytes(warmUp, png);
        running = waitUntil([&] { return w.lantern(warmUp).size() == 1; }, std::chrono::seconds(1));
    }
    ASSERT_TRUE(running);

    const fs::path shot = w.screenshots() / "Shot.png";
    const fs::path copies = w.home() / "Rule copies";
    writeBytes(shot, png);
    ASSERT_TRUE(waitUntil([&] { return fs::exists(copies / "Shot.png"); }));
    EXPECT_TRUE(waitUntil([&] { return w.logHas("A rule kept Shot.png off the strip"); }));
    EXPECT_TRUE(w.lantern(shot).empty());
    EXPECT_TRUE(fs::exists(shot));
    // The copy is made under its name and then filled: it may be seen before its bytes are in.
    EXPECT_TRUE(waitUntil([&] { return readFile(copies / "Shot.png") == png; })) << readFile(copies / "Shot.png").size();

    // The first one leaves the folder under another name (a capture of its own), and a new one of
    // the same name arrives.
    fs::rename(shot, w.screenshots() / "Moved.png");
    ASSERT_TRUE(waitUntil([&] { return fs::exists(copies / "Moved.png"); }));
    writeBytes(shot, png);
    ASSERT_TRUE(waitUntil([&] { return fs::exists(copies / "Shot 2.png"); }));
    EXPECT_TRUE(w.lantern(shot).empty());
    EXPECT_TRUE(w.lantern(w.screenshots() / "Moved.png").empty());
    EXPECT_EQ(rows(w.database(), "SELECT count(*) FROM capture_rule"), std::vector<std::string>{"1"});
}

namespace {

// What Tesseract reads in a part of a window's grab, as scattered lines: light text on the dark
// settings, turned dark on light and enlarged three times first.
std::string textInGrab(const QImage& shot, const QRect& part, const std::string& name) {
    QImage piece = shot.copy(part).scaled(part.size() * 3, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    piece.invertPixels();
    const fs::path file = fs::path(ORVANE_E2E_GRABS) / (name + "-text.png");
    piece.save(QString::fromStdString(file.string()));
    return outputOf({"env", "OMP_THREAD_LIMIT=1", "tesseract", file.string(), "-", "--psm", "11"}).value_or("");
}

} // namespace

TEST(Rules, TheRulesPaneMakesARuleFromATemplateAndCountsIt) {
    HubWorld w;
    std::unique_ptr<Process> manager;
    ASSERT_TRUE(openWindowManager(manager));
    auto app = w.start();
    ASSERT_TRUE(app);
    ASSERT_TRUE(run("orvane://settings"));
    std::vector<std::string> windows;
    ASSERT_TRUE(waitUntil([&] { return !(windows = windowsTitled("Orvane Settings")).empty(); }));
    const std::string settings = windows.front();
    typeInto(settings, "rules");
    const fs::path grabs = ORVANE_E2E_GRABS;
    // The pane, right of the sidebar.
    const QRect pane(210, 0, 650, 620);
    std::string text;
    EXPECT_TRUE(waitUntil([&] {
        text = textInGrab(grab(settings, grabs / "rules-pane-empty.png"), pane, "rules-pane-empty");
        return text.find("No rules yet") != std::string::npos && text.find("0 of 20 rules") != std::string::npos;
    }, std::chrono::seconds(30))) << text;

    // Add Rule, then the one-time codes template; Return in the sheet adds it.
    std::vector<std::string> sheet;
    ASSERT_TRUE(waitUntil([&] {
        Process({"xdotool", "mousemove", "--window", settings, "285", "241", "click", "1"}).wait();
        Process({"xdotool", "key", "Down", "Down", "Return"}).wait();
        return waitUntil([&] { return !(sheet = windowsTitled("New Rule")).empty(); }, std::chrono::seconds(2));
    }, std::chrono::seconds(30)));
    grab(sheet.front(), grabs / "rules-sheet-otp.png");
    Process({"xdotool", "windowfocus", "--sync", sheet.front()}).wait();
    Process({"xdotool", "key", "Return"}).wait();
    ASSERT_TRUE(waitUntil([&] { return rows(w.database(), "SELECT count(*) FROM capture_rule") == std::vector<std::string>{"1"}; }));
    const auto json = rows(w.database(), "SELECT json FROM capture_rule").front();
    EXPECT_NE(json.find(R"("textContains":{"_0":"OTP, verification code, mã xác thực, mã xác minh, one-time"})"), std::string::npos) << json;
    EXPECT_NE(json.find(R"({"expire":{"_0":"hour"}})"), std::string::npos) << json;
    EXPECT_NE(json.find(R"("name":"OTP codes go out after 1 hour")"), std::string::npos) << json;
    EXPECT_TRUE(windowsTitled("New Rule").empty());
    EXPECT_TRUE(waitUntil([&] {
        text = textInGrab(grab(settings, grabs / "rules-pane-one.png"), pane, "rules-pane-one");
        return text.find("1 of 20 rules") != std::string::npos;
    }, std::chrono::seconds(30))) << text;
}

TEST(Rules, ARowDraggedInTheRulesPaneTakesItsRuleToItsNewPlace) {
    HubWorld w;
    {
        auto first = w.start();
        ASSERT_TRUE(first);
        first->signal(SIGTERM);
        ASSERT_EQ(first->wait(), 0);
    }
    // Three rules stored by an earlier run, in this order; none of them acts on the warm-up screenshots.
    const std::vector<std::pair<std::string, std::string>> stored = {
        {"1B9E3C40-0A4D-4C53-9F3B-6E2D7A1C5B01", "Alpha"},
        {"2C8F4D51-1B5E-4D64-8A4C-7F3E8B2D6C02", "Beta"},
        {"3D7A5E62-2C6F-4E75-9B5D-8A4F9C3E7D03", "Gamma"}};
    for (std::size_t i = 0; i < stored.size(); ++i) {
        const auto& [id, name] = stored[i];
        const std::string json = R"({"actions":[{"pin":{}}],"conditions":[{"source":{"_0":["shelf"]}}],"enabled":true,"id":")" +
                                 id + R"(","name":")" + name + R"("})";
        ASSERT_TRUE(executeSQL(w.database(), "INSERT INTO capture_rule (id, position, enabled, json) VALUES ('" + id +
                                                 "', " + std::to_string(i) + ", 1, '" + json + "')"));
    }
    std::unique_ptr<Process> manager;
    ASSERT_TRUE(openWindowManager(manager));
    auto app = w.start();
    ASSERT_TRUE(app);
    ASSERT_TRUE(run("orvane://settings"));
    std::vector<std::string> windows;
    ASSERT_TRUE(waitUntil([&] { return !(windows = windowsTitled("Orvane Settings")).empty(); }));
    const std::string settings = windows.front();
    typeInto(settings, "rules");
    const fs::path grabs = ORVANE_E2E_GRABS;
    const QRect pane(210, 0, 650, 620);
    std::string text;
    ASSERT_TRUE(waitUntil([&] {
        text = textInGrab(grab(settings, grabs / "rules-pane-three.png"), pane, "rules-pane-three");
        return text.find("Gamma") != std::string::npos && text.find("3 of 20 rules") != std::string::npos;
    }, std::chrono::seconds(30))) << text;

    // Gamma's row, pressed on its title and carried by hand above Alpha's.
    const auto move = [&](int x, int y) {
        Process({"xdotool", "mousemove", "--window", settings, std::to_string(x), std::to_string(y)}).wait();
        Process({"sleep", "0.03"}).wait();
    };
    // Rows are 50 high under the explanation; the first one's middle lies 125 down the window.
    const int x = 300, firstRow = 125, rowHeight = 50;
    move(x, firstRow + 2 * rowHeight);
    Process({"xdotool", "mousedown", "1"}).wait();
    for (int y = firstRow + 2 * rowHeight; y >= firstRow - rowHeight / 2 + 8; y -= 6) move(x, y);
    // The row carried is a window of its own over the pane: the screen shows it, a grab of the
    // settings window alone does not.
    grab("root", grabs / "rules-pane-dragging.png");
    Process({"xdotool", "mouseup", "1"}).wait();
    const std::vector<std::string> reordered = {stored[2].first, stored[0].first, stored[1].first};
    EXPECT_TRUE(waitUntil([&] { return rows(w.database(), "SELECT id FROM capture_rule ORDER BY position") == reordered; }));
    EXPECT_TRUE(waitUntil([&] {
        text = textInGrab(grab(settings, grabs / "rules-pane-dragged.png"), pane, "rules-pane-dragged");
        const auto gamma = text.find("Gamma"), alpha = text.find("Alpha");
        return gamma != std::string::npos && alpha != std::string::npos && gamma < alpha;
    }, std::chrono::seconds(30))) << text;
}
