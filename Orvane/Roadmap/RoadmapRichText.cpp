/*
 * Lays a feature's marked-up text out as a column of labels, one for each block, with a bullet
 * beside list items. Inline styles become HTML that QLabel displays, and clicked links come back
 * to openLink(), which decides what may leave the application.
 */
#include "Orvane/Roadmap/RoadmapRichText.h"

#include "Orvane/Settings/Window/SettingsStyle.h"

#include <QDesktopServices>
#include <QHBoxLayout>
#include <QLabel>
#include <QUrl>
#include <QVBoxLayout>

namespace orvane {
namespace {

QLabel* blockLabel(const RoadmapMarkup::Block& block, const QFont& font, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setFont(font);
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::LinksAccessibleByMouse);
    label->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    if (const auto runs = RoadmapMarkup::inlineRuns(block.text)) {
        label->setTextFormat(Qt::RichText);
        label->setText(RoadmapRichText::html(*runs));
        // With this on, QLabel would open links itself and not emit linkActivated, bypassing the
        // scheme check in openLink().
        label->setOpenExternalLinks(false);
        QObject::connect(label, &QLabel::linkActivated, label, [](const QString& link) { RoadmapRichText::openLink(link); });
    } else {
        // Set explicitly, since QLabel's automatic detection could take text that looks like HTML
        // for markup.
        label->setTextFormat(Qt::PlainText);
        label->setText(QString::fromStdString(block.text));
    }
    return label;
}

} // namespace

RoadmapRichText::RoadmapRichText(const std::string& text, int size, QWidget* parent) : QWidget(parent) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    const QFont font = SettingsStyle::font(size);
    for (const RoadmapMarkup::Block& block : RoadmapMarkup::blocks(text)) {
        if (!block.bullet) {
            column->addWidget(blockLabel(block, font, this));
            continue;
        }
        auto* row = new QHBoxLayout;
        row->setSpacing(6);
        auto* bullet = new QLabel(QStringLiteral("\u2022"), this);
        bullet->setFont(font);
        bullet->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        row->addWidget(bullet, 0, Qt::AlignTop);
        // The text takes the rest of the width in its own label, so wrapped lines align under the
        // first and not under the bullet.
        row->addWidget(blockLabel(block, font, this), 1);
        column->addLayout(row);
    }
}

QString RoadmapRichText::html(const std::vector<RoadmapMarkup::Run>& runs) {
    QString out = QStringLiteral("<span style=\"white-space:pre-wrap\">");
    for (const RoadmapMarkup::Run& run : runs) {
        // Escaped before any tag is added, so characters in the text can't act as markup while the
        // tags below still do.
        QString text = QString::fromStdString(run.text).toHtmlEscaped();
        // Only this pair becomes a break tag; other white space is kept by the pre-wrap style
        // around the whole text.
        text.replace(QStringLiteral("\r\n"), QStringLiteral("<br>"));
        // Each style wraps the result of the one before: a run that is both code and strong has
        // code inside bold, and a link encloses them all.
        if (run.style & RoadmapMarkup::code) text = "<code>" + text + "</code>";
        if (run.style & RoadmapMarkup::strikethrough) text = "<s>" + text + "</s>";
        if (run.style & RoadmapMarkup::emphasis) text = "<i>" + text + "</i>";
        if (run.style & RoadmapMarkup::strong) text = "<b>" + text + "</b>";
        if (!run.link.empty()) text = "<a href=\"" + QString::fromStdString(run.link).toHtmlEscaped() + "\">" + text + "</a>";
        out += text;
    }
    return out + QStringLiteral("</span>");
}

// Gives false without opening anything for an invalid address or another scheme, such as file;
// otherwise the answer is whether the desktop took the address.
bool RoadmapRichText::openLink(const QString& address) {
    const QUrl url(address, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || (scheme != "http" && scheme != "https" && scheme != "mailto")) return false;
    return QDesktopServices::openUrl(url);
}

} // namespace orvane
