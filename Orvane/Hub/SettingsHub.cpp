/*
 * Stands between the settings panes and the running hub, so that a pane calls a narrow interface
 * while the work is done by AppController or by one of its features. A template carries the calls
 * that all the faces share, and the classes derived from it add those of one area. The first
 * request for the faces builds one set and hangs it on the hub as a named child; later requests
 * find it there by that name. Panes are built on demand through a closure that watches the hub
 * with a guarded pointer and yields no widget once the hub is gone.
 */
#include "Orvane/Hub/SettingsHub.h"
#include "Orvane/Cloud/CloudSyncFeature.h"

#include "Orvane/Ask/AskSettingsSection.h"
#include "Orvane/Brand/BrandKitSection.h"
#include "Orvane/Clipboard/ClipboardFeature.h"
#include "Orvane/Context/ContextSettingsSection.h"
#include "Orvane/Hub/AppController.h"
#include "Orvane/Hub/PaneContexts.h"
#include "Orvane/Hub/PrivacyReportSources.h"
#include "Orvane/Hub/ToolSectionContexts.h"
#include "Orvane/Privacy/PrivacyLock.h"
#include "Orvane/Privacy/PrivacyReport.h"
#include "Orvane/Roadmap/RoadmapPane.h"
#include "Orvane/Rules/RulesPane.h"
#include "Orvane/Settings/Panes/AboutPane.h"
#include "Orvane/Settings/Panes/CapturePane.h"
#include "Orvane/Settings/Panes/ClipboardPane.h"
#include "Orvane/Settings/Panes/FoldersPane.h"
#include "Orvane/Settings/Panes/GeneralPane.h"
#include "Orvane/Settings/Panes/IntelligenceSettings.h"
#include "Orvane/Settings/Panes/PrivacyPane.h"
#include "Orvane/Settings/Panes/ShortcutsPane.h"
#include "Orvane/Settings/Panes/StripPane.h"
#include "Orvane/Settings/Panes/ToolsPane.h"
#include "Orvane/Settings/ProblemReport.h"
#include "Orvane/Settings/SettingsHub.h"
#include "Orvane/ShieldFeature/ShieldSettingsSection.h"
#include "Orvane/Translate/TranslateSettingsSection.h"
#include "Orvane/Watch/WatchFeature.h"
#include "Orvane/Watch/WatchSettingsSection.h"

#include <QPointer>
#include <QVBoxLayout>

namespace orvane {

namespace {

// Each face passes its calls on to the hub, untouched.
template <class Face> class HubFace : public Face {
public:
    // The parent goes to the Face base, which makes this object a Qt child of the FaceSet that
    // creates it; nobody else has to delete it.
    HubFace(AppController& hub, QObject* parent) : Face(parent), hub_(hub) {}

    // The const covers the face alone: hub_ is a reference, so a const method can still hand out
    // the hub's settings for writing.
    AppSettings& settings() const override { return hub_.settings(); }
    Date now() const override { return hub_.now(); }
    void applyAppearance() override { hub_.applyAppearance(); }
    void applyRevealSettings() override { hub_.applyRevealSettings(); }
    void configureStripOverlay() override { hub_.configureStripOverlay(); }
    void updateClipboardWatcher() override { hub_.clipboardFeature().updateWatcher(); }
    void applySpotlightSetting() override { hub_.applySpotlightSetting(); }
    void registerHotKeys() override { hub_.registerHotKeys(); }
    void releaseHotKey(std::uint32_t id) override { hub_.releaseHotKey(id); }
    // The callback is not run here. It moves on to the privacy lock together with both limits, so
    // a pane must not assume that the new limit is stored when this returns.
    void changeKeepingLimit(std::int64_t now, std::int64_t next, std::function<void()> store) override {
        hub_.privacyLock().changeKeepingLimit(now, next, std::move(store));
    }
    void openCapturesFolder(const std::filesystem::path& folder) override { hub_.openCapturesFolder(folder); }
    HoverZoom& hoverZoom() override { return hub_.hoverZoom(); }
    bool hasNotchedScreen() const override { return hub_.hasNotchedScreen(); }
    // Tells whether the hub has a model object at this moment, without asking any server;
    // checkLanguageModel is the call that reports through a callback.
    bool hasLanguageModel() const override { return hub_.askModel() != nullptr; }
    void checkLanguageModel(std::function<void(std::optional<LanguageModelServerCheck>)> done) override {
        hub_.checkLanguageModel(std::move(done));
    }

protected:
    // Not owned. Qt deletes children from the QObject part of the parent's destructor, when
    // AppController's own members are already destroyed, so a destructor added to a face must not
    // call through this reference.
    AppController& hub_;
};

class HubGeneral final : public HubFace<GeneralControls> {
public:
    using HubFace::HubFace;

