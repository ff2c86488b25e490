#pragma once
#include <QMimeData>

#include <filesystem>
#include <functional>
#include <optional>
#include <vector>

namespace orvane {

class FileTransferPortal;

// The files of lanterns dragged out of the strip, made only when the drop asks for them: a
// scrubbed copy is written when a target reads the file list, not when the drag starts, and at
// most once per drag. A file that cannot be made leaves its lantern out. Beside the list of files,
// a sandboxed target is handed them through the desktop's document portal where it runs, and one
// picture is offered as its own data for targets that take pictures rather than files.
class LanternDragData final : public QMimeData {
    Q_OBJECT

public:
    using Producer = std::function<std::optional<std::filesystem::path>()>;
    struct Offer {
        // The one dragged picture's type, offered as its data ("image/png"); empty for none.
        QString pictureType;
        // Where the portal runs, the files go through it too; none for the list alone.
        const FileTransferPortal* portal = nullptr;
    };
    explicit LanternDragData(std::vector<Producer> producers);
    LanternDragData(std::vector<Producer> producers, Offer offer);

    QStringList formats() const override;
    bool hasFormat(const QString& mimeType) const override;
    // Whether the files were made (a target asked for them).
    bool produced() const { return files_.has_value(); }

protected:
    QVariant retrieveData(const QString& mimeType, QMetaType type) const override;

private:
    const std::vector<std::filesystem::path>& files() const;

    QByteArray transferKey() const;
    QByteArray picture() const;

    std::vector<Producer> producers_;
    QString pictureType_;
    // Fixed when the drag starts, as its formats are.
    const FileTransferPortal* portal_ = nullptr;
    mutable std::optional<std::vector<std::filesystem::path>> files_;
    mutable std::optional<QByteArray> transferKey_;
};

} // namespace orvane
