/*
 * Runs AtspiDocuments against a made-up accessibility tree on a message bus started for each test,
 * so no desktop or real application is needed. A registry connection lists applications, and an
 * application connection serves windows, panels and documents from a table of handlers keyed by
 * path and method. The reader makes blocking calls from a worker thread while the test thread
 * pumps events, which is what lets the fakes answer. Handlers are changed between reads to move
 * focus, hide tabs or leave calls unanswered. The meta types must be registered before the first
 * reply is sent, and the handlers for a read must be in place before it starts.
 */
#include "OrvaneSystem/Desktop/AtspiDocuments.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusVirtualObject>

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <functional>
#include <future>
#include <map>
#include <set>

extern char** environ;

// An object reference as it travels on the bus: the owning connection's name, then the path of the
// object within it, with signature (so).
struct FakeRef {
    QString service;
    QDBusObjectPath path;
};
Q_DECLARE_METATYPE(FakeRef)

QDBusArgument& operator<<(QDBusArgument& argument, const FakeRef& ref) {
    // The structure calls make the two values one (so) element. Without them a list of references
    // would not have the type a(so).
    argument.beginStructure();
    argument << ref.service << ref.path;
    argument.endStructure();
    return argument;
}
const QDBusArgument& operator>>(const QDBusArgument& argument, FakeRef& ref) {
    argument.beginStructure();
    // Fields must be read in the order they are written above, since the wire format carries types
    // but no field names.
    argument >> ref.service >> ref.path;
    argument.endStructure();
    return argument;
}

using namespace orvane;

namespace {

// A private message bus for one test, ended by its process id.
class PrivateBus {
public:
    // Starts the daemon with the pipe's write end as its address output, then reads the pipe up to
    // the first newline. Any failure leaves address_ empty, which the tests assert on before
    // connecting.
    PrivateBus() {
        int fds[2];
        if (pipe(fds) != 0) return;
        // Only the read end is closed on exec. The write end has to stay open in the child under
        // the same number, because that number is passed in --print-address.
        fcntl(fds[0], F_SETFD, FD_CLOEXEC);
        const std::string fd = std::to_string(fds[1]);
        // With --nofork the spawned process is the daemon itself, so pid_ is the process the
        // destructor has to end.
        std::vector<std::string> args{"dbus-daemon", "--session", "--nofork", "--nopidfile", "--print-address=" + fd};
        std::vector<char*> argv;
        // These pointers go into the strings held by args, so args must not grow or change from
        // here until the spawn.
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        // After a failed spawn the value of pid_ is unspecified, so it is set back to -1 for the
        // loop below and the destructor to test.
        if (posix_spawnp(&pid_, argv[0], nullptr, nullptr, argv.data(), environ) != 0) pid_ = -1;
        // The parent has to drop its own write end; otherwise a daemon that dies early would never
        // show as end of file, and the loop would sit out its timeout.
        close(fds[1]);
        std::string text;
        pollfd p{fds[0], POLLIN, 0};
        // The address may come in several pieces, so reading goes on until a newline. The ten
        // seconds apply to each wait, not to the whole loop.
        while (pid_ > 0 && text.find('\n') == std::string::npos && poll(&p, 1, 10000) > 0) {
            char buffer[256];
            const ssize_t n = read(fds[0], buffer, sizeof buffer);
            if (n <= 0) break;
            text.append(buffer, static_cast<std::size_t>(n));
        }
        close(fds[0]);
        // Text without a newline may be a cut-off address and is dropped. For "unix:path=/tmp/a\n"
        // the stored address is "unix:path=/tmp/a".
        if (text.find('\n') != std::string::npos) address_ = text.substr(0, text.find('\n'));
    }
    ~PrivateBus() {
        // The guard matters beyond tidiness: kill with -1 would signal every process the user may
        // signal.
        if (pid_ <= 0) return;
        kill(pid_, SIGTERM);
        // Reaps the daemon, so no zombie is left and the bus is gone before the test returns.
        waitpid(pid_, nullptr, 0);
    }
    const std::string& address() const { return address_; }

private:
    pid_t pid_ = -1;
    std::string address_;
};

// Objects of a pretend application on the accessibility bus, answering by path; a stuck one
// never answers the methods it is stuck in.
class FakeAccessible : public QDBusVirtualObject {
public:
    using Handler = std::function<QVariant(const QDBusMessage&)>;
    std::map<QString, Handler> methods; // "path interface.member"
    // Holds no path, so one entry silences that method on every object of the fake.
    std::set<QString> stuck;            // "interface.member"
    int unanswered = 0;
    // Unique bus names of the senders; two connections from one process count as two.
    std::set<QString> callers;

