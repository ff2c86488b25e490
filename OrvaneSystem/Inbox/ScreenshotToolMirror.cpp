/*
 * Lends the application's folder to other screenshot tools and hands their own settings back
 * afterwards. `follow` drives everything. On the first location that is one of our folders it
 * records each installed tool's stored value in the state file, then writes the folder to the
 * recorded tools. On the first location that is not, it writes the recorded values back and
 * deletes the file. The state file's existence is therefore the only memory of whether tools are
 * currently redirected, and it outlives the process. The tool classes differ only in where a
 * setting lives and how a path is spelled there.
 */
#include "OrvaneSystem/Inbox/ScreenshotToolMirror.h"

#include "OrvaneCore/Support/Json.h"
#include "OrvaneSystem/Capture/ScreenshotApps.h"
#include "OrvaneSystem/Desktop/DesktopEntries.h"
#include "OrvaneSystem/Support/AtomicFile.h"
#include "OrvaneSystem/Support/FileContents.h"

#include <QProcess>
#include <QSettings>
#include <QStandardPaths>
#include <QUrl>

#include <algorithm>
#include <cstdlib>
#include <sstream>

namespace orvane {

namespace fs = std::filesystem;
using json::Json;

namespace {

// True when at least one of the ids has an entry in the folders. One tool can be known under
// several ids, and one hit is enough.
bool anyEntry(const std::vector<std::string>& ids, const std::vector<fs::path>& folders) {
    const DesktopEntries entries(folders);
    for (const auto& id : ids)
        if (entries.entry(id)) return true;
    return false;
}

// One key of one group of a KDE configuration file, edited line by line so the rest stays as it is.
class KConfigEntry {
public:
    // The group is stored with its brackets so that it can be compared with a whole header line.
    KConfigEntry(fs::path file, std::string group, std::string key)
        : file_(std::move(file)), group_(std::string("[").append(group).append("]")), key_(std::move(key)) {}

    // The first matching line of the group wins, which is also the line `write` changes. None
    // means the key is absent, while a key with nothing after "=" reads as an empty string.
    std::optional<std::string> read() const {
        auto lines = this->lines();
        auto [begin, end] = groupRange(lines);
        for (auto i = begin; i < end; ++i)
            if (auto value = valueOf(lines[i])) return value;
        return std::nullopt;
    }

    // Sets the key, or removes its line when `value` is none. Removing a key that is not there
    // returns before the file is touched, so no file or folder is created for it.
    void write(const std::optional<std::string>& value) const {
        auto lines = this->lines();
        auto [begin, end] = groupRange(lines);
        std::optional<std::size_t> found;
        for (auto i = begin; i < end && !found; ++i)
            if (valueOf(lines[i])) found = i;
        // Four cases follow: replace the line, erase it, add it to an existing group, or append a
        // new group. With the lines "[ImageSave]", "a=1", "", "[Other]" the range is {1, 2}, so a
        // new key goes in at index 2, below "a=1" and above the blank line that separates the
        // groups.
        if (found && value) lines[*found] = key_ + "=" + *value;
        else if (found) lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(*found));
        else if (value && begin > 0) lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(end), key_ + "=" + *value);
        else if (value) {
            // A blank line sets the new group apart, unless the file is empty or already ends with
            // one.
            if (!lines.empty() && !lines.back().empty()) lines.push_back("");
            lines.push_back(group_);
            lines.push_back(key_ + "=" + *value);
        } else return;
        // Each line gets its newline back here, the last one too, even if the file had none at its
        // end.
        std::string text;
        for (const auto& line : lines) text += line + "\n";
        fs::create_directories(file_.parent_path());
        writeFileAtomically(file_, text);
    }

private:
    std::vector<std::string> lines() const {
        std::vector<std::string> lines;
        std::stringstream text(readFileOrEmpty(file_));
        for (std::string line; std::getline(text, line);) lines.push_back(line);
        return lines;
    }
    // The lines of the group after its header (begin is 0 when the group is missing), without trailing blanks.
    std::pair<std::size_t, std::size_t> groupRange(const std::vector<std::string>& lines) const {
        // Only the first group with this header counts. A header sits at index 0 or later, so a
        // found group begins at 1 or more, and 0 can stand for a missing one. An empty group gives
        // begin equal to end.
        for (std::size_t i = 0; i < lines.size(); ++i) {
            if (lines[i] != group_) continue;
            std::size_t end = i + 1;
            while (end < lines.size() && !lines[end].starts_with("[")) ++end;
            while (end > i + 1 && lines[end - 1].empty()) --end;
            return {i + 1, end};
        }
        return {0, 0};
    }
    std::optional<std::string> valueOf(const std::string& line) const {
        auto equals = line.find('=');
        if (equals == std::string::npos) return std::nullopt;
        std::string key = line.substr(0, equals);
        while (!key.empty() && key.back() == ' ') key.pop_back();
        if (key != key_) return std::nullopt;
        std::size_t start = line.find_first_not_of(' ', equals + 1);
        return start == std::string::npos ? "" : line.substr(start);
    }

