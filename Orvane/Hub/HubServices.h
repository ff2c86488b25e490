#pragma once
#include "Orvane/Hub/ClipboardWatching.h"
#include "Orvane/Hub/StripSurface.h"
#include "OrvaneCore/Actions/SnoozeMenu.h"
#include "OrvaneCore/Analysis/LanternAnalysis.h"
#include "OrvaneCore/Capture/OrvaneDirectories.h"
#include "OrvaneCore/Analysis/ContentTag.h"
#include "OrvaneCore/Clipboard/ClipText.h"
#include "OrvaneCore/Inbox/InboxController.h"
#include "OrvaneCore/LanternStore.h"
#include "OrvaneCore/Assistant/CaptureContext.h"
#include "OrvaneCore/Model/CaptureSource.h"
#include "OrvaneCore/Model/LanternSummary.h"
#include "OrvaneCore/Model/ClipboardStorage.h"
#include "OrvaneCore/Model/Strip.h"
#include "OrvaneCore/Privacy/NetworkLog.h"
#include "OrvaneCore/Capture/FullScreenDetecting.h"
#include "OrvaneCore/Input/KeyCombo.h"
#include "OrvaneCore/Support/Rect.h"
#include "OrvaneSystem/Assistant/LanguageModelServerCheck.h"
#include "OrvaneSystem/Assistant/OpenAICompatibleLanguageModel.h"
#include "OrvaneSystem/Desktop/GlobalPointerWatch.h"
#include "OrvaneSystem/Capture/FolderCaptureSource.h"
#include "OrvaneSystem/Clipboard/PasteboardContent.h"
#include "OrvaneSystem/Search/SpotlightIndexer.h"
#include "OrvaneSystem/Security/OwnerAuthenticator.h"
#include "OrvaneSystem/Thumbnails/Thumbnail.h"

#include <QStringList>

#include <filesystem>
#include <chrono>
#include <functional>
#include <sys/types.h>
#include <memory>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

class QUrl;

namespace orvane {

class OrvaneDatabase;
class SQLiteAnalysisIndex;
class SQLiteContextIndex;
class SQLiteEmbeddingIndex;
class SentenceEmbedder;
class SQLiteNoteIndex;
class VoiceRecorder;
class SQLiteRuleRepository;
class SQLiteSummaryIndex;
class ScreenshotPreferencesStore;
class Thumbnailer;
class AppEnvironment;
class ChosenFolder;
class ClipTextRepository;
class ClipTextStore;
class OnceLog;
class ScreenWatchDetecting;
class SystemEvents;
class FlyIn;
class CloudAccount;
class Timers;

// What the hub uses of the application's object graph, each part replaceable by a test. The
// application builds it from its environment; every function may be called on the main thread,
// and those its workers run (thumbnails, pixel sizes, window contexts, the copied-text
// repository, ...) also off it. The hub's end waits for its workers, so what these functions
// reach of the environment may be held by reference.
struct HubServices {
    std::shared_ptr<LanternStore> store;
    OrvaneDirectories directories;
    std::shared_ptr<const Clock> clock;
    std::unique_ptr<StripSurface> surface = std::make_unique<NullStripSurface>();

    // Both may throw; the hub then starts with nothing.
    std::function<std::vector<Strip>()> loadStrips;
    std::function<std::unordered_set<LanternID>()> loadAnalyzedIDs;

    // The cached thumbnail of a lantern file at most this many pixels on its larger side.
    std::function<std::optional<Thumbnail>(const std::filesystem::path&, LanternKind, int)> thumbnail;
    // A capture's stored pixel size; none when it cannot be read.
    std::function<std::optional<std::pair<int, int>>(const std::filesystem::path&)> pixelSize;

    // The desktop-entry id of the application in front, and this application's own.
    std::function<std::optional<std::string>()> frontApplication;
    std::optional<std::string> ownApplicationID;
    // The applications with windows on the desktop, front-most first; none offers none.
    std::function<std::vector<SnoozeMenu::RunningApp>()> runningApplications;
    // Hands every application that comes to the front to the handler for the life of the hub;
    // none hears of none.
    std::function<void(std::function<void(std::optional<std::string>)>)> watchActivations;
    // The user's calendar (time zone and locale) in which snooze times are reckoned; none: the host's.
    std::function<Calendar()> calendar;
    // The desktop-entry id of the application whose window lies under a point of the root window
    // (device pixels), this application's own windows looked through.
    std::function<std::optional<std::string>(int x, int y)> windowOwnerAt;

