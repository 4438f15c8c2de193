/*
 * Forwards routines from static calls to one registered scene component, kept in a function-local
 * static reference. SetInstance has to come before Run, which otherwise drops the routine and
 * returns 0.
 */
#include "core/VoskRoutines/RoutineRunner.h"

namespace Vosk::Core::Runtime {

Engine::Ref<RoutineRunner>& RoutineRunner::Instance() {
    static Engine::Ref<RoutineRunner> instance;
    return instance;
}

void RoutineRunner::SetInstance(RoutineRunner* instance) { Instance() = Engine::Ref<RoutineRunner>(instance); }

bool RoutineRunner::Exists() { return static_cast<bool>(Instance()); }

Engine::RoutineHandle RoutineRunner::Run(Engine::Routine routine) {
    if (!Exists()) return 0;
    return Engine::Routines::Start(*Instance().Get(), std::move(routine));
}

// Needs no registered runner, since the handle alone is passed on.
void RoutineRunner::Stop(Engine::RoutineHandle handle) { Engine::Routines::Stop(handle); }

void RoutineRunner::StopAll() {
    if (Exists()) Engine::Routines::StopAll(*Instance().Get());
}

}  // namespace Vosk::Core::Runtime
