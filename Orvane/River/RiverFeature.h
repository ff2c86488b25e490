#pragma once
#include "Orvane/Hub/Feature.h"
#include "Orvane/Hub/LanternDragData.h"
#include "Orvane/Hub/LanternFinder.h"
#include "Orvane/Hub/WorkPools.h"
#include "Orvane/Strip/StripViewDelegate.h"
#include "OrvaneCore/Model/LanternList.h"
#include "OrvaneCore/Privacy/VeilLevel.h"
#include "OrvaneSystem/Thumbnails/Thumbnail.h"

#include <QObject>
#include <QPoint>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace orvane {

class PictureQueue;
class PreviewPanel;
class QuickLookSource;
class RiverModel;
class RiverWindowController;
struct AskCard;
struct RiverPicture;

// The river's side of the application, kept in the river slot for the whole run: the river's
// lanterns as last read, the window while it is open with its search, its questions and the
// pictures of its cards, and what the user does there. It reads the river at start and again after
// every change of the river. It reaches the rest of the application only through its Context.
// Main thread only.
class RiverFeature final : public QObject, public Feature {
    Q_OBJECT

  public:
    struct Context {
        // Any thread: the river's captures as the store lists them now, newest first; throws
        // when the store cannot list them.
        std::function<LanternList()> list;
        // Runs the job on the workers of that kind.
        std::function<void(WorkPools::Kind, std::function<void()>)> work;
        // The river's settings: whether captures drift down it, the days it keeps them, and
        // turning it on.
        std::function<bool()> drifting;
        std::function<std::int64_t()> keepDays;
        std::function<void()> turnOn;
        // The owner check: whether the application is locked now, and asking the owner, with
        // what runs once they are confirmed.
        std::function<bool()> locked;
        std::function<void(std::function<void()>)> authenticate;
        std::function<VeilLevel(const Lantern&)> veilLevel;
        // What a typed query looks for (the tag chip is the window's own) and the search that
        // finds it; the search is copied to workers.
        std::function<LanternFinder::Query(const std::string& trimmed)> query;
        std::function<LanternFinder()> finder;
        // Asks a question of the captures; see the hub's answering of questions.
        std::function<std::shared_ptr<std::atomic<bool>>(const std::string&,
                                                         std::function<void(const AskCard&)>)>
            ask;
        // Any thread: a file's picture at most that many pixels on its larger side; none when
        // pictures cannot be made at all.
        std::function<std::optional<Thumbnail>(const std::filesystem::path&, LanternKind, int)> thumbnail;
        // A new window, registered among the capture windows; the feature wires it.
        std::function<std::unique_ptr<RiverWindowController>()> makeWindow;
        // The preview shared with the strip: the files it shows, the panel while there is one,
        // and the panel made when there is none.
        QuickLookSource* quickLook = nullptr;
        std::function<PreviewPanel*()> preview;
        std::function<PreviewPanel&()> openPreview;
        // What crosses to the rest of the application.
        std::function<void(const std::vector<LanternID>&)> lightAgain;
        std::function<void(const std::vector<LanternID>&)> trash;
        std::function<void(const std::vector<Lantern>&)> copy;
        std::function<void(const std::vector<std::filesystem::path>&)> revealFiles;
        // Shows a lantern wherever it lies (the strip, the basket, floating).
        std::function<void(const LanternID&)> reveal;
        // A drag's producers (its smart drop begun where it applies), the pointer as it moves,
        // and the drag's end.
        std::function<std::vector<LanternDragData::Producer>(const std::vector<Lantern>&, bool beautified)>
            dragWriters;
        std::function<void(QPoint)> dragMoved;
        std::function<void(const std::vector<LanternID>&, StripViewDelegate::DragOutcome, QPoint)> finishDrag;
    };

    explicit RiverFeature(Context context);
    ~RiverFeature() override;

    void start() override;
    void stripUpdated(const StripUpdate& update) override;
    // "River…" while the river holds a capture or is on; owned by `parent`.
    QAction* statusItem(QObject* parent) override;

    // Newest first, as the store lists them; the open window's model shares it.
    LanternList lanterns;
    std::vector<LanternID> dragging;
    std::optional<std::string> askedQuery;
    // Raised to cancel the answer on its way; a new question gets a new flag.
    std::shared_ptr<std::atomic<bool>> askCancelled;

    RiverWindowController* window() const { return window_.get(); }
    // Opens the window (while locked only after the owner confirmed), selected and scrolled to this
    // lantern when it is on the river, its search dropped when that hides it.
    void show(const std::optional<LanternID>& lantern);
    // Forgets the window once its close has run its course, and abandons the question.
    void closeWindow();
    // The river's list read again on a worker, then an open window brought up to date: neither
    // the start nor a change of the river copies a year of river on the main thread.
    void reload();
    // The open window's model follows the river, its settings and its search.
    void refresh();