    // The login switch is made of callables that may be unset. Without isOn the answer is false,
    // as if the app did not open at login, and calling it unchecked would fail.
    bool opensAtLogin() const override {
        const auto& login = hub_.loginSwitch();
        return login.isOn && login.isOn();
    }
    // Does nothing when no flip is set, and reports no outcome either way, so a caller that shows
    // the state has to read opensAtLogin again afterwards.
    void flipOpenAtLogin() override {
        if (hub_.loginSwitch().flip) hub_.loginSwitch().flip();
    }
    void applyPinnedPlacement() override { hub_.applyPinnedPlacement(); }
    std::filesystem::path cloudFolder() const override { return hub_.cloudSync().folder(); }
    void chooseCloudFolder(const std::filesystem::path& folder) override { hub_.cloudSync().chooseFolder(folder); }
    void turnCloudSync(bool on) override { hub_.cloudSync().turn(on); }
    void makeCloudFolder() override { hub_.cloudSync().makeFolder(); }
    void updateCloudSync() override { hub_.cloudSync().update(); }
    void joinCloudPins(const std::optional<std::string>& chosen,
                       std::function<void(const CloudPinsJoin&)> told) override {
        hub_.cloudSync().joinPins(chosen, std::move(told));
    }
};

class HubCaptures final : public HubFace<CaptureControls> {
public:
    // Joins signal to signal: when the hub emits, the face emits its own, and a pane can listen
    // without knowing AppController. Since the face is the receiver, Qt drops the connection when
    // the face is destroyed.
    HubCaptures(AppController& hub, QObject* parent) : HubFace(hub, parent) {
        QObject::connect(&hub, &AppController::folderPresenceChanged, this,
                         &CaptureControls::folderPresenceChanged);
    }

