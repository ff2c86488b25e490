#pragma once
#include "Orvane/Hub/Feature.h"
#include "OrvaneCore/Brand/BrandPreset.h"
#include "OrvaneCore/Editor/BeautifyChoice.h"
#include "OrvaneCore/Model/Lantern.h"

#include <QObject>
#include <QPointer>
#include <QSize>
#include <QString>
#include <QStringList>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace orvane {

class AppSettings;
struct PasteboardContent;

// The user's brand kit: the looks they keep (decoded once per stored text), the look Shift-drag and
// "Beautify & Copy" use, beautified copies on the clipboard, the "Beautify With" submenu, and the
// pictures and logos the looks name in the "Brand" folder. Main thread only; reading, drawing and
// file work run on the hub's brand-kit worker.
class BrandKitFeature final : public QObject, public Feature {
    Q_OBJECT

  public:
    // Only the first six looks of the kit are used; the others are kept but never chosen.
    static constexpr int limit = 6;

    struct Context {
        AppSettings* settings = nullptr;
        // The application's support and caches folders; "Brand" and "Beautified" go inside.
        std::filesystem::path support, caches;
        // Where an unreadable kit is kept aside before it is written over (beside the settings).
        std::filesystem::path settingsFolder;
        // Runs a job off the main thread, jobs one after another.
        std::function<void(std::function<void()>)> background;
        std::function<void(const PasteboardContent&)> writePasteboard;
        std::function<void(const LanternID&)> showCopied;
        std::function<void(const std::string&)> showAlert;
        std::function<void(const std::string&)> logError;
        std::function<void()> showBrandKitSettings;
        // The modal open panel: one file of those name filters, or none when cancelled.
        std::function<std::optional<std::filesystem::path>(const QStringList& nameFilters,
                                                           const QString& message)>
            choosePicture;
        std::function<bool(const std::filesystem::path&)> moveToTrash;
        // The picture a look's preview shows: the newest image on the strip that may be shown
        // plainly; none without one.
        std::function<std::optional<std::filesystem::path>()> samplePicture;
    };

    explicit BrandKitFeature(Context context);

    // What the kit's editors and rows reach through the kit: the settings that hold it, its
    // worker (jobs one after another, off the main thread), an alert, and the preview's picture.
    AppSettings& settings() const { return *context_.settings; }
    void startJob(std::function<void()> job) const { context_.background(std::move(job)); }
    void showAlert(const std::string& message) const { context_.showAlert(message); }
    std::optional<std::filesystem::path> samplePicture() const {
        return context_.samplePicture ? context_.samplePicture() : std::nullopt;
    }

    // The stored kit, every look sanitized, the first of each id kept.
    const std::vector<BrandPreset>& presets();
    // Stores the kit when its text changed. A stored text that could not be read is first kept aside
    // in a file; a kit whose numbers cannot be written is not stored at all, so the one stored stays.
    void save(const std::vector<BrandPreset>& presets);

    // Writes a stored kit that reads back as it reads (repeated ids dropped, numbers in range); an
    // unreadable one is left for the next real change, which keeps it aside first.
    void normalize();

    // The chosen preset among the first six, else the remembered studio look when "editor" is
    // chosen, else the built-in look.
    BeautifyChoice choice();

    // Draws the lantern's picture in the look on the worker and puts the PNG with its file on the
    // clipboard; a failure is only logged.
    void beautify(const Lantern& lantern, const BeautifyChoice& choice);

    // A beautified copy as written, and its size when the looks' output bound made it smaller than
    // the look asks for.
    struct Beautified {
        std::filesystem::path file;
        std::optional<QSize> reducedTo;
    };
    // The beautified copy of a picture in the folder ("<name> (beautified).png", replaced), read
    // upright; none when it cannot be read, drawn or written. Any thread.
    static std::optional<Beautified> beautifiedFile(const std::filesystem::path& picture, const BeautifyChoice& choice,
                                                    const std::filesystem::path& folder);
    // What the person is told of a copy the bound made smaller.
    static QString reducedNote(const std::filesystem::path& picture, QSize made);
    std::filesystem::path beautifiedFolder() const { return context_.caches / "Beautified"; }
    std::filesystem::path brandFolder() const { return context_.support / "Brand"; }

    // A preset as menus and rows name it: "Untitled Preset" for an empty name (blanks stay).
    static QString title(const BrandPreset& preset);

    // "Beautify With": the built-in looks, the first six presets and the way to the settings.
    void addMenuItems(QMenu& menu, const Lantern& lantern, const std::vector<Lantern>& chosen) override;

    enum class PictureKind { background, logo };
    // Asks for a picture and copies it into the "Brand" folder under a free name; `done` gets the
    // copy's path, or none when cancelled or unreadable (then the person is told).
    void importPicture(PictureKind kind, std::function<void(std::optional<std::string>)> done);
    // The copy step of an import, off the main thread: none when the file reads as no picture or
    // cannot be copied.
    static std::optional<std::filesystem::path> copyIntoFolder(const std::filesystem::path& picture,
                                                               const std::filesystem::path& folder);

    // Moves to the Trash every entry of the "Brand" folder that neither the remaining presets, nor
    // the remembered studio look, nor a look open in an editor names.
    void prune(const std::vector<BrandPreset>& remaining);
    // A window that shows a look of its own (an editor) makes its pictures count while it lives.
    void addOpenLook(QObject* owner, std::function<std::optional<BrandPreset>()> look);

  private:
    bool keepAside(const std::string& unreadable);
    std::vector<std::string> referencedPaths(const std::vector<BrandPreset>& presets);

    Context context_;
    std::string cachedJSON_;
    std::vector<BrandPreset> cachedPresets_;
    struct OpenLook {
        QPointer<QObject> owner;
        std::function<std::optional<BrandPreset>()> look;
    };
    std::vector<OpenLook> openLooks_;
};

} // namespace orvane
