#pragma once
// A studio sidebar over a running hub and an editor document whose look changes are timed on a
// clock the test moves.
#include "Orvane/Editor/EditorDocument.h"
#include "Orvane/Editor/EditorFixture.h"
#include "Orvane/Hub/HubFixture.h"
#include "Orvane/Studio/StudioSidebar.h"
#include "Orvane/Studio/StudioSlider.h"

#include <QSlider>

#include <cmath>
#include <memory>

namespace orvane::testing {

struct SidebarWorld : Hub {
    SidebarWorld() : Hub("textRecognitionEnabled=false\nscrubMetadata=false\n") { started(); }

    std::unique_ptr<StudioSidebar> show() {
        auto sidebar = std::make_unique<StudioSidebar>(document, hub->brandKit());
        sidebar->resize(264, 900);
        sidebar->show();
        QCoreApplication::processEvents();
        return sidebar;
    }
    int undoSteps() {
        int steps = 0;
        for (; document.undoManager().canUndo(); ++steps) document.undoManager().undo();
        return steps;
    }
    // A drag of the slider from where it stands to a value, a step every 50 ms.
    void drag(StudioSlider* slider, double minimum, double maximum, double to) {
        QSlider* knob = slider->slider();
        knob->setSliderDown(true);
        const int end = int(std::lround((to - minimum) / (maximum - minimum) * StudioSlider::steps));
        for (int at = knob->value(); at != end; at += end > at ? 1 : -1) {
            knob->setValue(at + (end > at ? 1 : -1));
            lookClock->advance(0.05 / 20);
        }
        knob->setSliderDown(false);
    }

    std::shared_ptr<ManualClock> lookClock = std::make_shared<ManualClock>();
    EditorDocument document{plainPicture({400, 300}), "/tmp/Sidebar.png", nullptr, lookClock};
};

} // namespace orvane::testing
