#include "Orvane/Settings/Panes/AboutPane.h"
#include "Orvane/Settings/Panes/Acknowledgements.h"
#include "Orvane/Settings/Rows/SettingsRow.h"
#include "Orvane/WidgetApplication.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QLabel>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>

using namespace orvane;
using namespace orvane::testing;

namespace {

// The packages of scripts/deps.d, as scripts/install-deps reads them.
std::set<std::string> listedPackages() {
    std::set<std::string> packages;
    for (const auto& file : std::filesystem::directory_iterator(ORVANE_DEPS_DIR)) {
        if (file.path().extension() != ".txt") continue;
        std::ifstream in(file.path());
        for (std::string line; std::getline(in, line);) {
            line = line.substr(0, line.find('#'));
            line = std::regex_replace(line, std::regex("\\s"), "");
            if (!line.empty()) packages.insert(line);
        }
    }
    return packages;
}

// What the build, the tests and the benchmarks need but the application does not run on.
const std::set<std::string> notShipped{
    "g++", "cmake", "ninja-build", "ccache", "make", "pkg-config", "libgtest-dev", "libgmock-dev", "libbenchmark-dev",
    "qt6-base-dev-tools", "xvfb", "xauth", "dbus-daemon", "dbus-bin", "xclip", "sqlite3", "openbox", "xterm",
    "x11-utils", "libglib2.0-bin", "gnome-keyring", "xdotool", "imagemagick", "ffmpeg", "tesseract-ocr",
    "fonts-dejavu-core", "attr", "xcompmgr", "qt6-tools-dev", "qt6-tools-dev-tools", "qt6-l10n-tools",
    "desktop-file-utils", "gdb", "groff-base",
    // A photo's metadata read by a reader of another make than the application's own.
    "libimage-exiftool-perl",
    // A file manager and a status area of another desktop, for the tests' drags and right clicks.
    "pcmanfm", "haskell-gtk-sni-tray-utils", "haskell-status-notifier-item-utils",
    // The colour texts' tests compile a French locale of their own.
    "locales",
    // Speech and a sound server for the voice tests, tied to the test's life by setpriv.
    "espeak-ng", "pulseaudio", "pulseaudio-utils", "util-linux",
    // The combine tool's PDF pages read by a reader of another make than the application's own.
    "poppler-utils",
    // Data the desktop already has: the empty fallback icon theme and the file-type database.
    "hicolor-icon-theme", "shared-mime-info",
    // The bug report tests read the PDFs they write.
    "poppler-utils",
    // The cloud folder reader's fuzz target, built with clang's fuzzer runtime.
    "clang", "libclang-rt-dev",
    // A screenshot tool of the desktop's, whose own settings the folders pane reads.
    "flameshot",
    // A browser and the desktop's accessibility bus, for the case that reads the page in front.
    "firefox-esr", "at-spi2-core",
    // Photographs of faces, for the face detection's tests.
    "opencv-doc",
    // An editor and a second fixed-pitch font, drawn for the recognition's corpus of real screens,
    // and the terminal's pager and editor, drawn for it and scrolled by the scrolling capture's cases.
    "mousepad", "fonts-urw-base35", "less", "vim",
    // The desktop's document portal, which a drag hands its files through where the desktop runs it.
    "xdg-desktop-portal"};

} // namespace

TEST(AboutPane, TheVersionIsTheBuildsOrZero) {
    ensureWidgetApplication();
    const QString version = QCoreApplication::applicationVersion();
    const QVariant build = qApp->property("buildNumber");
    QCoreApplication::setApplicationVersion("1.4.2");
    qApp->setProperty("buildNumber", QStringLiteral("318"));
    EXPECT_EQ(AboutPane::versionText(), "1.4.2 (318)");
    AboutPane pane;
    EXPECT_EQ(pane.findChild<QLabel*>("Version")->text(), "Version 1.4.2 (318)");
    QCoreApplication::setApplicationVersion("");
    qApp->setProperty("buildNumber", QVariant(318));
    EXPECT_EQ(AboutPane::versionText(), "0 (0)") << "a missing or non-text part reads 0";
    QCoreApplication::setApplicationVersion(version);
    qApp->setProperty("buildNumber", build);
}

TEST(AboutPane, CreditsEveryLibraryWithItsLicenceLastRowWithoutDivider) {
    ensureWidgetApplication();
    AboutPane pane;
    const auto& list = acknowledgements();
    for (std::size_t i = 0; i < list.size(); ++i) {
        const auto* row = pane.findChild<SettingsRow*>(QString::fromUtf8(list[i].name.data(), qsizetype(list[i].name.size())));
        ASSERT_TRUE(row) << list[i].name;
        EXPECT_EQ(row->subtitleLabel()->text().toStdString(), list[i].notice);
        EXPECT_EQ(row->showsDivider(), i + 1 < list.size()) << list[i].name;
    }
    // The report's one button, and no other.
    const auto buttons = pane.findChildren<QAbstractButton*>();
    ASSERT_EQ(buttons.size(), 1);
    EXPECT_EQ(buttons.front()->objectName(), "SendReport");
    EXPECT_EQ(buttons.front()->text(), "Send Report…");
}

TEST(AboutPane, EveryPackageTheApplicationRunsOnIsCredited) {
    std::set<std::string> credited;
    for (const auto& entry : acknowledgements())
        for (auto package : entry.packages) credited.emplace(package);
    for (const auto& package : listedPackages())
        EXPECT_TRUE(credited.contains(package) || notShipped.contains(package))
            << package << " in scripts/deps.d is neither credited in the About pane nor known as a build or test tool";
    for (const auto& package : credited) EXPECT_TRUE(listedPackages().contains(package)) << package << " is not installed";
}