    std::filesystem::path capturesFolder() const override { return hub_.capturesFolder(); }
    void setInboxEnabled(bool on) override { hub_.setInboxEnabled(on); }
    void setInboxFolder(std::optional<std::filesystem::path> folder,
                        std::optional<std::vector<std::uint8_t>> bookmark) override {
        hub_.setInboxFolder(std::move(folder), std::move(bookmark));
    }
    void chooseInboxFolder() override { hub_.chooseInboxFolder(); }
    void turnOffInbox() override { hub_.turnOffInbox(); }
    void restartCaptureSources() override { hub_.restartCaptureSources(); }
    const LanternList& basket() const override { return hub_.basket(); }
    void showBasket(const std::string& searchText) override { hub_.showBasket(searchText); }
    void watchFolder(const std::filesystem::path& folder) override { hub_.watchFolder(folder); }
    void unwatchFolder(const std::string& path) override { hub_.unwatchFolder(path); }
    void chooseFolderToWatch() override { hub_.chooseFolderToWatch(); }
    void chooseCaptureFolder(const std::string& appName) override { hub_.chooseCaptureFolder(appName); }
    bool isFolderMissing(const std::filesystem::path& folder) const override {
        return hub_.isFolderMissing(folder);
    }
    const OrvaneDirectories& directories() const override { return hub_.directories(); }
    std::function<std::int64_t()> riverCounter() const override { return hub_.riverCounter(); }
    void refreshRiver() override { hub_.refreshRiver(); }
    void showRiver(const std::optional<LanternID>& lantern) override { hub_.showRiver(lantern); }
    // The watch feature may be absent, which counts as no regions: three sessions give 3, a null
    // feature gives 0. The cast turns the container's unsigned size into the int of the interface.
    int watchedRegionCount() const override {
        const WatchFeature* watch = hub_.watchFeature();
        return watch ? static_cast<int>(watch->sessions().size()) : 0;
    }
    // Without a watch feature the request is silently dropped, as in stopWatchingAll, so a pane
    // needs no check of its own.
    void watchRegion() override {
        if (WatchFeature* watch = hub_.watchFeature()) watch->watchRegion();
    }
    void stopWatchingAll() override {
        if (WatchFeature* watch = hub_.watchFeature()) watch->stopWatchingAll();
    }
    void startScrollingCapture() override { hub_.startScrollingCapture(); }
};

class HubStrip final : public HubFace<StripControls> {
public:
    // Relays two of the hub's signals, one for changed strips and one for an applied update.
    // Signals sent before the face set exists reach no pane, so a pane has to read the present
    // state when it is built.
    HubStrip(AppController& hub, QObject* parent) : HubFace(hub, parent) {
        QObject::connect(&hub, &AppController::stripsDidChange, this, &StripControls::stripsDidChange);
        QObject::connect(&hub, &AppController::updateApplied, this, &StripControls::updateApplied);
    }

    // Passes on a reference rather than a copy. Calls such as removeAllFromStrip go to the same
    // hub, so don't keep iterators or element references from this list across them.
    const std::vector<Lantern>& lanterns() const override { return hub_.lanterns(); }
    bool isStripShown() const override { return hub_.isStripShown(); }
    bool canPutBack() const override { return hub_.canPutBack(); }
    void toggleStrip() override { hub_.toggleStrip(); }
    void putBack() override { hub_.putBack(); }
    void removeAllFromStrip() override { hub_.removeAllFromStrip(); }
    void beginSearch(std::optional<StripMode> mode) override { hub_.beginSearch(mode); }
    const std::vector<Strip>& strips() const override { return hub_.strips(); }
    const StripID& currentStrip() const override { return hub_.currentStrip(); }
    StripOverlayModel& stripOverlay() override { return hub_.stripOverlay(); }
    void switchStripTapped(const StripID& id) override { hub_.switchStripTapped(id); }
    void saveStrip(const Strip& strip) override { hub_.saveStrip(strip); }
    void renameStrip(const StripID& id) override { hub_.renameStrip(id); }
    void confirmDeleteStrip(const StripID& id) override { hub_.confirmDeleteStrip(id); }
    void promptNewStrip() override { hub_.promptNewStrip(); }
    void reloadStrips() override { hub_.reloadStrips(); }
    void refreshStripChoices() override { hub_.refreshStripChoices(); }
    const std::vector<Lantern>& snoozedLanterns() const override { return hub_.snoozedLanterns(); }
    QString snoozedName(const Lantern& lantern) const override { return hub_.snoozedName(lantern); }
    QString snoozedWakeText(const Lantern& lantern) const override { return hub_.snoozedWakeText(lantern); }
    void lightAgainNow(const LanternID& id) override { hub_.lightAgainNow(id); }
};

class HubClipboard final : public HubFace<ClipboardControls> {
public:
    // Listens to the clipboard feature, not to the hub itself, so that feature must already be
    // there when the first pane asks for its faces.
    HubClipboard(AppController& hub, QObject* parent) : HubFace(hub, parent) {
        QObject::connect(&hub.clipboardFeature(), &ClipboardFeature::historyInMemoryChanged, this,
                         &ClipboardControls::clipHistoryInMemoryChanged);
    }

