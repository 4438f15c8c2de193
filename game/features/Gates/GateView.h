#pragma once
#include <functional>
#include <string>
#include <vector>

#include "core/Components/IChildTriggerReceiver.h"
#include "core/Components/View.h"
#include "features/Gates/GateType.h"
#include "features/Unit/UnitForward.h"

namespace Vosk::Engine {
class Renderer;
class SpriteRenderer;
class TextRenderer;
}  // namespace Vosk::Engine

namespace Vosk::Core::Runtime {
class VoskTimer;
}

namespace Vosk::Gates::Runtime {

class Gate;
class GateViewSettings;

// A gate on the lane: its mesh in the side's material, the card's icon, the label of what it
// gives, a grow-in when made and a pulse when a unit passes. Its trigger volumes (children
// with a TriggerForwarder) report every own unit that runs through, once per unit.
class GateView : public Core::Runtime::View, public Core::Runtime::IChildTriggerReceiver {
public:
    using UnitEnteredGateCallback = std::function<void(Units::Runtime::Unit*, Gate*)>;

    static constexpr float SPAWN_START_SCALE = 0.2f;

    // What the template wires up.
    struct Parts {
        std::vector<Engine::Renderer*> meshRenderers;
        Engine::SpriteRenderer* iconRenderer = nullptr;
        Engine::TextRenderer* modifierValueText = nullptr;
        // The label's em at most, and the widest it may run.
        float labelSize = 1.0f;
        float labelWidth = 1.0f;
    };

    static void InitStatic(const GateViewSettings* settings, UnitEnteredGateCallback onUnitEnteredGate);
    // "x2" for a multiply gate of value 1, "+1" for an evolve gate of 0.1, "+0.5" for 0.5 otherwise.
    static std::string Label(GateType type, float modifierValue);
    // The em at which `label` is `size` or, where that would run wider than `width`, as
    // wide as `width`.
    static float FittedLabelSize(const std::string& label, float size, float width);

    void SetParts(Parts parts) { _parts = std::move(parts); }

    void Init(Gate* gate);
    void PlayScaleAnimation();

    void OnChildTriggerEnter(Engine::Collider& other) override;
    void OnChildTriggerStay(Engine::Collider&) override {}
    void OnChildTriggerExit(Engine::Collider&) override {}

    void Destroy();
    // Hidden for a later gate: no timers, no triggers, nothing drawn until shown and set up again.
    void PutAway();
    void OnDestroy() override;

    Runtime::Gate* Gate() const { return _gate; }
    const Parts& GetParts() const { return _parts; }
    bool IsSpawnAnimationRunning() const;
    bool IsScaleAnimationRunning() const;

private:
    void PlaySpawnAnimation();
    void StopAnimations();

    Parts _parts;
    Runtime::Gate* _gate = nullptr;
    Core::Runtime::VoskTimer* _spawnAnimation = nullptr;
    Core::Runtime::VoskTimer* _scaleAnimation = nullptr;
};

}  // namespace Vosk::Gates::Runtime
