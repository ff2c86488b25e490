#include "OrvaneSystem/Desktop/DesktopIntegration.h"

#include "OrvaneSystem/Desktop/LoginItem.h"
#include "OrvaneSystem/Support/AtomicFile.h"
#include "OrvaneSystem/Support/FileContents.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QImageReader>
#include <QStandardPaths>
#include <QString>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace orvane {
namespace fs = std::filesystem;

namespace {

constexpr const char* schemeKey = "x-scheme-handler/orvane";
// What the file manager offers to open with Orvane; declared only, never made the default. Each
// type is named: GIO matches an entry's types exactly, so "image/*" would offer it for nothing.
// The pictures and films a lantern can be, by the names shared-mime-info gives their files.
constexpr const char* openedTypes = "image/png;image/jpeg;image/heif;image/heic;image/tiff;image/gif;image/webp;"
                                    "video/quicktime;video/mp4;video/webm;video/x-matroska;text/plain;text/rtf;application/rtf;";

fs::path xdgFolder(const char* variable, const char* fallback) {
    const char* value = std::getenv(variable);
    if (value && fs::path(value).is_absolute()) return value;
    const char* home = std::getenv("HOME");
    return fs::path(home ? home : "/") / fallback;
}

// True when it wrote.
bool writeWhenDifferent(const fs::path& file, const std::string& text) {
    if (fs::exists(file) && readFileOrEmpty(file) == text) return false;
    fs::create_directories(file.parent_path());
    writeFileAtomically(file, text);
    return true;
}

// The value of a key of the entry's main group; none when it has none.
std::optional<std::string> valueOf(const std::string& entry, const std::string& key) {
    std::istringstream in(entry);
    std::string group;
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.front() == '[') group = line;
        else if (group == "[Desktop Entry]" && line.rfind(key + "=", 0) == 0) return line.substr(key.size() + 1);
    }
    return std::nullopt;
}

// The items of a list value ("a;b;"), empty ones left out.
std::vector<std::string> listOf(const std::string& value) {
    std::vector<std::string> items;
    std::istringstream in(value);
    for (std::string item; std::getline(in, item, ';');)
        if (!item.empty()) items.push_back(item);
    return items;
}

// A folder's index of types: each type and the entries that open it, in order.
using TypeIndex = std::map<std::string, std::vector<std::string>>;

TypeIndex readTypeIndex(const fs::path& file) {
    TypeIndex index;
    std::istringstream in(readFileOrEmpty(file));
    std::string group;
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.front() == '[') group = line;
        else if (const auto equals = line.find('='); group == "[MIME Cache]" && equals != std::string::npos)
            index[line.substr(0, equals)] = listOf(line.substr(equals + 1));
    }
    return index;
}

} // namespace

DesktopIntegration::DesktopIntegration(fs::path dataHome, fs::path configHome, fs::path executable, std::string version,
                                       std::vector<fs::path> systemDataDirs)
    : dataHome_(std::move(dataHome)), configHome_(std::move(configHome)), executable_(std::move(executable)),
      version_(std::move(version)), systemDataDirs_(std::move(systemDataDirs)) {}

DesktopIntegration DesktopIntegration::forCurrentUser(fs::path executable, std::string version) {
    std::vector<fs::path> systemDirs;
    const char* dirs = std::getenv("XDG_DATA_DIRS");
    std::istringstream in(dirs && *dirs ? dirs : "/usr/local/share:/usr/share");
    for (std::string dir; std::getline(in, dir, ':');)
        if (fs::path(dir).is_absolute()) systemDirs.emplace_back(dir);
    return DesktopIntegration(xdgFolder("XDG_DATA_HOME", ".local/share"), xdgFolder("XDG_CONFIG_HOME", ".config"),
                              std::move(executable), std::move(version), std::move(systemDirs));
}

fs::path DesktopIntegration::iconFile(std::optional<int> size) const {
    const fs::path theme = dataHome_ / "icons" / "hicolor";
    if (!size) return theme / "scalable" / "apps" / (std::string(iconName) + ".svg");
    const std::string square = std::to_string(*size) + "x" + std::to_string(*size);
    return theme / square / "apps" / (std::string(iconName) + ".png");
}

std::optional<fs::path> DesktopIntegration::program(const std::string& entry) {
    const auto exec = valueOf(entry, "Exec");
    if (!exec) return std::nullopt;
    // A string value first ("\\" is one backslash), then the first argument: quoted, with \ " ` $
    // escaped, or bare up to the first blank; "%%" is a percent sign.
    std::string value;
    for (std::size_t i = 0; i < exec->size(); ++i) {
        if ((*exec)[i] == '\\' && i + 1 < exec->size()) {
            const char next = (*exec)[++i];
            value += next == 's' ? ' ' : next;
        } else {
            value += (*exec)[i];
        }
    }
    std::string argument;
    if (!value.empty() && value.front() == '"') {
        std::size_t i = 1;
        for (; i < value.size() && value[i] != '"'; ++i) {
            if (value[i] == '\\' && i + 1 < value.size()) ++i;
            argument += value[i];
        }
        if (i >= value.size()) return std::nullopt;
    } else {
        argument = value.substr(0, value.find(' '));
    }
    for (std::size_t at = argument.find("%%"); at != std::string::npos; at = argument.find("%%", at + 1)) argument.erase(at, 1);
    if (argument.empty()) return std::nullopt;
    if (argument.find('/') != std::string::npos) return fs::path(argument);
    const QString found = QStandardPaths::findExecutable(QString::fromStdString(argument));
    if (found.isEmpty()) return std::nullopt;
    return fs::path(found.toStdString());
}

