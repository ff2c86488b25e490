// The tests' own drag source for smart drop, until the strip's cards drag: a window titled
// "Smart drag source" at the given place; a press on it drags FILE as a smart-drop item, as the
// hub makes one (converting copies wanted, metadata removed when the file has any), with the
// running desktop's window owner, Alt and pointer. When the drag ends the label's last text goes to
// OUT as "label <text>".
//   SmartDragSource FILE OUT X Y DROPS
#include "Orvane/Hub/LanternDragData.h"
#include "Orvane/PasteQueue/PasteQueueProvider.h"
#include "Orvane/Settings/ApplicationNames.h"
#include "Orvane/SmartDrop/SmartDrop.h"
#include "OrvaneSystem/Desktop/DesktopEntries.h"
#include "OrvaneSystem/Desktop/WindowOwner.h"
#include "OrvaneSystem/Desktop/X11Display.h"
#include "OrvaneSystem/Imaging/MetadataScrubber.h"

#include <QApplication>
#include <QCursor>
#include <QDrag>
#include <QFile>
#include <QImageReader>
#include <QWidget>

#include <unistd.h>

using namespace orvane;

namespace {

class Source final : public QWidget {
public:
    Source(SmartDrop& drop, std::filesystem::path file, QString out) : drop_(drop), file_(std::move(file)), out_(std::move(out)) {
        setWindowTitle(QStringLiteral("Smart drag source"));
        setAutoFillBackground(true);
        setPalette(QPalette(QColor(160, 90, 40)));
    }

protected:
    void mousePressEvent(QMouseEvent*) override {
        SmartDrop::Source source;
        source.id = LanternID::make();
        source.url = file_;
        source.byteCount = std::int64_t(std::filesystem::file_size(file_));
        const QSize size = QImageReader(QString::fromStdString(file_.string())).size();
        source.pixelSize = std::pair(double(size.width()), double(size.height()));
        source.converts = true;
        source.scrubs = MetadataScrubber::needsScrubbing(file_);
        source.name = [stem = file_.stem().string()](const ExportPlan& plan) { return stem + "." + plan.fileExtension(); };
        const SmartDrop::Item item = drop_.makeDragItem(std::move(source));
        drop_.beginDrag();
        auto* drag = new QDrag(this);
        drag->setMimeData(new LanternDragData({[this, item] { return drop_.provide(item); }}));
        drag->exec(Qt::CopyAction, Qt::CopyAction);
        QFile file(out_);
        if (file.open(QIODevice::Append)) file.write(("label " + drop_.hudText() + "\n").c_str());
        drop_.endDrag();
    }

private:
    SmartDrop& drop_;
    std::filesystem::path file_;
    QString out_;
};

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 6) return 2;
    auto owner = std::make_shared<WindowOwner>(X11Display::open(), DesktopEntries::fromEnvironment(), getpid());
    SmartDrop::Environment environment;
    environment.appAt = [owner](QPoint point) { return owner->bundleID(point.x(), point.y()); };
    environment.altHeld = [] { return QGuiApplication::queryKeyboardModifiers().testFlag(Qt::AltModifier); };
    environment.pointer = [] { return QCursor::pos(); };
    environment.uptime = systemUptime;
    environment.appName = [](const std::string& id) { return appDisplayName(id); };
    SmartDrop drop(args[5].toStdString(), std::move(environment));
    Source source(drop, args[1].toStdString(), args[2]);
    source.setGeometry(args[3].toInt(), args[4].toInt(), 200, 150);
    source.show();
    return app.exec();
}
