/*
 * Moves the wall by the net push of each tick and turns its position into a score and a result.
 * InitStatic has to come first, because the settings are dereferenced unchecked; then the template
 * fields, then Init, which works out the two end positions that the score is measured between.
 * Push updates the text, the position, the listener and the colour in that order. The result does
 * not come from the score but from the trigger events of the finish line colliders.
 */
#include "features/Map/WallView.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <glm/geometric.hpp>

#include "core/Helpers/KMBHelper.h"
#include "features/Map/WallViewSettings.h"
#include "vosk/engine/Collider.h"
#include "vosk/engine/Material.h"
#include "vosk/engine/Renderer.h"
#include "vosk/engine/TextRenderer.h"
#include "vosk/engine/Time.h"
#include "vosk/engine/Transform.h"

namespace Vosk::Maps::Runtime {

namespace {
const WallViewSettings*& Settings() {
    static const WallViewSettings* settings = nullptr;
    return settings;
}
// One speed for all walls, kept apart from the settings so that SetSpeedCheat can replace it
// without touching the record.
float& SpeedValue() {
    static float speed = 0.0f;
    return speed;
}
float HalfDepth(const Engine::Collider& collider) { return collider.Bounds().extents.z; }
}  // namespace

int WallView::BaseColor() {
    static const int id = Engine::Material::PropertyToID("_BaseColor");
    return id;
}

void WallView::InitStatic(const WallViewSettings* settings) {
    Settings() = settings;
    SpeedValue() = settings->SpeedMultiplier();
}

void WallView::SetSpeedCheat(float value) { SpeedValue() = value; }

float WallView::Speed() { return SpeedValue(); }

// Projects v onto the line from a to b, so an offset across that line does not count. With a at z
// 10, b at z -10 and v at z 5, d is -20 and t is 100 / 400 = 0.25, which gives 0.75.
float WallView::Vector3InverseLerp(glm::vec3 a, glm::vec3 b, glm::vec3 v) {
    const glm::vec3 d = b - a;
    const float lengthSquared = glm::dot(d, d);
    if (lengthSquared == 0.0f) return -1.0f;
    const float t = glm::dot(d, v - a) / lengthSquared;
    if (t < 0.0f) return 1.0f;
    return 1.0f - std::min(t, 1.0f);
}

void WallView::Init(WallPushedCallback onWallPushed, std::function<void()> youWon, std::function<void()> youLost) {
    // The wall touches a line when their centres are both half depths apart. For a wall of depth 1
    // and a line of depth 0.2 at z 10.5, that is 0.5 + 0.1, so the end position is 9.9; the
    // opponent's side mirrors it with the opposite sign.
    const float w = HalfDepth(*_fields.collider);
    _playerFinishLinePosition = _fields.playerFinishLineTransform->Position();
    _playerFinishLinePosition.z -= w + HalfDepth(*_fields.playerFinishLineCollider);
    _enemyFinishLinePosition = _fields.enemyFinishLineTransform->Position();
    _enemyFinishLinePosition.z += w + HalfDepth(*_fields.enemyFinishLineCollider);
    _onWallPushed = std::move(onWallPushed);
    _youWon = std::move(youWon);
    _youLost = std::move(youLost);
    UpdateWallColor(false);
    UpdateTotalPushPowerText(0.0f);
}

glm::vec3 WallView::GetClosestPoint(glm::vec3 position) const { return _fields.collider->ClosestPoint(position); }

float WallView::GetNormalizedScore() const {
    return Vector3InverseLerp(_playerFinishLinePosition, _enemyFinishLinePosition, transform().Position());
}

void WallView::Push(float totalPower) {
    const WallViewSettings& settings = *Settings();
    // Both sides beyond every bound (infinity against infinity) push nothing.
    if (std::isnan(totalPower) || std::fabs(totalPower) < settings.PushPowerDeadZone()) totalPower = 0.0f;
    // Comes before the return below, so a push inside the dead zone clears the old number while
    // the wall keeps its last colour.
    UpdateTotalPushPowerText(totalPower);
    if (totalPower == 0.0f) return;

    const float limit = settings.MaxPositionDelta();
    // Speed 0.05 and power 100 over a 0.02 s frame give 0.1; a power of 600 would give 0.6 and is
    // cut to the limit, 0.1 by default.
    const float step = std::clamp(totalPower * Engine::Time::DeltaTime() * Speed(), -limit, limit);
    // An endless push in a paused frame (infinity times 0) moves nothing either.
    if (std::isnan(step)) return;
    const glm::vec3 displacement(0.0f, 0.0f, step);
    transform().SetPosition(transform().Position() + displacement);
    // The listener gets the step after clamping, with the wall already moved. A finite push in a
    // paused frame still reports a step of zero.
    if (_onWallPushed) _onWallPushed(displacement);
    UpdateWallColor(totalPower > 0.0f);
}

void WallView::UpdateWallColor(bool playerIsPushing) {
    const WallViewSettings& settings = *Settings();
    _fields.renderer->material()->SetColor(BaseColor(), playerIsPushing ? settings.WallColorWhenPlayerIsPushing()
                                                                         : settings.WallColorWhenEnemyIsPushing());
}

void WallView::UpdateTotalPushPowerText(float totalPushPower) {
    const WallViewSettings& settings = *Settings();
    Engine::TextRenderer& text = *_fields.totalPushPowerText;
    if (totalPushPower > 0.0f) {
        text.text = "+" + Core::Runtime::KMBHelper::Create(totalPushPower, false);
        text.color = settings.TextColorWhenPlayerIsPushing();
    } else if (totalPushPower == 0.0f) {
        text.text.clear();
    } else {
        text.text = Core::Runtime::KMBHelper::Create(totalPushPower, false);
        text.color = settings.TextColorWhenEnemyIsPushing();
    }
}

void WallView::OnChildTriggerEnter(Engine::Collider& other) {
    // Matched by address, so other colliders are ignored. Each entry calls the callback again.
    if (&other == _fields.playerFinishLineCollider) {
        if (_youWon) _youWon();
    } else if (&other == _fields.enemyFinishLineCollider) {
        if (_youLost) _youLost();
    }
}

}  // namespace Vosk::Maps::Runtime