    void applyClipboardStorage() override { hub_.clipboardFeature().applyStorage(); }
    bool clipHistoryInMemory() const override { return hub_.clipboardFeature().historyInMemory(); }
    void toggleHangCopiedImages() override { hub_.clipboardFeature().toggleHangCopiedImages(); }
    void toggleClipboardPause() override { hub_.clipboardFeature().togglePause(); }
    void confirmClearClipboardHistory() override { hub_.confirmClearClipboardHistory(); }
    bool offersClipboardMode() const override { return hub_.clipboardFeature().offersTextTab(); }
    StripOverlayModel& stripOverlay() override { return hub_.stripOverlay(); }
    // Changing the strip's mode and starting a search concern the strip as a whole, so these go to
    // the hub, while storage, pausing and hanging images go to the clipboard feature.
    void setStripMode(StripMode mode) override { hub_.setStripMode(mode); }
    void beginSearch(std::optional<StripMode> mode) override { hub_.beginSearch(mode); }
    PasteQueueFeature* pasteQueue() const override { return hub_.pasteQueue(); }
};

class HubPrivacy final : public HubFace<PrivacyControls> {
public:
    HubPrivacy(AppController& hub, QObject* parent) : HubFace(hub, parent) {
        QObject::connect(&hub, &AppController::privacyChanged, this, &PrivacyControls::privacyChanged);
    }

    // The choices come back by value. Editing the returned copy changes nothing until it is
    // handed, as a complete set, to changePrivacy.
    PrivacyChoices privacyChoices() const override { return hub_.privacyLock().choices(); }
    void changePrivacy(const PrivacyChoices& next) override { hub_.privacyLock().change(next); }
    bool isLockEnabled() const override { return hub_.privacyLock().isLockEnabled(); }
    bool isLocked() const override { return hub_.privacyLock().isLocked(); }
    OwnerAuthenticator::Availability ownerAvailability() const override { return hub_.ownerAvailability(); }
    void lock(LockTrigger trigger) override { hub_.privacyLock().lock(trigger); }
    void authenticate(std::function<void()> then) override { hub_.authenticate(std::move(then)); }
    void askToWipe() override { hub_.askToWipe(); }
    // The sources are gathered from the hub anew on each call, before the report maker starts; the
    // context object and the callback go along to it as they came.
    void makePrivacyReport(QObject* context, std::function<void(PrivacyReport)> done) override {
        PrivacyReport::make(privacyReportSources(hub_), context, std::move(done));
    }
};

// One set per hub, a child of it: the faces die with the hub, and a pane's guarded pointer to its
// face tells it so.
class FaceSet final : public QObject {
public:
    // The QObject base is built first, so `this` can already serve as parent to the faces made in
    // the initialisers. Two faces connect to the hub's signals and one to the clipboard feature's
    // while this runs, so the hub must be far enough built to be called.
    explicit FaceSet(AppController& hub)
        : QObject(&hub), plain(new HubFace<SettingsHub>(hub, this)), general(new HubGeneral(hub, this)),
          captures(new HubCaptures(hub, this)), strip(new HubStrip(hub, this)),
          clipboard(new HubClipboard(hub, this)), privacy(new HubPrivacy(hub, this)) {
        setObjectName(name());
    }

    // Used both to name the set and to look it up. No other direct child of the hub may bear this
    // name: if the lookup met that child first, the cast would fail and each call would add
    // another set.
    static QString name() { return QStringLiteral("SettingsFaces"); }

