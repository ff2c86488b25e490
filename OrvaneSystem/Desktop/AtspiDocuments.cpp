/*
 * Finds the document a process shows by walking the accessibility tree over D-Bus. A read fixes
 * its deadline, gets or remakes the named connection under a mutex, finds the applications on the
 * bus that belong to the process, and searches the active window of each until one yields a page.
 * The requests of that walk pass through one helper that checks the shared deadline, so once time
 * is up the remaining steps fall through without traffic. The mutex covers only the connection and
 * the address, not the walk, so reads on several threads can overlap.
 */
#include "OrvaneSystem/Desktop/AtspiDocuments.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QStringList>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <deque>

namespace orvane {

namespace {

constexpr const char* kAccessible = "org.a11y.atspi.Accessible";
constexpr const char* kDocument = "org.a11y.atspi.Document";
constexpr const char* kRootPath = "/org/a11y/atspi/accessible/root";
// The states are bit positions, not masks: they are shifted into place where they are tested.
constexpr unsigned kActiveState = 1;   // ATSPI_STATE_ACTIVE
constexpr unsigned kFocusedState = 12; // ATSPI_STATE_FOCUSED
constexpr unsigned kShowingState = 25; // ATSPI_STATE_SHOWING
// A document sits a few levels below its window; the walk stays small even in large trees.
constexpr int kMostNodes = 400;
// The window has depth 0; a node at depth 8 is still examined, but its children are not queued.
constexpr int kDeepest = 8;

struct Node {
    QString service;
    QString path;
};

using SteadyClock = std::chrono::steady_clock;

class Bus {
public:
    Bus(const QDBusConnection& connection, SteadyClock::time_point deadline)
        : connection_(connection), deadline_(deadline) {}

    // None once (all but a sliver of) the deadline has passed: the walk then ends at once, however
    // much is left of it.
    std::optional<QList<QVariant>> call(const Node& node, const char* interface, const char* method,
                                        const QList<QVariant>& arguments = {}) const {
        // Rounded down, so a started millisecond does not count as time left.
        const auto left = std::chrono::floor<std::chrono::milliseconds>(deadline_ - SteadyClock::now());
        if (left < AtspiDocuments::shortestRequest) return std::nullopt;
        QDBusMessage message = QDBusMessage::createMethodCall(node.service, node.path, interface, method);
        message.setArguments(arguments);
        // With 300 ms left a request waits 300 ms, with 1800 ms left it waits 500 ms, and with 40
        // ms left it is not sent at all.
        const auto timeout = std::min(left, AtspiDocuments::requestTimeout);
        const QDBusMessage reply = connection_.call(message, QDBus::Block, static_cast<int>(timeout.count()));
        // Errors and time-outs arrive as messages of another type. Replies without arguments are
        // dropped too, so callers may use front() unchecked.
        if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) return std::nullopt;
        return reply.arguments();
    }

    std::vector<Node> children(const Node& node) const {
        std::vector<Node> nodes;
        const auto reply = call(node, kAccessible, "GetChildren");
        if (!reply || !reply->front().canConvert<QDBusArgument>()) return nodes;
        // Must stay const: the const overloads of beginArray and beginStructure read from the
        // argument, the others write to it.
        const QDBusArgument list = reply->front().value<QDBusArgument>();
        // The loop takes a string and an object path out of each structure, so another layout is
        // turned away before reading starts.
        if (list.currentSignature() != "a(so)") return nodes;
        list.beginArray();
        while (!list.atEnd()) {
            QString service;
            QDBusObjectPath path;
            list.beginStructure();
            list >> service >> path;
            list.endStructure();
            nodes.push_back({service, path.path()});
        }
        list.endArray();
        return nodes;
    }

    // None when the node does not tell.
    std::optional<std::uint64_t> states(const Node& node) const {
        const auto reply = call(node, kAccessible, "GetState");
        if (!reply) return std::nullopt;
        QList<uint> words;
        if (reply->front().canConvert<QDBusArgument>())
            reply->front().value<QDBusArgument>() >> words;
        else
            words = reply->front().value<QList<uint>>();
        if (words.isEmpty()) return std::nullopt;
        // The first word holds states 0 to 31, the second those from 32 on: state 25 is bit 25 of
        // the first word. If only one word came, value(1) gives 0 and the upper half stays clear.
        return std::uint64_t(words.value(0)) | std::uint64_t(words.value(1)) << 32;
    }

