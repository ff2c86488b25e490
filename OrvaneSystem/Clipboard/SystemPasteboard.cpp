/*
 * Serves the clipboard as a list of types, capped bytes and text, and local file paths, all read
 * through an X11 reader. Normal use starts with awaitChange, which numbers a change and remembers
 * its owner window; types then stores the target list that string picks from, so without an
 * earlier types call string finds nothing. After reading, stillHolds compares the remembered owner
 * with the present one. The counter fed by Qt's signal runs separately from the numbering of
 * announced changes.
 */
#include "OrvaneSystem/Clipboard/SystemPasteboard.h"

#include "OrvaneCore/Support/UnicodeText.h"
#include "OrvaneSystem/Clipboard/X11ClipboardReader.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QUrl>

#include <algorithm>
#include <array>

namespace orvane {
namespace {

// The text targets in the order they are read: UTF-8 first, then the Latin-1 STRING.
constexpr std::array<const char*, 4> textTargets{"UTF8_STRING", "text/plain;charset=utf-8", "text/plain", "STRING"};

bool lists(const std::vector<std::string>& list, std::string_view item) {
    return std::find(list.begin(), list.end(), item) != list.end();
}

// Latin-1 byte values equal their Unicode code points, so two UTF-8 bytes suffice for the upper
// half. The reservation is a lower bound: each byte from 0x80 up adds one more.
std::string latin1ToUTF8(const QByteArray& bytes) {
    std::string out;
    out.reserve(static_cast<std::size_t>(bytes.size()));
    for (const char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        if (b < 0x80) {
            out += static_cast<char>(b);
        } else {
            // The top two bits go into the lead byte and the low six into the second: 0xE9 gives
            // 0xC3, then 0xA9.
            out += static_cast<char>(0xC0 | (b >> 6));
            out += static_cast<char>(0x80 | (b & 0x3F));
        }
    }
    return out;
}

} // namespace

SystemPasteboard::SystemPasteboard(QObject* parent, ApplicationNamer nameApplication)
    : QObject(parent), nameApplication_(std::move(nameApplication)), reader_(std::make_unique<X11ClipboardReader>()) {
    if (QClipboard* clipboard = QGuiApplication::clipboard())
        connect(clipboard, &QClipboard::changed, this, [this](QClipboard::Mode mode) {
            // Qt reports the mouse selection through the same signal; those changes must not
            // count.
            if (mode == QClipboard::Clipboard) ++changeCount_;
        });
}

SystemPasteboard::~SystemPasteboard() = default;

X11ClipboardReader& SystemPasteboard::reader() { return *reader_; }

bool SystemPasteboard::announcesChanges() { return reader().announceChanges(); }

std::optional<PasteboardChange> SystemPasteboard::awaitChange(std::chrono::milliseconds patience) {
    // The patience is spent on the first wait alone; the later rounds take what has already
    // arrived.
    auto change = reader().awaitChange(patience);
    // A clipboard let go of holds nothing to read; an owner that took it since is the change.
    while (change && change->owner == 0) change = reader().awaitChange(std::chrono::milliseconds(0));
    if (!change) return std::nullopt;
    // Set together with the new count below, since stillHolds needs both to describe the same
    // change.
    announcedOwner_ = change->owner;
    PasteboardChange announced{++announced_, std::nullopt};
    if (nameApplication_)
        if (const auto application = reader().application(change->owner); !application.windowClass.empty())
            announced.owner = nameApplication_(application.windowClass);
    return announced;
}

// An older change fails on its count before the server is asked. With no owner, the reader's empty
// answer equals no window, so the result is false.
bool SystemPasteboard::stillHolds(const PasteboardChange& change) {
    // An owner that answers for the clipboard without looking at when it took it may be a later
    // one: what was read is that change's only while its owner still holds the clipboard.
    return change.count == announced_ && reader().owner() == announcedOwner_;
}

void SystemPasteboard::wake() { reader_->wake(); }

std::vector<std::string> SystemPasteboard::types() {
    // A failed listing empties targets_, so string cannot choose from an earlier owner's list.
    targets_ = reader().targets().value_or(std::vector<std::string>{});
    std::vector<std::string> types = targets_;
    // The added name goes into the returned list and not into targets_: an owner offering just
    // STRING shows text/plain here, while string still asks it for STRING.
    if (!lists(types, "text/plain") &&
        std::any_of(textTargets.begin(), textTargets.end(), [&](const char* t) { return lists(targets_, t); }))
        types.emplace_back("text/plain");
    if (lists(targets_, kdePasswordHintType))
        if (const auto hint = reader().read(kdePasswordHintType, 64); hint && hint->bytes.trimmed() == "secret")
            types.emplace_back(concealedType);
    return types;
}

std::optional<PasteboardBytes> SystemPasteboard::data(const std::string& type, std::size_t limit) {
    const auto read = reader().read(type, limit);
    if (!read) return std::nullopt;
    return PasteboardBytes{read->bytes, read->offeredSize};
}

std::optional<PasteboardText> SystemPasteboard::string(std::size_t limit) {
    // Preference follows the order of textTargets, not the order in which the owner lists its
    // targets.
    const auto target = std::find_if(textTargets.begin(), textTargets.end(), [&](const char* t) { return lists(targets_, t); });
    if (target == textTargets.end()) return std::nullopt;
    const bool latin1 = std::string_view(*target) == "STRING";
    // A few bytes past the limit, so the cut can end where a character ends.
    const auto read = reader().read(*target, limit + 4);
    if (!read) return std::nullopt;
    std::string text = latin1 ? latin1ToUTF8(read->bytes) : std::string(read->bytes.constData(), std::size_t(read->bytes.size()));
    // Either test can be the one that notices: with a limit of 10, ten Latin-1 bytes of 0xE9 are
    // read completely but grow to 20 bytes of UTF-8.
    const bool cut = read->offeredSize > static_cast<std::uint64_t>(read->bytes.size()) || text.size() > limit;
    text.resize(prefixBytes(text, limit).size());
    return PasteboardText{wellFormedUTF8(text), read->offeredSize, cut};
}

std::vector<std::filesystem::path> SystemPasteboard::fileURLs() {
    const auto list = reader().read("text/uri-list", 1 << 20);
    return list ? localFiles(list->bytes) : std::vector<std::filesystem::path>{};
}

std::vector<std::filesystem::path> SystemPasteboard::localFiles(const QByteArray& uriList) {
    std::vector<std::filesystem::path> files;
    for (const QByteArray& line : uriList.split('\n')) {
        const QByteArray entry = line.trimmed();
        // Trimming has removed the carriage return of CRLF line ends; lines starting with # are
        // comments in this format.
        if (entry.isEmpty() || entry.startsWith('#')) continue;
        const QUrl url = QUrl::fromEncoded(entry);
        if (url.isLocalFile()) files.emplace_back(url.toLocalFile().toStdString());
    }
    return files;
}

} // namespace orvane
