#pragma once
#include <functional>

#include <glm/vec3.hpp>

#include "features/Magic/Effects/MagicEffect.h"
#include "vosk/engine/Ref.h"

namespace Vosk::Magic::Runtime {

class MeteorView;

// Falls on the other side and kills the units it strikes; its range is the meteor view's.
class MeteorMagicEffect : public MagicEffect {
public:
    using ExplodedAction = std::function<void(glm::vec3 position, float sqrRange, bool isPlayerPerforming)>;

    // The callback that hears every strike, of either side.
    static void InitStatic(ExplodedAction onExploded);

    // Where the opponent's next meteor falls; it sets this before casting.
    glm::vec3 EnemyDropPosition() const { return _enemyDropPosition; }
    void SetEnemyDropPosition(glm::vec3 position) { _enemyDropPosition = position; }

    void Execute(bool isPlayerPerforming) override;
    void Tick(float deltaTime, float unscaledDeltaTime) override;
    void Destroy() override;
    void Read(Core::Runtime::RecordReader& reader) override;

private:
    static void Explode(glm::vec3 position, float sqrRange, bool isPlayerPerforming);

    Engine::Ref<MeteorView> _meteorView;
    glm::vec3 _enemyDropPosition{0.0f};
};

}  // namespace Vosk::Magic::Runtime
