/*
 * Shows one picture in a window that stays on top, marks the stored text lines that match a search
 * query, and lays selectable text and clickable web links over it. The constructor needs only the
 * picture's header and the stored analysis, so the window, labels and links have their places
 * before setPicture brings the pixels. Painting, highlights, labels and links all take their
 * geometry from pictureRect, so updateHighlights and layOutLines must run again whenever the
 * window or the picture changes size. The window in turn reaches back into its controller to
 * paint, to follow a resize and to report its closing.
 */
#include "Orvane/CaptureTools/SearchPreviewController.h"

#include "OrvaneCore/Support/TextFolding.h"
#include "OrvaneSystem/Desktop/ScreenUtilities.h"

#include <QDesktopServices>
#include <QGuiApplication>
#include <QImageReader>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QUrl>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <utility>

namespace orvane {

namespace {

constexpr QSize smallestWindow{320, 200};
const QRect screenlessArea{0, 0, 1440, 900};

// The warm marker of a matching line: a translucent yellow fill inside the shared warm light.
const QColor highlightFill = QColor::fromRgbF(1, 214 / 255.0, 10 / 255.0, 0.38);
const QColor highlightBorder = QColor::fromRgbF(1, 196 / 255.0, 128 / 255.0);
constexpr double highlightBorderWidth = 1.5;
constexpr double highlightRadius = 3;

// The picture's size as its file tells it, turned upright, read from the header alone.
QSize headerSize(const std::filesystem::path& file) {
    QImageReader reader(QString::fromStdString(file.string()));
    reader.setAutoTransform(true);
    QSize size = reader.size();
    if (!size.isValid()) return {};
    // size() gives the dimensions as stored, whatever setAutoTransform says. The Rotate90 bit is
    // also set in the 270 degree and the mirrored quarter turns, so one test covers them all: a
    // stored 4000x3000 with a quarter turn becomes 3000x4000.
    if (reader.transformation() & QImageIOHandler::TransformationRotate90) size.transpose();
    return size;
}

// Only web addresses open from a picture: a code can hold anything, and another scheme could start
// whatever program the desktop binds to it.
std::optional<QUrl> webAddress(const std::string& payload) {
    const QUrl url(QString::fromStdString(payload), QUrl::StrictMode);
    // Plain text without a scheme parses as a relative path with no host, so it is refused here.
    if (!url.isValid() || url.host().isEmpty()) return std::nullopt;
    const QString scheme = url.scheme().toLower();
    if (scheme != "http" && scheme != "https") return std::nullopt;
    return url;
}

// A normalised box (origin bottom-left) in a rectangle with its origin top-left.
QRectF placed(const Rect& box, const QRectF& in) {
    // The vertical axis flips, so the top edge comes from the box's upper side: y 0.7 and height
    // 0.1 in a rectangle 500 high at the origin give a top of (1 - 0.7 - 0.1) * 500 = 100.
    return QRectF(in.x() + box.x * in.width(), in.y() + (1 - box.y - box.height) * in.height(), box.width * in.width(),
                  box.height * in.height());
}

} // namespace

// The picture fitted into the window, scaled up or down, with the highlights over it.
class SearchPreviewController::View final : public QWidget {
public:
    explicit View(SearchPreviewController& owner)
        : QWidget(nullptr, Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMaximizeButtonHint |
                               Qt::WindowStaysOnTopHint),
          owner_(owner) {
        setObjectName("SearchPreview");
        // Closing this window must not count as closing the application's last one, which could
        // end the program.
        setAttribute(Qt::WA_QuitOnClose, false);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), palette().window());
        if (owner_.picture_.isNull()) return;
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(owner_.pictureRect(), owner_.picture_);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(highlightBorder, highlightBorderWidth));
        painter.setBrush(highlightFill);
        for (const QRectF& mark : owner_.highlights_) painter.drawRoundedRect(mark, highlightRadius, highlightRadius);
    }
    void resizeEvent(QResizeEvent*) override {
        // Highlights and overlays are kept in window coordinates, so both go stale with a new
        // size.
        owner_.updateHighlights();
        owner_.layOutLines();
    }
    // Like the preview panel it stands in for, Escape puts it away.
    void keyPressEvent(QKeyEvent* event) override {
        // Goes through closeEvent, so Escape runs the closing callback too.
        if (event->key() == Qt::Key_Escape) close();
        else QWidget::keyPressEvent(event);
    }
    void closeEvent(QCloseEvent* event) override {
        QWidget::closeEvent(event);
        // The callback is taken out of the member before it runs, so a second close finds nothing
        // to call.
        if (auto done = std::exchange(owner_.onClose_, {})) done();
    }

