#include "core/ActionAreas/ScalerView.h"

#include <algorithm>

#include "core/Components/OwnTimer.h"
#include "core/VoskRoutines/VoskRoutineRunner.h"
#include "vosk/engine/Transform.h"

namespace Vosk::Core::Runtime {

ScalerView::~ScalerView() { StopOwnTimer(_ongoingScaleRoutine, this); }

void ScalerView::Awake() { _initialScale = transform().LocalScale(); }

// Both ways start from the scale the object was made with, so a step down is a snap back.
void ScalerView::Scale(bool up) {
    StopOwnTimer(_ongoingScaleRoutine, this);
    const glm::vec3 from = _initialScale;
    const glm::vec3 to = up ? _initialScale * SCALED_UP : _initialScale;
    Engine::Transform* target = &transform();
    _ongoingScaleRoutine = VoskRoutineRunner::Run(
        this, SCALE_DURATION,
        [target, from, to](float progress) {
            target->SetLocalScale(from + (to - from) * std::clamp(progress, 0.0f, 1.0f));
        },
        nullptr);
}

}  // namespace Vosk::Core::Runtime