    fs::path file_;
    std::string group_;
    std::string key_;
};

// A "file:" address or a plain absolute path as a local path, without a trailing slash.
std::optional<std::string> localFile(const std::string& text) {
    // Text that is neither an absolute path nor a "file:" address ends up empty and so gives none.
    // "/" keeps its slash, while "/a/b//" becomes "/a/b".
    std::string path = text.starts_with("/") ? text : QUrl(QString::fromStdString(text)).toLocalFile().toStdString();
    if (path.empty() || path.front() != '/') return std::nullopt;
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    return path;
}

class SpectacleTool final : public ScreenshotToolMirror::Tool {
public:
    SpectacleTool(const fs::path& configHome, bool installed)
        : entry_(configHome / "spectaclerc", "ImageSave", "imageSaveLocation"), installed_(installed) {}
    std::string name() const override { return "spectacle"; }
    bool installed() const override { return installed_; }
    std::optional<std::string> current() const override { return entry_.read(); }
    void write(const std::optional<std::string>& stored) override { entry_.write(stored); }
    std::string encode(const std::string& folder) const override {
        return QUrl::fromLocalFile(QString::fromStdString(folder + "/")).toString(QUrl::FullyEncoded).toStdString();
    }
    std::optional<std::string> decode(const std::string& stored) const override { return localFile(stored); }

private:
    KConfigEntry entry_;
    bool installed_;
};

// Flameshot keeps its settings through Qt's own INI format, so Qt reads and writes them here too.
class FlameshotTool final : public ScreenshotToolMirror::Tool {
public:
    FlameshotTool(const fs::path& configHome, bool installed)
        : file_(QString::fromStdString((configHome / "flameshot" / "flameshot.ini").string())), installed_(installed) {}
    std::string name() const override { return "flameshot"; }
    bool installed() const override { return installed_; }
    std::optional<std::string> current() const override {
        QSettings settings(file_, QSettings::IniFormat);
        // Asked separately because a missing key must be told from an empty value: the first is
        // given back by removing the key, the second by writing an empty string.
        if (!settings.contains("savePath")) return std::nullopt;
        return settings.value("savePath").toString().toStdString();
    }
    void write(const std::optional<std::string>& stored) override {
        QSettings settings(file_, QSettings::IniFormat);
        if (stored) settings.setValue("savePath", QString::fromStdString(*stored));
        else settings.remove("savePath");
        // QSettings may put off writing, so the sync forces it now. Only then can `status` show a
        // failure while there is still a caller to throw to.
        settings.sync();
        if (settings.status() != QSettings::NoError) throw std::runtime_error("cannot write " + file_.toStdString());
    }
    std::string encode(const std::string& folder) const override { return folder; }
    std::optional<std::string> decode(const std::string& stored) const override {
        if (stored.empty()) return std::nullopt;
        return stored;
    }

private:
    QString file_;
    bool installed_;
};

