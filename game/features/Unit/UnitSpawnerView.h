#pragma once
#include <glm/vec3.hpp>

#include "core/Components/View.h"

namespace Vosk::Engine {
class Transform;
}

namespace Vosk::Core::Runtime {
class AnimatorPlayerUIView;
class SliderUIView;
}  // namespace Vosk::Core::Runtime

namespace Vosk::Units::Runtime {

class UnitSpawnerViewSettings;

// The cannon on the lane: wanders sideways along its baseline, turns at random
// or when it bumps into something solid, plays its shot animation just before
// a shot and shows how far the next grande shot is.
class UnitSpawnerView : public Core::Runtime::View {
public:
    // The parts a template builder wires into the view.
    struct Parts {
        Engine::Transform* spawnPoint = nullptr;
        Core::Runtime::SliderUIView* sliderUI = nullptr;
        Core::Runtime::AnimatorPlayerUIView* animatorPlayer = nullptr;
        // How long before a shot the shot animation starts.
        float animationDuration = 0.3f;
    };

    static void InitStatic(UnitSpawnerViewSettings* settings);

    void SetParts(Parts parts) { _parts = parts; }

    void Awake() override;
    void OnCollisionEnter(Engine::Collider& other) override;

    void Tick(float deltaTime);
    void SwitchDirection();
    void UpdateSpawnTimer(float spawnTimer);
    void UpdateGrandeUnitSpawnTime(float normalizedTime);

    glm::vec3 SpawnPosition() const;
    glm::vec3 CurrentDirection() const { return _currentDirection; }
    float NoTurnTimer() const { return _noTurnTimer; }
    const Parts& GetParts() const { return _parts; }

private:
    static UnitSpawnerViewSettings* _settings;

    Parts _parts;
    glm::vec3 _currentDirection{1.0f, 0.0f, 0.0f};
    float _noTurnTimer = 0.0f;
};

}  // namespace Vosk::Units::Runtime