    // Looks for a stuck method first, then for a handler. Returning true tells Qt the message is
    // dealt with, so a stuck call gets no automatic error reply and the caller is left waiting.
    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override {
        callers.insert(message.service());
        if (stuck.contains(message.interface() + "." + message.member())) {
            ++unanswered;
            return true;
        }
        const auto found = methods.find(message.path() + " " + message.interface() + "." + message.member());
        if (found == methods.end()) {
            // An unlisted method fails at once instead of running into the caller's timeout, so a
            // test can leave out handlers such as GetChildren on a leaf.
            connection.send(message.createErrorReply(QDBusError::UnknownMethod, "no such method"));
            return true;
        }
        connection.send(message.createReply(found->second(message)));
        return true;
    }
    QString introspect(const QString&) const override { return {}; }
};

QVariant refs(std::initializer_list<FakeRef> list) { return QVariant::fromValue(QList<FakeRef>(list)); }

} // namespace

TEST(AtspiDocuments, ReadsTheActiveWindowsDocument) {
    // QCoreApplication keeps references to argc and argv, so both are declared before it and
    // outlive it.
    int argc = 1;
    char name[] = "AtspiDocumentsTests";
    char* argv[] = {name, nullptr};
    QCoreApplication application(argc, argv);
    qDBusRegisterMetaType<FakeRef>();
    qDBusRegisterMetaType<QList<FakeRef>>();

    PrivateBus bus;
    ASSERT_FALSE(bus.address().empty()) << "dbus-daemon did not start";
    const QString address = QString::fromStdString(bus.address());
    QDBusConnection registryConnection = QDBusConnection::connectToBus(address, "registry");
    QDBusConnection appConnection = QDBusConnection::connectToBus(address, "app");
    ASSERT_TRUE(registryConnection.registerService("org.a11y.atspi.Registry"));
    const QString app = appConnection.baseService();
    const QString root = "/org/a11y/atspi/accessible/root";

    FakeAccessible registry;
    registry.methods[root + " org.a11y.atspi.Accessible.GetChildren"] = [&](const QDBusMessage&) {
        // Both entries belong to this process, but nothing is served at /elsewhere. The expected
        // document is found only if the reader goes on to the second entry.
        return refs({{registryConnection.baseService(), QDBusObjectPath("/elsewhere")}, {app, QDBusObjectPath(root)}});
    };
    ASSERT_TRUE(registryConnection.registerVirtualObject(root, &registry, QDBusConnection::SubPath));

    FakeAccessible tree;
    const auto interfaces = [](QStringList list) { return [list](const QDBusMessage&) { return QVariant(list); }; };
    // A state set is two 32-bit words, low word first. Bit 1 is "active", so 1u << 1 marks a
    // window as the active one.
    const auto state = [](uint bits) { return [bits](const QDBusMessage&) { return QVariant::fromValue(QList<uint>{bits, 0}); }; };
    tree.methods[root + " org.a11y.atspi.Accessible.GetChildren"] = [&](const QDBusMessage&) {
        return refs({{app, QDBusObjectPath("/inactive")}, {app, QDBusObjectPath("/active")}});
    };
    tree.methods["/inactive org.a11y.atspi.Accessible.GetState"] = state(0);
    tree.methods["/active org.a11y.atspi.Accessible.GetState"] = state(1u << 1);
    tree.methods["/active org.a11y.atspi.Accessible.GetInterfaces"] = interfaces({"org.a11y.atspi.Accessible"});
    tree.methods["/active org.a11y.atspi.Accessible.GetChildren"] = [&](const QDBusMessage&) {
        return refs({{app, QDBusObjectPath("/active/panel")}});
    };
    tree.methods["/active/panel org.a11y.atspi.Accessible.GetInterfaces"] = interfaces({"org.a11y.atspi.Accessible"});
    tree.methods["/active/panel org.a11y.atspi.Accessible.GetChildren"] = [&](const QDBusMessage&) {
        return refs({{app, QDBusObjectPath("/active/panel/doc")}});
    };
    tree.methods["/active/panel/doc org.a11y.atspi.Accessible.GetInterfaces"] =
        interfaces({"org.a11y.atspi.Accessible", "org.a11y.atspi.Document"});
    tree.methods["/active/panel/doc org.a11y.atspi.Document.GetAttributeValue"] = [](const QDBusMessage& m) {
        return QVariant(m.arguments().value(0).toString() == "DocURL" ? "file:///home/ana/Quarterly%20report.odt"
                                                                     : "");
    };
    // Registered at the top with SubPath, so one object receives the calls for every path and
    // tells them apart by message.path().
    ASSERT_TRUE(appConnection.registerVirtualObject("/", &tree, QDBusConnection::SubPath));

    // The reader blocks on its calls, so it runs off this thread while this one answers.
    const AtspiDocuments reader(bus.address());
    const auto read = [&](pid_t process) {
        // The async policy is required: a deferred task would never report ready, and the loop
        // below would not end.
        auto result = std::async(std::launch::async, [&, process] { return reader.document(process); });
        while (result.wait_for(std::chrono::milliseconds(0)) != std::future_status::ready)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        return result.get();
    };
    // Both fakes live in this process, so the application is found by this process's id.
    EXPECT_EQ(read(getpid()), "file:///home/ana/Quarterly%20report.odt");
    EXPECT_EQ(read(getpid() + 100000), "");

    // A window without any document gives the empty text.
    tree.methods.erase("/active/panel/doc org.a11y.atspi.Accessible.GetInterfaces");
    tree.methods["/active/panel/doc org.a11y.atspi.Accessible.GetInterfaces"] = interfaces({"org.a11y.atspi.Accessible"});
    EXPECT_EQ(read(getpid()), "");
    // No fake takes part in this call, so it can block this thread without a deadlock.
    EXPECT_EQ(AtspiDocuments("unix:path=/nonexistent/bus").document(getpid()), "");
    // Every read came over one connection.
    EXPECT_EQ(tree.callers.size(), 1u);

    // A window with many parts that never answer: the read ends at its deadline, after the few
    // requests that fit in it, instead of waiting on each part in turn.
    tree.methods["/active/panel org.a11y.atspi.Accessible.GetChildren"] = [&](const QDBusMessage&) {
        QList<FakeRef> parts;
        for (int i = 0; i < 40; ++i) parts.push_back({app, QDBusObjectPath("/active/panel/part" + QString::number(i))});
        return QVariant::fromValue(parts);
    };
    // The parts still answer GetInterfaces and claim to be documents, so the reader is drawn into
    // asking each for its address.
    tree.stuck = {"org.a11y.atspi.Document.GetAttributeValue"};
    for (int i = 0; i < 40; ++i)
        tree.methods["/active/panel/part" + QString::number(i) + " org.a11y.atspi.Accessible.GetInterfaces"] =
            interfaces({"org.a11y.atspi.Accessible", "org.a11y.atspi.Document"});
    EXPECT_EQ(read(getpid()), "");
    // The extra one allows for a request begun just before the deadline. With a deadline of 1000
    // and a timeout of 250 the limit would be 4 + 1 = 5 of the 40 parts.
    const auto mostRequests = AtspiDocuments::readDeadline / AtspiDocuments::requestTimeout + 1;
    // Shows that the read got as far as a silent part; a read that failed earlier would also
    // return the empty text.
    EXPECT_GE(tree.unanswered, 1);
    EXPECT_LE(tree.unanswered, mostRequests);
}

