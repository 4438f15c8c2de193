#pragma once
#include <vector>

#include "core/ActionAreas/ActionAreaTrigger.h"
#include "vosk/engine/Component.h"
#include "vosk/engine/Ref.h"

namespace Vosk::Engine {
class SpriteRenderer;
}

namespace Vosk::Core::Runtime {

class ScalerView;

// A trigger volume on the ground that tells its listeners who walks in and out, by tag,
// and grows its scaler view while the player stands on it.
class ActionArea : public Engine::Component {
public:
    // The scene references, set before the object wakes.
    void SetSceneReferences(ScalerView* scalerView, Engine::SpriteRenderer* spriteRenderer);

    void Awake() override;
    void OnTriggerEnter(Engine::Collider& other) override;
    void OnTriggerExit(Engine::Collider& other) override;

    void ToggleVisibility(bool value);
    void SetActive(bool value);

    std::vector<ActionAreaTrigger> TriggerListeners;

private:
    void Notify(Engine::Collider& other, bool entered);

    Engine::Ref<ScalerView> _scalerView;
    Engine::Ref<Engine::SpriteRenderer> _spriteRenderer;
    bool _hasScalerView = false;
};

}  // namespace Vosk::Core::Runtime