    // Where the system saves screenshots and recordings, the user's desktop, and whether the system
    // screenshot settings point at the Inbox.
    std::function<std::filesystem::path()> screenshotFolder;
    std::function<std::filesystem::path()> recordingFolder;
    std::function<std::filesystem::path()> desktopFolder;
    std::function<std::filesystem::path()> capturesFolder;
    // Whether the hub gives the screenshot settings back on a termination signal itself. The
    // application's delegate already does, and then quits through the normal path: two readers of
    // one signal would race, and the hub's would end the process without its quit line.
    bool restoreOnSignals = true;
    // A controller of the screenshot-settings takeover for the Inbox folder chosen now.
    std::function<std::shared_ptr<InboxController>()> makeInboxController;

    // A folder source whose first scan reports the files created since the date that the
    // AlreadyTaken function does not claim.
    std::function<std::shared_ptr<CaptureSource>(const std::filesystem::path&, FolderCaptureSource::Options, Date,
                                                 FolderCaptureSource::OriginFor, FolderCaptureSource::AlreadyTaken)>
        makeFolderSource;
    // When this run of the application started: every folder source, whenever it is built, takes
    // the files created since then. None: when the hub starts.
    std::optional<Date> launchedAt;
    // When the previous run did not quit normally: the start of the first run since the last clean
    // quit. The first sources look back to it for captures that arrived while none was hanging them.
    std::optional<Date> uncleanRunsSince;

    // The pasteboard watcher, made once on first use; none where there is no pasteboard.
    std::function<std::unique_ptr<ClipboardWatching>()> makeClipboardWatcher;
    // Why a copied text could not be written, and whether the disk was full.
    struct UnsavedCopy {
        std::string reason;
        bool outOfSpace = false;
    };
    // Records one copied text in the history; errors are the recorder's to absorb, and it says
    // when the text waits in the list alone (`clips` then holds it unsaved, for its next try).
    std::function<std::optional<UnsavedCopy>(const CopiedText&)> recordCopiedText;
    // The desktop's recorder: a copy the history cannot save stays in its list until it is
    // written or the application quits, and `unsaved` tells the log once for each cause.
    static std::optional<UnsavedCopy> recordCopy(ClipTextStore& clips, const CopiedText& text, OnceLog& unsaved);
    // Shows a notification through the desktop's notification server.
    std::function<void(const std::string& summary, const std::string& body)> notify;

    // Strip search: the full-text indexes of the captures' text, read in one query on every key
    // (recognised text, notes, window context and, when asked, titles; it may throw, and then no
    // lantern is found by its text), and the tagged lanterns. The basket's search reads the
    // recognised text alone (it may throw too). `among` lists the only lanterns the answer may
    // hold (a strip and its basket, found among a year of captures without reading the year's
    // matches); none for every lantern stored.
    std::function<std::unordered_set<LanternID>(const std::string& text, bool withTitles,
                                                const std::vector<LanternID>* among)>
        searchLanterns;
    std::function<std::unordered_set<LanternID>(ContentTag)> lanternsTagged;
    // The basket's: those of the lanterns listed (its own) whose recognised text holds the words.
    std::function<std::unordered_set<LanternID>(const std::string& text, const std::vector<LanternID>& among)>
        searchRecognizedText;
    // Starts the user's shortcut of that name with the file as its input and returns without
    // waiting for it; false when it cannot be started. None runs no shortcut.
    std::function<bool(const std::string& name, const std::filesystem::path& file)> runShortcut;
    // Orvane's own copies (lanterns or a text), and copied texts, onto the desktop's clipboard; the
    // local file the clipboard offers now, if any (asked off the main thread: another application
    // answers it, in its own time).
    std::function<void(const PasteboardContent&)> writePasteboard;
    // Takes such a copy back off the clipboard, when the clipboard still holds it; true when it did.
    std::function<bool(const PasteboardContent&)> withdrawPasteboard;
    std::function<std::optional<std::filesystem::path>()> clipboardFileURL;
    // Opens an address in the desktop's handler: web pages and e-mail read from a capture (callers
    // check them), and the application's own maps: queries, files it made and its folders.
    std::function<void(const std::string&)> openURL;
    // Hands these arguments to the desktop's mail client (xdg-email); false when it cannot be
    // started. None: no mail client, and no entry offers one.
    std::function<bool(const std::vector<std::string>&)> sendMail;
    // Shows the file selected in the file manager.
    std::function<void(const std::filesystem::path&)> revealFile;
    // Several files selected at once in the file manager.
    std::function<void(const std::vector<std::filesystem::path>&)> revealFiles;
    std::function<void(const std::vector<ClipText>&)> copyClipTexts;
    // The copied-text history: its snapshots tell the hub whether a text is pinned, and the storage
    // settings choose its repository. `makeClipRepository` never throws; the encrypted one falls
    // back to memory when no cipher can be made.
    std::shared_ptr<ClipTextStore> clips;
    std::function<std::shared_ptr<ClipTextRepository>(ClipboardStorage)> makeClipRepository;
    // Whether the repository made last for an encrypted history fell back to memory, for want of a
    // key; may be asked on any thread.
    std::function<bool()> clipHistoryFellBack;
    // Whether the sealed table holds any text, so that opening it needs its key now; may be asked
    // on any thread. None: taken as yes.
    std::function<bool()> clipTextsStored;

