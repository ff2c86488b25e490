/*
 * Stores a kit of looks as JSON text in the settings, applies a look to a picture, and looks after
 * the folder of pictures the looks name. A menu choice goes to beautify, which decodes and draws
 * on a worker and returns to the main thread to fill the clipboard and report. Importing a picture
 * takes the same route there and back. Pruning first gathers the paths still named by the kit, the
 * editor's look and the open looks, then removes the rest on a worker.
 */
#include "Orvane/Brand/BrandKitFeature.h"
#include "OrvaneCore/Support/OwnerOnly.h"

#include "Orvane/Brand/BrandRenderer.h"
#include "Orvane/Settings/AppSettings.h"
#include "OrvaneCore/Brand/BrandLayout.h"
#include "OrvaneCore/Brand/BrandPresets.h"
#include "OrvaneCore/Brand/StudioLooks.h"
#include "OrvaneSystem/Clipboard/PasteboardContent.h"
#include "OrvaneSystem/Imaging/BeautifyRenderer.h"
#include "OrvaneSystem/Imaging/ImageDecoding.h"
#include "OrvaneSystem/Imaging/ImageFiles.h"
#include "OrvaneSystem/UniqueFileName.h"

#include <QCoreApplication>
#include <QLocale>
#include <QMenu>

#include <cmath>
#include <fstream>
#include <set>

