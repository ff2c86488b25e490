#include "Orvane/Floating/FloatingLanterns.h"

#include "Orvane/Floating/FloatingLanternPanel.h"

#include <QScreen>

#include <algorithm>

namespace orvane {

FloatingLanterns::FloatingLanterns() = default;

FloatingLanterns::~FloatingLanterns() {
    for (auto& panel : panels_)
        if (panel) {
            panel->onClose = [] {};
            delete panel.data();
        }
}

FloatingLanternPanel* FloatingLanterns::panel(const LanternID& id) const {
    for (const auto& panel : panels_)
        if (panel && panel->lanternID() == id) return panel.data();
    return nullptr;
}

std::vector<LanternID> FloatingLanterns::visible() const {
    std::vector<LanternID> ids;
    for (const auto& panel : panels_)
        if (panel && panel->isVisible()) ids.push_back(panel->lanternID());
    return ids;
}

FloatingLanternPanel& FloatingLanterns::open(const LanternID& id, const QImage& image, QSize originalSize,
                                            QScreen& screen) {
    auto* panel = new FloatingLanternPanel(id, image, originalSize);
    const QRect area = screen.availableGeometry();
    QPoint origin(area.right() - panel->width() - 24, area.top() + 24);
    if (const auto card = cardFrame(id)) origin = QPoint(int(card->center().x() - panel->width() / 2.0), int(card->bottom()) + 12);
    panel->move(origin);
    panels_.emplace_back(panel);
    panel->onClose = [this, panel] {
        std::erase_if(panels_, [panel](const QPointer<FloatingLanternPanel>& open) { return !open || open == panel; });
        onChange();
    };
    panel->show();
    panel->raise();
    onChange();
    return *panel;
}

void FloatingLanterns::close(const LanternID& id) {
    if (FloatingLanternPanel* open = panel(id)) open->close();
}

void FloatingLanterns::closeOldest() {
    std::erase_if(panels_, [](const QPointer<FloatingLanternPanel>& open) { return !open; });
    if (!panels_.empty()) panels_.front()->close();
}

} // namespace orvane
