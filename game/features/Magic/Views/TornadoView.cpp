/*
 * Runs a tornado's view. Create instantiates the template, shows the look of the side that plays
 * it and places it in the middle of its area, and Update then moves it from one random target to
 * the next. During a drag SetPosition overrides that movement; Drop either reports the position
 * and lets the tornado wander on, or destroys it. Settings and lane are shared by all tornado
 * views, so InitStatic has to come before Create.
 */
#include "features/Magic/Views/TornadoView.h"

#include <glm/geometric.hpp>

#include "features/Magic/Views/TornadoViewSettings.h"
#include "vosk/engine/Random.h"
#include "vosk/engine/Time.h"

namespace Vosk::Magic::Runtime {

namespace {
const TornadoViewSettings*& Settings() {
    static const TornadoViewSettings* settings = nullptr;
    return settings;
}
}  // namespace

MagicView::Lane& TornadoView::CurrentLane() {
    static Lane lane;
    return lane;
}

void TornadoView::InitStatic(const TornadoViewSettings* settings) { Settings() = settings; }

void TornadoView::SetWallTransform(Engine::Transform* wallTransform) {
    CurrentLane().SetWall(wallTransform);
}

void TornadoView::SetHighlightedGroundView(Maps::Runtime::HighlightedGroundView* highlightedGroundView) {
    CurrentLane().SetHighlight(highlightedGroundView);
}

TornadoView* TornadoView::Create(bool isPlayerPerforming) {
    TornadoView* view = Instantiate<TornadoView>(Settings()->Template(), CurrentLane());
    if (view) view->Init(isPlayerPerforming);
    return view;
}

void TornadoView::SetTemplateFields(Engine::GameObject* yourTornado, Engine::GameObject* enemyTornado,
                                    Engine::LineRenderer* lineRenderer) {
    _yourTornado = yourTornado;
    _enemyTornado = enemyTornado;
    SetRangeLine(lineRenderer);
}

void TornadoView::Init(bool isPlayerPerforming) {
    const TornadoViewSettings& settings = *Settings();
    _isDropped = false;
    if (_yourTornado) _yourTornado->SetActive(isPlayerPerforming);
    if (_enemyTornado) _enemyTornado->SetActive(!isPlayerPerforming);
    StartDrag(isPlayerPerforming,
              {settings.SqrRange(), settings.RangeCircleVertexCount(), settings.RangeCircleYPosition()});
    // The centre and the first target depend on the side that StartDrag has just stored; computed
    // earlier, a player's new tornado would start on the opponent's range.
    transform().SetPosition(GetCenter());
    SetRandomTarget();
    _isDropped = true;
}

// The opponent's side.
void TornadoView::SetPosition(glm::vec3 point) {
    const TornadoViewSettings& settings = *Settings();
    FollowBeyondWall(point, CurrentLane(), settings.MinX(), settings.MaxX(), settings.MaxZ(),
                     {settings.InsideColor(), settings.OutsideColor()});
}

bool TornadoView::Drop(DropAction onDropPosition) {
    EndDrag(CurrentLane());
    // The tornado outlives a successful drop, so its ring has to be switched off separately.
    HideRangeLine();
    if (!IsInside()) {
        Destroy();
        return false;
    }
    _isDropped = true;
    if (onDropPosition) onDropPosition(transform().Position());
    return true;
}

void TornadoView::Destroy() {
    if (_isDestroyed || !IsAlive()) return;
    // Set before the object goes, so Update and repeated calls stop at once even if the object is
    // still alive.
    _isDestroyed = true;
    if (_yourTornado) _yourTornado->SetActive(false);
    if (_enemyTornado) _enemyTornado->SetActive(false);
    DestroyObject();
}

void TornadoView::Update() {
    if (_isDestroyed || !_isDropped || !CurrentLane().wall) return;
    Wander(Engine::Time::DeltaTime());
}

void TornadoView::Wander(float deltaTime) {
    const glm::vec3 position = transform().Position();
    const glm::vec3 toTarget = _currentTarget - position;
    const float distance = glm::length(toTarget);
    const float step = Settings()->Speed() * deltaTime;
    // Landing on a target within one step prevents overshooting and avoids dividing by a zero
    // distance. At speed 2 and deltaTime 0.1 the step is 0.2: a target 5 away comes 0.2 closer,
    // one 0.15 away is reached exactly.
    const glm::vec3 next = distance <= step ? _currentTarget : position + toTarget / distance * step;
    transform().SetPosition(next);
    const glm::vec3 left = _currentTarget - next;
    // The lengths are squared, so the limit of 0.1 is a distance of about 0.32.
    if (glm::dot(left, left) < TARGET_REACHED_SQR_DISTANCE) SetRandomTarget();
}

// The two ranges mirror each other about z 0: with MaxZ 10 the player's tornado works towards 10,
// the opponent's towards -10.
float TornadoView::FarZ() const { return IsPlayerPerforming() ? Settings()->MaxZ() : -Settings()->MaxZ(); }

// A lane that is gone leaves the middle as the wall's place; the tornado no longer wanders then.
float TornadoView::WallZ() const {
    float wallZ = 0.0f;
    CurrentLane().WallZ(wallZ);
    return wallZ;
}

// With x from -4 to 4, the wall at z 1 and MaxZ 10, the opponent's tornado starts at (0, 0, -4.5).
glm::vec3 TornadoView::GetCenter() const {
    const TornadoViewSettings& settings = *Settings();
    return {(settings.MinX() + settings.MaxX()) * 0.5f, 0.0f, (WallZ() + FarZ()) * 0.5f};
}

void TornadoView::SetRandomTarget() {
    _currentTarget = glm::vec3(Engine::Random::Range(Settings()->MinX(), Settings()->MaxX()), 0.0f,
                               Engine::Random::Range(WallZ(), FarZ()));
}

}  // namespace Vosk::Magic::Runtime