    // A window that does not answer counts as inactive.
    bool isActive(const Node& node) const {
        const auto bits = states(node);
        return bits && (*bits & (1u << kActiveState)) != 0;
    }

    bool isDocument(const Node& node) const {
        const auto reply = call(node, kAccessible, "GetInterfaces");
        return reply && reply->front().toStringList().contains(kDocument);
    }

    // A failed request and a missing attribute both give the empty text, so the caller can simply
    // try the next name.
    QString attribute(const Node& node, const char* name) const {
        const auto reply = call(node, kDocument, "GetAttributeValue", {QString::fromLatin1(name)});
        return reply ? reply->front().toString() : QString();
    }

    QString name(const Node& node) const {
        const auto reply = call(node, "org.freedesktop.DBus.Properties", "Get", {QString::fromLatin1(kAccessible), QStringLiteral("Name")});
        // Properties.Get wraps its answer in a variant, which has to be opened before the text can
        // be read.
        return reply ? reply->front().value<QDBusVariant>().variant().toString() : QString();
    }

    // Asks the bus daemon, which knows the process behind a connection, so a stuck application
    // cannot delay this answer.
    std::optional<uint> processOf(const QString& service) const {
        const auto reply = call({"org.freedesktop.DBus", "/org/freedesktop/DBus"}, "org.freedesktop.DBus",
                                "GetConnectionUnixProcessID", {service});
        if (!reply) return std::nullopt;
        return reply->front().toUInt();
    }

private:
    QDBusConnection connection_;
    SteadyClock::time_point deadline_;
};

std::optional<AtspiDocuments::Page> documentOfApplication(const Bus& bus, const Node& application) {
    const auto windows = bus.children(application);
    if (windows.empty()) return std::nullopt;
    // The first window stands in when none says it is active.
    Node window = windows.front();
    for (const auto& candidate : windows)
        if (bus.isActive(candidate)) {
            window = candidate;
            break;
        }

    // A browser's window is itself a document (its own interface, "chrome://…" in Firefox), and each
    // tab's page a document inside it: the page wanted is the showing one of those, the focused one
    // first. A part that says it is not showing (a tab behind, a closed menu) is not walked into;
    // frames within the page are documents deeper still and never taken for it.
    struct Queued {
        Node node;
        int depth;
        int documentsAbove;
    };
    std::optional<AtspiDocuments::Page> outer, showing;
    // Breadth first, so shallow nodes come before deep ones. documentsAbove counts the documents
    // among a node's ancestors: a browser window has 0, a tab's page inside it 1, and a frame
    // within that page 2, which is where the search stops.
    std::deque<Queued> queue{{window, 0, 0}};
    for (int visited = 0; !queue.empty() && visited < kMostNodes; ++visited) {
        auto [node, depth, documentsAbove] = queue.front();
        queue.pop_front();
        // The window itself is not asked, so it is never skipped as not showing. A deeper node
        // that gives no states is walked like a showing one; only a clear answer rules it out.
        const auto bits = depth == 0 ? std::nullopt : bus.states(node);
        if (bits && !(*bits & (std::uint64_t(1) << kShowingState))) continue;
        if (documentsAbove < 2 && bus.isDocument(node)) {
            QString uri = bus.attribute(node, "DocURL");
            if (uri.isEmpty()) uri = bus.attribute(node, "URI");
            if (!uri.isEmpty()) {
                AtspiDocuments::Page page{uri.toStdString(), bus.name(node).toStdString()};
                // A focused page ends the walk at once. Other pages only fill `showing`, and the
                // search goes on in case a focused one follows.
                if (documentsAbove == 1 && bits && (*bits & (std::uint64_t(1) << kFocusedState))) return page;
                if (documentsAbove == 0) outer = page;
                else if (!showing) showing = page;
            }
            // Counted even when the document gave no address, so the levels below it keep their
            // meaning.
            ++documentsAbove;
        }
        if (documentsAbove < 2 && depth < kDeepest)
            for (auto& child : bus.children(node)) queue.push_back({std::move(child), depth + 1, documentsAbove});
    }
    // Also reached when the node limit or the deadline cut the walk short; the best page found by
    // then is returned.
    return showing ? showing : outer;
}

// A process may hold more than one connection to the bus; the first that shows a
// document answers.
std::optional<AtspiDocuments::Page> findDocument(const Bus& bus, pid_t process) {
    // The children of the registry's root are the applications on the bus. A matching one without
    // a document does not end the search.
    for (const auto& candidate : bus.children({"org.a11y.atspi.Registry", kRootPath}))
        if (bus.processOf(candidate.service) == static_cast<uint>(process))
            if (auto document = documentOfApplication(bus, candidate)) return document;
    return std::nullopt;
}

} // namespace

