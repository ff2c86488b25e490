/*
 * Builds the About page once, in the constructor, as a column of a header and three sections, each
 * made by a helper that takes the pane as parent. The texts are translated while the widgets are
 * made, so they keep the language of that moment. The settings summary travels from the
 * constructor into the report button's click handler and is not called before a click. The
 * acknowledgement rows come from the shared table, and the version text can be had without a pane.
 */
#include "Orvane/Settings/Panes/AboutPane.h"

#include "Orvane/Settings/Panes/Acknowledgements.h"
#include "Orvane/Settings/ProblemReport.h"
#include "Orvane/Settings/Rows/SettingsRow.h"
#include "Orvane/Settings/Rows/SettingsSection.h"
#include "Orvane/Settings/Window/SettingsStyle.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace orvane {

namespace {

// Passes the length along because a string_view need not end in a null character.
QString plain(std::string_view text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }

QWidget* header(QWidget* parent) {
    auto* header = new QWidget(parent);
    auto* line = new QHBoxLayout(header);
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(16);
    auto* icon = new QLabel(header);
    icon->setObjectName("ApplicationIcon");
    icon->setFixedSize(72, 72);
    icon->setPixmap(QIcon(QStringLiteral(":/app/orvane.svg")).pixmap(QSize(72, 72)));
    line->addWidget(icon, 0, Qt::AlignVCenter);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(4);
    texts->addWidget(SettingsStyle::label("Orvane", SettingsStyle::font(20, QFont::Bold), SettingsStyle::primaryText(), header));
    auto* version = SettingsStyle::label(AboutPane::tr("Version %1").arg(AboutPane::versionText()), SettingsStyle::font(13),
                          SettingsStyle::secondaryText(), header);
    version->setObjectName("Version");
    texts->addWidget(version);
    auto* tagline = SettingsStyle::label(AboutPane::tr("Screenshots hung like lanterns from the top of the screen."),
                                         SettingsStyle::font(13), SettingsStyle::primaryText(), header);
    // Wider than the pane on one line in a language that says it at length.
    tagline->setWordWrap(true);
    texts->addWidget(tagline);
    // The stretch of 1 gives the texts the width the fixed-size icon leaves, which is the room the
    // tagline wraps in.
    line->addLayout(texts, 1);
    return header;
}

QWidget* privacySection(QWidget* parent) {
    const QString statement = AboutPane::tr("No account, no analytics, no crash reporter. Text recognition runs on this computer. The network "
                                            "is used only to check for updates. Cloud folder sync goes through a sync "
                                            "service of yours, if you turn it on.");
    return new SettingsSection(AboutPane::tr("Privacy"), {new SettingsRow(statement, std::nullopt, false, nullptr)}, parent);
}

// Composes the report in the user's mail application, with the settings' summary when there is one.
QWidget* reportSection(AboutPane::SettingsSummary settingsSummary, QWidget* parent) {
    auto* send = new QPushButton(AboutPane::tr("Send Report…"));
    send->setObjectName("SendReport");
    // The button is also the context object, so the connection, and the summary function moved
    // into it, go when the button does.
    QObject::connect(send, &QPushButton::clicked, send,
                     [settingsSummary = std::move(settingsSummary)] {
                         // Calling an empty std::function throws, so without a summary the report
                         // gets an empty list. Otherwise the settings are read at each click and
                         // the report has their current state.
                         ProblemReport::compose(settingsSummary ? settingsSummary() : std::vector<std::string>{});
                     });
    return new SettingsSection(
        AboutPane::tr("Report a problem"),
        {new SettingsRow(AboutPane::tr("Nothing is sent automatically. The report opens in your mail app with the app "
                                       "and system versions, a summary of your settings and recent errors, so you can "
                                       "read and edit it first."),
                         std::nullopt, false, send)},
        parent);
}

QWidget* acknowledgementsSection(QWidget* parent) {
    // The introduction passes true as its third argument because the table's rows follow it.
    std::vector<QWidget*> rows{new SettingsRow(
        AboutPane::tr("The strip of lanterns follows the screenshot shelves that came before it, hanging what you "
                      "capture from the top of the screen. Orvane is written from scratch and uses none of their code, names "
                      "or artwork."),
        std::nullopt, true, nullptr)};
    const auto& list = acknowledgements();
    for (std::size_t i = 0; i < list.size(); ++i) {
        // The third argument is true while another row follows: with three entries, index 1 gives
        // 2 < 3, true, and index 2 gives 3 < 3, false.
        auto* row = new SettingsRow(plain(list[i].name), plain(list[i].notice), i + 1 < list.size(), nullptr);
        row->setObjectName(plain(list[i].name));
        rows.push_back(row);
    }
    return new SettingsSection(AboutPane::tr("Acknowledgements"), rows, parent);
}

// Takes only a value that holds a QString: a build number set as the integer 42 would read "0", as
// would an unset or empty one.
QString versionPart(const QVariant& value) {
    const QString text = value.typeId() == QMetaType::QString ? value.toString() : QString();
    return text.isEmpty() ? QStringLiteral("0") : text;
}

} // namespace

AboutPane::AboutPane(SettingsSummary settingsSummary, QWidget* parent) : QWidget(parent) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(14);
    column->addWidget(header(this));
    column->addWidget(privacySection(this));
    // Moves the function out of the parameter, so nothing after this line may use it.
    column->addWidget(reportSection(std::move(settingsSummary), this));
    column->addWidget(acknowledgementsSection(this));
}

// Version "1.4" with build "87" gives "1.4 (87)". Before an application object exists both parts
// are invalid variants and the text is "0 (0)".
QString AboutPane::versionText() {
    const QCoreApplication* application = QCoreApplication::instance();
    const QVariant version = application ? QVariant(QCoreApplication::applicationVersion()) : QVariant();
    // A dynamic property, which must be set on the application object under exactly this name; an
    // unset one comes back as an invalid variant.
    const QVariant build = application ? application->property("buildNumber") : QVariant();
    return versionPart(version) + " (" + versionPart(build) + ")";
}

} // namespace orvane
