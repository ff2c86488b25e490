/*
 * Translates lines by piping them through one Apertium process and matching its output back to
 * them. A call to translate picks an installed mode, ends any earlier run, starts the process and
 * returns; the event loop later delivers the exit, whose handler decodes and merges the output.
 * The run in progress lives in pending_, and once it is there, its success, failure or cancelling
 * goes through finish. Destroying the translator ends a run without calling its completion.
 */
#include "OrvaneSystem/Assistant/LineTranslator.h"

#include "OrvaneCore/Analysis/ApertiumPairs.h"
#include "OrvaneCore/Analysis/ApertiumStream.h"
#include "OrvaneSystem/Assistant/LanguageDetector.h"

#include <QProcess>
#include <QStandardPaths>

#include <algorithm>

#include <signal.h>
#include <unistd.h>

namespace orvane {

using LineTranslation::Error;

struct LineTranslator::Pending {
    std::unique_ptr<QProcess, void (*)(QProcess*)> process{nullptr, [](QProcess* p) {
                                                               // Disconnected first because waitForFinished below
                                                               // can emit finished, which must not reach the
                                                               // handlers of a run that is being torn down.
                                                               p->disconnect();
                                                               // Apertium is a script that runs a
                                                               // pipeline of programs: the whole
                                                               // group goes, not the script alone.
                                                               if (const qint64 pid = p->processId(); pid > 0)
                                                                   ::kill(-pid_t(pid), SIGKILL);
                                                               p->kill();
                                                               // Killed, it ends at once: reaped now.
                                                               p->waitForFinished(200);
                                                               // It may be inside its own signal.
                                                               p->deleteLater();
                                                           }};
    std::vector<std::string> lines;
    Completion done;
};

LineTranslator::LineTranslator(std::filesystem::path dataFolder, std::filesystem::path program)
    : dataFolder_(std::move(dataFolder)), program_(std::move(program)) {}

LineTranslator::~LineTranslator() { pending_.reset(); }

namespace {

std::vector<ApertiumPairs::Pair> installedPairs(const std::filesystem::path& dataFolder) {
    std::vector<ApertiumPairs::Pair> pairs;
    std::error_code error;
    // A missing folder only sets the error code and gives an empty range, so it counts as having
    // no pairs.
    for (const auto& entry : std::filesystem::directory_iterator(dataFolder / "modes", error)) {
        if (entry.path().extension() != ".mode") continue;
        if (auto pair = ApertiumPairs::pair(entry.path().stem().string())) pairs.push_back(std::move(*pair));
    }
    // Directory iteration has no specified order; sorting by mode gives the pair lookups the same
    // order on each call.
    std::sort(pairs.begin(), pairs.end(), [](const auto& a, const auto& b) { return a.mode < b.mode; });
    return pairs;
}

std::string joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const auto& line : lines) text += line + "\n";
    return text;
}

} // namespace

std::vector<std::string> LineTranslator::supportedLanguageCodes() const {
    // Installed pairs are of no use without the program, so a program that cannot be found means
    // no languages.
    if (QStandardPaths::findExecutable(QString::fromStdString(program_.string())).isEmpty()) return {};
    return ApertiumPairs::targets(installedPairs(dataFolder_));
}

void LineTranslator::translate(const std::vector<std::string>& lines, const std::optional<std::string>& source,
                               const std::string& target, Completion done) {
    if (lines.empty()) return done({}, std::nullopt);
    const QString program = QStandardPaths::findExecutable(QString::fromStdString(program_.string()));
    const auto pairs = installedPairs(dataFolder_);
    const auto from = source ? source : LanguageDetector::certainLanguage(joined(lines));
    // A known or detected source needs a pair for exactly that source and target. Only when
    // detection gives nothing does the target alone choose the pair.
    const auto pair = from ? ApertiumPairs::find(pairs, *from, target) : ApertiumPairs::onlyPairInto(pairs, target);
    if (program.isEmpty() || !pair) return done({}, Error::unsupportedPair);

    // Placed after the checks above, so that a request which cannot be met leaves the running
    // translation alone, and before the new run is stored, so that finish reports to the earlier
    // caller.
    finish({}, Error::cancelled);
    auto pending = std::make_unique<Pending>();
    pending->process.reset(new QProcess);
    pending->lines = lines;
    pending->done = std::move(done);
    QProcess* process = pending->process.get();
    QObject::connect(process, &QProcess::finished, process, [this, process](int code, QProcess::ExitStatus status) {
        if (status != QProcess::NormalExit || code != 0) return finish({}, Error::failed);
        const QByteArray output = process->readAllStandardOutput();
        // This reference points into pending_, so the merge must be done before finish destroys
        // it; the translated lines are then moved out as a separate vector.
        const auto& lines = pending_->lines;
        try {
            auto translated = LineTranslation::merge(
                lines, ApertiumStream::decode(std::string_view(output.constData(), std::size_t(output.size())),
                                              lines.size()));
            finish(std::move(translated), std::nullopt);
        } catch (const LineTranslation::LineTranslationError& error) {
            finish({}, error.kind());
        }
    });
    QObject::connect(process, &QProcess::errorOccurred, process, [this](QProcess::ProcessError error) {
        // QProcess emits no finished signal when the program fails to start, so that case is
        // reported here. A crash also emits finished and is handled there; reacting to it here as
        // well would be redundant.
        if (error == QProcess::FailedToStart) finish({}, Error::failed);
    });
    // Stored before start, which may emit errorOccurred right away: finish ignores calls while
    // pending_ is empty, and the failure would go unreported.
    pending_ = std::move(pending);
    // Its own process group, so that a cancel can end every program of its pipeline.
    process->setChildProcessModifier([] { ::setpgid(0, 0); });
    // -z: each NUL-ended segment on its own; -f none: the stream is already in Apertium's format;
    // -u: unknown words without their marks.
    process->start(program, {"-d", QString::fromStdString(dataFolder_.string()), "-z", "-f", "none", "-u",
                             QString::fromStdString(pair->mode)});
    const std::string stream = ApertiumStream::encode(lines);
    process->write(stream.data(), qint64(stream.size()));
    // The channel closes only after the buffered data is written; the end of input then tells the
    // pipeline that no more segments follow.
    process->closeWriteChannel();
}

void LineTranslator::cancel() { finish({}, Error::cancelled); }

void LineTranslator::finish(std::vector<std::string> lines, std::optional<LineTranslation::Error> error) {
    if (!pending_) return;
    // The completion is taken out and pending_ emptied before the call, so the callback may itself
    // start a new translation or cancel without touching the run that has just ended.
    const Completion done = std::move(pending_->done);
    pending_.reset();
    if (done) done(std::move(lines), error);
}

} // namespace orvane