// GNOME Screenshot's folder is a GSettings key; `gsettings` speaks to whichever backend the session uses.
// Values travel in GVariant text form, so the old value goes back exactly as it was read.
class GnomeScreenshotTool final : public ScreenshotToolMirror::Tool {
public:
    explicit GnomeScreenshotTool(bool installed) : installed_(installed) {}
    std::string name() const override { return "gnome-screenshot"; }
    bool installed() const override {
        // The cheap checks come first, so no process is started unless both the tool and
        // `gsettings` are there. "true" is what `gsettings writable` prints for a key that may be
        // changed.
        return installed_ && !QStandardPaths::findExecutable("gsettings").isEmpty() && run({"writable", schema, key}).first == "true";
    }
    std::optional<std::string> current() const override {
        auto [output, ok] = run({"get", schema, key});
        if (!ok) return std::nullopt;
        return output;
    }
    void write(const std::optional<std::string>& stored) override {
        // A reset, not an empty string, stands for "no value", so the schema's default applies
        // again.
        bool ok = stored ? run({"set", schema, key, QString::fromStdString(*stored)}).second : run({"reset", schema, key}).second;
        if (!ok) throw std::runtime_error("gsettings could not change the GNOME Screenshot folder");
    }
    std::string encode(const std::string& folder) const override {
        std::string uri = QUrl::fromLocalFile(QString::fromStdString(folder)).toString(QUrl::FullyEncoded).toStdString();
        // Quotes and backslashes get a backslash so that the text stays one GVariant string: a'b
        // becomes 'a\'b'.
        std::string quoted = "'";
        for (char c : uri) {
            if (c == '\'' || c == '\\') quoted += '\\';
            quoted += c;
        }
        return quoted + "'";
    }
    // gsettings prints a string in single quotes, escaping quotes and backslashes.
    std::optional<std::string> decode(const std::string& stored) const override {
        if (stored.size() < 2 || stored.front() != '\'' || stored.back() != '\'') return std::nullopt;
        std::string text;
        // Walks between the outer quotes and undoes the escapes. For 'a\'b', six characters long,
        // it takes a at 1, skips the backslash at 2, takes the quote at 3 and b at 4, giving a'b.
        // The check of `i + 2` keeps a final backslash from swallowing the closing quote.
        for (std::size_t i = 1; i + 1 < stored.size(); ++i) {
            if (stored[i] == '\\' && i + 2 < stored.size()) ++i;
            text += stored[i];
        }
        return localFile(text);
    }

private:
    static constexpr const char* schema = "org.gnome.gnome-screenshot";
    static constexpr const char* key = "auto-save-directory";

    static std::pair<std::string, bool> run(const QStringList& arguments) {
        QProcess process;
        process.start("gsettings", arguments);
        // Blocks the calling thread for up to five seconds per command. A process that hangs is
        // killed and then waited for, so it is not still running when `process` is destroyed.
        if (!process.waitForFinished(5000)) {
            process.kill();
            process.waitForFinished();
            return {"", false};
        }
        bool ok = process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
        return {process.readAllStandardOutput().trimmed().toStdString(), ok};
    }

    bool installed_;
};

// A folder's path as "location" may hold it: "~" for the home folder, any trailing slash.
std::string folderText(std::string text) {
    // Brings different spellings of a folder to one text, so that paths can be compared as
    // strings. With HOME set to "/home/me", both "~/Shots/" and "/home/me/x/../Shots" become
    // "/home/me/Shots". This works on the text alone: links are not resolved and the folder need
    // not exist.
    if (text == "~" || text.starts_with("~/")) {
        const char* home = std::getenv("HOME");
        text = std::string(home ? home : "") + text.substr(1);
    }
    text = fs::path(text).lexically_normal().string();
    while (text.size() > 1 && text.back() == '/') text.pop_back();
    return text;
}

} // namespace

ScreenshotToolMirror::ScreenshotToolMirror(fs::path stateFile, std::vector<std::unique_ptr<Tool>> tools,
                                           std::vector<fs::path> ownFolders)
    : stateFile_(std::move(stateFile)), tools_(std::move(tools)) {
    // Normalised once here, in the same way as the location in `namesOwnFolder`, since the two are
    // compared as plain strings.
    for (const auto& folder : ownFolders) ownFolders_.push_back(folderText(folder.string()));
}

