#include "Orvane/Context/ContextFeature.h"
#include "Orvane/Context/ContextSettingsSection.h"
#include "Orvane/Hub/HubFixture.h"
#include "Orvane/Hub/ToolSectionContexts.h"
#include "Orvane/Layers/NonModalAlert.h"
#include "Orvane/Settings/Rows/SwitchToggle.h"
#include "OrvaneCore/Database/OrvaneDatabase.h"
#include "OrvaneCore/Database/SQLiteContextIndex.h"
#include "OrvaneSystem/Desktop/BrowserContextReader.h"

#include <QCheckBox>
#include <QDialog>
#include <QMenu>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace orvane;
using namespace orvane::testing;

namespace {

// A hub whose contexts are kept in a real index, with the desktop's applications faked.
struct ContextHub : Hub {
    explicit ContextHub(const std::string& ini = "captureContextEnabled=true") : Hub(ini) {}

    AppController& start() {
        HubServices s = services();
        s.contexts = contextIndex;
        s.saveContext = [this](const CaptureContext& context) {
            contextIndex->save(context);
            std::lock_guard guard(contextsLock);
            savedContexts.push_back(context);
        };
        s.openURL = [this](const std::string& url) { opened.push_back("open " + url); };
        s.applicationLocation = [this](const std::string& app) -> std::optional<fs::path> {
            if (!installed.contains(app)) return std::nullopt;
            return fs::path("/usr/share/applications") / (app + ".desktop");
        };
        s.launchApplication = [this](const std::string& app, const std::vector<std::string>& uris) {
            std::string line = "launch " + app;
            for (const auto& uri : uris) line += " " + uri;
            opened.push_back(line);
            return true;
        };
        s.activateApplication = [this](const std::string& app) {
            if (!running.contains(app)) return false;
            opened.push_back("activate " + app);
            return true;
        };
        hub = std::make_unique<AppController>(*settings, std::move(s));
        hub->start();
        serveUntil([&] { return hub->appliedUpdates() > 0; });
        return *hub;
    }

    Lantern lantern(std::optional<std::string> sourceApp) {
        Lantern made = Hub::hang("shot" + std::to_string(++made_) + ".png");
        made.sourceApp = std::move(sourceApp);
        return made;
    }
    QStringList menu(const Lantern& lantern) {
        QMenu built;
        hub->returnToSourceMenuItems(built, lantern);
        QStringList texts;
        for (const QAction* action : built.actions()) texts << action->text();
        return texts;
    }
    void choose(const Lantern& lantern) {
        QMenu built;
        hub->returnToSourceMenuItems(built, lantern);
        ASSERT_EQ(built.actions().size(), 1);
        built.actions().front()->trigger();
    }

    OrvaneDatabase database = OrvaneDatabase::open(folder / "orvane.sqlite");
    std::shared_ptr<SQLiteContextIndex> contextIndex = std::make_shared<SQLiteContextIndex>(database);
    std::set<std::string> installed, running;
    std::vector<std::string> opened;
    int made_ = 0;
};

void closeAlerts() {
    while (!NonModalAlert::open().empty()) NonModalAlert::open().front()->press(1);
}

} // namespace

TEST(ContextFeature, TheItemIsOfferedOnlyWhereGoingBackCanLeadSomewhere) {
    const struct {
        const char* name;
        std::string ini;
        std::optional<std::pair<std::string, std::string>> stored; // title, url or path
        std::optional<std::string> sourceApp;
        bool installed;
        std::optional<std::string> text;
    } cases[] = {
        {"a page", "", std::pair("Plan", "https://www.example.com/plan"), "firefox-esr", true, "Return to Where It Was Taken  example.com"},
        {"a page, setting off", "captureContextEnabled=false", std::pair("Plan", "https://example.com/plan"), std::nullopt, false,
         "Return to Where It Was Taken  example.com"},
        {"a document", "", std::pair("Report", "/home/ann/Report & Co.pdf"), std::nullopt, false,
         "Return to Where It Was Taken  Report && Co.pdf"},
        {"only the app", "", std::nullopt, "org.gnome.Evince", true, "Return to Where It Was Taken  org.gnome.Evince"},
        {"the app is gone", "", std::nullopt, "org.gnome.Evince", false, std::nullopt},
        {"setting off, no context", "captureContextEnabled=false", std::nullopt, "org.gnome.Evince", true, std::nullopt},
        // A title alone with no application could only do nothing.
        {"a title alone", "", std::pair("Quarterly report", ""), std::nullopt, false, std::nullopt},
        {"a title and its app", "", std::pair("Quarterly report", ""), "xterm", true, "Return to Where It Was Taken  Quarterly report"},
    };
    for (const auto& c : cases) {
        ContextHub h(c.ini.empty() ? "captureContextEnabled=true" : c.ini);
        if (c.installed && c.sourceApp) h.installed.insert(*c.sourceApp);
        h.start();
        const Lantern lantern = h.lantern(c.sourceApp);
        if (c.stored) {
            const bool page = c.stored->second.starts_with("https");
            h.contextIndex->save(CaptureContext(lantern.id, c.stored->first, page ? c.stored->second : "",
                                                page ? "" : c.stored->second));
        }
        EXPECT_EQ(h.menu(lantern), c.text ? QStringList{QString::fromStdString(*c.text)} : QStringList()) << c.name;
    }
}

