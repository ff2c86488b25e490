#include "OrvaneSystem/Desktop/DesktopIntegration.h"

#include "OrvaneSystem/Desktop/LoginItem.h"
#include "OrvaneSystem/Support/AtomicFile.h"
#include "OrvaneSystem/Support/FileContents.h"

#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

namespace orvane {
namespace fs = std::filesystem;

namespace {

constexpr const char* schemeKey = "x-scheme-handler/orvane";

fs::path xdgFolder(const char* variable, const char* fallback) {
    const char* value = std::getenv(variable);
    if (value && fs::path(value).is_absolute()) return value;
    const char* home = std::getenv("HOME");
    return fs::path(home ? home : "/") / fallback;
}

void writeWhenDifferent(const fs::path& file, const std::string& text) {
    if (fs::exists(file) && readFileOrEmpty(file) == text) return;
    fs::create_directories(file.parent_path());
    writeFileAtomically(file, text);
}

} // namespace

DesktopIntegration::DesktopIntegration(fs::path dataHome, fs::path configHome, fs::path executable)
    : dataHome_(std::move(dataHome)), configHome_(std::move(configHome)), executable_(std::move(executable)) {}

DesktopIntegration DesktopIntegration::forCurrentUser(fs::path executable) {
    return DesktopIntegration(xdgFolder("XDG_DATA_HOME", ".local/share"), xdgFolder("XDG_CONFIG_HOME", ".config"),
                              std::move(executable));
}

void DesktopIntegration::install() const {
    writeWhenDifferent(desktopEntry(), "[Desktop Entry]\nType=Application\nName=Orvane\n"
                                       "Comment=Keeps what you capture within reach\nExec=" +
                                           LoginItem::execValue(executable_) +
                                           " %U\nIcon=" + iconName + "\nTerminal=false\nNoDisplay=false\n"
                                           "Categories=Utility;\nMimeType=" + schemeKey + ";\n");
    writeWhenDifferent(searchProvider(), "[Shell Search Provider]\nDesktopId=orvane.desktop\n"
                                         "BusName=app.orvane.Orvane.SearchProvider\n"
                                         "ObjectPath=/app/orvane/Orvane/SearchProvider\nVersion=2\n");
    registerDefaultHandler();
}

// Adds the scheme to [Default Applications] only when the user has no handler for it yet; every
// other line of the file is kept as it stands.
void DesktopIntegration::registerDefaultHandler() const {
    std::vector<std::string> lines;
    {
        std::istringstream in(fs::exists(mimeApps()) ? readFileOrEmpty(mimeApps()) : "");
        for (std::string line; std::getline(in, line);) lines.push_back(line);
    }
    std::string group;
    std::ptrdiff_t defaultsAt = -1;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        if (!line.empty() && line.front() == '[') {
            group = line;
            if (group == "[Default Applications]") defaultsAt = static_cast<std::ptrdiff_t>(i);
        } else if (group == "[Default Applications]" && line.rfind(std::string(schemeKey) + "=", 0) == 0) {
            return;
        }
    }
    std::string entry = std::string(schemeKey) + "=orvane.desktop";
    if (defaultsAt < 0) {
        if (!lines.empty() && !lines.back().empty()) lines.push_back("");
        lines.push_back("[Default Applications]");
        lines.push_back(entry);
    } else {
        lines.insert(lines.begin() + defaultsAt + 1, entry);
    }
    std::string text;
    for (const auto& line : lines) text += line + "\n";
    fs::create_directories(mimeApps().parent_path());
    writeFileAtomically(mimeApps(), text);
}

} // namespace orvane