namespace {

// Qt keeps connections in a process-wide table by name. Two readers with the same name would share
// one connection, and destroying either would disconnect the other.
std::string nextConnectionName() {
    static std::atomic<int> counter{0};
    return "orvane-atspi-" + std::to_string(counter++);
}

} // namespace

AtspiDocuments::AtspiDocuments(std::string busAddress)
    : busAddress_(std::move(busAddress)), connectionName_(nextConnectionName()) {}

AtspiDocuments::AtspiDocuments() : fromSession_(true), connectionName_(nextConnectionName()) {}

AtspiDocuments::~AtspiDocuments() { QDBusConnection::disconnectFromBus(QString::fromStdString(connectionName_)); }

std::unique_ptr<AtspiDocuments> AtspiDocuments::onSessionBus() {
    return std::unique_ptr<AtspiDocuments>(new AtspiDocuments);
}

// The address is kept once found, so the session bus is asked again only after a failure.
std::optional<std::string> AtspiDocuments::address() const {
    // Called with `connecting_` held.
    if (!busAddress_.empty()) return busAddress_;
    if (!fromSession_) return std::nullopt;
    const auto now = std::chrono::steady_clock::now();
    if (lastAsked_ && now - *lastAsked_ < busRetry) return std::nullopt;
    // Noted before the request, so a failed attempt counts too: after one at 0 s, reads up to 30 s
    // return none without asking, and the next one asks again.
    lastAsked_ = now;
    QDBusMessage message =
        QDBusMessage::createMethodCall("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress");
    const QDBusMessage reply = QDBusConnection::sessionBus().call(message, QDBus::Block, 500);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) return std::nullopt;
    busAddress_ = reply.arguments().front().toString().toStdString();
    if (busAddress_.empty()) return std::nullopt;
    return busAddress_;
}

std::string AtspiDocuments::document(pid_t process, std::chrono::milliseconds deadline) const {
    const auto found = page(process, deadline);
    return found ? found->url : std::string();
}

std::optional<AtspiDocuments::Page> AtspiDocuments::page(pid_t process, std::chrono::milliseconds deadline) const {
    // Fixed before the connection is looked up, so waiting for the mutex or for the bus address
    // uses up part of the same time.
    const SteadyClock::time_point until = SteadyClock::now() + deadline;
    const QString name = QString::fromStdString(connectionName_);
    const QDBusConnection connection = [&] {
        std::lock_guard lock(connecting_);
        if (QDBusConnection kept(name); kept.isConnected()) return kept;
        // A lost connection keeps its name in Qt's table, and connectToBus would hand that one
        // back instead of opening a new one.
        QDBusConnection::disconnectFromBus(name);
        const auto bus = address();
        // Nothing is registered under the name now, so this is an unconnected object and the check
        // below ends the read.
        if (!bus) return QDBusConnection(name);
        return QDBusConnection::connectToBus(QString::fromStdString(*bus), name);
    }();
    if (!connection.isConnected()) return std::nullopt;
    return findDocument(Bus(connection, until), process);
}

} // namespace orvane
