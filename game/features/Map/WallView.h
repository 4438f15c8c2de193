#pragma once
#include <functional>

#include <glm/vec3.hpp>

#include "core/Components/IChildTriggerReceiver.h"
#include "core/Components/View.h"

namespace Vosk::Engine {
class Collider;
class Renderer;
class TextRenderer;
class Transform;
}  // namespace Vosk::Engine

namespace Vosk::Maps::Runtime {

class WallViewSettings;

// The pushable wall in the middle of the lane. It moves along z by the net push it is given,
// reports every move, shows who is pushing, and calls the win or loss callback when its
// sensor reaches a finish line.
class WallView : public Core::Runtime::View, public Core::Runtime::IChildTriggerReceiver {
public:
    using WallPushedCallback = std::function<void(glm::vec3 displacement)>;

    // What the template wires up.
    struct TemplateFields {
        Engine::Collider* collider = nullptr;
        Engine::Renderer* renderer = nullptr;
        Engine::TextRenderer* totalPushPowerText = nullptr;
        Engine::Collider* playerFinishLineCollider = nullptr;
        Engine::Collider* enemyFinishLineCollider = nullptr;
        Engine::Transform* playerFinishLineTransform = nullptr;
        Engine::Transform* enemyFinishLineTransform = nullptr;
    };

    // The id of the wall material's colour property "_BaseColor".
    static int BaseColor();
    // Also resets the wall speed to the designers' value.
    static void InitStatic(const WallViewSettings* settings);
    static void SetSpeedCheat(float value);
    static float Speed();
    // 1 at or beyond a, 0 at or beyond b, the share of the way in between; -1 when a is b.
    static float Vector3InverseLerp(glm::vec3 a, glm::vec3 b, glm::vec3 v);

    void SetTemplateFields(const TemplateFields& fields) { _fields = fields; }

    void Init(WallPushedCallback onWallPushed, std::function<void()> youWon, std::function<void()> youLost);

    // The point of the wall's solid collider nearest to `position`; the position itself inside.
    glm::vec3 GetClosestPoint(glm::vec3 position) const;
    // 1 with the wall at the player's finish line, 0 at the opponent's, 0.5 midway.
    float GetNormalizedScore() const;
    // Called once per battle tick with the player's push power minus the opponent's.
    void Push(float totalPower);
    void UpdateWallColor(bool playerIsPushing);
    void UpdateTotalPushPowerText(float totalPushPower);

    void OnChildTriggerEnter(Engine::Collider& other) override;
    void OnChildTriggerStay(Engine::Collider&) override {}
    void OnChildTriggerExit(Engine::Collider&) override {}

    // The wall-centre positions at which the wall touches each finish line.
    glm::vec3 PlayerFinishLinePosition() const { return _playerFinishLinePosition; }
    glm::vec3 EnemyFinishLinePosition() const { return _enemyFinishLinePosition; }
    Engine::Collider* Collider() const { return _fields.collider; }

private:
    TemplateFields _fields;
    WallPushedCallback _onWallPushed;
    std::function<void()> _youWon;
    std::function<void()> _youLost;
    glm::vec3 _playerFinishLinePosition{0.0f};
    glm::vec3 _enemyFinishLinePosition{0.0f};
};

}  // namespace Vosk::Maps::Runtime