    // Plain pointers, held as the interface types; the Qt parent link owns the objects, so they
    // must not be deleted here.
    SettingsHub* plain;
    GeneralControls* general;
    CaptureControls* captures;
    StripControls* strip;
    ClipboardControls* clipboard;
    PrivacyControls* privacy;
};

} // namespace

// Finds the set or makes it. FaceSet has no Q_OBJECT macro, so Qt cannot recognise its type; the
// search therefore asks for a QObject by name and dynamic_cast confirms what it is. There is no
// lock around finding and creating, so calls must not overlap on different threads.
SettingsFaces settingsFaces(AppController& controller) {
    auto* set =
        dynamic_cast<FaceSet*>(controller.findChild<QObject*>(FaceSet::name(), Qt::FindDirectChildrenOnly));
    if (!set) set = new FaceSet(controller);
    // The order has to follow the fields of SettingsFaces, with the plain face filling `hub`. The
    // struct holds references, so copying it copies no face.
    return {*set->plain, *set->general, *set->captures, *set->strip, *set->clipboard, *set->privacy};
}

// Builds new widgets on each call and passes them no parent, so the caller must give them an
// owner, as makeSettingsPane does by handing them to ToolsPane.
std::vector<QWidget*> toolsSections(AppController& controller) {
    return {
        new BrandKitSection(controller.brandKit()),
        new AskSettingsSection(askSectionContext(controller)),
        new ShieldSettingsSection(shieldSectionContext(controller)),
        new TranslateSettingsSection(controller.settings(), TranslateFeature::installedLanguages()),
        new ContextSettingsSection(contextSectionContext(controller)),
        new WatchSettingsSection(controller.settings()),
    };
}

namespace {

QWidget* makeSettingsPane(AppController& controller, SettingsPane pane) {
    const SettingsFaces faces = settingsFaces(controller);
    switch (pane) {
    case SettingsPane::general:
        // The struct is a local, but its fields are references, so this is the address of the face
        // itself and stays good after the function returns.
        return new GeneralPane(&faces.general);
    case SettingsPane::strip:
        return new StripPane(&faces.strip);
    case SettingsPane::about:
        // The closure may run long after the pane is made. It therefore holds a guarded pointer
        // and builds the report lines when called; with the hub gone, data() is null and the list
        // comes back empty.
        return new AboutPane(
            [hub = QPointer<AppController>(&controller)] { return problemReportSettings(hub.data()); });
    case SettingsPane::capture:
        return new CapturePane(faces.captures);
    case SettingsPane::privacy:
        return new PrivacyPane(faces.privacy);
    case SettingsPane::clipboard:
        return new ClipboardPane(faces.clipboard);
    case SettingsPane::tools: {
        // The intelligence settings come first, as siblings of the tools' sections.
        auto* tools = new QWidget;
        // Giving the layout its widget installs it there, and addWidget then places each part
        // under `tools`, so deleting the returned widget deletes the whole column.
        auto* column = new QVBoxLayout(tools);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(14);
        column->addWidget(new IntelligenceSettings(faces.hub, tools));
        column->addWidget(new ToolsPane(toolsSections(controller), tools));
        return tools;
    }
    // Shares the face used by the capture pane, so both see the same folder signals.
    case SettingsPane::folders:
        return new FoldersPane(faces.captures);
    case SettingsPane::shortcuts:
        return new ShortcutsPane(faces.hub);
    case SettingsPane::rules:
        return new RulesPane(rulesPaneContext(controller));
    case SettingsPane::roadmap:
        return new RoadmapPane(roadmapPaneContext(controller));
    }
    // Reached by a value that has no case above. Leaving out a default lets compilers that check
    // switches over enums point to a newly added pane.
    return nullptr;
}

} // namespace

// The closure does not keep the hub alive and can outlast it, hence the test on each call. Nothing
// is cached: asking twice for the same pane makes two widgets, and a caller must be ready for
// null.
SettingsView::PaneMaker settingsPaneMaker(AppController& controller) {
    return [hub = QPointer<AppController>(&controller)](SettingsPane pane) -> QWidget* {
        return hub ? makeSettingsPane(*hub, pane) : nullptr;
    };
}

// Of the lanterns, just their number goes into the line, not their contents. A hub with three
// lanterns yields a list of one line made from the count 3 and the settings; a null hub yields an
// empty list.
std::vector<std::string> problemReportSettings(const AppController* controller) {
    if (!controller) return {};
    return {ProblemReport::settingsLine(controller->lanterns().size(), controller->settings())};
}

} // namespace orvane