bool DesktopIntegration::entryBelongsToAnotherCopy() const {
    if (!fs::exists(desktopEntry())) return false;
    const std::string entry = readFileOrEmpty(desktopEntry());
    const auto started = program(entry);
    std::error_code error;
    if (!started || !fs::exists(*started, error) || fs::equivalent(*started, executable_, error)) return false;
    // Ours for another version: the copy running now takes over. An installed one (its entry
    // names no version) or one of this version stays.
    const auto version = valueOf(entry, versionKey);
    return !version || *version == version_;
}

void DesktopIntegration::install(const std::string& iconSVG) const {
    if (!iconSVG.empty()) installIcon(iconSVG);
    std::string entry = "[Desktop Entry]\nType=Application\nName=Orvane\n"
                        "Comment=Keeps what you capture within reach\nExec=" +
                        LoginItem::execValue(executable_) + " %U\nIcon=" + iconName +
                        "\nTerminal=false\nNoDisplay=false\nCategories=Utility;\nMimeType=" + schemeKey + ";" +
                        openedTypes + "\n";
    if (!version_.empty()) entry += std::string(versionKey) + "=" + version_ + "\n";
    if (!entryBelongsToAnotherCopy()) writeWhenDifferent(desktopEntry(), entry);
    refreshApplicationIndex();
    writeWhenDifferent(searchProvider(), "[Shell Search Provider]\nDesktopId=orvane.desktop\n"
                                         "BusName=app.orvane.Orvane.SearchProvider\n"
                                         "ObjectPath=/app/orvane/Orvane/SearchProvider\nVersion=2\n");
    registerDefaultHandler();
}

// The drawing as it is, and a picture of it at each size the theme looks in first; the pictures
// are drawn again only when the drawing changed or one is missing.
void DesktopIntegration::installIcon(const std::string& svg) const {
    bool redraw = writeWhenDifferent(iconFile(std::nullopt), svg);
    for (int size : iconSizes) redraw = redraw || !fs::exists(iconFile(size));
    if (!redraw) return;
    const QByteArray drawing = QByteArray::fromStdString(svg);
    for (int size : iconSizes) {
        QBuffer source;
        source.setData(drawing);
        QImageReader reader(&source, "svg");
        reader.setScaledSize(QSize(size, size));
        const QImage picture = reader.read();
        if (picture.isNull()) return; // no SVG reader here: the scalable drawing serves alone
        QByteArray png;
        QBuffer out(&png);
        out.open(QIODevice::WriteOnly);
        picture.save(&out, "PNG");
        fs::create_directories(iconFile(size).parent_path());
        writeFileAtomically(iconFile(size), png.toStdString());
    }
}

// File managers find an entry's types only through its folder's index (mimeinfo.cache), which
// nothing else rebuilds for the user's own folder. GIO reads the user's index before the system's
// and, with no defaults list, opens a file with the first application it finds: an index as
// update-desktop-database writes it would make Orvane the default for every type it names. So the
// index is written here: the folder's other entries as that tool lists them, and Orvane after the
// system's applications for each of its files' types, or not at all where the system has none.
void DesktopIntegration::refreshApplicationIndex() const {
    std::error_code error;
    const fs::path folder = desktopEntry().parent_path();
    if (!fs::exists(desktopEntry(), error)) return;
    const std::string ownId = desktopEntry().filename().string();
    std::vector<std::pair<std::string, std::string>> entries; // id, its MimeType value
    for (auto it = fs::recursive_directory_iterator(folder, fs::directory_options::skip_permission_denied, error);
         !error && it != fs::recursive_directory_iterator(); it.increment(error)) {
        if (!it->is_regular_file(error) || it->path().extension() != ".desktop") continue;
        std::string id = fs::relative(it->path(), folder, error).generic_string();
        std::replace(id.begin(), id.end(), '/', '-');
        if (const auto types = valueOf(readFileOrEmpty(it->path()), "MimeType")) entries.emplace_back(id, *types);
    }
    std::sort(entries.begin(), entries.end());
    std::vector<TypeIndex> system;
    for (const fs::path& dir : systemDataDirs_) system.push_back(readTypeIndex(dir / "applications" / "mimeinfo.cache"));

    TypeIndex index;
    for (const auto& [id, types] : entries) {
        if (id == ownId) continue;
        for (const std::string& type : listOf(types)) index[type].push_back(id);
    }
    for (const auto& [id, types] : entries) {
        if (id != ownId) continue;
        for (const std::string& type : listOf(types)) {
            std::vector<std::string>& ids = index[type];
            if (type.rfind("x-scheme-handler/", 0) != 0) {
                std::size_t before = ids.size();
                for (const TypeIndex& dir : system) {
                    const auto found = dir.find(type);
                    if (found == dir.end()) continue;
                    for (const std::string& other : found->second)
                        if (other != ownId && std::find(ids.begin(), ids.end(), other) == ids.end()) ids.push_back(other);
                }
                if (ids.size() == before) {
                    if (ids.empty()) index.erase(type);
                    continue;
                }
            }
            ids.push_back(ownId);
        }
    }
    std::string text = "[MIME Cache]\n";
    for (const auto& [type, ids] : index) {
        text += type + "=";
        for (const std::string& id : ids) text += id + ";";
        text += "\n";
    }
    writeWhenDifferent(mimeIndex(), text);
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
