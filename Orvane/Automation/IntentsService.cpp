/*
 * Answers calls on the session bus by running the matching method of intents_ and turning what it
 * throws into D-Bus errors. Short intents run whole inside answer(). Those that read text, search
 * or combine are split when the call came over the bus: the first half looks at the hub on the
 * calling thread and may refuse at once, the second runs on a worker and its reply is sent later.
 * Called directly within the process, they run both halves in place and return the result.
 */
#include "Orvane/Automation/IntentsService.h"

#include "Orvane/Automation/OrvaneIntentError.h"
#include "Orvane/Settings/QuietModes.h"
#include "Orvane/Tools/BackgroundWork.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QPointer>

#include <exception>
#include <functional>
#include <optional>

namespace orvane {

namespace {

QString errorName(OrvaneIntentError::Kind kind) {
    switch (kind) {
    case OrvaneIntentError::Kind::notRunning: return "app.orvane.Orvane.Error.NotRunning";
    case OrvaneIntentError::Kind::nothingOnStrip: return "app.orvane.Orvane.Error.NothingOnStrip";
    case OrvaneIntentError::Kind::locked: return "app.orvane.Orvane.Error.Locked";
    case OrvaneIntentError::Kind::privateCapture: return "app.orvane.Orvane.Error.Private";
    }
    // Reached only by a value outside the enumerators, since every case above returns.
    return "app.orvane.Orvane.Error.Failed";
}

QString path(const std::filesystem::path& file) { return QString::fromStdString(file.string()); }

// The answer to a request the body makes, or the error it throws, as `answer` sends them.
QDBusMessage replyTo(const QDBusMessage& request, const std::function<QString()>& body) {
    // The intent's own error derives from std::exception, so it has to be caught first; the other
    // way round its kind would be lost and every refusal would answer Failed.
    try {
        return request.createReply(body());
    } catch (const OrvaneIntentError& error) {
        return request.createErrorReply(errorName(error.kind()), QString::fromStdString(error.what()));
    } catch (const std::exception& error) {
        return request.createErrorReply("app.orvane.Orvane.Error.Failed", QString::fromStdString(error.what()));
    }
}

} // namespace

IntentsService::IntentsService(OrvaneIntents intents, QObject* parent) : QObject(parent), intents_(std::move(intents)) {}

bool IntentsService::registerOnSessionBus() {
    auto bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) return false;
    // The object is exported before the name is claimed, so a caller that sees the name on the bus
    // finds the object behind it.
    if (!bus.registerObject(objectPath, this, QDBusConnection::ExportAllSlots)) return false;
    return bus.registerService(busName);
}

// Runs the body and returns its result. When it throws, a bus caller gets the error reply, which
// also keeps Qt from sending the returned value as a second answer; a direct caller gets only the
// default value.
template <class Body> auto IntentsService::answer(Body body) -> decltype(body()) {
    using Result = decltype(body());
    try {
        return body();
    } catch (const OrvaneIntentError& error) {
        if (calledFromDBus()) sendErrorReply(errorName(error.kind()), QString::fromStdString(error.what()));
    } catch (const std::exception& error) {
        if (calledFromDBus()) sendErrorReply("app.orvane.Orvane.Error.Failed", QString::fromStdString(error.what()));
    }
    if constexpr (!std::is_void_v<Result>) return Result{};
}

void IntentsService::ToggleStrip() { answer([&] { intents_.toggleStrip(); }); }

QString IntentsService::GetLatestCapture() { return answer([&] { return path(intents_.latestCapture()); }); }

void IntentsService::PinLatestCapture() { answer([&] { intents_.pinLatest(); }); }

