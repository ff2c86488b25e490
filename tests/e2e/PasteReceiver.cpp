// The tests' own receiving application, a window titled "Paste receiver" at the given place.
//   PasteReceiver OUT X Y
// Ctrl+V reads the clipboard as an editor would: the picture goes to OUT.<n>.png and the line
// "paste <n> image <formats>", else "paste <n> text <text>". Dropped files write "drop <url>";
// as a sandboxed program would, the receiver also takes them through the document portal where
// the drag offers them so ("portal <file>", or "portal refused <error>"), and a picture offered as
// its data writes "picture <bytes>".
// Lines go to the file OUT, each written whole as it happens.
#include <QApplication>
#include <QClipboard>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDropEvent>
#include <QFile>
#include <QImage>
#include <QKeyEvent>
#include <QMimeData>
#include <QUrl>
#include <QWidget>

namespace {

QString out;

void say(const QString& line) {
    QFile file(out);
    if (file.open(QIODevice::Append)) file.write((line + "\n").toUtf8());
}

class Receiver final : public QWidget {
public:
    Receiver() {
        setWindowTitle(QStringLiteral("Paste receiver"));
        setAcceptDrops(true);
        setAutoFillBackground(true);
        setPalette(QPalette(QColor(90, 140, 60)));
    }

protected:
    void keyPressEvent(QKeyEvent* event) override {
        if (!event->matches(QKeySequence::Paste)) return QWidget::keyPressEvent(event);
        const QMimeData* data = QApplication::clipboard()->mimeData();
        const QString n = QString::number(++pastes_);
        if (data && data->hasImage()) {
            qvariant_cast<QImage>(data->imageData()).save(out + "." + n + ".png", "PNG");
            say("paste " + n + " image " + data->formats().join(','));
        } else {
            say("paste " + n + " text " + (data ? data->text() : QString()));
        }
    }
    void dragEnterEvent(QDragEnterEvent* event) override { event->acceptProposedAction(); }
    void dragMoveEvent(QDragMoveEvent* event) override { event->acceptProposedAction(); }
    void dropEvent(QDropEvent* event) override {
        const QMimeData* data = event->mimeData();
        for (const QUrl& url : data->urls()) say("drop " + url.toString());
        if (data->hasFormat(QStringLiteral("application/vnd.portal.filetransfer"))) {
            auto ask = QDBusMessage::createMethodCall("org.freedesktop.portal.Documents", "/org/freedesktop/portal/documents",
                                                      "org.freedesktop.portal.FileTransfer", "RetrieveFiles");
            ask << QString::fromUtf8(data->data(QStringLiteral("application/vnd.portal.filetransfer"))) << QVariantMap{};
            const QDBusMessage reply = QDBusConnection::sessionBus().call(ask, QDBus::Block, 10000);
            if (reply.type() == QDBusMessage::ReplyMessage)
                for (const QString& file : reply.arguments().value(0).toStringList()) say("portal " + file);
            else
                say("portal refused " + reply.errorMessage());
        }
        if (data->hasFormat(QStringLiteral("image/png")))
            say("picture " + QString::number(data->data(QStringLiteral("image/png")).size()));
        event->acceptProposedAction();
    }

private:
    int pastes_ = 0;
};

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 4) return 2;
    out = args[1];
    Receiver receiver;
    receiver.setGeometry(args[2].toInt(), args[3].toInt(), 240, 160);
    receiver.show();
    return app.exec();
}
