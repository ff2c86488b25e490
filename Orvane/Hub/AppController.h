#pragma once
#include "Orvane/Hub/AnalysisQueue.h"
#include "Orvane/Hub/AskCard.h"
#include "Orvane/Hub/HotKeyID.h"
#include "Orvane/Hub/LanternDragData.h"
#include "Orvane/Hub/LanternFinder.h"
#include "Orvane/Hub/HubServices.h"
#include "Orvane/Hub/IntakeLookBack.h"
#include "Orvane/Hub/RefusedCaptures.h"
#include "Orvane/Hub/UnsavedAnalyses.h"
#include "Orvane/Security/KeptOwnerAvailability.h"
#include "OrvaneCore/Analysis/ContentTag.h"
#include "OrvaneCore/Analysis/ImageInsights.h"
#include "OrvaneCore/Clipboard/ClipText.h"
#include "OrvaneCore/Clipboard/ExportPlan.h"
#include "Orvane/Hub/RuleHooks.h"
#include "Orvane/Hub/Timers.h"
#include "Orvane/Hub/ScreenGeometry.h"
#include "Orvane/SmartDrop/SmartDrop.h"
#include "Orvane/Hub/PictureQueue.h"
#include "Orvane/Hub/WorkPools.h"
#include "Orvane/Privacy/OwnerGate.h"
#include "Orvane/Cloud/RefusedCloudEntries.h"
#include "Orvane/Security/GuardedAction.h"
#include "Orvane/Settings/SettingsPane.h"
#include "Orvane/Strip/StripOverlayModel.h"
#include "Orvane/Strip/StripViewDelegate.h"
#include "Orvane/Hub/ExperienceState.h"
#include "OrvaneCore/Strip/MenuBarSwipe.h"
#include "OrvaneCore/Strip/RevealController.h"
#include "OrvaneCore/Support/DateInterval.h"
#include "OrvaneCore/Privacy/LockTrigger.h"
#include "OrvaneCore/Privacy/PrivacyChoices.h"
#include "OrvaneCore/Privacy/RedactorStyle.h"
#include "OrvaneCore/Privacy/VeilLevel.h"
#include "OrvaneCore/Analysis/SensitiveKind.h"
#include "OrvaneCore/Analysis/SensitiveRegion.h"
#include "OrvaneSystem/Clipboard/PasteboardContent.h"
#include "OrvaneSystem/Support/CopiedFiles.h"

#include <QObject>
#include <QPointF>
#include <QPointer>

#include <atomic>
#include <chrono>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <cstdint>
#include <unordered_map>
#include <unordered_set>
#include <vector>

class QAction;
class QImage;
class QPoint;
class QKeyEvent;
class QMenu;
class QMimeData;
class QRect;
class QTimer;

namespace layerkit {
class Animation;
}

namespace orvane {
class CloudAccount;
class CloudSyncFeature;
class SharedStripsFeature;
class SharedStripInvitation;
struct SharedStripKey;
struct SharedParticipant;
struct CloudShareMetadata;
class HoverZoom;
class OpenWithFeature;
class ShareFeature;
class PreviewPanel;
class SearchPreviewController;
class NotesFeature;
class StripView;
class NotchAnnouncer;
class AskFeature;
class BrandKitFeature;
class BrowserContextReader;
class ContextFeature;
class DataExtractionFeature;
class SmartActionsFeature;
class PasteQueueFeature;
class WatchFeature;
class ScrollingCaptureSession;
class RulesFeature;
class ShieldFeature;
class FloatingLanternPanel;
class FloatingLanterns;
class VoiceNotesFeature;
class TranslateFeature;
class PremiumState;
class QuickPasteFeature;
class ClipboardFeature;
class AutomaticCopies;
class CopiedTextActions;
class CopiedTextHistory;
class RiverFeature;
class SnoozeFeature;
class SummariesFeature;
class VeilWatch;
class VeilPictures;
class RiverModel;
class RoadmapConnection;
class RiverWindowController;
struct RiverPicture;
struct ReportEntry;
struct PrivacyState;
class PrivacyLock;
class PrivateCaptures;
class SignalRestorer;
class WindowRegistry;
class EditorDocument;
struct EditorPicture;
class EditorLookMemory;
}

namespace orvane {

class AppSettings;

// The hub of the running application, on the main thread only. It keeps a copy of the store's
// current strip, turns every capture into a lantern on the right strip, applies the store's updates
// one at a time, and hands what the strip window draws to its StripSurface.
//
// How a feature is added: it lives in its own folder, derives from Feature, owns its fields,
// timers, queues and windows, and is handed a Context of callbacks for exactly what it reaches of
// the hub (RiverFeature, SnoozeFeature, SummariesFeature, PrivacyLock, AskFeature show the form). The hub builds
// that Context once, in the feature's AppController+Feature.cpp, holds the object (in a
// PremiumState slot where the hooks below should reach it), and hands it the store's updates
// through updateFeatures(). The feature never holds the hub: the store, the settings, the strip
// surface and the work pools reach it only as its Context gives them. What crosses features stays
// here. Callers reach the feature's own face through the hub's one accessor (`hub.privacyLock()
// .lock(...)`), never through a hub function that only forwards. A feature's worker answers check
// the feature's own lifetime (a QPointer or a token it owns), never the hub's. The owner gate stays
// one place: a feature that needs the owner's check asks the hub's gate through its Context
// (PrivacyLock's `ownerFirst`), and one that hands captures out or removes them is given a callback
// that passes the gate under its GuardedAction here (ShareFeature, CloudSyncFeature). A feature's
// texts go through its own tr() context, never hubText(), which looks in the hub's context and
// belongs to the hub's own members; moving texts out of the hub moves their messages to the
// feature's context in every language file (ClipboardFeature, CopiedTextActions, QuickPasteFeature,
// PastePayloadMaker show it). A text that stays in the hub's context instead (the owner check's
// reasons, NotesFeature's "could not be saved") is made in the hub's wiring and reaches the feature
// as a callback.
class AppController final : public QObject, public StripViewDelegate {
    Q_OBJECT

public:
    // One folder to watch: the folder, whether only screen captures count, and the source stamped on its events.
    struct CaptureFolder {
        std::filesystem::path url;
        bool requireScreenCaptureAttribute = false;
        LanternSource source = LanternSource::screenshotFolder;
        friend bool operator==(const CaptureFolder&, const CaptureFolder&) = default;
    };

    // The overlay's values the hub writes; the surface hears of a change only.
    struct Overlay {
        bool clipboardPaused = false;
        int skippedSecrets = 0;
        bool offersTextTab = false;
    };

    AppController(AppSettings& settings, HubServices services, QObject* parent = nullptr);
    ~AppController() override;
    AppController(const AppController&) = delete;
    AppController& operator=(const AppController&) = delete;

    // Starts every source of work once: the store-following task, the store's load, the capture
    // sources and the pasteboard watcher. Failures are logged and start-up goes on.
    void start();

    AppSettings& settings() const { return settings_; }

    // Opening at login as the settings switch turns it: whether it is on, and the flip, which
    // explains itself where it cannot turn on. The desktop shell gives it; a hub without one has
    // no login item to show.
    struct LoginSwitch {
        std::function<bool()> isOn;
        std::function<void()> flip;
    };
    void setLoginSwitch(LoginSwitch loginSwitch) { loginSwitch_ = std::move(loginSwitch); }
    const LoginSwitch& loginSwitch() const { return loginSwitch_; }
    // Moves the pinned lanterns to where `pinnedPlacement` says; the store publishes the strip
    // again when they moved.
    void applyPinnedPlacement();

    // The copy of the strip, as the last applied update left it.
    const std::vector<Lantern>& lanterns() const { return lanterns_; }
    const LanternList& basket() const { return basket_; }
    const StripID& currentStrip() const { return currentStrip_; }
    bool canPutBack() const { return canPutBack_; }
    bool stripIsEmpty() const { return lanterns_.empty(); }
    const std::unordered_map<LanternID, Thumbnail>& thumbnails() const { return thumbnails_; }
    const std::unordered_set<LanternID>& analyzed() const { return analyzed_; }
    const Overlay& overlay() const { return overlay_; }
    int basketCount() const { return basketCount_; }
    // How many updates were applied completely.
    std::size_t appliedUpdates() const { return appliedUpdates_; }
    // Whether an update the hub has taken from the store is still being applied or waits its turn.
    bool isApplyingUpdates() const { return applying_ || !pendingUpdates_.empty(); }

    const std::vector<Strip>& strips() const { return strips_; }
    // The application's folders, and what counts every lantern the store keeps by its state, for a
    // worker: a year of captures is no walk for the main thread (all zero when the store cannot be read).
    const OrvaneDirectories& directories() const { return services_.directories; }
    Date now() const { return services_.clock->now(); }
    std::function<LanternStore::Counts()> lanternCounter() const;
    // The application's own network contacts as recorded; empty where none are recorded.
    NetworkLog networkLog() const;
    // Announces stripsDidChange only when the list differs.
    void setStrips(std::vector<Strip> strips);

    // Applying the store's updates, one at a time (normally fed by the update task).
    void enqueue(StripUpdate update);

    // Capacity, thumbnails and visuals.
    std::int64_t stripCapacity(std::optional<std::pair<int, int>> incoming = std::nullopt) const;
    double slotWidth(std::optional<std::pair<int, int>> size) const;
    const StripMetrics& metrics() const { return metrics_; }
    // Pairs each lantern with the glow at its position; the longer list's extra elements are ignored.
    std::vector<LanternVisual> visuals(const std::vector<Lantern>& lanterns, const std::vector<Glow>& glows) const;
    // The current strip's lanterns lit by their age on the strip.
    std::vector<LanternVisual> currentVisuals() const;
    LanternVisual makeVisual(const Lantern& lantern, Glow glow) const;
    void refreshVisual(const LanternID& id);
    void applyAppearance();
    void setSearchMatches(std::optional<std::unordered_set<LanternID>> matches);

