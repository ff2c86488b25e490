// "Send Report…" in the About pane opens one mail through the desktop's mailto handler.
#include "e2e/DesktopWindows.h"
#include "e2e/HubWorld.h"
#include "e2e/ScreenWords.h"

#include <QUrl>
#include <QUrlQuery>

#include <gtest/gtest.h>

#include <thread>

using namespace orvane::e2e;
using namespace std::chrono_literals;

namespace {

// A mail application of the test's own: it writes each link it is given on a line of its file.
fs::path installMailRecorder(const HubWorld& w) {
    const fs::path script = w.home() / "bin" / "record-mail", record = w.home() / "mails.txt";
    writeBytes(script, "#!/bin/sh\nprintf '%s\\n' \"$1\" >> '" + record.string() + "'\n");
    fs::permissions(script, fs::perms::owner_all);
    writeBytes(w.home() / "data" / "applications" / "record-mail.desktop",
               "[Desktop Entry]\nType=Application\nName=Record Mail\nExec=" + script.string() +
                   " %u\nMimeType=x-scheme-handler/mailto;x-scheme-handler/https;\n");
    return record;
}

// The desktop's handler lookup, a second slower than it is: a report is then being made for at
// least two seconds (it asks for the mail and the web handlers), long enough for a second press to
// land inside it however busy the machine. Without it, a report made before the second press was
// handled opened a second mail, rightly.
void slowHandlerLookup(const HubWorld& w) {
    const fs::path bin = w.home() / "bin";
    const std::string path = std::getenv("PATH");
    writeBytes(bin / "xdg-mime", "#!/bin/sh\nsleep 1\nPATH='" + path + "'\nexport PATH\nexec xdg-mime \"$@\"\n");
    fs::permissions(bin / "xdg-mime", fs::perms::owner_all);
    ::setenv("PATH", (bin.string() + ":" + path).c_str(), 1);
}

// The mail application, and a browser of its own for web links unless the mail application is the
// browser. With no browser named, the desktop would answer the only entry that declares web links,
// the mail application, for both.
void chooseHandlers(const HubWorld& w, bool mailIsBrowser) {
    writeBytes(w.home() / "data" / "applications" / "web-browser.desktop",
               "[Desktop Entry]\nType=Application\nName=Web Browser\nExec=true %u\n"
               "MimeType=x-scheme-handler/http;x-scheme-handler/https;\n");
    writeBytes(w.home() / "config" / "mimeapps.list",
               std::string("[Default Applications]\nx-scheme-handler/mailto=record-mail.desktop\nx-scheme-handler/https=") +
                   (mailIsBrowser ? "record-mail.desktop" : "web-browser.desktop") + "\n");
}

struct Mail {
    std::string subject;
    std::vector<std::string> body;
};

Mail decoded(const std::string& link) {
    const QUrl url(QString::fromStdString(link));
    const QUrlQuery items(url.query(QUrl::FullyEncoded));
    Mail mail{items.queryItemValue("subject", QUrl::FullyDecoded).toStdString(), {}};
    mail.body = lines(items.queryItemValue("body", QUrl::FullyDecoded).toStdString());
    return mail;
}

std::vector<std::string> logLinesOf(const Mail& mail) {
    const auto heading = std::find(mail.body.begin(), mail.body.end(), "Recent log (this run and earlier ones):");
    return heading == mail.body.end() ? std::vector<std::string>{} : std::vector<std::string>(heading + 1, mail.body.end());
}

} // namespace

TEST(ProblemReport, SendReportOpensOneFilledInMailWithFortyLogLinesOrTwelveForAWebMail) {
    HubWorld w;
    // An earlier run's log, longer than any report takes.
    std::string earlier;
    for (int i = 1; i <= 60; ++i)
        earlier += "2026-12-01 10:00:" + std::string(i < 10 ? "0" : "") + std::to_string(i % 60) +
                   "+0000 notice Earlier line " + std::to_string(i) + "\n";
    writeBytes(w.world.logFile(), earlier);
    const fs::path record = installMailRecorder(w);
    chooseHandlers(w, false);
    slowHandlerLookup(w);
    auto app = w.start();
    ASSERT_TRUE(app);
    std::unique_ptr<Process> manager;
    ASSERT_TRUE(openWindowManager(manager));

    ASSERT_TRUE(run("orvane://settings"));
    std::vector<std::string> windows;
    ASSERT_TRUE(waitUntil([&] { return !(windows = windowsTitled("Orvane Settings")).empty(); }));
    // The section with the button: a search scrolls the pane to the section it names.
    typeInto(windows.front(), "report a problem");
    const auto pressSend = [&](const std::string& name, int times) {
        std::vector<QRect> send;
        const bool read = waitUntil([&] {
            Process({"import", "-window", "root", (fs::path(ORVANE_E2E_GRABS) / (name + ".png")).string()}).wait();
            const QImage shot(QString::fromStdString((fs::path(ORVANE_E2E_GRABS) / (name + ".png")).string()));
            return !(send = boxesOf(lightWords(shot, name + "-text"), "Send")).empty();
        }, 30s);
        if (!read) return false;
        // Presses half a second apart: the second lands while the first report is being made.
        const QPoint at = send.front().center();
        Process({"xdotool", "mousemove", "--sync", std::to_string(at.x()), std::to_string(at.y()), "click", "--repeat",
                 std::to_string(times), "--delay", "500", "1"})
            .wait();
        Process({"import", "-window", "root", (fs::path(ORVANE_E2E_GRABS) / (name + "-pressed.png")).string()}).wait();
        return true;
    };
    const auto mails = [&] { return lines(readFile(record)); };

    ASSERT_TRUE(pressSend("problem-report-about", 2)) << "no Send Report button was read";
    ASSERT_TRUE(waitUntil([&] { return mails().size() == 1; }));
    std::this_thread::sleep_for(4s);
    ASSERT_EQ(mails().size(), 1u) << "a second press while composing opened another mail";
    const Mail mail = decoded(mails()[0]);
    EXPECT_EQ(mail.subject, "Orvane " ORVANE_VERSION " (" ORVANE_BUILD ")");
    ASSERT_GE(mail.body.size(), 20u);
    EXPECT_EQ(mail.body[0], "What happened:");
    EXPECT_EQ(mail.body[9], "—");
    const std::vector<std::string> starts = {"Orvane ", "System ", "Computer ", "Displays: ", "Language ", "Reduce Motion "};
    for (std::size_t i = 0; i < starts.size(); ++i) EXPECT_TRUE(mail.body[10 + i].starts_with(starts[i])) << mail.body[10 + i];
    EXPECT_TRUE(mail.body[13].starts_with("Displays: 1280×1024 @1x")) << mail.body[13];
    EXPECT_TRUE(mail.body[16].starts_with("Settings: lanterns 1, keep 25, ")) << mail.body[16];
    const auto log = logLinesOf(mail);
    EXPECT_EQ(log.size(), 40u);
    // This run's lines come after the earlier run's.
    EXPECT_TRUE(std::any_of(log.begin(), log.end(), [](const std::string& l) { return l.find("start Orvane") != std::string::npos; }));
    EXPECT_NE(log.front().find("Earlier line"), std::string::npos) << log.front();

    // With the browser as the mail handler, a shorter link.
    chooseHandlers(w, true);
    ASSERT_TRUE(pressSend("problem-report-web-mail", 1)) << "no Send Report button was read";
    ASSERT_TRUE(waitUntil([&] { return mails().size() == 2; }));
    EXPECT_EQ(logLinesOf(decoded(mails()[1])).size(), 12u) << readFile(record);
}
