#pragma once
#include "Orvane/SmartDrop/SmartDrop.h"

#include <QMimeData>
#include <QPointer>

namespace orvane {

// A smart drag's data: nothing is decided when the drag starts; the receiving application's
// request for the files decides each capture's file, as the pointer and Alt stand then.
class SmartDropMimeData final : public QMimeData {
public:
    SmartDropMimeData(SmartDrop* drop, std::vector<SmartDrop::Item> items, std::vector<std::filesystem::path> plainFiles);

    QStringList formats() const override;
    bool hasFormat(const QString& type) const override;

protected:
    QVariant retrieveData(const QString& type, QMetaType kind) const override;

private:
    QPointer<SmartDrop> drop_;
    std::vector<SmartDrop::Item> items_;
    std::vector<std::filesystem::path> plainFiles_;
};

} // namespace orvane
