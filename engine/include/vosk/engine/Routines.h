#pragma once
#include <cstdint>

#include "vosk/engine/Routine.h"

namespace Vosk::Engine {

class Component;

using RoutineHandle = std::uint64_t;

// Runs routines attached to a host component: a routine steps once per frame
// after the Update calls while its host is active, and stops with its host.
class Routines {
public:
    // The first step runs at once, as an engine starts a routine.
    static RoutineHandle Start(Component& host, Routine routine);
    static void Stop(RoutineHandle handle);
    static void StopAll(const Component& host);
    static bool IsRunning(RoutineHandle handle);
    static int Count();

    // Called by the frame loop.
    static void Step();
};

}  // namespace Vosk::Engine