    // What follows a capture that has just hung on the strip: the user's capture shortcut runs on
    // its file, and a new screenshot goes to the clipboard when the settings ask; lanterns made
    // from other lanterns get neither. While its text may still make it private, the copy waits
    // for the reading to end, however long (past `privateCheckWait` the wait is logged); one marked
    // private after its copy was made takes the copy back off the clipboard if it is still there.
    void followNewLantern(const LanternID& id);
    void runCaptureShortcut(const Lantern& lantern) const;

    // Puts the lantern's picture and file on the desktop's clipboard and confirms it on its card.
    void copyLantern(const Lantern& lantern, std::function<void()> copied = {}) const {
        copyLanterns({lantern}, std::move(copied));
    }

    // --- Copy actions (AppController+Copy.cpp) ---
    // One lantern's part of a copy: its picture (images only) and its file (always for recordings
    // and files), both from its scrubbed copy when metadata scrubbing applies, the file as a new
    // link in the copied-files folder. The first item of a copy clears the links of the last.
    // None when scrubbing applies and no clean copy could be made (the person is told).
    std::optional<PasteboardItem> pasteboardItem(const Lantern& lantern, bool image, bool file, bool firstOfCopy) const;
    // Every lantern's picture and file in one clipboard write, then each one's card confirms it.
    // A photo's clean copy is made on a worker (rewriting megabytes under load took the main thread
    // a tenth of a second), and the clipboard is written once it is made, unless a later copy
    // came first; `copied` runs once the clipboard holds the copy, or it was given up.
    void copyLanterns(const std::vector<Lantern>& lanterns, std::function<void()> copied = {}) const;
    // The recognised text (lines joined as the settings say); the image and file without one.
    void copyText(const Lantern& lantern) const;
    // The stored recognised text's lines, joined as the settings ask; none without lines.
    std::optional<std::string> recognizedText(const LanternID& id) const;
    // A secret (`concealed`) asks clipboard managers not to keep it.
    void copyString(const std::string& text, const std::optional<LanternID>& under, bool concealed = false) const;
    void showCopiedHUD(const LanternID& id) const;
    // At start: every link but the one the clipboard still offers goes.
    void clearCopiedFiles() const;

    // --- A card's extra action (AppController+ExtraAction.cpp) ---
    struct LabeledAction {
        std::string label;
        std::function<void()> action;
    };
    // The smart action's pill first; then a code's payload to copy or web link to open, else the
    // first link or e-mail address of the recognised text; none without an analysis. Drawing a label
    // (`computing` off) does not wait for insights not read yet.
    std::optional<LabeledAction> extraAction(const Lantern& lantern, bool computing = true) const;

    // --- Insights of analysed images (AppController+Insights.cpp) ---
    // The feature that keeps them; none while another object holds the slot.
    SmartActionsFeature* smartActions() const;
    // At once: the kept insights, else read from the stored analysis now and kept; none for what
    // is not an analysed image, and none, kept nowhere, when the analysis cannot be read.
    std::optional<ImageInsights> insights(const Lantern& lantern) const;
    // Without waiting: the kept insights, else none while they are read off the main thread.
    std::optional<ImageInsights> cachedInsights(const Lantern& lantern) const;
    // One read at a time per lantern; a read that finds a primary action redraws the card.
    void loadInsights(const Lantern& lantern) const;
    void storeLoadedInsights(const LanternID& id, std::uint64_t ticket, const std::optional<ImageInsights>& made);
    // The lantern was analysed again: its insights are read anew when next asked for.
    void forgetInsights(const LanternID& id);

    // --- Smart actions (AppController+SmartActions.cpp) ---
    // "Copy code …" or "Copy account number" for an image's primary action; `computing` reads
    // missing insights at once, else only starts their read.
    std::optional<LabeledAction> smartActionPill(const Lantern& lantern, bool computing) const;
    // The "Actions" section: codes, accounts and transfer notes to copy, the first three upcoming
    // dates for the calendar and to light the lantern again, the first three addresses for maps.
    void smartActionMenuItems(QMenu& menu, const Lantern& lantern);
    // Writes the date as an event file under the caches' Events folder, off the main thread, and
    // hands it to the desktop's calendar; a failure is logged and told.
    void addToCalendar(const DetectedDate& date, const Lantern& lantern, const std::vector<SmartAction>& actions);
    void openEventFile(const std::filesystem::path& file, std::string text);
    void openInMaps(const std::string& address) const;

    // --- Tables and code (AppController+DataExtraction.cpp) ---
    DataExtractionFeature* dataExtraction() const;
    // "Copy as Table" and "Save as CSV…" for a rebuilt table, "Copy as Code" for code, images only.
    void dataExtractionMenuItems(QMenu& menu, const Lantern& lantern);
    // The table the table actions work on: one a document reader found, else the rebuilt one.
    std::optional<TextTable> documentTable(const Lantern& lantern) const;
    // Tab-separated text, HTML and plain text in one copy; a beep without a table.
    void copyTable(const Lantern& lantern) const;
    // Asks where, then writes the CSV atomically off the main thread; a failure is logged and told.
    void saveTableAsCSV(const Lantern& lantern);
    // The label, cached per lantern and enabled sensitive kinds until its analysis arrives again.
    std::optional<std::string> extraActionLabel(const Lantern& lantern) const;
    void forgetExtraActionLabels(const LanternID& id);
    // The enabled kinds of sensitive text found in the recognised lines (faces are looked for
    // only when the copy is made: finding them takes a while).
    std::vector<SensitiveRegion> sensitiveTextRegions(const Lantern& lantern) const;
    // "Hide & copy": a PNG of the image with its sensitive text (and faces, when enabled) covered,
    // rendered off the main thread; the clipboard keeps what it had when nothing can be rendered.
    void copyRedacted(const Lantern& lantern) const;

    // --- Metadata scrubbing (AppController+Scrub.cpp) ---
    // Whether the lantern's image carries metadata the scrub removes (never when the setting is
    // off, never for recordings and files); each file is read at most once a run.
    bool needsScrub(const Lantern& lantern) const;
    // The file the lantern hands to another application: its own when no scrubbing applies, else
    // a new copy without that metadata under the caches' Scrubbed folder. None when that copy cannot
    // be made: then nothing leaves (the original would carry what scrubbing exists to keep back),
    // and the person is told.
    std::optional<std::filesystem::path> outgoingFile(const Lantern& lantern) const;
    // The same off the main thread, for work that already runs there (`scrubs` asked before).
    static std::optional<std::filesystem::path> outgoingFile(const std::filesystem::path& file, bool scrubs,
                                                             const std::filesystem::path& caches);
    void tellNotScrubbed(const Lantern& lantern) const;
    // Reads, off the main thread, the answers not known yet for these lanterns' images.
    void checkMetadata(const std::vector<Lantern>& lanterns);

    // --- File actions (AppController+FileActions.cpp) ---
    // The display title as a name that stays one file name in its folder, else the file's own.
    std::string safeFileName(const Lantern& lantern, const std::string& fileExtension) const;
    // A copy of the lantern's own file on the Desktop under a free name; an alert when it fails.
    void saveToDesktop(const Lantern& lantern) const;
    // Pins (at most 20) or unpins; the pin limit and other refusals are shown in an alert.
    void togglePin(const Lantern& lantern);
    // Every way of pinning comes here, so a pin is mirrored where pins are; throws the store's refusal.
    void pin(const Lantern& lantern);
    // Into the basket, as one undoable step; answers whether the store failed.
    bool putOut(const std::vector<LanternID>& ids);
    // Into the desktop's Trash, as one undoable step; an alert when refused.
    void trash(const std::vector<LanternID>& ids);
    // Opens a folder of captures in the file manager; while locked, for the owner only.
    void openCapturesFolder(const std::filesystem::path& folder);

    // Asks before every copied text goes; with the history in memory the texts left on disk go too.
    void confirmClearClipboardHistory();

    // --- The end of a drag of lanterns (AppController+Drag.cpp) ---
    // Releases the strip's hold, then: trashed lanterns go to the Trash; moved ones leave the strip
    // 0.6 s later; after a copy outside Orvane's windows the unpinned ones are put out when the
    // settings ask. The strip's presence is updated last.
    void finishDrag(const std::vector<LanternID>& ids, DragOutcome outcome, const QPoint& end) override;
    void takeDownMoved(const std::vector<LanternID>& ids);
    bool isInsideAppWindow(const QPoint& point) const;
    // The drag's data for these lanterns (AppController+DragOut.cpp), each file made only when the
    // drop asks and sealed ones left out then: a smart image's copy for the application under the
    // pointer, else the file or its scrubbed copy. Shift keeps smart drop out. The caller owns it;
    // none when no id names a lantern. The strip stays out until the drag ends.
    QMimeData* dragData(const std::vector<LanternID>& ids, bool shift) override;
    // One dragged lantern's file, made when the drop asks: its smart-drop copy, else the file or
    // its scrubbed copy; nothing once it is sealed. `smart` is set when smart drop applies.
    LanternDragData::Producer dragProducer(const Lantern& lantern, bool& smart);
    // A Shift drag's picture: drawn in the brand kit's chosen look on its worker from the start of
    // the drag, handed over when the drop asks; the capture's own file when it cannot be drawn.
    LanternDragData::Producer beautifiedDragProducer(const Lantern& lantern);
    // The producers of a drag: pictures beautified when asked, everything else as usual.
    std::vector<LanternDragData::Producer> dragProducers(const std::vector<Lantern>& lanterns, bool beautified,
                                                         bool& smart);
    // The name of a copy smart drop hands out: the display title with the plan's extension.
    std::string dropFileName(const Lantern& lantern, const ExportPlan& plan) const;

    // --- Smart drop (AppController+SmartDrop.cpp) ---
    // The run's smart drop, made at the first smart drag (which empties the caches' Drops folder).
    SmartDrop& smartDrop();
    bool hasSmartDrop() const { return smartDrop_ != nullptr; }
    // A dragged image's smart item, when converting copies are wanted, it has secrets or its
    // metadata is to go; none with Shift held, for anything but an image, or when none applies.
    std::optional<SmartDrop::Item> prepareSmartDrop(const LanternID& id, const std::filesystem::path& file, bool shift);
    // The drag ended: the label goes and the pointer is no longer followed.
    void endSmartDrag();