    // The Inbox folder the user chose, shared with everything that builds an InboxController; none
    // in a hub without Inbox choices. The home folder and the application's own folder, against
    // which a chosen folder is judged.
    std::shared_ptr<ChosenFolder> inboxFolder;
    std::filesystem::path homeFolder;
    // Asks the user for a folder (prompt, message, whether new folders may be made); none when
    // cancelled or where nobody can be asked.
    std::function<std::optional<std::filesystem::path>(const std::string& prompt, const std::string& message,
                                                       bool canCreateFolders)>
        chooseFolder;
    // Asks the user for one picture file of those name filters ("Pictures (*.png *.jpg)"); none
    // when cancelled or where nobody can be asked.
    std::function<std::optional<std::filesystem::path>(const QStringList& nameFilters, const QString& message)>
        choosePicture;
    // Asks where to save a file (the window's title, the proposed name, the one name filter such
    // as "CSV (*.csv)"); none when cancelled or where nobody can be asked.
    std::function<std::optional<std::filesystem::path>(const QString& title, const QString& proposedName,
                                                       const QString& nameFilter)>
        chooseSaveFile;
    // A message with one "OK" button that does not block the caller.
    std::function<void(const std::string&)> showAlert;
    // Deletes the copied texts kept on disk, whichever key sealed them.
    std::function<void()> deleteStoredClipTexts;

    // Where a capture was taken. `frontProcess` runs on the main thread; the two readers may take
    // their time and are called off it: the page a web browser's process shows (read only once the
    // user allowed it for that browser), and the window title and document of any other application.
    std::function<std::optional<pid_t>()> frontProcess;
    std::function<std::optional<std::pair<std::string, std::string>>(pid_t)> browserPage; // url, title
    std::function<std::optional<std::pair<std::string, std::string>>(pid_t)> windowContext;         // title, document
    std::function<void(const CaptureContext&)> saveContext;
    // Going back there: an installed application's entry file (none when it is not installed),
    // starting it with addresses to open, and bringing a running one forward (false when it has
    // no window).
    std::function<std::optional<std::filesystem::path>(const std::string&)> applicationLocation;
    std::function<bool(const std::string& app, const std::vector<std::string>& uris)> launchApplication;
    std::function<bool(const std::string&)> activateApplication;

    std::function<void(const std::string&)> logError;
    std::function<void(const std::string&)> logNotice;

    // --- Arrivals of new lanterns ---
    // The fly-in; without one every lantern fades in at its place.
    std::shared_ptr<FlyIn> flyer;
    // Plays one of the application's own sounds at a volume of 0 … 1; false when it has no sound
    // of that name. A desktop without a sound device plays nothing and that is no failure.
    std::function<bool(const std::string& name, double volume)> playSound;
    // The rectangle of a screen's camera housing, where it has one; none by default.
    std::function<std::optional<QRectF>(const QScreen&)> notchRect;
    // A fresh picture of an image file at most this many pixels on its larger side, kept in no
    // cache: the hover preview's. May be called off the main thread.
    std::function<std::optional<QImage>(const std::filesystem::path&, int)> previewPicture;