std::vector<std::unique_ptr<ScreenshotToolMirror::Tool>> ScreenshotToolMirror::knownTools(const fs::path& configHome,
                                                                                         const std::vector<fs::path>& applicationFolders) {
    std::vector<std::unique_ptr<Tool>> tools;
    tools.push_back(std::make_unique<SpectacleTool>(configHome, anyEntry(ScreenshotApps::entryIDs("spectacle"), applicationFolders)));
    tools.push_back(std::make_unique<FlameshotTool>(configHome, anyEntry(ScreenshotApps::entryIDs("flameshot"), applicationFolders)));
    tools.push_back(std::make_unique<GnomeScreenshotTool>(anyEntry(ScreenshotApps::entryIDs("gnome-screenshot"), applicationFolders)));
    return tools;
}

std::shared_ptr<ScreenshotToolMirror> ScreenshotToolMirror::standard(const fs::path& stateFolder,
                                                                     std::vector<fs::path> ownFolders) {
    const char* config = std::getenv("XDG_CONFIG_HOME");
    const char* home = std::getenv("HOME");
    // A relative XDG_CONFIG_HOME is ignored, as the XDG base directory rules ask, and ".config" in
    // the home folder is used.
    fs::path configHome = config && *config == '/' ? fs::path(config) : fs::path(home ? home : "/") / ".config";
    return std::make_shared<ScreenshotToolMirror>(stateFolder / "screenshot-tools-backup.json",
                                                  knownTools(configHome, DesktopEntries::applicationFolders()),
                                                  std::move(ownFolders));
}

bool ScreenshotToolMirror::namesOwnFolder(const std::string& location) const {
    return std::find(ownFolders_.begin(), ownFolders_.end(), folderText(location)) != ownFolders_.end();
}

// May be called repeatedly with the same location: redirected tools are then written the same
// folder again, and with no state file a foreign location does nothing. Errors from a tool's
// `write` pass through to the caller.
void ScreenshotToolMirror::follow(const std::optional<PreferenceValue>& location) {
    const std::optional<std::string> folder =
        location && location->stringValue() ? std::optional(*location->stringValue()) : std::nullopt;
    std::optional<Json> state;
    if (fs::exists(stateFile_)) {
        // Checked before either branch, so a damaged state file stops the call before a tool is
        // written or the file is replaced.
        state = json::parse(readFileOrEmpty(stateFile_));
        if (!state || !state->is_object() || !state->contains("tools") || !(*state)["tools"].is_object())
            throw std::runtime_error("the screenshot tools backup is damaged: " + stateFile_.string());
    }
    if (!folder || !namesOwnFolder(*folder)) {
        // Whatever "location" names now, it is no longer ours to carry into the tools.
        if (!state) return;
        // Goes by what was recorded and does not ask whether the tool is still installed. A tool
        // without a record was never redirected and is left alone; a recorded null means it had no
        // value, so its setting is removed.
        for (const auto& tool : tools_) {
            auto it = (*state)["tools"].find(tool->name());
            if (it == (*state)["tools"].end()) continue;
            tool->write(it->is_string() ? std::optional(it->get<std::string>()) : std::nullopt);
        }
        // Deleted only after every recorded tool was written. If one of them throws, the file
        // stays and a later call can give the values back again.
        fs::remove(stateFile_);
        return;
    }
    // The tools' values are read only while no state exists. When the location moves from one of
    // our folders to another, the tools already hold our folder, and recording that would lose
    // their own values.
    if (!state) {
        Json tools = Json::object();
        for (const auto& tool : tools_) {
            if (!tool->installed()) continue;
            auto value = tool->current();
            tools[tool->name()] = value ? Json(*value) : Json(nullptr);
        }
        state = Json{{"tools", tools}};
        fs::create_directories(stateFile_.parent_path());
        // Saved before any tool is touched, so their own values can always be given back.
        writeFileAtomically(stateFile_, state->dump(2));
    }
    // The record decides here too: a tool installed after it was made is not redirected, since
    // there would be no value to give back.
    for (const auto& tool : tools_)
        if ((*state)["tools"].contains(tool->name())) tool->write(tool->encode(folderText(*folder)));
}

} // namespace orvane