    // --- Made images (AppController+MadeImages.cpp) ---
    // Writes an image the application made as "<title> <yyyy-MM-dd 'at' HH.mm.ss>.png" (a free name)
    // in the "Made" folder and hangs it as a derived capture; an alert says so when it cannot be
    // written, and nothing hangs. The encoding and writing run off the main thread, one save after
    // another.
    void saveMadeImage(const QImage& image, const std::string& title);

    // --- Compare and combine tools (AppController+Tools.cpp) ---
    // Reads both lanterns' images off the main thread and opens a new "Compare" window of them
    // (the first as before); nothing opens when either cannot be read.
    void openCompareWindow(const Lantern& first, const Lantern& second);
    // Opens a new combine window of the image lanterns among these, in order; its result is
    // saved as a made image and hung.
    void openCombineWindow(const std::vector<Lantern>& lanterns);

    // --- Cluster report (AppController+Report.cpp) ---
    // Asks for a folder and writes the report there off the main thread; then shows report.md in
    // the file manager, or says the report could not be written.
    void exportReport(const std::vector<Lantern>& lanterns);
    std::vector<ReportEntry> reportEntries(const std::vector<Lantern>& lanterns) const;
    void revealReport(const std::filesystem::path& folder) const;

    // Files opened with Orvane (AppController+OpenWith.cpp).
    OpenWithFeature& openWith() const { return *openWith_; }

    // Capture intake: the one door for every capture that becomes a lantern. Its answer is the
    // lantern ingested, for callers that hand it on; the strip learns of it from the store's update.
    std::optional<Lantern> hangCapture(const CaptureEvent& event);
    // A hung capture's file was written again (by a tool that fills it in place): its picture and
    // its reading are made anew.
    void captureRewritten(const std::filesystem::path& file);
    std::vector<CaptureFolder> captureFolders() const;
    void refreshCaptureSources();
    // Captures the store refused, tried again after the next capture that hangs and on a timer
    // that waits longer after each failed try, until they hang or their file is gone.
    const RefusedCaptures& refusedCaptures() const { return refused_; }
    void retryRefusedCaptures();
    // At the quit: the folder sources stop, and since when the next start must look back for the
    // files they had not reported yet (or whose report never reached the hub) is written down.
    void finishIntake();
    // Whether the last finishIntake could write that down.
    bool keptLookBack() const { return lookBackKept_; }
    const std::vector<std::filesystem::path>& watchedLocations() const { return watchedLocations_; }
    // Whether a folder the hub watches is missing now (its source waits for it to come back).
    bool isFolderMissing(const std::filesystem::path& folder) const;
    RuleHooks& rules() { return rules_; }
    // The user's capture rules (AppController+Rules.cpp); none while another object holds the slot.
    RulesFeature* rulesFeature() const;

    // Capture folders.
    void checkCaptureFolders();
    void watchFolder(const std::filesystem::path& folder);
    void unwatchFolder(const std::string& path);
    // Ask the user for a folder to watch, or for the folder where a screenshot app saves.
    void chooseFolderToWatch();
    void chooseCaptureFolder(const std::string& appName);

    // The Inbox: the takeover of the system screenshot settings and the folder it saves into.
    void setInboxEnabled(bool on);
    void turnOffInbox();
    void chooseInboxFolder();
    // The checks and the change after a folder was picked.
    void useInboxFolder(const std::filesystem::path& folder);
    void setInboxFolder(std::optional<std::filesystem::path> folder, std::optional<std::vector<std::uint8_t>> bookmark);
    // Where captures are saved: the chosen Inbox folder, else the application's "Captures" folder.
    std::filesystem::path capturesFolder() const;
    // The folder sources start afresh though the folders are the same (their options changed).
    void restartCaptureSources();

    // --- Where captures were taken (AppController+Context.cpp) ---
    // Notes where a new capture was taken (the page or document in front), when that is wanted:
    // a browser's page once the user allowed that browser (its first capture asks), another
    // application's window with the user's grant of "Paste for me".
    void recordContext(const Lantern& lantern);
    ContextFeature* contextFeature() const;
    // Image translation (AppController+Translate.cpp); none while another object holds the slot.
    TranslateFeature* translateFeature() const;

    std::shared_ptr<SQLiteContextIndex> contextIndex() const;
    // Made on first use with the stored answers; every change of them is stored.
    std::shared_ptr<BrowserContextReader> browserContextReader();
    // Under "premium.context.deniedBrowsers" and "premium.context.allowedBrowsers", sorted.
    void saveBrowserAnswers(const std::set<std::string>& denied, const std::set<std::string>& allowed);
    // A non-modal question whether the browser's pages may be read; `allowed` runs after a yes.
    void askToReadBrowser(const std::string& browser, std::function<void()> allowed);
    // Reads and stores the context off the main thread.
    void readContext(const LanternID& id, const std::string& app, pid_t process, bool browser);
    // The entry file of an installed application; none when it is not installed.
    std::optional<std::filesystem::path> applicationURL(const std::string& app) const;
    // "Return to Where It Was Taken", when going back can lead somewhere.
    void returnToSourceMenuItems(QMenu& menu, const Lantern& lantern);
    // The page (web pages and files only), else the document when it still exists (never a program
    // or a launcher), in the application it came from when installed; else the running
    // application, else the application started.
    void returnToSource(const Lantern& lantern, const std::optional<CaptureContext>& context,
                        const std::optional<std::filesystem::path>& location);

    // --- Privacy (AppController+Privacy.cpp) ---
    // The privacy lock and the screen every view obeys: the lock, its timers, the owner's check
    // and the privacy settings' one door.
    PrivacyLock& privacyLock() const { return *privacyLock_; }
    // The pending wipe and the scrub's answers.
    const PrivacyState& privacy() const { return *privacy_; }
    // What to draw for a lantern: its thumbnail when clear, else its veil picture; none while the
    // needed picture is missing. The clear thumbnail to show under the pointer, for a veiled one only.
    std::optional<QImage> displayPicture(const Lantern& lantern) const;
    std::optional<QImage> revealPicture(const Lantern& lantern) const;
    // Sets the visual's level and veil picture; a sealed one loses its extra action.
    void applyVeilLevels(LanternVisual& visual) const;
    // The basket's pictures: thumbnails, with the veil picture in place of any that is not clear
    // (or no picture while it is missing); and the clear ones shown under the pointer of veiled ones.
    std::unordered_map<LanternID, Thumbnail> basketPictures() const;
    std::unordered_map<LanternID, QImage> basketReveals() const;
    // Applies the privacy screen everywhere after it changed.
    void refreshPrivacy();
    // The strip view's way to the owner's check (PrivacyLock::authenticate).
    void authenticate(std::function<void()> then = {}) override;
    // The owner gate every guarded action passes under its name (AppController+OwnerGate.cpp):
    // true when the action may run now; otherwise the owner is asked and `again` runs once they
    // confirmed, and nothing runs on a refusal. `concerned` are the captures it would hand out, as
    // they were when the action was offered; each is judged as it is now.
    // The wipe as the status menu, its key and the settings ask for it: one at a time, and while
    // locked only once the owner confirmed.
    void askToWipe();
    bool ownerLets(GuardedAction action, const std::vector<Lantern>& concerned, std::function<void()> again);
    void ownerFirst(GuardedAction action, const std::vector<Lantern>& concerned, std::function<void()> run);
    // The gate of a window that shows these captures: what it hands out waits for the owner while
    // any of them is sealed, as each is at the moment it is asked.
    OwnerGate ownerGate(std::vector<Lantern> shown);

    // The hover zoom and the recording previewed under the pointer end once their capture is no
    // longer clear (a sealed recording's only).
    void endUnclearPreviews();
    void hideFloatingForLock();

    // --- Quick paste (AppController+QuickPaste.cpp) ---
    QuickPasteFeature& quickPaste() { return *quickPaste_; }
    // Once at start: the lock (its settings, sealing a lock that is on, and the system's events),
    // the backup marks, and the scrubbed copies of the last run removed.
    void startPrivacy();
    // Marks the application's data as excluded from backups, or includes it again, off the main thread.
    void applyBackupExclusion();
    std::vector<std::filesystem::path> backupLocations() const;
    OwnerAuthenticator::Availability ownerAvailability() const;

    // Private captures: the mark by hand and the burn of those past their lifetime.
    PrivateCaptures& privateCaptures() const { return *privateCaptures_; }
    // Removes the cached thumbnails of lanterns about to go, memory and disk.
    void discardThumbnails(const std::vector<Lantern>& lanterns);

    // --- Private captures (AppController+PrivateCaptures.cpp) ---
    // A key on the strip for its target lantern, with the Mac key code and the modifier bits held
    // (Caps Lock, keypad and function bits already left out): L alone toggles the mark; on a sealed
    // lantern every key but Escape, the arrows, P, Delete and Command-F asks for the owner and is
    // not replayed. Whether the key was consumed.
    bool handlePrivacyKey(std::uint32_t keyCode, std::uint32_t modifiers, const std::optional<LanternID>& target);
    // The private lanterns on the strip and in the basket while they are sealed; none while open.
    std::unordered_set<LanternID> sealedPrivateIDs() const;

    // --- Veil and screen watching (AppController+Veil.cpp) ---
    // The watch of whether someone may see the screen, which the veil follows when asked to.
    VeilWatch& veilWatch() const { return *veilWatch_; }
    // The veil pictures of the strip's and the basket's lanterns, rendered ahead.
    VeilPictures& veilPictures() const { return *veilPictures_; }

    // --- Wipe with undo (AppController+Wipe.cpp) ---
    // Takes every unpinned lantern (basket and snoozed ones too) off screen at once and offers an
    // Undo for five seconds; only then are they and the copied texts removed for good. A request
    // while a wipe is pending is ignored.
    void wipe();
    void undoWipe();
    // Removes the pending wipe's lanterns, their thumbnails and the copied texts; the files go on a
    // worker, and `done` runs on the main thread once they are gone (at once with nothing pending).
    // The lanterns stay out of sight until then, and a second commit only waits for the first.
    void commitWipe(std::function<void()> done = {});
    bool hasPendingWipe() const;
    static constexpr double undoSeconds = 5;

    // A message with one "OK" button; the call returns at once.
    void showAlert(const std::string& message) const;

