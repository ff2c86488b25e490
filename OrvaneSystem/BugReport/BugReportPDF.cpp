/*
 * Lays a bug report out as flowing text and pictures and saves it through a temporary file that
 * takes the destination's name only at the end. Free functions turn each step, section and
 * environment entry into calls on one composer, which turns them into painter calls. The composer
 * keeps a single cursor, the height used on the current page, and each block reads it, may start a
 * page, and moves it on. Painting has to begin before anything is placed and end before the file
 * is committed.
 */
#include "OrvaneSystem/BugReport/BugReportPDF.h"

#include "OrvaneCore/BugReport/BugReportText.h"
#include "OrvaneCore/Support/UnicodeText.h"
#include "OrvaneSystem/BugReport/BugReportPDFError.h"

#include <QFont>
#include <QLocale>
#include <QPageSize>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>
#include <QSaveFile>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace orvane::BugReportPDF {

namespace {

// Sizes and spaces are in points, which at the writer's 72 dots an inch are also the page's units.
struct Style {
    double size;
    QFont::Weight weight;
    bool italic;
    double grey; // 0 black, 1 white
    double spaceBefore; // only when the page already holds something
};

constexpr Style titleStyle{22, QFont::Bold, false, 0.11, 0};
constexpr Style headingStyle{15, QFont::DemiBold, false, 0.11, 18};
constexpr Style stepStyle{12.5, QFont::DemiBold, false, 0.11, 4};
constexpr Style detailStyle{9.5, QFont::Normal, false, 0.43, 5};
constexpr Style noteStyle{11, QFont::Normal, true, 0.25, 4};
constexpr Style bodyStyle{11.5, QFont::Normal, false, 0.11, 2};
constexpr Style keyStyle{11.5, QFont::DemiBold, false, 0.11, 3};
constexpr Style valueStyle{11.5, QFont::Normal, false, 0.2, 3};

constexpr double imageGap = 8;
constexpr double imageShare = 0.62; // of the content height, at most
constexpr double stepGap = 14;

QFont font(const Style& style) {
    QFont font;
    font.setPointSizeF(style.size);
    font.setWeight(style.weight);
    font.setItalic(style.italic);
    return font;
}

QTextCharFormat format(const Style& style) {
    QTextCharFormat format;
    format.setFont(font(style));
    format.setForeground(QColor::fromRgbF(style.grey, style.grey, style.grey));
    return format;
}

// Every line break of the user's texts as the one QTextLayout breaks at.
QString laidOutText(const std::string& text) {
    QString line = QString::fromStdString(text);
    // Goes before the single characters: taken one by one, "a\r\nb" would get two separators and
    // so an empty line between a and b.
    line.replace(QStringLiteral("\r\n"), QString(QChar::LineSeparator));
    for (QChar breakChar : {QChar(u'\n'), QChar(u'\r'), QChar(u'\v'), QChar(u'\f'), QChar(u'\u0085'), QChar(u'\u2029')})
        line.replace(breakChar, QChar::LineSeparator);
    return line;
}

// Places text blocks and pictures one below the other, starting pages as the content flows.
class PDFComposer {
public:
    // `page` is the whole sheet; the margin comes off both sides, so A4 at 595 × 842 leaves 499 ×
    // 746 for content.
    PDFComposer(QPdfWriter& writer, QPainter& painter, QSizeF page)
        : writer_(writer), painter_(painter), width_(page.width() - 2 * margin), height_(page.height() - 2 * margin) {}

    double contentWidth() const { return width_; }
    double contentHeight() const { return height_; }

    // Beginning to paint opens the first page, so no `newPage` is needed for it. When already
    // active it leaves the cursor where it is.
    bool begin() {
        if (painter_.isActive()) return true;
        if (!painter_.begin(&writer_)) return false;
        painter_.setRenderHint(QPainter::Antialiasing);
        painter_.setRenderHint(QPainter::TextAntialiasing);
        used_ = 0;
        return true;
    }

    void newPage() {
        writer_.newPage();
        used_ = 0;
    }

    // Breaks the page but reserves nothing. An empty page is kept even when `height` exceeds it,
    // as a new one would offer no more room.
    void ensureSpace(double height) {
        if (used_ > 0 && height > height_ - used_) newPage();
    }

    // The clamp keeps a gap at the foot of a page from spilling over: the next line simply starts
    // at the top of the following one.
    void gap(double points) { used_ = std::min(used_ + points, height_); }

