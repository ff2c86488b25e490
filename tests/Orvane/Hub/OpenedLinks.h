#pragma once
#include <QDesktopServices>
#include <QObject>
#include <QStringList>
#include <QUrl>

namespace orvane::testing {

// Stands in for the desktop's handlers of these schemes while it lives, and keeps what it was
// asked to open.
class OpenedLinks final : public QObject {
    Q_OBJECT

public:
    explicit OpenedLinks(QStringList schemes) : schemes_(std::move(schemes)) {
        for (const QString& scheme : schemes_) QDesktopServices::setUrlHandler(scheme, this, "open");
    }
    ~OpenedLinks() override {
        for (const QString& scheme : schemes_) QDesktopServices::unsetUrlHandler(scheme);
    }

    QStringList opened;

public slots:
    void open(const QUrl& url) { opened.push_back(url.toString()); }

private:
    QStringList schemes_;
};

} // namespace orvane::testing