namespace orvane {

namespace fs = std::filesystem;

namespace {

// The menu lists these in this order, ahead of the kit's own looks.
constexpr BeautifyPreset builtInLooks[] = {BeautifyPreset::gradient, BeautifyPreset::solid,
                                           BeautifyPreset::window, BeautifyPreset::rounded};

// Runs on the main thread when the feature still lives.
template <class Function> void onMain(QObject* receiver, Function function) {
    // Queued, so the function runs later from the receiver's event loop. Callers pass the
    // application object as receiver and test their own QPointer inside, on the thread where the
    // feature is used rather than on the worker.
    QMetaObject::invokeMethod(receiver, std::move(function), Qt::QueuedConnection);
}

} // namespace

BrandKitFeature::BrandKitFeature(Context context) : context_(std::move(context)) {}

const std::vector<BrandPreset>& BrandKitFeature::presets() {
    const std::string& text = context_.settings->brandPresetsJSON();
    // The text is the cache's key: decoding is repeated only after the setting has changed. The
    // returned reference shows the new list from then on, so a caller that must keep a look copies
    // it.
    if (text != cachedJSON_) {
        cachedJSON_ = text;
        cachedPresets_ = BrandPresets::decode(text).presets;
    }
    return cachedPresets_;
}

void BrandKitFeature::save(const std::vector<BrandPreset>& presets) {
    // An empty result for a list that is not empty means the encoding failed; for an empty list it
    // is simply the empty kit.
    const std::string text = BrandPresets::encode(presets);
    if (text.empty() && !presets.empty()) {
        // Storing the empty text would throw every look away for one number that cannot be written.
        if (context_.logError)
            context_.logError("Could not save the brand kit: a look holds a number that cannot be written");
        return;
    }
    const std::string stored = context_.settings->brandPresetsJSON();
    // Unchanged text needs no write. This also comes before the reading check, so no copy is set
    // aside when nothing would be replaced.
    if (text == stored) return;
    // A kit that could not be read reads as empty, yet it is still the person's work: it is kept
    // before anything is written over it, and nothing is written when it cannot be kept.
    if (BrandPresets::decode(stored).unreadable && !keepAside(stored)) return;
    context_.settings->setBrandPresetsJSON(text);
}

void BrandKitFeature::normalize() {
    const std::string& stored = context_.settings->brandPresetsJSON();
    if (stored.empty()) return;
    const auto decoded = BrandPresets::decode(stored);
    // Rewrites a readable kit in the form encode gives it, and save skips the write if that is the
    // form it has. An unreadable one is left alone, so running this again and again does not pile
    // up copies.
    if (!decoded.unreadable) save(decoded.presets);
}

bool BrandKitFeature::keepAside(const std::string& unreadable) {
    std::error_code error;
    // The error is not looked at here: if the folder is missing, opening the file below fails and
    // is reported there.
    fs::create_directories(context_.settingsFolder, error);
    // A free name is asked for, so a kit kept aside earlier is not written over.
    const fs::path file =
        UniqueFileName::url("Brand kit that could not be read.json", context_.settingsFolder);
    {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out << unreadable;
        // Closed before the test, since a full disk may show only when the buffered text is
        // flushed.
        out.close();
        if (!out) {
            if (context_.logError)
                context_.logError("The brand kit could not be read nor kept aside at " + file.string() +
                                  "; it was not replaced");
            return false;
        }
    }
    if (context_.logError)
        context_.logError("The brand kit could not be read; it was kept in " + file.string());
    return true;
}

BeautifyChoice BrandKitFeature::choice() {
    const AppSettings& settings = *context_.settings;
    // The order of choice: a kit look within the limit, then the editor's last look, then a
    // built-in one. If the editor's look is selected but cannot be decoded, the built-in setting
    // decides, and an unknown value there gives the gradient.
    if (auto preset = BrandPresets::preset(settings.selectedBrandPreset(), presets(), limit))
        return BeautifyChoice::brand(std::move(*preset));
    if (settings.selectedBrandPreset() == "editor")
        if (auto look = StudioLooks::decode(settings.editorLookJSON()))
            return BeautifyChoice::brand(std::move(*look));
    return BeautifyChoice::builtIn(
        fromRaw<BeautifyPreset>(settings.beautifyPreset()).value_or(BeautifyPreset::gradient));
}

std::optional<BrandKitFeature::Beautified> BrandKitFeature::beautifiedFile(const fs::path& picture,
                                                                          const BeautifyChoice& choice,
                                                                          const fs::path& folder) {
    // A look makes no more of a picture than its bound holds, so one past it is read at that size
    // (a reader that scales as it decodes never makes the whole): at 16000 × 16000 the whole is a
    // gigabyte, and its look would be drawn from a copy scaled down from it anyway.
    bool readSmaller = false;
    std::optional<QImage> image;
    if (const auto stored = storedPixelSize(picture)) {
        const double k = BrandLayout::boundingScale({double(stored->width()), double(stored->height())});
        if (k < 1) {
            // Widened before multiplying: 50000 × 50000 is 2,500,000,000, more than a 32-bit int
            // holds.
            allowDecoding(std::int64_t(stored->width()) * stored->height());
            const int longest = std::max(stored->width(), stored->height());
            // The small addition keeps rounding errors from losing a pixel: 16000 at a scale of
            // one half may come out as 7999.9999999, which floor alone would make 7999 instead of
            // 8000. The size is at least 1 even for a very thin scale.
            image = loadImage(picture, std::max(1, int(std::floor(longest * k + 1e-6))), false);
            // Set only if the smaller read worked; otherwise the picture is read whole below.
            readSmaller = image.has_value();
        }
    }
    // Upright: a photo stored sideways is beautified as it is seen.
    if (!image) image = loadImage(picture, 0, true);
    if (!image) return std::nullopt;
    bool reduced = false;
    const std::optional<QImage> drawn = std::visit(
        [&](const auto& look) -> std::optional<QImage> {
            // The choice holds either a kit look or a built-in one, and the branch is picked by
            // type at compile time. Both renderers report through the same flag when they had to
            // draw smaller.
            if constexpr (std::is_same_v<std::decay_t<decltype(look)>, BrandPreset>)
                return renderBrandLook(*image, look, std::nullopt, std::nullopt, &reduced);
            else
                return BeautifyRenderer::render(look, *image, &reduced);
        },
        choice.look);
    if (!drawn) return std::nullopt;
    // A picture already read at a smaller size may need no further scaling by the renderer, whose
    // flag would then stay false, so either reason counts.
    reduced = reduced || readSmaller;
    auto file = writeBeautifiedFile(*drawn, picture, folder);
    if (!file) return std::nullopt;
    return Beautified{std::move(*file), reduced ? std::optional(drawn->size()) : std::nullopt};
}

QString BrandKitFeature::reducedNote(const fs::path& picture, QSize made) {
    const QLocale locale;
    // All five texts are put in by one call, so a file name that itself contains "%2" is not
    // filled in by a later value. The megapixels are a whole-number division and drop any
    // fraction.
    return QCoreApplication::translate("BrandKit", "“%1” was beautified at %2 × %3 pixels, the largest picture a look "
                                                   "makes: at most %4 pixels on its longer side and %5 megapixels.")
        .arg(QString::fromStdString(picture.filename().string()), locale.toString(made.width()),
             locale.toString(made.height()), locale.toString(qint64(BrandLayout::longestOutputSide)),
             locale.toString(qint64(BrandLayout::mostOutputPixels / 1'000'000)));
}

void BrandKitFeature::beautify(const Lantern& lantern, const BeautifyChoice& choice) {
    QPointer<BrandKitFeature> self(this);
    // The worker gets copies of the image's record, the look and the folder, so it does not touch
    // the feature, which may be destroyed meanwhile. In that case the finished picture is neither
    // copied nor announced.
    context_.background([self, lantern, choice, folder = beautifiedFolder()] {
        auto made = beautifiedFile(lantern.fileURL, choice, folder);
        onMain(QCoreApplication::instance(), [self, lantern, made = std::move(made)] {
            if (!self) return;
            if (!made) {
                if (self->context_.logError)
                    self->context_.logError("Could not beautify " + lantern.fileURL.filename().string());
                return;
            }
            PasteboardContent content;
            content.items.push_back({made->file, made->file});
            if (self->context_.writePasteboard) self->context_.writePasteboard(content);
            if (self->context_.showCopied) self->context_.showCopied(lantern.id);
            if (made->reducedTo && self->context_.showAlert)
                self->context_.showAlert(reducedNote(lantern.fileURL, *made->reducedTo).toStdString());
        });
    });
}

QString BrandKitFeature::title(const BrandPreset& preset) {
    return preset.name.empty() ? QCoreApplication::translate("BrandKit", "Untitled Preset")
                               : QString::fromStdString(preset.name);
}

void BrandKitFeature::addMenuItems(QMenu& menu, const Lantern& lantern, const std::vector<Lantern>&) {
    if (lantern.kind != LanternKind::image) return;
    auto* submenu = new QMenu(QCoreApplication::translate("BrandKit", "Beautify With"), &menu);
    // Worked out once, so that every entry's check mark is compared with the same choice.
    const BeautifyChoice current = choice();
    QPointer<BrandKitFeature> self(this);
    const auto addLook = [&](const QString& title, BeautifyChoice look) {
        QAction* item = submenu->addAction(title);
        item->setCheckable(true);
        item->setChecked(look == current);
        // The look travels as it was when the menu was made.
        QObject::connect(item, &QAction::triggered, submenu, [self, lantern, look] {
            // The menu may still be open after the feature is gone, hence the test.
            if (self) self->beautify(lantern, look);
        });
    };
    for (BeautifyPreset look : builtInLooks)
        addLook(BeautifyRenderer::title(look), BeautifyChoice::builtIn(look));
    const auto& kit = presets();
    // The same limit as in choice, so the menu offers no look that could not be the selected one.
    const auto used = std::min<std::size_t>(kit.size(), limit);
    if (used > 0) submenu->addSeparator();
    for (std::size_t at = 0; at < used; ++at)
        addLook(title(kit[at]), BeautifyChoice::brand(kit[at]));
    submenu->addSeparator();
    submenu->addAction(QCoreApplication::translate("BrandKit", "Edit Brand Kit…"), submenu, [self] {
        if (self && self->context_.showBrandKitSettings) self->context_.showBrandKitSettings();
    });
    menu.addMenu(submenu);
}

// Hands done the path of the copy in the brand folder, or nothing if the user cancels or the
// picture cannot be taken. Cancelling calls it at once, the other outcomes later on the main
// thread; it is not called if the feature is gone by then.
void BrandKitFeature::importPicture(PictureKind kind, std::function<void(std::optional<std::string>)> done) {
    const QStringList filters =
        kind == PictureKind::logo
            ? QStringList{QCoreApplication::translate("BrandKit", "PNG pictures") + " (*.png)"}
            : QStringList{QCoreApplication::translate("BrandKit", "Pictures") +
                          " (*.png *.jpg *.jpeg *.heic *.heif *.tif *.tiff)"};
    const QString message =
        kind == PictureKind::logo
            ? QCoreApplication::translate("BrandKit", "Choose a PNG logo")
            : QCoreApplication::translate("BrandKit", "Choose a picture for the background");
    // A context without a chooser counts as a cancelled choice.
    const auto chosen = context_.choosePicture ? context_.choosePicture(filters, message) : std::nullopt;
    if (!chosen) return done(std::nullopt);
    QPointer<BrandKitFeature> self(this);
    context_.background([self, picture = *chosen, folder = brandFolder(), done = std::move(done)] {
        auto copy = copyIntoFolder(picture, folder);
        onMain(QCoreApplication::instance(), [self, copy = std::move(copy), done] {
            if (!self) return;
            if (!copy) {
                if (self->context_.showAlert)
                    self->context_.showAlert(
                        QCoreApplication::translate("BrandKit", "Orvane could not read this picture.")
                            .toStdString());
                return done(std::nullopt);
            }
            done(copy->string());
        });
    });
}

// Checks that the picture decodes, finds a free name and copies the bytes as they are, without
// encoding them again. A failure at any of these steps gives nothing, and importPicture shows one
// alert for all of them.
std::optional<fs::path> BrandKitFeature::copyIntoFolder(const fs::path& picture, const fs::path& folder) {
    OwnerOnly::makeFolders(folder);
    // A thumbnail is enough to tell a picture from a file that only has its name.
    if (!loadImage(picture, 64, false)) return std::nullopt;
    const fs::path target = UniqueFileName::url(picture.filename().string(), folder);
    // Never over another file, even one that appeared since the name was found.
    std::error_code error;
    if (!fs::copy_file(picture, target, fs::copy_options::none, error) || error) return std::nullopt;
    return target;
}

std::vector<std::string> BrandKitFeature::referencedPaths(const std::vector<BrandPreset>& presets) {
    std::vector<BrandPreset> looks = presets;
    if (auto remembered = StudioLooks::decode(context_.settings->editorLookJSON()))
        looks.push_back(std::move(*remembered));
    // Entries whose owner is gone are dropped before the loop, so no look function is called that
    // may reach into a destroyed owner.
    std::erase_if(openLooks_, [](const OpenLook& open) { return !open.owner; });
    for (const OpenLook& open : openLooks_)
        if (auto look = open.look()) looks.push_back(std::move(*look));
    std::vector<std::string> paths;
    for (const BrandPreset& look : looks) {
        if (look.logoPath) paths.push_back(*look.logoPath);
        if (look.background.imagePath) paths.push_back(*look.background.imagePath);
    }
    return paths;
}

void BrandKitFeature::prune(const std::vector<BrandPreset>& remaining) {
    // Taken now, so changes made while the worker lists the folder do not count for this prune.
    const std::vector<std::string> named = referencedPaths(remaining);
    // Entries are matched by exact text. Imported pictures are stored under the path made from the
    // same brand folder that is listed below, so both are spelled alike.
    const std::set<std::string> kept(named.begin(), named.end());
    context_.background([folder = brandFolder(), kept, trash = context_.moveToTrash] {
        std::error_code error;
        std::vector<fs::path> entries;
        // The folder is listed to the end before anything is removed, since removing entries
        // during the walk could upset it. A folder that cannot be opened gives an empty list and
        // nothing is removed.
        for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
            entries.push_back(it->path());
        for (const fs::path& entry : entries)
            // One that cannot go stays; the others are still tried.
            if (!kept.contains(entry.string()) && trash) trash(entry);
    });
}

void BrandKitFeature::addOpenLook(QObject* owner, std::function<std::optional<BrandPreset>()> look) {
    // The function is called anew at each prune, so it gives the look as it stands then; returning
    // nothing keeps no picture. The entry lasts until a prune finds its owner gone.
    openLooks_.push_back({owner, std::move(look)});
}

} // namespace orvane