    // --- Summaries and desktop-search items ---
    // The language model served at that address under that name (asked afresh, on the main
    // thread, whenever a summary is to be made); none leaves titles to the recognised text.
    std::function<std::shared_ptr<LanguageModel>(const LanguageModelEndpoint&)> languageModel;
    // Whether the server at that address answers and serves that model; blocks, so it is called
    // on a worker, and records its contact as every request to the model does. None: no check.
    std::function<LanguageModelServerCheck(const LanguageModelEndpoint&)> checkLanguageModel;
    // Any of these missing: the hub keeps no summaries, reads no analyses or keeps no items.
    std::shared_ptr<SQLiteSummaryIndex> summaries;
    std::shared_ptr<SQLiteAnalysisIndex> analysis;
    std::shared_ptr<SpotlightIndexer> spotlight;
    // Voice notes and capture contexts, read for items and cleared with the lanterns they belong to.
    std::shared_ptr<SQLiteNoteIndex> notes;
    // The recorder of voice notes (the desktop's default microphone when none), and whether there
    // is a microphone to record from (an input device, when none).
    std::function<std::unique_ptr<VoiceRecorder>()> voiceRecorder;
    std::function<bool()> microphoneAvailable;
    std::shared_ptr<SQLiteContextIndex> contexts;
    // --- Asking the captures ---
    // The sentence vectors of analysed images, and the embedder that makes them (it guards itself,
    // so the embedding worker and retrieval may call it off the main thread). Without either,
    // questions are answered from their words alone.
    std::shared_ptr<SQLiteEmbeddingIndex> embeddings;
    std::shared_ptr<SentenceEmbedder> embedder;
    // --- Capture rules ---
    // Where the user's rules are kept; none keeps them in memory only.
    std::shared_ptr<SQLiteRuleRepository> rules;
    // Moves a file the application no longer needs to the desktop's Trash; true when it went. May
    // be called off the main thread. None moves nothing.
    std::function<bool(const std::filesystem::path&)> moveToTrash;
    // The name a user knows an application by, from its desktop-entry id.
    std::function<std::string(const std::string&)> appDisplayName;

