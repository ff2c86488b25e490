#pragma once
#include <array>
#include <cstddef>
#include <functional>
#include <memory>

class QThreadPool;

namespace orvane {

// The hub's worker threads, a pool for each kind of work, so a kind that can wait for seconds (a
// language model's answer, a keyring that prompts, another application's accessibility tree) never
// holds up another: the strip's updates wait on the thumbnail pool alone. Each kind runs one job
// at a time, in the order started; its callers already hand it one job per batch or per capture.
// Main thread only; the jobs run on their pool's thread.
class WorkPools final {
public:
    enum class Kind : std::size_t {
        // What the strip's updates wait for.
        thumbnails,
        // Pictures at full or near-full size for a paste or a floating lantern: a big photo takes
        // a second or more to decode and encode, which the strip's updates must not queue behind.
        largePictures,
        // A title or description from the language model (answers may take minutes).
        languageModel,
        // Opening the sealed copied-text history: the keyring may prompt.
        keyring,
        // Where a capture was taken: the browser's page or the window's accessibility tree.
        windowContext,
        // Changes of the desktop-search items, in the order they were asked.
        desktopSearch,
        // Veil pictures, asked for by what the user sees.
        veils,
        // The river brought in at start, then its list read after it and after every change of the
        // river, one after another.
        riverList,
        // The capture rules' list, read and saved in the order of its changes, and the rules tested
        // on a capture's read text.
        rules,
        // Copies of captures into the folders rules name.
        ruleCopies,
        // Sentence vectors of analysed images ("mellix.embedding"), one after another, at low
        // priority: a catch-up of a year of captures must not take the machine from the user.
        embedding,
        // Questions asked of the captures: retrieval, the model's answer and the sources' pictures.
        ask,
        // The searches of the strip, the basket and the river, one key after another.
        search,
        // Sync passes and pushes to the cloud folder, one after another.
        cloud,
        // The search for sensitive text in an image opened in the editor.
        editorStudio,
        // The brand kit's looks drawn for a copy or a drag, its pictures copied in and pruned.
        brandKit,
        // The insights of analysed images read for labels, and the files made from them (tables
        // saved as CSV, calendar events).
        insights,
        // The store's saves of a burst's captures, one batch after another.
        intake,
        // Copied texts recorded into the history, in the order copied: a copy of a megabyte is
        // trimmed, keyed and written in tens of milliseconds.
        copiedTexts,
        // Captures let go of for good with their files, one batch after another: the wipe, the
        // emptied basket, the private captures' burn (thousands of files take seconds to trash).
        removals,
        // Stopping capture sources and clearing what gone lanterns left, below everything else.
        housekeeping,
    };

    WorkPools();
    // Waits for every job: jobs use what the application's environment owns.
    ~WorkPools();
    WorkPools(const WorkPools&) = delete;
    WorkPools& operator=(const WorkPools&) = delete;

    void start(Kind kind, std::function<void()> job);
    // Returns once no job of any kind runs or waits.
    void waitForDone();

private:
    static constexpr std::size_t kindCount = static_cast<std::size_t>(Kind::housekeeping) + 1;
    std::array<std::unique_ptr<QThreadPool>, kindCount> pools_;
};

} // namespace orvane
