#pragma once
#include <glm/vec3.hpp>

#include "core/Components/View.h"
#include "core/Helpers/RingQueue.h"

namespace Vosk::Core::Runtime {
class VoskTimer;
}
namespace Vosk::Engine {
class Animator;
}

namespace Vosk::UI::Runtime {

class CantAffordEffectUIViewSettings;

// The short "not enough flow" pop over a card the player cannot pay for. Instances
// are pooled and reused oldest first; the pool grows when all are playing.
class CantAffordEffectUIView : public Core::Runtime::View {
public:
    Engine::Animator* _animator = nullptr;

    static void Init(Engine::Transform* parent, const CantAffordEffectUIViewSettings* settings);
    static CantAffordEffectUIView* Create(const glm::vec3& position);
    // Forgets the idle instances; they are not destroyed.
    static void ClearPool();
    static int IdleCount();

    void Update() override;
    void OnDestroy() override;

private:
    static CantAffordEffectUIView* Instantiate();
    void PlayAt(const glm::vec3& position);
    void Finish();

    static Core::Runtime::RingQueue<CantAffordEffectUIView*>& Pool();
    static inline Engine::Transform* _parent = nullptr;
    static inline const CantAffordEffectUIViewSettings* _settings = nullptr;
    static inline float _animationDuration = 0.1f;
    Core::Runtime::VoskTimer* _timer = nullptr;
};

}  // namespace Vosk::UI::Runtime
