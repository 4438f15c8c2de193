/*
 * Polls the primary mouse button each tick and raises press, hold, release and click events with
 * the pointer's position. Ticks begin only once Run has registered the service, and settings must
 * be injected before the first release is judged. A press stores its place and time, which the
 * release is measured against to tell a click from a drag.
 */
#include "services/Input/InputService.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "core/DependencyInjection/TickService.h"
#include "vosk/engine/GameObject.h"
#include "vosk/engine/Input.h"
#include "vosk/engine/Time.h"
#include "vosk/engine/ui/EventSystem.h"

namespace Vosk::Services::Runtime {

using Engine::Input;

namespace {
// Reused between calls so asking every frame allocates nothing once it has grown.
std::vector<Engine::UI::RaycastResult>& Hits() {
    static std::vector<Engine::UI::RaycastResult> hits;
    return hits;
}
}  // namespace

void InputService::DeclareInjectedFields(Core::Runtime::InjectedFields& f) { f.Value("_settings", _settings); }

// The tick list outlives every game built in the process.
InputService::~InputService() { Core::Runtime::TickService::UnregisterTickable(this); }

void InputService::Run() { Core::Runtime::TickService::RegisterTickable(this); }

bool InputService::IsPointerOverUIObject(glm::vec2 mousePosition) {
    const Engine::UI::EventSystem* eventSystem = Engine::UI::EventSystem::Current();
    // With no current event system, the point counts as uncovered.
    if (!eventSystem) return false;
    std::vector<Engine::UI::RaycastResult>& hits = Hits();
    // The shared list still holds the previous call's hits.
    hits.clear();
    eventSystem->RaycastAll(mousePosition, hits);
    return std::any_of(hits.begin(), hits.end(), [](const Engine::UI::RaycastResult& hit) {
        return hit.gameObject && hit.gameObject->Layer() == UI_LAYER;
    });
}

void InputService::Tick(float, float) {
    // Separate tests let one tick raise several events, in the order press, hold, release, click.
    if (Input::GetMouseButtonDown(0)) {
        _clickDownMousePosition = Input::MousePosition();
        _clickDownTime = Engine::Time::TimeSinceStart();
        _onClickDown(_clickDownMousePosition);
    }
    if (Input::GetMouseButton(0)) _onClickHold(Input::MousePosition());
    if (Input::GetMouseButtonUp(0)) {
        const glm::vec2 position = Input::MousePosition();
        _onClickUp(position);
        if (IsClick(position)) _onClick(position);
    }
}

// Both limits are strict: at the default 400, a move of (12, 16) gives 144 + 256 = 400 and is no
// click.
bool InputService::IsClick(glm::vec2 releasePosition) const {
    const glm::vec2 moved = releasePosition - _clickDownMousePosition;
    return Engine::Time::TimeSinceStart() - _clickDownTime < _settings->MaxClickDuration() &&
           glm::dot(moved, moved) < _settings->MaxClickSqrMagnitude();
}

}  // namespace Vosk::Services::Runtime
