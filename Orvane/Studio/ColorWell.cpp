/*
 * Makes a swatch button whose painter reads the bound colour and whose click opens a colour dialog
 * that writes back to it. The binding is copied into the callbacks, so whatever its get and set
 * reach must outlive the well.
 */
#include "Orvane/Studio/ColorWell.h"

#include "Orvane/Brand/BrandTitles.h"
#include "Orvane/Studio/SwatchButton.h"

#include <QColorDialog>
#include <QPainter>
#include <QPointer>

namespace orvane::ColorWell {

SwatchButton* make(ColorBinding binding, const QString& accessibleName) {
    auto get = binding.get;
    auto* well = new SwatchButton(
        false, std::nullopt, height,
        [get](QPainter& painter, const QRectF& rect) { painter.fillRect(rect, BrandTitles::color(get())); }, nullptr);
    well->setFixedWidth(width + 2 * SwatchButton::ringRoom);
    well->setAccessibleName(accessibleName);
    QPointer<SwatchButton> self(well);
    QObject::connect(well, &QAbstractButton::clicked, well, [self, binding] {
        if (!self) return;
        auto* dialog = new QColorDialog(BrandTitles::color(binding.get()), self.data());
        dialog->setObjectName("StudioColorDialog");
        dialog->setOption(QColorDialog::ShowAlphaChannel, false);
        dialog->setOption(QColorDialog::DontUseNativeDialog);
        // Each click builds a new dialog, which frees itself on closing.
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        QObject::connect(dialog, &QColorDialog::currentColorChanged, self.data(), [self, set = binding.set](const QColor& picked) {
            set(BrandTitles::brandColor(picked));
            // Repaints after the write, since painting reads the binding afresh; checked because
            // the write may have destroyed the well.
            if (self) self->update();
        });
        dialog->open();
    });
    return well;
}

} // namespace orvane::ColorWell
