#pragma once
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "core/Components/View.h"
#include "core/Helpers/RingQueue.h"
#include "vosk/engine/Ref.h"

namespace Vosk::Engine {
class Animator;
class Material;
class Renderer;
class SphereCollider;
class Texture;
class Transform;
}  // namespace Vosk::Engine

namespace Vosk::Core::Runtime {
class VoskTimer;
}

namespace Vosk::Units::Runtime {

class Unit;
class UnitViewSettings;

// What a unit looks like: body and head, the blink of a badly hurt unit, the
// power-up outline and the growth from health gates. Views are pooled per
// template, so a view is only ever reused for a unit of the same look.
class UnitView : public Core::Runtime::View {
public:
    // The parts a template builder wires into the view.
    struct Parts {
        Engine::Transform* headTransform = nullptr;
        Engine::Animator* animator = nullptr;
        std::vector<Engine::Renderer*> renderers;
        const Engine::Texture* defaultTexture = nullptr;
        const Engine::Texture* whiteTexture = nullptr;
        glm::vec4 finalColor{1.0f};
        // Tints the white texture on the blink's light frames.
        glm::vec4 flashColor{1.0f};
        std::shared_ptr<Engine::Material> outlineMaterial;
        // The body the physics step keeps apart from the wall and from other units,
        // and its radius in the world, which growth does not change.
        Engine::SphereCollider* bodyCollider = nullptr;
        float bodyRadius = 0.5f;
    };

    // Creates the "Units" container that parents every unit view.
    static void InitStatic(UnitViewSettings* settings);
    // The oldest free view of `templateName`, or a new one made from it.
    static UnitView* Create(const std::string& templateName, glm::vec3 position, glm::quat rotation,
                            Runtime::Unit* unit);
    // Free views of one template, and of all templates together.
    static std::size_t PoolCount(const std::string& templateName);
    static std::size_t PoolCount();
    static Engine::Transform* Parent();

    void SetParts(Parts parts);

    void Init(const std::string& templateName, Runtime::Unit* unit);
    // Puts the body on the layer of its unit's side, or of the fallen while the unit has no health.
    void UpdateBodyLayer();
    // The animator bools "IsRunning" and "IsPushing"; they reach the animator at ApplyAnimation.
    void SetRunningAnimation(bool value) { _isRunning = value; }
    void SetPushingAnimation(bool value) { _isPushing = value; }
    void ApplyAnimation();
    void LerpHeadScale(float t);
    void Blink();
    void ShowPowerUpOutline();
    void HandlePassedHealthGate();
    void UpdateScale();
    // Back to the pool of its template, hidden.
    void Destroy();

    Runtime::Unit* Unit() const { return _unit; }
    const std::string& Template() const { return _template; }
    int NumberOfPassedHealthGates() const { return _numberOfPassedHealthGates; }
    bool IsBlinking() const { return _flashTimer != nullptr; }
    // What "IsRunning" and "IsPushing" were last set to.
    bool IsRunning() const { return _isRunning; }
    bool IsPushing() const { return _isPushing; }
    const Parts& GetParts() const { return _parts; }

    void OnDestroy() override;

private:
    void SetMainLook(const Engine::Texture* texture, glm::vec4 colour);
    void KeepBodySize();

    static UnitViewSettings* _settings;

    // What a crowded frame reads and writes of every unit's view comes first,
    // next to the component's own fields: the battle sets the animation flags
    // twice a tick and the head's scale once, then hands the flags on.
    bool _isRunning = false;
    bool _isPushing = false;
    bool _appliedRunning = false;
    bool _appliedPushing = false;
    // Back in its pool: a holder that kept it past its unit's death leaves its animator alone.
    bool _pooled = false;
    Parts _parts;
    Core::Runtime::VoskTimer* _flashTimer = nullptr;
    std::string _template;
    // The pool of its template, found once when the view is made or taken:
    // a mass death then costs no look-up by name per unit.
    Core::Runtime::RingQueue<Engine::Ref<UnitView>>* _pool = nullptr;
    int _numberOfPassedHealthGates = 0;
    glm::vec3 _initialScale{0.0f};
    Runtime::Unit* _unit = nullptr;
};

}  // namespace Vosk::Units::Runtime
