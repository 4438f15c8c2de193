#pragma once
#include "core/Components/View.h"

namespace Vosk::Core::Runtime {

// One thing a switch changes when it flips: a colour, a sprite, a text, a
// scale or the knob's place.
class ToggleComponent : public View {
public:
    virtual void UpdateUI(bool value, bool shouldAnimate) = 0;
};

}  // namespace Vosk::Core::Runtime
