/*
 * Builds the two share menus and brackets whatever is chosen from them with an active state that a
 * listener can follow. In both menus a choice goes first through the caller's `chosen` callback,
 * and only when that calls back does share() run the service between beginSharing() and
 * endSharing(). For files the links are made at that moment, while leftovers of earlier shares are
 * swept when the menu is built. Application entries join the file menu later, from a background
 * lookup. Menus, callbacks and lookups can outlive this object, so they reach it through guarded
 * pointers.
 */
#include "Orvane/Shared/LanternSharing.h"

#include "Orvane/Tools/BackgroundWork.h"
#include "OrvaneCore/Support/UnicodeText.h"
#include "OrvaneSystem/Log/AppLog.h"
#include "OrvaneSystem/Support/CopiedFiles.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QMenu>
#include <QMimeData>
#include <QMimeDatabase>
#include <QPointer>
#include <QTimer>
#include <QUrl>

namespace orvane {

namespace fs = std::filesystem;

namespace {

QString qText(const std::string& text) { return QString::fromStdString(text); }

std::optional<QUrl> webAddress(const std::string& text) {
    const QUrl url(qText(trimmingWhiteSpaceAndNewlines(text)), QUrl::StrictMode);
    // A bare "example.com" parses as a valid relative URL, so validity alone is not enough:
    // without a scheme the text is not taken for an address.
    if (!url.isValid() || url.scheme().isEmpty()) return std::nullopt;
    return url;
}

} // namespace

LanternSharing::LanternSharing(fs::path directory, Desktop desktop, QObject* parent)
    : QObject(parent), directory_(std::move(directory)), desktop_(std::move(desktop)) {}

std::vector<LanternSharing::ClipItem> LanternSharing::clipItems(const std::vector<ClipText>& clips) {
    std::vector<ClipItem> items;
    for (const auto& clip : clips) {
        // A clip marked as a link whose text does not parse falls through to the plain case below,
        // so each clip gives exactly one item, in the given order.
        if (clip.kind == ClipTextKind::link)
            if (const auto url = webAddress(clip.text)) {
                items.push_back({true, url->toString(QUrl::FullyEncoded).toStdString()});
                continue;
            }
        items.push_back({false, clip.text});
    }
    return items;
}

std::vector<fs::path> LanternSharing::links(const std::vector<fs::path>& files) const {
    std::vector<fs::path> out;
    for (const auto& file : files) out.push_back(CopiedFiles::readableLink(file, directory_).value_or(file));
    return out;
}

void LanternSharing::removeOldFiles(double age) const {
    const QDateTime now = desktop_.now();
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(directory_, error)) {
        const QDateTime made = QFileInfo(qText(entry.path().string())).birthTime();
        // With an age of 3600, an entry made 3599 seconds ago stays and one made 3600 seconds ago
        // goes. An invalid birth time skips this test, so the entry is removed.
        if (made.isValid() && made.secsTo(now) < age) continue;
        std::error_code ignored;
        fs::remove_all(entry.path(), ignored);
    }
}

void LanternSharing::beginSharing() {
    // Each start replaces the timer, so a share begun during another gets the full two minutes,
    // while the listener is not told true a second time.
    if (safety_) safety_->deleteLater();
    safety_ = new QTimer(this);
    safety_->setSingleShot(true);
    connect(safety_, &QTimer::timeout, this, &LanternSharing::endSharing);
    safety_->start(safetySeconds * 1000);
    if (isActive_) return;
    isActive_ = true;
    onActiveChange(true);
}

void LanternSharing::endSharing() {
    if (safety_) {
        safety_->stop();
        // This can run from the timer's own timeout signal, so the timer is left for the event
        // loop to delete rather than destroyed while it is still emitting.
        safety_->deleteLater();
        safety_ = nullptr;
    }
    if (!isActive_) return;
    isActive_ = false;
    onActiveChange(false);
}

// The service runs to its return in here, which is why callers may hand in lambdas that capture
// their locals by reference.
void LanternSharing::share(const std::function<bool()>& service) {
    beginSharing();
    // The service's part ends once its program started; a failure is only logged.
    if (!service()) logNotice("A share service did not start");
    endSharing();
}

