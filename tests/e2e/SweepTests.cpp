// Every entry point of the application, walked one after another over a store of a real size: the
// river and the basket full of real screenshots (bench/tools/SeededScreenshots.h), a full history of
// copied texts, the most rules a user keeps and three strips. The entry points are read from the
// application itself, so the walk cannot fall behind it: the URL commands from the list the URL
// handler answers, the intents from the running application's D-Bus introspection, the status menu
// from its dbusmenu layout, the settings panes from their list, the lantern menu's entries from its
// source. An entry point found there that the walk neither drives nor names as skipped, with its
// reason, fails the case. For each, the longest the main thread kept the GetLatestCapture intent
// waiting and the time until it was done are printed as a table.
//   ORVANE_SWEEP_CAPTURES (10000) captures, a tenth of them put out; ORVANE_SWEEP_LIMIT_MS (250) the
//   hold that fails; ORVANE_SWEEP_STEPS, a regular expression, walks only the entry points it finds
//   in their names (for a profile of one of them; what is left out is then not asked to be covered);
//   ORVANE_SWEEP_PERF, a folder, has perf record the application's main thread while each step
//   runs (only those ORVANE_SWEEP_PROFILE, a regular expression, finds, when it is set), into
//   <folder>/<step>.data: its time on the processor and where it left it (a wait shows as
//   a switch out, in state S or D, with the next sample long after it; perf script -i ... lists both).
//   bench/bench_sweep.sh runs it at a year: 100,000 and 100 ms.
#include "bench/tools/SeededScreenshots.h"
#include "e2e/DesktopWindows.h"
#include "e2e/IntentRoundTrips.h"
#include "e2e/StatusArea.h"
#include "e2e/StripWorld.h"

#include "Orvane/Settings/SettingsPane.h"
#include "OrvaneCore/Clipboard/ClipTextStore.h"
#include "OrvaneCore/Database/SQLiteClipTextRepository.h"
#include "OrvaneCore/Database/SQLiteRuleRepository.h"
#include "OrvaneCore/Database/SQLiteStripRepository.h"
#include "OrvaneSystem/Security/KeychainCipher.h"

#include <algorithm>
#include <cctype>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <cstdlib>
#include <functional>
#include <map>
#include <regex>
#include <set>

using namespace orvane;
using namespace orvane::e2e;
using namespace std::chrono_literals;