private:
    // A plain reference, so the window must not outlive its controller; the controller's
    // destructor deletes it.
    SearchPreviewController& owner_;
};

// The boxes are computed from the member analysis_, since the parameter has been moved from by
// then; analysis_ must therefore stay declared before boxes_.
SearchPreviewController::SearchPreviewController(const Lantern& lantern, std::optional<LanternAnalysis> analysis,
                                                 const std::string& query)
    : view_(new View(*this)), pictureSize_(headerSize(lantern.fileURL)), analysis_(std::move(analysis)),
      boxes_(matchingBoxes(analysis_, query)) {
    view_->setWindowTitle(QString::fromStdString(lantern.fileURL.filename().string()));
    const QScreen* screen = ScreenUtilities::underMouse();
    const QRect visible = screen ? screen->availableGeometry() : screenlessArea;
    const QSize size = windowSize(pictureSize_, visible);
    view_->resize(size);
    view_->move(visible.center() - QPoint(size.width() / 2, size.height() / 2));
    // The stored lines over the picture, to select and copy; invisible until selected.
    if (analysis_) {
        QPalette palette;
        palette.setColor(QPalette::WindowText, Qt::transparent);
        palette.setColor(QPalette::Highlight, QColor(0, 110, 255, 110));
        // Selected text stays transparent as well, so the picture's own lettering shows through
        // the translucent selection colour.
        palette.setColor(QPalette::HighlightedText, Qt::transparent);
        for (const TextLine& line : analysis_->lines) {
            auto* label = new QLabel(QString::fromStdString(line.text), view_);
            label->setObjectName("LiveTextLine");
            label->setPalette(palette);
            label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
            label->setContextMenuPolicy(Qt::DefaultContextMenu);
        }
        for (const DetectedCode& code : analysis_->codes) {
            const auto url = webAddress(code.payload);
            if (!url) continue;
            auto* link = new QPushButton(view_);
            link->setObjectName("LiveTextLink");
            link->setFlat(true);
            link->setStyleSheet("background: transparent; border: none;");
            link->setToolTip(url->toString());
            link->setCursor(Qt::PointingHandCursor);
            // The address is copied into the handler because the loop's own goes away; the button
            // as context ends the connection with it.
            connect(link, &QPushButton::clicked, link, [address = *url] { QDesktopServices::openUrl(address); });
        }
    }
    // The window got its size before the labels and links existed, so they are placed explicitly
    // here.
    layOutLines();
}

SearchPreviewController::~SearchPreviewController() {
    // Emptied first, so nothing that happens while the window is destroyed can call back.
    onClose_ = {};
    delete view_.data();
}

void SearchPreviewController::show(std::function<void()> onClose) {
    onClose_ = std::move(onClose);
    view_->show();
    view_->raise();
    view_->activateWindow();
    updateHighlights();
}

void SearchPreviewController::setPicture(const QImage& picture) {
    picture_ = picture;
    // The real pixels overrule the header's size; a null picture keeps the last known size, so the
    // overlays hold their places.
    if (!picture.isNull()) pictureSize_ = picture.size();
    updateHighlights();
    layOutLines();
}

QWidget& SearchPreviewController::window() const { return *view_; }