TEST(AtspiDocuments, ABrowserGivesTheShowingTabsPageNotItsOwnWindowDocument) {
    int argc = 1;
    char name[] = "AtspiDocumentsTests";
    char* argv[] = {name, nullptr};
    QCoreApplication application(argc, argv);
    qDBusRegisterMetaType<FakeRef>();
    qDBusRegisterMetaType<QList<FakeRef>>();

    PrivateBus bus;
    ASSERT_FALSE(bus.address().empty()) << "dbus-daemon did not start";
    const QString address = QString::fromStdString(bus.address());
    // Qt keeps connections by name for the whole process. Reusing the first test's names could
    // return its connections to a bus that has already ended.
    QDBusConnection registryConnection = QDBusConnection::connectToBus(address, "browser-registry");
    QDBusConnection appConnection = QDBusConnection::connectToBus(address, "browser-app");
    ASSERT_TRUE(registryConnection.registerService("org.a11y.atspi.Registry"));
    const QString app = appConnection.baseService();
    const QString root = "/org/a11y/atspi/accessible/root";
    FakeAccessible registry;
    registry.methods[root + " org.a11y.atspi.Accessible.GetChildren"] = [&](const QDBusMessage&) {
        return refs({{app, QDBusObjectPath(root)}});
    };
    ASSERT_TRUE(registryConnection.registerVirtualObject(root, &registry, QDBusConnection::SubPath));

    // Firefox's shape: the active frame is the browser's own document; beside its toolbar, a tab
    // behind (not showing) and the tab in front, whose page holds a frame of its own.
    constexpr uint active = 1u << 1, focused = 1u << 12, showing = 1u << 25;
    FakeAccessible tree;
    // The references are copied into a list the handler owns, because the initializer list is gone
    // by the time a call arrives.
    const auto children = [&](std::initializer_list<const char*> paths) {
        QList<FakeRef> list;
        for (const char* path : paths) list.push_back({app, QDBusObjectPath(path)});
        return [&app, list](const QDBusMessage&) { return QVariant::fromValue(list); };
    };
    // Sets or replaces an object's state, interfaces and title; without a url it is not listed as
    // a document. Children are set separately, so calling this again for a path changes its state
    // but keeps its place in the tree.
    const auto node = [&](const QString& path, uint states, const char* url = nullptr, const char* title = "") {
        tree.methods[path + " org.a11y.atspi.Accessible.GetState"] = [states](const QDBusMessage&) {
            return QVariant::fromValue(QList<uint>{states, 0});
        };
        QStringList interfaces{"org.a11y.atspi.Accessible"};
        if (url) interfaces << "org.a11y.atspi.Document";
        tree.methods[path + " org.a11y.atspi.Accessible.GetInterfaces"] = [interfaces](const QDBusMessage&) { return QVariant(interfaces); };
        if (url)
            tree.methods[path + " org.a11y.atspi.Document.GetAttributeValue"] = [url = QString(url)](const QDBusMessage& m) {
                return QVariant(m.arguments().value(0).toString() == "DocURL" ? url : QString());
            };
        tree.methods[path + " org.freedesktop.DBus.Properties.Get"] = [title = QString(title)](const QDBusMessage&) {
            // Properties.Get returns a variant, so the title is wrapped in QDBusVariant; a bare
            // string would have the wrong signature.
            return QVariant::fromValue(QDBusVariant(title));
        };
    };
    tree.methods[root + " org.a11y.atspi.Accessible.GetChildren"] = children({"/frame"});
    node("/frame", active | showing, "chrome://browser/content/browser.xhtml", "Release notes — Mozilla Firefox");
    tree.methods["/frame org.a11y.atspi.Accessible.GetChildren"] = children({"/frame/toolbar", "/frame/tabs"});
    node("/frame/toolbar", showing);
    node("/frame/tabs", showing);
    tree.methods["/frame/tabs org.a11y.atspi.Accessible.GetChildren"] = children({"/frame/tabs/behind", "/frame/tabs/front"});
    node("/frame/tabs/behind", 0, "https://example.org/behind", "Behind");
    node("/frame/tabs/front", showing, "https://example.org/notes", "Release notes");
    tree.methods["/frame/tabs/front org.a11y.atspi.Accessible.GetChildren"] = children({"/frame/tabs/front/ad"});
    // The advert is showing, focused and deepest, yet the read below expects the page around it,
    // so neither focus nor depth may favour an inner frame.
    node("/frame/tabs/front/ad", showing | focused, "https://ads.example.net/frame", "Advert");
    ASSERT_TRUE(appConnection.registerVirtualObject("/", &tree, QDBusConnection::SubPath));

    const AtspiDocuments reader(bus.address());
    const auto read = [&] {
        auto result = std::async(std::launch::async, [&] { return reader.page(getpid()); });
        while (result.wait_for(std::chrono::milliseconds(0)) != std::future_status::ready)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        return result.get();
    };
    EXPECT_EQ(read(), (AtspiDocuments::Page{"https://example.org/notes", "Release notes"}));

    // The tab behind comes to the front and has the focus: its page is the one read.
    node("/frame/tabs/behind", showing | focused, "https://example.org/behind", "Behind");
    // The front tab is still marked as showing and now comes first, so taking the first showing
    // page would give the wrong answer.
    tree.methods["/frame/tabs org.a11y.atspi.Accessible.GetChildren"] = children({"/frame/tabs/front", "/frame/tabs/behind"});
    EXPECT_EQ(read(), (AtspiDocuments::Page{"https://example.org/behind", "Behind"}));

    // No tab showing (a window without pages): its own document stands.
    node("/frame/tabs/behind", 0, "https://example.org/behind", "Behind");
    // The advert inside this tab keeps its showing and focused bits. The result below therefore
    // also checks that a document under a hidden tab is not picked.
    node("/frame/tabs/front", 0, "https://example.org/notes", "Release notes");
    EXPECT_EQ(read(), (AtspiDocuments::Page{"chrome://browser/content/browser.xhtml", "Release notes — Mozilla Firefox"}));
}