namespace {

long fromEnvironment(const char* name, long otherwise) {
    const char* value = std::getenv(name);
    return value && *value ? std::atol(value) : otherwise;
}

std::string sourceText(const std::string& relative) { return readFile(fs::path(ORVANE_SOURCE_DIR) / relative); }

std::vector<std::string> matches(const std::string& text, const std::string& pattern) {
    std::vector<std::string> found;
    const std::regex re(pattern);
    for (auto it = std::sregex_iterator(text.begin(), text.end(), re); it != std::sregex_iterator(); ++it)
        found.push_back((*it)[1].str());
    return found;
}

// The commands the URL handler answers, from its list.
std::vector<std::string> urlCommands() {
    const std::string source = sourceText("Orvane/Automation/AutomationURL.cpp");
    const auto start = source.find("knownCommands = {");
    const auto end = source.find("};", start);
    if (start == std::string::npos || end == std::string::npos) return {};
    return matches(source.substr(start, end - start), "\"([a-z-]+)\"");
}

// The methods of the intents' interface, as the running application introspects them.
std::vector<std::string> intents() {
    const std::string xml = outputOf({"gdbus", "introspect", "--session", "--xml", "--dest", "app.orvane.Orvane",
                                      "--object-path", "/app/orvane/Orvane"}).value_or("");
    const auto start = xml.find("<interface name=\"app.orvane.Orvane.Intents\">");
    if (start == std::string::npos) return {};
    const auto end = xml.find("</interface>", start);
    return matches(xml.substr(start, end - start), "<method name=\"([A-Za-z]+)\"");
}

// The lantern menu's entries, from its source: every title it may show.
std::vector<std::string> lanternMenuEntries() {
    auto found = matches(sourceText("Orvane/Hub/AppController+LanternMenu.cpp"), "menuText\\(\"([^\"]+)\"");
    std::set<std::string> unique(found.begin(), found.end());
    return {unique.begin(), unique.end()};
}

// A past year: `captures` screenshots, a tenth of them put out and the rest on the river, a full
// history of copied texts sealed under the key file the application takes over, twenty rules and
// three strips beside the main one.
void seedAYear(const HubWorld& w, long captures) {
    offscreenApplication();
    const long basket = captures / 10;
    bench::seedScreenshots(w.world.support(), captures - basket, true);
    bench::seedScreenshots(w.world.support(), basket, false);
    const fs::path support = w.world.support();
    const auto database = OrvaneDatabase::open(support / "orvane.sqlite");
    auto cipher = std::make_shared<KeychainCipher>(KeychainCipher::withKeyFile(support / "debug-clipboard.key"));
    SQLiteClipTextRepository history(database, cipher);
    std::vector<ClipText> texts;
    const double now = double(std::time(nullptr));
    for (int i = 1; i <= ClipTextStore::defaultLimit; ++i)
        texts.push_back(ClipText::make(Uuid::random(), "Copied invoice text " + std::to_string(i), ClipTextKind::text,
                                       Date{now - 6000 + i}, std::nullopt, std::nullopt, false));
    history.save(texts, {});
    SQLiteStripRepository strips(database);
    std::vector<StripID> ids;
    for (const char* name : {"Work", "Travel", "Receipts"}) {
        ids.emplace_back(Uuid::random().text());
        strips.save(Strip{ids.back(), name, static_cast<std::int64_t>(ids.size()), {}, std::nullopt});
    }
    std::vector<CaptureRule> rules;
    for (int i = 0; i < CaptureRule::limit; ++i)
        rules.push_back(CaptureRule{Uuid::random(), "Rule " + std::to_string(i + 1), true,
                                    {RuleCondition::textContains("never-seen-word-" + std::to_string(i))},
                                    {RuleAction::moveToStrip(ids[static_cast<std::size_t>(i) % ids.size()])}});
    SQLiteRuleRepository(database).save(rules);
}

struct Walked {
    std::string entry;
    long held = 0;
    long done = 0;
    bool finished = true;
    std::string slow;
};

class Walk {
public:
    explicit Walk(std::chrono::milliseconds limit) : limit_(limit) {
        if (const char* steps = std::getenv("ORVANE_SWEEP_STEPS"); steps && *steps) only_ = std::regex(steps);
        if (const char* folder = std::getenv("ORVANE_SWEEP_PERF"); folder && *folder) profiles_ = fs::path(folder);
        if (const char* steps = std::getenv("ORVANE_SWEEP_PROFILE"); steps && *steps) profiled_ = std::regex(steps);
    }
    // The application whose main thread a profile follows (its id is its main thread's).
    void profile(pid_t application) { application_ = application; }

    // Runs the step while the round trips are counted; `act` returns once the step is done, false
    // when it never was.
    void step(const std::string& entry, const std::function<bool()>& act) {
        driven_.insert(entry);
        if (only_ && !std::regex_search(entry, *only_)) return;
        // The moment on the monotonic clock, which a profile of the application taken with
        // perf record -k CLOCK_MONOTONIC names its samples by: a hold is found among them.
        std::printf("walking %s at %.3f s\n", entry.c_str(),
                    std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count());
        std::fflush(stdout);
        std::unique_ptr<Process> perf;
        if (profiles_ && application_ > 0 && (!profiled_ || std::regex_search(entry, *profiled_))) {
            fs::create_directories(*profiles_);
            std::string name = entry;
            for (char& c : name)
                if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
            perf = std::make_unique<Process>(std::vector<std::string>{
                "perf", "record", "-q", "-e", "cpu-clock", "-F", "497", "-e", "sched:sched_switch", "--call-graph",
                "dwarf,32768", "-t", std::to_string(application_),
                "-o", (*profiles_ / (name + ".data")).string()});
            std::this_thread::sleep_for(500ms);
        }
        IntentRoundTrips trips;
        const auto began = std::chrono::steady_clock::now();
        const bool finished = act();
        const long done = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - began).count();
        // The work a step sets off may go on after its window is up.
        std::this_thread::sleep_for(700ms);
        trips.stop();
        if (perf) {
            perf->signal(SIGINT);
            perf->wait(60s);
        }
        // No answer at all while the step ran is the longest hold of all.
        const long held = trips.answered() == 0 ? done : trips.longest().count();
        walked_.push_back({entry, held, done, finished, trips.slowTrips()});
    }
    void skip(const std::string& entry, const std::string& reason) { skipped_[entry] = reason; }
    // Driven and printed, but not failed: a hold known and still to be mended, with what holds.
    void knownOver(const std::string& entry, const std::string& reason) { known_[entry] = reason; }
    bool skipped(const std::string& entry) const { return skipped_.contains(entry); }
    // Each entry point the application has is driven or skipped with its reason.
    void expectCovered(const std::string& group, const std::vector<std::string>& entries, const std::string& prefix) {
        if (only_) return;
        EXPECT_FALSE(entries.empty()) << "no " << group << " found: the walk reads them from the wrong place";
        for (const auto& entry : entries) {
            const std::string name = prefix + entry;
            EXPECT_TRUE(driven_.contains(name) || skipped_.contains(name))
                << group << " " << entry << " is neither walked nor skipped with a reason";
        }
    }
    void report(const std::string& load) const {
        std::printf("\n%-58s %10s %10s\n", "entry point", "held (ms)", "done (ms)");
        for (const auto& w : walked_)
            std::printf("%-58s %10ld %10ld%s\n", w.entry.c_str(), w.held, w.done,
                        w.finished ? (w.held > limit_.count() ? (known_.contains(w.entry) ? "  over, known" : "  OVER") : "")
                                   : "  never done");
        for (const auto& [entry, reason] : known_) std::printf("%-58s known: %s\n", entry.c_str(), reason.c_str());
        for (const auto& [entry, reason] : skipped_) std::printf("%-58s skipped: %s\n", entry.c_str(), reason.c_str());
        std::printf("load %s; limit %lld ms\n\n", load.c_str(), static_cast<long long>(limit_.count()));
        for (const auto& w : walked_) {
            EXPECT_TRUE(w.finished) << w.entry << " was never done";
            if (!known_.contains(w.entry)) EXPECT_LE(w.held, limit_.count()) << w.entry << "; " << w.slow;
        }
    }

private:
    std::chrono::milliseconds limit_;
    std::optional<std::regex> only_;
    std::optional<fs::path> profiles_;
    std::optional<std::regex> profiled_;
    pid_t application_ = -1;
    std::vector<Walked> walked_;
    std::set<std::string> driven_;
    std::map<std::string, std::string> skipped_;
    std::map<std::string, std::string> known_;
};

