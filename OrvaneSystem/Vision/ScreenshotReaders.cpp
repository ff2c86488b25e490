/*
 * Keeps a set of reader processes and trades one request for one answer with a reader per
 * analysis, over a socket pair. analyze() takes a waiting reader or spawns one, sends and receives
 * under a single deadline, then gives the reader back or kills and reaps it. The mutex guards the
 * waiting list, the counts and the generation, and is not held while a process is spawned, talked
 * to or waited for. Each successful take() must be matched by one decrement of `reading_`, in
 * giveBack() or in analyze()'s `lost`.
 */
#include "OrvaneSystem/Vision/ScreenshotReaders.h"

#include "OrvaneSystem/Log/AppLog.h"
#include "OrvaneSystem/Vision/ReaderMessages.h"
#include "OrvaneSystem/Vision/VisionAnalyzer.h"

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <thread>
#include <utility>

extern char** environ;

namespace orvane {

namespace fs = std::filesystem;
using SteadyClock = std::chrono::steady_clock;

namespace {

// A failure the reader reported: the analyzer's own kind and words, as it gave them.
class ReportedFailure final : public VisionAnalyzerError {
public:
    ReportedFailure(VisionAnalyzerErrorKind kind, std::string message)
        : VisionAnalyzerError(kind), message_(std::move(message)) {}
    const char* what() const noexcept override { return message_.c_str(); }

private:
    std::string message_;
};

VisionAnalyzerError readerFailure(const std::string& why) {
    return VisionAnalyzerError(VisionAnalyzerErrorKind::textRecognitionFailed, "the screenshot reader " + why);
}

// `done` means every byte moved; `ended` that the other side closed or the socket failed;
// `timedOut` that the deadline passed. After the last two the channel may stand in the middle of a
// message, so analyze() does not use that reader again.
enum class Transfer { done, ended, timedOut };

// Waits for the channel until the deadline; false when it passed.
bool await(int channel, short events, SteadyClock::time_point deadline) {
    for (;;) {
        // The cast drops fractions, so less than a millisecond left counts as passed.
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - SteadyClock::now()).count();
        if (left <= 0) return false;
        pollfd entry{channel, events, 0};
        // The cap keeps the count within int; the loop then works out the rest anew. With 90 s
        // left it polls for 60 s, then for the remaining 30 s.
        const int ready = ::poll(&entry, 1, static_cast<int>(std::min<long long>(left, 60'000)));
        if (ready > 0) return true;
        if (ready < 0 && errno != EINTR) return true; // the next call says what is wrong
    }
}

// Sends first and waits only when the socket's buffer is full, so the deadline is not looked at
// while bytes still fit.
Transfer sendAll(int channel, std::string_view data, SteadyClock::time_point deadline) {
    while (!data.empty()) {
        // Never SIGPIPE: a reader that died must not take the application with it.
        const ssize_t put = ::send(channel, data.data(), data.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
        if (put > 0) {
            data.remove_prefix(static_cast<std::size_t>(put));
        } else if (put < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            if (!await(channel, POLLOUT, deadline)) return Transfer::timedOut;
        } else if (!(put < 0 && errno == EINTR)) {
            return Transfer::ended;
        }
    }
    return Transfer::done;
}

// A size of 0 is done without touching the channel. A recv of 0 bytes means the reader closed its
// end, and falls through to `ended`.
Transfer receiveAll(int channel, char* data, std::size_t size, SteadyClock::time_point deadline) {
    while (size > 0) {
        const ssize_t got = ::recv(channel, data, size, MSG_DONTWAIT);
        if (got > 0) {
            data += got;
            size -= static_cast<std::size_t>(got);
        } else if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            if (!await(channel, POLLIN, deadline)) return Transfer::timedOut;
        } else if (!(got < 0 && errno == EINTR)) {
            return Transfer::ended;
        }
    }
    return Transfer::done;
}

// Gives the wait status, or -1 when there is none: with WNOHANG while the process still runs, or
// when waitpid fails.
int reap(pid_t pid, int options) {
    int status = 0;
    pid_t done;
    do done = ::waitpid(pid, &status, options);
    while (done < 0 && errno == EINTR);
    return done == pid ? status : -1;
}

// Readers told to end (their input closed) have `endingTime` to do so, then are killed; waited
// for on a thread of their own so the caller (the main thread, as reading stops) never waits.
void endReaders(std::vector<pid_t> pids) {
    if (pids.empty()) return;
    // The thread owns the pids and uses nothing of the ScreenshotReaders object, which may be
    // destroyed before it finishes.
    std::thread([pids = std::move(pids)]() mutable {
        const auto deadline = SteadyClock::now() + ScreenshotReaders::endingTime;
        while (!pids.empty() && SteadyClock::now() < deadline) {
            std::erase_if(pids, [](pid_t pid) { return reap(pid, WNOHANG) != -1; });
            if (!pids.empty()) std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        for (pid_t pid : pids) {
            ::kill(pid, SIGKILL);
            // Waits without WNOHANG, since a killed process stays a zombie until it is reaped.
            reap(pid, 0);
        }
    }).detach();
}

// 90000 ms reads "90 s", while 1500 ms stays "1500 ms" rather than being rounded.
std::string seconds(std::chrono::milliseconds time) {
    const auto count = time.count();
    return count % 1000 == 0 ? std::to_string(count / 1000) + " s" : std::to_string(count) + " ms";
}

} // namespace

ScreenshotReaders::ScreenshotReaders(fs::path program, std::chrono::milliseconds answerTime)
    : program_(std::move(program)), answerTime_(answerTime) {}

ScreenshotReaders::~ScreenshotReaders() { closeIdle(); }

int ScreenshotReaders::running() const {
    std::lock_guard lock(mutex_);
    // `reading_` goes up in take() before the spawn, so a reader still being started is counted
    // too.
    return static_cast<int>(waiting_.size()) + reading_;
}

ScreenshotReaders::Reader ScreenshotReaders::start() {
    // Only the program beside the application: never one found through the current folder.
    if (!program_.is_absolute()) {
        logError("Screenshots cannot be read: the screenshot reader's place is unknown");
        throw readerFailure("cannot be found");
    }
    int channels[2];
    // Close-on-exec keeps both ends out of other programs the application starts: a stray copy of
    // our end would keep the reader from seeing its input close. The dup2 copies in the reader do
    // not carry the flag.
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, channels) != 0)
        throw readerFailure(std::string("cannot be started: ") + std::strerror(errno));
    // The reader's input and output are its end of the channel, and nothing else of ours is open in it.
    posix_spawn_file_actions_t actions;
    ::posix_spawn_file_actions_init(&actions);
    ::posix_spawn_file_actions_adddup2(&actions, channels[1], STDIN_FILENO);
    ::posix_spawn_file_actions_adddup2(&actions, channels[1], STDOUT_FILENO);
    ::posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
    // Signals as a fresh program has them, whatever this thread blocks or the application ignores.
    posix_spawnattr_t attributes;
    ::posix_spawnattr_init(&attributes);
    sigset_t none, defaults;
    sigemptyset(&none);
    sigemptyset(&defaults);
    for (int signal : {SIGPIPE, SIGCHLD, SIGINT, SIGTERM, SIGHUP, SIGQUIT}) sigaddset(&defaults, signal);
    ::posix_spawnattr_setsigmask(&attributes, &none);
    ::posix_spawnattr_setsigdefault(&attributes, &defaults);
    ::posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
    // Must outlive the spawn, as `arguments` points into it.
    const std::string path = program_.string();
    char* arguments[] = {const_cast<char*>(path.c_str()), nullptr};
    pid_t pid = -1;
    // posix_spawn returns the error number itself, so the message below is made from `failed` and
    // not from errno.
    const int failed = ::posix_spawn(&pid, path.c_str(), &actions, &attributes, arguments, environ);
    ::posix_spawn_file_actions_destroy(&actions);
    ::posix_spawnattr_destroy(&attributes);
    ::close(channels[1]);
    // Our copy of the reader's end is closed by now; while it was open, the reader's death would
    // not show as an end on channels[0].
    if (failed != 0) {
        ::close(channels[0]);
        const std::string why = "at " + path + " cannot be started: " + std::strerror(failed);
        bool tell = false;
        {
            std::lock_guard lock(mutex_);
            // Only the first failed spawn is logged, as the flag is not set back; every one still
            // throws.
            tell = !std::exchange(toldUnavailable_, true);
        }
        if (tell) logError("Screenshots cannot be read: " + why);
        throw readerFailure(why);
    }
    // The generation is a placeholder that take() fills in.
    return Reader{pid, channels[0], 0};
}

ScreenshotReaders::Reader ScreenshotReaders::take() {
    std::vector<Reader> gone;
    std::optional<Reader> found;
    {
        std::lock_guard lock(mutex_);
        while (!found && !waiting_.empty()) {
            // The reader given back last goes out first.
            Reader reader = waiting_.back();
            waiting_.pop_back();
            // A waiting reader has nothing to say: one whose channel can be read has ended (or
            // talks out of turn) and is not to be trusted with a page.
            pollfd entry{reader.channel, POLLIN, 0};
            // poll reports a hang-up even though only POLLIN is asked for, so 0 means both silent
            // and still connected.
            if (::poll(&entry, 1, 0) == 0)
                found = reader;
            else
                gone.push_back(reader);
        }
        // Counted under the same lock that took the reader off the list, so running() does not
        // miss it in between. If start() throws, the count is taken back below.
        ++reading_;
    }
    // Killing waits for the process to end, so it is done after the lock is released.
    for (Reader& reader : gone) kill(reader);
    // Needs no new generation: closeIdle() empties the list as it moves the number on, so a reader
    // found waiting carries the current one.
    if (found) return *found;
    try {
        Reader reader = start();
        std::lock_guard lock(mutex_);
        reader.generation = generation_;
        return reader;
    } catch (...) {
        std::lock_guard lock(mutex_);
        --reading_;
        throw;
    }
}

void ScreenshotReaders::giveBack(Reader reader) {
    {
        std::lock_guard lock(mutex_);
        --reading_;
        // A reader taken at generation 3 and returned after one closeIdle() finds 4 here, and is
        // ended instead of kept.
        if (reader.generation == generation_) {
            waiting_.push_back(reader);
            return;
        }
    }
    // Reading stopped while this one read: it ends now.
    ::close(reader.channel);
    endReaders({reader.pid});
}

// The pid stays ours until it is reaped, so the signal cannot reach another process even if the
// reader is already dead. Call it once per reader, and not after its channel is closed.
void ScreenshotReaders::kill(Reader& reader) {
    ::kill(reader.pid, SIGKILL);
    ::close(reader.channel);
    reap(reader.pid, 0);
}

void ScreenshotReaders::closeIdle() {
    std::vector<Reader> idle;
    {
        std::lock_guard lock(mutex_);
        // Both changes happen under one lock: a reader given back at the same moment is either in
        // the swapped list or meets the new generation.
        idle.swap(waiting_);
        ++generation_;
    }
    std::vector<pid_t> pids;
    for (const Reader& reader : idle) {
        // The end of its input: the reader finishes and ends.
        ::close(reader.channel);
        pids.push_back(reader.pid);
    }
    endReaders(std::move(pids));
}

LanternAnalysis ScreenshotReaders::analyze(const fs::path& file, const LanternID& id, int maxPixelSize, int textEngines) {
    Reader reader = take();
    // Ends the reader, takes it off the count and returns the error for the caller to throw. It
    // stands in place of giveBack(): exactly one of the two may run for a reader.
    const auto lost = [&](const std::string& why) {
        ::kill(reader.pid, SIGKILL);
        ::close(reader.channel);
        const int status = reap(reader.pid, 0);
        {
            std::lock_guard lock(mutex_);
            --reading_;
        }
        std::string cause;
        // SIGKILL is left out because it is normally the one just sent. A reader that had already
        // ended keeps its own status, so one that exited with 3 gives " (exit status 3)".
        if (status != -1 && WIFSIGNALED(status) && WTERMSIG(status) != SIGKILL)
            cause = " (signal " + std::to_string(WTERMSIG(status)) + ")";
        else if (status != -1 && WIFEXITED(status))
            cause = " (exit status " + std::to_string(WEXITSTATUS(status)) + ")";
        return readerFailure(why + cause);
    };
    // One deadline for request and answer together, counted from when take() has returned: time
    // spent sending is gone for the answer.
    const auto deadline = SteadyClock::now() + answerTime_;
    const std::string request = ReaderMessages::encode({file, id, maxPixelSize, textEngines});
    const Transfer sent = sendAll(reader.channel, ReaderMessages::lengthPrefix(request.size()) + request, deadline);
    if (sent == Transfer::ended) throw lost("ended before it took the request");
    if (sent == Transfer::timedOut) throw lost("took no request within " + seconds(answerTime_) + " and was stopped");

    unsigned char prefix[4];
    Transfer got = receiveAll(reader.channel, reinterpret_cast<char*>(prefix), sizeof prefix, deadline);
    std::string message;
    if (got == Transfer::done) {
        const std::uint32_t size = ReaderMessages::announcedLength(prefix);
        // Refused before the resize, so a garbage length does not become a huge allocation.
        if (size > ReaderMessages::longestMessage) throw lost("answered with something that is not an analysis");
        message.resize(size);
        got = receiveAll(reader.channel, message.data(), size, deadline);
    }
    if (got == Transfer::ended) throw lost("ended without an answer");
    if (got == Transfer::timedOut) throw lost("gave no answer within " + seconds(answerTime_) + " and was stopped");
    auto answer = ReaderMessages::decodeAnswer(message);
    // An analysis must carry the id that was asked for; another one would mean the reader is
    // answering something else.
    if (!answer || (answer->analysis && answer->analysis->lanternID != id))
        throw lost("answered with something that is not an analysis");
    // Comes before the throw below: a failure reported in a proper answer leaves the reader fit
    // for the next page.
    giveBack(reader);
    if (!answer->analysis) throw ReportedFailure(answer->errorKind, std::move(answer->errorMessage));
    return std::move(*answer->analysis);
}

} // namespace orvane