    void write(const std::string& text, const Style& style) {
        // The range below must be measured on the converted text, which is shorter than the
        // original wherever "\r\n" became one character.
        const QString line = laidOutText(text);
        draw(line, {{0, int(line.size()), format(style)}}, style);
    }

    // One block of text wrapped at the content width, its styles given by `formats`.
    void draw(const QString& text, const QList<QTextLayout::FormatRange>& formats, const Style& style) {
        // May push the cursor past the page for a moment: 740 used of 746 plus 18 gives 758, so
        // the first line finds no room, moves to a new page and drops the space.
        if (used_ > 0) used_ += style.spaceBefore;
        // The device makes the layout measure fonts at the PDF's resolution rather than the
        // screen's.
        QTextLayout layout(text, font(style), painter_.device());
        layout.setFormats(formats);
        QTextOption option;
        // A long word without a break point is split, where it would otherwise run past the right
        // margin and be clipped.
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout.setTextOption(option);
        layout.setCacheEnabled(true);
        layout.beginLayout();
        // `y` runs down one endless column; page breaks are settled only when the lines are drawn
        // below.
        for (double y = 0;;) {
            QTextLine line = layout.createLine();
            if (!line.isValid()) break;
            line.setLineWidth(width_);
            line.setPosition({0, y});
            y += line.height();
        }
        layout.endLayout();

        double placed = 0; // on this page, from used_ down
        for (int i = 0; i < layout.lineCount(); ++i) {
            const QTextLine line = layout.lineAt(i);
            // A line that does not fit goes to the next page; on an empty page it stays, cut off at
            // the margin, or a line taller than a page would move on forever.
            if (line.height() > height_ - used_ - placed && used_ + placed > 0) {
                // Resets `used_` as well, so both parts of the offset start over together.
                newPage();
                placed = 0;
            }
            const QPointF top(margin, margin + used_ + placed);
            painter_.save();
            painter_.setClipRect(QRectF(margin, margin, width_, height_));
            // Drawing adds the line's own position to the point given, so that is taken off first:
            // a line at y 42 meant for 48 is drawn from 6, and 6 + 42 = 48.
            line.draw(&painter_, top - QPointF(0, line.y()));
            painter_.restore();
            placed += line.height();
        }
        used_ = std::min(used_ + std::ceil(placed), height_);
    }

    // Fits the picture to the content width, then shrinks both sides if it is too tall. On A4 a
    // 1000 × 2000 picture would be 998 high, is held to 0.62 × 746 = 462.52, and becomes 231.26
    // wide. The `max` calls avoid dividing by zero.
    void drawImage(const QImage& image) {
        gap(imageGap);
        const double pixelWidth = std::max(image.width(), 1);
        const double full = width_ * image.height() / pixelWidth;
        const double height = std::min(full, imageShare * height_);
        const double width = height < full ? height * pixelWidth / std::max(image.height(), 1) : width_;
        // No check for an empty page is needed, since the capped height fits below the gap on one.
        // After a break the gap is dropped.
        if (height > height_ - used_) newPage();
        const QRectF frame(margin, margin + used_, width, height);
        QPainterPath outline;
        outline.addRoundedRect(frame, 6, 6);
        painter_.save();
        painter_.setClipPath(outline);
        painter_.setRenderHint(QPainter::SmoothPixmapTransform);
        painter_.drawImage(frame, image);
        painter_.restore();
        // Drawn after the restore, or the rounded clip would cut off the outer half of the stroke.
        painter_.setPen(QPen(QColor::fromRgbF(0, 0, 0, 0.22), 0.5));
        painter_.setBrush(Qt::NoBrush);
        painter_.drawPath(outline);
        used_ = std::min(used_ + height, height_);
    }

