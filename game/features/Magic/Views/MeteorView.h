#pragma once
#include <functional>

#include <glm/vec3.hpp>

#include "features/Magic/Views/MagicView.h"

namespace Vosk::Core::Runtime {
class VoskTimer;
}

namespace Vosk::Magic::Runtime {

class MeteorViewSettings;

// The meteor under the finger while it is dragged, then the body falling onto the drop point.
class MeteorView : public MagicView {
public:
    using StrikeAction = std::function<void(glm::vec3 position, float sqrRange, bool isPlayerPerforming)>;

    static void InitStatic(const MeteorViewSettings* settings);
    static void Init(Engine::Transform* wallTransform, Maps::Runtime::HighlightedGroundView* highlightedGroundView);
    // Nothing when the template cannot be made (the log says why).
    static MeteorView* Create(bool isPlayerPerforming);

    // Set by the template: the body that falls and the line that draws the range circle.
    void SetTemplateFields(Engine::Transform* meteorTransform, Engine::LineRenderer* lineRenderer);

    void SetPosition(glm::vec3 point);
    // Outside the area the view goes at once and the answer is false. Inside, the body falls
    // for the settings' drop duration, the strike is reported at the view's position and the
    // view goes; the answer, true, comes at once.
    bool Drop(StrikeAction endAction);
    void Destroy();
    void OnDestroy() override;

    Engine::Transform* MeteorTransform() const;

private:
    static Lane& CurrentLane();
    void Init(bool isPlayerPerforming);
    void Fall(const StrikeAction& endAction);

    Engine::Ref<Engine::GameObject> _meteor;
    Core::Runtime::VoskTimer* _fallTimer = nullptr;
};

}  // namespace Vosk::Magic::Runtime