    // Copied content: the clipboard's watcher, its pause and the copied-text history's storage
    // (AppController+Clipboard.cpp wires it).
    ClipboardFeature& clipboardFeature() const { return *clipboard_; }

    // The roadmap pane's service, key and model (AppController+Roadmap.cpp).
    RoadmapConnection& roadmap() const { return *roadmap_; }

    // --- Summaries and desktop-search items (AppController+Summaries.cpp) ---
    // The summaries' feature: every known title and description, and the queue that makes them.
    SummariesFeature& summarizer() const;
    // Its list, by lantern, for the many who name a lantern by its title.
    const std::unordered_map<LanternID, LanternSummary>& summaries() const;
    // Adds or replaces the lanterns' desktop-search items; `done` runs on the main thread once the
    // index has them (at once when the setting is off).
    void indexForSpotlight(const std::vector<Lantern>& lanterns, std::function<void()> done = {});
    // The same for a list of any length: a slice a turn of the main thread, so a year of captures
    // never holds it; `done` runs once the last slice is indexed.
    void indexForSpotlightInSlices(std::shared_ptr<const std::vector<Lantern>> lanterns, std::function<void()> done = {},
                                   std::size_t from = 0);
    // The lantern's item as indexForSpotlight makes it; reads its analysis from the database, so
    // indexForSpotlight reads them on its worker instead.
    std::optional<SpotlightIndexer::Entry> spotlightEntry(const Lantern& lantern,
                                                          const std::unordered_map<LanternID, std::string>& notes) const;
    // Drops what is kept about the lanterns that left the store since the last call (summaries,
    // analyses, notes, contexts, desktop-search items), by their ids and off the main thread.
    void forgetLanternData();
    // Once at start, after the strip is up: drops, off the main thread and in batches, what is kept
    // about every lantern the store does not hold, whatever an earlier run left behind.
    void sweepLanternData();
    // At start: a damaged desktop-search index is set aside and made again from every lantern's
    // analysis; one that cannot be read is logged and left alone.
    void rebuildDamagedSpotlightIndex();
    // Indexes the strip and the basket, or empties the desktop-search index.
    void applySpotlightSetting();
    // A copy's file name: the smart title with the date, else the file's own base name.
    std::string suggestedFileName(const Lantern& lantern, const std::string& fileExtension) const;
    // Shows a lantern where it lives (an opened desktop-search item, an answer's source): on its
    // strip, switched to and lit; in the basket or on the river; a snoozed one is woken.
    void revealLantern(const LanternID& id);
    // Voice notes (AppController+VoiceNotes.cpp); none while another object holds the slot.
    VoiceNotesFeature* voiceFeature() const;
    void releaseVoiceKey() override;

    // --- Bug reports (AppController+BugReport.cpp) ---
    void installBugReport();
    // The stored recognised lines joined by line feeds; none without an analysis or when it
    // cannot be read.
    std::optional<std::string> analysisText(const LanternID& id) const;
    // The name a person knows the application by.
    std::string applicationName(const std::string& id) const;

    // Re-runs the open search, if one runs.
    void runSearch();
    // What the strip's and the river's searches look for in a typed query: its words, a date range
    // read from it when smart titles are on, and whether they are.
    struct SearchTerms {
        std::string text;
        std::optional<DateInterval> range;
        bool smartTitles = false;
    };
    SearchTerms searchTerms(const std::string& trimmed) const;

    // --- Strip presence (AppController+Presence.cpp) ---
    // When the strip should be out: the hub feeds it, then follows it with updateStripPresence.
    const RevealController& reveal() const { return reveal_; }
    // Peeking, summoned or hovering.
    bool isStripShown() const { return reveal_.isVisible(); }
    // Brings the strip out on its images (taking the keyboard), or puts it away.
    void toggleStrip();
    // Brings the strip out to stay (a peek under way turns into this), taking the keyboard.
    void showStrip();
    // Shows the strip on the screen under the pointer while the reveal says it is out, else hides
    // it; a search ends and the copied texts give way to the images when it hides.
    void updateStripPresence(bool makeKey);
    // --- The basket panel (AppController+Basket.cpp) ---
    // Opens the basket panel under the menu bar of the screen under the pointer, on this search
    // (an empty text clears the last one); while locked only after the owner confirmed.
    void showBasket(const std::string& searchText) override;
    // The current strip holds as many unpinned lanterns as it may: restoring puts its oldest out.
    bool stripIsFull() const;
    // Hands the basket as it stands to the panel, when there is one.
    void updateBasketPanel();
    // Makes the pictures of the basket cards in reach that `thumbnails()` lacks on workers, the
    // first of them first, in place of those asked before; each goes to the panel as it comes.
    void makeBasketPictures(const std::vector<LanternID>& inReach);
    void keepBasketPicture(const LanternID& id, const std::optional<Thumbnail>& made);
    // Past `basketPicturesKeptAtMost`, the pictures of basket lanterns whose cards are out of reach
    // go, the oldest put out first: a basket of thousands, scrolled through or filled from the
    // strip, keeps a few screens of pictures, not all. While the panel is closed it keeps only
    // `basketPicturesKeptClosed`, the top it opens on: a full strip sends one card there with
    // every capture, and each picture is the size of a thumbnail.
    void letGoOfBasketPictures();
    // Follows the basket from `before` to basket_: numbers what came in front, or all anew.
    void followBasket(const LanternList& before);
    // The basket's lantern of this id, found by its place; none when it is not in the basket.
    const Lantern* basketLantern(const LanternID& id) const;
    // The basket's actions: each failure is told in an alert, or in the log where the user has
    // nothing to do about it.
    void restoreFromBasket(const LanternID& id);
    // Lights a basket or river lantern again on the current strip, making room as the capacity
    // asks; a failure says the file is gone, and the log keeps any other cause after `failureLog`.
    bool restoreLantern(const LanternID& id, const std::string& failureLog);
    void driftToRiver(const LanternID& id);
    void emptyBasket(bool permanently);
    // The recognised texts that match, the sealed captures left out; none for an empty text. The
    // index answers on a worker; only the newest key's answer is applied.
    void searchBasket(const std::string& text);
    void applyBasketSearch(std::uint64_t asked, std::unordered_set<LanternID> found);

    // --- The river (AppController+River.cpp) ---
    // The river feature in its slot: its list, its window and what the user does there.
    RiverFeature* river() const;
    // How many lanterns are on the river, counted where the store holds them: none copied. The count
    // waits for the store's lock and, early on, for the river to be read: call it on a worker.
    std::function<std::int64_t()> riverCounter() const;
    // The feature's own, for the many who open the river or change what it shows.
    void showRiver(const std::optional<LanternID>& lantern);
    void refreshRiver();
    // Lights river lanterns again on the current strip, one after another.
    void lightAgain(const std::vector<LanternID>& ids);

    // --- Reveal and peek (AppController+Reveal.cpp) ---
    // At the end of start-up: hot keys, floating lanterns, the reveal's watches and timers, and
    // the settings they follow.
    void startPresence();
    // A new lantern on the strip shows it for a moment.
    void peek();
    // Start-up, once each, in this order: the global click and scroll watch with the pointer
    // timer; the basket sweep; the display and workspace observers.
    void installRevealMonitors();
    void startHousekeepingTimers();
    void observeScreens();
    // Keeps the pointer timer at 1/30 s while the pointer is followed closely, else at 1/2 s (see
    // followsPointerClosely).
    void restartTrackingTimer();
    QTimer* trackingTimer() const { return trackingTimer_; }
    // One pass of the reveal loop: full screen, the pointer's zone, put-back key, reveal, presence.
    // At rest, where the desktop reports motion, a pass that reads the pointer where the last one
    // left it, with the same zone, strip and phase and no full-screen check due, ends there.
    void trackingTick();
    // Any pointer motion on the desktop: a resting tracking timer reads the pointer at once.
    void pointerMoved();
    // A button of the pointer held or let go anywhere on the desktop (`held`: any stays down).
    void pointerButtonsChanged(bool held);
    // Whether the pointer is read at the frame rate. Where the desktop reports motion and buttons:
    // a button held, a dwell, or half a second since a motion, a button or the strip came or went.
    // Otherwise: the strip out, any phase but hidden, or the pointer at the top edge.
    bool followsPointerClosely() const;
    // Where a point lies for the reveal on a screen of that frame and menu-bar height.
    static CursorZone cursorZone(const QRect& frame, int menuBarHeight, QPointF point,
                                 const std::optional<QRectF>& keepOpen, const std::optional<QRectF>& basket);
    CursorZone cursorZone(const QScreen& screen, QPointF point) const;
    // A click in the menu bar puts the strip away and keeps it from dropping until the pointer leaves.
    void revealFromMenuBar(QPointF point);
    void handleMenuBarScroll(const GlobalScroll& scroll);
    // Where a swipe may begin: within max(24, menu bar) + 2 points of a screen's top edge.
    static bool isAtMenuBar(QPointF point);
    void scheduleBreeze();
    void breezeFired();
    QTimer* breezeTimer() const { return breezeTimer_; }
    void applyRevealSettings();
    // Lanterns whose files are gone leave the strip a moment after it showed.
    void pruneAfterShow();
    void purgeBasket();
    void screensChanged();
    void activeSpaceChanged();
    void lowPowerChanged(bool lowPower);
    // The basket window while it is open, which keeps a shown strip out under the pointer.
    void setBasketWindow(QWidget* window);

    // --- Put back and hot keys (AppController+HotKeys.cpp) ---
    // Lanterns that came back: the strip peeks when it was away, and they light up.
    void ignite(const std::vector<LanternID>& ids);
    // The clusters the strip draws: none with clusters off, on the copied texts or while searching.
    std::vector<std::vector<LanternID>> stripClusters() const;
    // Brings the last taken-down group back; beeps when there is none.
    void putBack();
    // Takes every unpinned lantern of the current strip down; pinned ones stay. A failure leaves
    // the strip as it was and is not reported.
    void removeAllFromStrip();
    // Ctrl+Z is the hub's only while the pointer rests on a shown images strip with something to put back.
    void updatePutBackHotKey(CursorZone zone);
    bool holdsPutBackKey() const { return holdsPutBackKey_; }
    void registerHotKeys();
    // Lets one global shortcut go until the hot keys are next registered (while a new one is typed).
    void releaseHotKey(std::uint32_t id);
    // The global hot keys' ids.
    using HotKeyID = HotKeys::ID;
    using enum HotKeys::ID;