std::string load() { return readFile("/proc/loadavg").substr(0, 14); }

bool windowShows(const std::string& title) {
    return waitUntil([&] { return !windowsTitled(title).empty(); }, 30s);
}

// Asks the window to close as its close button does (WM_DELETE_WINDOW): xdotool's windowclose
// destroys the window under the application, which then never shows it again.
void askToClose(X11Display& display, const std::string& window) {
    xcb_connection_t* c = display.connection();
    const auto atom = [&](const char* name) {
        auto* reply = xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, static_cast<std::uint16_t>(std::strlen(name)), name), nullptr);
        const xcb_atom_t found = reply ? reply->atom : XCB_ATOM_NONE;
        std::free(reply);
        return found;
    };
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = static_cast<xcb_window_t>(std::stoul(window));
    event.type = atom("WM_PROTOCOLS");
    event.data.data32[0] = atom("WM_DELETE_WINDOW");
    event.data.data32[1] = XCB_CURRENT_TIME;
    xcb_send_event(c, 0, event.window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&event));
    xcb_flush(c);
}

// Closes every window of the application but the strip, then an Escape for a menu or an alert.
void closeWindows(X11Display& display) {
    for (const char* title : {"Orvane Settings", "Orvane basket", "River", "Roadmap", "Editor.*", "Screenshot .*",
                              "Latest.*", "Paste Queue", "Scrolling Capture", "Watch.*"}) {
        for (const auto& window : windowsTitled(title)) askToClose(display, window);
    }
    Process({"xdotool", "key", "Escape"}).wait();
    std::this_thread::sleep_for(500ms);
}

// The middle of a card of the shown strip, on the screen: the widest rectangle of the strip's input
// region that hangs from the wire, once its middle stays within a few points over three reads (the
// breeze swings the cards; a middle read mid-swing is still on the card).
std::optional<QPoint> cardMiddle(StripScreen& screen) {
    std::optional<QPoint> middle, last;
    int steady = 0;
    const bool found = waitUntil([&] {
        middle.reset();
        const auto frame = screen.panelFrame();
        const auto cards = screen.cardInput();
        if (frame && !cards.empty()) {
            const QRect widest = *std::max_element(cards.begin(), cards.end(),
                                                   [](const QRect& a, const QRect& b) { return a.width() < b.width(); });
            middle = widest.center() + QPoint(frame->x, frame->y);
        }
        steady = middle && last && (*middle - *last).manhattanLength() <= 6 ? steady + 1 : 0;
        last = middle;
        if (steady < 2) std::this_thread::sleep_for(150ms);
        return steady >= 2;
    }, 30s);
    return found ? middle : std::nullopt;
}

