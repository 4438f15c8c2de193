/*
 * Holds what all magic effects share, the camera, the callbacks and the list of running drags, in
 * one static record, and gives derived effects the steps of a drag. A drag pays and joins the tick
 * in StartDrag, enters the list, then polls the finger until the release, reports success or
 * failure and leaves both. A callback left empty is skipped, so a drag still ends without one.
 */
#include "features/Magic/Effects/MagicEffect.h"

#include <algorithm>

#include "core/Config/RecordReader.h"
#include "core/DependencyInjection/TickService.h"
#include "core/Helpers/CameraHelper.h"
#include "core/VoskRoutines/VoskRoutineRunner.h"
#include "vosk/engine/Input.h"

namespace Vosk::Magic::Runtime {

namespace {
struct Statics {
    const Engine::Camera* mainCamera = nullptr;
    std::function<void(float)> spendFlow;
    std::function<void()> onMagicPerformed;
    std::function<void(float)> onFailedToPerformMagic;
    std::vector<MagicEffect*> activeEffects;
};

Statics& Shared() {
    static Statics statics;
    return statics;
}
}  // namespace

void MagicEffect::InitStatic(const Engine::Camera* mainCamera, std::function<void(float)> spendFlow,
                             std::function<void()> onMagicPerformed,
                             std::function<void(float)> onFailedToPerformMagic) {
    // The active list is not touched, so a repeated call changes the camera and callbacks under
    // drags already running.
    Statics& shared = Shared();
    shared.mainCamera = mainCamera;
    shared.spendFlow = std::move(spendFlow);
    shared.onMagicPerformed = std::move(onMagicPerformed);
    shared.onFailedToPerformMagic = std::move(onFailedToPerformMagic);
}

const std::vector<MagicEffect*>& MagicEffect::ActiveEffects() { return Shared().activeEffects; }

// The tick list, the drags and the timers outlive the settings that hold the
// effects; an effect that goes must leave them all, or they call into it.
MagicEffect::~MagicEffect() {
    StopTicking();
    LeaveActiveEffects();
    Core::Runtime::VoskRoutineRunner::StopAllOf(this);
}

// Each Destroy takes its effect out of the list, so the walk works on a copy.
void MagicEffect::DestroyAll() {
    const std::vector<MagicEffect*> effects = Shared().activeEffects;
    for (auto it = effects.rbegin(); it != effects.rend(); ++it) (*it)->Destroy();
    Shared().activeEffects.clear();
}

void MagicEffect::ReadPrice(Core::Runtime::RecordReader& reader) {
    reader.Field("_price", _price);
    if (_price < 0) reader.Fail("_price", "must not be negative");
}

void MagicEffect::StartDrag() {
    // The whole price is taken at pick-up, so a drag that fails has to pass the same amount to
    // ReportFailed.
    if (Shared().spendFlow) Shared().spendFlow(static_cast<float>(_price));
    Core::Runtime::TickService::RegisterTickable(this);
}

void MagicEffect::JoinActiveEffects() { Shared().activeEffects.push_back(this); }

void MagicEffect::StopTicking() { Core::Runtime::TickService::UnregisterTickable(this); }

void MagicEffect::LeaveActiveEffects() {
    auto& active = Shared().activeEffects;
    // An effect that is not listed is left alone; the destructor needs this, as it also runs for
    // effects never dragged. Erasing keeps the others in order, so DestroyAll can still go newest
    // first.
    const auto found = std::find(active.begin(), active.end(), this);
    if (found != active.end()) active.erase(found);
}

// The conditional yields the counter itself, not a copy, so the increment lands in _casts.
void MagicEffect::CountCast(bool isPlayerPerforming) { ++(isPlayerPerforming ? _casts.player : _casts.enemy); }

glm::vec3 MagicEffect::PointUnderFinger() {
    const Engine::Camera* camera = Shared().mainCamera;
    return camera ? Core::Runtime::CameraHelper::GetMouseWorldPositionAtY(*camera, 0.0f) : glm::vec3(0.0f);
}

bool MagicEffect::WasReleased() { return Engine::Input::GetMouseButtonUp(0); }

void MagicEffect::ReportPerformed() {
    if (Shared().onMagicPerformed) Shared().onMagicPerformed();
}

void MagicEffect::ReportFailed(float amount) {
    if (Shared().onFailedToPerformMagic) Shared().onFailedToPerformMagic(amount);
}

}  // namespace Vosk::Magic::Runtime
