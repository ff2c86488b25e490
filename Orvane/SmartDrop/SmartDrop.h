#pragma once
#include "OrvaneCore/Clipboard/ExportPlan.h"
#include "OrvaneCore/Model/LanternID.h"
#include "OrvaneCore/Privacy/RedactorStyle.h"
#include "OrvaneCore/Support/Rect.h"

#include <QObject>
#include <QPoint>

#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

class QTimer;

namespace orvane {

class SmartDropHUD;

// Hands each application a dragged capture in the form that suits it: a small PNG or JPEG for a
// chat application, a size-capped PNG for an assistant, a copy without location and device
// metadata for others (a window no desktop entry names among them) when the file carries any,
// secrets covered for chat and assistant applications, and the untouched file for the file
// managers, or while Alt is held.
// While the drag moves, a label at the pointer names the application under it and what it will
// get, and the copy is prepared in the background. Copies live under the caches' "Drops" folder,
// which the first smart drag of a run empties. A copy that cannot be written is never replaced by
// the original: the drop then gets nothing, and the log says why. Main thread only.
class SmartDrop final : public QObject {
    Q_OBJECT

public:
    struct Source {
        LanternID id;
        std::filesystem::path url;
        std::int64_t byteCount = 0;
        std::optional<std::pair<double, double>> pixelSize;
        bool converts = false;
        std::vector<Rect> secrets;
        Redactor::Style style = Redactor::Style::blur;
        bool scrubs = false;
        std::function<std::string(const ExportPlan&)> name;
    };
    // One dragged capture, known by its number while it is among the last `handedOutLimit`.
    using Item = std::uint64_t;

    struct Environment {
        // The desktop-entry id of the application whose window lies under a global point.
        std::function<std::optional<std::string>(QPoint)> appAt;
        std::function<bool()> altHeld;
        std::function<QPoint()> pointer;
        std::function<double()> uptime;
        // The name a person knows an application by.
        std::function<std::string(const std::string&)> appName;
        std::function<void(const std::string&)> logNotice;
    };

    static constexpr std::size_t handedOutLimit = 64;
    static constexpr double lookupInterval = 0.1;
    static constexpr int followMilliseconds = 50;

    // Empties the folder (a failure is ignored).
    SmartDrop(std::filesystem::path directory, Environment environment, QObject* parent = nullptr);
    ~SmartDrop() override;

    Item makeDragItem(Source source);
    // A drag of the items made since the last drag ended begins: the pointer is followed until endDrag.
    void beginDrag();
    void dragMoved(QPoint point);
    // The drag ended: the label goes, the items of this drag stop driving it.
    void endDrag();
    // The file the receiving application gets for an item (decided once); none for an unknown
    // item or when no right copy could be had.
    std::optional<std::filesystem::path> provide(Item item);

    // The key of a plan's copy: one copy per lantern, format, size and secret count.
    static std::string copyKey(const Source& source, const ExportPlan& plan);
    // "App · JPEG · up to 2400 px · no metadata · hides 2 secrets", as far as each part applies.
    static std::string planLabel(const std::string& app, const ExportPlan& plan, bool converts);
    const std::optional<std::string>& appUnderCursor() const { return appUnderCursor_; }
    const std::string& hudText() const;
    bool isPreparing() const { return !preparing_.empty(); }
    const std::filesystem::path& directory() const { return directory_; }

private:
    std::optional<ExportPlan> planFor(const Source& source, const std::optional<std::string>& app, bool keepOriginal) const;
    std::string appName(const std::string& app) const;
    void prepareScrubbed(const Source& source);
    void prepareCopy(const Source& source, const ExportPlan& plan);
    std::optional<std::filesystem::path> copyNow(const Source& source, const ExportPlan& plan);
    std::optional<std::filesystem::path> scrubbedNow(const Source& source);
    std::optional<std::filesystem::path> decide(const Source& source);
    void show(const std::string& text, QPoint point);
    void hide();

    std::filesystem::path directory_;
    Environment environment_;
    std::unordered_map<Item, Source> sources_;
    std::deque<Item> handedOut_;
    std::vector<Item> current_;
    std::unordered_map<Item, std::filesystem::path> decided_;
    std::map<std::string, std::filesystem::path> ready_;
    std::set<std::string> preparing_;
    std::unique_ptr<SmartDropHUD> hud_;
    QTimer* follow_;
    double lastLookup_ = 0;
    std::optional<std::string> appUnderCursor_;
    Item nextItem_ = 1;
};

} // namespace orvane