    // --- Several strips (AppController+Strips.cpp) ---
    // The Main Strip first, then the user's.
    std::vector<Strip> allStrips() const;
    void configureStripTabs();
    void refreshStripChoices();
    void switchStripTapped(const StripID& id);
    bool dropOnStripTab(const StripID& id);
    void renameStrip(const StripID& id);
    void confirmDeleteStrip(const StripID& id);
    void promptNewStrip();
    void switchToNextStrip();
    void deleteStrip(const Strip& strip);
    // The repository's side: a failed save is logged; a list that cannot be read keeps the hub's.
    void saveStrip(const Strip& strip);
    void reloadStrips();

    // --- Experience state and floating lanterns (AppController+Experience.cpp) ---
    ExperienceState& experience() { return experience_; }
    FloatingLanterns& floating() { return *floating_; }
    void prepareExperience();
    void applyScreenSharingVisibility();
    // Keeps the lantern's picture in a small panel over every application; `done` gets the panel.
    void floatLantern(const Lantern& lantern, std::function<void(FloatingLanternPanel&)> done = {});
    // Trashed captures and those whose file is gone stop floating.
    void closeFloatingFor(const StripUpdate& update);

    // Strip search: the overlay's search field, the lanterns and copied texts that match it, and
    // what Return does with them.
    StripOverlayModel& stripOverlay() { return *stripOverlay_; }
    void configureStripOverlay();
    // Absent mode: the strip keeps the side it shows.
    void beginSearch(std::optional<StripMode> mode);
    void endSearch();
    // The field's text, as the controls would write it (the search runs on runSearch).
    void setSearchQuery(const std::string& query);
    // Absent while no lantern filter applies; an empty set makes every card a miss.
    const std::optional<std::unordered_set<LanternID>>& searchMatches() const { return searchMatches_; }
    // Whether the store's river is in since the start: what needs all of it waits until then.
    bool isRiverIn() const { return riverIn_; }
    // A run asked for whose answer is not shown yet.
    bool searchPending() const { return answeredSearch_ != newestSearch_->load(); }
    void switchModeToMatches();
    void copyTopSearchResult();
    void askIfQuestion(const std::string& text);
    void clearAsk();
    const std::optional<std::string>& askedQuery() const { return askedQuery_; }

    // --- Answering questions asked of the captures (AppController+Ask.cpp) ---
    using AskDelivery = std::function<void(const AskCard&)>;
    // Delivers the first card at once (working, or the final empty one) and the final one later on
    // the main thread unless the returned flag is raised first; no flag when nothing is left to do.
    std::shared_ptr<std::atomic<bool>> runAsk(const std::string& text, AskDelivery deliver);
    // The strip's delivery: only while the search is open and `text` is still the question asked.
    void applyStripAnswer(const AskCard& card, const std::string& text);
    // The open cards' veils follow a change of the privacy screen.
    void refreshAskSources();
    // When the capture was taken, and " · Basket" or " · River" where it lies.
    std::string askSourceCaption(const Lantern& lantern) const;
    // The model that answers questions: none without a server address.
    std::shared_ptr<LanguageModel> askModel() const;
    // Asks the language-model server in the settings whether it answers, on a worker; `done` hears
    // on the main thread, unless the hub is gone. None at once when there is no way to check.
    void checkLanguageModel(std::function<void(std::optional<LanguageModelServerCheck>)> done);
    void setStripMode(StripMode mode);
    // Every copied text, or while searching those that match.
    std::vector<ClipText> visibleClips() const;
    void reloadClipCards();
    // The copied-text history's latest snapshot, newest first, and its search.
    CopiedTextHistory& clipHistory() const { return *clipHistory_; }

    // --- Floating notes and the note editor (AppController+Notes.cpp) ---
    NotesFeature& notes() const { return *notes_; }

    // Content analysis: every image on the strip and in the basket is analysed once, off the main
    // thread; lanternAnalyzed tells what reads the analysis, in the order the images were offered.
    void analyzeNewLanterns();
    // The same, looking in the basket only at these (what an update put there).
    void analyzeNewLanterns(const std::vector<Lantern>& basketPart);
    void lanternAnalyzed(const Lantern& lantern);
    // Marks a lantern private when the setting asks and its stored text holds a secret, token or card.
    void markPrivateFromContent(const LanternID& id);
    // --- Sentence vectors for asking by meaning (AppController+Embedding.cpp) ---
    // The asking feature: its queue of sentence vectors; none while another object holds the slot.
    AskFeature* askFeature() const;
    // Where the vectors are kept; none in a hub without a database.
    std::shared_ptr<SQLiteEmbeddingIndex> embeddingIndex() const { return services_.embeddings; }
    bool isAnalyzing() const { return analysisQueue_ && analysisQueue_->isRunning(); }

    // --- Feature hooks (AppController+PremiumHooks.cpp) ---
    // The feature objects, reached by the hub only through the hooks below.
    PremiumState& premium() const { return *premium_; }
    // Once at start-up: the river, the embedder (while text is recognised), the rules and the shared
    // strips start, then the expiry of lanterns.
    void startFeatures();
    // After every applied store update: the river hears of river changes, the shared strips of
    // every change, and the expiry timer moves to the next expiry.
    void updateFeatures(const StripUpdate& update);
    // Puts out the lanterns whose expiry passed and sets the one timer for the next.
    void startExpiry();
    void scheduleExpiryTimer();
    void expiryTimerFired();
    // River captures older than this go; none while `riverDays` keeps them forever.
    std::optional<Date> riverCutoff() const;
    void trimRiver();
    // A plain key on the strip that its key commands did not handle: V records a voice note for the
    // target while held, Escape stops a running paste queue, T translates the target's image.
    // True when a feature consumed the key.
    bool handleFeatureKey(const QKeyEvent& event, const std::optional<LanternID>& target);
    // The features' items of a lantern's context menu, followed by a separator when there are any.
    void addFeatureMenuItems(QMenu& menu, const Lantern& lantern, const std::vector<Lantern>& chosen);
    // The features' items for the status menu (river, watched regions, paste queue), owned by `parent`.
    QList<QAction*> featureStatusItems(QObject* parent);
    // A lantern of the current strip, the basket or the river.
    std::optional<Lantern> lantern(const LanternID& id) const;

    // --- Secret shield (AppController+Shield.cpp) ---
    // Its covered copies toward chat and assistant applications; none while another object holds the slot.
    ShieldFeature* shield() const;

    // --- Watched screen regions (AppController+Watch.cpp) ---
    // The watched regions, their selection and their sessions; none while another object holds the slot.
    WatchFeature* watchFeature() const;

    // --- Scrolling capture (AppController+ScrollingCapture.cpp) ---
    // "Scrolling Capture…": a new session replaces (and first ends) any running one.
    void startScrollingCapture();
    // Saves and hangs the joined picture as a made image; nothing without one.
    void finishScrollingCapture(std::optional<QImage> image);
    ScrollingCaptureSession* scrollingCapture() const { return scrollSession_.get(); }
    // Makes each session; tests hand sessions fakes of the desktop.
    std::function<std::unique_ptr<ScrollingCaptureSession>()> makeScrollingCaptureSession;

    // --- Paste queue (AppController+PasteQueue.cpp) ---
    PasteQueueFeature* pasteQueue() const;

    // --- Arrivals (AppController+Landing.cpp, AppController+Notch.cpp) ---
    // A new lantern's arrival: the place the capture was taken is marked, the strip drops if it
    // was up, the capture's picture flies into the lantern's slot and the lantern lands there,
    // lit, swinging and with a sound; or, when nothing can fly, it fades in at its place.
    void landNewLantern(const LanternID& id, const CaptureOrigin& origin);
    // Ends a landing: the lantern shows, takes over the flight's last motion, lights up and sounds.
    void land(const LanternID& id, const layerkit::Animation* landing, double sway);
    // Lanterns whose landing has begun and not ended: the strip keeps their place unseen.
    const std::unordered_set<LanternID>& landing() const { return landing_; }
    // A screenshot image from the screenshot folder, which lands without a sound.
    bool isScreenshotImage(const LanternID& id) const;
    void playLandingSound() const;
    // The screen whose notch announces a new capture in place of the peek; none on every screen
    // without a notch.
    QScreen* notchAnnouncementScreen() const;
    // Whether a connected screen has a camera housing, in the system's order of screens.
    bool hasNotchedScreen() const;
    void announceInNotch(const LanternID& id, const CaptureOrigin& origin, QScreen& screen);
    NotchAnnouncer& notch();
    // The larger preview of the card the pointer rests on (AppController+HoverZoom.cpp).
    HoverZoom& hoverZoom();
    // A lantern that is not clear is never shown larger; the view hands over clear copied texts only.
    void hoverChanged(const std::optional<LanternID>& lantern) override;
    void hoverClipChanged(const std::optional<ClipText>& clip) override;
    void hideHoverZoom() override;
    // --- Touching the strip: the strip view's hand-overs (AppController+StripInput.cpp) ---
    void clickLantern(StripView& view, const LanternID& id, Qt::KeyboardModifiers modifiers) override;
    void openInPreview(const LanternID& id) override;
    void editLantern(const LanternID& id) override;
    void pressLanternButton(LanternPill pill, const LanternID& id) override;
    // One lantern dropped on another compares them (the dropped one first).
    void compareDropped(const std::vector<LanternID>& dropped, const LanternID& onto) override;
    // The "Edit Text" window of the copied text; one at a time (AppController+Notes.cpp).
    void editClipText(const ClipText& text) override;
    void contextMenuOpen(bool isOpen) override;
    // Hangs each file as a shelf capture at the pointer and pins it.
    void shelveDroppedFiles(const std::vector<std::filesystem::path>& files) override;
    // Ctrl or Shift toggle the text in the view's selection; a plain click copies it alone and
    // puts the strip away.
    void clickClipText(StripView& view, const ClipText& text, Qt::KeyboardModifiers modifiers) override;