QString IntentsService::GetTextFromLatestCapture() {
    if (!calledFromDBus()) return answer([&] { return QString::fromStdString(intents_.recognizeLatestText()); });
    std::function<std::string()> read;
    answer([&] { read = intents_.latestTextReading(); });
    // Still empty means that latestTextReading threw and answer() has already sent the error;
    // going on would reply to the same request twice.
    if (!read) return {};
    // Reading an image takes a while: the answer follows from a worker, and the application
    // goes on meanwhile.
    setDelayedReply(true);
    // The request and the connection are copied here because QDBusContext offers them only during
    // the call, while the worker outlives it.
    runInBackground([read, request = message(), bus = connection()]() mutable {
        QDBusMessage reply;
        try {
            reply = request.createReply(QString::fromStdString(read()));
        } catch (const std::exception& error) {
            // Refusals such as locked or private were answered by the first half, so what fails
            // here is the reading itself.
            reply = request.createErrorReply("app.orvane.Orvane.Error.Failed", QString::fromStdString(error.what()));
        }
        bus.send(reply);
    });
    return {};
}

QStringList IntentsService::FindCapturesWithText(const QString& text) {
    const auto files = [](const std::vector<std::filesystem::path>& found) {
        QStringList out;
        for (const auto& file : found) out << path(file);
        return out;
    };
    if (!calledFromDBus()) return answer([&] { return files(intents_.findCaptures(text.toStdString())); });
    std::function<std::vector<std::filesystem::path>()> search;
    // Takes the lists from the hub on this thread; the worker then runs the query without touching
    // the hub.
    answer([&] { search = intents_.captureSearch(text.toStdString()); });
    if (!search) return {};
    // A year of read captures takes the full-text query a good part of a second: it runs on a
    // worker, and the intents asked meanwhile are answered.
    setDelayedReply(true);
    runInBackground([search, files, request = message(), bus = connection()]() mutable {
        QDBusMessage reply;
        try {
            reply = request.createReply(files(search()));
        } catch (const std::exception& error) {
            reply = request.createErrorReply("app.orvane.Orvane.Error.Failed", QString::fromStdString(error.what()));
        }
        bus.send(reply);
    });
    return {};
}

// A count outside 2 to 20 is not refused: latestCombination brings it into range, so 1 asks for 2
// images and 50 for 20.
QString IntentsService::CombineLatestCaptures(int count) {
    if (!calledFromDBus()) return answer([&] { return path(intents_.combineLatest(count)); });
    std::function<std::filesystem::path()> write;
    answer([&] { write = intents_.latestCombination(count); });
    if (!write) return {};
    // Two large captures take seconds to read, join and write: that happens on a worker, and only
    // the new capture is hung back here, so the application goes on meanwhile.
    setDelayedReply(true);
    // The service may be gone by the time the file is written. The worker only passes this pointer
    // along; it is tested and followed in the queued call.
    QPointer<IntentsService> self(this);
    runInBackground([self, write, request = message(), bus = connection()] {
        std::optional<std::filesystem::path> file;
        // When nothing could be combined or written, this is the error the caller gets.
        const QDBusMessage failure = replyTo(request, [&] {
            // Set only when write() returns, so an empty file later means that failure holds an
            // error; after a success that reply is dropped unsent.
            file = write();
            return QString();
        });
        // Hanging the capture touches the hub, which belongs to the main thread, so this step is
        // queued to the application object's thread.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [self, file, failure, request, bus]() mutable {
                if (!file) {
                    bus.send(failure);
                    return;
                }
                bus.send(replyTo(request, [&] {
                    if (!self) throw OrvaneIntentError(OrvaneIntentError::Kind::notRunning);
                    self->intents_.hangCombined(*file);
                    return path(*file);
                }));
            },
            Qt::QueuedConnection);
    });
    return {};
}

QString IntentsService::SetFocusFilter(bool quietStrip, bool pauseClipboard) {
    // The text is built only after the wishes were applied, so a refusal while starting answers
    // the error instead of a subtitle.
    return answer([&] {
        intents_.setFocusFilter(quietStrip, pauseClipboard);
        return OrvaneFocusFilter{quietStrip, pauseClipboard}.subtitle();
    });
}

} // namespace orvane
