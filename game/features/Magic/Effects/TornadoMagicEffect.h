#pragma once
#include <functional>
#include <vector>

#include <glm/vec3.hpp>

#include "features/Magic/Effects/MagicEffect.h"
#include "features/Magic/Effects/TornadoMagicEffectParams.h"
#include "vosk/engine/Ref.h"

namespace Vosk::Magic::Runtime {

class TornadoView;

// Wanders over the other side for a while, pushing back and hurting units. Every living
// tornado has a view of its own, so one cast by the opponent while the player drags the same
// card never takes over the player's view.
class TornadoMagicEffect : public MagicEffect {
public:
    using FrameAction = std::function<void(const TornadoMagicEffectParams& params)>;

    // The callback that hears every frame of every tornado, of either side.
    static void InitStatic(FrameAction onFrame);
    // The views of the tornadoes that are running.
    static const std::vector<Engine::Ref<TornadoView>>& ActiveViews();
    // Clears every running tornado's view, newest first.
    static void DestroyAllActive();

    float SqrRange() const { return _sqrRange; }
    float PushSpeed() const { return _pushSpeed; }
    float DamagePerSecond() const { return _damagePerSecond; }
    float Duration() const { return _duration; }
    // Where the opponent's next tornado starts.
    glm::vec3 EnemyDropPosition() const { return _enemyDropPosition; }
    void SetEnemyDropPosition(glm::vec3 position) { _enemyDropPosition = position; }
    // The player's tornado while it is dragged; nothing otherwise.
    TornadoView* CurrentView() const { return _currentView.Get(); }

    void Execute(bool isPlayerPerforming) override;
    void Tick(float deltaTime, float unscaledDeltaTime) override;
    void Destroy() override;
    void Read(Core::Runtime::RecordReader& reader) override;

private:
    void StartTornado(const Engine::Ref<TornadoView>& view, bool isPlayerPerforming);
    void ReportFrame(const Engine::Ref<TornadoView>& view, bool isPlayerPerforming) const;
    static void EndTornado(const Engine::Ref<TornadoView>& view);

    float _sqrRange = 0.0f;
    float _pushSpeed = 0.0f;
    float _damagePerSecond = 0.0f;
    float _duration = 0.0f;
    glm::vec3 _enemyDropPosition{0.0f};
    Engine::Ref<TornadoView> _currentView;
};

}  // namespace Vosk::Magic::Runtime
