#pragma once
#include <QMimeData>

#include <filesystem>
#include <functional>
#include <optional>
#include <vector>

namespace orvane {

// The files of lanterns dragged out of the strip, made only when the drop asks for them: a
// scrubbed copy is written when a target reads the file list, not when the drag starts, and at
// most once per drag. A file that cannot be made leaves its lantern out.
class LanternDragData final : public QMimeData {
    Q_OBJECT

public:
    using Producer = std::function<std::optional<std::filesystem::path>()>;
    explicit LanternDragData(std::vector<Producer> producers);

    QStringList formats() const override;
    bool hasFormat(const QString& mimeType) const override;
    // Whether the files were made (a target asked for them).
    bool produced() const { return files_.has_value(); }

protected:
    QVariant retrieveData(const QString& mimeType, QMetaType type) const override;

private:
    const std::vector<std::filesystem::path>& files() const;

    std::vector<Producer> producers_;
    mutable std::optional<std::vector<std::filesystem::path>> files_;
};

} // namespace orvane
