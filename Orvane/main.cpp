#include "Orvane/App/AppDelegate.h"
#include "Orvane/App/AppLanguage.h"
#include "Orvane/App/MainThreadWatchdog.h"
#include "Orvane/App/Relaunch.h"
#include "Orvane/Hub/RunningHub.h"
#include "Orvane/Launcher/CommandLine.h"
#include "Orvane/Tools/BackgroundWork.h"
#include "OrvaneCore/Database/WriterPatience.h"
#include "OrvaneSystem/Desktop/DesktopIntegration.h"
#include "OrvaneSystem/Desktop/OrvanePrograms.h"
#include "OrvaneSystem/Desktop/X11Display.h"
#include "OrvaneSystem/Log/AppLog.h"
#include "OrvaneSystem/Media/MediaBackend.h"

#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <QSettings>
#include <QThreadPool>

#include <cstdio>
#include <cstdlib>
#include <exception>

#include <malloc.h>

int main(int argc, char** argv) {
    // A restarted copy waits here until the copy before it has quit.
    orvane::Relaunch::waitIfAsked(argc, argv);
    // Started on its own, the application answers the terminal as the launcher does.
    const auto command = orvane::CommandLine::parse(argc, argv);
    if (command.request != orvane::CommandLine::Request::run)
        return orvane::CommandLine::answer(command, ORVANE_VERSION, ORVANE_BUILD);
    // Qt would abort with a page about its platform plugins; one line says what is missing.
    const auto noDisplay = orvane::CommandLine::displayProblem(
        [](const char* name) {
            const char* value = std::getenv(name);
            return std::string(value ? value : "");
        },
        [](const std::string& display) { return orvane::X11Display::open(display) != nullptr; });
    if (noDisplay) {
        std::fprintf(stderr, "%s\n", noDisplay->c_str());
        return 1;
    }
    // Every thread that reads text would otherwise get an allocator arena of its own, which keeps
    // the peak of that thread's engine after the reading: two arenas hold a burst's analysis
    // some 50 MiB lower and read it as fast.
    ::mallopt(M_ARENA_MAX, 2);
    // A picture's pixels (8 MiB for a screenshot of 1920 x 1080) are mapped for themselves and go back
    // to the system when freed. Left to itself the allocator raises this threshold to the size of each
    // large block freed, so later pictures land in the arenas, and what they leave there stays: at
    // rest after three readings the process's own memory is some 16 MiB lower with it fixed. Fixed at
    // the allocator's own starting point, not higher: a strip card's picture and its veil's source
    // (140-650 KB, made and let go with every capture on a full strip) left holes in the arenas at
    // 1 MiB that trimming does not give back, and a day of captures grew the process by 17-31 KB each
    // while the live heap stayed flat.
    ::mallopt(M_MMAP_THRESHOLD, 128 * 1024);
    orvane::chooseMediaBackend();
    // Qt is handed the program's name alone: every argument is a file or a link, read above, and
    // one after "--" that looks like Qt's own option must not change how the application runs.
    int qtArgc = 1;
    QApplication application(qtArgc, argv);
    // The main thread answers the person: a write there meets another process's hold on the database
    // as busy at once, and what it meant to write waits for a later try on a worker.
    orvane::WriterPatience::neverWaitOnThisThread();
    application.setApplicationName("Orvane");
    // What the launch line names this build.
    application.setApplicationVersion(ORVANE_VERSION);
    application.setProperty("buildNumber", QStringLiteral(ORVANE_BUILD));
    // How long an idle pool thread lives, in milliseconds, when set: the end-to-end tests shorten it
    // so that the threads which painted the strip have ended before it is shown again.
    if (const QByteArray expiry = qgetenv("ORVANE_THREAD_EXPIRY_MS"); !expiry.isEmpty())
        QThreadPool::globalInstance()->setExpiryTimeout(expiry.toInt());
    // Reports where the main thread waits when it stops answering, when asked for.
    const auto watchdog = orvane::MainThreadWatchdog::fromEnvironment();
    // Orvane lives in the menu bar: closing its last window does not end it.
    application.setQuitOnLastWindowClosed(false);

    // No update feed is set up for this build.
    application.setProperty("OrvaneUpdateFeedReady", false);

    auto options = orvane::AppDelegate::defaultOptions();
    // Before any window: the interface language is chosen once per run.
    orvane::AppLanguages::installTranslation(
        QSettings(QString::fromStdString(options.settingsFile.string()), QSettings::IniFormat));
    options.makeHub = &orvane::RunningHub::make;
    options.showStartupFailure = [](const std::string& description) {
        QMessageBox alert(QMessageBox::Critical, "Orvane", QObject::tr("Orvane could not start."), QMessageBox::Ok);
        alert.setInformativeText(QString::fromStdString(description));
        alert.exec();
    };
    orvane::AppDelegate delegate(std::move(options));
    QStringList arguments;
    for (const auto& operand : command.operands) arguments << QString::fromLocal8Bit(operand.c_str());
    if (!delegate.launch(arguments)) return 0;

    const auto desktop = orvane::DesktopIntegration::forCurrentUser(
        orvane::OrvanePrograms::launcher(QCoreApplication::applicationFilePath().toStdString()), ORVANE_VERSION);
    try {
        desktop.install();
    } catch (const std::exception& error) {
        orvane::logNotice(std::string("Could not register the orvane: links: ") + error.what());
    }
    // The icon's pictures are drawn on a worker: on a first start they would hold the main thread
    // for tens of milliseconds, and nothing here waits for them.
    QFile icon(QStringLiteral(":/app/orvane.svg"));
    if (icon.open(QIODevice::ReadOnly)) {
        orvane::runInBackground([desktop, drawing = icon.readAll().toStdString()] {
            try {
                desktop.installIcon(drawing);
            } catch (const std::exception& error) {
                orvane::logNotice(std::string("Could not install the application's icon: ") + error.what());
            }
        });
    }

    delegate.finishQuitOnExit();
    int status = application.exec();
    delegate.willTerminate();
    // The delegate goes before the application: its signal thread first (after a termination
    // signal that thread ends the process once the quit path is through), then the hub, which
    // waits for its workers, then the environment.
    return status;
}
