#pragma once
#include <memory>

#include "core/Config/ConfigRecord.h"
#include "vosk/engine/AnimationCurve.h"

namespace Vosk::Engine {
class Material;
}

namespace Vosk::Gates::Runtime {

// How placed gates look and move, asset "CFG_GateViewSettings". A material is written as
// {"_shader": "Lit", "_color": [r, g, b, a]}; a curve as a list of keys
// {"time": t, "value": v, "inTangent": a, "outTangent": b}.
class GateViewSettings : public Core::Runtime::ConfigRecord {
public:
    GateViewSettings();
    ~GateViewSettings() override;

    void Read(Core::Runtime::RecordReader& reader) override;

    // Length of the grow-in when a gate is made, seconds.
    float SpawnAnimationDuration() const { return _spawnAnimationDuration; }
    // Shared by every gate of a side, so all of them draw together.
    const std::shared_ptr<Engine::Material>& PlayerGateMaterial() const { return _playerGateMaterial; }
    const std::shared_ptr<Engine::Material>& EnemyGateMaterial() const { return _enemyGateMaterial; }
    // Length of the pulse when a unit passes, seconds.
    float ScaleAnimationDuration() const { return _scaleAnimationDuration; }
    // Scale factor over the pulse's progress.
    const Engine::AnimationCurve& ScaleAnimationCurve() const { return _scaleAnimationCurve; }

private:
    float _spawnAnimationDuration = 0.3f;
    std::shared_ptr<Engine::Material> _playerGateMaterial;
    std::shared_ptr<Engine::Material> _enemyGateMaterial;
    float _scaleAnimationDuration = 0.25f;
    Engine::AnimationCurve _scaleAnimationCurve;
};

}  // namespace Vosk::Gates::Runtime
