// Another application decides what the clipboard holds and how long it takes to hand it over:
// neither may keep Orvane's main thread waiting, nor leave its memory behind.
#include "e2e/HubWorld.h"
#include "e2e/IntentRoundTrips.h"

#include <iostream>

using namespace orvane::e2e;
using namespace std::chrono_literals;

namespace {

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
    EXPECT_LT(trips.longest(), stallLimit);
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
        EXPECT_LT(trips.longest(), stallLimit);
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
    EXPECT_LT(trips.longest(), stallLimit);
}
