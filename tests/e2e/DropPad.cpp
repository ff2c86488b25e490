// The tests' own drop target and drag source, a window titled "Drop pad" at the given place.
//   DropPad receive OUT X Y        writes each drop's formats ("format <type>") and URLs ("url <url>")
//   DropPad send OUT X Y FILE...   a press on it starts a copy drag of those files and writes the
//                                  action the target took ("dropped <n>")
// Lines go to the file OUT, each written whole as it happens.
#include <QApplication>
#include <QDrag>
#include <QDropEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QUrl>
#include <QWidget>

#include <QFile>

namespace {

QString out;

void say(const QString& line) {
    QFile file(out);
    if (file.open(QIODevice::Append)) file.write((line + "\n").toUtf8());
}

class Pad final : public QWidget {
public:
    explicit Pad(QList<QUrl> files) : files_(std::move(files)) {
        setWindowTitle(QStringLiteral("Drop pad"));
        setAcceptDrops(files_.isEmpty());
        setAutoFillBackground(true);
        setPalette(QPalette(QColor(40, 90, 160)));
    }

protected:
    void dragEnterEvent(QDragEnterEvent* event) override { event->acceptProposedAction(); }
    void dragMoveEvent(QDragMoveEvent* event) override { event->acceptProposedAction(); }
    void dropEvent(QDropEvent* event) override {
        for (const QString& format : event->mimeData()->formats()) say("format " + format);
        for (const QUrl& url : event->mimeData()->urls()) say("url " + url.toString());
        event->acceptProposedAction();
    }
    void mousePressEvent(QMouseEvent*) override {
        if (files_.isEmpty()) return;
        auto* data = new QMimeData;
        data->setUrls(files_);
        auto* drag = new QDrag(this);
        drag->setMimeData(data);
        say("dropped " + QString::number(int(drag->exec(Qt::CopyAction, Qt::CopyAction))));
    }

private:
    QList<QUrl> files_;
};

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 5) return 2;
    out = args[2];
    QList<QUrl> files;
    if (args[1] == QLatin1String("send"))
        for (qsizetype i = 5; i < args.size(); ++i) files.push_back(QUrl::fromLocalFile(args[i]));
    Pad pad(files);
    pad.setGeometry(args[3].toInt(), args[4].toInt(), 200, 150);
    pad.show();
    return app.exec();
}
