// The tests' own drag source, a window titled "File source" at the given place.
//   FileSource OUT X Y FILE...   a press on it starts a copy drag of those files and writes the
//                                action the target took ("dropped <n>") to the file OUT
#include <QApplication>
#include <QDrag>
#include <QFile>
#include <QMimeData>
#include <QMouseEvent>
#include <QUrl>
#include <QWidget>

namespace {

QString out;

void say(const QString& line) {
    QFile file(out);
    if (file.open(QIODevice::Append)) file.write((line + "\n").toUtf8());
}

class Source final : public QWidget {
public:
    explicit Source(QList<QUrl> files) : files_(std::move(files)) {
        setWindowTitle(QStringLiteral("File source"));
        setAutoFillBackground(true);
        setPalette(QPalette(QColor(40, 90, 160)));
    }

protected:
    void mousePressEvent(QMouseEvent*) override {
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
    out = args[1];
    QList<QUrl> files;
    for (qsizetype i = 4; i < args.size(); ++i) files.push_back(QUrl::fromLocalFile(args[i]));
    Source source(files);
    source.setGeometry(args[2].toInt(), args[3].toInt(), 200, 150);
    source.show();
    return app.exec();
}