    // --- Copied-text actions (AppController+ClipTexts.cpp wires them; sealed texts leave only
    // after the owner's check) ---
    CopiedTextActions& copiedTexts() const { return *copiedTexts_; }
    void openClipLinks(const std::vector<ClipText>& texts) override;
    std::shared_ptr<QMenu> clipTextMenu(StripView& view, const ClipText& clicked) override;

    // --- The lantern menu (AppController+LanternMenu.cpp) ---
    // The right click's menu of a lantern, built anew for each opening from the view's selection
    // and clusters; the sealed menu for a sealed lantern; none when no lantern has the id.
    std::shared_ptr<QMenu> lanternContextMenu(StripView& view, const LanternID& id) override;
    std::shared_ptr<QMenu> sealedLanternMenu(const Lantern& lantern);
    // The image-only copies that follow "Copy": as image, as file, the text, the description.
    void addCopyItems(QMenu& menu, const Lantern& lantern);
    // "Mark as Private" or "Unmark Private", as the first lantern is; owned by `menu`.
    QAction* privateToggleItem(QMenu& menu, const std::vector<Lantern>& lanterns);
    // The clicked lantern alone, or the selection on the strip when it holds the clicked one.
    std::vector<Lantern> menuTargets(const StripView& view, const Lantern& clicked) const;
    // Runs the action at once, or after the owner's check when any of the lanterns is sealed.
    void withOwnerFor(const std::vector<Lantern>& lanterns, std::function<void()> action);

    // Sharing through the desktop's services (AppController+Share.cpp).
    ShareFeature& share() const { return *share_; }

    // --- Strip keys and previews (AppController+Keys.cpp) ---
    // A key press on the strip: the copied texts' keys in that tab, else the privacy keys and then
    // the lantern keys for the target (a selected lantern, else the one under the pointer, else the newest).
    bool handleStripKey(StripView& view, const QKeyEvent& event) override;
    bool handleLanternKey(StripView& view, const QKeyEvent& event, const std::optional<LanternID>& target);
    std::vector<Lantern> selectedLanterns(const StripView& view) const;
    // What Delete acts on: a selection of two or more (its sealed captures left out), else the target.
    std::vector<LanternID> actionTargets(const StripView& view, const std::optional<LanternID>& target) const;
    void moveSelection(StripView& view, int step);
    // The file in its default application.
    void openInPreview(const Lantern& lantern) const;
    // The preview panel on this lantern's file; the strip stays out while it is up.
    void quickLook(const Lantern& lantern);
    PreviewPanel* previewPanel() const { return preview_.get(); }
    // While the strip is searched, an image opens large with its matching lines marked instead of
    // in the preview panel; false when the search preview does not take the lantern.
    bool showSearchPreview(const Lantern& lantern);
    SearchPreviewController* searchPreview() const;
    // The run's one preview panel, made on first use.
    PreviewPanel& ensurePreviewPanel();

    // --- Snoozing (AppController+Snooze.cpp) ---
    // The snoozing feature: its menus, its wake-up timer and the sleepers as last read.
    SnoozeFeature& snoozing() const { return *snoozing_; }
    // The feature's own, for the many who snooze or list and wake the sleepers.
    void snooze(const Lantern& lantern, const WakeCondition& until);
    void lightAgainNow(const LanternID& id);
    const std::vector<Lantern>& snoozedLanterns() const;
    QString snoozedName(const Lantern& lantern) const;
    QString snoozedWakeText(const Lantern& lantern) const;

    // --- Pinned lanterns in the cloud folder (AppController+CloudSync.cpp) ---
    // The cloud of this hub: the services' one, else the cloud folder the settings name.
    CloudAccount& cloudAccount();
    // What the cloud folder's readers refused this run; a share's window says when its strip has some.
    RefusedCloudEntries& refusedCloudEntries() { return *refusedCloudEntries_; }
    Timers& timers();
    // Pinned lanterns mirrored through the cloud folder, and captures sent there brought in.
    CloudSyncFeature& cloudSync() const { return *cloudSync_; }

    // --- Shared strips: the sync (AppController+SharedStrips.cpp) ---
    // The feature's state; none while another object holds the slot.
    SharedStripsFeature* sharedStrips() const;
    // At launch: the ledger file read, then the passes armed when something is shared.
    void startSharedStrips();
    // After every applied update: a pass soon when a shared strip changed.
    void noteSharedStripUpdate(const StripUpdate& update);
    bool isSharedStrip(const StripID& id) const;
    // A strip has a share id, or a ledger waits for its share to end.
    bool sharedStripsInPlay() const;
    // The minute timer and the tooltips while shared strips are in play; a first pass when armed.
    void refreshSharedStrips();
    // One pass `after` seconds after the last request.
    void scheduleSharedSync(double after);
    // One pass over every shared strip, off the main thread; a request during a pass owes one
    // more pass a second after it.
    void syncSharedStrips();
    void saveSharedLedgers();
    // The share is over here: an owner keeps the strip, a member's goes with its captures to the basket.
    void endShareLocally(const Strip& strip, bool wasOwner, bool announce);
    // Once a run.
    void reportNoICloudAccount();
    void setSharedTooltips(bool on);
    // "From <name>" for a lantern another person hung on a shared strip; none for one's own.
    std::optional<std::string> sharedTooltip(const LanternID& id) const;

    // --- Shared strips: sharing and joining (AppController+StripSharing.cpp) ---
    // The share action of a strip tab: the share window for a strip not shared yet, who shares it
    // for one that is.
    void shareStrip(const StripID& id);
    // The log line and the alert when no invitation could be made.
    void tellNotShared(const std::string& description);
    void showStripSharingPicker(const SharedStripInvitation& invitation, const StripID& stripID, const SharedStripKey& key,
                                const std::string& title);
    // The strip is shared under the key: saved first, and only then given its ledger and a pass.
    void markStripShared(const StripID& id, const SharedStripKey& key);
    void showParticipants(const Strip& strip, const SharedStripKey& key);
    void showParticipantsAlert(const Strip& strip, const SharedStripKey& key, const std::vector<SharedParticipant>& people);
    void manageStripPeople(const Strip& strip, const SharedStripKey& key);
    void confirmStopSharing(const Strip& strip, const SharedStripKey& key);
    void confirmLeaveStrip(const Strip& strip, const SharedStripKey& key);
    void endStripShare(const Strip& strip, const SharedStripKey& key);
    // An invitation link handed to the application: the share is looked up in the cloud and the
    // user asked before anything is joined; a share already here is switched to.
    void openSharedStripInvitation(const std::string& link);
    void joinSharedStrip(const CloudShareMetadata& metadata);

    // --- The editor (AppController+Editor.cpp) ---
    // Opens the lantern's image, upright, in an editor window of its own (each call a new window),
    // with the remembered look, or the default look when beautifying; the beautify column shows only
    // when beautifying. The image is read away from the main thread (a very large one as a working
    // copy, see EditorPicture); a file that is no readable image, or too large to edit, opens nothing
    // and the person is told why.
    void openEditor(const Lantern& lantern, bool beautify);
    // The one pending write of the editor's last look, for the whole application.
    EditorLookMemory& editorLooks();

    // --- Trimming recordings (AppController+Trim.cpp) ---
    // Opens the recording in a trim window of its own; the trimmed copy takes its place.
    void openTrimWindow(const Lantern& recording);
    // Hangs the trimmed copy in the recording's place and shows, a moment later, how the length
    // changed on its card. A recording no longer lit keeps its place; the copy stays in its folder.
    void hangTrimmedCopy(const Lantern& recording, const std::filesystem::path& file, double full, double trimmed);

    // --- Windows ---
    WindowRegistry& windows() const { return *windows_; }
    // Shows the settings window at that pane, making it on first use.
    void showSettings(SettingsPane pane);

    // --- Brand kit ---
    // The user's looks, the look Shift-drag and "Beautify & Copy" use, and their pictures.
    BrandKitFeature& brandKit() const;

signals:
    void stripsDidChange();
    // After each update is applied completely.
    void updateApplied();
    // After the privacy screen was applied everywhere (a lock, an unlock, a settings change).
    void privacyChanged();
    // New veil pictures were kept.
    void veilsStored();
    // A watched folder went missing or came back (isFolderMissing).
    void folderPresenceChanged();

private:
    // The editor window for an image read; its studio's work on the image; what its Save and Copy do.
    void presentEditor(const Lantern& lantern, bool beautify, const EditorPicture& picture);
    void prepareStudio(EditorDocument& document, const Lantern& lantern);
    void editorSaved(const LanternID& edited, const std::filesystem::path& file);
    void copyEditedImage(const LanternID& edited, const QImage& image);

    void reconcileInbox();
    // A controller of the screenshot-settings takeover for the Inbox folder chosen now; none here without one.
    std::shared_ptr<InboxController> inboxController() const;
    void followStore();
    // Takes the store's published updates into the queue; drainUpdates also applies them.
    void collectUpdates();
    void drainUpdates();
    void applyNext();
    void finishApply(const StripUpdate& update, const std::unordered_set<LanternID>& before);
    void actOnChange(const StripUpdate& update, const std::unordered_set<LanternID>& before);
    void reloadLanterns();
    void updateBasketCount();
    // Seconds of a clock that only goes forward, as the reveal counts time.
    double uptime() const;
    std::vector<Lantern> lanternsNewestFirst() const;

