/*
 * Gives the studio's painted buttons their selected mark and makes it readable to assistive
 * technologies. Building the first button registers a factory with Qt. When Qt later needs an
 * accessible interface for a StudioButton, that factory wraps it in an adapter that reads name,
 * help text and selection live from the button.
 */
#include "Orvane/Studio/StudioButton.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace orvane {

namespace {

// A push button to assistive technologies, with the selected state of its option.
class StudioButtonAccessible final : public QAccessibleWidget {
public:
    explicit StudioButtonAccessible(StudioButton* button) : QAccessibleWidget(button, QAccessible::Button) {}

    QString text(QAccessible::Text kind) const override {
        const auto* b = static_cast<const StudioButton*>(object());
        if (kind == QAccessible::Name) return b->accessibleName().isEmpty() ? b->text() : b->accessibleName();
        if (kind == QAccessible::Help) return b->toolTip();
        return QAccessibleWidget::text(kind);
    }
    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.selectable = true;
        state.selected = static_cast<const StudioButton*>(object())->isSelected();
        return state;
    }
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& name) override {
        if (name == pressAction()) static_cast<StudioButton*>(object())->click();
    }
};

QAccessibleInterface* studioButtonInterface(const QString&, QObject* object) {
    // Null for other objects lets Qt go on to its other factories.
    if (auto* button = qobject_cast<StudioButton*>(object)) return new StudioButtonAccessible(button);
    return nullptr;
}

} // namespace

StudioButton::StudioButton(QWidget* parent) : QAbstractButton(parent) {
    // A static local is initialised once, so further buttons don't register the factory again.
    static const bool installed = [] {
        QAccessible::installFactory(studioButtonInterface);
        return true;
    }();
    (void)installed;
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::TabFocus);
}

void StudioButton::setSelected(bool selected) {
    if (selected == selected_) return;
    selected_ = selected;
    update();
    // The event carries which flag changed, not its new value, so this is true when the mark is
    // removed too.
    QAccessible::State changed;
    changed.selected = true;
    QAccessibleStateChangeEvent event(this, changed);
    QAccessible::updateAccessibility(&event);
}

} // namespace orvane