QMenu* LanternSharing::picker(QWidget* parent, const std::vector<fs::path>& names, FilesRun chosen) {
    removeOldFiles(oldLinkSeconds);
    auto* menu = new QMenu(tr("Share"), parent);
    // The menu belongs to `parent` and `chosen` may call back late, so this object can be gone at
    // either point; both steps test the pointer again.
    QPointer<LanternSharing> self(this);
    // Each service hands out links made when it is chosen.
    const auto service = [self, chosen](std::function<bool(const std::vector<fs::path>&)> run) {
        return [self, chosen, run] {
            if (!self) return;
            chosen([self, run](const std::vector<fs::path>& files) {
                // With no files nothing begins, so the listener hears of no share.
                if (!self || files.empty()) return;
                const auto links = self->links(files);
                self->share([&] { return run(links); });
            });
        };
    };
    if (desktop_.sendMail) {
        menu->addAction(tr("E-mail…"), service([send = desktop_.sendMail](const std::vector<fs::path>& links) {
                            std::vector<std::string> arguments;
                            // Each link adds its own pair: two links a and b give "--attach", a,
                            // "--attach", b.
                            for (const auto& link : links) arguments.insert(arguments.end(), {"--attach", link.string()});
                            return send(arguments);
                        }));
    }
    menu->addSeparator();
    menu->addAction(tr("Copy"), service([copy = desktop_.copy](const std::vector<fs::path>& links) {
                        auto* data = new QMimeData;
                        QList<QUrl> urls;
                        for (const auto& link : links) urls << QUrl::fromLocalFile(qText(link.string()));
                        data->setUrls(urls);
                        copy(data);
                        return true;
                    }));
    QMimeDatabase types;
    std::vector<std::string> mimeTypes;
    for (const auto& name : names)
        mimeTypes.push_back(types.mimeTypeForFile(qText(name.string()), QMimeDatabase::MatchExtension).name().toStdString());
    // The separator is the second to last action, just before "Copy", so the applications go in
    // ahead of it.
    if (desktop_.applications && desktop_.openWith)
        addApplications(*menu, menu->actions().at(menu->actions().size() - 2), mimeTypes, chosen);
    return menu;
}

void LanternSharing::addApplications(QMenu& menu, QAction* before, const std::vector<std::string>& mimeTypes,
                                     FilesRun chosen) {
    // The desktop's registry of applications is read from disk: off the main thread, the entries
    // joining the open menu when they are known.
    QPointer<QMenu> shown(&menu);
    QPointer<QAction> place(before);
    QPointer<LanternSharing> self(this);
    // The worker gets its own copy of the lookup function and only carries the guarded pointers
    // along; they are tested and used back on the main thread, where the objects they watch live.
    runInBackground([self, shown, place, mimeTypes, chosen, find = desktop_.applications] {
        auto found = find(mimeTypes);
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [self, shown, place, chosen, found = std::move(found)] {
                // If the menu was deleted before the lookup ended, its result is dropped.
                if (!self || !shown || !place) return;
                for (const auto& app : found) {
                    auto* action = new QAction(qText(app.name), shown.data());
                    QObject::connect(action, &QAction::triggered, self.data(), [self, chosen, id = app.id] {
                        if (!self) return;
                        chosen([self, id](const std::vector<fs::path>& files) {
                            if (!self || files.empty()) return;
                            const auto links = self->links(files);
                            self->share([&] { return self->desktop_.openWith(id, links); });
                        });
                    });
                    // Inserting before the same separator each time keeps the order found:
                    // applications A and B give "E-mail…", A, B, separator, "Copy".
                    shown->insertAction(place, action);
                }
            },
            Qt::QueuedConnection);
    });
}

QMenu* LanternSharing::picker(QWidget* parent, const std::vector<ClipText>& clips,
                              std::function<void(std::function<void()>)> chosen) {
    auto* menu = new QMenu(tr("Share"), parent);
    const auto items = clipItems(clips);
    std::string body;
    QList<QUrl> urls;
    for (const auto& item : items) {
        // The body is put together when the menu is made, with an empty line between texts: "a"
        // and "b" become "a\n\nb".
        body += (body.empty() ? "" : "\n\n") + item.value;
        if (item.isURL) urls << QUrl(qText(item.value));
    }
    QPointer<LanternSharing> self(this);
    if (desktop_.sendMail) {
        menu->addAction(tr("E-mail…"), [self, chosen, body, send = desktop_.sendMail] {
            chosen([self, body, send] {
                if (self) self->share([&] { return send({"--utf8", "--body", body}); });
            });
        });
    }
    // The copy carries a URL list only when each item is an address. One link and one plain text
    // give 1 URL for 2 items, so they are copied as text alone.
    menu->addAction(tr("Copy"), [self, chosen, body, urls, all = urls.size() == qsizetype(items.size())] {
        chosen([self, body, urls, all] {
            if (!self) return;
            self->share([&] {
                auto* data = new QMimeData;
                if (all) data->setUrls(urls);
                data->setText(qText(body));
                self->desktop_.copy(data);
                return true;
            });
        });
    });
    return menu;
}

} // namespace orvane