    // How a try to hang a capture was refused, if it was: a busy database refuses the next try too.
    enum class Refusal { none, busy, other };
    std::optional<Lantern> hang(const CaptureEvent& event, std::optional<StripID> chosen, Refusal& refusal);
    void keepRefused(const CaptureEvent& event, const std::optional<StripID>& chosen, const std::exception& error,
                     Refusal refusal);
    // A refused capture leaves the list: hung, or no longer to be hung.
    void settleRefused(const std::filesystem::path& file, bool hung);
    std::optional<Lantern> setAsideWhileBusy(const CaptureEvent& event, const std::optional<StripID>& chosen);
    // --- A burst's intake (AppController+Intake.cpp) ---
    // The captures of the folder sources and of a drop wait here in the order they came, and hang
    // in batches: what only the main thread may ask (the rules, the front application, the strip)
    // is asked there for the batch, the pictures' sizes and the store's save run on the intake
    // worker, and the strip takes the batch's lanterns in one update. One batch at a time, so they
    // hang in order; a capture that comes meanwhile waits for the next.
    struct DropTally;
    struct Incoming {
        CaptureEvent event;
        // A dropped file is pinned once it hangs, while the pin limit allows.
        std::shared_ptr<DropTally> drop;
        // A refused capture tried again goes to the strip chosen for it the first time.
        std::optional<StripID> strip;
        bool triedBefore = false;
    };
    // Hangs the files pinned while the pin limit allows, at the pointer, in batches; with
    // `tellNotPinned` the log says once, with their count, why some were not.
    void hangPinned(const std::vector<std::filesystem::path>& files, bool tellNotPinned);
    // One capture of a drop has hung or was refused; the last one tells what was not pinned.
    void settleDropped(const Incoming& capture, const std::optional<std::string>& notPinned);
    void takeIn(std::vector<Incoming> captures);
    void hangNextBatch();
    struct Prepared;
    void finishBatch(const std::shared_ptr<Prepared>& batch, const std::vector<std::optional<Lantern>>& hung);
    void refuseBatch(const std::shared_ptr<Prepared>& batch, const std::exception& error);
    void pinHungBefore(const std::vector<LanternID>& ids);
    // Fit to the screen, the capacity for an arrival of a size as the strip stands now, to be
    // asked on any thread.
    std::function<std::int64_t(std::optional<std::pair<int, int>>)> capacityFit() const;
    std::deque<Incoming> intake_;
    bool batchRunning_ = false;
    // What follows from a lantern's text once its analysis is in the database.
    void analysisWritten(const LanternID& id);
    void writeUnsavedAnalyses();
    void scheduleRetry(bool soon);
    // While another process holds the database, a try on the main thread would wait out its
    // patience each time: a worker asks first, and the captures are tried once it takes writes.
    bool askedDatabaseFirst();
    // When the next folder sources' first scans start: the application's start, or for the first
    // sources after an unclean end the start of the runs that may have left captures unhung.
    Date capturesSince();
    FolderCaptureSource::AlreadyTaken alreadyHungFunction() const;
    void startIntake(const std::shared_ptr<CaptureSource>& source, const CaptureFolder& folder);
    void drainPresence(const std::shared_ptr<CaptureSource>& source);
    void drainSource(const std::shared_ptr<CaptureSource>& source);
    void drainRewrites(const std::shared_ptr<CaptureSource>& source);
    void remakeThumbnail(const Lantern& lantern);
    FolderCaptureSource::OriginFor originFunction(LanternSource source) const;
    void dropCopiedImage(const CaptureEvent& event);
    bool isFromPrivateApp(const CaptureEvent& event) const;

    void installClipboard();
    // While the disk is full the person hears once that captures and copies wait for space, and
    // once more when everything that waited is kept.
    void noteWaitingForSpace();
    void noteKeptAfterSpace();

    void installOpenWith();
    std::unique_ptr<OpenWithFeature> openWith_;
    void logError(const std::string& message) const;
    void installVoiceNotes();
    // What was made from captures that just became private: their titles, vectors and desktop-search items.
    void forgetDerivedData(const std::vector<LanternID>& ids);
    void installPrivateCaptures();
    std::unique_ptr<PrivateCaptures> privateCaptures_;
    // The lock's wiring, and what its coming and going does to the windows of every feature: every
    // window that shows a capture goes (the basket, quick paste, the preview, the search, the
    // pointer's previews, the floating lanterns until the owner unlocks), and comes back after.
    void installPrivacyLock();
    void takeCapturesOffScreen();
    void bringBackAfterUnlock();
    std::unique_ptr<PrivacyLock> privacyLock_;
    void installVeilWatch();
    void installVeilPictures();
    std::unique_ptr<VeilPictures> veilPictures_;
    std::unique_ptr<VeilWatch> veilWatch_;
    void showWipeHUD();
    void dismissWipeHUD();
    // A capsule without Undo while a committed wipe's files still go, and one that says it is done.
    void showWipeProgress();
    void showWipeDone();
    static constexpr int wipeProgressDelayMilliseconds = 300;
    static constexpr int wipeDoneMilliseconds = 1500;
    // On the main thread once the worker let go of the wipe's lanterns and files.
    void finishWipe(std::unordered_set<LanternID> ids, const std::optional<std::string>& failure);
    // The thumbnails and veil pictures held in memory.
    void forgetPictures(const std::unordered_set<LanternID>& ids);
    void keepWipedOut(std::unordered_set<LanternID> ids);
    void leaveOutWiped();
    void dropWiped();
    void removeAllCopiedTexts();
    std::unique_ptr<PrivacyState> privacy_;
    std::shared_ptr<RefusedCloudEntries> refusedCloudEntries_ = std::make_shared<RefusedCloudEntries>();
    // The owner check's availability, asked off the main thread.
    std::unique_ptr<KeptOwnerAvailability> ownerAvailability_;
    void installRoadmap();
    std::unique_ptr<RoadmapConnection> roadmap_;

    // Strip search.
    // Shows what the run with this ticket, asked at that time, found, unless a newer run's answer
    // is already shown.
    void applySearch(std::uint64_t ticket, std::chrono::steady_clock::time_point askedAt, const std::string& trimmed,
                     const std::string& text, std::optional<std::unordered_set<LanternID>> matches);
    LanternFinder lanternFinder() const;
    // The lanterns as the search reads them, their file names folded once and kept.
    std::vector<LanternFinder::Candidate> searchCandidates(const std::vector<Lantern>& lanterns) const;
    LanternFinder::Candidate searchCandidate(const Lantern& lantern) const;
    std::unordered_set<LanternID> veiledLanternIDs() const;
    // Searches again when a lantern the open search's indexes were not asked about has come to the
    // strip or the basket (from the river, or back from elsewhere).
    void searchJoinedLanterns();
    // The lantern's file name lower-cased, as the search matches it; kept from one key to the next.
    const std::string& foldedName(const Lantern& lantern) const;
    void forgetGoneFoldedNames() const;
    struct FoldedName {
        std::filesystem::path file;
        std::string folded;
    };
    mutable std::unordered_map<LanternID, FoldedName> foldedNames_;
    // Hands the copied texts to the strip and remembers them, so a search that shows the same
    // texts again hands nothing.
    void showClips(const std::vector<ClipText>& visible);
    static bool sameClips(const std::vector<ClipText>& a, const std::vector<ClipText>& b);
    std::vector<ClipText> shownClips_;

    // Content analysis.
    void followAnalysisSettings();
    AnalysisQueue::Job analysisJob() const;

    AppSettings& settings_;
    LoginSwitch loginSwitch_;
    HubServices services_;
    std::unique_ptr<QuickPasteFeature> quickPaste_;
    RuleHooks rules_;
    std::shared_ptr<ScreenGeometry> geometry_ = std::make_shared<ScreenGeometry>();

    std::vector<Lantern> lanterns_;
    // The store's own snapshot, shared, never copied here.
    LanternList basket_;
    // Where each basket lantern stands, numbered in the order they were put out (the newest the
    // highest, the numbers unbroken), so a lantern's place and the basket's pictures are found
    // without a walk. Grown from the front as the store prepends; renumbered only when the basket
    // changed otherwise. What the last update put in front, or the whole basket when renumbered.
    std::unordered_map<LanternID, std::uint64_t> basketPlaces_;
    std::uint64_t basketPlacesNext_ = 0;
    std::vector<Lantern> basketArrivals_;
    StripID currentStrip_ = StripID::main();
    std::vector<Strip> strips_;
    std::unordered_map<LanternID, Thumbnail> thumbnails_;
    std::unordered_set<LanternID> analyzed_;
    // Until the stored analyses are read, nothing new is analysed.
    bool analyzedLoaded_ = true;
    void loadAnalyzedIDs();
    // Brings the store's river in after its load, off the main thread, then riverLoaded().
    void loadRiver();
    void riverLoaded();
    bool riverIn_ = false;
    std::optional<std::unordered_set<LanternID>> searchMatches_;
    // The newest run of the strip's search asked for, read by the worker to skip what it
    // overtook, and the one shown; what a key or Return does once its answer is in.
    std::shared_ptr<std::atomic<std::uint64_t>> newestSearch_ = std::make_shared<std::atomic<std::uint64_t>>(0);
    std::uint64_t answeredSearch_ = 0;
    // The newest run whose answer was shown, the newest one's or one it overtook before it answered.
    std::uint64_t shownSearch_ = 0;
    // The lanterns the newest run asked the indexes about: those of the strip, and the basket's as
    // made once a change of the basket rather than once a key.
    struct BasketCandidates {
        std::vector<LanternFinder::Candidate> candidates;
        std::unordered_set<LanternID> ids;
    };
    std::unordered_set<LanternID> searchedAmong_;
    std::shared_ptr<const BasketCandidates> basketCandidates_, searchedBasket_;
    bool switchAfterSearch_ = false;
    bool copyAfterSearch_ = false;
    bool canPutBack_ = false;
    int basketCount_ = 0;
    Overlay overlay_;
    StripMetrics metrics_;

    std::deque<StripUpdate> pendingUpdates_;
    bool applying_ = false;
    std::size_t appliedUpdates_ = 0;
    std::optional<AsyncStream<StripUpdate>> updates_;

