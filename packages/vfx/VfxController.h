#pragma once
#include "vfx/VfxViewParams.h"

namespace Vosk::Vfx::Runtime {

class VfxView;

// Spawns pooled effects; building one builds the scene's effect root.
class VfxController {
public:
    VfxController();

    // The live effect, or nothing when the template is unknown.
    VfxView* SpawnVfx(const VfxViewParams& params);
};

}  // namespace Vosk::Vfx::Runtime