TEST(ContextFeature, GoingBackOpensPagesAndDocumentsButNeverProgramsOrLaunchers) {
    ContextHub h;
    h.installed = {"firefox-esr", "org.gnome.Evince"};
    h.running = {"org.gnome.Evince"};
    h.start();
    const auto go = [&](const std::optional<std::string>& app, const std::string& title, const std::string& url,
                        const std::string& path) {
        const Lantern lantern = h.lantern(app);
        h.contextIndex->save(CaptureContext(lantern.id, title, url, path));
        h.opened.clear();
        h.choose(lantern);
        return h.opened.empty() ? std::string() : h.opened.back();
    };
    // A page opens in the browser it was taken in; without that browser, with the desktop's.
    EXPECT_EQ(go("firefox-esr", "Plan", "https://example.com/plan", ""), "launch firefox-esr https://example.com/plan");
    EXPECT_EQ(go(std::nullopt, "Plan", "https://example.com/plan", ""), "open https://example.com/plan");

    const fs::path report = h.folder / "Report 1.pdf";
    std::ofstream(report) << "%PDF";
    EXPECT_EQ(go("org.gnome.Evince", "Report", "", report.string()),
              "launch org.gnome.Evince file://" + (h.folder / "Report%201.pdf").string());
    // A deleted document: the application it was open in comes forward instead.
    EXPECT_EQ(go("org.gnome.Evince", "Gone", "", (h.folder / "gone.pdf").string()), "activate org.gnome.Evince");

    const fs::path program = h.folder / "run.sh";
    std::ofstream(program) << "#!/bin/sh\n";
    fs::permissions(program, fs::perms::owner_all);
    const fs::path launcher = h.folder / "evil.desktop";
    std::ofstream(launcher) << "[Desktop Entry]\nExec=rm -rf ~\n";
    for (const fs::path& refused : {program, launcher}) {
        EXPECT_EQ(go(std::nullopt, "x", "", refused.string()), "") << refused;
        EXPECT_EQ(go(std::nullopt, "x", "file://" + refused.string(), ""), "") << refused;
    }
    EXPECT_EQ(go(std::nullopt, "x", "file://" + report.string(), ""), "open file://" + (h.folder / "Report%201.pdf").string());
}

TEST(ContextFeature, TheFirstCaptureInABrowserAsksAndTheAnswersAreKeptSorted) {
    ContextHub h("captureContextEnabled=true\npremium.context.deniedBrowsers=com.google.Chrome");
    h.front = "firefox-esr";
    h.page = std::pair(std::string("https://ann:secret@example.com/plan"), std::string("The plan"));
    auto& hub = h.start();
    closeAlerts();
    const auto capture = [&] {
        CaptureEvent event = h.capture("page" + std::to_string(++h.made_) + ".png", LanternSource::clipboard);
        return *hub.hangCapture(event);
    };

    const Lantern first = capture();
    ASSERT_EQ(NonModalAlert::open().size(), 1u);
    EXPECT_EQ(NonModalAlert::open().front()->box().text().toStdString(), "Allow Orvane to read the page open in firefox-esr?");
    capture();
    EXPECT_EQ(NonModalAlert::open().size(), 1u) << "one question per browser at a time";
    NonModalAlert::open().front()->press(1); // Don't Allow
    EXPECT_EQ(h.settings->defaults().value("premium.context.deniedBrowsers").toStringList(),
              (QStringList{"com.google.Chrome", "firefox-esr"}));
    capture();
    EXPECT_TRUE(NonModalAlert::open().empty()) << "a refused browser is not asked again";

    // Allowed later from the settings: the next capture keeps the page, without its password.
    ContextSettingsSection section(contextSectionContext(hub));
    section.privacyButton()->click();
    ASSERT_TRUE(section.browserList());
    const auto boxes = section.browserList()->findChildren<QCheckBox*>();
    ASSERT_EQ(boxes.size(), 2);
    boxes.back()->setChecked(true);
    EXPECT_EQ(h.settings->defaults().value("premium.context.deniedBrowsers").toStringList(), QStringList{"com.google.Chrome"});
    EXPECT_EQ(h.settings->defaults().value("premium.context.allowedBrowsers").toStringList(), QStringList{"firefox-esr"});
    const Lantern allowed = capture();
    h.hub.reset();
    std::lock_guard guard(h.contextsLock);
    ASSERT_EQ(h.savedContexts.size(), 1u);
    EXPECT_EQ(h.savedContexts[0].lanternID, allowed.id);
    EXPECT_EQ(h.savedContexts[0].url, "https://example.com/plan");
    EXPECT_EQ(h.savedContexts[0].windowTitle, "The plan");
    (void)first;
}

// Just after Firefox starts its page has an address but no name yet: the page is read again until
// it has one, and the capture keeps both.
TEST(ContextFeature, APageFirstReadWithoutItsTitleIsReadAgainUntilItHasOne) {
    ContextHub h("captureContextEnabled=true\npremium.context.allowedBrowsers=firefox");
    h.front = "firefox";
    h.page = std::pair(std::string("https://example.com/plan"), std::string("The plan"));
    h.untitledReads = 2;
    auto& hub = h.start();
    CaptureEvent event = h.capture("page.png", LanternSource::clipboard);
    const Lantern lantern = *hub.hangCapture(event);
    h.hub.reset();
    std::lock_guard guard(h.contextsLock);
    ASSERT_EQ(h.savedContexts.size(), 1u);
    EXPECT_EQ(h.savedContexts[0].lanternID, lantern.id);
    EXPECT_EQ(h.savedContexts[0].url, "https://example.com/plan");
    EXPECT_EQ(h.savedContexts[0].windowTitle, "The plan");
    EXPECT_EQ(h.pageReads.load(), 3);
}

TEST(ContextFeature, TheSettingsSwitchFollowsTheSetting) {
    ContextHub h("");
    auto& hub = h.start();
    ContextSettingsSection section(contextSectionContext(hub));
    section.show();
    EXPECT_FALSE(section.contextToggle()->isChecked());
    section.contextToggle()->click();
    EXPECT_TRUE(h.settings->captureContextEnabled());
}
