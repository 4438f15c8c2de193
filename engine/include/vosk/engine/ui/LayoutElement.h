#pragma once
#include "vosk/engine/Component.h"
#include "vosk/engine/ui/ILayoutElement.h"

namespace Vosk::Engine::UI {

// Sizes a designer sets for one object in a layout; negative values leave the
// size to the object's other parts (its text, its own layout group).
class LayoutElement : public Component, public ILayoutElement {
public:
    bool ignoreLayout = false;
    float minWidth = -1.0f;
    float minHeight = -1.0f;
    float preferredWidth = -1.0f;
    float preferredHeight = -1.0f;
    float flexibleWidth = -1.0f;
    float flexibleHeight = -1.0f;

    float MinSize(int axis) const override { return axis == 0 ? minWidth : minHeight; }
    float PreferredSize(int axis) const override { return axis == 0 ? preferredWidth : preferredHeight; }
    float FlexibleSize(int axis) const override { return axis == 0 ? flexibleWidth : flexibleHeight; }
    int LayoutPriority() const override { return 1; }
};

}  // namespace Vosk::Engine::UI
