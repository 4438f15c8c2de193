#pragma once
#include "vosk/engine/Component.h"
#include "vosk/engine/Ref.h"
#include "vosk/engine/Routines.h"

namespace Vosk::Core::Runtime {

// The scene object that hosts multi-frame routines for plain objects, which
// cannot host routines themselves.
class RoutineRunner : public Engine::Component {
public:
    static void SetInstance(RoutineRunner* instance);
    static bool Exists();

    static Engine::RoutineHandle Run(Engine::Routine routine);
    static void Stop(Engine::RoutineHandle handle);
    static void StopAll();

private:
    static Engine::Ref<RoutineRunner>& Instance();
};

// A runner that makes itself the instance as soon as it exists.
class SelfSettingRoutineRunner : public RoutineRunner {
public:
    void Awake() override { SetInstance(this); }
};

}  // namespace Vosk::Core::Runtime
