// orvane-reader: reads screenshots for the application that started it, one request at a time on
// its standard input, each answer on its standard output, until its input ends; or, started with
// --picture, makes one thumbnail (PictureProcess). The text and code
// engines live here rather than in the application, so what they hold goes when reading stops.
#include "OrvaneSystem/Thumbnails/PictureProcess.h"
#include "OrvaneSystem/Vision/FaceDetector.h"
#include "OrvaneSystem/Vision/ReaderMessages.h"
#include "OrvaneSystem/Vision/ReadingPriority.h"
#include "OrvaneSystem/Vision/VisionAnalyzer.h"

#include <fcntl.h>
#include <malloc.h>
#include <poll.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string_view>

using namespace orvane;

namespace {

// How long the next page may be waited for with the face cascade kept, and then with the text
// engines: a burst's pages follow one another within these, and a reader the application keeps for
// the next burst holds little more than its libraries while it waits.
constexpr std::chrono::milliseconds cascadeKeptIdle = std::chrono::seconds(1);
constexpr std::chrono::milliseconds enginesKeptIdle = std::chrono::seconds(20);

std::chrono::milliseconds enginesKept() {
    // The tests shorten it.
    if (const char* idle = std::getenv("ORVANE_READER_ENGINE_IDLE_MS"); idle && std::atoi(idle) > 0)
        return std::chrono::milliseconds(std::atoi(idle));
    return enginesKeptIdle;
}

void lowerPriority() {
    errno = 0;
    const int application = ::getpriority(PRIO_PROCESS, static_cast<id_t>(::getppid()));
    if (application == -1 && errno != 0) return;
    // Before any thread starts, so the engines' threads have it too.
    ::setpriority(PRIO_PROCESS, 0, readingNiceness(application));
}

std::string answer(const std::string& message) {
    const auto request = ReaderMessages::decodeRequest(message);
    if (!request)
        return ReaderMessages::encodeFailure(VisionAnalyzerErrorKind::textRecognitionFailed,
                                             "The screenshot reader could not understand the request.");
    try {
        const VisionAnalyzer analyzer{request->maxPixelSize, request->textEngines};
        return ReaderMessages::encodeAnalysis(analyzer.analyze(request->file, request->lanternID));
    } catch (const VisionAnalyzerError& error) {
        return ReaderMessages::encodeFailure(error.kind(), error.what());
    } catch (const std::exception& error) {
        return ReaderMessages::encodeFailure(VisionAnalyzerErrorKind::textRecognitionFailed, error.what());
    }
}

// A hostile image can make a decoder ask for gigabytes before anything looks at what the file
// holds: past this ceiling the allocation fails in the reader, and the page fails with it, rather
// than the machine's memory going to one picture. Pages and engines take a small part of it.
void limitAddressSpace() {
#ifndef ORVANE_SANITIZED
    // (The address checker reserves its shadow memory as address space: its builds go without.)
    constexpr rlim_t ceiling = rlim_t(4) << 30;
    const rlimit limit{ceiling, ceiling};
    ::setrlimit(RLIMIT_AS, &limit);
#endif
}

// Whether a request (or the end of the input) comes within `wait`.
bool requestWithin(int requests, std::chrono::milliseconds wait) {
    pollfd entry{requests, POLLIN, 0};
    int ready;
    do ready = ::poll(&entry, 1, static_cast<int>(wait.count()));
    while (ready < 0 && errno == EINTR);
    return ready != 0;
}

} // namespace

int main(int argc, char** argv) {
    // One picture of a file another program wrote, for the application's thumbnails, under the
    // same ceiling as the reading.
    if (argc == 4 && std::string_view(argv[1]) == "--picture") {
        limitAddressSpace();
        const int status = PictureProcess::serve(argv[3], std::atoi(argv[2]), STDOUT_FILENO);
        std::_Exit(status);
    }
    // The requests and answers keep the channel to themselves: what a library prints goes to the
    // error output, and nothing else reads the requests.
    const int requests = ::fcntl(STDIN_FILENO, F_DUPFD_CLOEXEC, STDERR_FILENO + 1);
    const int answers = ::fcntl(STDOUT_FILENO, F_DUPFD_CLOEXEC, STDERR_FILENO + 1);
    if (requests < 0 || answers < 0) return 1;
    ::dup2(STDERR_FILENO, STDOUT_FILENO);
    if (const int nothing = ::open("/dev/null", O_RDONLY | O_CLOEXEC); nothing >= 0) ::dup2(nothing, STDIN_FILENO);
    lowerPriority();
    limitAddressSpace();
    VisionAnalyzer::readOnFewThreads();

    for (;;) {
        // The face cascade keeps the integral images of the page it searched (some 35 MiB) until it
        // goes, and takes a while to parse again: kept while pages follow one another, let go once
        // none comes. The text engines (some 45 MiB each) take longer to load, and wait longer.
        if (!requestWithin(requests, cascadeKeptIdle)) {
            FaceDetector::releaseCascades();
            ::malloc_trim(0);
            if (!requestWithin(requests, enginesKept())) VisionAnalyzer::releaseEngines();
        }
        const auto message = ReaderMessages::readMessage(requests);
        if (!message) break;
        const std::string reply = answer(*message);
        // The page's copies and the engine's work go back before the next page.
        ::malloc_trim(0);
        if (!ReaderMessages::writeMessage(answers, reply)) break;
    }
    // At once: the engines' threads and libraries have nothing to tidy that the system does not.
    std::fflush(nullptr);
    std::_Exit(0);
}