long count(const HubWorld& w, const std::string& where) {
    const auto found = rows(w.database(), "SELECT count(*) FROM lantern WHERE " + where);
    return found.empty() ? -1 : std::stol(found.front());
}

} // namespace

TEST(Sweep, EveryEntryPointAtAYearOfCapturesAnswersWithoutHoldingTheMainThread) {
    const long captures = fromEnvironment("ORVANE_SWEEP_CAPTURES", 10000);
    Walk walk(std::chrono::milliseconds(fromEnvironment("ORVANE_SWEEP_LIMIT_MS", 250)));
    StatusArea area;
    ASSERT_TRUE(area.ready());
    HubWorld w("clipboardStorage=encrypted\n");
    seedAYear(w, captures);
    std::unique_ptr<Process> manager;
    ASSERT_TRUE(openWindowManager(manager)) << "openbox did not start";
    auto app = startEmpty();
    ASSERT_TRUE(app);
    // For a profiler to attach to: perf record -g -p <pid> while the step of interest runs.
    std::printf("application pid %d\n", static_cast<int>(app->pid()));
    walk.profile(app->pid());
    ASSERT_TRUE(hangShot(w, "Latest", Qt::darkCyan));
    ASSERT_TRUE(hangShot(w, "Second", Qt::darkRed));
    StripScreen screen;
    std::vector<std::string> items;
    ASSERT_TRUE(waitUntil([&] { return !(items = area.watcher().items()).empty(); }));
    const std::string item = items.front();
    {
        IntentRoundTrips quiet;
        ASSERT_TRUE(quiet.settle()) << "the start never settled";
    }

    // The URL commands.
    const auto commands = urlCommands();
    walk.skip("orvane://join", "an invitation needs a shared strip's link; the shared strips' own cases walk it");
    walk.skip("orvane://scroll-capture", "waits for a region chosen by hand; the scrolling capture's own case walks it");
    walk.skip("orvane://watch-region", "waits for a region chosen by hand; the watch's own case walks it");
    walk.skip("orvane://paste-queue", "pastes into the window in front, which here is nobody's");
    const std::map<std::string, std::string> windowOf{{"basket", "Orvane basket"}, {"river", "River"},
                                                      {"settings", "Orvane Settings"}, {"roadmap", "Orvane Settings"}};
    for (const auto& command : commands) {
        const std::string entry = "orvane://" + command;
        if (walk.skipped(entry)) continue;
        walk.step(entry, [&] {
            const bool told = tell({command == "search" ? "orvane://search?q=invoice" : entry});
            if (const auto window = windowOf.find(command); window != windowOf.end()) return told && windowShows(window->second);
            std::this_thread::sleep_for(1s);
            return told;
        });
        closeWindows(screen.display());
    }

    // The intents.
    const auto methods = intents();
    const std::map<std::string, std::vector<std::string>> arguments{
        {"FindCapturesWithText", {"invoice"}}, {"CombineLatestCaptures", {"2"}}, {"SetFocusFilter", {"false", "false"}}};
    for (const auto& method : methods) {
        walk.step("intent " + method, [&] {
            std::vector<std::string> argv{"gdbus", "call", "--session", "--dest", "app.orvane.Orvane", "--object-path",
                                          "/app/orvane/Orvane", "--method", "app.orvane.Orvane.Intents." + method};
            if (const auto given = arguments.find(method); given != arguments.end())
                argv.insert(argv.end(), given->second.begin(), given->second.end());
            // An intent may answer an error of its own ("There is no capture on the strip."): an answer still.
            outputOf(argv);
            return true;
        });
        closeWindows(screen.display());
    }

    // The settings panes, each found by the sidebar's search.
    std::vector<std::string> panes;
    for (const auto& [pane, raw] : RawCases<SettingsPane>::cases) panes.emplace_back(raw);
    for (const auto& pane : panes) {
        walk.step("settings pane " + pane, [&] {
            if (!tell({"orvane://settings"}) || !windowShows("Orvane Settings")) return false;
            typeInto(windowsTitled("Orvane Settings").front(), pane);
            std::this_thread::sleep_for(1500ms);
            return true;
        });
    }
    closeWindows(screen.display());

    // The status menu, every entry of it.
    walk.skip("status menu Quit Orvane", "ends the application the walk goes on with");
    walk.skip("status menu Add Folder…", "opens the desktop's folder chooser, which waits for a person");
    walk.skip("status menu Open at Login", "writes an autostart entry into the session's own folder");
    walk.skip("status menu Report a Problem…", "opens a mail client");
    walk.skip("status menu Scrolling Capture…", "waits for a region chosen by hand; its own case walks it");
    walk.skip("status menu Watch a Screen Region…", "waits for a region chosen by hand; the watch's own case walks it");
    walk.skip("status menu Lock Orvane Now", "the lock waits for the owner's password; the lock's own cases walk it");
    walk.skip("status menu Unlock Orvane…", "waits for the owner's password; the lock's own cases walk it");
    walk.skip("status menu Veil Captures", "veils every capture the rest of the walk opens; the veil's own cases walk it");
    walk.skip("status menu Wipe Everything", "the wipe is walked below by its shortcut, with its undo");
    // A strip switched to is switched back from, so the rest of the walk meets the main strip's
    // captures; both switches are in the step.
    const std::set<std::string> strips{"Work", "Travel", "Receipts"};
    const auto menu = statusMenu(item);
    std::vector<std::string> labels;
    for (const auto& entry : menu)
        if (!entry.label().empty() && entry.properties.find("'children-display'") == std::string::npos)
            labels.push_back(entry.label());
    // Remove All goes last of them: the steps after it would otherwise meet an empty strip, and a
    // new lantern size, a strip switched to and back, a view switched, would have no card to lay out.
    std::vector<std::string> order = labels;
    if (const auto all = std::ranges::find(order, "Remove All"); all != order.end()) std::rotate(all, all + 1, order.end());
    for (const auto& label : order) {
        const std::string entry = "status menu " + label;
        if (walk.skipped(entry)) continue;
        walk.step(entry, [&] {
            // Ids change as the menu is made anew: the entry is found by its label each time.
            // One that a step before turned into its other (Show Strip, Hide Strip) is not there now.
            const auto now = entryLabelled(statusMenu(item), label);
            if (now && now->enabled()) click(item, *now);
            std::this_thread::sleep_for(1s);
            // A switch is switched back, so the rest of the walk meets the settings it began with
            // (Keep Screenshots moves where screenshots land).
            if (strips.contains(label)) {
                const auto main = entryLabelled(statusMenu(item), "Main Strip");
                if (!now || !main) return false;
                click(item, *main);
                // Back on the main strip, the latest capture is there to give again.
                return waitUntil([] { return outputOf({"gdbus", "call", "--session", "--dest", "app.orvane.Orvane",
                                                       "--object-path", "/app/orvane/Orvane", "--method",
                                                       "app.orvane.Orvane.Intents.GetLatestCapture"})
                                             .value_or("")
                                             .find("('/") != std::string::npos; }, 30s);
            } else if (now && now->enabled() && now->properties.find("'toggle-type': <'checkmark'>") != std::string::npos) {
                if (const auto again = entryLabelled(statusMenu(item), label)) click(item, *again);
                std::this_thread::sleep_for(1s);
            }
            return true;
        });
        closeWindows(screen.display());
    }

    // The lantern menu, right-clicked on a card of the shown strip (the strip was just emptied: a
    // capture hangs for it): opened, and Copy chosen in it. Its other entries act on the lanterns
    // it was opened on, as their own cases choose them.
    ASSERT_TRUE(hangShot(w, "Menu", Qt::darkYellow));
    for (const auto& entry : lanternMenuEntries())
        if (entry != "Copy")
            walk.skip("lantern menu " + entry, "acts on the lanterns the menu was opened on; chosen in its own cases "
                                               "(LanternActions, Editor, Floating, Trim, Compare)");
    const auto shownWindows = [&] {
        return lines(outputOf({"xdotool", "search", "--onlyvisible", "--pid", std::to_string(app->pid())}).value_or(""));
    };
    // The menu is the window that was not there before the click.
    const auto openLanternMenu = [&] {
        if (!tell({"orvane://show"}) || !waitUntil([&] { return screen.panelShown(); })) return false;
        const auto card = cardMiddle(screen);
        if (!card) {
            std::printf("no card found on the strip: %zu rectangles hang from its wire\n", screen.cardInput().size());
            return false;
        }
        Process({"xdotool", "mousemove", "--sync", std::to_string(card->x()), std::to_string(card->y())}).wait();
        std::this_thread::sleep_for(300ms);
        const auto before = shownWindows();
        Process({"xdotool", "click", "3"}).wait();
        const bool opened = waitUntil([&] {
            return std::ranges::any_of(shownWindows(), [&](const std::string& window) {
                return std::ranges::find(before, window) == before.end();
            });
        }, 10s);
        if (!opened) std::printf("no menu showed after a right click at %d, %d\n", card->x(), card->y());
        return opened;
    };
    walk.step("lantern menu opened", [&] {
        const bool opened = openLanternMenu();
        Process({"xdotool", "key", "Escape"}).wait();
        return opened;
    });
    walk.step("lantern menu Copy", [&] {
        // Something else on the clipboard first, so the copy is seen to arrive.
        Process({"sh", "-c", "printf sweep | xclip -selection clipboard"}).wait();
        if (!openLanternMenu()) return false;
        std::this_thread::sleep_for(300ms);
        Process({"xdotool", "key", "Down", "Return"}).wait();
        return waitUntil([] {
            return outputOf({"xclip", "-o", "-selection", "clipboard", "-t", "TARGETS"}).value_or("").find("image/png") !=
                   std::string::npos;
        }, 10s);
    });
    tell({"orvane://hide"});
    Process({"xdotool", "mousemove", "--sync", "960", "1000"}).wait();
    closeWindows(screen.display());

    // The search, typed into the strip's field a key every 150 ms.
    walk.step("the strip's search typed", [&] {
        if (!tell({"orvane://search"})) return false;
        std::this_thread::sleep_for(500ms);
        Process({"xdotool", "type", "--delay", "150", "invoice"}).wait();
        std::this_thread::sleep_for(1500ms);
        return true;
    });
    tell({"orvane://hide"});
    closeWindows(screen.display());

    // A burst of 1,000 screenshots renamed into the folder at once.
    {
        const fs::path aside = w.home() / "Aside";
        fs::create_directories(aside);
        const fs::path original = aside / "original.png";
        writeColourShot(original, Qt::darkGreen, {1280, 800});
        std::vector<fs::path> copies;
        for (int i = 1; i <= 1000; ++i) {
            copies.push_back(aside / ("Burst " + std::to_string(i) + ".png"));
            fs::create_hard_link(original, copies.back());
        }
        const long before = count(w, "1");
        walk.step("a burst of 1,000 screenshots", [&] {
            for (const auto& file : copies) fs::rename(file, w.screenshots() / file.filename());
            return waitUntil([&] { return count(w, "1") >= before + 1000; }, 120s);
        });
    }

    // A drop of 1,000 files on the strip.
    {
        const fs::path aside = w.home() / "Dropped";
        fs::create_directories(aside);
        const fs::path original = aside / "original.png";
        writeColourShot(original, Qt::darkMagenta, {800, 600});
        std::vector<fs::path> files;
        for (int i = 1; i <= 1000; ++i) {
            files.push_back(aside / ("Page " + std::to_string(i) + ".png"));
            fs::create_hard_link(original, files.back());
        }
        fs::remove(original);
        const long before = count(w, "1");
        walk.step("a drop of 1,000 files on the strip", [&] {
            return dropOnStrip(w.home(), files) && waitUntil([&] { return count(w, "1") >= before + 1000; }, 120s);
        });
    }

    // The wipe by its shortcut, undone; then again, to its end.
    walk.step("the wipe, undone", [&] {
        if (Process({"xdotool", "key", "ctrl+alt+super+BackSpace"}).wait() != 0) return false;
        std::vector<std::string> capsule;
        if (!waitUntil([&] { return !(capsule = windowsTitled("Wiped")).empty(); }, 10s)) return false;
        const long out = count(w, "state = 'basket'");
        // The Undo button sits at the capsule's right end.
        Process({"xdotool", "mousemove", "--window", capsule.front(), "190", "20", "click", "1"}).wait();
        return waitUntil([&] { return windowsTitled("Wiped").empty(); }, 15s) && out > 0 &&
               count(w, "state = 'basket'") == out;
    });
    walk.step("the wipe, committed", [&] {
        if (Process({"xdotool", "key", "ctrl+alt+super+BackSpace"}).wait() != 0) return false;
        return waitUntil([&] { return count(w, "state = 'basket'") == 0; }, 120s);
    });

    walk.expectCovered("URL command", commands, "orvane://");
    walk.expectCovered("intent", methods, "intent ");
    walk.expectCovered("settings pane", panes, "settings pane ");
    walk.expectCovered("status menu entry", labels, "status menu ");
    walk.report(load());
    std::printf("%ld captures, %ld put out\n", captures, captures / 10);
}