    // The open window's matches from its field and tag chip (the date words read when smart titles
    // are on); a sealed private capture is found by its file name only. A worker walks the river
    // newest first, a stretch at a time, until a page of matches is found or the river ends, and
    // hands each stretch's matches over as it goes; the window asks for the next page as it
    // scrolls near the end of what it shows. Each key's answer is shown unless a newer key's is in.
    void search();
    // The next page of matches, asked by the window scrolled near the end of its cards.
    void moreMatches();
    // How many matches a walk of the search looks for before it stops until asked again.
    static constexpr std::size_t matchesPage = 200;
    // A key of the search has not been answered yet.
    bool searchPending() const { return answeredSearch_ != newestSearch_->load(); }

    // What the user does in the window. A click: Ctrl toggles the card, Shift selects the range
    // from the first selected card, a plain click selects it alone.
    void click(const LanternID& id, Qt::KeyboardModifiers modifiers);
    std::shared_ptr<QMenu> menu(const LanternID& id);
    // The window's keys; false for a key it leaves to the window.
    bool windowKey(const QKeyEvent& event);
    std::vector<LanternDragData::Producer> dragWriters(const LanternID& id, bool beautified);
    void finishDrag(Qt::DropAction action, QPoint point);
    void preview(const std::vector<LanternID>& ids);
    void copy(const std::vector<LanternID>& ids);
    void showInFolder(const std::vector<LanternID>& ids);
    void trash(const std::vector<LanternID>& ids);

    // As the application ends: the cards' pictures still being made are waited for, and no card
    // waits for one any more.
    void stopPictures();

  private:
    void setLanterns(LanternList lanterns);
    void letGoOf(LanternList lanterns);
    RiverWindowController& makeWindow();
    void connectHooks(RiverModel& model);
    // The search with this ticket looks for nothing: every capture shows.
    void showWhole(std::uint64_t ticket);
    // Asks a worker to walk the search from that place until `wanted` more matches are found.
    void walk(std::uint64_t ticket, LanternFinder::Query query,
              std::shared_ptr<LanternFinder::FoldedList> candidates, std::size_t from, std::size_t wanted,
              std::chrono::steady_clock::time_point askedAt);
    // One stretch of a walk: the matches among the candidates [from, next), and whether it stopped.
    void applyStretch(std::uint64_t ticket, const LanternFinder::Query& query,
                      const std::shared_ptr<LanternFinder::FoldedList>& candidates, std::size_t from,
                      std::size_t next, bool stopped, std::unordered_set<LanternID> matches,
                      std::chrono::steady_clock::time_point askedAt);
    // A question typed in the window's field; other text does nothing.
    void ask(const std::string& text);
    // Shows the answer when it answers the question asked last; an older one is dropped.
    void applyAnswer(const AskCard& card, const std::string& question, RiverModel& model);
    // A card's picture, made on a worker, the card asked for last first: the thumbnail, veiled as
    // the privacy screen says. A card gone before it came drops it.
    void picture(const Lantern& lantern, std::function<void(std::optional<RiverPicture>)> ready);
    void dropPicture(const LanternID& id);
    static std::string pictureKey(const LanternID& id, VeilLevel level);
    // The open preview follows the selection.
    void syncPreview();
    // Asks the owner, with `then` to run once confirmed, when any lantern is sealed; whether it asked.
    bool authenticateIfSealed(const std::vector<Lantern>& lanterns, std::function<void()> then);
    // The window's lanterns with these ids, in their order; ids it does not hold are skipped.
    std::vector<Lantern> lookup(const std::vector<LanternID>& ids) const;
    // The selected ids the window shows, in display order.
    std::vector<LanternID> selectedIDs() const;

    Context context_;
    // Counts the list's reads, so a list read on a worker never replaces one read after it.
    std::uint64_t reads_ = 0;
    // The newest search key, read by the worker before it asks the indexes.
    std::shared_ptr<std::atomic<std::uint64_t>> newestSearch_ =
        std::make_shared<std::atomic<std::uint64_t>>(0);
    std::uint64_t answeredSearch_ = 0;
    // The lanterns as the search reads them, shared with the worker that asks the indexes.
    std::shared_ptr<LanternFinder::FoldedList> candidates_;
    // The walk whose matches the window shows: its key, what it looks for, the list it walks and
    // how far down it the indexes were asked; whether a worker is walking it now.
    struct Walk {
        std::uint64_t ticket = 0;
        LanternFinder::Query query;
        std::shared_ptr<LanternFinder::FoldedList> candidates;
        std::size_t next = 0;
        bool walking = false;
    };
    Walk walk_;
    // The cards' pictures, and the card waiting for each (by lantern and veil); they go after the
    // window, whose cards drop what they wait for as they go.
    std::unique_ptr<PictureQueue> pictureQueue_;
    std::unordered_map<std::string, std::function<void(std::optional<RiverPicture>)>> pictureWaiters_;
    std::unique_ptr<RiverWindowController> window_;
};

} // namespace orvane
