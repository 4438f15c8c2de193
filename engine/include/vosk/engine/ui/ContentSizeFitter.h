#pragma once
#include "vosk/engine/Component.h"

namespace Vosk::Engine::UI {

// Sizes its own rectangle to what its contents ask for (a list that grows
// with its lines).
class ContentSizeFitter : public Component {
public:
    enum class FitMode { Unconstrained, MinSize, PreferredSize };
    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    void Fit(int axis);
};

}  // namespace Vosk::Engine::UI