QRectF SearchPreviewController::pictureRect() const {
    if (pictureSize_.isEmpty() || !view_) return {};
    const double bw = view_->width(), bh = view_->height();
    const double iw = pictureSize_.width(), ih = pictureSize_.height();
    // The smaller ratio fits the whole picture and the rest becomes even margins: 1600x900 in an
    // 800x600 window scales by 0.5 to 800x450, 75 down from the top.
    const double s = std::min(bw / iw, bh / ih);
    return QRectF((bw - iw * s) / 2, (bh - ih * s) / 2, iw * s, ih * s);
}

void SearchPreviewController::updateHighlights() {
    highlights_.clear();
    if (picture_.isNull() || picture_.width() <= 0) return;
    const QRectF shown = pictureRect();
    // Each mark reaches 3 pixels past the text at the sides and 2 above and below, whatever the
    // scale.
    for (const Rect& box : boxes_) highlights_.push_back(placed(box, shown).adjusted(-3, -2, 3, 2));
    if (view_) view_->update();
}

void SearchPreviewController::layOutLines() {
    if (!view_ || !analysis_) return;
    const QRectF shown = pictureRect();
    const auto lines = view_->findChildren<QLabel*>("LiveTextLine", Qt::FindDirectChildrenOnly);
    // Labels pair with lines by index, which relies on findChildren returning them in the order
    // the constructor made them.
    for (qsizetype i = 0; i < lines.size() && std::size_t(i) < analysis_->lines.size(); ++i) {
        const QRect at = placed(analysis_->lines[std::size_t(i)].box, shown).toRect();
        QFont font = lines[i]->font();
        // Text takes 80% of the line's height so the selection roughly covers the pictured words:
        // 30 pixels give a 24 pixel font, and very flat lines stop at 6.
        font.setPixelSize(std::max(6, int(at.height() * 0.8)));
        lines[i]->setFont(font);
        lines[i]->setGeometry(at);
    }
    const auto links = view_->findChildren<QPushButton*>("LiveTextLink", Qt::FindDirectChildrenOnly);
    qsizetype next = 0;
    for (const DetectedCode& code : analysis_->codes) {
        // Codes without a web address got no button, so the same test must skip them here or later
        // links would land on the wrong codes.
        if (!webAddress(code.payload) || next >= links.size()) continue;
        links[next++]->setGeometry(placed(code.box, shown).toRect());
    }
}

std::vector<Rect> SearchPreviewController::matchingBoxes(const std::optional<LanternAnalysis>& analysis,
                                                         const std::string& query) {
    std::vector<std::string> words;
    for (const QString& word : QString::fromStdString(query).split(QRegularExpression("\\s+", QRegularExpression::UseUnicodePropertiesOption), Qt::SkipEmptyParts))
        words.push_back(foldText(word.toStdString()));
    std::vector<Rect> boxes;
    if (!analysis || words.empty()) return boxes;
    for (const TextLine& line : analysis->lines) {
        const std::string folded = foldText(line.text);
        // One matching word is enough, also inside a longer word, and a line gives one box however
        // many words it holds. Both sides pass through foldText so that they compare alike.
        if (std::ranges::any_of(words, [&](const std::string& word) { return folded.find(word) != std::string::npos; }))
            boxes.push_back(line.box);
    }
    return boxes;
}

QSize SearchPreviewController::windowSize(QSize picture, const QRect& visible) {
    const double w = std::max(picture.width(), 0), h = std::max(picture.height(), 0);
    // Never enlarges, and keeps to 80% of the visible area: 4000x3000 on 1440x900 gives min(1,
    // 0.288, 0.24) = 0.24, so 960x720. The floor of 1 avoids dividing by zero for an unknown size,
    // which ends up as the smallest window.
    const double s = std::min({1.0, 0.8 * visible.width() / std::max(w, 1.0), 0.8 * visible.height() / std::max(h, 1.0)});
    return QSize(std::max(int(std::lround(w * s)), smallestWindow.width()),
                 std::max(int(std::lround(h * s)), smallestWindow.height()));
}

} // namespace orvane