    struct Intake {
        std::shared_ptr<CaptureSource> source;
        std::shared_ptr<AsyncStream<CaptureEvent>> events;
        std::shared_ptr<AsyncStream<std::filesystem::path>> rewrites;
        std::shared_ptr<AsyncStream<bool>> presence;
        CaptureFolder folder;
    };
    std::vector<Intake> captureSources_;
    std::set<std::filesystem::path> missingFolders_;
    std::vector<std::filesystem::path> watchedLocations_;
    Date launchedAt_;
    bool sourcesBuilt_ = false;
    RefusedCaptures refused_;
    IntakeLookBack lookBack_;
    // What the last quit left to look back over; the first sources of this run take it.
    std::optional<Date> lookBackFrom_;
    bool lookBackKept_ = true;
    QTimer* retryTimer_ = nullptr;
    // Once captures stop coming for a moment, what the allocator keeps of freed memory goes back.
    QTimer* giveBackTimer_ = nullptr;
    void giveBackFreedMemoryOnceSettled();
    bool toldDiskFull_ = false;
    bool retrying_ = false;
    // A write met another process's hold on the database, and no try since went through: new
    // captures wait with the refused ones rather than each waiting out the busy time.
    bool databaseBusy_ = false;
    std::string busyReason_;
    // The captures refused while another process held the database, told once together: when it
    // was found held, and when the last of them has gone through (with how many hung).
    std::vector<std::filesystem::path> waitingForDatabase_;
    int hungAfterWaiting_ = 0;
    // Analyses read while the database refused writes; the retries write them.
    std::shared_ptr<UnsavedAnalyses> unsavedAnalyses_ = std::make_shared<UnsavedAnalyses>();
    // The automatic copies of new screenshots (AppController+NewLantern.cpp wires them).
    std::unique_ptr<AutomaticCopies> automaticCopies_;
    void installAutomaticCopies();
    std::unique_ptr<CopiedTextActions> copiedTexts_;
    void installCopiedTextActions();
    std::unique_ptr<CopiedTextHistory> clipHistory_;
    void installCopiedTextHistory();
    // The history took a snapshot: what shows it and what hangs on it follow.
    void clipHistoryChanged();
    bool writingAnalyses_ = false;
    // A question whether the database takes writes again is out, on a worker.
    bool askingDatabase_ = false;

    std::unique_ptr<ClipboardFeature> clipboard_;
    QTimer* locationTimer_ = nullptr;
    std::unique_ptr<SignalRestorer> signalRestorer_;

    RevealController reveal_;

    // Strip search.
    std::unique_ptr<StripOverlayModel> stripOverlay_ = std::make_unique<StripOverlayModel>();
    std::optional<std::string> askedQuery_;
    // Raised to cancel the strip's answer on its way; a new question gets a new flag.
    std::shared_ptr<std::atomic<bool>> askCancelled_;
    struct AskRun;
    void askRetrieved(std::shared_ptr<AskRun> run);
    void askDecided(std::shared_ptr<AskRun> run);
    // Sets each source's veil under the privacy screen now and renders the missing veiled pictures
    // off the main thread; `done` gets them on the main thread.
    void veilAskSources(std::vector<AskCard::Source> sources, std::function<void(std::vector<AskCard::Source>)> done);

    // --- Summaries and desktop-search items ---
    // The language model when titles may use it and it can be asked now; else none.
    std::shared_ptr<LanguageModel> availableModel() const;
    void installSummaries();
    // What the hub keeps in memory about lanterns that are gone.
    void dropForgotten(const std::vector<LanternID>& gone, bool notesKept = false);
    void removeSpotlightItems(const std::vector<LanternID>& gone);
    void showOnStrip(const LanternID& id);
    std::unique_ptr<SummariesFeature> summarizer_;
    // Whether the store loaded in this run: only then does its set of ids say what is gone.
    bool storeLoaded_ = false;

    // Content analysis.
    std::unique_ptr<AnalysisQueue> analysisQueue_;
    void installAsk();
    void installBrandKit();
    void installSmartActions();
    void installContext();
    void installTranslate();
    void installDataExtraction();

    // Arrivals.
    struct Landing;
    // A lit lantern arrives: announced in the notch, or peeking and landing on the strip.
    void arrive(const LanternID& id, const CaptureOrigin& origin);
    bool flightAllowed(QScreen& screen);
    void requestFlightImage(const std::shared_ptr<Landing>& landing);
    void resolveLanding(const std::shared_ptr<Landing>& landing);
    void endLanding(const std::shared_ptr<Landing>& landing);
    // The peek ends when its time is up, unless something keeps the strip out by then.
    void endPeekWhenDue();
    // A toggle or a show from the user: the strip follows the reveal and takes the keyboard when it comes out.
    void askForStrip(const RevealInput& input);
    bool isVeiled(const LanternID& id) const;
    std::unordered_set<LanternID> landing_;
    bool noFlightNoted_ = false;
    QTimer* peekTimer_ = nullptr;
    std::unique_ptr<NotchAnnouncer> notch_;
    std::unique_ptr<HoverZoom> hoverZoom_;

    void putOutExpired();
    std::unique_ptr<SmartDrop> smartDrop_;
    void installPasteQueue();
    void installQuickPaste();
    void installWatch();
    void installRiver();
    void installRules();
    void installShield();
    std::unique_ptr<PremiumState> premium_;
    std::unique_ptr<ScrollingCaptureSession> scrollSession_;
    std::unique_ptr<WindowRegistry> windows_;
    void installSharedStrips();
    // Runs `work` on the cloud worker and what it gives back on the main thread, unless the hub is
    // gone by then.
    void onCloudWorker(std::function<std::function<void()>()> work);
    void finishSharedSync(bool changed);
    // The pinned-lantern sync: its timer while on, and whether a pass runs.
    void installCloudSync();
    std::unique_ptr<CloudSyncFeature> cloudSync_;

    // Reveal and peek, put back and hot keys.
    void reloadStripsAfterChange();
    QTimer* trackingTimer_ = nullptr;
    // Whether the last tick found the pointer in a menu-bar band, where a dwell may start.
    bool pointerAtTopEdge_ = false;
    // Whether the desktop reports the pointer's motion and buttons; whether one is held; when the
    // pointer last moved, a button changed or the strip came or went; the strip's state then.
    bool motionReported_ = false;
    bool buttonsHeld_ = false;
    double lastPointerNews_ = -1e9;
    bool surfaceWasShown_ = false;
    // What the last full pass of the reveal loop left: a resting pass that finds the same does nothing.
    struct TrackedPass {
        QPointF point;
        const QScreen* screen = nullptr;
        CursorZone zone = CursorZone::elsewhere;
        bool shown = false;
        RevealController::Phase::Kind kind = RevealController::Phase::Kind::hidden;
        friend bool operator==(const TrackedPass&, const TrackedPass&) = default;
    };
    std::optional<TrackedPass> lastPass_;
    // Where the window system sees the pointer (a round trip).
    QPointF readPointer() const;
    // Hands the reveal the pointer's zone as it is now.
    void hearPointerNow();
    // A menu, a drag or a window that held the strip out lets go of it.
    void releaseStripHold();
    QTimer* purgeTimer_ = nullptr;
    QTimer* breezeTimer_ = nullptr;
    double lastFullScreenCheck_ = 0;
    // The screen whose display was read last; none until the next tick reads again. Asking which
    // display a screen is takes the X server several round trips, so it is asked only for a read.
    QPointer<QScreen> fullScreenCheckedScreen_;
    MenuBarSwipe menuBarSwipe_;
    bool holdsPutBackKey_ = false;
    QPointer<QWidget> basketWindow_;
    ExperienceState experience_;
    std::unique_ptr<FloatingLanterns> floating_;
    // A lantern's extra pill action is cached for the kinds of secret enabled when it was worked out.
    struct ExtraActionKey {
        LanternID id;
        std::set<SensitiveKind> kinds;
        friend auto operator<=>(const ExtraActionKey&, const ExtraActionKey&) = default;
    };
    mutable std::map<ExtraActionKey, std::optional<std::string>> extraActionLabels_;
    // Links to the files of the latest copy.
    CopiedFiles copiedFiles_{services_.directories.caches / "Copied"};
    // Counts the copies begun, so one whose clean copy is still being made knows a later copy
    // has taken the clipboard.
    mutable std::uint64_t copiesBegun_ = 0;
    // The clipboard write of a copy whose files are known (scrubbed where needed; none where no
    // clean copy could be made).
    void writeCopy(const std::vector<Lantern>& lanterns, const std::vector<std::optional<std::filesystem::path>>& sources) const;
    std::optional<PasteboardItem> pasteboardItem(const Lantern& lantern, const std::filesystem::path& source, bool image,
                                                 bool file, bool firstOfCopy) const;

    void addMoveToStrip(QMenu& menu, const std::vector<Lantern>& targets);
    void installShare();
    std::unique_ptr<ShareFeature> share_;
    bool isSealed(const LanternID& id) const;
    std::unique_ptr<PreviewPanel> preview_;
    // The one open search preview, a child of the hub; it goes when its window closes.
    QPointer<QObject> searchPreview_;
    std::unique_ptr<NotesFeature> notes_;
    void installNotes();
    // Replaces the copied text's text (and rich flavour); none when kept, else why not.
    std::optional<QString> saveEditedClipText(const Uuid& id, const std::string& text,
                                              std::optional<std::vector<std::uint8_t>> rich);
    // The user's calendar, in which snooze times and read dates are reckoned.
    Calendar calendar() const;
    void installSnooze();
    std::unique_ptr<SnoozeFeature> snoozing_;

    // Thumbnails, model answers, keyring look-ups, window contexts and housekeeping, each on
    // threads of its own; the hub's end waits for them.
    std::unique_ptr<WorkPools> pools_ = std::make_unique<WorkPools>();
    // The pictures of the basket's cards, the nearest to what the panel shows first; those whose
    // file gave none are not asked again.
    std::unique_ptr<PictureQueue> basketPictureQueue_ = std::make_unique<PictureQueue>(2);
    std::unordered_set<LanternID> basketPictureFailures_;
    static constexpr std::size_t basketPicturesKeptAtMost = 120;
    static constexpr std::size_t basketPicturesKeptClosed = 40;
    std::unordered_set<LanternID> basketInReach_;
    // The basket's newest search key, read by the worker before it asks the index.
    std::shared_ptr<std::atomic<std::uint64_t>> newestBasketSearch_ = std::make_shared<std::atomic<std::uint64_t>>(0);
    // The captures the basket's newest search asked the index about.
    std::unordered_set<LanternID> basketSearchedAmong_;
    // Made on first use, a child of the hub.
    EditorLookMemory* editorLooks_ = nullptr;
    // Set as the hub ends: long housekeeping stops between its batches instead of holding the end up.
    std::shared_ptr<std::atomic<bool>> ending_ = std::make_shared<std::atomic<bool>>(false);
};

} // namespace orvane
