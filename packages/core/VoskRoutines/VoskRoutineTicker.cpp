/*
 * Passes the frame's delta time to the shared timer runner on every Update.
 */
#include "core/VoskRoutines/VoskRoutineTicker.h"

#include "core/VoskRoutines/VoskRoutineRunner.h"
#include "vosk/engine/Time.h"

namespace Vosk::Core::Runtime {

void VoskRoutineTicker::Update() { VoskRoutineRunner::Tick(Engine::Time::DeltaTime()); }

}  // namespace Vosk::Core::Runtime
