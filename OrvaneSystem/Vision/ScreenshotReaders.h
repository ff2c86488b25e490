#pragma once
#include "OrvaneCore/Analysis/LanternAnalysis.h"
#include "OrvaneCore/Model/LanternID.h"

#include <sys/types.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <mutex>
#include <string>
#include <vector>

namespace orvane {

// Reads screenshots in reader processes (`orvane-reader`), one per analysis in flight, so the text
// and code engines never come into the application: their libraries and what they leave in the heap
// end with the reader when reading stops, and an engine that crashes or hangs on a hostile image takes
// only its reader down. Readers start on demand and stay, warm, while work comes; closeIdle() ends them.
// analyze() may be called from any thread, and from several at once.
class ScreenshotReaders {
public:
    // Far longer than any page takes, its engines' start included.
    static constexpr std::chrono::milliseconds defaultAnswerTime = std::chrono::seconds(90);
    // How long a reader told to end has before it is killed.
    static constexpr std::chrono::milliseconds endingTime = std::chrono::seconds(2);

    explicit ScreenshotReaders(std::filesystem::path program,
                               std::chrono::milliseconds answerTime = defaultAnswerTime);
    // Ends every reader; none may be reading then.
    ~ScreenshotReaders();
    ScreenshotReaders(const ScreenshotReaders&) = delete;
    ScreenshotReaders& operator=(const ScreenshotReaders&) = delete;

    // As VisionAnalyzer::analyze with at most `textEngines` engines in the reader, and throws
    // VisionAnalyzerError as it does; also when no reader can be started, or the reader dies, answers
    // nonsense or takes longer than the answer time (then it is killed, and the next analysis starts
    // another).
    LanternAnalysis analyze(const std::filesystem::path& file, const LanternID& id, int maxPixelSize, int textEngines);

    // Closes the input of the readers not reading now, which then end; they are waited for (and
    // killed after `endingTime`) off the calling thread. A reader still reading ends once it is done.
    void closeIdle();

    // Reader processes alive, reading or waiting.
    int running() const;

private:
    struct Reader {
        pid_t pid = -1;
        int channel = -1;
        std::uint64_t generation = 0;
    };

    Reader start();
    // Takes a waiting reader still alive, or starts one.
    Reader take();
    void giveBack(Reader reader);
    static void kill(Reader& reader);

    const std::filesystem::path program_;
    const std::chrono::milliseconds answerTime_;
    mutable std::mutex mutex_;
    std::vector<Reader> waiting_;
    int reading_ = 0;
    // Moved on by closeIdle: a reader taken before it ends when given back.
    std::uint64_t generation_ = 0;
    bool toldUnavailable_ = false;
};

} // namespace orvane