    // --- Content analysis ---
    // Both run on the analysis workers, as many at once as there are workers, and may throw.
    // Without an analyser nothing is analysed; the stored analyses are read through `analysis`.
    std::function<LanternAnalysis(const std::filesystem::path&, const LanternID&)> analyzeImage;
    std::function<void(const LanternAnalysis&)> saveAnalysis;
    // Whether the database takes writes now (false while another process holds its write lock).
    // May wait the database's patience for the lock: never on the main thread. None: the retries
    // of refused captures find out by trying.
    std::function<bool()> databaseTakesWrites;
    // Ends the engines the analyser keeps warm; run on the main thread once the analysis has been
    // idle for a while, and when it ends.
    std::function<void()> releaseAnalysisEngines;
    // The faces in an image file (normalised, origin bottom-left); slow: off the main thread.
    std::function<std::vector<Rect>(const std::filesystem::path&)> faceRects;
    // How many images are analysed at once. 0 suits the machine.
    int analysisWorkers = 0;
    // How long idle analysis keeps its engines; 0 is the queue's own time.
    std::chrono::milliseconds analysisIdleTime{0};
    // How long the automatic copy of a new screenshot waits for the reading that may make it
    // private, when text can make a capture private.
    std::chrono::milliseconds privateCheckWait{10'000};

    // --- Privacy ---
    // Asks the owner with the reason ("unlock Orvane", "show private captures") and calls `done` on
    // the main thread with whether the owner was confirmed; a refusal, a cancellation and an error
    // all answer false. None: nobody can be asked, and nothing sealed opens.
    std::function<void(const std::string& reason, std::function<void(bool)> done)> checkOwner;
    // Which way the owner can be confirmed now; none answers unavailable.
    std::function<OwnerAuthenticator::Availability()> ownerAvailability;
    // Seconds since the person's last input in any application; none where it cannot be read.
    std::function<std::optional<double>()> idleSeconds;
    // The screen lock, screen saver and sleep of the session; none hears nothing.
    std::shared_ptr<SystemEvents> systemEvents;
    // Whether someone else may see the screen; none: it is never watched nor mirrored.
    std::shared_ptr<ScreenWatchDetecting> watchDetector;
    // Removes the cached thumbnails of lantern files at every lantern size, before the files go.
    std::function<void(const std::vector<std::filesystem::path>&)> discardThumbnails;
    // The application's record of its own network contacts; none: nothing is recorded.
    std::function<NetworkLog()> networkLog;
    // Notes a contact with the address's host in that record, before the request goes out.
    std::function<void(NetworkLog::Purpose, const QUrl&)> noteNetworkContact;
    // The identity key the roadmap service knows this installation by, as the keyring gives it
    // (none: it gave none this time). The keyring may prompt, so it is asked on the keyring pool.
    // No function: no roadmap.
    std::function<std::optional<std::string>()> roadmapIdentityKey;
    // --- Presence: reveal, hot keys and several strips ---
    // Seconds of a clock that only goes forward, as the reveal counts time; none: the steady clock.
    std::function<double()> uptime;
    // The pointer in global screen points; none: where the window system sees it.
    std::function<QPointF()> pointer;
    // Whether a display shows a full-screen window, and the display of a screen (none: never read).
    std::shared_ptr<FullScreenDetecting> fullScreen = std::make_shared<NoFullScreenDetector>();
    std::function<std::optional<std::uint32_t>(const QScreen&)> displayID;
    // Global hot keys under an id: a registration replaces the id's last one and answers whether the
    // combination was taken; none only clears it and counts as taken. None of these: no hot keys.
    std::function<bool(const std::optional<KeyCombo>&, std::uint32_t, std::function<void()>)> registerHotKey;
    std::function<void(std::uint32_t)> unregisterHotKey;
    // Starts handing every left or right button press, every scroll step, every pointer motion
    // anywhere on the desktop (but a program's warp over another application's window), every
    // change of whether a button is held, and every change of the workspace in view, to these for
    // the life of the hub, and answers whether motion and buttons will be reported so; none sees nothing.
    std::function<bool(std::function<void()> click, std::function<void(const GlobalScroll&)> scroll,
                       std::function<void()> moved, std::function<void(bool held)> buttons,
                       std::function<void()> workspaceChanged)>
        watchPointer;
    // Low Power: no breeze while it is on. `watchMotion` hands the changes of Reduce Motion and of
    // Low Power (its new state) to these for the life of the hub; none hears of none.
    std::function<bool()> lowPower;
    std::function<void(std::function<void()> reduceMotionChanged, std::function<void(bool)> lowPowerChanged)> watchMotion;
    // The strip repository beside `loadStrips`; both may throw.
    std::function<void(const Strip&)> saveStrip;
    std::function<void(const StripID&)> removeStrip;
    // Modal questions: a name (message, explanation, the field's text, the button that takes it),
    // none when cancelled; a confirmation (message, explanation, the button that confirms), true only
    // for that button. Both offer "Cancel" beside it. None of them answers no.
    std::function<std::optional<std::string>(const std::string&, const std::string&, const std::string&,
                                             const std::string&)>
        askText;
    std::function<bool(const std::string&, const std::string&, const std::string&)> confirm;
    // The system's beep: nothing could be done.
    std::function<void()> beep;
    // The running desktop's forms of the above.
    static void addPresence(HubServices& services, const OrvaneDatabase& database);
    // --- The cloud: pinned lanterns and shared strips ---
    // The cloud store; none: the cloud folder the settings name.
    std::shared_ptr<CloudAccount> cloud;
    // The timers of the sync passes; none: Qt's.
    std::shared_ptr<Timers> timers;

    // The running application's parts on this desktop: the database's tables, the thumbnailer, the
    // screenshot settings, the active window of the X server, inotify folder sources and the log.
    // The Inbox's folder and the takeover state come from the application, which owns them.
    static HubServices desktop(std::shared_ptr<LanternStore> store, const OrvaneDatabase& database,
                               OrvaneDirectories directories, std::shared_ptr<Thumbnailer> thumbnailer,
                               std::shared_ptr<ScreenshotPreferencesStore> preferences,
                               std::function<std::filesystem::path()> capturesFolder,
                               std::function<std::unique_ptr<InboxController>()> makeInboxController);
    // The running application's parts on this desktop, over the environment (which outlives the
    // hub): the database's tables, the thumbnailer, the screenshot settings, the active window of
    // the X server, inotify folder sources, folder dialogs and alerts, and the log.
    static HubServices desktop(AppEnvironment& environment);
    // The arrivals of new lanterns on this desktop: the fly-in, the application's own sounds, no
    // notch on any screen, and the hover preview's pictures.
    static void addArrivals(HubServices& services, AppEnvironment& environment);
    // The running desktop's screen watch, thumbnail removal, stored copied texts and hot keys.
    static void addPrivacy(HubServices& services, AppEnvironment& environment);
};

} // namespace orvane
