#pragma once
#include "vosk/engine/Component.h"

namespace Vosk::Core::Runtime {

// Advances the frame-driven timers with the scaled frame time, for a scene without a
// composition root that does so. Where one does, a ticker as well would run every timer
// twice a frame.
class VoskRoutineTicker : public Engine::Component {
public:
    void Update() override;
};

}  // namespace Vosk::Core::Runtime