    // Must follow the same arithmetic as `drawImage`, or `writeStep` would break pages for the
    // wrong height.
    static double plannedHeight(const QImage& image, double width, double height) {
        return std::min(width * image.height() / std::max(image.width(), 1), imageShare * height);
    }

private:
    QPdfWriter& writer_;
    QPainter& painter_;
    double width_;
    double height_;
    // Measured from the top margin, not the sheet's edge; between calls it stays within 0 and
    // `height_`.
    double used_ = 0;
};

void writeStep(PDFComposer& composer, const BugReport::Step& step, std::size_t index, const QImage* image,
               const BugReportLabels& labels) {
    const std::string caption = trimmingWhiteSpaceAndNewlines(step.caption);
    // Without a picture this is 0, and the step only asks for the 40 points added below.
    const double planned = image ? PDFComposer::plannedHeight(*image, composer.contentWidth(), composer.contentHeight()) : 0;
    // A step's line and its picture start on one page when they fit on one.
    composer.ensureSpace(planned + 40);
    composer.write(std::to_string(index + 1) + "." + (caption.empty() ? "" : " " + caption), stepStyle);
    if (image) composer.drawImage(*image);
    const auto plain = [](const std::string& text) { return text; };
    // Drops the second argument, so only the title is printed.
    const auto titleOnly = [](const std::string& title, const std::string&) { return title; };
    if (const auto parts = BugReportText::metaParts(step, plain, titleOnly); !parts.empty()) {
        std::string line;
        for (const std::string& part : parts) line += (line.empty() ? "" : std::string(BugReportText::metaSeparator)) + part;
        composer.write(line, detailStyle);
    }
    if (const auto note = step.distinctNote()) composer.write(labels.note + ": " + *note, noteStyle);
    composer.gap(stepGap);
}

// Blank text leaves out the heading too. Asking for 60 points first helps keep a heading from
// standing alone at the foot of a page.
void writeSection(PDFComposer& composer, const std::string& label, const std::string& text) {
    const std::string trimmed = trimmingWhiteSpaceAndNewlines(text);
    if (trimmed.empty()) return;
    composer.ensureSpace(60);
    composer.write(label, headingStyle);
    composer.write(trimmed, bodyStyle);
}

void writeEnvironment(PDFComposer& composer, const std::vector<EnvironmentLine>& lines, const BugReportLabels& labels) {
    if (lines.empty()) return;
    composer.ensureSpace(60);
    composer.write(labels.environment, headingStyle);
    for (const EnvironmentLine& line : lines) {
        const QString key = laidOutText(line.label + ": ");
        const QString value = laidOutText(line.value);
        // Key and value are one text, so a long value wraps back to the left margin. The ranges
        // count converted characters: "OS: " takes 0 to 3 and the value starts at 4.
        composer.draw(key + value,
                      {{0, int(key.size()), format(keyStyle)}, {int(key.size()), int(value.size()), format(valueStyle)}},
                      keyStyle);
    }
}

} // namespace

// Only the US system counts; a locale with UK imperial units gets A4.
bool usesLetter() { return QLocale::system().measurementSystem() == QLocale::ImperialUSSystem; }

void write(const BugReport& report, const std::vector<std::optional<QImage>>& images, const BugReportLabels& labels,
           const std::filesystem::path& file) {
    // Any throw before the commit discards the temporary file and leaves a file already at the
    // destination as it was.
    QSaveFile out(QString::fromStdString(file.string()));
    if (!out.open(QIODevice::WriteOnly)) throw BugReportPDFError(file);
    const QPageSize pageSize(usesLetter() ? QPageSize::Letter : QPageSize::A4);
    const std::string heading = report.heading(labels);
    {
        QPdfWriter writer(&out);
        writer.setPageSize(pageSize);
        // The composer applies its own margin, so one set here would be added to it.
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        // One unit a point, so the layout's sizes are the page's.
        writer.setResolution(72);
        writer.setTitle(QString::fromStdString(heading));
        writer.setCreator(QStringLiteral("Orvane"));
        // Declared after the writer so that it is destroyed first, also when an exception leaves
        // the block.
        QPainter painter;
        PDFComposer composer(writer, painter, pageSize.sizePoints());
        if (!composer.begin()) throw BugReportPDFError(file);
        composer.write(heading, titleStyle);
        if (!report.steps.empty()) {
            composer.write(labels.steps, headingStyle);
            for (std::size_t i = 0; i < report.steps.size(); ++i) {
                // Null when the list is shorter than the steps, the entry is empty or the image is
                // null; otherwise it points into the caller's vector, without a copy.
                const QImage* image = i < images.size() && images[i] && !images[i]->isNull() ? &*images[i] : nullptr;
                writeStep(composer, report.steps[i], i, image, labels);
            }
        }
        writeSection(composer, labels.expected, report.expected);
        writeSection(composer, labels.actual, report.actual);
        writeEnvironment(composer, report.environment, labels);
        painter.end();
    }
    // Also fails when an earlier write to the file did, so errors during painting surface here.
    if (!out.commit()) throw BugReportPDFError(file);
}

} // namespace orvane::BugReportPDF
