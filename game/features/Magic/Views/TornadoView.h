#pragma once
#include <functional>

#include <glm/vec3.hpp>

#include "features/Magic/Views/MagicView.h"

namespace Vosk::Magic::Runtime {

class TornadoViewSettings;

// A tornado in the player's or the opponent's look. From the moment it is made it wanders
// towards random points of the side it works on; while the player drags it, the drag puts it
// back under the finger every frame.
class TornadoView : public MagicView {
public:
    // Under this squared distance the tornado has reached its target and picks another.
    static constexpr float TARGET_REACHED_SQR_DISTANCE = 0.1f;

    using DropAction = std::function<void(glm::vec3 dropPosition)>;

    static void InitStatic(const TornadoViewSettings* settings);
    static void SetWallTransform(Engine::Transform* wallTransform);
    static void SetHighlightedGroundView(Maps::Runtime::HighlightedGroundView* highlightedGroundView);
    // Nothing when the template cannot be made (the log says why).
    static TornadoView* Create(bool isPlayerPerforming);

    // Set by the template: the two looks and the line that draws the range circle.
    void SetTemplateFields(Engine::GameObject* yourTornado, Engine::GameObject* enemyTornado,
                           Engine::LineRenderer* lineRenderer);

    void SetPosition(glm::vec3 point);
    // Inside: the tornado stays and `onDropPosition` (when given) hears where; outside it goes.
    bool Drop(DropAction onDropPosition);
    // Later calls do nothing.
    void Destroy();
    void Update() override;

    bool IsDropped() const { return _isDropped; }
    bool IsDestroyed() const { return _isDestroyed; }
    glm::vec3 CurrentTarget() const { return _currentTarget; }
    void SetCurrentTarget(glm::vec3 target) { _currentTarget = target; }

private:
    static Lane& CurrentLane();
    void Init(bool isPlayerPerforming);
    // The far end of the side this tornado works on: the opponent's for the player's tornado.
    float FarZ() const;
    float WallZ() const;
    glm::vec3 GetCenter() const;
    void SetRandomTarget();
    void Wander(float deltaTime);

    Engine::Ref<Engine::GameObject> _yourTornado;
    Engine::Ref<Engine::GameObject> _enemyTornado;
    bool _isDropped = false;
    glm::vec3 _currentTarget{0.0f};
    bool _isDestroyed = false;
};

}  // namespace Vosk::Magic::Runtime
