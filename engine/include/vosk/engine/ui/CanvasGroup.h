#pragma once
#include "vosk/engine/Component.h"

namespace Vosk::Engine {
class GameObject;
}

namespace Vosk::Engine::UI {

// Fades, locks or lets clicks through a whole subtree at once. Nested groups
// multiply their alpha and combine their flags, unless one ignores those above.
class CanvasGroup : public Component {
public:
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    // Whether selectables on `object` (and its ancestors' groups) may be used.
    static bool AllowsInteraction(const GameObject& object);
};

}  // namespace Vosk::Engine::UI
